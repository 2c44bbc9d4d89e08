/*
 * Prints a range of inventory sheets through the voucher print template, giving it the inventory
 * print definitions instead of the voucher ones. The print options come from the user's settings
 * at construction; the caller then fills Params.Range and calls ApplyParams, which stores the
 * options back and writes joins, conditions and order into the header definition. PrepareTheReport
 * afterwards passes the page options on to the base template, so changes to Params must be made
 * before it.
 */
#include "inventory/documents/ui/BaseInvArtsPrnTmpl.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

VIVUR_DEFINE_CLASS(TBaseInvArtsPrnTmpl, TBaseArtPrnTmpl, nullptr, [](TClassBuilder<TBaseInvArtsPrnTmpl>& b) {
  b.Method("ReportZpdGetStatMsg", &TBaseInvArtsPrnTmpl::SheetStatMsg);
})

namespace {

TAccCltApp& iapApp() {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application"));
  return *app;
}

// The filter kind of the sheets' conditions.
constexpr int kInvArtsFilterKind = 23;

}  // namespace

// Range is not kept in the settings, so it stays as it is. The seven options here must match those
// in SaveOptions, or a choice would be lost on the next round.
void TInvPrnArtParams::LoadOptions(const TSettings& s) {
  PrintInvArts = s.InvArtPrnPrintInvArts;
  InvArtsNewPage = s.InvArtPrnForceNewPage;
  InvArtsResetPageNum = s.InvArtPrnResetPageNum;
  PrintArts = s.InvArtPrnPrintArts;
  ArtsNewPage = s.ArtPrnForceNewPage;
  ArtsResetPageNum = s.ArtPrnResetPageNum;
  CreIndent = s.ArtPrnCreIndent;
}

void TInvPrnArtParams::SaveOptions(TSettings& s) const {
  s.InvArtPrnPrintInvArts = PrintInvArts;
  s.InvArtPrnForceNewPage = InvArtsNewPage;
  s.InvArtPrnResetPageNum = InvArtsResetPageNum;
  s.InvArtPrnPrintArts = PrintArts;
  s.ArtPrnForceNewPage = ArtsNewPage;
  s.ArtPrnResetPageNum = ArtsResetPageNum;
  s.ArtPrnCreIndent = CreIndent;
}

// The comma expression checks the right before the base constructor runs and then yields owner, so
// a refused user never gets a half-built template.
TBaseInvArtsPrnTmpl::TBaseInvArtsPrnTmpl(TComponent* owner, int kind, int mdNum)
    : TBaseArtPrnTmpl((iapApp().CheckRight(FacPrintInvArts), owner), kind, mdNum, RequireInvArtsDD().dd_InvArtsPrn,
                      RequireInvArtsDD().dsd_InvTransesPrn) {
  FilterDef->Kind = kInvArtsFilterKind;
  if (const TSettings* s = iapApp().GetSettings())
    Params.LoadOptions(*s);
}

void TBaseInvArtsPrnTmpl::AfterConstruction() {
  TBaseArtPrnTmpl::AfterConstruction();
  // A sheet's progress names its series and number.
  if (Report)
    Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { SheetStatMsg(ds, update, msg); };
}

TBaseInvArtsPrnTmpl* TBaseInvArtsPrnTmpl::Make(TComponent* owner, int kind) {
  const TSettings* s = iapApp().GetSettings();
  return Create<TBaseInvArtsPrnTmpl>(owner, kind, s ? s->GetMDDefNum(kind) : 0);
}

void TBaseInvArtsPrnTmpl::ApplyParams() {
  if (TSettings* s = iapApp().GetSettings())
    Params.SaveOptions(*s);
  TDataSetDef* header = HeaderDef();
  Params.Range.AddJoins(header, false);
  // BuildWhere continues on the string that already holds the filter's conditions, so the header
  // gets both.
  QString where = FilterDef->AsWhereStr(header, false);
  Params.Range.BuildWhere(where, iapRange);
  header->WhereClause = where;
  ApplyOrder();
}

void TBaseInvArtsPrnTmpl::ApplyOrder() {
  TBaseArtPrnTmpl::ApplyOrder();
  // Set after the base call, so this order stands whatever the base chose for the lines.
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QLatin1String(InvPrnLinesOrder);
}

void TBaseInvArtsPrnTmpl::PrepareTheReport(bool background) {
  // The sheets' page options and numbering stand for the vouchers'.
  PrnNewPage = Params.InvArtsNewPage;
  PrnResetPageNum = Params.InvArtsResetPageNum;
  PrnAllDepts = Params.Range.AllDepts;
  TBaseArtPrnTmpl::PrepareTheReport(background);
  if (!Title.isEmpty())
    Report->ReportTitle = Title;
}

void TBaseInvArtsPrnTmpl::SheetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg) {
  // For another data set, or when a field is missing, the message and the flag stay as the caller
  // passed them. Series 2 and number 15 read as 2/15.
  if (ADataSet != DynCDS.get())
    return;
  TField* series = ADataSet->FindField(QStringLiteral("iart_Series"));
  TField* num = ADataSet->FindField(QStringLiteral("iart_Num"));
  if (!series || !num)
    return;
  AMsg = FormatV(QString::fromUtf8(SInvArtsPrnStatMsg), series->AsInteger(), num->AsInteger());
  UpdateMsg = true;
}
