// The two readings of a goods financial posting pattern that the inventory
// vouchers make: the main account of a warehouse and purpose, and the
// counterparty rule of a line. Both on the caller's connection, with every
// value as a parameter.
#pragma once

#include <QString>
#include <array>
#include <optional>

class DbConnection;

namespace MatFinPats {

// mfpst_Kind.
enum TStockRelKind : int { srkStock = 0, srkPurchaseDeviation = 1, srkConsumptionDeviation = 2 };

struct TStockRelRow {
  int AccKey = 0;
  std::array<int, 5> DetKeys{};  // 0 for an empty level
  bool UseStockDet = false;
  int StockDetNum = 0;
  bool ErrorOnNoStockDet = false;
  bool UseCenterDet = false;
  int CenterDetNum = 0;
  bool ErrorOnNoCenterDet = false;
};

// The order that puts a pattern's row for the warehouse before its row for
// all warehouses, on both backends (PostgreSQL sorts nulls first in a
// descending order). The client's finder reads the rows in it too.
inline constexpr char StockRelRowOrder[] = " order by case when mfpst_StockKey is null then 1 else 0 end";

// The pattern's row for the warehouse and purpose, else its row for all
// warehouses; none when it has neither.
std::optional<TStockRelRow> FindStockRel(DbConnection& conn, int patKey, int stockKey, int kind);

// The same choice of the stock row for many goods in one statement: a
// left join of _MatFinPatStock as `alias` on the pattern expression (the
// warehouse's own row of the kind, else its row for all warehouses), the
// account and detail expressions with the warehouse's detail put where the
// row says, and the conditions of the two faults: no row, or a row that
// must take the warehouse's detail when the warehouse has none. stockKey
// and stockDet are stored keys (stockDet 0: the warehouse has no detail).
struct TStockRelSql {
  QString Join, Acc, NoRow, NoStockDet;
  std::array<QString, 5> Dets;
};
TStockRelSql StockRelSql(const QString& patternExpr, const QString& alias, int stockKey, int stockDet, int kind);

struct TOppRuleRow {
  bool UseLastTrans = false;
  int AccKey = 0;
  std::array<int, 5> DetKeys{};
  bool UseCenterDet = false;
  int CenterDetNum = 0;
  bool ErrorOnNoCenterDet = false;
  QString TransDesc, AccCode, AccName;
};

// The first rule, in order, whose transaction kinds hold the kind's item
// (TransKindRuleBit), whose warehouse-code range holds the code (an empty or
// 0 bound is open), whose centre pattern matches the centre's code with
// "like" (an empty pattern matches all) and whose price kind is the line's.
// None when no rule matches or the kind has no item.
std::optional<TOppRuleRow> FindOppRule(DbConnection& conn, int patKey, int transKind, int stockCode,
                                       const QString& centerCode, bool estimated);

}  // namespace MatFinPats
