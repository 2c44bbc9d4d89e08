// The up-down buttons: stepping the number their associated edit holds
// within their range, and their stored form.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QToolButton>
#include <gtest/gtest.h>

// Drives an up-down control tied to an edit, first built in code and then read from form text. A
// click takes the number typed in the edit as its start, steps it, keeps it in range and writes it
// back, so position and edit text agree after each click. The cases run in order on the same pair
// of controls, and some depend on the position the one before left behind.
TEST(UpDown, StepsWhatTheEditHoldsWithinItsRange) {
  TForm* form = Create<TForm>(nullptr);
  auto* edit = Create<TEdit>(form);
  edit->SetParent(form);
  auto* up = Create<TUpDown>(form);
  up->SetParent(form);
  up->SetMin(20);
  up->SetMax(100);
  up->SetIncrement(5);
  up->SetAssociate(edit);
  up->SetPosition(50);
  EXPECT_EQ(edit->GetText(), "50");
  const struct {
    const char* typed;
    bool up;
    const char* shown;
  } cases[] = {
      {"98", true, "100"},     // the top of the range holds
      {"22", false, "20"},     // and the bottom
      {"۳۰", true, "35"},      // typed in Persian digits
      {"abc", true, "40"},     // not a number: the last position steps
      {"", false, "35"},
      {"500", false, "100"},   // out of range: back inside
  };
  // 98 + 5 = 103 is cut to 100, and 22 - 5 = 17 is raised to 20. "abc" steps from the 35 left by
  // the case before, and the empty text steps down from 40. 500 steps to 495 before it is cut to
  // 100; cutting first would have given 95.
  for (const auto& c : cases) {
    edit->SetText(QString::fromUtf8(c.typed));
    up->Click(c.up);
    EXPECT_EQ(edit->GetText(), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(up->Position(), QString::fromLatin1(c.shown).toInt()) << c.typed;
  }
  // The arrows are the up-down's own buttons.
  const QList<QToolButton*> arrows = up->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // The second arrow is the down button: the last case left 100, so one click gives 95.
  arrows[1]->click();
  EXPECT_EQ(edit->GetText(), "95");
  // Freeing the edit must clear the link, or the next click would write to a destroyed control.
  // The up-down then steps its own position, from 95 to 90.
  edit->Free();
  EXPECT_EQ(up->Associate(), nullptr);
  up->Click(false);
  EXPECT_EQ(up->Position(), 90);
  form->Free();
}

TEST(UpDown, ReadsItsStoredForm) {
  RegisterStandardClasses();
  TForm* form = Create<TForm>(nullptr);
  TDfmReader().ReadRoot(QStringLiteral("object F: TForm\n"
                                       "  object Edit1: TEdit\n"
                                       "    Text = '100'\n"
                                       "  end\n"
                                       "  object up_Zoom: TUpDown\n"
                                       "    Associate = Edit1\n"
                                       "    Min = 20\n"
                                       "    Max = 500\n"
                                       "    Position = 100\n"
                                       "    Increment = 10\n"
                                       "  end\n"
                                       "end\n"),
                        form);
  auto* up = dynamic_cast<TUpDown*>(form->FindComponent(QStringLiteral("up_Zoom")));
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->Associate(), form->FindComponent(QStringLiteral("Edit1")));
  EXPECT_EQ(up->Max(), 500);
  up->Click(true);
  EXPECT_EQ(up->Associate()->GetText(), "110");
  const QString text = TDfmWriter().WriteRoot(form, nullptr);
  // The click moved the position from 100 to 110, so the written form has to carry the new value,
  // with the link stored by the edit's name.
  for (const char* s : {"Associate = Edit1", "Min = 20", "Max = 500", "Position = 110", "Increment = 10"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s << "\n" << text.toStdString();
  form->Free();
}
