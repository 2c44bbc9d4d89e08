// Payroll dataset definitions against a database on both backends. The
// statement the dynamic provider builds from a definition reads an
// enumeration's member with its account and detail, the back-pay
// differences of no run (nulls) and of a run list (their sums), and the
// run-time columns' new, difference and old values. A dataset bound to a
// definition, with the application in process or over vivur-server: a new
// enumeration key refreshes its ten lookups from the server, a key naming
// nothing is refused, and an amount's bounds refuse what the user's
// definition refuses.
#include "client/tests/AccAppServerFixture.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

namespace {

class WDataSetDefDbTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    conn->executeBatch(
        "insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '11', 1, 'cash'); "
        "insert into _Dets (det_Num, det_Code, det_Level, det_Name) values (1, '501', 1, 'ali'); "
        "insert into _Units (ut_Code, ut_Name) values (3, 'kg'); "
        "insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'grades'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->execute(
        "insert into _WEnums (en_GroupKey, en_Code, en_Name, en_OName, en_AccKey, en_DetKey) "
        "select eg_Key, 4, 'senior', 'sr', (select acc_Key from _Accs), (select det_Key from _Dets) "
        "from _WEnumGroups");
    conn->execute("insert into _WEnums (en_GroupKey, en_Code, en_Name) select eg_Key, 5, 'junior' from _WEnumGroups");
    conn->beginTransaction();
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_EnumGroupKey) "
        "select 1, 12, 'grade', 6, eg_Key from _WEnumGroups");
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (2, 8, 'unit', 8)");
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_AmntUnitFieldKey, fd_RangeCtrl, "
        "fd_MinCurr, fd_MaxCurr) select 3, 3, 'weight', 2, fd_Key, 3, 10000000, 50000000 from _WFixDef "
        "where fd_Num = 8");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'pay', 0)");
    for (auto [num, type] : {std::pair{12, wdtEnum}, {8, wdtAmntUnit}, {3, wdtQuantity}})
      WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, num, type});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 20, wdtAmount});
    conn->commit();
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI12, fi_FI8, "
        "fi_FI3) select 1, 1, 'p', 'n', ?, ou_Key, (select en_Key from _WEnums where en_Code = 4), "
        "(select ut_Num from _Units), 20000 from _WOrgUnits",
        {DbValue(kUserDept)});
  }
  // A salary record of the person and three back-pay runs of it (the logs
  // name a user, made after the database).
  void prepareUsers() override {
    AccAppServerTest::prepareUsers();
    conn->execute(
        "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
        "select ?, min(u_Num), 4, 'r' from _Users",
        {DbValue::fromDateTime(46000)});
    conn->execute(
        "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime, mi_MA20) "
        "select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, 4, ?, 3000000 from _WFixInf, _WMainLog",
        {DbValue::fromDateTime(46000)});
    for (int amount : {100000, 200000, 400000}) {
      conn->execute(
          "insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) "
          "select ?, min(u_Num), 4, 'bp' from _Users",
          {DbValue::fromDateTime(46000)});
      conn->execute(
          "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month, bpi_MA20) "
          "select (select max(bpl_Key) from _WBPLog), mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, 4, ? from _WMainInf",
          {DbValue(amount)});
    }
  }
  // The field managers load at the login.
  void prepareApp(TTestAccApp& a) override {
    AccAppServerTest::prepareApp(a);
    RegisterWDataSetDefClasses();
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(a);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsLoggedIn());
    ASSERT_EQ(WCltFieldMngrs().Fix.Count(), 3);
  }
  void TearDown() override {
    ds.reset();
    if (dd)
      dd->Free();
    if (app && app->IsLoggedIn())
      app->LogoutCurrent();
    AccAppServerTest::TearDown();
  }
  // A data definition over the table; `build` adds its columns.
  TWDataSetDef* define(const char* table, const char* keyField, const std::function<void(TWDataSetDef*)>& build) {
    if (dd)
      dd->Free();
    dd = Create<TDataDef>(nullptr);
    auto* def = Create<TWDataSetDef>(dd, nullptr);
    def->TableName = QString::fromLatin1(table);
    TDDField* key = def->Fields()->Add();
    key->FieldName = QString::fromLatin1(keyField);
    key->SetDataType(dftInteger);
    key->ReadOnly = true;
    key->AlwaysUsed = true;
    build(def);
    dd->SetDataSetDef(def);
    for (int i = 0; i < def->Fields()->Count(); ++i)
      def->SetFieldUsed(i, true);
    return def;
  }
  // The first row of the statement the provider builds from the
  // definition, as "column=value" texts of the columns named.
  QString select(std::initializer_list<const char*> columns) {
    TDOMDocument doc;
    EXPECT_TRUE(doc.loadXML(dd->GetXML(false)));
    TDynamicDSP dsp;
    dsp.SetDialect(DbDialect::forBackend(std::get<0>(GetParam())));
    const QString sql = dsp.BuildStatement(doc.documentElement().selectSingleNode(QStringLiteral("DSD")));
    auto cur = conn->query(sql);
    if (!cur->next())
      return QStringLiteral("no row");
    QStringList out;
    for (const char* c : columns) {
      const int i = cur->fieldIndex(QString::fromLatin1(c));
      out << (i < 0                    ? QStringLiteral("(none)")
              : cur->value(i).isNull() ? QStringLiteral("-")
                                       : cur->value(i).toString());
    }
    return out.join(QLatin1Char('|'));
  }
  // A client dataset bound to the definition, on a new row.
  TClientDataSet& bound() {
    ds = std::make_unique<TClientDataSet>();
    dd->_DataSetDef()->BindToDataSet(ds.get(), false);
    ds->CreateDataSet();
    ds->Append();
    return *ds;
  }
  QString text(const char* field) const {
    TField* f = ds->FindField(QString::fromLatin1(field));
    return !f ? QStringLiteral("(none)") : f->IsNull() ? QStringLiteral("-") : f->AsString();
  }
  template <class F>
  QString refusal(F&& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  int number(const char* sql) { return conn->scalar(QString::fromLatin1(sql)).toInt(); }

  TDataDef* dd = nullptr;
  std::unique_ptr<TClientDataSet> ds;
};

}  // namespace

TEST_P(WDataSetDefDbTest, TheStatementOfAnEnumerationReadsItsMemberAccountAndDetail) {
  define("_WFixInf", "fi_Key", [](TWDataSetDef* def) { def->AddFixFields(true, false, false); });
  EXPECT_EQ(select({"fi_FI12Code", "fi_FI12Name_", "fi_FI12CodeName", "fi_FI12OName_", "fi_FI12AccCode",
                    "fi_FI12AccName", "fi_FI12DetCode", "fi_FI12DetName", "fi_FI8Code", "fi_FI8Name_"}),
            QStringLiteral("4|senior|(4)  senior|sr|11|cash|501|ali|3|kg"));
  conn->execute("update _WFixInf set fi_FI12 = (select en_Key from _WEnums where en_Code = 5)");
  EXPECT_EQ(select({"fi_FI12Code", "fi_FI12Name_", "fi_FI12AccCode", "fi_FI12DetName"}),
            QStringLiteral("5|junior|-|-"));
}

TEST_P(WDataSetDefDbTest, ANewEnumerationKeyRefreshesItsLookupsFromTheServer) {
  define("_WFixInf", "fi_Key", [](TWDataSetDef* def) { def->AddFixFields(true, true, false); });
  TClientDataSet& row = bound();
  const char* const lookups[] = {"fi_FI12Code",    "fi_FI12Name_",   "fi_FI12CodeName", "fi_FI12OName_",
                                 "fi_FI12AccCode", "fi_FI12AccName", "fi_FI12DetCode",  "fi_FI12DetName"};
  auto all = [&] {
    QStringList out;
    for (const char* f : lookups)
      out << text(f);
    return out.join(QLatin1Char('|'));
  };
  TField* grade = row.FieldByName(QStringLiteral("fi_FI12"));
  grade->SetAsInteger(number("select en_Key from _WEnums where en_Code = 4"));
  EXPECT_EQ(all(), QStringLiteral("4|senior|(4)  senior|sr|11|cash|501|ali"));
  // Another member: its own columns, no account or detail.
  grade->SetAsInteger(number("select en_Key from _WEnums where en_Code = 5"));
  EXPECT_EQ(all(), QStringLiteral("5|junior|(5)  junior|-|-|-|-|-"));
  // A typed code finds its member; an unknown one clears the key and its lookups.
  row.FieldByName(QStringLiteral("fi_FI12Code"))->SetText(QStringLiteral("4"));
  EXPECT_EQ(grade->AsInteger(), number("select en_Key from _WEnums where en_Code = 4"));
  EXPECT_EQ(all(), QStringLiteral("4|senior|(4)  senior|sr|11|cash|501|ali"));
  row.FieldByName(QStringLiteral("fi_FI12Code"))->SetText(QStringLiteral("77"));
  EXPECT_TRUE(grade->IsNull());
  EXPECT_EQ(all(), QStringLiteral("-|-|-|-|-|-|-|-"));
  // A key that names no member is refused and the column keeps its value.
  grade->SetAsInteger(number("select en_Key from _WEnums where en_Code = 5"));
  EXPECT_EQ(refusal([&] { grade->SetAsInteger(9999); }), QString::fromUtf8(SWEnumMemberNotFound));
  EXPECT_EQ(grade->AsInteger(), number("select en_Key from _WEnums where en_Code = 5"));
  EXPECT_EQ(text("fi_FI12Name_"), QStringLiteral("junior"));
}

TEST_P(WDataSetDefDbTest, AQuantitysBoundsAreTheDefinedAmounts) {
  define("_WFixInf", "fi_Key", [](TWDataSetDef* def) { def->AddFixFields(true, true, false); });
  TField* weight = bound().FieldByName(QStringLiteral("fi_FI3"));
  // The definition allows 1000 to 5000.
  struct Case {
    const char* value;
    bool taken;
  };
  for (const Case& c : {Case{"5000.0001", false}, Case{"999.9999", false}, Case{"5000", true}, Case{"1000", true}}) {
    const QString refused = refusal([&] { weight->SetAsCurrency(Currency::fromString(QString::fromLatin1(c.value))); });
    EXPECT_EQ(refused.isEmpty(), c.taken) << c.value << " " << refused.toStdString();
  }
  EXPECT_EQ(weight->AsCurrency(), Currency::fromString(QStringLiteral("1000")));
}

TEST_P(WDataSetDefDbTest, TheBackPaySubQueryAndTheRunTimeColumnsReadTheirValues) {
  const int first = number("select min(bpl_Key) from _WBPLog");
  const int second = first + 1;
  struct Case {
    QString keys;
    int mode;
    // mi_MA20 | mi_DM20 | mi_OM20 | mi_RM20 as stored (ten-thousandths):
    // 300 in the main record, 10, 20 and 40 in the three runs.
    const char* expected;
  };
  const Case cases[] = {
      {QStringLiteral("-1"), 0, "3000000|-|3000000|3000000"},
      {QStringLiteral("%1,%2").arg(first).arg(second), 1, "3000000|300000|2700000|300000"},
      {QString(), 2, "3000000|700000|2300000|2300000"},
      {QString::number(second), 0, "3000000|200000|2800000|3000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.toStdString());
    define("_WMainInf", "mi_Key", [&](TWDataSetDef* def) {
      def->AddMainFields(true, false, false);
      def->AddJoin(QStringLiteral("_BPSQ"), QString::fromLatin1(SWRunTime), QString(), QString::fromLatin1(SWRunTime),
                   true, jkLeftOuter);
      def->AddDiffMainFields(false, false);
      def->AddOldMainFields(false, false);
      def->AddRTMainFields(false, false);
      def->SetBPSubQueryByMain(c.keys, 0);
      def->SetRunTimeMode(c.mode);
    });
    EXPECT_EQ(select({"mi_MA20", "mi_DM20", "mi_OM20", "mi_RM20"}), QString::fromLatin1(c.expected));
  }
}

TEST_P(WDataSetDefDbTest, AnOtherProgramGivesItsVariablesOrItsMessage) {
  TWSymbols good, stale;
  good.Add(wstVar, 23, true, QStringLiteral("total"));
  good.Add(wstFix, 3, false, QString());
  stale.Add(wstFix, 99, false, QString());
  QString goodText, staleText;
  good.SaveToXMLText(goodText);
  stale.SaveToXMLText(staleText);
  const struct {
    int code;
    QString symbols;
  } programs[] = {{1, goodText}, {2, QString()}, {3, staleText}};
  for (const auto& p : programs)
    conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols) values (?, ?, ?)",
                  {DbValue(p.code), DbValue(QStringLiteral("prg%1").arg(p.code)),
                   p.symbols.isEmpty() ? DbValue() : DbValue(p.symbols)});
  auto keyOf = [&](int code) {
    return conn->scalar(QStringLiteral("select op_Key from _WOtherPrgs where op_Code = ?"), {DbValue(code)}).toInt();
  };
  TWDDParams params;
  params.MstBaseGroup = 1;
  params.FieldsOnly = true;
  auto mngr = TWDDMngr::New(params);
  TWDataSetDef* def = mngr->MstDSD();
  mngr->LoadRunProgramVars(keyOf(1));
  ASSERT_NE(def->FindField(QStringLiteral("var_VAR23")), nullptr);
  // Loading marks nothing.
  EXPECT_FALSE(def->FindField(QStringLiteral("fi_FI3"))->AlwaysUsed);
  auto message = [&](int key) { return refusal([&] { mngr->LoadRunProgramVars(key); }); };
  EXPECT_EQ(message(keyOf(1) + 100), QString::fromUtf8(SWRepPrgNotFound));
  EXPECT_EQ(message(keyOf(2)), Format(QString::fromUtf8(SWPrgNotCompiled), {2, QStringLiteral("prg2")}));
  // A program that is not there or not compiled leaves the columns as they were.
  EXPECT_NE(def->FindField(QStringLiteral("var_VAR23")), nullptr);
  // A stale one has had them taken away before its check failed.
  EXPECT_EQ(message(keyOf(3)), Format(QString::fromUtf8(SWPrgFieldsChanged), {3, QStringLiteral("prg3")}));
  EXPECT_EQ(def->FindField(QStringLiteral("var_VAR23")), nullptr);
  mngr->LoadRunProgramVars(keyOf(1));
  EXPECT_NE(def->FindField(QStringLiteral("var_VAR23")), nullptr);
  // No program: no variables.
  mngr->LoadRunProgramVars(0);
  EXPECT_EQ(def->FindField(QStringLiteral("var_VAR23")), nullptr);
}

// The patterns are made before the application object; a manager made
// after the login binds their department lookups to its list.
TEST_P(WDataSetDefDbTest, APatternsDepartmentLookupReadsTheApplicationsList) {
  TDataSetDef* pattern = Create<TDataSetDef>(nullptr);
  pattern->SetName(QStringLiteral("dsd_WMainInfPatRO"));
  TDDField* lu = pattern->Fields()->Add();
  lu->FieldName = QStringLiteral("mi_DeptNameLU");
  lu->SetKind(dfkLookUp);
  lu->KeyFields = QStringLiteral("mi_Dept");
  lu->LookupKeyFields = QStringLiteral("dpt_Num");
  lu->LookupResultField = QStringLiteral("dpt_Name");
  SetWDDPatternSource([pattern](const QString& name) { return name == pattern->Name() ? pattern : nullptr; });
  TWDDParams params;
  params.MstBaseGroup = 3;
  auto mngr = TWDDMngr::New(params);
  const TDDField* copy = mngr->MstDSD()->FindField(QStringLiteral("mi_DeptNameLU"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->LookupDataSet, static_cast<TDataSet*>(app->DeptsDS()));
  EXPECT_EQ(lu->LookupDataSet, nullptr);
  SetWDDPatternSource({});
  mngr.reset();
  pattern->Free();
}

VIVUR_ACC_ROADS(WDataSetDefDbTest);
