// The dialogs of the balance by account operation patterns: the report's
// (the form, the remainder control and code ranges, the voucher range, the
// rows' conditions over the report's definition, the lines' conditions over
// the voucher-line list, the rows' order) and the print's (the same pages
// without the form, and the print setup). A bad entry raises its message
// and keeps the dialog open.
#pragma once

#include "accounting/balances/ui/BalPagesReport.h"

class TAPBalParams;
class TBal4RangeFrame;
class TBaseLBalContentFrame;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;

// The content page: the remainder control over the code ranges and the
// switch that hides rows without remainder.
class TAPBalContentFrame : public TFrame {
  VIVUR_CLASS(TAPBalContentFrame)
 public:
  explicit TAPBalContentFrame(TComponent* owner);

  TLabel* lbl_AVKind = nullptr;
  TComboBox* cb_AVKind = nullptr;
  TBaseLBalContentFrame* BaseLBalContentFrame = nullptr;

  void LoadFromParams(const TAPBalParams& params);
  void Validate() const;
  void SaveToParams(TAPBalParams& params) const;
};

// The five pages both dialogs share.
struct TAPBalPages {
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_RowFilter = nullptr, *ts_TransFilter = nullptr,
            *ts_Order = nullptr;
  TAPBalContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame *RowFilterFrame = nullptr, *TransFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  // contentTop: where the content frame starts on its page.
  void Build(TComponent* owner, TPageControl* pc, int contentTop);
  void Load(TAPBalParams& p, bool print);
  void Check();
  void Save(TAPBalParams& p);
};

class TAPBalDlg : public TBalPagesDlg<TAPBalPages, TAPBalParams> {
  VIVUR_CLASS(TAPBalDlg)
 public:
  explicit TAPBalDlg(TComponent* owner);
};

// Applying the setup ends with the template's PrepareDataSet.
class TAPBalPrnDlg : public TBalPagesPrnDlg<TAPBalPages, TAPBalParams> {
  VIVUR_CLASS(TAPBalPrnDlg)
 public:
  explicit TAPBalPrnDlg(TComponent* owner);
};
