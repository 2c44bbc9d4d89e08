// The sheet-kind and request-kind lists and their definition module on both
// backends, in process and over vivur-server: the positions a kind stores
// and the transaction kinds they stand for, the checks before a kind is
// posted, the kind chosen for a class, and the choice of a designed form.
#include "InvBaseFixture.h"
#include "client/FormKindCaptions.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Each test puts one open list in `list`, and `field` and `post` work on that list's dataset, so a
// list must be open before either is called. A test that goes on to a second list frees the first
// itself and stores the new pointer. TearDown then frees whichever list is left.
class InvArtKinds : public InvBaseTest {
 protected:
  // The list goes before the base teardown, so it closes while the base fixture's set-up still
  // stands. A test that failed before opening one leaves null, which is skipped.
  void TearDown() override {
    if (list)
      list->Free();
    list = nullptr;
    InvBaseTest::TearDown();
  }
  // The name is looked up on every call, so the result follows `list` when a test swaps one list
  // for another.
  TField* field(const char* name) { return list->DynCDS->FieldByName(QString::fromLatin1(name)); }
  // The refusal of a post, or empty; the row stays in its edit.
  QString post() {
    // Turning the exception into its text lets a test compare a refusal with the expected message,
    // or with an empty string when the row must be accepted.
    try {
      list->DynCDS->Post();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }

  TKindsListCDSFrame* list = nullptr;
};

TEST_P(InvArtKinds, AReceiptKindStoresPositionsThatStandForTransactionKinds) {
  list = OpenInvArtKindsList(0, -1);
  // Read before the Append, so the proposed code can be checked as the highest receipt code plus
  // one.
  const int shipped = number(QStringLiteral("select max(iak_Code) from _InvArtKinds where iak_Class = 0"));
  list->DynCDS->Append();
  EXPECT_EQ(field("iak_Code")->AsInteger(), shipped + 1);
  EXPECT_EQ(field("iak_Class")->AsInteger(), 0);
  // Append has already filled code and class by now; those defaults must not count as the user's
  // edit.
  EXPECT_FALSE(list->DynCDS->Modified()) << "an untouched new kind is no change";
  field("iak_Name")->SetAsString(u8("برگشت از فروش"));
  // The allowed kinds are a bit mask over positions, while the default is the position itself: 1
  // << 6 is 64, which allows position 6 alone, and the default below is stored as 6.
  field("iak_TransKinds")->SetAsInteger(1 << 6);
  field("iak_DefaultTransKind")->SetAsInteger(6);
  field("iak_OppKinds")->SetAsInteger(7);
  ASSERT_EQ(post(), QString());
  // The checks below query the database, so a change still pending in the dataset after the post
  // has to be sent first.
  if (list->DynCDS->ChangeCount() > 0)
    list->DynCDS->ApplyUpdates(0);
  EXPECT_EQ(number(QStringLiteral("select iak_DefaultTransKind from _InvArtKinds where iak_Code = ? and iak_Class = 0"),
                   {DbValue(shipped + 1)}),
            6);
  // Position 6 of the receipt kinds stands for transaction kind 18. The row stores 6, and this
  // lookup does the translation.
  EXPECT_EQ(RequireInvArtKindsDD().RcvKindByIndex(6), 18) << "the editor's default line kind";
  // The pick list shows the kind's name at its position.
  TDataSetDef* dsd = RequireInvArtKindsDD().dsd_RcvInvArtKinds;
  EXPECT_EQ(dsd->FindField(QStringLiteral("iak_DefaultTransKind"))->PickList()->Strings(6), InvArtKindName(18, true));
  int code = 0;
  EXPECT_TRUE(RequireInvArtKindsDD().GetKindCode(
      number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = ? and iak_Class = 0"),
             {DbValue(shipped + 1)}),
      code));
  EXPECT_EQ(code, shipped + 1);
  // A key without a row is reported by the return value, not by an exception.
  EXPECT_FALSE(RequireInvArtKindsDD().GetKindCode(999999, code));
  SaveScreenshot(list,
                 qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/InvArtKinds.png"));
}

// The four checks before posting, in order; each refuses its row.
TEST_P(InvArtKinds, EachCheckBeforePostRefusesItsRow) {
  // Each case breaks the rule it names. In the second, a mask of 0 could not allow default 0
  // either, so its message also shows that the empty mask is tested before the default. In the
  // last, 1 | 2 allows positions 0 and 1, and 5 is neither.
  const struct {
    const char* what;
    int opp, kinds;
    QVariant def;
    const char* message;
  } cases[] = {
      {"no counterparty kind", 0, 1, 0, SNoOppKind},
      {"no allowed kind", 7, 0, 0, SNoTransKinds},
      {"no default", 7, 1, QVariant(), SNoDefaultTransKind},
      {"a default outside the allowed", 7, 1 | 2, 5, SDefaultNotAllowed},
  };
  list = OpenInvArtKindsList(1, -1);
  const int before = number(QStringLiteral("select count(*) from _InvArtKinds"));
  for (const auto& c : cases) {
    list->DynCDS->Append();
    field("iak_Name")->SetAsString(QStringLiteral("k"));
    field("iak_OppKinds")->SetAsInteger(c.opp);
    field("iak_TransKinds")->SetAsInteger(c.kinds);
    // An absent default has to be null, because 0 is a valid default: the first position.
    if (c.def.isNull())
      field("iak_DefaultTransKind")->Clear();
    else
      field("iak_DefaultTransKind")->SetAsInteger(c.def.toInt());
    EXPECT_EQ(post(), u8(c.message)) << c.what;
    // The refused row is still in its edit; cancelling drops it before the next case appends its
    // own.
    list->DynCDS->Cancel();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArtKinds")), before);
  // Request kinds have no counterparty kinds: the other three apply.
  list->Free();
  list = OpenInvPreArtKindsList(-1);
  list->DynCDS->Append();
  field("ipak_Name")->SetAsString(QStringLiteral("r"));
  // Mask 1 allows position 0 only, so default 3 is refused.
  field("ipak_TransKinds")->SetAsInteger(1);
  field("ipak_DefaultTransKind")->SetAsInteger(3);
  EXPECT_EQ(post(), u8(SDefaultNotAllowed));
  list->DynCDS->Cancel();
}

TEST_P(InvArtKinds, AClassOfItsOwnKindIsChosenUnlessDisabledAndExcluded) {
  // A menu position of 3 marks the kind as disabled. The same row then gives two results: refused
  // with a message when the third argument is true, chosen when it is false.
  conn->execute(QStringLiteral("update _InvArtKinds set iak_PositionInMenu = 3 where iak_Class = 6"));
  const int kind6 = number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Class = 6"));
  int code = 0, key = 0;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(SelectInvArtKindByDlg(6, code, true, key));
    EXPECT_EQ(steps.Messages, QStringList{u8(SKindDisabled)});
  }
  EXPECT_TRUE(SelectInvArtKindByDlg(6, code, false, key));
  EXPECT_EQ(key, kind6);
  // A class without its row says so.
  conn->execute(QStringLiteral("delete from _InvArtKinds where iak_Class = 7"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The missing row is reported even though disabled kinds are not excluded here.
    EXPECT_FALSE(SelectInvArtKindByDlg(7, code, false, key));
    EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("Sys Error: InvArtKind not found for class 7")});
  }
  EXPECT_EQ(GetInvArtClassCaption(5), u8("نقل و انتقال"));
  EXPECT_EQ(GetInvArtClassCaption(8), QString());
}

TEST_P(InvArtKinds, TheFormChoicesFirstItemClearsNumberAndName) {
  // 342 is the form kind that the name field of a receipt kind chooses from, so the new form
  // appears among the dialog's choices.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name, fd_Order) values (342, 'receipt form', 1)"));
  const int form = number(QStringLiteral("select max(fd_Num) from _FormDef"));
  list = OpenInvArtKindsList(0, -1);
  ASSERT_FALSE(list->DynCDS->IsEmpty());
  QString title;
  // The answer is queued before the choice starts, since the dialog runs inside that call. `title`
  // is captured by reference so that the caption outlives the dialog.
  auto choose = [&](int value) {
    ModalSteps steps;
    steps.Then([&, value](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSimpleSelDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      title = dlg->lbl_Title->Caption();
      dlg->SelectValue(value);
      f->SetModalResult(mrOk);
    });
    RequireInvArtKindsDD().ChooseDefinableForm(field("iak_ZfdName"));
    // The choice may leave the row in edit; posting only then lets the helper serve both cases.
    if (list->DynCDS->State() != TDataSetState::dsBrowse)
      list->DynCDS->Post();
  };
  choose(form);
  EXPECT_EQ(field("iak_Zfd")->AsInteger(), form);
  EXPECT_EQ(field("iak_ZfdName")->AsString(), QStringLiteral("receipt form"));
  EXPECT_EQ(title, u8("فرمهاي ") + GetFormKindCaption(342, false));
  choose(0);
  // Value 0 stands for the first item and must be stored as null, not as a form numbered 0.
  EXPECT_TRUE(field("iak_Zfd")->IsNull());
  EXPECT_TRUE(field("iak_ZfdName")->IsNull());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArtKinds where iak_Zfd is not null")), 0);
}

// The edit of `field` in the open dialog of a kind.
TZfdDBEdit* dialogEdit(TCustomForm* form, const QString& field) {
  // The search covers nested children too, as the edits may sit on panels or pages inside the
  // form.
  for (QWidget* w : form->findChildren<QWidget*>())
    if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->FieldName() == field)
      return e;
  // Null means that the form has no edit for the field; callers use this to tell which dialog has
  // opened.
  return nullptr;
}

TEST_P(InvArtKinds, AKindIsEditedInItsClasssDialogAndEnterOpensItOnlyForRequestKinds) {
  auto* issues = OpenInvArtKindsList(1, -1);
  list = issues;
  ASSERT_FALSE(list->DynCDS->IsEmpty()) << "the shipped issue kinds";
  const QString name = field("iak_Name")->AsString();
  // Shift+Enter opens the dialog on the row; its edits read the issue
  // kinds' definition, whose transaction kinds are the issue ones.
  QString shown;
  // Stays null if the dialog has no check list for the transaction kinds, which the assertion
  // below catches.
  TDataSetDef* bound = nullptr;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      if (TZfdDBEdit* e = dialogEdit(f, QStringLiteral("iak_Name")))
        shown = e->GetText();
      for (QWidget* w : f->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<TZfdCheckListBox*>(w); l && l->FieldName() == QLatin1String("iak_TransKinds"))
          bound = l->DataSetDef();
      f->SetModalResult(mrCancel);
    });
    quint16 key = 13;
    // The key is passed by reference, and the frame sets it to 0 once it has handled it. The shift
    // state is a bit set, hence the shift by ssShift.
    list->FrameKeyDown(key, 1u << ssShift);
    EXPECT_EQ(key, 0);
  }
  EXPECT_EQ(shown, name);
  // The list's dataset works on its own copy of the definition.
  ASSERT_NE(bound, nullptr);
  // The descriptions are compared because the definition objects themselves may differ; a shared
  // description shows which class's definition the dialog reads.
  EXPECT_EQ(bound->Desc, RequireInvArtKindsDD().dsd_ExtInvArtKinds->Desc);
  EXPECT_NE(bound->Desc, RequireInvArtKindsDD().dsd_RcvInvArtKinds->Desc);
  // Enter with grid editing off: the sheet kinds' list takes it, no dialog.
  list->btn_GridEdit->SetDown(false);
  {
    // No step is queued, as no dialog is expected here. The key must still come back as 0.
    ModalSteps none;
    quint16 key = 13;
    list->FrameKeyDown(key, 0);
    EXPECT_EQ(key, 0);
  }
  list->Free();
  list = OpenInvPreArtKindsList(-1);
  ASSERT_FALSE(list->DynCDS->IsEmpty()) << "the shipped request kinds";
  list->btn_GridEdit->SetDown(false);
  // Set only inside the dialog's step, so it stays false if Enter opens nothing.
  bool opened = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      opened = dialogEdit(f, QStringLiteral("ipak_Name")) != nullptr;
      f->SetModalResult(mrCancel);
    });
    quint16 key = 13;
    list->FrameKeyDown(key, 0);
  }
  EXPECT_TRUE(opened) << "the request kind's dialog";
}

TEST_P(InvArtKinds, ThePrintsNeedTheirViewingRightsAndReadTheirClassOnly) {
  // Report numbers by class, and the rows of the class alone.
  for (int cls : {0, 1}) {
    auto* t = Create<TInvArtKindsPrnTmpl>(nullptr, cls);
    EXPECT_EQ(t->Kind, cls == 1 ? 333 : 312);
    t->OpenData(false);
    const int rows = number(QStringLiteral("select count(*) from _InvArtKinds where iak_Class = ?"), {DbValue(cls)});
    // Without rows the loop below would pass without checking anything.
    EXPECT_GT(rows, 0);
    EXPECT_EQ(t->DynCDS->RecordCount(), rows) << cls;
    for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
      EXPECT_EQ(t->DynCDS->FieldByName(QStringLiteral("iak_Class"))->AsInteger(), cls);
    t->Free();
  }
  auto* pre = Create<TInvPreArtKindsPrnTmpl>(nullptr);
  EXPECT_EQ(pre->Kind, 314);
  pre->Free();
  auto* dlg = Create<TInvArtKindsPrnDlg>(nullptr);
  EXPECT_EQ(dlg->Caption(), u8(SKindsPrintTitle));
  EXPECT_EQ(dlg->PageCtrl->ActivePage(), dlg->ts_PrintSetup);
  dlg->Free();
  // The rights are withdrawn only now, because the templates above need them to be created. From
  // here each constructor shows one message and aborts, hence the two queued answers.
  withoutFacilities({419, 428});
  ModalSteps steps;
  steps.Answer(mrOk).Answer(mrOk);
  EXPECT_THROW(Create<TInvArtKindsPrnTmpl>(nullptr, 0), EAbort);
  EXPECT_THROW(Create<TInvPreArtKindsPrnTmpl>(nullptr), EAbort);
  EXPECT_EQ(steps.Messages.size(), 2);
}

// A plain TEST, as the mapping is a static function that needs neither a list nor a database.
TEST(InvArtKindForms, EachFormFieldChoosesFromItsScreenNumber) {
  // The number depends on both field and class. Request-kind fields pass -1, having no class.
  const struct {
    const char* field;
    int cls, kind;
  } cases[] = {
      {"iak_ZfdName", 0, 342},  {"iak_ZfdTransDlgName", 1, 355}, {"iak_MDName", 1, 353},   {"iak_NFZfdName", 0, 387},
      {"iak_NFMDName", 1, 390}, {"ipak_ZfdArtDlgName", -1, 336}, {"ipak_MDName", -1, 335},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TInvArtKindsDD_DM::DefinableFormKind(QString::fromLatin1(c.field), c.cls), c.kind) << c.field;
  // A known field with a class that has no form for it, a field that names no form, and a
  // request-kind field without a form number all raise instead of returning a default.
  EXPECT_THROW(TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_ZfdName"), 3), Exception);
  EXPECT_THROW(TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_Name"), 0), Exception);
  EXPECT_THROW(TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("ipak_NFZfdName"), -1), Exception);
}

// The TEST_P cases run only once their suite is instantiated for its parameters; the plain TEST
// above does not depend on this.
VIVUR_ACC_ROADS(InvArtKinds);

}  // namespace
