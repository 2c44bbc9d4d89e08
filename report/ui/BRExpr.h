// The value of a report expression printed as a label. Aggregates take the
// records of the controller the control registers with (its Master, or the
// report) and restart with each group when GroupContexted.
#pragma once

#include "report/BREvaluator.h"
#include "report/ui/BRCustomLabel.h"

class TBRExpr : public TBRCustomLabel {
  VIVUR_CLASS(TBRExpr)
 public:
  explicit TBRExpr(TComponent* owner);
  ~TBRExpr() override;
  QString Expression() const { return expression_; }
  virtual void SetExpression(const QString& v);
  QString Mask() const { return mask_; }
  void SetMask(const QString& v);
  TComponent* Master() const { return master_; }
  void SetMaster(TComponent* v);
  bool ResetAfterPrint = false;
  bool GroupContexted = false;
  TBREvaluator& Evaluator() { return *evaluator_; }

  virtual QString FormatResult(const TBREvResult& v) const;
  void Prepare() override;
  void Print(int offsetX, int offsetY) override;
  void Unprepare() override;
  void BRNotification(TObject* sender, int operation) override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  QString expression_;
  QString mask_;
  TComponent* master_ = nullptr;
  std::unique_ptr<TBREvaluator> evaluator_;
};

// The caption of an expression control without an expression.
QString BRNoExpressionCaption();
