// The sales line description rules chosen by the server on both backends,
// in process and over vivur-server: the conditions of the line (payment
// method, cash kind, goods or service, composite goods code) against the
// stored rules, the document's own conditions (none at all included), the
// first rule's text written into the line and every matching text offered.
#include "AccountsFixture.h"
#include "LocalProvider.h"

#include "accounting/accounts/ui/SalesDescMngr.h"

namespace {

class SalesRuleQuery : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // code, payment method op and key, cash op, goods-or-service op,
    // composite op, start and end, text
    const struct {
      int Code, PmOp, PmKey, CashOp, SrvOp, ComboOp, ComboSt, ComboEnd;
      const char* Text;
    } rules[] = {
        {5, 0, 0, 0, 0, 0, 0, 0, nullptr},  // no text: never applies
        {10, 1, 5, 0, 0, 0, 0, 0, "pm5"},        {20, 0, 0, 1, 0, 0, 0, 0, "credit"},
        {30, 0, 0, 0, 2, 0, 0, 0, "service"},    {40, 0, 0, 0, 0, 1, 10, 0, "combo-in"},
        {50, 0, 0, 0, 0, 2, 10, 0, "combo-out"}, {60, 2, 5, 0, 0, 0, 0, 0, "not-pm5"},
        {70, 0, 0, 0, 0, 0, 0, 0, "any ((36))"},
    };
    for (const auto& r : rules)
      conn->execute(QStringLiteral("insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_PaymentMethodOp, "
                                   "stdr_PaymentMethodKey, stdr_NonCashOp, stdr_IsSrvOp, stdr_ComboMatOp, "
                                   "stdr_ComboMatStCode, stdr_ComboMatEndCode, stdr_TransDesc) values "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DbValue(r.Code), DbValue(QStringLiteral("r%1").arg(r.Code)), DbValue(r.PmOp),
                     r.PmKey ? DbValue(r.PmKey) : DbValue(), DbValue(r.CashOp), DbValue(r.SrvOp), DbValue(r.ComboOp),
                     r.ComboSt ? DbValue(r.ComboSt) : DbValue(), DbValue(r.ComboEnd),
                     r.Text ? DbValue(QString::fromLatin1(r.Text)) : DbValue()});
    OpenWithRow(provider.Header, {{"Num", TFieldType::ftInteger, 1}});
  }
  // A line with these values and "old" as its description.
  void line(int paymentMethod, bool nonCash, int isService, int combo) {
    OpenWithRow(provider.Lines,
                {{"str_PaymentMethodKey", TFieldType::ftInteger, paymentMethod ? QVariant(paymentMethod) : QVariant()},
                 {"str_PaymentMethodNonCash", TFieldType::ftBoolean, nonCash},
                 {"str_MatIsSrv", TFieldType::ftInteger, isService},
                 {"str_ComboMatCode", TFieldType::ftInteger, combo ? QVariant(combo) : QVariant()},
                 {"str_MatCode", TFieldType::ftWideString, QStringLiteral("M1")},
                 {"tr_Desc", TFieldType::ftWideString, QStringLiteral("old")}});
  }
  struct TList : IStdDescList {
    QStringList Texts;
    void AddDesc(const QString& text) override { Texts << text; }
  };
  QStringList offered(TSTDRDescMngr& m) {
    TList list;
    m.FillStdDescs(&list);
    return list.Texts;
  }
  TLocalProvider provider;
};

TEST_P(SalesRuleQuery, TheLineMeetsTheRulesWhoseConditionsHold) {
  const struct {
    const char* Name;
    int PaymentMethod;
    bool NonCash;
    int IsService, Combo;
    QStringList Offered;
  } cases[] = {
      {"no payment method, cash goods, no composite code", 0, false, 1, 0, {"combo-out", "not-pm5", "any M1"}},
      {"method 5 on credit, a service, composite 25 inside 10 to open",
       5,
       true,
       2,
       25,
       {"pm5", "credit", "service", "combo-in", "any M1"}},
      {"another method, neither goods nor service, composite 5 below the range",
       7,
       false,
       0,
       5,
       {"combo-out", "not-pm5", "any M1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    line(c.PaymentMethod, c.NonCash, c.IsService, c.Combo);
    TSTDRDescMngr m(&provider);
    // The document sets no conditions of its own: nothing is added.
    EXPECT_EQ(offered(m), c.Offered);
    EXPECT_EQ(m.GetLineDesc(), c.Offered.first());
    m.ApplyLineDesc();
    EXPECT_EQ(provider.Lines.FieldByName(QStringLiteral("tr_Desc"))->AsString(), c.Offered.first());
  }
}

TEST_P(SalesRuleQuery, TheDocumentsConditionsNarrowTheRulesAndNoRuleLeavesTheLine) {
  line(5, true, 1, 0);
  TSTDRDescMngr m(&provider);
  provider.Conditions = QStringLiteral("stdr_Code >= 30");
  EXPECT_EQ(offered(m), (QStringList{"combo-out", "any M1"}));
  provider.Conditions = QStringLiteral("stdr_Code > 1000");
  EXPECT_EQ(m.GetLineDesc(), QString());
  m.ApplyLineDesc();
  EXPECT_EQ(provider.Lines.FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("old"));
  EXPECT_EQ(provider.Lines.State(), TDataSetState::dsBrowse);
  // A rule whose text holds only an empty value gives nothing either.
  conn->execute(
      QStringLiteral("insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_TransDesc) values "
                     "(2000, 'x', '((39))')"));
  provider.Conditions = QStringLiteral("stdr_Code = 2000");
  m.ApplyLineDesc();
  EXPECT_EQ(provider.Lines.FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("old"));
}

TEST_P(SalesRuleQuery, TheServerRefusesRulesOutsideTheirChecks) {
  const char* bad[] = {
      "insert into _SalesTransDescRules (stdr_Code, stdr_Name) values (70, 'dup')",
      "insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_Kind) values (80, 'k', 2)",
      "insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_DebSideOp) values (81, 'd', 4)",
      "insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_ComboMatOp) values (82, 'c', 3)",
      "insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_SalesCenterStCode, stdr_SalesCenterEndCode) "
      "values (83, 's', 20, 10)",
  };
  for (const char* sql : bad)
    EXPECT_ANY_THROW(conn->execute(QString::fromLatin1(sql))) << sql;
  conn->execute(
      QStringLiteral("insert into _SalesTransDescRules (stdr_Code, stdr_Name, stdr_SalesCenterStCode, "
                     "stdr_SalesCenterEndCode, stdr_DebSideOp) values (84, 's', 20, 0, 3)"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _SalesTransDescRules")), 9);
}

TEST_P(SalesRuleQuery, TheManagersOwnLookUpsReadTheServerByKey) {
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('0107', 7, 'east')"));
  const int centre = number(QStringLiteral("select ic_Key from _InvCenters where ic_Code = '0107'"));
  OpenWithRow(provider.Header, {{"Num", TFieldType::ftInteger, 1},
                                {"CustKey", TFieldType::ftInteger, centre},
                                {"SalesAgentKey", TFieldType::ftInteger, centre + 1},
                                {"DebSide", TFieldType::ftInteger, 0}});
  line(0, false, 1, 0);
  TSTDRDescMngr m(&provider);
  QString desc = QStringLiteral("((24)) ((25)) / ((33)) ((34)) / ((30))((31)) / ((22))");
  m.Expand(desc);
  // A key that names no centre leaves its values empty; the customer's
  // name falls back to the centre's.
  EXPECT_EQ(desc, QStringLiteral("0107 east / 0107 east /  / east"));
}

VIVUR_ACC_ROADS(SalesRuleQuery);

}  // namespace
