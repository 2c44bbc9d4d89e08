// The two prints of the location tree window: the list of locations (kind
// 0: the operational ones, or those of one level with or without the
// operational ones above it) and the tree indented by level (kind 1). The
// parameters turn the dialog's choices into the print's WHERE and ORDER BY
// and into the texts of report variables 300 (the rows) and 301 (the code
// range); the template indents the name columns of the tree per level.
//
//   auto* t = Create<TGeoLocTreePrnTmpl>(nullptr, GeoLocPrnTree);
//   // a TGeoLocsTreePrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
//
// Codes enter the SQL only as quoted texts; an end code takes in the
// locations under it.
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/TreePrnIndent.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>
#include <vector>

class TBRCustomBand;
class TBRPrintable;
class TCheckBox;
class TComboBox;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TPanel;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TVirtualField;
class TZfdCodeEdit;
class TZfdNumEdit;

// The print kinds, and the report kind of their column sets.
enum : int { GeoLocPrnList = 0, GeoLocPrnTree = 1 };
inline constexpr int GeoLocPrnReportKind = 9;

inline constexpr char SBadGeoLocPrnLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBadGeoLocPrnLevelRange[] = "شماره \"سطح\" شروع بايد کوچکتر از شماره \"سطح\" خاتمه باشد.";
inline constexpr char SBadGeoLocPrnIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";
inline constexpr char SBadGeoLocPrnCodes[] =
    "\"کد محل جغرافيايي\" شروع بايد کوچکتر يا مساوي \"کد محل جغرافيايي\" خاتمه باشد.";

class TGeoLocPrnParams : public TReportParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  TGeoLocPrnParams(TComponent* owner, int printKind);

  int PrintKind;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString Title;
  // 0 the operational locations, 1 those of LevelNum.
  int ListMode = 0;
  int LevelNum = 0;
  bool WithEarlierLeaves = true;
  // The tree's levels; 0 is open.
  int StLevel = 0, EndLevel = 0;
  double Indent = 0;
  // Empty is open.
  QString StCode, EndCode;
  QString RowsCaption, CodeRangeCaption;

  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
  void BuildCaptions();
  // The cell margin of a tree row of the level: 1 mm at the start level.
  double MarginOf(int level) const;
};

class TGeoLocTreePrnTmpl : public TSimpleTemplate, public IPrnReportVars {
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

  int PrintKind = GeoLocPrnList;
  std::unique_ptr<TGeoLocPrnParams> Params;
  std::vector<TBRPrintable*> IndentControls;

  void CreateParams(TDataDef* dataDef) override;
  // The WHERE, ORDER BY and captions of the parameters on the dataset.
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void DetailBandBeforePrint(TBRCustomBand* band, bool& print);
  // 300 the rows caption, 301 the code-range caption.
  void GetReportVariable(int id, QVariant& value) const override;
  TDataSetDef* MainDSD() const;
};

// The content page: the list's mode, the tree's levels and indent, the
// code range, and their checks.
class TGeoLocPrnContentFrame : public TFrame {
  VIVUR_CLASS(TGeoLocPrnContentFrame)
 public:
  explicit TGeoLocPrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel *pnl_List = nullptr, *pnl_Tree = nullptr, *pnl_Clt = nullptr;
  TComboBox* cb_TreeCtrl = nullptr;
  TZfdNumEdit *edt_LevelNum = nullptr, *edt_StLevel = nullptr, *edt_EndLevel = nullptr, *edt_Indent = nullptr;
  TCheckBox* cb_IPL = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;

  void LoadFrom(const TGeoLocPrnParams& params);
  // The page's refusals, in order.
  void Check();
  void ApplyTo(TGeoLocPrnParams& params) const;
  void cb_TreeCtrlChange(TObject* Sender);

 private:
  int kind_ = GeoLocPrnList;
};

class TGeoLocsTreePrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TGeoLocsTreePrnDlg)
 public:
  TGeoLocsTreePrnDlg(TComponent* owner, int printKind);
  void AfterConstruction() override;

  int PrintKind;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TGeoLocPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
