// The tags page: only enabled tags are listed, the masks read back what was
// ticked (a bit of a tag disabled since is dropped), and the three-state
// "تمام موارد" boxes tick or clear their own list as they cycle.
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <gtest/gtest.h>
#include <QCheckBox>

namespace {

class TagsAggFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = Create<TAccCltApp>(nullptr);
    TATTagsDef* d = app->TagsDef();
    for (int n : {2, 3, 5})
      enable(d->TransTags(), n, true);
    for (int n : {1, 7})
      enable(d->AccTags(), n, true);
    frame = Create<TTagsAggFrame>(nullptr);
  }
  void TearDown() override {
    frame->Free();
    app->Free();
  }
  static void enable(TATTags* tags, int n, bool on) {
    tags->GetTag(n)->Enabled = on;
    tags->GetTag(n)->Desc = QStringLiteral("tag %1").arg(n);
  }
  QStringList items(TCheckListBox* l) { return l->Items()->ToStringList(); }

  TAccCltApp* app = nullptr;
  TTagsAggFrame* frame = nullptr;
};

TEST_F(TagsAggFrameTest, OnlyEnabledTagsAreListedAndTheMasksReadBackTheTicks) {
  frame->SetTagMasks((1 << 3) | (1 << 4), 1 << 7);
  EXPECT_EQ(items(frame->clb_TransTags), QStringList({"tag 2", "tag 3", "tag 5"}));
  EXPECT_EQ(items(frame->clb_AccTags), QStringList({"tag 1", "tag 7"}));
  int t = 0, a = 0;
  frame->GetTagMasks(t, a);
  // Bit 4 names a tag that is not enabled: it is dropped.
  EXPECT_EQ(t, 1 << 3);
  EXPECT_EQ(a, 1 << 7);
  // Disabling tag 3 drops its bit the next time.
  enable(app->TagsDef()->TransTags(), 3, false);
  frame->SetTagMasks(t, a);
  frame->GetTagMasks(t, a);
  EXPECT_EQ(t, 0);
  EXPECT_EQ(a, 1 << 7);
}

TEST_F(TagsAggFrameTest, TheAllBoxesCycleFromGrayedThroughTickedAndClear) {
  frame->SetTagMasks(1 << 2, 0);
  ASSERT_EQ(frame->cb_TransAll->State(), cbGrayed);
  const struct {
    TCheckBoxState state;
    int transMask;
  } steps[] = {{cbChecked, (1 << 2) | (1 << 3) | (1 << 5)}, {cbUnchecked, 0}, {cbGrayed, 0}};
  for (const auto& s : steps) {
    static_cast<QCheckBox*>(frame->cb_TransAll)->click();
    EXPECT_EQ(frame->cb_TransAll->State(), s.state);
    int t = 0, a = 0;
    frame->GetTagMasks(t, a);
    EXPECT_EQ(t, s.transMask);
    EXPECT_EQ(a, 0) << "the other list is left alone";
  }
  // With nothing ticked both masks are 0: no tag split.
  int t = -1, a = -1;
  frame->GetTagMasks(t, a);
  EXPECT_EQ(t | a, 0);
}

}  // namespace
