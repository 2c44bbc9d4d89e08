/*
 * Turns a list of filter conditions into a SQL where clause and a readable caption, and saves and
 * loads the list as a named stored set. AsWhereStr asks each condition for its text through ToSQL,
 * which looks the field up in the dataset definition and lets a CondRenderer choose the test by
 * operator and field type. A condition that cannot be rendered throws EFilterCondError, so no
 * partial clause is returned. Rendering against a runtime copy can also change the definition, by
 * requesting a join. Stored sets leave through WriteStored and return through LoadStored, which
 * converts each condition to its operator form.
 */
#include "ui/framework/FilterDef.h"

#include "client/TextFilters.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmStream.h"
#include "ui/framework/FilterSelectDlg.h"
#include "ui/framework/FilterSortDef_p.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtDebug>
#include <cmath>

namespace {

// Reset assigns this text and AppendToName compares against it to tell whether the set still has
// its default name.
const char* const SNewFilterSetName = "مجموعه شرايط جديد";
const char* const SOtherReportGroup = "اين مجموعه شرايط مربوط به گروه ديگري از گزارشهاي سيستم است.";
const char* const SEmptySetNotSaved = "ذخيره مجموعه خالي ميسر نيست.";
const char* const SSetNameCaption = "تعيين نام مجموعه شرايط";
const char* const SSetNamePrompt = "نام مجموعه شرايط: ";
const char* const SSetNameMissing = "نام مجموعه شرايط تعيين نشده است.";
const char* const SSetTooLarge = "مجموعه شرايط بسيار بزرگ است. ذخيرهسازي ميسر نيست.";
const char* const SSetSaved = "مجموعه شرايط براي استفادههاي بعدي در سيستم ذخيره شد.";
// A condition the query cannot apply: its field in double quotes, the reason.
const char* const SCondNotApplicable = "شرط روي \"%s\" قابل اعمال نيست: %s";

}  // namespace

const TEnumInfo& FilterKindInfo() {
  static const TEnumInfo info{QStringLiteral("TFilterKind"), {"fkFree", "fkAccurate", "fkStartOnly"}};
  return info;
}

// These names, FilterOpSQL and the captions in FilterOperatorCaption list the operators in the
// same order; a new operator needs its entry at the same position in all three.
const TEnumInfo& FilterOperatorInfo() {
  static const TEnumInfo info{QStringLiteral("TFilterOperator"),
                              {"foEQ", "foOneOf", "foNoneOf", "foLT", "foGT", "foLE", "foGE", "foNE", "foLike",
                               "foBitAnd", "foContains", "foStartsWith", "foNotNull", "foIsNull"}};
  return info;
}

const TEnumInfo& FilterDateKindInfo() {
  static const TEnumInfo info{QStringLiteral("TFilterDateKind"), {"fdkDate", "fdkTime", "fdkDateTime"}};
  return info;
}

const TEnumInfo& CondOpInfo() {
  static const TEnumInfo info{QStringLiteral("TCondOp"), {"coAnd", "coOr", "coExcept"}};
  return info;
}

// Indexed by operator. The last two entries are completed by the "null" that nullTest appends, and
// bitTest writes its own "<> 0" instead of reading the table.
const std::array<const char*, FilterOperatorCount> FilterOpSQL = {
    "=", "in", "not in", "<", ">", "<=", ">=", "<>", "like", "<>", "like", "like", "is not", "is"};

// A value at or past FilterOperatorCount gives an empty caption instead of reading beyond the
// array.
QString FilterOperatorCaption(TFilterOperator op) {
  static const char* const captions[FilterOperatorCount] = {
      "مساوي",   "يکي از",   "هيچيک از", "كوچكتر از",    "بزرگتر از", "كوچكتر يا مساوي", "بزرگتر يا مساوي",
      "مخالف",   "داراي الگوي", "برخي از", "شامل", "آغاز شود با", "وجود دارد",       "وجود ندارد"};
  return int(op) < FilterOperatorCount ? u(captions[op]) : QString();
}

QString CondOpCaption(TCondOp op) {
  switch (op) {
    case coAnd: return u("و");
    case coOr: return u("يا");
    case coExcept: return u("بجز");
  }
  return QString();
}

// ---- one condition -------------------------------------------------------------------

VIVUR_DEFINE_CLASS(TFilterCond, TCollectionItem, nullptr, [](TClassBuilder<TFilterCond>& b) {
  // CondRenderer reads neither Kind nor CondExists; after a load, BringToCurrentForm folds both
  // into Operator.
  b.Field("Kind", TPropKind::Enum, &TFilterCond::Kind).Def(fkAccurate).Enum = &FilterKindInfo();
  b.Field("CondExists", TPropKind::Boolean, &TFilterCond::CondExists).Def(0);
  b.Field("Operator", TPropKind::Enum, &TFilterCond::Operator).Def(foEQ).Enum = &FilterOperatorInfo();
  b.Field("Lookup", TPropKind::Boolean, &TFilterCond::Lookup).Def(0);
  b.Field("LookupFieldName", TPropKind::String, &TFilterCond::LookupFieldName);
  b.Field("FieldName", TPropKind::String, &TFilterCond::FieldName);
  b.Field("InfFieldDesc", TPropKind::String, &TFilterCond::InfFieldDesc);
  b.Field("LatinDate", TPropKind::Boolean, &TFilterCond::LatinDate).Def(0);
  b.Field("DateKind", TPropKind::Enum, &TFilterCond::DateKind).Def(fdkDate).Enum = &FilterDateKindInfo();
  b.Field("InfStr", TPropKind::String, &TFilterCond::InfStr);
  b.Field("InfStrLTR", TPropKind::Boolean, &TFilterCond::InfStrLTR).Def(0);
  b.Field("CondStr", TPropKind::String, &TFilterCond::CondStr);
  b.Field("CondInt", TPropKind::Integer, &TFilterCond::CondInt).Def(0);
  b.Field("CondLargeInt", TPropKind::Int64, &TFilterCond::CondLargeInt).Def(0);
  b.Field("CondCurr", TPropKind::Currency, &TFilterCond::CondCurr);
  b.Field("CondBoolean", TPropKind::Boolean, &TFilterCond::CondBoolean).Def(0);
  b.Field("CondDateTime", TPropKind::DateTime, &TFilterCond::CondDateTime);
  b.Field("CondDuration", TPropKind::Float, &TFilterCond::CondDuration);
  b.Field("CondOp", TPropKind::Enum, &TFilterCond::CondOp).Def(coAnd).Enum = &CondOpInfo();
})

QString TFilterCond::ConnectiveCaption() const {
  // The first condition has nothing before it to connect to, so only "except" is shown there.
  // AsWhereStr follows the same rule: And or Or on the first condition has no effect, while
  // coExcept negates it.
  if (CondOp == coExcept || Index() > 0)
    return CondOpCaption(CondOp);
  return QString();
}

// CondExists wins over Kind, and with fkAccurate the operator stays as it was read. Both are then
// set to neutral values, so a second call changes nothing: fkFree with foEQ becomes fkAccurate
// with foContains and stays so.
void TFilterCond::BringToCurrentForm() {
  if (CondExists)
    Operator = foNotNull;
  else if (Kind == fkFree)
    Operator = foContains;
  else if (Kind == fkStartOnly)
    Operator = foStartsWith;
  CondExists = false;
  Kind = fkAccurate;
}

namespace {

bool isTextType(TDDFieldDataType t) {
  return t == dftString || t == dftWideString || t == dftCode || t == dftMemo || t == dftAnsiMemo;
}

// A condition of one field being rendered; every refusal names the field.
class CondRenderer {
 public:
  // Keeps references only, so the condition and the field must outlive the renderer; ToSQL uses it
  // as a temporary within one statement.
  CondRenderer(const TFilterCond& c, const TDDField& f) : c_(c), f_(f), type_(f.DataType()) {}

  // The switch has no default, so an operator value outside the enumeration drops to the refusal
  // below it.
  QString render() const {
    switch (c_.Operator) {
      case foNotNull:
      case foIsNull: return nullTest();
      case foOneOf:
      case foNoneOf: return keyList();
      case foBitAnd: return bitTest();
      case foLike:
      case foContains:
      case foStartsWith: return likeTest();
      case foEQ:
      case foLT:
      case foGT:
      case foLE:
      case foGE:
      case foNE: return comparison();
    }
    refuse(QStringLiteral("operator"));
  }

 private:
  // Does not return, which lets the value-returning methods here end in a refusal. The message
  // uses the field's description, or its name when the description is empty.
  [[noreturn]] void refuse(const QString& what) const {
    const QString name = c_.InfFieldDesc.isEmpty() ? c_.FieldName : c_.InfFieldDesc;
    throw EFilterCondError(FormatV(u(SCondNotApplicable), name, what));
  }

  // A calculated field is put in parentheses so that the operator written after it applies to the
  // whole expression.
  QString field() const { return f_.SQLExpr.isEmpty() ? f_.FieldName : QStringLiteral("(%1)").arg(f_.SQLExpr); }
  QString op() const { return QString::fromLatin1(FilterOpSQL[c_.Operator]); }
  // True when the value is to be read from CondStr instead of the typed member. Booleans are left
  // out, so they use CondBoolean whatever their edit style.
  bool pickList() const {
    const TDDFieldEditStyle s = f_.GetEffSrchEditStyle();
    return type_ != dftBoolean && (s == desPickList || s == desPickListOnly);
  }
  // Expects the raw text, since the escaping happens here. In T-SQL the N prefix makes the literal
  // Unicode; without it, characters outside the database's code page would be lost.
  QString quoted(const QString& text) const {
    if (text.contains(QChar(0)))
      refuse(QStringLiteral("NUL"));
    const bool wide = type_ == dftWideString || type_ == dftMemo;
    return (wide ? QStringLiteral("N'") : QStringLiteral("'")) + EscapeSQLQuotes(text) + QLatin1Char('\'');
  }

  // An empty text counts as no value.
  QString nullTest() const {
    // NullIf turns an empty text into null, so "exists" on a string field becomes "NullIf(Name,
    // '') is not null". Memo types are not in this list and get the plain null test.
    const bool text = type_ == dftString || type_ == dftWideString || type_ == dftCode;
    return QStringLiteral("%1 %2 null").arg(text ? QStringLiteral("NullIf(%1, '')").arg(field()) : field(), op());
  }

  // Keys are integers, whatever the text holds; rows without a value pass
  // a "none of" test.
  QString keyList() const {
    // Each key is parsed and printed again, so only integers reach the SQL: "3, ,007" gives "3,7".
    // A part that is not a 64-bit integer refuses the whole condition.
    QStringList keys;
    for (const QString& part : c_.CondStr.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      if (part.trimmed().isEmpty())
        continue;
      bool ok = false;
      const qlonglong k = part.trimmed().toLongLong(&ok);
      if (!ok)
        refuse(part.trimmed());
      keys << QString::number(k);
    }
    // SQL does not accept an empty "in ()", so a list without keys becomes (-1).
    if (keys.isEmpty())
      keys << QStringLiteral("-1");
    // In SQL a null compared through "not in" is unknown and the row would drop out. Replacing
    // null with -2 lets it pass, as long as -2 is not among the keys.
    const QString side = c_.Operator == foNoneOf ? QStringLiteral("IsNull(%1, -2)").arg(field()) : field();
    return QStringLiteral("%1 %2 (%3)").arg(side, op(), keys.join(QLatin1Char(',')));
  }

  // One shared bit is enough. With mask 3, a field value of 6 passes because 6 & 3 is 2, and a
  // value of 4 fails because 4 & 3 is 0. The cast matters for large masks: T-SQL reads an integer
  // literal beyond int as numeric, which "&" does not take.
  QString bitTest() const {
    if (type_ == dftLargeInt)
      return QStringLiteral("(%1 & cast(%2 as bigint)) <> 0").arg(field()).arg(c_.CondLargeInt);
    if (type_ == dftInteger)
      return QStringLiteral("(%1 & %2) <> 0").arg(field()).arg(c_.CondInt);
    refuse(QStringLiteral("bit mask"));
  }

  // Text matches ignore letter case on every backend.
  QString likeTest() const {
    if (!isTextType(type_))
      refuse(QStringLiteral("like"));
    QString s = c_.CondStr;
    switch (c_.Operator) {
      // The pattern's "*" stands for any run of characters and "?", Latin or Arabic, for exactly
      // one: "a*b?" becomes "a%b_".
      case foLike:
        s.replace(QLatin1Char('*'), QLatin1Char('%'));
        s.replace(QLatin1Char('?'), QLatin1Char('_'));
        s.replace(QChar(0x061F), QLatin1Char('_'));
        break;
      // Empty text becomes a single "%", which matches every value that is not null.
      case foContains: s = s.isEmpty() ? QStringLiteral("%") : QLatin1Char('%') + s + QLatin1Char('%'); break;
      default: {
        // A prefix matches as written: its "%", "_" and "\" are no wildcards.
        QString prefix;
        for (QChar ch : s) {
          if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
            prefix += QLatin1Char('\\');
          prefix += ch;
        }
        // The closing "%" is added after the loop, so it stays a wildcard while those typed by the
        // user are escaped: "50%" gives the pattern "50\%%". The escape clause is needed for the
        // backslash to have that meaning.
        return QStringLiteral("lower(%1) like lower(%2) escape '\\'").arg(field(), quoted(prefix + QLatin1Char('%')));
      }
    }
    return QStringLiteral("lower(%1) like lower(%2)").arg(field(), quoted(s));
  }

  // Chooses by field type where the value comes from and how it is written. Dates and durations
  // become ranges, because an exact match would miss values that differ only below the precision
  // the user sees.
  QString comparison() const {
    switch (type_) {
      case dftBoolean: return plain(c_.CondBoolean ? QStringLiteral("1") : QStringLiteral("0"));
      case dftInteger:
      case dftLargeInt: {
        // A typed value is in CondInt or CondLargeInt. A pick list leaves its value as text in
        // CondStr, which must parse as a whole number or the condition is refused.
        if (!pickList())
          return plain(QString::number(type_ == dftInteger ? qint64(c_.CondInt) : c_.CondLargeInt));
        bool ok = false;
        const qlonglong v = c_.CondStr.trimmed().toLongLong(&ok);
        if (!ok)
          refuse(c_.CondStr);
        return plain(QString::number(v));
      }
      case dftCurrency: {
        // Money is stored in ten-thousandths: the cast scales the amount.
        QString amount = c_.CondCurr.toFixed(4);
        if (pickList())
          amount = decimalText(c_.CondStr);
        return plain(QStringLiteral("cast(%1 as money)").arg(amount));
      }
      case dftBCD:
      case dftFloat: return plain(decimalText(c_.CondStr));
      case dftDuration: return durationRange();
      case dftDate:
      case dftTime:
      case dftDateTime: return dateRange();
      case dftString:
      case dftWideString:
      case dftCode:
      case dftMemo:
      case dftAnsiMemo: {
        // Only equality and inequality fold letter case. The ordering operators compare the field
        // as stored, so their order follows the column's collation.
        if (c_.Operator == foEQ || c_.Operator == foNE)
          return QStringLiteral("lower(%1) %2 lower(%3)").arg(field(), op(), quoted(c_.CondStr));
        return plain(quoted(c_.CondStr));
      }
      default: refuse(QStringLiteral("comparison"));
    }
  }
  // The three strings go into one arg call, which substitutes in a single pass. With chained
  // calls, a "%1" or "%2" typed inside the value would itself be replaced.
  QString plain(const QString& value) const { return QStringLiteral("%1 %2 %3").arg(field(), op(), value); }

  // A decimal number as written, "/" read as the decimal point.
  QString decimalText(const QString& text) const {
    // Allows a sign, digits and one point, with at least one digit; exponents and group separators
    // are refused. Without Unicode properties, \d matches ASCII digits only.
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    QString t = text.trimmed();
    t.replace(QLatin1Char('/'), QLatin1Char('.'));
    if (!number.match(t).hasMatch())
      refuse(text);
    // The plus sign goes first so that the later check sees a leading point: "+/5" is read as
    // "+.5", then ".5", then "0.5". Likewise "12/" ends as "12" and "-.5" as "-0.5".
    if (t.startsWith(QLatin1Char('+')))
      t.remove(0, 1);
    if (t.endsWith(QLatin1Char('.')))
      t.chop(1);
    if (t.startsWith(QLatin1Char('.')))
      t.prepend(QLatin1Char('0'));
    if (t.startsWith(QStringLiteral("-.")))
      t.insert(1, QLatin1Char('0'));
    return t;
  }

  // The value's bucket [lo, hi) and the comparison of the field with it:
  // equal means inside, less means below lo, greater means from hi on.
  QString bucket(const QString& x, const QString& lo, const QString& hi) const {
    // For the day bucket of 5 March, "greater" starts at 6 March 00:00 and "less or equal" ends
    // just before it, so a time during 5 March counts as equal and never as greater.
    switch (c_.Operator) {
      case foEQ: return QStringLiteral("%1 >= %2 and %1 < %3").arg(x, lo, hi);
      case foNE: return QStringLiteral("(%1 < %2 or %1 >= %3)").arg(x, lo, hi);
      case foLT: return QStringLiteral("%1 < %2").arg(x, lo);
      case foGE: return QStringLiteral("%1 >= %2").arg(x, lo);
      case foGT: return QStringLiteral("%1 >= %2").arg(x, hi);
      case foLE: return QStringLiteral("%1 < %2").arg(x, hi);
      default: refuse(QStringLiteral("comparison"));
    }
  }

  // Durations compare at six decimals (halves away from zero).
  QString durationRange() const {
    double v = c_.CondDuration;
    if (pickList()) {
      bool ok = false;
      v = decimalText(c_.CondStr).toDouble(&ok);
    }
    if (!std::isfinite(v) || std::fabs(v) > 1e12)
      refuse(QString::number(v));
    // The bounds lie half a millionth either side of the rounded value. For 1.5, micros is 1500000
    // and the bucket runs from 1.4999995 up to, but not including, 1.5000005. Integer arithmetic
    // keeps the printed bounds free of floating-point noise.
    const qint64 micros = std::llround(v * 1e6);
    // (micros -/+ 0.5) millionths, written exactly as ten-millionths.
    auto text = [](qint64 tenMillionths) {
      // The sign is taken off first because the whole part of a small negative number is 0 and
      // would lose it: -5 must print as -0.0000005. Padding to seven digits keeps the zeros after
      // the point.
      const bool neg = tenMillionths < 0;
      const quint64 a = neg ? quint64(-tenMillionths) : quint64(tenMillionths);
      return QStringLiteral("%1%2.%3")
          .arg(neg ? QStringLiteral("-") : QString())
          .arg(a / 10000000)
          .arg(a % 10000000, 7, 10, QLatin1Char('0'));
    };
    return bucket(field(), text(micros * 10 - 5), text(micros * 10 + 5));
  }

  static QString dateLiteral(const QDateTime& dt) {
    return QStringLiteral("cast('%1' as datetime)").arg(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
  }

  // The date's day, minute of a day, or day and minute, by DateKind.
  QString dateRange() const {
    TDateTime v = c_.CondDateTime;
    // For a pick list the ISO text in CondStr replaces the typed date; text that does not parse
    // refuses the condition.
    if (pickList() && !TryISOToDateTime(c_.CondStr.trimmed(), v))
      refuse(c_.CondStr);
    int y, m, d, h, n, s, ms;
    DecodeDateTime(v, y, m, d, h, n, s, ms);
    const QDate date(y, m, d);
    if (!date.isValid())
      refuse(QString::number(v));
    switch (c_.DateKind) {
      // The time of day is dropped: 5 March 14:30 gives the range from 5 March 00:00 up to 6 March
      // 00:00.
      case fdkDate: {
        const QDateTime lo(date, QTime(0, 0));
        return bucket(field(), dateLiteral(lo), dateLiteral(lo.addDays(1)));
      }
      // Seconds are dropped: 14:30:45 gives the range from 14:30 up to 14:31.
      case fdkDateTime: {
        const QDateTime lo(date, QTime(h, n));
        return bucket(field(), dateLiteral(lo), dateLiteral(lo.addSecs(60)));
      }
      case fdkTime: {
        // The minute of the field's own day.
        const QDateTime base(QDate(1899, 12, 30), QTime(h, n));
        // The number of days from the base date to the field's date is added back to the wanted
        // minute, which moves both bounds onto the row's own day. A field at 08:15:20, three days
        // after the base, is compared with 08:15 and 08:16 of that third day. For 23:59 the upper
        // bound is midnight of the next day.
        const QString day = QStringLiteral("DateDiff(day, '1899-12-30', %1)").arg(field());
        auto onFieldDay = [&](const QDateTime& t) {
          return QStringLiteral("DateAdd(day, %1, '%2')").arg(day, t.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        };
        return bucket(field(), onFieldDay(base), onFieldDay(base.addSecs(60)));
      }
    }
    refuse(QStringLiteral("date"));
  }

  const TFilterCond& c_;
  const TDDField& f_;
  const TDDFieldDataType type_;
};

}  // namespace

// A where clause can name a joined table's column only if the query includes that join. Does
// nothing when the field has no join table, or when the table is unknown, already used or already
// forced. The flag stays set on the definition, and a bound TOrvaCDS is told that its XML is
// stale.
void RequestFieldJoin(TDataSetDef* def, const TDDField* field) {
  if (field->JoinTableName().isEmpty())
    return;
  TDSDJoinTable* jt = def->FindJoinTable(field->JoinTableName());
  if (!jt || jt->Used() || jt->AlwaysJoint)
    return;
  jt->AlwaysJoint = true;
  if (auto* cds = dynamic_cast<TOrvaCDS*>(def->BoundDataSet()))
    cds->MarkXMLStale();
}

// Only logs a warning; rendering goes on. A null definition passes silently here and is refused in
// ToSQL once there is a condition to render.
void NoticeDesignTimeDef(TDataSetDef* def, bool AStatic) {
  if (!AStatic && def && !def->IsRuntimeCopy)
    qWarning("Filter or sort over the design-time dataset definition %s", qPrintable(def->Name()));
}

QString TFilterCond::ToSQL(TDataSetDef* def, bool AStatic) const {
  const TDDField* f = def ? def->FindField(FieldName) : nullptr;
  if (!f)
    throw EFilterCondError(FormatV(u(SCondNotApplicable), InfFieldDesc.isEmpty() ? FieldName : InfFieldDesc,
                                   FieldName.isEmpty() ? QStringLiteral("?") : FieldName));
  // Rendering comes before the join request, so a refused condition leaves the definition
  // unchanged. Static calls and design-time definitions never request a join.
  const QString sql = CondRenderer(*this, *f).render();
  if (!AStatic && def->IsRuntimeCopy)
    RequestFieldJoin(def, f);
  return sql;
}

// ---- the collection and the definition ------------------------------------------------

VIVUR_DEFINE_CLASS(TFilterConds, TCollection, nullptr, [](auto&) {})

TFilterConds::TFilterConds(TFilterDef* owner) : TOwnedCollection<TFilterCond>(owner) {}

// Only the conditions are registered for streaming. Key, Kind and Desc are passed beside the text
// when a set is saved or loaded.
VIVUR_DEFINE_CLASS(TFilterDef, TComponent, CreatableFactory<TFilterDef>(), [](TClassBuilder<TFilterDef>& b) {
  b.Object("Conds", &TFilterDef::Conds, TPropKind::Collection);
})

TFilterDef::TFilterDef(TComponent* owner) : TComponent(owner), conds_(std::make_unique<TFilterConds>(this)) {
  Reset();
}

TFilterDef::~TFilterDef() = default;

// Key is copied too, so saving the copy with SaveStored writes to the same stored set as the
// source. Any other source, null included, is left to the base class.
void TFilterDef::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TFilterDef*>(source)) {
    Desc = s->Desc;
    Kind = s->Kind;
    Key = s->Key;
    Aggregate = s->Aggregate;
    conds_->Assign(s->conds_.get());
    return;
  }
  TComponent::Assign(source);
}

// A key of -1 means not yet stored, so the next SaveStored asks for a name. Kind and Aggregate
// keep their values.
void TFilterDef::Reset() {
  Key = -1;
  conds_->Clear();
  Desc = u(SNewFilterSetName);
}

// For A, Or B, And C the text grows from "(A)" to "(A) OR (B)" and then "((A) OR (B)) AND (C)",
// before the outer parentheses are added. An empty list gives an empty string, which the caller
// must not put after a bare WHERE.
QString TFilterDef::AsWhereStr(TDataSetDef* def, bool AStatic) const {
  NoticeDesignTimeDef(def, AStatic);
  // Left to right: a change between And and Or closes what came before in
  // parentheses, so that the text means what the caption says.
  QString result;
  int terms = 0;
  bool lastOr = false;
  for (int i = 0; i < conds_->Count(); ++i) {
    const TFilterCond* c = conds_->Items(i);
    const QString text = c->ToSQL(def, AStatic);
    const bool isOr = c->CondOp == coOr;
    if (terms == 0) {
      if (c->CondOp == coExcept)
        result = QStringLiteral("NOT ");
    } else {
      // A single term needs no grouping, hence more than one. Except counts as And here, since it
      // is written as AND NOT.
      if (terms > 1 && isOr != lastOr)
        result = QLatin1Char('(') + result + QLatin1Char(')');
      result += c->CondOp == coAnd ? QStringLiteral(" AND ") : isOr ? QStringLiteral(" OR ") : QStringLiteral(" AND NOT ");
    }
    // The first condition's connective joins nothing, so it must not count as the previous
    // connective.
    if (terms > 0)
      lastOr = isOr;
    result += QLatin1Char('(') + text + QLatin1Char(')');
    ++terms;
  }
  // The outer parentheses let the clause be combined with other conditions without its OR parts
  // binding to them.
  return result.isEmpty() ? result : QLatin1Char('(') + result + QLatin1Char(')');
}

// Lists the conditions in order, without the grouping parentheses of the SQL text. The trim
// removes the blank that the first condition's empty connective leaves.
QString TFilterDef::AsCaptionStr() const {
  QString s;
  for (int i = 0; i < conds_->Count(); ++i) {
    const TFilterCond* c = conds_->Items(i);
    s += QStringLiteral("%1 [%2 %3 %4] ")
             .arg(c->ConnectiveCaption(), c->InfFieldDesc, FilterOperatorCaption(c->Operator), c->InfStr);
  }
  return s.trimmed();
}

// Replaces the default name outright and extends any other: "Sales" with "North" becomes "Sales -
// [North]".
void TFilterDef::AppendToName(const QString& text) {
  if (Desc == u(SNewFilterSetName))
    Desc = text;
  else
    Desc += QStringLiteral(" - [") + text + QLatin1Char(']');
}

// The comparison is case-sensitive and must match the stored field name exactly.
bool TFilterDef::UsesField(const QString& fieldName) const {
  for (int i = 0; i < conds_->Count(); ++i)
    if (conds_->Items(i)->FieldName == fieldName)
      return true;
  return false;
}

// ---- stored sets ----------------------------------------------------------------------

QString TFilterDef::ToStoredText() { return TDfmWriter().WriteRoot(this, nullptr); }

void TFilterDef::ReadStoredText(const QString& text) {
  // A stored text is outside input: within the column's size, one object
  // of this class, no component created from it.
  constexpr int MaxStoredText = 16000;
  if (text.size() > MaxStoredText)
    throw EReadError(QStringLiteral("Stored condition set too large"));
  const TDfmNode node = ParseDfmText(text);
  if (node.ClassName.compare(QLatin1String("TFilterDef"), Qt::CaseInsensitive) != 0 || !node.Children.empty())
    throw EReadError(QStringLiteral("Not a stored condition set: %1").arg(node.ClassName));
  // Read apart first: a text that fails leaves this definition as it was.
  std::unique_ptr<TFilterDef, void (*)(TFilterDef*)> read(Create<TFilterDef>(nullptr), [](TFilterDef* f) { f->Free(); });
  TDfmReader reader;
  reader.AllowClass = [](const TClassInfo&) { return false; };
  reader.ReadRootNode(node, read.get());
  // Takes over only the conditions; Key, Kind and Desc stay as they are, and LoadStored sets Key
  // and Desc itself.
  conds_->Assign(read->conds_.get());
}

void TFilterDef::checkStorable() const {
  if (conds_->Count() == 0)
    throw Exception(u(SEmptySetNotSaved));
}

// A Kind of -1 means the set belongs to no report group, so there is nothing to choose from. The
// dialog works on a copy of Key, so cancelling changes nothing.
bool TFilterDef::OpenStored() {
  if (Kind == -1)
    return false;
  int key = Key;
  if (!ExecuteFilterSelectDlg(Kind, key))
    return false;
  LoadStored(key);
  return true;
}

void TFilterDef::LoadStored(int key) {
  int kind = 0;
  QString desc, dfm;
  OrvaCltApp()->LoadFilterSet(key, kind, desc, dfm);
  // Checked before the text is read, so a set from another report group leaves the current
  // conditions in place.
  if (kind != Kind)
    throw Exception(u(SOtherReportGroup));
  ReadStoredText(dfm);
  for (int i = 0; i < conds_->Count(); ++i)
    conds_->Items(i)->BringToCurrentForm();
  // Key and Desc change only after the conditions have loaded, so a failed load does not tie the
  // old conditions to the new key.
  Key = key;
  Desc = desc;
}

void TFilterDef::SaveStored() {
  if (Kind == -1)
    return;
  checkStorable();
  if (Key == -1)
    SaveStoredAs();
  else
    WriteStored(false);
}

// Returns false when there is no report group or the user cancels the prompt; an empty list or an
// empty name throws instead.
bool TFilterDef::SaveStoredAs() {
  if (Kind == -1)
    return false;
  checkStorable();
  QString name = Desc;
  if (!InputQueryDlg(u(SSetNameCaption), u(SSetNamePrompt), name))
    return false;
  if (name.isEmpty())
    throw Exception(u(SSetNameMissing));
  const QString before = Desc;
  // WriteStored takes the name from Desc, so it is set beforehand and put back if the save throws.
  Desc = name;
  try {
    WriteStored(true);
  } catch (...) {
    Desc = before;
    throw;
  }
  return true;
}

void TFilterDef::WriteStored(bool asNew) {
  const QString text = ToStoredText();
  if (text.size() > MaxFilterSetTextLength)
    throw Exception(u(SSetTooLarge));
  // The save works on a local key, with -1 asking for a new set. Key takes the resulting value
  // only once the call has returned, so a save that throws leaves it unchanged.
  int key = asNew ? -1 : Key;
  OrvaCltApp()->SaveFilterSet(key, Kind, Desc, text);
  Key = key;
  ShowMessageDlg(u(SSetSaved), mtInformation, MsgBtn(mbOK));
}
