// The screens of the payroll export methods, one set per kind: 0 main
// salary rows to a dBase file, 1 to a text file, 2 wage events to a dBase
// file, 3 to a text file. The list of a kind's methods (also the picker of
// a method before an export, for kinds 2 and 3 of one event kind), the
// dialog of one method, the list of a method's lines applied at once with
// the dialog of one line. Below full use of payroll the lists are
// read-only; each change needs its facility (1029 to 1036) and the server
// checks the same rights (data definitions 443 to 446).
//
//   TWExpDefsCDSFrame::Show(wekMainDBF, 0);                  // from the menu
//   int code = 3, key = 0;
//   if (TWExpDefsCDSFrame::Select(wekTransTxt, kind, code, key)) ...
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"

class TPanel;
class TToolButton;
class TWExpDefDlgFrame;
class TWExpLineDlgFrame;
class TZfdDBGrid;

// The export kinds.
enum TWExpKind : int { wekMainDBF = 0, wekMainTxt = 1, wekTransDBF = 2, wekTransTxt = 3 };
inline bool WExpIsDBF(int kind) { return kind == wekMainDBF || kind == wekTransDBF; }
inline bool WExpIsTrans(int kind) { return kind == wekTransDBF || kind == wekTransTxt; }

inline constexpr char SConfirmWExpDefDelete[] = "تاييد حذف روش صدور تحت مکاننما.";
inline constexpr char SConfirmWExpLineDelete[] = "تاييد حذف سطر تحت مکاننما";
inline constexpr char SConfirmWExpDefCopy[] = "تاييد تكرار (كپي) روش صدور تحت مكان نما.\r\rكد: %d\rنام: %s";
inline constexpr char SWExpDBFNotFound[] = "فايل DBF يافت نشد.";
inline constexpr char SWExpLineRequired[] = "در صورت استفاده از نوع محتواي \"%s\"، \rتعيين \"%s\" الزامي است.";

// Facilities of the payroll export methods; the print also needs 973.
enum : int {
  FacViewWExpDefs = 1029,
  FacDeleteWExpDef = 1030,
  FacNewWExpDef = 1031,
  FacEditWExpDef = 1032,
  FacViewWExpLines = 1033,
  FacDeleteWExpLine = 1034,
  FacNewWExpLine = 1035,
  FacEditWExpLine = 1036,
  FacPrintWReports = 973,
};
// Form kinds of kind k: the list and its print 861 + 4k, the method's
// dialog 862 + 4k, the lines 863 + 4k, the line's dialog 864 + 4k.
inline int WExpDefsFormKind(int kind) { return 861 + 4 * kind; }
inline int WExpDefDlgFormKind(int kind) { return 862 + 4 * kind; }
inline int WExpLinesFormKind(int kind) { return 863 + 4 * kind; }
inline int WExpLineDlgFormKind(int kind) { return 864 + 4 * kind; }
inline constexpr int PayrollSWKind = 4;

// The menu captions of the four lists.
QString WExpKindCaption(int kind);

class TWExpDefsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWExpDefsCDSFrame)
 public:
  // transKindKey: for kinds 2 and 3 the event kind shown (0 or less: all).
  TWExpDefsCDSFrame(int kind, int transKindKey, bool selectMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Defs = nullptr;
  // btn_View, the base's, shows the program's fields and variables.
  TToolButton *btn_Select = nullptr, *btn_WExpVars = nullptr, *btn_WExpLines = nullptr, *btn_Copy = nullptr;
  TWExpDefDlgFrame* DlgFrame = nullptr;
  const int Kind, TransKindKey;

  bool IsSelectMode() const { return selectMode_; }
  // "ded" or "ted".
  QString Head() const;
  // The current method's key; 0 when the list is empty.
  int CurrentKey() const;

  // The list (facility 1029), located on the key when above 0.
  static TWExpDefsCDSFrame* Show(int kind, int expDefKey);
  // The picker (facility 1029) modally on the code; OK gives the chosen key
  // and code.
  static bool Select(int kind, int transKindKey, int& code, int& key);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_WExpVarsClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void btn_WExpLinesClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);

 private:
  // The current row saved; its key (0 for none).
  int postedKey();
  bool selectMode_ = false;
  // The event kind a new row takes (chosen before the insert).
  int newTransKind_ = 0;
};

class TWExpDefDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWExpDefDlgFrame)
 public:
  explicit TWExpDefDlgFrame(TWExpDefsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  const int Kind;
  // The form designer's dialog of a kind, on a list of its own.
  static TWExpDefDlgFrame* CreateForDefinitions(int kind);
};

// The lines of one method under its code and name, in their order; the
// pick lists of the program's variables, the file's fields and the
// method's variables are read again with every read.
class TWExpLinesCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWExpLinesCDSFrame)
 public:
  TWExpLinesCDSFrame(int kind, int expDefKey);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TPanel* pnl_Header = nullptr;
  TZfdDBGrid* dbg_Lines = nullptr;
  TToolButton *btn_DetMoveUp = nullptr, *btn_DetMoveDown = nullptr;
  TWExpLineDlgFrame* DlgFrame = nullptr;
  const int Kind, ExpDefKey;

  // "del" or "tel".
  QString Line() const;
  TOrvaCDS* LinesCDS();
  // The current line one place up or down: the two lines exchange their
  // order numbers, each saved at once; nothing at the ends.
  void MoveLine(bool up);
  // The method's program, file and variables read again into the pick lists.
  void ReadExpDef();

  // The lines (facility 1033), captioned with the method's code; an open
  // screen of the same method comes forward unless a new window is asked.
  static TWExpLinesCDSFrame* Show(int kind, int expDefKey, bool newWindow);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool PrepareReport(bool askParams) override;
  void RefreshData(bool closeOnFail) override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void btn_DetMoveUpClick(TObject*) { MoveLine(true); }
  void btn_DetMoveDownClick(TObject*) { MoveLine(false); }
  void btn_DetEditByDlgClick(TObject* Sender);
  void LinesBeforePost(TDataSet* DataSet);
  void LinesAfterInsert(TDataSet* DataSet);
};

class TWExpLineDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TWExpLineDlgFrame)
 public:
  // ownsLines: the dialog frees the list with itself.
  explicit TWExpLineDlgFrame(TWExpLinesCDSFrame* lines, bool ownsLines = false);
  ~TWExpLineDlgFrame() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  const int Kind;
  // The form designer's dialog of a kind, on a line list of its own.
  static TWExpLineDlgFrame* CreateForDefinitions(int kind);

 private:
  TWExpLinesCDSFrame* ownedLines_ = nullptr;
};

// The pick lists a method's lines show: its program's variables, for dBase
// methods the file's fields, and its variables; `lines` is the kind's lines
// definition.
void FillWExpLinePickLists(TDataSetDef* lines, int kind, int expDefKey);

// The kind's data definitions in TWExportDD_DM: the list, the single method
// with its lines, the print; and the definitions of its header and lines.
struct TWExpDefs {
  TDataDef *List, *Single, *Prn;
  TDataSetDef *ListDSD, *HeadDSD, *LinesDSD, *PrnDSD, *PrnLinesDSD;
};
TWExpDefs WExpDefs(int kind);
