// The dialogs of the detailed operations of an account and of a detail
// account: the report dialogs (the master and its level mode, the voucher
// range, the report's currency rates, the lines' conditions and order) and
// the print dialogs (a code range of masters, one after the other, with
// their page options). A bad entry raises its message and keeps the dialog
// open; the rates edited here belong to that report only.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TBal4RangeFrame;
class TCheckBox;
class TCnvCurrCDSFrame;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;
class TTransMDRepParams;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SNoTransRepForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SNoCnvCurrUnit[] = "واحد پول براي تبديل مبالغ ارزي انتخاب نشده است.";
inline constexpr char SBadTransRepLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBadAccPrnRange[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";
inline constexpr char SBadDetPrnRange[] = "\"کد تفصيلي\" شروع بايد کوچکتر از \"کد تفصيلي\" خاتمه باشد.";
inline constexpr char SBadCreLineIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";

// What the account and detail content frames share: the master's code, the
// level mode of the steps and the currency restatement.
class TTransMDRepContentFrame : public TFrame {
  VIVUR_CLASS(TTransMDRepContentFrame)
 public:
  explicit TTransMDRepContentFrame(TComponent* owner) : TFrame(owner) {}

  TLabel* lbl_Code = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;
  TLabel* lbl_LedgerMode = nullptr;
  TComboBox* cb_LedgerMode = nullptr;
  TCheckBox* cb_IncludePrevLeaves = nullptr;
  TCheckBox* cb_CnvCurr = nullptr;
  TComboBox* cb_CurrUnits = nullptr;

  // The code resolved against the mode, the form, the unit; raises the
  // first fault.
  void Check();
  void Save(TTransMDRepParams& p) const;
  void Load(TTransMDRepParams& p);
  void UpdateControls();

 protected:
  // Builds the controls of a report over accounts or detail accounts.
  void build(bool accounts);
  // The typed code to a master of the mode: key, full code and level.
  virtual void resolve(int& key, QString& code, int& level) = 0;
  virtual void checkForm() const {}
  // The level mode's item that chooses a level (its leaves optional).
  int levelItem_ = 2;
  int key_ = 0, level_ = 1;
  QString code_;
};

class TAccTransMDRepContentFrame : public TTransMDRepContentFrame {
  VIVUR_CLASS(TAccTransMDRepContentFrame)
 public:
  explicit TAccTransMDRepContentFrame(TComponent* owner) : TTransMDRepContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  // The shared code edit under its own name.
  TZfdCodeEdit* edt_AccCode = nullptr;

 protected:
  void resolve(int& key, QString& code, int& level) override;
  void checkForm() const override;
};

class TDetTransMDRepContentFrame : public TTransMDRepContentFrame {
  VIVUR_CLASS(TDetTransMDRepContentFrame)
 public:
  explicit TDetTransMDRepContentFrame(TComponent* owner) : TTransMDRepContentFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit* edt_DetCode = nullptr;

 protected:
  void resolve(int& key, QString& code, int& level) override;
};

// The pages both report dialogs share.
class TTransMDRepDlg : public TReportDlg {
  VIVUR_CLASS(TTransMDRepDlg)
 public:
  explicit TTransMDRepDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Rates = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;  // the content frame's, or the dialog's own
  TTransMDRepContentFrame* Content = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TCnvCurrCDSFrame* RatesFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  // The pages, the content page captioned by the master's kind.
  template <class ContentFrame, class Range>
  void build(const char* contentCaption);
  void checkZfd() const;
  int kind_ = 0;
};

class TAccTransMDRepDlg : public TTransMDRepDlg {
  VIVUR_CLASS(TAccTransMDRepDlg)
 public:
  explicit TAccTransMDRepDlg(TComponent* owner) : TTransMDRepDlg(owner) {}
  void AfterConstruction() override;
  TAccTransMDRepContentFrame* ContentFrame = nullptr;
};

class TDetTransMDRepDlg : public TTransMDRepDlg {
  VIVUR_CLASS(TDetTransMDRepDlg)
 public:
  explicit TDetTransMDRepDlg(TComponent* owner) : TTransMDRepDlg(owner) {}
  void AfterConstruction() override;
  TDetTransMDRepContentFrame* ContentFrame = nullptr;
  // The form first, then the content.
  void CheckParams() override;
};

// ---- print ----

// The print content frames: a code range of masters of a level kind, the
// page options and the currency restatement.
class TTransMDRepPrnContentFrame : public TFrame {
  VIVUR_CLASS(TTransMDRepPrnContentFrame)
 public:
  explicit TTransMDRepPrnContentFrame(TComponent* owner) : TFrame(owner) {}

  TLabel *lbl_StCode = nullptr, *lbl_EndCode = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TLabel* lbl_LedgerMode = nullptr;
  TComboBox* cb_LedgerMode = nullptr;
  TLabel* lbl_LevelNum = nullptr;
  TZfdNumEdit* edt_LevelNum = nullptr;
  TCheckBox* cb_IncludePrevLeaves = nullptr;
  TCheckBox *cb_HideEmpty = nullptr, *cb_EachInNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TLabel* lbl_CreLineIndent = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;
  TCheckBox* cb_CnvCurr = nullptr;
  TComboBox* cb_CurrUnits = nullptr;

  void Check() const;
  void Save(TTransMDRepParams& p) const;
  void Load(TTransMDRepParams& p);
  void UpdateControls();
  // A spreadsheet has no pages: their options and the indentation go.
  void SetExcelMode();

 protected:
  struct Texts {
    const char *stCode, *modes[3], *hideEmpty, *eachInNewPage, *resetPageNum, *badRange;
  };
  // Of the pages over accounts and over detail accounts.
  static const Texts AccTexts, DetTexts;
  void build(const Texts& texts, bool accounts);
  // The names the ledgers' pages give the shared controls; the ledgers
  // restate no currency.
  void useLedgerNames();
  // The page has no credit indentation: hidden, neither checked nor kept.
  void dropIndent();
  int levelItem_ = 2;
  const char* badRange_ = nullptr;
  bool indent_ = true;
};

class TAccTransMDRepPrnContentFrame : public TTransMDRepPrnContentFrame {
  VIVUR_CLASS(TAccTransMDRepPrnContentFrame)
 public:
  explicit TAccTransMDRepPrnContentFrame(TComponent* owner) : TTransMDRepPrnContentFrame(owner) {}
  void AfterConstruction() override;
};

class TDetTransMDRepPrnContentFrame : public TTransMDRepPrnContentFrame {
  VIVUR_CLASS(TDetTransMDRepPrnContentFrame)
 public:
  explicit TDetTransMDRepPrnContentFrame(TComponent* owner) : TTransMDRepPrnContentFrame(owner) {}
  void AfterConstruction() override;
};

class TTransMDRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TTransMDRepPrnDlg)
 public:
  explicit TTransMDRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Rates = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_Sort = nullptr;
  TTabSheet *ts_MstFilter = nullptr, *ts_DetFilter = nullptr, *ts_MstSort = nullptr, *ts_DetSort = nullptr;
  TTransMDRepPrnContentFrame* Content = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TCnvCurrCDSFrame* RatesFrame = nullptr;
  TFilterCDSFrame *MstFilterFrame = nullptr, *DetFilterFrame = nullptr;
  TSortOrderFrame *MstSortFrame = nullptr, *DetSortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  template <class ContentFrame, class Range>
  void build(const char* contentCaption, const char* mastersCaption);
};

class TAccTransMDRepPrnDlg : public TTransMDRepPrnDlg {
  VIVUR_CLASS(TAccTransMDRepPrnDlg)
 public:
  explicit TAccTransMDRepPrnDlg(TComponent* owner) : TTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetTransMDRepPrnDlg : public TTransMDRepPrnDlg {
  VIVUR_CLASS(TDetTransMDRepPrnDlg)
 public:
  explicit TDetTransMDRepPrnDlg(TComponent* owner) : TTransMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};
