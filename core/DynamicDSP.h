// The provider behind every dynamic client dataset (`TheDSP` of the server
// module). It has no statement of its own: each call carries the dataset
// definition (`DD` holding `DSD`) in its request, and the provider builds
// from it the select statement, the fields and the nested detail datasets,
// then serves the call on them.
//
// What a client's definition carries as SQL text (static SQL, the clauses,
// select and join expressions, prefix and postfix) only ever becomes one
// select, read on the call's read-only connection. An apply writes the
// `TableName` of each definition through the resolver's own parameterised
// statements, after OnCheckDDId has approved the definition and its table.
#pragma once

#include "core/OrvaDSP.h"
#include "core/OrvaSQLResolver.h"
#include "platform/db/DbDialect.h"

class TDOMNode;
class DbDialect;
class TDynamicDSP;

using TDynOnCheckDDId = std::function<void(TDynamicDSP* Sender, bool AForGet, bool& ACheckDeniedGets)>;
using TDynOnCanGetRecords = std::function<void(TDynamicDSP* Sender)>;
using TDynOnCanUpdateRecord =
    std::function<void(TDynamicDSP* Sender, TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS)>;
using TDynOnFilterByDenyList = std::function<void(TDynamicDSP* Sender, TProviderPacket& ADataSet)>;
// Asked, on an apply, for each nested dataset that writes a table; raises to
// refuse it.
using TDynOnCheckDetailTable =
    std::function<void(TDynamicDSP* Sender, const QString& DSName, const QString& TableName)>;
// Asked on a read (get-records, row request, search) after its rights and
// before its statement is built: a module may give the request's definition
// row sources of its own (CallTableFunctions, with the values they bind in
// CallParams) for this call only.
using TDynOnPrepareRead = std::function<void(TDynamicDSP* Sender, TDOMDocument& ReqXML)>;

inline constexpr char TheDSPName[] = "TheDSP";
inline constexpr char SNoDataSetDef[] = "Sys Error: TDynamicDSP - the request carries no DD/DSD definition";
// An apply with no rights rule bound for its table is refused.
inline constexpr char SNoWriteRule[] = "Sys Error: TDynamicDSP - no rights rule names the table %s";

// Rows are passed over only in a built select that reads a limited window.
inline constexpr char SSkipWithoutTop[] = "Sys Error: TDynamicDSP - SkipRecCount needs TopRecCount in a built select";

// Build modes of BuildDataSet and CreateField.
enum TDynBuildMode : int { bmGetRecords = 0, bmApplyUpdates = 1, bmSearch = 2, bmRowRequest = 3 };

class TDynamicDSP : public TCustomOrvaDSP {
 public:
  explicit TDynamicDSP(const QString& name = QString::fromLatin1(TheDSPName));
  ~TDynamicDSP() override;

  TDynOnCheckDDId OnCheckDDId;
  TDynOnCanGetRecords OnCanGetRecords;
  TDynOnCanUpdateRecord OnCanInsertRecord, OnCanModifyRecord, OnCanDeleteRecord;
  TDynOnFilterByDenyList OnFilerByDenyList;
  TDynOnCheckDetailTable OnCheckDetailTable;
  TDynOnPrepareRead OnPrepareRead;
  // Table functions the statements of the call being served may read
  // besides TableFunctions(); forgotten at the start of every call.
  DbTableFunctions CallTableFunctions;
  // Values the statements of the call being served bind to ":name"
  // parameters their table functions write, by case-folded name (no
  // value of the client's replaces them); forgotten at the start of every
  // call.
  QHash<QString, DbValue> CallParams;
  // Tables the statements of the call being served read through the
  // server's rows in their place (a column withheld from the caller reads
  // null there); forgotten at the start of every call.
  DbTableMasks CallTableMasks;

  // The definition of the last get-records or apply.
  int DDId = 0;
  QString TableName;
  // The link resolvers of the last apply.
  TLinkResolver* LinkResolver() const { return linkResolver_.get(); }
  bool GetDataHooked() const { return getDataHooked_; }

  // ---- building ----
  // The dialect the statements are written in: the server's of the module,
  // else the one set here.
  const DbDialect& Dialect() const;
  void SetDialect(const DbDialect& dialect) { dialect_ = &dialect; }
  virtual QString BuildSelectClause(const TDOMNode& dsd, const std::vector<TDOMNode>& fds);
  virtual QString BuildFromClause(const TDOMNode& dsd);
  virtual QString BuildWhereClause(const TDOMNode& dsd, const std::vector<TDOMNode>& fds);
  virtual QString BuildGroupByClause(const std::vector<TDOMNode>& fds);
  virtual QString BuildHavingClause(const TDOMNode& dsd);
  virtual QString BuildOrderByClause(const TDOMNode& dsd);
  // The whole statement of a definition (static or built, with prefix and
  // postfix), written in SQL Server's syntax and translated into the
  // dialect's, with the types its fields declare; a construct without a
  // translation raises EAppServerError naming it.
  // Without `ordered` the statement leaves out the definition's order.
  QString BuildStatement(const TDOMNode& dsd, bool ordered = true);
  // The table functions with arguments the statements may read (none here;
  // the server's provider gives its own).
  virtual DbTableFunctions TableFunctions() { return {}; }
  virtual void CreateField(TProviderDataSet& ds, const TDOMNode& fd, int mode, TLinkResolver* linkResolver);
  virtual void CreateFields(TProviderDataSet& ds, const std::vector<TDOMNode>& fds, int mode,
                            TLinkResolver* linkResolver);
  virtual void ApplyProviderOptions(const TDOMNode& dd);
  // master: the dataset this one is nested in (none for the top);
  // parentLink: its link resolver in an apply.
  virtual std::unique_ptr<TOrvaADODS> BuildDataSet(TProviderDataSet* master, TLinkResolver* parentLink, int mode,
                                                   const TDOMNode& dsd);

  // ---- rights ----
  virtual void DoCheckDDId(bool AForGet, bool& ACheckDeniedGets);
  virtual void FilterByDenyListGetData(TProviderPacket& packet);
  virtual void DoCanGetRecords();
  virtual void DoCanUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind);

  // ---- steps ----
  void DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options, QString& CommandText,
                       QByteArray& Params, QString& OwnerData) override;
  void DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) override;
  void DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) override;
  void DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                       bool& Handled) override;
  std::unique_ptr<TSQLResolver> CreateResolver() override;
  void DoUpdateData(TDelta& delta) override;
  TApplyResult InternalApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount) override;
  void DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                            bool& Applied) override;
  void DoAfterUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) override;
  void DoGetData(TProviderPacket& packet) override;

 private:
  // The start of every call: the previous call's dataset and hook go.
  void freeCall();
  void readDefinitionId(const TDOMNode& dd, const TDOMNode& dsd);
  // The rights of a read (get-records, row request, search): the definition
  // and its table, then the right to read; hooks the deny-list filter when
  // the check asks for it.
  void checkRead(const TDOMDocument& req);
  void buildTop(const TDOMDocument& req, int mode);
  void prepareBatchRead(TProviderDataSet& ds, const TDOMNode& dsd);
  // While above 0, the master link of a nested statement on batchLink_ is
  // a list of this many keys (TProviderDataSet::BatchReads).
  int batchKeys_ = 0;
  QString batchLink_;
  // Set when the definition's own condition held the batched link.
  bool batchReplaced_ = false;
  std::unique_ptr<TLinkResolver> linkResolver_;
  const DbDialect* dialect_ = nullptr;
  bool getDataHooked_ = false;
};

// The number of an integer attribute, the given default when it is absent;
// a text that is not a number raises EConvertError.
int StrictXMLAttrInt(const TDOMNode& element, const QString& name, int absent);
