// The calculator of the grouped multi-level balance: runs the grouped
// statement (TMLBalArtParams::HelperCmd) once, maps every server row to
// its grouping levels (an account or detail at a chosen tree level is found
// among the row's ancestors in the trees read once into memory), sorts the
// rows by the levels' codes and the chosen tags, and writes the report rows
// with a control break: the detail rows of each group (after a heading row
// naming the upper levels' path when asked), then for each upper level that
// closes its subtotal row and a separator row holding the subtotal negated,
// so that a plain sum of any amount column equals the sum of the detail
// rows.
//
//   TMLBalCalcer::Run(params, filter, resultDataSet, waitForm);
//
// A result that is a report's dynamic dataset sends the statement through
// its definition (the server checks the report's rights); another result
// reads it as a free command.
// Rows are written to the fields of dsd_MLBal the result dataset holds; a
// field it lacks is skipped. A stop confirmed in the wait form ends the
// calculation with a silent abort; the rows written so far stay.
#pragma once

#include "accounting/balances/ui/BalNodeTexts.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TDataSet;
class TFilterDef;
class TMLBalArtParams;
class TTreeAccess;
class TWaitForm;

// Row-type flags of mlb_Kind, added to the level's group code.
inline constexpr int MLBalRowSubtotal = 0x1000, MLBalRowSeparator = 0x2000, MLBalRowHeading = 0x4000;
inline constexpr char SMLBalFirstPass[] = "سيستم در حال پردازش اوليه دادهها است (تعداد: %1)";
inline constexpr char SMLBalSecondPass[] = "سيستم در حال پردازش نهايي دادهها است (تعداد: %1)";

class TMLBalCalcer {
 public:
  // A null wait form shows no progress and cannot be stopped.
  static void Run(TMLBalArtParams& params, const TFilterDef* filter, TDataSet* result, TWaitForm* wait);

  // What a level shows of its account or detail (Key 0: none).
  using TEntity = TBalNodeTexts;

  ~TMLBalCalcer();

 private:
  struct TWorkRow;
  struct TLevel;
  struct TResultFields;
  TMLBalCalcer(TMLBalArtParams& params, const TFilterDef* filter, TDataSet* result, TWaitForm* wait);
  void execute();
  void readWork();
  void findResultFields();
  TEntity lookup(const TWorkRow& row, int groupCode) const;
  void takeOver(const TWorkRow& row, const std::vector<TEntity>& levels, int from);
  void flush(int k);
  void writeRow(int k, int kind, const TEntity& e, bool negate, const QString& codePath, const QString& namePath);
  QString displayName(int k) const;
  void conditionKeys(int k, std::array<int, 6>& keys) const;
  void progress(int done);

  TMLBalArtParams& params_;
  const TFilterDef* filter_;
  TDataSet* result_;
  TWaitForm* wait_;
  std::unique_ptr<TTreeAccess> accTree_, detTree_;
  std::vector<TWorkRow> rows_;
  std::vector<TLevel> levels_;
  std::unique_ptr<TResultFields> out_;
  std::vector<int> transTags_, accTags_;  // the chosen tag numbers
  std::array<int, 4> condCounts_{};
  bool headingPending_ = false;
};
