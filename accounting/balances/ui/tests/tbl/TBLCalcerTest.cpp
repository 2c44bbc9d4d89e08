// The comprehensive trial balance's calculator against the books with
// details, on both backends, in process and over vivur-server: the report
// rows equal an independent sum of the converted parts; opening + before +
// period = end in every row and the debits equal the credits; parts rise
// to a tree level or drop out (key -1); a level-1 account keeps its level;
// rows without remainder are hidden on request; the remainder categories
// clamp; conditional columns count a line under its first condition only;
// the previous-level account fields, the concept columns and the relation
// codes ("7/3") are filled.
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/TBLArtParams.h"
#include "accounting/balances/ui/TBLCalcer.h"
#include "accounting/balances/ui/TBLDef.h"
#include "client/TBLCptDef.h"
#include "client/ui/AccCltApp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "ui/framework/FilterDef.h"

#include <tuple>

namespace {

using Key = std::pair<int, int>;  // account, detail 1

// Checks the calculator against a second, simple calculation. The lines in the database are
// mirrored in `books`; calc() fills a target data set, rows() reads it back into a map, and
// expected() sums `books` under the key a test describes. The two maps must be equal, so a
// missing, extra or wrongly merged row shows up as well as a wrong amount.
class TBLCalcer : public DetBalanceBooks {
 protected:
  void SetUp() override {
    DetBalanceBooks::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    filter = make<TFilterDef>();
    // Makes level 1 the general-account level, on which both taaGeneral and the tbl_AccPatCode_M
    // field depend.
    app->SysInf().AccMainLevel = 1;
    // An operational account of level 1, and a row of `other` and q1 whose
    // turnovers cancel.
    top = account({{"acc_num", 3}, {"acc_name", "حساب سطح يک"}});
    // Each tuple is account, debit, credit and detail 1, with 0 for no detail. Both sides add up
    // to 19, which keeps the books balanced for the check that total debits equal total credits.
    addArt("2024-03-25", {{top, 9, 0, q1}, {other, 10, 0, q1}, {other, 0, 10, q1}, {cash, 0, 9, 0}});
  }
  void TearDown() override {
    // The concept patterns are reached through app, so they are emptied before the base class
    // tears down. app can still be null when SetUp stopped early.
    if (TTBLCptDef* d = app ? app->TBLCptDef() : nullptr)
      d->Clear();
    DetBalanceBooks::TearDown();
  }
  // Inserts one entry with its lines and records the same lines in `books`. The two must stay in
  // step: a line written only to the database would make expected() disagree with the report.
  void addArt(const char* date, std::vector<std::tuple<int, int, int, int>> lines) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                 "art_OwnerSW, art_Kind, art_Desc) values (99, 99, '%1 00:00:00.000', 1, 1, 0, 0, 'x')")
                      .arg(QString::fromLatin1(date)));
    // Takes the highest key as that of the entry just inserted, which holds only while keys ascend
    // and nothing else inserts entries in between.
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    int order = 0;
    for (const auto& [acc, deb, cre, det1] : lines) {
      // The order values run 1024, 2048 and so on. Amounts are given in whole units and stored
      // times 10000, the same scale that raw() returns, so 9 becomes 90000.
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                   "tr_Desc) values (?, ?, ?, ?, ?, ?, 'x')"),
                    {DbValue(art), DbValue(++order * 1024), DbValue(acc), DbValue(int64_t(deb) * 10000),
                     DbValue(int64_t(cre) * 10000), det1 ? DbValue(det1) : DbValue()});
      // Kind 0 makes this an ordinary line, which expected() places by its date; kind 1 would
      // count it as opening whatever its date.
      books.push_back({QString::fromLatin1(date), 0, acc, int64_t(deb) * 10000, int64_t(cre) * 10000,
                       {det1, 0, 0, 0, 0}});
    }
  }
  // Sets March 2024 as the period and keeps rows with a zero remainder, because expected() lists
  // those too and the maps would otherwise differ.
  void prepare(TTBLArtParams& p) {
    chooseAll(p);
    p.PeriodKind = 4;
    p.FromDate = EncodeDate(2024, 3, 1);
    p.ToDate = EncodeDate(2024, 3, 31);
    p.HideNoRems = false;
  }
  // The report's fields: the parts, the 30 whole amounts and the extra
  // fields a test names.
  void makeTarget() {
    // Replacing the owner destroys the data set of the previous run, so a field pointer kept from
    // before calc() must not be used afterwards.
    owned = std::make_unique<TClientDataSet>();
    target = owned.get();
    for (const char* n : {"tbl_AccKey", "tbl_Det1Key", "tbl_Det2Key"})
      target->FieldDefs().Add(QLatin1String(n), TFieldType::ftInteger);
    for (const char* n : {"tbl_AccCode", "tbl_AccName", "tbl_AccCodeName", "tbl_Det1Code", "tbl_RC1"})
      target->FieldDefs().Add(QLatin1String(n), TFieldType::ftWideString, 255);
    // Five kinds of six categories each, numbered kind * 6 + category: tbl_Amnt_18 is the period
    // debit (3 * 6 + 0) and tbl_Amnt_25 the end credit (4 * 6 + 1).
    for (int i = 0; i < 30; ++i)
      target->FieldDefs().Add(QStringLiteral("tbl_Amnt_%1").arg(i), TFieldType::ftCurrency);
    // A test has to fill `extras` before calc(), since the fields are fixed once the data set is
    // created.
    for (const auto& [n, t] : extras)
      target->FieldDefs().Add(QLatin1String(n), t, t == TFieldType::ftWideString ? 255 : 0);
    target->CreateDataSet();
  }
  // A new target each run.
  void calc(TTBLArtParams& p) {
    makeTarget();
    TTBLCalcer::Execute(p, filter, target, nullptr);
  }
  // Reads the current record, so the cursor must already stand on the wanted row, usually through
  // locate().
  int64_t amnt(int kind, int category) const {
    return target->FieldByName(QStringLiteral("tbl_Amnt_%1").arg(kind * 6 + category))->AsCurrency().raw();
  }
  int intOf(const char* n) const { return target->FieldByName(QLatin1String(n))->AsInteger(); }
  QString textOf(const char* n) const { return target->FieldByName(QLatin1String(n))->AsString(); }
  // Leaves the cursor on the row found, which the reads that follow rely on; without a match it
  // stays at the end. Detail 0 means the line had none, and -1 that the part was not taken into
  // the report.
  bool locate(int acc, int det1) {
    for (target->First(); !target->Eof(); target->Next())
      if (intOf("tbl_AccKey") == acc && intOf("tbl_Det1Key") == det1)
        return true;
    return false;
  }
  // The independent sums: [0..5] = opening, before and period debit and
  // credit, by the key `by` gives a line.
  template <class By>
  std::map<Key, std::array<int64_t, 6>> expected(By by) const {
    std::map<Key, std::array<int64_t, 6>> sums;
    for (const Line& l : books) {
      if (l.date > QLatin1String("2024-03-31"))
        continue;
      // A new key starts with six zeros, so the amounts can be added straight away.
      auto& a = sums[by(l)];
      // The index is that of the debit, with the credit right after it. Opening lines go to 0
      // whatever their date. The others are placed by comparing ISO dates as text, which follows
      // the calendar: a line of 2024-03-25 goes to 4, so its debit lands in a[4] and its credit in
      // a[5].
      const size_t at = l.kind == 1 ? 0 : l.date < QLatin1String("2024-03-01") ? 2 : 4;
      a[at] += l.deb;
      a[at + 1] += l.cre;
    }
    return sums;
  }
  // Returns only the three independent pairs, opening, before and period, in the layout of
  // expected(). The derived amounts are checked against them on the way. These are EXPECT checks
  // because the ASSERT forms need a function returning void.
  std::map<Key, std::array<int64_t, 6>> rows() {
    std::map<Key, std::array<int64_t, 6>> got;
    for (target->First(); !target->Eof(); target->Next()) {
      const Key k{intOf("tbl_AccKey"), intOf("tbl_Det1Key")};
      // Tested before the assignment below, which would silently overwrite the first of two rows
      // with the same key.
      EXPECT_EQ(got.count(k), 0u) << "one row per converted key";
      got[k] = {amnt(0, 0), amnt(0, 1), amnt(1, 0), amnt(1, 1), amnt(3, 0), amnt(3, 1)};
      for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(amnt(2, c), amnt(0, c) + amnt(1, c)) << "opening + before";
        EXPECT_EQ(amnt(4, c), amnt(0, c) + amnt(1, c) + amnt(3, c)) << "opening + before + period = end";
      }
      EXPECT_EQ(amnt(4, 2), amnt(4, 0) - amnt(4, 1));
      EXPECT_EQ(amnt(4, 3), -amnt(4, 2));
      // With debit 9 and credit 12 the difference is -3, so the debit remainder is 0 and the
      // credit remainder 3.
      EXPECT_EQ(amnt(4, 4), std::max<int64_t>(0, amnt(4, 2))) << "clamped debit remainder";
      EXPECT_EQ(amnt(4, 5), std::max<int64_t>(0, amnt(4, 3))) << "clamped credit remainder";
    }
    return got;
  }
  // Walks to the end of the data set, so a test has to call locate() again before it reads a
  // single row.
  int64_t total(int kind, int category) {
    int64_t s = 0;
    for (target->First(); !target->Eof(); target->Next())
      s += amnt(kind, category);
    return s;
  }
  // The level-1 account of each account in the books. Any account other than `other` and `top` is
  // taken to be under `group`, so an account added elsewhere needs its own branch.
  int parentOf(int acc) const { return acc == other ? group2 : acc == top ? top : group; }

  TFilterDef* filter = nullptr;
  std::unique_ptr<TClientDataSet> owned;
  TClientDataSet* target = nullptr;
  std::vector<std::pair<const char*, TFieldType>> extras;
  int top = 0;
};

}  // namespace

TEST_P(TBLCalcer, RowsEqualTheConvertedPartsSummedAndBalance) {
  TTBLArtParams p;
  prepare(p);
  // The new definition: the operational account and detail 1.
  calc(p);
  EXPECT_EQ(rows(), expected([](const Line& l) { return Key{l.acc, l.dets[0]}; }));
  EXPECT_EQ(total(4, 0), total(4, 1)) << "the debits equal the credits";
  // Guards against an empty report, for which the equality above would hold as 0 = 0.
  EXPECT_GT(total(4, 0), 0);
  ASSERT_TRUE(locate(cash, p1));
  EXPECT_EQ(textOf("tbl_AccCode"), QStringLiteral("101"));
  // Code and name are joined by two spaces.
  EXPECT_EQ(textOf("tbl_AccCodeName"), QStringLiteral("101  ") + u("صندوق"));
  EXPECT_EQ(textOf("tbl_Det1Code"), QStringLiteral("1001"));

  // Accounts at level 1, detail 1 at level 1: cash and bank add into their
  // group, p1 and p2 into P; the level-1 account stays itself.
  p.Def->CnvPack()->AccApp = taaLevel;
  p.Def->CnvPack()->AccLevel = 1;
  p.Def->CnvPack()->Det1App = tdaLevel;
  p.Def->CnvPack()->Det1Level = 1;
  const int P_ = P, Q_ = Q;
  // Raises p1, p2 and q1 to their level-1 parents and leaves any other value alone, notably 0 for
  // a line without a detail.
  const auto det1Up = [&](int d) { return d == p1 || d == p2 ? P_ : d == q1 ? Q_ : d; };
  calc(p);
  EXPECT_EQ(rows(), expected([&](const Line& l) { return Key{parentOf(l.acc), det1Up(l.dets[0])}; }));
  ASSERT_TRUE(locate(group, P));
  EXPECT_EQ(textOf("tbl_AccCode"), QStringLiteral("1"));
  EXPECT_EQ(textOf("tbl_Det1Code"), QStringLiteral("10"));
  ASSERT_TRUE(locate(top, Q)) << "a level-1 account keeps its own level";
  EXPECT_EQ(textOf("tbl_AccCode"), QStringLiteral("3"));

  // The general-account level (1 here) by AccApp 1; detail 1 not taken.
  p.Def->CnvPack()->AccApp = taaGeneral;
  p.Def->CnvPack()->Det1App = tdaNone;
  calc(p);
  // Once detail 1 is dropped, lines that differ only in it merge into one row per account under
  // the key -1.
  EXPECT_EQ(rows(), expected([&](const Line& l) { return Key{parentOf(l.acc), -1}; }));
  ASSERT_TRUE(locate(group, -1));
  EXPECT_TRUE(target->FieldByName(QStringLiteral("tbl_Det1Code"))->IsNull()) << "no code for a part not taken";

  // A rule: detail 1 at level 1 only on the lines of the bank.
  p.Def->CnvPack()->AccApp = taaOperational;
  // Both parts return to the operational level first, so any difference from the first run can
  // come only from the rule.
  p.Def->CnvPack()->Det1App = tdaOperational;
  // The rule overrides the conversion only for lines whose account code lies in its range, here
  // the single code 102. Other lines keep the definition's own settings, so p1 and p2 merge into P
  // under bank and stay separate under cash.
  TTBLRule* r = p.Def->Rules()->Add();
  r->AccStCode = r->AccEndCode = QStringLiteral("102");
  r->CnvPack()->Det1App = tdaLevel;
  r->CnvPack()->Det1Level = 1;
  calc(p);
  const int bank_ = bank;
  EXPECT_EQ(rows(), expected([&](const Line& l) { return Key{l.acc, l.acc == bank_ ? det1Up(l.dets[0]) : l.dets[0]}; }));
}

TEST_P(TBLCalcer, RowsWithoutRemainderAreHiddenOnRequestAndAnEmptyRangeGivesNoRows) {
  TTBLArtParams p;
  prepare(p);
  calc(p);
  // Confirms that the cancelling row is there before it is hidden; otherwise its absence after the
  // second run would prove nothing.
  ASSERT_TRUE(locate(other, q1)) << "turnovers 10 and 10";
  EXPECT_EQ(amnt(3, 0), 10 * 10000);
  const int all = target->RecordCount();
  p.HideNoRems = true;
  calc(p);
  EXPECT_FALSE(locate(other, q1)) << "the end remainder is 0";
  EXPECT_LT(target->RecordCount(), all);
  for (target->First(); !target->Eof(); target->Next())
    EXPECT_NE(amnt(4, 2), 0) << "only rows with a remainder";
  // A code range no account meets.
  p.AccStCode = p.AccEndCode = QStringLiteral("9");
  calc(p);
  EXPECT_EQ(target->RecordCount(), 0);
}

TEST_P(TBLCalcer, AConditionalColumnCountsALineUnderItsFirstConditionOnly) {
  TTBLArtParams p;
  prepare(p);
  // UseField changes the name it is given: it goes in as "tbl_Amnt" and comes back as the column
  // to use, the amount number followed by the condition's index.
  auto use = [&p](const char* xml) {
    QString name = QStringLiteral("tbl_Amnt");
    bool changed = false;
    p.UseField(name, QStringLiteral("<_VQXML %1/>").arg(QString::fromLatin1(xml)), changed);
    return name;
  };
  // Period debits of detail-1 codes 1001..1002, then of 1001 alone (every
  // line of p1 meets the first condition), then the credits of the first
  // (same condition, other kind: the same index).
  EXPECT_EQ(use("Kind=\"3\" Category=\"0\" CondsActive=\"1\" Det1StCode=\"1001\" Det1EndCode=\"1002\""),
            QStringLiteral("tbl_Amnt_18_0"));
  // A different code range is a new condition and takes the next index, 1. The order of these
  // calls therefore decides which condition is met first.
  EXPECT_EQ(use("Kind=\"3\" Category=\"0\" CondsActive=\"1\" Det1StCode=\"1001\" Det1EndCode=\"1001\""),
            QStringLiteral("tbl_Amnt_18_1"));
  // The range equals that of the first call, so index 0 is used again; only the amount number
  // changes, to 4 * 6 + 1 = 25.
  EXPECT_EQ(use("Kind=\"4\" Category=\"1\" CondsActive=\"1\" Det1StCode=\"1001\" Det1EndCode=\"1002\""),
            QStringLiteral("tbl_Amnt_25_0"));
  // Gives one row per account. The conditions still look at the detail of each source line,
  // although the report itself no longer shows it.
  p.Def->CnvPack()->Det1App = tdaNone;
  extras = {{"tbl_Amnt_18_0", TFieldType::ftCurrency},
            {"tbl_Amnt_18_1", TFieldType::ftCurrency},
            {"tbl_Amnt_25_0", TFieldType::ftCurrency},
            {"tbl_Amnt_Null", TFieldType::ftCurrency}};
  calc(p);
  auto money = [this](const char* n) { return target->FieldByName(QLatin1String(n))->AsCurrency().raw(); };
  ASSERT_TRUE(locate(cash, -1));
  EXPECT_EQ(money("tbl_Amnt_18_0"), 25 * 10000) << "cash's March debit with detail 1 p1 or p2";
  // p1 lies in both ranges, but its lines were already counted under index 0. Testing each
  // condition on its own would count them twice.
  EXPECT_EQ(money("tbl_Amnt_18_1"), 0) << "p1's lines met the first condition";
  EXPECT_EQ(money("tbl_Amnt_25_0"), 3 * 10000) << "cash's credit with p2 up to the period's end";
  EXPECT_EQ(amnt(3, 0), 65 * 10000) << "the whole column is not limited";
  ASSERT_TRUE(locate(bank, -1));
  EXPECT_EQ(money("tbl_Amnt_25_0"), 100 * 10000) << "bank's credit with p2 (none with p1)";
}

TEST_P(TBLCalcer, AccountLevelFieldsConceptColumnsAndRelationCodes) {
  // Set on the group and not on cash, so the relation code expected for cash below can only come
  // by inheritance.
  conn->execute(QStringLiteral("update _Accs set acc_RC1 = 7 where acc_Key = ?"), {DbValue(group)});
  conn->execute(QStringLiteral("update _Accs set acc_GovCode = 'G101' where acc_Key = ?"), {DbValue(cash)});
  conn->execute(QStringLiteral("update _Accs set acc_GovCode = 'G201' where acc_Key = ?"), {DbValue(other)});
  conn->execute(QStringLiteral("update _Dets set det_RC1 = 3 where det_Key = ?"), {DbValue(p1)});
  TTBLCptDef* cpts = app->TBLCptDef();
  ASSERT_NE(cpts, nullptr);
  cpts->Clear();
  auto pat = [](TTBLGovCodeCptPats* list, const char* p, int num) {
    TTBLGovCodeCptPat* item = list->Add();
    item->Pat = QString::fromLatin1(p);
    item->CptNum = num;
  };
  // The pattern is matched against the account code and not the government code: cash is 101 with
  // G101, and "1*" could not match a text starting with G. The number picks the column,
  // tbl_GovCodeCpt1 here.
  pat(cpts->GovCodeCptPats(), "1*", 1);
  pat(cpts->GovCodeCptPats(), "2*", 2);
  TTBLDetCptPat* det = cpts->DetCptPats()->Add();
  det->Pat = QStringLiteral("10?");
  // Assigns concept 4 to the detail in position 1, which then fills both tbl_DetCpt4Code and
  // tbl_DetCpt4Key.
  det->CptNum1 = 4;

  TTBLArtParams p;
  prepare(p);
  extras = {{"tbl_AccPatName_L1", TFieldType::ftWideString}, {"tbl_AccPatName_L2", TFieldType::ftWideString},
            {"tbl_AccPatName_IPL2", TFieldType::ftWideString}, {"tbl_AccPatCode_M", TFieldType::ftWideString},
            {"tbl_GovCodeCpt1", TFieldType::ftWideString},    {"tbl_GovCodeCpt2", TFieldType::ftWideString},
            {"tbl_DetCpt4Code", TFieldType::ftWideString},    {"tbl_DetCpt4Key", TFieldType::ftInteger}};
  calc(p);
  ASSERT_TRUE(locate(cash, p1));
  EXPECT_EQ(textOf("tbl_RC1"), QStringLiteral("7/3")) << "the account's inherited code, then detail 1's";
  EXPECT_EQ(textOf("tbl_AccPatName_L1"), u("دارايي")) << "the level-1 ancestor";
  EXPECT_EQ(textOf("tbl_AccPatName_L2"), u("صندوق"));
  EXPECT_EQ(textOf("tbl_AccPatCode_M"), QStringLiteral("1")) << "the general-account level";
  EXPECT_EQ(textOf("tbl_GovCodeCpt1"), QStringLiteral("G101"));
  EXPECT_TRUE(target->FieldByName(QStringLiteral("tbl_GovCodeCpt2"))->IsNull()) << "only its concept's column";
  EXPECT_EQ(textOf("tbl_DetCpt4Code"), QStringLiteral("1001")) << "detail 1 is concept 4 for 10?";
  EXPECT_EQ(intOf("tbl_DetCpt4Key"), p1);
  ASSERT_TRUE(locate(cash, 0));
  // With no detail on the line, the account's code stands alone, without a slash.
  EXPECT_EQ(textOf("tbl_RC1"), QStringLiteral("7"));
  ASSERT_TRUE(locate(other, p2));
  EXPECT_EQ(textOf("tbl_GovCodeCpt2"), QStringLiteral("G201"));
  EXPECT_TRUE(target->FieldByName(QStringLiteral("tbl_GovCodeCpt1"))->IsNull());
  EXPECT_TRUE(target->FieldByName(QStringLiteral("tbl_DetCpt4Code"))->IsNull()) << "20? has no detail concept";
  // Neither this account nor its detail has a relation code, so the field stays null and holds no
  // lone slash.
  EXPECT_TRUE(target->FieldByName(QStringLiteral("tbl_RC1"))->IsNull());
  // A level-1 account: L2 shows nothing, IPL2 the account itself.
  ASSERT_TRUE(locate(top, q1));
  EXPECT_TRUE(target->FieldByName(QStringLiteral("tbl_AccPatName_L2"))->IsNull());
  EXPECT_EQ(textOf("tbl_AccPatName_IPL2"), u("حساب سطح يک"));
  EXPECT_EQ(textOf("tbl_AccPatName_L1"), u("حساب سطح يک"));
}

// Needs no database, as both functions are called directly. Kind 2 adds the first two pairs, 1 + 3
// and 2 + 4, giving 4 and 6; kind 4 adds all three, giving 9 and 12; an unknown kind gives zeros.
TEST(TBLCalcerAmounts, KindsAndCategoriesTakeTheirPairs) {
  TTBLCalcer::TSrcItem r;
  for (size_t i = 0; i < 6; ++i)
    r.Amnts[i] = Currency::fromInt64(int64_t(i + 1));  // d1 1, c1 2, d2 3, c2 4, d4 5, c4 6
  struct Case {
    int kind;
    int64_t deb, cre;
  } cases[] = {{0, 1, 2}, {1, 3, 4}, {2, 4, 6}, {3, 5, 6}, {4, 9, 12}, {5, 0, 0}};
  for (const Case& c : cases) {
    Currency d, k;
    TTBLCalcer::AmountPair(r, c.kind, d, k);
    EXPECT_EQ(d, Currency::fromInt64(c.deb)) << c.kind;
    EXPECT_EQ(k, Currency::fromInt64(c.cre)) << c.kind;
  }
  const Currency d = Currency::fromInt64(9), c = Currency::fromInt64(12);
  // Categories 4 and 5 return the plain differences here, -3 and 3, while the finished rows hold
  // them clamped at 0. Clamping has to wait for the full sum: a debit of 10 and a credit of 10
  // clamped line by line would leave a debit remainder of 10 instead of 0.
  const int64_t want[] = {9, 12, -3, 3, -3, 3, 0};
  for (int cat = 0; cat <= 6; ++cat)
    EXPECT_EQ(TTBLCalcer::CategoryValue(cat, d, c), Currency::fromInt64(want[cat])) << cat;
}

VIVUR_ACC_ROADS(TBLCalcer);
