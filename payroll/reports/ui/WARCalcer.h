// The calculator of the aggregated payroll reports: one pass over the
// source rows, sorted by the levels, with a control break per level. Each
// group of the deepest level gives a group row; each group of an upper
// level a total row (agr_Kind with 4096) followed by a cancelling row
// (8192) of the same values negated, so that a plain sum of a sum or count
// column over all report rows equals its sum over the deepest rows; with
// the title flag a title row (16384) comes before each new run of deepest
// groups. Upper levels are totalled from their closed lower groups, never
// by reading rows again.
//
//   TWARCalcer c(levels, conds, true, ctx, report);
//   c.Calculate(source, nullptr, waitForm);     // source open, in level order
//
// The report dataset needs agr_Kind, agr_LevelData0.. per level and every
// column's output field; the other agr_ fields are written when present.
#pragma once

#include "payroll/reports/ui/WARModel.h"

#include <QString>
#include <memory>
#include <vector>

class TClientDataSet;
class TDataSet;
class TField;
class TTreeAccess;
class TWARLevels;
class TWARSourceParams;
class TWaitForm;

inline constexpr char SWARCalcing[] = "محاسبه سرجمع (تعداد: %d)";
inline constexpr char SWARNoneOf[] = "بدون %s";
inline constexpr char SWARPathSeparator[] = " • ";

// Flags ORed into agr_Kind with the level's kind.
enum TWARRowKind : int { warkGroup = 0, warkTotal = 4096, warkCancel = 8192, warkTitle = 16384 };

struct TWARLevelData {
  int LevelNum = 0;
  int RowCounter = 0;
  bool HasEmittedChild = false;
  int Key = 0;
  QString Code, Name, OName;
  TWARValues Values;
};

struct TWARLevelPack {
  std::vector<TWARLevelData> Items;
  bool TitlePending = false;
};

class TWARCalcer {
 public:
  TWARCalcer(const TWARLevels& levels, TWARConds& conds, bool addNamePathTitle, const TWARContext& ctx,
             TDataSet& report);
  ~TWARCalcer();
  TWARCalcer(const TWARCalcer&) = delete;
  TWARCalcer& operator=(const TWARCalcer&) = delete;

  // The report's rows from the source the parameters describe, read whole
  // in one packet through the application's broker. The report dataset is
  // emptied first and left read-only on its first row, also on failure.
  static void Execute(TWARSourceParams& params, TClientDataSet& report, TWaitForm* waitForm);

  // The level-data field of a level ("agr_LevelData%d", from 0).
  static QString LevelDataFieldName(int level);

  // The report rows of the open source, appended to the report dataset
  // (which is not emptied here). The tree is read for levels of a unit's
  // ancestor; a stop on the wait form aborts (rows written stay).
  void Calculate(TDataSet& source, TTreeAccess* ouTree, TWaitForm* waitForm);

  // Levels bound for this calculation (captions and sources).
  const std::vector<std::unique_ptr<TWARLevelBind>>& Levels() const { return levels_; }
  // The groups' texts of a level whose source rows carry its keys alone
  // (not owned; null: the texts come with the rows).
  void SetLevelTexts(int level, const TWARTextsByKey* texts);

 private:
  struct TReportFields;
  void bindReport();
  void loadCurrent();
  void closeGroup(int a);
  QString displayName(int level) const;
  void writeLevelData(int upTo);
  void setText(TField* f, const QString& text);

  TWARConds& conds_;
  const bool addNamePathTitle_;
  const TWARContext& ctx_;
  TDataSet& report_;
  std::vector<std::unique_ptr<TWARLevelBind>> levels_;
  std::vector<QString> captions_;
  std::vector<const TWARTextsByKey*> texts_;
  TWARLevelPack cur_, open_;
  std::unique_ptr<TReportFields> f_;
};
