// The goods-request sheet print on its shipped column set, on both
// backends, in process and over vivur-server: the editor's sheet widened in
// the dialog to three sheets, each header over its lines in their order,
// the sheets in kind code, date, series and number order, a sheet without
// lines, the page options and their effect on the pages and page numbers
// (pdftotext), the options kept for the next run, the dialog and the print
// facility.
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "inventory/requests/ui/InvPreArtPrn.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/db/DbConnection.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/SortDef.h"

#include <QFile>
#include <QFileInfo>

namespace {

class RequestSheetPrint : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    shipped =
        std::make_unique<TRegisteredShipped>(std::initializer_list<std::pair<const char*, TShippedDefinitionsSource>>{
            {"print designer", PrnDefShippedPrints}, {"inventory/documents", InvDocumentsShippedDefinitions}});
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    // The three sheets of 2024 of the kind: 3/1 and 3/2 of one day, 3/3
    // later (department 2). 3/2 holds the other user's line, 3/3 none.
    for (auto [sheet, desc] : {std::pair{r1, "درخواست اول"}, {r2, "درخواست دوم"}, {r3, "درخواست سوم"}})
      conn->execute(QStringLiteral("update _InvPreArts set ipart_Desc = ? where ipart_Key = ?"),
                    {DbValue(rqFa(desc)), DbValue(sheet)});
    conn->execute(QStringLiteral("update _Mats set mat_Name = ? where mat_Key = ?"),
                  {DbValue(rqFa("پيچ شش گوش")), DbValue(mat)});
    const int unit =
        insertKey("insert into _Units (ut_Code, ut_Name) values (3, ?) returning ut_Num", {DbValue(rqFa("عدد"))});
    const int nut = insertKey("insert into _Mats (mat_Code, mat_Name) values ('0211', ?) returning mat_Key",
                              {DbValue(rqFa("مهره ماسوره"))});
    const int washer = insertKey("insert into _Mats (mat_Code, mat_Name) values ('0315', ?) returning mat_Key",
                                 {DbValue(rqFa("واشر فنري"))});
    conn->execute(QStringLiteral("update _Mats set mat_Unit = ?"), {DbValue(unit)});
    // The kind allows sales lines only; the other user's line on 3/2 is a
    // consumption all the same and prints with its kind's name.
    conn->execute(QStringLiteral("update _InvPreArtKinds set ipak_TransKinds = 64 where ipak_Key = ?"),
                  {DbValue(kind)});
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_TransKind = 7 where iptr_Key = ?"),
                  {DbValue(othersLine)});
    // Written out of their order: the print orders them.
    lineOf(r1, washer, 3072, 125000);
    lineOf(r1, mat, 1024, 25000);
    lineOf(r1, nut, 2048, 30000);
  }
  void TearDown() override {
    SetPrnPageAnalyzer(nullptr);
    shipped.reset();
    RequestScreens::TearDown();
  }
  void lineOf(int sheet, int goods, int order, int amount) {
    insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter) values (?, 6, ?, ?, ?, ?) returning iptr_Key",
        {DbValue(sheet), DbValue(order), DbValue(goods), DbValue(amount), DbValue(me)});
  }
  // The editor on 3/1 hands it to the print; the dialog widens the range
  // to `end` with the page options given.
  TInvPreArtPrnTmpl* prepared(const QString& end, bool newPage, bool reset) {
    TInvPreArtCDSFrame* f = open(r1);
    EXPECT_TRUE(f->btn_Print->Visible() && f->btn_Print->Enabled());
    auto* t = static_cast<TInvPreArtPrnTmpl*>(f->CreatePrnTemplate());
    EXPECT_LT(t->MDNum, 0) << "the preset of the kind: the shipped column set";
    f->PreparePrnTemplate(t);
    auto* dlg = static_cast<TInvPreArtPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, t);
    EXPECT_EQ(dlg->ContentFrame->edt_StSeriesNum->GetText(), QStringLiteral("3/1"));
    EXPECT_EQ(dlg->ContentFrame->edt_EndSeriesNum->GetText(), QStringLiteral("3/1"));
    dlg->ContentFrame->edt_EndSeriesNum->SetText(end);
    dlg->cb_ForceNewPage->SetChecked(newPage);
    dlg->cb_ForceNewPageClick(dlg->cb_ForceNewPage);
    dlg->cb_ResetPageNum->SetChecked(reset);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    return t;
  }
  // The pages' texts of the PDF the template prints; the template goes.
  QStringList print(TInvPreArtPrnTmpl* t) {
    const QString pdf = testkit::tempDir() + QStringLiteral("/requestsheets.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    QStringList pages;
    for (const QString& p : cupsqueue::PdfPageTexts(pdf))
      pages << letters(p);
    return pages;
  }
  static QString letters(const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); }
  static int at(const QString& page, const char* what) { return int(page.indexOf(letters(rqFa(what)))); }
  // The page number the page's footer shows ("صفحه n").
  static QString pageNumber(const QString& page) {
    const QString word = letters(rqFa("صفحه"));
    const int i = int(page.indexOf(word));
    if (i < 0)
      return QString();
    QString n;
    for (int k = i + int(word.size()); k < page.size() && page[k].isDigit(); ++k)
      n += page[k];
    return n;
  }
  static std::string dump(const QStringList& pages) { return pages.join(QStringLiteral("\n----\n")).toStdString(); }

  std::unique_ptr<TRegisteredShipped> shipped;
};

TEST_P(RequestSheetPrint, ThreeSheetsEachOnItsPageWithItsLinesAndPageOne) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  const QStringList pages = print(prepared(QStringLiteral("3/3"), true, true));
  ASSERT_EQ(pages.size(), 3) << dump(pages);
  // The sheets in date, series and number order, each with its header.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const char* own[] = {"درخواست اول", "درخواست دوم", "درخواست سوم"};
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(at(pages[i], own[k]) >= 0, k == i) << dump(pages);
    EXPECT_GE(at(pages[i], "purchase"), 0);
    EXPECT_EQ(pageNumber(pages[i]), QStringLiteral("1")) << "numbering restarts per sheet";
  }
  // 3/1: its number and date, its three lines in their order, each with
  // its kind, goods, amount and unit, and their sum.
  const QString& first = pages[0];
  for (const char* header : {"نام نوع برگه درخواست purchase:", "سري 3:", "شماره 1:", "تاريخ 1402/12/11:"})
    EXPECT_GE(at(first, header), 0) << header << "\n" << first.toStdString();
  const int bolt = at(first, "فروش 0107 پيچ شش گوش 2/5 عدد"), nut = at(first, "فروش 0211 مهره ماسوره 3 عدد"),
            washer = at(first, "فروش 0315 واشر فنري 12/5 عدد");
  EXPECT_GE(bolt, 0) << first.toStdString();
  EXPECT_LT(bolt, nut);
  EXPECT_LT(nut, washer);
  EXPECT_GE(at(first, "18 جمع"), 0) << "the lines' sum";
  // The page lays its header's and its line's cells out together: the
  // kind's name is what shows.
  EXPECT_GE(at(pages[1], "1 جمع"), 0) << "each sheet's sum its own";
  EXPECT_GE(at(pages[1], "مصرف"), 0) << "3/2's line of a kind its sheet's kind forbids\n" << pages[1].toStdString();
  EXPECT_LT(at(pages[2], "پيچ شش گوش"), 0) << "3/3 has no lines";
  EXPECT_GE(at(pages[2], "0 جمع"), 0) << "its empty detail\n" << pages[2].toStdString();
}

// The two options by their combinations over the three sheets: a new page
// per sheet, numbering restarting only with it. The options chosen are the
// next run's defaults.
TEST_P(RequestSheetPrint, ThePageOptionsDecideThePagesAndTheirNumbers) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  struct Case {
    bool newPage, reset;
    QStringList numbers;  // the page numbers, page by page
  };
  const Case cases[] = {
      {true, false, {"1", "2", "3"}},
      {false, true, {"1"}},  // the stored reset alone does nothing
      {true, true, {"1", "1", "1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "new page " << k.newPage << ", reset " << k.reset);
    const QStringList pages = print(prepared(QStringLiteral("3/3"), k.newPage, k.reset));
    QStringList numbers;
    for (const QString& p : pages)
      numbers << pageNumber(p);
    EXPECT_EQ(numbers, k.numbers) << dump(pages);
    const QString all = pages.join(QString());
    for (const char* text : {"درخواست اول", "درخواست دوم", "درخواست سوم", "واشر فنري"})
      EXPECT_GE(at(all, text), 0) << text;
    const TSettings* s = app->GetSettings();
    EXPECT_EQ(s->InvPreArtPrnForceNewPage, k.newPage);
    EXPECT_EQ(s->InvPreArtPrnResetPageNum, k.reset);
    TInvPreArtPrnParams next;
    EXPECT_EQ(std::make_pair(next.ForceNewPage, next.ResetPageNum), std::make_pair(k.newPage, k.reset));
  }
}

// A sort of the user's comes first: the numbers descending print 3/3, 3/2,
// 3/1; the order then ends with the kind code, date and series it did not
// hold.
TEST_P(RequestSheetPrint, TheUsersSortComesBeforeTheSheetOrder) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TInvPreArtPrnTmpl* t = prepared(QStringLiteral("3/3"), true, false);
  TDataSetDef* header = t->HeaderDef();
  const int num = header->IndexOfField(QStringLiteral("ipart_Num"));
  ASSERT_GE(num, 0);
  t->Params->SortDef->SetSortList(QString::number(num + SortDescending), header);
  t->PrepareData();
  const QStringList order = header->OrderByClause.split(QLatin1Char(','), Qt::SkipEmptyParts);
  ASSERT_EQ(order.size(), 4) << header->OrderByClause.toStdString();
  EXPECT_TRUE(order[0].trimmed().startsWith(QStringLiteral("ipart_Num"))) << order[0].toStdString();
  EXPECT_EQ(order[1].trimmed(), QStringLiteral("(ipak_Code)"));
  EXPECT_EQ(order[2].trimmed(), QStringLiteral("ipart_Date"));
  EXPECT_EQ(order[3].trimmed(), QStringLiteral("ipart_Series"));
  const QStringList pages = print(t);
  ASSERT_EQ(pages.size(), 3) << dump(pages);
  EXPECT_GE(at(pages[0], "درخواست سوم"), 0) << dump(pages);
  EXPECT_GE(at(pages[1], "درخواست دوم"), 0);
  EXPECT_GE(at(pages[2], "درخواست اول"), 0);
}

// The dialog: its caption and options, the kind list hidden, the delivery
// box's caption, the numbering box only with a new page, a range the frame
// refuses kept open.
TEST_P(RequestSheetPrint, TheDialogKeepsTheKindAndRefusesAReversedRange) {
  TInvPreArtCDSFrame* f = open(r1);
  auto* t = static_cast<TInvPreArtPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(t);
  auto* dlg = static_cast<TInvPreArtPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->Caption(), rqFa(SInvPreArtPrnCaption));
  EXPECT_EQ(dlg->cb_ForceNewPage->Caption(), rqFa(SInvPreArtPrnNewPage));
  EXPECT_EQ(dlg->cb_ResetPageNum->Caption(), rqFa(SInvPreArtPrnResetPageNum));
  EXPECT_EQ(dlg->ContentFrame->cb_HideClosedArts->Caption(), rqFa(SInvPreArtPrnNotDelivered));
  EXPECT_FALSE(dlg->ContentFrame->clb_ArtKinds->Visible());
  dlg->cb_ForceNewPage->SetChecked(true);
  dlg->cb_ForceNewPageClick(dlg->cb_ForceNewPage);
  EXPECT_TRUE(dlg->cb_ResetPageNum->Enabled());
  dlg->cb_ForceNewPage->SetChecked(false);
  dlg->cb_ForceNewPageClick(dlg->cb_ForceNewPage);
  EXPECT_FALSE(dlg->cb_ResetPageNum->Enabled());
  dlg->ContentFrame->edt_StSeriesNum->SetText(QStringLiteral("3/3"));
  EXPECT_EQ(rqRaised([dlg] { dlg->CheckSetup(); }), rqFa(SInvPreSeriesNumRange));
  dlg->ContentFrame->edt_StSeriesNum->SetText(QStringLiteral("3/1"));
  EXPECT_EQ(rqRaised([dlg] { dlg->CheckSetup(); }), QString());
  dlg->ApplySetup(t);
  // The editor's kind only, whatever the range.
  EXPECT_EQ(t->Params->Filter->PreArtKindKeys, QString::number(kind));
  dlg->Free();
  t->Free();
}

// Ctrl+P in the editor opens the print dialog on the sheet shown, 3/2;
// leaving it prints nothing.
TEST_P(RequestSheetPrint, CtrlPInTheEditorOpensTheDialogOnTheSheet) {
  TInvPreArtCDSFrame* f = open(r2);
  QString caption, start, end;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TInvPreArtPrnDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      caption = dlg->Caption();
      start = dlg->ContentFrame->edt_StSeriesNum->GetText();
      end = dlg->ContentFrame->edt_EndSeriesNum->GetText();
      form->SetModalResult(mrCancel);
    });
    quint16 key = 'P';
    f->FrameKeyDown(key, 1u << ssCtrl);
  }
  EXPECT_EQ(caption, rqFa(SInvPreArtPrnCaption));
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(QStringLiteral("3/2"), QStringLiteral("3/2")));
}

// A new sheet has no number to print by; without 513 no template is made
// and the refusal is shown.
TEST_P(RequestSheetPrint, NoPrintOfANewSheetNorWithoutTheFacility) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 5, 1));
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->btn_Print->Enabled());
  TPrnTemplate* t = f->CreatePrnTemplate();
  EXPECT_EQ(rqRaised([&] { f->PreparePrnTemplate(t); }), QStringLiteral("<silent>"));
  t->Free();

  withoutFacilities({FacInvPreArtPrint});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_EQ(rqRaised([] { Create<TInvPreArtPrnTmpl>(nullptr)->Free(); }), QStringLiteral("<silent>"));
  ASSERT_EQ(refused.Messages.size(), 1);
  EXPECT_EQ(refused.Messages[0], app->GetNoRightText(FacInvPreArtPrint));
}

VIVUR_ACC_ROADS(RequestSheetPrint);

}  // namespace
