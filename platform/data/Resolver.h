// The write path of a provider: one parameterised INSERT, UPDATE or DELETE
// per delta record, masters before their details (deleted details before
// their deleted master), the master's values filled into new detail rows by
// the detail's master links, server-generated values read back after an
// insert, each record in a savepoint of the call's transaction. Before a
// modified or deleted record (or an unmodified master of changed details) is
// judged, its row is read in the transaction (locked on PostgreSQL) by the
// statement's own where clause, and the rights are judged on that row: a row
// that is gone or no longer holds the old values the update mode compares
// fails with the record-changed marker, as does an UPDATE or DELETE that
// changes no row; records that fail are reported to the client (their details are
// not written), and once more of
// them failed than the caller allowed the apply stops.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/Provider.h"

#include <QVector>
#include <functional>
#include <memory>

class DbConnection;
class DbValue;

// A refusal that undoes the whole write, not the record alone: the resolver
// passes it on, so the call's transaction is rolled back and no record of
// the delta stays (a view's rule that takes one row per write).
VIVUR_DECLARE_EXCEPTION(EWriteAborted, EAppServerError);

// Whether a link value is a client's stand-in for a master key the server
// has not given yet: new rows carry negative keys until it does.
bool IsStandInKey(const QVariant& v);

// A check over the state a whole write leaves, made by a write-path rule
// that must judge the rows of the write together (the stock of the goods a
// delta touched: a valid delta passes in any order of its rows). It runs
// once, after the last record, in the write's transaction; its refusal
// undoes the whole write.
class TWriteEndCheck {
 public:
  virtual ~TWriteEndCheck();
  virtual void Run(DbConnection& conn) = 0;
};

// The check the owner keeps on the transaction of conn, made by make on
// its first call of the transaction; null outside a transaction (the
// caller then judges at once).
std::shared_ptr<TWriteEndCheck> PendingWriteCheck(DbConnection& conn, const void* owner,
                                                  const std::function<std::shared_ptr<TWriteEndCheck>()>& make);
// Runs, and forgets, the checks kept on the transaction of conn: the
// resolver after a delta's last record, the server module before it
// commits a call (whatever wrote through the rules: a numbered request's
// handler needs no call of its own). The first refusal is raised.
void RunWriteChecks(DbConnection& conn);
// Forgets them unrun: a write that is rolled back.
void DropWriteChecks(DbConnection& conn);

// The text of the record-changed error; the client turns it into its
// Persian message.
inline constexpr char SRecordChanged[] = "_DBConstRecordChanged";
inline constexpr char SNoKeySpecified[] = "Unable to find record.  No key specified.";

// One generated statement.
struct TResolverSQL {
  QString Text;
  QVector<DbValue> Params;
  QStringList Returning;  // fields the statement reads back
};

class TSQLResolver {
 public:
  explicit TSQLResolver(TDataSetProvider& provider);
  virtual ~TSQLResolver();

  TDataSetProvider& Provider() const { return provider_; }
  // Writes the delta; ErrorCount: records that failed.
  TApplyResult ApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount);

  // The statement of one record; none (empty text) when nothing is to be
  // written (an edit that changed no updatable field).
  virtual TResolverSQL GenerateSQL(TProviderDataSet* source, TDeltaRecord& rec);
  // Runs a generated statement; the rows it changed. Descendants mark the
  // statement first (the definition marker).
  virtual int64_t ExecSQL(DbConnection& conn, TProviderDataSet* source, TDeltaRecord& rec,
                          const TResolverSQL& sql);

 protected:
  // Fills the master links of a new detail record from its master.
  virtual void FillMasterLinks(TProviderDataSet* source, TDeltaRecord& rec);

 private:
  struct Run;
  bool applyLevel(Run& run, TProviderDataSet* source, const std::vector<TPacketColumn>& columns,
                  std::vector<TDeltaRow>& rows, TDeltaRecord* parent);
  bool applyDetails(Run& run, TProviderDataSet* source, const std::vector<TPacketColumn>& columns,
                    TDeltaRecord& rec, bool deleted);
  bool applyRecord(Run& run, TProviderDataSet* source, TDeltaRecord& rec);
  bool failRecord(Run& run, TDeltaRecord& rec, const QString& message);
  void readStoredRow(Run& run, TProviderDataSet* source, TDeltaRecord& rec);
  void whereClause(TProviderDataSet* source, TDeltaRecord& rec, QString& sql, QVector<DbValue>& params) const;
  TDataSetProvider& provider_;
};
