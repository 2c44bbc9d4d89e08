/*
 * Lists, edits, reorders and prints the payroll field definitions of kinds 1, 2, 3 and 7. One base
 * screen does the shared work on columns named through the kind's prefix, and four small
 * subclasses add the kind's defaults, checks and held-data query. A screen opens read-only;
 * entering edit mode takes the kind through TActMngr and makes the dataset writable, and leaving
 * it or destroying the screen gives the kind back. A row change passes the rights check, then the
 * checks before post or delete, which note the row's key in pendingKey_; after the apply that key
 * tells the client field manager what to add, reload or drop. The dialog frame works on the list's
 * dataset and copies the list's edit state, and the print template sorts by the same order column.
 */
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WFieldDefRules.h"
#include "payroll/definitions/ui/WFieldUsageDlg.h"
#include "payroll/definitions/ui/WFieldsRefImport.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WCltFieldMngr.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/ParentForm.h"

#include <algorithm>
#include <vector>

// Stays at global scope because Qt's Q_INIT_RESOURCE cannot be used inside a namespace. Both frame
// constructors call it so that the form texts under :/wdefsforms are registered before
// DfmResources reads them.
static void initWFieldDefFormResources() { Q_INIT_RESOURCE(wdefsforms); }

VIVUR_DEFINE_CLASS(TWBaseFieldDefCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWBaseFieldDefCDSFrame>& b) {
  using F = TWBaseFieldDefCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_EditMode", &F::btn_EditMode);
  b.MemberField("btn_MoveUp", &F::btn_MoveUp);
  b.MemberField("btn_MoveDown", &F::btn_MoveDown);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_EditModeClick", &F::btn_EditModeClick);
  b.Method("btn_MoveUpClick", &F::btn_MoveUpClick);
  b.Method("btn_MoveDownClick", &F::btn_MoveDownClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWFixFieldDefCDSFrame, TWBaseFieldDefCDSFrame, nullptr, [](TClassBuilder<TWFixFieldDefCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWWRFieldDefCDSFrame, TWBaseFieldDefCDSFrame, nullptr, [](TClassBuilder<TWWRFieldDefCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWMainFieldDefCDSFrame, TWBaseFieldDefCDSFrame, nullptr,
                   [](TClassBuilder<TWMainFieldDefCDSFrame>& b) {
                     b.MemberField("btn_ImportRefs", &TWMainFieldDefCDSFrame::btn_ImportRefs);
                     b.Method("btn_ImportRefsClick", &TWMainFieldDefCDSFrame::btn_ImportRefsClick);
                   })
VIVUR_DEFINE_CLASS(TWTransFieldDefCDSFrame, TWBaseFieldDefCDSFrame, nullptr,
                   [](TClassBuilder<TWTransFieldDefCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWFieldDefDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWFieldDefDlgFrame>& b) {
  b.MemberField("btn_EditMode", &TWFieldDefDlgFrame::btn_EditMode);
  b.Method("btn_EditModeClick", &TWFieldDefDlgFrame::btn_EditModeClick);
})
VIVUR_DEFINE_CLASS(TWFieldDefPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWFieldDefPrnTmpl>&) {})

namespace {

constexpr int kWfdPayrollSW = 4;
constexpr int kWfdPrint = 973;
// These are Windows virtual key codes, compared directly with the key that FrameKeyDown receives.
constexpr quint16 kWfdF9 = 120, kWfdEnter = 13, kWfdInsert = 45, kWfdUp = 38, kWfdDown = 40;

QString wfd(const char* s) { return QString::fromUtf8(s); }

// Gives a reference, so callers need no null test; with no application object the exception ends
// the operation instead.
TAccCltApp& wfdApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// The screen's caption: the main window's entry of the kind.
const char* wfdTitle(int kind) {
  // Doubles as the test for a valid kind: the screen's constructor calls it only for the exception
  // that other numbers raise.
  switch (kind) {
    case 1: return "فیلدهای مشخصات پایه پرسنلی";
    case 2: return "فیلدهای اطلاعات متغیر ماهانه";
    case 3: return "فیلدهای اطلاعات اصلی حقوق";
    case 7: return "فیلدهای رخدادها";
    default: throw Exception(QStringLiteral("Sys Error - Invalid field kind %1").arg(kind));
  }
}

// The facility of deleting a field holding data.
int wfdHasDataRight(int kind) {
  // Kind 7 takes the default branch. No exception is needed here, since the screen's constructor
  // has already refused unknown kinds.
  switch (kind) {
    case 1: return 1115;
    case 2: return 1116;
    case 3: return 1117;
    default: return 1118;
  }
}

// Must stay paired with wfdEndEdit, case by case: a kind taken here and given back as another
// would stay taken.
void wfdStartEdit(int kind) {
  switch (kind) {
    case 1: TActMngr::StartPersFieldsDef(); break;
    case 2: TActMngr::StartMonthFieldsDef(); break;
    case 3: TActMngr::StartSalaryFieldsDef(); break;
    default: TActMngr::StartEventFieldsDef(); break;
  }
}

void wfdEndEdit(int kind) {
  switch (kind) {
    case 1: TActMngr::EndPersFieldsDef(); break;
    case 2: TActMngr::EndMonthFieldsDef(); break;
    case 3: TActMngr::EndSalaryFieldsDef(); break;
    default: TActMngr::EndEventFieldsDef(); break;
  }
}

// Holds the living screens without owning them: the constructor adds a screen and the destructor
// removes it, so openScreen finds no dangling pointers. As a function-local static, the list is
// built on first use.
std::vector<TWBaseFieldDefCDSFrame*>& wfdScreens() {
  static std::vector<TWBaseFieldDefCDSFrame*> screens;
  return screens;
}

// Looks at Ctrl, Shift and Alt only, so other bits in the state, such as a mouse button, do not
// spoil a shortcut.
bool wfdNoShift(TShiftState shift) { return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == 0; }
// True when the given modifier is down and the other two are not: Ctrl+Shift+Up, for instance,
// fails the test for ssCtrl.
bool wfdOnly(TShiftState shift, TShiftStateFlag item) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (1u << item);
}

// A column the kind does not have counts as empty, so a required column that is absent is refused
// in the same way as a blank one.
bool wfdEmpty(const TField* f) { return !f || f->IsNull(); }
// Tolerates an absent column and leaves a null one untouched, so that clearing does not write to a
// field that holds nothing.
void wfdClear(TField* f) {
  if (f && !f->IsNull())
    f->Clear();
}

}  // namespace

// ---- the screen ----

TWBaseFieldDefCDSFrame::TWBaseFieldDefCDSFrame(int kind)
    : TReportCDSFrame(std::make_unique<TReportParams>(WFieldDefDD().GetDataDef(kind),
                                                      TWFieldDefDD_DM::GetListKind(kind), 0, false, nullptr)),
      kind_(kind) {
  // The base class has already been given the kind's data definition and list kind by the time
  // this body runs.
  initWFieldDefFormResources();
  (void)wfdTitle(kind);  // refuses another kind
  MstSearchField = Col("Name");
  // The hooks are set before the dataset is first opened here, so the first open already fills
  // bound_, which the checks depend on.
  DynCDS->AfterOpen = [this](TDataSet*) { BindFields(); };
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
  wfdScreens().push_back(this);
}

// Leaves the screen list first, so openScreen can no longer pick a screen that is being destroyed.
TWBaseFieldDefCDSFrame::~TWBaseFieldDefCDSFrame() {
  auto& screens = wfdScreens();
  screens.erase(std::remove(screens.begin(), screens.end(), this), screens.end());
  // A screen that goes without closing still gives its kind back.
  if (editMode_) {
    editMode_ = false;
    // An exception must not leave a destructor, so a failed release is swallowed here;
    // LeaveEditMode is the path that reports it.
    try {
      wfdEndEdit(kind_);
    } catch (...) {
    }
  }
}

// The order counts: the inherited form text comes first, then this class's layer over it. The
// subclasses append their own layer in the same way.
QStringList TWBaseFieldDefCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWBaseFieldDefCDSFrame.dfm"));
}

void TWBaseFieldDefCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(wfd(wfdTitle(kind_)));
}

// Lets the shared code name a column by its suffix alone while each kind keeps its own column
// prefix.
QString TWBaseFieldDefCDSFrame::Col(const char* suffix) const {
  return TWFieldDefDD_DM::GetColName(kind_, QLatin1String(suffix));
}

// Gives null for a column the kind lacks or before the first open. Callers that use the result
// without a test must therefore ask only for columns of their own kind, as the kind_ != 3
// conditions around RangeCtrl do.
TField* TWBaseFieldDefCDSFrame::Bound(const char* suffix) const { return bound_.value(QLatin1String(suffix)); }

int TWBaseFieldDefCDSFrame::CurrentKey() const { return CurrentRowInt(*DynCDS, Col("Key")); }

// Looks up the field's visible number, not its key, and gives false while the dataset is closed.
bool TWBaseFieldDefCDSFrame::LocateNum(int num) {
  return DynCDS->Active() && DynCDS->Locate(Col("Num"), QVariant(num));
}

namespace {

// The columns the screens bind, each prefixed by the kind's prefix where
// the kind has it.
const char* const kWfdBoundSuffixes[] = {"Key",
                                         "Order",
                                         "Num",
                                         "Name",
                                         "DataType",
                                         "EnumGroupKey",
                                         "CurrUnitFieldKey",
                                         "AmntUnitFieldKey",
                                         "IsPickList",
                                         "PickList",
                                         "OName",
                                         "Note",
                                         "StrLen",
                                         "Nullable",
                                         "RangeCtrl",
                                         "MinInt",
                                         "MaxInt",
                                         "MinFloat",
                                         "MaxFloat",
                                         "MinCurr",
                                         "MaxCurr",
                                         "MinDate",
                                         "MaxDate",
                                         "MinTime",
                                         "MaxTime",
                                         "MinDateTime",
                                         "MaxDateTime",
                                         "MinDuration",
                                         "MaxDuration",
                                         "DefEnum",
                                         "DefCurrUnit",
                                         "DefAmntUnit",
                                         "DefInt",
                                         "DefFloat",
                                         "DefDate",
                                         "DefTime",
                                         "DefDateTime",
                                         "DefDuration",
                                         "DefStr",
                                         "Kind",
                                         "RefKind",
                                         "RefFixFieldKey",
                                         "RefWRFieldKey",
                                         "RemainInBP",
                                         "TransKindKey"};

}  // namespace

// Runs after every open, because field pointers kept from an earlier open may no longer be valid.
// Suffixes the kind does not have are skipped and then read as null through Bound.
void TWBaseFieldDefCDSFrame::BindFields() {
  bound_.clear();
  for (const char* s : kWfdBoundSuffixes)
    if (TField* f = DynCDS->FindField(Col(s)))
      bound_.insert(QLatin1String(s), f);
}

void TWBaseFieldDefCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here: it gets no dialog, no handlers and no edit state, which is why
  // openScreen and updateMoveButtons test the flag too.
  if (DesignInstance)
    return;
  SetCaption(wfd(wfdTitle(kind_)));
  // The caption without the edit suffix; setEditMode builds both captions from it, so the suffix
  // cannot pile up over repeated toggles.
  keptCaption_ = Caption();
  btn_EditMode->OnClick = [this](TObject* s) { btn_EditModeClick(s); };
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_MoveUp->OnClick = [this](TObject* s) { btn_MoveUpClick(s); };
  btn_MoveDown->OnClick = [this](TObject* s) { btn_MoveDownClick(s); };
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  btn_Insert->SetHint(QStringLiteral("افزودن فيلد جديد (Ins)"));
  btn_Delete->SetHint(QStringLiteral("حذف فيلد تحت مكان نما (Ctrl+Del)"));
  btn_EditByDlg->SetHint(QStringLiteral("اصلاح فيلد تحت مكان نما با محاوره (Shift+Enter)"));
  btn_View->SetHint(QStringLiteral("موارد كاربرد فیلد"));
  // Paging, record navigation and manual apply do not belong on this screen, where each post is
  // applied at once. The null test allows for buttons that the form does not have.
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, sep_RecNav, btn_FirstPage, btn_PrevPage, btn_NextPage,
                         btn_LastPage, sep_Page, btn_Options, sep_Options, btn_ApplyUpdates, btn_CancelUpdates})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  // Created before UpdateEditButtons is called below, so that the dialog's buttons get their first
  // state together with the list's.
  DlgFrame = Create<TWFieldDefDlgFrame>(this);
  dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // Whether a field can move depends on the row under the cursor, so the two move buttons are
  // refreshed on each scroll.
  DynCDS->AfterScroll = [this](TDataSet*) { updateMoveButtons(); };
  // Moving relies on this sorting: the row above or below must be the neighbour in Order, or
  // swapping the two values would not move the field by one place.
  DynCDS->SetOrderByStr(Col("Order"));
  // The checks read the bound columns whatever the grid shows.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* suffix : kWfdBoundSuffixes) {
      QString name = Col(suffix);
      // The suffix list is the union over the kinds, so a column is requested only where this
      // kind's definition has it.
      if (def->FindField(name))
        def->UseField(name, nullptr, QString());
    }
  DynCDS->ReadOnly = true;
  editMode_ = false;
  UpdateEditButtons();
}

// ---- buttons and edit mode ----

void TWBaseFieldDefCDSFrame::UpdateEditButtons() {
  // Derives the state of the buttons from ReadOnly and editMode_ alone, so it can be called at any
  // time, also to put a button back after a failed toggle.
  const bool writable = !DynCDS->ReadOnly;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(writable);
  // Grid editing cannot stay switched on over a read-only dataset.
  if (!writable)
    btn_GridEdit->SetDown(false);
  if (DlgFrame) {
    DlgFrame->btn_Insert->SetEnabled(writable);
    DlgFrame->btn_Delete->SetEnabled(writable);
  }
  btn_EditMode->SetEnabled(wfdApp().IsSWFullUse(kWfdPayrollSW));
  // A click may already have changed the button by itself; setting it from editMode_ makes it show
  // the real mode again.
  btn_EditMode->SetDown(editMode_);
  // Comes after the list's own button is set, because the dialog copies its state from that
  // button.
  if (DlgFrame)
    DlgFrame->MirrorEditMode();
  updateMoveButtons();
}

void TWBaseFieldDefCDSFrame::updateMoveButtons() {
  if (!btn_MoveUp || DesignInstance)
    return;
  const bool browsing =
      DynCDS->Active() && DynCDS->State() == TDataSetState::dsBrowse && !DynCDS->ReadOnly && !DynCDS->IsEmpty();
  // RecNo counts from 1. With five rows, row 1 can only move down, row 5 only up and row 3 both
  // ways; 0 stands for a state in which nothing can move.
  const int n = browsing ? DynCDS->RecNo() : 0;
  btn_MoveUp->SetEnabled(browsing && n > 1);
  btn_MoveDown->SetEnabled(browsing && n < DynCDS->RecordCount());
}

// Sets the mode, ReadOnly and the caption before the buttons, since UpdateEditButtons reads the
// first two. It takes or releases nothing itself; EnterEditMode and LeaveEditMode do that around
// it.
void TWBaseFieldDefCDSFrame::setEditMode(bool on) {
  editMode_ = on;
  DynCDS->ReadOnly = !on;
  SetCaption(on ? keptCaption_ + wfd(SWFieldDefsEditSuffix) : keptCaption_);
  UpdateEditButtons();
}

void TWBaseFieldDefCDSFrame::EnterEditMode() {
  if (editMode_)
    return;
  try {
    TAccCltApp& a = wfdApp();
    // Any one of the three rights is enough to enter. Which operation is really allowed is checked
    // again when a row is inserted, edited or deleted.
    if (!a.HasRight(TWFieldDefDD_DM::GetNewRight(kind_)) && !a.HasRight(TWFieldDefDD_DM::GetEditRight(kind_)) &&
        !a.HasRight(TWFieldDefDD_DM::GetDeleteRight(kind_)))
      throw Exception(wfd(SWFieldDefsNoEditRights) + QStringLiteral("\r\r") + a.GetUserText());
    // The kind is taken before anything changes on the screen, so a refusal leaves the list
    // read-only as it was.
    wfdStartEdit(kind_);
  } catch (...) {
    UpdateEditButtons();  // the button pops up again
    throw;
  }
  setEditMode(true);
}

void TWBaseFieldDefCDSFrame::LeaveEditMode() {
  if (!editMode_)
    return;
  try {
    // The pending row is settled while the kind is still held and the dataset still writable. If
    // that fails, for example on a check before post, the screen stays in edit mode with the row
    // open.
    DynCDS->CheckBrowseMode();
  } catch (...) {
    UpdateEditButtons();  // the button stays down
    throw;
  }
  // The kind is given back even when the release fails: the server frees
  // the session's locks with the session.
  editMode_ = false;
  // The destructor runs after wfdEndEdit whether that call returns or throws, so the list becomes
  // read-only on both paths while the exception still reaches the caller.
  struct After {
    TWBaseFieldDefCDSFrame* f;
    ~After() { f->setEditMode(false); }
  } after{this};
  wfdEndEdit(kind_);
}

void TWBaseFieldDefCDSFrame::ToggleEditMode() {
  if (editMode_)
    LeaveEditMode();
  else
    EnterEditMode();
}

// Ends the exceptions at the click: an abort passes silently because the user chose it, and other
// errors are shown. The buttons have by then been reset by the Enter or Leave method.
void TWBaseFieldDefCDSFrame::btn_EditModeClick(TObject*) {
  try {
    ToggleEditMode();
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowException(e);
  }
}

// Closing also leaves edit mode. If the open row cannot be posted or the kind cannot be released,
// the close is refused so that the user sees the reason with the screen still there.
bool TWBaseFieldDefCDSFrame::CloseQuery(bool onlySelf) {
  if (!TReportCDSFrame::CloseQuery(onlySelf))
    return false;
  if (editMode_) {
    try {
      LeaveEditMode();
    } catch (const EAbort&) {
      return false;
    } catch (const Exception& e) {
      ShowException(e);
      return false;
    }
  }
  return true;
}

void TWBaseFieldDefCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // The base class sets the key to 0 when it has used it, and such a key must not trigger a second
  // command here.
  if (key == 0)
    return;
  TToolButton* clicked = nullptr;
  if (wfdNoShift(shift)) {
    // While the grid itself is being edited, plain Enter is left to the grid; Shift+Enter below
    // opens the dialog in both states.
    if (key == kWfdEnter && !btn_GridEdit->Down())
      clicked = btn_EditByDlg;
    else if (key == kWfdInsert)
      clicked = btn_Insert;
    else if (key == kWfdF9)
      clicked = btn_EditMode;
  } else if (wfdOnly(shift, ssShift) && key == kWfdEnter) {
    clicked = btn_EditByDlg;
  } else if (wfdOnly(shift, ssCtrl) && (key == kWfdUp || key == kWfdDown)) {
    clicked = key == kWfdUp ? btn_MoveUp : btn_MoveDown;
  }
  // The key is consumed only if the click took place, so a shortcut whose button cannot be clicked
  // passes on.
  if (clicked && ClickButton(clicked))
    key = 0;
}

// ---- moves ----

void TWBaseFieldDefCDSFrame::MoveField(bool up) {
  TDynamicCDS& ds = *DynCDS;
  // Repeats the conditions of the move buttons, because the method can also be called without
  // them. It must not start from a row in edit, as the cursor moves below.
  if (ds.ReadOnly || ds.State() != TDataSetState::dsBrowse || ds.IsEmpty())
    return;
  const int n = ds.RecNo();
  if (up ? n <= 1 : n >= ds.RecordCount())
    return;
  const QString keyCol = Col("Key"), orderCol = Col("Order");
  ds.DisableControls();
  // Turns the controls on again on every way out, including an exception from one of the posts.
  struct Enable {
    TDynamicCDS& ds;
    ~Enable() { ds.EnableControls(); }
  } enable{ds};
  // Key and order are copied before the cursor moves, because the neighbour is read through the
  // same dataset.
  const int key = ds.FieldByName(keyCol)->AsInteger(), order = ds.FieldByName(orderCol)->AsInteger();
  up ? ds.Prior() : ds.Next();
  const int otherKey = ds.FieldByName(keyCol)->AsInteger(), otherOrder = ds.FieldByName(orderCol)->AsInteger();
  // Each post is applied at once; the client definitions follow once, below.
  reordering_ = true;
  // While the flag is set, checkBeforePost leaves pendingKey_ alone, so the two applies do not
  // each reload a definition. The guard clears it even if a post throws.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{reordering_};
  // The two rows exchange their Order values, so gaps survive. Moving key 30 with order 9 above
  // key 20 with order 5 posts 30 with 5, then 20 with 9.
  const std::pair<int, int> posts[] = {{key, otherOrder}, {otherKey, order}};
  for (const auto& [rowKey, newOrder] : posts) {
    // Rows are found again by key, not by position, since the first post changes the column the
    // list is sorted by.
    ds.Locate(keyCol, QVariant(rowKey));
    ds.Edit();
    ds.FieldByName(orderCol)->SetAsInteger(newOrder);
    ds.Post();
  }
  // Puts the cursor back on the moved field, so pressing the button again moves the same field
  // further.
  ds.Locate(keyCol, QVariant(key));
  if (TWCltFieldMngr* mngr = WFieldDefDD().GetFieldMngr(kind_))
    mngr->MoveField(key, up);
}

void TWBaseFieldDefCDSFrame::btn_MoveUpClick(TObject*) { MoveField(true); }
void TWBaseFieldDefCDSFrame::btn_MoveDownClick(TObject*) { MoveField(false); }

// ---- rights, new rows, checks ----

void TWBaseFieldDefCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // The base handler runs first, then the right is required; both happen before the new row
  // exists, so a refusal leaves nothing to undo.
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  wfdApp().RequireRight(TWFieldDefDD_DM::GetNewRight(kind_));
}

void TWBaseFieldDefCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  wfdApp().RequireRight(TWFieldDefDD_DM::GetEditRight(kind_));
}

void TWBaseFieldDefCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // Goes from the cheapest test to the last question: the right, then the count of held values,
  // then the user's confirmation. An exception or abort at one of these steps stops the delete.
  wfdApp().RequireRight(TWFieldDefDD_DM::GetDeleteRight(kind_));
  CheckDataBeforeDelete();
  if (!ConfirmDeleteAtCursor(wfd(SWFieldWord)))
    Abort();
  // Remembered now because the row is gone when DynCDSAfterAutoApply needs its key.
  pendingKey_ = CurrentKey();
}

void TWBaseFieldDefCDSFrame::DynCDSAfterInsert(TDataSet*) {
  TDynamicCDS& ds = *DynCDS;
  // A new field goes after the last one.
  ds.FieldByName(Col("Order"))->SetAsInteger(ds.GetNextFieldNum(Col("Order")));
  // With the defaults switched off, only the order is set and the caller has to fill in the rest
  // of the row, including what FillNewRow would supply.
  if (!NewRowDefaultsOff) {
    ds.FieldByName(Col("Num"))->SetAsInteger(ds.GetNextFieldNum(Col("Num")));
    ds.FieldByName(Col("DataType"))->SetAsInteger(wdtAmount);
    ds.FieldByName(Col("IsPickList"))->SetAsBoolean(false);
    FillNewRow();
  }
  // An untouched new row is no change.
  ds.ClearModified();
}

void TWBaseFieldDefCDSFrame::DynCDSBeforePost(TDataSet*) {
  // The bound controls show what the checks cleared, passed or not.
  struct Layout {
    TDynamicCDS& ds;
    ~Layout() { ds.DataEvent(TDataEvent::deLayoutChange); }
  } layout{*DynCDS};
  // The checks may already have cleared or filled columns when they throw, so the layout event
  // comes from a destructor and is sent in both cases.
  checkBeforePost();
}

void TWBaseFieldDefCDSFrame::checkBeforePost() {
  // The kind's own check goes first; only the main kind does something in it, settling its two
  // reference columns.
  CheckKindBeforePost();
  TField* key = Bound("Key");
  TField* num = Bound("Num");
  const int type = Bound("DataType")->AsInteger();
  // Only a stored field, with a key above 0, has an old number to protect. A new row can change
  // its number freely until it is posted.
  if (key && key->AsInteger() > 0 && num) {
    const QVariant stored = num->OldValue();
    if (!stored.isNull() && stored.toInt() != num->AsInteger()) {
      if (ShowMessageDlg(wfd(SWFieldNumChangeAsk), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        Abort();
      // This second question must be answered No to go on, the reverse of the first; Yes, or
      // closing the box, aborts the post.
      if (ShowMessageDlg(wfd(SWFieldNumChangeDeferAsk), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrNo)
        Abort();
    }
  }
  // Relies on the numeric order of the type constants: those from wdtEnum to wdtText have their
  // range control set to 0. Kind 3 is left out here and at the range check below.
  if (kind_ != 3 && type >= wdtEnum && type <= wdtText)
    Bound("RangeCtrl")->SetAsInteger(0);
  if ((kind_ == 1 || kind_ == 7) && type == wdtText && Bound("StrLen")->AsInteger() < 1)
    throw Exception(wfd(SWFieldStrLenNotSet));
  if (kind_ != 3)
    checkRange();
  // The same pattern serves all three reference columns: required for their own type, cleared for
  // the others. A field changed from wdtEnum to wdtAmount thus keeps no leftover group key.
  if (type == wdtEnum) {
    if (wfdEmpty(Bound("EnumGroupKey")))
      throw Exception(wfd(SWFieldEnumGroupNotSet));
  } else {
    wfdClear(Bound("EnumGroupKey"));
  }
  if (type == wdtCurrAmount) {
    if (wfdEmpty(Bound("CurrUnitFieldKey")))
      throw Exception(wfd(SWFieldCurrUnitFieldNotSet));
  } else {
    wfdClear(Bound("CurrUnitFieldKey"));
  }
  if (type == wdtQuantity) {
    if (wfdEmpty(Bound("AmntUnitFieldKey")))
      throw Exception(wfd(SWFieldAmntUnitFieldNotSet));
  } else {
    wfdClear(Bound("AmntUnitFieldKey"));
  }
  if ((type == wdtInteger || type == wdtText) && Bound("IsPickList")->AsBoolean()) {
    TField* list = Bound("PickList");
    // A list of nothing but spaces counts as not set.
    if (!list || list->AsString().trimmed().isEmpty())
      throw Exception(wfd(SWFieldPickListNotSet));
  }
  // Set last, so a row that fails a check leaves no key behind. A new row gives 0 or less, which
  // DynCDSAfterAutoApply takes as a field to add.
  if (!reordering_)
    pendingKey_ = key ? key->AsInteger() : 0;
}

// The range by data type: an empty minimum of a number or an amount is 0,
// of a moment or a duration an error, as an empty maximum is for all.
void TWBaseFieldDefCDSFrame::checkRange() {
  const int type = Bound("DataType")->AsInteger();
  const int ctrl = Bound("RangeCtrl")->AsInteger();
  // The control value works as two flags: 1 checks a minimum, 2 a maximum, 3 both, and 0 neither.
  const bool hasMin = ctrl == 1 || ctrl == 3, hasMax = ctrl == 2 || ctrl == 3, both = ctrl == 3;
  struct TRangeTexts {
    const char* noMin;  // null: an empty minimum becomes 0
    const char* noMax;
    const char* wrong;
  };
  // Uses the numeric order of the constants: the types from wdtAmount to wdtFreeAmount share the
  // MinCurr and MaxCurr columns and are compared as currency.
  const bool money = type >= wdtAmount && type <= wdtFreeAmount;
  const bool moment = type == wdtDate || type == wdtTime || type == wdtDateTime;
  // Equal bounds pass, since only a minimum strictly above the maximum is wrong. Amounts are
  // compared as Currency, not as floating point, to keep their decimals exact.
  auto above = [&](const TField* lo, const TField* hi) {
    if (money)
      return lo->AsCurrency() > hi->AsCurrency();
    return moment ? lo->AsDateTime() > hi->AsDateTime() : lo->AsFloat() > hi->AsFloat();
  };
  auto check = [&](const char* minSuffix, const char* maxSuffix, const TRangeTexts& t) {
    TField* lo = Bound(minSuffix);
    TField* hi = Bound(maxSuffix);
    // The minimum is completed before the comparison, so the filled-in zero counts. With control
    // 3, an empty minimum and a maximum of -5, the minimum becomes 0 and the range is then refused
    // as wrong.
    if (hasMin && wfdEmpty(lo)) {
      if (t.noMin)
        throw Exception(wfd(t.noMin));
      if (money)
        lo->SetAsCurrency(Currency());
      else
        lo->SetAsInteger(0);
    }
    if (hasMax && wfdEmpty(hi))
      throw Exception(wfd(t.noMax));
    if (both && above(lo, hi))
      throw Exception(wfd(t.wrong));
  };
  switch (type) {
    case wdtInteger: check("MinInt", "MaxInt", {nullptr, SWMaxIntNotSet, SWIntRangeWrong}); break;
    case wdtFloat: check("MinFloat", "MaxFloat", {nullptr, SWMaxFloatNotSet, SWFloatRangeWrong}); break;
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount: check("MinCurr", "MaxCurr", {nullptr, SWMaxCurrNotSet, SWCurrRangeWrong}); break;
    case wdtDate: check("MinDate", "MaxDate", {SWMinDateNotSet, SWMaxDateNotSet, SWDateRangeWrong}); break;
    case wdtTime: check("MinTime", "MaxTime", {SWMinTimeNotSet, SWMaxTimeNotSet, SWTimeRangeWrong}); break;
    case wdtDateTime:
      check("MinDateTime", "MaxDateTime", {SWMinDateTimeNotSet, SWMaxDateTimeNotSet, SWDateTimeRangeWrong});
      break;
    case wdtDuration:
      check("MinDuration", "MaxDuration", {SWMinDurationNotSet, SWMaxDurationNotSet, SWDurationRangeWrong});
      break;
    default: break;
  }
  // Runs even with range control 0: a default value that belongs to another type is dropped, so it
  // cannot outlive a change of type.
  if (type != wdtEnum)
    wfdClear(Bound("DefEnum"));
  if (type != wdtCurrUnit)
    wfdClear(Bound("DefCurrUnit"));
  if (type != wdtAmntUnit)
    wfdClear(Bound("DefAmntUnit"));
}

// countSql starts at the Count expression, without the word select, and its text must have a
// placeholder for the number. Returns quietly when nothing is held; otherwise it throws without
// the kind's right, or asks and aborts on anything but Yes.
void TWBaseFieldDefCDSFrame::CheckHeldValues(const QString& countSql, const char* text) {
  TAccCltApp& a = wfdApp();
  a.OpenReqSQL(countSql);
  TOrvaCDS* ds = a.ReqCDS();
  // An empty result counts as no held values. The number is copied out before the dataset is
  // closed, and closing comes before the branches so that none of them leaves the request open.
  const int held = ds->IsEmpty() ? 0 : ds->Fields()[0]->AsInteger();
  ds->Close();
  if (held == 0)
    return;
  const QString said = Format(wfd(text), {held});
  if (!a.HasRight(wfdHasDataRight(kind_)))
    throw Exception(said + QStringLiteral("\r\r") + wfd(WFieldDefRules::SWFieldHasDataDeleteDenied) +
                    QStringLiteral("\r\r") + a.GetUserText());
  if (ShowMessageDlg(said + QStringLiteral("\r\r") + wfd(SWFieldHasDataDeleteAsk), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// ---- after each apply the kind's client definitions follow ----

void TWBaseFieldDefCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  // The key is taken and reset to -2, meaning nothing to follow, before the manager is called. An
  // apply that no check announced, such as one from MoveField, therefore ends here.
  const int key = pendingKey_;
  pendingKey_ = -2;
  if (key == -2)
    return;
  TWCltFieldMngr* mngr = WFieldDefDD().GetFieldMngr(kind_);
  if (!mngr)
    return;
  // A delete uses the key noted before the row went. For a new field the key is read from the row
  // after the apply, because the one noted before the post was not yet a stored key.
  if (AfterDelete)
    mngr->DeleteField(key);
  else if (key <= 0)
    mngr->AddField(DynCDS->FieldByName(Col("Key"))->AsInteger());
  else
    mngr->ReloadField(key);
}

// ---- commands ----

void TWBaseFieldDefCDSFrame::btn_EditByDlgClick(TObject*) {
  if (!DynCDS->Active() || !DlgFrame)
    return;
  // Copies the edit state just before showing, so the dialog's button agrees with the list however
  // the mode was last changed.
  DlgFrame->MirrorEditMode();
  DlgFrame->ShowModalFrame();
}

void TWBaseFieldDefCDSFrame::btn_ViewClick(TObject*) {
  // A row that has not been stored has no key above 0 and therefore no uses to show.
  const int key = CurrentKey();
  if (key > 0)
    TWFieldUsageDlg::ShowUsage(key, kind_);
}

// ---- print ----

TPrnTemplate* TWBaseFieldDefCDSFrame::CreatePrnTemplate() { return Create<TWFieldDefPrnTmpl>(nullptr, kind_); }

void TWBaseFieldDefCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another class is left alone, without a preview.
  auto* t = dynamic_cast<TWFieldDefPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The print follows the field order of the screen, not the order in which rows were stored.
  if (t->DynCDS)
    t->DynCDS->SetOrderByStr(Col("Order"));
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWBaseFieldDefCDSFrame::CreatePrnDlg() {
  return CreateListPrintDlg(wfd(SWFieldDefsPrintCaption) + WFieldDefDD().GetDataDef(kind_)->DescZpd);
}

// ---- entry points ----

TWBaseFieldDefCDSFrame* TWBaseFieldDefCDSFrame::openScreen(int kind,
                                                           const std::function<TWBaseFieldDefCDSFrame*()>& make,
                                                           int num) {
  // The right is required before the search, so it also guards switching to a screen that is
  // already open.
  wfdApp().RequireRight(TWFieldDefDD_DM::GetViewRight(kind));
  TWBaseFieldDefCDSFrame* screen = nullptr;
  // Reuses a running screen of the same kind, so a kind has one list to edit in. Screens that are
  // not open and design instances are passed over.
  for (TWBaseFieldDefCDSFrame* f : wfdScreens())
    if (f->kind_ == kind && f->DynCDS->Active() && !f->DesignInstance) {
      // Activating by class finds the right window because each kind has a class of its own.
      if (TParentForm* form = FindMainParentForm())
        form->ActivateFrameOfClass(f->ClassInfo());
      screen = f;
      break;
    }
  if (!screen) {
    screen = make();
    RunListOrFree(screen, false);
  }
  // Zero or less means no field was asked for, and the cursor stays where it is.
  if (num > 0)
    screen->LocateNum(num);
  return screen;
}

// Only constructs the screen. AfterConstruction is still to be run, as CreateWFieldDefCDSFrame
// does, and the caller owns the result.
TWBaseFieldDefCDSFrame* NewWFieldDefCDSFrame(int kind) {
  switch (kind) {
    case 1: return new TWFixFieldDefCDSFrame();
    case 2: return new TWWRFieldDefCDSFrame();
    case 3: return new TWMainFieldDefCDSFrame();
    case 7: return new TWTransFieldDefCDSFrame();
    default: throw Exception(QStringLiteral("Sys Error - Invalid field kind %1").arg(kind));
  }
}

TWBaseFieldDefCDSFrame* CreateWFieldDefCDSFrame(int kind) {
  TWBaseFieldDefCDSFrame* f = NewWFieldDefCDSFrame(kind);
  try {
    // If finishing fails, the caller has no pointer yet, so the half-built screen is freed here
    // before the error goes on.
    f->AfterConstruction();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Must keep the same mapping as NewWFieldDefCDSFrame, so that the class found for a kind is the
// class that gets created.
const TClassInfo& WFieldDefCDSFrameClass(int kind) {
  switch (kind) {
    case 1: return TWFixFieldDefCDSFrame::StaticClassInfo();
    case 2: return TWWRFieldDefCDSFrame::StaticClassInfo();
    case 3: return TWMainFieldDefCDSFrame::StaticClassInfo();
    case 7: return TWTransFieldDefCDSFrame::StaticClassInfo();
    default: throw Exception(QStringLiteral("Sys Error - Invalid field kind %1").arg(kind));
  }
}

// ---- the kinds ----

QStringList TWFixFieldDefCDSFrame::DfmResources() const {
  return TWBaseFieldDefCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/wdefsforms/TWFixFieldDefCDSFrame.dfm"));
}

// New fields of this kind may stay empty and have no range. These run from DynCDSAfterInsert and
// do not count as a change, since it clears the modified state afterwards.
void TWFixFieldDefCDSFrame::FillNewRow() {
  Bound("Kind")->SetAsInteger(0);
  Bound("Nullable")->SetAsBoolean(true);
  Bound("RangeCtrl")->SetAsInteger(0);
}

// The column's name comes from the row's number, never from typed text.
void TWFixFieldDefCDSFrame::CheckDataBeforeDelete() {
  const bool text = Bound("DataType")->AsInteger() == wdtText;
  // NullIf turns the empty value into null, so blanks and zeros do not count as data. Number 12
  // gives NullIf(fi_FI12, 0), or NullIf(fi_FI12, '') for a text field.
  const QString column = QStringLiteral("NullIf(fi_FI%1, %2)")
                             .arg(Bound("Num")->AsInteger())
                             .arg(text ? QStringLiteral("''") : QStringLiteral("0"));
  CheckHeldValues(QStringLiteral("Count(fi_Key) from _WFixInf where %1 is not null").arg(column),
                  WFieldDefRules::SWFixFieldHasData);
}

QStringList TWWRFieldDefCDSFrame::DfmResources() const {
  return TWBaseFieldDefCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/wdefsforms/TWWRFieldDefCDSFrame.dfm"));
}

void TWWRFieldDefCDSFrame::FillNewRow() {
  Bound("Nullable")->SetAsBoolean(true);
  Bound("RangeCtrl")->SetAsInteger(0);
}

void TWWRFieldDefCDSFrame::CheckDataBeforeDelete() {
  // These columns are compared with 0 whatever the field's data type is, so there is no text
  // branch as for kind 1.
  CheckHeldValues(
      QStringLiteral("Count(fi_Key) from _WFixInf where NullIf(fi_WR%1, 0) is not null").arg(Bound("Num")->AsInteger()),
      WFieldDefRules::SWWRFieldHasData);
}

QStringList TWMainFieldDefCDSFrame::DfmResources() const {
  return TWBaseFieldDefCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/wdefsforms/TWMainFieldDefCDSFrame.dfm"));
}

void TWMainFieldDefCDSFrame::UpdateEditButtons() {
  TWBaseFieldDefCDSFrame::UpdateEditButtons();
  // Importing writes rows, so it follows ReadOnly like inserting does. The test covers a call made
  // while the button does not exist.
  if (btn_ImportRefs)
    btn_ImportRefs->SetEnabled(!DynCDS->ReadOnly);
}

void TWMainFieldDefCDSFrame::FillNewRow() {
  Bound("Kind")->SetAsInteger(0);
  Bound("RefKind")->SetAsInteger(0);
  Bound("RemainInBP")->SetAsBoolean(false);
}

void TWMainFieldDefCDSFrame::CheckKindBeforePost() {
  TField* fix = Bound("RefFixFieldKey");
  TField* wr = Bound("RefWRFieldKey");
  // At most one reference survives a post. Changing RefKind from 1 to 2 demands the second column
  // and clears the first; a value other than 1 or 2 clears both.
  switch (Bound("RefKind")->AsInteger()) {
    case 1:
      if (wfdEmpty(fix))
        throw Exception(wfd(SWMainRefFixNotSet));
      wfdClear(wr);
      break;
    case 2:
      if (wfdEmpty(wr))
        throw Exception(wfd(SWMainRefWRNotSet));
      wfdClear(fix);
      break;
    default:
      wfdClear(fix);
      wfdClear(wr);
      break;
  }
}

// A moment is held or not: 0 is no moment on either backend.
void TWMainFieldDefCDSFrame::CheckDataBeforeDelete() {
  const int type = Bound("DataType")->AsInteger();
  const QString column = QStringLiteral("mi_MA%1").arg(Bound("Num")->AsInteger());
  const bool moment = type == wdtDate || type == wdtTime || type == wdtDateTime;
  // A number field with number 5 is counted by NullIf(mi_MA5, 0) is not null, and a date field by
  // mi_MA5 is not null.
  CheckHeldValues(QStringLiteral("Count(mi_Key) from _WMainInf where %1 is not null")
                      .arg(moment ? column : QStringLiteral("NullIf(%1, 0)").arg(column)),
                  WFieldDefRules::SWMainFieldHasData);
}

void TWMainFieldDefCDSFrame::btn_ImportRefsClick(TObject*) {
  try {
    TWFieldsRefImport::Run(this);
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowException(e);
  }
}

QStringList TWTransFieldDefCDSFrame::DfmResources() const {
  return TWBaseFieldDefCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/wdefsforms/TWTransFieldDefCDSFrame.dfm"));
}

void TWTransFieldDefCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TWBaseFieldDefCDSFrame::DynCDSBeforeInsert(DataSet);
  // The chooser starts at the kind chosen for the previous insert.
  int key = chosenKindKey_, code = chosenKindCode_;
  // Works on local copies, so cancelling keeps the previous choice for next time. The abort comes
  // before the row exists, so the insert simply does not happen.
  if (!TWTransKindsCDSFrame::SelectKind(key, code) || key <= 0)
    Abort();
  // Kept for two readers: FillNewRow, which runs later in the same insert, and the chooser of the
  // next one.
  chosenKindKey_ = key;
  chosenKindCode_ = code;
}

void TWTransFieldDefCDSFrame::FillNewRow() {
  Bound("Nullable")->SetAsBoolean(true);
  Bound("RangeCtrl")->SetAsInteger(0);
  // Ties the new field to the event kind just chosen; the held-data check later builds its table
  // name from this column.
  Bound("TransKindKey")->SetAsInteger(chosenKindKey_);
}

void TWTransFieldDefCDSFrame::CheckDataBeforeDelete() {
  const bool text = Bound("DataType")->AsInteger() == wdtText;
  const int type = Bound("DataType")->AsInteger();
  const QString column = QStringLiteral("wtr_TR%1").arg(Bound("Num")->AsInteger());
  const bool moment = type == wdtDate || type == wdtTime || type == wdtDateTime;
  // Moments are tested for null only, text against the empty string and other types against 0.
  const QString held =
      moment ? column : QStringLiteral("NullIf(%1, %2)").arg(column, text ? QStringLiteral("''") : QStringLiteral("0"));
  // Every event kind has its own table. A text field with number 3 of kind 5 is counted in
  // _WTransInf5 where NullIf(wtr_TR3, '') is not null. The order of the two arg calls matters, as
  // each fills the lowest placeholder left.
  CheckHeldValues(QStringLiteral("Count(wtr_Key) from _WTransInf%1 where %2 is not null")
                      .arg(Bound("TransKindKey")->AsInteger())
                      .arg(held),
                  WFieldDefRules::SWTransFieldHasData);
}

// ---- the dialog of one definition ----

namespace {

int wfdDlgForm(int kind) {
  TAccCltApp* a = AccCltApp();
  // Without an application object or settings the form number falls back to 0 instead of throwing,
  // unlike the code that goes through wfdApp.
  return a && a->Settings ? a->Settings->GetFormDefNum(TWFieldDefDD_DM::GetDlgKind(kind)) : 0;
}

}  // namespace

// Works on the list's own dataset, so the dialog has no rows of its own. The list has to outlive
// the frame's use of list_.
TWFieldDefDlgFrame::TWFieldDefDlgFrame(TWBaseFieldDefCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, wfdDlgForm(list->Kind()), nullptr, nullptr, -1), list_(list) {
  initWFieldDefFormResources();
}

QStringList TWFieldDefDlgFrame::DfmResources() const {
  // The edits of the kind's own columns over the common bar.
  return TMstDlgFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/wdefsforms/TWFieldDefDlgFrame.dfm"))
         << DfmResourceText(QStringLiteral(":/wdefsforms/TWFieldDefDlgFrame%1.dfm").arg(list_ ? list_->Kind() : 1));
}

void TWFieldDefDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  // A design instance keeps the plain form: it is not floated and gets no handler.
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  btn_Insert->SetHint(QStringLiteral("افزودن فيلد جديد"));
  btn_Delete->SetHint(QStringLiteral("حذف فيلد (Ctrl+Del)"));
  btn_EditMode->OnClick = [this](TObject* s) { btn_EditModeClick(s); };
}

// The dialog keeps no edit mode of its own and only copies the list's button. The null tests allow
// calls before the buttons of either frame exist.
void TWFieldDefDlgFrame::MirrorEditMode() {
  if (!list_ || !btn_EditMode || !list_->btn_EditMode)
    return;
  btn_EditMode->SetEnabled(list_->btn_EditMode->Enabled());
  btn_EditMode->SetDown(list_->btn_EditMode->Down());
}

// The list does the switching and shows its own errors, so control comes back here and the
// dialog's button can be set right.
void TWFieldDefDlgFrame::btn_EditModeClick(TObject* s) {
  if (list_)
    list_->btn_EditModeClick(s);
  // Also after a refusal: the screen's button shows what holds.
  MirrorEditMode();
}

void TWFieldDefDlgFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kWfdF9 && wfdNoShift(shift)) {
    if (btn_EditMode && btn_EditMode->Enabled())
      btn_EditModeClick(btn_EditMode);
    // F9 is consumed even when the button is disabled, so the base class does not get to handle
    // it.
    key = 0;
    return;
  }
  TMstDlgFrame::FrameKeyDown(key, shift);
}

// The dialog takes its kind and dataset from a list, so a fresh one is made for it instead of
// borrowing an open screen.
TWFieldDefDlgFrame* TWFieldDefDlgFrame::CreateForDefinitions(int kind) {
  return OnOwnList<TWFieldDefDlgFrame>(NewWFieldDefCDSFrame(kind));
}

// ---- the print ----

namespace {

// Called while the arguments of the template's base constructor are worked out, so both the view
// right and the print right are required before the base is built.
TDataDef* wfdViewForPrint(int kind) {
  TAccCltApp& a = wfdApp();
  a.RequireRight(TWFieldDefDD_DM::GetViewRight(kind));
  a.RequireRight(kWfdPrint);
  return WFieldDefDD().GetDataDef(kind);
}

int wfdPrintForm(int kind) {
  TAccCltApp& a = wfdApp();
  return a.Settings ? a.Settings->GetMDDefNum(TWFieldDefDD_DM::GetListKind(kind)) : 0;
}

// Recognises the kind by comparing pointers with the shared data definitions, not by name. Gives 0
// for a foreign definition or when the definitions module does not exist.
int wfdKindOf(TDataDef* dataDef) {
  for (int kind : {1, 2, 3, 7})
    if (WFieldDefDD_DM && WFieldDefDD().GetDataDef(kind) == dataDef)
      return kind;
  return 0;
}

}  // namespace

TWFieldDefPrnTmpl::TWFieldDefPrnTmpl(TComponent* owner, int kind)
    : TSimpleTemplate(owner, true, TWFieldDefDD_DM::GetListKind(kind), wfdPrintForm(kind), wfdApp().SingleMDCDS(),
                      wfdApp().SingleZpdCDS(), static_cast<IAppServer*>(wfdApp().DCOMConn()), wfdViewForPrint(kind)),
      kind_(kind) {
  if (DynCDS)
    DynCDS->SetOrderByStr(TWFieldDefDD_DM::GetColName(kind, QStringLiteral("Order")));
}

// This constructor is not told the kind, so it is derived from the data definition and can be 0 if
// that is not one of the four.
TWFieldDefPrnTmpl::TWFieldDefPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef), kind_(wfdKindOf(dataDef)) {}

void TWFieldDefPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = wfdApp();
  // A known kind_ wins; only when it is 0 is the kind looked up again from the definition passed
  // in.
  const int kind = kind_ ? kind_ : wfdKindOf(dataDef);
  // Both rights are checked before the base creates the parameters, so a refusal leaves them
  // uncreated.
  a.CheckRight(TWFieldDefDD_DM::GetViewRight(kind));
  a.CheckRight(kWfdPrint);
  TSimpleTemplate::CreateParams(dataDef);
}
