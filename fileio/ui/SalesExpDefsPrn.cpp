/*
 * Prints the sales export methods with their lines, and holds the parameters, template and dialog
 * of that print. The template builds its query from the parameters when it is created; the dialog
 * loads them into its pages, writes them back and has the query built again. While printing, the
 * detail band's hook changes the pick lists whenever the next method begins, because each method
 * has its own table and variables. A template made from a bare data definition has no parameters,
 * and the query and dialog code pass over it.
 */
#include "fileio/ui/SalesExpDefsPrn.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/ExpDefClient.h"
#include "fileio/ui/ExpDefUi_p.h"
#include "fileio/ui/SalesExpDefsCDSFrame.h"
#include "fileio/ui/SalesExportDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <QFileInfo>
#include <algorithm>

VIVUR_DEFINE_CLASS(TSalesExpDefsPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TSalesExpDefsPrnTmpl>& b) {
  b.Method("DetailBndBeforePrint", &TSalesExpDefsPrnTmpl::DetailBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TSalesExpDefsPrnContentFrame, TExpDefsPrnContentBase,
                   CreatableFactory<TSalesExpDefsPrnContentFrame>(),
                   [](TClassBuilder<TSalesExpDefsPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSalesExpDefsPrnDlg, TExpDefsPrnDlgBase, nullptr, [](TClassBuilder<TSalesExpDefsPrnDlg>&) {})

namespace {

void add(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// Called among the arguments of the base constructor, so a missing view right stops the template
// before its base is built.
TDataDef* viewSalesExpDefs() {
  RequireSalesExpApp().RequireRight(FacViewSalesExpDefs);
  return SalesExportDD().dd_PrnSalesExpDefs;
}

}  // namespace

// ---- the parameters ----

TSalesExpDefsPrnParams::TSalesExpDefsPrnParams(TComponent* owner) {
  // Filter and sort are created with the template as owner. The filter's kind is the same number
  // as that of the list screen.
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = SalesExpDefsPrintKind;
  SortDef = Create<TSortDef>(owner);
}

// A bound of 0 or less is open: StCode 3 with EndCode 0 adds only "sed_Code >= 3", and 3 with 5
// selects codes 3 to 5. Without a definition the user's filter is left out and the code range
// alone remains.
QString TSalesExpDefsPrnParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  if (StCode > 0)
    add(where, FormatV(QStringLiteral("%s >= %d"), QStringLiteral("sed_Code"), StCode));
  if (EndCode > 0)
    add(where, FormatV(QStringLiteral("%s <= %d"), QStringLiteral("sed_Code"), EndCode));
  return where;
}

// The code is added behind the user's sort fields, so methods equal in those still come in a
// settled order, and an empty sort list prints by code.
QString TSalesExpDefsPrnParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, QStringLiteral("sed_Code"), false);
  return order;
}

// ---- the template ----

TSalesExpDefsPrnTmpl::TSalesExpDefsPrnTmpl(TComponent* owner, int mdNum)
    : TMDTemplate(owner, true, SalesExpDefsPrintKind, mdNum, RequireSalesExpApp().SingleMDCDS(),
                  RequireSalesExpApp().SingleZpdCDS(), static_cast<IAppServer*>(RequireSalesExpApp().DCOMConn()),
                  viewSalesExpDefs()),
      Params(std::make_unique<TSalesExpDefsPrnParams>(this)) {
  // The methods with all their lines in one packet.
  DynCDS->PacketRecords = -1;
  // These definitions must be set before PrepareQuery, which translates the filter and sort
  // through MasterDSD.
  MasterDSD = DynCDS->GetDataSetDef();
  LinesDSD = DynCDS->GetDataSetDef(SalesExportDD().dsd_PrnSalesExpLines);
  PrepareQuery();
}

// Leaves Params empty, so such a template can be bound to data but not printed: PrepareTheReport
// raises on it.
TSalesExpDefsPrnTmpl::TSalesExpDefsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : SalesExportDD().dd_PrnSalesExpDefs) {}

TSalesExpDefsPrnTmpl::~TSalesExpDefsPrnTmpl() = default;

void TSalesExpDefsPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(SalesExportDD().dsd_PrnSalesExpLines);
}

void TSalesExpDefsPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  DynCDS->SetWhereStr(Params->WhereText(MasterDSD));
  DynCDS->SetOrderByStr(Params->OrderText(MasterDSD));
}

void TSalesExpDefsPrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The print of the sales export methods has no parameters"));
  // The key is requested before the base prepares the data, even if it is not printed, because
  // DetailBndBeforePrint recognises a new method by it.
  if (MasterDSD)
    MasterDSD->UseFieldByName(QStringLiteral("sed_Key"), true);
  TMDTemplate::PrepareTheReport(background);
  Report->ReportTitle = u8(SSalesExpDefsCaption);
  PrepareExpDefsPrnBands(*this, Params->NoExpLines);
  // Forgets the method of an earlier run; otherwise a second print beginning with the method the
  // first one ended on would skip loading its lists.
  pickListsOf_ = 0;
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
}

// Runs before each detail line but loads only when the key changes: lines of methods 4, 4, 4, 9
// cause two loads. The print flag is not touched, so no line is held back here.
void TSalesExpDefsPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* methods = MasterBnd->DataSet();
  TField* key = methods ? methods->FindField(QStringLiteral("sed_Key")) : nullptr;
  if (!key || !LinesDSD || key->AsInteger() == pickListsOf_)
    return;
  // Noted before the table is tried, so a table that cannot be read is not opened again for each
  // further line of the method.
  pickListsOf_ = key->AsInteger();
  const TSalesExpDefFile f = ReadSalesExpDefFile(pickListsOf_);
  if (f.Found && QFileInfo::exists(f.FileName) && !f.TableName.isEmpty()) {
    // A table that cannot be read prints the lines' columns as they are.
    try {
      TSalesExportDD_DM::FillDstFieldPickList(LinesDSD, f.FileName, f.TableName);
    } catch (const Exception&) {
    }
  }
  // Stands outside the test of the file, since the variables come from the stored definition and
  // do not need the Access table.
  TSalesExportDD_DM::FillExpVarPickList(LinesDSD, f.Vars);
}

TSalesExpDefsPrnTmpl* CreateSalesExpDefsPrnTmpl(int code) {
  TAccCltApp& a = RequireSalesExpApp();
  a.RequireRight(FacViewSalesExpDefs);
  auto* t = Create<TSalesExpDefsPrnTmpl>(nullptr, a.GetSettings()->GetMDDefNum(SalesExpDefsPrintKind));
  // The constructor has already built the query without a range, so it must be built again after
  // both bounds are set.
  if (code > 0) {
    t->Params->StCode = code;
    t->Params->EndCode = code;
    t->PrepareQuery();
  }
  return t;
}

// ---- the dialog ----

void TSalesExpDefsPrnDlg::AfterConstruction() {
  TExpDefsPrnDlgBase::AfterConstruction();
  ContentFrame = BuildPages<TSalesExpDefsPrnContentFrame>(u8(SSalesExpDefsPrnCaption));
}

// A target of another type, or one without parameters, skips the pages but still goes through the
// base.
void TSalesExpDefsPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TSalesExpDefsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->LoadFrom(*t->Params);
    FilterFrame->LoadFilterDef(t->MasterDSD, t->Params->FilterDef, true);
    SortFrame->LoadFields(t->Params->SortDef, t->MasterDSD, true, true);
  }
  TExpDefsPrnDlgBase::LoadSetup(callingFrame, tpl);
}

void TSalesExpDefsPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TSalesExpDefsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->ApplyTo(*t->Params);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->MasterDSD);
    // Comes after the content and the sort have been stored, because the query is built from the
    // parameters and not from the pages.
    t->PrepareQuery();
  }
  TExpDefsPrnDlgBase::ApplySetup(tpl);
}
