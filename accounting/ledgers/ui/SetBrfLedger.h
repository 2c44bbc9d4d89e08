// The set brief ledgers ("خلاصه مانده حسابهاي يك مجموعه", facility 272, and
// "خلاصه مانده تفصيليهاي يك مجموعه", 273): one grid row per member of a set,
// in the set's order, with the opening remainder, one column pair per period
// of the chosen kind and the totals. The server sums each member's day
// totals over its code prefix; the date ledger calculator turns them into
// period rows, which the screen folds into the period columns (the pivot).
// The print keeps the period rows: one block per member.
//
//   ShowAccSetBrfLedger(nullptr);            // the dialog, docked
//   RegisterSetBrfLedgerReports();           // the main window's commands
#pragma once

#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "platform/rtl/Currency.h"
#include "ui/framework/ChartDlgs.h"

#include <unordered_map>
#include <vector>

class TClientDataSet;
class TLabel;
class TOrvaCDS;
class TParams;
class TSetBrfLedgerParams;

inline constexpr int FacAccSetBrfLedger = 272, FacDetSetBrfLedger = 273;
inline constexpr int AccSetBrfLedgerKind = 199, DetSetBrfLedgerKind = 200;

inline constexpr char SAccSetBrfLedgerCaption[] = "خلاصه مانده حسابهاي يك مجموعه";
inline constexpr char SDetSetBrfLedgerCaption[] = "خلاصه مانده تفصيليهاي يك مجموعه";
inline constexpr char SSetBrfColumnDesc[] = "شرح ستون تحت مكاننما: ";

// The number of periods of the kind between two dates, as the date ledger
// calculator makes them for one master (the opening row not counted). A
// run of days without a day count above 0 is refused with its message (an
// exception), so the count always ends.
int SetBrfPeriodCount(int kind, int dayCount, TDateTime from, TDateTime to);

// The name of the period field of a side and an index ("tr_RemDeb3"); the
// index of a name that is one, else -1 (the templates are none).
QString SetBrfPeriodField(bool debit, int index);
int SetBrfPeriodIndex(const QString& fieldName);

class TSetBrfLedgerCDSParams : public TDateLedgerMDRepParams {
 public:
  ~TSetBrfLedgerCDSParams() override;

  TSetBrfLedgerParams& SetParams() const { return *setParams_; }
  // The periods of the last run, counted before each.
  int PeriodCount = 0;

  // ---- virtual operations, in this order ----
  virtual std::unique_ptr<TSetBrfLedgerParams> CreateSetParams() = 0;
  // The day totals' joins: each as the lines filter needs it, the
  // accounts always (accounts) or for a group-account restriction
  // (details), the details of the chosen levels.
  virtual void SetDayLedgerJoins(TDataSetDef* dayDef);
  virtual void SetMasterWhere(TDataSetDef* masterDef);
  // The lines filter, the member's code prefix, the voucher conditions and
  // (details) the account restriction.
  virtual void SetDayLedgerWhere(TDataSetDef* dayDef);
  // The user's order, then the set's.
  virtual void SetMasterOrderBy(TDataSetDef* masterDef);
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

  // The steps of a run over the definitions of a screen or a print: the
  // periods counted, the set checked (gone: its message and a silent
  // abort), the joins, the row source, the conditions, the orders and the
  // captions. The calculator's settings follow the set parameters.
  void Apply(TDataSetDef* masterDef, TDataSetDef* dayDef);
  // The day totals of every member of the set in one statement, over the
  // day totals' row source, joins and conditions, the member's code prefix
  // joined instead of bound: the member's key (tr_MemberKey), the line
  // kind, the date and the sums, ordered by member, then as the day totals.
  // The members lead the plan: the set's lines, their accounts (details),
  // then the lines of each member's code range. The set's key is the
  // parameter SetKey, added to params when given.
  QString GroupedDayLedgerSQL(TDataSetDef* dayDef, TParams* params = nullptr) const;
  // The period rows of every member from those totals (read through
  // `source`), each member's own handed to the calculator in turn; every
  // period yields a row. The wait window's stop button abandons the run.
  void CalculateGrouped(TWaitForm* wait, TOrvaCDS* source, TDataSetDef* dayDef, TDataSet* members,
                        TDataSet* ledgerRows);
  // The period rows (`rowsDef`, nested under the members) linked for
  // reads of many members at once (LinkCalculatedRows).
  void LinkLedgerRows(TDataSetDef* rowsDef) const { LinkCalculatedRows(rowsDef, Detail); }

  void StepMaster(bool forward) override;
  void SetScreenMasterWhere(TDataSetDef* masterDef) override { SetMasterWhere(masterDef); }
  void SetPrintMasterWhere(TDataSetDef* masterDef) override { SetMasterWhere(masterDef); }
  void SetPrintMasterOrderBy(TDataSetDef* masterDef) override { SetMasterOrderBy(masterDef); }
  void SetDetailTableSQL(TDataSetDef* dayDef) override;
  void SetDetailWhere(TDataSetDef* dayDef) override { SetDayLedgerWhere(dayDef); }
  TDataSetDef* LedgerDataSetDef() const override;

 protected:
  explicit TSetBrfLedgerCDSParams(bool detail);
  std::unique_ptr<TSetBrfLedgerParams> setParams_;

 private:
  // The day totals' conditions with the member condition given.
  QString dayLedgerWhere(const QString& member) const;
  QString sortCaption_;
};

class TAccSetBrfLedgerCDSParams : public TSetBrfLedgerCDSParams {
 public:
  TAccSetBrfLedgerCDSParams();
  std::unique_ptr<TSetBrfLedgerParams> CreateSetParams() override;
};

class TDetSetBrfLedgerCDSParams : public TSetBrfLedgerCDSParams {
 public:
  TDetSetBrfLedgerCDSParams();
  std::unique_ptr<TSetBrfLedgerParams> CreateSetParams() override;
};

// ---- the screen ----

class TSetBrfLedgerCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TSetBrfLedgerCDSFrame)
 public:
  explicit TSetBrfLedgerCDSFrame(std::unique_ptr<TSetBrfLedgerCDSParams> params);
  TSetBrfLedgerCDSParams& BrfParams() const { return static_cast<TSetBrfLedgerCDSParams&>(GetParams()); }
  bool Detail() const { return BrfParams().Detail; }

  TToolButton* btn_ReverseAmnts = nullptr;
  TToolButton* btn_Chart = nullptr;
  TPopupMenu* menu_Display = nullptr;
  TMenuItem *mi_DateLedger = nullptr, *mi_Trans = nullptr, *mi_Ledger = nullptr;
  TLabel* lbl_Desc = nullptr;

  // acc_Name or det_Name: the chart's labels.
  virtual QString GetNameFieldName() const;

  void AfterConstruction() override;
  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  void btn_NextPrevClick(TObject* Sender);

  // The member's date ledger, operations or ledger (a key of 1 or more).
  void mi_DateLedgerClick(TObject* Sender);
  void mi_TransClick(TObject* Sender);
  void mi_LedgerClick(TObject* Sender);
  // Every amount of every row negated; twice restores them.
  void btn_ReverseAmntsClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);

  // The member's key of the current row; 0 without one.
  int CurrentMemberKey();
  // The grid's columns for the period count: the generated fields first.
  void ArrangeColumns();
  // The pivot of the calculator's rows into the period columns.
  void DynCDSAfterOpen(TDataSet* ds);
  // The title of the current column under the grid.
  void ShowColumnDesc();

 private:
  void omitEmpty();
};

class TAccSetBrfLedgerCDSFrame : public TSetBrfLedgerCDSFrame {
  VIVUR_CLASS(TAccSetBrfLedgerCDSFrame)
 public:
  TAccSetBrfLedgerCDSFrame();
};

class TDetSetBrfLedgerCDSFrame : public TSetBrfLedgerCDSFrame {
  VIVUR_CLASS(TDetSetBrfLedgerCDSFrame)
 public:
  TDetSetBrfLedgerCDSFrame();
};

using TSetBrfLedgerFrameMaker = std::function<TSetBrfLedgerCDSFrame*()>;
// With the dialog (facility 272 or 273 first). A failure frees the frame
// and passes on; a missing right stops after the refusal message.
TSetBrfLedgerCDSFrame* ShowAccSetBrfLedger(const TSetBrfLedgerFrameMaker& make);
TSetBrfLedgerCDSFrame* ShowDetSetBrfLedger(const TSetBrfLedgerFrameMaker& make);

// ---- the chart ----

// The members' opening and period columns as bars, labelled by the members'
// names; the period kind under the chart and the range at its foot.
class TSetBrfLedgerChartDlg : public TTwoDimChartDlg {
  VIVUR_CLASS(TSetBrfLedgerChartDlg)
 public:
  using TTwoDimChartDlg::TTwoDimChartDlg;
  QStringList ChartFields;
  QString LabelFieldName, KindCaption, RangeText;

  bool IsChartableColumn(const QString& fieldName) override;
  TField* LabelField() override;
  void ApplyToChart(TChartData& chart) override;

  // Creates, sets up and shows the dialog modally over the report's master
  // grid; true after OK.
  static bool ShowChart(TSetBrfLedgerCDSFrame* frame, const QStringList& fields, const QString& labelField,
                        const QString& setName, const QString& kindCaption, const QString& rangeText);
};

// ---- the print ----

class TSetBrfLedgerPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TSetBrfLedgerPrnTmpl)
 public:
  // Needs facility 272 (273) and 244 (the refusal message and a silent abort).
  TSetBrfLedgerPrnTmpl(TComponent* owner, bool detail);
  using TDateLedgerMDRepPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TSetBrfLedgerCDSParams& BrfParams() const { return static_cast<TSetBrfLedgerCDSParams&>(*Params); }
  ~TSetBrfLedgerPrnTmpl() override;
  // The run's steps on the template's own definitions; the day totals are
  // no nested read.
  void PrepareQuery() override;
  // The day totals of all members read in one statement with the first
  // member; each member's period rows as it becomes current.
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;
  // A member prints only with a period row, whatever the user's option.
  bool CheckHasData() override;

 protected:
  // The bands' descriptions, the members' progress and the members'
  // packets as large as the server's batched nested reads.
  void BindDataDef(TDataDef* dataDef) override;

 private:
  void calcCurrent(TDataSet* dataSet);
  std::unique_ptr<TMasterDayTotals> dayTotals_;
  // One calculator for the run's members: the period range it works out
  // (the year's last voucher asks the server) is the same for each.
  std::unique_ptr<TDateLedgerCalcer> calc_;
};

class TAccSetBrfLedgerPrnTmpl : public TSetBrfLedgerPrnTmpl {
  VIVUR_CLASS(TAccSetBrfLedgerPrnTmpl)
 public:
  explicit TAccSetBrfLedgerPrnTmpl(TComponent* owner) : TSetBrfLedgerPrnTmpl(owner, false) {}
};

class TDetSetBrfLedgerPrnTmpl : public TSetBrfLedgerPrnTmpl {
  VIVUR_CLASS(TDetSetBrfLedgerPrnTmpl)
 public:
  explicit TDetSetBrfLedgerPrnTmpl(TComponent* owner) : TSetBrfLedgerPrnTmpl(owner, true) {}
};

// The main window's commands mi_AccSetBrfLedger and mi_DetSetBrfLedger.
void RegisterSetBrfLedgerReports();
