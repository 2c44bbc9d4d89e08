// Nested details read for many masters at once, on both backends: each row
// reaches the master whose link value it carries, in the statement's order,
// over several batches and a last one part full, with sub-details batched
// under them; a null link reads nothing; a repeated link value, a batch
// statement that takes another master field whose value differs between
// the masters, or a batch row that matches no master, goes back to one read
// per master; a master field they share is bound once. Where one road must not run,
// its statement names a missing table. The providers' statement count
// tells a batched read from one per master; a read per master runs one
// prepared statement a level. A batched detail without details of its own
// answers the packet, byte for byte, that reads per master answer. A page
// read under a call's budget stops before its details would overrun it,
// and the next calls go on from there.
#include "platform/data/CallBudget.h"
#include "platform/data/LocalBroker.h"
#include "platform/data/Provider.h"
#include "platform/data/ProviderStatements.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbSchema.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/testkit/DbFixture.h"

#include <QStringList>

#include <mutex>
#include <optional>
#include <set>

namespace {

const char kBatchedSchema[] = R"SQL(
CREATE TABLE _BatMst (m_Id {IDENTITY}, m_Link INTEGER, m_Other INTEGER)
GO
CREATE TABLE _BatDet (d_Id {IDENTITY}, d_Link INTEGER, d_Text VARCHAR(20))
GO
CREATE TABLE _BatSub (s_Id {IDENTITY}, s_Det INTEGER, s_Text VARCHAR(20))
)SQL";

QString keyList() {
  QStringList keys;
  for (int i = 0; i < TProviderDataSet::BatchKeyCount; ++i)
    keys << QLatin1Char(':') + TProviderDataSet::BatchKeyParam(i);
  return keys.join(QStringLiteral(", "));
}

// The statements of a level: read per master, and for a batch of masters.
struct Reads {
  QString perMaster, batch;
};

const QString kMissing = QStringLiteral("select 1 as x from _NoSuchTable where 1 = 0");

Reads detailReads() {
  return {QStringLiteral("select d_Id, d_Link, d_Text from _BatDet where d_Link = :m_Link order by d_Id desc"),
          QStringLiteral("select d_Id, d_Link, d_Text from _BatDet where d_Link in (%1) order by d_Id desc").arg(keyList())};
}

Reads subReads() {
  return {QStringLiteral("select s_Id, s_Det, s_Text from _BatSub where s_Det = :d_Id order by s_Id"),
          QStringLiteral("select s_Id, s_Det, s_Text from _BatSub where s_Det in (%1) order by s_Id").arg(keyList())};
}

class TBatProvider : public TDataSetProvider {
  // A nested level: its key, its link to the master's field, a text.
  static std::unique_ptr<TProviderDataSet> level(const char* name, const Reads& reads, const char* key,
                                                 const char* link, const char* text, const char* master) {
    auto ds = std::make_unique<TProviderDataSet>(QString::fromLatin1(name), reads.perMaster);
    ds->AddField(QString::fromLatin1(key), TFieldType::ftInteger);
    ds->AddField(QString::fromLatin1(link), TFieldType::ftInteger);
    ds->AddField(QString::fromLatin1(text), TFieldType::ftString, DefaultProviderFlags, TAutoRefreshFlag::arNone, 20);
    ds->BatchReads.push_back({reads.batch, QString::fromLatin1(link), QString::fromLatin1(master)});
    return ds;
  }

 public:
  TBatProvider(const Reads& det, const Reads& sub) : TDataSetProvider(QStringLiteral("BatDP")) {
    auto mst = std::make_unique<TProviderDataSet>(QStringLiteral("MstDS"),
                                                  QStringLiteral("select m_Id, m_Link, m_Other from _BatMst order by m_Id"));
    mst->AddField(QStringLiteral("m_Id"), TFieldType::ftInteger);
    mst->AddField(QStringLiteral("m_Link"), TFieldType::ftInteger);
    mst->AddField(QStringLiteral("m_Other"), TFieldType::ftInteger);
    auto d = level("DetDS", det, "d_Id", "d_Link", "d_Text", "m_Link");
    auto s = level("SubDS", sub, "s_Id", "s_Det", "s_Text", "d_Id");
    d->AddDetail(std::move(s));
    mst->AddDetail(std::move(d));
    SetDataSet(std::move(mst));
  }
  void DoBeforeGetRecords(int& Count, int& Opts, QString& CommandText, QByteArray& Params,
                          QString& OwnerData) override {
    StartRecNo = OwnerData.toInt();
    TDataSetProvider::DoBeforeGetRecords(Count, Opts, CommandText, Params, OwnerData);
  }
};

class TBatModule : public TServerModule {
 public:
  TBatModule(DbServer& server, const QString& database, const Reads& det, const Reads& sub)
      : TServerModule(server, database) {
    AddProvider(std::make_unique<TBatProvider>(det, sub));
  }
};

class BatchedDetailTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    DbRegisterIdentifiers(QString::fromUtf8(kBatchedSchema));
    conn->executeScript(conn->dialect().expand(QString::fromUtf8(kBatchedSchema)));
  }
  // Masters 1 .. n linked to 100 + i (master 7 to nothing); link k holds
  // k % 3 details, each detail one sub-row, an even one two.
  void seed(int masters) {
    conn->beginTransaction();
    for (int i = 1; i <= masters; ++i) {
      conn->execute(QStringLiteral("insert into _BatMst (m_Link, m_Other) values (?, ?)"),
                    {i == 7 ? DbValue() : DbValue(100 + i), DbValue(i)});
      for (int j = 0; j < (100 + i) % 3; ++j)
        conn->execute(QStringLiteral("insert into _BatDet (d_Link, d_Text) values (?, ?)"),
                      {DbValue(100 + i), DbValue(QStringLiteral("d%1.%2").arg(100 + i).arg(j))});
    }
    // A detail under the missing link would be read by a null match.
    conn->execute(QStringLiteral("insert into _BatDet (d_Link, d_Text) values (null, 'orphan')"));
    conn->execute(QStringLiteral("insert into _BatSub (s_Det, s_Text) select d_Id, 's' || d_Text from _BatDet"));
    conn->execute(QStringLiteral("insert into _BatSub (s_Det, s_Text) select d_Id, 't' || d_Text from _BatDet "
                                 "where d_Id % 2 = 0"));
    conn->commit();
  }
  // Each master's details as "text[sub texts]" in the order read, straight
  // from the tables, one master a line.
  QStringList expected() {
    QStringList out;
    auto m = conn->query(QStringLiteral("select m_Link from _BatMst order by m_Id"));
    while (m->next()) {
      QStringList dets;
      if (!m->value(0).isNull()) {
        auto d = conn->query(QStringLiteral("select d_Id, d_Text from _BatDet where d_Link = ? order by d_Id desc"),
                             {m->value(0)});
        while (d->next()) {
          QStringList subs;
          auto s = conn->query(QStringLiteral("select s_Text from _BatSub where s_Det = ? order by s_Id"), {d->value(0)});
          while (s->next())
            subs << s->value(0).toString();
          dets << d->value(1).toString() + QLatin1Char('[') + subs.join(QLatin1Char(',')) + QLatin1Char(']');
        }
      }
      out << dets.join(QLatin1Char(' '));
    }
    return out;
  }
  // The same from the provider's packets of `count` masters (-1: all).
  QStringList fetched(const Reads& det, const Reads& sub, int count, qsizetype masters) {
    TBatModule module(db->server(), db->name(), det, sub);
    TLocalBroker broker(module);
    QStringList out;
    for (int start = 1;; start += count) {
      int recs = 0;
      QByteArray params;
      QString owner = QString::number(start);
      const TPacketTable t = TPacketTable::Decode(
          broker.AS_GetRecords(QStringLiteral("BatDP"), count, recs, 0, QString(), params, owner));
      const int dc = t.IndexOf(QStringLiteral("DetDS"));
      const TPacketTable& dt = t.Detail(dc);
      const int text = dt.IndexOf(QStringLiteral("d_Text")), sc = dt.IndexOf(QStringLiteral("SubDS"));
      const TPacketTable& st = dt.Detail(sc);
      const int subText = st.IndexOf(QStringLiteral("s_Text"));
      for (int r = 0; r < t.RowCount(); ++r) {
        QStringList dets;
        for (int d = t.DetailFirst(r, dc); d < t.DetailFirst(r, dc) + t.DetailCount(r, dc); ++d) {
          QStringList subs;
          for (int s = dt.DetailFirst(d, sc); s < dt.DetailFirst(d, sc) + dt.DetailCount(d, sc); ++s)
            subs << st.Value(s, subText).toString();
          dets << dt.Value(d, text).toString() + QLatin1Char('[') + subs.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        out << dets.join(QLatin1Char(' '));
      }
      // A start past the last row would read the last page again.
      if (count < 0 || recs < count || out.size() >= masters)
        break;
    }
    return out;
  }
};

TEST_P(BatchedDetailTest, EveryMasterGetsItsRowsFromTheBatchedReads) {
  seed(2 * TProviderDataSet::BatchKeyCount + 50);
  const QStringList want = expected();
  ASSERT_TRUE(want[6].isEmpty());
  ASSERT_FALSE(want[0].isEmpty());
  // Per master, the statements fail: only the batches are read.
  const Reads det{kMissing, detailReads().batch}, sub{kMissing, subReads().batch};
  for (int count : {-1, 150, 1}) {
    SCOPED_TRACE(count);
    // A master alone in its packet is read by itself: then its details'
    // batch fails (their sub-rows are batched when there are two).
    if (count == 1)
      EXPECT_EQ(fetched({detailReads().perMaster, kMissing}, subReads(), count, want.size()), want);
    else
      EXPECT_EQ(fetched(det, sub, count, want.size()), want);
  }
}

// The providers' statement count, which the benchmarks report: the 450
// masters of one packet take their master read, one batch of details for
// them all and one batch of sub-rows under it; read per master, at least a
// statement each.
TEST_P(BatchedDetailTest, TheStatementCountShowsOneReadPerBatch) {
  constexpr int kMasters = 2 * TProviderDataSet::BatchKeyCount + 50;
  seed(kMasters);
  const QStringList want = expected();
  struct Case {
    const char* name;
    Reads det, sub;
    int64_t least, most, prepared;
  } cases[] = {
      // A batch statement is prepared once for all its batches: the
      // details' once, the sub-rows' once under each batch of details.
      {"batched", detailReads(), subReads(), 1 + 1 + 1, 1 + 1 + 1, 1 + 1 + 1},
      // One statement a level, prepared once for every master it runs for.
      {"per master", {detailReads().perMaster, QString()}, {subReads().perMaster, QString()}, kMasters, 3 * kMasters,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t before = ProviderReadStatements(), preparedBefore = ProviderReadPreparations();
    EXPECT_EQ(fetched(c.det, c.sub, -1, want.size()), want);
    const int64_t ran = ProviderReadStatements() - before;
    EXPECT_GE(ran, c.least);
    EXPECT_LE(ran, c.most);
    EXPECT_LE(ProviderReadPreparations() - preparedBefore, c.prepared);
  }
}

// A packet's masters bind a list of as many keys, rounded up to ten (the
// rest null), whether fewer or more than the statement declares, up to a
// thousand a statement; the same rows read. Master 7 has no key: the 1,050
// masters of one packet are 1,049 keys, a full list and one of 49 (bound
// as a thousand).
TEST_P(BatchedDetailTest, ABatchBindsAListOfItsMastersKeysUpToAThousand) {
  seed(1050);
  const QStringList want = expected();
  struct Case {
    int packet;
    std::set<int> keys;  // the numbers of values the details' batches bind
  } cases[] = {{3, {10}}, {150, {150}}, {450, {450, 150}}, {-1, {1000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packet);
    std::mutex m;
    std::set<int> seen;
    SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
      if (sql.contains(QLatin1String("from _BatDet"))) {
        std::lock_guard<std::mutex> lock(m);
        seen.insert(int(values.size()));
      }
    });
    const QStringList got = fetched(detailReads(), subReads(), c.packet, want.size());
    SetDbStatementWatch({});
    EXPECT_EQ(got, want);
    EXPECT_EQ(seen, c.keys);
  }
}

TEST_P(BatchedDetailTest, RepeatedLinksAndOtherMasterFieldsAreReadPerMaster) {
  seed(30);
  // Each case but the first starts from distinct links again: a repeated
  // one would send every detail back to the read per master by itself.
  static const char kDistinctLinks[] = "update _BatMst set m_Link = 100 + m_Id where m_Id <> 7";
  struct Case {
    const char* name;
    const char* change;  // to the masters, from the seeded links
    Reads det;
  } cases[] = {
      {"a link value twice", "update _BatMst set m_Link = 102 where m_Id = 5",
       {detailReads().perMaster, kMissing + QStringLiteral(" and 0 in (%1)").arg(keyList())}},
      {"another master field that differs in the batch",
       kDistinctLinks,
       {detailReads().perMaster, detailReads().batch.replace(QStringLiteral("order by"),
                                                             QStringLiteral("and d_Id > :m_Other - 1000000 order by"))}},
      // As when the database matches a key to a value that reads otherwise
      // here: no row may be lost.
      {"a row of no master in the batch", kDistinctLinks,
       {detailReads().perMaster, detailReads().batch.replace(QStringLiteral("select d_Id, d_Link,"),
                                                             QStringLiteral("select d_Id, d_Link * 1000 as d_Link,"))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    conn->execute(QString::fromLatin1(c.change));
    EXPECT_EQ(fetched(c.det, subReads(), -1, 30), expected());
  }
}

// Another master field that every master of the batch holds alike is bound
// once and the masters are still read in batches (the read per master
// fails here); a null one shared matches nothing, as it would per master.
TEST_P(BatchedDetailTest, AMasterFieldTheMastersShareIsBoundOnce) {
  seed(30);
  const Reads det{kMissing, detailReads().batch.replace(QStringLiteral("order by"),
                                                        QStringLiteral("and d_Id > :m_Other - 1000000 order by"))};
  conn->execute(QStringLiteral("update _BatMst set m_Other = 5"));
  EXPECT_EQ(fetched(det, subReads(), -1, 30), expected());
  conn->execute(QStringLiteral("update _BatMst set m_Other = null"));
  const QStringList none = fetched(det, subReads(), -1, 30);
  EXPECT_EQ(none, QStringList(30, QString()));
}

// Details read in batches into packet columns hand each master the very
// packet a read per master gives it: values of every kind, nulls of each,
// empty texts and bytes, rows that arrive with the masters' rows mixed
// together, counts that end inside and across a byte of null flags.
TEST_P(BatchedDetailTest, BatchedRowsOfEveryKindAreThePacketOfReadsPerMaster) {
  const QString script = QStringLiteral(
      "CREATE TABLE _BatKinds (k_Id {IDENTITY}, k_Link INTEGER, k_Big BIGINT, k_Bool {BOOL}, k_Float {FLOAT}, "
      "k_Amount {MONEY}, k_At {DATETIME}, k_Name VARCHAR(40), k_Memo {TEXT}, k_Data {BLOB})");
  DbRegisterIdentifiers(script);
  conn->executeScript(conn->dialect().expand(script));
  seed(30);
  const QString insert = QStringLiteral(
      "insert into _BatKinds (k_Link, k_Big, k_Bool, k_Float, k_Amount, k_At, k_Name, k_Memo, k_Data) "
      "values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Master i holds (i * 7) % 19 rows (none to eighteen), inserted a row of
  // each master in turn; column c of row n is null when (n + c) % 5 == 0.
  int inserted = 0;
  conn->beginTransaction();
  for (int j = 0; j < 19; ++j)
    for (int i = 1; i <= 30; ++i) {
      if (j >= (i * 7) % 19)
        continue;
      const int n = ++inserted;
      auto cell = [n](int c, const DbValue& v) { return (n + c) % 5 == 0 ? DbValue() : v; };
      conn->execute(insert,
                    {i == 7 ? DbValue() : DbValue(100 + i), cell(1, DbValue(qlonglong(n) * 3000000000LL)),
                     cell(2, DbValue(n % 2 == 0)), cell(3, DbValue(n / 4.0)),
                     cell(4, DbValue(Currency::fromRaw(n * 12345))), cell(5, DbValue::fromDateTime(45000 + n / 8.0)),
                     cell(6, DbValue(n % 3 ? QStringLiteral("کالا %1").arg(n) : QString())),
                     cell(7, DbValue(QString(n * 7, QLatin1Char('m')))),
                     cell(8, DbValue::fromBlob(n % 4 ? QByteArray(n % 9, char(n)) : QByteArray()))});
    }
  conn->commit();

  class TKindsProvider : public TDataSetProvider {
   public:
    explicit TKindsProvider(bool batched) : TDataSetProvider(QStringLiteral("BatDP")) {
      auto mst = std::make_unique<TProviderDataSet>(QStringLiteral("MstDS"),
                                                    QStringLiteral("select m_Id, m_Link from _BatMst order by m_Id"));
      mst->AddField(QStringLiteral("m_Id"), TFieldType::ftInteger);
      mst->AddField(QStringLiteral("m_Link"), TFieldType::ftInteger);
      const QString select = QStringLiteral(
          "select k_Id, k_Link, k_Big, k_Bool, k_Float, k_Amount, k_At, k_Name, k_Memo, k_Data from _BatKinds ");
      auto det = std::make_unique<TProviderDataSet>(
          QStringLiteral("KindDS"), select + QStringLiteral("where k_Link = :m_Link order by k_Id desc"));
      const std::pair<const char*, TFieldType> fields[] = {
          {"k_Id", TFieldType::ftInteger},   {"k_Link", TFieldType::ftInteger},    {"k_Big", TFieldType::ftLargeint},
          {"k_Bool", TFieldType::ftBoolean}, {"k_Float", TFieldType::ftFloat},     {"k_Amount", TFieldType::ftCurrency},
          {"k_At", TFieldType::ftDateTime},  {"k_Name", TFieldType::ftWideString}, {"k_Memo", TFieldType::ftWideMemo},
          {"k_Data", TFieldType::ftBlob}};
      for (const auto& [name, type] : fields)
        det->AddField(QString::fromLatin1(name), type);
      if (batched)
        det->BatchReads.push_back({select + QStringLiteral("where k_Link in (%1) order by k_Id desc").arg(keyList()),
                                   QStringLiteral("k_Link"), QStringLiteral("m_Link")});
      mst->AddDetail(std::move(det));
      SetDataSet(std::move(mst));
    }
  };
  class TKindsModule : public TServerModule {
   public:
    TKindsModule(DbServer& server, const QString& database, bool batched) : TServerModule(server, database) {
      AddProvider(std::make_unique<TKindsProvider>(batched));
    }
  };
  // A step that reads the rows of every other master's details before they
  // go (the rest still go straight from the batch).
  const auto readEveryOther = [](TDataSetProvider*, TProviderPacket& p) {
    for (int r = 0; r < p.RowCount(); r += 2)
      if (TProviderPacket* d = p.Detail(r, QStringLiteral("KindDS")); d && d->RowCount() > 0)
        ASSERT_FALSE(d->Value(0, QStringLiteral("k_Id")).isNull());
  };
  TGetDataEvent step;
  auto packet = [&](bool batched, int64_t& statements) {
    TKindsModule module(db->server(), db->name(), batched);
    module.FindProvider(QStringLiteral("BatDP"))->OnGetData = step;
    TLocalBroker broker(module);
    int recs = 0;
    QByteArray params;
    QString owner;
    const int64_t before = ProviderReadStatements();
    const QByteArray bytes = broker.AS_GetRecords(QStringLiteral("BatDP"), -1, recs, 0, QString(), params, owner);
    statements = ProviderReadStatements() - before;
    return bytes;
  };
  for (const bool stepReads : {false, true}) {
    SCOPED_TRACE(stepReads ? "a step reads details" : "no step");
    step = stepReads ? TGetDataEvent(readEveryOther) : nullptr;
    int64_t batchedStatements = 0, perMasterStatements = 0;
    const QByteArray batched = packet(true, batchedStatements), perMaster = packet(false, perMasterStatements);
    EXPECT_EQ(batchedStatements, 2);  // the masters, one batch of details
    EXPECT_GE(perMasterStatements, 30);
    const TPacketTable t = TPacketTable::Decode(batched);
    ASSERT_EQ(t.RowCount(), 30);
    const int dc = t.IndexOf(QStringLiteral("KindDS"));
    // Master 7 has no link: its rows are read by neither.
    EXPECT_EQ(t.Detail(dc).RowCount(), inserted - (7 * 7) % 19);
    EXPECT_EQ(t.DetailCount(6, dc), 0);
    EXPECT_EQ(t.DetailCount(1, dc), 14);
    EXPECT_EQ(batched, perMaster);
  }
}

// A page of masters read with their details under a call's budget stops
// adding masters before the details would take the answer past its share
// of the budget: a later batch is left out whole, a first batch past it is
// read master by master up to the share; the calls after it go on from the
// first master left out. The pages together answer what one call without a
// budget answers, on the batched road and the road per master alike; a
// page whose first master alone takes the call past its limit is refused
// as before.
TEST_P(BatchedDetailTest, APageStopsBeforeTheCallsBudgetAndTheNextCallsGoOn) {
  constexpr int kMasters = 2 * TProviderDataSet::BatchKeyCount + 50;
  seed(kMasters);
  class TFlatProvider : public TDataSetProvider {
   public:
    explicit TFlatProvider(bool batched) : TDataSetProvider(QStringLiteral("FlatDP")) {
      auto mst = std::make_unique<TProviderDataSet>(QStringLiteral("MstDS"),
                                                    QStringLiteral("select m_Id, m_Link from _BatMst order by m_Id"));
      mst->AddField(QStringLiteral("m_Id"), TFieldType::ftInteger);
      mst->AddField(QStringLiteral("m_Link"), TFieldType::ftInteger);
      auto det = std::make_unique<TProviderDataSet>(QStringLiteral("DetDS"), detailReads().perMaster);
      det->AddField(QStringLiteral("d_Id"), TFieldType::ftInteger);
      det->AddField(QStringLiteral("d_Link"), TFieldType::ftInteger);
      det->AddField(QStringLiteral("d_Text"), TFieldType::ftString, DefaultProviderFlags, TAutoRefreshFlag::arNone, 20);
      if (batched)
        det->BatchReads.push_back({detailReads().batch, QStringLiteral("d_Link"), QStringLiteral("m_Link")});
      mst->AddDetail(std::move(det));
      SetDataSet(std::move(mst));
    }
    void DoBeforeGetRecords(int& Count, int& Opts, QString& CommandText, QByteArray& Params,
                            QString& OwnerData) override {
      StartRecNo = OwnerData.toInt();
      TDataSetProvider::DoBeforeGetRecords(Count, Opts, CommandText, Params, OwnerData);
    }
  };
  class TFlatModule : public TServerModule {
   public:
    TFlatModule(DbServer& server, const QString& database, bool batched) : TServerModule(server, database) {
      AddProvider(std::make_unique<TFlatProvider>(batched));
    }
  };
  struct Page {
    QStringList Masters;  // "id: texts of its details"
    int Recs = 0;
    TPacketPaging Paging;
  };
  // The masters from `start` on, a page of kMasters asked for, within a
  // budget of this many rows and bytes (0: no budget open).
  auto page = [&](TLocalBroker& broker, int start, qint64 rows, qint64 bytes) {
    std::optional<TCallBudgetScope> budget;
    if (rows > 0) {
      TCallLimits limits;
      limits.MaxAnswerRows = rows;
      limits.MaxAnswerBytes = bytes;
      budget.emplace(limits);
    }
    Page p;
    QByteArray params;
    QString owner = QString::number(start);
    const TPacketTable t = TPacketTable::Decode(
        broker.AS_GetRecords(QStringLiteral("FlatDP"), kMasters, p.Recs, 0, QString(), params, owner));
    p.Paging = t.Paging;
    const int id = t.IndexOf(QStringLiteral("m_Id")), dc = t.IndexOf(QStringLiteral("DetDS"));
    const TPacketTable& dt = t.Detail(dc);
    const int text = dt.IndexOf(QStringLiteral("d_Text"));
    for (int r = 0; r < t.RowCount(); ++r) {
      QStringList dets;
      for (int d = t.DetailFirst(r, dc); d < t.DetailFirst(r, dc) + t.DetailCount(r, dc); ++d)
        dets << dt.Value(d, text).toString();
      p.Masters << t.Value(r, id).toString() + QStringLiteral(": ") + dets.join(QLatin1Char(' '));
    }
    return p;
  };
  TFlatModule whole(db->server(), db->name(), false);
  TLocalBroker wholeBroker(whole);
  const Page want = page(wholeBroker, 1, 0, 0);
  ASSERT_EQ(want.Masters.size(), kMasters);
  ASSERT_FALSE(want.Paging.MoreRecords);
  // Each master is charged a row of 32 bytes, each of its details (none to
  // two, about one a master) a row of 60; master 7 has no key, so the first
  // batch of keys reaches master BatchKeyCount + 1 (the packet's one wide
  // batch of all its keys is past the share, and is read again in batches
  // of the statement's own list).
  struct Case {
    const char* what;
    qint64 rows, bytes;
    int firstPage;  // masters of the first page; -1: refused
    bool batched;
  } cases[] = {
      {"room for every master", 1000000, 64ll << 20, kMasters, true},
      {"a later batch past the share", 1000, 64ll << 20, TProviderDataSet::BatchKeyCount + 1, true},
      {"the first batch past the share", 700, 64ll << 20, 0, true},
      {"per master past the share", 700, 64ll << 20, 0, false},
      {"bytes past the share", 1000000, 32 * kMasters + 12000, 0, true},
      {"the first master past the limit", kMasters, 64ll << 20, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFlatModule module(db->server(), db->name(), c.batched);
    TLocalBroker broker(module);
    if (c.firstPage < 0) {
      try {
        page(broker, 1, c.rows, c.bytes);
        ADD_FAILURE() << "not refused";
      } catch (const EAppServerError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(SAnswerTooManyRows).arg(c.rows));
      }
      continue;
    }
    QStringList got;
    std::vector<int> pages;
    for (int start = 1; got.size() < kMasters && pages.size() < size_t(kMasters);) {
      const Page p = page(broker, start, c.rows, c.bytes);
      ASSERT_GT(p.Recs, 0);
      EXPECT_EQ(p.Recs, p.Masters.size());
      EXPECT_EQ(p.Paging.FirstRecNo, start);
      EXPECT_EQ(p.Paging.TotalRecCount, kMasters);
      EXPECT_EQ(p.Paging.MoreRecords, start - 1 + p.Recs < kMasters);
      got << p.Masters;
      pages.push_back(p.Recs);
      start += p.Recs;
    }
    EXPECT_EQ(got, want.Masters);
    if (c.firstPage > 0)
      EXPECT_EQ(pages.front(), c.firstPage);
    else
      EXPECT_GT(pages.size(), 1u) << "a page that stopped inside the first batch";
  }
}

VIVUR_DB_BACKENDS(BatchedDetailTest);

}  // namespace
