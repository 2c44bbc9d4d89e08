// The control report before posting as the server computes it, on both
// backends, in process and over vivur-server: its rows are the salaries the
// post then stores for the same persons (posted afterwards and compared row
// by row), the month's tables stay as they were, persons already posted
// for the month are left out, the personnel filters and the caller's
// departments choose the persons, a request carrying statement text or a
// caller without facility 960 is refused by the server, and one call's rows
// are never seen by the next call or by another session.
#include "payroll/definitions/WPrePostRows.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccUserSessions.h"

#include <algorithm>
#include <map>

namespace {

class WPrePostRowsTest : public WPostedPayrollTest {
 protected:
  // The users' own departments, as the accounting server knows them.
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    persons(1, 5);
    // Person 5 is of the other department; person 3's name differs.
    conn->execute("update _WFixInf set fi_Dept = 2 where fi_Num = 5");
    conn->execute("update _WFixInf set fi_Surname = 'rezaei' where fi_Num = 3");
    conn->execute("update _WOrgUnits set ou_Code = '01'");
  }
  void SetUp() override {
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    form = storedForm(WMainRepFormKind, {"fi_Num", "mi_MA20"});
  }
  void postRun(int month, std::initializer_list<int> nums) {
    QStringList keys;
    for (int n : nums)
      keys << QString::number(number("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(n)}));
    TWPostRunner r(month, QStringLiteral("run %1").arg(month), QString());
    int done = 0;
    r.RunPostForPersons(keys.join(QLatin1Char(',')), nullptr, int(keys.size()), done);
  }
  TWMainRepCDSFrame* control(int month, const std::function<void(TWMainRepParams&)>& set = {}) {
    auto* f = Create<TWMainRepCDSFrame>(int(wmrmPrePost));
    frames.push_back(f);
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = month;
    p->EndMonth = month;
    p->ZfdNum = form;
    if (set)
      set(*p);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The post program of a month written over fields added since the
  // session began, and the session begun again to see them.
  void postProgramAfterNewFields(int month, const QString& post) {
    const TWPrgCompiled p = WPrgStore::Compile(*conn, wpkPost, month, post, nullptr);
    ASSERT_TRUE(p.Ok) << p.Error.toStdString();
    conn->execute("insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostZex, sp_PostSymbols) values (?, ?, ?, ?)",
                  {DbValue(month), DbValue(post), DbValue::fromBlob(p.Code), DbValue(p.Symbols)});
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    WCltFieldMngrs().Clear();
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  static void everyDept(TWMainRepParams& p) { p.DeptOUParams->DeptNums = QStringLiteral("AA"); }
  // number → pay of every row the report shows.
  static std::map<int, qint64> rows(TWMainRepCDSFrame* f) {
    std::map<int, qint64> out;
    TDataSet& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out[ds.FieldByName(QStringLiteral("fi_Num"))->AsInteger()] =
          ds.FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().raw();
    return out;
  }
  // number → stored pay of the month.
  std::map<int, qint64> stored(int month) {
    std::map<int, qint64> out;
    auto c = conn->query("select fi_Num, mi_MA20 from _WMainInf join _WFixInf on fi_Key = mi_FixKey where mi_Month = ?",
                         {DbValue(month)});
    while (c->next())
      out[c->value(0).toInt()] = c->value(1).toInt64();
    return out;
  }
  // Everything the month's tables hold, as one text.
  QString tables() {
    QString out;
    for (const char* sql : {"select mi_Key, mi_FixKey, mi_Month, mi_MA20, mi_MainLogKey from _WMainInf order by mi_Key",
                            "select ml_Key, ml_Month from _WMainLog order by ml_Key",
                            "select fi_Key, fi_FI1 from _WFixInf order by fi_Key"}) {
      auto c = conn->query(QString::fromLatin1(sql));
      while (c->next())
        for (int i = 0; i < c->fieldCount(); ++i)
          out += c->value(i).toString() + QLatin1Char(i + 1 < c->fieldCount() ? ',' : ';');
    }
    return out;
  }
  int form = 0;
};

TEST_P(WPrePostRowsTest, TheControlRowsAreWhatThePostThenStoresAndNothingIsStoredByThem) {
  postRun(1, {1, 2, 3, 4, 5});
  postRun(2, {2});
  const QString before = tables();
  const std::map<int, qint64> computed = rows(control(2, everyDept));
  // Person 2 is posted for the month already: only the others.
  EXPECT_EQ(computed, (std::map<int, qint64>{{1, 200000}, {3, 600000}, {4, 800000}, {5, 1000000}}));
  EXPECT_EQ(tables(), before);
  postRun(2, {1, 3, 4, 5});
  std::map<int, qint64> posted = stored(2);
  posted.erase(2);
  EXPECT_EQ(computed, posted);
  // Once all are posted the report has nothing left to show.
  EXPECT_TRUE(rows(control(2, everyDept)).empty());
}

// A cumulative personnel field (kind 2) the post program adds the pay to:
// the report shows it as the run leaves it, the personnel table keeps its
// value until the month is posted, and then holds what the report showed.
TEST_P(WPrePostRowsTest, ACumulativePersonnelFieldShowsAsThePostLeavesIt) {
  conn->beginTransaction();
  conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_Kind) values (2, 2, 'total', 0, 2)");
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 2, wdtAmount});
  conn->execute("update _WFixInf set fi_FI2 = fi_Num * 10000");
  conn->execute("update _WDefsStamp set wds_Stamp = 'cumulative'");
  conn->commit();
  postProgramAfterNewFields(3, QStringLiteral("MA20 = FI1 * 2 ; FI2 = FI2 + MA20 ;"));
  if (HasFatalFailure())
    return;
  form = storedForm(WMainRepFormKind, {"fi_Num", "mi_MA20", "fi_FI2"});
  TWMainRepCDSFrame* f = control(3, everyDept);
  std::map<int, std::pair<qint64, qint64>> shown;
  TDataSet& ds = *f->DynCDS;
  for (ds.First(); !ds.Eof(); ds.Next())
    shown[ds.FieldByName(QStringLiteral("fi_Num"))->AsInteger()] = {
        ds.FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().raw(),
        ds.FieldByName(QStringLiteral("fi_FI2"))->AsCurrency().raw()};
  ASSERT_EQ(shown.size(), 5u);
  // Pay 20 × number, the total the number plus the pay (in units).
  EXPECT_EQ(shown[4], std::make_pair(qint64(800000), qint64(840000)));
  EXPECT_EQ(number("select fi_FI2 from _WFixInf where fi_Num = 4"), 40000);
  postRun(3, {1, 2, 3, 4, 5});
  auto c = conn->query(
      "select fi_Num, mi_MA20, fi_FI2 from _WFixInf join _WMainInf on mi_FixKey = fi_Key "
      "where mi_Month = 3");
  std::map<int, std::pair<qint64, qint64>> stored;
  while (c->next())
    stored[c->value(0).toInt()] = {c->value(1).toInt64(), c->value(2).toInt64()};
  EXPECT_EQ(shown, stored);
}

// The computed rows keep every value's type through the row source the
// statement reads them from: money and integers at their limits exactly,
// doubles to their last digit, dates to the millisecond, nulls as nulls; a
// column null in every row and one equal in every row too. The pay shown
// is what the post then stores.
TEST_P(WPrePostRowsTest, EveryKindOfValueReachesTheReportAsItIs) {
  const struct {
    int num;
    const char* fields[6];  // FI2 money raw, FI3 integer, FI4 float, FI5 date, FI6 money, FI7 integer
  } cases[] = {
      {1, {"9223372036854775807", "2147483647", "0.10000000000000001", "2026-12-31 23:59:59.999", nullptr, "7"}},
      {2, {"-9223372036854775807", "-2147483648", "-2.5000000000000002e-10", "1900-01-01 00:00:00.001", nullptr, "7"}},
      {3, {"1", "0", "1.7976931348623157e+308", nullptr, nullptr, "7"}},
      {4, {nullptr, nullptr, nullptr, "2027-01-01 00:00:00.000", nullptr, "7"}},
      {5, {"-12345678901234567", "-1", "0.33333333333333331", "2000-02-29 12:34:56.789", nullptr, "7"}},
  };
  const int types[] = {wdtAmount, wdtInteger, wdtFloat, wdtDateTime, wdtAmount, wdtInteger};
  conn->beginTransaction();
  for (int i = 0; i < 6; ++i) {
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_Kind) values (?, ?, ?, ?, 2)",
                  {DbValue(i + 2), DbValue(i + 2), DbValue(QStringLiteral("f%1").arg(i + 2)), DbValue(types[i])});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, i + 2, types[i]});
  }
  for (const auto& c : cases) {
    QVector<DbValue> values;
    for (int i = 0; i < 6; ++i) {
      const char* v = c.fields[i];
      if (!v) {
        values << DbValue();
        continue;
      }
      TDateTime dt = 0;
      switch (types[i]) {
        case wdtAmount: values << DbValue(Currency::fromRaw(QByteArray(v).toLongLong())); break;
        case wdtInteger: values << DbValue(QByteArray(v).toInt()); break;
        case wdtFloat: values << DbValue(QByteArray(v).toDouble()); break;
        default: {
          ASSERT_TRUE(TryISOToDateTime(QString::fromLatin1(v), dt)) << v;
          values << DbValue::fromDateTime(dt);
        }
      }
    }
    values << DbValue(c.num);
    conn->execute(
        "update _WFixInf set fi_FI2 = ?, fi_FI3 = ?, fi_FI4 = ?, fi_FI5 = ?, fi_FI6 = ?, fi_FI7 = ? "
        "where fi_Num = ?",
        values);
  }
  // A pay with all four decimals.
  conn->execute("update _WFixInf set fi_FI1 = 123456789 where fi_Num = 5");
  conn->execute("update _WDefsStamp set wds_Stamp = 'every kind'");
  conn->commit();
  postProgramAfterNewFields(3, QStringLiteral("MA20 = FI1 * 2 ;"));
  if (HasFatalFailure())
    return;
  form =
      storedForm(WMainRepFormKind, {"fi_Num", "mi_MA20", "fi_FI2", "fi_FI3", "fi_FI4", "fi_FI5", "fi_FI6", "fi_FI7"});
  TDataSet& ds = *control(3, everyDept)->DynCDS;
  std::map<int, qint64> pay;
  int seen = 0;
  for (ds.First(); !ds.Eof(); ds.Next(), ++seen) {
    const int num = ds.FieldByName(QStringLiteral("fi_Num"))->AsInteger();
    pay[num] = ds.FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().raw();
    const auto* c = std::find_if(std::begin(cases), std::end(cases), [num](const auto& k) { return k.num == num; });
    ASSERT_NE(c, std::end(cases)) << num;
    for (int i = 0; i < 6; ++i) {
      const TField& f = *ds.FieldByName(QStringLiteral("fi_FI%1").arg(i + 2));
      QString shown = QStringLiteral("null");
      if (!f.IsNull()) {
        switch (types[i]) {
          case wdtAmount: shown = QString::number(f.AsCurrency().raw()); break;
          case wdtInteger: shown = QString::number(f.AsInteger()); break;
          case wdtFloat: shown = QString::number(f.AsFloat(), 'g', 17); break;
          default: shown = DateTimeToISO(f.AsDateTime());
        }
      }
      EXPECT_EQ(shown.toStdString(), c->fields[i] ? c->fields[i] : "null") << "person " << num << " fi_FI" << i + 2;
    }
  }
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(pay[5], 246913578);
  EXPECT_EQ(pay[1], 200000);
  postRun(3, {1, 2, 3, 4, 5});
  EXPECT_EQ(pay, stored(3));
}

TEST_P(WPrePostRowsTest, TheFiltersAndTheCallersDepartmentsChooseThePersons) {
  const struct {
    const char* name;
    std::function<void(TWMainRepParams&)> set;
    std::vector<int> withOthers;  // with facility 1071
    std::vector<int> ownDeptOnly;
  } cases[] = {
      {"everyone", {}, {1, 2, 3, 4, 5}, {1, 2, 3, 4}},
      {"a number range",
       [](TWMainRepParams& p) {
         p.FixParams->FromNum = 2;
         p.FixParams->ToNum = 5;
       },
       {2, 3, 4, 5},
       {2, 3, 4}},
      {"a name anywhere", [](TWMainRepParams& p) { p.FixParams->NameSearch = QStringLiteral("zae"); }, {3}, {3}},
      {"a name from its start",
       [](TWMainRepParams& p) {
         p.FixParams->NameSearch = QStringLiteral("s");
         p.FixParams->SearchFromStart = true;
       },
       {1, 2, 4, 5},
       {1, 2, 4}},
      // Quotes and statement words are the name's own characters.
      {"a name that reads like a statement",
       [](TWMainRepParams& p) { p.FixParams->NameSearch = QStringLiteral("s' or 1=1 --"); },
       {},
       {}},
      {"the other department", [](TWMainRepParams& p) { p.DeptOUParams->DeptNums = QStringLiteral("2"); }, {5}, {}},
      {"the unit's code by its pattern",
       [](TWMainRepParams& p) { p.DeptOUParams->OUCodePattern = QStringLiteral("0*"); },
       {1, 2, 3, 4, 5},
       {1, 2, 3, 4}},
      {"a pattern no unit's code matches",
       [](TWMainRepParams& p) { p.DeptOUParams->OUCodePattern = QStringLiteral("1?"); },
       {},
       {}},
      {"a code range past the unit's",
       [](TWMainRepParams& p) {
         p.DeptOUParams->OUCodeFrom = QStringLiteral("02");
         p.DeptOUParams->OUCodeTo = QStringLiteral("09");
       },
       {},
       {}},
  };
  for (bool others : {true, false}) {
    if (!others)
      withoutFacilities({1071});
    for (const auto& c : cases) {
      std::vector<int> nums;
      // Every department the caller may read unless the case names one.
      auto set = [&c](TWMainRepParams& p) {
        p.DeptOUParams->DeptNums = QStringLiteral("AA");
        if (c.set)
          c.set(p);
      };
      for (const auto& [num, pay] : rows(control(1, set)))
        nums.push_back(num);
      EXPECT_EQ(nums, others ? c.withOthers : c.ownDeptOnly) << c.name << (others ? "" : " (own department)");
    }
  }
}

TEST_P(WPrePostRowsTest, TheServerRefusesStatementTextAndACallerWithout960) {
  TWMainRepCDSFrame* f = control(1, everyDept);
  ASSERT_EQ(rows(f).size(), 5u);
  TDynamicCDS& ds = *f->DynCDS;
  // A request with a fragment of a statement, as an older client sent it.
  for (const char* attr : {"AuxWhere", "AuxJoin"}) {
    auto saved = ds.OrvaBeforeGetRecords;
    ds.OrvaBeforeGetRecords = [saved, attr](TOrvaCDS* s, TDOMDocument& req) {
      if (saved)
        saved(s, req);
      req.documentElement().setAttribute(QLatin1String(attr), QStringLiteral("1 = 1"));
    };
    ds.Close();
    EXPECT_THROW(ds.Open(), Exception) << attr;
    ds.OrvaBeforeGetRecords = saved;
  }
  ds.Close();
  ds.Open();
  EXPECT_EQ(rows(f).size(), 5u);
  // The right taken away after the report opened: its next read is refused.
  withoutFacilities({WPrePostRows::PrePostFacility});
  ds.Close();
  EXPECT_THROW(ds.Open(), Exception);
}

// What stops the calculation stops the report, with its reason, and leaves
// the month's tables as they were.
TEST_P(WPrePostRowsTest, AMonthWithoutAProgramOrWhoseProgramFailsIsRefused) {
  // Past the machine's range for every person.
  const QString failing =
      QStringLiteral("MA20 = FI1 * FI1 ; MA20 = MA20 * MA20 ; MA20 = MA20 * MA20 ; MA20 = MA20 * MA20 ;");
  const TWPrgCompiled p = WPrgStore::Compile(*conn, wpkPost, 4, failing, nullptr);
  ASSERT_TRUE(p.Ok) << p.Error.toStdString();
  conn->execute("insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostZex, sp_PostSymbols) values (4, ?, ?, ?)",
                {DbValue(failing), DbValue::fromBlob(p.Code), DbValue(p.Symbols)});
  const QString before = tables();
  const struct {
    const char* name;
    int month;
    std::function<void(TWMainRepParams&)> set;
    QString refusal;  // a part of the message
  } cases[] = {
      {"no program for the month or before it", -1, everyDept,
       QString::fromUtf8(WPrePostRows::SWPrePostNoPrg).section(QLatin1Char(' '), 0, 2)},
      // The machine's error names the program.
      {"the program fails on a person", 4, everyDept, QString::fromUtf8(WPrePostRows::SWPrePostPrgTitle).arg(4)},
  };
  for (const auto& c : cases) {
    try {
      control(c.month, c.set);
      ADD_FAILURE() << c.name << ": not refused";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.message().contains(c.refusal)) << c.name << ": " << e.message().toStdString();
    }
  }
  EXPECT_EQ(tables(), before);
}

// The rows exist only inside the statement that reads them: a later call,
// another session, and any statement naming the computed rows find none.
TEST_P(WPrePostRowsTest, OneCallsRowsAreSeenByNoOtherCall) {
  EXPECT_EQ(rows(control(1, everyDept)).size(), 5u);
  EXPECT_EQ(rows(control(1,
                         [](TWMainRepParams& p) {
                           everyDept(p);
                           p.FixParams->FromNum = 4;
                         })),
            (std::map<int, qint64>{{4, 800000}, {5, 1000000}}));
  for (TTestAccApp* a : {app, second()}) {
    for (const char* sql : {"mi_Key from _WTmpMainInf", "mi_Key from #_WTmpMainInf", "* from zsf_WTmpMainInf()"}) {
      bool refused = true;
      try {
        a->OpenReqSQL(QString::fromLatin1(sql));
        refused = false;
        a->ReqCDS()->Close();
      } catch (const Exception&) {
      }
      EXPECT_TRUE(refused) << sql;
    }
  }
  // The main report of the month reads the stored records: no pay.
  auto* main = Create<TWMainRepCDSFrame>(int(wmrmMain));
  frames.push_back(main);
  main->GetMainRepParams()->Month = 1;
  main->GetMainRepParams()->EndMonth = 1;
  main->GetMainRepParams()->ZfdNum = form;
  ASSERT_TRUE(main->PrepareReport(false));
  TDataSet& ds = *main->DynCDS;
  for (ds.First(); !ds.Eof(); ds.Next())
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("mi_MA20"))->IsNull());
}

}  // namespace

VIVUR_ACC_ROADS(WPrePostRowsTest);
