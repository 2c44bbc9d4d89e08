// The client dataset: records held in memory (TRecordStore) with a change
// log, indexes, filters, maintained aggregates, nested detail datasets
// through dataset fields, clone cursors, data packets and deltas, and the
// calls to the application server that fetch records and apply changes.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/DataSet.h"

#include <memory>

class TDOMDocument;
namespace vivur::data {
class TRecordStore;
class TExpression;
}

struct TIndexDef {
  QString Name;
  QString Fields;          // "a;b"
  QString DescFields;      // the fields of Fields sorted descending
  QString CaseInsFields;   // the text fields compared without case
  TIndexOptions Options = 0;
  int GroupingLevel = 0;
};

using TParam = TPackedValue;
enum TParamType : uint8_t { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParams {
 public:
  int Count() const { return int(items_.size()); }
  TParam& operator[](int i) { return items_.at(size_t(i)); }
  TParam& CreateParam(TFieldType type, const QString& name, TParamType paramType = ptInput);
  TParam* FindParam(const QString& name);
  TParam& ParamByName(const QString& name);  // EDatabaseError "Parameter '%s' not found"
  void Clear() { items_.clear(); }
  QByteArray Pack() const { return PackValues(items_); }
  void Unpack(const QByteArray& data) { items_ = UnpackValues(data); }

 private:
  std::vector<TParam> items_;
};

class TClientDataSet;

// A maintained aggregate over the records of the view, or of the current
// record's group when GroupingLevel is above 0 (the group: records equal in
// the first GroupingLevel fields of the index named IndexName).
class TAggregate {
 public:
  QString AggregateName;
  QString Expression;
  int GroupingLevel = 0;
  QString IndexName;
  bool Visible = true;
  bool Active() const { return active_; }
  void SetActive(bool on);
  // Null while inactive, while the dataset is closed or its aggregates are
  // off, or when the index named is not the current one.
  QVariant Value() const;

 private:
  friend class TClientDataSet;
  TClientDataSet* ds_ = nullptr;
  bool active_ = false;
};

using TReconcileErrorEvent =
    std::function<void(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind, TReconcileAction& Action)>;
using TRemoteEvent = std::function<void(TObject* Sender, QString& OwnerData)>;

class TClientDataSet : public TDataSet {
 public:
  TClientDataSet();
  ~TClientDataSet() override;

  // ---- local data ----
  // Creates an empty dataset from FieldDefs (or, without them, from the
  // data fields already present) and opens it.
  void CreateDataSet();
  // The whole data as a packet (current values; the change log is not kept).
  QByteArray Data() const;
  // Opens on a packet instead of asking a provider.
  void SetData(const QByteArray& packet);
  void LoadFromFile(const QString& fileName);
  void SaveToFile(const QString& fileName) const;
  void EmptyDataSet();
  // Appends rows to the open dataset as a further packet of its data is
  // appended: as read (unmodified, outside the change log), their
  // internally calculated values worked out, the view, the clones and the
  // controls told once instead of a post per row. Columns go by name
  // (converted to the dataset's types); a column the rows lack is null.
  // Not for a nested dataset; an edit or insert under way is ended first,
  // as a move of the cursor ends it.
  void AppendData(const TPacketTable& rows);

  // Writes values the client works out from the records themselves (running
  // sums, row numbers) into data fields of the record at the cursor, one
  // record after another, without an edit and a post for each: no edit
  // state, no events of the dataset or of the fields, no required-field
  // checks. They are no changes: the change log must be off, and a record
  // keeps its update status (an unmodified one takes them as its original
  // values too, as a post with the log off does). The record's internally
  // calculated values are worked out again as it is written (an
  // internally calculated field may be written too: what its calculation
  // leaves is kept, as by a post). Refused: a field that orders the view,
  // one with a validation or change handler, a read-only one and one not
  // stored with the record (calculated, lookup, aggregate). Finish (or the
  // end of the writer) tells the dataset's controls, its clones and its
  // aggregates once; a filtered view is built again then.
  //
  //   TClientDataSet::TValueWriter w(rows, {remQty, negQty});
  //   for (rows->First(); !rows->Eof(); rows->Next()) {
  //     sum += qty->AsCurrency();
  //     w.SetCurrency(0, sum), w.SetCurrency(1, -sum);
  //     w.Write();
  //   }
  //   w.Finish();
  class TValueWriter {
   public:
    // A null field in the list takes no value (its Set calls do nothing).
    TValueWriter(TClientDataSet* ds, const std::vector<TField*>& fields);
    // Tells the others when Finish was not called (an error on the way out:
    // what they raise then is dropped, the first error goes on).
    ~TValueWriter();
    TValueWriter(const TValueWriter&) = delete;
    TValueWriter& operator=(const TValueWriter&) = delete;
    // The value of the i-th field for the next Write (converted to the
    // field's type); a field given none keeps its value.
    void Set(int i, const QVariant& value);
    void SetCurrency(int i, Currency value);
    // Stores the values given into the record at the cursor.
    void Write();
    void Finish();

   private:
    TClientDataSet* ds_;
    std::vector<int32_t> cols_;  // layout column of each field, -1: none
    std::vector<TFieldType> types_;
    std::vector<QVariant> values_;  // by layout column
    std::vector<uint8_t> set_;
    std::vector<int32_t> given_;
    bool written_ = false, finished_ = false;
  };

  // ---- change log ----
  int ChangeCount() const;
  QByteArray Delta() const;
  bool LogChanges() const;
  void SetLogChanges(bool on);
  bool UndoLastChange(bool followChange);
  void RevertRecord();
  void CancelUpdates();
  void MergeChangeLog();
  int64_t SavePoint() const;
  // Rolls the log back to a save point read earlier.
  void SetSavePoint(int64_t savePoint);
  TUpdateStatus UpdateStatus() const;
  // Statuses the view shows; empty: all but deleted records.
  TUpdateStatusSet StatusFilter() const { return statusFilter_; }
  void SetStatusFilter(TUpdateStatusSet s);

  // ---- indexes ----
  QString IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(const QString& names);
  QString IndexName() const { return indexName_; }
  void SetIndexName(const QString& name);
  std::vector<TIndexDef>& IndexDefs() { return indexDefs_; }
  void AddIndex(const QString& name, const QString& fields, TIndexOptions options = 0,
                const QString& descFields = QString(), const QString& caseInsFields = QString(),
                int groupingLevel = 0);
  void DeleteIndex(const QString& name);
  QStringList GetIndexNames() const;
  // Number of fields of the current index.
  int IndexFieldCount() const;
  // Searches on the current index: SetKey (or EditKey, keeping the last
  // key) enters the set-key state, in which the index fields take the key;
  // GotoKey moves to the first record equal in the fields given, GotoNearest
  // to the first not before it.
  void SetKey();
  void EditKey();
  bool GotoKey();
  void GotoNearest();
  bool FindKey(const QVariantList& values);
  void FindNearest(const QVariantList& values);

  // ---- aggregates ----
  std::vector<std::unique_ptr<TAggregate>>& Aggregates() { return aggregates_; }
  TAggregate* AddAggregate(const QString& name, const QString& expression, int groupingLevel = 0,
                           const QString& indexName = QString());
  bool AggregatesActive() const { return aggregatesActive_; }
  void SetAggregatesActive(bool on);
  // Value of an aggregate field (virtual: a subclass may supply its own).
  virtual QVariant GetAggregateValue(const TAggregateField* field) const;

  // ---- nested datasets and clones ----
  TDataSetField* DataSetField() const { return dataSetField_; }
  // Makes this dataset the detail of a master's dataset field.
  void SetDataSetField(TDataSetField* field);
  TClientDataSet* MasterDataSet() const;
  // The detail datasets attached to this dataset's dataset fields.
  const std::vector<TClientDataSet*>& NestedDataSets() const { return details_; }
  // Shares the source's records; with reset the cursor has no index and no
  // filter, else it takes the source's unless keepSettings.
  void CloneCursor(TClientDataSet* source, bool reset, bool keepSettings = false);

  // ---- application server ----
  IAppServer* AppServer = nullptr;
  QString ProviderName;
  QString CommandText;
  // Records per fetch, -1 for all.
  int PacketRecords = -1;
  TParams& Params() { return params_; }
  // Applies the change log; returns the number of errors. Rows the server
  // refused stay in the log, each reported to OnReconcileError, and made the
  // current record of the dataset that shows it (this one, or a nested
  // detail on its master's record).
  virtual int ApplyUpdates(int maxErrors);
  // While OnReconcileError runs: a column of the refused row (of a nested
  // detail too), its values as they stand, a deleted row's last ones;
  // invalid outside the event or for a column the row does not have.
  QVariant ReconcileValue(const QString& column) const;
  // Fetches the next packet and appends it; the number of records read.
  int GetNextPacket();
  // Reads the data again through reopen (which closes and opens the
  // dataset, maybe on another page). When that fails, the dataset is left
  // as it was before: the records it held (its nested details' too), its
  // paging and its current record come back without asking the provider,
  // and the error goes on.
  virtual void ReopenKeeping(const std::function<void()>& reopen);
  // Where the last packet fetched or loaded stands in the whole result.
  const TPacketPaging& PacketPaging() const { return paging_; }
  virtual QVariant DataRequest(const QVariant& data);
  // A numbered XML request that a server in this process takes as a tree
  // and whose reply it may hand over as one (IAppServer::AS_DataRequestXML).
  QVariant DataRequestXML(TDOMDocument& request, const TXMLRequestWriter& wireText, TDOMDocument& reply, bool& inReply);
  TReconcileErrorEvent OnReconcileError;
  TRemoteEvent BeforeGetRecords, AfterGetRecords, BeforeApplyUpdates, AfterApplyUpdates;
  TRemoteEvent BeforeRowRequest, AfterRowRequest;

  // ---- TDataSet ----
  bool CanModify() const override;
  int RecordCount() const override;
  QVariant GetFieldValue(const TField* f) const override;
  QVariant GetOldValue(const TField* f) const override;
  bool GetStoredWhole(const TField* f, int64_t& value, bool& isNull) const override;
  bool GetStoredWholes(const TField* f, int recNo, int count, int64_t* values, uint8_t* nulls) const override;
  const QVariant* HeldFieldValue(const TField* f) const override;
  QVariant GetCurValue(const TField* f) const override;

  // Memory held by the records (arena blocks), for measurements.
  size_t StorageBytes() const;

 protected:
  // ReopenKeeping, with what a subclass puts back of its own before the
  // kept records open again.
  void reopenKeeping(const std::function<void()>& reopen, const std::function<void()>& restoreOwn);
  // Provider steps; a subclass wraps them (an XML envelope in OwnerData).
  virtual QByteArray DoGetRecords(int count, int& recsOut, int options, const QString& commandText,
                                  QByteArray& params);
  virtual QByteArray DoApplyUpdates(const QByteArray& delta, int maxErrors, int& errorCount);
  virtual QByteArray DoRowRequest(const QByteArray& row, int requestType);
  QByteArray CallGetRecords(int count, int& recsOut, int options, const QString& commandText, QByteArray& params,
                            QString& ownerData);
  QByteArray CallApplyUpdates(const QByteArray& delta, int maxErrors, int& errorCount, QString& ownerData);
  QByteArray CallRowRequest(const QByteArray& row, int requestType, QString& ownerData);

  void InternalOpen() override;
  void InternalClose() override;
  int ViewCount() const override;
  void InternalSetPos(int pos) override;
  void InternalEdit() override;
  void InternalInsert() override;
  int InternalPost() override;
  void InternalCancel() override;
  void InternalDelete() override;
  TBookmark InternalBookmark(int pos) const override;
  int InternalBookmarkPos(const TBookmark& b) const override;
  void StoreFieldValue(TField* f, QVariant&& v) override;
  void CalculateFields() override;
  void FilterChanged() override;
  void DoAfterScroll() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
  friend class TAggregate;
  friend struct Impl;

  void StoreChanged(vivur::data::TRecordStore* store, const void* origin);
  // The record layout's column of a stored data field that keeps whole
  // numbers of the field's own type in its slot; -1 for any other field.
  int wholeColumn(const TField* f) const;
  void openOnPacket(const TPacketTable& packet);
  // Loads the rows after the records there are, the cursor kept on its
  // record; paging, if given, set once the rows are in.
  void appendLoaded(const TPacketTable& rows, const TPacketPaging* paging);
  // DoGetRecords's packet as a table: the one a server in this process
  // handed over to CallGetRecords, else the bytes the override answered.
  TPacketTable getRecordsTable(int count, int& recsOut, int options, QByteArray& params);
  void openOnStore();
  void bindFields();
  void ensureView() const;
  void rebuildView() const;
  void fillView() const;
  void masterScrolled();
  int findIndexKey(bool nearest);
  void setKeyValues(const QVariantList& values);
  void reconcile(const vivur::data::TRecordStore* root, const TApplyResult& res, int errorCount, int maxErrors);

  TDataSetField* dataSetField_ = nullptr;
  std::vector<TClientDataSet*> details_;
  // The row OnReconcileError reports, while it runs.
  vivur::data::TRecordStore* reconcileStore_ = nullptr;
  int reconcileRec_ = -1;
  QString indexFieldNames_, indexName_;
  std::vector<TIndexDef> indexDefs_;
  TUpdateStatusSet statusFilter_;
  std::vector<std::unique_ptr<TAggregate>> aggregates_;
  bool aggregatesActive_ = false;
  TParams params_;
  TPacketPaging paging_;
};
