// The voucher parameters of the grouped balances: the grouped multi-level
// balance, the balance by account operation patterns and the
// comprehensive trial balance. TBaseLBalArtParams adds code ranges of the
// account and the five details, the tag columns and the switch that hides
// rows without remainder to the voucher choice; TMLBalArtParams adds the
// grouping levels and the column conditions and builds the grouped
// statement (one row per distinct combination of the levels' accounts,
// details and chosen tags, with one amount column per distinct column
// condition); TAPBalArtParams builds the sub-select of the balance by
// operation patterns.
//
//   TMLBalArtParams p;                  // groups from the user's settings
//   p.Groups = {1, 0, 256};             // account level 1, operational account, operational detail 1
//   QString cmd = p.HelperCmd(filter);  // the free command, without its leading "select"
//
// A group code names a grouping level: bits 8 to 11 the source (0 the
// account, 1 to 5 detail n), bits 0 to 7 the tree level (0 operational).
// The statements are the definitions' SQL (see VivURParams.h), built on
// the client; the server runs them read-only under the reader's scopes.
#pragma once

#include "accounting/balances/ui/MLBalCond.h"
#include "ui/framework/ArtParams.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>

class TDataSetDef;
class TDDField;
class TFilterDef;
class TObject;

inline constexpr int MLBalMaxGroups = 16;
inline constexpr int MLBalMaxLevel = 20;
inline constexpr char SMLBalGroupsEmpty[] = "Sys Error: Groups Empty in TMLBalArtParams.HelperCmd!";
inline constexpr char SMLBalNoTransList[] = "Sys Error: the voucher-line list's definitions are not created";

// Join bits of the grouped statements: bit 0 the account, bit n detail n.
inline constexpr int MLBalJoinAcc = 1;

class TBaseLBalArtParams : public TArtParams, public TDetCodeRanges {
 public:
  TBaseLBalArtParams();
  ~TBaseLBalArtParams() override;

  QString AccStCode, AccEndCode, AccCodePat;
  bool HideNoRems = false;
  int TransTagCols = 0;  // bit i: line tag i (1..15) is a grouping column
  int AccTagCols = 0;    // bit i: account tag i (1..30)

  void Assign(const TArtParams& source) override;
  // The joins the code ranges and tag columns need (MLBalJoinAcc, 1 << n).
  virtual void AddUsedJoins(int& joins) const;
  // Joins the account and detail tables the conditions need, always.
  void MarkUsedJoins(TDataSetDef* def) const;
  // The code ranges and patterns, quoted.
  void AddCodeRangeWhere(QString& where) const;
  // "كد حساب: از ... تا ... • كد تفصيلي 1: ..."; empty without ranges.
  QString GetCodeRangesText() const;
  bool HasTagCols() const { return TransTagCols != 0 || AccTagCols != 0; }

 protected:
  // The from clause of the grouped statements: the voucher-line list's
  // definition over the lines of the chosen modules, with the joins the
  // conditions and the filter need; `where` gets " where " and the texts of
  // the filter, the voucher choice and the code ranges (empty: none).
  // upToEnd takes every voucher from the start of the fiscal year to the
  // end of the period instead of the period's own.
  QString RowSourceFrom(const TFilterDef* filter, QString& where, bool upToEnd = false);
};

class TMLBalArtParams : public TBaseLBalArtParams {
 public:
  TMLBalArtParams();
  ~TMLBalArtParams() override;

  QList<int> Groups;
  bool AddNamePathTitle = true;

  void Assign(const TArtParams& source) override;
  void AddUsedJoins(int& joins) const override;

  // The grouped statement without its leading "select"; raises without
  // groups.
  QString HelperCmd(const TFilterDef* filter);
  // The amount columns of HelperCmd's statement: the debit, the credit and
  // the pivot of each column condition.
  QStringList HelperAmountColumns() const;
  // The dataset's field-use handler: a pivot template field (mlb_Deb_ ...)
  // becomes the column of its control's condition (mlb_Deb_0 ...), or
  // mlb_Deb_Null without one.
  void UseColField(QString& fieldName, QString& sqlExpr, const QString& xmlText, bool& changed);
  // Amount kind 0 debit, 1 credit, 2 debit remainder, 3 credit remainder.
  TMLBalColCondList& ColCondLists(int kind) const { return *colCondLists_.at(size_t(kind)); }
  void ClearColConds();
  QString GetGroupsText() const;

  static QString MLBalColKindCaption(int groupCode);
  static QString ColFieldName(int kind, int index);
  // The source of a group code: 0 the account, 1 to 5 a detail (any other
  // source counts as the account).
  static int GroupSource(int groupCode);
  static int GroupLevel(int groupCode) { return groupCode & 0xFF; }

 private:
  std::array<std::unique_ptr<TMLBalColCondList>, 4> colCondLists_;
};

class TAPBalArtParams : public TBaseLBalArtParams {
 public:
  TAPBalArtParams();
  void AddUsedJoins(int& joins) const override;
  // "(select ... group by ...) _BalSQ": per account, the details and line
  // tags its operation pattern keeps apart; an account without a pattern
  // gives one row, as if its pattern kept nothing apart.
  QString GetBalSQ(const TFilterDef* filter);
};
