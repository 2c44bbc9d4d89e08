// The plain one-line edits of dialogs and report parameter pages: numbers
// (`TZfdNumEdit`), dates, times and durations (`TZfdDateEdit`) and codes
// (`TZfdCodeEdit`), on one base that keeps the text down to its allowed
// characters while the user types, puts a direction mark in front, and
// shows "ابتدا" or "انتها" in an empty edit that starts or ends a range.
#pragma once

#include "controls/ZfdBoundBtns.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/StdCtrls.h"

#include <bitset>

// How a number typed into an edit treats a leading sign: refused, noted
// (taken out, its caller shows it its own way) or kept in the text.
enum class TZfdSignRule { Refused, Noted, Kept };
// Keeps the digits, one `point` with at most `decimals` digits after it and,
// by the rule, a leading sign; groups the integer digits with `group` (null:
// no grouping). The caret moves left for every character dropped before it
// and right for every separator put before it.
QString KeepNumberChars(const QString& text, int& caret, int decimals, QChar point, QChar group, TZfdSignRule sign,
                        bool& negative);

class TZfdBaseEdit : public TZfdCompanions<TEdit> {
  VIVUR_CLASS(TZfdBaseEdit)
 public:
  explicit TZfdBaseEdit(TComponent* owner);
  ~TZfdBaseEdit() override;

  TZfdRangeState RangeState() const { return rangeState_; }
  void SetRangeState(TZfdRangeState v);

  virtual bool IsFarsiShape() const { return false; }
  // The cleaned text and the moved caret.
  virtual QString ReformatText(const QString& text, int& caret) const;
  QString GetCleanText() const { return CleanText(GetText()); }
  virtual QString CleanText(const QString& text) const;
  // Sets the text and reformats it.
  void SetNumText(const QString& text);
  // The most characters of the value itself (0: no limit); the direction
  // mark and the separators the edit adds do not count.
  int MaxLength() const { return maxChars_; }
  void SetMaxLength(int v);

  std::vector<TZfdBoundSpeedBtn*> CompanionButtons() const override {
    return {calenderBtn_, calculatorBtn_, ellipsisBtn_};
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void CompanionRemoved(TComponent* c) override;
  // The key filter of the edit kind; true when the key is swallowed.
  virtual bool FilterKey(QChar& c) { return false; }
  // The thousands separator that Delete and the arrows step over (none: 0).
  virtual QChar GroupSeparator() const { return QChar(); }
  void SetTextReformatted(const QString& text);
  void ClearText();
  void ApplyPlaceholder();
  void ChangeNotification();
  bool Allowed(QChar c) const { return c.unicode() < 256 && allowed_[c.unicode()]; }
  void Allow(const QString& chars);

  std::bitset<256> allowed_;
  bool reformatPending_ = false;
  TZfdRangeState rangeState_ = nrsNone;
  TZfdNoDataCalenBtn* calenderBtn_ = nullptr;
  TZfdNoDataCalcBtn* calculatorBtn_ = nullptr;
  TZfdNoDataEllipsisBtn* ellipsisBtn_ = nullptr;
  bool commaSep_ = false;

 private:
  // The text cut to MaxLength characters of the value.
  QString Limited(const QString& reformatted, int& caret) const;
  int maxChars_ = 0;
  bool biDiSaved_ = false;
  TBiDiMode savedBiDi_ = bdRightToLeft;
  bool savedParentBiDi_ = true;
};

class TZfdNumEdit : public TZfdBaseEdit {
  VIVUR_CLASS(TZfdNumEdit)
 public:
  explicit TZfdNumEdit(TComponent* owner);

  bool AllowNegative() const { return allowNegative_; }
  void SetAllowNegative(bool v) { allowNegative_ = v; }
  bool CommaSep() const { return commaSep_; }
  void SetCommaSep(bool v) { commaSep_ = v; }
  TZfdDigitShape DigitShape() const { return digitShape_; }
  void SetDigitShape(TZfdDigitShape v) { digitShape_ = v; }
  int FracCount() const { return fracCount_; }
  void SetFracCount(int v) { fracCount_ = v; }
  bool MainCurrBased() const { return mainCurrBased_; }
  void SetMainCurrBased(bool v) { mainCurrBased_ = v; }
  TZfdNoDataCalcBtn* CalculatorBtn() const { return calculatorBtn_; }
  TZfdNoDataEllipsisBtn* EllipsisBtn() const { return ellipsisBtn_; }

  // Decimals in force: FracCount, or the main currency's with MainCurrBased.
  int EffectiveDecimals() const;
  bool IsFarsiShape() const override;
  QString ReformatText(const QString& text, int& caret) const override;
  QString CleanText(const QString& text) const override;
  // The calculator and ellipsis buttons exclude each other.
  void ButtonExistsChanged(TZfdBoundSpeedBtn* button) override;

  int GetAsInteger() const;
  qint64 GetAsInt64() const;
  long double GetAsFloat() const;
  // Exact from the text (no binary float on the way).
  Currency GetAsCurrency() const;
  Currency GetAsPercent() const;
  // The decimal text of the number ("-12.5").
  QString GetAsBcd() const;
  void SetAsInteger(int v) { SetAsInt64(v); }
  void SetAsInt64(qint64 v);
  void SetAsFloat(long double v);
  void SetAsCurrency(Currency v);
  void SetAsPercent(Currency v);

 protected:
  bool FilterKey(QChar& c) override;
  QChar GroupSeparator() const override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QChar Point() const { return IsFarsiShape() ? QLatin1Char('/') : QLatin1Char('.'); }
  QString PlainNumber() const;
  void SetFixedText(const QString& decimalText);
  bool allowNegative_ = false;
  TZfdDigitShape digitShape_ = dsNeutral;
  int fracCount_ = 0;
  bool mainCurrBased_ = false;
};

class TZfdDateEdit : public TZfdBaseEdit {
  VIVUR_CLASS(TZfdDateEdit)
 public:
  explicit TZfdDateEdit(TComponent* owner);

  bool LatinDate() const { return latinDate_; }
  void SetLatinDate(bool v);
  bool AllowDate() const { return allowDate_; }
  void SetAllowDate(bool v);
  bool AllowTime() const { return allowTime_; }
  void SetAllowTime(bool v);
  bool AllowDuration() const { return allowDuration_; }
  void SetAllowDuration(bool v);
  TZfdNoDataCalenBtn* CalenderBtn() const { return calenderBtn_; }

  bool IsFarsiShape() const override { return !latinDate_; }

  TDateTime GetDate() const;
  TDateTime GetDateTime() const;
  double GetCalendarDate() const;
  double GetCalendarDateTime() const;
  TDateTime GetTime() const;
  double GetDuration() const;
  void SetDate(TDateTime v);
  void SetDateTime(TDateTime v);
  void SetCalendarDate(double v);
  void SetTime(TDateTime v);
  void SetDuration(double v);

 protected:
  bool FilterKey(QChar& c) override;

 private:
  void BuildAllowed();
  bool latinDate_ = false, allowDate_ = true, allowTime_ = false, allowDuration_ = false;
};

class TZfdCodeEdit : public TZfdBaseEdit {
  VIVUR_CLASS(TZfdCodeEdit)
 public:
  explicit TZfdCodeEdit(TComponent* owner);

  TZfdDigitShape DigitShape() const { return digitShape_; }
  void SetDigitShape(TZfdDigitShape v) { digitShape_ = v; }
  bool AllowPattern() const { return allowPattern_; }
  void SetAllowPattern(bool v);
  TZfdNoDataEllipsisBtn* EllipsisBtn() const { return ellipsisBtn_; }

  bool IsFarsiShape() const override;
  // The text as an SQL LIKE pattern ('*' '%', '?' '_').
  QString GetCode() const;
  void SetCode(const QString& code);

 protected:
  bool FilterKey(QChar& c) override;

 private:
  TZfdDigitShape digitShape_ = dsNeutral;
  bool allowPattern_ = false;
};

// Resource texts of the range placeholders.
extern const char16_t* const SZfdRangeStart;  // "ابتدا"
extern const char16_t* const SZfdRangeEnd;    // "انتها"
