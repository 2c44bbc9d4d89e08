/*
 * Builds the definitions of the four field kinds from database rows. Each kind composes a column
 * list for its table, and its LoadFromFields reads the row back purely by position, through shared
 * helpers for the head, the unit keys and the block of ranges and defaults. Keys that point at
 * other fields become pointers in a separate step, ResolveRefs, once the managers hold those
 * fields. Main salary fields may then take nullability, pick list and default from the field they
 * refer to. The class records at the end pair each kind's SQL with its factory.
 */
#include "payroll/language/WFieldDef.h"

#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WFieldValues.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <memory>

namespace {

// The personnel columns after the common head; the event fields read the
// same list with their own prefix and their kind key in place of fd_Kind.
const char* const kFixTail =
    "Nullable, %1RangeCtrl, %1MinInt, %1MaxInt, %1MinFloat, %1MaxFloat, %1MinCurr, %1MaxCurr, %1MinDate, "
    "%1MaxDate, %1MinTime, %1MaxTime, %1MinDateTime, %1MaxDateTime, %1MinDuration, %1MaxDuration, %1DefInt, "
    "%1DefFloat, %1DefDate, %1DefTime, %1DefDateTime, %1DefEnum, %1DefCurrUnit, %1DefAmntUnit, %1DefDuration";

// The order fixes the indexes the loaders use: head 0 to 4, StrLen 5, unit keys 6 to 8, the kind
// column 9, and the tail from 10 to PickList at 38. The tail starts with a bare "Nullable", so the
// prefix has to be put directly before it. A column added or moved here shifts the reads in both
// loaders that share this list.
QString fixLikeColumns(const QString& p, const QString& kindColumn) {
  return QStringLiteral(
             "%1Key, %1Num, %1Name, %1OName, %1DataType, %1StrLen, %1EnumGroupKey, %1CurrUnitFieldKey, "
             "%1AmntUnitFieldKey, ")
             .arg(p) +
         kindColumn + QStringLiteral(", ") + p + QString::fromLatin1(kFixTail).arg(p) +
         QStringLiteral(", %1DefStr, %1Note, %1IsPickList, %1PickList").arg(p);
}

// The text starts at the columns, without the select word. The clause is joined straight to the
// from part, which therefore has to end in a space. A positive key selects that one row; zero or
// less selects the whole table in its display order.
QString compose(const QString& columns, const char* from, const QString& keyColumn, const QString& orderColumn,
                int key) {
  const QString clause = key > 0 ? QStringLiteral("where %1 = %2").arg(keyColumn).arg(key)
                                 : QStringLiteral("order by %1").arg(orderColumn);
  return columns + QLatin1Char(' ') + QLatin1String(from) + clause;
}

// The definition belongs to the unique_ptr until Add takes it over, so the list receives only
// definitions whose row was read completely. References are not resolved here, as the field
// referred to may come later in the same load.
template <class D>
TWFieldDef* createFromFields(TWFieldMngr& list, const TDataSet& ds) {
  auto def = std::make_unique<D>(&list);
  def->LoadFromFields(ds);  // a failure frees the new definition
  return list.Add(std::move(def));
}

}  // namespace

TWFieldDef::TWFieldDef(TWFieldMngr* mngr) : Mngr(mngr) {}
TWFieldDef::~TWFieldDef() = default;

// Looks the keys up in the manager, so the fields they name must already be there. A key of zero
// or less means no unit field, and assigning null in that case clears a pointer left from an
// earlier resolve.
void TWFieldDef::ResolveRefs() {
  CurrUnitField = CurrUnitFieldKey > 0 ? Mngr->FindByKey(CurrUnitFieldKey) : nullptr;
  AmntUnitField = AmntUnitFieldKey > 0 ? Mngr->FindByKey(AmntUnitFieldKey) : nullptr;
}

void TWFieldDef::loadHead(const TDataSet& ds) {
  using namespace WFieldValues;
  Key = intAt(ds, 0);
  Num = intAt(ds, 1);
  Name = textAt(ds, 2);
  OName = textAt(ds, 3);
  DataType = intAt(ds, 4);
}

// Expects the three keys side by side, starting at first: 6 for the kinds that have a StrLen
// column, 5 for the others.
void TWFieldDef::loadUnitKeys(const TDataSet& ds, int first) {
  using namespace WFieldValues;
  EnumGroupKey = intAt(ds, first);
  CurrUnitFieldKey = intAt(ds, first + 1);
  AmntUnitFieldKey = intAt(ds, first + 2);
}

// Takes the index of the Nullable column and walks the block in select order, returning the index
// just past PickList. Because every read advances i, the order of these lines is the column order
// and must not change by itself. withStr tells whether the select has a DefStr column; passing it
// wrongly would shift Note and the pick list by one.
int TWFieldDef::loadRangesAndDefaults(const TDataSet& ds, int i, bool withStr) {
  using namespace WFieldValues;
  Nullable = boolAt(ds, i++, true);
  RangeCtrl = intAt(ds, i++);
  MinInt = intAt(ds, i++);
  MaxInt = intAt(ds, i++);
  MinFloat = floatAt(ds, i++);
  MaxFloat = floatAt(ds, i++);
  MinCurr = currAt(ds, i++);
  MaxCurr = currAt(ds, i++);
  // The range of a date, time or date-time field comes from its own pair.
  const int dates = i;
  // All three pairs are stepped over whichever one applies, so that MinDuration is read from its
  // own column.
  i += 6;
  if (DataType >= wdtDate && DataType <= wdtDateTime) {
    // Relies on the date, time and date-time type numbers being consecutive, in the order of the
    // column pairs. For a block starting at 10 the pairs start at 18, so a date-time field reads
    // 18 + 2 * 2 = 22 and 23.
    const int pair = dates + 2 * (DataType - wdtDate);
    MinDate = floatAt(ds, pair);
    MaxDate = floatAt(ds, pair + 1);
  } else {
    MinDate = MaxDate = 0;
  }
  MinDuration = floatAt(ds, i++);
  MaxDuration = floatAt(ds, i++);
  DefInt = intAt(ds, i++);
  DefFloat = floatAt(ds, i++);
  DefDate = floatAt(ds, i++);
  DefTime = floatAt(ds, i++);
  DefDateTime = floatAt(ds, i++);
  DefEnum = intAt(ds, i++);
  DefCurrUnit = intAt(ds, i++);
  DefAmntUnit = intAt(ds, i++);
  DefDuration = floatAt(ds, i++);
  if (withStr)
    DefStr = textAt(ds, i++);
  Note = textAt(ds, i++);
  IsPickList = boolAt(ds, i++, false);
  PickList = textAt(ds, i++);
  return i;
}

void TWFieldDef::AssignDefault(TField& field) const { assignOwnDefault(field); }

// A zero or empty default counts as no default and leaves the field untouched, as does a type not
// listed. Amounts are divided by WAmountScale before they are stored, while quantities are stored
// as they stand.
void TWFieldDef::assignOwnDefault(TField& field) const {
  auto setInt = [&field](int v) {
    if (v != 0)
      field.SetAsInteger(v);
  };
  auto setFloat = [&field](double v) {
    if (v != 0)
      field.SetAsFloat(v);
  };
  auto setDate = [&field](TDateTime v) {
    if (v != 0)
      field.SetAsDateTime(v);
  };
  switch (DataType) {
    case wdtAmount:
    case wdtCurrAmount:
    case wdtFreeAmount:
      // Held in the machine's scale.
      if (DefFloat != 0)
        field.SetAsCurrency(Currency::fromDouble(DefFloat / WAmountScale));
      break;
    case wdtQuantity:
      if (DefFloat != 0)
        field.SetAsCurrency(Currency::fromDouble(DefFloat));
      break;
    case wdtFloat: setFloat(DefFloat); break;
    case wdtInteger: setInt(DefInt); break;
    case wdtEnum: setInt(DefEnum); break;
    case wdtCurrUnit: setInt(DefCurrUnit); break;
    case wdtAmntUnit: setInt(DefAmntUnit); break;
    case wdtText:
      if (!DefStr.isEmpty())
        field.SetAsString(DefStr);
      break;
    case wdtDate: setDate(DefDate); break;
    case wdtTime: setDate(DefTime); break;
    case wdtDateTime: setDate(DefDateTime); break;
    case wdtDuration: setFloat(DefDuration); break;
    default: break;
  }
}

// ---- personnel base fields ----

QString TWFixFieldDef::GetSelectSQL(int key) {
  return compose(fixLikeColumns(QStringLiteral("fd_"), QStringLiteral("fd_Kind")), "from _WFixDef ",
                 QStringLiteral("fd_Key"), QStringLiteral("fd_Order"), key);
}

void TWFixFieldDef::LoadFromFields(const TDataSet& ds) {
  using namespace WFieldValues;
  loadHead(ds);
  StrLen = intAt(ds, 5);
  loadUnitKeys(ds, 6);
  Kind = intAt(ds, 9);
  loadRangesAndDefaults(ds, 10, true);
}

// ---- monthly variables ----

QString TWWRFieldDef::GetSelectSQL(int key) {
  const QString p = QStringLiteral("wrd_");
  const QString columns = QStringLiteral(
                              "%1Key, %1Num, %1Name, %1OName, %1DataType, %1EnumGroupKey, %1CurrUnitFieldKey, "
                              "%1AmntUnitFieldKey, %1")
                              .arg(p) +
                          QString::fromLatin1(kFixTail).arg(p) +
                          QStringLiteral(", %1Note, %1IsPickList, %1PickList").arg(p);
  return compose(columns, "from _WWRDef ", QStringLiteral("wrd_Key"), QStringLiteral("wrd_Order"), key);
}

void TWWRFieldDef::LoadFromFields(const TDataSet& ds) {
  using namespace WFieldValues;
  loadHead(ds);
  loadUnitKeys(ds, 5);
  // The monthly select has neither StrLen nor DefStr, so the block starts at 8 and is read without
  // the string default.
  loadRangesAndDefaults(ds, 8, false);
}

// ---- main salary fields ----

QString TWMainFieldDef::GetSelectSQL(int key) {
  return compose(QStringLiteral("md_Key, md_Num, md_Name, md_OName, md_DataType, md_EnumGroupKey, "
                                "md_CurrUnitFieldKey, md_AmntUnitFieldKey, md_Kind, md_RefKind, md_RefFixFieldKey, "
                                "md_RefWRFieldKey, md_RemainInBP, md_Note, md_IsPickList, md_PickList"),
                 "from _WMainDef ", QStringLiteral("md_Key"), QStringLiteral("md_Order"), key);
}

// This select has no range, default or nullable columns, so the shared block reader does not fit
// and the note and pick list are read directly.
void TWMainFieldDef::LoadFromFields(const TDataSet& ds) {
  using namespace WFieldValues;
  loadHead(ds);
  loadUnitKeys(ds, 5);
  Kind = intAt(ds, 8);
  RefKind = intAt(ds, 9);
  RefFixFieldKey = intAt(ds, 10);
  RefWRFieldKey = intAt(ds, 11);
  RemainInBP = boolAt(ds, 12, false);
  Note = textAt(ds, 13);
  IsPickList = boolAt(ds, 14, false);
  PickList = textAt(ds, 15);
}

void TWMainFieldDef::ResolveRefs() {
  TWFieldDef::ResolveRefs();
  // Cleared first, so a changed RefKind leaves no pointer to the previous field. A missing
  // manager, an unknown key or a definition of another class also ends in null.
  RefFixField = nullptr;
  RefWRField = nullptr;
  if (RefKind == 1 && RefFixFieldKey > 0) {
    if (TWFieldMngr* fix = Mngr->GetFixFieldMngr())
      RefFixField = dynamic_cast<TWFixFieldDef*>(fix->FindByKey(RefFixFieldKey));
  } else if (RefKind == 2 && RefWRFieldKey > 0) {
    if (TWFieldMngr* wr = Mngr->GetWRFieldMngr())
      RefWRField = dynamic_cast<TWWRFieldDef*>(wr->FindByKey(RefWRFieldKey));
  }
}

// Null means the field stands on its own, either because RefKind is neither 1 nor 2 or because the
// reference was not found; the getters below then fall back to this definition's own values.
const TWFieldDef* TWMainFieldDef::RefDef() const {
  if (RefKind == 1)
    return RefFixField;
  if (RefKind == 2)
    return RefWRField;
  return nullptr;
}

bool TWMainFieldDef::GetNullable() const {
  const TWFieldDef* ref = RefDef();
  return ref ? ref->GetNullable() : Nullable;
}

bool TWMainFieldDef::GetIsPickList() const {
  const TWFieldDef* ref = RefDef();
  return ref ? ref->GetIsPickList() : IsPickList;
}

void TWMainFieldDef::GetPickList(QString& text) const {
  if (const TWFieldDef* ref = RefDef())
    ref->GetPickList(text);
  else
    text = PickList;
}

void TWMainFieldDef::AssignDefault(TField& field) const {
  if (const TWFieldDef* ref = RefDef())
    ref->AssignDefault(field);
  else
    assignOwnDefault(field);
}

// ---- event fields ----

QString TWTransFieldDef::GetSelectSQL(int key) {
  // The left outer join keeps event fields whose kind has no row; trk_Restricted is null for them.
  return compose(
      fixLikeColumns(QStringLiteral("trd_"), QStringLiteral("trd_TransKindKey")) + QStringLiteral(", trk_Restricted"),
      "from _WTransDef left outer join _WTransKinds on trk_Key = trd_TransKindKey ", QStringLiteral("trd_Key"),
      QStringLiteral("trd_Order"), key);
}

void TWTransFieldDef::LoadFromFields(const TDataSet& ds) {
  using namespace WFieldValues;
  loadHead(ds);
  StrLen = intAt(ds, 5);
  loadUnitKeys(ds, 6);
  TransKindKey = intAt(ds, 9);
  // The returned index, 39 here, is that of trk_Restricted, which the select appends after the
  // shared columns.
  const int next = loadRangesAndDefaults(ds, 10, true);
  Restricted = boolAt(ds, next, false);
}

// Each record ties a select to the loader that reads its columns by position, so the two must come
// from the same class.
const TWFieldDefClass WFixFieldDefClass{&TWFixFieldDef::GetSelectSQL, &createFromFields<TWFixFieldDef>};
const TWFieldDefClass WWRFieldDefClass{&TWWRFieldDef::GetSelectSQL, &createFromFields<TWWRFieldDef>};
const TWFieldDefClass WMainFieldDefClass{&TWMainFieldDef::GetSelectSQL, &createFromFields<TWMainFieldDef>};
const TWFieldDefClass WTransFieldDefClass{&TWTransFieldDef::GetSelectSQL, &createFromFields<TWTransFieldDef>};
