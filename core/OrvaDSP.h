// The server end of the system's client datasets. Every get-records,
// apply-updates and row-request call carries an XML request in its owner
// data and gets an `_RSLT` answer back in the same argument; a text given to
// the data-request call is a numbered request, answered by an `_RSLT` text.
// The provider also serves the server search (request 1), pages by record
// number, free SQL on `_FreeCmdDP`, the database of each request, rights
// events and the refresh of database-generated values after a write.
#pragma once

#include "platform/data/Provider.h"
#include "platform/db/DbValue.h"

#include <functional>
#include <memory>

class TDOMDocument;
class TDOMNode;
class TCustomOrvaDSP;

inline constexpr char FreeCmdDPName[] = "_FreeCmdDP";
inline constexpr char TestDPName[] = "_TestDP";

inline constexpr char SFreeCmdDPNeedsOrvaCDS[] = "_FreeCmdDP can only work with OrvaCDS!";
inline constexpr char SCanNotExecute[] = "Can not Execute command!";
inline constexpr char SServerErrorFmt[] = "خطا در سرور: %s";
// A write on a provider without a rights rule for it.
inline constexpr char SNoRightsRule[] = "Sys Error: %s has no rights rule for this change";
// Free SQL is one read-only select; anything else is refused with this text.
inline constexpr char SFreeSQLOneStatement[] = "Free SQL must be one select statement without a second one";

// The columns of a statement that only its author can type: to the
// database a sum of money is a bare integer of ten-thousandths. A request
// names them as <SFDS><FD FieldName="..." DataType="..."/></SFDS> (the
// DataType of a definition's field) under the DSD of a static statement,
// or under its root for free SQL; the packet gives those columns the
// types named.
void AddDeclaredColumn(const TDOMNode& owner, const QString& fieldName, int dataType);
// The declared columns under owner, by lower-case name, added to types.
void ReadDeclaredColumns(const TDOMNode& owner, QHash<QString, TFieldType>& types);
// The packet type of a definition field's DataType; ftUnknown for none.
TFieldType PacketTypeOfDataType(int dataType);

using TXMLRequestEvent =
    std::function<void(TCustomOrvaDSP* Sender, int ReqNo, TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo,
                       QString& ErrStr, bool& Handled, bool& TransCompleted)>;
// The database of a request; empty keeps the call's current one.
using TGetDBFromXML = std::function<QString(TCustomOrvaDSP* Sender, int AReqNo, TDOMDocument& AnXML)>;
using TOrvaXMLEvent = std::function<void(TCustomOrvaDSP* Sender, TDOMDocument& ReqXML, TDOMDocument& RepXML)>;

namespace OrvaDSPU {
// Fired after every apply (not the client dataset's event of the same name).
using TOrvaAfterApplyUpdates = std::function<void(TCustomOrvaDSP* Sender, int MaxErrors, int ErrorCount)>;
}  // namespace OrvaDSPU

class TCustomOrvaDSP : public TDataSetProvider {
 public:
  explicit TCustomOrvaDSP(const QString& name, std::unique_ptr<TProviderDataSet> dataSet = nullptr);
  ~TCustomOrvaDSP() override;

  bool AllowNotHandledXMLReq = false;
  TXMLRequestEvent OnXMLRequest;
  TGetDBFromXML OnGetDBFromXML;
  OrvaDSPU::TOrvaAfterApplyUpdates OrvaAfterApplyUpdates;
  TOrvaXMLEvent OnOrvaBeforeApplyUpdates;
  TOrvaXMLEvent OnOrvaBeforeGetRecords;
  // Base command time-out in seconds; a request's TimeOut is a percentage of it.
  int CmdTimeOut = 30;
  // Changes of nested records are not sent back (set per request by the
  // dynamic provider).
  bool CWRAU = false;

  bool IsFreeCmdDP() const;
  // The server's pass over a free statement after its checks: a statement
  // that reads the server's row sources comes in the system's SQL and is
  // translated with them here.
  std::function<QString(const QString& sql)> FreeCmdTranslate;
  // True while the server search reads the rows: positions are those of the
  // paged fetches, before any filtering of the outgoing packet.
  bool Searching() const { return searching_; }

  // ---- the calls ----
  QVariant DataRequest(const QVariant& Input) override;
  // A numbered request read from the tree handed over (TakeXMLRequest)
  // whose reply stays a tree; a request that fails before it has one
  // answers its text.
  QVariant DataRequestXML(TDOMDocument& Request, const TXMLRequestWriter& WireText, TDOMDocument& Reply,
                          bool& InReply) override;
  QByteArray RowRequest(const QByteArray& Row, int RequestType, QString& OwnerData) override;

  // ---- steps of this provider ----
  virtual void SelectDatabase(int ReqNo, TDOMDocument& ReqXML);
  virtual void DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData);
  virtual void DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options,
                               QString& CommandText, QByteArray& Params, QString& OwnerData);
  virtual void DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData);
  // Writes the read values into the delta where they differ.
  virtual void CopyRefreshedValues(DbCursor& row, TDeltaRecord& DeltaDS);
  // The where lines of the refresh; false when no key gives one.
  virtual bool BuildRefreshWhere(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                 const QString& TableName, QString& Sql, QVector<DbValue>& Params);
  // The refresh select; false when nothing is to be read again.
  virtual bool BuildRefreshSelect(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                                  QString& Sql, QVector<DbValue>& Params);
  virtual void RefreshRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind);
  virtual void DoXMLRequest(int ReqNo, TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                            bool& Handled, bool& TransCompleted);
  // Absolute number (from 1) of the record found, 0 when none.
  virtual int SearchRecord(const QString& Cond, int Scope, int CurPos, int Skip, bool& Handled);
  virtual void DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                               bool& Handled);
  virtual void DoAfterApplyUpdates(int MaxErrors, int ErrorCount);
  using TDataSetProvider::DoAfterApplyUpdates;

  // ---- platform steps ----
  void DoBeforeGetRecords(int& Count, int& Options, QString& CommandText, QByteArray& Params,
                          QString& OwnerData) override;
  void DoAfterGetRecords(QString& OwnerData) override;
  void DoBeforeApplyUpdates(QString& OwnerData) override;
  void DoUpdateData(TDelta& delta) override;
  TApplyResult InternalApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount) override;
  void DoBeforeRowRequest(QString& OwnerData) override;
  void DoBeforeExecute(QString& OwnerData) override;
  void DoAfterUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind) override;
  void DoGetData(TProviderPacket& packet) override;

 private:
  // Answers the numbered request in req (read false: req's parse error) in
  // rep, and as text when asked; false when it failed before it had a
  // reply, text then holding the failure's.
  bool AnswerXMLRequest(TDOMDocument& req, bool read, TDOMDocument& rep, QString& text, bool asText);
  enum class Call { GetRecords, ApplyUpdates, RowRequest };
  // Parses the owner data and selects the database; the documents of the
  // call, or false (and OwnerData an error answer) when the XML step cannot run.
  bool beginXMLStep(Call call, QString& OwnerData);
  void failXMLStep(int errNo, const QString& errStr, QString& OwnerData);
  // The apply and row-request wrapper: an error of the XML step becomes the
  // answer (ErrNo 1) and stops the call.
  void wrapXMLStep(Call call, QString& OwnerData, const std::function<void()>& platformStep,
                   const std::function<void()>& xmlStep);
  void endCall();

  std::unique_ptr<TDOMDocument> reqXML_, repXML_;
  bool xmlFailed_ = false;
  bool rowStepDone_ = false;
  bool searching_ = false;
  int countAsked_ = 0;
};

using TOnCanGetRecords = std::function<void(TCustomOrvaDSP* Sender)>;
using TOnCanUpdateRecord = std::function<void(TCustomOrvaDSP* Sender, TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS)>;
using TOnFilterByDenyList = std::function<void(TCustomOrvaDSP* Sender, TProviderPacket& ADataSet)>;

// A provider over a fixed dataset: the free-command provider and the
// providers of stored definitions. Rights events refuse by raising.
class TOrvaDSP : public TCustomOrvaDSP {
 public:
  using TCustomOrvaDSP::TCustomOrvaDSP;

  TOnCanGetRecords OnCanGetRecords;
  TOnCanUpdateRecord OnCanInsertRecord, OnCanModifyRecord, OnCanDeleteRecord;
  // Removes the rows the user may not see from the outgoing packet.
  TOnFilterByDenyList OnFilerByDenyList;

  virtual void FilterByDenyListGetData(TProviderPacket& packet);
  virtual void DoCanGetRecords();
  virtual void DoCanUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind);

  void DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options, QString& CommandText,
                       QByteArray& Params, QString& OwnerData) override;
  // The row request and the server search read as get-records does: the
  // same right first.
  void DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) override;
  void DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                       bool& Handled) override;
  void DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                            bool& Applied) override;
  void DoGetData(TProviderPacket& packet) override;
};

// The free-command provider: numbered requests and free SQL, over a
// dataset without a statement of its own.
std::unique_ptr<TOrvaDSP> CreateFreeCmdDP();

// Free SQL as sent ("select " already put before it): raises
// SFreeSQLOneStatement when the text, read by the backend's literal rules,
// holds more than one statement, a line comment or an open literal.
void CheckFreeSQL(const QString& sql, DbBackend backend);

// A condition of the server search: "Field op Value" with op one of = < >
// <= >= <> Like, the value a number (a Boolean as 1 or 0), a quoted text
// ('' for a quote; * and % are the wildcards of Like, texts compare without
// case) or #date#. Parse is false for a text that is no such condition.
class TSearchCondition {
 public:
  bool Parse(const QString& cond);
  const QString& FieldName() const { return field_; }
  bool Matches(const QVariant& value, TFieldType type) const;

 private:
  QString field_;
  int op_ = 0;  // index into "=", "<", ">", "<=", ">=", "<>", "Like"
  QString text_;
  double number_ = 0;
  bool isNumber_ = false, isDate_ = false;
};
