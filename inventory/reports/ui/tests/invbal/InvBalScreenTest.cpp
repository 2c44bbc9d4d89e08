// The inventory balance's screen on both backends, in process and over
// vivur-server, on its shipped forms: opened from the main window's
// commands through its dialog, its rows against an independent GROUP BY,
// drill-down into the goods card with the row's unit, sub-groups of a
// level row (and none of a leaf), the main window's questions, no rows of
// the user's, and the facilities.
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalDlg.h"
#include "inventory/reports/ui/InvBalPrnDlg.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "inventory/reports/ui/InvBalUserFeeEdit.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/tests/invbal/InvBalFixture.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

QString ibsFa(const char* text) { return QString::fromUtf8(text); }

QString ibsRaised(const std::function<void()>& f) {
  try {
    f();
  } catch (const EAbort&) {
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

class InvBalScreen : public InvBalServed {
 protected:
  static void SetUpTestSuite() {
    InvBalServed::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { RegisterInvBalReports(); });
  }
  void SetUp() override {
    InvBalServed::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    shipped =
        std::make_unique<TRegisteredShipped>(std::initializer_list<std::pair<const char*, TShippedDefinitionsSource>>{
            {"inventory/documents", InvDocumentsShippedDefinitions}});
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedForms(*conn).isEmpty());
    tr.commit();
  }
  void TearDown() override {
    if (host)
      for (TReportCDSFrame* f : framesShown<TReportCDSFrame>())
        f->Free();
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    shipped.reset();
    InvBalServed::TearDown();
  }
  template <class F>
  std::vector<F*> framesShown() const {
    std::vector<F*> out;
    for (QWidget* w : host->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<F*>(w))
        out.push_back(f);
    return out;
  }
  // The balance the menu command opens, its dialog answered with the
  // quantities totalled by unit (and `adjust` of the dialog).
  TInvBalCDSFrame* runCommand(const char* command, const std::function<void(TInvBalDlg*)>& adjust = nullptr) {
    const size_t before = framesShown<TInvBalCDSFrame>().size();
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvBalDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_GT(d->cb_Zfd->Items()->Count(), 0) << "a shipped form to choose";
      d->ContentFrame->cb_GroupByUnit->SetChecked(true);
      d->ContentFrame->UpdateControls();
      if (adjust)
        adjust(d);
      form->SetModalResult(mrOk);
    });
    const TMainCommand* run = FindMainCommand(QString::fromLatin1(command));
    EXPECT_NE(run, nullptr) << command;
    if (!run)
      return nullptr;
    (*run)();
    const std::vector<TInvBalCDSFrame*> now = framesShown<TInvBalCDSFrame>();
    EXPECT_EQ(now.size(), before + 1) << command;
    return now.empty() ? nullptr : now.back();
  }
  // The grid column's caption of a field, empty when the grid lacks it.
  static QString columnTitle(TInvBalCDSFrame* f, const char* field) {
    TZfdDBGrid* grid = f->GetMstGrid();
    if (!grid)
      return QString();
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (grid->Columns()->Items(i)->FieldName() == QLatin1String(field))
        return grid->Columns()->Items(i)->Title()->Caption();
    return QString();
  }

  // The balance's row of each goods item, one a goods item, located by its
  // code: its quantity balance is its lines' (an independent GROUP BY),
  // and `check` judges the rest against the same totals.
  void forEachGoodsRow(TDataSet& ds, const std::function<void(const TSums&)>& check) {
    const std::map<int, TSums> want = sumsByGoods();
    ASSERT_EQ(ds.RecordCount(), int(want.size()));
    for (const auto& [key, s] : want) {
      SCOPED_TRACE(code(key).toStdString());
      ASSERT_TRUE(locate(ds, code(key)));
      EXPECT_EQ(cur(ds, "bal_DebPosAmount"), s.deb - s.cre);
      check(s);
    }
  }

  // The user fee editor run from the frame's button on the rows `marked`
  // (by code) with the cursor on `current`, its dialog answered with the
  // fee source and its value.
  void runFeeEditor(TInvBalCDSFrame* f, const std::vector<const char*>& marked, const char* current, int kind,
                    const Currency& fixed, int percent) {
    TDataSet* ds = f->DynCDS.get();
    TZfdDBGrid* grid = f->GetMstGrid();
    ASSERT_NE(grid, nullptr);
    for (const char* code : marked) {
      ASSERT_TRUE(locate(*ds, QString::fromLatin1(code)));
      grid->SelectedRows()->Select(ds->GetBookmark(), true);
    }
    ASSERT_TRUE(locate(*ds, QString::fromLatin1(current)));
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvBalUserFeeEditDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->rb_Kinds[kind]->SetChecked(true);
      d->rb_FeeKindClick(nullptr);
      d->edt_FixedFee->SetAsCurrency(fixed);
      d->edt_PercentFee->SetAsInteger(percent);
      d->btn_OK->Click();
    });
    f->btn_UserFeeMultiEditClick(nullptr);
  }

  TParentForm* host = nullptr;
  std::unique_ptr<TRegisteredShipped> shipped;
};

// The goods balance from the menu: the shipped form's columns over a row
// per operational goods item with its lines' balance and value.
TEST_P(InvBalScreen, TheGoodsBalanceFromTheMenuShowsItsLinesTotals) {
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetParams().FormIndex, 448);
  EXPECT_NE(f->GetParams().ZfdNum, 0);
  EXPECT_EQ(f->Caption(), ibsFa("گردش و موجودي كالاها"));
  EXPECT_EQ(columnTitle(f, "bal_DebPosAmount"), ibsFa("مقدار - مانده بدهكار مثبت"));
  TDataSet* ds = f->DynCDS.get();
  forEachGoodsRow(*ds, [&](const TSums& s) { EXPECT_EQ(cur(*ds, "bal_DebPosPrice"), s.debPrice - s.crePrice); });
  // The rows are the server's: none are added.
  const int rows = ds->RecordCount();
  EXPECT_EQ(ibsRaised([ds] { ds->Append(); }), QStringLiteral("<silent>"));
  EXPECT_EQ(ds->RecordCount(), rows);
}

// The parent goods' code in a condition's code edit, of the balance and of
// the request balance, takes the goods picker's choice, the picker opening
// at the typed code; a cancelled pick leaves the typed code.
TEST_P(InvBalScreen, TheParentCodeOfAConditionIsPickedFromTheGoods) {
  struct Case {
    TDataSetDef* def;
    bool chosen;
    const char* want;
  } cases[] = {{RequireInvBalDD().dsd_MatBal, true, "102"},
               {RequireInvBalDD().dsd_MatBal, false, "10"},
               {RequireInvBalDD().dsd_MatPreBal, true, "102"},
               {RequireInvBalDD().dsd_MatPreBal, false, "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.def->Name().toStdString() + (c.chosen ? " chosen" : " cancelled"));
    TDDField* parent = c.def->FindField(QStringLiteral("mat_ParentCode"));
    ASSERT_NE(parent, nullptr);
    ASSERT_TRUE(bool(parent->OnEditBtnClick));
    QString seen;
    InvPickers::Register(InvPickers::TKind::Goods, [&](int, QString& code, int& key) {
      seen = code;
      if (!c.chosen)
        return false;
      code = QStringLiteral("102");
      key = gA;
      return true;
    });
    auto* edit = Create<TZfdCodeEdit>(host);
    edit->SetCode(QStringLiteral("10"));
    parent->OnEditBtnClick(edit);
    EXPECT_EQ(seen, QStringLiteral("10"));
    EXPECT_EQ(edit->GetCode(), QString::fromLatin1(c.want));
    delete edit;
  }
  RegisterMatTreePickers();
}

// The user's own unit fee values the row's balance and the other way
// round, on the screen alone; the balance's own columns stay read-only.
TEST_P(InvBalScreen, AUserFeeValuesTheBalanceOnTheScreenOnly) {
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  TDataSet* ds = f->DynCDS.get();
  ASSERT_TRUE(locate(*ds, QStringLiteral("AB1")));
  ASSERT_EQ(cur(*ds, "bal_DebPosAmount"), Currency(6));
  EXPECT_FALSE(f->UserPricesEdited);
  EXPECT_TRUE(ds->FieldByName(QStringLiteral("bal_DebPosAmount"))->ReadOnly);
  EXPECT_FALSE(ds->FieldByName(QStringLiteral("bal_UserFee"))->ReadOnly);
  ds->Edit();
  const Currency fee = Currency::fromRaw(1234567);  // 123.4567
  ds->FieldByName(QStringLiteral("bal_UserFee"))->SetAsCurrency(fee);
  // Six at the fee, kept to the currency's digits plus two.
  EXPECT_EQ(cur(*ds, "bal_UserPrice"), TInvBalDD_DM::UserPriceOf(Currency(6), fee, app->GetMainCurrFracCount()));
  EXPECT_NEAR(cur(*ds, "bal_UserPrice").toDouble(), 740.7402, 0.005);
  ds->Post();
  EXPECT_TRUE(f->UserPricesEdited);
  ds->Edit();
  ds->FieldByName(QStringLiteral("bal_UserPrice"))->SetAsCurrency(Currency(900));
  EXPECT_EQ(cur(*ds, "bal_UserFee"), Currency(150));
  ds->Post();
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  ASSERT_NE(cds, nullptr);
  EXPECT_FALSE(cds->LogChanges()) << "the fees never go to the server";
  // Refreshing asks first; No keeps the edited prices.
  {
    ModalSteps ask;
    ask.Answer(mrNo);
    f->btn_RefreshClick(nullptr);
    EXPECT_EQ(ask.Messages, QStringList{ibsFa(SInvBalLoseUserPrices)});
  }
  ASSERT_TRUE(locate(*ds, QStringLiteral("AB1")));
  EXPECT_EQ(cur(*ds, "bal_UserPrice"), Currency(900));
}

// The user fee dialog names what it changes, enables the value of the
// chosen source only and refuses a fixed fee or a percentage of 0; the
// tariffs, whose picker is not built, are not offered.
TEST_P(InvBalScreen, TheUserFeeDialogChecksTheChosenSource) {
  std::unique_ptr<TInvBalUserFeeEditDlg> d(Create<TInvBalUserFeeEditDlg>(nullptr));
  EXPECT_EQ(d->GetText(), ibsFa(SIBUserFeeCaption));
  EXPECT_FALSE(d->rb_Tariff->Visible());
  d->Fill(TIBUserFeeEditParams{}, 0);
  EXPECT_EQ(d->lbl_Count->Caption(), ibsFa(SIBUserFeeCurrent));
  d->Fill(TIBUserFeeEditParams{}, 3);
  EXPECT_EQ(d->lbl_Count->Caption(), ibsFa(SIBUserFeeMarked) + QStringLiteral("3"));
  struct Case {
    int kind;
    Currency fixed;
    int percent;
    bool fixedOn, percentOn;
    const char* refusal;  // null: accepted
  } cases[] = {{ibfkFixed, Currency(), 0, true, false, SIBUserFeeNoFixed},
               {ibfkFixed, Currency::fromRaw(125000), 0, true, false, nullptr},
               {ibfkPercent, Currency(), 0, false, true, SIBUserFeeNoPercent},
               {ibfkPercent, Currency(), -10, false, true, nullptr},
               {ibfkLastRcv, Currency(), 0, false, false, nullptr},
               {ibfkNormal, Currency(), 0, false, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    d->rb_Kinds[c.kind]->SetChecked(true);
    d->rb_FeeKindClick(d->rb_Kinds[c.kind]);
    EXPECT_EQ(d->FeeKind(), c.kind);
    EXPECT_EQ(d->edt_FixedFee->Enabled(), c.fixedOn);
    EXPECT_EQ(d->edt_PercentFee->Enabled(), c.percentOn);
    d->edt_FixedFee->SetAsCurrency(c.fixed);
    d->edt_PercentFee->SetAsInteger(c.percent);
    d->SetModalResult(mrOk);
    bool can = true;
    ModalSteps answers;
    if (c.refusal)
      answers.Answer(mrOk);
    d->FormCloseQuery(nullptr, can);
    EXPECT_EQ(can, c.refusal == nullptr);
    EXPECT_EQ(answers.Messages, c.refusal ? QStringList{ibsFa(c.refusal)} : QStringList{});
  }
}

// The user fee editor sets the fee of the marked rows (the current row
// when none is marked) from the chosen source, each row's user price
// following its balance, and clears the marks; other rows keep theirs.
TEST_P(InvBalScreen, TheUserFeeEditorSetsTheMarkedRowsFees) {
  // AB1's last receipt, one for 120, is below its highest, 300 for 2.
  line(8, gB1, 0, 1, 120);
  for (const auto& [goods, normal] : {std::pair{gA1, 80}, std::pair{gB1, 40}})
    conn->execute(QStringLiteral("update _Mats set mat_NormalUnitPrice = ? where mat_Key = ?"),
                  {DbValue(Currency(normal)), DbValue(goods)});
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->btn_UserFeeMultiEdit, nullptr);
  EXPECT_TRUE(f->btn_UserFeeMultiEdit->Visible());
  TDataSet* ds = f->DynCDS.get();
  TZfdDBGrid* grid = f->GetMstGrid();
  ASSERT_NE(grid, nullptr);
  const auto userFee = [&](const char* code) {
    EXPECT_TRUE(locate(*ds, QString::fromLatin1(code)));
    return cur(*ds, "bal_UserFee");
  };
  const Currency feeOfC = userFee("C");
  struct Case {
    int kind;
    Currency fixed;
    int percent;
    std::vector<const char*> marked;  // none: the current row, AB1
    Currency wantA1, wantB1;          // the fees of A_1 and AB1 afterwards
  } cases[] = {
      {ibfkFixed, Currency(50), 0, {"A_1", "AB1"}, Currency(50), Currency(50)},
      {ibfkPercent, Currency(), 10, {"AB1"}, Currency(50), Currency(55)},
      // The last receipt's unit price: 12,000 for 12 and 120 for 1.
      {ibfkLastRcv, Currency(), 0, {"A_1", "AB1"}, Currency(1000), Currency(120)},
      // The highest of AB1's: 300 for 2 (500 for 5 is 100).
      {ibfkMaxRcv, Currency(), 0, {}, Currency(1000), Currency(150)},
      // The goods' normal prices, then A_1's raised by 10 %.
      {ibfkNormal, Currency(), 0, {"A_1", "AB1"}, Currency(80), Currency(40)},
      {ibfkPercent, Currency(), 10, {"A_1"}, Currency(88), Currency(40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    runFeeEditor(f, c.marked, "AB1", c.kind, c.fixed, c.percent);
    EXPECT_EQ(grid->SelectedRows()->Count(), 0);
    EXPECT_EQ(userFee("A_1"), c.wantA1);
    EXPECT_EQ(cur(*ds, "bal_UserPrice"), Currency(10) * c.wantA1);
    EXPECT_EQ(userFee("AB1"), c.wantB1);
    EXPECT_EQ(cur(*ds, "bal_UserPrice"), Currency(7) * c.wantB1);
    EXPECT_EQ(userFee("C"), feeOfC);
  }
  EXPECT_TRUE(f->UserPricesEdited);
}

// The grid's totals follow the user fee editor: on a form that sums the
// user prices under the grid, the sum shown is the rows' new prices' once
// the editor has run.
TEST_P(InvBalScreen, TheTotalsFollowTheUserFeeEditor) {
  // The goods balance's form with the user price column summed.
  const QString column = QStringLiteral("_FieldName = 'bal_UserPrice'");
  const int form = conn->scalar(QStringLiteral("select min(fd_Num) from _FormDef where fd_Kind = 448")).toInt();
  QString det =
      conn->scalar(QStringLiteral("select fd_DetDfm from _FormDef where fd_Num = ?"), {DbValue(form)}).toString();
  ASSERT_TRUE(det.contains(column));
  det.replace(column, column + QStringLiteral("\n        Panel.DBText.AggOp = aoSum"));
  conn->execute(QStringLiteral("update _FormDef set fd_DetDfm = ? where fd_Num = ?"), {DbValue(det), DbValue(form)});
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  TDataSet* ds = f->DynCDS.get();
  TZfdDBGrid* grid = f->GetMstGrid();
  ASSERT_NE(grid, nullptr);
  TZfdFooterDBText* total = nullptr;
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (grid->ZfdColumns(i)->FieldName() == QLatin1String("bal_UserPrice"))
      total = grid->ZfdColumns(i)->Panel()->DBText();
  ASSERT_NE(total, nullptr);
  ASSERT_NE(total->Field(), nullptr);
  const auto sumOfRows = [&] {
    Currency sum;
    for (ds->First(); !ds->Eof(); ds->Next())
      sum += cur(*ds, "bal_UserPrice");
    return sum;
  };
  // The sum as the footer writes it: thousands apart, no fraction.
  const auto shown = [](const Currency& c) { return QLocale(QLocale::English).toString(qlonglong(c.toDouble())); };
  ASSERT_EQ(total->Field()->AsCurrency(), sumOfRows());
  struct Case {
    std::vector<const char*> marked;  // none: the current row, C
    int kind;
    Currency fixed;
    int percent;
  } cases[] = {{{"A_1", "AB1"}, ibfkFixed, Currency(50), 0}, {{}, ibfkPercent, Currency(), 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked.size());
    const Currency before = sumOfRows();
    runFeeEditor(f, c.marked, "C", c.kind, c.fixed, c.percent);
    const Currency after = sumOfRows();
    EXPECT_NE(after, before);
    EXPECT_EQ(total->Field()->AsCurrency(), after);
    EXPECT_TRUE(total->Caption().contains(shown(after)))
        << total->Caption().toStdString() << " " << after.toString().toStdString();
  }
}

// A balance without the user fee (the centres') offers no fee button, and
// its editor refuses with the message on the missing column.
TEST_P(InvBalScreen, TheUserFeeIsSetOnlyWhereTheReportHasIt) {
  TInvBalCDSFrame* f = runCommand("mi_CenterBal");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->DynCDS->FindField(QStringLiteral("bal_UserFee")), nullptr);
  ASSERT_NE(f->btn_UserFeeMultiEdit, nullptr);
  EXPECT_FALSE(f->btn_UserFeeMultiEdit->Visible());
  EXPECT_EQ(ibsRaised([f] { TInvBalUserFeeEditor(f, 0).Run(); }), ibsFa(SIBUserFeeNoField));
}

// With edited user prices the print button asks whether they go into the
// print: Cancel prints nothing, Yes prints with them and No without; the
// print dialog follows the answer.
TEST_P(InvBalScreen, ThePrintButtonAsksAboutEditedUserPrices) {
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  TDataSet* ds = f->DynCDS.get();
  ASSERT_TRUE(locate(*ds, QStringLiteral("AB1")));
  ds->Edit();
  ds->FieldByName(QStringLiteral("bal_UserPrice"))->SetAsCurrency(Currency(900));
  ds->Post();
  ASSERT_TRUE(f->UserPricesEdited);
  {
    ModalSteps ask;
    ask.Answer(mrCancel);
    f->btn_PrintClick(nullptr);
    EXPECT_EQ(ask.Messages, QStringList{ibsFa(SInvBalAskUserPrices)});
  }
  for (const auto& [answer, withPrices] : {std::pair{mrYes, true}, std::pair{mrNo, false}}) {
    SCOPED_TRACE(withPrices ? "yes" : "no");
    bool seen = false;
    {
      ModalSteps steps;
      steps.Answer(answer);
      steps.Then([&](TCustomForm* form) {
        seen = dynamic_cast<TZpdPrintDlg*>(form) != nullptr;
        // The screen's rows print through the plain dialog; the report's
        // own print has the report's pages.
        EXPECT_EQ(dynamic_cast<TInvBalPrnDlg*>(form) == nullptr, withPrices);
        EXPECT_EQ(f->PrintWithUserPrices, withPrices);
        form->SetModalResult(mrCancel);
      });
      f->btn_PrintClick(nullptr);
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(f->PrintWithUserPrices);
  }
  // Without edits there is no question.
  f->UserPricesEdited = false;
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    EXPECT_NE(dynamic_cast<TZpdPrintDlg*>(form), nullptr);
    form->SetModalResult(mrCancel);
  });
  f->btn_PrintClick(nullptr);
}

// The centre balance from the menu prints through its print dialog, on
// the shipped column set, to a file that shows the centre's row.
TEST_P(InvBalScreen, TheCentreBalancePrintsFromItsScreen) {
  {
    TRegisteredShipped prints{{"print designer", PrnDefShippedPrints},
                              {"inventory/documents", InvDocumentsShippedDefinitions}};
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  app->GetSettings()->SetUserMDDef(TInvBalRepParams::FormIndexOfKind(ibkCenter), 0, true);
  TInvBalCDSFrame* f = runCommand("mi_CenterBal");
  ASSERT_NE(f, nullptr);
  const QString pdf = testkit::tempDir() + QStringLiteral("/invbal-screen.pdf");
  QFile::remove(pdf);
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  bool seen = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TZpdPrintDlg*>(form);
      ASSERT_NE(d, nullptr);
      seen = true;
      TPrinterSetupFrame* p = d->PrnSetupFrame;
      p->cb_Printers->SetItemIndex(int(p->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
      p->cb_PrintersChange(p->cb_Printers);
      p->cb_PrintToFile->SetChecked(true);
      p->cb_PrintToFileClick(p->cb_PrintToFile);
      p->btn_BrowseClick(nullptr);
      d->btn_Print->Click();
    });
    f->btn_PrintClick(nullptr);
  }
  SetPrintFileChooser({});
  ASSERT_TRUE(seen);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = cupsqueue::PdfPageTexts(pdf, true).join(QStringLiteral("\n"));
  EXPECT_TRUE(text.contains(QLatin1String("shop"))) << text.toStdString();
}

// Each kind's command opens its report with its facility.
TEST_P(InvBalScreen, EveryCommandOpensItsKind) {
  const int set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set') returning ms_Key");
  insertKey(
      "insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order, msl_Amount) values (?, ?, 1, ?) returning "
      "msl_Key",
      {DbValue(set), DbValue(gA1), DbValue(Currency(4))});
  insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (5, ?, 'b') returning ib_Key",
            {DbValue::fromDateTime(F)});
  const struct {
    const char* command;
    int kind, index, rows;
  } cases[] = {{"btn_MatBal", ibkMat, 448, 3},
               {"mi_MatSetBal", ibkMatSet, 449, 1},
               {"mi_CenterBal", ibkCenter, 450, 1},
               {"btn_ICBal", ibkCenter, 450, 1},
               {"mi_BatchBal", ibkBatch, 451, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    TInvBalCDSFrame* f = runCommand(c.command, [set](TInvBalDlg* d) {
      if (d->ContentFrame->cb_Set->Items()->Count() > 0)
        d->ContentFrame->cb_Set->SetItemIndex(0);
      (void)set;
    });
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Kind(), c.kind);
    EXPECT_EQ(f->GetParams().FormIndex, c.index);
    // The batches have no lines of a batch: no row.
    EXPECT_EQ(f->DynCDS->RecordCount(), c.rows);
  }
}

// Enter opens the goods card of the row on its lines of the row's unit.
TEST_P(InvBalScreen, EnterOpensTheGoodsCardWithTheRowsUnit) {
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(locate(*f->DynCDS, QStringLiteral("AB1")));
  EXPECT_EQ(f->GetCurrentMatKey(), gB1);
  const size_t before = framesShown<TMatTransCDSFrame>().size();
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  EXPECT_EQ(enter, 0);
  const std::vector<TMatTransCDSFrame*> cards = framesShown<TMatTransCDSFrame>();
  ASSERT_EQ(cards.size(), before + 1);
  TMatTransCDSFrame* card = cards.back();
  EXPECT_EQ(card->MatParams().MatMaster().MstKey, gB1);
  const TFilterDef* filter = card->GetParams().LinesFilter;
  ASSERT_EQ(filter->Conds()->Count(), 1);
  EXPECT_EQ(filter->Conds()->Items(0)->FieldName, QStringLiteral("itr_MatUnitCode"));
  EXPECT_EQ(filter->Conds()->Items(0)->CondInt, 6);
  int lines = 0;
  for (card->RowsCDS()->First(); !card->RowsCDS()->Eof(); card->RowsCDS()->Next())
    lines += card->RowsCDS()->FieldByName(QStringLiteral("itr_LineKind"))->AsInteger() > 0;
  EXPECT_EQ(
      lines,
      conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_MatKey = ?"), {DbValue(gB1)}).toInt());
  // The balance's own line filter is untouched.
  EXPECT_EQ(f->GetParams().TransFilter->Conds()->Count(), 0);
  // The main window's questions about the current goods.
  TMessage key{fmMatKey, 0, 0, 0};
  f->WndProc(key);
  EXPECT_EQ(int(key.Result), gB1);
  TMessage centre{fmICKey, 0, 0, 0};
  f->WndProc(centre);
  EXPECT_EQ(int(centre.Result), 0);
}

// Ctrl+Enter on a level row: the balance of the goods under it (of its
// code and no other); on an operational row: its message.
TEST_P(InvBalScreen, SubGroupsOfALevelRowAndNoneOfALeaf) {
  TInvBalCDSFrame* f = runCommand("mi_MatBal", [](TInvBalDlg* d) {
    d->ContentFrame->cb_MatMode->SetItemIndex(1);
    d->ContentFrame->edt_MatLevel->SetAsInteger(1);
    d->ContentFrame->cb_MatIPL->SetChecked(true);
  });
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->DynCDS->RecordCount(), 3);
  ASSERT_TRUE(locate(*f->DynCDS, QStringLiteral("A_")));
  const size_t before = framesShown<TInvBalCDSFrame>().size();
  quint16 key = 13;
  f->FrameKeyDown(key, 1u << ssCtrl);
  std::vector<TInvBalCDSFrame*> now = framesShown<TInvBalCDSFrame>();
  ASSERT_EQ(now.size(), before + 1);
  TInvBalCDSFrame* children = now.back();
  EXPECT_EQ(children->Kind(), ibkMat);
  EXPECT_EQ(children->GetParams().BalParams.MatLevel, 2);
  QStringList codes;
  for (children->DynCDS->First(); !children->DynCDS->Eof(); children->DynCDS->Next())
    codes << children->DynCDS->FieldByName(QStringLiteral("mat_Code"))->AsString();
  EXPECT_EQ(codes, QStringList{QStringLiteral("A_1")});
  // The operational C has none.
  ASSERT_TRUE(locate(*f->DynCDS, QStringLiteral("C")));
  EXPECT_EQ(ibsRaised([f] { f->OpenChildren(); }), ibsFa(SInvBalNoMatChildren));
  EXPECT_EQ(framesShown<TInvBalCDSFrame>().size(), before + 1);
}

// The dialog refuses a bad entry with its message, and its enabling
// follows the choices: the balance controls need the quantity totals,
// the critical limits leaf goods.
TEST_P(InvBalScreen, TheDialogChecksItsEntries) {
  const struct {
    const char* name;
    int kind;
    std::function<void(TInvBalContentFrame*)> set;
    const char* message;
  } cases[] = {
      {"goods codes reversed", ibkMat,
       [](TInvBalContentFrame* c) {
         c->edt_MatStCode->SetCode(QStringLiteral("9"));
         c->edt_MatEndCode->SetCode(QStringLiteral("1"));
       },
       SInvBalMatCodeRange},
      {"goods level 21", ibkMat,
       [](TInvBalContentFrame* c) {
         c->cb_MatMode->SetItemIndex(1);
         c->edt_MatLevel->SetAsInteger(21);
       },
       SInvBalLevelRange},
      {"no goods set", ibkMatSet, [](TInvBalContentFrame* c) { c->cb_Set->SetItemIndex(-1); }, SInvBalNoSet},
      {"centre level 0", ibkCenter,
       [](TInvBalContentFrame* c) {
         c->cb_ICMode->SetItemIndex(1);
         c->edt_ICLevel->SetAsInteger(0);
       },
       SInvBalLevelRange},
      {"centre codes reversed", ibkCenter,
       [](TInvBalContentFrame* c) {
         c->edt_ICStCode->SetCode(QStringLiteral("9"));
         c->edt_ICEndCode->SetCode(QStringLiteral("1"));
       },
       SInvBalICCodeRange},
      {"batch codes reversed", ibkBatch,
       [](TInvBalContentFrame* c) {
         c->edt_BatchStCode->SetCode(QStringLiteral("9"));
         c->edt_BatchEndCode->SetCode(QStringLiteral("1"));
       },
       SInvBalBatchRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* f = Create<TInvBalCDSFrame>(c.kind);
    auto* d = static_cast<TInvBalDlg*>(f->CreateReportDlg());
    d->SetReportCreated(false);
    d->ParamsToControls(f);
    c.set(d->ContentFrame);
    EXPECT_EQ(ibsRaised([d] { d->CheckParams(); }), ibsFa(c.message));
    d->Free();
    f->Free();
  }
  auto* f = Create<TInvBalCDSFrame>(ibkMat);
  auto* d = static_cast<TInvBalDlg*>(f->CreateReportDlg());
  d->ParamsToControls(f);
  TInvBalContentFrame* c = d->ContentFrame;
  EXPECT_EQ(ibsRaised([d] { d->CheckParams(); }), QString());
  c->cb_GroupByUnit->SetChecked(false);
  c->UpdateControls();
  EXPECT_FALSE(c->cb_HideNoRemains->Enabled());
  EXPECT_FALSE(c->cb_CritCtrl->Enabled());
  c->cb_GroupByUnit->SetChecked(true);
  c->cb_CritCtrl->SetItemIndex(0);
  c->UpdateControls();
  EXPECT_TRUE(c->cb_HideNoRemains->Enabled());
  EXPECT_TRUE(c->cb_CritCtrl->Enabled());
  EXPECT_FALSE(c->cb_IncludePreTranses->Enabled()) << "requests count only in a limit's control";
  c->cb_CritCtrl->SetItemIndex(2);
  c->UpdateControls();
  EXPECT_TRUE(c->cb_IncludePreTranses->Enabled());
  c->cb_MatMode->SetItemIndex(1);
  c->UpdateControls();
  EXPECT_FALSE(c->cb_CritCtrl->Enabled()) << "a level's rows have no limits";
  EXPECT_TRUE(d->ts_BalFilter->TabVisible());
  EXPECT_EQ(d->ts_BalFilter->Caption(), ibsFa("شرايط كالاها"));
  d->Free();
  f->Free();
}

// A quantity-only user's balance reads its own forms; without the
// facility of the kind nothing opens.
TEST_P(InvBalScreen, TheFacilitiesDecideTheFormsAndTheOpening) {
  withoutFacilities({378});
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetParams().FormIndex, 452);
  withoutFacilities({378, FacInvBalBase + ibkCenter});
  const size_t before = framesShown<TInvBalCDSFrame>().size();
  {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_NE(ibsRaised([] { OpenInvBalReport(ibkCenter); }), QString());
  }
  EXPECT_EQ(framesShown<TInvBalCDSFrame>().size(), before);
  EXPECT_EQ(OpenInvBalReport(7), nullptr);
}

// A quantity-only user's goods balance from the menu: the quantities of
// each goods item are its lines' totals, and the server gives no value,
// fee or account amount, whichever columns the screen asks for.
TEST_P(InvBalScreen, AQuantityOnlyUsersBalanceHasTheQuantitiesAndNoValues) {
  withoutFacilities({378});
  TInvBalCDSFrame* f = runCommand("mi_MatBal");
  ASSERT_NE(f, nullptr);
  TDataSet* ds = f->DynCDS.get();
  forEachGoodsRow(*ds, [&](const TSums& s) {
    ASSERT_NE(s.debPrice, Currency()) << "the fixture has values to withhold";
    for (const char* money : {"bal_DebPosPrice", "bal_DebPrice", "bal_CrePrice", "bal_Fee", "bal_DebPosInHand"})
      if (ds->FindField(QString::fromLatin1(money)))
        EXPECT_EQ(cur(*ds, money), Currency()) << money;
  });
}

VIVUR_ACC_ROADS(InvBalScreen);

}  // namespace
