// The two prints of the organisation units (facilities 899 and 906, report
// kind 812): the list (mode 0: the operational units, or those of one level
// with or without the operational units above it) and the tree indented by
// level (mode 1). The parameters turn the dialog's choices into the print's
// WHERE and ORDER BY and into report variables 300 (the rows) and 301 (the
// code range); the template indents the name columns of the tree by level.
//
//   auto* t = Create<TWOrgUnitTreePrnTmpl>(nullptr, WOUPrnTree);
//   // a TWOrgUnitsTreePrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
//
// Codes enter the SQL only as quoted texts.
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
class TZfdCodeEdit;
class TZfdNumEdit;

enum : int { WOUPrnList = 0, WOUPrnTree = 1 };
inline constexpr int WOUPrnReportKind = 812;
inline constexpr int WOUPrnFilterKind = 45;

inline constexpr char SBadWOUPrnLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBadWOUPrnLevelRange[] = "شماره \"سطح\" شروع بايد کوچکتر از شماره \"سطح\" خاتمه باشد.";
inline constexpr char SBadWOUPrnIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";
inline constexpr char SBadWOUPrnCodes[] =
    "\"کد واحد سازماني\" شروع بايد کوچکتر يا مساوي \"کد واحد سازماني\" خاتمه باشد.";

class TWOrgUnitPrnParams : public TReportParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  TWOrgUnitPrnParams(TComponent* owner, int mode);

  int Mode;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString Title;
  // List mode: 0 the operational units, 1 those of Level.
  int ListKind = 0;
  int Level = 0;
  bool IncludeEarlier = true;
  // Tree mode: the levels (0 an open end) and the indent per level.
  int StLevel = 0, EndLevel = 0;
  double Indent = 0;
  // Empty is open.
  QString StCode, EndCode;
  QString RowDesc, CodeRangeText;

  QString BuildWhere(TDataSetDef* dsd) const;
  QString BuildOrder(TDataSetDef* dsd) const;
  void BuildCaptions();
  // 300 the row description, 301 the code range text.
  QVariant GetVariable(int number) const;
  // The cell margin of a tree row of the level: 1 mm at the start level.
  double MarginOf(int level) const;
};

class TWOrgUnitTreePrnTmpl : public TSimpleTemplate, public IPrnReportVars {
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

  int Mode = WOUPrnList;
  std::unique_ptr<TWOrgUnitPrnParams> Params;
  std::vector<TBRPrintable*> IndentControls;

  void CreateParams(TDataDef* dataDef) override;
  // The WHERE, ORDER BY and captions of the parameters on the dataset.
  void ApplyParams();
  void PrepareTheReport(bool background) override;
  void DetailBandBeforePrint(TBRCustomBand* band, bool& print);
  void GetReportVariable(int id, QVariant& value) const override;
  TDataSetDef* MainDSD() const;
};

// The content page: the list's kind, the tree's levels and indent, the code
// range, and their checks.
class TWOrgUnitPrnContentFrame : public TFrame {
  VIVUR_CLASS(TWOrgUnitPrnContentFrame)
 public:
  explicit TWOrgUnitPrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel *pnl_List = nullptr, *pnl_Tree = nullptr, *pnl_Clt = nullptr;
  TComboBox* cb_ListKind = nullptr;
  TZfdNumEdit *edt_Level = nullptr, *edt_StLevel = nullptr, *edt_EndLevel = nullptr, *edt_Indent = nullptr;
  TCheckBox* cb_IncludeEarlier = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;

  void SetParams(const TWOrgUnitPrnParams& params, int mode);
  // The page's refusals, in order; raises.
  void CheckParams();
  void GetParams(TWOrgUnitPrnParams& params) const;
  void cb_ListKindChange(TObject* Sender);

 private:
  int mode_ = WOUPrnList;
};

class TWOrgUnitsTreePrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWOrgUnitsTreePrnDlg)
 public:
  TWOrgUnitsTreePrnDlg(TComponent* owner, int mode);
  void AfterConstruction() override;

  int Mode;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TWOrgUnitPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
