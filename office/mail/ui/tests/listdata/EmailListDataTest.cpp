// The e-mail list's rows apart from the screen: adding, the size text, the
// list file written and read back, and the files it refuses.
#include "office/mail/ui/EmailListData.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Literal.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// Builds e-mail rows in a client dataset from plain Row values, puts them through the list
// functions and reads them back as Row values to compare. fill recreates the dataset and adds
// status and error text, read walks it from the first row, and same compares two vectors in order.
// With these the tests check saving, loading and deleting, and that a refused file leaves the rows
// as they were. Datasets and folders are local to each test, so no test depends on another's rows.
struct Row {
  QString id, to, subject, file;
  QByteArray pdf;
  int status;
  QString error;
};

// Rows as a list holds them after a run: new, sent and failed.
void fill(TClientDataSet& ds, const std::vector<Row>& rows) {
  // Recreating drops the rows of an earlier fill: the deletion test fills one dataset twice and
  // counts 0 rows after its second delete.
  CreateEmailListDataSet(ds);
  for (const Row& r : rows) {
    AddEmailRow(ds, r.subject, QStringLiteral("<p>متن</p>"), r.file, r.id, r.to, r.pdf);
    // An added row has its status and error text read-only, so both are opened before the edit
    // that writes them.
    ds.FieldByName(l1(el_Status))->ReadOnly = false;
    ds.FieldByName(l1(el_ErrorMsg))->ReadOnly = false;
    ds.Edit();
    ds.FieldByName(l1(el_Status))->SetAsInteger(r.status);
    ds.FieldByName(l1(el_ErrorMsg))->SetAsString(r.error);
    ds.Post();
    PrepareEmailListDataSet(ds);
  }
  ds.First();
}

// Leaves the cursor past the last row. Body text, size text and the sending mark are not read, so
// same cannot notice a difference in them.
std::vector<Row> read(TClientDataSet& ds) {
  std::vector<Row> rows;
  for (ds.First(); !ds.Eof(); ds.Next())
    rows.push_back({ds.FieldByName(l1(el_Id))->AsString(), ds.FieldByName(l1(el_To))->AsString(),
                    ds.FieldByName(l1(el_Subject))->AsString(), ds.FieldByName(l1(el_FileName))->AsString(),
                    ds.FieldByName(l1(el_Pdf))->AsBytes(), ds.FieldByName(l1(el_Status))->AsInteger(),
                    ds.FieldByName(l1(el_ErrorMsg))->AsString()});
  return rows;
}

bool same(const std::vector<Row>& a, const std::vector<Row>& b) {
  // With equal sizes checked first, index i is valid in both vectors. Order counts: the same rows
  // in another order are not the same.
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id || a[i].to != b[i].to || a[i].subject != b[i].subject || a[i].file != b[i].file ||
        a[i].pdf != b[i].pdf || a[i].status != b[i].status || a[i].error != b[i].error)
      return false;
  return true;
}

// One row for each status, picked by index in the tests: 0 is new, 1 sent, 2 failed. The failed
// row alone has an error text, and its subject is empty to match it.
const std::vector<Row> kRows = {
    {QStringLiteral("ID-A"), QStringLiteral("a@example.com"), QStringLiteral("صورتحساب A"), QStringLiteral("A"),
     QByteArray("%PDF-1.4 A") + QByteArray(1024, 'a'), esNew, QString()},
    {QStringLiteral("ID-B"), QStringLiteral("b@example.com"), QStringLiteral("صورتحساب B"), QStringLiteral("B"),
     QByteArray("%PDF-1.4 B") + QByteArray(1536, 'b'), esSent, QString()},
    {QString(), QStringLiteral("c@example.com"), QString(), QStringLiteral("C"), QByteArray("%PDF-1.4 C"), esError,
     QStringLiteral("موضوع Email تعيين نشده است.")},
};

TEST(EmailListData, FileSizeText) {
  // The decimal sign follows the default locale, so the two cases with a fraction also hold where
  // it is a comma.
  const QString dp = QLocale().decimalPoint();
  // U+200E is the left-to-right mark. It keeps number and unit in order inside right-to-left text.
  const QString lrm(QChar(0x200E));
  // The cases sit at the unit borders. 1536 / 1024 gives 1.5 KB, while 1048575 is still counted in
  // KB and rounds up to 1024 KB, so the unit is chosen before rounding. Zero gives an empty text
  // without the mark, and 5000 GB shows that no larger unit follows.
  const struct {
    // 64 bits are needed: 5000 times 1073741824 does not fit in 32, which is why the factor is
    // widened before it is multiplied.
    qint64 bytes;
    QString text;
  } cases[] = {
      {0, QString()},
      {1, lrm + QStringLiteral("1 B")},
      {1023, lrm + QStringLiteral("1023 B")},
      {1024, lrm + QStringLiteral("1 KB")},
      {1536, lrm + QStringLiteral("1") + dp + QStringLiteral("5 KB")},
      {1048575, lrm + QStringLiteral("1024 KB")},
      {1048576, lrm + QStringLiteral("1 MB")},
      {1073741824, lrm + QStringLiteral("1 GB")},
      {qint64(1073741824) * 3 / 2, lrm + QStringLiteral("1") + dp + QStringLiteral("5 GB")},
      {qint64(1073741824) * 5000, lrm + QStringLiteral("5000 GB")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFileSize(c.bytes), c.text) << c.bytes;
}

TEST(EmailListData, AddedRowsAreNewWithTheirPdfAndSize) {
  TClientDataSet ds;
  CreateEmailListDataSet(ds);
  // The arguments run subject, body, file name, id, address, PDF. The id is left empty here and
  // has to stay empty.
  AddEmailRow(ds, QStringLiteral("s"), QStringLiteral("b"), QStringLiteral("F"), QString(), QStringLiteral("a@x.com"),
              QByteArray(1536, 'p'));
  EXPECT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName(l1(el_Status))->AsInteger(), esNew);
  EXPECT_FALSE(ds.FieldByName(l1(el_Sending))->AsBoolean());
  EXPECT_TRUE(ds.FieldByName(l1(el_Id))->AsString().isEmpty());
  EXPECT_EQ(ds.FieldByName(l1(el_Pdf))->AsBytes().size(), 1536);
  EXPECT_EQ(ds.FieldByName(l1(el_PdfSize))->AsString(), FormatFileSize(1536));
  // What only the program writes stays read-only, and no change is logged.
  for (const char* n : {el_Pdf, el_PdfSize, el_Status, el_Sending, el_ErrorMsg})
    EXPECT_TRUE(ds.FieldByName(l1(n))->ReadOnly) << n;
  for (const char* n : {el_Id, el_To, el_Subject, el_BodyText, el_FileName})
    EXPECT_FALSE(ds.FieldByName(l1(n))->ReadOnly) << n;
  EXPECT_EQ(ds.ChangeCount(), 0);
}

TEST(EmailListData, SavedAndLoadedWithOrWithoutTheSentRows) {
  QTemporaryDir dir;
  TClientDataSet ds;
  fill(ds, kRows);
  const QString all = dir.filePath(QStringLiteral("all.oel")), unsent = dir.filePath(QStringLiteral("unsent.oel"));
  // The flag says whether sent rows go into the file: three rows with true, two with false.
  SaveEmailListFile(ds, all, true);
  SaveEmailListFile(ds, unsent, false);
  EXPECT_EQ(ds.RecordCount(), 3);  // the screen keeps them

  TClientDataSet loaded;
  CreateEmailListDataSet(loaded);
  LoadEmailListFile(loaded, all);
  // Checked before read, which moves the cursor.
  EXPECT_EQ(loaded.RecNo(), 1);
  EXPECT_TRUE(same(read(loaded), kRows));
  EXPECT_TRUE(loaded.FieldByName(l1(el_Status))->ReadOnly);
  // Loading replaces the rows already there: the three from the first file become two, not five.
  LoadEmailListFile(loaded, unsent);
  EXPECT_TRUE(same(read(loaded), {kRows[0], kRows[2]}));
  EXPECT_TRUE(HasSentEmailRows(ds));
  EXPECT_FALSE(HasSentEmailRows(loaded));
}

TEST(EmailListData, DeletingTheSentRows) {
  TClientDataSet ds;
  // Sent rows stand first, last and side by side, where a loop that steps on after a delete would
  // skip one. B A B B C B has to become A C.
  fill(ds, {kRows[1], kRows[0], kRows[1], kRows[1], kRows[2], kRows[1]});
  DeleteSentEmailRows(ds);
  EXPECT_TRUE(same(read(ds), {kRows[0], kRows[2]}));
  fill(ds, {kRows[1]});
  DeleteSentEmailRows(ds);
  EXPECT_EQ(ds.RecordCount(), 0);
}

// A refused file leaves the list as it was.
TEST(EmailListData, OtherOrDamagedFilesAreRefused) {
  QTemporaryDir dir;
  TClientDataSet ds;
  fill(ds, kRows);
  const QString good = dir.filePath(QStringLiteral("good.oel"));
  SaveEmailListFile(ds, good, true);
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  g.close();
  // The header is the magic without its last byte, then 4, 8 and 32 bytes. A cut at head - 5
  // therefore ends inside it.
  const int head = int(sizeof(EmailListFileMagic) - 1) + 4 + 8 + 32;

  // A header of our own over another dataset's packet.
  TClientDataSet other;
  other.FieldDefs().Add(QStringLiteral("X"), TFieldType::ftInteger);
  other.CreateDataSet();
  other.AppendRecord({1});
  const QString otherFields = dir.filePath(QStringLiteral("other.oel"));
  SaveEmailListFile(other, otherFields, true);

  {
    TClientDataSet copy;
    fill(copy, {kRows[0]});
    // Saved the normal way, this file has no damaged bytes; it has to be refused for the status 7
    // alone.
    copy.FieldByName(l1(el_Status))->ReadOnly = false;
    copy.Edit();
    copy.FieldByName(l1(el_Status))->SetAsInteger(7);
    copy.Post();
    SaveEmailListFile(copy, dir.filePath(QStringLiteral("status.oel")), true);
  }
  QByteArray version = bytes;
  version[int(sizeof(EmailListFileMagic) - 1) + 3] = 2;
  QByteArray flipped = bytes;
  // One bit changes and the length stays, so the size cannot give the damage away.
  flipped[bytes.size() - 100] = char(flipped[bytes.size() - 100] ^ 1);
  // The text put in front of the "not a list file" case is 9 bytes long and replaces the first 9,
  // so that file keeps its length too.
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"truncated", bytes.left(bytes.size() - 10)},
      {"cut in the header", bytes.left(head - 5)},
      {"grown", bytes + "x"},
      {"one bit changed", flipped},
      {"another version", version},
      {"not a list file", QByteArray("%PDF-1.4\n") + bytes.mid(9)},
      {"empty", QByteArray()},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".oel"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.content);
    out.close();
  }
  QStringList refused = {otherFields, dir.filePath(QStringLiteral("status.oel"))};
  for (const auto& c : cases)
    refused << dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".oel"));
  for (const QString& path : refused) {
    // Caught by hand instead of with EXPECT_THROW, because the message must also name the refused
    // file.
    try {
      LoadEmailListFile(ds, path);
      ADD_FAILURE() << "read " << path.toStdString();
    } catch (const Exception& e) {
      EXPECT_TRUE(e.message().contains(QFileInfo(path).fileName())) << e.message().toStdString();
    }
    // Compared after each refusal, so a half-done load is reported with the file that caused it.
    EXPECT_TRUE(same(read(ds), kRows)) << path.toStdString();
  }
  EXPECT_THROW(LoadEmailListFile(ds, dir.filePath(QStringLiteral("missing.oel"))), Exception);
  EXPECT_TRUE(same(read(ds), kRows));
}

}  // namespace
