// The dataset: states and the events around them, navigation, editing, the
// field list, bookmarks, Locate/Lookup and the notifications its observers
// (the user interface's data sources) receive. Storage is the subclass's:
// records are addressed by their position in the dataset's current view
// (index order, filter and status filter applied).
#pragma once

#include "platform/data/Field.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

class TDataSet;

class TDataSetObserver {
 public:
  virtual ~TDataSetObserver() = default;
  // Info: the TField* for deFieldChange and deFocusControl, the distance
  // for deDataSetScroll, 0 otherwise.
  virtual void DataEvent(TDataSet* DataSet, TDataEvent Event, intptr_t Info) = 0;
  // The dataset is being destroyed: forget it (it must not be used any more).
  virtual void DataSetFreed(TDataSet* DataSet) {}
};

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet* DataSet, bool& Accept)>;
enum class TDataAction : uint8_t { daFail, daAbort, daRetry };
using TDataSetErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;

class TDataSet : public TObject {
 public:
  TDataSet();
  ~TDataSet() override;
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  QString Name;

  // ---- fields ----
  TFields& Fields() { return fields_; }
  const TFields& Fields() const { return fields_; }
  TFieldDefs& FieldDefs() { return fieldDefs_; }
  const TFieldDefs& FieldDefs() const { return fieldDefs_; }
  TField* FindField(const QString& name) const { return fields_.FindField(name); }
  TField* FieldByName(const QString& name) const;
  // Values of several fields ("a;b") as one value or a list.
  QVariant FieldValues(const QString& names) const;
  // Creates a field of a definition's type owned by this dataset.
  TField* CreateField(const TFieldDef& def);
  // Creates and attaches a field of the given class.
  template <typename F>
  F* AddField(const QString& name, TFieldKind kind = TFieldKind::fkData) {
    auto f = std::make_unique<F>();
    F* p = f.get();
    p->FieldName = name;
    p->FieldKind = kind;
    adoptField(std::move(f));
    return p;
  }
  void AdoptField(std::unique_ptr<TField> f) { adoptField(std::move(f)); }

  // ---- state ----
  TDataSetState State() const { return state_; }
  bool Active() const { return state_ != TDataSetState::dsInactive; }
  void SetActive(bool on);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  bool IsEmpty() const;
  bool Modified() const { return modified_; }
  void SetModified(bool m) { modified_ = m; }
  virtual bool CanModify() const;
  bool ReadOnly = false;
  bool AutoCalcFields = true;

  // ---- navigation ----
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);
  // 1-based position in the view; 0 when empty or inserting a new record.
  virtual int RecNo() const;
  virtual void SetRecNo(int value);
  virtual int RecordCount() const;
  void Refresh();
  void Resync();

  // ---- bookmarks ----
  TBookmark GetBookmark() const;
  void GotoBookmark(const TBookmark& b);
  bool BookmarkValid(const TBookmark& b) const;
  // -1, 0, 1 by the records' places in the view; empty bookmarks come first.
  int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;
  // The bookmark of the record at a 1-based view position, without moving
  // the cursor; empty when there is none (grids mark selected rows by it).
  TBookmark BookmarkAt(int recNo) const;
  // The 1-based view position a record being inserted takes: before the
  // cursor's record, or after the last one when appended; 0 outside dsInsert.
  int InsertRecNo() const;

  // ---- editing ----
  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  void CheckBrowseMode();
  // Asks observers to store the edits they hold (deUpdateRecord).
  void UpdateRecord();
  void ClearFields();
  void AppendRecord(const QVariantList& values);
  void InsertRecord(const QVariantList& values);

  // ---- search ----
  virtual bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = 0);
  virtual QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

  // ---- observers ----
  void AddObserver(TDataSetObserver* o);
  void RemoveObserver(TDataSetObserver* o);
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }
  virtual void DataEvent(TDataEvent event, intptr_t info = 0);

  // Reads a record of the view without moving the cursor: while the scope
  // lives, fields give that record's values (calculated ones included); no
  // scroll events fire. Grids paint their rows through it.
  class TRecordScope {
   public:
    TRecordScope(TDataSet* ds, int recNo);
    ~TRecordScope();
    TRecordScope(const TRecordScope&) = delete;
    TRecordScope& operator=(const TRecordScope&) = delete;
    bool Valid() const { return valid_; }
   private:
    TDataSet* ds_;
    int saved_;
    bool valid_;
  };

  // While the scope lives, a field write leaves the calculated and lookup
  // fields of the record being edited to be worked out when one of them is
  // read next, instead of at once: a loop that fills a record field by field
  // calculates it once, or not at all when nothing reads them before Post.
  // A read gives what the calculation after the last write would have.
  class TCalcDeferral {
   public:
    explicit TCalcDeferral(TDataSet* ds) : ds_(ds) { ++ds_->calcDeferrals_; }
    ~TCalcDeferral() { --ds_->calcDeferrals_; }
    TCalcDeferral(const TCalcDeferral&) = delete;
    TCalcDeferral& operator=(const TCalcDeferral&) = delete;

   private:
    TDataSet* ds_;
  };

  // ---- filter ----
  QString Filter() const { return filterText_; }
  void SetFilter(const QString& text);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool on);
  TFilterOptions FilterOptions() const { return filterOptions_; }
  void SetFilterOptions(TFilterOptions o);
  void SetOnFilterRecord(TFilterRecordEvent e);
  const TFilterRecordEvent& OnFilterRecord() const { return onFilterRecord_; }

  // ---- events ----
  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
  TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
  TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
  TDataSetNotifyEvent OnNewRecord, OnCalcFields;
  TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;

  // Called by fields.
  virtual QVariant GetFieldValue(const TField* f) const = 0;
  // A value handed over is converted and stored without a copy of it.
  void SetFieldValue(TField* f, const QVariant& v);
  void SetFieldValue(TField* f, QVariant&& v);
  virtual QVariant GetOldValue(const TField* f) const = 0;
  virtual QVariant GetCurValue(const TField* f) const { return GetFieldValue(f); }
  // The value of a field that the dataset keeps as a whole number (an
  // integer's value, an exact amount's raw units), read without building a
  // variant: false when only GetFieldValue can tell it.
  virtual bool GetStoredWhole(const TField* f, int64_t& value, bool& isNull) const { return false; }
  // The same of a stretch of the view's records (TField::ReadStoredWholes).
  virtual bool GetStoredWholes(const TField* f, int recNo, int count, int64_t* values, uint8_t* nulls) const {
    return false;
  }
  // The value GetFieldValue would give, where the dataset holds it as that
  // variant (a record being edited, a value being validated), to be read in
  // place; null where it would have to be built.
  virtual const QVariant* HeldFieldValue(const TField* f) const { return nullptr; }

 protected:
  friend class TField;
  virtual void DoBeforeOpen();
  virtual void DoAfterOpen();
  virtual void DoBeforeClose();
  virtual void DoAfterClose();
  virtual void DoBeforeInsert();
  virtual void DoAfterInsert();
  virtual void DoBeforeEdit();
  virtual void DoAfterEdit();
  virtual void DoBeforePost();
  virtual void DoAfterPost();
  virtual void DoBeforeCancel();
  virtual void DoAfterCancel();
  virtual void DoBeforeDelete();
  virtual void DoAfterDelete();
  virtual void DoBeforeScroll();
  virtual void DoAfterScroll();
  virtual void DoOnNewRecord();
  virtual void DoOnCalcFields();

  // ---- storage hooks ----
  virtual void InternalOpen() = 0;
  virtual void InternalClose() = 0;
  virtual int ViewCount() const = 0;
  // The record at a view position becomes the active one (-1: none).
  virtual void InternalSetPos(int pos) = 0;
  virtual void InternalEdit() = 0;
  virtual void InternalInsert() = 0;
  // Writes the edit buffer; returns the view position of the posted record
  // (-1 when the view does not show it).
  virtual int InternalPost() = 0;
  virtual void InternalCancel() = 0;
  virtual void InternalDelete() = 0;
  virtual TBookmark InternalBookmark(int pos) const = 0;
  virtual int InternalBookmarkPos(const TBookmark& b) const = 0;  // -1 when not in the view
  // Stores a converted value of a data, internal-calc or calculated field;
  // the value is handed over (what is left in v is the caller's to drop),
  // so that a write makes no copy of it.
  virtual void StoreFieldValue(TField* f, QVariant&& v) = 0;
  // Recomputes calculated and lookup fields of the active record.
  virtual void CalculateFields() = 0;
  virtual void FilterChanged() = 0;
  // The view changed under the cursor: stay on the record, or near it.
  void ResyncTo(int pos);

  int Pos() const { return pos_; }
  void SetState(TDataSetState s);
  // Sets the state for a calculation without telling observers; returns the old one.
  TDataSetState SwapState(TDataSetState s) {
    TDataSetState old = state_;
    state_ = s;
    return old;
  }
  bool InsertAppending() const { return insertAppend_; }
  void CheckActive() const;
  void CheckInactive() const;
  // Raises the required-field message ("فيلد '...' بايد داراي مقدار باشد",
  // with the field's display label) for the first required data field that
  // is null.
  void CheckRequiredFields() const;
  // The fields whose Required is set, in field order: every post looks at
  // them, so they are listed once and listed again when a field comes, goes
  // or changes its Required. Whether a field is read-only or of data kind
  // is asked at each post.
  const std::vector<TField*>& RequiredFields() const;
  void adoptField(std::unique_ptr<TField> f);
  void releaseField(TField* f);
  void ClearFieldList();
  int recordScopePos_ = -2;  // view position a TRecordScope reads, -2 none
  bool inCalc_ = false;
  int calcDeferrals_ = 0;
  // The edit buffer was written since its fields were last calculated.
  bool calcPending_ = false;
  // The value a field is being validated with: fields read it during OnValidate.
  const TField* pendingField_ = nullptr;
  const QVariant* pendingValue_ = nullptr;
  // The view position of the first record matching the keys, or -1.
  int findKey(const QString& keyFields, const QVariant& keyValues, TLocateOptions options);

 private:
  void scrollTo(int pos, bool events);
  // Values for the data fields in their order; a failing value leaves the
  // record in its edit state for the caller to cancel.
  void setDataFields(const QVariantList& values);
  bool runErrorEvent(const TDataSetErrorEvent& ev, EDatabaseError& e);
  void notify(TDataEvent event, intptr_t info);
  void restoreFilter();
  void requiredFieldsChanged() { requiredFieldsValid_ = false; }
  // What a field write is, by the field and the state; raises for a write
  // that is not allowed, before its value is converted.
  enum class TFieldWrite : uint8_t { Calculation, SearchKey, Edit };
  TFieldWrite checkFieldWrite(const TField* f) const;
  void writeField(TField* f, TFieldWrite kind, QVariant&& conv);

  TFields fields_;
  mutable std::vector<TField*> requiredFields_;
  mutable bool requiredFieldsValid_ = false;
  TFieldDefs fieldDefs_;
  TDataSetState state_ = TDataSetState::dsInactive;
  int pos_ = -1;
  bool bof_ = true, eof_ = true, modified_ = false;
  bool insertAppend_ = false;
  int disableCount_ = 0;
  bool pendingChange_ = false;
  TDataSetState disabledState_ = TDataSetState::dsInactive;
  std::vector<TDataSetObserver*> observers_;
  QString filterText_;
  bool filtered_ = false;
  TFilterOptions filterOptions_ = 0;
  TFilterRecordEvent onFilterRecord_;
};
