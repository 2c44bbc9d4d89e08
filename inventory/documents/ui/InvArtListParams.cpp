/*
 * Answers the shared list parameters' calls for joins, conditions, captions and print values by
 * passing each to the sheet filter it owns.
 */
#include "inventory/documents/ui/InvArtListParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"

TInvArtListParams::TInvArtListParams()
    : TInvDocListParams(RequireInvArtsDD().dd_InvArtList, InvArtListKind, InvArtListFilterKind,
                        {"art_Date", "art_Num"}),
      Filter(std::make_unique<TInvArtsParams>()) {}

// Defined here because the header only forward-declares the filter's type, which unique_ptr must
// see complete to delete it.
TInvArtListParams::~TInvArtListParams() = default;

void TInvArtListParams::Assign(const TInvArtListParams& source) {
  Filter->Assign(*source.Filter);
  AssignList(source);
  LocateSeriesNum = source.LocateSeriesNum;
}

void TInvArtListParams::addFilterJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd, false); }

void TInvArtListParams::buildFilterWhere(QString& where) const { Filter->BuildWhere(where, iapRange); }

void TInvArtListParams::buildFilterCaptions() { Filter->BuildCaptions(false); }

void TInvArtListParams::filterVarValue(int id, QVariant& value) const { Filter->GetPrintVarValue(id, value); }

// Being static, it has no Filter at hand, so a temporary one makes the declarations.
void TInvArtListParams::DeclarePrintVars(TDataDef* dd) { TInvArtsParams().DeclarePrintVars(dd); }
