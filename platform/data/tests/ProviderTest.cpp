// Providers, the resolver and the local broker against real tables on both
// database backends.
#include "platform/data/LocalBroker.h"
#include "platform/data/Resolver.h"
#include "platform/data/tests/TstServer.h"
#include "platform/testkit/DbFixture.h"

using namespace tst;

namespace {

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
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateSchema(*conn);
    module = std::make_unique<TTstModule>(db->server(), db->name());
    broker = std::make_unique<TLocalBroker>(*module);
  }
  void TearDown() override {
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  TDataSetProvider& provider() { return *module->FindProvider(QStringLiteral("TstDP")); }
  QString masterName(int code) {
    return conn->scalar(QStringLiteral("select m_Name from _TstMst where m_Code = ?"), {code}).toString();
  }

  std::unique_ptr<TTstModule> module;
  std::unique_ptr<TLocalBroker> broker;
};

TEST_P(ProviderTest, PagedFetchPositionsCountsAndNestsDetails) {
  Seed(*conn, 95);
  Fetched f = Fetch(*broker, 20, 41);
  EXPECT_EQ(f.RecsOut, 20);
  EXPECT_EQ(f.OwnerData, QStringLiteral("RecCount=95"));
  ASSERT_EQ(f.Packet.RowCount(), 20);
  const int code = f.Packet.IndexOf(QStringLiteral("m_Code"));
  const int det = f.Packet.IndexOf(QStringLiteral("DetDS"));
  ASSERT_GE(det, 0);
  EXPECT_EQ(f.Packet.Value(0, code).toInt(), 41);
  EXPECT_EQ(f.Packet.Value(19, code).toInt(), 60);
  EXPECT_EQ(f.Packet.Value(0, f.Packet.IndexOf(QStringLiteral("m_Amount"))).value<Currency>(),
            Currency::fromRaw(410000));
  EXPECT_EQ(f.Packet.Paging.FirstRecNo, 41);
  EXPECT_EQ(f.Packet.Paging.TotalRecCount, 95);
  EXPECT_TRUE(f.Packet.Paging.MoreRecords);
  ASSERT_EQ(f.Packet.DetailCount(0, det), 2);
  const TPacketTable& lines = f.Packet.Detail(det);
  EXPECT_EQ(lines.Value(f.Packet.DetailFirst(0, det), lines.IndexOf(QStringLiteral("d_Desc"))).toString(),
            QStringLiteral("line 41.1"));

  // Beyond the end: the last page.
  f = Fetch(*broker, 20, 120);
  ASSERT_EQ(f.RecsOut, 15);
  EXPECT_EQ(f.Packet.Value(0, code).toInt(), 81);
  EXPECT_FALSE(f.Packet.Paging.MoreRecords);

  f = Fetch(*broker, -1);
  EXPECT_EQ(f.RecsOut, 95);
  EXPECT_EQ(f.OwnerData, QStringLiteral("RecCount=95"));

  // Metadata only: columns, no rows.
  f = Fetch(*broker, 0);
  EXPECT_EQ(f.RecsOut, 0);
  EXPECT_EQ(f.Packet.ColumnCount(), 5);
}

TEST_P(ProviderTest, AppliesMasterWithNestedDetailsAndSendsServerValuesBack) {
  Seed(*conn, 2);
  Fetched f = Fetch(*broker, -1);
  const auto& cols = f.Packet.Columns();
  const int det = Col(cols, "DetDS");
  const auto& dcols = cols[size_t(det)].Children;
  const TPacketTable& lines = f.Packet.Detail(det);
  const int firstLine = f.Packet.DetailFirst(0, det);

  TDelta delta;
  delta.Columns = cols;
  TDeltaRow newMaster = Inserted(0, cols, {{"m_Code", 10}, {"m_Name", QStringLiteral("  نو  ")}});
  newMaster.Details.push_back({det, {Inserted(1, dcols, {{"d_Desc", QStringLiteral("a")}, {"d_Qty", 1}}),
                                     Inserted(2, dcols, {{"d_Desc", QStringLiteral("b")}, {"d_Qty", 2}})}});
  delta.Rows.push_back(std::move(newMaster));
  TDeltaRow master1 = Unmodified(3, OldValues(f.Packet, 0));
  master1.Details.push_back({det,
                             {Modified(4, dcols, OldValues(lines, firstLine), {{"d_Qty", 5}}),
                              Deleted(5, OldValues(lines, firstLine + 1)),
                              Inserted(6, dcols, {{"d_Desc", QStringLiteral("c")}, {"d_Qty", 3}})}});
  delta.Rows.push_back(std::move(master1));
  delta.Rows.push_back(Modified(7, cols, OldValues(f.Packet, 1), {{"m_Name", QStringLiteral("ویرایش")}}));

  Applied a = Apply(*broker, delta, 0);
  ASSERT_EQ(a.ErrorCount, 0);
  const QVariant key = a.Value(0, "m_Num");
  ASSERT_FALSE(key.isNull());
  EXPECT_EQ(a.Value(0, "m_Name").toString(), QStringLiteral("نو"));
  EXPECT_EQ(a.Value(0, "m_Amount").value<Currency>(), Currency::fromRaw(70000));
  for (uint32_t id : {1u, 2u}) {
    EXPECT_EQ(a.Value(id, "d_MstNum").toInt(), key.toInt()) << id;
    EXPECT_FALSE(a.Value(id, "d_Num").isNull()) << id;
  }
  const int master1Key = f.Packet.Value(0, Col(cols, "m_Num")).toInt();
  EXPECT_EQ(a.Value(6, "d_MstNum").toInt(), master1Key);
  EXPECT_EQ(a.Row(4), nullptr);  // nothing of an edit changed on the server

  EXPECT_EQ(Count(*conn, QStringLiteral("_TstMst")), 3);
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstDet")), 6);
  EXPECT_EQ(masterName(10), QStringLiteral("نو"));
  EXPECT_EQ(masterName(2), QStringLiteral("ویرایش"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstDet where d_MstNum = ?"), {key.toInt()}).toInt(), 2);
  EXPECT_EQ(conn->scalar(QStringLiteral("select d_Qty from _TstDet where d_Num = ?"),
                         {lines.Value(firstLine, Col(dcols, "d_Num")).toInt()})
                .toInt(),
            5);
}

TEST_P(ProviderTest, FailedApplyReportsRowErrorsAndRollsBackOverTheLimit) {
  Seed(*conn, 1);
  Fetched f = Fetch(*broker, -1);
  const auto& cols = f.Packet.Columns();
  const int det = Col(cols, "DetDS");
  const auto& dcols = cols[size_t(det)].Children;
  TDelta delta;
  delta.Columns = cols;
  delta.Rows.push_back(Modified(0, cols, OldValues(f.Packet, 0), {{"m_Name", QStringLiteral("changed")}}));
  TDeltaRow m = Inserted(1, cols, {{"m_Code", 5}});
  m.Details.push_back({det, {Inserted(2, dcols, {{"d_Desc", QStringLiteral("bad")}, {"d_Qty", 0}})}});
  delta.Rows.push_back(std::move(m));

  Applied a = Apply(*broker, delta, 0);
  EXPECT_EQ(a.ErrorCount, 1);
  ASSERT_NE(a.Row(2), nullptr);
  EXPECT_TRUE(a.Row(2)->Failed);
  EXPECT_TRUE(a.Row(2)->Message.contains(QLatin1String("CK__TstDet_Qty"))) << a.Row(2)->Message.toStdString();
  for (auto& r : a.Result.Rows)
    EXPECT_TRUE(r.Failed) << "an applied row's values came back from a rolled-back apply";
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstMst")), 1);
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstDet")), 2);
  EXPECT_EQ(masterName(1), QStringLiteral("سند 1"));

  // Without a limit the good records stay and the bad one is reported.
  a = Apply(*broker, delta, -1);
  EXPECT_EQ(a.ErrorCount, 1);
  EXPECT_TRUE(a.Row(2) && a.Row(2)->Failed);
  EXPECT_FALSE(a.Value(1, "m_Num").isNull());
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstMst")), 2);
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstDet")), 2);
  EXPECT_EQ(masterName(1), QStringLiteral("changed"));
}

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
  int code = 100, round = 0;
  for (const Case& c : cases) {
    const QString firstName = QStringLiteral("first %1").arg(++round);
    provider().UpdateMode = c.mode;
    Fetched first = Fetch(*broker, -1), second = Fetch(*broker, -1);
    const auto& cols = first.Packet.Columns();
    TDelta a;
    a.Columns = cols;
    a.Rows.push_back(Modified(0, cols, OldValues(first.Packet, 0), {{"m_Name", firstName}}));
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

TEST_P(ProviderTest, NumberedRequestCommitsOnlyWhatItHandled) {
  EXPECT_TRUE(broker->AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=3;Name=x"))
                  .toString()
                  .startsWith(QLatin1String("ErrNo=0;Key=")));
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstMst")), 1);
  EXPECT_EQ(broker->AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=57")).toString(),
            QStringLiteral("ErrNo=65535"));
  QString failed =
      broker->AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=0;Name=y")).toString();
  EXPECT_TRUE(failed.startsWith(QLatin1String("ErrNo=1;")) && failed.contains(QLatin1String("CK__TstMst_Code")))
      << failed.toStdString();
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstMst")), 1);
}

TEST_P(ProviderTest, OptionsAndForeignNamesAreRefused) {
  Seed(*conn, 2);
  Fetched f = Fetch(*broker, -1);
  const auto& cols = f.Packet.Columns();

  // A column the source does not have never reaches the SQL text.
  TDelta bad;
  bad.Columns = cols;
  bad.Columns.push_back(TPacketColumn{});
  bad.Columns.back().Name = QStringLiteral("m_Name = 1; drop table _TstDet; --");
  bad.Columns.back().DataType = TFieldType::ftWideString;
  TDeltaRow row = Modified(0, bad.Columns, OldValues(f.Packet, 0), {{"m_Code", 50}});
  row.Old.resize(bad.Columns.size());
  bad.Rows.push_back(row);
  Applied a = Apply(*broker, bad, 0);
  EXPECT_EQ(a.ErrorCount, 1);
  EXPECT_TRUE(a.Row(0)->Message.startsWith(QLatin1String("Field '")));
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstDet")), 4);

  TDelta del;
  del.Columns = cols;
  del.Rows.push_back(Deleted(0, OldValues(f.Packet, 1)));
  provider().Options |= poDisableDeletes;
  a = Apply(*broker, del, -1);
  EXPECT_EQ(a.ErrorCount, 1);
  EXPECT_EQ(a.Row(0)->Message, QString::fromLatin1(SNoDeletesAllowed));

  provider().Options |= poReadOnly;
  int errors = 0;
  QString owner;
  EXPECT_THROW(broker->AS_ApplyUpdates(QStringLiteral("TstDP"), del.Encode(), -1, errors, owner), EAppServerError);
  provider().Options &= ~(poReadOnly | poDisableDeletes);

  // Statements from the client: refused unless allowed, and never writing.
  int recs = 0;
  QByteArray params;
  EXPECT_THROW(broker->AS_GetRecords(QStringLiteral("TstDP"), -1, recs, 0, QStringLiteral("select m_Code from _TstMst"),
                                     params, owner),
               EAppServerError);
  provider().Options |= poAllowCommandText;
  TPacketTable t = TPacketTable::Decode(broker->AS_GetRecords(
      QStringLiteral("TstDP"), -1, recs, 0, QStringLiteral("select m_Code from _TstMst"), params, owner));
  EXPECT_EQ(t.RowCount(), 2);
  EXPECT_EQ(t.ColumnCount(), 1);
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
    for (int r = p.RowCount() - 1; r >= 0; --r)
      if (p.Value(r, QStringLiteral("m_Code")).toInt() % 2 == 0)
        p.DeleteRow(r);
  };
  Fetched f = Fetch(*broker, -1);
  EXPECT_EQ(f.RecsOut, 3);
  EXPECT_EQ(f.Packet.RowCount(), 3);
  provider().OnGetData = nullptr;

  // A row request reads the rows of the keys sent, with their details.
  conn->execute(QStringLiteral("update _TstMst set m_Name = 'fresh' where m_Code = 3"));
  TPacketTable key({TPacketColumn{QStringLiteral("m_Num"), TFieldType::ftInteger}});
  key.SetValue(key.AppendRow(), 0, f.Packet.Value(1, f.Packet.IndexOf(QStringLiteral("m_Num"))));
  QString owner;
  TPacketTable row =
      TPacketTable::Decode(broker->AS_RowRequest(QStringLiteral("TstDP"), key.Encode(), 0, owner));
  ASSERT_EQ(row.RowCount(), 1);
  EXPECT_EQ(row.Value(0, row.IndexOf(QStringLiteral("m_Name"))).toString(), QStringLiteral("fresh"));
  EXPECT_EQ(row.DetailCount(0, row.IndexOf(QStringLiteral("DetDS"))), 2);
}

VIVUR_DB_BACKENDS(ProviderTest);

}  // namespace
