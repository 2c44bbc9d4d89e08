/*
 * Runs a calculator window whose current number is kept as text in VisorText, with its sign apart
 * in DisplaySign. Typed characters and operator buttons meet in PressChar, while letter keys and
 * function buttons reach memoryKey or modeChanged. The key methods read the number with
 * ReadDisplay, work on Operand and Accumulator and store the result with WriteDisplay; the label
 * changes only when UpdateVisor follows. EntryState tells an operator whether to take the shown
 * number or reuse the last Operand, and its value 2 blocks calculation until ClearAll or SetValue
 * resets it. Mode selects the arithmetic PlusMinusKey performs.
 */
#include "ui/framework/CalcForm.h"

#include "client/ui/FormRoutines.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/FrameworkForms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>

// The registered names are plain strings that the compiler does not check against the members, so
// renaming a member here leaves its string as it was.
VIVUR_DEFINE_CLASS(TCalcForm, TForm, CreatableFactory<TCalcForm>(), [](TClassBuilder<TCalcForm>& b) {
  b.MemberField("VisorPanel", &TCalcForm::VisorPanel);
  b.MemberField("VisorLabel", &TCalcForm::VisorLabel);
  b.MemberField("ZeroBtn", &TCalcForm::ZeroBtn);
  b.MemberField("OneBtn", &TCalcForm::OneBtn);
  b.MemberField("TwoBtn", &TCalcForm::TwoBtn);
  b.MemberField("ThreeBtn", &TCalcForm::ThreeBtn);
  b.MemberField("FourBtn", &TCalcForm::FourBtn);
  b.MemberField("FiveBtn", &TCalcForm::FiveBtn);
  b.MemberField("SixBtn", &TCalcForm::SixBtn);
  b.MemberField("SevenBtn", &TCalcForm::SevenBtn);
  b.MemberField("EightBtn", &TCalcForm::EightBtn);
  b.MemberField("NineBtn", &TCalcForm::NineBtn);
  b.MemberField("DotBtn", &TCalcForm::DotBtn);
  b.MemberField("BackSpaceBtn", &TCalcForm::BackSpaceBtn);
  b.MemberField("ClearBtn", &TCalcForm::ClearBtn);
  b.MemberField("SignBtn", &TCalcForm::SignBtn);
  b.MemberField("XBtn", &TCalcForm::XBtn);
  b.MemberField("PlusBtn", &TCalcForm::PlusBtn);
  b.MemberField("MinusBtn", &TCalcForm::MinusBtn);
  b.MemberField("StarBtn", &TCalcForm::StarBtn);
  b.MemberField("SlashBtn", &TCalcForm::SlashBtn);
  b.MemberField("PercentBtn", &TCalcForm::PercentBtn);
  b.MemberField("MBtn", &TCalcForm::MBtn);
  b.MemberField("NBtn", &TCalcForm::NBtn);
  b.MemberField("SBtn", &TCalcForm::SBtn);
  b.MemberField("LBtn", &TCalcForm::LBtn);
  b.MemberField("TBtn", &TCalcForm::TBtn);
  b.MemberField("ZBtn", &TCalcForm::ZBtn);
  b.MemberField("GBtn", &TCalcForm::GBtn);
  b.MemberField("KBtn", &TCalcForm::KBtn);
  b.MemberField("QPlusBtn", &TCalcForm::QPlusBtn);
  b.MemberField("QMinusBtn", &TCalcForm::QMinusBtn);
  b.MemberField("ABtn", &TCalcForm::ABtn);
  b.MemberField("RBtn", &TCalcForm::RBtn);
  b.MemberField("DummyUpBtn", &TCalcForm::DummyUpBtn);
  b.MemberField("DummyDownBtn", &TCalcForm::DummyDownBtn);
  b.MemberField("FracCombo", &TCalcForm::FracCombo);
  b.MemberField("FracLabel", &TCalcForm::FracLabel);
  b.MemberField("memo_PaperRoll", &TCalcForm::memo_PaperRoll);
  b.MemberField("PaperRollBtn", &TCalcForm::PaperRollBtn);
  b.MemberField("ClearRollerBtn", &TCalcForm::ClearRollerBtn);
  b.MemberField("ResultBtn", &TCalcForm::ResultBtn);
  b.MemberField("XferBtn", &TCalcForm::XferBtn);
  b.MemberField("btn_StayOnTop", &TCalcForm::btn_StayOnTop);
  b.MemberField("btn_Home", &TCalcForm::btn_Home);
  b.MemberField("pnl_Footer", &TCalcForm::pnl_Footer);
  b.MemberField("ItemCountLbl", &TCalcForm::ItemCountLbl);
  b.MemberField("MLbl", &TCalcForm::MLbl);
  b.MemberField("TLbl", &TCalcForm::TLbl);
  b.Method("FormCreate", &TCalcForm::FormCreate);
  b.Method("FormKeyPress", &TCalcForm::FormKeyPress);
  b.Method("FormKeyDown", &TCalcForm::FormKeyDown);
  b.Method("DigitBtnClick", &TCalcForm::DigitBtnClick);
  b.Method("OpBtnClick", &TCalcForm::OpBtnClick);
  b.Method("FuncBtnClick", &TCalcForm::FuncBtnClick);
  b.Method("ModeBtnClick", &TCalcForm::ModeBtnClick);
  b.Method("FracComboChange", &TCalcForm::FracComboChange);
  b.Method("PaperRollBtnClick", &TCalcForm::PaperRollBtnClick);
  b.Method("ClearRollerBtnClick", &TCalcForm::ClearRollerBtnClick);
  b.Method("btn_StayOnTopClick", &TCalcForm::btn_StayOnTopClick);
  b.Method("btn_HomeClick", &TCalcForm::btn_HomeClick);
  b.Method("XferBtnClick", &TCalcForm::XferBtnClick);
})

namespace {

// Invisible Unicode direction marks. They steer how mixed text is ordered on screen but still
// count as characters in a string's length.
constexpr QChar kRLM(0x200F), kLRM(0x200E);
// The longest display before the error state, and the longest text a value
// is written with.
constexpr int kMaxVisor = 31, kMaxWritten = 50;

}  // namespace

QStringList TCalcForm::DfmResources() const { return {FrameworkFormText("TCalcForm")}; }

// The combo index, the R caption and the roll button are set to match the defaults (nine decimals,
// rounding on, roll shown). Nothing later compares the caption with Rounding, so the two must
// start out equal.
void TCalcForm::FormCreate(TObject*) {
  FracDigits = 9;
  Rounding = true;
  ClearAll();
  FracCombo->SetItemIndex(9);
  RBtn->SetCaption(QStringLiteral("R↑"));
  PaperRollBtn->SetDown(true);
  UpdateVisor();
}

// ---- numbers ----

long double TCalcForm::RoundToFrac(long double x) const {
  // Only the fraction is scaled, which keeps a large whole part out of the multiplication. With
  // two decimals, 0.125 becomes 12.5, then 13 and 0.13 when rounding, or 12 and 0.12 when cutting;
  // -0.125 gives -0.13 or -0.12.
  const long double scale = std::pow(10.0L, FracDigits);
  const long double whole = std::trunc(x);
  long double frac = (x - whole) * scale;
  // Halves go away from zero.
  frac = Rounding ? std::round(frac) : std::trunc(frac);
  return whole + frac / scale;
}

// Turns the shown text into a number. VisorText holds no minus, so the sign is applied at the end,
// and the error state reads as 0 instead of parsing the error word.
long double TCalcForm::parseVisor() const {
  if (EntryState == 2)
    return 0;
  bool ok = false;
  long double v = VisorText.toDouble(&ok);
  // Beyond double's digits, the exact text still reads as long double.
  const QByteArray t = VisorText.toLatin1();
  long double exact = 0;
  if (std::sscanf(t.constData(), "%Lf", &exact) == 1)
    v = exact;
  return DisplaySign == QLatin1Char('-') ? -v : v;
}

// Typing is not limited to FracDigits, so the number is rounded or cut here: 1.239 typed with two
// decimals enters the arithmetic as 1.24, or as 1.23 when cutting.
long double TCalcForm::ReadDisplay() const { return RoundToFrac(parseVisor()); }

QString TCalcForm::plainText(long double x) const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.9Lf", x);
  QString s = QString::fromLatin1(buf).left(kMaxWritten);
  // Zeros are trimmed only behind a decimal point. Without this test, a long number whose point
  // was lost to the 50-character limit would lose zeros of its whole part.
  if (s.contains(QLatin1Char('.'))) {
    while (s.endsWith(QLatin1Char('0')))
      s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
      s.chop(1);
  }
  // A tiny negative number prints as -0.000000000 and is trimmed to "-0", which must not be shown.
  if (s == QLatin1String("-0"))
    s = QStringLiteral("0");
  return s;
}

// Stores a result as text and sign without touching the label. EntryState changes only on failure,
// and an error already set is kept, so callers must leave state 2 before a new number can be
// written.
void TCalcForm::WriteDisplay(long double x) {
  if (EntryState == 2)
    return;
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.9Lf", x);
  QString s = QString::fromLatin1(buf).left(kMaxWritten);
  QChar sign = QLatin1Char(' ');
  if (s.startsWith(QLatin1Char('-'))) {
    sign = QLatin1Char('-');
    s.remove(0, 1);
  }
  // The length is tested before trimming, with the point and nine decimals counted. Twenty whole
  // digits make 30 characters and pass; twenty-one make 31 and are an error. Infinity and NaN
  // print as short words, so they need their own test.
  if (s.size() >= kMaxVisor || !std::isfinite(double(x))) {
    SetError();
    return;
  }
  while (s.endsWith(QLatin1Char('0')))
    s.chop(1);
  if (s.endsWith(QLatin1Char('.')))
    s.chop(1);
  // Drops the minus from a value that printed as zero, so that "-0" never reaches the display from
  // here.
  if (s.isEmpty() || s == QLatin1String("0")) {
    s = QStringLiteral("0");
    sign = QLatin1Char(' ');
  }
  DisplaySign = sign;
  VisorText = s;
}

void TCalcForm::SetError() {
  EntryState = 2;
  VisorText = QString::fromUtf8(SCalcError);
  DisplaySign = QLatin1Char(' ');
}

void TCalcForm::UpdateVisor() {
  if (!VisorLabel)
    return;
  // The error word is shown as it is, without sign, grouping or direction marks.
  if (EntryState == 2)
    VisorLabel->SetCaption(VisorText);
  else
    VisorLabel->SetCaption(QString(DisplaySign) + FormatForDisplay(VisorText));
}

// Expects bare digits, without sign or point. A separator goes in wherever the digits left are a
// multiple of three: for 1234567 that is at i = 1 (six left) and i = 4 (three left), giving
// 1,234,567.
QString TCalcForm::GroupThousands(const QString& digits, bool rtl) {
  const QChar sep = rtl ? SolarFormatSettings().ThousandSeparator : QLatin1Char(',');
  QString out;
  const int n = digits.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0)
      out += sep;
    out += digits[i];
  }
  return out;
}

// Takes the sign off first so that GroupThousands does not count it as a digit, and groups only
// the whole part. Left to right, -1234.5 becomes -1,234.5; right to left, the point becomes a
// slash between direction marks.
QString TCalcForm::FormatCalcText(bool rtl, const QString& text) {
  QString t = text;
  QString sign;
  if (t.startsWith(QLatin1Char('-'))) {
    sign = QStringLiteral("-");
    t.remove(0, 1);
  }
  const int dot = t.indexOf(QLatin1Char('.'));
  QString number = GroupThousands(dot < 0 ? t : t.left(dot), rtl);
  if (dot >= 0)
    number += (rtl ? QString(kLRM) + QLatin1Char('/') + kRLM : QStringLiteral(".")) + t.mid(dot + 1);
  return sign + (rtl ? QString(kRLM) : QString()) + number;
}

QString TCalcForm::FormatForDisplay(const QString& text) { return FormatCalcText(BiDiMode() != bdLeftToRight, text); }

QString TCalcForm::FormatValue(long double x) { return FormatForDisplay(plainText(x)); }

QString TCalcForm::MarkLTR(const QString& label) {
  return BiDiMode() != bdLeftToRight ? QString(kLRM) + label : label;
}

void TCalcForm::AddRollLine(const QString& line) {
  if (memo_PaperRoll)
    memo_PaperRoll->Lines()->Add(line);
}

void TCalcForm::RollValue(const QString& label, long double value) {
  AddRollLine(FormatValue(value) + QLatin1Char(' ') + MarkLTR(label));
}

void TCalcForm::RollOperation(const QString& op, long double first, long double second) {
  AddRollLine(FormatValue(first) + QLatin1Char(' ') + op + QLatin1Char(' ') + FormatValue(second));
}

void TCalcForm::RollEquation(const QString& op, long double first, long double second, long double result) {
  AddRollLine(FormatValue(first) + QLatin1Char(' ') + op + QLatin1Char(' ') + FormatValue(second) +
              QStringLiteral(" = ") + FormatValue(result));
}

long double TCalcForm::GetValue() { return ReadDisplay(); }

// EntryState goes to 1 before writing because WriteDisplay ignores calls in the error state. It
// also makes the next operator take this value as if it had been typed. A value too long to show
// sets the error again.
void TCalcForm::SetValue(long double value) {
  EntryState = 1;
  WriteDisplay(value);
  UpdateVisor();
}

QString TCalcForm::GetResultRTL() {
  return EntryState == 2 ? QString() : QString(DisplaySign) + FormatCalcText(true, VisorText);
}

QString TCalcForm::GetResultLTR() {
  return EntryState == 2 ? QString() : QString(DisplaySign) + FormatCalcText(false, VisorText);
}

// ---- keys ----

void TCalcForm::ClearAll() {
  // Leaves Mode, FracDigits and Rounding alone, so C keeps the chosen mode and decimals. The three
  // captions are built from the fields and must be refreshed after the fields are zeroed; the
  // caller refreshes the display itself.
  EntryState = 0;
  VisorText = QStringLiteral("0");
  DisplaySign = QLatin1Char(' ');
  PendingOp = QLatin1Char(' ');
  Operand = Accumulator = MemoryM = MemoryT = 0;
  ItemCount = 0;
  ConstFirst = true;
  updateMLabel();
  updateTLabel();
  updateCountLabel();
}

// The first key after a result starts a fresh number, while later keys extend it. Backspace on a
// result therefore clears it to 0 instead of shortening it.
void TCalcForm::beginEntry() {
  if (EntryState != 0)
    return;
  EntryState = 1;
  VisorText = QStringLiteral("0");
  DisplaySign = QLatin1Char(' ');
}

void TCalcForm::DigitKey(int digit) {
  if (EntryState == 2)
    return;
  beginEntry();
  // Replaces the lone zero so that typing 0 and then 5 gives 5, not 05.
  if (VisorText == QLatin1String("0"))
    VisorText.clear();
  // Digits that would take the text past 30 characters are dropped silently.
  if (VisorText.size() < kMaxVisor - 1)
    VisorText += QChar(u'0' + digit);
  UpdateVisor();
}

void TCalcForm::DotKey() {
  if (EntryState == 2)
    return;
  beginEntry();
  if (!VisorText.contains(QLatin1Char('.')))
    VisorText += QLatin1Char('.');
  UpdateVisor();
}

void TCalcForm::BackSpaceKey() {
  if (EntryState == 2)
    return;
  beginEntry();
  VisorText.chop(1);
  if (VisorText.isEmpty())
    VisorText = QStringLiteral("0");
  UpdateVisor();
}

// Does not call beginEntry, so it can flip the sign of a shown result without starting a new
// number.
void TCalcForm::SignKey() {
  if (EntryState == 2)
    return;
  DisplaySign = DisplaySign == QLatin1Char('-') ? QLatin1Char(' ') : QLatin1Char('-');
  UpdateVisor();
}

// Chains multiplications and divisions. For 2 * 3 *, the first press stores 2 in Accumulator and
// the second shows 6 and stores that. With nothing typed in between, Operand is reused, so 2 * *
// shows 4. Outside mode 0 the pending operation is not run here; the shown number simply becomes
// the new Accumulator.
void TCalcForm::MulDivKey() {
  if (EntryState == 1 || Mode == 1)
    Operand = ReadDisplay();
  // Must come before the arithmetic, because SetError raises EntryState to 2 and a later reset
  // would wipe the error out.
  EntryState = 0;
  if (Mode == 0) {
    if (PendingOp == QLatin1Char('*')) {
      WriteDisplay(RoundToFrac(Accumulator * Operand));
    } else if (PendingOp == QLatin1Char('/')) {
      if (Operand == 0)
        SetError();
      else
        WriteDisplay(RoundToFrac(Accumulator / Operand));
    }
  }
  PendingOp = KeyOp;
  // Reading the display back makes the next step use the rounded number that is shown. After an
  // error this reads 0, so the addition to M below changes nothing.
  Accumulator = ReadDisplay();
  if (Mode == 0 && ZBtn && ZBtn->Down()) {
    MemoryM += Accumulator;
    updateMLabel();
  }
}

void TCalcForm::PlusMinusKey() {
  const bool plus = KeyOp == QLatin1Char('+');
  const QString key(KeyOp);
  // Constant mode: + and - both just carry out the pending operation, and without one they change
  // no number. For 5 * 3 + the 5 stays in Operand and gives 15, and then 4 + gives 20.
  if (Mode == 1) {
    long double x = ReadDisplay();
    EntryState = 0;
    if (ConstFirst && PendingOp == QLatin1Char('/')) {
      // The first constant division divides the number before "/" by the
      // one after it, which stays as the divisor.
      ConstFirst = false;
      // With 100 / 4 +, MulDivKey left 100 in Operand and x is 4. The swap makes it 100 / 4 = 25
      // and keeps 4, so 200 + then gives 50. It has to precede the zero test, which must see the
      // real divisor.
      std::swap(x, Operand);
    }
    long double result = 0;
    if (PendingOp == QLatin1Char('*')) {
      result = RoundToFrac(x * Operand);
    } else if (PendingOp == QLatin1Char('/')) {
      if (Operand == 0) {
        SetError();
        return;
      }
      result = RoundToFrac(x / Operand);
    } else {
      return;
    }
    WriteDisplay(result);
    RollOperation(QString(PendingOp), x, Operand);
    rollResult();
    return;
  }
  // Grand total mode: each item's product goes into T. 3 * 4 + puts 12 there, and 5 * 2 + raises
  // it to 22; with - the second product would lower it to 2. MulDivKey supplies the first factor
  // through Accumulator.
  if (Mode == 4) {
    Operand = ReadDisplay();
    EntryState = 0;
    if (ZBtn && ZBtn->Down()) {
      MemoryM += Accumulator;
      RollValue(QStringLiteral("M+"), Accumulator);
      RollValue(QStringLiteral("M="), MemoryM);
      updateMLabel();
    }
    const long double old = Accumulator;
    if (PendingOp == QLatin1Char('*')) {
      Accumulator = RoundToFrac(Accumulator * Operand);
    } else if (PendingOp == QLatin1Char('/')) {
      if (Operand == 0)
        SetError();
      else
        Accumulator = RoundToFrac(Accumulator / Operand);
    }
    RollOperation(QString(PendingOp), old, Operand);
    RollValue(QStringLiteral("="), Accumulator);
    // A division by zero just above has set state 2, and then T must not take in the undivided
    // Accumulator.
    if (EntryState != 2) {
      MemoryT += plus ? Accumulator : -Accumulator;
      RollValue(QStringLiteral("T") + key, Accumulator);
      RollValue(QStringLiteral("T="), MemoryT);
      updateTLabel();
      WriteDisplay(Accumulator);
    }
    // The pending operation stays: the next item's + multiplies again.
    return;
  }
  const bool mulDiv = PendingOp == QLatin1Char('*') || PendingOp == QLatin1Char('/');
  // Without new typing, + repeats the last Operand: 5 + + shows 5 and then 10. The shown number is
  // taken anyway when a product or quotient is pending, or as the first counted item in modes 2
  // and 3.
  if (EntryState == 1 || mulDiv || ((Mode == 2 || Mode == 3) && ItemCount == 0))
    Operand = ReadDisplay();
  EntryState = 0;
  if (!mulDiv) {
    Accumulator += plus ? Operand : -Operand;
    RollValue(key, Operand);
    // After 200 * 10 %, Accumulator is 20 and Operand is 200, so + shows 220. The display still
    // holds 20 at this point and is read before being overwritten, so a further + adds 20 again.
    if (PendingOp == QLatin1Char('%'))
      Operand = ReadDisplay();
    // Only the shown value is rounded; Accumulator keeps its full digits for the running sum.
    WriteDisplay(RoundToFrac(Accumulator));
    // Mode 2 counts each entry, mode 3 counts additions less subtractions. After 10 + 4 + 4 - the
    // sum is 10 in both, but the count is 3 in mode 2 and 1 in mode 3.
    if (Mode == 2)
      ++ItemCount;
    else if (Mode == 3)
      ItemCount += plus ? 1 : -1;
    updateCountLabel();
  } else {
    const long double old = Accumulator;
    if (PendingOp == QLatin1Char('*')) {
      Accumulator = Accumulator * Operand;
    } else if (Operand == 0) {
      SetError();
      PendingOp = QLatin1Char(' ');
      return;
    } else {
      Accumulator = Accumulator / Operand;
    }
    RollOperation(QString(PendingOp), old, Operand);
    // The result moves to Operand and the sum restarts at zero. After 2 * 3 + shows 6, another +
    // therefore enters 6 as the first item of a new sum.
    Operand = Accumulator;
    Accumulator = 0;
    WriteDisplay(RoundToFrac(Operand));
    rollResult();
  }
  PendingOp = QLatin1Char(' ');
}

// 200 * 10 % gives 20, and 50 / 200 % gives 25. The number before the operator is saved in
// Operand, and the '%' left in PendingOp tells PlusMinusKey that the base is waiting there to be
// added or subtracted.
void TCalcForm::PercentKey() {
  const long double x = ReadDisplay();
  Operand = Accumulator;
  EntryState = 0;
  if (PendingOp == QLatin1Char('*')) {
    Accumulator = Accumulator * x / 100;
  } else if (PendingOp == QLatin1Char('/')) {
    if (x == 0) {
      SetError();
      return;
    }
    Accumulator = Accumulator / x * 100;
  }
  RollOperation(QStringLiteral("%") + PendingOp, Operand, x);
  WriteDisplay(RoundToFrac(Accumulator));
  rollResult();
  PendingOp = QLatin1Char('%');
}

// Only prints the shown value on the roll; a pending operation is neither run nor cleared.
void TCalcForm::ResultKey() { rollResult(); }

// The shown value with "="; an overflow shows "خطا" and writes nothing.
void TCalcForm::rollResult() {
  if (EntryState != 2)
    RollValue(QStringLiteral("="), ReadDisplay());
}

void TCalcForm::SetFracDigits(int digits) {
  // A combo with nothing selected reports -1, which becomes 0 decimals.
  FracDigits = std::clamp(digits, 0, 9);
  if (FracCombo && FracCombo->ItemIndex() != FracDigits)
    FracCombo->SetItemIndex(FracDigits);
  if (EntryState == 2)
    return;
  // Fewer decimals cut the running sum for good: raising the number again does not bring the lost
  // digits back. Operand and the memories keep theirs.
  Accumulator = RoundToFrac(Accumulator);
  WriteDisplay(ReadDisplay());
  UpdateVisor();
}

void TCalcForm::updateMLabel() {
  if (MLbl)
    MLbl->SetCaption(QString::fromUtf8(SCalcMemoryM) + (MemoryM != 0 ? FormatValue(MemoryM) : QString()));
}

void TCalcForm::updateTLabel() {
  if (TLbl)
    TLbl->SetCaption(QString::fromUtf8(SCalcMemoryT) + (MemoryT != 0 ? FormatValue(MemoryT) : QString()));
}

void TCalcForm::updateCountLabel() {
  if (!ItemCountLbl)
    return;
  const bool q = Mode == 2 || Mode == 3;
  ItemCountLbl->SetVisible(q);
  if (!q)
    return;
  const bool rtl = BiDiMode() != bdLeftToRight;
  ItemCountLbl->SetCaption(QString::fromUtf8(SCalcItemCount) + kLRM +
                           (Mode == 2 ? QStringLiteral("(+) = ") : QStringLiteral("(-) = ")) +
                           (rtl ? QString(kRLM) : QString()) + QString::number(ItemCount));
}

// M and N return at once because they leave the display and the entry as they were. The keys that
// break out of the switch have rewritten the number and need the UpdateVisor at the end.
void TCalcForm::memoryKey(QChar key) {
  if (EntryState == 2)
    return;
  switch (key.unicode()) {
    case 'M': MemoryM += ReadDisplay(); updateMLabel(); return;
    case 'N': MemoryM -= ReadDisplay(); updateMLabel(); return;
    case 'S':
    case 'L':
      WriteDisplay(RoundToFrac(MemoryM));
      if (key == QLatin1Char('L')) {
        MemoryM = 0;
        updateMLabel();
      }
      // Marks the recalled number as an entry, so that the next operator takes it and not the old
      // Operand.
      EntryState = 1;
      break;
    case 'T':
      if (Mode != 4)
        return;
      WriteDisplay(RoundToFrac(MemoryT));
      EntryState = 1;
      break;
    case 'X': WriteDisplay(Operand); break;
    case 'A':
      if (Mode != 2 && Mode != 3)
        return;
      // The average is the sum over the count: 10 + 20 + in mode 2 gives 30 / 2 = 15. A count of
      // zero, possible in mode 3 when additions and subtractions cancel out, skips the division
      // but still resets the sum.
      if (ItemCount != 0)
        WriteDisplay(RoundToFrac(Accumulator / ItemCount));
      Accumulator = 0;
      ItemCount = 0;
      EntryState = 0;
      updateCountLabel();
      break;
    default: return;
  }
  UpdateVisor();
}

// Expects the button's Down to hold its new state already. In the error state the button is
// flipped back, so that it keeps agreeing with the unchanged Mode.
void TCalcForm::modeChanged(TSpeedButton* b) {
  if (EntryState == 2) {
    b->SetDown(!b->Down());
    return;
  }
  auto release = [](std::initializer_list<TSpeedButton*> buttons) {
    for (TSpeedButton* x : buttons)
      if (x && x->Down())
        x->SetDown(false);
  };
  const bool down = b->Down();
  if (b == KBtn) {
    if (down) {
      release({GBtn, ZBtn, QPlusBtn, QMinusBtn});
      Mode = 1;
      ConstFirst = true;
    } else {
      Mode = 0;
      PendingOp = QLatin1Char(' ');
      Accumulator = 0;
    }
  } else if (b == GBtn) {
    if (down) {
      // ZBtn is not released here because it works together with this mode: PlusMinusKey then also
      // adds the first factor to M.
      release({KBtn, QPlusBtn, QMinusBtn});
      Mode = 4;
      MemoryT = 0;
    } else {
      release({ZBtn});
      Mode = 0;
      Accumulator = 0;
      PendingOp = QLatin1Char(' ');
      Operand = ReadDisplay();
      MemoryT = 0;
    }
    updateTLabel();
  } else if (b == QPlusBtn || b == QMinusBtn) {
    if (down) {
      ItemCount = 0;
      release({GBtn, ZBtn, KBtn, b == QPlusBtn ? QMinusBtn : QPlusBtn});
      Mode = b == QPlusBtn ? 2 : 3;
    } else {
      Mode = 0;
    }
    updateCountLabel();
  } else if (b == ZBtn) {
    // The other modes' buttons go up; the mode itself stays as it was.
    if (down)
      release({KBtn, QPlusBtn, QMinusBtn});
  }
}

// The operator cases test for the error state here because their methods do not, and those would
// reset EntryState. KeyOp must be set before the call, since both methods read the operator from
// it.
void TCalcForm::PressChar(QChar c) {
  const ushort u = c.unicode();
  if (u >= '0' && u <= '9') {
    DigitKey(u - '0');
    return;
  }
  switch (u) {
    case 8: BackSpaceKey(); return;
    case 13:
      if (XferBtn && XferBtn->Visible())
        XferBtnClick(XferBtn);
      return;
    case 27:
      // A modal form ends with a cancel result so that ShowModal returns; otherwise the window is
      // simply closed.
      if (FormState() & (1u << fsModal))
        SetModalResult(mrCancel);
      else
        Close();
      return;
    case '.': DotKey(); return;
    case '_': SignKey(); return;
    case '=': ResultKey(); return;
    case '%':
      if (EntryState != 2) {
        PercentKey();
        UpdateVisor();
      }
      return;
    case '*':
    case '/':
      if (EntryState != 2) {
        KeyOp = c;
        MulDivKey();
        UpdateVisor();
      }
      return;
    case '+':
    case '-':
      if (EntryState != 2) {
        KeyOp = c;
        PlusMinusKey();
        UpdateVisor();
      }
      return;
    default: return;
  }
}

void TCalcForm::FormKeyPress(TObject*, QChar& Key) {
  PressChar(Key);
  // The character is swallowed whether or not PressChar had a use for it.
  Key = QChar();
}

// Key holds key codes here, not characters: 37 to 40 are the arrows, while a typed % comes through
// FormKeyPress. Setting Key to 0 marks it as used. Combinations with Shift, Ctrl or Alt are left
// alone.
void TCalcForm::FormKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  const bool shifted = Shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt));
  if (!shifted && Key >= 37 && Key <= 40) {
    if (FracCombo && FracCombo->DroppedDown())
      return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    int l = Left(), t = Top();
    switch (Key) {
      // Arrows move the window by 10 pixels and keep a 10 pixel strip in reach. With the screen
      // starting at 0 and a width of 300, the left edge stops at -290. The top edge never goes
      // above the screen by this key.
      case 37: l = std::max(l - 10, screen.left() + 10 - Width()); break;
      case 39: l = std::min(l + 10, screen.right() - 10); break;
      case 38: t = std::max(t - 10, screen.top()); break;
      case 40: t = std::min(t + 10, screen.bottom() - 10); break;
    }
    SetBounds(l, t, Width(), Height());
    Key = 0;
    return;
  }
  if (shifted)
    return;
  TSpeedButton* toggle = nullptr;
  switch (Key) {
    case 'C': ClearAll(); UpdateVisor(); Key = 0; return;
    case 'F':
      if (FracCombo && FracCombo->CanFocus())
        FracCombo->SetFocus();
      Key = 0;
      return;
    case 'G': toggle = GBtn; break;
    case 'K': toggle = KBtn; break;
    case 'Z': toggle = ZBtn; break;
    case 'R': FuncBtnClick(RBtn); Key = 0; return;
    case 'A': case 'L': case 'M': case 'N': case 'S': case 'T': case 'X':
      memoryKey(QChar(Key));
      Key = 0;
      return;
    case 'Q':
      // None, Q+, Q-, none.
      if (QPlusBtn->Down())
        toggle = QMinusBtn;
      else if (QMinusBtn->Down())
        toggle = QMinusBtn;
      else
        toggle = QPlusBtn;
      break;
    default: return;
  }
  if (toggle && EntryState != 2)
    toggle->Click();
  Key = 0;
}

// ---- buttons ----

void TCalcForm::DigitBtnClick(TObject* Sender) {
  // The digit comes from the button's Tag, which must be 0 to 9 because DigitKey does not check
  // the range.
  if (auto* b = dynamic_cast<TSpeedButton*>(Sender))
    DigitKey(b->Tag);
}

void TCalcForm::OpBtnClick(TObject* Sender) {
  // Maps each button to the character PressChar expects, so a click and a key press take the same
  // path. A sender not listed here is ignored.
  static const std::pair<TSpeedButton* TCalcForm::*, char> ops[] = {
      {&TCalcForm::PlusBtn, '+'}, {&TCalcForm::MinusBtn, '-'}, {&TCalcForm::StarBtn, '*'},
      {&TCalcForm::SlashBtn, '/'}, {&TCalcForm::PercentBtn, '%'}, {&TCalcForm::ResultBtn, '='},
      {&TCalcForm::DotBtn, '.'}, {&TCalcForm::SignBtn, '_'}, {&TCalcForm::BackSpaceBtn, 8}};
  for (const auto& [member, c] : ops)
    if (Sender == this->*member) {
      PressChar(QChar(c));
      return;
    }
}

void TCalcForm::FuncBtnClick(TObject* Sender) {
  if (Sender == ClearBtn) {
    ClearAll();
    UpdateVisor();
  } else if (Sender == RBtn) {
    if (EntryState == 2)
      return;
    // Affects later roundings only; the text already on display is not rewritten.
    Rounding = !Rounding;
    RBtn->SetCaption(Rounding ? QStringLiteral("R↑") : QStringLiteral("R↓"));
  } else if (Sender == MBtn) {
    memoryKey(QLatin1Char('M'));
  } else if (Sender == NBtn) {
    memoryKey(QLatin1Char('N'));
  } else if (Sender == SBtn) {
    memoryKey(QLatin1Char('S'));
  } else if (Sender == LBtn) {
    memoryKey(QLatin1Char('L'));
  } else if (Sender == TBtn) {
    memoryKey(QLatin1Char('T'));
  } else if (Sender == XBtn) {
    memoryKey(QLatin1Char('X'));
  } else if (Sender == ABtn) {
    memoryKey(QLatin1Char('A'));
  }
}

void TCalcForm::ModeBtnClick(TObject* Sender) {
  if (auto* b = dynamic_cast<TSpeedButton*>(Sender))
    modeChanged(b);
}

// The item index is used directly as the number of decimals, so the combo must list 0 to 9 in
// order.
void TCalcForm::FracComboChange(TObject*) { SetFracDigits(FracCombo->ItemIndex()); }

void TCalcForm::PaperRollBtnClick(TObject*) {
  const bool shown = PaperRollBtn->Down();
  memo_PaperRoll->SetVisible(shown);
  ClearRollerBtn->SetVisible(shown);
  ResultBtn->SetVisible(shown);
  // The form ends 5 pixels past the roll or just before its left edge. With the roll at 200 and
  // 150 wide, the client width is 355 or 199.
  SetClientWidth(shown ? memo_PaperRoll->Left() + memo_PaperRoll->Width() + 5 : memo_PaperRoll->Left() - 1);
}

void TCalcForm::ClearRollerBtnClick(TObject*) { memo_PaperRoll->Lines()->Clear(); }

void TCalcForm::btn_StayOnTopClick(TObject*) { SetFormStyle(btn_StayOnTop->Down() ? fsStayOnTop : fsNormal); }

void TCalcForm::btn_HomeClick(TObject*) {
  if (QWidget* main = QApplication::activeWindow(); main && main != this)
    main->activateWindow();
}

void TCalcForm::XferBtnClick(TObject*) {
  // The result is not passed on here; ShowCalculatorFor reads it from the form once ShowModal
  // returns.
  if (FormState() & (1u << fsModal))
    SetModalResult(mrOk);
}

bool ShowCalculatorFor(QString& displayText, QString& plainText, TWinControl* control, bool showPaperRoll) {
  auto* calc = Create<TCalcForm>(nullptr);
  // The guard frees the form on every return path, which also keeps it alive while the results are
  // read below.
  TFreeOnExit<TCalcForm> guard(calc);
  calc->btn_StayOnTop->SetVisible(false);
  calc->btn_Home->SetVisible(false);
  calc->XferBtn->SetVisible(true);
  calc->PaperRollBtn->SetDown(showPaperRoll);
  // SetDown is followed by a direct call to the handler, so the roll's visibility and the form's
  // width are settled before the form is placed.
  calc->PaperRollBtnClick(calc->PaperRollBtn);
  if (control) {
    const QPoint at = control->Widget()->mapToGlobal(QPoint(0, 0));
    PlaceDropDownForm(calc, at.y(), control->Height(), at.x());
  } else {
    calc->SetPosition(poDesktopCenter);
  }
  if (calc->ShowModal() != mrOk)
    return false;
  // The texts come from the number on display, and a pending operation is not completed. Despite
  // its name, plainText is grouped and starts with a blank when positive, as in " 1,234.5". After
  // a cancel both strings keep their old contents; accepting in the error state empties them and
  // returns false.
  displayText = calc->GetResultRTL();
  plainText = calc->GetResultLTR();
  return !plainText.isEmpty();
}
