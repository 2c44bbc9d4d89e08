// What the two prints of a code tree window share (locations, centres,
// organisation units): the list (kind 0: the operational rows, or those of
// one level with or without the operational rows above it) and the tree
// indented by level (kind 1). The parameters turn the content page's
// choices into the print's WHERE and ORDER BY and into report variables 300
// (the rows) and 301 (the code range); the template indents the name
// columns of the tree per level; the dialog adds the content, conditions
// and order pages to the print dialog. Each tree gives its words
// (`TCodeTreePrnSpec`), its facilities and its code picker.
//
//   class TGeoLocTreePrnTmpl : public TCodeTreePrnTmpl { ... TreeParams() ... };
//   class TGeoLocPrnContentFrame : public TCodeTreePrnContentFrame { ... CodeBtnClick ... };
//   class TGeoLocsTreePrnDlg : public TCodeTreePrnDlg { ... MakeContentFrame ... };
//
// Codes enter the SQL only as quoted texts.
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/TreePrnIndent.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <vector>

class TBRCustomBand;
class TBRPrintable;
class TCheckBox;
class TComboBox;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TPanel;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdNumEdit;

enum : int { CodeTreePrnList = 0, CodeTreePrnTree = 1 };

inline constexpr char SBadTreePrnLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBadTreePrnLevelRange[] = "شماره \"سطح\" شروع بايد کوچکتر از شماره \"سطح\" خاتمه باشد.";
inline constexpr char SBadTreePrnIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";

// The words and ways of one tree's prints.
struct TCodeTreePrnSpec {
  const char* Prefix;  // "gl", "ic", "ou"
  const char* ListTitle;
  const char* TreeTitle;
  const char* TreeRowsHead;     // before the levels of the tree's rows caption
  const char* OperationalRows;  // the list of the operational rows
  const char* LevelRows;        // the list of one level ("%d")
  // " (يا عملياتي سطوح قبل)" follows the one level's caption only, or any
  // list caption with the box ticked.
  bool EarlierOnLevelRowsOnly;
  // An end code takes in its whole subtree (0501 under an end code of 05).
  bool EndCodeTakesSubtree;
  // The content page: the two items of the list's mode, the level's label,
  // the box of the earlier operational rows, the code range's label, the
  // refusal of a code range the wrong way round.
  const char* OperationalItem;
  const char* LevelItem;
  const char* LevelLabel;
  const char* EarlierBox;
  const char* CodeLabel;
  const char* BadCodes;
  // The indent in whole millimetres (else one decimal place).
  bool WholeIndent = false;
  int CodePanelHeight = 44;
  const char* CodeBtnHint = nullptr;
};

class TCodeTreePrnParams : public TReportParams {
 public:
  // The filter and sort definitions are owned by `owner`.
  TCodeTreePrnParams(TComponent* owner, const TCodeTreePrnSpec& spec, TDataDef* dataDef, int formKind, int filterKind,
                     int printKind);

  const TCodeTreePrnSpec& Spec;
  int PrintKind;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString Title;
  // The list: 0 the operational rows, 1 those of LevelNum.
  int ListMode = 0;
  int LevelNum = 0;
  bool WithEarlierLeaves = true;
  // The tree's levels (0 is open) and its indent per level in millimetres.
  int StLevel = 0, EndLevel = 0;
  double Indent = 0;
  // Empty is open.
  QString StCode, EndCode;
  QString RowsCaption, CodeRangeCaption;

  bool IsTree() const { return PrintKind == CodeTreePrnTree; }
  virtual QString WhereText(TDataSetDef* dsd) const;
  // The list: the user's order, then the code; the tree: the code.
  QString OrderText(TDataSetDef* dsd) const;
  void BuildCaptions();
  // The cell margin of a tree row of the level: 1 mm at the start level.
  double MarginOf(int level) const;
  // 300 the rows caption, 301 the code-range caption; other ids leave it.
  void GetPrintVar(int id, QVariant& value) const;
};

class TCodeTreePrnTmpl : public TSimpleTemplate, public IPrnReportVars {
  VIVUR_CLASS(TCodeTreePrnTmpl)
 public:
  using TSimpleTemplate::TSimpleTemplate;

  int PrintKind = CodeTreePrnList;
  // Made for the spreadsheet export (the indent is not asked).
  bool ForExport = false;
  std::vector<TBRPrintable*> IndentControls;

  // The tree's parameters (none before CreateParams of a generic template).
  virtual TCodeTreePrnParams* TreeParams() const = 0;
  TDataSetDef* MainDSD() const;
  // The WHERE, ORDER BY and captions of the parameters on the dataset.
  void ApplyTreeParams();
  void PrepareTheReport(bool background) override;
  void DetailBandBeforePrint(TBRCustomBand* band, bool& print);
  void GetReportVariable(int id, QVariant& value) const override;
};

// The content page: the list's mode, the tree's levels and indent, the
// code range, and their checks.
class TCodeTreePrnContentFrame : public TFrame {
  VIVUR_CLASS(TCodeTreePrnContentFrame)
 public:
  using TFrame::TFrame;

  TPanel *pnl_List = nullptr, *pnl_Tree = nullptr, *pnl_Clt = nullptr;
  TComboBox* cb_TreeCtrl = nullptr;
  TZfdNumEdit *edt_LevelNum = nullptr, *edt_StLevel = nullptr, *edt_EndLevel = nullptr, *edt_Indent = nullptr;
  TLabel* lbl_Indent = nullptr;
  TCheckBox* cb_IPL = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;

  // The page's controls (from AfterConstruction).
  void BuildPage(const TCodeTreePrnSpec& spec);
  // The code picker behind either code's ellipsis.
  virtual void CodeBtnClick(TZfdCodeEdit* edit) = 0;
  virtual void LoadChoices(const TCodeTreePrnParams& params, int kind);
  // The page's refusals, in order; raises.
  virtual void CheckChoices() const;
  virtual void SaveChoices(TCodeTreePrnParams& params) const;
  void cb_TreeCtrlChange(TObject* Sender);
  int Kind() const { return kind_; }

 private:
  const TCodeTreePrnSpec* spec_ = nullptr;
  int kind_ = CodeTreePrnList;
};

class TCodeTreePrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCodeTreePrnDlg)
 public:
  TCodeTreePrnDlg(TComponent* owner, int printKind, const char* caption, const char* orderPage = "ts_SortOrder");
  void AfterConstruction() override;

  int PrintKind;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  // The tree's content page on its tab.
  virtual TCodeTreePrnContentFrame* MakeContentFrame(TTabSheet* page) = 0;
  // The dataset definition of the conditions and order pages (the
  // template's own by default).
  virtual TDataSetDef* ListDSD(TCodeTreePrnTmpl* tpl) const;

 private:
  const char* caption_;
  const char* orderPage_;
  TCodeTreePrnContentFrame* content_ = nullptr;
};
