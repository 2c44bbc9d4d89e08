// The system's client dataset. Every get-records, apply-updates and
// row-request call carries an XML request (`RQST`) in its owner data and
// reads the server's answer from it; long results are read one page of
// PacketRecords records at a time; numbered requests go through the
// data-request call (ExecXMLRequest). Changes can be applied after every
// post and delete (AutoApply), with the change log rolled back to the state
// before the edit when the user cancels a failed one.
#pragma once

#include "platform/data/ClientDataSet.h"

#include <QStringList>
#include <functional>
#include <memory>

class QTimer;
class TDOMDocument;
class TOrvaCDS;
class TClassInfo;
class TComponent;
class TDataSetDef;
struct TOrvaCDSLocateInf;
class TZfdMSAgg;
class TOrvaCDSConsumer;
class TExternalEventList;
class IOrvaMultiSelect;
struct TOrvaMSAggState;

using TOrvaBeforeEvent = std::function<void(TOrvaCDS* Sender, TDOMDocument& ReqXML)>;
using TOrvaAfterEvent = std::function<void(TOrvaCDS* Sender, TDOMDocument& RepXML)>;
using TOrvaAfterApplyUpdates = std::function<void(TOrvaCDS* Sender, int ErrorCount, TDOMDocument& RepXML)>;
using TOrvaPageChangeEvent = std::function<void(TOrvaCDS* Sender, int FromPage, int ToPage)>;
using TOnPendingAnounceMsg = std::function<void(TOrvaCDS* Sender, QString& AMsg)>;
using TOrvaNotifyEvent = std::function<void(TOrvaCDS* Sender)>;
using TAfterAutoApply = std::function<void(TOrvaCDS* Sender, bool AfterDelete)>;
using TAfterReconcile = std::function<void(TOrvaCDS* Sender, int AnErrorCount)>;

inline constexpr char SPendingChangesQuestion[] =
    "تعداد %d اصلاح اعمال نشده وجود دارد. آيا مايل به اعمال آنها ميباشيد؟";
inline constexpr char STopRecWarning[] =
    "تعداد سطرهاي اين گزارش به حداكثر رسيده است. فقط %d سطر در نظر گرفته خواهند شد.";
inline constexpr char SRequiredText[] = "فيلد '%s' بايد داراي مقدار باشد";
inline constexpr char SPageText[] = "%d از %d";
inline constexpr char SPageInfoText[] =
    "تعداد كل ركوردها: %d\rتعداد ركوردهاي اين صفحه: %d\rتعداد اصلاحات اعمال نشده: %d";
inline constexpr char SLookupBusy[] = "Lookup Busy Time Out...";
inline constexpr char SNoTimeOutOnDetail[] = "ADOTimeOut can not be set when no ProviderName (Detail CDS).";

// The application object as the client datasets see it: it puts the session
// into every request, translates server error texts and asks the user. It
// registers itself once it exists; without it requests go without a session
// and questions keep the data as it is.
class IOrvaCDSHost {
 public:
  virtual ~IOrvaCDSHost() = default;
  // Adds the session (`_Sid`) to a request's root.
  virtual void AddSidToRequest(int ReqNo, TDOMDocument& Doc) = 0;
  // True when the text was a known server error, replaced by its message.
  virtual bool TranslateSrvErrorW(QString& Text) = 0;
  // A confirmation with Yes, No and Cancel; the modal result chosen.
  virtual int AskYesNoCancel(const QString& Msg) = 0;
  // An information with an OK button.
  virtual void ShowInformation(const QString& Msg) = 0;
};
IOrvaCDSHost* OrvaCDSHost();
void SetOrvaCDSHost(IOrvaCDSHost* host);

// Values the next request puts into the definition in place of its own;
// each counts only while its flag is raised.
struct TOrvaRuntimeClauses {
  QString WhereStr, OrderByStr, HavingStr, StaticSQL;
  bool UsesStaticSQL = false;
  int TopRecCount = 0;
  bool Distinct = false;
  bool WhereSet = false, OrderBySet = false, HavingSet = false, StaticSQLSet = false, TopRecCountSet = false,
       DistinctSet = false;
};

class TOrvaCDS : public TClientDataSet {
 public:
  TOrvaCDS();
  ~TOrvaCDS() override;

  // ---- published ----
  TOrvaBeforeEvent OrvaBeforeGetRecords;
  TOrvaAfterEvent OrvaAfterGetRecords;
  TOrvaBeforeEvent OrvaBeforeApplyUpdates;
  TOrvaAfterApplyUpdates OrvaAfterApplyUpdates;
  TOrvaPageChangeEvent OrvaBeforePageChange;
  TOrvaPageChangeEvent OrvaAfterPageChange;
  bool AutoApply = false;
  TOnPendingAnounceMsg OnPendingAnounceMsg;
  TOrvaNotifyEvent OnCheckUpdatePendings;
  TAfterAutoApply OnAfterAutoApply;
  TAfterReconcile OnAfterReconcile;

  // ---- state ----
  // The application object whose session the requests carry; none: the
  // process's (a second application object in one process sets its own).
  IOrvaCDSHost* Host = nullptr;
  int Page = 1;
  int SrvRecCount = 0;
  int PacketRecCount = 0;
  int64_t AutoApplySavePoint = -1;
  int64_t EditSavePoint = -1;
  bool UsedInPrint = false;
  bool NoTopRecWarning = false;
  bool ReEditing = false;
  int TimeOutPct = 100;
  bool ApplyLock = false;
  // The columns of a free statement that hold amounts: the server types
  // them, where the database would give a sum as a bare integer.
  QStringList AmountColumns;
  TOrvaRuntimeClauses RuntimeClauses;
  // In a form designer: requests carry the design-time marker.
  bool Designing() const { return designing_; }
  void SetDesigning(bool on) { designing_ = on; }

  // ---- requests ----
  // Sends a numbered request and reads its result into the same document;
  // ErrNo 0 on success. Raises nothing: the caller decides.
  void ExecXMLRequest(int ReqNo, TDOMDocument& Doc, QString& ErrStr, int& ErrNo);
  virtual bool LocateByRequest(TDOMDocument& Doc);
  virtual void AddRequestInfo(int ReqNo, TDOMDocument& Doc);
  virtual void SetADOTimeOut(int Pct);

  // ---- pages ----
  int GetPageCount() const;
  void GotoPage(int P);
  void GotoFirstPage();
  void GotoLastPage();
  void GotoNextPage();
  void GotoPriorPage();
  void NextRecord() { MoveByRecords(1); }
  void PriorRecord() { MoveByRecords(-1); }
  void MoveByRecords(int n);
  int GetAbsRecNo() const;
  void SetAbsRecNo(int n);
  int GetTotalRecCount() const;
  // A full first page arrives before its record count; the count is read in
  // a call of its own when first asked for, or from the event loop once the
  // page is shown (ScheduleCount). Consumers that showed no count meanwhile
  // are notified again once it is known, whoever read it.
  bool CountKnown() const { return !countPending_; }
  void FetchCount() const;
  void ScheduleCount();
  bool EndOfAll() const;
  // One record forward or back over all pages: the next (prior) page is
  // loaded when the current record is the last (first) of its page; at the
  // end (start) of all pages they set Eof (Bof) as Next (Prior) does.
  void PagedNext();
  void PagedPrior();
  // End of data over all pages (true also for an empty result).
  bool PagedEof() const;
  // Reads the current page again at the same record; a read that fails
  // leaves the data, the page and the record as they were.
  void RefreshData();
  // The page counts and the record count pending come back with the kept
  // records when the read fails.
  void ReopenKeeping(const std::function<void()>& reopen) override;
  QString GetPageText() const;
  virtual QString GetPageInfoText() const;

  // ---- changes ----
  void CheckUpdatePendings();
  // mrNo when nothing is pending, mrYes when the changes were applied;
  // otherwise aborts (No keeps the changes, Cancel, Yes whose apply failed).
  int AskToApplyPendings();
  void PostOrCancel();
  void ClearModified() { SetModified(false); }
  virtual void MergeChanges();
  int ApplyUpdates(int maxErrors) override;

  // ---- clause overrides ----
  void SetWhereStr(const QString& s);
  void SetOrderByStr(const QString& s);
  void SetTopRecCount(int n);
  // After a request wrote the overrides: the definition's values now in
  // force, every flag lowered.
  void SetRuntimeClauses(const QString& whereStr, const QString& orderByStr, const QString& havingStr,
                         bool usesStaticSQL, const QString& staticSQL, int topRecCount, bool distinct);

  // ---- answered by the top dataset, which owns the definition ----
  virtual void CheckRequiredFields(TDataSet* DataSet);
  virtual void FocusFieldCtrl(const QString& FieldName);
  virtual void EnableFieldCtrls(const QString& FieldName, bool Enabled, TDataSetDef* DataSetDef,
                                bool IncludeDataTexts);
  virtual void SetFieldCtrlsState(const QString& FieldName, int State, TDataSetDef* DataSetDef, int DataTextState);
  // AmountColumns: the statement's columns that hold amounts beyond the
  // definition's own (a sum is a bare integer to the database).
  virtual void ExecStaticSQL(const QString& Statement, TClientDataSet* Target, TParams* Params,
                             const QStringList& AmountColumns = {});
  virtual void ExtractCompList(const TClassInfo* ComponentClass, const QString& FieldName, TDataSetDef* DataSetDef,
                               TComponent* Parent, const std::function<bool(TComponent*)>& Filter,
                               std::vector<TComponent*>& List);
  virtual void MarkXMLStale();
  virtual void RefreshFieldCtrls(TField* Field);
  // Runs the decide-by-value events of the decide list (OrvaCDSSearch.cpp).
  virtual void DecideByValues(bool Force);
  void DisableDecideEvents();
  void EnableDecideEvents();
  bool DecideEventsEnabled() const;
  // The calculation and decide lists the definition fills; made on first use.
  TExternalEventList* GetCalcEventList();
  TExternalEventList* GetDecideEventList();

  void SetRecNo(int value) override;
  QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) override;

  // ---- search and multi-select aggregates (OrvaCDSSearch.cpp) ----
  // Tells the user when nothing is found.
  virtual bool SearchAndTell(bool Again, TOrvaCDSLocateInf& L);
  // Among the loaded records first, then on the server over all pages.
  virtual bool Search(bool Again, TOrvaCDSLocateInf& L);
  // Cond: a server condition already escaped for the request.
  virtual bool SearchOnServer(const QString& Cond, int Scope, int Skip);
  virtual bool SearchLoaded(bool Again, TOrvaCDSLocateInf& L);
  TZfdMSAgg* AddMSAgg(const QString& FieldName, bool IsCount);
  // The grid whose selected rows the aggregates sum (none: no aggregates).
  void SetMSGrid(IOrvaMultiSelect* Grid);
  // Recomputes the aggregates when the selection changed since the last time.
  void CalcMSAggs(int& SelectedCount);
  // The rows marked in the grid bound to the dataset (0 without one).
  int MarkedCount() const;
  QVariant GetAggregateValue(const TAggregateField* Field) const override;
  // ---- field helpers (OrvaCDSFields.cpp) ----
  // The field's value, or false, 0 or empty when there is no such field.
  bool GetFieldBool(const QString& Name) const;
  Currency GetFieldCurr(const QString& Name) const;
  TDateTime GetFieldDateTime(const QString& Name) const;
  int GetFieldInt(const QString& Name) const;
  QString GetFieldStr(const QString& Name) const;
  // Set when the field exists; 0 (an empty text) leaves it as it is.
  void SetFieldBool(const QString& Name, bool Value);
  void SetFieldCurr(const QString& Name, Currency Value);
  void SetFieldDateTime(const QString& Name, TDateTime Value);
  void SetFieldInt(const QString& Name, int Value);
  void SetFieldStr(const QString& Name, const QString& Value);
  // Set also on a read-only field; Strict: a missing field is an error,
  // else nothing happens. An empty text clears the field.
  void ForceFieldBool(const QString& Name, bool Value, bool Strict);
  void ForceFieldCurr(const QString& Name, Currency Value, bool Strict);
  void ForceFieldDateTime(const QString& Name, TDateTime Value, bool Strict);
  void ForceFieldInt(const QString& Name, int Value, bool Strict);
  void ForceFieldStr(const QString& Name, const QString& Value, bool Strict);
  void ForceFieldClear(const QString& Name, bool Strict);
  // The largest value of the field over all records plus 1; 1 when none is positive.
  int GetNextFieldNum(const QString& Name);
  // The nested dataset of a dataset field of that name; none when absent.
  static TClientDataSet* FindNestedDataSet(TClientDataSet* DataSet, const QString& Name);
  static TClientDataSet* GetRootDataSet(TClientDataSet* DataSet);
  // "select Fields from Table [where Where]" into Target, through ExecStaticSQL.
  virtual void ExecSelect(const QString& Table, const QString& Fields, TParams* Params, TClientDataSet* Target,
                          const QString& Where);
  // The rows whose KeyField equals KeyValue (is null for a null key); Result:
  // the first row's values of ResultFields ("a;b": an array).
  virtual int SQLLookup(const QString& Table, const QString& ResultFields, QVariant& Result,
                        const QVariant& KeyValue, const QString& KeyField);
  void DoDataEvent(TDataEvent Event, intptr_t Info) { DataEvent(Event, Info); }

  // ---- consumers (OrvaCDSSearch.cpp) ----
  void AddConsumer(TOrvaCDSConsumer* Consumer);
  void RemoveConsumer(TOrvaCDSConsumer* Consumer);
  // Changes: a set of TOrvaCDSChange bits.
  void NotifyConsumers(int Changes);
  // Holds the consumers' notifications back (nesting); the outermost end
  // tells them once of everything held.
  void BeginNotifyHold() { ++notifyHold_; }
  void EndNotifyHold();
  // Sets AutoApply and tells the consumers when it changes.
  void SetAutoApply(bool On);

 protected:
  // The question about pending changes; the host's dialog by default.
  virtual int AskQuestion(const QString& Msg);
  virtual void ShowInformation(const QString& Msg);

  virtual QByteArray DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int count, int& recsOut,
                                     int options, const QString& commandText, QByteArray& params);
  virtual QByteArray DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& delta,
                                       int maxErrors, int& errorCount);
  virtual QByteArray DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& row,
                                     int requestType);

  QByteArray DoGetRecords(int count, int& recsOut, int options, const QString& commandText,
                          QByteArray& params) override;
  QByteArray DoApplyUpdates(const QByteArray& delta, int maxErrors, int& errorCount) override;
  QByteArray DoRowRequest(const QByteArray& row, int requestType) override;

  void DoBeforeEdit() override;
  void DoAfterEdit() override;
  void DoBeforeInsert() override;
  void DoAfterInsert() override;
  void DoBeforeCancel() override;
  void DoAfterCancel() override;
  void DoBeforePost() override;
  void DoAfterPost() override;
  void DoAfterDelete() override;
  void DoAfterOpen() override;
  void DoAfterScroll() override;
  void DoOnCalcFields() override;
  void CalculateFields() override;

  // The master this dataset is nested in, when it is a TOrvaCDS.
  TOrvaCDS* OrvaMaster() const;

 private:
  void autoApply(bool afterDelete);
  void reEdit();
  void setApplyLock(bool on);
  // Reads an answer's owner data into RepXML; raises on a parse error or an
  // error number.
  void checkAnswer(TDOMDocument& RepXML, const QString& ownerData);
  QString translateSrvError(const QString& text) const;
  // The apply's answer with the messages of its failed records translated.
  QByteArray translateFailures(const QByteArray& result) const;

  bool designing_ = false;
  bool lookupBusy_ = false;
  int notifyHold_ = 0;
  int heldChanges_ = 0;
  std::shared_ptr<TOrvaMSAggState> msAggs_;
  void countArrived();
  mutable bool countPending_ = false;
  // Consumers left without a count: they are owed a notification.
  bool countOwed_ = false;
  // Reads the count and notifies from the event loop: a timer, not a posted
  // call, so that the page's posted layout and paint go first.
  std::unique_ptr<QTimer> countTimer_;
};
