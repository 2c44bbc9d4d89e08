// What filter and sort definitions share when they render over a dataset
// definition.
#pragma once

class TDataSetDef;
class TDDField;

// The field's join table joins the query of a run-time copy from now on:
// marked always joined, and the bound dataset rebuilds its request.
void RequestFieldJoin(TDataSetDef* def, const TDDField* field);
// A caller that hands a design-time definition where a run-time copy
// belongs changes the shared definition; the developer hears of it.
void NoticeDesignTimeDef(TDataSetDef* def, bool AStatic);
