/*
 * Runs the cursor, the edit cycle, field writes, searches and observer notifications of a dataset
 * whose records live in a subclass, reached through the Internal* hooks, ViewCount,
 * StoreFieldValue and CalculateFields. Nearly all of it turns on two members: state_, which
 * decides what is allowed, and pos_, a 0-based view position with -1 for no record. Moving the
 * cursor or starting an insert first goes through CheckBrowseMode, which posts or cancels a
 * pending edit. A field write is checked, converted, validated, stored and only then announced.
 * Notifications pass through DataEvent, which holds most of them back while controls are disabled.
 */
#include "platform/data/DataSet.h"

#include "platform/data/Expression.h"
#include "platform/rtl/AsItStood.h"
#include "platform/rtl/Variant.h"

#include <QStringList>
#include <algorithm>

namespace {

// The message a post gives for a required field left empty, with the field's
// display label (its caption where the screen gave one).
constexpr char SFieldRequired[] = "فيلد '%1' بايد داراي مقدار باشد";

// Blank parts are dropped and the rest trimmed: " a ;;b" gives "a" and "b", and a string of
// separators gives an empty list.
QStringList dsSplitNames(const QString& names) {
  QStringList out;
  for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QString t = n.trimmed();
    if (!t.isEmpty())
      out << t;
  }
  return out;
}
}  // namespace

TDataSet::TDataSet() = default;

// The subclass part is already destroyed here, so no storage hook can be called: closing the
// storage is up to the subclass's own destructor.
TDataSet::~TDataSet() {
  // The loop walks a copy and the member is emptied first, so an observer that calls
  // RemoveObserver from DataSetFreed does not disturb the iteration. Observers are not owned and
  // are not deleted.
  auto obs = observers_;
  observers_.clear();
  for (TDataSetObserver* o : obs)
    o->DataSetFreed(this);
  // Fields go before the dataset's members they may point into.
  fields_.items_.clear();
}

TField* TDataSet::FieldByName(const QString& name) const {
  TField* f = fields_.FindField(name);
  if (!f)
    DatabaseError(QStringLiteral("Field '%1' not found").arg(name), Name);
  return f;
}

// The result's shape depends on the number of names: "a" gives the bare value, "a;b" a list of
// two, and no names an empty list. An unknown name raises through FieldByName.
QVariant TDataSet::FieldValues(const QString& names) const {
  QStringList list = dsSplitNames(names);
  if (list.size() == 1)
    return FieldByName(list[0])->Value();
  QVariantList out;
  for (const QString& n : list)
    out << FieldByName(n)->Value();
  return out;
}

// The definition's settings are all copied before adoptField attaches the field. If adoption is
// refused, for an open dataset or a missing or duplicate name, the new field is destroyed with the
// exception.
TField* TDataSet::CreateField(const TFieldDef& def) {
  std::unique_ptr<TField> f = CreateFieldOfType(def.DataType);
  f->FieldName = def.Name;
  // The two BCD types get defaults where the definition gives nothing: Size 2 with Precision 0
  // becomes 2 and 19, and both at 0 become 4 and 19. Other types keep their own Size unless the
  // definition has one, except string types, which take even a 0.
  if (def.DataType != TFieldType::ftBCD && def.DataType != TFieldType::ftFMTBcd) {
    if (def.Size > 0 || IsStringType(def.DataType))
      f->Size = def.Size;
  } else {
    f->Size = def.Size > 0 ? def.Size : 4;
    f->Precision = def.Precision > 0 ? def.Precision : 19;
  }
  if (def.DataType == TFieldType::ftFloat && def.Precision > 0)
    f->Precision = def.Precision;
  f->SetRequired(def.Required);
  f->ReadOnly = def.ReadOnly;
  f->Visible = def.Visible;
  f->ProviderFlags = def.ProviderFlags;
  f->AutoGenerateValue = def.AutoGenerateValue;
  if (!def.DisplayLabel.isEmpty())
    f->SetDisplayLabel(def.DisplayLabel);
  // The pointer is taken before the move, which leaves f empty. It stays good afterwards, because
  // only ownership moves and not the field.
  TField* p = f.get();
  adoptField(std::move(f));
  return p;
}

// Takes ownership. The checks come before any change, so a refused field leaves the list as it
// was.
void TDataSet::adoptField(std::unique_ptr<TField> f) {
  if (Active())
    DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), Name);
  if (f->FieldName.isEmpty())
    DatabaseError(QStringLiteral("Field name missing"), Name);
  if (fields_.FindField(f->FieldName))
    DatabaseError(QStringLiteral("Duplicate field name '%1'").arg(f->FieldName), Name);
  f->dataSet_ = this;
  fields_.items_.push_back(std::move(f));
  // places_ maps a name to its index in items_: the third field added is entered as 2. The two
  // must stay in step, which is why releaseField reindexes after an erase.
  fields_.places_.insert(fields_.items_.back()->FieldName, int(fields_.items_.size()) - 1);
  fields_.changed();
  requiredFieldsChanged();
}

// Detaches the field without deleting it: release() gives up ownership, and the caller has to see
// to the object. A field that is not in the list is ignored.
void TDataSet::releaseField(TField* f) {
  if (Active())
    DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), Name);
  auto& v = fields_.items_;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->get() == f) {
      it->release();
      v.erase(it);
      fields_.reindex();
      fields_.changed();
      f->dataSet_ = nullptr;
      requiredFieldsChanged();
      return;
    }
}

// Destroys the fields, so pointers obtained earlier from FieldByName or CreateField dangle
// afterwards. The required-field list holds such pointers too and is therefore marked for
// rebuilding.
void TDataSet::ClearFieldList() {
  fields_.items_.clear();
  fields_.places_.clear();
  fields_.changed();
  requiredFieldsChanged();
}

// ---- state ----

void TDataSet::SetState(TDataSetState s) {
  if (state_ == s)
    return;
  state_ = s;
  notify(TDataEvent::deUpdateState, 0);
}

void TDataSet::CheckActive() const {
  if (!Active())
    DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"), Name);
}

void TDataSet::CheckInactive() const {
  if (Active())
    DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), Name);
}

bool TDataSet::IsEmpty() const { return !Active() || ViewCount() == 0; }

bool TDataSet::CanModify() const { return !ReadOnly; }

void TDataSet::SetActive(bool on) {
  if (on == Active())
    return;
  if (on) {
    DoBeforeOpen();
    InternalOpen();
    // Set directly and not through SetState, so that observers hear of the new state only once the
    // position and the flags are in place. If InternalOpen raises, the dataset is still inactive.
    state_ = TDataSetState::dsBrowse;
    int n = ViewCount();
    pos_ = n > 0 ? 0 : -1;
    InternalSetPos(pos_);
    bof_ = true;
    eof_ = n == 0;
    modified_ = false;
    notify(TDataEvent::deUpdateState, 0);
    notify(TDataEvent::deDataSetChange, 0);
    DoAfterOpen();
    DoAfterScroll();
  } else {
    // Nothing has changed yet at this point, so a BeforeClose handler that raises keeps the
    // dataset open. An edit in progress is then discarded, not posted.
    DoBeforeClose();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
      InternalCancel();
    InternalClose();
    pos_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    SetState(TDataSetState::dsInactive);
    DoAfterClose();
  }
}

// ---- navigation ----

void TDataSet::scrollTo(int pos, bool events) {
  pos_ = pos;
  InternalSetPos(pos_);
  notify(TDataEvent::deDataSetChange, 0);
  if (events)
    DoAfterScroll();
}

void TDataSet::First() {
  CheckBrowseMode();
  DoBeforeScroll();
  int n = ViewCount();
  // Scrolls with events off, because AfterScroll handlers must see the bof_ and eof_ set below;
  // Last does the same.
  scrollTo(n > 0 ? 0 : -1, false);
  bof_ = true;
  eof_ = n == 0;
  DoAfterScroll();
}

void TDataSet::Last() {
  CheckBrowseMode();
  DoBeforeScroll();
  int n = ViewCount();
  scrollTo(n - 1, false);
  eof_ = true;
  bof_ = n == 0;
  DoAfterScroll();
}

// Returns the distance really moved, which can be less than asked. With 5 records and pos_ 3,
// MoveBy(4) aims at 7, stops at 4, sets eof_ and returns 1.
int TDataSet::MoveBy(int distance) {
  CheckBrowseMode();
  DoBeforeScroll();
  int n = ViewCount();
  // eof_ is set only by trying to go past the last record, not by arriving on it. A loop that
  // calls Next until Eof therefore still handles the last record.
  bof_ = eof_ = false;
  int target = pos_ + distance;
  if (n == 0) {
    bof_ = eof_ = true;
    target = -1;
  } else if (target >= n) {
    target = n - 1;
    eof_ = true;
  } else if (target < 0) {
    target = 0;
    bof_ = true;
  }
  int moved = target - pos_;
  pos_ = target;
  InternalSetPos(pos_);
  // A move blocked at either end sends observers no scroll event, yet AfterScroll still runs.
  if (moved != 0)
    notify(TDataEvent::deDataSetScroll, moved);
  DoAfterScroll();
  return moved;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

int TDataSet::RecNo() const {
  if (!Active() || state_ == TDataSetState::dsInsert || pos_ < 0)
    return 0;
  return pos_ + 1;
}

void TDataSet::SetRecNo(int value) {
  CheckBrowseMode();
  // Counted after CheckBrowseMode, since posting a pending edit can change the view. A number
  // outside 1 to n, or the current one, is ignored without an error.
  int n = ViewCount();
  if (value < 1 || value > n || value - 1 == pos_)
    return;
  DoBeforeScroll();
  bof_ = eof_ = false;
  scrollTo(value - 1, true);
}

int TDataSet::RecordCount() const { return Active() ? ViewCount() : 0; }

void TDataSet::Refresh() {
  CheckBrowseMode();
  if (BeforeRefresh)
    BeforeRefresh(this);
  Resync();
  if (AfterRefresh)
    AfterRefresh(this);
}

void TDataSet::Resync() { ResyncTo(pos_); }

// Brings pos into the view: with 3 records, 7 becomes 2 and -1 becomes 0, while an empty view
// always gives -1.
void TDataSet::ResyncTo(int pos) {
  if (!Active())
    return;
  int n = ViewCount();
  if (pos >= n)
    pos = n - 1;
  if (pos < 0 && n > 0)
    pos = 0;
  pos_ = pos;
  // During an edit or insert only pos_ is adjusted; the storage is not told to activate another
  // record under the pending changes.
  if (state_ == TDataSetState::dsBrowse || state_ == TDataSetState::dsSetKey)
    InternalSetPos(pos_);
  if (n == 0)
    bof_ = eof_ = true;
  notify(TDataEvent::deDataSetChange, 0);
}

// ---- bookmarks ----

TBookmark TDataSet::GetBookmark() const {
  if (!Active() || pos_ < 0 || state_ == TDataSetState::dsInsert)
    return TBookmark();
  return InternalBookmark(pos_);
}

void TDataSet::GotoBookmark(const TBookmark& b) {
  CheckBrowseMode();
  // Looked up after CheckBrowseMode, because a post may have moved records and so changed the
  // position behind the bookmark.
  int p = InternalBookmarkPos(b);
  if (p < 0)
    DatabaseError(QStringLiteral("Record not found"), Name);
  DoBeforeScroll();
  bof_ = eof_ = false;
  scrollTo(p, true);
}

TBookmark TDataSet::BookmarkAt(int recNo) const {
  if (!Active() || recNo < 1 || recNo > ViewCount())
    return TBookmark();
  return InternalBookmark(recNo - 1);
}

int TDataSet::InsertRecNo() const {
  if (state_ != TDataSetState::dsInsert)
    return 0;
  // With 5 records, an append gives 6 and an insert at pos_ 2 gives 3. An insert into an empty
  // view has pos_ -1, which the max turns into 1.
  return insertAppend_ ? ViewCount() + 1 : std::max(pos_, 0) + 1;
}

bool TDataSet::BookmarkValid(const TBookmark& b) const { return Active() && !b.isEmpty() && InternalBookmarkPos(b) >= 0; }

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const {
  if (a.isEmpty() || b.isEmpty())
    return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
  int pa = InternalBookmarkPos(a), pb = InternalBookmarkPos(b);
  // Equal positions also arise when neither record is in the view, both being -1. The bookmarks'
  // own order then decides, so different bookmarks do not compare as equal.
  if (pa == pb)
    return a == b ? 0 : (a < b ? -1 : 1);
  return pa < pb ? -1 : 1;
}

// ---- editing ----

bool TDataSet::runErrorEvent(const TDataSetErrorEvent& ev, EDatabaseError& e) {
  if (!ev)
    return false;
  TDataAction a = TDataAction::daFail;
  ev(this, e, a);
  if (a == TDataAction::daAbort)
    Abort();
  return a == TDataAction::daRetry;
}

void TDataSet::Edit() {
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
    return;
  CheckActive();
  // There is no record to edit in an empty view, so the call turns into an insert.
  if (ViewCount() == 0 || pos_ < 0) {
    Insert();
    return;
  }
  if (!CanModify())
    DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), Name);
  DoBeforeEdit();
  for (;;) {
    try {
      InternalEdit();
      break;
    } catch (EDatabaseError& e) {
      if (!runErrorEvent(OnEditError, e))
        throw;
    }
  }
  // Reached only after InternalEdit has succeeded; a failure leaves the dataset in browse state.
  modified_ = false;
  SetState(TDataSetState::dsEdit);
  notify(TDataEvent::deRecordChange, 0);
  DoAfterEdit();
}

void TDataSet::Insert() {
  CheckBrowseMode();
  if (!CanModify())
    DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), Name);
  // Known to the before-insert handler already.
  insertAppend_ = false;
  DoBeforeInsert();
  DoBeforeScroll();
  InternalInsert();
  // The state changes before OnNewRecord runs, because checkFieldWrite refuses the handler's
  // default values in any other state.
  SetState(TDataSetState::dsInsert);
  try {
    DoOnNewRecord();
  } catch (...) {
    InternalCancel();
    SetState(TDataSetState::dsBrowse);
    InternalSetPos(pos_);
    throw;
  }
  // Values filled in by OnNewRecord do not count as changes. CheckBrowseMode therefore cancels a
  // new record nobody has touched since, instead of posting it.
  modified_ = false;
  notify(TDataEvent::deDataSetChange, 0);
  DoAfterInsert();
  DoAfterScroll();
}

void TDataSet::Append() {
  // The record goes to the end of the natural order: position the cursor
  // on the last record first, as the platform does.
  CheckBrowseMode();
  if (!CanModify())
    DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), Name);
  insertAppend_ = true;
  DoBeforeInsert();
  DoBeforeScroll();
  int n = ViewCount();
  // Gives -1 in an empty view. If OnNewRecord raises, the cursor stays on the last record and does
  // not return to where it was.
  pos_ = n - 1;
  InternalSetPos(pos_);
  InternalInsert();
  SetState(TDataSetState::dsInsert);
  try {
    DoOnNewRecord();
  } catch (...) {
    InternalCancel();
    SetState(TDataSetState::dsBrowse);
    InternalSetPos(pos_);
    throw;
  }
  modified_ = false;
  eof_ = true;
  notify(TDataEvent::deDataSetChange, 0);
  DoAfterInsert();
  DoAfterScroll();
}

// Rebuilt on first use after requiredFieldsChanged. The entries are plain pointers into fields_,
// so any code that removes a field must invalidate the list.
const std::vector<TField*>& TDataSet::RequiredFields() const {
  if (!requiredFieldsValid_) {
    requiredFields_.clear();
    for (const std::unique_ptr<TField>& f : fields_.items_)
      if (f->Required())
        requiredFields_.push_back(f.get());
    requiredFieldsValid_ = true;
  }
  return requiredFields_;
}

void TDataSet::CheckRequiredFields() const {
  for (TField* f : RequiredFields()) {
    if (!f->ReadOnly && f->FieldKind == TFieldKind::fkData && f->IsNull()) {
      // The focus moves before the exception, so the user is already at the empty field when the
      // message appears.
      const_cast<TField*>(f)->FocusControl();
      DatabaseError(QString::fromUtf8(SFieldRequired).arg(f->DisplayName()));
    }
  }
}

// UpdateRecord comes first so that edits still held by observers reach the record before it is
// checked. It also raises when the dataset is not in an edit, insert or search-key state.
void TDataSet::Post() {
  UpdateRecord();
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) {
    // Search-key values are not a record: posting them only returns to browse state, with no
    // storage write and no post events.
    if (state_ == TDataSetState::dsSetKey)
      SetState(TDataSetState::dsBrowse);
    return;
  }
  DoBeforePost();
  int p;
  for (;;) {
    try {
      // Inside the loop, so a retry checks the required fields again and a missing value also
      // reaches OnPostError, whose handler can fill it in.
      CheckRequiredFields();
      p = InternalPost();
      break;
    } catch (EDatabaseError& e) {
      if (!runErrorEvent(OnPostError, e))
        throw;
    }
  }
  // Stored: from here on the dataset is in browse state whatever follows.
  SetState(TDataSetState::dsBrowse);
  modified_ = false;
  int n = ViewCount();
  // The view does not show the posted record, for instance because a filter excludes it. The
  // cursor stays near its old place: pos_ 4 with 4 records left gives 3.
  if (p < 0)
    p = std::min(pos_, n - 1);
  if (p < 0 && n > 0)
    p = 0;
  pos_ = p;
  InternalSetPos(pos_);
  bof_ = eof_ = false;
  if (n == 0)
    bof_ = eof_ = true;
  modified_ = false;
  notify(TDataEvent::deDataSetChange, 0);
  DoAfterPost();
}

void TDataSet::Cancel() {
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert && state_ != TDataSetState::dsSetKey)
    return;
  notify(TDataEvent::deCheckBrowseMode, 0);
  DoBeforeCancel();
  // Remembered now because the state is lost below. Dropping a new record puts the cursor on a
  // different one, which counts as a scroll; cancelling an edit does not.
  bool wasInsert = state_ == TDataSetState::dsInsert;
  InternalCancel();
  SetState(TDataSetState::dsBrowse);
  int n = ViewCount();
  if (pos_ >= n)
    pos_ = n - 1;
  if (pos_ < 0 && n > 0)
    pos_ = 0;
  InternalSetPos(pos_);
  modified_ = false;
  notify(TDataEvent::deDataSetChange, 0);
  DoAfterCancel();
  if (wasInsert)
    DoAfterScroll();
}

void TDataSet::Delete() {
  CheckActive();
  // A record still being inserted is not stored yet, so deleting it means cancelling it, without
  // the delete events.
  if (state_ == TDataSetState::dsInsert) {
    Cancel();
    return;
  }
  if (ViewCount() == 0 || pos_ < 0)
    DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"), Name);
  if (!CanModify())
    DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), Name);
  DoBeforeDelete();
  DoBeforeScroll();
  for (;;) {
    try {
      InternalDelete();
      break;
    } catch (EDatabaseError& e) {
      if (!runErrorEvent(OnDeleteError, e))
        throw;
    }
  }
  // SetState would stay silent when the state is dsBrowse already; this way observers are told
  // after every delete.
  state_ = TDataSetState::dsBrowse;
  notify(TDataEvent::deUpdateState, 0);
  int n = ViewCount();
  // The record after the deleted one has slid into pos_, so the cursor moves only when the last
  // one went: pos_ 4 with 4 left becomes 3, and 0 with none left becomes -1.
  if (pos_ >= n)
    pos_ = n - 1;
  InternalSetPos(pos_);
  bof_ = eof_ = n == 0;
  modified_ = false;
  notify(TDataEvent::deDataSetChange, 0);
  DoAfterDelete();
  DoAfterScroll();
}

// Ends whatever is pending and raises on a closed dataset. A failing post leaves through here too,
// so callers do not go on to move the cursor.
void TDataSet::CheckBrowseMode() {
  CheckActive();
  notify(TDataEvent::deCheckBrowseMode, 0);
  switch (state_) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
      // Asked before modified_ is tested: text an observer still holds may be the only change, and
      // storing it sets the flag.
      UpdateRecord();
      if (modified_)
        Post();
      else
        Cancel();
      break;
    case TDataSetState::dsSetKey:
      Post();
      break;
    default:
      break;
  }
}

void TDataSet::UpdateRecord() {
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert && state_ != TDataSetState::dsSetKey)
    DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), Name);
  notify(TDataEvent::deUpdateRecord, 0);
}

void TDataSet::ClearFields() {
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
    DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), Name);
  // Stores straight into the record, without validation or change events for the single fields.
  // One calculation and one deRecordChange at the end cover them all.
  for (int i = 0; i < fields_.Count(); ++i) {
    TField* f = fields_[i];
    if (f->FieldKind == TFieldKind::fkData && !f->ReadOnly && f->DataType() != TFieldType::ftDataSet)
      StoreFieldValue(f, QVariant());
  }
  modified_ = true;
  CalculateFields();
  notify(TDataEvent::deRecordChange, 0);
}

// With data field A, calculated B and data field C, the values (1, 2) go to A and C. Surplus
// values are ignored, and fields beyond the last value keep what they have.
void TDataSet::setDataFields(const QVariantList& values) {
  int k = 0;
  for (int i = 0; i < fields_.Count() && k < values.size(); ++i) {
    TField* f = fields_[i];
    if (f->FieldKind != TFieldKind::fkData || f->DataType() == TFieldType::ftDataSet)
      continue;
    f->SetValue(values[k++]);
  }
}

void TDataSet::AppendRecord(const QVariantList& values) {
  Append();
  setDataFields(values);
  Post();
}

void TDataSet::InsertRecord(const QVariantList& values) {
  Insert();
  setDataFields(values);
  Post();
}

namespace {
// The refusals of a field write, out of the way of the writes that pass:
// every field write checks, so the checks stay small enough to be inlined.
[[noreturn, gnu::cold, gnu::noinline]] void refuseFieldWrite(const TField* f, const QString& dataSet) {
  DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f->DisplayName()), dataSet);
}
[[noreturn, gnu::cold, gnu::noinline]] void refuseWriteOutsideEdit(const QString& dataSet) {
  DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), dataSet);
}
}  // namespace

// The order of the tests matters. Aggregates are refused in every state; during a calculation only
// calculated kinds pass, whatever the state; a search key is accepted before ReadOnly is looked
// at, so read-only fields can be searched by.
inline TDataSet::TFieldWrite TDataSet::checkFieldWrite(const TField* f) const {
  if (f->FieldKind == TFieldKind::fkAggregate)
    refuseFieldWrite(f, Name);
  bool calc = f->FieldKind == TFieldKind::fkCalculated || f->FieldKind == TFieldKind::fkLookup;
  if (inCalc_) {
    // Calculated values are written while the dataset calculates them,
    // internally calculated ones too; nothing else.
    if (!calc && f->FieldKind != TFieldKind::fkInternalCalc)
      refuseFieldWrite(f, Name);
    return TFieldWrite::Calculation;
  }
  if (calc)
    refuseFieldWrite(f, Name);
  if (state_ == TDataSetState::dsSetKey && f->FieldKind == TFieldKind::fkData)
    return TFieldWrite::SearchKey;
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
    refuseWriteOutsideEdit(Name);
  if (f->ReadOnly || f->DataType() == TFieldType::ftDataSet)
    refuseFieldWrite(f, Name);
  return TFieldWrite::Edit;
}

void TDataSet::SetFieldValue(TField* f, const QVariant& v) {
  const TFieldWrite kind = checkFieldWrite(f);
  writeField(f, kind, FieldVariant(f->DataType(), v));
}

void TDataSet::SetFieldValue(TField* f, QVariant&& v) {
  const TFieldWrite kind = checkFieldWrite(f);
  // A value of the type the field keeps is the value FieldVariant would
  // give: it goes on itself, without a variant of its own to make and drop.
  const QVariant::Private& d = v.data_ptr();
  // Nulls and values of another type take the longer way through FieldVariant below.
  if (f->heldMetaType_ != QMetaType::UnknownType && !d.is_null && d.typeId() == f->heldMetaType_) {
    writeField(f, kind, std::move(v));
    return;
  }
  writeField(f, kind, FieldVariant(f->DataType(), std::move(v)));
}

[[gnu::always_inline]] inline void TDataSet::writeField(TField* f, TFieldWrite kind, QVariant&& conv) {
  // Calculated values neither mark the record as modified nor notify anyone, and they start no
  // further calculation.
  if (kind == TFieldWrite::Calculation) {
    StoreFieldValue(f, std::move(conv));
    return;
  }
  if (kind == TFieldWrite::SearchKey) {
    // A search key: no validation, no change event.
    StoreFieldValue(f, std::move(conv));
    notify(TDataEvent::deFieldChange, reinterpret_cast<intptr_t>(f));
    return;
  }
  if (f->MaxBlobSize > 0 && f->IsBlob() && !conv.isNull()) {
    // The limit is in bytes and a QString character takes two: a text of 6 characters counts as 12
    // and fails a MaxBlobSize of 10. A limit of 0 means none.
    qsizetype n = IsStringType(f->DataType()) ? conv.toString().size() * 2 : conv.toByteArray().size();
    if (n > f->MaxBlobSize)
      DatabaseError(QStringLiteral("Field '%1': value larger than %2 bytes").arg(f->DisplayName()).arg(f->MaxBlobSize), Name);
  }
  // The value is lent to the validation: the field reads it there. A write
  // from a validation handler lends its own in turn and puts this one back,
  // so that the handler still reads its field's new value after that write.
  const TField* const outerField = pendingField_;
  const QVariant* const outerValue = pendingValue_;
  pendingField_ = f;
  pendingValue_ = &conv;
  try {
    f->Validate();
  } catch (...) {
    pendingField_ = outerField;
    pendingValue_ = outerValue;
    throw;
  }
  // pendingValue_ points at conv, which the next step moves from, so the loan has to end before
  // the value is stored.
  pendingField_ = outerField;
  pendingValue_ = outerValue;
  StoreFieldValue(f, std::move(conv));
  modified_ = true;
  if (AutoCalcFields) {
    // With a TCalcDeferral alive the calculation is only marked as due. Otherwise it runs now,
    // ahead of the notification, so that observers reading calculated fields get current values.
    calcPending_ = calcDeferrals_ > 0;
    if (!calcPending_)
      CalculateFields();
  }
  notify(TDataEvent::deFieldChange, reinterpret_cast<intptr_t>(f));
  f->Change();
}

// ---- search ----

int TDataSet::findKey(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
  // Scans the view from its first record and returns a 0-based position. It neither moves the
  // cursor nor ends an edit, so Lookup can be used while a record is being edited.
  CheckActive();
  QStringList names = dsSplitNames(keyFields);
  if (names.isEmpty())
    DatabaseError(QStringLiteral("No key fields given"), Name);
  std::vector<TField*> keys;
  for (const QString& n : names)
    keys.push_back(FieldByName(n));
  QVariantList values;
  // One key field takes the value as it is; several need a list of the same length, so "a;b" with
  // a single value raises.
  if (keys.size() == 1)
    values << keyValues;
  else
    values = keyValues.toList();
  if (values.size() != int(keys.size()))
    DatabaseError(QStringLiteral("Wrong number of key values"), Name);
  std::vector<QVariant> conv;
  // The key values are converted once, before the scan, to the types of their fields. Text keys
  // become strings, with null kept apart from the empty string.
  for (size_t i = 0; i < keys.size(); ++i) {
    bool text = IsStringType(keys[i]->DataType());
    conv.push_back(text ? (VarIsNull(values[int(i)]) ? QVariant() : QVariant(VarToStr(values[int(i)])))
                        : FieldVariant(keys[i]->DataType(), values[int(i)]));
  }
  bool ci = options & loCaseInsensitive, partial = options & loPartialKey;
  int n = ViewCount();
  for (int p = 0; p < n; ++p) {
    // Makes the Value() calls below read record p; positions are 0-based here, record numbers
    // 1-based.
    TRecordScope scope(this, p + 1);
    bool match = true;
    for (size_t i = 0; i < keys.size() && match; ++i) {
      QVariant v = keys[i]->Value();
      if (VarIsNull(conv[i]) || VarIsNull(v)) {
        // Null matches only null. loPartialKey and loCaseInsensitive affect text fields alone:
        // with both, "ab" finds "ABC".
        match = VarIsNull(conv[i]) && VarIsNull(v);
      } else if (IsStringType(keys[i]->DataType())) {
        QString a = v.toString(), b = conv[i].toString();
        Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        match = partial ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
      } else {
        match = vivur::data::CompareValues(v, conv[i], false) == 0;
      }
    }
    if (match)
      return p;
  }
  return -1;
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
  CheckBrowseMode();
  int p = findKey(keyFields, keyValues, options);
  if (p < 0)
    return false;
  // Finding the current record is a success without scroll events, and bof_ and eof_ stay as they
  // are.
  if (p != pos_) {
    DoBeforeScroll();
    bof_ = eof_ = false;
    scrollTo(p, true);
  }
  return true;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) {
  int p = findKey(keyFields, keyValues, 0);
  if (p < 0)
    return QVariant();
  // The result fields are read from the found record while the scope lives; its destructor then
  // restores the previous reading position.
  TRecordScope scope(this, p + 1);
  return FieldValues(resultFields);
}

// Keeps the previous position, so scopes can be nested if they end in reverse order. For a record
// number outside the view nothing is switched and fields go on reading what they read before, so
// callers with an uncertain number should test Valid().
TDataSet::TRecordScope::TRecordScope(TDataSet* ds, int recNo) : ds_(ds), saved_(ds->recordScopePos_) {
  valid_ = ds->Active() && recNo >= 1 && recNo <= ds->ViewCount();
  if (valid_)
    ds->recordScopePos_ = recNo - 1;
}

TDataSet::TRecordScope::~TRecordScope() { ds_->recordScopePos_ = saved_; }

// ---- observers ----

void TDataSet::AddObserver(TDataSetObserver* o) {
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
    observers_.push_back(o);
}

void TDataSet::RemoveObserver(TDataSetObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

// Calls nest: after two of these, only the second EnableControls lets events through again. The
// state is noted at the outermost call, to find out later whether it changed.
void TDataSet::DisableControls() {
  if (disableCount_++ == 0) {
    disabledState_ = state_;
    pendingChange_ = false;
    notify(TDataEvent::deDisabledStateChange, 0);
  }
}

void TDataSet::EnableControls() {
  if (disableCount_ == 0)
    return;
  // The count drops to 0 before the notifications, otherwise DataEvent would hold them back. Ten
  // field changes made meanwhile arrive as a single deDataSetChange.
  if (--disableCount_ == 0) {
    notify(TDataEvent::deDisabledStateChange, 0);
    if (disabledState_ != state_)
      notify(TDataEvent::deUpdateState, 0);
    if (pendingChange_)
      notify(TDataEvent::deDataSetChange, 0);
    pendingChange_ = false;
  }
}

void TDataSet::notify(TDataEvent event, intptr_t info) { DataEvent(event, info); }

namespace {
// Kept out of DataEvent, so that an event that reaches no observer (every
// field write of a fill with the controls disabled) costs a few tests, not
// the frame of the loop. An observer may leave the list or add another
// while it is told: the list is walked as it stood.
[[gnu::noinline]] void tellObservers(TDataSet* ds, const std::vector<TDataSetObserver*>& observers, TDataEvent event,
                                     intptr_t info) {
  ForEachAsItStood(observers, [&](TDataSetObserver* o) { o->DataEvent(ds, event, info); });
}
}  // namespace

void TDataSet::DataEvent(TDataEvent event, intptr_t info) {
  if (disableCount_ > 0 && event != TDataEvent::deDisabledStateChange) {
    // Only the state and the "something changed" survive; the rest is
    // collapsed into one data-set change on EnableControls.
    if (event != TDataEvent::deCheckBrowseMode && event != TDataEvent::deUpdateState)
      pendingChange_ = true;
    // These two pass even with controls disabled: observers must still hand over the edits they
    // hold, or a post would store the record without them.
    if (event != TDataEvent::deUpdateRecord && event != TDataEvent::deCheckBrowseMode)
      return;
  }
  if (!observers_.empty())
    tellObservers(this, observers_, event, info);
}

// ---- filter ----

void TDataSet::SetFilter(const QString& text) {
  if (text == filterText_)
    return;
  QString old = filterText_;
  filterText_ = text;
  // While the filter is off or the dataset closed, the text is only kept, and a faulty one shows
  // up when it is first applied.
  if (filtered_ && Active()) {
    try {
      FilterChanged();
    } catch (...) {
      // Puts the old text back before the view is rebuilt, so a refused filter leaves both as they
      // were.
      filterText_ = old;
      restoreFilter();
      throw;
    }
  }
}

void TDataSet::SetFiltered(bool on) {
  if (on == filtered_)
    return;
  // A pending edit is settled under the present view. If its post fails, the exception leaves
  // before filtered_ has changed.
  if (Active())
    CheckBrowseMode();
  filtered_ = on;
  if (Active()) {
    try {
      FilterChanged();
    } catch (...) {
      filtered_ = !on;
      restoreFilter();
      throw;
    }
  }
}

void TDataSet::restoreFilter() {
  // The earlier filter worked; if it fails now, the reason of the refused
  // one is the error to report.
  try {
    FilterChanged();
  } catch (const Exception&) {
  }
}

void TDataSet::SetFilterOptions(TFilterOptions o) {
  filterOptions_ = o;
  if (filtered_ && Active())
    FilterChanged();
}

void TDataSet::SetOnFilterRecord(TFilterRecordEvent e) {
  onFilterRecord_ = std::move(e);
  if (filtered_ && Active())
    FilterChanged();
}

// ---- events ----

#define VIVUR_DO(name, ev) \
  void TDataSet::name() {  \
    if (ev)                \
      ev(this);            \
  }
// Each line defines one virtual Do method that calls its handler if one is assigned; calling an
// empty std::function would throw. A new event needs its handler member and method declaration in
// the class as well as a line here.
VIVUR_DO(DoBeforeOpen, BeforeOpen)
VIVUR_DO(DoAfterOpen, AfterOpen)
VIVUR_DO(DoBeforeClose, BeforeClose)
VIVUR_DO(DoAfterClose, AfterClose)
VIVUR_DO(DoBeforeInsert, BeforeInsert)
VIVUR_DO(DoAfterInsert, AfterInsert)
VIVUR_DO(DoBeforeEdit, BeforeEdit)
VIVUR_DO(DoAfterEdit, AfterEdit)
VIVUR_DO(DoBeforePost, BeforePost)
VIVUR_DO(DoAfterPost, AfterPost)
VIVUR_DO(DoBeforeCancel, BeforeCancel)
VIVUR_DO(DoAfterCancel, AfterCancel)
VIVUR_DO(DoBeforeDelete, BeforeDelete)
VIVUR_DO(DoAfterDelete, AfterDelete)
VIVUR_DO(DoBeforeScroll, BeforeScroll)
VIVUR_DO(DoAfterScroll, AfterScroll)
VIVUR_DO(DoOnNewRecord, OnNewRecord)
VIVUR_DO(DoOnCalcFields, OnCalcFields)
#undef VIVUR_DO
