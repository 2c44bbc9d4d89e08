// The automatic batch choice of an issue line: the batches of the line's
// goods that still hold stock in its warehouse up to the sheet date within
// the fiscal year, in the order of their expiry, each with the amount the
// line takes from it. The user may change those amounts; on OK the sheet
// gets one line per batch used, each through the editor's copy-line
// command and line rules.
//
//   editor->ShowAutoBatch();   // the sheet editor's mi_AutoBatch
//
// The batch list is one statement whose goods, warehouse and dates are
// parameters; only the amount to take is edited, and nothing of it is
// written back to the server.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

class TBaseInvArtCDSFrame;
class TBitBtn;
class TPanel;
class TZfdDBGrid;

inline constexpr int InvAutoBatchFormIndex = 529;
inline constexpr char SAutoBatchNotBatchBased[] = "کالاي تحت مکاننما بچ پذير نميباشد.";
inline constexpr char SAutoBatchWrongKind[] = "تعيين خودکار بچ براي اين نوع رخداد ميسر نيست.";
inline constexpr char SAutoBatchSpDet[] =
    "براي کالاهاي شناسايي ويژه بايد از ابزار تعيين خودکار مرجع شناسايي ويژه استفاده نماييد.";
inline constexpr char SAutoBatchNoBatch[] = "هيچيک از بچها داراي مانده از اين کالا نميباشند.";
inline constexpr char SAutoBatchProgress[] = "پردازش %d بچ براي افزودن به برگه";
inline constexpr char SAutoBatchLineFailed[] = "خطا حين افزودن سطر به برگه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SAutoBatchNothingSet[] =
    "مقدار مصرف از هيچيک از بچها تعيين نشده است.هيچ تغييري در سطر(هاي) برگه داده نشد.";

// The kinds a batch can be chosen for: issues, previous-period returns of
// receipts, count shortages and transfers.
bool InvKindTakesAutoBatch(int kind);

class TInvAutoBatchParams : public TReportParams {
 public:
  TInvAutoBatchParams();
  int MatKey = 0, StockKey = 0, UnitNum = 0, TransKind = 0;
  TDateTime ArtDate = 0, FYStart = 0;
};

class TInvAutoBatchCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TInvAutoBatchCDSFrame)
 public:
  TInvAutoBatchCDSFrame();
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_List = nullptr;
  TPanel* pnl_Buttons = nullptr;
  TBitBtn *btn_Ok = nullptr, *btn_Cancel = nullptr;

  TInvAutoBatchParams& BatchParams() const { return static_cast<TInvAutoBatchParams&>(*Params); }
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return true; }
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  void btn_OkClick(TObject* Sender);
  void btn_CancelClick(TObject* Sender);

  // The amount to take, batch by batch in the list's order, while any is
  // left; nothing for an amount of 0 or less.
  void DistributeOverBatches(Currency amount);
  // One sheet line per batch with an amount to take, the first in the
  // current line; false when the user stopped.
  bool ApplyBatches(TBaseInvArtCDSFrame* editor);

 private:
  // Only the amount to take can be changed; no rows are added.
  void makeReadOnly();
};
