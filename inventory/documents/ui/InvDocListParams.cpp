/*
 * Keeps a list's conditions and sort, and writes them as clauses into a dataset definition the
 * caller hands in. The two caption texts are stored by ApplyCaptions or copied by AssignList;
 * GetPrintVarValue just reads them, so one of the two has to run before a print.
 */
#include "inventory/documents/ui/InvDocListParams.h"

#include "core/DataSetDef.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

TInvDocListParams::TInvDocListParams(TDataDef* dataDef, int kind, int filterKind, std::vector<const char*> defaultOrder)
    : TReportParams(dataDef, kind, 0, true, nullptr), defaultOrder_(std::move(defaultOrder)) {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = filterKind;
  SortDef = Create<TSortDef>(nullptr);
}

TInvDocListParams::~TInvDocListParams() {
  FilterDef->Free();
  SortDef->Free();
}

// The contents go into this object's own two definitions, which its destructor frees;
// defaultOrder_ stays as the constructor set it.
void TInvDocListParams::AssignList(const TInvDocListParams& source) {
  FilterDef->Assign(source.FilterDef);
  SortDef->Assign(source.SortDef);
  ZfdNum = source.ZfdNum;
  FilterCaption = source.FilterCaption;
  SortCaption = source.SortCaption;
}

void TInvDocListParams::ApplyWhere(TDataSetDef* dsd) const {
  QString where = FilterDef->AsWhereStr(dsd, false);
  buildFilterWhere(where);
  dsd->WhereClause = where;
}

void TInvDocListParams::ApplyOrder(TDataSetDef* dsd) const {
  QString order = SortDef->AsOrderStr(dsd, false, true);
  for (const char* f : defaultOrder_)
    AddOrderByField(order, QString::fromLatin1(f), false);
  dsd->OrderByClause = order;
}

void TInvDocListParams::ApplyCaptions(TDataSetDef* dsd) {
  buildFilterCaptions();
  FilterCaption = FilterDef->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(dsd);
}

void TInvDocListParams::ApplyAll(TDataSetDef* dsd) {
  ApplyJoins(dsd);
  ApplyWhere(dsd);
  ApplyOrder(dsd);
  ApplyCaptions(dsd);
}

void TInvDocListParams::GetPrintVarValue(int id, QVariant& value) const {
  filterVarValue(id, value);
  // Tested after filterVarValue, so for 400 and 401 the caption replaces whatever the filter
  // wrote.
  if (id == 400)
    value = FilterCaption;
  else if (id == 401)
    value = SortCaption;
}
