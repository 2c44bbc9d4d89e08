// The dialogs of the set transactions: the set page (the set, the screen
// form or the print's credit-line indentation, the currency restatement),
// the voucher range, the report's currency rates, the lines' conditions
// and order. The print dialog has the same pages and the print setup. A bad
// entry raises its message and keeps the dialog open. Also the set choice
// every set report's content page starts with.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TBal4RangeFrame;
class TBitBtn;
class TCheckBox;
class TCnvCurrCDSFrame;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSetTransMDRepParams;
class TSortOrderFrame;
class TTabSheet;
class TWinControl;
class TZfdNumEdit;

inline constexpr char SNoSetChosen[] = "مجموعه انتخاب نشده است.";

// The set choice of a set report's content page: the label, the sets in
// their order and the picker of the set lists, which only a user with full
// use of some module may open.
struct TSetChoice {
  TLabel* lbl_Set = nullptr;
  TComboBox* cb_Set = nullptr;
  TBitBtn* btn_Set = nullptr;
  bool Detail = false;

  void Build(TComponent* owner, TWinControl* parent, bool detail, const char* caption, int top);
  // The sets listed again with that key chosen (none: no choice).
  void Load(int setKey);
  // The chosen set's key; raises "مجموعه انتخاب نشده است." without one.
  int Checked() const;
  int Key() const;
  void btn_SetClick();
};

class TSetTransMDRepContentFrame : public TFrame {
  VIVUR_CLASS(TSetTransMDRepContentFrame)
 public:
  explicit TSetTransMDRepContentFrame(TComponent* owner) : TFrame(owner) {}

  TSetChoice Set;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TLabel* lbl_CreLineIndent = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;
  TCheckBox* cb_CnvCurr = nullptr;
  TComboBox* cb_CurrUnits = nullptr;

  // The controls of a set kind, for the screen dialog (the form choice) or
  // the print dialog (the credit-line indentation).
  void Build(bool detail, bool print);
  void Load(TSetTransMDRepParams& p, bool reportCreated);
  // In order: the set, the visible form choice, the visible indentation
  // (0 to 50 mm), the currency unit of a restatement.
  void Check() const;
  void Save(TSetTransMDRepParams& p, bool reportCreated) const;
  void UpdateControls();

 private:
  bool print_ = false;
};

// The report dialog of both twins.
class TSetTransMDRepDlg : public TReportDlg {
  VIVUR_CLASS(TSetTransMDRepDlg)
 public:
  explicit TSetTransMDRepDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Rates = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TSetTransMDRepContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TCnvCurrCDSFrame* RatesFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  template <class Range>
  void build(bool detail);
};

class TAccSetTransMDRepDlg : public TSetTransMDRepDlg {
  VIVUR_CLASS(TAccSetTransMDRepDlg)
 public:
  explicit TAccSetTransMDRepDlg(TComponent* owner) : TSetTransMDRepDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetTransMDRepDlg : public TSetTransMDRepDlg {
  VIVUR_CLASS(TDetSetTransMDRepDlg)
 public:
  explicit TDetSetTransMDRepDlg(TComponent* owner) : TSetTransMDRepDlg(owner) {}
  void AfterConstruction() override;
};

class TSetTransMDRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TSetTransMDRepPrnDlg)
 public:
  explicit TSetTransMDRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Rates = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TSetTransMDRepContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TCnvCurrCDSFrame* RatesFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // The pages into the template's parameters, then its definitions rebuilt.
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  template <class Range>
  void build(bool detail);
};

class TAccSetTransMDRepPrnDlg : public TSetTransMDRepPrnDlg {
  VIVUR_CLASS(TAccSetTransMDRepPrnDlg)
 public:
  explicit TAccSetTransMDRepPrnDlg(TComponent* owner) : TSetTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetTransMDRepPrnDlg : public TSetTransMDRepPrnDlg {
  VIVUR_CLASS(TDetSetTransMDRepPrnDlg)
 public:
  explicit TDetSetTransMDRepPrnDlg(TComponent* owner) : TSetTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};
