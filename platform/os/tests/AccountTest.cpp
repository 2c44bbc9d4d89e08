/*
 * Checks the account layer against the real user and group databases of the machine: SID
 * conversions, the current account, lookups, and the rule for who is an administrator. Expected
 * values come from direct system calls where they depend on the machine, and are fixed where they
 * concern root. The administrator test also writes a machine setting through TRegistry into a
 * temporary folder, so it changes process-wide state that it has to put back.
 */
#include "platform/os/Account.h"
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

TEST(Sid, TextAndBinaryForms) {
  // The hex form is a revision byte, a count of sub-authorities, a six-byte big-endian authority
  // and then little-endian 32-bit sub-authorities. For uid 1000 that is 01, 02, 000000000016 (22),
  // 01000000 (1) and e8030000 (0x3e8, or 1000).
  struct {
    TSid sid;
    const char* text;
    const char* hex;
  } cases[] = {
      {TSid::ForUid(1000), "S-1-22-1-1000", "010200000000001601000000e8030000"},
      {TSid::ForGid(27), "S-1-22-2-27", "0102000000000016020000001b000000"},
      {TSid::ForUid(0), "S-1-22-1-0", "01020000000000160100000000000000"},
      {TSid::ForUid(4294967295u), "S-1-22-1-4294967295", "010200000000001601000000ffffffff"},
      {SidAdministrators(), "S-1-5-32-544", "01020000000000052000000020020000"},
      {SidEveryone(), "S-1-1-0", "010100000000000100000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(c.sid.IsValid());
    EXPECT_EQ(c.sid.ToString(), c.text);
    EXPECT_EQ(TSid::Parse(c.text), c.sid);
    EXPECT_EQ(TSid::FromBinary(c.sid.ToBinary()), c.sid);
    EXPECT_EQ(TSid::FromHexText(c.sid.ToHexText()), c.sid);
    EXPECT_EQ(c.sid.ToHexText(), c.hex);
    // Hex digits are accepted in either case.
    EXPECT_EQ(TSid::FromHexText(QString(c.hex).toUpper()), c.sid);
  }

  quint32 id = 0;
  EXPECT_TRUE(TSid::Parse("S-1-22-1-1000").IsUnixUser(&id));
  EXPECT_EQ(id, 1000u);
  EXPECT_FALSE(TSid::Parse("S-1-22-1-1000").IsUnixGroup());
  // A lower-case "s" prefix parses too, and the identifier is handed back through the pointer.
  EXPECT_TRUE(TSid::Parse("s-1-22-2-5").IsUnixGroup(&id));
  EXPECT_EQ(id, 5u);
  EXPECT_FALSE(SidAdministrators().IsUnixGroup());

  // Two entries sit just past a limit: 4294967296 does not fit a 32-bit sub-authority, and
  // 281474976710656 is 2^48, too large for the six-byte authority.
  for (const char* bad : {"", "S-1", "S-2-22-1-5", "S-1-22-1-x", "S-1-22-1-", "S-1-22-1--5", "S-1-22-1-4294967296",
                          "S-1-281474976710656-1", "X-1-22-1-5", "S-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1"})  // 16 sub-authorities
    EXPECT_FALSE(TSid::Parse(bad).IsValid()) << bad;
  // These cover a cut-off body, a wrong revision, one byte too few, one byte too many and text
  // that is not hex.
  for (const char* bad : {"", "01", "0102000000000016010000", "020200000000001601000000e8030000",
                          "010200000000001601000000e80300", "010200000000001601000000e8030000ff", "zz"})
    EXPECT_FALSE(TSid::FromHexText(bad).IsValid()) << bad;
  EXPECT_EQ(TSid().ToString(), "");
  // An invalid SID must not compare equal to root's, although both could be taken for zero.
  EXPECT_NE(TSid(), TSid::ForUid(0));
}

TEST(Account, CurrentAccount) {
  // The effective uid is the reference, so the test also holds when real and effective users
  // differ.
  const uid_t uid = ::geteuid();
  EXPECT_EQ(CurrentUserId(), uid);
  EXPECT_EQ(CurrentUserSid().ToString(), QStringLiteral("S-1-22-1-%1").arg(uid));
  passwd* pw = ::getpwuid(uid);
  ASSERT_NE(pw, nullptr);
  EXPECT_EQ(CurrentUserName(), QString::fromLocal8Bit(pw->pw_name));

  QList<quint32> groups = CurrentGroupIds();
  ASSERT_FALSE(groups.isEmpty());
  EXPECT_EQ(groups.first(), pw->pw_gid);  // primary group first
  EXPECT_TRUE(groups.contains(::getegid()));
  QList<TSid> sids = CurrentGroupSids();
  // The sizes must match before the loop indexes both lists in step.
  ASSERT_EQ(sids.size(), groups.size());
  for (int i = 0; i < groups.size(); ++i)
    EXPECT_EQ(sids[i].ToString(), QStringLiteral("S-1-22-2-%1").arg(groups[i]));
  // Every supplementary group listed in the group database is there.
  setgrent();
  // The outer loop ends when the database has no more entries, the inner one at the null pointer
  // that closes gr_mem.
  while (group* g = getgrent())
    for (char** m = g->gr_mem; *m; ++m)
      if (QString::fromLocal8Bit(*m) == CurrentUserName()) {
        EXPECT_TRUE(groups.contains(g->gr_gid)) << g->gr_name;
      }
  endgrent();
  EXPECT_FALSE(ComputerName().isEmpty());
  // The name is the short host name, without a domain part.
  EXPECT_FALSE(ComputerName().contains('.'));
}

TEST(Account, LookupsOfRootByNameAndIdentifier) {
  auto root = LookupUserByName("root");
  // Stops the test here, since the lines below dereference the optional.
  ASSERT_TRUE(root.has_value());
  EXPECT_FALSE(root->IsGroup);
  EXPECT_EQ(root->Id, 0u);
  EXPECT_EQ(root->Sid().ToString(), "S-1-22-1-0");
  auto bySid = LookupAccountBySid(TSid::Parse("S-1-22-1-0"));
  ASSERT_TRUE(bySid.has_value());
  EXPECT_EQ(bySid->Name, "root");

  auto rootGroup = LookupAccountBySid(TSid::ForGid(0));
  ASSERT_TRUE(rootGroup.has_value());
  EXPECT_TRUE(rootGroup->IsGroup);
  EXPECT_EQ(rootGroup->Name, "root");
  EXPECT_EQ(rootGroup->Sid().ToString(), "S-1-22-2-0");
  // A name that is both a user and a group is the user.
  auto either = LookupAccountByName("root");
  ASSERT_TRUE(either.has_value());
  EXPECT_FALSE(either->IsGroup);
  auto group = LookupGroupByName("root");
  ASSERT_TRUE(group.has_value());
  EXPECT_EQ(group->Id, 0u);

  EXPECT_FALSE(LookupAccountByName("no-such-account-vivur").has_value());
  EXPECT_FALSE(LookupAccountByName("").has_value());
  // This SID is valid but stands for neither a Unix user nor a Unix group, so no account is found.
  EXPECT_FALSE(LookupAccountBySid(SidAdministrators()).has_value());
  // The number fits a uid, but the test relies on no account using it.
  EXPECT_FALSE(LookupAccountBySid(TSid::ForUid(4000000000u)).has_value());
  EXPECT_FALSE(LookupAccountBySid(TSid()).has_value());

  // root is a member of its primary group.
  bool found = false;
  // User 0 and group 0 share a number, so IsGroup has to be checked as well.
  for (const TOsAccount& a : GroupMembers(0))
    found = found || (a.Id == 0 && !a.IsGroup);
  EXPECT_TRUE(found);
  QList<quint32> rootGroups = AccountGroupIds("root", 0);
  ASSERT_FALSE(rootGroups.isEmpty());
  EXPECT_EQ(rootGroups.first(), 0u);
}

TEST(Account, AdministratorRuleWithConfiguredGroup) {
  const QString dir = testkit::tempDir();
  // Points the machine hive at the temporary folder; without it the write below would go to the
  // system's own settings.
  qputenv("VIVUR_MACHINE_CONFIG_DIR", QFile::encodeName(dir));
  SetAdministratorsGroupName(QString());

  auto daemon = LookupGroupByName("daemon");
  auto sudo = LookupGroupByName("sudo");
  // "daemon" has to exist for this test, while the checks on "sudo" are skipped where that group
  // is missing.
  ASSERT_TRUE(daemon.has_value());
  // The uid need not belong to an account: the verdict for it rests on the group list passed in.
  const quint32 someone = 4242;

  // Default: the "sudo" group, and root always.
  EXPECT_EQ(AdministratorsGroupName(), "sudo");
  EXPECT_TRUE(IsAdministrator(0, {}));
  EXPECT_FALSE(IsAdministrator(someone, {daemon->Id}));
  if (sudo) {
    EXPECT_TRUE(IsAdministrator(someone, {1000, sudo->Id}));
  }

  // The machine setting names another group.
  {
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Orva\\VivUR", true));
    // The surrounding spaces are deliberate: the name must read back as "daemon".
    reg.WriteString("AdminGroup", " daemon ");
  }
  EXPECT_EQ(AdministratorsGroupName(), "daemon");
  EXPECT_TRUE(IsAdministrator(someone, {daemon->Id}));
  if (sudo) {
    // The configured group replaces the default instead of adding to it, so "sudo" members lose
    // the right.
    EXPECT_FALSE(IsAdministrator(someone, {sudo->Id}));
  }
  EXPECT_TRUE(IsAdministrator(0, {}));

  // The program's own choice wins over the setting; a group that does not
  // exist leaves only root.
  SetAdministratorsGroupName("no-such-group-vivur");
  EXPECT_FALSE(IsAdministrator(someone, {daemon->Id}));
  // Uid 0 passes even though the chosen group cannot be found.
  EXPECT_TRUE(IsAdministrator(0, {daemon->Id}));
  // Withdrawing the program's choice lets the stored setting count again.
  SetAdministratorsGroupName(QString());
  EXPECT_EQ(AdministratorsGroupName(), "daemon");

  // Holds under whichever account runs the tests, as both sides use the same uid and groups.
  EXPECT_EQ(IsCurrentUserAdministrator(), IsAdministrator(CurrentUserId(), CurrentGroupIds()));
  if (::geteuid() == 0) {
    EXPECT_TRUE(IsCurrentUserAdministrator());
  }
  // The environment belongs to the whole process, so later tests would otherwise still use the
  // temporary hive.
  qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
}
