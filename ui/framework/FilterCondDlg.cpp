/*
 * Edits one filter condition: field, operator, value and connective. SetupFields must come first,
 * as it chooses the fields on offer; CondToControls then copies a condition into the private
 * workCond_ and shows it. Choosing a field refills the lists and the operators, and choosing an
 * operator decides which single value editor is visible, which is also how the typed value is
 * later found. On OK, FormCloseQuery reads the controls back into workCond_ and keeps the dialog
 * open if that fails. The caller's condition changes only through ApplyToCond.
 */
#include "ui/framework/FilterCondDlg.h"

#include "client/TextFilters.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckedItems.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

#include <algorithm>

namespace {

const char* const SNoFieldSelectable = "هيچيك از فيلدها قابل انتخاب نميباشند.";
const char* const SChooseContent = "انتخاب محتوي";

bool isPickStyle(TDDFieldEditStyle s) { return s == desPickList || s == desPickListOnly; }
bool isEllipsisStyle(TDDFieldEditStyle s) { return s == desEllipsis || s == desEllipsisOnly; }
bool isDateType(TDDFieldDataType t) { return t == dftDate || t == dftTime || t == dftDateTime; }
bool isComputedKind(TDDFieldKind k) {
  return k == dfkCltCalc || k == dfkCltIntCalc || k == dfkSrvCalc || k == dfkOrder || k == dfkAggregate;
}
bool isNullTest(TFilterOperator op) { return op == foNotNull || op == foIsNull; }

// Key fields come as a list separated by semicolons, of which only the first is used: "A;B" gives
// "A", and an empty list gives an empty name.
QString firstName(const QString& names) { return names.split(QLatin1Char(';')).value(0).trimmed(); }

}  // namespace

VIVUR_DEFINE_CLASS(TFilterCondDlg, TForm, CreatableFactory<TFilterCondDlg>(), [](TClassBuilder<TFilterCondDlg>& b) {
  b.MemberField("cb_Fields", &TFilterCondDlg::cb_Fields);
  b.MemberField("lb_Operators", &TFilterCondDlg::lb_Operators);
  b.MemberField("edt_SearchStr", &TFilterCondDlg::edt_SearchStr);
  b.MemberField("edt_Code", &TFilterCondDlg::edt_Code);
  b.MemberField("edt_Num", &TFilterCondDlg::edt_Num);
  b.MemberField("edt_Date", &TFilterCondDlg::edt_Date);
  b.MemberField("cb_PickList", &TFilterCondDlg::cb_PickList);
  b.MemberField("clb_Mask", &TFilterCondDlg::clb_Mask);
  b.MemberField("btn_Ellipsis", &TFilterCondDlg::btn_Ellipsis);
  b.MemberField("cb_LatinDate", &TFilterCondDlg::cb_LatinDate);
  b.MemberField("rg_CondOp", &TFilterCondDlg::rg_CondOp);
  b.MemberField("btn_OK", &TFilterCondDlg::btn_OK);
  b.MemberField("btn_Cancel", &TFilterCondDlg::btn_Cancel);
  b.Method("cb_FieldsChange", &TFilterCondDlg::cb_FieldsChange);
  b.Method("lb_OperatorsClick", &TFilterCondDlg::lb_OperatorsClick);
  b.Method("FormCloseQuery", &TFilterCondDlg::FormCloseQuery);
  b.Method("btn_EllipsisClick", &TFilterCondDlg::btn_EllipsisClick);
  b.Method("cb_LatinDateClick", &TFilterCondDlg::cb_LatinDateClick);
})

TFilterCondDlg::TFilterCondDlg(TComponent* owner) : TForm(owner), workCond_(std::make_unique<TFilterCond>(nullptr)) {}

TFilterCondDlg::~TFilterCondDlg() = default;

QStringList TFilterCondDlg::DfmResources() const { return {FrameworkFormText("TFilterCondDlg")}; }

void TFilterCondDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // The calendar starts as Latin in a left-to-right application and as solar otherwise; the edit
  // and the box must agree from the beginning.
  cb_LatinDate->SetChecked(ApplicationBiDiMode() == bdLeftToRight);
  edt_Date->SetLatinDate(cb_LatinDate->Checked());
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date, cb_PickList,
                                                            clb_Mask})
    c->SetVisible(false);
  btn_Ellipsis->SetVisible(false);
  cb_LatinDate->SetVisible(false);
}

// ---- fields ---------------------------------------------------------------------------

bool TFilterCondDlg::isFilterable(TDDField* f) const {
  // An aggregate definition offers only aggregate fields and an ordinary one only the others.
  bool ok = f->Visible && (f->Kind() == dfkData || f->Kind() == dfkLookUp) && f->IsAggregate == aggregate_;
  if (ok && f->Kind() == dfkLookUp) {
    // A condition on a lookup field is stored on its first key field as an integer, so the lookup
    // is offered only when that key exists in the definition, is an integer and is not computed.
    const TDDField* key = def_->FindField(firstName(f->KeyFields));
    ok = key && key->DataType() == dftInteger && !isComputedKind(key->Kind()) && key->IsAggregate == aggregate_;
  }
  if (ok) {
    switch (f->Searchability) {
      case dsAlways: break;
      case dsNever: ok = false; break;
      case dsByUsageCtrl:
        // A field limited to one use is refused in the other: ducScrOnly when the conditions are
        // for a print, ducPrnOnly when they are not.
        ok = f->UsageCtrl != ducNone && f->UsageCtrl != (print_ ? ducScrOnly : ducPrnOnly);
        break;
    }
  }
  if (ok && NoJoinedFields)
    ok = f->JoinTableName().isEmpty();
  if (ok && FieldAccessKey > 0)
    if (TOrvaCltApp* app = OrvaCltApp())
      ok = app->IsFieldAllowed(FieldAccessKey, f);
  // The handler runs last and also for fields refused so far, so it can turn the answer either
  // way.
  if (OnFieldFilter)
    OnFieldFilter(def_, f, ok);
  return ok;
}

void TFilterCondDlg::SetupFields(TDataSetDef* def, bool print, bool aggregate) {
  def_ = def;
  print_ = print;
  aggregate_ = aggregate;
  // The index belongs to the former definition; left as it was, it could match a field of the new
  // one and keep the wrong items in clb_Mask.
  MaskFieldIndex = -1;
  fields_.clear();
  cb_Fields->Items()->Clear();
  cb_Fields->SrchCaption = def ? def->Desc : QString();
  for (int i = 0; def && i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    if (!isFilterable(f))
      continue;
    // fields_ and the items of cb_Fields grow together, since SelectedField uses the combo's index
    // directly in fields_.
    fields_.push_back(f);
    cb_Fields->Items()->Add(f->Desc);
  }
  if (!fields_.empty()) {
    cb_Fields->SetItemIndex(0);
    FieldChanged();
  }
}

TDDField* TFilterCondDlg::SelectedField() const {
  const int i = cb_Fields->ItemIndex();
  return i >= 0 && i < int(fields_.size()) ? fields_[size_t(i)] : nullptr;
}

int TFilterCondDlg::FindFieldIndex(const TFilterCond* cond) const {
  // A lookup condition keeps the key field in FieldName, so the field the user chose has to be
  // found by LookupFieldName. A result of -1 means that the present list does not offer the field.
  const QString& name = cond->Lookup ? cond->LookupFieldName : cond->FieldName;
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i]->FieldName == name)
      return int(i);
  return -1;
}

// ---- operators ------------------------------------------------------------------------

std::vector<TFilterOperator> TFilterCondDlg::OperatorsFor(const TDDField* f) {
  if (!f)
    return {};
  // The tests below go from the special to the general and the first match wins: a check list on
  // an integer field gets foBitAnd, not the comparisons of dftInteger.
  const TDDFieldDataType t = f->DataType();
  const TDDFieldEditStyle s = f->GetEffSrchEditStyle();
  if (t == dftBlob || t == dftBinary)
    return {foNotNull, foIsNull};
  if (s == desCheckList)
    return {foEQ, foBitAnd, foNotNull, foIsNull};
  // Lookup fields add the set operators foOneOf and foNoneOf, whose values are ticked in clb_Mask
  // instead of being chosen in cb_PickList.
  if (f->Kind() == dfkLookUp)
    return {foEQ, foOneOf, foNoneOf, foLT, foGT, foLE, foGE, foNE, foNotNull, foIsNull};
  const std::vector<TFilterOperator> comparisons{foEQ, foLT, foGT, foLE, foGE, foNE, foNotNull, foIsNull};
  if (isPickStyle(s))
    return comparisons;
  switch (t) {
    case dftInteger:
    case dftCurrency:
    case dftDate:
    case dftTime:
    case dftDateTime:
    case dftBCD:
    case dftFloat:
    case dftLargeInt:
    case dftDuration: return comparisons;
    case dftMemo:
    case dftAnsiMemo: return {foLike, foContains, foStartsWith, foNotNull, foIsNull};
    default:
      return {foEQ, foLT, foGT, foLE, foGE, foNE, foLike, foContains, foStartsWith, foNotNull, foIsNull};
  }
}

TFilterOperator TFilterCondDlg::SelectedOperator() const {
  const int i = lb_Operators->ItemIndex();
  // The list box shows operatorSet_ in the same order, so its index is valid there. Without a
  // selection the answer is foEQ.
  return i >= 0 && i < int(operatorSet_.size()) ? operatorSet_[size_t(i)] : foEQ;
}

void TFilterCondDlg::SelectOperator(TFilterOperator op) {
  // An operator missing from the present set falls back to the first one, and an empty set clears
  // the selection.
  const auto it = std::find(operatorSet_.begin(), operatorSet_.end(), op);
  lb_Operators->SetItemIndex(it == operatorSet_.end() ? (operatorSet_.empty() ? -1 : 0)
                                                      : int(it - operatorSet_.begin()));
}

void TFilterCondDlg::showEllipsis(bool show, const TDDField* f) {
  if (show && f)
    btn_Ellipsis->SetHint(f->EllipsisHint.isEmpty() ? u(SChooseContent) : f->EllipsisHint);
  // The edits are moved relative to where they stand, so a second call with the same state would
  // shift them again.
  if (show == ellipsisShown_)
    return;
  // The button takes its room at the left end of the edits.
  const int room = (btn_Ellipsis->Width() + 4) * (show ? 1 : -1);
  // The right edge stays where it is. With a button 20 wide the room is 24: an edit at left 10
  // with width 200 goes to left 34 with width 176, ending at 210 both times, and hiding reverses
  // it.
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date})
    c->SetBounds(c->Left() + room, c->Top(), c->Width() - room, c->Height());
  ellipsisShown_ = show;
}

void TFilterCondDlg::FieldChanged() {
  TDDField* f = SelectedField();
  if (f) {
    const TDDFieldDataType t = f->DataType();
    const TDDFieldEditStyle s = f->GetEffSrchEditStyle();
    const bool lookup = f->Kind() == dfkLookUp;
    // These types need no value editor, as OperatorsFor gives them only the two null tests.
    if (t == dftBlob || t == dftBinary) {
    } else if (s == desCheckList) {
      const int index = def_->Fields()->IndexOfItem(f);
      // The items are loaded only when another field is chosen; returning to the same one keeps
      // the list as it stands.
      if (index != MaskFieldIndex) {
        clb_Mask->Items()->Assign(f->PickList());
        MaskFieldIndex = index;
      }
      clb_Mask->SetItemIndex(clb_Mask->Count() > 0 ? 0 : -1);
    } else if (lookup || isPickStyle(s)) {
      if (lookup) {
        // Both lists are filled because the operator decides later which is shown. The mask list
        // then no longer holds a check-list field's items, so MaskFieldIndex is cleared to force a
        // reload.
        f->FillLookupList(cb_PickList->Items());
        f->FillLookupList(clb_Mask->Items());
        MaskFieldIndex = -1;
        clb_Mask->SetItemIndex(clb_Mask->Count() > 0 ? 0 : -1);
      } else if (t == dftBoolean) {
        cb_PickList->Items()->SetStrings(f->BoolDisplayVals.split(QLatin1Char(';')));
      } else {
        cb_PickList->Items()->Assign(f->PickList());
      }
      // Lookups and desPickListOnly allow only the listed items; other pick lists also accept
      // typed text.
      cb_PickList->SetStyle(s == desPickListOnly || lookup ? csDropDownList : csDropDown);
      if (cb_PickList->Items()->Count() > 0)
        cb_PickList->SetItemIndex(0);
    } else {
      showEllipsis(isEllipsisStyle(s), f);
    }
  }
  const std::vector<TFilterOperator> ops = OperatorsFor(f);
  if (ops != operatorSet_) {
    // Must be read before operatorSet_ is replaced, because SelectedOperator looks the index up in
    // it. The user's operator survives when the new set has it: foGT stays foGT from text to
    // integer, while foLike falls back to foEQ, the first of the comparisons.
    const TFilterOperator before = SelectedOperator();
    const bool hadOne = lb_Operators->ItemIndex() >= 0;
    operatorSet_ = ops;
    lb_Operators->Items()->Clear();
    for (TFilterOperator op : ops)
      lb_Operators->Items()->Add(FilterOperatorCaption(op));
    SelectOperator(hadOne ? before : foEQ);
  }
  // Needed even when the operators are unchanged, since the new field may want another editor.
  OperatorChanged();
}

void TFilterCondDlg::OperatorChanged() {
  // Everything is hidden first, so at most one value editor is visible afterwards.
  // VisibleValueEditor, readTypedValue and btn_EllipsisClick find the active editor by its
  // visibility.
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date, cb_PickList,
                                                            clb_Mask})
    c->SetVisible(false);
  cb_LatinDate->SetVisible(false);
  btn_Ellipsis->SetVisible(false);
  const TDDField* f = SelectedField();
  const TFilterOperator op = SelectedOperator();
  // A null test compares with nothing, so no editor is shown.
  if (!f || isNullTest(op))
    return;
  const TDDFieldDataType t = f->DataType();
  const TDDFieldEditStyle s = f->GetEffSrchEditStyle();
  TWinControl* editor = nullptr;
  // Checked before the lookup case, as a lookup with foOneOf or foNoneOf would otherwise get the
  // single-choice list.
  if (s == desCheckList || op == foOneOf || op == foNoneOf) {
    clb_Mask->SetVisible(true);
    return;
  }
  if (f->Kind() == dfkLookUp || isPickStyle(s)) {
    cb_PickList->SetVisible(true);
    return;
  }
  switch (t) {
    case dftString:
    case dftWideString:
    case dftMemo:
    case dftAnsiMemo: editor = edt_SearchStr; break;
    case dftCode: editor = edt_Code; break;
    case dftInteger:
    case dftLargeInt:
      // edt_Num serves both whole and fractional types, so each case sets all three of its options
      // and nothing remains from the field before.
      edt_Num->SetCommaSep(false);
      edt_Num->SetFracCount(0);
      edt_Num->SetMainCurrBased(false);
      editor = edt_Num;
      break;
    case dftCurrency:
    case dftBCD:
    case dftFloat:
      edt_Num->SetCommaSep(true);
      // Currency shows 2 decimals unless it is unit based; unit-based currency and the other
      // fractional types use the field's own Size.
      edt_Num->SetFracCount(t == dftCurrency && f->UnitRelation() != urUnitBased ? 2 : f->Size);
      edt_Num->SetMainCurrBased(f->UnitRelation() == urMainCurrBased);
      editor = edt_Num;
      break;
    case dftDate:
    case dftTime:
    case dftDateTime:
    case dftDuration:
      edt_Date->SetAllowDuration(t == dftDuration);
      edt_Date->SetAllowDate(t == dftDate || t == dftDateTime);
      edt_Date->SetAllowTime(t == dftTime || t == dftDateTime);
      cb_LatinDate->SetVisible(t != dftDuration);
      editor = edt_Date;
      break;
    default: break;
  }
  if (editor) {
    editor->SetVisible(true);
    btn_Ellipsis->SetVisible(isEllipsisStyle(s));
  }
}

TWinControl* TFilterCondDlg::VisibleValueEditor() const {
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date, cb_PickList,
                                                            clb_Mask})
    if (c->Visible())
      return c;
  return nullptr;
}

// ---- reading and showing a condition --------------------------------------------------

void TFilterCondDlg::readTypedValue(TFilterCond& c, const TDDField* f) const {
  const TDDFieldDataType t = f->DataType();
  QString text;
  if (edt_Num->Visible())
    text = edt_Num->GetText().remove(QChar(31));
  else if (edt_Date->Visible())
    text = edt_Date->GetText();
  else if (edt_Code->Visible())
    text = SQLToWildcards(edt_Code->GetCode());  // without the marks the edit shows
  else
    text = edt_SearchStr->GetText();
  c.InfStr = text;
  // The default for text fields, whose value is the text itself; the fractional and code cases
  // below replace it.
  c.CondStr = text;
  switch (t) {
    case dftBCD:
    // An empty edit counts as zero, so CondStr holds a number in either case.
    case dftFloat: c.CondStr = edt_Num->GetText().trimmed().isEmpty() ? QStringLiteral("0") : edt_Num->GetAsBcd(); break;
    case dftInteger: c.CondInt = edt_Num->GetAsInteger(); break;
    case dftLargeInt: c.CondLargeInt = edt_Num->GetAsInt64(); break;
    case dftCurrency: c.CondCurr = edt_Num->GetAsCurrency(); break;
    case dftDate:
    case dftTime:
    case dftDateTime: {
      c.InfStrLTR = c.LatinDate;
      const TFormatSettings& fs = c.LatinDate ? FormatSettings() : SolarFormatSettings();
      // The separators typed decide the kind: both give fdkDateTime, the time separator alone
      // fdkTime, and anything else fdkDate. They must come from the calendar the edit is using,
      // hence the choice of fs above.
      const bool hasDate = text.contains(fs.DateSeparator), hasTime = text.contains(fs.TimeSeparator);
      c.DateKind = hasTime ? (hasDate ? fdkDateTime : fdkTime) : fdkDate;
      c.CondDateTime = c.DateKind == fdkDate   ? edt_Date->GetDate()
                       : c.DateKind == fdkTime ? edt_Date->GetTime()
                                               : edt_Date->GetDateTime();
      break;
    }
    case dftCode:
      // CondStr carries the SQL wildcards for the comparison, while InfStr keeps the user's own
      // for display; showTypedValue converts back.
      c.CondStr = WildcardsToSQL(edt_Code->GetCode());
      c.InfStrLTR = true;
      break;
    case dftDuration: c.CondDuration = edt_Date->GetDuration(); break;
    default: break;
  }
}

// Fills workCond_ from the controls and raises when no field is selected or a value cannot be
// read. The fields that depend on the former choice are reset first, because workCond_ still holds
// the condition loaded before.
void TFilterCondDlg::ControlsToCond() {
  TDDField* f = SelectedField();
  if (!f)
    throw Exception(u(SNoFieldSelectable));
  TFilterCond& c = *workCond_;
  c.InfFieldDesc = f->Desc;
  c.InfStrLTR = false;
  c.Operator = lb_Operators->ItemIndex() >= 0 ? SelectedOperator() : foEQ;
  c.Lookup = false;
  c.InfStr.clear();
  c.LookupFieldName.clear();
  const bool lookup = f->Kind() == dfkLookUp;
  if (lookup) {
    c.Lookup = true;
    c.LookupFieldName = f->FieldName;
    // From here on f is the key field, so FieldName and the data type below are the key's, while
    // InfFieldDesc and LookupFieldName still name the field the user picked.
    if (TDDField* key = def_->FindField(firstName(f->KeyFields)))
      f = key;
  }
  c.FieldName = f->FieldName;
  // With no choice in the group the index is -1, which becomes 0, the first connective.
  c.CondOp = TCondOp(std::clamp(rg_CondOp->ItemIndex(), 0, 2));
  // Null tests end here with InfStr already empty, so an old value's text is not shown beside
  // them.
  if (isNullTest(c.Operator))
    return;
  c.LatinDate = cb_LatinDate->Checked();
  c.DateKind = fdkDate;
  const TDDFieldEditStyle s = f->GetEffSrchEditStyle();
  const int pick = cb_PickList->ItemIndex();
  if (f->DataType() == dftBoolean) {
    // The first display value stands for true; CondToControls selects by the same order.
    c.CondBoolean = pick == 0;
    c.InfStr = cb_PickList->GetText();
  } else if (c.Lookup) {
    if (c.Operator == foOneOf || c.Operator == foNoneOf) {
      // The ids go into CondStr as text for the comparison and the captions into InfStr for
      // display.
      CheckedIdsToText(clb_Mask, c.CondStr);
      CheckedCaptionsToText(clb_Mask, c.InfStr);
    } else {
      c.InfStr = cb_PickList->GetText();
      c.CondInt = pick >= 0 ? LookupKeyOf(cb_PickList->Items(), pick) : 0;
    }
  } else if (isPickStyle(s)) {
    c.InfStr = cb_PickList->GetText();
    c.CondStr = c.InfStr;
    // Looked up by text, so an entry typed by hand also finds its stored value. With two stored
    // values, the item at index 1 gives the second one; an item at index 2, or text not in the
    // list, is compared as it stands.
    const int i = cb_PickList->Items()->IndexOf(c.InfStr);
    if (i >= 0 && i < f->ValueList()->Count())
      c.CondStr = f->ValueList()->Strings(i);
  } else if (s == desCheckList) {
    QStringList captions;
    // The ticks are packed into bits, in the 64-bit member for dftLargeInt and in CondInt
    // otherwise; CondToControls unpacks them by the same test.
    if (f->DataType() == dftLargeInt)
      c.CondLargeInt = qint64(CheckedItemsToBits64(f, clb_Mask));
    else
      c.CondInt = int(CheckedItemsToBits(f, clb_Mask));
    for (int i = 0; i < clb_Mask->Count(); ++i)
      if (clb_Mask->Checked(i))
        captions << clb_Mask->Items()->Strings(i);
    c.InfStr = captions.join(QStringLiteral(" + "));
  } else {
    readTypedValue(c, f);
  }
}

// The reverse of readTypedValue, taking the value from the same member for each data type.
// OperatorChanged must have set up the edit first.
void TFilterCondDlg::showTypedValue(const TFilterCond& c, const TDDField* f) {
  switch (f->DataType()) {
    case dftInteger: edt_Num->SetAsInteger(c.CondInt); break;
    case dftCurrency: edt_Num->SetAsCurrency(c.CondCurr); break;
    case dftDate:
    case dftTime:
    case dftDateTime:
      if (c.DateKind == fdkDate)
        edt_Date->SetDate(c.CondDateTime);
      else if (c.DateKind == fdkTime)
        edt_Date->SetTime(c.CondDateTime);
      else
        edt_Date->SetDateTime(c.CondDateTime);
      break;
    case dftBCD:
    case dftFloat: edt_Num->SetText(c.CondStr); break;
    case dftCode: edt_Code->SetCode(SQLToWildcards(c.CondStr)); break;
    case dftLargeInt: edt_Num->SetAsInt64(c.CondLargeInt); break;
    case dftDuration: edt_Date->SetDuration(c.CondDuration); break;
    default: edt_SearchStr->SetText(c.InfStr); break;
  }
}

void TFilterCondDlg::CondToControls(const TFilterCond* cond) {
  // Works on a copy, so nothing done in the dialog reaches the caller's condition before
  // ApplyToCond.
  workCond_->Assign(cond);
  const TFilterCond& c = *workCond_;
  const int index = FindFieldIndex(&c);
  cb_Fields->SetItemIndex(index >= 0 ? index : (fields_.empty() ? -1 : 0));
  // The order matters: FieldChanged refills the lists and the operator set, the operator can be
  // selected only in the new set, and OperatorChanged then prepares the editor. Values set earlier
  // would be lost to the refilling.
  FieldChanged();
  SelectOperator(c.Operator);
  OperatorChanged();
  const TDDField* f = SelectedField();
  if (!f)
    return;
  // The calendar is set before the date, so that showTypedValue writes it in the calendar the
  // condition was made in.
  if (isDateType(f->DataType())) {
    cb_LatinDate->SetChecked(c.LatinDate);
    edt_Date->SetLatinDate(c.LatinDate);
  }
  rg_CondOp->SetItemIndex(int(c.CondOp));
  const TDDFieldEditStyle s = f->GetEffSrchEditStyle();
  if (f->DataType() == dftBoolean) {
    cb_PickList->SetItemIndex(c.CondBoolean ? 0 : 1);
  } else if (c.Lookup && (c.Operator == foOneOf || c.Operator == foNoneOf)) {
    TextToCheckedIds(c.CondStr, clb_Mask);
  } else if (c.Lookup || isPickStyle(s)) {
    // Looked up by caption, the form in which ControlsToCond stored the choice; text not in the
    // list is put into the combo itself.
    const int i = cb_PickList->Items()->IndexOf(c.InfStr);
    if (i >= 0)
      cb_PickList->SetItemIndex(i);
    else
      cb_PickList->SetText(c.InfStr);
  } else if (s == desCheckList) {
    if (f->DataType() == dftLargeInt)
      Bits64ToCheckedItems(f, clb_Mask, quint64(c.CondLargeInt));
    else
      BitsToCheckedItems(f, clb_Mask, quint32(c.CondInt));
  } else {
    showTypedValue(c, f);
  }
}

// Copies workCond_ as it stands, so call it only after the dialog has closed with OK, when
// FormCloseQuery has filled it.
void TFilterCondDlg::ApplyToCond(TFilterCond* cond) const { cond->Assign(workCond_.get()); }

// ---- handlers -------------------------------------------------------------------------

void TFilterCondDlg::cb_FieldsChange(TObject*) { FieldChanged(); }

void TFilterCondDlg::lb_OperatorsClick(TObject*) { OperatorChanged(); }

void TFilterCondDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK reads the controls; cancelling closes the dialog even with an unreadable value in it.
  if (ModalResult() != mrOk)
    return;
  try {
    ControlsToCond();
  } catch (const EAbort&) {
    // An abort keeps the dialog open without a message, so it has to be caught before the general
    // case, which shows the text.
    CanClose = false;
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

void TFilterCondDlg::btn_EllipsisClick(TObject*) {
  TDDField* f = SelectedField();
  if (!f || !f->OnEditBtnClick)
    return;
  for (TWinControl* c : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date})
    if (c->Visible()) {
      // The handler receives the edit itself as sender, which lets it read the present text and
      // put its choice there.
      f->OnEditBtnClick(c);
      return;
    }
  throw Exception(QStringLiteral("No Visible Edit Control!"));
}

void TFilterCondDlg::cb_LatinDateClick(TObject*) {
  const bool latin = cb_LatinDate->Checked();
  if (edt_Date->LatinDate() == latin)
    return;
  // The same day in the other calendar, when the text was a date.
  const bool withTime = edt_Date->AllowTime();
  TDateTime day = 0;
  bool valid = !edt_Date->GetText().trimmed().isEmpty();
  if (valid) {
    try {
      // Read before the calendar is switched, because the text is still written in the old one.
      day = withTime ? edt_Date->GetDateTime() : edt_Date->GetDate();
    } catch (const EConvertError&) {
      valid = false;
    }
  }
  edt_Date->SetLatinDate(latin);
  // Empty or unreadable text is not written back; only the calendar changes for it.
  if (valid) {
    if (withTime)
      edt_Date->SetDateTime(day);
    else
      edt_Date->SetDate(day);
  }
}
