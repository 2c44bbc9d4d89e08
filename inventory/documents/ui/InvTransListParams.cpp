/*
 * Ties the line filter to the general list parameters: the list's joins, condition, captions and
 * print values are taken from the owned Filter, while series/number and serial number to open on
 * are kept beside it. The constructor settles the dataset definition and the form kind together.
 */
#include "inventory/documents/ui/InvTransListParams.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"

TInvTransListParams::TInvTransListParams(bool spDet)
    : TInvDocListParams(spDet ? RequireInvArtsDD().dd_AutoSpDetPRK : RequireInvArtsDD().dd_InvTransList,
                        spDet ? InvSpDetRefsKind : ReportKind(), InvTransListFilterKind,
                        {"art_Date", "art_Num", "itr_Order"}),
      Filter(std::make_unique<TInvTransParams>()) {}

TInvTransListParams::~TInvTransListParams() = default;

// Without an application object the answer is 357, the kind with prices.
int TInvTransListParams::ReportKind() {
  TAccCltApp* app = AccCltApp();
  return app && app->IsNonFinInvReps() ? InvTransListNFKind : InvTransListKind;
}

// Filter is copied by content, so each object keeps its own filter.
void TInvTransListParams::Assign(const TInvTransListParams& source) {
  Filter->Assign(*source.Filter);
  AssignList(source);
  LocateSeriesNum = source.LocateSeriesNum;
  LocateSerialNum = source.LocateSerialNum;
}

void TInvTransListParams::addFilterJoins(TDataSetDef* dsd) {
  Filter->AddJoins(dsd, false);
  // The voucher's state is read whatever the columns shown.
  dsd->UseFieldByName(QStringLiteral("art_State"), true);
}

void TInvTransListParams::buildFilterWhere(QString& where) const { Filter->BuildWhere(where, iapRange); }

void TInvTransListParams::buildFilterCaptions() { Filter->BuildCaptions(false); }

void TInvTransListParams::filterVarValue(int id, QVariant& value) const { Filter->GetPrintVarValue(id, value); }

// No list exists yet when declaring, so a temporary filter does it.
void TInvTransListParams::DeclarePrintVars(TDataDef* dd) { TInvTransParams().DeclarePrintVars(dd); }
