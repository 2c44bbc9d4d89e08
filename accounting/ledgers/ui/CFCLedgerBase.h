// The base of the ledgers that split one master's operations (an account,
// a detail account, a receipt/payment entity) by the due date of each line:
// the lines due inside a due range in due-date order with running debit,
// credit and remainders, and up to three summary rows: the lines without a
// due date, those due before the range and those due after it.
//
// A concrete ledger gives the master part (CreateMstParams), the master's
// lines statement for the sums (OpeningSumSQL), its calculator (CreateCalcer)
// and the operations a summary row opens (DrillDown). Its lines definition
// carries the client columns tr_RepOrder, tr_FloatDeb, tr_FloatCre,
// tr_RemDebPos, tr_RemCrePos and tr_LineKind and is ordered by
// "tr_DueDate, art_Date, art_OwnerSW, art_Num, tr_Order".
//
// Line kinds (tr_LineKind): -2 no due date, -1 due before the range, 0 a
// line due inside it, 1 due after it. The sums of a master are read in one
// statement, those of all masters of a run in one grouped by master when
// the ledger names the lines' key column (OpeningSumsByKeySQL). When the
// lines read were cut at the read limit the report says so, and the
// after-range row's running values come from the server's sums, never from
// the cut list. User-interface thread only.
#pragma once

#include "accounting/ledgers/ui/TransMDRep.h"

#include <QVariantList>

#include <unordered_map>

class TColumn;
class TOrvaCDS;
class TPanel;

// The read limit of the lines.
inline constexpr int CFCLedgerTopRecCount = 32000;
inline constexpr char SCFCLedgerLinesCut[] = "سطرهاي اين گزارش بيش از %1 سطر است؛ فقط %1 سطر نخست نمايش داده شده است.";

class TCFCLedgerBaseParams : public TTransMDRepParams {
 public:
  // The hides from the user's split-ledger settings; opening vouchers apart
  // and summary lines broken down into the partial lines that carry the
  // due dates.
  TCFCLedgerBaseParams(TDataDef* dataDef, TDataSetDef* linesDSD, int imageIndex, int formIndex);

  TDateTime StDueDate = 0, EndDueDate = 0;
  bool HideNoDue = false, HideOldDue = false, HideWillDue = false;
  QString DueRangeCaption;

  // ---- virtual operations, in this order ----
  virtual std::unique_ptr<TBaseMstParams> CreateMstParams() = 0;
  // The voucher conditions of the lines, the opening vouchers' rule with them.
  virtual void ArtCondition(QString& where);

  // Which summary rows a master gets.
  bool ShowsNoDue() const { return !HideNoDue; }
  bool ShowsOldDue() const { return !HideOldDue && StDueDate != 0; }
  bool ShowsWillDue() const { return !HideWillDue && EndDueDate != 0; }
  // "tr_DueDate is not null" and within the range's set ends.
  QString InRangeCondition() const;

  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return CreateMstParams(); }
  // The lines due inside the range, the master's lines, the voucher
  // conditions; the lines filter is not part of it.
  void SetDetailWhere(TDataSetDef* linesDef) override;
  // The order of the lines definition stands.
  void SetDetailOrderBy(TDataSetDef*) override {}
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;
  // The due-date condition of a summary row of that kind.
  void AddDrillDownCondition(int lineKind, TFilterDef* filter) const;
};

class TCFCLedgerBaseCalcer {
 public:
  // The sums are read through `sums` (a dataset of the report's server).
  TCFCLedgerBaseCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* masters, TCFCLedgerBaseParams& params,
                       TOrvaCDS* sums);
  virtual ~TCFCLedgerBaseCalcer();
  TCFCLedgerBaseCalcer(const TCFCLedgerBaseCalcer&) = delete;
  TCFCLedgerBaseCalcer& operator=(const TCFCLedgerBaseCalcer&) = delete;

  // ---- virtual operations, in this order ----
  // The line fields; a concrete calculator calls it first, then binds its
  // master's fields.
  virtual void BindFields();
  // The current master's lines for the sums: "from <source> inner join
  // _Arts on tr_EffArtKey = art_Key [joins] where (<master condition>)",
  // values as "?" with their parameters.
  virtual void OpeningSumSQL(QString& fromWhere, QVariantList& params) = 0;
  // The lines of the masters by their key, for the sums of every master of
  // a run (a print over a code range) in one statement grouped by master:
  // "from <source> inner join _Arts on tr_EffArtKey = art_Key [joins]",
  // the lines' column holding the master's key (tr_AccKey) and the
  // master's key field (acc_Key). Left empty (a master that gathers lines
  // by code, say), each master's sums are read through OpeningSumSQL.
  virtual void OpeningSumsByKeySQL(QString& from, QString& keyColumn, QString& masterKeyField) {}

  // No due date, before and after the range, within it (server sums).
  struct TSums {
    Currency NoDueDeb, NoDueCre, OldDeb, OldCre, WillDeb, WillCre, InDeb, InCre;
    int InCount = 0;
  };
  using TSumsByKey = std::unordered_map<int, TSums>;

  // Every master's computed columns and summary rows. The wait window's
  // stop button ends it with a silent abort.
  void Run();
  // The current master alone: a print calculates each master as it
  // becomes current, its lines read with it.
  void RunCurrent();
  // The sums of every master whose key the select names (one column), in
  // one statement grouped by master; false (nothing read) when the ledger
  // reads its masters' sums one by one.
  bool ReadSumsOf(const QString& keysSelect, TSumsByKey& out);
  // When set, the masters' sums are taken from here (none: zero).
  const TSumsByKey* RunSums = nullptr;
  // Some master had more lines in the range than were read.
  bool LinesCut() const { return cut_; }

 protected:
  // The lines source of the voucher choice (the modules' row source).
  QString LinesSource() const;
  TWaitForm* Wait;
  TDataSet* Lines;
  TDataSet* Masters;
  TCFCLedgerBaseParams& Params;

 private:
  QString sumColumns() const;
  void readGrouped(const QString& keysText, TSumsByKey& out);
  static TSums sumsAt(const TDataSet& row, int first);
  void readSumsByKey();
  void calcMaster();
  void loadOpeningSums();
  void addSummaryRows();
  void addRow(int kind, const char* persian, const char* latin, Currency deb, Currency cre, Currency cumDeb,
              Currency cumCre);

  TOrvaCDS* sums_;
  TField *fDeb_ = nullptr, *fCre_ = nullptr, *fLineKind_ = nullptr, *fNum_ = nullptr;
  TField *fRepOrder_ = nullptr, *fDesc_ = nullptr, *fOtherDesc_ = nullptr, *fAmount_ = nullptr,
         *fAmountNeg_ = nullptr, *fRemDebPos_ = nullptr, *fRemCrePos_ = nullptr, *fCalcNum_ = nullptr,
         *fFloatDeb_ = nullptr, *fFloatCre_ = nullptr;
  int total_ = 0, done_ = 0, rowNumber_ = 1, linesRead_ = 0;
  // No due date, before and after the range, within it (server sums).
  Currency noDueDeb_, noDueCre_, oldDeb_, oldCre_, willDeb_, willCre_, inDeb_, inCre_;
  int inCount_ = 0;
  Currency runDeb_, runCre_;
  bool cut_ = false;
  // The sums of every master read at once, by the master's key.
  bool byKey_ = false;
  QString keyColumn_;
  TField* keyField_ = nullptr;
  TSumsByKey sumsByKey_;
};

class TOrvaDragDBGridObject;

class TCFCLedgerBaseCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TCFCLedgerBaseCDSFrame)
 public:
  explicit TCFCLedgerBaseCDSFrame(std::unique_ptr<TCFCLedgerBaseParams> params);
  ~TCFCLedgerBaseCDSFrame() override;
  TCFCLedgerBaseParams& CFCParams() const { return static_cast<TCFCLedgerBaseParams&>(GetParams()); }

  // ---- virtual operations, in this order ----
  virtual std::unique_ptr<TCFCLedgerBaseCalcer> CreateCalcer() = 0;
  // The operations of the current master under the filter; nothing here.
  virtual void DrillDown(const TArtParams& artParams, const TFilterDef* filter) {}

  TPanel* pnl_LimitedRead = nullptr;

  void AfterConstruction() override;
  void DoCreate() override;
  // Summary rows go to a spreadsheet in their screen colour.
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  // The print takes every parameter of the screen.
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;

  // A summary row (kind not 0) under the cursor.
  bool IsSummaryRow();
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);
  // A line: its voucher; a summary row: the operations of its due dates.
  void btn_DetViewClick(TObject* Sender);
  void LinesDrawColumnCell(TObject* Sender, const QRect& rect, int dataCol, TColumn* column, quint32 state);

 private:
  std::unique_ptr<TOrvaDragDBGridObject> dragSource_;
};
