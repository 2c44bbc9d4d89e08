// The small shared dialogs, each driven as a user would: the choices they
// open with, the refusals of their OK and what they hand back.
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/testkit/TestEnv.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QRadioButton>

namespace {

// Gives dir/name.png, where dir is VIVUR_SCREENSHOT_DIR or, when that is not set, the temporary
// directory. mkpath also creates missing parent directories and accepts existing ones, so calls
// can repeat.
QString dialogShotPath(const QString& name) {
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Frees the dialog when the scope ends, also when a failed ASSERT returns early from the test
// body.
struct SelGuard {
  TSimpleSelDlg* dlg = Create<TSimpleSelDlg>(nullptr);
  ~SelGuard() { dlg->Free(); }
};

// Looks the button up by its place among the group's child radio buttons. value() gives a null
// pointer for an index out of range, so a missing button counts as disabled instead of crashing.
bool radioEnabled(TRadioGroup* group, int index) {
  const auto buttons = group->findChildren<QRadioButton*>();
  return buttons.value(index) && buttons.value(index)->isEnabled();
}

}  // namespace

TEST(SimpleSelDlg, SelectValueTable) {
  struct Case {
    std::vector<int> values;
    int asked;
    int selectedIndex;
  } cases[] = {
      {{5, 7, 9}, 7, 1},
      {{5, 7, 7}, 7, 1},   // the first item with the value
      {{5, 7, 9}, 8, 0},   // not in the list: the first item
      {{}, 7, -1},         // empty: nothing selected
  };
  for (const Case& c : cases) {
    SelGuard g;
    g.dlg->ClearItems();
    for (int v : c.values)
      g.dlg->AddItem(QStringLiteral("گزينه %1").arg(v), v);
    g.dlg->SelectValue(c.asked);
    EXPECT_EQ(g.dlg->lb_Select->ItemIndex(), c.selectedIndex) << c.asked;
    // The expected value comes from the selected index, not from the value asked for: asking 8 of
    // 5, 7, 9 selects index 0 and gives back 5. An empty list gives -1 and an empty text.
    EXPECT_EQ(g.dlg->GetSelectedValue(), c.selectedIndex < 0 ? -1 : c.values[c.selectedIndex]);
    EXPECT_EQ(g.dlg->GetSelectedText(),
              c.selectedIndex < 0 ? QString() : QStringLiteral("گزينه %1").arg(c.values[c.selectedIndex]));
  }
}

TEST(SimpleSelDlg, OkWithoutSelectionIsRefused) {
  SelGuard g;
  g.dlg->SetCaption(QStringLiteral("انتخاب نوع"));
  g.dlg->SetTitle(QStringLiteral("نوع حساب را انتخاب كنيد"));
  g.dlg->ClearItems();
  // On an empty list this selects nothing, which is the state the OK has to refuse.
  g.dlg->SelectValue(1);
  ModalSteps steps;
  // The first step's OK brings up the message, the answer closes it, and the dialog must still be
  // open for the last step. Its Cancel is what ends ShowModal.
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); })
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_EQ(g.dlg->ShowModal(), mrCancel);
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SNoRowSelected)});
}

TEST(SimpleSelDlg, DoubleClickChoosesAndFitsTheWidestText) {
  SelGuard g;
  g.dlg->ClearItems();
  g.dlg->AddItem(QStringLiteral("كوتاه"), 1);
  g.dlg->AddItem(QStringLiteral("يك عبارت بسيار طولاني براي آزمودن پهناي فهرست"), 2);
  g.dlg->FitListWidth();
  EXPECT_GT(g.dlg->lb_Select->ScrollWidth(), 0);
  g.dlg->SelectValue(1);
  ModalSteps steps;
  steps.Then([&](TCustomForm*) {
    g.dlg->lb_Select->SetItemIndex(1);
    SaveScreenshot(g.dlg, dialogShotPath(QStringLiteral("SimpleSelDlg")));
    // The step sets no modal result itself; the double-click handler has to close the dialog with
    // mrOk. Value 1 was selected at the start, so getting 2 back shows that the row chosen here
    // counts.
    g.dlg->lb_SelectDblClick(g.dlg->lb_Select);
  });
  ASSERT_EQ(g.dlg->ShowModal(), mrOk);
  EXPECT_EQ(g.dlg->GetSelectedValue(), 2);
}

TEST(ReplaceDlg, OpensWithTheGivenOptionsAndMarkedRowScope) {
  struct Case {
    int scope, marked;
    int openedScope;
    bool markedEnabled;
    const char* markedText;
  } cases[] = {
      {3, 0, 0, false, "جستجو در سطرهاي علامتگذاري شده"},  // no marked rows: falls back
      {3, 12, 3, true, "جستجو در 12 سطر علامتگذاري شده"},
      {2, 0, 2, false, "جستجو در سطرهاي علامتگذاري شده"},
  };
  for (const Case& c : cases) {
    TReplaceOptions o;
    o.SearchText = QStringLiteral("الف");
    o.ReplaceText = QStringLiteral("ب");
    o.Scope = c.scope;
    o.SearchKind = 2;
    o.Confirm = false;
    // False opens as item 1 of rg_All; the next test picks item 0 and reads true back.
    o.AllOccurrences = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->rg_SearchScope->ItemIndex(), c.openedScope) << c.scope << "/" << c.marked;
      EXPECT_EQ(radioEnabled(d->rg_SearchScope, 3), c.markedEnabled);
      EXPECT_EQ(d->rg_SearchScope->Items()->Strings(3), QString::fromUtf8(c.markedText));
      EXPECT_EQ(d->rg_SearchKind->ItemIndex(), 2);
      EXPECT_EQ(d->rg_All->ItemIndex(), 1);
      EXPECT_FALSE(d->cb_Confirm->Checked());
      EXPECT_EQ(d->edt_Srch->GetText(), QStringLiteral("الف"));
      if (c.marked)
        SaveScreenshot(d, dialogShotPath(QStringLiteral("ReplaceDlg")));
      d->SetModalResult(mrCancel);
    });
    // A copy taken before the call, because the dialog may open on another scope than it was
    // given: scope 3 without marked rows shows 0, yet after Cancel o.Scope must still be 3.
    const TReplaceOptions before = o;
    EXPECT_FALSE(ExecuteReplaceDlg(o, QString(), c.marked));
    EXPECT_EQ(o.Scope, before.Scope);  // Cancel changes nothing
  }
}

TEST(ReplaceDlg, EqualTextsAreRefusedThenOkReadsBack) {
  TReplaceOptions o;
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TReplaceDlg*>(f);
        EXPECT_EQ(d->GetText(), QStringLiteral("جايگزيني كد"));
        EXPECT_EQ(d->edt_Srch->BiDiMode(), bdLeftToRight);
        d->edt_Srch->SetText(QStringLiteral("A-1"));
        d->edt_Replace->SetText(QStringLiteral("A-1"));
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TReplaceDlg*>(f);
        // Just the replacement is entered again. The search text A-1 must survive the refused OK,
        // since it is read back at the end.
        d->edt_Replace->SetText(QStringLiteral("B-1"));
        d->rg_SearchScope->SetItemIndex(1);
        d->rg_SearchKind->SetItemIndex(1);
        d->rg_All->SetItemIndex(0);
        d->cb_Confirm->SetChecked(false);
        d->SetModalResult(mrOk);
      });
  ASSERT_TRUE(ExecuteReplaceDlgLTR(o, QStringLiteral("جايگزيني كد"), 0));
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SReplaceTextsEqual)});
  EXPECT_EQ(o.SearchText, QStringLiteral("A-1"));
  EXPECT_EQ(o.ReplaceText, QStringLiteral("B-1"));
  EXPECT_EQ(o.Scope, 1);
  EXPECT_EQ(o.SearchKind, 1);
  EXPECT_TRUE(o.AllOccurrences);
  EXPECT_FALSE(o.Confirm);
}
