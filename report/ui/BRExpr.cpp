/*
 * Evaluates a report expression at each print and passes the formatted result to the label's
 * print. Prepare compiles the expression against the report's data sets and functions and picks
 * the controller whose record notifications feed the aggregates. Between prints BRNotification
 * accumulates or resets them, so a printed total depends on the records notified up to then.
 * Unprepare releases the evaluator and shows the expression as the caption again.
 */
#include "report/ui/BRExpr.h"

#include "platform/rtl/SysUtils.h"
#include "report/ui/BRController.h"
#include "report/ui/BandReport.h"

#include <QCoreApplication>

QString BRNoExpressionCaption() {
  return QLatin1Char('(') + QCoreApplication::translate("TBRExpr", "none") + QLatin1Char(')');
}

VIVUR_DEFINE_CLASS(TBRExpr, TBRCustomLabel, CreatableFactory<TBRExpr>(), [](TClassBuilder<TBRExpr>& b) {
  b.Enum("Alignment", AlignmentInfo(), &TBRExpr::Alignment, &TBRExpr::SetAlignment).Def(taLeftJustify);
  b.Prop("AlignToBand", TPropKind::Boolean, &TBRExpr::AlignToBand, &TBRExpr::SetAlignToBand).Def(0);
  b.Prop("AutoSize", TPropKind::Boolean, &TBRExpr::LabelAutoSize, &TBRExpr::SetLabelAutoSize).Def(0);
  b.Prop("AutoStretch", TPropKind::Boolean, &TBRExpr::AutoStretch, &TBRExpr::SetAutoStretch).Def(0);
  b.Publish({&TControl::PropertyPool()}, {"BiDiMode", "ParentBiDiMode", "Color", "Font", "ParentFont"});
  b.Prop("Expression", TPropKind::WideString, &TBRExpr::Expression, &TBRExpr::SetExpression);
  b.Prop("Mask", TPropKind::WideString, &TBRExpr::Mask, &TBRExpr::SetMask);
  b.Ref("Master", &TBRExpr::Master, &TBRExpr::SetMaster);
  b.EventProp("OnPrint", static_cast<TBRLabelOnPrintEvent TBRExpr::*>(&TBRExpr::OnPrint));
  b.Field("ResetAfterPrint", TPropKind::Boolean, &TBRExpr::ResetAfterPrint).Def(0);
  b.Field("GroupContexted", TPropKind::Boolean, &TBRExpr::GroupContexted).Def(0);
  b.Prop("Transparent", TPropKind::Boolean, &TBRExpr::Transparent, &TBRExpr::SetTransparent).Def(0);
  b.Prop("WordWrap", TPropKind::Boolean, &TBRExpr::WordWrap, &TBRExpr::SetWordWrap).Def(0);
  b.Prop("ZpdUserLineSpacing", TPropKind::Boolean, &TBRExpr::ZpdUserLineSpacing, &TBRExpr::SetZpdUserLineSpacing)
      .Def(0);
  b.Prop("ZpdLineSpacing", TPropKind::Integer, &TBRExpr::ZpdLineSpacing, &TBRExpr::SetZpdLineSpacing)
      .StoredIf([](const TPersistent* o) {
        const auto* l = static_cast<const TBRExpr*>(o);
        return l->WordWrap() && l->ZpdUserLineSpacing() && l->ZpdLineSpacing() > 0;
      });
})

TBRExpr::TBRExpr(TComponent* owner) : TBRCustomLabel(owner), evaluator_(std::make_unique<TBREvaluator>()) {
  // A virtual call in a constructor reaches this class's own version, even for a derived control;
  // it gives a new control the caption for a missing expression.
  SetExpression(QString());
}

TBRExpr::~TBRExpr() = default;

void TBRExpr::SetExpression(const QString& v) {
  expression_ = v;
  SetCaption(v.isEmpty() ? BRNoExpressionCaption() : v);
}

void TBRExpr::SetMask(const QString& v) {
  mask_ = v;
  // Goes through the virtual SetExpression, so a new mask also refreshes the caption and runs an
  // override's extra work.
  SetExpression(expression_);
}

void TBRExpr::SetMaster(TComponent* v) {
  // The old master must stop reporting its destruction to this control before the new one starts.
  if (master_) master_->RemoveFreeNotification(this);
  master_ = v;
  if (v) v->FreeNotification(this);
}

void TBRExpr::Notification(TComponent* c, TOperation op) {
  TBRCustomLabel::Notification(c, op);
  // The master is not owned here; clearing the pointer when it is destroyed keeps Prepare from
  // casting a dangling one.
  if (op == TOperation::opRemove && c == master_) master_ = nullptr;
}

QString TBRExpr::FormatResult(const TBREvResult& v) const {
  switch (v.Kind) {
    case TBREvResultType::INTEGER:
    // The mask shapes numbers only; booleans and strings print the same whatever it holds.
    case TBREvResultType::FLOAT: return FormatFloat(mask_, v.AsNumber());
    case TBREvResultType::BOOLEAN: return v.BooleanResult ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.StringResult;
  }
}

void TBRExpr::Prepare() {
  TBRCustomLabel::Prepare();
  TCustomBandReport* r = ParentReport();
  if (!r) return;
  evaluator_->AssignDataSets(&r->RunDataSets());
  evaluator_->OnDataSetByName = [r](const QString& n) { return r->BRDataSetByName(n); };
  evaluator_->LocalEnvironment = &r->Functions();
  evaluator_->Compile(expression_);
  // A Master that is a report or a sub-detail gets the registration even when the expression has
  // no aggregates. Otherwise the parent report is used, and only if there are aggregates to feed.
  if (auto* report = dynamic_cast<TCustomBandReport*>(master_)) report->AddNotifyClient(this);
  else if (auto* sub = dynamic_cast<TBRSubDetail*>(master_)) sub->AddNotifyClient(this);
  else if (evaluator_->HasAggregates()) r->AddNotifyClient(this);
  // Starts each run's totals afresh, after Compile has set up the expression.
  evaluator_->ResetAggregates();
}

void TBRExpr::BRNotification(TObject* sender, int operation) {
  if (operation == brnRecord) evaluator_->Accumulate();
  else if (operation == brnGroupChanged) {
    // Without GroupContexted a group change is swallowed here, and the total runs on across
    // groups.
    if (GroupContexted) evaluator_->ResetAggregates();
  } else TBRCustomLabel::BRNotification(sender, operation);
}

void TBRExpr::Print(int offsetX, int offsetY) {
  // Leaving here also skips ResetAfterPrint, so a disabled control goes on adding up records.
  if (!IsPrintEnabled()) return;
  TCustomBandReport* r = ParentReport();
  // A design preview prints an empty text and does not evaluate the expression.
  if (r && r->DesignPreview) SetPrintText(QString());
  else SetPrintText(FormatResult(evaluator_->Evaluate()));
  TBRCustomLabel::Print(offsetX, offsetY);
  // Must follow the evaluation above, or the total would be cleared before it was printed.
  if (ResetAfterPrint) evaluator_->ResetAggregates();
}

void TBRExpr::Unprepare() {
  evaluator_->AssignDataSets(nullptr);
  evaluator_->Release();
  TBRCustomLabel::Unprepare();
  SetExpression(expression_);
}
