// What the balance reports share on the client: the fields their sort
// needs, the wait window while they read, and the department-scope
// captions by department number.
#pragma once

#include <QString>

class TClientDataSet;
class TDataSetDef;
class TMasterCDSFrame;
class TPrnTemplate;
class TSortDef;
class TWaitForm;

// Marks every field the sort lists as used, so that the report's select
// carries it (an entry of 10000 and more is the descending sort of the
// position less 10000).
void UseSortFields(TDataSetDef* def, const TSortDef* sort);

// The wait window of a report reading from the server, owned by the frame
// or template: the reading message, progress caption and stop button
// disabled until a calculator turns them on, the hourglass through the
// owner (which keeps the previous cursor).
TWaitForm* ShowReadingWait(TMasterCDSFrame* frame);
TWaitForm* ShowTemplateReadingWait(TPrnTemplate* tmpl);
// A calculator's turn on that window: its message (with "%d" replaced by
// the count of rows it will pass over), the progress caption and the stop
// button turned on; messages then go through once.
inline constexpr char SCalcFinalProcessing[] = "سيستم در حال پردازش نهايي دادهها است (تعداد: %d)";
void StartWaitCalc(TWaitForm* wait, const char* text, int count);

// The scope captions with the department's name from the application.
QString AccDeptScopeText(bool allDepts, int dept, bool hideDeptFree);
QString DetDeptScopeText(bool allDepts, int dept, bool hideDeptFree);

// The client sort index every balance and breakdown report builds from its
// sort definition and drops before its dataset closes.
inline constexpr char RepIndexName[] = "_RepIndexName";

// Builds and selects RepIndexName over `ds`: `first`, the sort's fields
// (descending ones as the sort says), then `tail` unless the list already
// holds that text; case-insensitive on every field.
void SetRepSortIndex(TClientDataSet* ds, TDataSetDef* def, const TSortDef* sort, const QString& first,
                     const QString& tail);
// Drops RepIndexName when it is the current index.
void DropRepSortIndex(TClientDataSet* ds);

// The detail balances' index: det_HasRemain first, then the sort, then
// dcsl_Order (kind 5), dsl_Order (kind 4) or det_Code.
void SetDetBalanceSortIndex(TClientDataSet* ds, TDataSetDef* def, const TSortDef* sort, int kind);
// The sort's caption; empty: the set order (kinds 4, 5) or the code.
QString DetBalanceSortCaption(TDataSetDef* def, int kind, const TSortDef* sort);
