/*
 * Prints the request balance by opening the template's own dataset with the report's parameters. A
 * template is built either from a kind, with its parameters at once, or from a data definition, in
 * which case CreateParams supplies them later. BindDataDef hooks the dataset's field events to
 * Params, and OpenData writes Params into the dataset definition before the base class reads the
 * rows. Params may be null on a design-only template, so each method that uses it tests it first.
 */
#include "inventory/reports/ui/InvPreBalPrnTmpl.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TInvPreBalPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvPreBalPrnTmpl>&) {})

namespace {

// Raises instead of returning null, so callers can use the result directly, even inside a
// constructor's argument list.
TAccCltApp& ippApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the request balance print needs the application object"));
  return *a;
}

// The two facilities of a kind, refused with their message and a silent
// stop; any other kind stops.
int ippRequire(int kind) {
  // The range is tested before the rights, so FacInvPreBalBase + kind is formed only for the three
  // kinds.
  if (kind < ipbkMat || kind > ipbkCenter)
    Abort();
  TAccCltApp& a = ippApp();
  a.RequireRight(FacPrintInvBalances);
  a.RequireRight(FacInvPreBalBase + kind);
  return kind;
}

// Gives 0 when there is no application object or no settings.
int ippColumnSet(int formIndex) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(formIndex) : 0;
}

}  // namespace

// ippRequire returns its kind so that it can stand inside the base's arguments: a refusal throws
// before the base is constructed. Params is made only after the base.
TInvPreBalPrnTmpl::TInvPreBalPrnTmpl(TComponent* owner, int kind)
    : TSimpleTemplate(owner, true, TInvPreBalRepParams::FormIndexOfKind(ippRequire(kind)),
                      ippColumnSet(TInvPreBalRepParams::FormIndexOfKind(kind)), ippApp().SingleMDCDS(),
                      ippApp().SingleZpdCDS(), static_cast<IAppServer*>(ippApp().DCOMConn()),
                      TInvPreBalRepParams::DataDefOfKind(kind)),
      Params(std::make_unique<TInvPreBalRepParams>(kind)) {}

// Leaves Params null; OpenData raises until CreateParams has filled it.
TInvPreBalPrnTmpl::TInvPreBalPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {}

TInvPreBalPrnTmpl::~TInvPreBalPrnTmpl() = default;

void TInvPreBalPrnTmpl::BindDataDef(TDataDef* dataDef) {
  // The base goes first, and DynCDS is tested only afterwards; without a dataset there is nothing
  // to hook.
  TSimpleTemplate::BindDataDef(dataDef);
  if (!DynCDS)
    return;
  // The rows are read for printing, so the dataset keeps no log of changes to them.
  DynCDS->AfterOpen = [](TDataSet* ds) {
    if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
      cds->SetLogChanges(false);
  };
  // The handler captures the template and looks at Params when it is called, so Params may be
  // created or replaced after the binding.
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { DynCDSUseField(name, sql, xml, changed); };
  DynCDS->OnXLUseField = [this](TDataSetDef*, const QString& column, QString& field, QString& patField, QString&,
                                bool&) { DynCDSXLUseField(column, field, patField); };
}

// Both rights are checked before Params is assigned, so a refusal leaves the earlier parameters in
// place.
void TInvPreBalPrnTmpl::CreateParams(TDataDef* dataDef) {
  const int kind = RequireInvBalDD().KindOfPreReport(dataDef);
  if (kind < ipbkMat || kind > ipbkCenter)
    Abort();
  TAccCltApp& a = ippApp();
  a.CheckRight(FacPrintInvBalances);
  a.CheckRight(FacInvPreBalBase + kind);
  Params = std::make_unique<TInvPreBalRepParams>(kind);
}

void TInvPreBalPrnTmpl::DynCDSUseField(QString& name, QString& sql, const QString& xml, bool& changed) {
  if (Params)
    Params->BalParams.UseField(name, sql, xml, changed);
}

void TInvPreBalPrnTmpl::DynCDSXLUseField(const QString& column, QString& field, QString& patField) {
  // Needs no Params: the column mapping is the same for every set of parameters.
  TInvPreBalParams::MapExcelColumn(column, field, patField);
}

void TInvPreBalPrnTmpl::OpenData(bool inThread) {
  if (!Params)
    throw Exception(QStringLiteral("Sys Error: the request balance print has no parameters"));
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  if (!dsd)
    throw Exception(QStringLiteral("Sys Error: the request balance print has no definition"));
  // The order matters: the parameters go into the definition first, a dataset already open then
  // has its period fields' SQL refreshed, and the XML is marked stale before the base opens the
  // data.
  Params->ApplyToDataSet(dsd, true);
  if (DynCDS->Active())
    Params->BalParams.RefreshPeriodFieldSQL(dsd);
  DynCDS->MarkXMLStale();
  TSimpleTemplate::OpenData(inThread);
}

void TInvPreBalPrnTmpl::AddExtraDataSets(std::vector<TObject*>& list) {
  // The list gets a plain pointer into Params, valid only until Params is replaced or the template
  // destroyed.
  if (Params)
    list.push_back(&Params->BalParams);
}

// Without parameters the value is left as the caller passed it.
void TInvPreBalPrnTmpl::GetInvBalVData(int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void RegisterInvPreBalPrintKinds() {
  for (int kind = ipbkMat; kind <= ipbkCenter; ++kind) {
    TDefKindRow row;
    // The kind is captured by value, since the row calls this long after the loop has ended.
    row.DataDef = [kind] { return TInvPreBalRepParams::DataDefOfKind(kind); };
    // The kind is not passed on here; CreateParams finds it again from the definition.
    row.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
      return Create<TInvPreBalPrnTmpl>(owner, dd);
    };
    TDefKindHandlers::RegisterPrint(TInvPreBalRepParams::FormIndexOfKind(kind), row);
  }
}
