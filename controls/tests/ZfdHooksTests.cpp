// The default answers of the hooks the controls call, and a replaced one.
#include "controls/ZfdBaseEdit.h"

#include "ZfdFixture.h"

using namespace zfdtest;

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
    if (c.ok) EXPECT_DOUBLE_EQ(double(v), c.value) << c.text;
  }
  QString persian, latin;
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
