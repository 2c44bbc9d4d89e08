/*
 * Runs a report screen from a parameter object: the dialog edits it, ApplyParams turns it into the
 * dataset request, and the frame reads the data. RunReport does this for the first time and then
 * docks or floats the frame, while ChangeParams repeats it on a frame already built. MainDSD and
 * DetDSD point into the dataset's current definitions and are taken again whenever those change.
 */
#include "ui/framework/ReportCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/SearchDlg.h"

TParentForm* TReportParams::MainWindow = nullptr;

// Without a running application object the form number stays 0 and the broker and form dataset
// stay null. MainWindow must be set before parameters are made, since both parents are copied from
// it here.
TReportParams::TReportParams(TDataDef* dataDef, int formIndex, int imageIndex, bool showWait,
                             TDataSetDef* detailDSD)
    : ShowWait(showWait), FormIndex(formIndex), ImageIndex(imageIndex), DataDef(dataDef), DetailDSD(detailDSD) {
  if (TOrvaCltApp* app = OrvaCltApp()) {
    if (TAccCltApp* acc = AccCltApp())
      ZfdNum = acc->GetSettings()->GetFormDefNum(formIndex);
    Broker = static_cast<IAppServer*>(app->DCOMConn());
    ZfdCDS = app->SingleZfdCDS();
  }
  ParentForm = MainWindow;
  ParentFrame = MainWindow ? MainWindow->MainFrame : nullptr;
}

// No factory is given because the class has pure virtual methods and cannot be created itself.
VIVUR_DEFINE_CLASS(TReportCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TReportCDSFrame>& b) {
  b.MemberField("sep_FilterBtn", &TReportCDSFrame::sep_FilterBtn);
  b.MemberField("btn_Filter", &TReportCDSFrame::btn_Filter);
  b.Method("btn_FilterClick", &TReportCDSFrame::btn_FilterClick);
})

TReportCDSFrame::TReportCDSFrame(std::unique_ptr<TReportParams> params)
    : TMasterCDSFrame(params->ParentForm, params->DataDef, params->Broker, params->ZfdCDS, params->ZfdNum,
                      params->ParentForm, params->ParentFrame, params->ImageIndex, params->PacketRecords,
                      params->PacketRecords, params->PacketRecords, params->DetailDSD, true, params->ShowWait),
      Params(std::move(params)) {
  // The creation step waits until the parameters give the form definition.
  SetAutoCreate(false);
}

TReportCDSFrame::~TReportCDSFrame() = default;

QStringList TReportCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << FrameworkFormText("TReportCDSFrame");
}

void TReportCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  takeRuntimeDefs();
}

void TReportCDSFrame::takeRuntimeDefs() {
  // A design instance keeps both pointers null.
  if (DesignInstance)
    return;
  MainDSD = DynCDS->GetDataSetDef();
  DetDSD = DetailDSD ? DynCDS->GetDataSetDef(DetailDSD) : nullptr;
}

bool TReportCDSFrame::ExecuteReportDlg() {
  TReportDlg* dlg = CreateReportDlg();
  struct FreeDlg {
    TReportDlg* d;
    ~FreeDlg() { d->Free(); }
  } freeDlg{dlg};
  // The first dialog is editable in full; later ones freeze what the built
  // report fixed.
  dlg->SetReportCreated(FormDefLoaded);
  // The created state is set before the controls are filled, so a descendant can use it there.
  // ControlsToParams runs after OK alone, which leaves the parameters unchanged on Cancel.
  dlg->ParamsToControls(this);
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->ControlsToParams(this);
  return true;
}

bool TReportCDSFrame::PrepareReport(bool askParams) {
  if (askParams && !ExecuteReportDlg())
    return false;
  // The clauses and the form number must be in place before OpenData, which builds and reads with
  // them.
  ApplyParams();
  SetZfdNum(Params->ZfdNum);
  OpenData();
  return true;
}

void TReportCDSFrame::RunReport(bool askParams, bool asFloating) {
  // Abort raises EAbort, so a cancelled frame is neither docked nor floated.
  if (!PrepareReport(askParams))
    Abort();
  if (asFloating)
    Float();
  else
    Dock();
}

void TReportCDSFrame::ChangeParams() {
  if (!ExecuteReportDlg())
    return;
  ApplyParams();
  // The next request is built anew with the new clauses.
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

void TReportCDSFrame::btn_FilterClick(TObject*) { ChangeParams(); }

void TReportCDSFrame::DataDefChanged(TDataDef* dataDef) {
  TMasterCDSFrame::DataDefChanged(dataDef);
  takeRuntimeDefs();
}

TSearchDlg* TReportCDSFrame::CreateMstSearchDlg() {
  TSearchDlg* dlg = TMasterCDSFrame::CreateMstSearchDlg();
  // Params is tested because it is still empty while the base constructor runs.
  if (dlg && Params)
    dlg->ReportIndex = Params->FormIndex;
  return dlg;
}

void TReportCDSFrame::DetailDSDChanged(TDataSetDef* dsd) {
  TMasterCDSFrame::DetailDSDChanged(dsd);
  // The main definition is unaffected by a new detail, so just this pointer is renewed; it becomes
  // null when there is no detail.
  DetDSD = DetailDSD ? DynCDS->GetDataSetDef(DetailDSD) : nullptr;
}
