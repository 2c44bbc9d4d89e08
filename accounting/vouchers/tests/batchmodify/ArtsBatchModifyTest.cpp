// The batch modification of vouchers (request 153) sent by a clerk, in
// process and over HTTP, on both backends: every operation changes the
// chosen lines as asked and raises their vouchers' versions; verified,
// inventory and protected vouchers stay as they were whatever the
// selection names; the rights, another session's edit lock, the line rules
// and a selection that is not one clause refuse the whole request and
// leave the books as they were.
#include "accounting/vouchers/ArtsBatchModifier.h"
#include "accounting/vouchers/ArtsBatchSelection.h"
#include "accounting/vouchers/tests/VoucherDeltas.h"
#include "platform/rtl/SysUtils.h"
#include "server/AccTreeProcs.h"
#include "server/DefinitionProviders.h"

#include <map>

namespace {

using namespace srvtest;

struct TLineState {
  int Acc;
  int Det[5];
  bool operator==(const TLineState& o) const { return Acc == o.Acc && std::equal(Det, Det + 5, o.Det); }
};

class ArtsBatchModifyTest : public ClerkRoadsTest {
 protected:
  void SetUp() override {
    ClerkRoadsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Accounts 1 > 101 ... 104 and details 09 > 0901 ... 0904.
    accGroup = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    for (int i = 1; i <= 4; ++i)
      acc[i] = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", accGroup}, {"acc_num", i}, {"acc_name", QStringLiteral("a%1").arg(i)}});
    detGroup = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 9}, {"det_name", "dgroup"}, {"det_childrendigitcount", 2}});
    for (int i = 1; i <= 4; ++i)
      det[i] = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_parentkey", detGroup}, {"det_num", i}, {"det_name", QStringLiteral("d%1").arg(i)}});
  }
  // The books every case starts from: an operational voucher of the clerk
  // (open), a verified one, an inventory one and a draft on the protected
  // date, each with a debit line on 101 and a credit line on 102.
  void books() {
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null, orvsys_PostedDate = null"));
    conn->execute(QStringLiteral("delete from _Transes"));
    conn->execute(QStringLiteral("delete from _Arts"));
    open = voucher(1, 0, kDay);
    verified = voucher(2, 0, kDay);
    inventory = voucher(1, 2, kDay);
    protectedArt = voucher(0, 0, kDay - 10);
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(kDay - 10)});
    relogin();
  }
  int voucher(int state, int owner, TDateTime date, int dept = 1, int inserter = -1) {
    const int num = number(QStringLiteral("select count(*) from _Arts")) + 1;
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW, "
                                 "art_InserterNum, art_Version) values (?, ?, ?, ?, ?, ?, ?, 1)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(dept), DbValue(state), DbValue(owner),
                   DbValue(inserter == -1 ? clerkNum : inserter)});
    const int key = number(QStringLiteral("select max(art_Key) from _Arts"));
    line(key, acc[1], {det[1], det[2]}, 1000, 0);
    line(key, acc[2], {0, det[3]}, 0, 1000);
    return key;
  }
  int line(int art, int a, std::vector<int> dets, int deb, int cre) {
    dets.resize(5);
    const int order = number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)}) * 1024 + 1024;
    QVector<DbValue> v{DbValue(art), DbValue(a), DbValue(order), DbValue(Currency::fromRaw(deb)), DbValue(Currency::fromRaw(cre))};
    for (int d : dets)
      v << (d ? DbValue(d) : DbValue());
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_Det1Key, tr_Det2Key, "
                                 "tr_Det3Key, tr_Det4Key, tr_Det5Key) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  v);
    return number(QStringLiteral("select max(tr_Key) from _Transes"));
  }
  std::vector<TLineState> linesOf(int art) {
    std::vector<TLineState> out;
    auto cur = conn->query(QStringLiteral("select tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key "
                                          "from _Transes where tr_ArtKey = ? order by tr_Order"),
                           {DbValue(art)});
    while (cur->next()) {
      TLineState s{cur->value(0).toInt(), {}};
      for (int i = 0; i < 5; ++i)
        s.Det[i] = cur->isNull(1 + i) ? 0 : cur->value(1 + i).toInt();
      out.push_back(s);
    }
    return out;
  }
  QString code(const char* table, int key) {
    const bool a = QLatin1String(table) == QLatin1String("_Accs");
    return text(QStringLiteral("select %1_Code from %2 where %1_Key = ?").arg(a ? QStringLiteral("acc") : QStringLiteral("det"),
                                                                              QString::fromLatin1(table)),
                {DbValue(key)});
  }
  Reply modify(const Road& road, std::vector<std::pair<const char*, QVariant>> attrs) {
    return as(road, [&](const Client& c) { return request(c, ArtsBatchModifyReqNo, attrs); });
  }
  int version(int art) { return number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(art)}); }

  // A long selection: a voucher whose third line (details 0901, 0904 and
  // 0903 at levels 1 to 3) is chosen and whose next 70 are not, then four
  // vouchers (the third verified) of 30 lines each, every seventh line of
  // the first and the second's 11th to 15th left out, the fourth's all
  // chosen. Chosen lines say "in", the others "out"; the vouchers' own two
  // lines neither. Run line n has detail n % 4 + 1 at level 1 and
  // (n + 1) % 4 + 1 at level 2. The lone chosen line lies far below the
  // others: on SQLite it is read by its key and the rest as one range.
  void denseRun() {
    books();
    auto add = [&](int art, int a, std::vector<int> dets, bool chosen) {
      const int l = line(art, a, std::move(dets), chosen ? 1000 : 0, chosen ? 0 : 1000);
      conn->execute(QStringLiteral("update _Transes set tr_Desc = ? where tr_Key = ?"),
                    {DbValue(QString::fromLatin1(chosen ? "in" : "out")), DbValue(l)});
      return l;
    };
    lone = voucher(1, 0, kDay);
    loneLine = add(lone, acc[1], {det[1], det[4], det[3]}, true);
    for (int i = 0; i < 70; ++i)
      add(lone, acc[2], {det[2]}, false);
    runArts.clear();
    for (int v = 0; v < 4; ++v)
      runArts.push_back(voucher(v == 2 ? 2 : 1, 0, kDay));
    for (int n = 0; n < 120; ++n)
      add(runArts[size_t(n / 30)], acc[1 + n % 2], {det[1 + n % 4], det[1 + (n + 1) % 4]},
          (n >= 30 || n % 7 != 0) && (n < 40 || n > 44));
  }

  // The selection of detail to account over levels 1 and 3, prefixes 1
  // and 09, of the lines the conditions name.
  static QString detailsToAccounts(const QString& conditions) {
    TArtsBatchChoice choice;
    choice.Op = abmDetToAcc;
    choice.PatternLevels = 5;
    choice.AccPrefix = QStringLiteral("1");
    choice.DetPrefix = QStringLiteral("09");
    TArtsBatchConds parts;
    parts.Conditions = conditions;
    return ArtsBatchSelection(choice, parts);
  }

  static QString everyLine() { return QStringLiteral("from _Transes inner join _Arts on tr_ArtKey = art_Key where tr_ParentKey is null"); }

  int accGroup = 0, detGroup = 0, acc[5] = {}, det[5] = {};
  int open = 0, verified = 0, inventory = 0, protectedArt = 0;
  int lone = 0, loneLine = 0;
  std::vector<int> runArts;
};

// Each operation over every line of the books: the open voucher's lines as
// asked, its version one up and the clerk its modifier; the others as they
// were.
TEST_P(ArtsBatchModifyTest, EachOperationChangesTheOpenVouchersLines) {
  books();
  // The conversions' selections as the dialog builds them.
  TArtsBatchChoice toDet;
  toDet.Op = abmAccToDet;
  toDet.TargetLevel = 5;
  toDet.AccPrefix = QStringLiteral("1");
  toDet.DetPrefix = QStringLiteral("09");
  const QString accToDet = ArtsBatchSelection(toDet, {});
  TArtsBatchChoice toAcc = toDet;
  toAcc.Op = abmDetToAcc;
  toAcc.PatternLevels = 7;
  const QString detToAcc = ArtsBatchSelection(toAcc, {});
  const struct Case {
    const char* Name;
    std::vector<std::pair<const char*, QVariant>> Attrs;
    std::vector<TLineState> After;  // of the open voucher
  } cases[] = {
      {"fixed account", {{"OP", 0}, {"AKey", acc[3]}}, {{acc[3], {det[1], det[2]}}, {acc[3], {0, det[3]}}}},
      {"fixed detail", {{"OP", 1}, {"DKey", det[4]}, {"DN", 1}}, {{acc[1], {det[4], det[2]}}, {acc[2], {det[4], det[3]}}}},
      {"fixed detail where empty", {{"OP", 1}, {"DKey", det[4]}, {"DN", 1}, {"NE", 1}}, {{acc[1], {det[1], det[2]}}, {acc[2], {det[4], det[3]}}}},
      {"remove detail", {{"OP", 2}, {"DN", 2}}, {{acc[1], {det[1], 0}}, {acc[2], {0, 0}}}},
      {"copy detail", {{"OP", 3}, {"SDN", 2}, {"DN", 4}}, {{acc[1], {det[1], det[2], 0, det[2]}}, {acc[2], {0, det[3], 0, det[3]}}}},
      {"copy detail where empty", {{"OP", 3}, {"SDN", 2}, {"DN", 1}, {"NE", 1}}, {{acc[1], {det[1], det[2]}}, {acc[2], {det[3], det[3]}}}},
      {"account to detail", {{"OP", 4}, {"DN", 5}, {"APfx", "1"}, {"DPfx", "09"}, {"SQL", accToDet}},
       {{acc[1], {det[1], det[2], 0, 0, det[1]}}, {acc[2], {0, det[3], 0, 0, det[2]}}}},
      // 101's line holds 0901 and 0902: the lowest level decides.
      {"detail to account", {{"OP", 5}, {"APfx", "1"}, {"DPfx", "09"}, {"DNs", 7}, {"SQL", detToAcc}},
       {{acc[1], {det[1], det[2]}}, {acc[3], {0, det[3]}}}},
  };
  ASSERT_EQ(code("_Accs", acc[1]), QStringLiteral("101"));
  ASSERT_EQ(code("_Dets", det[1]), QStringLiteral("0901"));
  for (const Road& road : kRoads)
    for (const Case& k : cases) {
      books();
      std::vector<std::vector<TLineState>> untouched;
      for (int art : {verified, inventory, protectedArt})
        untouched.push_back(linesOf(art));
      auto attrs = k.Attrs;
      if (std::none_of(attrs.begin(), attrs.end(), [](const auto& a) { return QLatin1String(a.first) == QLatin1String("SQL"); }))
        attrs.push_back({"SQL", everyLine()});
      const Reply r = modify(road, attrs);
      ASSERT_EQ(r.ErrNo, 0) << road.Name << ' ' << k.Name << ' ' << r.ErrStr.toStdString();
      EXPECT_TRUE(linesOf(open) == k.After) << road.Name << ' ' << k.Name;
      const bool changed = !(k.After == std::vector<TLineState>{{acc[1], {det[1], det[2]}}, {acc[2], {0, det[3]}}});
      EXPECT_EQ(version(open), changed ? 2 : 1) << road.Name << ' ' << k.Name;
      if (changed) {
        EXPECT_EQ(number(QStringLiteral("select art_ModifierNum from _Arts where art_Key = ?"), {DbValue(open)}), clerkNum);
      }
      size_t i = 0;
      for (int art : {verified, inventory, protectedArt}) {
        EXPECT_TRUE(linesOf(art) == untouched[i++]) << road.Name << ' ' << k.Name << " voucher " << art;
        EXPECT_EQ(version(art), 1) << road.Name << ' ' << k.Name;
      }
    }
}

// A line whose details lead to two accounts takes the one of its lowest
// level: 0903 at level 1 and 0901 at level 3 give 103, whatever the order in
// which the database returns the pairs.
TEST_P(ArtsBatchModifyTest, DetailToAccountTakesTheLowestLevel) {
  books();
  const int art = voucher(0, 0, kDay);
  const int l = line(art, acc[4], {det[3], 0, det[1]}, 500, 0);
  const QString sql = detailsToAccounts(QStringLiteral("tr_Key = %1").arg(l));
  for (const Road& road : kRoads) {
    conn->execute(QStringLiteral("update _Transes set tr_AccKey = ? where tr_Key = ?"), {DbValue(acc[4]), DbValue(l)});
    const Reply r = modify(road, {{"OP", 5}, {"APfx", "1"}, {"DPfx", "09"}, {"DNs", 5}, {"SQL", sql}});
    ASSERT_EQ(r.ErrNo, 0) << road.Name << ' ' << r.ErrStr.toStdString();
    EXPECT_EQ(r.Int("Cnt"), 1);
    EXPECT_EQ(number(QStringLiteral("select tr_AccKey from _Transes where tr_Key = ?"), {DbValue(l)}), acc[3]) << road.Name;
  }
}

// About a hundred chosen lines in five vouchers, lines in between left
// out: each chosen line of an open voucher takes its own level 2 detail at
// level 4, or one detail at level 5 (the fourth voucher's lines, one run of
// keys, in one range); the lines left out, the vouchers' own and the
// verified voucher's stay as they were.
TEST_P(ArtsBatchModifyTest, ALongSelectionChangesEachChosenLineByItsOwnValues) {
  const struct Case {
    const char* Name;
    std::vector<std::pair<const char*, QVariant>> Attrs;
    int Level;      // the level written
    bool OwnValue;  // each line its level 2 detail, else det[4]
  } cases[] = {
      {"copy detail", {{"OP", 3}, {"SDN", 2}, {"DN", 4}}, 4, true},
      {"fixed detail", {{"OP", 1}, {"DKey", det[4]}, {"DN", 5}}, 5, false},
  };
  for (const Road& road : kRoads)
    for (const Case& k : cases) {
      denseRun();
      struct TBefore {
        int Art, Det2;
        bool Chosen;
      };
      std::map<int, TBefore> before;
      auto cur = conn->query(QStringLiteral("select tr_Key, tr_ArtKey, tr_Det2Key, tr_Desc from _Transes"));
      while (cur->next())
        before[cur->value(0).toInt()] = {cur->value(1).toInt(), cur->isNull(2) ? 0 : cur->value(2).toInt(),
                                         cur->value(3).toString() == QLatin1String("in")};
      // With the vouchers' own lines and those of the books.
      ASSERT_EQ(before.size(), size_t(1 + 70 + 120 + 5 * 2 + 4 * 2));
      auto want = [&](const TBefore& b) { return b.Chosen && b.Art != runArts[2] ? (k.OwnValue ? b.Det2 : det[4]) : 0; };
      int chosen = 0, changed = 0;
      for (const auto& [key, b] : before) {
        chosen += b.Chosen;
        changed += want(b) != 0;
      }
      ASSERT_GE(chosen, 100);
      auto attrs = k.Attrs;
      attrs.push_back({"SQL", QStringLiteral("from _Transes where tr_Desc = 'in'")});
      const Reply r = modify(road, attrs);
      ASSERT_EQ(r.ErrNo, 0) << road.Name << ' ' << k.Name << ' ' << r.ErrStr.toStdString();
      EXPECT_EQ(r.Int("Cnt"), changed) << road.Name << ' ' << k.Name;
      cur = conn->query(QStringLiteral("select tr_Key, tr_Det%1Key, tr_Det2Key from _Transes").arg(k.Level));
      int seen = 0;
      while (cur->next()) {
        const int key = cur->value(0).toInt();
        const TBefore& b = before.at(key);
        EXPECT_EQ(cur->isNull(1) ? 0 : cur->value(1).toInt(), want(b)) << road.Name << ' ' << k.Name << " line " << key;
        EXPECT_EQ(cur->isNull(2) ? 0 : cur->value(2).toInt(), b.Det2) << road.Name << ' ' << k.Name << " line " << key;
        ++seen;
      }
      EXPECT_EQ(seen, int(before.size()));
      for (int art : {lone, runArts[0], runArts[1], runArts[2], runArts[3]})
        EXPECT_EQ(version(art), art == runArts[2] ? 1 : 2) << road.Name << ' ' << k.Name << " voucher " << art;
    }
}

// Of several lines whose details lead to two accounts and no level decides,
// the refusal names the first by key: the lone line, read apart from the
// range on SQLite, not the run's line 10.
TEST_P(ArtsBatchModifyTest, AnUndecidableLineIsNamedInKeyOrder) {
  const QString sql = detailsToAccounts(QStringLiteral("tr_Desc = 'in'"));
  for (const Road& road : kRoads) {
    denseRun();
    // Run line 10: details 0903 at level 1 and 0902 at level 3, none at 2;
    // the lone line none at level 2 either.
    conn->execute(QStringLiteral("update _Transes set tr_Det2Key = null, tr_Det3Key = ? where tr_Key = "
                                 "(select min(tr_Key) from _Transes where tr_ArtKey = ? and tr_Desc = 'in') + 9"),
                  {DbValue(det[2]), DbValue(runArts[0])});
    conn->execute(QStringLiteral("update _Transes set tr_Det2Key = null where tr_Key = ?"), {DbValue(loneLine)});
    ASSERT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_Det3Key is not null and tr_Desc = 'in'")), 2);
    const QString before = contents();
    // Level 2 only decides: the lone line (0901 and 0903) and line 10 have
    // none.
    const Reply r = modify(road, {{"OP", 5}, {"APfx", "1"}, {"DPfx", "09"}, {"DNs", 2}, {"SQL", sql}});
    ASSERT_NE(r.ErrNo, 0) << road.Name;
    const int num = number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(lone)});
    EXPECT_EQ(r.ErrStr.toStdString(), FormatV(QString::fromUtf8(SArtsBatchAmbiguous), 3, num).toStdString()) << road.Name;
    EXPECT_EQ(contents(), before) << road.Name;
  }
}

// Asked only to count, the request answers how many lines a run would
// change under the same limits (only-when-empty, unchanged lines and the
// vouchers it never touches left out) and writes nothing.
TEST_P(ArtsBatchModifyTest, ACountOnlyRequestCountsWhatARunWouldChange) {
  books();
  const QString before = contents();
  const struct Case {
    std::vector<std::pair<const char*, QVariant>> Attrs;
    int Count;
  } cases[] = {
      {{{"OP", 0}, {"AKey", acc[3]}}, 2},
      {{{"OP", 0}, {"AKey", acc[1]}}, 1},
      {{{"OP", 1}, {"DKey", det[4]}, {"DN", 1}, {"NE", 1}}, 1},
      {{{"OP", 2}, {"DN", 3}}, 0},
  };
  for (const Road& road : kRoads)
    for (const Case& k : cases) {
      auto attrs = k.Attrs;
      attrs.push_back({"SQL", everyLine()});
      attrs.push_back({"CntOnly", 1});
      const Reply r = modify(road, attrs);
      ASSERT_EQ(r.ErrNo, 0) << road.Name << ' ' << r.ErrStr.toStdString();
      EXPECT_EQ(r.Int("Cnt"), k.Count) << road.Name;
      EXPECT_EQ(contents(), before) << road.Name;
    }
}

// What the selection names does not decide: verified, inventory and
// protected vouchers stay whatever it says, and text that is not one
// selection of lines is refused before anything is read.
TEST_P(ArtsBatchModifyTest, DoctoredSelectionsChangeNothing) {
  books();
  const QString before = contents();
  const struct Case {
    QString SQL;
    bool Refused;
  } cases[] = {
      {QStringLiteral("from _Transes where tr_ArtKey in (%1, %2, %3)").arg(verified).arg(inventory).arg(protectedArt), false},
      {QStringLiteral("from _Transes where 1 = 1; delete from _Arts"), true},
      {QStringLiteral("from _Transes where 1 = 1 --"), true},
      {QStringLiteral("from _Transes where (1 = 1"), true},
      {QStringLiteral("from _Transes where tr_Desc = 'x"), true},
      {QStringLiteral("from _Arts where 1 = 1"), true},
      {QStringLiteral("select tr_Key from _Transes"), true},
  };
  for (const Road& road : kRoads)
    for (const Case& k : cases) {
      const Reply r = modify(road, {{"OP", 0}, {"AKey", acc[3]}, {"SQL", k.SQL}});
      EXPECT_EQ(r.ErrNo != 0, k.Refused) << road.Name << ' ' << k.SQL.toStdString();
      if (k.Refused) {
        EXPECT_EQ(r.ErrStr, QString::fromLatin1(SArtsBatchBadSelection)) << road.Name << ' ' << k.SQL.toStdString();
      } else {
        EXPECT_EQ(r.Int("Cnt"), 0);
      }
      EXPECT_EQ(contents(), before) << road.Name << ' ' << k.SQL.toStdString();
    }
}

// Refusals of the whole request: arguments, rights, another session's edit
// lock and the line rules; the books stay as they were.
TEST_P(ArtsBatchModifyTest, RefusalsLeaveTheBooksAsTheyWere) {
  books();
  const int others = voucher(1, 0, kDay, 1, meNum);
  const int otherDept = voucher(1, 0, kDay, 2);
  const QString mine = QStringLiteral("from _Transes where tr_ArtKey = %1").arg(open);
  conn->execute(QStringLiteral("update _Dets set det_TransCtrl = 4 where det_Key = ?"), {DbValue(det[4])});
  // 102 takes at level 1 only details under 0902.
  conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_Level, adr_DetKey) values (?, 1, ?)"),
                {DbValue(acc[2]), DbValue(det[2])});
  auto lineRule = [](int line) {
    return FormatV(QString::fromUtf8(SArtsBatchLineRule), line, 1, QString()).section(QLatin1Char('\r'), 0, 0);
  };
  const QString before = contents();
  const struct Case {
    const char* Name;
    std::vector<int> Denied;
    std::vector<std::pair<const char*, QVariant>> Attrs;
    QString Error;  // a prefix of the error
  } cases[] = {
      {"copy a level onto itself", {}, {{"OP", 3}, {"SDN", 2}, {"DN", 2}, {"SQL", mine}}, QString::fromLatin1(SArtsBatchBadArgs)},
      {"no operation", {}, {{"OP", 6}, {"SQL", mine}}, QString::fromLatin1(SArtsBatchBadArgs)},
      {"without the facility", {ArtsBatchModifyFacility}, {{"OP", 0}, {"AKey", acc[3]}, {"SQL", mine}}, kAccessError},
      {"another user's voucher", {106},
       {{"OP", 0}, {"AKey", acc[3]}, {"SQL", QStringLiteral("from _Transes where tr_ArtKey = %1").arg(others)}}, kAccessError},
      {"another department's voucher", {128},
       {{"OP", 0}, {"AKey", acc[3]}, {"SQL", QStringLiteral("from _Transes where tr_ArtKey = %1").arg(otherDept)}}, kAccessError},
      {"an account with children", {}, {{"OP", 0}, {"AKey", accGroup}, {"SQL", mine}}, lineRule(1)},
      {"a credit-only detail on a debit line", {}, {{"OP", 1}, {"DKey", det[4]}, {"DN", 2}, {"SQL", mine}}, lineRule(1)},
      // Line 2 gets 0903 at level 1.
      {"a detail outside the account's relations", {}, {{"OP", 3}, {"SDN", 2}, {"DN", 1}, {"SQL", mine}}, lineRule(2)},
  };
  for (const Road& road : kRoads)
    for (const Case& k : cases) {
      deny(k.Denied);
      const Reply r = modify(road, k.Attrs);
      EXPECT_NE(r.ErrNo, 0) << road.Name << ' ' << k.Name;
      EXPECT_TRUE(r.ErrStr.startsWith(k.Error)) << road.Name << ' ' << k.Name << ": " << r.ErrStr.toStdString();
      EXPECT_EQ(contents(), before) << road.Name << ' ' << k.Name;
      deny({});
    }
}

// Another session editing one of the vouchers refuses the whole request,
// naming the voucher and the session's user and computer.
TEST_P(ArtsBatchModifyTest, AnEditLockRefusesTheWholeRequest) {
  books();
  const int second = voucher(1, 0, kDay);
  const QString before = contents();
  sessions->AddActLock(clients[0].Sid, 1, QVariant(QString::number(second)));
  for (const Road& road : kRoads) {
    const Reply r = modify(road, {{"OP", 2}, {"DN", 1}, {"SQL", everyLine()}});
    ASSERT_NE(r.ErrNo, 0) << road.Name;
    const int num = number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(second)});
    EXPECT_TRUE(r.ErrStr.startsWith(FormatV(QString::fromUtf8(SArtsBatchLocked), num, QString()).section(QLatin1Char('\r'), 0, 0)))
        << r.ErrStr.toStdString();
    EXPECT_TRUE(r.ErrStr.contains(QStringLiteral("PC"))) << r.ErrStr.toStdString();
    EXPECT_EQ(contents(), before) << road.Name;
  }
}

// Codes, patterns and prefixes typed in the dialog are literals: a quote
// cannot end one, and in a pattern only "*" and "?" are wildcards.
TEST_P(ArtsBatchModifyTest, TypedTextsStayLiterals) {
  books();
  const struct Case {
    const char* Name;
    TArtsBatchChoice Choice;
    int Changed;  // lines of the open voucher
  } cases[] = {
      {"account pattern", {QStringLiteral("10?"), {}, 31, abmRemoveDet, 1}, 1},
      {"account pattern with a star", {QStringLiteral("1*"), {}, 31, abmRemoveDet, 2}, 2},
      {"a percent sign matches itself", {QStringLiteral("1%"), {}, 31, abmRemoveDet, 2}, 0},
      {"an underscore matches itself", {QStringLiteral("10_"), {}, 31, abmRemoveDet, 2}, 0},
      {"detail pattern at level 2", {{}, QStringLiteral("0903"), 2, abmRemoveDet, 2}, 1},
      {"detail pattern at level 1 only", {{}, QStringLiteral("0903"), 1, abmRemoveDet, 2}, 0},
      {"a quote in a pattern", {QStringLiteral("1' or '1' = '1"), {}, 31, abmRemoveDet, 2}, 0},
      {"a quote in a prefix", {{}, {}, 31, abmAccToDet, 5, false, QStringLiteral("1' or '1' = '1"), QStringLiteral("09")}, 0},
  };
  for (const Case& k : cases) {
    books();
    const QString sql = ArtsBatchSelection(k.Choice, {});
    std::vector<std::pair<const char*, QVariant>> attrs{{"OP", k.Choice.Op}, {"DN", k.Choice.TargetLevel}, {"SQL", sql}};
    if (k.Choice.Op == abmAccToDet) {
      attrs.push_back({"APfx", k.Choice.AccPrefix});
      attrs.push_back({"DPfx", k.Choice.DetPrefix});
    }
    const Reply r = modify(kRoads[1], attrs);
    ASSERT_EQ(r.ErrNo, 0) << k.Name << ' ' << r.ErrStr.toStdString() << ' ' << sql.toStdString();
    EXPECT_EQ(r.Int("Cnt"), k.Changed) << k.Name << ' ' << sql.toStdString();
  }
}

VIVUR_DB_BACKENDS(ArtsBatchModifyTest);

}  // namespace
