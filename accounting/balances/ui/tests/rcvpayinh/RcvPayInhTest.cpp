// The receipts, payments and balance summary over the eight-column balance
// window, on both backends, in process and over vivur-server: the worked
// example's caption and balancing rows and column sums, accounts in the
// sets' line order with the show modes, a real caption amount of -1, the
// pattern fields, the dialog's checks and stored choices, the spreadsheet
// (green captions, an empty balancing row), the PDF, the print from the
// window's button and the view buttons' drill-downs.
#include "accounting/balances/ui/RcvPayInhCDSFrame.h"
#include "accounting/balances/ui/tests/BalanceBooks.h"
#include "accounting/balances/ui/tests/BalancePrintKit.h"
#include "client/Settings.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrinterSetupFrame.h"

#include <QPointer>
#include <optional>

namespace {

// Amounts are posted as raw values, so 100 units go in as 100 * U = 1000000. rowsOf divides by U
// again and drops any fraction, which is harmless while the books hold whole units.
constexpr int64_t U = 10000;  // one money unit, raw

// One summary row copied out of the dataset, with the amounts in whole units. An amount without a
// value stands for a null field, so an empty column and a real zero compare as different.
struct SummaryRow {
  int kind = 0;
  QString rcvCode, payCode, inhCode, caption;
  // The digit is the column group: 4 is the period, 2 the time before it, 6 both together, as in
  // 100, 40 and 140. The opening is in groups 2 and 6 only when it is not taken apart.
  std::optional<int64_t> rcv4, rcv2, rcv6;
};

class RcvPayInh : public balprint::PrintBooks<BalanceBooksTest> {
 protected:
  // This hides the base's static function of the same name, so the base's set-up runs only because
  // it is called here.
  static void SetUpTestSuite() {
    BalanceBooksTest::SetUpTestSuite();
    RegisterRcvPayInhReports();
  }
  // The summaries were created over the window, so they are freed before the base's tear-down
  // runs.
  void TearDown() override {
    for (TRcvPayInhCDSFrame* f : summaries)
      f->Free();
    summaries.clear();
    BalanceBooksTest::TearDown();
  }
  // A voucher of a date and kind (1 opening) in department 1.
  void voucher(const char* date, int kind, std::vector<Line> lines) {
    // A braced list is evaluated from left to right, so the second artNum already sees the
    // increment: the first voucher gets 101 in both number columns.
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                 "art_OwnerSW, art_Kind, art_Desc) values (?, ?, ?, 1, 3, 0, ?, 'x')"),
                  {DbValue(++artNum), DbValue(artNum), DbValue(QString::fromLatin1(date)), DbValue(kind)});
    // The new voucher's key is read back as the largest one, which holds as long as keys grow and
    // nothing else inserts a voucher in between.
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    int order = 0;
    for (const Line& l : lines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                   "values (?, ?, ?, ?, ?, 'x')"),
                    {DbValue(art), DbValue(++order * 1024), DbValue(l.acc), DbValue(l.deb), DbValue(l.cre)});
  }
  // The number is the one within the parent. Under group 3, whose children take two digits, number
  // 1 gives the code 301.
  int leaf(int parent, int num, const char* name) {
    return account({{"acc_parentkey", parent}, {"acc_num", num}, {"acc_name", name}});
  }
  // Each pair is an account key and its line order, so the order of the list itself carries no
  // meaning. setOrder grows with each call, and the dialog's combos therefore list the sets in the
  // order they were made here. Returns the new set's key.
  int set(const char* name, std::vector<std::pair<int, int>> accountOrders) {
    conn->execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, ?)"),
                  {DbValue(u(name)), DbValue(++setOrder)});
    const int key = number(QStringLiteral("select max(as_Key) from _AccSets"));
    for (const auto& [acc, order] : accountOrders)
      conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, ?)"),
                    {DbValue(key), DbValue(acc), DbValue(order)});
    return key;
  }
  // The worked example's books: receipts 301 (opening 10, before the
  // period 40, in March 100, all credit), payments 401 (debit 20 before
  // March, 30 in it), the balance account 501 opposite both.
  void workedExample() {
    // Two digits for the children make the leaves below 301, 401 and 501, the codes the tests
    // compare with.
    receiptsGroup = account({{"acc_num", 3}, {"acc_name", "دريافتيها"}, {"acc_childrendigitcount", 2}});
    paymentsGroup = account({{"acc_num", 4}, {"acc_name", "پرداختيها"}, {"acc_childrendigitcount", 2}});
    balanceGroup = account({{"acc_num", 5}, {"acc_name", "موجوديها"}, {"acc_childrendigitcount", 2}});
    r1 = leaf(receiptsGroup, 1, "فروش");
    p1 = leaf(paymentsGroup, 1, "حقوق");
    b1 = leaf(balanceGroup, 1, "صندوق مركزي");
    // Every voucher balances. Over all five, the balance account is debited 10 + 40 + 100 = 150
    // and credited 20 + 30 = 50, which leaves the remainder of 100 that the worked example
    // expects.
    voucher("2024-01-01 00:00:00.000", 1, {{b1, 10 * U, 0}, {r1, 0, 10 * U}});
    voucher("2024-02-10 00:00:00.000", 0, {{b1, 40 * U, 0}, {r1, 0, 40 * U}});
    voucher("2024-02-12 00:00:00.000", 0, {{p1, 20 * U, 0}, {b1, 0, 20 * U}});
    voucher("2024-03-05 00:00:00.000", 0, {{b1, 100 * U, 0}, {r1, 0, 100 * U}});
    voucher("2024-03-06 00:00:00.000", 0, {{p1, 30 * U, 0}, {b1, 0, 30 * U}});
  }
  // March 2024 with opening vouchers taken apart or not.
  void openMarch(bool openingApart) {
    open(1);
    // A reference to the window's own parameters: they are changed in place and must be complete
    // before LoadBalances runs.
    TArtParams& p = window->ArtParams();
    p.PeriodKind = 4;
    p.FromDate = EncodeDate(2024, 3, 1);
    p.ToDate = EncodeDate(2024, 3, 31);
    p.OpeningSpecial = openingApart;
    window->LoadBalances();
  }
  // Builds a summary without the dialog by writing the choices straight into its parameters and
  // running it. The sets are given by key, not by combo index. Show mode 2 keeps accounts with a
  // zero remainder, mode 0 leaves them out.
  TRcvPayInhCDSFrame* summary(int rcvSet, int paySet, int inhSet, int showMode = 2) {
    auto* f = Create<TRcvPayInhCDSFrame>(0, window);
    // Stored before the run, so a frame whose RunReport throws is still freed in TearDown.
    summaries.push_back(f);
    f->GetParams().Choice.SetKeys[RcvSide] = rcvSet;
    f->GetParams().Choice.SetKeys[PaySide] = paySet;
    f->GetParams().Choice.SetKeys[InhSide] = inhSet;
    for (int& m : f->GetParams().Choice.ShowModes)
      m = showMode;
    f->RunReport(false, false);
    return f;
  }
  // Copies the whole dataset in its current order. The cursor is left at the end, so a caller that
  // reads fields afterwards has to call First again.
  static std::vector<SummaryRow> rowsOf(TDataSet* ds) {
    std::vector<SummaryRow> out;
    // Null becomes "no value" rather than 0; the carried-over row is told apart by exactly this in
    // its period column.
    auto money = [ds](const char* name) -> std::optional<int64_t> {
      TField* f = ds->FieldByName(QLatin1String(name));
      if (f->IsNull())
        return std::nullopt;
      return f->AsCurrency().raw() / U;
    };
    auto text = [ds](const char* name) { return ds->FieldByName(QLatin1String(name))->AsString(); };
    for (ds->First(); !ds->Eof(); ds->Next()) {
      SummaryRow r;
      TField* kind = ds->FieldByName(QStringLiteral("acc_LineKind"));
      r.kind = kind->IsNull() ? 0 : kind->AsInteger();
      r.rcvCode = text("rcv_AccCode");
      r.payCode = text("pay_AccCode");
      r.inhCode = text("inh_AccCode");
      // On a caption row the receipts name field holds the caption. On the other rows the caption
      // stays empty, so an account's name can't pass for one.
      r.caption = r.kind == RcvPayInhCaptionRow ? text("rcv_AccName") : QString();
      r.rcv4 = money("rcv_RemCrePositive4");
      r.rcv2 = money("rcv_RemCrePositive2");
      r.rcv6 = money("rcv_RemCrePositive6");
      out.push_back(r);
    }
    return out;
  }
  int artNum = 100, setOrder = 0;
  // Keys of the worked example's accounts, zero until workedExample() has run.
  int receiptsGroup = 0, paymentsGroup = 0, balanceGroup = 0, r1 = 0, p1 = 0, b1 = 0;
  // The frames TearDown frees. A test that frees one earlier must take it out of the list, or it
  // would be freed twice.
  std::vector<TRcvPayInhCDSFrame*> summaries;
};

using Amounts3 = std::tuple<std::optional<int64_t>, std::optional<int64_t>, std::optional<int64_t>>;
// The order is period, before the period, both. Comparing the tuples also compares whether an
// amount is present, so an empty column doesn't equal 0.
Amounts3 amounts3(const SummaryRow& r) { return {r.rcv4, r.rcv2, r.rcv6}; }

}  // namespace

TEST_P(RcvPayInh, TheWorkedExampleGivesItsCaptionsHiddenRowAndColumnSums) {
  workedExample();
  // The expected rows for one setting of the opening option: the captions in their order, and the
  // amounts of the hidden row that balances the columns.
  struct Case {
    bool openingApart;
    std::vector<std::pair<const char*, Amounts3>> captions;
    Amounts3 hidden;
  };
  // With the opening apart, the period column has 100 for the account and 100 + 100 + 30 in
  // captions, 330 in all. The column must sum to 70, so the hidden row carries -260. Likewise 160
  // - 130 = 30 before the period and 490 - 390 = 100 for both. Without the option two captions
  // fall away, and 230 - 160 still makes 70.
  const Case cases[] = {
      {true,
       {{SRcvMonthTotal, {100, 40, 140}},
        {SRcvCarriedOver, {std::nullopt, 10, 10}},
        {SRcvGrandTotal, {100, 50, 150}},
        {SPayMonth, {30, 20, 50}}},
       {-260, -130, -390}},
      // Without the option the opening is a part of "before the period".
      {false, {{SRcvGrandTotal, {100, 50, 150}}, {SPayMonth, {30, 20, 50}}}, {-160, -90, -250}},
  };
  // The sets are made once, before the loop, since reopening the window changes nothing in the
  // books.
  const int rcv = set("دريافتي", {{r1, 1}}), pay = set("پرداختي", {{p1, 1}}), inh = set("موجودي", {{b1, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openingApart);
    // The previous pass's summaries go before the window they were created over.
    for (TRcvPayInhCDSFrame* old : summaries)
      old->Free();
    summaries.clear();
    if (window) {
      window->Free();
      window = nullptr;
    }
    openMarch(c.openingApart);
    TRcvPayInhCDSFrame* f = summary(rcv, pay, inh);
    const auto rows = rowsOf(f->DynCDS.get());
    // One account row, as each side has a single account, then the hidden row and the captions.
    ASSERT_EQ(rows.size(), 2 + c.captions.size());
    EXPECT_EQ(rows[0].kind, RcvPayInhAccountRow);
    EXPECT_EQ(rows[0].rcvCode, QStringLiteral("301"));
    EXPECT_EQ(rows[0].payCode, QStringLiteral("401"));
    EXPECT_EQ(rows[0].inhCode, QStringLiteral("501"));
    // Without the option the opening of 10 moves into the time before the period: 40 becomes 50
    // and 140 becomes 150, while the period's 100 stays.
    EXPECT_EQ(amounts3(rows[0]), Amounts3(100, c.openingApart ? 40 : 50, c.openingApart ? 140 : 150));
    EXPECT_EQ(rows[1].kind, RcvPayInhHiddenRow);
    EXPECT_EQ(amounts3(rows[1]), c.hidden);
    for (size_t i = 0; i < c.captions.size(); ++i) {
      EXPECT_EQ(rows[2 + i].kind, RcvPayInhCaptionRow);
      EXPECT_EQ(rows[2 + i].caption, u(c.captions[i].first));
      EXPECT_EQ(amounts3(rows[2 + i]), c.captions[i].second) << c.captions[i].first;
    }
    // Each receipts column sums to its receipts with the opening less the
    // payments of the same range.
    int64_t s4 = 0, s2 = 0, s6 = 0;
    // All rows are added up, the hidden one included, and an empty amount counts as zero.
    for (const SummaryRow& r : rows) {
      s4 += r.rcv4.value_or(0);
      s2 += r.rcv2.value_or(0);
      s6 += r.rcv6.value_or(0);
    }
    // 70 is 100 received less 30 paid in March, 30 is 50 less 20 before it, and 100 is 150 less 50
    // over both. The option moves amounts between rows but leaves these sums alone.
    EXPECT_EQ(s4, 70);
    EXPECT_EQ(s2, 30);
    EXPECT_EQ(s6, 100);
    // The payments' and balance sides' own columns.
    f->DynCDS->First();
    // Group 3 is the opening and the time before the period together, group 5 everything up to the
    // period's end. The payments have no opening, so group 3 is just the 20 of February.
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("pay_RemDebPositive4"))->AsCurrency().raw(), 30 * U);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("pay_RemDebPositive3"))->AsCurrency().raw(), 20 * U);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("pay_RemDebPositive5"))->AsCurrency().raw(), 50 * U);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("inh_RemDebPositive5"))->AsCurrency().raw(), 100 * U);
    // The set names of the header.
    QVariant name;
    // Virtual value 161 is the payments set's name; the print below uses 160 for the receipts
    // set's.
    f->GetParams().GetVirtualValue(161, name);
    EXPECT_EQ(name.toString(), u("پرداختي"));
  }
}

TEST_P(RcvPayInh, AccountsFollowTheSetsLineOrderAndShowModeZeroDropsAZeroAccount) {
  workedExample();
  // These become 302 and 303, made after 301, so neither creation order nor code order can pass
  // for the line order tested here.
  const int r2 = leaf(receiptsGroup, 2, "اجاره");
  const int r3 = leaf(receiptsGroup, 3, "واسط دريافت");
  voucher("2024-03-07 00:00:00.000", 0, {{b1, 7 * U, 0}, {r2, 0, 7 * U}});
  // 303 turns over in March and ends at zero.
  voucher("2024-03-08 00:00:00.000", 0, {{r3, 5 * U, 0}, {r3, 0, 5 * U}});
  // Line order: 302, 303, 301; three receipts accounts, one payments, one
  // balance account.
  const int rcv = set("دريافتي", {{r1, 3}, {r2, 1}, {r3, 2}});
  const int pay = set("پرداختي", {{p1, 1}});
  const int inh = set("موجودي", {{b1, 1}});
  openMarch(true);
  // The show mode and the receipts codes expected under it, from the first row on.
  struct Case {
    int showMode;
    std::vector<const char*> receipts;
  };
  for (const Case& c : {Case{2, {"302", "303", "301"}}, Case{0, {"302", "301"}}}) {
    SCOPED_TRACE(c.showMode);
    TRcvPayInhCDSFrame* f = summary(rcv, pay, inh, c.showMode);
    const auto rows = rowsOf(f->DynCDS.get());
    ASSERT_GE(rows.size(), c.receipts.size());
    for (size_t i = 0; i < c.receipts.size(); ++i) {
      EXPECT_EQ(rows[i].kind, RcvPayInhAccountRow);
      EXPECT_EQ(rows[i].rcvCode, QString::fromLatin1(c.receipts[i])) << i;
      // The other sides fill the first row only.
      EXPECT_EQ(rows[i].payCode.isEmpty(), i > 0) << i;
      // The longest side decides the number of account rows; the shorter sides leave their fields
      // empty below their last account.
      EXPECT_EQ(rows[i].inhCode.isEmpty(), i > 0) << i;
    }
    // The balancing row follows the last account row directly, so its place moves up by one when
    // mode 0 drops 303.
    EXPECT_EQ(rows[c.receipts.size()].kind, RcvPayInhHiddenRow);
    TDataSet* ds = f->DynCDS.get();
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("rcv_Order"))->AsInteger(), 1);
    // The receipts totals count the shown accounts: 100 + 7 in March.
    const SummaryRow& month = rows[c.receipts.size() + 1];
    EXPECT_EQ(month.caption, u(SRcvMonthTotal));
    // 303 adds 5 - 5 = 0, so the total is 107 in both modes.
    EXPECT_EQ(month.rcv4, 107);
  }
}

// A caption amount of exactly -1 is an amount like any other: payments
// whose March remainder is a credit of 1 show -1 in the payments row.
TEST_P(RcvPayInh, ARealCaptionAmountOfMinusOneIsShown) {
  workedExample();
  const int p2 = leaf(paymentsGroup, 2, "برگشتي");
  // The payments side shows debit less credit, so a lone credit of 1 gives -1. The set holds p2
  // only, which keeps the worked example's payments of 30 out of the row.
  voucher("2024-03-09 00:00:00.000", 0, {{b1, 1 * U, 0}, {p2, 0, 1 * U}});
  const int rcv = set("دريافتي", {{r1, 1}}), pay = set("پرداختي", {{p2, 1}}), inh = set("موجودي", {{b1, 1}});
  openMarch(true);
  TRcvPayInhCDSFrame* f = summary(rcv, pay, inh);
  const auto rows = rowsOf(f->DynCDS.get());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().caption, u(SPayMonth));
  // The payments caption comes last. Its middle amount is a present 0, not an empty column.
  EXPECT_EQ(amounts3(rows.back()), Amounts3(-1, 0, -1));
  // Only the carried-over row has an empty period column.
  int empty = 0;
  // The carried-over row exists because the opening is taken apart. A count of 2 would mean that
  // the -1 had been taken for "no amount".
  for (const SummaryRow& r : rows)
    if (r.kind == RcvPayInhCaptionRow && !r.rcv4)
      ++empty;
  EXPECT_EQ(empty, 1);
}

TEST_P(RcvPayInh, PatternFieldsNameTheAmountTheirDesignerTextChooses) {
  // Resolving a name needs no window, so the parameters are made without one.
  TRcvPayInhParams p(nullptr);
  struct Case {
    const char* field;
    const char* xml;
    const char* want;
  };
  // The column group is one above the field type: type 3 gives group 4, type 1 gives group 2, and
  // a missing type gives group 1. A missing kind gives the debit. The field name matches in any
  // case. Empty or malformed text, a kind of 9 and a field that is no pattern field leave the name
  // as it was.
  const Case cases[] = {
      {"pay_Pat", "<_VQXML XMLFieldKind=\"3\" XMLFieldType=\"3\"/>", "pay_RemCre4"},
      {"rcv_Pat", "<_VQXML XMLFieldKind=\"5\" XMLFieldType=\"1\"/>", "rcv_RemCrePositive2"},
      {"INH_PAT", "<_VQXML/>", "inh_Deb1"},
      {"pay_Pat", "", "pay_Pat"},
      {"pay_Pat", "not xml", "pay_Pat"},
      {"rcv_AccName", "<_VQXML XMLFieldKind=\"3\"/>", "rcv_AccName"},
      {"inh_Pat", "<_VQXML XMLFieldKind=\"9\" XMLFieldType=\"1\"/>", "inh_Pat"},
  };
  for (const Case& c : cases) {
    // The name is passed in and changed in place, so each case starts from a fresh copy.
    QString name = QString::fromLatin1(c.field);
    bool changed = false;
    p.ResolvePatternField(name, QString::fromLatin1(c.xml), changed);
    EXPECT_EQ(name, QString::fromLatin1(c.want)) << c.field << " " << c.xml;
    EXPECT_EQ(changed, name != QString::fromLatin1(c.field)) << c.field << " " << c.xml;
  }
  // Without a window nothing is computed and no row is added.
  TClientDataSet ds;
  // A dataset with just a line kind and one amount is enough to show that no row is appended.
  ds.FieldDefs().Add(QStringLiteral("acc_LineKind"), TFieldType::ftInteger);
  ds.FieldDefs().Add(QStringLiteral("rcv_RemCrePositive4"), TFieldType::ftCurrency);
  ds.CreateDataSet();
  p.FillReport(&ds, nullptr, nullptr);
  EXPECT_EQ(ds.RecordCount(), 0);
}

TEST_P(RcvPayInh, TheDialogChecksEachSideAndTheWindowKeepsTheChoices) {
  workedExample();
  openMarch(true);
  window->cb_Zfd->Items()->AddObject(QStringLiteral("f"), nullptr);
  window->cb_Zfd->SetItemIndex(0);
  // No set defined: the receipts message, the dialog stays open.
  {
    // The scripted step must be in place before the dialog is opened, because the modal call runs
    // it and returns only after the form has a result.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TRcvPayInhDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_THROW(d->CheckParams(), Exception);
      // EXPECT_THROW doesn't hand out the exception, so the check is repeated to read its message.
      try {
        d->CheckParams();
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), u(SRcvSetNotChosen));
      }
      f->SetModalResult(mrCancel);
    });
    // Cancelling the dialog reaches the caller as an abort, not as a normal return.
    EXPECT_THROW(ShowRcvPayInh(window), EAbort);
  }
  // Made in this order, the sets stand at index 0, 1 and 2 in each side's combo.
  const int rcv = set("دريافتي", {{r1, 1}}), pay = set("پرداختي", {{p1, 1}}), inh = set("موجودي", {{b1, 1}});
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TRcvPayInhDlg*>(f);
      ASSERT_NE(d, nullptr);
      // A new summary starts with the first set on every side.
      for (int side : {RcvSide, PaySide, InhSide})
        EXPECT_EQ(d->ContentFrame->SetCombo(side)->ItemIndex(), 0);
      // Indexes 1 and 2 pick the payments and the balance set; the receipts side keeps its first
      // entry, which is already the right set.
      d->ContentFrame->SetCombo(PaySide)->SetItemIndex(1);
      d->ContentFrame->SetCombo(InhSide)->SetItemIndex(2);
      d->ContentFrame->AppCtrlCombo(InhSide)->SetItemIndex(1);
      d->CheckParams();
      f->SetModalResult(mrOk);
    });
    // The last argument chooses between the screen, as here, and the print.
    OpenBalanceItem(window, 10, false);
  }
  // The window stores the sets' keys, not the combo indexes, so a choice still finds its set after
  // the list has changed.
  EXPECT_EQ(window->RcvPayInhChoice.SetKeys[RcvSide], rcv);
  EXPECT_EQ(window->RcvPayInhChoice.SetKeys[PaySide], pay);
  EXPECT_EQ(window->RcvPayInhChoice.SetKeys[InhSide], inh);
  EXPECT_EQ(window->RcvPayInhChoice.ShowModes[InhSide], 1);
  // The opened summary shows the chosen sets.
  TRcvPayInhCDSFrame* opened = nullptr;
  // The opener returns no frame, so the summary is looked up among the main window's components.
  for (int i = 0; i < host->ComponentCount(); ++i)
    if (auto* f = dynamic_cast<TRcvPayInhCDSFrame*>(host->Components(i)))
      opened = f;
  ASSERT_NE(opened, nullptr);
  // Handed to the fixture's list, so that TearDown frees this frame too.
  summaries.push_back(opened);
  const auto rows = rowsOf(opened->DynCDS.get());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].payCode, QStringLiteral("401"));
  EXPECT_EQ(rows[0].inhCode, QStringLiteral("501"));
  // A deleted set: the next dialog chooses the first set instead.
  conn->execute(QStringLiteral("delete from _AccSetLines where asl_SetKey = ?"), {DbValue(inh)});
  // The set's lines are deleted first, so none is left that refers to a missing set.
  conn->execute(QStringLiteral("delete from _AccSets where as_Key = ?"), {DbValue(inh)});
  TRcvPayInhContentFrame* content = make<TRcvPayInhContentFrame>();
  // The opened summary's parameters still hold the deleted key. That side falls back to index 0,
  // while the payments key is still found at index 1.
  content->ParamsToControls(opened->GetParams());
  EXPECT_EQ(content->SetCombo(InhSide)->ItemIndex(), 0);
  EXPECT_EQ(content->SetCombo(PaySide)->ItemIndex(), 1);
}

TEST_P(RcvPayInh, TheSpreadsheetHasGreenCaptionsAndAnEmptyBalancingRow) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  workedExample();
  const int rcv = set("دريافتي", {{r1, 1}}), pay = set("پرداختي", {{p1, 1}}), inh = set("موجودي", {{b1, 1}});
  openMarch(true);
  TRcvPayInhCDSFrame* f = summary(rcv, pay, inh);
  // The screen draws the hidden row blank and the captions green.
  f->DynCDS->First();
  f->DynCDS->Next();
  EXPECT_EQ(f->LineKind(), RcvPayInhHiddenRow);
  QStringList files;
  SetExcelExportFolder(testkit::tempDir());
  // The hook catches the path of the exported workbook instead of opening it. It holds a reference
  // to the local list, so it is removed right after the export.
  SetOpenUrlHook([&files](const QUrl& url) {
    files << url.toLocalFile();
    return true;
  });
  ExportGridToExcel(f, f->GetMstGrid());
  SetOpenUrlHook(nullptr);
  SetExcelExportFolder(QString());
  ASSERT_EQ(files.size(), 1);
  const QJsonObject book = sheettest::ReadWorkbook(files[0]);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  // Rows from 3 in the grid's order: the account, the hidden row, four
  // captions.
  const QString green = QStringLiteral("C0DCC0");
  // Counts of green and of non-empty cells, by sheet row.
  std::map<int, int> greenCells, filledCells;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    // The cell's name is cut at its first digit: "B12" gives row 12.
    const int row = it.key().mid(it.key().indexOf(QRegularExpression(QStringLiteral("[0-9]")))).toInt();
    const QJsonObject c = it.value().toObject();
    if (c[QStringLiteral("fill")].toString() == green)
      ++greenCells[row];
    if (!c[QStringLiteral("value")].toVariant().toString().isEmpty())
      ++filledCells[row];
  }
  EXPECT_EQ(greenCells.count(3), 0u);
  EXPECT_GT(filledCells[3], 0);
  // count() looks without inserting, whereas [] would create the entry; row 4 must therefore not
  // be read with [] before this check.
  EXPECT_EQ(filledCells.count(4), 0u) << "the balancing row is exported empty";
  // With the opening taken apart there are four captions, which follow the account in row 3 and
  // the hidden row 4.
  for (int row = 5; row <= 8; ++row)
    EXPECT_GT(greenCells[row], 0) << row;
}

TEST_P(RcvPayInh, ThePrintShowsTheCaptionsInItsPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  workedExample();
  const int rcv = set("دريافتي", {{r1, 1}}), pay = set("پرداختي", {{p1, 1}}), inh = set("موجودي", {{b1, 1}});
  openMarch(true);
  TDataSetDef* dsd = Bal8BaseDD().dsd_RcvPayInh;
  // The stored column set's number is made the user's default for this form below, so the print
  // takes these columns. Virtual value 160 brings the receipts set's name into the header.
  const int num = StoreColumnSet(*conn, RcvPayInhFormKind, "TSimpleTemplate",
                                 balprint::columnSetDfm(dsd, {101, 160},
                                                        {{"rcv_AccName", 60},
                                                         {"rcv_RemCrePositive4", 30},
                                                         {"rcv_RemCrePositive2", 30},
                                                         {"rcv_RemCrePositive6", 30},
                                                         {"pay_AccName", 40}}));
  app->GetSettings()->SetUserMDDef(RcvPayInhFormKind, num, false);
  window->RcvPayInhChoice.SetKeys[RcvSide] = rcv;
  window->RcvPayInhChoice.SetKeys[PaySide] = pay;
  window->RcvPayInhChoice.SetKeys[InhSide] = inh;
  TPrnTemplate* run = Create<TRcvPayInhPrnTmpl>(window);
  // The cast holds because the template was created as this type just above; run keeps the base
  // pointer that RunPrnTemplate takes.
  auto* t = static_cast<TRcvPayInhPrnTmpl*>(run);
  t->Params().Choice = window->RcvPayInhChoice;
  {
    // Loads the template's choices into the dialog, checks them and applies them back without
    // showing it, so the choices have to survive the round trip.
    auto* d = Create<TRcvPayInhPrnDlg>(nullptr);
    d->LoadSetup(window, t);
    EXPECT_EQ(d->ContentFrame->SetCombo(PaySide)->ItemIndex(), 1);
    d->CheckSetup();
    d->ApplySetup(t);
    d->Free();
  }
  const QString pdf = balprint::pdfOf(t, "rcvpayinh.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  // Both the PDF's text and the expected captions go through bare(), so they are compared in the
  // same form.
  const QString text = balprint::bare(balprint::checkedText(pdf));
  for (const char* caption : {SRcvMonthTotal, SRcvCarriedOver, SRcvGrandTotal, SPayMonth, "فروش", "حقوق"})
    EXPECT_TRUE(text.contains(balprint::bare(u(caption)))) << caption;
  EXPECT_TRUE(text.contains(balprint::bare(u("دريافتي")))) << "the receipts set's name";
  // The template computed what the screen computes.
  TRcvPayInhCDSFrame* f = summary(rcv, pay, inh);
  const auto screen = rowsOf(f->DynCDS.get());
  // Read before the template is freed at the end, since the rows come from its own dataset.
  const auto printed = rowsOf(t->DynCDS.get());
  ASSERT_EQ(screen.size(), printed.size());
  for (size_t i = 0; i < screen.size(); ++i)
    EXPECT_EQ(amounts3(screen[i]), amounts3(printed[i])) << i;
  run->Free();
}

// The view buttons drill into the account of their side in the current
// row: an account with sub-accounts opens them in an eight-column list, a
// leaf its ledger through the ledger opener over the window's range from
// the start of the fiscal year; the sub-accounts item on a leaf refuses
// with its message; a row without the side's account opens nothing.
TEST_P(RcvPayInh, TheViewButtonsDrillIntoTheirSidesAccount) {
  workedExample();
  // The receipts set holds the group account 3 itself, not its leaf 301, so one row offers both an
  // account with sub-accounts and leaves.
  const int rcv = set("دريافتي", {{receiptsGroup, 1}}), pay = set("پرداختي", {{p1, 1}}), inh = set("موجودي", {{b1, 1}});
  openMarch(true);
  std::vector<TTransMDRepDrill> opened;
  SetTransMDRepOpener(tmmAccLedger, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  // Declared after the list the opener writes to, so it is destroyed first: the opener is gone
  // before the list is, even when an assertion ends the test early.
  struct Unset {
    ~Unset() { SetTransMDRepOpener(tmmAccLedger, nullptr); }
  } unset;
  TRcvPayInhCDSFrame* f = summary(rcv, pay, inh);
  f->DynCDS->First();
  ASSERT_EQ(f->SideAccKey(RcvSide), receiptsGroup);
  ASSERT_EQ(f->SideAccKey(PaySide), p1);
  auto subAccounts = [this]() -> TAccBalRepFrame* {
    for (int i = 0; i < host->ComponentCount(); ++i)
      if (auto* c = dynamic_cast<TAccBalRepFrame*>(host->Components(i)); c && c->Kind() == brkSubAccounts)
        return c;
    return nullptr;
  };
  // No sub-accounts frame may exist yet, so the one found after the click was opened by it.
  ASSERT_EQ(subAccounts(), nullptr);
  f->btn_ViewClick(nullptr);
  TAccBalRepFrame* sub = subAccounts();
  ASSERT_NE(sub, nullptr) << "the receipts group's sub-accounts";
  EXPECT_EQ(sub->ParentKey, receiptsGroup);
  EXPECT_TRUE(sub->DynCDS->Locate(QStringLiteral("acc_Code"), QStringLiteral("301")));
  EXPECT_TRUE(opened.empty());
  f->btn_PayViewClick(nullptr);
  ASSERT_EQ(opened.size(), 1u) << "the payments leaf's ledger";
  EXPECT_EQ(opened[0].MasterKey, p1);
  ASSERT_NE(opened[0].ArtParams, nullptr);
  // The drill keeps the window's end but starts before 1 March, so its range is wider than the
  // period column.
  EXPECT_EQ(opened[0].ArtParams->GetEndDate(), window->ArtParams().GetEndDate());
  EXPECT_LT(opened[0].ArtParams->GetStartDate(), window->ArtParams().GetStartDate()) << "from the year's start";
  {
    ModalSteps ok;
    ok.Answer(mrOk);
    TMenuItem* item = f->SideItem(InhSide, "DisplaySubAcc");
    ASSERT_NE(item, nullptr);
    // The item shows its message, answered by the scripted OK, and then aborts.
    EXPECT_THROW(item->Click(), EAbort);
    EXPECT_EQ(ok.Messages, QStringList{u(SBalNoChildren)});
  }
  // The hidden row has no payments account.
  while (!f->DynCDS->Eof() && f->LineKind() != RcvPayInhHiddenRow)
    f->DynCDS->Next();
  // The loop also stops at the end of the data, so this tells a found row from a missing one.
  ASSERT_EQ(f->LineKind(), RcvPayInhHiddenRow);
  // Key 0 means that the side has no account in this row, and the click below leaves the count of
  // opened ledgers at 1.
  EXPECT_EQ(f->SideAccKey(PaySide), 0);
  f->btn_PayViewClick(nullptr);
  EXPECT_EQ(opened.size(), 1u);
}

// The print from the window's button: the print dialog starts from the
// window's choices, prints to a file, and the window keeps the applied
// choices.
TEST_P(RcvPayInh, TheWindowsPrintButtonPrintsTheSummaryAndKeepsItsChoices) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  workedExample();
  const int rcv = set("دريافتي", {{r1, 1}}), pay = set("پرداختي", {{p1, 1}}), inh = set("موجودي", {{b1, 1}});
  openMarch(true);
  const int num = StoreColumnSet(*conn, RcvPayInhFormKind, "TSimpleTemplate",
                                 balprint::columnSetDfm(Bal8BaseDD().dsd_RcvPayInh, {101},
                                                        {{"rcv_AccName", 60}, {"rcv_RemCrePositive4", 30}}));
  app->GetSettings()->SetUserMDDef(RcvPayInhFormKind, num, false);
  window->RcvPayInhChoice.SetKeys[RcvSide] = rcv;
  window->RcvPayInhChoice.SetKeys[PaySide] = pay;
  window->RcvPayInhChoice.SetKeys[InhSide] = inh;
  // All sides start from mode 2, so the 0 chosen in the dialog for the balance side can be
  // recognised in the window afterwards.
  for (int& m : window->RcvPayInhChoice.ShowModes)
    m = 2;
  const QString pdf = testkit::tempDir() + QStringLiteral("/rcvpayinh-button.pdf");
  // A file left from an earlier run would otherwise be read as this print's result.
  QFile::remove(pdf);
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TRcvPayInhPrnDlg*>(form);
    ASSERT_NE(d, nullptr);
    // The dialog starts from the window's stored keys, shown as the indexes at which the sets were
    // made.
    EXPECT_EQ(d->ContentFrame->SetCombo(PaySide)->ItemIndex(), 1);
    EXPECT_EQ(d->ContentFrame->SetCombo(InhSide)->ItemIndex(), 2);
    d->ContentFrame->AppCtrlCombo(InhSide)->SetItemIndex(0);
    d->PrnSetupFrame->cb_PrintToFile->SetChecked(true);
    d->PrnSetupFrame->FileName = pdf;
    form->SetModalResult(mrOk);
  });
  OpenBalanceItem(window, 10, true);
  const QString text = balprint::bare(balprint::checkedText(pdf));
  for (const char* caption : {SRcvMonthTotal, SRcvGrandTotal, "فروش"})
    EXPECT_TRUE(text.contains(balprint::bare(u(caption)))) << caption;
  // The mode was changed in the dialog alone, so finding it here proves that the dialog's choices
  // were written back to the window.
  EXPECT_EQ(window->RcvPayInhChoice.ShowModes[InhSide], 0) << "the window keeps the applied choice";
  EXPECT_EQ(window->RcvPayInhChoice.SetKeys[PaySide], pay);
}

// TEST_P bodies run only for an instantiated suite; this supplies the parameters they run with.
VIVUR_ACC_ROADS(RcvPayInh);
