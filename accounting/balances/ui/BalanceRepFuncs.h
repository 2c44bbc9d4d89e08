// What the account and detail balance reports and prints share besides
// their calculators: the WHERE text of each report kind, the fields a
// report requests, the client sort index, and the header texts (title,
// order, conditions). The WHERE texts are in the definitions' SQL: every
// code and text typed by the user goes in through TVivURParams' quoting,
// and the name search's "%", "_" and "\" match only themselves.
//
//   QString where = BuildBalanceWhere(3, "11", "12", 0, false, 3, -1, -1, name, "", conds, def);
//   cds->SetWhereStr(where);
#pragma once

#include <QString>

class TClientDataSet;
class TDataSetDef;
class TDynamicCDS;
class TFilterDef;
class TSortDef;

inline constexpr char SUnsupported4ColRep[] = "Unsupported 4Col Rep.";
inline constexpr char SUnsupported4ColDRep[] = "Unsupported 4Col DRep.";

// ---- accounts ----

// The WHERE text of a flat report of `kind` (0 to 4, 6, 10, 11; any other
// raises "Unsupported 4Col Rep."). The code pattern is in SQL form ("%",
// "_" its wildcards). mainLevel -1: the system's general-account level.
QString BuildBalanceWhere(int kind, const QString& startCode, const QString& endCode, int level, bool earlierLeaves,
                          int treeControl, int parentKey, int setKey, const QString& nameSearch,
                          const QString& codePattern, TFilterDef* accConds, TDataSetDef* def, int mainLevel = -1);
void UseBalanceFields(TDynamicCDS* report, const TSortDef* sort, int kind);
void SetBalanceSortIndex(TClientDataSet* report, TDataSetDef* def, const TSortDef* sort, int kind);
QString BalanceReportTitle(int kind, int level, bool earlierLeaves, const QString& setName, const QString& parentName,
                           const QString& parentCode, int twoLevelStart, int threeLevelStart, int firstLevel,
                           int secondLevel);
QString BalanceSortCaption(TDataSetDef* def, int kind, const TSortDef* sort);
QString BalanceAccCondCaption(int kind, int treeControl, int showMode, int level, bool earlierLeaves,
                              const QString& nameSearch, const QString& codePattern, TFilterDef* accConds,
                              TFilterDef* amountConds);
QString MDBalanceFilterCaptions(int showMode, TFilterDef* masterAccConds, TFilterDef* detailAccConds,
                                TFilterDef* masterConds, TFilterDef* detailConds);
QString BalanceFilterCaptions(int showMode, TFilterDef* topAccConds, TFilterDef* middleAccConds,
                              TFilterDef* bottomAccConds, TFilterDef* topConds, TFilterDef* middleConds,
                              TFilterDef* bottomConds);

// ---- details ----

// As BuildBalanceWhere over det_ (kinds 1 to 4, 6, 11; any other raises
// "Unsupported 4Col DRep."), with the root group: n of 0 or more keeps the
// codes from n written to D digits up to (not with) n + 1 when that still
// fits. rootDigits -1: the system's first-level digit count.
QString BuildDetBalanceWhere(int kind, const QString& codeFrom, const QString& codeTo, int level, bool earlierLevels,
                             int treeControl, int parentKey, int setKey, int rootGroup, const QString& nameSearch,
                             const QString& codePattern, TFilterDef* detConds, TDataSetDef* def, int rootDigits = -1);
void UseDetBalanceFields(TDynamicCDS* report, const TSortDef* sort, int kind);
QString DetBalanceReportTitle(int kind, int level, bool earlierLevels, const QString& setName,
                              const QString& parentName, const QString& parentCode, int levelA, int levelB);
QString DetBalanceFilterCaption(int kind, int treeControl, int showMode, int level, bool earlierLevels,
                                const QString& nameSearch, const QString& codePattern, TFilterDef* detConds,
                                TFilterDef* amountConds);
QString DetBalanceMDFilterCaptions(int showMode, TFilterDef* masterDetConds, TFilterDef* detailDetConds,
                                   TFilterDef* masterConds, TFilterDef* detailConds);
QString DetBalanceMDDFilterCaptions(int showMode, TFilterDef* topDetConds, TFilterDef* middleDetConds,
                                    TFilterDef* bottomDetConds, TFilterDef* topConds, TFilterDef* middleConds,
                                    TFilterDef* bottomConds);
// "تمام طبقات تفصيلي" for a negative group, else the group to D digits, a
// right-to-left mark, a space and the name.
QString DetClassCaption(int rootGroup, const QString& name, int rootDigits = -1);

// A code pattern in SQL form as the user types it ("*" and "?").
QString CodePatternCaption(const QString& sqlPattern);
