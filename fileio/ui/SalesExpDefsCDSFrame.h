// The screens of the sales export methods: the list of methods (also the
// picker of a method before an export), the dialog of one method, the list
// of a method's lines with the dialog of one line. Sales is software kind
// 3: below its full use the lists are read-only and their changes, copies
// and variables out of reach. Each change needs its facility (1126 to 1133)
// and is saved at once; the server checks the same rights.
//
//   ShowSalesExpDefs(0);                        // the list, from the menu
//   int key = 0, code = 3;
//   if (SelectSalesExpDef(key, code)) ...       // the picker, on code 3
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"

class TPanel;
class TSalesExpDefDlgFrame;
class TSalesExpLineDlgFrame;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SSalesExpDefsCaption[] = "روشهاي صدور اطلاعات فروش به فايل Access";
inline constexpr char SSalesExpLinesCaption[] = "سطرهاي روش صدور اطلاعات فروش به فايل Access";
inline constexpr char SConfirmSalesExpDefDelete[] = "تاييد حذف روش صدور تحت مکاننما.";
inline constexpr char SConfirmSalesExpLineDelete[] = "تاييد حذف سطر تحت مکاننما.";
inline constexpr char SConfirmSalesExpDefCopy[] = "تاييد تكرار (كپي) روش صدور تحت مكان نما.\r\rكد: %d\rنام: %s";

// Facilities of the sales export methods.
enum : int {
  FacViewSalesExpDefs = 1126,
  FacDeleteSalesExpDef = 1127,
  FacNewSalesExpDef = 1128,
  FacEditSalesExpDef = 1129,
  FacViewSalesExpLines = 1130,
  FacDeleteSalesExpLine = 1131,
  FacNewSalesExpLine = 1132,
  FacEditSalesExpLine = 1133,
};
// Form kinds: the list, the method's dialog, the lines, the line's dialog;
// the print's column sets take the list's.
enum : int { SalesExpDefsFormKind = 895, SalesExpDefDlgFormKind = 896, SalesExpLinesFormKind = 897,
             SalesExpLineDlgFormKind = 898, SalesExpDefsPrintKind = 895 };
// Sales, software kind 3 of the application.
inline constexpr int SalesSWKind = 3;

class TSalesExpDefsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TSalesExpDefsCDSFrame)
 public:
  explicit TSalesExpDefsCDSFrame(bool selectMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Defs = nullptr;
  TToolButton *btn_Select = nullptr, *btn_SalesExpVars = nullptr, *btn_SalesExpLines = nullptr, *btn_Copy = nullptr;
  TSalesExpDefDlgFrame* DlgFrame = nullptr;

  bool IsSelectMode() const { return selectMode_; }
  // The current method's key; 0 when the list is empty.
  int CurrentKey() const;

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
  void btn_SalesExpVarsClick(TObject* Sender);
  void btn_SalesExpLinesClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);

 private:
  // The current row saved; its key (0 for none).
  int postedKey();
  bool selectMode_ = false;
};

class TSalesExpDefDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TSalesExpDefDlgFrame)
 public:
  explicit TSalesExpDefDlgFrame(TSalesExpDefsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
};

// The lines of one method under its code and name, in their order; the
// pick lists of the destination column and of the variable are read from
// the method's Access table and variables after every read.
class TSalesExpLinesCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TSalesExpLinesCDSFrame)
 public:
  explicit TSalesExpLinesCDSFrame(int expDefKey);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TPanel* pnl_Header = nullptr;
  TZfdDBGrid* dbg_Lines = nullptr;
  TToolButton *btn_DetMoveUp = nullptr, *btn_DetMoveDown = nullptr;
  TSalesExpLineDlgFrame* DlgFrame = nullptr;
  const int ExpDefKey;

  // The lines of the method.
  TOrvaCDS* LinesCDS();
  // The current line one place up or down: the two lines exchange their
  // order numbers, each saved at once; nothing at the ends.
  void MoveLine(bool up);
  // The method's file, table and variables read again into the pick lists.
  void ReadExpDef();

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

class TSalesExpLineDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TSalesExpLineDlgFrame)
 public:
  explicit TSalesExpLineDlgFrame(TSalesExpLinesCDSFrame* lines);
  QStringList DfmResources() const override;
  void DoCreate() override;
};

// The list (facility 1126), located on the method's key when above 0.
TSalesExpDefsCDSFrame* ShowSalesExpDefs(int expDefKey);
// The picker (facility 1126) modally on the code; OK gives the chosen key
// and code. False when the list could not be prepared or was cancelled.
bool SelectSalesExpDef(int& key, int& code);
// The lines of a method (facility 1130), captioned with its code; an open
// screen of the same method comes forward instead unless `modal`.
TSalesExpLinesCDSFrame* ShowSalesExpLines(int expDefKey, int code, bool modal);
