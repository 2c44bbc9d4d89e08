#include "accounting/accounts/ui/DetListCDSFrame.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/InfoDlgs.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TPickListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TPickListCDSFrame>& b) {
  using F = TPickListCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("EditMenu", &F::EditMenu);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
})

VIVUR_DEFINE_CLASS(TDetListCDSFrame, TPickListCDSFrame, nullptr, [](TClassBuilder<TDetListCDSFrame>& b) {
  using F = TDetListCDSFrame;
  b.MemberField("mi_EditDet", &F::mi_EditDet);
  b.MemberField("mi_EditAddrBook", &F::mi_EditAddrBook);
  b.Method("mi_EditDetClick", &F::mi_EditDetClick);
  b.Method("mi_EditAddrBookClick", &F::mi_EditAddrBookClick);
})

VIVUR_DEFINE_CLASS(TAccListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TAccListCDSFrame>& b) {
  b.MemberField("dbg_List", &TAccListCDSFrame::dbg_List);
  b.Method("btn_EditByDlgClick", &TAccListCDSFrame::btn_EditByDlgClick);
})

VIVUR_DEFINE_CLASS(TDetListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TDetListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TAccListPrnTmpl>&) {})

namespace {

enum : int {
  DlcfFacViewAccs = 141,
  FacPrintAccList = 166,
  FacViewDets = 171,
  FacPrintDetList = 196,
};

bool dlcfOnlyShift(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

TAddrBookEntryOpener& addrBookOpener() {
  static TAddrBookEntryOpener opener;
  return opener;
}

QString currentText(TDynamicCDS* ds, const char* field) {
  return ds->Active() && !ds->IsEmpty() ? ds->FieldByName(QString::fromLatin1(field))->AsString() : QString();
}

int currentInt(TDynamicCDS* ds, const char* field) {
  return ds->Active() && !ds->IsEmpty() ? ds->GetFieldInt(QString::fromLatin1(field)) : 0;
}

// The rows' persistent fields, read whatever the form shows.
void useFields(TDataSetDef* dsd, std::initializer_list<const char*> names) {
  for (const char* n : names)
    dsd->UseFieldByName(QString::fromLatin1(n), true);
}

template <class Params>
void applyParams(Params& p, TDataSetDef* dsd) {
  p.PrepareJoins(dsd);
  p.BuildWhere(dsd);
  p.BuildOrderBy(dsd);
  p.BuildCaptions(dsd);
}

// Both rights checked before the template is built: the refusal message
// and a silent abort.
TDataDef* requirePrintRights(int view, int print, TDataDef* dataDef) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(view);
  a.RequireRight(print);
  return dataDef;
}

// The frame or template a variable is asked for: the enclosing component
// given, else the sender and its owners.
template <class T>
T* asker(TObject* sender, TComponent* comp) {
  if (auto* t = dynamic_cast<T*>(comp))
    return t;
  for (auto* c = dynamic_cast<TComponent*>(sender); c; c = c->Owner())
    if (auto* t = dynamic_cast<T*>(c))
      return t;
  return nullptr;
}

}  // namespace

// ---- lists that double as pickers ----

bool TPickListCDSFrame::onlyShift(TShiftState shift, int state) { return dlcfOnlyShift(shift, state); }

void TPickListCDSFrame::setUpList(std::function<void()> edit, std::function<void()> updateMenu) {
  btn_EditByDlg->SetVisible(!SelectMode);
  btn_Select->SetVisible(SelectMode);
  if (pnl_Top)
    pnl_Top->SetVisible(!SelectMode);
  dbg_List->OnDblClick = [this, edit = std::move(edit)](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
    else
      edit();
  };
  EditMenu->OnPopup = [updateMenu = std::move(updateMenu)](TObject*) { updateMenu(); };
  DynCDS->ReadOnly = true;
}

bool TPickListCDSFrame::pickListKey(quint16 key, TShiftState shift, TMenuItem* editItem) {
  if (key == 13 && dlcfOnlyShift(shift, -1))
    return SelectMode ? ClickBarButton(tb_Master, btn_Select) : ClickBarMenuItem(editItem, tb_Master, btn_EditByDlg);
  if (key == 27 && dlcfOnlyShift(shift, -1) && SelectMode) {
    SetModalResult(mrCancel);
    return true;
  }
  return false;
}

void TPickListCDSFrame::GetCloseAction(TCloseAction& action) {
  // The caller of the picker reads the chosen row after the window closed.
  if (SelectMode && !DesignInstance)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

void TPickListCDSFrame::Activate() {
  TReportCDSFrame::Activate();
  if (!NeedsRefresh)
    return;
  NeedsRefresh = false;
  if (TAccCltApp* a = AccCltApp(); a && a->IsLoggedIn())
    PostRefreshData(false);
}

void TPickListCDSFrame::btn_SelectClick(TObject*) {
  if (SelectMode && DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

// ---- the detail list ----

TDetListCDSFrame::TDetListCDSFrame(bool selectMode, bool operationalOnly)
    : TPickListCDSFrame(std::make_unique<TDetListParams>(), selectMode) {
  initAccountsFormResources();
  if (operationalOnly)
    DetParams().DetMode = 1;
}

QStringList TDetListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TDetListCDSFrame.dfm"));
}

void TDetListCDSFrame::ApplyParams() {
  useFields(MainDSD, {"det_Key", "det_Code", "det_AddressBookKey"});
  applyParams(DetParams(), MainDSD);
}

TReportDlg* TDetListCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TDetListDlg>(nullptr);
  dlg->SetText(u(SDetListTitle));
  return dlg;
}

TPrnTemplate* TDetListCDSFrame::CreatePrnTemplate() { return Create<TDetListPrnTmpl>(nullptr); }

void TDetListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TDetListPrnTmpl*>(tmpl))
    t->Params->Assign(DetParams());
}

TZpdPrintDlg* TDetListCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TDetListPrnDlg>(nullptr);
  dlg->SetText(u(SDetListPrintTitle));
  return dlg;
}

void TDetListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u(SDetListTitle));
  setUpList([this] { mi_EditDetClick(nullptr); }, [this] { UpdateEditMenu(); });
}

void TDetListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  bool done = pickListKey(key, shift, mi_EditDet);
  if (!done && key == 13 && dlcfOnlyShift(shift, ssCtrl)) {
    if (!SelectMode) {
      UpdateEditMenu();
      ClickBarMenuItem(mi_EditAddrBook, tb_Master, btn_EditByDlg);
    }
    done = true;
  }
  if (done)
    key = 0;
}

void TDetListCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_ASK_DET_KEY) {
    message.Result = currentInt(DynCDS.get(), "det_Key");
    return;
  }
  TReportCDSFrame::WndProc(message);
}

int TDetListCDSFrame::addrBookKey() const { return currentInt(DynCDS.get(), "det_AddressBookKey"); }

void TDetListCDSFrame::UpdateEditMenu() { mi_EditAddrBook->SetEnabled(addrBookKey() > 0 && addrBookOpener()); }

void TDetListCDSFrame::mi_EditDetClick(TObject*) {
  const QString code = currentText(DynCDS.get(), "det_Code");
  if (!code.isEmpty())
    ShowDetTreeAtCode(TReportParams::MainWindow, code);
}

void TDetListCDSFrame::mi_EditAddrBookClick(TObject*) {
  if (const int key = addrBookKey(); key > 0)
    OpenAddrBookEntry(key);
}

// ---- the account list ----

TAccListCDSFrame::TAccListCDSFrame() : TReportCDSFrame(std::make_unique<TAccListParams>()) {
  initAccountsFormResources();
}

QStringList TAccListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TAccListCDSFrame.dfm"));
}

void TAccListCDSFrame::ApplyParams() {
  useFields(MainDSD, {"acc_Key", "acc_Code"});
  applyParams(AccParams(), MainDSD);
}

TReportDlg* TAccListCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TAccListDlg>(nullptr);
  dlg->SetText(u(SAccListTitle));
  return dlg;
}

TPrnTemplate* TAccListCDSFrame::CreatePrnTemplate() { return Create<TAccListPrnTmpl>(nullptr); }

void TAccListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TAccListPrnTmpl*>(tmpl))
    t->Params->Assign(AccParams());
}

TZpdPrintDlg* TAccListCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TAccListPrnDlg>(nullptr);
  dlg->SetText(u(SAccListPrintTitle));
  return dlg;
}

void TAccListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u(SAccListTitle));
  dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  DynCDS->ReadOnly = true;
}

void TAccListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == 13 && dlcfOnlyShift(shift, -1) && ClickBarButton(tb_Master, btn_EditByDlg))
    key = 0;
}

void TAccListCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_ASK_ACC_KEY) {
    message.Result = currentInt(DynCDS.get(), "acc_Key");
    return;
  }
  TReportCDSFrame::WndProc(message);
}

void TAccListCDSFrame::btn_EditByDlgClick(TObject*) {
  const QString code = currentText(DynCDS.get(), "acc_Code");
  if (!code.isEmpty())
    ShowAccTreeAtCode(TReportParams::MainWindow, code);
}

// ---- prints ----

TDetListPrnTmpl::TDetListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, DetListKind, RequireAccApp().GetSettings()->GetMDDefNum(DetListKind),
                      RequireAccApp().SingleMDCDS(), RequireAccApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(RequireAccApp().DCOMConn()),
                      requirePrintRights(FacViewDets, FacPrintDetList, DetBaseDD_DM->dd_DetList)),
      Params(std::make_unique<TDetListParams>()) {}

TDetListPrnTmpl::~TDetListPrnTmpl() = default;

void TDetListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = RequireAccApp();
  a.CheckRight(FacViewDets);
  a.CheckRight(FacPrintDetList);
  if (!Params)
    Params = std::make_unique<TDetListParams>();
}

void TDetListPrnTmpl::ApplyParams() { applyParams(*Params, DynCDS->GetDataSetDef()); }

TAccListPrnTmpl::TAccListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, AccListKind, RequireAccApp().GetSettings()->GetMDDefNum(AccListKind),
                      RequireAccApp().SingleMDCDS(), RequireAccApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(RequireAccApp().DCOMConn()),
                      requirePrintRights(DlcfFacViewAccs, FacPrintAccList, AccBaseDD_DM->dd_AccList)),
      Params(std::make_unique<TAccListParams>()) {}

TAccListPrnTmpl::~TAccListPrnTmpl() = default;

void TAccListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = RequireAccApp();
  a.CheckRight(DlcfFacViewAccs);
  a.CheckRight(FacPrintAccList);
  if (!Params)
    Params = std::make_unique<TAccListParams>();
}

void TAccListPrnTmpl::ApplyParams() { applyParams(*Params, DynCDS->GetDataSetDef()); }

// ---- report variables ----

void DetListGetVDataInFrame(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* f = asker<TDetListCDSFrame>(Sender, AComp))
    f->DetParams().GetReportVariable(VField->ContentId, VData);
}

void DetListGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* t = asker<TDetListPrnTmpl>(Sender, AComp); t && t->Params)
    t->Params->GetReportVariable(VField->ContentId, VData);
}

void AccListGetVDataInFrame(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* f = asker<TAccListCDSFrame>(Sender, AComp))
    f->AccParams().GetReportVariable(VField->ContentId, VData);
}

void AccListGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* t = asker<TAccListPrnTmpl>(Sender, AComp); t && t->Params)
    t->Params->GetReportVariable(VField->ContentId, VData);
}

// ---- entry points ----

TDetListCDSFrame* ShowDetList() {
  RequireAccApp().RequireRight(FacViewDets);
  return RunListFrame(Create<TDetListCDSFrame>(false, false));
}

TAccListCDSFrame* ShowAccList() {
  RequireAccApp().RequireRight(DlcfFacViewAccs);
  return RunListFrame(Create<TAccListCDSFrame>());
}

bool PickListRow(TPickListCDSFrame* list, const char* codeField, const char* keyField, QString& code, int& key) {
  struct Free {
    TPickListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  if (!list->PrepareReport(true))
    return false;
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  code = list->DynCDS->FieldByName(QString::fromLatin1(codeField))->AsString();
  key = list->DynCDS->GetFieldInt(QString::fromLatin1(keyField));
  return true;
}

bool SelectDetByList(bool operationalOnly, QString& code, int& key) {
  RequireAccApp().RequireRight(FacViewDets);
  return PickListRow(Create<TDetListCDSFrame>(true, operationalOnly), "det_Code", "det_Key", code, key);
}

void MarkDetListsStale() {
  TParentForm* main = TReportParams::MainWindow;
  if (!main)
    return;
  std::vector<TChildFrame*> lists;
  main->FindFrames(lists, &TDetListCDSFrame::StaticClassInfo(), QVariant());
  for (TChildFrame* f : lists)
    if (auto* list = dynamic_cast<TDetListCDSFrame*>(f); list && !list->SelectMode)
      list->MarkForRefresh();
}

void SetAddrBookEntryOpener(TAddrBookEntryOpener opener) { addrBookOpener() = std::move(opener); }

void OpenAddrBookEntry(int abKey) {
  if (abKey > 0 && addrBookOpener())
    addrBookOpener()(abKey);
}
