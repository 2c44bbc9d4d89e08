/*
 * Implements the line edits for numbers, dates and codes on top of one shared reformatting cycle.
 * A key press is first filtered by the subclass's FilterKey, then marks a reformat as pending;
 * when the text change arrives, ChangeNotification rebuilds the text through ReformatText, cuts it
 * to the length limit and puts a direction prefix in front. Setters go through SetTextReformatted
 * into the same cycle, while the getters work on the cleaned text, without prefix and separators.
 * Throughout, an empty edit and the value zero stand for each other. Gaining focus switches the
 * edit to left-to right, and losing it restores the mode and may show a range word in an empty
 * edit.
 */
#include "controls/ZfdBaseEdit.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdHooks.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

#include <QKeyEvent>

// The edit recognises its placeholder by comparing the whole text with these two words. Their
// letters lie above the range Allow can register, which is why a reformat wipes them out.
const char16_t* const SZfdRangeStart = u"ابتدا";
const char16_t* const SZfdRangeEnd = u"انتها";

namespace {
// Values are kept in ASCII digits whatever the digit shape; the shape affects the direction mark,
// the decimal point and the group separator.
const QString kDigits = QStringLiteral("0123456789");
}

// ---- TZfdBaseEdit

VIVUR_DEFINE_CLASS(TZfdBaseEdit, TEdit, nullptr, [](TClassBuilder<TZfdBaseEdit>& b) {
  b.Enum("RangeState", ZfdRangeStateInfo(), &TZfdBaseEdit::RangeState, &TZfdBaseEdit::SetRangeState).Def(nrsNone);
  // The value's own characters, not the line edit's, are limited.
  TPropInfo& maxLength = b.Republish("MaxLength");
  maxLength.Get = [](const TPersistent* o) { return QVariant(static_cast<const TZfdBaseEdit*>(o)->MaxLength()); };
  maxLength.Set = [](TPersistent* o, const QVariant& v) { static_cast<TZfdBaseEdit*>(o)->SetMaxLength(v.toInt()); };
  // The range placeholder comes from RangeState.
  b.Republish("Text").StoredIf([](const TPersistent* o) {
    const QString t = static_cast<const TZfdBaseEdit*>(o)->GetText();
    return t != QString::fromUtf16(SZfdRangeStart) && t != QString::fromUtf16(SZfdRangeEnd);
  });
})

TZfdBaseEdit::TZfdBaseEdit(TComponent* owner) : TZfdCompanions<TEdit>(owner) {
  // After TEdit's own change handling.
  QObject::connect(static_cast<QLineEdit*>(this), &QLineEdit::textChanged, static_cast<QLineEdit*>(this),
                   [this](const QString&) { ChangeNotification(); });
  // Setting the text from code emits textChanged alone, while typing emits textEdited as well.
  // Whichever comes first clears reformatPending_, so the other one does nothing.
  QObject::connect(static_cast<QLineEdit*>(this), &QLineEdit::textEdited, static_cast<QLineEdit*>(this),
                   [this](const QString&) { ChangeNotification(); });
}

// The lambdas capture this, so they are cut off before the base destructors run and could still
// emit a signal into a half-destroyed edit.
TZfdBaseEdit::~TZfdBaseEdit() { QObject::disconnect(static_cast<QLineEdit*>(this), nullptr, nullptr, nullptr); }

// The button members are plain pointers to components that can be freed on their own; clearing
// them here keeps later null tests meaningful.
void TZfdBaseEdit::CompanionRemoved(TComponent* c) {
  if (c == calenderBtn_) calenderBtn_ = nullptr;
  if (c == calculatorBtn_) calculatorBtn_ = nullptr;
  if (c == ellipsisBtn_) ellipsisBtn_ = nullptr;
}

// Adds to the set and removes nothing, so callers that want a smaller set reset allowed_ first.
// Characters from 256 upwards are ignored silently.
void TZfdBaseEdit::Allow(const QString& chars) {
  for (QChar c : chars)
    if (c.unicode() < 256) allowed_.set(c.unicode());
}

void TZfdBaseEdit::SetRangeState(TZfdRangeState v) {
  rangeState_ = v;
  if (!HasState(csDesigning)) ApplyPlaceholder();
}

// Fills only an empty edit, so typed text is not overwritten. The word is set without
// reformatPending_, because a reformat would filter its letters away again.
void TZfdBaseEdit::ApplyPlaceholder() {
  if (!GetText().isEmpty()) return;
  if (rangeState_ == nrsStart) SetText(QString::fromUtf16(SZfdRangeStart));
  if (rangeState_ == nrsEnd) SetText(QString::fromUtf16(SZfdRangeEnd));
}

// Keeps the allowed characters in order. The caret is compared by its original position, and moves
// left by one for each dropped character that stood before it, so it stays beside the same kept
// character.
QString TZfdBaseEdit::ReformatText(const QString& text, int& caret) const {
  QString r;
  const int caret0 = caret;
  for (int i = 0; i < text.size(); ++i) {
    if (Allowed(text[i]))
      r += text[i];
    else if (i < caret0)
      --caret;
  }
  return r;
}

QString TZfdBaseEdit::CleanText(const QString& text) const {
  QString r;
  for (QChar c : text)
    if (Allowed(c)) r += c;
  return r;
}

// Zero or a negative value means no limit. The current text is reformatted to apply the new limit
// at once, except for a placeholder, which the reformat would erase.
void TZfdBaseEdit::SetMaxLength(int v) {
  maxChars_ = std::max(v, 0);
  // The line edit itself takes the marks and separators too.
  QLineEdit::setMaxLength(32767);
  if (!GetText().isEmpty() && GetText() != QString::fromUtf16(SZfdRangeStart) &&
      GetText() != QString::fromUtf16(SZfdRangeEnd))
    SetTextReformatted(GetText());
}

// Counts the cleaned value, so separators are free but a minus sign takes one place. With a limit
// of 4 and grouping on, "12,345" cleans to "12345", is cut to "1234" and comes back as "1,234",
// with a caret from the end moving to 5.
QString TZfdBaseEdit::Limited(const QString& reformatted, int& caret) const {
  if (maxChars_ <= 0) return reformatted;
  const QString value = CleanText(reformatted);
  if (value.size() <= maxChars_) return reformatted;
  caret = std::min(caret, maxChars_);
  return ReformatText(value.left(maxChars_), caret);
}

// Does nothing unless a reformat was requested. The flag is cleared before SetText, because that
// call emits textChanged and leads straight back here. Caret and modified state are read first and
// restored last, since setting the text resets both.
void TZfdBaseEdit::ChangeNotification() {
  if (!reformatPending_) return;
  reformatPending_ = false;
  const bool modified = isModified();
  int caret = cursorPosition();
  QString r = ReformatText(GetText(), caret);
  r = Limited(r, caret);
  // An empty result gets no prefix, so that emptiness tests such as the one in ApplyPlaceholder
  // still hold.
  if (!r.isEmpty()) {
    r.prepend(QString(IsFarsiShape() ? RLMChar : LRMChar) + DirMarkTail);
    // The prefix is the direction mark and its tail, two characters in front of the value.
    caret += 2;
  }
  SetText(r);
  setCursorPosition(std::clamp(caret, 0, int(r.size())));
  setModified(modified);
}

// Setting an identical text emits no textChanged, so in that case the reformat is called directly.
// The flag is dropped at the end so it can't leak into a later, unrelated change.
void TZfdBaseEdit::SetTextReformatted(const QString& text) {
  reformatPending_ = true;
  if (text == GetText())
    ChangeNotification();
  else
    SetText(text);
  reformatPending_ = false;
}

void TZfdBaseEdit::SetNumText(const QString& text) { SetTextReformatted(text); }

void TZfdBaseEdit::ClearText() {
  SetText(QString());
  ApplyPlaceholder();
}

// Handles keys in a fixed order: Ctrl+Enter for the buttons, the subclass filter, the length
// limit, then the caret steps. What is left goes to the inherited handler, which does the actual
// editing.
void TZfdBaseEdit::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & Qt::ControlModifier)) {
    bool clicked = false;
    for (TZfdBoundSpeedBtn* b : CompanionButtons())
      if (ZfdButtonExists(b)) {
        b->Click();
        clicked = true;
      }
    // With no existing button to click, Ctrl+Enter goes on as an ordinary key.
    if (clicked) {
      e->accept();
      return;
    }
  }
  const QString kt = e->text();
  if (kt.size() == 1) {
    // FilterKey takes the character by reference and may replace it; the comparison with kt[0]
    // below detects that.
    QChar c = kt[0];
    if (FilterKey(c)) {
      e->accept();
      return;
    }
    // A full edit takes no further character, as a plain edit at its
    // maximum length.
    if (maxChars_ > 0 && c.unicode() >= 32 && !hasSelectedText() && CleanText(GetText()).size() >= maxChars_) {
      e->accept();
      return;
    }
    if (IsEditingChar(c) && !ReadOnly()) reformatPending_ = true;
    // The event still carries the original character, so a replaced one is inserted here and the
    // event ends. A read-only edit swallows the key without inserting.
    if (c != kt[0]) {
      if (!ReadOnly()) insert(QString(c));
      e->accept();
      return;
    }
  }
  if (!ReadOnly()) {
    // Arrow keys on the numeric pad carry the keypad modifier, which must not make them look like
    // modified keys.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Delete || (e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier))
      reformatPending_ = true;
    // Moves the caret over characters that are not part of the value, so that the inherited
    // handler then acts on a real one. With the caret after the 1 in "1,234", Right first passes
    // the comma here and then the 2 below.
    if (!hasSelectedText()) {
      const QChar sep = GroupSeparator();
      const QString t = GetText();
      int pos = cursorPosition();
      if (e->key() == Qt::Key_Delete || (e->key() == Qt::Key_Right && mods == Qt::NoModifier)) {
        while (pos < t.size() && IsMarkOrSeparator(t[pos], sep)) ++pos;
        setCursorPosition(pos);
      } else if (e->key() == Qt::Key_Left && mods == Qt::NoModifier && !sep.isNull()) {
        while (pos > 0 && t[pos - 1] == sep) --pos;
        setCursorPosition(pos);
      }
    }
  }
  TZfdCompanions<TEdit>::keyPressEvent(e);
}

void TZfdBaseEdit::focusInEvent(QFocusEvent* e) {
  TZfdCompanions<TEdit>::focusInEvent(e);
  // Editing runs left to right. The mode is saved once and only if it differs, so a return from a
  // popup or another window doesn't replace the saved mode.
  if (BiDiMode() != bdLeftToRight && !biDiSaved_) {
    savedBiDi_ = BiDiMode();
    savedParentBiDi_ = ParentBiDiMode();
    biDiSaved_ = true;
    switchingBiDi_ = true;
    SetBiDiMode(bdLeftToRight);
    switchingBiDi_ = false;
  }
  // Also removes a range placeholder, whose letters are not allowed characters. It has to come
  // before selectAll, because setting the text drops the selection.
  SetTextReformatted(GetText());
  if (AutoSelect()) selectAll();
}

void TZfdBaseEdit::focusOutEvent(QFocusEvent* e) {
  TZfdCompanions<TEdit>::focusOutEvent(e);
  // Switching windows or opening a popup doesn't count as leaving the edit: direction and text
  // stay as they are for when the focus returns.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  if (biDiSaved_) {
    switchingBiDi_ = true;
    // An edit that followed its parent's direction goes back to following it, instead of getting a
    // fixed copy of the mode.
    if (savedParentBiDi_)
      SetParentBiDiMode(true);
    else
      SetBiDiMode(savedBiDi_);
    switchingBiDi_ = false;
    biDiSaved_ = false;
  }
  ApplyPlaceholder();
}

// ---- TZfdNumEdit

VIVUR_DEFINE_CLASS(TZfdNumEdit, TZfdBaseEdit, CreatableFactory<TZfdNumEdit>(), [](TClassBuilder<TZfdNumEdit>& b) {
  b.Prop("AllowNegative", TPropKind::Boolean, &TZfdNumEdit::AllowNegative, &TZfdNumEdit::SetAllowNegative).Def(0);
  b.Prop("CommaSep", TPropKind::Boolean, &TZfdNumEdit::CommaSep, &TZfdNumEdit::SetCommaSep).Def(0);
  b.Enum("DigitShape", ZfdDigitShapeInfo(), &TZfdNumEdit::DigitShape, &TZfdNumEdit::SetDigitShape).Def(dsNeutral);
  b.Prop("FracCount", TPropKind::Integer, &TZfdNumEdit::FracCount, &TZfdNumEdit::SetFracCount).Def(0);
  b.Prop("MainCurrBased", TPropKind::Boolean, &TZfdNumEdit::MainCurrBased, &TZfdNumEdit::SetMainCurrBased).Def(0);
  b.Object("CalculatorBtn", &TZfdNumEdit::CalculatorBtn);
  b.Object("EllipsisBtn", &TZfdNumEdit::EllipsisBtn);
})

TZfdNumEdit::TZfdNumEdit(TComponent* owner) : TZfdBaseEdit(owner) {
  Allow(QStringLiteral("+-./") + kDigits);
  ellipsisBtn_ = Create<TZfdNoDataEllipsisBtn>(this);
  calculatorBtn_ = Create<TZfdNoDataCalcBtn>(this);
  ellipsisBtn_->FreeNotification(this);
  calculatorBtn_->FreeNotification(this);
}

void TZfdNumEdit::ButtonExistsChanged(TZfdBoundSpeedBtn* b) {
  if (b == calculatorBtn_ && ellipsisBtn_ && ellipsisBtn_->Exists()) ellipsisBtn_->SetExists(false);
  if (b == ellipsisBtn_ && calculatorBtn_ && calculatorBtn_->Exists()) calculatorBtn_->SetExists(false);
}

// With MainCurrBased on, the main currency's decimals replace FracCount altogether.
int TZfdNumEdit::EffectiveDecimals() const { return mainCurrBased_ ? MainCurrDecimals() : fracCount_; }

// The neutral shape asks the parent, not the edit itself, because the edit's own mode is switched
// to left-to-right while it has the focus and the point and separator would change with it.
bool TZfdNumEdit::IsFarsiShape() const {
  if (digitShape_ != dsNeutral) return digitShape_ == dsFarsi;
  return Parent() && Parent()->BiDiMode() != bdLeftToRight;
}

// A null character stands for no grouping, and callers test for it with isNull.
QChar TZfdNumEdit::GroupSeparator() const {
  if (!commaSep_) return QChar();
  return IsFarsiShape() ? SolarFormatSettings().ThousandSeparator : QLatin1Char(',');
}

// Rebuilds a number from any text in one pass and then inserts the group separators anew; old
// separators drop out like other foreign characters. The caret follows dropped and inserted
// characters. With the Noted rule the sign is only reported in `negative`, not put into the
// result.
QString KeepNumberChars(const QString& text, int& caret, int decimals, QChar point, QChar group, TZfdSignRule sign,
                        bool& negative) {
  QString r;
  int d = 0;  // 0: no point yet; n: length just after it; -1: decimals refused
  negative = false;
  const int caret0 = caret;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Once a point is in, r.size() - d is the number of decimals so far. For "12.345" with two
    // decimals d is 3, and the 5 is dropped because 5 - 3 is no longer below 2.
    if (d != -1 && digit && (d == 0 || r.size() - d < decimals)) {
      r += c;
      continue;
    }
    if (r.isEmpty() && sign == TZfdSignRule::Noted && (c == QLatin1Char('(') || c == QLatin1Char('-')) && !negative) {
      // The caret is not moved left for the removed sign, because the caller puts a sign character
      // back in front.
      negative = true;
      continue;
    }
    if (r.isEmpty() && sign == TZfdSignRule::Kept && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
      negative = c == QLatin1Char('-');
      r += c;
      continue;
    }
    if (d != -1 && c == point) {
      if (decimals <= 0) {
        // Refuses all digits from here on, so "12.34" without decimals becomes "12" and not
        // "1234".
        d = -1;
      } else if (d == 0) {
        r += c;
        d = r.size();
        continue;
      }
    }
    if (i < caret0) --caret;
  }
  if (!group.isNull()) {
    // A kept sign occupies the first place, and the loop must stop short of it: "-123" would
    // otherwise become "-,123".
    const int signs = sign == TZfdSignRule::Kept && !r.isEmpty() && !r[0].isDigit() && r[0] != point ? 1 : 0;
    // 1-based places, stepping left from the point (or one past the end).
    for (int p = (d > 0 ? d : r.size() + 1) - 3; p > 1 + signs; p -= 3) {
      // For "1234567" p starts at 5 and gives "1234,567", then at 2 gives "1,234,567". For
      // "1234.5" d is 5, so p starts at 2 and the decimals stay ungrouped.
      r.insert(p - 1, group);
      if (p <= caret) ++caret;
    }
  }
  return r;
}

QString TZfdNumEdit::ReformatText(const QString& text, int& caret) const {
  bool negative = false;
  // Typing gives the Persian point; a number set or pasted as plain text
  // brings the Latin one.
  QString in = text;
  if (IsFarsiShape()) in.replace(QLatin1Char('.'), Point());
  QString r = KeepNumberChars(in, caret, EffectiveDecimals(), Point(), commaSep_ ? GroupSeparator() : QChar(),
                              allowNegative_ ? TZfdSignRule::Noted : TZfdSignRule::Refused, negative);
  // A lone minus survives as a sign without digits, which lets the user go on typing a negative
  // number. The parenthesised form appears only when the edit itself is not left-to-right, so not
  // while it is being edited.
  if (negative) {
    if (BiDiMode() != bdLeftToRight)
      r = QLatin1Char('(') + r + QLatin1Char(')');
    else
      r.prepend(QLatin1Char('-'));
  }
  return r;
}

// Undoes the display form: "(1,234)" in Latin shape gives "-1234". The separator is removed
// whether or not grouping is on, and the closing parenthesis falls out as a character that isn't
// allowed.
QString TZfdNumEdit::CleanText(const QString& text) const {
  QString t = text;
  const QChar sep = IsFarsiShape() ? SolarFormatSettings().ThousandSeparator : QLatin1Char(',');
  t.remove(sep);
  QString r;
  for (QChar c : t) {
    // The parenthesised form of a negative number reads as negative.
    if (c == QLatin1Char('(') && r.isEmpty()) r += QLatin1Char('-');
    else if (Allowed(c)) r += c;
  }
  return r;
}

// Turns the Persian point into the Latin one for the parsers, so "12/5" gives "12.5".
QString TZfdNumEdit::PlainNumber() const {
  QString t = GetCleanText();
  t.replace(QLatin1Char('/'), QLatin1Char('.'));
  return t;
}

// Works on the cleaned text as it stands; a decimal part is neither rounded nor cut off before the
// conversion.
int TZfdNumEdit::GetAsInteger() const {
  const QString t = GetCleanText();
  return t.isEmpty() ? 0 : StrToInt(t);
}

qint64 TZfdNumEdit::GetAsInt64() const {
  const QString t = GetCleanText();
  return t.isEmpty() ? 0 : StrToInt64(t);
}

long double TZfdNumEdit::GetAsFloat() const {
  const QString t = PlainNumber();
  return t.isEmpty() ? 0 : StrToFloat(t);
}

Currency TZfdNumEdit::GetAsCurrency() const {
  const QString t = PlainNumber();
  return t.isEmpty() ? Currency() : Currency::fromString(t);
}

Currency TZfdNumEdit::GetAsPercent() const {
  QString t = PlainNumber();
  if (t.isEmpty()) return Currency();
  // Divided by 100 in the text: the point moves two places left, exactly.
  QString sign;
  // The sign is taken off first so that the zero padding goes behind it: "-5" becomes "005" and
  // ends as "-0.05".
  if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
    sign = t.left(1);
    t.remove(0, 1);
  }
  int dot = t.indexOf(QLatin1Char('.'));
  if (dot < 0) dot = t.size();
  QString intPart = t.left(dot), frac = t.mid(dot + 1);
  if (intPart.isEmpty() && frac.isEmpty()) return Currency::fromString(sign + t);  // raises for a lone sign or point
  while (intPart.size() < 3) intPart.prepend(QLatin1Char('0'));
  // "12.5" is padded to "012" with fraction "5" and gives "0.125"; "1234" gives "12.34". The
  // padding to three digits guarantees one digit before the new point.
  return Currency::fromString(sign + intPart.left(intPart.size() - 2) + QLatin1Char('.') + intPart.right(2) + frac);
}

QString TZfdNumEdit::GetAsBcd() const {
  const QString t = PlainNumber();
  if (t.isEmpty()) return QStringLiteral("0");
  // The float only serves as a syntax check. The text itself is returned, so digits beyond float
  // precision are kept.
  long double check;
  if (!TryStrToFloat(t, check)) throw EConvertError(QStringLiteral("'%1' is not a valid BCD value").arg(t));
  return t;
}

// Zero empties the edit, which may bring up the range placeholder; the getter reads the empty edit
// back as 0.
void TZfdNumEdit::SetAsInt64(qint64 v) {
  if (v == 0) {
    ClearText();
    return;
  }
  SetTextReformatted(QString::number(v));
}

// Expects a Latin point and writes the one the current digit shape uses.
void TZfdNumEdit::SetFixedText(const QString& decimalText) {
  QString t = decimalText;
  if (IsFarsiShape()) t.replace(QLatin1Char('.'), QLatin1Char('/'));
  SetTextReformatted(t);
}

void TZfdNumEdit::SetAsFloat(long double v) {
  if (v == 0) {
    ClearText();
    return;
  }
  const int decimals = EffectiveDecimals();
  // The optional digits leave out trailing zeros: two decimals give the pattern "0.##", which
  // shows 12.5 as "12.5".
  SetFixedText(FormatFloat(decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('#')) : QStringLiteral("0"), v));
}

void TZfdNumEdit::SetAsCurrency(Currency v) {
  if (v.isZero()) {
    ClearText();
    return;
  }
  // Rounded in fixed point, trailing zeros dropped: no binary float between.
  const int decimals = std::clamp(EffectiveDecimals(), 0, 4);
  QString t = v.roundTo(decimals).toFixed(decimals);
  // Only a text with a point is trimmed, otherwise "100" would lose its zeros. "12.50" becomes
  // "12.5" and "10.00" becomes "10". A non-zero value that rounds to nothing shows "0" and does
  // not empty the edit.
  if (t.contains(QLatin1Char('.'))) {
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  SetFixedText(t);
}

// Counterpart of GetAsPercent: 0.125 is shown as 12.5, with the decimals limit applied to the
// percentage and not to the fraction.
void TZfdNumEdit::SetAsPercent(Currency v) { SetAsCurrency(v * int64_t(100)); }

// Returning true swallows the key. The tests on the point come before the replacement at the end,
// which makes either point key give the Persian point in Farsi shape.
bool TZfdNumEdit::FilterKey(QChar& c) {
  if (c == QChar(10)) return true;
  if (c.unicode() >= 32 && !Allowed(c)) return true;
  const bool pointKey = c == QLatin1Char('.') || c == QLatin1Char('/');
  const int decimals = EffectiveDecimals();
  if (pointKey && decimals <= 0) return true;
  const int p = GetText().indexOf(Point());
  // Stops input behind the last permitted decimal. In "12.34" with two decimals the point is at 2
  // and the end at 5, and 5 - 3 reaches the limit; in front of the point the difference is
  // negative and typing goes on.
  if (p >= 0 && c.unicode() >= 32 && !hasSelectedText() && cursorPosition() - (p + 1) >= decimals) return true;
  if (pointKey && IsFarsiShape()) c = QLatin1Char('/');
  return false;
}

void TZfdNumEdit::focusOutEvent(QFocusEvent* e) {
  // Must run before the inherited handler, which may set the range placeholder; reformatting after
  // that would wipe it out.
  if (!GetText().isEmpty()) SetTextReformatted(GetText());
  TZfdBaseEdit::focusOutEvent(e);
}

// ---- TZfdDateEdit

VIVUR_DEFINE_CLASS(TZfdDateEdit, TZfdBaseEdit, CreatableFactory<TZfdDateEdit>(), [](TClassBuilder<TZfdDateEdit>& b) {
  b.Prop("LatinDate", TPropKind::Boolean, &TZfdDateEdit::LatinDate, &TZfdDateEdit::SetLatinDate).Def(0);
  b.Prop("AllowDate", TPropKind::Boolean, &TZfdDateEdit::AllowDate, &TZfdDateEdit::SetAllowDate).Def(1);
  b.Prop("AllowTime", TPropKind::Boolean, &TZfdDateEdit::AllowTime, &TZfdDateEdit::SetAllowTime).Def(0);
  b.Prop("AllowDuration", TPropKind::Boolean, &TZfdDateEdit::AllowDuration, &TZfdDateEdit::SetAllowDuration).Def(0);
  b.Object("CalenderBtn", &TZfdDateEdit::CalenderBtn);
})

TZfdDateEdit::TZfdDateEdit(TComponent* owner) : TZfdBaseEdit(owner) {
  BuildAllowed();
  calenderBtn_ = Create<TZfdNoDataCalenBtn>(this);
  calenderBtn_->FreeNotification(this);
}

// Builds the set from scratch out of the current flags, so every flag setter calls it after
// storing its value. The space is allowed only when date and time can stand together, and the
// minus only for durations.
void TZfdDateEdit::BuildAllowed() {
  allowed_.reset();
  Allow(kDigits);
  if (allowTime_ && allowDate_) Allow(QStringLiteral(" "));
  if (allowDuration_) Allow(QStringLiteral("-"));
  if (latinDate_) {
    if (allowDate_) Allow(QString(FormatSettings().DateSeparator));
    if (allowTime_ || allowDuration_) Allow(QString(FormatSettings().TimeSeparator));
  } else {
    if (allowDate_) Allow(QStringLiteral("/"));
    if (allowTime_ || allowDuration_) Allow(QStringLiteral(":"));
  }
}

// The text is filtered again but not converted between calendars: its digits stay and are read in
// the new calendar from then on.
void TZfdDateEdit::SetLatinDate(bool v) {
  latinDate_ = v;
  BuildAllowed();
  reformatPending_ = true;
  ChangeNotification();
}

void TZfdDateEdit::SetAllowDate(bool v) {
  allowDate_ = v;
  BuildAllowed();
}

void TZfdDateEdit::SetAllowTime(bool v) {
  allowTime_ = v;
  BuildAllowed();
}

void TZfdDateEdit::SetAllowDuration(bool v) {
  allowDuration_ = v;
  BuildAllowed();
}

bool TZfdDateEdit::FilterKey(QChar& c) { return c == QChar(10) || (c.unicode() >= 32 && !Allowed(c)); }

// The result is a TDateTime in both modes: a solar date is parsed to a solar day value and then
// converted. An empty edit gives 0.
TDateTime TZfdDateEdit::GetDate() const {
  const QString t = GetCleanText();
  if (t.isEmpty()) return 0;
  return latinDate_ ? TextToDate(t) : SolarToDateTime(StrToSolarDate(t));
}

TDateTime TZfdDateEdit::GetDateTime() const {
  const QString t = GetCleanText();
  if (t.isEmpty()) return 0;
  return latinDate_ ? TextToDateTime(t) : SolarToDateTime(StrToSolarDateTime(t));
}

// Unlike GetDate, this returns the value in the edit's own calendar, so a solar date stays a solar
// day value. SetCalendarDate takes the same kind of number.
double TZfdDateEdit::GetCalendarDate() const {
  const QString t = GetCleanText();
  if (t.isEmpty()) return 0;
  return latinDate_ ? double(TextToDate(t)) : StrToSolarDate(t);
}

double TZfdDateEdit::GetCalendarDateTime() const {
  const QString t = GetCleanText();
  if (t.isEmpty()) return 0;
  return latinDate_ ? double(TextToDateTime(t)) : StrToSolarDateTime(t);
}

TDateTime TZfdDateEdit::GetTime() const {
  const QString t = GetCleanText();
  if (t.isEmpty()) return 0;
  return latinDate_ ? TextToTime(t) : TDateTime(StrToSolarTime(t));
}

double TZfdDateEdit::GetDuration() const {
  const QString t = GetCleanText();
  if (t.isEmpty()) return 0;
  return StrToDuration(t, latinDate_ ? FormatSettings() : SolarFormatSettings());
}

void TZfdDateEdit::SetDate(TDateTime v) {
  if (v == 0) return ClearText();
  SetTextReformatted(latinDate_ ? DateToStr(v) : SolarDateToStr(DateTimeToSolar(v)));
}

void TZfdDateEdit::SetDateTime(TDateTime v) {
  if (v == 0) return ClearText();
  SetTextReformatted(latinDate_ ? DateTimeToStr(v)
                                : FormatSolarDateTime(QStringLiteral("ddddd\" - \"t"), DateTimeToSolar(v)));
}

void TZfdDateEdit::SetCalendarDate(double v) {
  if (v == 0) return ClearText();
  SetTextReformatted(latinDate_ ? DateToStr(TDateTime(v)) : SolarDateToStr(v));
}

// Midnight is the value 0 and therefore leaves the edit empty; GetTime reads that back as 0.
void TZfdDateEdit::SetTime(TDateTime v) {
  if (v == 0) return ClearText();
  if (latinDate_) return SetTextReformatted(TimeToStr(v));
  // The edit keeps digits and separators only, so the before/after-noon word
  // of the solar long time format would vanish from its text and an afternoon
  // time would read back twelve hours early: the hour goes on the 24-hour clock.
  QString f = SolarFormatSettings().LongTimeFormat;
  for (const char* marker : {"am/pm", "a/p", "ampm"}) f.remove(QLatin1String(marker), Qt::CaseInsensitive);
  // Trimming removes the blank that stood between the time and the removed marker.
  SetTextReformatted(FormatSolarDateTime(f.trimmed(), double(v)));
}

void TZfdDateEdit::SetDuration(double v) {
  if (v == 0) return ClearText();
  // The same choice of settings as in GetDuration, so that the written text is parsed with the
  // separators it was formatted with.
  const TFormatSettings& s = latinDate_ ? FormatSettings() : SolarFormatSettings();
  SetTextReformatted(FormatDuration(s.LongTimeFormat, s, v));
}

// ---- TZfdCodeEdit

VIVUR_DEFINE_CLASS(TZfdCodeEdit, TZfdBaseEdit, CreatableFactory<TZfdCodeEdit>(), [](TClassBuilder<TZfdCodeEdit>& b) {
  b.Enum("DigitShape", ZfdDigitShapeInfo(), &TZfdCodeEdit::DigitShape, &TZfdCodeEdit::SetDigitShape).Def(dsNeutral);
  b.Prop("AllowPattern", TPropKind::Boolean, &TZfdCodeEdit::AllowPattern, &TZfdCodeEdit::SetAllowPattern).Def(0);
  b.Object("EllipsisBtn", &TZfdCodeEdit::EllipsisBtn);
})

TZfdCodeEdit::TZfdCodeEdit(TComponent* owner) : TZfdBaseEdit(owner) {
  Allow(QStringLiteral("/") + kDigits);
  ellipsisBtn_ = Create<TZfdNoDataEllipsisBtn>(this);
  ellipsisBtn_->FreeNotification(this);
}

// Turning patterns on also fixes the edit to left-to-right; turning them off shrinks the character
// set but leaves the direction as it is.
void TZfdCodeEdit::SetAllowPattern(bool v) {
  allowPattern_ = v;
  allowed_.reset();
  Allow(QStringLiteral("/") + kDigits);
  if (v) {
    Allow(QStringLiteral("*?"));
    SetBiDiMode(bdLeftToRight);
  }
}

bool TZfdCodeEdit::IsFarsiShape() const {
  if (digitShape_ != dsNeutral) return digitShape_ == dsFarsi;
  return Parent() && Parent()->BiDiMode() != bdLeftToRight;
}

bool TZfdCodeEdit::FilterKey(QChar& c) {
  if (c == QChar(10)) return true;
  // The Arabic question mark is mapped before the test, so it passes only where "?" is allowed.
  // The base key handler then inserts the replacement.
  if (c == QChar(0x061F)) c = QLatin1Char('?');
  return c.unicode() >= 32 && !Allowed(c);
}

// Translates the typed wildcards into those of an SQL LIKE pattern: "12*" becomes "12%" and "1?3"
// becomes "1_3". SetCode does the reverse.
QString TZfdCodeEdit::GetCode() const {
  QString t = GetCleanText();
  t.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
  return t;
}

void TZfdCodeEdit::SetCode(const QString& code) {
  QString t = code;
  t.replace(QLatin1Char('%'), QLatin1Char('*')).replace(QLatin1Char('_'), QLatin1Char('?'));
  if (t.isEmpty()) return ClearText();
  SetTextReformatted(t);
}
