// The condition dialog offscreen: which fields and operators it offers,
// which editor it shows, and what it stores from each.
#include "ModalSteps.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterCondDlg.h"

#include <gtest/gtest.h>

namespace {

// Drives a filter condition dialog without a user and checks the condition it builds. A test adds
// its fields to the definition first and then calls SetupFields, which fills the dialog's field
// list from them; a field added later shows up only after another SetupFields. From there select
// and choose set the field and the operator, an editor gets a value, and ControlsToCond writes it
// to the working condition that the test reads. CondToControls goes the other way and loads a
// stored condition into the editors. Each test gets its own definition and dialog.
class FilterCondDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    def = Create<TDataSetDef>(nullptr);
    dlg = Create<TFilterCondDlg>(nullptr);
  }
  // The dialog is handed the definition by SetupFields, so it is freed first and never outlives
  // it.
  void TearDown() override {
    dlg->Free();
    def->Free();
  }
  // Fields start out always searchable and captioned with their own name, so a test spells out
  // only what differs. Changes made through the returned pointer have to come before SetupFields
  // to count.
  TDDField* field(const char* name, TDDFieldDataType type, const char* desc = nullptr) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Desc = desc ? QString::fromUtf8(desc) : QString::fromLatin1(name);
    f->SetDataType(type);
    f->Searchability = dsAlways;
    return f;
  }
  QStringList offered() const { return dlg->cb_Fields->Items()->ToStringList(); }
  // Finds the field by its caption, not its name: a field given a description must be selected by
  // that description. FieldChanged is called here so that the operators and editors follow the new
  // index.
  void select(const char* desc) {
    dlg->cb_Fields->SetItemIndex(dlg->cb_Fields->Items()->IndexOf(QString::fromUtf8(desc)));
    dlg->FieldChanged();
  }
  void choose(TFilterOperator op) {
    dlg->SelectOperator(op);
    dlg->OperatorChanged();
  }
  // Reads the list by selecting each row in turn and asking the dialog which operator it stands
  // for. The last row stays selected and OperatorChanged is not called, so use select or choose
  // before going on to editors.
  std::vector<TFilterOperator> operators() const {
    std::vector<TFilterOperator> ops;
    for (int i = 0; i < dlg->lb_Operators->Count(); ++i) {
      dlg->lb_Operators->SetItemIndex(i);
      ops.push_back(dlg->SelectedOperator());
    }
    return ops;
  }
  TDataSetDef* def = nullptr;
  TFilterCondDlg* dlg = nullptr;
};

TEST_F(FilterCondDlgTest, OnlyFilterableFieldsAreOffered) {
  field("plain", dftString);
  field("hidden", dftString)->Visible = false;
  field("calc", dftInteger)->SetKind(dfkCltCalc);
  field("agg", dftCurrency)->IsAggregate = true;
  field("never", dftString)->Searchability = dsNever;
  // Three fields leave the decision to their usage: one for the screen, one for print, one for
  // neither. The second argument of SetupFields picks between the first two.
  TDDField* scr = field("scr", dftString);
  scr->Searchability = dsByUsageCtrl;
  scr->UsageCtrl = ducScrOnly;
  TDDField* prn = field("prn", dftString);
  prn->Searchability = dsByUsageCtrl;
  prn->UsageCtrl = ducPrnOnly;
  TDDField* none = field("none", dftString);
  none->Searchability = dsByUsageCtrl;
  none->UsageCtrl = ducNone;
  field("joined", dftString)->SetJoinTableName(QStringLiteral("_Accs"));
  field("key", dftInteger);
  // A lookup is judged by its key field: this one rests on an integer key and is offered, while
  // the next rests on a string field and is not.
  field("lk", dftString)->SetKind(dfkLookUp);
  def->FindField(QStringLiteral("lk"))->KeyFields = QStringLiteral("key");
  field("badlk", dftString)->SetKind(dfkLookUp);
  def->FindField(QStringLiteral("badlk"))->KeyFields = QStringLiteral("plain");

  dlg->SetupFields(def, false, false);
  EXPECT_EQ(offered(), (QStringList{"plain", "scr", "joined", "key", "lk"}));
  dlg->SetupFields(def, true, false);
  EXPECT_EQ(offered(), (QStringList{"plain", "prn", "joined", "key", "lk"}));
  // A HAVING filter offers the aggregate fields only.
  dlg->SetupFields(def, false, true);
  EXPECT_EQ(offered(), QStringList{"agg"});

  dlg->NoJoinedFields = true;
  // The callback has the last word in both directions: it drops "key", which would pass, and lets
  // in "hidden", which is not visible. The lookup "lk" stays although its key field is refused.
  dlg->OnFieldFilter = [](TDataSetDef*, TDDField* f, bool& accept) {
    if (f->FieldName == QLatin1String("key"))
      accept = false;
    if (f->FieldName == QLatin1String("hidden"))
      accept = true;
  };
  dlg->SetupFields(def, false, false);
  EXPECT_EQ(offered(), (QStringList{"plain", "hidden", "scr", "lk"}));
}

TEST_F(FilterCondDlgTest, OperatorsFollowTypeAndStyle) {
  field("s", dftString);
  field("n", dftCurrency);
  field("memo", dftMemo);
  field("blob", dftBlob);
  field("b", dftBoolean)->BoolDisplayVals = QString::fromUtf8("بلي;خير");
  field("bits", dftInteger)->SetSrchEditStyle(desCheckList);
  field("pick", dftString)->SetEditStyle(desPickList);
  dlg->SetupFields(def, false, false);
  const std::vector<TFilterOperator> comparisons{foEQ, foLT, foGT, foLE, foGE, foNE, foNotNull, foIsNull};
  struct Case {
    const char* Field;
    std::vector<TFilterOperator> Ops;
  } cases[] = {
      {"s", {foEQ, foLT, foGT, foLE, foGE, foNE, foLike, foContains, foStartsWith, foNotNull, foIsNull}},
      {"n", comparisons},
      {"memo", {foLike, foContains, foStartsWith, foNotNull, foIsNull}},
      {"blob", {foNotNull, foIsNull}},
      {"b", comparisons},
      {"bits", {foEQ, foBitAnd, foNotNull, foIsNull}},
      {"pick", comparisons},
  };
  for (const Case& c : cases) {
    select(c.Field);
    // The whole list is compared, so order counts as well as content.
    EXPECT_EQ(operators(), c.Ops) << c.Field;
    EXPECT_EQ(dlg->lb_Operators->Items()->Strings(0), FilterOperatorCaption(c.Ops[0]));
  }
  // A text field's "equal" stays chosen on a number field; "like" does not.
  select("s");
  // "Greater than" is in both lists, so it survives the change of field.
  choose(foGT);
  select("n");
  EXPECT_EQ(dlg->SelectedOperator(), foGT);
  EXPECT_TRUE(dlg->edt_Num->Visible());
  select("s");
  choose(foLike);
  select("n");
  // "Like" is missing from a number's operators, so the choice falls back to "equal", the first in
  // the list.
  EXPECT_EQ(dlg->SelectedOperator(), foEQ);
  choose(foIsNull);
  // A null test takes no value, so no editor is left showing.
  EXPECT_EQ(dlg->VisibleValueEditor(), nullptr);
}

TEST_F(FilterCondDlgTest, BooleanShowsItsDisplayValuesAndStoresTheFirstAsTrue) {
  field("b", dftBoolean, "فعال")->BoolDisplayVals = QString::fromUtf8("بلي;خير");
  dlg->SetupFields(def, false, false);
  EXPECT_EQ(dlg->VisibleValueEditor(), dlg->cb_PickList);
  EXPECT_EQ(dlg->cb_PickList->Items()->ToStringList(), (QStringList{QString::fromUtf8("بلي"), QString::fromUtf8("خير")}));
  dlg->cb_PickList->SetItemIndex(0);
  dlg->ControlsToCond();
  EXPECT_TRUE(dlg->WorkCond()->CondBoolean);
  EXPECT_EQ(dlg->WorkCond()->InfStr, QString::fromUtf8("بلي"));
  EXPECT_EQ(dlg->WorkCond()->InfFieldDesc, QString::fromUtf8("فعال"));
  dlg->cb_PickList->SetItemIndex(1);
  dlg->ControlsToCond();
  EXPECT_FALSE(dlg->WorkCond()->CondBoolean);

  // Put on the "true" row first, so that ending on row 1 can only come from loading the stored
  // false.
  dlg->cb_PickList->SetItemIndex(0);
  TFilterCond stored(nullptr);
  stored.FieldName = QStringLiteral("b");
  stored.CondBoolean = false;
  dlg->CondToControls(&stored);
  EXPECT_EQ(dlg->cb_PickList->ItemIndex(), 1);
}

// Amounts and quantities are held as typed: the scale they are stored and
// shown at.
TEST_F(FilterCondDlgTest, CurrencyIsHeldAsTyped) {
  field("amount", dftCurrency);
  TDDField* qty = field("qty", dftCurrency);
  // A unit-based quantity takes its decimals from Size, here 3, while the plain amount shows 2.
  // The stored value is 250 for both: the decimals do not scale it.
  qty->SetUnitRelation(urUnitBased);
  qty->Size = 3;
  dlg->SetupFields(def, false, false);
  struct Case {
    const char* Field;
    int Decimals;
    const char* Stored;
  } cases[] = {{"amount", 2, "250"}, {"qty", 3, "250"}};
  for (const Case& k : cases) {
    select(k.Field);
    EXPECT_EQ(dlg->edt_Num->FracCount(), k.Decimals);
    dlg->edt_Num->SetAsCurrency(Currency::fromInt64(250));
    dlg->ControlsToCond();
    EXPECT_EQ(dlg->WorkCond()->CondCurr, Currency::fromString(QString::fromLatin1(k.Stored))) << k.Field;
    TFilterCond c(nullptr);
    c.Assign(dlg->WorkCond());
    // The editor is zeroed before loading, so the 250 read back must come from the copied
    // condition.
    dlg->edt_Num->SetAsCurrency(Currency());
    dlg->CondToControls(&c);
    EXPECT_EQ(dlg->edt_Num->GetAsCurrency(), Currency::fromInt64(250)) << k.Field;
  }
}

TEST_F(FilterCondDlgTest, DateKindFollowsWhatWasTyped) {
  field("dt", dftDateTime);
  field("t", dftTime);
  dlg->SetupFields(def, false, false);
  for (const bool latin : {true, false}) {
    SCOPED_TRACE(latin ? "Christian" : "solar");
    select("dt");
    dlg->cb_LatinDate->SetChecked(latin);
    // The click handler is called by hand, so the date editor is sure to follow the box before a
    // date is set.
    dlg->cb_LatinDateClick(nullptr);
    EXPECT_TRUE(dlg->cb_LatinDate->Visible());
    const TDateTime when = EncodeDateTime(2016, 3, 20, 10, 30, 0, 0);
    dlg->edt_Date->SetDateTime(when);
    dlg->ControlsToCond();
    EXPECT_EQ(dlg->WorkCond()->DateKind, fdkDateTime) << dlg->edt_Date->GetText().toStdString();
    // A TDateTime counts days, so the tolerance of 1e-6 is just under a tenth of a second; it
    // absorbs rounding on the way through the editor.
    EXPECT_NEAR(dlg->WorkCond()->CondDateTime, when, 1e-6);
    EXPECT_EQ(dlg->WorkCond()->LatinDate, latin);
    EXPECT_EQ(dlg->WorkCond()->InfStrLTR, latin);
    // The same field now gets a date with no time, and the kind drops from date-time to date. A
    // whole day is compared exactly.
    dlg->edt_Date->SetDate(EncodeDate(2016, 3, 20));
    dlg->ControlsToCond();
    EXPECT_EQ(dlg->WorkCond()->DateKind, fdkDate) << dlg->edt_Date->GetText().toStdString();
    EXPECT_EQ(dlg->WorkCond()->CondDateTime, EncodeDate(2016, 3, 20));
    select("t");
    dlg->edt_Date->SetTime(EncodeTime(10, 15, 0, 0));
    dlg->ControlsToCond();
    EXPECT_EQ(dlg->WorkCond()->DateKind, fdkTime) << dlg->edt_Date->GetText().toStdString();
    EXPECT_NEAR(dlg->WorkCond()->CondDateTime, EncodeTime(10, 15, 0, 0), 1e-6) << dlg->edt_Date->GetText().toStdString();
  }
  // Switching the calendar keeps the day.
  select("dt");
  // The loop above ended on the solar calendar, so the starting calendar is set again here.
  dlg->cb_LatinDate->SetChecked(true);
  dlg->cb_LatinDateClick(nullptr);
  dlg->edt_Date->SetDateTime(EncodeDateTime(2016, 3, 20, 10, 30, 0, 0));
  dlg->cb_LatinDate->SetChecked(false);
  dlg->cb_LatinDateClick(nullptr);
  EXPECT_FALSE(dlg->edt_Date->LatinDate());
  EXPECT_NEAR(dlg->edt_Date->GetDateTime(), EncodeDateTime(2016, 3, 20, 10, 30, 0, 0), 1e-6);
}

TEST_F(FilterCondDlgTest, PickListsCheckListsAndCodesStoreTheirValues) {
  TDDField* pick = field("pick", dftInteger);
  pick->SetEditStyle(desPickListOnly);
  pick->PickList()->SetStrings({QString::fromUtf8("الف"), QString::fromUtf8("ب")});
  // Values pair with captions by position: row 1 shows the second caption and stores "20".
  pick->ValueList()->SetStrings({QStringLiteral("10"), QStringLiteral("20")});
  TDDField* bits = field("bits", dftInteger);
  bits->SetSrchEditStyle(desCheckList);
  bits->PickList()->SetStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  field("code", dftCode);
  dlg->SetupFields(def, false, false);

  select("pick");
  dlg->cb_PickList->SetItemIndex(1);
  dlg->ControlsToCond();
  EXPECT_EQ(dlg->WorkCond()->CondStr, QStringLiteral("20"));
  EXPECT_EQ(dlg->WorkCond()->InfStr, QString::fromUtf8("ب"));

  select("bits");
  EXPECT_EQ(dlg->VisibleValueEditor(), dlg->clb_Mask);
  dlg->clb_Mask->SetChecked(0, true);
  dlg->clb_Mask->SetChecked(2, true);
  dlg->ControlsToCond();
  // Each ticked row adds the bit of its position: rows 0 and 2 give 1 + 4 = 5.
  EXPECT_EQ(dlg->WorkCond()->CondInt, 5);
  EXPECT_EQ(dlg->WorkCond()->InfStr, QStringLiteral("a + c"));
  TFilterCond c(nullptr);
  c.Assign(dlg->WorkCond());
  // Row 0 is unticked so that only loading the condition can tick it again; 5 has no bit for row
  // 1, which stays clear.
  dlg->clb_Mask->SetChecked(0, false);
  dlg->CondToControls(&c);
  EXPECT_TRUE(dlg->clb_Mask->Checked(0));
  EXPECT_FALSE(dlg->clb_Mask->Checked(1));

  select("code");
  choose(foLike);
  dlg->edt_Code->SetCode(QStringLiteral("10*"));
  dlg->ControlsToCond();
  // The typed wildcard * is stored as the SQL wildcard %.
  EXPECT_EQ(dlg->WorkCond()->CondStr, QStringLiteral("10%"));
  EXPECT_TRUE(dlg->WorkCond()->InfStrLTR);
}

TEST_F(FilterCondDlgTest, EditButtonNeedsAVisibleEditor) {
  TDDField* f = field("e", dftString);
  f->SetEditStyle(desEllipsis);
  QObject* got = nullptr;
  f->OnEditBtnClick = [&got](TObject* sender) { got = dynamic_cast<QObject*>(sender); };
  dlg->SetupFields(def, false, false);
  // Measured while the button is showing, so this is the narrowed width, even though the text
  // editor is the one in use.
  const int wide = dlg->edt_Num->Width();
  EXPECT_TRUE(dlg->btn_Ellipsis->Visible());
  EXPECT_EQ(dlg->btn_Ellipsis->Hint(), QString::fromUtf8("انتخاب محتوي"));
  dlg->btn_EllipsisClick(nullptr);
  // The field's handler receives the visible editor as sender, not the button.
  EXPECT_EQ(got, static_cast<QObject*>(dlg->edt_SearchStr));
  choose(foIsNull);
  try {
    dlg->btn_EllipsisClick(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QStringLiteral("No Visible Edit Control!"));
  }
  // Another field gives the edits their room back.
  field("n", dftInteger);
  dlg->SetupFields(def, false, false);
  select("n");
  EXPECT_FALSE(dlg->btn_Ellipsis->Visible());
  // Without the button the editor regains the button's width and a gap of 4.
  EXPECT_EQ(dlg->edt_Num->Width(), wide + dlg->btn_Ellipsis->Width() + 4);
}

// No field to choose: OK says so and the dialog stays open.
TEST_F(FilterCondDlgTest, OkWithoutAFieldKeepsTheDialogOpen) {
  field("never", dftString)->Searchability = dsNever;
  dlg->SetupFields(def, false, false);
  EXPECT_EQ(dlg->cb_Fields->Items()->Count(), 0);
  ModalSteps steps;
  // The steps are queued before ShowModal, which blocks: press OK, answer the message, then
  // cancel. The result mrCancel shows that OK did not close the dialog.
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); })
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_EQ(dlg->ShowModal(), mrCancel);
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8("هيچيك از فيلدها قابل انتخاب نميباشند.")});
}

// A lookup field filters by the keys of its lookup list.
TEST_F(FilterCondDlgTest, LookupFieldsStoreKeysOnTheirKeyField) {
  TClientDataSet units;
  units.FieldDefs().Add(QStringLiteral("ut_Num"), TFieldType::ftInteger);
  units.FieldDefs().Add(QStringLiteral("ut_Name"), TFieldType::ftWideString, 40);
  units.CreateDataSet();
  for (auto [num, name] : {std::pair{3, "كيلو"}, {5, "متر"}, {9, "عدد"}})
    units.AppendRecord({num, QString::fromUtf8(name)});
  // The key field is hidden, so the lookup is the only field offered, yet conditions are still
  // stored on the key.
  field("vch_Unit", dftInteger)->Visible = false;
  TDDField* lk = field("unit_Name", dftString, "واحد");
  lk->SetKind(dfkLookUp);
  lk->KeyFields = QStringLiteral("vch_Unit");
  lk->LookupDataSet = &units;
  lk->LookupKeyFields = QStringLiteral("ut_Num");
  lk->LookupResultField = QStringLiteral("ut_Name");
  dlg->SetupFields(def, false, false);
  ASSERT_EQ(offered(), QStringList{QString::fromUtf8("واحد")});
  EXPECT_EQ(dlg->cb_PickList->Items()->Count(), 3);

  choose(foOneOf);
  EXPECT_EQ(dlg->VisibleValueEditor(), dlg->clb_Mask);
  dlg->clb_Mask->SetChecked(0, true);
  dlg->clb_Mask->SetChecked(2, true);
  dlg->ControlsToCond();
  const TFilterCond* c = dlg->WorkCond();
  EXPECT_TRUE(c->Lookup);
  EXPECT_EQ(c->LookupFieldName, QStringLiteral("unit_Name"));
  EXPECT_EQ(c->FieldName, QStringLiteral("vch_Unit"));
  // Rows 0 and 2 hold units 3 and 9, joined by a comma; the text for the reader joins their names
  // instead.
  EXPECT_EQ(c->CondStr, QStringLiteral("3,9"));
  EXPECT_EQ(c->InfStr, QString::fromUtf8("كيلو + عدد"));

  // Opened again on its lookup field, with the same keys ticked.
  TFilterCond again(nullptr);
  // A copy is needed because c points at the dialog's own working condition, which later calls may
  // change.
  again.Assign(c);
  dlg->clb_Mask->SetChecked(0, false);
  dlg->CondToControls(&again);
  // The condition names the key field, which is not in the list, but it is still traced to its
  // lookup at index 0.
  EXPECT_EQ(dlg->FindFieldIndex(&again), 0);
  EXPECT_TRUE(dlg->clb_Mask->Checked(0));
  EXPECT_FALSE(dlg->clb_Mask->Checked(1));
  EXPECT_TRUE(dlg->clb_Mask->Checked(2));

  choose(foEQ);
  dlg->cb_PickList->SetItemIndex(1);
  dlg->ControlsToCond();
  // With a single-value operator the key goes in as a number: row 1 is unit 5.
  EXPECT_EQ(dlg->WorkCond()->CondInt, 5);
  EXPECT_EQ(dlg->WorkCond()->InfStr, QString::fromUtf8("متر"));
}

}  // namespace
