// The prints of the set brief ledger and of the set due-date status ledger,
// on both backends, in process and over HTTP, read back from their PDFs with
// pdftotext: the brief ledger prints a block for each member with period
// rows and none for a member without; the due-date status prints a set's
// block even when the set has no rows.
#include "SetReportFixture.h"
#include "SetPrintPdf.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDueDateLedger.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"
#include "client/Settings.h"
#include "platform/data/Provider.h"
#include "platform/data/ProviderStatements.h"
#include "report/ui/BandReport.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "accounting/ledgers/ui/SetBrfLedgerDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/PageAnalyzer.h"

class SetBrfPrintTest : public SetReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterDateLedgerDDModules();
    RegisterDueDateLedgerDDModules();
    RegisterSetBrfLedgerDDModules();
    RegisterSetDueDateLedgerDDModules();
    SetReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    SetReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // The member 2 has no lines at all.
    conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 3)"),
                  {AccSet, Accs.at(QStringLiteral("2"))});
    EmptySet = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 40)"),
                         {u("مجموعه تهي")}, "as_Key", "_AccSets");
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    SetReportTest::TearDown();
  }
  QString print(TBaseTransMDRepPrnTmpl* t, const char* file) {
    return cupsqueue::BareText(PrintSetReportPdf(t, file).join(QLatin1Char('\n')));
  }
  void columnSet(int kind, TDataSetDef* master, const char* masterField, TDataSetDef* lines, const char* f0,
                 const char* f1) {
    const QString dfm = MasterDetailColumnSetDfm({90, 40}, master, {masterField, masterField}, lines, {f0, f1});
    app->GetSettings()->SetUserMDDef(kind, StoreColumnSet(*conn, kind, "TMDTemplate", dfm), false);
  }
  int EmptySet = 0;
};

// One block per member with period rows, by fiscal year: the group 1 and
// the group 1_, not the member 2 without lines, whatever the user's option
// of printing empty masters.
TEST_P(SetBrfPrintTest, TheBriefLedgerPrintsTheMembersWithRows) {
  app->GetSettings()->MDPrnHideEmpty = false;
  columnSet(AccSetBrfLedgerKind, AccSetBrfLedgerDD_DM->dsd_AccInf, "acc_Name", AccSetBrfLedgerDD_DM->dsd_Ledger,
            "tr_Desc", "bal_Deb");
  auto* t = Create<TAccSetBrfLedgerPrnTmpl>(nullptr);
  TSetBrfLedgerCDSParams& p = t->BrfParams();
  p.ArtParams().Assign(*art);
  p.SetParams().SetKey = AccSet;
  p.SetParams().GroupKind = dlkFiscalYears;
  p.SetParams().RowsMode = dlaWithMovement;
  const QString text = print(t, "setbrf.pdf");
  EXPECT_TRUE(text.contains(cupsqueue::BareText(u("گروه ويژه")))) << text.toStdString();
  EXPECT_TRUE(text.contains(cupsqueue::BareText(u("سال مالي 1403")))) << text.toStdString();
  EXPECT_FALSE(text.contains(cupsqueue::BareText(u("بدهي")))) << text.toStdString();
  t->Free();
}

// A set of twelve members, each on a page of its own with its own amount:
// the day totals of all come in one grouped statement and the period rows
// in one read for the packet of members, not one per member. The print
// reads as many statements as that of a set of two of them.
TEST_P(SetBrfPrintTest, EachMemberPrintsItsOwnRowsFromOneGroupedRead) {
  constexpr int kMembers = 12;
  app->GetSettings()->MDPrnHideEmpty = false;
  columnSet(AccSetBrfLedgerKind, AccSetBrfLedgerDD_DM->dsd_AccInf, "acc_Name", AccSetBrfLedgerDD_DM->dsd_Ledger,
            "tr_Desc", "bal_Deb");
  const int voucher = addArt("A21", 21, 21, EncodeDate(2024, 5, 2), D1, 0, 1, 0);
  auto code = [](int n) { return QString::number(7000 + n); };
  auto amount = [](int n) { return 500 + 37 * n; };
  for (int n = 1; n <= kMembers; ++n) {
    addAcc(code(n), 1, 0, code(n));
    addTrans("M", voucher, code(n), 0, 0, 0, 0, 0, 10000LL * amount(n));
  }
  // The pages of a set of the first `members` accounts, and the statements
  // the print read.
  auto print = [&](int members, const char* file) {
    const int set = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, ?)"),
                              {u("مجموعه") + QString::number(members), 50 + members}, "as_Key", "_AccSets");
    for (int n = 1; n <= members; ++n)
      conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, ?)"),
                    {set, Accs.at(code(n)), n});
    auto* t = Create<TAccSetBrfLedgerPrnTmpl>(nullptr);
    TSetBrfLedgerCDSParams& p = t->BrfParams();
    p.ArtParams().Assign(*art);
    p.SetParams().SetKey = set;
    p.SetParams().GroupKind = dlkFiscalYears;
    p.SetParams().RowsMode = dlaWithMovement;
    p.SetEachMasterInNewPage(true);
    const int64_t before = ProviderReadStatements();
    const QStringList pages = PrintSetReportPdf(t, file);
    const int64_t statements = ProviderReadStatements() - before;
    t->Free();
    return std::pair{pages, statements};
  };
  const auto [pages, statements] = print(kMembers, "setbrf12.pdf");
  ASSERT_EQ(pages.size(), kMembers) << pages.join(QLatin1Char('\n')).toStdString();
  for (int n = 1; n <= kMembers; ++n) {
    SCOPED_TRACE(n);
    const QString page = cupsqueue::BareText(pages[n - 1]);
    EXPECT_TRUE(page.contains(code(n))) << pages[n - 1].toStdString();
    for (int other = 1; other <= kMembers; ++other)
      EXPECT_EQ(page.contains(QString::number(amount(other)) + QStringLiteral("/00")), other == n)
          << pages[n - 1].toStdString();
  }
  const auto [twoPages, twoStatements] = print(2, "setbrf2.pdf");
  EXPECT_EQ(twoPages.size(), 2);
  RecordProperty("ReadStatements", int(statements));
  EXPECT_EQ(statements, twoStatements);
}

// Each twin's print dialog: its caption and pages (the sort page before the
// printer's), the row appearance shown and the form and omissions hidden,
// the content checks in their order; what it applies reaches the template,
// the members' sort among it. The bands carry their descriptions.
TEST_P(SetBrfPrintTest, ThePrintDialogsOfBothTwins) {
  auto failure = [](const std::function<void()>& check) -> QString {
    try {
      check();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  };
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail ? "detail" : "account");
    TDateLedgerDD_DM& dd = SetBrfLedgerDD(detail);
    TDataSetDef* design = dd.DataDef->_DataSetDef();
    columnSet(detail ? DetSetBrfLedgerKind : AccSetBrfLedgerKind, design, detail ? "det_Name" : "acc_Name",
              dd.dsd_Ledger, "tr_Desc", "bal_Deb");
    TSetBrfLedgerPrnTmpl* t = detail ? static_cast<TSetBrfLedgerPrnTmpl*>(Create<TDetSetBrfLedgerPrnTmpl>(nullptr))
                                     : Create<TAccSetBrfLedgerPrnTmpl>(nullptr);
    EXPECT_EQ(t->MasterBnd->Desc, u("اطلاعات عمومي حسابهاي مجموعه"));
    EXPECT_EQ(t->MasterBnd->ZpdGuageLabel(), u("حسابهاي مجموعه"));
    EXPECT_EQ(t->DetailHdrBnd->Desc, u("سرنويس سطرهاي خلاصه عمليات"));
    EXPECT_EQ(t->DynCDS->PacketRecords, TProviderDataSet::BatchKeyCount);
    TSetBrfLedgerCDSParams& p = t->BrfParams();
    p.ArtParams().Assign(*art);
    p.SetParams().SetKey = 0;
    const QString code = detail ? QStringLiteral("det_Code") : QStringLiteral("acc_Code");
    p.MstSort()->SetSortList(QString::number(design->IndexOfField(code) + SortDescending), design);
    TSetBrfLedgerPrnDlg* dlg = detail ? static_cast<TSetBrfLedgerPrnDlg*>(Create<TDetSetBrfLedgerPrnDlg>(nullptr))
                                      : Create<TAccSetBrfLedgerPrnDlg>(nullptr);
    {
      ModalSteps none;
      dlg->LoadSetup(nullptr, t);
    }
    EXPECT_EQ(dlg->GetText(), u(detail ? SDetSetBrfLedgerCaption : SAccSetBrfLedgerCaption));
    QStringList pages;
    for (int i = 0; i < dlg->PageCtrl->PageCount(); ++i)
      pages << dlg->PageCtrl->Pages(i)->Caption();
    EXPECT_EQ(pages.mid(0, 4), (QStringList{u("محتوي"), u("محدوده"), u("شرايط"), u("ترتيب")}));
    EXPECT_EQ(dlg->PageCtrl->Pages(dlg->PageCtrl->PageCount() - 1), dlg->ts_PrintSetup);
    TSetBrfLedgerContentFrame* c = dlg->ContentFrame;
    EXPECT_TRUE(c->Kind.cb_AppCtrl->Visible());
    for (TControl* hidden : std::initializer_list<TControl*>{c->cb_Zfd, c->cb_OmitEmptyCols, c->cb_OmitEmptyRows})
      EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    c->Set.cb_Set->SetItemIndex(-1);
    ModalSteps none;
    EXPECT_EQ(failure([&] { dlg->CheckSetup(); }), u("مجموعه انتخاب نشده است."));
    c->Set.Load(detail ? DetSet : AccSet);
    c->Kind.cb_Kind->SetItemIndex(dlkDayRuns);
    c->Kind.UpdateControls();
    c->Kind.edt_DayCount->SetAsInteger(0);
    EXPECT_EQ(failure([&] { dlg->CheckSetup(); }), u(SDateLedgerNoDayCount));
    c->Kind.cb_Kind->SetItemIndex(dlkSeasons);
    c->Kind.UpdateControls();
    c->Kind.cb_AppCtrl->SetItemIndex(dlaAll);
    EXPECT_EQ(failure([&] { dlg->CheckSetup(); }), QString());
    dlg->ApplySetup(t);
    EXPECT_EQ(p.SetParams().SetKey, detail ? DetSet : AccSet);
    EXPECT_EQ(p.SetParams().GroupKind, dlkSeasons);
    EXPECT_EQ(p.SetParams().RowsMode, dlaAll);
    TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
    EXPECT_TRUE(master->OrderByClause.startsWith(code, Qt::CaseInsensitive)) << master->OrderByClause.toStdString();
    EXPECT_TRUE(master->WhereClause.contains(QString::number(detail ? DetSet : AccSet)));
    dlg->Free();
    t->Free();
  }
}

// The set's block heads with its name, rows or none.
TEST_P(SetBrfPrintTest, TheDueDateStatusPrintsASetWithoutRows) {
  app->GetSettings()->MDPrnHideEmpty = true;
  columnSet(AccSetDueDateLedgerKind, AccSetDueDateLedgerDD_DM->dsd_AccSetDueDateLedger, "as_Name",
            AccSetDueDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  for (int set : {AccSet, EmptySet}) {
    auto* t = Create<TAccSetDueDateLedgerPrnTmpl>(nullptr);
    t->SetParams().ArtParams().Assign(*art);
    t->SetParams().Set().SetSetKey(set);
    const QString text = print(t, "setdue.pdf");
    EXPECT_TRUE(text.contains(cupsqueue::BareText(set == AccSet ? u("مجموعه دارايي") : u("مجموعه تهي"))))
        << text.toStdString();
    t->Free();
  }
  // The user's option is left as it was.
  EXPECT_TRUE(app->GetSettings()->MDPrnHideEmpty);
}

VIVUR_CDSFRAME_ROADS(SetBrfPrintTest);
