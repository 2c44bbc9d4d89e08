// The default answers of the hooks the controls call, and a replaced one.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdHooks.h"
#include "platform/ui/StdCtrls.h"

#include <QTimer>

#include "ZfdFixture.h"

using namespace zfdtest;

// Runs the functions that the controls call through hooks: the calculator, the main currency's
// decimals, the frame queries and the check list dialog. Most checks are tables of cases, each
// with its input and expected answer. The currency hook is set by a free function, so it outlives
// the form of the test that sets it and has to be cleared again. The dialog blocks its caller, so
// its test plays the user from a timer callback and compares what it noted there once the dialog
// has returned.
TEST(ZfdHooks, CalculatorArithmeticAndResultForms) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"1+2*3", true, 7}, {"(1+2)*3", true, 9}, {"10/4", true, 2.5}, {"-2.5+1", true, -1.5},
      {"1/0", false, 0},  {"2*", false, 0},     {"(1", false, 0},    {"", false, 0},
  };
  for (const Case& c : cases) {
    long double v = 0;
    EXPECT_EQ(EvaluateCalcText(c.text, v), c.ok) << c.text;
    // The value is compared only on success; the 0 in the failing rows just fills the column.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(double(v), c.value) << c.text;
    }
  }
  QString persian, latin;
  // Up to 4 decimals are allowed, yet -1234.5 gives "-1234.5" and not "-1234.5000": trailing zeros
  // are dropped.
  CalcResultTexts(-1234.5, 4, persian, latin);
  EXPECT_QEQ(latin, "-1234.5");
  EXPECT_QEQ(persian, "-1234" + QString(QChar(0x200F)) + "/" + QChar(0x200F) + "5");
  CalcResultTexts(7, 2, persian, latin);
  EXPECT_QEQ(persian, "7");
}

TEST(ZfdHooks, MainCurrencyDecimalsAndFrames) {
  Form f;
  auto* e = f.Add<TZfdNumEdit>();
  e->SetMainCurrBased(true);
  // The edit's own count is 0, so the 3 below can only come from the hook.
  e->SetFracCount(0);
  SetMainCurrDecimalsHook([] { return 3; });
  EXPECT_EQ(e->EffectiveDecimals(), 3);
  SetMainCurrDecimalsHook([]() -> int { throw Exception(QStringLiteral("no main currency")); });
  EXPECT_THROW(e->EffectiveDecimals(), Exception);
  SetMainCurrDecimalsHook(nullptr);
  // Without a frame around either control the focus stays in the "frame".
  EXPECT_FALSE(IsFrameInCloseQuery(e));
  EXPECT_FALSE(FocusLeavesFrame(nullptr));
}

TEST(ZfdHooks, TheDefaultCheckListDialogIsThePlatformsCheckListBox) {
  // What the dialog showed, and the user's answer.
  struct Case {
    int items;
    qint64 bits;
    bool anchored;
    const char* button;
    int listHeight;
    bool accepted;
    qint64 after;
  };
  const Case cases[] = {
      {3, 0b101, true, "btn_OK", 65, true, 0b110},      // first unticked, second ticked
      {1, 0, true, "btn_OK", CheckListMinHeight, true, 0},
      {30, 1, false, "btn_OK", CheckListMaxHeight, true, 0b10},
      {3, 0b101, true, "btn_Cancel", 65, false, 0b101},
  };
  TForm* host = Create<TForm>(nullptr);
  host->SetBounds(100, 100, 400, 300);
  auto* anchor = Create<TEdit>(host);
  anchor->SetParent(host);
  anchor->SetBounds(20, 30, 200, 21);
  host->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    QStringList items;
    for (int i = 0; i < c.items; ++i) items << QStringLiteral("مورد %1").arg(i + 1);
    QStringList seen;
    int listHeight = -1, listWidth = -1;
    QPoint at;
    // Queued before the dialog opens, because ShowCheckListDialog returns only after the answer;
    // the callback runs inside its modal loop.
    QTimer::singleShot(0, [&] {
      TCustomForm* dlg = nullptr;
      for (TCustomForm* f : Screen::Forms())
        if (f->FormState() & (1u << fsModal)) dlg = f;
      ASSERT_NE(dlg, nullptr);
      auto* list = dynamic_cast<TCheckListBox*>(dlg->FindComponent("clb_Items"));
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->Items()->Count(); ++i)
        seen << QString::number(int(list->Checked(i)));
      listHeight = list->Height();
      listWidth = list->Width();
      at = dlg->Widget()->pos();
      // The row with a single item skips the toggling, so its bits stay 0.
      if (list->Items()->Count() > 1) {
        list->SetChecked(0, !list->Checked(0));
        list->SetChecked(1, !list->Checked(1));
      }
      dynamic_cast<TButton*>(dlg->FindComponent(QString::fromLatin1(c.button)))->Click();
    });
    // The dialog writes through this reference, so each case works on a copy and c.bits remains
    // for comparing with the ticks first shown.
    qint64 bits = c.bits;
    EXPECT_EQ(ShowCheckListDialog(items, bits, c.anchored ? anchor->Widget() : nullptr), c.accepted);
    EXPECT_EQ(bits, c.after);
    ASSERT_EQ(seen.size(), c.items);
    for (int i = 0; i < c.items; ++i) EXPECT_EQ(seen[i] == "1", bool(c.bits & (qint64(1) << i))) << i;
    EXPECT_EQ(listHeight, c.listHeight);
    EXPECT_EQ(listWidth, c.anchored ? 200 : CheckListMinWidth);
    if (c.anchored) {
      // The edit is 21 high, so (0, 21) is the point just under its left edge.
      EXPECT_EQ(at, anchor->Widget()->mapToGlobal(QPoint(0, 21)));
    }
  }
  host->Free();
  EXPECT_TRUE(std::none_of(Screen::Forms().begin(), Screen::Forms().end(),
                           [](TCustomForm* f) { return f->FindComponent("clb_Items"); }));
}
