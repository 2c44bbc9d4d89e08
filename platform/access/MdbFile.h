// Access database files (.mdb, the Jet 4 format), read and written without
// any Windows component.
//
// A TMdbFile opens one existing file: it lists the user tables and their
// columns, counts and reads rows, appends rows, deletes the rows a predicate
// selects and changes one column in selected rows. TMdbFile::Create makes a
// new file holding the given (empty) tables.
//
// Values travel as QVariant, by column type:
//   Bool          bool
//   Byte, Integer, Long  int (range-checked on write)
//   Currency      qlonglong: a count of ten-thousandths. On write an integer
//                 is taken as that count, a double or a text as an amount
//                 in whole units ("1250.5")
//   Single, Double  double
//   DateTime      QDateTime (Qt::UTC: the file keeps no time zone); a QDate
//                 or a number of days since 1899-12-30 are also accepted
//   Text, Memo    QString (a text longer than its column is refused)
//   Binary, OLE   QByteArray
//   Guid          QUuid
//   Numeric       read as its decimal text; not written
// A null QVariant is a null value; appended to an automatic-number column it
// takes the table's next number (an automatic identifier: a new one).
//
// The file is outside input: every page number, offset and length read from
// it is checked before use, and a damaged file raises EMdbError naming the
// file, never a crash. Refused with their own message: files of the Jet 3
// format (Access 97 and older) and of the Access 2007 format, encrypted
// files, files with a database password, and files another program holds
// open (a lock file "<name>.ldb" beside them). A file opened for writing is
// held with such a lock file (and an exclusive lock) until the TMdbFile is
// destroyed.
//
// Writing is refused for a table that has indexes, since this layer does not
// maintain index pages: its rows and indexes could otherwise disagree. Each
// write checks every value first, then changes the pages in memory and writes
// them out at the end, so a refused write leaves the file as it was. Rows
// freed by a delete are marked deleted and their space is not reused; a row
// whose changed value no longer fits its page moves to the end of the table.
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

VIVUR_DECLARE_EXCEPTION(EMdbError, Exception);

enum class TMdbType : int {
  Bool = 0x01,
  Byte = 0x02,
  Integer = 0x03,
  Long = 0x04,
  Currency = 0x05,
  Single = 0x06,
  Double = 0x07,
  DateTime = 0x08,
  Binary = 0x09,
  Text = 0x0A,
  OLE = 0x0B,
  Memo = 0x0C,
  Guid = 0x0F,
  Numeric = 0x10,
};

struct TMdbColumn {
  QString Name;
  TMdbType Type = TMdbType::Text;
  // Text: the most characters; Binary: the most bytes; fixed types: their
  // size in bytes (0 for Bool, Memo and OLE). Create reads it for Text and
  // Binary only.
  int Size = 0;
};

struct TMdbTableSpec {
  QString Name;
  std::vector<TMdbColumn> Columns;
};

// One row: the values in the order of the table's columns.
using TMdbRow = QVariantList;
using TMdbRowFilter = std::function<bool(const TMdbRow&)>;

class TMdbFile {
 public:
  enum class TMode { Read, Write };

  explicit TMdbFile(const QString& path, TMode mode = TMode::Read);
  ~TMdbFile();
  TMdbFile(const TMdbFile&) = delete;
  TMdbFile& operator=(const TMdbFile&) = delete;

  // A new file with the given empty tables; an existing file is refused.
  static void Create(const QString& path, const std::vector<TMdbTableSpec>& tables);

  QString Path() const;
  QStringList Tables() const;
  // Names are matched without regard to case; a missing table raises.
  bool HasTable(const QString& table) const;
  std::vector<TMdbColumn> Columns(const QString& table);
  // The column's position in a row, or -1.
  int ColumnIndex(const QString& table, const QString& column);

  qint64 RowCount(const QString& table);
  // Calls each for every row in the table's order until it returns false.
  void ReadRows(const QString& table, const std::function<bool(const TMdbRow&)>& each);
  std::vector<TMdbRow> Rows(const QString& table);

  // Each row holds a value per column (missing trailing values are null).
  void AppendRows(const QString& table, const std::vector<TMdbRow>& rows);
  // Deletes the rows the filter accepts (every row without one); returns
  // how many.
  qint64 DeleteRows(const QString& table, const TMdbRowFilter& filter = {});
  // Sets column to value in the rows the filter accepts; returns how many.
  qint64 UpdateRows(const QString& table, const QString& column, const QVariant& value,
                    const TMdbRowFilter& filter = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
