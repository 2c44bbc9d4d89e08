/*
 * Lets the user choose a field, an operator and a value, and turns them into the LocateInf record.
 * LoadFields comes first: it fills cb_Fields with the fields that pass IsSearchableField, each
 * item carrying its TDDField. FieldChanged then shows the kind of value control that fits the
 * selected field: a check list, a pick list or one of four edits. On OK, FormCloseQuery runs
 * ReadSearchInf, which takes the value as text and, for most kinds, has ReadTypedValue convert it.
 * An exception on the way keeps the dialog open, so LocateInf counts only after an accepted close.
 */
#include "ui/framework/SearchDlg.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdHooks.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

#include <QApplication>
#include <QStringList>

VIVUR_DEFINE_CLASS(TSearchDlg, TForm, nullptr, [](TClassBuilder<TSearchDlg>& b) {
  b.MemberField("cb_Fields", &TSearchDlg::cb_Fields);
  b.MemberField("cb_Operators", &TSearchDlg::cb_Operators);
  b.MemberField("lbl_Contains", &TSearchDlg::lbl_Contains);
  b.MemberField("lbl_Field", &TSearchDlg::lbl_Field);
  b.MemberField("lbl_Value", &TSearchDlg::lbl_Value);
  b.MemberField("edt_SearchStr", &TSearchDlg::edt_SearchStr);
  b.MemberField("edt_Code", &TSearchDlg::edt_Code);
  b.MemberField("edt_Num", &TSearchDlg::edt_Num);
  b.MemberField("edt_Date", &TSearchDlg::edt_Date);
  b.MemberField("cb_PickList", &TSearchDlg::cb_PickList);
  b.MemberField("clb_Mask", &TSearchDlg::clb_Mask);
  b.MemberField("btn_Ellipsis", &TSearchDlg::btn_Ellipsis);
  b.MemberField("cb_LatinDate", &TSearchDlg::cb_LatinDate);
  b.MemberField("rg_SearchKind", &TSearchDlg::rg_SearchKind);
  b.MemberField("rg_SearchScope", &TSearchDlg::rg_SearchScope);
  b.MemberField("btn_OK", &TSearchDlg::btn_OK);
  b.MemberField("btn_Cancel", &TSearchDlg::btn_Cancel);
  b.Method("FormCreate", &TSearchDlg::FormCreate);
  b.Method("FormCloseQuery", &TSearchDlg::FormCloseQuery);
  b.Method("cb_FieldsChange", &TSearchDlg::cb_FieldsChange);
  b.Method("btn_EllipsisClick", &TSearchDlg::btn_EllipsisClick);
  b.Method("cb_LatinDateClick", &TSearchDlg::cb_LatinDateClick);
  b.Method("rg_SearchKindClick", &TSearchDlg::rg_SearchKindClick);
})

namespace {

// Search kinds of rg_SearchKind.
enum : int { skFree = 0, skExact = 1, skBegins = 2 };

bool sdIsTextType(TDDFieldDataType t) {
  return t == dftString || t == dftWideString || t == dftMemo || t == dftAnsiMemo;
}
bool isNumberType(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}
// dftDuration is not counted as a date here; code that wants it as well tests for it separately.
bool sdIsDateType(TDDFieldDataType t) { return t == dftDate || t == dftTime || t == dftDateTime; }

// A boolean is offered as a closed list, whatever style its definition gives.
TDDFieldEditStyle searchEditStyle(const TDDField* fd) {
  if (fd->DataType() == dftBoolean)
    return desPickListOnly;
  return fd->GetEffSrchEditStyle();
}

bool sdIsPickStyle(TDDFieldEditStyle s) { return s == desPickList || s == desPickListOnly; }
bool sdIsEllipsisStyle(TDDFieldEditStyle s) { return s == desEllipsis || s == desEllipsisOnly; }

// The first name of a list of key fields ("a;b" gives "a").
QString firstKeyField(const QString& keyFields) { return keyFields.section(QLatin1Char(';'), 0, 0).trimmed(); }

int fieldIndexInDataSet(const TDDField* fd) {
  TField* f = fd->BoundField();
  if (!f || !f->DataSet())
    return -1;
  return f->DataSet()->Fields().IndexOf(f);
}

}  // namespace

QStringList TSearchDlg::DfmResources() const {
  RegisterZfdControls();
  RegisterZfdUtilCtrls();
  return {FrameworkFormText("TSearchDlg")};
}

void TSearchDlg::FormCreate(TObject*) {
  cb_Operators->SetItemIndex(0);
  cb_LatinDate->SetChecked(QApplication::layoutDirection() == Qt::LeftToRight);
}

// The refusals come first, and Searchability decides only for a field that passes them all: even
// dsAlways cannot admit a blob or an unbound field.
bool TSearchDlg::IsSearchableField(TDDField* fd) {
  if (!fd || !fd->Visible || !fd->BoundField())
    return false;
  const TDDFieldKind kind = fd->Kind();
  if (kind == dfkSrvCalc || kind == dfkOrder || kind == dfkAggregate)
    return false;
  if (ReportIndex > 0 && OrvaCltApp() && !OrvaCltApp()->IsFieldUsable(ReportIndex, fd))
    return false;
  if (kind == dfkLookUp) {
    // A lookup is searched by its key. The first name in KeyFields must be a bound integer field,
    // because the pick list yields the key as a number.
    TDataSetDef* def = fd->GetDataSetDef();
    TDDField* key = def ? def->FindField(firstKeyField(fd->KeyFields)) : nullptr;
    if (!key || key->DataType() != dftInteger || !key->BoundField())
      return false;
  }
  if (kind == dfkCltCalc || kind == dfkCltIntCalc) {
    // Calculated on the client: the server cannot search it, so only a
    // dataset that holds all its rows can.
    auto* ds = dynamic_cast<TClientDataSet*>(fd->BoundField()->DataSet());
    // A positive PacketRecords is taken to mean that rows arrive in batches; a dataset of another
    // class is refused as well.
    if (!ds || ds->PacketRecords > 0)
      return false;
  }
  if (fd->DataType() == dftBlob || fd->DataType() == dftBinary)
    return false;
  switch (fd->Searchability) {
    case dsNever: return false;
    case dsAlways: return true;
    case dsByUsageCtrl: return fd->UsageCtrl == ducFree || fd->UsageCtrl == ducScrOnly;
  }
  return false;
}

void TSearchDlg::LoadFields(TDataSetDef* dataSetDef, const QString& defaultFieldName) {
  dataSetDef_ = dataSetDef;
  cb_Fields->Items()->Clear();
  // The old index refers to the former list. Kept, it could match a new field at the same place
  // and leave the wrong captions in clb_Mask.
  MaskFieldIndex = -1;
  if (dataSetDef && dataSetDef->BoundDataSet()) {
    // The handler captures the bare pointer, so the definition must live as long as the handler is
    // in use.
    cb_Fields->OnIncSrch = [dataSetDef](TObject* sender, QChar ch, const QString& caption) {
      dataSetDef->ShowListSearch(sender, ch, caption);
    };
    TDDFields* fields = dataSetDef->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
      TDDField* fd = fields->GetItem(i);
      if (IsSearchableField(fd))
        cb_Fields->Items()->AddObject(fd->Desc, fd);
    }
  }
  // Falls back to the first field, or to -1 with none. The default name is compared without regard
  // to case.
  int selected = cb_Fields->Items()->Count() > 0 ? 0 : -1;
  for (int i = 0; i < cb_Fields->Items()->Count(); ++i)
    if (static_cast<TDDField*>(cb_Fields->Items()->Objects(i))->FieldName.compare(defaultFieldName,
                                                                                   Qt::CaseInsensitive) == 0) {
      selected = i;
      break;
    }
  cb_Fields->SetItemIndex(selected);
  FieldChanged();
}

TDDField* TSearchDlg::SelectedField() const {
  const int i = cb_Fields->ItemIndex();
  if (i < 0 || i >= cb_Fields->Items()->Count())
    return nullptr;
  return static_cast<TDDField*>(cb_Fields->Items()->Objects(i));
}

void TSearchDlg::cb_FieldsChange(TObject*) { FieldChanged(); }

void TSearchDlg::showOperators(bool exact) {
  cb_Operators->SetVisible(exact);
  lbl_Contains->SetVisible(!exact);
}

void TSearchDlg::rg_SearchKindClick(TObject*) { showOperators(rg_SearchKind->ItemIndex() == skExact); }

// The EditsShifted test keeps repeated calls from adding up. The right edge stays put: with a
// button 20 wide the room is 24, so an edit at 100 with width 200 moves to 124 with width 176 and
// still ends at 300.
void TSearchDlg::setEditsShifted(bool on) {
  if (on == EditsShifted)
    return;
  // The button sits at the edits' left end; they give it room there.
  const int room = btn_Ellipsis->Width() + 4;
  for (TWinControl* e : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date}) {
    if (on) {
      e->SetLeft(e->Left() + room);
      e->SetWidth(e->Width() - room);
    } else {
      e->SetLeft(e->Left() - room);
      e->SetWidth(e->Width() + room);
    }
  }
  EditsShifted = on;
}

// Tries check list, then pick list, then typed edit. Each branch hides the controls of the other
// two, so any change of field leaves one kind showing. With no field selected, everything stays as
// it was.
void TSearchDlg::FieldChanged() {
  TDDField* fd = SelectedField();
  if (!fd)
    return;
  const TDDFieldEditStyle style = searchEditStyle(fd);
  auto hideValueEdits = [this] {
    for (TWinControl* e : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date})
      e->SetVisible(false);
  };
  if (style == desCheckList) {
    rg_SearchKind->SetItemIndex(skExact);
    rg_SearchKind->SetEnabled(false);
    // The operator box is hidden although the kind is exact, since ReadSearchInf uses SearchOpLike
    // for a check list.
    showOperators(false);
    cb_PickList->SetVisible(false);
    hideValueEdits();
    btn_Ellipsis->SetVisible(false);
    cb_LatinDate->SetVisible(false);
    const int index = cb_Fields->ItemIndex();
    // Refilled only for a different mask field, so ticks outlast a detour: going from field 3 to a
    // text field and back finds MaskFieldIndex still 3 and leaves the list alone.
    if (index != MaskFieldIndex) {
      clb_Mask->Items()->Assign(fd->PickList());
      MaskFieldIndex = index;
    }
    if (clb_Mask->Items()->Count() > 0)
      clb_Mask->SetItemIndex(0);
    clb_Mask->SetVisible(true);
    return;
  }
  clb_Mask->SetVisible(false);
  if (fd->Kind() == dfkLookUp || sdIsPickStyle(style)) {
    rg_SearchKind->SetItemIndex(skExact);
    rg_SearchKind->SetEnabled(false);
    showOperators(true);
    TStrings* items = cb_PickList->Items();
    items->Clear();
    if (fd->Kind() == dfkLookUp)
      fd->FillLookupList(items);
    else if (fd->DataType() == dftBoolean)
      for (const QString& s : fd->BoolDisplayVals.split(QLatin1Char(';')))
        items->Add(s);
    else
      items->Assign(fd->PickList());
    // desPickList leaves the box open to typed text, which ReadSearchInf accepts as a value;
    // lookups and desPickListOnly allow listed items only.
    cb_PickList->SetStyle(fd->Kind() == dfkLookUp || style == desPickListOnly ? csDropDownList : csDropDown);
    cb_PickList->SetItemIndex(items->Count() > 0 ? 0 : -1);
    btn_Ellipsis->SetVisible(false);
    cb_LatinDate->SetVisible(false);
    hideValueEdits();
    cb_PickList->SetVisible(true);
    return;
  }
  cb_PickList->SetVisible(false);
  cb_LatinDate->SetVisible(true);
  ShowValueEdit(fd);
  // Numbers and dates are matched exactly, so the kind is forced and locked for them; text and
  // codes leave it to the user. The click handler is then called directly to bring the operator
  // box into line.
  const bool textual = sdIsTextType(fd->DataType()) || fd->DataType() == dftCode;
  rg_SearchKind->SetEnabled(textual);
  if (!textual)
    rg_SearchKind->SetItemIndex(skExact);
  rg_SearchKindClick(rg_SearchKind);
  cb_LatinDate->SetEnabled(sdIsDateType(fd->DataType()));
  if (sdIsEllipsisStyle(style)) {
    setEditsShifted(true);
    btn_Ellipsis->SetHint(fd->EllipsisHint.isEmpty() ? QString::fromUtf8(SEllipsisDefaultHint) : fd->EllipsisHint);
    btn_Ellipsis->SetVisible(true);
  } else {
    setEditsShifted(false);
    btn_Ellipsis->SetVisible(false);
  }
}

void TSearchDlg::ShowValueEdit(TDDField* fd) {
  const TDDFieldDataType t = fd->DataType();
  TWinControl* shown = edt_SearchStr;
  if (t == dftCode) {
    shown = edt_Code;
  } else if (isNumberType(t)) {
    shown = edt_Num;
    // Whole numbers take neither a minus sign nor decimals. A currency gets 2 decimals unless it
    // is unit-based; other types use the field's Size, so a dftFloat of Size 3 gets 3.
    const bool integral = t == dftInteger || t == dftLargeInt;
    edt_Num->SetAllowNegative(!integral);
    if (integral)
      edt_Num->SetFracCount(0);
    else
      edt_Num->SetFracCount(t == dftCurrency && fd->UnitRelation() != urUnitBased ? 2 : fd->Size);
    edt_Num->SetMainCurrBased(fd->UnitRelation() == urMainCurrBased);
  } else if (sdIsDateType(t) || t == dftDuration) {
    shown = edt_Date;
    // The edit accepts the parts the type has: dftDateTime takes date and time, dftTime the time
    // alone, and dftDuration only a duration.
    edt_Date->SetAllowDuration(t == dftDuration);
    edt_Date->SetAllowDate(t == dftDate || t == dftDateTime);
    edt_Date->SetAllowTime(t == dftTime || t == dftDateTime);
  }
  for (TWinControl* e : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date})
    e->SetVisible(e == shown);
}

TWinControl* TSearchDlg::VisibleValueEdit() const {
  for (TWinControl* e : std::initializer_list<TWinControl*>{edt_SearchStr, edt_Code, edt_Num, edt_Date})
    if (e->Visible())
      return e;
  return nullptr;
}

void TSearchDlg::btn_EllipsisClick(TObject*) {
  TDDField* fd = SelectedField();
  if (!fd || !fd->OnEditBtnClick)
    return;
  TWinControl* edit = VisibleValueEdit();
  if (!edit)
    throw Exception(QString::fromLatin1(SNoVisibleEditControl));
  // The handler receives the value edit as its sender, not the button.
  fd->OnEditBtnClick(edit);
}

// The date is read before the switch, while the text still matches the old calendar, and written
// back in the new one. Text that does not convert, or a date of 0, is not written back.
void TSearchDlg::cb_LatinDateClick(TObject*) {
  const bool latin = cb_LatinDate->Checked();
  if (latin == edt_Date->LatinDate())
    return;
  TDateTime date = 0;
  bool readable = true;
  try {
    date = edt_Date->GetDateTime();
  } catch (const EConvertError&) {
    readable = false;
  }
  edt_Date->SetLatinDate(latin);
  edt_Date->SetBiDiMode(latin ? bdLeftToRight : bdRightToLeft);
  if (readable && date != 0)
    edt_Date->SetDateTime(date);
}

// Input is checked only when closing with mrOk, so Cancel works whatever was typed. An abort
// refuses the close silently, while other exceptions show their message first; EAbort has to be
// caught ahead of the broader Exception.
void TSearchDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  try {
    ReadSearchInf();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

void TSearchDlg::ReadSearchInf() {
  TDDField* fd = SelectedField();
  if (!fd)
    throw Exception(QString::fromUtf8(SNoSearchableField));
  if (!fd->BoundField())
    throw Exception(QString::fromLatin1(SRuntimeFieldNotSet) + fd->FieldName);
  const TDDFieldEditStyle style = searchEditStyle(fd);
  TOrvaCDSLocateInf L;
  L.Active = true;
  L.MatchKind = uint8_t(rg_SearchKind->ItemIndex());
  L.DisplayFieldIndex = fieldIndexInDataSet(fd);
  // For a lookup, the field shown and the field compared differ: DisplayFieldIndex keeps the
  // lookup field, while FieldIndex gets its first key field. For other kinds the two are the same.
  TDDField* compared = fd;
  if (fd->Kind() == dfkLookUp) {
    compared = fd->GetDataSetDef()->FindField(firstKeyField(fd->KeyFields));
    if (!compared || !compared->BoundField())
      throw Exception(QString::fromLatin1(SRuntimeFieldNotSet) + firstKeyField(fd->KeyFields));
  }
  L.FieldIndex = fieldIndexInDataSet(compared);
  // The operator box counts only for an exact match. Its item index is then the operator code, so
  // the order of its items matters, and no selection (-1) becomes 0.
  if (style == desCheckList && fd->Kind() != dfkLookUp)
    L.Operator = SearchOpLike;
  else
    L.Operator = L.MatchKind == skExact ? uint8_t(std::max(0, cb_Operators->ItemIndex())) : SearchOpLike;
  L.Scope = uint8_t(std::max(0, rg_SearchScope->ItemIndex()));
  L.LatinDate = cb_LatinDate->Checked();
  L.DateKind = 0;
  // Replaces the whole record, so nothing from an earlier refused OK remains. A conversion error
  // after this point leaves it partly filled.
  LocateInf = L;

  if (fd->DataType() == dftBoolean) {
    LocateInf.DisplayText = cb_PickList->GetText();
    // The first display value is the true one: with "Yes;No" in BoolDisplayVals, Yes at index 0
    // gives "1" and No gives "0".
    LocateInf.BoolValue = cb_PickList->ItemIndex() == 0;
    LocateInf.ValueText = LocateInf.BoolValue ? QStringLiteral("1") : QStringLiteral("0");
    return;
  }
  if (fd->Kind() == dfkLookUp) {
    // An item's object slot holds the integer key itself, not a pointer to an object: key 42
    // becomes "42", which ReadTypedValue turns into IntValue.
    const int i = cb_PickList->ItemIndex();
    LocateInf.DisplayText = cb_PickList->GetText();
    LocateInf.ValueText =
        i >= 0 ? QString::number(reinterpret_cast<intptr_t>(cb_PickList->Items()->Objects(i))) : QString();
  } else if (sdIsPickStyle(style)) {
    LocateInf.DisplayText = cb_PickList->GetText();
    LocateInf.ValueText = LocateInf.DisplayText;
    // A listed caption is replaced by the ValueList entry at the same index. Typed text, or a
    // caption past the end of ValueList, is used as it stands.
    const int i = cb_PickList->Items()->IndexOf(LocateInf.DisplayText);
    if (i >= 0 && i < fd->ValueList()->Count())
      LocateInf.ValueText = fd->ValueList()->Strings(i);
  } else if (style == desCheckList) {
    // Builds a bit mask from the ticked items. The bit number is the item's ValueList entry, or
    // its index where ValueList is shorter: ticks on entries "0" and "3" give 1 + 8 = 9. An entry
    // that is not a number from 0 to 63 is left out of both mask and captions. Nothing ticked
    // gives 0.
    int64_t mask = 0;
    QStringList captions;
    for (int i = 0; i < clb_Mask->Items()->Count(); ++i) {
      if (!clb_Mask->Checked(i))
        continue;
      bool ok = false;
      const int bit = i < fd->ValueList()->Count() ? fd->ValueList()->Strings(i).trimmed().toInt(&ok) : i;
      if (i >= fd->ValueList()->Count())
        ok = true;
      if (ok && bit >= 0 && bit <= 63) {
        mask |= int64_t(1) << bit;
        captions << clb_Mask->Items()->Strings(i);
      }
    }
    LocateInf.Int64Value = mask;
    LocateInf.ValueText = QString::number(mask);
    LocateInf.DisplayText = captions.join(QStringLiteral(" + "));
    return;
  } else {
    ReadValueTexts(fd);
  }
  // The type that counts is the compared field's: for a lookup, the integer key's and not that of
  // the field shown.
  ReadTypedValue(compared);
}

void TSearchDlg::ReadValueTexts(TDDField* fd) {
  const TDDFieldDataType t = fd->DataType();
  if (isNumberType(t)) {
    // As the user sees it, without the direction mark the edit puts first.
    LocateInf.DisplayText =
        edt_Num->GetText().remove(QChar(31)).remove(QChar(0x200E)).remove(QChar(0x200F));
    // A slash as the decimal sign becomes a point before conversion: "12/5" goes on as "12.5".
    LocateInf.ValueText = edt_Num->GetCleanText().replace(QLatin1Char('/'), QLatin1Char('.'));
  } else if (sdIsDateType(t) || t == dftDuration) {
    LocateInf.DisplayText = LocateInf.ValueText = edt_Date->GetCleanText();
  } else if (t == dftCode) {
    LocateInf.DisplayText = LocateInf.ValueText = edt_Code->GetCode();
  } else {
    LocateInf.DisplayText = LocateInf.ValueText = edt_SearchStr->GetText();
  }
}

// Fills the members of LocateInf that fit the type. Malformed text throws from the conversion, and
// FormCloseQuery shows the message. Text and code types need no conversion and stay in ValueText.
void TSearchDlg::ReadTypedValue(TDDField* compared) {
  const QString& v = LocateInf.ValueText;
  switch (compared->DataType()) {
    case dftInteger: LocateInf.IntValue = StrToInt(v); break;
    case dftCurrency: LocateInf.CurrValue = StrToCurr(v); break;
    case dftBCD:
      // The value passes through currency, so a BCD search value is held to currency's range and
      // precision.
      LocateInf.CurrValue = StrToCurr(v);
      LocateInf.BcdValue = LocateInf.CurrValue.toString();
      break;
    case dftFloat: LocateInf.ExtValue = StrToFloat(v); break;
    case dftLargeInt: LocateInf.Int64Value = StrToInt64(v); break;
    case dftDuration:
      LocateInf.DoubleValue = StrToDuration(v, LocateInf.LatinDate ? FormatSettings() : SolarFormatSettings());
      LocateInf.DateKind = 3;
      break;
    case dftDate:
    case dftTime:
    case dftDateTime: {
      const TFormatSettings& fs = LocateInf.LatinDate ? FormatSettings() : SolarFormatSettings();
      // The separators in the text decide the kind, not the field's type. With "/" for dates and
      // ":" for times, "12:30" gives kind 1, "1400/01/02 12:30" gives 2 and "1400/01/02" gives 0.
      // Text with neither goes to the date conversion.
      const bool hasDate = v.contains(fs.DateSeparator), hasTime = v.contains(fs.TimeSeparator);
      if (hasTime && !hasDate) {
        LocateInf.DateKind = 1;
        LocateInf.DateValue = LocateInf.LatinDate ? TextToTime(v) : TDateTime(StrToSolarTime(v));
      } else if (hasTime) {
        LocateInf.DateKind = 2;
        LocateInf.DateValue = LocateInf.LatinDate ? TextToDateTime(v) : SolarToDateTime(StrToSolarDateTime(v));
      } else {
        LocateInf.DateKind = 0;
        LocateInf.DateValue = LocateInf.LatinDate ? TextToDate(v) : SolarToDateTime(StrToSolarDate(v));
      }
      break;
    }
    default: break;
  }
}
