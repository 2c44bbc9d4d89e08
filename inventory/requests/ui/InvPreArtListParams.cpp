#include "inventory/requests/ui/InvPreArtListParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

TInvPreArtListParams::TInvPreArtListParams()
    : TReportParams(RequireInvArtsDD().dd_InvPreArtList, InvPreArtListKind, 0, true, nullptr),
      Filter(std::make_unique<TInvPreArtsParams>()) {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = InvPreArtListFilterKind;
  SortDef = Create<TSortDef>(nullptr);
  DeclarePrintVars(RequireInvArtsDD().dd_InvPreArtList);
}

TInvPreArtListParams::~TInvPreArtListParams() {
  FilterDef->Free();
  SortDef->Free();
}

void TInvPreArtListParams::Assign(const TInvPreArtListParams& source) {
  Filter->Assign(*source.Filter);
  FilterDef->Assign(source.FilterDef);
  SortDef->Assign(source.SortDef);
  ZfdNum = source.ZfdNum;
  FilterCaption = source.FilterCaption;
  SortCaption = source.SortCaption;
}

void TInvPreArtListParams::ApplyJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd, false); }

void TInvPreArtListParams::ApplyWhere(TDataSetDef* dsd) const {
  QString where = FilterDef->AsWhereStr(dsd, false);
  Filter->BuildWhere(where, false);
  dsd->WhereClause = where;
}

void TInvPreArtListParams::ApplyOrder(TDataSetDef* dsd) const {
  QString order = SortDef->AsOrderStr(dsd, false, true);
  // The kind's code is the expression of its field, as a user's sort on
  // that field writes it, so that such a sort keeps it out.
  for (const char* f : {"ipart_Date", "(ipak_Code)", "ipart_Series", "ipart_Num"})
    AddOrderByField(order, QString::fromLatin1(f), false);
  dsd->OrderByClause = order;
}

void TInvPreArtListParams::ApplyCaptions(TDataSetDef* dsd) {
  Filter->BuildCaptions(false);
  FilterCaption = FilterDef->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(dsd);
}

void TInvPreArtListParams::ApplyAll(TDataSetDef* dsd) {
  ApplyJoins(dsd);
  ApplyWhere(dsd);
  ApplyOrder(dsd);
  ApplyCaptions(dsd);
}

void TInvPreArtListParams::GetPrintVarValue(int id, QVariant& value) const {
  Filter->GetPrintVarValue(id, value);
  if (id == 400)
    value = FilterCaption;
  else if (id == 401)
    value = SortCaption;
}

void TInvPreArtListParams::DeclarePrintVars(TDataDef* dd) {
  if (!dd)
    return;
  // The filter's range variable stands for all of its declarations.
  if (!dd->FindVirtualField(302))
    TInvPreArtsParams().DeclarePrintVars(dd);
  if (!dd->FindVirtualField(400))
    TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(SInvPreArtListConds), 400, true, false, 0, dftWideString,
                                         ducFree);
  if (!dd->FindVirtualField(401))
    TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(SInvPreArtListOrder), 401, true, false, 0, dftWideString,
                                         ducFree);
}
