#include "payroll/worksheets/ui/WFixRecCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

#include <cstring>

VIVUR_DEFINE_CLASS(TWBaseRecCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWBaseRecCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWFixRecCDSFrame, TWBaseRecCDSFrame, nullptr, [](TClassBuilder<TWFixRecCDSFrame>&) {})

TWBaseRecCDSFrame::TWBaseRecCDSFrame(int actFlags, const TParamsFactory& makeParams)
    : TWRepCDSFrame(actFlags, makeParams) {
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpenRec(ds); };
}

void TWBaseRecCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  // One person at a time: the pages step between persons; the rest of the
  // navigation, the edits and the detail's buttons are not this screen's.
  TToolButton* hidden[] = {btn_Last,          btn_Next,         btn_Prev,         btn_First,      btn_Insert,
                           btn_Delete,        btn_GridEdit,     btn_EditByDlg,    btn_ClearField, btn_SaveAndNew,
                           btn_CancelUpdates, btn_ApplyUpdates, btn_LastPage,     btn_FirstPage,  btn_DetLast,
                           btn_DetNext,       btn_DetPrev,      btn_DetFirst,     btn_DetInsert,  btn_DetDelete,
                           btn_DetGridEdit,   btn_DetEditByDlg, btn_DetClearField};
  for (TToolButton* b : hidden)
    if (b)
      b->SetVisible(false);
  if (btn_NextPage) {
    btn_NextPage->SetVisible(true);
    btn_NextPage->SetHint(QString::fromUtf8(SWNextFixRecHint));
    btn_NextPage->OnClick = [this](TObject*) { StepFix(true); };
  }
  if (btn_PrevPage) {
    btn_PrevPage->SetVisible(true);
    btn_PrevPage->SetHint(QString::fromUtf8(SWPrevFixRecHint));
    btn_PrevPage->OnClick = [this](TObject*) { StepFix(false); };
  }
}

void TWBaseRecCDSFrame::DoCreate() {
  if (!DesignInstance && !dbg_Lines && Params->DetailDSD) {
    dbg_Lines = Create<TZfdDBGrid>(this);
    dbg_Lines->SetName(QStringLiteral("dbg_Lines"));
    dbg_Lines->SetParent(this);
    dbg_Lines->SetAlign(alClient);
    dbg_Lines->SetDataSetDef(Params->DetailDSD);
    for (const char* name : {"fr_Num", "fr_Name", "fr_DataType", "fr_NData", "fr_NAuxOName"}) {
      auto* c = static_cast<TZfdColumn*>(dbg_Lines->Columns()->Add());
      c->SetDesignFieldName(QString::fromLatin1(name));
      c->SetWidth(std::strcmp(name, "fr_Num") == 0 ? 60 : 150);
    }
    // The lines' grid is the frame's own: the dataset binds it as it binds
    // a stored form's.
    DynCDS->RegisterFrame(this);
  }
  TWRepCDSFrame::DoCreate();
}

TWBaseRecParams* TWBaseRecCDSFrame::RecParams() const { return static_cast<TWBaseRecParams*>(GetRepParams()); }

void TWBaseRecCDSFrame::ApplyParams() { RecParams()->ApplyFilters(MainDSD, false); }

void TWBaseRecCDSFrame::StepFix(bool forward) {
  TWBaseRecParams* p = RecParams();
  p->MstFix->StepMaster(forward, p->Month);
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

void TWBaseRecCDSFrame::DynCDSAfterOpenRec(TDataSet* DataSet) {
  TWRepCDSFrame::DynCDSAfterOpen(DataSet);
  TOrvaCDS* lines = GetDetCDS();
  if (!lines)
    return;
  TDataSetDef* second = GetDetailDSD();
  TDataSet* secondDS = second && second != GetMasterDSD() ? second->BoundDataSet() : nullptr;
  TWBaseRecProcess::Run(*RecParams(), *DynCDS, *lines, secondDS, MainDSD);
  lines->First();
}

// ---- the complete personnel record ----

TWFixRecCDSFrame::TWFixRecCDSFrame()
    : TWBaseRecCDSFrame(TWRecDD_DM::FixRecActFlags(), [] { return std::make_unique<TWFixRecParams>(); }) {}

bool WAnswerPersonQuery(TMessage& m, TDataSet& ds, const char* personColumn) {
  const char* column = m.Msg == fmPersonKey ? personColumn
                       : m.Msg == fmDetKey  ? "fi_DetKey"
                       : m.Msg == fmICKey   ? "fi_ICKey"
                                            : nullptr;
  if (!column)
    return false;
  TField* f = ds.Active() ? ds.FindField(QString::fromLatin1(column)) : nullptr;
  m.Result = f && !f->IsNull() ? f->AsInteger() : 0;
  return true;
}

void TWFixRecCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonQuery(m, *DynCDS, "fi_Key"))
    TWBaseRecCDSFrame::WndProc(m);
}

TWFixRecCDSFrame* TWFixRecCDSFrame::Prepare(int fixKey, const TWDeptOUParams* depts) {
  TVivURParams::App().RequireRight(WFixRecFacility);
  auto* f = Create<TWFixRecCDSFrame>();
  try {
    TWBaseRecParams* p = f->RecParams();
    p->MstFix->SetMasterKey(fixKey);
    if (depts)
      p->MstFix->DeptOU()->Assign(*depts);
    if (!f->PrepareReport(false))
      Abort();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TWFixRecCDSFrame* TWFixRecCDSFrame::ShowForFix(int fixKey, const TWDeptOUParams* depts, bool floating) {
  TWFixRecCDSFrame* f = Prepare(fixKey, depts);
  if (floating)
    f->Float();
  else
    f->Dock();
  return f;
}
