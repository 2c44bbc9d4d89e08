// The grouped balance's content pages and level dialog, offscreen: the
// grouping list accepts one to sixteen levels and refuses none or
// seventeen; code ranges refuse a start after its end in ordinal order;
// the list's buttons move, delete and select as users expect; the level
// dialog turns its choice into a group code and keeps itself open on a
// level outside 1 to 20.
#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/MLBalLevelDefDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include "MLBalRefusal.h"

#include <gtest/gtest.h>

namespace {

using mlbaltest::refusal;
using mlbaltest::u;

// Owns what a test creates with this owner: freeing the owner frees its components too, so the
// tests keep plain pointers and free nothing themselves, also when an assertion leaves early.
struct Holder {
  TComponent* owner = Create<TComponent>(nullptr);
  ~Holder() { owner->Free(); }
};

}  // namespace

TEST(MLBalContentFrame, TheGroupingListTakesOneToSixteenLevels) {
  Holder h;
  auto* f = Create<TMLBalContentFrame>(h.owner);
  EXPECT_EQ(refusal([f] { f->Validate(); }), u(SMLBalNoGroups));
  // Even steps add 0, 2, 4 and so on, odd ones 257, 259 up to 271, so the sixteen codes all differ
  // and mix account levels with levels of detail 1.
  for (int i = 0; i < 16; ++i)
    f->AddGroup(i % 2 ? 256 + i : i);
  EXPECT_EQ(refusal([f] { f->Validate(); }), QString());
  // The seventeenth entry repeats code 0, yet the refusal expected is the one about the count.
  f->AddGroup(0);
  EXPECT_EQ(refusal([f] { f->Validate(); }), u(SMLBalTooManyGroups));
}

TEST(MLBalContentFrame, CodeRangesRefuseAStartAfterItsEnd) {
  Holder h;
  auto* f = Create<TMLBalContentFrame>(h.owner);
  // One level is needed first: on an empty list Validate refuses with SMLBalNoGroups, which would
  // hide the answer about the codes.
  f->AddGroup(1);
  TBaseLBalContentFrame* base = f->BaseLBalContentFrame;
  // The row picks a pair of code boxes, 0 for the account and 1 to 5 for the details; a refused
  // case names the caption its message must carry.
  struct Case {
    int row;
    const char *st, *end;
    const char* refused;  // null: accepted
  } cases[] = {
      {0, "2", "10", "حساب"},  // "2" sorts after "10"
      {0, "10", "10", nullptr},
      {0, "10", "", nullptr},
      {0, "", "2", nullptr},
      {3, "30", "201", "تفصيلي 3"},
      {5, "1001", "1002", nullptr},
  };
  for (const Case& c : cases) {
    // All six pairs are emptied before each case. Otherwise the refused 30..201 left in row 3
    // would also make the good 1001..1002 in row 5 fail.
    for (int r = 0; r < 6; ++r) {
      base->StCodes[size_t(r)]->SetCode(QString());
      base->EndCodes[size_t(r)]->SetCode(QString());
    }
    base->StCodes[size_t(c.row)]->SetCode(QString::fromLatin1(c.st));
    base->EndCodes[size_t(c.row)]->SetCode(QString::fromLatin1(c.end));
    EXPECT_EQ(refusal([f] { f->Validate(); }),
              c.refused ? u(SMLBalBadCodeRange).arg(u(c.refused)) : QString())
        << c.row << " " << c.st << ".." << c.end;
  }
}

TEST(MLBalContentFrame, ParametersGoThroughThePageUnchanged) {
  Holder h;
  auto* f = Create<TMLBalContentFrame>(h.owner);
  TMLBalArtParams p;
  // 258 is 256 + 2, level 2 of detail 1, which is the text the third list line must show below.
  p.Groups = {1, 0, 258};
  p.AddNamePathTitle = false;
  p.HideNoRems = true;
  p.AccStCode = QStringLiteral("1");
  p.SetDetEndCode(4, QStringLiteral("99"));
  p.SetDetCodePat(2, QStringLiteral("10%"));
  f->LoadFromParams(p);
  EXPECT_EQ(f->lb_Groups->Items()->Strings(2), u("تفصيلي 1 سطح 2"));
  TMLBalArtParams q;
  // Starting from another list shows that saving replaces the groups instead of adding to them.
  q.Groups = {5};
  f->SaveToParams(q);
  EXPECT_EQ(q.Groups, p.Groups);
  EXPECT_FALSE(q.AddNamePathTitle);
  EXPECT_TRUE(q.HideNoRems);
  EXPECT_EQ(q.AccStCode, "1");
  EXPECT_EQ(q.GetDetEndCode(4), "99");
  EXPECT_EQ(q.GetDetCodePat(2), "10%");
}

TEST(MLBalContentFrame, ListButtonsMoveAndDeleteKeepingASensibleSelection) {
  Holder h;
  auto* f = Create<TMLBalContentFrame>(h.owner);
  for (int code : {1, 0, 256})
    f->AddGroup(code);
  f->btn_DeleteClick(nullptr);  // nothing selected
  EXPECT_EQ(f->Groups(), (QList<int>{1, 0, 256}));
  f->lb_Groups->SetItemIndex(0);
  f->btn_UpClick(nullptr);  // not past the top
  EXPECT_EQ(f->Groups(), (QList<int>{1, 0, 256}));
  // From index 0 the level 1 trades places with the 0 below it; the selection and the shown text
  // must travel with the code.
  f->bn_DownClick(nullptr);
  EXPECT_EQ(f->Groups(), (QList<int>{0, 1, 256}));
  EXPECT_EQ(f->lb_Groups->ItemIndex(), 1) << "the moved level stays selected";
  EXPECT_EQ(f->lb_Groups->Items()->Strings(1), u("حساب سطح 1"));
  // Deleting the last line leaves index 2 pointing at nothing, so the selection has to step back
  // to 1.
  f->lb_Groups->SetItemIndex(2);
  f->btn_DeleteClick(nullptr);
  EXPECT_EQ(f->Groups(), (QList<int>{0, 1}));
  EXPECT_EQ(f->lb_Groups->ItemIndex(), 1) << "the new last level";
  // Deleting above other lines keeps the index, which then stands on the level that moved up.
  f->lb_Groups->SetItemIndex(0);
  f->btn_DeleteClick(nullptr);
  EXPECT_EQ(f->Groups(), (QList<int>{1}));
  EXPECT_EQ(f->lb_Groups->ItemIndex(), 0);
}

TEST(MLBalLevelDefDlg, TheChoiceBecomesAGroupCode) {
  Holder h;
  auto* d = Create<TMLBalLevelDefDlg>(h.owner);
  // A code is source * 256 + level: 258 is source 1 at level 2, and 5 * 256 + 20 is source 5 at
  // level 20. A low part of 0 is level choice 0, for which the number box shows 1 but is disabled.
  struct Case {
    int code, source, levelChoice, level;
  } cases[] = {{0, 0, 0, 1}, {1, 0, 1, 1}, {256, 1, 0, 1}, {258, 1, 1, 2}, {5 * 256 + 20, 5, 1, 20}};
  for (const Case& c : cases) {
    d->SetCode(c.code);
    EXPECT_EQ(d->rg_Mst->ItemIndex(), c.source) << c.code;
    EXPECT_EQ(d->rg_Level->ItemIndex(), c.levelChoice) << c.code;
    EXPECT_EQ(d->edt_LevelNum->GetAsInteger(), c.level) << c.code;
    EXPECT_EQ(d->edt_LevelNum->Enabled(), c.levelChoice == 1) << c.code;
    // Code() builds the value back from the controls. With level choice 0 the 1 in the disabled
    // box must stay out of it, or 256 would come back as 257.
    EXPECT_EQ(d->Code(), c.code);
  }
}

TEST(MLBalLevelDefDlg, ALevelOutsideOneToTwentyKeepsTheDialogOpen) {
  int code = 0;
  // The steps are queued before Execute, because Execute returns only once the dialog has closed.
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TMLBalLevelDefDlg*>(f);
        EXPECT_EQ(d->Caption(), u("تعريف گروه"));
        d->rg_Mst->SetItemIndex(2);
        d->rg_Level->SetItemIndex(1);
        d->rg_LevelClick(nullptr);
        // 21 is the first level above the range and the 0 of the next step the first below it;
        // each is refused with a message that has to be answered before the dialog goes on.
        d->edt_LevelNum->SetAsInteger(21);
        d->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TMLBalLevelDefDlg*>(f);
        d->edt_LevelNum->SetAsInteger(0);
        d->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TMLBalLevelDefDlg*>(f);
        // The upper bound itself is accepted, so this click closes the dialog and Execute returns
        // true.
        d->edt_LevelNum->SetAsInteger(20);
        d->btn_OK->Click();
      });
  ASSERT_TRUE(TMLBalLevelDefDlg::Execute(code));
  EXPECT_EQ(code, 2 * 256 + 20);
  // Two messages show that both bad levels were refused, which the final code alone would not
  // tell.
  EXPECT_EQ(steps.Messages, (QStringList{u(SMLBalLevelRange), u(SMLBalLevelRange)}));
}

TEST(MLBalLevelDefDlg, CancelLeavesTheCode) {
  int code = 258;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = static_cast<TMLBalLevelDefDlg*>(f);
    // Source 4 would turn the code into 4 * 256 + 2 = 1026, so an unchanged 258 proves that the
    // choice was dropped.
    d->rg_Mst->SetItemIndex(4);
    d->btn_Cancel->Click();
  });
  EXPECT_FALSE(TMLBalLevelDefDlg::Execute(code));
  EXPECT_EQ(code, 258);
}
