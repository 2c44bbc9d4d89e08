/*
 * Tests TRegistry, a tree of keys and typed values kept in one text file per hive, against real
 * files in a temporary folder. The fixture points both hives there through environment variables,
 * so a test must not open a hive before SetUp has run. Most checks write through one object and
 * read through another, or through the file's text and mode bits, so that they see what reached
 * the disk. The rest covers what must be refused: read-only keys, bad names, damaged files and
 * files with the wrong permissions.
 */
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets its own user and machine hives.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = testkit::tempDir();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + "/config"));
    qputenv("VIVUR_MACHINE_CONFIG_DIR", QFile::encodeName(base + "/etc/vivur"));
  }
  // Masks off the file type, so the result compares directly with values such as 0600. If stat
  // fails the test is marked failed and the zeroed struct gives 0.
  static mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
  }
  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value. A file that doesn't open reads as an empty string.
  static QString readFile(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
  }
  // The folder is made first, as opening a file for writing doesn't create it. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  static void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
  }
  QString base;
};

// A leading backslash makes a path absolute; without it a path is taken from the open key. The
// file's section headings leave that backslash out.
const QString Clt = QStringLiteral("\\Software\\Orva\\VivUR\\Clt");
const QString Srv = QStringLiteral("\\Software\\Orva\\VivUR\\Srv");

} // namespace

TEST_F(RegistryTest, HivePaths) {
  EXPECT_EQ(RegistryHivePath(HKEY_CURRENT_USER), base + "/config/vivur/registry.ini");
  EXPECT_EQ(RegistryHivePath(HKEY_LOCAL_MACHINE), base + "/etc/vivur/registry.ini");
  // Without the variable the machine hive falls back to the system folder. Only the path is
  // compared; this test opens no hive.
  qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
  EXPECT_EQ(RegistryHivePath(HKEY_LOCAL_MACHINE), "/etc/vivur/registry.ini");
}

TEST_F(RegistryTest, RoundTripOfEveryValueKindThroughTheFile) {
  // Holds the characters that could break a quoted, line-based format: quotes, a backslash, a tab,
  // both line-end characters and a control character. The space after \x01 ends the escape;
  // without it the e of "end" would be read as another hex digit.
  const QString odd = QString::fromUtf8("سرور \"اصلی\"\\ با\ttab\nو سطر\r\x01 end");
  // Six bytes, among them a zero and both line-end characters, so neither a C string nor a raw
  // line could carry them.
  const QByteArray blob = QByteArray::fromHex("00ff10800a0d");
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(Clt, true)) << reg.LastError().toStdString();
    EXPECT_EQ(reg.CurrentPath(), Clt);
    reg.WriteString("Host", odd);
    reg.WriteString("DBName", "");
    reg.WriteInteger("PrefSW", -15);
    reg.WriteInteger("Big", 2147483647);
    reg.WriteBool("CalenLatin", true);
    reg.WriteBool("Off", false);
    reg.WriteBinaryData("Blob", blob);
    reg.WriteBinaryData("Empty", QByteArray());
    // The name itself contains the quotes and the equals sign that separate name from value in the
    // file.
    reg.WriteString(QString::fromUtf8("نام \"ویژه\"=x"), "v");
  }
  TRegistry reg;  // a fresh object reads the file
  ASSERT_TRUE(reg.OpenKeyReadOnly(Clt));
  EXPECT_EQ(reg.ReadString("Host"), odd);
  EXPECT_TRUE(reg.ValueExists("DBName"));
  // An empty string is a stored value, so the default must not replace it.
  EXPECT_EQ(reg.ReadString("DBName", "def"), "");
  EXPECT_EQ(reg.ReadInteger("PrefSW"), -15);
  EXPECT_EQ(reg.ReadInteger("Big"), 2147483647);
  EXPECT_TRUE(reg.ReadBool("CalenLatin"));
  // The default is the opposite of the stored value, so a lost value would show.
  EXPECT_FALSE(reg.ReadBool("Off", true));
  EXPECT_EQ(reg.ReadBinaryData("Blob"), blob);
  EXPECT_TRUE(reg.ValueExists("Empty"));
  EXPECT_EQ(reg.ReadBinaryData("Empty", "x"), QByteArray());
  EXPECT_EQ(reg.ReadString(QString::fromUtf8("نام \"ویژه\"=x")), "v");
  // Names come back in the order they were first written, not sorted.
  EXPECT_EQ(reg.GetValueNames(), QStringList({"Host", "DBName", "PrefSW", "Big", "CalenLatin", "Off", "Blob",
                                              "Empty", QString::fromUtf8("نام \"ویژه\"=x")}));
}

TEST_F(RegistryTest, DefaultsAndConversionsOfReads) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Clt, true));
  reg.WriteString("Num", " 42 ");
  reg.WriteString("Text", "abc");
  reg.WriteInteger("Int", 7);
  reg.WriteBinaryData("Bin", "\x01");
  // The expected results of reading each value as text, number and flag with the defaults "dflt",
  // -1 and true. " 42 " keeps its spaces as text but still reads as the number 42. Binary data
  // converts to none of the three.
  struct {
    const char* name;
    QString str;
    int num;
    bool flag;
  } cases[] = {
      {"Missing", "dflt", -1, true},  // every read gives its default
      {"Num", " 42 ", 42, true},
      {"Text", "abc", -1, true},  // not an integer: the default
      {"Int", "7", 7, true},
      {"Bin", "dflt", -1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reg.ReadString(c.name, "dflt"), c.str) << c.name;
    EXPECT_EQ(reg.ReadInteger(c.name, -1), c.num) << c.name;
    EXPECT_EQ(reg.ReadBool(c.name, true), c.flag) << c.name;
  }
  // An integer isn't handed out as raw bytes either; the default comes back.
  EXPECT_EQ(reg.ReadBinaryData("Int", "d"), QByteArray("d"));
  // Names are case-insensitive; the first spelling stays.
  reg.WriteInteger("int", 8);
  EXPECT_EQ(reg.ReadInteger("INT"), 8);
  EXPECT_EQ(reg.GetValueNames(), QStringList({"Num", "Text", "Int", "Bin"}));
}

TEST_F(RegistryTest, SubkeysRelativePathsAndDeletes) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Clt, true));
  // The per-kind subkeys SW0 .. SWF below the client key.
  for (int i = 0; i < 16; ++i) {
    // The digit is hexadecimal and upper case: i = 10 makes SWA, whose Ctrl is 10 % 4 = 2, the
    // value read back below.
    ASSERT_TRUE(reg.OpenKey(Clt + QStringLiteral("\\SW%1").arg(QString::number(i, 16).toUpper()), true));
    reg.WriteString("Ctrl", QString::number(i % 4));
  }
  // Each OpenKey above moved the current key into a subkey, so the parent is opened again before
  // its children are listed.
  ASSERT_TRUE(reg.OpenKey(Clt, false));
  QStringList names = reg.GetKeyNames();
  ASSERT_EQ(names.size(), 16);
  EXPECT_EQ(names.first(), "SW0");
  EXPECT_EQ(names.last(), "SWF");
  EXPECT_TRUE(reg.HasSubKeys());
  // Relative to the open key, case-insensitive.
  EXPECT_TRUE(reg.KeyExists("swa"));
  ASSERT_TRUE(reg.OpenKeyReadOnly("SWA"));
  EXPECT_EQ(reg.CurrentPath(), Clt + "\\SWA");
  EXPECT_EQ(reg.ReadString("Ctrl"), "2");
  // A key opened read-only still finds its values, but changing or deleting one throws instead of
  // returning false.
  EXPECT_THROW(reg.WriteString("Ctrl", "3"), ERegistryException);
  EXPECT_THROW(reg.DeleteValue("Ctrl"), ERegistryException);

  // A missing key is not opened unless asked to create it.
  EXPECT_FALSE(reg.OpenKey("\\Software\\Nothing", false));
  EXPECT_FALSE(reg.LastError().isEmpty());
  EXPECT_EQ(reg.CurrentPath(), Clt + "\\SWA");  // unchanged by the failure
  EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Nothing"));
  // The path is made in one call, without its parent Empty having been created first.
  EXPECT_TRUE(reg.CreateKey("\\Software\\Empty\\Key"));
  EXPECT_TRUE(reg.KeyExists("\\Software\\Empty\\Key"));

  // Deleting values and keys.
  ASSERT_TRUE(reg.OpenKey(Clt + "\\SW1", false));
  // The name matches in any case. The second delete returns false, as nothing is left to remove.
  EXPECT_TRUE(reg.DeleteValue("CTRL"));
  EXPECT_FALSE(reg.DeleteValue("Ctrl"));
  EXPECT_TRUE(reg.GetValueNames().isEmpty());
  EXPECT_TRUE(reg.KeyExists(Clt + "\\SW1"));  // a key without values survives a reload
  EXPECT_TRUE(reg.DeleteKey(Clt));  // with all subkeys; the open key below it closes
  // The open key was SW1, below the deleted one, so the object falls back to the root.
  EXPECT_EQ(reg.CurrentPath(), "\\");
  EXPECT_FALSE(reg.KeyExists(Clt));
  EXPECT_FALSE(reg.KeyExists(Clt + "\\SW1"));
  // Only the key and what lies below it go; the parent stays.
  EXPECT_TRUE(reg.KeyExists("\\Software\\Orva\\VivUR"));
  EXPECT_FALSE(reg.DeleteKey(Clt));
  // The root can't be deleted.
  EXPECT_FALSE(reg.DeleteKey("\\"));

  // A second object has to find the same state, which shows that the deletions reached the file.
  TRegistry other;
  EXPECT_FALSE(other.KeyExists(Clt));
  EXPECT_TRUE(other.KeyExists("\\software\\EMPTY\\key"));
}

TEST_F(RegistryTest, InvalidKeyNamesAreRefused) {
  TRegistry reg;
  // A line break in a name would split the section heading it is stored in.
  EXPECT_FALSE(reg.OpenKey("\\Software\\bad\nname", true));
  EXPECT_FALSE(reg.LastError().isEmpty());
  EXPECT_FALSE(reg.CreateKey(QString("\\A\\") + QChar(1)));
  // A refused name leaves nothing behind, not even a file with the valid first part of the path.
  EXPECT_FALSE(QFile::exists(RegistryHivePath(HKEY_CURRENT_USER)));
}

TEST_F(RegistryTest, TwoObjectsKeepEachOthersWrites) {
  TRegistry a, b;
  ASSERT_TRUE(a.OpenKey(Srv, true));
  ASSERT_TRUE(b.OpenKey(Srv, true));
  a.WriteString("A", "1");
  b.WriteString("B", "2");  // b re-reads the file before it writes
  // By now the file also holds B, which a didn't write; all three names must survive.
  a.WriteString("C", "3");
  TRegistry c;
  ASSERT_TRUE(c.OpenKeyReadOnly(Srv));
  EXPECT_EQ(c.GetValueNames(), QStringList({"A", "B", "C"}));
  // A key deleted by someone else cannot be written into.
  ASSERT_TRUE(c.DeleteKey(Srv));
  // The object a still has the key open, yet the write throws instead of quietly creating the key
  // again, and a read no longer finds the old value.
  EXPECT_THROW(a.WriteString("D", "4"), ERegistryException);
  EXPECT_FALSE(a.ValueExists("A"));
}

TEST_F(RegistryTest, FileAndFolderPermissions) {
  TRegistry user(HKEY_CURRENT_USER);
  ASSERT_TRUE(user.OpenKey(Clt, true));
  user.WriteString("Host", "h");
  EXPECT_EQ(modeOf(user.HivePath()), 0600u);
  EXPECT_EQ(modeOf(QFileInfo(user.HivePath()).absolutePath()), 0700u);

  // The machine's settings are readable by every account, whatever the
  // umask of the administrator who writes them, and writable by none.
  TRegistry machine(HKEY_LOCAL_MACHINE);
  // This mask would cut a requested 0644 down to 0600 and 0755 to 0700, so the modes checked below
  // can't come from the umask alone.
  mode_t oldMask = ::umask(077);
  ASSERT_TRUE(machine.OpenKey(Srv, true));
  machine.WriteString("FetchTimeOut", "45");
  ::umask(oldMask);
  EXPECT_EQ(modeOf(machine.HivePath()), 0644u);
  EXPECT_EQ(modeOf(QFileInfo(machine.HivePath()).absolutePath()), 0755u);

  // A looser user file is tightened by the next write.
  ASSERT_EQ(::chmod(QFile::encodeName(user.HivePath()).constData(), 0666), 0);
  user.WriteString("Host", "h2");
  EXPECT_EQ(modeOf(user.HivePath()), 0600u);

  // A machine file that others may change is not trusted, nor rewritten.
  ASSERT_EQ(::chmod(QFile::encodeName(machine.HivePath()).constData(), 0666), 0);
  TRegistry again(HKEY_LOCAL_MACHINE);
  // The mode is checked on reading too: settings that any account could have changed are not used.
  EXPECT_FALSE(again.OpenKeyReadOnly(Srv));
  // The root can still be opened, so it is the write that has to refuse.
  ASSERT_TRUE(machine.OpenKey("\\", false));
  EXPECT_THROW(machine.WriteString("X", "y"), ERegistryException);
  // The earlier value is still in the file after the refused write.
  EXPECT_TRUE(readFile(machine.HivePath()).contains("\"FetchTimeOut\"=\"45\""));
}

TEST_F(RegistryTest, FileFormatIsReadableAndHandEditsAreRead) {
  // Mixes what an editor may leave: a byte order mark, a comment line, both kinds of line end,
  // spaces around a line and hex digits in either case. The chmod after it matters, since a
  // machine file that others can write is refused.
  writeFile(RegistryHivePath(HKEY_LOCAL_MACHINE),
            "\xEF\xBB\xBF; edited by hand\r\n"
            "[Software\\Orva\\VivUR\\Srv]\r\n"
            "\"DisconnectIdleUsers\"=\"1\"\r\n"
            "  \"IdleUserHours\"=int:12  \n"
            "\"Key\"=hex:0A0b\n"
            "[\\]\n"
            "\"RootValue\"=\"r\"\n");
  ::chmod(QFile::encodeName(RegistryHivePath(HKEY_LOCAL_MACHINE)).constData(), 0644);
  TRegistry reg(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKeyReadOnly(Srv));
  EXPECT_EQ(reg.ReadString("DisconnectIdleUsers"), "1");
  EXPECT_EQ(reg.ReadInteger("IdleUserHours"), 12);
  EXPECT_EQ(reg.ReadBinaryData("Key"), QByteArray("\x0a\x0b"));
  // Closing goes back to the root, whose values stand under the heading [\].
  reg.CloseKey();
  EXPECT_EQ(reg.ReadString("RootValue"), "r");

  // What the program writes back is the same format.
  ASSERT_TRUE(reg.OpenKey(Srv, false));
  // One write rewrites the whole file in the plain form: spaces trimmed, 0A0b as 0a0b, old values
  // in their order and the new one at the end.
  reg.WriteInteger("MultiLoginControl", 2);
  QString text = readFile(reg.HivePath());
  EXPECT_TRUE(text.contains("[Software\\Orva\\VivUR\\Srv]\n\"DisconnectIdleUsers\"=\"1\"\n\"IdleUserHours\"=int:12\n"
                            "\"Key\"=hex:0a0b\n\"MultiLoginControl\"=int:2\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("[\\]\n\"RootValue\"=\"r\"\n"));
}

TEST_F(RegistryTest, DamagedFileIsReadAroundButNeverOverwritten) {
  const QByteArray damaged =
      "[Software\\Orva\\VivUR\\Clt]\n"
      "\"Host\"=\"h\"\n"
      "Unquoted=1\n"
      "\"Bad\"=int:12x\n"
      "\"Good\"=int:3\n";
  writeFile(RegistryHivePath(HKEY_CURRENT_USER), damaged);
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Clt, false));
  EXPECT_EQ(reg.ReadString("Host"), "h");
  EXPECT_EQ(reg.ReadInteger("Good"), 3);
  // 12x is not cut down to 12; the value is left out.
  EXPECT_FALSE(reg.ValueExists("Bad"));
  // Caught by hand instead of with EXPECT_THROW, because the message is checked as well.
  try {
    reg.WriteString("Host", "new");
    FAIL() << "a damaged file was rewritten";
  } catch (const ERegistryException& e) {
    EXPECT_TRUE(e.Message.contains("line 3")) << e.Message.toStdString();
  }
  EXPECT_EQ(readFile(reg.HivePath()).toUtf8(), damaged);
}

TEST_F(RegistryTest, UnwritableMachineHiveOpensOnlyForReading) {
  {
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(Srv, true));
    reg.WriteString("FetchTimeOut", "45");
  }
  // An ordinary account (root drops to "nobody" in a child process).
  auto check = [] {
    // Answers with a number and not with EXPECT, since from a child process only the exit status
    // gets back to the test.
    TRegistry reg(HKEY_LOCAL_MACHINE);
    // Opening for writing must fail at once and leave a reason, not wait for the first write.
    if (reg.OpenKey(Srv, false) || reg.LastError().isEmpty())
      return 1;
    if (!reg.OpenKeyReadOnly(Srv) || reg.ReadString("FetchTimeOut") != "45")
      return 2;
    return 0;
  };
  // The folder loses its write bit while the file keeps its own, so the folder alone must be
  // enough to refuse. Root ignores these bits and takes the other way.
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(QFile::encodeName(base + "/etc/vivur").constData(), 0555), 0);
    EXPECT_EQ(check(), 0);
    ::chmod(QFile::encodeName(base + "/etc/vivur").constData(), 0755);
    return;
  }
  ::chmod(QFile::encodeName(base).constData(), 0755);
  ::chmod(QFile::encodeName(QFileInfo(base).absolutePath()).constData(), 0755);
  // The two folders above were opened up so that the unprivileged child can reach the hive. It is
  // a child because rights given up this way can't be taken back.
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The group goes first, as setgid would fail once the user is no longer root. _exit ends the
  // child without running the test program's own cleanup. Status 3 means that the rights could not
  // be dropped.
  if (pid == 0)
    ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? check() : 3);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
