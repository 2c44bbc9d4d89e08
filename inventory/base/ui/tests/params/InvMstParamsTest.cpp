// The masters of the inventory master-detail reports on both backends, in
// process and over vivur-server: a goods or centre group links its lines by
// its code prefix (a "%" or a quote in it only itself), an operational item
// by its key; the range of masters; stepping past either end tells the
// user and keeps the master; the goods set's operational goods as the
// statement's prefix, given once; the account-and-details links.
#include "InvBaseFixture.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvMstParams.h"
#include "platform/data/Field.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Points master-parameter objects at rows of a small seeded database and checks the SQL they hand
// to a master-detail report. A fixture test sets a master by key, reads its condition as text or
// from an open master record, and runs some of the conditions to see which rows come back. The
// seed pairs a code holding a wildcard or a quote with a plain look-alike, so a badly escaped
// prefix gives a wrong result. The query helpers share the application's request dataset, so each
// closes it before another opens it. The account-and-details test compares texts alone and needs
// no fixture.
class InvMstParams : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    // A skip or fatal failure in the base set-up returns from that function only, so the inserts
    // below have to be held back here.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The goods insert takes its unit from min(ut_Num). An aggregate without grouping yields
    // exactly one row, so each goods row goes in once, however many units there are.
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'each')"));
    struct Row {
      const char* code;
      // "1%" is a group with "1%01" under it. "101" is the look-alike: with the "%" left
      // unescaped, the prefix pattern of "1%" would match it too.
      int level, cdc, kind;
    } goods[] = {{"1%", 1, 2, 0}, {"1%01", 2, 0, 1}, {"101", 1, 0, 1}, {"2", 1, 0, 1}};
    for (const Row& r : goods)
      conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Level, mat_CDC, mat_IsService, mat_Name, "
                                   "mat_Unit) select ?, ?, ?, ?, ?, min(ut_Num) from _Units"),
                    {DbValue(QString::fromLatin1(r.code)), DbValue(r.level), DbValue(r.cdc), DbValue(r.kind),
                     DbValue(QString::fromLatin1(r.code))});
    struct Centre {
      const char* code;
      // The same trap for centres: "7'1" lies under "7'", while "71" differs from it by the
      // missing quote.
      int level, cdc;
    } centres[] = {{"7'", 1, 1}, {"7'1", 2, 0}, {"71", 1, 0}};
    int n = 0;
    for (const Centre& c : centres)
      conn->execute(QStringLiteral("insert into _InvCenters (ic_Num, ic_Code, ic_Level, ic_CDC, ic_Name) values (?, ?, "
                                   "?, ?, ?)"),
                    {DbValue(++n), DbValue(QString::fromLatin1(c.code)), DbValue(c.level), DbValue(c.cdc),
                     DbValue(QString::fromLatin1(c.code))});
    // Two batches are enough for stepping: from code 2 one step back reaches code 1, and the next
    // one runs past the start.
    for (int code : {1, 2})
      conn->execute(QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b')"),
                    {DbValue(code), DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
    for (int order : {1024, 2048})
      conn->execute(QStringLiteral("insert into _MatSets (ms_Order, ms_Name) values (?, ?)"),
                    {DbValue(order), DbValue(QStringLiteral("set %1").arg(order))});
    // The second set holds the group "1%".
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) values (?, ?)"),
                  {DbValue(keyOf("_MatSets", "ms_Key", "ms_Order", QStringLiteral("2048"))), DbValue(mat("1%"))});
  }
  // Table and column names are spliced into the text, while the value is bound, so codes with a
  // quote or "%" need no escaping here. The value is bound as text for numeric columns too, such
  // as "2048" for ms_Order.
  int keyOf(const char* table, const char* keyCol, const char* col, const QString& value) {
    return number(QStringLiteral("select %1 from %2 where %3 = ?")
                      .arg(QLatin1String(keyCol), QLatin1String(table), QLatin1String(col)),
                  {DbValue(value)});
  }
  int mat(const char* code) { return keyOf("_Mats", "mat_Key", "mat_Code", QString::fromLatin1(code)); }
  int centre(const char* code) { return keyOf("_InvCenters", "ic_Key", "ic_Code", QString::fromLatin1(code)); }
  // The codes the request dataset reads with the condition, sorted.
  QStringList served(const QString& sql) {
    // The text starts at the column list, without "select", as the callers' strings show. Sorting
    // afterwards makes the result independent of the order in which a backend returns the rows.
    app->OpenReqSQL(sql);
    QStringList out;
    TDataSet* ds = app->ReqCDS();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->Fields()[0]->AsString();
    ds->Close();
    out.sort();
    return out;
  }
  // The condition a master record gives its lines, the record read as a
  // report's master dataset reads it.
  QString recordCond(const TBaseInvMstParams& p, const QString& masterSql) {
    app->OpenReqSQL(masterSql);
    // The condition is built from the current record, so the dataset must still be open here. It
    // is closed before returning because served() opens the same dataset to run the condition.
    const QString cond = p.GetRecordDetailCond(app->ReqCDS());
    app->ReqCDS()->Close();
    return cond;
  }
  // A step's message ("" when it went through).
  static QString step(TBaseInvMstParams& p, bool next, bool atEnd) {
    ModalSteps steps;
    // An answer is queued only when the step is expected to run past an end and show its message.
    if (atEnd)
      steps.Answer(mrOk);
    try {
      p.StepMaster(next);
    } catch (const EAbort&) {
      // The placeholder keeps a silent abort apart from a successful step, which returns the empty
      // string.
      return steps.Messages.value(0, QStringLiteral("<aborted without a message>"));
    }
    return QString();
  }
};

TEST_P(InvMstParams, AGroupLinksByItsCodePrefixAnItemByItsKey) {
  TMstMatParams m;
  m.SetMat(mat("1%"));
  EXPECT_TRUE(m.ByLevel);
  EXPECT_EQ(m.Level, 1);
  EXPECT_EQ(m.StCode, QStringLiteral("1%"));
  const QString group = recordCond(m, QStringLiteral("mat_Key, mat_Code from _Mats where mat_Code = '1%'"));
  // "101" must be missing: the "%" of the code matches only itself, and the wildcard added behind
  // it reaches "1%01".
  EXPECT_EQ(served(QStringLiteral("mat_Code from _Mats where ") + group),
            (QStringList{QStringLiteral("1%"), QStringLiteral("1%01")}));
  m.SetMat(mat("2"));
  EXPECT_FALSE(m.ByLevel);
  // Compared as text because itr_MatKey is a column of the detail lines, not of _Mats. From a
  // record, the key is written into the condition as a number.
  EXPECT_EQ(recordCond(m, QStringLiteral("mat_Key, mat_Code from _Mats where mat_Code = '2'")),
            QStringLiteral("itr_MatKey = %1").arg(mat("2")));
  // A key with no row clears the master instead of keeping the previous one.
  m.SetMat(999999);
  EXPECT_EQ(m.MstKey, 0);

  // The range of operational items from "1%" on, whatever the level.
  TMstMatParams range;
  // The fields are filled by hand, without SetMat, so this is a range start and not a chosen
  // master. "1%" itself is left out as a group, and "1%01" comes through although its level is 2
  // and Level is 1.
  range.StCode = QStringLiteral("1%");
  range.Level = 1;
  EXPECT_EQ(served(QStringLiteral("mat_Code from _Mats where ") + range.RangeWhere(nullptr)),
            (QStringList{QStringLiteral("1%01"), QStringLiteral("101"), QStringLiteral("2")}));

  TMstICParams c;
  c.SetIC(centre("7'"));
  EXPECT_TRUE(c.ByLevel);
  EXPECT_EQ(c.GetDetailLinkCond().left(16), QStringLiteral("ict.ic_Code like"));
  // The SQL literal '7''' stands for the code 7' with its quote doubled.
  const QString centres = recordCond(c, QStringLiteral("ic_Key, ic_Code from _InvCenters where ic_Code = '7'''"));
  EXPECT_EQ(served(QStringLiteral("ict.ic_Code from _InvCenters ict where ") + centres),
            (QStringList{QStringLiteral("7'"), QStringLiteral("7'1")}));
  // Created without an owner, so the test frees it itself at the end.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  def->JoinTables()->Add()->TableName = QStringLiteral("_InvCenters ict");
  c.PrepareMasterJoins(def);
  EXPECT_TRUE(def->JoinTables()->GetItem(0)->AlwaysJoint);
  c.SetMasterWhere(def, false);
  // The master's own row is picked by key even for a group; the code prefix serves only to link
  // its lines.
  EXPECT_EQ(def->WhereClause, QStringLiteral("(ic_Key = %1)").arg(centre("7'")));
  c.SetIC(centre("71"));
  // This form names the parameter :ic_Key, to be filled from the master row, where the record form
  // writes the value in.
  EXPECT_EQ(c.GetDetailLinkCond(), QStringLiteral("itr_InvCenterKey = :ic_Key"));
  def->Free();
}

TEST_P(InvMstParams, SteppingPastEitherEndTellsTheUserAndKeepsTheMaster) {
  // Each master starts on the last row of its kind, so the first step forward in the loop must
  // fail.
  TMstMatParams m;
  m.SetMat(mat("2"));
  TMstICParams c;
  c.SetIC(centre("71"));
  TMstBatchParams b;
  b.SetBatch(keyOf("_InvBatches", "ib_Key", "ib_Code", QStringLiteral("2")));
  TMstMatSetParams s;
  s.SetMatSet(keyOf("_MatSets", "ms_Key", "ms_Order", QStringLiteral("2048")));
  ASSERT_EQ(s.SetOrder, 2048);
  struct Case {
    const char* name;
    TBaseInvMstParams* p;
    const char* atEnd;
  } cases[] = {{"goods", &m, SNoNextMat},
               {"centres", &c, SNoNextIC},
               {"batches", &b, SNoNextBatch},
               {"goods sets", &s, SNoNextSet}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int key = k.p->MstKey;
    ASSERT_GT(key, 0);
    // The failed step must leave MstKey as it was, otherwise the report would show a master that
    // doesn't exist.
    EXPECT_EQ(step(*k.p, true, true), QString::fromUtf8(k.atEnd));
    EXPECT_EQ(k.p->MstKey, key);
    // Back one, then before the first.
    EXPECT_EQ(step(*k.p, false, false), QString());
    EXPECT_NE(k.p->MstKey, key);
  }
  // One step back from "2" lands on "101", the operational item before it.
  EXPECT_EQ(m.StCode, QStringLiteral("101"));
  EXPECT_EQ(b.BatchEndCode, 1);
  EXPECT_EQ(s.SetOrder, 1024);
  // With two batches and two sets, the loop's step back has already reached the first one, so
  // another must give the "prior" message.
  EXPECT_EQ(step(b, false, true), QString::fromUtf8(SNoPriorBatch));
  EXPECT_EQ(step(s, false, true), QString::fromUtf8(SNoPriorSet));
  EXPECT_EQ(s.SetOrder, 1024);
  TMstInvAccDetsParams a;
  // This kind of master can't be stepped: it aborts without a message, so no answer is queued.
  EXPECT_EQ(step(a, true, false), QStringLiteral("<aborted without a message>"));
  s.SetMatSet(999999);
  EXPECT_EQ(s.MstKey, 0);
}

// The set's operational goods, the group "1%" reaching only what is under
// it, as the prefix both backends run, which the lines' condition names;
// a definition's join of it is taken out (a second preparation changes
// nothing).
TEST_P(InvMstParams, AGoodsSetGivesItsGoodsOnce) {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  def->JoinTables()->Add()->TableName = QStringLiteral("_Mats");
  def->JoinTables()->Add()->TableName = QStringLiteral("@_MSLines");
  TMstMatSetParams s;
  s.SetMatSet(keyOf("_MatSets", "ms_Key", "ms_Order", QStringLiteral("2048")));
  // The first run removes the "@_MSLines" join, leaving one of the two. The second finds nothing
  // to remove and must set the prefix again, not append it.
  for (int run = 0; run < 2; ++run) {
    s.PrepareMasterJoins(def);
    EXPECT_EQ(def->SQLPrefix, TMstMatSetParams::LinesPrefix());
    ASSERT_EQ(def->JoinTables()->Count(), 1);
    EXPECT_TRUE(def->JoinTables()->GetItem(0)->AlwaysJoint);
  }
  EXPECT_EQ(s.GetDetailLinkCond(), QStringLiteral("itr_MatKey in (select MSLKey from _MSLines)"));
  s.SetMasterWhere(def, true);
  EXPECT_EQ(def->WhereClause, QStringLiteral("(ms_Key = %1)").arg(s.MstKey));
  def->Free();
  QString prefix = TMstMatSetParams::LinesPrefix();
  // The statement runs directly on the connection, with no master row to supply :ms_Key, so the
  // key is put into the text.
  prefix.replace(QStringLiteral(":ms_Key"), QString::number(s.MstKey));
  QStringList goods;
  auto rows = conn->query(conn->dialect().translate(
      prefix + QStringLiteral(" select mat_Code from _MSLines inner join _Mats on mat_Key = MSLKey")));
  while (rows->next())
    goods << rows->value(0).toString();
  // The set holds only the group "1%". It opens into "1%01"; the group itself is not operational,
  // and "101" is not under it.
  EXPECT_EQ(goods, QStringList{QStringLiteral("1%01")});
}

TEST(InvMstAccDets, TheLinksOfTheChosenComponents) {
  TMstInvAccDetsParams a;
  // With no component chosen there is nothing to link by, so the condition is empty.
  EXPECT_EQ(a.GetDetailLinkCond(), QString());
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  for (const char* t : {"_Accs", "_Dets d1", "_Dets d2", "_Accs ac", "_Dets d3"})
    def->JoinTables()->Add()->TableName = QString::fromLatin1(t);
  a.AccKey = 5;
  // DetKeys counts from 0, so index 2 belongs to the join "_Dets d3".
  a.DetKeys[2] = 9;
  a.SetMasterWhere(def, true);
  EXPECT_EQ(def->FindJoinTable(QStringLiteral("_Accs"))->JoinExp, QStringLiteral("acc_Key = 5"));
  // A component without a key joins on -1, while the chosen ones join on their own keys.
  EXPECT_EQ(def->FindJoinTable(QStringLiteral("_Dets d1"))->JoinExp, QStringLiteral("d1.det_Key = -1"));
  EXPECT_EQ(def->FindJoinTable(QStringLiteral("_Dets d3"))->JoinExp, QStringLiteral("d3.det_Key = 9"));
  a.PrepareMasterJoins(def);
  EXPECT_TRUE(def->FindJoinTable(QStringLiteral("_Accs ac"))->AlwaysJoint);
  EXPECT_TRUE(def->FindJoinTable(QStringLiteral("_Dets d3"))->AlwaysJoint);
  // Only joins of chosen components are forced; d2 has no key and stays optional.
  EXPECT_FALSE(def->FindJoinTable(QStringLiteral("_Dets d2"))->AlwaysJoint);
  const QString own = a.GetDetailLinkCond();
  EXPECT_TRUE(own.startsWith(QStringLiteral("(ac.acc_Code like "))) << own.toStdString();
  EXPECT_TRUE(own.contains(QStringLiteral(":acd_AccCode"))) << own.toStdString();
  EXPECT_TRUE(own.contains(QStringLiteral("d3.det_Code like "))) << own.toStdString();
  EXPECT_TRUE(own.contains(QStringLiteral(":acd_Det3Code"))) << own.toStdString();
  // The side decides which account alias the condition reads: "ac" before this, "goac" for 2.
  a.Side = 2;
  EXPECT_TRUE(a.GetDetailLinkCond().startsWith(QStringLiteral("(goac.acc_Code like ")));
  def->FindJoinTable(QStringLiteral("_Dets d2"))->AlwaysJoint = false;
  def->Free();
}

VIVUR_ACC_ROADS(InvMstParams);

}  // namespace
