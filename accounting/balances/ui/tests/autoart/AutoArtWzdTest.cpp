// The closing and profit-and-loss wizard against the accounting server on
// both backends, in process and over vivur-server: a sample year of
// operational, verified and draft vouchers over accounts with two detail
// levels, closed, moved to the profit-and-loss account and split into part
// vouchers through the wizard, read back from the tables; the stepping of
// the pages, their checks, the set and department questions at OK, and the
// opening of the command.
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/balances/ui/AutoArtWzd.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "client/AccHU.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterDef.h"
#include "ui/main/MainCommands.h"

#include <map>
#include <tuple>

namespace {

using TGroup = std::tuple<int, int, int>;  // account, detail 1, detail 2

// The tests act on wzd through its handlers and controls, as clicks would, and judge the outcome
// from the tables. SetUp fills the books and notes the highest voucher key in last; made() takes
// the keys above it as the wizard's work, and remainders() sums the books before and after.
class AutoArtWzdTest : public RangeTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RangeTest::SetUpTestSuite();
  }
  void SetUp() override {
    RangeTest::SetUp();
    // A fatal failure or a skip inside the base SetUp only leaves that function, so it has to be
    // asked for here; otherwise the seeding would run without what the base prepares.
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterAutoArtWzdCommand();
    // Codes are the parent's code followed by the account's own number in two digits, so this
    // account is 103 and the next two are 104 and 105. The tests type these codes into the wizard.
    pl = account({{"acc_parentkey", group}, {"acc_num", 3}, {"acc_name", "سود و زيان"}});
    balancing = account({{"acc_parentkey", group}, {"acc_num", 4}, {"acc_name", "واسط"}});
    draftOnly = account({{"acc_parentkey", group}, {"acc_num", 5}, {"acc_name", "پيش نويس"}});
    // Two digits for the children make the six accounts below it 201 to 206, while the group
    // itself is 2 and cannot take lines.
    results = account({{"acc_num", 2}, {"acc_name", "درآمد و هزينه"}, {"acc_childrendigitcount", 2}});
    for (int i = 1; i <= 6; ++i)
      income[i] = account({{"acc_parentkey", results}, {"acc_num", i}, {"acc_name", QStringLiteral("نتيجه %1").arg(i)}});
    const int dgroup = detail({{"det_num", 9}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
    for (int i = 1; i <= 9; ++i)
      det[i] = detail({{"det_parentkey", dgroup}, {"det_num", i}, {"det_name", QStringLiteral("d%1").arg(i)}});
    // The operational voucher: each of the 120 combinations of a result
    // account, a first-level detail (d1..d4) and a second-level one
    // (d5..d9) on one side, the bank without details on the other.
    const int open = art(1);
    // The running number serves as the line's position, its amount and the choice of its side.
    int order = 0;
    // This local sum hides the fixture's account key of the same name, hence this->bank further
    // down.
    int64_t bank = 0;
    for (int a = 1; a <= 6; ++a)
      for (int d1 = 1; d1 <= 4; ++d1)
        for (int d2 = 5; d2 <= 9; ++d2) {
          // The amounts are raw currency units and differ from line to line, so a remainder booked
          // under the wrong combination cannot cancel out unnoticed.
          const int64_t amount = 10000 * (++order);
          const bool debit = order % 3 != 0;
          line(open, order, income[a], det[d1], det[d2], debit ? amount : 0, debit ? 0 : amount);
          bank += debit ? amount : -amount;
        }
    // The last line balances the voucher. The numbers 1 to 120 add up to 7260 and the multiples of
    // 3 among them to 2460, so the debits exceed the credits by (7260 - 2 * 2460) * 10000 =
    // 23400000, which the bank gets as a credit.
    line(open, ++order, this->bank, 0, 0, bank < 0 ? -bank : 0, bank > 0 ? bank : 0);
    // A verified voucher counts; a draft one does not.
    const int verified = art(2);
    line(verified, 1, income[1], det[1], det[5], 70000, 0);
    line(verified, 2, cash, 0, 0, 0, 70000);
    const int draft = art(0);
    // No other voucher touches this account, so a line on it in a voucher made by the wizard would
    // show that drafts were read.
    line(draft, 1, draftOnly, det[1], det[5], 30000, 0);
    line(draft, 2, cash, 0, 0, 0, 30000);
    // The set names only the group account 2; its six sub-accounts have to be reached through it.
    plSet = accSet("سود و زيان", {results});
    // The session's fiscal year is the one of the latest voucher at login.
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
    allModules(3);
    // Must come after the last voucher seeded here, because made() counts each higher key as one
    // the wizard created.
    last = number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  void TearDown() override {
    // The wizard is freed while what the base fixture set up still stands. It is null when a test
    // never opened one or has already freed it.
    if (wzd)
      wzd->Free();
    wzd = nullptr;
    RangeTest::TearDown();
  }
  // Inserts an empty voucher and returns its key. The state is 0 for a draft, 1 for operational
  // and 2 for verified. The date is fixed inside the fiscal year 2024 that SetUp selects, and
  // counting the rows gives the next free number because no voucher is deleted here.
  int art(int state) {
    const int num = number(QStringLiteral("select count(*) from _Arts")) + 1;
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW, "
                                 "art_Version) values (?, ?, '2024-06-01 00:00:00.000', 1, ?, 0, 1)"),
                  {DbValue(num), DbValue(num), DbValue(state)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // Takes the amounts in raw currency units and the order as a plain counter, stored in steps of
  // 1024. A detail key of 0 means no detail and is written as null.
  void line(int art, int order, int acc, int d1, int d2, int64_t deb, int64_t cre) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Deb, tr_Cre) "
                                 "values (?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue(art), DbValue(order * 1024), DbValue(acc), d1 ? DbValue(d1) : DbValue(), d2 ? DbValue(d2) : DbValue(),
                   DbValue(Currency::fromRaw(deb)), DbValue(Currency::fromRaw(cre))});
  }
  // Writes the set straight into the tables, so a test can also store one whose accounts overlap.
  // The returned key is what select() looks for in the combo box.
  int accSet(const char* name, const std::vector<int>& accounts) {
    conn->execute(QStringLiteral("insert into _AccSets (as_Name) values (?)"), {DbValue(u(name))});
    const int key = number(QStringLiteral("select max(as_Key) from _AccSets"));
    for (int a : accounts)
      conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey) values (?, ?)"), {DbValue(key), DbValue(a)});
    return key;
  }
  // The wizard as it opens, without its modal run.
  TAutoArtWzd* open() {
    // The fixture holds a single wizard, which TearDown frees. A test that opens another one has
    // to free the first itself, or its pointer is lost.
    wzd = Create<TAutoArtWzd>(nullptr);
    wzd->FormCreate(wzd);
    return wzd;
  }
  // The items carry their database key in the object pointer, so the key is compared after casting
  // back. When no item has the key, the selection stays as it was, without an error.
  static void select(TComboBox* combo, int key) {
    for (int i = 0; i < combo->Items()->Count(); ++i)
      if (int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i))) == key)
        combo->SetItemIndex(i);
  }
  // Next up to the summary, every page passing its check.
  void toSummary() {
    // The bound ends the loop when a page refuses to advance; the assertion below then reports it.
    // That assertion leaves only this helper, so the calling test still goes on.
    for (int i = 0; i < 9 && wzd->CurrentPage() != TAutoArtWzd::pgConfirmation; ++i)
      wzd->btn_NextClick(wzd->btn_Next);
    ASSERT_EQ(wzd->CurrentPage(), TAutoArtWzd::pgConfirmation);
  }
  // OK with the count question answered No: the messages it showed.
  QStringList make() {
    // The scripted answer has to be in place before OK is clicked, since the question comes up
    // inside the handler.
    ModalSteps modal;
    modal.Answer(mrNo);
    wzd->btn_OKClick(wzd->btn_OK);
    return modal.Messages;
  }
  // Keys in ascending order, so the elements follow the order in which the vouchers were written;
  // the split test relies on this for the part numbers.
  std::vector<int> made() {
    std::vector<int> keys;
    auto cur = conn->query(QStringLiteral("select art_Key from _Arts where art_Key > ? order by art_Key"), {DbValue(last)});
    while (cur->next())
      keys.push_back(cur->value(0).toInt());
    return keys;
  }
  // Remainders (debit - credit) by account and the first two details of
  // the operational and verified vouchers, the ones made included.
  std::map<TGroup, int64_t> remainders(bool withDetails) {
    std::map<TGroup, int64_t> out;
    auto cur = conn->query(QStringLiteral("select tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Deb, tr_Cre from _Transes "
                                          "inner join _Arts on tr_ArtKey = art_Key where art_State in (1, 2)"));
    while (cur->next()) {
      // Without details, or where one is null, 0 stands in its place, so one account's lines fall
      // together under {account, 0, 0}.
      const TGroup g{cur->value(0).toInt(), withDetails && !cur->isNull(1) ? cur->value(1).toInt() : 0,
                     withDetails && !cur->isNull(2) ? cur->value(2).toInt() : 0};
      // Debit counts as positive. A group whose lines cancel out stays in the map with 0, which is
      // why the tests can use at() on a closed account.
      out[g] += cur->value(3).toCurrency().raw() - cur->value(4).toCurrency().raw();
    }
    return out;
  }
  // The text of the question that reports how many vouchers were made, as make() is expected to
  // return it.
  static QString made(int count) { return FormatV(u(SAutoArtMade), count); }
  std::vector<int> orders(int art) {
    std::vector<int> out;
    auto cur = conn->query(QStringLiteral("select tr_Order from _Transes where tr_ArtKey = ? order by tr_Order"), {DbValue(art)});
    while (cur->next())
      out.push_back(cur->value(0).toInt());
    return out;
  }
  QStringList memo() {
    QStringList out;
    for (int i = 0; i < wzd->mem_Confirmation->Lines()->Count(); ++i)
      out << wzd->mem_Confirmation->Lines()->Strings(i);
    return out;
  }
  // Turns the outcome of a call into a comparable text: the exception's message, a fixed marker
  // for a silent abort, or an empty string when nothing was thrown. EAbort is caught first because
  // it is itself an Exception and would otherwise end in the general branch.
  QString failure(const std::function<void()>& f) {
    try {
      f();
    } catch (const EAbort&) {
      return QStringLiteral("<abort>");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }

  TAutoArtWzd* wzd = nullptr;
  // income and det are filled from index 1, so that the index matches the account or detail
  // number; element 0 stays unused.
  int pl = 0, balancing = 0, draftOnly = 0, results = 0, income[7] = {}, det[10] = {};
  int plSet = 0, last = 0;
};

// Every remainder of the range, by account and the two kept details, is
// reversed: read back, the books are closed; the draft's account is not.
TEST_P(AutoArtWzdTest, TheClosingRunBringsEveryRemainderToZero) {
  open();
  EXPECT_EQ(wzd->rg_OpKind->ItemIndex(), TAutoArtWzd::okClosing);
  EXPECT_EQ(wzd->cb_ArtKind->ItemIndex(), 2);
  // Both levels are ticked because the remainders are compared per account and pair of details.
  // Closing by account alone would leave the single combinations open.
  wzd->cb_DetNums->SetChecked(0, true);
  wzd->cb_DetNums->SetChecked(1, true);
  // Has to be read before OK, since the wizard's voucher is operational and counts in remainders()
  // from then on.
  const auto before = remainders(true);
  toSummary();
  const QStringList summary = memo();
  EXPECT_EQ(summary.value(0), u("تنظيم سند اختتاميه"));
  EXPECT_TRUE(summary.contains(u("تفكيك عمليات برحسب تفصيليهاي [1 - 2]")));
  EXPECT_TRUE(summary.last().startsWith(u("توجه: سندي كه به اين ترتيب"))) << summary.last().toStdString();
  EXPECT_EQ(make(), QStringList{made(1)});
  const std::vector<int> arts = made();
  ASSERT_EQ(arts.size(), 1u);
  EXPECT_EQ(number(QStringLiteral("select art_Kind from _Arts where art_Key = ?"), {DbValue(arts[0])}), 2);
  // State 1 matters for the check below too: remainders() passes over drafts, so a draft closing
  // voucher would leave the sums unchanged.
  EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(arts[0])}), 1);
  int open = 0;
  for (const auto& [g, r] : before)
    open += r != 0;
  EXPECT_EQ(open, 122);  // 120 combinations, the bank and the cash
  // The sums now hold the seeded lines and their reversal. The combination of 201 with d1 and d5
  // stood at 80000 debit and comes to 0 only with 80000 on the credit side.
  for (const auto& [g, r] : remainders(true))
    EXPECT_EQ(r, 0) << std::get<0>(g) << ' ' << std::get<1>(g) << ' ' << std::get<2>(g);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_AccKey = ? and tr_ArtKey = ?"),
                   {DbValue(draftOnly), DbValue(arts[0])}),
            0);
  EXPECT_EQ(wzd->ModalResult(), mrOk);
}

// The remainders of the set's accounts move to the counter account.
TEST_P(AutoArtWzdTest, TheProfitAndLossRunMovesTheSetsRemaindersToTheCounterAccount) {
  open();
  // Setting the index is enough to make the wizard follow: the voucher kind and the caption of the
  // counter account are checked right after it, before anything else is touched.
  wzd->rg_OpKind->SetItemIndex(TAutoArtWzd::okProfitLoss);
  EXPECT_EQ(wzd->cb_ArtKind->ItemIndex(), 3);
  EXPECT_EQ(wzd->lbl_XferAccCode->Caption(), u("كد طرف حساب (سود و زيان)"));
  select(wzd->cb_XferAccSet, plSet);
  wzd->edt_XferAccCode->SetCode(QStringLiteral("103"));
  const auto before = remainders(false);
  // The expected transfer is 23400000 from the first voucher plus 70000 from the verified one,
  // 23470000 in debit.
  int64_t moved = 0;
  for (int i = 1; i <= 6; ++i)
    moved += before.at({income[i], 0, 0});
  toSummary();
  EXPECT_EQ(wzd->mem_Confirmation->Lines()->Strings(0),
            u("تنظيم سند سود و زيان (انتقال مانده حسابهاي مجموعه \"سود و زيان\" به حساب \"103  سود و زيان\")"));
  EXPECT_EQ(make(), QStringList{made(1)});
  ASSERT_EQ(made().size(), 1u);
  const auto after = remainders(false);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(after.at({income[i], 0, 0}), 0) << i;
  // The counter account has no seeded lines, so its whole remainder is what the wizard moved
  // there, with the sign it had on the set's accounts.
  EXPECT_EQ(after.at({pl, 0, 0}), moved);
  // The bank lies outside the set and must keep its credit of 23400000.
  EXPECT_EQ(after.at({bank, 0, 0}), before.at({bank, 0, 0}));
}

// 121 lines at most 100 a voucher: two parts, each balanced on the
// balancing account, lines numbered from 1024 in steps of 1024.
TEST_P(AutoArtWzdTest, MaxTransSplitsTheResultIntoBalancedParts) {
  open();
  // With both levels ticked there are 122 open remainders, more than one voucher of 100 lines can
  // take.
  wzd->cb_DetNums->SetChecked(0, true);
  wzd->cb_DetNums->SetChecked(1, true);
  wzd->edt_ArtDesc->SetText(QStringLiteral("closing"));
  wzd->cb_SplitArts->SetChecked(true);
  // The click handler is called by hand, so the test does not depend on whether SetChecked raises
  // it.
  wzd->cb_SplitArtsClick(wzd->cb_SplitArts);
  wzd->edt_ArtMaxTransCount->SetAsInteger(100);
  wzd->edt_BalancingAccCode->SetCode(QStringLiteral("104"));
  toSummary();
  EXPECT_TRUE(memo().contains(u("تعداد سطرهاي اسناد ايجاد شده حداكثر 100 باشد")));
  const QStringList messages = make();
  const std::vector<int> arts = made();
  ASSERT_EQ(arts.size(), 2u);
  EXPECT_EQ(messages, QStringList{made(2)});
  for (size_t i = 0; i < arts.size(); ++i) {
    const int a = arts[i];
    auto sums = conn->query(QStringLiteral("select sum(tr_Deb), sum(tr_Cre) from _Transes where tr_ArtKey = ?"), {DbValue(a)});
    ASSERT_TRUE(sums->next());
    // A cut through the lines does not fall where debit and credit happen to be equal, so each
    // part needs its own line on account 104 for the difference.
    EXPECT_EQ(sums->value(0).toCurrency(), sums->value(1).toCurrency()) << i;
    const std::vector<int> o = orders(a);
    // The numbering starts again in each part: 1024, 2048 and so on, without gaps.
    for (size_t k = 0; k < o.size(); ++k)
      EXPECT_EQ(o[k], 1024 * int(k + 1)) << i << ' ' << k;
    EXPECT_EQ(conn->scalar(QStringLiteral("select art_Desc from _Arts where art_Key = ?"), {DbValue(a)}).toString(),
              QStringLiteral("closing") + FormatV(u(" [بخش %d]"), int(i + 1)));
  }
  // The balancing account is left out because its lines are additions of the split and reverse
  // nothing.
  for (const auto& [g, r] : remainders(true))
    if (std::get<0>(g) != balancing) {
      EXPECT_EQ(r, 0) << std::get<0>(g);
    }
}

// A custom voucher of one account's remainders through a condition of the
// filter page: such vouchers are drafts.
TEST_P(AutoArtWzdTest, AFilteredCustomVoucherIsADraftOfTheChosenLines) {
  open();
  wzd->rg_OpKind->SetItemIndex(TAutoArtWzd::okCustom);
  EXPECT_EQ(wzd->cb_ArtKind->ItemIndex(), 0);
  wzd->rg_ArtCalcMode->SetItemIndex(1);
  // The condition goes straight into the filter the page edits. Code 201 is income[1], the only
  // account the voucher may hold lines for.
  TFilterCond* c = wzd->Filter()->Conds()->Add();
  c->FieldName = QStringLiteral("tr_AccCode");
  c->Operator = foEQ;
  c->CondStr = QStringLiteral("201");
  // The custom kind visits each page, so the number of clicks equals the index of the page to
  // reach.
  for (int page = 0; page < TAutoArtWzd::pgArtInf; ++page)
    wzd->btn_NextClick(wzd->btn_Next);
  ASSERT_EQ(wzd->CurrentPage(), TAutoArtWzd::pgArtInf);
  // The box is ticked and locked: for this kind the user has no way to ask for an operational
  // voucher.
  EXPECT_TRUE(wzd->cb_DraftArt->Checked());
  EXPECT_FALSE(wzd->cb_DraftArt->Enabled());
  toSummary();
  EXPECT_EQ(wzd->mem_Confirmation->Lines()->Strings(0), u("تنظيم سند با مانده تمام حسابها"));
  const auto before = remainders(false);
  EXPECT_EQ(make(), QStringList{made(1)});
  const std::vector<int> arts = made();
  ASSERT_EQ(arts.size(), 1u);
  EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(arts[0])}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_AccKey <> ?"),
                   {DbValue(arts[0]), DbValue(income[1])}),
            0);
  // The voucher is summed directly, because remainders() does not see drafts.
  auto cur = conn->query(QStringLiteral("select sum(tr_Deb) - sum(tr_Cre) from _Transes where tr_ArtKey = ?"), {DbValue(arts[0])});
  ASSERT_TRUE(cur->next());
  EXPECT_EQ(cur->value(0).toCurrency().raw(), before.at({income[1], 0, 0}));
}

// Pages 1 and 3 belong to the custom voucher, in both directions.
TEST_P(AutoArtWzdTest, PagesOfTheCustomVoucherAreSkippedForTheOtherKinds) {
  open();
  // The kinds with a transfer do not leave page 0 without their set or counter account. Both are
  // filled in once and stay in place while the loop changes the kind.
  select(wzd->cb_XferAccSet, plSet);
  wzd->edt_XferAccCode->SetCode(QStringLiteral("103"));
  const struct Case {
    int Kind;
    std::vector<int> Forward;  // from page 0 up to page 4
  } cases[] = {
      {TAutoArtWzd::okClosing, {2, 4}},
      {TAutoArtWzd::okProfitLoss, {2, 4}},
      {TAutoArtWzd::okCFCClosing, {2, 4}},
      {TAutoArtWzd::okCustom, {1, 2, 3, 4}},
  };
  for (const Case& k : cases) {
    wzd->rg_OpKind->SetItemIndex(k.Kind);
    std::vector<int> forward, back;
    // One wizard serves the four kinds; this works because the walk back below ends on page 0,
    // where the next round starts.
    while (wzd->CurrentPage() < TAutoArtWzd::pgArtInf) {
      wzd->btn_NextClick(wzd->btn_Next);
      forward.push_back(wzd->CurrentPage());
    }
    while (wzd->CurrentPage() > TAutoArtWzd::pgOpKind) {
      wzd->btn_PrevClick(wzd->btn_Prev);
      back.push_back(wzd->CurrentPage());
    }
    // The way back is the forward list reversed without the page it starts from, followed by page
    // 0: {1, 2, 3, 4} gives {3, 2, 1, 0}, and {2, 4} gives {2, 0}.
    std::vector<int> expectedBack(k.Forward.rbegin() + 1, k.Forward.rend());
    expectedBack.push_back(0);
    EXPECT_EQ(forward, k.Forward) << k.Kind;
    EXPECT_EQ(back, expectedBack) << k.Kind;
    EXPECT_FALSE(wzd->btn_Prev->Enabled());
  }
  // Receipts and payments: the module follows the kind, the documents'
  // breakdown with it.
  wzd->rg_OpKind->SetItemIndex(TAutoArtWzd::okCFCClosing);
  EXPECT_EQ(wzd->rg_OwnerSW->ItemIndex(), 1);
  EXPECT_TRUE(wzd->cb_XferDocs->Checked());
  EXPECT_FALSE(RadioGroupItemEnabled(wzd->rg_OwnerSW, 0));
  // Going back to the closing kind has to undo what the previous kind set, not merely leave it.
  wzd->rg_OpKind->SetItemIndex(TAutoArtWzd::okClosing);
  EXPECT_EQ(wzd->rg_OwnerSW->ItemIndex(), 0);
  EXPECT_FALSE(wzd->cb_XferDocs->Enabled());
}

// Each case changes a fresh wizard and calls CheckPage for one page directly, without walking
// there, so that checks of earlier pages cannot interfere. An empty message means that the page
// passes.
TEST_P(AutoArtWzdTest, PageChecksRefuseInTheirOrder) {
  const struct Case {
    const char* Name;
    int Page;
    std::function<void(TAutoArtWzd*)> Set;
    QString Message;
  } cases[] = {
      {"no set", TAutoArtWzd::pgOpKind,
       [](TAutoArtWzd* w) {
         w->rg_OpKind->SetItemIndex(TAutoArtWzd::okProfitLoss);
         // The wizard opens with a set selected, which this clears. The case of the group account
         // below keeps that selection and so gets past the set check to the account check.
         w->cb_XferAccSet->SetItemIndex(-1);
       },
       u(SAutoArtNoSet)},
      {"no counter account", TAutoArtWzd::pgOpKind,
       [](TAutoArtWzd* w) { w->rg_OpKind->SetItemIndex(TAutoArtWzd::okCFCClosing); }, u(SAccNotSelected)},
      {"a group as counter account", TAutoArtWzd::pgOpKind,
       [](TAutoArtWzd* w) {
         w->rg_OpKind->SetItemIndex(TAutoArtWzd::okProfitLoss);
         w->edt_XferAccCode->SetCode(QStringLiteral("2"));
       },
       FormatV(u(SAccNotLeaf), QStringLiteral("2"), u("درآمد و هزينه"))},
      {"custom set without account", TAutoArtWzd::pgCustomOp,
       [](TAutoArtWzd* w) {
         w->rg_OpKind->SetItemIndex(TAutoArtWzd::okCustom);
         w->rg_ArtContent->SetItemIndex(1);
       },
       u(SAccNotSelected)},
      {"no department", TAutoArtWzd::pgArtInf, [](TAutoArtWzd* w) { w->cb_ArtDept->SetItemIndex(-1); }, u(SAutoArtNoDept)},
      {"no date", TAutoArtWzd::pgArtInf, [](TAutoArtWzd* w) { w->edt_ArtDate->SetText(QString()); }, u(SAutoArtNoDate)},
      {"a date of the next year", TAutoArtWzd::pgArtInf,
       [](TAutoArtWzd* w) { w->edt_ArtDate->SetDate(EncodeDate(2025, 1, 1)); },
       FormatV(u(SAutoArtDateNotInFY), QChar(0x200E) + FormatDateTime(FormatSettings().ShortDateFormat, EncodeDate(2024, 1, 1)),
               QChar(0x200E) + FormatDateTime(FormatSettings().ShortDateFormat, EncodeDate(2024, 12, 31)))},
      {"clearing by a detail set without one", TAutoArtWzd::pgReconProcess,
       [](TAutoArtWzd* w) {
         w->cb_DetNums->SetChecked(0, true);
         // The test never visits this page, so its show handler is called by hand, after the
         // detail level is ticked and before the clearing mode is chosen.
         w->ts_ReconProcessShow(nullptr);
         w->rg_ReconProcess->SetItemIndex(2);
       },
       u(SAutoArtNoSet)},
      {"no maximum", TAutoArtWzd::pgSplitArt, [](TAutoArtWzd* w) { w->cb_SplitArts->SetChecked(true); }, u(SAutoArtNoMaxTrans)},
      {"99 lines a voucher", TAutoArtWzd::pgSplitArt,
       [](TAutoArtWzd* w) {
         w->cb_SplitArts->SetChecked(true);
         // 99 is the highest refused value and 100 in the next case the lowest accepted one. The
         // balancing account is valid in both, so the count alone decides.
         w->edt_ArtMaxTransCount->SetAsInteger(99);
         w->edt_BalancingAccCode->SetCode(QStringLiteral("104"));
       },
       u(SAutoArtMaxTransTooSmall)},
      {"100 lines a voucher", TAutoArtWzd::pgSplitArt,
       [](TAutoArtWzd* w) {
         w->cb_SplitArts->SetChecked(true);
         w->edt_ArtMaxTransCount->SetAsInteger(100);
         w->edt_BalancingAccCode->SetCode(QStringLiteral("104"));
       },
       QString()},
      {"100 lines and a group to balance", TAutoArtWzd::pgSplitArt,
       [](TAutoArtWzd* w) {
         w->cb_SplitArts->SetChecked(true);
         w->edt_ArtMaxTransCount->SetAsInteger(100);
         // The count is acceptable here, which lets the check reach the account; 1 is a group and
         // cannot take the balancing lines.
         w->edt_BalancingAccCode->SetCode(QStringLiteral("1"));
       },
       FormatV(u(SAccNotLeaf), QStringLiteral("1"), u("دارايي"))},
  };
  for (const Case& k : cases) {
    open();
    k.Set(wzd);
    EXPECT_EQ(failure([&] { wzd->CheckPage(k.Page); }), k.Message) << k.Name;
    wzd->Free();
    // Cleared at once, so that TearDown does not free the same wizard again if a later step fails.
    wzd = nullptr;
  }
  // A code no account has asks whether to choose one; No stays on the page.
  open();
  wzd->rg_OpKind->SetItemIndex(TAutoArtWzd::okProfitLoss);
  wzd->edt_XferAccCode->SetCode(QStringLiteral("199"));
  ModalSteps modal;
  modal.Answer(mrNo);
  // This goes through Next and not CheckPage, because the point is that the page does not change
  // after the answer No.
  wzd->btn_NextClick(wzd->btn_Next);
  EXPECT_EQ(modal.Messages, QStringList{FormatV(u(SAccCodeMissingAsk), QStringLiteral("199"))});
  EXPECT_EQ(wzd->CurrentPage(), TAutoArtWzd::pgOpKind);
}

// A set holding an account and one of its sub-accounts is refused at OK
// with both codes; a range over all departments asks first, and No sends
// nothing.
TEST_P(AutoArtWzdTest, OKRefusesOverlappingSetsAndAsksAboutDepartments) {
  const int overlapping = accSet("تداخل", {results, income[2]});
  open();
  wzd->rg_OpKind->SetItemIndex(TAutoArtWzd::okProfitLoss);
  select(wzd->cb_XferAccSet, overlapping);
  wzd->edt_XferAccCode->SetCode(QStringLiteral("103"));
  // The page checks let the overlapping set through; it is only refused at OK.
  toSummary();
  {
    ModalSteps modal;
    modal.Answer(mrOk);
    wzd->btn_OKClick(wzd->btn_OK);
    EXPECT_EQ(modal.Messages, QStringList{FormatV(u(SAutoArtSetOverlap), u("تداخل"), u(SAutoArtSetAccs),
                                                  u(SAutoArtSetTransferPurpose),
                                                  FormatV(u(SAutoArtSetParentCode), QStringLiteral("2"), QStringLiteral("202")))});
  }
  EXPECT_TRUE(made().empty());
  // The same wizard goes on from the summary page: the set is exchanged in place, without stepping
  // back.
  select(wzd->cb_XferAccSet, plSet);
  wzd->BalRangeFrame->rb_AllDepts->SetChecked(true);
  {
    ModalSteps modal;
    modal.Answer(mrNo);
    wzd->btn_OKClick(wzd->btn_OK);
    EXPECT_EQ(modal.Messages, QStringList{u(SAutoArtDeptMismatch)});
  }
  EXPECT_TRUE(made().empty());
  EXPECT_EQ(wzd->CurrentPage(), TAutoArtWzd::pgConfirmation);
  // Yes goes on; Yes to the count question starts again on page 0.
  {
    ModalSteps modal;
    // The answers are used in order, first for the department question, then for the count
    // question.
    modal.Answer(mrYes).Answer(mrYes);
    wzd->btn_OKClick(wzd->btn_OK);
    EXPECT_EQ(modal.Messages, (QStringList{u(SAutoArtDeptMismatch), made(1)}));
  }
  EXPECT_EQ(made().size(), 1u);
  EXPECT_EQ(wzd->CurrentPage(), TAutoArtWzd::pgOpKind);
}

// Opens the wizard through the registered command, so its caption and the refusals are those a
// user meets.
TEST_P(AutoArtWzdTest, TheCommandOpensTheWizardForAUserOfTheModules) {
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_NewSpArt"));
  ASSERT_NE(command, nullptr);
  {
    ModalSteps modal;
    QString caption;
    // The step runs with the form that was opened: it notes the caption and sets a modal result,
    // without which the modal run would not end.
    modal.Then([&](TCustomForm* f) {
      caption = f->GetText();
      f->SetModalResult(mrCancel);
    });
    (*command)();
    EXPECT_EQ(caption, u(SAutoArtWzdCaption));
  }
  // Reports only, in both modules: the wizard does not open.
  for (int m = 0; m < 2; ++m)
    app->RequestEval()->SetSWLevel(m, 2);
  EXPECT_EQ(failure([&] { (*command)(); }), u(SAutoArtNoModule));
  // The module levels are raised again first, so that the next refusal can only come from the
  // missing right.
  allModules(3);
  withoutRights({AutoArtFacility});
  ModalSteps modal;
  modal.Answer(mrOk);
  // The two refusals differ: without a module the exception carries the text, while a missing
  // right shows its message and then aborts silently.
  EXPECT_EQ(failure([&] { (*command)(); }), QStringLiteral("<abort>"));
  EXPECT_EQ(modal.Messages, QStringList{app->GetNoRightText(AutoArtFacility)});
}

// Parameterised tests run only once their suite is instantiated, which is what this line is for.
VIVUR_ACC_ROADS(AutoArtWzdTest);

}  // namespace
