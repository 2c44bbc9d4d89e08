/*
 * Lists the groups held in the eg_ fields, as a screen of its own or as a modal chooser, with a
 * dialog for one row and a print template. A list starts read-only; edit mode first takes the
 * exclusive use through TActMngr, then opens the dataset for writing, and leaving it settles the
 * row in hand and gives the use back. Rights are asked again at each insert, edit and delete. The
 * lists enter themselves in a common registry so that ShowList can bring an open one forward, and
 * opening or applying updates refreshes the shared groups cache.
 */
#include "payroll/definitions/ui/WEnumGroupsCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/ParentForm.h"

#include <algorithm>
#include <vector>

// Q_INIT_RESOURCE declares an outside function and therefore cannot be used inside a namespace,
// which is why this stands apart from the other helpers.
static void initWEnumGroupsFormResources() { Q_INIT_RESOURCE(wdefsforms); }

VIVUR_DEFINE_CLASS(TWEnumGroupsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWEnumGroupsCDSFrame>& b) {
  using F = TWEnumGroupsCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_EditMode", &F::btn_EditMode);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_EditModeClick", &F::btn_EditModeClick);
})
VIVUR_DEFINE_CLASS(TWEnumGroupsDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWEnumGroupsDlgFrame>& b) {
  b.MemberField("btn_EditMode", &TWEnumGroupsDlgFrame::btn_EditMode);
  b.Method("btn_EditModeClick", &TWEnumGroupsDlgFrame::btn_EditModeClick);
})
VIVUR_DEFINE_CLASS(TWEnumGroupsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWEnumGroupsPrnTmpl>&) {})

namespace {

constexpr int kWegPayrollSW = 4;
constexpr int kWegView = 974, kWegDelete = 975, kWegNew = 976, kWegEdit = 977, kWegPrint = 973;
constexpr quint16 kWegF9 = 120;

QString weg(const char* s) { return QString::fromUtf8(s); }

// Throws instead of returning null, so callers use the result unchecked. Code that must also work
// without an application object asks AccCltApp itself, as wegDlgForm does.
TAccCltApp& wegApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

TDataDef* wegDataDef() { return WEnumsDD().dd_WEnumGroups; }

// Plain pointers that own nothing: the constructor adds the frame, chooser or not, and the
// destructor takes it out.
std::vector<TWEnumGroupsCDSFrame*>& wegLists() {
  static std::vector<TWEnumGroupsCDSFrame*> lists;
  return lists;
}

// Looks at Ctrl, Shift and Alt only; other flags in the set do not matter.
bool wegNoShift(TShiftState shift) { return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == 0; }

void wegRefreshCache() {
  if (WEnumsDD_DM)
    WEnumsDD_DM->RefreshGroupsCache();
}

}  // namespace

// ---- the list ----

TWEnumGroupsCDSFrame::TWEnumGroupsCDSFrame(bool chooser)
    : TReportCDSFrame(std::make_unique<TReportParams>(wegDataDef(), WEnumGroupsListKind, 0, false, nullptr)),
      chooser_(chooser) {
  // Has to run before DfmResources reads the form text under ":/wdefsforms".
  initWEnumGroupsFormResources();
  MstSearchField = QStringLiteral("eg_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterOpen = [](TDataSet*) { wegRefreshCache(); };
  DynCDS->OrvaAfterApplyUpdates = [](TOrvaCDS*, int, TDOMDocument&) { wegRefreshCache(); };
  wegLists().push_back(this);
}

TWEnumGroupsCDSFrame::~TWEnumGroupsCDSFrame() {
  // Without this ShowList would walk over a pointer to a destroyed frame.
  auto& lists = wegLists();
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
  // A list that goes without closing still gives its exclusive use back.
  if (editMode_) {
    editMode_ = false;
    // An exception leaving a destructor ends the program, so a failure to give the use back is
    // dropped here.
    try {
      TActMngr::EndEnumGroupsDef();
    } catch (...) {
    }
  }
}

QStringList TWEnumGroupsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWEnumGroupsCDSFrame.dfm"));
}

void TWEnumGroupsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(weg(SWEnumGroupsTitle));
}

int TWEnumGroupsCDSFrame::CurrentKey() const { return CurrentRowInt(*DynCDS, QStringLiteral("eg_Key")); }

int TWEnumGroupsCDSFrame::CurrentCode() const { return CurrentRowInt(*DynCDS, QStringLiteral("eg_Code")); }

bool TWEnumGroupsCDSFrame::LocateCode(int code) { return LocateCodeOrItsHead(*DynCDS, QStringLiteral("eg_Code"), code); }

void TWEnumGroupsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, because the steps below ask wegApp, which throws when there is
  // no application object.
  if (DesignInstance)
    return;
  SetCaption(weg(SWEnumGroupsTitle));
  // Kept without the edit suffix; setEditMode builds both captions from it, so repeated switching
  // never piles up suffixes.
  keptCaption_ = Caption();
  // Sets only how the button stands. Whether it can be used follows ReadOnly, in
  // UpdateEditButtons.
  btn_GridEdit->SetDown(!chooser_ && wegApp().IsSWFullUse(kWegPayrollSW));
  btn_Select->SetVisible(chooser_);
  btn_EditMode->OnClick = [this](TObject* s) { btn_EditModeClick(s); };
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // Created before the closing UpdateEditButtons call, which sets the dialog's buttons along with
  // the list's.
  DlgFrame = Create<TWEnumGroupsDlgFrame>(this);
  dbg_List->OnDblClick = [this](TObject* s) {
    if (chooser_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
  // Set directly and not through LeaveEditMode, as no exclusive use has been taken yet that would
  // have to be given back.
  DynCDS->ReadOnly = true;
  editMode_ = false;
  UpdateEditButtons();
}

// ---- edit mode ----

void TWEnumGroupsCDSFrame::UpdateEditButtons() {
  // Two separate conditions: the editing buttons follow the dataset's ReadOnly, while the edit
  // mode button follows the full use of the software and so stays usable in a read-only list.
  const bool writable = !DynCDS->ReadOnly;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(writable);
  if (DlgFrame) {
    DlgFrame->btn_Insert->SetEnabled(writable);
    DlgFrame->btn_Delete->SetEnabled(writable);
  }
  const bool mayEdit = wegApp().IsSWFullUse(kWegPayrollSW);
  btn_EditMode->SetEnabled(mayEdit);
  // Set from the flag each time, so a button that went down on a click comes up again when
  // entering edit mode failed.
  btn_EditMode->SetDown(editMode_);
  if (DlgFrame && DlgFrame->btn_EditMode) {
    DlgFrame->btn_EditMode->SetEnabled(mayEdit);
    DlgFrame->btn_EditMode->SetDown(editMode_);
  }
}

// Keeps flag, ReadOnly, caption and buttons in step. It neither takes nor gives back the exclusive
// use; that is up to EnterEditMode and LeaveEditMode.
void TWEnumGroupsCDSFrame::setEditMode(bool on) {
  editMode_ = on;
  DynCDS->ReadOnly = !on;
  SetCaption(on ? keptCaption_ + weg(SWEnumGroupsEditSuffix) : keptCaption_);
  UpdateEditButtons();
}

void TWEnumGroupsCDSFrame::EnterEditMode() {
  if (editMode_)
    return;
  try {
    TAccCltApp& a = wegApp();
    // One of the three rights is enough to enter. A user with only the edit right gets in, and
    // DynCDSBeforeInsert and DynCDSBeforeDelete then ask for the right to their own action.
    if (!a.HasRight(kWegNew) && !a.HasRight(kWegEdit) && !a.HasRight(kWegDelete))
      throw Exception(weg(SWEnumGroupsNoEditRights) + QStringLiteral("\r\r") + a.GetUserText());
    TActMngr::StartEnumGroupsDef();
  } catch (...) {
    UpdateEditButtons();  // the button as it was
    throw;
  }
  // Reached only with the exclusive use in hand; a throw above leaves the list read-only and the
  // flag off.
  setEditMode(true);
}

void TWEnumGroupsCDSFrame::LeaveEditMode() {
  if (!editMode_)
    return;
  try {
    // A changed row is posted, an untouched one dropped, so a new row nobody typed in disappears.
    // If the post fails, the exception leaves edit mode on and the exclusive use still held, and
    // the user can correct the row.
    if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert) {
      if (DynCDS->Modified())
        DynCDS->Post();
      else
        DynCDS->Cancel();
    }
  } catch (...) {
    UpdateEditButtons();
    throw;
  }
  // The use is given back even when the list cannot read the groups again.
  editMode_ = false;
  // The destructor of this local runs whether EndEnumGroupsDef returns or throws, so the list
  // turns read-only either way. As the flag is already off, neither a second call nor the frame's
  // destructor gives the use back again.
  struct After {
    TWEnumGroupsCDSFrame* f;
    ~After() { f->setEditMode(false); }
  } after{this};
  TActMngr::EndEnumGroupsDef();
}

void TWEnumGroupsCDSFrame::ToggleEditMode() {
  if (editMode_)
    LeaveEditMode();
  else
    EnterEditMode();
}

void TWEnumGroupsCDSFrame::btn_EditModeClick(TObject*) {
  try {
    // Exceptions end at this handler; EAbort is caught first so that a silent abort shows no
    // message.
    ToggleEditMode();
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowException(e);
  }
}

bool TWEnumGroupsCDSFrame::CloseQuery(bool onlySelf) {
  if (!TReportCDSFrame::CloseQuery(onlySelf))
    return false;
  if (editMode_) {
    // A failed post keeps the window open with the row still in it. If giving back the use fails,
    // the window stays open too, but edit mode is off by then and the next attempt to close skips
    // this step.
    try {
      LeaveEditMode();
    } catch (const Exception& e) {
      ShowException(e);
      return false;
    }
  }
  return true;
}

void TWEnumGroupsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The chooser's caller reads the chosen row after the window closed.
  if (chooser_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

void TWEnumGroupsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kWegF9 && wegNoShift(shift)) {
    if (btn_EditMode->Enabled())
      btn_EditModeClick(btn_EditMode);
    // The key is used up even when the button is disabled, so F9 never reaches the base frame.
    key = 0;
    return;
  }
  // Enter in a browsing list opens the row's dialog.
  if (key == 13 && wegNoShift(shift) && !chooser_ && DynCDS->State() == TDataSetState::dsBrowse) {
    btn_EditByDlgClick(this);
    key = 0;
    return;
  }
  // Enter also gets here, for instance in a chooser or while a row is being edited; the base frame
  // sees a key only if the code list handling did not take it.
  if (!HandleCodeListKey(*this, chooser_, btn_Select, key, shift))
    TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- rights and new rows ----

void TWEnumGroupsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  wegApp().RequireRight(kWegNew);
}

void TWEnumGroupsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  wegApp().RequireRight(kWegEdit);
}

void TWEnumGroupsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  wegApp().RequireRight(kWegDelete);
  // The question comes after the right is checked, and anything but Yes, a closed box included,
  // stops the delete through Abort.
  if (ShowMessageDlg(FormatV(QStringLiteral("تاييد حذف %s تحت مکان نما"), weg(SWEnumGroupWord)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWEnumGroupsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // Setting these two defaults marks the row as modified. With the mark cleared afterwards,
  // LeaveEditMode cancels a row the user left alone instead of posting it.
  DynCDS->FieldByName(QStringLiteral("eg_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("eg_Code")));
  DynCDS->FieldByName(QStringLiteral("eg_HasLookup"))->SetAsBoolean(false);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// ---- commands ----

void TWEnumGroupsCDSFrame::btn_SelectClick(TObject*) {
  // With no row to choose, the chooser stays open.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TWEnumGroupsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (!DynCDS->Active() || !DlgFrame)
    return;
  // Brings the dialog's buttons into line with the current mode before it shows.
  UpdateEditButtons();
  DlgFrame->ShowModalFrame();
}

// ---- print ----

TPrnTemplate* TWEnumGroupsCDSFrame::CreatePrnTemplate() { return Create<TWEnumGroupsPrnTmpl>(nullptr); }

void TWEnumGroupsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWEnumGroupsPrnTmpl*>(tmpl);
  // A template of another class is left alone, neither ordered nor previewed.
  if (!t)
    return;
  if (t->DynCDS)
    t->DynCDS->SetOrderByStr(QStringLiteral("eg_Code"));
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWEnumGroupsCDSFrame::CreatePrnDlg() { return CreateListPrintDlg(weg(SWEnumGroupsPrintCaption)); }

// ---- entry points ----

TWEnumGroupsCDSFrame* TWEnumGroupsCDSFrame::ShowList(int code) {
  wegApp().RequireRight(kWegView);
  TWEnumGroupsCDSFrame* list = nullptr;
  // Choosers and lists whose dataset is not open are passed over; the first match is reused,
  // otherwise a new list is made.
  for (TWEnumGroupsCDSFrame* f : wegLists())
    if (!f->chooser_ && f->DynCDS->Active()) {
      if (TParentForm* form = FindMainParentForm())
        form->ActivateFrameOfClass(f->ClassInfo());
      list = f;
      break;
    }
  if (!list) {
    list = Create<TWEnumGroupsCDSFrame>(false);
    RunListOrFree(list, false);
  }
  // Zero or a negative code leaves the cursor where it is.
  if (code > 0)
    list->LocateCode(code);
  return list;
}

bool TWEnumGroupsCDSFrame::SelectGroup(int& code, int& key) {
  wegApp().RequireRight(kWegView);
  auto* f = Create<TWEnumGroupsCDSFrame>(true);
  // The code passed in places the cursor, and code and key carry the choice back. The second
  // callback reads them off the frame, which GetCloseAction therefore hides instead of freeing.
  return RunCodeListChooser(
      f, [&] { f->LocateCode(code); },
      [&] {
        key = f->CurrentKey();
        code = f->CurrentCode();
      });
}

// ---- the dialog of one row ----

namespace {

// Evaluated among the base constructor's arguments; without an application object or settings it
// yields 0 instead of throwing.
int wegDlgForm() {
  TAccCltApp* a = AccCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(WEnumGroupsDlgKind) : 0;
}

}  // namespace

// The dialog works on the list's ZfdCDS, not on a dataset of its own. The list is dereferenced
// here, so it must not be null.
TWEnumGroupsDlgFrame::TWEnumGroupsDlgFrame(TWEnumGroupsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, wegDlgForm(), nullptr, nullptr, -1), list_(list) {
  initWEnumGroupsFormResources();
}

QStringList TWEnumGroupsDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWEnumGroupsDlgFrame.dfm"));
}

void TWEnumGroupsDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  btn_EditMode->OnClick = [this](TObject* s) { btn_EditModeClick(s); };
}

void TWEnumGroupsDlgFrame::btn_EditModeClick(TObject* s) {
  // The list does the switching, so button and F9 act the same in both windows, and
  // UpdateEditButtons sets both buttons.
  if (list_)
    list_->btn_EditModeClick(s);
}

void TWEnumGroupsDlgFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kWegF9 && wegNoShift(shift)) {
    if (btn_EditMode && btn_EditMode->Enabled())
      btn_EditModeClick(btn_EditMode);
    key = 0;
    return;
  }
  TMstDlgFrame::FrameKeyDown(key, shift);
}

TWEnumGroupsDlgFrame* TWEnumGroupsDlgFrame::CreateForDefinitions() {
  // The constructor needs a list for its dataset, so one is made just for this dialog.
  return OnOwnList<TWEnumGroupsDlgFrame>(new TWEnumGroupsCDSFrame(false));
}

// ---- the print ----

namespace {

// Called as a constructor argument, so both rights are asked before the base template is built.
TDataDef* wegViewForPrint() {
  TAccCltApp& a = wegApp();
  a.RequireRight(kWegView);
  a.RequireRight(kWegPrint);
  return wegDataDef();
}

int wegPrintForm() {
  TAccCltApp& a = wegApp();
  return a.Settings ? a.Settings->GetMDDefNum(WEnumGroupsListKind) : 0;
}

}  // namespace

TWEnumGroupsPrnTmpl::TWEnumGroupsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, WEnumGroupsListKind, wegPrintForm(), wegApp().SingleMDCDS(), wegApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(wegApp().DCOMConn()), wegViewForPrint()) {
  if (DynCDS)
    DynCDS->SetOrderByStr(QStringLiteral("eg_Code"));
}

TWEnumGroupsPrnTmpl::TWEnumGroupsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : wegDataDef()) {}

void TWEnumGroupsPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = wegApp();
  a.CheckRight(kWegView);
  a.CheckRight(kWegPrint);
  TSimpleTemplate::CreateParams(dataDef);
}
