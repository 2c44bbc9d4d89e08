/*
 * Searches accounts and details by name in a modal window and keeps the table of quick reports
 * that the pickers can open. An entry point makes the frame, sets the class or code list, and
 * calls Prepare, which stores the mode and department filter, sets the option boxes and builds the
 * query; RunSelectByName then runs the window and gives back a code and key. BuildWhere narrows
 * the rows by the boxes and filters, while CheckRow judges the chosen row by the mode.
 */
#include "accounting/accounts/ui/SelectByName.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

namespace {

enum : int { SbnFacViewAccTree = 141, SbnFacViewDetTree = 171, FormKindAccByName = 119, FormKindDetByName = 120 };

// Gives a reference to the slot, so the setters assign through it and the getters read through it.
// Row 0 holds the account reports and row 1 the detail reports. As local statics the slots are
// made on first use, so a report can be installed at any point of start-up.
TQuickReportHook& reportHook(bool acc, int kind) {
  static TQuickReportHook hooks[2][4];
  static TQuickReportHook none;
  if (kind < 0 || kind > 3)
    return none;
  return hooks[acc ? 0 : 1][kind];
}

// The frame's constructor needs this definition, so the data module must be made before the
// window. Without it, construction stops here with a message instead of following a null pointer.
TDataDef* sbnAccBaseDef() {
  if (!AccBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccBaseDD_DM is not made"));
  return AccBaseDD_DM->dd_AccBase;
}

TDataDef* detBaseDef() {
  if (!DetBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TDetBaseDD_DM is not made"));
  return DetBaseDD_DM->dd_DetTree;
}

}  // namespace

VIVUR_DEFINE_CLASS(TAccDetByNameFrame, TSelectByNameFrame, nullptr, [](TClassBuilder<TAccDetByNameFrame>& b) {
  b.Method("btn_ReportClick", &TAccDetByNameFrame::btn_ReportClick);
})
VIVUR_DEFINE_CLASS(TSelectAccByNameFrame, TAccDetByNameFrame, nullptr, [](TClassBuilder<TSelectAccByNameFrame>& b) {
  b.MemberField("cb_MainOnly", &TSelectAccByNameFrame::cb_MainOnly);
})
VIVUR_DEFINE_CLASS(TSelectDetByNameFrame, TAccDetByNameFrame, nullptr, [](TClassBuilder<TSelectDetByNameFrame>&) {})

TNameSearchMemory& AccNameSearchMemory() {
  // One instance for the whole run, so each account search window works on the same memory.
  static TNameSearchMemory m;
  return m;
}

TNameSearchMemory& DetNameSearchMemory() {
  static TNameSearchMemory m;
  return m;
}

void SetAccQuickReport(int kind, TQuickReportHook hook) { reportHook(true, kind) = std::move(hook); }
void SetDetQuickReport(int kind, TQuickReportHook hook) { reportHook(false, kind) = std::move(hook); }
const TQuickReportHook& AccQuickReport(int kind) { return reportHook(true, kind); }
const TQuickReportHook& DetQuickReport(int kind) { return reportHook(false, kind); }

// ---- what the account and detail windows share ----

void TAccDetByNameFrame::DoCreate() {
  TSelectByNameFrame::DoCreate();
  // The report buttons work once their reports are installed.
  for (int i = 0; i < tb_Master->ButtonCount(); ++i) {
    TToolButton* b = tb_Master->Buttons(i);
    // Tag holds the report kind plus one, which leaves 0 for buttons that open no report: Tag 3
    // asks for kind 2. The state is set once, at creation.
    if (b->Tag > 0)
      b->SetEnabled(bool(QuickReport(b->Tag - 1)));
  }
}

void TAccDetByNameFrame::Prepare(int mode, int deptFilter) {
  Mode = mode;
  DeptFilter = deptFilter;
  // The boxes are set before the query is built because BuildWhere reads the boxes, not Mode. In
  // the other order the first query would miss the mode's condition.
  ApplyMode();
  ApplyQuery();
  StartControl = edt_Name;
}

void TAccDetByNameFrame::OpenReport(int kind) {
  const TQuickReportHook& hook = QuickReport(kind);
  // Does nothing while a search is running or when there is no row to take a key from.
  if (!hook || Searching || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  hook(DynCDS->FieldByName(KeyField())->AsInteger());
}

void TAccDetByNameFrame::btn_ReportClick(TObject* Sender) {
  // Works for any component whose Tag holds kind plus one; other senders are ignored.
  if (auto* c = dynamic_cast<TComponent*>(Sender); c && c->Tag > 0)
    OpenReport(c->Tag - 1);
}

// ---- accounts ----

TSelectAccByNameFrame::TSelectAccByNameFrame() : TAccDetByNameFrame(sbnAccBaseDef(), FormKindAccByName) {
  initAccountsFormResources();
}

QStringList TSelectAccByNameFrame::DfmResources() const {
  // Names TMasterCDSFrame's version outright, so the lists of the classes between are passed over.
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TSelectAccByNameFrame.dfm"));
}

void TSelectAccByNameFrame::AfterConstruction() {
  // The right is asked for before the base class goes on building the window.
  RequireAccApp().RequireRight(SbnFacViewAccTree);
  TAccDetByNameFrame::AfterConstruction();
  SetCaption(QStringLiteral("جستجوي حساب بر اساس نام"));
}

// Mode 1 ticks the general box and mode 2 the operational one; another mode clears both. CheckRow
// tests Mode itself, so changing a box alters the rows found but not which of them may be chosen.
void TSelectAccByNameFrame::ApplyMode() {
  cb_MainOnly->SetChecked(Mode == 1);
  cb_LeavesOnly->SetChecked(Mode == 2);
}

QString TSelectAccByNameFrame::OptionsState() {
  // Adds one digit for cb_MainOnly, so that two states differing in that box alone give different
  // strings.
  return TAccDetByNameFrame::OptionsState() + (cb_MainOnly->Checked() ? QLatin1Char('1') : QLatin1Char('0'));
}

TSqlCond TSelectAccByNameFrame::BuildWhere() {
  TAccCltApp& app = RequireAccApp();
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("acc_Name"), edt_Name->GetText()));
  AppendAndCond(where, CodePatternCond(QStringLiteral("acc_Code"), edt_Code->GetCleanText()));
  if (cb_MainOnly->Checked()) {
    const int ml = app.SysInf().AccMainLevel;
    // With main level 2 this keeps the accounts of level 2, and those of level 1 that have no
    // children; a level 1 account with children and any of level 3 drop out. The single arg call
    // fills each %1.
    AppendAndCond(where.Text,
                  QStringLiteral("(acc_Level = %1) or ((acc_Level < %1) and (acc_ChildrenDigitCount = 0))").arg(ml));
  }
  if (cb_LeavesOnly->Checked())
    AppendAndCond(where.Text, QStringLiteral("acc_ChildrenDigitCount = 0"));
  // -1 and 0 both mean that the caller sets no department filter.
  if (DeptFilter > 0)
    AppendAndCond(where.Text, QStringLiteral("(acc_DeptFree = 1) or (acc_Dept = %1)").arg(DeptFilter));
  // The application's own department condition comes on top of the caller's DeptFilter and does
  // not replace it.
  QString dept;
  app.AddAccDeptCondition(dept, QString());
  AppendAndCond(where.Text, dept);
  return where;
}

TSqlCond TSelectAccByNameFrame::BuildOrder() {
  return NameRelevanceOrder(QStringLiteral("acc_Name"), QStringLiteral("acc_Code"), edt_Name->GetText());
}

QString TSelectAccByNameFrame::CheckRow() {
  // A returned text is the reason for refusing the row; an empty string accepts it.
  if (SelectedKey <= 0)
    return QString::fromUtf8(SAccNotSelected);
  // This field and the next must stay listed in UsedFields, since the check reads them from the
  // search's dataset.
  const int level = DynCDS->FieldByName(QStringLiteral("acc_Level"))->AsInteger();
  const int children = DynCDS->FieldByName(QStringLiteral("acc_ChildrenDigitCount"))->AsInteger();
  if (Mode == 1 && !RequireAccApp().IsGeneralAcc(level, children))
    return QString::fromUtf8(SAccMustBeGeneral);
  if (Mode == 2 && children > 0)
    return QString::fromUtf8(SAccMustBeLeaf);
  return QString();
}

std::unique_ptr<TNameSrchThread> TSelectAccByNameFrame::NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                                  std::shared_ptr<IAppServer> connection,
                                                                  std::unique_ptr<IOrvaCDSHost> host) {
  // The thread takes over the dataset and the host, while the connection is shared with it.
  return std::make_unique<TAccNameSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

// ---- details ----

TSelectDetByNameFrame::TSelectDetByNameFrame() : TAccDetByNameFrame(detBaseDef(), FormKindDetByName) {
  initAccountsFormResources();
}

QStringList TSelectDetByNameFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TSelectDetByNameFrame.dfm"));
}

void TSelectDetByNameFrame::AfterConstruction() {
  RequireAccApp().RequireRight(SbnFacViewDetTree);
  TAccDetByNameFrame::AfterConstruction();
  SetCaption(QStringLiteral("جستجوي تفصيلي بر اساس نام"));
}

// For details mode 1 means operational rows, which for accounts is mode 2.
void TSelectDetByNameFrame::ApplyMode() { cb_LeavesOnly->SetChecked(Mode == 1); }

TSqlCond TSelectDetByNameFrame::BuildWhere() {
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("det_Name"), edt_Name->GetText()));
  AppendAndCond(where, CodePatternCond(QStringLiteral("det_Code"), edt_Code->GetCleanText()));
  if (cb_LeavesOnly->Checked())
    AppendAndCond(where.Text, QStringLiteral("det_ChildrenDigitCount = 0"));
  // Compared with -1 and not with "above 0", because class 0 is a class of its own.
  if (DetClass != -1)
    AppendAndCond(where.Text, QStringLiteral("det_Kind = %1").arg(DetClass));
  if (DeptFilter > 0)
    AppendAndCond(where.Text, QStringLiteral("(det_DeptFree = 1) or (det_Dept = %1)").arg(DeptFilter));
  // CodeList must be filled before Prepare, as the query is built from it there.
  AppendAndCond(where, CodePrefixListCond(QStringLiteral("det_Code"), CodeList));
  QString dept;
  RequireAccApp().AddDetDeptCondition(dept, QString());
  AppendAndCond(where.Text, dept);
  return where;
}

TSqlCond TSelectDetByNameFrame::BuildOrder() {
  return NameRelevanceOrder(QStringLiteral("det_Name"), QStringLiteral("det_Code"), edt_Name->GetText());
}

QString TSelectDetByNameFrame::CheckRow() {
  if (SelectedKey <= 0)
    return QString::fromUtf8(SDetNotSelected);
  if (Mode == 1 && DynCDS->FieldByName(QStringLiteral("det_ChildrenDigitCount"))->AsInteger() > 0)
    return QString::fromUtf8(SDetMustBeLeaf);
  return QString();
}

std::unique_ptr<TNameSrchThread> TSelectDetByNameFrame::NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                                  std::shared_ptr<IAppServer> connection,
                                                                  std::unique_ptr<IOrvaCDSHost> host) {
  return std::make_unique<TDetNameSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

// ---- entry points ----

bool SelectAccByName(int mode, int deptFilter, QString& code, int& key) {
  auto* f = Create<TSelectAccByNameFrame>();
  f->Prepare(mode, deptFilter);
  return RunSelectByName(f, code, key);
}

bool SelectDetByNameInList(int mode, int deptFilter, const QStringList& codes, int& key, QString& code) {
  auto* f = Create<TSelectDetByNameFrame>();
  f->CodeList = codes;
  f->Prepare(mode, deptFilter);
  return RunSelectByName(f, code, key);
}

bool SelectDetByName(int mode, int detClass, int deptFilter, int& key, QString& code) {
  auto* f = Create<TSelectDetByNameFrame>();
  // Set before Prepare, or the first query would search all classes.
  f->DetClass = detClass;
  f->Prepare(mode, deptFilter);
  return RunSelectByName(f, code, key);
}

bool SelectDetByNameAnyClass(int mode, int deptFilter, QString& code, int& key) {
  // key and code change places here: SelectDetByName takes the key first.
  return SelectDetByName(mode, -1, deptFilter, key, code);
}
