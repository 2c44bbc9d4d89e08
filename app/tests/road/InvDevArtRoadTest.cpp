// The deviation-balance voucher on a fresh data folder and over
// vivur-server: from the main window's menu its dialog opens with its
// Persian captions, the accounting editor's header dialog follows, the
// user confirms the chosen deviation, and the server answers; a new system
// has no deviation balances, so the voucher would be empty and is not
// saved.
#include "app/tests/road/RoadKit.h"
#include "inventory/documents/ui/AutoDevArtDlg.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "platform/ui/StdCtrls.h"
#include "server/AutoArtMngr.h"

namespace {

class InvDevArtRoadTest : public road::TRoadBothWaysTest {};

TEST_P(InvDevArtRoadTest, TheDeviationVoucherIsAskedForFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("deviation voucher: the dialog, the header, the confirmation, the server's answer");
  bool asked = false, header = false;
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TAutoDevArtDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the deviation voucher's dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    asked = true;
    EXPECT_EQ(d->Caption(), QString::fromUtf8(SAutoDevArtCaption));
    EXPECT_EQ(d->rg_Kind->Items()->Count(), 2);
    EXPECT_EQ(d->rg_Kind->ItemIndex(), 0);
    EXPECT_FALSE(d->ContentFrame->clb_ArtStates->Visible());
    EXPECT_TRUE(d->ContentFrame->cb_FYs->Visible());
    Shot(QStringLiteral("deviation-voucher"));
    d->rg_Kind->SetItemIndex(1);
    d->btn_OK->Click();
  });
  Answer([&](TCustomForm* f) {
    header = true;
    ConfirmDialog(f);
  });
  AnswerMessagesWith(mrYes);
  Choose(QStringLiteral("mi_AutoDevArt"));
  Settle();
  EXPECT_TRUE(asked) << "the deviation voucher's dialog did not open";
  EXPECT_TRUE(header) << "the new voucher's header dialog did not open";
  const QStringList said = TakeSaid();
  ASSERT_FALSE(said.isEmpty());
  EXPECT_TRUE(said.front().startsWith(QString::fromUtf8("تاييد ") + QString::fromUtf8(SAutoDevArtOutDev)))
      << said.join(' ').toStdString();
  EXPECT_TRUE(said.back().contains(QString::fromUtf8(SAutoArtEmpty))) << said.join(' ').toStdString();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvDevArtRoadTest);
