// The two prints of the organisation units (the code tree prints of
// ui/framework/CodeTreePrn.h; facilities 899 and 906, report kind 812): the
// list (mode 0) and the tree indented by level (mode 1).
//
//   auto* t = Create<TWOrgUnitTreePrnTmpl>(nullptr, WOUPrnTree);
//   // a TWOrgUnitsTreePrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "ui/framework/CodeTreePrn.h"

#include <memory>

class TDataSetDef;

enum : int { WOUPrnList = CodeTreePrnList, WOUPrnTree = CodeTreePrnTree };
inline constexpr int WOUPrnReportKind = 812;
inline constexpr int WOUPrnFilterKind = 45;

inline constexpr char SBadWOUPrnCodes[] =
    "\"کد واحد سازماني\" شروع بايد کوچکتر يا مساوي \"کد واحد سازماني\" خاتمه باشد.";

class TWOrgUnitPrnParams : public TCodeTreePrnParams {
 public:
  // The filter and sort definitions are owned by `owner`; the indent is the
  // setting's, rounded.
  TWOrgUnitPrnParams(TComponent* owner, int mode);

  QString BuildWhere(TDataSetDef* dsd) const { return WhereText(dsd); }
  QString BuildOrder(TDataSetDef* dsd) const { return OrderText(dsd); }
  // 300 the row description, 301 the code range text.
  QVariant GetVariable(int number) const;
};

class TWOrgUnitTreePrnTmpl : public TCodeTreePrnTmpl {
  VIVUR_CLASS(TWOrgUnitTreePrnTmpl)
 public:
  // The print of the screen: facilities 899 and 906 (the standard refusal).
  TWOrgUnitTreePrnTmpl(TComponent* owner, int mode);
  // The designer and the spreadsheet export: the tree for dd_WOrgUnits, the
  // list otherwise; the facilities are checked with the parameters.
  TWOrgUnitTreePrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                       TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef);
  TWOrgUnitTreePrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TWOrgUnitTreePrnTmpl() override;

  std::unique_ptr<TWOrgUnitPrnParams> Params;

  TCodeTreePrnParams* TreeParams() const override { return Params.get(); }
  void CreateParams(TDataDef* dataDef) override;
  // The WHERE, ORDER BY and captions of the parameters on the dataset.
  void ApplyParams() { ApplyTreeParams(); }
};

// The content page: the list's kind, the tree's levels and indent, the code
// range (the unit chooser behind the codes), and their checks.
class TWOrgUnitPrnContentFrame : public TCodeTreePrnContentFrame {
  VIVUR_CLASS(TWOrgUnitPrnContentFrame)
 public:
  using TCodeTreePrnContentFrame::TCodeTreePrnContentFrame;
  void AfterConstruction() override;
  void CodeBtnClick(TZfdCodeEdit* edit) override;

  void SetParams(const TWOrgUnitPrnParams& params, int mode) { LoadChoices(params, mode); }
  // The page's refusals, in order; raises.
  void CheckParams() { CheckChoices(); }
  void GetParams(TWOrgUnitPrnParams& params) const { SaveChoices(params); }
};

class TWOrgUnitsTreePrnDlg : public TCodeTreePrnDlg {
  VIVUR_CLASS(TWOrgUnitsTreePrnDlg)
 public:
  TWOrgUnitsTreePrnDlg(TComponent* owner, int mode);

  TWOrgUnitPrnContentFrame* ContentFrame = nullptr;

 protected:
  TCodeTreePrnContentFrame* MakeContentFrame(TTabSheet* page) override;
  TDataSetDef* ListDSD(TCodeTreePrnTmpl* tpl) const override;
};
