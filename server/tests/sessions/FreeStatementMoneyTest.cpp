// A client's free statement computes amounts with the money arithmetic both
// backends have, through the local broker and over HTTP.
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

class FreeStatementMoney : public ServerRequestsTest {};

TEST_P(FreeStatementMoney, MultipliesAndDividesAmountsOnBothRoads) {
  const struct {
    const char* Sql;
    const char* Want;
  } cases[] = {
      {"zsf_MoneyMul(184172, 11562)", "212940"},   // 18.4172 x 1.1562, rounded
      {"zsf_MoneyDiv(1000000, 3390000)", "2949"},  // 100 / 339, cut off
      {"zsf_MoneyMulDiv(11562, 184172, 10000)", "212940"},
      {"zsf_MoneyMul(-1, 5000)", "-1"},  // -0.0001 x 0.5: a tie goes away from zero
  };
  for (const Client& c : clients)
    for (const auto& k : cases)
      EXPECT_EQ(clientSQL(c, QString::fromLatin1(k.Sql)).toStdString(), k.Want) << c.Name << ": " << k.Sql;
  for (const Client& c : clients)
    EXPECT_TRUE(clientSQL(c, QStringLiteral("zsf_MoneyDiv(1, 0)")).startsWith(QLatin1String("refused"))) << c.Name;
}

VIVUR_DB_BACKENDS(FreeStatementMoney);

}  // namespace
