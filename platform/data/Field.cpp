/*
 * Builds field definitions and field objects, and gives typed access to one column of a dataset's
 * active record. Values live in the dataset, not in the field: getters ask it for a value held in
 * place, a stored whole number or a variant copy, and setters hand it the new value after checking
 * that it is open. Texts take a second path, where FormatValue and ParseText, overridden by some
 * field classes, convert by data type, and the text events replace that conversion when assigned.
 * Fields are made through a table of replaceable factories and found through a name index that
 * must be remade when the list changes.
 */
#include "platform/data/Field.h"

#include "platform/data/DataSet.h"
#include "platform/data/PacketRows.h"
#include "platform/rtl/PersianLetters.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

#include <array>
#include <atomic>

// ---- TFieldDefs --------------------------------------------------------------

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
  // Names must be unique regardless of case, since IndexOf and Find return only the first match.
  // The check comes before the push, so a refused name leaves the list as it was.
  if (IndexOf(name) >= 0)
    throw EDatabaseError(QStringLiteral("Duplicate field name '%1'").arg(name));
  TFieldDef d;
  d.Name = name;
  d.DataType = type;
  d.Size = size;
  d.Required = required;
  // Exact number types get a usable Size even when none is given: adding an ftBCD column with size
  // 0 stores 4, while size 2 stays 2. Precision is fixed at 19 here, so a caller that needs
  // another sets it on the returned definition.
  if (type == TFieldType::ftBCD || type == TFieldType::ftFMTBcd || type == TFieldType::ftCurrency) {
    d.Size = size > 0 ? size : 4;
    d.Precision = 19;
  }
  items_.push_back(d);
  // The reference points into a vector: the next Add may move the items and leave it dangling, so
  // finish with it before adding another definition.
  return items_.back();
}

int TFieldDefs::IndexOf(const QString& name) const {
  for (int i = 0; i < int(items_.size()); ++i)
    if (items_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// The pointer goes into the same vector as Add's reference and is just as short-lived; null means
// that no definition has the name.
TFieldDef* TFieldDefs::Find(const QString& name) {
  int i = IndexOf(name);
  return i < 0 ? nullptr : &items_[i];
}

// ---- field classes ---------------------------------------------------------------

namespace {
// An empty entry means that the type uses its default class. The table is a function-local static,
// so it exists on first use, even for a registration made while other globals are still being
// initialised.
std::array<TFieldFactory, FieldTypeCount>& factories() {
  static std::array<TFieldFactory, FieldTypeCount> f;
  return f;
}

// Picks the built-in class. ftFixedChar and ftFmtMemo share the class of a sibling type, whose
// constructor stamps the sibling's type; CreateFieldOfType corrects that afterwards. Types not
// listed, ftUnknown among them, throw, so a TAggregateField is not made this way.
std::unique_ptr<TField> defaultField(TFieldType t) {
  switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar: {
      auto f = std::make_unique<TStringField>();
      return f;
    }
    case TFieldType::ftWideString: return std::make_unique<TWideStringField>();
    case TFieldType::ftSmallint: return std::make_unique<TSmallintField>();
    case TFieldType::ftInteger: return std::make_unique<TIntegerField>();
    case TFieldType::ftWord: return std::make_unique<TWordField>();
    case TFieldType::ftAutoInc: return std::make_unique<TAutoIncField>();
    case TFieldType::ftLargeint: return std::make_unique<TLargeintField>();
    case TFieldType::ftBoolean: return std::make_unique<TBooleanField>();
    case TFieldType::ftFloat: return std::make_unique<TFloatField>();
    case TFieldType::ftCurrency: return std::make_unique<TCurrencyField>();
    case TFieldType::ftBCD: return std::make_unique<TBCDField>();
    case TFieldType::ftFMTBcd: return std::make_unique<TFMTBCDField>();
    case TFieldType::ftDate: return std::make_unique<TDateField>();
    case TFieldType::ftTime: return std::make_unique<TTimeField>();
    case TFieldType::ftDateTime: return std::make_unique<TDateTimeField>();
    case TFieldType::ftBytes: return std::make_unique<TBytesField>();
    case TFieldType::ftVarBytes: return std::make_unique<TVarBytesField>();
    case TFieldType::ftBlob: return std::make_unique<TBlobField>();
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: return std::make_unique<TMemoField>();
    case TFieldType::ftWideMemo: return std::make_unique<TWideMemoField>();
    case TFieldType::ftGraphic: return std::make_unique<TGraphicField>();
    case TFieldType::ftDataSet: return std::make_unique<TDataSetField>();
    default:
      throw EDatabaseError(QStringLiteral("No field class for type %1").arg(QLatin1String(FieldTypeName(t))));
  }
}
}  // namespace

// Takes effect for fields created afterwards; existing ones keep their class. The factory must
// return fields whose DataType() is exactly this type, or CreateFieldOfType throws.
void RegisterFieldClass(TFieldType type, TFieldFactory factory) { factories()[size_t(type)] = std::move(factory); }
void RestoreDefaultFieldClass(TFieldType type) { factories()[size_t(type)] = nullptr; }

std::unique_ptr<TField> CreateFieldOfType(TFieldType type) {
  if (size_t(type) < factories().size() && factories()[size_t(type)]) {
    auto f = factories()[size_t(type)]();
    // Only the built-in classes get their type corrected below. A factory registered for
    // ftFixedChar that returns a plain TStringField reports ftString and is refused here.
    if (!f || f->DataType() != type)
      throw EDatabaseError(QStringLiteral("Field class registered for %1 makes fields of another type")
                               .arg(QLatin1String(FieldTypeName(type))));
    return f;
  }
  auto f = defaultField(type);
  // The shared class was constructed as ftString or ftMemo. Both members must change together,
  // because heldMetaType_ is derived from the type and decides how null is told.
  if (type == TFieldType::ftFixedChar || type == TFieldType::ftFmtMemo) {
    f->dataType_ = type;
    f->heldMetaType_ = FieldHeldMetaType(type);
  }
  return f;
}

void TFields::changed() {
  // One counter serves the lists of the whole process, so two lists never get the same number and
  // a cached version cannot match another dataset's list by chance. The first value given is 1; 0
  // marks a list that has not changed yet.
  static std::atomic<uint64_t> versions{0};
  version_ = ++versions;
}

// Keys are the names at this moment and places are positions in items_, so this has to run again
// after fields join, leave or move. A rename does not call it, which FindField allows for.
void TFields::reindex() {
  places_.clear();
  places_.reserve(qsizetype(items_.size()));
  for (int i = 0; i < int(items_.size()); ++i)
    places_.insert(items_[size_t(i)]->FieldName, i);
}

TField* TFields::FindField(const QString& name) const {
  // Names are nearly always asked as declared: the index first, then an
  // exact match along the list, sparing the case folding of every name in
  // front of it.
  if (const auto it = places_.constFind(name); it != places_.cend()) {
    // The entry may be stale, so both its position and the present name are checked. If a field
    // indexed as "A" was renamed "B", asking for "A" finds the entry, fails the name test and goes
    // on to the list.
    const int i = it.value();
    if (i < int(items_.size()) && items_[size_t(i)]->FieldName == name)
      return items_[size_t(i)].get();
  }
  for (auto& f : items_)
    if (f->FieldName == name)
      return f.get();
  // Runs only after the exact pass has failed, so an exact name wins over one that differs in
  // case. Comparing lengths first spares the case folding for most names that cannot match.
  for (auto& f : items_)
    if (f->FieldName.size() == name.size() && f->FieldName.compare(name, Qt::CaseInsensitive) == 0)
      return f.get();
  return nullptr;
}

TField* TFields::FieldByName(const QString& name) const {
  TField* f = FindField(name);
  if (!f)
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
  return f;
}

// Compares identity, not names; the position is that in the owning list.
int TFields::IndexOf(const TField* f) const {
  for (int i = 0; i < int(items_.size()); ++i)
    if (items_[i].get() == f)
      return i;
  return -1;
}

// ---- TField --------------------------------------------------------------------

TField::TField(TFieldType type) : dataType_(type), heldMetaType_(FieldHeldMetaType(type)) {}
TField::~TField() = default;

// Moves ownership as well as membership. The dataset must give up its own pointer in releaseField
// before self takes the field, or two owners would delete it. A field outside a dataset is taken
// over from the caller, so it must be allocated with new and held by no other smart pointer.
// Passing the current dataset does nothing.
void TField::SetDataSet(TDataSet* ds) {
  if (ds == dataSet_)
    return;
  std::unique_ptr<TField> self;
  if (dataSet_) {
    dataSet_->releaseField(this);
    self.reset(this);
  } else {
    self.reset(this);
  }
  if (ds)
    ds->adoptField(std::move(self));
  else
    self.release();  // the caller owns a field outside any dataset
}

// The dataset keeps a list derived from this flag, so it is told after the flag has changed, and
// only on a real change.
void TField::SetRequired(bool on) {
  if (on == required_)
    return;
  required_ = on;
  if (dataSet_)
    dataSet_->requiredFieldsChanged();
}

// Gives -1 outside a dataset, which makes FieldNo() 0.
int TField::Index() const { return dataSet_ ? dataSet_->Fields().IndexOf(this) : -1; }

namespace {
TDataSet* need(const TField* f) {
  if (!f->DataSet())
    throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(f->FieldName));
  return f->DataSet();
}
}  // namespace

// Without a dataset this throws, but with a closed one it returns an empty variant, so the typed
// getters yield their null result instead of failing.
QVariant TField::Value() const {
  TDataSet* ds = need(this);
  if (!ds->Active())
    return QVariant();
  return ds->GetFieldValue(this);
}

// A null pointer means "not readable in place", not a null value; callers then try the slower
// ways. The pointer refers to the dataset's own storage, so the readers here use it at once and do
// not keep it.
const QVariant* TField::heldValue() const {
  const TDataSet* ds = DataSet();
  return ds && ds->Active() ? ds->HeldFieldValue(this) : nullptr;
}

namespace {
// VarIsNull, told by its flag alone for a value of the type the field keeps
// (never a pointer), without the call into the meta-type system.
bool isNullFieldValue(int heldMetaType, const QVariant& v) {
  // Reads QVariant's internal data, so it depends on Qt's layout of that class. The shortcut needs
  // an exact type match; other values go to VarIsNull.
  const QVariant::Private& d = v.data_ptr();
  if (heldMetaType != QMetaType::UnknownType && d.typeId() == heldMetaType)
    return d.is_null;
  return VarIsNull(v);
}
}  // namespace

bool TField::IsNull() const {
  // A record being filled is asked of its values without a copy of each.
  if (const QVariant* v = heldValue())
    return isNullFieldValue(heldMetaType_, *v);
  // A whole number the row (or the edit's base) keeps is told by its flag.
  int64_t whole = 0;
  bool null = false;
  // The result says whether the dataset could answer, and null carries the answer itself; do not
  // mix the two up.
  if (ReadStoredWhole(whole, null))
    return null;
  return VarIsNull(Value());
}

// Unlike Value(), this returns false rather than throwing when the field has no dataset, so
// callers can try it first and fall back.
bool TField::ReadStoredWhole(int64_t& value, bool& isNull) const {
  const TDataSet* ds = DataSet();
  return ds && ds->Active() && ds->GetStoredWhole(this, value, isNull);
}

bool TField::ReadStoredWholes(int recNo, int count, int64_t* values, uint8_t* nulls) const {
  const TDataSet* ds = DataSet();
  return ds && ds->Active() && ds->GetStoredWholes(this, recNo, count, values, nulls);
}

// Stricter than reading: CheckActive runs before the value is handed on, where Value() would
// quietly return an empty variant for a closed dataset.
void TField::SetValue(const QVariant& v) {
  TDataSet* ds = need(this);
  ds->CheckActive();
  ds->SetFieldValue(this, v);
}

void TField::SetValue(QVariant&& v) {
  TDataSet* ds = need(this);
  ds->CheckActive();
  ds->SetFieldValue(this, std::move(v));
}

// Uses the editing format, not the display one, and does not call OnGetText. String types skip
// FormatValue, and a QByteArray value is decoded as UTF-8 before FormatValue could turn it into
// hex.
QString TField::AsString() const {
  QVariant v = Value();
  if (VarIsNull(v))
    return QString();
  if (IsStringType(dataType_))
    return v.toString();
  if (v.typeId() == QMetaType::QByteArray)
    return QString::fromUtf8(v.toByteArray());
  return FormatValue(v, false);
}

// ftLargeint is kept off the short path because int(whole) would cut it: 5000000000 would come out
// as 705032704.
int TField::AsInteger() const {
  // An integer the row or the edit's base keeps is read as it is stored; a
  // large one takes the variant's conversion.
  if (IsIntegerType(dataType_) && dataType_ != TFieldType::ftLargeint) {
    int64_t whole = 0;
    bool null = false;
    if (ReadStoredWhole(whole, null))
      return int(whole);
  }
  QVariant v = Value();
  return VarIsNull(v) ? 0 : FieldVariant(TFieldType::ftInteger, v).toInt();
}

int64_t TField::AsLargeInt() const {
  // A whole number the row or the edit buffer keeps is read in place, not
  // through a copy of its variant.
  if (const QVariant* held = heldValue()) {
    if (isNullFieldValue(heldMetaType_, *held))
      return 0;
    if (held->data_ptr().typeId() == QMetaType::LongLong)
      return *static_cast<const qlonglong*>(held->constData());
    return FieldVariant(TFieldType::ftLargeint, *held).toLongLong();
  }
  int64_t whole = 0;
  bool null = false;
  // The type test matters because exact amounts are also stored as whole numbers; without it an
  // amount's raw units would be returned as if they were its value.
  if (IsIntegerType(dataType_) && ReadStoredWhole(whole, null))
    return whole;
  QVariant v = Value();
  return VarIsNull(v) ? 0 : FieldVariant(TFieldType::ftLargeint, v).toLongLong();
}

double TField::AsFloat() const {
  QVariant v = Value();
  return VarIsNull(v) ? 0.0 : FieldVariant(TFieldType::ftFloat, v).toDouble();
}

Currency TField::AsCurrency() const {
  if (const QVariant* held = heldValue()) {
    if (isNullFieldValue(heldMetaType_, *held))
      return Currency();
    // An amount's own value is read as it is.
    if (held->data_ptr().typeId() == qMetaTypeId<Currency>())
      return *static_cast<const Currency*>(held->constData());
    return VarToCurr(*held);
  }
  // One the row or the edit's base keeps, as its raw units.
  int64_t raw = 0;
  bool null = false;
  // The reverse of the test in AsLargeInt: a plain integer's stored number is not in raw units, so
  // it has to go through VarToCurr below.
  if (IsCurrencyType(dataType_) && ReadStoredWhole(raw, null))
    return null ? Currency() : Currency::fromRaw(raw);
  QVariant v = Value();
  return VarIsNull(v) ? Currency() : VarToCurr(v);
}

bool TField::AsBoolean() const {
  QVariant v = Value();
  return !VarIsNull(v) && FieldVariant(TFieldType::ftBoolean, v).toBool();
}

// Dates are kept as doubles, so the float reading is the date itself; null gives 0.0, which cannot
// be told from a real zero without IsNull().
TDateTime TField::AsDateTime() const { return AsFloat(); }

QByteArray TField::AsBytes() const {
  QVariant v = Value();
  if (VarIsNull(v))
    return QByteArray();
  if (v.typeId() == QMetaType::QString)
    return v.toString().toUtf8();
  return v.toByteArray();
}

// Empty text stays an empty text for string types but becomes null for the others, so ParseText is
// not asked to read an empty number or date. Text made only of spaces is not empty and does reach
// ParseText.
void TField::SetAsString(const QString& v) {
  if (IsStringType(dataType_))
    SetValue(QVariant(v));
  else if (v.isEmpty())
    SetValue(QVariant());
  else
    SetValue(ParseText(v));
}

// Neither this nor CurValue throws without a dataset; both give an empty variant. NewValue goes
// through Value() and does throw.
QVariant TField::OldValue() const { return dataSet_ && dataSet_->Active() ? dataSet_->GetOldValue(this) : QVariant(); }
QVariant TField::NewValue() const { return Value(); }
QVariant TField::CurValue() const { return dataSet_ && dataSet_->Active() ? dataSet_->GetCurValue(this) : QVariant(); }

QString TField::FormatValue(const QVariant& v, bool display) const {
  // Editing falls back to DisplayFormat when EditFormat is empty, so setting only DisplayFormat
  // changes both texts.
  const QString& fmt = display || EditFormat.isEmpty() ? DisplayFormat : EditFormat;
  switch (dataType_) {
    case TFieldType::ftFloat:
      return fmt.isEmpty() ? FloatToStr(v.toDouble()) : FormatFloat(fmt, v.toDouble());
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
      return fmt.isEmpty() ? v.value<Currency>().toString() : FormatCurr(fmt, v.value<Currency>());
    case TFieldType::ftDate:
      return fmt.isEmpty() ? DateToStr(v.toDouble()) : FormatDateTime(fmt, v.toDouble());
    case TFieldType::ftTime:
      return fmt.isEmpty() ? TimeToStr(v.toDouble()) : FormatDateTime(fmt, v.toDouble());
    case TFieldType::ftDateTime:
      return fmt.isEmpty() ? DateTimeToStr(v.toDouble()) : FormatDateTime(fmt, v.toDouble());
    case TFieldType::ftBoolean:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
      return fmt.isEmpty() ? IntToStr(v.toLongLong()) : FormatFloat(fmt, (long double)v.toLongLong());
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
      return display ? QStringLiteral("(BYTES)") : QString::fromLatin1(v.toByteArray().toHex());
    default:
      return VarToStr(v);
  }
}

QVariant TField::ParseText(const QString& text) const {
  // The trimmed copy is used for reading numbers, dates and booleans. Error messages quote the
  // text as typed, and texts and bytes keep their outer spaces.
  QString t = text.trimmed();
  switch (dataType_) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint: {
      int64_t i;
      if (!TryStrToInt64(t, i))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
      // The text is read as 64 bits for each integer type, then FieldVariant brings it to the
      // field's own type.
      return FieldVariant(dataType_, QVariant(qlonglong(i)));
    }
    case TFieldType::ftFloat: {
      long double d;
      if (!TryStrToFloat(t, d))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
      return QVariant(double(d));
    }
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: {
      Currency c;
      if (!Currency::tryFromString(t, c))
        throw EConvertError(QStringLiteral("'%1' is not a valid BCD value").arg(text));
      return QVariant::fromValue(c);
    }
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: {
      TDateTime d;
      // A time field accepts only a time. Date fields and date-time fields try the fuller form
      // first and then a date alone.
      bool ok = dataType_ == TFieldType::ftTime ? TryStrToTime(t, d) : (TryStrToDateTime(t, d) || TryStrToDate(t, d));
      if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
      return QVariant(d);
    }
    case TFieldType::ftBoolean:
      return FieldVariant(dataType_, QVariant(t));
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
      return QVariant(text.toUtf8());
    default:
      return QVariant(text);
  }
}

QString TField::DisplayText() const {
  QString s;
  // The event is called before the value is read, so a handler can also give a text for null. A
  // handler that calls DisplayText() or Text() on the same field would recurse without end; it
  // should read through AsString() or Value().
  if (OnGetText) {
    OnGetText(const_cast<TField*>(this), s, true);
    return s;
  }
  QVariant v = Value();
  return VarIsNull(v) ? QString() : FormatValue(v, true);
}

QString TField::Text() const {
  QString s;
  if (OnGetText) {
    OnGetText(const_cast<TField*>(this), s, false);
    return s;
  }
  QVariant v = Value();
  if (VarIsNull(v))
    return QString();
  return IsStringType(dataType_) ? v.toString() : FormatValue(v, false);
}

// An assigned OnSetText replaces the storing, so the handler must set the value itself. It should
// use SetAsString or SetValue, since SetText would call it again.
void TField::SetText(const QString& text) {
  if (OnSetText) {
    OnSetText(this, text);
    return;
  }
  SetAsString(text);
}

bool TField::IsValidChar(QChar c) const { return ValidChars.isEmpty() || ValidChars.contains(c); }

void TField::FocusControl() {
  // The field's address travels as the event's integer argument, so a receiver has to cast it back
  // to a TField pointer.
  if (dataSet_)
    dataSet_->DataEvent(TDataEvent::deFocusControl, reinterpret_cast<intptr_t>(this));
}

void TField::Validate() {
  if (OnValidate)
    OnValidate(this);
}

void TField::Change() {
  if (OnChange)
    OnChange(this);
}

void TBooleanField::SetDisplayValues(const QString& v) {
  // Splits at the first semicolon only: "Yes;No" gives p = 3, then "Yes" and "No", while "A;B;C"
  // gives "A" and "B;C". "Yes" alone leaves the false text empty, so false shows as nothing. An
  // empty string restores True and False.
  int p = v.indexOf(QLatin1Char(';'));
  if (v.isEmpty()) {
    true_ = QStringLiteral("True");
    false_ = QStringLiteral("False");
  } else if (p < 0) {
    true_ = v;
    false_.clear();
  } else {
    true_ = v.left(p);
    false_ = v.mid(p + 1);
  }
  displayValues_ = v;
}

QString TBooleanField::FormatValue(const QVariant& v, bool) const { return v.toBool() ? true_ : false_; }

QVariant TBooleanField::ParseText(const QString& text) const {
  QString t = text.trimmed();
  // Typed Persian letters come shaped as the program writes its texts; the
  // display values may be written either way.
  const QString shaped = ShapePersianLetters(t);
  // An empty display text is skipped, or with "Yes" alone a blank input would match the false text
  // and be stored as false. The true text is tested first, so it wins if both are the same.
  if (!true_.isEmpty() && shaped.compare(ShapePersianLetters(true_), Qt::CaseInsensitive) == 0)
    return true;
  if (!false_.isEmpty() && shaped.compare(ShapePersianLetters(false_), Qt::CaseInsensitive) == 0)
    return false;
  // Input matching neither display text still gets the general boolean conversion. Its error is
  // replaced by one that names the field.
  try {
    return FieldVariant(TFieldType::ftBoolean, QVariant(t));
  } catch (const EConvertError&) {
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value for field '%2'").arg(text, DisplayName()));
  }
}

// Display shows only a placeholder for the contents, while editing gets the bytes decoded as
// UTF-8. TMemoField overrides this to show its text in both cases.
QString TBlobField::FormatValue(const QVariant& v, bool display) const {
  if (display)
    return DataType() == TFieldType::ftGraphic ? QStringLiteral("(GRAPHIC)") : QStringLiteral("(BLOB)");
  return QString::fromUtf8(v.toByteArray());
}

QString TMemoField::FormatValue(const QVariant& v, bool) const { return VarToStr(v); }

QString TDataSetField::FormatValue(const QVariant&, bool) const { return QStringLiteral("(DATASET)"); }

QString TAggregateField::FormatValue(const QVariant& v, bool display) const {
  // The bool member Currency hides the type of that name inside this class, hence the leading
  // "::". Either a value that is already an amount or the flag selects money, so a double is shown
  // as money when the flag is set.
  if (v.userType() == qMetaTypeId<::Currency>() || Currency) {
    ::Currency c = VarToCurr(v);
    return DisplayFormat.isEmpty() ? c.toString() : FormatCurr(DisplayFormat, c);
  }
  // An aggregate field's type is ftUnknown, so the format is chosen by the value's own type. Only
  // DisplayFormat is used, for editing too.
  if (v.typeId() == QMetaType::Double)
    return DisplayFormat.isEmpty() ? FloatToStr(v.toDouble()) : FormatFloat(DisplayFormat, v.toDouble());
  return VarToStr(v);
}
