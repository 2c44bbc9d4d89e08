// The export methods' requests on both backends, through the local broker
// and vivur-server's HTTP endpoint: 281 stores a method's variables after a
// run (only a variables text, only with the mode's rights, only for a method
// that exists) and 314 copies a sales method with its lines under the next
// free code (only with facility 1128); 282 copies a payroll dBase or text
// method with its lines under the next free code of its family (only with
// facility 1031 and full use of payroll).
#include "client/RequestEval.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/WExpVar.h"
#include "platform/data/RowRules.h"
#include "server/DefinitionProviders.h"
#include "server/RemoteRequests.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// Fixture for the three tables of export methods. SetUp leaves one method in each, and only the
// sales method has lines. In clients, index 0 is the local broker, whose caller is an
// administrator, and index 1 is the clerk over HTTP, so tests about a withheld facility have to
// use index 1.
class ExpDefRequestsTest : public ServerRequestsTest {
 protected:
  // The module shares the fixture's sessions object, the same one SetUp and the logins work on,
  // and it needs the remote requests registered before it is handed over.
  std::unique_ptr<TServerModule> makeModule() override {
    auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    RegisterRemoteRequests(*m);
    return m;
  }
  void SetUp() override {
    ServerRequestsTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // tested here before the inserts use the connection.
    if (IsSkipped() || HasFatalFailure())
      return;
    {
      // Payroll is a software kind of this system.
      TSharedData::WriteSection w(*sessions);
      // The assignment needs the write section above it, and the enclosing braces end that section
      // before the database work starts.
      sessions->SWTable[SWKindPayroll] = {true, QStringLiteral("دستمزد")};
    }
    // ded_TransKindKey stays null, which puts this method in the main report's family. Later tests
    // tell it from an event kind's method by that null.
    conn->execute(QStringLiteral("insert into _WDBFExpDefs (ded_Code, ded_Name, ded_CodePage) values (1, 'bank', 2)"));
    conn->execute(QStringLiteral("insert into _WTxtExpDefs (ted_Code, ted_Name, ted_CodePage) values (1, 'insurer', 5)"));
    // The code is 4 so that the first copy must get 5; a copy numbered from 1 or by row count
    // would show up.
    conn->execute(QStringLiteral("insert into _SalesExpDefs (sed_Code, sed_Name, sed_FileName, sed_TableName, sed_IsTotal, "
                                 "sed_Note) values (4, 'ttms', '/data/s.mdb', 'Foroush_Detail', 1, 'note')"));
    // Without a where clause this is right only while the table holds a single row, so it must run
    // before any copy is made.
    salesKey = number(QStringLiteral("select sed_Key from _SalesExpDefs"));
    const char* lines[][3] = {{"Radif", "0", nullptr}, {"KalaCode", "1", "str_MatCode"}, {"Sarjam", "12", nullptr}};
    // The lines land at 1024, 2048 and 3072. ANewLineWithoutAPositionGoesLast relies on the last
    // of these when it expects 3073.
    int order = 0;
    for (const auto& l : lines)
      conn->execute(QStringLiteral("insert into _SalesExpLines (sel_ExpDefKey, sel_Order, sel_DstFieldName, sel_ContentType, "
                                   "sel_ContentFieldName) values (?, ?, ?, ?, ?)"),
                    {DbValue(salesKey), DbValue(order += 1024), DbValue(QString::fromLatin1(l[0])), DbValue(atoi(l[1])),
                     l[2] ? DbValue(QString::fromLatin1(l[2])) : DbValue()});
  }
  // Every facility but the given ones, for every user.
  void grantAllBut(std::initializer_list<int> facilities) {
    TUserInf u;
    // The set is built from full on each call, so a facility withheld by an earlier call comes
    // back unless it is named again.
    u.GrantSet.Fill();
    for (int f : facilities)
      u.GrantSet.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
    // The raised version goes with the change to _Users, here and in reloginAtPayroll; keep the
    // two statements together.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  // Both clients in new sessions at the payroll level (the user's own
  // level set to it as well).
  void reloginAtPayroll(int level) {
    // The level is written in two places, the user's row and the SW entry with Idx 4 of the login
    // below, so that neither one holds the session at another level.
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    for (Client& c : clients) {
      const Reply r =
          call(*c.Server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS>"
                                         "<SW Idx=\"0\" Ctrl=\"3\"/><SW Idx=\"4\" Ctrl=\"%2\"/></SWS></_RQST>")
                              .arg(db->name())
                              .arg(level));
      ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
      // The old session number is replaced, so requests made through this client from now on run
      // in the session with the new level.
      c.Sid = r.Int("Sid");
    }
  }
  // Builds a variables text holding a single counter with the given value. Reading an empty text
  // gives the empty component to start from, and the product's own writer makes the text, so the
  // tests don't depend on its exact layout.
  static QString varsText(double counter) {
    TWExpVarCompPtr c = ReadExpVarsText({});
    TWExpVar* v = c->ExpVars()->Add();
    v->Desc = QString::fromUtf8("شماره ارسال");
    v->NumValue = counter;
    v->IsCounter = true;
    return WriteExpVarsText(*c);
  }
  // Sends 281 without a Base, so the text sent replaces what is stored. Callers pass the plain
  // text; it is escaped here because it travels inside an XML request.
  Reply save(const Client& c, int key, int mode, const QString& dfm) {
    return request(c, ExpDefRequests::SaveVarsReqNo, {{"Key", key}, {"Mode", mode}, {"Dfm", EscapeXMLText(dfm)}});
  }
  // Reads back the first variable's value, or -1 when the stored text has no variables, a value no
  // test stores. The query has no where clause, so the table must hold one method only.
  double storedCounter(const char* table, const char* column) {
    // The this-> is needed: the local variable is already in scope in its own initializer and
    // hides the fixture's text method.
    const QString text = this->text(QStringLiteral("select %1 from %2").arg(QLatin1String(column), QLatin1String(table)));
    TWExpVarCompPtr c = ReadExpVarsText(text);
    return c->ExpVars()->Count() ? c->ExpVars()->Items(0)->NumValue : -1;
  }
  // Key of the seeded sales method. Tests add 50 or 100 to it to get a key that no method has.
  int salesKey = 0;
};

// Stores a fresh text through both clients in all three modes and reads it back from the table
// that belongs to the mode, so a mode that wrote to another table would fail.
TEST_P(ExpDefRequestsTest, VariablesAreStoredInTheirMethod) {
  const struct {
    int Mode;
    const char* Table;
    const char* Key;
    const char* Vars;
  } modes[] = {{ExpDefRequests::evmDBF, "_WDBFExpDefs", "ded_Key", "ded_Vars"},
               {ExpDefRequests::evmText, "_WTxtExpDefs", "ted_Key", "ted_Vars"},
               {ExpDefRequests::evmSales, "_SalesExpDefs", "sed_Key", "sed_Vars"}};
  // Raised before each store: the first client writes 2, 3 and 4, the second 5, 6 and 7. No value
  // repeats, so one left by an earlier store can't pass for a new one.
  double counter = 1;
  for (const Client& c : clients)
    for (const auto& m : modes) {
      const int key = number(QStringLiteral("select %1 from %2").arg(QLatin1String(m.Key), QLatin1String(m.Table)));
      const Reply r = save(c, key, m.Mode, varsText(++counter));
      ASSERT_EQ(r.ErrNo, 0) << c.Name << " mode " << m.Mode << ": " << r.ErrStr.toStdString();
      EXPECT_DOUBLE_EQ(storedCounter(m.Table, m.Vars), counter) << c.Name << " mode " << m.Mode;
    }
}

// Two runs of one method that began from the same text: with the text
// each started from, each run's step counts; without it the last store
// wins, as before.
TEST_P(ExpDefRequestsTest, OverlappingRunsEachAdvanceACounterWhenTheyTellWhereTheyStarted) {
  // Both runs start at 41 and end at 42, so each one's own step is 1.
  const QString started = varsText(41), ended = varsText(42);
  const int key = number(QStringLiteral("select ded_Key from _WDBFExpDefs"));
  for (const Client& c : clients) {
    conn->execute(QStringLiteral("update _WDBFExpDefs set ded_Vars = ?"), {DbValue(started)});
    for (int run = 0; run < 2; ++run) {
      // Sent by hand because save has no Base to give.
      const Reply r =
          request(c, ExpDefRequests::SaveVarsReqNo,
                  {{"Key", key}, {"Mode", 0}, {"Dfm", EscapeXMLText(ended)}, {"Base", EscapeXMLText(started)}});
      ASSERT_EQ(r.ErrNo, 0) << c.Name << ": " << r.ErrStr.toStdString();
    }
    // The first run turns 41 into 42. The second finds 42 stored, and its step from its base, 42 -
    // 41 = 1, is added to that, which gives 43.
    EXPECT_DOUBLE_EQ(storedCounter("_WDBFExpDefs", "ded_Vars"), 43) << c.Name;
    // Back to 41, so that the half without a base starts from the same state.
    conn->execute(QStringLiteral("update _WDBFExpDefs set ded_Vars = ?"), {DbValue(started)});
    for (int run = 0; run < 2; ++run)
      ASSERT_EQ(save(c, key, 0, ended).ErrNo, 0) << c.Name;
    // Without a base the second store just writes its own 42 over the first one's 42, and one step
    // is lost.
    EXPECT_DOUBLE_EQ(storedCounter("_WDBFExpDefs", "ded_Vars"), 42) << c.Name;
  }
  // A base that is not a variables text is refused, and nothing is stored.
  const Reply r = request(clients[1], ExpDefRequests::SaveVarsReqNo,
                          {{"Key", key},
                           {"Mode", 0},
                           {"Dfm", EscapeXMLText(ended)},
                           {"Base", EscapeXMLText(QStringLiteral("object F: TFilterDef\r\nend\r\n"))}});
  EXPECT_NE(r.ErrNo, 0);
  EXPECT_DOUBLE_EQ(storedCounter("_WDBFExpDefs", "ded_Vars"), 42);
}

// Runs each refusal against a known stored text and checks afterwards that the sales method still
// has that text, whatever the reason for the refusal.
TEST_P(ExpDefRequestsTest, RefusedVariablesLeaveTheMethodAsItWas) {
  const QString stored = varsText(5);
  conn->execute(QStringLiteral("update _SalesExpDefs set sed_Vars = ?"), {DbValue(stored)});
  // The outer class is the right one here, so this case is refused for the object inside it, while
  // the next text fails on the class itself.
  const QString nested = QStringLiteral("object V: TWExpVarComp\r\n  object B: TWExpVarComp\r\n  end\r\nend\r\n");
  const QString foreign = QStringLiteral("object F: TFilterDef\r\nend\r\n");
  const struct {
    const char* Name;
    // Facilities taken from all users for this case. An empty list means full rights, so the
    // refusal must then come from the request itself.
    std::initializer_list<int> Withheld;
    int Key;
    int Mode;
    QString Dfm;
    QString Message;  // empty: any refusal
  } cases[] = {
      {"a nested object", {}, salesKey, 2, nested, {}},
      {"another class", {}, salesKey, 2, foreign, {}},
      {"an unknown mode", {}, salesKey, 3, varsText(9), {}},
      {"a method that is gone", {}, salesKey + 100, 2, varsText(9), QString::fromUtf8(SExpDefNotFound)},
      {"neither the export nor the change of sales methods", {1153, 1129}, salesKey, 2, varsText(9),
       QString::fromUtf8(SAccessLevelError)},
  };
  for (const Client& c : clients)
    for (const auto& k : cases) {
      // The account running the tests administers the machine: rights are
      // the clerk's to lack.
      if (k.Withheld.size() && &c != &clients[1])
        continue;
      // Called for the cases with nothing withheld too, because it restores what an earlier case
      // took away.
      grantAllBut(k.Withheld);
      const Reply r = save(c, k.Key, k.Mode, k.Dfm);
      EXPECT_NE(r.ErrNo, 0) << c.Name << ": " << k.Name;
      if (!k.Message.isEmpty()) {
        EXPECT_TRUE(r.ErrStr.contains(k.Message)) << c.Name << ": " << k.Name << " " << r.ErrStr.toStdString();
      }
      // Compares the whole text and not just the counter, and looks at the seeded method even when
      // the request named a key that doesn't exist.
      EXPECT_EQ(text(QStringLiteral("select sed_Vars from _SalesExpDefs where sed_Key = ?"), {DbValue(salesKey)}), stored)
          << c.Name << ": " << k.Name;
    }
  // One of the two facilities is enough for a sales method; a payroll
  // method needs the export of the screen whose rows it writes: the main
  // report's, or the wage-event list's for a method of an event kind.
  conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'loan')"));
  // This method has code 1 like the main one; the two may share it because codes are counted apart
  // for each family. The select fills in the key of the only event kind.
  conn->execute(
      QStringLiteral("insert into _WDBFExpDefs (ded_Code, ded_Name, ded_TransKindKey) select 1, 'ev', trk_Key "
                     "from _WTransKinds"));
  const int mainKey = number(QStringLiteral("select ded_Key from _WDBFExpDefs where ded_TransKindKey is null"));
  const int eventKey = number(QStringLiteral("select ded_Key from _WDBFExpDefs where ded_TransKindKey is not null"));
  // One facility is withheld at a time. Without 1153 or without 1129 a sales store still passes on
  // the other. Without 953 the main method is refused and the event method passes; without 963 it
  // is the other way round.
  const struct {
    int Withheld, Mode, Key;
    bool Ok;
  } facilities[] = {{1153, 2, salesKey, true}, {1129, 2, salesKey, true}, {953, 0, mainKey, false},
                    {963, 0, mainKey, true},   {953, 0, eventKey, true},  {963, 0, eventKey, false}};
  for (const auto& f : facilities) {
    grantAllBut({f.Withheld});
    // Goes through the clerk, since a withheld facility doesn't bind the local broker's
    // administrator. The result is compared with Ok, so a store that should be refused but passes
    // fails as well.
    EXPECT_EQ(save(clients[1], f.Key, f.Mode, varsText(3)).ErrNo == 0, f.Ok)
        << "without " << f.Withheld << " key " << f.Key;
  }
}

// Copies the same original once through each client, so the second copy must also step past the
// code the first one took.
TEST_P(ExpDefRequestsTest, ACopyTakesTheNextFreeCodeWithTheLines) {
  // Turns a method's lines into comparable text in order of position. The position is part of the
  // text, so a copy that renumbered its lines would differ from the original.
  auto lineRows = [&](int key) {
    QStringList rows;
    auto cur = conn->query(QStringLiteral("select sel_Order, sel_DstFieldName, sel_ContentType, sel_ContentFieldName "
                                          "from _SalesExpLines where sel_ExpDefKey = ? order by sel_Order"),
                           {DbValue(key)});
    while (cur->next())
      rows << QStringLiteral("%1 %2 %3 %4").arg(cur->value(0).toInt()).arg(cur->value(1).toString()).arg(cur->value(2).toInt()).arg(cur->value(3).toString());
    return rows;
  };
  int expectedCode = 4;
  for (const Client& c : clients) {
    const Reply r = request(c, ExpDefRequests::CopySalesExpDefReqNo, {{"sed_Key", salesKey}});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << ": " << r.ErrStr.toStdString();
    // The expected code goes up here, to 5 for the first client and 6 for the second, and the
    // query below finds the copy by the raised value.
    EXPECT_EQ(r.Int("NewExpDefCode"), ++expectedCode) << c.Name;
    const int copy = number(QStringLiteral("select sed_Key from _SalesExpDefs where sed_Code = ?"), {DbValue(expectedCode)});
    // Joining with || gives null as soon as one part is null, so this check needs all four columns
    // filled, as SetUp does.
    EXPECT_EQ(text(QStringLiteral("select sed_Name || '|' || sed_FileName || '|' || sed_TableName || '|' || sed_Note "
                                  "from _SalesExpDefs where sed_Key = ?"),
                   {DbValue(copy)}),
              QStringLiteral("ttms|/data/s.mdb|Foroush_Detail|note"));
    EXPECT_EQ(lineRows(copy), lineRows(salesKey)) << c.Name;
    // Two empty lists would also be equal, so the count shows that the three lines were really
    // copied.
    EXPECT_EQ(lineRows(copy).size(), 3);
  }
}

// Counts methods and lines before and after, so a refused copy that left a header or stray lines
// behind would be noticed.
TEST_P(ExpDefRequestsTest, ACopyNeedsItsFacilityAndAMethod) {
  const int methods = number(QStringLiteral("select count(*) from _SalesExpDefs"));
  const int lines = number(QStringLiteral("select count(*) from _SalesExpLines"));
  grantAllBut({1128});
  EXPECT_EQ(request(clients[1], ExpDefRequests::CopySalesExpDefReqNo, {{"sed_Key", salesKey}}).ErrStr,
            QString::fromUtf8(SAccessLevelError));
  // Full rights again, so that the refusals below can only come from the missing method.
  grantAllBut({});
  for (const Client& c : clients) {
    const Reply r = request(c, ExpDefRequests::CopySalesExpDefReqNo, {{"sed_Key", salesKey + 50}});
    EXPECT_TRUE(r.ErrStr.contains(QString::fromUtf8(SExpDefNotFound))) << c.Name << r.ErrStr.toStdString();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _SalesExpDefs")), methods);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _SalesExpLines")), lines);
}

namespace {

// The lines of a payroll method as text, in their order.
QStringList wexpLineRows(DbConnection& conn, bool dbf, int key) {
  // Both queries return five columns in matching places, so the loop below can read either table.
  const QString sql = dbf ? QStringLiteral(
                                "select del_Order, del_DstFieldNum, del_ContentType, del_ContentExpVar, del_FixStr "
                                "from _WDBFExpLines where del_ExpDefKey = ? order by del_Order")
                          : QStringLiteral(
                                "select tel_Order, tel_Width, tel_ContentType, tel_ContentExpVar, tel_FixStr "
                                "from _WTxtExpLines where tel_ExpDefKey = ? order by tel_Order");
  QStringList rows;
  auto cur = conn.query(sql, {DbValue(key)});
  while (cur->next()) {
    QStringList cells;
    // A null becomes a dash, which keeps it apart from an empty string or a 0 when the copy is
    // compared with its original.
    for (int i = 0; i < 5; ++i)
      cells << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
    rows << cells.join(QLatin1Char(' '));
  }
  return rows;
}

}  // namespace

// Each family numbers its own methods: the main dBase methods, those of an
// event kind, the text ones; the copy holds the header and every line.
TEST_P(ExpDefRequestsTest, APayrollCopyTakesTheNextCodeOfItsFamilyWithItsLines) {
  // Level 3 is full use of payroll, which the copy request asks for; the next test shows that
  // level 1 is refused.
  reloginAtPayroll(3);
  conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'loan')"));
  const int kind = number(QStringLiteral("select trk_Key from _WTransKinds"));
  conn->execute(QStringLiteral("insert into _WDBFExpDefs (ded_Code, ded_Name, ded_CodePage, ded_TransKindKey, "
                               "ded_FileName) values (7, 'loans', 1, ?, '/data/l.dbf')"),
                {DbValue(kind)});
  // The main family now has codes 1 and 3, the event family 7 and the text methods 1. The first
  // client's copies must get 4, 8 and 2, the second's 5, 9 and 3. The gap at 2 in the main family
  // is not filled.
  conn->execute(QStringLiteral("insert into _WDBFExpDefs (ded_Code, ded_Name, ded_CodePage) values (3, 'other', 1)"));
  // Found by code, which is unique in the table at this point; the copies made below have codes of
  // their own.
  const int dbfMain = number(QStringLiteral("select ded_Key from _WDBFExpDefs where ded_Code = 1"));
  const int dbfEvent = number(QStringLiteral("select ded_Key from _WDBFExpDefs where ded_Code = 7"));
  const int txt = number(QStringLiteral("select ted_Key from _WTxtExpDefs"));
  // The line at position 2 is inserted before the one at position 1, so the order of insertion and
  // the order of position differ.
  for (int key : {dbfMain, dbfEvent})
    conn->execute(
        QStringLiteral("insert into _WDBFExpLines (del_ExpDefKey, del_Order, del_DstFieldNum, del_ContentType, "
                       "del_ContentExpVar, del_FixStr) values (?, 2, 1, 24, 0, 'x'), (?, 1, 2, 0, null, null)"),
        {DbValue(key), DbValue(key)});
  conn->execute(QStringLiteral("insert into _WTxtExpLines (tel_ExpDefKey, tel_Order, tel_Width, tel_ContentType, "
                               "tel_RightAlign, tel_NullChar) values (?, 1, 5, 3, 1, '0')"),
                {DbValue(txt)});
  const struct {
    int Key;
    bool IsDBF;
    const char* Family;  // where the family's codes are read
  } cases[] = {{dbfMain, true, "select max(ded_Code) from _WDBFExpDefs where ded_TransKindKey is null"},
               {dbfEvent, true, "select max(ded_Code) from _WDBFExpDefs where ded_TransKindKey is not null"},
               {txt, false, "select max(ted_Code) from _WTxtExpDefs"}};
  for (const Client& c : clients)
    for (const auto& k : cases) {
      // Must be read before the request, because the copy itself raises the family's highest code.
      const int expected = number(QString::fromLatin1(k.Family)) + 1;
      // The flag is sent as -1 for true and 0 for false.
      const Reply r = request(c, ExpDefRequests::CopyWExpDefReqNo, {{"ed_Key", k.Key}, {"IsDBF", k.IsDBF ? -1 : 0}});
      ASSERT_EQ(r.ErrNo, 0) << c.Name << ": " << r.ErrStr.toStdString();
      EXPECT_EQ(r.Int("NewExpDefCode"), expected) << c.Name;
      const QString head = k.IsDBF ? QStringLiteral("ded") : QStringLiteral("ted");
      const QString table = k.IsDBF ? QStringLiteral("_WDBFExpDefs") : QStringLiteral("_WTxtExpDefs");
      const QString same = QStringLiteral(" from %1 where %2_Key = ?").arg(table, head);
      // Takes the row with the highest key as the copy, which holds because nothing else is
      // inserted between the request and this query.
      const int copy = number(QStringLiteral("select max(%1_Key) from %2").arg(head, table));
      EXPECT_EQ(number(QStringLiteral("select %1_Code").arg(head) + same, {DbValue(copy)}), expected);
      // The kind is null for a main method, and a null would blank the whole joined text, so
      // coalesce turns it into 0. Comparing it shows that the copy stayed in its family.
      const QString header =
          QStringLiteral("select %1_Name || '|' || coalesce(%1_TransKindKey, 0) || '|' || %1_CodePage").arg(head);
      EXPECT_EQ(text(header + same, {DbValue(copy)}), text(header + same, {DbValue(k.Key)})) << c.Name;
      EXPECT_EQ(wexpLineRows(*conn, k.IsDBF, copy), wexpLineRows(*conn, k.IsDBF, k.Key)) << c.Name;
      EXPECT_FALSE(wexpLineRows(*conn, k.IsDBF, copy).isEmpty());
    }
}

// Without the facility of a new method, without full use of payroll, or for
// a method that is gone, nothing is copied.
TEST_P(ExpDefRequestsTest, APayrollCopyNeedsItsFacilityFullUseAndAMethod) {
  const int dbf = number(QStringLiteral("select ded_Key from _WDBFExpDefs"));
  const int before = number(QStringLiteral("select count(*) from _WDBFExpDefs"));
  // Each case lacks one thing only: the facility, the payroll level, or the method. The expected
  // message therefore tells which check refused the copy.
  const struct {
    int Level;
    std::initializer_list<int> Withheld;
    int Key;
    const char* Error;
  } cases[] = {
      {3, {1031}, dbf, SAccessLevelError}, {1, {}, dbf, SAccessLevelError}, {3, {}, dbf + 50, SExpDefNotFound}};
  for (const auto& k : cases) {
    // The grants are set before the new login, so the session starts with both the rights and the
    // level of this case.
    grantAllBut(k.Withheld);
    reloginAtPayroll(k.Level);
    for (const Client& c : clients) {
      // The local broker's caller is the administrator, who holds every
      // facility.
      if (k.Withheld.size() > 0 && &c == &clients[0])
        continue;
      const Reply r = request(c, ExpDefRequests::CopyWExpDefReqNo, {{"ed_Key", k.Key}, {"IsDBF", -1}});
      EXPECT_TRUE(r.ErrStr.contains(QString::fromUtf8(k.Error))) << c.Name << ": " << r.ErrStr.toStdString();
    }
  }
  // A single count after all cases is enough, since one copy let through anywhere would raise it.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WDBFExpDefs")), before);
}

// A line written without a position goes after its method's last line;
// one with a position keeps it.
TEST_P(ExpDefRequestsTest, ANewLineWithoutAPositionGoesLast) {
  // Here the rules are called directly on a row, with no request and no client, so only the
  // position logic is tested.
  TRowRules rules;
  ExpDefRequests::AddRules(rules);
  // A null position becomes the highest one plus one, 3072 + 1 = 3073. A given 5 stays 5, though
  // it sorts before all the seeded lines.
  const struct {
    QVariant Order;
    int Expected;
  } cases[] = {{QVariant(), 3073}, {QVariant(5), 5}};
  for (const auto& c : cases) {
    TRowRuleValues row(TUpdateKind::ukInsert, {}, {{"sel_ExpDefKey", salesKey}, {"sel_Order", c.Order}});
    bool applied = false;
    // The rule changes the row's new values in place and leaves applied false. Nothing is inserted
    // here, so the highest position is still 3072 for the second case.
    rules.Before(QStringLiteral("_SalesExpLines"), *conn, row, applied);
    EXPECT_FALSE(applied);
    EXPECT_EQ(row.New(QStringLiteral("sel_Order")).toInt(), c.Expected);
  }
  // A method without lines starts at 1.
  TRowRuleValues first(TUpdateKind::ukInsert, {}, {{"del_ExpDefKey", 1}, {"del_Order", QVariant()}});
  bool applied = false;
  // SetUp adds no lines to this table, so there is no highest position to count from. It also
  // shows that the rule covers the dBase lines and not just the sales ones.
  rules.Before(QStringLiteral("_WDBFExpLines"), *conn, first, applied);
  EXPECT_EQ(first.New(QStringLiteral("del_Order")).toInt(), 1);
}

// TEST_P bodies run only once the suite is instantiated, which this line does for the database
// backends.
VIVUR_DB_BACKENDS(ExpDefRequestsTest);

}  // namespace
