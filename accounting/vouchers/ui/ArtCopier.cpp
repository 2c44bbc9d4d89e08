/*
 * Adds lines to the voucher open in an editor, either from another voucher or from rows marked in
 * a grid. Both routes read the source into a query, then AppendRows walks it and calls the route's
 * CopyLine for each row, with writing helpers shared through TArtLineAppender. Query columns are
 * read by position, so each select list and its index constants must change together. Execute
 * settles source, department, direction and size first, because the SQL and the choice between
 * client and server copying depend on them. Cancelling travels as EAbort, and cleanup runs in
 * Finally blocks.
 */
#include "accounting/vouchers/ui/ArtCopier.h"

#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "accounting/vouchers/ui/ConfirmArtCopyDlg.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

namespace {

// Turns a null field into an invalid QVariant, which is what PutNotNull tests for before it skips
// a write.
QVariant at(TDataSet* ds, int index) {
  TField* f = ds->Fields()[index];
  return f->IsNull() ? QVariant() : f->Value();
}
bool nullAt(TDataSet* ds, int index) { return ds->Fields()[index]->IsNull(); }

constexpr int kTags = 30, kAcLineTags = 15;
// Twenty columns, places 0 to 19, opening both the copy and the drop query. The text ends in a
// comma because each query appends its own columns, starting at place 20.
constexpr const char* kTrColumns =
    "tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Deb, tr_Cre, tr_Desc, tr_OtherDesc, "
    "tr_Curr, tr_CurrAmount, tr_Unit, tr_UnitAmount, tr_DueNum, tr_DueDate, tr_RefNum, tr_RefDate, tr_OtherNum, "
    "tr_OtherDate, ";
// Columns of the lines read from the server, by place. The detail levels'
// columns carry aliases: the databases name a column by its field alone.
enum : int { cAccKey = 0, cDet1Key = 1, cDeb = 6, cCre, cDesc, cOtherDesc, cCurr, cCurrAmount, cUnit, cUnitAmount };
// Numbers and dates: due, reference, other.
constexpr int cNumDates = 14;

// The account's columns, in the order of the copy query, and the line
// fields they fill; NotNull: written only when the value is not null.
struct TAccColumn {
  const char* Column;
  const char* LineField;
  bool NotNull;
};
// The select list, the bound line fields and PutAccount all walk this table, so a new row here
// moves the later copy offsets by itself. A false NotNull lets a null source value clear the line
// field.
const TAccColumn kAccColumns[] = {
    {"acc_Name", "tr_AccName", false},
    {"acc_Code", "tr_AccCode", false},
    {"acc_OtherName", "tr_AccOtherName", false},
    {"acc_HasDueDate", "tr_AccHasDueDate", false},
    {"acc_DefaultUnit", "tr_AccDefaultUnit", true},
    {"acc_UnitState", "tr_AccUnitState", true},
    {"acc_DefaultCurr", "tr_AccDefaultCurr", true},
    {"acc_CurrState", "tr_AccCurrState", true},
    {"acc_TransCtrl", "tr_AccTransCtrl", false},
    {"acc_Blocked", "tr_AccIsBlocked", false},
    {"acc_GovCode", "tr_AccGovCode", true},
    {"acc_GovDesc", "tr_AccGovDesc", true},
    {"acc_Shaba", "tr_AccShaba", true},
    {"acc_GovAccCode", "tr_AccGovAccCode", true},
    {"ap_ManDets", "ap_ManDets", true},
    {"ap_TransOpTags", "ap_TransOpTags", true},
    {"ap_TransManTags", "ap_TransManTags", true},
    {"ap_RemCtrl", "ap_RemCtrl", true},
    {"ap_RemDets", "ap_RemDets", true},
    {"ap_RemTransTags", "ap_RemTransTags", true},
    {"acc_ParentKey", "tr_AccParentKey", false},
};
constexpr int kAccColumnCount = int(std::size(kAccColumns));
// The order must match the into array in TArtCopier::CopyLine, which pairs columns and fields by
// place.
const char* const kDetColumns[] = {"det_Name",        "det_Code",      "det_OtherName",   "det_HasDueDate",
                                   "det_DefaultUnit", "det_UnitState", "det_DefaultCurr", "det_CurrState",
                                   "det_TransCtrl",   "det_Blocked",   "det_GovCode"};
constexpr int kDetColumnCount = int(std::size(kDetColumns));
// With 21 account columns these come to 20 for the account, 41 for its tags, 71 for the line's own
// tags and 86 for the details. The sums hold only while SelectColumns emits the groups in this
// order.
constexpr int cCopyAcc = 20, cCopyAccTags = cCopyAcc + kAccColumnCount, cCopyLineTags = cCopyAccTags + kTags,
              cCopyDets = cCopyLineTags + kAcLineTags;
// The drop query's department columns.
constexpr int cDropCFCDocKey = 20, cDropCFCDocRel = 21, cDropAccDeptFree = 22, cDropAccDept = 23, cDropAccCode = 24,
              cDropDets = 25;

int artInt(TUpdateArtFrame* e, const char* name) { return e->DynCDS->GetFieldInt(QString::fromLatin1(name)); }

}  // namespace

// Yields the 21 table columns and then acc_Tag1 to acc_Tag30, with no trailing comma. PutAccount
// relies on this layout, counted from the place where the list begins.
QString AccountSelectList() {
  QStringList cols;
  for (const TAccColumn& c : kAccColumns)
    cols << QString::fromLatin1(c.Column);
  for (int n = 1; n <= kTags; ++n)
    cols << QStringLiteral("acc_Tag%1").arg(n);
  return cols.join(QStringLiteral(", "));
}

// Counts lines tied to the voucher by either tr_ArtKey or tr_AuxArtKey. Because of the grouping, a
// voucher without such lines gives no row at all, so the result is false and count and dept keep
// their former values.
bool GetArtLineCount(int artKey, int& count, int& dept) {
  TAccCltApp& a = app();
  a.OpenReqSQL(QStringLiteral("Count(tr_Key), art_Dept from _Arts inner join _Transes on (art_Key = tr_ArtKey) or "
                              "(art_Key = tr_AuxArtKey) where (art_Key = ?) and (tr_TotalState = 0) group by art_Dept"),
               {artKey});
  TOrvaCDS* ds = a.ReqCDS();
  const bool found = !ds->IsEmpty();
  if (found) {
    count = ds->Fields()[0]->AsInteger();
    dept = ds->Fields()[1]->AsInteger();
  }
  ds->Close();
  return found;
}

// Runs the filling and posting of one appended line. On failure the half-made line is cancelled
// before anything else, so it can't stay in the dataset. An EAbort passes on without a question;
// for other errors the user chooses between dropping this line and going on, or stopping the whole
// run through Abort.
void RunLineStep(TDataSet* lines, TWaitForm* wait, const QString& question, const std::function<void()>& step) {
  try {
    step();
  } catch (const EAbort&) {
    lines->Cancel();
    throw;
  } catch (const Exception& e) {
    lines->Cancel();
    // The wait form is hidden while the question is open and shown again before the answer is
    // acted on.
    wait->Hide();
    const bool goOn = ask(FormatV(question, e.message()));
    wait->Show();
    if (!goOn)
      Abort();
  }
}

// ---- TArtLineAppender ----

TArtLineAppender::TArtLineAppender(TUpdateArtFrame* editor, const QString& caption)
    : TArtBaseImporter(editor, caption) {}
TArtLineAppender::~TArtLineAppender() = default;

// Keeps accColumns_ parallel to kAccColumns, since PutAccount uses one index for both. Clearing
// first allows binding again on a later run.
void TArtLineAppender::BindLineFields() {
  TArtBaseImporter::BindLineFields();
  accColumns_.clear();
  for (const TAccColumn& c : kAccColumns)
    accColumns_.push_back(field(c.LineField));
}

// A null field pointer is skipped, so a line dataset without some optional field can still be
// filled.
void TArtLineAppender::Put(TField* f, const QVariant& value) {
  if (f)
    ForceFieldValue(f, value);
}

// Leaves the field as it is when the source is null, so a value the new line already holds
// survives; Put would overwrite it with null.
void TArtLineAppender::PutNotNull(TField* f, const QVariant& value) {
  if (value.isValid() && !value.isNull())
    Put(f, value);
}

// Writes null as null rather than as zero, and other amounts as currency through StoredMoney.
void TArtLineAppender::PutMoney(TField* f, TDataSet* source, int index) {
  if (!f)
    return;
  TField* from = source->Fields()[index];
  if (from->IsNull())
    ForceFieldValue(f, QVariant());
  else
    f->SetAsCurrency(StoredMoney(from));
}

// Reverse swaps the two sides: a source line with 500 in debit and nothing in credit gets 500 in
// credit and a null debit.
void TArtLineAppender::PutLineStart(TDataSet* s) const {
  Put(fOrder, NextOrder);
  Put(fAccKey, at(s, cAccKey));
  for (int d = 0; d < 5; ++d)
    PutNotNull(detFields_[d].Key, at(s, cDet1Key + d));
  PutMoney(fDeb, s, Reverse ? cCre : cDeb);
  PutMoney(fCre, s, Reverse ? cDeb : cCre);
  Put(fDesc, at(s, cDesc));
  Put(fODesc, at(s, cOtherDesc));
}

// The array follows the column order from place 14: due number and date, reference number and
// date, then other number and date.
void TArtLineAppender::PutNumDates(TDataSet* s) const {
  TField* const into[] = {fDueNum, fDueDate, fRefNum, fRefDate, fOtherNum, fOtherDate};
  for (int i = 0; i < 6; ++i)
    PutNotNull(into[i], at(s, cNumDates + i));
}

// Takes the AccountSelectList block that starts at place first. With first at 20, the table
// columns are 20 to 40 and the tags 41 to 70; each tag goes into both Tag and TagPL.
void TArtLineAppender::PutAccount(TDataSet* s, int first) const {
  for (int i = 0; i < kAccColumnCount; ++i) {
    const QVariant v = at(s, first + i);
    if (kAccColumns[i].NotNull)
      PutNotNull(accColumns_[size_t(i)], v);
    else
      Put(accColumns_[size_t(i)], v);
  }
  for (int t = 0; t < kTags; ++t) {
    const QVariant v = at(s, first + kAccColumnCount + t);
    PutNotNull(accFields_.Tag[t], v);
    PutNotNull(accFields_.TagPL[t], v);
  }
}

// Gives the source rows a dataset of their own with the connection settings of ReqCDS, so they can
// stay open independently of requests made through that shared dataset.
std::unique_ptr<TOrvaCDS> TArtLineAppender::MakeQuery() const {
  TOrvaCDS* req = app().ReqCDS();
  auto q = std::make_unique<TOrvaCDS>();
  q->ProviderName = req->ProviderName;
  q->AppServer = req->AppServer;
  q->Host = req->Host;
  return q;
}

// The caller takes over the form and must free it; both callers do so in their Finally block.
TWaitForm* TArtLineAppender::ShowWait(const QString& caption, const QString& line1, const QString& line2) const {
  TWaitForm* w = ShowStoppableProgressForm(nullptr);
  w->SetCaption(caption);
  w->lbl_Mes1->SetCaption(line1);
  w->pnl_Mes2->SetVisible(true);
  w->lbl_Mes2->SetCaption(line2);
  w->FitHeight();
  return w;
}

// Appends one line per source row, and leaves opening the source and disabling the controls to the
// caller. Stopping midway doesn't take back lines already posted here.
void TArtLineAppender::AppendRows(TDataSet* source, TWaitForm* wait, const std::function<void(TDataSet*)>& copy) {
  TOrvaCDS* lines = Lines();
  BindLineFields();
  const int total = source->RecordCount();
  wait->lbl_Mes2->SetCaption(FormatV(u(SAddingLines), total));
  lines->Last();
  // Numbering continues from the last existing line. If that line had order 40 and the step were
  // 10, the new lines would get 50, 60 and so on; an empty voucher starts at one step.
  NextOrder = (lines->IsEmpty() ? 0 : lines->FieldByName(QStringLiteral("tr_Order"))->AsInteger()) + ArtOrderStep;
  int count = 0;
  for (source->First(); !source->Eof(); source->Next()) {
    lines->Append();
    RunLineStep(lines, wait, u(SLineAddFailed), [&] {
      copy(source);
      lines->Post();
    });
    // Advances even when the user chose to drop the failed line, which leaves a gap in the numbers
    // but no duplicate.
    NextOrder += ArtOrderStep;
    // Lets the form receive a click on its stop button, which is then tested between lines, never
    // in the middle of one.
    ProcessMessages();
    if (wait->Cancelled())
      Abort();
    if (++count % 5 == 1)
      wait->SetProgress(total, count);
  }
}

// ---- TArtCopier ----

TArtCopier::TArtCopier(TUpdateArtFrame* editor) : TArtLineAppender(editor, QString::fromUtf8(SCopyArtCaption)) {}

// Asks for the source voucher, checks it, has the copy confirmed and then runs it on one of the
// two routes. Declining a dialog here returns quietly with nothing changed.
void TArtCopier::Execute() {
  TArtSelectArgs args;
  args.Date = frame_->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  args.Dept = artInt(frame_, "art_Dept");
  args.Module = frame_->OwnerSW;
  // PickArt, when set, replaces the selection dialog and must fill args in the same way.
  if (!(PickArt ? PickArt(args) : TArtSelectDlg::ExecArtSelectDlg(args)))
    return;
  SourceKey = args.Key;
  if (SourceKey == artInt(frame_, "art_Key"))
    throw Exception(u(SCopyArtIntoItself));
  if (!GetArtLineCount(SourceKey, SourceLineCount, SourceDept))
    throw Exception(u(SCopyArtNoLines));
  // Needs SourceLineCount from the call above. It is asked before the confirmations because it can
  // throw, which spares the user questions about a copy that is then refused.
  const bool onServer = NeedsServerCopy();
  OtherDept = artInt(frame_, "art_Dept") != SourceDept;
  if (OtherDept && !ask(u(SCopyOtherDeptQuestion)))
    return;
  bool reverse = false, copyDescs = false;
  if (!ConfirmArtCopy(args.Num, SourceKey, args.Desc, copyDescs, reverse, SourceLineCount, args.Date))
    return;
  Reverse = reverse;
  CopyDescs = copyDescs;
  copied_ = 0;
  if (onServer)
    ServerCopy();
  else {
    // Only the client route writes the descriptions here; the server route hands the CopyDescs
    // flag to its request.
    if (CopyDescs)
      CopyHeaderDescs();
    ClientCopy();
  }
  // With 12 source lines of which 9 pass the department conditions, the message reports 3 as
  // skipped.
  if (OtherDept && copied_ < SourceLineCount)
    ShowMessageDlg(FormatV(u(SCopyOtherDeptSkipped), SourceLineCount - copied_), mtInformation, MsgBtn(mbOK));
}

// Aliases such as d3.det_Code as d3_det_Code keep the five joins of the same table apart. The
// closing space matters because FromClause is appended directly.
QString TArtCopier::SelectColumns() {
  QString s = QString::fromLatin1(kTrColumns) + AccountSelectList() + QStringLiteral(", ");
  for (int n = 1; n <= kAcLineTags; ++n)
    s += QStringLiteral("tr_Tag%1, ").arg(n);
  QStringList dets;
  for (int d = 1; d <= 5; ++d)
    for (const char* c : kDetColumns)
      dets << QStringLiteral("d%1.%2 as d%1_%2").arg(d).arg(QLatin1String(c));
  return s + dets.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

// Details and the ap_ pattern are outer joins, so a line that uses fewer levels or has no pattern
// is still returned.
QString TArtCopier::FromClause() {
  QString s = QStringLiteral(
      "from _Transes inner join _Accs on tr_AccKey = acc_Key left outer join _AccGovPats on acc_GovPatKey = ap_Key ");
  for (int d = 1; d <= 5; ++d)
    s += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(d);
  return s;
}

// Putting the parameter on the left of "in" tests both voucher keys with one value, which is why
// SetParams creates a single parameter. For a source in another department, the account and each
// detail in use must be department-free, so other lines are left out of the result.
QString TArtCopier::WhereClause() {
  QString s = QStringLiteral("where (? in (tr_ArtKey, tr_AuxArtKey)) and (tr_TotalState = 0) ");
  if (OtherDept) {
    s += QStringLiteral("and (acc_DeptFree = 1) ");
    for (int d = 1; d <= 5; ++d)
      s += QStringLiteral("and ((tr_Det%1Key is null) or (d%1.det_DeptFree = 1)) ").arg(d);
  }
  return s;
}

QString TArtCopier::OrderByClause() { return QStringLiteral("order by tr_Order"); }

void TArtCopier::SetParams(TOrvaCDS* query) {
  query->Params().Clear();
  query->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = SourceKey;
}

void TArtCopier::CopyLine(TDataSet* s) {
  PutLineStart(s);
  // An amount is taken over only together with its currency; without one, both fields stay as the
  // new line has them. The unit below follows the same rule.
  if (!nullAt(s, cCurr)) {
    Put(fCurr, at(s, cCurr));
    PutMoney(fCurrAmount, s, cCurrAmount);
  }
  if (!nullAt(s, cUnit)) {
    Put(fUnit, at(s, cUnit));
    PutMoney(fUnitAmount, s, cUnitAmount);
  }
  PutNumDates(s);
  PutAccount(s, cCopyAcc);
  for (int n = 0; n < kAcLineTags; ++n) {
    const QVariant v = at(s, cCopyLineTags + n);
    PutNotNull(fTag[n], v);
    PutNotNull(fTagPL[n], v);
  }
  // Each level occupies 11 columns from place 86, so the code of level 3 is at 86 + 2 * 11 + 1 =
  // 109.
  for (int d = 0; d < 5; ++d) {
    const TDetFields& f = detFields_[d];
    // In the order of kDetColumns.
    TField* const into[] = {f.Name,     f.Code,      f.OName,     f.HasDue,  f.DefUnit, f.UnitState,
                            f.DefCurr,  f.CurrState, f.TransCtrl, f.Blocked, f.GovCode};
    // Catches a differing number of columns, but not a differing order.
    static_assert(sizeof(into) / sizeof(into[0]) == size_t(kDetColumnCount));
    for (int j = 0; j < kDetColumnCount; ++j)
      PutNotNull(into[j], at(s, cCopyDets + d * kDetColumnCount + j));
  }
}

// Sources up to and including ArtClientCopyLimit lines are copied in the client. Above it the
// server does the work, and a target whose art_State isn't 0 is refused with an exception.
bool TArtCopier::NeedsServerCopy() {
  if (SourceLineCount <= ArtClientCopyLimit)
    return false;
  if (artInt(frame_, "art_State") != 0)
    throw Exception(FormatV(u(SCopyBigArtNeedsDraft), ArtClientCopyLimit));
  return true;
}

bool TArtCopier::ConfirmServerCopy() { return ask(FormatV(u(SCopyServerQuestion), ArtClientCopyLimit)); }

void TArtCopier::CopyHeaderDescs() {
  TAccCltApp& a = app();
  a.OpenReqSQL(QStringLiteral("art_Desc, art_OtherDesc from _Arts where art_Key = ?"), {SourceKey});
  TOrvaCDS* src = a.ReqCDS();
  // Both values are taken out before Close, as the fields can't be read afterwards.
  const QVariant desc = src->IsEmpty() ? QVariant() : at(src, 0);
  const QVariant other = src->IsEmpty() ? QVariant() : at(src, 1);
  src->Close();
  TDynamicCDS* head = frame_->DynCDS.get();
  head->Edit();
  // An empty source description leaves the target's own text in place. If the header lacks the
  // field, the user gets a warning and the copy continues.
  auto copy = [&](const QVariant& v, const char* field, const char* missing) {
    if (v.isNull() || !v.isValid())
      return;
    if (TField* f = head->FindField(QString::fromLatin1(field)))
      ForceFieldValue(f, v);
    else
      ShowMessageDlg(u(missing), mtWarning, MsgBtn(mbOK));
  };
  copy(desc, "art_Desc", SCopyNoArtDesc);
  copy(other, "art_OtherDesc", SCopyNoArtOtherDesc);
  head->Post();
}

void TArtCopier::ClientCopy() {
  std::unique_ptr<TOrvaCDS> q = MakeQuery();
  TWaitForm* wait = ShowWait(u(SPleaseWait), u(SCopyArtCaption), u(SCopyReadingSource));
  TOrvaCDS* lines = Lines();
  // Tells the cleanup whether the line fill had begun, so a failure while opening the query
  // doesn't end a fill that never started.
  bool filling = false;
  Finally done{[&] {
    if (filling) {
      frame_->EndLineFill();
      lines->EnableControls();
    }
    q->Close();
    wait->Free();
  }};
  q->CommandText = SelectColumns() + FromClause() + WhereClause() + OrderByClause();
  SetParams(q.get());
  q->Open();
  // Counts the rows the query returned, before any is appended. Lines the user later drops after
  // an error are therefore still included, and Execute's message concerns only those the
  // department conditions left out.
  copied_ = q->RecordCount();
  lines->DisableControls();
  frame_->BeginLineFill();
  filling = true;
  AppendRows(q.get(), wait, [this](TDataSet* s) { CopyLine(s); });
}

void TArtCopier::ServerCopy() {
  // Pending line changes count too: the re-read after the request would
  // drop them.
  const bool needsSave = frame_->HasPendingChanges();
  // Refusal raises Abort instead of returning, so Execute ends here and doesn't go on to its
  // message about skipped lines.
  if (!ConfirmServerCopy())
    Abort();
  frame_->BeginBusy(needsSave);
  // Ends the busy state on every way out, including an exception from the server operation.
  Finally busy{[&] { frame_->EndBusy(); }};
  frame_->RunServerOp(needsSave, FormatV(u(SAddingLines), SourceLineCount), [&] {
    app().CopyArtLines(SourceKey, artInt(frame_, "art_Key"), Reverse, CopyDescs, frame_->OwnerSW, copied_);
  });
}

// Sends every copy to the server whatever its size, and requires art_State 0 even for a single
// line.
bool TCFCArtCopier::NeedsServerCopy() {
  if (artInt(frame_, "art_State") != 0)
    throw Exception(u(SCopyCFCArtNeedsDraft));
  return true;
}

bool TCFCArtCopier::ConfirmServerCopy() { return ask(u(SCopyCFCServerQuestion)); }

// ---- TArtTransDropper ----

TArtTransDropper::TArtTransDropper(TUpdateArtFrame* editor, TDBGrid* source, bool reverse)
    : TArtLineAppender(editor, QString::fromUtf8(SDropCaption)), source_(source) {
  Reverse = reverse;
}

TArtTransDropper::~TArtTransDropper() = default;

void TArtTransDropper::BindLineFields() {
  TArtLineAppender::BindLineFields();
  fCFCDocKey = field("tr_CFCDocKey");
  fCFCDocRel = field("tr_CFCDocRel");
}

// Collects the keys of the marked rows or, when none is marked, of the current row. Null and
// non-positive keys are passed over, and an unusable grid or dataset gives an empty list, which
// AddDroppedLines reports as nothing to drop.
QList<int> TArtTransDropper::DroppedKeys() {
  QList<int> keys;
  TDataSet* ds = source_ && source_->DataSource() ? source_->DataSource()->DataSet() : nullptr;
  if (!ds || !ds->Active())
    return keys;
  TField* key = ds->FindField(QStringLiteral("tr_Key"));
  if (!key)
    return keys;
  auto take = [&] {
    if (!key->IsNull() && key->AsInteger() > 0)
      keys << key->AsInteger();
  };
  TBookmarkList* marked = source_->SelectedRows();
  if (!marked || marked->Count() == 0) {
    if (!ds->IsEmpty())
      take();
    return keys;
  }
  // Reading the marked rows moves the grid's cursor, so the position is saved and then restored
  // with the controls still disabled.
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  Finally back{[&] {
    if (ds->BookmarkValid(here))
      ds->GotoBookmark(here);
    ds->EnableControls();
  }};
  for (int i = 0; i < marked->Count(); ++i)
    if (ds->BookmarkValid(marked->Items(i))) {
      ds->GotoBookmark(marked->Items(i));
      take();
    }
  return keys;
}

// Requires at least one key, since an empty "in ()" isn't valid SQL. Lines come back by voucher
// date, module, number and line order, not in the order they were marked. The inner join on
// tr_OrgArtKey leaves out lines without an originating voucher.
QString TArtTransDropper::BuildQuery(const QList<int>& keys) {
  // The keys are integers formatted here, never text from the grid.
  QStringList list;
  for (int k : keys)
    list << QString::number(k);
  QString dets;
  for (int d = 1; d <= 5; ++d)
    dets +=
        QStringLiteral(", d%1.det_DeptFree as d%1_DeptFree, d%1.det_Dept as d%1_Dept, d%1.det_Code as d%1_Code").arg(d);
  QString joins;
  for (int d = 1; d <= 5; ++d)
    joins += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(d);
  return QString::fromLatin1(kTrColumns) +
         QStringLiteral("tr_CFCDocKey, tr_CFCDocRel, acc_DeptFree, acc_Dept, acc_Code") + dets +
         QStringLiteral(
             " from _Transes inner join _Arts on tr_OrgArtKey = art_Key inner join _Accs on tr_AccKey = "
             "acc_Key ") +
         joins +
         QStringLiteral("where tr_Key in (%1) order by art_Date, art_OwnerSW, art_Num, tr_Order")
             .arg(list.join(QLatin1Char(',')));
}

// Refuses a row whose account or used detail is bound to a department other than the target's. In
// a voucher of department 3, an account of department 5 passes only if it is department-free. The
// exception arises inside RunLineStep, so the user can skip this row and keep the rest.
void TArtTransDropper::CheckDepts(TDataSet* s) {
  const int dept = artInt(frame_, "art_Dept");
  auto bound = [&](int freeCol, int deptCol) {
    return !s->Fields()[freeCol]->AsBoolean() && s->Fields()[deptCol]->AsInteger() != dept;
  };
  if (bound(cDropAccDeptFree, cDropAccDept))
    throw Exception(FormatV(u(SDropAccOtherDept), s->Fields()[cDropAccCode]->AsString()));
  for (int d = 1; d <= 5; ++d) {
    // Three columns per level: for level 2 the free flag is at 28, the department at 29 and the
    // code at 30.
    const int c = cDropDets + (d - 1) * 3;
    if (!nullAt(s, cDet1Key + d - 1) && bound(c, c + 1))
      throw Exception(FormatV(u(SDropDetOtherDept), d, s->Fields()[c + 2]->AsString()));
  }
}

// Unlike the copier, this writes a null currency or unit, with a null amount, over whatever the
// new line held. Account and detail names aren't filled, as the query doesn't read them.
void TArtTransDropper::CopyLine(TDataSet* s) {
  CheckDepts(s);
  PutLineStart(s);
  Put(fCurr, at(s, cCurr));
  if (nullAt(s, cCurr))
    Put(fCurrAmount, QVariant());
  else
    PutMoney(fCurrAmount, s, cCurrAmount);
  Put(fUnit, at(s, cUnit));
  if (nullAt(s, cUnit))
    Put(fUnitAmount, QVariant());
  else
    PutMoney(fUnitAmount, s, cUnitAmount);
  PutNumDates(s);
  PutNotNull(fCFCDocKey, at(s, cDropCFCDocKey));
  if (fCFCDocRel) {
    ForceFieldValue(fCFCDocRel, at(s, cDropCFCDocRel));
    // ReadOnly is set on the field object, not on one row, so it is already on when the next
    // dropped row is written through ForceFieldValue.
    fCFCDocRel->ReadOnly = true;
  }
}

// Reads the dropped rows afresh from the server by key, so the grid needs to supply nothing but
// tr_Key. The target's fields are checked before the wait form appears.
void TArtTransDropper::AddDroppedLines() {
  if (!field("tr_Det5Key"))
    throw Exception(QStringLiteral("Field 'tr_Det5Key' not found"));
  TWaitForm* wait = ShowWait(u(SPleaseWait), u(SDropCaption), u(SDropReadingSource));
  TOrvaCDS* lines = Lines();
  bool disabled = false;
  Finally done{[&] {
    if (disabled)
      lines->EnableControls();
    // query_ is still null when no key was found, because it is created after that check.
    if (query_)
      query_->Close();
    wait->Free();
  }};
  const QList<int> keys = DroppedKeys();
  if (keys.isEmpty())
    throw Exception(u(SDropNothing));
  query_ = MakeQuery();
  query_->CommandText = BuildQuery(keys);
  query_->Open();
  // Keys alone don't guarantee rows: the joins may leave none of them.
  if (query_->IsEmpty())
    throw Exception(u(SDropNothing));
  lines->DisableControls();
  disabled = true;
  AppendRows(query_.get(), wait, [this](TDataSet* s) { CopyLine(s); });
}

// The dropper lives just for this call, and its exceptions reach the caller.
void DropLines(TUpdateArtFrame* editor, TDBGrid* source, bool reverse) {
  TArtTransDropper(editor, source, reverse).AddDroppedLines();
}
