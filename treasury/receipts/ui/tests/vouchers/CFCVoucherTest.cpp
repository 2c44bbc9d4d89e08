// The receipt and payment voucher editor on both backends, in process and
// over vivur-server: opened by the main window's command, dated earlier
// with the module's own facility, saved with its lines' instruments and
// printed; a cost
// sheet's line kept by the editor and, when a client lets it through, by
// the server; an operational save without the module's facility refused by
// the server.
#include "../ReceiptsFixture.h"

#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "admin/ShippedDefinitions.h"
#include "client/SysInf.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/ForcedField.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "treasury/receipts/ReceiptsShippedForms.h"
#include "treasury/receipts/ui/CFCDocInArtDlg.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocValidators.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"
#include "treasury/receipts/ui/CFCUpdateArtFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// The editor of a client that does not ask the rights it is told to skip:
// what the server alone then decides.
class TLaxCFCEditor : public TCFCUpdateArtFrame {
 public:
  using TCFCUpdateArtFrame::TCFCUpdateArtFrame;
  TChildFrame* CreateArtDlgFrame() override { return Create<TConfirmedCFCArtDlg>(this); }
  std::vector<int> Skipped;
  bool LetCostLines = false;
  void CheckLineEditable(int editKind) override {
    if (!LetCostLines)
      TCFCUpdateArtFrame::CheckLineEditable(editKind);
  }
  void CheckRight(int facility) override {
    if (std::find(Skipped.begin(), Skipped.end(), facility) == Skipped.end())
      TCFCUpdateArtFrame::CheckRight(facility);
  }
  bool HasRight(int facility) override {
    return std::find(Skipped.begin(), Skipped.end(), facility) != Skipped.end() ||
           TCFCUpdateArtFrame::HasRight(facility);
  }
};

// Answers every modal window with OK while it lives; the messages' texts.
struct TAnswerAll {
  QTimer timer;
  QStringList Said;
  TAnswerAll() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* f = dynamic_cast<TCustomForm*>(QApplication::activeModalWidget())) {
        if (auto* m = dynamic_cast<TMessageForm*>(f))
          Said << m->Message->GetText();
        f->SetModalResult(mrOk);
      }
    });
    timer.start();
  }
};

class CFCVouchers : public ReceiptsVoucherTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterReceiptsCommands();
    // The editor's and its dialogs' shipped forms.
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReceiptsShippedForms());
    setReceiptsUse(3);  // a new login reads the forms
    host = Create<TParentForm>(nullptr);
    TArtDispatcher::MainWindow = host;
    cash = account({{"acc_num", 1}, {"acc_name", "صندوق"}});
    bank = account({{"acc_num", 2}, {"acc_name", "بانك"}});
  }
  TDateTime day(int n) const { return app->SysInf().CurFYStart + n; }
  static Currency money(qint64 units) { return Currency::fromRaw(units * 10000); }
  // An instrument of the type (2 cash receipt) and number.
  int doc(int type, int num) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) "
                                 "values (?, 1, ?, ?, ?)"),
                  {DbValue(type), DbValue(num), DbValue::fromDateTime(day(3)), DbValue(money(1000))});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  // A stored receipt and payment voucher of the user; its key.
  int stored(int num, int state, TDateTime date) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                 "art_OwnerSW, art_Version, art_InserterNum) values (?, ?, ?, ?, ?, 1, 1, ?)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(app->GetUserInf().Dept),
                   DbValue(state), DbValue(app->GetUserNum())});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  void storedLine(int art, int order, int acc, qint64 deb, qint64 cre, int costArt = 0) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                 "tr_OwnerSW, tr_CFCDocRel, tr_CostArtKey, tr_Desc) values (?, ?, ?, ?, ?, ?, 1, 0, ?, ?)"),
                  {DbValue(art), DbValue(art), DbValue(order), DbValue(acc), DbValue(money(deb)), DbValue(money(cre)),
                   costArt ? DbValue(costArt) : DbValue(), DbValue(QStringLiteral("line %1").arg(order))});
  }
  template <class T = TCFCUpdateArtFrame>
  T* editor(TDateTime date = 0) {
    auto* e = Create<T>(nullptr, date ? date : day(1), true, app->GetUserInf().Dept);
    useLineFields(e);
    editors.push_back(e);
    return e;
  }
  static void useLineFields(TUpdateArtFrame* e) {
    TDataSetDef* def = e->LinesDef();
    for (QString name : {"tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre", "tr_Curr", "tr_CurrAmount",
                         "tr_Det1Code", "tr_Det1Name", "tr_IsCreCalc", "tr_AccTransCtrl", "tr_Order", "tr_DueDate",
                         "tr_CFCDocKey", "tr_CFCDocRel", "tr_CostArtKey", "cfcd_Num", "cfcd_Type"})
      def->UseField(name, nullptr, QString());
  }
  void addLine(TUpdateArtFrame* e, int acc, qint64 deb, qint64 cre, const char* desc, int docKey = 0, int rel = 0) {
    TOrvaCDS* l = e->TransCDS();
    l->Append();
    l->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
    l->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(t(desc));
    if (deb)
      l->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(money(deb));
    if (cre)
      l->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(money(cre));
    if (docKey) {
      // Written as the instrument dialog leaves it (its check is tested
      // with the instruments).
      TArtMD_DD_DM::SuspendEvents();
      ForceFieldValue(l->FieldByName(QStringLiteral("tr_CFCDocKey")), docKey);
      ForceFieldValue(l->FieldByName(QStringLiteral("tr_CFCDocRel")), rel);
      TArtMD_DD_DM::ResumeEvents();
    }
    l->Post();
  }
  // Saves through the menu, answering the numbers message; the messages.
  QStringList save(TUpdateArtFrame* e) {
    ModalSteps steps;
    steps.Answer(mrOk);
    e->mi_Save->Click();
    return steps.Messages;
  }
  // Whether the editor's save went through; every message it shows on
  // the way is answered with OK.
  static bool applied(TUpdateArtFrame* e) {
    TAnswerAll answer;
    try {
      return e->ApplyUpdates();
    } catch (const Exception&) {
      return false;
    }
  }
  // Answers the instrument dialog with the choice.
  static void choose(ModalSteps& steps, int choice) {
    steps.Then([choice](TCustomForm* form) {
      auto* d = dynamic_cast<TCFCDocInArtDlg*>(form);
      if (!d)
        form->SetModalResult(mrCancel);
      ASSERT_TRUE(d) << form->ClassName().toStdString();
      d->rg_Doc->SetItemIndex(choice);
      d->UpdateControls();
      form->SetModalResult(mrOk);
    });
  }
  int cash = 0, bank = 0;
};

}  // namespace

// The editor asks the module's facilities for the accounting editor's.
TEST_P(CFCVouchers, RightsAreTheModulesOwn) {
  const std::pair<int, int> table[] = {{102, 299}, {103, 300}, {104, 301}, {105, 302}, {106, 304},
                                       {107, 306}, {108, 307}, {109, 308}, {127, 315}, {128, 316},
                                       {129, 317}, {135, 305}, {271, 303}, {110, 110}, {311, 311}};
  for (const auto& [from, to] : table)
    EXPECT_EQ(MapCFCArtFacility(from), to) << from;
  withoutFacilities({102, 299});
  TCFCUpdateArtFrame* e = editor();
  EXPECT_FALSE(e->HasRight(102)) << "299 is missing";
  EXPECT_TRUE(e->HasRight(103)) << "300 is held";
  withoutFacilities({102});
  EXPECT_TRUE(e->HasRight(102)) << "299 stands for 102";
  withoutFacilities({299});
  EXPECT_FALSE(e->HasRight(102)) << "102 alone is the accounting voucher's";
  TAnswerAll answer;
  EXPECT_ANY_THROW(e->CheckRight(102));
  EXPECT_EQ(answer.Said.size(), 1) << "the refusal names the facility";
}

// mi_NewCFCArt opens the editor on a new voucher; dated before the last
// voucher by a user with 299 but not 102, it is saved as a receipt and
// payment voucher with its lines' instruments; its print asks 311.
TEST_P(CFCVouchers, TheCommandOpensANewVoucherThatIsSavedAndPrinted) {
  withoutFacilities({102});
  stored(1, 0, day(40));
  const int cashDoc = doc(2, 501);
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_NewCFCArt"));
  ASSERT_TRUE(command) << "the main window's command is served";
  {
    // The header dialog on its shipped form: the number, date and
    // description with OK and Cancel.
    QStringList fields, buttons;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* f = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_TRUE(f);
      EXPECT_EQ(f->Frame->ClassName(), QStringLiteral("TCFCArtDlgFrame"));
      for (TZfdDBEdit* ed : form->findChildren<TZfdDBEdit*>())
        if (ed->isVisible())
          fields << ed->FieldName();
      for (TZfdBitBtn* b : form->findChildren<TZfdBitBtn*>())
        if (b->isVisible())
          buttons << (b->ZfdCancel() ? QStringLiteral("cancel ") : QStringLiteral("ok ")) + b->Caption();
      picture(form, "CFCArtDlgFrame.png");
      f->Frame->SetModalResult(mrOk);
      form->SetModalResult(mrOk);
    });
    (*command)();
    for (const char* name : {"art_Num", "art_Date", "art_Desc"})
      EXPECT_TRUE(fields.contains(QLatin1String(name))) << name << ": " << fields.join(' ').toStdString();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{t("cancel لغو"), t("ok تصويب")}));
  }
  TCFCUpdateArtFrame* opened = nullptr;
  for (QWidget* w : host->findChildren<QWidget*>())
    if (auto* found = dynamic_cast<TCFCUpdateArtFrame*>(w))
      opened = found;
  ASSERT_TRUE(opened) << "no receipt and payment editor opened";
  EXPECT_EQ(opened->OwnerSW, 1);
  if (opened->Editing())
    opened->CancelUpdates(true);

  // The same editor with its header dialog confirmed: a new voucher.
  auto* e = editor<TLaxCFCEditor>();
  e->SetArtKey(-1);
  e->NewArt(false, day(20));
  ASSERT_TRUE(e->IsNewArt());
  e->DynCDS->Edit();
  e->DynCDS->FieldByName(QStringLiteral("art_Date"))->SetAsDateTime(day(20));
  e->DynCDS->Post();
  TOrvaCDS* l = e->TransCDS();
  for (QString name : {"tr_CFCDocKey", "tr_CFCDocRel", "tr_DueDate", "cfcd_Type", "tr_Desc"})
    ASSERT_TRUE(l->FindField(name)) << name.toStdString();
  addLine(e, cash, 1000, 0, "دريافت نقدي از مشتري", cashDoc, 1);
  addLine(e, bank, 0, 1000, "واريز به بانك");
  EXPECT_EQ(l->FieldByName(QStringLiteral("tr_CFCDocRel"))->AsInteger(), 0) << "a new line has no instrument";
  picture(e, "CFCUpdateArtFrame.png");
  const QStringList said = save(e);
  ASSERT_GT(e->ArtKey, 0) << said.join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(e->IsNewArt());
  const int key = e->ArtKey;
  EXPECT_EQ(number(QStringLiteral("select art_OwnerSW from _Arts where art_Key = ?"), {DbValue(key)}), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ? and art_Date = ?"),
                   {DbValue(key), DbValue::fromDateTime(day(20))}),
            1)
      << "dated before the last voucher";
  EXPECT_EQ(number(QStringLiteral("select tr_CFCDocKey from _Transes where tr_ArtKey = ? and tr_Deb > 0"),
                   {DbValue(key)}),
            cashDoc);
  EXPECT_EQ(number(QStringLiteral("select tr_CFCDocRel from _Transes where tr_ArtKey = ? and tr_Deb > 0"),
                   {DbValue(key)}),
            1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_CFCDocKey is null and "
                                  "tr_CFCDocRel = 0"),
                   {DbValue(key)}),
            1);

  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_OrgArtKey = ?"), {DbValue(key)}), 2)
      << "the lines belong to the voucher they were entered in";
  // The voucher print on the shipped column set: this module's vouchers,
  // the lines in their order with their instruments' numbers.
  TPrnTemplate* made = e->CreatePrnTemplate();
  auto* tmpl = dynamic_cast<TCFCArtPrnTmpl*>(made);
  ASSERT_TRUE(tmpl);
  e->PreparePrnTemplate(tmpl);
  EXPECT_EQ(tmpl->PrnSW, 1);
  const int state = number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(key)});
  EXPECT_EQ(tmpl->PrnStates, state == 0 ? 15 : 14) << "drafts print only for a draft";
  EXPECT_EQ(tmpl->PrnKinds, 15);
  tmpl->BuildWhere();
  tmpl->ApplyOrder();
  EXPECT_EQ(tmpl->LinesDef()->OrderByClause, QStringLiteral("tr_Order"));
  EXPECT_TRUE(tmpl->WhereText().contains(QStringLiteral("art_OwnerSW = 1"))) << tmpl->WhereText().toStdString();
  const QString words = printed(made, "cfc-voucher.pdf");
  for (const char* s : {"دريافتنقديازمشتري", "واريزبهبانك", "صندوق", "501"})
    EXPECT_TRUE(words.contains(cupsqueue::PersianLetters(t(s)))) << s << "\n" << words.toStdString();
  EXPECT_LT(words.indexOf(cupsqueue::PersianLetters(t("دريافتنقديازمشتري"))),
            words.indexOf(cupsqueue::PersianLetters(t("واريزبهبانك"))))
      << "the lines in their order";

  // Without 311 there is no print.
  withoutFacilities({102, 311});
  EXPECT_ANY_THROW(e->CreatePrnTemplate());
}

// The relation of a line to its instrument, judged as the line is posted:
// a cash instrument needs the cash relation, the cash relation no due
// date; a due date not after day zero is dropped; a bulk change is not
// judged line by line.
TEST_P(CFCVouchers, TheLinesInstrumentRelationIsJudgedOnPost) {
  const int cashDoc = doc(2, 601), dueDoc = doc(0, 602);
  auto* e = editor<TLaxCFCEditor>();
  e->SetArtKey(-1);
  e->NewArt(false, day(20));
  ASSERT_TRUE(e->IsNewArt());
  TOrvaCDS* l = e->TransCDS();
  const struct Case {
    int docKey, type, rel, due;
    const char* refusal;
  } cases[] = {
      {cashDoc, 2, 2, 30, SCFCDocCashNeedsCashRel},
      {cashDoc, 3, 0, 0, SCFCDocCashNeedsCashRel},
      {cashDoc, 2, 1, 30, SCFCCashRelNoDueDate},
      {dueDoc, 0, 1, 30, SCFCCashRelNoDueDate},
      {cashDoc, 2, 1, 0, nullptr},
      {dueDoc, 0, 2, 30, nullptr},
      {0, 0, 0, 30, nullptr},
  };
  const auto enter = [&](const Case& c, TDateTime due) {
    l->Append();
    l->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(cash);
    l->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(money(100));
    TArtMD_DD_DM::SuspendEvents();
    if (c.docKey)
      ForceFieldValue(l->FieldByName(QStringLiteral("tr_CFCDocKey")), c.docKey);
    ForceFieldValue(l->FieldByName(QStringLiteral("tr_CFCDocRel")), c.rel);
    ForceFieldValue(l->FieldByName(QStringLiteral("cfcd_Type")), c.type);
    TArtMD_DD_DM::ResumeEvents();
    if (due != 0)
      l->FieldByName(QStringLiteral("tr_DueDate"))->SetAsDateTime(due);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "instrument " << c.docKey << " type " << c.type << " relation " << c.rel);
    enter(c, c.due ? day(c.due) : TDateTime(0));
    try {
      l->Post();
      EXPECT_EQ(c.refusal, nullptr) << "posted";
    } catch (const Exception& x) {
      ASSERT_NE(c.refusal, nullptr) << x.Message.toStdString();
      EXPECT_EQ(x.Message, t(c.refusal));
      EXPECT_TRUE(l->State() == TDataSetState::dsInsert) << "the line stays as it was entered";
      // The user drops the refused line.
      ModalSteps steps;
      steps.Answer(mrYes);
      l->Cancel();
      EXPECT_EQ(steps.Messages, QStringList{t(SArtDeleteLine)});
    }
  }
  EXPECT_EQ(l->RecordCount(), 3);
  // A due date before day one is no date.
  enter({cashDoc, 2, 1, 0, nullptr}, TDateTime(-5));
  ASSERT_NO_THROW(l->Post());
  EXPECT_TRUE(l->FieldByName(QStringLiteral("tr_DueDate"))->IsNull());
  // Inside a bulk change the line is posted as it stands.
  enter(cases[0], day(30));
  TArtMD_DD_DM::SuspendEvents();
  EXPECT_NO_THROW(l->Post());
  TArtMD_DD_DM::ResumeEvents();
  EXPECT_EQ(l->RecordCount(), 5);
  e->CancelUpdates(true);
}

// The instrument dialog's controls by the choice: the relation for the
// line's own, another line's or any instrument; the detail box unless the
// amounts are locked or the choice is none or a held instrument, its level
// only when ticked.
TEST_P(CFCVouchers, TheInstrumentDialogEnablesItsControlsByTheChoice) {
  const struct Case {
    bool locked;
    int choice;
    bool ticked, rel, det, level;
  } cases[] = {
      {false, 0, true, false, false, false}, {false, 1, false, true, true, false},
      {false, 1, true, true, true, true},    {false, 2, true, true, true, true},
      {false, 3, true, false, true, true},   {false, 4, false, false, true, false},
      {false, 5, true, false, false, false}, {false, 6, true, true, true, true},
      {true, 6, true, true, false, false},   {true, 3, true, false, false, false},
  };
  auto* dlg = Create<TCFCDocInArtDlg>(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "choice " << c.choice << (c.locked ? " locked" : "")
                                    << (c.ticked ? " ticked" : ""));
    dlg->AmountsReadOnly = c.locked;
    dlg->rg_Doc->SetItemIndex(c.choice);
    dlg->cb_UseDocDet->SetChecked(c.ticked);
    dlg->UpdateControls();
    EXPECT_EQ(dlg->rg_DocRel->Enabled(), c.rel);
    EXPECT_EQ(dlg->cb_UseDocDet->Enabled(), c.det);
    EXPECT_EQ(dlg->cb_DocDetNum->Enabled(), c.level);
  }
  EXPECT_EQ(dlg->rg_Doc->Items()->Count(), 7);
  picture(dlg, "CFCDocInArtDlg.png");
  dlg->Free();
}

// The instrument of a line through its dialog: a new cash instrument on a
// debit of 1,000 is picked from the list of new cash receipts of 1,000 and
// lands with relation 1; another line's instrument is offered from the
// voucher's own; none clears it; a voucher without instruments has no
// other line's to offer.
TEST_P(CFCVouchers, ALinesInstrumentIsChosenThroughItsDialog) {
  const int cashDoc = doc(2, 701);
  auto* e = editor<TLaxCFCEditor>();
  e->SetArtKey(-1);
  e->NewArt(false, day(20));
  ASSERT_TRUE(e->IsNewArt());
  TOrvaCDS* l = e->TransCDS();
  addLine(e, cash, 1000, 0, "دريافت نقدي");
  {
    ModalSteps steps;
    choose(steps, 2);
    try {
      e->AssignLineDoc();
      ADD_FAILURE() << "no other line has an instrument";
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message, t(SCFCNoOtherLineDocs));
    }
  }
  {
    ModalSteps steps;
    choose(steps, 3);
    steps.Then([&](TCustomForm* form) {
      // A failed check leaves no list open.
      bool picked = false;
      Finally close{[form, &picked] {
        if (!picked)
          form->SetModalResult(mrCancel);
      }};
      auto* f = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_TRUE(f && dynamic_cast<TCFCDocsCDSFrame*>(f->Frame)) << form->ClassName().toStdString();
      auto* list = static_cast<TCFCDocsCDSFrame*>(f->Frame);
      const TCFCDocsParams& p = list->DocParams();
      EXPECT_EQ(p.States, 1 << CFCStateNew);
      EXPECT_EQ(p.Types, 1 << CFCTypeCashReceipt) << "a debit line receives";
      EXPECT_EQ(p.NewAmount, money(1000));
      EXPECT_FALSE(p.NoInsert) << "a new instrument may be defined there";
      ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("cfcd_Key"), cashDoc));
      picture(form, "CFCDocsForNewCash.png");
      list->btn_SelectClick(nullptr);
      picked = true;
    });
    e->AssignLineDoc();
  }
  EXPECT_EQ(l->FieldByName(QStringLiteral("tr_CFCDocKey"))->AsInteger(), cashDoc);
  EXPECT_EQ(l->FieldByName(QStringLiteral("tr_CFCDocRel"))->AsInteger(), 1);
  l->Post();
  {
    // The voucher's only instrument is offered alone.
    QStringList offered;
    ModalSteps steps;
    choose(steps, 2);
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TSimpleSelDlg*>(form);
      if (!d)
        form->SetModalResult(mrCancel);
      ASSERT_TRUE(d) << form->ClassName().toStdString();
      for (int i = 0; i < d->lb_Select->Count(); ++i)
        offered << d->lb_Select->Items()->Strings(i);
      form->SetModalResult(mrOk);
    });
    e->AssignLineDoc();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered[0].contains(QStringLiteral("701"))) << offered[0].toStdString();
    EXPECT_EQ(l->FieldByName(QStringLiteral("tr_CFCDocKey"))->AsInteger(), cashDoc);
  }
  {
    ModalSteps steps;
    choose(steps, 0);
    e->AssignLineDoc();
  }
  EXPECT_TRUE(l->FieldByName(QStringLiteral("tr_CFCDocKey"))->IsNull());
  EXPECT_EQ(l->FieldByName(QStringLiteral("tr_CFCDocRel"))->AsInteger(), 0);
  l->Post();
  e->CancelUpdates(true);
}

// The line's currency rule judges the instrument's dollars: an account that
// takes only euros, or no currency, asks before the instrument lands
// without its currency, and No leaves the line as it was; one that takes
// dollars, or any currency, gets the dollars silently.
TEST_P(CFCVouchers, AnInstrumentsCurrencyFollowsTheLinesCurrencyRule) {
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'usd')"));
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'eur')"));
  const int dollar = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 1"));
  const int euro = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 2"));
  const int cashDoc = doc(2, 702);
  conn->execute(QStringLiteral("update _CFCDocs set cfcd_Curr = ?, cfcd_CurrAmount = ? where cfcd_Key = ?"),
                {DbValue(dollar), DbValue(money(7)), DbValue(cashDoc)});
  // The account's currency state (0 none, 1 its default only, 2 any).
  const struct {
    int state, defaultCurr;
    TModalResult answer;  // mrNone: nothing asked
    bool landed, written;
  } cases[] = {{1, euro, mrNo, false, false}, {1, euro, mrYes, true, false}, {0, 0, mrNo, false, false},
               {0, 0, mrYes, true, false},    {2, 0, mrNone, true, true},    {1, dollar, mrNone, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " default " << c.defaultCurr << " answer " << c.answer);
    conn->execute(QStringLiteral("update _Accs set acc_CurrState = ?, acc_DefaultCurr = ? where acc_Key = ?"),
                  {DbValue(c.state), c.defaultCurr ? DbValue(c.defaultCurr) : DbValue(), DbValue(cash)});
    auto* e = editor<TLaxCFCEditor>();
    e->SetArtKey(-1);
    e->NewArt(false, day(20));
    TOrvaCDS* l = e->TransCDS();
    addLine(e, cash, 1000, 0, "دريافت نقدي");
    {
      ModalSteps steps;
      choose(steps, 3);
      steps.Then([&](TCustomForm* form) {
        auto* f = dynamic_cast<TFloatChildForm*>(form);
        auto* list = f ? dynamic_cast<TCFCDocsCDSFrame*>(f->Frame) : nullptr;
        if (!list || !list->DynCDS->Locate(QStringLiteral("cfcd_Key"), cashDoc)) {
          form->SetModalResult(mrCancel);
          FAIL() << "the instrument is not listed";
        }
        list->btn_SelectClick(nullptr);
      });
      if (c.answer != mrNone)
        steps.Answer(c.answer);
      try {
        e->AssignLineDoc();
        EXPECT_TRUE(c.landed);
      } catch (const EAbort&) {
        EXPECT_FALSE(c.landed);
      }
      EXPECT_EQ(steps.Messages, c.answer != mrNone ? QStringList{t(SCFCCurrNotAccepted)} : QStringList());
    }
    const TField* key = l->FieldByName(QStringLiteral("tr_CFCDocKey"));
    EXPECT_EQ(!key->IsNull() && key->AsInteger() == cashDoc, c.landed);
    const TField* curr = l->FieldByName(QStringLiteral("tr_Curr"));
    EXPECT_EQ(!curr->IsNull() && curr->AsInteger() == dollar, c.written);
    const TField* amount = l->FieldByName(QStringLiteral("tr_CurrAmount"));
    EXPECT_EQ(amount->IsNull() ? Currency() : amount->AsCurrency(), c.written ? money(7) : Currency());
    // A refused instrument leaves the line's relation as it was, so the
    // line still posts.
    EXPECT_EQ(l->FieldByName(QStringLiteral("tr_CFCDocRel"))->AsInteger(), c.landed ? 1 : 0);
    l->Post();
    e->CancelUpdates(true);
    editors.pop_back();
    e->Free();
  }
}

// The view menus: the voucher's instruments in the instrument list (every
// year and department, for this list only), the events of the line's
// instrument, and the related accounting voucher's message when there is
// none.
TEST_P(CFCVouchers, TheViewMenusShowTheVouchersInstruments) {
  const int first = doc(2, 801), second = doc(0, 802);
  doc(0, 803);  // on no line of the voucher
  const int art = stored(1, 0, day(5));
  storedLine(art, 1024, cash, 10, 0);
  storedLine(art, 2048, bank, 0, 10);
  conn->execute(QStringLiteral("update _Transes set tr_CFCDocKey = ?, tr_CFCDocRel = 1 where tr_ArtKey = ? and "
                               "tr_Order = 1024"),
                {DbValue(first), DbValue(art)});
  conn->execute(QStringLiteral("update _Transes set tr_CFCDocKey = ?, tr_CFCDocRel = 2 where tr_ArtKey = ? and "
                               "tr_Order = 2048"),
                {DbValue(second), DbValue(art)});
  // The reports dock in the main window.
  TReportParams::MainWindow = host;
  Finally noMain{[] { TReportParams::MainWindow = nullptr; }};
  TCFCUpdateArtFrame* e = editor();
  e->SetArtKey(art);
  e->TransCDS()->First();
  EXPECT_EQ(e->LineDocKeys(), (QList<int>{first, second}));
  e->ViewMenuPopup(nullptr);
  EXPECT_FALSE(e->mi_ViewAccArt->Enabled()) << "no related accounting voucher";
  try {
    e->mi_ViewAccArtClick(nullptr);
    ADD_FAILURE() << "opened";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, t(SCFCArtNoAccArt));
  }
  e->mi_CFCDocsClick(nullptr);
  // The frames docked in the main window, of the class.
  const auto docked = [this]<class F>(F*) {
    std::vector<F*> out;
    for (TChildFrame* f : host->Frames)
      if (auto* d = dynamic_cast<F*>(f))
        out.push_back(d);
    return out;
  };
  const std::vector<TCFCDocsCDSFrame*> lists = docked(static_cast<TCFCDocsCDSFrame*>(nullptr));
  ASSERT_EQ(lists.size(), 1u);
  TCFCDocsCDSFrame* list = lists.front();
  EXPECT_TRUE(list->DocParams().AllFYs && list->DocParams().AllDepts);
  EXPECT_EQ(list->DynCDS->GetFieldInt(QStringLiteral("cfcd_Key")), first) << "at the current line's instrument";
  QStringList nums = shown(list, "cfcd_Num");
  nums.sort();
  EXPECT_EQ(nums, (QStringList{QStringLiteral("801"), QStringLiteral("802")}));
  e->DetViewMenuPopup(nullptr);
  EXPECT_TRUE(e->mi_ViewArt->Enabled());
  EXPECT_FALSE(e->mi_ViewCostArt->Enabled()) << "not a cost sheet's line";
  e->btn_DetViewClick(nullptr);
  const std::vector<TCFCDocTransCDSFrame*> events = docked(static_cast<TCFCDocTransCDSFrame*>(nullptr));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.front()->DynCDS->GetFieldInt(QStringLiteral("cfcd_Num")), 801);
  events.front()->Free();
  list->Free();
}

// A cost sheet's line: not deleted, its account and amounts locked while
// the cursor is on it and writable again on another line; a client that
// changes it anyway is refused by the server and nothing is written.
TEST_P(CFCVouchers, ACostSheetLineIsKept) {
  const int art = stored(1, 0, day(5));
  storedLine(art, 1024, cash, 10, 0, 77);
  storedLine(art, 2048, bank, 0, 10);
  TCFCUpdateArtFrame* e = editor();
  e->SetArtKey(art);
  e->StartEdit();
  TOrvaCDS* l = e->TransCDS();
  auto readOnly = [&](const char* f) { return l->FieldByName(QString::fromLatin1(f))->ReadOnly; };
  l->First();
  ASSERT_TRUE(e->IsCostLine());
  for (const char* f : {"tr_AccCode", "tr_Deb", "tr_Cre", "tr_Det1Code", "tr_CurrAmount"})
    EXPECT_TRUE(readOnly(f)) << f;
  EXPECT_FALSE(readOnly("tr_Desc"));
  try {
    e->CheckLineEditable(1);
    ADD_FAILURE() << "editable";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, t(SCFCLineCostNoEdit));
  }
  EXPECT_NO_THROW(e->CheckLineEditable(0)) << "the description stays editable";
  try {
    l->Delete();
    ADD_FAILURE() << "deleted";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, t(SCFCLineCostNoDelete));
  }
  EXPECT_EQ(l->RecordCount(), 2);
  l->Next();
  EXPECT_FALSE(e->IsCostLine());
  for (const char* f : {"tr_AccCode", "tr_Deb", "tr_Cre"})
    EXPECT_FALSE(readOnly(f)) << f;
  l->First();
  EXPECT_TRUE(readOnly("tr_Deb")) << "locked again on the sheet's line";
  // "ملاحظه برگه هزينه": off until the cost editor's opener is there; then
  // the sheet of the line opens in it, and another line is refused.
  e->DetViewMenuPopup(nullptr);
  EXPECT_FALSE(e->mi_ViewCostArt->Enabled());
  std::vector<std::pair<int, int>> opened;
  TAccUpdateArtFrame::OpenCostArt = [&](int sheet, int dept) { opened.emplace_back(sheet, dept); };
  Finally noOpener{[] { TAccUpdateArtFrame::OpenCostArt = nullptr; }};
  e->DetViewMenuPopup(nullptr);
  EXPECT_TRUE(e->mi_ViewCostArt->Enabled());
  e->mi_ViewCostArt->Click();
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{77, app->GetUserInf().Dept}}));
  l->Next();
  e->DetViewMenuPopup(nullptr);
  EXPECT_FALSE(e->mi_ViewCostArt->Enabled());
  try {
    e->mi_ViewCostArtClick(nullptr);
    ADD_FAILURE() << "opened";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, t(SAccLineNoCostArt));
  }
  l->First();
  e->CancelUpdates(true);

  // The server's own refusal: the amount forced past the editor.
  auto* lax = editor<TLaxCFCEditor>();
  lax->SetArtKey(art);
  lax->StartEdit();
  TOrvaCDS* ll = lax->TransCDS();
  lax->LetCostLines = true;
  ll->First();
  ll->Edit();
  ll->FieldByName(QStringLiteral("tr_Deb"))->ReadOnly = false;
  ll->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(money(20));
  ll->Post();
  ll->Last();
  ll->Edit();
  ll->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(money(20));
  ll->Post();
  EXPECT_FALSE(applied(lax));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Deb = ?"),
                   {DbValue(art), DbValue(money(10))}),
            1)
      << "the stored line is unchanged";
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Cre = ?"),
                   {DbValue(art), DbValue(money(10))}),
            1)
      << "nothing of the refused save is written";
  lax->CancelUpdates(true);
}

// A user without 302 cannot save an operational voucher, even through a
// client that does not ask; copying into an operational voucher is
// refused with its message.
TEST_P(CFCVouchers, OperationalVouchersNeedTheModulesFacility) {
  const int art = stored(1, 1, day(5));
  storedLine(art, 1024, cash, 10, 0);
  storedLine(art, 2048, bank, 0, 10);
  TCFCUpdateArtFrame* e = editor();
  e->SetArtKey(art);
  try {
    TCFCArtCopier(e).NeedsServerCopy();
    ADD_FAILURE() << "copy allowed";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, t(SCopyCFCArtNeedsDraft));
  }
  withoutFacilities({302, 105});
  auto* lax = editor<TLaxCFCEditor>();
  lax->Skipped = {105, 302};
  lax->SetArtKey(art);
  lax->StartEdit();
  TOrvaCDS* l = lax->TransCDS();
  l->First();
  l->Edit();
  l->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("changed"));
  l->Post();
  EXPECT_FALSE(applied(lax));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = 'changed'"),
                   {DbValue(art)}),
            0);
  lax->CancelUpdates(true);
  withoutFacilities({});
  lax->StartEdit();
  l = lax->TransCDS();
  l->First();
  l->Edit();
  l->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("changed"));
  l->Post();
  EXPECT_TRUE(applied(lax));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = 'changed'"),
                   {DbValue(art)}),
            1)
      << "with 302 the same save is taken";
}

// Switching a voucher between draft and operational needs 303: a client
// that does not ask is refused by the server, and nothing is written; with
// 303 the same switch goes through.
TEST_P(CFCVouchers, SwitchingDraftAndOperationalNeedsTheModulesFacility) {
  const int art = stored(1, 0, day(5));
  storedLine(art, 1024, cash, 10, 0);
  storedLine(art, 2048, bank, 0, 10);
  auto* lax = editor<TLaxCFCEditor>();
  lax->Skipped = {271, 303};
  lax->SetArtKey(art);
  // The editor's draft and operational button.
  const auto switchTo = [&](int state) {
    lax->StartEdit();
    lax->btn_ArtStateClick(nullptr);
    EXPECT_EQ(lax->DynCDS->GetFieldInt(QStringLiteral("art_State")), state);
    return applied(lax);
  };
  const auto stateNow = [&] {
    return number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(art)});
  };
  withoutFacilities({303, 271});
  EXPECT_FALSE(switchTo(1));
  EXPECT_EQ(stateNow(), 0) << "the refused switch wrote nothing";
  lax->CancelUpdates(true);
  withoutFacilities({});
  EXPECT_TRUE(switchTo(1));
  EXPECT_EQ(stateNow(), 1);
  withoutFacilities({303, 271});
  EXPECT_FALSE(switchTo(0)) << "back to a draft as well";
  EXPECT_EQ(stateNow(), 1);
  lax->CancelUpdates(true);
}

VIVUR_ACC_ROADS(CFCVouchers);
