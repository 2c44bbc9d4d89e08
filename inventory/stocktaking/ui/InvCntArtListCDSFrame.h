// The stock-taking sheet list (facility 518): every sheet in code order,
// where sheets are made (519), their header changed under the sheet's edit
// lock (521) and deleted (520), in the grid or in the header dialog
// (TInvCntArtListSlvCDSFrame, form kind 347); read-only without full use
// of inventory. Printed by TInvCntArtListPrnTmpl (525, kind 346).
//
//   OpenInvCntArtList(1);   // the open list comes forward
#pragma once

#include "inventory/base/ui/InvDlgFrame.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

class TInvCntArtListSlvCDSFrame;
class TZfdDBGrid;

inline constexpr int InvCntArtListFormKind = 346;
inline constexpr int InvCntArtListDlgFormKind = 347;
inline constexpr char SInvCntArtItem[] = "برگه شمارش کالاي";
inline constexpr char SInvCntArtListPrintCaption[] = "چاپ فهرست برگههاي شمارش کالا";

class TInvCntArtListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TInvCntArtListCDSFrame)
 public:
  TInvCntArtListCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TInvCntArtListSlvCDSFrame* DlgFrame = nullptr;

  // ---- overrides ----
  void ApplyParams() override {}
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  // The sheet's edit lock, taken before an edit, goes after its post or
  // cancel.
  void DynCDSAfterPostOrCancel(TDataSet* DataSet);
  void btn_EditByDlgClick(TObject* Sender);
  // The count editors of the current sheet (an open one comes forward).
  void btn_InitialCountClick(TObject* Sender);
  void btn_FinalCountClick(TObject* Sender);

 private:
  void openEditor(int mode);
  // The key whose edit lock this list holds (0: none).
  int lockedKey_ = 0;
};

// The header dialog of one sheet, on the list's dataset.
class TInvCntArtListSlvCDSFrame : public TInvDlgFrame {
  VIVUR_CLASS(TInvCntArtListSlvCDSFrame)
 public:
  explicit TInvCntArtListSlvCDSFrame(TInvCntArtListCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The dialog of the definition dialogs' default form.
  static TInvCntArtListSlvCDSFrame* CreateForDefinitions();
};

// The print of the list; making it needs facility 525.
class TInvCntArtListPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TInvCntArtListPrnTmpl)
 public:
  // The template the print designer lays out over the definition.
  TInvCntArtListPrnTmpl(TComponent* owner, TDataDef* dataDef);
  TInvCntArtListPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet,
                        IAppServer* broker, TDataDef* dataDef);
};

// The list (facility 518), the open one brought forward, on the sheet key
// when above 0 (a key not found leaves the position).
TInvCntArtListCDSFrame* OpenInvCntArtList(int key);
