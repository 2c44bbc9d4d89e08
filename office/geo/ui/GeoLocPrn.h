// The two prints of the location tree window (the code tree prints of
// ui/framework/CodeTreePrn.h): the list of locations (kind 0) and the tree
// indented by level (kind 1), facility 25, the column sets of report kind 9.
//
//   auto* t = Create<TGeoLocTreePrnTmpl>(nullptr, GeoLocPrnTree);
//   // a TGeoLocsTreePrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
//
// An end code takes in the locations under it.
#pragma once

#include "ui/framework/CodeTreePrn.h"

#include <memory>

class TDataSetDef;

// The print kinds, and the report kind of their column sets.
enum : int { GeoLocPrnList = CodeTreePrnList, GeoLocPrnTree = CodeTreePrnTree };
inline constexpr int GeoLocPrnReportKind = 9;

inline constexpr char SBadGeoLocPrnCodes[] =
    "\"کد محل جغرافيايي\" شروع بايد کوچکتر يا مساوي \"کد محل جغرافيايي\" خاتمه باشد.";

class TGeoLocPrnParams : public TCodeTreePrnParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  TGeoLocPrnParams(TComponent* owner, int printKind);
};

class TGeoLocTreePrnTmpl : public TCodeTreePrnTmpl {
  VIVUR_CLASS(TGeoLocTreePrnTmpl)
 public:
  // The print of the window: facility 25, the column set of report kind 9.
  TGeoLocTreePrnTmpl(TComponent* owner, int printKind);
  // The designer and the spreadsheet export: the tree for dd_GeoLocs, the
  // list otherwise; the facility is checked with the parameters.
  TGeoLocTreePrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                     TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef);
  // The design only (the print designer); it cannot run.
  TGeoLocTreePrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TGeoLocTreePrnTmpl() override;

  std::unique_ptr<TGeoLocPrnParams> Params;

  TCodeTreePrnParams* TreeParams() const override { return Params.get(); }
  void CreateParams(TDataDef* dataDef) override;
  // The WHERE, ORDER BY and captions of the parameters on the dataset.
  void PrepareQuery() { ApplyTreeParams(); }
};

// The content page: the list's mode, the tree's levels and indent, the
// code range (the location picker behind the codes), and their checks.
class TGeoLocPrnContentFrame : public TCodeTreePrnContentFrame {
  VIVUR_CLASS(TGeoLocPrnContentFrame)
 public:
  using TCodeTreePrnContentFrame::TCodeTreePrnContentFrame;
  void AfterConstruction() override;
  void CodeBtnClick(TZfdCodeEdit* edit) override;

  void LoadFrom(const TGeoLocPrnParams& params) { LoadChoices(params, params.PrintKind); }
  // The page's refusals, in order.
  void Check() { CheckChoices(); }
  void ApplyTo(TGeoLocPrnParams& params) const { SaveChoices(params); }
};

class TGeoLocsTreePrnDlg : public TCodeTreePrnDlg {
  VIVUR_CLASS(TGeoLocsTreePrnDlg)
 public:
  TGeoLocsTreePrnDlg(TComponent* owner, int printKind);

  TGeoLocPrnContentFrame* ContentFrame = nullptr;

 protected:
  TCodeTreePrnContentFrame* MakeContentFrame(TTabSheet* page) override;
  TDataSetDef* ListDSD(TCodeTreePrnTmpl* tpl) const override;
};
