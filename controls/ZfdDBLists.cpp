#include "controls/ZfdDBLists.h"

#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"

#include <QKeyEvent>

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
    fd->DoGetPickList(sender, ds, &i);
    fd->DoGetValueList(sender, ds, &v);
    items = i.ToStringList();
    values = v.ToStringList();
  }
  return true;
}

namespace {

// Puts the items into the widget only when they changed: reloading a long
// list on every record would cost more than the record itself.
void SetItemsIfChanged(TStrings* target, const QStringList& items) {
  if (target->Count() == items.size()) {
    bool same = true;
    for (int i = 0; i < items.size() && same; ++i) same = target->Strings(i) == items[i];
    if (same) return;
  }
  target->SetStrings(items);
}

// The index of a stored value: among the values, else among the items.
int IndexOfValue(const QString& value, const QStringList& values, TStrings* items) {
  int i = values.indexOf(value);
  if (i < 0) i = items->IndexOf(value);
  return i;
}

QString ValueAt(int i, const QStringList& values, TStrings* items) {
  if (i < 0) return QString();
  return i < values.size() ? values[i] : (i < items->Count() ? items->Strings(i) : QString());
}

}  // namespace

TDDField* TZfdDBChoiceBase::ItemsDef() const {
  if (def_.FieldDef) return def_.FieldDef;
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
  if (HasState(csLoading)) return;
  TDDField* fd = ItemsDef();
  QStringList items;
  if (LoadPickItems(this, fd, link_.DataSet(), items, storedValues_)) {
    if (!def_.FieldDef) storedValues_.clear();  // design time shows captions only
    showing_ = true;
    const int index = ItemIndex();
    SetItemsIfChanged(Items(), items);
    SetItemIndex(index);
    showing_ = false;
  }
  ShowValue();
}

void TZfdDBListBox::ShowValue() {
  TField* f = Field();
  showing_ = true;
  SetItemIndex(f ? IndexOfValue(f->Text(), storedValues_, Items()) : -1);
  showing_ = false;
}

void TZfdDBListBox::UpdateData() { Field()->SetText(ValueAt(ItemIndex(), storedValues_, Items())); }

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
  if (HasState(csDesigning)) SetText(QLatin1Char('<') + def_.FieldDesc + QLatin1Char('>'));
}

void TZfdDBComboBox::RefreshItems() {
  if (HasState(csLoading)) return;
  QStringList items;
  if (LoadPickItems(this, ItemsDef(), link_.DataSet(), items, storedValues_)) {
    if (!def_.FieldDef) storedValues_.clear();
    showing_ = true;
    const int index = ItemIndex();
    SetItemsIfChanged(Items(), items);
    if (ItemIndex() != index) SetItemIndex(index);
    showing_ = false;
  }
  if (!HasState(csDesigning)) ShowValue();
}

QString TZfdDBComboBox::GetComboText() const {
  if (Style() == csDropDown || Style() == csSimple) {
    const QString t = GetText();
    const int i = Items()->IndexOf(t);
    return i >= 0 && i < storedValues_.size() ? storedValues_[i] : t;
  }
  return ValueAt(ItemIndex(), storedValues_, Items());
}

void TZfdDBComboBox::SetComboText(const QString& value) {
  if (GetComboText() == value) return;
  showing_ = true;
  // An editable combo first takes the value as its text (no item then).
  if (Style() == csDropDown) SetText(value);
  if (Style() != csDropDown) {
    const int i = IndexOfValue(value, storedValues_, Items());
    SetItemIndex(i);
    if (i < 0 && !value.isEmpty()) SetText(value);
  }
  if ((Style() == csDropDown || Style() == csSimple) && ItemIndex() < 0) {
    const int i = storedValues_.indexOf(value);
    SetText(i >= 0 && i < Items()->Count() ? Items()->Strings(i) : value);
  }
  showing_ = false;
}

void TZfdDBComboBox::ShowValue() {
  if (HasState(csDesigning)) return;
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
  const bool leaving = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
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
  TDBRadioGroup::DataChange();
}

void TZfdDBRadioGroup::RefreshItems() {
  if (HasState(csLoading)) return;
  QStringList items;
  if (!LoadPickItems(this, ItemsDef(), link_.DataSet(), items, storedValues_)) return;
  if (!def_.FieldDef) storedValues_.clear();
  showing_ = true;
  SetItemsIfChanged(Items(), items);
  SetItemsIfChanged(Values(), storedValues_);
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
  if (!listSource_) listSource_ = Create<TDataSource>(this);
  listSource_->SetDataSet(f->LookupDataSet);
  this->SetKeyField(f->LookupKeyFields);
  this->SetListField(f->LookupResultField);
  this->SetListSource(listSource_);
}

template <class Base, TZfdCtrlKind Kind>
void TZfdDBLookup<Base, Kind>::BindData(TDataSource* src, const QString& field) {
  this->SetDataSource(src);
  this->SetDataField(field);
}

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
