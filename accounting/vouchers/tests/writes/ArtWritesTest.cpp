// Vouchers written through the accounting voucher definition by a client
// that skips the editor's checks, through the local broker and over HTTP,
// on both backends: the server numbers the vouchers in date order and
// moves the numbers after an insert, a delete or a new date; it refuses
// what the editor would have refused (states, versions, balance, lines,
// dates, another session's lock) with a named error, writing nothing; and
// its stamps replace the client's.
#include "accounting/vouchers/ArtTransRule.h"
#include "accounting/vouchers/tests/VoucherDeltas.h"
#include "platform/db/DbError.h"
#include "platform/rtl/DateTime.h"
#include "server/AccArtProcs.h"
#include "server/AccTreeProcs.h"
#include "server/DefinitionProviders.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

#include <atomic>
#include <thread>

// The columns' indexes of this file's definition, apart from those of the
// other voucher tests built with it.
namespace artwrites {
namespace {

using namespace srvtest;

const std::vector<TDefField> kWriteHeadFields = {
    {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"art_Num", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_NumInDept", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate},
    {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_State", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_Version", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_CheckerNum", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"art_ModifierNum", TFieldType::ftInteger, dftInteger, pfInUpdate},
};
enum { hKey, hNum, hNumInDept, hDate, hDept, hState, hVersion, hChecker, hModifier, hLines };

const std::vector<TDefField> kWriteLineFields = {
    {"tr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"tr_ArtKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Order", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_AccKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Deb", TFieldType::ftCurrency, dftCurrency, pfInUpdate},
    {"tr_Cre", TFieldType::ftCurrency, dftCurrency, pfInUpdate},
};

// One line of a voucher: debit and credit in whole units.
struct TLine {
  int Deb = 0, Cre = 0;
};

class ArtWritesTest : public VoucherBooksTest {
 protected:
  void SetUp() override {
    VoucherBooksTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const int group = AccTrees::InsertRow(*conn, AccTrees::Accs(),
                                          {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    cash =
        AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}});
    debOnly =
        AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "costs"}});
    conn->execute(QStringLiteral("update _Accs set acc_TransCtrl = 3 where acc_Key = ?"), {DbValue(debOnly)});
  }

  static TDelta voucherDelta(TDeltaRow head) {
    return srvtest::voucherDelta(columns(kWriteHeadFields), columns(kWriteLineFields), std::move(head));
  }
  static QString voucherDefinition(int ddId = 108) {
    return srvtest::voucherDefinition(kWriteHeadFields, kWriteLineFields, ddId);
  }
  static QVariant money(int units) { return units; }
  // Gives every user every facility again.
  void grantAll() {
    TUserInf u;
    u.GrantSet.Fill();
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  QString lineOrders(int art) {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select tr_Order from _Transes where tr_ArtKey = ? order by tr_Order"),
                           {DbValue(art)});
    while (cur->next())
      out << QString::number(cur->value(0).toInt());
    return out.join(QLatin1Char(','));
  }
  // New lines ordered 1024, 2048, ... on the account given (cash by default).
  std::vector<TDeltaRow> newLines(const std::vector<TLine>& lines, int acc = 0) const {
    std::vector<TDeltaRow> out;
    uint32_t id = 100;
    for (size_t i = 0; i < lines.size(); ++i)
      out.push_back(inserted(id++, {QVariant(), QVariant(), int(i + 1) * 1024, acc ? acc : cash, money(lines[i].Deb),
                                    money(lines[i].Cre)}));
    return out;
  }
  // A new voucher's header row with its lines; the client's numbers are
  // nonsense on purpose.
  TDeltaRow newVoucher(TDateTime date, int dept, int state, const std::vector<TLine>& lines, int acc = 0) const {
    TDeltaRow head =
        inserted(1, {QVariant(), 999, 999, double(date), dept, state, 0, QVariant(), QVariant(), QVariant()});
    if (!lines.empty())
      head.Details.push_back({hLines, newLines(lines, acc)});
    return head;
  }
  // The stored header as the client read it.
  std::vector<QVariant> stored(int key) {
    auto cur = conn->query(
        QStringLiteral("select art_Key, art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_Version, "
                       "art_CheckerNum, art_ModifierNum from _Arts where art_Key = ?"),
        {DbValue(key)});
    EXPECT_TRUE(cur->next());
    std::vector<QVariant> v;
    for (int i = 0; i < 9; ++i)
      v.push_back(i == hDate ? QVariant(double(cur->value(i).toDateTime())) : cur->value(i).toVariant());
    v.push_back(QVariant());
    return v;
  }
  bool save(const Client& c, TDeltaRow head, int ddId = 108) {
    QStringList messages;
    const bool ok = apply(c, voucherDefinition(ddId), voucherDelta(std::move(head)), &messages) == 0;
    last = messages.join(QLatin1Char('\n'));
    return ok;
  }
  // Saves a new voucher; its key, 0 when refused.
  int add(const Client& c, TDateTime date, int dept, int state, const std::vector<TLine>& lines = {{10, 0}, {0, 10}}) {
    const int before = number(QStringLiteral("select coalesce(max(art_Key), 0) from _Arts"));
    if (!save(c, newVoucher(date, dept, state, lines)))
      return 0;
    const int key = number(QStringLiteral("select max(art_Key) from _Arts"));
    return key > before ? key : 0;
  }
  // "key:num/numInDept" of every voucher in date order.
  QString numbers() {
    QStringList out;
    auto cur =
        conn->query(QStringLiteral("select art_Key, art_Num, art_NumInDept from _Arts order by art_Date, art_Num"));
    while (cur->next())
      out << QStringLiteral("%1:%2/%3")
                 .arg(cur->value(0).toInt())
                 .arg(cur->value(1).toInt())
                 .arg(cur->value(2).toInt());
    return out.join(QLatin1Char(' '));
  }

  // A stored voucher of a module (art_OwnerSW) with a debit and a credit
  // line of 10 on cash, written as the server's own; its key.
  int storedVoucher(int owner, TDateTime date, int dept, int state) {
    ++made;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                       "art_OwnerSW, art_Version) values (?, ?, ?, ?, ?, ?, 1)"),
        {DbValue(made), DbValue(made), DbValue::fromDateTime(date), DbValue(dept), DbValue(state), DbValue(owner)});
    const int key = number(QStringLiteral("select max(art_Key) from _Arts"));
    for (int order : {1024, 2048})
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW) "
                                   "values (?, ?, ?, ?, ?, ?)"),
                    {DbValue(key), DbValue(order), DbValue(cash), DbValue(order == 1024 ? 10 : 0),
                     DbValue(order == 1024 ? 0 : 10), DbValue(owner)});
    return key;
  }
  // The first line of a voucher as the client read it.
  std::vector<QVariant> firstLine(int art) {
    auto cur = conn->query(QStringLiteral("select tr_Key, tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre from _Transes "
                                          "where tr_ArtKey = ? order by tr_Order"),
                           {DbValue(art)});
    EXPECT_TRUE(cur->next());
    std::vector<QVariant> v;
    for (int i = 0; i < 6; ++i)
      v.push_back(cur->value(i).toVariant());
    return v;
  }
  // A line's row under the unchanged header of voucher art.
  TDeltaRow underVoucher(int art, TDeltaRow line) {
    TDeltaRow head = modified(1, stored(art), {});
    head.Status = TUpdateStatus::usUnmodified;
    head.Details.push_back({hLines, {std::move(line)}});
    return head;
  }

  int cash = 0, debOnly = 0, made = 0;
  QString last;
};

// The voucher definitions of the three modules that write lines, with the
// module's owner number.
struct TModuleDefinition {
  int DDId, Owner;
  int InsertOtherDept;  // the facility of making a voucher in another department
};
const TModuleDefinition kModuleDefinitions[] = {{108, 0, 127}, {181, 1, 315}, {395, 4, 887}};

QString nums(std::initializer_list<std::tuple<int, int, int>> v) {
  QStringList out;
  for (const auto& [k, n, d] : v)
    out << QStringLiteral("%1:%2/%3").arg(k).arg(n).arg(d);
  return out.join(QLatin1Char(' '));
}

}  // namespace

// The vouchers dated before the books' start number as one year of their
// own, through insert and delete.
TEST_P(ArtWritesTest, VouchersBeforeTheBooksStartNumberAsOneYear) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute(QStringLiteral("delete from _Arts"));
    const int a = add(c, EncodeDate(2024, 3, 1), 1, 1);
    const int late = add(c, EncodeDate(2023, 6, 1), 1, 1);
    const int early = add(c, EncodeDate(2023, 3, 1), 1, 1);
    ASSERT_TRUE(a && late && early) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{early, 1, 1}, {late, 2, 2}, {a, 1, 1}}));
    ASSERT_TRUE(save(c, deleted(1, stored(early)))) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{late, 1, 1}, {a, 1, 1}}));
  }
}

// A voucher takes its place by date: one dated before others moves them up
// by one, in all departments and in its own; deleting it closes the gap; a
// new date or department moves it and the ones between.
TEST_P(ArtWritesTest, NumbersFollowTheDateOrderThroughInsertDeleteAndRedating) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    conn->execute(QStringLiteral("delete from _Arts"));
    const int a = add(c, EncodeDate(2025, 3, 1), 1, 1), b = add(c, EncodeDate(2025, 3, 10), 2, 1),
              d = add(c, EncodeDate(2025, 3, 20), 1, 0);
    ASSERT_TRUE(a && b && d) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{a, 1, 1}, {b, 2, 1}, {d, 3, 2}}));
    // The lines are read back with the orders sent.
    EXPECT_EQ(lineOrders(a), QStringLiteral("1024,2048"));

    const int early = add(c, EncodeDate(2025, 3, 5), 1, 1, {{5, 0}, {0, 3}, {0, 2}});
    ASSERT_TRUE(early) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{a, 1, 1}, {early, 2, 2}, {b, 3, 1}, {d, 4, 3}}));
    EXPECT_EQ(lineOrders(early), QStringLiteral("1024,2048,3072"));
    // A second voucher of a date already used comes after it.
    const int same = add(c, EncodeDate(2025, 3, 1), 2, 0);
    ASSERT_TRUE(same) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{a, 1, 1}, {same, 2, 1}, {early, 3, 2}, {b, 4, 2}, {d, 5, 3}}));

    ASSERT_TRUE(save(c, deleted(1, stored(early)))) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{a, 1, 1}, {same, 2, 1}, {b, 3, 2}, {d, 4, 2}}));

    // The first voucher moves after the last, then to department 2.
    ASSERT_TRUE(save(c, modified(1, stored(a), {{hDate, double(EncodeDate(2025, 3, 25))}}))) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{same, 1, 1}, {b, 2, 2}, {d, 3, 1}, {a, 4, 2}}));
    ASSERT_TRUE(save(c, modified(1, stored(d), {{hDept, 2}}))) << last.toStdString();
    EXPECT_EQ(numbers(), nums({{same, 1, 1}, {b, 2, 2}, {d, 3, 3}, {a, 4, 1}}));
    // Another fiscal year numbers from one.
    const int next = add(c, EncodeDate(2026, 1, 2), 1, 0);
    EXPECT_EQ(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(next)}), 1);
  }
}

// The unique indexes guard the numbers of a scope.
TEST_P(ArtWritesTest, NumbersAreUniqueInTheirScope) {
  const int a = add(clients[0], EncodeDate(2025, 3, 1), 1, 1);
  ASSERT_TRUE(a) << last.toStdString();
  EXPECT_THROW(
      conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_FYStart) "
                                   "select art_Num, 7, art_Date, 2, art_FYStart from _Arts where art_Key = ?"),
                    {DbValue(a)}),
      EDbError);
  EXPECT_THROW(
      conn->execute(
          QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_FYStart) "
                         "select 7, art_NumInDept, art_Date, art_Dept, art_FYStart from _Arts where art_Key = ?"),
          {DbValue(a)}),
      EDbError);
}

// The upgrade numbers stored vouchers in date order, year by year: also on
// a database of the current version whose vouchers an earlier build wrote
// without their numbering scope.
TEST_P(ArtWritesTest, TheUpgradeNumbersStoredVouchersInDateOrder) {
  auto put = [&](int num, int dept, TDateTime date) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (?, ?, ?, ?)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(date), DbValue(dept)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  };
  const int late = put(1, 1, EncodeDate(2025, 5, 1)), early = put(1, 2, EncodeDate(2025, 2, 1)),
            other = put(4, 1, EncodeDate(2024, 9, 1));
  ASSERT_EQ(ServerSchema::version(*conn), ServerSchema::DatabaseVersion);
  ServerSchema::upgrade(*conn);
  EXPECT_EQ(numbers(), nums({{other, 1, 1}, {early, 1, 1}, {late, 2, 1}}));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_FYStart is null")), 0);
}

// Two users save vouchers of one date at the same time: every number is
// given once.
TEST_P(ArtWritesTest, ConcurrentSavesNeverRepeatANumber) {
  std::unique_ptr<IAppServer> second = endpoint->Connect();
  const Client other{"HTTP 2", second.get(), login(*second), clerkNum};
  const Client pair[] = {clients[1], other};
  constexpr int kEach = 6;
  std::atomic<int> ready{0}, saved{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i)
    threads.emplace_back([&, i] {
      ++ready;
      while (ready < 2)
        std::this_thread::yield();
      for (int n = 0; n < kEach; ++n) {
        const TDelta delta = voucherDelta(newVoucher(EncodeDate(2025, 3, 1 + n % 3), 1 + i, 1, {{10, 0}, {0, 10}}));
        if (apply(pair[i], voucherDefinition(), delta) == 0)
          ++saved;
      }
    });
  for (auto& t : threads)
    t.join();
  EXPECT_EQ(saved, 2 * kEach);
  EXPECT_EQ(number(QStringLiteral("select count(distinct art_Num) from _Arts")), 2 * kEach);
  EXPECT_EQ(number(QStringLiteral("select max(art_Num) from _Arts")), 2 * kEach);
  EXPECT_EQ(number(QStringLiteral("select count(distinct art_Dept * 100 + art_NumInDept) from _Arts")), 2 * kEach);
}

// What the editor refuses, sent straight to the server: refused with the
// named error, and nothing written.
TEST_P(ArtWritesTest, CraftedDeltasAreRefusedAndWriteNothing) {
  const TDateTime today = Date(), yesterday = today - 1;
  // The cases date vouchers up to three days before today in today's fiscal
  // year: the books' years start five to seven months away from today, so
  // that no turn of a year falls between them whatever the day, and the
  // sessions begin again in those years.
  int year, month, day;
  DecodeDate(today, year, month, day);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2024, (month + 5) % 12 + 1, 1))});
  for (Client& c : clients)
    c.Sid = login(*c.Server);
  struct Case {
    const char* Name;
    std::function<TDeltaRow()> Row;
    int Withdrawn;        // a facility taken from the users first; 0 none
    const char* Refusal;  // the error named; null: saved
  };
  int draft = 0, operational = 0, verified = 0;
  const std::vector<Case> cases = {
      {"an unbalanced operational voucher",
       [&] {
         return newVoucher(today, 1, 1, {{10, 0}, {0, 7}});
       },
       0, "_ArtDebCreNotEqual"},
      {"the same as a draft",
       [&] {
         return newVoucher(today, 1, 0, {{10, 0}, {0, 7}});
       },
       0, nullptr},
      {"an empty operational voucher", [&] { return newVoucher(today, 1, 1, {}); }, 0, "_ArtEmptyNotAllowed"},
      {"an empty draft without AEDA", [&] { return newVoucher(today, 1, 0, {}); }, 0, "_ArtEmptyNotAllowed"},
      {"a line of zero amounts in an operational voucher",
       [&] {
         return newVoucher(today, 1, 1, {{10, 0}, {0, 10}, {0, 0}});
       },
       0, "_ArtTransZeroAmount"},
      {"a credit on a debit-only account",
       [&] {
         return newVoucher(today, 1, 0, {{0, 10}}, debOnly);
       },
       0, "_ArtTransDebOnly"},
      {"an edit of a verified voucher",
       [&] {
         return modified(1, stored(verified), {{hNumInDept, 5}});
       },
       0, "_ArtModifyInState"},
      {"a delete of a verified voucher", [&] { return deleted(1, stored(verified)); }, 0, "_ArtDeleteInState"},
      {"a state other than draft or operational",
       [&] {
         return modified(1, stored(operational), {{hState, 2}});
       },
       0, "_ArtStateChangeDenied"},
      {"draft to operational without 271",
       [&] {
         return modified(1, stored(draft), {{hState, 1}});
       },
       271, "_ArtStateChangeDenied"},
      {"draft to operational without 105",
       [&] {
         return modified(1, stored(draft), {{hState, 1}});
       },
       105, ""},
      {"a stale version",
       [&] {
         std::vector<QVariant> v = stored(draft);
         v[hVersion] = v[hVersion].toInt() - 1;
         return modified(1, v, {{hState, 1}});
       },
       0, "_ArtVersionMismatch"},
      {"yesterday without 852",
       [&] {
         return newVoucher(yesterday, 1, 1, {{1, 0}, {0, 1}});
       },
       852, "_ArtDateNotToday"},
      {"an edit of yesterday's voucher without 852",
       [&] {
         return modified(1, stored(operational), {{hNumInDept, 5}});
       },
       852, "_ArtDateNotToday"},
      {"another fiscal year without 853",
       [&] {
         return newVoucher(today - 400, 1, 1, {{1, 0}, {0, 1}});
       },
       853, "_ArtDateOtherFY"},
      {"before the last voucher without 102",
       [&] {
         return newVoucher(yesterday - 1, 1, 1, {{1, 0}, {0, 1}});
       },
       102, "_ArtDateBeforeLast"},
      {"on the protection date",
       [&] {
         return newVoucher(yesterday - 2, 1, 1, {{1, 0}, {0, 1}});
       },
       -1, "_AppendArtLocked"},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      // The account running the tests owns the system: a facility is
      // taken only from the clerk.
      if (k.Withdrawn > 0 && c.UserNum != clerkNum)
        continue;
      SCOPED_TRACE(std::string(c.Name) + ": " + k.Name);
      conn->execute(QStringLiteral("delete from _Arts"));
      conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null"));
      grantAll();
      draft = add(c, yesterday, 1, 0);
      operational = add(c, yesterday, 1, 1);
      verified = add(c, yesterday, 1, 1);
      ASSERT_TRUE(draft && operational && verified) << last.toStdString();
      conn->execute(QStringLiteral("update _Arts set art_State = 2 where art_Key = ?"), {DbValue(verified)});
      if (k.Withdrawn > 0)
        withdraw(k.Withdrawn);
      if (k.Withdrawn < 0)
        conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                      {DbValue::fromDateTime(yesterday - 2)});
      const QString before = contents();
      const bool ok = save(c, k.Row());
      EXPECT_EQ(ok, k.Refusal == nullptr) << last.toStdString();
      if (k.Refusal) {
        EXPECT_TRUE(last.contains(QLatin1String(k.Refusal))) << last.toStdString();
        EXPECT_EQ(contents().toStdString(), before.toStdString());
      }
    }
}

// An empty draft is kept where the system allows it; a draft turned
// operational must balance.
TEST_P(ArtWritesTest, EmptyDraftsNeedTheSettingAndOperationalVouchersBalance) {
  const Client& c = clients[1];
  const TDateTime today = Date();
  EXPECT_FALSE(add(c, today, 1, 0, {}));
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_AllowEmptyDraftArts = 1"));
  const int empty = add(c, today, 1, 0, {});
  EXPECT_TRUE(empty) << last.toStdString();
  EXPECT_FALSE(save(c, modified(1, stored(empty), {{hState, 1}})));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtEmptyNotAllowed"))) << last.toStdString();

  const int draft = add(c, today, 1, 0, {{10, 0}, {0, 4}});
  ASSERT_TRUE(draft) << last.toStdString();
  EXPECT_FALSE(save(c, modified(1, stored(draft), {{hState, 1}})));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtDebCreNotEqual"))) << last.toStdString();
  // The missing credit comes with the change of state.
  TDeltaRow head = modified(1, stored(draft), {{hState, 1}});
  head.Details.push_back({hLines, {inserted(100, {QVariant(), draft, 3072, cash, money(0), money(6)})}});
  EXPECT_TRUE(save(c, std::move(head))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(draft)}), 1);
}

// The server stamps the version, the modifier, the inserter and the
// checker, whatever the client sent.
TEST_P(ArtWritesTest, TheServersStampsReplaceTheClients) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const int key = add(c, Date(), 1, 1);
    ASSERT_TRUE(key) << last.toStdString();
    auto row = [&](const char* column) {
      return number(QStringLiteral("select coalesce(%1, 0) from _Arts where art_Key = ?").arg(QLatin1String(column)),
                    {DbValue(key)});
    };
    EXPECT_EQ(row("art_InserterNum"), c.UserNum);
    EXPECT_EQ(row("art_CheckerNum"), c.UserNum);
    EXPECT_EQ(row("art_Version"), 1) << "a new voucher is its first version";
    const int someoneElse = c.UserNum == meNum ? clerkNum : meNum;
    ASSERT_TRUE(save(c, modified(1, stored(key), {{hVersion, 40}, {hModifier, someoneElse}, {hChecker, someoneElse}})))
        << last.toStdString();
    EXPECT_EQ(row("art_Version"), 2);
    EXPECT_EQ(row("art_ModifierNum"), c.UserNum);
    EXPECT_EQ(row("art_CheckerNum"), c.UserNum);
    ASSERT_TRUE(save(c, modified(1, stored(key), {{hState, 0}}))) << last.toStdString();
    EXPECT_EQ(row("art_Version"), 3);
    EXPECT_EQ(row("art_CheckerNum"), 0);
  }
}

// A voucher whose edit lock another session holds is neither saved nor
// deleted; the holder saves it.
TEST_P(ArtWritesTest, AnotherSessionsEditLockStopsSaveAndDelete) {
  const Client &holder = clients[0], &other = clients[1];
  const int key = add(holder, Date(), 1, 1);
  ASSERT_TRUE(key) << last.toStdString();
  const Reply lock = request(holder, 20, {{"Num", 1}, {"Data", QString::number(key)}});
  ASSERT_EQ(lock.ErrNo, 0) << lock.ErrStr.toStdString();
  const QString before = contents();
  EXPECT_FALSE(save(other, modified(1, stored(key), {{hState, 0}})));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtEditLockedByOther"))) << last.toStdString();
  EXPECT_FALSE(save(other, deleted(1, stored(key))));
  EXPECT_TRUE(last.contains(QLatin1String("_ArtEditLockedByOther"))) << last.toStdString();
  EXPECT_EQ(contents().toStdString(), before.toStdString());
  EXPECT_TRUE(save(holder, modified(1, stored(key), {{hState, 0}}))) << last.toStdString();
  request(holder, 19, {{"Num", 1}, {"Data", QString::number(key)}});
  EXPECT_TRUE(save(other, deleted(1, stored(key)))) << last.toStdString();
}

// A clerk who may edit his own voucher sends it unchanged with line rows
// of other vouchers, through each module's voucher definition: every line
// is judged by the voucher it belongs to, before and after, so none of
// another department's, another fiscal year's or a final voucher is
// changed, deleted, taken over or added to, and none of his own moves
// away; his own voucher's lines are written.
TEST_P(ArtWritesTest, LinesAreJudgedByTheVoucherTheyBelongTo) {
  const QString accessError = QString::fromUtf8(SAccessLevelError);
  const TDateTime today = Date();
  for (const TModuleDefinition& m : kModuleDefinitions)
    for (const Client& c : clients) {
      SCOPED_TRACE(std::string(c.Name) + ", definition " + std::to_string(m.DDId));
      conn->execute(QStringLiteral("delete from _Arts"));
      const int own = storedVoucher(m.Owner, today, 1, 0);
      const int otherDept = storedVoucher(m.Owner, today, 2, 1);
      const int otherYear = storedVoucher(m.Owner, EncodeDate(2024, 6, 1), 1, 1);
      const int final = storedVoucher(m.Owner, today, 1, 3);
      struct Probe {
        const char* Name;
        TDeltaRow Line;
        QString Refusal;
      };
      const Probe probes[] = {
          {"another department's line changed", modified(2, firstLine(otherDept), {{4, 99}}), accessError},
          {"another fiscal year's line deleted", deleted(2, firstLine(otherYear)), accessError},
          {"a final voucher's line taken over", modified(2, firstLine(final), {{1, own}}), accessError},
          {"a line added to a final voucher", inserted(2, {QVariant(), final, 4096, cash, 0, 5}), accessError},
          {"an own line moved to another department's voucher", modified(2, firstLine(own), {{1, otherDept}}),
           QString::fromLatin1(SArtTransMoved)},
      };
      for (const Probe& p : probes) {
        SCOPED_TRACE(p.Name);
        const QString before = contents();
        EXPECT_FALSE(save(c, underVoucher(own, p.Line), m.DDId));
        EXPECT_TRUE(last.contains(p.Refusal)) << last.toStdString();
        EXPECT_EQ(contents().toStdString(), before.toStdString());
      }
      // The voucher's own lines: one changed, one added naming it, one
      // added under it.
      EXPECT_TRUE(save(c, underVoucher(own, modified(2, firstLine(own), {{4, 12}})), m.DDId)) << last.toStdString();
      EXPECT_TRUE(save(c, underVoucher(own, inserted(2, {QVariant(), own, 4096, cash, 0, 2})), m.DDId))
          << last.toStdString();
      EXPECT_TRUE(save(c, underVoucher(own, inserted(2, {QVariant(), QVariant(), 8192, cash, 1, 0})), m.DDId))
          << last.toStdString();
      EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(own)}), 4);
      EXPECT_EQ(number(QStringLiteral("select sum(tr_Deb) from _Transes where tr_ArtKey <> ?"), {DbValue(own)}), 30);
    }
}

// A voucher moved to another department needs the right to make one there,
// besides the right to change it where it is, in each module.
TEST_P(ArtWritesTest, AVoucherMovedToAnotherDepartmentNeedsTheRightToMakeOneThere) {
  const Client& clerk = clients[1];
  for (const TModuleDefinition& m : kModuleDefinitions) {
    SCOPED_TRACE(m.DDId);
    grantAll();
    conn->execute(QStringLiteral("delete from _Arts"));
    const int art = storedVoucher(m.Owner, Date(), 1, 0);
    withdraw(m.InsertOtherDept);
    const QString before = contents();
    EXPECT_FALSE(save(clerk, modified(1, stored(art), {{hDept, 2}}), m.DDId));
    EXPECT_TRUE(last.contains(QString::fromUtf8(SAccessLevelError))) << last.toStdString();
    EXPECT_EQ(contents().toStdString(), before.toStdString());
    // Within his own department the same change needs nothing more.
    EXPECT_TRUE(save(clerk, modified(1, stored(art), {{hNumInDept, 5}}), m.DDId)) << last.toStdString();
    grantAll();
    EXPECT_TRUE(save(clerk, modified(1, stored(art), {{hDept, 2}}), m.DDId)) << last.toStdString();
    EXPECT_EQ(number(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(art)}), 2);
  }
}

VIVUR_DB_BACKENDS(ArtWritesTest);

}  // namespace artwrites
