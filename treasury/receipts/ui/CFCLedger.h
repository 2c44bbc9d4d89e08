// The operations of one master split by the due date of each line: of an
// account ("تفکيک عمليات حساب بر حسب تاريخ سررسيد", facility 349), of a
// detail account (350) and of a receipt and payment entity (351). The lines
// due in the due-date range in due-date order with running sums, and the
// rows of the lines without a due date, due before the range and due after
// it (each may be hidden); shown for one master, printed for a code range
// (with 365). A summary row drills down to the master's operations of its
// due dates; a line opens its voucher.
//
//   TCFCLedgerAccCDSFrame::ShowWithDialog(-1);                 // main window
//   TCFCLedgerAccPackCDSFrame::ShowForAccPackInRange(key, &art, false, st, end);
#pragma once

#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/CFCLedgerBase.h"
#include "treasury/receipts/ui/CFCAPPeriodRepBase.h"
#include "ui/framework/MstParams.h"

#include <functional>
#include <unordered_map>

class TBal4RangeFrame;
class TCheckBox;
class TFilterCDSFrame;
class TSortOrderFrame;
class TZfdDateEdit;

inline constexpr int FacCFCLedgerAcc = 349, FacCFCLedgerDet = 350, FacCFCLedgerAccPack = 351;
// The screen and print kinds (their form-setting entries).
inline constexpr int CFCLedgerAccFormKind = 234, CFCLedgerDetFormKind = 235, CFCLedgerAccPackFormKind = 236;

inline constexpr char SCFCLedgerAccCaption[] = "تفکيک عمليات حساب بر حسب تاريخ سررسيد";
inline constexpr char SCFCLedgerAccPackCaption[] = "تفکيک عمليات نهاد بر حسب تاريخ سررسيد";
inline constexpr char SCFCLedgerDetCaption[] = "تفکيک عمليات تفصيلي بر حسب تاريخ سررسيد";
inline constexpr char SCFCLedgerAccPrnCaption[] = "چاپ تفکيک عمليات حساب بر حسب تاريخ سررسيد";
inline constexpr char SCFCLedgerAccPackPrnCaption[] = "چاپ تفکيک عمليات نهاد بر حسب تاريخ سررسيد";
inline constexpr char SCFCLedgerDetPrnCaption[] = "چاپ تفکيک عمليات تفصيلي بر حسب تاريخ سررسيد";

// ---- parameters ----

class TCFCLedgerAccParams : public TCFCLedgerBaseParams {
 public:
  TCFCLedgerAccParams();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
  // The account's lines by key (mode 0) or by its code range.
  void SetDetailWhere(TDataSetDef* linesDef) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
};

class TCFCLedgerDetParams : public TCFCLedgerBaseParams {
 public:
  TCFCLedgerDetParams();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
  // The voucher conditions and the voucher choice's account condition.
  void ArtCondition(QString& where) override;
  // The detail on each level the voucher choice involves, by key (mode 0)
  // or by its code range.
  void SetDetailWhere(TDataSetDef* linesDef) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
};

class TCFCLedgerAccPackParams : public TCFCLedgerBaseParams {
 public:
  TCFCLedgerAccPackParams();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
};

// ---- calculators ----

// An account: by key in mode 0 (then every master's sums in one statement),
// otherwise the lines under its code.
class TCFCLedgerAccCalcer : public TCFCLedgerBaseCalcer {
 public:
  using TCFCLedgerBaseCalcer::TCFCLedgerBaseCalcer;
  void BindFields() override;
  void OpeningSumSQL(QString& fromWhere, QVariantList& params) override;
  void OpeningSumsByKeySQL(QString& from, QString& keyColumn, QString& masterKeyField) override;

 private:
  bool byKey() const;
  TField *fKey_ = nullptr, *fCode_ = nullptr;
};

class TCFCLedgerDetCalcer : public TCFCLedgerBaseCalcer {
 public:
  using TCFCLedgerBaseCalcer::TCFCLedgerBaseCalcer;
  void BindFields() override;
  void OpeningSumSQL(QString& fromWhere, QVariantList& params) override;

 private:
  TField *fKey_ = nullptr, *fCode_ = nullptr;
};

// An entity: the lines of its account and of each detail it names, by
// their code ranges.
class TCFCLedgerAccPackCalcer : public TCFCLedgerBaseCalcer {
 public:
  using TCFCLedgerBaseCalcer::TCFCLedgerBaseCalcer;
  void BindFields() override;
  void OpeningSumSQL(QString& fromWhere, QVariantList& params) override;

 private:
  TField* fAccCode_ = nullptr;
  TField* fDetCodes_[5] = {};
};

// ---- screens ----

class TCFCLedgerAccCDSFrame : public TCFCLedgerBaseCDSFrame {
  VIVUR_CLASS(TCFCLedgerAccCDSFrame)
 public:
  TCFCLedgerAccCDSFrame();
  // With the dialog, docked; a key of 0 or less leaves the account to choose.
  static TCFCLedgerAccCDSFrame* ShowWithDialog(int accKey);

  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer() override;
  void DrillDown(const TArtParams& artParams, const TFilterDef* filter) override;
  // The report's account; the first detail of the current line.
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
};

class TCFCLedgerDetCDSFrame : public TCFCLedgerBaseCDSFrame {
  VIVUR_CLASS(TCFCLedgerDetCDSFrame)
 public:
  TCFCLedgerDetCDSFrame();
  static TCFCLedgerDetCDSFrame* ShowWithDialog(int detKey);

  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer() override;
  void DrillDown(const TArtParams& artParams, const TFilterDef* filter) override;
  // The current line's account; the report's detail.
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
};

class TCFCLedgerAccPackCDSFrame : public TCFCLedgerBaseCDSFrame {
  VIVUR_CLASS(TCFCLedgerAccPackCDSFrame)
 public:
  TCFCLedgerAccPackCDSFrame();
  // With the dialog, docked; the voucher choice copied when given.
  static TCFCLedgerAccPackCDSFrame* ShowForAccPack(int accPackKey, const TArtParams* artParams);
  // Without the dialog over that due-date range; a key no entity has raises
  // SCFCAPGone and frees the frame.
  static TCFCLedgerAccPackCDSFrame* ShowForAccPackInRange(int accPackKey, const TArtParams* artParams, bool floating,
                                                          TDateTime stDueDate, TDateTime endDueDate);

  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer() override;
  void DrillDown(const TArtParams& artParams, const TFilterDef* filter) override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
};

// ---- dialogs ----

// The due-date range and the three hide boxes of every content page.
struct TCFCLedgerDueControls {
  TLabel *lbl_StDate = nullptr, *lbl_EndDate = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TCheckBox *cb_NoDueDateNoDisplay = nullptr, *cb_OldDueDateNoDisplay = nullptr, *cb_WillDueDateNoDisplay = nullptr;

  // Controls from top down; the next free top is answered.
  int Build(TComponent* owner, TWinControl* parent, int top);
  // A start after the end raises SDueRangeOrder.
  void Check() const;
  void Load(const TCFCLedgerBaseParams& p);
  void Save(TCFCLedgerBaseParams& p) const;
};

class TCFCLedgerAccContentFrame : public TAccTransMDRepContentFrame {
  VIVUR_CLASS(TCFCLedgerAccContentFrame)
 public:
  using TAccTransMDRepContentFrame::TAccTransMDRepContentFrame;
  void AfterConstruction() override;
  TCFCLedgerDueControls Due;
};

class TCFCLedgerDetContentFrame : public TDetTransMDRepContentFrame {
  VIVUR_CLASS(TCFCLedgerDetContentFrame)
 public:
  using TDetTransMDRepContentFrame::TDetTransMDRepContentFrame;
  void AfterConstruction() override;
  TCFCLedgerDueControls Due;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
};

class TCFCLedgerAccPackContentFrame : public TCFCAPPeriodContentFrame {
  VIVUR_CLASS(TCFCLedgerAccPackContentFrame)
 public:
  explicit TCFCLedgerAccPackContentFrame(TComponent* owner) : TCFCAPPeriodContentFrame(owner) {}
  void AfterConstruction() override;
  TCFCLedgerDueControls Due;

  void Load(TCFCLedgerBaseParams& p, bool reportCreated);
  // The entity, the due-date range, the form.
  void Check();
  void Save(TCFCLedgerBaseParams& p, bool reportCreated) const;
};

// "محتوي" (the report's content frame) and "محدوده" (the voucher range,
// summary lines always broken down).
class TCFCLedgerBaseDlg : public TReportDlg {
  VIVUR_CLASS(TCFCLedgerBaseDlg)
 public:
  explicit TCFCLedgerBaseDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  template <class ContentFrame, class Range>
  ContentFrame* build(const char* caption);
  // The content page's own part.
  virtual void loadContent(TCFCLedgerBaseParams& p) = 0;
  virtual void saveContent(TCFCLedgerBaseParams& p) = 0;
};

// The account and detail pages: the master, its mode, the form, the dates.
class TCFCLedgerTreeDlg : public TCFCLedgerBaseDlg {
  VIVUR_CLASS(TCFCLedgerTreeDlg)
 public:
  using TCFCLedgerBaseDlg::TCFCLedgerBaseDlg;
  TTransMDRepContentFrame* Content = nullptr;
  TCFCLedgerDueControls* Due = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  // The master, the due-date range, the form, the voucher range (the
  // detail dialog: the voucher range first).
  void CheckParams() override;

 protected:
  void loadContent(TCFCLedgerBaseParams& p) override;
  void saveContent(TCFCLedgerBaseParams& p) override;
  bool rangeFirst_ = false;
};

class TCFCLedgerAccDlg : public TCFCLedgerTreeDlg {
  VIVUR_CLASS(TCFCLedgerAccDlg)
 public:
  using TCFCLedgerTreeDlg::TCFCLedgerTreeDlg;
  void AfterConstruction() override;
  TCFCLedgerAccContentFrame* ContentFrame = nullptr;
};

class TCFCLedgerDetDlg : public TCFCLedgerTreeDlg {
  VIVUR_CLASS(TCFCLedgerDetDlg)
 public:
  using TCFCLedgerTreeDlg::TCFCLedgerTreeDlg;
  void AfterConstruction() override;
  TCFCLedgerDetContentFrame* ContentFrame = nullptr;
};

class TCFCLedgerAccPackDlg : public TCFCLedgerBaseDlg {
  VIVUR_CLASS(TCFCLedgerAccPackDlg)
 public:
  using TCFCLedgerBaseDlg::TCFCLedgerBaseDlg;
  void AfterConstruction() override;
  TCFCLedgerAccPackContentFrame* ContentFrame = nullptr;
  void CheckParams() override;

 protected:
  void loadContent(TCFCLedgerBaseParams& p) override;
  void saveContent(TCFCLedgerBaseParams& p) override;
};

// ---- print dialogs ----

class TCFCLedgerAccPrnContentFrame : public TAccTransMDRepPrnContentFrame {
  VIVUR_CLASS(TCFCLedgerAccPrnContentFrame)
 public:
  using TAccTransMDRepPrnContentFrame::TAccTransMDRepPrnContentFrame;
  void AfterConstruction() override;
  TCFCLedgerDueControls Due;
};

class TCFCLedgerDetPrnContentFrame : public TDetTransMDRepPrnContentFrame {
  VIVUR_CLASS(TCFCLedgerDetPrnContentFrame)
 public:
  using TDetTransMDRepPrnContentFrame::TDetTransMDRepPrnContentFrame;
  void AfterConstruction() override;
  TCFCLedgerDueControls Due;
};

class TCFCLedgerAccPackPrnContentFrame : public TCFCAPPrnRangeFrame {
  VIVUR_CLASS(TCFCLedgerAccPackPrnContentFrame)
 public:
  explicit TCFCLedgerAccPackPrnContentFrame(TComponent* owner) : TCFCAPPrnRangeFrame(owner) {}
  void AfterConstruction() override;
  TCFCLedgerDueControls Due;
};

class TCFCLedgerBasePrnTmpl;

// The masters' page ("محدوده", "شرايط", "ترتيب"), "محدوده عمليات", the printer.
class TCFCLedgerBasePrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCLedgerBasePrnDlg)
 public:
  explicit TCFCLedgerBasePrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Masters = nullptr, *ts_Range = nullptr;
  TPageControl* pc_Masters = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TFilterCDSFrame* MstFilterFrame = nullptr;
  TSortOrderFrame* MstSortFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TCFCLedgerDueControls* Due = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  // The base, the content, then the voucher range.
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  // The content page's part of the master range.
  struct TContent {
    std::function<void(TCFCLedgerBaseParams&)> Load, Save;
    std::function<void()> Check, ExcelMode;
  };
  template <class ContentFrame, class Range>
  ContentFrame* build(const char* caption, const char* masters);
  TContent content_;
};

class TCFCLedgerAccPrnDlg : public TCFCLedgerBasePrnDlg {
  VIVUR_CLASS(TCFCLedgerAccPrnDlg)
 public:
  using TCFCLedgerBasePrnDlg::TCFCLedgerBasePrnDlg;
  void AfterConstruction() override;
  TCFCLedgerAccPrnContentFrame* ContentFrame = nullptr;
};

class TCFCLedgerDetPrnDlg : public TCFCLedgerBasePrnDlg {
  VIVUR_CLASS(TCFCLedgerDetPrnDlg)
 public:
  using TCFCLedgerBasePrnDlg::TCFCLedgerBasePrnDlg;
  void AfterConstruction() override;
  TCFCLedgerDetPrnContentFrame* ContentFrame = nullptr;
};

class TCFCLedgerAccPackPrnDlg : public TCFCLedgerBasePrnDlg {
  VIVUR_CLASS(TCFCLedgerAccPackPrnDlg)
 public:
  using TCFCLedgerBasePrnDlg::TCFCLedgerBasePrnDlg;
  void AfterConstruction() override;
  TCFCLedgerAccPackPrnContentFrame* ContentFrame = nullptr;
};

// ---- prints ----

// A code range of masters, each with its lines and summary rows as the
// screen computes them; the sums of every master of a run read at its
// first master where the ledger reads them by key. Summary rows print
// bold, credit lines indented by the credit indentation.
class TCFCLedgerBasePrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TCFCLedgerBasePrnTmpl)
 public:
  // Needs the report's facility and 365 (the refusal and a silent abort).
  TCFCLedgerBasePrnTmpl(TComponent* owner, int facility, int formIndex, TDataSetDef* linesDSD, TDataDef* dataDef);
  // The design only.
  TCFCLedgerBasePrnTmpl(TComponent* owner, int facility, TDataSetDef* linesDSD, TDataDef* dataDef);
  TCFCLedgerBaseParams& CFCParams() const { return static_cast<TCFCLedgerBaseParams&>(*Params); }

  virtual std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer(TDataSet* lines) = 0;

  using TBaseTransMDRepPrnTmpl::CreateParams;
  // The spreadsheet path: the rights as an exception, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  void PrepareQuery() override;
  void PrepareTheReport(bool background) override;
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;
  void LinesBndBeforePrint(TBRCustomBand* Sender, bool& printIt);

  // Statements the run sent for the masters' sums.
  int SumStatements() const { return sumStatements_; }

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  virtual const char* MasterNameField() const = 0;
  // The keys of every master the run may print; empty: each master's sums
  // are read with it.
  virtual QString MastersSelect() { return QString(); }

 private:
  void calcCurrent(TDataSet* dataSet);
  int facility_;
  bool sumsRead_ = false, byKey_ = false;
  int sumStatements_ = 0;
  TCFCLedgerBaseCalcer::TSumsByKey sums_;
};

class TCFCLedgerAccPrnTmpl : public TCFCLedgerBasePrnTmpl {
  VIVUR_CLASS(TCFCLedgerAccPrnTmpl)
 public:
  explicit TCFCLedgerAccPrnTmpl(TComponent* owner);
  TCFCLedgerAccPrnTmpl(TComponent* owner, TDataDef* dataDef);
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer(TDataSet* lines) override;

 protected:
  const char* MasterNameField() const override { return "acc_Name"; }
  QString MastersSelect() override;
};

class TCFCLedgerDetPrnTmpl : public TCFCLedgerBasePrnTmpl {
  VIVUR_CLASS(TCFCLedgerDetPrnTmpl)
 public:
  explicit TCFCLedgerDetPrnTmpl(TComponent* owner);
  TCFCLedgerDetPrnTmpl(TComponent* owner, TDataDef* dataDef);
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer(TDataSet* lines) override;

 protected:
  // Each detail's pages to their own file and to the detail's address.
  void BindDataDef(TDataDef* dataDef) override;
  const char* MasterNameField() const override { return "det_Name"; }
};

class TCFCLedgerAccPackPrnTmpl : public TCFCLedgerBasePrnTmpl {
  VIVUR_CLASS(TCFCLedgerAccPackPrnTmpl)
 public:
  explicit TCFCLedgerAccPackPrnTmpl(TComponent* owner);
  TCFCLedgerAccPackPrnTmpl(TComponent* owner, TDataDef* dataDef);
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer(TDataSet* lines) override;

 protected:
  const char* MasterNameField() const override { return "cfcap_Name"; }
};
