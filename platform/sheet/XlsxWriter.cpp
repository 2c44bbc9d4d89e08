/*
 * Builds a workbook in memory through libxlsxwriter and puts it on disk in Close. The constructor
 * makes the workbook, AddSheet picks the worksheet that later column and cell calls go to, and
 * Format turns a description into an index that those calls hand back. The library owns the
 * worksheets and formats, so the pointers held here last no longer than the workbook does. Error
 * codes from the library are turned into ESheetError.
 */
#include "platform/sheet/XlsxWriter.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <vector>
#include <xlsxwriter.h>

namespace {

// libxlsxwriter reads 0 as "no colour": black has a value of its own.
lxw_color_t lxwColor(TSheetRgb rgb) {
  // The mask comes before the test for black, so bits above the 24 of the colour do not matter:
  // 0xFF000000 counts as black and 0xFFFFFF00 becomes 0xFFFF00.
  rgb &= 0xFFFFFF;
  return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// Builds the text under which Format finds an equal earlier format. A field added to TSheetFormat
// or TSheetFont has to be added here too, or formats that differ in it alone would share a handle.
// An unset colour gives an empty piece and black gives "0", which keeps the two apart.
QString formatKey(const TSheetFormat& f) {
  QStringList k;
  k << f.NumberFormat << QString::number(int(f.HAlign)) << QString::number(int(f.ReadingOrder))
    << (f.Background ? QString::number(*f.Background) : QString()) << QString::number(f.ThinBorder);
  if (f.Font) {
    const TSheetFont& t = *f.Font;
    k << t.Name << QString::number(t.Size) << (t.Color ? QString::number(*t.Color) : QString())
      << QString::number(t.Bold) << QString::number(t.Italic) << QString::number(t.Underline)
      << QString::number(t.StrikeOut);
  }
  // Without a separator different formats could give one key: number format "0" with background 1,
  // and number format "00" read left to right, would both come out as 00010.
  return k.join(QChar(1));
}

}  // namespace

// A handle from Format is a position in formats, and formatIds leads from a format's key to that
// same number. Close sets book and sheet to null together, so a cell written afterwards ends in
// needSheet's error.
struct TXlsxWriter::Impl {
  QByteArray fileName;
  lxw_workbook* book = nullptr;
  lxw_worksheet* sheet = nullptr;
  QHash<QString, int> formatIds;
  std::vector<lxw_format*> formats;
  // libxlsxwriter keeps the pointers of the property strings until close.
  QByteArray author;

  lxw_worksheet* needSheet() {
    if (!sheet)
      throw ESheetError(QStringLiteral("Sys Error: no sheet added to the workbook"));
    return sheet;
  }
  // An id out of range, the default -1 included, gives null, which the library takes as no format.
  lxw_format* format(int id) const { return id >= 0 && id < int(formats.size()) ? formats[id] : nullptr; }
  static void check(lxw_error e, const char* what) {
    if (e != LXW_NO_ERROR)
      throw ESheetError(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(lxw_strerror(e))));
  }
};

TXlsxWriter::TXlsxWriter(const QString& fileName) : d_(std::make_unique<Impl>()) {
  d_->fileName = QFile::encodeName(fileName);
  lxw_workbook_options options = {};
  // Without the zip64 extensions an archive and its entries cannot pass 4 GB.
  options.use_zip64 = LXW_TRUE;
  d_->book = workbook_new_opt(d_->fileName.constData(), &options);
  if (!d_->book)
    throw ESheetError(QStringLiteral("The workbook cannot be made: out of memory"));
}

TXlsxWriter::~TXlsxWriter() {
  // An unfinished workbook is thrown away: nothing goes to disk.
  if (d_->book)
    lxw_workbook_free(d_->book);
}

void TXlsxWriter::SetAuthor(const QString& author) {
  d_->author = author.toUtf8();
  lxw_doc_properties props = {};
  props.author = d_->author.data();
  Impl::check(workbook_set_properties(d_->book, &props), "Document properties");
}

// The name is checked first so that a refusal carries the library's reason; adding the sheet
// reports failure as a bare null. An empty name skips the check and is passed as null, which asks
// for the default name.
void TXlsxWriter::AddSheet(const QString& name) {
  QByteArray utf8 = name.toUtf8();
  if (!name.isEmpty())
    Impl::check(workbook_validate_sheet_name(d_->book, utf8.constData()), "Sheet name");
  d_->sheet = workbook_add_worksheet(d_->book, name.isEmpty() ? nullptr : utf8.constData());
  if (!d_->sheet)
    throw ESheetError(QStringLiteral("The sheet \"%1\" cannot be added").arg(name));
}

// False is accepted even before the first AddSheet, as needSheet is not reached then.
void TXlsxWriter::SetRightToLeft(bool on) {
  // The sheet reads left to right unless told: nothing to undo.
  if (on)
    worksheet_right_to_left(d_->needSheet());
}

void TXlsxWriter::SetColumns(int first, int last, double width, int format) {
  Impl::check(worksheet_set_column(d_->needSheet(), lxw_col_t(first), lxw_col_t(last), width, d_->format(format)),
              "Column");
}

int TXlsxWriter::Format(const TSheetFormat& f) {
  const QString key = formatKey(f);
  auto it = d_->formatIds.constFind(key);
  if (it != d_->formatIds.constEnd())
    return *it;
  lxw_format* x = workbook_add_format(d_->book);
  if (!x)
    throw ESheetError(QStringLiteral("The workbook cannot take another format"));
  if (!f.NumberFormat.isEmpty())
    format_set_num_format(x, f.NumberFormat.toUtf8().constData());
  switch (f.HAlign) {
    case TSheetHAlign::Left: format_set_align(x, LXW_ALIGN_LEFT); break;
    case TSheetHAlign::Center: format_set_align(x, LXW_ALIGN_CENTER); break;
    case TSheetHAlign::Right: format_set_align(x, LXW_ALIGN_RIGHT); break;
    case TSheetHAlign::General: break;
  }
  // The file's reading orders: 1 left to right, 2 right to left.
  if (f.ReadingOrder != TSheetReadingOrder::Context)
    format_set_reading_order(x, f.ReadingOrder == TSheetReadingOrder::LeftToRight ? 1 : 2);
  if (f.Font) {
    const TSheetFont& t = *f.Font;
    if (!t.Name.isEmpty())
      format_set_font_name(x, t.Name.toUtf8().constData());
    if (t.Size > 0)
      format_set_font_size(x, t.Size);
    if (t.Color)
      format_set_font_color(x, lxwColor(*t.Color));
    if (t.Bold) format_set_bold(x);
    if (t.Italic) format_set_italic(x);
    if (t.Underline) format_set_underline(x, LXW_UNDERLINE_SINGLE);
    if (t.StrikeOut) format_set_font_strikeout(x);
  }
  if (f.Background) {
    // A solid pattern is painted in its foreground colour, so that is where the background goes.
    format_set_pattern(x, LXW_PATTERN_SOLID);
    format_set_fg_color(x, lxwColor(*f.Background));
  }
  if (f.ThinBorder)
    format_set_border(x, LXW_BORDER_THIN);
  // Taken before push_back, so it is the index the new pointer is about to get: 0 for the first
  // format.
  const int id = int(d_->formats.size());
  d_->formats.push_back(x);
  d_->formatIds.insert(key, id);
  return id;
}

void TXlsxWriter::WriteNumber(int row, int col, double value, int format) {
  Impl::check(worksheet_write_number(d_->needSheet(), lxw_row_t(row), lxw_col_t(col), value, d_->format(format)),
              "Cell");
}

// An empty or null text is written as a blank, so the cell keeps its format but holds no string.
void TXlsxWriter::WriteString(int row, int col, const QString& value, int format) {
  if (value.isEmpty()) {
    WriteBlank(row, col, format);
    return;
  }
  const QByteArray utf8 = value.toUtf8();
  Impl::check(worksheet_write_string(d_->needSheet(), lxw_row_t(row), lxw_col_t(col), utf8.constData(),
                                     d_->format(format)),
              "Cell");
}

void TXlsxWriter::WriteBlank(int row, int col, int format) {
  // A blank without a format is nothing at all in the file.
  Impl::check(worksheet_write_blank(d_->needSheet(), lxw_row_t(row), lxw_col_t(col), d_->format(format)), "Cell");
}

void TXlsxWriter::Close() {
  if (!d_->book)
    return;
  lxw_workbook* book = d_->book;
  // Cleared before the library call so that the destructor does not free the workbook a second
  // time, even when the error below is thrown. A second Close returns quietly, also after a failed
  // one.
  d_->book = nullptr;
  d_->sheet = nullptr;
  // workbook_close frees the workbook whatever its result.
  const lxw_error e = workbook_close(book);
  if (e != LXW_NO_ERROR)
    throw ESheetError(QStringLiteral("The workbook \"%1\" cannot be written: %2")
                          .arg(QFile::decodeName(d_->fileName), QString::fromUtf8(lxw_strerror(e))));
}
