/*
 * Builds the inventory voucher print on top of the shared voucher print, with its request coming
 * either from defaults or from a sheet print. Make constructs the template, which checks the
 * user's right first, and then sets the default request. SetupFromSheets puts the sheets' range,
 * filter, sort and page options in place of those defaults, and after that writes the header's
 * join, where and order clauses itself. It needs the header definitions of both prints to exist
 * and raises if one is missing.
 */
#include "inventory/documents/ui/InvArtPrnTmpl.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "inventory/documents/ui/BaseInvArtsPrnTmpl.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

VIVUR_DEFINE_CLASS(TInvArtPrnTmpl, TBaseArtPrnTmpl, nullptr, [](TClassBuilder<TInvArtPrnTmpl>&) {})

namespace {

TAccCltApp& invVoucherApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory voucher print without an application"));
  return *a;
}

// The inventory module's vouchers.
constexpr int kInvSW = 2;

}  // namespace

// The comma operator runs CheckRight while the base constructor's arguments are evaluated, so a
// refusal comes before any part of the base is built.
TInvArtPrnTmpl::TInvArtPrnTmpl(TComponent* owner, int mdNum)
    : TBaseArtPrnTmpl((invVoucherApp().CheckRight(FacPrintInvVouchers), owner), InvArtPrnKind, mdNum,
                      ArtMD_DD_DM->dd_InvArt, ArtMD_DD_DM->dsd_InvTranses) {}

TInvArtPrnTmpl* TInvArtPrnTmpl::Make(TComponent* owner) {
  const TSettings* s = invVoucherApp().GetSettings();
  // Without settings the column set number falls back to 0.
  auto* t = Create<TInvArtPrnTmpl>(owner, s ? s->GetMDDefNum(InvArtPrnKind) : 0);
  t->SetDefaultRequest();
  return t;
}

void TInvArtPrnTmpl::SetDefaultRequest() {
  TArtPrnRequest r = AccArtDefaultRequest();
  r.SW = kInvSW;
  SetPrintParams(r);
}

void TInvArtPrnTmpl::ApplyOrder() {
  // The base sets its order first; the lines' order is written after it so that the base cannot
  // replace it.
  TBaseArtPrnTmpl::ApplyOrder();
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("tr_Order");
}

void TInvArtPrnTmpl::SetupFromSheets(TBaseInvArtsPrnTmpl& sheets) {
  const TInvPrnArtParams& p = sheets.Params;
  const TInvArtsParams& range = p.Range;
  TDataSetDef* header = HeaderDef();
  TDataSetDef* sheetHeader = sheets.HeaderDef();
  if (!header || !sheetHeader)
    throw Exception(QStringLiteral("Sys Error: the inventory voucher print before its definitions"));
  // The sheets' conditions read the sheet's centre: joined as the sheet
  // print joins it, and every join of the voucher's header always.
  const QString centres = QStringLiteral("_InvCenters ica");
  // The join is copied only when the sheet print has it and the voucher header lacks it, so a
  // second call does not add it twice.
  if (const TDSDJoinTable* j = sheetHeader->FindJoinTable(centres); j && !header->FindJoinTable(centres))
    static_cast<TDSDJoinTable*>(header->JoinTables()->Add())->Assign(j);
  for (int i = 0; i < header->JoinTables()->Count(); ++i)
    header->JoinTables()->GetItem(i)->AlwaysJoint = true;

  TArtPrnRequest r;
  r.SW = kInvSW;
  r.ByNumber = range.SingleFY;
  r.FromNum = range.StArtNum;
  r.ToNum = range.EndArtNum;
  r.FromDate = range.StDate;
  r.ToDate = range.EndDate;
  r.FYStart = range.FYDate;
  r.AllDepts = range.AllDepts;
  r.Dept = range.Dept;
  r.Kinds = 15;
  // Sheet states are draft, operational and verified; all three take in
  // the final vouchers too.
  r.States = range.ArtStates == 7 ? 15 : range.ArtStates;
  r.AllOpCenters = true;
  r.SortText = sheets.SortDef->IndexList();
  SetPrintParams(r);
  PrnNewPage = p.ArtsNewPage;
  PrnResetPageNum = p.ArtsResetPageNum;
  PrnCreIndent = p.CreIndent;
  FilterDef->Assign(sheets.FilterDef);
  SortDef->Assign(sheets.SortDef);

  // BuildWhere receives the voucher print's own condition as its starting text, and the result
  // becomes the header's where clause.
  QString where = WhereText();
  range.BuildWhere(where, iapRange);
  header->WhereClause = where;
  // The sheets' order, over the sheet print's definition.
  QString order = sheets.SortDef->AsOrderStr(sheetHeader, false, true);
  // art_Date and then art_Num are merged into the sheets' order, in that sequence.
  for (const char* f : {"art_Date", "art_Num"})
    order = MergeOrderByLists(order, QString::fromLatin1(f));
  header->OrderByClause = order;
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("tr_Order");
}
