// What the balance reports share on the client: the fields their sort
// needs, the wait window while they read, and the department-scope
// captions by department number.
#pragma once

#include <QString>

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

// The scope captions with the department's name from the application.
QString AccDeptScopeText(bool allDepts, int dept, bool hideDeptFree);
QString DetDeptScopeText(bool allDepts, int dept, bool hideDeptFree);
