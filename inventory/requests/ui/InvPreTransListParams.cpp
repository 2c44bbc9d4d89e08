#include "inventory/requests/ui/InvPreTransListParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "ui/framework/VivURParams.h"

// The kind's code is the expression of its field, as a user's sort on that
// field writes it, so that such a sort keeps it out of the list's order.
TInvPreTransListParams::TInvPreTransListParams()
    : TInvDocListParams(RequireInvArtsDD().dd_InvPreTransList, InvPreTransListKind, InvPreTransListFilterKind,
                        {"ipart_Date", "(ipak_Code)", "ipart_Series", "ipart_Num", "iptr_Order"}),
      Filter(std::make_unique<TInvPreTransParams>()) {
  DeclarePrintVars(RequireInvArtsDD().dd_InvPreTransList);
}

TInvPreTransListParams::~TInvPreTransListParams() = default;

void TInvPreTransListParams::Assign(const TInvPreTransListParams& source) {
  Filter->Assign(*source.Filter);
  AssignList(source);
}

void TInvPreTransListParams::addFilterJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd, false); }

void TInvPreTransListParams::buildFilterWhere(QString& where) const { Filter->BuildWhere(where, false); }

void TInvPreTransListParams::buildFilterCaptions() { Filter->BuildCaptions(false); }

void TInvPreTransListParams::filterVarValue(int id, QVariant& value) const { Filter->GetPrintVarValue(id, value); }

void TInvPreTransListParams::DeclarePrintVars(TDataDef* dd) {
  if (!dd)
    return;
  // The filter's range variable stands for all of its declarations.
  if (!dd->FindVirtualField(302))
    TInvPreTransParams().DeclarePrintVars(dd);
  if (!dd->FindVirtualField(400))
    TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(SInvPreTransListConds), 400, true, false, 0,
                                         dftWideString, ducFree);
  if (!dd->FindVirtualField(401))
    TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(SInvPreTransListOrder), 401, true, false, 0,
                                         dftWideString, ducFree);
}
