// The voucher-parameter frame: per owning module (accounting, receipts and
// payments, inventory, sales, payroll) which vouchers a report takes: the
// voucher kinds, the states, a range of voucher numbers and one option (the
// breakdown of summary lines for accounting, "verified vouchers seen as
// accounting vouchers" for the others). It moves these choices into and out
// of the per-module parts of a TArtParams; the range frames embed it and the
// voucher tools call its default and restriction operations.
//
//   frame->LoadFromParams(params);
//   if (!frame->HasAnyKind()) ...;
//   frame->ValidateNumberRanges();   // raises on a reversed range
//   frame->SaveToParams(params);
//
// User-interface thread only; a logged-in accounting application object.
#pragma once

#include "platform/ui/Forms.h"

#include <array>

class TArtParams;
class TCheckBox;
class TLabel;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TSpeedButton;
class TTabSheet;
class TZfdCheckListBox;
class TZfdNumEdit;

class TSWArtParamsFrame : public TFrame {
  VIVUR_CLASS(TSWArtParamsFrame)
 public:
  static constexpr int ModuleCount = 5;
  // Items of the kind and state lists (bit n for value n).
  enum : int { KindNormal = 0, KindOpening = 1, KindClosing = 2, KindProfitLoss = 3 };
  enum : int { StateDraft = 0, StateOperational = 1, StateVerified = 2, StateFinal = 3 };

  explicit TSWArtParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  // The controls of one module's page; named with the module's suffix
  // (cb_ArtKindAcc, edt_StNumCFC, cb_NonNativeWage ...).
  struct TModulePage {
    TTabSheet* Sheet = nullptr;
    TPanel* Panel = nullptr;
    TLabel *lbl_ArtKind = nullptr, *lbl_ArtState = nullptr;
    TZfdCheckListBox *cb_ArtKind = nullptr, *cb_ArtState = nullptr;
    TLabel *lbl_ArtRange = nullptr, *lbl_StNum = nullptr, *lbl_EndNum = nullptr;
    TZfdNumEdit *edt_StNum = nullptr, *edt_EndNum = nullptr;
    // cb_Untotalize on the accounting page, the non-native box elsewhere.
    TCheckBox* cb_Option = nullptr;
  };

  TPageControl* pc_SW = nullptr;
  std::array<TModulePage, ModuleCount> Pages;
  TCheckBox* cb_Untotalize = nullptr;
  TPanel* pnl_SW = nullptr;
  TSpeedButton* btn_SW = nullptr;
  TPopupMenu* menu_SWSettings = nullptr;
  TMenuItem *mi_SWAdjustments = nullptr, *mi_OmitDrafts = nullptr, *mi_OmitCloseArts = nullptr,
            *mi_OmitProfitLoss = nullptr;

  // Fired (with the frame) after the default and adjust operations.
  TNotifyEvent OnChange;

  // The non-native box of module 1..4.
  TCheckBox* NonNativeBox(int module) const { return Pages.at(size_t(module)).cb_Option; }

  void LoadFromParams(const TArtParams& params);
  void SaveToParams(TArtParams& params) const;
  bool HasAnyKind() const;
  bool HasAnyState() const;
  // Raises SRangeNumOrder (ArtPrnRangeFrame.h) on the first module whose end
  // number is below its start.
  void ValidateNumberRanges();
  void EnableNumberRanges(bool enabled);
  void ShowNumberRanges(bool visible);
  // The department scope the voucher picker is limited to.
  void SetPickerScope(bool allDepts, int dept);
  bool PickerAllDepts() const { return pickerAllDepts_; }
  int PickerDept() const { return pickerDept_; }

  void LockOpeningKind(bool on);
  void EnableClosingKinds(bool enabled);
  void SetDefaultStates();
  void AdjustForSW(int module, bool on);
  void AdjustForSingleSW(int module);
  void RestrictToEditableStates();
  void DisableBreakdownOption();
  void ClearNonNativeOptions();
  void DisableInvArtStates();
  void DisableSalesArtStates();
  void DisableWageArtStates();

  // Whether the module's page was enabled at the last load.
  bool ModuleAvailable(int module) const { return available_.at(size_t(module)); }

  // ---- handlers ----
  void btn_SWClick(TObject* Sender);
  void SWAdjustItemClick(TObject* Sender);
  void mi_OmitDraftsClick(TObject* Sender);
  void mi_OmitCloseArtsClick(TObject* Sender);
  void mi_OmitProfitLossClick(TObject* Sender);
  void cb_NonNativeCFCClick(TObject* Sender);
  void cb_NonNativeInvClick(TObject* Sender);
  void cb_NonNativeBizClick(TObject* Sender);
  void cb_NonNativeWageClick(TObject* Sender);
  void btn_AccArtNumClick(TObject* Sender);
  void btn_CFCArtNumClick(TObject* Sender);
  void btn_InvArtNumClick(TObject* Sender);
  void btn_BizArtNumClick(TObject* Sender);
  void btn_WageArtNumClick(TObject* Sender);

 protected:
  // The voucher picker behind the ellipsis buttons of module m's fields.
  void PickArtNumber(int module, bool endField);
  void BuildAdjustMenu(const TArtParams& params);

 private:
  void buildPage(int module);
  void nonNativeClick(int module);
  void artNumClick(int module, TObject* sender);
  void fireChange();
  // Turns module m off (on = false) or on as the adjust menu does; the
  // non-native box takes `nonNative` when on.
  void setModule(int module, bool on, bool nonNative);

  std::array<bool, ModuleCount> available_{};
  bool pickerAllDepts_ = true;
  int pickerDept_ = 0;
};
