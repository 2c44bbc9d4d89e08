// The date ledgers ("خلاصه عمليات يك حساب", facility 240, and "خلاصه
// عمليات يك تفصيلي", 241): one master's operations summed by periods. The
// server returns the master's day totals (dsd_DayLedger, grouped by line
// kind and date); the date ledger calculator turns them into the period
// rows of dsd_Ledger, which the server returns empty.
//
//   TAccDateLedgerMDRepParams p;          // the defaults of the user settings
//   p.SetDetailTableSQL(dayDef);          // then the clauses in the order of
//   p.PrepareCaptions(masterDef, dayDef); // the transaction reports, on the
//   p.SetScreenMasterWhere(masterDef);    // day totals
//   p.SetDetailWhere(dayDef);
//   p.SetDetailOrderBy(dayDef);
//   p.Calculate(wait, masters, ledgerRows, dayRows);
//
// The voucher condition is built from a copy of the voucher choice (see
// TArtParams::AddDateLedgerWhere), so the choice stays as the user made it.
// User-interface thread only.
#pragma once

#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "platform/rtl/Currency.h"

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

class TClientDataSet;
class TColumn;
class TOrvaCDS;
class TParams;

inline constexpr int FacAccDateLedger = 240, FacDetDateLedger = 241, FacPrintDateLedgers = 244;
// The form-definition kinds.
inline constexpr int AccDateLedgerKind = 162, DetDateLedgerKind = 163;
inline constexpr int AccDateLedgerDDId = 134, DetDateLedgerDDId = 135;

inline constexpr char SAccDateLedgerCaption[] = "خلاصه عمليات يك حساب";
inline constexpr char SDetDateLedgerCaption[] = "خلاصه عمليات يك تفصيلي";
// The opening row's colour on screen and in spreadsheets (clMoneyGreen).
inline constexpr unsigned DateLedgerOpeningRowColor = 0xC0DCC0;
inline constexpr char SDateLedgerRemainderOnly[] = "فقط سطرهاي داراي مانده";

// The date ledgers' own header values.
enum TDateLedgerContent : int {
  dlcPeriod = 101,
  dlcSWKinds = 102,
  dlcSWStates = 103,
  dlcDepts = 104,
  dlcKind = 105,
  dlcDetFilter = 106,
  dlcAcc = 107,
  dlcDetLevels = 108,
  dlcSWSummaryEntry = 109,
  dlcSWDetail = 110,
  dlcSWSummary = 111,
};

class TDateLedgerMDRepParams : public TTransMDRepParams {
 public:
  // detail: the detail date ledger. The four settings from the user's.
  explicit TDateLedgerMDRepParams(bool detail);
  ~TDateLedgerMDRepParams() override;

  const bool Detail;
  // The period kind 0..8, the days of kind 8, the dates in the captions
  // and the row appearance of the calculator.
  int DateLedgerKind = 0;
  int DateLedgerDayCount = 0;
  bool DateLedgerShowDates = false;
  int DateLedgerAppCtrl = 0;
  QString KindCaption;

 protected:
  // A descendant's date ledger over its own definitions (the set ledgers).
  TDateLedgerMDRepParams(bool detail, TDataDef* dataDef, TDataSetDef* ledgerDSD, int imageIndex, int formIndex);

 public:
  // ---- virtual operations, in this order ----
  virtual std::unique_ptr<TBaseMstParams> CreateMstParams();
  // Appends the voucher conditions of the day totals.
  virtual void ArtCondition(QString& where);
  // The period rows of every master of the datasets.
  // currentOnly: the current master's alone.
  virtual void Calculate(TWaitForm* wait, TDataSet* masters, TDataSet* ledgerRows, TDataSet* dayRows,
                         bool currentOnly = false);
  // The day totals' definition (of the design module).
  virtual TDataSetDef* LedgerDataSetDef() const;

  // The caption of the period kind as the settings name it.
  QString GetKindCaption() const;
  int LevelMode();

  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  void AddDetailFilter(QString& where) override;
  // The row source and the joins the lines filter and the master mode need.
  void SetDetailTableSQL(TDataSetDef* dayDef) override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) override;
  // The lines filter over the voucher-line list's fields, the master's
  // lines, the voucher condition.
  void SetDetailWhere(TDataSetDef* dayDef) override;
  // That condition; without the master's lines when masterLink is false.
  QString DayLinesWhere(bool masterLink);
  // "tr_LineKind, art_Date" with the opening vouchers apart, else "art_Date".
  void SetDetailOrderBy(TDataSetDef* dayDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

 private:
  QString detFilterCaption_;
};

class TAccDateLedgerMDRepParams : public TDateLedgerMDRepParams {
 public:
  TAccDateLedgerMDRepParams() : TDateLedgerMDRepParams(false) {}
};

class TDetDateLedgerMDRepParams : public TDateLedgerMDRepParams {
 public:
  TDetDateLedgerMDRepParams() : TDateLedgerMDRepParams(true) {}
};

// ---- the screen ----

// The day totals of many masters read in one grouped statement, handed to
// a period calculator one master at a time.
//
//   TMasterDayTotals totals("tr_MasterKey", "art_Date");
//   totals.Read(source, sql, &params);   // key, tr_LineKind, date, sums
//   TDataSet* days = totals.Fill(masters, detail);  // the current master's
class TMasterDayTotals {
 public:
  // The statement's columns: the master's key, tr_LineKind, the date,
  // bal_Deb and bal_Cre; the days dataset has the last four.
  TMasterDayTotals(const QString& keyColumn, const QString& dateColumn);
  ~TMasterDayTotals();
  TMasterDayTotals(const TMasterDayTotals&) = delete;
  TMasterDayTotals& operator=(const TMasterDayTotals&) = delete;
  // Adds the statement's rows to those read before.
  void Read(TOrvaCDS* source, const QString& sql, TParams* params);
  // The rows of a statement over the lines of the members firstMember to
  // lastMember (memberColumns, each a member's key or null, then
  // tr_LineKind, the date, bal_Deb, bal_Cre): each row goes once to every
  // master one of its members belongs to (mastersOf: member to masters)
  // when the least of its members that reach that master lies in the
  // range, so that statements over consecutive ranges of the members count
  // a line reaching a master through two members once. Each of those
  // masters' days is then in kind and date order, equal ones summed.
  void ReadByMembers(TOrvaCDS* source, const QString& sql, const QStringList& memberColumns,
                     const std::unordered_map<int, std::vector<int>>& mastersOf, int firstMember, int lastMember);
  // The day rows of the current master of masters (acc_Key or det_Key), in
  // the statement's order; none for a master without lines.
  TDataSet* Fill(const TDataSet* masters, bool detail);
  TDataSet* Days() const;

 private:
  struct Day {
    QVariant Kind;
    TDateTime Date = 0;
    bool HasDate = false;
    Currency Deb, Cre;
  };
  template <class AddDay>
  void readRows(TOrvaCDS* source, const QString& sql, TParams* params, const AddDay& add);
  QString key_, date_;
  std::unordered_map<int, std::vector<Day>> byMaster_;
  std::unique_ptr<TClientDataSet> days_;
};

// The period rows (`rowsDef`, nested under the masters) are the
// calculator's: the server sends none. They are linked by the lines'
// party column under a condition no row meets, so that the server reads
// the empty rows of a packet of masters in one statement, never one per
// master, over a row source that reads no line. Rows under masters
// without the account's or detail's key (a set's members) are left as
// their definition links them.
void LinkCalculatedRows(TDataSetDef* rowsDef, bool detail);
// The same under masters of another key (an entity's): the rows' `column`
// linked to the master's `masterKey`; left as defined when the master has
// no such field.
void LinkCalculatedRowsTo(TDataSetDef* rowsDef, const QString& masterKey, const QString& column);

class TMenuItem;
class TPopupMenu;
class TToolButton;

class TDateLedgerMDRepCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TDateLedgerMDRepCDSFrame)
 public:
  explicit TDateLedgerMDRepCDSFrame(std::unique_ptr<TDateLedgerMDRepParams> params);
  TDateLedgerMDRepParams& DateParams() const { return static_cast<TDateLedgerMDRepParams&>(GetParams()); }

  TToolButton* btn_Chart = nullptr;
  TPopupMenu* DisplayMenu = nullptr;
  TMenuItem *mi_SetTrans = nullptr, *mi_SetBal = nullptr;

  void AfterConstruction() override;
  void DoCreate() override;
  // The clauses of the day totals; the period rows keep their empty WHERE.
  void ApplyParams() override;
  void ApplyDetailWhere() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  // The template takes the report's choices.
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  // The opening row goes to a spreadsheet in its screen colour.
  void GridToExcelRow(bool& Export, TColor& Color) override;
  // The frame's own date-ledger message opens the dialog of a new one.
  void WndProc(TMessage& message) override;

  // ---- virtual operations, in this order ----
  // The operations of one period (the opening row: of the opening vouchers).
  virtual void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {}
  virtual void ShowPeriodSetBalances(const TArtParams& period, const TFilterDef* filter) {}
  // The current master's name (the chart's title).
  virtual QString MasterName();
  // True on the opening row.
  virtual bool IsOpeningRow();

  // The day totals of the current read; none before it.
  TDataSet* DayRows();
  // The period rows of each master as they arrive.
  void DynCDSAfterOpen(TDataSet* DataSet);
  // The drill-down of the current row: mi_SetBal the set balances, any
  // other sender the operations; nothing without both dates.
  void mi_SetTransClick(TObject* Sender);
  // The chart dialog over the period rows.
  void btn_ChartClick(TObject* Sender);
  void LinesDrawColumnCell(TObject* Sender, const QRect& rect, int dataCol, TColumn* column, quint32 state);
};

class TAccDateLedgerMDRepCDSFrame;
class TDetDateLedgerMDRepCDSFrame;
using TAccDateLedgerFrameMaker = std::function<TAccDateLedgerMDRepCDSFrame*()>;
using TDetDateLedgerFrameMaker = std::function<TDetDateLedgerMDRepCDSFrame*()>;

class TAccDateLedgerMDRepCDSFrame : public TDateLedgerMDRepCDSFrame {
  VIVUR_CLASS(TAccDateLedgerMDRepCDSFrame)
 public:
  TAccDateLedgerMDRepCDSFrame();
  void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) override;

  // One account without the dialog: the period kind (-1 the user's), the
  // details of levels 1..5 and the tags 1..15 as conditions of the lines
  // (0 none; -1 the lines without one, kept only with byPattern, which also
  // drops what the account's pattern does not name), the filter and the
  // voucher choice copied, floating or docked.
  static TAccDateLedgerMDRepCDSFrame* OpenFor(const TAccDateLedgerFrameMaker& make, int accKey, int kind,
                                              bool byPattern, const std::array<int, 5>& detKeys,
                                              const std::array<int, 15>& tags, bool floating,
                                              const TFilterDef* filter, const TArtParams* artParams);
  static TAccDateLedgerMDRepCDSFrame* OpenWithKindAndDets(const TAccDateLedgerFrameMaker& make, int accKey, int kind,
                                                          const std::array<int, 5>& detKeys, bool floating,
                                                          const TFilterDef* filter, const TArtParams* artParams);
  static TAccDateLedgerMDRepCDSFrame* OpenWithDets(const TAccDateLedgerFrameMaker& make, int accKey,
                                                   const TArtParams* artParams, const std::array<int, 5>& detKeys,
                                                   bool floating, const TFilterDef* filter);
};

class TDetDateLedgerMDRepCDSFrame : public TDateLedgerMDRepCDSFrame {
  VIVUR_CLASS(TDetDateLedgerMDRepCDSFrame)
 public:
  TDetDateLedgerMDRepCDSFrame();
  void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) override;
};

// ---- the prints ----

// A code range of masters, each with its period rows: the day totals are
// read with each master and its rows calculated as it becomes current.
class TDateLedgerMDRepPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TDateLedgerMDRepPrnTmpl)
 public:
  // Needs facility 240 (241) and 244 (the refusal message and a silent abort).
  TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail);
  // The design only.
  TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  // The spreadsheet path: the rights checked, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TDateLedgerMDRepParams& DateParams() const { return static_cast<TDateLedgerMDRepParams&>(*Params); }
  // The clauses on the day totals; the masters by the code range.
  void PrepareQuery() override;
  // Each master's rows as it becomes current.
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;

  const bool Detail;

 protected:
  // A descendant's print over its own definitions; the caller has checked
  // the rights and makes the parameters.
  TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail, int formIndex, TDataSetDef* linesDSD, TDataDef* dataDef);
  // A descendant's design over its own definitions.
  TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail, TDataSetDef* linesDSD, TDataDef* dataDef);
  // The status text of a printed page is its master's name; a detail
  // print's pages go one detail account at a time into files and messages.
  void BindDataDef(TDataDef* dataDef) override;

 private:
  void calcCurrent(TDataSet* dataSet);
};

class TAccDateLedgerMDRepPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TAccDateLedgerMDRepPrnTmpl)
 public:
  explicit TAccDateLedgerMDRepPrnTmpl(TComponent* owner) : TDateLedgerMDRepPrnTmpl(owner, false) {}
};

class TDetDateLedgerMDRepPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TDetDateLedgerMDRepPrnTmpl)
 public:
  explicit TDetDateLedgerMDRepPrnTmpl(TComponent* owner) : TDateLedgerMDRepPrnTmpl(owner, true) {}
};

// ---- openers ----
// A missing right stops after the refusal message; an account (detail) no
// master has raises "حساب مورد نظر يافت نشد (يا حذف شده است)" ("تفصيلي ...")
// and frees the frame.
TAccDateLedgerMDRepCDSFrame* ShowAccDateLedgerOfKind(int accKey, int kind, const TArtParams* artParams,
                                                     bool floating, const TFilterDef* filter);
TAccDateLedgerMDRepCDSFrame* ShowAccDateLedger(int accKey, const TArtParams* artParams, const TFilterDef* filter,
                                               bool floating);
// With the dialog, docked; a key of 0 or less leaves the master empty.
TAccDateLedgerMDRepCDSFrame* OpenAccDateLedger(const TAccDateLedgerFrameMaker& make, int accKey);
// Without the dialog in a modal window.
void ShowAccDateLedgerModal(const TAccDateLedgerFrameMaker& make, int accKey);
// The active frame's own answer to 0x8069 (0x8074, 0x8078), else the
// dialog on the account under its cursor.
TAccDateLedgerMDRepCDSFrame* OpenAccDateLedgerForActive(const TAccDateLedgerFrameMaker& make);
TAccDateLedgerMDRepCDSFrame* OpenAccDetDateLedgerForActive(const TAccDateLedgerFrameMaker& make);
TAccDateLedgerMDRepCDSFrame* OpenAccDetTagDateLedgerForActive(const TAccDateLedgerFrameMaker& make);

TDetDateLedgerMDRepCDSFrame* ShowDetDateLedgerOfKind(int detKey, int kind, const TArtParams* artParams,
                                                     bool floating, const TFilterDef* filter);
TDetDateLedgerMDRepCDSFrame* ShowDetDateLedger(int detKey, const TArtParams* artParams, const TFilterDef* filter,
                                               bool floating);
TDetDateLedgerMDRepCDSFrame* OpenDetDateLedger(const TDetDateLedgerFrameMaker& make, int detKey);
void ShowDetDateLedgerModal(const TDetDateLedgerFrameMaker& make, int detKey);
TDetDateLedgerMDRepCDSFrame* OpenDetDateLedgerForActive(const TDetDateLedgerFrameMaker& make);

// The openers of the current-line messages 0x8069, 0x806a, 0x8074 and
// 0x8078 and the main window's commands.
void RegisterDateLedgerReports();
