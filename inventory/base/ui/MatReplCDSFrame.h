// The replacement goods of one goods item or service, on their tab of the
// goods information: a list edited in the grid (the code column opens the
// goods picker), each change applied at once. Adding and changing need
// facility 1156, removing it and a Yes; the list is writable only with full
// use of inventory or sales. A new row names the item as its first goods
// and carries the placeholder key 1 that the server replaces.
//
//   auto* f = Create<TMatReplCDSFrame>();
//   f->SetMat(key, kind);
//   if (f->PrepareReport(false)) ...          // read, no dialog
#pragma once

#include "ui/framework/ReportCDSFrame.h"

class TZfdDBGrid;

inline constexpr int MatReplFormKind = 905;
inline constexpr int FacMatReplEdit = 1156;
inline constexpr char SMatReplConfirmDelete[] = "تاييد حذف سطر تحت مکاننما.";

class TMatReplCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TMatReplCDSFrame)
 public:
  TMatReplCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  int MatKey = 0;
  TZfdDBGrid* dbg_Repl = nullptr;

  // The item (kind 2 a service) whose replacements are listed.
  void SetMat(int key, int kind);
  // The goods information of the current replacement item.
  void btn_ViewClick(TObject* Sender);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
};
