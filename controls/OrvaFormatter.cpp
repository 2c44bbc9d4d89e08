/*
 * Turns dataset fields and loose values into text for display or editing: numbers, amounts, words,
 * dates, durations, codes and pick-list captions. FormatFieldText and FormatVariantValue gather
 * the settings, build a formatter and call FormatValue, which chooses a path by data type. For
 * numbers, Prepare must run first, because it settles digit shape, unit and decimals; the digit
 * paths then end in Finish, which adds direction mark, unit and sign. TVDataFormatter replaces the
 * getters, so the same paths serve a QVariant without a field. The remaining functions format
 * single values or build captions.
 */
#include "controls/OrvaFormatter.h"

#include "core/DataSetDef.h"
#include "core/NumberWords.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"

#include <cmath>

namespace {

// The application's separators are ',' and '.' for one request and come
// back afterwards, also when the request fails.
class SeparatorGuard {
 public:
  // Both old values are saved before either is overwritten. The numeric paths search their text
  // for a literal '.', which a locale with another decimal separator would not give them.
  SeparatorGuard() : thousand_(FormatSettings().ThousandSeparator), decimal_(FormatSettings().DecimalSeparator) {
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    FormatSettings().DecimalSeparator = QLatin1Char('.');
  }
  ~SeparatorGuard() {
    FormatSettings().ThousandSeparator = thousand_;
    FormatSettings().DecimalSeparator = decimal_;
  }
  // A copy would restore the separators a second time, at the wrong moment.
  SeparatorGuard(const SeparatorGuard&) = delete;
  SeparatorGuard& operator=(const SeparatorGuard&) = delete;

 private:
  QChar thousand_, decimal_;
};

bool IsNumericType(TDDFieldDataType t) {
  return t == dftInteger || t == dftFloat || t == dftBCD || t == dftCurrency || t == dftLargeInt;
}

// Commas every three characters left of the point (or of the end).
QString InsertSeparators(QString s) {
  int p = s.indexOf(QLatin1Char('.'));
  if (p < 0) p = s.size();
  while ((p -= 3) > 0) s.insert(p, QLatin1Char(','));
  return s;
}

// Two decimals give "0.00" when fixed and "0.##" when not, where '#' leaves out trailing zeros.
// Without decimals the pattern is "0", with no point.
QString DigitPattern(int decimals, bool fixed) {
  QString pattern = QStringLiteral("0");
  if (decimals > 0) pattern += QLatin1Char('.') + QString(decimals, fixed ? QLatin1Char('0') : QLatin1Char('#'));
  return pattern;
}

bool ApplicationIsRightToLeft() { return ApplicationBiDiMode() != bdLeftToRight; }

// The text the dataset's field type stands for, when no definition says it.
TDDFieldDataType DataTypeOfField(const TField* f) {
  switch (f->DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
      return dftInteger;
    case TFieldType::ftLargeint:
      return dftLargeInt;
    case TFieldType::ftFloat:
      return dftFloat;
    case TFieldType::ftCurrency:
      return dftCurrency;
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
      return dftBCD;
    case TFieldType::ftDate:
      return dftDate;
    case TFieldType::ftTime:
      return dftTime;
    case TFieldType::ftDateTime:
      return dftDateTime;
    case TFieldType::ftBoolean:
      return dftBoolean;
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
      return dftMemo;
    case TFieldType::ftWideString:
      return dftWideString;
    // Types not listed are handled as plain strings, so they get the field's own text and no
    // number or date formatting.
    default:
      return dftString;
  }
}

void MainCurrencyInf(int& decimals, QString& unit) {
  IDDAppServices* app = DDAppServices();
  // Without the application's services there are no decimals to go by, so the request fails
  // instead of showing an amount at a guessed scale.
  if (!app) throw Exception(QStringLiteral("Sys Error: the application's main currency is not available"));
  app->GetMainCurrInf(decimals, unit);
}

// Doubles are left out on purpose: ExactTextOf then declines them and the caller takes the
// floating-point route.
bool IsIntegralVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

// The exact decimal text of an integral or amount value (null reads 0).
bool ExactTextOf(const QVariant& v, QString& text) {
  // A null counts as an exact zero and returns true, so it ends up as the zero text.
  if (v.isNull() || !v.isValid()) {
    text = QStringLiteral("0");
    return true;
  }
  if (v.userType() == qMetaTypeId<Currency>()) {
    text = v.value<Currency>().toString();
    return true;
  }
  if (!IsIntegralVariant(v)) return false;
  // Unsigned 64-bit values are read as unsigned, because those above the signed maximum would
  // otherwise turn negative.
  text = v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong ? QString::number(v.toULongLong())
                                                                              : QString::number(v.toLongLong());
  return true;
}

// The dataset field holding a definition's unit or currency id.
TField* UnitFieldOf(const TDDField* def, const TField* field) {
  if (!def || def->UnitIdFieldName().isEmpty()) return nullptr;
  // The given field's dataset comes first; without a field, the one the definition is bound to is
  // used. If neither leads to a dataset the result is null, which callers treat as "no unit
  // known".
  TDataSet* ds = field ? field->DataSet() : def->BoundField() ? def->BoundField()->DataSet() : nullptr;
  return ds ? ds->FindField(def->UnitIdFieldName()) : nullptr;
}

}  // namespace

// ---- TOrvaFormatter

TOrvaFormatter::TOrvaFormatter(TDDFieldDataType dataType, TField* field, TDataSetDef* dataSetDef,
                               TUnitRelation unitRelation, TField* unitField, const TOrvaFormatSettings& s,
                               bool forDisplay)
    : dataType_(dataType),
      field_(field),
      dataSetDef_(dataSetDef),
      decDigits_(s.DecDigits),
      commaSep_(s.CommaSep),
      numToText_(s.NumToText),
      unitRelation_(unitRelation),
      unitField_(unitField),
      currFormat_(s.CurrFormat),
      rightToLeft_(s.RightToLeft),
      digitShape_(s.DigitShape),
      negativeNum_(s.NegativeNum),
      dateFormat_(s.DateFormat),
      latinDate_(s.LatinDate),
      xmlData_(s.XMLData),
      forDisplay_(forDisplay),
      fixedDecimals_(s.FixedDecimals),
      addDirMark_(s.AddDirMark) {
  // ZeroValue holds up to three texts, for zero, positive and negative. "none|credit|debit|late"
  // gives "none", "credit" and "debit|late"; parts that are absent become empty strings.
  const QStringList parts = s.ZeroValue.split(QLatin1Char('|'));
  zeroText_ = parts.value(0);
  positiveText_ = parts.value(1);
  // The rest, '|' included, is the negative text.
  negativeText_ = parts.size() > 2 ? s.ZeroValue.section(QLatin1Char('|'), 2) : QString();
}

TOrvaFormatter::~TOrvaFormatter() = default;

long double TOrvaFormatter::GetAsFloat() {
  // An aggregate is read through its variant, so a null has to be caught here and counted as 0.
  // The getters below follow the same rule.
  if (field_->FieldKind == TFieldKind::fkAggregate) {
    const QVariant v = field_->Value();
    if (v.isNull()) return 0;
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>().toDouble();
    return v.toDouble();
  }
  return field_->AsFloat();
}

QString TOrvaFormatter::GetAsBCD() {
  if (field_->FieldKind == TFieldKind::fkAggregate && field_->Value().isNull()) return QStringLiteral("0");
  // The text comes by way of Currency, so it carries at most four decimals.
  return field_->AsCurrency().toString();
}

TDateTime TOrvaFormatter::GetAsDateTime() {
  if (field_->FieldKind == TFieldKind::fkAggregate && field_->Value().isNull()) return 0;
  return field_->AsDateTime();
}

double TOrvaFormatter::GetAsDuration() {
  if (field_->FieldKind == TFieldKind::fkAggregate && field_->Value().isNull()) return 0;
  return double(field_->AsFloat());
}

Currency TOrvaFormatter::GetAsCurrency() {
  if (field_->FieldKind == TFieldKind::fkAggregate) {
    const QVariant v = field_->Value();
    if (v.isNull()) return Currency();
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    // Whole numbers go straight to Currency; a detour through double would lose digits in values
    // above 2^53.
    if (IsIntegralVariant(v)) return Currency::fromInt64(v.toLongLong());
    return Currency::fromDouble(v.toDouble());
  }
  return field_->AsCurrency();
}

qint64 TOrvaFormatter::GetAsLargeInt() {
  // A null variant converts to 0, so no separate test is needed here.
  if (field_->FieldKind == TFieldKind::fkAggregate) return field_->Value().toLongLong();
  return field_->AsLargeInt();
}

QString TOrvaFormatter::GetAsText() { return forDisplay_ ? field_->DisplayText() : field_->Text(); }

// Returns false when the field has no exact decimal form, for example a float; FloatPath then
// formats the floating-point value. A null field yields "0" and true.
bool TOrvaFormatter::GetAsExactText(QString& text) {
  if (field_->FieldKind == TFieldKind::fkAggregate) return ExactTextOf(field_->Value(), text);
  if (field_->IsNull()) return ExactTextOf(QVariant(), text);
  switch (field_->DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
      return ExactTextOf(qlonglong(field_->AsLargeInt()), text);
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
      return ExactTextOf(QVariant::fromValue(field_->AsCurrency()), text);
    default:
      return false;
  }
}

// Settles what the numeric paths depend on and must run once before them. The order counts: edit
// text drops its decorations first, then the unit lookup may replace the decimals, and only then
// is their range checked.
void TOrvaFormatter::Prepare() {
  if (digitShape_ == dsNeutral) digitShape_ = rightToLeft_ ? dsFarsi : dsLatin;
  // Text for editing stays a bare number with a minus sign, without words, parentheses or unit.
  if (!forDisplay_) {
    numToText_ = ntNone;
    negativeNum_ = nnMinusSign;
    currFormat_ = cfNone;
  }
  unitText_.clear();
  // A unit-based value with no definition or no unit field has nothing to look up, so it keeps the
  // decimals the caller gave.
  const bool unitBasedWithoutUnit = unitRelation_ == urUnitBased && (!dataSetDef_ || !unitField_);
  if (!unitBasedWithoutUnit) {
    const bool byUnit = unitRelation_ == urMainCurrBased || unitRelation_ == urOtherCurrBased ||
                        unitRelation_ == urUnitBased;
    if (dataSetDef_ && byUnit) {
      // A value without a field finds its dataset through the unit field; the lookup gets null
      // when there is neither.
      TDataSet* ds = field_ ? field_->DataSet() : unitField_ ? unitField_->DataSet() : nullptr;
      // unitText_ and decDigits_ are passed to be filled in, so the caller's decimals are only a
      // starting value here.
      dataSetDef_->GetUnitInf(ds, field_, unitText_, decDigits_, xmlData_, unitField_, unitRelation_);
    } else if (unitRelation_ == urMainCurrBased && !dataSetDef_) {
      // The main currency can be found without a definition, which is the case FormatPriceValue
      // relies on.
      MainCurrencyInf(decDigits_, unitText_);
    }
  }
  if (decDigits_ < 0 || decDigits_ > 9)
    throw Exception(QStringLiteral("DecDigits out of range (0..9) - illegal value = %1").arg(decDigits_));
}

// The caller's own zero text applies to display only. Otherwise fixed decimals show in the zero
// too: two of them give "0.00", none gives "0".
QString TOrvaFormatter::ZeroText() const {
  if (forDisplay_ && !zeroText_.isEmpty()) return zeroText_;
  if (fixedDecimals_ && decDigits_ > 0) return QStringLiteral("0.") + QString(decDigits_, QLatin1Char('0'));
  return QStringLiteral("0");
}

QString TOrvaFormatter::AddMark(const QString& text, bool persian) const {
  // Empty text gets no mark, so it stays recognisably empty for the callers.
  if (!addDirMark_ || text.isEmpty()) return text;
  return QString(persian ? RLMChar : LRMChar) + DirMarkTail + text;
}

// Takes digits without their sign and dresses them from the inside out: separators, direction
// mark, unit, then sign. The sign comes last so that parentheses enclose the unit as well:
// "1,234.5" with a right spaced unit "kg" becomes "(1,234.5 kg)" in Latin shape without a mark.
QString TOrvaFormatter::Finish(QString text, bool negative) const {
  if (digitShape_ == dsFarsi) {
    // The point is replaced before the commas, so a separator put in by the next line cannot be
    // mistaken for a point. Both come before the unit is added, whose own dots and commas must
    // stay.
    text.replace(QLatin1Char('.'), QLatin1Char('/'));
    text.replace(QLatin1Char(','), SolarFormatSettings().ThousandSeparator);
  }
  text = AddMark(text, digitShape_ == dsFarsi);
  if (!unitText_.isEmpty()) {
    switch (currFormat_) {
      case cfRight:
        text += unitText_;
        break;
      case cfLeft:
        text = unitText_ + text;
        break;
      case cfRightSpaced:
        text += QLatin1Char(' ') + unitText_;
        break;
      case cfLeftSpaced:
        text = unitText_ + QLatin1Char(' ') + text;
        break;
      case cfNone:
        break;
    }
  }
  if (negative) {
    switch (negativeNum_) {
      case nnParentheses:
        return QLatin1Char('(') + text + QLatin1Char(')');
      case nnMinusSign:
        return QLatin1Char('-') + text;
      case nnBlank:
        // A negative value disappears completely here, unit and direction mark included.
        return QString();
      case nnAbsolute:
        break;
    }
  }
  return text;
}

QString TOrvaFormatter::FloatPath() {
  QString exact;
  // Whole numbers and amounts are rounded on their decimal digits and never pass through floating
  // point, where large values could change.
  if (GetAsExactText(exact)) return DecimalTextPath(exact, true);
  const long double x = GetAsFloat();
  if (x == 0) return Finish(ZeroText(), false);
  // Only the size is formatted; the sign is taken from x at the end and left to Finish.
  QString t = FormatFloat(DigitPattern(decDigits_, fixedDecimals_), std::fabs(x));
  // A value that rounds to nothing shows as zero, never as a signed zero.
  if (t.count(QLatin1Char('0')) + t.count(QLatin1Char('.')) == t.size()) return Finish(ZeroText(), false);
  if (commaSep_) t = InsertSeparators(t);
  return Finish(t, x < 0);
}

// False keeps an amount that rounds to nothing apart from a true zero: 0.004 at two fixed decimals
// shows "0.00", not the caller's zero text.
QString TOrvaFormatter::DecimalPath() { return DecimalTextPath(GetAsBCD(), false); }

// Works on plain decimal text with an optional leading minus and '.' as the point, and rounds it
// without converting it to a number. Empty text stays empty.
QString TOrvaFormatter::DecimalTextPath(QString t, bool roundedZeroIsZero) {
  if (t.isEmpty()) return QString();
  if (t == QLatin1String("0")) return Finish(ZeroText(), false);
  bool negative = false;
  if (t.startsWith(QLatin1Char('-'))) {
    negative = true;
    t.remove(0, 1);
  }
  // A point is added to whole numbers so that the position arithmetic below holds for them too; it
  // is taken off again if no decimals follow.
  if (!t.contains(QLatin1Char('.'))) t += QLatin1Char('.');
  const int point = t.indexOf(QLatin1Char('.'));
  const int decimals = t.size() - point - 1;
  if (decimals > decDigits_) {
    // Half up on the digits: the first dropped digit decides, the carry
    // runs left past the point and may add a leading 1.
    const bool up = t.at(point + decDigits_ + 1) >= QLatin1Char('5');
    // For "9.996" at two decimals the dropped digit is 6, so "9.99" is raised: both nines after
    // the point turn to 0, the one before it too, and a 1 is put in front, giving "10.00". At no
    // decimals "2.5" is cut to "2." and becomes "3".
    t.truncate(point + decDigits_ + 1);
    if (up) {
      int i = t.size() - 1;
      for (; i >= 0; --i) {
        // The carry steps over the point, which keeps its place.
        if (t.at(i) == QLatin1Char('.')) continue;
        if (t.at(i) == QLatin1Char('9')) {
          t[i] = QLatin1Char('0');
          continue;
        }
        t[i] = QChar(t.at(i).unicode() + 1);
        break;
      }
      // The index runs below 0 only when each digit left was a 9.
      if (i < 0) t.prepend(QLatin1Char('1'));
    }
  } else if (decimals < decDigits_ && fixedDecimals_) {
    t += QString(decDigits_ - decimals, QLatin1Char('0'));
  }
  // Zeros are dropped only while a point is present; without that test "100" would shrink to "1".
  if (!fixedDecimals_)
    while (t.endsWith(QLatin1Char('0')) && t.contains(QLatin1Char('.'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  // A value that rounds to nothing is never a signed zero. A number shows
  // the zero text then; a decimal its rounded digits ("0", "0.00"), since
  // it is not zero.
  if (t.count(QLatin1Char('0')) + t.count(QLatin1Char('.')) == t.size())
    return Finish(roundedZeroIsZero ? ZeroText() : t, false);
  if (commaSep_) t = InsertSeparators(t);
  return Finish(t, negative);
}

// An amount is shown at the scale it is stored at, money and quantities
// alike: 12,345 rials are the Currency 12345.0000 from the database to the
// screen, the print and the workbook. Its four stored decimals are never
// rounded away; trailing zeros go down to the unit's decimals.
QString TOrvaFormatter::CurrencyPath() {
  // Currency holds four decimals, so the unit's count is limited to 0 to 4 here, which also keeps
  // the allowance below from going negative.
  if (decDigits_ < 0) decDigits_ = 0;
  if (decDigits_ > 4) decDigits_ = 4;
  QString t = GetAsCurrency().toFixed(4);
  // With four decimals always written, this one text stands for zero, and nothing is rounded
  // before the test.
  if (t == QLatin1String("0.0000")) return Finish(ZeroText(), false);
  bool negative = false;
  if (t.startsWith(QLatin1Char('-'))) {
    negative = true;
    t.remove(0, 1);
  }
  // At two decimals, up to two trailing zeros may go: "12.5000" becomes "12.50", while "12.3456"
  // ends in no zero and keeps all four digits.
  const int allowance = 4 - decDigits_;
  for (int i = 0; i < allowance && t.endsWith(QLatin1Char('0')); ++i) t.chop(1);
  // At no decimals all four zeros go, and "12345." loses its point.
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  // Without fixed decimals the remaining zeros go as well: "12.50" becomes "12.5".
  if (!fixedDecimals_) {
    while (t.contains(QLatin1Char('.')) && t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  if (commaSep_) t = InsertSeparators(t);
  return Finish(t, negative);
}

QString TOrvaFormatter::IntegerPath() {
  QString t = QString::number(GetAsLargeInt());
  if (t == QLatin1String("0")) return Finish(ZeroText(), false);
  bool negative = false;
  if (t.startsWith(QLatin1Char('-'))) {
    // The sign is cut from the text rather than by negating the number, because the smallest
    // 64-bit value has no positive counterpart.
    negative = true;
    t.remove(0, 1);
  }
  if (commaSep_) t = InsertSeparators(t);
  return Finish(t, negative);
}

// Writes the number as words, letters or numerals, or as one of the three ZeroValue texts. It does
// not go through Finish, so it applies the unit and the negative style itself, with no direction
// mark or digit replacement.
QString TOrvaFormatter::WordsPath() {
  long double x;
  switch (dataType_) {
    case dftCurrency:
      x = GetAsCurrency().toLongDouble();
      break;
    case dftBCD:
      x = Currency::fromString(GetAsBCD()).toLongDouble();
      break;
    case dftLargeInt:
      x = GetAsLargeInt();
      break;
    default:
      x = GetAsFloat();
      break;
  }
  TZfdNumToText kind = numToText_;
  // The mixed kind follows the reading direction, so the tests below need to know only the
  // definite kinds.
  if (kind == ntFarsiLatin) kind = rightToLeft_ ? ntFarsi : ntLatin;
  // Here the number itself is not shown: with "settled|credit|debit" the value -5 gives "debit".
  // It returns before the negative style and the unit are considered.
  if (kind == ntZeroStr) return x == 0 ? zeroText_ : x > 0 ? positiveText_ : negativeText_;
  bool parentheses = false;
  if (x < 0) {
    if (negativeNum_ == nnBlank) return QString();
    // For these two styles the sign is removed before conversion, and parentheses are added at the
    // end if asked for. With a minus sign style x is passed on still negative.
    if (negativeNum_ == nnParentheses || negativeNum_ == nnAbsolute) {
      parentheses = negativeNum_ == nnParentheses;
      x = -x;
    }
  }
  // A zero text set by the caller takes the place of the words for zero, but still receives the
  // unit below.
  QString text;
  if (x == 0 && !zeroText_.isEmpty())
    text = zeroText_;
  else if (kind == ntFarsi || kind == ntLatin)
    text = FloatToWords(kind == ntFarsi, decDigits_, !fixedDecimals_, x);
  else if (kind == ntAbjad)
    text = NumberToAbjad(x);
  else
    text = NumberToRoman(x);
  // Both the spaced and the unspaced styles put a blank here, unlike in Finish, so that the unit
  // does not run into the last word.
  if (!unitText_.isEmpty()) {
    if (currFormat_ == cfRight || currFormat_ == cfRightSpaced) text += QLatin1Char(' ') + unitText_;
    if (currFormat_ == cfLeft || currFormat_ == cfLeftSpaced) text = unitText_ + QLatin1Char(' ') + text;
  }
  return parentheses ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

void TOrvaFormatter::FormatNumeric(QString& text) {
  // Plain integers carry neither unit nor decimals. Both are cleared before Prepare, so that its
  // unit lookup is skipped and cannot bring decimals back.
  if (dataType_ == dftInteger) {
    unitRelation_ = urNone;
    decDigits_ = 0;
  }
  // Lives until the function returns, so it covers Prepare and whichever path is taken, even when
  // one of them throws.
  SeparatorGuard guard;
  Prepare();
  // Tested after Prepare, which switches words off for edit text.
  if (numToText_ != ntNone) {
    text = WordsPath();
    return;
  }
  switch (dataType_) {
    case dftBCD:
      text = DecimalPath();
      break;
    case dftCurrency:
      text = CurrencyPath();
      break;
    case dftLargeInt:
      text = IntegerPath();
      break;
    default:
      text = FloatPath();
      break;
  }
}

QString TOrvaFormatter::DatePath(const QString& typePattern) {
  // A custom date format is for display; edit text keeps the pattern of its data type.
  const QString pattern = forDisplay_ && !dateFormat_.isEmpty() ? dateFormat_ : typePattern;
  const TDateTime x = GetAsDateTime();
  // The solar branch converts the day to the solar calendar first and formats the result. The
  // direction mark follows the calendar chosen, not the digit shape.
  const QString t = latinDate_ ? FormatDateTime(pattern, x) : FormatSolarDateTime(pattern, DateTimeToSolar(x));
  return AddMark(t, !latinDate_);
}

QString TOrvaFormatter::DurationPath(const QString& pattern) {
  const QString t = FormatDuration(pattern, latinDate_ ? FormatSettings() : SolarFormatSettings(), GetAsDuration());
  return AddMark(t, !latinDate_);
}

QString TOrvaFormatter::CodePath() {
  // Codes do not pass through Prepare, so the neutral shape is settled here; it decides only which
  // direction mark is added.
  if (digitShape_ == dsNeutral) digitShape_ = rightToLeft_ ? dsFarsi : dsLatin;
  QString t = GetAsText();
  // The SQL wildcards are shown in their familiar form: "12%_" reads "12*?".
  t.replace(QLatin1Char('%'), QLatin1Char('*'));
  t.replace(QLatin1Char('_'), QLatin1Char('?'));
  return AddMark(t, digitShape_ == dsFarsi);
}

void TOrvaFormatter::FormatValue(QString& text) {
  if (IsNumericType(dataType_)) {
    FormatNumeric(text);
    return;
  }
  switch (dataType_) {
    case dftDate:
      text = DatePath(QStringLiteral("ddddd"));
      break;
    case dftTime:
      text = DatePath(QStringLiteral("t"));
      break;
    case dftDateTime: {
      // A value without a time of day (a voucher's date) shows as a date:
      // no " - 0:00" after it.
      const TDateTime x = GetAsDateTime();
      // The whole part of a TDateTime counts days and the fraction is the time: 45000.25 has the
      // time 6:00 and gets the long pattern, 45000 only the date.
      const bool timed = x != std::floor(x);
      text = DatePath(timed ? QStringLiteral("ddddd\" - \"t") : QStringLiteral("ddddd"));
      break;
    }
    case dftDuration:
      text = DurationPath(QStringLiteral("hh:mm:ss"));
      break;
    case dftCode:
      text = CodePath();
      break;
    case dftMemo:
    case dftAnsiMemo:
      text = field_->AsString();
      break;
    default:
      text = GetAsText();
      break;
  }
}

// ---- TVDataFormatter

TVDataFormatter::TVDataFormatter(const QVariant& value, TDDFieldDataType dataType, TDataSetDef* dataSetDef,
                                 TUnitRelation unitRelation, TField* unitField, const TOrvaFormatSettings& settings)
    : TOrvaFormatter(dataType, nullptr, dataSetDef, unitRelation, unitField, settings, true), value_(value) {}

// The base class is built with a null field here, so the getters its paths call must read value_
// instead. A getter added to the base that reads field_ needs a replacement here as well.
long double TVDataFormatter::GetAsFloat() {
  if (value_.userType() == qMetaTypeId<Currency>()) return value_.value<Currency>().toLongDouble();
  return value_.toDouble();
}

QString TVDataFormatter::GetAsBCD() {
  QString exact;
  // Whole numbers and amounts keep their exact text; other values, such as doubles, are brought to
  // Currency's four decimals first.
  return ExactTextOf(value_, exact) ? exact : GetAsCurrency().toString();
}

bool TVDataFormatter::GetAsExactText(QString& text) { return ExactTextOf(value_, text); }

// Takes the variant as a number of days with the time as fraction, the same form TDateTime has.
TDateTime TVDataFormatter::GetAsDateTime() { return value_.toDouble(); }

double TVDataFormatter::GetAsDuration() { return double(GetAsFloat()); }

Currency TVDataFormatter::GetAsCurrency() {
  if (value_.userType() == qMetaTypeId<Currency>()) return value_.value<Currency>();
  if (IsIntegralVariant(value_)) return Currency::fromInt64(value_.toLongLong());
  return Currency::fromDouble(value_.toDouble());
}

qint64 TVDataFormatter::GetAsLargeInt() { return value_.toLongLong(); }

QString TVDataFormatter::GetAsText() {
  if (value_.userType() == qMetaTypeId<Currency>()) return value_.value<Currency>().toString();
  return value_.toString();
}

// Handles the types whose treatment differs for a loose value and leaves the others to the base
// class.
void TVDataFormatter::FormatValue(QString& text) {
  if (dataType_ == dftBoolean) {
    text = value_.toBool() ? QStringLiteral("بلي") : QStringLiteral("خير");
    return;
  }
  if (dataType_ == dftDuration) {
    // A duration uses the pattern "t" here, where a field's duration uses "hh:mm:ss".
    text = DurationPath(QStringLiteral("t"));
    return;
  }
  // Must be caught here: the base class reads a memo directly from field_, which is null in this
  // class.
  if (dataType_ == dftMemo || dataType_ == dftAnsiMemo) {
    text = GetAsText();
    return;
  }
  TOrvaFormatter::FormatValue(text);
}

// ---- operations

void FormatFieldText(TField* field, TDataSetDef* dataSetDef, int& decimals, QString& text, bool addMark,
                     bool noPickList, bool forDisplay, const QString& xmlData, bool latinDate,
                     const QString& dateFormat, TZfdNegativeNum negativeNum, const QString& zeroValue,
                     TZfdDigitShape digitShape, bool rightToLeft, TZfdCurrFormat currFormat, TDDField* fieldDef,
                     TZfdNumToText numToText, bool fixedDecimals, bool commaSep) {
  // Empty text is the answer for no field, for a null value and for an aggregate whose dataset has
  // aggregates switched off. These early exits leave decimals as the caller set it.
  text.clear();
  if (!field) return;
  const bool aggregate = field->FieldKind == TFieldKind::fkAggregate;
  if (aggregate)
    if (auto* cds = dynamic_cast<TClientDataSet*>(field->DataSet()); cds && !cds->AggregatesActive()) return;
  // A field with its own text handler decides its text itself, so none of the settings passed in
  // apply.
  if (field->OnGetText) {
    text = forDisplay ? field->DisplayText() : field->Text();
    return;
  }
  // Only an ordinary field stops here; a null aggregate goes on and is formatted as zero.
  if (!aggregate && field->IsNull()) return;
  if (fieldDef && fieldDef->GetEditStyle() == desCheckList) {
    // The field's integer is read as a set of bits, one for each checked item.
    BitSetToPickText(fieldDef, text, qint64(field->AsInteger()));
    return;
  }
  // Replaces a stored value by its caption, matching by position: values "1", "2" with captions
  // "a", "b" turn "2" into "b". A value that is not listed, or has no caption at its position,
  // falls through to normal formatting.
  if (fieldDef && !noPickList &&
      (fieldDef->GetEditStyle() == desPickList || fieldDef->GetEditStyle() == desPickListOnly) &&
      fieldDef->ValueList()->Count() > 0) {
    const int i = fieldDef->ValueList()->IndexOf(forDisplay ? field->DisplayText() : field->Text());
    if (i >= 0 && i < fieldDef->PickList()->Count()) {
      text = fieldDef->PickList()->Strings(i);
      return;
    }
  }
  const TUnitRelation relation = fieldDef ? fieldDef->UnitRelation() : urNone;
  TField* unitField = UnitFieldOf(fieldDef, field);
  // With the unit unknown, all four decimals an amount can hold are allowed, so none is hidden.
  // Prepare leaves this number alone in the same case.
  if (relation == urUnitBased && !unitField) decimals = 4;
  TOrvaFormatSettings s;
  s.DecDigits = decimals;
  s.CommaSep = commaSep;
  s.NumToText = numToText;
  s.CurrFormat = currFormat;
  s.RightToLeft = rightToLeft;
  s.DigitShape = digitShape;
  s.ZeroValue = zeroValue;
  s.NegativeNum = negativeNum;
  s.DateFormat = dateFormat;
  s.LatinDate = latinDate;
  s.XMLData = xmlData;
  s.FixedDecimals = fixedDecimals;
  s.AddDirMark = addMark;
  TOrvaFormatter f(fieldDef ? fieldDef->DataType() : DataTypeOfField(field), field, dataSetDef, relation, unitField,
                   s, forDisplay);
  f.FormatValue(text);
  // Hands back the decimals really used, which the unit lookup or the data type may have changed.
  decimals = f.DecDigits();
}

void FormatVariantValue(const QVariant& value, TDDFieldDataType dataType, int decimals, QString& text,
                        TDataSetDef* dataSetDef, TUnitRelation unitRelation, TField* unitField,
                        const TOrvaFormatSettings& settings) {
  text.clear();
  if (value.isNull() || !value.isValid()) return;
  TOrvaFormatSettings s = settings;
  // The separate argument wins over the count inside the settings.
  s.DecDigits = decimals;
  TVDataFormatter f(value, dataType, dataSetDef, unitRelation, unitField, s);
  f.FormatValue(text);
}

namespace {

// Sets what all money texts share: grouping, parentheses for negatives, a direction mark and no
// unit text. The settings come by value, so the caller's copy is not touched. With no definition
// or unit field, only urMainCurrBased leads to a lookup of the decimals.
void FormatMoney(Currency value, TUnitRelation relation, TOrvaFormatSettings s, QString& text) {
  s.CommaSep = true;
  s.NegativeNum = nnParentheses;
  s.AddDirMark = true;
  s.RightToLeft = ApplicationIsRightToLeft();
  s.CurrFormat = cfNone;
  TVDataFormatter f(QVariant::fromValue(value), dftCurrency, nullptr, relation, nullptr, s);
  f.FormatValue(text);
}

}  // namespace

void FormatPriceValue(Currency value, QString& text) {
  TOrvaFormatSettings s;
  // Only a starting value: the main currency supplies the real count in Prepare, and the call
  // throws if the application's services are not there.
  s.DecDigits = 0;
  s.FixedDecimals = false;
  s.DigitShape = dsNeutral;
  FormatMoney(value, urMainCurrBased, s, text);
}

void FormatFeeValue(int decimals, TZfdDigitShape digitShape, QString& text, Currency value) {
  TOrvaFormatSettings s;
  s.DecDigits = decimals;
  // Trailing zeros are filled up to the given count: 12.5 at two decimals shows "12.50", and -12.5
  // the same in parentheses.
  s.FixedDecimals = true;
  s.DigitShape = digitShape;
  FormatMoney(value, urNone, s, text);
}

void FormatAmountValue(int decimals, TZfdDigitShape digitShape, QString& text, Currency value) {
  TOrvaFormatSettings s;
  s.DecDigits = decimals;
  s.FixedDecimals = true;
  s.DigitShape = digitShape;
  // Without a unit field this relation makes Prepare keep the decimals passed in.
  FormatMoney(value, urUnitBased, s, text);
}

// Formats a bare number outside the formatter classes. No SeparatorGuard is active, so the text
// comes with the application's own separators, which are read from the settings below.
void FormatNumberText(int decimals, bool commaSep, TZfdDigitShape digitShape, QString& text, bool fixedDecimals,
                      long double value) {
  text = FormatFloat(DigitPattern(decimals, fixedDecimals), value);
  const QChar appPoint = FormatSettings().DecimalSeparator;
  const bool persian = digitShape == dsFarsi || (digitShape == dsNeutral && ApplicationIsRightToLeft());
  if (persian) text.replace(appPoint, QLatin1Char('/'));
  if (!commaSep) return;
  const QChar sep = persian ? SolarFormatSettings().ThousandSeparator : QLatin1Char(',');
  const QChar point = persian ? QLatin1Char('/') : QLatin1Char('.');
  text.remove(FormatSettings().ThousandSeparator);
  if (sep != FormatSettings().ThousandSeparator) text.remove(sep);
  // The sign is counted so that no separator lands next to it: "-123456" gets one at position 4,
  // giving "-123,456", and the next step would reach 1, the first digit, so the loop ends.
  const int first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  int p = text.indexOf(point);
  if (p < 0) p = text.size();
  // At least one digit stays before each separator; none follows the sign.
  while (p - 3 > first) {
    p -= 3;
    text.insert(p, sep);
  }
}

void FormatDateText(const QString& pattern, bool latin, bool addMark, QString& text, TDateTime value) {
  text = latin ? FormatDateTime(pattern, value) : FormatSolarDateTime(pattern, DateTimeToSolar(value));
  // The mark is put only before real text, so an empty result stays empty.
  if (addMark && !text.isEmpty()) text = QString(latin ? LRMChar : RLMChar) + DirMarkTail + text;
}

void FormatDurationText(const QString& pattern, bool latin, bool addMark, QString& text, double duration) {
  text = FormatDuration(pattern, latin ? FormatSettings() : SolarFormatSettings(), duration);
  if (addMark && !text.isEmpty()) text = QString(latin ? LRMChar : RLMChar) + DirMarkTail + text;
}

void FormatNowSample(const QString& pattern, bool latin, QString& text) {
  // An empty pattern gives an empty sample and does not reach the date functions.
  if (pattern.isEmpty()) {
    text.clear();
    return;
  }
  FormatDateText(pattern, latin, true, text, Now());
}

namespace {

// "Total" and "5" need a blank between them; "Total " already has one, and after '|' none is
// wanted because the line functions turn that into a line break.
bool JoinsWithSpace(const QString& fixCap, const QString& value) {
  return !fixCap.isEmpty() && !value.isEmpty() && !fixCap.endsWith(QLatin1Char(' ')) &&
         !fixCap.endsWith(QLatin1Char('|'));
}

// The caption with its first '$' replaced by the value.
QString PlaceAtDollar(const QString& fixCap, const QString& value) {
  // The caller must have made sure that a '$' is there. Without one, left and mid would each
  // return the whole caption and it would appear twice.
  const int at = fixCap.indexOf(QLatin1Char('$'));
  return fixCap.left(at) + value + fixCap.mid(at + 1);
}

}  // namespace

void ApplyFixCap(const QString& fixCap, const QString& value, TOrvAppCtrl mode, QString& text) {
  QString v = value;
  // Both modes give nothing for an empty value. This test must come before the value is cleared
  // for the caption-only mode.
  if ((mode == nacHideIfEmpty || mode == nacShowFixCapIfNotEmpty) && v.isEmpty()) {
    text.clear();
    return;
  }
  // In this mode the value only decides whether the caption appears and is not shown itself: "Paid
  // $" with any value gives "Paid ".
  if (mode == nacShowFixCapIfNotEmpty) v.clear();
  if (fixCap.isEmpty()) {
    text = v;
    return;
  }
  if (fixCap.contains(QLatin1Char('$')))
    text = PlaceAtDollar(fixCap, v);
  else
    text = fixCap + (JoinsWithSpace(fixCap, v) ? QStringLiteral(" ") : QString()) + v;
}

void ApplyFixCapLines(const QString& fixCap, const QString& value, TOrvAppCtrl mode, QString& text) {
  ApplyFixCap(fixCap, value, mode, text);
  // Runs on the joined text, so a '|' inside the value becomes a line break as well.
  text.replace(QLatin1Char('|'), QChar(13));
}

// Fills two places in a caption and adds those that are missing at its end: "From" with "a" and
// "b" grows to "From $ $" and gives "From a b".
void ApplyFixCapPair(const QString& fixCap, const QString& value1, const QString& value2, QString& text) {
  QString f = fixCap;
  if (!f.contains(QLatin1Char('$'))) f += (JoinsWithSpace(f, value1) ? QStringLiteral(" $") : QStringLiteral("$"));
  if (f.count(QLatin1Char('$')) < 2) f += (JoinsWithSpace(f, value2) ? QStringLiteral(" $") : QStringLiteral("$"));
  // The second place is filled first. Done the other way round, a '$' inside value1 would be taken
  // for the second place.
  const int second = f.indexOf(QLatin1Char('$'), f.indexOf(QLatin1Char('$')) + 1);
  f = f.left(second) + value2 + f.mid(second + 1);
  text = PlaceAtDollar(f, value1);
  text.replace(QLatin1Char('|'), QChar(13));
}

// The captions end in a blank, ready for a name to follow, except the one for aoCount. Other
// operations give empty text.
void AggOpCaption(TZfdAggOp op, QString& text) {
  switch (op) {
    case aoSum:
      text = QStringLiteral("جمع ");
      break;
    case aoCount:
      text = QStringLiteral("تعداد");
      break;
    case aoAvg:
      text = QStringLiteral("ميانگين ");
      break;
    case aoMax:
      text = QStringLiteral("بيشترين ");
      break;
    case aoMin:
      text = QStringLiteral("كمترين ");
      break;
    case aoMSSum:
      text = QStringLiteral("جمع بلوك ");
      break;
    case aoMSCount:
      text = QStringLiteral("تعداد بلوك ");
      break;
    default:
      text.clear();
      break;
  }
}

bool IsEmptyValue(const QVariant& value, TDDFieldDataType dataType) {
  // A null is not counted as empty here; callers that want both have to test for null themselves.
  if (value.isNull() || !value.isValid()) return false;
  if (dataType == dftString || dataType == dftWideString || dataType == dftCode) return value.toString().isEmpty();
  // The range test depends on the declared order of TDDFieldDataType: a type inserted between
  // dftInteger and dftFloat would be treated as a number.
  if ((dataType >= dftInteger && dataType <= dftFloat) || dataType == dftLargeInt || dataType == dftDuration) {
    // Compares the stored integer of the amount, so no rounding can turn a tiny amount into zero.
    if (value.userType() == qMetaTypeId<Currency>()) return value.value<Currency>().raw() == 0;
    return value.toDouble() == 0;
  }
  return false;
}

// Finds the decimals of a field without formatting a value, making the same choice by unit
// relation as Prepare. If no relation applies, decimals keeps the value it came with.
void GetFieldDecDigits(TDDField* fieldDef, const QString& xmlData, int& decimals) {
  if (!fieldDef) return;
  const TUnitRelation r = fieldDef->UnitRelation();
  TDataSetDef* def = fieldDef->GetDataSetDef();
  // No field is passed, so the unit field is looked for in the dataset the definition is bound to.
  TField* unitField = UnitFieldOf(fieldDef, nullptr);
  if ((r == urMainCurrBased || r == urOtherCurrBased || r == urUnitBased) && def &&
      !(r == urUnitBased && !unitField)) {
    // The lookup also returns a unit text, which is not needed here and is dropped.
    QString unit;
    TField* field = fieldDef->BoundField();
    def->GetUnitInf(field ? field->DataSet() : nullptr, field, unit, decimals, xmlData, unitField, r);
  } else if (r == urMainCurrBased && !def) {
    QString unit;
    MainCurrencyInf(decimals, unit);
  } else if (r == urUnitBased) {
    // The same four decimals FormatFieldText uses when the unit is not known.
    decimals = 4;
  }
}

TZfdDigitShape ResolveDigitShape(bool rightToLeft, TZfdDigitShape digitShape) {
  if (digitShape != dsNeutral) return digitShape;
  return rightToLeft ? dsFarsi : dsLatin;
}

// Joins the captions of the bits that are set: without a value list, 5 has bits 0 and 2 and gives
// the first and third captions with " + " between them. No bits give empty text.
void BitSetToPickText(const TDDField* fieldDef, QString& text, qint64 bits) {
  text.clear();
  if (!fieldDef) return;
  const TStrings* values = fieldDef->ValueList();
  const TStrings* captions = fieldDef->PickList();
  QStringList parts;
  for (int b = 0; b < 64; ++b) {
    // The shift is done unsigned so that bit 63 can be tested as well.
    if (!(quint64(bits) & (quint64(1) << b))) continue;
    // Bit b is the item whose value is b, or item b without values.
    const int item = values->Count() > 0 ? values->IndexOf(QString::number(b)) : b;
    // A bit with no matching value or caption is left out without an error.
    if (item >= 0 && item < captions->Count()) parts << captions->Strings(item);
  }
  text = parts.join(QStringLiteral(" + "));
}
