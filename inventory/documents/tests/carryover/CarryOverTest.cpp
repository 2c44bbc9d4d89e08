// Carrying the previous fiscal year's open goods requests and temporary
// receipts into the current year (request 207) as a client of our own
// sends it, in process and over vivur-server on both backends, on requests
// of two departments with partial deliveries, a pending temporary receipt,
// reservations with and without the stock for them, and temporary
// receipts waiting, accepted, received, returned and rejected: the new
// lines equal the remainders an independent query gives, the old requests
// are finished, a second run creates nothing, and every refusal leaves
// nothing behind.
#include "inventory/documents/tests/carryover/CarryOverFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringPrint.h"
#include "server/DefinitionProviders.h"

namespace {

using namespace InvPreTransCarryOver;

// Two lines a sheet: department 1's a, d and e make two requests,
// department 2's f one; d's reservation finds 3 of the 4 it holds and moves
// unconfirmed, e's finds its 2. The new lines equal the remainders of the
// independent query, the old ones are finished; q1 and q5 make one
// temporary receipt and are marked moved. A second run creates nothing.
TEST_P(CarryOver, OpenLinesMoveWithTheirRemainders) {
  const std::map<int, Currency> open = openRemainders(false);
  ASSERT_EQ(open.size(), 4u);
  const TCoReply r = run();
  ASSERT_EQ(r.Error, QString());
  EXPECT_EQ(r.ShortReserves, 1);
  EXPECT_EQ(r.Requests, QStringList({QStringLiteral("purchase 4/1"), QStringLiteral("purchase 4/2"),
                                     QStringLiteral("purchase 4/3")}));
  EXPECT_EQ(r.Receipts, QStringList({QStringLiteral("1/2")}));
  EXPECT_EQ(carried(), open);
  EXPECT_EQ(number(QStringLiteral("select iptr_Confirmed from _InvPreTranses where iptr_SrcKey = ?"), {DbValue(d)}), 0);
  EXPECT_EQ(number(QStringLiteral("select iptr_Confirmed from _InvPreTranses where iptr_SrcKey = ?"), {DbValue(e)}), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_State = 2 and iptr_Key in (?, ?, ?, "
                                  "?)"),
                   {DbValue(a), DbValue(d), DbValue(e), DbValue(f)}),
            4)
      << "the old lines finished";
  EXPECT_EQ(number(QStringLiteral("select iptr_State from _InvPreTranses where iptr_Key = ?"), {DbValue(c)}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Date = ? and ipart_Desc = ? and "
                                  "ipart_Dept = 2"),
                   {DbValue::fromDateTime(EncodeDate(2023, 1, 1)), DbValue(QStringLiteral("moved <requests>"))}),
            1);
  QList<int> moved;
  auto cur = conn->query(QStringLiteral("select iqtr_SrcKey, iqtr_State, iqtr_Amount from _InvQrtTranses inner join "
                                        "_InvQrtArts on iqart_Key = iqtr_InvQrtArtKey where iqart_Date >= ? order by "
                                        "iqtr_Order"),
                         {DbValue::fromDateTime(EncodeDate(2023, 1, 1))});
  while (cur->next())
    moved << cur->value(0).toInt() << cur->value(1).toInt() << int(cur->value(2).toCurrency().raw() / 10000);
  cur.reset();
  EXPECT_EQ(moved, QList<int>({q1, 0, 2, q5, 1, 1}));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_MovedToNFY = 1")), 2);

  const QStringList after = shape();
  const TCoReply again = run();
  EXPECT_EQ(again.Error, QString());
  EXPECT_TRUE(again.Requests.isEmpty());
  EXPECT_TRUE(again.Receipts.isEmpty());
  EXPECT_EQ(shape(), after) << "a second run creates nothing";
}

// Without finishing the old requests the lines stay open where they were,
// and still a second run carries none of them again; with unconfirmed
// lines too c moves as well, and one department takes them all.
TEST_P(CarryOver, ALineIsCarriedOnceWhateverTheChoices) {
  const std::map<int, Currency> open = openRemainders(true);
  const TCoReply r = run({{QStringLiteral("Close"), QStringLiteral("0")},
                          {QStringLiteral("Unconfirmed"), QStringLiteral("-1")},
                          {QStringLiteral("Limit"), QString()},
                          {QStringLiteral("KeepPreDept"), QStringLiteral("0")},
                          {QStringLiteral("PreDept"), QStringLiteral("2")}});
  ASSERT_EQ(r.Error, QString());
  EXPECT_EQ(r.Requests, QStringList({QStringLiteral("purchase 4/1")}));
  EXPECT_EQ(carried(), open);
  EXPECT_TRUE(open.count(c));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_State = 2")), 1) << "only fin";
  EXPECT_EQ(number(QStringLiteral("select count(distinct ipart_Dept) from _InvPreArts where ipart_Date >= ?"),
                   {DbValue::fromDateTime(EncodeDate(2023, 1, 1))}),
            1);
  const QStringList after = shape();
  EXPECT_EQ(run({{QStringLiteral("Close"), QStringLiteral("0")}, {QStringLiteral("Unconfirmed"), QStringLiteral("-1")}})
                .Requests,
            QStringList());
  EXPECT_EQ(shape(), after);
}

// Refusals, each leaving every row as it was: the books' first year, the
// facilities of the run and of the departments, dates of two years or in
// the protected period, attributes that are no numbers, and a failure after
// the requests were written (the receipts' centre no longer a leaf).
TEST_P(CarryOver, ARefusedRunLeavesNothing) {
  const QStringList before = shape();
  const struct {
    const char* Name;
    std::map<QString, QString> Set;
    std::vector<int> Without;
    const char* Refusal;  // a part of the text; null: any
  } cases[] = {
      {"the first fiscal year",
       {{QStringLiteral("PreDate"), day(EncodeDate(2022, 6, 1))},
        {QStringLiteral("QrtDate"), day(EncodeDate(2022, 6, 1))}},
       {},
       SCarryOverFirstFY},
      {"without 571", {}, {FacInvPreTransCarryOver}, SAccessLevelError},
      {"keeping the requests' departments without 625", {}, {FacCarryOverPreDepts}, SAccessLevelError},
      {"another department's receipts without 1141",
       {{QStringLiteral("KeepQrtDept"), QStringLiteral("0")},
        {QStringLiteral("QrtDept"), QStringLiteral("2")},
        {QStringLiteral("KeepPreDept"), QStringLiteral("0")},
        {QStringLiteral("PreDept"), QStringLiteral("1")}},
       {FacCarryOverQrtDepts},
       SAccessLevelError},
      {"dates of two years", {{QStringLiteral("QrtDate"), day(EncodeDate(2024, 1, 2))}}, {}, SCarryOverOtherFY},
      {"a limit that is no number", {{QStringLiteral("Limit"), QStringLiteral("2 or 1=1")}}, {}, "Limit"},
      {"a date that is no number", {{QStringLiteral("PreDate"), QStringLiteral("x")}}, {}, "PreDate"},
      {"a department the books do not have",
       {{QStringLiteral("KeepPreDept"), QStringLiteral("0")}, {QStringLiteral("PreDept"), QStringLiteral("77")}},
       {},
       "PreDept"},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.Name);
    withoutFacilities(cs.Without);
    const TCoReply r = run(cs.Set);
    withoutFacilities({});
    EXPECT_NE(r.Error, QString());
    if (cs.Refusal)
      EXPECT_TRUE(r.Error.contains(u8(cs.Refusal))) << r.Error.toStdString();
    EXPECT_EQ(shape(), before);
  }
  {
    SCOPED_TRACE("the protected period");
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                  {DbValue::fromDateTime(EncodeDate(2023, 1, 5))});
    EXPECT_NE(run().Error, QString());
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null"));
    EXPECT_EQ(shape(), before);
  }
  {
    SCOPED_TRACE("a failure after the requests were written");
    insertKey(
        "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_ParentKey) values ('31', 31, 'inner', ?) "
        "returning ic_Key",
        {DbValue(center)});
    conn->execute(QStringLiteral("update _InvCenters set ic_CDC = 1 where ic_Key = ?"), {DbValue(center)});
    EXPECT_NE(run().Error, QString());
    EXPECT_EQ(shape(), before);
  }
}

}  // namespace

VIVUR_ACC_ROADS(CarryOver);
