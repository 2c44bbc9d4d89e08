/*
 * Prints a balance window's code-set report. For accounts, the template here queries the lines of
 * the set and, when its dataset opens, has a calcer fill them from the window's balance rows
 * before sorting; for details, a copied view of the window is handed to the detail template. The
 * set and sort have to be chosen before the data opens, and PrepareTheReport copies the window's
 * rows and texts first, so a background run need not touch the window. The free functions at the
 * end pick the side, pass on the choices and start the print.
 */
#include "accounting/balances/ui/AccCSPrnTmpl.h"

#include "accounting/accounts/ui/CSCalcer.h"
#include "accounting/accounts/ui/DetCSPrnTmpl.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/AccCSCDSFrame.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalPrnDlg.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "accounting/balances/ui/CodeSetRepDD_DM.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "client/BaseSettings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/SortDef.h"

VIVUR_DEFINE_CLASS(TAccCSPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TAccCSPrnTmpl>&) {})

namespace {

// Has to equal the kind used by the screen report, as the sort index, the sort caption and the
// dialogs are chosen by it.
constexpr int kAcptCodeSetKind = 5;

TAccCltApp& RequireAccApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the code-set print needs the application object"));
  return *a;
}

int kindOf(bool fourColumns) { return fourColumns ? AccCS4PrnKind : AccCS8PrnKind; }

// The rights come first: without them nothing of the template is made.
int mdNumOf(bool fourColumns) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(237);
  a.RequireRight(231);
  // Without settings the form number falls back to 0.
  return a.Settings ? a.Settings->GetMDDefNum(kindOf(fourColumns)) : 0;
}

// What the detail code-set print reads of the detail balance window,
// copied when the print is made; the code-set choices go back to the
// window. The print owns it.
class TDetCSWindowView : public TComponent, public IDetCSBalanceWindow {
 public:
  // The rows and texts are fixed at this moment; later changes in the window do not reach the
  // print.
  TDetCSWindowView(TComponent* owner, TBalCenterFrame* window) : TComponent(owner), window_(window) {
    copy_.Take(window, window->Cols8());
  }

  // The dataset stays the property of the copy, so it is valid only as long as this view lives.
  TDataSet* BalanceDataSet() override { return copy_.Balance.get(); }
  // The flag is turned round: four columns is width 0 for the definition, eight is 1.
  TDataDef* DetCSDataDef(bool fourColumns) override { return CodeSetRepDef(true, fourColumns ? 0 : 1); }
  void SetCodeSetParams(int rowsMode, bool sumZeroed, int codeSetKey, const QString& sortFields) override {
    // The one call that writes to the live window, so that its next code-set dialog starts from
    // the choices printed.
    window_->StoreCodeSetSettings(rowsMode, sumZeroed, codeSetKey, sortFields);
  }
  QString VariableText(int contentId) override {
    QVariant v;
    if (!copy_.Value(contentId, window_->Cols8(), v))
      copy_.SideValue(contentId, true, v);
    // An id that neither lookup answers gives an empty string.
    return v.toString();
  }
  TDateTime RangeStartDate() override { return copy_.Start; }
  TDateTime RangeEndDate() override { return copy_.End; }
  TDateTime BeforeRangeStartDate() override { return copy_.BeforeStart; }
  TDateTime BeforeRangeEndDate() override { return copy_.BeforeEnd; }

 private:
  TBalCenterFrame* window_;
  TBalWindowCopy copy_;
};

}  // namespace

TAccCSPrnTmpl::TAccCSPrnTmpl(TComponent* owner, TBalCenterFrame* window, bool fourColumns)
    : TSimpleTemplate(owner, true, kindOf(fourColumns), mdNumOf(fourColumns), RequireAccApp().SingleMDCDS(),
                      RequireAccApp().SingleZpdCDS(), static_cast<IAppServer*>(RequireAccApp().DCOMConn()),
                      CodeSetRepDef(false, fourColumns ? 0 : 1)),
      Window(window),
      FourColumns(fourColumns) {
  // Owned by the template and freed with it, so the destructor does not mention it.
  SortDef = Create<TSortDef>(this);
  // Kept because the sort list, the required fields, the index and the order text must all work on
  // this same definition.
  RunDSD = DynCDS->GetDataSetDef();
  DynCDS->AfterOpen = [this](TDataSet*) { dataOpened(); };
  DynCDS->BeforeClose = [this](TDataSet*) { ClearSortIndex(); };
}

TAccCSPrnTmpl::~TAccCSPrnTmpl() {
  // The dataset outlives this part of the template: its events must not
  // call back into it.
  DynCDS->AfterOpen = nullptr;
  DynCDS->BeforeClose = nullptr;
  // BeforeClose is detached by now, so the index has to be dropped here.
  if (DynCDS->Active())
    DropRepSortIndex(DynCDS.get());
}

// Sets the choices without looking up the set or building the query; SetParams does both.
void TAccCSPrnTmpl::SetState(int showMode, bool keepZeroed, const QString& sort, int codeSetKey) {
  ShowMode = showMode;
  KeepZeroed = keepZeroed;
  SortDef->SetSortList(sort, RunDSD);
  CodeSetKey = codeSetKey;
}

void TAccCSPrnTmpl::SetParams(int showMode, bool keepZeroed, const QString& sort, int codeSetKey) {
  SetState(showMode, keepZeroed, sort, codeSetKey);
  int order = 0;
  // The lookup writes the name straight into CodeSetName. If the set is gone, Abort throws before
  // the window is told or the query is changed.
  if (!RequireAccApp().GetAccCodeSetInf(codeSetKey, CodeSetName, order)) {
    ShowMessageDlg(QString::fromUtf8(SAccCodeSetDeleted), mtError, MsgBtn(mbOK));
    Abort();
  }
  if (Window)
    Window->StoreCodeSetSettings(ShowMode, KeepZeroed, CodeSetKey, SortDef->IndexList());
  // Comes before the read, since the index built after the open needs the sort's fields in the
  // data.
  AddRequiredFields();
  DynCDS->SetOrderByStr(QStringLiteral("acsl_Order"));
  BuildQuery();
}

// For set 12 the condition is "acsl_SetKey = 12".
void TAccCSPrnTmpl::BuildQuery() { DynCDS->SetWhereStr(QStringLiteral("acsl_SetKey = %1").arg(CodeSetKey)); }

void TAccCSPrnTmpl::AddRequiredFields() { SortDef->RequireFields(RunDSD); }

void TAccCSPrnTmpl::CalculateBalances() {
  // Without a window there are no balance rows to add up, so the lines stay as they were read.
  if (!Window)
    return;
  RestoreCursor();
  // A print prepared reads its copy; a template opened on its own, the
  // window.
  TDataSet* rows = copy_.Taken ? static_cast<TDataSet*>(copy_.Balance.get()) : Window->BalCDS();
  // The calcer's width must agree with the definition chosen in the constructor and with the copy
  // taken in PrepareTheReport; all three follow FourColumns.
  if (FourColumns) {
    TCS4Calcer c(false, WaitForm, KeepZeroed, ShowMode, rows, DynCDS.get());
    c.Execute();
  } else {
    TCS8Calcer c(false, WaitForm, KeepZeroed, ShowMode, rows, DynCDS.get());
    c.Execute();
  }
}

void TAccCSPrnTmpl::ApplySortIndex() { SetBalanceSortIndex(DynCDS.get(), RunDSD, SortDef, kAcptCodeSetKind); }

void TAccCSPrnTmpl::ClearSortIndex() { DropRepSortIndex(DynCDS.get()); }

void TAccCSPrnTmpl::PrepareTheReport(bool background) {
  // Everything read of the window is read here, on the user-interface
  // thread, before a background run opens the data on its own.
  copy_.Take(Window, FourColumns ? 0 : 1);
  TSimpleTemplate::PrepareTheReport(background);
}

void TAccCSPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

// Runs inside the open, on whichever thread opens the data. The index comes after the amounts
// because the sort may be on them.
void TAccCSPrnTmpl::dataOpened() {
  CalculateBalances();
  ApplySortIndex();
  OrderText = BalanceSortCaption(RunDSD, kAcptCodeSetKind, SortDef);
}

void TAccCSPrnTmpl::GetVirtualValue(int contentId, QVariant& value) const {
  value = QVariant();
  if (contentId == 1) {
    value = CodeSetName;
    return;
  }
  // 109 is the accounts' id of the order text, the same as in the screen report.
  if (contentId == 109) {
    value = OrderText;
    return;
  }
  const int cols8 = FourColumns ? 0 : 1;
  TBalWindowCopy texts;
  // Before the print is prepared there is no copy, so the texts are taken from the window anew at
  // each call. The pointer below may then refer to this local, which lives until the method
  // returns.
  if (!copy_.Taken)
    texts.Take(Window, cols8, false);
  const TBalWindowCopy* from = copy_.Taken ? &copy_ : &texts;
  if (!from->Value(contentId, cols8, value))
    from->SideValue(contentId, false, value);
}

// ---- the windows' code-set print ----

TPrnTemplate* CreateCodeSetPrnTemplate(TBalCenterFrame* window) {
  const bool four = !window->Cols8();
  if (!window->IsDetail())
    return Create<TAccCSPrnTmpl>(nullptr, window, four);
  // Made without an owner because the template that is to own it needs it in its constructor.
  auto* view = Create<TDetCSWindowView>(nullptr, window);
  TDetCSPrnTmpl* t = nullptr;
  try {
    t = Create<TDetCSPrnTmpl>(nullptr, view, four);
  } catch (...) {
    // Nothing owns the view yet if the template fails, for instance on a missing right, so it is
    // freed by hand.
    view->Free();
    throw;
  }
  // From here on the template owns the view and frees it with itself.
  t->InsertComponent(view);
  return t;
}

// The account template only takes the choices over, whereas the detail one gets them through its
// SetParams. A template of any other type is left alone.
void SetCodeSetPrnState(TPrnTemplate* tmpl, int showMode, bool keepZeroed, const QString& sort, int codeSetKey) {
  if (auto* a = dynamic_cast<TAccCSPrnTmpl*>(tmpl))
    a->SetState(showMode, keepZeroed, sort, codeSetKey);
  else if (auto* d = dynamic_cast<TDetCSPrnTmpl*>(tmpl))
    d->SetParams(showMode, keepZeroed, sort, codeSetKey);
}

TBalPrnDlg* CreateCodeSetPrnDlg(TBalCenterFrame* window) {
  if (window->IsDetail())
    return TDBalPrnDlg::Create(kAcptCodeSetKind, window);
  return TBalPrnDlg::Create(kAcptCodeSetKind, window);
}

void PrintCodeSet(TBalCenterFrame* window) {
  TPrnTemplate* t = CreateCodeSetPrnTemplate(window);
  TBalPrnDlg* dlg = nullptr;
  // Up to the hand-over the template is freed here on failure. The dialog is made last, so no
  // later step in the block can fail and leave it behind.
  try {
    SetCodeSetPrnState(t, window->CodeSetAppCtrl, window->CodeSetKeepZeroed, window->CodeSetSort, window->CodeSetKey);
    dlg = CreateCodeSetPrnDlg(window);
  } catch (...) {
    t->Free();
    throw;
  }
  // Stands outside the try, so an exception from the run does not free the template here.
  RunBalancePrint(window, t, dlg);
}
