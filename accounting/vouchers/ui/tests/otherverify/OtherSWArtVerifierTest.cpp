// The client's road of the verification of other modules' vouchers, against
// the accounting server on both backends, in process and over vivur-server:
// the request carries the new voucher's header and the marked keys, the
// answer's numbers are the stored ones and the sources point to the new
// voucher; a refusal reaches the user in the accounting error tables'
// words; the texts around it carry the voucher's numbers.
#include "../VoucherScreenFixture.h"
#include "accounting/vouchers/ui/OtherSWArtVerifier.h"
#include "platform/rtl/Exception.h"

namespace {

// Three sales vouchers of 2024, two of department 1 with two lines each and
// one of department 2, stored before the login so that the session works
// in their year.
class OtherSWArtVerifier : public VoucherScreenTest {
 protected:
  void prepareDatabase() override {
    VoucherScreenTest::prepareDatabase();
    const int cash = account({{"acc_num", 1}, {"acc_name", "cash"}});
    first = voucher(1, 1, 1, 3);
    second = voucher(2, 2, 1, 3);
    other = voucher(3, 1, 2, 3);
    lines(first, cash, 2);
    lines(second, cash, 2);
  }
  int first = 0, second = 0, other = 0;
};

}  // namespace

TEST_P(OtherSWArtVerifier, TheAnswerIsTheStoredVoucherAndTheSourcesPointToIt) {
  TSWArtsTarget t;
  t.Date = EncodeDate(2024, 3, 5);
  t.Desc = QStringLiteral("انعكاس فروش");
  t.Kind = 0;
  t.State = 1;
  t.Dept = 1;
  t.RefNum = 12;
  const TSWArtsVerified v = SendVerifySWArts(*app, 3, t, {first, second});
  auto cur = conn->query(
      QStringLiteral(
          "select art_Num, art_NumInDept, art_Desc, art_RefNum, art_State, art_OwnerSW from _Arts where art_Key = ?"),
      {DbValue(v.Key)});
  ASSERT_TRUE(cur->next());
  EXPECT_EQ(cur->value(0).toInt(), v.Num);
  EXPECT_EQ(cur->value(1).toInt(), v.NumInDept);
  EXPECT_EQ(cur->value(2).toString(), t.Desc);
  EXPECT_EQ(cur->value(3).toInt(), 12);
  EXPECT_EQ(cur->value(4).toInt(), 1);
  EXPECT_EQ(cur->value(5).toInt(), 0);
  cur.reset();
  for (int src : {first, second}) {
    EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(src)}), 2);
    EXPECT_EQ(number(QStringLiteral("select art_MstArtKey from _Arts where art_Key = ?"), {DbValue(src)}), v.Key);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_AuxArtKey = ?"), {DbValue(v.Key)}), 4);
  EXPECT_TRUE(VerifiedSWArtsText(v, 77).endsWith(
      QStringLiteral("%1\rشماره توالي: %2\rشماره مبنا: 77").arg(v.NumInDept).arg(v.Key)));
}

TEST_P(OtherSWArtVerifier, ARefusalReachesTheUserInWords) {
  TSWArtsTarget t;
  t.Date = EncodeDate(2024, 3, 5);
  t.Dept = 1;
  try {
    SendVerifySWArts(*app, 3, t, {first, other});
    ADD_FAILURE() << "two departments are refused";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("تمام اسناد علامتگذاري شده بايد به يك بخش (شعبه) باشند.")))
        << e.message().toStdString();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_OwnerSW = 0")), 0);
  EXPECT_EQ(SWArtVerifyErrorText(QStringLiteral("reason"), 2, 5, QStringLiteral("1403/01/02")),
            QStringLiteral(
                "تبديل سند(هاي) علامتگذاري شده به وضعيت \"تاييد شده\" (انعكاس آنها در يك سند حسابداري) ميسر نيست.\r"
                "reason\r\rشماره سند: 2 (دركل: 5)\rتاريخ سند: 1403/01/02"));
}

VIVUR_ACC_ROADS(OtherSWArtVerifier);
