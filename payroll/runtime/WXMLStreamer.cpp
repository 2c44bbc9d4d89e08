/*
 * Turns the value columns of a dataset's record into typed child elements of an XML record, one
 * attribute for a field, and copies, clears or subtracts ranges of such columns in place. The
 * functions of WCltValues at the end are the way in: those that write XML set up a streamer and
 * run it once. A run walks the definitions and the dataset's columns side by side, leaving the
 * current pair in CurDef and CurField, which the readers, put and WriteFieldValues then work from.
 * Nothing checks that columns and definitions match, so the caller's first column and column order
 * must be right.
 */
#include "payroll/runtime/WXMLStreamer.h"

#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WFieldValues.h"
#include "payroll/runtime/WValueText.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <algorithm>
#include <cmath>

namespace {

bool isMoney(int t) { return t >= wdtAmount && t <= wdtFreeAmount; }
bool isInt(int t) { return t >= wdtInteger && t <= wdtAmntUnit; }
bool isDate(int t) { return t == wdtDate || t == wdtTime || t == wdtDateTime; }

bool isNullValue(const QVariant& v) { return v.isNull() || !v.isValid(); }

// An old value as a number (a date as its day count).
double number(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<Currency>())
    return v.value<Currency>().toDouble();
  // The whole-number kinds a dataset keeps, read in place (toDouble asks
  // the meta-type system to convert them).
  switch (v.typeId()) {
    case QMetaType::LongLong: return double(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Int: return double(*static_cast<const int*>(v.constData()));
    case QMetaType::Double: return *static_cast<const double*>(v.constData());
    default: return v.toDouble();
  }
}

void toEdit(TDataSet& ds) {
  // Edit is called from browse state only, so the loops below may call this for each column and
  // still start a single edit. They leave the posting to their caller.
  if (ds.State() == TDataSetState::dsBrowse)
    ds.Edit();
}

// A cell the dataset keeps as a whole number, read in place.
bool storedWhole(const TField& f, int64_t& value, bool& null) {
  const TFieldType t = f.DataType();
  // On false neither output may be used and the caller must read the cell another way. For a
  // currency cell the value is the raw count of ten-thousandths: 12.5 comes out as 125000.
  return (IsIntegerType(t) || IsCurrencyType(t)) && f.ReadStoredWhole(value, null);
}

// A field's name as the zero-terminated UTF-8 an attribute takes; a plain
// ASCII name is copied into the caller's buffer, others converted.
const char* nameText(const QString& name, char (&buf)[64], QByteArray& other) {
  // The result points into buf or other, so both must outlive its use. Names of up to 63 ASCII
  // characters fit with their closing zero; a longer name, or one with another character, is
  // converted whole and what was copied so far is ignored.
  const qsizetype n = name.size();
  if (n < qsizetype(sizeof buf)) {
    const QChar* c = name.constData();
    qsizetype i = 0;
    for (; i < n && c[i].unicode() > 0 && c[i].unicode() < 0x80; ++i)
      buf[i] = char(c[i].unicode());
    if (i == n) {
      buf[n] = 0;
      return buf;
    }
  }
  other = name.toUtf8();
  return other.constData();
}

}  // namespace

TXMLStreamer::TXMLStreamer(int group, const TWFieldMngr& mngr, TDataSet& ds, int firstColumn, const TDOMNode& record,
                           int transKindKey)
    : Group(group), Mngr(mngr), DS(ds), FirstColumn(firstColumn), Record(record), TransKindKey(transKindKey) {}

QString TXMLStreamer::GetFieldName() const { return CurField->FieldName; }

template <typename Visit>
void TXMLStreamer::visitFields(Visit&& visit) {
  // The column moves on only for a visited field, so the dataset must hold no column here for
  // texts or for events of other kinds. With FirstColumn 5 and the definitions amount, text,
  // integer, the amount reads column 5 and the integer column 6.
  int column = FirstColumn;
  for (int i = 0; i < Mngr.Count(); ++i) {
    const TWFieldDef* def = Mngr.Items(i);
    if (def->DataType == wdtText)
      continue;
    // With a key of 0 the event fields of every kind are visited, and each of them takes a column.
    if (TransKindKey > 0 && Group == wrkTrans && static_cast<const TWTransFieldDef*>(def)->TransKindKey != TransKindKey)
      continue;
    CurDef = def;
    CurField = DS.Fields()[column++];
    visit();
  }
}

TDOMNode TXMLStreamer::child(TDOMNode& slot, const char* name) {
  // A child is made at its first value, so a record without values of some type gets no empty
  // element for it.
  if (slot.isNull()) {
    slot = Record.ownerDocument()->createElement(QString::fromLatin1(name));
    Record.appendChild(slot);
  }
  return slot;
}

void TXMLStreamer::put(TDOMNode& slot, const char* childName, const QString& value) {
  const TDOMNode c = child(slot, childName);
  const QString name = GetFieldName();
  // A child taken over from the record may already carry attributes, so it goes through
  // setAttribute; appendAttribute is kept for children this streamer made itself.
  if (!OwnChildren) {
    c.setAttribute(name, value);
    return;
  }
  char buf[64];
  QByteArray other;
  c.appendAttribute(nameText(name, buf, other), value);
}

void TXMLStreamer::put(TDOMNode& slot, const char* childName, const char* value) {
  if (!OwnChildren) {
    put(slot, childName, QString::fromUtf8(value));
    return;
  }
  const TDOMNode c = child(slot, childName);
  char buf[64];
  QByteArray other;
  c.appendAttribute(nameText(GetFieldName(), buf, other), value);
}

bool TXMLStreamer::curNull() const {
  int64_t v = 0;
  bool null = false;
  return storedWhole(*CurField, v, null) ? null : CurField->IsNull();
}

Currency TXMLStreamer::curCurr() const {
  int64_t v = 0;
  bool null = false;
  if (!storedWhole(*CurField, v, null))
    return WFieldValues::asCurr(*CurField);
  // A null amount reads as zero, so a caller that must tell the two apart asks curNull first.
  return null ? Currency() : Currency::fromRaw(v);
}

int64_t TXMLStreamer::curInt() const {
  int64_t v = 0;
  bool null = false;
  // An amount's raw units are no integer value: it is read as a number.
  if (!IsIntegerType(CurField->DataType()) || !storedWhole(*CurField, v, null))
    return WFieldValues::asInt(*CurField);
  return v;
}

// The child must be one that the reader of the stream accepts for the data type. Without texts a
// text field writes nothing.
void TXMLStreamer::WriteFieldValues(TDOMNode* texts) {
  const int t = CurDef->DataType;
  if (t == wdtText) {
    if (texts)
      put(*texts, "_STRs", CurField->AsString());
  } else if (isMoney(t)) {
    char buf[32];
    put(CURRs, "_CURRs", WValueText::CurrText(curCurr(), buf));
  } else if (isInt(t)) {
    char buf[32];
    put(INTs, "_INTs", WValueText::IntText(curInt(), buf));
  } else if (isDate(t) && Group != wrkMainDiff && Group != wrkBPInf) {
    // In the two groups left out here a date column holds a difference in days, which is no
    // moment: three days go to _DBLs as "3" through the last branch.
    put(DTs, "_DTs", WValueText::FromDateTime(WFieldValues::asFloat(*CurField)));
  } else {
    put(DBLs, "_DBLs", WValueText::FromDouble(WFieldValues::asFloat(*CurField)));
  }
}

void TXMLStreamer::WriteAllValues() {
  visitFields([this] {
    const int t = CurDef->DataType;
    // An amount or integer kept as a whole number is read once: null and
    // zero are left out, anything else written from what was read.
    int64_t whole = 0;
    bool null = false;
    // An integer field kept in a currency column must not take this path, as its raw units would
    // turn 5 into 50000. It falls through to the slower reads below.
    if ((isMoney(t) || (isInt(t) && IsIntegerType(CurField->DataType()))) && storedWhole(*CurField, whole, null)) {
      if (null || whole == 0)
        return;
      char buf[32];
      if (isMoney(t))
        put(CURRs, "_CURRs", WValueText::CurrText(Currency::fromRaw(whole), buf));
      else
        put(INTs, "_INTs", WValueText::IntText(whole, buf));
      return;
    }
    if (curNull())
      return;
    const bool zero = isMoney(t) ? curCurr() == Currency()
                      : isInt(t) ? curInt() == 0
                                 : WFieldValues::asFloat(*CurField) == 0;
    if (!zero)
      WriteFieldValues();
  });
}

void TXMLStreamer::WriteChangedValues() {
  visitFields([this] {
    const QVariant old = CurField->OldValue();
    // An empty text as the old value counts as null too.
    const bool oldNull = isNullValue(old) || (old.typeId() == QMetaType::QString && old.toString().isEmpty());
    // An integer column's value is read where the dataset keeps it.
    int64_t whole = 0;
    bool wholeNull = false;
    const bool isWhole = IsIntegerType(CurField->DataType()) && storedWhole(*CurField, whole, wholeNull);
    const bool curNull = isWhole ? wholeNull : CurField->IsNull();
    if (oldNull && curNull)
      return;
    // A change between null and 0 is none.
    const double cur = curNull ? 0 : isWhole ? double(whole) : WFieldValues::asFloat(*CurField);
    // Both sides are compared as numbers with null as 0. From 5 to null or from null to 7 is a
    // change; from null to 0 is not.
    if ((oldNull ? 0 : number(old)) == cur)
      return;
    // The old value was not zero here, so a cleared field has to be sent. It goes as "1" in
    // _NULLs, which ReadWValueStream reads back as a null; 5 changed to 0 is written as a plain 0
    // instead.
    if (curNull)
      put(NULLs, "_NULLs", "1");
    else
      WriteFieldValues();
  });
}

TXMLStreamer_Exp::TXMLStreamer_Exp(int group, const TWFieldMngr& mngr, TDataSet& ds, int firstColumn,
                                   const TDOMNode& record, int transKindKey, TWExportCallback callback, void* owner)
    : TXMLStreamer(group, mngr, ds, firstColumn, record, transKindKey), callback_(std::move(callback)), owner_(owner) {}

QString TXMLStreamer_Exp::GetFieldName() const {
  // The name is built from the group and the definition's number, not from the dataset's column:
  // event field 12 becomes "_TR12". Groups without a prefix of their own share "_MA".
  const char* prefix = Group == wrkFix ? "_FI" : Group == wrkWR ? "_WR" : Group == wrkTrans ? "_TR" : "_MA";
  return QString::fromLatin1(prefix) + QString::number(CurDef->Num);
}

void TXMLStreamer_Exp::ExportValues() {
  // Monthly variables join the personnel values of the same element.
  if (Group == wrkWR) {
    const struct {
      TDOMNode* slot;
      const char* name;
    } slots[] = {{&INTs, "_INTs"}, {&DBLs, "_DBLs"}, {&CURRs, "_CURRs"}, {&DTs, "_DTs"}, {&NULLs, "_NULLs"}};
    for (TDOMNode c = Record.firstChild(); !c.isNull(); c = c.nextSibling())
      for (const auto& s : slots)
        if (s.slot->isNull() && c.isElement(s.name)) {
          *s.slot = c;
          // One child taken over is enough to switch every later put to setAttribute.
          OwnChildren = false;
        }
  }
  // visitFields does not serve here, because texts do have a column in these datasets. Each skip
  // below comes before the column moves on, so a skipped field must have no column either.
  int column = FirstColumn;
  for (int i = 0; i < Mngr.Count(); ++i) {
    CurDef = Mngr.Items(i);
    const int t = CurDef->DataType;
    if (Group == wrkTrans && static_cast<const TWTransFieldDef*>(CurDef)->TransKindKey != TransKindKey)
      continue;
    if (Group == wrkBPWRInf && !static_cast<const TWMainFieldDef*>(CurDef)->IsRefField())
      continue;
    if (Group == wrkBPInf && (t == wdtEnum || t == wdtCurrUnit || t == wdtAmntUnit))
      continue;
    CurField = DS.Fields()[column++];
    const bool null = CurField->IsNull();
    // Personnel fields and monthly variables are written even when null or zero. In the other
    // groups a null is left out, so the _NULLs branch below is reached for these two groups only.
    bool write = Group == wrkFix || Group == wrkWR;
    if (!write && !null) {
      switch (t) {
        case wdtAmount:
        case wdtFreeAmount: write = WFieldValues::asCurr(*CurField) != Currency(); break;
        case wdtFloat:
        case wdtDate:
        case wdtDateTime:
        case wdtDuration: write = WFieldValues::asFloat(*CurField) != 0; break;
        case wdtInteger: write = WFieldValues::asInt(*CurField) != 0; break;
        case wdtText: write = !CurField->AsString().isEmpty(); break;
        // Types not named above are written even at zero, such as a wdtTime of midnight.
        default: write = true;
      }
    }
    if (!write)
      continue;
    // The callback hears of each field that is written, nulls included, before its value goes out.
    callback_(owner_, 0, Group, CurDef->Key);
    if (null) {
      put(NULLs, "_NULLs", "1");
      continue;
    }
    // For these types the callback is also given the value itself. Its second argument is 1 for
    // wdtEnum and grows with the type's distance from it.
    if (Group != wrkBPInf && (t == wdtEnum || t == wdtCurrUnit || t == wdtAmntUnit))
      callback_(owner_, t - wdtEnum + 1, 0, int(WFieldValues::asInt(*CurField)));
    WriteFieldValues(&STRs);
  }
}

void WCltValues::ExportValuesXML(const TWFieldMngr& mngr, int group, TDataSet& ds, const TWExportCallback& callback,
                                 void* owner, int transKindKey, const TDOMNode& record, int firstColumn) {
  TXMLStreamer_Exp(group, mngr, ds, firstColumn, record, transKindKey, callback, owner).ExportValues();
}

void WCltValues::WriteChangesXML(const TWFieldMngr& mngr, int group, bool allValues, int transKindKey,
                                 const TDOMNode& record, int firstColumn, TDataSet& ds) {
  ds.CheckBrowseMode();
  auto* cds = dynamic_cast<TClientDataSet*>(&ds);
  // A record that is unchanged or newly inserted writes nothing, even with allValues set.
  if (!cds || cds->UpdateStatus() != TUpdateStatus::usModified)
    return;
  TXMLStreamer w(group, mngr, ds, firstColumn, record, transKindKey);
  if (allValues)
    w.WriteAllValues();
  else
    w.WriteChangedValues();
}

void WCltValues::WriteAllValuesXML(const TWFieldMngr& mngr, TDataSet& ds, int firstColumn, const TDOMNode& record) {
  // The back-pay group makes dates go out as day counts. Unlike WriteChangesXML, this writes
  // whatever the record's update status is.
  TXMLStreamer w(wrkBPInf, mngr, ds, firstColumn, record, 0);
  w.WriteAllValues();
}

void WCltValues::CopyValues(const TWFieldMngr& mngr, TDataSet& ds, int from, int to) {
  for (int i = 0; i < mngr.Count(); ++i) {
    TField* src = ds.Fields()[from + i];
    // A null source leaves the target's old value standing. Both ranges hold one column for each
    // definition, texts included.
    if (src->IsNull())
      continue;
    toEdit(ds);
    ds.Fields()[to + i]->SetValue(src->Value());
  }
}

void WCltValues::ClearNonRemainFields(const TWFieldMngr& mngr, TDataSet& ds, int first) {
  for (int i = 0; i < mngr.Count(); ++i) {
    // The cast is unchecked, so the manager must be one of main field definitions.
    const auto* def = static_cast<const TWMainFieldDef*>(mngr.Items(i));
    if (def->RemainInBP)
      continue;
    toEdit(ds);
    ds.Fields()[first + i]->Clear();
  }
}

// Leaves "from" minus "to" in the "to" columns: 500 and 300 give 200 there. Equal values become
// null rather than 0, and texts keep their value.
void WCltValues::SubtractValues(const TWFieldMngr& mngr, TDataSet& ds, int from, int to) {
  for (int i = 0; i < mngr.Count(); ++i) {
    const int t = mngr.Items(i)->DataType;
    TField* a = ds.Fields()[from + i];
    TField* b = ds.Fields()[to + i];
    if (a->IsNull() && b->IsNull())
      continue;
    toEdit(ds);
    if (isMoney(t)) {
      const Currency x = WFieldValues::asCurr(*a), y = WFieldValues::asCurr(*b);
      if (x == y)
        b->Clear();
      else
        WFieldValues::setCurr(*b, x - y);
    } else if (isInt(t)) {
      const int64_t x = WFieldValues::asInt(*a), y = WFieldValues::asInt(*b);
      if (x == y)
        b->Clear();
      else
        b->SetValue(QVariant::fromValue(qlonglong(x - y)));
    } else if (t != wdtText) {
      const double x = WFieldValues::asFloat(*a), y = WFieldValues::asFloat(*b);
      const double larger = std::max(std::fabs(x), std::fabs(y));
      // Two zeros are settled here, since the logarithm below has no value for 0.
      if (larger == 0) {
        b->Clear();
        continue;
      }
      // Keep about 14 significant digits, and no more than 7 decimals.
      const int d = int(std::trunc(std::log10(larger)));
      const int p = std::max(14 - d, 1);
      // A difference below e is taken for rounding noise and cleared. For a larger value of
      // 12345678901, d is 10 and p is 4, so e is 0.0001; for 250, p is 12 and the cap of 7 makes
      // it 0.0000001. A larger difference is stored unrounded.
      const double e = std::pow(10.0, -std::min(p, 7));
      if (std::fabs(x - y) >= e)
        WFieldValues::setFloat(*b, x - y);
      else
        b->Clear();
    }
  }
}
