/*
 * Opens the clearing worksheet, either as a docked window or as a modal picker returning one
 * number and its remainder. A parameters dialog is loaded from a shared parameter object, checks
 * the input and stores it back. The window then reads the voucher lines, builds the numbers from
 * them and refreshes its status labels. Both lists hold pointers to the same parameters and reach
 * each other through callbacks set in DoCreate, so creation must have run before parameters are
 * applied. Keys go to the active list, and messages asking for the account, the detail or a ledger
 * are answered from the parameters and the current line.
 */
#include "treasury/reconciliation/ui/ClearingFrame.h"

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/CLRNumPicker.h"
#include "treasury/reconciliation/ui/CLRTranses.h"
#include "treasury/reconciliation/ui/ClearingParams.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconDlg.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainCommands.h"

#include <algorithm>

const char* const SClearingNoForm = "فرم گزارش انتخاب نشده است.";

VIVUR_DEFINE_CLASS(TClearingContentFrame, TFrame, nullptr, [](TClassBuilder<TClearingContentFrame>&) {})
VIVUR_DEFINE_CLASS(TClearingDlg, TReportDlg, nullptr, [](TClassBuilder<TClearingDlg>&) {})
VIVUR_DEFINE_CLASS(TClearingFrame, TChildFrame, nullptr, [](TClassBuilder<TClearingFrame>&) {})

namespace {

// Size of the content page; the dialog adds its margins, page tabs and button row to these, so a
// change here moves the whole layout.
constexpr int kCdWidth = 560, kCdHeight = 400;

QString cfu(const char* s) { return QString::fromUtf8(s); }

// Throws instead of returning null, so callers can use the reference without a test of their own.
TAccCltApp& cfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the clearing worksheet needs the application object"));
  return *a;
}

// The key of the chosen item, not its index. CheckParams refuses keys below 1 for a currency but
// below 0 for a clearing kind, so key 0 is a valid kind.
int cfChosen(const TComboBox* combo) { return reconui::ChosenKey(combo); }

TLabel* cfLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return reconui::DialogLabel(owner, parent, name, caption, top, kCdWidth);
}

TComboBox* cfCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  return reconui::DialogCombo(owner, parent, name, left, top, width);
}

// Hands back the frame's own type, so DoCreate can place a new list in its panel and keep the
// typed pointer in one expression.
template <class F>
F* cfMake(F* frame, TWinControl* parent) {
  reconui::PlaceSubFrame(frame, parent);
  return frame;
}

}  // namespace

// ---- the dialog ----

void TClearingContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kCdWidth, kCdHeight);
  // Left edge shared by the fields: 560 - 380 = 180, so a field 180 wide ends at 360 and leaves
  // the rest of the row to its label.
  const int code = kCdWidth - 380;
  cfLabel(this, this, "lbl_AccCode", "كد حساب", 10);
  edt_AccCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_AccCode", code, 10, 180, 24);
  AttachCodePicker(edt_AccCode, true);
  edt_AccCode->SetHint(cfu("انتخاب حساب"));
  cfLabel(this, this, "lbl_DetCode", "كد تفصيلي (اختياري)", 42);
  edt_DetCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetCode", code, 42, 180, 24);
  AttachCodePicker(edt_DetCode, false);
  edt_DetCode->SetHint(cfu("انتخاب تفصيلي"));
  cb_OtherCurr = PlaceControl<TCheckBox>(this, this, "cb_OtherCurr", 10, 76, kCdWidth - 20, 22);
  cb_OtherCurr->SetCaption(cfu("بجاي واحد پول (ارز) اصلي سيستم از واحد زير استفاده شود"));
  // Reacts to the user's click. Load sets the same enabled state itself, so the combo is right
  // from the start whether or not setting the tick in code raises the event.
  cb_OtherCurr->OnClick = [this](TObject*) { cb_Curr->SetEnabled(cb_OtherCurr->Checked()); };
  cfLabel(this, this, "lbl_Curr", "واحد پول (ارز)", 104);
  cb_Curr = cfCombo(this, this, "cb_Curr", code, 104, 180);
  cfLabel(this, this, "lbl_FocusedNum", "شماره موکد", 136);
  cb_FocusedNum = cfCombo(this, this, "cb_FocusedNum", code, 136, 180);
  // The order matters: the item's index is stored as NumKind, 0 to 2, so moving an item changes
  // the meaning of parameters already held.
  for (const char* s : {"شماره سررسید", "شماره عطف", "شماره ارجاع"})
    cb_FocusedNum->Items()->Add(cfu(s));
  cfLabel(this, this, "lbl_BitNum", "نوع تصفيه", 168);
  cb_BitNum = cfCombo(this, this, "cb_BitNum", code, 168, 180);
  cb_IncludeIsCleared = PlaceControl<TCheckBox>(this, this, "cb_IncludeIsCleared", 10, 200, kCdWidth - 20, 22);
  cb_IncludeIsCleared->SetCaption(cfu("موارد تسویه شده بازنمایی شوند"));
  cb_IncludeHasNotFNum = PlaceControl<TCheckBox>(this, this, "cb_IncludeHasNotFNum", 10, 226, kCdWidth - 20, 22);
  cb_IncludeHasNotFNum->SetCaption(cfu("موارد فاقد شماره موکد بازنمایی شوند"));
  auto* forms = PlaceControl<TGroupBox>(this, this, "gb_Forms", 10, 256, kCdWidth - 20, 90);
  forms->SetCaption(cfu("فرم گزارش"));
  cfLabel(this, forms, "lbl_TransZfd", "رخدادها", 22);
  cb_TransZfd = cfCombo(this, forms, "cb_TransZfd", 20, 22, kCdWidth - 230);
  cfLabel(this, forms, "lbl_FNumZfd", "شماره هاي موکد", 54);
  cb_FNumZfd = cfCombo(this, forms, "cb_FNumZfd", 20, 54, kCdWidth - 230);
}

// Fills the page from the parameters. With gridBuilt the two form combos are locked, because
// ApplyParams hands a form to a list only before the first parameters are in place; Store
// recognises the lock by the disabled combo.
void TClearingContentFrame::Load(const TCLRTransParams& p, bool gridBuilt) {
  TAccCltApp& a = cfApp();
  edt_AccCode->SetText(p.AccCode);
  edt_DetCode->SetText(p.DetKey > 0 ? p.DetCode : QString());
  cb_OtherCurr->SetChecked(!p.MainCurr);
  a.FillCurrUnitCombo(cb_Curr, p.MainCurr ? -1 : p.CurrUnit);
  // The main currency shows as no selection; the unit combo counts only while the other-currency
  // box is ticked.
  if (p.MainCurr)
    cb_Curr->SetItemIndex(-1);
  cb_Curr->SetEnabled(!p.MainCurr);
  // A kind outside 0 to 2 is brought to the nearest item, so 5 selects the third and -1 the first.
  cb_FocusedNum->SetItemIndex(std::clamp(p.NumKind, 0, 2));
  a.FillCheckMarkCombo(0, cb_BitNum, p.ClearingKind);
  cb_IncludeIsCleared->SetChecked(p.IncludeCleared);
  cb_IncludeHasNotFNum->SetChecked(p.IncludeWithoutNum);
  a.FillFormDefCombo(CLRTransesKind, cb_TransZfd, p.ZfdNum);
  a.FillFormDefCombo(CLRFNumsKind, cb_FNumZfd, p.FNumsZfdNum);
  cb_TransZfd->SetEnabled(!gridBuilt);
  cb_FNumZfd->SetEnabled(!gridBuilt);
}

// The dialog edits its own filter definition, a copy made in Load and written back in Store, so
// the caller's filter stays as it was until then. The holder component owns the copy and frees it
// in the destructor.
TClearingDlg::TClearingDlg(TComponent* owner) : TReportDlg(owner) {
  holder_ = Create<TComponent>(nullptr);
  filter_ = Create<TFilterDef>(holder_);
  filter_->Kind = CLRTransFilterKind;
}

TClearingDlg::~TClearingDlg() { holder_->Free(); }

void TClearingDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(cfu("کاربرگ تسویه"));
  SetClientWidth(kCdWidth + 20);
  SetClientHeight(kCdHeight + 110);
  // The pages end at 6 + 456 = 462, and the buttons start at 470 in a client area 510 high, so
  // they stay clear of each other.
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kCdWidth + 8, kCdHeight + 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوی");
  ContentFrame = FillPage<TClearingContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = AddPage(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = FillPage<TPOBArtParamsFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  auto* box = MakeControl<TGroupBox>(this, ts_Filter, QStringLiteral("gb_Filter"));
  box->SetAlign(alClient);
  box->SetCaption(cfu("شرايط رخدادها"));
  FilterFrame = MakeControl<TFilterCDSFrame>(this, box, QStringLiteral("FilterFrame"));
  FilterFrame->SetAlign(alClient);
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتیب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Order, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
  if (btn_OK)
    btn_OK->SetBounds(kCdWidth - 86, kCdHeight + 70, 96, 28);
  if (btn_Cancel)
    btn_Cancel->SetBounds(kCdWidth - 190, kCdHeight + 70, 96, 28);
}

// The filter and sort pages are both given the lines dataset's definition, which offers them its
// fields; Store passes the same dataset when it writes the sort list back.
void TClearingDlg::Load(const TCLRTransParams& p, bool gridBuilt) {
  TReconDD_DM& dm = RequireReconDD();
  ContentFrame->Load(p, gridBuilt);
  RangeFrame->LoadRange(p.ArtParams());
  filter_->Assign(p.Filter());
  FilterFrame->LoadFilterDef(dm.dsd_CLRTranses, filter_, false);
  SortFrame->LoadFields(p.Sort(), dm.dsd_CLRTranses, true, false);
}

// Checks the input and leaves the resolved account and detail in members. Store copies those
// members rather than the boxes, so it must follow a successful run of this. The first failure
// throws, and later checks are not reached.
void TClearingDlg::CheckParams() {
  TAccCltApp& a = cfApp();
  TClearingContentFrame& c = *ContentFrame;
  // The account as the reconciliation's dialog takes it.
  QString code = c.edt_AccCode->GetCleanText().trimmed();
  if (code.isEmpty())
    throw Exception(cfu(SReconNoAcc));
  int key = -1, level = 0;
  // Resolving may change the code, so the result goes back into the box and is the one looked up
  // next.
  TSelectAccByTreeDlg::ResolveAccCode(2, key, code, level);
  c.edt_AccCode->SetText(code);
  int childDigits = 0, dept = 0;
  bool deptFree = false;
  QString name;
  a.GetAccInfByCode(code, key, level, childDigits, dept, name, deptFree);
  accCode_ = code;
  accName_ = name;
  accKey_ = key;
  // The detail likewise; empty is none.
  const QString typed = c.edt_DetCode->GetCleanText().trimmed();
  // Cleared first, so a detail found in an earlier, refused attempt does not survive when the user
  // empties the box and tries again.
  detKey_ = 0;
  detCode_.clear();
  detName_.clear();
  if (!typed.isEmpty()) {
    QString det = typed;
    int detKey = -1, detLevel = 0;
    TSelectDetByTreeDlg::ResolveDetCode(0, detKey, det, detLevel);
    c.edt_DetCode->SetText(det);
    QString detName;
    a.GetDetInfByCode(det, detKey, detLevel, childDigits, dept, detName, deptFree);
    // A detail that still has digits below it is a group and is refused. The account gets no such
    // test, so one with children is accepted.
    if (childDigits > 0)
      throw Exception(FormatV(cfu(SDetNotLeaf), det, detName));
    detKey_ = detKey;
    detCode_ = det;
    detName_ = detName;
  }
  if (c.cb_OtherCurr->Checked() && cfChosen(c.cb_Curr) <= 0)
    throw Exception(cfu(SReconNoCurr));
  if (cfChosen(c.cb_BitNum) < 0)
    throw Exception(cfu(SReconNoBitNum));
  RangeFrame->ValidateRange();
  // Tested by index, since here it matters that some item is selected in each combo; locked combos
  // are tested too.
  if (c.cb_TransZfd->ItemIndex() < 0 || c.cb_FNumZfd->ItemIndex() < 0)
    throw Exception(cfu(SClearingNoForm));
}

void TClearingDlg::Store(TCLRTransParams& p) {
  TClearingContentFrame& c = *ContentFrame;
  p.AccCode = accCode_;
  p.AccName = accName_;
  p.AccKey = accKey_;
  p.DetCode = detCode_;
  p.DetName = detName_;
  p.DetKey = detKey_;
  p.MainCurr = !c.cb_OtherCurr->Checked();
  p.CurrUnit = p.MainCurr ? 0 : cfChosen(c.cb_Curr);
  // No selection gives index -1, which is stored as kind 0.
  p.NumKind = std::max(0, c.cb_FocusedNum->ItemIndex());
  p.ClearingKind = cfChosen(c.cb_BitNum);
  p.IncludeCleared = c.cb_IncludeIsCleared->Checked();
  p.IncludeWithoutNum = c.cb_IncludeHasNotFNum->Checked();
  // Locked combos leave both form numbers in the parameters untouched, in line with the grids
  // already built from them.
  if (c.cb_TransZfd->Enabled()) {
    p.ZfdNum = cfChosen(c.cb_TransZfd);
    p.FNumsZfdNum = cfChosen(c.cb_FNumZfd);
  }
  RangeFrame->SaveRange(p.ArtParams());
  p.Filter()->Assign(filter_);
  p.Sort()->SetSortList(SortFrame->GetSortList(), RequireReconDD().dsd_CLRTranses);
}

// Returns false when the dialog was not accepted; EditParams then leaves the lists and the status
// as they are.
bool ExecuteClearingDlg(TCLRTransParams& p, bool gridBuilt) {
  return RunDialog<TClearingDlg>([&](TClearingDlg* d) { d->Load(p, gridBuilt); },
                                 [&](TClearingDlg* d) { d->Store(p); });
}

// ---- the window ----

TClearingFrame::TClearingFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, bool selectionMode)
    : TChildFrame(owner, parentForm, parentFrame, 3),
      params_(std::make_unique<TCLRTransParams>()),
      selectionMode_(selectionMode) {
  CreateMode = 2;
}

TClearingFrame::~TClearingFrame() = default;

void TClearingFrame::AfterConstruction() {
  TChildFrame::AfterConstruction();
  SetCaption(cfu("کاربرگ تسويه"));
  pnl_Status = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Status"));
  pnl_Status->SetAlign(alTop);
  pnl_Status->SetHeight(78);
  lbl_AccInf = PlaceControl<TLabel>(this, pnl_Status, "lbl_AccInf", 320, 6, 400, 20);
  lbl_DetInf = PlaceControl<TLabel>(this, pnl_Status, "lbl_DetInf", 320, 30, 400, 20);
  lbl_FocusedNum = PlaceControl<TLabel>(this, pnl_Status, "lbl_FocusedNum", 320, 54, 400, 20);
  lbl_BitName = PlaceControl<TLabel>(this, pnl_Status, "lbl_BitName", 10, 6, 300, 20);
  lbl_CurrInf = PlaceControl<TLabel>(this, pnl_Status, "lbl_CurrInf", 10, 30, 300, 20);
  pnl_Main = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Main"));
  pnl_Main->SetAlign(alClient);
  pnl_FocusedNums = MakeControl<TPanel>(this, pnl_Main, QStringLiteral("pnl_FocusedNums"));
  pnl_FocusedNums->SetAlign(alRight);
  pnl_FocusedNums->SetWidth(285);
  // Aligned to the same side as the numbers panel, the splitter divides it from the lines panel,
  // which takes what is left.
  spl_FNum = MakeControl<TSplitter>(this, pnl_Main, QStringLiteral("spl_FNum"));
  spl_FNum->SetAlign(alRight);
  spl_FNum->SetMinSize(120);
  pnl_Transes = MakeControl<TPanel>(this, pnl_Main, QStringLiteral("pnl_Transes"));
  pnl_Transes->SetAlign(alClient);
}

// The lines list comes first because the numbers list takes its pointer. The callbacks then join
// them: a changed line rebuilds the numbers, and following a row in one list moves the other.
void TClearingFrame::DoCreate() {
  TChildFrame::DoCreate();
  transes_ = cfMake(new TCLRTransesCDSFrame(this, params_.get(), selectionMode_), pnl_Transes);
  nums_ = cfMake(new TCLRFocusedNumsCDSFrame(this, params_.get(), transes_, selectionMode_), pnl_FocusedNums);
  transes_->OnNumbersChanged = [this] { nums_->BuildNumbers(); };
  transes_->CurrentFNum = [this] { return nums_->CurrentNumber(); };
  transes_->FindSuitable = [this](Currency amount, bool& found) { return nums_->FindSuitableNumber(amount, found); };
  transes_->OnFollow = [this](int num) { LocateNumber(num); };
  transes_->OnChangeParams = [this] { EditParams(); };
  transes_->OnActivated = [this](TChildFrame* f) { setActive(f); };
  nums_->OnFollow = [this](int num) { LocateNumberLines(num); };
  nums_->OnActivated = [this](TChildFrame* f) { setActive(f); };
  // A selection closes the modal window with mrOk; PickClearingNumber then reads the current row,
  // so the number passed here is not needed.
  nums_->OnSelect = [this](int) { SetModalResult(mrOk); };
  // Tests picker_ at the time of the call, since it is assigned after construction and stays null
  // in the docked window.
  nums_->AfterBuild = [this] {
    if (picker_)
      picker_->MarkCurrentVoucherNumbers(nums_->DynCDS.get());
  };
  if (selectionMode_) {
    SetCaption(cfu("انتخاب شماره موکد"));
    if (pnl_Top)
      pnl_Top->SetVisible(false);
  }
  active_ = transes_;
}

// Opens the docked worksheet. The account and detail found on the active screen become the
// dialog's starting values, and the window is docked only once the dialog has been accepted and
// the lists are filled.
void TClearingFrame::ShowClearingFrame() {
  TAccCltApp& a = cfApp();
  a.RequireRight(ClearingFacility);
  TParentForm* main = TReportParams::MainWindow ? TReportParams::MainWindow : FindMainParentForm();
  // The account and detail of the screen the user is on, asked before the
  // worksheet becomes the active one.
  const qintptr acc = main ? main->AskActiveFrameResult(tmmAskAccKey) : 0;
  const qintptr det = main ? main->AskActiveFrameResult(tmmAskDetKey) : 0;
  auto* f = new TClearingFrame(main, main, main ? main->MainFrame : FindHomeFrame(), false);
  f->AfterConstruction();
  try {
    if (acc > 0)
      f->params_->SetAccountByKey(int(acc));
    if (det > 0)
      f->params_->SetDetailByKey(int(det));
    f->RunDeferredCreate();
    // Cancelling frees the frame and leaves through Abort, whose EAbort ends the command quietly.
    // The EAbort handler below therefore rethrows without freeing; a second Free would hit a
    // deleted object.
    if (!f->EditParams()) {
      f->Free();
      Abort();
    }
    f->active_ = f->transes_;
    f->Dock();
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    f->Free();
    throw;
  }
}

// Runs the worksheet as a modal picker. On false, num and rem keep the caller's values; on true
// both come from the same current row of the numbers list.
bool TClearingFrame::PickClearingNumber(TCLRNumPicker* picker, int& num, Currency amount, Currency& rem) {
  TAccCltApp& a = cfApp();
  a.RequireRight(ClearingFacility);
  TParentForm* main = TReportParams::MainWindow ? TReportParams::MainWindow : FindMainParentForm();
  auto* f = new TClearingFrame(main, main, nullptr, true);
  // Frees the frame on each way out, early returns and exceptions included.
  struct Freed {
    TClearingFrame* f;
    ~Freed() { f->Free(); }
  } freed{f};
  f->AfterConstruction();
  // Its own window over the editor, large enough for both lists.
  f->FloatFormSpec->PosInfSet = true;
  f->FloatFormSpec->Position = poMainFormCenter;
  f->FloatFormSpec->Width = 960;
  f->FloatFormSpec->Height = 640;
  // A copy, so a change of parameters inside this window does not reach the picker's own.
  f->params_->Assign(picker->Params());
  // Must precede ApplyParams: the numbers are built there, and AfterBuild marks the voucher's
  // numbers only if the picker is already known.
  f->picker_ = picker;
  f->RunDeferredCreate();
  f->active_ = f->nums_;
  f->ApplyParams();
  // Set after ApplyParams, which passes the form numbers to the lists only while this is false.
  // From here on the parameters dialog opens with its form combos locked.
  f->paramsEdited_ = true;
  // On the current number in both lists, else on the one suitable for the
  // amount, else on the first rows.
  bool found = false;
  // A number of 0 or less means none yet. One that is given but absent from the list, say 7 when
  // its lines are filtered out, falls through to the search by amount.
  if (num > 0 && f->LocateNumber(num)) {
    f->LocateNumberLines(num);
  } else {
    // The search already leaves the numbers list on its find, so only the lines have to be moved
    // to it.
    const int suitable = f->nums_->FindSuitableNumber(amount, found);
    if (found) {
      f->LocateNumberLines(suitable);
    } else {
      f->nums_->DynCDS->First();
      f->transes_->DynCDS->First();
    }
  }
  if (f->ShowModalFrame() != mrOk)
    return false;
  TDataSet* nums = f->nums_->DynCDS.get();
  // Accepting an empty list counts as no choice, as there is no row to read the remainder from.
  if (!nums->Active() || nums->IsEmpty())
    return false;
  num = f->CurrentNumber();
  rem = nums->FieldByName(QStringLiteral("clr_RemDebPos"))->AsCurrency();
  return true;
}

bool TClearingFrame::EditParams() {
  if (!ExecuteClearingDlg(*params_, paramsEdited_))
    return false;
  ApplyParams();
  paramsEdited_ = true;
  return true;
}

// The order is fixed: the numbers are built from the lines, so the lines must be read first. Form
// numbers are passed only on the first run, and only to a list whose creation is not yet done.
void TClearingFrame::ApplyParams() {
  RequireReconDD();
  if (!paramsEdited_) {
    if (!transes_->CreateDone())
      transes_->SetZfdNum(params_->ZfdNum);
    if (!nums_->CreateDone())
      nums_->SetZfdNum(params_->FNumsZfdNum);
  }
  transes_->ApplyCLRParams();
  nums_->BuildNumbers();
  UpdateStatus();
}

void TClearingFrame::UpdateStatus() {
  const TCLRTransParams& p = *params_;
  lbl_AccInf->SetCaption(FormatV(cfu("حساب: %s  %s"), p.AccCode, p.AccName));
  lbl_DetInf->SetCaption(p.DetKey > 0 ? FormatV(cfu("تفصيلي: %s  %s"), p.DetCode, p.DetName) : QString());
  lbl_BitName->SetCaption(FormatV(cfu("نوع تصفيه: %s"), cfApp().GetClearingKindName(p.ClearingKind)));
  lbl_CurrInf->SetCaption(FormatV(cfu("مبتني بر %s"), p.CurrencyText()));
  lbl_FocusedNum->SetCaption(FormatV(cfu("شماره موکد: %s"), TCLRTransParams::NumKindName(p.NumKind)));
}

// Answers 0 while there is no numbers list, the same value that stands for no number; the two
// locating methods answer false in that case.
int TClearingFrame::CurrentNumber() const { return nums_ ? nums_->CurrentNumber() : 0; }

bool TClearingFrame::LocateNumber(int num) { return nums_ && nums_->LocateNumber(num); }

bool TClearingFrame::LocateNumberLines(int num) { return transes_ && transes_->LocateNumber(num); }

// Handles the window's own keys first, then lets the active list have the rest. Setting key to 0
// marks it as used. Escape cancels only in the picker; in the docked window it goes on to the
// list.
void TClearingFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == QtKeyToVK(Qt::Key_Escape) && selectionMode_) {
    key = 0;
    SetModalResult(mrCancel);
    return;
  }
  if (key == QtKeyToVK(Qt::Key_F4) && (shift & (1u << ssCtrl)) && btn_Close) {
    key = 0;
    btn_Close->Click();
    return;
  }
  if (active_ && key != 0)
    active_->FrameKeyDown(key, shift);
}

bool TClearingFrame::SetFocusControl(TWinControl* control) {
  if (active_)
    return active_->SetFocusControl(control);
  return TChildFrame::SetFocusControl(control);
}

// Answers three groups of messages itself and passes the others to the base class. Result is 0
// unless an answer is found or a ledger is opened, so the sender can tell when nothing was done.
void TClearingFrame::WndProc(TMessage& message) {
  const unsigned msg = message.Msg;
  const bool ledger =
      msg == tmmAccDetTrans || msg == tmmAccDetDateLedger || msg == tmmAccDetTagTrans || msg == tmmAccDetTagDateLedger;
  if (msg != tmmAskAccKey && msg != tmmAskDetKey && !ledger) {
    TChildFrame::WndProc(message);
    return;
  }
  const TCLRTransParams& p = *params_;
  TOrvaCDS* ds = transes_ ? transes_->DynCDS.get() : nullptr;
  const bool hasLine = ds && ds->Active() && !ds->IsEmpty();
  message.Result = 0;
  // Comes from the parameters, so it is answered even when the list has no lines.
  // ShowClearingFrame asks the active frame this same question.
  if (msg == tmmAskAccKey) {
    message.Result = p.AccKey;
    return;
  }
  if (msg == tmmAskDetKey) {
    message.Result = p.DetKey;
    // Without a chosen detail: the current line's first one.
    if (message.Result <= 0 && hasLine)
      for (const char* n : {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"})
        if (TField* f = ds->FindField(QString::fromLatin1(n)); f && f->AsInteger() > 0) {
          // The first positive level wins: with tr_Det1Key at 0 and tr_Det2Key at 31 the answer is
          // 31. A level missing from the dataset is skipped.
          message.Result = f->AsInteger();
          break;
        }
    return;
  }
  // The account's operations and date ledgers: with the chosen detail at
  // the line's level of it, else with the line's details (and tags).
  if (!hasLine)
    return;
  TTransMDRepDrill drill;
  // Points at the worksheet's own parameters, not at a copy.
  drill.ArtParams = &p.ArtParams();
  drill.Floating = Floating;
  drill.TransKey = ds->GetFieldInt(QStringLiteral("tr_Key"));
  if (msg == tmmAccDetTagTrans || msg == tmmAccDetTagDateLedger)
    TArtMD_DD_DM::ReadTransAccDetsTags(ds, drill.MasterKey, drill.DetKeys, drill.Tags);
  else
    TArtMD_DD_DM::ReadTransAccDets(ds, drill.MasterKey, drill.DetKeys);
  // Replaces the account read from the line, so the ledger opens for the worksheet's account,
  // whatever level the line's own key stands for.
  drill.MasterKey = p.AccKey;
  // Keeps the chosen detail in its place and zeroes the others: with detail 40, a line holding 12,
  // 40, 0 gives 0, 40, 0. A line without it gives zeros throughout.
  if (p.DetKey > 0)
    for (int& det : drill.DetKeys)
      det = det == p.DetKey ? det : 0;
  if (drill.MasterKey < 1)
    return;
  // Openers are looked up by message, so this window needs no knowledge of the ledger windows.
  // With none registered, Result stays 0.
  const TTransMDRepOpener* opener = FindTransMDRepOpener(msg);
  if (!opener || !*opener)
    return;
  (*opener)(drill);
  message.Result = 1;
}

// Ties the menu command to the docked worksheet; the right is checked when the command runs, not
// at registration.
void RegisterClearingCommands() {
  RegisterMainCommand(QStringLiteral("mi_Clearing"), [] { TClearingFrame::ShowClearingFrame(); });
}
