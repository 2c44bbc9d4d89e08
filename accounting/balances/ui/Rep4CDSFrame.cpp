/*
 * Shows the flat balance reports on screen, in four or eight columns, for accounts or for details.
 * One shared frame does nearly all the work: a side record supplies the field prefix, messages and
 * texts, and the two derived frames supply the calculator and the child frame. An opener checks
 * the window, creates the frame, loads the window's last conditions, lets the user edit them, then
 * reads and docks. Applying the conditions must come before reading, because it builds the query;
 * each opening of the dataset then runs the calculator over the rows, sets the sort index and
 * takes the header texts. From a row the user goes down to sub-accounts in a child frame of the
 * same class, or out to ledgers and other reports through openers registered by name or message.
 */
#include "accounting/balances/ui/Rep4CDSFrame.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalPrnDlg.h"
#include "accounting/balances/ui/BalWindowCopy.h"
#include "accounting/balances/ui/BalanceCalcers.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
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
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/SortDef.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>
#include <map>
#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initBalanceFormResources() { Q_INIT_RESOURCE(balancesforms); }

// The fields and click handlers are registered on the shared class under the names given as
// strings. The four- and eight-column classes below it add none of their own, so a control common
// to both belongs here.
VIVUR_DEFINE_CLASS(TAccBalRepFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TAccBalRepFrame>& b) {
  using F = TAccBalRepFrame;
  b.MemberField("dbg_Rep", &F::dbg_Rep);
  b.MemberField("pnl_Parent", &F::pnl_Parent);
  b.MemberField("lbl_Parent", &F::lbl_Parent);
  b.MemberField("pnl_SetName", &F::pnl_SetName);
  b.MemberField("lbl_SetName", &F::lbl_SetName);
  b.MemberField("sep_Filter", &F::sep_Filter);
  b.MemberField("btn_Filter", &F::btn_Filter);
  b.MemberField("btn_Chart", &F::btn_Chart);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("btn_FilterClick", &F::btn_FilterClick);
  b.Method("btn_ChartClick", &F::btn_ChartClick);
})
VIVUR_DEFINE_CLASS(TRep4CDSFrame, TAccBalRepFrame, nullptr, [](TClassBuilder<TRep4CDSFrame>&) {})
VIVUR_DEFINE_CLASS(TRep8CDSFrame, TAccBalRepFrame, nullptr, [](TClassBuilder<TRep8CDSFrame>&) {})

namespace {

// The filter kinds given to the two filters in the constructor. The account filter has the same
// kind in both layouts, while the amount filter takes 5 for four columns and 6 for eight.
constexpr int kR4cfAccConds = 1, kR4cfAmount4Conds = 5, kR4cfAmount8Conds = 6;
// The column-set kinds of the four-column frame's drill-down from the
// summary voucher.
constexpr int kFormKind4 = 128;
// Menu Tags that the user's levels decide (the detail levels, the
// documents).
constexpr int kR4cfTagDetLevel1 = 22, kTagDetLevels = 23, kR4cfTagDocs = 17;
// Virtual keys.
constexpr quint16 kR4cfKeyEnter = 13, kR4cfKeyF7 = 0x76, kR4cfKeyF8 = 0x77, kR4cfKeyF9 = 0x78;

// Throws when there is no application object, so callers use the reference without a check. The
// frame's constructor calls it while initialising its base, so without the application no frame
// comes into being.
TAccCltApp& r4cfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the balance reports need the application object"));
  return *a;
}

TParentForm* mainWindow() { return TReportParams::MainWindow; }

// A local static is built at the first call, so a registration made early during program start
// finds the map ready whatever the order in which the units are initialised.
std::map<QString, TBalAccountDrillOpener>& accountDrills() {
  static std::map<QString, TBalAccountDrillOpener> m;
  return m;
}

TBalChartOpener& chartOpener() {
  static TBalChartOpener opener;
  return opener;
}

TBalMenuCaptioner& menuCaptioner() {
  static TBalMenuCaptioner captioner;
  return captioner;
}

// True when exactly the given modifier is down; -1 asks for none. Bits other than Ctrl, Shift and
// Alt are masked out first. Ctrl+Enter gives the single bit 1 << ssCtrl and matches ssCtrl;
// Ctrl+Shift+Enter gives two bits and matches no single state.
bool r4cfOnlyShift(TShiftState shift, int state) {
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  return mods == (state < 0 ? 0u : (1u << state));
}

// The ledgers' message of a display-menu item; 0 for the others.
unsigned r4cfLedgerMessage(const QString& item) {
  // Ledger items are opened by message through the ledgers' own registry, the remaining drill
  // items by name through accountDrills(). A 0 from here sends the caller to the second way, so an
  // item listed here is not looked up by name.
  static const std::map<QString, unsigned> messages{
      {QStringLiteral("mi_AccTrans"), tmmAccTrans},           {QStringLiteral("mi_AccDateLedger"), tmmAccDateLedger},
      {QStringLiteral("mi_AccLedger"), tmmAccLedger},         {QStringLiteral("mi_DetTrans"), tmmDetTrans},
      {QStringLiteral("mi_DetDateLedger"), tmmDetDateLedger}, {QStringLiteral("mi_DetLedger"), tmmDetLedger}};
  const auto it = messages.find(item);
  return it == messages.end() ? 0 : it->second;
}

}  // namespace

// A second registration under the same name replaces the first, and an empty opener removes the
// entry. The display menu checks the map at each popup, so an item appears or disappears without
// rebuilding the menu.
void RegisterBalanceAccountDrill(const QString& item, TBalAccountDrillOpener opener) {
  if (opener)
    accountDrills()[item] = std::move(opener);
  else
    accountDrills().erase(item);
}

// The pointer leads into the map itself. Adding other items leaves it valid, but erasing this item
// ends its life, so it should be used at once and not kept.
const TBalAccountDrillOpener* FindBalanceAccountDrill(const QString& item) {
  const auto it = accountDrills().find(item);
  return it == accountDrills().end() ? nullptr : &it->second;
}

void RegisterBalanceChart(TBalChartOpener opener) { chartOpener() = std::move(opener); }

// An empty std::function counts as no chart: the result is null, just as the frame hides its chart
// button when nothing is registered.
const TBalChartOpener* FindBalanceChart() { return chartOpener() ? &chartOpener() : nullptr; }

void RegisterBalanceMenuCaptioner(TBalMenuCaptioner captioner) { menuCaptioner() = std::move(captioner); }

void CaptionBalanceMenu(const QString& accCode, TPopupMenu* menu) {
  if (menuCaptioner())
    menuCaptioner()(accCode, menu);
}

// The values are positional and must follow the member order of TBalRepSide. Frames keep only a
// pointer to the record, so it has to outlive them, which the static storage ensures.
const TBalRepSide& AccBalRepSide() {
  static const TBalRepSide side{false,
                                "acc_",
                                26,
                                tmmAskAccKey,
                                tmmAccTrans,
                                tmmAccDateLedger,
                                tmmAccLedger,
                                kR4cfKeyF7,
                                SBalNoChildren,
                                SBalParentCaption,
                                SBalSetCaption,
                                SBalSetDeleted,
                                3};
  return side;
}

// The detail twin: fields start with det_, the ledger key is F8 instead of F7, and the child
// frames get tree control 2 instead of 3. Code that goes through side_ needs no branch for these
// differences.
const TBalRepSide& DetBalRepSide() {
  static const TBalRepSide side{true,
                                "det_",
                                40,
                                tmmAskDetKey,
                                tmmDetTrans,
                                tmmDetDateLedger,
                                tmmDetLedger,
                                kR4cfKeyF8,
                                "تفصيلي فاقد زيرگروه است.",
                                "تفصيلي سرگروه: ",
                                "نام مجموعه تفصيلي: ",
                                "مجموعه تفصيلي مورد نظر يافت نشد (حذف شده است).",
                                2};
  return side;
}

// ---- the shared frame ----

TAccBalRepFrame::TAccBalRepFrame(int cols8, int kind, TBalCenterFrame* window, TChildFrame* parentFrame, int formDef)
    : TAccBalRepFrame(AccBalRepSide(), cols8, kind, window, parentFrame, formDef, BalanceAccBaseDef(cols8)) {}

// The frame keeps the address of side, so pass one of the static records and not a temporary.
// cols8 is reduced to 0 or 1. The window may be null: several methods then do less, and those that
// cannot work without it throw.
TAccBalRepFrame::TAccBalRepFrame(const TBalRepSide& side, int cols8, int kind, TBalCenterFrame* window,
                                 TChildFrame* parentFrame, int formDef, TDataDef* def)
    : TMasterCDSFrame(mainWindow(), def, r4cfApp().DCOMConn(), r4cfApp().SingleZfdCDS(), formDef, mainWindow(),
                      parentFrame, side.ImageIndex, -1, -1, -1, nullptr, true, true),
      side_(&side),
      cols8_(cols8 ? 1 : 0),
      kind_(kind),
      window_(window) {
  // Qt resources linked in from a static library register only when Q_INIT_RESOURCE is run.
  // Without this call the ":/balancesforms/" paths in DfmResources could fail to resolve.
  initBalanceFormResources();
  // The holder has no owner, so the destructor has to free it. The two filters and the sort are
  // created under it and go with it.
  holder_ = Create<TComponent>(nullptr);
  accConds_ = Create<TFilterDef>(holder_);
  accConds_->Kind = kR4cfAccConds;
  amountConds_ = Create<TFilterDef>(holder_);
  amountConds_->Kind = cols8_ ? kR4cfAmount8Conds : kR4cfAmount4Conds;
  sort_ = Create<TSortDef>(holder_);
  // Starting conditions for a frame that has not been given any: no set (-1), level 2 for details,
  // and the application's main level for accounts. SetCaptions replaces them as a whole.
  conds_.AppCtrl = 0;
  conds_.KeepZeroedSum = true;
  conds_.TreeCtrl = 0;
  conds_.Level = side.Detail ? 2 : r4cfApp().SysInf().AccMainLevel;
  conds_.IncludePrevLeaves = true;
  conds_.SetKey = -1;
  MstSearchField = SideField("Name");
  // The rows are findings of the report, never written back.
  DynCDS->SetAutoApply(false);
  if (cols8_)
    DynCDS->SetAggregatesActive(true);
  // Every opening of the dataset, a refresh included, passes through dataOpened, so the rows get
  // their figures without the callers asking for them. Closing drops the report's index first.
  DynCDS->AfterOpen = [this](TDataSet*) { dataOpened(); };
  DynCDS->BeforeClose = [this](TDataSet*) { DropReportIndex(); };
  // A deleted row is merged into the data at once instead of staying in the change log as a
  // pending change. Deletions made while the calculator runs skip this.
  DynCDS->AfterDelete = [this](TDataSet*) {
    if (!Calculating)
      DynCDS->MergeChangeLog();
  };
}

TAccBalRepFrame::~TAccBalRepFrame() {
  // The dataset outlives this part of the frame: its events must not call
  // back into it.
  DynCDS->AfterOpen = nullptr;
  DynCDS->BeforeClose = nullptr;
  DynCDS->AfterDelete = nullptr;
  // The BeforeClose handler has just been taken off, so the index it would have dropped must be
  // dropped here, while the dataset is still open.
  if (DynCDS->Active())
    DropRepSortIndex(DynCDS.get());
  holder_->Free();
}

// The texts are listed in the order of inheritance: the master frame's, the shared frame's, then
// the one of the column layout.
QStringList TAccBalRepFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TAccBalRepFrame.dfm"))
                                         << DfmResourceText(cols8_
                                                                ? QStringLiteral(":/balancesforms/TRep8CDSFrame.dfm")
                                                                : QStringLiteral(":/balancesforms/TRep4CDSFrame.dfm"));
}

void TAccBalRepFrame::AfterConstruction() { TMasterCDSFrame::AfterConstruction(); }

// Builds a field name for the frame's side: "Key" becomes acc_Key for accounts and det_Key for
// details.
QString TAccBalRepFrame::SideField(const char* stem) const {
  return QLatin1String(side_->Prefix) + QLatin1String(stem);
}

TDataSetDef* TAccBalRepFrame::ReportDef() const { return DynCDS->GetDataSetDef(nullptr); }

// The sort list lives in sort_, and the copy inside conds_ may be out of date. Take the conditions
// from here rather than from conds_ when the order matters.
TBalRowConds TAccBalRepFrame::Conds() const {
  TBalRowConds c = conds_;
  c.SortList = sort_->IndexList();
  return c;
}

// Takes over the conditions and the order without building a query or storing anything in the
// window. The opener calls it before the dialog, so that the dialog can start from the window's
// last choices.
void TAccBalRepFrame::SetCaptions(const TBalRowConds& c) {
  conds_ = c;
  if (cols8_)
    conds_.RemCtrl = 0;
  sort_->SetSortList(c.SortList, ReportDef());
}

// Applies the conditions and prepares the query, but does not read; OpenData or RefreshData must
// follow. For a sub-account report SetParent has to come first, because the query uses ParentKey.
void TAccBalRepFrame::SetParams(const TBalRowConds& c) {
  TBalRowConds kept = c;
  // The remainder controls belong to the free report of four columns.
  if (kind_ != brkFree || cols8_)
    kept.RemCtrl = 0;
  SetCaptions(kept);
  // The set is looked up before the settings are stored and the query is built. If it has been
  // deleted meanwhile, the user gets the message and Abort leaves the window's stored choices and
  // the query as they were.
  if (kind_ == brkSet) {
    QString name;
    int order = 0;
    const bool found = side_->Detail ? r4cfApp().GetDetSetInf(conds_.SetKey, name, order)
                                     : r4cfApp().GetAccSetInf(conds_.SetKey, name, order);
    if (!found) {
      ShowMessageDlg(u(side_->SetDeleted), mtError, MsgBtn(mbOK));
      Abort();
    }
    SetName = name;
    SetOrder = order;
    // Character 0x200F is the Unicode right-to-left mark. It keeps the set's name in right-to-left
    // order after the caption even when the name starts with digits or Latin letters.
    if (lbl_SetName)
      lbl_SetName->SetCaption(u(side_->SetCaption) + QChar(0x200F) + SetName);
  }
  storeSettings();
  AddRequiredFields();
  // The four-column summary voucher orders by code and, within one code, by oa_IsCre. The other
  // reports order by the side's code alone.
  DynCDS->SetOrderByStr(!cols8_ && kind_ == brkSummaryVoucher ? QStringLiteral("acc_Code, oa_IsCre")
                                                              : SideField("Code"));
  BuildQuery();
}

void TAccBalRepFrame::storeSettings() {
  // The summary voucher's fixed conditions are not the family's defaults.
  if (window_ && (cols8_ || kind_ != brkSummaryVoucher))
    window_->StoreRepSettings(conds_.StartCode, conds_.EndCode, conds_.NameSearch, conds_.CodePattern, conds_.AppCtrl,
                              conds_.KeepZeroedSum, conds_.TreeCtrl, conds_.Level, conds_.IncludePrevLeaves,
                              conds_.SetKey, sort_->IndexList());
}

// A key of -1 means no parent and hides the panel. The key, code and name are kept even when the
// panel does not exist, since the query, the header text and the print read them from the fields.
void TAccBalRepFrame::SetParent(int key, const QString& code, const QString& name) {
  ParentKey = key;
  ParentCode = code;
  ParentName = name;
  if (!pnl_Parent)
    return;
  pnl_Parent->SetVisible(key != -1);
  if (key != -1)
    lbl_Parent->SetCaption(u(side_->ParentCaption) + code + QChar(0x200F) + QStringLiteral("  ") + name);
}

// Gives 0 for a closed or empty dataset, a missing field or a null key. Menus, drill-downs and
// message answers all rely on this one value, so none of them has to test the dataset's state
// itself.
int TAccBalRepFrame::CurrentAccKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  const TField* f = DynCDS->FindField(SideField("Key"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Keys below 1 stand for rows that are no account, or for no row at all. The drill-downs do
// nothing on them.
bool TAccBalRepFrame::IsNotAccountRow() const { return CurrentAccKey() < 1; }

bool GetBalanceWindowValue(const TBalCenterFrame* window, bool cols8, int contentId, QVariant& value) {
  if (!window)
    return false;
  // The texts are taken from the window anew at each call, so the answer follows the window's
  // present state. False means that there is no window or that the content is not one of the
  // window's.
  TBalWindowCopy texts;
  texts.Take(window, cols8, false);
  return texts.Value(contentId, cols8, value);
}

// Cuts the grid's link to one row buffer while the calculator walks the dataset and remembers the
// earlier count. The destructor puts it back, also when the calculation throws.
TBalGridHold::TBalGridHold(TZfdDBGrid* grid) : grid_(grid), buffers_(grid ? grid->SetLinkBufferCount(1) : 0) {}

TBalGridHold::~TBalGridHold() {
  if (grid_)
    grid_->SetLinkBufferCount(buffers_);
}

// The window is asked first, then the frame's own texts for contents 106 to 110. Apart from the
// calculation time these are the texts stored when the rows were read. An unknown content leaves
// the value invalid.
void TAccBalRepFrame::GetVirtualValue(int contentId, QVariant& value) const {
  value = QVariant();
  if (!window_ || GetBalanceWindowValue(window_, cols8_, contentId, value))
    return;
  switch (contentId) {
    case 106: value = window_->ShownTexts().CalcTime; break;
    case 107: value = RowDesc; break;
    case 108: value = CodeRangeText; break;
    case 109: value = OrderText; break;
    case 110: value = AccCondText; break;
    default: break;
  }
}

// ---- virtual operations ----

void TAccBalRepFrame::BuildQuery() {
  // Only the account conditions reach the query. The amount conditions are given to the calculator
  // instead, because the balances are worked out after reading. Rows already on screen change only
  // when the dataset is read again.
  DynCDS->SetWhereStr(BuildBalanceWhere(kind_, conds_.StartCode, conds_.EndCode, conds_.Level, conds_.IncludePrevLeaves,
                                        conds_.TreeCtrl, ParentKey, conds_.SetKey, conds_.NameSearch,
                                        conds_.CodePattern, accConds_, ReportDef()));
  DynCDS->MarkXMLStale();
}

void TAccBalRepFrame::AddRequiredFields() {
  UseBalanceFields(DynCDS.get(), sort_, kind_);
  // What the calculator binds and the drill-downs read, whatever the form
  // shows.
  TDataSetDef* def = ReportDef();
  for (const char* f : {"acc_Code", "acc_Name", "acc_DeptFree", "acc_Dept", "acc_ChildrenDigitCount"})
    def->UseFieldByName(QString::fromLatin1(f), true);
  DynCDS->MarkXMLStale();
}

void TAccBalRepFrame::ApplySortIndex() { SetBalanceSortIndex(DynCDS.get(), ReportDef(), sort_, kind_); }

// The index is deleted only when it is the one in use; the index name is cleared in either case,
// so the next reading starts without an order left over from this one.
void TAccBalRepFrame::DropReportIndex() {
  if (DynCDS->IndexName() == QLatin1String(RepIndexName))
    DynCDS->DeleteIndex(QString::fromLatin1(RepIndexName));
  DynCDS->SetIndexName(QString());
}

void TAccBalRepFrame::DrillDown() {
  if (IsNotAccountRow())
    return;
  if (DynCDS->FieldByName(SideField("ChildrenDigitCount"))->AsInteger() <= 0) {
    ShowMessageDlg(u(side_->NoChildren), mtError, MsgBtn(mbOK));
    Abort();
  }
  // The child is the same report one step down, with the current account as its parent. The header
  // bar follows the parent frame: a floating frame opens a floating child, a docked one a docked
  // child.
  TAccBalRepFrame* child = makeChild(childFormDef());
  try {
    child->SetParent(CurrentAccKey(), DynCDS->FieldByName(SideField("Code"))->AsString(),
                     DynCDS->FieldByName(SideField("Name"))->AsString());
    // The child starts from fresh conditions and takes over only the order, the root detail, the
    // zeroed-sum choice and AppCtrl. The code range, name search and code pattern are left out,
    // because a filter that picked the parent could hide its children.
    TBalRowConds c;
    c.SortList = sort_->IndexList();
    c.SetKey = -1;
    c.IncludePrevLeaves = false;
    c.Level = 0;
    c.TreeCtrl = side_->ChildTreeCtrl;
    c.RootDet = conds_.RootDet;
    c.RootDetCaption = conds_.RootDetCaption;
    c.KeepZeroedSum = conds_.KeepZeroedSum;
    c.AppCtrl = conds_.AppCtrl;
    child->SetParams(c);
    child->OpenData();
    if (Floating)
      child->Float();
    else
      child->Dock();
  } catch (...) {
    // Covers a silent Abort as well as a real error: the unfinished child is freed and the
    // exception goes on to the caller.
    child->Free();
    throw;
  }
}

bool TAccBalRepFrame::EditConditions() {
  if (!window_)
    return false;
  TBalCondDlg* d = side_->Detail ? static_cast<TBalCondDlg*>(TDBalCondDlg::Create(kind_, window_->ArtParams(), cols8_))
                                 : TBalCondDlg::Create(kind_, window_->ArtParams(), cols8_);
  // Frees the dialog on every way out: cancel, success, or an exception while the conditions are
  // applied.
  struct Free {
    TBalCondDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  loadConds(d);
  if (d->ShowModal() != mrOk)
    return false;
  applyConds(d);
  return true;
}

// For eight columns the drill-downs get a cumulative version of the window's parameters, held in
// one object of this frame and refilled at each call. The reference therefore changes content with
// the next call and must not outlive the frame.
const TArtParams& TAccBalRepFrame::DrillArtParams() {
  if (!window_)
    throw Exception(QStringLiteral("Sys Error: a balance report without its window"));
  if (!cols8_)
    return window_->ArtParams();
  if (!cumulative_)
    cumulative_ = std::make_unique<TArtParams>();
  cumulative_->AssignCumulative(window_->ArtParams());
  return *cumulative_;
}

// ---- after reading ----

void TAccBalRepFrame::dataOpened() {
  {
    // While this flag is set, deletions by the calculator pass without a question and without
    // merging the change log. The guard clears it even when the calculation throws; otherwise the
    // user's later deletions would go through unasked.
    Calculating = true;
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{Calculating};
    Calculate();
    // The index is set after the figures are written, so the calculator meets the rows in the
    // query's own order and not in the user's.
    ApplySortIndex();
  }
  takeCaptions();
}

void TAccBalRepFrame::takeCaptions() {
  // The texts are fixed at reading time, so the header keeps describing the rows on screen even if
  // the conditions are changed before the next reading.
  RowDesc = BalanceReportTitle(kind_, conds_.Level, conds_.IncludePrevLeaves, SetName, ParentName, ParentCode, -1, -1,
                               -1, -1);
  CodeRangeText = BalRangeText(kind_, conds_.StartCode, conds_.EndCode);
  OrderText = BalanceSortCaption(ReportDef(), kind_, sort_);
  AccCondText = BalanceAccCondCaption(kind_, conds_.TreeCtrl, conds_.AppCtrl, conds_.Level, conds_.IncludePrevLeaves,
                                      conds_.NameSearch, conds_.CodePattern, accConds_, amountConds_);
}

// ---- the form ----

void TAccBalRepFrame::DoCreate() {
  // The grid is bound before the base step looks for it.
  DynCDS->RegisterFrame(this);
  buildMenus();
  // Only the free report offers two prints: the rows as they stand, or a run with conditions of
  // its own. The choice is passed on in PrintChoice, which printsList reads when the template and
  // the dialog are created.
  if (kind_ == brkFree && btn_Print) {
    menu_Print = Create<TPopupMenu>(this);
    menu_Print->SetName(QStringLiteral("menu_Print"));
    auto item = [this](const char* name, const char* caption, int choice) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(u(caption));
      mi->OnClick = [this, choice](TObject* s) {
        PrintChoice = choice;
        btn_PrintClick(s);
      };
      menu_Print->Items()->Add(mi);
      return mi;
    };
    mi_PrintList = item("mi_PrintList", "چاپ فهرست سطرهاي موجود در اين گزارش", 0);
    mi_PrintReport = item("mi_PrintReport", "چاپ گزارش با شرايط دلخواه", 1);
    btn_Print->SetStyle(tbsDropDown);
    btn_Print->SetDropdownMenu(menu_Print);
    // A click on the button itself always means the list. Without setting 0 here, the last choice
    // made from the menu would still be in force.
    btn_Print->OnClick = [this](TObject* s) {
      PrintChoice = 0;
      btn_PrintClick(s);
    };
  }
  TMasterCDSFrame::DoCreate();
  // A design instance stops here, before the grid handlers, the caption and the visibility of the
  // buttons are set.
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetMstGrid()) {
    // Multiple selection supplies the marked rows that DeleteRecord removes together in the free
    // report.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    grid->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
    grid->OnDrawColumnCell = [this](TObject*, const QRect& r, int col, TColumn* c, TGridDrawState st) {
      drawCell(r, col, c, st);
    };
  }
  if (kind_ != brkSummaryVoucher) {
    const QString name = side_->Detail ? DetBalanceReportKindName(kind_) : BalanceReportKindName(kind_);
    // An empty caption or a single space is replaced by the report's name; any other is kept in
    // front, giving "caption - name".
    const QString old = Caption();
    SetCaption(old.isEmpty() || old == QLatin1String(" ") ? name : old + QStringLiteral(" - ") + name);
  }
  // The four-column summary voucher works with fixed conditions (see
  // TRep4CDSFrame::EditConditions), so it has no filter button.
  const bool conditions = cols8_ || kind_ != brkSummaryVoucher;
  btn_Filter->SetVisible(conditions);
  sep_Filter->SetVisible(conditions);
  btn_Delete->SetVisible(kind_ == brkFree);
  pnl_Parent->SetVisible(kind_ == brkTree || kind_ == brkSubAccounts);
  const bool set = kind_ == brkSet;
  pnl_SetName->SetVisible(set);
  // The set report uses the page buttons to step from one account set to the next, with new hints
  // and handlers. The other kinds hide them.
  for (TToolButton* b : {btn_NextPage, btn_PrevPage, sep_Page})
    if (b)
      b->SetVisible(set);
  if (set) {
    btn_NextPage->SetHint(u("مجموعه بعدي"));
    btn_PrevPage->SetHint(u("مجموعه قبلي"));
    btn_NextPage->OnClick = [this](TObject* s) { btn_NextSetClick(s); };
    btn_PrevPage->OnClick = [this](TObject* s) { btn_PrevSetClick(s); };
  }
  btn_Chart->SetVisible(!cols8_ && (set || kind_ == brkTree || kind_ == brkSubAccounts) && chartOpener());
}

TMenuItem* TAccBalRepFrame::addMenuItem(const QString& name, const QString& caption, int tag, quint16 shortCut,
                                        bool drill) {
  // The menu comes into being with its first item. Drill items are also remembered with their
  // names, because the name decides which opener is called and whether the item is shown at popup.
  if (!menu_Display) {
    menu_Display = Create<TPopupMenu>(this);
    menu_Display->SetName(QStringLiteral("menu_Display"));
    menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
  }
  auto* mi = Create<TMenuItem>(this);
  mi->SetName(name);
  mi->SetCaption(caption);
  mi->Tag = tag;
  if (shortCut)
    mi->SetShortCut(shortCut);
  menu_Display->Items()->Add(mi);
  if (drill) {
    mi->OnClick = [this, mi](TObject*) { openDrill(mi); };
    drillItems_.emplace_back(mi, name);
  }
  return mi;
}

void TAccBalRepFrame::buildMenus() {
  auto add = [this](const QString& name, const QString& caption, int tag, TShortCut shortCut) {
    return addMenuItem(name, caption, tag, shortCut, false);
  };
  auto drill = [this](const QString& name, const QString& caption, int tag, TShortCut shortCut = 0) {
    return addMenuItem(name, caption, tag, shortCut, true);
  };
  auto separator = [&](int tag) { add(QString(), QStringLiteral("-"), tag, 0); };
  // A shortcut is the virtual key with the modifier bits added. F7 is 0x76, so Ctrl+F7 becomes
  // 0x4076, Shift+F7 0x2076, and F7 alone stays 0x76.
  constexpr TShortCut ctrl = 0x4000, shift = 0x2000;
  mi_DisplaySubAcc = add(QStringLiteral("mi_DisplaySubAcc"), u("اطلاعات زيرگروه حساب"), 0, 0);
  mi_DisplaySubAcc->OnClick = [this](TObject* s) { mi_DisplaySubAccClick(s); };
  mi_AccTrans = drill(QStringLiteral("mi_AccTrans"), u("ريز عمليات حساب"), 0, ctrl | kR4cfKeyF7);
  mi_AccDateLedger = drill(QStringLiteral("mi_AccDateLedger"), u("خلاصه عمليات حساب"), 0, kR4cfKeyF7);
  mi_AccLedger = drill(QStringLiteral("mi_AccLedger"), u("دفتر حساب"), 0, shift | kR4cfKeyF7);
  separator(kR4cfTagDetLevel1);
  // Two rounds of five items: mi_AccDet_1 to mi_AccDet_5 for totals, then mi_AccTransDet_1 to
  // mi_AccTransDet_5 for the grouped form. Openers are registered under exactly these names. The
  // first item of each round has the tag of level 1, the other four the tag of the further levels.
  for (const char* grouped : {"", "Trans"})
    for (int n = 1; n <= 5; ++n)
      drill(QStringLiteral("mi_Acc%1Det_%2").arg(QLatin1String(grouped)).arg(n),
            u(*grouped ? "تفكيك حساب به تفصيلي %1 (گروه بندي شده)" : "تفكيك حساب به تفصيلي %1 (سرجمع)").arg(n),
            n == 1 ? kR4cfTagDetLevel1 : kTagDetLevels);
  mi_AccDueDateLedger = drill(QStringLiteral("mi_AccDueDateLedger"), u("خلاصه وضعیت سررسید حساب"), 0);
  separator(kR4cfTagDocs);
  mi_AccDoc = drill(QStringLiteral("mi_AccDoc"), u("تفكيك حساب به مدارك (سرجمع)"), kR4cfTagDocs);
  mi_AccTransDoc = drill(QStringLiteral("mi_AccTransDoc"), u("تفكيك حساب به مدارك (گروه بندي شده)"), kR4cfTagDocs);
  if (btn_View)
    btn_View->SetDropdownMenu(menu_Display);
}

void TAccBalRepFrame::menu_DisplayPopup(TObject*) {
  TAccCltApp& a = r4cfApp();
  // The user's rights are applied first. The loop after it only hides, so it cannot bring back an
  // item that the rights have hidden.
  for (int i = 0; i < menu_Display->Items()->Count(); ++i)
    a.ApplyMenuRights(menu_Display->Items()->Items(i));
  // An item whose report is not in the program is hidden.
  for (const auto& [item, name] : drillItems_) {
    const unsigned message = r4cfLedgerMessage(name);
    const bool present = message ? FindTransMDRepOpener(message) != nullptr : accountDrills().count(name) > 0;
    if (!present)
      item->SetVisible(false);
  }
  if (!side_->Detail && !IsNotAccountRow() && menuCaptioner())
    menuCaptioner()(DynCDS->FieldByName(QStringLiteral("acc_Code"))->AsString(), menu_Display);
}

void TAccBalRepFrame::drawCell(const QRect& rect, int col, TColumn* column, unsigned state) {
  TZfdDBGrid* grid = GetMstGrid();
  if (!cols8_ && DynCDS->Active() && !DynCDS->IsEmpty()) {
    const TField* key = DynCDS->FindField(SideField("Key"));
    // Marks the zeroed-accounts row of the four-column report with the sum colour; a selected or
    // focused cell keeps the brush it came with. The two remainder cells of this row are only
    // filled, so no amount is printed in them.
    if (key && key->AsInteger() == BalZeroedRowKey) {
      if (!(state & (1u << gdSelected)) && !(state & (1u << gdFocused)))
        grid->Canvas()->setBrush(ColorToQColor(BalSumRowColor));
      const QString field = column ? column->FieldName() : QString();
      if (field == SideField("RemDeb") || field == SideField("RemCre")) {
        grid->Canvas()->fillRect(rect, grid->Canvas()->brush());
        return;
      }
    }
  }
  grid->DefaultDrawColumnCell(rect, col, column, state);
}

// ---- drill-downs ----

bool TAccBalRepFrame::openLedger(unsigned message) {
  // Returns false when the row is no account or no opener is registered for the message, without
  // telling the user. WndProc passes the result on as 1 or 0.
  const int key = CurrentAccKey();
  if (key < 1)
    return false;
  const TTransMDRepOpener* opener = FindTransMDRepOpener(message);
  if (!opener)
    return false;
  TTransMDRepDrill d;
  d.ArtParams = &DrillArtParams();
  d.DetFilter = window_ ? window_->ArtConds() : nullptr;
  d.MasterKey = key;
  d.Floating = Floating;
  (*opener)(d);
  return true;
}

void TAccBalRepFrame::openDrill(TMenuItem* item) {
  const auto it =
      std::find_if(drillItems_.begin(), drillItems_.end(), [item](const auto& p) { return p.first == item; });
  if (it == drillItems_.end() || IsNotAccountRow())
    return;
  // Ledgers first, by message, then the other reports by name. A name with no opener is ignored
  // silently, since the popup already hides such items.
  if (const unsigned message = r4cfLedgerMessage(it->second)) {
    openLedger(message);
    return;
  }
  const auto found = accountDrills().find(it->second);
  if (found == accountDrills().end())
    return;
  // The same record serves both sides: the row's key goes into DetKey for a detail and into AccKey
  // for an account.
  TBalAccountDrill d;
  (side_->Detail ? d.DetKey : d.AccKey) = CurrentAccKey();
  d.ArtParams = &DrillArtParams();
  d.ArtConds = window_ ? window_->ArtConds() : nullptr;
  d.Floating = Floating;
  found->second(d);
}

void TAccBalRepFrame::btn_ViewClick(TObject*) {
  if (IsNotAccountRow())
    return;
  // An account with children opens its sub-accounts, a leaf its ledger. Double-click and Enter end
  // here too.
  if (DynCDS->FieldByName(SideField("ChildrenDigitCount"))->AsInteger() > 0)
    DrillDown();
  else
    openLedger(side_->Ledger);
}

void TAccBalRepFrame::mi_DisplaySubAccClick(TObject*) { DrillDown(); }

void TAccBalRepFrame::btn_FilterClick(TObject*) {
  if (!EditConditions())
    return;
  // Conditions confirmed on an open report need a second reading; on a closed one, the first.
  if (DynCDS->Active())
    RefreshData(false);
  else
    OpenData();
}

void TAccBalRepFrame::btn_ChartClick(TObject*) {
  if (!btn_Chart->Visible() || !chartOpener() || !window_)
    return;
  const QString first = kind_ == brkSet ? SetName : ParentName;
  chartOpener()(DynCDS.get(), Floating, Caption(), first, window_->ShownTexts().Period, this, SideField("Name"),
                SideField("RemCrePositive"));
}

void TAccBalRepFrame::stepSet(bool next) {
  int key = -1, order = 0;
  QString name;
  // The neighbour is sought from SetOrder, the position of the present set. Nothing is changed
  // until one is found, so at either end the report stays as it is after the message.
  const bool found = side_->Detail ? r4cfApp().GetAdjacentDetSet(SetOrder, next, key, name, order)
                                   : r4cfApp().GetAdjacentAccSet(SetOrder, next, key, name, order);
  if (!found) {
    ShowMessageDlg(u(next ? SBalNoNextSet : SBalNoPrevSet), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  SetOrder = order;
  SetName = name;
  conds_.SetKey = key;
  // The query must be rebuilt before the refresh, as the set key is part of its condition.
  // SetParams is passed over, so this step does not itself store the new set in the window.
  BuildQuery();
  RefreshData(false);
  lbl_SetName->SetCaption(u(side_->SetCaption) + QChar(0x200F) + SetName);
}

void TAccBalRepFrame::btn_NextSetClick(TObject*) { stepSet(true); }

void TAccBalRepFrame::btn_PrevSetClick(TObject*) { stepSet(false); }

// ---- deleting findings ----

bool TAccBalRepFrame::DeleteRecord() {
  TZfdDBGrid* grid = GetMstGrid();
  const int marked = grid ? grid->SelectedRows()->Count() : 0;
  // Without marked rows, or in another kind of report, the base deletes the current row and the
  // question comes from DynCDSBeforeDelete.
  if (kind_ != brkFree || marked == 0)
    return TMasterCDSFrame::DeleteRecord();
  if (ShowMessageDlg(u(SBalDeleteMarked).replace(QLatin1String("%d"), QString::number(marked)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  // One question has already covered all the marked rows; the flag keeps DynCDSBeforeDelete from
  // asking again for each of them. On leaving, the controls are enabled first and then the flag is
  // cleared.
  DeletingMarked = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{DeletingMarked};
  DynCDS->DisableControls();
  struct Enable {
    TDynamicCDS* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{DynCDS.get()};
  // The bookmarks are copied before the selection is cleared, because the grid's list is empty
  // afterwards and the loop that deletes still needs them.
  std::vector<TBookmark> marks;
  for (int i = 0; i < marked; ++i)
    marks.push_back(grid->SelectedRows()->Items(i));
  grid->SelectedRows()->Clear();
  for (const TBookmark& b : marks) {
    DynCDS->GotoBookmark(b);
    DynCDS->Delete();
  }
  return true;
}

void TAccBalRepFrame::DynCDSBeforeDelete(TDataSet*) {
  if (Calculating || DeletingMarked)
    return;
  // Rows can be deleted by hand only in the free report. Abort here is what stops the deletion, in
  // the other kinds without a message.
  if (kind_ != brkFree)
    Abort();
  if (ShowMessageDlg(u(SBalDeleteCurrent), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// ---- printing ----

bool TAccBalRepFrame::printsList() const { return kind_ == brkFree && PrintChoice == 0; }

TPrnTemplate* TAccBalRepFrame::CreatePrnTemplate() {
  TSettings* settings = r4cfApp().GetSettings();
  // The stored column set for a print kind, or 0 when there are no settings.
  auto columnSet = [settings](int prnKind) { return settings ? settings->GetMDDef(prnKind) : 0; };
  if (side_->Detail) {
    TDataDef* def = DBalanceDetTreeDef(cols8_);
    if (cols8_)
      return Create<TDRep8PrnTmpl>(nullptr, def, kind_, columnSet(DRep8PrnKind), DRep8PrnKind, window_);
    return Create<TDRep4PrnTmpl>(nullptr, def, kind_, columnSet(DRep4PrnKind), DRep4PrnKind, window_);
  }
  if (cols8_)
    return Create<TRep8PrnTmpl>(nullptr, BalanceAccBaseDef(1), kind_, columnSet(Rep8PrnKind), Rep8PrnKind, window_);
  // The summary voucher has a print kind of its own, so its column set is looked up apart from
  // that of the ordinary four-column print.
  const int prnKind = kind_ == brkSummaryVoucher ? SummaryVoucherPrnKind : Rep4PrnKind;
  return Create<TRep4PrnTmpl>(nullptr, BalanceAccBaseDef(0), kind_, columnSet(prnKind), prnKind, window_);
}

void TAccBalRepFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TBalFlatPrnTmpl*>(tmpl);
  if (!t)
    return;
  t->Report->PreviewParentFrame = window_;
  // The template receives copies of the filters, so conditions changed for a print do not reach
  // the report on screen.
  t->AccFilter()->Assign(accConds_);
  t->AmountFilter()->Assign(amountConds_);
  if (kind_ == brkTree || kind_ == brkSubAccounts)
    t->SetParentAcc(ParentKey, ParentCode, ParentName);
  if (printsList()) {
    // The rows as they stand, deletions included; the plain dialog applies
    // nothing, so the query is prepared here.
    t->SetRefDataSet(DynCDS.get());
    t->SetConditions(Conds());
    return;
  }
  // Here only the captions are set: the dialog made by CreatePrnDlg for this case edits the
  // conditions and applies them itself.
  t->SetCaptions(Conds());
}

TZpdPrintDlg* TAccBalRepFrame::CreatePrnDlg() {
  if (!window_)
    throw Exception(QStringLiteral("Sys Error: a balance report without its window"));
  // Must agree with PreparePrnTemplate: both ask printsList, so the plain dialog goes with the
  // list of present rows and the condition dialog with a new run.
  if (!printsList())
    return side_->Detail ? TDBalPrnDlg::Create(kind_, window_) : TBalPrnDlg::Create(kind_, window_);
  auto* d = Create<TZpdPrintDlg>(nullptr);
  d->SetCaption(u("چاپ") + QLatin1Char(' ') + BalanceReportKindName(kind_) + QStringLiteral(" - ") +
                BalanceColumnsName(cols8_));
  return d;
}

// ---- keys and messages ----

void TAccBalRepFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The base goes first, and a key it has set to 0 matches nothing below. Setting the key to 0
  // after each action marks it as used, so that it is not handled a second time.
  TMasterCDSFrame::FrameKeyDown(key, shift);
  if (key == kR4cfKeyEnter && r4cfOnlyShift(shift, -1)) {
    ClickButton(btn_View);
    key = 0;
  } else if (key == kR4cfKeyEnter && r4cfOnlyShift(shift, ssCtrl)) {
    if (btn_View && btn_View->Visible() && btn_View->Enabled()) {
      const QPoint at = QCursor::pos();
      menu_Display->Popup(at.x(), at.y());
    }
    key = 0;
  } else if (key == side_->LedgerKey && r4cfOnlyShift(shift, ssShift)) {
    openLedger(side_->Ledger);
    key = 0;
  } else if (key == kR4cfKeyF9 && r4cfOnlyShift(shift, ssCtrl)) {
    ClickButton(btn_Chart);
    key = 0;
  }
}

void TAccBalRepFrame::WndProc(TMessage& message) {
  const TBalRepSide& s = *side_;
  // Others can ask the frame for its current account or have it open a ledger. The key is answered
  // as 0 when the row is no account, and a ledger message returns 1 only if a ledger was opened.
  if (message.Msg == s.AskKey) {
    message.Result = CurrentAccKey() > 0 ? CurrentAccKey() : 0;
    return;
  }
  if (message.Msg == s.Trans || message.Msg == s.DateLedger || message.Msg == s.Ledger) {
    message.Result = openLedger(message.Msg) ? 1 : 0;
    return;
  }
  TMasterCDSFrame::WndProc(message);
}

// ---- four columns ----

TRep4CDSFrame::TRep4CDSFrame(int kind, TBalCenterFrame* window, TChildFrame* parentFrame, int formDef)
    : TAccBalRepFrame(0, kind, window, parentFrame, formDef) {}

void TRep4CDSFrame::Calculate() {
  TBalCenterFrame* w = BalWindow();
  if (!w)
    return;
  RestoreCursor();
  // Held until the method ends, so the grid keeps a single buffer for the whole calculation.
  TBalGridHold hold(GetMstGrid());
  const TArtParams& p = w->ArtParams();
  const TBalRowConds c = Conds();
  // The figures come from the window's balance dataset, and the calculator writes them into this
  // report's rows. Department -1 goes with all departments. The amount conditions are passed here
  // because the query does not contain them.
  TRep4Calcer calcer(DynCDS.get(), w->BalCDS(), c.AppCtrl, Kind(), p.AllDepts, p.AllDepts ? -1 : p.Dept, AmountConds(),
                     c.KeepZeroedSum, c.RemCtrl);
  calcer.SetWaitForm(WaitForm);
  calcer.Calculate();
}

bool TRep4CDSFrame::EditConditions() {
  if (Kind() != brkSummaryVoucher)
    return TAccBalRepFrame::EditConditions();
  // The summary voucher shows no dialog: it applies these fixed conditions and reports success, so
  // the opener goes on as if the user had confirmed. SetParams does not store them in the window.
  TBalRowConds c;
  c.SetKey = -1;
  c.IncludePrevLeaves = false;
  c.Level = 0;
  c.TreeCtrl = 1;
  c.KeepZeroedSum = false;
  c.AppCtrl = 1;
  SetParams(c);
  return true;
}

void TRep4CDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  // Gives the zeroed-accounts row the same colour in the spreadsheet as drawCell gives it on
  // screen.
  if (!DynCDS->IsEmpty() && DynCDS->FieldByName(SideField("Key"))->AsInteger() == BalZeroedRowKey)
    Color = BalSumRowColor;
}

TAccBalRepFrame* TRep4CDSFrame::makeChild(int formDef) {
  return Create<TRep4CDSFrame>(brkSubAccounts, BalWindow(), this, formDef);
}

int TRep4CDSFrame::childFormDef() const {
  // A child normally shows the same column set as its parent. The summary voucher's set is of
  // another kind, so its children take the one that the settings hold for kind 128, or 0 without
  // settings.
  if (Kind() != brkSummaryVoucher)
    return ZfdNum();
  TAccCltApp& a = r4cfApp();
  return a.Settings ? a.Settings->GetFormDefNum(kFormKind4) : 0;
}

// ---- eight columns ----

TRep8CDSFrame::TRep8CDSFrame(int kind, TBalCenterFrame* window, TChildFrame* parentFrame, int formDef)
    : TAccBalRepFrame(1, kind, window, parentFrame, formDef) {}

void TRep8CDSFrame::Calculate() {
  TBalCenterFrame* w = BalWindow();
  if (!w)
    return;
  RestoreCursor();
  const TArtParams& p = w->ArtParams();
  const TBalRowConds c = Conds();
  // The same call as for four columns but without a remainder control, which SetCaptions sets to 0
  // for eight columns anyway.
  TRep8Calcer calcer(DynCDS.get(), w->BalCDS(), c.AppCtrl, Kind(), p.AllDepts, p.AllDepts ? -1 : p.Dept, AmountConds(),
                     c.KeepZeroedSum);
  calcer.SetWaitForm(WaitForm);
  calcer.Calculate();
}

bool TRep8CDSFrame::EditConditions() { return TAccBalRepFrame::EditConditions(); }

TAccBalRepFrame* TRep8CDSFrame::makeChild(int formDef) {
  return Create<TRep8CDSFrame>(brkSubAccounts, BalWindow(), this, formDef);
}

// ---- the header values ----

void BalanceRepGetVData(TObject*, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // Climbs the owners from the asking component and stops at the nearest balance frame, so a child
  // frame answers with its own texts and not its parent's. If there is none, the value is left
  // untouched.
  for (TComponent* c = comp; c; c = c->Owner())
    if (auto* f = dynamic_cast<TAccBalRepFrame*>(c)) {
      f->GetVirtualValue(field->ContentId, value);
      return;
    }
}

// ---- the window's openers ----

namespace {

void showFlat(TBalCenterFrame* window, int kind, int cols8) {
  // The checks stand before the frame is created, so a refusal leaves nothing to free.
  window->CheckFormChosen();
  if (!cols8 && kind == brkSummaryVoucher)
    window->CheckSummaryVoucherStates();
  TAccBalRepFrame* f = nullptr;
  if (cols8)
    f = Create<TRep8CDSFrame>(kind, window, window, window->ChosenFormDef());
  else
    f = Create<TRep4CDSFrame>(kind, window, window, window->ChosenFormDef());
  OpenBalanceReport(window, f);
}

}  // namespace

void OpenBalanceReport(TBalCenterFrame* window, TAccBalRepFrame* f) {
  try {
    TBalRowConds c = window->FlatConds;
    if (f->Cols8())
      c.RemCtrl = 0;
    f->SetCaptions(c);
    // Cancelling the dialog becomes a silent Abort, which runs through the catch below and frees
    // the frame. The caller hands over f on calling and must not use it after an exception.
    if (!f->EditConditions())
      Abort();
    f->OpenData();
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
}

void ShowFlat4(TBalCenterFrame* window, int kind) { showFlat(window, kind, 0); }

void ShowFlat8(TBalCenterFrame* window, int kind) { showFlat(window, kind, 1); }

void RegisterBalanceReports() {
  static std::once_flag once;
  // Registers once however often it is called. The five general kinds get an opener for each
  // column layout, 0 for four and 1 for eight; the summary voucher exists only in four columns.
  std::call_once(once, [] {
    for (int item : {brkGeneral, brkOperational, brkOneLevel, brkFree, brkSet}) {
      RegisterBalanceOpener(0, item, false, [](TBalCenterFrame* w, int kind) { ShowFlat4(w, kind); });
      RegisterBalanceOpener(1, item, false, [](TBalCenterFrame* w, int kind) { ShowFlat8(w, kind); });
    }
    RegisterBalanceOpener(0, brkSummaryVoucher, false, [](TBalCenterFrame* w, int kind) { ShowFlat4(w, kind); });
  });
}
