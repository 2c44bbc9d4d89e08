/*
 * Turns the lines of a voucher pattern into voucher transactions, either from monthly salary
 * records or from event records. ReadMainDefFromCDS or ReadTRDefFromCDS loads each line's
 * definition and marks the payroll columns it needs, and BindFields then ties those columns to the
 * open dataset. AddRecord makes one candidate a line from the current record, and candidates with
 * equal keys are merged into one. WriteResolveItems and ReadResolveReply exchange account and
 * detail codes for keys, matching items by position, so lines and transactions must keep their
 * order between the two. Sorting, descriptions and the XML output come after that.
 */
#include "payroll/vouchers/ui/WAMFinPatLines.h"

#include "client/AccHU.h"
#include "client/AmountArith.h"
#include "client/TextFilters.h"
#include "core/XMLUtils.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/vouchers/ui/WageDescMngr.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// The Persian literals here are UTF-8, so they must pass through this helper; plain column names
// go through fromLatin1 instead.
QString wamFa(const char* s) { return QString::fromUtf8(s); }

// The payroll data types the lines read.
enum : int {
  wamdAmount = 0,
  wamdCurrAmount = 1,
  wamdQuantity = 2,
  wamdFreeAmount = 3,
  wamdDecimal = 4,
  wamdInteger = 5,
};

// The sources of a determiner's member, as the messages name them.
const char* const kWamSalarySources[] = {"", "يکي از فيلدهاي مشخصات پايه پرسنلي", "يکي از فيلدهاي اطلاعات متغير ماهانه",
                                         "آخرين مقدار يکي از فيلدهاي اصلي حقوق",
                                         "مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه"};
const char kWamEventSource[] = "يکي از فيلدهاي رخداد";

bool wamNull(const TField* f) { return !f || f->IsNull(); }

// What a personnel field gives a code: amounts times 100, the rest as
// they are, rounded to a whole number.
int64_t wamCodeNumber(const TField* f, int dataType) {
  // A null or unbound field gives 0, and so does a data type not listed. An amount of 12.34
  // becomes 1234. A decimal is rounded by nearbyint, which under the default rounding mode takes
  // halves to the even number, so 2.5 gives 2.
  if (wamNull(f))
    return 0;
  switch (dataType) {
    case wamdAmount:
    case wamdCurrAmount:
    case wamdFreeAmount: return (f->AsCurrency() * 100).round();
    case wamdQuantity: return f->AsCurrency().round();
    case wamdDecimal: return int64_t(std::nearbyint(f->AsFloat()));
    case wamdInteger: return f->AsLargeInt();
    default: return 0;
  }
}

// Places are capped at 4, whatever the caller asks for, since callers add 2 to a configured count
// and can exceed it.
Currency wamRounded(double value, int decimals) { return Currency::fromDouble(value).roundTo(std::min(decimals, 4)); }

Currency wamCurrencyOf(long double v) { return Currency::fromLongDouble(v); }

// The payroll field groups of the columns the lines read.
enum : int { wamgFix = 1, wamgWR = 2, wamgMain = 3, wamgDiffMain = 4, wamgOldMain = 5, wamgTrans = 7 };

// The three main groups, new, difference and old, share one field manager through the default
// case. They part only later, when WFieldColName builds the column name from the group.
const TWFieldMngr& wamMngr(const TWCltFieldMngrs& f, int group) {
  switch (group) {
    case wamgFix: return f.Fix;
    case wamgWR: return f.WR;
    case wamgTrans: return f.Trans;
    default: return f.Main;
  }
}

// A column absent from the row and a null both read as 0, so one reader can serve selects with
// different columns. Callers treat 0 as not set.
int wamInt(const TDataSet& row, const QString& name) {
  const TField* f = row.FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool wamBool(const TDataSet& row, const QString& name) { return wamInt(row, name) != 0; }

QString wamText(const TDataSet& row, const QString& name) {
  const TField* f = row.FindField(name);
  return f && !f->IsNull() ? f->AsString() : QString();
}

// The field of a key in a group, of one of the data types allowed.
const TWFieldDef& wamField(const TWCltFieldMngrs& fields, int group, int key, const QString& what,
                           std::initializer_list<int> types, const char* notFound) {
  // The reference returned points into the field manager, so it is used only while the definitions
  // are alive. The text in what names the setting at fault for the user.
  const TWFieldDef* def = wamMngr(fields, group).FindByKey(key);
  if (!def)
    throw Exception(FormatV(QString::fromLatin1(notFound), what));
  if (std::find(types.begin(), types.end(), def->DataType) == types.end())
    throw Exception(FormatV(wamFa(SWAMWrongDataType), what));
  return *def;
}

}  // namespace

// The candidates by the keys that make two of them one line.
struct TWAMFinPatLine::TMergeIndex {
  using TKey = std::tuple<int, int, int, int, int, int, int, double, int, int>;
  // These pointers do not own: Transes holds the objects. Because it holds them by unique_ptr,
  // growing or sorting that vector leaves the pointers here valid.
  std::map<TKey, TTrans*> Lines;
  // Only what separates two transactions of the same line belongs here. Currency and unit are part
  // of the key, so sums of different currencies or units are not mixed. A value left out, such as
  // the surname, is kept from the first candidate merged.
  static TKey keyOf(const TTrans& t) {
    return {t.UnitNum,  t.CurrNum,  t.Month,           t.FixKey, t.DTRKey,
            t.Enum1Key, t.Enum2Key, double(t.EffDate), t.Series, t.Num};
  }
};

// The line keeps a reference to its list and reads the environment and shared fields through it,
// so the list must outlive the line.
TWAMFinPatLine::TWAMFinPatLine(TWAMFinPatLines& owner) : owner_(owner), index_(std::make_unique<TMergeIndex>()) {}

// Defined here, where TMergeIndex is complete, because unique_ptr needs the full type to delete
// it.
TWAMFinPatLine::~TWAMFinPatLine() = default;

namespace {

// The select of a pattern's lines: salary (fpl_, with the main fields'
// keys and the apportionment) or events (trfpl_, one field key a content).
QString wamLinesSQL(bool events) {
  // Both tables use the same column names after this prefix, which lets one builder and one reader
  // serve them. The text built starts after the word select, which the caller has to supply.
  const QString p = events ? QStringLiteral("trfpl_") : QStringLiteral("fpl_");
  QStringList c;
  auto add = [&](const QString& f) { c << p + f; };
  const QStringList contentKeys =
      events ? QStringList{QStringLiteral("ContentFieldKey")}
             : QStringList{QStringLiteral("ContentFixFieldKey"), QStringLiteral("ContentWRFieldKey"),
                           QStringLiteral("ContentMainFieldKey")};
  // Gives names such as fpl_ContentType, fpl_CurrContentType and fpl_AmntContentType. The plain
  // content gets its variable column here, while the currency and quantity variables are added
  // near the end together with their units. The order is free, as readDef looks columns up by
  // name.
  for (const char* k : {"", "Curr", "Amnt"}) {
    add(QLatin1String(k) + QStringLiteral("ContentType"));
    for (const QString& key : contentKeys)
      add(QLatin1String(k) + key);
    if (!*k)
      add(QStringLiteral("ContentVar"));
  }
  for (const char* f : {"IsCredit", "TransWageKind", "TotalState", "AccKey"})
    add(QLatin1String(f));
  for (int n = 1; n <= 5; ++n)
    add(QStringLiteral("Det%1Key").arg(n));
  for (const char* f : {"AccSrc", "AccFixFieldKey", "AccCodePattern"})
    add(QLatin1String(f));
  for (int n = 1; n <= 5; ++n)
    for (const char* f : {"Det%1Src", "Det%1FixFieldKey", "Det%1CodePattern"})
      add(QString::fromLatin1(f).arg(n));
  for (const char* f : {"UseStaffDet", "StaffDetNum", "ErrorOnNoStaffDet"})
    add(QLatin1String(f));
  if (!events)
    for (const char* f : {"UseDTR", "DTREnumFieldKey", "DTRValueFieldKey", "UseDTRAcc", "ErrorOnNoDTRAcc", "UseDTRDet",
                          "DTRDetNum", "ErrorOnNoDTRDet"})
      add(QLatin1String(f));
  // A determiner's third key column is the one that differs by table: an event field for events, a
  // main field for salary.
  const char* third = events ? "Enum%1TRFieldKey" : "Enum%1MainFieldKey";
  for (int n = 1; n <= 2; ++n)
    for (const char* f : {"UseEnum%1", "Enum%1FixFieldKey", "Enum%1WRFieldKey", third, "UseEnum%1Acc",
                          "ErrorOnNoEnum%1Acc", "UseEnum%1Det", "Enum%1DetNum", "ErrorOnNoEnum%1Det"})
      add(QString::fromLatin1(f).arg(n));
  add(QStringLiteral("TransDesc"));
  c << QStringLiteral("acc_ChildrenDigitCount");
  // The details' children under names of their own: one dataset holds them.
  for (int n = 1; n <= 5; ++n)
    c << QStringLiteral("d%1.det_ChildrenDigitCount as d%1_ChildrenDigitCount").arg(n);
  for (const char* f : {"CurrContentVar", "CurrVarUnit", "AmntContentVar", "AmntVarUnit"})
    add(QLatin1String(f));
  // Outer joins keep a pattern line that has no fixed account or detail; an inner join would drop
  // it from the result.
  QString from = QStringLiteral(" from %1 left outer join _Accs on %2AccKey = acc_Key")
                     .arg(events ? QStringLiteral("_WTransFinPatLines") : QStringLiteral("_WFinPatLines"), p);
  for (int n = 1; n <= 5; ++n)
    from += QStringLiteral(" left outer join _Dets d%1 on %2Det%1Key = d%1.det_Key").arg(n).arg(p);
  // The one parameter is the pattern's key. The order column decides the order in which the lines
  // arrive.
  return c.join(QStringLiteral(", ")) + from + QStringLiteral(" where %1FinPatKey = ? order by %1Order").arg(p);
}

}  // namespace

QString TWAMFinPatLine::MainLinesSQL() { return wamLinesSQL(false); }

QString TWAMFinPatLine::TransLinesSQL() { return wamLinesSQL(true); }

void TWAMFinPatLine::ReadMainDefFromCDS(const TDataSet& row, int mode, const TWCltFieldMngrs& fields,
                                        const TMarkNeeded& mark) {
  readDef(row, mode, fields, mark, false);
}

void TWAMFinPatLine::ReadTRDefFromCDS(const TDataSet& row, const TWCltFieldMngrs& fields, const TMarkNeeded& mark) {
  readDef(row, 0, fields, mark, true);
}

// Reads one definition row in five steps, throwing on the first setting that cannot work. Columns
// are only named here, and mark reports those the payroll data must supply. In the event case the
// mode is always 0.
void TWAMFinPatLine::readDef(const TDataSet& row, int mode, const TWCltFieldMngrs& fields, const TMarkNeeded& mark,
                             bool events) {
  const QString pre = events ? QStringLiteral("trfpl_") : QStringLiteral("fpl_");
  // Lets the code name salary columns throughout: fpl_AccKey becomes trfpl_AccKey for events,
  // while a name without that prefix, such as acc_ChildrenDigitCount, passes unchanged.
  auto col = [&pre](const char* name) {
    const QString n = QString::fromLatin1(name);
    return n.startsWith(QLatin1String("fpl_")) ? pre + n.mid(4) : n;
  };
  const char* notFound = events ? SWAMTRFieldNotFound : SWAMFieldNotFound;
  // A salary voucher reads the main fields as they were before back pay.
  auto mainGroup = [mode](int group) {
    return mode == 1 && (group == wamgMain || group == wamgDiffMain) ? wamgOldMain : group;
  };
  // 1. The amount, currency and quantity contents.
  const struct {
    const char* prefix;
    const char* name;
    std::initializer_list<int> types;
  } contents[] = {{"", "نوع محتوي (نحوه بدست آوردن مبلغ)", {wamdAmount, wamdFreeAmount, wamdDecimal, wamdInteger}},
                  {"Curr", "نوع محتواي ارزي (نحوه بدست آوردن مبلغ ارز)", {wamdCurrAmount}},
                  {"Amnt", "نوع محتواي مقدار (نحوه بدست آوردن مقدار)", {wamdQuantity}}};
  for (int k = 0; k < 3; ++k) {
    const QString p = pre + QLatin1String(contents[k].prefix);
    const int type = wamInt(row, p + QStringLiteral("ContentType"));
    (k == 0 ? ContentType : k == 1 ? CurrContentType : AmntContentType) = type;
    // A program variable has no column, so the column name stays empty, BindFields binds nothing,
    // and BuildTrans falls back to the variable. Its currency or unit comes from the definition,
    // not from a record.
    if (type == (events ? wamcTRVar : wamcVar)) {
      const int var = wamInt(row, p + QStringLiteral("ContentVar"));
      if (k == 0)
        ContentVar = var;
      else if (k == 1) {
        CurrVar = var;
        CurrVarUnit = wamInt(row, col("fpl_CurrVarUnit"));
      } else {
        AmntVar = var;
        AmntVarUnit = wamInt(row, col("fpl_AmntVarUnit"));
      }
      continue;
    }
    // For events, wamcFix is the one field type accepted and stands for a field of the event
    // itself. A type outside the range leaves this content unused.
    if (type < wamcFix || type > (events ? wamcFix : wamcDiffMain))
      continue;
    const char* keyColumn = events            ? "ContentFieldKey"
                            : type == wamcFix ? "ContentFixFieldKey"
                            : type == wamcWR  ? "ContentWRFieldKey"
                                              : "ContentMainFieldKey";
    const int stated = events                ? wamgTrans
                       : type == wamcFix     ? wamgFix
                       : type == wamcWR      ? wamgWR
                       : type == wamcMain    ? wamgMain
                       : type == wamcOldMain ? wamgOldMain
                                             : wamgDiffMain;
    const int group = mainGroup(stated);
    const QString what = wamFa(contents[k].name);
    const TWFieldDef& def =
        wamField(fields, group, wamInt(row, p + QLatin1String(keyColumn)), what, contents[k].types, notFound);
    // The group enters the column name, so in mode 1 a main or difference field is read from the
    // old main column though the definition found is the same.
    const QString column = WFieldColName(group, def.Num, 0);
    mark(column);
    // A currency amount brings its currency, a quantity its unit: bound,
    // not marked; a difference's unit is the new value's.
    const TWFieldDef* unit = k == 1 ? def.CurrUnitField : k == 2 ? def.AmntUnitField : nullptr;
    const int unitGroup = group == wamgDiffMain ? wamgMain : group;
    if (k == 0) {
      ContentColumn = column;
      ContentDataType = def.DataType;
      ContentFieldName = def.Name;
    } else if (k == 1) {
      CurrColumn = column;
      CurrUnitColumn = unit ? WFieldColName(unitGroup, unit->Num, 0) : QString();
    } else {
      AmntColumn = column;
      AmntUnitColumn = unit ? WFieldColName(unitGroup, unit->Num, 0) : QString();
    }
  }
  IsCredit = wamBool(row, col("fpl_IsCredit"));
  TransWageKind = wamInt(row, col("fpl_TransWageKind"));
  TotalState = wamInt(row, col("fpl_TotalState"));
  // 2. The fixed account and details take no children.
  AccKey = wamInt(row, col("fpl_AccKey"));
  if (AccKey > 0 && wamInt(row, col("acc_ChildrenDigitCount")) != 0)
    throw Exception(wamFa(SWAMAccNotOperational));
  for (int n = 1; n <= 5; ++n) {
    DetKeys[n - 1] = wamInt(row, pre + QStringLiteral("Det%1Key").arg(n));
    // The children count comes from the joined detail under its own alias, d1_ to d5_, because
    // five joins of one table would otherwise give five columns of the same name.
    if (DetKeys[n - 1] > 0 && wamInt(row, QStringLiteral("d%1_ChildrenDigitCount").arg(n)) != 0)
      throw Exception(FormatV(wamFa(SWAMDetNotOperational), n));
  }
  // 3. The code sources: a numeric personnel field for source 2.
  for (int i = 0; i < 6; ++i) {
    const QString p = i == 0 ? pre + QStringLiteral("Acc") : pre + QStringLiteral("Det%1").arg(i);
    TSrcPack& s = Srcs[i];
    s.Src = wamInt(row, p + QStringLiteral("Src"));
    s.CodePattern = wamText(row, p + QStringLiteral("CodePattern"));
    // Source 1 takes the personnel number, which every record carries, so it needs no field of its
    // own; source 0 means no code is built.
    if (s.Src != 2)
      continue;
    const QString what = i == 0 ? wamFa("الگوي کد حساب") : FormatV(wamFa("الگوي کد تفصيلي %d"), i);
    const TWFieldDef& def =
        wamField(fields, wamgFix, wamInt(row, p + QStringLiteral("FixFieldKey")), what,
                 {wamdAmount, wamdCurrAmount, wamdQuantity, wamdFreeAmount, wamdDecimal, wamdInteger}, notFound);
    s.FieldName = WFieldColName(wamgFix, def.Num, 0);
    s.DataType = def.DataType;
    mark(s.FieldName);
  }
  UseStaffDet = wamBool(row, col("fpl_UseStaffDet"));
  StaffDetNum = wamInt(row, col("fpl_StaffDetNum"));
  ErrorOnNoStaffDet = wamBool(row, col("fpl_ErrorOnNoStaffDet"));
  // 4. Apportionment: a determiner and a number of one event kind.
  UseDTR = !events && wamBool(row, col("fpl_UseDTR"));
  if (UseDTR) {
    const TWFieldDef& det = wamField(fields, wamgTrans, wamInt(row, col("fpl_DTREnumFieldKey")),
                                     wamFa("معينکننده رخداد (در تسهيم با رخدادها)"), {6}, notFound);
    const TWFieldDef& num =
        wamField(fields, wamgTrans, wamInt(row, col("fpl_DTRValueFieldKey")), wamFa("عددي رخداد (در تسهيم با رخدادها)"),
                 {wamdAmount, wamdCurrAmount, wamdQuantity, wamdFreeAmount, wamdDecimal, wamdInteger, 13}, notFound);
    // Both fields must belong to one event kind because DTRCacheSQL reads them from a single table
    // whose name ends in that kind.
    const auto* detKind = dynamic_cast<const TWTransFieldDef*>(&det);
    const auto* numKind = dynamic_cast<const TWTransFieldDef*>(&num);
    if (!detKind || !numKind || detKind->TransKindKey != numKind->TransKindKey)
      throw Exception(wamFa(SWAMDTRKindsDiffer));
    // These columns are not marked, since they are read by the query of DTRCacheSQL and not from
    // the records passed to AddRecord.
    DTRDetColumn = WFieldColName(wamgTrans, det.Num, 0);
    DTRNumColumn = WFieldColName(wamgTrans, num.Num, 0);
    DTRDetFieldName = det.Name;
    DTRTransKind = detKind->TransKindKey;
    UseDTRAcc = wamBool(row, col("fpl_UseDTRAcc"));
    ErrorOnNoDTRAcc = wamBool(row, col("fpl_ErrorOnNoDTRAcc"));
    UseDTRDet = wamBool(row, col("fpl_UseDTRDet"));
    DTRDetNum = wamInt(row, col("fpl_DTRDetNum"));
    ErrorOnNoDTRDet = wamBool(row, col("fpl_ErrorOnNoDTRDet"));
  }
  // 5. The determiners: a determiner field of the chosen source.
  for (int n = 1; n <= 2; ++n) {
    TEnumPack& e = Enums[n - 1];
    auto c = [n, &pre](const char* f) { return pre + QString::fromLatin1(f).arg(n); };
    e.Src = wamInt(row, c("UseEnum%1"));
    // Salary lines have four sources, event lines three, where 3 is a field of the event. Anything
    // outside becomes 0, the value the other methods test to skip a determiner.
    if (e.Src < 1 || e.Src > (events ? 3 : 4)) {
      e.Src = 0;
      continue;
    }
    const int group = e.Src == 1   ? wamgFix
                      : e.Src == 2 ? wamgWR
                      : events     ? wamgTrans
                      : e.Src == 3 ? mainGroup(wamgMain)
                                   : wamgOldMain;
    e.FieldKey = wamInt(row, c(e.Src == 1   ? "Enum%1FixFieldKey"
                               : e.Src == 2 ? "Enum%1WRFieldKey"
                               : events     ? "Enum%1TRFieldKey"
                                            : "Enum%1MainFieldKey"));
    const TWFieldDef& def = wamField(fields, group, e.FieldKey, FormatV(wamFa("معينکننده %d"), n), {6}, notFound);
    e.FieldGroup = group;
    e.FieldName = def.Name;
    // The last argument picks the part of the determiner: 0 its key, 1 its code, 2 its name. The
    // key separates transactions, the code sorts them and the name goes into messages.
    e.KeyColumn = WFieldColName(group, def.Num, 0);
    e.CodeColumn = WFieldColName(group, def.Num, 1);
    e.NameColumn = WFieldColName(group, def.Num, 2);
    for (const QString& column : {e.KeyColumn, e.CodeColumn, e.NameColumn})
      mark(column);
    e.UseAcc = wamBool(row, c("UseEnum%1Acc"));
    e.ErrorOnNoAcc = wamBool(row, c("ErrorOnNoEnum%1Acc"));
    e.UseDet = wamBool(row, c("UseEnum%1Det"));
    e.DetNum = wamInt(row, c("Enum%1DetNum"));
    e.ErrorOnNoDet = wamBool(row, c("ErrorOnNoEnum%1Det"));
  }
  TransDesc = wamText(row, col("fpl_TransDesc"));
}

// Must run after the definition is read and before the first AddRecord. An empty column name
// leaves its field as it was, which BuildTrans takes as a sign that the content is not a field.
void TWAMFinPatLine::BindFields(TDataSet& ds) {
  auto bind = [&ds](const QString& column, TField*& field) {
    if (!column.isEmpty())
      field = ds.FindField(column);
  };
  bind(ContentColumn, ContentField);
  bind(CurrColumn, CurrField);
  bind(CurrUnitColumn, CurrUnitField);
  bind(AmntColumn, AmntField);
  bind(AmntUnitColumn, AmntUnitField);
  for (TSrcPack& s : Srcs)
    bind(s.FieldName, s.Field);
  for (TEnumPack& e : Enums) {
    bind(e.KeyColumn, e.KeyField);
    bind(e.CodeColumn, e.CodeField);
    bind(e.NameColumn, e.NameField);
  }
}

// Gives the rows for AddDTRRow, their columns in the order of its parameters. The text starts
// after the word select, and its two parameters are the first and last date, both included. Sums
// are made per date here, and AddDTRRow joins the dates into months.
QString TWAMFinPatLine::DTRCacheSQL() const {
  const QString group = QStringLiteral("wtr_FixKey, %1, en_Code, en_Name, wtr_EffDate").arg(DTRDetColumn);
  return QStringLiteral(
             "%1, Sum(%2) from _WTransInf%3 left outer join _WEnums on en_Key = %4 where (wtr_EffDate >= ?) and "
             "(wtr_EffDate <= ?) group by %5 order by wtr_FixKey, en_Code, wtr_EffDate")
      .arg(group, DTRNumColumn)
      .arg(DTRTransKind)
      .arg(DTRDetColumn, group);
}

void TWAMFinPatLine::AddDTRRow(int fixKey, int enumKey, int enumCode, const QString& enumName, TDateTime effDate,
                               long double value) {
  const int month = owner_.Env.MonthOf(effDate);
  // Only the last item is compared, so rows must come in the query's order of person, code and
  // date. Two rows of 3 and 4 for the same person, member and month become one item of 7.
  if (!DTRCache.empty()) {
    TDTRItem& last = DTRCache.back();
    if (last.Month == month && last.FixKey == fixKey && last.EnumKey == enumKey) {
      last.Value += value;
      return;
    }
  }
  DTRCache.push_back({month, fixKey, enumKey, enumCode, enumName, value});
}

// Fills a candidate from the current record and changes nothing in the line. Which keys it sets
// depends on TotalState, and the keys left unset are what make merge add several records together.
void TWAMFinPatLine::BuildTrans(TTrans& t) const {
  const TWAMEnv& env = owner_.Env;
  // Dividing by 100 moves two digits behind the point, so two more places are kept than the main
  // currency shows. With 0 places, a decimal of 12345.678 gives 123.46678 less 0.01, that is
  // 123.45678, and is stored as 123.46.
  const int m2 = env.MainFracCount + 2;
  t.AccKey = AccKey;
  std::copy(std::begin(DetKeys), std::end(DetKeys), std::begin(t.DetKeys));
  // The amount, by the content field's data type or the program variable.
  double var = 0;
  if (ContentField) {
    if (!ContentField->IsNull())
      switch (ContentDataType) {
        // Integers, decimals and variables are divided by 100, so 12345 becomes 123.45; the amount
        // types are taken as they are and only rounded.
        case wamdInteger: t.Amount = Currency::fromInt64(ContentField->AsLargeInt()) / 100; break;
        case wamdDecimal: t.Amount = wamRounded(ContentField->AsFloat() / 100, m2); break;
        default: t.Amount = ContentField->AsCurrency().roundTo(std::min(m2, 4));
      }
  } else if (ContentVar > 0 && env.VarValue && env.VarValue(ContentVar, var))
    t.Amount = wamRounded(var / 100, m2);
  // The currency amount and its unit.
  const bool currVar = owner_.Events ? CurrContentType == wamcTRVar : CurrContentType == wamcVar;
  // Amount and currency number stand or fall together: no currency means no amount is read, and an
  // amount of 0 clears the number. Otherwise records with an empty currency amount would get a
  // merge key of their own and split a total.
  if (CurrField && CurrUnitField) {
    t.CurrNum = wamNull(CurrUnitField) ? 0 : CurrUnitField->AsInteger();
    if (t.CurrNum > 0) {
      t.CurrAmount = wamNull(CurrField) ? Currency() : CurrField->AsCurrency();
      if (t.CurrAmount == Currency())
        t.CurrNum = 0;
    } else
      t.CurrNum = 0;
  } else if (currVar && CurrVar > 0 && env.VarValue && env.VarValue(CurrVar, var)) {
    t.CurrAmount = wamRounded(var / 100, env.CurrFracCount(CurrVarUnit) + 2);
    if (t.CurrAmount != Currency())
      t.CurrNum = CurrVarUnit;
  }
  // The quantity: a variable is taken undivided.
  const bool amntVar = owner_.Events ? AmntContentType == wamcTRVar : AmntContentType == wamcVar;
  // Follows the same rule as the currency: a quantity of 0 clears its unit, so that the unit does
  // not keep apart lines that should be merged.
  if (AmntField && AmntUnitField) {
    t.UnitNum = wamNull(AmntUnitField) ? 0 : AmntUnitField->AsInteger();
    if (t.UnitNum > 0) {
      t.Quantity = wamNull(AmntField) ? Currency() : AmntField->AsCurrency();
      if (t.Quantity == Currency())
        t.UnitNum = 0;
    } else
      t.UnitNum = 0;
  } else if (amntVar && AmntVar > 0 && env.VarValue && env.VarValue(AmntVar, var)) {
    t.Quantity = wamRounded(var, env.UnitFracCount(AmntVarUnit));
    if (t.Quantity != Currency())
      t.UnitNum = AmntVarUnit;
  }
  // The month, and an event's own keys when nothing is totalled.
  if (owner_.Events) {
    const TDateTime eff = wamNull(owner_.EffDateField) ? 0 : owner_.EffDateField->AsDateTime();
    t.Month = env.MonthOf(eff);
    // With the date, series and number in the key, each event stays a transaction of its own.
    // Otherwise only the month remains, and events of one month can be added together.
    if (TotalState == wamtNone) {
      t.EffDate = eff;
      t.Series = wamNull(owner_.SeriesField) ? 0 : owner_.SeriesField->AsInteger();
      t.Num = wamNull(owner_.NumField) ? 0 : owner_.NumField->AsInteger();
    }
  } else
    t.Month = wamNull(owner_.MonthField) ? 0 : owner_.MonthField->AsInteger();
  // Without these a transaction belongs to no single person, and the records of all persons in a
  // month share a key. Per-person totals exist for events only; they keep the person but not the
  // event's date, series and number.
  if (TotalState == wamtNone || (owner_.Events && TotalState == wamtPerPerson)) {
    t.FixKey = wamNull(owner_.FixKeyField) ? 0 : owner_.FixKeyField->AsInteger();
    t.StaffDetKey = wamNull(owner_.FixDetKeyField) ? 0 : owner_.FixDetKeyField->AsInteger();
    t.FixNum = wamNull(owner_.FixNumField) ? 0 : owner_.FixNumField->AsLargeInt();
    t.Surname = wamNull(owner_.SurnameField) ? QString() : owner_.SurnameField->AsString();
    t.Name = wamNull(owner_.NameField) ? QString() : owner_.NameField->AsString();
    // Has to follow the lines above, because a code of source 1 is built from FixNum.
    BuildCodes(t);
  }
  // The determiners' members.
  int* keys[] = {&t.Enum1Key, &t.Enum2Key};
  int* codes[] = {&t.Enum1Code, &t.Enum2Code};
  QString* names[] = {&t.Enum1Name, &t.Enum2Name};
  // Done for totals too, so a total is still split by the determiners' members. A null member
  // counts as key 0 and forms a group of its own.
  for (int i = 0; i < 2; ++i) {
    const TEnumPack& e = Enums[i];
    if (e.Src == 0)
      continue;
    *keys[i] = wamNull(e.KeyField) ? 0 : e.KeyField->AsInteger();
    *codes[i] = wamNull(e.CodeField) ? 0 : e.CodeField->AsInteger();
    *names[i] = wamNull(e.NameField) ? QString() : e.NameField->AsString();
  }
}

void TWAMFinPatLine::BuildCodes(TTrans& t) const {
  for (int i = 0; i < 6; ++i) {
    const TSrcPack& s = Srcs[i];
    if (s.Src == 0)
      continue;
    // The number is formatted by the pattern, so the result is a text code, which the resolve step
    // later exchanges for a key.
    const int64_t number = s.Src == 1 ? t.FixNum : wamCodeNumber(s.Field, s.DataType);
    const QString code = FillNumberPattern(s.CodePattern, number);
    if (i == 0)
      t.AccCode = code;
    else
      t.DetCodes[i - 1] = code;
  }
}

// On a match only the three sums grow, and the new candidate is destroyed; the names, codes and
// staff detail stay those of the first. The index takes the raw pointer before ownership moves
// into Transes.
void TWAMFinPatLine::merge(std::unique_ptr<TTrans> t) {
  const auto key = TMergeIndex::keyOf(*t);
  auto it = index_->Lines.find(key);
  if (it != index_->Lines.end()) {
    it->second->Amount += t->Amount;
    it->second->Quantity += t->Quantity;
    it->second->CurrAmount += t->CurrAmount;
    return;
  }
  index_->Lines.emplace(key, t.get());
  Transes.push_back(std::move(t));
}

void TWAMFinPatLine::AddRecordTR() {
  auto t = std::make_unique<TTrans>();
  BuildTrans(*t);
  // The money amount alone decides: a record with amount 0 is dropped even if it has a currency
  // amount or a quantity.
  if (t->Amount == Currency())
    return;
  merge(std::move(t));
}

// Needs DTRCache filled beforehand when the line apportions, because the shares are worked out at
// once for each record and not revisited.
void TWAMFinPatLine::AddRecordMain() {
  auto t = std::make_unique<TTrans>();
  BuildTrans(*t);
  if (t->Amount == Currency())
    return;
  if (!UseDTR) {
    merge(std::move(t));
    return;
  }
  // The person's items of the month, and their total.
  const int fixKey = wamNull(owner_.FixKeyField) ? 0 : owner_.FixKeyField->AsInteger();
  std::vector<const TDTRItem*> items;
  long double total = 0;
  for (const TDTRItem& item : DTRCache)
    if (item.FixKey == fixKey && item.Month == t->Month) {
      items.push_back(&item);
      total += item.Value;
    }
  // Items that total 0 give no shares: the candidate stays whole.
  if (items.empty() || total == 0) {
    merge(std::move(t));
    return;
  }
  const TWAMEnv& env = owner_.Env;
  const Currency totalC = wamCurrencyOf(total);
  Currency remAmount = t->Amount, remCurr = t->CurrAmount, remQty = t->Quantity;
  for (size_t i = 0; i < items.size(); ++i) {
    const TDTRItem& item = *items[i];
    auto part = std::make_unique<TTrans>(*t);
    // The last item takes what is left, so rounding is not lost. If 100 is split over three equal
    // items and the first two get 33 each, the last gets 34.
    if (i + 1 == items.size()) {
      part->Amount = remAmount;
      part->CurrAmount = remCurr;
      part->Quantity = remQty;
    } else if (item.Value == total) {
      // The whole amounts; the remainders are what the others keep.
      remAmount = remCurr = remQty = Currency();
    } else {
      const Currency value = wamCurrencyOf(item.Value);
      part->Amount = VQSalesMulDiv(env.MainFracCount, t->Amount, totalC, value);
      part->CurrAmount =
          t->CurrNum ? VQSalesMulDiv(env.CurrFracCount(t->CurrNum), t->CurrAmount, totalC, value) : Currency();
      part->Quantity = t->UnitNum ? VQMulDiv(env.UnitFracCount(t->UnitNum), t->Quantity, totalC, value) : Currency();
      // A share whose amount rounds to 0 is skipped below, so its currency amount and quantity
      // must stay in the remainder for the last item.
      if (part->Amount != Currency()) {
        remAmount -= part->Amount;
        remCurr -= part->CurrAmount;
        remQty -= part->Quantity;
      }
    }
    if (part->Amount == Currency())
      continue;
    if (part->CurrAmount == Currency())
      part->CurrNum = 0;
    if (part->Quantity == Currency())
      part->UnitNum = 0;
    // The member enters the merge key, so shares of the same member from several persons can meet
    // in one total while different members stay apart.
    part->DTRKey = item.EnumKey;
    part->DTRCode = item.EnumCode;
    part->DTRName = item.EnumName;
    merge(std::move(part));
  }
}

// Writes one request for each account or detail to look up. The codes are 1 for the account code,
// 2 to 6 for detail codes 1 to 5, 7 for the staff detail, 8 and 9 for the apportionment member's
// account and detail, 10 and 11 for those of determiner 1, 12 and 13 for determiner 2.
// ReadResolveItem depends on this numbering.
void TWAMFinPatLine::WriteResolveItems(const TDOMNode& items, int fpl) const {
  TDOMDocument* doc = items.ownerDocument();
  for (size_t tr = 0; tr < Transes.size(); ++tr) {
    const TTrans& t = *Transes[tr];
    auto item = [&](int op, const char* attr, const QVariant& value) {
      const TDOMNode e = items.appendChild(doc->createElement(QStringLiteral("_ITEM")));
      e.setAttribute(QStringLiteral("FPL"), fpl);
      // The position in Transes identifies the transaction in the reply, so SortTranses must not
      // run before the reply is read.
      e.setAttribute(QStringLiteral("TR"), int(tr));
      e.setAttribute(QStringLiteral("OpCode"), op);
      e.setAttribute(QString::fromLatin1(attr), value);
    };
    const int enumKeys[] = {t.Enum1Key, t.Enum2Key};
    // Order matters where two sources set the same account or level, as the reply simply
    // overwrites the key. If the reply keeps this order, a code replaces a member's account, and
    // the staff detail comes last.
    for (int i = 0; i < 2; ++i) {
      if (Enums[i].Src != 0 && Enums[i].UseAcc)
        item(10 + 2 * i, "EnumKey", enumKeys[i]);
      if (Enums[i].Src != 0 && Enums[i].UseDet)
        item(11 + 2 * i, "EnumKey", enumKeys[i]);
    }
    if (UseDTR && UseDTRAcc)
      item(8, "EnumKey", t.DTRKey);
    if (UseDTR && UseDTRDet)
      item(9, "EnumKey", t.DTRKey);
    if (Srcs[0].Src != 0)
      item(1, "Code", t.AccCode);
    for (int level = 1; level <= 5; ++level)
      if (Srcs[level].Src != 0)
        item(level + 1, "Code", t.DetCodes[level - 1]);
    if (UseStaffDet)
      item(7, "FixDetKey", t.StaffDetKey);
  }
}

// Here 0 stands for the apportionment determiner, which comes from an event field, and 1 or 2 for
// the line's own determiners.
QString TWAMFinPatLine::enumSource(int which) const {
  if (which == 0 || (owner_.Events && Enums[which - 1].Src == 3))
    return wamFa(kWamEventSource);
  const int src = Enums[which - 1].Src;
  return src >= 1 && src <= 4 ? wamFa(kWamSalarySources[src]) : QString();
}

void TWAMFinPatLine::ReadResolveItem(const TDOMNode& item) {
  const int tr = GetXMLAttrInt(item, QStringLiteral("TR"));
  const int op = GetXMLAttrInt(item, QStringLiteral("OpCode"));
  const int error = GetXMLAttrInt(item, QStringLiteral("Error"));
  // Checked before anything is indexed, since the positions come from the reply.
  if (tr < 0 || size_t(tr) >= Transes.size() || op < 1 || op > 13)
    throw Exception(QStringLiteral("Sys Error: Invalid resolve item (TWAMFinPatLine)."));
  TTrans& t = *Transes[tr];
  const int key = GetXMLAttrInt(item, QStringLiteral("Key"));
  // A level outside 1 to 5, such as a detail number left at 0, is ignored without an error.
  auto setDet = [&t](int level, int k) {
    if (level >= 1 && level <= 5)
      t.DetKeys[level - 1] = k;
  };
  // Error 0 stores the key, replacing the fixed one from the pattern. For codes 2 to 6 the level
  // is the code less 1, so code 4 sets detail 3. On an error the earlier key stays.
  if (error == 0) {
    switch (op) {
      case 1:
      case 8:
      case 10:
      case 12: t.AccKey = key; break;
      case 7: setDet(StaffDetNum, key); break;
      case 9: setDet(DTRDetNum, key); break;
      case 11: setDet(Enums[0].DetNum, key); break;
      case 13: setDet(Enums[1].DetNum, key); break;
      default: setDet(op - 1, key);
    }
    return;
  }
  const QString notFound = wamFa(SWAMNotFound), notOperational = wamFa(SWAMNotOperational), notSet = wamFa(SWAMNotSet);
  // A code built from a pattern has no flag to excuse it: whether it was not found or cannot be
  // posted to, the error is raised.
  if (op <= 6) {
    const QString what = wamFa(op == 1 ? "حساب" : "تفصيلي");
    const int src = Srcs[op - 1].Src;
    throw Exception(FormatV(wamFa(SWAMCodeError), what, op == 1 ? t.AccCode : t.DetCodes[op - 2],
                            error == 1 ? notFound : notOperational, what,
                            wamFa(src == 1 ? "شماره پرسنلي" : "يک فيلد از مشخصات پايه"), qlonglong(t.FixNum)));
  }
  if (op == 7) {
    // A person without a staff detail is accepted unless the pattern asks for an error; a detail
    // that is set but not operational is refused regardless of the flag.
    if (error == 1 && !ErrorOnNoStaffDet)
      return;
    throw Exception(FormatV(wamFa(SWAMStaffDetError), error == 1 ? notSet : notOperational, qlonglong(t.FixNum)));
  }
  // A member's account (even codes) or detail.
  const int which = op <= 9 ? 0 : op <= 11 ? 1 : 2;
  const bool account = op % 2 == 0;
  const bool flag = which == 0 ? (account ? ErrorOnNoDTRAcc : ErrorOnNoDTRDet)
                               : (account ? Enums[which - 1].ErrorOnNoAcc : Enums[which - 1].ErrorOnNoDet);
  const QString field = which == 0 ? DTRDetFieldName : Enums[which - 1].FieldName;
  // Errors 1 and 3, a member with nothing set and no member at all, pass quietly when the flag is
  // off. Any other error is raised whatever the flag says.
  if (error == 3 || error == 1) {
    if (!flag)
      return;
    if (error == 3)
      throw Exception(FormatV(wamFa(SWAMNoMember), enumSource(which), field));
  }
  const QString member = which == 0 ? t.DTRName : which == 1 ? t.Enum1Name : t.Enum2Name;
  throw Exception(FormatV(wamFa(SWAMMemberError), wamFa(account ? "حساب" : "تفصيلي"), member, enumSource(which), field,
                          error == 1 ? notSet : notOperational));
}

void TWAMFinPatLine::SortTranses() {
  // Members are ordered by code, not by key, so the order follows what users see. The date counts
  // in whole days here, while the merge key holds it exactly. Ties keep the order in which the
  // records came.
  auto rank = [](const TTrans& t) {
    return std::make_tuple(t.Month, t.Enum1Code, t.Enum2Code, t.DTRCode, int64_t(std::llround(double(t.EffDate))),
                           t.Series, t.Num, t.FixNum, t.UnitNum, t.CurrNum);
  };
  std::stable_sort(
      Transes.begin(), Transes.end(),
      [&rank](const std::unique_ptr<TTrans>& a, const std::unique_ptr<TTrans>& b) { return rank(*a) < rank(*b); });
}

void TWAMFinPatLine::WriteTransElements(const TDOMNode& art) const {
  TDOMDocument* doc = art.ownerDocument();
  for (const auto& p : Transes) {
    const TTrans& t = *p;
    const TDOMNode e = art.appendChild(doc->createElement(QStringLiteral("_Trans")));
    e.setAttribute(QStringLiteral("Acc"), t.AccKey);
    // Levels without a detail are left out of the XML rather than written as 0.
    for (int i = 0; i < 5; ++i)
      if (t.DetKeys[i] != 0)
        e.setAttribute(QStringLiteral("Det%1").arg(i + 1), t.DetKeys[i]);
    // A negative debit is a credit and the reverse.
    const bool negative = t.Amount < Currency();
    // For a debit line an amount of -250 gives credit true and is written as Cre 250; for a credit
    // line the same amount becomes Deb 250.
    const bool credit = IsCredit != negative;
    e.setAttribute(credit ? QStringLiteral("Cre") : QStringLiteral("Deb"), negative ? -t.Amount : t.Amount);
    if (t.CurrAmount != Currency() && t.CurrNum != 0) {
      // Written without sign, because the choice of Deb or Cre already carries the direction.
      e.setAttribute(QStringLiteral("Curr"), std::fabs(t.CurrAmount.toDouble()));
      e.setAttribute(QStringLiteral("CurrNum"), t.CurrNum);
    }
    if (t.Quantity != Currency() && t.UnitNum != 0) {
      e.setAttribute(QStringLiteral("Amnt"), std::fabs(t.Quantity.toDouble()));
      e.setAttribute(QStringLiteral("UnitNum"), t.UnitNum);
    }
    if (!t.Desc.isEmpty())
      e.setAttribute(QStringLiteral("Desc"), t.Desc);
    e.setAttribute(QStringLiteral("Kind"), TransWageKind);
  }
}

// Run this before WriteTransElements, which writes Desc, and after the last AddRecord, since a
// later record may still change the amounts or add transactions.
void TWAMFinPatLine::FillDescriptions(TWageDescMngr& mngr) {
  for (auto& t : Transes)
    t->Desc = mngr.DescribeTrans(ContentFieldName, t.get(), TransDesc);
}

// ---- the list ----

TWAMFinPatLines::TWAMFinPatLines(TWAMEnv env, bool events) : Env(std::move(env)), Events(events) {}

TWAMFinPatLines::~TWAMFinPatLines() = default;

// The reference stays valid when more lines are added, because the vector holds pointers and the
// line itself does not move.
TWAMFinPatLine& TWAMFinPatLines::AddLine() {
  Lines.push_back(std::make_unique<TWAMFinPatLine>(*this));
  return *Lines.back();
}

// Binds the fields shared by the lines, then each line's own. The lines' definitions must be
// loaded by then, and the binding holds for this dataset only.
void TWAMFinPatLines::BindFields(TDataSet& ds) {
  auto f = [&ds](const char* name) { return ds.FindField(QString::fromLatin1(name)); };
  FixKeyField = f("fi_Key");
  FixDetKeyField = f("fi_DetKey");
  FixNumField = f("fi_Num");
  SurnameField = f("fi_Surname");
  NameField = f("fi_Name");
  if (Events) {
    EffDateField = f("wtr_EffDate");
    SeriesField = f("wtr_Series");
    NumField = f("wtr_Num");
  } else
    MonthField = f("mi_Month");
  for (auto& l : Lines)
    l->BindFields(ds);
}

// Call once for each record while the bound dataset stands on it, as the values are read through
// the bound fields.
void TWAMFinPatLines::AddRecord() {
  for (auto& l : Lines)
    Events ? l->AddRecordTR() : l->AddRecordMain();
}

void TWAMFinPatLines::WriteResolveItems(const TDOMNode& root) const {
  const TDOMNode items = root.appendChild(root.ownerDocument()->createElement(QStringLiteral("_ITEMS")));
  // A line's index becomes its FPL number, so lines may not be added in front or reordered until
  // the reply has been read.
  for (size_t i = 0; i < Lines.size(); ++i)
    Lines[i]->WriteResolveItems(items, int(i));
}

// Returns false if any item failed. After a failure onError decides: true goes on, so that several
// messages can be gathered, and false stops at once with the remaining items unread.
bool TWAMFinPatLines::ReadResolveReply(const TDOMNode& root,
                                       const std::function<bool(int fpl, const QString& message)>& onError) {
  bool ok = true;
  for (const TDOMNode& item : root.selectNodes(QStringLiteral("_ITEMS/_ITEM"))) {
    const int fpl = GetXMLAttrInt(item, QStringLiteral("FPL"));
    try {
      if (fpl < 0 || size_t(fpl) >= Lines.size())
        throw Exception(QStringLiteral("Sys Error: Invalid resolve item (TWAMFinPatLines)."));
      Lines[fpl]->ReadResolveItem(item);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      ok = false;
      // The number is passed on as received, so for an invalid item onError can get an fpl that
      // matches no line.
      if (!onError(fpl, e.Message))
        return false;
    }
  }
  return ok;
}

// Sorts within each line only; the lines keep the pattern's order, which the output then follows.
void TWAMFinPatLines::SortTranses() {
  for (auto& l : Lines)
    l->SortTranses();
}

void TWAMFinPatLines::WriteTransElements(const TDOMNode& art) const {
  for (const auto& l : Lines)
    l->WriteTransElements(art);
}

void TWAMFinPatLines::FillDescriptions(TWageDescMngr& mngr) {
  for (auto& l : Lines)
    l->FillDescriptions(mngr);
}

// Counts transactions after merging, so it can be far below the number of records added.
int TWAMFinPatLines::TransCount() const {
  int n = 0;
  for (const auto& l : Lines)
    n += int(l->Transes.size());
  return n;
}
