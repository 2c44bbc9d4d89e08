/*
 * Carries a dataset's notifications to bound controls and maps its records to display rows. An
 * event enters at TDataSource::DataEvent, goes through NotifyLinks to the links and then to the
 * source's own handlers; TDataLink::DataEvent turns it into virtual calls, which TFieldDataLink
 * answers for one field. State events come first in any change, because a link ignores the other
 * events until UpdateState has made it active. Source and link point at each other, so
 * SetDataSource and both destructors must undo the link on both sides.
 */
#include "platform/ui/DB.h"

#include "platform/rtl/AsItStood.h"
#include "platform/ui/Controls.h"

#include <QMessageBox>
#include <algorithm>

namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialization of another unit.
TConfirmHandler& confirmHandler() {
  static TConfirmHandler h;
  return h;
}
}  // namespace

void SetConfirmHandler(TConfirmHandler handler) { confirmHandler() = std::move(handler); }

bool ConfirmAction(const QString& question) {
  // An installed handler replaces the box entirely, and its answer is returned as it is.
  if (confirmHandler()) return confirmHandler()(question);
  QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  box.setLayoutDirection(Qt::RightToLeft);
  return box.exec() == QMessageBox::Yes;
}

// ---- rows of a view

int RecNoOfViewRow(const TDataSet* ds, int row) {
  // With InsertRecNo 3, rows 0 and 1 are records 1 and 2, row 2 is the inserted record (0), and
  // row 3 is record 3 again, since the extra row cancels the step from 0-based to 1-based.
  if (ds->State() == TDataSetState::dsInsert) {
    const int ins = ds->InsertRecNo() - 1;
    if (row == ins) return 0;
    return row < ins ? row + 1 : row;
  }
  return row + 1;
}

int CurrentViewRow(const TDataSet* ds) {
  // -1 means no current row; SyncWindow adds 1 and skips scrolling when the result is 0.
  if (!ds->Active()) return -1;
  return (ds->State() == TDataSetState::dsInsert ? ds->InsertRecNo() : ds->RecNo()) - 1;
}

int ViewRowCount(const TDataSet* ds) {
  if (!ds->Active()) return 0;
  return ds->RecordCount() + (ds->State() == TDataSetState::dsInsert ? 1 : 0);
}

// ---- TDataSource

VIVUR_DEFINE_CLASS(TDataSource, TComponent, CreatableFactory<TDataSource>(), [](TClassBuilder<TDataSource>& b) {
  b.Prop("AutoEdit", TPropKind::Boolean, &TDataSource::AutoEdit, &TDataSource::SetAutoEdit).Def(1);
  b.Prop("Enabled", TPropKind::Boolean, &TDataSource::Enabled, &TDataSource::SetEnabled).Def(1);
  b.EventProp("OnDataChange", &TDataSource::OnDataChange);
  b.EventProp("OnStateChange", &TDataSource::OnStateChange);
  b.EventProp("OnUpdateData", &TDataSource::OnUpdateData);
})

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
  if (dataSet_) dataSet_->RemoveObserver(this);
  // Iterates over a copy because SetDataSource(nullptr) calls RemoveLink, which erases from links_
  // during the loop.
  for (TDataLink* l : std::vector<TDataLink*>(links_)) l->SetDataSource(nullptr);
}

void TDataSource::BeforeDestruction() {
  // Links go first, so the events raised by SetDataSet(nullptr) reach only the source's own
  // handlers.
  for (TDataLink* l : std::vector<TDataLink*>(links_)) l->SetDataSource(nullptr);
  SetDataSet(nullptr);
  TComponent::BeforeDestruction();
}

void TDataSource::SetDataSet(TDataSet* ds) {
  if (ds == dataSet_) return;
  if (dataSet_) dataSet_->RemoveObserver(this);
  dataSet_ = ds;
  if (dataSet_) dataSet_->AddObserver(this);
  NotifyLinks(TDataEvent::deUpdateState, 0);
  NotifyLinks(TDataEvent::deDataSetChange, 0);
}

void TDataSource::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  NotifyLinks(TDataEvent::deUpdateState, 0);
  if (enabled_) NotifyLinks(TDataEvent::deDataSetChange, 0);
}

TDataSetState TDataSource::State() const {
  // A disabled source reports dsInactive, which is how UpdateState deactivates its links while the
  // dataset stays open.
  return dataSet_ && enabled_ ? dataSet_->State() : TDataSetState::dsInactive;
}

void TDataSource::Edit() {
  if (autoEdit_ && State() == TDataSetState::dsBrowse) dataSet_->Edit();
}

void TDataSource::DataSetFreed(TDataSet* ds) {
  if (ds != dataSet_) return;
  // The links go inactive without asking the dying dataset anything.
  dataSet_ = nullptr;
  NotifyLinks(TDataEvent::deUpdateState, 0);
}

void TDataSource::AddLink(TDataLink* l) { links_.push_back(l); }

void TDataSource::RemoveLink(TDataLink* l) { links_.erase(std::remove(links_.begin(), links_.end(), l), links_.end()); }

void TDataSource::DataEvent(TDataSet* ds, TDataEvent event, intptr_t info) {
  // State events pass even while disabled; they are harmless to the links then, as State() still
  // yields dsInactive.
  if (!enabled_ && event != TDataEvent::deUpdateState) return;
  NotifyLinks(event, info);
}

void TDataSource::NotifyLinks(TDataEvent event, intptr_t info) {
  if (event == TDataEvent::deUpdateState) {
    // Taken before the links run; OnStateChange fires after them, and only if the state differs
    // from the last one reported.
    const TDataSetState s = State();
    ForEachAsItStood(links_, [&](TDataLink* l) { l->DataEvent(event, info); });
    if (s != state_) {
      state_ = s;
      if (OnStateChange) OnStateChange(this);
    }
    return;
  }
  if (event == TDataEvent::deFocusControl) {
    // info carries the field pointer. The first link that takes the focus sets f to null through
    // the reference, which ends the loop.
    TField* f = reinterpret_cast<TField*>(info);
    for (TDataLink* l : std::vector<TDataLink*>(links_)) {
      if (!f) break;
      if (l->Active()) l->FocusControl(f);
    }
    return;
  }
  ForEachAsItStood(links_, [&](TDataLink* l) { l->DataEvent(event, info); });
  switch (event) {
    case TDataEvent::deFieldChange:
      if (OnDataChange) OnDataChange(this, reinterpret_cast<TField*>(info));
      break;
    case TDataEvent::deRecordChange:
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deLayoutChange:
      if (OnDataChange) OnDataChange(this, nullptr);
      break;
    case TDataEvent::deUpdateRecord:
      if (OnUpdateData) OnUpdateData(this);
      break;
    default:
      break;
  }
}

// ---- TDataLink

TDataLink::TDataLink() = default;

TDataLink::~TDataLink() {
  // Calls RemoveLink directly: SetDataSource(nullptr) would run UpdateState, whose virtual calls
  // no longer reach a derived class here.
  if (dataSource_) dataSource_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* ds) {
  if (ds == dataSource_) return;
  if (dataSource_) dataSource_->RemoveLink(this);
  dataSource_ = ds;
  if (dataSource_) dataSource_->AddLink(this);
  UpdateState();
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  UpdateState();
}

void TDataLink::SetBufferCount(int v) {
  // At least one row, since ActiveRecord clamps to 0..bufferCount_ - 1 and std::clamp needs a
  // valid range.
  v = std::max(1, v);
  if (v == bufferCount_) return;
  bufferCount_ = v;
  SyncWindow();
}

int TDataLink::ActiveRecord() const {
  if (!active_) return 0;
  // With record 12 current and the window starting at 8, the index is 11 + 1 - 8 = 4.
  return std::clamp(CurrentViewRow(DataSet()) + 1 - firstRecNo_, 0, bufferCount_ - 1);
}

int TDataLink::RecordCount() const {
  if (!active_) return 0;
  return std::clamp(ViewRowCount(DataSet()) - firstRecNo_ + 1, 0, bufferCount_);
}

// Moves the window only as far as needed to hold the current row. With 10 buffered rows starting
// at 1, going to row 12 gives 12 - 10 + 1 = 3, so rows 3 to 12 show. The last clamp pulls the
// window back when rows vanish: from start 16, a drop to 20 rows gives 11.
void TDataLink::SyncWindow() {
  if (!active_) {
    firstRecNo_ = 1;
    return;
  }
  const int n = ViewRowCount(DataSet());
  const int rec = CurrentViewRow(DataSet()) + 1;
  if (rec > 0) {
    if (rec < firstRecNo_) firstRecNo_ = rec;
    if (rec >= firstRecNo_ + bufferCount_) firstRecNo_ = rec - bufferCount_ + 1;
  }
  firstRecNo_ = std::clamp(firstRecNo_, 1, std::max(1, n - bufferCount_ + 1));
}

bool TDataLink::Edit() {
  if (!active_ || readOnly_) return false;
  if (!editing_) dataSource_->Edit();
  // editing_ is set only in UpdateState, so this is true only if the state change has already come
  // back as deUpdateState. With AutoEdit off it stays false.
  return editing_;
}

void TDataLink::UpdateRecord() {
  updating_ = true;
  try {
    UpdateData();
  } catch (...) {
    // Without this reset a failed write would leave the link deaf to later field and record
    // changes.
    updating_ = false;
    throw;
  }
  updating_ = false;
}

void TDataLink::UpdateState() {
  TDataSet* ds = DataSet();
  const TDataSetState s = dataSource_ ? dataSource_->State() : TDataSetState::dsInactive;
  const bool active = ds && s != TDataSetState::dsInactive;
  if (active != active_) {
    active_ = active;
    // The window is placed before ActiveChanged, so overrides already see valid positions.
    SyncWindow();
    ActiveChanged();
  }
  const bool editing = active_ && !readOnly_ && (s == TDataSetState::dsEdit || s == TDataSetState::dsInsert);
  if (editing != editing_) {
    editing_ = editing;
    EditingChanged();
  }
}

void TDataLink::DataEvent(TDataEvent event, intptr_t info) {
  if (event == TDataEvent::deUpdateState) {
    UpdateState();
    return;
  }
  if (!active_) return;
  switch (event) {
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
      if (!updating_) RecordChanged(reinterpret_cast<TField*>(info));
      break;
    case TDataEvent::deDataSetChange:
      SyncWindow();
      DataSetChanged();
      break;
    case TDataEvent::deDataSetScroll:
      SyncWindow();
      DataSetScrolled(int(info));
      break;
    case TDataEvent::deLayoutChange:
      SyncWindow();
      LayoutChanged();
      break;
    case TDataEvent::deUpdateRecord:
      UpdateRecord();
      break;
    case TDataEvent::deCheckBrowseMode:
      CheckBrowseMode();
      break;
    default:
      break;
  }
}

// ---- TFieldDataLink

void TFieldDataLink::SetFieldName(const QString& v) {
  if (v == fieldName_) return;
  fieldName_ = v;
  UpdateField();
}

bool TFieldDataLink::CanModify() const {
  // Calculated, lookup and aggregate fields are refused whatever their ReadOnly flag says.
  return !ReadOnly() && field_ && !field_->ReadOnly && field_->FieldKind != TFieldKind::fkCalculated &&
         field_->FieldKind != TFieldKind::fkLookup && field_->FieldKind != TFieldKind::fkAggregate &&
         DataSet() && DataSet()->CanModify();
}

void TFieldDataLink::Reset() {
  modified_ = false;
  if (OnDataChange) OnDataChange(this);
}

void TFieldDataLink::UpdateField() {
  // The field is looked up by name again on activation and layout changes. An inactive link or
  // empty name gives null, and OnDataChange still fires so the control can react.
  TField* f = Active() && !fieldName_.isEmpty() ? DataSet()->FindField(fieldName_) : nullptr;
  field_ = f;
  modified_ = false;
  if (OnDataChange) OnDataChange(this);
}

void TFieldDataLink::ActiveChanged() {
  UpdateField();
  if (OnActiveChange) OnActiveChange(this);
}

void TFieldDataLink::EditingChanged() {
  if (OnEditingChange) OnEditingChange(this);
}

void TFieldDataLink::FocusControl(TField*& field) {
  if (field && field == field_ && Control && Control->CanFocus()) {
    field = nullptr;
    Control->SetFocus();
  }
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* field) {
  // A lookup field changes with its key fields.
  const bool byKey = field && field_ && field_->FieldKind == TFieldKind::fkLookup &&
                     field_->KeyFields.split(QLatin1Char(';')).contains(field->FieldName, Qt::CaseInsensitive);
  // A null field means the whole record changed and passes. For a lookup field with KeyFields
  // "A;B", a change of B passes too; other fields are ignored, keeping the pending edit.
  if (field && field != field_ && !byKey) return;
  modified_ = false;
  if (OnDataChange) OnDataChange(this);
}

void TFieldDataLink::UpdateData() {
  // An untouched control writes nothing. The mark is cleared after the handler, so an edit whose
  // handler throws stays pending.
  if (!modified_) return;
  if (field_ && OnUpdateData) OnUpdateData(this);
  modified_ = false;
}
