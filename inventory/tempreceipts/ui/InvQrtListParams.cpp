/*
 * Turns the settings of the temporary-receipt lists into what the base list parameters ask for.
 * The base owns the kind numbers and default order, and calls the overrides here for joins,
 * condition, captions and print values. Each override hands its work to the Filter object, so the
 * two concrete classes differ only in what their constructors pass in and what they declare for
 * print.
 */
#include "inventory/tempreceipts/ui/InvQrtListParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "ui/framework/VivURParams.h"

TInvQrtListParams::TInvQrtListParams(TDataDef* dataDef, int kind, int filterKind,
                                     std::unique_ptr<TInvQrtArtsParams> filter, std::vector<const char*> defaultOrder)
    : TInvDocListParams(dataDef, kind, filterKind, std::move(defaultOrder)), Filter(std::move(filter)) {}

// Defined here because the header only forward-declares TInvQrtArtsParams, and deleting the
// unique_ptr's object needs the complete type.
TInvQrtListParams::~TInvQrtListParams() = default;

// Overwrites the contents of the existing Filter object and keeps the pointer, so a reference
// obtained from Lines() stays valid.
void TInvQrtListParams::Assign(const TInvQrtListParams& source) {
  Filter->Assign(*source.Filter);
  AssignList(source);
}

void TInvQrtListParams::addFilterJoins(TDataSetDef* dsd) { Filter->AddJoins(dsd); }

void TInvQrtListParams::buildFilterWhere(QString& where) const { Filter->BuildWhere(where); }

void TInvQrtListParams::buildFilterCaptions() { Filter->BuildCaptions(); }

void TInvQrtListParams::filterVarValue(int id, QVariant& value) const { Filter->GetPrintVarValue(id, value); }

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

// The cast holds because the constructor puts a TInvQrtTransParams into Filter; storing a plain
// sheet filter in that public member would make it undefined behaviour.
TInvQrtTransParams& TInvQrtTransListParams::Lines() const { return static_cast<TInvQrtTransParams&>(*Filter); }

void TInvQrtTransListParams::DeclarePrintVars(TDataDef* dd) {
  declarePrintVars(dd, TInvQrtTransParams(), SInvQrtTransListConds);
}
