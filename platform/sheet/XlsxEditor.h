// Workbooks the user prepared: an .xlsx file is read, the rows of its tables
// (Excel's list objects) are replaced, and the file is written back. Only
// the sheets that hold a changed table and the changed tables' own parts are
// rewritten; every other part of the archive (styles, shared strings, other
// sheets, drawings, comments) is kept byte for byte.
//
//   TXlsxEditor book;
//   book.Open(path);
//   TXlsxTable* t = book.FindTable("Sales");   // by the table's name, any case
//   t->ClearRows();
//   t->AddRow({1, QStringLiteral("متن"), 12.5});
//   book.Save();                                // or SaveAs(other path)
//
// Sheets are read and written as streams: a table's new rows wait in a
// spool file beside the workbook until Save merges them into the sheet as
// it copies it, so memory does not grow with the rows.
//
// Values are written as values, never as formulas: numbers as numbers, texts
// as inline texts, booleans as booleans, null as an empty cell. A new cell
// takes the style its column's first data cell had when the file was opened,
// so formats the user gave the table carry over. A table grows downward from
// its header; it may not grow over another table or over a filled cell below
// it (ESheetError names both). With no data row the table keeps one empty
// row, as a table must.
//
// The file is untrusted input: entries are read with limits on their number
// and sizes, XML with the XML layer's limits (no DTD, so no entities) and a
// depth limit. Anything out of bounds or malformed raises ESheetError and
// leaves the file as it was; so does a failed Save, which writes a new file
// and puts it in place only when it is complete.
#pragma once

#include "platform/sheet/SheetCellRef.h"
#include "platform/sheet/XlsxWriter.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

class QTemporaryFile;

struct TXlsxLimits {
  int MaxEntries = 10000;
  qint64 MaxEntrySize = 512LL * 1024 * 1024;   // one part, uncompressed
  qint64 MaxTotalSize = 1024LL * 1024 * 1024;  // every part read, uncompressed
  int MaxDepth = 64;                           // nesting of XML elements
  int MaxTables = 1000;
};

class TXlsxEditor;
struct TXlsxSheetPart;

class TXlsxTable {
 public:
  TXlsxTable();
  ~TXlsxTable();
  TXlsxTable(const TXlsxTable&) = delete;
  TXlsxTable& operator=(const TXlsxTable&) = delete;

  // Excel's name of the table (its display name).
  QString Name() const { return name_; }
  QString SheetName() const;
  // The whole table: header row, data rows and totals row.
  TSheetRange Range() const { return range_; }
  int ColumnCount() const { return columns_.size(); }
  QString ColumnName(int index) const { return columns_.value(index); }
  // The plain text of the comment on the column's header cell; empty
  // without a header row or comment.
  QString HeaderComment(int index) const { return comments_.value(index); }
  // The comment the table was given (Excel's Name Manager); empty without.
  QString Comment() const { return comment_; }
  // Data rows (an empty single row counts as none).
  int RowCount() const { return rowCount_; }

  // Empties the data rows: their cells within the table's columns go.
  void ClearRows();
  // Writes one data row below the last; missing values are empty cells,
  // extra ones are an error.
  void AddRow(const QVector<QVariant>& values);

 private:
  friend class TXlsxEditor;
  friend struct TXlsxSheetRewrite;
  int headerRow() const { return range_.Row1 + headerRows_ - 1; }
  int firstDataRow() const { return range_.Row1 + headerRows_; }

  TXlsxEditor* book_ = nullptr;
  TXlsxSheetPart* sheet_ = nullptr;
  QString part_;  // the table part's name in the archive
  QString name_, comment_;
  TSheetRange range_;
  int headerRows_ = 1;
  int rowCount_ = 0;
  int totalsRows_ = 0;  // a table with a totals row is read, not changed
  bool changed_ = false;
  QStringList columns_, comments_;
  QVector<QString> styles_;  // per column: the style of its first data cell

  // What the sheet on disk holds, from the scan at Open: the last row of
  // the table's data there, whether those cells hold a formula, and the
  // first filled cell below the table within its columns (row 0: none).
  int storedLastRow_ = 0;
  bool storedFormulas_ = false;
  int blockRow_ = 0, blockCol_ = 0;
  // Changes waiting for Save: the stored data cells go, new rows follow
  // from spoolFirstRow_ on.
  bool cleared_ = false;
  int spoolFirstRow_ = 0, spoolRows_ = 0;
  std::unique_ptr<QTemporaryFile> spool_;
};

class TXlsxEditor {
 public:
  explicit TXlsxEditor(const TXlsxLimits& limits = {});
  ~TXlsxEditor();
  TXlsxEditor(const TXlsxEditor&) = delete;
  TXlsxEditor& operator=(const TXlsxEditor&) = delete;

  void Open(const QString& fileName);
  QString FileName() const;
  // Every table of every sheet, sheet by sheet in workbook order.
  const std::vector<TXlsxTable*>& Tables() const { return tables_; }
  TXlsxTable* FindTable(const QString& name) const;
  void Save();
  void SaveAs(const QString& fileName);

 private:
  friend class TXlsxTable;
  struct Impl;
  std::unique_ptr<Impl> d_;
  std::vector<TXlsxTable*> tables_;
};
