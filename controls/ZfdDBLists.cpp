/*
 * Loads captions and stored values from a field definition into the choice controls and translates
 * between what is shown and what the field holds. ReloadLists keeps one copy of both lists, with a
 * hash of positions for each, and RefreshItems carries that copy over to the widget. The list box
 * and the combo then show the field's value through ShowValue, while UpdateData goes the opposite
 * way, from the selection to the field's text. Items must be loaded before a value can be found
 * among them, so binding and loading refresh them after their other steps.
 */
#include "controls/ZfdDBLists.h"

#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

// A boolean's captions are split at the semicolon, so "Yes;No" gives two items and no values, and
// ValueAt then falls back on the captions. Without a definition both output lists stay untouched.
bool LoadPickItems(TObject* sender, TDDField* fd, TDataSet* ds, QStringList& items, QStringList& values) {
  if (!fd) return false;
  if (fd->DataType() == dftBoolean) {
    items = fd->BoolDisplayVals.split(QLatin1Char(';'));
    values.clear();
  } else {
    items = fd->PickList()->ToStringList();
    values = fd->ValueList()->ToStringList();
  }
  // The definition's events may fit both lists to the current record.
  if (ds && (fd->OnGetPickList || fd->OnGetValueList)) {
    TStrings i, v;
    i.SetStrings(items);
    v.SetStrings(values);
    // Both lists are filled before either event runs, and the events work on temporary copies that
    // replace the output afterwards.
    fd->DoGetPickList(sender, ds, &i);
    fd->DoGetValueList(sender, ds, &v);
    items = i.ToStringList();
    values = v.ToStringList();
  }
  return true;
}

namespace {

// Puts the items into the widget when they differ from what it holds.
void SetWidgetItems(TStrings* target, const QStringList& items) {
  // The counts are compared first, which keeps the index of the loop below within both lists.
  if (target->Count() == items.size()) {
    bool same = true;
    for (int i = 0; i < items.size() && same; ++i) same = target->Strings(i) == items[i];
    if (same) return;
  }
  target->SetStrings(items);
}

// Walks backwards because a later insert replaces an earlier one: for A, B, A it stores A at 2, B
// at 1, then A at 0.
QHash<QString, int> Positions(const QStringList& list) {
  QHash<QString, int> pos;
  pos.reserve(list.size());
  for (int i = list.size() - 1; i >= 0; --i) pos.insert(list[i], i);  // the first of equal lines wins
  return pos;
}

}  // namespace

bool TZfdDBChoiceBase::ReloadLists(TObject* sender, TDataSet* ds) {
  TDDField* fd = ItemsDef();
  if (!fd) return false;
  const bool perRecord = ds && (fd->OnGetPickList || fd->OnGetValueList);
  const bool boolean = fd->DataType() == dftBoolean;
  // Nothing is read again while the definition, both change counts and a boolean's captions are as
  // they were at the last load. Per-record events bypass this, as their answer may differ for each
  // record.
  if (!perRecord && fd == loadedDef_ && pickStamp_ == fd->PickList()->ChangeCount() &&
      valueStamp_ == fd->ValueList()->ChangeCount() && (!boolean || loadedBoolVals_ == fd->BoolDisplayVals))
    return false;
  QStringList items, values;
  LoadPickItems(sender, fd, ds, items, values);
  if (!def_.FieldDef) values.clear();  // design time shows the captions only
  // Lists fitted to one record must not pass for the definition's own, so the null makes the next
  // call load again.
  loadedDef_ = perRecord ? nullptr : fd;
  pickStamp_ = fd->PickList()->ChangeCount();
  valueStamp_ = fd->ValueList()->ChangeCount();
  loadedBoolVals_ = fd->BoolDisplayVals;
  // New values are taken over even when the items are equal and the answer is false; a caller that
  // needs the values cannot rely on the result alone.
  if (values != storedValues_) {
    storedValues_ = values;
    valuePos_ = Positions(storedValues_);
  }
  if (items == loadedItems_) return false;
  loadedItems_ = items;
  itemPos_ = Positions(loadedItems_);
  return true;
}

// Stored values go before captions. With values 1, 2 and items Yes, No, both "2" and "No" give
// index 1.
int TZfdDBChoiceBase::IndexOfValue(const QString& value) const {
  const int i = valuePos_.value(value, -1);
  return i >= 0 ? i : itemPos_.value(value, -1);
}

// With the single value "M" and the items Male, Female, index 0 gives "M" and index 1 gives
// "Female". A negative index, meaning no selection, gives a null string.
QString TZfdDBChoiceBase::ValueAt(int i) const {
  if (i < 0) return QString();
  return i < storedValues_.size() ? storedValues_[i] : (i < loadedItems_.size() ? loadedItems_[i] : QString());
}

TDDField* TZfdDBChoiceBase::ItemsDef() const {
  if (def_.FieldDef) return def_.FieldDef;
  // This base is no component itself; the cast crosses over to the component side of the control
  // that inherits both.
  auto* c = dynamic_cast<const TComponent*>(this);
  if (c && c->HasState(csDesigning) && def_.DataSetDef) return def_.DataSetDef->FindField(def_.FieldName);
  return nullptr;
}

// ---- TZfdDBListBox

VIVUR_DEFINE_CLASS(TZfdDBListBox, TDBListBox, CreatableFactory<TZfdDBListBox>(), [](TClassBuilder<TZfdDBListBox>& b) {
  b.Object("BoundLabel", &TZfdDBListBox::BoundLabel);
  PublishZfdDefProps(b);
})

TZfdDBListBox::TZfdDBListBox(TComponent* owner) : TZfdCompanions<TDBListBox>(owner) {
  boundLabel_ = Create<TZfdBoundLabel>(this);
  // CompanionRemoved clears boundLabel_ when the label goes, so that no pointer to a freed label
  // stays behind.
  boundLabel_->FreeNotification(this);
}

void TZfdDBListBox::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
  RefreshItems();
}

void TZfdDBListBox::Loaded() {
  TZfdCompanions<TDBListBox>::Loaded();
  RefreshItems();
}

void TZfdDBListBox::RefreshItems() {
  // Property setters call this while the form is still being read; Loaded repeats it once
  // everything is in place.
  if (HasState(csLoading)) return;
  // The count is compared as well, because the widget may hold other items than the loaded ones
  // although the definition has not changed.
  if (ReloadLists(this, link_.DataSet()) || Items()->Count() != loadedItems_.size()) {
    showing_ = true;
    // The selection is put back by index after the items are replaced, and ShowValue then corrects
    // it from the field.
    const int index = ItemIndex();
    SetWidgetItems(Items(), loadedItems_);
    SetItemIndex(index);
    showing_ = false;
  }
  ShowValue();
}

// No field, or a value found in neither list, removes the selection. An index that is already
// right is left alone.
void TZfdDBListBox::ShowValue() {
  TField* f = Field();
  const int i = f ? IndexOfValue(f->Text()) : -1;
  if (i == ItemIndex()) return;
  showing_ = true;
  SetItemIndex(i);
  showing_ = false;
}

void TZfdDBListBox::UpdateData() { Field()->SetText(ValueAt(ItemIndex())); }

// ---- TZfdDBComboBox

VIVUR_DEFINE_CLASS(TZfdDBComboBox, TDBComboBox, CreatableFactory<TZfdDBComboBox>(),
                   [](TClassBuilder<TZfdDBComboBox>& b) {
                     b.Object("BoundLabel", &TZfdDBComboBox::BoundLabel);
                     PublishZfdDefProps(b);
                     b.Prop("AutoComplete", TPropKind::Boolean, &TZfdDBComboBox::AutoComplete,
                            &TZfdDBComboBox::SetAutoComplete)
                         .Def(1);
                   })

TZfdDBComboBox::TZfdDBComboBox(TComponent* owner) : TZfdCompanions<TDBComboBox>(owner) {
  boundLabel_ = Create<TZfdBoundLabel>(this);
  boundLabel_->FreeNotification(this);
}

void TZfdDBComboBox::SetFieldDesc(const QString& v) {
  def_.FieldDesc = v;
  if (HasState(csDesigning)) SetText(QLatin1Char('<') + v + QLatin1Char('>'));
}

void TZfdDBComboBox::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
  RefreshItems();
}

void TZfdDBComboBox::Loaded() {
  TZfdCompanions<TDBComboBox>::Loaded();
  RefreshItems();
  // Comes after RefreshItems, which may set the item index; the field's value is not shown at
  // design time, so the caption stays.
  if (HasState(csDesigning)) SetText(QLatin1Char('<') + def_.FieldDesc + QLatin1Char('>'));
}

void TZfdDBComboBox::RefreshItems() {
  if (HasState(csLoading)) return;
  if (ReloadLists(this, link_.DataSet()) || Items()->Count() != loadedItems_.size()) {
    showing_ = true;
    const int index = ItemIndex();
    SetWidgetItems(Items(), loadedItems_);
    // Set only if replacing the items has moved the index, so an unchanged selection is not set a
    // second time.
    if (ItemIndex() != index) SetItemIndex(index);
    showing_ = false;
  }
  if (!HasState(csDesigning)) ShowValue();
}

// In the styles with an edit, the typed text is looked up among the captions: with items Male,
// Female and values 1, 2, "Female" gives "2". Text that matches no caption, or whose item has no
// stored value, is returned as it stands.
QString TZfdDBComboBox::GetComboText() const {
  if (Style() == csDropDown || Style() == csSimple) {
    const QString t = GetText();
    const int i = IndexOfItem(t);
    return i >= 0 && i < storedValues_.size() ? storedValues_[i] : t;
  }
  return ValueAt(ItemIndex());
}

void TZfdDBComboBox::SetComboText(const QString& value) {
  // Compares stored values, not captions, so a text that already stands for the value is not
  // written again.
  if (GetComboText() == value) return;
  showing_ = true;
  if (Style() == csDropDown) {
    // The edit text: the caption of the value's stored place, else the value.
    const int i = IndexOfStoredValue(value);
    SetText(i >= 0 && i < loadedItems_.size() ? loadedItems_[i] : value);
  } else {
    const int i = IndexOfValue(value);
    SetItemIndex(i);
    // A value outside both lists is still passed on as text, so that it can be shown without an
    // item.
    if (i < 0 && !value.isEmpty()) SetText(value);
    // Also reached for an empty value, which the line above passes over: the edit of the simple
    // style is then emptied.
    if (Style() == csSimple && ItemIndex() < 0) {
      const int v = IndexOfStoredValue(value);
      SetText(v >= 0 && v < loadedItems_.size() ? loadedItems_[v] : value);
    }
  }
  showing_ = false;
}

void TZfdDBComboBox::ShowValue() {
  if (HasState(csDesigning)) return;
  // While the list is dropped down the user is choosing, and a record change must not move the
  // selection under them.
  if (Style() != csSimple && DroppedDown()) return;
  TField* f = Field();
  if (!f) {
    TDBComboBox::DataChange();
    return;
  }
  SetComboText(f->Text());
}

void TZfdDBComboBox::UpdateData() { Field()->SetText(GetComboText()); }

void TZfdDBComboBox::keyPressEvent(QKeyEvent* e) {
  TField* f = Field();
  // Delete with Shift, Ctrl or Alt goes on to the inherited handler. A plain Delete is accepted
  // even when Edit refuses, so it does not reach the edit text.
  if (e->key() == Qt::Key_Delete && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
      f && link_.CanModify()) {
    // Delete empties the field whatever the style.
    if (link_.Edit()) f->Clear();
    e->accept();
    return;
  }
  TZfdCompanions<TDBComboBox>::keyPressEvent(e);
}

void TZfdDBComboBox::focusOutEvent(QFocusEvent* e) {
  // Switching to another window or opening a popup does not count as leaving the control.
  const bool leaving = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
  // TComboBox is called directly on this path, which bypasses the data-aware handlers between it
  // and this class.
  if (leaving && FocusLeavesFrame(this)) {
    // Into another screen frame: nothing written, nothing checked.
    TComboBox::focusOutEvent(e);
    return;
  }
  TZfdCompanions<TDBComboBox>::focusOutEvent(e);
}

// ---- TZfdDBRadioGroup

VIVUR_DEFINE_CLASS(TZfdDBRadioGroup, TDBRadioGroup, CreatableFactory<TZfdDBRadioGroup>(),
                   [](TClassBuilder<TZfdDBRadioGroup>& b) {
                     PublishZfdDefProps(b);
                     // The values come from the field definition.
                     b.Republish("Values").NotStored();
                   })

TZfdDBRadioGroup::TZfdDBRadioGroup(TComponent* owner) : TDBRadioGroup(owner) {
  SetCaption(def_.FieldDesc);
}

void TZfdDBRadioGroup::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
  RefreshItems();
  // The inherited DataChange is called because the class's own would load the lists a second time.
  TDBRadioGroup::DataChange();
}

void TZfdDBRadioGroup::RefreshItems() {
  if (HasState(csLoading)) return;
  // The result is not used: values can change while the captions stay equal, so both lists are
  // compared with the widget's below.
  ReloadLists(this, link_.DataSet());
  showing_ = true;
  SetWidgetItems(Items(), loadedItems_);
  SetWidgetItems(Values(), storedValues_);
  showing_ = false;
}

// ---- TZfdDBCheckBox

VIVUR_DEFINE_CLASS(TZfdDBCheckBox, TDBCheckBox, CreatableFactory<TZfdDBCheckBox>(),
                   [](TClassBuilder<TZfdDBCheckBox>& b) { PublishZfdDefProps(b); })

TZfdDBCheckBox::TZfdDBCheckBox(TComponent* owner) : TDBCheckBox(owner) { SetCaption(def_.FieldDesc); }

void TZfdDBCheckBox::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
}

// ---- the lookup controls

template <class Base, TZfdCtrlKind Kind>
TZfdDBLookup<Base, Kind>::TZfdDBLookup(TComponent* owner) : TZfdCompanions<Base>(owner) {
  boundLabel_ = Create<TZfdBoundLabel>(this);
  boundLabel_->FreeNotification(this);
}

template <class Base, TZfdCtrlKind Kind>
void TZfdDBLookup<Base, Kind>::SetDefFieldDef(TDDField* f) {
  def_.FieldDef = f;
  if (!f || !f->LookupDataSet) return;
  // One list source is made on first need and reused when another definition is set.
  if (!listSource_) listSource_ = Create<TDataSource>(this);
  listSource_->SetDataSet(f->LookupDataSet);
  this->SetKeyField(f->LookupKeyFields);
  this->SetListField(f->LookupResultField);
  // Comes last, so the key and list fields are already named when the list source arrives.
  this->SetListSource(listSource_);
}

template <class Base, TZfdCtrlKind Kind>
void TZfdDBLookup<Base, Kind>::BindData(TDataSource* src, const QString& field) {
  this->SetDataSource(src);
  this->SetDataField(field);
}

// The template's members are defined in this source file, so other units can link only to the
// bases instantiated here; a further base needs its own line.
template class TZfdDBLookup<TDBLookupListBox, TZfdCtrlKind::DBLookupListBox>;
template class TZfdDBLookup<TDBLookupComboBox, TZfdCtrlKind::DBLookupComboBox>;

namespace {
template <class T>
void PublishLookup(TClassBuilder<T>& b) {
  b.template Object<TZfdBoundLabel>("BoundLabel", &T::BoundLabel);
  PublishZfdDefProps(b);
}
}  // namespace

VIVUR_DEFINE_CLASS(TZfdDBLookupListBox, TDBLookupListBox, CreatableFactory<TZfdDBLookupListBox>(),
                   [](TClassBuilder<TZfdDBLookupListBox>& b) { PublishLookup(b); })
VIVUR_DEFINE_CLASS(TZfdDBLookupComboBox, TDBLookupComboBox, CreatableFactory<TZfdDBLookupComboBox>(),
                   [](TClassBuilder<TZfdDBLookupComboBox>& b) { PublishLookup(b); })

bool TZfdDBLookupComboBox::ListActive() const {
  const TDataSource* src = ListSource();
  return src && src->DataSet() && src->DataSet()->Active();
}

void TZfdDBLookupComboBox::paintEvent(QPaintEvent* e) {
  if (!HasState(csDesigning)) {
    TZfdDBLookup::paintEvent(e);
    return;
  }
  QPainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  opt.direction = layoutDirection();  // the button's side follows the box's direction
  p.fillRect(rect(), palette().color(QPalette::Base));
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  frame.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &p, this);

  const QRect button = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
  QStyleOptionButton bopt;
  bopt.initFrom(this);
  bopt.rect = button;
  bopt.state |= QStyle::State_Raised;
  // Without an open list the button is drawn disabled, even if the control itself is enabled.
  if (!ListActive() || !isEnabled()) {
    bopt.state &= ~QStyle::State_Enabled;
    bopt.palette.setCurrentColorGroup(QPalette::Disabled);
  }
  style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bopt, &p, this);
  // Copied from the button's options, so the disabled state and palette carry over to the arrow,
  // which is inset by 3 pixels on each side.
  QStyleOption arrow = bopt;
  arrow.rect = button.adjusted(3, 3, -3, -3);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);

  const QRect textRect = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  const bool focused = hasFocus();
  if (focused) p.fillRect(textRect, palette().color(QPalette::Highlight));
  p.setPen(palette().color(focused ? QPalette::HighlightedText : QPalette::Text));
  p.setFont(font());
  p.setLayoutDirection(layoutDirection());  // the text starts on the box's leading side
  p.drawText(textRect.adjusted(2, 0, -2, 0), int(Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine),
             QLatin1Char('<') + def_.FieldDesc + QLatin1Char('>'));
}
