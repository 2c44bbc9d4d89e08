// The journal's print on both backends, in process and over HTTP, read back
// from the PDF: the accounts' Persian names, the rows of the sums where the
// till-sum state puts them, the credit rows' names indented by the user's
// indentation (pdftotext -bbox), every row of a journal longer than a
// screen page; and the print dialog's content, checks and captions.
#include "JrnlFixture.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/JrnlPrn.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <optional>

namespace {

QString withoutSpaces(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

using cupsqueue::TPdfWord;

std::vector<TPdfWord> pdfWords(const QString& pdf) { return cupsqueue::PdfWords(pdf); }

constexpr double kPointsPerMm = cupsqueue::PointsPerMm;

}  // namespace

class JrnlPrintTest : public JrnlReportTest {
 protected:
  void TearDown() override {
    for (TComponent* c : made)
      c->Free();
    SetPrnPageAnalyzer({});
    JrnlReportTest::TearDown();
  }
  // The code, the name and the two amounts of each row; the accounts
  // (variable 101) in the header.
  void columnSet(int kind) {
    TDataSetDef* dsd = JrnlDataDef(kind)->_DataSetDef();
    const int printKind = JrnlFormKind(kind);
    const int num = StoreColumnSet(
        *conn, printKind, "TSimpleTemplate",
        SimpleColumnSetDfm(dsd, 101, {{"tr_AccCode", 20}, {"tr_AccName", 70}, {"bal_Deb", 35}, {"bal_Cre", 35}}));
    app->GetSettings()->SetUserMDDef(printKind, num, false);
  }
  TJrnlPrnTmpl* make(int kind, int levelKind, int state, double indent) {
    columnSet(kind);
    const int printKind = JrnlFormKind(kind);
    auto* t =
        Create<TJrnlPrnTmpl>(nullptr, printKind, app->GetSettings()->GetMDDefNum(printKind), JrnlDataDef(kind), kind);
    made.push_back(t);
    TJ_StatusRec rec;
    rec.LevelKind = levelKind;
    rec.TillSumState = state;
    TArtParams p;
    rangeParams(p);
    t->SetContent(rec, p);
    t->ApplyContent(rec, indent);
    return t;
  }
  QString print(TJrnlPrnTmpl* t, const char* name) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return pdf;
  }
  std::vector<TComponent*> made;
};

// Each state to PDF: the accounts' names; the opening row before the first
// row in state 0, the opening and in-range rows after the last row in
// state 1, neither in state 2.
TEST_P(JrnlPrintTest, ThePrintShowsTheNamesAndTheRowsOfTheSumsByState) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  const QString opening = withoutSpaces(u(SLedgerBeforeRange)), inRange = withoutSpaces(u(SLedgerInRange));
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    TJrnlPrnTmpl* t = make(jkAggArt, 0, state, 5);
    const QString pdf = print(t, "jrnl.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString raw = cupsqueue::PdfPageTexts(pdf).join(QString());
    const QString text = withoutSpaces(raw);
    for (const char* name : {"صندوق", "بانك", "بدهي"})
      EXPECT_TRUE(text.contains(withoutSpaces(u(name)))) << name << "\n" << raw.toStdString();
    const qsizetype firstName = text.indexOf(withoutSpaces(u("بانك")));
    const qsizetype at = text.indexOf(opening);
    switch (state) {
      case 0:
        EXPECT_GE(at, 0) << raw.toStdString();
        EXPECT_LT(at, firstName);
        EXPECT_FALSE(text.contains(inRange));
        break;
      case 1:
        EXPECT_GT(at, text.lastIndexOf(withoutSpaces(u("بدهي")))) << raw.toStdString();
        EXPECT_GT(text.indexOf(inRange), at);
        // The in-range row's 0/0145 (the fixture's 145 ten-thousandths, at
        // their one scale) twice; the blank row before it, which takes the
        // same back, prints no amount.
        EXPECT_EQ(text.count(QStringLiteral("0/0145")), 2) << raw.toStdString();
        break;
      default:
        EXPECT_EQ(at, -1);
        EXPECT_FALSE(text.contains(inRange));
        break;
    }
  }
}

// The name of a credit row stands the indentation further in than a debit
// row's (right to left: its right edge further left); the rows of the sums
// are not indented.
TEST_P(JrnlPrintTest, CreditRowsNamesStandIndented) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  const double indent = 10;
  TJrnlPrnTmpl* t = make(jkAggArt, 0, 1, indent);
  const QString pdf = print(t, "jrnlindent.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Rows by their height on the page; the code is the rightmost word of
  // its row, the name's right edge the rightmost of the others.
  std::map<int, std::vector<TPdfWord>> rows;
  for (const TPdfWord& w : pdfWords(pdf))
    rows[int(std::lround(w.yMin))].push_back(w);
  std::map<QString, std::vector<double>> nameEdges;  // code -> right edges of its names, top down
  for (auto& [y, words] : rows) {
    std::sort(words.begin(), words.end(), [](const TPdfWord& a, const TPdfWord& b) { return a.xMax > b.xMax; });
    if (words.size() < 2 || !QStringList{"101", "102", "2"}.contains(words[0].text))
      continue;
    nameEdges[words[0].text].push_back(words[1].xMax);
  }
  // Kind 0 rows: 102 debit, 2 credit, 102 debit, 101 credit, 101 debit, 2 credit.
  ASSERT_EQ(nameEdges["102"].size(), 2u);
  ASSERT_EQ(nameEdges["2"].size(), 2u);
  ASSERT_EQ(nameEdges["101"].size(), 2u);
  const double debit = nameEdges["102"][0];
  EXPECT_NEAR(nameEdges["102"][1], debit, 1);
  EXPECT_NEAR(nameEdges["101"][1], debit, 1);  // 101's debit row of A6
  for (double credit : {nameEdges["2"][0], nameEdges["2"][1], nameEdges["101"][0]})
    EXPECT_NEAR(debit - credit, indent * kPointsPerMm, 1.5);
}

// A journal longer than a screen page prints every row, the rows of the
// sums after the last one.
TEST_P(JrnlPrintTest, ThePrintReadsEveryRowOfTheJournal) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  conn->beginTransaction();
  const int lines = TJrnlCDSFrame::PageSize + 100;
  for (int i = 0; i < lines / 2; ++i) {
    line("A3", "102", 1, 0);
    line("A3", "2", 0, 1);
  }
  conn->commit();
  TJrnlPrnTmpl* t = make(jkLines, 0, 1, 0);
  const QString pdf = print(t, "jrnllong.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // The fixture's seven lines in the range, the added ones and the three
  // rows of the sums.
  EXPECT_EQ(t->DynCDS->RecordCount(), 7 + lines + 3);
  t->DynCDS->Last();
  EXPECT_EQ(t->DynCDS->GetFieldInt(QStringLiteral("tr_AccKeyEx")), JrnlInRangeRow);
  EXPECT_EQ(t->DynCDS->GetFieldCurr(QStringLiteral("bal_Deb")).raw(), 145 + lines / 2);
  const QStringList pages = cupsqueue::PdfPageTexts(pdf);
  EXPECT_GT(pages.size(), 5);
  EXPECT_TRUE(withoutSpaces(pages.join(QString())).contains(withoutSpaces(u(SLedgerInRange))));
}

// The dialog of each kind: its caption, the template's content and range
// loaded, the checks in order (level, indentation), and on apply the
// content, the range and the indentation (kept in the settings) in the
// template's statement.
TEST_P(JrnlPrintTest, ThePrintDialogLoadsChecksAndAppliesTheContent) {
  for (int kind : {jkAggArt, jkAggDay, jkLines}) {
    SCOPED_TRACE(kind);
    columnSet(kind);
    TJrnlCDSFrame* f = open(kind, 0, 0);
    TPrnTemplate* tmpl = f->CreatePrnTemplate();
    made.push_back(tmpl);
    f->PreparePrnTemplate(tmpl);
    auto* t = dynamic_cast<TJrnlPrnTmpl*>(tmpl);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Kind, JrnlFormKind(kind));
    TZpdPrintDlg* dlg = f->CreatePrnDlg();
    made.push_back(dlg);
    auto* d = dynamic_cast<TJrnlPrnDlg*>(dlg);
    ASSERT_NE(d, nullptr);
    d->LoadSetup(f, t);
    EXPECT_EQ(d->GetText(), JrnlPrnDlgCaption(kind));
    EXPECT_EQ(d->ContentFrame->cb_Kind, nullptr);
    EXPECT_EQ(d->ContentFrame->cb_Mode->ItemIndex(), 0);
    EXPECT_FALSE(d->ContentFrame->edt_Level->Enabled());
    // The level first, then the indentation.
    d->ContentFrame->cb_Mode->SetItemIndex(2);
    d->ContentFrame->UpdateControls();
    d->ContentFrame->edt_Level->SetAsInteger(21);
    d->ContentFrame->edt_CreLineIndent->SetAsFloat(51);
    const QString badIndent = FormatV(u(SBadCreLineIndent), 0, 50);
    struct Case {
      int level;
      double indent;
      QString error;
    };
    for (const Case& c : {Case{21, 51, u(SJrnlBadLevel)}, Case{0, 5, u(SJrnlBadLevel)}, Case{2, 51, badIndent},
                          Case{2, 50.5, badIndent}, Case{2, 50, QString()}, Case{2, 0, QString()}}) {
      d->ContentFrame->edt_Level->SetAsInteger(c.level);
      d->ContentFrame->edt_CreLineIndent->SetAsFloat(c.indent);
      try {
        d->CheckSetup();
        EXPECT_TRUE(c.error.isEmpty()) << c.level << "/" << c.indent;
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message, c.error) << c.level << "/" << c.indent;
      }
    }
    d->ContentFrame->edt_CreLineIndent->SetAsFloat(7.5);
    d->ContentFrame->rg_TillSumState->SetItemIndex(2);
    d->ApplySetup(t);
    EXPECT_EQ(t->Params->Rec.LevelKind, 2);
    EXPECT_EQ(t->Params->Rec.Level, 2);
    EXPECT_EQ(t->Params->Rec.TillSumState, 2);
    EXPECT_EQ(t->CreIndent, 7.5);
    EXPECT_EQ(app->GetSettings()->JrnlPrnCreIndent, 7.5);
    EXPECT_TRUE(t->RunTimeDef()->WhereClause.contains(QStringLiteral("a.acc_Level = 2"))) << kind;
    EXPECT_EQ(t->RunTimeDef()->TimeOut, 200);
    // In a workbook the indentation is not offered.
    d->LoadSetup(f, t);
    EXPECT_EQ(d->ContentFrame->edt_CreLineIndent->GetAsFloat(), 7.5);
    d->SetExcelMode();
    EXPECT_FALSE(d->ContentFrame->edt_CreLineIndent->Enabled());
    frame->Free();
    frame = nullptr;
  }
}

VIVUR_CDSFRAME_ROADS(JrnlPrintTest);
