/*
 * Implements the definitions that describe a dataset's fields and the links between definitions,
 * and registers their properties for component streams. A TDataDef holds virtual fields and a link
 * to one root TDataSetDef, whose TDDField items describe the real fields. When a definition is
 * bound, installRelays hooks its handlers into the dataset field's events, and each write then
 * passes through the definition's validation, range and holiday checks. Questions to the designer
 * and application rules go through one global services pointer that may be null. Links between
 * components are kept valid by free notifications, so a setter must register and unregister them
 * in pairs.
 */
#include "core/DataDef.h"

#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"

#include <QCoreApplication>
#include <atomic>
#include <cmath>

// ---- enumerations

const TEnumInfo& DDFieldDataTypeInfo() {
  // Built on the first call, so class registrations running during static initialisation can ask
  // for it in whatever order they come. It lives until the program ends, which lets property
  // records keep its address. The other functions of this kind work the same way.
  static const TEnumInfo info{QStringLiteral("TDDFieldDataType"),
                              {"dftString", "dftWideString", "dftInteger", "dftCurrency", "dftDate", "dftTime",
                               "dftDateTime", "dftBCD", "dftFloat", "dftBoolean", "dftBlob", "dftMemo", "dftBinary",
                               "dftCode", "dftAnsiMemo", "dftLargeInt", "dftDuration"}};
  return info;
}
const TEnumInfo& DDFieldKindInfo() {
  static const TEnumInfo info{QStringLiteral("TDDFieldKind"),
                              {"dfkData", "dfkCltCalc", "dfkCltIntCalc", "dfkSrvCalc", "dfkLookUp", "dfkOrder",
                               "dfkAggregate"}};
  return info;
}
const TEnumInfo& DDFieldEditStyleInfo() {
  static const TEnumInfo info{QStringLiteral("TDDFieldEditStyle"),
                              {"desSimple", "desPickList", "desPickListOnly", "desEllipsis", "desEllipsisOnly",
                               "desCheckList", "desNeutral"}};
  return info;
}
const TEnumInfo& UnitRelationInfo() {
  static const TEnumInfo info{QStringLiteral("TUnitRelation"),
                              {"urNone", "urUsedForCurrId", "urUsedForUnitId", "urMainCurrBased", "urOtherCurrBased",
                               "urUnitBased"}};
  return info;
}
const TEnumInfo& DDUsageCtrlInfo() {
  static const TEnumInfo info{QStringLiteral("TDDUsageCtrl"), {"ducFree", "ducScrOnly", "ducPrnOnly", "ducNone"}};
  return info;
}
const TEnumInfo& ProviderOptionInfo() {
  static const TEnumInfo info{QStringLiteral("TProviderOption"),
                              {"poFetchBlobsOnDemand", "poFetchDetailsOnDemand", "poIncFieldProps",
                               "poCascadeDeletes", "poCascadeUpdates", "poReadOnly", "poAllowMultiRecordUpdates",
                               "poDisableInserts", "poDisableEdits", "poDisableDeletes", "poNoReset",
                               "poAutoRefresh", "poPropogateChanges", "poAllowCommandText",
                               "poRetainServerOrder", "poUseQuoteChar"}};
  return info;
}
namespace {
const TEnumInfo& BlobTypeInfo() {
  static const TEnumInfo info{QStringLiteral("TDDBlobType"), {"dbtUnknown", "dbtRichText", "dbtImage"}};
  return info;
}
// Serves two properties of TDDField, Searchability and Sortability, which share one set of values.
const TEnumInfo& SearchabilityInfo() {
  static const TEnumInfo info{QStringLiteral("TDDSearchability"), {"dsByUsageCtrl", "dsNever", "dsAlways"}};
  return info;
}
const TEnumInfo& RangeCtrlInfo() {
  static const TEnumInfo info{QStringLiteral("TDDRangeCtrl"), {"drcNone", "drcMin", "drcMax", "drcBoth"}};
  return info;
}
const TEnumInfo& CodePatternInfo() {
  static const TEnumInfo info{QStringLiteral("TZfdCodePattern"), {"ncpNone", "ncpSQL", "ncpOrva"}};
  return info;
}
const TEnumInfo& AutoRefreshInfo() {
  static const TEnumInfo info{QStringLiteral("TAutoRefreshFlag"), {"arNone", "arAutoInc", "arDefault"}};
  return info;
}
const TEnumInfo& ProviderFlagInfo() {
  static const TEnumInfo info{QStringLiteral("TProviderFlag"), {"pfInUpdate", "pfInWhere", "pfInKey", "pfHidden"}};
  return info;
}
const TEnumInfo& UpdateModeInfo() {
  static const TEnumInfo info{QStringLiteral("TUpdateMode"), {"upWhereAll", "upWhereChanged", "upWhereKeyOnly"}};
  return info;
}

template <class T, class V>
TPropInfo& EnumField(TClassBuilder<T>& b, const char* name, const TEnumInfo& info, V T::*member) {
  // Keeps the address of info, not a copy, so callers must pass an object that outlives the class
  // information, such as the statics above.
  TPropInfo& p = b.Field(name, TPropKind::Enum, member);
  p.Enum = &info;
  return p;
}

// Not owned here and null until SetDDAppServices is called, so users of it test for null. Without
// services, design questions are skipped and holidays are not checked.
IDDAppServices* g_services = nullptr;
}  // namespace

QString AggOpName(TZfdAggOp op) {
  static const char* const names[] = {"", "Sum", "Count", "Avg", "Max", "Min", "MSSum", "MSCount"};
  // A value above aoMSCount reads as the empty name at position 0, which keeps the index inside
  // the table.
  return QString::fromLatin1(names[op <= aoMSCount ? op : 0]);
}

IDDAppServices* DDAppServices() { return g_services; }
void SetDDAppServices(IDDAppServices* services) { g_services = services; }

// ---- range information

VIVUR_DEFINE_CLASS(TDDFieldRangeInf, TPersistent, nullptr, [](TClassBuilder<TDDFieldRangeInf>& b) {
  b.Field("MinInt", TPropKind::Integer, &TDDFieldRangeInf::MinInt).Def(0);
  b.Field("MaxInt", TPropKind::Integer, &TDDFieldRangeInf::MaxInt).Def(0);
  b.Field("MinFloat", TPropKind::Float, &TDDFieldRangeInf::MinFloat);
  b.Field("MaxFloat", TPropKind::Float, &TDDFieldRangeInf::MaxFloat);
  b.Field("MinCurr", TPropKind::Currency, &TDDFieldRangeInf::MinCurr);
  b.Field("MaxCurr", TPropKind::Currency, &TDDFieldRangeInf::MaxCurr);
  // The two BCD bounds are kept as text and turned into numbers by bcdBound at check time. A
  // mistyped bound therefore shows up when a value is checked, not when the definition is loaded.
  b.Field("MinBCD", TPropKind::String, &TDDFieldRangeInf::MinBCD);
  b.Field("MaxBCD", TPropKind::String, &TDDFieldRangeInf::MaxBCD);
  b.Field("MinDateTime", TPropKind::DateTime, &TDDFieldRangeInf::MinDateTime);
  b.Field("MaxDateTime", TPropKind::DateTime, &TDDFieldRangeInf::MaxDateTime);
  b.Field("MinDuration", TPropKind::Float, &TDDFieldRangeInf::MinDuration);
  b.Field("MaxDuration", TPropKind::Float, &TDDFieldRangeInf::MaxDuration);
  b.Field("MaxBlobSizeKB", TPropKind::Integer, &TDDFieldRangeInf::MaxBlobSizeKB).Def(0);
  b.Field("LatinDate", TPropKind::Boolean, &TDDFieldRangeInf::LatinDate).Def(0);
  EnumField(b, "RangeCtrl", RangeCtrlInfo(), &TDDFieldRangeInf::RangeCtrl).Def(drcNone);
})

void TDDFieldRangeInf::Assign(const TPersistent* source) {
  // A bound added to the class has to be copied here as well, because TDDField::Assign hands its
  // whole range over through this method.
  if (auto* s = dynamic_cast<const TDDFieldRangeInf*>(source)) {
    MinInt = s->MinInt;
    MaxInt = s->MaxInt;
    MinFloat = s->MinFloat;
    MaxFloat = s->MaxFloat;
    MinCurr = s->MinCurr;
    MaxCurr = s->MaxCurr;
    MinBCD = s->MinBCD;
    MaxBCD = s->MaxBCD;
    MinDateTime = s->MinDateTime;
    MaxDateTime = s->MaxDateTime;
    MinDuration = s->MinDuration;
    MaxDuration = s->MaxDuration;
    MaxBlobSizeKB = s->MaxBlobSizeKB;
    LatinDate = s->LatinDate;
    RangeCtrl = s->RangeCtrl;
    return;
  }
  TPersistent::Assign(source);
}

namespace {

// In the three messages %1 is the refused value, %2 the field's description and %3 a bound; the
// last one adds the upper bound as %4. The arguments are filled in by a single arg call, so a "%1"
// inside a description is not replaced again.
const QString kLowerMsg = QStringLiteral("%1 به عنوان \"%2\" قابل قبول نيست (بايد بزرگتر يا مساوي %3 باشد)");
const QString kUpperMsg = QStringLiteral("%1 به عنوان \"%2\" قابل قبول نيست (بايد كوچكتر يا مساوي %3 باشد)");
const QString kBetweenMsg = QStringLiteral("%1 به عنوان \"%2\" قابل قبول نيست (بايد بين %3 و %4 باشد)");

// The layout direction of a GUI application, read through its property so
// that the data core needs no Qt Gui; a program without screens (the
// server) is left to right.
bool rightToLeftApplication() {
  const QCoreApplication* app = QCoreApplication::instance();
  // An application object without this property gives an invalid variant, whose value is the
  // default direction, left to right.
  return app && app->property("layoutDirection").value<Qt::LayoutDirection>() == Qt::RightToLeft;
}

// Grouped thousands and up to `decimals` optional decimals; the decimal
// point reads "/" in a right-to-left application.
QString rtlNumber(QString text) {
  // With "." as the separator, "1,234.5" becomes "1,234/5"; grouping is left as it was formatted.
  if (rightToLeftApplication())
    text.replace(FormatSettings().DecimalSeparator, QLatin1Char('/'));
  return text;
}
QString numberFormat(int decimals) {
  // Two decimals give "#,##0.##" and none gives "#,##0". The "#" places show a decimal when there
  // is one, so 5 is not padded to 5.00.
  QString f = QStringLiteral("#,##0");
  if (decimals > 0) f += QLatin1Char('.') + QString(decimals, QLatin1Char('#'));
  return f;
}
QString formatNumber(long double v, int decimals) { return rtlNumber(FormatFloat(numberFormat(decimals), v)); }
QString formatCurr(Currency v, int decimals) { return rtlNumber(FormatCurr(numberFormat(decimals), v)); }

[[noreturn]] void raiseByCtrl(TDDRangeCtrl ctrl, const QString& value, const QString& desc, const QString& lo,
                              const QString& hi) {
  // With both bounds in force the message names the two of them, whichever one failed. checkDays
  // differs: it names the failing bound alone.
  if (ctrl == drcMin) throw EDDRangeError(kLowerMsg.arg(value, desc, lo));
  if (ctrl == drcMax) throw EDDRangeError(kUpperMsg.arg(value, desc, hi));
  throw EDDRangeError(kBetweenMsg.arg(value, desc, lo, hi));
}

// Tests one ordered value against the bounds that RangeCtrl names.
template <class V, class Text>
void checkOrdered(TDDRangeCtrl ctrl, V value, V lo, V hi, const Text& text, const QString& desc) {
  // Both bounds are inclusive. The text function runs only on a failure, so a value in range costs
  // two comparisons and no formatting.
  const bool testLo = ctrl == drcMin || ctrl == drcBoth;
  const bool testHi = ctrl == drcMax || ctrl == drcBoth;
  if ((testLo && value < lo) || (testHi && value > hi)) raiseByCtrl(ctrl, text(value), desc, text(lo), text(hi));
}

// A date bound compares the date part, a time bound the time part, a
// bound with both the whole value.
enum class DateMode { Date, Time, Both };
// The bound itself tells what it limits: 45000 has no fraction and limits the date, 0.5 has no
// whole part and limits the time, 45000.5 limits both. Zero has neither and compares the whole
// value.
DateMode modeOf(double bound) {
  const double whole = std::trunc(bound);
  const double frac = bound - whole;
  if (whole != 0 && frac == 0) return DateMode::Date;
  if (whole == 0 && frac != 0) return DateMode::Time;
  return DateMode::Both;
}
// Against a date bound of 45000 the value 45000.75 counts as 45000, so the last permitted day is
// accepted up to its end.
double partOf(double v, DateMode m) {
  switch (m) {
    case DateMode::Date: return DateOf(v);
    case DateMode::Time: return TimeOf(v);
    default: return v;
  }
}
QString dateText(double v, DateMode m, bool latin) {
  if (latin) {
    // The left-to-right mark keeps the parts of a Latin date in order when the message around it
    // runs right to left.
    const QChar lrm(0x200E);
    switch (m) {
      case DateMode::Date: return lrm + DateToStr(v);
      case DateMode::Time: return lrm + TimeToStr(v);
      default: return lrm + DateTimeToStr(v);
    }
  }
  // Non-Latin dates are converted once and then formatted by the solar routines in the same three
  // shapes as above.
  const double s = DateTimeToSolar(v);
  switch (m) {
    case DateMode::Date: return SolarDateToStr(s);
    case DateMode::Time: return SolarTimeToStr(s);
    default: return SolarDateTimeToStr(s);
  }
}

// In days, so about 9 milliseconds. It absorbs the rounding of times held as binary fractions,
// which could otherwise refuse a value equal to its bound.
constexpr double kDayTolerance = 1e-7;

// Dates and durations name the bound that failed, the lower one first.
void checkDays(TDDRangeCtrl ctrl, double value, double lo, double hi, const QString& desc,
               const std::function<QString(double, double)>& text,
               const std::function<double(double, double)>& part) {
  // part and text are given the bound along with the value, because the bound decides which part
  // counts. The two bounds are handled apart, so a lower bound may limit the date while the upper
  // one limits the time.
  if (ctrl == drcMin || ctrl == drcBoth) {
    const double v = part(value, lo);
    if (v < lo - kDayTolerance) throw EDDRangeError(kLowerMsg.arg(text(v, lo), desc, text(lo, lo)));
  }
  if (ctrl == drcMax || ctrl == drcBoth) {
    const double v = part(value, hi);
    if (v > hi + kDayTolerance) throw EDDRangeError(kUpperMsg.arg(text(v, hi), desc, text(hi, hi)));
  }
}

Currency bcdBound(const QString& text) {
  // A blank bound becomes a default Currency and is still compared when RangeCtrl names it. Text
  // that is no number raises a definition error, not a range error, since the definition is at
  // fault and not the value entered.
  if (Trim(text).isEmpty()) return Currency();
  Currency c;
  if (!Currency::tryFromString(text, c))
    throw EDataDefError(QStringLiteral("Invalid BCD range bound \"%1\"").arg(text));
  return c;
}

}  // namespace

// Raises EDDRangeError when the value is outside the range and returns quietly otherwise. fd must
// not be null, while field may be. Null values pass whatever the range, because being required is
// a separate rule.
void TDDFieldRangeInf::CheckValue(const TDDField* fd, const TField* field) const {
  if (RangeCtrl == drcNone || !field || fd->Kind() != dfkData)
    return;
  const QString& desc = fd->Desc;
  if (fd->DataType() == dftCurrency) {
    // An amount, the most checked, is read where the field holds it: the
    // value being written is not copied. Amounts compare as they are; money
    // shows two decimals, quantities (unit-based) four.
    if (field->IsNull())
      return;
    const int decimals = fd->UnitRelation() == urUnitBased ? 4 : 2;
    checkOrdered<Currency>(
        RangeCtrl, field->AsCurrency(), MinCurr, MaxCurr, [decimals](Currency v) { return formatCurr(v, decimals); },
        desc);
    return;
  }
  // The value is read once and converted as the field's As... readers do:
  // in a field's validation each read copies the value being written.
  const QVariant value = field->Value();
  if (VarIsNull(value))
    return;
  // Converts when called, so types that do not compare as floats skip the conversion.
  const auto asFloat = [&value] { return FieldVariant(TFieldType::ftFloat, value).toDouble(); };
  switch (fd->DataType()) {
    case dftInteger:
      checkOrdered<long double>(
          RangeCtrl, FieldVariant(TFieldType::ftInteger, value).toInt(), MinInt, MaxInt,
          [](long double v) { return formatNumber(v, 0); }, desc);
      break;
    // Large integers have no bounds of their own and share MinInt and MaxInt with the plain ones.
    case dftLargeInt:
      checkOrdered<long double>(
          RangeCtrl, (long double)FieldVariant(TFieldType::ftLargeint, value).toLongLong(), MinInt, MaxInt,
          [](long double v) { return formatNumber(v, 0); }, desc);
      break;
    case dftFloat:
      checkOrdered<long double>(
          RangeCtrl, asFloat(), MinFloat, MaxFloat, [](long double v) { return formatNumber(v, 6); }, desc);
      break;
    case dftBCD: {
      // Both texts are parsed even when one bound is in force, so an unreadable text in the other
      // one raises too.
      const Currency v = VarToCurr(value), lo = bcdBound(MinBCD), hi = bcdBound(MaxBCD);
      const bool testLo = RangeCtrl == drcMin || RangeCtrl == drcBoth;
      const bool testHi = RangeCtrl == drcMax || RangeCtrl == drcBoth;
      if ((testLo && v < lo) || (testHi && v > hi)) raiseByCtrl(RangeCtrl, field->DisplayText(), desc, MinBCD, MaxBCD);
      break;
    }
    case dftDate:
    case dftTime:
    case dftDateTime: {
      const bool latin = LatinDate;
      // The lambdas work out the mode from the bound they are given, so the refused value and the
      // bound are shown in the same form: date, time or both.
      checkDays(
          RangeCtrl, asFloat(), MinDateTime, MaxDateTime, desc,
          [latin](double v, double bound) { return dateText(v, modeOf(bound), latin); },
          [](double v, double bound) { return partOf(v, modeOf(bound)); });
      break;
    }
    case dftDuration:
      // A duration has no date and time halves, so its part is the value itself, and the bound
      // passed to the text function is ignored.
      checkDays(
          RangeCtrl, asFloat(), MinDuration, MaxDuration, desc,
          [](double v, double) {
            return FormatDuration(SolarFormatSettings().LongTimeFormat, SolarFormatSettings(), v);
          },
          [](double v, double) { return v; });
      break;
    // Other types have no bounds. The cases here, with currency above, match the list in
    // rangeCheckApplies; a type added to one needs adding to the other, or its check may get no
    // relay.
    default:
      break;
  }
}

// ---- field definition

VIVUR_DEFINE_CLASS(TDDField, TCollectionItem, nullptr, [](TClassBuilder<TDDField>& b) {
  b.Field("Desc", TPropKind::WideString, &TDDField::Desc);
  // The type goes through its setter, which may drop a unit relation. SetUnitRelation in turn
  // refuses the id relations unless the type is already dftInteger, so the type has to be set
  // before the relation.
  b.Enum("DataType", DDFieldDataTypeInfo(), &TDDField::DataType, &TDDField::SetDataType).NoDefault();
  b.Field("Size", TPropKind::Integer, &TDDField::Size).Def(0);
  b.Field("Precision", TPropKind::Integer, &TDDField::Precision).Def(0);
  b.Enum("Kind", DDFieldKindInfo(), &TDDField::Kind, &TDDField::SetKind).NoDefault();
  b.Field("FieldName", TPropKind::String, &TDDField::FieldName);
  b.Field("SQLExpr", TPropKind::WideString, &TDDField::SQLExpr);
  b.Field("ReadOnly", TPropKind::Boolean, &TDDField::ReadOnly).Def(0);
  b.Prop("JoinTableName", TPropKind::String, &TDDField::JoinTableName, &TDDField::SetJoinTableName);
  b.Field("IsAggregate", TPropKind::Boolean, &TDDField::IsAggregate).Def(0);
  b.Field("KeyFields", TPropKind::String, &TDDField::KeyFields);
  b.Field("LookupKeyFields", TPropKind::String, &TDDField::LookupKeyFields);
  b.Field("LookupResultField", TPropKind::String, &TDDField::LookupResultField);
  b.Field("MasterFieldName", TPropKind::String, &TDDField::MasterFieldName);
  b.Field("AlwaysUsed", TPropKind::Boolean, &TDDField::AlwaysUsed).Def(0);
  b.Field("BoolDisplayVals", TPropKind::String, &TDDField::BoolDisplayVals);
  b.Object("PickList", &TDDField::PickList);
  b.Object("ValueList", &TDDField::ValueList);
  b.Enum("EditStyle", DDFieldEditStyleInfo(), &TDDField::GetEditStyle, &TDDField::SetEditStyle).Def(desSimple);
  b.Field("EllipsisHint", TPropKind::String, &TDDField::EllipsisHint);
  b.Enum("SrchEditStyle", DDFieldEditStyleInfo(), &TDDField::GetSrchEditStyle, &TDDField::SetSrchEditStyle)
      .Def(desNeutral);
  // A set property stores a bit mask; the enumeration attached next supplies the names of its
  // members.
  TPropInfo& flags = b.Field("ProviderFlags", TPropKind::Set, &TDDField::ProviderFlags).Def(DefaultProviderFlags);
  flags.Enum = &ProviderFlagInfo();
  b.Enum("AutoGenerateValue", AutoRefreshInfo(), &TDDField::AutoGenerateValue, &TDDField::SetAutoGenerateValue)
      .Def(0);
  b.Field("CanGroup", TPropKind::Boolean, &TDDField::CanGroup).Def(0);
  b.Field("GroupOrder", TPropKind::String, &TDDField::GroupOrder);
  b.Field("GroupOrderDisabled", TPropKind::Boolean, &TDDField::GroupOrderDisabled).Def(0);
  b.Enum("UnitRelation", UnitRelationInfo(), &TDDField::UnitRelation, &TDDField::SetUnitRelation).Def(urNone);
  b.Prop("UnitIdFieldName", TPropKind::String, &TDDField::UnitIdFieldName, &TDDField::SetUnitIdFieldName);
  EnumField(b, "BlobType", BlobTypeInfo(), &TDDField::BlobType).Def(dbtUnknown);
  EnumField(b, "UsageCtrl", DDUsageCtrlInfo(), &TDDField::UsageCtrl).Def(ducFree);
  EnumField(b, "Searchability", SearchabilityInfo(), &TDDField::Searchability).Def(dsByUsageCtrl);
  EnumField(b, "Sortability", SearchabilityInfo(), &TDDField::Sortability).Def(dsByUsageCtrl);
  b.Prop("Required", TPropKind::Boolean, &TDDField::Required, &TDDField::SetRequired).Def(0);
  b.Field("RelaxOnHolidays", TPropKind::Boolean, &TDDField::RelaxOnHolidays).Def(0);
  b.Field("NoProcessForSetText", TPropKind::Boolean, &TDDField::NoProcessForSetText).Def(0);
  b.Object("RangeInf", &TDDField::RangeInf);
  b.Field("Visible", TPropKind::Boolean, &TDDField::Visible).Def(1);
  b.Field("Tag", TPropKind::Integer, &TDDField::Tag).Def(0);
  EnumField(b, "CodePattern", CodePatternInfo(), &TDDField::CodePattern).Def(ncpNone);
  b.EventProp("OnGetText", &TDDField::OnGetText);
  b.EventProp("OnSetText", &TDDField::OnSetText);
  b.EventProp("OnValidate", &TDDField::OnValidate);
  b.EventProp("OnChange", &TDDField::OnChange);
  b.EventProp("OnDecideByValue", &TDDField::OnDecideByValue);
  b.EventProp("OnCalc", &TDDField::OnCalc);
  b.EventProp("OnEditBtnClick", &TDDField::OnEditBtnClick);
  b.EventProp("OnGetPickList", &TDDField::OnGetPickList);
  b.EventProp("OnGetValueList", &TDDField::OnGetValueList);
  b.EventProp("OnEnterHandling", &TDDField::OnEnterHandling);
  b.Field("XL_ColName", TPropKind::String, &TDDField::XL_ColName);
})

namespace {
// Counts the changes of field definitions that a list of required ones
// depends on, for every collection at once: such changes are rare (design,
// loading), posts many.
std::atomic<uint64_t> gDefinitionsStamp{1};
// Relaxed order is enough, since the stamp is just compared for equality and no other data is
// handed between threads through it.
void definitionsChanged() { gDefinitionsStamp.fetch_add(1, std::memory_order_relaxed); }
uint64_t requiredStampNow() { return gDefinitionsStamp.load(std::memory_order_relaxed); }
}  // namespace

TDDField::TDDField(TCollection* collection)
    : TCollectionItem(collection),
      pickList_(std::make_unique<TStrings>()),
      valueList_(std::make_unique<TStrings>()),
      rangeInf_(std::make_unique<TDDFieldRangeInf>()),
      alive_(std::make_shared<TDDField*>(this)) {
  definitionsChanged();
}

TDDField::~TDDField() {
  *alive_ = nullptr;
  // A definition made later at the same address must not pass for this one
  // in a list of required definitions.
  definitionsChanged();
}

TDataSetDef* TDDField::GetDataSetDef() const {
  // An item outside a TDDFields collection has no dataset definition. IsDesigning and IsLoading
  // are then false, and the checks that depend on designing do not run.
  auto* c = dynamic_cast<TDDFields*>(Collection());
  return c ? c->GetOwnerDef() : nullptr;
}

bool TDDField::IsDesigning() const {
  const TDataSetDef* d = GetDataSetDef();
  return d && d->HasState(csDesigning);
}

bool TDDField::IsLoading() const {
  const TDataSetDef* d = GetDataSetDef();
  return d && d->HasState(csLoading);
}

QString TDDField::DisplayName() const { return Desc.isEmpty() ? TCollectionItem::DisplayName() : Desc; }

void TDDField::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TDDField*>(source);
  if (!s) {
    TCollectionItem::Assign(source);
    return;
  }
  // Tells SetKind that an aggregate kind is being copied, not chosen by hand. The local object
  // resets the flag on every way out, including an exception from one of the setters.
  assigning_ = true;
  struct Clear {
    bool& f;
    ~Clear() { f = false; }
  } clear{assigning_};
  Desc = s->Desc;
  // Comes before SetUnitRelation, which accepts the id relations on an integer field alone. It
  // also drops an id relation this item had if its type stops being dftInteger.
  SetDataType(s->DataType());
  Size = s->Size;
  Precision = s->Precision;
  SetKind(s->Kind());
  FieldName = s->FieldName;
  SQLExpr = s->SQLExpr;
  ReadOnly = s->ReadOnly;
  // Must come before AutoGenerateValue and Required are copied: while designing, a new join table
  // name clears both, and copying them later puts the source's values back.
  SetJoinTableName(s->JoinTableName());
  IsAggregate = s->IsAggregate;
  KeyFields = s->KeyFields;
  // The pointer is copied as it stands, so both definitions look up in the same dataset until one
  // is given another.
  LookupDataSet = s->LookupDataSet;
  LookupKeyFields = s->LookupKeyFields;
  LookupResultField = s->LookupResultField;
  MasterFieldName = s->MasterFieldName;
  AlwaysUsed = s->AlwaysUsed;
  BoolDisplayVals = s->BoolDisplayVals;
  pickList_->Assign(s->PickList());
  valueList_->Assign(s->ValueList());
  editStyle_ = s->GetEditStyle();
  EllipsisHint = s->EllipsisHint;
  srchEditStyle_ = s->GetSrchEditStyle();
  ProviderFlags = s->ProviderFlags;
  SetAutoGenerateValue(s->AutoGenerateValue());
  CanGroup = s->CanGroup;
  GroupOrder = s->GroupOrder;
  GroupOrderDisabled = s->GroupOrderDisabled;
  // The relation before the unit-id name, which depends on it.
  SetUnitRelation(s->UnitRelation());
  SetUnitIdFieldName(s->UnitIdFieldName());
  BlobType = s->BlobType;
  UsageCtrl = s->UsageCtrl;
  Searchability = s->Searchability;
  Sortability = s->Sortability;
  SetRequired(s->Required());
  RelaxOnHolidays = s->RelaxOnHolidays;
  NoProcessForSetText = s->NoProcessForSetText;
  rangeInf_->Assign(s->RangeInf());
  Visible = s->Visible;
  // Copied between definitions but not among the registered properties above, so it does not
  // travel in a component stream.
  HiddenByRights = s->HiddenByRights;
  Tag = s->Tag;
  CodePattern = s->CodePattern;
  OnGetText = s->OnGetText;
  OnSetText = s->OnSetText;
  OnValidate = s->OnValidate;
  OnChange = s->OnChange;
  OnDecideByValue = s->OnDecideByValue;
  OnCalc = s->OnCalc;
  OnEditBtnClick = s->OnEditBtnClick;
  OnGetPickList = s->OnGetPickList;
  OnGetValueList = s->OnGetValueList;
  XL_ColName = s->XL_ColName;
}

void TDDField::SetDataType(TDDFieldDataType v) {
  if (v == dataType_) return;
  // A currency or unit id must be an integer. Changing the type away from it silently drops the
  // relation, where SetUnitRelation would raise for the same combination.
  if (dataType_ == dftInteger && (unitRelation_ == urUsedForCurrId || unitRelation_ == urUsedForUnitId))
    unitRelation_ = urNone;
  dataType_ = v;
}

void TDDField::SetKind(TDDFieldKind v) {
  // Refused while designing, loading included, except inside Assign, which has to be able to copy
  // a definition that is already an aggregate.
  if (v == dfkAggregate && IsDesigning() && !assigning_)
    throw EDataDefError(QStringLiteral(
        "Aggregate fields can not be directly defined. Use aggregating DBText or DBGrid's Columns instead..."));
  kind_ = v;
}

void TDDField::SetUnitRelation(TUnitRelation v) {
  if (v == unitRelation_) return;
  // Just the two relations that make this field an id demand an integer. The relations of amounts
  // that are based on a currency or unit are accepted for other types too.
  if ((v == urUsedForCurrId || v == urUsedForUnitId) && dataType_ != dftInteger)
    throw EDataDefError(QStringLiteral("Only Integer fields can be used for Currency or Unit Id"));
  unitRelation_ = v;
}

void TDDField::SetUnitIdFieldName(const QString& v) {
  if (v == unitIdFieldName_) return;
  // The test is for designing alone, so it also holds while a definition loads in the designer;
  // the relation must be set before this name. Clearing the name is accepted at any time.
  if (IsDesigning() && !v.isEmpty() && unitRelation_ != urOtherCurrBased && unitRelation_ != urUnitBased)
    throw EDataDefError(
        QStringLiteral("UnitIdFieldName can only be set when UnitRelation is urOtherCurrBased or urUnitBased"));
  unitIdFieldName_ = v;
}

void TDDField::SetAutoGenerateValue(TAutoRefreshFlag v) {
  // Asks when the value really changes to something other than arNone on a joined field in the
  // designer. A refusal returns with the old value in place; while loading, or without services,
  // nothing is asked.
  if (v != TAutoRefreshFlag::arNone && v != autoGenerateValue_ && designingNotLoading() &&
      !joinTableName_.isEmpty() && DDAppServices() &&
      !DDAppServices()->ConfirmDesign(
          QStringLiteral("Field \"%1\" is related to a joint table. \"AutoGenerateValue\" for these fields is usually "
                         "arNone. Are you sure you wanna set it to some thing else?")
              .arg(FieldName)))
    return;
  autoGenerateValue_ = v;
}

void TDDField::SetRequired(bool v) {
  if (v && !required_ && designingNotLoading() && !joinTableName_.isEmpty() && DDAppServices() &&
      !DDAppServices()->ConfirmDesign(
          QStringLiteral("Field \"%1\" is related to a joint table. \"Required\" state for these fields are rarely "
                         "set. Are you sure you wanna set it?")
              .arg(FieldName)))
    return;
  // Moving the stamp makes the cached lists of RequiredFields out of date. It moves on a real
  // change only, so repeated assignments do not cause rebuilds.
  if (v != required_)
    definitionsChanged();
  required_ = v;
}

void TDDField::SetJoinTableName(const QString& v) {
  if (v == joinTableName_) return;
  // This is the other side of the questions in SetRequired and SetAutoGenerateValue: there the
  // user may keep an unusual setting, here naming the join table resets both. The reset happens
  // even without services; then there is just no notice.
  if (designingNotLoading() && !v.isEmpty() && (required_ || autoGenerateValue_ != TAutoRefreshFlag::arNone)) {
    if (DDAppServices())
      DDAppServices()->InformDesign(QStringLiteral(
          "Setting \"JoinTableName\" will clear \"Required\" and also will set the \"AutoGenerateValue\" to "
          "arNone..."));
    // required_ is written directly below, past SetRequired, so the stamp has to be moved here.
    if (required_)
      definitionsChanged();
    required_ = false;
    autoGenerateValue_ = TAutoRefreshFlag::arNone;
  }
  joinTableName_ = v;
}

// A Boolean field is picked from a list whatever style was stored. The stored style survives and
// counts again if the type changes.
TDDFieldEditStyle TDDField::GetEditStyle() const { return dataType_ == dftBoolean ? desPickListOnly : editStyle_; }

TDDFieldEditStyle TDDField::GetSrchEditStyle() const {
  return dataType_ == dftBoolean ? desPickListOnly : srchEditStyle_;
}

TDDFieldEditStyle TDDField::GetEffSrchEditStyle() const {
  // desNeutral means "as in editing": a field with desEllipsis and a neutral search style is
  // searched with desEllipsis. The Boolean rule is applied first, so such a field is not neutral
  // here.
  const TDDFieldEditStyle s = GetSrchEditStyle();
  return s == desNeutral ? GetEditStyle() : s;
}

bool TDDField::GetPickText(int AValue, QString& AText) const {
  // The number is the answer when no caption is found, so AText is usable even when the result is
  // false. With values 1, 2 and captions Open, Closed, the value 2 is found at position 1 and
  // gives Closed. A caption list shorter than the value list also ends in false.
  AText = QString::number(AValue);
  const TDDFieldEditStyle es = GetEditStyle();
  if (es != desPickList && es != desPickListOnly) return false;
  const int i = valueList_->IndexOf(AText);
  if (i < 0 || i >= pickList_->Count()) return false;
  AText = pickList_->Strings(i);
  return true;
}

void TDDField::AddPickItem(int AValue, const QString& ACaption) {
  // Value and caption belong together by position alone, so the two lists must grow in step;
  // GetPickText relies on it.
  valueList_->Add(QString::number(AValue));
  pickList_->Add(ACaption);
}

void TDDField::FillLookupList(TStrings* AList) const {
  // Emptied before anything can return, so the list does not keep entries of an earlier fill when
  // the lookup dataset or one of its fields is missing.
  AList->Clear();
  if (!LookupDataSet) return;
  TDataSet* ds = LookupDataSet;
  ds->Open();
  // Only the first of several key fields is used: "Id;Code" gives "Id".
  const QString keyName = LookupKeyFields.section(QLatin1Char(';'), 0, 0).trimmed();
  TField* key = ds->FindField(keyName);
  TField* result = ds->FindField(LookupResultField);
  if (!key || !result) return;
  // Keeps bound controls from following the cursor through the records. The local object turns
  // them on again even when reading a field raises.
  ds->DisableControls();
  struct Enable {
    TDataSet* d;
    ~Enable() { d->EnableControls(); }
  } enable{ds};
  // Each text carries its integer key as the attached object. The loop moves the dataset's own
  // cursor and leaves it at the end, so a caller that needs the current record has to save its
  // place.
  for (ds->First(); !ds->Eof(); ds->Next()) AList->AddObject(result->AsString(), LookupKeyObject(key->AsInteger()));
}

void TDDField::DoGetPickList(TObject* Sender, TDataSet* ADataSet, TStrings* AList) {
  if (!OnGetPickList) return;
  // The matching EndUpdate sits in a destructor, so a handler that raises does not leave the list
  // locked in its update state. Without a handler the list stays as the caller passed it.
  AList->BeginUpdate();
  struct End {
    TStrings* l;
    ~End() { l->EndUpdate(); }
  } end{AList};
  OnGetPickList(Sender, ADataSet, AList);
}

void TDDField::DoGetValueList(TObject* Sender, TDataSet* ADataSet, TStrings* AList) {
  if (!OnGetValueList) return;
  AList->BeginUpdate();
  struct End {
    TStrings* l;
    ~End() { l->EndUpdate(); }
  } end{AList};
  OnGetValueList(Sender, ADataSet, AList);
}

void TDDField::DoEnterHandling(TZfdEnterHandling& AHandling, uint16_t& AKey) {
  if (OnEnterHandling) OnEnterHandling(AHandling, AKey);
}

void TDDField::MakeReadOnly() {
  // The relays read these handlers at the time of the event, so clearing them also silences relays
  // that are already installed. OnGetText and OnChange stay, as they are not tied to entering a
  // value.
  OnValidate.Clear();
  OnSetText.Clear();
  OnDecideByValue.Clear();
  // The ellipsis button goes from editing but stays for searching, where choosing a value does not
  // change the record.
  if (editStyle_ == desEllipsis || editStyle_ == desEllipsisOnly) {
    editStyle_ = desSimple;
    srchEditStyle_ = desEllipsis;
  }
  ReadOnly = true;
  if (UsageCtrl != ducNone) AlwaysUsed = false;
}

bool TDDField::rangeCheckApplies() const {
  // Says whether the range needs a validation relay at binding time. The relay tests RangeCtrl and
  // the kind again at each write, because they may change later.
  if (rangeInf_->RangeCtrl == drcNone || kind_ != dfkData) return false;
  switch (dataType_) {
    case dftInteger: case dftCurrency: case dftDate: case dftTime: case dftDateTime: case dftBCD: case dftFloat:
    case dftLargeInt: case dftDuration:
      return true;
    default:
      return false;
  }
}

void TDDField::installRelays() {
  // boundField_ must be set by now. For each event that needs it, the field's present handler is
  // saved and the relay calls it first. Events that need nothing at this moment get no relay, so a
  // handler given to the definition after binding is not reached unless a relay was installed for
  // another reason.
  TField* f = boundField_;
  // The relays share the cell that the item empties when it goes, so that a
  // relay outliving its item does nothing; reading the cell costs a write no
  // reference count.
  std::shared_ptr<TDDField* const> alive = alive_;
  if (OnGetText) {
    oldGetText_ = f->OnGetText;
    // The relay owns a copy of the older handler, so that one still runs after the item is gone.
    // The cell is read after it has run, so an item freed by that handler is noticed.
    f->OnGetText = [alive, old = oldGetText_](TField* s, QString& text, bool display) {
      if (old) old(s, text, display);
      TDDField* a = *alive;
      if (a && a->OnGetText)
        a->OnGetText(s, text, display);
    };
  }
  if (OnSetText) {
    oldSetText_ = f->OnSetText;
    f->OnSetText = [alive, old = oldSetText_](TField* s, const QString& text) {
      if (old) old(s, text);
      TDDField* a = *alive;
      if (a && a->OnSetText)
        a->OnSetText(s, text);
    };
  }
  // Date fields get the relay by default, because RelaxOnHolidays has to be set to leave out the
  // holiday check.
  const bool dateData = kind_ == dfkData && (dataType_ == dftDate || dataType_ == dftDateTime);
  if (rangeCheckApplies() || OnValidate || (dateData && !RelaxOnHolidays)) {
    oldValidate_ = f->OnValidate;
    // An item never leaves the collection it was made in, and the relay runs
    // only while the item lives: the definition's collection is found once.
    const TDDFields* owner = dynamic_cast<const TDDFields*>(Collection());
    f->OnValidate = [alive, owner, old = oldValidate_](TField* s) {
      if (old)
        old(s);
      TDDField* d = *alive;
      if (!d)
        return;
      // The definition's own handler comes first, then the range, then the holiday. An exception
      // from one stage keeps the later ones from running.
      if (d->OnValidate)
        d->OnValidate(s);
      // Most writes are to fields with neither check: they pay for no look-up
      // of the definition nor read of the value. The kind, type and range may
      // change after binding, so they are read on every write.
      const bool ranged = d->rangeInf_->RangeCtrl != drcNone && d->kind_ == dfkData;
      const bool holiday =
          d->kind_ == dfkData && (d->dataType_ == dftDate || d->dataType_ == dftDateTime) && !d->RelaxOnHolidays;
      if (!ranged && !holiday)
        return;
      const TDataSetDef* dsd = owner ? owner->GetOwnerDef() : nullptr;
      // Skips the range and holiday checks alone; the handlers above have already run.
      if (dsd && dsd->SuppressFieldChecks)
        return;
      if (ranged)
        d->rangeInf_->CheckValue(d, s);
      // An emptied date has no day to look up. Without services there is no calendar to ask, so
      // the date is accepted.
      if (holiday && DDAppServices() && !s->IsNull())
        DDAppServices()->CheckHoliday(s);
    };
  }
  // An id field needs the relay even without handlers, so that the amounts which depend on it are
  // refreshed.
  if (OnChange || OnDecideByValue || unitRelation_ == urUsedForCurrId || unitRelation_ == urUsedForUnitId) {
    oldChange_ = f->OnChange;
    f->OnChange = [alive, old = oldChange_](TField* s) {
      if (old) old(s);
      if (TDDField* a = *alive)
        a->relayChange(s);
    };
  }
}

void TDDField::relayChange(TField* s) {
  if (OnChange) OnChange(s);
  if (OnDecideByValue) {
    // The event is raised only for a client dataset that is also bound to a definition and has
    // these events enabled; on other datasets a change passes without it.
    auto* cds = dynamic_cast<TClientDataSet*>(s->DataSet());
    auto* host = dynamic_cast<IDefBoundDataSet*>(s->DataSet());
    if (cds && host && host->DecideEventsEnabled()) OnDecideByValue(this, cds, s, true);
  }
  if (unitRelation_ != urUsedForCurrId && unitRelation_ != urUsedForUnitId) return;
  TDataSet* ds = s->DataSet();
  if (!ds) return;
  // The dependents are found at the first change and kept as field pointers. While the flag is
  // set, a UnitIdFieldName changed later is not taken into account.
  if (!dependentsBuilt_) {
    dependentsBuilt_ = true;
    if (auto* coll = dynamic_cast<TDDFields*>(Collection()))
      for (int i = 0; i < coll->Count(); ++i) {
        const TDDField* other = coll->GetItem(i);
        // If this field is CurrId, a definition whose UnitIdFieldName is "currid" depends on it:
        // case is ignored. Definitions without a field in this dataset are left out.
        if (other->UnitIdFieldName().compare(FieldName, Qt::CaseInsensitive) != 0) continue;
        if (TField* dep = ds->FindField(other->FieldName)) dependents_.push_back(dep);
      }
  }
  // Announces each dependent field as changed without writing to it, so that whatever shows it can
  // redraw under the new currency or unit.
  for (TField* dep : dependents_) ds->DataEvent(TDataEvent::deFieldChange, intptr_t(dep));
}

// ---- field definitions

VIVUR_DEFINE_CLASS(TDDFields, TCollection, nullptr, [](auto&) {})

TDDFields::TDDFields(TDataSetDef* owner)
    : TDDFields(owner, TDDField::StaticClassInfo(), [](TCollection* c) -> TCollectionItem* { return new TDDField(c); }) {}

// Lets a derived collection supply its own item class; the factory must make items that are
// TDDField or derived from it, since the collection treats them so.
TDDFields::TDDFields(TDataSetDef* owner, const TClassInfo& itemClass, ItemFactory factory)
    : TCollection(itemClass, std::move(factory), owner), owner_(owner) {}

int TDDFields::IndexOfItem(const TDDField* item) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i) == item) return i;
  return -1;
}

void TDDFields::ResetUsage() {
  for (int i = 0; i < Count(); ++i) GetItem(i)->used_ = false;
}

const std::vector<TDDField*>& TDDFields::RequiredFields() const {
  // The stamp tells of a definition made, freed or made (not) required, so
  // with as many items the same definitions are required; SetIndex moves
  // items without a notice, but while each required one stands where it
  // stood their order holds too. Only the required items are looked at:
  // a post asks this, and most definitions are not required.
  const uint64_t stamp = requiredStampNow();
  // Comparing the count keeps the remembered positions in range for the loop below. With A and C
  // required in A, B, C the positions are 0 and 2; after B moves to the end, position 2 holds B,
  // not C, and the list is rebuilt.
  bool same = stamp == requiredStamp_ && requiredOfCount_ == Count();
  for (size_t k = 0; same && k < required_.size(); ++k)
    same = Items(requiredAt_[k]) == required_[k];
  if (same)
    return required_;
  required_.clear();
  requiredAt_.clear();
  for (int i = 0; i < Count(); ++i)
    if (GetItem(i)->Required()) {
      required_.push_back(GetItem(i));
      requiredAt_.push_back(i);
    }
  // The count and stamp belong to the list just built. The stamp was read before the scan, so a
  // change that comes in between makes the next call rebuild. The returned reference is to this
  // cache, and its content changes at the next rebuild.
  requiredOfCount_ = Count();
  requiredStamp_ = stamp;
  return required_;
}

// ---- virtual fields

VIVUR_DEFINE_CLASS(TVirtualField, TCollectionItem, nullptr, [](TClassBuilder<TVirtualField>& b) {
  b.Field("Desc", TPropKind::WideString, &TVirtualField::Desc);
  b.Field("ContentId", TPropKind::Integer, &TVirtualField::ContentId).NoDefault();
  b.Enum("DataType", DDFieldDataTypeInfo(), &TVirtualField::DataType, &TVirtualField::SetDataType).NoDefault();
  EnumField(b, "UsageCtrl", DDUsageCtrlInfo(), &TVirtualField::UsageCtrl).Def(ducFree);
  b.Field("MainCurrBased", TPropKind::Boolean, &TVirtualField::MainCurrBased).Def(1);
  b.Field("Visible", TPropKind::Boolean, &TVirtualField::Visible).Def(1);
  b.Field("Tag", TPropKind::Integer, &TVirtualField::Tag).Def(0);
})

void TVirtualField::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TVirtualField*>(source)) {
    Desc = s->Desc;
    ContentId = s->ContentId;
    SetDataType(s->DataType());
    UsageCtrl = s->UsageCtrl;
    MainCurrBased = s->MainCurrBased;
    Visible = s->Visible;
    Tag = s->Tag;
    return;
  }
  TCollectionItem::Assign(source);
}

QString TVirtualField::DisplayName() const { return Desc.isEmpty() ? TCollectionItem::DisplayName() : Desc; }

void TVirtualField::SetDataType(TDDFieldDataType v) {
  if (v == dataType_) return;
  // Virtual data comes from a handler as a single value, and the long text and binary types are
  // refused. The old type stays in place when this raises.
  if (v == dftBlob || v == dftMemo || v == dftBinary || v == dftAnsiMemo)
    throw EDataDefError(QStringLiteral("Virtual Fields can not be \"Blob\", \"Memo\" or \"Binary\"."));
  dataType_ = v;
}

VIVUR_DEFINE_CLASS(TVirtualFields, TCollection, nullptr, [](auto&) {})

TVirtualFields::TVirtualFields(TDataDef* owner) : TOwnedCollection<TVirtualField>(owner) {}

TVirtualField* TVirtualFields::FindByContentId(int id) const {
  // Ids are not checked for being unique; the first item in collection order wins, and null means
  // there is none.
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->ContentId == id) return Items(i);
  return nullptr;
}

TVirtualField* TVirtualFields::AddVirtualField(const QString& desc, int contentId, TDDUsageCtrl usage,
                                               TDDFieldDataType dataType, int tag, bool mainCurrBased,
                                               bool visible) {
  // The collection owns the new item; the pointer is returned for further setting up.
  TVirtualField* v = Add();
  v->Desc = desc;
  v->ContentId = contentId;
  v->UsageCtrl = usage;
  v->SetDataType(dataType);
  v->Tag = tag;
  v->MainCurrBased = mainCurrBased;
  v->Visible = visible;
  return v;
}

// ---- data definition

VIVUR_DEFINE_CLASS(TDataDef, TComponent, CreatableFactory<TDataDef>(), [](TClassBuilder<TDataDef>& b) {
  b.Prop("Desc", TPropKind::String, &TDataDef::Desc, &TDataDef::SetDesc);
  b.Field("DescZfd", TPropKind::String, &TDataDef::DescZfd);
  b.Field("DescZpd", TPropKind::String, &TDataDef::DescZpd);
  b.Object("VirtualFields", &TDataDef::VirtualFields, TPropKind::Collection);
  b.Ref("_DataSetDef", &TDataDef::_DataSetDef, &TDataDef::SetDataSetDef);
  b.Ref("DesignRemoteServer", &TDataDef::DesignRemoteServer, &TDataDef::SetDesignRemoteServer);
  EnumField(b, "UpdateMode", UpdateModeInfo(), &TDataDef::UpdateMode).Def(qint64(TUpdateMode::upWhereChanged));
  TPropInfo& po = b.Field("ProviderOptions", TPropKind::Set, &TDataDef::ProviderOptions)
                      .Def(poIncFieldProps | poNoReset | poPropogateChanges);
  po.Enum = &ProviderOptionInfo();
  b.Field("SendProviderOptions", TPropKind::Boolean, &TDataDef::SendProviderOptions).Def(0);
  b.Field("DDId", TPropKind::Integer, &TDataDef::DDId).Def(0);
  b.EventProp("OnGetVirtualData", &TDataDef::OnGetVirtualData);
  b.EventProp("OnGetVDataInFrame", &TDataDef::OnGetVDataInFrame);
  b.EventProp("OnGetVDataInTmpl", &TDataDef::OnGetVDataInTmpl);
  b.Field("XL_BaseLOName", TPropKind::String, &TDataDef::XL_BaseLOName);
})

TDataDef::TDataDef(TComponent* owner) : TComponent(owner) {}

void TDataDef::AfterConstruction() {
  // The factory is virtual: it runs once the object is whole.
  virtualFields_ = CreateVirtualFields();
  TComponent::AfterConstruction();
}

TDataDef::~TDataDef() { TDataDef::BeforeDestruction(); }

void TDataDef::BeforeDestruction() {
  // Unlinks both components before the base class goes on, so they keep no pointer or notification
  // to an object that is being destroyed. The destructor calls this again, which does no harm
  // here: the setters return at once when the link is already null.
  SetDataSetDef(nullptr);
  SetDesignRemoteServer(nullptr);
  TComponent::BeforeDestruction();
}

void TDataDef::SetDesc(const QString& v) {
  if (v == desc_) return;
  if (HasState(csDesigning)) {
    // While designing, the two other descriptions follow Desc until they are given a text of their
    // own. With Desc and DescZfd "Invoice" and DescZpd "Invoice list", changing Desc to "Bill"
    // changes DescZfd and leaves DescZpd. The comparison needs the old desc_, so that is replaced
    // last.
    if (DescZfd.isEmpty() || DescZfd.compare(desc_, Qt::CaseInsensitive) == 0) DescZfd = v;
    if (DescZpd.isEmpty() || DescZpd.compare(desc_, Qt::CaseInsensitive) == 0) DescZpd = v;
  }
  desc_ = v;
}

void TDataDef::SetDataSetDef(TDataSetDef* v) {
  // The link has two ends that must agree: this object's pointer and the definition's dataDef_.
  // The old definition is released first.
  if (v == dataSetDef_) return;
  if (dataSetDef_) {
    dataSetDef_->dataDef_ = nullptr;
    dataSetDef_->RemoveFreeNotification(this);
  }
  dataSetDef_ = v;
  if (v) {
    // A definition belongs to one TDataDef at a time, so taking it over empties the previous
    // holder's pointer.
    if (v->dataDef_ && v->dataDef_ != this) v->dataDef_->dataSetDef_ = nullptr;
    v->dataDef_ = this;
    v->FreeNotification(this);
  }
}

void TDataDef::SetDesignRemoteServer(TComponent* v) {
  if (v == designRemoteServer_) return;
  if (designRemoteServer_) designRemoteServer_->RemoveFreeNotification(this);
  designRemoteServer_ = v;
  if (v) v->FreeNotification(this);
}

void TDataDef::Notification(TComponent* c, TOperation op) {
  // Reacts to removals only. A linked component that is going away has its pointer cleared here,
  // so that no later call follows it.
  TComponent::Notification(c, op);
  if (op != TOperation::opRemove) return;
  if (c == dataSetDef_) {
    dataSetDef_->dataDef_ = nullptr;
    dataSetDef_ = nullptr;
  }
  if (c == designRemoteServer_) designRemoteServer_ = nullptr;
  // Pairs are emptied, not erased, when one side is freed. The lookups by dataset therefore test
  // the pointer before they use it.
  for (auto& p : clones_) {
    if (p.first == c) p.first = nullptr;
    if (p.second == c) p.second = nullptr;
  }
}

namespace {
// The nearest component up the parent chain (Sender itself counts) whose
// class inherits `base` and not `skip`; frames and forms are known by
// their registered class names, which keeps this layer free of widgets.
TComponent* enclosing(TObject* sender, const char* base, const char* skip) {
  // A program that has not registered the base class has no such component to find, so the result
  // is null. An unregistered skip class just means that nothing is skipped.
  const TClassInfo* b = FindClassInfo(QLatin1String(base));
  if (!b) return nullptr;
  const TClassInfo* s = skip ? FindClassInfo(QLatin1String(skip)) : nullptr;
  for (auto* c = dynamic_cast<TComponent*>(sender); c; c = c->GetParentComponent())
    if (c->InheritsFrom(*b) && !(s && c->InheritsFrom(*s))) return c;
  return nullptr;
}
}  // namespace

void TDataDef::DoGetVirtualData(TObject* Sender, TVirtualField* VField, QVariant& VData) {
  // Up to three handlers are tried, from the most specific to the general one, and each is asked
  // only while the value is still null. The frame handler also needs a sender that has a parent.
  // If none gives a value, VData stays null.
  VData = QVariant();
  if (OnGetVDataInFrame && dynamic_cast<TComponent*>(Sender) && dynamic_cast<TComponent*>(Sender)->HasParent())
    OnGetVDataInFrame(Sender, enclosing(Sender, "TFrame", "TZfdFrame"), VField, VData);
  if (VData.isNull() && OnGetVDataInTmpl) OnGetVDataInTmpl(Sender, enclosing(Sender, "TCustomForm", nullptr), VField, VData);
  if (VData.isNull() && OnGetVirtualData) OnGetVirtualData(VField, VData);
}

void TDataDef::AssignFrom(const TDataDef* source) {
  // Set before SetDesc, which while designing overwrites these two if they are empty or equal to
  // the old Desc; copied texts of their own survive it.
  DescZfd = source->DescZfd;
  DescZpd = source->DescZpd;
  SetDesc(source->Desc());
  UpdateMode = source->UpdateMode;
  ProviderOptions = source->ProviderOptions;
  SendProviderOptions = source->SendProviderOptions;
  DDId = source->DDId;
  XL_BaseLOName = source->XL_BaseLOName;
  OnGetVirtualData = source->OnGetVirtualData;
  OnGetVDataInFrame = source->OnGetVDataInFrame;
  OnGetVDataInTmpl = source->OnGetVDataInTmpl;
  virtualFields_->Assign(source->VirtualFields());
  // The source's root makes the new one, which is linked here before its content is copied. The
  // pair recorded at the end lets GetClone lead from the source's root to the copy.
  if (TDataSetDef* srcRoot = source->_DataSetDef()) {
    TDataSetDef* root = srcRoot->NewDataSetDef(this);
    SetDataSetDef(root);
    root->CopyFrom(srcRoot, true);
    AddClonePair(srcRoot, root);
  }
}

TDataSetDef* TDataDef::GetClone(const TDataSetDef* source) const {
  for (const auto& p : clones_)
    if (p.first == source) return p.second;
  return nullptr;
}

TDataSetDef* TDataDef::FindCloneByDataSet(const TDataSet* ADataSet) const {
  for (const auto& p : clones_)
    if (p.second && p.second->BoundDataSet() == ADataSet) return p.second;
  return nullptr;
}

TDataSet* TDataDef::FindCloneDataSet(const QString& ADSName) const {
  // Goes from the newest pair back, so the latest clone of a name wins. Only the stored name is
  // put in upper case: callers must pass ADSName in upper case already, or nothing matches.
  for (auto it = clones_.rbegin(); it != clones_.rend(); ++it)
    if (it->second && it->second->DSName.toUpper() == ADSName) return it->second->BoundDataSet();
  return nullptr;
}

void TDataDef::ResetUsage() {
  if (dataSetDef_) dataSetDef_->ResetUsage();
}

void TDataDef::PrepareUsage() {
  if (dataSetDef_) dataSetDef_->PrepareUsage();
}

void TDataDef::CheckMasterLinks() {
  if (dataSetDef_) dataSetDef_->CheckMasterLinks();
}

QString TDataDef::GetXML(bool AWithDetails) {
  // Without a dataset definition the result is an empty string, not an empty DD element.
  if (!dataSetDef_) return QString();
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<DD/>"));
  TDOMNode dd = doc.documentElement();
  dd.setAttribute(QStringLiteral("UpdateMode"), int(UpdateMode));
  // DDId and ProviderOptions are written only when they are set and asked for, so a reader must
  // take a missing attribute as 0 or as not sent.
  if (DDId != 0) dd.setAttribute(QStringLiteral("DDId"), DDId);
  if (SendProviderOptions) dd.setAttribute(QStringLiteral("ProviderOptions"), unsigned(ProviderOptions));
  dataSetDef_->WriteXML(dd, 0, AWithDetails);
  return dd.xml();
}

void TDataDef::ApplyRuntimeClauses(TDOMDocument& ADoc, bool AWithDetails) {
  if (!dataSetDef_) return;
  // Looks for DSD directly below the document element. A document without it is left unchanged.
  TDOMNode dsd = ADoc.documentElement().selectSingleNode(QStringLiteral("DSD"));
  if (dsd) dataSetDef_->WriteRuntimeClauses(dsd, AWithDetails);
}

void ListDataSetDefs(const TDataDef* ADataDef, TStrings* AList, unsigned AUsages, int ADDId) {
  AList->Clear();
  TDataSetDef* root = ADataDef ? ADataDef->_DataSetDef() : nullptr;
  if (!root) return;
  std::vector<const TDataSetDef*> listed;
  std::function<void(TDataSetDef*, int)> walk = [&](TDataSetDef* d, int level) {
    // Lists a definition once, even when it can be reached twice, and so also ends the walk if
    // details lead back to a listed one.
    if (std::find(listed.begin(), listed.end(), d) != listed.end()) return;
    if (level > 0) {
      // A definition that is not free needs the bit numbered by its UsageCtrl in AUsages. The
      // root, at level 0, is exempt from this and from the services' veto. Refusing a definition
      // also leaves out the details below it on this path.
      const bool usable = d->UsageCtrl == ducFree || (AUsages & (1u << d->UsageCtrl));
      if (!usable || (DDAppServices() && !DDAppServices()->AllowDataSetDef(d, ADDId))) return;
    }
    listed.push_back(d);
    // Two dashes per level show the depth, so a detail of a detail reads "----" and its
    // description. The definition goes along as the attached object.
    AList->AddObject(QString(level * 2, QLatin1Char('-')) + d->Desc, d);
    for (int i = 0; i < d->DetailCount(); ++i) walk(d->GetDetailDef(i), level + 1);
  };
  walk(root, 0);
}

// ---- dataset keeper

VIVUR_DEFINE_CLASS(TZfdDSKeeper, TComponent, CreatableFactory<TZfdDSKeeper>(), [](TClassBuilder<TZfdDSKeeper>& b) {
  // Makes one component property per slot, named from its number: slot 0 is LDS01 and slot 9 is
  // LDS10. The accessors capture the slot index by value, so each keeps its own slot after the
  // loop has ended.
  for (int i = 0; i < TZfdDSKeeper::Count; ++i) {
    static QByteArray names[TZfdDSKeeper::Count];
    names[i] = QStringLiteral("LDS%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
    TPropInfo& p = b.Info().OwnProps.emplace_back();
    p.Name = QString::fromLatin1(names[i]);
    p.Kind = TPropKind::Component;
    p.ObjectClass = &TComponent::StaticClassInfo();
    p.GetObject = [i](const TPersistent* o) -> TPersistent* { return static_cast<const TZfdDSKeeper*>(o)->LDS(i); };
    p.SetComponent = [i](TPersistent* o, TComponent* c) { static_cast<TZfdDSKeeper*>(o)->SetLDS(i, c); };
  }
})

void TZfdDSKeeper::SetLDS(int i, TComponent* c) {
  TComponent*& slot = lds_[size_t(i)];
  // Setting the same component again changes nothing, which keeps the free notifications from
  // being removed and added for no reason.
  if (slot == c) return;
  if (slot) slot->RemoveFreeNotification(this);
  slot = c;
  if (c) c->FreeNotification(this);
}

void TZfdDSKeeper::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  // One component may sit in several slots, so the loop goes on after the first match.
  if (op == TOperation::opRemove)
    for (auto& slot : lds_)
      if (slot == c) slot = nullptr;
}

void RegisterDataDefClasses() {
  // Registers the component classes so that they can be found by name. Field and virtual field
  // items are not in the list; their collections make them.
  RegisterClasses({&TDataDef::StaticClassInfo(), &TDataSetDef::StaticClassInfo(), &TZfdDSKeeper::StaticClassInfo()});
}
