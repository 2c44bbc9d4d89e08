// The reconciliation workspace on both backends, in process and over
// vivur-server: opened from the main window's command through its dialog,
// its parameters checked in the dialog's order, statement lines cleared
// with voucher lines automatically (each group stored as one, the
// reference of the group's first statement line), the two ways between a
// cleared voucher line and its statement line, and the main window's
// questions about the reconciled account.
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/ExtBatchesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconAutoCheckDlgs.h"
#include "treasury/reconciliation/ui/ReconDlg.h"
#include "treasury/reconciliation/ui/ReconFrame.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "treasury/reconciliation/ui/ReconXML.h"
#include "treasury/reconciliation/ui/tests/ReconLinesFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

QString rw(const char* s) { return QString::fromUtf8(s); }

class ReconWorkspace : public ReconLinesTest {
 protected:
  void SetUp() override {
    ReconLinesTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The lists' forms and prints, as a new information system has them.
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReconShippedForms());
  }
  void TearDown() override {
    if (window)
      window->Free();
    window = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    TReportParams::MainWindow = nullptr;
    ReconLinesTest::TearDown();
  }
  // The workspace on the fixture's parameters, without its dialog.
  TReconFrame* open() {
    window = new TReconFrame(nullptr, nullptr, nullptr);
    window->AfterConstruction();
    window->RunDeferredCreate();
    TReconParams& p = window->Params();
    p.AccKey = acc;
    p.AccCode = QStringLiteral("1");
    p.AccName = QStringLiteral("bank");
    p.TransClearState = 1;
    p.ExtClearState = 1;
    p.ArtParams().Assign(params.ArtParams());
    window->ApplyParams();
    window->SetTiled(false);
    return window;
  }
  void picture(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 0) << name;
  }
  QString said(const std::function<void()>& f) {
    try {
      f();
    } catch (const EAbort&) {
      return QStringLiteral("<abort>");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  QString storedRef(int order) {
    return conn->scalar(QStringLiteral("select tr_CheckRef from _Transes where tr_Order = ?"), {DbValue(order)})
        .toString();
  }
  TReconFrame* window = nullptr;
  TParentForm* host = nullptr;
};

// The command opens the dialog; OK shows the account's lists in tab
// layout, and tiled on the button.
TEST_P(ReconWorkspace, TheCommandOpensTheWorkspaceThroughItsDialog) {
  RegisterReconCommands();
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_Recon"));
  ASSERT_TRUE(command);
  host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 1000, 700);
  host->Show();
  TReportParams::MainWindow = host;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TReconDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), rw("تصفيه رخدادها و صورت مغايرت"));
      dlg->ContentFrame->edt_AccCode->SetText(QStringLiteral("1"));
      dlg->ContentFrame->cb_TransAppCtrl->SetItemIndex(1);
      dlg->RangeFrame->LoadRange(params.ArtParams());
      picture(form, "ReconDlg.png");
      dlg->btn_OK->Click();
    });
    (*command)();
  }
  ASSERT_FALSE(host->Frames.empty());
  auto* w = dynamic_cast<TReconFrame*>(host->Frames.back());
  ASSERT_TRUE(w);
  window = w;
  EXPECT_EQ(w->lbl_AccInf->Caption(), rw("حساب: 1  bank"));
  EXPECT_EQ(w->lbl_BitName->Caption(), FormatV(rw("نوع تصفيه: %s"), app->GetClearingKindName(0)));
  EXPECT_TRUE(w->lbl_CurrInf->Caption().startsWith(rw("مبتني بر واحد پول (ارز) اصلي سيستم")));
  EXPECT_EQ(w->TransesFrame()->DynCDS->RecordCount(), 2);
  EXPECT_EQ(w->ExtTransesFrame()->DynCDS->RecordCount(), 2);
  EXPECT_EQ(w->ExtBatchesFrame()->DynCDS->RecordCount(), 1);
  // Each list on its shipped form, its grid built.
  for (TBaseCDSFrame* f :
       {static_cast<TBaseCDSFrame*>(w->TransesFrame()), static_cast<TBaseCDSFrame*>(w->ExtTransesFrame()),
        static_cast<TBaseCDSFrame*>(w->ExtBatchesFrame())}) {
    EXPECT_TRUE(f->FormDefLoaded);
    EXPECT_TRUE(f->GetMstGrid());
  }
  EXPECT_FALSE(w->Tiled());
  EXPECT_TRUE(w->ts_Aux->Caption().contains(QStringLiteral(" + ")));
  picture(w, "ReconFrameTabs.png");
  w->TransesFrame()->btn_Tile->SetDown(true);
  w->TransesFrame()->btn_Tile->Click();
  EXPECT_TRUE(w->Tiled());
  EXPECT_FALSE(w->PageCtrl->TabsShown());
  EXPECT_EQ(w->pnl_Aux->Parent(), static_cast<TWinControl*>(w));
  picture(w, "ReconFrameTiled.png");
}

// The dialog's checks, in order, each keeping the dialog: an empty code,
// a group account, a jump code resolved and written back, the detail
// question once when statements with a detail exist.
TEST_P(ReconWorkspace, TheDialogChecksTheAccountAndDetailAsTold) {
  conn->execute(
      QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                     "values (2, '2', 1, 'group', 1)"));
  auto* dlg = Create<TReconDlg>(nullptr);
  struct FreeDlg {
    TReconDlg* d;
    ~FreeDlg() { d->Free(); }
  } freeDlg{dlg};
  dlg->Load(params, false);
  const struct {
    const char* code;
    const char* said;
    const char* written;
  } cases[] = {
      {"", SReconNoAcc, ""},
      {"2", "حساب [2 group] يك حساب عملياتي (سطح آخر) نيست.", "2"},
      {"99", "<abort>", "99"},
      {"1", "", "1"},
  };
  for (const auto& c : cases) {
    dlg->ContentFrame->edt_AccCode->SetText(QString::fromUtf8(c.code));
    ModalSteps steps;
    if (QByteArray(c.code) == "99")
      steps.Answer(mrNo);  // not to pick one
    const QString got = said([&] { dlg->CheckParams(); });
    if (QByteArray(c.code) == "99")
      EXPECT_EQ(steps.Messages, QStringList{FormatV(rw(SAccCodeMissingAsk), QStringLiteral("99"))});
    EXPECT_EQ(got, QString::fromUtf8(c.said)) << c.code;
    EXPECT_EQ(dlg->ContentFrame->edt_AccCode->GetText(), QString::fromUtf8(c.written)) << c.code;
  }
  // A statement of the account with a detail: reconciling without one asks.
  conn->execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name) values (1, '5', 1, 'd')"));
  const int det = count(QStringLiteral("select max(det_Key) from _Dets"));
  statement(acc, det, 4, 40, 60);
  for (TModalResult answer : {mrNo, mrYes}) {
    ModalSteps steps;
    steps.Answer(answer);
    const QString got = said([&] { dlg->CheckParams(); });
    EXPECT_EQ(got, answer == mrYes ? QString() : QStringLiteral("<abort>"));
    ASSERT_EQ(steps.Messages.size(), 1u);
    EXPECT_TRUE(steps.Messages[0].contains(rw("كد تفصيلي: 5")));
  }
  TReconParams p;
  dlg->Store(p);
  EXPECT_EQ(p.AccKey, acc);
  EXPECT_EQ(p.DetKey, 0);
}

// A jump code and a detail code: the account "3/1" and the detail "6/1"
// resolve to their full codes, written back; a detail that is a group is
// refused; typing a detail while the account has statements without one
// asks once, No keeping the dialog; the detail reaches the parameters.
TEST_P(ReconWorkspace, TheDialogResolvesJumpCodesAndChecksTheDetail) {
  conn->execute(
      QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                     "values (3, '3', 1, 'banks', 2)"));
  conn->execute(
      QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ParentKey) values "
                     "(1, '301', 2, 'bank two', (select acc_Key from _Accs where acc_Code = '3'))"));
  conn->execute(
      QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                     "values (6, '6', 1, 'people', 2)"));
  conn->execute(
      QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ParentKey) values "
                     "(1, '601', 2, 'one', (select det_Key from _Dets where det_Code = '6'))"));
  const int acc301 = count(QStringLiteral("select acc_Key from _Accs where acc_Code = '301'"));
  const int det601 = count(QStringLiteral("select det_Key from _Dets where det_Code = '601'"));
  auto* dlg = Create<TReconDlg>(nullptr);
  struct FreeDlg {
    TReconDlg* d;
    ~FreeDlg() { d->Free(); }
  } freeDlg{dlg};
  dlg->Load(params, false);
  const struct {
    const char *acc, *det;
    bool statementWithoutDetail;
    TModalResult answer;  // of the question, when one is asked
    const char *said, *accWritten, *detWritten;
  } cases[] = {
      {"3/1", "", false, mrNone, "", "301", ""},
      {"3/1", "6/1", false, mrNone, "", "301", "601"},
      {"3/1", "6", false, mrNone, "تفصيلي [6 people] يك تفصيلي عملياتي (سطح آخر) نيست.", "301", "6"},
      {"3/1", "6/1", true, mrNo, "<abort>", "301", "6/1"},
      {"3/1", "6/1", true, mrYes, "", "301", "601"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.acc) + " " + c.det);
    conn->execute(QStringLiteral("delete from _ExtBatches where eb_AccKey = ?"), {DbValue(acc301)});
    if (c.statementWithoutDetail)
      statement(acc301, 0, 8, 1, 10);
    dlg->ContentFrame->edt_AccCode->SetText(QString::fromUtf8(c.acc));
    dlg->ContentFrame->edt_DetCode->SetText(QString::fromUtf8(c.det));
    ModalSteps steps;
    if (c.answer != mrNone)
      steps.Answer(c.answer);
    EXPECT_EQ(said([&] { dlg->CheckParams(); }), rw(c.said));
    if (c.answer != mrNone)
      EXPECT_EQ(steps.Messages, QStringList{rw(SReconNoDetBatchesExist)});
    EXPECT_EQ(dlg->ContentFrame->edt_AccCode->GetText(), QString::fromUtf8(c.accWritten));
    EXPECT_EQ(dlg->ContentFrame->edt_DetCode->GetText(), QString::fromUtf8(c.detWritten));
  }
  TReconParams p;
  dlg->Store(p);
  EXPECT_EQ(p.AccKey, acc301);
  EXPECT_EQ(p.AccCode, QStringLiteral("301"));
  EXPECT_EQ(p.DetKey, det601);
  EXPECT_EQ(p.DetCode, QStringLiteral("601"));
}

// The lists' order menus: by the emphasised number and amount (then the
// load order), by absolute amount, and back to the server's order; a
// number kind chosen afterwards changes the numbers and the order without
// reading again; record numbers (marks, sums) follow the shown order.
TEST_P(ReconWorkspace, TheOrderMenusSortBothListsOnTheClient) {
  extLine(3, 4, 5, 30, 0);
  extLine(4, 5, 7, 0, 20);
  conn->execute(QStringLiteral("update _ExtTranses set etr_RefNum = etr_OrderNum"));
  transLine(3, 30, 0, 5);
  conn->execute(QStringLiteral("update _Transes set tr_RefNum = 10 - tr_Order"));
  openLists();
  auto column = [](TMasterCDSFrame* f, const char* field) {
    QStringList out;
    TClientDataSet& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QString::fromLatin1(field))->AsString();
    ds.First();
    return out.join(QLatin1Char(' '));
  };
  EXPECT_EQ(lines->mi_NumAmountOrder->Caption(), rw("به ترتيب شماره و مبلغ"));
  const struct {
    TMasterCDSFrame* list;
    TMenuItem* item;
    const char *field, *shown;
  } cases[] = {
      {lines, lines->mi_NumAmountOrder, "etr_OrderNum", "2 3 4 1"},
      {lines, lines->mi_AmountOrder, "etr_OrderNum", "4 3 1 2"},
      {lines, lines->mi_OriginalOrder, "etr_OrderNum", "1 2 3 4"},
      // Due numbers 7, none and 5 (amounts 100, 100, 30).
      {transes, transes->mi_NumAmountOrder, "tr_DueNum", " 5 7"},
      {transes, transes->mi_AmountOrder, "tr_DueNum", "5 7 "},
      {transes, transes->mi_OriginalOrder, "tr_DueNum", "7  5"},
  };
  for (const auto& c : cases) {
    c.item->Click();
    EXPECT_TRUE(c.item->Checked());
    EXPECT_EQ(column(c.list, c.field), QString::fromLatin1(c.shown)) << c.field << " " << c.shown;
  }
  // The first row shown is the first record: its amount is the marked sum.
  transes->mi_AmountOrder->Click();
  EXPECT_EQ(transes->GetSelectionTotals({1}).Deb, Currency(30));
  // The referral numbers as the emphasised ones: shown at once, the order
  // by them and amount.
  lines->mi_NumAmountOrder->Click();
  lines->mi_RefNum->Click();
  EXPECT_EQ(lines->mi_NumAmountOrder->Caption(), rw("به ترتيب شماره ارجاع و مبلغ"));
  EXPECT_EQ(column(lines, "etr_FocusedNum"), QStringLiteral("1 2 3 4"));
  transes->mi_NumAmountOrder->Click();
  transes->mi_RefNum->Click();
  EXPECT_EQ(column(transes, "tr_FocusedNum"), QStringLiteral("7 8 9"));
  EXPECT_EQ(column(transes, "tr_DueNum"), QStringLiteral("5  7"));
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Transes where tr_CheckMarks <> 0")), 0) << "nothing stored";
}

// Each list's calculated columns on its rows as loaded, and on a line
// cleared afterwards: the amounts split by clearing as shown, and the
// emphasised number and amount the client order is built on.
TEST_P(ReconWorkspace, TheListsCalculatedColumnsFollowEachLinesClearing) {
  conn->execute(QStringLiteral("update _Transes set tr_CheckMarks = 1 where tr_Order = 2"));
  conn->execute(QStringLiteral("update _ExtTranses set etr_Checked = 1 where etr_OrderNum = 1"));
  openLists();
  auto rows = [](TMasterCDSFrame* f, std::initializer_list<const char*> fields) {
    QStringList out;
    TClientDataSet& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      QStringList row;
      for (const char* name : fields)
        row << ds.FieldByName(QString::fromLatin1(name))->AsString();
      out << row.join(QLatin1Char(' '));
    }
    ds.First();
    return out.join(" | ").toStdString();
  };
  // Number, the amounts as reconciled, cleared, the cleared and the
  // uncleared amounts (debit, credit, each side's net).
  const std::initializer_list<const char*> transFields = {
      "tr_FocusedNum",   "tr_EffDeb",          "tr_EffCre",         "tr_EffAbsAmount",  "tr_Checked",
      "tr_CheckedDeb",   "tr_CheckedCre",      "tr_CheckedDebPos",  "tr_CheckedCrePos", "tr_UncheckedDeb",
      "tr_UnCheckedCre", "tr_UncheckedDebPos", "tr_UnCheckedCrePos"};
  const std::initializer_list<const char*> lineFields = {
      "etr_FocusedNum",    "etr_Amount",       "etr_CheckedDeb",   "etr_CheckedCre",      "etr_CheckedDebPos",
      "etr_CheckedCrePos", "etr_UncheckedDeb", "etr_UnCheckedCre", "etr_UncheckedDebPos", "etr_UnCheckedCrePos"};
  EXPECT_EQ(rows(transes, transFields),
            "7 100 0 100 False 0 0 0 0 100 0 100 -100 | 0 0 100 100 True 0 100 -100 100 0 0 0 0");
  EXPECT_EQ(rows(lines, lineFields), "7 100 100 0 100 -100 0 0 0 0 | 0 100 0 0 0 0 0 100 -100 100");
  transes->SetLineChecked(true);
  lines->DynCDS->Last();
  lines->SetLineChecked(true);
  EXPECT_EQ(rows(transes, transFields),
            "7 100 0 100 True 100 0 100 -100 0 0 0 0 | 0 0 100 100 True 0 100 -100 100 0 0 0 0");
  EXPECT_EQ(rows(lines, lineFields), "7 100 100 0 100 -100 0 0 0 0 | 0 100 0 100 -100 100 0 0 0 0");
}

// Read again, every row takes its place in the server's new order: the
// ties of an amount order follow it (the rows are numbered as they are
// read, not as they were).
TEST_P(ReconWorkspace, ReadAgainTheRowsTakeTheirPlacesInTheServersNewOrder) {
  extLine(3, 4, 5, 100, 0);
  openLists();
  auto column = [](TMasterCDSFrame* f, const char* field) {
    QStringList out;
    TClientDataSet& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QString::fromLatin1(field))->AsString();
    ds.First();
    return out.join(QLatin1Char(' '));
  };
  lines->mi_AmountOrder->Click();
  transes->mi_AmountOrder->Click();
  // Three statement lines of 100 by date; voucher lines of 100 by line
  // order (due numbers 7 and none).
  EXPECT_EQ(column(lines, "etr_OrderNum"), QStringLiteral("1 2 3"));
  EXPECT_EQ(column(transes, "tr_DueNum"), QStringLiteral("7 "));
  conn->execute(QStringLiteral("update _ExtTranses set etr_Date = ? where etr_OrderNum = 3"),
                {DbValue::fromDateTime(day(1))});
  conn->execute(QStringLiteral("update _Transes set tr_Order = 3 - tr_Order"));
  lines->LoadLines();
  transes->ApplyReconParams();
  EXPECT_EQ(column(lines, "etr_OrderNum"), QStringLiteral("3 1 2"));
  EXPECT_EQ(column(lines, "etr_OrgOrder"), QStringLiteral("1 2 3"));
  EXPECT_EQ(column(transes, "tr_DueNum"), QStringLiteral(" 7"));
  EXPECT_EQ(column(transes, "tr_OrgOrder"), QStringLiteral("1 2"));
  transes->mi_OriginalOrder->Click();
  EXPECT_EQ(column(transes, "tr_DueNum"), QStringLiteral(" 7"));
}

// Statement lines with voucher lines of the same number and balance,
// stored a group at a time: the reference is that of the group's first
// statement line; reversed amounts match the other side.
TEST_P(ReconWorkspace, AutomaticClearingOfStatementLinesWithVoucherLines) {
  const struct {
    const char* what;
    bool reverse;
    const char* said;
    int cleared;
  } cases[] = {
      {"debit against debit", false, "", 1},
      {"reversed: a debit matches only a credit", true, SReconExtNoAutoCheck, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resetMarks();
    open();
    QString got;
    {
      ModalSteps steps;
      if (!*c.said)
        steps.Then([](TCustomForm* f) {
          auto* d = dynamic_cast<TETAutoCheckDlg*>(f);
          ASSERT_TRUE(d);
          d->btn_Yes->Click();
        });
      got = said([&] { window->AutoClearByNumber(c.reverse); });
    }
    EXPECT_EQ(got, QString::fromUtf8(c.said));
    EXPECT_EQ(storedTransMarks(), c.cleared);
    EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_Checked = 1")), c.cleared);
    if (c.cleared)
      EXPECT_EQ(storedRef(1), QStringLiteral("3/1"));
    window->Free();
    window = nullptr;
  }
}

// Two statement lines of number 7 (100 and 50) against one voucher line
// of 150: cleared together, the voucher line takes the reference of the
// line of 50 (the smaller first). With every group confirmed, Cancel at the
// second keeps the first.
TEST_P(ReconWorkspace, AGroupTakesItsFirstLinesReferenceAndCancelKeepsEarlierGroups) {
  conn->execute(QStringLiteral("delete from _ExtTranses"));
  conn->execute(QStringLiteral("delete from _Transes"));
  extLine(4, 5, 7, 100, 0);
  extLine(5, 6, 7, 50, 0);
  extLine(6, 7, 9, 0, 30);
  transLine(1, 150, 0, 7);
  transLine(2, 0, 30, 9);
  open();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TETAutoCheckDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_TRUE(d->lbl_TransCount->Caption().contains(QStringLiteral("3")));
      static_cast<QCheckBox*>(d->cb_ConfirmEach)->click();
      d->btn_Yes->Click();
    });
    steps.Answer(mrYes).Answer(mrCancel);
    EXPECT_EQ(said([&] { window->AutoClearByNumber(false); }), QString());
    ASSERT_EQ(steps.Messages.size(), 2u);
    EXPECT_TRUE(steps.Messages[0].contains(rw("شماره موكد: 7")));
    EXPECT_TRUE(steps.Messages[0].contains(rw("تعداد سطرهاي همشماره: 2")));
  }
  EXPECT_EQ(storedRef(1), QStringLiteral("3/5"));
  EXPECT_EQ(storedRef(2), QString()) << "the cancelled group";
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_Checked = 1")), 2);
  // From the voucher line to its statement line and back.
  window->TransesFrame()->DynCDS->SetRecNo(1);
  EXPECT_EQ(said([&] { window->LocateExtLineByTrans(); }), QString());
  EXPECT_EQ(window->GetExtLineRef(), QStringLiteral("3/5"));
  window->TransesFrame()->DynCDS->SetRecNo(2);
  EXPECT_EQ(said([&] { window->LocateTransByExtLine(); }), QString());
  EXPECT_EQ(window->TransesFrame()->DynCDS->RecNo(), 1);
  window->ExtTransesFrame()->DynCDS->Last();
  EXPECT_EQ(said([&] { window->LocateTransByExtLine(); }), FormatV(rw(SReconTransNotFound), QStringLiteral("3/6")));
  window->TransesFrame()->DynCDS->SetRecNo(2);
  EXPECT_EQ(said([&] { window->LocateExtLineByTrans(); }), FormatV(rw(SReconExtLineNotFound), QString()));
}

// Voucher lines cleared by hand: marked lines whose sums differ are
// refused; unifying gives the line without a number the other's, stored.
TEST_P(ReconWorkspace, MarkedVoucherLinesClearAndUnifyTogether) {
  conn->execute(QStringLiteral("update _Transes set tr_DueNum = 15 where tr_Order = 1"));
  conn->execute(QStringLiteral("update _Transes set tr_Cre = 990000 where tr_Order = 2"));
  open();
  TReconTransesCDSFrame* t = window->TransesFrame();
  EXPECT_EQ(said([&] { t->CheckSelected(true, true, {1, 2}); }), rw(SReconTransesSumsDiffer));
  const int decimals = window->Params().CurrFracDigits;
  EXPECT_EQ(t->SelectionText({1, 2}),
            FormatV(rw("تعداد رخدادهاي انتخاب شده: 2  - جمع بدهكار: %s  - جمع بستانكار: %s   (اختلاف: %s)"),
                    reconui::MoneyText(Currency(100), decimals), reconui::MoneyText(Currency(99), decimals),
                    reconui::MoneyText(Currency(1), decimals)));
  EXPECT_EQ(storedTransMarks(), 0);
  conn->execute(QStringLiteral("update _Transes set tr_Cre = 1000000 where tr_Order = 2"));
  t->ApplyReconParams();
  EXPECT_FALSE(t->SelectionText({1, 2}).contains(QLatin1Char('('))) << "no tail when the sums agree";
  EXPECT_EQ(said([&] { t->CheckSelected(true, true, {1, 2}); }), QString());
  EXPECT_EQ(storedTransMarks(), 2);
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Transes where tr_DueNum = 15")), 2);
  EXPECT_EQ(storedRef(1), QString()) << "clearing by hand leaves the reference";
  // No voucher line is made in this list.
  EXPECT_THROW(t->DynCDS->Append(), EAbort);
  EXPECT_EQ(t->DynCDS->RecordCount(), 2);
}

// The main window's questions: the account and detail keys; the detail's
// reports are not answered without a detail; the account's reach their
// opener with the range and the line.
TEST_P(ReconWorkspace, TheMainWindowsQuestionsAboutTheAccount) {
  open();
  std::vector<TTransMDRepDrill> opened;
  SetTransMDRepOpener(tmmAccTrans, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  SetTransMDRepOpener(tmmDetTrans, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  auto send = [&](unsigned m) {
    TMessage msg;
    msg.Msg = m;
    window->WndProc(msg);
    return int(msg.Result);
  };
  EXPECT_EQ(send(tmmAskAccKey), acc);
  EXPECT_EQ(send(tmmAskDetKey), 0);
  EXPECT_EQ(send(tmmDetTrans), 0);
  EXPECT_EQ(send(tmmDetLedger), 0);
  EXPECT_EQ(send(tmmAccTrans), 1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].MasterKey, acc);
  EXPECT_EQ(opened[0].TransKey, window->TransesFrame()->DynCDS->GetFieldInt(QStringLiteral("tr_Key")));
  SetTransMDRepOpener(tmmAccTrans, nullptr);
  SetTransMDRepOpener(tmmDetTrans, nullptr);
}

// Each list's workbook shows its cleared rows in money green, the others
// not.
TEST_P(ReconWorkspace, TheWorkbooksShowClearedRowsInMoneyGreen) {
  conn->execute(QStringLiteral("update _Transes set tr_CheckMarks = 1 where tr_Order = 1"));
  conn->execute(QStringLiteral("update _ExtTranses set etr_Checked = 1 where etr_OrderNum = 2"));
  open();
  for (TBaseCDSFrame* f :
       {static_cast<TBaseCDSFrame*>(window->TransesFrame()), static_cast<TBaseCDSFrame*>(window->ExtTransesFrame())}) {
    SCOPED_TRACE(f->ClassInfo()->Name.toStdString());
    const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, f->GetMstGrid()); });
    QSet<QString> greenRows, otherRows;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
      const QString row = it.key().mid(it.key().indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
      if (it.value().toObject()[QStringLiteral("fill")].toString() == QStringLiteral("C0DCC0"))
        greenRows << row;
      else
        otherRows << row;
    }
    EXPECT_EQ(greenRows.size(), 1) << "one cleared row";
    EXPECT_FALSE(otherRows.isEmpty());
  }
  // On screen the same rows are money green.
  window->SetBounds(0, 0, 900, 640);
  window->SetTiled(true);
  window->Show();
  picture(window, "ReconFrameCleared.png");
}

// Search and replace in the statement lines' descriptions, each case from
// the same stored descriptions: an exact match replaces only the equal
// text, an empty search fills the empty descriptions, a backward walk from
// the first row tests that row only.
TEST_P(ReconWorkspace, SearchAndReplaceInTheLinesDescriptions) {
  extLine(3, 4, 0, 0, 40);
  const struct {
    const char* what;
    const char* search;
    const char* replace;
    int kind, scope;
    const char* expected;  // the three descriptions after the walk
    bool notFound;
  } cases[] = {
      {"exact ABC", "ABC", "Z", 1, 0, "Z|xABC|", false},
      {"contains ABC", "ABC", "Z", 0, 0, "Z|xZ|", false},
      {"empty fills empty", "", "X", 0, 0, "ABC|xABC|X", false},
      {"backward from the first row", "xABC", "Y", 0, 2, "ABC|xABC|", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    conn->execute(
        QStringLiteral("update _ExtTranses set etr_Desc = case etr_OrderNum when 1 then 'ABC' when 2 then "
                       "'xABC' else null end"));
    open();
    TExtTransesCDSFrame* lines = window->ExtTransesFrame();
    lines->DynCDS->First();
    TReplaceOptions o;
    o.SearchText = QString::fromUtf8(c.search);
    o.ReplaceText = QString::fromUtf8(c.replace);
    o.SearchKind = c.kind;
    o.Scope = c.scope;
    o.Confirm = false;
    o.AllOccurrences = true;
    {
      ModalSteps steps;
      if (c.notFound)
        steps.Answer(mrOk);
      lines->ReplaceInDescs(o);
      if (c.notFound)
        EXPECT_EQ(steps.Messages, QStringList{FormatV(rw(SExtSearchNotFound), o.SearchText)});
    }
    QStringList stored;
    auto q = conn->query(QStringLiteral("select etr_Desc from _ExtTranses order by etr_OrderNum"));
    while (q->next())
      stored << q->value(0).toString();
    EXPECT_EQ(stored.join(QLatin1Char('|')), QString::fromUtf8(c.expected));
    window->Free();
    window = nullptr;
  }
}

// With no marked rows, Shift+Enter through the window clears the current
// line of the active list and moves to the next; Shift+Del unclears it.
TEST_P(ReconWorkspace, TheClearingKeysWorkOnTheCurrentLine) {
  open();
  TReconTransesCDSFrame* t = window->TransesFrame();
  // The user is in the voucher lines' grid: the window's keys go there.
  t->SetFocusControl(nullptr);
  EXPECT_EQ(window->ActiveFrame(), t);
  t->DynCDS->First();
  quint16 key = QtKeyToVK(Qt::Key_Return);
  window->FrameKeyDown(key, 1u << ssShift);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(storedTransMarks(), 1);
  EXPECT_EQ(t->DynCDS->RecNo(), 2) << "on to the next line";
  t->DynCDS->First();
  key = QtKeyToVK(Qt::Key_Delete);
  window->FrameKeyDown(key, 1u << ssShift);
  EXPECT_EQ(storedTransMarks(), 0);
  key = QtKeyToVK(Qt::Key_Return);
  window->FrameKeyDown(key, (1u << ssShift) | (1u << ssCtrl));
  EXPECT_EQ(storedTransMarks(), 0) << "not with Ctrl";
}

// Deleting a statement line asks first: No keeps it, Yes deletes it.
TEST_P(ReconWorkspace, DeletingALineAsksFirst) {
  open();
  TExtTransesCDSFrame* lines = window->ExtTransesFrame();
  for (TModalResult answer : {mrNo, mrYes}) {
    ModalSteps steps;
    steps.Answer(answer);
    lines->DynCDS->First();
    said([&] { lines->DynCDS->Delete(); });
    EXPECT_EQ(steps.Messages, QStringList{rw(SExtLineDelete)});
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses")), 1);
}

// A new statement from a text file through the statements' insert: the
// statement is stored, then the lines screen takes the lines of the file
// inside its range only, and shows them.
TEST_P(ReconWorkspace, ANewStatementFromAFileFillsTheLinesScreen) {
  auto* def = Create<TAccExTrImpDef>(nullptr);
  def->SourceKind = iskDelimitedText;
  def->TextSep = QStringLiteral(";");
  def->AmountKind = akDebCre;
  def->KeepFieldsInShape();
  const int src[] = {1, 0, 2, 0, 5, 0, 3, 4};
  for (int i = 0; i < 8; ++i)
    def->Field(i)->SrcIndex = src[i];
  def->Field(afnDate)->LatinDate = true;
  def->Field(afnDate)->FourDigitYear = true;
  const int defKey = app->InsertInstance(0, rw("بانك"), QString::fromLatin1(SAccExTrImpDefClassName),
                                         TDfmWriter().WriteRoot(def, nullptr), 0, 0);
  def->Free();
  const QString file = testkit::tempDir() + QStringLiteral("/statement.txt");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Farvardin 32 and 43 fall in the new statement's range; 103 does not.
    f.write("1;20240420;5000;0;a\r\n2;20240501;0;2500;b\r\n3;20240630;700;0;c\r\n");
  }
  open();
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TExtBatchDlg*>(f);
      ASSERT_TRUE(d);
      d->SetSourceKind(eskImpDef);
      d->edt_FilePath->SetText(file);
      for (int i = 0; i < d->cb_ImpDef->Items()->Count(); ++i)
        if (int(reinterpret_cast<intptr_t>(d->cb_ImpDef->Items()->Objects(i))) == defKey)
          d->cb_ImpDef->SetItemIndex(i);
      d->edt_StDate->SetDate(day(31));
      d->edt_EndDate->SetDate(day(60));
      d->btn_OK->Click();
    });
    EXPECT_EQ(said([&] { window->ExtBatchesFrame()->AddStatement(); }), QString());
  }
  const int batch4 = count(QStringLiteral("select max(eb_Key) from _ExtBatches"));
  EXPECT_EQ(count(QStringLiteral("select eb_Num from _ExtBatches where eb_Key = %1").arg(batch4)), 4);
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_BatchKey = %1").arg(batch4)), 2);
  EXPECT_EQ(window->ExtTransesFrame()->DynCDS->RecordCount(), 4) << "the screen shows the new lines";
}

// The statement lines saved as an XML file become a new statement: the
// dialog's XML source kind, only the chosen range's lines read.
TEST_P(ReconWorkspace, ANewStatementFromAStatementXMLFile) {
  open();
  const QString file = testkit::tempDir() + QStringLiteral("/recon-lines.xml");
  QFile::remove(file);
  TBaseReconXMLExporter::SetFileChooser([file](QString& f) {
    f = file;
    return true;
  });
  struct Reset {
    ~Reset() { TBaseReconXMLExporter::SetFileChooser({}); }
  } reset;
  window->ExtTransesFrame()->btn_ApplyUpdates->Click();
  ASSERT_TRUE(QFile::exists(file));
  // The lines (days 2 and 3) back on a new statement of the account.
  conn->execute(QStringLiteral("delete from _ExtTranses"));
  conn->execute(QStringLiteral("delete from _ExtBatches"));
  window->ApplyParams();
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TExtBatchDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->rg_SourceKind->Items()->Strings(1), rw("فراخواني از فايل صادره XML"));
      d->SetSourceKind(eskXML);
      EXPECT_FALSE(d->cb_ImpDef->Enabled());
      d->edt_FilePath->SetText(file);
      d->edt_StDate->SetDate(day(1));
      d->edt_EndDate->SetDate(day(2));
      d->btn_OK->Click();
    });
    EXPECT_EQ(said([&] { window->ExtBatchesFrame()->AddStatement(); }), QString());
  }
  const int batch4 = count(QStringLiteral("select max(eb_Key) from _ExtBatches"));
  EXPECT_EQ(count(QStringLiteral("select count(*) from _ExtTranses where etr_BatchKey = %1").arg(batch4)), 1)
      << "day 2 alone lies in 1-2";
  EXPECT_EQ(count(QStringLiteral("select etr_Deb from _ExtTranses where etr_BatchKey = %1").arg(batch4)), 1000000);
  EXPECT_EQ(window->ExtTransesFrame()->DynCDS->RecordCount(), 1) << "the screen shows the new line";
}

VIVUR_ACC_ROADS(ReconWorkspace);

}  // namespace
