/*
 * Turns the current value of a data-set field into text or lines for the label's print. Prepare
 * finds the field by name and settles for the run whether it is a blob; each Print then reads the
 * value afresh and hands it to the base print. Unprepare forgets the field and brings the field
 * name back as the caption.
 */
#include "report/ui/BRDBText.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "report/ui/BandReport.h"

QString BRMaskedFieldText(TField* field, const QString& mask) {
  if (!field) return {};
  try {
    // Strings ignore the mask, so they leave here before the null test and the numeric and date
    // cases.
    if (mask.isEmpty() || dynamic_cast<TStringField*>(field)) return field->DisplayText();
    // Stops a null before AsFloat or AsDateTime, so a missing number or date prints blank and not
    // as a formatted value.
    if (field->IsNull()) return {};
    if (dynamic_cast<TIntegerField*>(field) || dynamic_cast<TLargeintField*>(field))
      return FormatFloat(mask, field->AsFloat());
    if (dynamic_cast<TFloatField*>(field) || dynamic_cast<TCurrencyField*>(field) || dynamic_cast<TBCDField*>(field))
      return FormatFloat(mask, field->AsFloat());
    if (dynamic_cast<TDateTimeField*>(field)) return FormatDateTime(mask, field->AsDateTime());
    return field->DisplayText();
  } catch (const Exception&) {
    // A value the mask cannot show prints empty; the print goes on.
    return {};
  }
}

VIVUR_DEFINE_CLASS(TBRDBText, TBRCustomLabel, CreatableFactory<TBRDBText>(), [](TClassBuilder<TBRDBText>& b) {
  b.Enum("Alignment", AlignmentInfo(), &TBRDBText::Alignment, &TBRDBText::SetAlignment).Def(taLeftJustify);
  b.Prop("AlignToBand", TPropKind::Boolean, &TBRDBText::AlignToBand, &TBRDBText::SetAlignToBand).Def(0);
  b.Prop("AutoSize", TPropKind::Boolean, &TBRDBText::LabelAutoSize, &TBRDBText::SetLabelAutoSize).Def(0);
  b.Prop("AutoStretch", TPropKind::Boolean, &TBRDBText::AutoStretch, &TBRDBText::SetAutoStretch).Def(0);
  b.Publish({&TControl::PropertyPool()}, {"BiDiMode", "ParentBiDiMode", "Color", "Font", "ParentFont"});
  b.Prop("DataField", TPropKind::WideString, &TBRDBText::DataField, &TBRDBText::SetDataField);
  b.Prop("Mask", TPropKind::WideString, &TBRDBText::Mask, &TBRDBText::SetMask);
  b.EventProp("OnPrint", static_cast<TBRLabelOnPrintEvent TBRDBText::*>(&TBRDBText::OnPrint));
  b.Prop("Transparent", TPropKind::Boolean, &TBRDBText::Transparent, &TBRDBText::SetTransparent).Def(0);
  b.Prop("WordWrap", TPropKind::Boolean, &TBRDBText::WordWrap, &TBRDBText::SetWordWrap).Def(0);
  b.Prop("ZpdUserLineSpacing", TPropKind::Boolean, &TBRDBText::ZpdUserLineSpacing, &TBRDBText::SetZpdUserLineSpacing)
      .Def(0);
  b.Prop("ZpdLineSpacing", TPropKind::Integer, &TBRDBText::ZpdLineSpacing, &TBRDBText::SetZpdLineSpacing)
      .StoredIf([](const TPersistent* o) {
        const auto* l = static_cast<const TBRDBText*>(o);
        // The spacing is written only when all three hold: a spacing of 40 with WordWrap off is
        // not stored.
        return l->WordWrap() && l->ZpdUserLineSpacing() && l->ZpdLineSpacing() > 0;
      });
})

void TBRDBText::SetDataField(const QString& v) {
  dataField_ = v;
  SetCaption(v);
}

void TBRDBText::Prepare() {
  TBRCustomLabel::Prepare();
  // If nothing is found here, the control prints an empty text for the whole run, because Print
  // repeats the lookup only when this one succeeded.
  field_ = dataSet_ ? dataSet_->FindField(dataField_) : nullptr;
  memo_ = dynamic_cast<TBlobField*>(field_) != nullptr;
  // A memo prints from Lines, so a text left from an earlier run is cleared.
  if (memo_) SetPrintText(QString());
}

void TBRDBText::LoadFieldText() {
  if (memo_) {
    // The CR LF pair must be tried before a lone CR: "a\r\nb" then gives two lines, where the
    // other order would put an empty one between them.
    Lines = field_->AsString().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    return;
  }
  SetPrintText(BRMaskedFieldText(field_, mask_));
}

void TBRDBText::Print(int offsetX, int offsetY) {
  if (!IsPrintEnabled()) return;
  // Fields may have been made again since Prepare: take the current one.
  if (field_) field_ = dataSet_->FindField(dataField_);
  if (field_) LoadFieldText();
  else SetPrintText(QString());
  TBRCustomLabel::Print(offsetX, offsetY);
}

void TBRDBText::Unprepare() {
  field_ = nullptr;
  memo_ = false;
  Lines.clear();
  TBRCustomLabel::Unprepare();
  SetCaption(dataField_.isEmpty() ? Name() : dataField_);
}
