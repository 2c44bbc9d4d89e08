// The customer credit check of the request editor's save on real proforma
// data, on both backends, in process and over vivur-server: the open
// amount of each confirmed, current sale line that names a proforma line
// (less what inventory lines delivered of it), valued at the proforma
// line's price per unit, summed per party of the main proforma's debtor
// side and handed to the sales module's check, whose refusal stops the
// save with nothing sent.
#include "client/SysInf.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/rtl/Currency.h"
#include "sales/proformas/ui/ProformasClient.h"
#include "ui/main/ClientModule.h"

#include <map>
#include <tuple>
#include <vector>

namespace {

class RequestCredit : public RequestScreens {
 protected:
  void SetUp() override {
    RegisterProformasClient();
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    customer = centre("7", "buyer");
    rep = centre("8", "agent");
  }
  void TearDown() override {
    TInvPreArtCDSFrame::CustomerCreditCheck = nullptr;
    RequestScreens::TearDown();
    RemoveClientModule(QStringLiteral("sales/proformas"));
  }
  int centre(const char* code, const char* name) {
    return insertKey(
        "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values (?, ?, ?, 1) returning ic_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code).toInt()),
         DbValue(QString::fromLatin1(name))});
  }
  // A proforma (0) or contract (1) of the debtor side (0 the customer, 1
  // the sales representative).
  int proforma(int docKind, int num, int debSide) {
    return insertKey(
        "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_CustKey, pr_DebSide, "
        "pr_SalesRepKey, pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) values (?, ?, "
        "5, ?, ?, ?, ?, ?, 1, 1, 1, 1) returning pr_Key",
        {DbValue(docKind), DbValue(int(kUserDept)), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 5, 2)),
         DbValue(customer), DbValue(debSide), DbValue(rep)});
  }
  // An adjunct contract of the contract: no parties of its own.
  int adjunct(int contract, int num) {
    return insertKey(
        "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_AdjProformaKey) values (2, ?, "
        "6, ?, ?, ?) returning pr_Key",
        {DbValue(int(kUserDept)), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 5, 3)), DbValue(contract)});
  }
  // A confirmed main line of the goods: amount and total price.
  int proformaLine(int doc, Currency amount, Currency price) {
    return insertKey(
        "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, prtr_Amount, "
        "prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, "
        "prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, prtr_PaymentMethodKey, prtr_Inserter, "
        "prtr_Confirmed, prtr_Confirmer) values (?, 0, 1024, ?, ?, 0, 0, 0, 0, 0, ?, 0, 0, 0, 1, ?, 1, ?) returning "
        "prtr_Key",
        {DbValue(doc), DbValue(mat), DbValue(amount), DbValue(price), DbValue(me), DbValue(me)});
  }
  // Goods issued against a request line, out of a receipt of 10.
  void deliver(int preTrans, Currency amount) {
    if (!stock) {
      int st15 = 0, place = 0;
      insertSheetPlaces(stock, st15, place);
      acc = insertKey("insert into _Accs (acc_Num, acc_Code, acc_Name) values (9, '9', 'stock') returning acc_Key");
      invKind = insertKey(
          "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
          "iak_OppKinds, iak_DefaultSeries) values (906, 'out', 1, 64, 6, 1, 1) returning iak_Key");
      centreKey = place;
      // The stock the issues take from.
      insertStoredLine({invKind, EncodeDate(2024, 2, 1), 1, stock, centreKey, 1, 99, 99, 99, me}, acc, 0, mat,
                       Currency(10));
    }
    ++issues;
    const int l = insertStoredLine(
        {invKind, EncodeDate(2024, 6, 1), 1, stock, centreKey, 1, issues, issues, issues, me}, acc, 6, mat, amount);
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_Key = ?"),
                  {DbValue(preTrans), DbValue(l)});
  }
  // The editor on r1 with its plain receipt line raised by 1, saved; the
  // calls of the credit check it made.
  using Call = std::tuple<int, int, Currency, int>;
  std::vector<Call> saveR1(bool pass, QString& raised) {
    std::vector<Call> calls;
    TInvPreArtCDSFrame::CustomerCreditCheck = [&calls, pass](int party, int sheet, Currency total, int mode) {
      calls.emplace_back(party, sheet, total, mode);
      return pass;
    };
    TInvPreArtCDSFrame* f = open(r1);
    f->EnterEditMode();
    TOrvaCDS* lines = f->TransCDS();
    if (!lines->Locate(QStringLiteral("iptr_Key"), plain, {})) {
      ADD_FAILURE() << "no plain line";
      return calls;
    }
    lines->Edit();
    TField* amount = lines->FieldByName(QStringLiteral("iptr_Amount"));
    amount->SetAsCurrency(amount->AsCurrency() + Currency(1));
    lines->Post();
    raised = rqRaised([&] { f->ApplyUpdates(); });
    if (f->IsEditing())
      f->CancelUpdates(true);
    f->Release();
    return calls;
  }
  Currency plainAmount() {
    return conn->scalar(QStringLiteral("select iptr_Amount from _InvPreTranses where iptr_Key = ?"), {DbValue(plain)})
        .toCurrency();
  }

  int plain = 0, customer = 0, rep = 0, stock = 0, acc = 0, invKind = 0, centreKey = 0, issues = 0;
};

TEST_P(RequestCredit, TheOpenSalesOfProformasAreValuedPerParty) {
  const int p1 = proforma(0, 1, 0), p2 = proforma(1, 2, 1), adj = adjunct(p2, 3);
  const struct {
    const char* what;
    int doc;
    int proformaAmount, proformaPrice;
    int amount;  // of the request line
    bool confirmed;
    int transKind, state, delivered;
  } lines[] = {
      {"a sale: 3 of 6 for 600", p1, 6, 600, 3, true, 6, 0, 0},
      {"4 of 10 for 1000, one delivered", p1, 10, 1000, 4, true, 6, 0, 1},
      {"a proforma line of amount 0 has no value", p1, 0, 500, 2, true, 6, 0, 0},
      {"unconfirmed", p1, 6, 600, 1, false, 6, 0, 0},
      {"a consumption", p1, 6, 600, 1, true, 7, 0, 0},
      {"closed", p1, 6, 600, 1, true, 6, 1, 0},
      {"all delivered", p2, 6, 600, 2, true, 6, 0, 2},
      {"a contract of the representative's side", p2, 3, 300, 1, true, 6, 0, 0},
      {"an adjunct takes its contract's side", adj, 4, 80, 2, true, 6, 0, 0},
  };
  for (const auto& l : lines) {
    const int key = line(r1, me, me);
    conn->execute(
        QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ?, iptr_Amount = ?, "
                       "iptr_Confirmed = ?, iptr_Confirmer = ?, iptr_TransKind = ?, iptr_State = ?, iptr_Desc = ? "
                       "where iptr_Key = ?"),
        {DbValue(proformaLine(l.doc, Currency(l.proformaAmount), Currency(l.proformaPrice))),
         DbValue(Currency(l.amount)), DbValue(l.confirmed ? 1 : 0), l.confirmed ? DbValue(me) : DbValue(),
         DbValue(l.transKind), DbValue(l.state), DbValue(QString::fromLatin1(l.what)), DbValue(key)});
    if (l.delivered)
      deliver(key, Currency(l.delivered));
  }
  plain = line(r1, me, me);
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_TransKind = 0 where iptr_Key = ?"), {DbValue(plain)});
  // Without the system's switch no check runs.
  QString raised;
  EXPECT_TRUE(saveR1(false, raised).empty());
  EXPECT_EQ(raised, QString()) << raised.toStdString();
  EXPECT_EQ(plainAmount(), Currency(2));

  app->SysInf().CheckCustCre = 0x10;
  // 3 x 100 + 3 x 100 + 0 for the customer; 1 x 100 + 2 x 20 for the
  // representative, the adjunct's line too.
  const std::vector<Call> want = {{customer, r1, Currency(600), 1}, {rep, r1, Currency(140), 1}};
  const std::vector<Call> refused = saveR1(false, raised);
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(refused, std::vector<Call>(want.begin(), want.begin() + 1)) << "the first refusal stops";
  EXPECT_EQ(raised, QStringLiteral("<silent>"));
  EXPECT_EQ(plainAmount(), Currency(2)) << "nothing was sent";
  EXPECT_EQ(saveR1(true, raised), want);
  EXPECT_EQ(raised, QString());
  EXPECT_EQ(plainAmount(), Currency(3));
}

VIVUR_ACC_ROADS(RequestCredit);

}  // namespace
