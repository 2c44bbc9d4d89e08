// The rules of the account and detail trees that a write through any
// provider or procedure meets, on both backends and both roads: one class
// change per apply, the tables that keep a row a leaf in its department
// (one check per referring table), the supplementary data of a class, the
// allowed details of an account as the print fields read them, and the
// operation patterns' constraints.
#include "core/AccSrvErrorsU.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "server/AccTreeProcs.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

class AccTreeRules : public ServerRequestsTest {
 protected:
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    ServerSchema::registerFunctions();  // before the connections open
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one'), (2, 'two')"));
    conn->execute(QStringLiteral("update _Users set u_Dept = 1"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  int detail(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Dets(), v); }
  int account(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Accs(), v); }
  int kindOf(int det) { return number(QStringLiteral("select det_Kind from _Dets where det_Key = ?"), {DbValue(det)}); }

  // Detail rows as a client writes them: key, class, digit count,
  // department-free flag, department.
  static inline const std::vector<TDefField> kDetFields = {
      {"det_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
      {"det_Kind", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"det_ChildrenDigitCount", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"det_DeptFree", TFieldType::ftInteger, dftInteger, pfInUpdate},
      {"det_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate}};
  std::vector<QVariant> stored(int det) {
    auto cur = conn->query(QStringLiteral("select det_Key, det_Kind, det_ChildrenDigitCount, det_DeptFree, det_Dept from _Dets "
                                          "where det_Key = ?"),
                           {DbValue(det)});
    std::vector<QVariant> row;
    if (cur->next())
      for (int i = 0; i < 5; ++i)
        row.push_back(cur->value(i).toVariant());
    return row;
  }
  // One change of the column (1 class, 2 digit count, 3 free, 4 department)
  // of each detail, in one apply; the messages of the refused rows.
  QStringList change(const std::vector<std::pair<int, std::vector<std::pair<int, QVariant>>>>& rows, int maxErrors = -1,
                     int client = 1) {
    TDelta delta;
    delta.Columns = columns(kDetFields);
    uint32_t id = 1;
    for (const auto& [det, changes] : rows)
      delta.Rows.push_back(modified(id++, stored(det), changes));
    QStringList messages;
    const Client& c = clients[size_t(client)];
    if (maxErrors == -1) {
      apply(c, definition(104, QStringLiteral("_Dets"), kDetFields), delta, &messages);
    } else {
      int errors = 0;
      QString own = QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>").arg(c.Sid).arg(definition(104, QStringLiteral("_Dets"), kDetFields));
      TApplyResult r = TApplyResult::Decode(c.Server->AS_ApplyUpdates(QString::fromLatin1(TheDSPName), delta.Encode(), maxErrors, errors, own));
      for (const TApplyRowResult& row : r.Rows)
        if (row.Failed)
          messages << row.Message;
    }
    return messages;
  }
};

// Registers a table for the test and takes it away again.
struct TableReference {
  const TAccTreeSpec& tree;
  QString table;
  TableReference(const TAccTreeSpec& t, const TAccTreeReference& r) : tree(t), table(r.Table) { AccTrees::AddReference(t, r); }
  ~TableReference() { AccTrees::RemoveReference(tree, table); }
};
struct ClassData {
  QString table;
  explicit ClassData(const TDetClassData& d) : table(d.Table) { AccTrees::AddClassData(d); }
  ~ClassData() { AccTrees::RemoveClassData(table); }
};

}  // namespace

// A class changes one detail at a time: the second change of one apply is
// refused, and an apply that stops at its first error keeps neither.
TEST_P(AccTreeRules, OneClassChangePerApply) {
  for (int client : {0, 1}) {
    const int a = detail({{"det_num", 11 + 3 * client}, {"det_name", "a"}});
    const int b = detail({{"det_num", 12 + 3 * client}, {"det_name", "b"}});
    QStringList messages = change({{a, {{1, 3}}}, {b, {{1, 3}}}}, 0, client);
    ASSERT_EQ(messages.size(), 1) << clients[size_t(client)].Name;
    EXPECT_TRUE(messages[0].contains(QLatin1String("_CannotChangeDetKindInMultiUpdate"))) << messages[0].toStdString();
    EXPECT_EQ(kindOf(a), 0);
    EXPECT_EQ(kindOf(b), 0);
    messages = change({{a, {{1, 3}}}, {b, {{1, 3}}}}, -1, client);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(kindOf(a), 3);
    EXPECT_EQ(kindOf(b), 0);
    // One by one, and with other changes beside, they pass.
    EXPECT_TRUE(change({{b, {{1, 3}}}, {a, {{2, 2}}}}, -1, client).isEmpty());
    EXPECT_EQ(kindOf(b), 3);
    // A class that its child does not share is refused first.
    detail({{"det_parentkey", a}, {"det_num", 1}, {"det_name", "c"}, {"det_kind", 3}});
    messages = change({{a, {{1, 4}}}}, -1, client);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("_DetKindMismatchWithParentOrChild"))) << messages[0].toStdString();
  }
}

// Each table that names details keeps them leaves in their departments
// with its own error names, voucher lines first; a table without one of
// the rules leaves that change free.
TEST_P(AccTreeRules, EveryReferringTableHasItsOwnCheck) {
  DbSchemaRunner(*conn).runScript(QStringLiteral(
      "CREATE TABLE _TstCostLines (tcl_Key {IDENTITY}, tcl_Det1Key INTEGER, tcl_Det2Key INTEGER)\nGO\n"
      "CREATE TABLE _TstContracts (tct_Key {IDENTITY}, tct_DetKey INTEGER)"));
  TableReference lines(AccTrees::Dets(), {QStringLiteral("_TstCostLines"), {QStringLiteral("tcl_Det1Key"), QStringLiteral("tcl_Det2Key")},
                                          QStringLiteral("_DetWithTstCostLineShouldBeLeaf"),
                                          QStringLiteral("_CantChangeDeptOfDetWithTstCostLine")});
  TableReference contracts(AccTrees::Dets(), {QStringLiteral("_TstContracts"), {QStringLiteral("tct_DetKey")},
                                              QStringLiteral("_DetWithTstContractShouldBeLeaf"), QString()});
  const int inLines = detail({{"det_num", 11}, {"det_name", "a"}});
  const int inContract = detail({{"det_num", 12}, {"det_name", "b"}});
  const int inBoth = detail({{"det_num", 13}, {"det_name", "c"}});
  const int free = detail({{"det_num", 14}, {"det_name", "d"}});
  conn->execute(QStringLiteral("insert into _TstCostLines (tcl_Det2Key) values (?), (?)"), {DbValue(inLines), DbValue(inBoth)});
  conn->execute(QStringLiteral("insert into _TstContracts (tct_DetKey) values (?), (?)"), {DbValue(inContract), DbValue(inBoth)});
  // A voucher line names inBoth as well.
  conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'x')"));
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (1, 1, ?, 1)"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Det3Key) values (?, ?, ?)"),
                {DbValue(number(QStringLiteral("select max(art_Key) from _Arts"))),
                 DbValue(number(QStringLiteral("select max(acc_Key) from _Accs"))), DbValue(inBoth)});
  const struct {
    int det;
    int column;
    QVariant value;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {inLines, 2, 2, "_DetWithTstCostLineShouldBeLeaf"},
      {inLines, 3, 0, "_CantChangeDeptOfDetWithTstCostLine"},
      {inContract, 2, 2, "_DetWithTstContractShouldBeLeaf"},
      {inContract, 3, 0, nullptr},  // no department rule for contracts
      {inBoth, 2, 2, "_DetWithTransShouldBeLeaf"},
      {inBoth, 3, 0, "_CantChangeDeptOfDetWithTrans"},
      {free, 2, 2, nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, QVariant>> changes{{c.column, c.value}};
    if (c.column == 3)
      changes.push_back({4, 1});
    const QStringList messages = change({{c.det, changes}});
    if (!c.error) {
      EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char(' ')).toStdString();
      continue;
    }
    ASSERT_EQ(messages.size(), 1) << c.error;
    EXPECT_TRUE(messages[0].contains(QLatin1String(c.error))) << messages[0].toStdString();
  }
  // The department procedure asks the same tables.
  const Reply r = request(clients[1], 140, {{"Det", inLines}, {"Dpt", 2}});
  EXPECT_TRUE(r.ErrStr.contains(QLatin1String("_CantChangeDeptOfDetWithTstCostLine"))) << r.ErrStr.toStdString();
  EXPECT_EQ(number(QStringLiteral("select det_DeptFree from _Dets where det_Key = ?"), {DbValue(inLines)}), 1);
}

// A detail with supplementary data of its class keeps the class; a move
// under a group of another class (request 137) gives the subtree that
// class and drops the data, with no class check.
TEST_P(AccTreeRules, ClassDataStaysWithItsClassUnlessTheDetailMoves) {
  DbSchemaRunner(*conn).runScript(QStringLiteral("CREATE TABLE _TstProjects (tp_Key {IDENTITY}, tp_DetKey INTEGER)"));
  ClassData projects({4, QStringLiteral("_TstProjects"), QStringLiteral("tp_DetKey"),
                      QStringLiteral("_CannotChangeKindOfProjectDetailWithAuxData")});
  const int plans = detail({{"det_num", 20}, {"det_name", "projects"}, {"det_childrendigitcount", 2}, {"det_kind", 4}});
  const int bridge = detail({{"det_parentkey", plans}, {"det_num", 1}, {"det_name", "bridge"}, {"det_kind", 4},
                             {"det_childrendigitcount", 1}});
  const int phase = detail({{"det_parentkey", bridge}, {"det_num", 1}, {"det_name", "phase"}, {"det_kind", 4}});
  const int people = detail({{"det_num", 21}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
  const int lone = detail({{"det_num", 22}, {"det_name", "lone"}, {"det_kind", 4}});
  conn->execute(QStringLiteral("insert into _TstProjects (tp_DetKey) values (?), (?), (?)"),
                {DbValue(bridge), DbValue(phase), DbValue(lone)});
  QStringList messages = change({{lone, {{1, 0}}}});
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QLatin1String("_CannotChangeKindOfProjectDetailWithAuxData"))) << messages[0].toStdString();
  EXPECT_EQ(kindOf(lone), 4);
  // Moved under the people, the bridge and its phase become people.
  const Reply r = request(clients[1], 137, {{"Det", bridge}, {"Par", people}});
  ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  EXPECT_EQ(kindOf(bridge), 1);
  EXPECT_EQ(kindOf(phase), 1);
  EXPECT_EQ(text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(phase)}), QStringLiteral("21011"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _TstProjects")), 1) << "the lone project keeps its data";
  // A move within the class keeps the data.
  conn->execute(QStringLiteral("insert into _TstProjects (tp_DetKey) values (?)"), {DbValue(bridge)});
  ASSERT_EQ(request(clients[1], 137, {{"Det", bridge}, {"Par", -1}}).ErrNo, 0);
  EXPECT_EQ(kindOf(bridge), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _TstProjects")), 2);
}

// The allowed details of one level of an account, code and name in code
// order, joined by the separator; empty when there is none.
TEST_P(AccTreeRules, AllowedDetailsReadAsOneText) {
  const int acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
  const int second = detail({{"det_num", 12}, {"det_name", "دوم"}});
  const int first = detail({{"det_num", 11}, {"det_name", "اول"}});
  const int other = detail({{"det_num", 13}, {"det_name", "سطح 2"}});
  conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, 1), (?, ?, 1), (?, ?, 2)"),
                {DbValue(acc), DbValue(second), DbValue(acc), DbValue(first), DbValue(acc), DbValue(other)});
  auto rel = [&](int level, const QString& sep) {
    return text(QStringLiteral("select zsf_AccDetRel(?, ?, ?)"), {DbValue(acc), DbValue(level), DbValue(sep)});
  };
  EXPECT_EQ(rel(1, QStringLiteral(" -- ")), QStringLiteral("11  اول -- 12  دوم"));
  EXPECT_EQ(rel(1, QStringLiteral("\r")), QStringLiteral("11  اول\r12  دوم"));
  EXPECT_EQ(rel(2, QStringLiteral(" -- ")), QStringLiteral("13  سطح 2"));
  EXPECT_EQ(rel(3, QStringLiteral(" -- ")), QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccDetRel where adr_Order = 0")), 3);
}

// The operation patterns refuse what their constraints name, with the
// Persian texts the error tables give.
TEST_P(AccTreeRules, OperationPatternsAndTheirAccounts) {
  auto persian = [](QString s) { return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s; };
  auto refusal = [&](const QString& sql) {
    try {
      conn->execute(sql);
    } catch (const EDbError& e) {
      return persian(e.Message);
    }
    return QStringLiteral("<accepted>");
  };
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_AccManTags) values (1, 'p', 3)"));
  const int pat = number(QStringLiteral("select ap_Key from _AccGovPats"));
  const struct {
    const char* sql;
    const char* message;
  } cases[] = {
      {"insert into _AccGovPats (ap_Code, ap_Name) values (1, 'q')", "كد الگوي عمليات حساب تكراري است."},
      {"insert into _AccGovPats (ap_Code, ap_Name, ap_ManDets) values (2, 'q', 32)", "تفصيليهاي الزامي الگوي عمليات حساب نادرست است."},
      {"insert into _AccGovPats (ap_Code, ap_Name, ap_AccOpTags) values (2, 'q', 1073741824)", "برچسبهاي اختياري حساب الگوي عمليات حساب نادرست است."},
      {"insert into _AccGovPats (ap_Code, ap_Name, ap_TransManTags) values (2, 'q', -1)", "برچسبهاي الزامي رخداد الگوي عمليات حساب نادرست است."},
      {"insert into _AccGovPats (ap_Code, ap_Name, ap_RemCtrl) values (2, 'q', 3)", "كنترل مانده الگوي عمليات حساب نادرست است."},
      {"insert into _AccGovPats (ap_Code, ap_Name, ap_RemTransTags) values (2, 'q', 32768)", "برچسبهاي رخداد مانده الگوي عمليات حساب نادرست است."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refusal(QString::fromLatin1(c.sql)), QString::fromUtf8(c.message)) << c.sql;
  const int acc = account({{"acc_num", 1}, {"acc_name", "cash"}, {"acc_govpatkey", pat}});
  EXPECT_EQ(refusal(QStringLiteral("delete from _AccGovPats")),
            QStringLiteral("\"الگوي عمليات حساب\" در \"يك يا چند حساب\" درج شده و قابل حذف نيست."));
  EXPECT_NE(refusal(QStringLiteral("update _Accs set acc_GovPatKey = 99")), QStringLiteral("<accepted>"));
  EXPECT_EQ(number(QStringLiteral("select acc_GovPatKey from _Accs where acc_Key = ?"), {DbValue(acc)}), pat);
}

VIVUR_DB_BACKENDS(AccTreeRules);
