// The reconciliation workspace, "تصفيه رخدادها و صورت مغايرت": one bank
// account (and detail account) in one currency under one clearing kind,
// its voucher lines above and its statements with their lines below (on a
// second tab, or tiled under the first). The window owns the parameters
// the three lists read, ties a cleared voucher line to its statement line
// by the check reference, runs the automatic clearing of statement lines
// with voucher lines (each group of both lists stored as one) and answers
// the main window's questions about the reconciled account.
//
//   TReconFrame::ShowReconFrame();   // facility 287, the dialog, docked
#pragma once

#include "treasury/reconciliation/ui/ExtBatchDlgs.h"
#include "ui/framework/ChildFrame.h"

#include <memory>

class TDataSetDef;
class TExtBatchesCDSFrame;
class TExtTransesCDSFrame;
class TLabel;
class TPageControl;
class TPanel;
class TReconParams;
class TReconTransesCDSFrame;
class TSplitter;
class TTabSheet;

extern const char* const SReconTransNotFound;
extern const char* const SReconExtLineNotFound;
extern const char* const SReconExtNoAutoCheck;
extern const char* const SReconExtGroupQuestion;

class TReconFrame : public TChildFrame {
  VIVUR_CLASS(TReconFrame)
 public:
  TReconFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame);
  ~TReconFrame() override;
  void AfterConstruction() override;

  TPanel *pnl_Status = nullptr, *pnl_Aux = nullptr, *pnl_ExtTranses = nullptr, *pnl_ExtBatches = nullptr;
  TLabel *lbl_AccInf = nullptr, *lbl_DetInf = nullptr, *lbl_BitName = nullptr, *lbl_CurrInf = nullptr;
  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Master = nullptr, *ts_Aux = nullptr;
  TSplitter *spl_Ext = nullptr, *spl_Aux = nullptr;

  TReconTransesCDSFrame* TransesFrame() const { return transes_; }
  TExtTransesCDSFrame* ExtTransesFrame() const { return lines_; }
  TExtBatchesCDSFrame* ExtBatchesFrame() const { return batches_; }
  TChildFrame* ActiveFrame() const { return active_; }
  TReconParams& Params() const { return *params_; }
  bool Tiled() const { return tiled_; }

  // The main window's command: facility 287, the dialog (Cancel frees the
  // window silently), the three lists, tab layout, docked.
  static void ShowReconFrame();

  bool EditParams();
  void ChangeParams();
  void ApplyParams();
  void SetTiled(bool tiled);
  void UpdateTabCaptions();
  void LocateBatch(int batchKey);
  int CurrentBatchKey() const;
  int CurrentBatchNum() const;
  bool LocateFocusedNum(int num);
  // The current statement line's "batch/order" reference.
  QString GetExtLineRef() const;
  void LocateTransByExtLine();
  void LocateExtLineByTrans();
  void AutoClearByNumber(bool reverse);
  void GetExtTransesInfo(TDataSetDef*& dsd, TDateTime& lastDate);
  void RefreshExtTranses();
  // The new statement's lines from its file, then the lines read again.
  void ImportStatement(int batchKey, const TExtBatchChoice& choice);

  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override { action = caFree; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void FocusStartControl(TCustomForm* form) override;
  void WndProc(TMessage& message) override;

 private:
  void setActive(TChildFrame* frame);
  std::unique_ptr<TReconParams> params_;
  TReconTransesCDSFrame* transes_ = nullptr;
  TExtTransesCDSFrame* lines_ = nullptr;
  TExtBatchesCDSFrame* batches_ = nullptr;
  TChildFrame* active_ = nullptr;
  int auxHeight_ = 250;
  bool tiled_ = true;
  bool paramsEdited_ = false;
};

void RegisterReconCommands();
