// The three dataset frames the screens of all subsystems derive from. A
// master frame owns a dynamic dataset made from a data definition and read
// through the application's broker, paged, each change applied at once by
// default; a slave frame shows its master frame's datasets (the record of a
// list, typically) and borrows its dialogs and wait forms; a dialog frame is
// a slave shown modally whose closing posts or cancels the master's edit.
//
//   auto* f = Create<TMasterCDSFrame>(mainForm, app->dd_Units, app->DCOMConn(), app->SingleZfdCDS(),
//                                     app->Settings->GetFormDefNum(7), mainForm, nullptr, 3, 100, 500, 1000,
//                                     nullptr, false, true);   // read behind the wait form
//   f->Dock();
//
// The guards against report-only users and the check of the server's
// refusals are the user's courtesy: the server refuses the same changes.
#pragma once

#include "ui/framework/BaseCDSFrame.h"

class IAppServer;
class TWaitForm;
class EReconcileError;
enum class TUpdateKind : uint8_t;
enum class TReconcileAction : uint8_t;

inline constexpr char SChangeInReportOnly[] = "Change Attempt in ReportOnly...";

class TMasterCDSFrame : public TBaseCDSFrame {
  VIVUR_CLASS(TMasterCDSFrame)
 public:
  TMasterCDSFrame(TComponent* owner, TDataDef* dataDef, IAppServer* broker, TOrvaCDS* zfdCDS, int zfdNum,
                  TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex, int lowPacket,
                  int mediumPacket, int highPacket, TDataSetDef* detailDSD, bool delayOpen, bool showReadWait);
  ~TMasterCDSFrame() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  std::unique_ptr<TDynamicCDS> DynCDS;
  TDataDef* DataDef = nullptr;
  IAppServer* Broker = nullptr;
  TDataSetDef* DetailDSD = nullptr;
  int LowPacket = -1, MediumPacket = -1, HighPacket = -1;
  bool DelayOpen = false;
  bool ShowReadWait = false;
  bool ShowSaveWait = false;
  TWaitForm* WaitForm = nullptr;
  bool MarkedPanelsShown = false;

  // ---- virtual operations ----
  virtual void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                    TReconcileAction& Action);
  virtual void UpdateDfmPanels();
  virtual void OpenData();

  // ---- handlers of the dataset, also called by descendants ----
  virtual void DynCDSBeforeInsert(TDataSet* DataSet);
  virtual void DynCDSBeforeEdit(TDataSet* DataSet);
  virtual void DynCDSBeforeDelete(TDataSet* DataSet);
  void DynCDSCheckUpdatePendings(TOrvaCDS* Sender);

  // ---- overrides ----
  TOrvaCDS* GetMstCDS() override;
  TDynamicCDS* GetFrameCDS() override { return DynCDS.get(); }
  TOrvaCDS* GetDetCDS() override;
  TDataSetDef* GetDetDSD() override { return DetailDSD; }
  int GetLowPacketRecords() override { return LowPacket; }
  int GetMediumPacketRecords() override { return MediumPacket; }
  int GetHighPacketRecords() override { return HighPacket; }
  void DataDefChanged(TDataDef* dataDef) override;
  void DetailDSDChanged(TDataSetDef* dsd) override;
  void BeginReadWait() override;
  void BeginSaveWait() override;
  void EndServerWait() override;
  bool CanClose() override;
  void GetCloseAction(TCloseAction& action) override { action = caFree; }
  void UpdateOnIdle() override;

 protected:
  // The question about pending changes: Yes applies (false when that
  // failed), No keeps them; Cancel aborts. Answers the choice.
  int askPendings();
  // The rows of another group of a tree's list: the pending edit settled,
  // setGroup run, the rows read again (or opened) from the first.
  void ShowRowsOfGroup(const std::function<void()>& setGroup);

 private:
  void guardReportOnly();
  TOrvaCDS* detCDS_ = nullptr;
  bool detCDSFound_ = false;
};

class TSlaveCDSFrame : public TBaseCDSFrame {
  VIVUR_CLASS(TSlaveCDSFrame)
 public:
  TSlaveCDSFrame(TMasterCDSFrame* masterFrame, TOrvaCDS* zfdCDS, int zfdNum, TParentForm* parentForm,
                 TChildFrame* parentFrame, int imageIndex);
  void AfterConstruction() override;

  TMasterCDSFrame* MasterFrame = nullptr;

  void CreateForDesign(TBaseCDSFrame* masterFrame, TOrvaCDS* zfdCDS, int zfdNum, bool skipFormDef) override;
  TOrvaCDS* GetMstCDS() override { return MasterFrame->GetMstCDS(); }
  TDynamicCDS* GetFrameCDS() override { return MasterFrame->GetFrameCDS(); }
  TOrvaCDS* GetDetCDS() override { return MasterFrame->GetDetCDS(); }
  TDataSetDef* GetDetDSD() override { return MasterFrame->GetDetDSD(); }
  TRecNumLocateDlg* GetMstLocateDlg() override { return MasterFrame->GetMstLocateDlg(); }
  TRecNumLocateDlg* GetDetLocateDlg() override { return MasterFrame->GetDetLocateDlg(); }
  void BeginReadWait() override { MasterFrame->BeginReadWait(); }
  void BeginSaveWait() override { MasterFrame->BeginSaveWait(); }
  void EndServerWait() override { MasterFrame->EndServerWait(); }
  int GetLowPacketRecords() override { return MasterFrame->GetLowPacketRecords(); }
  int GetMediumPacketRecords() override { return MasterFrame->GetMediumPacketRecords(); }
  int GetHighPacketRecords() override { return MasterFrame->GetHighPacketRecords(); }
  TFloatChildForm* CreateFloatForm() override;
  void DoCreate() override;
  void btn_InsertClick(TObject* Sender) override;
  void btn_DetInsertClick(TObject* Sender) override;

 private:
  void focusStartInHost();
};

// The dialog of one row of a list: its own edits show the list's current
// row, so it joins the list's dynamic dataset when it is made (once: a
// dialog that joined it already is left as it is).
class TMstDlgFrame : public TSlaveCDSFrame {
  VIVUR_CLASS(TMstDlgFrame)
 public:
  using TSlaveCDSFrame::TSlaveCDSFrame;
  ~TMstDlgFrame() override;
  void DoCreate() override;
  bool CanClose() override;

  // The dialog over `list`, which it frees with itself (the designers'
  // default form of a list's dialog is made on a list of its own); `list`
  // is freed when the dialog cannot be made.
  //
  //   return OnOwnList<TStocksSlvCDSFrame>(new TStocksCDSFrame(false));
  template <class Dlg, class List>
  static Dlg* OnOwnList(List* list) {
    try {
      auto* dlg = new Dlg(list);
      static_cast<TMstDlgFrame*>(dlg)->ownedList_ = list;
      return dlg;
    } catch (...) {
      list->Free();
      throw;
    }
  }

 private:
  TMasterCDSFrame* ownedList_ = nullptr;
};

// The line dialog of a master-detail screen: edits the current row of the
// detail dataset; a modal close with Cancel drops the row's edit, any other
// close posts it (a failed post keeps the dialog open).
class TDetDlgFrame : public TSlaveCDSFrame {
  VIVUR_CLASS(TDetDlgFrame)
 public:
  using TSlaveCDSFrame::TSlaveCDSFrame;
  bool CanClose() override;
};
