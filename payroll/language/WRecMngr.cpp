/*
 * Gives programs numbered access to payroll records: a field number leads through its definition
 * to a data type and through Column to a dataset column. GetValue and SetValue translate between
 * what programs see, codes and amounts times 100, and what the columns store, keys and unscaled
 * amounts. Main records add copying of referenced values and clearing. The two auxiliary managers
 * run queries of their own and must be positioned before values are read, by LocateMonths and then
 * SeekMonth, or by Open.
 */
#include "payroll/language/WRecMngr.h"

#include "client/AccHU.h"
#include "client/RequestEval.h"
#include "payroll/language/WCPUEnv.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WFieldValues.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <cmath>
#include <cstdint>

using namespace WFieldValues;

TWRecMngr::TWRecMngr(int recKind, TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env)
    : RecKind(recKind), DataSet(ds), FieldMngr(fieldMngr), Env(env) {}
TWRecMngr::~TWRecMngr() = default;

void TWRecMngr::GetColName(int num, int suffix, QString& name) const { name = WFieldColName(RecKind, num, suffix); }

TField* TWRecMngr::Column(int num) const {
  if (!DataSet)
    return nullptr;
  // A program reads and writes the same fields for every person: the name
  // of each is made and looked up once, until the fields are made anew.
  const uint64_t version = DataSet->Fields().Version();
  // The cached pointers are good for one dataset, record kind and field-list version. SeekMonth
  // switches DataSet between null and its query, so the dataset is compared as well as the
  // version.
  if (columnsOf_ != DataSet || columnsKind_ != RecKind || columnsVersion_ != version) {
    columns_.clear();
    columnsOf_ = DataSet;
    columnsKind_ = RecKind;
    columnsVersion_ = version;
  }
  if (const auto it = columns_.constFind(num); it != columns_.constEnd())
    return *it;
  QString name;
  GetColName(num, 0, name);
  TField* f = DataSet->FindField(name);
  columns_.insert(num, f);
  return f;
}

int TWRecMngr::KeyOfCode(int dataType, int enumGroupKey, int code) {
  switch (dataType) {
    case wdtEnum: return Env->EnumKeyByCode(code, enumGroupKey);
    case wdtCurrUnit: return Env->CurrNumByCode(code);
    case wdtAmntUnit: return Env->UnitNumByCode(code);
    default: return 0;
  }
}

double TWRecMngr::GetValue(int num) {
  const TWFieldDef* def = FieldMngr->FindByNum(num);
  if (!def || def->DataType == wdtText)
    return 0;
  const TField* f = Column(num);
  if (!f)
    return 0;
  switch (def->DataType) {
    case wdtAmount:
    case wdtCurrAmount:
    case wdtFreeAmount: {
      // An amount kept in whole ten-thousandths: null reads as 0, as in asCurr.
      const Currency c = IsIntegerType(f->DataType()) ? Currency::fromRaw(f->AsLargeInt()) : asCurr(*f);
      // Raw 12500 is the amount 1.25, and the program sees 125.
      return c.toDouble() * WAmountScale;
    }
    case wdtEnum: return Env->EnumCodeByKey(int(asInt(*f)), def->EnumGroupKey);
    case wdtCurrUnit: return Env->CurrCodeByNum(int(asInt(*f)));
    case wdtAmntUnit: return Env->UnitCodeByNum(int(asInt(*f)));
    case wdtQuantity: return asCurr(*f).toDouble();
    default: return asFloat(*f);
  }
}

namespace {

[[noreturn]] void outOfRange(double value, int num) {
  throw ERangeError(QStringLiteral("مقدار %1 براي فيلد %2 خارج از محدوده است.").arg(value).arg(num));
}

// A date the years 1 to 9999 hold.
void checkDate(double value, int num) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well. The
  // upper bound leaves room for a time of day on the last date, 2958465.
  if (!(value > -693594 && value < 2958466))
    outOfRange(value, num);
}

}  // namespace

// Returns false, with the row untouched, when the manager is read-only, the field is unknown or
// text, or its column is missing; a date or integer out of range raises instead. Those range
// checks come before editRow, so a refused value does not put the dataset into edit state.
bool TWRecMngr::SetValue(int num, double value) {
  if (ReadOnly)
    return false;
  const TWFieldDef* def = FieldMngr->FindByNum(num);
  if (!def || def->DataType == wdtText)
    return false;
  TField* f = Column(num);
  if (!f)
    return false;
  switch (def->DataType) {
    case wdtEnum:
    case wdtCurrUnit:
    case wdtAmntUnit: {
      // Codes start at 1: anything else, or a code the list lacks, clears.
      const int code = value >= 1 && value < 1e9 ? int(std::trunc(value)) : 0;
      const int key = KeyOfCode(def->DataType, def->EnumGroupKey, code);
      editRow();
      if (key < 1)
        f->Clear();
      else
        setInt(*f, key);
      break;
    }
    case wdtAmount:
    case wdtCurrAmount:
    case wdtFreeAmount:
      editRow();
      setCurr(*f, Currency::fromDouble(value / WAmountScale));
      break;
    case wdtQuantity:
      editRow();
      setCurr(*f, Currency::fromDouble(value));
      break;
    case wdtDate: {
      checkDate(value, num);
      editRow();
      const double day = std::trunc(value);
      // Day 0 stands for no date. Truncation is toward zero, so a value between -1 and 1 ends up
      // here, 0.75 included.
      if (day == 0)
        f->Clear();
      else
        setFloat(*f, day);
      break;
    }
    case wdtDateTime:
      checkDate(value, num);
      editRow();
      if (std::fabs(value) < 1e-7)
        f->Clear();
      else
        setFloat(*f, value);
      break;
    case wdtInteger: {
      // The nearest integer, halves to even; a value the column cannot hold
      // is refused, never wrapped.
      const double whole = std::nearbyint(value);
      // In the default rounding mode 2.5 has become 2 and 3.5 has become 4. NaN fails both
      // comparisons and is refused before the cast.
      if (!(whole >= INT32_MIN && whole <= INT32_MAX))
        outOfRange(value, num);
      editRow();
      setInt(*f, int64_t(whole));
      break;
    }
    default:
      editRow();
      setFloat(*f, value);
      break;
  }
  valueWritten();
  return true;
}

// Unlike GetValue, this and the two readers below apply neither the factor 100 nor the change from
// keys to codes, and they report null apart from zero. The number needs no definition, just a
// column.
void TWRecMngr::GetInt(int num, int64_t& value, bool& isNull) {
  const TField* f = Column(num);
  isNull = !f || f->IsNull();
  value = isNull ? 0 : asInt(*f);
}

void TWRecMngr::GetFloat(int num, double& value, bool& isNull) {
  const TField* f = Column(num);
  isNull = !f || f->IsNull();
  value = isNull ? 0 : asFloat(*f);
}

void TWRecMngr::GetCurr(int num, Currency& value, bool& isNull) {
  const TField* f = Column(num);
  isNull = !f || f->IsNull();
  value = isNull ? Currency() : asCurr(*f);
}

// A row already in edit or insert state is left so, and nothing here posts: written values stay
// pending until the caller posts or cancels.
void TWRecMngr::editRow() {
  if (DataSet->State() == TDataSetState::dsBrowse)
    DataSet->Edit();
}

// ---- personnel and monthly-variable records ----

TWFixRecMngr::TWFixRecMngr(TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env)
    : TWRecMngr(wrkFix, ds, fieldMngr, env) {}

int64_t TWFixRecMngr::GetPersNum() const {
  const TField* f = DataSet->FindField(QStringLiteral("fi_Num"));
  return f ? asInt(*f) : 0;
}

int64_t TWFixRecMngr::GetCardNum() const {
  const TField* f = DataSet->FindField(QStringLiteral("fi_CardNum"));
  return f ? asInt(*f) : 0;
}

int TWFixRecMngr::GetDeptCode() const {
  const TField* f = DataSet->FindField(QStringLiteral("fi_Dept"));
  return f ? Env->DeptCodeByNum(int(asInt(*f))) : 0;
}

TWWRRecMngr::TWWRRecMngr(TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env) : TWRecMngr(wrkWR, ds, fieldMngr, env) {}

// ---- main records ----

TWMainRecMngr::TWMainRecMngr(int recKind, TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env)
    : TWRecMngr(recKind, ds, fieldMngr, env) {}

// With the mi_IsClear field known, a write sets it to false: the record holds values again after
// ClearValues.
void TWMainRecMngr::valueWritten() {
  if (isClear_)
    setBool(*isClear_, false);
}

// Copies by data type without the conversions of SetValue, so keys stay keys and amounts keep
// their scale. Text leaves the target as it was, while a null or missing source clears it.
void TWMainRecMngr::copyRaw(TField& target, const TField* source, int dataType) {
  if (dataType == wdtText)
    return;
  if (!source || source->IsNull()) {
    target.Clear();
    return;
  }
  if (dataType >= wdtAmount && dataType <= wdtFreeAmount)
    setCurr(target, asCurr(*source));
  else if (dataType >= wdtInteger && dataType <= wdtAmntUnit)
    setInt(target, asInt(*source));
  else
    setFloat(target, asFloat(*source));
}

// Fills referenced fields from the personnel or monthly-variable record. If main field 12 refers
// to monthly variable 4, column 12 here takes column 4 of wr. A field with no resolved reference
// is skipped.
void TWMainRecMngr::CopyRefFields(TWRecMngr& fix, TWRecMngr& wr) {
  if (ReadOnly)
    return;
  editRow();
  for (int i = 0; i < FieldMngr->Count(); ++i) {
    const auto* def = dynamic_cast<const TWMainFieldDef*>(FieldMngr->Items(i));
    if (!def)
      continue;
    const TWFieldDef* ref = def->RefDef();
    TField* target = ref ? Column(def->Num) : nullptr;
    if (!target)
      continue;
    copyRaw(*target, (def->RefKind == 1 ? fix : wr).Column(ref->Num), def->DataType);
  }
  valueWritten();
}

// The source column has the field's own number, not the referenced one, so other must number its
// fields as this record does. IsRefField alone decides, so a field whose reference is missing is
// copied too.
void TWMainRecMngr::CopyFixRefFields(TWRecMngr& other) {
  if (ReadOnly)
    return;
  editRow();
  for (int i = 0; i < FieldMngr->Count(); ++i) {
    const auto* def = dynamic_cast<const TWMainFieldDef*>(FieldMngr->Items(i));
    if (!def || !def->IsRefField())
      continue;
    if (TField* target = Column(def->Num))
      copyRaw(*target, other.Column(def->Num), def->DataType);
  }
  valueWritten();
}

void TWMainRecMngr::ClearValues() {
  if (ReadOnly)
    return;
  editRow();
  const TFields& fields = DataSet->Fields();
  // Works by column name rather than by definition, so an mi_MA column is cleared even if no
  // definition has its number.
  for (int i = 0; i < fields.Count(); ++i)
    if (fields[i]->FieldName.startsWith(QLatin1String("mi_MA"), Qt::CaseInsensitive))
      fields[i]->Clear();
  if (!isClear_)
    isClear_ = DataSet->FindField(QStringLiteral("mi_IsClear"));
  if (isClear_)
    setBool(*isClear_, true);
}

int TWMainRecMngr::GetDeptCode() const {
  const TField* f = DataSet->FindField(QStringLiteral("mi_Dept"));
  return f ? Env->DeptCodeByNum(int(asInt(*f))) : 0;
}

TWAuxMainRecMngr::TWAuxMainRecMngr(const QString& columnList, TWFieldMngr* mainFieldMngr, TWCPUEnv* env)
    : TWMainRecMngr(wrkMain, nullptr, mainFieldMngr, env),
      select_(columnList + QStringLiteral(", mi_Month from _WMainInf where (mi_FixKey = ?) and (mi_Month >= ?) "
                                          "and (mi_Month <= ?) order by mi_Month")) {
  // The rows are for reading: SetValue and the copy and clear methods return at once.
  ReadOnly = true;
  own_ = mainFieldMngr->OpenQuery(select_);
}

TWAuxMainRecMngr::~TWAuxMainRecMngr() = default;

void TWAuxMainRecMngr::LocateMonths(int fixKey, int from, int to) {
  // With DataSet null, Column finds nothing and values read as 0 until SeekMonth lands on a month.
  // month_ goes too, since it belongs to the result being closed.
  DataSet = nullptr;
  month_ = nullptr;
  own_->Close();
  FieldMngr->SetQuerySQL(*own_, select_, {fixKey, from, to});
  own_->Open();
  month_ = own_->FindField(QStringLiteral("mi_Month"));
}

int TWAuxMainRecMngr::rowMonth() const { return month_ && !own_->Eof() ? int(asInt(*month_)) : 0; }

// Points DataSet at the month's row, or leaves it null when there is none. With rows for 3, 5 and
// 6, asking 5 stops at the second row; asking 4 then restarts, stops at 5 and returns false. This
// relies on the order by in select_.
bool TWAuxMainRecMngr::SeekMonth(int month) {
  DataSet = nullptr;
  if (!month_)
    return false;
  // Months are asked in ascending order, so the walk goes on from the
  // current row; an earlier month starts it again.
  if (own_->Eof() || rowMonth() > month)
    own_->First();
  while (!own_->Eof() && rowMonth() < month)
    own_->Next();
  if (own_->Eof() || rowMonth() != month)
    return false;
  DataSet = own_.get();
  return true;
}

// ---- event records ----

TWTRRecMngr::TWTRRecMngr(int transKindKey, TWTRRecMngr* outer, TDataSet* ds, TWFieldMngr* fieldMngr, TWCPUEnv* env)
    : TWRecMngr(wrkTrans, ds, fieldMngr, env), TransKindKey(transKindKey), Outer(outer) {}

// A plain event manager works on the dataset given to it; opening a person and date range takes a
// class that overrides this.
void TWTRRecMngr::Open(int, TDateTime, TDateTime) { throw Exception(QString::fromLatin1(SWTRRecMngrCantInit)); }

int TWTRRecMngr::GetKey() const { return int(asInt(*DataSet->FieldByName(QStringLiteral("wtr_Key")))); }
TDateTime TWTRRecMngr::GetEffDate() const { return asFloat(*DataSet->FieldByName(QStringLiteral("wtr_EffDate"))); }
TDateTime TWTRRecMngr::GetDateTime() const { return asFloat(*DataSet->FieldByName(QStringLiteral("wtr_DateTime"))); }
TDateTime TWTRRecMngr::GetModifyDateTime() const {
  return asFloat(*DataSet->FieldByName(QStringLiteral("wtr_ModifyDateTime")));
}
bool TWTRRecMngr::GetConfirmed() const { return asInt(*DataSet->FieldByName(QStringLiteral("wtr_Confirmed"))) != 0; }
int TWTRRecMngr::GetNum() const { return int(asInt(*DataSet->FieldByName(QStringLiteral("wtr_Num")))); }
int TWTRRecMngr::GetSeries() const { return int(asInt(*DataSet->FieldByName(QStringLiteral("wtr_Series")))); }

// error gets 14 for a number that is no event field, 13 for a field of another event kind, 15 for
// a restricted field the user has no grant for, and 0 otherwise.
void TWTRRecMngr::CheckField(int num, const TUserInf* rights, int& error) const {
  const auto* def = dynamic_cast<const TWTransFieldDef*>(FieldMngr->FindByNum(num));
  if (!def)
    error = 14;
  else if (def->TransKindKey != TransKindKey)
    error = 13;
  else if (def->Restricted && !WTransKindGranted(rights, TransKindKey))
    error = 15;
  else
    error = 0;
}

TWAuxTRRecMngr::TWAuxTRRecMngr(int transKindKey, TWTRRecMngr* outer, TWCPUEnv* env, TWFieldMngr* transFieldMngr)
    : TWTRRecMngr(transKindKey, outer, nullptr, transFieldMngr, env) {
  select_ =
      QStringLiteral("wtr_Key, wtr_EffDate, wtr_Series, wtr_Num, wtr_DateTime, wtr_ModifyDateTime, wtr_Confirmed");
  int count = 0;
  // Appends the kind's value columns after the fixed ones, which the getters above read by name.
  transFieldMngr->BuildColumnList(select_, wrkTrans, count, transKindKey);
  // The kind's key names its table; the person and the dates are parameters.
  select_ += QStringLiteral(" from _WTransInf%1").arg(transKindKey) +
             QStringLiteral(" where (wtr_FixKey = ?) and (wtr_EffDate >= ?) and (wtr_EffDate <= ?)");
  own_ = transFieldMngr->OpenQuery(select_);
  DataSet = own_.get();
}

TWAuxTRRecMngr::~TWAuxTRRecMngr() = default;

void TWAuxTRRecMngr::Open(int fixKey, TDateTime start, TDateTime end) {
  // Closed first because the query's text and parameters are replaced. Both dates are inclusive,
  // and the rows come in no set order.
  own_->Close();
  FieldMngr->SetQuerySQL(*own_, select_, {fixKey, dateParam(start), dateParam(end)});
  own_->Open();
}

void TWAuxTRRecMngr::Next() { own_->Next(); }
bool TWAuxTRRecMngr::Eof() { return own_->Eof(); }
