// The server side of a client dataset: a provider turns the rows of its
// source (a query on the call's database connection) into data packets and
// lets its resolver write a delta back. The system's providers derive from
// TDataSetProvider and override its steps: before and after get-records
// with the owner data, the outgoing packet, before and after apply-updates,
// before and after each updated record, before a row request, the data
// request and execute.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbValue.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class DbCommand;
class DbConnection;
class DbCursor;
class DbValue;
class TServerModule;
class TSQLResolver;
class TDataSetProvider;
class TDOMDocument;

// Provider options, bit n in this order (the order the stored option sets
// and the ProviderOptions attribute of a definition use).
enum TProviderOption : uint16_t {
  poFetchBlobsOnDemand = 1u << 0,
  poFetchDetailsOnDemand = 1u << 1,
  poIncFieldProps = 1u << 2,
  poCascadeDeletes = 1u << 3,
  poCascadeUpdates = 1u << 4,
  poReadOnly = 1u << 5,
  poAllowMultiRecordUpdates = 1u << 6,
  poDisableInserts = 1u << 7,
  poDisableEdits = 1u << 8,
  poDisableDeletes = 1u << 9,
  poNoReset = 1u << 10,
  poAutoRefresh = 1u << 11,
  poPropogateChanges = 1u << 12,
  poAllowCommandText = 1u << 13,
  poRetainServerOrder = 1u << 14,
  poUseQuoteChar = 1u << 15,
};
using TProviderOptions = uint16_t;

// How the resolver finds the record to update or delete.
enum class TUpdateMode : uint8_t { upWhereAll = 0, upWhereChanged = 1, upWhereKeyOnly = 2 };

// A field of a provider's source: what the packet carries and how the
// resolver writes it.
struct TProviderField {
  QString FieldName;
  TFieldType DataType = TFieldType::ftUnknown;
  int Size = 0;
  int Precision = 0;
  TProviderFlags ProviderFlags = DefaultProviderFlags;
  TAutoRefreshFlag AutoGenerateValue = TAutoRefreshFlag::arNone;
  bool Required = false;
  bool ReadOnly = false;
  bool Visible = true;
  QString DisplayLabel;
};

// A field of a nested dataset that takes the value of a master field.
struct TMasterLink {
  QString MasterFieldName;
  QString FieldName;
};

// The source of a provider (it stands for the platform's query dataset): a
// select with ":Name" parameters on the call's connection, the table the
// resolver writes and the nested detail datasets. A detail's parameters
// named after master fields take the current master row's values.
class TProviderDataSet {
 public:
  TProviderDataSet() = default;
  TProviderDataSet(const QString& name, const QString& commandText, const QString& tableName = QString());
  ~TProviderDataSet();

  QString Name;         // nested packets carry a detail's rows under this name
  QString CommandText;  // one select statement
  // The same rows unordered, counted for paging; empty: CommandText.
  QString CountCommandText;
  QString TableName;    // table the resolver writes; empty: not updatable
  int CommandTimeout = 30;
  // The statement, or a part of it, was written by a client: it is read only
  // on the call's read-only connection (details with their master).
  bool ClientStatement = false;
  // The fields; when empty they are taken from the statement's columns.
  std::vector<TProviderField> Fields;
  // Types the statement's author gives its columns, by lower-case name, over
  // the type the database tells when the fields are taken from the
  // statement: to the database a sum of money is a bare integer of
  // ten-thousandths, which only its author knows to be an amount.
  QHash<QString, TFieldType> DeclaredTypes;
  std::vector<TPackedValue> Params;
  // Values the server binds to ":name" parameters of its own in the
  // statement, by case-folded name: they go before master fields and
  // Params, so no value a client sends replaces them.
  QHash<QString, DbValue> ServerParams;
  std::vector<TMasterLink> MasterLinks;
  // A detail read for many master rows at once: a batch read's CommandText
  // selects the rows of up to BatchKeyCount masters, whose values of
  // MasterField fill the parameters ":BatchKey0" ... in order (the slots
  // left over are null), and each row goes to the masters whose value
  // equals its Field. Any other master field it takes must hold one value
  // for every master of the batch, bound once. It must select what
  // CommandText selects for each of them, in the same order. The first
  // read that suits the masters is taken (one a link of the detail); none:
  // the detail is read once per master row, as it is when the masters
  // repeat a key value or differ in another master field it takes.
  struct TBatchRead {
    QString CommandText, Field, MasterField;
  };
  std::vector<TBatchRead> BatchReads;
  static constexpr int BatchKeyCount = 200;
  static QString BatchKeyParam(int i) { return QStringLiteral("BatchKey%1").arg(i); }

  TProviderDataSet* Master() const { return master_; }
  const std::vector<std::unique_ptr<TProviderDataSet>>& Details() const { return details_; }
  TProviderDataSet* AddDetail(std::unique_ptr<TProviderDataSet> detail);
  TProviderDataSet* FindDetail(const QString& name) const;  // case-insensitive

  TProviderField& AddField(const QString& name, TFieldType type, TProviderFlags flags = DefaultProviderFlags,
                           TAutoRefreshFlag autoGenerate = TAutoRefreshFlag::arNone, int size = 0);
  int FieldIndex(const QString& name) const;  // case-insensitive, -1 when absent
  const TProviderField* FindField(const QString& name) const;
  // Adds pfInKey to the fields named ("a;b").
  void SetKeyFields(const QString& names);
  void SetParam(const QString& name, const QVariant& value, TFieldType type = TFieldType::ftUnknown);
  const TPackedValue* FindParam(const QString& name) const;

  // Reads the field list from the statement when none was given.
  void EnsureFields(DbConnection& conn);
  // The field list from the columns of an open cursor of the statement.
  void FieldsFromCursor(const DbCursor& cur);

 private:
  TProviderDataSet* master_ = nullptr;
  std::vector<std::unique_ptr<TProviderDataSet>> details_;
};

// The rows on their way to the client, with their nested rows, open to the
// outgoing-packet step (which may drop rows or change values).
//
// Rows of a source without details are read straight into packet columns;
// they take the form of rows of values only when a step asks for a row.
class TProviderPacket {
 public:
  struct Row {
    std::vector<QVariant> Values;
    std::vector<std::unique_ptr<TProviderPacket>> Details;  // by detail dataset
  };
  TProviderPacket(TProviderDataSet* source);
  ~TProviderPacket();

  TProviderDataSet* Source() const { return source_; }
  int RowCount() const;
  QVariant Value(int row, const QString& field) const;
  void SetValue(int row, const QString& field, const QVariant& value);
  TProviderPacket* Detail(int row, const QString& detailName) const;
  void DeleteRow(int row);
  Row& RowAt(int row);
  std::vector<Row>& Rows();

  std::vector<TPacketColumn> PacketColumns(bool fieldProps) const;
  void WriteTo(TPacketTable& table, bool fieldProps) const;
  // WriteTo, moving the rows where they were read into packet columns: the
  // packet has no rows afterwards.
  void MoveTo(TPacketTable& table, bool fieldProps);
  // The packet columns rows are read into (PacketColumns of a source
  // without details); empty until the first such read.
  TPacketTable& Packed();
  // Rows of a source without details read for many packets at once into
  // the packet columns, and the order in which each packet takes a run of
  // them (ShareRows).
  struct TSharedRows {
    TPacketTable Rows;
    std::vector<int> Order;
  };
  // Takes as its rows those of `rows` at Order[from .. from + count), a
  // packet of a source without details and without rows of its own; they
  // become its own the first time it is read or changed, and MoveTo takes
  // them from where they are.
  void ShareRows(std::shared_ptr<const TSharedRows> rows, int from, int count);

 private:
  int column(const QString& field) const;
  void unpack() const;
  // The row into row `r` of `t`, its details moved after it.
  void moveRow(TPacketTable& t, int r, Row& row);
  TProviderDataSet* source_;
  mutable std::vector<Row> rows_;
  mutable std::unique_ptr<TPacketTable> packed_;
  // Shared rows (ShareRows) into packed_.
  void ownShared() const;
  mutable std::shared_ptr<const TSharedRows> shared_;
  int sharedFrom_ = 0, sharedCount_ = 0;
};

// One record of a delta as the provider's update steps see it: its update
// status, the values it was read with and the values the client sent. A new
// value set here is written with the record and, when the provider
// propagates changes, travels back to the client.
class TDeltaRecord {
 public:
  TDeltaRecord(TProviderDataSet* source, const std::vector<TPacketColumn>& columns, TDeltaRow& row,
               TDeltaRecord* parent);

  TProviderDataSet* SourceDataSet() const { return source_; }
  TDeltaRecord* Parent() const { return parent_; }  // master record of a nested delta
  TUpdateStatus UpdateStatus() const { return row_.Status; }
  TUpdateKind UpdateKind() const;
  uint32_t RowId() const { return row_.RowId; }

  int FieldCount() const { return int(columns_.size()); }
  const TPacketColumn& Column(int i) const { return columns_[size_t(i)]; }
  int FieldIndex(const QString& name) const;  // -1 when the delta has no such field
  QVariant OldValue(const QString& name) const;
  // Null both when null and when unassigned; IsAssigned tells them apart.
  QVariant NewValue(const QString& name) const;
  bool IsAssigned(const QString& name) const;
  // The new value when assigned, else the old one.
  QVariant CurValue(const QString& name) const;
  void SetNewValue(const QString& name, const QVariant& value);

  // Whether values set on this record go back to the client.
  bool NewValuesModified() const { return newValuesModified_; }
  void SetNewValuesModified(bool on) { newValuesModified_ = on; }
  // Names of the fields whose new value was set on the server.
  const QStringList& ServerChanged() const { return serverChanged_; }

  // The row as the database holds it, read by the resolver in the apply's
  // transaction before a modified or deleted record (or an unmodified master
  // of changed details) is judged. Rights are decided on these values, never
  // on the old values a client sends.
  bool HasStoredRow() const { return hasStored_; }
  void SetStoredRow(std::vector<std::pair<QString, QVariant>> row);
  // The stored value of a column of the table (null when the table has no
  // such column); before the read, and for an insert, the old value the
  // client sent (null when it sent none).
  QVariant StoredValue(const QString& name) const;

  TDeltaRow& Row() { return row_; }
  const std::vector<TPacketColumn>& Columns() const { return columns_; }

 private:
  int checkedIndex(const QString& name) const;
  TProviderDataSet* source_;
  const std::vector<TPacketColumn>& columns_;
  TDeltaRow& row_;
  TDeltaRecord* parent_;
  bool newValuesModified_ = false;
  QStringList serverChanged_;
  bool hasStored_ = false;
  std::vector<std::pair<QString, QVariant>> stored_;
};

// Texts of the platform's refusals.
inline constexpr char SReadOnlyProvider[] = "Cannot apply updates to a ReadOnly provider";
inline constexpr char SNoInsertsAllowed[] = "Inserts not allowed";
inline constexpr char SNoEditsAllowed[] = "Modifications not allowed";
inline constexpr char SNoDeletesAllowed[] = "Deletes not allowed";
inline constexpr char SCommandTextNotAllowed[] = "CommandText changes are not allowed";
inline constexpr char SNoDataSet[] = "Missing data provider or data packet";
inline constexpr char SNoExecute[] = "Provider has no command to execute";

using TProviderOwnerDataEvent = std::function<void(TDataSetProvider* Sender, QString& OwnerData)>;
using TGetDataEvent = std::function<void(TDataSetProvider* Sender, TProviderPacket& DataSet)>;
using TBeforeUpdateRecordEvent = std::function<void(TDataSetProvider* Sender, TProviderDataSet* SourceDS,
                                                    TDeltaRecord& DeltaDS, TUpdateKind UpdateKind, bool& Applied)>;
using TAfterUpdateRecordEvent = std::function<void(TDataSetProvider* Sender, TProviderDataSet* SourceDS,
                                                   TDeltaRecord& DeltaDS, TUpdateKind UpdateKind)>;
using TUpdateDataEvent = std::function<void(TDataSetProvider* Sender, TDelta& Delta)>;
using TDataRequestEvent = std::function<QVariant(TDataSetProvider* Sender, const QVariant& Input)>;

class TDataSetProvider {
 public:
  explicit TDataSetProvider(const QString& name, std::unique_ptr<TProviderDataSet> dataSet = nullptr);
  virtual ~TDataSetProvider();
  TDataSetProvider(const TDataSetProvider&) = delete;
  TDataSetProvider& operator=(const TDataSetProvider&) = delete;

  QString Name;
  TProviderOptions Options = 0;
  TUpdateMode UpdateMode = TUpdateMode::upWhereAll;

  TProviderDataSet* DataSet() const { return dataSet_.get(); }
  void SetDataSet(std::unique_ptr<TProviderDataSet> ds);
  TServerModule* Module() const { return module_; }
  // The connection of the call being served (the module's).
  DbConnection& Connection() const;

  // Record number (from 1) where the next get-records starts; 0 or 1: the
  // first. A step before get-records sets it; every call resets it to 0.
  int StartRecNo = 0;
  // How the next get-records counts the whole query (a step before it sets
  // this; every call resets it): before the page, after the first page only
  // when that page came back full (the count left to a later call, so a
  // large list's first page does not wait for a scan of every row), or the
  // count alone without rows.
  enum class TCountMode { Before, Deferred, Only };
  TCountMode CountMode = TCountMode::Before;
  // Records of the whole query, read by the last get-records that fetched;
  // -1 when it did not count.
  int RecordCount() const { return recordCount_; }

  // Platform events; the virtual steps below fire them.
  TProviderOwnerDataEvent BeforeGetRecords, AfterGetRecords, BeforeApplyUpdates, AfterApplyUpdates,
      BeforeRowRequest, AfterRowRequest, BeforeGetParams, BeforeExecute, AfterExecute;
  TGetDataEvent OnGetData;
  TUpdateDataEvent OnUpdateData;
  TBeforeUpdateRecordEvent BeforeUpdateRecord;
  TAfterUpdateRecordEvent AfterUpdateRecord;
  TDataRequestEvent OnDataRequest;

  // ---- the calls (the server module dispatches IAppServer to them) ----
  // The packet of GetRecordsTable, as the roads that carry bytes send it.
  QByteArray GetRecords(int Count, int& RecsOut, int Options, const QString& CommandText, QByteArray& Params,
                        QString& OwnerData);
  virtual TPacketTable GetRecordsTable(int Count, int& RecsOut, int Options, const QString& CommandText,
                                       QByteArray& Params, QString& OwnerData);
  virtual QByteArray ApplyUpdates(const QByteArray& Delta, int MaxErrors, int& ErrorCount, QString& OwnerData);
  virtual QVariant DataRequest(const QVariant& Input);
  // As DataRequest for the request's wire text, WireText(Request). A
  // provider of numbered XML requests may read the tree instead (emptying
  // Request when it takes it), build its reply in Reply and set InReply
  // instead of answering the reply's text.
  virtual QVariant DataRequestXML(TDOMDocument& Request, const TXMLRequestWriter& WireText, TDOMDocument& Reply,
                                  bool& InReply);
  virtual QByteArray RowRequest(const QByteArray& Row, int RequestType, QString& OwnerData);
  virtual QByteArray GetParams(QString& OwnerData);
  virtual void Execute(const QString& CommandText, QByteArray& Params, QString& OwnerData);

  // ---- steps for descendants ----
  virtual void DoBeforeGetRecords(int& Count, int& Options, QString& CommandText, QByteArray& Params,
                                  QString& OwnerData);
  virtual void DoAfterGetRecords(QString& OwnerData);
  virtual void DoGetData(TProviderPacket& packet);
  virtual void DoBeforeApplyUpdates(QString& OwnerData);
  virtual void DoAfterApplyUpdates(QString& OwnerData);
  virtual void DoUpdateData(TDelta& delta);
  virtual void DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied);
  virtual void DoAfterUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind);
  virtual void DoBeforeRowRequest(QString& OwnerData);
  virtual void DoAfterRowRequest(QString& OwnerData);
  virtual void DoBeforeExecute(QString& OwnerData);
  virtual void DoAfterExecute(QString& OwnerData);

  // The fetch: opens the source at StartRecNo and packs Count records (-1
  // all) with their details.
  virtual TPacketTable InternalGetRecords(int Count, int& RecsOut, bool metaDataOnly);
  virtual TApplyResult InternalApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount);
  virtual std::unique_ptr<TSQLResolver> CreateResolver();

  // The record number a positioned fetch starts at: a number beyond the
  // last record starts the last page (95 records, pages of 20, 120 gives
  // 81); 0 or 1 the first record.
  static int PageStart(int recNo, int count, int recordCount);

 private:
  friend class TServerModule;
  // Rows of a source without details, read into the packet's columns.
  void fetchPacked(DbConnection& conn, TProviderDataSet* ds, TProviderPacket& out, const QString& sql);
  // The rows of a dataset without details, read into the packet columns.
  void readPacked(DbCommand& cmd, TProviderDataSet* ds, TProviderPacket& out,
                  const std::vector<std::pair<QString, QVariant>>& masterValues);
  void fetchRows(DbConnection& conn, TProviderDataSet* ds, TProviderPacket& out, const QString& sql,
                 const std::vector<std::pair<QString, QVariant>>& masterValues, bool withDetails);
  // The same through a command of the dataset's statement; the details'
  // commands, kept for the fetch, run again for each master.
  using TDetailCommands = std::unordered_map<const TProviderDataSet*, std::unique_ptr<DbCommand>>;
  void fetchRowsBy(DbCommand& cmd, TDetailCommands& details, TProviderDataSet* ds, TProviderPacket& out,
                   const std::vector<std::pair<QString, QVariant>>& masterValues, bool withDetails);
  // The rows of `det` under the master rows of `out` from `first` on, read
  // in batches into their places (detail `k` of each row); false when the
  // detail must be read once per master.
  bool fetchBatched(DbConnection& conn, TProviderDataSet* ds, TProviderDataSet* det, size_t k, TProviderPacket& out,
                    size_t first);
  // The same through one of the detail's batch reads; false when it does
  // not suit these masters.
  bool fetchBatchedBy(DbConnection& conn, TProviderDataSet* ds, TProviderDataSet* det,
                      const TProviderDataSet::TBatchRead& by, size_t k, TProviderPacket& out, size_t first);
  std::unique_ptr<TProviderDataSet> dataSet_;
  // What the fetch of the current call reads: the provider's dataset, or a
  // statement the client sent, on a read-only connection.
  TProviderDataSet* fetchSource_ = nullptr;
  bool fetchReadOnly_ = false;
  TServerModule* module_ = nullptr;
  int recordCount_ = -1;
};

// ---- values between the database and the packets ----

// The database value of a field's variant (dates as dates, money as money).
DbValue ProviderToDbValue(TFieldType type, const QVariant& v);
// The field's variant of a database value.
QVariant ProviderFromDbValue(TFieldType type, const DbValue& v);
// The field type a column of a cursor reads as.
TFieldType ProviderFieldType(int dbType);
// An SQL name the write path accepts: letters, digits and "_" (and "." in
// a table name), starting with a letter or "_".
bool IsPlainSqlName(const QString& name, bool allowDot = false);
