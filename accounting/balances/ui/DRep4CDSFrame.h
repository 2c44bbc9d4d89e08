// The flat detail trial balances: the screen of every list of detail
// accounts that the detail balance window opens (operational details, one
// level, the free report, a detail set, the sub-details of one detail), in
// four columns (TDRep4CDSFrame) and in eight (TDRep8CDSFrame). They are the
// account reports' frame on its detail side: the rows are details, the
// root group (the first-level detail) limits them, the display menu opens
// the detail's ledgers and breakdowns, and the conditions dialog is the
// detail one.
//
//   ShowDetFlat(window, brkOperational);   // conditions dialog, read, docked
#pragma once

#include "accounting/balances/ui/Rep4CDSFrame.h"

class TDBalCenterFrame;

inline constexpr char SDBalSetDeleted[] = "مجموعه تفصيلي مورد نظر يافت نشد (حذف شده است).";
inline constexpr char SDBalNoChildren[] = "تفصيلي فاقد زيرگروه است.";

class TDetBalRepFrame : public TAccBalRepFrame {
  VIVUR_CLASS(TDetBalRepFrame)
 public:
  TDetBalRepFrame(int cols8, int kind, TDBalCenterFrame* window, TChildFrame* parentFrame, int formDef);
  QStringList DfmResources() const override;

  TMenuItem *mi_DisplaySubDet = nullptr, *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetLedger = nullptr,
            *mi_DetAcc = nullptr, *mi_DetTransAcc = nullptr, *mi_DetDueDateLedger = nullptr, *mi_DetDoc = nullptr,
            *mi_DetTransDoc = nullptr;
  // The root group's caption, taken after each read.
  QString ClassText;

  TDBalCenterFrame* DetWindow() const;
  int CurrentDetKey() const { return CurrentAccKey(); }
  void SetParentInfo(int key, const QString& code, const QString& name) { SetParent(key, code, name); }
  // The detail reports' names of the shared operations.
  void CalculateBalances() { Calculate(); }
  void ClearSortIndex() { DropReportIndex(); }
  void ShowChildren() { DrillDown(); }
  void GetVirtualValue(int contentId, QVariant& value) const override;

  void BuildQuery() override;
  void AddRequiredFields() override;
  void ApplySortIndex() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

 protected:
  void storeSettings() override;
  void takeCaptions() override;
  void buildMenus() override;
};

class TDRep4CDSFrame : public TDetBalRepFrame {
  VIVUR_CLASS(TDRep4CDSFrame)
 public:
  TDRep4CDSFrame(int kind, TDBalCenterFrame* window, TChildFrame* parentFrame, int formDef);
  void Calculate() override;
  void GridToExcelRow(bool& Export, TColor& Color) override;

 protected:
  TAccBalRepFrame* makeChild(int formDef) override;
  void loadConds(TBalCondDlg* dlg) override { dlg->LoadFromRep4Frame(this); }
  void applyConds(TBalCondDlg* dlg) override { dlg->ApplyToRep4Frame(this); }
};

class TDRep8CDSFrame : public TDetBalRepFrame {
  VIVUR_CLASS(TDRep8CDSFrame)
 public:
  TDRep8CDSFrame(int kind, TDBalCenterFrame* window, TChildFrame* parentFrame, int formDef);
  void Calculate() override;

 protected:
  TAccBalRepFrame* makeChild(int formDef) override;
  void loadConds(TBalCondDlg* dlg) override { dlg->LoadFromRep8Frame(this); }
  void applyConds(TBalCondDlg* dlg) override { dlg->ApplyToRep8Frame(this); }
};

// The detail window's flat reports: the form chosen, the frame made with
// the window's last conditions, its dialog (a refusal frees it silently),
// read and docked.
void ShowDetFlat(TDBalCenterFrame* window, int kind);
// The detail window's report list learns the flat reports.
void RegisterDetBalanceReports();
