// The event part of the events dialogs: one event kind's date range,
// series/number range (series, a slash and number), confirmed states and
// voucher states, edited on a TWTransParams.
//
//   frame->SetParams(params);   // the kind shown as "(code) name"
//   frame->Validate();          // raises the first refusal
//   frame->GetParams(params);
#pragma once

#include "platform/ui/Forms.h"

class TLabel;
class TWTransParams;
class TZfdCheckListBox;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr char SWTransDateRange[] = "تاريخ شروع بايد کوچکتر از تاريخ خاتمه باشد.";
inline constexpr char SWTransSeriesNumRange[] = "شماره/سري شروع بايد كوچكتر يا مساوي شماره/سري خاتمه باشد.";

// Whether a series/number range runs backwards: both series given and the
// end's smaller, or the series equal (both given or both missing) and both
// numbers given with the end's smaller.
bool WTransSeriesNumReversed(const QString& from, const QString& to);

class TWTransParamsFrame : public TFrame {
  VIVUR_CLASS(TWTransParamsFrame)
 public:
  explicit TWTransParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_TransKind = nullptr, *msg_TransKind = nullptr;
  TLabel *lbl_StDate = nullptr, *lbl_EndDate = nullptr, *lbl_StSeriesNum = nullptr, *lbl_EndSeriesNum = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TZfdCodeEdit *edt_StSeriesNum = nullptr, *edt_EndSeriesNum = nullptr;
  TLabel *lbl_ConfirmState = nullptr, *lbl_ArtState = nullptr;
  TZfdCheckListBox *clb_ConfirmState = nullptr, *clb_ArtState = nullptr;

  void Validate() const;
  void GetParams(TWTransParams& params) const;
  void SetParams(const TWTransParams& params);
};
