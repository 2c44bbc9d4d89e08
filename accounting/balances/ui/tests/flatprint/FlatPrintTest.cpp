// The flat account balance prints on both backends, in process and over
// vivur-server: the four- and eight-column prints read back from their PDF
// (rows, header texts, embedded fonts, a sound file) against the screen's
// rows; the print dialog's pages and captions by kind; the rights asked
// before any dialog; invalid conditions keeping the dialog open; the free
// report's list print after deletions; and a background print that
// finishes with the balance it started from while the window is read again.
#include "accounting/balances/BalancesServer.h"
#include "accounting/balances/ui/BalPrnDlg.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "accounting/balances/ui/Tree4CDSFrame.h"
#include "accounting/balances/ui/tests/BalanceBooks.h"
#include "accounting/balances/ui/tests/BalancePrintKit.h"
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "designer/print/PrnDefServer.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/VivURSrvDM.h"
#include "server/tests/CallerModule.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/SortOrderFrame.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>

using namespace balprint;

class FlatPrint : public balprint::PrintBooks<BalanceBooksTest> {
 protected:
  static void SetUpTestSuite() {
    BalanceBooksTest::SetUpTestSuite();
    RegisterBalancePrints();
  }
  // The column set of a print kind, chosen in the settings.
  void columnSet(int prnKind, int cols8) {
    TDataSetDef* dsd = cols8 ? Bal8BaseDD().dsd_AccBase : Bal4BaseDD().dsd_AccBase;
    std::vector<std::pair<const char*, double>> cols =
        cols8 ? std::vector<std::pair<const char*, double>>{{"acc_Name", 60},
                                                            {"acc_Deb4", 30},
                                                            {"acc_Cre4", 30},
                                                            {"acc_RemDeb5", 30},
                                                            {"acc_RemCre5", 30}}
              : std::vector<std::pair<const char*, double>>{
                    {"acc_Name", 60}, {"acc_Deb", 30}, {"acc_Cre", 30}, {"acc_RemDeb", 30}, {"acc_RemCre", 30}};
    const int num = StoreColumnSet(*conn, prnKind, "TSimpleTemplate", columnSetDfm(dsd, {107, 101, 110}, cols));
    app->GetSettings()->SetUserMDDef(prnKind, num, false);
  }
  // The operational print dialog loaded from the template, checked and
  // applied to it, as its OK does.
  void applyPrintDialog(TRep4PrnTmpl* t) {
    TBalPrnDlg* d = TBalPrnDlg::Create(brkOperational, window);
    d->LoadSetup(window, t);
    d->CheckSetup();
    d->ApplySetup(t);
    d->Free();
  }
  // The window's print through its dialog; the step gets the dialog.
  template <class Tmpl>
  Tmpl* makeTemplate(int kind, int cols8) {
    const int prnKind = cols8 ? Rep8PrnKind : kind == brkSummaryVoucher ? SummaryVoucherPrnKind : Rep4PrnKind;
    auto* t =
        Create<Tmpl>(nullptr, BalanceAccBaseDef(cols8), kind, app->GetSettings()->GetMDDef(prnKind), prnKind, window);
    t->SetCaptions(window->FlatConds);
    return t;
  }
};

// The four-column operational print: the screen's rows and amounts, the
// title, the period and the account conditions' text in the header.
TEST_P(FlatPrint, AFourColumnPrintShowsTheScreensRowsInItsPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(Rep4PrnKind, 0);
  auto* screen = report<TRep4CDSFrame>(brkOperational, conds(2));
  window->FlatConds = screen->Conds();
  TPrnTemplate* run = makeTemplate<TRep4PrnTmpl>(brkOperational, 0);
  auto* t = static_cast<TRep4PrnTmpl*>(run);
  applyPrintDialog(t);
  const QString pdf = pdfOf(t, "flat4.pdf");
  QPointer<QWidget> alive(t);
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  const QString text = bare(checkedText(pdf));
  for (const char* name : {"صندوق", "بانك", "سرمايه اوليه", "واسط"})
    EXPECT_TRUE(text.contains(bare(u(name)))) << name;
  EXPECT_EQ(t->Title, screen->RowDesc);
  EXPECT_EQ(t->FilterCaption, screen->AccCondText);
  EXPECT_TRUE(text.contains(bare(t->Title))) << t->Title.toStdString();
  EXPECT_TRUE(text.contains(bare(window->ShownTexts().Period)));
  EXPECT_TRUE(text.contains(bare(t->FilterCaption))) << t->FilterCaption.toStdString();
  const QStringList amounts = amountTexts(screen->DynCDS.get(), {"acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"});
  EXPECT_FALSE(amounts.isEmpty());
  for (const QString& a : amounts)
    EXPECT_TRUE(text.contains(bare(a))) << a.toStdString();
  // The template's rows are the screen's.
  EXPECT_EQ(amountTexts(t->DynCDS.get(), {"acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"}), amounts);
  run->Free();
}

// The eight-column operational print from the window's print button: the
// dialog of the kind, printed to a file, the screen's amounts of the
// period and of its end in the PDF.
TEST_P(FlatPrint, TheWindowsPrintButtonPrintsTheEightColumnBalance) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(1);
  columnSet(Rep8PrnKind, 1);
  auto* screen = report<TRep8CDSFrame>(brkOperational, conds(2));
  window->FlatConds = screen->Conds();
  const QString pdf = testkit::tempDir() + QStringLiteral("/flat8.pdf");
  QFile::remove(pdf);
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TBalPrnDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(),
              u("چاپ ") + BalanceReportKindName(brkOperational) + QStringLiteral(" - ") + BalanceColumnsName(1));
    EXPECT_NE(d->ContentFrame, nullptr);
    EXPECT_EQ(d->ts_Filter, nullptr);
    d->PrnSetupFrame->cb_PrintToFile->SetChecked(true);
    d->PrnSetupFrame->FileName = pdf;
    f->SetModalResult(mrOk);
  });
  window->rg_Category->SetItemIndex(1);
  ASSERT_TRUE(window->btn_Print->Enabled());
  OpenBalanceItem(window, 1, true);
  const QString text = bare(checkedText(pdf));
  for (const char* name : {"صندوق", "بانك", "سرمايه اوليه"})
    EXPECT_TRUE(text.contains(bare(u(name)))) << name;
  EXPECT_TRUE(text.contains(bare(screen->RowDesc)));
  const QStringList amounts = amountTexts(screen->DynCDS.get(), {"acc_Deb4", "acc_Cre4", "acc_RemDeb5", "acc_RemCre5"});
  EXPECT_FALSE(amounts.isEmpty());
  for (const QString& a : amounts)
    EXPECT_TRUE(text.contains(bare(a))) << a.toStdString();
}

// The dialog's pages and caption by kind: the conditions page for the free
// report and the tree only (the tree's with the amount conditions alone),
// no content or order page for the summary voucher.
TEST_P(FlatPrint, TheDialogIsLaidOutForItsKind) {
  open(0);
  struct Case {
    int kind;
    bool content, order, filter, accFilter;
  } cases[] = {{brkGeneral, true, true, false, false},
               {brkOperational, true, true, false, false},
               {brkOneLevel, true, true, false, false},
               {brkFree, true, true, true, true},
               {brkSet, true, true, false, false},
               {brkTree, true, true, true, false},
               {brkSummaryVoucher, false, false, false, false},
               {brkSubAccounts, true, true, false, false}};
  for (const Case& c : cases) {
    TBalPrnDlg* d = TBalPrnDlg::Create(c.kind, window);
    EXPECT_EQ(d->ContentFrame != nullptr, c.content) << c.kind;
    EXPECT_EQ(d->SortFrame != nullptr, c.order) << c.kind;
    EXPECT_EQ(d->ts_Filter != nullptr, c.filter) << c.kind;
    EXPECT_EQ(d->AccFilterFrame != nullptr, c.accFilter) << c.kind;
    EXPECT_EQ(d->pc_Filter != nullptr, c.accFilter) << c.kind;
    if (c.filter) {
      EXPECT_NE(d->AmountFilterFrame, nullptr) << c.kind;
    }
    EXPECT_EQ(d->Caption(), u("چاپ ") + BalanceReportKindName(c.kind) + QStringLiteral(" - ") + BalanceColumnsName(0))
        << c.kind;
    // The printer page stays last.
    EXPECT_EQ(d->PageCtrl->Pages(d->PageCtrl->PageCount() - 1), d->ts_PrintSetup) << c.kind;
    d->Free();
  }
}

// The detail dialog: the detail content frame, the detail accounts'
// conditions page, the detail kinds' captions; a detail kind 10 keeps its
// pages (the summary voucher is the accounts' alone).
TEST_P(FlatPrint, TheDetailDialogIsLaidOutForTheDetailKinds) {
  auto* w = Create<TDBalCenterFrame>(nullptr, host, nullptr, 1);
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } freeWindow{w};
  for (int kind : {brkOperational, brkFree, brkSet, brkTree}) {
    TDBalPrnDlg* d = TDBalPrnDlg::Create(kind, w);
    EXPECT_NE(dynamic_cast<TDBalContentFrame*>(d->ContentFrame), nullptr) << kind;
    EXPECT_EQ(d->Caption(), u("چاپ ") + DetBalanceReportKindName(kind) + QStringLiteral(" - ") + BalanceColumnsName(1))
        << kind;
    if (kind == brkFree) {
      ASSERT_NE(d->AccFilterFrame, nullptr);
      EXPECT_EQ(d->AccFilterFrame->Name(), QStringLiteral("DetFilterFrame"));
      EXPECT_EQ(d->ts_AccFilter->Caption(), u("تفصيليها"));
    }
    d->Free();
  }
}

// The summary voucher prints general accounts with turnover, each debit
// line before its credit line, and leaves the window's conditions alone.
TEST_P(FlatPrint, TheSummaryVoucherPrintsWithItsFixedConditions) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(SummaryVoucherPrnKind, 0);
  TBalRowConds stored = conds(2);
  stored.StartCode = QStringLiteral("1");
  window->FlatConds = stored;
  TPrnTemplate* run = makeTemplate<TRep4PrnTmpl>(brkSummaryVoucher, 0);
  auto* t = static_cast<TRep4PrnTmpl*>(run);
  TBalPrnDlg* d = TBalPrnDlg::Create(brkSummaryVoucher, window);
  d->LoadSetup(window, t);
  d->CheckSetup();
  d->ApplySetup(t);
  d->Free();
  EXPECT_EQ(window->FlatConds.StartCode, QStringLiteral("1"));
  EXPECT_EQ(window->FlatConds.AppCtrl, 2);
  const TBalRowConds c = t->Conds();
  EXPECT_EQ(c.TreeCtrl, 1);
  EXPECT_EQ(c.AppCtrl, 1);
  EXPECT_FALSE(c.KeepZeroedSum);
  EXPECT_TRUE(c.StartCode.isEmpty());
  t->PrepareTheReport(false);
  // General accounts with turnover, by code, the debit line before the
  // credit line: 1 turns over on both sides, 2 (the capital) on credit.
  QStringList lines;
  for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
    lines << t->DynCDS->FieldByName(QStringLiteral("acc_Code"))->AsString() + QLatin1Char('/') +
                 QString::number(int(t->DynCDS->FieldByName(QStringLiteral("oa_IsCre"))->AsBoolean()));
  EXPECT_EQ(lines, (QStringList{QStringLiteral("1/0"), QStringLiteral("1/1"), QStringLiteral("2/1")}));
  run->Free();
}

// The print variables come from the window as the print found it; a date
// of 0, and any window text without a window, is Null.
TEST_P(FlatPrint, ThePrintVariablesAreTheWindowsAndEmptyWithoutIt) {
  open(1);
  auto* t = Create<TRep8PrnTmpl>(nullptr, BalanceAccBaseDef(1), brkOperational, 0, Rep8PrnKind, nullptr);
  for (int id : {101, 106, 135, 136, 137, 138})
    EXPECT_TRUE(t->GetVirtualData(id).isNull()) << id;
  t->Free();
  auto* w = makeTemplate<TRep8PrnTmpl>(brkOperational, 1);
  w->SetConditions(window->FlatConds);
  w->PrepareTheReport(false);
  const TArtParams& p = window->ArtParams();
  EXPECT_EQ(w->GetVirtualData(101).toString(), window->ShownTexts().Period);
  EXPECT_EQ(w->GetVirtualData(104).toString(), window->ShownTexts().Depts);
  EXPECT_EQ(w->GetVirtualData(107).toString(), w->Title);
  EXPECT_EQ(w->GetVirtualData(110).toString(), w->FilterCaption);
  EXPECT_EQ(w->GetVirtualData(136).toDouble(), double(p.GetEndDate()));
  if (p.GetStartDate() > 0) {
    EXPECT_EQ(w->GetVirtualData(138).toDouble(), double(p.GetStartDate() - 1));
  } else {
    EXPECT_TRUE(w->GetVirtualData(138).isNull());
  }
  w->Free();
  auto* four = makeTemplate<TRep4PrnTmpl>(brkOperational, 0);
  EXPECT_TRUE(four->GetVirtualData(137).isNull());
  four->Free();
}

// Refused rights stop the print before any dialog: 237 for every print,
// then the kind's (229 free report, 230 set, 233 summary voucher).
TEST_P(FlatPrint, ARefusedRightStopsThePrintBeforeAnyDialog) {
  if (!isHttp() && geteuid() == 0)
    GTEST_SKIP() << "in process the tests run as root, who holds every right";
  open(0);
  struct Case {
    int denied, kind;
  } cases[] = {{FacBalPrint, brkOperational},
               {FacBalFreeRep, brkFree},
               {FacBalSetRep, brkSet},
               {FacBalSummaryVoucher, brkSummaryVoucher}};
  for (const Case& c : cases) {
    withoutRights({c.denied});
    {
      ModalSteps modal;
      modal.Answer(mrOk);
      EXPECT_THROW(makeTemplate<TRep4PrnTmpl>(c.kind, 0), EAbort) << c.kind;
      EXPECT_EQ(modal.Messages.size(), 1) << c.kind;
    }
    {
      // The window's button: the refusal, and no print dialog after it.
      ModalSteps modal;
      modal.Answer(mrOk);
      EXPECT_THROW(OpenBalanceItem(window, c.kind, true), EAbort) << c.kind;
      EXPECT_EQ(modal.Messages.size(), 1) << c.kind;
    }
  }
}

// A code range the wrong way round keeps the dialog open with its message;
// nothing is printed.
TEST_P(FlatPrint, AnInvalidRangeKeepsTheDialogOpen) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(Rep4PrnKind, 0);
  int shown = 0;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TBalPrnDlg*>(f);
    ASSERT_NE(d, nullptr);
    ++shown;
    TBalRowConds c = conds(2);
    c.StartCode = QStringLiteral("2");
    c.EndCode = QStringLiteral("1");
    d->ContentFrame->WriteControls(c);
    f->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    ++shown;
    f->SetModalResult(mrCancel);
  });
  OpenBalanceItem(window, brkFree, true);
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SBalBadAccRange));
}

// The free report's list prints the screen's rows as they stand, after a
// deletion; its report print computes the rows again; a screen dataset
// read in packets is refused.
TEST_P(FlatPrint, TheFreeReportsListPrintsTheScreensRowsAfterDeletions) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(Rep4PrnKind, 0);
  auto* f = report<TRep4CDSFrame>(brkFree, conds(2));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acc_Code"), QStringLiteral("102")));
  {
    ModalSteps yes;
    yes.Answer(mrYes);
    f->DynCDS->Delete();
  }
  auto print = [&](int choice, const char* file) {
    f->PrintChoice = choice;
    TPrnTemplate* run = f->CreatePrnTemplate();
    f->PreparePrnTemplate(run);
    TZpdPrintDlg* d = f->CreatePrnDlg();
    if (choice == 0) {
      EXPECT_EQ(dynamic_cast<TBalPrnDlg*>(d), nullptr);
      EXPECT_EQ(d->Caption(),
                u("چاپ ") + BalanceReportKindName(brkFree) + QStringLiteral(" - ") + BalanceColumnsName(0));
    } else {
      EXPECT_NE(dynamic_cast<TBalPrnDlg*>(d), nullptr);
    }
    d->LoadSetup(f, run);
    d->ApplySetup(run);
    d->Free();
    const QString pdf = pdfOf(run, file);
    RunPrnTemplate(run, PrnModePrint);
    run->Free();
    return bare(checkedText(pdf));
  };
  const QString list = print(0, "list.pdf");
  EXPECT_TRUE(list.contains(bare(u("صندوق"))));
  EXPECT_FALSE(list.contains(bare(u("بانك"))));
  const QString again = print(1, "report.pdf");
  EXPECT_TRUE(again.contains(bare(u("صندوق"))));
  EXPECT_TRUE(again.contains(bare(u("بانك"))));
  // A dataset still fetching in packets.
  auto* t = makeTemplate<TRep4PrnTmpl>(brkFree, 0);
  TClientDataSet paged;
  paged.PacketRecords = 10;
  try {
    t->SetRefDataSet(&paged);
    ADD_FAILURE() << "accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(SRefCDSPackets));
  }
  t->Free();
}

// A column set with a footer of sums: under the operational rows, the sums
// of their debits and credits, each the database's own sum of the lines,
// on the footer's one row and on no account's row.
TEST_P(FlatPrint, AFooterSumsTheDebitsAndCreditsOfEveryRow) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  TDataSetDef* dsd = Bal4BaseDD().dsd_AccBase;
  const int num =
      StoreColumnSet(*conn, Rep4PrnKind, "TSimpleTemplate",
                     ColumnSetDfm({60, 30, 30}, {{"HdrBand", btHdr, dsd, {}, {107, 101, 110}},
                                                 {"DetailBand", btSubDet, dsd, {"acc_Name", "acc_Deb", "acc_Cre"}, {}},
                                                 {"FtrBand", btFtr, dsd, {"", "acc_Deb", "acc_Cre"}, {}, paoSum}}));
  app->GetSettings()->SetUserMDDef(Rep4PrnKind, num, false);
  auto* screen = report<TRep4CDSFrame>(brkOperational, conds(2));
  window->FlatConds = screen->Conds();
  TPrnTemplate* run = makeTemplate<TRep4PrnTmpl>(brkOperational, 0);
  static_cast<TRep4PrnTmpl*>(run)->SetConditions(screen->Conds());
  const QString pdf = pdfOf(run, "flatsum.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  checkedText(pdf);
  const int64_t deb = conn->scalar(QStringLiteral("select sum(tr_Deb) from _Transes")).toInt64();
  const int64_t cre = conn->scalar(QStringLiteral("select sum(tr_Cre) from _Transes")).toInt64();
  ASSERT_GT(deb, 0);
  // The rows of the page by height: the one holding the sums holds no
  // account's name.
  const std::vector<cupsqueue::TPdfWord> words = cupsqueue::PdfWords(pdf, 1);
  std::map<int, QStringList> rows;
  for (const cupsqueue::TPdfWord& w : words)
    rows[int(w.yMin)] << cupsqueue::BareText(w.text);
  // An amount as printed: rials and two decimals.
  const auto printed = [](int64_t raw) {
    return QStringLiteral("%1/%2").arg(raw / 10000).arg(raw % 10000 / 100, 2, 10, QLatin1Char('0'));
  };
  int sumRows = 0;
  for (const auto& [y, row] : rows)
    if (row.contains(printed(deb))) {
      ++sumRows;
      EXPECT_TRUE(row.contains(printed(cre))) << row.join(u' ').toStdString();
      EXPECT_EQ(row.size(), 2) << row.join(u' ').toStdString();
    }
  EXPECT_EQ(sumRows, 1);
  run->Free();
}

// The tree prints from its screen the list beside it: the accounts under
// the node the list follows, with the screen's amounts; the other top
// account's children are not printed.
TEST_P(FlatPrint, TheTreePrintsTheListOfItsChosenNode) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(Rep4PrnKind, 0);
  auto* f = Create<TTree4CDSFrame>(window, window, 0);
  frames.push_back(f);
  f->SetCaptions(conds(2));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* d) { d->SetModalResult(mrOk); });
    ASSERT_TRUE(f->EditConditions());
  }
  f->OpenData();
  f->Dock();
  f->Tree().LoadTree();
  TItemNode* one = nullptr;
  TItemNode* root = f->Tree().TreeFrame->RootNode();
  for (int i = 0; i < root->Count(); ++i)
    if (auto* n = static_cast<TItemNode*>(root->Item(i)); n->Code == QStringLiteral("1"))
      one = n;
  ASSERT_NE(one, nullptr);
  f->ShowChildrenOf(one);
  TPrnTemplate* run = f->CreatePrnTemplate();
  f->PreparePrnTemplate(run);
  auto* t = dynamic_cast<TRep4PrnTmpl*>(run);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ParentCode, QStringLiteral("1"));
  TZpdPrintDlg* d = f->CreatePrnDlg();
  EXPECT_NE(dynamic_cast<TBalPrnDlg*>(d), nullptr);
  d->LoadSetup(f, run);
  d->CheckSetup();
  d->ApplySetup(run);
  d->Free();
  const QString pdf = pdfOf(run, "tree.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_EQ(run, t);
  const QString text = bare(checkedText(pdf));
  for (const char* name : {"صندوق", "بانك", "واسط"})
    EXPECT_TRUE(text.contains(bare(u(name)))) << name;
  EXPECT_FALSE(text.contains(bare(u("سرمايه اوليه"))));
  EXPECT_TRUE(text.contains(bare(t->Title))) << t->Title.toStdString();
  const std::vector<const char*> fields = {"acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"};
  const QStringList amounts = amountTexts(f->DynCDS.get(), fields);
  EXPECT_FALSE(amounts.isEmpty());
  for (const QString& a : amounts)
    EXPECT_TRUE(text.contains(bare(a))) << a.toStdString();
  EXPECT_EQ(amountTexts(t->DynCDS.get(), fields), amounts);
  run->Free();
}

// A background print calculates from the balance rows the window had when
// it started: the window is read again, over a new voucher, while the print
// thread waits to read; the PDF shows the old amounts, the screen the new.
TEST_P(FlatPrint, ABackgroundPrintKeepsItsBalanceWhileTheWindowIsReadAgain) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  open(0);
  columnSet(Rep4PrnKind, 0);
  auto* before = report<TRep4CDSFrame>(brkOperational, conds(2));
  window->FlatConds = before->Conds();
  const QStringList old = amountTexts(before->DynCDS.get(), {"acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"});
  TPrnTemplate* run = makeTemplate<TRep4PrnTmpl>(brkOperational, 0);
  auto* t = static_cast<TRep4PrnTmpl*>(run);
  t->SetConditions(window->FlatConds);
  const QString pdf = pdfOf(t, "background.pdf");
  std::atomic<bool> reread{false}, reading{false};
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) {
    reading = true;
    while (!reread)
      QThread::msleep(5);
  };
  QPointer<QWidget> alive(t);
  RunPrnTemplate(run, PrnModeBackground);
  EXPECT_EQ(run, nullptr);
  ASSERT_TRUE(waitUntil([&] { return reading.load(); }));
  post(4, 1, {{cash, 7000000, 0}, {bank, 0, 7000000}});
  window->LoadBalances();
  reread = true;
  ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
  ASSERT_TRUE(waitUntil([&] { return QFileInfo(pdf).size() > 0; }));
  const QString text = bare(checkedText(pdf));
  for (const QString& a : old)
    EXPECT_TRUE(text.contains(bare(a))) << a.toStdString();
  auto* after = report<TRep4CDSFrame>(brkOperational, conds(2));
  const QStringList now = amountTexts(after->DynCDS.get(), {"acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"});
  EXPECT_NE(now, old);
  for (const QString& a : now)
    if (!old.contains(a)) {
      EXPECT_FALSE(text.contains(bare(a))) << a.toStdString();
    }
}

// On the column set and templates the system ships, as a new database has
// them: the four-column print shows the company's page header, the period,
// the captions, each row's amounts as the screen shows them and the sums,
// with the fonts embedded.
TEST_P(FlatPrint, TheShippedFourColumnLayoutPrintsTheCaptionsAndTheAmounts) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TRegisteredShipped shipped({{"print designer", PrnDefShippedPrints}, {"balances", BalanceShippedPrints}});
  {
    DbTransaction tr(*conn);
    EXPECT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  open(0);
  app->GetSettings()->SetUserMDDef(Rep4PrnKind, 0, true);
  ASSERT_LT(app->GetSettings()->GetMDDefNum(Rep4PrnKind), 0) << "the built-in default, a shipped column set";
  auto* screen = report<TRep4CDSFrame>(brkOperational, conds(2));
  window->FlatConds = screen->Conds();
  TPrnTemplate* run = makeTemplate<TRep4PrnTmpl>(brkOperational, 0);
  auto* t = static_cast<TRep4PrnTmpl*>(run);
  // The print dialog offers the shipped column set and passes its check.
  applyPrintDialog(t);
  const QString pdf = pdfOf(t, "shipped-flat4.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  EXPECT_FALSE(t->Report->ColumnSetDesc().isEmpty());
  const auto persian = [](const QString& s) { return bare(cupsqueue::PersianLetters(s)); };
  const QString text = persian(checkedText(pdf));
  TDataSetDef* dsd = Bal4BaseDD().dsd_AccBase;
  for (const QString& s :
       {u("صندوق"), u("بانك"), u("صفحه"), u("جمع"), window->ShownTexts().Period,
        dsd->FindField(QStringLiteral("acc_Name"))->Desc, dsd->FindField(QStringLiteral("acc_Deb"))->Desc,
        dsd->FindField(QStringLiteral("acc_RemCre"))->Desc})
    EXPECT_TRUE(text.contains(persian(s))) << s.toStdString() << "\n" << text.toStdString();
  const QStringList amounts = amountTexts(screen->DynCDS.get(), {"acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"});
  EXPECT_FALSE(amounts.isEmpty());
  for (const QString& a : amounts)
    EXPECT_TRUE(text.contains(persian(a))) << a.toStdString();
  run->Free();
}

VIVUR_ACC_ROADS(FlatPrint);
