// Requests 266, 267 and 268 on both backends, through the local broker and
// over HTTP: a method's chosen parts emptied (another user's part only
// with its facility), a method copied to a free month with its parts
// stamped as the caller's, and a constants table stored after the server
// compared it with the stored one; every refusal leaves the method as it
// was.
#include "payroll/definitions/WSysPrgRequests.h"
#include "payroll/language/WConsts.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "platform/rtl/SysUtils.h"
#include "server/DefinitionProviders.h"

namespace {

using namespace srvtest;

QString spFa(const char* s) { return QString::fromUtf8(s); }

class WSysPrgRequestsTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    atFullPayroll();
  }
  // A method of month 4 with all three parts, made by the user given.
  int method(int month, int creator) {
    conn->execute(
        "insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostSymbols, sp_PostInserter, sp_PostDateTime, "
        "sp_DepostSrc, sp_DepostInserter, sp_TC, sp_TCInserter, sp_Note) values (?, 'post', 'sym', ?, ?, 'depost', ?, "
        "?, ?, 'note')",
        {DbValue(month), DbValue(creator), DbValue::fromDateTime(46000), DbValue(creator), DbValue(table({{1, 5, 7}})),
         DbValue(creator)});
    return number("select sp_Key from _WSysPrgs where sp_Month = ?", {DbValue(month)});
  }
  struct TConstRow {
    int Num, Type, Val;
  };
  static QString table(std::initializer_list<TConstRow> rows) {
    TWConsts t;
    for (const TConstRow& r : rows)
      t.Add(std::make_unique<TWConst>(r.Num, QStringLiteral("c%1").arg(r.Num), r.Type, r.Type == wdtInteger ? 0 : r.Val,
                                      r.Type == wdtInteger ? r.Val : 0));
    QString text;
    t.SaveToXMLText(text);
    return text;
  }
  // The method's columns as one text ("-" for null).
  QString row(int key) {
    auto cur = conn->query(
        "select sp_Month, sp_PostSrc, sp_PostSymbols, sp_PostInserter, sp_DepostSrc, sp_DepostInserter, "
        "sp_TC is not null, sp_TCInserter, sp_TCModifier, sp_Note from _WSysPrgs where sp_Key = ?",
        {DbValue(key)});
    if (!cur->next())
      return QStringLiteral("none");
    QStringList out;
    for (int i = 0; i < 10; ++i)
      out << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
    return out.join(QLatin1Char(' '));
  }
  QString request(const Client& c, int reqNo, const QString& attrs) {
    const Reply r =
        call(*c.Server, QStringLiteral("<_RQST ReqNo=\"%1\" _Sid=\"%2\" %3/>").arg(reqNo).arg(c.Sid).arg(attrs));
    return r.ErrNo == 0 ? QString() : r.ErrStr;
  }
  QString saveTC(const Client& c, int key, const QString& text) {
    QString attr = text;
    attr.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return request(c, WSysPrgRequests::SaveTCReqNo, QStringLiteral("Key=\"%1\" TC=\"%2\" NewTC=\"0\"").arg(key).arg(attr));
  }
  // The local broker's user is the machine's administrator, who holds
  // every facility: the facilities are tried on the clerk over HTTP.
  bool ordinary(const Client& c) const { return c.UserNum == clerkNum; }
  const QString refused = QString::fromUtf8(SAccessLevelError);
};

}  // namespace

TEST_P(WSysPrgRequestsTest, ChosenPartsAreEmptiedAndAnotherUsersPartNeedsItsFacility) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute("delete from _WSysPrgs");
    const int mine = method(4, c.UserNum);
    const QString me = QString::number(c.UserNum);
    // The constants only: the programs stay.
    EXPECT_EQ(request(c, 266, QStringLiteral("Key=\"%1\" TC=\"-1\"").arg(mine)), QString());
    EXPECT_EQ(row(mine), QStringLiteral("4 post sym %1 depost %1 0 - - note").arg(me));
    EXPECT_EQ(request(c, 266, QStringLiteral("Key=\"%1\" Post=\"-1\" Depost=\"1\"").arg(mine)), QString());
    EXPECT_EQ(row(mine), QStringLiteral("4 - - - - - 0 - - note"));
    // Another user's method: with 1105 only; a refusal changes nothing.
    const int other = c.UserNum == meNum ? clerkNum : meNum;
    const int theirs = method(5, other);
    const QString before = row(theirs);
    if (ordinary(c)) {
      for (int facility : {WSysPrgRequests::OthersPartsFacility, WSysPrgRequests::DeleteFacility}) {
        withhold({facility});
        reloginAt(3);
        EXPECT_EQ(request(c, 266, QStringLiteral("Key=\"%1\" Post=\"-1\"").arg(theirs)), refused) << facility;
        EXPECT_EQ(row(theirs), before);
      }
      withhold({});
      reloginAt(1);
      EXPECT_EQ(request(c, 266, QStringLiteral("Key=\"%1\" Post=\"-1\"").arg(theirs)), refused);
      reloginAt(3);
    }
    // Keys are integers only; an unknown method, or none chosen, is refused.
    for (const QString& attrs : {QStringLiteral("Key=\"%1 or 1=1\" Post=\"-1\"").arg(theirs),
                                 QStringLiteral("Key=\"999999\" Post=\"-1\""), QStringLiteral("Key=\"%1\"").arg(theirs)})
      EXPECT_NE(request(c, 266, attrs), QString()) << attrs.toStdString();
    EXPECT_EQ(row(theirs), before);
    EXPECT_EQ(request(c, 266, QStringLiteral("Key=\"%1\" Post=\"-1\"").arg(theirs)), QString());
    EXPECT_TRUE(row(theirs).startsWith(QStringLiteral("5 - - - depost")));
  }
}

TEST_P(WSysPrgRequestsTest, ACopyTakesAFreeMonthWithTheSourcesPartsAsTheCallers) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute("delete from _WSysPrgs");
    const int other = c.UserNum == meNum ? clerkNum : meNum;
    method(4, other);
    // A source without its depost program.
    conn->execute("update _WSysPrgs set sp_DepostSrc = null, sp_DepostInserter = null");
    EXPECT_EQ(request(c, 267, QStringLiteral("SrcMonth=\"4\" DstMonth=\"9\"")), QString());
    const int copy = number("select sp_Key from _WSysPrgs where sp_Month = 9");
    const QString me = QString::number(c.UserNum);
    EXPECT_EQ(row(copy), QStringLiteral("9 post sym %1 - - 1 %1 - note").arg(me));
    EXPECT_EQ(number("select count(*) from _WSysPrgs where sp_Month = 9 and sp_PostDateTime is not null and "
                     "sp_DepostDateTime is null"),
              1);
    // A month that has a method, an unknown source, or no right: nothing.
    EXPECT_EQ(request(c, 267, QStringLiteral("SrcMonth=\"4\" DstMonth=\"9\"")),
              FormatV(QString::fromUtf8(WSysPrgRequests::SWSysPrgMonthTaken), QStringLiteral("9")));
    EXPECT_EQ(request(c, 267, QStringLiteral("SrcMonth=\"3\" DstMonth=\"10\"")),
              QString::fromUtf8(WSysPrgRequests::SWSysPrgNotFound));
    if (ordinary(c)) {
      withhold({WSysPrgRequests::NewFacility});
      reloginAt(3);
      EXPECT_EQ(request(c, 267, QStringLiteral("SrcMonth=\"4\" DstMonth=\"10\"")), refused);
      withhold({});
      reloginAt(1);
      EXPECT_EQ(request(c, 267, QStringLiteral("SrcMonth=\"4\" DstMonth=\"10\"")), refused);
      reloginAt(3);
    }
    EXPECT_EQ(number("select count(*) from _WSysPrgs"), 2);
  }
}

TEST_P(WSysPrgRequestsTest, ATableIsComparedWithTheStoredOneAndEachChangeNeedsItsFacility) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute("delete from _WSysPrgs");
    conn->execute("insert into _WSysPrgs (sp_Month) values (4)");
    const int key = number("select sp_Key from _WSysPrgs where sp_Month = 4");
    const QString me = QString::number(c.UserNum);
    // A first table: its creator is the caller, whatever NewTC says.
    EXPECT_EQ(saveTC(c, key, table({{1, wdtInteger, 10}, {2, wdtFloat, 3}})), QString());
    EXPECT_TRUE(row(key).endsWith(QStringLiteral("1 %1 - -").arg(me)));
    const struct {
      const char* what;
      QString text;
      int facility;
    } changes[] = {
        {"added", table({{1, wdtInteger, 10}, {2, wdtFloat, 3}, {3, wdtDate, 46000}}), WSysPrgRequests::TCAddFacility},
        {"changed", table({{1, wdtInteger, 11}, {2, wdtFloat, 3}, {3, wdtDate, 46000}}), WSysPrgRequests::TCChangeFacility},
        {"removed", table({{1, wdtInteger, 11}, {3, wdtDate, 46000}}), WSysPrgRequests::TCRemoveFacility},
    };
    for (const auto& ch : changes) {
      SCOPED_TRACE(ch.what);
      const QString stored = conn->scalar("select sp_TC from _WSysPrgs where sp_Key = ?", {DbValue(key)}).toString();
      if (ordinary(c)) {
        withhold({ch.facility});
        reloginAt(3);
        EXPECT_EQ(saveTC(c, key, ch.text), refused);
        EXPECT_EQ(conn->scalar("select sp_TC from _WSysPrgs where sp_Key = ?", {DbValue(key)}).toString(), stored);
        withhold({});
        reloginAt(3);
      }
      EXPECT_EQ(saveTC(c, key, ch.text), QString());
      EXPECT_EQ(conn->scalar("select sp_TC from _WSysPrgs where sp_Key = ?", {DbValue(key)}).toString(), ch.text);
    }
    EXPECT_TRUE(row(key).endsWith(QStringLiteral("1 %1 %1 -").arg(me)));
    // Repeated numbers, a text type, a number below 1 and a table that is
    // not one are refused before anything is stored.
    const QString stored = conn->scalar("select sp_TC from _WSysPrgs where sp_Key = ?", {DbValue(key)}).toString();
    EXPECT_EQ(saveTC(c, key, table({{1, wdtInteger, 1}, {1, wdtInteger, 2}})), QString::fromUtf8(WSysPrgRequests::SWTCNumRepeated));
    for (const QString& bad : {QStringLiteral("<_VQXML><CONST Num=\"1\" Name=\"a\" Type=\"9\" Val_D=\"1\"/></_VQXML>"),
                               QStringLiteral("<_VQXML><CONST Num=\"0\" Name=\"a\" Type=\"5\" Val_I=\"1\"/></_VQXML>"),
                               QStringLiteral("<_VQXML><CONST")})
      EXPECT_NE(saveTC(c, key, bad), QString()) << bad.toStdString();
    EXPECT_EQ(conn->scalar("select sp_TC from _WSysPrgs where sp_Key = ?", {DbValue(key)}).toString(), stored);
    // Another user's table needs 1108.
    const int other = c.UserNum == meNum ? clerkNum : meNum;
    conn->execute("update _WSysPrgs set sp_TCInserter = ?", {DbValue(other)});
    if (ordinary(c)) {
      withhold({WSysPrgRequests::TCOthersFacility});
      reloginAt(3);
      EXPECT_EQ(saveTC(c, key, stored), refused);
      withhold({});
      reloginAt(3);
    }
    EXPECT_EQ(saveTC(c, key, stored), QString());
  }
}

VIVUR_DB_BACKENDS(WSysPrgRequestsTest);
