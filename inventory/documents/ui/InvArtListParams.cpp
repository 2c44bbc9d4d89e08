#include "inventory/documents/ui/InvArtListParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

TInvArtListParams::TInvArtListParams()
    : TReportParams(RequireInvArtsDD().dd_InvArtList, InvArtListKind, 0, true, nullptr),
      Filter(std::make_unique<TInvArtsParams>()) {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = InvArtListFilterKind;
  SortDef = Create<TSortDef>(nullptr);
}

TInvArtListParams::~TInvArtListParams() {
  FilterDef->Free();
  SortDef->Free();
}

void TInvArtListParams::Assign(const TInvArtListParams& source) {
  Filter->Assign(*source.Filter);
  FilterDef->Assign(source.FilterDef);
  SortDef->Assign(source.SortDef);
  ZfdNum = source.ZfdNum;
  LocateSeriesNum = source.LocateSeriesNum;
  FilterCaption = source.FilterCaption;
  SortCaption = source.SortCaption;
}

void TInvArtListParams::ApplyJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd, false); }

void TInvArtListParams::ApplyWhere(TDataSetDef* dsd) const {
  QString where = FilterDef->AsWhereStr(dsd, false);
  Filter->BuildWhere(where, iapRange);
  dsd->WhereClause = where;
}

void TInvArtListParams::ApplyOrder(TDataSetDef* dsd) const {
  QString order = SortDef->AsOrderStr(dsd, false, true);
  for (const char* f : {"art_Date", "art_Num"})
    AddOrderByField(order, QString::fromLatin1(f), false);
  dsd->OrderByClause = order;
}

void TInvArtListParams::ApplyCaptions(TDataSetDef* dsd) {
  Filter->BuildCaptions(false);
  FilterCaption = FilterDef->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(dsd);
}

void TInvArtListParams::ApplyAll(TDataSetDef* dsd) {
  ApplyJoins(dsd);
  ApplyWhere(dsd);
  ApplyOrder(dsd);
  ApplyCaptions(dsd);
}

void TInvArtListParams::GetPrintVarValue(int id, QVariant& value) const {
  Filter->GetPrintVarValue(id, value);
  if (id == 400)
    value = FilterCaption;
  else if (id == 401)
    value = SortCaption;
}

void TInvArtListParams::DeclarePrintVars(TDataDef* dd) { TInvArtsParams().DeclarePrintVars(dd); }
