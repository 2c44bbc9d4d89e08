/*
 * Composes the captions of two label controls, one fed by a system content and one by a data-set
 * field. Both bring their state together in UpdateText, which returns at once while the component
 * loads or is destroyed, so Loaded makes the first real pass. In the designer the name stands in
 * angle brackets; at run time the fixed caption is joined with a formatted value. The emptiness
 * found on the way also decides whether the bound label hides, so text and companion are settled
 * in one pass.
 */
#include "controls/ZfdLabel.h"

#include "controls/ZfdTextFormat_p.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "platform/ui/ActnList.h"

namespace {

TOrvaFormatSettings SettingsOf(const TZfdTextFormat& f, bool rightToLeft, const QString& xml) {
  TOrvaFormatSettings s;
  s.DecDigits = f.DigitCount;
  s.CommaSep = f.CommaSep;
  s.NumToText = f.NumToText;
  s.CurrFormat = f.CurrFormat;
  s.RightToLeft = rightToLeft;
  s.DigitShape = f.DigitShape;
  s.ZeroValue = f.ZeroValue;
  s.NegativeNum = f.NegativeNum;
  s.DateFormat = f.DateFormat;
  s.LatinDate = f.LatinDate;
  s.XMLData = xml;
  // The stored flag has the opposite sense: OmitDecZeros false asks the formatter for fixed
  // decimals.
  s.FixedDecimals = !f.OmitDecZeros;
  s.AddDirMark = true;
  return s;
}

QString Designed(const QString& caption) { return QLatin1Char('<') + caption + QLatin1Char('>'); }

}  // namespace

// ---- TZfdLabel

VIVUR_DEFINE_CLASS(TZfdLabel, TLabel, CreatableFactory<TZfdLabel>(), [](TClassBuilder<TZfdLabel>& b) {
  b.Object("BoundLabel", &TZfdLabel::BoundLabel);
  b.Prop("FixCap", TPropKind::String, &TZfdLabel::FixCap, &TZfdLabel::SetFixCap);
  b.Prop("ContentId", TPropKind::Integer, &TZfdLabel::ContentId, &TZfdLabel::SetContentId).Def(0);
  b.Prop("ContentName", TPropKind::String, &TZfdLabel::ContentName, &TZfdLabel::SetContentName);
  b.Ref<TDataSetDef>("DataSetDef", &TZfdLabel::DataSetDef, &TZfdLabel::SetDataSetDef);
  PublishZfdTextFormat(b);
  b.Prop("XMLData", TPropKind::WideString, &TZfdLabel::XMLData, &TZfdLabel::SetXMLData);
  b.Prop("WordWrap", TPropKind::Boolean, &TZfdLabel::WordWrapZfd, &TZfdLabel::SetWordWrapZfd).Def(0);
  b.Enum("OrvAppCtrl", OrvAppCtrlInfo(), &TZfdLabel::OrvAppCtrl, &TZfdLabel::SetOrvAppCtrl).Def(nacAlwaysShow);
  b.Prop("HideBoundLabelIfEmpty", TPropKind::Boolean, &TZfdLabel::HideBoundLabelIfEmpty,
         &TZfdLabel::SetHideBoundLabelIfEmpty)
      .Def(0);
  // The caption is always composed.
  b.Republish("Caption").NotStored();
  // The declared default has to agree with SetAutoSize(false) in the constructor, because a value
  // equal to the default is not stored.
  b.Republish("AutoSize").Def(0);
})

TZfdLabel::TZfdLabel(TComponent* owner) : TZfdCompanions<TLabel>(owner) {
  contentName_ = QString::fromUtf16(SZfdNotAssigned);
  boundLabel_ = Create<TZfdBoundLabel>(this);
  // Asks for notice of the label's removal, so that CompanionRemoved can clear the pointer instead
  // of leaving it dangling.
  boundLabel_->FreeNotification(this);
  SetAutoSize(false);
  SetTransparent(false);
  // The content (a date, a state) follows the moment.
  InstallIdleActionUpdate();
}

void TZfdLabel::SetContentName(const QString& v) {
  // A bound label that still shows the old name takes the new one.
  if (HasState(csDesigning) && boundLabel_ && !HasState(csLoading) &&
      (boundLabel_->Caption().isEmpty() || boundLabel_->Caption().compare(contentName_, Qt::CaseInsensitive) == 0))
    boundLabel_->SetCaption(v);
  // Stored only after the test above, which needs the old name: with the old name Date, a bound
  // label reading "date" follows the change, while one reworded to "Day:" stays.
  contentName_ = v;
  UpdateText();
}

// Both pointers are kept unowned and read again at each UpdateText, idle ones included, so they
// must stay valid until replaced.
void TZfdLabel::SetVirtualField(TDataDef* ADataDef, TVirtualField* AField) {
  dataDef_ = ADataDef;
  virtualField_ = AField;
  UpdateText();
}

void TZfdLabel::Loaded() {
  // The base goes first: UpdateText does nothing while csLoading is set.
  TZfdCompanions<TLabel>::Loaded();
  UpdateText();
}

void TZfdLabel::UpdateText() {
  if (HasState(csLoading) || HasState(csDestroying)) return;
  QString caption;
  if (HasState(csDesigning)) {
    // The designer passes nacAlwaysShow instead of the label's own setting, so the placeholder
    // does not depend on OrvAppCtrl.
    ApplyFixCapLines(fixCap_, Designed(contentName_), nacAlwaysShow, caption);
    SetCaption(caption);
    return;
  }
  QVariant value;
  if (dataDef_ && virtualField_) dataDef_->DoGetVirtualData(this, virtualField_, value);
  // The application object is asked only when the data definition left the value null.
  if (value.isNull() && virtualField_) GetAppVirtualData(virtualField_, value);
  const TUnitRelation relation = virtualField_ && virtualField_->MainCurrBased ? urMainCurrBased : urNone;
  const bool missing = !value.isValid() || value.isNull() || !virtualField_;
  // `missing` covers a null virtualField_, so the short circuit keeps DataType() from being called
  // on it.
  bool empty = missing || IsEmptyValue(value, virtualField_->DataType());
  // Told before the next line relaxes `empty`: under nacAlwaysShow a value that counts as empty
  // still hides the bound label, though it is itself formatted and shown.
  if (hideIfEmpty_ && boundLabel_) boundLabel_->SetHiddenForEmpty(empty);
  if (appCtrl_ == nacAlwaysShow) empty = missing;
  QString text;
  if (!empty) {
    const bool rtl = UseRightToLeftReading();
    FormatVariantValue(value, virtualField_->DataType(), format_.DigitCount, text, nullptr, relation, nullptr,
                       SettingsOf(format_, rtl, xmlData_));
  }
  text.remove(DirMarkTail);
  ApplyFixCapLines(fixCap_, text, appCtrl_, caption);
  // The idle update comes here again and again; an unchanged caption is not set anew.
  if (caption != Caption()) SetCaption(caption);
}

// ---- TZfdDBText

VIVUR_DEFINE_CLASS(TZfdDBText, TDBText, CreatableFactory<TZfdDBText>(), [](TClassBuilder<TZfdDBText>& b) {
  b.Object("BoundLabel", &TZfdDBText::BoundLabel);
  PublishZfdDefProps(b);
  b.Republish("Layout").Def(tlTop);
  b.Prop("FixCap", TPropKind::String, &TZfdDBText::FixCap, &TZfdDBText::SetFixCap);
  b.Enum("AggOp", ZfdAggOpInfo(), &TZfdDBText::AggOp, &TZfdDBText::SetAggOp).Def(aoNone);
  PublishZfdTextFormat(b);
  b.Prop("WordWrap", TPropKind::Boolean, &TZfdDBText::WordWrapZfd, &TZfdDBText::SetWordWrapZfd).Def(0);
  b.Republish("Caption").NotStored();
  b.Enum("OrvAppCtrl", OrvAppCtrlInfo(), &TZfdDBText::OrvAppCtrl, &TZfdDBText::SetOrvAppCtrl).Def(nacAlwaysShow);
  b.Prop("HideBoundLabelIfEmpty", TPropKind::Boolean, &TZfdDBText::HideBoundLabelIfEmpty,
         &TZfdDBText::SetHideBoundLabelIfEmpty)
      .Def(0);
})

TZfdDBText::TZfdDBText(TComponent* owner) : TZfdCompanions<TDBText>(owner) {
  boundLabel_ = Create<TZfdBoundLabel>(this);
  boundLabel_->FreeNotification(this);
  SetAutoSize(false);
  SetTransparent(false);
  link_.OnDataChange = [this](TObject*) { UpdateText(); };
}

void TZfdDBText::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
  UpdateText();
}

void TZfdDBText::Loaded() {
  TZfdCompanions<TDBText>::Loaded();
  UpdateText();
}

// Decides emptiness by field kind and type, passes it to the bound label, then formats. Both the
// field definition and the data field are needed; without either the result is an empty string.
QString TZfdDBText::GetDisplayText() {
  TField* f = Field();
  TDDField* fd = def_.FieldDef;
  bool missing = !fd || !f;
  bool empty = missing;
  if (!empty) {
    const TDDFieldDataType t = fd->DataType();
    if (f->FieldKind == TFieldKind::fkAggregate) {
      const QVariant v = f->Value();
      // The range test relies on the order of the enum from dftInteger to dftFloat. For these
      // types an aggregate of 0 is empty, for the others only a null one.
      const bool number = (t >= dftInteger && t <= dftFloat) || t == dftLargeInt || t == dftDuration;
      empty = v.isNull() || !v.isValid() || (number && v.toDouble() == 0);
    } else if (t == dftBoolean || t == dftBlob || t == dftBinary || fd->GetEditStyle() == desPickListOnly) {
      // Tested before IsNull, so a null boolean, blob or pick-list field still goes to the
      // formatter.
      empty = false;
    } else if (f->IsNull()) {
      empty = true;
    } else {
      switch (t) {
        case dftInteger: case dftCurrency: case dftDate: case dftTime: case dftDateTime: case dftBCD:
        case dftFloat: case dftDuration: case dftLargeInt:
          // Dates and times are judged as numbers too, so a zero date is empty just like an amount
          // of 0.
          empty = f->AsFloat() == 0;
          break;
        case dftString: case dftWideString: case dftMemo: case dftAnsiMemo: case dftCode:
          empty = f->AsString().isEmpty();
          break;
        default:
          break;
      }
    }
  }
  if (hideIfEmpty_ && boundLabel_) boundLabel_->SetHiddenForEmpty(empty);
  // With nacAlwaysShow an integer field holding 0 is formatted, although the line above has
  // already reported it to the bound label as empty.
  if (appCtrl_ == nacAlwaysShow) empty = missing;
  if (empty) return QString();
  QString text;
  int decimals = format_.DigitCount;
  FormatFieldText(f, def_.DataSetDef, decimals, text, true, false, true, def_.XMLData, format_.LatinDate,
                  format_.DateFormat, format_.NegativeNum, format_.ZeroValue, format_.DigitShape,
                  UseRightToLeftReading(), format_.CurrFormat, fd, format_.NumToText, !format_.OmitDecZeros,
                  format_.CommaSep);
  // Whatever count the formatter leaves in `decimals` becomes DigitCount for the calls that
  // follow.
  format_.DigitCount = decimals;
  return text;
}

QString TZfdDBText::DisplayText() const {
  QString t = TZfdCompanions<TDBText>::DisplayText();
  t.remove(DirMarkTail);
  return t;
}

void TZfdDBText::UpdateText() {
  if (HasState(csLoading) || HasState(csDestroying)) return;
  QString caption;
  if (HasState(csDesigning)) {
    QString agg;
    AggOpCaption(aggOp_, agg);
    ApplyFixCapLines(fixCap_, Designed(agg + def_.FieldDesc), nacAlwaysShow, caption);
  } else {
    // GetDisplayText does more than return text: it also sets the bound label's hidden state.
    ApplyFixCapLines(fixCap_, GetDisplayText(), appCtrl_, caption);
  }
  if (caption != Caption()) SetCaption(caption);
}
