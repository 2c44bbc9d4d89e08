// Every designable control in stored form text: written, read into an empty
// root and written again to the same text, against a golden text; and
// against a built-in base only the differences.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdLabel.h"

#include "ZfdFixture.h"

#include <QFile>

using namespace zfdtest;

namespace {

// A form with every class at values other than the declared defaults.
TForm* AllControls() {
  // The reader finds classes by the names in the text, so both registrations must come before any
  // read. The tests that call this function rely on it for that and register nothing themselves.
  RegisterZfdControls();
  RegisterDataDefClasses();
  auto* form = Create<TForm>(nullptr);
  form->SetName("ZfdAll");
  form->SetBounds(0, 0, 600, 400);
  auto* dsd = Create<TDataSetDef>(form);
  dsd->SetName("dsd_Main");
  // Every visual control goes through here: it is owned by the form through Create and placed on
  // it through SetParent, so freeing the form is the only clean-up. The tops step by 30, which
  // keeps the 21 high controls apart. The data set definition has no bounds and is only named.
  auto place = [&](TControl* c, const char* name, int top) {
    c->SetName(name);
    c->SetParent(form);
    c->SetBounds(200, top, 120, 21);
  };
  auto* edit = Create<TZfdDBEdit>(form);
  place(edit, "edt_Amount", 10);
  // A reference to another component of the same form. After the read it must point at the copy's
  // own dsd_Main, which is why that component needs a name.
  edit->SetDataSetDef(dsd);
  edit->SetFieldName("Amount");
  edit->SetFieldDesc("مبلغ");
  edit->SetXMLData("<X/>");
  edit->SetDigitCount(2);
  edit->SetCommaSep(true);
  edit->SetOmitDecZeros(true);
  edit->SetDateFormat("yy/mm");
  edit->SetLatinDate(true);
  edit->SetNumToText(ntFarsi);
  edit->SetDigitShape(dsFarsi);
  edit->SetZeroValue("-");
  edit->SetNegativeNum(nnMinusSign);
  edit->SetCurrFormat(cfRight);
  edit->SetEnterHandling(nehPostAppend);
  edit->BoundLabel()->SetCaption("مبلغ:");
  edit->BoundLabel()->SetExists(true);
  edit->BoundLabel()->SetLabelPos(lpFree);
  edit->BoundLabel()->SetSpacing(5);
  edit->CalculatorBtn()->SetExists(true);
  edit->CalculatorBtn()->SetBtnPos(bpRight);
  auto* memo = Create<TZfdDBMemo>(form);
  place(memo, "mem_Desc", 40);
  memo->SetFieldName("Desc");
  memo->EllipsisBtn()->SetExists(true);
  memo->BoundLabel()->SetFollowBoundedSize(true);
  auto* label = Create<TZfdLabel>(form);
  place(label, "lbl_Company", 70);
  label->SetFixCap("شركت: ");
  label->SetContentId(3);
  label->SetContentName("نام شركت");
  label->SetOrvAppCtrl(nacHideIfEmpty);
  label->SetHideBoundLabelIfEmpty(true);
  label->Format().CommaSep = true;
  auto* text = Create<TZfdDBText>(form);
  place(text, "txt_Sum", 100);
  text->SetFieldName("Amount");
  text->SetAggOp(aoSum);
  text->Format().DigitShape = dsLatin;
  auto* list = Create<TZfdDBListBox>(form);
  place(list, "lst_Kind", 130);
  list->SetFieldName("Kind");
  auto* combo = Create<TZfdDBComboBox>(form);
  place(combo, "cb_Kind", 160);
  combo->SetFieldName("Kind");
  combo->SetAutoComplete(false);
  auto* radio = Create<TZfdDBRadioGroup>(form);
  place(radio, "rg_Active", 190);
  radio->SetFieldName("Active");
  auto* check = Create<TZfdDBCheckBox>(form);
  place(check, "chk_Active", 220);
  check->SetFieldName("Active");
  auto* lookupList = Create<TZfdDBLookupListBox>(form);
  place(lookupList, "lkl_Acc", 250);
  lookupList->SetFieldName("Acc");
  auto* lookupCombo = Create<TZfdDBLookupComboBox>(form);
  place(lookupCombo, "lkc_Acc", 280);
  lookupCombo->SetFieldName("Acc");
  auto* num = Create<TZfdNumEdit>(form);
  place(num, "edt_Count", 310);
  num->SetAllowNegative(true);
  num->SetCommaSep(true);
  num->SetDigitShape(dsLatin);
  num->SetFracCount(3);
  num->SetMainCurrBased(true);
  num->SetRangeState(nrsStart);
  // AgainstABaseOnlyTheDifferences depends on this button being on in the base: there the
  // calculator button of the same edit is switched on and this one has to disappear.
  num->EllipsisBtn()->SetExists(true);
  num->EllipsisBtn()->SetHint("انتخاب حساب");
  auto* date = Create<TZfdDateEdit>(form);
  place(date, "edt_Date", 340);
  date->SetLatinDate(true);
  date->SetAllowTime(true);
  date->CalenderBtn()->SetExists(true);
  auto* code = Create<TZfdCodeEdit>(form);
  place(code, "edt_Code", 370);
  code->SetAllowPattern(true);
  code->SetDigitShape(dsFarsi);
  return form;
}

}  // namespace

TEST(ZfdStreaming, EveryClassWritesReadsAndWritesAgain) {
  TForm* form = AllControls();
  const QString text = ComponentToDfmText(form, nullptr);
  const QString golden = Golden("zfd_all.dfm");
  // With no golden text to compare against, the fresh text is saved beside the golden files under
  // a .new name, ready to be inspected and renamed. The comparison that follows still fails,
  // because the written text is never empty.
  if (golden.isEmpty()) {
    QFile out(qEnvironmentVariable("VIVUR_TEST_SRC") + "/golden/zfd_all.dfm.new");
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }
  EXPECT_QEQ(text, golden);
  // A new control's caption for the designer is written as character codes.
  EXPECT_TRUE(text.contains("FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607")) << text.toStdString();
  EXPECT_TRUE(text.contains("CalculatorBtn.Exists = True"));
  EXPECT_TRUE(text.contains("EllipsisBtn.Hint = "));
  EXPECT_FALSE(text.contains("ElpBtn"));

  // The original goes before the copy is read, so the pointers checked further down can only
  // belong to the copy.
  form->Free();
  auto* copy = Create<TForm>(nullptr);
  ReadComponentFromDfmText(text, copy);
  // The copy starts without a name or children, so equal text means that every name, value and
  // reference written was also read. A property missing from the writer would not show here; the
  // golden text covers that side.
  EXPECT_QEQ(ComponentToDfmText(copy, nullptr), text);
  auto* edit = static_cast<TZfdDBEdit*>(copy->FindComponent("edt_Amount"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->DataSetDef(), copy->FindComponent("dsd_Main"));
  EXPECT_EQ(edit->BoundLabel()->LabelPos(), lpFree);
  EXPECT_EQ(edit->CalculatorBtn()->BtnPos(), bpRight);
  // AllControls sets only Exists and the position, so visibility has to follow from Exists when
  // the text is read.
  EXPECT_TRUE(edit->CalculatorBtn()->Visible());
  copy->Free();
}

TEST(ZfdStreaming, AgainstABaseOnlyTheDifferences) {
  // Two separate calls build equal trees, so the difference starts out empty and only the edits
  // made below can appear in it.
  TForm* base = AllControls();
  TForm* changed = AllControls();
  auto* num = static_cast<TZfdNumEdit*>(changed->FindComponent("edt_Count"));
  num->SetFracCount(1);
  num->CalculatorBtn()->SetExists(true);  // and the ellipsis goes
  const QString diff = ComponentToDfmText(changed, base);
  QStringList values;
  // Leaves just the property lines: the "inherited" headers that lead to the changed control and
  // the closing "end" lines are dropped. A component wrongly written as new would start with
  // "object", stay in the list and fail the comparison.
  for (const QString& line : diff.split("\r\n", Qt::SkipEmptyParts)) {
    const QString t = line.trimmed();
    if (!t.startsWith("inherited ") && t != "end") values << t;
  }
  // The order counts, as lists are compared item by item. FracCount went from 3 to 1, and the
  // ellipsis button needs an explicit False because the base has it on.
  EXPECT_EQ(values, QStringList({"FracCount = 1", "CalculatorBtn.Exists = True", "EllipsisBtn.Exists = False"}));
  changed->Free();
  base->Free();
}

namespace {
// A built-in screen whose resource binds a button's click by name.
class TPickForm : public TForm {
  VIVUR_CLASS(TPickForm)
 public:
  using TForm::TForm;
  int picks = 0;
  void PickAcc(TObject*) { ++picks; }
};
// Publishes the method under the text name "PickAcc", which is what the OnClick line is looked up
// by.
VIVUR_DEFINE_CLASS(TPickForm, TForm, CreatableFactory<TPickForm>(),
                   [](TClassBuilder<TPickForm>& b) { b.Method("PickAcc", &TPickForm::PickAcc); })
}  // namespace

TEST(ZfdStreaming, BuiltInTextBindsButtonHandlersStoredTextDoesNot) {
  RegisterZfdControls();
  const QString text =
      "object PickForm: TPickForm\n"
      "  object edt_Acc: TZfdCodeEdit\n"
      "    EllipsisBtn.Exists = True\n"
      "    EllipsisBtn.OnClick = PickAcc\n"
      "  end\n"
      "end\n";
  auto* form = Create<TPickForm>(nullptr);
  // Read by the plain reader, which binds the event line to the form's method, so one click gives
  // one pick.
  TDfmReader().ReadRoot(text, form);
  auto* code = static_cast<TZfdCodeEdit*>(form->FindComponent("edt_Acc"));
  ASSERT_NE(code, nullptr);
  code->EllipsisBtn()->Click();
  EXPECT_EQ(form->picks, 1);
  form->Free();
  auto* stored = Create<TPickForm>(nullptr);
  // The same text and the same class with the method published, but read as stored text: the event
  // line is passed over without an error, the button still exists, and its click reaches nobody.
  ReadComponentFromDfmText(text, stored);
  static_cast<TZfdCodeEdit*>(stored->FindComponent("edt_Acc"))->EllipsisBtn()->Click();
  EXPECT_EQ(stored->picks, 0);
  stored->Free();
}
