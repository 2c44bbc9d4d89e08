/*
 * Shows an integer field as a list of checks and writes the user's checks back. A change in the
 * data runs through DataChange and SetCheckedBits to the items; a user's check runs through
 * itemChanged and UserChecked to the link, whose update handler reads GetCheckedBits into the
 * field. The showing_ flag keeps the two paths apart: while it is set, item changes are taken as
 * display and not written back. Item texts come from the field definition's pick list, and mouse
 * and keyboard input is stopped early when the record cannot be edited.
 */
#include "controls/ZfdCheckListBox.h"

#include "controls/ZfdCheckedItems.h"
#include "core/DataDef.h"
#include "platform/rtl/SysUtils.h"

#include <QKeyEvent>
#include <QMouseEvent>

VIVUR_DEFINE_CLASS(TZfdCheckListBox, TCheckListBox, CreatableFactory<TZfdCheckListBox>(),
                   [](TClassBuilder<TZfdCheckListBox>& b) {
                     b.Prop("ReadOnly", TPropKind::Boolean, &TZfdCheckListBox::ReadOnly,
                            &TZfdCheckListBox::SetReadOnly)
                         .Def(0);
                     PublishZfdDefProps(b);
                   })

TZfdCheckListBox::TZfdCheckListBox(TComponent* owner) : TDBControl<TCheckListBox, QListWidget>(owner) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnUpdateData = [this](TObject*) {
    // The cast keeps the bit pattern, so bit 31 alone is stored as -2147483648, and DataChange
    // casts it back to the same bits.
    if (TField* f = link_.Field()) f->SetAsInteger(qint32(GetCheckedBits()));
  };
  QObject::connect(static_cast<QListWidget*>(this), &QListWidget::itemChanged, static_cast<QListWidget*>(this),
                   [this](QListWidgetItem*) {
                     if (!showing_ && !HasState(csLoading)) UserChecked();
                   });
}

TZfdCheckListBox::~TZfdCheckListBox() {
  // The slot's lambda uses members of this class, so it must be cut off before the base list is
  // torn down.
  QObject::disconnect(static_cast<QListWidget*>(this), nullptr, nullptr, nullptr);
}

void TZfdCheckListBox::Notification(TComponent* c, TOperation op) {
  TDBControl::Notification(c, op);
  // SetDataSetDef asks for this notice with FreeNotification. FieldDef goes too, since a lookup
  // takes it from the same definition.
  if (op == TOperation::opRemove && c == def_.DataSetDef) {
    def_.DataSetDef = nullptr;
    def_.FieldDef = nullptr;
  }
}

void TZfdCheckListBox::SetDataSetDef(TDataSetDef* v) {
  if (v) v->FreeNotification(this);
  def_.DataSetDef = v;
  DesignLookup();
}

void TZfdCheckListBox::SetFieldName(const QString& v) {
  def_.FieldName = v;
  DesignLookup();
}

// The designer shows the field's items as soon as the field is named.
void TZfdCheckListBox::DesignLookup() {
  if (!HasState(csDesigning) || !def_.DataSetDef) return;
  def_.FieldDef = def_.DataSetDef->FindField(def_.FieldName);
  if (!def_.FieldDef) return;
  showing_ = true;
  ApplyItems(def_.FieldDef->PickList()->ToStringList());
  showing_ = false;
}

// Items become normal ones first; every value-list entry that is not a
// number makes the item at its position a header.
void TZfdCheckListBox::ApplyItems(const QStringList& items) {
  // SetStrings replaces the items, so the index is saved first and clamped at the end: index 5
  // with three new items becomes 2, and an empty list gives -1.
  const int index = ItemIndex();
  Items()->SetStrings(items);
  for (int i = 0; i < Count(); ++i) SetHeader(i, false);
  if (TDDField* fd = def_.FieldDef) {
    const QStringList values = fd->ValueList()->ToStringList();
    for (int i = 0; i < values.size() && i < Count(); ++i) {
      bool ok = false;
      values[i].trimmed().toInt(&ok);
      // An empty entry also fails the conversion and makes a header. Items beyond the end of the
      // value list stay normal.
      if (!ok) SetHeader(i, true);
    }
  }
  SetItemIndex(std::min(index, Count() - 1));
}

void TZfdCheckListBox::LoadPickList() {
  if (def_.DataSetDef && !def_.FieldDef) def_.FieldDef = def_.DataSetDef->FindField(def_.FieldName);
  TDDField* fd = def_.FieldDef;
  if (!fd) return;
  TStrings items;
  items.SetStrings(fd->PickList()->ToStringList());
  // The event gets a local list already filled with the pick list, not the definition's own list.
  fd->DoGetPickList(this, nullptr, &items);
  showing_ = true;
  ApplyItems(items.ToStringList());
  showing_ = false;
}

void TZfdCheckListBox::SetFieldDef(TDDField* fieldDef) {
  def_.FieldDef = fieldDef;
  // Clearing the definition leaves the present items and headers in the list.
  if (!fieldDef) return;
  TStrings items;
  items.SetStrings(fieldDef->PickList()->ToStringList());
  fieldDef->DoGetPickList(this, link_.DataSet(), &items);
  showing_ = true;
  ApplyItems(items.ToStringList());
  showing_ = false;
}

void TZfdCheckListBox::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
}

quint32 TZfdCheckListBox::GetCheckedBits() const { return CheckedItemsToBits(def_.FieldDef, this); }

void TZfdCheckListBox::SetCheckedBits(quint32 bits) {
  // The earlier value is restored rather than false, so a caller that has already set the flag
  // keeps its protection.
  const bool was = showing_;
  showing_ = true;
  BitsToCheckedItems(def_.FieldDef, this, bits);
  showing_ = was;
}

// An id is a number held in the item's object slot, not a pointer to follow.
QString TZfdCheckListBox::GetCheckedIdList() const {
  QStringList ids;
  for (int i = 0; i < Count(); ++i)
    if (Checked(i)) ids << QString::number(qint64(reinterpret_cast<intptr_t>(Items()->Objects(i))));
  return ids.join(QLatin1Char(','));
}

void TZfdCheckListBox::SetCheckedIdList(const QString& ids) {
  const bool was = showing_;
  showing_ = true;
  UncheckAll();
  if (!ids.trimmed().isEmpty()) {
    for (const QString& part : ids.split(QLatin1Char(','))) {
      const int id = StrToInt(part.trimmed());
      // The search runs on after a match, so items sharing an id are checked together; an id found
      // nowhere is passed over.
      for (int i = 0; i < Count(); ++i)
        if (qint64(reinterpret_cast<intptr_t>(Items()->Objects(i))) == id) SetChecked(i, true);
    }
  }
  showing_ = was;
}

int TZfdCheckListBox::GetCheckedCount() const {
  int n = 0;
  for (int i = 0; i < Count(); ++i) n += Checked(i) ? 1 : 0;
  return n;
}

// Headers do not count against the result, and an empty list answers true.
bool TZfdCheckListBox::AllChecked() const {
  for (int i = 0; i < Count(); ++i)
    if (!Checked(i) && !Header(i)) return false;
  return true;
}

void TZfdCheckListBox::CheckAll() {
  for (int i = 0; i < Count(); ++i) SetChecked(i, true);
}

void TZfdCheckListBox::UncheckAll() {
  for (int i = 0; i < Count(); ++i) SetChecked(i, false);
}

void TZfdCheckListBox::DataChange() {
  TField* f = link_.Field();
  // A missing field or a null value shows as no checks, the same as 0.
  SetCheckedBits(f && !f->IsNull() ? quint32(f->AsInteger()) : 0);
}

// A user's check is written to the record at once.
void TZfdCheckListBox::UserChecked() {
  // The change is marked before the write is requested, and Click comes between, so click handling
  // runs ahead of the write.
  link_.SetModified();
  Click();
  ValidateEdit();
}

// This is more than a question: with a data source it asks the link to start editing. A read-only
// list answers first and leaves the record alone; a list without a data source accepts input.
bool TZfdCheckListBox::RefusesInput() { return readOnly_ || (link_.DataSource() && !link_.Edit()); }

void TZfdCheckListBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && RefusesInput()) {
    e->accept();
    return;
  }
  TDBControl::mousePressEvent(e);
}

void TZfdCheckListBox::keyPressEvent(QKeyEvent* e) {
  // Other keys pass through, so the user can still move through a list that refuses changes.
  if (e->key() == Qt::Key_Space && RefusesInput()) {
    e->accept();
    return;
  }
  TDBControl::keyPressEvent(e);
}

// Leaving writes the record while it is edited; a refused write takes the
// focus back.
void TZfdCheckListBox::focusOutEvent(QFocusEvent* e) {
  // Switching to another window or opening a popup does not count as leaving, so it triggers no
  // write.
  const bool leaving = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
  if (leaving && link_.Editing() && !ValidateEdit()) {
    // Calling QListWidget directly bypasses the focus handling of TCheckListBox when the write was
    // refused.
    QListWidget::focusOutEvent(e);
    return;
  }
  TCheckListBox::focusOutEvent(e);
}
