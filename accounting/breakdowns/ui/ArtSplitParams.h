// The voucher split report's engine: one row per voucher, its lines split
// into the amount columns the user places on the report's form. A column is
// one of five amount kinds (debit, credit, positive debit or credit
// remainder, line count) and a condition kept as XML in the control's
// designer data; equal conditions of one kind share one column.
//
// The lines sub-select numbers every line, per kind, by the first condition
// it meets ("ColNum<k>"); the report's _MainSQ groups those lines by voucher
// and sums each column conditionally ("ColSum<k>_<i>"), so every column of
// every voucher comes from one statement that joins each voucher to a single
// row of sums. After the read the client fills the row sums and, on
// request, appends the balancing, total and before-the-range rows: the sum
// of a column over all rows is then its history plus its range total.
//
//   TArtSplitParams p;                          // over dd_ArtSplit
//   p.UseColumnField(name, sql, xml, changed);  // art_Deb_ -> art_Deb_0 ...
//   p.ApplyToDataSetDef(def, false);            // _MainSQ, WHERE, ORDER BY
//   CalcArtSplit(p, dataSet, wait);             // row sums, history rows
//
// Condition texts reach SQL only as quoted literals, dates as dialect date
// literals and integers; the statement runs read-only under the caller's
// read confinement on the server.
#pragma once

#include "accounting/balances/ui/MLBalCond.h"
#include "accounting/ledgers/ui/ArtRangeTexts.h"
#include "platform/rtl/Currency.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>
#include <array>
#include <memory>
#include <vector>

class TArtParams;
class TComponent;
class TDataSet;
class TDataSetDef;
class TField;
class TFilterDef;
class TOrvaCDS;
class TSortDef;
class TWaitForm;

inline constexpr char SArtSplitTitle[] = "تفكيك اسناد به اجزاء";
inline constexpr int FacArtSplit = 840;
inline constexpr int ArtSplitDDId = 389;
// The form, column-set and print-template kind of the report.
inline constexpr int ArtSplitKind = 781;
// The voucher filter's stored-set id.
inline constexpr int ArtSplitFilterGroup = 4;
inline constexpr int ArtSplitColKinds = 5;

inline constexpr char SArtSplitHistoryWait[] = "محاسبه سطر حاصل از عمليات پيش از محدوده گزارش";
inline constexpr char SArtSplitInRange[] = "جمع عمليات در محدوده گزارش";
inline constexpr char SArtSplitInRangeEn[] = "Sum of transaction in report";
inline constexpr char SArtSplitBeforeRange[] = "جمع عمليات پيش از محدوده گزارش";
inline constexpr char SArtSplitBeforeRangeEn[] = "Sum of transactions before start of report";

// art_LineKind of a row.
enum TArtSplitLineKind : int { aslVoucher = 0, aslRangeTotal = 1, aslHistory = 2, aslBalancing = 3 };

// The column prefix field of an amount kind (0..4) and its row sum field.
const char* ArtSplitPrefix(int kind);
const char* ArtSplitSumField(int kind);
// The kind of a field named exactly as a prefix; -1 for any other name.
int ArtSplitKindOfField(const QString& fieldName);

// One column condition: the grouped balances' condition with its flag of
// counting in the row sum, and at run time its bound field and grand total.
class TASCond : public TMLBalCond {
 public:
  explicit TASCond(const QString& xmlText = QString());

  bool ApplySum = false;
  // Run time.
  TField* Field = nullptr;
  Currency Total;

  // ReadXML: the attributes of the voucher split's conditions (no check
  // states).
  void LoadFromXML(const TDOMDocument& doc) override;
  // Equal restrictions and the same row-sum flag.
  bool SameAs(const TMLBalCond& other) const override;
  QString BuildWhere() const { return GetWhereSQL(); }
  // Bit 0 the account table, bit n detail table dn.
  void UseJoins(int& joins) const { AddUsedJoins(joins); }
};

// The conditions of one amount kind in column order, with the bound row
// sum field and its grand total.
class TASColCondList {
 public:
  explicit TASColCondList(int kind) : Kind(kind) {}
  const int Kind;
  TField* SumField = nullptr;
  Currency SumTotal;
  // The row sum field reads the statement's `RowSumExpr`: the passes only
  // add it up.
  bool SumFromServer = false;

  int Count() const { return int(items_.size()); }
  TASCond* Items(int index) const { return items_.at(size_t(index)).get(); }
  int Add(std::unique_ptr<TASCond> cond);
  void Clear() {
    items_.clear();
    SumFromServer = false;
  }
  // The first condition equal to `cond`; -1 when none.
  int IndexOfSame(const TASCond& cond) const;
  // "ColNum<k> = (case when <cond> then <i> ... else cast(null as int) end)";
  // "ColNum<k> = cast(null as int)" without conditions.
  QString BuildColNumColumn() const;
  void UseJoins(int& joins) const;
  // The value of a kind's line in the lines sub-select.
  static QString LineValue(int kind);
  // A voucher's sum of the conditions that count in its row sum, from the
  // columns of the voucher's row of sums.
  QString RowSumExpr() const;
  // The result fields in the open dataset (a missing one stays unbound).
  void BindFields(TDataSet* ds);
  void ResetTotals();
  // The row's sum of the conditions that count in it, into the row sum
  // field unless the statement gave it; every grand total grows by the
  // row's values.
  void AccumulateRow();
  // The columns' values of the rows at the view positions recNo .. recNo +
  // count - 1, read without moving the cursor: a column the dataset keeps
  // as whole numbers a stretch at a time, any other row by row.
  void ReadRows(TDataSet* ds, int recNo, int count);
  // AccumulateRow of row i of the rows last read, without a row sum to
  // write (only the statement's, or none).
  void AccumulateReadRow(int i);
  // The row sum of the current row, grand totals untouched.
  void WriteRowSum();
  // The current row holds the grand totals, each multiplied by `sign`.
  void WriteTotals(int sign);

 private:
  Currency valueOf(const TASCond& c) const;
  void setValue(TField* f, Currency v) const;
  std::vector<std::unique_ptr<TASCond>> items_;
  // The rows last read, column after column, readCount_ values each.
  std::vector<Currency> read_;
  int readCount_ = 0;
  std::vector<int64_t> wholes_;
  std::vector<uint8_t> nulls_;
};

class TArtSplitParams : public TReportParams {
 public:
  explicit TArtSplitParams(TDataDef* dataDef = nullptr);
  ~TArtSplitParams() override;

  TASColCondList& ColCondList(int kind) const { return *lists_.at(size_t(kind)); }
  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* Filter() const { return filter_; }
  TSortDef* Sort() const { return sort_; }
  bool HideInactive = true;
  bool IncludeHistory = true;

  // The range, the filter, the sort and the two flags (never the columns).
  void Assign(const TArtSplitParams& source);
  // The flag as it takes effect: the special processing of opening
  // vouchers always shows the rows before the range.
  bool HistoryShown() const;

  // OnUseField of a dataset built from a form: a column prefix field
  // becomes the field of its condition's column (see the file's head).
  void UseColumnField(QString& fieldName, QString& sqlExpr, const QString& xmlData, bool& changed);
  // The columns are rebuilt by each SELECT a form's controls build.
  void ClearColumns();
  // The lines sub-select (as "_MainSQ"); in history mode the lines before
  // the range (a single empty row when the range has none).
  QString BuildMainSubQuery(bool history);
  QString BuildHistorySQL();
  // _MainSQ (without the lines of no column when those are hidden), the
  // ORDER BY (with merge the definition's own order first) and the header
  // texts.
  void ApplyToDataSetDef(TDataSetDef* def, bool mergeOrder);
  void GetVirtualValue(int contentId, QVariant& value) const;

 private:
  QString historyFrom(bool& hasHistory);
  // The report's _MainSQ: one row per voucher with its column sums and
  // line count ("tr_LineCount"), without the hidden lines.
  QString buildVoucherSubQuery();
  // The lines sub-select; with `voucherOrder` each line carries its
  // voucher's date, number and key as well.
  QString buildLines(bool history, bool voucherOrder);
  std::array<std::unique_ptr<TASColCondList>, ArtSplitColKinds> lists_;
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;
  TFilterDef* filter_ = nullptr;
  TSortDef* sort_ = nullptr;
  TArtRangeTexts texts_;
};

// The row sums over the read vouchers (the wait window's progress moves and
// its events are handled a few times a second; its stop button aborts).
class TArtSplitCalcer {
 public:
  TArtSplitCalcer(TArtSplitParams& params, TOrvaCDS* ds, TWaitForm* wait) : p_(params), ds_(ds), wait_(wait) {}
  void Run();

 private:
  TArtSplitParams& p_;
  TOrvaCDS* ds_;
  TWaitForm* wait_;
};

// The balancing, range total and before-the-range rows, after the calcer.
class TArtSplitHistoryAdder {
 public:
  TArtSplitHistoryAdder(TArtSplitParams& params, TOrvaCDS* ds, TWaitForm* wait) : p_(params), ds_(ds), wait_(wait) {}
  void Run();

 private:
  void appendRow(int lineKind, const char* desc, const char* otherDesc, const std::function<void()>& fill);
  TArtSplitParams& p_;
  TOrvaCDS* ds_;
  TWaitForm* wait_;
};

// The calcer, then the history rows when shown; the added rows and values
// are no pending changes.
void CalcArtSplit(TArtSplitParams& params, TOrvaCDS* ds, TWaitForm* wait);
