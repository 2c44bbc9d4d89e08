// A small server module for the application-server tests: masters with
// nested detail lines in two real tables, one provider over them, a
// numbered request on the data-request call, and helpers that build deltas
// the way a client dataset sends them. Shared by the data and net tests.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/Provider.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"

#include <QStringList>
#include <map>

namespace tst {

// The words in braces are placeholders for the dialect to expand, so one text serves different
// databases. The constraints are named because the scenarios look for those names in error
// messages; rename them in both places.
inline const char* const kSchema = R"SQL(
CREATE TABLE _TstMst (m_Num {IDENTITY}, m_Code INTEGER NOT NULL, m_Name VARCHAR(100),
  m_Amount {MONEY} DEFAULT 70000 NOT NULL,
  CONSTRAINT "CK__TstMst_Code" CHECK (m_Code > 0))
GO
CREATE TABLE _TstDet (d_Num {IDENTITY}, d_MstNum INTEGER NOT NULL, d_Desc VARCHAR(100), d_Qty INTEGER NOT NULL,
  CONSTRAINT "CK__TstDet_Qty" CHECK (d_Qty > 0),
  CONSTRAINT "FK__TstDet__TstMst" FOREIGN KEY (d_MstNum) REFERENCES _TstMst (m_Num))
)SQL";

// Identifiers are registered from the raw text, while the script runs only after the placeholders
// are expanded.
inline void CreateSchema(DbConnection& conn) {
  DbRegisterIdentifiers(QString::fromUtf8(kSchema));
  conn.executeScript(conn.dialect().expand(QString::fromUtf8(kSchema)));
}

// Owner data of the test provider: "RecNo=n" in, "RecCount=n" out.
class TTstProvider : public TDataSetProvider {
 public:
  // Builds the tree from the inside out: the master's fields, then the lines with their link, then
  // the lines handed to the master and the master to the provider. Each dataset names the select
  // it reads with and the table its updates go to.
  TTstProvider() : TDataSetProvider(QStringLiteral("TstDP")) {
    auto mst = std::make_unique<TProviderDataSet>(
        QStringLiteral("MstDS"), QStringLiteral("select m_Num, m_Code, m_Name, m_Amount from _TstMst order by m_Num"),
        QStringLiteral("_TstMst"));
    // The key finds the row on update, and arAutoInc has the generated value sent back after an
    // insert.
    mst->AddField(QStringLiteral("m_Num"), TFieldType::ftAutoInc, pfInUpdate | pfInWhere | pfInKey,
                  TAutoRefreshFlag::arAutoInc);
    mst->AddField(QStringLiteral("m_Code"), TFieldType::ftInteger);
    mst->AddField(QStringLiteral("m_Name"), TFieldType::ftWideString, DefaultProviderFlags, TAutoRefreshFlag::arNone,
                  100);
    // The amount has a default in the schema; arDefault brings it back when an insert leaves it
    // out.
    mst->AddField(QStringLiteral("m_Amount"), TFieldType::ftCurrency, DefaultProviderFlags,
                  TAutoRefreshFlag::arDefault);
    // The select runs per master: :m_Num takes the value of the master's field of that name.
    auto det = std::make_unique<TProviderDataSet>(
        QStringLiteral("DetDS"),
        QStringLiteral("select d_Num, d_MstNum, d_Desc, d_Qty from _TstDet where d_MstNum = :m_Num order by d_Num"),
        QStringLiteral("_TstDet"));
    det->AddField(QStringLiteral("d_Num"), TFieldType::ftAutoInc, pfInUpdate | pfInWhere | pfInKey,
                  TAutoRefreshFlag::arAutoInc);
    det->AddField(QStringLiteral("d_MstNum"), TFieldType::ftInteger);
    det->AddField(QStringLiteral("d_Desc"), TFieldType::ftWideString);
    det->AddField(QStringLiteral("d_Qty"), TFieldType::ftInteger);
    // Ties the line's d_MstNum to the master's m_Num, so a new line can take a key its client
    // never knew.
    det->MasterLinks.push_back({QStringLiteral("m_Num"), QStringLiteral("d_MstNum")});
    // The move gives the lines away, so everything set on det has to come before this.
    mst->AddDetail(std::move(det));
    SetDataSet(std::move(mst));
    // poPropogateChanges sends values changed in DoBeforeUpdateRecord back to the client; the
    // trimmed name depends on it.
    Options = poIncFieldProps | poPropogateChanges;
  }

  // Reads the start record before the base method runs: "RecNo=41" gives 41, and text that is no
  // number gives 0.
  void DoBeforeGetRecords(int& Count, int& Opts, QString& CommandText, QByteArray& Params,
                          QString& OwnerData) override {
    if (OwnerData.startsWith(QLatin1String("RecNo=")))
      StartRecNo = OwnerData.mid(6).toInt();
    TDataSetProvider::DoBeforeGetRecords(Count, Opts, CommandText, Params, OwnerData);
  }
  // Overwrites whatever the client sent with the total count, so a page of 20 out of 95 answers
  // "RecCount=95".
  void DoAfterGetRecords(QString& OwnerData) override {
    OwnerData = QStringLiteral("RecCount=%1").arg(RecordCount());
  }
  // Names are stored trimmed; the trimmed text goes back to the client.
  void DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                            bool& Applied) override {
    // Runs for lines as well as masters, so the field must be looked up before it is asked about:
    // lines have no m_Name. Deletes are left out because they store no name.
    if (UpdateKind != TUpdateKind::ukDelete && DeltaDS.FieldIndex(QStringLiteral("m_Name")) >= 0 &&
        DeltaDS.IsAssigned(QStringLiteral("m_Name"))) {
      QString n = DeltaDS.NewValue(QStringLiteral("m_Name")).toString();
      // Sets the value only when trimming changes it, so an already trimmed name is not marked as
      // changed by the server.
      if (n != n.trimmed())
        DeltaDS.SetNewValue(QStringLiteral("m_Name"), n.trimmed());
    }
    TDataSetProvider::DoBeforeUpdateRecord(SourceDS, DeltaDS, UpdateKind, Applied);
  }
  // Numbered request 7 "ReqNo=7;Code=n;Name=x" adds a master and answers
  // "ErrNo=0;Key=k"; any other number is not handled and changes nothing.
  QVariant DataRequest(const QVariant& Input) override {
    // Splits on ";" and then on the first "=" only, so a value may contain "=" but not ";".
    QStringList parts = Input.toString().split(QLatin1Char(';'));
    std::map<QString, QString> a;
    for (const QString& p : parts)
      a[p.section(QLatin1Char('='), 0, 0)] = p.section(QLatin1Char('='), 1);
    try {
      // A missing ReqNo reads as an empty string and so counts as an unhandled number.
      if (a[QStringLiteral("ReqNo")] != QLatin1String("7")) {
        // Each way out ends the transaction before it answers: rolled back here and on failure,
        // committed after the insert.
        Module()->CompleteTransaction(false);
        return QStringLiteral("ErrNo=65535");
      }
      DbCommand cmd(Connection(), QStringLiteral("insert into _TstMst (m_Code, m_Name) values (?, ?) returning m_Num"));
      // A missing or non-numeric code becomes 0, which the table's CHECK refuses.
      cmd.bind(0, a[QStringLiteral("Code")].toInt());
      cmd.bind(1, a[QStringLiteral("Name")]);
      int64_t key = cmd.executeReturningKey();
      Module()->CompleteTransaction(true);
      return QStringLiteral("ErrNo=0;Key=%1").arg(key);
    } catch (const Exception& e) {
      // The exception stops here and becomes an ErrNo=1 answer, so the caller must read the text
      // to notice the failure.
      Module()->CompleteTransaction(false);
      return QStringLiteral("ErrNo=1;ErrStr=%1").arg(e.message());
    }
  }
};

class TTstModule : public TServerModule {
 public:
  // The provider is owned by the module and found by its name, "TstDP", which the helpers below
  // use.
  TTstModule(DbServer& server, const QString& database) : TServerModule(server, database) {
    AddProvider(std::make_unique<TTstProvider>());
  }
};

// ---- the client's side ----

struct Fetched {
  TPacketTable Packet;
  QString OwnerData;
  int RecsOut = 0;
};

// Fetches through the byte form of the call and decodes it. Record numbers start at 1; a recNo of
// 0 or less sends no owner data. OwnerData carries the request in and the total out.
inline Fetched Fetch(IAppServer& srv, int count, int recNo = 0, const QString& provider = QStringLiteral("TstDP")) {
  Fetched f;
  QByteArray params;
  f.OwnerData = recNo > 0 ? QStringLiteral("RecNo=%1").arg(recNo) : QString();
  f.Packet = TPacketTable::Decode(srv.AS_GetRecords(provider, count, f.RecsOut, 0, QString(), params, f.OwnerData));
  return f;
}

// Values of a packet row as a delta row's old values (dataset columns null).
inline std::vector<QVariant> OldValues(const TPacketTable& t, int row) {
  // One slot for each column, nested ones included, so that indexes match the packet's columns.
  std::vector<QVariant> v(size_t(t.ColumnCount()));
  for (int c = 0; c < t.ColumnCount(); ++c)
    if (t.Columns()[size_t(c)].DataType != TFieldType::ftDataSet)
      v[size_t(c)] = t.Value(row, c);
  return v;
}

// Ignores case and gives -1 for an unknown name. The builders below use the result as an index
// unchecked, so their names must exist.
inline int Col(const std::vector<TPacketColumn>& cols, const char* name) {
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i].Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

// Flags every column as changed, so those not named in values go out as null. The map orders its
// keys by pointer, not by text; give each column once.
inline TDeltaRow Inserted(uint32_t id, const std::vector<TPacketColumn>& cols,
                          const std::map<const char*, QVariant>& values) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = TUpdateStatus::usInserted;
  r.New.resize(cols.size());
  r.Changed.assign(cols.size(), 1);
  for (auto& [name, v] : values)
    r.New[size_t(Col(cols, name))] = v;
  return r;
}

// Flags only the named columns; the others keep a null in New that means nothing without the flag.
// Old holds the whole row as the client read it, which is what conflicts are found by.
inline TDeltaRow Modified(uint32_t id, const std::vector<TPacketColumn>& cols, std::vector<QVariant> old,
                          const std::map<const char*, QVariant>& changes) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = TUpdateStatus::usModified;
  r.Old = std::move(old);
  r.New.resize(cols.size());
  r.Changed.assign(cols.size(), 0);
  for (auto& [name, v] : changes) {
    r.New[size_t(Col(cols, name))] = v;
    r.Changed[size_t(Col(cols, name))] = 1;
  }
  return r;
}

// Only old values are filled in; New and Changed stay empty.
inline TDeltaRow Deleted(uint32_t id, std::vector<QVariant> old) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = TUpdateStatus::usDeleted;
  r.Old = std::move(old);
  return r;
}

// A row with no change of its own, used to carry the changes of its details.
inline TDeltaRow Unmodified(uint32_t id, std::vector<QVariant> old) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = TUpdateStatus::usUnmodified;
  r.Old = std::move(old);
  return r;
}

struct Applied {
  TApplyResult Result;
  int ErrorCount = 0;
  // The pointer leads into Result, so it is good only while this object lives and its rows are
  // left alone. Null means the server sent nothing for that row.
  const TApplyRowResult* Row(uint32_t id) const {
    for (auto& r : Result.Rows)
      if (r.RowId == id)
        return &r;
    return nullptr;
  }
  // A null answer can mean no such row, no such value or a value that is null; use Row to tell
  // them apart.
  QVariant Value(uint32_t id, const char* name) const {
    if (auto* r = Row(id))
      for (auto& [n, v] : r->Values)
        if (n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
          return v;
    return QVariant();
  }
};

// A maxErrors of 0 rolls everything back on the first error, and -1 keeps the good records. Both
// delta and result pass through their encoded form, even on a local server.
inline Applied Apply(IAppServer& srv, const TDelta& delta, int maxErrors) {
  Applied a;
  QString owner;
  a.Result = TApplyResult::Decode(
      srv.AS_ApplyUpdates(QStringLiteral("TstDP"), delta.Encode(), maxErrors, a.ErrorCount, owner));
  return a;
}

// The table name goes into the text because a name cannot be bound as a parameter; pass only fixed
// names.
inline int64_t Count(DbConnection& conn, const QString& table) {
  return conn.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt64();
}

// Masters 1..n with codes 1..n and two lines each.
inline void Seed(DbConnection& conn, int n) {
  // Adds to what is there without clearing it. One transaction covers all the rows: n = 2 gives 2
  // masters and 4 lines.
  DbTransaction t(conn);
  DbCommand m(conn, QStringLiteral("insert into _TstMst (m_Code, m_Name, m_Amount) values (?, ?, ?) returning m_Num"));
  DbCommand d(conn, QStringLiteral("insert into _TstDet (d_MstNum, d_Desc, d_Qty) values (?, ?, ?)"));
  for (int i = 1; i <= n; ++i) {
    m.bind(0, i);
    m.bind(1, QStringLiteral("سند %1").arg(i));
    // The raw amount follows the code, so a test can work it out: code 41 has 410000.
    m.bind(2, Currency::fromRaw(int64_t(i) * 10000));
    // The lines need the generated key, which may differ from the code.
    int64_t key = m.executeReturningKey();
    for (int k = 1; k <= 2; ++k) {
      d.bind(0, qlonglong(key));
      d.bind(1, QStringLiteral("line %1.%2").arg(i).arg(k));
      // Quantities are 1 and 2, both above 0 as the CHECK demands.
      d.bind(2, k);
      d.execute();
    }
  }
  t.commit();
}

}  // namespace tst
