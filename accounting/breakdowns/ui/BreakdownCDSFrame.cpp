/*
 * Runs the screens that break one account or one detail down into items, as totals per item or as
 * lines grouped by item. The parameters turn the user's choices into conditions, sums and order on
 * the master and line definitions; the frame then opens both datasets, draws the marker rows and
 * answers keys, buttons and drill messages. ApplyParams fills the definitions and marks the cached
 * request stale before a read; after the open, a grouped read that hit its line limit has its last
 * group and the subject's remainder recomputed from separate sums. Subject and Grouped steer
 * nearly every branch.
 */
#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"

#include "accounting/accounts/ui/AccMsgs.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"

#include <QPainter>

VIVUR_DEFINE_CLASS(TBreakdownCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TBreakdownCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TBreakdownCDSFrame::btn_NextPrevClick);
  b.Method("btn_DetViewClick", &TBreakdownCDSFrame::btn_DetViewClick);
  b.Method("btn_ChartClick", &TBreakdownCDSFrame::btn_ChartClick);
})

namespace {

void useFields(TDataSetDef* def, std::initializer_list<const char*> names) {
  for (const char* f : names)
    def->UseFieldByName(QString::fromLatin1(f), true);
}

// An absent field and a null both come back as 0, so callers test for a key below 1 and need not
// know whether the dataset carries the field.
int fieldKey(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

constexpr int kImage = 0;
constexpr unsigned kEnter = 13, kF9 = 0x78, kPgUp = 0x21, kPgDn = 0x22;

bool hasCtrl(TShiftState shift) { return shift & (1u << ssCtrl); }
bool bcfHasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

bool isAccount(TBreakdownSubject s) { return s == TBreakdownSubject::Account; }
// The subject's field and parameter prefix: "acc" or "det".
QString subjectPrefix(TBreakdownSubject s) { return isAccount(s) ? QStringLiteral("acc") : QStringLiteral("det"); }

}  // namespace

// Throws when there is no application object, so callers may use the reference unchecked. Code
// that can do without the application asks AccCltApp() itself, as applyTotals does for the tags.
TAccCltApp& BreakdownApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(u("Sys Error: the breakdown reports need the application object"));
  return *a;
}

// The filter is created without an owner, so the destructor below has to free it.
TDrillFilter::TDrillFilter() : f(Create<TFilterDef>(nullptr)) {}
TDrillFilter::~TDrillFilter() { f->Free(); }

// ---- the parameters ----

TBreakdownParams::TBreakdownParams(TDataDef* dataDef, int kind, TDataSetDef* lines, TBreakdownSubject subject,
                                   bool grouped, int ddId, int itemFilterKind)
    : TReportParams(dataDef, kind, kImage, true, lines),
      Subject(subject),
      Grouped(grouped),
      ddId_(ddId),
      art_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  // holder_ owns the two filters and two sorts created below. They have no other release, so a new
  // definition needs holder_ as its owner too.
  holder_ = Create<TComponent>(nullptr);
  transFilter_ = Create<TFilterDef>(holder_);
  transFilter_->Kind = TransFilterGroup;
  itemFilter_ = Create<TFilterDef>(holder_);
  itemFilter_->Kind = itemFilterKind;
  itemSort_ = Create<TSortDef>(holder_);
  transSort_ = Create<TSortDef>(holder_);
  Mst.Level = 1;
}

// Freeing the owner takes the filters and sorts with it; freeing one of them separately here as
// well would be a double release.
TBreakdownParams::~TBreakdownParams() { holder_->Free(); }

// Takes over the source's subject, masks, filters and sorts, but keeps this report's own empty-row
// and paging flags. Subject, Grouped and LineLimit are not copied, so a report of another kind can
// serve as the source.
void TBreakdownParams::AssignChoices(const TBreakdownParams& source) {
  // Saved before the whole record is overwritten; the three print flags are put back from this
  // copy.
  const TMstAccDefRec own = Mst;
  Mst = source.Mst;
  Mst.PrintEmpty = own.PrintEmpty;
  Mst.ForceNewPage = own.ForceNewPage;
  Mst.ResetPageNum = own.ResetPageNum;
  TransMask = source.TransMask;
  AccMask = source.AccMask;
  art_->Assign(*source.art_);
  transFilter_->Assign(source.transFilter_);
  itemFilter_->Assign(source.itemFilter_);
  itemSort_->Assign(source.itemSort_);
  transSort_->Assign(source.transSort_);
}

void TDetNBreakdownParams::AssignChoices(const TBreakdownParams& source) {
  TBreakdownParams::AssignChoices(source);
  // A source of another parameter class has no Lvl to give, so the present level stays as it is.
  if (const auto* same = dynamic_cast<const TDetNBreakdownParams*>(&source))
    Lvl = same->Lvl;
}

// Narrows the master to the one chosen subject and points the lines at the voucher source. An
// account with Mst.Key 57 gives the condition "(acc_Key = 57)". It has to run before applyTotals
// and applyGroupedOrder, because it resets Status and they add their captions to it.
void TBreakdownParams::applySubject(TDataSetDef* master, TDataSetDef* lines, const QString& grouping) {
  const QString pre = subjectPrefix(Subject);
  for (const char* f : {"_Key", "_Code", "_Name", "_RemDeb", "_RemCre", "_Rem", "_RemKindAbr", "_RemKind",
                        "_RemDebPositive", "_RemCrePositive"})
    master->UseFieldByName(pre + QLatin1String(f), true);
  master->WhereClause = QStringLiteral("(%1_Key = %2)").arg(pre).arg(Mst.Key);
  lines->TableSQL = art_->GetTransesBySWSource();
  // Starts from an empty record so that no caption of an earlier run survives.
  Status = TA_StatusRec{};
  Status.Text(bcGrouping) = grouping;
  FillBreakdownCaptions(Status, *art_);
  Status.Text(bcTransFilter) = transFilter_->AsCaptionStr();
}

void TBreakdownParams::useTotalsFields(TDataSetDef* lines) {
  useFields(lines, {"ad_Deb", "ad_Cre", "ad_RemDeb", "ad_RemCre", "ad_Rem", "ad_RemKindDebCre", "ad_RemKindCreDeb",
                    "ad_RemKind", "ad_RemKindAbr", "ad_RemDebPositive", "ad_RemCrePositive"});
  // The sort may name columns outside the list above, and they have to be in use as well for the
  // order to work.
  UseSortFields(lines, itemSort_);
}

void TBreakdownParams::applyTotals(TDataSetDef* lines, bool hideZeroRem, int filterCaption, int sortCaption,
                                   bool overSubQuery) {
  // The sums go by other column names when the lines come from a subquery aliased sq, so the
  // caller must say which shape it built.
  const QString sums =
      overSubQuery ? QStringLiteral("Sum(sq.dDeb) <> Sum(sq.dCre)") : QStringLiteral("Sum(tr_Deb) <> Sum(tr_Cre)");
  // Hiding zero remainders drops items whose two sums are equal: 500 against 500 goes, 500 against
  // 300 stays. The empty string matters too, as it clears the condition left by an earlier run
  // with hiding on.
  lines->HavingClause = hideZeroRem ? sums : QString();
  // Without an application object or tag definitions the report still runs, with no tag columns
  // switched on.
  if (const TATTagsDef* tags = AccCltApp() ? AccCltApp()->TagsDef() : nullptr)
    tags->SetTagFieldsUsed(lines, TransMask, AccMask);
  Status.Text(filterCaption) = itemFilter_->AsCaptionStr();
  Status.Text(sortCaption) = itemSort_->AsCaptionStr(lines);
}

void TBreakdownParams::applyGroupedOrder(TDataSetDef* lines, const QString& itemColumn, int sortCaption) {
  // The line's account, details and tags are read by the account reports
  // the main window opens from a line.
  useFields(lines, {"tr_Key", "tr_EffArtKey", "tr_AccKey", "tr_Deb", "tr_Cre", "tr_Desc", "tr_OtherDesc"});
  useFields(lines, {"art_OwnerSW", "art_Num", "art_NumInDept", "tr_GroupDebRemPos", "tr_GroupCreRemPos",
                    "tr_DebRemPos", "tr_CreRemPos", "ad_RepOrder"});
  for (int n = 1; n <= 5; ++n)
    lines->UseFieldByName(QStringLiteral("tr_Det%1Key").arg(n), true);
  for (int n = 1; n <= 15; ++n)
    lines->UseFieldByName(QStringLiteral("tr_Tag%1").arg(n), true);
  // These are single lines, not sums per item, so a condition on sums has no place here.
  lines->HavingClause.clear();
  // The items' order, the item itself, then the lines' order and the
  // ledger order: the lines come grouped by item.
  TDataSetDef* brief = ItemBriefDef();
  // Without a brief definition there is nothing to resolve the item sort against, and the items
  // then follow itemColumn alone. Adding itemColumn after the sort keeps two items with the same
  // sort value from mixing their lines.
  QString order = brief ? itemSort_->AsOrderStr(brief, true, false) : QString();
  AddOrderByField(order, itemColumn, false);
  QString lineOrder = transSort_->AsOrderStr(lines, false, true);
  for (const char* f : {"art_Date", "art_OwnerSW", "art_Num", "tr_Order"})
    AddOrderByField(lineOrder, QString::fromLatin1(f), false);
  // Both halves have been given a column by now, so the comma between them has text on either
  // side.
  lines->OrderByClause = order + QStringLiteral(", ") + lineOrder;
  // afterGroupedPass compares the number of rows read with this same LineLimit to tell whether the
  // server stopped early.
  lines->TopRecCount = LineLimit;
  Status.Text(bcTransSort) = transSort_->AsCaptionStr(lines);
  Status.Text(sortCaption) = brief ? itemSort_->AsCaptionStr(brief) : QString();
}

// ---- the frame ----

TBreakdownCDSFrame::TBreakdownCDSFrame(std::unique_ptr<TBreakdownParams> params) : TReportCDSFrame(std::move(params)) {}

TBreakdownCDSFrame::~TBreakdownCDSFrame() = default;

void TBreakdownCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // A design instance has no data to follow, so the dataset events stay unhooked.
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
}

// Builds the controls according to Grouped. Totals screens get the chart button and the display
// menu and return early; grouped screens get voucher opening, marker drawing, line dragging and
// the calculated number. The toolbar and its buttons may be absent, hence the tests before each
// use.
void TBreakdownCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  const TBreakdownParams& p = BaseParams();
  SetCaption(title());
  // The page buttons step from subject to subject; the rows are never edited.
  HideMasterBrowseButtons(this);
  for (TToolButton* b : {btn_NextPage, btn_PrevPage})
    if (b)
      b->OnClick = [this](TObject* sender) { btn_NextPrevClick(sender); };
  const bool acc = isAccount(p.Subject);
  if (btn_NextPage)
    btn_NextPage->SetHint(u(acc ? "حساب بعد (Ctrl+PgDn)" : "تفصيلي بعد (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u(acc ? "حساب قبل (Ctrl+PgUp)" : "تفصيلي قبل (Ctrl+PgUp)"));
  if (tb_Master) {
    lbl_Truncated = Create<TLabel>(this);
    lbl_Truncated->SetName(QStringLiteral("lbl_Truncated"));
    lbl_Truncated->SetParent(tb_Master);
    // Stays hidden until afterGroupedPass finds that the read was cut.
    lbl_Truncated->SetVisible(false);
  }
  if (!p.Grouped) {
    if (tb_Master) {
      btn_Chart = Create<TToolButton>(this);
      btn_Chart->SetName(QStringLiteral("btn_Chart"));
      btn_Chart->SetParent(tb_Master);
      btn_Chart->SetHint(u("رسم نمودار (Ctrl+F9)"));
      btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
    }
    // Exists on totals screens alone. addMenuItem with a null parent and setRowDrill both use it,
    // so they must come after this point and not on a grouped screen.
    menu_Display = Create<TPopupMenu>(this);
    menu_Display->SetName(QStringLiteral("menu_Display"));
    return;
  }
  if (btn_DetView) {
    btn_DetView->SetHint(u("ملاحظه سند تحت مكان نما (Enter)"));
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (DesignInstance)
    return;
  // Double click opens the voucher just as Enter and the button do, all through btn_DetViewClick.
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDblClick = [this](TObject* s) { btn_DetViewClick(s); };
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, TGridDrawState st) {
      LinesDrawColumnCell(s, r, col, c, st);
    };
    LinesDrag = std::make_unique<TOrvaDragDBGridObject>(BreakdownDragKind, grid, -1, this);
  }
  if (TOrvaCDS* lines = GetDetCDS())
    lines->OnCalcFields = [this](TDataSet* ds) {
      TField* calc = ds->FindField(QStringLiteral("art_CalcNum"));
      // A number of 0 or less leaves the calculated field unset, so the cell shows no number
      // rather than a zero.
      const int num = CurrentArtNumOf(ds, BaseParams().Art());
      if (calc && num > 0)
        calc->SetAsInteger(num);
    };
}

// A null parent puts the item at the top level of menu_Display. The frame owns the item, so
// callers need not free the returned pointer.
TMenuItem* TBreakdownCDSFrame::addMenuItem(TMenuItem* parent, const QString& name, const QString& caption, int tag,
                                           std::function<void(TObject*)> click) {
  auto* mi = Create<TMenuItem>(this);
  mi->SetName(name);
  mi->SetCaption(caption);
  mi->Tag = tag;
  if (click)
    mi->OnClick = std::move(click);
  (parent ? parent : menu_Display->Items())->Add(mi);
  return mi;
}

TMenuItem* TBreakdownCDSFrame::addNumbersMenu(const QString& name, const QString& caption, const QString& itemPrefix,
                                              const QString& itemCaption,
                                              const std::function<void(TObject*)>& click) {
  TMenuItem* sub = addMenuItem(nullptr, name, caption, 0, {});
  // One handler serves the five items and can tell them apart by Tag: the third is named
  // itemPrefix plus "3" and carries Tag 3.
  for (int n = 1; n <= 5; ++n)
    addMenuItem(sub, itemPrefix + QString::number(n), FormatV(itemCaption, n), n, click);
  return sub;
}

// Sends the button and the grid's double click to openRow, replacing handlers set earlier. A
// design instance gets the button handler but leaves the grid alone.
void TBreakdownCDSFrame::setRowOpen(const QString& hint) {
  if (btn_DetView) {
    btn_DetView->SetHint(hint);
    btn_DetView->OnClick = [this](TObject*) { openRow(); };
  }
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = [this](TObject*) { openRow(); };
}

// Adds the display menu as the button's drop-down, while the button itself keeps opening the row
// through setRowOpen.
void TBreakdownCDSFrame::setRowDrill(const QString& hint) {
  setRowOpen(hint);
  if (btn_DetView) {
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(menu_Display);
  }
}

void TBreakdownCDSFrame::ApplyParams() {
  // Apply rewrites the definitions, so the stale mark has to follow it; otherwise the next read
  // could reuse a request built from the old ones.
  BaseParams().Apply(MainDSD, DetDSD);
  DynCDS->MarkXMLStale();
}

namespace {

// The account reports the main window opens from a grouped screen's line
// (0x8073, 0x8074, 0x8077, 0x8078) with the line's account, details and
// tags; false for any other message. The result is 1 when one opened.
bool openLineAccountReport(TMessage& message, TDataSet* lines, const TArtParams& art, const TFilterDef* filter,
                           bool floating) {
  const unsigned msg = message.Msg;
  if (msg != tmmAccDetTrans && msg != tmmAccDetTagTrans && msg != tmmAccDetDateLedger && msg != tmmAccDetTagDateLedger)
    return false;
  // Cleared first, so each early return below means "handled, nothing opened". The sender tells
  // the two outcomes apart by Result, not by the return value.
  message.Result = 0;
  const TTransMDRepOpener* opener = FindTransMDRepOpener(msg);
  if (!lines || !lines->Active() || lines->IsEmpty() || !opener)
    return true;
  TTransMDRepDrill drill;
  drill.ArtParams = &art;
  drill.DetFilter = filter;
  drill.Floating = floating;
  // The operations report stands on the line; the date ledger opens on
  // the period.
  if (msg == tmmAccDetTrans || msg == tmmAccDetTagTrans)
    drill.TransKey = fieldKey(lines, "tr_Key");
  // The two messages without tags fill the account and details; the other two also fill the line's
  // tags, which narrows the report further.
  if (msg == tmmAccDetTrans || msg == tmmAccDetDateLedger)
    TArtMD_DD_DM::ReadTransAccDets(lines, drill.MasterKey, drill.DetKeys);
  else
    TArtMD_DD_DM::ReadTransAccDetsTags(lines, drill.MasterKey, drill.DetKeys, drill.Tags);
  // The marker rows carry no account.
  if (drill.MasterKey < 1)
    return true;
  (*opener)(drill);
  message.Result = 1;
  return true;
}

}  // namespace

void TBreakdownCDSFrame::WndProc(TMessage& message) {
  const TBreakdownParams& p = BaseParams();
  // A message the helper recognises stops here even when no report opened; passing it on could let
  // the base class answer it a second time.
  if (p.Grouped && openLineAccountReport(message, GetDetCDS(), p.Art(), p.TransFilter(), Floating))
    return;
  TReportCDSFrame::WndProc(message);
}

// Prefers the code of the loaded subject row and falls back to the chosen start code when the
// dataset is closed, empty or lacks the field. LineSums binds this value, so the separate sums
// cover the subject on screen.
QString TBreakdownCDSFrame::SubjectCode() {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    if (TField* f = DynCDS->FindField(subjectPrefix(BaseParams().Subject) + QStringLiteral("_Code")))
      return f->AsString();
  return BaseParams().Mst.StartCode;
}

int TBreakdownCDSFrame::CurrentItemKey() {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return 0;
  const int key = fieldKey(lines, itemKeyField().toLatin1().constData());
  // A key below 1 is folded to 0, so callers have one value for "no item here".
  return key > 0 ? key : 0;
}

// Marker rows keep their kind in the item key field, where a line keeps its account or detail. An
// ordinary line, an empty dataset and a totals screen give 0.
int TBreakdownCDSFrame::CurrentMarker() {
  TOrvaCDS* lines = GetDetCDS();
  if (!BaseParams().Grouped || !lines || !lines->Active() || lines->IsEmpty())
    return 0;
  const int k = fieldKey(lines, itemKeyField().toLatin1().constData());
  return k == bmSumRow || k == bmRemainRow || k == bmSeparatorRow ? k : 0;
}

void TBreakdownCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if ((key == kPgDn || key == kPgUp) && hasCtrl(shift)) {
    // The button passed as sender carries the direction, as if the user had clicked it.
    btn_NextPrevClick(key == kPgDn ? static_cast<TObject*>(btn_NextPage) : static_cast<TObject*>(btn_PrevPage));
    key = 0;
    return;
  }
  const bool grouped = BaseParams().Grouped;
  // Enter with Ctrl, Shift or Alt held is left to the base class.
  if (key == kEnter && !bcfHasModifier(shift)) {
    if (grouped)
      btn_DetViewClick(nullptr);
    else
      openRow();
    // Zeroing the key marks it as used, so it is not handled again further on.
    key = 0;
    return;
  }
  if (key == kF9 && hasCtrl(shift) && !grouped) {
    btn_ChartClick(nullptr);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// Asks the application for the neighbour of the current code under the same department, mode and
// level, then reloads for it. With no neighbour the user gets a message and the present subject
// stays untouched.
void TBreakdownCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TBreakdownParams& p = BaseParams();
  const bool next = Sender == static_cast<TObject*>(btn_NextPage);
  const bool acc = isAccount(p.Subject);
  int key = 0;
  QString code;
  const TArtParams& art = p.Art();
  const bool found =
      acc ? BreakdownApp().GetAdjacentAcc(next, p.Mst.StartCode, art.AllDepts, art.Dept, p.Mst.Mode, p.Mst.Level,
                                 p.Mst.WithUpperLeaves, key, code)
          : BreakdownApp().GetAdjacentDet(next, p.Mst.StartCode, art.AllDepts, art.Dept, p.Mst.Mode, p.Mst.Level,
                                 p.Mst.WithUpperLeaves, key, code);
  if (!found) {
    ShowMessageDlg(u(acc ? (next ? SNoNextAcc : SNoPriorAcc) : (next ? SNoNextDet : SNoPriorDet)), mtInformation,
                   MsgBtn(mbOK));
    return;
  }
  // Code and key must move together and before the refresh: the next step starts from StartCode,
  // and LineSums, which may run during the reload, binds Mst.Key.
  p.Mst.StartCode = p.Mst.EndCode = code;
  p.Mst.Key = key;
  // Has the same form as the condition in applySubject. The rest of the definitions does not
  // depend on which subject is shown, so a full Apply is skipped and the stale mark is enough.
  MainDSD->WhereClause = QStringLiteral("(%1_Key = %2)").arg(subjectPrefix(p.Subject)).arg(key);
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TBreakdownCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  // A row without a voucher key has nothing to open, and the click is ignored.
  const int artKey = fieldKey(lines, "tr_EffArtKey");
  if (artKey < 1)
    return;
  const TArtParams& art = BaseParams().Art();
  TField* key = lines->FindField(QStringLiteral("tr_Key"));
  // Passes -1 as the line key when the row has none, so the voucher still opens without a line to
  // stand on.
  TArtDispatcher::ShowArt(artKey, art.AllDepts, key && !key->IsNull() ? key->AsInteger() : -1, Floating, art.Untotalize,
                          fieldKey(lines, "art_OwnerSW"), art.Dept);
}

void TBreakdownCDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active())
    return;
  const QString nameField = subjectPrefix(BaseParams().Subject) + QStringLiteral("_Name");
  // The subject's name becomes the chart title; with no subject row loaded the title is empty.
  const QString title =
      DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FieldByName(nameField)->AsString() : QString();
  const QString label = itemsAreAccounts() ? QStringLiteral("ad_AccName") : QStringLiteral("ad_DetName");
  TPieChartDlg::ShowChart(lines, Floating, Caption(), title, label, QStringLiteral("ad_RemCrePositive"),
                          BaseParams().Art().GetPeriodText(), this);
}

void TBreakdownCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || DynCDS->IsEmpty())
    return;
  // Counted before afterOpen runs, because marker rows in the dataset would inflate the number and
  // a complete read could look cut.
  linesRead_ = lines->RecordCount();
  afterOpen(lines);
}

// Undoes the ordering put on the lines while they are still open, so the next subject's rows do
// not arrive under the old index.
void TBreakdownCDSFrame::DynCDSBeforeClose(TDataSet*) {
  if (TOrvaCDS* lines = GetDetCDS(); lines && lines->Active()) {
    if (BaseParams().Grouped)
      lines->SetIndexFieldNames(QString());
    else
      DropReportIndex(lines);
  }
}

void TBreakdownCDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  if (!BaseParams().Grouped) {
    TReportCDSFrame::GridToExcelRow(Export, Color);
    return;
  }
  const int marker = CurrentMarker();
  // Gives the exported sum and remainder rows the colour they have on screen.
  if (marker == bmSumRow || marker == bmRemainRow)
    Color = TColor(BreakdownSumRowColor);
}

void TBreakdownCDSFrame::GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) {
  if (!BaseParams().Grouped) {
    TReportCDSFrame::GridToExcelCell(ColumnIndex, Export, Color);
    return;
  }
  // The separator holds balancing figures that mean nothing to a reader, so its cells are withheld
  // from the export.
  if (CurrentMarker() == bmSeparatorRow)
    Export = false;
}

void TBreakdownCDSFrame::LinesDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                             unsigned state) {
  TZfdDBGrid* grid = GetDetGrid();
  if (!grid || !grid->Canvas())
    return;
  const int marker = CurrentMarker();
  // Painting over the cell hides the separator's negative balancing figures and leaves a blank gap
  // between groups.
  if (marker == bmSeparatorRow) {
    grid->Canvas()->fillRect(rect, grid->palette().base());
    return;
  }
  // A selected cell is not recoloured, so the cursor stays visible on sum and remainder rows.
  if ((marker == bmSumRow || marker == bmRemainRow) && !(state & (1u << gdSelected))) {
    grid->Canvas()->setBrush(ColorToQColor(TColor(BreakdownSumRowColor)));
    grid->DefaultDrawColumnCell(rect, dataCol, column, state);
  }
}

void TBreakdownCDSFrame::DrillFilter(TFilterDef* filter) {
  const TBreakdownParams& p = BaseParams();
  // Copied first, since assigning after the tag conditions would wipe them out. The conditions
  // come from the current row, so the drill covers what that row stands for.
  filter->Assign(p.TransFilter());
  if (p.TransMask || p.AccMask)
    AddRowTagConds(GetDetCDS(), p.TransMask, filter, p.AccMask);
}

QString TBreakdownCDSFrame::lineSumsFrom() {
  const TBreakdownParams& p = BaseParams();
  // The slots and (unless an operational account is matched by key) the
  // account are joined: the subject's condition and the range's account
  // may name them.
  QString from = DetDSD->TableSQL + QStringLiteral(" t inner join _Arts on tr_EffArtKey = art_Key ");
  if (!isAccount(p.Subject) || p.Mst.Mode != 0)
    from += QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  for (int n = 1; n <= 5; ++n)
    from += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(n);
  // The alias differs from the "ac" above because the accounts table can be joined twice, once for
  // the subject and once for the item. afterGroupedPass names a.acc_Key and d.det_Key, so these
  // aliases must change together with it. DetDSD must hold a join registered under exactly this
  // text.
  const QString groupJoin = itemsAreAccounts() ? QStringLiteral("_Accs a") : QStringLiteral("_Dets d");
  return from + QStringLiteral("left outer join ") + groupJoin + QStringLiteral(" on ") +
         DetDSD->FindJoinTable(groupJoin)->JoinExp;
}

// Adds up debit and credit over the report's lines without the row limit. The report's own
// condition applies, narrowed by cond; an empty cond asks for the whole subject.
std::pair<Currency, Currency> TBreakdownCDSFrame::LineSums(const QString& cond) {
  const TBreakdownParams& p = BaseParams();
  QString sql = QStringLiteral("sDeb = Sum(tr_Deb), sCre = Sum(tr_Cre) from ") + lineSumsFrom();
  QString where = DetDSD->WhereClause;
  TOrvaVQParams::AddAndCondition(where, cond);
  if (!where.isEmpty())
    sql += QStringLiteral(" where ") + where;
  // The subject's values bound in the order the text names them.
  const QString keyParam = QLatin1Char(':') + subjectPrefix(p.Subject) + QStringLiteral("_Key");
  const QString codeParam = QLatin1Char(':') + subjectPrefix(p.Subject) + QStringLiteral("_Code");
  const QString code = SubjectCode();
  QVariantList params;
  // Turns named parameters into question marks and collects their values in step: ":acc_Key ...
  // :acc_Code" becomes "? ... ?" with the key and then the code. A name used twice is bound twice.
  // Any other colon is stepped over, without which the search would find it again forever.
  for (int at = 0; (at = sql.indexOf(QLatin1Char(':'), at)) >= 0;) {
    if (sql.mid(at, keyParam.size()) == keyParam) {
      sql.replace(at, keyParam.size(), QStringLiteral("?"));
      params << p.Mst.Key;
    } else if (sql.mid(at, codeParam.size()) == codeParam) {
      sql.replace(at, codeParam.size(), QStringLiteral("?"));
      params << code;
    } else {
      ++at;
    }
  }
  BreakdownApp().OpenReqSQL(sql, params);
  TOrvaCDS* sum = BreakdownApp().ReqCDS();
  // A sum over no rows is null and counts as zero. Amounts are read as whole raw units, so no
  // rounding through floating point creeps in.
  auto money = [sum](int i) {
    return sum->IsEmpty() || sum->Fields()[i]->IsNull() ? Currency()
                                                        : Currency::fromRaw(sum->Fields()[i]->AsLargeInt());
  };
  // Both values are taken before the close, since money reads from the open dataset, which belongs
  // to the application and is used for other requests.
  const std::pair<Currency, Currency> sums{money(0), money(1)};
  sum->Close();
  return sums;
}

QString TBreakdownCDSFrame::itemKeyField() const {
  return itemsAreAccounts() ? QStringLiteral("ad_AccKey") : QStringLiteral("ad_DetKey");
}

void TBreakdownCDSFrame::afterGroupedPass(TClientDataSet* lines) {
  // The server stops at the limit: the last shown group ends where it
  // stopped, so the user is told, and the subject's remainder and the last
  // group's sum and remainder rows come from sums of all the lines read
  // apart.
  const TBreakdownParams& p = BaseParams();
  const int limit = p.LineLimit;
  // Reaching the limit exactly counts as cut, because the row count cannot show whether more
  // followed: with a limit of 1000, 1000 rows read gives true and 999 false. A limit of 0 or less
  // means no limit.
  Truncated = limit > 0 && linesRead_ >= limit;
  if (lbl_Truncated) {
    const char* text = isAccount(p.Subject) ? SBreakdownAccTruncated : SBreakdownDetTruncated;
    // Set on both outcomes, so stepping from a cut subject to a complete one removes the notice.
    lbl_Truncated->SetCaption(Truncated ? FormatV(u(text), limit, limit) : QString());
    lbl_Truncated->SetVisible(Truncated);
  }
  if (Truncated)
    RepairCutBreakdownGroups(p.Subject, DynCDS.get(), lines, itemKeyField(),
                             itemsAreAccounts() ? QStringLiteral("a.acc_Key") : QStringLiteral("d.det_Key"),
                             [this](const QString& cond) { return LineSums(cond); });
}

// ---- openers ----

void PresetBreakdownSubject(TBreakdownParams& p, int key, bool mustExist) {
  // No key leaves the parameters as they are, which suits the 0 that ActiveBreakdownSubject
  // returns when nothing is active.
  if (key <= 0)
    return;
  const bool acc = isAccount(p.Subject);
  if (acc)
    SetBreakdownAccKey(key, p.Mst);
  else
    SetBreakdownDetKey(key, p.Mst);
  // The setter is judged by the key it leaves behind. With mustExist false the caller has to cope
  // with a key of 0 or less.
  if (p.Mst.Key <= 0 && mustExist)
    throw Exception(u(acc ? SAccNotFound : SDetNotFound));
}

int ActiveBreakdownSubject(TBreakdownSubject subject) {
  TParentForm* w = TReportParams::MainWindow;
  // The answer comes from whichever frame is active in the main window; without a main window it
  // is 0.
  return w ? int(w->AskActiveFrameResult(isAccount(subject) ? tmmAskAccKey : tmmAskDetKey)) : 0;
}

void RepairCutBreakdownGroups(TBreakdownSubject subject, TClientDataSet* master, TClientDataSet* lines,
                              const QString& keyField, const QString& keyExpr,
                              const std::function<std::pair<Currency, Currency>(const QString&)>& sums) {
  // The three marker rows must already be in place; with fewer rows there is no group to correct.
  if (lines->RecordCount() < 3)
    return;
  const auto [deb, cre] = sums(QString());
  const bool log = master->LogChanges();
  // Logging is off while the figures are replaced, so the correction is not kept as a user's edit.
  // The former setting is restored after the merge.
  master->SetLogChanges(false);
  master->Edit();
  if (isAccount(subject))
    SetAccRemFields(master, cre - deb);
  else
    SetDetRemFields(master, cre - deb);
  master->Post();
  master->MergeChangeLog();
  master->SetLogChanges(log);
  // The last group: its three marker rows end the dataset, its last line
  // stands before them.
  TField* key = lines->FieldByName(keyField);
  TField* d = lines->FieldByName(QStringLiteral("tr_Deb"));
  TField* c = lines->FieldByName(QStringLiteral("tr_Cre"));
  lines->Last();
  // With 10 rows, Last stands on row 10 and this step on row 7, the group's last line; the loop
  // below then reaches 8, 9 and 10. The group key must be read here, as the marker rows hold their
  // own kind in that field.
  lines->MoveBy(-3);
  const int group = key->IsNull() ? 0 : key->AsInteger();
  // Lines without an item form a group of their own, and a null key has to be matched with "is
  // null" because an equality would find nothing.
  const auto [gd, gc] =
      sums(group > 0 ? QStringLiteral("%1 = %2").arg(keyExpr).arg(group) : QStringLiteral("%1 is null").arg(keyExpr));
  const Currency zero;
  // The remainder goes on the heavier side, the other side stays zero, and equal sums leave both
  // at zero.
  const Currency remDeb = gd > gc ? gd - gc : zero, remCre = gc >= gd ? gc - gd : zero;
  // In row order: sum, remainder, separator. The separator negates the other two, so the markers
  // add up to zero and a column total still equals its lines. Sums of 500 and 300 give (500, 300),
  // (200, 0) and (-700, -300).
  const std::pair<Currency, Currency> markers[] = {
      {gd, gc}, {remDeb, remCre}, {zero - (gd + remDeb), zero - (gc + remCre)}};
  const bool linesLog = lines->LogChanges();
  lines->SetLogChanges(false);
  for (const auto& [md, mc] : markers) {
    lines->Next();
    lines->Edit();
    d->SetAsCurrency(md);
    c->SetAsCurrency(mc);
    lines->Post();
  }
  lines->MergeChangeLog();
  lines->SetLogChanges(linesLog);
  // The loop ends on the last row, so the cursor is brought back to the top for the user.
  lines->First();
}
