/*
 * Ties standard controls to a dataset field through each control's link_. Values come in through
 * OnDataChange, where the control shows the field, and most controls write back through
 * OnUpdateData. A user's change first calls link_.Edit(), which can make the control show the
 * field's old value again, so the choice or text is saved before and set again after, and then
 * marked with SetModified. The showing_ flags tell a control's own updates from the user's. Lookup
 * controls also read keys and texts from a second dataset and write a chosen key to the field at
 * once.
 */
#include "platform/ui/DBCtrls.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

// DataField, DataSource and ReadOnly of a data-aware control.
template <bool WithReadOnly = true, class T>
void PublishDataProps(TClassBuilder<T>& b) {
  b.Prop("DataField", TPropKind::String, &T::DataField, &T::SetDataField);
  b.template Ref<TDataSource>("DataSource", &T::DataSource, &T::SetDataSource);
  // With WithReadOnly false this line is not compiled, so a display-only class such as TDBText
  // needs no ReadOnly accessors.
  if constexpr (WithReadOnly) b.Prop("ReadOnly", TPropKind::Boolean, &T::ReadOnly, &T::SetReadOnly).Def(0);
}

}  // namespace

// Keys that change the text of an edit, so the record must be editable first.
bool IsEditingKey(QKeyEvent* e) {
  // Shortcuts are matched first, because the text that comes with them is not printable and would
  // fail the last test.
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
      e->matches(QKeySequence::Redo))
    return true;
  // Both keys change the text but carry no printable character.
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
  const QString t = e->text();
  // Arrows and Shift have no text and give false. Enter arrives as a carriage return, and U+200C,
  // the zero width non-joiner, is a format character that isPrint rejects, so both are named here.
  return !t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QLatin1Char('\r') || t.at(0) == QChar(0x200C));
}

// ---- TDBText

VIVUR_DEFINE_CLASS(TDBText, TLabel, CreatableFactory<TDBText>(), [](TClassBuilder<TDBText>& b) {
  PublishDataProps<false>(b);
  b.Republish("AutoSize").Def(0);
})

TDBText::TDBText(TComponent* owner) : TDBControl<TLabel, QLabel>(owner) {
  // Agrees with the default of 0 published above; the two have to change together.
  autoSize_ = false;
  SetInitialSize(65, 17);
  link_.OnDataChange = [this](TObject*) { DataChange(); };
}

void TDBText::DataChange() {
  TField* f = link_.Field();
  if (f) {
    SetAlignment(f->Alignment);
    SetCaption(f->DisplayText());
  } else {
    // In the designer a text without a field shows its name, so that it can be seen and told
    // apart.
    SetCaption(HasState(csDesigning) ? Name() : QString());
  }
}

// ---- TDBEdit

VIVUR_DEFINE_CLASS(TDBEdit, TEdit, CreatableFactory<TDBEdit>(), [](TClassBuilder<TDBEdit>& b) {
  PublishDataProps(b);
})

TDBEdit::TDBEdit(TComponent* owner) : TDBControl<TEdit, QLineEdit>(owner) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  // Whether the user may type depends on the edit state and on the dataset being active, so both
  // events work it out again.
  link_.OnEditingChange = [this](TObject*) { UpdateReadOnly(); };
  link_.OnActiveChange = [this](TObject*) { UpdateReadOnly(); };
  link_.OnUpdateData = [this](TObject*) { link_.Field()->SetText(text()); };
  // Qt emits textEdited for the user's changes but not for setText, so text set by DataChange does
  // not come back as an edit.
  QObject::connect(static_cast<QLineEdit*>(this), &QLineEdit::textEdited, static_cast<QLineEdit*>(this),
                   [this](const QString&) { UserEdited(); });
  UpdateReadOnly();
}

// Cut off first, so that no signal reaches the handler while the base classes are being destroyed.
TDBEdit::~TDBEdit() { QObject::disconnect(static_cast<QLineEdit*>(this), nullptr, nullptr, nullptr); }

void TDBEdit::SetReadOnly(bool v) {
  link_.SetReadOnly(v);
  UpdateReadOnly();
}

// CanModify is tested before the data source is used, and that order must stay. With AutoEdit off,
// the edit is read-only until the dataset is put into edit state, which OnEditingChange reports.
void TDBEdit::UpdateReadOnly() {
  const bool editable = link_.CanModify() && (link_.Editing() || link_.DataSource()->AutoEdit());
  setReadOnly(!editable);
}

void TDBEdit::DataChange() {
  TField* f = link_.Field();
  if (f) {
    SetAlignment(f->Alignment);
    const bool stringField = f->DataType() == TFieldType::ftString || f->DataType() == TFieldType::ftWideString;
    // Only a string field that can be modified limits the length by its Size; for others the Size
    // is no limit on typed characters.
    SetMaxLength(stringField && link_.CanModify() ? f->Size : 0);
    // Setting the same text again would move the caret.
    const QString t = focused_ && link_.CanModify() ? f->Text() : f->DisplayText();
    if (t != text()) SetText(t);
  } else {
    SetText(HasState(csDesigning) ? Name() : QString());
  }
  UpdateReadOnly();
}

void TDBEdit::UserEdited() {
  // Text changed by the user: the record goes into edit state first (which
  // shows the field's value again), then the typed text is put back.
  const QString typed = text();
  // The caret is saved too, since setting the text moves it to the end.
  const int pos = cursorPosition();
  if (!link_.Edit()) {
    // The record cannot be edited, so the typed text is dropped and the field's value shown again.
    link_.Reset();
    return;
  }
  if (text() != typed) {
    SetText(typed);
    setCursorPosition(pos);
  }
  // Comes last, when the edit holds the typed text again, so that the mark stands for that text.
  link_.SetModified();
}

void TDBEdit::keyPressEvent(QKeyEvent* e) {
  TField* f = link_.Field();
  const QString t = e->text();
  // Only single printable characters are checked against the field; control keys go on to the base
  // class. A letter that a numeric field refuses gives a beep and leaves the text alone.
  if (f && t.size() == 1 && t.at(0).isPrint() && !f->IsValidChar(t.at(0))) {
    Beep();
    e->accept();
    return;
  }
  // Escape undoes a pending edit and stops here. With nothing pending it goes on to the base
  // class.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && link_.Modified()) {
    link_.Reset();
    selectAll();
    e->accept();
    return;
  }
  TDBControl::keyPressEvent(e);
}

void TDBEdit::focusInEvent(QFocusEvent* e) {
  // Set before DataChange, which picks the form of the text by it.
  focused_ = true;
  // A pending edit is not overwritten by the field's value.
  if (!link_.Modified()) DataChange();
  TDBControl::focusInEvent(e);
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
  TDBControl::focusOutEvent(e);
  // The base class runs first; if the focus is here again afterwards, the edit keeps its editing
  // form.
  if (hasFocus()) return;
  focused_ = false;
  if (!link_.Modified()) DataChange();
}

// ---- TDBMemo

VIVUR_DEFINE_CLASS(TDBMemo, TMemo, CreatableFactory<TDBMemo>(), [](TClassBuilder<TDBMemo>& b) {
  PublishDataProps(b);
})

TDBMemo::TDBMemo(TComponent* owner) : TDBControl<TMemo, QPlainTextEdit>(owner) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnEditingChange = [this](TObject*) { UpdateReadOnly(); };
  link_.OnActiveChange = [this](TObject*) { UpdateReadOnly(); };
  // Expects a bound field, as the other OnUpdateData handlers here do.
  link_.OnUpdateData = [this](TObject*) { link_.Field()->SetAsString(toPlainText()); };
  QObject::connect(static_cast<QPlainTextEdit*>(this), &QPlainTextEdit::textChanged,
                   static_cast<QPlainTextEdit*>(this), [this] {
                     // QPlainTextEdit emits textChanged for text set by code as well, so showing_
                     // filters out DataChange. For typed keys the record is already in edit state,
                     // put there by keyPressEvent.
                     if (!showing_ && link_.Editing()) link_.SetModified();
                   });
  UpdateReadOnly();
}

TDBMemo::~TDBMemo() { QObject::disconnect(static_cast<QPlainTextEdit*>(this), nullptr, nullptr, nullptr); }

void TDBMemo::SetReadOnly(bool v) {
  link_.SetReadOnly(v);
  UpdateReadOnly();
}

void TDBMemo::UpdateReadOnly() {
  // The same rule and order of tests as in TDBEdit::UpdateReadOnly.
  setReadOnly(!(link_.CanModify() && (link_.Editing() || link_.DataSource()->AutoEdit())));
}

void TDBMemo::DataChange() {
  showing_ = true;
  TField* f = link_.Field();
  const QString t = f ? f->AsString() : HasState(csDesigning) ? Name() : QString();
  // Equal text is not set again, which keeps the caret where it is.
  if (t != toPlainText()) SetText(t);
  showing_ = false;
  UpdateReadOnly();
}

void TDBMemo::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && link_.Modified()) {
    link_.Reset();
    e->accept();
    return;
  }
  // The record goes into edit state before the key changes the text, so
  // that the change is not overwritten by the record's new state.
  if (IsEditingKey(e) && !isReadOnly()) {
    // When the record refuses to be edited the key is swallowed, so the memo never shows a change
    // the field cannot take.
    if (!link_.Edit()) {
      e->accept();
      return;
    }
  }
  TDBControl::keyPressEvent(e);
}

// ---- TDBCheckBox

VIVUR_DEFINE_CLASS(TDBCheckBox, TCheckBox, CreatableFactory<TDBCheckBox>(), [](TClassBuilder<TDBCheckBox>& b) {
  PublishDataProps(b);
  // Stored only when it differs from "True"; the unchecked value below works the same way with
  // "False".
  b.Prop("ValueChecked", TPropKind::String, &TDBCheckBox::ValueChecked, &TDBCheckBox::SetValueChecked)
      .StoredIf([](const TPersistent* o) { return static_cast<const TDBCheckBox*>(o)->ValueChecked() != "True"; });
  b.Prop("ValueUnchecked", TPropKind::String, &TDBCheckBox::ValueUnchecked, &TDBCheckBox::SetValueUnchecked)
      .StoredIf([](const TPersistent* o) { return static_cast<const TDBCheckBox*>(o)->ValueUnchecked() != "False"; });
})

TDBCheckBox::TDBCheckBox(TComponent* owner) : TDBControl<TCheckBox, QCheckBox>(owner) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnUpdateData = [this](TObject*) { UpdateData(); };
}

void TDBCheckBox::SetValueChecked(const QString& v) {
  valueChecked_ = v;
  // The same field text can now mean another state, so the box is worked out again.
  DataChange();
}

void TDBCheckBox::SetValueUnchecked(const QString& v) {
  valueUnchecked_ = v;
  DataChange();
}

namespace {
// The values are a list parted by semicolons and case does not count: "y" matches "Yes;Y;1".
bool MatchesValue(const QString& text, const QString& values) {
  for (const QString& v : values.split(QLatin1Char(';')))
    if (text.compare(v, Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

// Null is tested first, then a boolean field answers directly and any other field is compared by
// text. A text found in both lists counts as checked, and one found in neither shows grayed.
TCheckBoxState TDBCheckBox::FieldState() const {
  TField* f = link_.Field();
  if (!f || f->IsNull()) return cbGrayed;
  if (f->DataType() == TFieldType::ftBoolean) return f->AsBoolean() ? cbChecked : cbUnchecked;
  const QString t = f->Text();
  if (MatchesValue(t, valueChecked_)) return cbChecked;
  if (MatchesValue(t, valueUnchecked_)) return cbUnchecked;
  return cbGrayed;
}

void TDBCheckBox::DataChange() {
  // Kept because graying is allowed for a moment below: SetState runs while it is on, then the
  // user's setting is put back.
  const bool grayed = AllowGrayed();
  const TCheckBoxState s = FieldState();
  // A null field shows grayed whatever the user may choose.
  if (s == cbGrayed) SetAllowGrayed(true);
  SetState(s);
  if (s == cbGrayed) SetAllowGrayed(grayed);
}

void TDBCheckBox::nextCheckState() {
  // Edit comes before the toggle, since it can show the field's value again and would undo a
  // toggle already made. If it is refused, the box stays as it was.
  if (!link_.Edit()) return;
  QCheckBox::nextCheckState();
  link_.SetModified();
}

void TDBCheckBox::UpdateData() {
  TField* f = link_.Field();
  // Grayed is written as null, the reverse of FieldState. For a text field the first value of the
  // list is written, so "Yes;Y;1" stores "Yes".
  if (State() == cbGrayed)
    f->Clear();
  else if (f->DataType() == TFieldType::ftBoolean)
    f->SetAsBoolean(Checked());
  else
    f->SetText((Checked() ? valueChecked_ : valueUnchecked_).section(QLatin1Char(';'), 0, 0));
}

// ---- TDBComboBox

VIVUR_DEFINE_CLASS(TDBComboBox, TComboBox, CreatableFactory<TDBComboBox>(), [](TClassBuilder<TDBComboBox>& b) {
  PublishDataProps(b);
})

TDBComboBox::TDBComboBox(TComponent* owner) : TDBControl<TComboBox, QComboBox>(owner) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnUpdateData = [this](TObject*) { UpdateData(); };
  // The choice comes from the drop-down list, a widget of its own.
  QObject::connect(static_cast<QComboBox*>(this), QOverload<int>::of(&QComboBox::activated),
                   static_cast<QComboBox*>(this), [this](int) { RunShowingException([&] { UserChanged(); }); });
  // Emitted for text set by code as well; UserChanged ignores those calls by showing_.
  QObject::connect(static_cast<QComboBox*>(this), &QComboBox::editTextChanged, static_cast<QComboBox*>(this),
                   [this](const QString&) { UserChanged(); });
}

TDBComboBox::~TDBComboBox() { QObject::disconnect(static_cast<QComboBox*>(this), nullptr, nullptr, nullptr); }

void TDBComboBox::DataChange() {
  showing_ = true;
  TField* f = link_.Field();
  const QString t = f ? f->Text() : QString();
  // A drop-down list can show only its items, so a value not among them leaves nothing selected.
  // The other styles show the text as it is.
  if (Style() == csDropDownList)
    SetItemIndex(Items()->IndexOf(t));
  else
    SetText(t);
  showing_ = false;
}

void TDBComboBox::UpdateData() { link_.Field()->SetText(GetText()); }

void TDBComboBox::UserChanged() {
  if (showing_) return;
  // Read before Edit, which can run DataChange and replace the text with the field's.
  const QString chosen = GetText();
  if (!link_.Edit()) {
    link_.Reset();
    return;
  }
  // Setting the text emits editTextChanged, which would otherwise come back into this method.
  showing_ = true;
  if (GetText() != chosen) SetText(chosen);
  showing_ = false;
  link_.SetModified();
}

// Keeps the item the user chose: the record goes into edit state first
// (which shows the record's value again), then the choice is set back and
// marked as a change. False when the record cannot be edited.
namespace {
template <class Ctrl>
bool KeepChosenItem(Ctrl& c, TFieldDataLink& link, bool& showing) {
  const int chosen = c.ItemIndex();
  if (!link.Edit())
    return false;
  // This is the caller's own flag: a Click set off by SetItemIndex sees it and is not taken for a
  // new choice.
  showing = true;
  c.SetItemIndex(chosen);
  showing = false;
  link.SetModified();
  return true;
}
}  // namespace

// ---- TDBListBox

VIVUR_DEFINE_CLASS(TDBListBox, TListBox, CreatableFactory<TDBListBox>(), [](TClassBuilder<TDBListBox>& b) {
  PublishDataProps(b);
})

TDBListBox::TDBListBox(TComponent* owner) : TDBControl<TListBox, QListWidget>(owner) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnUpdateData = [this](TObject*) { UpdateData(); };
}

void TDBListBox::DataChange() {
  showing_ = true;
  TField* f = link_.Field();
  // No field, or a value not in the list, leaves nothing selected.
  SetItemIndex(f ? Items()->IndexOf(f->Text()) : -1);
  showing_ = false;
}

void TDBListBox::UpdateData() {
  const int i = ItemIndex();
  link_.Field()->SetText(i >= 0 ? Items()->Strings(i) : QString());
}

void TDBListBox::Click() {
  // Without a field the list works as a plain one. When editing is refused, the field's item is
  // selected again and the base Click is not run.
  if (!showing_ && link_.Field() && !KeepChosenItem(*this, link_, showing_)) {
    DataChange();
    return;
  }
  TDBControl::Click();
}

// ---- TDBRadioGroup

VIVUR_DEFINE_CLASS(TDBRadioGroup, TRadioGroup, CreatableFactory<TDBRadioGroup>(), [](TClassBuilder<TDBRadioGroup>& b) {
  PublishDataProps(b);
  b.Object("Values", &TDBRadioGroup::Values);
})

TDBRadioGroup::TDBRadioGroup(TComponent* owner)
    : TDBControl<TRadioGroup, QGroupBox>(owner), values_(std::make_unique<TStrings>()) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnUpdateData = [this](TObject*) { UpdateData(); };
  // New values change which button matches the field, so the selection is worked out again.
  values_->OnChange = [this] { DataChange(); };
}

// The strings are destroyed after this body, and must not call back into a group that is partly
// gone.
TDBRadioGroup::~TDBRadioGroup() { values_->OnChange = nullptr; }

void TDBRadioGroup::DataChange() {
  showing_ = true;
  TField* f = link_.Field();
  int i = -1;
  if (f) {
    const QString t = f->Text();
    // Values are searched before the captions. With values M and F and captions Male and Female, a
    // field holding F selects button 1.
    i = values_->IndexOf(t);
    if (i < 0) i = Items()->IndexOf(t);
  }
  SetItemIndex(i);
  showing_ = false;
}

void TDBRadioGroup::UpdateData() {
  const int i = ItemIndex();
  TField* f = link_.Field();
  // No button writes null. A button past the end of Values writes its caption: with only one
  // value, button 1 stores its own text.
  if (i < 0)
    f->Clear();
  else
    f->SetText(i < values_->Count() ? values_->Strings(i) : Items()->Strings(i));
}

void TDBRadioGroup::Click() {
  // The same rule as in TDBListBox::Click: a refused edit restores the field's button.
  if (!showing_ && link_.Field() && !KeepChosenItem(*this, link_, showing_)) {
    DataChange();
    return;
  }
  TDBControl::Click();
}

// ---- TLookupList

void TLookupList::Read(TDataSet* ds, const QString& keyField, const QString& listField) {
  // Emptied before the fields are looked up, so a missing dataset or field leaves an empty list,
  // not the old one.
  Keys.clear();
  Texts.clear();
  TField* key = ds && !keyField.isEmpty() ? ds->FindField(keyField) : nullptr;
  // Only the first of several list fields is shown: "Name;City" gives Name.
  TField* shown = ds && !listField.isEmpty() ? ds->FindField(listField.section(QLatin1Char(';'), 0, 0)) : nullptr;
  if (!key || !shown) return;
  const int n = ds->RecordCount();
  for (int r = 1; r <= n; ++r) {
    // Each record is read in a scope, so the list dataset's own cursor stays where it is. Keys and
    // Texts grow together and share their indexes.
    TDataSet::TRecordScope scope(ds, r);
    Keys.push_back(key->Value());
    Texts << shown->DisplayText();
  }
}

int TLookupList::IndexOf(const QVariant& key) const {
  // A null key matches nothing, even when a record in the list has a null key. Of equal keys the
  // first is found.
  if (key.isNull()) return -1;
  for (int i = 0; i < int(Keys.size()); ++i)
    if (Keys[i] == key) return i;
  return -1;
}

// ---- TLookupSource

TLookupSource::TLookupSource(std::function<void()> changed) : changed_(std::move(changed)) { link_.source = this; }

TLookupSource::~TLookupSource() {
  // The link's pointer back to this object goes first, so that detaching cannot lead back here.
  link_.source = nullptr;
  link_.SetDataSource(nullptr);
}

void TLookupSource::SetDataSource(TComponent* control, TDataSource* ds) {
  // The notice is asked for on behalf of the control, which passes it on to Removed from its own
  // Notification.
  if (ds) ds->FreeNotification(control);
  link_.SetDataSource(ds);
  // The callback lets the control read its list again; the two field setters do the same.
  changed_();
}

void TLookupSource::SetKeyField(const QString& v) {
  keyField_ = v;
  changed_();
}

void TLookupSource::SetListField(const QString& v) {
  listField_ = v;
  changed_();
}

void TLookupSource::Removed(TComponent* c) {
  if (c == link_.DataSource()) link_.SetDataSource(nullptr);
}

TLookupList TLookupSource::Read() const {
  TLookupList list;
  // An inactive link passes a null dataset, which gives an empty list.
  list.Read(link_.Active() ? link_.DataSet() : nullptr, keyField_, listField_);
  return list;
}

// ---- TDBLookupListBox

VIVUR_DEFINE_CLASS(TDBLookupListBox, TListBox, CreatableFactory<TDBLookupListBox>(),
                   [](TClassBuilder<TDBLookupListBox>& b) {
                     PublishDataProps(b);
                     b.Prop("KeyField", TPropKind::String, &TDBLookupListBox::KeyField,
                            &TDBLookupListBox::SetKeyField);
                     b.Prop("ListField", TPropKind::String, &TDBLookupListBox::ListField,
                            &TDBLookupListBox::SetListField);
                     b.Ref<TDataSource>("ListSource", &TDBLookupListBox::ListSource,
                                        &TDBLookupListBox::SetListSource);
                   })

TDBLookupListBox::TDBLookupListBox(TComponent* owner)
    : TDBControl<TListBox, QListWidget>(owner), lookup_([this] { ListChanged(); }) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
}

TDBLookupListBox::~TDBLookupListBox() = default;

void TDBLookupListBox::Notification(TComponent* c, TOperation op) {
  TDBControl::Notification(c, op);
  // Removed compares the component with the list's source, so other components can be passed to it
  // as well.
  if (op == TOperation::opRemove) lookup_.Removed(c);
}

void TDBLookupListBox::ListChanged() {
  list_ = lookup_.Read();
  // Replacing the items can change the selection, which must not count as a choice. DataChange
  // then selects the item of the current key.
  showing_ = true;
  Items()->SetStrings(list_.Texts);
  showing_ = false;
  DataChange();
}

namespace {

// The field a lookup control reads and writes the key in: a lookup field's
// (first) key field, any other field itself.
TField* lookupKeyField(TField* f) {
  // A lookup field with key fields "CustNo; Region" is read and written through CustNo. Without
  // key fields, a dataset or a field of that name, the field itself is used.
  if (!f || f->FieldKind != TFieldKind::fkLookup || f->KeyFields.isEmpty() || !f->DataSet()) return f;
  TField* key = f->DataSet()->FindField(f->KeyFields.section(QLatin1Char(';'), 0, 0).trimmed());
  return key ? key : f;
}

}  // namespace

QVariant TDBLookupListBox::KeyValue() const {
  TField* f = lookupKeyField(link_.Field());
  // Without a field the result is an invalid QVariant, which counts as null and selects nothing.
  return f ? f->Value() : QVariant();
}

void TDBLookupListBox::DataChange() {
  showing_ = true;
  SetItemIndex(list_.IndexOf(KeyValue()));
  showing_ = false;
}

void TDBLookupListBox::SetKeyValue(const QVariant& key) {
  TField* f = lookupKeyField(link_.Field());
  // If there is no field or editing is refused, the item of the stored key is selected again.
  if (!f || !link_.Edit()) {
    DataChange();
    return;
  }
  // Written straight to the field; this control sets no OnUpdateData handler and keeps no pending
  // change.
  f->SetValue(key);
  // The link follows its own field; a key field's change is shown here.
  if (f != link_.Field()) DataChange();
}

void TDBLookupListBox::Click() {
  const int i = ItemIndex();
  if (!showing_ && i >= 0 && i < int(list_.Keys.size())) {
    // A copy, because the list may be read anew while the key is being set.
    const QVariant key = list_.Keys[i];
    // If setting the key raises an exception, it is shown and the selection returns to the stored
    // key.
    if (!RunShowingException([&] { SetKeyValue(key); })) DataChange();
  }
  TDBControl::Click();
}

// ---- TDBLookupComboBox

VIVUR_DEFINE_CLASS(TDBLookupComboBox, TComboBox, CreatableFactory<TDBLookupComboBox>(),
                   [](TClassBuilder<TDBLookupComboBox>& b) {
                     PublishDataProps(b);
                     b.Prop("KeyField", TPropKind::String, &TDBLookupComboBox::KeyField,
                            &TDBLookupComboBox::SetKeyField);
                     b.Prop("ListField", TPropKind::String, &TDBLookupComboBox::ListField,
                            &TDBLookupComboBox::SetListField);
                     b.Ref<TDataSource>("ListSource", &TDBLookupComboBox::ListSource,
                                        &TDBLookupComboBox::SetListSource);
                   })

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner)
    : TDBControl<TComboBox, QComboBox>(owner), lookup_([this] { ListChanged(); }) {
  // Only items can be chosen in this style, so an item's index always leads to a key in keys_.
  SetStyle(csDropDownList);
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  // The choice comes from the drop-down list, a widget of its own.
  QObject::connect(static_cast<QComboBox*>(this), QOverload<int>::of(&QComboBox::activated),
                   static_cast<QComboBox*>(this), [this](int i) { RunShowingException([&] { UserSelected(i); }); });
}

TDBLookupComboBox::~TDBLookupComboBox() {
  // As in the other controls, no signal may reach the handlers once destruction has begun.
  QObject::disconnect(static_cast<QComboBox*>(this), nullptr, nullptr, nullptr);
}

void TDBLookupComboBox::Notification(TComponent* c, TOperation op) {
  TDBControl::Notification(c, op);
  if (op == TOperation::opRemove) lookup_.Removed(c);
}

void TDBLookupComboBox::ListChanged() {
  const TLookupList list = lookup_.Read();
  // Taken over before the items change, since DataChange turns a place in keys_ into an item
  // index.
  keys_ = list.Keys;
  showing_ = true;
  Items()->SetText(list.Texts.join(QLatin1Char('\n')));
  showing_ = false;
  DataChange();
}

QVariant TDBLookupComboBox::KeyValue() const {
  TField* f = lookupKeyField(link_.Field());
  return f ? f->Value() : QVariant();
}

void TDBLookupComboBox::DataChange() {
  // Follows the rules of TLookupList::IndexOf: null selects nothing and the first equal key wins.
  const QVariant v = KeyValue();
  int index = -1;
  if (!v.isNull())
    for (int i = 0; i < int(keys_.size()); ++i)
      if (keys_[size_t(i)] == v) {
        index = i;
        break;
      }
  showing_ = true;
  SetItemIndex(index);
  showing_ = false;
}

void TDBLookupComboBox::SetKeyValue(const QVariant& key) {
  TField* f = lookupKeyField(link_.Field());
  // Also ends here when the record refuses to be edited; the box goes back to the stored key.
  if (!f || !link_.Edit()) {
    DataChange();
    return;
  }
  f->SetValue(key);
  // The link follows its own field; a key field's change is shown here.
  if (f != link_.Field()) DataChange();
}

void TDBLookupComboBox::UserSelected(int index) {
  if (showing_ || index < 0 || index >= int(keys_.size())) return;
  // SetKeyValue takes a reference, and keys_ can be replaced by ListChanged during the call, so a
  // copy is passed.
  const QVariant key = keys_[size_t(index)];
  if (!RunShowingException([&] { SetKeyValue(key); })) DataChange();
}

// ---- TDBImage

VIVUR_DEFINE_CLASS(TDBImage, TWinControl, CreatableFactory<TDBImage>(), [](TClassBuilder<TDBImage>& b) {
  b.Publish({&TControl::PropertyPool(), &TWinControl::PropertyPool()},
            {"Align", "Anchors", "BorderStyle", "Color", "Constraints", "Ctl3D", "Enabled", "Font", "Hint",
             "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
             "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  b.Prop("Center", TPropKind::Boolean, &TDBImage::Center, &TDBImage::SetCenter).Def(1);
  PublishDataProps(b);
  b.Prop("Stretch", TPropKind::Boolean, &TDBImage::Stretch, &TDBImage::SetStretch).Def(0);
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TDBImage::TDBImage(TComponent* owner) : TDBControl<TWidgetControl<QLabel, TWinControl>, QLabel>(owner) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(105, 105);
  setAlignment(Qt::AlignCenter);
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnUpdateData = [this](TObject*) { UpdateData(); };
}

void TDBImage::SetStretch(bool v) {
  stretch_ = v;
  ShowPicture();
}

void TDBImage::SetCenter(bool v) {
  center_ = v;
  // The label places its pixmap by the alignment, so the picture need not be made again.
  setAlignment(v ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TDBImage::DataChange() {
  TField* f = link_.Field();
  // Emptied first, so a null field or bytes that are no readable image show nothing instead of the
  // last record's picture.
  picture_ = QImage();
  if (f && !f->IsNull()) picture_.loadFromData(f->AsBytes());
  ShowPicture();
}

void TDBImage::ShowPicture() {
  if (picture_.isNull()) {
    clear();
    return;
  }
  QPixmap pm = QPixmap::fromImage(picture_);
  // Scaled from the full picture_ each time, so repeated resizing loses no quality. Proportions
  // are not kept: a 200 by 100 picture in a 105 by 105 control becomes square.
  if (stretch_) pm = pm.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  setPixmap(pm);
}

void TDBImage::Resized() {
  TDBControl::Resized();
  // Only a stretched picture depends on the control's size.
  if (stretch_) ShowPicture();
}

bool TDBImage::SetPicture(const QImage& image) {
  // Edit comes before the assignment, since it can run DataChange, which loads picture_ from the
  // field again. On false the picture is unchanged.
  if (!link_.CanModify() || !link_.Edit()) return false;
  picture_ = image;
  ShowPicture();
  link_.SetModified();
  return true;
}

void TDBImage::UpdateData() {
  TField* f = link_.Field();
  // An empty picture is stored as null, which is how Cut and Delete clear the field.
  if (picture_.isNull()) {
    f->Clear();
    return;
  }
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  // The picture is stored as PNG whatever format it was loaded from; the buffer writes into png
  // and must be open before this call.
  picture_.save(&buf, "PNG");
  f->SetAsBytes(png);
}

void TDBImage::CopyToClipboard() const {
  if (!picture_.isNull()) QApplication::clipboard()->setImage(picture_);
}

void TDBImage::CutToClipboard() {
  if (picture_.isNull()) return;
  // Copied before the picture is cleared. If the field cannot be edited, the picture stays and Cut
  // amounts to Copy.
  CopyToClipboard();
  SetPicture(QImage());
}

void TDBImage::PasteFromClipboard() {
  const QImage img = QApplication::clipboard()->image();
  // A clipboard without an image gives a null one, which would clear the field if it were passed
  // on.
  if (!img.isNull()) SetPicture(img);
}

void TDBImage::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    CopyToClipboard();
  } else if (e->matches(QKeySequence::Cut)) {
    CutToClipboard();
  } else if (e->matches(QKeySequence::Paste)) {
    PasteFromClipboard();
  } else if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
    SetPicture(QImage());
  } else if (e->key() == Qt::Key_Escape && link_.Modified()) {
    link_.Reset();
  } else {
    TDBControl::keyPressEvent(e);
    // Keys not used here skip the accept below, among them Escape with nothing pending.
    return;
  }
  e->accept();
}
