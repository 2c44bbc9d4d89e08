// The missing and repeated reference numbers of one module's vouchers,
// against the accounting server on both backends, in process and over
// vivur-server: prepared gaps and repeats are listed, another module's
// numbers do not fill a gap, and the dialog needs facility 577.
#include "../VoucherScreenFixture.h"
#include "accounting/vouchers/ui/ArtRefNumMissingDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class ArtRefNumMissing : public VoucherScreenTest {
 protected:
  void refNum(int art, int ref) {
    conn->execute(QStringLiteral("update _Arts set art_RefNum = ? where art_Key = ?"), {DbValue(ref), DbValue(art)});
  }
  static QString num(int64_t n, bool repeated = false) {
    return QStringLiteral("شماره %1").arg(n) + (repeated ? QStringLiteral(" (تکراري)") : QString());
  }
};

}  // namespace

TEST_P(ArtRefNumMissing, ListsTheGapsAndRepeatsOfTheModulesVouchers) {
  int n = 0;
  for (int ref : {1, 2, 2, 5}) {
    ++n;
    refNum(voucher(n, n, 1, 3), ref);
  }
  ++n;
  refNum(voucher(n, n, 1, 0), 3);  // an accounting voucher's number fills no sales gap
  ++n;
  voucher(n, n, 1, 3);  // a voucher without a reference number
  auto* d = TArtRefNumMissingDlg::Make(nullptr, 3);
  EXPECT_EQ(d->Caption(), QString::fromUtf8(SArtRefNumMissingCaption));
  EXPECT_EQ(d->edt_StNum->GetText(), QStringLiteral("1"));
  d->edt_EndNum->SetText(QStringLiteral("6"));
  d->btn_OKClick(nullptr);
  QStringList shown;
  for (int i = 0; i < d->mem_Result->Lines()->Count(); ++i)
    shown << d->mem_Result->Lines()->Strings(i);
  d->Free();
  EXPECT_EQ(shown, QStringList({num(2, true), num(3), num(4), num(6)}));
  EXPECT_EQ(
      TArtRefNumMissingDlg::ReportSQL(3, 1, 6),
      QStringLiteral("art_RefNum, Count(art_Key) from _Arts where (art_OwnerSW = 3) and (art_RefNum is not NULL) and "
                     "art_RefNum <= 6 and art_RefNum >= 1 group by art_RefNum order by art_RefNum"));
}

TEST_P(ArtRefNumMissing, NeedsItsFacility) {
  withoutFacilities({577});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(TArtRefNumMissingDlg::Make(nullptr, 0), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1u);
  EXPECT_TRUE(steps.Messages[0].contains(app->GetNoRightText(577))) << steps.Messages[0].toStdString();
}

VIVUR_ACC_ROADS(ArtRefNumMissing);
