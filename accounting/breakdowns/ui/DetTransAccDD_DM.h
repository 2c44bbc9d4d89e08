// The common core of the breakdown reports: the operations (voucher lines)
// of one master account or detail account broken down by the details or
// accounts the lines carry, as totals (one row per item, aggregated by the
// server) or as the lines themselves grouped by item with marker rows.
//
// Every family calls the routines below in the same order:
//
//   FillBreakdownCaptions(status, artParams);          // caption record
//   SetBreakdownAccKey(key, mst);                      // master record
//   SetAccDetNJoins(lvl, transMask, accMask, def);
//   def->TableSQL = BuildAccDetNSQL(lineFilter, mst, lvl, transMask, accMask, artParams);
//   def->WhereClause = BuildDetNLevelWhere(detFilter, def, lvl);
//   ... open ...
//   CalcAccBreakdownTotals(wait, lvl.DetNum, master, totals);   // or the grouped pass
//   SetBreakdownOrderBy(sort, def, totals, transMask, accMask);
//
// The texts are composed on the client in the definitions' SQL (SQL
// Server's dialect, translated by the server) and run there as one
// read-only select; what a user typed reaches them only as a bound
// parameter (:acc_Code, :det_Code with their LIKE wildcards escaped) or
// through the filter definitions' own quoting. The passes edit the loaded
// rows with the change log off, so the written values never become pending
// changes. User-interface thread only.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>

class TArtParams;
class TCheckListBox;
class TClientDataSet;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TSortDef;
class TWaitForm;

// ---- records ----

// The caption record of a breakdown report: the values of its virtual
// header fields by content id.
struct TA_StatusRec {
  enum : int { FirstTextId = 102, LastTextId = 132 };
  int Key = 0;                                              // 101
  std::array<QString, LastTextId - FirstTextId + 1> Texts;  // 102..116, 130..132
  TDateTime StartDate = 0, EndDate = 0;                     // 135, 136
  QString& Text(int contentId) { return Texts[size_t(contentId - FirstTextId)]; }
  const QString& Text(int contentId) const { return Texts[size_t(contentId - FirstTextId)]; }
};

// Content ids of the caption record.
enum TBreakdownContent : int {
  bcKey = 101,
  bcGrouping = 104,
  bcPeriod = 105,
  bcSWKinds = 106,
  bcSWStates = 107,
  bcDept = 108,
  bcAcc = 109,
  bcDetNums = 110,
  bcTransFilter = 111,
  bcItemFilter = 112,
  bcAccFilter = 113,
  bcTransSort = 114,
  bcItemSort = 115,
  bcAccSort = 116,
  bcBreakdownNote = 130,
  bcSWDetail = 131,
  bcSWSummary = 132,
  bcStartDate = 135,
  bcEndDate = 136,
};

// The master account (or detail account) of a report, or the range of
// masters of a print. Mode 0: operational masters of the last level, a
// master matched by key; otherwise (1 general, 2 one level) a master matched
// by code prefix, so that everything under it counts.
struct TMstAccDefRec {
  uint8_t Mode = 0;
  int Level = 0;
  bool WithUpperLeaves = true;
  QString StartCode{}, EndCode{};
  int Key = 0;
  bool PrintEmpty = true, ForceNewPage = true, ResetPageNum = true;
};
using TMstDetDefRec = TMstAccDefRec;

// Account grouping of the detail-by-accounts family: Mode 0 the line's own
// account, 1 general accounts, 2 the accounts of one level.
struct TAccLevelDefRec {
  uint8_t Mode = 0;
  int Level = 0;
  bool WithUpperLeaves = true;
  bool HideZeroRem = false;
};

// Breakdown by one detail number (slot 1..5 of the line).
struct TDetNLevelDefRec {
  int DetNum = 1;
  bool ByLevel = false;
  int Level = 1;
  bool WithUpperLeaves = true;
  bool WithNoDetail = true;
  bool HideZeroRem = false;
};

// Breakdown by root detail levels searched in the slots of DetNums (bit
// n - 1 for slot n).
struct TDetLevelsDefRec {
  bool ByLevel = false;
  int Level = 1;
  bool WithUpperLeaves = true;
  bool WithNoDetail = true;
  bool HideZeroRem = false;
  int DetNums = 0;
};

// Marker rows of the grouped datasets, in the group key field.
enum TBreakdownMarker : int { bmSumRow = -2, bmRemainRow = -3, bmSeparatorRow = -4 };

inline constexpr char SBreakdownIndexName[] = "_RepIndexName";
inline constexpr char SBreakdownFirstPass[] = "سيستم در حال پردازش اوليه دادهها است (تعداد: %d)";
inline constexpr char SBreakdownFinalPass[] = "سيستم در حال پردازش نهايي دادهها است (تعداد: %d)";
inline constexpr char SBreakdownRemainCaption[] = "حاصل (مانده)";
inline constexpr char SBreakdownRemainOtherCaption[] = "Balance (Remain)";
// Refusals of statements that would not be valid SQL.
inline constexpr char SBreakdownNoPatterns[] = "هيچ الگوي كدي براي تفكيك انتخاب نشده است.";
inline constexpr char SBreakdownNoDetNums[] = "هيچ شماره تفصيلي براي گزارش انتخاب نشده است.";

// ---- preparing a definition ----

// The 120 tag fields: a chosen tag becomes a grouping column (a line tag
// with a parallel account tag falls back to it when allowParallel), every
// other one the constant "NULL" marked as an aggregate, out of GROUP BY.
void PrepareBreakdownTagFields(TDataSetDef* def, int transMask, int accMask, bool allowParallel,
                               const QString& accAlias, bool& needsAccJoin);

// The by-detail-number totals over the sub-query of BuildAccDetNSQL or
// BuildDetDetNSQL: the breakdown's detail joined to the lines' detail n,
// the chosen tags read from the sub-query.
void SetAccDetNJoins(const TDetNLevelDefRec& lvl, int transMask, int accMask, TDataSetDef* def);
void SetAccTransDetNJoins(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, TDataSetDef* def);
void SetDetDetNJoins(const TDetNLevelDefRec& lvl, int transMask, int accMask, TDataSetDef* def);
void SetDetTransDetNJoins(const TMstDetDefRec& mst, const TDetNLevelDefRec& lvl, const TArtParams& params,
                          TDataSetDef* def);
void SetDetAccJoins(const TFilterDef* lineFilter, const TMstDetDefRec& mst, const TAccLevelDefRec& lvl, int transMask,
                    int accMask, TDataSetDef* def, const TArtParams& params);
void SetDetTransAccJoins(const TMstDetDefRec& mst, const TAccLevelDefRec& lvl, const TArtParams& params,
                         TDataSetDef* def);
void SetBreakdownDetJoin(const TDetLevelsDefRec& lvl, TDataSetDef* def, bool linesMode, int transMask, int accMask);

// ---- WHERE texts (empty when nothing applies) ----
QString BuildDetNLevelWhere(const TFilterDef* filter, TDataSetDef* def, const TDetNLevelDefRec& lvl);
QString BuildBreakdownDetWhere(const TFilterDef* filter, TDataSetDef* def, const TDetLevelsDefRec& lvl);
QString BuildAccLevelWhere(const TFilterDef* filter, TDataSetDef* def, const TAccLevelDefRec& lvl);
// The lines of the account-by-detail-number totals: the lines' filter, the
// master and the range.
QString BuildAccDetNWhere(const TFilterDef* lineFilter, const TMstAccDefRec& mst, TArtParams& params);
QString BuildAccTransDetNWhere(TDataSetDef* def, const TFilterDef* filter, const TMstAccDefRec& mst,
                               const TDetNLevelDefRec& lvl, TArtParams& params);
QString BuildDetTransDetNWhere(TDataSetDef* def, const TFilterDef* filter, const TMstDetDefRec& mst,
                               const TDetNLevelDefRec& lvl, TArtParams& params);
QString BuildDetAccWhere(TDataSetDef* def, const TFilterDef* lineFilter, const TFilterDef* accFilter,
                         const TAccLevelDefRec& lvl, TArtParams& params, const TMstDetDefRec& mst);
QString BuildDetTransAccWhere(TDataSetDef* def, const TFilterDef* filter, const TMstDetDefRec& mst,
                              const TAccLevelDefRec& lvl, TArtParams& params);
// The master's condition: an account by key or by code prefix; a detail
// in the involved slots (skipping one) by key or code prefix.
QString AccMasterCondition(const TMstAccDefRec& mst);
QString DetMasterCondition(const TMstDetDefRec& mst, int involvedMask, int skipNum);

// ---- the sub-queries of the totals ----
// The account-by-detail-number totals' rows: "(select tr_DetnKey, <tags>,
// dDeb = Sum(tr_Deb), dCre = Sum(tr_Cre) ... group by ...) sq", the lines of
// BuildAccDetNWhere summed by their detail n and the chosen tags (a line tag
// with a parallel account tag falling back to it), so that the breakdown's
// detail is joined to a few sums rather than to every line.
QString BuildAccDetNSQL(const TFilterDef* lineFilter, const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl,
                        int transMask, int accMask, TArtParams& params);
// The same for the detail-by-detail-number totals: the lines of the
// detail master (in the involved slots but the breakdown's own), the lines'
// filter, the range and its account. A detail master matched by code needs
// at least one involved detail number: none raises with a message.
QString BuildDetDetNSQL(const TFilterDef* lineFilter, const TMstDetDefRec& mst, const TDetNLevelDefRec& lvl,
                        int transMask, int accMask, TArtParams& params);

// The by-levels families:
// "(select dKey = (case ... end), ... ) sq". An empty pattern list, no slot
// to search, or a detail master by code without involved numbers would be
// invalid SQL: each raises with a message instead.
QString BuildAccDetBreakdownSQL(bool mstByCode, const TDetLevelsDefRec& lvl, TArtParams& params,
                                const TFilterDef* filter, const QStringList& patterns, bool linesMode, int transMask,
                                int accMask, TDataSetDef* linesDef = nullptr);
QString BuildDetDetBreakdownSQL(bool mstByCode, const TDetLevelsDefRec& lvl, TArtParams& params,
                                const TFilterDef* filter, const QStringList& patterns, bool linesMode, int transMask,
                                int accMask, TDataSetDef* linesDef = nullptr);
void AddTagGroupColumns(int transMask, int accMask, bool groupBy, QString& text, bool& needsAccJoin);

// ---- client index ----
void AddSortDefIndexFields(const TSortDef* sort, TDataSetDef* def, QString& fields, QString& descFields);
void AddTagIndexFields(QString& fields, int transMask, int accMask);
void ApplyReportIndex(QString fields, QString descFields, TClientDataSet* ds);
void SetBreakdownOrderBy(const TSortDef* sort, TDataSetDef* def, TClientDataSet* ds, int transMask, int accMask);
void SetAccBreakdownOrderBy(const TSortDef* sort, TDataSetDef* def, TClientDataSet* ds, int transMask, int accMask);
// Drops "_RepIndexName" when current and clears the index, before a close.
void DropReportIndex(TClientDataSet* ds);

// ---- post-processing passes (wait form optional) ----
Currency CalcBreakdownTotalRows(TWaitForm* wait, int detNum, TClientDataSet* totals);
void CalcAccBreakdownTotals(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* totals);
void CalcDetBreakdownTotals(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* totals);
void CalcAccBreakdownRemainders(TWaitForm* wait, TClientDataSet* master, TClientDataSet* totals);
void CalcDetBreakdownRemainders(TWaitForm* wait, TClientDataSet* master, TClientDataSet* totals);
void CalcDetAccTotals(TWaitForm* wait, TClientDataSet* master, TClientDataSet* totals);
Currency BuildDetGroupedRows(TWaitForm* wait, int detNum, TClientDataSet* lines);
void CalcAccGroupedBreakdown(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* lines);
void CalcDetGroupedBreakdown(TWaitForm* wait, int detNum, TClientDataSet* master, TClientDataSet* lines);
void CalcAccGroupedBreakdownNoLevel(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines);
void CalcDetGroupedBreakdownNoLevel(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines);
void BuildAccGroupedRows(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines);
void CalcGroupedPrintRemainders(TWaitForm* wait, TClientDataSet* master, TClientDataSet* lines, bool masterIsDet,
                                bool groupByDet);
// The no-detail captions of a row or group (detail number 0 or less: the
// general text).
QString NoDetailCaption(int detNum);
QString NoDetailOtherCaption(int detNum);

// ---- captions, filters, choices, options ----
void FillBreakdownCaptions(TA_StatusRec& status, const TArtParams& params);
bool GetBreakdownVirtualValue(const TA_StatusRec& status, int contentId, QVariant& value);
QString DetLevelCaption(bool byLevel, int level, bool withUpperLeaves);
QString AccLevelCaption(int mode, int level, bool withUpperLeaves);

void AddCodeFilterCond(TFilterDef* filter, const QString& fieldName, const QString& caption, bool prefix,
                       const QString& code);
void AddDetNCodeFilter(TFilterDef* filter, int detNum, bool prefix, const QString& code);
void AddBreakdownDetCodeFilter(TFilterDef* filter, bool prefix, const QString& code);

void FillRootDetChecks(TCheckListBox* list, const QString& storedCodes);
void ReadRootDetChecks(TCheckListBox* list, QString& codes, QString& caption);
QString FirstWord(const QString& text);

// The print options of the user settings (hiding empty masters stored
// inverted); the save is for the user's own choice in a print dialog.
void LoadAccBreakdownPrintOptions(TMstAccDefRec& mst);
void LoadDetBreakdownPrintOptions(TMstDetDefRec& mst);
void SaveAccBreakdownPrintOptions(const TMstAccDefRec& mst);
void SaveDetBreakdownPrintOptions(const TMstDetDefRec& mst);

void SetBreakdownAccKey(int key, TMstAccDefRec& mst);
void SetBreakdownDetKey(int key, TMstDetDefRec& mst);
