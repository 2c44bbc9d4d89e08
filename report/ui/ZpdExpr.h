// The expression and memo print components. An expression's text refers
// to its variables as A1, B2 ...; the report's dataset puts their fields in
// (or their fixed values) when it binds the report. A memo's "$" stand for
// its memo variables in order, each shown under its own format.
#pragma once

#include "report/ui/BRExpr.h"
#include "report/ui/BRExprMemo.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMemoVars.h"

const TEnumInfo& ZpdExprDesignKindInfo();

class TZpdExpr : public TZpdText<TBRExpr>, public IZpdExpr {
  VIVUR_CLASS(TZpdExpr)
 public:
  explicit TZpdExpr(TComponent* owner);
  ~TZpdExpr() override;

  TUnitRelation UnitRelation() const override { return unitRelation_; }
  void SetUnitRelation(TUnitRelation v);
  bool UseInMovingSum() const override { return useInMovingSum_; }
  void SetUseInMovingSum(bool v) { useInMovingSum_ = v; }
  TZpdExprVars* ExprVars() const { return vars_.get(); }
  void SetExprVars(TZpdExprVars* v) { vars_->Assign(v); }
  QString ExprDesc() const { return exprDesc_; }
  void SetExprDesc(const QString& v);
  TZpdExprDesignKind DesignKind() const override { return designKind_; }
  void SetDesignKind(TZpdExprDesignKind v) { designKind_ = v; }
  void SetExpression(const QString& v) override;
  // The name its running total is registered under (set by the build).
  QString MovingSumName() const override { return movingSumName_; }
  void SetMovingSumName(const QString& v) { movingSumName_ = v; }

  QString FormatResult(const TBREvResult& v) const override;
  void RefreshText() override;

  // IZpdExpr
  TDataSetDef* DefDataSetDef() const override { return DataSetDef(); }
  void SetDefDataSetDef(TDataSetDef* d) override { SetDataSetDef(d); }
  QString DefXMLData() const override { return XMLData(); }
  QString ExprText() const override { return Expression(); }
  int VarCount() const override { return vars_->Count(); }
  IZpdVar* Var(int AIndex) const override { return vars_->Items(AIndex); }
  TDataSetDef* SecondDataSetDef() const override { return unitDataSetDef_; }
  void SetSecondDataSetDef(TDataSetDef* ADef) override { unitDataSetDef_ = ADef; }
  void SetFirstVarFieldName(const QString& AName) override;
  void SetIsDuration(bool ADuration) override { isDuration_ = ADuration; }
  QString UnitIdFieldName() const override { return unitIdFieldName_; }
  void SetUnitField(TField* AField) override { unitField_ = AField; }
  using TBRExpr::SetMaster;
  void SetMaster(IZpdBand* ABand) override;
  void SetReportMaster() override;

  void Print(int offsetX, int offsetY) override;
  void AdjustAlignment(TAlignment& alignment) const override;

 private:
  TUnitRelation unitRelation_ = urNone;
  bool useInMovingSum_ = false;
  std::unique_ptr<TZpdExprVars> vars_;
  QString exprDesc_;
  TZpdExprDesignKind designKind_ = edkSum;
  QString movingSumName_;
  TDataSetDef* unitDataSetDef_ = nullptr;
  QString valueFieldName_, unitIdFieldName_;
  bool isDuration_ = false;
  TField* unitField_ = nullptr;
  mutable TBREvResultType lastKind_ = TBREvResultType::STRING;
};

class TZpdExprMemo : public TBRExprMemo, public IZpdExprMemo, public TZpdHtmlCellMembers {
  VIVUR_CLASS(TZpdExprMemo)
 public:
  explicit TZpdExprMemo(TComponent* owner);
  ~TZpdExprMemo() override;

  TZpdMemoVars* MemoVars() const { return vars_.get(); }
  void SetMemoVars(TZpdMemoVars* v) { vars_->Assign(v); }
  // The variable of a definition and a field, -1 when none.
  int IndexOfVar(TDataSetDef* dataSetDef, const QString& fieldName) const {
    return vars_->IndexOf(dataSetDef, fieldName);
  }
  // The text of placeholder `index`: a variable's formatted field, or the
  // engine's value ("بلي"/"خير" for a Boolean).
  QString FormatResult(int index, const TBREvResult& v) const override;
  QString VarText(int index) const;

  // IZpdExprMemo
  TDataSetDef* DefDataSetDef() const override { return nullptr; }
  void SetDefDataSetDef(TDataSetDef*) override {}
  QString MemoText() const override;
  void SetMemoText(const QString& AText) override;
  int VarCount() const override { return vars_->Count(); }
  IZpdVar* Var(int AIndex) const override { return vars_->Items(AIndex); }

  void Loaded() override;

 private:
  std::unique_ptr<TZpdMemoVars> vars_;
};
