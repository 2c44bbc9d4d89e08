// Data sources and data links: how controls follow a dataset. A data
// source observes one dataset and hands its notifications to the links of
// the controls bound to it; a link keeps a window of buffered records (the
// rows a grid shows) and the active record's place in it; a field data link
// binds one control to one field, with the control's pending edit written
// back when the dataset asks for it.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/Registry.h"
#include "platform/ui/ShowException.h"

#include <vector>

class TDataLink;
class TDataSource;
class TWinControl;

using TDataChangeEvent = Event<void(TObject* Sender, TField* Field)>;

class TDataSource : public TComponent, public TDataSetObserver {
  VIVUR_CLASS(TDataSource)
 public:
  explicit TDataSource(TComponent* owner);
  ~TDataSource() override;
  void BeforeDestruction() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* ds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Typing into a bound control puts the dataset into edit state.
  bool AutoEdit() const { return autoEdit_; }
  void SetAutoEdit(bool v) { autoEdit_ = v; }
  // The dataset's state, dsInactive while disabled or unbound.
  TDataSetState State() const;
  // Puts the dataset into edit state when AutoEdit allows it.
  void Edit();

  TNotifyEvent OnStateChange;
  TDataChangeEvent OnDataChange;
  TNotifyEvent OnUpdateData;

  void DataEvent(TDataSet* DataSet, TDataEvent Event, intptr_t Info) override;
  void DataSetFreed(TDataSet* DataSet) override;

 private:
  friend class TDataLink;
  void AddLink(TDataLink* l);
  void RemoveLink(TDataLink* l);
  void NotifyLinks(TDataEvent event, intptr_t info);
  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  bool autoEdit_ = true;
  TDataSetState state_ = TDataSetState::dsInactive;
  std::vector<TDataLink*> links_;
};

class TDataLink : public TObject {
 public:
  TDataLink();
  ~TDataLink() override;
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;

  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* ds);
  TDataSet* DataSet() const;
  // Bound to an open dataset through an enabled source.
  bool Active() const { return active_; }
  // The dataset is in edit or insert state (and the link is active).
  bool Editing() const { return editing_; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

  // The window of buffered records: BufferCount rows from the 1-based
  // position FirstRecNo; ActiveRecord is the current record's index in it.
  int BufferCount() const { return bufferCount_; }
  void SetBufferCount(int v);
  int FirstRecNo() const { return firstRecNo_; }
  int ActiveRecord() const;
  // Rows of the window that hold records.
  int RecordCount() const;

  // Puts the dataset into edit state; false when the link may not.
  bool Edit();
  // Stores the control's pending edit (UpdateData) without feedback of the
  // record changes it causes.
  void UpdateRecord();

 protected:
  friend class TDataSource;
  virtual void ActiveChanged() {}
  virtual void CheckBrowseMode() {}
  virtual void DataSetChanged() { RecordChanged(nullptr); }
  virtual void DataSetScrolled(int distance) { DataSetChanged(); }
  virtual void EditingChanged() {}
  // Sets `field` to null once a control took the focus for it.
  virtual void FocusControl(TField*& field) {}
  virtual void LayoutChanged() { DataSetChanged(); }
  virtual void RecordChanged(TField* field) {}
  virtual void UpdateData() {}
  bool Updating() const { return updating_; }

 private:
  void DataEvent(TDataEvent event, intptr_t info);
  void UpdateState();
  void SyncWindow();
  TDataSource* dataSource_ = nullptr;
  bool active_ = false;
  bool editing_ = false;
  bool readOnly_ = false;
  bool updating_ = false;
  int bufferCount_ = 1;
  int firstRecNo_ = 1;
};

// One control bound to one field of the source's dataset.
class TFieldDataLink : public TDataLink {
 public:
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v);
  TField* Field() const { return field_; }
  // The control that takes the focus when the dataset asks for the field.
  TWinControl* Control = nullptr;
  // The field may be changed through this link now.
  bool CanModify() const;
  // The control's text differs from the field: written back on UpdateData.
  bool Modified() const { return modified_; }
  void SetModified() { modified_ = true; }
  // Gives up the pending edit and shows the field's value again.
  void Reset();

  TNotifyEvent OnDataChange;
  TNotifyEvent OnEditingChange;
  TNotifyEvent OnUpdateData;
  TNotifyEvent OnActiveChange;

 protected:
  void ActiveChanged() override;
  void EditingChanged() override;
  void FocusControl(TField*& field) override;
  void LayoutChanged() override;
  void RecordChanged(TField* field) override;
  void UpdateData() override;

 private:
  void UpdateField();
  QString fieldName_;
  TField* field_ = nullptr;
  bool modified_ = false;
};

// Rows of a dataset as grids show them: while a record is being inserted
// it has a row of its own (at InsertRecNo) and the rows after it move down.
// The 1-based record of a 0-based row (0 for the inserted record's row),
// the row of the current record and the number of rows.
int RecNoOfViewRow(const TDataSet* ds, int row);
int CurrentViewRow(const TDataSet* ds);
int ViewRowCount(const TDataSet* ds);

// A control bound to one field through a field data link.
class TFieldLinkHolder {
 public:
  virtual ~TFieldLinkHolder() = default;
  virtual TFieldDataLink* DataLink() = 0;
};

// Asks the user to confirm an action (the client's question box); the
// default asks with a plain Qt box.
using TConfirmHandler = std::function<bool(const QString& question)>;
void SetConfirmHandler(TConfirmHandler handler);
bool ConfirmAction(const QString& question);
