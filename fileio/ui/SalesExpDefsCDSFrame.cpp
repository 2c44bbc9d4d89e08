/*
 * Runs the screens on which sales export methods and their lines are listed, edited, picked,
 * copied and printed. Control enters through the three functions at the end, which ask for the
 * view right, build a frame and run it or show it modally. The list hands the key of its saved row
 * to the lines frame, which limits its query to that key and reads the method's file, table and
 * variables before its rows are shown or refreshed. Each dialog is built on the dataset of the
 * frame that made it, so there is no second copy to keep in step. Keys go to a shared helper first
 * and reach the base frame only when it leaves them unused.
 */
#include "fileio/ui/SalesExpDefsCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/ExpDefRoutines.h"
#include "fileio/ui/ExpDefClient.h"
#include "fileio/ui/ExpDefScreens.h"
#include "fileio/ui/ExpDefUi_p.h"
#include "fileio/ui/SalesExpDefsPrn.h"
#include "fileio/ui/SalesExportDD_DM.h"
#include "fileio/ui/WExpVarsDefDlg.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DirMarks.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"

#include <mutex>

// Q_INIT_RESOURCE may not be used inside a namespace, so this function has to stay outside the
// unnamed one below.
static void initFileioFormResources() { Q_INIT_RESOURCE(fileioforms); }

// Nothing here creates these components: the pointers start as nullptr, yet DoCreate uses
// btn_Select and dbg_Defs without a test. They are bound by the registered name, so a component
// renamed in the form text must be renamed here too.
VIVUR_DEFINE_CLASS(TSalesExpDefsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TSalesExpDefsCDSFrame>& b) {
  using F = TSalesExpDefsCDSFrame;
  b.MemberField("dbg_Defs", &F::dbg_Defs);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_SalesExpVars", &F::btn_SalesExpVars);
  b.MemberField("btn_SalesExpLines", &F::btn_SalesExpLines);
  b.MemberField("btn_Copy", &F::btn_Copy);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_SalesExpVarsClick", &F::btn_SalesExpVarsClick);
  b.Method("btn_SalesExpLinesClick", &F::btn_SalesExpLinesClick);
  b.Method("btn_CopyClick", &F::btn_CopyClick);
})

VIVUR_DEFINE_CLASS(TSalesExpDefDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TSalesExpDefDlgFrame>&) {})

VIVUR_DEFINE_CLASS(TSalesExpLinesCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TSalesExpLinesCDSFrame>& b) {
  using F = TSalesExpLinesCDSFrame;
  b.MemberField("pnl_Header", &F::pnl_Header);
  b.MemberField("dbg_Lines", &F::dbg_Lines);
  b.MemberField("btn_DetMoveUp", &F::btn_DetMoveUp);
  b.MemberField("btn_DetMoveDown", &F::btn_DetMoveDown);
  b.Method("btn_DetMoveUpClick", &F::btn_DetMoveUpClick);
  b.Method("btn_DetMoveDownClick", &F::btn_DetMoveDownClick);
})

VIVUR_DEFINE_CLASS(TSalesExpLineDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TSalesExpLineDlgFrame>&) {})

namespace {

// The path comes from the class name: TSalesExpDefsCDSFrame gives
// :/fileioforms/TSalesExpDefsCDSFrame.dfm, so class and form file must be renamed together. The
// resources are registered once, by whichever frame asks first.
QString formText(const char* className) {
  static std::once_flag once;
  std::call_once(once, initFileioFormResources);
  return DfmResourceText(QStringLiteral(":/fileioforms/%1.dfm").arg(QString::fromLatin1(className)));
}

bool salesFullUse() { return RequireSalesExpApp().IsSWFullUse(SalesSWKind); }

// Any answer but Yes leaves through Abort, so callers have no result to test: the delete or copy
// that asked simply does not go on.
void confirmOrAbort(const QString& question) {
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// The list has no nested detail, hence the nullptr at the end; linesParams passes the definition
// of the lines in that place.
std::unique_ptr<TReportParams> listParams() {
  return std::make_unique<TReportParams>(SalesExportDD().dd_SalesExpDefs, SalesExpDefsFormKind, 3, false, nullptr);
}

std::unique_ptr<TReportParams> linesParams() {
  TSalesExportDD_DM& m = SalesExportDD();
  return std::make_unique<TReportParams>(m.dd_SingleSalesExpDefs, SalesExpLinesFormKind, 3, false,
                                         m.dsd_SalesExpLines);
}

}  // namespace

// ---- the list of methods ----

TSalesExpDefsCDSFrame::TSalesExpDefsCDSFrame(bool selectMode)
    : TReportCDSFrame(listParams()), selectMode_(selectMode) {
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

// The inherited texts stay in front and the frame's own is added last; the other frames here keep
// the same order.
QStringList TSalesExpDefsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << formText("TSalesExpDefsCDSFrame");
}

void TSalesExpDefsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u8(SSalesExpDefsCaption));
  FloatAsDialog();
}

// These fields are requested even if the user's columns leave them out, because the handlers read
// or write them by name: the key to copy, the file and table to check, sed_Vars to edit,
// sed_IsTotal to preset.
void TSalesExpDefsCDSFrame::ApplyParams() {
  DynCDS->SetOrderByStr(QStringLiteral("sed_Code"));
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* name : {"sed_Key", "sed_Code", "sed_Name", "sed_FileName", "sed_TableName", "sed_IsTotal",
                             "sed_Vars"})
      def->UseFieldByName(QString::fromLatin1(name), true);
}

void TSalesExpDefsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The dataset is made read-only along with the buttons, so typing in the grid is covered too.
  // btn_SalesExpLines is not in the loop: looking at the lines does not need full use.
  const bool fullUse = salesFullUse();
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_SalesExpVars, btn_Copy})
    b->SetEnabled(fullUse);
  // Grid editing starts switched on only in the plain list under full use. In the picker a double
  // click chooses the row instead of opening the dialog.
  btn_GridEdit->SetDown(fullUse && !selectMode_);
  btn_Select->SetVisible(selectMode_);
  if (pnl_Top)
    pnl_Top->SetVisible(!selectMode_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  DlgFrame = Create<TSalesExpDefDlgFrame>(this);
  dbg_Defs->OnDblClick = [this](TObject* s) {
    if (selectMode_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

// Const and without side effects, unlike postedKey: it does not save a row being edited, so it
// suits reading the choice after the picker has closed.
int TSalesExpDefsCDSFrame::CurrentKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(QStringLiteral("sed_Key"));
}

// The result of RequireRight is not tested here or in the next two hooks; a refusal has to arrive
// as an exception, which stops the operation before the dataset changes.
void TSalesExpDefsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireSalesExpApp().RequireRight(FacNewSalesExpDef);
}

void TSalesExpDefsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireSalesExpApp().RequireRight(FacEditSalesExpDef);
}

// The right comes before the question, so a user who may not delete is not asked to confirm first.
void TSalesExpDefsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireSalesExpApp().RequireRight(FacDeleteSalesExpDef);
  confirmOrAbort(u8(SConfirmSalesExpDefDelete));
}

// A new method gets the next free code as a suggestion. ClearModified then makes the row count as
// untouched, so these presets alone are not taken for the user's input.
void TSalesExpDefsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  DynCDS->FieldByName(QStringLiteral("sed_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("sed_Code")));
  DynCDS->FieldByName(QStringLiteral("sed_IsTotal"))->SetAsBoolean(false);
  DynCDS->ClearModified();
}

// Saving comes first because the callers pass the key on to code that works from the stored
// method; a new or half-edited row would not be there yet.
int TSalesExpDefsCDSFrame::postedKey() { return PostedExpDefKey(*DynCDS, QStringLiteral("sed_Key")); }

// On an empty list the picker stays open, as there is no row to return.
void TSalesExpDefsCDSFrame::btn_SelectClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TSalesExpDefsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TSalesExpDefsCDSFrame::btn_SalesExpVarsClick(TObject*) {
  if (btn_SalesExpVars->Enabled() && postedKey() > 0)
    EditExpDefVars(*DynCDS, QStringLiteral("sed_Vars"));
}

// The file and table are checked before the screen opens, since its destination pick list is read
// from them. selectMode_ is passed as the modal flag: from the picker, itself modal, the lines
// must open modally as well.
void TSalesExpDefsCDSFrame::btn_SalesExpLinesClick(TObject*) {
  const int key = postedKey();
  if (key <= 0)
    return;
  CheckSalesExpDefFile(DynCDS->GetFieldStr(QStringLiteral("sed_FileName")),
                       DynCDS->GetFieldStr(QStringLiteral("sed_TableName")));
  ShowSalesExpLines(key, DynCDS->GetFieldInt(QStringLiteral("sed_Code")), selectMode_);
}

// The current row is already saved when the question appears, so answering No drops the copy but
// not that save. CopySalesExpDef returns the code of the new method, not its key; after the
// refresh the list is therefore positioned by sed_Code.
void TSalesExpDefsCDSFrame::btn_CopyClick(TObject*) {
  const int key = postedKey();
  if (key <= 0 || !btn_Copy->Enabled())
    return;
  RequireSalesExpApp().RequireRight(FacNewSalesExpDef);
  confirmOrAbort(FormatV(u8(SConfirmSalesExpDefCopy), DynCDS->GetFieldInt(QStringLiteral("sed_Code")),
                         DynCDS->GetFieldStr(QStringLiteral("sed_Name"))));
  const int code = CopySalesExpDef(key);
  RefreshData(false);
  DynCDS->Locate(QStringLiteral("sed_Code"), code);
}

void TSalesExpDefsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // A key the helper has used is set to 0 and kept from the base frame, which could otherwise act
  // on it a second time.
  if (ExpDefsListKey(*this, key, shift, selectMode_, btn_GridEdit->Down(), btn_Select)) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// The plain list frees itself on closing, so a pointer got from ShowSalesExpDefs must not be used
// after that. The picker is freed by SelectSalesExpDef.
void TSalesExpDefsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The caller of the picker reads the chosen row after the window closed.
  action = selectMode_ ? caHide : caFree;
}

// Code 0 sets no code range, so the print starts with all methods and not just the current one.
TPrnTemplate* TSalesExpDefsCDSFrame::CreatePrnTemplate() { return CreateSalesExpDefsPrnTmpl(0); }

TZpdPrintDlg* TSalesExpDefsCDSFrame::CreatePrnDlg() { return Create<TSalesExpDefsPrnDlg>(nullptr); }

// The dialog takes the list's own dataset, so it shows the row the list stands on and its edits
// appear there.
TSalesExpDefDlgFrame::TSalesExpDefDlgFrame(TSalesExpDefsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, RequireSalesExpApp().GetSettings()->GetFormDefNum(SalesExpDefDlgFormKind), nullptr,
                   nullptr, 3) {}

QStringList TSalesExpDefDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << formText("TSalesExpDefDlgFrame");
}

void TSalesExpDefDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool fullUse = salesFullUse();
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
}

// ---- the lines of a method ----

TSalesExpLinesCDSFrame::TSalesExpLinesCDSFrame(int expDefKey)
    : TReportCDSFrame(linesParams()), ExpDefKey(expDefKey) {}

QStringList TSalesExpLinesCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << formText("TSalesExpLinesCDSFrame");
}

void TSalesExpLinesCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u8(SSalesExpLinesCaption));
}

TOrvaCDS* TSalesExpLinesCDSFrame::LinesCDS() { return GetDetCDS(); }

// Limits the header query to one method: ExpDefKey 12 gives "sed_Key = 12". The lines follow as
// the nested detail of that record, so they need no condition of their own.
void TSalesExpLinesCDSFrame::ApplyParams() {
  DynCDS->SetWhereStr(FormatV(QStringLiteral("%s = %d"), QStringLiteral("sed_Key"), ExpDefKey));
  if (DetDSD)
    for (const char* name : {"sel_Key", "sel_Order", "sel_ContentType", "sel_ContentFieldName", "sel_ContentExpVar",
                             "sel_DstFieldName"})
      DetDSD->UseFieldByName(QString::fromLatin1(name), true);
}

// Raises when the method no longer exists, before either pick list is touched. The destination
// columns come from the Access table, the variables from the method's stored text.
void TSalesExpLinesCDSFrame::ReadExpDef() {
  TDataSetDef* lines = DetDSD ? DetDSD : SalesExportDD().dsd_SalesExpLines;
  const TSalesExpDefFile f = ReadSalesExpDefFile(ExpDefKey);
  if (!f.Found)
    throw Exception(u8(SExpDefNotFound));
  TSalesExportDD_DM::FillDstFieldPickList(lines, f.FileName, f.TableName);
  TSalesExportDD_DM::FillExpVarPickList(lines, f.Vars);
}

// The inherited call must succeed first, because LinesCDS is only asked for afterwards. Without a
// lines dataset the frame still counts as prepared, but no line hooks are set. The three
// facilities are passed in the order new, edit, delete.
bool TSalesExpLinesCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  ReadExpDef();
  TOrvaCDS* lines = LinesCDS();
  if (!lines)
    return true;
  PrepareExpLinesCDS(lines, salesFullUse(), QStringLiteral("sel_Order"),
                     {FacNewSalesExpLine, FacEditSalesExpLine, FacDeleteSalesExpLine}, u8(SConfirmSalesExpLineDelete));
  lines->BeforePost = [this](TDataSet* ds) { LinesBeforePost(ds); };
  lines->AfterInsert = [this](TDataSet* ds) { LinesAfterInsert(ds); };
  return true;
}

// The definition is read before the rows: if the method has been deleted meanwhile, ReadExpDef
// raises and the refresh is not started, whatever closeOnFail says.
void TSalesExpLinesCDSFrame::RefreshData(bool closeOnFail) {
  ReadExpDef();
  TReportCDSFrame::RefreshData(closeOnFail);
}

void TSalesExpLinesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // The header is shown only: its fields are read-only (the lines are
  // nested in its record, so the dataset itself stays writable).
  EnableExpLinesButtons(*this, salesFullUse(), btn_DetMoveUp, btn_DetMoveDown);
  btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  DlgFrame = Create<TSalesExpLineDlgFrame>(this);
  dbg_Lines->OnDblClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
}

// Content type 0 is the preset of a new line. ClearModified belongs to TOrvaCDS, hence the cast,
// and keeps the preset from counting as input.
void TSalesExpLinesCDSFrame::LinesAfterInsert(TDataSet* ds) {
  ds->FieldByName(QStringLiteral("sel_ContentType"))->SetAsInteger(0);
  if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
    o->ClearModified();
}

// Copies the row into a plain structure, lets PrepareSalesExpLine work on it and takes back only
// what it left empty. The display labels go along so that the fields can be named as the user sees
// them.
void TSalesExpLinesCDSFrame::LinesBeforePost(TDataSet* ds) {
  auto field = [ds](const char* name) { return ds->FieldByName(QString::fromLatin1(name)); };
  TSalesExpLineValues line;
  line.ContentType = field("sel_ContentType")->AsInteger();
  line.DstFieldName = field("sel_DstFieldName")->AsString();
  line.ContentFieldName = field("sel_ContentFieldName")->AsString();
  line.ContentFieldDesc = field("sel_ContentFieldDesc")->AsString();
  // -1 stands for no variable, which keeps a null field apart from a variable numbered 0.
  line.ContentExpVar = field("sel_ContentExpVar")->IsNull() ? -1 : field("sel_ContentExpVar")->AsInteger();
  TSalesExpLineLabels labels;
  labels.DstField = field("sel_DstFieldName")->DisplayLabel();
  labels.ContentField = field("sel_ContentFieldDesc")->DisplayLabel();
  labels.ExpVar = field("sel_ContentExpVar")->DisplayLabel();
  PrepareSalesExpLine(line, labels);
  // Results are written back only as null: an emptied field name or a negative variable clears its
  // field, while a changed non-empty value would not reach the row.
  if (line.ContentFieldName.isEmpty())
    field("sel_ContentFieldName")->Clear();
  if (line.ContentExpVar < 0)
    field("sel_ContentExpVar")->Clear();
}

void TSalesExpLinesCDSFrame::MoveLine(bool up) {
  if (btn_DetMoveUp->Enabled())
    MoveExpDefLine(LinesCDS(), QStringLiteral("sel_Key"), QStringLiteral("sel_Order"), up);
}

void TSalesExpLinesCDSFrame::btn_DetEditByDlgClick(TObject*) {
  TOrvaCDS* lines = LinesCDS();
  if (lines && lines->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TSalesExpLinesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (ExpLinesKey(*this, LinesCDS(), key, shift, btn_DetMoveUp, btn_DetMoveDown)) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// Prints this method alone: its code becomes both ends of the code range, so code 7 selects from 7
// to 7.
TPrnTemplate* TSalesExpLinesCDSFrame::CreatePrnTemplate() {
  return CreateSalesExpDefsPrnTmpl(DynCDS->GetFieldInt(QStringLiteral("sed_Code")));
}

TZpdPrintDlg* TSalesExpLinesCDSFrame::CreatePrnDlg() { return Create<TSalesExpDefsPrnDlg>(nullptr); }

TSalesExpLineDlgFrame::TSalesExpLineDlgFrame(TSalesExpLinesCDSFrame* lines)
    : TDetDlgFrame(lines, lines->ZfdCDS, RequireSalesExpApp().GetSettings()->GetFormDefNum(SalesExpLineDlgFormKind),
                   nullptr, nullptr, 3) {}

QStringList TSalesExpLineDlgFrame::DfmResources() const {
  return TDetDlgFrame::DfmResources() << formText("TSalesExpLineDlgFrame");
}

void TSalesExpLineDlgFrame::DoCreate() {
  TDetDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool fullUse = salesFullUse();
  btn_DetInsert->SetEnabled(fullUse);
  btn_DetDelete->SetEnabled(fullUse);
}

// ---- entry points ----

TSalesExpDefsCDSFrame* ShowSalesExpDefs(int expDefKey) {
  RequireSalesExpApp().RequireRight(FacViewSalesExpDefs);
  auto* list = Create<TSalesExpDefsCDSFrame>(false);
  try {
    // Run first, then positioned, since Locate needs the rows. A key that is not found is not
    // reported, and the list is shown anyway.
    list->RunReport(false, true);
    if (expDefKey > 0)
      list->DynCDS->Locate(QStringLiteral("sed_Key"), expDefKey);
  } catch (...) {
    // Until it is returned the frame belongs to this function, so a failure frees it before the
    // exception goes on.
    list->Free();
    throw;
  }
  return list;
}

// Only code positions the picker; key is purely a result. Both are left as they were when the
// function returns false, so the caller keeps its earlier choice.
bool SelectSalesExpDef(int& key, int& code) {
  RequireSalesExpApp().RequireRight(FacViewSalesExpDefs);
  auto* list = Create<TSalesExpDefsCDSFrame>(true);
  struct Free {
    TSalesExpDefsCDSFrame* f;
    // Frees the hidden picker on every way out, but only after key and code have been read from
    // its current row.
    ~Free() { f->Free(); }
  } free{list};
  if (!list->PrepareReport(false))
    return false;
  list->DynCDS->Locate(QStringLiteral("sed_Code"), code);
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  key = list->CurrentKey();
  code = list->DynCDS->GetFieldInt(QStringLiteral("sed_Code"));
  return true;
}

// Looks for an open screen of the same method only when not modal. A modal call returns nullptr
// once the window has closed, so callers must not expect a frame from it.
TSalesExpLinesCDSFrame* ShowSalesExpLines(int expDefKey, int code, bool modal) {
  RequireSalesExpApp().RequireRight(FacViewSalesExpLines);
  TParentForm* main = TReportParams::MainWindow;
  if (!modal && main) {
    std::vector<TChildFrame*> open;
    // The search finds frames by class alone; the loop then compares ExpDefKey, so screens of
    // other methods stay open beside this one.
    main->FindFrames(open, &TSalesExpLinesCDSFrame::StaticClassInfo(), QVariant());
    for (TChildFrame* f : open)
      if (auto* lines = dynamic_cast<TSalesExpLinesCDSFrame*>(f); lines && lines->ExpDefKey == expDefKey) {
        main->ShowFrame(lines);
        return lines;
      }
  }
  auto* lines = Create<TSalesExpLinesCDSFrame>(expDefKey);
  try {
    // Code 3 puts "(3)" after the caption. The right-to-left mark in front keeps the bracketed
    // number in its place behind the Persian text.
    lines->SetCaption(FormatV(QStringLiteral("%s (%d)"), lines->Caption() + RLMChar, code));
    if (modal) {
      struct Free {
        TSalesExpLinesCDSFrame* f;
        ~Free() { f->Free(); }
      } free{lines};
      if (lines->PrepareReport(false))
        lines->ShowModalFrame();
      return nullptr;
    }
    lines->RunReport(false, true);
  } catch (...) {
    lines->Free();
    throw;
  }
  return lines;
}
