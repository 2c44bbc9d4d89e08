/*
 * Prints one worksheet as a master band with its lines as the detail band. The caller creates the
 * template, names the worksheet with SetDoc, and the template then makes sure the needed columns
 * are read. When the dataset opens, the after-open handler runs the shared calculator over the
 * header and its nested lines, so the bands meet computed values.
 */
#include "accounting/ledgers/ui/MeanDateDocPrn.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/MeanDateDocCDSFrame.h"
#include "accounting/ledgers/ui/MeanDateDocCalcer.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/ComCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ZpdPrintDlg.h"

VIVUR_DEFINE_CLASS(TMeanDateDocPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TMeanDateDocPrnTmpl>&) {})

namespace {

// Gives a reference, so the constructor can use the application in its initializer list without
// testing for null; a missing object ends in an exception.
TAccCltApp& mddpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the mean-date worksheet's print needs the application object"));
  return *a;
}

// Evaluated as an argument to the base constructor, so the right is asked before the template is
// built.
TDataDef* viewMeanDateDoc() {
  mddpApp().RequireRight(FacViewMeanDateDocs);
  return MeanDateDD_DM->dd_SingleMeanDateDoc;
}

// The lines are a nested dataset inside the header's row. Null means that the field is absent or
// is not a dataset field.
TClientDataSet* linesOf(TDataSet* header) {
  auto* f = dynamic_cast<TDataSetField*>(header->FindField(QStringLiteral("MeanDateDocLinesDS")));
  return f ? f->NestedDataSet() : nullptr;
}

}  // namespace

TMeanDateDocPrnTmpl::TMeanDateDocPrnTmpl(TComponent* owner, int mdNum)
    : TMDTemplate(owner, true, MeanDateDocKind, mdNum, mddpApp().SingleMDCDS(), mddpApp().SingleZpdCDS(),
                  static_cast<IAppServer*>(mddpApp().DCOMConn()), viewMeanDateDoc()),
      Params(std::make_unique<TMeanDateDocParams>()) {
  DynCDS->PacketRecords = 20;
  // The calculation hangs on the open event, so it is repeated each time the dataset is opened.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

TMeanDateDocPrnTmpl::TMeanDateDocPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : MeanDateDD_DM->dd_SingleMeanDateDoc) {}

TMeanDateDocPrnTmpl::~TMeanDateDocPrnTmpl() = default;

// The detail band takes the module's own lines definition, whatever definition the master is
// given. A null definition leaves both bands untouched.
void TMeanDateDocPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(MeanDateDD_DM->dsd_MeanDateDocLines);
}

// Needs a template made with a column set number, since the design constructor leaves Params null.
// The condition goes on the master definition, so it has to be set before the data is read.
void TMeanDateDocPrnTmpl::SetDoc(const TMeanDateDocParams& params) {
  Params->Assign(params);
  if (DynCDS)
    Params->SetMasterWhere(DynCDS->GetDataSetDef(nullptr));
}

void TMeanDateDocPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  Report->ReportTitle = QString::fromUtf8(SMeanDateDocCaption);
  MasterHdrBnd->SetEnabled(false);
  MasterFtrBnd->SetEnabled(false);
  // The master band prints even without data, while the detail band is left out when there are no
  // lines.
  MasterBnd->SetPrintIfEmpty(true);
  DetailBnd->SetPrintIfEmpty(false);
  // What the calculator needs is read whatever the column set shows.
  if (TDataSetDef* master = DynCDS->GetDataSetDef(nullptr))
    for (const char* name : {"mdd_Key", "mdd_MstDate", "mdd_EarlyMstDate", "mdd_DebDayCount", "mdd_DebDate",
                             "mdd_CreDayCount", "mdd_CreDate", "mdd_RemDayCount", "mdd_RemDate", "mdd_RemPerYear"})
      master->UseFieldByName(QString::fromLatin1(name), true);
  if (TDataSetDef* lines = DynCDS->GetDataSetDef(MeanDateDD_DM->dsd_MeanDateDocLines))
    for (const char* name : {"mdl_EffDateKind", "mdl_EffDate", "art_CalcNum"})
      lines->UseFieldByName(QString::fromLatin1(name), true);
}

void TMeanDateDocPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  TClientDataSet* lines = linesOf(DynCDS.get());
  // With no nested lines or no worksheet row there is nothing to calculate, and the calculator
  // would have no header row to edit.
  if (!lines || DynCDS->IsEmpty())
    return;
  lines->OnCalcFields = [](TDataSet* ds) { MeanDateCalcNum(ds); };
  // Besides filling the values, this leaves the lines sorted by effective date and on the first
  // row. A cancel in the wait form comes out of here as an exception.
  CalcMeanDateDoc(DynCDS.get(), lines, WaitForm);
}

TMeanDateDocPrnTmpl* CreateMeanDateDocPrnTmpl(int mdNum) {
  mddpApp().RequireRight(FacViewMeanDateDocs);
  return Create<TMeanDateDocPrnTmpl>(nullptr, mdNum);
}

TZpdPrintDlg* CreateMeanDateDocPrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  dlg->SetCaption(QString::fromUtf8(SMeanDateDocPrnCaption));
  if (dlg->ts_PrintSetup) {
    // The page is made active by code because its hidden tab gives the user nothing to click.
    dlg->ts_PrintSetup->SetTabVisible(false);
    dlg->PageCtrl->SetActivePage(dlg->ts_PrintSetup);
  }
  return dlg;
}
