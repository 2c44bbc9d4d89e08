#include "inventory/tempreceipts/ui/InvQrtListParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

TInvQrtListParams::TInvQrtListParams(TDataDef* dataDef, int kind, int filterKind,
                                     std::unique_ptr<TInvQrtArtsParams> filter, std::vector<const char*> defaultOrder)
    : TReportParams(dataDef, kind, 0, true, nullptr),
      Filter(std::move(filter)),
      defaultOrder_(std::move(defaultOrder)) {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = filterKind;
  SortDef = Create<TSortDef>(nullptr);
}

TInvQrtListParams::~TInvQrtListParams() {
  FilterDef->Free();
  SortDef->Free();
}

void TInvQrtListParams::Assign(const TInvQrtListParams& source) {
  Filter->Assign(*source.Filter);
  FilterDef->Assign(source.FilterDef);
  SortDef->Assign(source.SortDef);
  ZfdNum = source.ZfdNum;
  FilterCaption = source.FilterCaption;
  SortCaption = source.SortCaption;
}

void TInvQrtListParams::ApplyJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd); }

void TInvQrtListParams::ApplyWhere(TDataSetDef* dsd) const {
  QString where = FilterDef->AsWhereStr(dsd, false);
  Filter->BuildWhere(where);
  dsd->WhereClause = where;
}

void TInvQrtListParams::ApplyOrder(TDataSetDef* dsd) const {
  QString order = SortDef->AsOrderStr(dsd, false, true);
  for (const char* f : defaultOrder_)
    AddOrderByField(order, QString::fromLatin1(f), false);
  dsd->OrderByClause = order;
}

void TInvQrtListParams::ApplyCaptions(TDataSetDef* dsd) {
  Filter->BuildCaptions();
  FilterCaption = FilterDef->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(dsd);
}

void TInvQrtListParams::ApplyAll(TDataSetDef* dsd) {
  ApplyJoins(dsd);
  ApplyWhere(dsd);
  ApplyOrder(dsd);
  ApplyCaptions(dsd);
}

void TInvQrtListParams::GetPrintVarValue(int id, QVariant& value) const {
  Filter->GetPrintVarValue(id, value);
  if (id == 400)
    value = FilterCaption;
  else if (id == 401)
    value = SortCaption;
}

void TInvQrtListParams::declarePrintVars(TDataDef* dd, const TInvQrtArtsParams& filter, const char* condsTitle) {
  filter.DeclarePrintVars(dd);
  TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(condsTitle), 400, true, false, 0, dftWideString, ducFree);
  TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(SInvQrtListOrder), 401, true, false, 0, dftWideString,
                                       ducFree);
}

TInvQrtArtListParams::TInvQrtArtListParams()
    : TInvQrtListParams(RequireInvQrtArtsDD().dd_InvQrtArtList, InvQrtArtListKind, InvQrtArtListFilterKind,
                        std::make_unique<TInvQrtArtsParams>(), {"iqart_Date", "iqart_Series", "iqart_Num"}) {}

void TInvQrtArtListParams::DeclarePrintVars(TDataDef* dd) {
  declarePrintVars(dd, TInvQrtArtsParams(), SInvQrtArtListConds);
}

TInvQrtTransListParams::TInvQrtTransListParams()
    : TInvQrtListParams(RequireInvQrtArtsDD().dd_InvQrtTransList, InvQrtTransListKind, InvQrtTransListFilterKind,
                        std::make_unique<TInvQrtTransParams>(),
                        {"iqart_Date", "iqart_Series", "iqart_Num", "iqtr_Order"}) {}

TInvQrtTransParams& TInvQrtTransListParams::Lines() const { return static_cast<TInvQrtTransParams&>(*Filter); }

void TInvQrtTransListParams::DeclarePrintVars(TDataDef* dd) {
  declarePrintVars(dd, TInvQrtTransParams(), SInvQrtTransListConds);
}
