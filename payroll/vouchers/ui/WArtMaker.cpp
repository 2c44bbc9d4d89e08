/*
 * Makes a voucher from the records of a payroll report or an event list, following the lines of a
 * chosen pattern. The constructors of the two makers fix the mode, load the pattern, count the
 * rows, and ask for confirmation and the voucher header. Run then reads the pattern lines,
 * refreshes the report, applies program and lines to each record, has the accounts resolved, and
 * sends the result with the keys of the records it came from. Between BeginLines and EndLines the
 * frame's data sets are writable and unlogged, and that state must be undone on every way out.
 */
#include "payroll/vouchers/ui/WArtMaker.h"

#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WCPU.h"
#include "payroll/language/WFieldValues.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "payroll/vouchers/WArtRequests.h"
#include "payroll/vouchers/ui/WAMFinPatLines.h"
#include "payroll/vouchers/ui/WageDescMngr.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

QString wam(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& wamApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// The records a maker reads: the detail's when the report runs its
// programs on the detail records.
TClientDataSet* wamWorkSet(TWRepCDSFrame* frame) {
  if (frame->DDMngr()->GetRunPrgOnDet())
    return frame->GetDetCDS();
  return frame->DynCDS.get();
}

// A list of integer keys as the report holds it ("1,2,3"); anything else
// is refused before it reaches a statement.
QString wamIntegerList(const QString& text) {
  // Blanks around a number and empty parts are dropped, so "1, 2,,3" becomes "1,2,3" and an empty
  // text stays empty. Zero and negative numbers pass, unlike in a list limited to positive keys.
  QStringList out;
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int v = part.trimmed().toInt(&ok);
    if (!ok)
      throw Exception(QStringLiteral("Sys Error: \"%1\" is not a list of keys.").arg(text));
    out << QString::number(v);
  }
  return out.join(QLatin1Char(','));
}

}  // namespace

// The button and both menu items share one handler, which therefore has to tell them apart by its
// sender. The button stays hidden until UpdateWArtMakeCommand gets a caption to show.
TWArtMakeCommand AddWArtMakeCommand(TComponent* owner, TToolBar* bar, const std::function<void(TObject*)>& onClick) {
  TWArtMakeCommand c;
  c.Menu = Create<TPopupMenu>(owner);
  c.Menu->SetName(QStringLiteral("MakeArtMenu"));
  // The loop walks over the addresses of the fields in c, so comparing the address tells which of
  // the two items is being made.
  for (TMenuItem** mi : {&c.Marked, &c.All}) {
    *mi = Create<TMenuItem>(c.Menu);
    (*mi)->SetName(mi == &c.Marked ? QStringLiteral("mi_MakeArt") : QStringLiteral("mi_MakeArtAll"));
    (*mi)->OnClick = onClick;
    c.Menu->Items()->Add(*mi);
  }
  c.Button = Create<TToolButton>(owner);
  c.Button->SetName(QStringLiteral("btn_MakeArt"));
  c.Button->SetParent(bar);
  c.Button->SetStyle(tbsDropDown);
  c.Button->SetDropdownMenu(c.Menu);
  c.Button->SetVisible(false);
  c.Button->OnClick = onClick;
  return c;
}

// An empty base hides the button and leaves the old captions as they are. With no marks the
// caption speaks of the record under the cursor, which matches countRows and collectRowKeys, where
// no marks means that one record.
void UpdateWArtMakeCommand(const TWArtMakeCommand& c, const QString& base, int marked) {
  c.Button->SetVisible(!base.isEmpty());
  if (base.isEmpty())
    return;
  const QString head = base + QLatin1Char(' ');
  c.All->SetCaption(head + wam("از اطلاعات همه رکوردها"));
  const QString one = head + (marked == 0 ? wam("از اطلاعات رکورد تحت مکان نما")
                                          : FormatV(wam("از اطلاعات %d رکورد انتخاب شده"), marked));
  c.Marked->SetCaption(one);
  c.Button->SetHint(one);
}

void TWBaseArtMaker::TWaitDeleter::operator()(TWaitForm* w) const {
  if (w)
    w->Free();
}

// The runner is given the master data set even when programs run on detail records; the detail set
// is bound later, in BeginLines.
TWBaseArtMaker::TWBaseArtMaker(int month, uint8_t mode, TWRepCDSFrame* frame, int patKey, bool allRows)
    : TWDDMngrPrgRunner(month, mode, frame->DynCDS.get(), frame->DDMngr(), patKey),
      PatKey(patKey),
      AllRows(allRows),
      frame_(frame) {}

// Run has its own guard for EndLines; the call here does nothing if that has already happened.
TWBaseArtMaker::~TWBaseArtMaker() { EndLines(); }

// The free mode is the last of each kind: 3 for a report and 2 for events. In it no record keys
// are sent with the voucher, the marks are set again on processed rows, and the frame is not
// refreshed at the end.
bool TWBaseArtMaker::isFree() const { return Mode == WArtRunMode ? ArtMode == 3 : ArtMode == 2; }

TClientDataSet* TWBaseArtMaker::RecordsDataSet() { return wamWorkSet(frame_); }

// Makes the same choice between detail and master as wamWorkSet, so the marks belong to the
// records being read.
TZfdDBGrid* TWBaseArtMaker::RecordsGrid() {
  return DDMngr->GetRunPrgOnDet() ? frame_->GetDetGrid() : frame_->GetMstGrid();
}

int TWBaseArtMaker::MarkedCount() {
  TZfdDBGrid* g = RecordsGrid();
  return g ? g->SelectedRows()->Count() : 0;
}

void TWBaseArtMaker::ClearMarks() {
  if (TZfdDBGrid* g = RecordsGrid())
    g->SelectedRows()->Clear();
}

std::unique_ptr<TDataSet> TWBaseArtMaker::OpenQuery(const QString& sql, const QVariantList& params) {
  auto ds = OpenWCltQuery(sql, params);
  ds->Open();
  return ds;
}

// Reads the pattern row by column position, so each query must give compiled code, number, name,
// symbols and source in that order. It also fills PatCode and PatName, which the confirmation
// shows.
void TWBaseArtMaker::loadProgramOf(const QString& sql, const char* notFound, const char* titleFormat, int prgKind,
                                   QByteArray& code, QString& title) {
  QString symbols;
  bool hasSrc = false, hasCode = false;
  const bool found = WFirstFreeRow(sql, {PatKey}, [&](TOrvaCDS& ds) {
    hasCode = !ds.Fields()[0]->IsNull();
    code = ds.Fields()[0]->AsBytes();
    PatCode = ds.Fields()[1]->AsInteger();
    PatName = ds.Fields()[2]->AsString();
    symbols = ds.Fields()[3]->AsString();
    hasSrc = !ds.Fields()[4]->IsNull();
  });
  if (!found)
    throw Exception(wam(notFound));
  title = Format(wam(titleFormat), {PatCode, PatName});
  // A pattern without a program runs no machine.
  hasPrg_ = hasSrc;
  if (!hasPrg_)
    return;
  // A pattern that has source but no valid compiled code raises here, rather than going on as if
  // it had no program.
  if (!hasCode || code.isEmpty() || !TWCPU::Verify(code))
    throw Exception(Format(wam(SWArtPrgNotCompiled), {title}));
  // The program's columns are read with the rows: in the manager's
  // definition and in the frame's run-time copy of it.
  TWDataSetDef* def = DDMngr->VarsDef();
  // The frame may hold a separate copy of the definition; the symbols go into both, or the copy
  // would lack the columns the program needs.
  DDMngr->ApplySymbolsText(def, title, prgKind, true, false, symbols);
  if (auto* copy = dynamic_cast<TWDataSetDef*>(frame_->DynCDS->GetDataSetDef(def)); copy && copy != def)
    DDMngr->ApplySymbolsText(copy, title, prgKind, true, false, symbols);
}

// Asked before a maker is built, so an empty report brings up no dialogs. When programs run on the
// detail, a filled master with a missing or empty detail also counts as having no rows.
bool TWBaseArtMaker::hasRows(TWRepCDSFrame* frame) {
  if (frame->DynCDS->IsEmpty())
    return false;
  if (!frame->DDMngr()->GetRunPrgOnDet())
    return true;
  TClientDataSet* det = frame->GetDetCDS();
  return det && !det->IsEmpty();
}

// Without a program CPU stays null: ProcessRecord then skips the run, and the lines' VarValue
// callback answers false.
void TWBaseArtMaker::CreateCPU() {
  QByteArray code;
  QString title;
  LoadProgram(code, title);
  if (!hasPrg_)
    return;
  TWMainRecMngr* nm = NMRecMngr.get();
  TWMainRecMngr* dm = DMRecMngr.get();
  // A salary voucher reads the main fields as they were before back pay.
  if (Mode == WArtRunMode && ArtMode == 1) {
    // The old main-record manager takes the place of the new one, and the one for differences is
    // left out.
    nm = OMRecMngr.get();
    dm = nullptr;
  }
  CPU = std::make_unique<TWCPU>(code, title, Month, FixRecMngr.get(), WRRecMngr.get(), nm, dm, OMRecMngr.get(),
                                MARecMngr.get(), TRRecMngr.get(), Env.get(), Mode);
}

// With AllRows an empty set aborts. Otherwise the count is that of the marks, or 1 for the current
// record: three marks give 3, none gives 1.
void TWBaseArtMaker::countRows() {
  TClientDataSet* ds = RecordsDataSet();
  if (AllRows) {
    RowCount = ds ? ds->RecordCount() : 0;
    if (RowCount == 0)
      Abort();
  } else {
    const int marked = MarkedCount();
    RowCount = marked > 0 ? marked : 1;
  }
}

// An empty text means the user's own department, "4" means department 4, and "4,7" raises because
// a voucher belongs to a single department.
void TWBaseArtMaker::setDept(const QString& deptNums) {
  const QString text = deptNums.trimmed();
  if (text.isEmpty()) {
    ArtDept = wamApp().GetUserInf().Dept;
    return;
  }
  bool ok = false;
  ArtDept = text.toInt(&ok);
  if (!ok)
    throw Exception(wam(SWArtNeedsOneDept));
}

void TWBaseArtMaker::AskArtHeader() {
  const TDateTime date = DefaultArtDate();
  auto* e = Create<TWageUpdateArtFrame>(nullptr, date, false, ArtDept);
  // The guard frees the header frame also when InsertWageArt leaves by an exception.
  struct Free {
    TWageUpdateArtFrame* e;
    ~Free() { e->Free(); }
  } freeFrame{e};
  // The cast to int cuts off the time of day, so the voucher is offered with a whole date.
  e->InsertWageArt(WageKind, double(int(date)));
  TDataSet& h = *e->DynCDS;
  auto text = [&h](const char* name) {
    TField* f = h.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
  };
  auto number = [&h](const char* name) {
    TField* f = h.FindField(QString::fromLatin1(name));
    return f ? f->AsInteger() : 0;
  };
  // The date must exist in the header, and FieldByName insists on it. The other fields are
  // optional and fall back to an empty text or 0.
  ArtDate = h.FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  ArtDesc = text("art_Desc");
  ArtODesc = text("art_OtherDesc");
  ArtKind = number("art_Kind");
  ArtRefNum = number("art_RefNum");
}

void TWBaseArtMaker::showWaitForm() {
  wait_.reset(TVivURParams::ShowTwoLineProgressForm(nullptr));
  wait_->lbl_Mes1->SetCaption(FormatV(wam(SWArtWaitTitle), RowCount));
}

// Does nothing while no wait form is up, so callers need not test for it. A negative count shows
// the text as it is, without formatting a number into it.
void TWBaseArtMaker::step(const char* text, int count) {
  if (!wait_)
    return;
  wait_->lbl_Mes2->SetCaption(count >= 0 ? FormatV(wam(text), count) : wam(text));
  ProcessMessages();
}

// Fills Keys from all rows, from the marked rows, or from the current one, in that order of
// choice. onRow runs while the data set stands on the row just taken, so it can read other fields
// of that row.
void TWBaseArtMaker::collectRowKeys(const QString& keyField, const std::function<void()>& onRow) {
  TClientDataSet* ds = RecordsDataSet();
  ds->DisableControls();
  struct Enable {
    TClientDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{ds};
  Keys.clear();
  // The field object follows the cursor, so one lookup serves every row.
  TField* key = ds->FieldByName(keyField);
  auto take = [&] {
    Keys << key->AsInteger();
    if (onRow)
      onRow();
  };
  TZfdDBGrid* g = RecordsGrid();
  const int marks = g ? g->SelectedRows()->Count() : 0;
  if (AllRows) {
    for (ds->First(); !ds->Eof(); ds->Next())
      take();
  } else if (marks > 0) {
    // The bookmarks are copied out before the cursor moves, so the walk does not depend on the
    // grid's selection. Marks that are no longer valid are skipped, which can leave fewer keys
    // than RowCount.
    std::vector<TBookmark> bms;
    for (int i = 0; i < marks; ++i)
      bms.push_back(g->SelectedRows()->Items(i));
    for (const TBookmark& b : bms)
      if (ds->BookmarkValid(b)) {
        ds->GotoBookmark(b);
        take();
      }
  } else {
    take();
  }
}

// Splits the keys into comma-joined texts of at most MaxChunkKeys, with the size of each at the
// same index in counts. If the limit were 100, 250 keys would give chunks of 100, 100 and 50.
// Results are appended, so callers clear the lists first; no keys give no chunks.
void TWBaseArtMaker::chunk(const QList<int>& keys, QStringList& chunks, QList<int>& counts) {
  for (int i = 0; i < keys.size(); i += WArtRequests::MaxChunkKeys) {
    QStringList part;
    for (int j = i; j < std::min<int>(int(keys.size()), i + WArtRequests::MaxChunkKeys); ++j)
      part << QString::number(keys[j]);
    chunks << part.join(QLatin1Char(','));
    counts << int(part.size());
  }
}

// Any answer other than Yes, closing the dialog included, ends the whole making.
void TWBaseArtMaker::askGoOn(const QString& text) {
  if (ShowMessageDlg(text, mtError, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Marks a column as used so that the refresh in BeginLines reads it, even when the report does not
// show it. The detail definition is taken when programs run on the detail, and the frame's own
// copy is marked as well. A column unknown to the definition raises.
void TWBaseArtMaker::markNeeded(const QString& column, const char* missing) {
  TWDataSetDef* def = DDMngr->GetRunPrgOnDet() && DDMngr->EffDetDSD() ? DDMngr->EffDetDSD() : DDMngr->MstDSD();
  TDDField* f = def->FindField(column);
  if (!f)
    throw Exception(Format(QString::fromLatin1(missing), {column}));
  f->AlwaysUsed = true;
  if (auto* copy = dynamic_cast<TWDataSetDef*>(frame_->DynCDS->GetDataSetDef(def)); copy && copy != def)
    if (TDDField* c = copy->FindField(column))
      c->AlwaysUsed = true;
}

// Must run before BeginLines, because reading a line marks the columns it needs through
// markNeeded.
void TWBaseArtMaker::readPatternLinesOf(const QString& sql, bool events) {
  step(SWArtReadingPat);
  auto ds = OpenQuery(sql, {PatKey});
  step(SWArtReadingLines, ds->RecordCount());
  const char* missing = events ? SWTransArtFieldNotFound : SWArtFieldNotFound;
  auto mark = [this, missing](const QString& column) { markNeeded(column, missing); };
  bool anyFailed = false;
  int row = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    ++row;
    TWAMFinPatLine& l = Lines->AddLine();
    try {
      if (events)
        l.ReadTRDefFromCDS(*ds, WCltFieldMngrs(), mark);
      else
        l.ReadMainDefFromCDS(*ds, ArtMode, WCltFieldMngrs(), mark);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      // Yes moves on to the next pattern line so that the remaining errors can be seen too; the
      // voucher is still given up after the loop.
      anyFailed = true;
      askGoOn(Format(wam(SWArtLineReadFailed), {e.Message, row}));
    }
    // Progress is refreshed at rows 1, 6, 11 and so on, to avoid handling messages for each row.
    if (wait_ && row % 5 == 1) {
      wait_->SetProgress(ds->RecordCount(), row);
      ProcessMessages();
    }
  }
  if (anyFailed)
    Abort();
}

void TWBaseArtMaker::BeginLines() {
  // Read again with the columns the lines and the program marked; the
  // frame's own read wait form and this one would each take the
  // activation from the other, so this one is shown again after.
  const bool waiting = bool(wait_);
  wait_.reset();
  frame_->DynCDS->MarkXMLStale();
  frame_->RefreshData(false);
  if (waiting)
    showWaitForm();
  // Taken after the refresh, so that the detail set and the fields bound below are those of the
  // newly read data.
  if (DDMngr->EffDetDSD())
    DetailSet = DetailDef->BoundDataSet();
  BindFixKeyField();
  TClientDataSet* rows = RecordsDataSet();
  Lines->BindFields(*rows);
  TClientDataSet* master = frame_->DynCDS.get();
  // The state is saved before it is changed, for EndLines to put back.
  masterState_ = {master->ReadOnly, master->LogChanges()};
  // With logging off, the values a program writes into the records do not become pending changes
  // of the report.
  master->SetLogChanges(false);
  master->ReadOnly = false;
  if (rows != master) {
    rowsState_ = {rows->ReadOnly, rows->LogChanges()};
    rows->SetLogChanges(false);
    rows->ReadOnly = false;
  }
  frame_->InAfterOpen = true;
  frame_->BeginSuspendChecks();
  master->DisableControls();
  if (rows != master)
    rows->DisableControls();
  // From here on EndLines has something to undo; before this it returns at once.
  began_ = true;
}

// Puts back what BeginLines changed. Clearing began_ first makes a second call harmless, which
// matters because both Run's guard and the destructor call it.
void TWBaseArtMaker::EndLines() {
  if (!began_)
    return;
  began_ = false;
  frame_->EndSuspendChecks();
  frame_->InAfterOpen = false;
  TClientDataSet* master = frame_->DynCDS.get();
  TClientDataSet* rows = RecordsDataSet();
  if (rows && rows != master) {
    rows->ReadOnly = rowsState_.ReadOnly;
    rows->SetLogChanges(rowsState_.LogChanges);
    rows->EnableControls();
  }
  master->ReadOnly = masterState_.ReadOnly;
  master->SetLogChanges(masterState_.LogChanges);
  master->EnableControls();
}

// Finds the record by its key, runs the program on it, then lets the pattern lines add their
// entries. A missing or failing record is reported and the user may go on, but failed_ then keeps
// the voucher from being made.
void TWBaseArtMaker::ProcessRecord(int key) {
  TClientDataSet* ds = RecordsDataSet();
  if (!ds->Locate(KeyFieldName(), key)) {
    askGoOn(wam(SWArtRowGone));
    failed_ = true;
    return;
  }
  try {
    // The program must run first, since the lines can read its variables through VarValue.
    if (CPU)
      RunOnRecord(*ds);
    Lines->AddRecord();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    // Drops a half-finished edit, so the next record can be located.
    ds->Cancel();
    askGoOn(Format(wam(SWArtRowFailed), {rowText(), e.Message}));
    failed_ = true;
  }
  // The free modes keep the marks of what they made.
  if (isFree() && !AllRows && Keys.size() > 1)
    if (TZfdDBGrid* g = RecordsGrid())
      g->SelectedRows()->SetCurrentRowSelected(true);
}

// Returns false if any record failed, even when the user chose to go on each time; Run then
// aborts.
bool TWBaseArtMaker::processKeys() {
  step(SWArtBuilding, int(Keys.size()));
  failed_ = false;
  for (int i = 0; i < Keys.size(); ++i) {
    ProcessRecord(Keys[i]);
    // Cancelling is noticed at records 1, 6, 11 and so on, not at every record.
    if (wait_ && (i + 1) % 5 == 1) {
      if (wait_->Cancelled())
        Abort();
      wait_->SetProgress(int(Keys.size()), i + 1);
      ProcessMessages();
    }
  }
  return !failed_;
}

// Sends the accounts the lines need and reads the answer from the same document object that
// carried the request.
void TWBaseArtMaker::resolveAccounts() {
  step(SWArtResolving);
  if (wait_)
    wait_->SetProgress(10, 0);
  TAccCltApp& a = wamApp();
  auto doc = a.CreateRequestDoc();
  Lines->WriteResolveItems(doc->documentElement());
  a.SendRequest(WArtRequests::ResolveReqNo, *doc);
  const bool ok = Lines->ReadResolveReply(doc->documentElement(), [](int fpl, const QString& message) {
    // The line index counts from 0, so 1 is added for the message. Answering No aborts inside
    // askGoOn, so the callback returns only to continue.
    askGoOn(Format(wam(SWArtResolveFailed), {message, fpl + 1}));
    return true;
  });
  if (!ok)
    Abort();
}

// Adds the voucher header to the request. Empty descriptions are left out instead of being written
// as empty attributes, and the date goes as a plain number.
TDOMNode TWBaseArtMaker::WriteArtElement(TDOMDocument& doc) {
  const TDOMNode art = doc.documentElement().appendChild(doc.createElement(QStringLiteral("_Art")));
  art.setAttribute(QStringLiteral("Date"), double(ArtDate));
  if (!ArtDesc.isEmpty())
    art.setAttribute(QStringLiteral("Desc"), ArtDesc);
  if (!ArtODesc.isEmpty())
    art.setAttribute(QStringLiteral("ODesc"), ArtODesc);
  art.setAttribute(QStringLiteral("Kind"), ArtKind);
  art.setAttribute(QStringLiteral("WageKind"), WageKind);
  art.setAttribute(QStringLiteral("Dept"), ArtDept);
  art.setAttribute(QStringLiteral("RefNum"), ArtRefNum);
  return art;
}

// Writes one element per chunk; chunks and counts must have been filled together by chunk, as they
// are paired by index. Empty lists write nothing.
void TWBaseArtMaker::WriteKeyChunks(TDOMDocument& doc, const TDOMNode& art, const QString& name,
                                    const QStringList& chunks, const QList<int>& counts) {
  for (int i = 0; i < chunks.size(); ++i) {
    const TDOMNode c = art.appendChild(doc.createElement(name));
    c.setAttribute(QStringLiteral("Count"), counts[i]);
    c.setAttribute(QStringLiteral("Keys"), chunks[i]);
  }
}

// Writes header, entries and key chunks into one request, so the voucher and the marking of its
// source records travel together. The new voucher's key and numbers are read from the root of the
// reply.
void TWBaseArtMaker::sendArt(const std::function<void(TDOMDocument&, const TDOMNode&)>& writeChunks) {
  TAccCltApp& a = wamApp();
  auto doc = a.CreateRequestDoc();
  const TDOMNode art = WriteArtElement(*doc);
  Lines->WriteTransElements(art);
  writeChunks(*doc, art);
  a.SendRequest(WArtRequests::MakeArtReqNo, *doc);
  const TDOMNode root = doc->documentElement();
  NewArtKey = GetXMLAttrInt(root, QStringLiteral("Key"));
  NewArtNum = GetXMLAttrInt(root, QStringLiteral("Num"));
  NewArtNumInDept = GetXMLAttrInt(root, QStringLiteral("NumInDept"));
  ShowMessageDlg(
      Format(wam(SWArtMade), {Lines->TransCount(), NewArtNum, NewArtNumInDept, NewArtKey, ArtKeyToBaseNum(NewArtKey)}),
      mtInformation, MsgBtn(mbOK));
}

// The order matters: keys come from the marks, so they are collected before ClearMarks, and the
// lines mark their columns before BeginLines reads the report again. Leaving at any point before
// SendArt sends no voucher.
void TWBaseArtMaker::Run() {
  // The event maker has already collected its keys in its constructor.
  if (Mode == WArtRunMode)
    CollectKeys();
  ClearMarks();
  ReadPatternLines();
  loadDTRCaches();
  {
    // Restores the frame's data sets both at the end of the block and on an abort or error within
    // it, before anything is sent.
    struct End {
      TWBaseArtMaker* m;
      ~End() { m->EndLines(); }
    } end{this};
    BeginLines();
    if (!processKeys())
      Abort();
    // A voucher without entries can still be made if the user agrees; in the modes that are not
    // free the question carries an extra note.
    if (Lines->TransCount() == 0) {
      QString ask = wam(SWArtEmptyAsk);
      if (!isFree())
        ask += QStringLiteral("\r") + wam(SWArtEmptyMarksNote);
      if (ShowMessageDlg(ask, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        Abort();
    }
    resolveAccounts();
    Lines->SortTranses();
    step(SWArtDescribing, Lines->TransCount());
    Lines->FillDescriptions(*DescMngr);
  }
  // The wait form goes away before SendArt shows its message.
  wait_.reset();
  SendArt();
  // Reads the report again, since the request has carried the keys of its records to be tied to
  // the new voucher.
  if (!isFree())
    frame_->RefreshData(false);
}

// ---- TWArtMaker ----

namespace {

// Gives the pattern lines what they need from the application without making them depend on it.
// The program is passed as a function, so CPU is looked up at each call instead of being fixed
// when the environment is built.
TWAMEnv wamEnv(const std::function<const TWCPU*()>& cpu) {
  TAccCltApp& a = wamApp();
  TWAMEnv env;
  env.MainFracCount = a.GetMainCurrFracCount();
  env.CurrFracCount = [&a](int n) { return a.GetCurrUnitFracCount(n); };
  env.UnitFracCount = [&a](int n) { return a.GetUnitFracCount(n); };
  env.MonthOf = [&a](TDateTime d) { return a.DateToWageMonth(d); };
  env.VarValue = [cpu](int var, double& value) {
    const TWCPU* c = cpu();
    if (!c)
      return false;
    value = c->GetVar(var);
    return true;
  };
  return env;
}

}  // namespace

TWArtMaker::TWArtMaker(TWRepCDSFrame* frame, const TWArtReportInf& inf, int patKey, bool allRows)
    : TWBaseArtMaker(inf.Month, WArtRunMode, frame, patKey, allRows), Inf(inf) {
  ArtMode = inf.ArtMode;
  if (ArtMode < 1 || ArtMode > 3)
    throw Exception(QStringLiteral("Sys Error: Invalid ArtMode %1 in TWArtMaker.Create!").arg(ArtMode));
  // The mode is checked before this, as loading the program and the later steps depend on it.
  // ConfirmMake shows RowCount and the pattern's number and name, so Init and countRows must come
  // before it.
  Init();
  countRows();
  ConfirmMake();
  TAccCltApp& a = wamApp();
  PeriodStart = a.GetWageMonthStart(inf.Month);
  // An EndMonth of 0 means a report of one month, so the period then ends with Month itself.
  PeriodEnd = a.GetWageMonthEnd(inf.EndMonth > 0 ? inf.EndMonth : inf.Month);
  setDept(inf.DeptNums);
  // Modes 1, 2 and 3 become voucher kinds 0, 1 and 2.
  WageKind = ArtMode - 1;
  AskArtHeader();
  Lines = std::make_unique<TWAMFinPatLines>(wamEnv([this] { return CPU.get(); }), false);
  DescMngr = std::make_unique<TWageDescMngr>(WageDescSalary);
  showWaitForm();
  MonthField = RecordsDataSet()->FindField(QStringLiteral("mi_Month"));
}

// The pointer frees the maker also when the constructor has finished and Run leaves by an abort.
void TWArtMaker::MakeFromReport(TWRepCDSFrame* frame, const TWArtReportInf& inf, int patKey, bool allRows) {
  if (!hasRows(frame))
    return;
  std::unique_ptr<TWArtMaker> m(new TWArtMaker(frame, inf, patKey, allRows));
  m->Run();
}

void TWArtMaker::LoadProgram(QByteArray& code, QString& title) {
  loadProgramOf(QStringLiteral("fp_PrgZex, fp_Code, fp_Name, fp_PrgSymbols, fp_PrgSrc from _WFinPats where fp_Key = ?"),
                SWArtPatNotFound, SWArtPrgTitle, 3, code, title);
}

// A report may span several months, so the month comes from the record when it has mi_Month, and
// from the report otherwise.
int TWArtMaker::GetMonth() { return MonthField ? MonthField->AsInteger() : Month; }

// Mode 3 goes by the fi_Key of the record and the other modes by mi_Key. CollectKeys and
// ProcessRecord both use this name, so a key is searched for in the field it was taken from.
QString TWArtMaker::KeyFieldName() const { return ArtMode == 3 ? QStringLiteral("fi_Key") : QStringLiteral("mi_Key"); }

void TWArtMaker::ConfirmMake() {
  const QString text =
      Format(wam(SWArtConfirm), {TWPrgsDD_DM::GetFinPatKindCaption(ArtMode - 1), RowCount, PatCode, PatName});
  if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Besides the main record keys this gathers the keys of the _WBPInf rows that belong to them. A
// free voucher needs Keys alone, for the processing loop, so it stops before any chunk is made.
void TWArtMaker::CollectKeys() {
  collectRowKeys(KeyFieldName());
  MainChunks.clear();
  MainCounts.clear();
  BPChunks.clear();
  BPCounts.clear();
  if (isFree())
    return;
  chunk(Keys, MainChunks, MainCounts);
  QString logs;
  if (ArtMode == 2) {
    logs = Inf.BPLogKeys.trimmed();
    // "AA" stands for every log of the period. If at least one exists the text becomes empty,
    // which means no log condition below; if none exists it becomes "-1", which raises.
    if (logs == QLatin1String("AA")) {
      auto n = OpenQuery(QStringLiteral("Count(bpl_Key) from _WBPLog where (bpl_Month >= ?) and (bpl_Month <= ?)"),
                         {Inf.Month, Inf.EndMonth > 0 ? Inf.EndMonth : Inf.Month});
      logs = !n->IsEmpty() && n->Fields()[0]->AsInteger() > 0 ? QString() : QStringLiteral("-1");
    }
    if (logs == QLatin1String("-1"))
      throw Exception(wam(SWArtNoBPLogs));
    logs = wamIntegerList(logs);
  }
  QList<int> bpKeys;
  // One query per chunk keeps each key list within MaxChunkKeys. Rows that already carry either
  // voucher key are left out, so they are not put into a second voucher.
  for (const QString& c : MainChunks) {
    QString sql = QStringLiteral(
                      "bpi_Key from _WBPInf where (bpi_MainKey in (%1)) and (bpi_ArtKey is null) and "
                      "(bpi_MainArtKey is null)")
                      .arg(c);
    if (!logs.isEmpty())
      sql += QStringLiteral(" and (bpi_BPLogKey in (%1))").arg(logs);
    auto ds = OpenQuery(sql, {});
    for (ds->First(); !ds->Eof(); ds->Next())
      bpKeys << ds->Fields()[0]->AsInteger();
  }
  // Rows found for all main chunks are split afresh, as one main record may have several of them
  // or none.
  chunk(bpKeys, BPChunks, BPCounts);
}

void TWArtMaker::ReadPatternLines() { readPatternLinesOf(TWAMFinPatLine::MainLinesSQL(), false); }

// Loads the events of the period once for each line that uses them, before the records are
// processed. The columns are read by position, so their order in DTRCacheSQL must match AddDTRRow.
void TWArtMaker::loadDTRCaches() {
  step(SWArtReadingEvents);
  for (auto& l : Lines->Lines) {
    if (!l->UseDTR)
      continue;
    auto ds = OpenQuery(l->DTRCacheSQL(), {WFieldValues::dateParam(PeriodStart), WFieldValues::dateParam(PeriodEnd)});
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TFields& f = ds->Fields();
      l->AddDTRRow(f[0]->AsInteger(), f[1]->AsInteger(), f[2]->AsInteger(), f[3]->AsString(), f[4]->AsDateTime(),
                   f[5]->AsFloat());
    }
  }
}

// Names the current record in an error message. Missing fields give 0 or an empty text, so that
// the message itself does not fail.
QString TWArtMaker::rowText() {
  TClientDataSet* ds = RecordsDataSet();
  auto field = [ds](const char* name) { return ds->FindField(QString::fromLatin1(name)); };
  TField* num = field("fi_Num");
  TField* surname = field("fi_Surname");
  TField* name = field("fi_Name");
  return Format(wam(SWArtMainRowText),
                {wamApp().GetWageMonthText(GetMonth()), QVariant(qlonglong(num ? num->AsLargeInt() : 0)),
                 surname ? surname->AsString() : QString(), name ? name->AsString() : QString()});
}

void TWArtMaker::SendArt() {
  // Mode 1 ties both the main records and their _WBPInf rows to the voucher, mode 2 the _WBPInf
  // rows alone, and mode 3 nothing.
  sendArt([this](TDOMDocument& doc, const TDOMNode& art) {
    if (ArtMode == 1) {
      WriteKeyChunks(doc, art, QStringLiteral("_SetMainArtKey"), MainChunks, MainCounts);
      WriteKeyChunks(doc, art, QStringLiteral("_SetBPMainArtKey"), BPChunks, BPCounts);
    } else if (ArtMode == 2) {
      WriteKeyChunks(doc, art, QStringLiteral("_SetBPArtKey"), BPChunks, BPCounts);
    }
  });
}

// ---- TWTransArtMaker ----

TWTransArtMaker::TWTransArtMaker(TWRepCDSFrame* frame, const TWTransArtInf& inf, int patKey, bool allRows)
    : TWBaseArtMaker(0, WTransArtRunMode, frame, patKey, allRows), Inf(inf) {
  ArtMode = inf.VoucherMode;
  if (ArtMode < 1 || ArtMode > 2)
    throw Exception(QStringLiteral("Sys Error: Invalid VoucherMode %1 in TWTransArtMaker.Create!").arg(ArtMode));
  Init();
  countRows();
  ConfirmMake();
  setDept(inf.DeptNums);
  WageKind = ArtMode == 1 ? WArtRequests::wakTrans : WArtRequests::wakFreeTrans;
  // Run collects keys only for the report maker, so it is done here, and LatestEffDate is known
  // before the header is asked for.
  CollectKeys();
  AskArtHeader();
  Lines = std::make_unique<TWAMFinPatLines>(wamEnv([this] { return CPU.get(); }), true);
  DescMngr = std::make_unique<TWageDescMngr>(WageDescEvents);
  showWaitForm();
}

void TWTransArtMaker::MakeFromEvents(TWRepCDSFrame* frame, const TWTransArtInf& inf, int patKey, bool allRows) {
  if (!hasRows(frame))
    return;
  std::unique_ptr<TWTransArtMaker> m(new TWTransArtMaker(frame, inf, patKey, allRows));
  m->Run();
}

// The column order is the one loadProgramOf reads by position.
void TWTransArtMaker::LoadProgram(QByteArray& code, QString& title) {
  loadProgramOf(QStringLiteral("trfp_PrgZex, trfp_Code, trfp_Name, trfp_PrgSymbols, trfp_PrgSrc from _WTransFinPats "
                               "where trfp_Key = ?"),
                SWTransArtPatNotFound, SWTransArtPrgTitle, 4, code, title);
}

// Each event is worked out in the month of its own effective date. The maker is built with month
// 0, so the lower bound of 1 applies when the date is missing or gives no positive month.
int TWTransArtMaker::GetMonth() {
  TField* f = RecordsDataSet()->FindField(QStringLiteral("wtr_EffDate"));
  if (!f || f->IsNull())
    return std::max(1, Month);
  return std::max(1, wamApp().DateToWageMonth(f->AsDateTime()));
}

void TWTransArtMaker::ConfirmMake() {
  const QString text =
      Format(wam(SWTransArtConfirm), {RowCount, ArtMode == 2 ? wam(SWTransArtFree) : QString(), PatCode, PatName});
  if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWTransArtMaker::CollectKeys() {
  LatestEffDate = 0;
  TField* eff = RecordsDataSet()->FieldByName(QStringLiteral("wtr_EffDate"));
  // eff follows the cursor along with the key, so the latest date is found in the same pass.
  collectRowKeys(KeyFieldName(), [this, eff] { LatestEffDate = std::max(LatestEffDate, eff->AsDateTime()); });
  TransChunks.clear();
  TransCounts.clear();
  // In the free mode no chunks are made, and SendArt then ties no events to the voucher.
  if (!isFree())
    chunk(Keys, TransChunks, TransCounts);
}

void TWTransArtMaker::ReadPatternLines() { readPatternLinesOf(TWAMFinPatLine::TransLinesSQL(), true); }

// Names the current event by date, series, number and person for an error message, with fallbacks
// for missing fields.
QString TWTransArtMaker::rowText() {
  TClientDataSet* ds = RecordsDataSet();
  auto field = [ds](const char* name) { return ds->FindField(QString::fromLatin1(name)); };
  auto intOf = [&field](const char* name) {
    TField* f = field(name);
    return f ? f->AsInteger() : 0;
  };
  TField* eff = field("wtr_EffDate");
  TField* num = field("fi_Num");
  TField* surname = field("fi_Surname");
  TField* name = field("fi_Name");
  return Format(wam(SWArtTransRowText),
                {eff ? wamApp().DateToText(eff->AsDateTime()) : QString(), intOf("wtr_Series"), intOf("wtr_Num"),
                 QVariant(qlonglong(num ? num->AsLargeInt() : 0)), surname ? surname->AsString() : QString(),
                 name ? name->AsString() : QString()});
}

void TWTransArtMaker::SendArt() {
  sendArt([this](TDOMDocument& doc, const TDOMNode& art) {
    // The event kind goes on the root element, not on the voucher, and is sent in the free mode
    // too.
    doc.documentElement().setAttribute(QStringLiteral("TRKind"), Inf.TransKindKey);
    if (!isFree())
      WriteKeyChunks(doc, art, QStringLiteral("_SetTransArtKey"), TransChunks, TransCounts);
  });
}
