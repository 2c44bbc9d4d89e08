// The parameters of the inventory balance report ("گردش و موجودي"): one
// row per goods item, goods item of a goods set, centre or batch, with
// its movements and balances over the period. TInvBalParams turns the
// choices into the run-time definition the dynamic dataset layer builds
// the statement from: the line subquery (_BT) every aggregate sums, the
// open request amounts (_BPT), the master's where text and the balance
// part of the having clause.
//
//   TInvBalParams p(ibkMat);              // defaults from the user settings
//   p.GroupByUnit = true;
//   p.BuildBalanceQuery(dsd, lineFilter); // _BT, _BPT, bal_SU, mst
//   QString where, having;
//   p.BuildMasterWhere(where);
//   p.BuildHaving(having);
//
// A designed column of a pattern field (bal_DebAmountPat and the like)
// carries a column condition with a period category: 0 the whole (up to
// the period end), 1 during the period, 2 before it. UseField turns it
// into a conditional sum over the line subquery's column numbers; the
// lists of conditions only grow, so a column keeps its number.
//
// Codes reach the SQL through the dialect's quoting, numbers as integers;
// the statement runs read-only on the server under the caller's read
// confinement.
#pragma once

#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/reports/ui/InvVQAggedParams.h"

#include <memory>
#include <vector>

class TDataDef;
class TDataSetDef;
class TFilterDef;

// The report kinds.
enum : int { ibkMat = 0, ibkMatSet = 1, ibkCenter = 2, ibkBatch = 3 };
// The pattern kinds of the amount columns and the period categories.
inline constexpr int InvBalPatternKinds = 32;
inline constexpr int InvBalCategories = 3;

class TInvBalParams : public TInvTransParams {
 public:
  explicit TInvBalParams(int kind);
  ~TInvBalParams() override;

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
  int BatchStCode = 0, BatchEndCode = 0;
  // A sub-group's rows: the codes that begin with the parent's code, every
  // character of which (a "_" too) matches only itself.
  QString MatCodePrefix, ICCodePrefix;
  bool GroupByUnit = false;
  // Rows whose quantity balance is 0 are left out (the inherited flag
  // judges lines).
  bool HideNoRemains = false;
  int ActivityCtrl = 0;
  int CritCtrl = 0;
  bool IncludePreTranses = false;
  bool ReservedOnly = false;
  QString TreePosCaption, CodeRangeCaption, ActivityCaption, CritCaption;

  // List k + 32 x category of pattern kind k.
  TIATColCondList& ColConds(int i) { return *lists_.at(size_t(i)); }
  const TIATColCondList& ColConds(int i) const { return *lists_.at(size_t(i)); }

  // Every field of the table but the kind; not the lists.
  void Assign(const TInvArtsParams& source) override;
  // The inherited joins, the centres' when rows are centres of a level,
  // and those of every column condition.
  void AddJoins(TDataSetDef* dsd, bool withPrePeriod) override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions(bool withPrePeriod) override;

  // The report definition's line subquery, request subquery, chosen unit,
  // location join and always-used marks; `lineFilter` may be null.
  void BuildBalanceQuery(TDataSetDef* dsd, const TFilterDef* lineFilter);
  void BuildMasterWhere(QString& where) const;
  // Empty without GroupByUnit.
  void BuildHaving(QString& having) const;
  QString GetTransSelectList(const TDataSetDef* lineDef) const;
  // That a line lies in the period; empty when the whole is the period.
  QString GetCurrentPeriodCond() const;
  // Rows are the goods of the last level (kind 1, or kind 0 by operational goods).
  bool LeafRows() const { return Kind == ibkMatSet || (Kind == ibkMat && MatLevelMode == 0); }

  // 0..31 for a pattern field name (any case), -1 for another.
  static int PatternIndexOf(const QString& fieldName);
  // The amount field of a pattern kind.
  static QString AmountFieldOf(int patternKind);
  // The column of a designed pattern field.
  void UseField(QString& AFieldName, QString& AnSQLExpr, const QString& AnXMLStr, bool& Changed);
  // The period columns already in the definition, for the current period.
  void RefreshPeriodFieldSQL(TDataSetDef* dsd);
  // An Excel column "...Cur"/"...Pre" the definition does not know.
  static void MapExcelColumn(const QString& AColName, QString& AFieldName, QString& APatFieldName);

  static void DeclarePrintVars(TDataDef* dd, int kind);
  QString GetChartSubtitle() const;

 private:
  // The distinct lengths of the rows' codes when rows sum the lines under
  // their code (levels, goods sets); empty when rows are keyed.
  QString codeLengthsSQL() const;
  // GetTransSelectList up to its amount columns.
  QString lineKeysSQL() const;
  // The line's period flag: 1 in the period, 0 before it.
  QString periodFlagSQL() const;
  // The sums of the lines of `lineQuery` (a GetTransSelectList select) by
  // row key, unit, period flag and the column lists in use, amount i
  // summed as `sumsOf[i]`.
  QString lineSumsSQL(const QString& lineQuery, const std::vector<QString>& sumsOf) const;
  // Whether the list's conditions put lines at different positions.
  static bool splitsLines(const TIATColCondList& list);
  // Whether the line columns or conditions read the adjustments' sums.
  bool readsAdjustments() const;
  // The column of pattern kind `a` in a period category, `pos` its
  // condition's position (-1: no conditions).
  QString periodExpr(int a, int category, const QString& patSQL, bool nullColumn, int pos) const;
  bool nullPeriodColumn(int a, int category) const;
  // That a summed line lies in the period, over the line sums; empty when
  // the whole is the period.
  QString periodFlagCond() const;
  std::vector<std::unique_ptr<TIATColCondList>> lists_;
};

// The join of a row at a tree level to the lines under its code: a range
// over the codes, in which "_" and "%" are only characters.
QString InvBalPrefixJoin(const char* codeColumn);
// Whether a field name ends with a period suffix ("Cur", "Pre"), perhaps
// followed by "_" and a column number: its stem and number (-1 for none).
bool InvBalPeriodName(const QString& name, const QString& suffix, QString& stem, int& pos);
// An Excel column "...Cur"/"...Pre" of a period category that the
// definition does not know: its period field and the pattern field
// (`prefix` + stem + "Pat") it is made from; neither for another column.
void InvBalMapPeriodColumn(const QString& colName, const char* prefix, int (*patternIndexOf)(const QString&),
                           QString (*amountFieldOf)(int), QString& fieldName, QString& patFieldName);
