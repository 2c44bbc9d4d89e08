/*
 * Runs a program the user picks over worksheet rows and keeps the worksheet's state in order
 * meanwhile. RunProcess goes through runOn, which builds the runner (its constructor asks the
 * questions and loads the program) and then calls Run. Run turns the rows into keys, lets beginRun
 * read the data again and switch the datasets over, and visits the keys through runForKey, while
 * endRun switches the datasets back. Keys, WorkSet and RowError are the state these steps share.
 * Keys are taken before the new read, and the columns the program uses are marked before it.
 */
#include "payroll/worksheets/ui/WProcessRunners.h"

#include "payroll/worksheets/ui/WRecEditors.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/ui/WOtherPrgDlg.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

QString wpr(const char* s) { return QString::fromUtf8(s); }

// The rows the runner works on: the effective detail's when programs run
// on details.
TClientDataSet* workSetOf(TWRepCDSFrame* frame) {
  // Decided by the same switch as grid(), so that marks, bookmarks and keys belong to one dataset.
  TWDDMngr* m = frame->DDMngr();
  if (m->GetRunPrgOnDet())
    return frame->GetDetCDS();
  return frame->DynCDS.get();
}

void freeWait(TWaitForm* w) {
  if (w)
    w->Free();
}

}  // namespace

int& TWProcessRunner::LastProcessKey() {
  static int key = 0;
  return key;
}

TWProcessRunner::TWProcessRunner(TWRepCDSFrame* frame, bool allRows, const QString& editableFieldsText)
    : TWDDMngrPrgRunner(frame->GetRepParams()->Month, ProcessRunMode, frame->DynCDS.get(), frame->DDMngr(), 0),
      Frame(frame),
      AllRows(allRows),
      wait_(nullptr, &freeWait) {
  // Used below without a null check: runOn has already seen that this dataset is present, open and
  // not empty.
  WorkSet = workSetOf(frame);
  if (AllRows) {
    RowCount = WorkSet->RecordCount();
    if (RowCount == 0)
      Abort();
  } else {
    const int marked = grid() ? grid()->SelectedRows()->Count() : 0;
    // No marks means the row under the cursor: 0 marks give a count of 1, 3 marks give 3.
    RowCount = marked > 0 ? marked : 1;
  }
  // Comes before Init, because LoadProgram looks the program up by the ProcessKey chosen here.
  // Virtual calls made during this constructor stop at this class, so nothing reached from it may
  // call GetKeyFieldName or GetRowText, which are still pure.
  chooseProcess(editableFieldsText);
  Init();
}

TWProcessRunner::~TWProcessRunner() = default;

TZfdDBGrid* TWProcessRunner::grid() const {
  return Frame->DDMngr()->GetRunPrgOnDet() ? Frame->GetDetGrid() : Frame->GetMstGrid();
}

void TWProcessRunner::chooseProcess(const QString& editableFieldsText) {
  int key = LastProcessKey();
  QString name;
  bool preview = Preview;
  if (!TWProcessDefSelDlg::SelectProcessToRun(RowCount, editableFieldsText, preview, name, key))
    Abort();
  // Stored ahead of the confirmation, so a process picked and then declined is still offered first
  // next time.
  LastProcessKey() = key;
  ProcessKey = key;
  ProcessName = name;
  Preview = preview;
  const QString note = wpr(Preview ? SWProcessPreviewNote : SWProcessRealNote);
  if (ShowMessageDlg(FormatV(wpr(SWProcessConfirm), name, RowCount, note), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWProcessRunner::LoadProgram(QByteArray& code, QString& title) {
  int num = 0;
  QString name, symbols;
  bool hasCode = false;
  // A key of 0 or less skips the query and ends in the same error as a row that is not found.
  const bool found =
      ProcessKey > 0 &&
      WFirstFreeRow(QStringLiteral("pd_PrgZex, pd_Code, pd_Name, pd_PrgSymbols from _WProcessDef where pd_Key = ?"),
                    {ProcessKey}, [&](TOrvaCDS& ds) {
                      hasCode = !ds.Fields()[0]->IsNull();
                      code = ds.Fields()[0]->AsBytes();
                      num = ds.Fields()[1]->AsInteger();
                      name = ds.Fields()[2]->AsString();
                      symbols = ds.Fields()[3]->AsString();
                    });
  if (!found)
    throw Exception(wpr(SWProcessNotFound));
  // Set before the checks below, since their error texts name the program by it.
  title = FormatV(wpr(SWProcessTitle), num, name);
  if (!hasCode || code.isEmpty() || !TWCPU::Verify(code))
    throw Exception(FormatV(wpr(SWProcessNotCompiled), title));
  TWCltFieldMngrs& m = WCltFieldMngrs();
  // A process may write main fields that take their values by reference.
  if (!TWSymbols::ValidateSymbols(symbols, true, &m.Trans, &m.Main, &m.WR, &m.Fix))
    throw Exception(FormatV(wpr(SWProcessFieldsChanged), title));
  TWSymbols list;
  if (!symbols.trimmed().isEmpty())
    list.LoadFromXMLText(symbols);
  // The program's columns are read with the rows: in the manager's
  // definition and in the frame's run-time copy of it.
  TWDataSetDef* def = DDMngr->GetRunPrgOnDet() ? DDMngr->EffDetDSD() : DDMngr->MstDSD();
  DDMngr->MarkUsedFields(def, list);
  if (auto* copy = dynamic_cast<TWDataSetDef*>(Frame->DynCDS->GetDataSetDef(def)); copy && copy != def)
    DDMngr->MarkUsedFields(copy, list);
}

void TWProcessRunner::collectKeys() {
  TClientDataSet* frameSet = Frame->DynCDS.get();
  frameSet->DisableControls();
  if (WorkSet != frameSet)
    WorkSet->DisableControls();
  // Enables the controls again even when reading a key throws. On master rows both pointers are
  // the same dataset, and one enable then matches the one disable.
  struct Enable {
    TClientDataSet *a, *b;
    ~Enable() {
      if (b != a)
        b->EnableControls();
      a->EnableControls();
    }
  } enable{frameSet, WorkSet};
  Keys.clear();
  TField* key = WorkSet->FieldByName(GetKeyFieldName());
  TZfdDBGrid* g = grid();
  const int marks = g ? g->SelectedRows()->Count() : 0;
  if (AllRows) {
    for (WorkSet->First(); !WorkSet->Eof(); WorkSet->Next())
      Keys << key->AsInteger();
  } else if (marks > 0) {
    // The marks in the rows' dataset order, whatever order they were made in.
    std::vector<TBookmark> bms;
    for (int i = 0; i < marks; ++i)
      bms.push_back(g->SelectedRows()->Items(i));
    // Rows marked in the order 5, 2, 9 are run as 2, 5, 9.
    std::sort(bms.begin(), bms.end(),
              [&](const TBookmark& a, const TBookmark& b) { return WorkSet->CompareBookmarks(a, b) < 0; });
    // A mark whose bookmark is no longer valid is passed over, so Keys can end up shorter than
    // RowCount.
    for (const TBookmark& b : bms)
      if (WorkSet->BookmarkValid(b)) {
        WorkSet->GotoBookmark(b);
        Keys << key->AsInteger();
      }
  } else {
    Keys << key->AsInteger();
  }
}

void TWProcessRunner::beginRun() {
  // Read again with every column the record managers use.
  Frame->DynCDS->MarkXMLStale();
  Frame->RefreshData(false);
  // Looked up anew after the read, as are the detail set and the key field below; the later steps
  // work on what the refresh left bound.
  WorkSet = workSetOf(Frame);
  if (DDMngr->EffDetDSD())
    DetailSet = DetailDef->BoundDataSet();
  BindFixKeyField();
  TClientDataSet* frameSet = Frame->DynCDS.get();
  if (Preview) {
    // With the change log off, writes go straight into the client's data and leave no delta to
    // send to the server.
    frameSet->SetLogChanges(false);
    if (WorkSet != frameSet)
      WorkSet->SetLogChanges(false);
    // The worksheet's own checks are off for the preview's writes.
    Frame->InAfterOpen = true;
    Frame->BeginSuspendChecks();
  } else {
    // The new handler captures this runner, so endRun must put the saved one back before the
    // runner is destroyed.
    savedReconcile_ = frameSet->OnReconcileError;
    frameSet->OnReconcileError = [this](TClientDataSet* ds, EReconcileError& e, TUpdateKind k, TReconcileAction& a) {
      ReconcileErrorHandler(ds, e, k, a);
    };
  }
  frameSet->DisableControls();
  if (WorkSet != frameSet)
    WorkSet->DisableControls();
  // Set last: if the refresh above throws, endRun sees false and does not undo switches that were
  // never made.
  began_ = true;
}

void TWProcessRunner::endRun() {
  if (!began_)
    return;
  began_ = false;
  TClientDataSet* frameSet = Frame->DynCDS.get();
  if (Preview) {
    frameSet->SetLogChanges(true);
    if (WorkSet != frameSet)
      WorkSet->SetLogChanges(true);
    Frame->EndSuspendChecks();
    Frame->InAfterOpen = false;
    // Set after a stopped preview too, because the rows run before the stop already show changed
    // values.
    Frame->PreviewMode = true;
  } else {
    frameSet->OnReconcileError = savedReconcile_;
  }
  // Controls come back last, in the reverse order of beginRun, once the datasets' own settings are
  // restored.
  if (WorkSet != frameSet)
    WorkSet->EnableControls();
  frameSet->EnableControls();
}

void TWProcessRunner::runForKey(int key) {
  RowError = false;
  // A row that the new read no longer returned is skipped without a message.
  if (!WorkSet->Locate(GetKeyFieldName(), key))
    return;
  QString problem;
  try {
    RunOnRecord(*WorkSet);
    return;
  } catch (const EAbort&) {
    // Stopped by the user: not a row's failure.
    if (!RowError)
      throw;
    // RowError tells the two kinds of abort apart: it is set here, so ReconcileErrorHandler has
    // recorded a refusal and its text.
    problem = RowErrorText;
  } catch (const Exception& e) {
    problem = e.Message;
  }
  // Drops the row's pending edit before the question, so that it is gone whichever answer is
  // given.
  WorkSet->Cancel();
  RowError = false;
  // Any answer but Yes aborts the whole run; rows finished earlier keep their changes.
  if (ShowMessageDlg(FormatV(wpr(SWProcessRowFailedAsk), GetRowText(), problem), mtError,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWProcessRunner::Run() {
  collectKeys();
  // The keys already hold the choice, so the old marks can go before the data is read again.
  if (TZfdDBGrid* g = grid())
    g->SelectedRows()->Clear();
  // Declared before beginRun, so that endRun also follows a stop by the user or an exception from
  // any later step.
  struct End {
    TWProcessRunner* r;
    ~End() { r->endRun(); }
  } end{this};
  beginRun();
  // Shown once the rows are read again: the frame's own read wait form and
  // this one would each take the activation from the other.
  wait_.reset(ShowStoppableProgressForm(nullptr));
  wait_->lbl_Mes1->SetCaption(FormatV(wpr(SWProcessWait), RowCount));
  WaitForm = wait_.get();
  Total = int(Keys.size());
  Done = 0;
  // Several marked rows get their marks back one at a time as they are run; a single row or a run
  // over all rows is left unmarked.
  const bool remark = !AllRows && Keys.size() > 1;
  for (int key : Keys) {
    runForKey(key);
    // The key is compared because runForKey may have skipped a missing row, leaving the cursor on
    // another one.
    if (remark && WorkSet->FieldByName(GetKeyFieldName())->AsInteger() == key)
      if (TZfdDBGrid* g = grid())
        g->SelectedRows()->SetCurrentRowSelected(true);
  }
}

void TWProcessRunner::ReconcileErrorHandler(TClientDataSet*, EReconcileError& E, TUpdateKind,
                                            TReconcileAction& Action) {
  RowError = true;
  QString text = E.Message;
  // Without an application object the server's message is kept untranslated.
  if (TAccCltApp* app = AccCltApp())
    app->TranslateSrvErrorW(text);
  RowErrorText = text;
  // Cancelling takes the refused change out of the change log, so it is not sent again with a
  // later row. RowErrorText carries the reason to runForKey.
  Action = TReconcileAction::raCancel;
}

template <class R>
void TWProcessRunner::runOn(TWRepCDSFrame* frame, bool allRows, const QString& text) {
  // A closed or empty worksheet returns here before any dialog is shown. A refusal in the dialogs
  // leaves the constructor as an abort, so Run is not reached.
  TClientDataSet* main = frame->DynCDS.get();
  if (!main || !main->Active() || main->IsEmpty())
    return;
  TClientDataSet* work = workSetOf(frame);
  if (!work || !work->Active() || work->IsEmpty())
    return;
  R runner(frame, allRows, text);
  runner.Run();
}

// ---- persons ----

TWFixProcessRunner::TWFixProcessRunner(TWRepCDSFrame* frame, bool allRows, const QString& caption)
    : TWProcessRunner(frame, allRows, caption) {}

void TWFixProcessRunner::RunProcess(const QString& caption, TWRepCDSFrame* frame, bool allRows) {
  runOn<TWFixProcessRunner>(frame, allRows, caption);
}

// Asked for by runForKey's failure question, after WorkSet was located on the row in question.
QString TWFixProcessRunner::GetRowText() { return WWorksheetRowText(WorkSet, false); }

// ---- events ----

TWTransProcessRunner::TWTransProcessRunner(TWRepCDSFrame* frame, bool allRows, const QString& kindName)
    : TWProcessRunner(frame, allRows, FormatV(wpr(SWTransProcessFields), kindName)) {}

// Only the kind's name is passed on; the constructor puts it into the SWTransProcessFields text
// shown when choosing a process.
void TWTransProcessRunner::RunProcess(const QString& kindName, TWRepCDSFrame* frame, bool allRows) {
  runOn<TWTransProcessRunner>(frame, allRows, kindName);
}

QString TWTransProcessRunner::GetRowText() { return WWorksheetRowText(WorkSet, true); }

// Takes the month from the current row of WorkSet, so the result changes as the run moves from
// event to event.
int TWTransProcessRunner::GetMonth() {
  TField* d = WorkSet->FindField(QStringLiteral("wtr_EffDate"));
  if (!d)
    return TWProcessRunner::GetMonth();
  const int m = AccCltApp()->DateToWageMonth(d->AsDateTime());
  // A date that gives no positive month counts as month 1: a result of 0 becomes 1, while 7 stays
  // 7.
  return m > 0 ? m : 1;
}
