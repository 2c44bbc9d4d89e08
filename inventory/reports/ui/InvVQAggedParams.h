// The conditions of the designed amount columns of the inventory reports
// and the parameters of the aggregated transaction reports.
//
// A designed grid column or print cell that shows a pattern field
// (itr_DebAmount_ and the like) carries a small XML document (root
// _VQXML) saying which inventory lines feed it. TIATColCond reads it and
// turns it into SQL; TIATColCondList keeps the conditions of one amount
// kind, each at a position that never changes, identical conditions
// sharing one; a line gets the position of the first condition it meets.
//
//   TInvAggedTransParams p;               // options from the user settings
//   QString name = "itr_DebAmount_", expr = lineExpr;
//   bool handled = false;
//   p.UseField(name, expr, handled, xml); // itr_DebAmount_0, a conditional sum
//   QString select = p.GetAggSelectList(dsd);
//
// The column XML comes from stored definitions: its codes reach the SQL
// quoted, its numbers as integers, its kind-key list rebuilt from its
// integers.
#pragma once

#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDataDef;
class TDataSetDef;
class TFilterDef;

// The number of detail levels a column condition reads.
inline constexpr int IATDetLevels = 5;
// The amount kinds of the aggregated reports (pattern fields).
inline constexpr int InvAggedAmountKinds = 22;

class TIATColCond {
 public:
  // An empty text gives a condition that restricts nothing.
  explicit TIATColCond(const QString& XMLText);

  uint64_t InvTransKinds = 0;
  QString MatStCode, MatEndCode, MatCodePat;
  QString ICStCode, ICEndCode, ICCodePat;
  bool SingleStock = false;
  int StockKey = 0;
  int BatchCtrl = 0;
  int BatchStCode = 0, BatchEndCode = 0;
  QString AccStCode, AccEndCode, AccCodePat;
  QString DetStCode[IATDetLevels], DetEndCode[IATDetLevels], DetCodePat[IATDetLevels];
  int InvArtClasses = 0;
  QString InvArtKinds;
  TDateTime StDate = 0, EndDate = 0;
  bool SingleDept = false;
  int DeptNum = 0;
  int ArtStates = 0;
  int Category = 0;
  bool CondsActive = false;

  // Both select the same lines (Category and CondsActive aside).
  bool IsSame(const TIATColCond& Other) const;
  // The condition on the inventory-line definition's columns;
  // "(tr_Key is not null)" when it restricts nothing.
  QString GetCondition() const;
  // Marks the join tables the condition reads as used.
  void AddJoins(TDataSetDef* DataSetDef) const;

 private:
  bool hasBatchCodes() const { return BatchStCode > 0 || BatchEndCode > 0; }
  // Whether the lines with a batch are judged by the code range.
  bool judgesBatchCodes() const { return BatchCtrl == 0 || (BatchCtrl & 1); }
};

// The conditions of one amount kind, each at a position that never
// changes, identical conditions sharing one (Cond: IsSame, GetCondition,
// AddJoins).
template <class Cond>
class TColCondListT {
 public:
  explicit TColCondListT(int KindNumber) : kindNumber_(KindNumber) {}

  int KindNumber() const { return kindNumber_; }
  int Count() const { return int(items_.size()); }
  const Cond& Item(int i) const { return *items_.at(size_t(i)); }
  // Takes the condition; its position.
  int Add(std::unique_ptr<Cond> c) {
    items_.push_back(std::move(c));
    return int(items_.size()) - 1;
  }
  // The position of the first condition that IsSame holds for; -1 for none.
  int IndexOfSame(const Cond& c) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]->IsSame(c))
        return int(i);
    return -1;
  }
  // "ColNum<k> = (case when <cond> then <pos> ... else cast(null as int)
  // end)", "ColNum<k> = 0" for an empty list.
  QString GetColNumExpr() const {
    QString expr = QStringLiteral("0");
    if (!items_.empty()) {
      QString s;
      for (size_t p = 0; p < items_.size(); ++p)
        s += QStringLiteral("when %1 then %2 ").arg(items_[p]->GetCondition()).arg(p);
      expr = QStringLiteral("(case %1else cast(null as int) end)").arg(s);
    }
    return QStringLiteral("ColNum%1 = %2").arg(kindNumber_).arg(expr);
  }
  void AddJoins(TDataSetDef* DataSetDef) const {
    for (const auto& c : items_)
      c->AddJoins(DataSetDef);
  }

 private:
  int kindNumber_;
  std::vector<std::unique_ptr<Cond>> items_;
};

class TIATColCondList : public TColCondListT<TIATColCond> {
 public:
  using TColCondListT::TColCondListT;
};

// The twelve amount columns of a line as select items, from the
// definition's expressions; without amounts the quantities are null.
QString AmountFieldsSQL(const TDataSetDef* DataSetDef, bool WithAmounts);

class TInvAggedTransParams : public TInvTransParams {
 public:
  TInvAggedTransParams();
  ~TInvAggedTransParams() override;

  int AggKind = 0;  // 0 none, 1 centres, 2 goods, 3 batches, 4 date ranges
  bool GroupByUnit = false;
  bool HideNoBatches = false;
  int MatLevelMode = 0, MatLevel = 1;
  bool MatIPL = false;
  int ICLevelMode = 0, ICLevel = 1;
  bool ICIPL = false;
  bool HideNoCenters = false;
  int DateKind = 0;
  int DayCount = 0;
  bool ShowDates = false;
  QString AggCaption;

  TIATColCondList& ColConds(int k) { return *lists_.at(size_t(k)); }
  const TIATColCondList& ColConds(int k) const { return *lists_.at(size_t(k)); }

  // Options only: the column conditions are not copied.
  void Assign(const TInvArtsParams& source) override;
  void AddJoins(TDataSetDef* dsd, bool withPrePeriod) override;
  bool BuildWhere(QString& where, int part) const override;
  void DeclarePrintVars(TDataDef* dd) const override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions(bool withPrePeriod) override;

  // The amount kind of a pattern field (exact name), -1 for another field.
  static int AmountKindOf(const QString& FieldName);
  // The pattern field's column of a designed cell: numbered by its
  // condition's position, a conditional sum unless totalled by date
  // ranges; a cell without conditions reads null ("...Null").
  void UseField(QString& FieldName, QString& SQLExpr, bool& Handled, const QString& XMLText);
  QString GetAggSelectList(const TDataSetDef* DataSetDef) const;
  QString GetHistorySelectList(bool WithAmounts, const TDataSetDef* DataSetDef) const;
  // The aggregate source table (_ITAggSource) and itr_SU of the report's
  // definition.
  void SetAggSource(TDataSetDef* DataSetDef) const;

  // The items of the date-range kinds and their captions.
  static QString DateKindItem(int kind);
  QString DateKindCaption() const;

 private:
  std::vector<std::unique_ptr<TIATColCondList>> lists_;
};

// ---- The goods-request balance ("سرجمع درخواستهاي كالاها") ----
//
// One row per goods item, goods item of a goods set or centre with the
// requested, delivered, not delivered, invoiced and not invoiced amounts
// of its request lines and their amount in one chosen unit. A designed
// column of a pattern field (bip_AmountPat and the like) carries a
// request column condition with a period category, as the inventory
// balance's columns do.
//
//   TInvPreBalParams p(ipbkCenter);
//   p.RightJoin = true;                   // lines without a centre: one row
//   p.BuildPreBalanceQuery(dsd, filter);  // _BT and bip_SU
//   QString where;
//   p.BuildMasterWhere(where);

// The request-balance report kinds.
enum : int { ipbkMat = 0, ipbkMatSet = 1, ipbkCenter = 2 };
// The amount kinds of the request balance and the period categories.
inline constexpr int InvPreBalPatternKinds = 6;
inline constexpr int InvPreBalCategories = 3;

class TIPATColCond {
 public:
  // An empty text gives a condition that restricts nothing.
  explicit TIPATColCond(const QString& XMLText);

  int Category = 0;
  bool CondsActive = false;
  QString InvPreArtKinds;
  TDateTime StDate = 0, EndDate = 0;
  bool SingleDept = false;
  int DeptNum = 0;
  QString MatStCode, MatEndCode, MatCodePat;
  QString ICStCode, ICEndCode, ICCodePat;
  int StateCtrl = 0;
  int ReserveCtrl = 0, ConfirmedCtrl = 0;
  int BatchCtrl = 0;
  int BatchStCode = 0, BatchEndCode = 0;
  uint64_t InvTransKinds = 0;

  bool IsSame(const TIPATColCond& Other) const;
  // The condition on the request-line definition's columns;
  // "(iptr_Key is not null)" when it restricts nothing.
  QString GetCondition() const;
  void AddJoins(TDataSetDef* DataSetDef) const;

 private:
  bool hasBatchCodes() const { return BatchStCode > 0 || BatchEndCode > 0; }
  bool judgesBatchCodes() const { return BatchCtrl == 0 || (BatchCtrl & 1); }
};

// The request conditions of one amount kind and category, its kind
// number k + 6 x category.
class TIPATColCondList : public TColCondListT<TIPATColCond> {
 public:
  using TColCondListT::TColCondListT;
};

class TInvPreBalParams : public TInvPreTransParams {
 public:
  explicit TInvPreBalParams(int kind);
  ~TInvPreBalParams() override;

  const int Kind;
  int MatLevelMode = 0, MatLevel = 2;
  bool MatIPL = true;
  // The rows' code ranges; the inherited ones filter the lines.
  QString MatStCode, MatEndCode, MatCodePat;
  int SetKey = 0;
  QString SetName, SetOName;
  bool LeftJoin = false;
  int ICLevelMode = 0, ICLevel = 2;
  bool ICIPL = true;
  QString ICStCode, ICEndCode, ICCodePat;
  bool RightJoin = false;
  // A sub-group's rows: the codes that begin with the parent's code.
  QString MatCodePrefix, ICCodePrefix;
  QString TreePosCaption, CodeRangeCaption;

  // List k + 6 x category of pattern kind k.
  TIPATColCondList& ColConds(int i) { return *lists_.at(size_t(i)); }
  const TIPATColCondList& ColConds(int i) const { return *lists_.at(size_t(i)); }

  // Every field of the table but the kind; not the lists.
  void Assign(const TInvPreArtsParams& source) override;
  void AddJoins(TDataSetDef* dsd, bool withPrePeriod) override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions(bool withPrePeriod) override;

  // The report definition's request-line subquery (_BT) and chosen unit;
  // `lineFilter` may be null.
  void BuildPreBalanceQuery(TDataSetDef* dsd, const TFilterDef* lineFilter);
  void BuildMasterWhere(QString& where) const;
  QString GetTransSelectList(const TDataSetDef* lineDef) const;
  // That a line lies in the period; empty without a period start.
  QString GetCurrentPeriodCond() const;

  // 0..5 for a pattern field name (any case), -1 for another.
  static int PatternIndexOf(const QString& fieldName);
  static QString AmountFieldOf(int patternKind);
  void UseField(QString& AFieldName, QString& AnSQLExpr, const QString& AnXMLStr, bool& Changed);
  void RefreshPeriodFieldSQL(TDataSetDef* dsd);
  static void MapExcelColumn(const QString& AColName, QString& AFieldName, QString& APatFieldName);

  static void DeclarePrintVars(TDataDef* dd, int kind);
  QString GetChartSubtitle() const;

 private:
  QString periodExpr(int a, int category, const QString& patSQL, int pos) const;
  bool nullPeriodColumn(int a, int category) const { return category != 0 && a == 5 && !SingleUnit; }
  std::vector<std::unique_ptr<TIPATColCondList>> lists_;
};
