// The stock figures of one goods item in the fiscal window of the
// inventory: the window itself (the fiscal year of the latest inventory
// line), the amount and price per related or used warehouse with each
// warehouse's exitable share of the price, the amounts that pending
// requests, temporary receipts and proformas will move, and the figures
// derived from them. The goods information's stock tab shows them.
//
//   TDateTime start, end;
//   TMatInfoCalcer::GetFiscalWindow(start, end);
//   const auto rows = TMatInfoCalcer::StockRows(matKey, true, start, end);
//   const TMatPendingAmounts p = TMatInfoCalcer::GetPendingAmounts(matKey);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <vector>

class TDataSet;

struct TMatStockRow {
  int StockKey = 0, StockCode = 0;
  QString StockName, Location;
  Currency Amount, Price;
  // The warehouse's share of the total price by its amount; none when not
  // asked, or when the share cannot be formed (an amount above the total,
  // with negative stock elsewhere).
  bool HasExitable = false;
  Currency Exitable;
};

struct TMatPendingAmounts {
  Currency PreRcv, PreExt, Reserved, QrtWaiting, QrtConfirmed, Proforma;
};

// The derived figures of a total stock amount.
struct TMatStockFigures {
  Currency ResRemain, RemWithPreExt, RemWithPreAll, SellableRem, SellablePreRcvRem;
};

class TMatInfoCalcer {
 public:
  // The fiscal year that holds the latest inventory line: its start and its
  // last day.
  static void GetFiscalWindow(TDateTime& start, TDateTime& end);
  static TMatPendingAmounts GetPendingAmounts(int matKey);
  // The warehouses related to the item or named by its lines in the window,
  // in code order; the exitable price when `exitable` (price method 0).
  static std::vector<TMatStockRow> StockRows(int matKey, bool exitable, TDateTime start, TDateTime end);
  static TMatStockFigures Figures(Currency total, const TMatPendingAmounts& p);
  // The print's figures into its rows: for every goods row (operational
  // goods only) its warehouses' units and exitable prices, its tree
  // position, line counts, parents, pending amounts and derived figures;
  // only the fields the datasets have, no change left pending, both back on
  // their first rows.
  static void Execute(TDataSet* mats, TDataSet* stocks);
};
