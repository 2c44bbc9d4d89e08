// Data-aware controls: label, edit, memo, check box, combo box, lookup
// combo box and image, each bound to one field through a field data link.
// Leaving a control writes its pending edit into the field; when the field
// refuses it, the error is shown and the focus returns to the control.
#pragma once

#include "platform/ui/DB.h"
#include "platform/ui/StdCtrls.h"

#include <QFocusEvent>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>

// Keys that change the text of an edit, so the record must be editable first.
bool IsEditingKey(QKeyEvent* e);

// The binding every data-aware control shares: data source, field name,
// read-only state, and the write-back of the pending edit on exit.
template <class Base, class QW>
class TDBControl : public Base, public TFieldLinkHolder {
 public:
  explicit TDBControl(TComponent* owner) : Base(owner) { link_.Control = dynamic_cast<TWinControl*>(this); }
  // The link goes quietly: the derived control is gone by now.
  ~TDBControl() override {
    link_.OnDataChange.Clear();
    link_.OnEditingChange.Clear();
    link_.OnUpdateData.Clear();
    link_.OnActiveChange.Clear();
    link_.SetDataSource(nullptr);
  }

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* ds) {
    if (ds) ds->FreeNotification(this);
    link_.SetDataSource(ds);
  }
  QString DataField() const { return link_.FieldName(); }
  void SetDataField(const QString& v) { link_.SetFieldName(v); }
  TField* Field() const { return link_.Field(); }
  TFieldDataLink* DataLink() override { return &link_; }
  void Notification(TComponent* c, TOperation op) override {
    Base::Notification(c, op);
    if (op == TOperation::opRemove && c == link_.DataSource()) link_.SetDataSource(nullptr);
  }
  // Writes the pending edit; on failure shows the error, gives the focus
  // back and answers false.
  bool ValidateEdit() {
    try {
      link_.UpdateRecord();
      return true;
    } catch (const Exception& e) {
      std::shared_ptr<Exception> kept(e.clone());
      QW* self = this;
      QTimer::singleShot(0, self, [this, kept] {
        RunShowingException([&] {
          if constexpr (std::is_base_of_v<TWinControl, Base>) this->SetFocus();
          Refused();
        });
        ShowException(*kept);
      });
    }
    return false;
  }

 protected:
  // Called as the focus comes back after a refused value.
  virtual void Refused() {}
  void focusOutEvent(QFocusEvent* e) override {
    // Switching windows or opening a popup is not leaving the control.
    const bool leaving = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
    if (leaving && link_.Modified() && !ValidateEdit()) {
      QW::focusOutEvent(e);  // the exit event does not run
      return;
    }
    Base::focusOutEvent(e);
  }
  TFieldDataLink link_;
};

class TDBText : public TDBControl<TLabel, QLabel> {
  VIVUR_CLASS(TDBText)
 public:
  explicit TDBText(TComponent* owner);

 private:
  void DataChange();
};

class TDBEdit : public TDBControl<TEdit, QLineEdit> {
  VIVUR_CLASS(TDBEdit)
 public:
  explicit TDBEdit(TComponent* owner);
  ~TDBEdit() override;
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void Refused() override { selectAll(); }

 private:
  void DataChange();
  void UpdateReadOnly();
  void UserEdited();
  bool focused_ = false;
};

class TDBMemo : public TDBControl<TMemo, QPlainTextEdit> {
  VIVUR_CLASS(TDBMemo)
 public:
  explicit TDBMemo(TComponent* owner);
  ~TDBMemo() override;
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void DataChange();
  void UpdateReadOnly();
  bool showing_ = false;
};

class TDBCheckBox : public TDBControl<TCheckBox, QCheckBox> {
  VIVUR_CLASS(TDBCheckBox)
 public:
  explicit TDBCheckBox(TComponent* owner);
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v) { link_.SetReadOnly(v); }
  // Texts of a non-boolean field that mean checked and unchecked; several
  // separated by ';', the first is written.
  QString ValueChecked() const { return valueChecked_; }
  void SetValueChecked(const QString& v);
  QString ValueUnchecked() const { return valueUnchecked_; }
  void SetValueUnchecked(const QString& v);

 protected:
  void nextCheckState() override;

 private:
  void DataChange();
  void UpdateData();
  TCheckBoxState FieldState() const;
  QString valueChecked_ = QStringLiteral("True");
  QString valueUnchecked_ = QStringLiteral("False");
};

class TDBComboBox : public TDBControl<TComboBox, QComboBox> {
  VIVUR_CLASS(TDBComboBox)
 public:
  explicit TDBComboBox(TComponent* owner);
  ~TDBComboBox() override;
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v) { link_.SetReadOnly(v); }

 protected:
  // Shows the field; writes the chosen text into it.
  virtual void DataChange();
  virtual void UpdateData();
  void UserChanged();
  bool showing_ = false;
};

// A list of the field's possible texts; choosing an item writes its text.
class TDBListBox : public TDBControl<TListBox, QListWidget> {
  VIVUR_CLASS(TDBListBox)
 public:
  explicit TDBListBox(TComponent* owner);
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v) { link_.SetReadOnly(v); }
  void Click() override;

 protected:
  virtual void DataChange();
  virtual void UpdateData();
  bool showing_ = false;
};

// Radio buttons for the field's values: Values[i] is written for item i
// (the item's caption when Values has no line i).
class TDBRadioGroup : public TDBControl<TRadioGroup, QGroupBox> {
  VIVUR_CLASS(TDBRadioGroup)
 public:
  explicit TDBRadioGroup(TComponent* owner);
  ~TDBRadioGroup() override;
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v) { link_.SetReadOnly(v); }
  TStrings* Values() const { return values_.get(); }
  void Click() override;

 protected:
  virtual void DataChange();
  virtual void UpdateData();
  bool showing_ = false;

 private:
  std::unique_ptr<TStrings> values_;
};

// The list dataset's records, ListField shown; KeyField of the chosen
// record is stored into DataField. Shared by the lookup list and combo.
class TLookupList {
 public:
  QVariantList Keys;
  QStringList Texts;
  // Reads the list without moving the list dataset's cursor.
  void Read(TDataSet* listDataSet, const QString& keyField, const QString& listField);
  int IndexOf(const QVariant& key) const;
};

// The list side of a lookup control: the list dataset's source and the key
// and list fields. Any change to them, or to the list dataset, calls the
// control back.
class TLookupSource {
 public:
  explicit TLookupSource(std::function<void()> changed);
  ~TLookupSource();
  TLookupSource(const TLookupSource&) = delete;
  TLookupSource& operator=(const TLookupSource&) = delete;
  TDataSource* DataSource() const { return link_.DataSource(); }
  // The control is told when the source goes (FreeNotification).
  void SetDataSource(TComponent* control, TDataSource* ds);
  QString KeyField() const { return keyField_; }
  void SetKeyField(const QString& v);
  QString ListField() const { return listField_; }
  void SetListField(const QString& v);
  // From the control's Notification: a freed source is let go.
  void Removed(TComponent* c);
  TLookupList Read() const;

 private:
  class TListLink : public TDataLink {
   public:
    TLookupSource* source = nullptr;
   protected:
    void ActiveChanged() override {
      if (source) source->changed_();
    }
    void DataSetChanged() override {
      if (source) source->changed_();
    }
    void RecordChanged(TField*) override {}
    void DataSetScrolled(int) override {}
  };
  std::function<void()> changed_;
  TListLink link_;
  QString keyField_, listField_;
};

class TDBLookupListBox : public TDBControl<TListBox, QListWidget> {
  VIVUR_CLASS(TDBLookupListBox)
 public:
  explicit TDBLookupListBox(TComponent* owner);
  ~TDBLookupListBox() override;
  TDataSource* ListSource() const { return lookup_.DataSource(); }
  void SetListSource(TDataSource* ds) { lookup_.SetDataSource(this, ds); }
  QString KeyField() const { return lookup_.KeyField(); }
  void SetKeyField(const QString& v) { lookup_.SetKeyField(v); }
  QString ListField() const { return lookup_.ListField(); }
  void SetListField(const QString& v) { lookup_.SetListField(v); }
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v) { link_.SetReadOnly(v); }
  QVariant KeyValue() const;
  void SetKeyValue(const QVariant& key);
  void Notification(TComponent* c, TOperation op) override;
  void Click() override;

 private:
  void ListChanged();
  void DataChange();
  TLookupSource lookup_;
  TLookupList list_;
  bool showing_ = false;
};

// Shows ListField of the list dataset's records and stores the chosen
// record's KeyField into DataField.
class TDBLookupComboBox : public TDBControl<TComboBox, QComboBox> {
  VIVUR_CLASS(TDBLookupComboBox)
 public:
  explicit TDBLookupComboBox(TComponent* owner);
  ~TDBLookupComboBox() override;
  TDataSource* ListSource() const { return lookup_.DataSource(); }
  void SetListSource(TDataSource* ds) { lookup_.SetDataSource(this, ds); }
  QString KeyField() const { return lookup_.KeyField(); }
  void SetKeyField(const QString& v) { lookup_.SetKeyField(v); }
  QString ListField() const { return lookup_.ListField(); }
  void SetListField(const QString& v) { lookup_.SetListField(v); }
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v) { link_.SetReadOnly(v); }
  QVariant KeyValue() const;
  // Selects a key: stores it in the field at once.
  void SetKeyValue(const QVariant& key);
  void Notification(TComponent* c, TOperation op) override;

 private:
  void ListChanged();
  void DataChange();
  void UserSelected(int index);
  TLookupSource lookup_;
  QVariantList keys_;
  bool showing_ = false;
};

class TDBImage : public TDBControl<TWidgetControl<QLabel, TWinControl>, QLabel> {
  VIVUR_CLASS(TDBImage)
 public:
  explicit TDBImage(TComponent* owner);
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v) { link_.SetReadOnly(v); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  QImage Picture() const { return picture_; }
  // A new picture for the field (written back as PNG); false when the
  // record may not be edited.
  bool SetPicture(const QImage& image);
  void CopyToClipboard() const;
  void CutToClipboard();
  void PasteFromClipboard();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void Resized() override;

 private:
  void DataChange();
  void UpdateData();
  void ShowPicture();
  QImage picture_;
  bool stretch_ = false;
  bool center_ = true;
};
