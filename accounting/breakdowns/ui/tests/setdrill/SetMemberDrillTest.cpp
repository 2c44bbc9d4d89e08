// From a member row of the set reports to the breakdown reports, on both
// backends, in process and over HTTP: the account-set analysis's items open
// the member account broken down by detail 1 (totals and grouped), the
// detail-set analysis's the member detail broken down by accounts, the set
// balance's the same as the analysis, each with the report's range; an item
// whose opener is gone stays disabled.
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "platform/ui/Menus.h"
#include "setanalysis/SetAnalysisFixture.h"

class SetMemberDrill : public SetAnalysisTest {
 protected:
  static void SetUpTestSuite() {
    RegisterAccDetNDDModules();
    RegisterDetAccDDModules();
    SetAnalysisTest::SetUpTestSuite();
  }
  void SetUp() override {
    SetAnalysisTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterAccDetNReports();
    RegisterDetAccReports();
  }
  // The frame of the class the drill docked in the main window.
  template <class Frame>
  Frame* opened() {
    for (TChildFrame* f : host->Frames)
      if (auto* b = dynamic_cast<Frame*>(f))
        return b;
    return nullptr;
  }
  // The breakdown's member key and range, as the item opened it.
  template <class Frame>
  void expectOpened(TSetMemberCDSFrame* from, TMenuItem* item, int key) {
    ASSERT_TRUE(item);
    SCOPED_TRACE(item->Name().toStdString());
    EXPECT_TRUE(item->Enabled());
    item->Click();
    Frame* b = opened<Frame>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetParams().Mst.Key, key);
    const TArtParams& want = from->GetParams().ArtParams();
    EXPECT_EQ(b->GetParams().Art().GetStartDate(), want.GetStartDate());
    EXPECT_EQ(b->GetParams().Art().GetEndDate(), want.GetEndDate());
    b->Free();
  }
};

TEST_P(SetMemberDrill, AMembersRowOpensItsBreakdownsWithTheReportsRange) {
  auto* f = open<TAccSetDetCDSFrame>(formOf("dsd_AccSetDet", AccSetDetKind, {{"asd_AccCode", {}}}), Set5);
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->LinesCDS()->Locate(QStringLiteral("asd_AccKey"), acc("51")));
  expectOpened<TAccDet_n_CDSFrame>(f, f->mi_AccDet_1, acc("51"));
  expectOpened<TAccTransDet_n_CDSFrame>(f, f->mi_AccTransDet_1, acc("51"));
  f->Free();

  const int d10 = Dets.at(QStringLiteral("10"));
  auto* d = open<TDetSetAccCDSFrame>(formOf("dsd_DetSetAcc", DetSetAccKind, {{"dsd_DetCode", {}}}), DetSet);
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->LinesCDS()->Locate(QStringLiteral("dsd_DetKey"), d10));
  expectOpened<TDetAccCDSFrame>(d, d->mi_DetAcc, d10);
  expectOpened<TDetTransAccCDSFrame>(d, d->mi_DetTransAcc, d10);
  d->Free();

  TBaseSetBalCDSFrame* bal = ShowAccSetBal(nullptr, art.get(), nullptr, false, Set5);
  ASSERT_TRUE(bal);
  ASSERT_TRUE(bal->LinesCDS()->Locate(QStringLiteral("bal_AccKey"), acc("51")));
  expectOpened<TAccDet_n_CDSFrame>(bal, bal->mi_AccDet_1, acc("51"));
  bal->Free();

  // Without its opener the item stays disabled.
  SetSetMemberBreakdown(QStringLiteral("mi_AccTransDet_1"), {});
  f = open<TAccSetDetCDSFrame>(formOf("dsd_AccSetDet", AccSetDetKind, {{"asd_AccCode", {}}}), Set5);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->mi_AccDet_1->Enabled());
  EXPECT_FALSE(f->mi_AccTransDet_1->Enabled());
  f->Free();
}

VIVUR_CDSFRAME_ROADS(SetMemberDrill);
