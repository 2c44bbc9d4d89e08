// The system's providers against real tables on both backends, called the
// way the transports call them (through the local broker).
#include "core/tests/OrvaTestTable.h"
#include "platform/testkit/DbFixture.h"

using namespace orvatest;

namespace {

// Covers the grammar and the comparison rules together. Text compares without regard to case, so
// the doubled quote in 'ab''c' gives a value that equals AB'C. In a Like pattern both * and %
// stand for any run of characters, the pattern must cover the whole value ('x*' does not match
// axb), and characters such as ( and . in the value have no special meaning.
TEST(OrvaSearchCondition, ParsesTheServerSearchConditions) {
  struct Case {
    const char* cond;
    bool parses;
    // An empty QVariant is a null field and does not match even n = 5. Dates are day counts with
    // the time as the fraction: 45356 is 2024-03-05, and 45356.25 is six in the morning of that
    // day, hence below 10:30.
    QVariant value;
    TFieldType type;
    bool matches;
  } cases[] = {
      {"n = 5", true, 5, TFieldType::ftInteger, true},
      {"n <> 5", true, 5, TFieldType::ftInteger, false},
      {"n >= 5", true, 7, TFieldType::ftInteger, true},
      {"n < 5.5", true, 5, TFieldType::ftFloat, true},
      {"[n] <= 4", true, 5, TFieldType::ftInteger, false},
      {"name = 'ab''c'", true, "AB'C", TFieldType::ftWideString, true},
      {"name Like '*x*'", true, "axb", TFieldType::ftWideString, true},
      {"name like 'x*'", true, "axb", TFieldType::ftWideString, false},
      {"name Like 'a%b'", true, "a-(.)-b", TFieldType::ftWideString, true},
      {"name > 'b'", true, "c", TFieldType::ftWideString, true},
      {"d = #2024/03/05#", true, 45356.0, TFieldType::ftDateTime, true},
      {"d < #2024/03/05 10:30#", true, 45356.25, TFieldType::ftDateTime, true},
      {"b = 1", true, true, TFieldType::ftBoolean, true},
      {"n = 5", true, QVariant(), TFieldType::ftInteger, false},
      {"n = x", false, 0, TFieldType::ftInteger, false},
      {"n Like 5", false, 0, TFieldType::ftInteger, false},
      {"= 5", false, 0, TFieldType::ftInteger, false},
      {"n = 'open", false, 0, TFieldType::ftInteger, false},
      {"d = #2024/13/40#", false, 0, TFieldType::ftDateTime, false},
  };
  for (const Case& c : cases) {
    TSearchCondition cond;
    EXPECT_EQ(cond.Parse(QString::fromUtf8(c.cond)), c.parses) << c.cond;
    // Where parsing is expected to fail there is nothing to match, so the value and the result in
    // those rows are only fillers.
    if (c.parses) {
      EXPECT_EQ(cond.Matches(c.value, c.type), c.matches) << c.cond;
    }
  }
}

// CheckFreeSQL reports by throwing, and a bare ";" is refused even at the very end of the text, as
// is a "--" comment. The same text can pass on one backend and fail on the other: SQLite reads the
// two quotes in $$ ' $$ ... $$ ' $$ as one long literal that swallows both semicolons, while
// PostgreSQL ends each literal at its own $$ and sees them bare.
TEST(OrvaFreeSQL, OneStatementOnlyAsEachBackendReadsIt) {
  struct Case {
    const char* sql;
    bool sqliteOk, pgOk;
  } cases[] = {
      {"select n from OrvaT where name = 'a;b'", true, true},
      {"select n /* ; */ from OrvaT", true, true},
      {"select [a;b] from OrvaT", true, false},  // brackets quote names on SQLite only
      {"select n from OrvaT; delete from OrvaT", false, false},
      {"select n from OrvaT;", false, false},
      {"select n from OrvaT -- comment", false, false},
      {"select n from OrvaT where name = 'open", false, false},
      {"select n /* open", false, false},
      // Literals of PostgreSQL's own kinds: a ";" that another scanner
      // would take for quoted text is a second statement there.
      {"select $$ ' $$; delete from OrvaT; select $$ ' $$", true, false},
      {"select E'\\''; delete from OrvaT; select E'\\''", true, false},
      {"select $q$ ; $q$ from OrvaT", false, true},
      // A backslash escapes nothing in a plain literal on either backend.
      {"select 'a\\'; delete from OrvaT; select ''", false, false},
      // PostgreSQL nests block comments, SQLite ends one at the first "*/".
      {"select 1 /* /* */ ; */", false, true},
  };
  for (const Case& c : cases) {
    for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
      // The expected outcome is chosen per backend, so each row is checked twice, and int(b) in
      // the message tells which of the two runs failed.
      const bool ok = b == DbBackend::SQLite ? c.sqliteOk : c.pgOk;
      if (ok)
        EXPECT_NO_THROW(CheckFreeSQL(QString::fromUtf8(c.sql), b)) << c.sql << " " << int(b);
      else
        EXPECT_THROW(CheckFreeSQL(QString::fromUtf8(c.sql), b), EAppServerError) << c.sql << " " << int(b);
    }
  }
}

// Gives each test a fresh table, a server module with the free SQL provider and the OrvaT
// provider, and a broker through which the calls go. The tests set event handlers on the providers
// directly through free and dp, then look at the effect through the broker's answers or through
// conn.
class OrvaDSPTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // The base set-up may skip the test or fail fatally, and a return from there does not stop
    // this method. Without this check the lines below would go on without a usable database.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The tests count on 95 rows with n running from 1: pages of 20 then end in a short one of 15,
    // and row counts show whether a delete got through.
    CreateOrvaTable(*conn, 95);
    module = std::make_unique<TServerModule>(db->server(), db->name());
    // The cast is not checked at run time, so it relies on CreateFreeCmdDP making a TOrvaDSP. The
    // tests keep the pointer only to set handlers and flags and do not delete it.
    free = static_cast<TOrvaDSP*>(module->AddProvider(CreateFreeCmdDP()));
    dp = AddOrvaTDP(*module);
    broker = std::make_unique<TLocalBroker>(*module);
  }
  // The reverse of SetUp: the broker was built on the module, so it goes first, and the module
  // goes before the base class clears up the database. After a skipped SetUp both pointers are
  // null and reset does nothing.
  void TearDown() override {
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }

  QString request(const QString& xml, const QString& provider = QString::fromLatin1(FreeCmdDPName)) {
    QVariant r = broker->AS_DataRequest(provider, xml);
    // This has to be EXPECT, since the ASSERT macros return without a value and so work only in
    // void functions.
    EXPECT_EQ(r.typeId(), QMetaType::QString);
    return r.toString();
  }
  // First n of a get-records page and the answer's owner data.
  int fetch(int count, const QString& ownerIn, QString& ownerOut, int* rows = nullptr,
            const QString& provider = QStringLiteral("OrvaTDP"), const QString& command = QString()) {
    int recsOut = 0;
    QByteArray params;
    // The owner data goes both ways in one argument: the request envelope goes in and the answer
    // comes back in its place. Copying ownerIn first leaves the caller's text as it was.
    ownerOut = ownerIn;
    TPacketTable t = TPacketTable::Decode(broker->AS_GetRecords(provider, count, recsOut, 0, command, params, ownerOut));
    if (rows)
      *rows = t.RowCount();
    // An empty page gives 0, which cannot be mistaken for a record because n starts at 1.
    return t.RowCount() ? t.Value(0, t.IndexOf(QStringLiteral("n"))).toInt() : 0;
  }

  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  TOrvaDSP* free = nullptr;
  TOrvaDSP* dp = nullptr;
};

TEST_P(OrvaDSPTest, NumberedRequestsAreAnsweredByNumber) {
  int calls = 0;
  // The handler counts its calls through a reference to a local variable, so it may run only while
  // this test body does.
  free->OnXMLRequest = [&](TCustomOrvaDSP*, int reqNo, TDOMDocument& req, TDOMDocument& rep, int& errNo,
                           QString& errStr, bool& handled, bool&) {
    ++calls;
    switch (reqNo) {
      case 2:  // served, with an answer holding a unit separator
        rep.documentElement().setAttribute(QStringLiteral("Val"), QStringLiteral("a") + QChar(0x1F) + "b");
        // Written through the module's connection and without a commit here, so the row count
        // below shows what the provider itself does with the transaction.
        module->Connection().execute(QStringLiteral("update OrvaT set flags = 99 where n = 1"));
        handled = true;
        break;
      // Setting errNo is enough to count as an answer: handled stays false, yet the client gets
      // error 7 and not the "Unknown Req No" reply.
      case 3:  // an error of its own, not marked as served
        errNo = 7;
        errStr = QStringLiteral("<خطا>");
        break;
      case 4:  // writes, then fails
        module->Connection().execute(QStringLiteral("update OrvaT set flags = 98 where n = 2"));
        throw Exception(QStringLiteral("boom"));
      default:
        break;
    }
  };
  // 57 falls to the default branch, which leaves both handled and errNo alone, and that is what
  // makes a number unknown.
  QString r = request(QStringLiteral("<_RQST ReqNo=\"57\"/>"));
  EXPECT_EQ(Attr(r, "ErrNo"), "65535");
  EXPECT_EQ(Attr(r, "ErrStr"), "General XML Error: Unknown Req No [57]");

  r = request(QStringLiteral("<_RQST ReqNo=\"2\"/>"));
  EXPECT_EQ(Attr(r, "ErrNo"), "0");
  EXPECT_FALSE(r.contains(QStringLiteral("ErrStr")));
  // XML 1.0 does not allow the character 0x1F, so it is dropped from the answer and "a", 0x1F, "b"
  // arrives as "ab".
  EXPECT_FALSE(r.contains(QChar(0x1F)));
  EXPECT_EQ(Attr(r, "Val"), "ab");
  EXPECT_EQ(CountRows(*conn, "flags = 99"), 1);  // a served request is committed

  r = request(QStringLiteral("<_RQST ReqNo=\"3\"/>"));
  EXPECT_EQ(Attr(r, "ErrNo"), "7");
  EXPECT_EQ(Attr(r, "ErrStr"), "<خطا>");

  r = request(QStringLiteral("<_RQST ReqNo=\"4\"/>"));
  EXPECT_EQ(Attr(r, "ErrNo"), "1");
  EXPECT_EQ(Attr(r, "ErrStr"), "boom");
  EXPECT_EQ(CountRows(*conn, "flags = 98"), 0);  // what the failed request wrote is gone

  // The closing bracket is missing below, so the text is refused before any dispatch. The
  // unchanged counter proves that the handler was not reached.
  const int before = calls;
  r = request(QStringLiteral("<_RQST ReqNo=\"2\""));
  EXPECT_EQ(Attr(r, "ErrNo"), "2");
  EXPECT_TRUE(Attr(r, "ErrStr").startsWith(QStringLiteral("Request XML Parse Error: ")));
  EXPECT_EQ(calls, before);

  // With this flag the same unanswered number 57 turns from error 65535 into a plain success.
  free->AllowNotHandledXMLReq = true;
  r = request(QStringLiteral("<_RQST ReqNo=\"57\"/>"));
  EXPECT_EQ(Attr(r, "ErrNo"), "0");
  EXPECT_FALSE(r.contains(QStringLiteral("ErrStr")));
}

// A record number past the end gives the last page: with 95 rows and pages of 20, record 120 gives
// the page from 81 (4 * 20 + 1) with its 15 rows. Record 0 gives the first page, a count of -1
// gives all rows whatever the record number, and a count of 0 gives neither rows nor RecCount.
TEST_P(OrvaDSPTest, PagedFetchesStartAtTheRequestedRecord) {
  struct Case {
    int recNo, count, firstN, rows;
    bool recCount;
  } cases[] = {
      {120, 20, 81, 15, true}, {81, 20, 81, 15, true}, {41, 20, 41, 20, true},
      {0, 20, 1, 20, true},    {41, -1, 1, 95, true},  {1, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    QString out;
    int rows = -1;
    const int first = fetch(c.count, QStringLiteral("<RQST RecNo=\"%1\"/>").arg(c.recNo), out, &rows);
    EXPECT_EQ(first, c.firstN) << c.recNo << "/" << c.count;
    EXPECT_EQ(rows, c.rows) << c.recNo << "/" << c.count;
    // A good fetch carries no ErrNo at all, unlike a numbered XML request, which answers "0".
    EXPECT_EQ(Attr(out, "ErrNo"), QString()) << out.toStdString();
    EXPECT_EQ(Attr(out, "RecCount"), c.recCount ? QStringLiteral("95") : QString()) << c.recNo << "/" << c.count;
  }
  // Time-outs are percentages of the base.
  QString out;
  // The base is 30 seconds, so 300 percent gives 90. The next fetch names no time-out and must be
  // back at 30, which shows that the value does not carry over between requests.
  fetch(20, QStringLiteral("<RQST TimeOut=\"300\"/>"), out);
  EXPECT_EQ(dp->DataSet()->CommandTimeout, 90);
  fetch(20, QStringLiteral("<RQST/>"), out);
  EXPECT_EQ(dp->DataSet()->CommandTimeout, 30);
  // Zero percent would work out as 0, so the result is held at 1.
  fetch(20, QStringLiteral("<RQST TimeOut=\"0\"/>"), out);
  EXPECT_EQ(dp->DataSet()->CommandTimeout, 1);  // never "no time-out"

  // A request that cannot be read gets no data.
  EXPECT_THROW(fetch(20, QStringLiteral("<RQST"), out), EAppServerError);
}

// Scope 0 searches from the start, 1 forward from curpos and 2 backward from it. The current row
// counts as a candidate: n >= 50 from 60 finds 60, and skip 1 moves on to 61. The mask rows expect
// 5, 13 and 7, whose binary forms all contain 101, the mask itself. An unknown scope, column or
// malformed condition gives the same error 5 as a search without a hit.
TEST_P(OrvaDSPTest, ServerSearchFindsByConditionAndMask) {
  struct Case {
    const char* cond;
    int scope, curpos, skip;
    int found;  // 0: error 5
  } cases[] = {
      {"n = 50", 0, 0, 0, 50},          {"n >= 50", 1, 60, 0, 60},      {"n >= 50", 1, 60, 1, 61},
      {"n < 10", 2, 60, 0, 9},          {"n < 10", 2, 5, 1, 4},         {"n >= 50", 1, 0, 0, 50},
      {"name Like 'r09*'", 0, 0, 0, 90}, {"name = 'R007'", 0, 0, 0, 7},  {"n = 500", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},                 {"Mask_flags&5", 0, 0, 0, 5},   {"Mask_flags&5", 1, 8, 0, 13},
      {"Mask_flags&5", 2, 12, 0, 7},    {"Mask_flags5", 0, 0, 0, 0},    {"Mask_&5", 0, 0, 0, 0},
      {"Mask_nope&5", 0, 0, 0, 0},      {"Mask_flags&5", 3, 0, 0, 0},   {"n = ", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const QString cond = QString::fromUtf8(c.cond);
    // As the client builds it: the escaped condition put into the text.
    QString xml = QStringLiteral("<_RQST cond=\"%1\" scope=\"%2\" skip=\"%3\"").arg(EscapeXMLText(cond)).arg(c.scope).arg(c.skip);
    // A search from the start has no current position, so the attribute is left out.
    if (c.scope != 0)
      xml += QStringLiteral(" curpos=\"%1\"").arg(c.curpos);
    xml += QStringLiteral(" ReqNo=\"1\"/>");
    const QString r = request(xml, QStringLiteral("OrvaTDP"));
    if (c.found) {
      EXPECT_EQ(Attr(r, "ErrNo"), "0") << c.cond << " " << r.toStdString();
      EXPECT_EQ(Attr(r, "RecNo").toInt(), c.found) << c.cond << " " << c.scope;
    } else {
      EXPECT_EQ(Attr(r, "ErrNo"), "5") << c.cond << " " << c.scope;
      EXPECT_EQ(Attr(r, "ErrStr"), QStringLiteral("General XML Error: No result for [%1]").arg(cond));
    }
  }
  // A mask that is not a number is an error of the request.
  QString r = request(QStringLiteral("<_RQST ReqNo=\"1\" cond=\"Mask_flags&amp;x\"/>"), QStringLiteral("OrvaTDP"));
  EXPECT_EQ(Attr(r, "ErrNo"), "1");
  // Positions are those of the pages, which count the rows a filter of the
  // outgoing packet drops.
  dp->OnFilerByDenyList = [](TCustomOrvaDSP*, TProviderPacket& p) {
    // Runs from the last row down, because deleting a row moves the later ones up and would make a
    // rising index skip some.
    for (int i = p.RowCount() - 1; i >= 0; --i)
      if (p.Value(i, QStringLiteral("n")).toInt() < 40)
        p.DeleteRow(i);
  };
  // The filter drops 39 rows before this one, yet the answer must stay 50 and not become 11, or
  // the client would ask for the wrong page.
  r = request(QStringLiteral("<_RQST ReqNo=\"1\" cond=\"n = 50\"/>"), QStringLiteral("OrvaTDP"));
  EXPECT_EQ(Attr(r, "RecNo"), "50");
}

TEST_P(OrvaDSPTest, FreeSQLIsOneReadOnlySelect) {
  QString out;
  int rows = 0;
  // The command leaves out the leading "select", which the provider adds.
  fetch(-1, QStringLiteral("<RQST/>"), out, &rows, QString::fromLatin1(FreeCmdDPName),
        QStringLiteral("n from OrvaT where n <= 3"));
  EXPECT_EQ(rows, 3);
  // The second text tries to close a bracket put around the command and to open a new one at its
  // end, so that the whole would still balance.
  for (const char* bad : {"n from OrvaT; delete from OrvaT", "n from OrvaT) q; delete from OrvaT; select (1",
                          "n from OrvaT -- ) q"}) {
    // Caught by hand so that the message can be compared too. An exception of another type is not
    // caught here and fails the test.
    try {
      fetch(-1, QStringLiteral("<RQST/>"), out, &rows, QString::fromLatin1(FreeCmdDPName), QString::fromUtf8(bad));
      ADD_FAILURE() << bad;
    } catch (const EAppServerError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(SFreeSQLOneStatement)) << bad;
    }
  }
  // What PostgreSQL reads as literals of its own hides no ";" from the
  // check there; SQLite reads the same text as one statement of its own,
  // which writes nothing either.
  for (const char* probe : {"n from OrvaT where 'x' <> $$ ' $$; delete from OrvaT; select $$ ' $$",
                            "n from OrvaT where 'x' <> E'\\''; delete from OrvaT; select E'\\''"}) {
    // On PostgreSQL only the one-statement error is accepted. On SQLite the text may run or fail
    // in any way the handlers catch, since the row count after the handlers is what matters there.
    // The handler for EAppServerError must stand before the general one to be reached.
    try {
      fetch(-1, QStringLiteral("<RQST/>"), out, &rows, QString::fromLatin1(FreeCmdDPName), QString::fromUtf8(probe));
      EXPECT_FALSE(isPg()) << probe;
    } catch (const EAppServerError& e) {
      if (isPg()) {
        EXPECT_EQ(e.message(), QString::fromUtf8(SFreeSQLOneStatement)) << probe;
      }
    } catch (const Exception& e) {
      EXPECT_FALSE(isPg()) << probe << " " << e.message().toStdString();
    }
    EXPECT_EQ(CountRows(*conn), 95) << probe;
  }
  if (isPg()) {
    // One statement that writes is stopped by the read-only transaction.
    conn->execute(QStringLiteral("create sequence OrvaSeq"));
    // nextval looks like a harmless select and passes the one-statement check, but it advances the
    // sequence, which PostgreSQL refuses in a read-only transaction.
    EXPECT_THROW(fetch(-1, QStringLiteral("<RQST/>"), out, &rows, QString::fromLatin1(FreeCmdDPName),
                       QStringLiteral("nextval('OrvaSeq')")),
                 Exception);
  }
  EXPECT_EQ(CountRows(*conn), 95);
  // Free SQL only in the request envelope.
  try {
    // The empty owner data means no request envelope, so even a harmless select is turned down.
    fetch(-1, QString(), out, &rows, QString::fromLatin1(FreeCmdDPName), QStringLiteral("n from OrvaT"));
    ADD_FAILURE();
  } catch (const EAppServerError& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SFreeCmdDPNeedsOrvaCDS));
  }
  QByteArray params;
  QString owner;
  try {
    broker->AS_Execute(QStringLiteral("OrvaTDP"), QStringLiteral("delete from OrvaT"), params, owner);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SCanNotExecute));
  }
  EXPECT_EQ(CountRows(*conn), 95);
}

TEST_P(OrvaDSPTest, RightsEventsAndTheDenyListShapeWhatIsRead) {
  QString out;
  int rows = 0;
  dp->OnFilerByDenyList = [](TCustomOrvaDSP*, TProviderPacket& p) {
    for (int r = p.RowCount() - 1; r >= 0; --r)
      if (p.Value(r, QStringLiteral("n")).toInt() % 2)
        p.DeleteRow(r);
  };
  // The page is cut first and filtered afterwards: of rows 1 to 10 the odd ones go, which leaves
  // 2, 4, 6, 8 and 10. The page is not filled up again to ten.
  EXPECT_EQ(fetch(10, QStringLiteral("<RQST/>"), out, &rows), 2);
  EXPECT_EQ(rows, 5);
  // A refusal in this event reaches the caller as an exception, not as an ErrNo in the owner data.
  dp->OnCanGetRecords = [](TCustomOrvaDSP*) { throw Exception(QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات.")); };
  EXPECT_THROW(fetch(10, QStringLiteral("<RQST/>"), out, &rows), Exception);
}

TEST_P(OrvaDSPTest, RowRequestsAreReadOnlyForARequestThatPassed) {
  int recsOut = 0;
  QByteArray params;
  QString owner = QStringLiteral("<RQST/>");
  // A packet with one real record, fetched while all checks still pass. The row requests below
  // send it back to name the record they want.
  const QByteArray row = broker->AS_GetRecords(QStringLiteral("OrvaTDP"), 1, recsOut, 0, QString(), params, owner);
  ASSERT_EQ(recsOut, 1);
  auto rowRequest = [&](const QString& in, QString& out) {
    out = in;
    return broker->AS_RowRequest(QStringLiteral("OrvaTDP"), row, 0, out);
  };
  QString out;
  TPacketTable t = TPacketTable::Decode(rowRequest(QStringLiteral("<RQST/>"), out));
  ASSERT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.Value(0, t.IndexOf(QStringLiteral("n"))).toInt(), 1);
  EXPECT_EQ(Attr(out, "ErrNo"), QString());

  // Unlike a get-records call, which throws on an unreadable envelope, a row request answers with
  // an empty packet and puts the error into the owner data.
  EXPECT_TRUE(rowRequest(QStringLiteral("<RQST"), out).isEmpty());
  EXPECT_EQ(Attr(out, "ErrNo"), "2");
  // A request whose database (session) check fails reads nothing.
  dp->OnGetDBFromXML = [](TCustomOrvaDSP*, int, TDOMDocument&) -> QString { throw Exception(QStringLiteral("no session")); };
  // The empty text matters here: leaving the envelope out must not get a caller past the session
  // check.
  for (const QString& in : {QStringLiteral("<RQST/>"), QString()}) {
    EXPECT_TRUE(rowRequest(in, out).isEmpty());
    EXPECT_EQ(Attr(out, "ErrNo"), "1");
    EXPECT_EQ(Attr(out, "ErrStr"), QStringLiteral("خطا در سرور: no session"));
  }
  // Neither does a get-records call without the envelope.
  owner.clear();
  EXPECT_THROW(broker->AS_GetRecords(QStringLiteral("OrvaTDP"), 1, recsOut, 0, QString(), params, owner), Exception);
}

TEST(OrvaRefresh, SelectsGeneratedValuesByTheRecordsKey) {
  TProviderDataSet ds(QStringLiteral("D"), QStringLiteral("select * from T"), QStringLiteral("T"));
  // Each field shows one case: id is generated on insert and is also the key, stamp gets a default
  // value, and name is not generated.
  ds.AddField(QStringLiteral("id"), TFieldType::ftInteger, DefaultProviderFlags | pfInKey, TAutoRefreshFlag::arAutoInc);
  ds.AddField(QStringLiteral("stamp"), TFieldType::ftInteger, DefaultProviderFlags, TAutoRefreshFlag::arDefault);
  ds.AddField(QStringLiteral("name"), TFieldType::ftWideString);
  // The columns, the fields of the data set and the value lists of the row go by the same index,
  // so their order must agree.
  std::vector<TPacketColumn> cols(3);
  cols[0].Name = "id";
  cols[1].Name = "stamp";
  cols[2].Name = "name";
  for (int i = 0; i < 3; ++i)
    cols[size_t(i)].DataType = ds.Fields[size_t(i)].DataType;
  TDeltaRow row;
  row.Status = TUpdateStatus::usInserted;
  row.Old = {QVariant(), QVariant(), QVariant()};
  // The key 41 is already known in the new values, while stamp is still null and marked as
  // unchanged, so its value has to be read back.
  row.New = {QVariant(41), QVariant(), QVariant("x")};
  row.Changed = {1, 0, 1};
  TDeltaRecord rec(&ds, cols, row, nullptr);
  TCustomOrvaDSP p(QStringLiteral("P"));
  QString sql;
  QVector<DbValue> params;
  ASSERT_TRUE(p.BuildRefreshSelect(&ds, rec, TUpdateKind::ukInsert, sql, params));
  // The inserted row is found by its own key, not the table's largest.
  EXPECT_EQ(sql, "select\nid,stamp\nfrom T\nwhere\n(id= ?)");
  // The key travels as a bound parameter and is not written into the SQL text.
  ASSERT_EQ(params.size(), 1);
  EXPECT_EQ(params[0].toInt64(), 41);

  // A modification reads the default-valued column only.
  row.Status = TUpdateStatus::usModified;
  // In a modification the unchanged fields are null in New, so the key 41 is found only in Old.
  row.Old = {QVariant(41), QVariant(3), QVariant("x")};
  row.New = {QVariant(), QVariant(), QVariant("y")};
  row.Changed = {0, 0, 1};
  // Emptied so that the comparison below cannot pass on text left from the insert.
  sql.clear();
  params.clear();
  ASSERT_TRUE(p.BuildRefreshSelect(&ds, rec, TUpdateKind::ukModify, sql, params));
  EXPECT_EQ(sql, "select\nstamp\nfrom T\nwhere\n(id= ?)");

  // Nothing generated: no refresh.
  ds.Fields[1].AutoGenerateValue = TAutoRefreshFlag::arNone;
  // The id column is still marked arAutoInc, but that counts on insert only, so a modification has
  // nothing left to read.
  EXPECT_FALSE(p.BuildRefreshSelect(&ds, rec, TUpdateKind::ukModify, sql, params));
}

// Supplies the backends to the TEST_P cases above, which googletest would not run without an
// instantiation. The plain TEST cases do not depend on it.
VIVUR_DB_BACKENDS(OrvaDSPTest);

}  // namespace
