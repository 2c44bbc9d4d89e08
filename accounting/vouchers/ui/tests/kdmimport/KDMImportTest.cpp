// The import of the older system's .EAR files on both backends, in process
// and over vivur-server: a record's codes through the user's patterns, its
// side and amount, a length byte that claims more than the record holds, a
// generated file imported into a draft (with and without reversing), a
// file of only the header, and a file that is not a whole number of
// records refused before anything is appended.
#include "EARRecords.h"
#include "exchange/ExchangeFixture.h"

#include "accounting/vouchers/ui/ArtKDMImport.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/StdCtrls.h"

#include <QCheckBox>
#include <QFile>
#include <QtEndian>

namespace {

QByteArray record(int64_t acc, int32_t cc, int64_t amount, quint8 side, const QByteArray& desc, int lengthByte = -1) {
  return EARTestRecord(acc, cc, amount, side, desc, lengthByte);
}

class KDMImport : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // 334 under the group 3; 1005 under the details' group 10.
    mapped = account({{"acc_parentkey", group}, {"acc_num", 34}, {"acc_name", "mapped"}});
    conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, 1)"),
                  {DbValue(mapped), DbValue(people)});
    KDMAccPatternsText().clear();
    KDMCCPatternsText().clear();
  }
  QString writeEAR(const char* name, const QList<QByteArray>& records) {
    const QString path = tempFile(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray& r : records)
      f.write(r);
    return path;
  }
  // Runs the editor's import with the file, the reverse box and patterns.
  // With codes the server refuses, the error dialog follows and is answered
  // Yes.
  void import(const QString& path, bool reverse, const QString& accPatterns, const QString& ccPatterns,
              bool errors = false) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TConfirmImportKDMEArtDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->cb_Reverse->Checked(), reverse);
      d->mem_AccCodePatterns->Lines()->SetText(accPatterns);
      d->mem_CCCodePatterns->Lines()->SetText(ccPatterns);
      f->SetModalResult(mrOk);
    });
    if (errors)
      steps.Then([](TCustomForm* f) { f->SetModalResult(mrYes); });
    FileDialogAnswer answer(path, [reverse](QFileDialog* d) {
      auto* box = d->findChild<QCheckBox*>(QStringLiteral("cb_Reverse"));
      ASSERT_TRUE(box);
      box->setChecked(reverse);
    });
    TArtKDMEARImporter(editor).Execute();
  }
  Currency amount(const char* name) { return rows()->FieldByName(QString::fromLatin1(name))->AsCurrency(); }

  int mapped = 0;
};

TEST_P(KDMImport, RecordsBecomeLinesThroughThePatterns) {
  openWithFields(artOf(0, userDept()));
  TArtKDMEARImporter importer(editor);
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<_VQXML/>"));
  struct Case {
    const char* AccPatterns;
    const char* CCPatterns;
    TEARRecord Record;
    const char* Acc;
    const char* Det1;  // nullptr: none
    Currency Deb, Cre;
  };
  const Currency big = Currency::fromString(QStringLiteral("12345.67"));
  const Case cases[] = {
      // The first candidate (134) names no account: the last one stands.
      {"1??\n2???", "", {345, 0, 100, 1, {}}, "2345", nullptr, Currency::fromInt64(1), Currency()},
      {"3??\n2???", "", {345, 0, 100, 1, {}}, "334", nullptr, Currency::fromInt64(1), Currency()},
      {"11??", "", {7, 0, 1234567, 3, {}}, "1107", nullptr, Currency(), big},
      {"", "", {7, 0, 50, 0, {}}, "", nullptr, Currency::fromString(QStringLiteral("0.5")), Currency()},
      {"\n3??\n\n", "10??", {345, 1, 100, 1, {}}, "334", "1001", Currency::fromInt64(1), Currency()},
      {"3??", "10??", {345, -4, 100, 1, {}}, "334", nullptr, Currency::fromInt64(1), Currency()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.AccPatterns);
    importer.AccPatterns = QString::fromLatin1(c.AccPatterns).split(QLatin1Char('\n'));
    importer.CCPatterns = QString::fromLatin1(c.CCPatterns).split(QLatin1Char('\n'));
    TDOMNode e = doc.createElement(QStringLiteral("_FTrans"));
    importer.RecordToXML(c.Record, e);
    EXPECT_EQ(GetXMLAttrRawStr(e, QStringLiteral("Acc")), QString::fromLatin1(c.Acc));
    EXPECT_EQ(HasXMLAttr(e, QStringLiteral("Det1")), c.Det1 != nullptr);
    if (c.Det1) {
      EXPECT_EQ(GetXMLAttrRawStr(e, QStringLiteral("Det1")), QString::fromLatin1(c.Det1));
    }
    // Both amounts are written, the zero one too.
    EXPECT_TRUE(HasXMLAttr(e, QStringLiteral("Deb")) && HasXMLAttr(e, QStringLiteral("Cre")));
    EXPECT_EQ(GetXMLAttrCurr(e, QStringLiteral("Deb")), c.Deb);
    EXPECT_EQ(GetXMLAttrCurr(e, QStringLiteral("Cre")), c.Cre);
  }
}

// The length byte may claim more than the record holds: 140 bytes at most,
// never past the record.
TEST_P(KDMImport, ALengthByteAboveTheRecordReadsAtMost140Bytes) {
  struct Case {
    int LengthByte;
    int Read;
  };
  for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{140, 140}, Case{141, 140}, Case{255, 140}}) {
    SCOPED_TRACE(c.LengthByte);
    const QByteArray r = record(1, 0, 1, 1, QByteArray(140, 'a'), c.LengthByte);
    ASSERT_EQ(r.size(), EARRecordSize);
    EXPECT_EQ(ReadEARRecord(r.constData()).Desc.size(), c.Read);
  }
  // The stored bytes are reversed before they are converted.
  EXPECT_EQ(EARDescText(QByteArray("CBA")), QStringLiteral("ABC"));
}

TEST_P(KDMImport, AGeneratedFileIsImportedIntoADraft) {
  const QString path = writeEAR("art.EAR", {record(0, 0, 0, 0, "HEADER"), record(345, 0, 1234567, 3, "PAY"),
                                            record(345, 1, 250, 1, "CASH"), record(999, 0, 100, 1, "LOST")});
  int lines = 0;
  QString desc;
  ASSERT_TRUE(ReadEARHeader(path, lines, desc));
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(desc, QStringLiteral("HEADER"));
  openWithFields(artOf(0, userDept()));
  press(editor, 120);
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    const int before = rows()->RecordCount();
    // The third record's code maps to no account: the error dialog, and
    // the other lines are appended.
    import(path, reverse, QStringLiteral("3??"), QStringLiteral("10??"), true);
    ASSERT_EQ(rows()->RecordCount(), before + 2);
    rows()->Last();
    rows()->Prior();
    const Currency credit = Currency::fromString(QStringLiteral("12345.67"));
    EXPECT_EQ(amount(reverse ? "tr_Deb" : "tr_Cre"), credit);
    EXPECT_EQ(amount(reverse ? "tr_Cre" : "tr_Deb"), Currency());
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), mapped);
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("PAY"));
    rows()->Last();
    EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Det1Key"))->AsInteger(), person);
    EXPECT_EQ(amount(reverse ? "tr_Cre" : "tr_Deb"), Currency::fromString(QStringLiteral("2.5")));
  }
  // The patterns are proposed again for the rest of the run.
  EXPECT_EQ(KDMAccPatternsText().trimmed(), QStringLiteral("3??"));
}

TEST_P(KDMImport, AHeaderOnlyFileAddsNothingAndAPartialRecordIsRefused) {
  openWithFields(artOf(0, userDept()));
  press(editor, 120);
  const QString header = writeEAR("one.EAR", {record(0, 0, 0, 0, "H")});
  int lines = -1;
  QString desc;
  EXPECT_TRUE(ReadEARHeader(header, lines, desc));
  EXPECT_EQ(lines, 0);
  import(header, false, QStringLiteral("3??"), QString());
  EXPECT_EQ(rows()->RecordCount(), 0);

  // 162 bytes and one more: not a file of records.
  const QString partial = writeEAR("partial.EAR", {record(0, 0, 0, 0, "H"), record(345, 0, 1, 1, "X"), "z"});
  EXPECT_FALSE(ReadEARHeader(partial, lines, desc));
  TArtKDMEARImporter importer(editor);
  importer.FileName = partial;
  importer.AccPatterns = {QStringLiteral("3??")};
  try {
    importer.Import();
    ADD_FAILURE() << "imported";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SKDMBadSize).arg(partial));
  }
  EXPECT_EQ(rows()->RecordCount(), 0);
}

}  // namespace

VIVUR_ACC_ROADS(KDMImport);
