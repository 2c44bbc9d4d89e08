/*
 * Runs the balance window: it asks for a range, reads the balances from the server into a dataset
 * in memory, and offers the reports and prints by category. OpenBalanceWindow drives the creation
 * in order: AfterConstruction builds the controls, then the deferred step runs the range dialog
 * and the first read, then the frame is docked. The range parameters and conditions live as long
 * as the window and feed both the SQL statement and the information labels. The Store methods keep
 * the settings of each kind of report apart from one another.
 */
#include "accounting/balances/ui/BalCenterFrame.h"

#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/OrvaDSP.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TBalCenterFrame, TChildFrame, nullptr, [](TClassBuilder<TBalCenterFrame>& b) {
  b.Method("rg_CategoryClick", &TBalCenterFrame::rg_CategoryClick);
  b.Method("btn_ChangeClick", &TBalCenterFrame::btn_ChangeClick);
  b.Method("btn_RefreshClick", &TBalCenterFrame::btn_RefreshClick);
})

namespace {

constexpr int kVoucherLineConds = 4;  // the condition kind of voucher lines
// Position of the summary in the category list, and so also the number of ordinary items before
// it, 0 to 9.
constexpr int kSummaryItem = 10;

TAccCltApp& bcfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the balance window needs the application object"));
  return *a;
}

// A date of zero or less counts as not set and gives an empty text.
QString dateText(TDateTime d) { return d > 0 ? SolarDateText(d) : QString(); }

}  // namespace

// Differs from the constructor below just in choosing the image by the number of columns.
TBalCenterFrame::TBalCenterFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int cols8)
    : TBalCenterFrame(owner, parentForm, parentFrame, cols8, cols8 ? 25 : 24) {}

TBalCenterFrame::TBalCenterFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int cols8,
                                 int imageIndex)
    : TChildFrame(owner, parentForm, parentFrame, imageIndex),
      cols8_(cols8),
      artParams_(std::make_unique<TArtParams>()),
      balCDS_(std::make_unique<TClientDataSet>()) {
  // The range dialog runs from the creation step, which the opener starts
  // once the frame is made.
  CreateMode = 2;
  TArtParams& p = *artParams_;
  p.OpeningSpecial = true;
  // These are the values the first range dialog opens with. The four-column window leaves KindSet
  // at its own default.
  p.PeriodKind = cols8 ? 2 : 0;
  if (cols8)
    for (int sw = 0; sw < ArtSWSlotCount; ++sw)
      p.SWParams(sw).KindSet = 3;
  // The holder has no owner, so the destructor must free it. It owns conds_, which goes with it.
  holder_ = Create<TComponent>(nullptr);
  conds_ = Create<TFilterDef>(holder_);
  conds_->Kind = kVoucherLineConds;
  TAccCltApp& a = bcfApp();
  FlatConds.SetKey = -1;
  FlatConds.IncludePrevLeaves = true;
  FlatConds.Level = a.SysInf().AccMainLevel;
  FlatConds.TreeCtrl = 0;
  // The settings may be missing; these two fields then keep their own defaults.
  if (TSettings* s = a.GetSettings()) {
    FlatConds.KeepZeroedSum = s->BalKeepZeroedSum;
    FlatConds.AppCtrl = s->BalAppCtrl;
  }
  MDLevel = a.SysInf().AccMainLevel;
  // The detail level starts one below the master: with a main level of 2, the master starts at 2
  // and the detail at 3.
  MDDetLevel = MDLevel + 1;
  MDDLevel = MDLevel;
}

// Freeing the holder frees conds_ too, so conds_ must not be freed separately.
TBalCenterFrame::~TBalCenterFrame() { holder_->Free(); }

void TBalCenterFrame::AfterConstruction() {
  TChildFrame::AfterConstruction();
  // DoCreate, ShowParams and the click handlers use the controls without testing them, so this has
  // to come first.
  build();
}

void TBalCenterFrame::build() {
  Fixed = true;  // the window cannot float
  if (btn_Close)
    btn_Close->SetHint(u("بستن تراز (Ctrl+F4)"));
  auto* right = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Right"));
  right->SetBounds(0, 0, 300, 400);
  right->SetAlign(alRight);
  rg_Category = MakeControl<TRadioGroup>(this, right, QStringLiteral("rg_Category"));
  rg_Category->SetAlign(alClient);
  rg_Category->SetCaption(u(" نوع گزارش "));
  // The position in this list is the item number used by the openers, FormKindOf and
  // rg_CategoryClick. A caption inserted in the middle would shift them all.
  for (const QString& caption : CategoryItems())
    rg_Category->Items()->Add(caption);
  rg_Category->OnClick = [this](TObject* o) { rg_CategoryClick(o); };

  auto* bottom = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Bottom"));
  bottom->SetBounds(0, 0, 700, 84);
  bottom->SetAlign(alBottom);
  lbl_Zfd = PlaceControl<TLabel>(this, bottom, "lbl_Zfd", 600, 10, 90, 20);
  lbl_Zfd->SetCaption(u("فرم گزارش "));
  cb_Zfd = PlaceControl<TComboBox>(this, bottom, "cb_Zfd", 300, 8, 290, 24);
  cb_Zfd->SetStyle(csDropDownList);
  btn_View = PlaceControl<TBitBtn>(this, bottom, "btn_View", 10, 44, 110, 28);
  btn_View->SetCaption(u("نمايش گزارش"));
  btn_View->SetDefault(true);
  btn_Print = PlaceControl<TBitBtn>(this, bottom, "btn_Print", 126, 44, 110, 28);
  btn_Print->SetCaption(u("چاپ گزارش"));
  btn_Refresh = PlaceControl<TBitBtn>(this, bottom, "btn_Refresh", 242, 44, 110, 28);
  btn_Refresh->SetCaption(u("بازخواني تراز"));
  btn_Change = PlaceControl<TBitBtn>(this, bottom, "btn_Change", 358, 44, 110, 28);
  btn_Change->SetCaption(u("تغيير تراز"));
  // The item is read at the click, not when the handler is set. The last argument is false for
  // viewing and true for printing.
  btn_View->OnClick = [this](TObject*) { OpenBalanceItem(this, rg_Category->ItemIndex(), false); };
  btn_Print->OnClick = [this](TObject*) { OpenBalanceItem(this, rg_Category->ItemIndex(), true); };
  btn_Change->OnClick = [this](TObject* o) { btn_ChangeClick(o); };
  btn_Refresh->OnClick = [this](TObject* o) { btn_RefreshClick(o); };

  auto* info = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Info"));
  info->SetAlign(alClient);
  int top = 10;
  // Makes a title and a value label on one row, then moves down 26. The rows start at 10, 36, 62
  // and so on, and the title sits to the right of its value for right-to-left reading.
  auto pair = [&](const char* name, const char* caption) {
    auto* title =
        PlaceControl<TLabel>(this, info, (QString::fromLatin1(name) + QStringLiteral("Title")), 250, top, 140, 20);
    title->SetCaption(u(caption));
    auto* value = PlaceControl<TLabel>(this, info, QString::fromLatin1(name), 10, top, 230, 20);
    top += 26;
    return value;
  };
  lbl_Int = pair("lbl_Int", "  محدوده عمليات");
  lbl_Kind = pair("lbl_Kind", "  انواع اسناد");
  lbl_State = pair("lbl_State", "  وضعيت اسناد");
  lbl_Dept = pair("lbl_Dept", "  بخش (شعبه) اسناد");
  lbl_Cond = pair("lbl_Cond", "  شرايط اسناد");
  if (IsDetail()) {
    lbl_AccDetNums = pair("lbl_AccDetNums", "  حساب و تفصيلي");
    // This value is 40 high instead of 20, so the next row moves down by the extra 20. Here it
    // spans 140 to 180 and lbl_CalcTime follows at 186, keeping the usual gap of 6.
    lbl_AccDetNums->SetHeight(40);
    top += 20;
  }
  lbl_CalcTime = pair("lbl_CalcTime", "  تهيه شده در");
  lbl_SWInf = pair("lbl_SWInf", "  نرمافزارها");
  lbl_Untotalized = PlaceControl<TLabel>(this, info, "lbl_Untotalized", 10, top, 380, 20);

  // The items are disabled rather than removed, so the remaining ones keep their numbers.
  if (!bcfApp().IsSWUsable(0))
    for (int item : UnusableItems())
      SetRadioGroupItemEnabled(rg_Category, item, false);
}

QStringList TBalCenterFrame::CategoryItems() const {
  QStringList items;
  for (int item = 0; item < kSummaryItem; ++item)
    items << BalanceReportKindName(item);
  // Item 10 is the one whose kind depends on the columns: kind 12 with eight, kind 10 with a note
  // added with four. ItemKind must agree with this.
  items << (cols8_ ? BalanceReportKindName(12) : BalanceReportKindName(10) + u(" (جهت دفاتر قانوني)"));
  return items;
}

// Without usable access to accounting, the code-set report, the
// classified prints and the four-column summary voucher are out of reach.
std::vector<int> TBalCenterFrame::UnusableItems() const {
  std::vector<int> items{5, 7, 8, 9};
  if (!cols8_)
    items.push_back(kSummaryItem);
  return items;
}

// Built anew at each read, so it follows the latest range and conditions.
QString TBalCenterFrame::BalanceStatement() { return BalanceCommand(*artParams_, conds_, cols8_ != 0); }

void TBalCenterFrame::DoCreate() {
  TChildFrame::DoCreate();
  rg_Category->SetItemIndex(0);
  // Called directly so that the buttons and the form list match the first item, whether or not
  // setting the index raises a click.
  rg_CategoryClick(rg_Category);
  // Cancelling the first dialog aborts the creation. The exception reaches OpenBalanceWindow,
  // which frees the frame.
  if (!EditParams())
    Abort();
  LoadBalances();
  if (rg_Category->CanFocus())
    rg_Category->SetFocus();
}

void TBalCenterFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == Qt::Key_F4 && (shift & ssCtrl) && btn_Close) {
    // The key is cleared before the click so that it is not handled again elsewhere.
    key = 0;
    btn_Close->Click();
  }
}

// The dialog is made without an owner, so the caller has to free it.
TBal4Dlg* TBalCenterFrame::CreateParamsDlg() { return cols8_ ? Create<TBal8Dlg>(nullptr) : Create<TBal4Dlg>(nullptr); }

bool TBalCenterFrame::EditParams() {
  TBal4Dlg* dlg = CreateParamsDlg();
  // Frees the dialog on each way out: OK, Cancel or an exception.
  struct FreeDlg {
    TBal4Dlg* d;
    ~FreeDlg() { d->Free(); }
  } freeDlg{dlg};
  dlg->LoadRange(*artParams_, conds_);
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->SaveRange(*artParams_);
  return true;
}

void TBalCenterFrame::openBalances(const QString& sql) {
  TAccCltApp& a = bcfApp();
  // A dataset of its own borrows the connection of the shared request dataset, whose contents stay
  // untouched.
  TOrvaCDS read;
  read.ProviderName = QString::fromLatin1(FreeCmdDPName);
  read.AppServer = a.ReqCDS()->AppServer;
  read.Host = a.ReqCDS()->Host;
  read.CommandText = sql;
  read.TimeOutPct = 200;
  Screen::SetCursor(crHourGlass);
  TWaitForm* wait = ShowServerReadForm(nullptr);
  // Takes down the wait window and resets the cursor even when the read raises.
  struct Restore {
    TWaitForm* w;
    ~Restore() {
      if (w)
        w->Free();
      Screen::SetCursor(crDefault);
    }
  } restore{wait};
  // Lets the wait window paint before Open blocks.
  ProcessMessages();
  read.Open();

  // The sums arrive as the server adds the stored amounts; the balance
  // dataset holds them as money, one row per code in code order.
  const QStringList amounts =
      cols8_ ? QStringList{QStringLiteral("bal_Deb1"), QStringLiteral("bal_Cre1"), QStringLiteral("bal_Deb2"),
                           QStringLiteral("bal_Cre2"), QStringLiteral("bal_Deb4"), QStringLiteral("bal_Cre4")}
             : QStringList{QStringLiteral("bal_Deb"), QStringLiteral("bal_Cre")};
  // Reached only after the read has succeeded, so a failed read leaves the previous balances in
  // place.
  balCDS_->Close();
  balCDS_->FieldDefs().Clear();
  // The code comes first and the amounts follow in list order; the rows below are filled by
  // position and rely on it.
  balCDS_->FieldDefs().Add(BalanceCodeField(), TFieldType::ftWideString, 50);
  for (const QString& n : amounts)
    balCDS_->FieldDefs().Add(n, TFieldType::ftBCD);
  balCDS_->CreateDataSet();
  // Without this, each appended row would also be recorded as a pending change.
  balCDS_->SetLogChanges(false);
  TField* code = read.FieldByName(BalanceCodeField());
  std::vector<TField*> sums;
  for (const QString& n : amounts)
    sums.push_back(read.FieldByName(n));
  for (read.First(); !read.Eof(); read.Next()) {
    QVariantList row{code->AsString()};
    for (TField* f : sums)
      row << QVariant::fromValue(ServerSumAmount(f));
    // A four-column row holds three values, the code, bal_Deb and bal_Cre; an eight-column row
    // holds seven. If the server returns nothing, the dataset stays open and empty.
    balCDS_->AppendRecord(row);
  }
  balCDS_->First();
}

void TBalCenterFrame::LoadBalances() {
  // The read goes first: if it raises, the report time and the labels still belong to the balances
  // last loaded.
  openBalances(BalanceStatement());
  artParams_->ReportTime = Now();
  artParams_->FYDate = bcfApp().SysInf().CurFYStart;
  ShowParams();
}

void TBalCenterFrame::ShowParams() {
  SetCaption(cols8_ ? u("گزارشهاي 8 ستوني و تغييرات وضعيت مالي حسابها") : u("گزارشهاي 4 ستوني حسابها"));
  const TArtParams& p = *artParams_;
  texts_.Period = p.GetPeriodText();
  texts_.StartDate = dateText(p.GetStartDate());
  texts_.EndDate = dateText(p.GetEndDate());
  if (cols8_) {
    const TSysInf& inf = bcfApp().SysInf();
    // The period before the range begins at a fiscal year's start: the current year for a
    // single-year range, otherwise the range's first year.
    texts_.BeforeStart = dateText(p.SingleFY ? inf.CurFYStart : inf.GetFiscalYearStart(p.FirstFY));
    const TDateTime start = p.GetStartDate();
    // TDateTime counts days, so subtracting 1 gives the day before: a start of 45000 ends the
    // earlier period at 44999. An unset start gives an empty text.
    texts_.BeforeEnd = start > 0 ? dateText(start - 1) : QString();
  }
  texts_.Kinds = p.GetSWKindsText();
  texts_.States = p.GetSWStatesText();
  texts_.Depts = p.GetDeptText();
  texts_.Conds = conds_->AsCaptionStr();
  texts_.CalcTime = p.GetReportTimeText();
  texts_.Breakdown = p.GetBreakdownText();
  texts_.SWSummary = p.GetSWSummaryText();
  texts_.SWDetail = p.GetSWDetailText();
  lbl_Int->SetCaption(texts_.Period);
  lbl_Kind->SetCaption(texts_.Kinds);
  lbl_State->SetCaption(texts_.States);
  lbl_Dept->SetCaption(texts_.Depts);
  // The placeholder goes to the label alone; texts_.Conds stays empty when there are no
  // conditions.
  lbl_Cond->SetCaption(texts_.Conds.isEmpty() ? u(SBalCondNone) : texts_.Conds);
  lbl_CalcTime->SetCaption(texts_.CalcTime);
  lbl_SWInf->SetCaption(texts_.SWSummary);
  lbl_Untotalized->SetCaption(texts_.Breakdown);
  lbl_Untotalized->SetVisible(p.Untotalize);
}

// Turns a list position into a report kind. They differ in one case: item 10 of the eight-column
// window is kind 12.
int TBalCenterFrame::ItemKind(int item) const { return item == kSummaryItem && cols8_ ? 12 : item; }

int TBalCenterFrame::ItemFacility(int item) const { return BalanceItemFacility(cols8_, item); }

// Item 5 and the summary have form kinds of their own, and the other items share one. With four
// columns, item 3 gives 128, item 5 gives 195 and item 10 gives 134.
int TBalCenterFrame::FormKindOf(int item) const {
  if (cols8_)
    return item == 5 ? 196 : item == kSummaryItem ? 531 : 129;
  return item == kSummaryItem ? 134 : item == 5 ? 195 : 128;
}

void TBalCenterFrame::FillFormDefs() {
  // No selection (-1) is treated as item 0.
  const int kind = FormKindOf(std::max(0, rg_Category->ItemIndex()));
  // An unchanged kind keeps the list, and with it the user's choice. Going from item 0 to 3 with
  // four columns stays at 128, while going on to item 5 refills it for 195.
  if (kind == formKind_)
    return;
  formKind_ = kind;
  TAccCltApp& a = bcfApp();
  a.FillFormDefCombo(kind, cb_Zfd, a.GetSettings() ? a.GetSettings()->GetFormDefNum(kind) : -1);
}

// For callers that cannot go on without a form; ChosenFormDef answers -1 in that case instead of
// raising.
void TBalCenterFrame::CheckFormChosen() {
  if (cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SBalNoForm));
}

// Here -1 means that no single department was chosen.
int TBalCenterFrame::ChosenDept() const { return artParams_->AllDepts ? -1 : artParams_->Dept; }

int TBalCenterFrame::ChosenFormDef() const {
  const int i = cb_Zfd->ItemIndex();
  // The object slot of a combo entry carries the form number itself, not an address, so it must
  // never be dereferenced.
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(i)));
}

void TBalCenterFrame::rg_CategoryClick(TObject*) {
  const int item = rg_Category->ItemIndex();
  // Items 7 to 9 can only be printed and hide the form choice; item 6 can only be viewed. Beyond
  // that, a button is enabled only if an opener exists for the item.
  const bool printOnly = item >= 7 && item <= 9;
  btn_View->SetEnabled(!printOnly && FindBalanceOpener(this, item, false));
  lbl_Zfd->SetVisible(!printOnly);
  cb_Zfd->SetVisible(!printOnly);
  btn_Print->SetEnabled(item != 6 && FindBalanceOpener(this, item, true));
  FillFormDefs();
}

void TBalCenterFrame::btn_ChangeClick(TObject*) {
  // Cancel aborts before the read, so the loaded balances stay.
  if (!EditParams())
    Abort();
  LoadBalances();
}

// Reads again with the current range and conditions, without asking.
void TBalCenterFrame::btn_RefreshClick(TObject*) { LoadBalances(); }

// Remembers the settings of the flat report, over the defaults set in the constructor. Several
// neighbouring parameters share a type, so swapped arguments would still compile; check the order
// at the call.
void TBalCenterFrame::StoreRepSettings(const QString& startCode, const QString& endCode, const QString& nameSearch,
                                       const QString& codePattern, int showMode, bool keepZeroed, int treeCtrl,
                                       int level, bool earlierLeaves, int setKey, const QString& sort) {
  FlatConds.StartCode = startCode;
  FlatConds.EndCode = endCode;
  FlatConds.NameSearch = nameSearch;
  FlatConds.CodePattern = codePattern;
  FlatConds.AppCtrl = showMode;
  FlatConds.KeepZeroedSum = keepZeroed;
  FlatConds.TreeCtrl = treeCtrl;
  FlatConds.Level = level;
  FlatConds.IncludePrevLeaves = earlierLeaves;
  FlatConds.SetKey = setKey;
  FlatConds.SortList = sort;
}

// Kept apart from FlatConds, so a change in the code-set report does not alter the flat one.
void TBalCenterFrame::StoreCodeSetSettings(int showMode, bool keepZeroed, int codeSetKey, const QString& sort) {
  CodeSetAppCtrl = showMode;
  CodeSetKeepZeroed = keepZeroed;
  CodeSetKey = codeSetKey;
  CodeSetSort = sort;
}

// Both levels are stored as given; the step of one between them is just the constructor's starting
// value.
void TBalCenterFrame::StoreMDSettings(const QString& startCode, const QString& endCode, int showMode, bool keepZeroed,
                                      int masterLevel, int detailLevel, const QString& masterSort,
                                      const QString& detailSort) {
  MDStartCode = startCode;
  MDEndCode = endCode;
  MDAppCtrl = showMode;
  MDKeepZeroed = keepZeroed;
  MDLevel = masterLevel;
  MDDetLevel = detailLevel;
  MDSort = masterSort;
  MDDetSort = detailSort;
}

// One level but three sort orders, for the master, the detail and the detail below it.
void TBalCenterFrame::StoreMDDSettings(const QString& startCode, const QString& endCode, int showMode, bool keepZeroed,
                                       int masterLevel, const QString& masterSort, const QString& detailSort,
                                       const QString& subDetailSort) {
  MDDStartCode = startCode;
  MDDEndCode = endCode;
  MDDAppCtrl = showMode;
  MDDKeepZeroed = keepZeroed;
  MDDLevel = masterLevel;
  MDDSort = masterSort;
  MDDDetSort = detailSort;
  MDDSubSort = subDetailSort;
}

// Asks the user to confirm when the voucher states call for it, and aborts the caller unless the
// answer is Yes.
void TBalCenterFrame::CheckSummaryVoucherStates() {
  TAccCltApp& a = bcfApp();
  a.OpenReqSQL(VoucherStateCountCommand(*artParams_, conds_));
  TOrvaCDS* ds = a.ReqCDS();
  TVoucherStateCounts counts{};
  {
    // The shared request dataset is closed at the end of this block, also after an exception, so
    // it is not held open while the question waits.
    struct Close {
      TOrvaCDS* d;
      ~Close() { d->Close(); }
    } close{ds};
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // The columns are state, module and count, while the array is indexed by module first: a row
      // of 2, 0, 15 sets counts[0][2] to 15. Rows outside the array's bounds are skipped, and
      // pairs without a row stay zero.
      const int state = ds->Fields()[0]->AsInteger(), sw = ds->Fields()[1]->AsInteger();
      if (state >= 0 && state < 4 && sw >= 0 && sw < VoucherModuleCount)
        counts[size_t(sw)][size_t(state)] = ds->Fields()[2]->AsInteger();
    }
  }
  const QString question = SummaryVoucherStatesQuestion(counts);
  // An empty text means there is nothing to confirm.
  if (question.isEmpty())
    return;
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// ---- the main window's entries ----

void OpenBalanceWindow(TBalCenterFrame* f) {
  // Called by hand because ShowBalanceCenter makes the frame with plain new.
  f->AfterConstruction();
  try {
    f->RunDeferredCreate();
    f->Dock();
  } catch (...) {
    // Until it is docked, the frame is this function's to free. Cancelling the range dialog also
    // ends here, and the rethrow passes the abort on.
    f->Free();
    throw;
  }
}

void ShowBalanceCenter(int cols8) {
  TParentForm* main = TReportParams::MainWindow;
  // Without a main window, the frame gets null for its owner and both parents.
  OpenBalanceWindow(new TBalCenterFrame(main, main, main ? main->MainFrame : nullptr, cols8));
}

void ShowBal4Center() {
  // The right is required before a frame is made or a range is asked.
  bcfApp().RequireRight(FacBal4Center);
  ShowBalanceCenter(0);
}

void ShowBal8Center() {
  bcfApp().RequireRight(FacBal8Center);
  ShowBalanceCenter(1);
}

void RegisterBalanceCommands() {
  // The application object is looked up when the command runs, so registering does not need it
  // yet.
  RegisterMainCommand(QStringLiteral("mi_Rep4"), [] { ShowBal4Center(); });
  RegisterMainCommand(QStringLiteral("mi_Rep8"), [] { ShowBal8Center(); });
}
