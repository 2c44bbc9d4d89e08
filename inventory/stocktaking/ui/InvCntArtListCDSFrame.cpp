#include "inventory/stocktaking/ui/InvCntArtListCDSFrame.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <mutex>

VIVUR_DEFINE_CLASS(TInvCntArtListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvCntArtListCDSFrame>& b) {
  using F = TInvCntArtListCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_InitialCountClick", &F::btn_InitialCountClick);
  b.Method("btn_FinalCountClick", &F::btn_FinalCountClick);
})
VIVUR_DEFINE_CLASS(TInvCntArtListSlvCDSFrame, TInvDlgFrame, nullptr, [](TClassBuilder<TInvCntArtListSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TInvCntArtListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvCntArtListPrnTmpl>&) {})

static void initInvCntFormResources() { Q_INIT_RESOURCE(invcntforms); }

namespace {

enum : int { FacCntView = 518, FacCntNew = 519, FacCntDelete = 520, FacCntEdit = 521, FacCntPrint = 525 };
constexpr int CntInventorySW = 2;

QString clU8(const char* s) { return QString::fromUtf8(s); }

void initForms() {
  static std::once_flag once;
  std::call_once(once, initInvCntFormResources);
}

QString cntFormText(const char* className) {
  initForms();
  return DfmResourceText(QStringLiteral(":/invcntforms/%1.dfm").arg(QString::fromLatin1(className)));
}

TAccCltApp& clApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the stock-taking list needs the application object"));
  return *a;
}

std::unique_ptr<TReportParams> clParams() {
  return std::make_unique<TReportParams>(RequireInvCntArtsDD().dd_InvCntArts, InvCntArtListFormKind, 3, false, nullptr);
}

int clKey(TDataSet* ds) {
  TField* f = ds->FindField(QStringLiteral("icart_Key"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

TInvCntArtListCDSFrame::TInvCntArtListCDSFrame() : TReportCDSFrame(clParams()) {
  initForms();
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterCancel = [this](TDataSet* ds) { DynCDSAfterPostOrCancel(ds); };
  // Every post goes to the server at once, under the lock taken before the
  // edit; the lock goes once the server took the change.
  DynCDS->AutoApply = true;
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* ds, bool afterDelete) {
    if (!afterDelete)
      DynCDSAfterPostOrCancel(ds);
  };
}

QStringList TInvCntArtListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << cntFormText("TInvCntArtListCDSFrame");
}

void TInvCntArtListCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  DynCDS->SetOrderByStr(QStringLiteral("icart_Code"));
}

void TInvCntArtListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool editable = clApp().IsSWFullUse(CntInventorySW);
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  btn_GridEdit->SetDown(editable);
  btn_Insert->SetHint(clU8("افزودن برگه جديد (Ins)"));
  btn_Delete->SetHint(clU8("حذف برگه تحت مكان نما (Ctrl+Del)"));
  btn_EditByDlg->SetHint(clU8("اطلاعات عمومي برگه تحت مكان نما (Shift+Enter)"));
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // The two buttons of the changes open the count editors.
  btn_CancelUpdates->SetHint(clU8("تدوين شمارش اول تا سوم (Enter)"));
  btn_CancelUpdates->OnClick = [this](TObject* s) { btn_InitialCountClick(s); };
  btn_ApplyUpdates->SetHint(clU8("تدوين شمارش نهايي"));
  btn_ApplyUpdates->OnClick = [this](TObject* s) { btn_FinalCountClick(s); };
  for (TToolButton* b : {btn_CancelUpdates, btn_ApplyUpdates}) {
    b->SetVisible(true);
    b->SetEnabled(true);
  }
  for (TToolButton* b :
       {btn_View, btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage, btn_Filter, sep_FilterBtn})
    if (b)
      b->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  DlgFrame = Create<TInvCntArtListSlvCDSFrame>(this);
  dbg_List->OnDblClick = [this](TObject* s) {
    if (btn_GridEdit->Down())
      btn_EditByDlgClick(s);
    else
      btn_InitialCountClick(s);
  };
}

// ---- rights and the edit lock ----

void TInvCntArtListCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  clApp().RequireRight(FacCntNew);
}

void TInvCntArtListCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  clApp().RequireRight(FacCntEdit);
  const int key = clKey(DataSet);
  if (key <= 0 || key == lockedKey_)
    return;
  // An open editor of the sheet holds the session's lock already.
  if (!InvCntArtLockHeldHere(key))
    TActMngr::StartInvCntArtEdit(key);
  lockedKey_ = key;
}

void TInvCntArtListCDSFrame::DynCDSAfterPostOrCancel(TDataSet*) {
  if (lockedKey_ <= 0)
    return;
  const int key = lockedKey_;
  lockedKey_ = 0;
  // The session holds one lock per sheet: an open editor of the sheet
  // keeps it.
  if (!InvCntArtLockHeldHere(key))
    TActMngr::EndInvCntArtEdit(key);
}

void TInvCntArtListCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  clApp().RequireRight(FacCntDelete);
  if (const int key = clKey(DataSet); key > 0)
    TActMngr::CheckInvCntArtEditLock(key);
  if (!ConfirmDeleteAtCursor(clU8(SInvCntArtItem)))
    Abort();
}

// ---- rows ----

void TInvCntArtListCDSFrame::DynCDSAfterInsert(TDataSet*) {
  DynCDS->FieldByName(QStringLiteral("icart_Code"))
      ->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("icart_Code")));
  if (const TDateTime end = clApp().SysInf().GetFiscalYearEnd(); end > 0)
    DynCDS->FieldByName(QStringLiteral("icart_Date"))->SetAsDateTime(end);
  DynCDS->ClearModified();
}

// ---- keys and the dialog ----

void TInvCntArtListCDSFrame::openEditor(int mode) {
  const int key = DynCDS->Active() ? clKey(DynCDS.get()) : 0;
  if (key <= 0)
    return;
  if (DynCDS->State() != TDataSetState::dsBrowse)
    DynCDS->Post();
  // An open editor of the sheet comes forward; the final count's may be
  // showing the error rows.
  TInvCntArtCDSFrame* open = FindInvCntArtEditor(key, mode);
  if (!open && mode == 1)
    open = FindInvCntArtEditor(key, 2);
  if (open) {
    TReportParams::MainWindow->ShowFrame(open);
    return;
  }
  OpenInvCntArtEditor(key, mode);
}

void TInvCntArtListCDSFrame::btn_InitialCountClick(TObject*) { openEditor(0); }

void TInvCntArtListCDSFrame::btn_FinalCountClick(TObject*) { openEditor(1); }

void TInvCntArtListCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TInvCntArtListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  const bool ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift), alt = shift & (1u << ssAlt);
  const bool plain = !ctrl && !sh && !alt;
  bool done = false;
  if (key == 27 && plain && DynCDS->State() == TDataSetState::dsBrowse && btn_Close && btn_Close->Visible()) {
    btn_Close->Click();
    done = true;
  } else if (key == 45 && plain)
    done = ClickBarButton(tb_Master, btn_Insert);
  else if (key == 13 && sh && !ctrl && !alt)
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  else if (key == 13 && plain && !btn_GridEdit->Down())
    done = ClickBarButton(tb_Master, btn_CancelUpdates);
  if (done)
    key = 0;
}

// ---- print ----

TPrnTemplate* TInvCntArtListCDSFrame::CreatePrnTemplate() {
  TAccCltApp& a = clApp();
  return Create<TInvCntArtListPrnTmpl>(nullptr, true, a.GetSettings()->GetMDDefNum(InvCntArtListFormKind),
                                       a.SingleMDCDS(), a.SingleZpdCDS(), static_cast<IAppServer*>(a.DCOMConn()),
                                       RequireInvCntArtsDD().dd_InvCntArts);
}

void TInvCntArtListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TInvCntArtListPrnTmpl*>(tmpl); t && t->DynCDS)
    t->DynCDS->SetOrderByStr(QStringLiteral("icart_Code"));
}

TZpdPrintDlg* TInvCntArtListCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  if (dlg->ts_PrintSetup)
    dlg->ts_PrintSetup->SetTabVisible(false);
  dlg->SetText(clU8(SInvCntArtListPrintCaption));
  return dlg;
}

// ---- the header dialog ----

TInvCntArtListSlvCDSFrame::TInvCntArtListSlvCDSFrame(TInvCntArtListCDSFrame* list)
    : TInvDlgFrame(list, list->ZfdCDS, clApp().GetSettings()->GetFormDefNum(InvCntArtListDlgFormKind), nullptr, nullptr,
                   3) {
  initForms();
}

TInvCntArtListSlvCDSFrame* TInvCntArtListSlvCDSFrame::CreateForDefinitions() {
  return OnOwnList<TInvCntArtListSlvCDSFrame>(new TInvCntArtListCDSFrame());
}

QStringList TInvCntArtListSlvCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << cntFormText("TInvCntArtListSlvCDSFrame");
}

void TInvCntArtListSlvCDSFrame::DoCreate() {
  TInvDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  btn_Insert->SetHint(clU8("افزودن برگه جديد"));
  btn_Delete->SetHint(clU8("حذف برگه شمارش كالا (Ctrl+Del)"));
}

// ---- the print ----

TInvCntArtListPrnTmpl::TInvCntArtListPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet,
                                             TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TSimpleTemplate(owner, showWait, InvCntArtListFormKind, mdNum, mdDataSet, templateDataSet, broker, dataDef) {
  clApp().RequireRight(FacCntPrint);
}

TInvCntArtListPrnTmpl::TInvCntArtListPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {}

// ---- entry point ----

TInvCntArtListCDSFrame* OpenInvCntArtList(int key) {
  clApp().RequireRight(FacCntView);
  TParentForm* main = TReportParams::MainWindow;
  auto* list =
      main ? dynamic_cast<TInvCntArtListCDSFrame*>(main->FindFrame(&TInvCntArtListCDSFrame::StaticClassInfo(), {}))
           : nullptr;
  if (list) {
    main->ShowFrame(list);
  } else {
    list = Create<TInvCntArtListCDSFrame>();
    try {
      list->RunReport(false, true);
    } catch (...) {
      list->Free();
      throw;
    }
  }
  if (key > 0)
    list->DynCDS->Locate(QStringLiteral("icart_Key"), key);
  return list;
}
