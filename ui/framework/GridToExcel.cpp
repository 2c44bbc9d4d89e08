/*
 * Writes a grid's visible columns, with titles, records and footers, to a new xlsx file and opens
 * it on the desktop. ExportGridToExcel checks the user's right, then Export runs the steps in a
 * fixed order: writeSheet prepares the colours, the base format and the first row, and
 * writeColumns builds the column list that the later steps walk through. Row is the cursor they
 * share; it counts from 1, while the writer takes rows from 0. When a step fails, the part written
 * so far is still closed and opened before the exception goes on.
 */
#include "ui/framework/GridToExcel.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/sheet/SheetCellRef.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/ui/DB.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/WaitForm.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <vector>

namespace {

// One folder for the whole process; while it is empty, newExportFile uses a folder under the
// temporary location.
QString& exportFolder() {
  static QString folder;
  return folder;
}

void openWithDesktop(const QString& fileName) {
  if (!OpenUrl(QUrl::fromLocalFile(fileName)))
    throw Exception(QString::fromUtf8(SNoSpreadsheetProgram).replace(QLatin1String("%s"), fileName));
}

Exception notReachable(const QString& reason) {
  return Exception(QString::fromUtf8(SExcelNotReachable).replace(QLatin1String("%s"), reason));
}

// The mask drops the alpha byte: opaque red, 0xFFFF0000, becomes 0xFF0000.
TSheetRgb rgbOf(TColor color) { return TSheetRgb(ColorToQColor(color).rgb() & 0xFFFFFF); }

TSheetFont sheetFont(const TFont* f) {
  TSheetFont s;
  s.Name = f->Name();
  s.Size = f->Size();
  s.Color = rgbOf(f->Color());
  // Style is a bit set, and the fs constants are bit positions in it.
  s.Bold = f->Style() & (1u << fsBold);
  s.Italic = f->Style() & (1u << fsItalic);
  s.Underline = f->Style() & (1u << fsUnderline);
  s.StrikeOut = f->Style() & (1u << fsStrikeOut);
  return s;
}

// A control's alignment as the sheet shows it: a right-to-left control's
// left-justified text keeps to the right, and the other way round.
TSheetHAlign mirrored(TAlignment a, bool rightToLeft) {
  switch (a) {
    case taCenter:
      return TSheetHAlign::Center;
    case taLeftJustify:
      return rightToLeft ? TSheetHAlign::Right : TSheetHAlign::Left;
    case taRightJustify:
      return rightToLeft ? TSheetHAlign::Left : TSheetHAlign::Right;
  }
  return TSheetHAlign::General;
}

// The grid's text of a value without the direction marks the formatter puts
// before it: a code in a cell is its characters alone.
QString shownText(QString text) {
  text.remove(DirMarkTail);
  text.remove(RLMChar);
  text.remove(LRMChar);
  return text;
}

// The decimals an amount column's number format takes.
int currencyDecimals(const TDDField* fd) {
  switch (fd->UnitRelation()) {
    case urUnitBased:
      return 4;
    case urMainCurrBased: {
      // This default stands when there are no application services. A setting of 6 comes back as
      // 4.
      int decimals = 2;
      QString unit;
      if (IDDAppServices* app = DDAppServices()) app->GetMainCurrInf(decimals, unit);
      // An amount holds four decimals at most.
      return std::clamp(decimals, 0, 4);
    }
    default:
      return 2;
  }
}

}  // namespace

bool IsSheetNumberType(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}

double SheetNumber(TField* f, const TDDField* fd) {
  switch (fd->DataType()) {
    case dftInteger:
      return f->AsInteger();
    case dftLargeInt:
      // A double holds whole numbers exactly up to 2^53, that is 9007199254740992.
      return double(f->AsLargeInt());
    case dftCurrency: return f->AsCurrency().toDouble();
    default:  // BCD and float
      return f->AsFloat();
  }
}

void SetExcelExportFolder(const QString& folder) { exportFolder() = folder; }

// The result names both the sheet and the file, so a slash in the caption must not survive: "Sales
// 2024/05" becomes "Sales 202405". It may end up empty, which newExportFile covers with a name of
// its own.
QString ExcelSheetName(const QString& caption) {
  QString name = caption;
  for (QChar c : {u'*', u'/', u':', u'?', u'[', u'\\', u']'}) name.remove(c);
  // A sheet name has at most 31 characters. The cut comes after the removal, so dropped characters
  // do not use up the limit, and before the apostrophe loops, since it can leave an apostrophe at
  // the end.
  name = name.left(31);
  // The file format refuses a name that begins or ends with an apostrophe.
  while (name.startsWith(u'\'')) name.remove(0, 1);
  while (name.endsWith(u'\'')) name.chop(1);
  return name;
}

// The first decimal is always a 0 and only the later ones can be optional: 3 decimals with both
// flags set give "#,##0.0##", and 2 decimals with commaSep alone give "#,##0.00".
QString ExcelNumberFormat(int decimals, bool commaSep, bool omitDecZeros) {
  QString f = commaSep ? QStringLiteral("#,##0") : QStringLiteral("0");
  if (decimals > 0) {
    f += QStringLiteral(".0");
    f += QString(decimals - 1, omitDecZeros ? u'#' : u'0');
  }
  return f;
}

// One visible grid column as the export writes it.
struct TExcelColumn {
  TZfdColumn* column = nullptr;
  int gridIndex = 0;   // among all the grid's columns
  int sheetCol = 0;    // from 0 (column B is 1)
  // Stays null until writeRecords looks it up; a column that still has none gets blank cells.
  TField* field = nullptr;
  TDDField* fieldDef = nullptr;
  bool text = true;
  bool date = false;          // a date cell: the day number with a date format
  TSheetFormat format;        // the column's cells without colour and border
  QHash<TSheetRgb, int> ids;  // cell formats by background
};

struct TGridToExcel::Impl {
  std::unique_ptr<TXlsxWriter> writer;
  std::vector<TExcelColumn> columns;
  TSheetFormat base;  // the grid's font and colour: every cell of the sheet
  TSheetRgb gridRgb = 0, fixedRgb = 0;
  int indicatorId = -1;
  bool rightToLeft = true;

  // Asks the writer for a format only the first time a column meets a background; later cells of
  // that colour take the id from the column's own hash.
  int cellFormat(TExcelColumn& c, TSheetRgb background) {
    auto it = c.ids.constFind(background);
    if (it != c.ids.constEnd()) return *it;
    TSheetFormat f = c.format;
    f.Background = background;
    f.ThinBorder = true;
    const int id = writer->Format(f);
    c.ids.insert(background, id);
    return id;
  }
  // Colours as RGB, the system colours looked up once.
  QHash<TColor, TSheetRgb> rgbs;
  TSheetRgb rgb(TColor color) {
    auto it = rgbs.constFind(color);
    if (it == rgbs.constEnd()) it = rgbs.insert(color, rgbOf(color));
    return *it;
  }
  // Column A of a written row: the grid's fixed colour.
  void indicator(int row) { writer->WriteBlank(row - 1, 0, indicatorId); }
};

TGridToExcel::TGridToExcel(TBaseCDSFrame* frame, TZfdDBGrid* grid)
    : Frame(frame), Grid(grid), d_(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, because the unique_ptr has to delete it.
TGridToExcel::~TGridToExcel() = default;

namespace {

QString newExportFile(const QString& sheetName) {
  QString folder = exportFolder();
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/vivur-exports");
  if (!QDir().mkpath(folder))
    throw Exception(QStringLiteral("The folder \"%1\" cannot be made").arg(folder));
  // Exports hold report data, so the folder, and below it the file, are opened to their owner
  // only.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The XXXXXX part is replaced by unique characters, so two exports with the same caption do not
  // overwrite each other.
  QTemporaryFile file(folder + u'/' + (sheetName.isEmpty() ? QStringLiteral("export") : sheetName) +
                      QStringLiteral("-XXXXXX.xlsx"));
  // Otherwise the file would be deleted when this local object goes, before the writer gets to use
  // its name.
  file.setAutoRemove(false);
  if (!file.open())
    throw Exception(QStringLiteral("A file cannot be made in \"%1\": %2").arg(folder, file.errorString()));
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return file.fileName();
}

}  // namespace

void TGridToExcel::Export() {
  Impl& d = *d_;
  const QString sheetName = ExcelSheetName(Frame ? Frame->Caption() : QString());
  // What the spreadsheet program's connection was: a workbook file to write.
  try {
    FileName = newExportFile(sheetName);
    d.writer = std::make_unique<TXlsxWriter>(FileName);
  } catch (const Exception& e) {
    throw notReachable(e.Message);
  }

  // Close comes first, so that the spreadsheet program finds a completed file.
  auto finish = [&] {
    d.writer->Close();
    openWithDesktop(FileName);
  };
  try {
    writeSheet(sheetName);
    writeColumns();
    writeTitles();
    writeRecords();
    writeFooters();
  } catch (...) {
    // What was written so far is still shown; the first failure goes on.
    try {
      finish();
    } catch (...) {
    }
    throw;
  }
  try {
    finish();
  } catch (const Exception& e) {
    throw notReachable(e.Message);
  }
}

void TGridToExcel::writeSheet(const QString& sheetName) {
  Impl& d = *d_;
  d.writer->SetAuthor(QString::fromUtf8(SExcelAuthor));
  d.writer->AddSheet(sheetName);
  // Any mode other than left-to-right counts as right-to-left, here and for the columns.
  d.rightToLeft = Grid->TControl::BiDiMode() != bdLeftToRight;
  d.writer->SetRightToLeft(d.rightToLeft);
  d.gridRgb = d.rgb(Grid->Color());
  d.fixedRgb = d.rgb(Grid->FixedColor());
  d.base.Font = sheetFont(Grid->Font());
  d.base.Background = d.gridRgb;
  // The file allows no overlapping column ranges: column A, each grid
  // column and the rest of the sheet take their formats one by one.
  d.writer->SetColumns(0, 0, SheetDefaultColumnWidth, d.writer->Format(d.base));
  TSheetFormat indicator = d.base;
  indicator.Background = d.fixedRgb;
  indicator.ThinBorder = true;
  d.indicatorId = d.writer->Format(indicator);
  // Counted from 1, so the titles go to the sheet's second row and the first stays empty.
  Row = 2;
}

void TGridToExcel::writeColumns() {
  Impl& d = *d_;
  const int baseId = d.writer->Format(d.base);
  for (int i = 0; i < Grid->Columns()->Count(); ++i) {
    TZfdColumn* col = Grid->ZfdColumns(i);
    if (!col->Visible()) continue;
    TExcelColumn c;
    c.column = col;
    // The two numbers part as soon as a column is hidden: with the first two hidden, the third has
    // gridIndex 2 but sheetCol 1. The frame is asked by gridIndex, the writer by sheetCol.
    c.gridIndex = i;
    c.sheetCol = int(d.columns.size()) + 1;
    c.fieldDef = col->FieldDef();
    const TZfdTextFormat& tf = col->Format();
    TSheetFormat& f = c.format;
    f = d.base;
    // Left open because cellFormat sets the background cell by cell.
    f.Background.reset();
    if (c.fieldDef) {
      const TDDFieldDataType type = c.fieldDef->DataType();
      const TDDFieldEditStyle style = c.fieldDef->GetEditStyle();
      const bool listed = style == desPickListOnly || style == desCheckList;
      // A date is a date in the workbook: the day number (a TDateTime counts
      // days from the sheet's own day zero) shown in the column's calendar,
      // a solar one through the Persian locale's calendar code.
      c.date = (type == dftDate || type == dftDateTime) && !listed && tf.DateFormat.isEmpty();
      // A number stays a number only if the grid shows it plainly. An integer with a pick list
      // becomes text, while an amount with ntNone and cfNone is written as a value the sheet can
      // add up.
      c.text = !c.date && (!IsSheetNumberType(type) || listed || tf.NumToText != ntNone || tf.CurrFormat != cfNone);
      // The "@" format marks text, so a code such as 0012 keeps its zeros. A unit-based amount
      // with CommaSep and OmitDecZeros has 4 decimals and gets "#,##0.0###".
      if (c.date)
        f.NumberFormat = (tf.LatinDate ? QString() : QStringLiteral("[$-fa-IR,16]")) +
                         (type == dftDateTime ? QStringLiteral("yyyy/mm/dd hh:mm") : QStringLiteral("yyyy/mm/dd"));
      else if (c.text)
        f.NumberFormat = QStringLiteral("@");
      else if (type == dftInteger || type == dftLargeInt)
        f.NumberFormat = QStringLiteral("0");
      else
        f.NumberFormat = ExcelNumberFormat(type == dftCurrency ? currencyDecimals(c.fieldDef) : tf.DigitCount,
                                           tf.CommaSep, tf.OmitDecZeros);
      const bool rtl = col->BiDiMode() != bdLeftToRight;
      if (rtl && (c.text || type == dftInteger || type == dftLargeInt))
        f.ReadingOrder = TSheetReadingOrder::RightToLeft;
    }
    // Numbers and dates that are not centred keep the sheet's general alignment.
    if (c.text || col->Alignment() == taCenter)
      f.HAlign = mirrored(col->Alignment(), col->BiDiMode() != bdLeftToRight);
    if (!col->UseGridFont()) f.Font = sheetFont(col->Font());
    TSheetFormat columnCells = f;
    columnCells.Background = d.gridRgb;
    // Pixels become character widths; the added one keeps a very narrow column from having no
    // width.
    d.writer->SetColumns(c.sheetCol, c.sheetCol, col->Width() / SheetCharPixels + 1,
                         d.writer->Format(columnCells));
    d.columns.push_back(std::move(c));
  }
  ColCount = int(d.columns.size());
  // Grid columns take 1 to ColCount, so with three of them the rest starts at 4. The range is left
  // out when no column remains.
  if (ColCount + 1 < SheetMaxColumn)
    d.writer->SetColumns(ColCount + 1, SheetMaxColumn - 1, SheetDefaultColumnWidth, baseId);
}

void TGridToExcel::writeTitles() {
  Impl& d = *d_;
  const TFont* titleFont = Grid->GridTitleFont();
  for (TExcelColumn& c : d.columns) {
    TZfdColumnTitle* title = c.column->ZfdTitle();
    TSheetFormat f = d.base;
    f.Font = sheetFont(title->FontToUse() != ctfGrid ? title->Font() : titleFont);
    f.Background = title->UseGridColor() ? d.fixedRgb : d.rgb(title->Color());
    // Titles mirror by the direction of the whole grid, whereas cells follow that of their column.
    f.HAlign = mirrored(title->Alignment(), d.rightToLeft);
    f.ThinBorder = true;
    d.writer->WriteString(Row - 1, c.sheetCol, title->Caption(), d.writer->Format(f));
  }
  d.indicator(Row);
  ++Row;
}

void TGridToExcel::writeRecords() {
  Impl& d = *d_;
  TDataSet* ds = Grid->DataSource() ? Grid->DataSource()->DataSet() : nullptr;
  // Without records the sheet still gets its titles and footers.
  if (!ds || !ds->Active() || ds->IsEmpty()) return;
  for (TExcelColumn& c : d.columns) c.field = c.column->Field();
  const int total = ds->RecordCount();
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  // Bound controls would otherwise follow every step of the loop. The record number is kept so
  // that restore can return the user to his place.
  ds->DisableControls();
  const int recNo = ds->RecNo();
  auto restore = [&] {
    ds->EnableControls();
    // Checked again because the dataset may have been closed or become shorter in the meantime.
    if (ds->Active() && recNo > 0 && recNo <= ds->RecordCount()) ds->SetRecNo(recNo);
    wait->Free();
  };
  try {
    wait->lbl_Mes1->SetCaption(QString::fromUtf8(SExportingToExcel).replace(QLatin1String("%d"), QString::number(total)));
    ProcessMessages();
    ds->First();
    int count = 0;
    while (!ds->Eof()) {
      bool exported = true;
      TColor color = Grid->Color();
      // The frame may drop the row or change its colour. A dropped row does not advance Row, so it
      // leaves no gap in the sheet.
      if (Frame) Frame->GridToExcelRow(exported, color);
      if (exported) {
        writeRow(color);
        ++Row;
      }
      ds->Next();
      // Leaves through the catch below, which restores the dataset; Export then still opens the
      // rows written so far.
      if (wait->Cancelled()) Abort();
      ++count;
      // True for records 1, 6, 11 and so on. Dropped rows count as well, so the progress matches
      // total. Handling messages here lets the form react to a click.
      if (count % 5 == 1) {
        wait->SetProgress(total, count);
        ProcessMessages();
      }
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void TGridToExcel::writeRow(TColor color) {
  Impl& d = *d_;
  const int r = Row - 1;
  d.indicator(Row);
  for (TExcelColumn& c : d.columns) {
    TColor cellColor = c.column->UseGridColor() ? color : c.column->Color();
    bool exported = true;
    if (Frame) Frame->GridToExcelCell(c.gridIndex, exported, cellColor);
    // Taken before any test, so that blank cells have their colour and border too.
    const int format = d.cellFormat(c, d.rgb(cellColor));
    if (!exported || !c.field || !c.fieldDef) {
      d.writer->WriteBlank(r, c.sheetCol, format);
      continue;
    }
    // Text is what the grid displays, and it is written before the null test, so a null field
    // keeps whatever text the grid shows for it.
    if (c.text) {
      d.writer->WriteString(r, c.sheetCol, shownText(c.column->DisplayText()), format);
      continue;
    }
    // An empty cell keeps a missing number or date apart from a real 0.
    if (c.field->IsNull()) {
      d.writer->WriteBlank(r, c.sheetCol, format);
      continue;
    }
    if (c.date) {
      d.writer->WriteNumber(r, c.sheetCol, double(c.field->AsDateTime()), format);
      continue;
    }
    d.writer->WriteNumber(r, c.sheetCol, SheetNumber(c.field, c.fieldDef), format);
  }
}

void TGridToExcel::writeFooters() {
  Impl& d = *d_;
  TZfdFooter* footer = Grid->Footer();
  if (!footer || !footer->Exists()) return;
  QStringList line1, line2;
  bool second = false;
  for (const TExcelColumn& c : d.columns) {
    const QString text = c.column->Panel() ? c.column->Panel()->DBText()->Caption() : QString();
    // A carriage return splits the caption over two rows: "Total\r12" gives "Total" and "12". The
    // second row is written for all columns as soon as one of them needs it.
    const int br = text.indexOf(u'\r');
    line1 << (br < 0 ? text : text.left(br));
    line2 << (br < 0 ? QString() : text.mid(br + 1));
    second |= !line2.back().isEmpty();
  }
  TSheetFormat row = d.base;
  row.Font = sheetFont(footer->Font());
  row.Background = d.rgb(footer->Color());
  row.ThinBorder = true;
  for (int line = 1; line <= (second ? 2 : 1); ++line) {
    const QStringList& lines = line == 1 ? line1 : line2;
    for (size_t i = 0; i < d.columns.size(); ++i) {
      const TExcelColumn& c = d.columns[i];
      TSheetFormat f = row;
      if (TZfdFooterDBText* t = c.column->Panel() ? c.column->Panel()->DBText() : nullptr) {
        // A footer text without a direction of its own follows the sheet.
        const bool rtl = t->ParentBiDiMode() ? d.rightToLeft : t->BiDiMode() != bdLeftToRight;
        f.HAlign = mirrored(t->Alignment(), rtl);
        if (!t->ParentFont()) f.Font = sheetFont(t->Font());
        if (!t->ParentColor()) f.Background = d.rgb(t->Color());
        if (!t->ParentBiDiMode())
          f.ReadingOrder = rtl ? TSheetReadingOrder::RightToLeft : TSheetReadingOrder::LeftToRight;
      }
      d.writer->WriteString(Row - 1, c.sheetCol, shownText(lines[int(i)]), d.writer->Format(f));
    }
    d.indicator(Row);
    ++Row;
  }
}

// The right is checked before any file is made, and without an application object the export is
// refused instead of running unchecked.
void ExportGridToExcel(TBaseCDSFrame* frame, TZfdDBGrid* grid) {
  if (TOrvaCltApp* app = OrvaCltApp())
    app->RequireRight(ExcelExportFacility);
  else
    throw Exception(QStringLiteral("Sys Error: no application object to check the export's facility"));
  // Each run needs a new exporter, since writeColumns only appends to its column list.
  TGridToExcel exporter(frame, grid);
  exporter.Export();
}
