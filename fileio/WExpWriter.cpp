/*
 * Writes the rows of an export method to a text or dBase file, with an optional total line.
 * FormatWExpValue and CombineFixStr turn a value into the text of its column; TWExpTotals counts
 * and sums the rows for the total. Both writers check their arguments when constructed, take rows
 * through AddRow and hold them in memory until Finish writes them out. Totals supplied by the
 * caller replace the computed ones and must go through SetTotalValues before Finish.
 */
#include "fileio/WExpWriter.h"

#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "platform/rtl/Literal.h"

#include "core/SolarDate.h"
#include "platform/rtl/AnsiString.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace {

const char* const kWewTooWide = "مقدار \"%1\" در عرض %2 ستون %3 روش صدور نمي گنجد (رديف %4).";
const char* const kTotalRow = "سطر جمع";
const char* const kWriteFailed = "نوشتن در فايل \"%1\" با خطا مواجه شد.\r%2";

// Data rows count from 1; the writers pass 0 for the total line.
QString rowName(int rowNo) { return rowNo > 0 ? QString::number(rowNo) : u8(kTotalRow); }

// A method names its file for every user who runs it: the file written is
// the one named, never what a link there points to, and nothing but a
// regular file (a missing text file is made).
void requireOwnFile(const QString& fileName, bool mayBeMissing) {
  // exists() and isFile() look at a link's target, so a link to a regular file would pass them;
  // isSymLink() has to be tested separately.
  const QFileInfo info(fileName);
  if (info.isSymLink() || (info.exists() ? !info.isFile() : !mayBeMissing))
    throw Exception(u8(kWriteFailed).arg(fileName, QStringLiteral("not a regular file")));
}

QString withoutDirectionMarks(QString s) {
  s.remove(QChar(0x200E));
  s.remove(QChar(0x200F));
  return s;
}

QString fixedNumber(double v, int decimals) {
  // Decimals are held to 0..9. Without decimals the value rounds half away from zero, 1234.5
  // giving 1235; with 2 it becomes 1234.50.
  decimals = std::clamp(decimals, 0, 9);
  if (decimals == 0)
    return QString::number(std::llround(v));
  return QString::number(v, 'f', decimals);
}

bool isAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() > 127)
      return false;
  return true;
}

}  // namespace

QString FormatWExpValue(const TWExpLine& line, const TWExpValue& value) {
  using K = TWExpValue::Kind;
  QString format = line.DateTimeDurFormat;
  switch (value.Type) {
    case K::Empty: return {};
    case K::Text: return value.Text;
    case K::Number: return fixedNumber(value.Num, line.DecDigits);
    case K::Date:
    case K::DateTime:
      // A zero moment means no date and prints nothing; for a time or a duration 0 is a real
      // value, so those cases do not test for it.
      if (value.Moment == 0)
        return {};
      if (format.isEmpty())
        format = value.Type == K::Date ? QStringLiteral("ddddd") : QStringLiteral("ddddd\" - \"t");
      return withoutDirectionMarks(FormatSolarDateTime(format, DateTimeToSolar(value.Moment)));
    case K::Time:
      if (format.isEmpty())
        format = QStringLiteral("t");
      // Only the fraction of the day counts: 45000.75 leaves 0.75, which is 18:00.
      return withoutDirectionMarks(FormatSolarDateTime(format, value.Moment - std::floor(value.Moment)));
    case K::Duration:
      // Hours run past 24 (or into days where the format names them): a
      // duration of a day and a half is 36 hours, not the time 12:00.
      if (format.isEmpty())
        format = QStringLiteral("t");
      return withoutDirectionMarks(FormatDuration(format, SolarFormatSettings(), value.Moment));
  }
  return {};
}

QString CombineFixStr(const QString& fixStr, const QString& value) {
  if (fixStr.isEmpty())
    return value;
  // Only the first $ marks the place of the value: "No. $/A" with 12 gives "No. 12/A". Without one
  // the value follows the fixed text after a space, which is left out when the value is empty or
  // the text already ends in a space or a bar.
  const qsizetype dollar = fixStr.indexOf(QLatin1Char('$'));
  if (dollar >= 0)
    return fixStr.left(dollar) + value + fixStr.mid(dollar + 1);
  if (value.isEmpty() || fixStr.endsWith(QLatin1Char(' ')) || fixStr.endsWith(QLatin1Char('|')))
    return fixStr + value;
  return fixStr + QLatin1Char(' ') + value;
}

// ------------------------------------------------------------------ totals

TWExpTotals::TWExpTotals(const std::vector<TWExpLine>& lines) : lines_(lines), sums_(lines.size(), 0.0) {}

void TWExpTotals::Add(const std::vector<TWExpValue>& row) {
  ++rows_;
  // A value that is not a number adds nothing to a sum, and a row shorter than the lines leaves
  // the remaining sums alone, though the row still counts.
  for (size_t i = 0; i < lines_.size() && i < row.size(); ++i)
    if (lines_[i].TotalKind == TWExpTotalKind::Sum && row[i].Type == TWExpValue::Kind::Number)
      sums_[i] += row[i].Num;
}

TWExpValue TWExpTotals::TotalValue(int line) const {
  const TWExpLine& l = lines_.at(size_t(line));
  switch (l.TotalKind) {
    case TWExpTotalKind::RowCount: return TWExpValue::number(rows_);
    case TWExpTotalKind::Sum: return TWExpValue::number(sums_[size_t(line)]);
    case TWExpTotalKind::FixedOnly: return {};
    case TWExpTotalKind::OwnValue: return l.TotalValue;
  }
  return {};
}

namespace {

// Every line switches to OwnValue, so row counts and sums no longer reach the total; lines beyond
// the given values get an empty one.
void setOwnTotals(std::vector<TWExpLine>& lines, const std::vector<TWExpValue>& values) {
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i].TotalKind = TWExpTotalKind::OwnValue;
    lines[i].TotalValue = i < values.size() ? values[i] : TWExpValue();
  }
}

}  // namespace

// ------------------------------------------------------------- text files

// Text to the bytes of the method's code page.
struct TWExpTxtWriter::Codec {
  int CodePage;
  std::unique_ptr<TUnicodeCnv> Unicode;
  std::unique_ptr<TCodeConvertor> Dos;

  explicit Codec(int codePage) : CodePage(codePage) {
    // The DOS converters exist for this range of pages only. TUnicodeCnv keeps working state, so
    // each codec owns one; the DOS routines number the pages one lower, hence codePage - 1.
    if (codePage >= tcpIranSystem && codePage <= tcpSayeh) {
      Unicode = std::make_unique<TUnicodeCnv>();
      Dos = std::make_unique<TCodeConvertor>(codePage - 1);
    }
  }
  bool IsWide() const { return CodePage == tcpUnicode || CodePage == tcpUTF8; }
  QByteArray Plain(const QString& s) const {
    switch (CodePage) {
      case tcpUnicode: return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
      case tcpUTF8: return s.toUtf8();
      case tcpWindows1256: return UnicodeToAnsi(s, 1256);
      // Plain and Text call each other. This ends because Text returns to Plain only when Dos is
      // null; a page with neither a case here nor a Dos converter would recurse on non-ASCII text.
      default: return isAscii(s) ? s.toLatin1() : Text(s, false, false);
    }
  }
  // Persian text of the DOS pages, reordered for display.
  QByteArray Text(const QString& s, bool latinDigits, bool reverse) const {
    if (!Dos)
      return Plain(s);
    return TBaseDBFMngr::DOSTextBytes(CodePage - 1, *Unicode, *Dos, s, latinDigits, reverse);
  }
};

TWExpTxtWriter::TWExpTxtWriter(const QString& fileName, int codePage, const QString& separator, int isTotal,
                               std::vector<TWExpLine> lines, TWExpAppend append)
    : fileName_(fileName),
      codePage_(codePage),
      separator_(separator),
      isTotal_(isTotal),
      lines_(std::move(lines)),
      append_(append),
      totals_(lines_) {
  if (codePage < tcpUnicode || codePage > tcpUTF8)
    throw EArgumentError(QStringLiteral("TWExpTxtWriter: wrong code page %1").arg(codePage));
  if (isTotal < ttNoTotal || isTotal > ttTotalLast)
    throw EArgumentError(QStringLiteral("TWExpTxtWriter: wrong total position %1").arg(isTotal));
  codec_ = std::make_unique<Codec>(codePage);
}

TWExpTxtWriter::~TWExpTxtWriter() = default;

QByteArray TWExpTxtWriter::column(const TWExpLine& line, int lineNo, const TWExpValue& value, int rowNo) {
  QString text = CombineFixStr(line.FixStr, FormatWExpValue(line, value));
  const QString fill = line.NullChar.isEmpty() ? QStringLiteral(" ") : line.NullChar.left(1);
  const bool wide = codec_->IsWide();
  auto tooWide = [&](const QString& shown) {
    return Exception(u8(kWewTooWide).arg(shown).arg(line.Width).arg(lineNo).arg(rowName(rowNo)));
  };
  // Width counts UTF-16 units in this block, for UTF-8 too, and bytes in the code after it.
  if (wide) {
    if (line.DstFieldIsNum && text.isEmpty())
      text = QStringLiteral("0");
    if (line.Width > 0) {
      if (text.size() > line.Width) {
        // A number cut to its last digits would be a wrong amount in a bank's
        // file; text keeps its start.
        if (line.DstFieldIsNum)
          throw tooWide(text);
        text.truncate(line.Width);
      }
      const bool padLeft = line.DstFieldIsNum || line.RightAlign;
      // The size is at most Width by now, so the count is not negative. A number 42 in width 5
      // with fill 0 becomes 00042; left-aligned text gets its fill behind.
      const QString pad = fill.repeated(line.Width - text.size());
      text = padLeft ? pad + text : text + pad;
    }
    return codec_->Plain(fill.repeated(std::max(0, line.LM)) + text + fill.repeated(std::max(0, line.RM)));
  }
  const QByteArray fillByte = codec_->Plain(fill).left(1);
  QByteArray bytes;
  if (line.DstFieldIsNum) {
    // A number column without digits writes 0; one that is too long is refused, not cut, as in the
    // wide branch.
    const QString digits = TBaseDBFMngr::NumberTextOf(text);
    bytes = digits.isEmpty() ? QByteArray("0") : digits.toLatin1();
    if (line.Width > 0 && bytes.size() > line.Width)
      throw tooWide(text);
    if (line.Width > 0)
      bytes = fillByte.repeated(line.Width - bytes.size()) + bytes;
  } else {
    bytes = codec_->Text(text, line.LatinDigits, line.Invert);
    if (line.Width > 0) {
      // Cut after the conversion, because the width is in bytes of the target page.
      bytes.truncate(line.Width);
      bytes += fillByte.repeated(line.Width - bytes.size());
    }
  }
  return fillByte.repeated(std::max(0, line.LM)) + bytes + fillByte.repeated(std::max(0, line.RM));
}

QByteArray TWExpTxtWriter::LineBytes(const std::vector<TWExpValue>& values, bool totalLine, int rowNo) {
  QByteArray out;
  bool first = true;
  const QByteArray sep = codec_->Plain(separator_);
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Row and total lines live in one list; the values and the column number in error messages use
    // the index in that full list, so skipped lines still count. As the first line may be skipped,
    // a flag and not the index decides where separators begin.
    if (lines_[i].IsTotal != totalLine)
      continue;
    if (!first)
      out += sep;
    first = false;
    out += column(lines_[i], int(i) + 1, i < values.size() ? values[i] : TWExpValue(), rowNo);
  }
  return out + codec_->Plain(QStringLiteral("\r\n"));
}

// With ttOnlyTotal the row is not formatted, so its widths go unchecked, but it still enters the
// totals.
void TWExpTxtWriter::AddRow(const std::vector<TWExpValue>& values) {
  // Checked before counted: a refused row leaves the totals as they were.
  const QByteArray line = isTotal_ == ttOnlyTotal ? QByteArray() : LineBytes(values, false, totals_.Rows() + 1);
  totals_.Add(values);
  rows_ += line;
}

void TWExpTxtWriter::SetTotalValues(const std::vector<TWExpValue>& values) { setOwnTotals(lines_, values); }

void TWExpTxtWriter::Finish() {
  requireOwnFile(fileName_, true);
  QByteArray total;
  if (isTotal_ != ttNoTotal) {
    std::vector<TWExpValue> values;
    for (size_t i = 0; i < lines_.size(); ++i)
      values.push_back(totals_.TotalValue(int(i)));
    total = LineBytes(values, true, 0);
  }
  QByteArray out;
  // The byte order mark belongs at the start of a file, so appended text gets none.
  if (append_ == TWExpAppend::Replace) {
    if (codePage_ == tcpUnicode)
      out += QByteArray("\xFF\xFE", 2);
    else if (codePage_ == tcpUTF8)
      out += QByteArray("\xEF\xBB\xBF", 3);
  }
  if (isTotal_ == ttOnlyTotal || isTotal_ == ttTotalFirst)
    out += total;
  out += rows_;
  if (isTotal_ == ttTotalLast)
    out += total;

  if (append_ == TWExpAppend::Append) {
    QFile f(fileName_);
    // Append mode also creates a missing file; a write shorter than the data counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(out) != out.size())
      throw Exception(u8(kWriteFailed).arg(fileName_, f.errorString()));
    return;
  }
  // A new file takes the old one's place only when it is complete.
  QSaveFile f(fileName_);
  if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
    throw Exception(u8(kWriteFailed).arg(fileName_, f.errorString()));
}

// ------------------------------------------------------------ dBase files

TWExpDBFWriter::TWExpDBFWriter(const QString& fileName, int codePage, bool isTotal, std::vector<TWExpLine> lines,
                               TWExpAppend append)
    : lines_(std::move(lines)), isTotal_(isTotal), append_(append), totals_(lines_) {
  if (codePage < 1 || codePage > 4)
    throw EArgumentError(QStringLiteral("TWExpDBFWriter: wrong code page %1").arg(codePage));
  // The file must exist already because its own field list decides how fill writes each column.
  requireOwnFile(fileName, false);
  dbf_ = std::make_unique<TBaseDBFMngr>(fileName, codePage - 1);
}

TWExpDBFWriter::~TWExpDBFWriter() = default;

int TWExpDBFWriter::FieldCount() const { return dbf_->FieldCount(); }

void TWExpDBFWriter::fill(TDBFRec& rec, const std::vector<TWExpValue>& values, int rowNo) {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const TWExpLine& line = lines_[i];
    const int n = line.DstFieldNum;
    // Field numbers start at 1; a line that names no existing field is skipped.
    if (n < 1 || n > dbf_->FieldCount())
      continue;
    const TWExpValue v = i < values.size() ? values[i] : TWExpValue();
    const char type = dbf_->GetFieldType(n);
    try {
      if (v.IsDateLike() && v.Moment == 0)
        continue;  // a zero date leaves the column as it is
      if ((type == 'D' || type == 'd') && v.IsDateLike()) {
        int y = 0, m = 0, d = 0;
        DecodeSolarDate(DateTimeToSolar(v.Moment), y, m, d);
        // The solar date goes in as eight digits, year 1402, month 5, day 12 giving 14020512.
        rec.SetFieldRaw(n, QStringLiteral("%1%2%3")
                               .arg(y, 4, 10, QLatin1Char('0'))
                               .arg(m, 2, 10, QLatin1Char('0'))
                               .arg(d, 2, 10, QLatin1Char('0'))
                               .toLatin1());
      } else if ((type == 'N' || type == 'F' || type == 'n' || type == 'f') && line.FixStr.isEmpty() &&
                 v.Type == TWExpValue::Kind::Number) {
        // The number is passed on directly only when no fixed text surrounds it; otherwise the
        // combined text goes through SetFieldText.
        rec.SetFieldNum(n, v.Num);
      } else {
        rec.SetFieldText(n, CombineFixStr(line.FixStr, FormatWExpValue(line, v)), line.LatinDigits, line.Invert);
      }
    } catch (const EDBFError& e) {
      // Adds the value, field length, column and row to the field's own message, so the user can
      // find the entry.
      throw EDBFError(
          e.message() + QStringLiteral("\r") +
          u8(kWewTooWide).arg(FormatWExpValue(line, v)).arg(dbf_->GetFieldLength(n)).arg(i + 1).arg(rowName(rowNo)));
    }
  }
}

void TWExpDBFWriter::AddRow(const std::vector<TWExpValue>& values) {
  if (!isTotal_) {
    auto rec = std::make_unique<TDBFRec>(*dbf_);
    // fill may throw on a value that does not fit; it runs before the record is stored and the
    // totals change, so a refused row leaves no trace in either.
    fill(*rec, values, totals_.Rows() + 1);
    records_.push_back(std::move(rec));
  }
  totals_.Add(values);
}

void TWExpDBFWriter::SetTotalValues(const std::vector<TWExpValue>& values) { setOwnTotals(lines_, values); }

void TWExpDBFWriter::Finish() {
  if (isTotal_) {
    std::vector<TWExpValue> values;
    for (size_t i = 0; i < lines_.size(); ++i)
      values.push_back(totals_.TotalValue(int(i)));
    // The total is written as an ordinary record, and as the only one, since AddRow stores none
    // when isTotal_ is set.
    auto rec = std::make_unique<TDBFRec>(*dbf_);
    fill(*rec, values, 0);
    records_.push_back(std::move(rec));
  }
  // Clearing the file and then appending would leave it empty after a
  // failure: a replaced file is written whole beside it first.
  if (append_ == TWExpAppend::Replace)
    dbf_->ReplaceRecords(records_);
  else
    dbf_->AppendRecords(records_);
}
