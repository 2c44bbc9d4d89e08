// The voucher split report's print: a simple template over dd_ArtSplit whose
// columns come from its own print form (a print form and a screen form may
// define different columns), the added rows coloured and the balancing row
// printed empty; and its print dialog (range, conditions, order).
//
//   auto* t = Create<TArtSplitPrnTmpl>(nullptr);      // facility 840
//   t->GetParams().Assign(frame->GetParams());
//   RunPrnTemplate(t, PrnModePrint);
#pragma once

#include "accounting/breakdowns/ui/ArtSplitParams.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>
#include <vector>

class TBal8RangeFrame;
class TBRCustomBand;
class TBRPrintable;
class TCheckBox;
class TFilterCDSFrame;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SArtSplitPrnDlgCaption[] = "چاپ تفكيك اسناد به اجزاء";
// The print colour of the total and history rows.
inline constexpr TColor ArtSplitPrintSumColor = 0xC0DCC0;

class TArtSplitPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TArtSplitPrnTmpl)
 public:
  // Requires facility 840; the user's column set of kind 781.
  explicit TArtSplitPrnTmpl(TComponent* owner);
  // Unbound: only the design (the print designer).
  TArtSplitPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TArtSplitPrnTmpl() override;

  TArtSplitParams& GetParams() const { return *params_; }
  TDataSetDef* RunTimeDef() const;

  void PrepareTheReport(bool background) override;
  // The parameters first, the template's own order before the report's.
  void OpenData(bool inThread) override;
  void BeginWait() override;
  void DetailBandBeforePrint(TBRCustomBand* Sender, bool& PrintBand);

 private:
  void hook();
  std::unique_ptr<TArtSplitParams> params_;
  std::vector<TBRPrintable*> printables_;
};

class TArtSplitPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TArtSplitPrnDlg)
 public:
  explicit TArtSplitPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Range = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TBal8RangeFrame* RangeFrame = nullptr;
  TCheckBox *cb_IncludeHistory = nullptr, *cb_HideInactive = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
