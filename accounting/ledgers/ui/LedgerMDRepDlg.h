// The dialogs of the ledgers (books) of an account and of a detail account.
// The report dialogs ("دفتر يك حساب", "دفتر يك تفصيلي") choose the master
// and its mode of stepping, the calculation kind and its form, where the
// sum before the range goes and from which date, and the voucher range; the
// print dialogs ("چاپ دفتر حساب", ...) choose a code range of masters, their
// conditions and order, the page options and the voucher range. A bad entry
// raises its message, in the order the checks are listed, and keeps the
// dialog open.
#pragma once

#include "accounting/ledgers/ui/AccTransMDRepDlg.h"

class TFilterCDSFrame;
class TLedgerMDRepParams;
class TRadioGroup;
class TSortOrderFrame;
class TZfdDateEdit;

inline constexpr char SAccLedgerPrnCaption[] = "چاپ دفتر حساب";
inline constexpr char SAccArtLedgerPrnCaption[] = "چاپ دفتر حساب - سرجمع برحسب اسناد";
inline constexpr char SDetLedgerPrnCaption[] = "چاپ دفتر تفصيلي";
inline constexpr char SDetArtLedgerPrnCaption[] = "چاپ دفتر تفصيلي - سرجمع برحسب اسناد";

// The place of the sum before the range (rg_TillSumState) and its start
// date, which the third place (none) disables; shared by every ledger's
// dialogs. A date the edit cannot read raises its error.
void BuildLedgerTillSum(TComponent* owner, TWinControl* parent, int top, TRadioGroup*& group, TLabel*& dateLabel,
                        TZfdDateEdit*& date);
void LoadLedgerTillSum(TRadioGroup* group, TZfdDateEdit* date, const TLedgerMDRepParams& p);
void EnableLedgerTillSumDate(TRadioGroup* group, TLabel* dateLabel, TZfdDateEdit* date);
TDateTime LedgerTillSumDate(const TRadioGroup* group, const TZfdDateEdit* date);
void SaveLedgerTillSum(const TRadioGroup* group, const TZfdDateEdit* date, TLedgerMDRepParams& p);

// The content page of the report dialogs: the master's code, the mode of
// the steps between masters, the calculation kind with its form, and the
// place and start date of the sum before the range.
class TLedgerMDRepContentFrame : public TFrame {
  VIVUR_CLASS(TLedgerMDRepContentFrame)
 public:
  explicit TLedgerMDRepContentFrame(TComponent* owner) : TFrame(owner) {}

  TLabel* lbl_Code = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;  // edt_AccCode or edt_DetCode
  TLabel* lbl_Mode = nullptr;
  TComboBox* cb_Mode = nullptr;
  TCheckBox* cb_IPL = nullptr;
  TLabel *lbl_Kind = nullptr, *lbl_Zfd = nullptr;
  TComboBox *cb_Kind = nullptr, *cb_Zfd = nullptr;
  TRadioGroup* rg_TillSumState = nullptr;
  TLabel* lbl_TillSumStDate = nullptr;
  TZfdDateEdit* edt_TillSumStDate = nullptr;

  // A running report keeps its kind and form.
  void Load(TLedgerMDRepParams& p, bool reportCreated);
  // The code against the mode, the form, the date; raises the first fault.
  void Check();
  // Everything but the kind and the form.
  void Save(TLedgerMDRepParams& p) const;
  int Kind() const;
  int FormNumber() const;
  // The forms of the chosen kind, that number (below 0: the user's) chosen.
  void FillForms(int formNumber);
  void UpdateControls();

 protected:
  void build(bool detail);
  bool detail_ = false;
  // The mode's item that chooses a level (its leaves optional).
  int levelItem_ = 2;
  int key_ = 0, level_ = 1;
  QString code_;
};

class TAccLedgerMDRepContentFrame : public TLedgerMDRepContentFrame {
  VIVUR_CLASS(TAccLedgerMDRepContentFrame)
 public:
  explicit TAccLedgerMDRepContentFrame(TComponent* owner) : TLedgerMDRepContentFrame(owner) {}
  void AfterConstruction() override;
  TZfdCodeEdit* edt_AccCode = nullptr;
};

class TDetLedgerMDRepContentFrame : public TLedgerMDRepContentFrame {
  VIVUR_CLASS(TDetLedgerMDRepContentFrame)
 public:
  explicit TDetLedgerMDRepContentFrame(TComponent* owner) : TLedgerMDRepContentFrame(owner) {}
  void AfterConstruction() override;
  TZfdCodeEdit* edt_DetCode = nullptr;
};

// The report dialog: "محتوي" and "محدوده". Confirming with another kind than
// the dialog was opened with switches the frame to that kind's definitions.
class TLedgerMDRepDlg : public TReportDlg {
  VIVUR_CLASS(TLedgerMDRepDlg)
 public:
  explicit TLedgerMDRepDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr;
  TLedgerMDRepContentFrame* Content = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  template <class ContentFrame, class Range>
  void build(const char* caption);
};

class TAccLedgerMDRepDlg : public TLedgerMDRepDlg {
  VIVUR_CLASS(TAccLedgerMDRepDlg)
 public:
  explicit TAccLedgerMDRepDlg(TComponent* owner) : TLedgerMDRepDlg(owner) {}
  void AfterConstruction() override;
};

class TDetLedgerMDRepDlg : public TLedgerMDRepDlg {
  VIVUR_CLASS(TDetLedgerMDRepDlg)
 public:
  explicit TDetLedgerMDRepDlg(TComponent* owner) : TLedgerMDRepDlg(owner) {}
  void AfterConstruction() override;
};

// ---- print ----

// The master-range page of the print dialogs: the code range, the mode, the
// level, the page options and the credit indentation of the detailed
// operations' page, and the place and start date of the sum before the
// range.
class TLedgerMDRepPrnContentFrame : public TTransMDRepPrnContentFrame {
  VIVUR_CLASS(TLedgerMDRepPrnContentFrame)
 public:
  explicit TLedgerMDRepPrnContentFrame(TComponent* owner) : TTransMDRepPrnContentFrame(owner) {}

  // The shared controls under their names here.
  TComboBox* cb_Mode = nullptr;
  TZfdNumEdit* edt_Level = nullptr;
  TCheckBox *cb_IPL = nullptr, *cb_HideEmptyAccs = nullptr, *cb_ForceNewPage = nullptr;
  TRadioGroup* rg_TillSumState = nullptr;
  TLabel* lbl_TillSumStDate = nullptr;
  TZfdDateEdit* edt_TillSumStDate = nullptr;

  void LoadLedger(TLedgerMDRepParams& p);
  // The level, the code order, the indentation, then the date.
  void CheckLedger() const;
  void SaveLedger(TLedgerMDRepParams& p) const;
  void UpdateLedgerControls();

 protected:
  void buildLedger(const Texts& texts, bool accounts);
};

class TAccLedgerMDRepPrnContentFrame : public TLedgerMDRepPrnContentFrame {
  VIVUR_CLASS(TAccLedgerMDRepPrnContentFrame)
 public:
  explicit TAccLedgerMDRepPrnContentFrame(TComponent* owner) : TLedgerMDRepPrnContentFrame(owner) {}
  void AfterConstruction() override;
};

class TDetLedgerMDRepPrnContentFrame : public TLedgerMDRepPrnContentFrame {
  VIVUR_CLASS(TDetLedgerMDRepPrnContentFrame)
 public:
  explicit TDetLedgerMDRepPrnContentFrame(TComponent* owner) : TLedgerMDRepPrnContentFrame(owner) {}
  void AfterConstruction() override;
};

// The print dialog: "حسابها" ("تفصيليها") holding the range, the masters'
// conditions and their order; "محدوده عمليات"; the printer page.
class TLedgerMDRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TLedgerMDRepPrnDlg)
 public:
  explicit TLedgerMDRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Masters = nullptr, *ts_Range = nullptr;
  TPageControl* pc_Masters = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TLedgerMDRepPrnContentFrame* Content = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;  // AccFilterFrame or DetFilterFrame
  TSortOrderFrame* SortFrame = nullptr;    // AccSortFrame or DetSortFrame
  TBal4RangeFrame* RangeFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  template <class ContentFrame, class Range>
  void build(bool accounts);
};

class TAccLedgerMDRepPrnDlg : public TLedgerMDRepPrnDlg {
  VIVUR_CLASS(TAccLedgerMDRepPrnDlg)
 public:
  explicit TAccLedgerMDRepPrnDlg(TComponent* owner) : TLedgerMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetLedgerMDRepPrnDlg : public TLedgerMDRepPrnDlg {
  VIVUR_CLASS(TDetLedgerMDRepPrnDlg)
 public:
  explicit TDetLedgerMDRepPrnDlg(TComponent* owner) : TLedgerMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};
