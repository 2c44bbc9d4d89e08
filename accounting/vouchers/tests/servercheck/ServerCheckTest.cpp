// The last of the server's own checks of voucher writes, sent by a clerk
// who skips the editor, in process (the local broker, called as the clerk)
// and over HTTP, on both backends: a holiday needs facility 6; a user who
// cannot change the fiscal year changes and deletes only vouchers of his
// session's year and dates none outside it, and facility 853 is decided
// with that year; a change that does not carry the version it was made on
// is refused; and the protection and final-posting requests refuse a
// session whose rights come only from groups. Each refusal is named and
// writes nothing.
#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/tests/VoucherDeltas.h"
#include "core/AccSrvErrorsU.h"
#include "core/SolarDate.h"
#include "platform/rtl/DateTime.h"
#include "server/AccTreeProcs.h"
#include "server/DefinitionProviders.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

const std::vector<TDefField> kCheckHeadFields = {
    {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"art_Num", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_NumInDept", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate},
    {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_State", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate},
    {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate},
};
enum { hKey, hNum, hNumInDept, hDate, hDept, hState, hDesc, hVersion, hLines };

const std::vector<TDefField> kCheckLineFields = {
    {"tr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"tr_ArtKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Order", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_AccKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Deb", TFieldType::ftCurrency, dftCurrency, pfInUpdate},
    {"tr_Cre", TFieldType::ftCurrency, dftCurrency, pfInUpdate},
};
enum { lKey, lArtKey, lOrder, lAcc, lDeb, lCre };

class ServerCheckTest : public ClerkRoadsTest {
 protected:
  void SetUp() override {
    ClerkRoadsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const int group = AccTrees::InsertRow(*conn, AccTrees::Accs(),
                                          {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    cash =
        AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}});
    relogin();
  }

  // A balanced operational voucher of two lines, as the editor sends it.
  TDeltaRow newVoucher(TDateTime date) const {
    TDeltaRow head = inserted(1, {QVariant(), 0, 0, double(date), 1, 1, QStringLiteral("new"), 1, QVariant()});
    head.Details.push_back({hLines,
                            {inserted(100, {QVariant(), QVariant(), 1024, cash, 10, 0}),
                             inserted(101, {QVariant(), QVariant(), 2048, cash, 0, 10})}});
    return head;
  }
  // The stored header of a voucher, as the client read it.
  std::vector<QVariant> stored(int key) {
    auto cur = conn->query(
        QStringLiteral("select art_Key, art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_Desc, art_Version "
                       "from _Arts where art_Key = ?"),
        {DbValue(key)});
    EXPECT_TRUE(cur->next());
    std::vector<QVariant> v;
    for (int i = 0; i < hLines; ++i)
      v.push_back(i == hDate ? QVariant(double(cur->value(i).toDateTime())) : cur->value(i).toVariant());
    v.push_back(QVariant());
    return v;
  }
  bool save(const Road& r, TDeltaRow head, const std::vector<TDefField>& fields = kCheckHeadFields) {
    TDelta delta = voucherDelta(columns(fields), columns(kCheckLineFields), std::move(head));
    const QString dd = voucherDefinition(fields, kCheckLineFields);
    QStringList messages;
    const bool ok = as(r, [&](const Client& c) { return apply(c, dd, delta, &messages) == 0; });
    last = messages.join(QLatin1Char('\n'));
    return ok;
  }
  // Saves a voucher as the account running the tests; its key.
  int add(TDateTime date) {
    QStringList messages;
    EXPECT_EQ(apply(clients[0], voucherDefinition(kCheckHeadFields, kCheckLineFields),
                    voucherDelta(columns(kCheckHeadFields), columns(kCheckLineFields), newVoucher(date)), &messages),
              0)
        << messages.join(QLatin1Char('\n')).toStdString();
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // Expects the refusal named (null: saved); a refusal writes nothing.
  void expectSaved(const Road& r, TDeltaRow row, const char* refusal,
                   const std::vector<TDefField>& fields = kCheckHeadFields) {
    const QString before = contents();
    const bool ok = save(r, std::move(row), fields);
    EXPECT_EQ(ok, refusal == nullptr) << last.toStdString();
    if (refusal) {
      EXPECT_TRUE(last.contains(QLatin1String(refusal))) << last.toStdString();
      EXPECT_EQ(contents().toStdString(), before.toStdString());
    }
  }

  int cash = 0;
  QString last;
};

TDateTime solarDay(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

}  // namespace

// Holidays of every kind of occasion and the weekly holiday are refused
// without facility 6, for a new voucher and a new date; a working day, a
// holiday with the facility and an edit that keeps the date pass.
TEST_P(ServerCheckTest, AHolidayNeedsFacility6) {
  // Friday is the weekly holiday; Tir 1 1405 (solar), 14 July (Christian)
  // and Shawwal 5 (lunar, in a year whose Shawwal 1 is Farvardin 1) are
  // holidays, Farvardin 2 is an occasion that is not.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_WeekEndHolidays = 0"));
  conn->execute(
      QStringLiteral("insert into _CalenOccasions (co_Day, co_Month, co_CalenType, co_IsHoliday, co_Desc) "
                     "values (1, 4, 0, 1, 'solar'), (14, 7, 1, 1, 'christian'), (5, 10, 2, 1, 'lunar'), "
                     "(2, 1, 0, 0, 'no holiday')"));
  QString lens;
  for (int m = 1; m <= 12; ++m)
    lens += QStringLiteral(", cl_MonthLen%1").arg(m);
  conn->execute(
      QStringLiteral("insert into _CalenLunar (cl_Year, cl_BaseYear, cl_BaseMonth, cl_BaseDay, cl_BaseMonthLen%1) "
                     "values (1405, 1447, 9, 30, 30, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29)")
          .arg(lens));
  const TDateTime working = solarDay(1405, 1, 2);
  ASSERT_NE(DayOfWeek(working), 6);
  struct Case {
    const char* Name;
    TDateTime Date;
    bool Holiday;
  } cases[] = {
      {"a solar holiday", solarDay(1405, 4, 1), true},    {"a Christian holiday", EncodeDate(2026, 7, 14), true},
      {"a lunar holiday", solarDay(1405, 1, 5), true},    {"a Friday", EncodeDate(2026, 3, 27), true},
      {"an occasion that is no holiday", working, false},
  };
  for (const Road& r : kRoads)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(r.Name) + ": " + k.Name);
      conn->execute(QStringLiteral("delete from _Arts"));
      deny({facArtHoliday});
      expectSaved(r, newVoucher(k.Date), k.Holiday ? SArtDateHoliday : nullptr);
      const int plain = add(working);
      expectSaved(r, modified(1, stored(plain), {{hDate, double(k.Date)}}), k.Holiday ? SArtDateHoliday : nullptr);
      if (!k.Holiday)
        continue;
      // A voucher already on the holiday is edited; with the facility the
      // holiday is taken.
      const int onHoliday = add(k.Date);
      expectSaved(r, modified(1, stored(onHoliday), {{hDesc, QStringLiteral("edited")}}), nullptr);
      deny({});
      expectSaved(r, newVoucher(k.Date), nullptr);
    }
  // The client's table names the date.
  deny({facArtHoliday});
  ASSERT_FALSE(save(kRoads[1], newVoucher(solarDay(1405, 4, 1))));
  QString shown = last;
  ASSERT_TRUE(TranslateAccSrvError(shown));
  EXPECT_TRUE(shown.contains(QStringLiteral("\"%1\"").arg(SolarDateToStr(DateTimeToSolar(solarDay(1405, 4, 1))))))
      << shown.toStdString();
}

// A user who cannot change the fiscal year works in his session's year: he
// neither changes nor deletes a voucher of another year, nor dates one
// outside it; 853 is decided with the session's year rather than today's.
TEST_P(ServerCheckTest, EditsAndDeletesStayInTheSessionsFiscalYear) {
  const TDateTime inYear = EncodeDate(2025, 6, 3), before = EncodeDate(2024, 6, 4), after = EncodeDate(2026, 6, 9);
  struct Case {
    const char* Name;
    std::vector<int> Denied;
    std::function<TDeltaRow(int old, int current)> Row;
    const char* Refusal;  // null: saved
  };
  const std::vector<Case> cases = {
      {"an edit of last year's voucher",
       {facChangeWorkingFY},
       [&](int old, int) {
         return modified(1, stored(old), {{hDesc, QStringLiteral("x")}});
       },
       SArtNotInCurrentFY},
      {"a delete of last year's voucher",
       {facChangeWorkingFY},
       [&](int old, int) { return deleted(1, stored(old)); },
       SArtNotInCurrentFY},
      {"an edit of this year's voucher",
       {facChangeWorkingFY},
       [&](int, int cur) {
         return modified(1, stored(cur), {{hDesc, QStringLiteral("x")}});
       },
       nullptr},
      {"a delete of this year's voucher",
       {facChangeWorkingFY},
       [&](int, int cur) { return deleted(1, stored(cur)); },
       nullptr},
      {"this year's voucher moved to the next",
       {facChangeWorkingFY},
       [&](int, int cur) {
         return modified(1, stored(cur), {{hDate, double(after)}});
       },
       SArtDateNotInCurrentFY},
      {"a new voucher of last year",
       {facChangeWorkingFY},
       [&](int, int) { return newVoucher(before); },
       SArtDateNotInCurrentFY},
      // Today lies in the next year; the session works in this one.
      {"without 853, a new voucher of the session's year",
       {facChangeWorkingFY, facArtOtherFY},
       [&](int, int) { return newVoucher(inYear); },
       nullptr},
      {"without 853, a new voucher of today's year",
       {facArtOtherFY},
       [&](int, int) { return newVoucher(after); },
       SArtDateOtherFY},
      {"a user who may change the year edits last year's voucher",
       {},
       [&](int old, int) {
         return modified(1, stored(old), {{hDesc, QStringLiteral("x")}});
       },
       nullptr},
  };
  ASSERT_GT(Date(), after) << "today lies after the session's year";
  for (const Road& r : kRoads)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(r.Name) + ": " + k.Name);
      conn->execute(QStringLiteral("delete from _Arts"));
      deny({});
      const int old = add(before), current = add(inYear);
      relogin();
      deny(k.Denied);
      expectSaved(r, k.Row(old, current), k.Refusal);
    }
  // The client's table gives the year's first and last day.
  conn->execute(QStringLiteral("delete from _Arts"));
  deny({});
  const int old = add(before);
  add(inYear);
  relogin();
  deny({facChangeWorkingFY});
  ASSERT_FALSE(save(kRoads[1], deleted(1, stored(old))));
  QString shown = last;
  ASSERT_TRUE(TranslateAccSrvError(shown));
  EXPECT_TRUE(shown.contains(QStringLiteral("(2025/01/01 تا 2025/12/31)"))) << shown.toStdString();
}

// A change or delete of a stored voucher must carry the version it was
// made on: a header change, a line change under an unchanged header or a
// delete without the column or with an empty version is refused; a new
// voucher needs none.
TEST_P(ServerCheckTest, AChangeWithoutItsVersionIsRefused) {
  std::vector<TDefField> noVersion(kCheckHeadFields.begin(), kCheckHeadFields.begin() + hVersion);
  // The stored header without its version, as such a client read it.
  auto unversioned = [&](int key) {
    std::vector<QVariant> v = stored(key);
    v.erase(v.begin() + hVersion);
    return v;
  };
  auto lineUnder = [&](std::vector<QVariant> head, int key, int linesColumn) {
    TDeltaRow row = modified(1, std::move(head), {});
    row.Status = TUpdateStatus::usUnmodified;
    const int line = number(QStringLiteral("select min(tr_Key) from _Transes where tr_ArtKey = ?"), {DbValue(key)});
    row.Details.push_back({linesColumn, {modified(2, {line, key, 1024, cash, 10, 0}, {{lOrder, 512}})}});
    return row;
  };
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.Name);
    conn->execute(QStringLiteral("delete from _Arts"));
    const int key = add(Date());
    expectSaved(r, modified(1, unversioned(key), {{hDesc, QStringLiteral("x")}}), SArtVersionMissing, noVersion);
    expectSaved(r, lineUnder(unversioned(key), key, hVersion), SArtVersionMissing, noVersion);
    std::vector<QVariant> empty = stored(key);
    empty[hVersion] = QVariant();
    expectSaved(r, modified(1, empty, {{hDesc, QStringLiteral("x")}}), SArtVersionMissing);
    expectSaved(r, deleted(1, unversioned(key)), SArtVersionMissing, noVersion);
    // With the version both go through.
    expectSaved(r, modified(1, stored(key), {{hDesc, QStringLiteral("x")}}), nullptr);
    expectSaved(r, lineUnder(stored(key), key, hLines), nullptr);
    TDeltaRow fresh = newVoucher(Date());
    fresh.New.erase(fresh.New.begin() + hVersion);
    fresh.Changed.erase(fresh.Changed.begin() + hVersion);
    fresh.Old.erase(fresh.Old.begin() + hVersion);
    fresh.Details.front().first = hVersion;
    expectSaved(r, std::move(fresh), nullptr, noVersion);
    EXPECT_EQ(number(QStringLiteral("select max(art_Version) from _Arts")), 3) << "two changes after the first version";
  }
}

// Protection (113) and final posting (114) by date need a user of his own:
// a session whose rights come only from one of his groups is refused, on
// both roads, and the dates stay as they were.
TEST_P(ServerCheckTest, DateRequestsRefuseASessionWithRightsOnlyFromGroups) {
  const double day = EncodeDate(2024, 3, 1);
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.Name);
    const Reply own = as(r, [&](const Client& c) { return request(c, 113, {{"Date", day}}); });
    EXPECT_EQ(own.ErrNo, 0) << own.ErrStr.toStdString();
    as(r, [&](const Client& c) { return request(c, 113, {{"Date", 0}}); });
  }
  // The clerk's own row becomes the row of his group (his sessions read
  // their rights again).
  conn->execute(QStringLiteral("update _Users set u_sid = ?, u_IsGroup = 1 where u_Num = ?"),
                {DbValue(TCallerGroups(clerkToken()).SidText(0)), DbValue(clerkNum)});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  for (const Road& r : kRoads)
    for (int reqNo : {113, 114}) {
      SCOPED_TRACE(std::string(r.Name) + " " + std::to_string(reqNo));
      EXPECT_EQ(as(r,
                   [&](const Client& c) {
                     return request(c, 142, {{"Acc", cash}});
                   })
                    .ErrNo,
                0)
          << "the group's facilities hold";
      const Reply refused = as(r, [&](const Client& c) { return request(c, reqNo, {{"Date", day}}); });
      EXPECT_EQ(refused.ErrStr.toStdString(), QString::fromUtf8(SAccessLevelError).toStdString());
    }
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_LockedDate from _orva_SysInf")).isNull());
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_PostedDate from _orva_SysInf")).isNull());
}

VIVUR_DB_BACKENDS(ServerCheckTest);
