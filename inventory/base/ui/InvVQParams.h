// TInvVQParams: the class methods every inventory, sales, cost, service and
// payroll parameter object shares: the conditions it appends to a report's
// where-text, the Persian captions of its ranges and choices, and the
// fillers of its frames' kind lists and combos.
//
// Every value reaches the texts through the literals of TVivURParams
// (quoted texts, stored-form dates, integers), so a quote in a code or
// pattern is only a character of it.
//
//   QString where;
//   TInvVQParams::AddDateRangeCond(where, "art_Date", from, to);
//   TInvVQParams::AddSeriesNumBoundCond(where, "3/10", "iart_Series", "iart_Num", false);
#pragma once

#include "ui/framework/VivURParams.h"

#include <cstdint>

class TCheckListBox;
class TComboBox;
class TDataSetDef;
class TStrings;

class TInvVQParams : public TVivURParams {
 public:
  // Whether the database keeps sales lines that refer to inventory lines;
  // the sales module sets it when it registers. Until then no inventory
  // line is referred to, and the derived tables of the inventory lists
  // read no sales table.
  static inline bool SalesLinesKept = false;

  // ---- conditions ----
  // "column >= from" and the whole day of `to` (column < the next day), for
  // the dates above 0, in the stored form whatever the locale.
  static void AddDateRangeCond(QString& where, const QString& column, TDateTime fromDate, TDateTime toDate);
  // "column >= from", "column <= to", "column like pattern", each when not
  // empty, in this order. In the pattern "%" and "_" (and the typed "*"
  // and "?") are the wildcards; every other character matches itself.
  static void AddCodeRangeCond(QString& where, const QString& column, const QString& fromCode, const QString& toCode,
                               const QString& pattern);
  // One bound of a series/number range; nothing for an empty or unusable
  // text.
  static void AddSeriesNumBoundCond(QString& where, const QString& seriesNum, const QString& seriesColumn,
                                    const QString& numColumn, bool upper);
  // The expressions of the cost-absorption fields (icc_*; itdc_Price and
  // itdc_FactorPrice when the definition has them). Raises when one of the
  // six icc_ fields is missing.
  static void SetCostCrossFieldExprs(TDataSetDef* def);
  // The net price of a line after its absorbed costs (icc_Price) and the
  // sum of its price parts, as SetCostCrossFieldExprs writes them.
  static QString CostNetPriceExpr();
  static QString CostPricePartsExpr();

  // ---- captions ----
  static QString CodeRangeCaption(const QString& fromCode, const QString& toCode);
  static QString NumRangeCaption(int fromNum, int toNum);
  static QString AmountRangeCaption(Currency fromAmount, Currency toAmount);
  static QString DateRangeCaption(TDateTime fromDate, TDateTime toDate);
  static QString FiscalYearCaption(bool singleYear, TDateTime date);
  static QString DeptCaption(bool allDepts, int dept);
  static QString StockCaption(bool allStocks, int stockKey);
  static QString UnitCaption(bool otherUnit, int unit);
  static QString LevelCaption(bool byLevel, int level, bool orEarlier);
  static QString JoinCaptions(int flags, const QString& first, const QString& second);

  // ---- lists and controls; every filler returns the index of the wanted
  // key or kind, -1 when it is not listed ----
  static int FillPreArtKindList(TStrings& list, int key);
  static int FillArtKindList(TStrings& list, int key);
  static int FillTransKindList(TStrings& list, int kind);
  static int FillQrtTransKindList(TStrings& list, int kind);
  static int FillAllTransKindList(TStrings& list, int kind);
  static void EnableKindItems(TCheckListBox* list, uint64_t kindMask);
  static void CheckKindItems(TCheckListBox* list, uint64_t kindMask);
  static uint64_t GetCheckedKindMask(const TCheckListBox* list);
  static void FillFiscalYearCombo(TComboBox* combo, bool singleYear, TDateTime date);
  static void FillUserCombo(TComboBox* combo, int user);
  static void InsertAllItem(TComboBox* combo, const QString& text, int foundIndex, int selectedKey);
  static int SelectedComboKey(const TComboBox* combo);

  // ---- series/number texts ----
  static QString FormatSeriesNum(int series, int num);

  // "<< " and ">> " in a right-to-left application, the other way round
  // otherwise.
  static QString ForwardArrowText();
  static QString BackArrowText();
};
