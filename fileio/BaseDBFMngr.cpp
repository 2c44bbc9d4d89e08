/*
 * Reads and writes dBase tables through one manager that holds the parsed header, the field list,
 * a counted file handle and a current record. Its constructor checks the sizes in the file against
 * each other. ReadRecord then fills the current record, whose bytes the field getters turn into
 * text and from there into numbers, dates and times. For writing, callers fill separate record
 * buffers and pass them to AppendRecords, which extends the file, or to ReplaceRecords, which
 * builds a new one. Text goes through converters chosen by the file's code standard.
 */
#include "fileio/BaseDBFMngr.h"

#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"

#include "core/SolarDate.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

const char* const kAccessError = "خطا حين دستيابي به فايل DBF";
const char* const kReadError = "خطا در حين خواندن فايل DBF";
const char* const kWriteError = "خطا در حين نوشتن در فايل DBF";
const char* const kNoMemory = "حافظه کافي براي انجام اين کار وجود ندارد";
// The placeholders are filled by position: the rejected text first, then the field name and, in
// the width message, the field length.
const char* const kNotANumber = "'%1' به عنوان عدد قابل قبول نيست";
const char* const kFieldNotANumber = "مقدار '%1' در فيلد %2 به عنوان عدد قابل قبول نيست";
const char* const kTooWide = "عدد %1 در فيلد %2 با طول %3 نمي گنجد";

// The messages are UTF-8 bytes in the source, so they are decoded here before their placeholders
// are filled.
QString tr8(const char* s) { return QString::fromUtf8(s); }

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr char kEndMarker = 26;

// Type letters are accepted in both cases, as are those of dates below.
bool isNumericType(char t) { return t == 'N' || t == 'F' || t == 'n' || t == 'f'; }
bool isDateType(char t) { return t == 'D' || t == 'd'; }
// Only 0 to 9 count. Persian and Arabic digits have to be converted before text reaches the
// functions that rely on this.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool hasDigit(const QString& s) { return std::any_of(s.begin(), s.end(), isAsciiDigit); }

// U+06A9 to U+0643, Persian digits to ASCII, left-to-right marks removed:
// the program's own spelling of text read from DOS files.
QString normalizePersianChars(QString s) {
  s.replace(QChar(0x06A9), QChar(0x0643));
  s.remove(QChar(0x200E));
  // U+06F5, for instance, becomes 0x06F5 - 0x06F0 = 5 and so the character '5'.
  for (QChar& c : s)
    if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
      c = QChar(u'0' + (c.unicode() - 0x06F0));
  return s;
}

// Letters DOS programs lack become their nearest relatives. The alef with
// hamza stays: it has a byte of its own and reads back as itself.
QString normalizeForDOSText(QString s) {
  // Semicolon becomes comma, waw with hamza plain waw and teh marbuta heh. This works one way
  // only: reading the file back gives the replacement.
  s.replace(QChar(0x061B), QChar(0x060C));
  s.replace(QChar(0x0624), QChar(0x0648));
  s.replace(QChar(0x0629), QChar(0x0647));
  return s;
}

// Bytes 128 to 137 stand for the digits 0 to 9, so 133 becomes '5'. The casts are needed because
// char may be signed, which would make these values negative.
void dosDigitsToAscii(QByteArray& b) {
  for (char& c : b)
    if (uint8_t(c) >= 128 && uint8_t(c) <= 137)
      c = char('0' + uint8_t(c) - 128);
}

// Strips blanks and zero bytes at both ends but keeps those in the middle. Bytes that are blank
// throughout give an empty result.
QByteArray trimBlanksAndZeros(const QByteArray& b) {
  int from = 0, to = int(b.size());
  while (from < to && (b[from] == ' ' || b[from] == '\0'))
    ++from;
  while (to > from && (b[to - 1] == ' ' || b[to - 1] == '\0'))
    --to;
  return b.mid(from, to - from);
}

// Writes a value with a fixed number of decimals: 12.5 with two decimals uses the format "0.00"
// and gives "12.50".
QString fixedText(double value, int decimals) {
  QString format = QStringLiteral("0");
  if (decimals > 0)
    format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
  QString s = FormatFloat(format, value);
  // FormatFloat writes the decimal separator of the settings, but the file needs a dot whatever
  // they say.
  const QChar dec = FormatSettings().DecimalSeparator;
  if (dec != QLatin1Char('.'))
    s.replace(dec, QLatin1Char('.'));
  return s;
}

// The normalized text of a number, or empty for a blank one; raises for a
// text that holds no digit at all.
QString numberText(const QString& text, bool parentheses) {
  const QString s = TBaseDBFMngr::NormalizeNumberText(text, parentheses);
  if (!hasDigit(s)) {
    // Blank input is an empty number and passes as such; text such as "-" has content but no digit
    // and is an error.
    if (Trim(text).isEmpty())
      return {};
    throw EConvertError(tr8(kNotANumber).arg(text));
  }
  return s;
}

// Blank, or zeros with separators: the DOS programs' empty date, which
// would otherwise read as 1/1/1.
bool isEmptyDate(const QString& text) {
  // "00/00/00" and a field of blanks are empty, while "00/01/00" is not, because of its 1. An
  // empty text counts as empty too.
  for (QChar c : text)
    if (c != QLatin1Char('0') && c != QLatin1Char(' ') && c != QChar(0) && c != QLatin1Char('/') &&
        c != QLatin1Char('-') && c != QLatin1Char('.'))
      return false;
  return true;
}

// Cuts without rounding: "12.75" gives "12". From "-.5" only "-" is left, which integerValue reads
// as 0.
QString integerPart(QString s) {
  const int dot = int(s.indexOf(QLatin1Char('.')));
  if (dot >= 0)
    s.truncate(dot);
  return s;
}

}  // namespace

// ---------------------------------------------------------------- TDBFRec

TDBFRec::TDBFRec(TBaseDBFMngr& mngr) : mngr_(mngr) {
  // A new record is all blanks, which also leaves its first byte, the deletion mark, unset. The
  // record keeps a reference to the manager, so the manager must outlive it.
  try {
    buf_ = QByteArray(mngr.RecordLength(), ' ');
  } catch (const std::bad_alloc&) {
    throw EDBFError(tr8(kNoMemory));
  }
}

// Blanks the deletion mark along with the fields, so a cleared record is a live one.
void TDBFRec::Clear() { buf_.fill(' '); }

// The first byte marks a deleted record when it has the bits of 42, the asterisk. A blank is 32,
// and 32 & 42 is 32, so a normal record does not match.
bool TDBFRec::IsDeleted() const { return !buf_.isEmpty() && (uint8_t(buf_[0]) & 42) == 42; }

// Field numbers start at 1, and an unknown number gives empty bytes. The trimming removes the
// padding that the setters add.
QByteArray TDBFRec::GetFieldRaw(int n) const {
  const TDBFField* f = mngr_.Field(n);
  if (!f)
    return {};
  return trimBlanksAndZeros(buf_.mid(f->Offset, f->Length));
}

// Copies at most the field's length, so the neighbouring field is never touched. Shorter input
// would leave old bytes behind it, which is why the callers pad first.
void TDBFRec::PutField(const TDBFField& f, const QByteArray& bytes) {
  std::copy(bytes.begin(), bytes.begin() + std::min<qsizetype>(bytes.size(), f.Length), buf_.begin() + f.Offset);
}

// Numeric fields are right-aligned and never cut, whereas other fields are left-aligned and cut to
// their length. An unknown field number is ignored.
void TDBFRec::SetFieldText(int n, const QString& text, bool latinDigits, bool reverse) {
  const TDBFField* f = mngr_.Field(n);
  if (!f)
    return;
  QByteArray bytes;
  if (isNumericType(f->Type)) {
    QString kept = TBaseDBFMngr::NumberTextOf(text);
    if (!hasDigit(kept)) {
      // Text without a digit is stored as zero with the field's decimals. With length 3 and two
      // decimals, "0.00" does not fit and a plain "0" is used.
      kept = fixedText(0, f->Decimals);
      if (kept.size() > f->Length)
        kept = QStringLiteral("0");
    }
    // Cutting a number to its last digits would put a wrong amount in the
    // file without a word; the caller has to know.
    if (kept.size() > f->Length)
      throw EDBFError(tr8(kTooWide).arg(text, mngr_.GetFieldName(n)).arg(f->Length));
    bytes = kept.rightJustified(f->Length, QLatin1Char(' ')).toLatin1();
  } else {
    bytes = mngr_.TextToBytes(text, latinDigits, reverse);
    // The cut comes after the conversion because the length of a field counts bytes in the file,
    // not characters of the text.
    bytes = bytes.left(f->Length);
    bytes.append(f->Length - bytes.size(), ' ');
  }
  PutField(*f, bytes);
}

// Calling this for a missing or non-numeric field is a programming error and raises, unlike
// SetFieldText, which skips an unknown field.
void TDBFRec::SetFieldNum(int n, double value) {
  const TDBFField* f = mngr_.Field(n);
  if (!f || !isNumericType(f->Type))
    throw Exception(QStringLiteral("Sys Error: TDBFRec.SetNum called for non-numeric field!"));
  // Infinity and NaN have no form in the file; their text is made only for the message that
  // refuses them.
  const QString text = std::isfinite(value) ? fixedText(value, f->Decimals) : QString::number(value);
  if (!std::isfinite(value) || text.size() > f->Length)
    throw EDBFError(tr8(kTooWide).arg(text, mngr_.GetFieldName(n)).arg(f->Length));
  // With two decimals and length 8, 12.5 becomes three blanks followed by "12.50".
  PutField(*f, text.rightJustified(f->Length, QLatin1Char(' ')).toLatin1());
}

// Stores bytes without conversion, cut or padded with blanks to the field's length. An unknown
// field is ignored.
void TDBFRec::SetFieldRaw(int n, const QByteArray& bytes) {
  if (const TDBFField* f = mngr_.Field(n))
    PutField(*f, bytes.left(f->Length).leftJustified(f->Length, ' '));
}

// ----------------------------------------------------------- TBaseDBFMngr

QString TBaseDBFMngr::NumberTextOf(const QString& text) {
  // Picks a number out of free text: "1,250/75" gives "1250.75", as a slash also counts as the
  // decimal point. Only the first point is kept, so "1.2.3" gives "1.23".
  QString kept;
  bool dot = false;
  for (QChar c : text) {
    // Persian and Arabic digits are digits too, not text to drop.
    if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
      c = QChar(u'0' + (c.unicode() - 0x06F0));
    else if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
      c = QChar(u'0' + (c.unicode() - 0x0660));
    // A minus counts only before the first character kept: "No -5" gives "-5", while "5-" gives
    // "5".
    if (c == QLatin1Char('-') && kept.isEmpty()) {
      kept += c;
    } else if ((c == QLatin1Char('.') || c == QLatin1Char('/')) && !dot) {
      kept += QLatin1Char('.');
      dot = true;
    } else if (isAsciiDigit(c)) {
      kept += c;
    }
  }
  // Leftovers such as "-" or "." count as nothing, so SetFieldText stores a zero for them.
  return hasDigit(kept) ? kept : QString();
}

QByteArray TBaseDBFMngr::TextToBytes(const QString& text, bool latinDigits, bool reverse) const {
  return DOSTextBytes(codeStd_, *unicodeCnv_, *codeCnv_, text, latinDigits, reverse);
}

QByteArray TBaseDBFMngr::DOSTextBytes(int codeStd, TUnicodeCnv& unicodeCnv, const TCodeConvertor& codeCnv,
                                      const QString& text, bool latinDigits, bool reverse) {
  // Windows files go straight to the ANSI code page; latinDigits and reverse have no effect on
  // them.
  if (codeStd == csWindows)
    return UnicodeToAnsi(text, CP_ACP);
  QByteArray bytes = unicodeCnv.FromUnicode(TTextBase::RightToLeft, normalizeForDOSText(text));
  bytes.replace(char(214), char(143));  // the DOS hamza
  // Has to happen before EncodeText, because the digits sit at 128 to 137 only in the intermediate
  // code.
  if (latinDigits)
    dosDigitsToAscii(bytes);
  bytes = codeCnv.EncodeText(bytes);
  // Comes last, on the bytes as they will stand in the file. GetFieldText undoes it first, before
  // decoding.
  if (reverse)
    std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

// A counted open for the length of one operation; raises when the file
// cannot be opened.
class TBaseDBFMngr::OpenGuard {
 public:
  // If the open fails, the constructor throws and the destructor does not run, which is right
  // because OpenFile has not counted the attempt.
  explicit OpenGuard(TBaseDBFMngr& m) : m_(m) {
    if (!m_.OpenFile())
      throw EDBFError(tr8(kAccessError));
  }
  ~OpenGuard() { m_.CloseFile(); }

 private:
  TBaseDBFMngr& m_;
};

TBaseDBFMngr::TBaseDBFMngr(const QString& fileName, int codeStd)
    : fileName_(fileName), file_(std::make_unique<QFile>(fileName)), codeStd_(codeStd) {
  // Keeps the file open through the two reads below and closes it on each way out, including the
  // exceptions.
  const OpenGuard guard(*this);

  header_ = file_->read(kHeaderSize);
  if (header_.size() != kHeaderSize)
    throw EDBFError(tr8("خطا حين خواندن Header فايل DBF"));
  const auto* h = reinterpret_cast<const uchar*>(header_.constData());
  // Both lengths are 16-bit little-endian numbers, at bytes 8 and 10 of the header, whatever the
  // byte order of the machine.
  headerLength_ = qFromLittleEndian<quint16>(h + 8);
  recordLength_ = qFromLittleEndian<quint16>(h + 10);

  // The header is one block of 32 bytes, one more per field and a closing byte. Three fields make
  // 32 + 96 + 1 = 129, and (129 - 1) / 32 - 1 = 3.
  const int fieldCount = (headerLength_ - 1) / kDescriptorSize - 1;
  if (fieldCount > MaxFields)
    throw EDBFError(tr8("تعداد فيلدهاي اين فايل بيش از حد گنجايش سيستم است"));
  if (fieldCount <= 0)
    throw EDBFError(tr8("فايل DBF فاقد فيلد ميباشد"));
  if (recordLength_ > MaxRecordLength)
    throw EDBFError(tr8("اندازه رکوردهاي اين فايل بيش از حد گنجايش سيستم است"));

  QByteArray descriptors;
  try {
    // Can be made only now, because the record takes its buffer size from the record length read
    // above.
    rec_ = std::make_unique<TDBFRec>(*this);
    fields_.resize(size_t(fieldCount));
  } catch (const std::bad_alloc&) {
    throw EDBFError(tr8(kNoMemory));
  }
  // Continues where the header read stopped, at byte 32, so nothing may move the file position in
  // between.
  descriptors = file_->read(qint64(fieldCount) * kDescriptorSize);
  if (descriptors.size() != qint64(fieldCount) * kDescriptorSize)
    throw EDBFError(tr8("خطا حين خواندن فهرست فيلدهاي فايل DBF"));

  // Starts at 1 because byte 0 of a record is its deletion mark. Fields of length 10 and 8 get
  // offsets 1 and 11 and leave offset at 19.
  int offset = 1;
  for (int i = 0; i < fieldCount; ++i) {
    const char* d = descriptors.constData() + i * kDescriptorSize;
    TDBFField& f = fields_[size_t(i)];
    // Takes the full 11 bytes with their zero padding; GetFieldName cuts the name when it is asked
    // for.
    f.Name = QByteArray(d, 11);
    f.Type = d[11];
    // Without the cast, a length above 127 would turn negative where char is signed.
    f.Length = uint8_t(d[16]);
    f.Decimals = uint8_t(d[17]);
    f.Offset = offset;
    offset += f.Length;
  }
  // A field list longer than the record, or records the file does not hold,
  // would have reads and writes run past the data they belong to.
  if (offset > recordLength_)
    throw EDBFError(tr8("اندازه رکوردهاي اين فايل با فهرست فيلدهاي آن سازگار نيست"));
  // Computed in 64 bits, as the product of record length and count can exceed 32 bits.
  const qint64 recordsEnd = qint64(headerLength_) + qint64(recordLength_) * HeaderRecordCount();
  if (HeaderRecordCount() > uint32_t(std::numeric_limits<int>::max()) || recordsEnd > file_->size())
    throw EDBFError(tr8("تعداد رکوردهاي اين فايل با اندازه آن سازگار نيست"));

  codeCnv_ = std::make_unique<TCodeConvertor>(codeStd);
  unicodeCnv_ = std::make_unique<TUnicodeCnv>();
  // Dates in dBase fields stay whole numbers; only this file's converter
  // reads "/" that way.
  unicodeCnv_->SetSlashClass(TSlashClass::CommonSeparator);
}

TBaseDBFMngr::~TBaseDBFMngr() = default;

// Only the first call opens the file and later ones just raise the count, so operations can nest.
// A successful call needs one matching CloseFile.
bool TBaseDBFMngr::OpenFile() {
  if (openCount_ == 0) {
    // Never creates the file; files on read-only media can still be read.
    if (!file_->open(QIODevice::ReadWrite | QIODevice::ExistingOnly) &&
        !file_->open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
      return false;
  }
  ++openCount_;
  return true;
}

// Closes the file when the last user is done; a call with nothing open succeeds and does nothing.
bool TBaseDBFMngr::CloseFile() {
  if (openCount_ == 0)
    return true;
  if (--openCount_ > 0)
    return true;
  // A failed flush is the last chance to notice lost data, so it decides the result. A file opened
  // read-only has nothing to flush.
  const bool ok = !file_->isWritable() || file_->flush();
  file_->close();
  return ok;
}

// Turns the 1-based field number into an index and returns null outside the range, which the
// callers use as their check.
const TDBFField* TBaseDBFMngr::Field(int n) const {
  return n >= 1 && n <= FieldCount() ? &fields_[size_t(n - 1)] : nullptr;
}

QString TBaseDBFMngr::GetFieldName(int n) const {
  // Number 0 stands for no field chosen and gets a text of its own, apart from numbers out of
  // range.
  if (n == 0)
    return tr8("تعيين نشده");
  const TDBFField* f = Field(n);
  if (!f)
    return QStringLiteral("Unknown");
  QByteArray name = f->Name;
  const int zero = int(name.indexOf('\0'));
  if (zero >= 0)
    name.truncate(zero);
  return Trim(AnsiToUnicode(name, CP_ACP));
}

char TBaseDBFMngr::GetFieldType(int n) const {
  const TDBFField* f = Field(n);
  return f ? f->Type : 0;
}

int TBaseDBFMngr::GetFieldLength(int n) const {
  const TDBFField* f = Field(n);
  return f ? f->Length : 0;
}

void TBaseDBFMngr::GetFieldNames(const QString& fileName, int codeStd, TStringList& names) {
  // Opening a manager runs the full checks of the constructor, so a damaged file raises here too.
  // The names are appended in field order.
  TBaseDBFMngr m(fileName, codeStd);
  for (int i = 1; i <= m.FieldCount(); ++i)
    names.Add(m.GetFieldName(i));
}

// The count has no variable of its own: it lives in bytes 4 to 7 of header_, ready to be written
// back with the header.
uint32_t TBaseDBFMngr::HeaderRecordCount() const {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(header_.constData()) + 4);
}

// Changes the header in memory only; the file follows when header_ is written.
void TBaseDBFMngr::SetHeaderRecordCount(uint32_t count) {
  qToLittleEndian<quint32>(count, reinterpret_cast<uchar*>(header_.data()) + 4);
}

// The constructor refuses counts above the int range and WriteRecord stops at it, so the cast
// keeps the value.
int TBaseDBFMngr::GetRecordCount() const { return int(HeaderRecordCount()); }

void TBaseDBFMngr::ShowMessage(const QString& text) const {
  if (OnMessage)
    OnMessage(text);
  else
    qWarning("%s: %s", qPrintable(fileName_), qPrintable(text));
}

// Loads record n, counted from 1, into the current record. With a header of 129 bytes and records
// of 19, record 3 starts at 129 + 2 * 19 = 167. A deleted record still reads successfully and is
// reported through the flag.
bool TBaseDBFMngr::ReadRecord(int n, bool& deleted) {
  deleted = false;
  if (!OpenFile()) {
    ShowMessage(tr8(kAccessError));
    return false;
  }
  QByteArray bytes;
  if (n >= 1 && n <= GetRecordCount() &&
      file_->seek(qint64(headerLength_) + qint64(n - 1) * recordLength_))
    bytes = file_->read(recordLength_);
  CloseFile();
  // A number out of range, a failed seek and a short read all end here, as bytes is then too
  // short. The current record keeps its earlier content.
  if (bytes.size() != recordLength_) {
    ShowMessage(tr8(kReadError));
    return false;
  }
  rec_->buf_ = bytes;
  deleted = rec_->IsDeleted();
  return true;
}

QString TBaseDBFMngr::DOSBytesToText(int codeStd, TUnicodeCnv& unicodeCnv, const TCodeConvertor& codeCnv,
                                     const QByteArray& bytes, bool latinDigits) {
  // Mirrors DOSTextBytes: Windows files skip the DOS converters, and latinDigits does not matter
  // for them.
  if (codeStd == csWindows)
    return AnsiToUnicode(bytes, CP_ACP);
  QByteArray iranSystem = codeCnv.DecodeText(bytes);
  // Used for numbers, dates and times, whose parsers expect ASCII digits. This path leaves out the
  // right-to-left conversion that ordinary text needs.
  if (latinDigits) {
    dosDigitsToAscii(iranSystem);
    return AnsiToUnicode(iranSystem, CP_ACP);
  }
  return normalizePersianChars(unicodeCnv.ToUnicode(TTextBase::RightToLeft, iranSystem));
}

QString TBaseDBFMngr::BytesToText(const QByteArray& bytes, bool latinDigits) const {
  return DOSBytesToText(codeStd_, *unicodeCnv_, *codeCnv_, bytes, latinDigits);
}

QString TBaseDBFMngr::GetFieldText(int n, bool latinDigits, bool reverse) const {
  if (!Field(n))
    return {};
  // Works on the current record, so ReadRecord must have succeeded first; before that the buffer
  // is blank.
  QByteArray raw = rec_->GetFieldRaw(n);
  if (reverse)
    std::reverse(raw.begin(), raw.end());
  return BytesToText(raw, latinDigits);
}

QString TBaseDBFMngr::GetFieldAsString(int n, bool reverse) const { return GetFieldText(n, false, reverse); }

// Shared by the numeric getters: fetches the text with ASCII digits and hands it to the given
// parser. A parse error is raised again with the field's name, which the parser does not know. An
// unknown field gives zero.
template <typename T>
T TBaseDBFMngr::ParseField(int n, bool parentheses, T (*parse)(const QString&, bool)) const {
  if (!Field(n))
    return T();
  const QString text = GetFieldText(n, true, false);
  try {
    return parse(text, parentheses);
  } catch (const EConvertError&) {
    throw EConvertError(tr8(kFieldNotANumber).arg(text, GetFieldName(n)));
  }
}

int TBaseDBFMngr::GetFieldAsInteger(int n, bool parentheses) const {
  return ParseField<int>(n, parentheses, &StrToIntValue);
}

int64_t TBaseDBFMngr::GetFieldAsInt64(int n, bool parentheses) const {
  return ParseField<int64_t>(n, parentheses, &StrToInt64Value);
}

Currency TBaseDBFMngr::GetFieldAsCurrency(int n, bool parentheses) const {
  return ParseField<Currency>(n, parentheses, &StrToAmountValue);
}

double TBaseDBFMngr::GetFieldAsFloat(int n, bool parentheses) const {
  return ParseField<double>(n, parentheses, &StrToFloatValue);
}

TDateTime TBaseDBFMngr::GetFieldAsDate(int n, int order, TDateCalendar calendar, bool separated,
                                       bool sixDigits) const {
  const TDBFField* f = Field(n);
  if (!f)
    return 0;
  const QString text = GetFieldText(n, true, false);
  // Date fields have a fixed layout of year, month and day without separators, so the caller's
  // order and flags are ignored. The calendar still counts.
  if (isDateType(f->Type))
    return StrToDateValue(text, 0, calendar, false, false);
  return StrToDateValue(text, order, calendar, separated, sixDigits);
}

TDateTime TBaseDBFMngr::GetFieldAsDateTime(int n, int order, TDateCalendar calendar, bool separated,
                                           bool sixDigits) const {
  const TDBFField* f = Field(n);
  if (!f)
    return 0;
  if (isDateType(f->Type))
    return GetFieldAsDate(n, order, calendar, separated, sixDigits);
  const QString text = GetFieldText(n, true, false);
  // The length of the date part: 6 or 8 digits, plus 2 when separators stand between them. What
  // follows it is the time.
  const int k = sixDigits ? (separated ? 8 : 6) : (separated ? 10 : 8);
  // A text that ends after the date leaves an empty time, which StrToTimeValue reads as 0:0:0.
  return StrToDateValue(text.left(k), order, calendar, separated, sixDigits) + StrToTimeValue(text.mid(k));
}

TDateTime TBaseDBFMngr::GetFieldAsTime(int n) const {
  return Field(n) ? StrToTimeValue(GetFieldText(n, true, false)) : 0;
}

double TBaseDBFMngr::GetFieldAsDuration(int n) const {
  return Field(n) ? StrToDurationValue(GetFieldText(n, true, false)) : 0;
}

// ------------------------------------------------------------------ writing

void TBaseDBFMngr::WriteAt(qint64 pos, const QByteArray& bytes, const QString& failure) {
  // A partial write counts as a failure too.
  if (!file_->seek(pos) || file_->write(bytes) != bytes.size())
    throw EDBFError(failure);
}

void TBaseDBFMngr::ClearRecords() {
  const OpenGuard guard(*this);
  // Cuts the file right behind the header, so the field descriptors stay and only the records go.
  if (!file_->resize(headerLength_))
    throw EDBFError(tr8(kWriteError));
  WriteAt(headerLength_, QByteArray(1, kEndMarker), tr8(kWriteError));
  SetHeaderRecordCount(0);
  // header_ holds the first 32 bytes, so rewriting it changes the count without touching the field
  // descriptors.
  WriteAt(0, header_, tr8(kWriteError));
}

// Adds one record behind the counted ones, over the old end marker. The file must be open, and
// FinishWrite has to follow to store the new count and marker.
void TBaseDBFMngr::WriteRecord(const TDBFRec& rec) {
  // A record of another manager may have a different field layout even if its length is the same.
  if (&rec.Manager() != this || rec.Buffer().size() != recordLength_)
    throw Exception(QStringLiteral("Sys Error: record of another DBF file"));
  const uint32_t count = HeaderRecordCount();
  if (count >= uint32_t(std::numeric_limits<int>::max()))
    throw EDBFError(tr8(kWriteError));
  WriteAt(qint64(headerLength_) + qint64(recordLength_) * count, rec.Buffer(), tr8(kWriteError));
  // Raised only after the bytes are written, so a record that failed is not counted.
  SetHeaderRecordCount(count + 1);
}

// Completes a run of WriteRecord calls: until then the file has the old count in its header and no
// marker behind the new records.
void TBaseDBFMngr::FinishWrite() {
  WriteAt(0, header_, tr8("خطا حين بازنويسي نهايي Header فايل DBF"));
  WriteAt(qint64(headerLength_) + qint64(recordLength_) * HeaderRecordCount(), QByteArray(1, kEndMarker),
          tr8(kWriteError));
}

void TBaseDBFMngr::AppendRecords(const TDBFRecList& records) {
  const OpenGuard guard(*this);
  try {
    for (const auto& rec : records)
      WriteRecord(*rec);
  } catch (...) {
    // The records already written stay, counted by the header.
    try {
      // An error in this second step is dropped, so that the caller gets the first one, which
      // tells what went wrong.
      FinishWrite();
    } catch (const Exception&) {
    }
    throw;
  }
  FinishWrite();
}

void TBaseDBFMngr::ReplaceRecords(const TDBFRecList& records) {
  // The file is swapped for a new one at the end, so an open handle would go on pointing at the
  // old one.
  if (openCount_ > 0)
    throw Exception(QStringLiteral("Sys Error: the DBF file is open (TBaseDBFMngr.ReplaceRecords)"));
  const QFileInfo info(fileName_);
  // Only an existing ordinary file is replaced; symbolic links and directories are refused.
  if (info.isSymLink() || !info.isFile())
    throw EDBFError(tr8(kAccessError));
  QByteArray out;
  {
    const OpenGuard guard(*this);
    if (!file_->seek(0))
      throw EDBFError(tr8(kWriteError));
    // Reads the whole header from the disk because header_ holds just its first 32 bytes, without
    // the field descriptors.
    out = file_->read(headerLength_);
  }
  if (out.size() != headerLength_)
    throw EDBFError(tr8(kWriteError));
  // Every record is checked before anything is written.
  for (const auto& rec : records)
    if (&rec->Manager() != this || rec->Buffer().size() != recordLength_)
      throw Exception(QStringLiteral("Sys Error: record of another DBF file"));
  // The new count goes into a copy, so header_ still matches the file if a later step fails.
  QByteArray header = header_;
  qToLittleEndian<quint32>(quint32(records.size()), reinterpret_cast<uchar*>(header.data()) + 4);
  out.replace(0, header.size(), header);
  out.reserve(out.size() + qsizetype(records.size()) * recordLength_ + 1);
  for (const auto& rec : records)
    out += rec->Buffer();
  out += char(kEndMarker);
  // QSaveFile writes to a temporary file and puts it in place on commit, so a failure before that
  // leaves the old table as it was.
  QSaveFile f(fileName_);
  if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
    throw EDBFError(tr8(kWriteError));
  header_ = header;
}

// ---------------------------------------------------------- class functions

void TBaseDBFMngr::SplitDigitGroups(const QString& text, QString& group1, QString& group2, QString& group3) {
  // Splits text into its first three runs of digits: "12:30:05" gives 12, 30 and 05. Missing runs
  // are empty, and text that does not begin with a digit has an empty first group.
  int i = 0;
  const int n = int(text.size());
  auto run = [&](QString& group) {
    const int from = i;
    while (i < n && isAsciiDigit(text[i]))
      ++i;
    group = text.mid(from, i - from);
  };
  auto skip = [&] {
    while (i < n && !isAsciiDigit(text[i]))
      ++i;
  };
  run(group1);
  skip();
  run(group2);
  skip();
  run(group3);
}

// Keeps digits, points and a leading minus and drops the rest, so "1,250/5" becomes "1250.5". A
// slash is read as the decimal point.
QString TBaseDBFMngr::NormalizeNumberText(const QString& text, bool parentheses) {
  // Blanks in front would otherwise cost a leading minus its place.
  QString s = Trim(text);
  s.replace(QLatin1Char('/'), QLatin1Char('.'));
  auto isParen = [](QChar c) { return c == QLatin1Char('(') || c == QLatin1Char(')'); };
  // Brackets around a number mean a negative one: "(1/5)" becomes "-1.5", as the first bracket is
  // overwritten by the minus and the last is cut off.
  if (parentheses && !s.isEmpty() && isParen(s.front()) && isParen(s.back())) {
    s[0] = QLatin1Char('-');
    s.chop(1);
  }
  QString out;
  out.reserve(s.size());
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (isAsciiDigit(c) || c == QLatin1Char('.') || (i == 0 && c == QLatin1Char('-')))
      out += c;
  }
  return out;
}

namespace {

// A number too large for its type used to read as its last nine digits or as
// 0; both would pass a wrong figure on without notice.
template <typename T>
T integerValue(const QString& text, bool parentheses, bool (*tryParse)(const QString&, T&)) {
  // The fraction is cut off, not rounded, for positive and negative numbers alike.
  const QString s = integerPart(numberText(text, parentheses));
  T v = 0;
  // Both a blank field and a fraction without whole digits, such as "-.5", come out as 0.
  if (s.isEmpty() || s == QLatin1String("-"))
    return 0;
  if (!tryParse(s, v))
    throw EConvertError(tr8(kNotANumber).arg(text));
  return v;
}

}  // namespace

int TBaseDBFMngr::StrToIntValue(const QString& text, bool parentheses) {
  return integerValue<int>(text, parentheses, &TryStrToInt);
}

int64_t TBaseDBFMngr::StrToInt64Value(const QString& text, bool parentheses) {
  return integerValue<int64_t>(text, parentheses, &TryStrToInt64);
}

Currency TBaseDBFMngr::StrToAmountValue(const QString& text, bool parentheses) {
  const QString s = numberText(text, parentheses);
  Currency v;
  if (s.isEmpty())
    return v;
  // Takes the text with its dot, whereas StrToFloatValue has to switch to the separator of the
  // settings first.
  if (!Currency::tryFromString(s, v))
    throw EConvertError(tr8(kNotANumber).arg(text));
  return v;
}

double TBaseDBFMngr::StrToFloatValue(const QString& text, bool parentheses) {
  QString s = numberText(text, parentheses);
  if (s.isEmpty())
    return 0;
  s.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
  long double v = 0;
  // The second test is made on the double, because a value may fit a long double and still
  // overflow when narrowed.
  if (!TryStrToFloat(s, v) || !std::isfinite(double(v)))
    throw EConvertError(tr8(kNotANumber).arg(text));
  return double(v);
}

TDateTime TBaseDBFMngr::StrToDateValue(const QString& text, int order, TDateCalendar calendar, bool separated,
                                       bool sixDigits) {
  // The order is an index into the two tables below, so it is checked before either is used.
  if (order < 0 || order > 5)
    throw EArgumentError(QStringLiteral("Sys Error: date part order %1").arg(order));
  if (isEmptyDate(text))
    return 0;
  // Empty parts read as 1 (a blank month is the first); a text without a
  // single digit is no date at all, not the first day of year 1.
  if (std::none_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); }))
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));

  QString a, b, c;
  if (separated) {
    // With separators the parts may have any width, so they are found by their digits and not by
    // position.
    SplitDigitGroups(text, a, b, c);
  } else if (sixDigits) {
    a = text.mid(0, 2);
    b = text.mid(2, 2);
    c = text.mid(4, 2);
  } else {
    // Widths of the three parts for each order, with 4 where the year stands. Order 4, for
    // example, is day, month and year.
    static const int widths[6][3] = {{4, 2, 2}, {4, 2, 2}, {2, 4, 2}, {2, 2, 4}, {2, 2, 4}, {2, 4, 2}};
    const int* w = widths[order];
    a = text.mid(0, w[0]);
    b = text.mid(w[0], w[1]);
    c = text.mid(w[0] + w[1], w[2]);
  }
  // Leading zeros and blanks are removed, so "05" becomes "5". A part of zeros only becomes empty
  // and then "1".
  for (QString* part : {&a, &b, &c}) {
    int i = 0;
    while (i < part->size() &&
           ((*part)[i] == QLatin1Char('0') || (*part)[i] == QLatin1Char(' ') || (*part)[i] == QChar(0)))
      ++i;
    part->remove(0, i);
    if (part->isEmpty())
      *part = QStringLiteral("1");
  }
  // For each order, names the parts that hold year, month and day. In order 4, "05011380" splits
  // into 05, 01 and 1380 and comes out as "1380/1/5".
  const QString* ymd[6][3] = {{&a, &b, &c}, {&a, &c, &b}, {&b, &a, &c},
                              {&c, &a, &b}, {&c, &b, &a}, {&b, &c, &a}};
  const QString s = *ymd[order][0] + QLatin1Char('/') + *ymd[order][1] + QLatin1Char('/') + *ymd[order][2];
  // The parts are the same for both calendars; only this last step decides how they are read.
  if (calendar == TDateCalendar::Solar)
    return SolarToDateTime(StrToSolarDate(s));
  return StrToDate(s);
}

namespace {

QString joinedTimeGroups(const QString& text) {
  QString h, m, s;
  // Blanks in front (a time after a date) must not empty the hour.
  TBaseDBFMngr::SplitDigitGroups(TrimLeft(text), h, m, s);
  // Joined with the separator of the settings, since the parsers that receive the text go by them.
  // "8.5" becomes hour 8, minute 5 and second 0.
  const QChar sep = FormatSettings().TimeSeparator;
  for (QString* g : {&h, &m, &s})
    if (g->isEmpty())
      *g = QStringLiteral("0");
  return h + sep + m + sep + s;
}

}  // namespace

TDateTime TBaseDBFMngr::StrToTimeValue(const QString& text) {
  TDateTime t = 0;
  // Blank text has become 0:0:0 by now and gives a time of zero, not an error.
  if (!TryStrToTime(joinedTimeGroups(text), t))
    throw EConvertError(tr8("'%1' به عنوان زمان قابل قبول نيست").arg(text));
  return t;
}

// Prepares the text as for a time of day, so missing minutes or seconds count as 0 here too.
double TBaseDBFMngr::StrToDurationValue(const QString& text) {
  return StrToDuration(joinedTimeGroups(text), FormatSettings());
}
