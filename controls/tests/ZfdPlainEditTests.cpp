// The plain number, date and code edits: typing, values both ways, range
// placeholders, and their buttons.
#include "controls/ZfdBaseEdit.h"

#include "ZfdFixture.h"

using namespace zfdtest;
using namespace inputsim;

namespace {

void FocusOn(TWinControl* c) {
  c->SetFocus();
  ProcessMessages();
}

TZfdNumEdit* NumEdit(Form& f, TZfdDigitShape shape, int frac, bool commas) {
  auto* e = f.Add<TZfdNumEdit>();
  e->SetDigitShape(shape);
  e->SetFracCount(frac);
  e->SetCommaSep(commas);
  return e;
}

}  // namespace

TEST(ZfdNumEdit, Typing) {
  const QString sep = SolarFormatSettings().ThousandSeparator;
  struct Case {
    TZfdDigitShape shape;
    int frac;
    bool commas, negative;
    QString keys, text;
  };
  const Case cases[] = {
      {dsLatin, 2, true, false, "1234567.891", LR + "1,234,567.89"},
      {dsFarsi, 2, true, false, "1234567.891", RL + "1" + sep + "234" + sep + "567/89"},
      {dsLatin, 0, false, false, "12.5", LR + "125"},  // the point cannot be typed
      {dsLatin, 0, false, false, "-5", LR + "5"},
      {dsLatin, 0, false, true, "-5", LR + "-5"},
      {dsLatin, 2, false, false, "1a/2", LR + "12"},
  };
  Form f;
  for (const Case& c : cases) {
    TZfdNumEdit* e = NumEdit(f, c.shape, c.frac, c.commas);
    e->SetAllowNegative(c.negative);
    FocusOn(e);
    KeyClicks(e, c.keys);
    EXPECT_QEQ(e->text(), c.text) << c.keys.toStdString();
    EXPECT_EQ(e->cursorPosition(), c.text.size());
    e->Free();
  }
}

TEST(ZfdNumEdit, ValuesBothWays) {
  Form f;
  auto* e = f.Add<TZfdNumEdit>();
  e->SetDigitShape(dsLatin);
  e->SetFracCount(2);
  e->SetCommaSep(true);
  FocusOn(e);
  KeyClicks(e, "1234567.891");
  EXPECT_DOUBLE_EQ(double(e->GetAsFloat()), 1234567.89);
  EXPECT_EQ(e->GetAsCurrency(), Currency::fromString("1234567.89"));
  EXPECT_EQ(e->GetAsPercent(), Currency::fromString("12345.6789"));
  FocusOn(f.other);

  // Pasted text loses everything after a refused point.
  e->SetFracCount(0);
  e->SetNumText("12.5");
  EXPECT_QEQ(e->text(), LR + "12");
  e->SetFracCount(3);
  e->SetAsFloat(2.5);
  EXPECT_QEQ(e->text(), LR + "2.5");
  // Without AllowNegative a set value loses its sign; with it, a negative
  // on a right-to-left edit shows in parentheses and reads back.
  e->SetAsFloat(-5);
  EXPECT_QEQ(e->text(), LR + "5");
  e->SetAllowNegative(true);
  e->SetAsFloat(-5);
  EXPECT_QEQ(e->text(), LR + "(5)");
  EXPECT_EQ(e->GetAsInteger(), -5);
  // 14 digits with decimals come back exactly.
  e->SetFracCount(4);
  e->SetAsCurrency(Currency::fromString("98765432109876.5432"));
  EXPECT_EQ(e->GetAsCurrency(), Currency::fromString("98765432109876.5432"));
  e->SetAsPercent(Currency::fromString("0.1234"));
  EXPECT_QEQ(e->GetCleanText(), "12.34");
  EXPECT_EQ(e->GetAsPercent(), Currency::fromString("0.1234"));
  // A lone sign cannot be read.
  e->SetText("-");
  EXPECT_THROW(e->GetAsFloat(), EConvertError);
}

// A number set as plain text keeps its point in either style, and the
// maximum length counts the value's characters, not the direction mark or
// the thousands separators the edit adds.
TEST(ZfdNumEdit, SetTextAndMaximumLength) {
  struct Case {
    TZfdDigitShape shape;
    int frac, maxLength;
    bool commas;
    QString set, text;
    double value;
  };
  const Case cases[] = {
      {dsFarsi, 1, 0, false, "2.5", RL + "2/5", 2.5},
      {dsFarsi, 1, 0, false, "2/5", RL + "2/5", 2.5},
      {dsLatin, 1, 0, false, "2.5", LR + "2.5", 2.5},
      {dsFarsi, 0, 0, false, "2.5", RL + "2", 2},  // a refused point drops the rest
      {dsFarsi, 1, 0, false, "2.55", RL + "2/5", 2.5},
      {dsLatin, 0, 5, false, "45052", LR + "45052", 45052},
      {dsLatin, 0, 5, true, "45052", LR + "45,052", 45052},
      {dsFarsi, 0, 5, false, "45052", RL + "45052", 45052},
      {dsLatin, 0, 5, false, "4505299", LR + "45052", 45052},
      {dsLatin, 0, 2, false, "7", LR + "7", 7},
      {dsLatin, 0, 2, false, "123", LR + "12", 12},
      {dsFarsi, 1, 3, false, "2.55", RL + "2/5", 2.5},
      {dsFarsi, 0, 5, true, "45052", RL + "45" + SolarFormatSettings().ThousandSeparator + "052", 45052},
      // The calculator's Persian result: the point between direction marks.
      {dsFarsi, 1, 0, true, "12\u200F/\u200F5", RL + "12/5", 12.5},
      {dsFarsi, 9, 24, true, "1234.123456789", RL + "1" + SolarFormatSettings().ThousandSeparator + "234/123456789",
       1234.123456789},
  };
  Form f;
  for (const Case& c : cases) {
    TZfdNumEdit* e = NumEdit(f, c.shape, c.frac, c.commas);
    e->SetMaxLength(c.maxLength);
    e->SetNumText(c.set);
    EXPECT_QEQ(e->text(), c.text) << c.set.toStdString() << " max " << c.maxLength;
    EXPECT_DOUBLE_EQ(double(e->GetAsFloat()), c.value) << c.set.toStdString();
    EXPECT_EQ(e->MaxLength(), c.maxLength);
    e->Free();
  }
  // Typing stops at the maximum; a value set later is cut to it, and a
  // lower maximum cuts the shown value.
  TZfdNumEdit* e = NumEdit(f, dsLatin, 0, true);
  e->SetMaxLength(5);
  FocusOn(e);
  KeyClicks(e, "1234567");
  EXPECT_QEQ(e->text(), LR + "12,345");
  EXPECT_EQ(e->GetAsInteger(), 12345);
  e->SetAsInteger(987654);
  EXPECT_QEQ(e->text(), LR + "98,765");
  e->SetMaxLength(2);
  EXPECT_QEQ(e->text(), LR + "98");
}

TEST(ZfdNumEdit, RangePlaceholders) {
  Form f;
  auto* e = f.Add<TZfdNumEdit>();
  e->SetRangeState(nrsEnd);
  EXPECT_QEQ(e->text(), QString::fromUtf16(SZfdRangeEnd));
  e->SetAsInteger(7);
  e->SetAsInteger(0);
  EXPECT_QEQ(e->text(), QString::fromUtf16(SZfdRangeEnd));
  EXPECT_EQ(e->GetAsInteger(), 0);
  FocusOn(e);
  EXPECT_QEQ(e->text(), "");
  FocusOn(f.other);
  EXPECT_QEQ(e->text(), QString::fromUtf16(SZfdRangeEnd));
  auto* s = f.Add<TZfdDateEdit>(100, 100);
  s->SetRangeState(nrsStart);
  EXPECT_QEQ(s->text(), QString::fromUtf16(SZfdRangeStart));
  EXPECT_EQ(s->GetDate(), 0);
}

TEST(ZfdDateEdit, TypingAndValues) {
  Form f;
  auto* e = f.Add<TZfdDateEdit>();
  FocusOn(e);
  KeyClicks(e, "1403a/02:/05");
  EXPECT_QEQ(e->text(), RL + "1403/02/05");
  EXPECT_DOUBLE_EQ(double(e->GetDate()), double(SolarToDateTime(EncodeSolarDate(1403, 2, 5))));
  EXPECT_DOUBLE_EQ(e->GetCalendarDate(), EncodeSolarDate(1403, 2, 5));
  e->SetDate(0);
  EXPECT_QEQ(e->text(), "");
  e->SetDate(SolarToDateTime(EncodeSolarDate(1400, 12, 29)));
  EXPECT_QEQ(e->GetCleanText(), "1400/12/29");
  e->SetText("1400/13/40");
  EXPECT_THROW(e->GetDate(), EConvertError);
  e->SetAllowDate(false);
  e->SetAllowDuration(true);
  e->SetDuration(1.5);  // a day and a half
  EXPECT_TRUE(e->GetCleanText().startsWith("36:")) << e->GetCleanText().toStdString();
  EXPECT_DOUBLE_EQ(e->GetDuration(), 1.5);
  e->SetLatinDate(true);
  EXPECT_QEQ(e->text().left(1), QString(QChar(0x200E)));
}

// The edit keeps only digits and separators, so a shown time must not lean
// on a before/after-noon word: afternoon times come back as they were set.
TEST(ZfdDateEdit, AfternoonTimesSurviveTheirText) {
  Form f;
  auto* e = f.Add<TZfdDateEdit>();
  e->SetAllowDate(false);
  e->SetAllowTime(true);
  for (const TDateTime t : {EncodeTime(23, 15, 0, 0), EncodeTime(12, 0, 30, 0), EncodeTime(0, 5, 0, 0)}) {
    e->SetTime(t);
    EXPECT_NEAR(double(e->GetTime()), double(t), 1e-9) << e->GetCleanText().toStdString();
  }
  e->SetAllowDate(true);
  const TDateTime dt = SolarToDateTime(EncodeSolarDate(1403, 2, 5)) + EncodeTime(23, 15, 0, 0);
  e->SetDateTime(dt);
  EXPECT_NEAR(double(e->GetDateTime()), double(dt), 1e-9) << e->GetCleanText().toStdString();
}

TEST(ZfdCodeEdit, Patterns) {
  Form f;
  auto* e = f.Add<TZfdCodeEdit>();
  FocusOn(e);
  KeyClicks(e, "1*?");
  EXPECT_QEQ(e->GetCode(), "1");
  e->SetAllowPattern(true);
  EXPECT_EQ(e->BiDiMode(), bdLeftToRight);
  e->selectAll();
  KeyClicks(e, QStringLiteral("1*") + QChar(0x061F) + "x");
  EXPECT_QEQ(e->GetCode(), "1%_");
  e->SetCode("10%");
  EXPECT_QEQ(e->GetCleanText(), "10*");
  e->SetCode("");
  EXPECT_QEQ(e->text(), "");
}

TEST(ZfdBoundSpeedBtn, PlacementExclusionAndActions) {
  Form f;
  Hooks h;
  auto* e = f.Add<TZfdNumEdit>(100, 50, 80, 21);
  TZfdNoDataCalcBtn* calc = e->CalculatorBtn();
  calc->SetWidth(23);
  calc->SetBtnPos(bpRight);
  calc->SetExists(true);
  EXPECT_EQ(calc->Left(), 183);
  EXPECT_EQ(calc->Top(), 50 + (21 - calc->Height()) / 2);
  EXPECT_EQ(calc->Parent(), f.form);
  e->EllipsisBtn()->SetExists(true);
  EXPECT_FALSE(calc->Exists());
  calc->SetExists(true);
  EXPECT_FALSE(e->EllipsisBtn()->Exists());
  EXPECT_FALSE(calc->Glyph()->Image().isNull());
  EXPECT_QEQ(calc->Name(), "NoDataCalcBtn");
  // Ctrl+Enter clicks the buttons that exist.
  e->SetDigitShape(dsLatin);
  e->SetFracCount(2);
  h.calcPersian = QStringLiteral("12/5");
  h.calcLatin = QStringLiteral("12.5");
  FocusOn(e);
  KeyClick(e, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(h.calcCalls, 1);
  EXPECT_QEQ(e->text(), LR + "12.5");
  e->SetReadOnly(true);
  calc->Click();
  EXPECT_EQ(h.calcCalls, 1);

  auto* d = f.Add<TZfdDateEdit>(100, 100);
  d->SetRangeState(nrsEnd);
  d->CalenderBtn()->SetExists(true);
  h.calendarDate = QStringLiteral("1403/12/30");
  d->CalenderBtn()->Click();
  EXPECT_TRUE(h.calendarRangeEnd);
  EXPECT_QEQ(d->text(), RL + "1403/12/30");
}
