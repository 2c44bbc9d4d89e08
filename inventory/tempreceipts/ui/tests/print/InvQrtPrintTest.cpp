// The temporary receipt sheet print on both backends, in process and over
// vivur-server, with the column set a fresh system ships: a range of sheets
// from the editor widened in the dialog, each header over its lines in
// date, series and number order, a sheet without lines, the page options
// and their effect on the pages and page numbers (pdftotext), the options
// kept for the next run, and the print facility.
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/documents/ui/InvQrtParamsFrames.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtPrn.h"
#include "inventory/tempreceipts/ui/tests/QrtSheetsFixture.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

class InvQrtPrint : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The general template and the sheet print's column set, as a fresh
    // system holds them (the editor's form is in already).
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    TShippedDefinitions prints = InvQrtShippedDefinitions();
    prints.Forms.clear();
    WriteShippedDefinitions(*conn, prints);
    // Written out of their order: the print orders them.
    c = sheet(EncodeDate(2022, 3, 1), 1, 3, kUserDept, "SHEET-C");
    b = sheet(EncodeDate(2022, 2, 1), 1, 2, kUserDept, "SHEET-B");
    a = sheet(EncodeDate(2022, 2, 1), 1, 1, kUserDept, "SHEET-A");
    line(b, 1, 30000, "LINE-B1");
    line(a, 2, 20000, "LINE-A2");
    line(a, 1, 10000, "LINE-A1");
  }
  // The editor on sheet A hands it to the print; the dialog widens the
  // range to `end` with the page options given.
  TInvQrtArtPrnTmpl* prepared(const QString& end, bool newPage, bool reset) {
    TInvQrtArtCDSFrame* f = OpenInvQrtArt(a, kUserDept, 0, false);
    auto* t = static_cast<TInvQrtArtPrnTmpl*>(f->CreatePrnTemplate());
    EXPECT_LT(t->MDNum, 0) << "the preset of the kind: the shipped column set";
    f->PreparePrnTemplate(t);
    auto* dlg = static_cast<TInvQrtArtPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, t);
    EXPECT_EQ(dlg->ContentFrame->edt_StSeriesNum->GetText(), QStringLiteral("1/1"));
    EXPECT_EQ(dlg->ContentFrame->edt_EndSeriesNum->GetText(), QStringLiteral("1/1"));
    dlg->ContentFrame->edt_EndSeriesNum->SetText(end);
    dlg->cb_ForceNewPage->SetChecked(newPage);
    dlg->cb_ForceNewPageClick(dlg->cb_ForceNewPage);
    dlg->cb_ResetPageNum->SetChecked(reset);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    f->Free();
    return t;
  }
  // The pages' texts of the PDF the template prints; the template goes.
  QStringList print(TInvQrtArtPrnTmpl* t) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QStringLiteral("/qrtsheets.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    SetPrnPageAnalyzer({});
    EXPECT_TRUE(QFileInfo::exists(pdf));
    QStringList pages;
    for (const QString& p : cupsqueue::PdfPageTexts(pdf))
      pages << cupsqueue::BareText(p);
    return pages;
  }
  static int at(const QString& text, const char* what) { return int(text.indexOf(QString::fromLatin1(what))); }
  // The page number the page's footer shows ("صفحه n").
  static QString pageNumber(const QString& page) {
    const QString word = cupsqueue::BareText(QString::fromUtf8("صفحه"));
    const int i = int(page.indexOf(word));
    if (i < 0)
      return QString();
    QString n;
    for (int k = i + int(word.size()); k < page.size() && page[k].isDigit(); ++k)
      n += page[k];
    return n;
  }

  int a = 0, b = 0, c = 0;
};

TEST_P(InvQrtPrint, TwoSheetsEachOnItsPagesWithItsLinesAndPageNumbersRestarting) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TInvQrtArtPrnTmpl* t = prepared(QStringLiteral("1/2"), true, true);
  const QStringList pages = print(t);
  ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  // Each header over its own lines, the lines in their order.
  EXPECT_GE(at(pages[0], "SHEET-A"), 0) << pages[0].toStdString();
  EXPECT_LT(at(pages[0], "LINE-A1"), at(pages[0], "LINE-A2"));
  EXPECT_GE(at(pages[0], "LINE-A1"), 0);
  EXPECT_LT(at(pages[0], "SHEET-B"), 0);
  EXPECT_GE(at(pages[1], "SHEET-B"), 0) << pages[1].toStdString();
  EXPECT_GE(at(pages[1], "LINE-B1"), 0);
  EXPECT_LT(at(pages[1], "LINE-A1"), 0);
  EXPECT_LT(at(pages[1], "SHEET-C"), 0) << "outside the range";
  // Each sheet's lines sum to their own amount, the second one's not
  // running on from the first.
  const auto sum = [](const QString& page, const char* text) {
    return page.indexOf(cupsqueue::BareText(QString::fromUtf8(text)));
  };
  EXPECT_GE(sum(pages[0], "3جمع"), 0) << pages[0].toStdString();
  EXPECT_GE(sum(pages[1], "3جمع"), 0) << pages[1].toStdString();
  EXPECT_LT(sum(pages[1], "6جمع"), 0) << pages[1].toStdString();
  EXPECT_EQ(pageNumber(pages[0]), QStringLiteral("1"));
  EXPECT_EQ(pageNumber(pages[1]), QStringLiteral("1")) << "numbering restarts per sheet";
}

// The two options by their combinations over the three sheets: a new page
// per sheet, numbering restarting only with it; a sheet without lines
// prints its header. The options chosen are the next run's defaults.
TEST_P(InvQrtPrint, ThePageOptionsDecideThePagesAndTheirNumbers) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  struct Case {
    bool newPage, reset;
    QStringList numbers;  // the page numbers, page by page
  };
  const Case cases[] = {
      {true, true, {"1", "1", "1"}},
      {true, false, {"1", "2", "3"}},
      {false, true, {"1"}},  // the stored reset alone does nothing
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "new page " << k.newPage << ", reset " << k.reset);
    const QStringList pages = print(prepared(QStringLiteral("1/3"), k.newPage, k.reset));
    QStringList numbers;
    for (const QString& p : pages)
      numbers << pageNumber(p);
    EXPECT_EQ(numbers, k.numbers) << pages.join(QStringLiteral("\n----\n")).toStdString();
    // A page holds its header's cells in the layout's order, not the
    // sheets': the order shows in the pages of a new page per sheet.
    if (pages.size() == 3)
      for (int i = 0; i < 3; ++i)
        EXPECT_GE(at(pages[i], std::array{"SHEET-A", "SHEET-B", "SHEET-C"}[size_t(i)]), 0)
            << "date, series and number order: page " << i;
    const QString all = pages.join(QString());
    for (const char* sheetDesc : {"SHEET-A", "SHEET-B", "LINE-A1", "LINE-A2", "LINE-B1"})
      EXPECT_GE(at(all, sheetDesc), 0) << sheetDesc;
    EXPECT_GE(at(all, "SHEET-C"), 0) << "the sheet without lines prints its header";
    const TSettings* s = app->GetSettings();
    EXPECT_EQ(s->InvQrtArtPrnForceNewPage, k.newPage);
    EXPECT_EQ(s->InvQrtArtPrnResetPageNum, k.reset);
    TInvQrtArtPrnParams next;
    EXPECT_EQ(std::make_pair(next.ForceNewPage, next.ResetPageNum), std::make_pair(k.newPage, k.reset));
  }
}

// A sort of the user's comes first: the numbers descending print C, B, A
// (a page each);
// the order then ends with the date, series and number it did not hold.
TEST_P(InvQrtPrint, TheUsersSortComesBeforeTheSheetOrder) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TInvQrtArtPrnTmpl* t = prepared(QStringLiteral("1/3"), true, false);
  TDataSetDef* header = t->HeaderDef();
  const int num = header->IndexOfField(QStringLiteral("iqart_Num"));
  ASSERT_GE(num, 0);
  t->Params->SortDef->SetSortList(QString::number(num + SortDescending), header);
  t->PrepareData();
  const QStringList order = header->OrderByClause.split(QLatin1Char(','), Qt::SkipEmptyParts);
  ASSERT_EQ(order.size(), 3) << header->OrderByClause.toStdString();
  EXPECT_TRUE(order[0].trimmed().startsWith(QStringLiteral("iqart_Num"))) << order[0].toStdString();
  EXPECT_EQ(order[1].trimmed(), QStringLiteral("iqart_Date"));
  EXPECT_EQ(order[2].trimmed(), QStringLiteral("iqart_Series"));
  const QStringList pages = print(t);
  ASSERT_EQ(pages.size(), 3);
  EXPECT_GE(at(pages[0], "SHEET-C"), 0) << pages[0].toStdString();
  EXPECT_GE(at(pages[1], "SHEET-B"), 0) << pages[1].toStdString();
  EXPECT_GE(at(pages[2], "SHEET-A"), 0) << pages[2].toStdString();
}

// The dialog: its caption and pages, the numbering box only with a new
// page, a range the frame refuses kept open; without 1146 no template.
TEST_P(InvQrtPrint, TheDialogAndTheFacility) {
  TInvQrtArtCDSFrame* f = OpenInvQrtArt(a, kUserDept, 0, false);
  auto* t = static_cast<TInvQrtArtPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(t);
  auto* dlg = static_cast<TInvQrtArtPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->Caption(), u8(SInvQrtArtPrnCaption));
  EXPECT_EQ(dlg->cb_ForceNewPage->Caption(), u8(SInvQrtArtPrnNewPage));
  EXPECT_EQ(dlg->cb_ResetPageNum->Caption(), u8(SInvQrtArtPrnResetPageNum));
  EXPECT_TRUE(dlg->cb_ResetPageNum->Enabled());
  dlg->cb_ForceNewPage->SetChecked(false);
  dlg->cb_ForceNewPageClick(dlg->cb_ForceNewPage);
  EXPECT_FALSE(dlg->cb_ResetPageNum->Enabled());
  dlg->ContentFrame->edt_StSeriesNum->SetText(QStringLiteral("1/3"));
  QString refusal;
  try {
    dlg->CheckSetup();
  } catch (const Exception& e) {
    refusal = e.Message;
  }
  EXPECT_EQ(refusal, u8(SInvQrtSeriesNumRange));
  dlg->Free();
  t->Free();
  f->Free();

  // Without the facility the refusal is shown and nothing is made.
  withoutFacilities({FacInvQrtArtPrint});
  bool refused = false;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    try {
      Create<TInvQrtArtPrnTmpl>(nullptr)->Free();
    } catch (const Exception&) {
      refused = true;
    }
    EXPECT_EQ(steps.Messages, QStringList{app->GetNoRightText(FacInvQrtArtPrint)});
  }
  EXPECT_TRUE(refused);
}

VIVUR_ACC_ROADS(InvQrtPrint);

}  // namespace
