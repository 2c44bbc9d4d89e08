#include "accounting/balances/ui/AccCSPrnTmpl.h"

#include "accounting/accounts/ui/CSCalcer.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/AccCSCDSFrame.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "accounting/balances/ui/CodeSetRepDD_DM.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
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

constexpr int kCodeSetKind = 5;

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
  return a.Settings ? a.Settings->GetMDDefNum(kindOf(fourColumns)) : 0;
}

}  // namespace

TAccCSPrnTmpl::TAccCSPrnTmpl(TComponent* owner, TBalCenterFrame* window, bool fourColumns)
    : TSimpleTemplate(owner, true, kindOf(fourColumns), mdNumOf(fourColumns), RequireAccApp().SingleMDCDS(),
                      RequireAccApp().SingleZpdCDS(), static_cast<IAppServer*>(RequireAccApp().DCOMConn()),
                      CodeSetRepDef(false, fourColumns ? 0 : 1)),
      Window(window),
      FourColumns(fourColumns) {
  SortDef = Create<TSortDef>(this);
  RunDSD = DynCDS->GetDataSetDef();
  DynCDS->AfterOpen = [this](TDataSet*) { dataOpened(); };
  DynCDS->BeforeClose = [this](TDataSet*) { ClearSortIndex(); };
}

TAccCSPrnTmpl::~TAccCSPrnTmpl() {
  // The dataset outlives this part of the template: its events must not
  // call back into it.
  DynCDS->AfterOpen = nullptr;
  DynCDS->BeforeClose = nullptr;
  if (DynCDS->Active())
    DropRepSortIndex(DynCDS.get());
}

void TAccCSPrnTmpl::SetState(int showMode, bool keepZeroed, const QString& sort, int codeSetKey) {
  ShowMode = showMode;
  KeepZeroed = keepZeroed;
  SortDef->SetSortList(sort, RunDSD);
  CodeSetKey = codeSetKey;
}

void TAccCSPrnTmpl::SetParams(int showMode, bool keepZeroed, const QString& sort, int codeSetKey) {
  SetState(showMode, keepZeroed, sort, codeSetKey);
  int order = 0;
  if (!RequireAccApp().GetAccCodeSetInf(codeSetKey, CodeSetName, order)) {
    ShowMessageDlg(QString::fromUtf8(SAccCodeSetDeleted), mtError, MsgBtn(mbOK));
    Abort();
  }
  if (Window)
    Window->StoreCodeSetSettings(ShowMode, KeepZeroed, CodeSetKey, SortDef->IndexList());
  AddRequiredFields();
  DynCDS->SetOrderByStr(QStringLiteral("acsl_Order"));
  BuildQuery();
}

void TAccCSPrnTmpl::BuildQuery() { DynCDS->SetWhereStr(QStringLiteral("acsl_SetKey = %1").arg(CodeSetKey)); }

void TAccCSPrnTmpl::AddRequiredFields() { SortDef->RequireFields(RunDSD); }

void TAccCSPrnTmpl::CalculateBalances() {
  if (!Window)
    return;
  RestoreCursor();
  if (FourColumns) {
    TCS4Calcer c(false, WaitForm, KeepZeroed, ShowMode, Window->BalCDS(), DynCDS.get());
    c.Execute();
  } else {
    TCS8Calcer c(false, WaitForm, KeepZeroed, ShowMode, Window->BalCDS(), DynCDS.get());
    c.Execute();
  }
}

void TAccCSPrnTmpl::ApplySortIndex() { SetBalanceSortIndex(DynCDS.get(), RunDSD, SortDef, kCodeSetKind); }

void TAccCSPrnTmpl::ClearSortIndex() { DropRepSortIndex(DynCDS.get()); }

void TAccCSPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

void TAccCSPrnTmpl::dataOpened() {
  CalculateBalances();
  ApplySortIndex();
  OrderText = BalanceSortCaption(RunDSD, kCodeSetKind, SortDef);
}

void TAccCSPrnTmpl::GetVirtualValue(int contentId, QVariant& value) const {
  value = QVariant();
  if (contentId == 1)
    value = CodeSetName;
  else if (contentId == 109)
    value = OrderText;
  else if (!GetBalanceWindowValue(Window, !FourColumns, contentId, value) && Window && contentId == 106)
    value = Window->ShownTexts().CalcTime;
}
