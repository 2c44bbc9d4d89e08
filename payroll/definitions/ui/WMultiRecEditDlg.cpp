/*
 * Asks for one field and one new value, or for clearing the field, to be applied to several
 * records at once; the records themselves are not touched here. Setup lists the editable columns
 * and starts from the previous answer, showEditor brings up the one editor that suits the chosen
 * field's type, and closing with OK runs takeValue, which checks the entry and fills the result.
 * The field combo and fields_ run in parallel, so a combo index is also an index into fields_.
 */
#include "payroll/definitions/ui/WMultiRecEditDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/definitions/ui/WEnumSelDlg.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWMultiRecEditDlg, TForm, nullptr, [](TClassBuilder<TWMultiRecEditDlg>&) {})

namespace {

QString wme(const char* s) { return QString::fromUtf8(s); }

// The combos store a plain number in the object pointer of an item; this turns it back and must
// never be used on a real object.
int wmeObjectInt(TObject* o) { return int(reinterpret_cast<intptr_t>(o)); }

// The number of the selected unit of a combo; false with none selected.
bool wmeSelectedUnit(TComboBox* combo, int& num) {
  // With nothing selected num keeps the value it came with.
  const int at = combo->ItemIndex();
  if (at < 0)
    return false;
  num = wmeObjectInt(combo->Items()->Objects(at));
  return true;
}

}  // namespace

TWMultiRecEditDlg::TWMultiRecEditDlg(TComponent* owner) : TForm(owner) {}

void TWMultiRecEditDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WMultiRecEditDlg"));
  constexpr int w = 420, h = 210;
  SetDialogFrame(this, w, h);
  SetCaption(wme(SWMultiRecEditCaption));
  lbl_Msg = PlaceControl<TLabel>(this, this, "lbl_Msg", 10, 12, w - 20, 20);
  lbl_Field = PlaceCaptioned<TLabel>(this, this, "lbl_Field", "اصلاح يكباره", w - 110, 46, 100);
  cb_Field = PlaceControl<TComboBox_Srch>(this, this, "cb_Field", 10, 44, w - 125, 24);
  cb_Field->SetStyle(csDropDownList);
  lbl_Value = PlaceCaptioned<TLabel>(this, this, "lbl_Value", "مقدار جديد", w - 110, 80, 100);
  // All editors share one rectangle, and showEditor makes just one of them visible.
  const int vl = 10, vt = 78, vw = w - 125, vh = 24;
  edt_Num = PlaceControl<TZfdNumEdit>(this, this, "edt_Num", vl, vt, vw, vh);
  edt_Num->SetAllowNegative(true);
  cb_PickList = PlaceControl<TComboBox>(this, this, "cb_PickList", vl, vt, vw, vh);
  cb_PickList->SetStyle(csDropDownList);
  edt_Int = PlaceControl<TEdit>(this, this, "edt_Int", vl, vt, vw, vh);
  edt_EnumCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EnumCode", vl, vt, vw, vh);
  edt_EnumCode->EllipsisBtn()->SetExists(true);
  cb_CurrUnit = PlaceControl<TComboBox>(this, this, "cb_CurrUnit", vl, vt, vw, vh);
  cb_CurrUnit->SetStyle(csDropDownList);
  cb_AmntUnit = PlaceControl<TComboBox>(this, this, "cb_AmntUnit", vl, vt, vw, vh);
  cb_AmntUnit->SetStyle(csDropDownList);
  edt_Str = PlaceControl<TEdit>(this, this, "edt_Str", vl, vt, vw, vh);
  edt_DateTime = PlaceControl<TZfdDateEdit>(this, this, "edt_DateTime", vl, vt, vw, vh);
  edt_DateTime->CalenderBtn()->SetExists(true);
  cb_Clear = PlaceCaptioned<TCheckBox>(this, this, "cb_Clear", "پاک کردن محتوای فیلد", 10, 116, w - 20);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);

  cb_Field->OnChange = [this](TObject*) { cb_FieldChange(); };
  cb_Clear->OnClick = [this](TObject*) { cb_ClearClick(); };
  edt_EnumCode->EllipsisBtn()->OnClick = [this](TObject*) {
    const TWDDField* f = CurrentField();
    if (!f || !f->FieldDef)
      return;
    // Text that is no number reaches the chooser as code 0.
    int code = edt_EnumCode->GetText().trimmed().toInt(), key = 0;
    if (TWEnumSelDlg::SelectEnum(f->FieldDef->EnumGroupKey, code, key)) {
      edt_EnumCode->SetText(QString::number(code));
      // The key is kept beside the visible code, but takeValue resolves the code again, so a code
      // typed over the chosen one wins.
      enumKey_ = key;
    }
  };
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
}

// Accepts a stored column of the record's own table: calculated, read-only, auto-increment, joined
// and master-linked columns drop out, as do those without provider flags. The FieldDef test
// matters beyond this method, since the code working on the chosen field uses FieldDef without
// checking it.
bool TWMultiRecEditDlg::IsEditableColumn(const TWDDField* f) {
  return f && f->FieldDef && f->SubKind == 0 && f->Kind() == dfkData && !f->ReadOnly &&
         f->AutoGenerateValue() != TAutoRefreshFlag::arAutoInc && f->JoinTableName().isEmpty() &&
         f->MasterFieldName.isEmpty() && f->ProviderFlags != 0;
}

void TWMultiRecEditDlg::Setup(TDataSetDef* def, int marked, const TWMultiRecEditValue& previous) {
  previous_ = previous;
  lbl_Msg->SetCaption(marked > 0 ? FormatV(wme(SWMultiRecEditMarked), marked) : wme(SWMultiRecEditCurrent));
  // The unit combos are filled only here, as showEditor merely shows them. Without a login they
  // are not filled.
  if (TAccCltApp* app = AccCltApp(); app && app->IsLoggedIn()) {
    app->FillCurrUnitCombo(cb_CurrUnit, previous.IntValue);
    app->FillUnitCombo(cb_AmntUnit, previous.IntValue);
  }
  fields_.clear();
  cb_Field->Items()->Clear();
  int selected = 0;
  if (auto* wdef = dynamic_cast<TWDataSetDef*>(def)) {
    TWDDFields* all = wdef->WFields();
    for (int i = 0; i < all->Count(); ++i) {
      TWDDField* f = all->GetItem(i);
      if (!IsEditableColumn(f))
        continue;
      // The index is taken before the field is appended, so the third editable column gives 2. If
      // the previous field is not among the columns, the first one is selected.
      if (f->FieldName.compare(previous.FieldName, Qt::CaseInsensitive) == 0)
        selected = int(fields_.size());
      fields_.push_back(f);
      cb_Field->Items()->Add(f->DisplayName());
    }
  }
  cb_Clear->SetChecked(previous.Clear);
  if (!fields_.empty()) {
    cb_Field->SetItemIndex(selected);
    // The first editor is brought up directly, once the index is set, because showEditor asks
    // CurrentField for the details of the field.
    showEditor(CurrentField()->FieldDef->DataType);
  }
  // Runs last, so that a Clear tick taken from the previous answer disables the editors from the
  // start.
  cb_ClearClick();
}

TWDDField* TWMultiRecEditDlg::CurrentField() const {
  const int at = cb_Field->ItemIndex();
  // Null stands for no selection, which is also the case when the definition had no editable
  // column.
  return at >= 0 && at < int(fields_.size()) ? fields_[size_t(at)] : nullptr;
}

// Both the choice of the visible editor and the reading of the value depend on the same types, so
// a new data type needs a case here, in showEditor and in takeValue.
TWinControl* TWMultiRecEditDlg::ValueEditor() const {
  const TWDDField* f = CurrentField();
  if (!f)
    return nullptr;
  switch (f->FieldDef->DataType) {
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount:
    case wdtFloat: return edt_Num;
    case wdtInteger: return f->FieldDef->GetIsPickList() ? static_cast<TWinControl*>(cb_PickList) : edt_Int;
    case wdtEnum: return edt_EnumCode;
    case wdtCurrUnit: return cb_CurrUnit;
    case wdtAmntUnit: return cb_AmntUnit;
    case wdtText: return edt_Str;
    default: return edt_DateTime;
  }
}

void TWMultiRecEditDlg::cb_FieldChange() {
  if (const TWDDField* f = CurrentField())
    showEditor(f->FieldDef->DataType);
  cb_ClearClick();
}

// Prepares the editor for a type and then hides the others. The type has to be that of the current
// field, which must exist, since the integer and enum cases read the field itself.
void TWMultiRecEditDlg::showEditor(int type) {
  const TWDDField* f = CurrentField();
  // The previous answer's value starts the editor of its own type only.
  const bool same = previous_.DataType == type;
  switch (type) {
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount:
    case wdtFloat:
      edt_Num->SetMainCurrBased(type == wdtAmount);
      // Quantities take 4 decimal places, floats 9 and the amount types 2.
      edt_Num->SetFracCount(type == wdtQuantity ? 4 : type == wdtFloat ? 9 : 2);
      if (type == wdtFloat)
        edt_Num->SetAsFloat(same ? previous_.FloatValue : 0);
      else
        edt_Num->SetAsCurrency(same ? previous_.FixedValue : Currency());
      break;
    case wdtInteger:
      if (f->FieldDef->GetIsPickList()) {
        cb_PickList->Items()->Clear();
        // With -1 nothing is selected, and takeValue refuses the entry until the user picks an
        // item.
        int at = -1;
        for (int i = 0; i < f->PickList()->Count(); ++i) {
          // Items beyond the end of the value list stand for their own position: three items with
          // the single value 5 get 5, 1 and 2.
          const int v = i < f->ValueList()->Count() ? f->ValueList()->Strings(i).toInt() : i;
          cb_PickList->Items()->AddObject(f->PickList()->Strings(i), reinterpret_cast<TObject*>(intptr_t(v)));
          if (!pickListFilled_ && previous_.DataType == type && v == previous_.IntValue)
            at = i;
        }
        // The previous value is preselected in the first fill only; a later change to a pick list
        // field starts with no selection.
        pickListFilled_ = true;
        cb_PickList->SetItemIndex(at);
      } else {
        edt_Int->SetText(same ? QString::number(previous_.IntValue) : QString());
      }
      break;
    case wdtEnum: {
      const int group = f->FieldDef->EnumGroupKey;
      lbl_Value->SetCaption(FormatV(wme("کد %s"), WEnumsDD().GetGroupName(group)));
      enumKey_ = same ? previous_.IntValue : 0;
      // The box shows the code while the answer holds the key, so the key is translated for
      // display; a key or code of 0 leaves the box empty.
      const int code = enumKey_ > 0 ? WEnumsDD().GetEnumCode(enumKey_) : 0;
      edt_EnumCode->SetText(code > 0 ? QString::number(code) : QString());
      break;
    }
    case wdtText: edt_Str->SetText(same ? previous_.StrValue : QString()); break;
    case wdtDate:
    case wdtTime:
    case wdtDateTime:
    case wdtDuration:
      // A date allows only the date part, a time only the time part, a date-time both, and a
      // duration neither of them but its own form. The calendar button goes with the date part.
      edt_DateTime->SetAllowDate(type == wdtDate || type == wdtDateTime);
      edt_DateTime->SetAllowTime(type == wdtTime || type == wdtDateTime);
      edt_DateTime->SetAllowDuration(type == wdtDuration);
      edt_DateTime->CalenderBtn()->SetExists(type == wdtDate || type == wdtDateTime);
      if (type == wdtDuration)
        edt_DateTime->SetDuration(same ? previous_.FloatValue : 0);
      else if (type == wdtTime)
        edt_DateTime->SetTime(same ? previous_.DateTimeValue : TDateTime());
      else
        edt_DateTime->SetDateTime(same ? previous_.DateTimeValue : TDateTime());
      break;
    default: break;
  }
  // The enum case has put the group's name in the label, so the other types have to restore the
  // general text.
  if (type != wdtEnum)
    lbl_Value->SetCaption(wme("مقدار جديد"));
  TWinControl* shown = ValueEditor();
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_Num, cb_PickList, edt_Int, edt_EnumCode, cb_CurrUnit,
                                                            cb_AmntUnit, edt_Str, edt_DateTime})
    c->SetVisible(c == shown);
}

void TWMultiRecEditDlg::cb_ClearClick() {
  const bool clear = cb_Clear->Checked();
  // Hidden editors are switched too, so whichever one is shown next has the right state.
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_Num, cb_PickList, edt_Int, edt_EnumCode, cb_CurrUnit,
                                                            cb_AmntUnit, edt_Str, edt_DateTime})
    c->SetEnabled(!clear);
}

int TWMultiRecEditDlg::groupOf(const TWDDField* f) const { return f && f->FieldDef ? f->FieldDef->EnumGroupKey : 0; }

// Reads and checks the entry of the current field. False means that no usable value was entered;
// value_ is replaced only on success, so a refused entry leaves it as it was.
bool TWMultiRecEditDlg::takeValue() {
  const TWDDField* f = CurrentField();
  if (!f)
    return false;
  // Starting from the previous answer keeps the values of the other types, while the name, type
  // and clear flag are always replaced.
  TWMultiRecEditValue v = previous_;
  v.FieldName = f->FieldName;
  v.DataType = f->FieldDef->DataType;
  v.Clear = cb_Clear->Checked();
  // Clearing needs no value, so the disabled editors are not read or checked.
  if (v.Clear) {
    value_ = v;
    return true;
  }
  switch (v.DataType) {
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount: v.FixedValue = edt_Num->GetAsCurrency(); break;
    case wdtFloat: v.FloatValue = double(edt_Num->GetAsFloat()); break;
    case wdtInteger:
      if (f->FieldDef->GetIsPickList()) {
        if (cb_PickList->ItemIndex() < 0)
          return false;
        v.IntValue = wmeObjectInt(cb_PickList->Items()->Objects(cb_PickList->ItemIndex()));
      } else {
        bool ok = false;
        const QString text = edt_Int->GetText().trimmed();
        // An empty box counts as 0, but text such as "12a" is refused.
        v.IntValue = text.isEmpty() ? 0 : text.toInt(&ok);
        if (!text.isEmpty() && !ok)
          return false;
      }
      break;
    case wdtEnum: {
      const QString text = edt_EnumCode->GetText().trimmed();
      if (text.isEmpty())
        return false;
      bool ok = false;
      int code = text.toInt(&ok), key = 0;
      if (!ok)
        return false;
      // An unknown code offers the group's chooser; declined, the dialog
      // stays open.
      if (!WEnumsDD().ResolveEnumCode(groupOf(f), code, key))
        Abort();
      // The chooser may have replaced the typed code, so the box is brought in line with the key
      // that is taken.
      edt_EnumCode->SetText(QString::number(code));
      v.IntValue = enumKey_ = key;
      break;
    }
    case wdtCurrUnit:
      if (!wmeSelectedUnit(cb_CurrUnit, v.IntValue))
        return false;
      break;
    case wdtAmntUnit:
      if (!wmeSelectedUnit(cb_AmntUnit, v.IntValue))
        return false;
      break;
    case wdtText:
      // Empty text is refused; emptying a text field is done with the clear box.
      if (edt_Str->GetText().isEmpty())
        return false;
      v.StrValue = edt_Str->GetText();
      break;
    case wdtDate:
      v.DateTimeValue = edt_DateTime->GetDate();
      // A date value of 0 is taken as no date entered.
      if (double(v.DateTimeValue) == 0)
        return false;
      break;
    case wdtTime:
      v.DateTimeValue = edt_DateTime->GetTime();
      if (double(v.DateTimeValue) == 0)
        return false;
      break;
    case wdtDateTime:
      v.DateTimeValue = edt_DateTime->GetDateTime();
      if (double(v.DateTimeValue) == 0)
        return false;
      break;
    case wdtDuration: v.FloatValue = edt_DateTime->GetDuration(); break;
    default: break;
  }
  value_ = v;
  return true;
}

// Checks the entry only when the dialog closes with OK; any other result closes it without reading
// the editors.
void TWMultiRecEditDlg::FormCloseQuery(bool& canClose) {
  if (ModalResult() != mrOk)
    return;
  try {
    if (takeValue())
      return;
  } catch (const EAbort&) {
    // The user has declined the chooser, so the dialog stays open without the error message.
    canClose = false;
    return;
  }
  canClose = false;
  ShowMessageDlg(wme(SWMultiRecEditNoValue), mtError, MsgBtn(mbOK));
}

// The argument value works both ways: Setup reads it as the previous answer, and the new answer is
// written over it. A caller that passes the same object again thus starts from its last field and
// value.
bool TWMultiRecEditDlg::Execute(TDataSetDef* def, int markedCount, TWMultiRecEditValue& value) {
  return RunDialog<TWMultiRecEditDlg>([&](TWMultiRecEditDlg* d) { d->Setup(def, markedCount, value); },
                                      [&](TWMultiRecEditDlg* d) { value = d->Value(); });
}
