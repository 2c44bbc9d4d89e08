// The instrument list as a user works it on both backends, in process and
// over vivur-server: opened from the main window with its dialog, the
// states it shows, the values of a new row and of a copy, the checks
// before a row is saved, the dialog's checks, the duplicate numbers, the
// marked deletes and prints, and the dialog of one instrument; the screens
// drawn offscreen into pictures.
#include "../ReceiptsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/ForcedField.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDlgs.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

#include <QDir>
#include <QFileInfo>

class InstrumentList : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    RegisterReceiptsCommands();
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
    bank = centre("12", OpKindBank, "بانك ملت");
  }
  void TearDown() override {
    ChequeBookHooks() = {};
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    ReceiptsTest::TearDown();
  }
  int instrument(int type, int kind, int num, int book = 0) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, "
                                 "cfcd_ChequeBookKey) values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(kind), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 3, 1)),
                   DbValue(Currency::fromRaw(1000000)), book ? DbValue(book) : DbValue()});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  int chequeBook(int start) {
    conn->execute(
        QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count) values (?, ?, 50)"),
        {DbValue(bank), DbValue(start)});
    return number(QStringLiteral("select max(cfccb_Key) from _CFCChequeBooks"));
  }
  void cashLine(int docKey, qint64 deb, qint64 cre) {
    ++arts;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW) "
                       "values (?, ?, ?, 1, 0, 1)"),
        {DbValue(arts), DbValue(arts), DbValue::fromDateTime(app->SysInf().CurFYStart + 10)});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_Order, tr_Deb, tr_Cre, "
                                 "tr_CFCDocKey, tr_CFCDocRel) values (?, ?, 1, 1, ?, ?, ?, 1)"),
                  {DbValue(art), DbValue(acc), DbValue(Currency::fromRaw(deb)), DbValue(Currency::fromRaw(cre)),
                   DbValue(docKey)});
  }
  // The list read with the parameters (no dialog).
  TCFCDocsCDSFrame* docs(const std::function<void(TCFCDocsParams&)>& set = {}) {
    auto* f = Create<TCFCDocsCDSFrame>();
    frames.push_back(f);
    TCFCDocsParams& p = f->DocParams();
    p.States = CFCAllStates;
    p.AllDepts = true;
    p.AllFYs = true;
    if (set)
      set(p);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static QString refusalOf(const std::function<void()>& act) {
    try {
      act();
    } catch (const EAbort&) {
      return QStringLiteral("<abort>");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  int acc = 0, bank = 0, arts = 0;
  TParentForm* host = nullptr;
};

// The main window's command opens the list with its dialog; a new
// instrument reads new, one with only cash events out, a voided one void.
TEST_P(InstrumentList, TheCommandOpensTheListWithItsDialogAndItsStates) {
  instrument(CFCTypeReceivable, CFCKindCheque, 1);
  const int cash = instrument(CFCTypeCashReceipt, CFCKindCheque, 2);
  cashLine(cash, 1000000, 0);
  const int voided = instrument(CFCTypeReceivable, CFCKindCheque, 3);
  conn->execute(QStringLiteral("update _CFCDocs set cfcd_Void = 1 where cfcd_Key = ?"), {DbValue(voided)});
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_CFCDocs"));
  ASSERT_TRUE(command);
  host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TReportParams::MainWindow = host;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TCFCDocsParamsDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), t("مدارك دريافت و پرداخت"));
      dlg->ContentFrame->clb_States->SetCheckedBits(CFCAllStates);
      picture(form, "CFCDocsParamsDlg.png");
      form->SetModalResult(mrOk);
    });
    (*command)();
  }
  ASSERT_FALSE(host->Frames.empty());
  auto* list = dynamic_cast<TCFCDocsCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(list);
  frames.push_back(list);
  QStringList states;
  TDynamicCDS& ds = *list->DynCDS;
  for (ds.First(); !ds.Eof(); ds.Next())
    states << RequireCFCDocsDD().GetDocStateName(ds.FieldByName(QStringLiteral("cfcd_State"))->AsInteger());
  EXPECT_EQ(states, (QStringList{t("جديد"), t("باطل شده"), t("خارج شده")}));
  picture(list, "CFCDocsList.png");
}

// A list of one kind inserts that kind; a bank cheque is receivable; the
// list's amount, date and type go into a new row, which is no change yet.
TEST_P(InstrumentList, ANewRowTakesTheListsValues) {
  const struct {
    int kinds, newType;
    int wantKind, wantType;  // -1: empty
  } cases[] = {
      {1 << CFCKindNote, -1, CFCKindNote, -1},
      {1 << CFCKindBankCheque, -1, CFCKindBankCheque, CFCTypeReceivable},
      {CFCAllKinds, CFCTypePayable, -1, CFCTypePayable},
  };
  for (const auto& c : cases) {
    TCFCDocsCDSFrame* f = docs([&](TCFCDocsParams& p) {
      p.Kinds = c.kinds;
      p.NewType = c.newType;
      p.NewAmount = Currency::fromRaw(-50000);
      p.NewDate = EncodeDate(2024, 5, 6);
    });
    TOrvaCDS& ds = *f->DynCDS;
    ds.Insert();
    auto value = [&](const char* name) {
      TField* fl = ds.FieldByName(QString::fromLatin1(name));
      return fl->IsNull() ? -1 : fl->AsInteger();
    };
    EXPECT_EQ(value("cfcd_Kind"), c.wantKind) << c.kinds;
    EXPECT_EQ(value("cfcd_Type"), c.wantType) << c.kinds;
    EXPECT_EQ(ds.FieldByName(QStringLiteral("cfcd_Amount"))->AsCurrency(), Currency::fromRaw(50000));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("cfcd_Date"))->AsDateTime(), EncodeDate(2024, 5, 6));
    EXPECT_EQ(value("cfcd_WaitDays"), 0);
    EXPECT_FALSE(ds.Modified());
    ds.Cancel();
  }
  // Refused outright when the list takes no new instruments.
  TCFCDocsCDSFrame* f = docs([](TCFCDocsParams& p) { p.NoInsert = true; });
  EXPECT_THROW(f->DynCDS->Insert(), EAbort);
  EXPECT_FALSE(f->btn_Insert->Visible());
  // The events of an instrument are there; its cheque print waits for the
  // cheque-sheet screen.
  EXPECT_TRUE(f->btn_Events->Visible());
  EXPECT_FALSE(f->mi_PrintCheque->Enabled());
}

// Alt+Enter copies the row above with its number increased, a number 0
// staying 0.
TEST_P(InstrumentList, ACopyTakesTheRowAboveWithTheNextNumber) {
  for (int num : {7, 0}) {
    conn->execute(QStringLiteral("delete from _CFCDocs"));
    instrument(CFCTypePayable, CFCKindNote, 1);
    const int above = instrument(CFCTypePayable, CFCKindNote, 2);
    TCFCDocsCDSFrame* f = docs();
    TOrvaCDS& ds = *f->DynCDS;
    ASSERT_TRUE(ds.Locate(QStringLiteral("cfcd_Key"), above));
    // The server keeps numbers from 1: a number 0 of older data stands in
    // the grid only.
    f->MainDSD->FindField(QStringLiteral("cfcd_Num"))->RangeInf()->RangeCtrl = drcNone;
    {
      const bool log = ds.LogChanges();
      ds.SetLogChanges(false);
      ds.Edit();
      ForceFieldValue(ds.FieldByName(QStringLiteral("cfcd_Num")), num);
      ds.Post();
      ds.SetLogChanges(log);
    }
    ds.Last();
    ds.Next();  // at the end: the row above a new one is the last
    quint16 key = 13;
    f->FrameKeyDown(key, TShiftState(1u << ssAlt));
    EXPECT_EQ(key, 0);
    ASSERT_EQ(ds.State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("cfcd_Kind")), CFCKindNote);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("cfcd_Type")), CFCTypePayable);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("cfcd_Amount"))->AsCurrency(), Currency::fromRaw(1000000));
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("cfcd_Num")), num == 0 ? 0 : num + 1) << num;
    ds.Cancel();
  }
}

// The checks before a row is saved, each with its text, in order; a
// voided row shows the void state.
TEST_P(InstrumentList, TheChecksBeforeSavingInOrder) {
  const int book = chequeBook(100);
  TCFCDocsCDSFrame* f = docs();
  TOrvaCDS& ds = *f->DynCDS;
  const struct {
    const char* what;
    std::vector<std::pair<const char*, QVariant>> values;
    const char* refusal;
  } cases[] = {
      {"a currency amount without a currency",
       {{"cfcd_Kind", CFCKindCheque}, {"cfcd_Type", 0}, {"cfcd_CurrAmount", 5}},
       SCFCNoCurrency},
      {"a bank cheque payable",
       {{"cfcd_Kind", CFCKindBankCheque}, {"cfcd_Type", CFCTypePayable}},
       SCFCBankChequeReceivable},
      {"an issued cheque without a book",
       {{"cfcd_Kind", CFCKindCheque}, {"cfcd_Type", CFCTypeCashPayment}},
       SCFCIssuedNeedsBook},
      {"a new cheque of a disabled book",
       {{"cfcd_Kind", CFCKindCheque}, {"cfcd_Type", CFCTypePayable}, {"cfcd_ChequeBookKey", book}},
       SCFCBookDisabled},
      {"a promissory note paid in cash",
       {{"cfcd_Kind", CFCKindNote}, {"cfcd_Type", CFCTypeCashPayment}},
       SCFCNoteNature},
  };
  ChequeBookHooks().IsDisabled = [book](int key) { return key == book; };
  for (const auto& c : cases) {
    ds.Insert();
    ds.FieldByName(QStringLiteral("cfcd_Num"))->SetAsInteger(105);
    ds.FieldByName(QStringLiteral("cfcd_Date"))->SetAsDateTime(EncodeDate(2024, 3, 1));
    ds.FieldByName(QStringLiteral("cfcd_Amount"))->SetAsCurrency(Currency::fromRaw(10000));
    for (const auto& [name, v] : c.values)
      ds.FieldByName(QString::fromLatin1(name))->SetValue(v);
    EXPECT_EQ(refusalOf([&] { ds.Post(); }), t(c.refusal)) << c.what;
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert) << c.what;
    ds.Cancel();
  }
  ChequeBookHooks().IsDisabled = nullptr;
  // A receivable with a book: No keeps the row in insert, Yes clears it.
  ds.Insert();
  for (const auto& [name, v] : std::vector<std::pair<const char*, QVariant>>{{"cfcd_Kind", CFCKindCheque},
                                                                             {"cfcd_Type", 0},
                                                                             {"cfcd_Num", 9},
                                                                             {"cfcd_Date", EncodeDate(2024, 3, 1)},
                                                                             {"cfcd_Amount", 1},
                                                                             {"cfcd_ChequeBookKey", book}})
    ds.FieldByName(QString::fromLatin1(name))->SetValue(v);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(refusalOf([&] { ds.Post(); }), QStringLiteral("<abort>"));
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], t(SCFCChequeBookClear));
  }
  ds.FieldByName(QStringLiteral("cfcd_Void"))->SetAsBoolean(true);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(refusalOf([&] { ds.Post(); }), QString());
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCDocs where cfcd_Num = 9 and cfcd_ChequeBookKey is null "
                                  "and cfcd_Void = 1")),
            1);
  ASSERT_TRUE(ds.Locate(QStringLiteral("cfcd_Num"), 9));
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("cfcd_State")), CFCStateVoid);
}

// The dialog's checks in their order, each with its text.
TEST_P(InstrumentList, TheDialogChecksItsChoicesInOrder) {
  TCFCDocsCDSFrame* f = docs();
  auto* dlg = static_cast<TCFCDocsParamsDlg*>(f->CreateReportDlg());
  struct FreeDocsDlg {
    TReportDlg* d;
    ~FreeDocsDlg() { d->Free(); }
  } guard{dlg};
  TCFCDocsContentFrame& c = *dlg->ContentFrame;
  const struct {
    const char* what;
    std::function<void()> set;
    const char* refusal;
  } cases[] = {
      {"dates",
       [&] {
         c.edt_StDate->SetDate(EncodeDate(2024, 5, 2));
         c.edt_EndDate->SetDate(EncodeDate(2024, 5, 1));
       },
       SCFCDocsDateOrder},
      {"kinds", [&] { c.clb_Kinds->SetCheckedBits(0); }, SCFCDocsNoKind},
      {"types", [&] { c.clb_Types->SetCheckedBits(0); }, SCFCDocsNoType},
      {"states", [&] { c.clb_States->SetCheckedBits(0); }, SCFCDocsNoState},
      {"detail codes",
       [&] {
         c.edt_DetStCode->SetCode(QStringLiteral("9"));
         c.edt_DetEndCode->SetCode(QStringLiteral("10"));
       },
       SCFCDocsDetOrder},
      {"a cheque book",
       [&] {
         c.rb_OneCB->SetChecked(true);
         c.UpdateEnabling();
       },
       SCFCDocsNoBook},
      {"an entity",
       [&] {
         c.rb_AccPack->SetChecked(true);
         c.UpdateEnabling();
       },
       SCFCDocsNoAccPack},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    dlg->ParamsToControls(f);
    // Every check before this one passes; this one and those after fail.
    for (size_t j = i; j < std::size(cases); ++j)
      cases[j].set();
    EXPECT_EQ(refusalOf([&] { c.CheckParams(); }), t(cases[i].refusal)) << cases[i].what;
  }
  // The bank and the cheque book only for issued cheques.
  dlg->ParamsToControls(f);
  c.clb_Types->SetCheckedBits(1 << CFCTypeReceivable);
  c.UpdateEnabling();
  EXPECT_FALSE(c.rb_OneCB->Enabled());
  EXPECT_FALSE(c.rb_OneBank->Enabled());
  c.clb_Types->SetCheckedBits(1 << CFCTypePayable);
  c.UpdateEnabling();
  EXPECT_TRUE(c.rb_OneCB->Enabled());
  EXPECT_TRUE(c.rb_OneBank->Enabled());
  // Without 215 and 216 neither all years nor all departments.
  withoutFacilities({215, 216});
  dlg->ParamsToControls(f);
  EXPECT_FALSE(c.rb_AllFYs->Enabled());
  EXPECT_FALSE(c.rb_AllFYs->Checked());
  EXPECT_FALSE(c.rb_AllDepts->Checked());
  EXPECT_FALSE(c.rb_AllDepts->Enabled());
}

// The same number of one kind and type is a duplicate within one book,
// and no duplicate across two books.
TEST_P(InstrumentList, DuplicateNumbersByKindTypeAndBook) {
  // Two books of the bank whose ranges both hold 101.
  const int b1 = chequeBook(100), b2 = chequeBook(60);
  instrument(CFCTypePayable, CFCKindCheque, 101, b1);
  instrument(CFCTypePayable, CFCKindCheque, 101, b2);
  TCFCDocsCDSFrame* f = docs();
  EXPECT_TRUE(f->DuplicateLines().isEmpty());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->mi_DuplicatesClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0],
              t("شماره هيچيک از 2 مدرک بازنمايي شده در فهرست (با توجه به نوع و ماهيت) تکراري نيست."));
  }
  instrument(CFCTypeReceivable, CFCKindNote, 5);
  instrument(CFCTypeReceivable, CFCKindNote, 5);
  instrument(CFCTypeReceivable, CFCKindNote, 5);
  instrument(CFCTypePayable, CFCKindNote, 5);
  f->RefreshData(false);
  const int here = f->DynCDS->RecNo();
  EXPECT_EQ(f->DuplicateLines(), QStringList{t("سفته دريافتني شماره 5 (تعداد: 3)")});
  EXPECT_EQ(f->DynCDS->RecNo(), here);
}

// Marked rows are deleted together after one confirmation; the delete
// hint follows the marks; the marked print reads the marked keys only.
TEST_P(InstrumentList, MarkedRowsAreDeletedAndPrintedTogether) {
  const int a = instrument(CFCTypeReceivable, CFCKindNote, 1);
  instrument(CFCTypeReceivable, CFCKindNote, 2);
  const int c = instrument(CFCTypeReceivable, CFCKindNote, 3);
  TCFCDocsCDSFrame* f = docs();
  TOrvaCDS& ds = *f->DynCDS;
  EXPECT_EQ(f->btn_Delete->Hint(), t("حذف مدرك تحت مكان نما (Ctrl+Del)"));
  for (int key : {a, c}) {
    ASSERT_TRUE(ds.Locate(QStringLiteral("cfcd_Key"), key));
    f->dbg_List->SelectedRows()->SetCurrentRowSelected(true);
  }
  f->UpdateDeleteHint();
  EXPECT_EQ(f->GetMarkedCount(), 2);
  EXPECT_EQ(f->btn_Delete->Hint(), t("حذف 2 مدرك علامتگذاري شده (Ctrl+Del)"));
  QList<int> marked = f->MarkedKeys();
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, (QList<int>{a, c}));
  // The marked print's condition.
  auto* tmpl = static_cast<TCFCDocsPrnTmpl*>(f->CreatePrnTemplate());
  tmpl->Params->Assign(f->DocParams());
  tmpl->MarkedMode = true;
  tmpl->MarkedKeys = marked;
  tmpl->ApplyParams();
  EXPECT_EQ(tmpl->DynCDS->GetDataSetDef()->WhereClause, QStringLiteral("cfcd_Key in (%1, %2)").arg(a).arg(c));
  tmpl->MarkedKeys.clear();
  tmpl->ApplyParams();
  EXPECT_EQ(tmpl->DynCDS->GetDataSetDef()->WhereClause, QStringLiteral("cfcd_Key < 0"));
  tmpl->Free();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_FALSE(f->DeleteRecord());
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], t("تاييد حذف 2 مدرك علامتگذاري شده.\rتوجه: اطلاعات حذف شده قابل بازگشت نخواهد بود."));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCDocs")), 3);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(f->DeleteRecord());
  }
  f->ApplyUpdates();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCDocs")), 1);
  EXPECT_EQ(shown(f, "cfcd_Num"), QStringList{QStringLiteral("2")});
  EXPECT_EQ(f->GetMarkedCount(), 0);
}

// Without full use the list is read-only; without 573 the void column is.
TEST_P(InstrumentList, WithoutFullUseTheListIsReadOnlyAndVoidNeedsItsRight) {
  instrument(CFCTypeReceivable, CFCKindNote, 1);
  withoutFacilities({573});
  TCFCDocsCDSFrame* f = docs();
  EXPECT_TRUE(f->MainDSD->FindField(QStringLiteral("cfcd_Void"))->ReadOnly);
  setReceiptsUse(2);
  TCFCDocsCDSFrame* g = docs();
  EXPECT_TRUE(g->DynCDS->ReadOnly);
  for (TToolButton* b : {g->btn_GridEdit, g->btn_Insert, g->btn_Delete})
    EXPECT_FALSE(b->Enabled());
}

// The picker returns the chosen row; the dialog of one instrument shows
// the list's row.
TEST_P(InstrumentList, ThePickerAndTheDialogOfOneInstrument) {
  instrument(CFCTypeReceivable, CFCKindNote, 1);
  const int second = instrument(CFCTypeReceivable, CFCKindNote, 2);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* f = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_TRUE(f && dynamic_cast<TCFCDocsCDSFrame*>(f->Frame));
      auto* list = static_cast<TCFCDocsCDSFrame*>(f->Frame);
      EXPECT_TRUE(list->btn_Select->Visible());
      list->btn_SelectClick(nullptr);
    });
    TCFCDocsParams p(RequireCFCDocsDD().dd_CFCDocs);
    p.States = CFCAllStates;
    p.AllDepts = p.AllFYs = true;
    int key = 0, num = 2;
    EXPECT_TRUE(TCFCDocsCDSFrame::SelectDoc(key, num, &p, false));
    EXPECT_EQ(key, second);
    EXPECT_EQ(num, 2);
  }
  TCFCDocsCDSFrame* f = docs();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("cfcd_Key"), second));
  ModalSteps dialog;
  dialog.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TFloatChildForm*>(form);
    ASSERT_TRUE(d && dynamic_cast<TCFCDocsSlvFrame*>(d->Frame));
    auto* e = dynamic_cast<TControl*>(d->Frame->FindComponent(QStringLiteral("edt_Num")));
    ASSERT_TRUE(e);
    picture(form, "CFCDocDialog.png");
    form->SetModalResult(mrCancel);
  });
  f->btn_EditByDlgClick(nullptr);
}

VIVUR_ACC_ROADS(InstrumentList);

// The definition dialogs know the list's two screen kinds, the events of
// one instrument (a form with detail parts) and the list's print.
TEST_P(InstrumentList, TheDefinitionKindsNameTheListAndItsPrint) {
  RegisterReceiptsDefKinds();
  const struct {
    int kind;
    const char *dataDef, *frame;
    bool detail;
  } forms[] = {{CFCDocsListKind, "dd_CFCDocs", "TCFCDocsCDSFrame", false},
               {CFCDocsDlgKind, "dd_CFCDocs", "TCFCDocsSlvFrame", false},
               {CFCDocTransKind, "dd_CFCDocTrans", "TCFCDocTransCDSFrame", true}};
  for (const auto& form : forms) {
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, form.kind);
    ASSERT_TRUE(row && row->DataDef && row->FrameClass.Construct) << form.kind;
    EXPECT_EQ(row->DataDef()->Name(), QString::fromLatin1(form.dataDef)) << form.kind;
    EXPECT_EQ(row->HasDetail, form.detail) << form.kind;
    TBaseCDSFrame* f = row->FrameClass.Construct();
    EXPECT_EQ(f->ClassName(), QString::fromLatin1(form.frame)) << form.kind;
    f->Free();
  }
  const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::PrnTemplates, CFCDocsListKind);
  ASSERT_TRUE(row && row->TemplateClass);
  TPrnTemplate* tmpl = row->TemplateClass(nullptr, row->DataDef());
  EXPECT_EQ(tmpl->ClassName(), QStringLiteral("TCFCDocsPrnTmpl"));
  tmpl->Free();
}
