#include "inventory/requests/ui/InvPreArtListParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "ui/framework/VivURParams.h"

// The kind's code is the expression of its field, as a user's sort on that
// field writes it, so that such a sort keeps it out of the list's order.
TInvPreArtListParams::TInvPreArtListParams()
    : TInvDocListParams(RequireInvArtsDD().dd_InvPreArtList, InvPreArtListKind, InvPreArtListFilterKind,
                        {"ipart_Date", "(ipak_Code)", "ipart_Series", "ipart_Num"}),
      Filter(std::make_unique<TInvPreArtsParams>()) {
  DeclarePrintVars(RequireInvArtsDD().dd_InvPreArtList);
}

TInvPreArtListParams::~TInvPreArtListParams() = default;

void TInvPreArtListParams::Assign(const TInvPreArtListParams& source) {
  Filter->Assign(*source.Filter);
  AssignList(source);
}

void TInvPreArtListParams::addFilterJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd, false); }

void TInvPreArtListParams::buildFilterWhere(QString& where) const { Filter->BuildWhere(where, false); }

void TInvPreArtListParams::buildFilterCaptions() { Filter->BuildCaptions(false); }

void TInvPreArtListParams::filterVarValue(int id, QVariant& value) const { Filter->GetPrintVarValue(id, value); }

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
