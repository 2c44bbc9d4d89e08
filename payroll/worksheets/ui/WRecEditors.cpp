/*
 * Runs bulk changes over the marked rows of a worksheet, or over the row at the cursor when none
 * is marked. Execute in the header builds an editor, then calls Create, which picks the dataset
 * and asks for confirmation, then EditRows, which turns marks into keys and calls EditRecord row
 * by row. Keys rather than positions carry the selection, because an edit may move a row in a
 * sorted dataset. The copiers also build one select text per run and open it anew for each row,
 * pairing its columns with target fields by index. A separate line copier fills a freshly appended
 * row from another one.
 */
#include "payroll/worksheets/ui/WRecEditors.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

// The message texts are UTF-8 char arrays, so Latin-1 conversion would garble them; column names
// are plain ASCII and may go either way.
QString wre(const char* s) { return QString::fromUtf8(s); }

// Columns the line copier leaves to the new row.
constexpr const char* kWNeverCopied[] = {"fi_Num",        "fi_CardNum",         "wtr_Num",
                                         "wtr_Confirmer", "wtr_Inserter",       "wtr_DateTime",
                                         "wtr_Modifier",  "wtr_ModifyDateTime", "wtr_ArtKey"};

// Ignores case, so a definition that spells a column as WTR_NUM is still recognised.
bool neverCopied(const QString& name) {
  for (const char* n : kWNeverCopied)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Consent is mrYes alone; whatever else the dialog returns counts as a refusal.
bool askYesNo(const QString& text, TMsgDlgType type = mtConfirmation) {
  return ShowMessageDlg(text, type, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Undoes on every path what a run suspends on the work dataset.
struct TWEditSuspension {
  TWEditSuspension(TWRepCDSFrame* frame, TClientDataSet* ds, bool checks) : frame_(frame), ds_(ds), checks_(checks) {
    ds_->DisableControls();
    // The detail dataset need not be a TOrvaCDS, so the notification hold is taken only when the
    // cast succeeds; the destructor repeats the same test to stay balanced.
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds_))
      o->BeginNotifyHold();
    if (checks_)
      frame_->BeginSuspendChecks();
  }
  // Releases in the reverse order of the constructor, so the controls wake up last, when checks
  // and notifications are back in force.
  ~TWEditSuspension() {
    if (checks_)
      frame_->EndSuspendChecks();
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds_))
      o->EndNotifyHold();
    ds_->EnableControls();
  }
  TWRepCDSFrame* frame_;
  TClientDataSet* ds_;
  bool checks_;
};

// The copiers' source is closed again on every path.
struct TWSourceClose {
  // A reference to the owner's pointer, not a copy: the guard is set up before the source is
  // opened and closes whatever the pointer holds when the scope ends.
  std::unique_ptr<TDataSet>& src;
  ~TWSourceClose() {
    if (src)
      src->Close();
  }
};

// A stored value read by the copiers' own select into a worksheet column:
// an amount arrives as its stored count of ten-thousandths and goes in as
// the amount itself.
void assignStored(TField* dst, const TField* src) {
  // Null must be tested first, since a null amount would otherwise be read as the number 0 and
  // stored as such. For an amount, a stored 125000 goes in as 12.5; other type pairs are passed on
  // unchanged.
  if (src->IsNull())
    dst->Clear();
  else if (IsCurrencyType(dst->DataType()) && IsIntegerType(src->DataType()))
    dst->SetAsCurrency(Currency::fromRaw(src->AsLargeInt()));
  else
    dst->SetValue(src->Value());
}

// Puts back the cursor shape found at the start, not a fixed default, so nested waits do not end
// the outer one early.
struct TWCursorScope {
  TWCursorScope() : saved_(Screen::Cursor()) { Screen::SetCursor(crHourGlass); }
  ~TWCursorScope() { Screen::SetCursor(saved_); }
  int saved_;
};

}  // namespace

QString WWorksheetRowText(const TDataSet* ds, bool eventRow) {
  // A worksheet need not hold every column: a missing one gives 0 here and an empty text in str,
  // so naming a row in an error question cannot itself fail.
  auto num = [&](const char* n) {
    TField* f = ds->FindField(QString::fromLatin1(n));
    return f ? f->AsInteger() : 0;
  };
  auto str = [&](const char* n) {
    TField* f = ds->FindField(QString::fromLatin1(n));
    return f ? f->AsString() : QString();
  };
  if (eventRow) {
    TField* d = ds->FindField(QStringLiteral("wtr_EffDate"));
    return FormatV(wre(SWTransRowText), d && !d->IsNull() ? SolarDateToStr(d->AsDateTime()) : QString(),
                   num("wtr_Series"), num("wtr_Num"));
  }
  return FormatV(wre(SWFixRowText), num("fi_Num"), str("fi_Surname"), str("fi_Name"));
}

// The bound-field test matters as much as the column test: the editors call BoundField() on
// accepted fields and use the result without checking it.
bool WIsEditableField(const TWDDField* f) { return TWMultiRecEditDlg::IsEditableColumn(f) && f->BoundField(); }

// ---- the current-line copier ----

void TWCurrLineCopier::CopyLine(TClientDataSet* ds, TDataSetDef* def, int recNo) {
  // Reads the source row through a second cursor on the same data. Moving ds itself would leave
  // the new row, which is still being inserted, and so post or cancel it too early.
  TWCursorScope cursor;
  TOrvaCDS clone;
  clone.CloneCursor(ds, true, false);
  clone.SetIndexFieldNames(QString());
  clone.SetRecNo(recNo);
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    auto* fd = dynamic_cast<TWDDField*>(def->Fields()->Items(i));
    // Leaves out what the new row must not inherit or cannot store: calculated and lookup fields,
    // auto-increment keys, fields filled from a master, read-only and joined columns, those with
    // no provider flags, and the names listed in kWNeverCopied.
    if (!fd || !fd->BoundField() || fd->Kind() != dfkData || fd->AutoGenerateValue() == TAutoRefreshFlag::arAutoInc ||
        !fd->MasterFieldName.isEmpty() || fd->ReadOnly || !fd->JoinTableName().isEmpty() || fd->ProviderFlags == 0 ||
        neverCopied(fd->FieldName))
      continue;
    TField* src = clone.FindField(fd->FieldName);
    TField* dst = ds->FindField(fd->FieldName);
    if (src && dst && !src->IsNull())
      dst->SetValue(src->Value());
  }
}

// ---- the record editors ----

TWBaseRecEditor::TWBaseRecEditor(TWRepCDSFrame* frame) : Frame(frame), DDMngr(frame->DDMngr()) {}

TWBaseRecEditor::~TWBaseRecEditor() = default;

// Kept apart from the constructor because it calls Prepare, which is virtual: during construction
// the derived editor's version would not be reached yet.
void TWBaseRecEditor::Create() {
  const bool onDet = DDMngr->GetRunPrgOnDet() && DDMngr->EffDetDSD();
  ds_ = onDet ? static_cast<TClientDataSet*>(Frame->GetDetCDS()) : Frame->DynCDS.get();
  // The definitions bound to the frame's datasets (the run-time copies).
  def_ = static_cast<TWDataSetDef*>(onDet ? Frame->DetDSD : Frame->MainDSD);
  grid_ = onDet ? Frame->GetDetGrid() : Frame->GetMstGrid();
  // Abort raises the silent EAbort, so Execute stops before EditRows without an error message.
  if (!ds_ || !ds_->Active() || ds_->IsEmpty())
    Abort();
  RecKind = onDet ? DDMngr->Params().DetBaseGroup : DDMngr->Params().MstBaseGroup;
  KeyFieldName = QString::fromLatin1(RecKind == wrkTrans ? "wtr_Key" : "fi_Key");
  // No mark means the current row, so 0 marks give 1, as 1 mark does, and 4 marks give 4.
  RowCount = std::max(1, markedCount());
  if (!Prepare())
    Abort();
}

int TWBaseRecEditor::markedCount() const { return grid_ ? grid_->SelectedRows()->Count() : 0; }

TField* TWBaseRecEditor::field(const char* name) const { return ds_->FindField(QString::fromLatin1(name)); }

QString TWBaseRecEditor::RowsText() const {
  return markedCount() < 2 ? wre(SWRowAtCursor) : FormatV(wre(SWMarkedRows), RowCount);
}

QString TWBaseRecEditor::RowText() const { return WWorksheetRowText(ds_, RecKind == wrkTrans); }

// Fills Keys with the rows to change. With marks, it moves the cursor from row to row, so EditRows
// calls it while the controls are disabled.
void TWBaseRecEditor::CollectKeys() {
  TField* key = ds_->FieldByName(KeyFieldName);
  Keys.clear();
  const int marks = markedCount();
  if (marks == 0) {
    Keys << key->AsInteger();
    return;
  }
  // The marks in the rows' order in the dataset, whatever order they were
  // made in.
  std::vector<TBookmark> bms;
  for (int i = 0; i < marks; ++i)
    bms.push_back(grid_->SelectedRows()->Items(i));
  std::sort(bms.begin(), bms.end(),
            [&](const TBookmark& a, const TBookmark& b) { return ds_->CompareBookmarks(a, b) < 0; });
  for (const TBookmark& b : bms) {
    // A mark whose row is gone is skipped, so Keys can end up shorter than RowCount.
    if (!ds_->BookmarkValid(b))
      continue;
    ds_->GotoBookmark(b);
    Keys << key->AsInteger();
  }
}

// A row already in edit or insert state is left for whoever started it to post. Callers must hand
// the result to endEdit, or a row opened here stays unposted.
bool TWBaseRecEditor::beginEdit() {
  if (ds_->State() == TDataSetState::dsEdit || ds_->State() == TDataSetState::dsInsert)
    return false;
  ds_->Edit();
  return true;
}

void TWBaseRecEditor::endEdit(bool posted) {
  if (posted)
    ds_->Post();
}

// Collects the keys first and edits in a second step, because an edit can reorder the rows under
// the bookmarks. The deleter frees the wait form on every way out, including an abort.
void TWBaseRecEditor::EditRows() {
  ErrorCount = 0;
  std::unique_ptr<TWaitForm, void (*)(TWaitForm*)> wait(ShowStoppableProgressForm(nullptr),
                                                        [](TWaitForm* w) { w->Free(); });
  {
    TWEditSuspension s(Frame, ds_, !KeepChecks);
    CollectKeys();
    if (grid_)
      grid_->SelectedRows()->Clear();
  }
  {
    TWEditSuspension s(Frame, ds_, !KeepChecks);
    // With one row an exception goes straight to the caller, as there are no other rows to ask
    // about. If two rows were marked and one mark was invalid, RowCount is still 2 and the loop
    // below is used.
    if (Keys.size() == 1 && RowCount == 1) {
      if (ds_->Locate(KeyFieldName, Keys.first()))
        EditRecord();
    } else {
      editKeys(wait.get());
    }
  }
  // Reached only when the run was not aborted, and after the suspension has ended, so a summary
  // appears over a worksheet that is live again.
  Finish();
}

void TWBaseRecEditor::editKeys(TWaitForm* wait) {
  // Settles an edit still pending on the dataset before the first Locate moves away from it.
  ds_->CheckBrowseMode();
  for (int i = 0; i < Keys.size(); ++i) {
    if (ds_->Locate(KeyFieldName, Keys[i])) {
      try {
        EditRecord();
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& e) {
        ++ErrorCount;
        // Drops the half-made edit before asking; left pending, it would be posted by the next
        // move. Answering no ends the run, but rows posted earlier keep their changes.
        ds_->Cancel();
        if (!askYesNo(FormatV(wre(SWRecEditFailedAsk), RowText(), e.Message), mtError))
          Abort();
      }
      // Marks the row again, since EditRows cleared the marks; a failed row is marked too when the
      // user chose to go on.
      if (grid_)
        grid_->SelectedRows()->SetCurrentRowSelected(true);
    }
    // After the 2nd, 7th, 12th ... key.
    if ((i + 1) % 5 == 2) {
      // The stop request is polled at these points only, so a few more rows may still be changed
      // after the user asks to stop.
      if (wait->Cancelled())
        Abort();
      wait->SetProgress(RowCount, i + 1);
    }
  }
}

// ---- the multi-record editor ----

TWMultiRecEditValue& TWMultiRecEditor::LastValue() {
  // One value for the whole program: Prepare lets the dialog change it and EditRecord reads it for
  // each row, so it must not be altered during a run.
  static TWMultiRecEditValue value;
  return value;
}

// With KeepChecks set, EditRows does not suspend the frame's checks, so the typed value passes the
// same checks as an edit made by hand.
TWMultiRecEditor::TWMultiRecEditor(TWRepCDSFrame* frame) : TWBaseRecEditor(frame) { KeepChecks = true; }

bool TWMultiRecEditor::Prepare() {
  TWMultiRecEditValue& v = LastValue();
  if (!TWMultiRecEditDlg::Execute(WorkDef(), markedCount(), v))
    return false;
  TDDField* fd = WorkDef()->FindField(v.FieldName);
  const QString name = fd ? fd->DisplayName() : v.FieldName;
  return askYesNo(FormatV(wre(SWMultiRecEditConfirm), name, RowCount));
}

void TWMultiRecEditor::EditRecord() {
  const TWMultiRecEditValue& v = LastValue();
  TField* f = WorkDataSet()->FieldByName(v.FieldName);
  const bool posted = beginEdit();
  // Clear wins over whatever value is also held. Otherwise DataType decides which member is read:
  // type 13, for instance, takes FloatValue just as type 4 does, and a type not listed takes
  // IntValue.
  if (v.Clear) {
    f->Clear();
  } else {
    switch (v.DataType) {
      case 0:
      case 1:
      case 2:
      case 3: f->SetAsCurrency(v.FixedValue); break;
      case 4:
      case 13: f->SetAsFloat(v.FloatValue); break;
      case 9: f->SetAsString(v.StrValue); break;
      case 10:
      case 11:
      case 12: f->SetAsDateTime(v.DateTimeValue); break;
      default: f->SetAsInteger(v.IntValue);
    }
  }
  endEdit(posted);
}

// ---- default values, zeroing, confirming ----

bool TWDefValueEditor::Prepare() { return askYesNo(FormatV(wre(SWDefValueConfirm), RowsText())); }

// Fills gaps without touching values already there. A field counts as empty when it is null, an
// empty text or a number equal to 0, so a 0 entered on purpose is replaced by the default too.
void TWDefValueEditor::EditRecord() {
  const bool posted = beginEdit();
  TWDataSetDef* def = WorkDef();
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    auto* fd = def->WFields()->GetItem(i);
    if (!WIsEditableField(fd))
      continue;
    TField* f = fd->BoundField();
    bool empty = f->IsNull();
    if (!empty)
      empty = fd->FieldDef->DataType == wdtText ? f->AsString().isEmpty() : f->AsFloat() == 0;
    if (empty)
      fd->FieldDef->AssignDefault(*f);
  }
  endEdit(posted);
}

bool TWSetZeroValueEditor::Prepare() { return askYesNo(FormatV(wre(SWSetZeroConfirm), RowsText())); }

// Writes null rather than a stored 0. TWDefValueEditor treats both as empty, so a later
// default-value run fills these fields again.
void TWSetZeroValueEditor::EditRecord() {
  const bool posted = beginEdit();
  TWDataSetDef* def = WorkDef();
  for (int i = 0; i < def->Fields()->Count(); ++i)
    if (auto* fd = def->WFields()->GetItem(i); WIsEditableField(fd))
      fd->BoundField()->Clear();
  endEdit(posted);
}

bool TWTRConfirmer::Prepare() {
  return askYesNo(markedCount() < 2 ? wre(SWConfirmOneTR) : FormatV(wre(SWConfirmMarkedTR), RowCount));
}

// Writes true whatever the row held, so running it over a mix of confirmed and unconfirmed events
// is harmless to the confirmed ones.
void TWTRConfirmer::EditRecord() {
  const bool posted = beginEdit();
  WorkDataSet()->FieldByName(QStringLiteral("wtr_Confirmed"))->SetAsBoolean(true);
  endEdit(posted);
}

// ---- reference copies ----

TWRefFieldsCopier::TWRefFieldsCopier(TWRepCDSFrame* frame) : TWBaseRecEditor(frame) {}

TWRefFieldsCopier::~TWRefFieldsCopier() = default;

// The base step must come first: it sets the work definition that BuildSourceSQL walks through.
// The confirmation is therefore asked before the columns are known.
void TWRefFieldsCopier::Create() {
  TWBaseRecEditor::Create();
  BuildSourceSQL();
}

// Builds the column list and targets_ side by side, so that column i of the source belongs to
// targets_[i]; a field must be added to both or to neither.
void TWRefFieldsCopier::BuildSourceSQL() {
  QStringList cols;
  targets_.clear();
  TWDataSetDef* def = WorkDef();
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TWDDField* fd = def->WFields()->GetItem(i);
    if (!WIsEditableField(fd))
      continue;
    auto* main = dynamic_cast<const TWMainFieldDef*>(fd->FieldDef);
    const TWFieldDef* ref = main && main->IsRefField() ? main->RefDef() : nullptr;
    if (!ref)
      continue;
    cols << WFieldColName(main->RefKind == 1 ? wrkFix : wrkWR, ref->Num, 0);
    targets_ << fd;
  }
  // Without a column the select would have no list before "from", so the run stops here, before a
  // row is touched.
  if (cols.isEmpty())
    throw Exception(wre(SWNoRefFieldToCopy));
  SourceSQL = cols.join(QStringLiteral(", ")) + QStringLiteral(" from _WFixInf where fi_Key = ?");
}

bool TWRefFieldsCopier::Prepare() { return askYesNo(FormatV(wre(SWRefCopyConfirm), RowsText())); }

void TWRefFieldsCopier::SetSourceParams(const char* fixKeyColumn) {
  // The person key goes in as a parameter, never into the text.
  params_ = QVariantList{field(fixKeyColumn)->AsInteger()};
}

// The text stays the same for the whole run and only the parameters change per row. The source is
// left open for the caller, whose TWSourceClose closes it.
bool TWRefFieldsCopier::openSource(const char* fixKeyColumn) {
  SetSourceParams(fixKeyColumn);
  src_ = OpenWCltQuery(SourceSQL, params_);
  src_->Open();
  return !src_->IsEmpty();
}

QString TWRefFieldsCopier::personText() const { return WWorksheetRowText(WorkDataSet(), false); }

void TWRefFieldsCopier::EditRecord() {
  TWSourceClose close{src_};
  // Fails before beginEdit, so a person without a source row does not leave the worksheet row in
  // edit state.
  if (!openSource("bpwri_FixKey"))
    throw Exception(FormatV(wre(SWRowNotFound), personText()));
  const bool posted = beginEdit();
  for (int i = 0; i < targets_.size(); ++i)
    assignStored(targets_[i]->BoundField(), src_->Fields()[i]);
  endEdit(posted);
}

void TWRefFieldsCopier::showSummary(const QStringList& parts) {
  ShowMessageDlg(parts.join(QStringLiteral("\r\r")), mtInformation, MsgBtn(mbOK));
}

void TWRefFieldsCopier::Finish() {
  QStringList parts;
  if (ErrorCount > 0)
    parts << FormatV(wre(SWRecsFailed), ErrorCount);
  // For example, 10 keys with 3 failures report 3 failed and 7 changed.
  const int done = Keys.size() - ErrorCount;
  parts << (done <= 0 ? wre(SWNoRecChanged) : FormatV(wre(SWRecsChanged), done));
  showSummary(parts);
}

bool TWRefFieldsReverseCopier_BPWR::Prepare() {
  // The month is chosen first because the question names it; SetSourceParams later binds it for
  // each row.
  if (!TWMonthDlg::Execute(wmrAny, Month, wre(SWReverseMonthCaption)))
    return false;
  return askYesNo(FormatV(wre(SWReverseConfirm), RowsText(), AccCltApp()->GetWageMonthText(Month)));
}

// Takes every editable field, not just the references, from the main record. mi_IsClear leads the
// list, which moves each value one place to the right.
void TWRefFieldsReverseCopier_BPWR::BuildSourceSQL() {
  QStringList cols;
  targets_.clear();
  TWDataSetDef* def = WorkDef();
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TWDDField* fd = def->WFields()->GetItem(i);
    if (!WIsEditableField(fd))
      continue;
    cols << WFieldColName(wrkMain, fd->FieldDef->Num, 0);
    targets_ << fd;
  }
  if (cols.isEmpty())
    throw Exception(wre(SWNoRefFieldToCopy));
  SourceSQL = QStringLiteral("mi_IsClear, ") + cols.join(QStringLiteral(", ")) +
              QStringLiteral(" from _WMainInf where (mi_FixKey = ?) and (mi_Month = ?)");
}

void TWRefFieldsReverseCopier_BPWR::SetSourceParams(const char* fixKeyColumn) {
  TWRefFieldsCopier::SetSourceParams(fixKeyColumn);
  // Appended after the person key, matching the order of the two placeholders: mi_FixKey, then
  // mi_Month.
  params_ << Month;
}

// Sorts the row into one of three cases: no salary record, a record flagged mi_IsClear, or usable
// values. The first two are counted apart from ErrorCount, since nothing failed.
bool TWRefFieldsReverseCopier_BPWR::classify(const char* fixKeyColumn) {
  if (!openSource(fixKeyColumn)) {
    ++NoSalaryCount;
    return false;
  }
  if (src_->Fields()[0]->AsBoolean()) {
    ++NoDataCount;
    return false;
  }
  return true;
}

void TWRefFieldsReverseCopier_BPWR::EditRecord() {
  TWSourceClose close{src_};
  if (!classify("bpwri_FixKey"))
    return;
  const bool posted = beginEdit();
  // Column 0 is mi_IsClear, so targets_[0] reads column 1 and targets_[2] reads column 3.
  for (int i = 0; i < targets_.size(); ++i)
    assignStored(targets_[i]->BoundField(), src_->Fields()[i + 1]);
  endEdit(posted);
}

void TWRefFieldsReverseCopier_BPWR::Finish() {
  const QString month = AccCltApp()->GetWageMonthText(Month);
  QStringList parts;
  if (NoSalaryCount > 0)
    parts << FormatV(wre(SWNoSalaryRows), NoSalaryCount, month);
  if (NoDataCount > 0)
    parts << FormatV(wre(SWNoSalaryDataRows), NoDataCount, month);
  if (ErrorCount > 0)
    parts << FormatV(wre(SWRecsFailed), ErrorCount);
  // For example, 20 keys less 1 failure, 3 without salary and 2 without data leave 14 changed.
  const int done = Keys.size() - ErrorCount - NoSalaryCount - NoDataCount;
  parts << (done <= 0 ? wre(SWNoneOfRecsChanged) : FormatV(wre(SWSomeRecsChanged), done));
  showSummary(parts);
}

// Walks the main field definitions instead of the worksheet's own, because the reference is
// recorded on the main field. WRFieldNums holds, in column order, the number of the variable each
// column refers to.
void TWRefFieldsReverseCopier_WR::BuildSourceSQL() {
  QStringList cols;
  WRFieldNums.clear();
  const TWFieldMngr& mains = WCltFieldMngrs().Main;
  for (int i = 0; i < mains.Count(); ++i) {
    auto* main = dynamic_cast<const TWMainFieldDef*>(mains.Items(i));
    if (!main || main->RefKind != 2 || !main->RefDef())
      continue;
    cols << WFieldColName(wrkMain, main->Num, 0);
    WRFieldNums << main->RefDef()->Num;
  }
  if (cols.isEmpty())
    throw Exception(wre(SWNoRefFieldToCopy));
  SourceSQL = QStringLiteral("mi_IsClear, ") + cols.join(QStringLiteral(", ")) +
              QStringLiteral(" from _WMainInf where (mi_FixKey = ?) and (mi_Month = ?)");
}

void TWRefFieldsReverseCopier_WR::EditRecord() {
  TWSourceClose close{src_};
  // Here the row's own fi_Key identifies the person, where the back-pay rows use bpwri_FixKey.
  if (!classify("fi_Key"))
    return;
  const bool posted = beginEdit();
  TWDataSetDef* def = WorkDef();
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TWDDField* fd = def->WFields()->GetItem(i);
    if (!WIsEditableField(fd) || fd->Group != wrkWR)
      continue;
    // The first main field that references the variable.
    const int at = WRFieldNums.indexOf(fd->FieldDef->Num);
    // A variable that no main field refers to gives -1 and keeps its value. A position of 2 reads
    // column 3, past mi_IsClear.
    if (at >= 0)
      assignStored(fd->BoundField(), src_->Fields()[at + 1]);
  }
  endEdit(posted);
}

// The second argument of the callbacks is ignored, as the editors work out from the frame itself
// whether they run on the detail rows.
void RegisterWRecEditors() {
  SetWMultiRecEditor([](TWRepCDSFrame* f, bool) { TWBaseRecEditor::Execute<TWMultiRecEditor>(f); });
  SetWDefValueEditor([](TWRepCDSFrame* f, bool) { TWBaseRecEditor::Execute<TWDefValueEditor>(f); });
}
