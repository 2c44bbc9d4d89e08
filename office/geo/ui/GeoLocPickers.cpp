#include "office/geo/ui/GeoLocPickers.h"

#include "accounting/accounts/NameSearch.h"
#include "client/BaseSettings.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocInfoDlg.h"
#include "office/geo/ui/GeoLocTreeCDSFrame.h"
#include "office/geo/ui/GeoLocTreeFrame.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "platform/data/AppServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/IncrementalSrchDlg.h"

#include <QElapsedTimer>
#include <mutex>

static void initGeoPickResources() { Q_INIT_RESOURCE(geopickforms); }

VIVUR_DEFINE_CLASS(TSelectGeoLocByNameFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TSelectGeoLocByNameFrame>& b) {
  using T = TSelectGeoLocByNameFrame;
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
  b.Method("btn_InfoClick", &T::btn_InfoClick);
})
VIVUR_DEFINE_CLASS(TSelectGeoLocByTreeDlg, TBaseSelectByTreeDlg, CreatableFactory<TSelectGeoLocByTreeDlg>(),
                   [](TClassBuilder<TSelectGeoLocByTreeDlg>&) {})

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

enum : int { FacViewGeoLocs = 25 };

TOrvaCltApp& app() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

int formDefNum(int kind) { return app().Settings ? app().Settings->GetFormDefNum(kind) : -1; }

TDataSetDef* rootDef(TDynamicCDS* ds) { return ds->RuntimeDataDef()->_DataSetDef(); }

void setQuery(TDynamicCDS* ds, const TSqlCond& where, const TSqlCond& order) {
  ds->SetWhereStr(where.Text);
  ds->SetOrderByStr(order.Text);
  ds->SetTopRecCount(GeoLocSearchMaxRows);
  // The count label tells of a full result.
  ds->NoTopRecWarning = true;
  ds->Params().Clear();
  int n = 0;
  for (const std::vector<TSqlParam>* list : {&where.Params, &order.Params})
    for (const TSqlParam& p : *list)
      ds->Params().CreateParam(p.Type, QStringLiteral("P%1").arg(++n)).Value = p.Value;
}

// The fields the choice's checks read besides the grid's columns.
const char* const kUsedFields[] = {"gl_Key", "gl_Code", "gl_CDC"};

bool isNameSearch(const QString& code) { return code == QStringLiteral("//"); }

}  // namespace

TGeoLocSearchMemory& GeoLocSearchMemory() {
  static TGeoLocSearchMemory m;
  return m;
}

TSqlCond GeoLocSearchWhere(const QString& name, const QString& codePattern, bool leavesOnly) {
  TSqlCond where;
  AppendAndCond(where, NameWordsCond(QStringLiteral("gl_Name"), name));
  AppendAndCond(where, CodePatternCond(QStringLiteral("gl_Code"), codePattern));
  if (leavesOnly)
    AppendAndCond(where, TSqlCond{QStringLiteral("gl_CDC = 0"), {}});
  return where;
}

TSqlCond GeoLocSearchOrder(const QString& name) {
  return NameRelevanceOrder(QStringLiteral("gl_Name"), QStringLiteral("gl_Code"), name);
}

// ---- the thread ----

TGLNameSrchThread::TGLNameSrchThread(TSelectGeoLocByNameFrame* frame, std::unique_ptr<TDynamicCDS> dataSet,
                                     std::shared_ptr<IAppServer> connection, std::unique_ptr<IOrvaCDSHost> host)
    : Frame(frame), connection_(std::move(connection)), host_(std::move(host)), dataSet_(std::move(dataSet)) {}

TGLNameSrchThread::~TGLNameSrchThread() { WaitFor(); }

void TGLNameSrchThread::Execute() {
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

// ---- the name search ----

TSelectGeoLocByNameFrame::TSelectGeoLocByNameFrame(int kind)
    : TMasterCDSFrame(nullptr, RequireGeoLocsDD().dd_GeoLocList, app().DCOMConn(), app().SingleZfdCDS(),
                      formDefNum(GeoLocByNameFormKind), nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      Kind(kind) {
  static std::once_flag once;
  std::call_once(once, initGeoPickResources);
  DynCDS->AutoApply = false;
  DynCDS->AfterOpen = [this](TDataSet*) { ShowCount(); };
}

TSelectGeoLocByNameFrame::~TSelectGeoLocByNameFrame() { StopSearching(TheTimer, SearchThread); }

QStringList TSelectGeoLocByNameFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/geopickforms/TSelectGeoLocByNameFrame.dfm"));
}

void TSelectGeoLocByNameFrame::AfterConstruction() {
  app().RequireRight(FacViewGeoLocs);
  TMasterCDSFrame::AfterConstruction();
  SetCaption(QStringLiteral("جستجوي محل جغرافيايي بر اساس نام"));
  FloatFormSpec->PosInfSet = true;
  FloatFormSpec->Position = poMainFormCenter;
  FloatFormSpec->Width = 620;
  FloatFormSpec->Height = 460;
  if (DesignInstance)
    return;
  // The list opens at once with the remembered texts.
  lastName_ = edt_Name->GetText();
  lastCode_ = edt_Code->GetCleanText();
  LastLeavesOnly = cb_LeavesOnly->Checked();
  searchedOnce_ = true;
  OpenData();
}

void TSelectGeoLocByNameFrame::BeforeDestruction() {
  // The timer starts nothing more and a running search is waited for
  // before the window it reports to goes.
  StopSearching(TheTimer, SearchThread);
  TMasterCDSFrame::BeforeDestruction();
}

void TSelectGeoLocByNameFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  for (const char* f : kUsedFields)
    rootDef(DynCDS.get())->UseFieldByName(QString::fromLatin1(f), true);
  TMasterCDSFrame::DoCreate();
  DynCDS->ReadOnly = true;
  // The toolbar keeps the jump button and the summary.
  for (int i = 0; i < tb_Master->ButtonCount(); ++i) {
    TToolButton* b = tb_Master->Buttons(i);
    if (b != btn_Jump && b->Tag == 0)
      b->SetVisible(false);
  }
  tb_Detail->SetVisible(false);
  if (DesignInstance)
    return;
  TGeoLocSearchMemory& memory = GeoLocSearchMemory();
  edt_Name->SetText(memory.NameText);
  edt_Code->SetText(memory.CodeText);
  lbl_State->SetCaption(QString());
  cb_LeavesOnly->SetChecked(Kind == GeoPickLeaf);
  TOrvaCltApp& a = app();
  const bool soap = a.IsSOAPConn();
  if (soap || !a.CanOpenOwnConnection()) {
    // The search thread never shares the screens' connection: without one
    // of its own the search runs on the button only.
    lbl_State->SetCaption(u(soap ? SDescSearchSoapOff : SDescSearchNoConnection));
    setIncremental(false);
    cb_IncrementalSrch->SetEnabled(false);
  } else {
    setIncremental(!memory.IncrementalOff);
  }
  ApplyQuery();
  StartControl = edt_Name;
}

void TSelectGeoLocByNameFrame::ApplyQuery() {
  setQuery(DynCDS.get(), GeoLocSearchWhere(edt_Name->GetText(), edt_Code->GetCleanText(), cb_LeavesOnly->Checked()),
           GeoLocSearchOrder(edt_Name->GetText()));
}

void TSelectGeoLocByNameFrame::setIncremental(bool on) {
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

void TSelectGeoLocByNameFrame::cb_IncrementalSrchClick(TObject*) {
  // Only the user's own click is remembered as his choice.
  if (!settingIncremental_)
    GeoLocSearchMemory().IncrementalOff = !cb_IncrementalSrch->Checked();
  btn_Search->SetEnabled(!cb_IncrementalSrch->Checked());
  TheTimer->SetEnabled(cb_IncrementalSrch->Checked());
}

bool TSelectGeoLocByNameFrame::changedSinceLastSearch() {
  return !searchedOnce_ || edt_Name->GetText() != lastName_ || edt_Code->GetCleanText() != lastCode_ ||
         cb_LeavesOnly->Checked() != LastLeavesOnly;
}

void TSelectGeoLocByNameFrame::btn_SearchClick(TObject*) {
  if (Searching)
    return;
  TGeoLocSearchMemory& memory = GeoLocSearchMemory();
  memory.NameText = lastName_ = edt_Name->GetText();
  memory.CodeText = lastCode_ = edt_Code->GetCleanText();
  LastLeavesOnly = cb_LeavesOnly->Checked();
  searchedOnce_ = true;
  DynCDS->Close();
  ApplyQuery();
  OpenData();
  if (dbg_Result->CanFocus())
    dbg_Result->SetFocus();
}

void TSelectGeoLocByNameFrame::TheTimerTimer(TObject*) {
  if (Searching || !changedSinceLastSearch())
    return;
  ReleaseSearchThread(SearchThread);
  TOrvaCltApp& a = app();
  std::shared_ptr<IAppServer> own;
  try {
    own = a.OpenOwnConnection();
  } catch (const Exception&) {
    // A refused join (the session ended meanwhile) is reported by the
    // search button, which still works.
  }
  if (!own) {
    lbl_State->SetCaption(u(SDescSearchNoConnection));
    setIncremental(false);
    return;
  }
  TGeoLocSearchMemory& memory = GeoLocSearchMemory();
  memory.NameText = lastName_ = edt_Name->GetText();
  memory.CodeText = lastCode_ = edt_Code->GetCleanText();
  LastLeavesOnly = cb_LeavesOnly->Checked();
  searchedOnce_ = true;
  ApplyQuery();
  // The worker's dataset is made here, on this thread, with the window's
  // definition, query and fields; the worker only opens it.
  auto ds = std::make_unique<TDynamicCDS>();
  ds->ProviderName = DynCDS->ProviderName;
  ds->SetDataDef(DataDef);
  ds->AppServer = own.get();
  ds->PacketRecords = -1;
  setQuery(ds.get(), GeoLocSearchWhere(lastName_, lastCode_, LastLeavesOnly), GeoLocSearchOrder(lastName_));
  DynCDS->GenerateXML();
  TDDFields* fields = rootDef(DynCDS.get())->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    if (fields->GetItem(i)->Used())
      rootDef(ds.get())->UseFieldByName(fields->GetItem(i)->FieldName, true);
  DynCDS->DisableControls();
  DynCDS->Close();
  Searching = true;
  lbl_State->SetCaption(u(SDescSearchRunning));
  std::unique_ptr<IOrvaCDSHost> host = a.ThreadRequestHost();
  ds->Host = host.get();
  SearchThread = std::make_unique<TGLNameSrchThread>(this, std::move(ds), std::move(own), std::move(host));
  SearchThread->Start();
}

void TSelectGeoLocByNameFrame::SearchDone(int elapsed, const QString& error, const QByteArray& rows) {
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
    app().TranslateSrvError(text);
    lbl_State->SetCaption(text);
    return;
  }
  if (!rows.isEmpty())
    DynCDS->SetData(rows);
  if (elapsed <= GeoLocSearchSlowMs) {
    lbl_State->SetCaption(QString());
    return;
  }
  lbl_State->SetCaption(u(SDescSearchTooSlow));
  // Off for this window, not remembered as the user's choice.
  setIncremental(false);
}

void TSelectGeoLocByNameFrame::ShowCount() {
  const int count = DynCDS->RecordCount();
  lbl_Count->SetCaption(count >= GeoLocSearchMaxRows ? FormatV(u(SGeoLocFoundMore), GeoLocSearchMaxRows)
                                                     : FormatV(u(SGeoLocFound), count));
}

void TSelectGeoLocByNameFrame::edt_KeyDown(TObject*, quint16& Key, TShiftState) {
  if (Key != 40 || !cb_IncrementalSrch->Checked() || Searching || !DynCDS->Active() || DynCDS->IsEmpty() ||
      changedSinceLastSearch())
    return;
  if (dbg_Result->CanFocus()) {
    dbg_Result->SetFocus();
    Key = 0;
  }
}

void TSelectGeoLocByNameFrame::pnl_SearchEnter(TObject*) {
  btn_OK->SetDefault(false);
  btn_Search->SetDefault(true);
}

void TSelectGeoLocByNameFrame::pnl_SearchExit(TObject*) {
  btn_Search->SetDefault(false);
  btn_OK->SetDefault(true);
}

void TSelectGeoLocByNameFrame::dbg_ResultDblClick(TObject*) { btn_OKClick(btn_OK); }

bool TSelectGeoLocByNameFrame::AcceptSelection() {
  const bool any = !Searching && DynCDS->Active() && !DynCDS->IsEmpty();
  SelectedKey = any ? DynCDS->FieldByName(QStringLiteral("gl_Key"))->AsInteger() : -1;
  SelectedCode = any ? DynCDS->FieldByName(QStringLiteral("gl_Code"))->AsString() : QString();
  QString refusal;
  if (SelectedKey <= 0)
    refusal = u(SGeoLocNotSelected);
  else if (Kind == GeoPickLeaf && DynCDS->FieldByName(QStringLiteral("gl_CDC"))->AsInteger() > 0)
    refusal = u(SGeoLocMustBeLeaf);
  if (refusal.isEmpty())
    return true;
  ShowMessageDlg(refusal, mtError, MsgBtn(mbOK));
  SelectedKey = -1;
  SelectedCode.clear();
  return false;
}

void TSelectGeoLocByNameFrame::btn_OKClick(TObject*) {
  if (AcceptSelection())
    SetModalResult(mrOk);
}

void TSelectGeoLocByNameFrame::btn_InfoClick(TObject*) {
  if (Searching || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int key = DynCDS->FieldByName(QStringLiteral("gl_Key"))->AsInteger();
  if (key > 0)
    ShowGeoLocInfo(nullptr, key);
}

// ---- the tree dialog ----

void TSelectGeoLocByTreeDlg::AfterConstruction() {
  TBaseSelectByTreeDlg::AfterConstruction();
  SetPosition(poDesktopCenter);
  SetCaption(QStringLiteral("انتخاب محل جغرافيايي"));
  Tree = Create<TGeoLocTreeFrame>(this);
  Tree->SetParent(this);
  Tree->SetAlign(alClient);
  Tree->trv_Main->OnChange = [this](TObject* s, TTreeNode* n) { trv_MainChange(s, n); };
  Tree->trv_Main->OnDblClick = [this](TObject* s) { trv_MainDblClick(s); };
  Tree->btn_SelectByName->SetHint(QStringLiteral("ارائه فهرست محلهاي هم نام"));
  Tree->btn_SelectByName->SetVisible(true);
  Tree->btn_SelectByName->OnClick = [this](TObject* s) { btn_SelectByNameClick(s); };
  Tree->btn_Delete->SetHint(QStringLiteral("خلاصه اطلاعات محل جغرافيايي"));
  Tree->btn_Delete->OnClick = [this](TObject* s) { btn_InfoClick(s); };
  Tree->btn_Delete->SetEnabled(false);
  menu_Edit = Create<TPopupMenu>(this);
  mi_Edit = Create<TMenuItem>(menu_Edit);
  mi_Edit->SetCaption(QStringLiteral("اصلاح محل جغرافيايي"));
  mi_Edit->OnClick = [this](TObject* s) { mi_EditClick(s); };
  menu_Edit->Items()->Add(mi_Edit);
  mi_AddChild = Create<TMenuItem>(menu_Edit);
  mi_AddChild->SetCaption(QStringLiteral("افزودن محل زيرگروه"));
  mi_AddChild->OnClick = [this](TObject* s) { mi_AddChildClick(s); };
  menu_Edit->Items()->Add(mi_AddChild);
  Tree->btn_SearchCode->SetHint(QStringLiteral("اصلاح محل جغرافيايي"));
  Tree->btn_SearchCode->SetStyle(tbsDropDown);
  Tree->btn_SearchCode->SetDropdownMenu(menu_Edit);
  Tree->btn_SearchCode->OnClick = [this](TObject* s) { mi_EditClick(s); };
  Tree->btn_SearchCode->SetEnabled(true);
}

TBaseTreeFrame* TSelectGeoLocByTreeDlg::TreeFrame() { return Tree; }

void TSelectGeoLocByTreeDlg::Start(const QString& code) {
  Tree->LoadTree(-1);
  // The deepest node reached, quietly (the root when none).
  if (!code.isEmpty())
    Tree->JumpToCode(code, true);
}

void TSelectGeoLocByTreeDlg::trv_MainChange(TObject* Sender, TTreeNode* Node) {
  Tree->trv_MainChange(Sender, Node);
  TItemNode* n = Tree->SelectedNode();
  Tree->btn_Delete->SetEnabled(n && n->ItemKey > 0);
  Tree->btn_SearchCode->SetEnabled(true);
}

void TSelectGeoLocByTreeDlg::trv_MainDblClick(TObject*) { SetModalResult(mrOk); }

void TSelectGeoLocByTreeDlg::btn_SelectByNameClick(TObject*) {
  QString code;
  int key = -1;
  if (!SelectGeoLocByName(Kind, code, key))
    return;
  Tree->JumpToCode(code, false);
  if (Tree->trv_Main->CanFocus())
    Tree->trv_Main->SetFocus();
}

void TSelectGeoLocByTreeDlg::btn_InfoClick(TObject*) {
  if (TItemNode* n = Tree->SelectedNode(); n && n->ItemKey > 0)
    ShowGeoLocInfo(nullptr, n->ItemKey);
}

void TSelectGeoLocByTreeDlg::mi_EditClick(TObject*) { ShowGeoLocGroupDlg(Tree, false); }

void TSelectGeoLocByTreeDlg::mi_AddChildClick(TObject*) { ShowGeoLocGroupDlg(Tree, true); }

void TSelectGeoLocByTreeDlg::ReadSelection() {
  TBaseSelectByTreeDlg::ReadSelection();
  TItemNode* n = Tree->SelectedNode();
  if (!n || n->ItemKey <= 0)
    ResultKey = -1;
  QString refusal;
  if (ResultKey <= 0)
    refusal = u(SGeoLocNotSelected);
  else if (Kind == GeoPickLeaf && n->ChildDigitCount > 0)
    refusal = u(SGeoLocMustBeLeaf);
  if (refusal.isEmpty())
    return;
  ShowMessageDlg(refusal, mtError, MsgBtn(mbOK));
  Abort();
}

// ---- entry points ----

bool SelectGeoLocByName(int kind, QString& code, int& key) {
  auto* f = Create<TSelectGeoLocByNameFrame>(kind);
  TFreeOnExit<TSelectGeoLocByNameFrame> guard(f);
  if (f->ShowModalFrame() != mrOk)
    return false;
  code = f->SelectedCode;
  key = f->SelectedKey;
  return true;
}

bool SelectGeoLocByTree(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key) {
  TSelectGeoLocByTreeDlg* dlg = CreateDialogOfClass<TSelectGeoLocByTreeDlg>(dlgClass);
  TFreeOnExit<TSelectGeoLocByTreeDlg> guard(dlg);
  dlg->Kind = kind;
  dlg->Start(code);
  if (dlg->ShowModal() != mrOk)
    return false;
  code = dlg->ResultCode;
  key = dlg->ResultKey;
  return true;
}

bool PickGeoLocation(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key) {
  QString chosen = code;
  int chosenKey = -1;
  const bool ok = isNameSearch(code) ? SelectGeoLocByName(kind, chosen, chosenKey)
                                     : SelectGeoLocByTree(dlgClass, kind, chosen, chosenKey);
  if (!ok)
    return false;
  code = chosen;
  key = chosenKey;
  return true;
}

void FindGeoLocByCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& name, QString& code, int& digitCount,
                      int& level) {
  if (code.isEmpty())
    throw Exception(u(SGeoLocNotSelected));
  TGeoLocsDD_DM& dm = RequireGeoLocsDD();
  TGeoLocInf inf;
  bool found = false;
  if (!code.endsWith(QLatin1Char('/'))) {
    QString typed = code;
    found = dm.GetGeoLocInfByCode(typed, inf) || dm.GetGeoLocInfByJumpCode(typed, inf);
    if (found)
      code = typed;
    else if (ShowMessageDlg(FormatV(u(SGeoLocCodeMissingAsk), code), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
             mrYes)
      Abort();
  }
  if (!found) {
    QString picked = code;
    int pickedKey = -1;
    if (!PickGeoLocation(dlgClass, kind, picked, pickedKey))
      Abort();
    if (!dm.GetGeoLocInf(pickedKey, inf))
      throw Exception(u(SGeoLocNotFoundByKey));
    code = inf.Code;
  }
  key = inf.Key;
  name = inf.Name;
  digitCount = inf.ChildDigitCount;
  level = inf.Level;
}

void ResolveGeoLocCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& code, int& level) {
  QString typed = code, name;
  int foundKey = -1, digits = 0, foundLevel = 0;
  FindGeoLocByCode(dlgClass, kind, foundKey, name, typed, digits, foundLevel);
  if (kind == GeoPickLeaf && digits > 0)
    throw Exception(FormatV(u(SGeoLocNotLeaf), typed, name));
  code = typed;
  key = foundKey;
  level = foundLevel;
}
