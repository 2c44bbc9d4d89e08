// The due-date status ledgers: how one master's voucher lines fall due. One
// row sums the lines without a due date, one the lines due before the due
// range, then one row per period of the range (solar month, Christian
// month, day or fiscal year) and one row the lines due after it; each row
// has its own remainder and the running remainder down to it.
//
// They are date ledgers whose periods come from tr_DueDate: the server sums
// the master's lines by line kind and effective due date (dsd_DayDueLedger),
// and the due-date calculator merges the sums into the report rows of
// dsd_DueLedger, which the server returns empty.
//
//   TAccDueDateLedgerParams p;            // the defaults of the user settings
//   p.StDueDate = from; p.EndDueDate = to;
//   p.SetDetailTableSQL(dayDef);          // the grouping columns
//   ...                                   // the clauses as the date ledgers
//   p.Calculate(wait, masters, rows, sums);
//
// Line kinds (tr_LineKind of the sums, tr_Key of the rows): -2 no due date,
// -1 due before the range, 0 inside it, 1 after it. Dates reach the SQL
// as stored dates, never in a format of the client's. User-interface thread
// only.
#pragma once

#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"

#include <vector>

class TComboBox;
class TDateTimeField;

inline constexpr int FacAccDueDateLedger = 352, FacDetDueDateLedger = 353, FacPrintDueDateLedgers = 365;
// The form-definition kinds and the data definitions.
inline constexpr int AccDueDateLedgerKind = 248, DetDueDateLedgerKind = 249;
inline constexpr int AccDueDateLedgerDDId = 176, DetDueDateLedgerDDId = 177;

enum TDueLineKind : int { dueNoDue = -2, dueOldDue = -1, dueInRange = 0, dueWillDue = 1 };

// The content id of the due range caption.
inline constexpr int DueRangeContent = 200;

inline constexpr char SAccDueDateLedgerCaption[] = "خلاصه وضعيت سررسيد يك حساب";
inline constexpr char SDetDueDateLedgerCaption[] = "خلاصه وضعيت سررسيد يك تفصيلي";
inline constexpr char SDueNoDue[] = "جمع عمليات فاقد سررسيد";
inline constexpr char SDueNoDueEn[] = "Sum of transactions without due date";
inline constexpr char SDueOldDue[] = "جمع عمليات سرسيد گذشته";
inline constexpr char SDueOldDueEn[] = "Sum of transactions with old due dates";
inline constexpr char SDueWillDue[] = "جمع عمليات سررسيد آينده";
inline constexpr char SDueWillDueEn[] = "Sum of transactions not dued yet";
inline constexpr char SDueKindNotSupported[] = "DateLedgerKind not supported in Due Reports.";
inline constexpr char SDueRangeOrder[] = "تاريخ شروع محدوده سررسيد بايد کوچکتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SDueDateCaption[] = "تاريخ سررسيد";

// The Persian and the Latin text of a summary row (kinds -2, -1, 1).
void DueSummaryTexts(int lineKind, QString& persian, QString& latin);
// "از %s تا %s" over two due dates: each a solar date behind a right-to-left
// mark, "ابتدا" for no start and "انتها" for no end.
QString DueRangeCaptionOf(TDateTime start, TDateTime end);
// A condition on tr_DueDate for a row of that kind added to the filter:
// -2 none, -1 before the start, 1 after the end, 0 within the period's
// bounds; a bound of 0 adds nothing.
void AddDueDrillDownCondition(int lineKind, TFilterDef* filter, TDateTime start, TDateTime end, TDateTime periodStart,
                              TDateTime periodEnd);

class TDueDateLedgerParams : public TDateLedgerMDRepParams {
 public:
  // The period kind, show dates, row appearance and hides from the user's
  // due-date settings; opening vouchers apart and summary lines broken down
  // into the partial lines that carry the due dates.
  TDueDateLedgerParams(bool detail, TDataDef* dataDef, TDataSetDef* rowsDef, int imageIndex, int formIndex);

  bool HideNoDue = false, HideOldDue = false, HideWillDue = false;
  TDateTime StDueDate = 0, EndDueDate = 0;
  QString DueRangeCaption;

  // The combo of the four period kinds: item to kind 0, 1, 4, 7 and back.
  static int KindFromCombo(TComboBox* combo);
  static void KindToCombo(int kind, TComboBox* combo);
  static int KindFromItem(int item);
  static int ItemOfKind(int kind);

  TDataSetDef* LedgerDataSetDef() const override;
  // The base's row source and joins, then the grouping columns.
  void SetDetailTableSQL(TDataSetDef* dayDef) override;
  void SetDetailOrderBy(TDataSetDef* dayDef) override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  // The voucher conditions, then the hidden categories left out.
  void ArtCondition(QString& where) override;
  void Calculate(TWaitForm* wait, TDataSet* masters, TDataSet* ledgerRows, TDataSet* dayRows,
                 bool currentOnly = false) override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

  // The grouping columns' SQL.
  QString LineKindSQL() const;
  QString EffDueDateSQL() const;
  // The drill-down condition of a row (see AddDueDrillDownCondition).
  void AddDrillDownCondition(int lineKind, TFilterDef* filter, TDateTime periodEnd, TDateTime periodStart) const;
  // ---- a print's sums, in statements of a packet of masters each ----
  // The keys of the masters the master definition selects, as the body of
  // a free statement (without "select").
  QString PrintMasterKeysSQL(TDataSetDef* masterDef) const;
  // Masters that gather lines by code (group accounts, details of a level):
  // the accounts (details) under each of those masters, as the body of a
  // free statement of the pairs tr_MasterKey, tr_MemberKey. Empty for
  // operational masters: each is its own only member.
  QString MemberPairsSQL(const std::vector<int>& masterKeys);
  // The lines' columns that name a member: tr_AccKey, or tr_Det<n>Key of
  // each detail level the voucher choice counts (none: no line counts).
  QStringList MemberColumns();
  // The sums of the lines of those members in one statement over the day
  // sums' row source, joins and conditions: the member columns,
  // tr_LineKind, tr_EffDueDate, bal_Deb and bal_Cre, grouped by all but
  // the sums.
  QString GroupedDaySumsSQL(TDataSetDef* dayDef, const std::vector<int>& memberKeys);
};

// Builds the report rows of every master (or the current one) from the
// sums by line kind and effective due date.
class TDueDateLedgerCalcer {
 public:
  TDueDateLedgerCalcer(TWaitForm* wait, TDataSet* reportRows, TDataSet* sums, TDataSet* masters,
                       const TDueDateLedgerParams& params);
  // A sums dataset without bal_Deb, bal_Cre, tr_LineKind or tr_EffDueDate
  // raises before anything is written; a period kind other than 0, 1, 4 or
  // 7 raises SDueKindNotSupported at the first in-range sum; the wait
  // window's stop button ends the run with a silent abort.
  void Run(bool allMasters = true);

  // The first and last day of the period of that kind holding the date.
  static void PeriodBounds(int kind, TDateTime date, TDateTime& first, TDateTime& last);

 private:
  void bindFields();
  void calcMaster();
  void flush();

  TWaitForm* wait_;
  TDataSet* rows_;
  TDataSet* sums_;
  TDataSet* masters_;
  int kind_, appearance_;
  bool showDates_;

  TField *fDeb_ = nullptr, *fCre_ = nullptr, *fLineKind_ = nullptr, *fDueDate_ = nullptr;
  TPeriodRowFields out_;

  Currency periodDeb_, periodCre_, runDeb_, runCre_;
  int currentKind_ = dueNoDue;
  TDateTime periodFirst_ = 0, periodLast_ = 0;
  int periodNumber_ = 1;
  int total_ = 0, done_ = 0;
};

class TAccDueDateLedgerParams : public TDueDateLedgerParams {
 public:
  TAccDueDateLedgerParams();
};

class TDetDueDateLedgerParams : public TDueDateLedgerParams {
 public:
  TDetDueDateLedgerParams();
};

// ---- the screen ----

class TDueDateLedgerCDSFrame : public TDateLedgerMDRepCDSFrame {
  VIVUR_CLASS(TDueDateLedgerCDSFrame)
 public:
  explicit TDueDateLedgerCDSFrame(std::unique_ptr<TDueDateLedgerParams> params);
  TDueDateLedgerParams& DueParams() const { return static_cast<TDueDateLedgerParams&>(GetParams()); }

  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  // The summary rows (tr_Key not 0) are coloured.
  bool IsOpeningRow() override;
  // The operations of the current row's slice of due dates: the lines
  // filter with the row's due-date condition, the voucher choice unchanged.
  void btn_DetViewClick(TObject* Sender);
};

class TAccDueDateLedgerCDSFrame : public TDueDateLedgerCDSFrame {
  VIVUR_CLASS(TAccDueDateLedgerCDSFrame)
 public:
  TAccDueDateLedgerCDSFrame();
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) override;

  // With the dialog; a key no account has leaves the account to choose.
  static TAccDueDateLedgerCDSFrame* ShowAccDueDateLedger(int accKey);
  // Without the dialog; an unknown account raises "حساب مورد نظر يافت نشد
  // (يا حذف شده است)" and frees the frame.
  static TAccDueDateLedgerCDSFrame* OpenAccDueDateLedger(int accKey, const TArtParams* artParams, bool floating,
                                                         const TFilterDef* filter);
};

class TDetDueDateLedgerCDSFrame : public TDueDateLedgerCDSFrame {
  VIVUR_CLASS(TDetDueDateLedgerCDSFrame)
 public:
  TDetDueDateLedgerCDSFrame();
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) override;

  static TDetDueDateLedgerCDSFrame* ShowDetDueDateLedger(int detKey);
  static TDetDueDateLedgerCDSFrame* OpenDetDueDateLedger(int detKey, const TArtParams* artParams, bool floating,
                                                         const TFilterDef* filter);
};

// ---- the prints ----

// A code range of masters, each with its due-date rows.
class TDueDateLedgerPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TDueDateLedgerPrnTmpl)
 public:
  // Needs facility 352 (353) and 365 (the refusal message and a silent
  // abort).
  TDueDateLedgerPrnTmpl(TComponent* owner, bool detail);
  using TDateLedgerMDRepPrnTmpl::CreateParams;
  // The spreadsheet path and a changed template: the rights checked again.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TDueDateLedgerParams& DueParams() const { return static_cast<TDueDateLedgerParams&>(*Params); }
  ~TDueDateLedgerPrnTmpl() override;
  // The date ledger's steps; then the day sums are no nested read, the
  // report rows are linked for reads of many masters at once and the
  // masters come in packets of the server's batch.
  void PrepareQuery() override;
  // The sums of all masters read with the first: for each packet of
  // masters, their members in one statement (masters by code) and the
  // members' sums in one statement a batch of members' keys, never one a
  // master; each master's rows as it becomes current.
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;

  // The members whose lines one sums statement reads (the server's batch
  // of keys): a statement over the lines of every account ran past the
  // server's statement time limit.
  int MembersPerStatement;

 private:
  std::unique_ptr<TMasterDayTotals> readSums();
  void calcCurrent(TDataSet* dataSet);
  std::unique_ptr<TMasterDayTotals> sums_;
};

class TAccDueDateLedgerPrnTmpl : public TDueDateLedgerPrnTmpl {
  VIVUR_CLASS(TAccDueDateLedgerPrnTmpl)
 public:
  explicit TAccDueDateLedgerPrnTmpl(TComponent* owner) : TDueDateLedgerPrnTmpl(owner, false) {}
};

class TDetDueDateLedgerPrnTmpl : public TDueDateLedgerPrnTmpl {
  VIVUR_CLASS(TDetDueDateLedgerPrnTmpl)
 public:
  explicit TDetDueDateLedgerPrnTmpl(TComponent* owner) : TDueDateLedgerPrnTmpl(owner, true) {}
};

// The main window's commands.
void RegisterDueDateLedgerReports();
