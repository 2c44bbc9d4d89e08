// The payroll patterns and parameter objects against the application server
// on both backends, in process and over vivur-server, on three persons with
// main records of months 1 to 3: the person lookups, every factory's
// manager opening real rows, the month list of a range, the departments,
// logs and captions the parameters resolve, the records a contract event
// touches, stepping past the last person, the default department of a unit
// and hostile texts that change no statement's shape.
#include "WPatTestKit.h"
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/screens/ui/tests/WPatTestKit.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QTimer>

namespace {

// Answers the next message dialog with the button and keeps its text.
void wpdAnswer(QString* text, const char* button) {
  // The zero-delay timer fires in the next event loop, which is the dialog's own modal loop. So
  // this has to be called before the statement that shows the dialog, and text has to outlive that
  // statement.
  QTimer::singleShot(0, [text, button] {
    // With no visible message form at that moment nothing is clicked and text keeps its old value,
    // which the comparison in the test then shows.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TMessageForm*>(w); f && f->isVisible()) {
        // Read before the click, since the click may close the form. A null text means the caller
        // wants just the answer.
        if (text)
          *text = f->Message->GetText();
        if (auto* b = dynamic_cast<TButton*>(f->FindComponent(QLatin1String(button))))
          b->click();
        // One call answers one dialog; a second dialog needs its own call.
        return;
      }
  });
}

// Fixture for three persons in two units and two departments. prepareDatabase writes the rows that
// need no wage calendar, SetUp those dated by app->GetWageMonthStart, and open() then opens a
// manager's definition as a dataset the tests read. The row counts expected below follow from
// these inserts, so a row added here changes many tests.
class WageParamsDbTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 12");
    // The root has ou_CDC 1 and names no default department. The tests rely on both: it is treated
    // as a level unit, and moving a person into it leaves his department alone.
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Code, ou_Name, ou_Level, ou_CDC) values (1, '1', 'root', 1, 1); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_IsContract) values (3, 'contract', 1)");
    // The select has no condition and makes one leaf under each unit present, so the root has to
    // be the only unit at this point. The leaf's default department 2 is what the department test
    // expects to be taken over.
    conn->execute(
        "insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Code, ou_Name, ou_Level, ou_DefDept) "
        "select ou_Key, 1, '11', 'leaf', 2, 2 from _WOrgUnits");
    // Read before the event table is made, because the key becomes part of that table's name: the
    // tests insert into _WTransInf followed by this number.
    kind = conn->scalar("select trk_Key from _WTransKinds").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->commit();
    // Number, surname, department. The card number is the number plus 100, so card 103 is person
    // 3, and the full name reads "sur3، n". Persons 1 and 2 are in department 1, person 3 in
    // department 2.
    const char* people[][3] = {{"1", "sur1", "1"}, {"2", "sur2", "1"}, {"3", "sur3", "2"}};
    // The aggregate max(ou_Key) makes the select give exactly one row per person, and it picks the
    // unit inserted last, the leaf with code 11.
    for (auto& p : people)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Surname_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, ?, 'n', ?, ?, max(ou_Key) from _WOrgUnits",
          {DbValue(QString::fromLatin1(p[0]).toInt()), DbValue(QString::fromLatin1(p[0]).toInt() + 100),
           DbValue(QString::fromLatin1(p[1])), DbValue(QString::fromLatin1(p[1]) + QStringLiteral("، n")),
           DbValue(QString::fromLatin1(p[2]).toInt())});
  }
  // Order matters here: the base class brings up app and conn, the classes and patterns are
  // registered, the dated rows are written, and the login comes last so that the session starts
  // after all of it.
  void SetUp() override {
    AccAppServerTest::SetUp();
    // The base set-up may have skipped or failed without throwing, and everything below uses app
    // and conn.
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterWDataSetDefClasses();
    // The module is a global. patterns is set only when this test created it, so TearDown frees
    // what was made here and leaves an existing module alone.
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
    // Times count in days from the start of month 1: the runs of months 1, 2 and 3 are recorded
    // 40, 80 and 120 days after it. The contract test compares against these times.
    const double recorded = app->GetWageMonthStart(1);
    for (int month = 1; month <= 3; ++month) {
      conn->execute(
          "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
          "select ?, min(u_Num), ?, 'r' from _Users",
          {DbValue::fromDateTime(recorded + 40 * month), DbValue(month)});
      // max(ml_Key) is the log inserted just above, so the two statements have to stay in this
      // order. Each pass adds one record per person, nine in all, with mi_IsClear 0 so that they
      // pass the condition for calculated salaries.
      conn->execute(
          "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime, mi_IsClear) "
          "select (select max(ml_Key) from _WMainLog), fi_Key, fi_Dept, fi_OrgUnitKey, ?, ?, 0 from _WFixInf",
          {DbValue(month), DbValue::fromDateTime(recorded + 40 * month)});
    }
    // A back-pay run over person 2's record of month 2, another over 1's.
    for (int num : {2, 1}) {
      // Person 2 comes first on purpose: his run gets the lower bpl_Key, and the lookup test takes
      // min(bpl_Key) as the run holding person 2 alone.
      conn->execute(
          "insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) "
          "select ?, min(u_Num), 2, 'bp' from _Users",
          {DbValue::fromDateTime(recorded + 100)});
      // Ties the person's main record of month 2 to the run just logged; department and unit are
      // copied from that record.
      conn->execute(
          "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
          "select (select max(bpl_Key) from _WBPLog), mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, 2 "
          "from _WMainInf, _WFixInf where mi_FixKey = fi_Key and mi_Month = 2 and fi_Num = ?",
          {DbValue(num)});
    }
    // Managers left from an earlier test are dropped before the tasks are registered with this
    // test's app.
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(*app);
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    // A fatal failure in SetUp keeps the test body from running, so no test works with a session
    // that did not log in.
    ASSERT_TRUE(app->IsLoggedIn());
  }
  void TearDown() override {
    // The dataset holds app as its host and the app's connection as its server, so it goes while
    // both still exist; the base class tears down last.
    opened.reset();
    if (patterns)
      patterns->Free();
    patterns = nullptr;
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  // Tests name persons by number and get the key from the database, so they do not depend on how
  // keys are assigned.
  int key(int num) { return conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}).toInt(); }
  // The manager's definition as a screen opens it; apply changes the
  // dataset's own definition first.
  TDynamicCDS& open(TWDDMngr& m, const std::function<void(TDataSetDef*)>& apply = {}) {
    // One dataset lives at a time. The reference returned here ends with the next call of open()
    // or with TearDown, so a test has to finish with one dataset before opening another.
    opened = std::make_unique<TDynamicCDS>();
    opened->SetDataDef(m.DataDef());
    opened->ProviderName = QString::fromLatin1(TheDSPName);
    opened->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    opened->Host = app;
    TDataSetDef* def = opened->GetDataSetDef(nullptr);
    // These are the columns rows() and the month tests read. Patterns differ in what they have, so
    // a missing field is passed over instead of failing the open.
    for (const char* name : {"fi_Num", "mi_Month", "mi_Key", "mi_MonthStr"})
      if (def->FindField(QLatin1String(name))) {
        QString n = QLatin1String(name);
        def->UseField(n, nullptr, QString());
      }
    // The back-pay and run-time columns as the main reports bind them.
    for (TDataSetDef* d : {def, m.EffDetDSD() ? opened->GetDataSetDef(m.EffDetDSD()) : nullptr})
      if (auto* wdef = dynamic_cast<TWDataSetDef*>(d)) {
        // Months 1 to 3 cover every record of the fixture. A manager without an effects detail
        // puts a null in the loop, and the cast drops it together with definitions of another
        // class.
        TWBPParams bp(false);
        bp.ApplyToDataSetDef(1, 3, wdef);
      }
    // Runs after the fields and back-pay columns are bound and before the open, so a test sees the
    // finished definition and its own WhereClause or SQLPrefix is what gets opened.
    if (apply)
      apply(def);
    opened->OpenOrCreate();
    return *opened;
  }
  // "num:month" of every row, in order of number and month.
  QStringList rows(TDynamicCDS& ds) {
    // The walk leaves the dataset at its end; a test that reads fields of the first row afterwards
    // has to call First again.
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      // A pattern without the month column, or a row with a null month, gives "-", as in "2:-".
      TField* month = ds.FindField(QStringLiteral("mi_Month"));
      out << ds.FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char(':') +
                 (month && !month->IsNull() ? month->AsString() : QStringLiteral("-"));
    }
    // Sorting frees the comparison from the order the server returns. It sorts as text, which
    // agrees with the numeric order only while numbers and months have one digit: "10:1" would
    // come before "2:1". A month -1 sorts before 1.
    out.sort();
    return out;
  }

  // Key of the contract kind, and also the suffix of its event table.
  int kind = 0;
  TWDataPatDD_DM* patterns = nullptr;
  std::unique_ptr<TDynamicCDS> opened;
};

}  // namespace

// Works on the static lookups of the pattern module. They answer through reference arguments,
// which are shared by the calls here, so each expectation reads what the call just before it left
// behind.
TEST_P(WageParamsDbTest, ThePersonLookupsFindTheirRows) {
  using M = TWDataPatDD_DM;
  int fixKey = 0, dept = 0;
  int64_t num = 0;
  // The first argument chooses the column: false looks for the personnel number, true for the card
  // number. Card 103 below is therefore person 3, whose department is 2.
  ASSERT_TRUE(M::FindFixByNum(false, 2, fixKey, dept));
  EXPECT_EQ(fixKey, key(2));
  EXPECT_TRUE(M::FindFixByNum(true, 103, fixKey, dept));
  EXPECT_EQ(dept, 2);
  EXPECT_FALSE(M::FindFixByNum(false, 99, fixKey, dept));
  ASSERT_TRUE(M::GetFixNumDept(key(3), num, dept));
  EXPECT_EQ(num, 3);
  // The department comes from the main record of the given month. Person 3 has none in month 9,
  // and -1 says so, apart from any real department.
  EXPECT_EQ(M::GetMainDept(key(3), 2), 2);
  EXPECT_EQ(M::GetMainDept(key(3), 9), -1);
  struct Case {
    bool forward;
    const char* depts;
    int64_t from;
    int kind;
    int64_t found;  // 0: none
  };
  // The start number is excluded and need not exist. Forward from 1 gives 2; backward from 9 in
  // department 1 gives 2, the highest there; department 2 holds person 3 alone; backward from 1
  // and department "-1" find no one.
  const Case cases[] = {{true, "", 1, 0, 2},  {false, "", 1, 0, 0},  {true, "2", 0, 0, 3},
                        {true, "2", 0, 1, 3}, {false, "1", 9, 2, 2}, {true, "-1", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward << " " << c.depts << " " << c.from << " " << c.kind);
    EXPECT_EQ(M::FindNextFix(c.forward, QLatin1String(c.depts), c.from, 2, c.kind, fixKey, num), c.found != 0);
    // A search without a hit has to set num to 0. The variable is reused, so a number left from
    // the case before would fail here.
    EXPECT_EQ(num, c.found);
  }
  // Back pay only, of the first run: person 2 alone.
  const QString firstRun = conn->scalar("select min(bpl_Key) from _WBPLog").toString();
  EXPECT_TRUE(M::FindNextFixEx(true, QString(), 0, 2, 0, true, 0, firstRun, QString(), fixKey, num));
  EXPECT_EQ(num, 2);
  // Starting after person 2, the same run has no one left.
  EXPECT_FALSE(M::FindNextFixEx(true, QString(), 2, 2, 0, true, 0, firstRun, QString(), fixKey, num));
  // An empty run list stands for any run, so person 1, who is in the second run, now comes first.
  EXPECT_TRUE(M::FindNextFixEx(true, QString(), 0, 2, 0, true, 0, QString(), QString(), fixKey, num));
  EXPECT_EQ(num, 1);
  // Calculated salaries only: none in month 5.
  EXPECT_FALSE(M::FindNextFixEx(true, QString(), 0, 5, 0, false, 1, QString(), QString(), fixKey, num));
  // Month 3 has records with mi_IsClear 0 for all three persons, so the stricter mode 2 still
  // finds someone.
  EXPECT_TRUE(M::FindNextFixEx(true, QString(), 0, 3, 0, false, 2, QString(), QString(), fixKey, num));
  // A key list that is no list never reaches the statement.
  EXPECT_NE(Refusal([&] {
              M::FindNextFixEx(true, QStringLiteral("1) or (1=1"), 0, 2, 0, false, 0, QString(), QString(), fixKey,
                               num);
            }),
            QString());
}

// A wrong join or column in a pattern shows up only when the server runs the statement, so each
// manager is opened over real rows and its row count compared.
TEST_P(WageParamsDbTest, EveryFactorysManagerOpensRealRows) {
  TWDataPatDD_DM& dm = WDataPatDD();
  // One event per person at the start of month 2; the event list's three rows are these.
  conn->execute(
      QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, wtr_Inserter) "
                     "select fi_Key, fi_Num, ?, ?, (select min(u_Num) from _Users) from _WFixInf")
          .arg(kind),
      {DbValue::fromDateTime(app->GetWageMonthStart(2)), DbValue::fromDateTime(app->GetWageMonthStart(2))});
  // One row for each main record of month 2, which gives the three rows expected of BPWRInf.
  conn->execute(
      "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
      "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, 2 from _WMainInf where mi_Month = 2");
  // No month is applied in this test. A pattern that joins persons to their main records therefore
  // shows each person once per month, 3 x 3 = 9, as FixInf does.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TWDDMngr>()> make;
    int rows;
  };
  // The control report before posting reads the server's computation and
  // is not opened here.
  const Case cases[] = {{"FixInf", [&] { return dm.MakeFixInfDDMngr(); }, 9},
                        {"BPWRAdd", [&] { return dm.MakeBPWRAddDDMngr(); }, 9},
                        {"MainRep0", [&] { return dm.MakeMainRepDDMngr0(); }, 9},
                        {"MainRep3", [&] { return dm.MakeMainRepDDMngr3(); }, 9},
                        {"WRInf", [&] { return dm.MakeWRInfDDMngr(); }, 9},
                        {"TransList", [&] { return dm.MakeTransListDDMngr(kind); }, 3},
                        {"TransRep", [&] { return dm.MakeTransRepDDMngr(kind); }, 3},
                        {"FixTranses", [&] { return dm.MakeFixTransesDDMngr(kind); }, 9},
                        {"Post", [&] { return dm.MakePostDDMngr(); }, 3},
                        {"BPWRInf", [&] { return dm.MakeBPWRInfDDMngr(); }, 3},
                        {"FixMainRep", [&] { return dm.MakeFixMainRepDDMngr(); }, 3},
                        {"MainBPRep", [&] { return dm.MakeMainBPRepDDMngr(); }, 9},
                        {"PayBill", [&] { return dm.MakePayBillDDMngr(); }, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built inside the loop, so that a failure while making the manager is reported under the
    // case's name, and kept in m while its dataset is opened.
    auto m = c.make();
    // The count is checked inside Refusal so that an exception from the open turns into a text,
    // which fails against the empty string and names the error.
    EXPECT_EQ(Refusal([&] { EXPECT_EQ(open(*m).RecordCount(), c.rows); }), QString());
  }
}

// The month list comes from a joined months table and the main records are joined to it, so a
// month without records still yields a row per person. Conditions put into the where text drop
// such rows again.
TEST_P(WageParamsDbTest, AMonthRangeGivesEachPersonOneRowPerMonth) {
  auto m = WDataPatDD().MakeMainRepDDMngr0();
  TWMainParams p(false, true);
  p.HasMainDataMode = 0;
  // Opens the report for the range and gives its rows. MainLogKeys is set to "AA" on each call,
  // because applying the range replaces it with the resolved list, which would otherwise carry
  // over to the next range.
  auto range = [&](int from, int to) {
    return rows(open(*m, [&](TDataSetDef* def) {
      p.MainLogKeys = QStringLiteral("AA");
      // Applied twice on purpose: a second call on the same definition has to reuse the months
      // join. A range of equal months needs no such join, hence 0 there.
      p.ApplyToMonthRange(from, to, def);
      p.ApplyToMonthRange(from, to, def);
      int months = 0;
      for (int i = 0; i < def->JoinTables()->Count(); ++i)
        months += def->JoinTables()->GetItem(i)->TableName == QLatin1String(SWMonthsTable);
      EXPECT_EQ(months, from == to ? 0 : 1);
      // The list of months must not come from statements placed ahead of the select.
      EXPECT_TRUE(def->SQLPrefix.isEmpty());
    }));
  };
  EXPECT_EQ(range(1, 3), (QStringList{"1:1", "1:2", "1:3", "2:1", "2:2", "2:3", "3:1", "3:2", "3:3"}));
  // A month without runs still lists each person, without main data.
  EXPECT_EQ(range(2, 4), (QStringList{"1:2", "1:3", "1:4", "2:2", "2:3", "2:4", "3:2", "3:3", "3:4"}));
  // Only the rows holding salary data; only calculated salaries.
  for (int mode : {1, 2}) {
    // ApplyToMonthRange alone would give month 4 with empty main data; the condition AddWhere
    // writes removes it, leaving months 2 and 3. Mode 1 asks for an existing record, mode 2 for
    // one that is also calculated, and the fixture's records are both.
    p.HasMainDataMode = mode;
    EXPECT_EQ(rows(open(*m, [&](TDataSetDef* def) {
                p.MainLogKeys = QStringLiteral("AA");
                p.ApplyToMonthRange(2, 4, def);
                QString where;
                p.AddWhere(where);
                def->WhereClause = where;
              })),
              (QStringList{"1:2", "1:3", "2:2", "2:3", "3:2", "3:3"}))
        << mode;
  }
  p.HasMainDataMode = 0;
  // The month's text follows each row's month.
  opened->First();
  // Expected text and month are read from the same row, so the check holds whichever row the
  // server returns first.
  EXPECT_EQ(opened->FieldByName(QStringLiteral("mi_MonthStr"))->AsString(),
            app->GetWageMonthText(opened->FieldByName(QStringLiteral("mi_Month"))->AsInteger()));
  // Equal months: ApplyToMonth's rows; a month without runs gives "-1".
  EXPECT_EQ(range(2, 2), (QStringList{"1:2", "2:2", "3:2"}));
  // The rows carry month 7 although no main record has it: for a single month the column is the
  // month itself as a constant, not a value of the joined record.
  EXPECT_EQ(range(7, 7), (QStringList{"1:7", "2:7", "3:7"}));
  // The parameter object keeps what was resolved: the "AA" set by range() has become "-1", a list
  // that matches no key.
  EXPECT_EQ(p.MainLogKeys, QStringLiteral("-1"));
  // No main record was joined, so its key is null while the person's row stays.
  EXPECT_EQ(opened->FieldByName(QStringLiteral("mi_Key"))->IsNull(), true);
  // The filter form: every existing record of the range.
  p.MainLogKeys = QStringLiteral("AA");
  // Contrast with range(2, 4) above: the filter selects among existing records and adds no rows
  // for months without any.
  EXPECT_EQ(rows(open(*m, [&](TDataSetDef* def) { p.ApplyMonthRangeFilter(2, 3, def); })),
            (QStringList{"1:2", "1:3", "2:2", "2:3", "3:2", "3:3"}));
  // The month list across month 0 skips it.
  EXPECT_EQ(range(-1, 1), (QStringList{"1:-1", "1:1", "2:-1", "2:1", "3:-1", "3:1"}));
  // With month 0 left out, a range starting there holds month 1 alone.
  EXPECT_EQ(range(0, 1), (QStringList{"1:1", "2:1", "3:1"}));
  // A definition carrying the old month-list prefix is refused.
  EXPECT_NE(Refusal([&] {
              // The prefix is set before the dataset opens, so it is the open itself that has to
              // refuse it.
              open(*m, [](TDataSetDef* def) {
                def->SQLPrefix = QStringLiteral(
                    "declare @_WMonths table (wm_Month int) declare @StMonth int, @EndMonth int select @StMonth = 1, "
                    "@EndMonth = 3 while @StMonth <= @EndMonth begin insert @_WMonths (wm_Month) values (@StMonth) "
                    "select @StMonth = @StMonth + 1 end ");
              });
            }),
            QString());
}

// Lists come in three forms: "AA" asks for everything, an empty result means no condition is
// needed, and "-1" is a list that matches nothing. Resolving turns the first into one of the other
// two.
TEST_P(WageParamsDbTest, TheParametersResolveDepartmentsLogsAndCaptions) {
  using P = TWageVQParams;
  EXPECT_EQ(P::ResolveMainLogKeys(1, 3, QStringLiteral("AA")), QString());
  // Months 5 and 6 have no run, and an empty result would wrongly lift the restriction, so the
  // answer is "-1".
  EXPECT_EQ(P::ResolveMainLogKeys(5, 6, QStringLiteral("AA")), QStringLiteral("-1"));
  // A list of keys is returned as given, even for months that have no runs.
  EXPECT_EQ(P::ResolveMainLogKeys(5, 6, QStringLiteral("4,5")), QStringLiteral("4,5"));
  // Both back-pay runs belong to month 2, so "AA" needs no condition there, while month 3 gives
  // "-1".
  EXPECT_EQ(P::ResolveBPLogKeys(2, 2, QStringLiteral("AA")), QString());
  EXPECT_EQ(P::ResolveBPLogKeys(3, 3, QStringLiteral("AA")), QStringLiteral("-1"));
  // A bound of 0 leaves that end open, and the caption names the beginning or the end in its
  // place.
  EXPECT_EQ(P::FormatMonthRange(0, 0), QStringLiteral("از ابتدا تا انتها"));
  EXPECT_EQ(P::FormatMonthRange(1, 0), QStringLiteral("از ") + app->GetWageMonthText(1) + QStringLiteral(" تا انتها"));
  // "AA": no condition with facility 1071; "-1" without it and without
  // departments of one's own.
  TWDeptOUParams depts(0, WAllDeptsRepFacility, true);
  depts.DeptNums = QStringLiteral("AA");
  QString where;
  depts.AddWhere(where);
  EXPECT_EQ(where, QString());
  // AddWhere writes the resolved list back into DeptNums, which is why "AA" is set again before
  // the second call.
  EXPECT_EQ(depts.DeptNums, QString());
  // From here the facility is gone for the rest of the test. where is still empty at this point,
  // so the next condition stands in it without a leading AND.
  withoutFacilities({WAllDeptsRepFacility});
  depts.DeptNums = QStringLiteral("AA");
  depts.AddWhere(where);
  EXPECT_EQ(where, QStringLiteral("(fi_Dept in (-1))"));
  TStrings names;
  EXPECT_FALSE(P::FillDeptNames(&names, WAllDeptsRepFacility));
  EXPECT_EQ(names.Count(), 0);
  // The month's rows of "-1" departments: none.
  auto m = WDataPatDD().MakeFixInfDDMngr();
  // Runs the condition just built, to show that "-1" is valid in a statement and selects no row.
  EXPECT_EQ(open(*m, [&](TDataSetDef* def) { def->WhereClause = where; }).RecordCount(), 0);
}

// Typed texts have to stay values inside their quotes. Each check counts persons: a text that
// became part of the condition would match all three, a plain value matches none.
TEST_P(WageParamsDbTest, HostileTextsChangeNoStatementsShape) {
  auto m = WDataPatDD().MakeFixInfDDMngr();
  // Each person once: the rows of month 2.
  TWMainParams month(false, true);
  month.HasMainDataMode = 0;
  // Opens the person list for month 2 with the condition add writes and gives the number of
  // persons. mark joins the unit tables, which the unit conditions need because they name columns
  // of those tables.
  auto count = [&](const std::function<void(QString&)>& add, const std::function<void(TDataSetDef*)>& mark = {}) {
    return open(*m,
                [&](TDataSetDef* def) {
                  month.ApplyToMonth(2, def);
                  QString where;
                  add(where);
                  if (mark)
                    mark(def);
                  // The assignment sets the whole condition, so add has to write all of it into
                  // where.
                  def->WhereClause = where;
                })
        .RecordCount();
  };
  const QString hostile = QStringLiteral("x' or '1'='1");
  TWFixParams fix;
  fix.NameSearch = hostile;
  EXPECT_EQ(count([&](QString& w) { fix.AddWhere(w); }), 0);
  // "sur n" is not a continuous part of "sur1، n", so three hits mean that other text may stand
  // between the words.
  fix.NameSearch = QStringLiteral("sur n");
  EXPECT_EQ(count([&](QString& w) { fix.AddWhere(w); }), 3);
  fix.SearchFromStart = true;
  fix.NameSearch = QStringLiteral("sur2");
  EXPECT_EQ(count([&](QString& w) { fix.AddWhere(w); }), 1);
  TWDeptOUParams ou(0, WAllDeptsRepFacility, true);
  // Without a department list the unit texts alone decide the count.
  ou.DeptNums.clear();
  // Each text would match every unit were its quote to end the literal.
  const std::pair<QString*, QString> texts[] = {
      {&ou.OUCodeFrom, hostile}, {&ou.OUCodeTo, QStringLiteral("' or '1'='1")}, {&ou.OUCodePattern, hostile}};
  // One field is filled at a time and emptied again, so a count of 0 belongs to that field and not
  // to one tried earlier.
  for (auto [text, value] : texts) {
    *text = value;
    EXPECT_EQ(count([&](QString& w) { ou.AddWhere(w); }, [&](TDataSetDef* d) { ou.MarkJoinTables(d); }), 0);
    text->clear();
  }
  // The star stands for any rest of the code: "1*" matches 11, the unit of all three persons.
  ou.OUCodePattern = QStringLiteral("1*");
  EXPECT_EQ(count([&](QString& w) { ou.AddWhere(w); }, [&](TDataSetDef* d) { ou.MarkJoinTables(d); }), 3);
  ou.OUCodePattern.clear();
  // A code range alone: the persons' unit 11 lies between 10 and 12, and
  // not between 12 and 19.
  const struct {
    const char *from, *to;
    int persons;
  } ranges[] = {{"10", "12", 3}, {"12", "19", 0}, {"11", "", 3}, {"", "10", 0}};
  // Codes compare as text and both ends are included: from "11" on finds unit 11. An empty end
  // leaves that side open, so up to "10" finds no one.
  for (const auto& r : ranges) {
    SCOPED_TRACE(std::string(r.from) + ".." + r.to);
    ou.OUCodeFrom = QString::fromLatin1(r.from);
    ou.OUCodeTo = QString::fromLatin1(r.to);
    EXPECT_EQ(count([&](QString& w) { ou.AddWhere(w); }, [&](TDataSetDef* d) { ou.MarkJoinTables(d); }), r.persons);
  }
  // Both ends are emptied so that the refusal below can come only from the department list.
  ou.OUCodeFrom.clear();
  ou.OUCodeTo.clear();
  ou.DeptNums = QStringLiteral("1) or (1=1");
  EXPECT_NE(Refusal([&] {
              // The refusal comes from AddWhere while it builds the text; no dataset is opened
              // here.
              QString w;
              ou.AddWhere(w);
            }),
            QString());
  // The unit masters: a hostile code range selects nothing.
  TWMstOUParams units;
  units.OUCodeFrom = hostile;
  // Created with app as its owner, so the reference is used without deleting it here.
  TDataSetDef& unitDef = *Create<TDataSetDef>(app);
  units.ApplyMasterWhere(&unitDef, true);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _WOrgUnits where ") + unitDef.WhereClause).toInt(), 0);
  units.OUCodeFrom = QStringLiteral("1");
  // The second call has to replace the first condition; had it been added to it, the count would
  // still be 0. Codes 1 and 11 both lie at or above "1", so a count of 1 means the clause holds
  // more than that lower bound.
  units.ApplyMasterWhere(&unitDef, true);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _WOrgUnits where ") + unitDef.WhereClause).toInt(), 1);
}

// Follows which main records a contract event changes: those from its own month on, up to the next
// event of the person, and only if they were calculated after the given time.
TEST_P(WageParamsDbTest, AContractEventTouchesTheMonthsUntilTheNextEvent) {
  const int person = key(1);
  const double month2 = app->GetWageMonthStart(2);
  // The next event falls in the same month: that month's record alone.
  conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_DateTime, "
                               "wtr_Inserter) select ?, 1, 9, ?, ?, min(u_Num) from _Users")
                    .arg(kind),
                {DbValue(person), DbValue::fromDateTime(month2 + 10), DbValue::fromDateTime(month2)});
  const QString mainOf2 =
      conn->scalar("select mi_Key from _WMainInf where mi_FixKey = ? and mi_Month = 2", {DbValue(person)}).toString();
  // Whether the kind is a contract is read from its row in _WTransKinds, where the fixture sets
  // the mark.
  TWTransParams contract(kind, true);
  EXPECT_TRUE(contract.IsContract);
  // The event lies 2 days into month 2 and the next one 10 days into it, so month 2 is affected
  // and month 3 is left to the later event.
  EXPECT_EQ(contract.GetAffectedMainKeys(person, app->GetWageMonthStart(1), month2 + 2, 1, 1), mainOf2);
  // Without a later event every month from the event's on.
  const QString keys = contract.GetAffectedMainKeys(person, app->GetWageMonthStart(1), month2 + 12, 1, 1);
  // An event 12 days into month 2 has no successor, so the records of months 2 and 3 are named,
  // the earlier month first.
  EXPECT_EQ(keys.split(QLatin1Char(',')).size(), 2);
  EXPECT_TRUE(keys.startsWith(mainOf2));
  // Records calculated before the event was recorded are not touched.
  EXPECT_EQ(contract.GetAffectedMainKeys(person, month2 + 1000, month2 + 12, 1, 1), QString());
  // The kind is looked up while the object is constructed, so an unknown key fails there and
  // leaves no half-filled object.
  EXPECT_EQ(Refusal([&] { TWTransParams gone(kind + 50, true); }), QString::fromUtf8(SWTransKindNotFound));
}

// Stepping changes the object only on success. At the last person, and at the last unit, a message
// is shown and a silent abort follows, with number and key as they were.
TEST_P(WageParamsDbTest, SteppingPastTheLastPersonShowsItsMessageAndKeepsThePerson) {
  TWMstFixParams mst(0, WAllDeptsRepFacility, 0);
  mst.SetMasterKey(key(2));
  EXPECT_EQ(mst.FromNum, 2);
  // Person 3 is in another department, but the user still holds the facility for all departments,
  // so the step reaches him.
  mst.StepMaster(true, 2);
  EXPECT_EQ(mst.FromNum, 3);
  EXPECT_EQ(mst.MasterKey, key(3));
  QString shown;
  // Has to come before StepMaster, which does not return until the dialog is answered.
  wpdAnswer(&shown, "OK");
  EXPECT_EQ(Refusal([&] { mst.StepMaster(true, 2); }), QStringLiteral("abort"));
  EXPECT_EQ(shown, QString::fromUtf8(SWNoNextFix));
  EXPECT_EQ(mst.FromNum, 3);
  EXPECT_EQ(mst.ToNum, 3);
  EXPECT_EQ(mst.MasterKey, key(3));
  // A key without a person clears the key but keeps the number, so the numbers shown so far are
  // not lost.
  mst.SetMasterKey(999999);
  EXPECT_EQ(mst.MasterKey, 0);
  EXPECT_EQ(mst.FromNum, 3);
  // The units: a level unit gathers its subtree by code, a leaf by key.
  TWMstOUParams units;
  // Setting the unit also sets ByLevel, and that decides the link. With code 1 the prefix link
  // matches 1 and 11, so the details include the persons of the leaf.
  units.SetMasterKey(conn->scalar("select ou_Key from _WOrgUnits where ou_Code = '1'").toInt());
  EXPECT_TRUE(units.ByLevel);
  EXPECT_EQ(units.GetFixDetailLink(), QStringLiteral("OUFI.ou_Code like :ou_Code + '%'"));
  units.SetMasterKey(conn->scalar("select ou_Key from _WOrgUnits where ou_Code = '11'").toInt());
  EXPECT_FALSE(units.ByLevel);
  // The unit of the main record counts, and the person's own unit only where the record has none.
  EXPECT_EQ(units.GetMainDetailLink(), QStringLiteral("IsNull(mi_OrgUnitKey, fi_OrgUnitKey) = :ou_Key"));
  // The leaf is the last unit, so this step needs its own answer armed in the same way.
  wpdAnswer(&shown, "OK");
  EXPECT_EQ(Refusal([&] { units.StepMaster(true); }), QStringLiteral("abort"));
  EXPECT_EQ(shown, QString::fromUtf8(SWNoNextOU));
  EXPECT_EQ(units.OUCodeFrom, QStringLiteral("11"));
}

TEST_P(WageParamsDbTest, AUnitsDefaultDepartmentMovesOnlyAPersonOfTheUsersOwn) {
  auto m = WDataPatDD().MakeFixInfDDMngr();
  // The department and the unit's default department have to be in use, because setting the unit
  // key works on these columns of the same row.
  TDynamicCDS& ds = open(*m, [](TDataSetDef* def) {
    for (const char* name : {"fi_Dept", "fi_OrgUnitKey", "fi_OrgUnitDefDept", "fi_OrgUnitCode"}) {
      QString n = QLatin1String(name);
      def->UseField(n, nullptr, QString());
    }
  });
  const int leaf = conn->scalar("select ou_Key from _WOrgUnits where ou_Code = '11'").toInt();
  const int root = conn->scalar("select ou_Key from _WOrgUnits where ou_Code = '1'").toInt();
  struct Case {
    int num;  // the row's person
    int unitBefore, unit;
    int deptAfter;
  };
  // Person 1 is of the user's department 1: the leaf's default 2 moves him;
  // the root has none; person 3 is already in department 2.
  const Case cases[] = {{1, root, leaf, 2}, {2, leaf, root, 1}, {3, root, leaf, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    ASSERT_TRUE(ds.Locate(QStringLiteral("fi_Num"), c.num, {}));
    ds.Edit();
    // Setting the field is what starts the rule; the department is read back from the same row
    // before anything is saved.
    ds.FieldByName(QStringLiteral("fi_OrgUnitKey"))->SetAsInteger(c.unit);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("fi_Dept"))->AsInteger(), c.deptAfter);
    // Cancelling restores the row, so the cases do not affect one another and nothing is written
    // to the database.
    ds.Cancel();
  }
  // The row is still the one located last. leaf + 100 belongs to no unit, and setting it has to be
  // refused at once and not when saving.
  ds.Edit();
  EXPECT_EQ(Refusal([&] { ds.FieldByName(QStringLiteral("fi_OrgUnitKey"))->SetAsInteger(leaf + 100); }),
            QString::fromUtf8(SWOrgUnitNotFound));
  ds.Cancel();
}

// Compares the texts of the parameter objects themselves, so a changed condition shows here
// exactly, where a row count might happen to stay the same.
TEST_P(WageParamsDbTest, TheParameterObjectsTextsAsTables) {
  TWDeptOUParams d(0, WAllDeptsRepFacility, false);
  const char* deptExprs[] = {"fi_Dept", "mi_Dept", "IsNull(mi_Dept, fi_Dept)"};
  const char* codeExprs[] = {"OUFI.ou_Code", "OUMA.ou_Code", "IsNull(OUMA.ou_Code, OUFI.ou_Code)"};
  // This loop variable hides the fixture's kind; after the loop the name means the contract kind's
  // key again.
  for (int kind = 0; kind < 3; ++kind) {
    d.DeptColumnKind = kind;
    EXPECT_EQ(d.GetDeptExpr(), QLatin1String(deptExprs[kind]));
    EXPECT_EQ(d.GetOUCodeExpr(), QLatin1String(codeExprs[kind]));
  }
  d.DeptColumnKind = 0;
  d.DeptNums = QStringLiteral("1,2");
  d.OUCodeFrom = QStringLiteral("1");
  QString where;
  d.AddWhere(where);
  // The conditions are joined by AND in a fixed order, departments before units, and the code is
  // quoted as text while the department numbers are not.
  EXPECT_EQ(where, QStringLiteral("(fi_Dept in (1,2)) AND (OUFI.ou_Code >= '1')"));
  QString sql;
  d.AddOUJoin(QStringLiteral("mi_OrgUnitKey"), sql);
  // The trailing blank is part of the result, so that more text can follow the join.
  EXPECT_EQ(sql, QStringLiteral("left outer join _WOrgUnits on ou_Key = mi_OrgUnitKey "));

  TWMainParams main(false, true);
  struct MainCase {
    int mode;
    bool hide;
    int art;
    const char* where;
  };
  // ArtStates adds up: 1 keeps records with an article key, 2 those without, 3 both and therefore
  // no condition. In mode 2 a missing record reads as IsNull(mi_IsClear, 1) = 1 and is dropped; a
  // missing back-pay count reads as 0 and stays.
  const MainCase mainCases[] = {
      {0, false, 3, ""},
      {1, false, 1, "(mi_Key is not null) AND (mi_ArtKey is not null)"},
      {2, true, 2, "(IsNull(mi_IsClear, 1) = 0) AND (IsNull(mi_BPInfCount, 0) = 0) AND (mi_ArtKey is null)"},
  };
  // The same object serves all cases, so each case sets all three properties.
  for (const MainCase& c : mainCases) {
    main.HasMainDataMode = c.mode;
    main.HideBPedRecs = c.hide;
    main.ArtStates = c.art;
    QString w;
    main.AddWhere(w);
    main.AddArtStateCond(w);
    EXPECT_EQ(w, QLatin1String(c.where));
    main.UpdateCaptions();
    EXPECT_EQ(main.MainDataCaption, TWageVQParams::HasMainDataCaption(c.mode));
  }

  // The control report's rows are the server's: nothing joined or dropped.
  auto pre = WDataPatDD().MakeMainRepDDMngr(1);
  TWMainParams simplified(true, true);
  simplified.ApplyToMonth(2, pre->MstDSD());
  simplified.ApplyToMonthDepts(2, QStringLiteral("1"), pre->MstDSD());
  EXPECT_TRUE(pre->MstDSD()->SQLPostfix.isEmpty());
  auto rep = WDataPatDD().MakeMainRepDDMngr0();
  main.ArtStates = 3;
  main.MainLogKeys = QStringLiteral("7,8");
  // main still holds mode 2 and HideBPedRecs from the last case. Neither shows up in the join
  // below, because they belong to the where text. Month, runs and departments go into the join, so
  // a person without a matching record keeps his row.
  main.ApplyToMonthDepts(2, QStringLiteral("1,2"), rep->MstDSD());
  EXPECT_EQ(
      rep->MstDSD()->FindJoinTable(QStringLiteral("_WMainInf"))->JoinExp,
      QStringLiteral("(mi_FixKey = fi_Key) and (mi_Month = 2) AND (mi_MainLogKey in (7,8)) AND (mi_Dept in (1,2))"));
  // The month is a constant of the statement, so it is filled even where no main record was
  // joined.
  EXPECT_EQ(rep->MstDSD()->FindField(QStringLiteral("mi_Month"))->SQLExpr, QStringLiteral("2"));
  auto bpwr = WDataPatDD().MakeBPWRInfDDMngr();
  main.MainLogKeys = QStringLiteral("AA");
  // Here the main record is found by its key, so person and month do not appear in the join.
  main.ApplyToBPWRInf(1, 3, bpwr->MstDSD());
  EXPECT_EQ(bpwr->MstDSD()->FindJoinTable(QStringLiteral("_WMainInf"))->JoinExp,
            QStringLiteral("bpwri_MainKey = mi_Key"));

  TWMstOUParams units;
  struct LevelCase {
    bool byLevel, earlier;
    const char* cond;
    const char* caption;
  };
  // Level is 2 throughout. Without ByLevel the level is ignored and only units with ou_CDC 0
  // count; with it, WithEarlierLeaves adds such units of lower level numbers, and without that the
  // level alone decides.
  const LevelCase levels[] = {
      {false, true, "ou_CDC = 0", "عملياتي (سطح آخر)"},
      {true, true, "(ou_Level = 2) or ((ou_Level < 2) and (ou_CDC = 0))", "سطح 2 (يا عملياتي سطوح قبل)"},
      {true, false, "ou_Level = 2", "سطح 2"},
  };
  units.Level = 2;
  for (const LevelCase& c : levels) {
    units.ByLevel = c.byLevel;
    units.WithEarlierLeaves = c.earlier;
    EXPECT_EQ(units.LevelCondition(), QLatin1String(c.cond));
    units.UpdateCaptions();
    EXPECT_EQ(units.PositionCaption, QString::fromUtf8(c.caption));
  }

  TWTransParams events(kind, false);
  // A new object starts with a date of its own, as plain.FromDate shows below; 0 takes that bound
  // away.
  events.FromDate = 0;
  events.FromSeriesNum = QStringLiteral("2/5");
  events.ConfirmState = 2;
  events.ArtState = 1;
  QString w;
  events.AddWhere(w);
  // Only the confirmation and article parts are compared, ConfirmState 2 giving unconfirmed events
  // and ArtState 1 those with an article, since w also holds the series condition.
  EXPECT_TRUE(w.contains(QStringLiteral("(wtr_Confirmed = 0) AND (wtr_ArtKey is not null)"))) << w.toStdString();
  EXPECT_TRUE(w.contains(QStringLiteral("wtr_Series"))) << w.toStdString();
  EXPECT_EQ(events.TransKindName, QStringLiteral("contract"));
  // Objects of no kind copy freely; two kinds that differ refuse.
  TWTransParams none(-1, false), other(-1, false);
  other.ArtState = 2;
  none.Assign(other);
  EXPECT_EQ(none.ArtState, 2);
  EXPECT_NO_THROW(events.Assign(none));
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (4, 'plain')");
  // The row has to exist before the object is constructed, because the constructor reads the kind.
  // It was inserted without the contract mark.
  TWTransParams plain(conn->scalar("select trk_Key from _WTransKinds where trk_Code = 4").toInt(), false);
  EXPECT_FALSE(plain.IsContract);
  EXPECT_GT(plain.FromDate, 0);
  EXPECT_EQ(Refusal([&] { plain.Assign(events); }), QString::fromLatin1(SWTransKindMismatch));
}

// The check may leave a number as it is, replace it by a chosen person's or abort. The dialog and
// the chooser are both answered by the test, so each path is taken without a user.
TEST_P(WageParamsDbTest, ATypedPersonnelNumberIsCheckedForTheMonth) {
  int chosenCalls = 0;
  // The chooser is global and captures local variables by reference, so it has to be taken out
  // again before the test ends.
  SetWFixChooser([&](const QString& depts, int64_t& num, int& fixKey, int, int, int) {
    ++chosenCalls;
    EXPECT_EQ(depts, QStringLiteral("AA"));
    num = 2;
    fixKey = key(2);
    return true;
  });
  struct Case {
    int64_t typed;
    int kind;
    const char* answer;  // nullptr: no question
    const char* question;
    int64_t num;  // after; -1: aborted
  };
  // The run's own facility (1082) the user lacks; the rows of other
  // departments he reads.
  withoutFacilities({1082});
  const QString missing = QStringLiteral("پرسنل با شماره \"99\" وجود ندارد. \rآيا مايل به انتخاب پرسنل ميباشيد؟");
  // 0 passes without a question. 99 has no person: "No" aborts, "Yes" calls the chooser, which
  // puts 2 in its place. 3 exists but is in a department the user does not have, and "No" aborts
  // there too.
  const Case cases[] = {
      {0, 0, nullptr, "", 0},
      {99, 0, "No", "missing", -1},
      {99, 0, "Yes", "missing", 2},
      // Person 3 belongs to department 2, not the user's.
      {3, 0, "No", "other", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QString shown;
    // Armed only where a question is expected. A timer left over would fire in a later case's
    // dialog and write to a text that no longer exists.
    if (c.answer)
      wpdAnswer(&shown, c.answer);
    int64_t num = c.typed;
    int fixKey = -5;
    const QString r = Refusal([&] { TWDataPatDD_DM::CheckFixNumForMonth(num, fixKey, 2, 1082, c.kind); });
    EXPECT_EQ(r, c.num < 0 ? QStringLiteral("abort") : QString());
    if (c.num >= 0)
      EXPECT_EQ(num, c.num);
    if (QLatin1String(c.question) == QLatin1String("missing"))
      EXPECT_EQ(shown, missing);
    else if (QLatin1String(c.question) == QLatin1String("other"))
      EXPECT_TRUE(shown.contains(QStringLiteral("مربوط به بخش ديگري است"))) << shown.toStdString();
  }
  // One case answers "Yes", so any other path into the chooser would raise this count.
  EXPECT_EQ(chosenCalls, 1);
  SetWFixChooser({});
}

// A typed code that names a unit sets the key directly; one that does not goes to the chooser.
// Both ways the key, the code and the name belong to one row and have to follow each other.
TEST_P(WageParamsDbTest, AUnitCodeIsTypedOrChosenAndItsNameEmptiedUnlinks) {
  const int leaf = conn->scalar("select ou_Key from _WOrgUnits where ou_Code = '11'").toInt();
  QStringList asked;
  // Keeps what was typed, so the test can tell whether and with which text the chooser was called.
  SetWOrgUnitChooser([&](QString& code, int& unitKey) {
    asked << code;
    unitKey = leaf;
    return true;
  });
  auto m = WDataPatDD().MakeFixInfDDMngr();
  TDynamicCDS& ds = open(*m, [](TDataSetDef* def) {
    for (const char* name : {"fi_OrgUnitKey", "fi_OrgUnitCode", "fi_OrgUnitName", "fi_Dept"}) {
      QString n = QLatin1String(name);
      def->UseField(n, nullptr, QString());
    }
  });
  ASSERT_TRUE(ds.Locate(QStringLiteral("fi_Num"), 2, {}));
  ds.Edit();
  TField* unit = ds.FieldByName(QStringLiteral("fi_OrgUnitKey"));
  TField* code = ds.FieldByName(QStringLiteral("fi_OrgUnitCode"));
  // A code of a unit: no chooser.
  code->SetText(QStringLiteral("1"));
  // SetText acts as typing does: the code is looked up and the key of the root takes the place of
  // the leaf's.
  EXPECT_EQ(unit->AsInteger(), conn->scalar("select ou_Key from _WOrgUnits where ou_Code = '1'").toInt());
  EXPECT_TRUE(asked.isEmpty());
  // A code's head: the choice is kept, the text dropped silently.
  EXPECT_EQ(Refusal([&] { code->SetText(QStringLiteral("1/")); }), QStringLiteral("abort"));
  // The abort stops the typed "1/" from being stored, but the unit chosen before it has already
  // been set.
  EXPECT_EQ(unit->AsInteger(), leaf);
  EXPECT_EQ(asked, QStringList{QStringLiteral("1/")});
  EXPECT_EQ(ds.FieldByName(QStringLiteral("fi_OrgUnitName"))->AsString(), QStringLiteral("leaf"));
  // An emptied name unlinks the unit.
  ds.FieldByName(QStringLiteral("fi_OrgUnitName"))->SetAsString(QString());
  EXPECT_TRUE(unit->IsNull());
  ds.Cancel();
  // The chooser refers to asked and leaf, which end with this test.
  SetWOrgUnitChooser({});
}

TEST_P(WageParamsDbTest, AKeyFillsItsJoinedColumnsOrIsRefusedWithItsTablesText) {
  auto m = WDataPatDD().MakeFixInfDDMngr();
  TDynamicCDS& ds = open(*m, [](TDataSetDef* def) {
    for (const char* name : {"fi_Dept", "fi_DeptName", "fi_DetKey", "fi_ICKey", "fi_ICCode"}) {
      QString n = QLatin1String(name);
      def->UseField(n, nullptr, QString());
    }
  });
  ASSERT_TRUE(ds.Locate(QStringLiteral("fi_Num"), 1, {}));
  ds.Edit();
  // The name column is joined from the departments; setting the key has to fill it at once,
  // without reopening the dataset.
  ds.FieldByName(QStringLiteral("fi_Dept"))->SetAsInteger(2);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("fi_DeptName"))->AsString(), QStringLiteral("two"));
  struct Case {
    const char* field;
    const char* message;
  };
  // Each key field reports with the text of its own table, so a mix-up between two lookups shows
  // as a wrong message.
  const Case cases[] = {{"fi_Dept", SWDeptNotFound}, {"fi_DetKey", SWDetNotFound}, {"fi_ICKey", SWICNotFound}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(Refusal([&] { ds.FieldByName(QLatin1String(c.field))->SetAsInteger(987654); }),
              QString::fromUtf8(c.message));
  }
  // Finished here because the next open() destroys this dataset, and ds with it.
  ds.Cancel();
  // An event's users by their three columns.
  conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, wtr_Inserter) "
                               "select min(fi_Key), 1, ?, ?, (select min(u_Num) from _Users) from _WFixInf")
                    .arg(kind),
                {DbValue::fromDateTime(app->GetWageMonthStart(2)), DbValue::fromDateTime(app->GetWageMonthStart(2))});
  auto events = WDataPatDD().MakeTransListDDMngr(kind);
  TDynamicCDS& ev = open(*events, [](TDataSetDef* def) {
    for (const char* name : {"wtr_Inserter", "wtr_InserterName", "wtr_FixKey"}) {
      QString n = QLatin1String(name);
      def->UseField(n, nullptr, QString());
    }
  });
  // Just one event was inserted, for the person with the lowest key. The edits below need that
  // row, so the test stops if it is missing.
  ASSERT_EQ(ev.RecordCount(), 1);
  ev.Edit();
  EXPECT_EQ(Refusal([&] { ev.FieldByName(QStringLiteral("wtr_Inserter"))->SetAsInteger(987654); }),
            QString::fromUtf8(SWUserNotFound));
  EXPECT_EQ(Refusal([&] { ev.FieldByName(QStringLiteral("wtr_FixKey"))->SetAsInteger(987654); }),
            QString::fromUtf8(SWFixNotFound));
  // An existing user is accepted after the refusals, which also shows that a refused key leaves
  // the row open for editing.
  ev.FieldByName(QStringLiteral("wtr_Inserter"))->SetAsInteger(conn->scalar("select max(u_Num) from _Users").toInt());
  EXPECT_EQ(ev.FieldByName(QStringLiteral("wtr_InserterName"))->AsString(),
            conn->scalar("select u_Name from _Users where u_Num = (select max(u_Num) from _Users)").toString());
  ev.Cancel();
}

// The tests above are written for a parameter and run only through an instantiation of the suite.
VIVUR_ACC_ROADS(WageParamsDbTest);
