#include "ui/framework/MasterCDSFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdContainers.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TMasterCDSFrame, TBaseCDSFrame, nullptr, [](TClassBuilder<TMasterCDSFrame>& b) {
  b.Method("DynCDSBeforeInsert", &TMasterCDSFrame::DynCDSBeforeInsert);
  b.Method("DynCDSBeforeEdit", &TMasterCDSFrame::DynCDSBeforeEdit);
  b.Method("DynCDSBeforeDelete", &TMasterCDSFrame::DynCDSBeforeDelete);
})
VIVUR_DEFINE_CLASS(TSlaveCDSFrame, TBaseCDSFrame, nullptr, [](TClassBuilder<TSlaveCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TMstDlgFrame, TSlaveCDSFrame, nullptr, [](TClassBuilder<TMstDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDlgFrame, TSlaveCDSFrame, nullptr, [](TClassBuilder<TDetDlgFrame>&) {})

namespace {

// Translated text of a server error; false when the translator does not
// know it.
bool translate(QString& text) {
  TOrvaCltApp* app = OrvaCltApp();
  return app && app->TranslateSrvError(text);
}

}  // namespace

// ---- master frame ----

TMasterCDSFrame::TMasterCDSFrame(TComponent* owner, TDataDef* dataDef, IAppServer* broker, TOrvaCDS* zfdCDS,
                                 int zfdNum, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex,
                                 int lowPacket, int mediumPacket, int highPacket, TDataSetDef* detailDSD,
                                 bool delayOpen, bool showReadWait)
    : TBaseCDSFrame(owner, zfdCDS, zfdNum, parentForm, parentFrame, imageIndex),
      DynCDS(std::make_unique<TDynamicCDS>()),
      DataDef(dataDef),
      Broker(broker),
      DetailDSD(detailDSD),
      LowPacket(lowPacket),
      MediumPacket(mediumPacket),
      HighPacket(highPacket),
      DelayOpen(delayOpen),
      ShowReadWait(showReadWait) {
  DynCDS->Name = QStringLiteral("DynCDS");
  DynCDS->ProviderName = QString::fromLatin1(TheDSPName);
  DynCDS->AutoApply = true;
  DynCDS->BeforeInsert = [this](TDataSet* ds) { DynCDSBeforeInsert(ds); };
  DynCDS->BeforeEdit = [this](TDataSet* ds) { DynCDSBeforeEdit(ds); };
  DynCDS->BeforeDelete = [this](TDataSet* ds) { DynCDSBeforeDelete(ds); };
  DynCDS->OnCheckUpdatePendings = [this](TOrvaCDS* s) { DynCDSCheckUpdatePendings(s); };
}

TMasterCDSFrame::~TMasterCDSFrame() {
  // The dataset closes as it goes, after the frame's classes are gone: the
  // handlers they gave its opening and closing must not run on what is left.
  if (DynCDS) {
    DynCDS->BeforeClose = nullptr;
    DynCDS->AfterClose = nullptr;
    DynCDS->AfterOpen = nullptr;
  }
}

void TMasterCDSFrame::AfterConstruction() {
  DynCDS->SetDataDef(DataDef);
  DynCDS->AppServer = Broker;
  DynCDS->PacketRecords = LowPacket;
  DynCDS->OnReconcileError = [this](TClientDataSet* ds, EReconcileError& e, TUpdateKind kind,
                                    TReconcileAction& action) { DynCDSReconcileError(ds, e, kind, action); };
  TBaseCDSFrame::AfterConstruction();
  if (!DelayOpen)
    OpenData();
}

void TMasterCDSFrame::BeforeDestruction() {
  TBaseCDSFrame::BeforeDestruction();
  if (WaitForm) {
    WaitForm->Free();
    WaitForm = nullptr;
  }
}

TOrvaCDS* TMasterCDSFrame::GetMstCDS() { return DynCDS.get(); }

TOrvaCDS* TMasterCDSFrame::GetDetCDS() {
  if (!detCDSFound_) {
    TDataSetDef* runtime = DetailDSD ? DynCDS->GetDataSetDef(DetailDSD) : nullptr;
    detCDS_ = runtime ? dynamic_cast<TOrvaCDS*>(runtime->BoundDataSet()) : nullptr;
    // Not found before the first fetch: looked up again later.
    detCDSFound_ = detCDS_ != nullptr || !DetailDSD;
  }
  return detCDS_;
}

void TMasterCDSFrame::DataDefChanged(TDataDef* dataDef) {
  TBaseCDSFrame::DataDefChanged(dataDef);
  DataDef = dataDef;
  DynCDS->SetDataDef(dataDef);
  detCDS_ = nullptr;
  detCDSFound_ = false;
}

void TMasterCDSFrame::DetailDSDChanged(TDataSetDef* dsd) {
  TBaseCDSFrame::DetailDSDChanged(dsd);
  DetailDSD = dsd;
  detCDS_ = nullptr;
  detCDSFound_ = false;
}

void TMasterCDSFrame::OpenData() {
  if (DesignInstance)
    return;
  BeginReadWait();
  struct End {
    TMasterCDSFrame* f;
    ~End() { f->EndServerWait(); }
  } end{this};
  ProcessMessages();
  try {
    DynCDS->OpenOrCreate();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    QString text = e.message();
    if (!translate(text))
      throw;
    ShowMessageDlg(text, mtError, MsgBtn(mbOK));
    Abort();
  }
}

void TMasterCDSFrame::BeginReadWait() {
  if (!ShowReadWait) {
    WaitForm = nullptr;
    return;
  }
  WaitForm = ShowServerReadForm(this);
  SetTempCursor(crHourGlass);
}

void TMasterCDSFrame::BeginSaveWait() {
  if (!ShowSaveWait) {
    WaitForm = nullptr;
    return;
  }
  WaitForm = ShowServerSaveForm(this);
  SetTempCursor(crHourGlass);
}

void TMasterCDSFrame::EndServerWait() {
  RestoreCursor();
  if (WaitForm)
    WaitForm->Free();
  WaitForm = nullptr;
}

void TMasterCDSFrame::DynCDSReconcileError(TClientDataSet*, EReconcileError& E, TUpdateKind UpdateKind,
                                           TReconcileAction& Action) {
  QString text = E.message();
  translate(text);
  // A refused delete brings the record back; a refused insert or change
  // stays pending for the user to mend.
  Action = UpdateKind == TUpdateKind::ukDelete ? TReconcileAction::raCancel : TReconcileAction::raAbort;
  ShowMessageDlg(text, mtError, MsgBtn(mbOK));
}

void TMasterCDSFrame::guardReportOnly() {
  TOrvaCltApp* app = OrvaCltApp();
  // Local work data (no provider) may be changed by anyone.
  if (app && !app->HasAnyFullSW() && !DynCDS->ProviderName.isEmpty() && DynCDS->AppServer)
    throw Exception(QString::fromLatin1(SChangeInReportOnly));
}

void TMasterCDSFrame::DynCDSBeforeInsert(TDataSet*) { guardReportOnly(); }
void TMasterCDSFrame::DynCDSBeforeEdit(TDataSet*) { guardReportOnly(); }
void TMasterCDSFrame::DynCDSBeforeDelete(TDataSet*) { guardReportOnly(); }

int TMasterCDSFrame::askPendings() {
  const int changes = DynCDS->Active() ? DynCDS->ChangeCount() : 0;
  if (changes == 0)
    return mrNo;
  QString msg = FormatV(QString::fromUtf8(SPendingChangesQuestion), changes);
  if (DynCDS->OnPendingAnounceMsg)
    DynCDS->OnPendingAnounceMsg(DynCDS.get(), msg);
  const int answer = ShowMessageDlg(msg, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
  if (answer == mrYes)
    return ApplyUpdates() ? mrYes : mrCancel;
  return answer == mrNo ? mrNo : mrCancel;
}

void TMasterCDSFrame::DynCDSCheckUpdatePendings(TOrvaCDS*) {
  // Before a reload or a page change: No keeps the changes, so the reload
  // that would drop them does not happen either.
  const int answer = askPendings();
  if (answer == mrCancel || (answer == mrNo && DynCDS->ChangeCount() > 0))
    Abort();
}

bool TMasterCDSFrame::CanClose() {
  if (DynCDS->Active()) {
    try {
      DynCDS->CheckBrowseMode();
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      // The row being edited cannot be posted (the server is gone, or
      // refuses it): the user reads why, and may give up what is not
      // saved so that the window still closes.
      ShowException(e);
      if (ShowMessageDlg(QString::fromUtf8(SCancelUpdatesQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
          mrYes)
        return false;
      DynCDS->Cancel();
      DynCDS->CancelUpdates();
      return TBaseCDSFrame::CanClose();
    }
    if (askPendings() == mrCancel)
      return false;
  }
  return TBaseCDSFrame::CanClose();
}

void TMasterCDSFrame::UpdateDfmPanels() {
  if (!DynCDS->Active())
    return;
  int marked = 0;
  std::function<void(TClientDataSet*)> sum = [&](TClientDataSet* ds) {
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
      marked += o->MarkedCount();
    for (TClientDataSet* d : ds->NestedDataSets())
      sum(d);
  };
  sum(DynCDS.get());
  const bool any = marked > 0;
  if (any == MarkedPanelsShown)
    return;
  MarkedPanelsShown = any;
  std::function<void(TControl*)> walk = [&](TControl* c) {
    if (auto* p = dynamic_cast<TZfdPanel*>(c); p && p->HideOnNoMS())
      p->SetVisible(any);
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < w->ControlCount(); ++i)
        walk(w->Controls(i));
  };
  walk(GetDfmParent());
}

void TMasterCDSFrame::UpdateOnIdle() {
  TBaseCDSFrame::UpdateOnIdle();
  UpdateDfmPanels();
}

// ---- slave frame ----

TSlaveCDSFrame::TSlaveCDSFrame(TMasterCDSFrame* masterFrame, TOrvaCDS* zfdCDS, int zfdNum, TParentForm* parentForm,
                               TChildFrame* parentFrame, int imageIndex)
    : TBaseCDSFrame(masterFrame, zfdCDS, zfdNum, parentForm, parentFrame, imageIndex), MasterFrame(masterFrame) {
  if (masterFrame->DesignInstance || masterFrame->MadeInDesigner)
    CreateInDesigner(masterFrame);
  FindComponentInstance = masterFrame->FindComponentInstance;
}

void TSlaveCDSFrame::CreateForDesign(TBaseCDSFrame* masterFrame, TOrvaCDS* zfdCDS, int zfdNum, bool skipFormDef) {
  if (auto* m = dynamic_cast<TMasterCDSFrame*>(masterFrame))
    MasterFrame = m;
  TBaseCDSFrame::CreateForDesign(masterFrame, zfdCDS, zfdNum, skipFormDef);
}

void TSlaveCDSFrame::AfterConstruction() {
  TBaseCDSFrame::AfterConstruction();
}

void TSlaveCDSFrame::DoCreate() {
  // The master frame pages; a slave shows one of its records.
  for (TControl* c : std::initializer_list<TControl*>{sep_Options, btn_LastPage, btn_NextPage, btn_PrevPage,
                                                      btn_FirstPage, sep_Page, pnl_PageNum})
    c->SetVisible(false);
  TBaseCDSFrame::DoCreate();
  KeepStartControl = true;
}

TFloatChildForm* TSlaveCDSFrame::CreateFloatForm() {
  auto* form = new TFloatChildForm(MasterFrame, this);
  try {
    form->AfterConstruction();
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

void TSlaveCDSFrame::focusStartInHost() {
  if (Floating && KeepStartControl)
    if (auto* form = dynamic_cast<TCustomForm*>(Parent()))
      FocusStartControl(form);
}

void TSlaveCDSFrame::btn_InsertClick(TObject* Sender) {
  focusStartInHost();
  TBaseCDSFrame::btn_InsertClick(Sender);
}

void TSlaveCDSFrame::btn_DetInsertClick(TObject* Sender) {
  focusStartInHost();
  TBaseCDSFrame::btn_DetInsertClick(Sender);
}

// ---- dialog frame ----

namespace {

// The edited row of a modal dialog's dataset: Cancel drops it, anything
// else posts it. False keeps the dialog open after a failed
// post, shown as any failure is: the modal loop would otherwise end with
// the exception and take the dialog with it.
bool settleDialogRow(TOrvaCDS* ds, int modalResult) {
  if (!ds || (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert))
    return true;
  if (modalResult == mrCancel) {
    ds->Cancel();
    return true;
  }
  try {
    ds->Post();
  } catch (const EAbort&) {
    return false;
  } catch (const Exception& e) {
    ShowException(e);
    return false;
  }
  return true;
}

}  // namespace

TMstDlgFrame::~TMstDlgFrame() {
  if (ownedList_)
    ownedList_->Free();
}

void TMstDlgFrame::DoCreate() {
  if (!DesignInstance)
    if (TDynamicCDS* cds = GetFrameCDS()) {
      const TRegisteredFrameList& joined = cds->RegisteredFrames();
      // A dataset already open binds no more frames; its dialog made then
      // shows what its form parts bind.
      if (!cds->XMLGenerated() && std::find(joined.begin(), joined.end(), this) == joined.end())
        cds->RegisterFrame(this);
    }
  TSlaveCDSFrame::DoCreate();
}

bool TMstDlgFrame::CanClose() {
  if ((GetHostFormState() & (1u << fsModal)) && !settleDialogRow(GetMstCDS(), GetModalResult()))
    return false;
  return TSlaveCDSFrame::CanClose();
}

bool TDetDlgFrame::CanClose() {
  if ((GetHostFormState() & (1u << fsModal)) && !settleDialogRow(GetDetCDS(), GetModalResult()))
    return false;
  return TSlaveCDSFrame::CanClose();
}

void TMasterCDSFrame::ShowRowsOfGroup(const std::function<void()>& setGroup) {
  if (DynCDS->Active()) {
    DynCDS->PostOrCancel();
    DynCDS->CheckUpdatePendings();
  }
  setGroup();
  if (DynCDS->Active())
    RefreshData(false);
  else
    OpenData();
  DynCDS->First();
}
