// The two prints of the centre tree screen: the tree of centres indented by
// level (kind 1, the print button and "چاپ درخت مراكز") and the flat list
// of centres (kind 0, "چاپ فهرست مراكز"): operational ones, or those of one
// level with or without the operational ones above it. The parameters turn
// the dialog's choices into the print's WHERE and ORDER BY and into report
// variables 300 (the rows) and 301 (the code range); the template indents
// the name columns of the tree per level. The spreadsheet export always
// takes the tree.
//
//   auto* t = Create<TInvCenterTreePrnTmpl>(nullptr, ICPrnTree);
//   // a TInvCentersTreePrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "inventory/base/ui/InvCentersDD_DM.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>
#include <vector>

class TBRCustomBand;
class TBRPrintable;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TPanel;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdNumEdit;

enum : int { ICPrnList = 0, ICPrnTree = 1 };

inline constexpr char SICPrnTitle[] = "چاپ مراکز مصرف يا تامين کالا";
inline constexpr char SICPrnBadLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SICPrnBadLevelRange[] = "شماره \"سطح\" شروع بايد کوچکتر از شماره \"سطح\" خاتمه باشد.";
inline constexpr char SICPrnBadIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";
inline constexpr char SICPrnBadCodes[] = "\"کد مرکز\" شروع بايد کوچکتر يا مساوي \"کد مرکز\" خاتمه باشد.";
inline constexpr char SICPrnNoRoles[] = "هيچيك از نقشهاي مراكز انتخاب نشدهاند.";

class TInvCenterPrnParams : public TReportParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  TInvCenterPrnParams(TComponent* owner, int printKind);

  int PrintKind;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString Title;
  // 0 the operational centres, 1 those of Level.
  int ListMode = 0;
  int Level = 0;
  bool WithEarlierLeaves = true;
  // The tree's levels; 0 is open.
  int StLevel = 0, EndLevel = 0;
  // Whole millimetres per level.
  int Indent = 0;
  QString StCode, EndCode;
  int Roles = 0, AllRoles = 0;
  QString RowsCaption, CodeRangeCaption;

  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
  void BuildCaptions();
  // The cell margin of a tree row of the level: 1 mm at the start level.
  double MarginOf(int level) const;
  // 300 the rows caption, 301 the code-range caption.
  void GetPrintVarValue(int id, QVariant& value) const;
  static void DeclarePrintVars(TDataDef* dataDef);
};

class TInvCenterTreePrnTmpl : public TSimpleTemplate, public IInvCenterVDataSource {
  VIVUR_CLASS(TInvCenterTreePrnTmpl)
 public:
  // The prints of the screen: facilities 440 and 556 (the refusal and a
  // silent abort), the column set of kind 322.
  TInvCenterTreePrnTmpl(TComponent* owner, int printKind);
  // The design only (the print designer); it cannot run.
  TInvCenterTreePrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvCenterTreePrnTmpl() override;

  int PrintKind = ICPrnTree;
  bool ForExport = false;
  std::unique_ptr<TInvCenterPrnParams> Params;
  std::vector<TBRPrintable*> IndentControls;

  // The spreadsheet export: the rights as exceptions, the tree.
  void CreateParams(TDataDef* dataDef) override;
  void ApplyParamsToTemplate();
  void PrepareTheReport(bool background) override;
  void DetailBandBeforePrint(TBRCustomBand* band, bool& print);
  void GetInvCenterVData(const TDataDef* dataDef, int contentId, QVariant& value) override;
  TDataSetDef* MainDSD() const;
};

// The content page: the list's mode, the tree's levels and indent, the
// code range and the roles, and their checks.
class TInvCenterPrnContentFrame : public TFrame {
  VIVUR_CLASS(TInvCenterPrnContentFrame)
 public:
  explicit TInvCenterPrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel *pnl_List = nullptr, *pnl_Tree = nullptr, *pnl_Clt = nullptr;
  TComboBox* cb_TreeCtrl = nullptr;
  TZfdNumEdit *edt_LevelNum = nullptr, *edt_StLevel = nullptr, *edt_EndLevel = nullptr, *edt_Indent = nullptr;
  TLabel* lbl_Indent = nullptr;
  TCheckBox* cb_IPL = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TCheckListBox* clb_Roles = nullptr;

  void LoadFromParams(const TInvCenterPrnParams& params, int kind);
  // The page's refusals, in order.
  void CheckInput();
  void SaveToParams(TInvCenterPrnParams& params) const;
  void cb_TreeCtrlChange(TObject* Sender);
  void ic_CodeBtnClick(TZfdCodeEdit* edit);

 private:
  int kind_ = ICPrnList;
};

class TInvCentersTreePrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvCentersTreePrnDlg)
 public:
  TInvCentersTreePrnDlg(TComponent* owner, int printKind);
  void AfterConstruction() override;

  int PrintKind;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TInvCenterPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
