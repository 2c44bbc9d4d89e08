// The prints of the account broken down by one detail number, on both
// backends, in process and over HTTP: a range of accounts to PDF read back
// with pdftotext (each account on its own page with its rows and totals as
// the screen shows them, an account without lines left out), the grouped
// print's groups, the print options (stored by the print dialog only) and
// the band flags they set, the wait window's gauges and account names
// while printing, the frame's choices handed to a new template, the
// content page's checks in order, and the print facility.
#include "PrintingFixture.h"
#include "accounting/breakdowns/ui/AccDet_nDlg.h"
#include "accounting/breakdowns/ui/AccDet_nPrn.h"
#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/ZpdWaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QFileInfo>

namespace {

template <class T>
struct FreeLater {
  T* t;
  ~FreeLater() {
    if (t)
      t->Free();
  }
};

}  // namespace

class AccDetNPrintTest : public BreakdownPrintingTest {
 protected:
  void TearDown() override {
    SetPrnPageAnalyzer({});
    BreakdownPrintingTest::TearDown();
  }
  // The range 3..5 of operational accounts by detail 2, each on its page,
  // accounts without lines left out.
  void setUpRange(TAccDetNPrnTmpl* t) {
    TAccDetNParams& p = *t->Params;
    p.Art().Assign(*art_);
    p.Mst.StartCode = QStringLiteral("3");
    p.Mst.EndCode = QStringLiteral("5");
    p.Mst.Mode = 0;
    p.Mst.PrintEmpty = false;
    p.Mst.ForceNewPage = true;
    p.Mst.ResetPageNum = true;
    p.Lvl.DetNum = 2;
  }
  void storeColumnSet(int kind, TDataSetDef* master, TDataSetDef* lines, const QStringList& lineFields) {
    const QStringList masterFields{QStringLiteral("acc_Name"), QStringLiteral("acc_RemCrePositive"), QString()};
    const QString dfm = MasterDetailColumnSetDfm({70, 40, 40}, master, masterFields, lines, lineFields);
    const int num = StoreColumnSet(*conn, kind, "TMDTemplate", dfm);
    app->GetSettings()->SetUserMDDef(kind, num, false);
  }
  QStringList print(TAccDetNPrnTmpl* t, const char* name) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (!QFileInfo::exists(pdf))
      return {};
    return cupsqueue::PdfPageTexts(pdf, true);
  }
};

// Account 3 on the first page, 4 on the second, 5 nowhere; each with its
// detail rows' turnovers and its remainder, as the screen's report of the
// account shows them (amounts print a hundred times the stored units).
TEST_P(AccDetNPrintTest, TheTotalsPrintShowsEachAccountOnItsPageAsTheScreenDoes) {
  storeColumnSet(AccDetNKind, AccDet_n_DD_DM->dsd_Acc, AccDet_n_DD_DM->dsd_Det,
                 {QStringLiteral("ad_DetName"), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
  auto* t = Create<TAccDet_n_PrnTmpl>(nullptr);
  FreeLater<TAccDet_n_PrnTmpl> guard{t};
  setUpRange(t);
  t->PrepareQuery();
  const QStringList pages = print(t, "accdetn.pdf");
  ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  const QString first = cupsqueue::BareText(pages[0]), second = cupsqueue::BareText(pages[1]);
  // The screen's rows of account 3, compared with the first page.
  TAccDet_n_CDSFrame* f = ShowAccDetNReport(acc3, 2, art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  FreeLater<TAccDet_n_CDSFrame> frame{f};
  TOrvaCDS* rows = f->GetDetCDS();
  ASSERT_EQ(rows->RecordCount(), 3);
  auto shown = [](TDataSet* ds, const char* field) {
    // Rials and two decimals, as the print shows an amount.
    const qint64 raw = ds->FieldByName(QString::fromLatin1(field))->AsCurrency().raw();
    return QStringLiteral("%1/%2").arg(raw / 10000).arg(std::abs(raw % 10000) / 100, 2, 10, QLatin1Char('0'));
  };
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const QString name = rows->FieldByName(QStringLiteral("ad_DetName"))->AsString();
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(first.contains(cupsqueue::BareText(name))) << pages[0].toStdString();
    for (const char* field : {"ad_Deb", "ad_Cre"})
      if (rows->FieldByName(QString::fromLatin1(field))->AsCurrency().raw() != 0) {
        EXPECT_TRUE(first.contains(shown(rows, field))) << field << "\n" << pages[0].toStdString();
      }
  }
  EXPECT_TRUE(first.contains(cupsqueue::BareText(u("جمع عمليات فاقد تفصيلي 2"))));
  EXPECT_TRUE(first.contains(shown(f->DynCDS.get(), "acc_RemCrePositive"))) << pages[0].toStdString();
  EXPECT_EQ(shown(f->DynCDS.get(), "acc_RemCrePositive"), QStringLiteral("95/00"));
  EXPECT_TRUE(first.contains(cupsqueue::BareText(u("حساب تفكيك"))));
  EXPECT_FALSE(first.contains(cupsqueue::BareText(u("حساب دوم تفكيك"))));
  // Account 4: 1002 and 20, remainder 60.
  EXPECT_TRUE(second.contains(cupsqueue::BareText(u("حساب دوم تفكيك")))) << pages[1].toStdString();
  for (const char* text : {"رضا", "پروژه", "80/00", "20/00", "60/00"})
    EXPECT_TRUE(second.contains(cupsqueue::BareText(u(text)))) << text << "\n" << pages[1].toStdString();
  EXPECT_FALSE(second.contains(cupsqueue::BareText(u("علي"))));
  for (const QString& page : pages)
    EXPECT_FALSE(cupsqueue::BareText(page).contains(cupsqueue::BareText(u("حساب بي عمليات"))));
}

// The grouped print: each account's lines under their details with the
// running remainders, the lines without detail 2 named "فاقد تفصيلي 2".
TEST_P(AccDetNPrintTest, TheGroupedPrintShowsTheLinesByDetailWithTheirRunningRemainders) {
  storeColumnSet(AccTransDetNKind, AccTransDet_n_DD_DM->dsd_Acc, AccTransDet_n_DD_DM->dsd_Transes,
                 {QStringLiteral("ad_DetName"), QStringLiteral("tr_Cre"), QStringLiteral("tr_GroupCreRemPos")});
  auto* t = Create<TAccTransDet_n_PrnTmpl>(nullptr);
  FreeLater<TAccTransDet_n_PrnTmpl> guard{t};
  setUpRange(t);
  t->PrepareQuery();
  const QStringList pages = print(t, "acctransdetn.pdf");
  ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
  const QString first = cupsqueue::BareText(pages[0]);
  EXPECT_TRUE(first.contains(cupsqueue::BareText(u("فاقد تفصيلي 2")))) << pages[0].toStdString();
  // 1001: a credit of 100 then a debit of 30, the group's remainder 70;
  // the account's remainder 95.
  for (const char* text : {"علي", "رضا", "100/00", "70/00", "50/00", "95/00"})
    EXPECT_TRUE(first.contains(cupsqueue::BareText(u(text)))) << text << "\n" << pages[0].toStdString();
  // Every line of the account, and nothing else: four of 3, two of 4.
  TDataSet* masters = t->DynCDS.get();
  TDataSet* lines = t->LinesDef->BoundDataSet();
  std::vector<int> counts;
  for (masters->First(); !masters->Eof(); masters->Next())
    counts.push_back(lines->RecordCount());
  EXPECT_EQ(counts, (std::vector<int>{4, 2, 0}));
}

// What the print options set: the bands, the page numbers and the title.
// A template's own options are no choice of the user's and leave the
// settings; what the user ticks in the print dialog is stored (empty
// accounts inverted) and a new template reads it back.
TEST_P(AccDetNPrintTest, ThePrintOptionsSetTheBandsAndTheDialogStoresThem) {
  TSettings* s = app->GetSettings();
  const struct {
    bool printEmpty, newPage, resetPages, resetShown;
  } cases[] = {{false, true, true, true}, {true, false, true, false}, {true, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.printEmpty << c.newPage << c.resetPages);
    s->MDPrnHideEmpty = c.printEmpty;
    s->MDPrnForceNewPage = !c.newPage;
    s->MDPrnResetPageNum = !c.resetPages;
    {
      auto* t = Create<TAccDet_n_PrnTmpl>(nullptr);
      FreeLater<TAccDet_n_PrnTmpl> guard{t};
      setUpRange(t);
      t->Params->Mst.PrintEmpty = c.printEmpty;
      t->Params->Mst.ForceNewPage = c.newPage;
      t->Params->Mst.ResetPageNum = c.resetPages;
      t->Params->Lvl.DetNum = 3;
      t->PrepareQuery();
      t->PrepareTheReport(false);
      EXPECT_EQ(t->DetailBnd->PrintIfEmpty(), c.printEmpty);
      EXPECT_EQ(t->MasterBnd->ForceNewPage, c.newPage);
      EXPECT_EQ(t->DetailFtrBnd->ZpdResetPageNum, c.resetShown);
      EXPECT_EQ(t->Report->ReportTitle, u("تفكيك عمليات حساب به تفصيلي 3 (سرجمع)"));
      EXPECT_EQ(s->MDPrnHideEmpty, c.printEmpty);
      EXPECT_EQ(s->MDPrnForceNewPage, !c.newPage);
      EXPECT_EQ(s->MDPrnResetPageNum, !c.resetPages);
    }
    {
      auto* t = Create<TAccDet_n_PrnTmpl>(nullptr);
      FreeLater<TAccDet_n_PrnTmpl> guard{t};
      setUpRange(t);
      auto* dlg = Create<TAccDet_n_PrnDlg>(nullptr);
      FreeLater<TAccDet_n_PrnDlg> dlgGuard{dlg};
      dlg->LoadSetup(nullptr, t);
      dlg->ContentFrame->cb_HideEmptyAccs->SetChecked(!c.printEmpty);
      dlg->ContentFrame->cb_ForceNewPage->SetChecked(c.newPage);
      dlg->ContentFrame->cb_ResetPageNum->SetChecked(c.resetPages);
      dlg->ApplySetup(t);
      EXPECT_EQ(t->Params->Mst.PrintEmpty, c.printEmpty);
      EXPECT_EQ(s->MDPrnHideEmpty, !c.printEmpty);
      EXPECT_EQ(s->MDPrnForceNewPage, c.newPage);
      EXPECT_EQ(s->MDPrnResetPageNum, c.resetPages);
    }
    auto* again = Create<TAccTransDet_n_PrnTmpl>(nullptr);
    FreeLater<TAccTransDet_n_PrnTmpl> guard{again};
    EXPECT_EQ(again->Params->Mst.PrintEmpty, c.printEmpty);
    EXPECT_EQ(again->Params->Mst.ForceNewPage, c.newPage);
    EXPECT_EQ(again->Params->Mst.ResetPageNum, c.resetPages);
  }
}

// While a print runs, its wait window shows a gauge over the accounts
// with the current account's name below it and a gauge over each
// account's rows; the names come as the print moves from account to
// account.
TEST_P(AccDetNPrintTest, TheWaitWindowFollowsTheAccountsAndTheirRows) {
  const struct {
    bool grouped;
    const char* rowsGauge;
  } cases[] = {{false, "تفصيليهاي هر حساب"}, {true, "ريز عمليات"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grouped ? "grouped" : "totals");
    if (c.grouped)
      storeColumnSet(AccTransDetNKind, AccTransDet_n_DD_DM->dsd_Acc, AccTransDet_n_DD_DM->dsd_Transes,
                     {QStringLiteral("ad_DetName"), QStringLiteral("tr_Cre"), QStringLiteral("tr_GroupCreRemPos")});
    else
      storeColumnSet(AccDetNKind, AccDet_n_DD_DM->dsd_Acc, AccDet_n_DD_DM->dsd_Det,
                     {QStringLiteral("ad_DetName"), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
    TAccDetNPrnTmpl* t = c.grouped ? static_cast<TAccDetNPrnTmpl*>(Create<TAccTransDet_n_PrnTmpl>(nullptr))
                                   : Create<TAccDet_n_PrnTmpl>(nullptr);
    FreeLater<TAccDetNPrnTmpl> guard{t};
    {
      TForm* form = nullptr;
      t->ShowPrintWaitForm(t->Report, false, form);
      FreeLater<TForm> formGuard{form};
      auto* wait = dynamic_cast<TZpdWaitForm*>(form);
      ASSERT_NE(wait, nullptr);
      QStringList gauges;
      for (TGuageFrame* g : wait->Gauges)
        gauges << g->lbl_Guage->GetText();
      EXPECT_EQ(gauges, (QStringList{u("حسابها"), u(c.rowsGauge)}));
      EXPECT_TRUE(wait->pnl_StatMsg->Visible());
    }
    QStringList names;
    const auto statMsg = t->Report->ZpdGetStatMsg;
    ASSERT_TRUE(statMsg);
    t->Report->ZpdGetStatMsg = [&](TDataSet* ds, bool& update, QString& msg) {
      statMsg(ds, update, msg);
      if (update && !names.contains(msg))
        names << msg;
    };
    setUpRange(t);
    t->PrepareQuery();
    ASSERT_EQ(print(t, c.grouped ? "acctransdetn-wait.pdf" : "accdetn-wait.pdf").size(), 2);
    // Each account's name comes as its rows print, the first account's too.
    EXPECT_EQ(names.mid(0, 2), (QStringList{u("حساب تفكيك"), u("حساب دوم تفكيك")}))
        << names.join(QLatin1Char('|')).toStdString();
  }
}

// The frame's print starts from the shown account and its choices; the
// dialog loads them, and applying builds the range's query.
TEST_P(AccDetNPrintTest, TheFramesChoicesReachTheTemplateAndTheDialog) {
  storeColumnSet(AccDetNKind, AccDet_n_DD_DM->dsd_Acc, AccDet_n_DD_DM->dsd_Det,
                 {QStringLiteral("ad_DetName"), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
  TAccDet_n_CDSFrame* f = ShowAccDetNReport(acc4, 2, art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  FreeLater<TAccDet_n_CDSFrame> frame{f};
  TPrnTemplate* tmpl = f->CreatePrnTemplate();
  FreeLater<TPrnTemplate> guard{tmpl};
  auto* t = dynamic_cast<TAccDet_n_PrnTmpl*>(tmpl);
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  EXPECT_EQ(t->Params->Mst.StartCode, QStringLiteral("4"));
  EXPECT_EQ(t->Params->Mst.EndCode, QStringLiteral("4"));
  EXPECT_EQ(t->Params->Lvl.DetNum, 2);
  EXPECT_EQ(t->Params->Art().FromDate, art_->FromDate);
  TZpdPrintDlg* d = f->CreatePrnDlg();
  FreeLater<TZpdPrintDlg> dlgGuard{d};
  auto* dlg = dynamic_cast<TAccDet_n_PrnDlg*>(d);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->Caption(), u(SAccDetNPrnTitle));
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->ContentFrame->edt_StAccCode->GetCode(), QStringLiteral("4"));
  EXPECT_EQ(dlg->ContentFrame->cb_DetNum->ItemIndex(), 1);
  dlg->ContentFrame->edt_StAccCode->SetCode(QStringLiteral("3"));
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  EXPECT_EQ(t->Params->Mst.StartCode, QStringLiteral("3"));
  EXPECT_TRUE(t->MasterDef->WhereClause.contains(QStringLiteral("acc_Code >= '3'")))
      << t->MasterDef->WhereClause.toStdString();
  EXPECT_TRUE(t->MasterDef->WhereClause.contains(QStringLiteral("acc_ChildrenDigitCount = 0")));
}

// The checks in order: the account level whatever the mode, the detail
// level rules, the range's order; a good page passes.
TEST_P(AccDetNPrintTest, TheContentPageChecksInOrder) {
  auto* dlg = Create<TAccTransDet_n_PrnDlg>(nullptr);
  FreeLater<TAccTransDet_n_PrnDlg> guard{dlg};
  TAccDet_n_PrnContentFrame* c = dlg->ContentFrame;
  TMstAccDefRec mst;
  mst.Level = 1;
  TDetNLevelDefRec lvl;
  c->ParamsToControls(mst, lvl);
  EXPECT_FALSE(c->cb_NoZeroRem->Enabled()) << "the grouped print";
  const struct {
    const char* name;
    int accLevel, detMode, detLevel;
    bool includeNull;
    const char *from, *to, *message;
  } cases[] = {
      {"account level 0 in the operational mode", 0, 0, 1, true, "", "", SBreakdownBadLevel},
      {"account level 21", 21, 0, 1, true, "", "", SBreakdownBadLevel},
      {"detail level 0 without the lines without detail", 1, 1, 0, false, "", "", SBreakdownLevel0NoNull},
      {"detail level 21", 1, 1, 21, true, "", "", SBreakdownBadLevel},
      {"the range reversed", 1, 0, 1, true, "4", "3", SBreakdownBadAccRange},
      {"a good page", 1, 1, 0, true, "3", "4", nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    c->cb_AccMode->SetItemIndex(0);
    c->edt_AccLevel->SetAsInteger(k.accLevel);
    c->cb_DetMode->SetItemIndex(k.detMode);
    c->edt_DetLevel->SetAsInteger(k.detLevel);
    c->cb_IncludeNull->SetChecked(k.includeNull);
    c->edt_StAccCode->SetCode(u(k.from));
    c->edt_EndAccCode->SetCode(u(k.to));
    if (!k.message) {
      EXPECT_NO_THROW(c->CheckParams());
      continue;
    }
    try {
      c->CheckParams();
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(k.message));
    }
  }
}

VIVUR_CDSFRAME_ROADS(AccDetNPrintTest);

// A user without the print facility 248 over HTTP (in process the caller
// holds every facility): the template refuses with the rights message, and
// the spreadsheet path's check raises.
class AccDetNPrintRightsTest : public AccDetNPrintTest {};

TEST_P(AccDetNPrintRightsTest, WithoutThePrintFacilityNoTemplateIsMade) {
  if (holdsEveryRight())
    GTEST_SKIP() << "in process the caller holds every facility";
  withoutFacilities({FacBreakdownPrint});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(Create<TAccDet_n_PrnTmpl>(nullptr), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1) << "the rights message";
  }
  auto* t = Create<TAccDet_n_PrnTmpl>(nullptr, AccDet_n_DD_DM->dd_AccDet_n);
  FreeLater<TAccDet_n_PrnTmpl> guard{t};
  EXPECT_THROW(t->CreateParams(nullptr), Exception);
}

VIVUR_CDSFRAME_ROADS(AccDetNPrintRightsTest);
