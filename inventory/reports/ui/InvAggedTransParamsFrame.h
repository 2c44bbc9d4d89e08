// The frame of the aggregated transaction parameters, placed in the
// transaction reports' dialogs and print dialogs: the history choice and
// the totals (by centre, goods, batch or date ranges) with the options of
// the chosen kind.
//
//   frame->LoadFromParams(params);   // controls, then their couplings
//   frame->Validate();               // raises the first bad entry's message
//   frame->SaveToParams(params);     // the chosen kind's options only
#pragma once

#include "inventory/documents/ui/InvTransParamsFrames.h"

class TCheckBox;
class TComboBox;
class TInvAggedTransParams;
class TLabel;
class TPanel;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SInvAggLevelRange[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SInvAggNoDayCount[] = "تعداد روزهاي محدوده مشخص نشده است.";

class TInvAggedTransParamsFrame : public TInvParamsFrame {
  VIVUR_CLASS(TInvAggedTransParamsFrame)
 public:
  explicit TInvAggedTransParamsFrame(TComponent* owner) : TInvParamsFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_IncludeHistory = nullptr;
  TZfdDateEdit* edt_HistoryStDate = nullptr;
  TLabel* lbl_AggKind = nullptr;
  TComboBox* cb_AggKind = nullptr;
  TCheckBox *cb_GroupByUnit = nullptr, *cb_HideNoRemains = nullptr;
  TPanel *pnl_Center = nullptr, *pnl_Mat = nullptr, *pnl_Batch = nullptr, *pnl_Day = nullptr;
  TComboBox* cb_ICMode = nullptr;
  TLabel* lbl_ICLevel = nullptr;
  TZfdNumEdit* edt_ICLevel = nullptr;
  TCheckBox *cb_ICIPL = nullptr, *cb_HideNoCenters = nullptr;
  TComboBox* cb_MatMode = nullptr;
  TLabel* lbl_MatLevel = nullptr;
  TZfdNumEdit* edt_MatLevel = nullptr;
  TCheckBox* cb_MatIPL = nullptr;
  TCheckBox* cb_HideNoBatches = nullptr;
  TComboBox* cb_DateLedgerKind = nullptr;
  TCheckBox* cb_ShowDates = nullptr;
  TLabel* lbl_DayCount = nullptr;
  TZfdNumEdit* edt_DayCount = nullptr;

  void Validate();
  void SaveToParams(TInvAggedTransParams& params);
  void LoadFromParams(TInvAggedTransParams& params);

  void ValidateInput() override { Validate(); }
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;

  void cb_IncludeHistoryClick(TObject* Sender);
  void cb_AggKindChange(TObject* Sender);
  void cb_MatModeChange(TObject* Sender);
  void cb_ICModeChange(TObject* Sender);
  void cb_DateLedgerKindChange(TObject* Sender);
  void cb_GroupByUnitClick(TObject* Sender);
};
