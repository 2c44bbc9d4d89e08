// From a row of the detail trial balance to the detail broken down by
// accounts, on both backends, in process and over HTTP: Ctrl+Shift+F8 on
// the four-column report opens the totals of the row's detail with the
// window's range, and the grouped item opens its lines.
#include "accounting/balances/ui/tests/DetReportsFixture.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "platform/ui/Menus.h"

class DetBalanceDrillTest : public DetReportsBooks {
 protected:
  static void SetUpTestSuite() {
    RegisterDetAccDDModules();
    DetReportsBooks::SetUpTestSuite();
  }
  void SetUp() override {
    DetReportsBooks::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterDetAccReports();
  }
};

TEST_P(DetBalanceDrillTest, CtrlShiftF8OnADetailRowOpensItsBreakdownByAccounts) {
  openDet(0, 31);
  auto* f = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("det_Key"), p1));
  quint16 key = 0x77;
  f->FrameKeyDown(key, (1u << ssCtrl) | (1u << ssShift));
  EXPECT_EQ(key, 0);
  auto* totals = lastOpened<TDetAccCDSFrame>();
  ASSERT_NE(totals, nullptr);
  frames.push_back(totals);
  EXPECT_EQ(totals->GetParams().Mst.Key, p1);
  EXPECT_EQ(totals->GetParams().Art().GetStartDate(), detWindow->ArtParams().GetStartDate());
  EXPECT_EQ(totals->GetParams().Art().GetEndDate(), detWindow->ArtParams().GetEndDate());
  EXPECT_EQ(totals->GetParams().Art().DetLevels, detWindow->ArtParams().DetLevels);
  // The grouped item of the menu, on another row.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("det_Key"), q1));
  f->menu_Display->DoPopup();
  f->mi_DetTransAcc->Click();
  auto* grouped = lastOpened<TDetTransAccCDSFrame>();
  ASSERT_NE(grouped, nullptr);
  frames.push_back(grouped);
  EXPECT_EQ(grouped->GetParams().Mst.Key, q1);
}

VIVUR_ACC_ROADS(DetBalanceDrillTest);
