#include "accounting/accounts/ui/SelectByName.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/AppServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/IncrementalSrchDlg.h"

#include <QElapsedTimer>

static void initSelectByNameResources() { Q_INIT_RESOURCE(accountsforms); }

namespace {

template <class T>
void bindShared(TClassBuilder<T>& b) {
  b.MemberField("pnl_Search", &T::pnl_Search);
  b.MemberField("lbl_Name", &T::lbl_Name);
  b.MemberField("edt_Name", &T::edt_Name);
  b.MemberField("lbl_Code", &T::lbl_Code);
  b.MemberField("edt_Code", &T::edt_Code);
  b.MemberField("cb_LeavesOnly", &T::cb_LeavesOnly);
  b.MemberField("btn_Search", &T::btn_Search);
  b.MemberField("cb_IncrementalSrch", &T::cb_IncrementalSrch);
  b.MemberField("lbl_State", &T::lbl_State);
  b.MemberField("dbg_Result", &T::dbg_Result);
  b.MemberField("pnl_Bottom", &T::pnl_Bottom);
  b.MemberField("lbl_Count", &T::lbl_Count);
  b.MemberField("btn_OK", &T::btn_OK);
  b.MemberField("btn_Cancel", &T::btn_Cancel);
  b.MemberField("TheTimer", &T::TheTimer);
  b.Method("btn_SearchClick", &T::btn_SearchClick);
  b.Method("cb_IncrementalSrchClick", &T::cb_IncrementalSrchClick);
  b.Method("TheTimerTimer", &T::TheTimerTimer);
  b.Method("edt_KeyDown", &T::edt_KeyDown);
  b.Method("pnl_SearchEnter", &T::pnl_SearchEnter);
  b.Method("pnl_SearchExit", &T::pnl_SearchExit);
  b.Method("dbg_ResultDblClick", &T::dbg_ResultDblClick);
  b.Method("btn_OKClick", &T::btn_OKClick);
  b.Method("btn_ReportClick", &T::btn_ReportClick);
}

enum : int { FacViewAccTree = 141, FacViewDetTree = 171, FormKindAccByName = 119, FormKindDetByName = 120 };

TQuickReportHook& reportHook(bool acc, int kind) {
  static TQuickReportHook hooks[2][4];
  static TQuickReportHook none;
  if (kind < 0 || kind > 3)
    return none;
  return hooks[acc ? 0 : 1][kind];
}

int formDefNum(int kind) {
  TAccCltApp& app = RequireAccApp();
  return app.Settings ? app.Settings->GetFormDefNum(kind) : -1;
}

TDataDef* accBaseDef() {
  if (!AccBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccBaseDD_DM is not made"));
  return AccBaseDD_DM->dd_AccBase;
}

TDataDef* detBaseDef() {
  if (!DetBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TDetBaseDD_DM is not made"));
  return DetBaseDD_DM->dd_DetTree;
}

void setQuery(TDynamicCDS* ds, const TSqlCond& where, const TSqlCond& order) {
  ds->SetWhereStr(where.Text);
  ds->SetOrderByStr(order.Text);
  ds->SetTopRecCount(NameSearchMaxRows);
  // The count text tells of a full result.
  ds->NoTopRecWarning = true;
  ds->Params().Clear();
  int n = 0;
  for (const std::vector<TSqlParam>* list : {&where.Params, &order.Params})
    for (const TSqlParam& p : *list)
      ds->Params().CreateParam(p.Type, QStringLiteral("P%1").arg(++n)).Value = p.Value;
}

TDataSetDef* rootDef(TDynamicCDS* ds) { return ds->RuntimeDataDef()->_DataSetDef(); }

// The worker's dataset reads the fields the window's reads, so that its
// rows fit the window's fields.
void copyUsage(TDynamicCDS* from, TDynamicCDS* to) {
  TDDFields* fields = rootDef(from)->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    if (fields->GetItem(i)->Used())
      rootDef(to)->UseFieldByName(fields->GetItem(i)->FieldName, true);
}

// The window modally; true with its choice on OK. The window is freed.
bool runNameFrame(TSelectByNameFrame* f, QString& code, int& key) {
  struct Free {
    TSelectByNameFrame* f;
    ~Free() { f->Free(); }
  } free{f};
  if (f->ShowModalFrame() != mrOk)
    return false;
  code = f->SelectedCode;
  key = f->SelectedKey;
  return true;
}

}  // namespace

VIVUR_DEFINE_CLASS(TSelectByNameFrame, TMasterCDSFrame, nullptr,
                   [](TClassBuilder<TSelectByNameFrame>& b) { bindShared(b); })
VIVUR_DEFINE_CLASS(TSelectAccByNameFrame, TSelectByNameFrame, nullptr,
                   [](TClassBuilder<TSelectAccByNameFrame>& b) {
                     b.MemberField("cb_MainOnly", &TSelectAccByNameFrame::cb_MainOnly);
                   })
VIVUR_DEFINE_CLASS(TSelectDetByNameFrame, TSelectByNameFrame, nullptr, [](TClassBuilder<TSelectDetByNameFrame>&) {})

TNameSearchMemory& AccNameSearchMemory() {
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

// ---- the thread ----

TNameSrchThread::TNameSrchThread(TSelectByNameFrame* frame, std::unique_ptr<TDynamicCDS> dataSet,
                                 std::shared_ptr<IAppServer> connection, std::unique_ptr<IOrvaCDSHost> host)
    : Frame(frame), connection_(std::move(connection)), host_(std::move(host)), dataSet_(std::move(dataSet)) {}

TNameSrchThread::~TNameSrchThread() { WaitFor(); }

void TNameSrchThread::Execute() {
  QElapsedTimer clock;
  clock.start();
  try {
    dataSet_->Open();
    Rows = dataSet_->Data();
    dataSet_->Close();
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ErrorText = e.message();
  } catch (const std::exception& e) {
    ErrorText = QString::fromUtf8(e.what());
  }
  Elapsed = int(clock.elapsed());
  Notify();
}

void TNameSrchThread::Notify() {
  Synchronize([this] { Frame->SearchDone(Elapsed, ErrorText, Rows); });
}

// ---- the shared window ----

TSelectByNameFrame::TSelectByNameFrame(TDataDef* dataDef, int formKind)
    : TMasterCDSFrame(nullptr, dataDef, RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(),
                      formDefNum(formKind), nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      formKind_(formKind) {
  initSelectByNameResources();
  DynCDS->AutoApply = false;
  DynCDS->AfterOpen = [this](TDataSet*) { ShowCount(); };
}

TSelectByNameFrame::~TSelectByNameFrame() { StopSearching(TheTimer, SearchThread); }

void TSelectByNameFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  FloatFormSpec->PosInfSet = true;
  FloatFormSpec->Position = poMainFormCenter;
  FloatFormSpec->Width = 620;
  FloatFormSpec->Height = 460;
}

void TSelectByNameFrame::BeforeDestruction() {
  // The timer starts nothing more and a running search is waited for
  // before the window it reports to goes.
  StopSearching(TheTimer, SearchThread);
  TMasterCDSFrame::BeforeDestruction();
}

void TSelectByNameFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  // What the checks of the choice read besides the grid's columns.
  for (const QString& f : UsedFields())
    rootDef(DynCDS.get())->UseFieldByName(f, true);
  TMasterCDSFrame::DoCreate();
  DynCDS->ReadOnly = true;
  // The toolbar keeps the jump button and the reports only.
  for (int i = 0; i < tb_Master->ButtonCount(); ++i) {
    TToolButton* b = tb_Master->Buttons(i);
    if (b != btn_Jump && b->Tag == 0)
      b->SetVisible(false);
  }
  for (int i = 0; i < tb_Master->ButtonCount(); ++i) {
    TToolButton* b = tb_Master->Buttons(i);
    if (b->Tag > 0)
      b->SetEnabled(bool(QuickReport(b->Tag - 1)));
  }
  tb_Detail->SetVisible(false);
  if (DesignInstance)
    return;
  TNameSearchMemory& memory = Memory();
  edt_Name->SetText(memory.NameText);
  edt_Code->SetText(memory.CodeText);
  lbl_State->SetCaption(QString());
  TAccCltApp& app = RequireAccApp();
  const bool soap = app.IsSOAPConn();
  if (soap || !app.CanOpenOwnConnection()) {
    // The search thread never shares the screens' connection: without one
    // of its own the search runs on the button only.
    lbl_State->SetCaption(QString::fromUtf8(soap ? SDescSearchSoapOff : SDescSearchNoConnection));
    setIncremental(false);
    cb_IncrementalSrch->SetEnabled(false);
  } else {
    setIncremental(!memory.IncrementalOff);
  }
}

QString TSelectByNameFrame::OptionsState() { return cb_LeavesOnly->Checked() ? QStringLiteral("1") : QStringLiteral("0"); }

void TSelectByNameFrame::Prepare(int mode, int deptFilter) {
  Mode = mode;
  DeptFilter = deptFilter;
  ApplyMode();
  ApplyQuery();
  StartControl = edt_Name;
}

void TSelectByNameFrame::ApplyQuery() { setQuery(DynCDS.get(), BuildWhere(), BuildOrder()); }

void TSelectByNameFrame::setIncremental(bool on) {
  // Set by the window, not clicked by the user.
  settingIncremental_ = true;
  struct Reset {
    bool& f;
    ~Reset() { f = false; }
  } reset{settingIncremental_};
  cb_IncrementalSrch->SetChecked(on);
  btn_Search->SetEnabled(!on);
  TheTimer->SetEnabled(on);
}

void TSelectByNameFrame::cb_IncrementalSrchClick(TObject*) {
  // Only the user's own click is remembered as his choice.
  if (!settingIncremental_)
    Memory().IncrementalOff = !cb_IncrementalSrch->Checked();
  btn_Search->SetEnabled(!cb_IncrementalSrch->Checked());
  TheTimer->SetEnabled(cb_IncrementalSrch->Checked());
}

void TSelectByNameFrame::btn_SearchClick(TObject*) {
  if (Searching)
    return;
  TNameSearchMemory& memory = Memory();
  memory.NameText = edt_Name->GetText();
  memory.CodeText = edt_Code->GetCleanText();
  lastName_ = memory.NameText;
  lastCode_ = memory.CodeText;
  lastOptions_ = OptionsState();
  searchedOnce_ = true;
  DynCDS->Close();
  ApplyQuery();
  OpenData();
  if (dbg_Result->CanFocus())
    dbg_Result->SetFocus();
}

void TSelectByNameFrame::TheTimerTimer(TObject*) {
  if (Searching)
    return;
  const QString name = edt_Name->GetText();
  const QString code = edt_Code->GetCleanText();
  const QString options = OptionsState();
  if (searchedOnce_ && name == lastName_ && code == lastCode_ && options == lastOptions_)
    return;
  ReleaseSearchThread(SearchThread);
  TAccCltApp& app = RequireAccApp();
  std::shared_ptr<IAppServer> own;
  try {
    own = app.OpenOwnConnection();
  } catch (const Exception&) {
    // A refused join (the session ended meanwhile) is reported by the
    // search button, which still works.
  }
  if (!own) {
    lbl_State->SetCaption(QString::fromUtf8(SDescSearchNoConnection));
    setIncremental(false);
    return;
  }
  TNameSearchMemory& memory = Memory();
  memory.NameText = lastName_ = name;
  memory.CodeText = lastCode_ = code;
  lastOptions_ = options;
  searchedOnce_ = true;
  ApplyQuery();
  // The worker's dataset is made here, on this thread, with the window's
  // definition and query; the worker only opens it.
  auto ds = std::make_unique<TDynamicCDS>();
  ds->ProviderName = DynCDS->ProviderName;
  ds->SetDataDef(DataDef);
  ds->AppServer = own.get();
  ds->PacketRecords = -1;
  setQuery(ds.get(), BuildWhere(), BuildOrder());
  DynCDS->GenerateXML();
  copyUsage(DynCDS.get(), ds.get());
  DynCDS->DisableControls();
  DynCDS->Close();
  Searching = true;
  lbl_State->SetCaption(QString::fromUtf8(SDescSearchRunning));
  std::unique_ptr<IOrvaCDSHost> host = app.ThreadRequestHost();
  ds->Host = host.get();
  SearchThread = NewThread(std::move(ds), std::move(own), std::move(host));
  SearchThread->Start();
}

void TSelectByNameFrame::SearchDone(int elapsed, const QString& error, const QByteArray& rows) {
  Searching = false;
  struct Enable {
    TDynamicCDS* ds;
    ~Enable() {
      if (ds->ControlsDisabled())
        ds->EnableControls();
    }
  } enable{DynCDS.get()};
  if (!error.isEmpty()) {
    QString text = error;
    RequireAccApp().TranslateSrvError(text);
    lbl_State->SetCaption(text);
    return;
  }
  if (!rows.isEmpty())
    DynCDS->SetData(rows);
  if (elapsed <= NameSearchSlowMs) {
    lbl_State->SetCaption(QString());
    return;
  }
  lbl_State->SetCaption(QString::fromUtf8(SDescSearchTooSlow));
  // Off for this window, not remembered as the user's choice.
  setIncremental(false);
}

void TSelectByNameFrame::ShowCount() {
  const int count = DynCDS->RecordCount();
  lbl_Count->SetCaption(count >= NameSearchMaxRows ? FormatV(QString::fromUtf8(SNameSearchFoundMore), NameSearchMaxRows)
                                                   : FormatV(QString::fromUtf8(SNameSearchFound), count));
}

void TSelectByNameFrame::edt_KeyDown(TObject*, quint16& Key, TShiftState) {
  if (Key != 40 || !cb_IncrementalSrch->Checked() || Searching || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  if (dbg_Result->CanFocus()) {
    dbg_Result->SetFocus();
    Key = 0;
  }
}

void TSelectByNameFrame::pnl_SearchEnter(TObject*) {
  btn_OK->SetDefault(false);
  btn_Search->SetDefault(true);
}

void TSelectByNameFrame::pnl_SearchExit(TObject*) {
  btn_Search->SetDefault(false);
  btn_OK->SetDefault(true);
}

void TSelectByNameFrame::dbg_ResultDblClick(TObject*) { btn_OKClick(btn_OK); }

bool TSelectByNameFrame::AcceptSelection() {
  const bool any = !Searching && DynCDS->Active() && !DynCDS->IsEmpty();
  SelectedKey = any ? DynCDS->FieldByName(KeyField())->AsInteger() : -1;
  SelectedCode = any ? DynCDS->FieldByName(CodeField())->AsString() : QString();
  const QString refusal = CheckRow();
  if (refusal.isEmpty())
    return true;
  ShowMessageDlg(refusal, mtInformation, MsgBtn(mbOK));
  SelectedKey = -1;
  SelectedCode.clear();
  return false;
}

void TSelectByNameFrame::btn_OKClick(TObject*) {
  if (AcceptSelection())
    SetModalResult(mrOk);
}

void TSelectByNameFrame::OpenReport(int kind) {
  const TQuickReportHook& hook = QuickReport(kind);
  if (!hook || Searching || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  hook(DynCDS->FieldByName(KeyField())->AsInteger());
}

void TSelectByNameFrame::btn_ReportClick(TObject* Sender) {
  if (auto* c = dynamic_cast<TComponent*>(Sender); c && c->Tag > 0)
    OpenReport(c->Tag - 1);
}

void TSelectByNameFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == ReportKey()) {
    const bool alt = shift & (1u << ssAlt), ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift);
    const int kind = alt ? 1 : ctrl ? 2 : sh ? 3 : 0;
    if (int(alt) + int(ctrl) + int(sh) <= 1) {
      OpenReport(kind);
      key = 0;
      return;
    }
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- accounts ----

TSelectAccByNameFrame::TSelectAccByNameFrame() : TSelectByNameFrame(accBaseDef(), FormKindAccByName) {}

QStringList TSelectAccByNameFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TSelectAccByNameFrame.dfm"));
}

void TSelectAccByNameFrame::AfterConstruction() {
  RequireAccApp().RequireRight(FacViewAccTree);
  TSelectByNameFrame::AfterConstruction();
  SetCaption(QStringLiteral("جستجوي حساب بر اساس نام"));
}

void TSelectAccByNameFrame::ApplyMode() {
  cb_MainOnly->SetChecked(Mode == 1);
  cb_LeavesOnly->SetChecked(Mode == 2);
}

QString TSelectAccByNameFrame::OptionsState() {
  return TSelectByNameFrame::OptionsState() + (cb_MainOnly->Checked() ? QLatin1Char('1') : QLatin1Char('0'));
}

TSqlCond TSelectAccByNameFrame::BuildWhere() {
  TAccCltApp& app = RequireAccApp();
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("acc_Name"), edt_Name->GetText()));
  AppendAndCond(where, CodePatternCond(QStringLiteral("acc_Code"), edt_Code->GetCleanText()));
  if (cb_MainOnly->Checked()) {
    const int ml = app.SysInf().AccMainLevel;
    AppendAndCond(where.Text,
                  QStringLiteral("(acc_Level = %1) or ((acc_Level < %1) and (acc_ChildrenDigitCount = 0))").arg(ml));
  }
  if (cb_LeavesOnly->Checked())
    AppendAndCond(where.Text, QStringLiteral("acc_ChildrenDigitCount = 0"));
  if (DeptFilter > 0)
    AppendAndCond(where.Text, QStringLiteral("(acc_DeptFree = 1) or (acc_Dept = %1)").arg(DeptFilter));
  QString dept;
  app.AddAccDeptCondition(dept, QString());
  AppendAndCond(where.Text, dept);
  return where;
}

TSqlCond TSelectAccByNameFrame::BuildOrder() {
  return NameRelevanceOrder(QStringLiteral("acc_Name"), QStringLiteral("acc_Code"), edt_Name->GetText());
}

QString TSelectAccByNameFrame::CheckRow() {
  if (SelectedKey <= 0)
    return QString::fromUtf8(SAccNotSelected);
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
  return std::make_unique<TAccNameSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

// ---- details ----

TSelectDetByNameFrame::TSelectDetByNameFrame() : TSelectByNameFrame(detBaseDef(), FormKindDetByName) {}

QStringList TSelectDetByNameFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TSelectDetByNameFrame.dfm"));
}

void TSelectDetByNameFrame::AfterConstruction() {
  RequireAccApp().RequireRight(FacViewDetTree);
  TSelectByNameFrame::AfterConstruction();
  SetCaption(QStringLiteral("جستجوي تفصيلي بر اساس نام"));
}

void TSelectDetByNameFrame::ApplyMode() { cb_LeavesOnly->SetChecked(Mode == 1); }

TSqlCond TSelectDetByNameFrame::BuildWhere() {
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("det_Name"), edt_Name->GetText()));
  AppendAndCond(where, CodePatternCond(QStringLiteral("det_Code"), edt_Code->GetCleanText()));
  if (cb_LeavesOnly->Checked())
    AppendAndCond(where.Text, QStringLiteral("det_ChildrenDigitCount = 0"));
  if (DetClass != -1)
    AppendAndCond(where.Text, QStringLiteral("det_Kind = %1").arg(DetClass));
  if (DeptFilter > 0)
    AppendAndCond(where.Text, QStringLiteral("(det_DeptFree = 1) or (det_Dept = %1)").arg(DeptFilter));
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
  return runNameFrame(f, code, key);
}

bool SelectDetByNameInList(int mode, int deptFilter, const QStringList& codes, int& key, QString& code) {
  auto* f = Create<TSelectDetByNameFrame>();
  f->CodeList = codes;
  f->Prepare(mode, deptFilter);
  return runNameFrame(f, code, key);
}

bool SelectDetByName(int mode, int detClass, int deptFilter, int& key, QString& code) {
  auto* f = Create<TSelectDetByNameFrame>();
  f->DetClass = detClass;
  f->Prepare(mode, deptFilter);
  return runNameFrame(f, code, key);
}

bool SelectDetByNameAnyClass(int mode, int deptFilter, QString& code, int& key) {
  return SelectDetByName(mode, -1, deptFilter, key, code);
}
