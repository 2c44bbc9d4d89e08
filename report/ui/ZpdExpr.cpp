/*
 * Turns evaluated expressions and memo placeholders into printed text. For an expression,
 * FormatResult takes the engine's typed result, formats it under the component's format, unit and
 * direction settings, and applies the fixed caption last; it also remembers the result's kind,
 * which AdjustAlignment reads later. While the design is shown, no result is used: RefreshText and
 * Print show the description instead. For a memo, FormatResult sends the placeholders that belong
 * to variables to VarText, which reads the field from the bound dataset, and leaves the others to
 * the engine's value.
 */
#include "report/ui/ZpdExpr.h"

#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Strings.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdPublish_p.h"

const TEnumInfo& ZpdExprDesignKindInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdExprDesignKind"),
                           {"edkSum", "edkCount", "edkAvg", "edkMax", "edkMin", "edkFree"}};
  return e;
}

// ---- TZpdExpr

VIVUR_DEFINE_CLASS(TZpdExpr, TBRExpr, CreatableFactory<TZpdExpr>(), [](TClassBuilder<TZpdExpr>& b) {
  ZPD_PUBLISH_FORMATDEF(TZpdExpr);
  ZPD_PUBLISH_DATASETDEF(TZpdExpr);
  b.Enum("UnitRelation", UnitRelationInfo(), &TZpdExpr::UnitRelation, &TZpdExpr::SetUnitRelation).Def(urNone);
  b.Prop("UseInMovingSum", TPropKind::Boolean, &TZpdExpr::UseInMovingSum, &TZpdExpr::SetUseInMovingSum).Def(0);
  ZPD_PUBLISH_FIXCAP(TZpdExpr);
  ZPD_PUBLISH_DONTPRINT(TZpdExpr);
  b.Object<TZpdExprVars>("ExprVars", &TZpdExpr::ExprVars, TPropKind::Collection);
  b.Prop("ExprDesc", TPropKind::String, &TZpdExpr::ExprDesc, &TZpdExpr::SetExprDesc);
  b.Enum("DesignKind", ZpdExprDesignKindInfo(), &TZpdExpr::DesignKind, &TZpdExpr::SetDesignKind).Def(edkSum);
  ZPD_PUBLISH_APPCTRL(TZpdExpr);
  ZPD_PUBLISH_BOUNDLABEL(TZpdExpr);
})

TZpdExpr::TZpdExpr(TComponent* owner)
    : TZpdText<TBRExpr>(owner), vars_(std::make_unique<TZpdExprVars>(this)) {
  // A right-to-left mark at both ends keeps the description in right-to-left order even where it
  // ends in neutral characters.
  exprDesc_ = RLMChar + ZpdDesignCaption(QString::fromUtf16(u"فرمول")) + RLMChar;
  boundLabel_ = Create<TZpdBoundLabel>(this);
  boundLabel_->FreeNotification(this);
}

TZpdExpr::~TZpdExpr() = default;

void TZpdExpr::SetUnitRelation(TUnitRelation v) {
  if (unitRelation_ == v) return;
  unitRelation_ = v;
  RefreshText();
}

void TZpdExpr::SetExprDesc(const QString& v) {
  if (exprDesc_ == v) return;
  exprDesc_ = v;
  RefreshText();
}

// The base setter may change the caption, so the caption is compared before and after, and the
// design text is put back only when it did change.
void TZpdExpr::SetExpression(const QString& v) {
  const QString before = Caption();
  TBRExpr::SetExpression(v);
  if (Caption() != before) RefreshText();
}

// Finds the unit field's name for the value field. The definitions are tried in order: the first
// variable's, the component's own, then the second one; the first that knows the field decides,
// even if it names no unit field. With no match the name stays empty, because it is cleared first.
void TZpdExpr::SetFirstVarFieldName(const QString& AName) {
  valueFieldName_ = AName;
  unitIdFieldName_.clear();
  // The value field's definition says which field holds its unit.
  TDataSetDef* defs[] = {vars_->Count() > 0 ? vars_->Items(0)->DataSetDef() : nullptr, DataSetDef(),
                         unitDataSetDef_};
  for (TDataSetDef* d : defs)
    if (const TDDField* f = d ? d->FindField(AName) : nullptr) {
      unitIdFieldName_ = f->UnitIdFieldName();
      break;
    }
}

// IZpdBand is not itself a component type, so the cast crosses over to the component behind the
// interface; a null band gives a null master.
void TZpdExpr::SetMaster(IZpdBand* ABand) { TBRExpr::SetMaster(dynamic_cast<TComponent*>(ABand)); }

void TZpdExpr::SetReportMaster() { TBRExpr::SetMaster(ParentReport()); }

QString TZpdExpr::FormatResult(const TBREvResult& v) const {
  if (IsPrintingEmpty()) return QString();
  // Kept for AdjustAlignment, which has no access to the result. An early return above leaves the
  // kind of the previous result in place.
  lastKind_ = v.Kind;
  QVariant value;
  TDDFieldDataType type = dftString;
  switch (v.Kind) {
    case TBREvResultType::INTEGER:
      value = v.IntResult;
      type = dftInteger;
      break;
    case TBREvResultType::FLOAT: {
      value = double(v.FloatResult);
      type = isDuration_ ? dftDuration : dftFloat;
      break;
    }
    case TBREvResultType::BOOLEAN:
      value = v.BooleanResult;
      type = dftBoolean;
      break;
    case TBREvResultType::STRING:
    // An error takes the same path as a string, so its text is printed in place of a value.
    case TBREvResultType::ERROR:
      value = v.StringResult;
      break;
  }
  auto* self = const_cast<TZpdExpr*>(this);
  QString text;
  // When ApplyEmptiness returns true the value is not formatted and the text stays empty, but the
  // fixed caption step below still runs on it.
  if (!self->ApplyEmptiness(false, IsEmptyValue(value, type))) {
    FormatVariantValue(value, type, format_->Format().DigitCount, text, unitDataSetDef_ ? unitDataSetDef_ : DataSetDef(),
                       unitRelation_, unitField_, format_->Settings(UseRightToLeftReading(), XMLData(), PlainValues()));
  }
  // Done before ApplyFixCap, so that the pattern meets only the formatted value and not the fixed
  // caption's own characters.
  text.remove(DirMarkTail);
  QString out;
  ApplyFixCap(fixCap_, text, appCtrl_, out);
  return out;
}

void TZpdExpr::RefreshText() {
  // During loading the properties are only partly set, and outside the design view the caption
  // must not be replaced by the description.
  if (HasState(csLoading) || HasState(csDestroying) || !ShowsDesign()) return;
  QString text;
  ApplyFixCap(fixCap_, exprDesc_, appCtrl_, text);
  if (text != Caption()) SetCaption(text);
}

void TZpdExpr::Print(int offsetX, int offsetY) {
  if (!IsPrintEnabled()) return;
  if (!ShowsDesign()) {
    TBRExpr::Print(offsetX, offsetY);
    return;
  }
  QString text;
  ApplyFixCap(fixCap_, exprDesc_, appCtrl_, text);
  // The description becomes the print text and the label's Print is called directly, which passes
  // over TBRExpr::Print and its handling of the expression.
  SetPrintText(text);
  TBRCustomLabel::Print(offsetX, offsetY);
}

void TZpdExpr::AdjustAlignment(TAlignment& alignment) const {
  SwapNumberAlignment(alignment, lastKind_ == TBREvResultType::INTEGER || lastKind_ == TBREvResultType::FLOAT);
}






// ---- TZpdExprMemo

VIVUR_DEFINE_CLASS(TZpdExprMemo, TBRExprMemo, CreatableFactory<TZpdExprMemo>(), [](TClassBuilder<TZpdExprMemo>& b) {
  b.Object<TZpdMemoVars>("MemoVars", &TZpdExprMemo::MemoVars, TPropKind::Collection);
  b.Prop("WordWrap", TPropKind::Boolean, &TZpdExprMemo::WordWrap, &TZpdExprMemo::SetWordWrap).Def(1);
})

TZpdExprMemo::TZpdExprMemo(TComponent* owner) : TBRExprMemo(owner), vars_(std::make_unique<TZpdMemoVars>(this)) {
  SetWordWrap(true);
  SetBounds(Left(), Top(), Width(), 65);
  MemoLines()->SetText(ZpdDesignCaption(QString::fromUtf16(u"خالي")));
}

TZpdExprMemo::~TZpdExprMemo() = default;

QString TZpdExprMemo::MemoText() const { return MemoLines()->ToStringList().join(QLatin1Char('\n')); }

void TZpdExprMemo::SetMemoText(const QString& AText) { MemoLines()->SetText(AText); }

void TZpdExprMemo::Loaded() {
  TBRExprMemo::Loaded();
  // Has to follow the inherited Loaded, when the variables have been read from the stream.
  vars_->ApplyDontPrintIfEmpty();
}

QString TZpdExprMemo::FormatResult(int index, const TBREvResult& v) const {
  // Placeholders are numbered from 0 and the variables take the first ones. With two variables, 0
  // and 1 go to VarText and `v` is ignored, while 2 shows the engine's value.
  if (index >= 0 && index < vars_->Count()) return VarText(index);
  if (v.Kind == TBREvResultType::BOOLEAN)
    return v.BooleanResult ? QString::fromUtf16(u"بلي") : QString::fromUtf16(u"خير");
  return TBRExprMemo::FormatResult(index, v);
}

QString TZpdExprMemo::VarText(int index) const {
  const TZpdMemoVar* var = vars_->Items(index);
  TDDField* fd = var->FieldDef();
  TDataSetDef* def = var->DataSetDef();
  TDataSet* ds = def ? def->BoundDataSet() : nullptr;
  TField* f = fd && ds ? ds->FindField(var->FieldName()) : nullptr;
  QString text;
  // A null field prints as empty, except an aggregate field, which goes on to the formatting below
  // despite IsNull.
  if (!f || (f->IsNull() && f->FieldKind != TFieldKind::fkAggregate)) {
    // empty
  } else if (fd->DataType() == dftBoolean || f->OnGetText) {
    // A field with its own OnGetText handler decides its text itself, ahead of pick lists and
    // formats.
    text = f->DisplayText();
  } else if (fd->GetEditStyle() == desCheckList && (fd->DataType() == dftInteger || fd->DataType() == dftLargeInt)) {
    BitSetToPickText(fd, text, f->AsLargeInt());
  } else if ((fd->GetEditStyle() == desPickList || fd->GetEditStyle() == desPickListOnly) &&
             fd->ValueList()->IndexOf(f->AsString()) >= 0 &&
             fd->ValueList()->IndexOf(f->AsString()) < fd->PickList()->Count()) {
    // The value's position in the value list selects the text. The upper bound matters when the
    // pick list is shorter: with three values and two texts, the third value has index 2, fails
    // the test and is formatted as an ordinary value.
    text = fd->PickList()->Strings(fd->ValueList()->IndexOf(f->AsString()));
  } else {
    TField* unitField = nullptr;
    // A unit field is looked up only for these two relations; for the others the formatter gets
    // null.
    if ((fd->UnitRelation() == urOtherCurrBased || fd->UnitRelation() == urUnitBased) && !fd->UnitIdFieldName().isEmpty())
      unitField = ds->FindField(fd->UnitIdFieldName());
    FormatVariantValue(f->Value(), fd->DataType(), var->FormatDef()->Format().DigitCount, text, def,
                       fd->UnitRelation(), unitField,
                       var->FormatDef()->Settings(UseRightToLeftReading(), var->XMLData(), ZpdPlainValues(this)));
  }
  text.remove(DirMarkTail);
  QString out;
  ApplyFixCap(var->FixCap(), text, var->OrvAppCtrl(), out);
  return out;
}

