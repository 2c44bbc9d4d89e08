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
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDataDef;
class TDataSetDef;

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

class TIATColCondList {
 public:
  explicit TIATColCondList(int KindNumber) : kindNumber_(KindNumber) {}

  int KindNumber() const { return kindNumber_; }
  int Count() const { return int(items_.size()); }
  const TIATColCond& Item(int i) const { return *items_.at(size_t(i)); }
  // Takes the condition; its position.
  int Add(std::unique_ptr<TIATColCond> Cond);
  // The position of the first condition that IsSame holds for; -1 for none.
  int IndexOfSame(const TIATColCond& Cond) const;
  // "ColNum<k> = (case when <cond> then <pos> ... else cast(null as int)
  // end)", "ColNum<k> = 0" for an empty list.
  QString GetColNumExpr() const;
  void AddJoins(TDataSetDef* DataSetDef) const;

 private:
  int kindNumber_;
  std::vector<std::unique_ptr<TIATColCond>> items_;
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
