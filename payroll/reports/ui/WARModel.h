// The model of the aggregated payroll reports: what one report column
// totals and which source rows it takes (TWARCond, read from the column's
// parameter text), the per-column values a group accumulates
// (TWARValue), and a grouping level bound to the source rows of one
// calculation (TWARLevelBind: its caption, sort expression, not-null
// condition and the key, code and names of the current row).
//
//   TWARConds conds(false);
//   TWARCond* c = conds.Use("mi_MA20", "<_VQXML AggOp=\"1\"/>");   // c->OutFieldName == "afld_0"
//   TWARRowCells cells(source);
//   conds.Bind(source, cells);
//   cells.SetRow(source.RecNo());
//   TWARValues v;  conds.Evaluate(v);      // one value per column, for the current row
//
// A parameter text that is no XML document raises; an empty text stands for
// the document without attributes (a plain sum over every row).
#pragma once

#include "client/TreeAccess.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TClientDataSet;
class TDataSet;
class TDataSetDef;
class TField;
class TWARLevel;
class TWFieldDef;

inline constexpr char SWAREnumFieldNotFound[] = "فيلد معين کننده يافت نشد.";
inline constexpr char SWARLevelHideNullsDesc[] = "فقط موارد داراي اطلاعات";
inline constexpr char SWARLevelHideKindStrDesc[] = "توصيف سطح نمايش داده نشود.";
inline constexpr char SWARFieldNotFound[] = "Sys Error: field %s not found in TWARLevel.CompleteSrcTables!";
inline constexpr char SWARBadCondParams[] = "Sys Error: invalid column parameters of field %s (TWARCond).";

enum TWARAggOp : int { waoSum = 0, waoCount = 1, waoAvg = 2, waoMax = 3, waoMin = 4 };

// Level kinds.
enum TWARLevelKind : int {
  walEnum = 0,
  walEnumAcc = 1,
  walEnumDet = 2,
  walMonth = 3,
  walYear = 4,
  walDept = 5,
  walOrgUnit = 6,
  walIC = 7,
  walFixDet = 8,
  walFix = 9,
};

// The caption of a level kind as the kinds' list shows it (the settings'
// list of levels); empty for a number that is no kind.
QString WARLevelKindCaption(int kind);

// What the level and column model needs of the payroll calendar and field
// definitions; the report screens fill it from the application object and
// the client field managers, tests with what they need.
struct TWARContext {
  int WBaseYear = 0;
  int WBaseMonth = 0;
  bool SolarCalendar = true;
  std::function<QString(int month)> MonthText;
  std::function<int(TDateTime date)> MonthOfDate;
  // A payroll field definition of a group (1 to 7) by number; null when none.
  std::function<const TWFieldDef*(int group, int num)> FindField;

  // From the application object and the client field managers.
  static TWARContext FromApp();
};

// A source field read row by row in one calculation: its slot in the
// calculation's row cells (-1: read through the field).
struct TWARCell {
  TField* Field = nullptr;
  int Slot = -1;
};

// The source's cells of the row being calculated. Integer and exact-amount
// fields are read a stretch of rows at a time from the dataset's storage
// (without a variant per cell) where the dataset keeps them so, the others
// through their fields; the values are those the fields give.
//
//   TWARRowCells cells(source);
//   TWARCell key = cells.Cell(source.FindField("mi_Dept"));
//   for (int r = 1; ...; source.Next(), ++r) { cells.SetRow(r); cells.AsInteger(key); }
class TWARRowCells {
 public:
  explicit TWARRowCells(TDataSet& source, int stretch = 512);
  // The cell of a field of the source; of none for a null field.
  TWARCell Cell(TField* field);
  // The row at the 1-based view position the source's cursor is on.
  void SetRow(int recNo);

  bool IsNull(const TWARCell& c) const {
    if (!c.Field)
      return true;
    const TColumn& col = cols_[size_t(c.Slot)];
    return inStretch(col) ? col.Nulls[size_t(pos_)] != 0 : fieldIsNull(c);
  }
  // As TField::AsInteger (0 for null or no field).
  int AsInteger(const TWARCell& c) const {
    if (!c.Field)
      return 0;
    const TColumn& col = cols_[size_t(c.Slot)];
    return inStretch(col) && col.Kind == TColumn::Int ? int(col.Values[size_t(pos_)]) : fieldInteger(c);
  }
  // As the field's AsCurrency (money) or AsFloat, as a long double.
  long double AsNumber(const TWARCell& c, bool money) const {
    if (!c.Field)
      return 0;
    const TColumn& col = cols_[size_t(c.Slot)];
    if (inStretch(col)) {
      const int64_t v = col.Values[size_t(pos_)];
      if (money && col.Kind == TColumn::Money)
        return Currency::fromRaw(v).toLongDouble();
      if (!money && col.Kind != TColumn::Money)
        return (long double)double(v);
    }
    return fieldNumber(c, money);
  }

 private:
  struct TColumn {
    // Int: AsInteger is the kept number; Large: a 64-bit integer;
    // Money: an exact amount's ten-thousandths.
    enum TKind { Int, Large, Money };
    TField* Field;
    TKind Kind;
    bool ByStretch;
    std::vector<int64_t> Values;
    std::vector<uint8_t> Nulls;
  };
  bool inStretch(const TColumn& col) const { return col.ByStretch && pos_ >= 0; }
  bool fieldIsNull(const TWARCell& c) const;
  int fieldInteger(const TWARCell& c) const;
  long double fieldNumber(const TWARCell& c, bool money) const;
  void readStretch();
  TDataSet& source_;
  const int stretch_;
  std::vector<TColumn> cols_;
  int first_ = 0, count_ = 0, pos_ = -1;
};

// The code, name and other name of the groups of a level by key, read once
// from the level's own table for a source that carries the level's keys
// alone (departments and units of the salary variant).
struct TWARGroupTexts {
  QString Code, Name, OName;
};
class TWARTextsByKey {
 public:
  // The select list and table of a level kind's texts (key, code, name,
  // other name); empty for a kind whose texts come with the source rows.
  static QString TableSelect(int kind);
  // From a dataset of that select, open.
  void Read(TDataSet& ds);
  // Null for a key that is not there.
  const TWARGroupTexts* Find(int key) const;

 private:
  std::unordered_map<int, TWARGroupTexts> items_;
};

struct TWARValue {
  int Count = 0;
  long double Value = 0;
  double Average() const { return Count == 0 ? 0.0 : double(Value / Count); }
};
using TWARValues = std::vector<TWARValue>;
// Source into target by the column's operation.
void WARAccumulate(int aggOp, const TWARValue& source, TWARValue& target);

// The attributes of a column's parameter text.
struct TWARCondParams {
  struct TEnumCond {
    bool Has = false;
    int WFC = 0, Num = 0, StCode = 0, EndCode = 0;
  };
  int AggOp = waoSum;
  bool DontUseInRecSum = false;
  bool Exclusive = false;
  bool SingleDept = false;
  int DeptNum = 0;
  bool HasStMonth = false;
  int StMonth = 0;
  bool HasEndMonth = false;
  int EndMonth = 0;
  QString OUStCode, OUEndCode, OUCodePat;
  TEnumCond Enum1, Enum2;
  bool SingleCurr = false;
  int CurrNum = 0;
  bool SingleUnit = false;
  int UnitNum = 0;
  double StDate = 0, EndDate = 0;

  // Raises SWARBadCondParams (of fieldName) for a text that is no document.
  static TWARCondParams Read(const QString& text, const QString& fieldName);
  // Equal attributes; one that its flag switches off is not compared.
  bool SameAs(const TWARCondParams& other) const;
};

// "*" any run, "?" one character; the rest literally.
bool WARCodeMatches(const QString& code, const QString& pattern);

// One output column of the report.
class TWARCond {
 public:
  TWARCond(const QString& srcFieldName, bool forTranses, const QString& paramText);

  QString SrcFieldName;
  bool ForTranses;
  TWARCondParams Params;
  QString OutFieldName;
  bool IsMoney = false;
  bool Matched = false;

  bool SameAs(const TWARCond& other) const;
  // The source columns this column reads besides its own field (marked used
  // in the source definition); its enumeration conditions switched off when
  // their field is no determinant, and SingleUnit and SingleCurr when the
  // source field has no unit or currency field.
  QStringList Prepare(const TWARContext& ctx, int mainDataState);
  // The source fields of the rows, read through the calculation's cells;
  // IsMoney from the source column's type.
  void Bind(TDataSet& source, TWARRowCells& cells);
  void BindTarget(TDataSet& report);
  void Unbind();
  TField* SourceField() const { return src_.Field; }
  TField* TargetField() const { return target_; }
  bool Matches() const;
  // The value of the current source row (count 1 for a non-null field of a
  // count or average column); false, with v cleared, when it does not match.
  bool Evaluate(TWARValue& v) const;
  // The number a report row shows for v (negated for a cancelling row).
  bool OutputNumber(const TWARValue& v, bool cancelling, double& number) const;

 private:
  QString unitColumn_, currColumn_;
  const TWARRowCells* cells_ = nullptr;
  TWARCell src_, mainDept_, fixDept_, month_, unit_, curr_;
  TField* target_ = nullptr;
  TField *mainOU_ = nullptr, *fixOU_ = nullptr, *effDate_ = nullptr, *enum1_ = nullptr, *enum2_ = nullptr;
};

class TWARConds {
 public:
  explicit TWARConds(bool forTranses) : forTranses_(forTranses) {}
  bool ForTranses() const { return forTranses_; }
  int Count() const { return int(items_.size()); }
  TWARCond* Items(int i) const { return items_.at(size_t(i)).get(); }
  void Clear() { items_.clear(); }
  // The column equal to the new one, else the new one appended with its
  // output field "afld_" and its position.
  TWARCond* Use(const QString& srcFieldName, const QString& paramText);
  // The same written to the given output field: the equal column of that
  // output, else a new one appended under it.
  TWARCond* UseNamed(const QString& srcFieldName, const QString& paramText, const QString& outFieldName);

  QStringList Prepare(const TWARContext& ctx, int mainDataState);
  void Bind(TDataSet& source, TWARRowCells& cells);
  void BindTarget(TDataSet& report);
  void Unbind();
  // Every column's value of the current source row; a column that is
  // Exclusive, not the first, and follows a matched column of the same
  // source field and operation contributes nothing.
  void Evaluate(TWARValues& values);
  // The values into the report row being edited; the row sum (without
  // DontUseInRecSum columns) is returned.
  double Write(const TWARValues& values, bool cancelling) const;
  void Accumulate(const TWARValues& source, TWARValues& target) const;

 private:
  bool forTranses_;
  std::vector<std::unique_ptr<TWARCond>> items_;
};

// A level bound to the source rows of one calculation.
class TWARLevelBind {
 public:
  TWARLevelBind(const TWARLevel& level, bool forTranses, const TWARContext& ctx);

  const TWARLevel& Level;
  const bool ForTranses;

  QString GetCaption() const;
  QString GetDescription() const;
  // The source columns the level reads (key, code, name, other name; for
  // kinds 5 and 6 in the salary variant the main columns, then the
  // personnel ones, then mi_Key).
  QStringList SourceColumns() const;
  QString SortExpression() const;
  // The condition of HideNulls (empty when the kind has none).
  QString NotNullCondition() const;

  // Completes the source definition for the level: its columns marked
  // always used, the account or detail key column of kinds 1 and 2, and the
  // unit level and parent columns of kind 6 by level; raises SWARFieldNotFound.
  void CompleteSrcTables(TDataSetDef& def) const;

  // The source rows read through the calculation's cells; the tree for a
  // unit's ancestor; the groups' texts by key where the source carries
  // the level's keys alone (else null).
  void Bind(TDataSet& source, TWARRowCells& cells, TTreeAccess* ouTree, const TWARTextsByKey* texts = nullptr);
  void Unbind();
  void GetValue(int& key, QString& code, QString& name, QString& oname) const;
  // Without texts: the key alone (code, name and other name left empty),
  // as a row of the open group needs no more.
  void GetValue(int& key, QString& code, QString& name, QString& oname, bool texts) const;

  // Payroll year index and its text of a month number (never 0).
  static int YearIndexOf(int month);
  static QString YearText(int yearIndex, const TWARContext& ctx);

 private:
  QString enumPrefix() const;
  const TWARContext& ctx_;
  const TWARRowCells* cells_ = nullptr;
  TWARCell key_, fkey_, mainKey_, ouLevel_, ouParent_, fouLevel_, fouParent_;
  TField *code_ = nullptr, *name_ = nullptr, *oname_ = nullptr;
  TField *fcode_ = nullptr, *fname_ = nullptr, *foname_ = nullptr;
  TTreeAccess* tree_ = nullptr;
  const TWARTextsByKey* texts_ = nullptr;
};

// The inner organisation units in code order, on the request dataset.
class TWOUAccess : public TTreeAccess {
 public:
  explicit TWOUAccess(TClientDataSet* requestDataSet) : ds_(requestDataSet) {}
  TDataSet* GetDataSet() override;
  void PrepareQuery() override;

 private:
  TClientDataSet* ds_;
};
