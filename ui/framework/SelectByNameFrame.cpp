#include "ui/framework/SelectByNameFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/AppServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/IncrementalSrchDlg.h"

#include <QElapsedTimer>

VIVUR_DEFINE_CLASS(TSelectByNameFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TSelectByNameFrame>& b) {
  using T = TSelectByNameFrame;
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
})

namespace {

TOrvaCltApp& sbnfApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

int formDefNum(int kind) { return sbnfApp().Settings ? sbnfApp().Settings->GetFormDefNum(kind) : -1; }

TDataSetDef* rootDef(TDynamicCDS* ds) { return ds->RuntimeDataDef()->_DataSetDef(); }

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

// The worker's dataset reads the fields the window's reads, so that its
// rows fit the window's fields.
void copyUsage(TDynamicCDS* from, TDynamicCDS* to) {
  TDDFields* fields = rootDef(from)->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    if (fields->GetItem(i)->Used())
      rootDef(to)->UseFieldByName(fields->GetItem(i)->FieldName, true);
}

}  // namespace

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
  Synchronize([this] { Frame->SearchDone(Elapsed, ErrorText, Rows); });
}

// ---- the window ----

TSelectByNameFrame::TSelectByNameFrame(TDataDef* dataDef, int formKind)
    : TMasterCDSFrame(nullptr, dataDef, sbnfApp().DCOMConn(), sbnfApp().SingleZfdCDS(), formDefNum(formKind), nullptr,
                      nullptr, 3, -1, -1, -1, nullptr, true, false) {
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
  // The toolbar keeps the jump button and the window's own buttons.
  for (int i = 0; i < tb_Master->ButtonCount(); ++i) {
    TToolButton* b = tb_Master->Buttons(i);
    if (b != btn_Jump && b->Tag == 0)
      b->SetVisible(false);
  }
  tb_Detail->SetVisible(false);
  if (DesignInstance)
    return;
  TNameSearchMemory& memory = Memory();
  edt_Name->SetText(memory.NameText);
  edt_Code->SetText(memory.CodeText);
  lbl_State->SetCaption(QString());
  TOrvaCltApp& a = sbnfApp();
  const bool soap = a.IsSOAPConn();
  if (soap || !a.CanOpenOwnConnection()) {
    // The search thread never shares the screens' connection: without one
    // of its own the search runs on the button only.
    lbl_State->SetCaption(QString::fromUtf8(soap ? SDescSearchSoapOff : SDescSearchNoConnection));
    setIncremental(false);
    cb_IncrementalSrch->SetEnabled(false);
  } else {
    setIncremental(!memory.IncrementalOff);
  }
}

QString TSelectByNameFrame::OptionsState() {
  return cb_LeavesOnly->Checked() ? QStringLiteral("1") : QStringLiteral("0");
}

std::unique_ptr<TNameSrchThread> TSelectByNameFrame::NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                               std::shared_ptr<IAppServer> connection,
                                                               std::unique_ptr<IOrvaCDSHost> host) {
  return std::make_unique<TNameSrchThread>(this, std::move(ds), std::move(connection), std::move(host));
}

void TSelectByNameFrame::ApplyQuery() { setQuery(DynCDS.get(), BuildWhere(), BuildOrder()); }

void TSelectByNameFrame::setIncremental(bool on) {
  // Set by the window, not clicked by the user.
  settingIncremental_ = true;
  Finally reset{[this] { settingIncremental_ = false; }};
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

bool TSelectByNameFrame::ChangedSinceLastSearch() {
  return !searchedOnce_ || edt_Name->GetText() != lastName_ || edt_Code->GetCleanText() != lastCode_ ||
         OptionsState() != lastOptions_;
}

void TSelectByNameFrame::rememberSearch() {
  TNameSearchMemory& memory = Memory();
  memory.NameText = lastName_ = edt_Name->GetText();
  memory.CodeText = lastCode_ = edt_Code->GetCleanText();
  lastOptions_ = OptionsState();
  searchedOnce_ = true;
}

void TSelectByNameFrame::btn_SearchClick(TObject*) {
  if (Searching)
    return;
  rememberSearch();
  DynCDS->Close();
  ApplyQuery();
  OpenData();
  if (dbg_Result->CanFocus())
    dbg_Result->SetFocus();
}

void TSelectByNameFrame::TheTimerTimer(TObject*) {
  if (Searching || !ChangedSinceLastSearch())
    return;
  ReleaseSearchThread(SearchThread);
  TOrvaCltApp& a = sbnfApp();
  std::shared_ptr<IAppServer> own;
  try {
    own = a.OpenOwnConnection();
  } catch (const Exception&) {
    // A refused join (the session ended meanwhile) is reported by the
    // search button, which still works.
  }
  if (!own) {
    lbl_State->SetCaption(QString::fromUtf8(SDescSearchNoConnection));
    setIncremental(false);
    return;
  }
  rememberSearch();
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
  std::unique_ptr<IOrvaCDSHost> host = a.ThreadRequestHost();
  ds->Host = host.get();
  SearchThread = NewThread(std::move(ds), std::move(own), std::move(host));
  SearchThread->Start();
}

void TSelectByNameFrame::SearchDone(int elapsed, const QString& error, const QByteArray& rows) {
  Searching = false;
  Finally enable{[this] {
    if (DynCDS->ControlsDisabled())
      DynCDS->EnableControls();
  }};
  if (!error.isEmpty()) {
    QString text = error;
    sbnfApp().TranslateSrvError(text);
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
  if (DownNeedsCurrentRows && ChangedSinceLastSearch())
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
  ShowMessageDlg(refusal, RefusalType(), MsgBtn(mbOK));
  SelectedKey = -1;
  SelectedCode.clear();
  return false;
}

void TSelectByNameFrame::btn_OKClick(TObject*) {
  if (AcceptSelection())
    SetModalResult(mrOk);
}

void TSelectByNameFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (ReportKey() != 0 && key == ReportKey()) {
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

bool RunSelectByName(TSelectByNameFrame* frame, QString& code, int& key) {
  TFreeOnExit<TSelectByNameFrame> free(frame);
  if (frame->ShowModalFrame() != mrOk)
    return false;
  code = frame->SelectedCode;
  key = frame->SelectedKey;
  return true;
}
