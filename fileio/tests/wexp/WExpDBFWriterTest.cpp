// dBase runs of export methods, read back by the independent reader
// (python3-dbfread) and by ours: numbers, solar dates, Persian text, skipped
// columns, the total record, and a value too wide that stops the run with
// the file as it was.
#include "fileio/BaseDBFMngr.h"
#include "fileio/WExpWriter.h"
#include "fileio/tests/DbfFixture.h"

#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const std::vector<DbfFieldSpec> kFields = {
    {"AMOUNT", 'N', 10, 2}, {"NAME", 'C', 20, 0}, {"PAID", 'D', 8, 0}, {"ROWNO", 'N', 4, 0}, {"NOTE", 'C', 12, 0}};

std::vector<TWExpLine> lines() {
  std::vector<TWExpLine> l(6);
  l[0].DstFieldNum = 1;
  l[0].TotalKind = TWExpTotalKind::Sum;
  l[1].DstFieldNum = 2;
  l[2].DstFieldNum = 3;
  l[3].DstFieldNum = 4;
  l[3].TotalKind = TWExpTotalKind::RowCount;
  l[4].DstFieldNum = 5;
  l[4].FixStr = QStringLiteral("No. $");
  l[4].TotalKind = TWExpTotalKind::RowCount;
  l[5].DstFieldNum = 9;  // past the file's columns: skipped
  return l;
}

std::vector<TWExpValue> row(double amount, const char* name, TDateTime paid, int no) {
  return {TWExpValue::number(amount), TWExpValue::text(QString::fromUtf8(name)),
          TWExpValue::date(paid),     TWExpValue::number(no),
          TWExpValue::number(no),     TWExpValue::text("x")};
}

QJsonObject dbfread(const QString& path) { return QJsonObject{{"rows", dbfreadRecords(path, "latin-1")}}; }

}  // namespace

TEST(WExpDBFWriter, RowsReadBackByTheIndependentReaderAndOurs) {
  VIVUR_REQUIRE(!pythonWithDbfread().isEmpty(), "python3 with dbfread (python3-dbfread)");
  const char* names[] = {"پرداخت حقوق", "علی رضایی"};
  for (int codePage = 1; codePage <= 4; ++codePage) {
    const QString path = writeDbf(dbfImage(kFields, {QByteArray("old")}), QStringLiteral("run%1.dbf").arg(codePage));
    TWExpDBFWriter w(path, codePage, false, lines(), TWExpAppend::Replace);
    w.AddRow(row(1250.5, names[0], EncodeDate(2024, 3, 20), 1));
    w.AddRow(row(-3, names[1], 0, 2));
    w.Finish();

    const QJsonArray rows = dbfread(path)[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 2) << "code page " << codePage;  // the old record is gone
    const QJsonObject r1 = rows[0].toObject(), r2 = rows[1].toObject();
    EXPECT_DOUBLE_EQ(r1[QStringLiteral("AMOUNT")].toDouble(), 1250.5);
    EXPECT_DOUBLE_EQ(r2[QStringLiteral("AMOUNT")].toDouble(), -3);
    EXPECT_EQ(r1[QStringLiteral("PAID")].toString(), QStringLiteral("1403-01-01"));  // solar yyyymmdd
    EXPECT_TRUE(r2[QStringLiteral("PAID")].isNull());  // a zero date leaves the column empty
    EXPECT_EQ(r2[QStringLiteral("ROWNO")].toInt(), 2);
    EXPECT_EQ(r1[QStringLiteral("NOTE")].toString(), QStringLiteral("No. 1"));

    TBaseDBFMngr m(path, codePage - 1);
    bool deleted = false;
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(m.ReadRecord(i + 1, deleted));
      QString name = m.GetFieldAsString(2, false);
      name.replace(QChar(0x064A), QChar(0x06CC));
      EXPECT_EQ(name, QString::fromUtf8(names[i])) << "code page " << codePage;
    }
  }
}

TEST(WExpDBFWriter, ATotalMethodWritesOneRecordOfTotals) {
  const QString path = writeDbf(dbfImage(kFields), QStringLiteral("total.dbf"));
  TWExpDBFWriter w(path, 1, true, lines(), TWExpAppend::Replace);
  w.AddRow(row(100.25, "a", EncodeDate(2024, 3, 20), 1));
  w.AddRow(row(200, "b", EncodeDate(2024, 3, 21), 2));
  w.AddRow(row(0.5, "c", 0, 3));
  w.Finish();
  TBaseDBFMngr m(path, 0);
  ASSERT_EQ(m.GetRecordCount(), 1);
  bool deleted = false;
  ASSERT_TRUE(m.ReadRecord(1, deleted));
  EXPECT_EQ(m.GetFieldAsCurrency(1, false), Currency::fromRaw(3007500));
  EXPECT_EQ(m.GetFieldAsString(2, false), QString());  // a text line writes only its fixed text
  EXPECT_EQ(m.GetFieldAsInteger(4, false), 3);
  EXPECT_EQ(m.GetFieldAsString(5, false), QStringLiteral("No. 3"));
}

TEST(WExpDBFWriter, AValueTooWideStopsTheRunAndKeepsTheFile) {
  const QByteArray image = dbfImage(kFields, {QByteArray("    100.00kept")});
  const QString path = writeDbf(image, QStringLiteral("wide.dbf"));
  TWExpDBFWriter w(path, 1, false, lines(), TWExpAppend::Replace);
  w.AddRow(row(5, "a", 0, 1));
  const QString message = msgOf([&] { w.AddRow(row(123456789, "b", 0, 2)); });
  EXPECT_TRUE(message.contains(QStringLiteral("123456789"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromUtf8("رديف 2"))) << message.toStdString();
  EXPECT_EQ(readFile(path), image);
}

TEST(WExpDBFWriter, AppendingKeepsTheRecordsThere) {
  const QString path = writeDbf(dbfImage(kFields, {QByteArray("      1.00")}), QStringLiteral("append.dbf"));
  TWExpDBFWriter w(path, 1, false, lines(), TWExpAppend::Append);
  w.AddRow(row(2, "b", 0, 1));
  w.Finish();
  TBaseDBFMngr m(path, 0);
  ASSERT_EQ(m.GetRecordCount(), 2);
  bool deleted = false;
  ASSERT_TRUE(m.ReadRecord(1, deleted));
  EXPECT_EQ(m.GetFieldAsInteger(1, false), 1);
  ASSERT_TRUE(m.ReadRecord(2, deleted));
  EXPECT_EQ(m.GetFieldAsInteger(1, false), 2);
}

// A replace writes the new file whole beside the old one first: a record
// that fails, or a path that is a link to another file, leaves the old
// file's bytes as they were.
TEST(WExpDBFWriter, AReplaceThatFailsLeavesTheOldFileWhole) {
  const QByteArray image = dbfImage(kFields, {QByteArray("    100.00kept"), QByteArray("    200.00kept")});
  const QString path = writeDbf(image, QStringLiteral("whole.dbf"));
  {
    const QString other = writeDbf(image, QStringLiteral("whole-other.dbf"));
    TBaseDBFMngr m(path, 0), o(other, 0);
    TDBFRecList records;
    records.push_back(std::make_unique<TDBFRec>(m));
    records.push_back(std::make_unique<TDBFRec>(o));  // the second one fails
    EXPECT_NE(msgOf([&] { m.ReplaceRecords(records); }), QStringLiteral("<no exception>"));
    EXPECT_EQ(readFile(path), image);
  }
  {
    const QString link = path + QStringLiteral(".lnk.dbf");
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(path, link));
    // Neither a replace nor an append writes through the link.
    for (TWExpAppend mode : {TWExpAppend::Replace, TWExpAppend::Append})
      EXPECT_NE(msgOf([&] {
                  TWExpDBFWriter w(link, 1, false, lines(), mode);
                  w.AddRow(row(5, "a", 0, 1));
                  w.Finish();
                }),
                QStringLiteral("<no exception>"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(path), image);
    // The manager refuses the link by itself too.
    TBaseDBFMngr viaLink(link, 0);
    EXPECT_NE(msgOf([&] { viaLink.ReplaceRecords({}); }), QStringLiteral("<no exception>"));
    EXPECT_EQ(readFile(path), image);
  }
  // Replaced for real: only the new record stays.
  TWExpDBFWriter w(path, 1, false, lines(), TWExpAppend::Replace);
  w.AddRow(row(7, "b", 0, 1));
  w.Finish();
  TBaseDBFMngr m(path, 0);
  ASSERT_EQ(m.GetRecordCount(), 1);
  bool deleted = false;
  ASSERT_TRUE(m.ReadRecord(1, deleted));
  EXPECT_EQ(m.GetFieldAsInteger(1, false), 7);
  EXPECT_EQ(QFileInfo(path).size(), m.HeaderLength() + m.RecordLength() + 1);
}
