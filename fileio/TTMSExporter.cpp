/*
 * Turns report rows into records of an Access table, following the lines of an export definition,
 * and can regroup such a table afterwards. Opening an export loads the table's columns and starts
 * a working copy of the file; reading the lines then ties each one to a column and a source field,
 * and both must precede the rows. Each row is either written or only added to per-line sums,
 * passing through one neutral value type before it is fitted to its column. Finishing adds the
 * summary records, flushes the pending batch and renames the copy over the file. Regrouping uses
 * the same copy-and-rename class, so both jobs leave the original untouched until the last step.
 */
#include "fileio/TTMSExporter.h"

#include "core/SolarDate.h"
#include "fileio/WExpWriter.h"
#include "platform/rtl/Literal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const char* const kTeNoFile = "فايل Access يافت نشد.\r%1";
const char* const kAccessFailed = "خطا حين دسترسي به فايل %1- جدول %2\rپيغام خطا: %3";
const char* const kNoColumn = "فيلد %1 يافت نشد.";
const char* const kNoSourceField = "Sys Error: field %1 not found - in TSalesEDLine.ReadDefFromCDS";
const char* const kRowFailed = "خطا حين صدور اطلاعات يک سطر\rکالا: (%1) %2\rشماره سند: %3\rپيغام خطا: %4";
const char* const kTotalFailed = "خطا حين صدور اطلاعات سطر سرجمع\rپيغام خطا: %1";
const char* const kOutOfRange = "مقدار %1 در فيلد %2 نمي گنجد.";
const char* const kLinesFailed = "تعريف روش صدور اطلاعات داراي خطا ميباشد.";
const char* const kAggregatedName = "سرجمع";
// Indexed by season number minus one, so the order must follow the solar year.
const char* const kSeasonNames[] = {"بهار", "تابستان", "پاييز", "زمستان"};

// The report fields the exporter reads by name.
const QString kGeoLoc = QStringLiteral("sart_FFGeoLocCode");
const QString kMatParentKey = QStringLiteral("str_MatParentKey");
const QString kMatLevel = QStringLiteral("str_MatLevel");
const QString kAmount = QStringLiteral("str_SArtSTRPrice3Sum");
const QString kDocKind = QStringLiteral("sart_DocKind");
const QString kMatCode = QStringLiteral("str_MatCode");
const QString kMatName = QStringLiteral("str_MatName");
const QString kMatOName = QStringLiteral("str_MatOName");
const QString kMatBarCode = QStringLiteral("str_MatBarCode");
const QString kIsFirm = QStringLiteral("ab_IsFirm_Cust");
const QString kFirmKind = QStringLiteral("ab_FirmKind_Cust");
const QString kArtDate = QStringLiteral("art_Date");
const QString kArtNum = QStringLiteral("art_Num");

// Bool and DateTime are left out on purpose: put and putNumber handle those column types
// separately.
bool isNumericColumn(TMdbType t) {
  return t == TMdbType::Byte || t == TMdbType::Integer || t == TMdbType::Long || t == TMdbType::Currency ||
         t == TMdbType::Single || t == TMdbType::Double;
}
bool isTextColumn(TMdbType t) { return t == TMdbType::Text || t == TMdbType::Memo; }

// A value before it meets its column.
struct TVal {
  // Nothing leaves the cell null and skips even the line's fixed text, while an empty Text still
  // lets the fixed text be written.
  enum Kind { Nothing, Number, Text, Date, DateTime, Time };
  Kind K = Nothing;
  double Num = 0;
  QString Str;
  static TVal number(double v) { return {Number, v, {}}; }
  static TVal text(const QString& s) { return {Text, 0, s}; }
  static TVal moment(Kind k, double d) { return {k, d, {}}; }
};

// Integers and amounts as plain decimals, reals with up to 9 decimals.
QString teNumberText(double v) {
  // Below 1e15 a whole double fits qint64 exactly, so the cast loses nothing and no exponent form
  // appears.
  if (std::floor(v) == v && std::fabs(v) < 1e15)
    return QString::number(qint64(v));
  QString s = QString::number(v, 'f', 9);
  // The nine decimals guarantee a point in the text, so the loop stops there and never eats zeros
  // of the whole part: 0.1 gives "0.100000000", then "0.1"; 1e15 gives "1000000000000000." and
  // then loses only the point.
  while (s.endsWith(QLatin1Char('0')))
    s.chop(1);
  if (s.endsWith(QLatin1Char('.')))
    s.chop(1);
  return s;
}

// Dates and times in the solar calendar, as the payroll methods write them.
QString dateText(const TVal& v, const QString& format) {
  // A throwaway line carries just the format, which lets the shared formatter do the work.
  TWExpLine line;
  line.DateTimeDurFormat = format;
  const TWExpValue value = v.K == TVal::Date   ? TWExpValue::date(v.Num)
                           : v.K == TVal::Time ? TWExpValue::time(v.Num)
                                               : TWExpValue::dateTime(v.Num);
  return FormatWExpValue(line, value);
}

bool inRange(TMdbType t, double v) {
  switch (t) {
    case TMdbType::Byte: return v >= 0 && v <= 255;
    case TMdbType::Integer: return v >= -32768 && v <= 32767;
    case TMdbType::Long: return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    // Access keeps currency as a 64-bit integer scaled by 10000; 9.2e14 times 10000 is 9.2e18,
    // just under the 64-bit limit of about 9.22e18.
    case TMdbType::Currency: return std::fabs(v) < 9.2e14;
    case TMdbType::Single: return std::fabs(v) <= 3.4e38;
    default: return true;
  }
}

}  // namespace

// ------------------------------------------------------ state categories

void TStateCatCache::Load(const std::vector<TGeoLoc>& locs) {
  // Depends on the order of the input: a province and a city stay current for the level 3 entries
  // that follow them. With province 8, city 2 and an entry numbered 15, the city code is 15 +
  // 800000 + 2000 = 802015 and the state code is 8.
  cats_.clear();
  int province = 0, city = 0;
  for (const TGeoLoc& l : locs) {
    if (l.StateCat == 1)
      province = l.Num;
    else if (l.StateCat == 2)
      city = l.Num;
    else if (l.StateCat == 3)
      cats_.push_back({l.Code, province, l.Num + province * 100000 + city * 1000});
  }
}

void TStateCatCache::Find(const QString& locCode, int& stateCode, int& cityCode) const {
  // An empty prefix would match every location and hide all later entries, so it is skipped. The
  // first match wins, even when a longer prefix further on would match too.
  for (const TStateCat& c : cats_)
    if (!c.CodePrefix.isEmpty() && locCode.startsWith(c.CodePrefix)) {
      stateCode = c.StateCode;
      cityCode = c.CityCode;
      return;
    }
  stateCode = cityCode = 0;
}

// ---------------------------------------------------------------- exporter

const QStringList& TTTMSExporter::KnownFields() {
  static const QStringList names = {kGeoLoc,   kMatParentKey, kMatLevel, kAmount,   kDocKind, kMatCode, kMatName,
                                    kMatOName, kMatBarCode,   kIsFirm,   kFirmKind, kArtDate, kArtNum};
  return names;
}

// State of one export. The definition and options are held by value, but the category cache is a
// reference and the goods tree a plain pointer: both belong to the caller and must outlive the
// exporter. The tree may be null, which turns parent goods off.
struct TTTMSExporter::Impl {
  TTTMSExpDef Def;
  TTTMSOptions Options;
  const TStateCatCache& StateCats;
  TTTMSGoodsTree* Goods;
  TExisting Existing = TExisting::Append;
  std::vector<TMdbColumn> Columns;
  // Position in Columns, which is also the cell position in every TMdbRow built here.
  QHash<QString, int> ColumnIndex;  // lower-case name

  struct TLine {
    TTTMSEDLine Def;
    // Set by ReadLines; put indexes Columns with it unchecked, so only lines with a found column
    // may enter Lines.
    int Column = -1;
    // Filled for tecField lines only; WriteRow and Finish dereference it for those without a test.
    std::optional<TTTMSField> Source;
    // Sum over all rows, used when the definition is a total method; AggSum gathers only the
    // aggregated rows of an ordinary method. A row feeds one of the two, never both.
    double Total = 0;
    double AggSum = 0;
  };
  std::vector<TLine> Lines;
  // Emptied by flush once BatchRows is reached and again in Finish.
  std::vector<TMdbRow> Rows;  // not yet in the copy
  std::unique_ptr<TMdbFileChange> Change;
  // Counts report rows written one by one; the total record and the aggregated row are not
  // included.
  int Appended = 0;
  // Counts every row that went through without an error, written or not; it becomes the row number
  // of the total record.
  int RowsSeen = 0;
  int Aggregated = 0;

  Impl(TTTMSExpDef def, TTTMSOptions options, const TStateCatCache& cats, TTTMSGoodsTree* goods)
      : Def(std::move(def)), Options(options), StateCats(cats), Goods(goods) {
    // Vars() and variable() dereference the set without a check, so a definition that brings none
    // gets an empty one.
    if (!Def.Vars)
      Def.Vars = ReadExpVarsText({});
  }

  // Being noreturn lets callers such as ExistingRecords end in a catch block without returning a
  // value.
  [[noreturn]] void accessFailed(const QString& message) const {
    throw ETTMSError(u8(kAccessFailed).arg(Def.FileName, Def.TableName, message));
  }

  int column(const QString& name) const { return ColumnIndex.value(name.toLower(), -1); }

  // What a source field gives as a row value, and as a number for sums.
  TVal fieldValue(const TTTMSField& f, const QVariant& v) const {
    // A null text still becomes Text, so the line's fixed text reaches the column; a null of
    // another type leaves the cell null.
    if (v.isNull())
      return f.Type == TTTMSFieldType::Text ? TVal::text({}) : TVal();
    switch (f.Type) {
      case TTTMSFieldType::Integer: {
        // A value missing from the pick list, or one whose caption is missing because the caption
        // list is shorter, falls back to the plain number.
        const int i = int(f.PickValues.indexOf(v));
        if (i >= 0 && i < f.PickCaptions.size())
          return TVal::text(f.PickCaptions.at(i));
        return TVal::number(v.toDouble());
      }
      // Amounts go as hundredths: the file keeps them in the smaller unit.
      case TTTMSFieldType::Amount: return TVal::number(std::round(v.toDouble() * 100));
      case TTTMSFieldType::Quantity:
      case TTTMSFieldType::Real: return TVal::number(v.toDouble());
      case TTTMSFieldType::Date: return TVal::moment(TVal::Date, v.toDouble());
      case TTTMSFieldType::Time: return TVal::moment(TVal::Time, v.toDouble());
      case TTTMSFieldType::DateTime: return TVal::moment(TVal::DateTime, v.toDouble());
      case TTTMSFieldType::Boolean: return TVal::text(v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
      case TTTMSFieldType::Text: return TVal::text(v.toString());
    }
    return {};
  }
  // Must scale and round amounts exactly as fieldValue does, or the sums would differ from the
  // written cells: 12.34 counts as 1234 in both. Pick captions play no part here, the raw integer
  // is summed.
  static double numericValue(const TTTMSField& f, const QVariant& v) {
    switch (f.Type) {
      case TTTMSFieldType::Integer:
      case TTTMSFieldType::Quantity:
      case TTTMSFieldType::Real: return v.toDouble();
      case TTTMSFieldType::Amount: return std::round(v.toDouble() * 100);
      default: return 0;
    }
  }
  // Has to name the same types that numericValue gives a figure for; the others have no meaningful
  // sum.
  static bool isSummable(const TTTMSField& f) {
    return f.Type == TTTMSFieldType::Integer || f.Type == TTTMSFieldType::Amount ||
           f.Type == TTTMSFieldType::Quantity || f.Type == TTTMSFieldType::Real;
  }

  TVal dateBased(int content, double solar) const {
    int y = 0, m = 0, dd = 0;
    DecodeSolarDate(solar, y, m, dd);
    // Year 0 after decoding means there is no date. The season name then becomes empty text, so
    // fixed text is still written, while the numeric contents leave the cell null.
    if (y == 0)
      return content == tecSeasonName ? TVal::text({}) : TVal();
    // Integer division groups months by three: month 3 gives 2 / 3 + 1 = 1, month 4 gives 3 / 3 +
    // 1 = 2, month 12 gives 4.
    const int season = (m - 1) / 3 + 1;
    switch (content) {
      case tecSeasonNum: return TVal::number(season);
      case tecSeasonName: return TVal::text(u8(kSeasonNames[season - 1]));
      // A number, so no leading zero is kept: 1403 gives 3.
      case tecYear2: return TVal::number(y % 100);
      default: return TVal::number(y);
    }
  }
  TVal variable(const TLine& l) const {
    const QVariant v = ExpVarValueAtPosition(*Def.Vars->ExpVars(), l.Def.ContentExpVar);
    // A variable that is not found counts as empty text, which still lets the line's fixed text
    // through.
    if (!v.isValid())
      return TVal::text({});
    return v.typeId() == QMetaType::QString ? TVal::text(v.toString()) : TVal::number(v.toDouble());
  }

  // Puts the value into the row's column as the column's type asks.
  void put(TMdbRow& row, const TLine& l, const TVal& v) const {
    if (v.K == TVal::Nothing)
      return;
    const TMdbColumn& c = Columns[size_t(l.Column)];
    const bool hasFix = !l.Def.FixStr.isEmpty();
    // A real date column takes the date serial itself, so neither the fixed text nor the line's
    // format applies, and a zero date leaves the cell null.
    if (c.Type == TMdbType::DateTime && (v.K == TVal::Date || v.K == TVal::DateTime)) {
      if (v.Num != 0)
        row[l.Column] = v.Num;
      return;
    }
    QString text;
    // Without fixed text a number goes straight to the column and avoids a trip through text. With
    // fixed text it has to be joined as text first and, for a numeric column, parsed back below.
    if (v.K == TVal::Number && !hasFix && !isTextColumn(c.Type)) {
      putNumber(row, l.Column, v.Num);
      return;
    }
    text = v.K == TVal::Number ? teNumberText(v.Num) : v.K == TVal::Text ? v.Str : dateText(v, l.Def.DateTimeDurFormat);
    if ((v.K == TVal::Date || v.K == TVal::DateTime) && v.Num == 0)
      text.clear();  // a zero date writes only the fixed text
    text = CombineFixStr(l.Def.FixStr, text);
    if (text.isEmpty())
      return;
    if (isTextColumn(c.Type)) {
      // Text is cut to the column's width without an error; Memo columns take it whole.
      row[l.Column] = c.Type == TMdbType::Text && c.Size > 0 ? text.left(c.Size) : text;
    } else if (c.Type == TMdbType::Bool) {
      row[l.Column] = text != QLatin1String("0") && !text.isEmpty();
    } else if (isNumericColumn(c.Type)) {
      bool ok = false;
      // Dates formatted as text and numbers joined with fixed text arrive here too, so a format or
      // fixed text that does not read as a number stops the row.
      const double n = text.toDouble(&ok);
      if (!ok)
        throw ETTMSError(u8(kOutOfRange).arg(text, c.Name));
      putNumber(row, l.Column, n);
    } else {
      row[l.Column] = text;
    }
  }
  void putNumber(TMdbRow& row, int col, double n) const {
    const TMdbColumn& c = Columns[size_t(col)];
    if (c.Type == TMdbType::Bool) {
      row[col] = n != 0;
      return;
    }
    if (isTextColumn(c.Type)) {
      // The huge length stands for no limit, for Memo columns and text columns without a size.
      row[col] = teNumberText(n).left(c.Type == TMdbType::Text && c.Size > 0 ? c.Size : 1 << 30);
      return;
    }
    // A number the column cannot hold would be cut or refused when the
    // file is written; the row is named now.
    if (!inRange(c.Type, n))
      throw ETTMSError(u8(kOutOfRange).arg(teNumberText(n), c.Name));
    // The range is tested before rounding, so 255.4 is refused for a Byte column although it would
    // round to 255. Halves round away from zero: 2.5 is stored as 3.
    if (c.Type == TMdbType::Byte || c.Type == TMdbType::Integer || c.Type == TMdbType::Long)
      row[col] = int(std::llround(n));
    else
      row[col] = n;
  }
  // Columns the exporter knows by name, where the table has them.
  void putFixed(TMdbRow& row, const char* name, const QVariant& value) const {
    const int col = column(QString::fromLatin1(name));
    // A table without the column is accepted silently, unlike a column named by a definition line,
    // which ReadLines insists on.
    if (col < 0)
      return;
    if (value.typeId() == QMetaType::QString) {
      // A bare line has no fixed text, so put only converts to the column's type: "1" becomes true
      // in a Bool column and 1 in a numeric one.
      TLine l;
      l.Column = col;
      put(row, l, TVal::text(value.toString()));
    } else {
      putNumber(row, col, value.toDouble());
    }
  }

  // Cells start null, and any column that no line fills stays null in the record.
  TMdbRow emptyRow() const { return TMdbRow(qsizetype(Columns.size())); }

  // Rows go to the copy in batches: memory stays flat with the report.
  static constexpr size_t BatchRows = 4096;
  void flush() {
    if (Rows.empty())
      return;
    try {
      Change->File().AppendRows(Def.TableName, Rows);
    } catch (const EMdbError& e) {
      accessFailed(e.message());
    }
    Rows.clear();
  }
};

TTTMSExporter::TTTMSExporter(TTTMSExpDef def, TTTMSOptions options, const TStateCatCache& stateCats,
                             TTTMSGoodsTree* goods)
    : d(std::make_unique<Impl>(std::move(def), options, stateCats, goods)) {}

TTTMSExporter::~TTTMSExporter() = default;

int TTTMSExporter::AppendedCount() const { return d->Appended; }
int TTTMSExporter::AggregatedCount() const { return d->Aggregated; }
TWExpVarComp& TTTMSExporter::Vars() { return *d->Def.Vars; }

// Besides counting, it loads the column list and the name index that ReadLines and put rely on.
// The file is closed again on return, before Open starts its copy.
qint64 TTTMSExporter::ExistingRecords() {
  if (!QFileInfo::exists(d->Def.FileName))
    throw ETTMSError(u8(kTeNoFile).arg(d->Def.FileName));
  try {
    TMdbFile f(d->Def.FileName);
    d->Columns = f.Columns(d->Def.TableName);
    d->ColumnIndex.clear();
    for (size_t i = 0; i < d->Columns.size(); ++i)
      d->ColumnIndex.insert(d->Columns[i].Name.toLower(), int(i));
    return f.RowCount(d->Def.TableName);
  } catch (const EMdbError& e) {
    d->accessFailed(e.message());
  }
}

// Replace empties the table in the copy only; the real file keeps its old records until Finish
// commits.
void TTTMSExporter::Open(TExisting existing) {
  ExistingRecords();
  d->Existing = existing;
  try {
    d->Change = std::make_unique<TMdbFileChange>(d->Def.FileName);
    if (existing == TExisting::Replace)
      d->Change->File().DeleteRows(d->Def.TableName);
  } catch (const EMdbError& e) {
    // Dropping the change deletes the copy and makes a later WriteRow or Finish refuse to run.
    d->Change.reset();
    d->accessFailed(e.message());
  }
}

bool TTTMSExporter::ReadLines(const TTTMSRowSource& source,
                              const std::function<bool(const QString& message, int lineNo)>& onError) {
  // Needs the column index from Open or ExistingRecords; before that every line would fail as
  // naming an unknown column.
  d->Lines.clear();
  bool failed = false;
  int lineNo = 0;
  for (const TTTMSEDLine& def : d->Def.Lines) {
    ++lineNo;
    Impl::TLine l;
    l.Def = def;
    try {
      l.Column = d->column(def.DstFieldName);
      if (l.Column < 0)
        throw ETTMSError(u8(kNoColumn).arg(def.DstFieldName));
      // Report fields the content type depends on. They are demanded here because WriteRow reads
      // an absent field as null, which would quietly turn, for example, every row into a
      // non-return.
      QStringList needs;
      switch (def.ContentType) {
        case tecField: needs << def.ContentFieldName; break;
        case tecReturn: needs << kDocKind; break;
        case tecBuyerKind: needs << kIsFirm << kFirmKind; break;
        case tecState:
        case tecCity: needs << kGeoLoc; break;
        case tecSeasonNum:
        case tecSeasonName:
        case tecYear2:
        case tecYear4: needs << kArtDate; break;
        default: break;
      }
      for (const QString& n : needs)
        if (!source.FieldDef(n))
          throw ETTMSError(u8(kNoSourceField).arg(n));
      // A copy of the definition, so WriteRow and Finish do not depend on the source keeping its
      // own.
      if (def.ContentType == tecField)
        l.Source = *source.FieldDef(def.ContentFieldName);
    } catch (const ETTMSError& e) {
      failed = true;
      // Without a callback, or when it answers false, checking stops at once with this line's
      // message; otherwise the remaining lines are checked and the general error follows at the
      // end.
      if (!onError || !onError(e.message(), lineNo))
        throw ETTMSError(u8(kLinesFailed) + QStringLiteral("\r") + e.message());
      continue;
    }
    d->Lines.push_back(std::move(l));
  }
  if (failed)
    throw ETTMSError(u8(kLinesFailed));
  return true;
}

void TTTMSExporter::WriteRow(const TTTMSRowSource& src) {
  Impl& x = *d;
  if (!x.Change)
    throw EInvalidOperation(QStringLiteral("TTTMSExporter: WriteRow before Open"));
  const TTTMSOptions& o = x.Options;
  // A field the report lacks reads as null, hence 0, false or empty: with no firm field every
  // buyer counts as a non-firm.
  auto fieldOr = [&](const QString& name) { return src.FieldDef(name) ? src.Value(name) : QVariant(); };
  try {
    const bool isFirm = fieldOr(kIsFirm).toBool();
    // The threshold is compared with the report's own amount, not with the hundredths written to
    // the file, and is inclusive: with 500, a row of 500 is aggregated and one of 501 is written.
    // Rows with a nonzero document kind are never aggregated, nor are firms while SumNonFirms is
    // set.
    const bool aggregated = o.SumLTP && fieldOr(kAmount).toDouble() <= o.LTPValue && fieldOr(kDocKind).toInt() == 0 &&
                            !(o.SumNonFirms && isFirm);
    // A total method writes no single rows at all, so each of its rows only feeds the sums.
    const bool writes = !x.Def.IsTotal && !aggregated;
    int state = 0, city = 0;
    if (writes)
      x.StateCats.Find(fieldOr(kGeoLoc).toString(), state, city);

    std::optional<TTTMSGoods> parent;
    const int parentKey = fieldOr(kMatParentKey).toInt();
    // Only goods deeper than the chosen level are replaced. When the tree finds no ancestor, the
    // row keeps its own goods.
    if (o.ExportParentMats && parentKey > 0 && fieldOr(kMatLevel).toInt() > o.MatLevel && x.Goods) {
      TTTMSGoods g;
      if (x.Goods->AncestorAt(parentKey, o.MatLevel, g))
        parent = g;
    }

    TMdbRow row = x.emptyRow();
    // Contributions wait here until the whole row has succeeded, so a row that raises leaves no
    // partial sums.
    std::vector<double> adds(x.Lines.size(), 0.0);
    for (size_t i = 0; i < x.Lines.size(); ++i) {
      const Impl::TLine& l = x.Lines[i];
      const int c = l.Def.ContentType;
      if (!writes) {
        // A row number line adds 1 per row, which makes its sum a count; every content other than
        // a field adds nothing.
        adds[i] = c == tecRowNum  ? 1
                  : c == tecField ? Impl::numericValue(*l.Source, src.Value(l.Def.ContentFieldName))
                                  : 0;
        continue;
      }
      TVal v;
      const double artDate = fieldOr(kArtDate).toDouble();
      switch (c) {
        case tecRowNum: v = TVal::number(x.Appended + 1); break;
        case tecField: {
          const QString& name = l.Def.ContentFieldName;
          // Just the code, two names and bar code come from the ancestor; quantities, amounts and
          // other fields remain those of the row.
          if (parent && (name == kMatCode || name == kMatName || name == kMatOName || name == kMatBarCode))
            v = TVal::text(name == kMatCode    ? parent->Code
                           : name == kMatName  ? parent->Name
                           : name == kMatOName ? parent->OName
                                               : parent->BarCode);
          else
            v = x.fieldValue(*l.Source, src.Value(name));
          break;
        }
        case tecReturn:
          v = TVal::text(fieldOr(kDocKind).toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
          break;
        case tecBuyerKind: {
          const int kind = fieldOr(kFirmKind).toInt();
          // Non-firms give 1 whatever the firm kind says; firms give 3 for kinds 1 and 4, and 2
          // for the rest.
          v = TVal::number(!isFirm ? 1 : (kind == 1 || kind == 4) ? 3 : 2);
          break;
        }
        case tecState: v = TVal::number(state); break;
        case tecCity: v = TVal::number(city); break;
        case tecSeasonNum:
        case tecSeasonName:
        case tecYear2:
        // A missing date is passed on as 0 rather than converted, which dateBased treats as no
        // date.
        case tecYear4: v = x.dateBased(c, artDate ? DateTimeToSolar(artDate) : 0); break;
        case tecToday: v = TVal::moment(TVal::DateTime, Now()); break;
        case tecExpVar: v = x.variable(l); break;
        default: v = TVal::text({}); break;
      }
      x.put(row, l, v);
    }
    // Counted only once the row stands.
    ++x.RowsSeen;
    if (aggregated)
      ++x.Aggregated;
    // For a written row every entry of adds is still 0, so this changes nothing.
    for (size_t i = 0; i < x.Lines.size(); ++i)
      (x.Def.IsTotal ? x.Lines[i].Total : x.Lines[i].AggSum) += adds[i];
    if (writes) {
      x.Rows.push_back(std::move(row));
      ++x.Appended;
    }
    if (x.Rows.size() >= Impl::BatchRows)
      x.flush();
  } catch (const Exception& e) {
    throw ETTMSError(u8(kRowFailed)
                         .arg(fieldOr(kMatCode).toString(), fieldOr(kMatName).toString())
                         .arg(fieldOr(kArtNum).toInt())
                         .arg(e.message()));
  }
}

// Must be the last call: after the commit the change is gone and further rows are refused.
void TTTMSExporter::Finish(TDateTime reportDate) {
  Impl& x = *d;
  if (!x.Change)
    throw EInvalidOperation(QStringLiteral("TTTMSExporter: Finish before Open"));
  // Without a report date the season and year contents of the summary records stay blank.
  const double reportSolar = reportDate ? DateTimeToSolar(reportDate) : 0;
  // The value of a line on the total record (total) or the aggregated row.
  auto summaryRow = [&](bool total) {
    TMdbRow row = x.emptyRow();
    for (const Impl::TLine& l : x.Lines) {
      const int c = l.Def.ContentType;
      TVal v;
      switch (c) {
        case tecRowNum: v = TVal::number(total ? x.RowsSeen : x.Aggregated); break;
        case tecField:
          if (total)
            v = TVal::number(l.Total);
          else if (Impl::isSummable(*l.Source))
            v = TVal::number(l.AggSum);
          else if (l.Source->Type == TTTMSFieldType::Text || l.Source->Type == TTTMSFieldType::Integer)
            v = TVal::text({});
          break;
        case tecReturn: v = total ? TVal() : TVal::text(QStringLiteral("0")); break;
        case tecBuyerKind: v = total ? TVal() : TVal::number(0); break;
        case tecState: v = total ? TVal() : TVal::number(10); break;
        case tecCity: v = total ? TVal() : TVal::number(1001000); break;
        case tecSeasonNum:
        case tecSeasonName:
        case tecYear2:
        case tecYear4: v = x.dateBased(c, reportSolar); break;
        case tecToday: v = TVal::moment(TVal::DateTime, Now()); break;
        case tecExpVar: v = x.variable(l); break;
        default: v = TVal::text({}); break;
      }
      x.put(row, l, v);
    }
    return row;
  };
  try {
    // Written even when no rows came, with zero sums and a row number of 0.
    if (x.Def.IsTotal)
      x.Rows.push_back(summaryRow(true));
    // A total method keeps no aggregated sums: its aggregated rows are in
    // its total record already.
    if (std::any_of(x.Lines.begin(), x.Lines.end(), [](const Impl::TLine& l) { return l.AggSum != 0; })) {
      TMdbRow row = summaryRow(false);
      // Comes after summaryRow so that these values replace whatever the lines put into the same
      // columns.
      x.putFixed(row, "KharidarLastNameSherkatName", u8(kAggregatedName));
      x.putFixed(row, "KalaCode", 0);
      x.putFixed(row, "HCKharidarType1Code", 0);
      x.putFixed(row, "KharidarHozeh", 1001000);
      x.putFixed(row, "Sarjam", QStringLiteral("1"));
      x.Rows.push_back(std::move(row));
    }
  } catch (const Exception& e) {
    throw ETTMSError(u8(kTotalFailed).arg(e.message()));
  }
  // Kept outside the block above because flush already reports file errors with the file and table
  // names.
  x.flush();
  try {
    // The first moment the real file changes; any earlier failure leaves only the copy to be
    // discarded.
    x.Change->Commit();
    x.Change.reset();
  } catch (const EMdbError& e) {
    x.accessFailed(e.message());
  }
}

// --------------------------------------------------------------- totalling

TMdbFileChange::TMdbFileChange(const QString& fileName) : fileName_(fileName) {
  const QFileInfo info(fileName);
  // Refused here, with the layer's message, when another program holds it.
  { TMdbFile probe(fileName, TMdbFile::TMode::Write); }
  // The copy sits in the same directory because a rename is atomic only within one file system:
  // sales.mdb gets sales.vivur-new.mdb beside it.
  copyName_ = info.dir().filePath(info.completeBaseName() + QStringLiteral(".vivur-new.mdb"));
  // QFile::copy refuses to overwrite, so a copy left by an interrupted run has to go first.
  QFile::remove(copyName_);
  if (!QFile::copy(fileName, copyName_))
    throw EMdbError(QStringLiteral("Cannot copy %1").arg(fileName));
  try {
    copy_ = std::make_unique<TMdbFile>(copyName_, TMdbFile::TMode::Write);
  } catch (...) {
    // A destructor does not run for an object whose constructor throws, so the copy is removed
    // here.
    QFile::remove(copyName_);
    throw;
  }
}

TMdbFileChange::~TMdbFileChange() {
  // A live copy_ means the change was never committed. It is closed before its file is removed.
  if (copy_) {
    copy_.reset();
    QFile::remove(copyName_);
  }
}

void TMdbFileChange::Commit() {
  // From here on File() must not be called, as it dereferences this pointer. The destructor also
  // sees it empty and leaves the renamed file alone.
  copy_.reset();  // written out and its lock released
  // rename(2) puts the new file in place in one step.
  if (std::rename(QFile::encodeName(copyName_).constData(), QFile::encodeName(fileName_).constData()) != 0) {
    QFile::remove(copyName_);
    throw EMdbError(QStringLiteral("Cannot replace %1").arg(fileName_));
  }
}

void ChangeMdbFileAtOnce(const QString& fileName, const std::function<void(TMdbFile&)>& change) {
  TMdbFileChange c(fileName);
  // If the callback throws, Commit is skipped and the destructor discards the copy.
  change(c.File());
  c.Commit();
}

QStringList TSalesSumTTMS::GroupFields(int mode, bool totalRows) const {
  static const QStringList h = {"BargashtType",
                                "HCKharidarTypeCode",
                                "KharidarPostCode",
                                "KharidarPerCityCode",
                                "KharidarTell",
                                "KharidarAddress",
                                "KharidarName",
                                "KharidarLastNameSherkatName",
                                "KharidarEconomicNO",
                                "KharidarNationalCode",
                                "HCKharidarType1Code",
                                "KharidarHozeh",
                                "StateCode",
                                "CityCode",
                                "Sarjam"};
  // In mode 1 ordinary rows merge across goods, so the goods columns leave the key; total rows
  // keep them in both modes.
  if (mode == 1 && !totalRows)
    return h;
  return QStringList{"KalaKhadamatName", "KalaCode"} + h;
}

QStringList TSalesSumTTMS::SumFields() const { return {"Price", "MaliatArzeshAfzoodeh", "AvarezArzeshAfzoodeh"}; }

void TSumTTMS::Run(const QString& fileName, int mode, const QString& goodsName) {
  const QString table = TableName();
  try {
    ChangeMdbFileAtOnce(fileName, [&](TMdbFile& f) {
      const std::vector<TMdbColumn> cols = f.Columns(table);
      // Every column is looked up before any row is read or deleted, so a table of the wrong shape
      // fails early.
      auto index = [&](const QString& name) {
        const int i = f.ColumnIndex(table, name);
        if (i < 0)
          throw EMdbError(u8(kNoColumn).arg(name));
        return i;
      };
      std::vector<int> sums;
      for (const QString& s : SumFields())
        sums.push_back(index(s));
      // Only the column's presence is checked; its position is not used.
      index(RowNumField());
      const int total = index(QStringLiteral("Sarjam"));
      const int nameCol = index(NameField());
      auto indexes = [&](const QStringList& names) {
        std::vector<int> out;
        for (const QString& n : names)
          out.push_back(index(n));
        return out;
      };
      const std::vector<int> plain = indexes(GroupFields(mode, false)), totals = indexes(GroupFields(mode, true));

      // Groups in the order of their first row; the key holds each grouping
      // value with its type, so 1 and "1" stay apart as in the database.
      std::vector<TMdbRow> grouped;
      // Maps a key to a position in grouped, not to a pointer, since the vector moves its rows as
      // it grows.
      QHash<QString, int> at;
      auto keyOf = [](const TMdbRow& r, const std::vector<int>& by) {
        QString k;
        // The type prefix and closing marks keep a null apart from empty text, and "ab", "c" apart
        // from "a", "bc".
        for (int i : by)
          k += r[i].isNull()
                   ? QStringLiteral("\x01|")
                   : QString::number(r[i].typeId()) + QLatin1Char(':') + r[i].toString() + QStringLiteral("\x02|");
        return k;
      };
      auto add = [&](TMdbRow& target, const TMdbRow& r) {
        for (int s : sums) {
          // Nulls do not turn into zeros: a group whose values are all null keeps a null sum, and
          // the first real value is taken over unchanged.
          if (r[s].isNull())
            continue;
          if (target[s].isNull())
            target[s] = r[s];
          else if (cols[size_t(s)].Type == TMdbType::Double || cols[size_t(s)].Type == TMdbType::Single)
            target[s] = target[s].toDouble() + r[s].toDouble();
          else
            target[s] = target[s].toLongLong() + r[s].toLongLong();
        }
      };
      f.ReadRows(table, [&](const TMdbRow& r) {
        // A null flag counts as an ordinary row.
        const bool isTotalRow = !r[total].isNull() && r[total].toDouble() != 0;
        const bool byName = mode == 1 && !isTotalRow;
        const std::vector<int>& by = byName ? plain : totals;
        // The leading 1 or 0 keeps groups made by buyer alone from meeting groups whose key
        // includes the goods.
        const QString key = QString::number(byName) + keyOf(r, by);
        auto it = at.find(key);
        if (it == at.end()) {
          // Starts null and receives the grouping values, the typed name where it applies and the
          // sums; other columns stay null in the new record.
          TMdbRow g(r.size());
          for (int i : by)
            g[i] = r[i];
          if (byName)
            g[nameCol] = goodsName;
          it = at.insert(key, int(grouped.size()));
          grouped.push_back(std::move(g));
        }
        add(grouped[size_t(*it)], r);
        return true;
      });
      // The totalled rows by name come before the rows already totalled.
      if (mode == 1)
        std::stable_partition(grouped.begin(), grouped.end(),
                              [&](const TMdbRow& g) { return g[total].isNull() || g[total].toDouble() == 0; });
      // Done only after reading has ended, when all groups are in memory. The positions held in
      // the map no longer apply once the partition has moved rows.
      f.DeleteRows(table);
      f.AppendRows(table, grouped);
      // Runs before the commit, so the file under this name still has its old contents, and an
      // exception here abandons the whole change.
      Finishing(fileName);
    });
  } catch (const EMdbError& e) {
    throw ETTMSError(u8(kAccessFailed).arg(fileName, table, e.message()));
  }
}
