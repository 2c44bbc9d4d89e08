// The calculator's key sequences as a table: what the display shows and
// what the paper roll says.
#include "ModalSteps.h"

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "controls/ZfdHooks.h"
#include "ui/framework/AppUtils.h"
#include "ui/framework/CalcForm.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Digits and . + - * / % = _ as typed; capital letters as their keys
// (modes, memories, C, A, R); "#n" chooses n decimals; blanks are ignored.
void typeKeys(TCalcForm* c, const char* keys) {
  for (const char* p = keys; *p; ++p) {
    if (*p == ' ')
      continue;
    if (*p == '#') {
      c->SetFracDigits(*++p - '0');
      continue;
    }
    if (*p >= 'A' && *p <= 'Z') {
      quint16 key = quint16(*p);
      c->FormKeyDown(nullptr, key, 0);
      continue;
    }
    QChar ch = QLatin1Char(*p);
    c->FormKeyPress(nullptr, ch);
  }
}

struct Calc {
  TCalcForm* c = Create<TCalcForm>(nullptr);
  Calc() { c->SetBiDiMode(bdLeftToRight); }
  ~Calc() { c->Free(); }
  QStringList roll() const {
    QStringList out;
    for (int i = 0; i < c->memo_PaperRoll->Lines()->Count(); ++i)
      out << c->memo_PaperRoll->Lines()->Strings(i);
    return out;
  }
};

}  // namespace

// What the display shows after each key sequence and every line it wrote
// on the paper roll ("|" between lines). "=" writes the shown value; an
// operation completes with "+" (or "-"), as on an adding machine.
TEST(CalcForm, KeySequencesAndTheirTapes) {
  struct Case {
    const char* keys;
    const char* shown;  // GetResultLTR, "" in the error state
    const char* tape;   // nullptr: not compared
  };
  const Case cases[] = {
      {"125+3=", " 3", "125 +|3 ="},  // "=" writes what is shown: the 3 typed
      {"125+3+", " 128", "125 +|3 +"},
      {"125+3+=", " 128", "125 +|3 +|128 ="},
      {"125*3=", " 3", "3 ="},  // the product comes with "+"
      {"125*3+", " 375", "125 * 3|375 ="},
      {"125*3+=", " 375", "125 * 3|375 =|375 ="},
      {"2*3+", " 6", "2 * 3|6 ="},
      {"2*3++", " 6", "2 * 3|6 =|6 +"},  // the product goes into the cleared total
      {"2*3+ 4+", " 4", "2 * 3|6 =|4 +"},  // the product joins the total only with a second +
      {"K 100/4+", " 25", "100 / 4|25 ="},
      {"K 100/4+ 200+", " 50", "100 / 4|25 =|200 / 4|50 ="},
      {"K 5*3+", " 15", "3 * 5|15 ="},
      {"K 5*3+ 4+", " 20", "3 * 5|15 =|4 * 5|20 ="},
      {"K 5+", " 5", ""},  // nothing to repeat yet
      {"#2 1/3+", " 0.33", "1 / 3|0.33 ="},
      {"#2 R 2/3+", " 0.66", "2 / 3|0.66 ="},
      {"#2 2/3+", " 0.67", "2 / 3|0.67 ="},
      {"Q 5+7+9+", " 21", "5 +|7 +|9 +"},
      {"Q 5+7+9+ A", " 7", "5 +|7 +|9 +"},
      {"Q Q 5+7+2-", " 10", "5 +|7 +|2 -"},
      {"200*10%+", " 220", "200 %* 10|20 =|200 +"},
      {"50/200%", " 25", "50 %/ 200|25 ="},
      {"G 2*3+ 4*5+ T", " 26", "2 * 3|6 =|6 T+|6 T=|4 * 5|20 =|20 T+|26 T="},
      {"G 2*3+ 4+", " 24", "2 * 3|6 =|6 T+|6 T=|6 * 4|24 =|24 T+|30 T="},  // "*" stays pending
      {"5+M 3+M S", " 13", "5 +|3 +"},
      {"5M C S", " 0", ""},
      {"5M L S", " 0", ""},
      {"12_", "-12", ""},
      {"1234567.5", " 1,234,567.5", ""},
      {"1.2.3", " 1.23", ""},
      {"123\b\b", " 1", ""},
      {"1/0+", "", ""},
      {"1/0+ 5+", "", ""},
      {"1/0+ =", "", ""},
      {"1/0+ C 5", " 5", ""},
      {"99999999999999999999*9999999999999+", "", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keys);
    Calc c;
    typeKeys(c.c, k.keys);
    EXPECT_EQ(c.c->GetResultLTR(), QString::fromUtf8(k.shown));
    if (k.tape) {
      EXPECT_EQ(c.roll().join(QLatin1Char('|')), QString::fromUtf8(k.tape));
    }
  }
  // An overflow writes the operation but no value after it.
  Calc o;
  typeKeys(o.c, "99999999999999999999*9999999999999+");
  ASSERT_EQ(o.roll().size(), 1);
  EXPECT_TRUE(o.roll()[0].contains(QStringLiteral(" * "))) << o.roll()[0].toStdString();
}

TEST(CalcForm, ThePaperRollAndTheCounts) {
  Calc c;
  typeKeys(c.c, "2*3++");
  EXPECT_EQ(c.roll(), QStringList({QStringLiteral("2 * 3"), QStringLiteral("6 ="), QStringLiteral("6 +")}));
  Calc q;
  typeKeys(q.c, "Q 5+7+9+");
  EXPECT_EQ(q.c->ItemCount, 3);
  EXPECT_TRUE(q.c->ItemCountLbl->Visible());
  EXPECT_EQ(q.c->ItemCountLbl->GetText(), QStringLiteral("تعداد اقلام") + QChar(0x200E) + QStringLiteral("(+) = 3"));
  typeKeys(q.c, "A");
  EXPECT_EQ(q.c->ItemCount, 0);
  // The memory labels follow M and C.
  Calc m;
  typeKeys(m.c, "1500M");
  EXPECT_EQ(m.c->MLbl->GetText(), QStringLiteral("حافظه M = 1,500"));
  typeKeys(m.c, "C");
  EXPECT_EQ(m.c->MemoryM, 0);
  EXPECT_EQ(m.c->MLbl->GetText(), QStringLiteral("حافظه M = "));
  // Right to left: the point and the separator of the solar settings.
  Calc r;
  r.c->SetBiDiMode(bdRightToLeft);
  typeKeys(r.c, "1234.5");
  EXPECT_EQ(r.c->GetResultLTR(), QStringLiteral(" 1,234.5"));
  EXPECT_TRUE(r.c->GetResultRTL().startsWith(QStringLiteral(" ") + QChar(0x200F)));
  EXPECT_TRUE(r.c->GetResultRTL().contains(QChar(0x200E) + QStringLiteral("/") + QChar(0x200F)));
  // The roll's lines start with a right-to-left mark, yet read left to
  // right: "125 * 3", "375 =", as the roll is left to right.
  typeKeys(r.c, "C125*3+");
  const QTextDocument* roll = r.c->memo_PaperRoll->document();
  ASSERT_GE(roll->blockCount(), 2);
  for (QTextBlock b = roll->begin(); b.isValid(); b = b.next())
    if (!b.text().isEmpty()) {
      EXPECT_EQ(b.textDirection(), Qt::LeftToRight) << b.text().toStdString();
    }
}

TEST(CalcForm, ModesReleaseEachOther) {
  Calc c;
  typeKeys(c.c, "K");
  EXPECT_EQ(c.c->Mode, 1);
  typeKeys(c.c, "G");
  EXPECT_EQ(c.c->Mode, 4);
  EXPECT_FALSE(c.c->KBtn->Down());
  typeKeys(c.c, "Q");
  EXPECT_EQ(c.c->Mode, 2);
  EXPECT_FALSE(c.c->GBtn->Down());
  typeKeys(c.c, "Q");
  EXPECT_EQ(c.c->Mode, 3);
  EXPECT_FALSE(c.c->QPlusBtn->Down());
  typeKeys(c.c, "Q");
  EXPECT_EQ(c.c->Mode, 0);
  EXPECT_FALSE(c.c->ItemCountLbl->Visible());
  // In the error state a mode key does nothing.
  typeKeys(c.c, "1/0+K");
  EXPECT_EQ(c.c->Mode, 0);
  EXPECT_FALSE(c.c->KBtn->Down());
}

TEST(CalcForm, ShowCalculatorForGivesBothTexts) {
  QString display, plain;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* c = dynamic_cast<TCalcForm*>(f);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->XferBtn->Visible());
    EXPECT_FALSE(c->btn_Home->Visible());
    EXPECT_FALSE(c->memo_PaperRoll->Visible());
    typeKeys(c, "1200*3");
    QChar enter(13);
    c->FormKeyPress(nullptr, enter);
  });
  EXPECT_TRUE(ShowCalculatorFor(display, plain, static_cast<TWinControl*>(nullptr), false));
  EXPECT_EQ(plain, QStringLiteral(" 3"));
  EXPECT_TRUE(display.endsWith(QStringLiteral("3")));
  // Cancelled, or closed in the error state: nothing comes back.
  steps.Then([](TCustomForm* f) {
    auto* c = dynamic_cast<TCalcForm*>(f);
    typeKeys(c, "1/0+");
    QChar enter(13);
    c->FormKeyPress(nullptr, enter);
  });
  EXPECT_FALSE(ShowCalculatorFor(display, plain, static_cast<TWinControl*>(nullptr), true));
  EXPECT_TRUE(plain.isEmpty());
}

// The calculator buttons of number boxes and grids ask through the
// controls' hook: with the application's utilities installed it is this
// window, placed under the box, and its result comes back in both forms.
TEST(CalcForm, TheNumberBoxesCalculatorIsThisWindow) {
  auto* host = Create<TForm>(nullptr);
  auto* box = Create<TEdit>(host);
  box->SetParent(host);
  TControl* anchor = box;
  QString persian, latin;
  {
    TAppUtils utils(nullptr);
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* c = dynamic_cast<TCalcForm*>(f);
      ASSERT_NE(c, nullptr) << "the calculator window, not a stand-in";
      EXPECT_TRUE(c->XferBtn->Visible());
      typeKeys(c, "1200*3");
      QChar enter(13);
      c->FormKeyPress(nullptr, enter);
    });
    EXPECT_TRUE(ShowCalculatorFor(persian, latin, anchor, false));
    EXPECT_EQ(latin, QStringLiteral(" 3"));
    EXPECT_TRUE(persian.endsWith(QStringLiteral("3")));
  }
  host->Free();
}
