// The dialogs of the date ledgers: the voucher-range pages with the choice
// of processing the opening vouchers apart, and the report dialogs (the
// master and its level mode, the period kind with its day count and dates,
// the row appearance, the form, the voucher range and the conditions of the
// lines over the voucher-line list), and the print dialogs (a code range of
// masters with their conditions and order, the period choices, the page
// options and the voucher range). A bad entry raises its message and keeps
// the dialog open.
#pragma once

#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"

class TDateLedgerMDRepParams;
class TDateLedgerMDRepPrnTmpl;
class TSortOrderFrame;

inline constexpr char SAccDateLedgerPrnCaption[] = "چاپ خلاصه عمليات حساب";
inline constexpr char SDetDateLedgerPrnCaption[] = "چاپ خلاصه عمليات تفصيلي";

// The range pages: the opening-voucher choice is stored in the voucher
// choice, and with the single-fiscal-year choice passed on to the modules'
// page whenever either changes.
class TAccDateLedgerArtRangeFrame : public TBal4RangeFrame {
  VIVUR_CLASS(TAccDateLedgerArtRangeFrame)
 public:
  using TBal4RangeFrame::TBal4RangeFrame;
  void AfterConstruction() override;
  TCheckBox* cb_ProcessInitArts = nullptr;
  void rb_FYClick(TObject* Sender) override;
  void SaveRange(TArtParams& params) override;
  void LoadRange(const TArtParams& params) override;
};

class TDetDateLedgerArtRangeFrame : public TDBal4RangeFrame {
  VIVUR_CLASS(TDetDateLedgerArtRangeFrame)
 public:
  using TDBal4RangeFrame::TDBal4RangeFrame;
  void AfterConstruction() override;
  TCheckBox* cb_ProcessInitArts = nullptr;
  void rb_FYClick(TObject* Sender) override;
  void SaveRange(TArtParams& params) override;
  void LoadRange(const TArtParams& params) override;
};

// The period choices both content pages add to the master's.
struct TDateLedgerKindControls {
  TLabel* lbl_Kind = nullptr;
  TComboBox* cb_Kind = nullptr;
  TCheckBox* cb_ShowDates = nullptr;
  TLabel* lbl_DayCount = nullptr;
  TZfdNumEdit* edt_DayCount = nullptr;
  TLabel* lbl_AppCtrl = nullptr;
  TComboBox* cb_AppCtrl = nullptr;

  void Build(TComponent* owner, TWinControl* parent, int top);
  void UpdateControls();
  // "تعداد روزهاي محدوده مشخص نشده است." for kind 8 without days.
  void Check() const;
  void Save(TDateLedgerMDRepParams& p) const;
  void Load(const TDateLedgerMDRepParams& p);
};

class TAccDateLedgerMDRepContentFrame : public TAccTransMDRepContentFrame {
  VIVUR_CLASS(TAccDateLedgerMDRepContentFrame)
 public:
  using TAccTransMDRepContentFrame::TAccTransMDRepContentFrame;
  void AfterConstruction() override;
  TDateLedgerKindControls Kind;
};

class TDetDateLedgerMDRepContentFrame : public TDetTransMDRepContentFrame {
  VIVUR_CLASS(TDetDateLedgerMDRepContentFrame)
 public:
  using TDetTransMDRepContentFrame::TDetTransMDRepContentFrame;
  void AfterConstruction() override;
  TDateLedgerKindControls Kind;
};

class TDateLedgerMDRepDlg : public TReportDlg {
  VIVUR_CLASS(TDateLedgerMDRepDlg)
 public:
  explicit TDateLedgerMDRepDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TTransMDRepContentFrame* Content = nullptr;
  TDateLedgerKindControls* KindControls = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  // The master, the form, the day count, then the range.
  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  template <class ContentFrame, class Range>
  void build(const char* caption, const char* contentCaption);
};

class TAccDateLedgerMDRepDlg : public TDateLedgerMDRepDlg {
  VIVUR_CLASS(TAccDateLedgerMDRepDlg)
 public:
  using TDateLedgerMDRepDlg::TDateLedgerMDRepDlg;
  void AfterConstruction() override;
};

class TDetDateLedgerMDRepDlg : public TDateLedgerMDRepDlg {
  VIVUR_CLASS(TDetDateLedgerMDRepDlg)
 public:
  using TDateLedgerMDRepDlg::TDateLedgerMDRepDlg;
  void AfterConstruction() override;
};

// ---- print ----

// The master-range pages of the print dialogs: the code range, the mode and
// level, the period choices and the page options; no credit indentation.
class TAccDateLedgerMDRepPrnContentFrame : public TAccTransMDRepPrnContentFrame {
  VIVUR_CLASS(TAccDateLedgerMDRepPrnContentFrame)
 public:
  using TAccTransMDRepPrnContentFrame::TAccTransMDRepPrnContentFrame;
  void AfterConstruction() override;
  TDateLedgerKindControls Kind;
};

class TDetDateLedgerMDRepPrnContentFrame : public TDetTransMDRepPrnContentFrame {
  VIVUR_CLASS(TDetDateLedgerMDRepPrnContentFrame)
 public:
  using TDetTransMDRepPrnContentFrame::TDetTransMDRepPrnContentFrame;
  void AfterConstruction() override;
  TDateLedgerKindControls Kind;
};

// The print dialog: "حسابها" ("تفصيليها"), the voucher range "اسناد", the
// conditions of the masters and of the lines under "شرايط", the masters'
// order, then the printer page.
class TDateLedgerMDRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TDateLedgerMDRepPrnDlg)
 public:
  explicit TDateLedgerMDRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TPageControl* pc_Filter = nullptr;
  TTabSheet *ts_MstFilter = nullptr, *ts_ArtFilter = nullptr;
  TTransMDRepPrnContentFrame* Content = nullptr;
  TDateLedgerKindControls* KindControls = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* MstFilterFrame = nullptr;  // AccFilterFrame or DetFilterFrame
  TFilterCDSFrame* ArtFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;  // AccSortFrame or DetSortFrame

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  // The level and the code order, the ledger's own choices, the range, the
  // base.
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  // The pages around the content frame, which is returned; the range frame
  // is named rangeName.
  template <class ContentFrame, class Range>
  ContentFrame* build(const char* caption, bool accounts, const char* rangeName);
  // The template this dialog prints (null for any other), and the ledger's
  // own choices on the content page: the periods here, the due dates in the
  // due-date ledger's dialog.
  virtual TDateLedgerMDRepPrnTmpl* templateOf(IZpdPrintTarget* tpl) const;
  virtual void loadKind(TDateLedgerMDRepPrnTmpl& t);
  virtual void checkKind();
  virtual void saveKind(TDateLedgerMDRepPrnTmpl& t);
};

class TAccDateLedgerMDRepPrnDlg : public TDateLedgerMDRepPrnDlg {
  VIVUR_CLASS(TAccDateLedgerMDRepPrnDlg)
 public:
  using TDateLedgerMDRepPrnDlg::TDateLedgerMDRepPrnDlg;
  void AfterConstruction() override;
};

class TDetDateLedgerMDRepPrnDlg : public TDateLedgerMDRepPrnDlg {
  VIVUR_CLASS(TDetDateLedgerMDRepPrnDlg)
 public:
  using TDateLedgerMDRepPrnDlg::TDateLedgerMDRepPrnDlg;
  void AfterConstruction() override;
};
