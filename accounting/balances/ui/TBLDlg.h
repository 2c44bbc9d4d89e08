// The dialogs of the comprehensive trial balance: the content page (the
// stored definition to apply, with a button to its list, and the grouped
// balances' code ranges), the voucher range (the opening vouchers always
// apart), the lines' conditions over the voucher-line list and the tag
// columns; the report's dialog adds the form, the print's the print setup.
// A bad entry raises its message and keeps the dialog open.
#pragma once

#include "accounting/balances/ui/MLBalDlg.h"

class TBaseLBalContentFrame;
class TBal8RangeFrame;
class TButton;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TTabSheet;
class TTBLArtParams;
class TTBLParams;

inline constexpr char STBLNoDef[] = "تعريف تراز آزمايشي تعيين نشده است.";

class TTBLContentFrame : public TFrame {
  VIVUR_CLASS(TTBLContentFrame)
 public:
  explicit TTBLContentFrame(TComponent* owner);

  TLabel* lbl_TBLDef = nullptr;
  TComboBox* cb_TBLDef = nullptr;
  TButton* btn_TBLDef = nullptr;
  TBaseLBalContentFrame* BaseLBalContentFrame = nullptr;

  // The stored definitions, the params' one chosen; then the code ranges.
  void ParamsToControls(const TTBLArtParams& params);
  // No definition chosen: STBLNoDef; then the code ranges.
  void CheckInput() const;
  // Reads the chosen definition (its LoadByKey message when it is gone).
  void ControlsToParams(TTBLArtParams& params) const;
  // The chosen item's key; 0 without one.
  int ChosenKey() const;
  // The definitions' list in select mode at the chosen one; the combo is
  // refilled and the returned (or unchanged) key chosen.
  void btn_TBLDefClick(TObject* Sender);
};

// The four pages both dialogs share.
struct TTBLPages {
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Tags = nullptr;
  TTBLContentFrame* ContentFrame = nullptr;
  TBal8RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TFrame* TagsAggFrame = nullptr;

  void Build(TComponent* owner, TPageControl* pc, int contentTop);
  void Load(TTBLParams& p, bool print);
  void Check();
  void Save(TTBLParams& p);
};

// The range page is the taller one of eight voucher ranges. The tags page
// is the grouped balance's (MLBalTagsPage).
class TTBLDlg : public TBalPagesDlg<TTBLPages, TTBLParams> {
  VIVUR_CLASS(TTBLDlg)
 public:
  explicit TTBLDlg(TComponent* owner);
};

class TTBLPrnDlg : public TBalPagesPrnDlg<TTBLPages, TTBLParams> {
  VIVUR_CLASS(TTBLPrnDlg)
 public:
  explicit TTBLPrnDlg(TComponent* owner);
};
