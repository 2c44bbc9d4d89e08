// The one formatter of numbers, amounts, dates, durations and codes that
// every designable control and print component shows values through, and
// the small value operations beside it: captions joined with values,
// aggregate captions, the empty-value test, number text without a field and
// the decimals of a field definition.
#pragma once

#include "controls/ZfdTypes.h"
#include "core/DataDef.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DirMarks.h"

#include <QString>
#include <QVariant>

class TField;
class TDataSetDef;

// The unit separator that follows a direction mark at the start of a
// value's text.
constexpr QChar DirMarkTail = QChar(31);

// The settings of one formatting request, as a control stores them.
struct TOrvaFormatSettings {
  int DecDigits = 0;
  bool CommaSep = false;
  TZfdNumToText NumToText = ntNone;
  TZfdCurrFormat CurrFormat = cfNone;
  bool RightToLeft = true;
  TZfdDigitShape DigitShape = dsNeutral;
  // "zero|positive|negative"; without '|' the whole text is the zero text.
  QString ZeroValue;
  TZfdNegativeNum NegativeNum = nnParentheses;
  QString DateFormat;
  bool LatinDate = false;
  QString XMLData;
  bool FixedDecimals = true;  // OmitDecZeros negated
  bool AddDirMark = true;
};

class TOrvaFormatter : public TObject {
 public:
  // `field` is the value's source; unit information comes from the dataset
  // definition (or the application's main currency) by the relation.
  TOrvaFormatter(TDDFieldDataType dataType, TField* field, TDataSetDef* dataSetDef, TUnitRelation unitRelation,
                 TField* unitField, const TOrvaFormatSettings& settings, bool forDisplay);
  ~TOrvaFormatter() override;
  TOrvaFormatter(const TOrvaFormatter&) = delete;
  TOrvaFormatter& operator=(const TOrvaFormatter&) = delete;

  // Runs the request.
  virtual void FormatValue(QString& text);

  // The request's state after FormatValue (decimals as unit information left them).
  int DecDigits() const { return decDigits_; }
  QString UnitText() const { return unitText_; }

 protected:
  virtual long double GetAsFloat();
  // The decimal text of a BCD value ("12.5", "-3").
  virtual QString GetAsBCD();
  virtual TDateTime GetAsDateTime();
  virtual double GetAsDuration();
  virtual Currency GetAsCurrency();
  virtual qint64 GetAsLargeInt();
  virtual QString GetAsText();
  // The exact decimal text ("-12345678901234567", "12.3456") of a value that
  // is held exactly (an integer or an amount in ten-thousandths); false for
  // a floating value. Sums of integers and amounts pass the 15 digits a
  // double keeps and must print exactly.
  virtual bool GetAsExactText(QString& text);

  // Path by path (each numeric one runs the words path first when asked).
  void FormatNumeric(QString& text);
  QString DatePath(const QString& typePattern);
  QString DurationPath(const QString& pattern);
  QString CodePath();

  TDDFieldDataType dataType_;
  TField* field_;
  TDataSetDef* dataSetDef_;
  int decDigits_;
  bool commaSep_;
  TZfdNumToText numToText_;
  TUnitRelation unitRelation_;
  TField* unitField_;
  TZfdCurrFormat currFormat_;
  bool rightToLeft_;
  TZfdDigitShape digitShape_;
  QString zeroText_, positiveText_, negativeText_;
  TZfdNegativeNum negativeNum_;
  QString dateFormat_;
  bool latinDate_;
  QString xmlData_;
  bool forDisplay_;
  QString unitText_;
  bool fixedDecimals_;
  bool addDirMark_;

 private:
  void Prepare();
  QString FloatPath();
  QString DecimalPath();
  // A decimal text rounded half up to the decimals, with separators and
  // sign; one that rounds to nothing gives the zero text when asked.
  QString DecimalTextPath(QString t, bool roundedZeroIsZero);
  QString CurrencyPath();
  QString IntegerPath();
  QString WordsPath();
  QString ZeroText() const;
  QString Finish(QString text, bool negative) const;
  QString AddMark(const QString& text, bool persian) const;
  bool sign_ = false;
};

// A loose value formatted with the same settings (always for display).
class TVDataFormatter : public TOrvaFormatter {
 public:
  TVDataFormatter(const QVariant& value, TDDFieldDataType dataType, TDataSetDef* dataSetDef,
                  TUnitRelation unitRelation, TField* unitField, const TOrvaFormatSettings& settings);
  void FormatValue(QString& text) override;

 protected:
  long double GetAsFloat() override;
  QString GetAsBCD() override;
  TDateTime GetAsDateTime() override;
  double GetAsDuration() override;
  Currency GetAsCurrency() override;
  qint64 GetAsLargeInt() override;
  QString GetAsText() override;
  bool GetAsExactText(QString& text) override;

 private:
  QVariant value_;
};

// The text of a bound field for a control; `decimals` follows the unit's.
void FormatFieldText(TField* field, TDataSetDef* dataSetDef, int& decimals, QString& text, bool addMark,
                     bool noPickList, bool forDisplay, const QString& xmlData, bool latinDate,
                     const QString& dateFormat, TZfdNegativeNum negativeNum, const QString& zeroValue,
                     TZfdDigitShape digitShape, bool rightToLeft, TZfdCurrFormat currFormat, TDDField* fieldDef,
                     TZfdNumToText numToText, bool fixedDecimals, bool commaSep);
// A variant of a data type; Null or unassigned gives empty text.
void FormatVariantValue(const QVariant& value, TDDFieldDataType dataType, int decimals, QString& text,
                        TDataSetDef* dataSetDef, TUnitRelation unitRelation, TField* unitField,
                        const TOrvaFormatSettings& settings);
void FormatPriceValue(Currency value, QString& text);
void FormatFeeValue(int decimals, TZfdDigitShape digitShape, QString& text, Currency value);
void FormatAmountValue(int decimals, TZfdDigitShape digitShape, QString& text, Currency value);
void FormatNumberText(int decimals, bool commaSep, TZfdDigitShape digitShape, QString& text, bool fixedDecimals,
                      long double value);
void FormatDateText(const QString& pattern, bool latin, bool addMark, QString& text, TDateTime value);
void FormatDurationText(const QString& pattern, bool latin, bool addMark, QString& text, double duration);
void FormatNowSample(const QString& pattern, bool latin, QString& text);

void ApplyFixCap(const QString& fixCap, const QString& value, TOrvAppCtrl mode, QString& text);
void ApplyFixCapLines(const QString& fixCap, const QString& value, TOrvAppCtrl mode, QString& text);
void ApplyFixCapPair(const QString& fixCap, const QString& value1, const QString& value2, QString& text);
void AggOpCaption(TZfdAggOp op, QString& text);
bool IsEmptyValue(const QVariant& value, TDDFieldDataType dataType);
void GetFieldDecDigits(TDDField* fieldDef, const QString& xmlData, int& decimals);
TZfdDigitShape ResolveDigitShape(bool rightToLeft, TZfdDigitShape digitShape);

// The pick-list captions of the bits set in `bits`, joined by " + ".
void BitSetToPickText(const TDDField* fieldDef, QString& text, qint64 bits);
