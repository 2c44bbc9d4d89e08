// The deviation-balance voucher on both backends, in process and over
// vivur-server: the server sums the deviation lines of the chosen sheets
// (operational and verified only, by department, warehouse and year) and
// saves one balanced voucher that moves them to the goods' stock accounts
// or to the cost factors; its refusals write nothing; the dialog asks the
// department warning only when the sheets are not all of the voucher's
// department, and shows the new voucher's numbers.
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/AutoDevArtRequests.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/documents/ui/AutoDevArtDlg.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "platform/xml/DOMDocument.h"
#include "server/AutoArtMngr.h"
#include "sheeteditor/SheetEditorFixture.h"

#include <map>

namespace {

using namespace AutoDevArtRequests;

QString adFa(const char* s) { return QString::fromUtf8(s); }

// Purchase deviations on devIn and consumption-rate deviations on devOut,
// of sheets of both departments, states and warehouses:
//   sA (dept 1, operational, st12): goods on stock with +120, on stock2 with -30
//   sB (dept 1, verified, st12): goods on stock with +10, and two deliveries
//       to production with rate deviations +50 (dedicated counterparty cost,
//       detail centre) and -20 (the sheet's general counterparty cost2)
//   sC (dept 1, draft): +1000      sD (dept 2, operational): +7
//   sE (dept 1, operational, goods in st15): +5
class AutoDevArt : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterAccArtEditor();
    stock2 = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 4}, {"acc_name", "stock2"}});
    devIn = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "devIn"}});
    devOut = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 6}, {"acc_name", "devOut"}});
    cost = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 7}, {"acc_name", "cost"}});
    cost2 = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 8}, {"acc_name", "cost2"}});
    centre = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 11}, {"det_name", "centre"}});
    sA = devSheet(EncodeDate(2024, 3, 1), 1, 1);
    purchase(goods(sA, acc, 0), 120);
    purchase(goods(sA, stock2, 0), -30);
    sB = devSheet(EncodeDate(2024, 3, 10), 1, 2);
    const int delivered = goods(sB, acc, 8);
    purchase(delivered, 10);
    rate(delivered, 50);
    voucherLine(sB, cost, 0, 2, delivered, centre);
    rate(goods(sB, acc, 8), -20);
    general = voucherLine(sB, cost2, 0, 0, 0);
    sC = devSheet(EncodeDate(2024, 3, 2), 1, 0);
    purchase(goods(sC, acc, 0), 1000);
    sD = devSheet(EncodeDate(2024, 3, 3), 2, 1);
    purchase(goods(sD, acc, 0), 7);
    sE = devSheet(EncodeDate(2024, 3, 4), 1, 1);
    purchase(goods(sE, acc, 0, st15), 5);
  }
  void TearDown() override {
    TArtDispatcher::UnregisterModule(0);
    SheetEditor::TearDown();
  }

  int devSheet(TDateTime date, int dept, int state) {
    const int s = sheet(plain, date, dept, st12, 1, ++sheetNum);
    conn->execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"),
                  {DbValue(state), DbValue(artOf(s))});
    return s;
  }
  // A voucher line of the sheet: its role (tr_InvKind), the goods line it
  // belongs to (0: the sheet's own), its amount (debit above 0).
  int voucherLine(int sheetKey, int account, int amount, int role, int goodsLine, int det1 = 0) {
    const int art = artOf(sheetKey);
    const Currency a(amount < 0 ? -amount : amount);
    return key(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre, tr_OwnerSW, "
        "tr_InvKind, tr_OppTransKey, tr_OrgArtKey) values (?, ?, ?, ?, ?, ?, 2, ?, ?, ?) returning tr_Key",
        {DbValue(art), DbValue(++order * 1024), DbValue(account), det1 ? DbValue(det1) : DbValue(),
         DbValue(amount > 0 ? a : Currency()), DbValue(amount < 0 ? a : Currency()), DbValue(role),
         goodsLine ? DbValue(goodsLine) : DbValue(), DbValue(art)});
  }
  // A goods line of the kind on the account; its tr_Key.
  int goods(int sheetKey, int account, int transKind, int stock = 0) {
    const int trans = voucherLine(sheetKey, account, 0, 1, 0);
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey) select ?, art_Key, art_Date, ?, ?, "
        "?, ?, ?, 10000, 0, 2, null from _Arts where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(transKind), DbValue(stock ? stock : st12), DbValue(center), DbValue(mat),
         DbValue(order * 1024), DbValue(artOf(sheetKey))});
    return trans;
  }
  void purchase(int goodsLine, int amount) { voucherLineOf(goodsLine, devIn, amount, 3); }
  void rate(int goodsLine, int amount) { voucherLineOf(goodsLine, devOut, amount, 4); }
  void voucherLineOf(int goodsLine, int account, int amount, int role) {
    const int art = number(QStringLiteral("select tr_ArtKey from _Transes where tr_Key = ?"), {DbValue(goodsLine)});
    const int s = number(QStringLiteral("select iart_Key from _InvArts where iart_ArtKey = ?"), {DbValue(art)});
    voucherLine(s, account, amount, role, goodsLine);
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  int vouchers() { return number(QStringLiteral("select count(*) from _Arts where art_OwnerSW = 0")); }

  // Request 192 for the sheets of 2024 in department 1 (all warehouses);
  // `tweak` changes the request before it goes. The refusal's text, or
  // empty with `made` the reply's key.
  QString send(bool forOutDev, const std::function<void(TAutoDevArtParams&)>& range = {},
               const std::function<void(const TDOMNode&)>& tweak = {}) {
    auto doc = app->CreateRequestDoc();
    const TDOMNode r = doc->documentElement();
    r.setAttribute(QStringLiteral("ForOutDev"), forOutDev);
    r.setAttribute(QStringLiteral("Date"), double(EncodeDate(2024, 3, 31)));
    r.setAttribute(QStringLiteral("Desc"), QStringLiteral("clearing"));
    r.setAttribute(QStringLiteral("Kind"), 0);
    r.setAttribute(QStringLiteral("State"), 1);
    r.setAttribute(QStringLiteral("Dept"), 1);
    r.setAttribute(QStringLiteral("RefNum"), 0);
    TAutoDevArtParams p;
    p.SingleFY = true;
    p.FYDate = EncodeDate(2024, 1, 1);
    p.AllDepts = false;
    p.Dept = 1;
    p.AllStocks = true;
    if (range)
      range(p);
    p.WriteSheets(r.appendChild(doc->createElement(QStringLiteral("Sheets"))));
    if (tweak)
      tweak(r);
    made = 0;
    const QString refused = seRaised([&] { app->SendRequest(AutoDevArtReqNo, *doc); });
    if (refused.isEmpty()) {
      made = GetXMLAttrInt(doc->documentElement(), QStringLiteral("Key"));
      madeNum = GetXMLAttrInt(doc->documentElement(), QStringLiteral("Num"));
      madeNumInDept = GetXMLAttrInt(doc->documentElement(), QStringLiteral("NumInDept"));
    }
    return refused;
  }
  // The voucher's lines in order: account, detail, debit, credit.
  QStringList linesOf(int artKey) {
    QStringList out;
    auto c = conn->query(QStringLiteral("select acc_Name, det_Name, tr_Deb, tr_Cre from _Transes inner join _Accs on "
                                        "acc_Key = tr_AccKey left outer join _Dets on det_Key = tr_Det1Key "
                                        "where tr_ArtKey = ? order by tr_Order"),
                         {DbValue(artKey)});
    while (c->next())
      out << QStringLiteral("%1|%2|%3|%4")
                 .arg(c->value(0).toString(), c->value(1).toString())
                 .arg(c->value(2).toCurrency().raw() / 10000)
                 .arg(c->value(3).toCurrency().raw() / 10000);
    return out;
  }
  // Each account's net (debit - credit) in the voucher, and the balance the
  // chosen sheets' deviation lines of the role left on it, read apart from
  // the server's statement: through the deviation line's own voucher.
  std::map<int, int64_t> voucherNet(int artKey) {
    std::map<int, int64_t> out;
    auto c = conn->query(QStringLiteral("select tr_AccKey, tr_Deb - tr_Cre from _Transes where tr_ArtKey = ?"),
                         {DbValue(artKey)});
    while (c->next())
      out[c->value(0).toInt()] += c->value(1).toCurrency().raw();
    return out;
  }
  int64_t sheetBalance(int role, int account, const QString& sheetCond) {  // sheetCond: integer keys only
    return conn
        ->scalar(QStringLiteral("select coalesce(sum(tr_Deb - tr_Cre), 0) from _Transes inner join _Arts on "
                                "art_Key = tr_ArtKey where tr_InvKind = ? and tr_AccKey = ? and art_State > 0 and %1")
                     .arg(sheetCond),
                 {DbValue(role), DbValue(account)})
        .toCurrency()
        .raw();
  }

  int stock2 = 0, devIn = 0, devOut = 0, cost = 0, cost2 = 0, centre = 0, general = 0;
  int sA = 0, sB = 0, sC = 0, sD = 0, sE = 0;
  int sheetNum = 100, order = 0;
  int made = 0, madeNum = 0, madeNumInDept = 0;
};

// Each choice of sheets moves exactly their deviation balances: the lines
// as the fixture's figures give them, and an account by account check
// against the sheets' own lines.
TEST_P(AutoDevArt, TheVoucherMovesExactlyTheChosenSheetsDeviationBalances) {
  struct Case {
    const char* what;
    bool forOutDev;
    std::function<void(TAutoDevArtParams&)> range;
    QStringList lines;
    int devAccount;
    std::vector<int> sheets;  // whose deviation lines count
  };
  const Case cases[] = {
      {"purchase, department 1", false, {}, {"stock||135|0", "stock2||0|30", "devIn||0|105"}, devIn, {sA, sB, sE}},
      {"purchase, warehouse 12",
       false,
       [this](TAutoDevArtParams& p) {
         p.AllStocks = false;
         p.Stock = st12;
       },
       {"stock||130|0", "stock2||0|30", "devIn||0|100"},
       devIn,
       {sA, sB}},
      {"purchase, every department",
       false,
       [](TAutoDevArtParams& p) { p.AllDepts = true; },
       {"stock||142|0", "stock2||0|30", "devIn||0|112"},
       devIn,
       {sA, sB, sD, sE}},
      {"purchase, sheets from 5 March",
       false,
       [](TAutoDevArtParams& p) { p.StDate = EncodeDate(2024, 3, 5); },
       {"stock||10|0", "devIn||0|10"},
       devIn,
       {sB}},
      {"consumption rate, department 1", true, {}, {"devOut||0|30", "cost|centre|50|0", "cost2||0|20"}, devOut, {sB}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(send(c.forOutDev, c.range), QString());
    EXPECT_EQ(linesOf(made).join(QLatin1Char(' ')).toStdString(), c.lines.join(QLatin1Char(' ')).toStdString());
    const std::map<int, int64_t> net = voucherNet(made);
    const int role = c.forOutDev ? 4 : 3;
    QStringList arts;
    for (int s : c.sheets)
      arts << QString::number(artOf(s));
    EXPECT_EQ(net.at(c.devAccount) +
                  sheetBalance(role, c.devAccount, QStringLiteral("art_Key in (%1)").arg(arts.join(QLatin1Char(',')))),
              0);
    int64_t total = 0;
    for (const auto& [account, amount] : net)
      total += amount;
    EXPECT_EQ(total, 0) << "balanced";
    auto head = conn->query(
        QStringLiteral(
            "select art_Dept, art_State, art_OwnerSW, art_Desc, art_Num, art_NumInDept from _Arts where art_Key = ?"),
        {DbValue(made)});
    ASSERT_TRUE(head->next());
    EXPECT_EQ(head->value(0).toInt(), 1);
    EXPECT_EQ(head->value(2).toInt(), 0);
    EXPECT_EQ(head->value(3).toString(), QStringLiteral("clearing"));
    EXPECT_EQ(head->value(4).toInt(), madeNum);
    EXPECT_EQ(head->value(5).toInt(), madeNumInDept);
    EXPECT_GT(madeNum, 0);
    conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(made)});
  }
}

// The system's flag decides the state, whatever the request says, and the
// server numbers the vouchers in date order.
TEST_P(AutoDevArt, TheSystemDecidesTheStateAndTheServerTheNumbers) {
  std::vector<int> nums, numsInDept;
  for (int operational : {0, 1}) {
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_NewArtsOperational = ?"), {DbValue(operational)});
    ASSERT_EQ(
        send(false, {}, [operational](const TDOMNode& r) { r.setAttribute(QStringLiteral("State"), 1 - operational); }),
        QString());
    EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(made)}), operational);
    nums.push_back(madeNum);
    numsInDept.push_back(madeNumInDept);
  }
  EXPECT_EQ(nums[1], nums[0] + 1);
  EXPECT_EQ(numsInDept[1], numsInDept[0] + 1);
}

// Every refusal leaves the books as they were.
TEST_P(AutoDevArt, ARefusedVoucherWritesNothing) {
  struct Case {
    const char* what;
    std::function<void()> before;
    bool forOutDev;
    std::function<void(TAutoDevArtParams&)> range;
    std::function<void(const TDOMNode&)> tweak;
    QString refusal;  // contained in the text the user sees
  };
  const Case cases[] = {
      {"a condition text",
       {},
       false,
       {},
       [](const TDOMNode& r) { r.setAttribute(QStringLiteral("Where"), QStringLiteral("1 = 1; delete from _Accs")); },
       adFa(SDevWhereRefused)},
      {"no sheet of the kinds",
       {},
       false,
       [](TAutoDevArtParams& p) { p.ArtKindKeys = QStringLiteral("99999"); },
       {},
       adFa(SAutoArtEmpty)},
      {"a rate deviation without a counterparty",
       [this] { conn->execute(QStringLiteral("delete from _Transes where tr_Key = ?"), {DbValue(general)}); },
       true,
       {},
       {},
       adFa(SDevNoOppAccount)
           .arg(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(artOf(sB))}))},
      {"a deviation account only for debits",
       [this] {
         conn->execute(QStringLiteral("update _Accs set acc_TransCtrl = 3 where acc_Key = ?"), {DbValue(devIn)});
       },
       false,
       {},
       {},
       adFa("فقط گردش بدهکار قابل قبول است")},
      {"a department of nobody's",
       {},
       false,
       {},
       [](const TDOMNode& r) { r.setAttribute(QStringLiteral("Dept"), 0); },
       QStringLiteral("Invalid Dept")},
      {"no sheets element",
       {},
       false,
       {},
       [](const TDOMNode& r) { r.removeChild(r.childElements("Sheets").front()); },
       QStringLiteral("Invalid Sheets")},
      {"a kind list with a text",
       {},
       false,
       {},
       [](const TDOMNode& r) {
         r.childElements("Sheets").front().setAttribute(QStringLiteral("Kinds"), QStringLiteral("1) or (1=1"));
       },
       QStringLiteral("Invalid Kinds")},
  };
  const int accounts = number(QStringLiteral("select count(*) from _Accs"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before)
      c.before();
    const QString refused = send(c.forOutDev, c.range, c.tweak);
    EXPECT_TRUE(refused.contains(c.refusal)) << refused.toStdString();
    EXPECT_EQ(vouchers(), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_OwnerSW = 0")), 0);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs")), accounts);
}

// The facility and the new-voucher rights are the server's to decide.
TEST_P(AutoDevArt, WithoutTheRightsTheServerRefuses) {
  for (int facility : {int(FacAutoDevArt), 101}) {
    SCOPED_TRACE(facility);
    withoutFacilities({facility});
    EXPECT_NE(send(false), QString());
    EXPECT_EQ(vouchers(), 0);
  }
  // Without 105 the voucher is a draft, as the editor would make it.
  withoutFacilities({105});
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_NewArtsOperational = 1"));
  ASSERT_EQ(send(false), QString());
  EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(made)}), 0);
  conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(made)});
  // Another department needs 127.
  withoutFacilities({127});
  EXPECT_NE(send(false, {}, [](const TDOMNode& r) { r.setAttribute(QStringLiteral("Dept"), 2); }), QString());
  EXPECT_EQ(vouchers(), 0);
  // The sheets of every department need 216, of another year 215, as
  // their frame asks.
  const std::pair<int, std::function<void(TAutoDevArtParams&)>> ranges[] = {
      {216, [](TAutoDevArtParams& p) { p.AllDepts = true; }},
      {216, [](TAutoDevArtParams& p) { p.Dept = 2; }},
      {215, [](TAutoDevArtParams& p) { p.SingleFY = false; }},
      {215, [](TAutoDevArtParams& p) { p.FYDate = EncodeDate(2023, 1, 1); }}};
  for (const auto& [facility, range] : ranges) {
    SCOPED_TRACE(facility);
    withoutFacilities({facility});
    EXPECT_NE(send(false, range), QString());
    EXPECT_EQ(vouchers(), 0);
  }
  withoutFacilities({});
  EXPECT_EQ(send(false, [](TAutoDevArtParams& p) { p.AllDepts = true; }), QString());
}

// The dialog's road: the sheets, the accounting editor's header dialog,
// the warning only when the sheets are not all of the voucher's department,
// the confirmation with the chosen deviation and the result's numbers.
TEST_P(AutoDevArt, TheDialogAsksWhatTheSheetsNeedAndShowsTheNewNumbers) {
  struct Case {
    const char* what;
    bool allDepts;
    int kind;
    std::vector<TModalResult> answers;  // warning (when asked), confirmation
    QStringList devLines;
  };
  const Case cases[] = {
      {"the voucher's department", false, 0, {mrYes}, {"devIn||0|105"}},
      {"every department, consumption rate", true, 1, {mrYes, mrYes}, {"devOut||0|30"}},
      {"every department, the warning declined", true, 0, {mrNo}, {}},
      {"the confirmation declined", false, 0, {mrNo}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = vouchers();
    bool done = false;
    {
      ModalSteps steps;
      steps.Then([&c](TCustomForm* f) {
        auto* d = dynamic_cast<TAutoDevArtDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Caption(), adFa(SAutoDevArtCaption));
        EXPECT_FALSE(d->ContentFrame->clb_ArtStates->Visible());
        EXPECT_FALSE(d->ContentFrame->edt_ICStCode->Visible());
        d->rg_Kind->SetItemIndex(c.kind);
        (c.allDepts ? d->ContentFrame->rb_AllDepts : d->ContentFrame->rb_SingleDept)->SetChecked(true);
        f->SetModalResult(mrOk);
      });
      steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
      for (TModalResult a : c.answers)
        steps.Answer(a);
      const bool goes = c.answers.back() == mrYes;
      if (goes)
        steps.Answer(mrOk);
      done = TAutoDevArtDlg::Execute();
      EXPECT_EQ(done, goes);
      const int confirmation = c.allDepts ? 1 : 0;
      if (c.allDepts)
        EXPECT_EQ(steps.Messages.value(0), adFa(SAutoDevArtDeptMismatch));
      if (int(steps.Messages.size()) > confirmation) {
        EXPECT_TRUE(steps.Messages[confirmation].startsWith(
            adFa("تاييد ") + adFa(c.kind ? SAutoDevArtOutDev : SAutoDevArtInDev) + QStringLiteral(".\r\r")))
            << steps.Messages[confirmation].toStdString();
        EXPECT_TRUE(steps.Messages[confirmation].contains(app->GetDeptName(1)));
      }
      if (goes) {
        const int key = number(QStringLiteral("select max(art_Key) from _Arts where art_OwnerSW = 0"));
        const QString result = steps.Messages.back();
        EXPECT_TRUE(result.contains(QStringLiteral("شماره توالي: %1\r").arg(key))) << result.toStdString();
        EXPECT_TRUE(result.contains(QStringLiteral("شماره مبنا: %1").arg(app->ArtKeyToBaseNum(key))));
        const QStringList lines = linesOf(key);
        for (const QString& l : c.devLines)
          EXPECT_TRUE(lines.contains(l)) << lines.join(QLatin1Char(' ')).toStdString();
        conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(key)});
      }
    }
    EXPECT_EQ(vouchers(), before);
  }
}

// The sheets of one other department, for a user whose new vouchers stay in
// his own (no 127): the header is of his department, so the warning comes
// first, and No ends without a voucher.
TEST_P(AutoDevArt, AnotherDepartmentsSheetsAskTheWarningFirst) {
  withoutFacilities({127});
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TAutoDevArtDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->ContentFrame->rb_SingleDept->SetChecked(true);
    TComboBox* depts = d->ContentFrame->cb_Depts;
    for (int i = 0; i < depts->Items()->Count(); ++i) {
      depts->SetItemIndex(i);
      if (TInvVQParams::SelectedComboKey(depts) == 2)
        break;
    }
    ASSERT_EQ(TInvVQParams::SelectedComboKey(depts), 2);
    f->SetModalResult(mrOk);
  });
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
  steps.Answer(mrNo);
  EXPECT_FALSE(TAutoDevArtDlg::Execute());
  EXPECT_EQ(steps.Messages, QStringList{adFa(SAutoDevArtDeptMismatch)});
  EXPECT_EQ(vouchers(), 0);
}

// Without the facility the dialog does not open.
TEST_P(AutoDevArt, WithoutTheFacilityTheDialogDoesNotOpen) {
  withoutFacilities({FacAutoDevArt});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_NE(seRaised([] { TAutoDevArtDlg::Execute(); }), QString());
  EXPECT_EQ(vouchers(), 0);
}

VIVUR_ACC_ROADS(AutoDevArt);

}  // namespace
