/*
 * Shows one code set as a report whose amounts are worked out on the client. The query fetches
 * just the lines of the set; when the dataset opens, its AfterOpen handler has a calcer fill them
 * from the balance window's rows, then sorts them and makes the order text. So the state, the
 * WHERE and the order must be in place before OpenData, and a step to another set renews them
 * before its refresh. One class serves accounts and details in both widths: detail_ and cols8_
 * pick the definition, field prefixes, dialog, calcer and drill-down frame.
 */
#include "accounting/balances/ui/AccCSCDSFrame.h"

#include "accounting/accounts/ui/CSCalcer.h"
#include "accounting/accounts/ui/DetCSPrnTmpl.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/AccCSPrnTmpl.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalPrnDlg.h"
#include "accounting/balances/ui/BalWindowCopy.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "accounting/balances/ui/CodeSetRepDD_DM.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/DRep4CDSFrame.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "client/BaseSettings.h"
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
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/SortDef.h"

#include <QPainter>

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initCodeSetFormResources() { Q_INIT_RESOURCE(balancesforms); }

// The two classes defined after this one register nothing of their own, since the controls and
// handlers all live in this base.
VIVUR_DEFINE_CLASS(TCodeSetRepFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCodeSetRepFrame>& b) {
  using F = TCodeSetRepFrame;
  b.MemberField("dbg_Rep", &F::dbg_Rep);
  b.MemberField("pnl_SetName", &F::pnl_SetName);
  b.MemberField("lbl_SetName", &F::lbl_SetName);
  b.MemberField("sep_Filter", &F::sep_Filter);
  b.MemberField("btn_Filter", &F::btn_Filter);
  b.MemberField("btn_Chart", &F::btn_Chart);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("btn_FilterClick", &F::btn_FilterClick);
  b.Method("btn_ChartClick", &F::btn_ChartClick);
  b.Method("btn_NextPrevSetClick", &F::btn_NextPrevSetClick);
})
VIVUR_DEFINE_CLASS(TAccCSCDSFrame, TCodeSetRepFrame, nullptr, [](TClassBuilder<TAccCSCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetCSCDSFrame, TCodeSetRepFrame, nullptr, [](TClassBuilder<TDetCSCDSFrame>&) {})

namespace {

// The dialog, the sort index, the sort caption and the opener registration all go by this number,
// so they have to share it; the print's source file keeps a constant of its own with the same
// value.
constexpr int kCodeSetKind = 5;
constexpr quint16 kAcfKeyEnter = 13, kKeyF9 = 0x78;
// The free report's form kinds: accounts four and eight columns, details.
constexpr int kAccFormKind4 = 128, kAccFormKind8 = 129, kDetFormKind4 = 139, kDetFormKind8 = 140;

// Throws rather than returning null, so the constructor's initializer list and the lookups can use
// the result unchecked.
TAccCltApp& app() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the code-set reports need the application object"));
  return *a;
}

// Keeps the Ctrl, Shift and Alt bits alone, so that any other bit in the state does not spoil the
// comparisons in FrameKeyDown.
unsigned modifiers(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

}  // namespace

// Side and width are fixed for the frame's life, as the definition, the form number and the grid
// resource are chosen by them. The dataset handlers are set here, before any open, so the first
// read already gets its amounts and its order.
TCodeSetRepFrame::TCodeSetRepFrame(bool detail, int formDef, TBalCenterFrame* window, int cols8,
                                   TChildFrame* parentFrame)
    : TMasterCDSFrame(TReportParams::MainWindow, CodeSetRepDef(detail, cols8), app().DCOMConn(), app().SingleZfdCDS(),
                      formDef, TReportParams::MainWindow, parentFrame, detail ? 40 : 26, -1, -1, -1, nullptr, true,
                      true),
      detail_(detail),
      cols8_(cols8 ? 1 : 0),
      window_(window) {
  initCodeSetFormResources();
  // Owns sort_, which therefore goes when the destructor frees the holder.
  holder_ = Create<TComponent>(nullptr);
  sort_ = Create<TSortDef>(holder_);
  MstSearchField = field("Desc");
  // The lines are findings of the report, never written back.
  DynCDS->SetAutoApply(false);
  DynCDS->SetAggregatesActive(true);
  DynCDS->AfterOpen = [this](TDataSet*) { dataOpened(); };
  // The sort index is dropped while the dataset is still open; the next open builds it again from
  // sort_.
  DynCDS->BeforeClose = [this](TDataSet*) { ClearSortIndex(); };
}

TCodeSetRepFrame::~TCodeSetRepFrame() {
  // The dataset outlives this part of the frame: its events must not call
  // back into it.
  DynCDS->AfterOpen = nullptr;
  DynCDS->BeforeClose = nullptr;
  // With BeforeClose already detached, a later close would no longer drop the index, so it is done
  // here.
  if (DynCDS->Active())
    DropRepSortIndex(DynCDS.get());
  holder_->Free();
}

QStringList TCodeSetRepFrame::DfmResources() const {
  // The grid layout differs by side and width: a detail report in eight columns reads
  // TDetCS8Grid.dfm, an account report in four TAccCS4Grid.dfm. It is listed last, after the
  // frame's own resource.
  const QString grid =
      QStringLiteral(":/balancesforms/T%1CS%2Grid.dfm").arg(QLatin1String(detail_ ? "Det" : "Acc")).arg(cols8_ ? 8 : 4);
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TCodeSetRepFrame.dfm"))
                                         << DfmResourceText(grid);
}

TDataSetDef* TCodeSetRepFrame::ReportDef() const { return DynCDS->GetDataSetDef(nullptr); }

// Puts the side's prefix before the text it is given, so "Key" becomes dcsl_Key for details and
// acsl_Key for accounts. The text may be longer than a name: SetParams passes a whole condition.
QString TCodeSetRepFrame::field(const char* stem) const {
  return QLatin1String(detail_ ? "dcsl_" : "acsl_") + QLatin1String(stem);
}

QString TCodeSetRepFrame::amountField(const char* stem) const {
  return QLatin1String(detail_ ? "det_" : "acc_") + QLatin1String(stem);
}

// Looks nothing up and leaves the query, the set's name and the window's remembered choices alone,
// so it can be called with a key whose set no longer exists.
void TCodeSetRepFrame::SetState(int showMode, bool keepZeroed, int codeSetKey, const QString& sort) {
  ShowMode = showMode;
  KeepZeroed = keepZeroed;
  CodeSetKey = codeSetKey;
  sort_->SetSortList(sort, ReportDef());
}

void TCodeSetRepFrame::SetParams(int showMode, bool keepZeroed, int codeSetKey, const QString& sort) {
  SetState(showMode, keepZeroed, codeSetKey, sort);
  QString name;
  int order = 0;
  const bool found =
      detail_ ? app().GetDetCodeSetInf(codeSetKey, name, order) : app().GetAccCodeSetInf(codeSetKey, name, order);
  if (!found) {
    ShowMessageDlg(u(detail_ ? SDetCodeSetNotFound : SAccCodeSetDeleted), mtError, MsgBtn(mbOK));
    // Abort throws, so a missing set changes neither the shown name nor the query, and nothing is
    // stored in the window.
    Abort();
  }
  SetName = name;
  SetOrder = order;
  showSetName();
  // Stored only after the lookup has succeeded, so a deleted set is not remembered as the window's
  // choice.
  if (window_)
    window_->StoreCodeSetSettings(ShowMode, KeepZeroed, CodeSetKey, sort_->IndexList());
  // The fields sorted by must be in the definition before the data is read, or the index made
  // after the open would lack them.
  sort_->RequireFields(ReportDef());
  DynCDS->MarkXMLStale();
  // This is the order of reading only. The user's sort may name amounts, which do not exist until
  // the calcer has run, so it is applied afterwards as a local index.
  DynCDS->SetOrderByStr(field("Order"));
  // For set 7 of the accounts this gives "acsl_SetKey = 7".
  DynCDS->SetWhereStr(field("SetKey = %1").arg(CodeSetKey));
}

void TCodeSetRepFrame::showSetName() {
  // The right-to-left mark (0x200F) keeps the name in its place after the caption even when it
  // begins with Latin letters or digits.
  if (lbl_SetName)
    lbl_SetName->SetCaption(u(detail_ ? SDetCodeSetCaption : SAccCodeSetCaption) + QChar(0x200F) + SetName +
                            QStringLiteral("  (") + u(SCodeSetOverlapNote) + QLatin1Char(')'));
}

// Gives 0 for a closed or empty dataset and for a null key. Callers test for a real line with a
// key of at least 1, which also leaves out the negative key of the zeroed-lines row.
int TCodeSetRepFrame::CurrentLineKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  const TField* f = DynCDS->FindField(field("Key"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TCodeSetRepFrame::GetVirtualValue(int contentId, QVariant& value) const {
  value = QVariant();
  if (contentId == 1) {
    value = SetName;
    return;
  }
  // The order text has a different id on each side, 111 for details and 109 for accounts; other
  // ids go to the window's texts, the general ones before those of the side.
  if (contentId == (detail_ ? 111 : 109)) {
    value = OrderText;
    return;
  }
  TBalWindowCopy texts;
  texts.Take(window_, cols8_, false);
  if (!texts.Value(contentId, cols8_, value))
    texts.SideValue(contentId, detail_, value);
}

// ---- virtual operations ----

bool TCodeSetRepFrame::EditConditions() {
  // A frame without a window answers as a cancelled dialog does, so callers need only one test.
  if (!window_)
    return false;
  TBalCondDlg* d = detail_ ? static_cast<TBalCondDlg*>(TDBalCondDlg::Create(kCodeSetKind, window_->ArtParams(), cols8_))
                           : TBalCondDlg::Create(kCodeSetKind, window_->ArtParams(), cols8_);
  // Frees the dialog on every way out: cancel, success, or an exception while it is shown or
  // applied.
  struct Free {
    TBalCondDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  d->LoadFromCodeSetFrame(this);
  if (d->ShowModal() != mrOk)
    return false;
  d->ApplyToCodeSetFrame(this);
  return true;
}

void TCodeSetRepFrame::CalculateBalances() {
  if (!window_)
    return;
  RestoreCursor();
  // Lasts to the end of the method, so it covers all that the calcer does to the rows.
  TBalGridHold hold(GetMstGrid());
  if (cols8_) {
    TCS8Calcer c(detail_, WaitForm, KeepZeroed, ShowMode, window_->BalCDS(), DynCDS.get());
    c.Execute();
  } else {
    TCS4Calcer c(detail_, WaitForm, KeepZeroed, ShowMode, window_->BalCDS(), DynCDS.get());
    c.Execute();
  }
}

void TCodeSetRepFrame::ApplySortIndex() {
  if (detail_)
    SetDetBalanceSortIndex(DynCDS.get(), ReportDef(), sort_, kCodeSetKind);
  else
    SetBalanceSortIndex(DynCDS.get(), ReportDef(), sort_, kCodeSetKind);
}

void TCodeSetRepFrame::ClearSortIndex() { DropRepSortIndex(DynCDS.get()); }

// The amounts come before the index because the sort may be on them. Calculating is true during
// these two steps only, and the guard resets it even if one of them throws.
void TCodeSetRepFrame::dataOpened() {
  {
    Calculating = true;
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{Calculating};
    CalculateBalances();
    ApplySortIndex();
  }
  OrderText = detail_ ? DetBalanceSortCaption(ReportDef(), kCodeSetKind, sort_)
                      : BalanceSortCaption(ReportDef(), kCodeSetKind, sort_);
}

void TCodeSetRepFrame::ViewLine() {
  // Turns away both the absence of a line (0) and the zeroed-lines row (-2).
  if (CurrentLineKey() < 1 || !window_)
    return;
  const QString pattern = DynCDS->FieldByName(field("SrchStr"))->AsString();
  TBalRowConds c;
  c.SetKey = -1;
  c.RootDet = -2;
  c.IncludePrevLeaves = true;
  c.TreeCtrl = 0;
  // The opened report takes over this report's choices on zeroed rows and show mode, so both
  // select by the same rules.
  c.KeepZeroedSum = KeepZeroed;
  c.AppCtrl = ShowMode;
  c.CodePattern = pattern;
  TAccCltApp& a = app();
  TAccBalRepFrame* f = nullptr;
  if (detail_) {
    // The detail frames are built on the detail window's own type; with a window of another type
    // nothing is opened.
    auto* w = dynamic_cast<TDBalCenterFrame*>(window_);
    if (!w)
      return;
    c.Level = 1;
    const int formDef = a.Settings ? a.Settings->GetFormDefNum(cols8_ ? kDetFormKind8 : kDetFormKind4) : 0;
    if (cols8_)
      f = Create<TDRep8CDSFrame>(brkFree, w, this, formDef);
    else
      f = Create<TDRep4CDSFrame>(brkFree, w, this, formDef);
  } else {
    c.Level = a.SysInf().AccLevelCount;
    const int formDef = a.Settings ? a.Settings->GetFormDefNum(cols8_ ? kAccFormKind8 : kAccFormKind4) : 0;
    if (cols8_)
      f = Create<TRep8CDSFrame>(brkFree, window_, this, formDef);
    else
      f = Create<TRep4CDSFrame>(brkFree, window_, this, formDef);
  }
  // Until it is shown, the new frame is freed here on any failure, a silent Abort included, and
  // the exception goes on to the caller.
  try {
    f->SetParams(c);
    f->OpenData();
    // The new report floats or docks as this one does.
    if (Floating)
      f->Float();
    else
      f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
}

// ---- the form ----

void TCodeSetRepFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  // A design instance keeps the form as designed: none of the handlers, hints or hidden buttons
  // below are applied to it.
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetMstGrid()) {
    // Options is a bit mask, so multi-selection is added to what the form resource has set.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    grid->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
    // Only the account report paints the zeroed-lines row in its own way; GridToExcelRow makes the
    // same distinction.
    if (!detail_)
      grid->OnDrawColumnCell = [this](TObject*, const QRect& r, int col, TColumn* c, TGridDrawState st) {
        drawCell(r, col, c, st);
      };
  }
  for (TToolButton* b : {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates,
                         btn_SaveAndNew, btn_Options, btn_FirstPage, btn_LastPage, sep_Edit, sep_Options})
    if (b)
      b->SetVisible(false);
  // There is no paging in this report, so the two page buttons step through the sets instead.
  // btn_NextPrevSetClick tells them apart by Sender.
  if (btn_NextPage && btn_PrevPage) {
    btn_NextPage->SetHint(u("مجموعه بعدي"));
    btn_PrevPage->SetHint(u("مجموعه قبلي"));
    btn_NextPage->OnClick = [this](TObject* s) { btn_NextPrevSetClick(s); };
    btn_PrevPage->OnClick = [this](TObject* s) { btn_NextPrevSetClick(s); };
  }
  if (btn_View)
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  btn_Chart->SetVisible(FindBalanceChart() != nullptr);
}

// Relies on the dataset standing on the row being painted, since the row is recognised by the
// current key and not by an argument.
void TCodeSetRepFrame::drawCell(const QRect& rect, int col, TColumn* column, unsigned state) {
  TZfdDBGrid* grid = GetMstGrid();
  if (CurrentLineKey() == CSZeroedSumKey) {
    // A selected or focused cell keeps the brush it came with, so the highlight stays visible on
    // this row.
    if (!(state & (1u << gdSelected)) && !(state & (1u << gdFocused)))
      grid->Canvas()->setBrush(ColorToQColor(BalSumRowColor));
    const QString name = column ? column->FieldName() : QString();
    // The two remainder cells of this row are filled without text; returning here skips the
    // default drawing that would write the amounts.
    if (name == amountField("RemDeb") || name == amountField("RemCre")) {
      grid->Canvas()->fillRect(rect, grid->Canvas()->brush());
      return;
    }
  }
  grid->DefaultDrawColumnCell(rect, col, column, state);
}

// Gives the exported row the colour it has on screen. The export flag is left as it came.
void TCodeSetRepFrame::GridToExcelRow(bool&, TColor& Color) {
  if (!detail_ && CurrentLineKey() == CSZeroedSumKey)
    Color = BalSumRowColor;
}

// ---- printing ----

TPrnTemplate* TCodeSetRepFrame::CreatePrnTemplate() {
  if (!window_)
    throw Exception(QStringLiteral("Sys Error: a code-set report without its window"));
  return CreateCodeSetPrnTemplate(window_);
}

void TCodeSetRepFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  tmpl->Report->PreviewParentFrame = window_;
  // The print gets the choices as they stand in this frame now, including a set reached with the
  // step buttons. The sort comes before the key here, unlike in the frame's SetState.
  SetCodeSetPrnState(tmpl, ShowMode, KeepZeroed, sort_->IndexList(), CodeSetKey);
}

TZpdPrintDlg* TCodeSetRepFrame::CreatePrnDlg() {
  if (!window_)
    throw Exception(QStringLiteral("Sys Error: a code-set report without its window"));
  return CreateCodeSetPrnDlg(window_);
}

// ---- commands ----

void TCodeSetRepFrame::btn_ViewClick(TObject*) { ViewLine(); }

void TCodeSetRepFrame::btn_FilterClick(TObject*) {
  if (!EditConditions())
    return;
  // The first use opens the data; later ones refresh it, and either way the conditions just
  // applied are used.
  if (DynCDS->Active())
    RefreshData(false);
  else
    OpenData();
}

void TCodeSetRepFrame::btn_ChartClick(TObject*) {
  const TBalChartOpener* chart = FindBalanceChart();
  if (!chart || !window_)
    return;
  (*chart)(DynCDS.get(), Floating, Caption(), SetName, window_->ShownTexts().Period, this, field("Desc"),
           amountField("RemCrePositive"));
}

void TCodeSetRepFrame::stepSet(bool next) {
  int key = -1, order = 0;
  QString name;
  // The neighbour is looked for by the set's order number, not its key. The results go into
  // locals, so at either end of the list the current set stays as it was.
  const bool found = detail_ ? app().GetAdjacentDetCodeSet(SetOrder, next, key, name, order)
                             : app().GetAdjacentAccCodeSet(SetOrder, next, key, name, order);
  if (!found) {
    ShowMessageDlg(u(next ? SBalNoNextSet : SBalNoPrevSet), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  CodeSetKey = key;
  SetName = name;
  SetOrder = order;
  DynCDS->SetWhereStr(field("SetKey = %1").arg(CodeSetKey));
  // The query has changed, so the definition is marked stale before the refresh. The step is not
  // stored in the window, whose remembered set stays as it is.
  DynCDS->MarkXMLStale();
  RefreshData(false);
  showSetName();
}

// Any sender other than the next button steps backwards.
void TCodeSetRepFrame::btn_NextPrevSetClick(TObject* Sender) { stepSet(Sender == btn_NextPage); }

void TCodeSetRepFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The base goes first; if it has set the key to 0, neither branch below matches.
  TMasterCDSFrame::FrameKeyDown(key, shift);
  if (key == kAcfKeyEnter && modifiers(shift) == 0) {
    ClickButton(btn_View);
    key = 0;
  } else if (key == kKeyF9 && modifiers(shift) == (1u << ssCtrl)) {
    ClickButton(btn_Chart);
    key = 0;
  }
}

// ---- the windows' report ----

void ShowCodeSet(TBalCenterFrame* window) {
  window->CheckFormChosen();
  TCodeSetRepFrame* f = nullptr;
  if (window->IsDetail())
    f = Create<TDetCSCDSFrame>(window->ChosenFormDef(), window, window->Cols8(), window);
  else
    f = Create<TAccCSCDSFrame>(window->ChosenFormDef(), window, window->Cols8(), window);
  try {
    // The remembered choices are only set, not looked up: SetParams would abort on a deleted set
    // before the user could choose another in the dialog.
    f->SetState(window->CodeSetAppCtrl, window->CodeSetKeepZeroed, window->CodeSetKey, window->CodeSetSort);
    if (!f->EditConditions())
      Abort();
    f->OpenData();
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
}

void RegisterCodeSetReports() {
  static std::once_flag once;
  std::call_once(once, [] {
    const TBalanceOpener open = [](TBalCenterFrame* w, int) { ShowCodeSet(w); };
    const TBalanceOpener print = [](TBalCenterFrame* w, int) { PrintCodeSet(w); };
    // Eight registrations in all: open and print, for accounts and details, in both widths. One
    // function serves them because side and width are read from the window when it runs.
    for (int cols8 : {0, 1}) {
      RegisterBalanceOpener(cols8, kCodeSetKind, false, open);
      RegisterDetBalanceOpener(cols8, kCodeSetKind, false, open);
      RegisterBalanceOpener(cols8, kCodeSetKind, true, print);
      RegisterDetBalanceOpener(cols8, kCodeSetKind, true, print);
    }
  });
}
