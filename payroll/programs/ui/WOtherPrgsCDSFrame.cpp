/*
 * Implements one list screen, with its record dialog and its print, for two tables: the other
 * programs and the additional processes. A TWPrgListDef record supplies the columns, form kinds,
 * right numbers and captions in which they differ. ShowListOf reuses or opens a working list,
 * while SelectOf runs a new one as a chooser and hands back key and code. The program editor is
 * reached through an installed function, so this code doesn't depend on its screens. The living
 * frames are kept in one shared vector, through which a save elsewhere marks them to be read again
 * on their next activation.
 */
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/ParentForm.h"

#include <algorithm>
#include <vector>

static void initWPrgsFormResources() { Q_INIT_RESOURCE(wprgsforms); }

// No factory is given, unlike for the two chooser dialogs: these constructors need arguments such
// as the definition, the chooser flag or the owning list, and the entry points pass them through
// Create. The derived classes register nothing more because the controls and handlers belong to
// this base.
VIVUR_DEFINE_CLASS(TWPrgListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWPrgListCDSFrame>& b) {
  using F = TWPrgListCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_EditPrg", &F::btn_EditPrg);
  b.MemberField("btn_Symbols", &F::btn_Symbols);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_EditPrgClick", &F::btn_EditPrgClick);
  b.Method("btn_SymbolsClick", &F::btn_SymbolsClick);
})
VIVUR_DEFINE_CLASS(TWOtherPrgsCDSFrame, TWPrgListCDSFrame, nullptr, [](TClassBuilder<TWOtherPrgsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWProcessDefCDSFrame, TWPrgListCDSFrame, nullptr, [](TClassBuilder<TWProcessDefCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWPrgListDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWPrgListDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWOtherPrgsDlgFrame, TWPrgListDlgFrame, nullptr, [](TClassBuilder<TWOtherPrgsDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWProcessDefDlgFrame, TWPrgListDlgFrame, nullptr, [](TClassBuilder<TWProcessDefDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWPrgListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWPrgListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWOtherPrgsPrnTmpl, TWPrgListPrnTmpl, nullptr, [](TClassBuilder<TWOtherPrgsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWProcessDefPrnTmpl, TWPrgListPrnTmpl, nullptr, [](TClassBuilder<TWProcessDefPrnTmpl>&) {})

const TWPrgListDef WOtherPrgsListDef = {"op_Key",
                                        "op_Code",
                                        "op_Name",
                                        "op_Inserter",
                                        815,
                                        816,
                                        5,
                                        1015,
                                        1016,
                                        1017,
                                        1018,
                                        1109,
                                        "ساير برنامهها",
                                        "تاييد حذف برنامه تحت مکان نما",
                                        "چاپ فهرست ساير برنامهها",
                                        "ویرایش برنامه",
                                        "ملاحظه فیلدها و متغیرهای بکار رفته در برنامه",
                                        [] { return WPrgsDD().dd_WOtherPrgs; }};

// The record's address identifies the kind of list: OpenList and MarkForRefreshOf compare
// pointers, so a copy would match no frame. The data definition is given as a function so that
// WPrgsDD is first called when a list or print needs it, not during static initialization.
const TWPrgListDef WProcessDefListDef = {"pd_Key",
                                         "pd_Code",
                                         "pd_Name",
                                         "pd_PrgInserter",
                                         819,
                                         820,
                                         2,
                                         1021,
                                         1022,
                                         1023,
                                         1024,
                                         1111,
                                         "پردازههاي اضافي",
                                         "تاييد حذف پردازه تحت مکاننما",
                                         "چاپ فهرست پردازههاي اضافي",
                                         "ویرایش پردازه",
                                         "ملاحظه فیلدها و متغیرهای بکار رفته در پردازه",
                                         [] { return WPrgsDD().dd_WProcessDef; }};

namespace {

// The payroll's software kind: its full use edits the lists.
constexpr int kWPrgListSW = 4;

QString wpu(const char* s) { return QString::fromUtf8(s); }

// Throws instead of returning null, so callers can use the result directly. Places that must also
// work without an application object, such as Activate and wplDlgForm, call AccCltApp and test it
// themselves.
TAccCltApp& wplApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// A function-local static is built on first use, so an opener may be installed from another file's
// static initialization, whatever the order.
TWPrgEditorOpener& editorOpener() {
  static TWPrgEditorOpener opener;
  return opener;
}

// Every list alive, so that an editor's save can mark the lists of its kind.
std::vector<TWPrgListCDSFrame*>& liveLists() {
  // The pointers own nothing: the frame's constructor adds itself and its destructor removes it.
  // There is no lock, so frames must be made, freed and marked on one thread.
  static std::vector<TWPrgListCDSFrame*> lists;
  return lists;
}

std::unique_ptr<TReportParams> wplParams(const TWPrgListDef& def) {
  return std::make_unique<TReportParams>(def.DataDef(), def.ListFormKind, 0, false, nullptr);
}

}  // namespace

// A list looks for the opener once, in DoCreate, to decide whether its edit button shows. A list
// created before the opener is installed therefore keeps the button hidden.
void SetWPrgEditorOpener(TWPrgEditorOpener opener) { editorOpener() = std::move(opener); }

const TWPrgEditorOpener& WPrgEditorOpener() { return editorOpener(); }

// ---- the list ----

TWPrgListCDSFrame::TWPrgListCDSFrame(const TWPrgListDef& def, bool chooser)
    : TReportCDSFrame(wplParams(def)), Def(def), chooser_(chooser) {
  initWPrgsFormResources();
  MstSearchField = QString::fromLatin1(def.NameColumn);
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  // Last step of the constructor, so that a failure in an earlier one can't leave a pointer to a
  // dead frame in the vector.
  liveLists().push_back(this);
}

TWPrgListCDSFrame::~TWPrgListCDSFrame() {
  auto& lists = liveLists();
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

void TWPrgListCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(wpu(Def.Title));
}

// 0 stands for "no current row", whether the data set is closed or empty, and the commands take it
// as nothing to do. The column can be read even when the user hides it, because ApplyParams forces
// it into the query.
int TWPrgListCDSFrame::CurrentKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(QString::fromLatin1(Def.KeyColumn));
}

int TWPrgListCDSFrame::CurrentCode() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(QString::fromLatin1(Def.CodeColumn));
}

void TWPrgListCDSFrame::ApplyParams() {
  DynCDS->SetOrderByStr(QString::fromLatin1(Def.CodeColumn));
  // The key, code, name and creator serve the commands whether shown or not.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* name : {Def.KeyColumn, Def.CodeColumn, Def.NameColumn, Def.InserterColumn})
      def->UseFieldByName(QString::fromLatin1(name), true);
}

void TWPrgListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here: what follows needs the application object, which wplApp demands
  // with an exception, and would also create the record dialog.
  if (DesignInstance)
    return;
  SetCaption(wpu(Def.Title));
  // Full use of payroll decides whether the list can be changed at all. The separate rights to
  // add, edit and delete are asked later, in the Before handlers, when the user tries it.
  const bool editable = wplApp().IsSWFullUse(kWPrgListSW);
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  // A chooser starts with grid editing off, even for a user who may edit.
  btn_GridEdit->SetDown(editable && !chooser_);
  btn_Select->SetVisible(chooser_);
  btn_EditPrg->SetHint(wpu(Def.EditPrgHint));
  btn_Symbols->SetHint(wpu(Def.SymbolsHint));
  // The editor's screens install its opener; until then the command waits.
  btn_EditPrg->SetVisible(bool(editorOpener()));
  btn_EditPrg->SetEnabled(editable);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // The dialog's fields are read with the list's: it is made before the
  // list opens, and lives as long as the list.
  DlgFrame = CreateDlgFrame();
  dbg_List->OnDblClick = [this](TObject* s) {
    if (chooser_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

void TWPrgListCDSFrame::Activate() {
  TReportCDSFrame::Activate();
  if (!RefreshOnActivate)
    return;
  // The mark is cleared before the reload, so a refresh that throws is not repeated at each
  // activation. It is also dropped when the user is logged out or the data set is closed.
  RefreshOnActivate = false;
  if (TAccCltApp* a = AccCltApp(); a && a->IsLoggedIn() && DynCDS->Active())
    RefreshData(false);
}

void TWPrgListCDSFrame::GetCloseAction(TCloseAction& action) {
  // The chooser's caller reads the chosen row after the window closed.
  if (chooser_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

// The base frame sees a key only when the shared code-list handling has not used it.
void TWPrgListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (!HandleCodeListKey(*this, chooser_, btn_Select, key, shift))
    TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- rights and new rows ----

void TWPrgListCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // No result is tested here, so the insert is stopped only by RequireRight leaving with an
  // exception. The edit and delete handlers depend on the same.
  wplApp().RequireRight(Def.FacNew);
}

void TWPrgListCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  wplApp().RequireRight(Def.FacEdit);
}

void TWPrgListCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  TAccCltApp& a = wplApp();
  a.RequireRight(Def.FacDelete);
  // Another user's row needs its own facility, asked before the question.
  const int creator = DynCDS->GetFieldInt(QString::fromLatin1(Def.InserterColumn));
  // For user 7, a row created by 9 needs FacOthersDelete on top of FacDelete. A row created by 7,
  // or one whose creator reads as 0, needs FacDelete alone.
  if (creator > 0 && creator != a.GetUserNum())
    a.RequireRight(Def.FacOthersDelete);
  // Anything but Yes, including closing the question, ends in Abort, which leaves the handler
  // before the row is deleted.
  if (ShowMessageDlg(wpu(Def.DeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWPrgListCDSFrame::DynCDSAfterInsert(TDataSet*) {
  const QString code = QString::fromLatin1(Def.CodeColumn);
  // Proposes the next code for the new row. This assignment itself marks the row as changed, so
  // ClearModified has to come after it.
  DynCDS->FieldByName(code)->SetAsInteger(DynCDS->GetNextFieldNum(code));
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// ---- commands ----

void TWPrgListCDSFrame::btn_SelectClick(TObject*) {
  // On an empty list the command does nothing, so this button can't end a chooser with mrOk and no
  // row behind it.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TWPrgListCDSFrame::btn_EditByDlgClick(TObject*) {
  // The dialog works on the list's own data set, so it opens on the current row without being
  // given a key.
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWPrgListCDSFrame::btn_EditPrgClick(TObject*) {
  const int key = CurrentKey();
  if (key <= 0 || !editorOpener())
    return;
  // From a chooser the editor runs modally; the chooser reads again after.
  editorOpener()(Def.PrgKind, key, chooser_);
  // Only a chooser reads again at once, since its editor has already closed. An ordinary list
  // waits for MarkForRefresh and its next activation. The login is checked again because it may
  // have ended while the editor was open.
  if (chooser_)
    if (TAccCltApp* a = AccCltApp(); a && a->IsLoggedIn())
      RefreshData(false);
}

void TWPrgListCDSFrame::btn_SymbolsClick(TObject*) {
  const int key = CurrentKey();
  if (key > 0)
    TWSymbolsCDSFrame::ShowSymbols(Def.PrgKind, key);
}

// ---- print ----

void TWPrgListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another class is left as it is.
  auto* t = dynamic_cast<TWPrgListPrnTmpl*>(tmpl);
  if (!t)
    return;
  t->PrepareQuery();
  // The preview runs modal over the list.
  if (t->Report) {
    t->Report->PreviewStandalone = false;
    t->Report->PreviewParentFrame = this;
  }
}

TZpdPrintDlg* TWPrgListCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  if (dlg->ts_PrintSetup)
    dlg->ts_PrintSetup->SetTabVisible(false);
  dlg->SetText(wpu(Def.PrintCaption));
  return dlg;
}

// ---- entry points ----

TWPrgListCDSFrame* TWPrgListCDSFrame::OpenList(const TWPrgListDef& def) {
  // Choosers are passed over because they belong to a selection in progress, and so are frames
  // whose data set is not open, such as one still being built.
  for (TWPrgListCDSFrame* f : liveLists())
    if (&f->Def == &def && !f->chooser_ && f->DynCDS->Active())
      return f;
  return nullptr;
}

TWPrgListCDSFrame* TWPrgListCDSFrame::ShowListOf(const TWPrgListDef& def, int key,
                                                 const std::function<TWPrgListCDSFrame*()>& make) {
  // Asked before the search, so that a list already open is not brought forward for a user who has
  // lost the right to view it.
  wplApp().RequireRight(def.FacView);
  TWPrgListCDSFrame* f = OpenList(def);
  if (f) {
    // Activation goes by class, which finds the right frame because each definition has a list
    // class of its own.
    if (TParentForm* form = FindMainParentForm())
      form->ActivateFrameOfClass(f->ClassInfo());
  } else {
    f = make();
    try {
      // If the query fails, the new frame is freed before the error goes on. Its destructor also
      // takes it out of liveLists, so no unopened list stays behind.
      f->RunReport(false, false);
    } catch (...) {
      f->Free();
      throw;
    }
  }
  // Key 0 leaves the cursor where it is, which is how a caller opens the list without asking for a
  // certain row.
  if (key > 0)
    f->DynCDS->Locate(QString::fromLatin1(def.KeyColumn), key);
  return f;
}

bool TWPrgListCDSFrame::SelectOf(const TWPrgListDef& def, int& key, int& code,
                                 const std::function<TWPrgListCDSFrame*()>& make) {
  // A chooser is always a new frame, even when an ordinary list of the same kind is open. The
  // first lambda puts the cursor on the incoming key, and the second copies the chosen row into
  // key and code. Both capture by reference, so they may run only until this function returns.
  wplApp().RequireRight(def.FacView);
  TWPrgListCDSFrame* f = make();
  return RunCodeListChooser(
      f,
      [&] {
        if (key > 0)
          f->DynCDS->Locate(QString::fromLatin1(def.KeyColumn), key);
      },
      [&] {
        key = f->CurrentKey();
        code = f->CurrentCode();
      });
}

void TWPrgListCDSFrame::MarkForRefreshOf(const TWPrgListDef& def) {
  // Only sets a flag, on choosers too. The query runs when a frame is next activated, so a save
  // doesn't wait for lists the user may not return to.
  for (TWPrgListCDSFrame* f : liveLists())
    if (&f->Def == &def)
      f->RefreshOnActivate = true;
}

// ---- the two lists ----

TWOtherPrgsCDSFrame::TWOtherPrgsCDSFrame(bool chooser) : TWPrgListCDSFrame(WOtherPrgsListDef, chooser) {}

QStringList TWOtherPrgsCDSFrame::DfmResources() const {
  // The base frame's form text comes first and this class's is appended, because the second builds
  // on the controls of the first.
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wprgsforms/TWOtherPrgsCDSFrame.dfm"));
}

TWOtherPrgsCDSFrame* TWOtherPrgsCDSFrame::ShowList(int key) {
  // The cast holds because frames with this definition come only from this class's constructor,
  // and OpenList matches on the definition.
  return static_cast<TWOtherPrgsCDSFrame*>(
      ShowListOf(WOtherPrgsListDef, key, [] { return Create<TWOtherPrgsCDSFrame>(false); }));
}

bool TWOtherPrgsCDSFrame::SelectProgram(int& key, int& code) {
  return SelectOf(WOtherPrgsListDef, key, code, [] { return Create<TWOtherPrgsCDSFrame>(true); });
}

void TWOtherPrgsCDSFrame::MarkForRefresh() { MarkForRefreshOf(WOtherPrgsListDef); }

TWPrgListDlgFrame* TWOtherPrgsCDSFrame::CreateDlgFrame() { return Create<TWOtherPrgsDlgFrame>(this); }

TPrnTemplate* TWOtherPrgsCDSFrame::CreatePrnTemplate() { return Create<TWOtherPrgsPrnTmpl>(nullptr); }

TWProcessDefCDSFrame::TWProcessDefCDSFrame(bool chooser) : TWPrgListCDSFrame(WProcessDefListDef, chooser) {}

QStringList TWProcessDefCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wprgsforms/TWProcessDefCDSFrame.dfm"));
}

TWProcessDefCDSFrame* TWProcessDefCDSFrame::ShowList(int key) {
  return static_cast<TWProcessDefCDSFrame*>(
      ShowListOf(WProcessDefListDef, key, [] { return Create<TWProcessDefCDSFrame>(false); }));
}

bool TWProcessDefCDSFrame::SelectProcess(int& key, int& code) {
  return SelectOf(WProcessDefListDef, key, code, [] { return Create<TWProcessDefCDSFrame>(true); });
}

void TWProcessDefCDSFrame::MarkForRefresh() { MarkForRefreshOf(WProcessDefListDef); }

TWPrgListDlgFrame* TWProcessDefCDSFrame::CreateDlgFrame() { return Create<TWProcessDefDlgFrame>(this); }

TPrnTemplate* TWProcessDefCDSFrame::CreatePrnTemplate() { return Create<TWProcessDefPrnTmpl>(nullptr); }

// ---- the dialog of one row ----

namespace {

// Called while the dialog's base class is being constructed. A missing application or settings
// object gives form number 0 instead of an exception.
int wplDlgForm(const TWPrgListDef& def) {
  TAccCltApp* a = AccCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(def.DlgFormKind) : 0;
}

}  // namespace

// Takes the data set and the definition from the list, which must therefore be built already and
// outlive the dialog. That is one reason the list creates it in DoCreate; another is that
// CreateDlgFrame is virtual, and a call from the base constructor would not reach the derived
// class.
TWPrgListDlgFrame::TWPrgListDlgFrame(TWPrgListCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, wplDlgForm(list->Def), nullptr, nullptr, -1), list_(list) {
  initWPrgsFormResources();
}

void TWPrgListDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  // The dialog has insert and delete buttons of its own, which the loop in the list's DoCreate
  // doesn't reach, so the same test is made again here.
  const bool editable = wplApp().IsSWFullUse(kWPrgListSW);
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
}

QStringList TWOtherPrgsDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wprgsforms/TWOtherPrgsDlgFrame.dfm"));
}

// Makes the dialog where no list is open: a non-chooser list is created just for it, because the
// constructor needs one to take its data set and definition from.
TWOtherPrgsDlgFrame* TWOtherPrgsDlgFrame::CreateForDefinitions() {
  return OnOwnList<TWOtherPrgsDlgFrame>(new TWOtherPrgsCDSFrame(false));
}

QStringList TWProcessDefDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wprgsforms/TWProcessDefDlgFrame.dfm"));
}

TWProcessDefDlgFrame* TWProcessDefDlgFrame::CreateForDefinitions() {
  return OnOwnList<TWProcessDefDlgFrame>(new TWProcessDefCDSFrame(false));
}

// ---- the print ----

namespace {

// Joins the right check to fetching the data definition so that it can stand among the base
// constructor's arguments. A refusal that throws then comes before any part of the template is
// built.
TDataDef* wplViewForPrint(const TWPrgListDef& def) {
  wplApp().RequireRight(def.FacView);
  return def.DataDef();
}

// Unlike wplDlgForm, this needs the application object and throws without it; only missing
// settings give 0.
int wplPrintForm(const TWPrgListDef& def) {
  TAccCltApp& a = wplApp();
  return a.Settings ? a.Settings->GetMDDefNum(def.ListFormKind) : 0;
}

}  // namespace

// The helpers get the def parameter, not the Def member, because the member is not yet bound while
// the base class's arguments are evaluated.
TWPrgListPrnTmpl::TWPrgListPrnTmpl(TComponent* owner, const TWPrgListDef& def)
    : TSimpleTemplate(owner, true, def.ListFormKind, wplPrintForm(def), wplApp().SingleMDCDS(), wplApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(wplApp().DCOMConn()), wplViewForPrint(def)),
      Def(def) {}

// Without a data definition from the caller, the list's own is used. No right is asked here;
// CreateParams does that before it builds the parameters.
TWPrgListPrnTmpl::TWPrgListPrnTmpl(TComponent* owner, const TWPrgListDef& def, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : def.DataDef()), Def(def) {}

void TWPrgListPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  wplApp().CheckRight(Def.FacView);
  TSimpleTemplate::CreateParams(dataDef);
}

// Gives the print the same code order that ApplyParams sets for the screen. PreparePrnTemplate
// calls it, and a template without a data set is left alone.
void TWPrgListPrnTmpl::PrepareQuery() {
  if (!DynCDS)
    return;
  if (TDataSetDef* dsd = DynCDS->GetDataSetDef())
    dsd->OrderByClause = QString::fromLatin1(Def.CodeColumn);
}
