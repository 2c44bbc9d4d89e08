// Automatic vouchers (request 129) on both backends, through the local
// broker, vivur-server's HTTP endpoint and the in-process module's broker: the lines made from balances,
// the split into balancing parts, sets, kept lines and documents, and the
// refusals that leave nothing written.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "server/AccTreeProcs.h"
#include "server/AutoArtMngr.h"
#include "server/DefinitionProviders.h"
#include "server/LocalVivURSrvDM.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// Closes balances into new vouchers with request 129 and checks the rows that come out. A test
// puts source lines into one voucher with line(), sends the request through run() for one client
// at a time, then reads the result with made() and linesOf(). run() first deletes the vouchers
// above the source and notes the highest key left, so made() is right only after a run and speaks
// of the last one alone. The clients work on one database and the same source lines, and lines
// added between runs count for the runs that follow.
struct TLine {
  int Acc;
  // Raw Currency values, the same unit line() takes, so sums are exact and can be compared for
  // equality.
  int64_t Deb, Cre;
  QString Desc;
  bool HasCurr;
  // Both are 0 when the line names no document, since a null column is read as 0 here.
  int DocKey, DocRel;
};

class AutoArtMngrTest : public ServerRequestsTest {
 protected:
  // This module and the in-process one made in SetUp are given the same sessions object and the
  // same database.
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    ServerRequestsTest::SetUp();
    // After a skipped or failed base SetUp the connection may be missing, and the statements below
    // would use it.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    // The start is 1 January 2024, so the source voucher of 1 March and the default run date of 29
    // December lie in the same year.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
    // Two digits for the children leave room for sixteen accounts. The group has children itself,
    // so it also serves as the account that is not a leaf.
    group = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    for (int i = 1; i <= 16; ++i)
      acc[i] = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", i}, {"acc_name", QStringLiteral("acc%1").arg(i)}});
    det[1] = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 1}, {"det_name", "d1"}});
    det[2] = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 2}, {"det_name", "d2"}});
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (1, 1, ?, 1, 1)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
    // The highest key is the source voucher just inserted. run() takes vouchers with a higher key
    // for the work of an earlier run and deletes them.
    src = number(QStringLiteral("select max(art_Key) from _Arts"));
    local = std::make_unique<TLocalVivURSrvDM>(db->server(), *sessions, db->name());
    // This login comes after the source voucher is in the table, because a session's fiscal year
    // depends on the latest voucher at that moment.
    clients.push_back(Client{"in-process", &local->Broker(), login(local->Broker()), meNum});
  }
  void TearDown() override {
    // The in-process client points at the broker inside local, so the clients go first, then the
    // module, and last the fixture's sessions that the module refers to.
    clients.clear();
    local.reset();
    ServerRequestsTest::TearDown();
  }
  // Adds one line to the source voucher. deb and cre are raw Currency values, and more gives
  // further columns by their database names.
  void line(int a, int64_t deb, int64_t cre, const std::map<QString, QVariant>& more = {}) {
    QString cols = QStringLiteral("tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_Desc");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?");
    // A braced list is evaluated from left to right, so the description sees the raised order: the
    // first line has tr_Order 1 and the text L1.
    QVector<DbValue> v{DbValue(src), DbValue(a), DbValue(++order), DbValue(Currency::fromRaw(deb)), DbValue(Currency::fromRaw(cre)),
                       DbValue(QStringLiteral("L%1").arg(order))};
    // Column, mark and value are added together so that the three stay in step. The names go into
    // the statement text, the values are bound.
    for (const auto& [c, x] : more) {
      cols += QStringLiteral(", ") + c;
      marks += QStringLiteral(", ?");
      v << DbValue::fromVariant(x);
    }
    conn->execute(QStringLiteral("insert into _Transes (%1) values (%2)").arg(cols, marks), v);
  }
  // The table names choose the column prefixes: _AccSets and _AccSetLines give as_Name and
  // asl_AccKey, other names fall to the ds and dsl columns. Returns the key of the new set.
  int makeSet(const char* table, const char* lines, const std::vector<int>& keys) {
    const QString t = QString::fromLatin1(table);
    const QString prefix = t == QLatin1String("_AccSets") ? QStringLiteral("as") : QStringLiteral("ds");
    // The name is the same for each set, and the refusal texts that quote it expect exactly this
    // word.
    conn->execute(QStringLiteral("insert into %1 (%2_Name) values ('set')").arg(t, prefix));
    const int set = number(QStringLiteral("select max(%1_Key) from %2").arg(prefix, t));
    const QString l = QString::fromLatin1(lines);
    const QString lp = l == QLatin1String("_AccSetLines") ? QStringLiteral("asl") : QStringLiteral("dsl");
    const QString keyCol = lp == QLatin1String("asl") ? QStringLiteral("asl_AccKey") : QStringLiteral("dsl_DetKey");
    // The keys are stored as given, so a repeated key or an empty list makes just such a set.
    for (int key : keys)
      conn->execute(QStringLiteral("insert into %1 (%2_SetKey, %3) values (?, ?)").arg(l, lp, keyCol), {DbValue(set), DbValue(key)});
    return set;
  }
  Reply run(const Client& c, std::vector<std::pair<const char*, QVariant>> attrs) {
    // The defaults go in front, so an attribute the case repeats, such as Date or TransesBySW,
    // stands after its default. Those cases count on the later value being the one used.
    attrs.insert(attrs.begin(), {{"Date", double(EncodeDate(2024, 12, 29))}, {"Desc", QStringLiteral("closing")},
                                 {"Dept", 1}, {"TransesBySW", QStringLiteral("zsf_TransesBySW(1)")}});
    // A run reads every line, the last run's vouchers too: those go first.
    conn->execute(QStringLiteral("delete from _Arts where art_Key > ?"), {DbValue(src)});
    // Taken after the delete and before the request, so a refused run leaves made() empty and not
    // showing vouchers of the run before.
    first = number(QStringLiteral("select max(art_Key) from _Arts"));
    return request(c, 129, attrs);
  }
  // The vouchers the last run made, in order.
  std::vector<int> made() {
    std::vector<int> keys;
    // Ordered by key, so the index in the result is the part number less one when a run is split.
    auto cur = conn->query(QStringLiteral("select art_Key from _Arts where art_Key > ? order by art_Key"), {DbValue(first)});
    while (cur->next())
      keys.push_back(cur->value(0).toInt());
    return keys;
  }
  std::vector<TLine> linesOf(int art) {
    std::vector<TLine> out;
    // The order of the columns must match the indexes below. Sorting by tr_Order lets the tests
    // speak of the first and the last line.
    auto cur = conn->query(QStringLiteral("select tr_AccKey, tr_Deb, tr_Cre, tr_Desc, tr_Curr, tr_CFCDocKey, tr_CFCDocRel from _Transes "
                                          "where tr_ArtKey = ? order by tr_Order"),
                           {DbValue(art)});
    while (cur->next())
      out.push_back({cur->value(0).toInt(), cur->value(1).toCurrency().raw(), cur->value(2).toCurrency().raw(), cur->value(3).toString(),
                     !cur->isNull(4), cur->value(5).toInt(), cur->value(6).toInt()});
    return out;
  }
  int count(const char* table) { return number(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table))); }

  std::unique_ptr<TLocalVivURSrvDM> local;
  // The indexes are the acc_num and det_num values, from 1; element 0 stays 0 and names no account
  // or detail.
  int group = 0, acc[17] = {}, det[3] = {};
  // src is the key of the source voucher, order the last tr_Order given out, first the highest
  // voucher key before the last request.
  int src = 0, order = 0, first = 0;
};

TEST_P(AutoArtMngrTest, EmptySelectionAndBalancedGroupsWriteNothing) {
  for (const Client& c : clients) {
    // The source voucher has no lines yet, so there is nothing to close.
    Reply r = run(c, {});
    EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAutoArtEmpty)) << c.Name;
    EXPECT_TRUE(made().empty()) << c.Name;
  }
  // 1000 debit less 1000 credit nets to 0, so with Rem the account has no balance to write.
  line(acc[1], 1000, 0);
  line(acc[1], 0, 1000);
  for (const Client& c : clients) {
    EXPECT_EQ(run(c, {{"Rem", 1}}).ErrStr, QString::fromUtf8(SAutoArtEmpty)) << c.Name;
    EXPECT_TRUE(made().empty()) << c.Name;
    // Without Rem the one group gives a debit line and a credit line.
    const Reply r = run(c, {});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
    EXPECT_EQ(r.Int("Cnt"), 1);
    const auto arts = made();
    ASSERT_EQ(arts.size(), 1u);
    const auto l = linesOf(arts[0]);
    ASSERT_EQ(l.size(), 2u) << c.Name;
    EXPECT_EQ(l[0].Deb, 1000);
    EXPECT_EQ(l[1].Cre, 1000);
    EXPECT_EQ(text(QStringLiteral("select art_Desc from _Arts where art_Key = ?"), {DbValue(arts[0])}), QStringLiteral("closing"));
  }
}

// The request reads the lines for itself: users whose own statements read
// no voucher (no department of theirs, facilities 215, 216 and 217
// withdrawn) still close every line the request selects.
TEST_P(AutoArtMngrTest, ItsReadsAreNotConfinedToTheCallersScopes) {
  TUserInf u;
  u.GrantSet.Fill();
  for (int f : {215, 216, 217})
    u.GrantSet.Exclude(f);
  // There is no where clause: the users behind all the clients lose the three facilities alike.
  conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  line(acc[1], 1000, 0);
  line(acc[2], 0, 1000);
  for (const Client& c : clients) {
    const Reply r = run(c, {});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << ' ' << r.ErrStr.toStdString();
    ASSERT_EQ(made().size(), 1u) << c.Name;
    EXPECT_EQ(linesOf(made()[0]).size(), 2u) << c.Name;
  }
}

// 150 debit and 150 credit groups at 100 lines a part: every closed part
// balances through BalAcc, the next opens with the carry-over, and each
// part's lines are numbered from 1024 in steps of 1024.
TEST_P(AutoArtMngrTest, MaxTransSplitsIntoBalancedParts) {
  // 150 details need codes of three digits below their parent.
  const int dgroup = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 9}, {"det_name", "many"}, {"det_childrendigitcount", 3}});
  for (int i = 1; i <= 150; ++i) {
    const int d = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_parentkey", dgroup}, {"det_num", i}, {"det_name", QStringLiteral("m%1").arg(i)}});
    line(acc[1], 10000, 0, {{"tr_Det1Key", d}});
    line(acc[2], 0, 10000, {{"tr_Det1Key", d}});
  }
  for (const Client& c : clients) {
    // DNums 1 keeps the first detail apart in the grouping. Two accounts over 150 details then
    // give 300 groups, where the accounts alone would give two.
    const Reply r = run(c, {{"MaxTrans", 100}, {"BalAcc", acc[16]}, {"DNums", 1}});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
    const auto arts = made();
    ASSERT_EQ(int(arts.size()), r.Int("Cnt"));
    // The first part takes 100 groups. Later parts spend one of their 100 lines on the carry-over
    // and take 99, so 100 + 99 + 99 leaves 2 for a fourth part.
    ASSERT_EQ(arts.size(), 4u);
    for (size_t p = 0; p < arts.size(); ++p) {
      EXPECT_EQ(text(QStringLiteral("select art_Desc from _Arts where art_Key = ?"), {DbValue(arts[p])}),
                QStringLiteral("closing [بخش %1]").arg(p + 1));
      const auto l = linesOf(arts[p]);
      int64_t deb = 0, cre = 0;
      int regular = 0;
      for (const TLine& x : l) {
        deb += x.Deb;
        cre += x.Cre;
        // The comparison adds 1 for a line on any account but the balancing one, so carry-over and
        // balancing lines are not counted.
        regular += x.Acc != acc[16];
      }
      EXPECT_EQ(deb, cre) << c.Name << " part " << p + 1;
      // 100 lines and the balancing line that closes the part.
      EXPECT_LE(l.size(), 101u);
      if (p > 0) {
        EXPECT_EQ(l.front().Desc, QStringLiteral("closing") + QString::fromUtf8(SAutoArtCarryOver));
        EXPECT_EQ(l.front().Acc, acc[16]);
      }
      // The last part has no balancing line to look for: its carry-over already evens out the two
      // groups left.
      if (p + 1 < arts.size()) {
        EXPECT_EQ(l.back().Desc, QStringLiteral("closing") + QString::fromUtf8(SAutoArtBalancing));
      }
      EXPECT_EQ(regular, p == 0 ? 100 : p + 1 < arts.size() ? 99 : 2) << p;
      int expected = 1024;
      auto orders = conn->query(QStringLiteral("select tr_Order from _Transes where tr_ArtKey = ? order by tr_Order"), {DbValue(arts[p])});
      while (orders->next()) {
        EXPECT_EQ(orders->value(0).toInt(), expected) << c.Name << " part " << p + 1;
        expected += 1024;
      }
    }
  }
}

TEST_P(AutoArtMngrTest, RevAndSetTransferLine) {
  line(acc[1], 5000, 0);
  line(acc[2], 0, 5000);
  const int set = makeSet("_AccSets", "_AccSetLines", {acc[1]});
  for (const Client& c : clients) {
    // The set holds acc1 alone, so the 5000 credit of acc2 stays out and the voucher has just the
    // reversed balance and its transfer line.
    const Reply r = run(c, {{"Rev", 1}, {"BySet", 1}, {"Set", set}, {"Acc", acc[9]}});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
    const auto l = linesOf(made().at(0));
    ASSERT_EQ(l.size(), 2u) << c.Name;
    // The transfer takes the debit, the account's reversed balance the credit.
    EXPECT_EQ(l[0].Acc, acc[9]);
    EXPECT_EQ(l[0].Deb, 5000);
    // The transfer line names the account whose balance it takes.
    EXPECT_EQ(l[0].Desc, QStringLiteral("closing [انتقال مانده acc1]"));
    EXPECT_EQ(l[1].Acc, acc[1]);
    EXPECT_EQ(l[1].Cre, 5000);
  }
}

// A set holding a code twice, or a code and one of its sub-codes, would
// move a line twice: refused naming both codes, whatever their order.
TEST_P(AutoArtMngrTest, SetWithParentAndChildIsRefused) {
  // 5000 debit against 3000 and 2000 credit: the group as a whole balances, so the case with the
  // parent alone can be made.
  line(acc[1], 5000, 0);
  line(acc[2], 0, 3000);
  line(acc[3], 0, 2000);
  const QString g = text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(group)});
  const QString a1 = text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(acc[1])});
  // Builds the whole expected text: the set's name, the kind of set, its purpose and the part that
  // names the codes.
  auto refusal = [](const QString& which) {
    return FormatV(QString::fromUtf8(SAutoArtSetOverlap), QStringLiteral("set"), QString::fromUtf8(SAutoArtSetAccs),
                   QString::fromUtf8(SAutoArtSetTransferPurpose), which);
  };
  // The parent's code comes first whichever way the set lists the two, so both orders share one
  // text.
  const QString parentChild = refusal(FormatV(QString::fromUtf8(SAutoArtSetParentCode), g, a1));
  const struct Case {
    const char* Name;
    std::vector<int> Members;
    QString Error;  // empty: made
  } cases[] = {
      {"parent then child", {group, acc[1]}, parentChild},
      {"child then parent", {acc[1], group}, parentChild},
      {"the same account twice", {acc[1], acc[2], acc[1]}, refusal(FormatV(QString::fromUtf8(SAutoArtSetSameCode), a1))},
      {"empty", {}, FormatV(QString::fromUtf8(SAutoArtSetEmpty), QStringLiteral("set"))},
      {"parent only", {group}, QString()},
  };
  // One set for each case, used by the clients in turn.
  for (const Case& k : cases) {
    const int set = makeSet("_AccSets", "_AccSetLines", k.Members);
    for (const Client& c : clients) {
      const Reply r = run(c, {{"BySet", 1}, {"Set", set}, {"Acc", acc[9]}});
      EXPECT_EQ(r.ErrStr, k.Error) << k.Name << ' ' << c.Name;
      if (k.Error.isEmpty()) {
        ASSERT_EQ(made().size(), 1u) << k.Name << ' ' << c.Name;
        int64_t deb = 0, cre = 0;
        for (const TLine& x : linesOf(made().at(0))) {
          deb += x.Deb;
          cre += x.Cre;
        }
        // Whatever the number of transfer lines, the made voucher has to balance.
        EXPECT_EQ(deb, cre) << k.Name << ' ' << c.Name;
      } else {
        EXPECT_TRUE(made().empty()) << k.Name << ' ' << c.Name;
      }
    }
  }
}

TEST_P(AutoArtMngrTest, CurrencyNettedToTheOtherSideIsLeftOut) {
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'usd')"));
  const int cur = number(QStringLiteral("select max(cu_Num) from _CurrUnits"));
  // acc1 nets to 1000 - 500 = 500 debit, but its currency to 100 - 300 = -200, on the credit side.
  // The line is therefore made without currency, while acc2 keeps its 30 beside a debit of 300.
  line(acc[1], 1000, 0, {{"tr_Curr", cur}, {"tr_CurrAmount", QVariant::fromValue(qlonglong(100))}});
  line(acc[1], 0, 500, {{"tr_Curr", cur}, {"tr_CurrAmount", QVariant::fromValue(qlonglong(300))}});
  line(acc[2], 300, 0, {{"tr_Curr", cur}, {"tr_CurrAmount", QVariant::fromValue(qlonglong(30))}});
  for (const Client& c : clients) {
    // The voucher has debits of 500 and 300 and no credit, so it can be made only as a draft.
    const Reply r = run(c, {{"XCurr", 1}, {"Rem", 1}, {"Drft", 1}});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
    const auto l = linesOf(made().at(0));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Deb, 500);
    EXPECT_FALSE(l[0].HasCurr) << c.Name;
    EXPECT_EQ(l[1].Deb, 300);
    EXPECT_TRUE(l[1].HasCurr) << c.Name;
  }
}

TEST_P(AutoArtMngrTest, DraftsHaveNoCheckerAndNoSuffixWithoutMaxTrans) {
  line(acc[1], 1000, 0);
  line(acc[2], 0, 1000);
  for (const Client& c : clients)
    for (int drft : {0, 1}) {
      const Reply r = run(c, {{"Drft", drft}});
      ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
      // An operational voucher has state 1 and a checker, a draft has state 0 and null there. The
      // inserter is the caller in both cases.
      auto cur = conn->query(QStringLiteral("select art_State, art_CheckerNum, art_InserterNum, art_Desc from _Arts where art_Key = ?"),
                             {DbValue(made().at(0))});
      ASSERT_TRUE(cur->next());
      EXPECT_EQ(cur->value(0).toInt(), drft ? 0 : 1);
      EXPECT_EQ(cur->isNull(1), bool(drft));
      EXPECT_EQ(cur->value(2).toInt(), c.UserNum);
      EXPECT_EQ(cur->value(3).toString(), QStringLiteral("closing"));
    }
}

// Lines carried one by one: account set, detail set, both, either.
TEST_P(AutoArtMngrTest, RecnKeepsTheChosenLinesApart) {
  // Two accounts by two details by two lines of 10 make eight debit lines, 80 in all, against one
  // credit line of 80.
  for (int a : {1, 2})
    for (int d : {1, 2})
      for (int k = 0; k < 2; ++k)
        line(acc[a], 10, 0, {{"tr_Det1Key", det[d]}});
  line(acc[3], 0, 80);
  const int aset = makeSet("_AccSets", "_AccSetLines", {acc[1]});
  const int dset = makeSet("_DetSets", "_DetSetLines", {det[1]});
  // Recn 0 gives the 4 groups. With 1, the four lines of acc1 stay apart beside 2 groups of acc2:
  // 6; with 2 the same goes for detail 1. With 3, the two lines in both sets stand beside 3
  // groups: 5. With 4, six lines are in either set and 1 group is left: 7.
  struct Case {
    int Recn;
    size_t DebitLines;
  } cases[] = {{0, 4}, {1, 6}, {2, 6}, {3, 5}, {4, 7}};
  for (const Client& c : clients)
    for (const Case& k : cases) {
      const Reply r = run(c, {{"Recn", k.Recn}, {"RASet", aset}, {"RDSet", dset}, {"DNums", 1}});
      ASSERT_EQ(r.ErrNo, 0) << c.Name << " Recn " << k.Recn << " " << r.ErrStr.toStdString();
      const auto l = linesOf(made().at(0));
      // One more for the credit line of acc3.
      EXPECT_EQ(l.size(), k.DebitLines + 1) << c.Name << " Recn " << k.Recn;
      int64_t deb = 0;
      for (const TLine& x : l)
        deb += x.Deb;
      // Keeping lines apart changes their number and not their sum.
      EXPECT_EQ(deb, 80) << k.Recn;
    }
}

TEST_P(AutoArtMngrTest, XDocKeepsTheLineThatCarriesTheDocument) {
  conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Key, cfcd_Num, cfcd_Date) values (5, 1, ?)"),
                {DbValue::fromDateTime(EncodeDate(2024, 5, 1))});
  // The first two lines name the same document, with relation 2 and relation 1; the third names
  // none. Only the line with relation 2 is to be kept as it is.
  line(acc[1], 1000, 0, {{"tr_CFCDocKey", 5}, {"tr_CFCDocRel", 2}});
  line(acc[1], 0, 400, {{"tr_CFCDocKey", 5}, {"tr_CFCDocRel", 1}});
  line(acc[1], 0, 200);
  conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_CFCDocRel = 2"), {DbValue::fromDateTime(EncodeDate(2024, 5, 1))});
  for (const Client& c : clients) {
    // 1000 debit against 400 + 200 credit does not balance, hence the draft.
    const Reply r = run(c, {{"SW", 1}, {"XDoc", 1}, {"Drft", 1}});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
    const auto l = linesOf(made().at(0));
    ASSERT_EQ(l.size(), 2u) << c.Name;
    EXPECT_EQ(l[0].Deb, 1000);
    EXPECT_EQ(l[0].DocKey, 5);
    EXPECT_EQ(l[0].DocRel, 2);
    // A kept line has its own description added in brackets: L1, as line() named the first one.
    EXPECT_EQ(l[0].Desc, QStringLiteral("closing [L1]"));
    // The credit of relation 1 joins the one without a document, 400 + 200 = 600, and the sum
    // names no document.
    EXPECT_EQ(l[1].Cre, 600);
    EXPECT_EQ(l[1].DocKey, 0);
  }
}

// The tables a condition may name are joined once each, in the main query,
// the set query and the document look-up alike: a condition over them picks
// its lines and no join repeats one.
TEST_P(AutoArtMngrTest, ConditionsOverTheListedTablesPickTheirLines) {
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'usd')"));
  const int cur = number(QStringLiteral("select max(cu_Num) from _CurrUnits"));
  // Only this line has a currency, so a condition on cu_Code picks 700, while a condition that
  // both lines meet picks 1000.
  line(acc[1], 700, 0, {{"tr_Curr", cur}, {"tr_CurrAmount", QVariant::fromValue(qlonglong(7))}});
  line(acc[1], 300, 0);
  line(acc[2], 0, 1000);  // outside the set: never in the voucher
  const int set = makeSet("_AccSets", "_AccSetLines", {acc[1]});
  // Bits 7 to 11 belong together here: the condition that goes with them names five user aliases.
  const int users = (1 << 7) | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11);
  struct Case {
    // A bit mask of the tables the condition names. The last case, 0x7FFE, sets bits 1 to 14 at
    // once.
    int Tables;
    const char* Where;
    int64_t Acc1;  // the debit of acc1, moved by its transfer line
  } cases[] = {
      {1 << 1, "ac.acc_Code like '1%'", 1000},
      {1 << 2, "d1.det_Code is null", 1000},
      {users, "(ui.u_Num is null) and (uv.u_Num is null) and (up.u_Num is null) and (um.u_Num is null) and (uc.u_Num is null)", 1000},
      {1 << 12, "dpt_Code = 1", 1000},
      {1 << 13, "cu_Code = 1", 700},
      {1 << 14, "ut_Num is null", 1000},
      {0x7FFE, "(dpt_Code = 1) and (cu_Code = 1) and (ui.u_Num is null) and (d1.det_Code is null) and (ut_Num is null)", 700},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      // BySet and XDoc are both on, so the condition also goes through the set query and the
      // document look-up.
      const Reply r = run(c, {{"SW", 1}, {"XDoc", 1}, {"BySet", 1}, {"Set", set}, {"Acc", acc[9]}, {"TransListTables", k.Tables},
                              {"Where", QString::fromLatin1(k.Where)}});
      ASSERT_EQ(r.ErrNo, 0) << c.Name << ' ' << k.Where << ' ' << r.ErrStr.toStdString();
      // The transfer is summed the other way round because its line stands on the opposite side. A
      // join that repeated the lines would raise both sums above the expected amount.
      int64_t acc1 = 0, transfer = 0, others = 0;
      for (const TLine& x : linesOf(made().at(0))) {
        if (x.Acc == acc[1])
          acc1 += x.Deb - x.Cre;
        else if (x.Acc == acc[9])
          transfer += x.Cre - x.Deb;
        else
          ++others;
      }
      EXPECT_EQ(acc1, k.Acc1) << c.Name << ' ' << k.Where;
      EXPECT_EQ(transfer, k.Acc1) << c.Name << ' ' << k.Where;
      EXPECT_EQ(others, 0) << c.Name << ' ' << k.Where;
    }
}

TEST_P(AutoArtMngrTest, RefusalsLeaveNothingWritten) {
  line(acc[1], 1000, 0);
  line(acc[2], 0, 1000);
  // Counted after the source lines are in, so the counts are what the tables must hold again after
  // each refusal.
  const int arts = count("_Arts"), lines = count("_Transes");
  // The Where cases try a parenthesis that closes too early, a second statement and a trailing
  // comment mark. Recn 2 is refused without DNums, and 5 is refused although DNums is given.
  struct Case {
    std::vector<std::pair<const char*, QVariant>> Attrs;
    QString Error;  // empty: the database's own message
  } cases[] = {
      {{{"Where", QStringLiteral("no_such_column = 1")}}, QString()},
      {{{"TransesBySW", QStringLiteral("_Transes")}}, QString::fromLatin1(SAutoArtBadSource)},
      {{{"TransesBySW", QStringLiteral("zsf_TransesBySW(1); delete from _Arts")}}, QString::fromLatin1(SAutoArtBadSource)},
      {{{"Where", QStringLiteral("1 = 1) or (1 = 1")}}, QStringLiteral("Sys Error: the condition Where is not one clause")},
      {{{"Where", QStringLiteral("1 = 1; delete from _Arts")}}, QStringLiteral("Sys Error: the condition Where is not one clause")},
      {{{"Where", QStringLiteral("1 = 1 --")}}, QStringLiteral("Sys Error: the condition Where is not one clause")},
      {{{"Recn", 2}}, FormatV(QString::fromLatin1(SAutoArtBadRecn), 2)},
      {{{"Recn", 5}, {"DNums", 1}}, FormatV(QString::fromLatin1(SAutoArtBadRecn), 5)},
      // A line the write path refuses after the header went in.
      {{{"MaxTrans", 1}, {"BalAcc", 999999}}, QString()},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      // run() clears vouchers before it sends the request, so the counts below show what this
      // request alone left.
      const Reply r = run(c, k.Attrs);
      EXPECT_EQ(r.ErrNo, 1) << c.Name << " " << k.Attrs[0].first;
      if (!k.Error.isEmpty()) {
        EXPECT_EQ(r.ErrStr, k.Error) << c.Name;
      }
      EXPECT_EQ(count("_Arts"), arts) << c.Name << " " << k.Attrs[0].first;
      EXPECT_EQ(count("_Transes"), lines) << c.Name;
    }
}

// A result whose debits and credits differ (drafts in the range, a
// filtered balance) is made only as a draft.
TEST_P(AutoArtMngrTest, AnUnbalancedResultIsMadeOnlyAsADraft) {
  // 1000 debit against 400 credit leaves 600 open.
  line(acc[1], 1000, 0);
  line(acc[2], 0, 400);
  for (const Client& c : clients) {
    // The second set of attributes names a balancing account: it evens out parts of a split
    // voucher but does not cover a difference in the whole.
    for (const auto& attrs : std::vector<std::vector<std::pair<const char*, QVariant>>>{{}, {{"MaxTrans", 100}, {"BalAcc", acc[16]}}}) {
      EXPECT_EQ(run(c, attrs).ErrStr, QString::fromUtf8(SAutoArtUnbalanced)) << c.Name;
      EXPECT_TRUE(made().empty()) << c.Name;
    }
    const Reply r = run(c, {{"Drft", 1}});
    ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
    ASSERT_EQ(made().size(), 1u);
    // The draft holds the two balances as they are, with no line added for the difference.
    EXPECT_EQ(linesOf(made()[0]).size(), 2u);
  }
}

// What the wizard checks before it sends, checked again on a clerk's
// request over HTTP; a refusal leaves nothing written.
TEST_P(AutoArtMngrTest, TheRequestRechecksTheWizardsChecks) {
  line(acc[1], 1000, 0);
  line(acc[2], 0, 1000);
  // The protection date is 1 June 2024. The default run date lies after it, and one case uses the
  // day itself to show that it is still protected.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(EncodeDate(2024, 6, 1))});
  const int set = makeSet("_AccSets", "_AccSetLines", {acc[1]});
  // The refusal quotes the code and the name of the account, here those of the group.
  const QString notLeaf = FormatV(QString::fromUtf8(SAutoArtAccNotLeaf),
                                  text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(group)}), QStringLiteral("group"));
  const QString any = QStringLiteral("*");
  const struct Case {
    const char* Name;
    // Facilities taken from the users for this case alone; the others stay granted.
    std::vector<int> Denied;
    std::vector<std::pair<const char*, QVariant>> Attrs;
    QString Error;  // empty: made; "*": any refusal
  } cases[] = {
      {"99 lines a part", {}, {{"MaxTrans", 99}, {"BalAcc", acc[16]}}, QString::fromUtf8(SAutoArtMaxTransTooSmall)},
      {"100 lines a part", {}, {{"MaxTrans", 100}, {"BalAcc", acc[16]}}, QString()},
      {"a balancing account with children", {}, {{"MaxTrans", 100}, {"BalAcc", group}}, notLeaf},
      {"a counter account with children", {}, {{"BySet", 1}, {"Set", set}, {"Acc", group}}, notLeaf},
      {"no counter account", {}, {{"BySet", 1}, {"Set", set}}, QString::fromUtf8(SAutoArtNoAcc)},
      {"an operational voucher without 105", {105}, {}, QString::fromUtf8(SAccessLevelError)},
      {"a draft without 105", {105}, {{"Drft", 1}}, QString()},
      {"a department not his without 127", {127}, {}, QString::fromUtf8(SAccessLevelError)},
      {"without facility 125", {125}, {}, QString::fromUtf8(SAccessLevelError)},
      {"on the protection date", {}, {{"Date", double(EncodeDate(2024, 6, 1))}}, QString::fromUtf8(SAutoArtDateProtected)},
      {"outside the fiscal year", {}, {{"Date", double(EncodeDate(2025, 2, 1))}}, QString::fromUtf8(SAutoArtDateNotInFY).left(20)},
      {"another day without 852", {852}, {}, any},
  };
  // A session's fiscal year is the one of the latest voucher when it logs in.
  Client clerk = clients[1];
  // The test is meant for the clerk over HTTP, so a change in the order of the clients must stop
  // it here.
  ASSERT_EQ(QLatin1String(clerk.Name), QLatin1String("HTTP"));
  // clerk is a copy, so the new session number does not touch the one in clients.
  clerk.Sid = login(*http);
  for (const Case& k : cases) {
    TUserInf u;
    // Each case starts again from the full set, so a facility denied in one case is back in the
    // next.
    u.GrantSet.Fill();
    for (int f : k.Denied)
      u.GrantSet.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    const Reply r = run(clerk, k.Attrs);
    if (k.Error.isEmpty()) {
      EXPECT_EQ(r.ErrNo, 0) << k.Name << ' ' << r.ErrStr.toStdString();
      EXPECT_FALSE(made().empty()) << k.Name;
    } else {
      EXPECT_NE(r.ErrNo, 0) << k.Name;
      // Compared by its beginning, because the fiscal year case gives only the first 20 characters
      // of its message.
      EXPECT_TRUE(k.Error == any || r.ErrStr.startsWith(k.Error)) << k.Name << ": " << r.ErrStr.toStdString();
      EXPECT_TRUE(made().empty()) << k.Name;
    }
  }
}

VIVUR_DB_BACKENDS(AutoArtMngrTest);

}  // namespace
