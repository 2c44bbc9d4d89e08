// Providers, the resolver and the local broker against real tables on both
// database backends.
#include "platform/data/LocalBroker.h"
#include "platform/data/Resolver.h"
#include "platform/data/tests/TstScenarios.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbProcedures.h"
#include "platform/testkit/DbFixture.h"

#include <atomic>
#include <thread>

using namespace tst;

namespace {

// PageStart takes a record number, a page size and the row total. With 95 rows by 20 the pages
// begin at 1, 21, 41, 61 and 81, so 96 and 120 both fall back to 81, and a total of exactly 100
// gives 81 as well, not 101. Record 0 and an empty table give 1. A count of -1 means no paging, so
// 7 comes back unchanged although there are just 3 rows.
TEST(ProviderPageStart, ClampsToTheLastPage) {
  struct Case {
    int recNo, count, total, start;
  } cases[] = {
      {120, 20, 95, 81}, {120, 20, 100, 81}, {96, 20, 95, 81}, {0, 20, 95, 1},
      {1, 20, 95, 1},    {41, 20, 95, 41},   {5, 20, 0, 1},    {7, -1, 3, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TDataSetProvider::PageStart(c.recNo, c.count, c.total), c.start)
        << c.recNo << " " << c.count << " " << c.total;
}

class ProviderTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or a fatal failure in the base SetUp merely returns from that function, it does not
    // unwind this one. Without this check the next line would go on to use conn although the base
    // never finished setting up.
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateSchema(*conn);
    // The module gets the server and the database name, not the test's connection. The tests seed
    // and check through conn while the calls under test go through the module.
    module = std::make_unique<TTstModule>(db->server(), db->name());
    broker = std::make_unique<TLocalBroker>(*module);
  }
  void TearDown() override {
    // The broker was built on the module, so it goes first, and both go before the base fixture
    // takes its database down. After a skipped SetUp both pointers are still null and the resets
    // do nothing.
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  // The result of FindProvider is dereferenced unchecked, so the module must register TstDP. Tests
  // change this provider's mode, options and dataset freely: googletest makes a new fixture for
  // each test, and with it a new module and provider.
  TDataSetProvider& provider() { return *module->FindProvider(QStringLiteral("TstDP")); }

  std::unique_ptr<TTstModule> module;
  std::unique_ptr<TLocalBroker> broker;
};

TEST_P(ProviderTest, PagedFetchPositionsCountsAndNestsDetails) { PagedFetch(*broker, *conn); }

TEST_P(ProviderTest, TheTableHandedOverIsThePacket) { TableIsThePacket(*broker, *conn); }

TEST_P(ProviderTest, AppliesMasterWithNestedDetailsAndSendsServerValuesBack) { ApplyMasterWithDetails(*broker, *conn); }

TEST_P(ProviderTest, FailedApplyReportsRowErrorsAndRollsBackOverTheLimit) { FailedApply(*broker, *conn); }

TEST_P(ProviderTest, ServesAClientDataSet) { ClientDataSetRoad(*broker, *conn); }

TEST_P(ProviderTest, TwoClientsEditTheSameRow) {
  // The second broker stands on the same module, so both clients meet the same provider and the
  // same settings; just the caller differs.
  TLocalBroker other(*module);
  TwoClientsEditTheSameRow(*broker, other, *conn);
}

// The first client renames the row, then the second sends an edit based on what it read before
// that. Comparing all fields refuses even a change of m_Code, since the old m_Name no longer
// matches. Comparing changed fields refuses a second rename but lets a change of m_Code through.
// Comparing the key alone lets the second rename overwrite the first.
TEST_P(ProviderTest, SecondEditOfTheSameRowGetsRecordChangedByUpdateMode) {
  struct Case {
    TUpdateMode mode;
    const char* field;
    bool refused;
  } cases[] = {
      {TUpdateMode::upWhereAll, "m_Code", true},
      {TUpdateMode::upWhereChanged, "m_Name", true},
      {TUpdateMode::upWhereChanged, "m_Code", false},
      {TUpdateMode::upWhereKeyOnly, "m_Name", false},
  };
  Seed(*conn, 1);
  // Both counters make each edit a real change. The names run from "first 1" to "first 4", and the
  // codes start at 101, so no round writes a value that the row already holds from an earlier one.
  int code = 100, round = 0;
  for (const Case& c : cases) {
    const QString firstName = QStringLiteral("first %1").arg(++round);
    provider().UpdateMode = c.mode;
    // Both reads must come before either apply. If the second client read after the first had
    // written, its old values would be current and no mode would refuse it.
    Fetched first = Fetch(*broker, -1), second = Fetch(*broker, -1);
    const auto& cols = first.Packet.Columns();
    TDelta a;
    a.Columns = cols;
    a.Rows.push_back(Modified(0, cols, OldValues(first.Packet, 0), {{"m_Name", firstName}}));
    // This must succeed, or the second edit would meet an unchanged row and the expectations below
    // would mean nothing.
    ASSERT_EQ(Apply(*broker, a, 0).ErrorCount, 0);

    TDelta b;
    b.Columns = cols;
    QVariant value = QString::fromLatin1(c.field) == QLatin1String("m_Code") ? QVariant(++code)
                                                                             : QVariant(QStringLiteral("second"));
    b.Rows.push_back(Modified(0, cols, OldValues(second.Packet, 0), {{c.field, value}}));
    Applied r = Apply(*broker, b, 0);
    if (c.refused) {
      EXPECT_EQ(r.ErrorCount, 1) << int(c.mode) << c.field;
      ASSERT_NE(r.Row(0), nullptr);
      EXPECT_EQ(r.Row(0)->Message, QString::fromLatin1(SRecordChanged));
      // A refused edit leaves the first client's name in the table, which the error count alone
      // would not show.
      EXPECT_EQ(conn->scalar(QStringLiteral("select m_Name from _TstMst")).toString(), firstName);
    } else {
      EXPECT_EQ(r.ErrorCount, 0) << int(c.mode) << c.field;
    }
  }
  // A row another client deleted: the delete changes nothing and says so.
  provider().UpdateMode = TUpdateMode::upWhereKeyOnly;
  Fetched f = Fetch(*broker, -1);
  conn->execute(QStringLiteral("delete from _TstDet"));
  conn->execute(QStringLiteral("delete from _TstMst"));
  TDelta d;
  d.Columns = f.Packet.Columns();
  d.Rows.push_back(Deleted(0, OldValues(f.Packet, 0)));
  Applied r = Apply(*broker, d, 0);
  EXPECT_EQ(r.ErrorCount, 1);
  EXPECT_EQ(r.Row(0)->Message, QString::fromLatin1(SRecordChanged));
}

// The rights of a change are judged on the row as stored, read in the
// apply's transaction, whatever old values the client sends with it: a
// modified record, the unmodified master of a changed line, and a record
// whose row is gone, which fails before anyone judges it.
TEST_P(ProviderTest, ChangesAreJudgedOnTheStoredRow) {
  Seed(*conn, 2);
  // The old values sent below are made stale on purpose, so the condition must use the key alone.
  // A stricter mode could refuse the rows for their old m_Name.
  provider().UpdateMode = TUpdateMode::upWhereKeyOnly;
  Fetched f = Fetch(*broker, -1);
  // This runs after the fetch, so the client still holds the seeded names while the table holds
  // 'stored'. The two sources can then be told apart in the log.
  conn->execute(QStringLiteral("update _TstMst set m_Name = 'stored'"));
  const auto& cols = f.Packet.Columns();
  const int det = Col(cols, "DetDS");
  const auto& dcols = cols[size_t(det)].Children;
  // The lines of all master rows share one table, and DetailFirst gives the index at which the
  // lines of one master begin.
  const TPacketTable& lines = f.Packet.Detail(det);

  QStringList judged;
  provider().BeforeUpdateRecord = [&](TDataSetProvider*, TProviderDataSet* source, TDeltaRecord& rec, TUpdateKind,
                                      bool&) {
    // A line's record has its master as parent and a master record has none, so both kinds of call
    // log the m_Name of the master row.
    const TDeltaRecord& master = rec.Parent() ? *rec.Parent() : rec;
    judged << QStringLiteral("%1: stored %2, sent %3")
                  .arg(source->Name, master.StoredValue(QStringLiteral("m_Name")).toString(),
                       master.OldValue(QStringLiteral("m_Name")).toString());
  };
  TDelta delta;
  delta.Columns = cols;
  delta.Rows.push_back(Modified(0, cols, OldValues(f.Packet, 0), {{"m_Code", 11}}));
  // The second master is unchanged and is in the delta just to carry its line. Row numbers run
  // through masters and lines alike: 0 for the first master, 1 for this one, 2 for its line and 3
  // for the missing row. Errors are looked up by these numbers.
  TDeltaRow master = Unmodified(1, OldValues(f.Packet, 1));
  master.Details.push_back({det, {Modified(2, dcols, OldValues(lines, f.Packet.DetailFirst(1, det)), {{"d_Qty", 7}})}});
  delta.Rows.push_back(std::move(master));
  std::vector<QVariant> gone = OldValues(f.Packet, 0);
  // No seeded row has this key, so the third master stands for a record that is gone. The log
  // below has two entries, which shows that the handler was not called for it.
  gone[size_t(Col(cols, "m_Num"))] = 99999;
  delta.Rows.push_back(Modified(3, cols, gone, {{"m_Code", 12}}));

  // A limit of -1 lets the apply go on past errors and keep what succeeded. That is why the last
  // check finds m_Code 11 stored although row 3 failed.
  Applied r = Apply(*broker, delta, -1);
  // The handler holds references to locals of this test, so it is taken off the provider before
  // they go out of scope.
  provider().BeforeUpdateRecord = nullptr;
  EXPECT_EQ(judged, (QStringList{QStringLiteral("MstDS: stored stored, sent سند 1"),
                                 QStringLiteral("DetDS: stored stored, sent سند 2")}));
  EXPECT_EQ(r.ErrorCount, 1);
  ASSERT_NE(r.Row(3), nullptr);
  EXPECT_EQ(r.Row(3)->Message, QString::fromLatin1(SRecordChanged));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstMst where m_Code = 11")).toInt(), 1);
}

TEST_P(ProviderTest, NumberedRequestCommitsOnlyWhatItHandled) { NumberedRequest(*broker, *conn); }

TEST_P(ProviderTest, OptionsAndForeignNamesAreRefused) {
  Seed(*conn, 2);
  Fetched f = Fetch(*broker, -1);
  const auto& cols = f.Packet.Columns();

  // A column the source does not have never reaches the SQL text.
  TDelta bad;
  bad.Columns = cols;
  bad.Columns.push_back(TPacketColumn{});
  // The name would end the statement and start another if it were put into the SQL as it stands.
  // The row is refused with an error naming the field instead, and the count of lines below shows
  // that the table is still there.
  bad.Columns.back().Name = QStringLiteral("m_Name = 1; drop table _TstDet; --");
  bad.Columns.back().DataType = TFieldType::ftWideString;
  TDeltaRow row = Modified(0, bad.Columns, OldValues(f.Packet, 0), {{"m_Code", 50}});
  // OldValues gave a value for each fetched column. The delta now has one column more, so the old
  // values grow by an empty one to keep their positions in step with the columns.
  row.Old.resize(bad.Columns.size());
  bad.Rows.push_back(row);
  Applied a = Apply(*broker, bad, 0);
  EXPECT_EQ(a.ErrorCount, 1);
  EXPECT_TRUE(a.Row(0)->Message.startsWith(QLatin1String("Field '")));
  // Two masters were seeded with two lines each, so 4 means that nothing was dropped or deleted.
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstDet")), 4);

  TDelta del;
  del.Columns = cols;
  del.Rows.push_back(Deleted(0, OldValues(f.Packet, 1)));
  // Forbidding deletes is judged row by row: the call goes through and the row comes back with an
  // error. The read-only option set further down makes the whole call throw.
  provider().Options |= poDisableDeletes;
  a = Apply(*broker, del, -1);
  EXPECT_EQ(a.ErrorCount, 1);
  EXPECT_EQ(a.Row(0)->Message, QString::fromLatin1(SNoDeletesAllowed));

  provider().Options |= poReadOnly;
  int errors = 0;
  QString owner;
  // The broker is called directly because no result comes back to be unpacked; the exception
  // itself is the answer.
  EXPECT_THROW(broker->AS_ApplyUpdates(QStringLiteral("TstDP"), del.Encode(), -1, errors, owner), EAppServerError);
  // Both flags are cleared so that what follows depends on the command text option alone.
  provider().Options &= ~(poReadOnly | poDisableDeletes);

  // Statements from the client: refused unless allowed, and never writing.
  int recs = 0;
  QByteArray params;
  EXPECT_THROW(broker->AS_GetRecords(QStringLiteral("TstDP"), -1, recs, 0, QStringLiteral("select m_Code from _TstMst"),
                                     params, owner),
               EAppServerError);
  // From here a client may send a statement in place of the provider's own. The same select that
  // was refused above now gives its two rows of one column.
  provider().Options |= poAllowCommandText;
  TPacketTable t = TPacketTable::Decode(broker->AS_GetRecords(
      QStringLiteral("TstDP"), -1, recs, 0, QStringLiteral("select m_Code from _TstMst"), params, owner));
  EXPECT_EQ(t.RowCount(), 2);
  EXPECT_EQ(t.ColumnCount(), 1);
  // The option allows reading and no more: a delete throws whether it is sent as a fetch or to be
  // executed. The count after the two calls confirms that no line went.
  EXPECT_ANY_THROW(broker->AS_GetRecords(QStringLiteral("TstDP"), -1, recs, 0, QStringLiteral("delete from _TstDet"),
                                         params, owner));
  EXPECT_ANY_THROW(broker->AS_Execute(QStringLiteral("TstDP"), QStringLiteral("delete from _TstDet"), params, owner));
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstDet")), 4);

  EXPECT_THROW(Fetch(*broker, -1, 0, QStringLiteral("NoSuchDP")), EAppServerError);
  EXPECT_EQ(broker->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
  QStringList names;
  broker->GetProviderNames([&](const QString& n) { names << n; });
  EXPECT_EQ(names, QStringList{QStringLiteral("TstDP")});
}

TEST_P(ProviderTest, OutgoingPacketStepDropsRowsAndRowRequestRereads) {
  Seed(*conn, 6);
  provider().OnGetData = [](TDataSetProvider*, TProviderPacket& p) {
    // The loop runs from the last row to the first because deleting a row moves the later ones up;
    // going forward would skip the row after each deleted one. Codes 1 to 6 leave 1, 3 and 5.
    for (int r = p.RowCount() - 1; r >= 0; --r)
      if (p.Value(r, QStringLiteral("m_Code")).toInt() % 2 == 0)
        p.DeleteRow(r);
  };
  Fetched f = Fetch(*broker, -1);
  // The count given to the caller is taken after the step has run, so it is 3 and not the 6 rows
  // read.
  EXPECT_EQ(f.RecsOut, 3);
  EXPECT_EQ(f.Packet.RowCount(), 3);
  provider().OnGetData = nullptr;

  // A row request reads the rows of the keys sent, with their details.
  conn->execute(QStringLiteral("update _TstMst set m_Name = 'fresh' where m_Code = 3"));
  TPacketTable key({TPacketColumn{QStringLiteral("m_Num"), TFieldType::ftInteger}});
  // Row 1 of the reduced packet is the one with m_Code 3, the same row that was just renamed. The
  // key packet has one column, m_Num, and one row.
  key.SetValue(key.AppendRow(), 0, f.Packet.Value(1, f.Packet.IndexOf(QStringLiteral("m_Num"))));
  QString owner;
  TPacketTable row =
      TPacketTable::Decode(broker->AS_RowRequest(QStringLiteral("TstDP"), key.Encode(), 0, owner));
  ASSERT_EQ(row.RowCount(), 1);
  EXPECT_EQ(row.Value(0, row.IndexOf(QStringLiteral("m_Name"))).toString(), QStringLiteral("fresh"));
  EXPECT_EQ(row.DetailCount(0, row.IndexOf(QStringLiteral("DetDS"))), 2);
}

// A source without details: values of every kind, nulls, empty texts and
// bytes, and a field the statement lacks reach the client as read; the
// outgoing-packet step still sees and changes rows of values; a value out of
// its field's range fails the call.
TEST_P(ProviderTest, RowsOfASourceWithoutDetailsKeepEveryKindOfValue) {
  // The names in braces are placeholders that the dialect expands to the column types of its own
  // backend, so one script serves both.
  const QString script = QStringLiteral(
      "CREATE TABLE _TstKinds (k_Id INTEGER NOT NULL, k_Small INTEGER, k_Big BIGINT, k_Bool {BOOL}, "
      "k_Float {FLOAT}, k_Amount {MONEY}, k_At {DATETIME}, k_Name VARCHAR(40), k_Memo {TEXT}, k_Data {BLOB})");
  DbRegisterIdentifiers(script);
  conn->executeScript(conn->dialect().expand(script));
  const QString persian = QStringLiteral("حساب دریافتنی");
  // The length is given because the first byte is zero, and a plain C string would end there and
  // give no bytes at all.
  const QByteArray bytes("\x00\x01\xff\x7f", 4);
  const QString memo = QString(300, QLatin1Char('m'));
  const QString insert = QStringLiteral("insert into _TstKinds values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // The first row holds an ordinary value of every kind. The large integer does not fit into 32
  // bits, so a path that narrowed it would be noticed.
  conn->execute(insert, {DbValue(1), DbValue(-7), DbValue(qlonglong(5000000000)), DbValue(true), DbValue(2.5),
                         DbValue(Currency::fromRaw(123456)), DbValue::fromDateTime(45000.5), DbValue(persian),
                         DbValue(memo), DbValue::fromBlob(bytes)});
  conn->execute(insert, {DbValue(2), DbValue(), DbValue(), DbValue(), DbValue(), DbValue(), DbValue(), DbValue(),
                         DbValue(), DbValue()});
  // The third row holds zeros and empties where the second holds nulls. Together they show that an
  // empty text, empty bytes, false and 0 arrive as values and are not turned into null.
  conn->execute(insert, {DbValue(3), DbValue(0), DbValue(qlonglong(0)), DbValue(false), DbValue(0.0),
                         DbValue(Currency()), DbValue::fromDateTime(0), DbValue(QStringLiteral("")),
                         DbValue(QStringLiteral("")), DbValue::fromBlob(QByteArray(""))});
  // SetDataSet takes the source over, so each use needs a new one. The parameter is the type
  // declared for k_Small, which is changed at the end of the test to show what the range check
  // depends on.
  auto source = [](TFieldType small) {
    auto ds = std::make_unique<TProviderDataSet>(
        QStringLiteral("KindsDS"), QStringLiteral("select k_Id, k_Small, k_Big, k_Bool, k_Float, k_Amount, k_At, "
                                                  "k_Name, k_Memo, k_Data from _TstKinds order by k_Id"));
    ds->AddField(QStringLiteral("k_Id"), TFieldType::ftInteger);
    ds->AddField(QStringLiteral("k_Small"), small);
    ds->AddField(QStringLiteral("k_Big"), TFieldType::ftLargeint);
    ds->AddField(QStringLiteral("k_Bool"), TFieldType::ftBoolean);
    ds->AddField(QStringLiteral("k_Float"), TFieldType::ftFloat);
    ds->AddField(QStringLiteral("k_Amount"), TFieldType::ftCurrency);
    ds->AddField(QStringLiteral("k_At"), TFieldType::ftDateTime);
    ds->AddField(QStringLiteral("k_Name"), TFieldType::ftWideString);
    ds->AddField(QStringLiteral("k_Memo"), TFieldType::ftWideMemo);
    ds->AddField(QStringLiteral("k_Data"), TFieldType::ftBlob);
    // The select does not give this column. The field still gets its place in the packet and is
    // null in every row.
    ds->AddField(QStringLiteral("k_Absent"), TFieldType::ftInteger);
    return ds;
  };
  provider().SetDataSet(source(TFieldType::ftSmallint));
  const Fetched f = Fetch(*broker, -1);
  ASSERT_EQ(f.Packet.RowCount(), 3);
  ASSERT_EQ(f.RecsOut, 3);
  const QVariant null;
  const QList<QVariantList> expected = {
      {1, -7, qlonglong(5000000000), true, 2.5, QVariant::fromValue(Currency::fromRaw(123456)), 45000.5, persian, memo,
       bytes, null},
      {2, null, null, null, null, null, null, null, null, null, null},
      {3, 0, qlonglong(0), false, 0.0, QVariant::fromValue(Currency()), 0.0, QString(), QString(), QByteArray(), null},
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < f.Packet.ColumnCount(); ++c) {
      const QVariant& want = expected[r][c];
      // Validity, not emptiness, marks a null here: a QVariant made from an empty QString is still
      // valid, so the empty values of the third row are expected to be not null.
      EXPECT_EQ(f.Packet.IsNull(r, c), !want.isValid()) << r << " " << c;
      if (want.isValid()) {
        EXPECT_EQ(f.Packet.Value(r, c), want) << r << " " << c;
      }
    }

  // The step sees the same rows as values and its changes travel.
  QList<QVariantList> seen;
  // The handler copies every row before it changes anything, so what it saw can be compared with
  // the full expected list.
  provider().OnGetData = [&](TDataSetProvider*, TProviderPacket& p) {
    for (int r = 0; r < p.RowCount(); ++r) {
      QVariantList row;
      for (const QVariant& v : p.RowAt(r).Values)
        row << v;
      seen << row;
    }
    p.SetValue(0, QStringLiteral("k_Name"), QStringLiteral("changed"));
    // Dropping the middle row moves the third to index 1, which is why the checks below look there
    // for k_Id 3.
    p.DeleteRow(1);
  };
  const Fetched stepped = Fetch(*broker, -1);
  provider().OnGetData = nullptr;
  ASSERT_EQ(seen.size(), 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < int(expected[r].size()); ++c)
      EXPECT_EQ(seen[r][c], expected[r][c]) << r << " " << c;
  ASSERT_EQ(stepped.Packet.RowCount(), 2);
  EXPECT_EQ(stepped.Packet.Value(0, 7).toString(), QStringLiteral("changed"));
  EXPECT_EQ(stepped.Packet.Value(1, 0).toInt(), 3);
  EXPECT_EQ(stepped.Packet.Value(1, 9).toByteArray(), QByteArray());

  // The column in the table is a plain integer and takes 70000, but the field is declared as a
  // small integer, which ends at 32767. The read fails instead of giving a cut-off number. With
  // the field declared as an integer the same row reads well.
  conn->execute(QStringLiteral("update _TstKinds set k_Small = 70000 where k_Id = 3"));
  EXPECT_ANY_THROW(Fetch(*broker, -1));
  provider().SetDataSet(source(TFieldType::ftInteger));
  EXPECT_EQ(Fetch(*broker, -1).Packet.Value(2, 1).toInt(), 70000);
}

TEST_P(ProviderTest, DetailsOfAFailedMasterAreNotWritten) {
  Seed(*conn, 1);
  Fetched f = Fetch(*broker, -1);
  // The name changes behind the client's back, so its own change of m_Name carries an old value
  // that no longer matches and the master is refused.
  conn->execute(QStringLiteral("update _TstMst set m_Name = 'elsewhere'"));
  const auto& cols = f.Packet.Columns();
  const int det = Col(cols, "DetDS");
  TDelta delta;
  delta.Columns = cols;
  TDeltaRow m = Modified(0, cols, OldValues(f.Packet, 0), {{"m_Name", QStringLiteral("mine")}});
  // The new line hangs below the failing master. Even with no error limit it is passed over
  // without an error of its own, so row 1 has no entry and the table keeps its two seeded lines.
  m.Details.push_back(
      {det, {Inserted(1, cols[size_t(det)].Children, {{"d_Desc", QStringLiteral("orphan")}, {"d_Qty", 1}})}});
  delta.Rows.push_back(std::move(m));
  Applied a = Apply(*broker, delta, -1);
  EXPECT_EQ(a.ErrorCount, 1);
  EXPECT_EQ(a.Row(0)->Message, QString::fromLatin1(SRecordChanged));
  EXPECT_EQ(a.Row(1), nullptr);
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstDet")), 2);
}

TEST_P(ProviderTest, CallParametersHoldForTheirCallOnly) {
  Seed(*conn, 5);
  auto ds = std::make_unique<TProviderDataSet>(QStringLiteral("ParDS"),
                                               QStringLiteral("select m_Code from _TstMst where m_Code > :MinCode"));
  // The value set on the source is its stored default, and AS_GetParams reports it to the client.
  ds->SetParam(QStringLiteral("MinCode"), 0, TFieldType::ftInteger);
  module->AddProvider(std::make_unique<TDataSetProvider>(QStringLiteral("ParDP"), std::move(ds)));
  QString owner;
  std::vector<TPackedValue> stored = UnpackValues(broker->AS_GetParams(QStringLiteral("ParDP"), owner));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Name, QStringLiteral("MinCode"));

  int recs = 0;
  // With 3 as the bound just the codes 4 and 5 remain, so two records come back.
  TPackedValue minCode{QStringLiteral("MinCode"), TFieldType::ftInteger, 1, 3};
  QByteArray params = PackValues({minCode});
  broker->AS_GetRecords(QStringLiteral("ParDP"), -1, recs, 0, QString(), params, owner);
  EXPECT_EQ(recs, 2);
  // The calls take the parameters by reference, so a separate empty array is used. With nothing
  // sent the stored 0 applies again and all five rows are read; had the 3 stayed, it would be two.
  QByteArray none;
  broker->AS_GetRecords(QStringLiteral("ParDP"), -1, recs, 0, QString(), none, owner);
  EXPECT_EQ(recs, 5);
}

// A value the server binds for its own parameter holds whatever the client
// sends under that name, in any case; a parameter it does not bind still
// takes the client's value.
TEST_P(ProviderTest, AServerBoundParameterIsNotTheClientsToReplace) {
  Seed(*conn, 5);
  const QString sql = QStringLiteral("select m_Code from _TstMst where m_Code > :Least");
  auto bound = std::make_unique<TProviderDataSet>(QStringLiteral("OwnDS"), sql);
  // The server's name is in lower case while the statement writes :Least. The bound value 2 leaves
  // the codes 3, 4 and 5, so this provider gives three rows in every case below.
  bound->ServerParams.insert(QStringLiteral("least"), DbValue(2));
  module->AddProvider(std::make_unique<TDataSetProvider>(QStringLiteral("OwnDP"), std::move(bound)));
  auto open = std::make_unique<TProviderDataSet>(QStringLiteral("OpenDS"), sql);
  open->SetParam(QStringLiteral("Least"), 0, TFieldType::ftInteger);
  module->AddProvider(std::make_unique<TDataSetProvider>(QStringLiteral("OpenDP"), std::move(open)));
  // The same values are sent to both providers. For the open one, 4 leaves a single row, while 0
  // and -1 leave all five, as does sending nothing, because its stored value is 0.
  const struct {
    const char* sent;  // the client's parameter name, nullptr: none
    int value;
    int ownRows, openRows;
  } cases[] = {
      {nullptr, 0, 3, 5},
      {"Least", 4, 3, 1},
      {"LEAST", 0, 3, 5},
      {"least", -1, 3, 5},
  };
  for (const auto& c : cases) {
    for (const char* provider : {"OwnDP", "OpenDP"}) {
      QByteArray params;
      if (c.sent)
        params = PackValues({TPackedValue{QString::fromLatin1(c.sent), TFieldType::ftInteger, 1, c.value}});
      int recs = 0;
      QString owner;
      broker->AS_GetRecords(QString::fromLatin1(provider), -1, recs, 0, QString(), params, owner);
      EXPECT_EQ(recs, qstrcmp(provider, "OwnDP") == 0 ? c.ownRows : c.openRows)
          << provider << " " << (c.sent ? c.sent : "no parameter") << " " << c.value;
    }
  }
}

TEST_P(ProviderTest, CallsFromSeveralThreadsAreServedOneAtATime) {
  constexpr int threads = 4, edits = 15;
  Seed(*conn, threads);
  std::vector<std::thread> pool;
  std::atomic<int> failures{0};
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (int k = 0; k < edits; ++k) {
        try {
          // A page of one record at position t + 1 gives each thread a row of its own. The threads
          // compete for the broker and the module but not for a row, so no edit should be refused.
          Fetched own = Fetch(*broker, 1, t + 1);
          const auto& cols = own.Packet.Columns();
          TDelta d;
          d.Columns = cols;
          d.Rows.push_back(Modified(0, cols, OldValues(own.Packet, 0),
                                    {{"m_Code", own.Packet.Value(0, Col(cols, "m_Code")).toInt() + 100}}));
          if (Apply(*broker, d, 0).ErrorCount != 0)
            ++failures;
        } catch (const std::exception&) {
          ++failures;
        }
      }
    });
  for (auto& th : pool)
    th.join();
  EXPECT_EQ(failures.load(), 0);
  // Each row started with its code equal to its position and gained 100 per edit. With 15 edits
  // the first ends at 1501 and the last of the four at 1504; a lost or doubled edit would give
  // another number.
  for (int t = 0; t < threads; ++t)
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstMst where m_Code = ?"), {t + 1 + 100 * edits})
                  .toInt(),
              1);
}

// The table's rules run around each row's statement in the apply's
// transaction: they see the stored and the new values, may refuse the row
// (nothing of it is written), write it themselves, and give values back.
TEST_P(ProviderTest, TableRulesRunAroundEachRow) {
  Seed(*conn, 2);
  provider().UpdateMode = TUpdateMode::upWhereKeyOnly;
  Fetched f = Fetch(*broker, -1);
  const auto& cols = f.Packet.Columns();
  // The rule writes down what it is called with, so the test can check which calls came, in which
  // order and with which values. Codes 13 and 21 set off the two special behaviours.
  struct TLogRule : TRowRule {
    QStringList log;
    void BeforeRow(DbConnection& c, TRowRuleRow& row, bool& applied) override {
      log << QStringLiteral("before %1 -> %2").arg(row.Old(QStringLiteral("m_Code")).toString(),
                                                   row.New(QStringLiteral("m_Code")).toString());
      // Throwing refuses this row alone. The text becomes the row's error message, AfterRow is not
      // called for it, and the apply goes on to the next row.
      if (row.New(QStringLiteral("m_Code")).toInt() == 13)
        throw Exception(QStringLiteral("unlucky"));
      if (row.New(QStringLiteral("m_Code")).toInt() == 21) {
        // Written by the rule, with a value of its own.
        c.execute(QStringLiteral("update _TstMst set m_Code = 22 where m_Num = ?"),
                  {DbValue(row.Old(QStringLiteral("m_Num")).toInt())});
        // This tells the caller that the row is already written. Without it the row's own
        // statement would follow and store the 21 the client sent over the rule's 22.
        applied = true;
      }
    }
    void AfterRow(DbConnection& c, TRowRuleRow& row) override {
      // The query runs on the connection handed to the rule, so it sees the write made before it
      // in the same transaction. It logs 22, not the 21 that was sent.
      const int stored = c.scalar(QStringLiteral("select m_Code from _TstMst where m_Num = ?"),
                                  {DbValue(row.Old(QStringLiteral("m_Num")).toInt())})
                             .toInt();
      log << QStringLiteral("after %1").arg(stored);
      // A value set after the write goes back to the client with the result. It is the last thing
      // the rule does, so nothing in the rule writes it to the table.
      row.SetNew(QStringLiteral("m_Name"), QStringLiteral("ruled"));
    }
  };
  auto rule = std::make_shared<TLogRule>();
  // The rule is registered under a name in lower case and still runs for _TstMst, so the table
  // name is matched without regard to case. The shared pointer lets the test read the log
  // afterwards.
  module->RowRules.Add(QStringLiteral("_tstmst"), rule);
  const int code0 = OldValues(f.Packet, 0)[size_t(Col(cols, "m_Code"))].toInt();
  const int code1 = OldValues(f.Packet, 1)[size_t(Col(cols, "m_Code"))].toInt();
  TDelta delta;
  delta.Columns = cols;
  delta.Rows.push_back(Modified(0, cols, OldValues(f.Packet, 0), {{"m_Code", 13}}));
  delta.Rows.push_back(Modified(1, cols, OldValues(f.Packet, 1), {{"m_Code", 21}}));
  Applied r = Apply(*broker, delta, -1);
  EXPECT_EQ(rule->log, (QStringList{QStringLiteral("before %1 -> 13").arg(code0),
                                    QStringLiteral("before %1 -> 21").arg(code1), QStringLiteral("after 22")}));
  EXPECT_EQ(r.ErrorCount, 1);
  ASSERT_NE(r.Row(0), nullptr);
  EXPECT_EQ(r.Row(0)->Message, QStringLiteral("unlucky"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstMst where m_Code = 13")).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstMst where m_Code = 22")).toInt(), 1);
  // The second row succeeded and still has an entry in the result, because that is how its changed
  // values travel back.
  ASSERT_NE(r.Row(1), nullptr);
  bool sentBack = false;
  for (const auto& [name, value] : r.Row(1)->Values)
    sentBack |= name == QLatin1String("m_Name") && value.toString() == QLatin1String("ruled");
  EXPECT_TRUE(sentBack);
}

namespace {
// The counter is a global so that the registered function can reach it without capturing anything
// from the test.
std::atomic<int> gFieldListRuns{0};
}  // namespace

// The field list of a statement comes from its columns alone: on SQLite
// nothing of the statement runs, not even an inner table it reads twice,
// which "limit 0" still built.
TEST_P(ProviderTest, TheFieldListDoesNotRunTheStatement) {
  if (isPg())
    GTEST_SKIP() << "PostgreSQL stops the statement at its limit";
  DbProcedures::registerFunction(
      QStringLiteral("zsf_TstFieldRuns"), 1,
      [](const QVector<DbValue>& a) {
        ++gFieldListRuns;
        return a[0];
      },
      false);
  Seed(*conn, 3);
  // The function was registered after the fixture had opened its connection, so the test opens
  // another one to have it available.
  auto c = db->open();  // with the function
  // The inner table is joined to itself, so running it would call the counting function for the
  // seeded rows. The outer columns also show that the names come from the select list, the alias
  // runs included.
  TProviderDataSet ds(QStringLiteral("RunsDS"),
                      QStringLiteral("with t as (select m_Num, m_Name, zsf_TstFieldRuns(m_Num) as runs from _TstMst) "
                                     "select a.m_Num, a.m_Name, b.runs from t a join t b on b.m_Num = a.m_Num "
                                     "where a.m_Num > :least"));
  ds.SetParam(QStringLiteral("least"), 0, TFieldType::ftInteger);
  // The counter is set to zero right before the call, so the check concerns EnsureFields alone.
  gFieldListRuns = 0;
  ds.EnsureFields(*c);
  EXPECT_EQ(gFieldListRuns.load(), 0);
  std::vector<QString> names;
  for (const TProviderField& f : ds.Fields)
    names.push_back(f.FieldName);
  EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("m_Num"), QStringLiteral("m_Name"), QStringLiteral("runs")}));
  ASSERT_EQ(ds.Fields.size(), 3u);
  // Types are checked for the two columns that come straight from the table. The third is a
  // function's result, and the test asks nothing of its type.
  EXPECT_NE(ds.Fields[0].DataType, TFieldType::ftUnknown);
  EXPECT_NE(ds.Fields[1].DataType, TFieldType::ftUnknown);
}

// Parameterized tests run once they are instantiated for the backends. Googletest collects the
// tests of a fixture first and expands them later, so those further down in the file are included.
VIVUR_DB_BACKENDS(ProviderTest);

// A module that cannot reach its database.
class TUnreachableModule : public TServerModule {
 public:
  using TServerModule::TServerModule;
  void Activate() override { throw EAppServerError(QStringLiteral("no database server")); }
};

TEST(LocalBroker, ProviderNamesOfAModuleThatCannotConnectAreNone) {
  DbServerConfig cfg;
  cfg.DataFolder = testkit::tempDir();
  DbServer server(cfg);
  TUnreachableModule module(server, QStringLiteral("_VivUR_None"));
  TLocalBroker broker(module);
  QStringList names;
  // Listing names through the callback swallows the failure to connect and gives none, while the
  // direct call below lets the error out. Callers of the first form cannot tell an unreachable
  // database from a module without providers.
  broker.GetProviderNames([&](const QString& n) { names << n; });
  EXPECT_TRUE(names.isEmpty());
  EXPECT_THROW(broker.AS_GetProviderNames(), EAppServerError);
}

}  // namespace

// A statement without a field list learns its fields: on PostgreSQL from
// the rows it reads, elsewhere before it reads them. Either way they are
// those a call for the fields alone gives, whether the call reads every
// row, a page, or finds none.
TEST_P(ProviderTest, AStatementsFieldsAreTheSameHoweverItIsRead) {
  Seed(*conn, 3);
  // The source below is marked as a client statement, which on PostgreSQL runs under the client
  // role. That role needs the right to read the table, and the grant comes after the tables exist.
  DbGrantClientReads(*conn);
  auto read = [&](const QString& where, int count, int recNo) {
    // No field is added by hand, so the source must learn them itself. A new source for each read
    // keeps one call from using fields learned by another. The computed column has no table column
    // behind it to take a type from.
    auto ds = std::make_unique<TProviderDataSet>(
        QStringLiteral("FieldsDS"),
        QStringLiteral("select m_Num, m_Name, m_Amount, m_Num * 2 as twice from _TstMst %1 order by m_Num").arg(where));
    ds->ClientStatement = true;
    provider().SetDataSet(std::move(ds));
    Fetched f = Fetch(*broker, count, recNo);
    std::vector<std::pair<QString, int>> fields;
    for (const TPacketColumn& c : f.Packet.Columns())
      fields.emplace_back(c.Name, int(c.DataType));
    return std::make_pair(fields, f.Packet.RowCount());
  };
  // A count of 0 asks for the fields without rows, and its answer is the standard the other three
  // reads are measured by.
  const auto alone = read(QString(), 0, 0);
  ASSERT_EQ(alone.first.size(), 4u);
  EXPECT_EQ(alone.second, 0);
  struct Case {
    const char* name;
    QString where;
    int count, recNo, rows;
  } cases[] = {
      {"every row", QString(), -1, 0, 3},
      {"a page", QString(), 2, 2, 2},
      {"no row", QStringLiteral("where m_Num < 0"), -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = read(c.where, c.count, c.recNo);
    EXPECT_EQ(got.first, alone.first);
    EXPECT_EQ(got.second, c.rows);
  }
}

// A client's statement runs on the client connection, the provider's own on
// the server's; in a reading call both read only. Which connection answers
// shows in what it may read: on SQLite the client connection refuses a
// secret column, on PostgreSQL it logs in as the client role.
TEST_P(ProviderTest, ClientStatementsReadOnTheReadOnlyConnection) {
  Seed(*conn, 2);
  conn->execute(QStringLiteral("create table _TstProbe (p_Secret integer)"));
  conn->execute(QStringLiteral("insert into _TstProbe (p_Secret) values (5)"));
  // The rights are granted after the probe table is made, so that they can cover it.
  DbGrantClientReads(*conn);
  const QString clientRole = db->server().config().ClientUser;
  // On PostgreSQL the answer is a sum: 1 if the client role is logged in and 10 if the transaction
  // is read only. So 10 means the server's own login reading only, and 11 the client role reading
  // only. On SQLite the answer is the column itself, which the client connection may refuse.
  const QString probe =
      conn->dialect().isSQLite()
          ? QStringLiteral("select p_Secret as ro from _TstProbe")
          : QStringLiteral("select case when current_user = '%1' then 1 else 0 end + "
                           "case when current_setting('transaction_read_only') = 'on' then 10 else 0 end as ro")
                .arg(clientRole);
  auto answer = [&](bool client) {
    auto ds = std::make_unique<TProviderDataSet>(QStringLiteral("ProbeDS"), probe);
    ds->AddField(QStringLiteral("ro"), TFieldType::ftInteger);
    ds->ClientStatement = client;
    provider().SetDataSet(std::move(ds));
    Fetched f = Fetch(*broker, -1);
    EXPECT_EQ(f.Packet.RowCount(), 1);
    QString owner;
    TPacketColumn col;
    col.Name = QStringLiteral("ro");
    col.DataType = TFieldType::ftInteger;
    TPacketTable key({col});
    key.SetValue(key.AppendRow(), 0, f.Packet.Value(0, 0));
    // The row request finds its row by key fields, so the single column is made one. The statement
    // works out its value anew: on PostgreSQL another login would give another number, the key
    // would match nothing and no row would come back.
    provider().DataSet()->Fields[0].ProviderFlags |= pfInKey;
    TPacketTable row = TPacketTable::Decode(broker->AS_RowRequest(QStringLiteral("TstDP"), key.Encode(), 0, owner));
    EXPECT_EQ(row.RowCount(), 1);  // the row request reads on the same connection
    return f.Packet.Value(0, 0).toInt();
  };
  if (conn->dialect().isSQLite()) {
    EXPECT_EQ(answer(false), 5);
    DbSecretColumns::add(QStringLiteral("_TstProbe"), QStringLiteral("p_Secret"));
    // The same server read is repeated after the column is declared secret and still gives 5. The
    // refusal that follows is therefore due to the connection and not to the column being
    // unreadable for everyone.
    EXPECT_EQ(answer(false), 5);
    EXPECT_ANY_THROW(answer(true));  // the client connection reads no secret column
  } else {
    EXPECT_EQ(answer(false), 10);
    EXPECT_EQ(answer(true), 11);
  }
}

// A source without details fills its packet in blocks of rows: a result
// longer than a block, its length no multiple of one, reads every row as
// the database holds it, nulls and texts in their places, and the packet
// both roads carry is the same.
TEST_P(ProviderTest, ALongResultWithoutDetailsReadsEveryRow) {
  // This is twice 512 and six more, so the result does not end on a multiple of 512.
  constexpr int kRows = 1030;
  Seed(*conn, kRows);
  conn->execute(QStringLiteral("update _TstMst set m_Name = null where m_Code % 7 = 0"));
  // The amount is null for codes 1, 513 and 1025, the first row of each run of 512. Names are null
  // at every seventh code, so the nulls of the two columns fall at different places. The same
  // expression serves the provider and the comparison query.
  const QString amount = QStringLiteral("case when m_Code % 512 = 1 then null else m_Amount end as m_Amount");
  auto ds = std::make_unique<TProviderDataSet>(
      QStringLiteral("FlatDS"),
      QStringLiteral("select m_Num, m_Code, m_Name, %1 from _TstMst order by m_Code").arg(amount));
  ds->AddField(QStringLiteral("m_Num"), TFieldType::ftInteger);
  ds->AddField(QStringLiteral("m_Code"), TFieldType::ftInteger);
  ds->AddField(QStringLiteral("m_Name"), TFieldType::ftWideString);
  ds->AddField(QStringLiteral("m_Amount"), TFieldType::ftCurrency);
  provider().SetDataSet(std::move(ds));

  QByteArray params;
  QString owner;
  int recs = 0;
  const TPacketTable t = broker->AS_GetRecordsTable(QStringLiteral("TstDP"), -1, recs, 0, QString(), params, owner);
  ASSERT_EQ(recs, kRows);
  ASSERT_EQ(t.RowCount(), kRows);
  // The same rows are read again through a plain cursor, in the same order, and compared cell by
  // cell with the packet.
  auto rows = conn->query(QStringLiteral("select m_Code, m_Name, %1 from _TstMst order by m_Code").arg(amount));
  for (int r = 0; rows->next(); ++r) {
    // Stops the test before a longer cursor would lead to reading the packet past its last row.
    ASSERT_LT(r, kRows);
    EXPECT_EQ(t.Value(r, 1).toInt(), rows->value(0).toInt()) << r;
    EXPECT_EQ(t.IsNull(r, 2), rows->value(1).isNull()) << r;
    EXPECT_EQ(t.Value(r, 2).toString(), rows->value(1).isNull() ? QString() : rows->value(1).toString()) << r;
    EXPECT_EQ(t.IsNull(r, 3), rows->value(2).isNull()) << r;
    if (!rows->value(2).isNull()) {
      EXPECT_EQ(t.Curr(r, 3), rows->value(2).toCurrency()) << r;
    }
  }
  // Fixed places make sure that the nulls compared above were really there. Index 6 is code 7,
  // index 0 is code 1 and index 512 is code 513. The last row is code 1030, which leaves 6 when
  // divided by 512 and so keeps its amount.
  EXPECT_TRUE(t.IsNull(6, 2) && t.IsNull(0, 3) && t.IsNull(512, 3) && !t.IsNull(kRows - 1, 3));
  int bytesRecs = 0;
  // The call that answers bytes must give exactly what the table encodes to, so a client gets the
  // same packet whichever of the two it uses.
  EXPECT_EQ(broker->AS_GetRecords(QStringLiteral("TstDP"), -1, bytesRecs, 0, QString(), params, owner), t.Encode());
}

// Texts go from the cursor into the packet's cells as the cursor's values
// would give them: UTF-8 of every length of sequence, an empty text and a
// null, a byte order mark kept; on SQLite, which keeps any bytes a text is
// given, bytes that are no UTF-8 replaced as a string made of them replaces
// them. A whole number read by a text field gives its digits.
TEST_P(ProviderTest, TextsReachThePacketAsTheCursorReadsThem) {
  const QString script = QStringLiteral("CREATE TABLE _TstTexts (x_Id INTEGER NOT NULL, x_Text {TEXT})");
  DbRegisterIdentifiers(script);
  conn->executeScript(conn->dialect().expand(script));
  const bool sqlite = conn->dialect().backend() == DbBackend::SQLite;
  struct Case {
    const char* hex;  // the text's bytes; null: a null text
    bool anyBytes;    // not UTF-8: SQLite only
  } cases[] = {
      {"", false},                // empty
      {nullptr, false},           // null
      {"616263", false},          // ASCII
      {"D8AD D8B3 D8A7 D8A8", false},  // two-byte (Persian)
      {"E282AC", false},          // three-byte
      {"F09F9880 41", false},     // four-byte: two UTF-16 units
      {"EFBBBF 41", false},       // a leading byte order mark
      {"41 C3", true},            // a sequence cut short at the end
      {"FF 41 80", true},         // bytes that begin no sequence
      {"C0AF", true},             // an overlong form
      {"EDA080 41", true},        // an encoded surrogate
  };
  QList<QVariant> expected;
  int id = 0;
  for (const Case& c : cases) {
    // Skipped cases do not use up an id. The ids stay 1, 2, 3 and so on without gaps, and row r of
    // the packet matches entry r of the expected list on both backends.
    if (c.anyBytes && !sqlite)
      continue;
    ++id;
    // A null pointer stands for a null text, while an empty string stands for a text of no length.
    // The two must stay apart all the way to the packet.
    if (!c.hex) {
      conn->execute(QStringLiteral("insert into _TstTexts values (?, null)"), {DbValue(id)});
      expected << QVariant();
      continue;
    }
    const QByteArray bytes = QByteArray::fromHex(QByteArray(c.hex).replace(' ', ""));
    if (c.anyBytes)
      conn->execute(QStringLiteral("insert into _TstTexts values (?, cast(x'%1' as text))")
                        .arg(QString::fromLatin1(bytes.toHex())),
                    {DbValue(id)});
    else
      conn->execute(QStringLiteral("insert into _TstTexts values (?, ?)"),
                    {DbValue(id), DbValue(QString::fromUtf8(bytes))});
    // The expected text is decoded from the raw bytes by Qt, so the replacements made while
    // filling the packet must agree with Qt's in number and place.
    expected << QString::fromUtf8(bytes);
  }
  auto ds = std::make_unique<TProviderDataSet>(
      QStringLiteral("TextsDS"), QStringLiteral("select x_Id, x_Text, x_Id as x_Digits from _TstTexts order by x_Id"));
  ds->AddField(QStringLiteral("x_Id"), TFieldType::ftInteger);
  ds->AddField(QStringLiteral("x_Text"), TFieldType::ftWideMemo);
  ds->AddField(QStringLiteral("x_Digits"), TFieldType::ftWideString);
  provider().SetDataSet(std::move(ds));
  const Fetched f = Fetch(*broker, -1);
  ASSERT_EQ(f.Packet.RowCount(), int(expected.size()));
  auto rows = conn->query(QStringLiteral("select x_Text from _TstTexts order by x_Id"));
  for (int r = 0; r < f.Packet.RowCount(); ++r) {
    ASSERT_TRUE(rows->next());
    const QVariant& want = expected[r];
    EXPECT_EQ(f.Packet.IsNull(r, 1), !want.isValid()) << r;
    EXPECT_EQ(f.Packet.Value(r, 1).toString(), want.toString()) << r;
    // The packet is also held against the cursor's own reading, so the expected list is not the
    // sole measure.
    EXPECT_EQ(f.Packet.Value(r, 1).toString(), rows->value(0).isNull() ? QString() : rows->value(0).toString()) << r;
    // The id is selected a second time under a text field, so an integer has to arrive as its
    // digits: row 0 gives "1".
    EXPECT_EQ(f.Packet.Value(r, 2).toString(), QString::number(r + 1)) << r;
  }
}

namespace {

// The road of a dataset, counted: which of the two reads it asks for.
class TCountedRoad : public IAppServer {
 public:
  explicit TCountedRoad(IAppServer& inner) : inner_(inner) {}
  int Bytes = 0, Tables = 0;
  QByteArray AS_GetRecords(const QString& p, int count, int& recs, int options, const QString& text, QByteArray& params,
                           QString& owner) override {
    ++Bytes;
    return inner_.AS_GetRecords(p, count, recs, options, text, params, owner);
  }
  TPacketTable AS_GetRecordsTable(const QString& p, int count, int& recs, int options, const QString& text,
                                  QByteArray& params, QString& owner) override {
    // The table call is passed on as a table call. Routed through the byte call it would still
    // deliver the rows, but the counts would no longer tell which read the dataset asked for.
    ++Tables;
    return inner_.AS_GetRecordsTable(p, count, recs, options, text, params, owner);
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& delta, int maxErrors, int& errors,
                             QString& owner) override {
    return inner_.AS_ApplyUpdates(p, delta, maxErrors, errors, owner);
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& data) override { return inner_.AS_DataRequest(p, data); }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& row, int kind, QString& owner) override {
    return inner_.AS_RowRequest(p, row, kind, owner);
  }

 private:
  // The inner road is not owned and must outlive this object.
  IAppServer& inner_;
};

// A dataset whose step answers a packet of its own after the server's.
class TOwnPacketCDS : public TClientDataSet {
 public:
  QByteArray Own;
  QString OwnerSeen;

 protected:
  // The server is asked in every case, and its count and owner data are taken over. The rows are
  // then replaced if Own holds a packet, while an empty Own lets the server's packet through.
  QByteArray DoGetRecords(int count, int& recsOut, int options, const QString& commandText,
                          QByteArray& params) override {
    // The owner data goes out as a request to start at record 3 and is overwritten by the server's
    // answer, which is kept for the test to look at.
    QString owner = QStringLiteral("RecNo=3");
    const QByteArray server = CallGetRecords(count, recsOut, options, commandText, params, owner);
    OwnerSeen = owner;
    return Own.isEmpty() ? server : Own;
  }
};

}  // namespace

// A dataset's own reads take the table the road hands over: its first
// packet, the next ones and the packet a step of its own answers instead.
TEST_P(ProviderTest, ADataSetOpensOnTheTableItsRoadHandsOver) {
  Seed(*conn, 45);
  // The road is declared before the datasets that point to it, so it is destroyed after them.
  TCountedRoad road(*broker);
  TClientDataSet ds;
  ds.AppServer = &road;
  ds.ProviderName = QStringLiteral("TstDP");
  ds.PacketRecords = 20;
  // The provider pages by the record number in the owner data.
  ds.BeforeGetRecords = [&](TObject*, QString& owner) {
    // On the first read the dataset is not yet active and sends nothing, which gives the first
    // page. Later reads ask for the record after the last one held: 21, then 41.
    owner = ds.Active() ? QStringLiteral("RecNo=%1").arg(ds.RecordCount() + 1) : QString();
  };
  ds.Open();
  EXPECT_EQ(ds.RecordCount(), 20);
  EXPECT_EQ(ds.GetNextPacket(), 20);
  // The third page starts at 41 and has the five rows that remain of 45. The three reads account
  // for the three table calls counted below.
  EXPECT_EQ(ds.GetNextPacket(), 5);
  EXPECT_EQ(ds.RecordCount(), 45);
  EXPECT_EQ(road.Tables, 3);
  EXPECT_EQ(road.Bytes, 0);
  ds.Last();
  EXPECT_EQ(ds.FieldByName(QStringLiteral("m_Code"))->AsInteger(), 45);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("m_Name"))->AsString(), QStringLiteral("سند 45"));
  TClientDataSet det;
  // The cast relies on DetDS being a dataset field. The detail dataset shows the lines of the
  // current master, which is the last one after the call to Last.
  det.SetDataSetField(static_cast<TDataSetField*>(ds.FieldByName(QStringLiteral("DetDS"))));
  EXPECT_EQ(det.RecordCount(), 2);

  // The step's own packet wins over the table; without one it is the
  // server's rows that open, with the owner data the server answered.
  TPacketColumn ownCol;
  ownCol.Name = QStringLiteral("Own");
  ownCol.DataType = TFieldType::ftInteger;
  TPacketTable own({ownCol});
  own.SetInt(own.AppendRow(), 0, 77);
  TOwnPacketCDS mine;
  mine.AppServer = &road;
  mine.ProviderName = QStringLiteral("TstDP");
  mine.Own = own.Encode();
  mine.Open();
  // The server had 43 rows to offer from record 3 on, but the single row of the dataset's own
  // packet is what opens.
  ASSERT_EQ(mine.RecordCount(), 1);
  EXPECT_EQ(mine.FieldByName(QStringLiteral("Own"))->AsInteger(), 77);
  mine.Close();
  mine.Own.clear();
  mine.Open();
  // With its own packet cleared, the dataset opens on the server's rows from record 3 to 45, which
  // makes 43.
  EXPECT_EQ(mine.RecordCount(), 43);
  EXPECT_EQ(mine.FieldByName(QStringLiteral("m_Code"))->AsInteger(), 3);
  EXPECT_EQ(mine.OwnerSeen, QStringLiteral("RecCount=45"));
  // Replacing the packet in the step did not send the dataset back to the byte call, and neither
  // did the second opening.
  EXPECT_EQ(road.Bytes, 0);
}
