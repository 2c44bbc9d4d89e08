/*
 * Exercises database-list captions and name lookup, the helpers that open files and tell network
 * paths, and the reader that fills a header from a _VQXML root start tag. The file tests work on
 * real files in the test environment's temporary folder. Header cases pass their bytes through
 * writeFile and hand the returned path to ReadVQXMLFileHeader, often with one document and header
 * reused, so leftovers of an earlier read would show up in a later check.
 */
#include "core/OrvaHU.h"

#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

TEST(OrvaDBListTest, CaptionsAndLookup) {
  InitDateFormats();
  // 1390/1/1 is 21 March 2011, so one start value yields both "90/1/1" and "11/3/21" below.
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1390, 1, 1));
  TOrvaDBList list;
  list.Add(new TOrvaDBInf(QStringLiteral("شركت"), true, start, QString(), QStringLiteral("_VivUR_One")));
  list.Add(new TOrvaDBInf(QStringLiteral("Co"), false, start, QStringLiteral("g"), QStringLiteral("_VIVUR_ONE")));
  // A start of 0 stands for no date: the caption is then the bare name without brackets.
  list.Add(new TOrvaDBInf(QStringLiteral("Bare"), true, 0, QString(), QStringLiteral("Other")));
  EXPECT_EQ(GetDBInfCaption(*list.Items(0)), QStringLiteral("شركت\u200F (90/1/1)"));
  EXPECT_EQ(GetDBInfCaption(*list.Items(1)), QStringLiteral("Co\u200F (\u200E11/3/21\u200F)"));
  EXPECT_EQ(GetDBInfCaption(*list.Items(2)), QStringLiteral("Bare"));
  // Items 0 and 1 have names that differ in case alone. The lookup ignores case and returns the
  // first match, hence 0 and not 1.
  EXPECT_EQ(list.IndexOfName(QStringLiteral("_vivur_one")), 0);
  EXPECT_EQ(list.IndexOfName(QStringLiteral("OTHER")), 2);
  EXPECT_EQ(list.IndexOfName(QStringLiteral("none")), -1);
  EXPECT_THROW(list.Items(3), EListError);
  EXPECT_THROW(list.Items(-1), EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(OrvaHUFilesTest, OpenAndNetworkPaths) {
  const QString dir = testkit::tempDir();
  const QString name = dir + QStringLiteral("/f.bin");
  {
    // The block keeps w open while r opens the same file; w closes when the block ends, before the
    // later opens.
    QFile w(name);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.write("abc");
    // Still open for writing here: reading is not locked out.
    QFile r(name);
    OpenFileDenyNone(r, 1);
    EXPECT_TRUE(r.isOpen());
  }
  QFile missing(dir + QStringLiteral("/none"));
  EXPECT_THROW(OpenFileDenyNone(missing, 1), EInOutError);
  EXPECT_THROW(ResetFileInMode(missing, 0, 0), EInOutError);
  QFile rw(name);
  // The last argument selects the access: with 2 the file must come back writable.
  ResetFileInMode(rw, 1, 2);
  EXPECT_TRUE(rw.isWritable());

  QString expanded;
  EXPECT_TRUE(IsNetworkPath(QStringLiteral("\\\\server\\share\\x.obk"), expanded));
  EXPECT_EQ(expanded, QStringLiteral("\\\\server\\share\\x.obk"));
  EXPECT_TRUE(IsNetworkPath(QStringLiteral("//server/share/x.obk"), expanded));
  // A local path is not a network path, yet the output is still filled, here with the unchanged
  // absolute name.
  EXPECT_FALSE(IsNetworkPath(name, expanded));
  EXPECT_EQ(expanded, name);
  const QString cwd = QDir::currentPath();
  // A relative name is expanded against the current folder, so the test moves there and goes back
  // before it checks the result. The folder "sub" does not exist; ".." is resolved in the text.
  QDir::setCurrent(dir);
  EXPECT_FALSE(IsNetworkPath(QStringLiteral("sub/../new.obk"), expanded));
  QDir::setCurrent(cwd);
  EXPECT_EQ(expanded, QDir::cleanPath(dir + QStringLiteral("/new.obk")));
  EXPECT_EQ(BoolToTriState(true), 1);
  EXPECT_EQ(BoolToTriState(false), 0);
}

}  // namespace

namespace {

// Gives the full path, or an empty string when the open fails or fewer bytes are written. The
// local QFile closes on return, so the bytes are on disk before a reader opens the path. A second
// call with the same name replaces the content.
QString writeFile(const QString& name, const QByteArray& bytes) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + name;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    return QString();
  return path;
}

TEST(VQXMLHeaderTest, ReadsRootStartTag) {
  const QByteArray xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<_VQXML AppId=\"1\" Ver=\"502\" Srv=\"ABCDEFGHIJKLMNOPQRST\" "
      "DBN=\"_VivUR_Co\" CN=\"" + QStringLiteral("شركت نمونه").toUtf8() + "\" CrtTime=\"45371.5\" "
      "Note=\"a &amp; b\"><_Arts><_Art/></_Arts></_VQXML>";
  TDOMDocument doc;
  TVQXMLHeader h;
  ASSERT_TRUE(ReadVQXMLFileHeader(doc, writeFile("utf8.xml", xml), h));
  EXPECT_EQ(h.AppId, 1);
  EXPECT_EQ(h.Ver, 502);
  EXPECT_EQ(h.Srv, QByteArray("ABCDEFGHIJKLMNO"));  // first 15 characters
  EXPECT_EQ(h.DBN, QStringLiteral("_VivUR_Co"));
  EXPECT_EQ(h.CN, QStringLiteral("شركت نمونه"));
  // 45371.5 has an exact binary form, so plain equality works here.
  EXPECT_EQ(h.CrtTime, 45371.5);
  EXPECT_EQ(h.Desc, QString());
  EXPECT_EQ(h.Note, QStringLiteral("a & b"));
  // The document holds the root alone.
  EXPECT_EQ(doc.documentElement().childNodes().size(), 0u);

  // The same texts in code page 1256, named in the declaration.
  const QByteArray cp = "<?xml version=\"1.0\" encoding=\"WINDOWS-1256\"?><_VQXML CN=\"" +
                        UnicodeToAnsi(QStringLiteral("شركت نمونه"), 1256) + "\" AppId=\"7\"></_VQXML>";
  ASSERT_TRUE(ReadVQXMLFileHeader(doc, writeFile("cp.xml", cp), h));
  EXPECT_EQ(h.CN, QStringLiteral("شركت نمونه"));
  EXPECT_EQ(h.AppId, 7);
  // The header still held Ver 502 from the first file. This one has no Ver attribute, so 0 shows
  // that each read starts from a cleared header.
  EXPECT_EQ(h.Ver, 0);
}

TEST(VQXMLHeaderTest, EmptyRootAndQuotedMarkup) {
  TDOMDocument doc;
  TVQXMLHeader h;
  ASSERT_TRUE(ReadVQXMLFileHeader(doc, writeFile("empty.xml", "<_VQXML AppId=\"3\" Ver=\"9\"/>"), h));
  EXPECT_EQ(h.AppId, 3);
  EXPECT_EQ(h.Ver, 9);
  ASSERT_TRUE(ReadVQXMLFileHeader(doc, writeFile("empty2.xml", "<_VQXML AppId=\"4\" />\r\n"), h));
  EXPECT_EQ(h.AppId, 4);
  // A ">" or "/>" inside an attribute value does not end the tag.
  ASSERT_TRUE(ReadVQXMLFileHeader(doc, writeFile("gt.xml", "<_VQXML Desc=\"a/>b\" Note='x>y' AppId=\"5\"><x/></_VQXML>"), h));
  EXPECT_EQ(h.Desc, QStringLiteral("a/>b"));
  EXPECT_EQ(h.Note, QStringLiteral("x>y"));
  EXPECT_EQ(h.AppId, 5);
}

TEST(VQXMLHeaderTest, FailuresGiveFalseAndAClearedHeader) {
  // The 2100 filler characters make the root start tag too long for the reader, although the XML
  // itself is well formed.
  const QByteArray longTag = "<_VQXML AppId=\"1\" Note=\"" + QByteArray(2100, 'x') + "\"></_VQXML>";
  // C7 opens a two-byte UTF-8 sequence, but ED is no continuation byte (80 to BF). With no
  // encoding declared, XML text is taken as UTF-8, so the read must fail.
  const QByteArray badUtf8 = "<_VQXML AppId=\"1\" CN=\"\xC7\xED\"></_VQXML>";
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"long.xml", longTag},
      {"none.xml", "<root AppId=\"1\"/>"},
      {"lower.xml", "<_vqxml AppId=\"1\"/>"},
      {"bad.xml", "<_VQXML AppId=\"1\" Ver=></_VQXML>"},
      {"badutf8.xml", badUtf8},
      {"empty.txt", ""},
  };
  TDOMDocument doc;
  for (const Case& c : cases) {
    TVQXMLHeader h;
    // Stale values go in first, so the zero and empty text checked below prove that a failed read
    // clears the header.
    h.AppId = 42;
    h.CN = QStringLiteral("old");
    EXPECT_FALSE(ReadVQXMLFileHeader(doc, writeFile(c.name, c.bytes), h)) << c.name;
    EXPECT_EQ(h.AppId, 0) << c.name;
    EXPECT_EQ(h.CN, QString()) << c.name;
  }
  TVQXMLHeader h;
  EXPECT_FALSE(ReadVQXMLFileHeader(doc, testkit::tempDir() + QStringLiteral("/missing.xml"), h));
  EXPECT_FALSE(ReadVQXMLFileHeader(doc, testkit::tempDir(), h));  // a folder
}

TEST(VQXMLHeaderTest, ReadsAFileOpenForWriting) {
  const QString path = testkit::tempDir() + QStringLiteral("/open.xml");
  QFile w(path);
  ASSERT_TRUE(w.open(QIODevice::WriteOnly));
  w.write("<_VQXML AppId=\"8\"><_Arts>");
  // Moves the bytes out of QFile's own buffer; without it a second handle could find the file
  // empty. The elements are left unclosed, since the root start tag is enough for the reader.
  w.flush();
  TDOMDocument doc;
  TVQXMLHeader h;
  EXPECT_TRUE(ReadVQXMLFileHeader(doc, path, h));
  EXPECT_EQ(h.AppId, 8);
}

}  // namespace
