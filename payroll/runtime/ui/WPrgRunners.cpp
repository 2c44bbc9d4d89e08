/*
 * Runs compiled payroll programs on personnel records, either on the rows of a data manager's
 * datasets or on batches of persons selected by key. Setup creates the record managers first and
 * then the CPU, because the CPU keeps plain pointers to them. For a person, the program reads and
 * changes dataset fields through those managers; the batch runners then send the result to the
 * server as one XML request. Column positions worked out while the select text is built tell the
 * request writers where each group of values starts. The log key in the server's first reply is
 * kept, so later persons join the same log.
 */
#include "payroll/runtime/ui/WPrgRunners.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/WXMLStreamer.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

namespace {

QString runnerText(const char* s) { return QString::fromUtf8(s); }

// Turns a missing application object into an exception here, so callers can use the reference
// without a null test.
TAccCltApp& runnerApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the program runners have no application object"));
  return *a;
}

// A key list of positive integers only, joined again by ",".
QString checkedKeys(const QString& keys) {
  // The result goes straight into SQL text, so it holds digits and commas only. Empty parts are
  // dropped and numbers are rewritten: "3,,07" gives "3,7". A zero, a negative number, a word or a
  // part of blanks alone throws, and an empty list gives an empty string.
  QStringList out;
  for (const QString& part : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int v = part.trimmed().toInt(&ok);
    if (!ok || v < 1)
      throw Exception(QStringLiteral("Sys Error: invalid key list of a program runner"));
    out << QString::number(v);
  }
  return out.join(QLatin1Char(','));
}

// The new element is attached before it is returned, so nested calls such as childOf(childOf(root,
// "_ADD"), "_MAIN") build a path from the outside in. Each call adds a new element, even when one
// of that name exists.
TDOMNode childOf(const TDOMNode& parent, const char* name) {
  TDOMNode c = parent.ownerDocument()->createElement(QString::fromLatin1(name));
  parent.appendChild(c);
  return c;
}

}  // namespace

// ---- TWBasePrgRunner ----

TWBasePrgRunner::TWBasePrgRunner(int month, uint8_t mode)
    : Month(month), Mode(mode), Env(std::make_unique<TWCltCPUEnv>()) {}

TWBasePrgRunner::~TWBasePrgRunner() {
  // The machine refers to the managers, the managers to the environment.
  CPU.reset();
  FixRecMngr.reset();
  WRRecMngr.reset();
  NMRecMngr.reset();
  DMRecMngr.reset();
  OMRecMngr.reset();
  MARecMngr.reset();
  TRRecMngr.reset();
  Env.reset();
}

TWaitForm* TWBasePrgRunner::CreateWaitForm(TComponent* owner) {
  TWaitForm* form = TVivURParams::ShowTwoLineProgressForm(owner);
  form->lbl_Mes1->SetCaption(runnerText(SWRunnerReading));
  // The progress label and the stop button start disabled; a caller that wants the run to be
  // stoppable has to enable the button itself.
  form->lbl_Progress1->SetEnabled(false);
  form->btn_Stop->SetEnabled(false);
  return form;
}

// Passes the managers as they stand at this moment, null for a kind that was not created. A
// manager created or replaced later would not reach a machine already built.
std::unique_ptr<TWCPU> TWBasePrgRunner::makeCPU(const QByteArray& code, const QString& title) {
  return std::make_unique<TWCPU>(code, title, Month, FixRecMngr.get(), WRRecMngr.get(), NMRecMngr.get(),
                                 DMRecMngr.get(), OMRecMngr.get(), MARecMngr.get(), TRRecMngr.get(), Env.get(), Mode);
}

// LoadProgram supplies the code and the title, so a derived runner chooses its program there. If
// it throws, CPU stays as it was.
void TWBasePrgRunner::CreateCPU() {
  QByteArray code;
  QString title;
  LoadProgram(code, title);
  CPU = makeCPU(code, title);
}

// ---- TWDDMngrPrgRunner ----

TWDDMngrPrgRunner::TWDDMngrPrgRunner(int month, uint8_t mode, TClientDataSet* ds, TWDDMngr* mngr, int data)
    : TWBasePrgRunner(month, mode), DDMngr(mngr), Data(data), CDS(ds) {
  MasterDef = mngr->MstDSD();
  if (mngr->EffDetDSD()) {
    // Without a detail definition both detail pointers stay unset. That is accepted as long as the
    // program runs on master rows, and refused here otherwise.
    DetailDef = mngr->EffDetDSD();
    DetailSet = DetailDef->BoundDataSet();
  } else if (mngr->GetRunPrgOnDet()) {
    throw Exception(QString::fromLatin1(SWNoEffDetDSD));
  }
}

TWDDMngrPrgRunner::~TWDDMngrPrgRunner() = default;

// The order matters: makeCPU copies the manager pointers, so the managers must exist before the
// machine does.
void TWDDMngrPrgRunner::Init() {
  CreateRecMngrs();
  CreateCPU();
  BindFixKeyField();
}

void TWDDMngrPrgRunner::BindFixKeyField() {
  // The person key is looked up in whichever dataset carries the personnel data. With no dataset
  // or no fi_Key column the field stays null, and GetFixKey then answers 0.
  TDataSet* ds = DDMngr->DetailHasFix() ? static_cast<TDataSet*>(DetailSet) : CDS;
  FixKeyField = ds ? ds->FindField(QStringLiteral("fi_Key")) : nullptr;
}

void TWDDMngrPrgRunner::CreateRecMngrs() {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  TWCltCPUEnv* env = Env.get();
  // The dataset of a kind the manager covers; nullptr for one it does not.
  auto at = [&](int kind) -> TDataSet* {
    // A kind placed in the detail set while there is no detail set also gives nullptr, so it is
    // treated like a kind that is not covered.
    bool inDetail = false;
    if (!DDMngr->GetFieldGroupSet(kind, &inDetail))
      return nullptr;
    return inDetail ? static_cast<TDataSet*>(DetailSet) : CDS;
  };
  // Tries the wanted kind first and then the fallback; the manager is created with the kind that
  // was found, not the one asked for. A fallback of 0 means there is none.
  auto main = [&](int kind, int otherwise) -> std::unique_ptr<TWMainRecMngr> {
    if (TDataSet* ds = at(kind))
      return std::make_unique<TWMainRecMngr>(kind, ds, &m.Main, env);
    if (TDataSet* ds = otherwise ? at(otherwise) : nullptr)
      return std::make_unique<TWMainRecMngr>(otherwise, ds, &m.Main, env);
    return nullptr;
  };
  if (TDataSet* ds = at(wrkFix))
    FixRecMngr = std::make_unique<TWFixRecMngr>(ds, &m.Fix, env);
  if (TDataSet* ds = at(wrkWR))
    WRRecMngr = std::make_unique<TWWRRecMngr>(ds, &m.WR, env);
  DMRecMngr = main(wrkMainDiff, 0);
  // This manager depends on wrkMain being covered: a dataset that has wrkBPWRInf alone gets none.
  if (at(wrkMain))
    NMRecMngr = main(wrkBPWRInf, wrkMain);
  OMRecMngr = main(wrkMainOther, wrkMain);
  MARecMngr = main(wrkMainRef, wrkMain);
  if (TDataSet* ds = at(wrkTrans))
    TRRecMngr = std::make_unique<TWTRRecMngr>(DDMngr->GetTransKindKey(), nullptr, ds, &m.Trans, env);
}

// Gathers the fields that receive program variables: those of group wrkVar that are bound to a
// dataset column. The definition used follows the side the program runs on, master or detail.
void TWDDMngrPrgRunner::CollectOutputFields() {
  OutputFields.clear();
  TWDataSetDef* def = DDMngr->GetRunPrgOnDet() ? DetailDef : MasterDef;
  if (!def)
    return;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    auto* f = dynamic_cast<TWDDField*>(def->Fields()->Items(i));
    if (f && f->BoundField() && f->Group == wrkVar)
      OutputFields.append(f);
  }
}

void TWDDMngrPrgRunner::Run() {
  Total = 0;
  // In detail mode the total is found by walking the master rows and adding up the detail count at
  // each, which relies on DetailSet following the current row of CDS. Three masters with 2, 0 and
  // 4 details give 6.
  if (DDMngr->GetRunPrgOnDet()) {
    for (CDS->First(); !CDS->Eof(); CDS->Next())
      Total += DetailSet->RecordCount();
  } else {
    Total = CDS->RecordCount();
  }
  if (WaitForm) {
    WaitForm->lbl_Mes2->SetCaption(Format(runnerText(SWRunningPrg), {Total}));
    ProcessMessages();
  }
  // Collected once before the loop, since RunOnRecord goes through this list for every record.
  CollectOutputFields();
  for (CDS->First(); !CDS->Eof(); CDS->Next())
    RunOnRecords();
}

// Handles the current master row: the row itself, or its detail rows one after another.
void TWDDMngrPrgRunner::RunOnRecords() {
  if (!DDMngr->GetRunPrgOnDet()) {
    RunOnRecord(*CDS);
    return;
  }
  for (DetailSet->First(); !DetailSet->Eof(); DetailSet->Next())
    RunOnRecord(*DetailSet);
}

void TWDDMngrPrgRunner::RunOnRecord(TDataSet& ds) {
  // The month can differ from record to record. The machine is told only when it changes, and
  // Month is kept equal to what the machine was last given.
  const int m = GetMonth();
  if (m != Month) {
    CPU->SetMonth(m);
    Month = m;
  }
  CPU->Run(GetFixKey());
  for (TWDDField* f : OutputFields) {
    // The record enters edit mode at the first output field, so a run without output fields does
    // not open an edit here.
    if (ds.State() == TDataSetState::dsBrowse)
      ds.Edit();
    TField* target = f->BoundField();
    // The lock is lifted for this one assignment, as an output column may be read-only for the
    // user. It is put back on both paths, so a failed assignment does not leave the column
    // writable.
    const bool readOnly = target->ReadOnly;
    target->ReadOnly = false;
    try {
      target->SetAsFloat(CPU->GetVar(f->VarNum));
    } catch (...) {
      target->ReadOnly = readOnly;
      throw;
    }
    target->ReadOnly = readOnly;
  }
  // The state is tested instead of posting outright, because with no output fields the record may
  // still be in browse state.
  if (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert)
    ds.Post();
  ++Done;
  // The window is served at records 1, 6, 11 and so on, and a stop request is noticed only then.
  // Records posted before the stop stay posted.
  if (WaitForm && Done % 5 == 1) {
    if (WaitForm->Cancelled())
      Abort();
    WaitForm->SetProgress(Total, Done);
    ProcessMessages();
  }
}

int TWDDMngrPrgRunner::GetFixKey() { return FixKeyField ? FixKeyField->AsInteger() : 0; }

// ---- TWDataPrgRunner ----

TWDataPrgRunner::TWDataPrgRunner(int month, uint8_t mode) : TWBasePrgRunner(month, mode) {}

// The base destructor would come too late: ds_ belongs to this class and would be destroyed before
// it. The machine and the managers that point to the dataset therefore go first, and the dataset
// last.
TWDataPrgRunner::~TWDataPrgRunner() {
  CPU.reset();
  FixRecMngr.reset();
  WRRecMngr.reset();
  NMRecMngr.reset();
  OMRecMngr.reset();
  MARecMngr.reset();
  ds_.reset();
}

// Called from the constructors of the concrete runners, because LoadProgram and CreateRecMngrs are
// overridden and virtual calls from a base constructor would not reach the overrides. Each step
// uses what the one before it made.
void TWDataPrgRunner::Init() {
  CreateDataSet();
  CreateRecMngrs();
  CreateCPU();
}

void TWDataPrgRunner::CreateDataSet() {
  std::unique_ptr<TDataSet> ds = OpenWCltQuery(QString());
  auto* cds = dynamic_cast<TOrvaCDS*>(ds.get());
  if (!cds)
    throw Exception(QStringLiteral("Sys Error: the request dataset of a program runner"));
  // Ownership moves only after the cast has succeeded; on the throw above, ds still owns the
  // dataset and frees it.
  ds.release();
  ds_.reset(cds);
}

// All managers share the one request dataset, so a value changed through one of them is in the
// same row the others read.
void TWDataPrgRunner::CreateRecMngrs() {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  FixRecMngr = std::make_unique<TWFixRecMngr>(ds_.get(), &m.Fix, Env.get());
  WRRecMngr = std::make_unique<TWWRRecMngr>(ds_.get(), &m.WR, Env.get());
  MARecMngr = std::make_unique<TWMainRecMngr>(wrkMain, ds_.get(), &m.Main, Env.get());
}

// Takes the newest program whose month is not later than the run's month. With programs for months
// 3 and 7 and a run in month 5, the program of month 3 is used, and the title names both months.
void TWDataPrgRunner::FindMonthPrgSrc(bool depost, QByteArray& code, QString& title) {
  TAccCltApp& app = runnerApp();
  const QString p = depost ? QStringLiteral("Depost") : QStringLiteral("Post");
  // The free-command provider reads the statement as written, in the SQL
  // both backends share: "top 1" is a limit, DataLength a length.
  app.OpenReqSQL(QStringLiteral("sp_Month, sp_%1Zex, sp_%1Symbols from _WSysPrgs where (sp_Month <= %2) and "
                                "(length(sp_%1Src) > 0) order by sp_Month desc limit 1")
                     .arg(p)
                     .arg(Month));
  TOrvaCDS* ds = app.ReqCDS();
  int month = 0;
  QString symbols;
  bool hasCode = false;
  try {
    if (ds->IsEmpty())
      throw Exception(Format(runnerText(depost ? SWNoDepostPrg : SWNoPostPrg), {app.GetWageMonthText(Month)}));
    // The values are read by position, in the order of the select list, and copied out before the
    // application's request dataset is closed. It is closed on failure too.
    month = ds->Fields()[0]->AsInteger();
    hasCode = !ds->Fields()[1]->IsNull();
    code = ds->Fields()[1]->AsBytes();
    symbols = ds->Fields()[2]->AsString();
    ds->Close();
  } catch (...) {
    ds->Close();
    throw;
  }
  title = Format(runnerText(depost ? SWDepostPrgTitle : SWPostPrgTitle), {app.GetWageMonthText(month)});
  if (month != Month)
    title += QLatin1Char(' ') + Format(runnerText(SWPrgRunIn), {app.GetWageMonthText(Month)});
  // A null column, empty code and code that fails verification all end in the same message, before
  // a machine is built from it.
  if (!hasCode || code.isEmpty() || !TWCPU::Verify(code))
    throw Exception(Format(runnerText(SWMonthPrgNotCompiled), {title}));
  // The post program may not write a main field that now takes its value by
  // reference; the depost program may.
  TWCltFieldMngrs& m = WCltFieldMngrs();
  if (!TWSymbols::ValidateSymbols(symbols, depost, &m.Trans, &m.Main, &m.WR, &m.Fix))
    throw Exception(Format(runnerText(SWMonthPrgFieldsChanged), {title}));
}

// The leading comma lets the text follow the fixed columns directly, while an empty list adds
// nothing. The count goes back to the caller, which uses it to work out where the next list
// begins. Kinds other than wrkFix and wrkWR use the main manager.
QString TWDataPrgRunner::columns(int recKind, int& count) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  const TWFieldMngr& mngr = recKind == wrkFix  ? static_cast<const TWFieldMngr&>(m.Fix)
                            : recKind == wrkWR ? static_cast<const TWFieldMngr&>(m.WR)
                                               : static_cast<const TWFieldMngr&>(m.Main);
  QString text;
  mngr.BuildColumnList(text, recKind, count);
  return text.isEmpty() ? text : QStringLiteral(", ") + text;
}

void TWDataPrgRunner::openBatch(const QString& keys) {
  ds_->Close();
  // The select is built anew for each batch, which also refreshes the column positions and any log
  // key inside it. The %s mark survives the numbered arg calls and is replaced by the checked keys
  // here.
  ds_->CommandText = GetPersonSelectSQL().replace(QLatin1String("%s"), checkedKeys(keys));
  ds_->Params().Clear();
  ds_->Open();
  ++SelectCount;
  // The dataset's fields are new after every open.
  for (TWMainRecMngr* r : {NMRecMngr.get(), OMRecMngr.get(), MARecMngr.get()})
    if (r)
      r->ResetIsClear();
}

TField* TWDataPrgRunner::field(const char* name) const { return ds_->FieldByName(QString::fromLatin1(name)); }
int TWDataPrgRunner::intOf(const char* name) const { return field(name)->AsInteger(); }
bool TWDataPrgRunner::isNull(const char* name) const { return field(name)->IsNull(); }

// wrkBPInf is written in full whatever allValues says; the other kinds go through the change
// writer, where allValues counts. firstColumn has to be the position computed for the same kind in
// the current select.
void TWDataPrgRunner::writeValues(const TDOMNode& record, int recKind, bool allValues, int firstColumn) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  if (recKind == wrkBPInf)
    WCltValues::WriteAllValuesXML(m.Main, *ds_, firstColumn, record);
  else
    WCltValues::WriteChangesXML(recKind == wrkFix ? static_cast<TWFieldMngr&>(m.Fix) : m.Main, recKind, allValues, 0,
                                record, firstColumn, *ds_);
}

// Opens the batch and calls body with the dataset standing on each row. When a row fails, its
// local changes are undone and the user is asked: Yes goes on with the next row, No aborts the
// batch. An EAbort from body passes straight through. A failed row that the user skips still
// counts in done.
template <typename F>
void TWDataPrgRunner::forEachRow(const QString& keys, const char* question, TWaitForm* waitForm, int total, int& done,
                                 F&& body) {
  // An empty list would give "in ()" in the select, so nothing is opened.
  if (checkedKeys(keys).isEmpty())
    return;
  openBatch(keys);
  try {
    for (ds_->First(); !ds_->Eof(); ds_->Next()) {
      try {
        body();
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& e) {
        // Two steps are needed: Cancel drops an edit still in progress, and RevertRecord takes
        // back changes already posted to the local row.
        if (ds_->State() != TDataSetState::dsBrowse)
          ds_->Cancel();
        if (ds_->UpdateStatus() != TUpdateStatus::usUnmodified)
          ds_->RevertRecord();
        const QString text =
            Format(runnerText(question), {intOf("fi_Num"), field("fi_Surname_Name")->AsString(), e.message()});
        if (ShowMessageDlg(text, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
          Abort();
      }
      // Checked after every person, once the request has gone out, so stopping never cuts a person
      // in half. Requests already sent are not taken back.
      if (waitForm && waitForm->Cancelled())
        Abort();
      ++done;
      // The window (its painting, its stop button) takes its events some
      // sixty times a second, not after every person: they cost a post of a
      // few fields more than the post. Its bar moves at the same pace (each
      // move paints it at once) and after the batch's last person.
      if (waitForm && (!eventsTaken_.isValid() || eventsTaken_.elapsed() >= 16)) {
        waitForm->SetProgress(total, done);
        ProcessMessages();
        // The timer is a member, so the pace carries on from one batch to the next.
        eventsTaken_.start();
      }
    }
    if (waitForm)
      waitForm->SetProgress(total, done);
  } catch (...) {
    ds_->Close();
    throw;
  }
  ds_->Close();
}

// ---- TWPostRunner ----

TWPostRunner::TWPostRunner(int month, const QString& logDesc, const QString& logODesc)
    : TWDataPrgRunner(month, 0), LogDesc(logDesc), LogODesc(logODesc) {
  Init();
}

void TWPostRunner::LoadProgram(QByteArray& code, QString& title) { FindMonthPrgSrc(false, code, title); }

// The outer join keeps persons who have no main record for the month; their mi_ columns are null,
// which is how the runner knows they are not posted yet. With 4 personnel and 3 monthly columns,
// the main values start 7 places after FirstFixColumn.
QString TWPostRunner::GetPersonSelectSQL() {
  int fix = 0, wr = 0, main = 0;
  const QString lists = columns(wrkFix, fix) + columns(wrkWR, wr) + columns(wrkMain, main);
  FirstMainColumn = FirstFixColumn + fix + wr;
  return QStringLiteral(
             "fi_Key, fi_Num, fi_CardNum, fi_Surname_Name, fi_Dept, fi_OrgUnitKey, mi_Key, mi_IsClear, mi_Dept%1 "
             "from _WFixInf left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = %2) "
             "where (fi_Key in (%s)) order by fi_Num")
      .arg(lists)
      .arg(Month);
}

void TWPostRunner::RunPostForPersons(const QString& keys, TWaitForm* waitForm, int total, int& done) {
  forEachRow(keys, SWPostFailedAsk, waitForm, total, done, [&] {
    // Throwing leads to forEachRow's question, so a person who is already posted can be skipped
    // without ending the batch.
    if (!isNull("mi_Key"))
      throw Exception(runnerText(SWPersonPosted));
    CPU->Run(intOf("fi_Key"));
    SendPostRequest();
  });
}

void TWPostRunner::SendPostRequest() {
  TAccCltApp& app = runnerApp();
  std::unique_ptr<TDOMDocument> doc = app.CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  const int fixKey = intOf("fi_Key");
  root.setAttribute(QStringLiteral("FixKey"), fixKey);
  root.setAttribute(QStringLiteral("Month"), Month);
  // The first request carries the log's descriptions, later ones the key that came back for it.
  if (LogKey > 0) {
    root.setAttribute(QStringLiteral("LogKey"), LogKey);
  } else {
    root.setAttribute(QStringLiteral("LogDesc"), LogDesc);
    root.setAttribute(QStringLiteral("LogODesc"), LogODesc);
  }
  root.setAttribute(QStringLiteral("IsClear"), !isNull("mi_IsClear") && field("mi_IsClear")->AsInteger() != 0);
  root.setAttribute(QStringLiteral("Dept"), intOf("fi_Dept"));
  root.setAttribute(QStringLiteral("OUKey"), intOf("fi_OrgUnitKey"));
  // The main record is new and is sent with all its values, while the personnel record exists and
  // is sent with its changes only.
  writeValues(childOf(childOf(root, "_ADD"), "_MAIN"), wrkMain, true, FirstMainColumn);
  const TDOMNode fix = childOf(childOf(root, "_MODIFY"), "_FIX");
  fix.setAttribute(QStringLiteral("Key"), fixKey);
  writeValues(fix, wrkFix, false, FirstFixColumn);
  app.SendRequest(WPostPersonReqNo, *doc);
  // The root is fetched again from the document, because the reply is read from the same object
  // that carried the request.
  if (LogKey == 0)
    LogKey = GetXMLAttrInt(doc->documentElement(), QStringLiteral("LogKey"));
}

// ---- TWDepostRunner ----

TWDepostRunner::TWDepostRunner(int month) : TWDataPrgRunner(month, 0) { Init(); }

void TWDepostRunner::LoadProgram(QByteArray& code, QString& title) { FindMonthPrgSrc(true, code, title); }

// The main columns are selected because the program works on them, but no start position is kept:
// the main record is deleted, not written.
QString TWDepostRunner::GetPersonSelectSQL() {
  int fix = 0, wr = 0, main = 0;
  const QString lists = columns(wrkFix, fix) + columns(wrkWR, wr) + columns(wrkMain, main);
  return QStringLiteral(
             "fi_Key, fi_Num, fi_CardNum, fi_Surname_Name, fi_Dept, mi_Key, mi_IsClear, mi_MainLogKey, mi_Dept%1 "
             "from _WFixInf left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = %2) "
             "where (fi_Key in (%s)) order by fi_Num")
      .arg(lists)
      .arg(Month);
}

void TWDepostRunner::RunDepostForPersons(const QString& keys, TWaitForm* waitForm, int total, int& done) {
  forEachRow(keys, SWDepostFailedAsk, waitForm, total, done, [&] {
    // The reverse of the posting test: without a main record for the month there is nothing to
    // undo.
    if (isNull("mi_Key"))
      throw Exception(runnerText(SWPersonDeposted));
    CPU->Run(intOf("fi_Key"));
    SendDepostRequest();
  });
}

void TWDepostRunner::SendDepostRequest() {
  TAccCltApp& app = runnerApp();
  std::unique_ptr<TDOMDocument> doc = app.CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  const int mainKey = intOf("mi_Key");
  root.setAttribute(QStringLiteral("MainKey"), mainKey);
  // The department comes from the main record, not from the person's present one as in posting,
  // since the two may differ by now.
  root.setAttribute(QStringLiteral("Dept"), intOf("mi_Dept"));
  const TDOMNode fix = childOf(childOf(root, "_MODIFY"), "_FIX");
  fix.setAttribute(QStringLiteral("Key"), intOf("fi_Key"));
  writeValues(fix, wrkFix, false, FirstFixColumn);
  const TDOMNode main = childOf(childOf(root, "_DELETE"), "_MAIN");
  main.setAttribute(QStringLiteral("Key"), mainKey);
  main.setAttribute(QStringLiteral("LogKey"), intOf("mi_MainLogKey"));
  app.SendRequest(WDepostPersonReqNo, *doc);
}

// ---- TWBPRunner ----

TWBPRunner::TWBPRunner(int month, const QString& bpLogDesc, const QString& bpLogODesc)
    : TWDataPrgRunner(month, 1), BPLogDesc(bpLogDesc), BPLogODesc(bpLogODesc) {
  Init();
}

// The second machine also points to the managers and the environment, so it goes before the base
// destructors free them.
TWBPRunner::~TWBPRunner() { DepostCPU.reset(); }

// Adds the two back-pay managers to the common ones. Both machines receive them, as they are
// created before CreateCPU runs.
void TWBPRunner::CreateRecMngrs() {
  TWDataPrgRunner::CreateRecMngrs();
  TWCltFieldMngrs& m = WCltFieldMngrs();
  NMRecMngr = std::make_unique<TWMainRecMngr>(wrkBPWRInf, ds_.get(), &m.Main, Env.get());
  OMRecMngr = std::make_unique<TWMainRecMngr>(wrkBPInf, ds_.get(), &m.Main, Env.get());
}

void TWBPRunner::LoadProgram(QByteArray& code, QString& title) { FindMonthPrgSrc(false, code, title); }

// Builds two machines over the same managers and environment, so the post program continues on the
// row the depost program has left. If either program is missing, construction fails.
void TWBPRunner::CreateCPU() {
  TWDataPrgRunner::CreateCPU();
  QByteArray code;
  QString title;
  FindMonthPrgSrc(true, code, title);
  DepostCPU = makeCPU(code, title);
}

// The keys select worksheet rows by bpwri_Key, not persons. BPLogKey is read when the batch opens,
// so a key learned from a reply takes part in the join from the next batch on. With 4, 3 and 10
// personnel, monthly and main columns, the main values start 7 and the back-pay values 17 places
// after FirstFixColumn.
QString TWBPRunner::GetPersonSelectSQL() {
  int fix = 0, wr = 0, main = 0, diffs = 0, refs = 0;
  const QString lists = columns(wrkFix, fix) + columns(wrkWR, wr) + columns(wrkMain, main) + columns(wrkBPInf, diffs) +
                        columns(wrkBPWRInf, refs);
  FirstMainColumn = FirstFixColumn + fix + wr;
  FirstBPColumn = FirstMainColumn + main;
  return QStringLiteral(
             "fi_Key, fi_Num, fi_CardNum, fi_Surname_Name, fi_Dept, mi_Key, mi_IsClear, mi_Dept, bpwri_Key, "
             "bpi_Key%1 from _WFixInf left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = %2) "
             "left outer join _WBPWRInf on (bpwri_MainKey = mi_Key) left outer join _WBPInf on (bpi_MainKey = "
             "mi_Key) and (bpi_BPLogKey = %3) where (bpwri_Key in (%s)) order by fi_Num")
      .arg(lists)
      .arg(Month)
      .arg(BPLogKey);
}

int TWBPRunner::RunBPForPersons(const QString& keys, TWaitForm* waitForm, int total, int& done, int& errors) {
  int added = 0;
  TWCltFieldMngrs& m = WCltFieldMngrs();
  forEachRow(keys, SWBPFailedAsk, waitForm, total, done, [&] {
    // Counted before the question, as the row fails.
    struct TFailCount {
      int& Errors;
      bool Done = false;
      // Runs while the exception leaves the body, before forEachRow catches it. Done is set as the
      // last step, so a failed request counts as an error as well.
      ~TFailCount() {
        if (!Done)
          ++Errors;
      }
    } count{errors};
    if (!isNull("bpi_Key"))
      throw Exception(runnerText(SWPersonBPDone));
    // The old values wait in the back-pay columns while the depost program
    // undoes the old calculation and the post program makes the new one.
    WCltValues::CopyValues(m.Main, *ds_, FirstMainColumn, FirstBPColumn);
    const int fixKey = intOf("fi_Key");
    // The old values must be copied before this run, which may change the main columns.
    DepostCPU->Run(fixKey);
    WCltValues::ClearNonRemainFields(m.Main, *ds_, FirstMainColumn);
    // The steps above may or may not have left the row in edit mode, so the state is tested before
    // mi_IsClear is set.
    if (ds_->State() == TDataSetState::dsBrowse)
      ds_->Edit();
    field("mi_IsClear")->SetAsInteger(0);
    CPU->Run(fixKey);
    // Needs the new result in the main columns and the old one in the back-pay columns, so it
    // comes after both programs and before the request is built.
    WCltValues::SubtractValues(m.Main, *ds_, FirstMainColumn, FirstBPColumn);
    if (SendBPRequest())
      ++added;
    count.Done = true;
  });
  return added;
}

// One request carries the whole change of a row: the recalculated main record, the personnel
// changes, the new back-pay record and the removal of the worksheet row. The answer tells whether
// a back-pay record was added, which is what RunBPForPersons counts.
bool TWBPRunner::SendBPRequest() {
  TAccCltApp& app = runnerApp();
  std::unique_ptr<TDOMDocument> doc = app.CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  const int rowKey = intOf("bpwri_Key");
  root.setAttribute(QStringLiteral("BPWRKey"), rowKey);
  root.setAttribute(QStringLiteral("Dept"), intOf("mi_Dept"));
  if (BPLogKey > 0) {
    root.setAttribute(QStringLiteral("BPLogKey"), BPLogKey);
  } else {
    root.setAttribute(QStringLiteral("BPLogDesc"), BPLogDesc);
    root.setAttribute(QStringLiteral("BPLogODesc"), BPLogODesc);
  }
  root.setAttribute(QStringLiteral("IsClear"), !isNull("mi_IsClear") && field("mi_IsClear")->AsInteger() != 0);
  const TDOMNode modify = childOf(root, "_MODIFY");
  const TDOMNode main = childOf(modify, "_MAIN");
  main.setAttribute(QStringLiteral("Key"), intOf("mi_Key"));
  writeValues(main, wrkMain, false, FirstMainColumn);
  const TDOMNode fix = childOf(modify, "_FIX");
  fix.setAttribute(QStringLiteral("Key"), intOf("fi_Key"));
  writeValues(fix, wrkFix, false, FirstFixColumn);
  writeValues(childOf(childOf(root, "_ADD"), "_BPINF"), wrkBPInf, true, FirstBPColumn);
  childOf(childOf(root, "_DELETE"), "_BPWRINF").setAttribute(QStringLiteral("Key"), rowKey);
  app.SendRequest(WBackPayRowReqNo, *doc);
  // Kept for the requests that follow and for the join in the next batch's select.
  if (BPLogKey == 0)
    BPLogKey = GetXMLAttrInt(doc->documentElement(), QStringLiteral("BPLogKey"));
  return GetXMLAttrBool(doc->documentElement(), QStringLiteral("BPAdded"));
}
