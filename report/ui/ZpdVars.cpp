// The expression and memo variables of the print components.
#include "core/DataSetDef.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdMemoVars.h"

VIVUR_DEFINE_CLASS(TZpdExprVar, TCollectionItem, nullptr, [](TClassBuilder<TZpdExprVar>& b) {
  b.Prop("IdStr", TPropKind::String, &TZpdExprVar::IdStr, &TZpdExprVar::SetIdStr);
  b.Ref<TDataSetDef>("DataSetDef", &TZpdExprVar::DataSetDef, &TZpdExprVar::SetDataSetDef);
  b.Prop("FieldName", TPropKind::String, &TZpdExprVar::FieldName, &TZpdExprVar::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &TZpdExprVar::FieldDesc, &TZpdExprVar::SetFieldDesc);
  b.Prop("FixData", TPropKind::String, &TZpdExprVar::FixData, &TZpdExprVar::SetFixData);
  b.Prop("XMLData", TPropKind::WideString, &TZpdExprVar::XMLData, &TZpdExprVar::SetXMLData);
})

QString TZpdExprVar::DisplayName() const { return idStr_.isEmpty() ? TCollectionItem::DisplayName() : idStr_; }

// Copies the members directly, past the setters. The copy refers to the same dataset definition as
// the source; the definition is not duplicated. A source of another class, or null, goes to the
// base class.
void TZpdExprVar::Assign(const TPersistent* source) {
  if (const auto* v = dynamic_cast<const TZpdExprVar*>(source)) {
    idStr_ = v->idStr_;
    dataSetDef_ = v->dataSetDef_;
    fieldName_ = v->fieldName_;
    fieldDesc_ = v->fieldDesc_;
    fixData_ = v->fixData_;
    xmlData_ = v->xmlData_;
    return;
  }
  TCollectionItem::Assign(source);
}

// DontPrintIfEmpty is not stored: ApplyDontPrintIfEmpty turns it into an OrvAppCtrl value, which
// can express the same wish.
VIVUR_DEFINE_CLASS(TZpdMemoVar, TCollectionItem, nullptr, [](TClassBuilder<TZpdMemoVar>& b) {
  b.Ref<TDataSetDef>("DataSetDef", &TZpdMemoVar::DataSetDef, &TZpdMemoVar::SetDataSetDef);
  b.Prop("FieldName", TPropKind::String, &TZpdMemoVar::FieldName, &TZpdMemoVar::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &TZpdMemoVar::FieldDesc, &TZpdMemoVar::SetFieldDesc);
  b.Object("FormatDef", &TZpdMemoVar::FormatDef);
  b.Prop("XMLData", TPropKind::WideString, &TZpdMemoVar::XMLData, &TZpdMemoVar::SetXMLData);
  b.Prop("FixCap", TPropKind::String, &TZpdMemoVar::FixCap, &TZpdMemoVar::SetFixCap);
  b.Prop("DontPrintIfEmpty", TPropKind::Boolean, &TZpdMemoVar::DontPrintIfEmpty, &TZpdMemoVar::SetDontPrintIfEmpty)
      .NotStored();
  b.Enum("OrvAppCtrl", OrvAppCtrlInfo(), &TZpdMemoVar::OrvAppCtrl, &TZpdMemoVar::SetOrvAppCtrl).Def(nacAlwaysShow);
})

TZpdMemoVar::TZpdMemoVar(TCollection* collection)
    : TCollectionItem(collection), format_(std::make_unique<TZpdFormatDef>()) {}

// Defined here, where TZpdFormatDef is complete, as the unique_ptr needs that to delete it.
TZpdMemoVar::~TZpdMemoVar() = default;

QString TZpdMemoVar::DisplayName() const {
  return fieldDesc_.isEmpty() ? TCollectionItem::DisplayName() : fieldDesc_;
}

// Clearing the flag makes a second call harmless: an OrvAppCtrl set after the first one is not
// overwritten. Without the flag the current value stays.
void TZpdMemoVar::ApplyDontPrintIfEmpty() {
  if (dontPrintIfEmpty_) appCtrl_ = nacHideIfEmpty;
  dontPrintIfEmpty_ = false;
}

void TZpdMemoVar::Assign(const TPersistent* source) {
  if (const auto* v = dynamic_cast<const TZpdMemoVar*>(source)) {
    dataSetDef_ = v->dataSetDef_;
    fieldName_ = v->fieldName_;
    fieldDesc_ = v->fieldDesc_;
    // Copied by content, since every variable owns its format object; the dataset definition above
    // is shared instead.
    format_->Assign(v->format_.get());
    xmlData_ = v->xmlData_;
    fixCap_ = v->fixCap_;
    dontPrintIfEmpty_ = v->dontPrintIfEmpty_;
    appCtrl_ = v->appCtrl_;
    return;
  }
  TCollectionItem::Assign(source);
}

// A null definition or an empty field name matches anything, so IndexOf(nullptr, "amount") finds
// the first variable on a field Amount of whatever dataset. With both left open the answer is 0,
// or -1 for an empty list. Definitions compare by identity, field names without regard to case.
int TZpdMemoVars::IndexOf(TDataSetDef* dataSetDef, const QString& fieldName) const {
  for (int i = 0; i < Count(); ++i) {
    const TZpdMemoVar* v = Items(i);
    if (dataSetDef && v->DataSetDef() != dataSetDef) continue;
    if (!fieldName.isEmpty() && v->FieldName().compare(fieldName, Qt::CaseInsensitive) != 0) continue;
    return i;
  }
  return -1;
}

// Needed after the flags have been set, as the items do not convert them in Assign.
void TZpdMemoVars::ApplyDontPrintIfEmpty() {
  for (int i = 0; i < Count(); ++i) Items(i)->ApplyDontPrintIfEmpty();
}
