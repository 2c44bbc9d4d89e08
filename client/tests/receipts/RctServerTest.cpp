// Receipts as the server keeps them, on both backends, in process and over
// vivur-server, written as a client of our own that skips the screens'
// checks sends them: the server numbers a receipt within its category and
// series (two sessions saving at once never draw the same number), keeps a
// typed number single and a stored receipt's particulars fixed, refuses a
// category whose column set is of another nature, judges each write by its
// rights row (a change of the cancel flag needs 334, a receipt names only a
// voucher its writer reads), and confines the reads of receipts to those of
// vouchers the caller reads.
#include "client/tests/AccAppServerFixture.h"
#include "client/tests/DefinitionApply.h"
#include "core/AccSrvErrorsU.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "server/AccUserSessions.h"
#include "server/tests/DeltaRows.h"
#include "server/tests/SchemaDatabase.h"
#include "treasury/receipts/RctRules.h"

#include <atomic>
#include <chrono>

#include <thread>

namespace {

const std::vector<TApplyColumn> kRctColumns = {
    {"rc_Key", TFieldType::ftInteger, dftInteger},      {"rc_CatKey", TFieldType::ftInteger, dftInteger},
    {"rc_Series", TFieldType::ftInteger, dftInteger},   {"rc_Num", TFieldType::ftInteger, dftInteger},
    {"rc_Date", TFieldType::ftDateTime, dftDateTime},   {"rc_ArtKey", TFieldType::ftInteger, dftInteger},
    {"rc_Canceled", TFieldType::ftBoolean, dftBoolean}, {"rc_Desc", TFieldType::ftString, dftString},
};
enum { rKey, rCat, rSeries, rNum, rDate, rArt, rCanceled, rDesc };

const std::vector<TApplyColumn> kCatColumns = {
    {"rcc_Key", TFieldType::ftInteger, dftInteger},   {"rcc_Code", TFieldType::ftInteger, dftInteger},
    {"rcc_Name", TFieldType::ftString, dftString},    {"rcc_DDKind", TFieldType::ftInteger, dftInteger},
    {"rcc_MDNum", TFieldType::ftInteger, dftInteger}, {"rcc_Series", TFieldType::ftInteger, dftInteger},
};
enum { cKey, cCode, cName, cKind, cMD, cSeries };

QString rstSays(const char* name) {
  QString m = QString::fromLatin1(name);
  TranslateAccSrvError(m);
  return m;
}

class RctServer : public AccAppServerTest {
 protected:
  // Users held to their departments read those departments' vouchers.
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind) values ('t', 231)"));
    const int tmpl = number(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
    for (int kind : {231, 232})
      conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind) values (?, 'c', ?)"),
                    {DbValue(tmpl), DbValue(kind)});
    receiptSet = number(QStringLiteral("select min(pmd_Num) from _PrnMetaData"));
    paymentSet = number(QStringLiteral("select max(pmd_Num) from _PrnMetaData"));
    conn->execute(QStringLiteral("insert into _RctCats (rcc_Code, rcc_Name, rcc_DDKind, rcc_MDNum, rcc_Series) values "
                                 "(1, 'r', 231, ?, 3), (2, 'p', 232, ?, 1)"),
                  {DbValue(receiptSet), DbValue(paymentSet)});
    cat3 = number(QStringLiteral("select rcc_Key from _RctCats where rcc_Code = 1"));
    cat1 = number(QStringLiteral("select rcc_Key from _RctCats where rcc_Code = 2"));
    for (int code : {1, 2})
      if (number(QStringLiteral("select count(*) from _Depts where dpt_Code = ?"), {DbValue(code)}) == 0)
        conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (?, 'd')"), {DbValue(code)});
    dept1 = number(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 1"));
    dept2 = number(QStringLiteral("select dpt_Num from _Depts where dpt_Code = 2"));
    art1 = voucher(dept1);
    art2 = voucher(dept2);
    // Full use of receipts and payments.
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  int voucher(int dept) {
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW) "
                       "values (?, ?, ?, ?, 0, 1)"),
        {DbValue(++arts), DbValue(arts), DbValue::fromDateTime(app->SysInf().CurFYStart + 10), DbValue(dept)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  static std::vector<QVariant> newRct(int cat, int art, QVariant series = QVariant(), QVariant num = QVariant()) {
    return {QVariant(), cat, series, num, double(EncodeDate(2024, 5, 1)), art, false, QStringLiteral("r")};
  }
  QStringList applyRcts(TTestAccApp& a, const std::vector<TDeltaRow>& rows) {
    return ApplyThroughDefinition(a, 160, QStringLiteral("RctsDS"), QStringLiteral("_Rcts"),
                                  KeyedApplyFields(kRctColumns), rows);
  }
  QStringList applyRcts(const std::vector<TDeltaRow>& rows) { return applyRcts(*app, rows); }
  // Category, series and number of each receipt in key order.
  QStringList stored() {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select rc_CatKey, rc_Series, rc_Num from _Rcts order by rc_Key"));
    while (cur->next())
      out << QStringLiteral("%1/%2/%3")
                 .arg(cur->value(0).toInt() == cat3 ? QStringLiteral("c3") : QStringLiteral("c1"))
                 .arg(cur->value(1).toInt())
                 .arg(cur->value(2).toInt());
    return out;
  }
  std::vector<QVariant> storedRow(int key) {
    auto cur = conn->query(QStringLiteral("select rc_Key, rc_CatKey, rc_Series, rc_Num, rc_Date, rc_ArtKey, "
                                          "rc_Canceled, rc_Desc from _Rcts where rc_Key = ?"),
                           {DbValue(key)});
    std::vector<QVariant> row;
    if (cur->next())
      row = {cur->value(0).toInt(),
             cur->value(1).toInt(),
             cur->value(2).toInt(),
             cur->value(3).toInt(),
             double(cur->value(4).toDateTime()),
             cur->value(5).toInt(),
             cur->value(6).toInt() != 0,
             cur->value(7).toString()};
    return row;
  }
  int dept1 = 0, dept2 = 0, receiptSet = 0, paymentSet = 0, cat3 = 0, cat1 = 0, art1 = 0, art2 = 0, arts = 0;
};

// The series of the category unless one is given, then 1 + the highest of
// the category and series; a typed number stays single.
TEST_P(RctServer, TheServerNumbersWithinCategoryAndSeries) {
  const struct {
    int cat;
    QVariant series, num;
    const char* refusal;  // empty: stored
  } cases[] = {
      {cat3, {}, {}, ""},
      {cat3, {}, {}, ""},
      {cat1, {}, {}, ""},
      {cat3, 1, {}, ""},
      {cat3, 3, 7, ""},
      {cat3, {}, {}, ""},
      {cat3, 3, 2, "_RctNumRepeated"},
  };
  for (const auto& c : cases) {
    const QStringList r = applyRcts({inserted(1, newRct(c.cat, art1, c.series, c.num))});
    EXPECT_EQ(r, *c.refusal ? QStringList{rstSays(c.refusal)} : QStringList())
        << c.refusal << r.join(QLatin1Char('|')).toStdString();
  }
  EXPECT_EQ(stored(), (QStringList{"c3/3/1", "c3/3/2", "c1/1/1", "c3/1/1", "c3/3/7", "c3/3/8"}));
  // A stored receipt keeps its particulars; its description changes.
  const int key = number(QStringLiteral("select min(rc_Key) from _Rcts"));
  for (auto [col, value] :
       {std::pair{int(rSeries), QVariant(4)}, {int(rNum), QVariant(9)}, {int(rCat), QVariant(cat1)}})
    EXPECT_EQ(applyRcts({modified(1, storedRow(key), {{col, value}})}), QStringList{rstSays("_RctParamsAreReadOnly")})
        << col;
  EXPECT_TRUE(applyRcts({modified(1, storedRow(key), {{rDesc, QStringLiteral("changed")}})}).isEmpty());
  EXPECT_EQ(stored().first(), QStringLiteral("c3/3/1"));
}

// Two sessions saving at once draw different numbers: the second one's
// insert waits for the first one's transaction, then numbers after it.
TEST_P(RctServer, TwoSessionsSavingAtOnceDrawDifferentNumbers) {
  TRowRules rules;
  RctRules::AddRules(rules);
  const auto insertOne = [&](DbConnection& c) {
    TRowRuleValues row(TUpdateKind::ukInsert, {},
                       {{QStringLiteral("rc_CatKey"), cat3},
                        {QStringLiteral("rc_Series"), QVariant()},
                        {QStringLiteral("rc_Num"), QVariant()}});
    bool applied = false;
    rules.Before(QStringLiteral("_Rcts"), c, row, applied);
    c.execute(
        QStringLiteral("insert into _Rcts (rc_CatKey, rc_Series, rc_Num, rc_Date, rc_ArtKey) values (?, ?, ?, ?, ?)"),
        {DbValue(cat3), DbValue(row.New(QStringLiteral("rc_Series")).toInt()),
         DbValue(row.New(QStringLiteral("rc_Num")).toInt()), DbValue::fromDateTime(EncodeDate(2024, 5, 1)),
         DbValue(art1)});
    return row.New(QStringLiteral("rc_Num")).toInt();
  };
  std::unique_ptr<DbConnection> other = db->open();
  std::atomic<int> drawn{0};
  int first = 0;
  {
    DbTransaction tx(*conn);
    first = insertOne(*conn);
    std::thread second([&] {
      DbTransaction otx(*other);
      drawn = insertOne(*other);
      otx.commit();
    });
    // The second session is held while the first one's number is open.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(drawn.load(), 0);
    tx.commit();
    second.join();
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(drawn.load(), 2);
  EXPECT_EQ(number(QStringLiteral("select count(distinct rc_Num) from _Rcts")), 2);
}

TEST_P(RctServer, ACategoryPrintsWithAColumnSetOfItsNature) {
  const auto apply = [&](int kind, int set) {
    return ApplyThroughDefinition(*app, 159, QStringLiteral("RctCatsDS"), QStringLiteral("_RctCats"),
                                  KeyedApplyFields(kCatColumns),
                                  {inserted(1, {QVariant(), 9, QStringLiteral("x"), kind, set, 1})});
  };
  EXPECT_EQ(apply(231, paymentSet), QStringList{rstSays("_RctCatMDKindMismatch")});
  EXPECT_TRUE(apply(232, paymentSet).isEmpty());
  EXPECT_EQ(apply(231, receiptSet), QStringList{rstSays("IX__RctCats_Code")});
}

// Each write by its rights row; the voucher must be one its writer reads.
TEST_P(RctServer, RightsJudgeEachWriteAndTheVoucherNamed) {
  ASSERT_TRUE(applyRcts({inserted(1, newRct(cat3, art1))}).isEmpty());
  const int key = number(QStringLiteral("select max(rc_Key) from _Rcts"));
  // A doctored cancel without 334 is refused; the description alone is not.
  withoutFacilities({334});
  EXPECT_FALSE(applyRcts({modified(1, storedRow(key), {{rCanceled, true}})}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select rc_Canceled from _Rcts")), 0);
  EXPECT_TRUE(applyRcts({modified(1, storedRow(key), {{rDesc, QStringLiteral("d")}})}).isEmpty());
  withoutFacilities({});
  EXPECT_TRUE(applyRcts({modified(1, storedRow(key), {{rCanceled, true}})}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select rc_Canceled from _Rcts")), 1);
  for (int facility : {331, 333}) {
    withoutFacilities({facility});
    const int count = number(QStringLiteral("select count(*) from _Rcts"));
    if (facility == 331)
      EXPECT_FALSE(applyRcts({inserted(1, newRct(cat3, art1))}).isEmpty());
    else
      EXPECT_FALSE(applyRcts({deleted(1, storedRow(key))}).isEmpty());
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Rcts")), count) << facility;
  }
  // A user of department 1 without 216 names no voucher of department 2.
  conn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, ? from _Users"),
                {DbValue(dept1)});
  withoutFacilities({216});
  EXPECT_FALSE(applyRcts({inserted(1, newRct(cat3, art2))}).isEmpty());
  EXPECT_TRUE(applyRcts({inserted(1, newRct(cat3, art1))}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Rcts where rc_ArtKey = ?"), {DbValue(art2)}), 0);
}

// A statement the client writes sees no receipt of another department's
// voucher without 216.
TEST_P(RctServer, AClientSelectSeesOnlyReceiptsOfVouchersItReads) {
  ASSERT_TRUE(applyRcts({inserted(1, newRct(cat3, art1)), inserted(2, newRct(cat3, art2))}).isEmpty());
  app->OpenReqSQL(QStringLiteral("count(*) from _Rcts"));
  EXPECT_EQ(app->ReqCDS()->Fields()[0]->AsInteger(), 2);
  app->ReqCDS()->Close();
  conn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, ? from _Users"),
                {DbValue(dept1)});
  withoutFacilities({216});
  for (const char* sql : {"count(*) from _Rcts", "count(*) from _Rcts r inner join _RctCats on r.rc_CatKey = rcc_Key",
                          "count(*) from (select rc_Key from _Rcts) x"}) {
    app->OpenReqSQL(QString::fromLatin1(sql));
    EXPECT_EQ(app->ReqCDS()->Fields()[0]->AsInteger(), 1) << sql;
    app->ReqCDS()->Close();
  }
}

}  // namespace

VIVUR_ACC_ROADS(RctServer);

namespace {

// A database made by an earlier build of the scripts, upgraded by this one.
class RctServerUpgrade : public DbBackendTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
  }
};

// Cuts the text from `from` up to and with `to` out of a step's script.
bool rstCut(QString& script, const QString& from, const QString& to) {
  const int a = script.indexOf(from);
  const int b = a < 0 ? -1 : script.indexOf(to, a);
  if (b < 0)
    return false;
  script.remove(a, b + to.size() - a);
  return true;
}

}  // namespace

// A database whose cheque books were kept without their note, disabled
// flag, print form's key and uniqueness, and without receipts, receives
// them; its books stay and follow the rules from then on.
TEST_P(RctServerUpgrade, AnEarlierDatabaseReceivesChequeBookRulesAndReceipts) {
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  int cuts = 0;
  for (DbSchemaStep& s : steps) {
    if (s.Script.contains(QStringLiteral("CREATE TABLE _CFCChequeBooks ("))) {
      cuts += rstCut(s.Script, QStringLiteral("  cfccb_Note {TEXT},\n"),
                     QStringLiteral("cfccb_Disabled {BOOL} NOT NULL DEFAULT 0,\n"));
      cuts += rstCut(s.Script, QStringLiteral(",\n  CONSTRAINT \"FK__CFCChequeBooks__PrnTemplate\""),
                     QStringLiteral("REFERENCES _PrnTemplate (pt_Num)"));
      cuts += rstCut(s.Script, QStringLiteral("-- A book without a series stands"),
                     QStringLiteral("(COALESCE(cfccb_Series, '')))\nGO\n"));
    }
    if (s.Version == 102)
      cuts +=
          rstCut(s.Script, QStringLiteral("/*\n  Receipt categories:"), QStringLiteral("ON _RctCats (rcc_Code)\nGO\n"));
    if (s.Version == 103)
      cuts += rstCut(s.Script, QStringLiteral("/*\n  The sheets a cheque book has used"),
                     QStringLiteral("ON _Rcts (rc_ArtKey)\nGO\n"));
  }
  ASSERT_EQ(cuts, 5);
  SchemaTesting::upgradeWith(*conn, steps);
  conn->execute(QStringLiteral("insert into _OpCenters (op_Code, op_Name, op_Kind) values ('1', 'b', 1)"));
  conn->execute(
      QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count) select "
                     "op_Key, 10, 5 from _OpCenters"));
  conn->execute(
      QStringLiteral("insert into _CFCDocs (cfcd_ChequeBookKey, cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date) "
                     "select cfccb_Key, 1, 1, 12, '2024-01-01 00:00:00' from _CFCChequeBooks"));

  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  QStringList added;
  for (const DbSchemaGap& g : repairs)
    added << g.Name.toLower();
  for (const char* name : {"cfccb_note", "cfccb_disabled", "ix__cfcchequebooks", "nv_cbdoccount",
                           "trg_cfcchequebooks_upd", "_rctcats", "_rcts"})
    EXPECT_TRUE(added.contains(QString::fromLatin1(name))) << name << " in " << added.join(' ').toStdString();
  EXPECT_EQ(conn->scalar(QStringLiteral("select cfccb_Disabled from _CFCChequeBooks")).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select cfcdc_Count from nv_CBDocCount")).toInt(), 1);
  QString refusal;
  try {
    conn->execute(QStringLiteral("update _CFCChequeBooks set cfccb_StNum = 13"));
  } catch (const EDbError& e) {
    refusal = e.Message;
    TranslateAccSrvError(refusal);
  }
  EXPECT_EQ(refusal, rstSays("_CFCChequeBookNumRangeError"));
}

VIVUR_DB_BACKENDS(RctServerUpgrade);
