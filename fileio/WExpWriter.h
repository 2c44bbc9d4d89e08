// What a run of a payroll export method writes: each exported row gives one
// value per line of the method, in line order; the writers turn the values
// into the method's dBase records or text lines, keep the totals, and put
// everything in the file at the end. The run (the payroll module) finds the
// values; it feeds them here row by row.
//
//   TWExpTxtWriter w(fileName, codePage, separator, isTotal, lines, TWExpAppend::Replace);
//   for (each row) w.AddRow(valuesOfTheRow);
//   w.Finish();             // the file is written only now
//
// Failures raise Exception; nothing reaches the file before Finish, and a
// file that Finish fails to replace is left as it was.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// One value of a line, before formatting.
struct TWExpValue {
  enum class Kind { Empty, Number, Text, Date, Time, DateTime, Duration };
  Kind Type = Kind::Empty;
  double Num = 0;
  QString Text;
  TDateTime Moment = 0;  // dates and times; a duration in days

  static TWExpValue number(double v) { return {Kind::Number, v, {}, 0}; }
  static TWExpValue text(const QString& s) { return {Kind::Text, 0, s, 0}; }
  static TWExpValue date(TDateTime d) { return {Kind::Date, 0, {}, d}; }
  static TWExpValue time(TDateTime t) { return {Kind::Time, 0, {}, t}; }
  static TWExpValue dateTime(TDateTime d) { return {Kind::DateTime, 0, {}, d}; }
  static TWExpValue duration(double days) { return {Kind::Duration, 0, {}, days}; }
  bool IsDateLike() const { return Type == Kind::Date || Type == Kind::DateTime; }
};

// What a line writes on the total record or line.
enum class TWExpTotalKind {
  RowCount,   // the number of rows
  Sum,        // the sum of the numeric row values
  FixedOnly,  // only the fixed text
  OwnValue,   // a value the run gives (TotalValue): today, the year, a variable
};

// One line of a method, as the run read it.
struct TWExpLine {
  TWExpTotalKind TotalKind = TWExpTotalKind::FixedOnly;
  TWExpValue TotalValue;  // for OwnValue
  QString FixStr;
  int DecDigits = 0;
  QString DateTimeDurFormat;
  bool Invert = false;
  bool LatinDigits = false;
  // dBase methods: the destination column, 1-based.
  int DstFieldNum = 0;
  // Text methods.
  bool DstFieldIsNum = false;
  int Width = 0;
  int LM = 0;
  int RM = 0;
  QString NullChar;
  bool IsTotal = false;
  bool RightAlign = false;
};

// The value as text: numbers with exactly DecDigits decimals after a "."
// (rounded to a whole number for 0), dates and times in the solar calendar
// with the line's format ("ddddd", ddddd" - "t or "t" by default); a zero
// date gives an empty text.
QString FormatWExpValue(const TWExpLine& line, const TWExpValue& value);

// The fixed text and the value: the first "$" is the value's place; without
// one the value follows after a space, unless the fixed text ends in a space
// or "|"; an empty value leaves the fixed text (without its "$").
QString CombineFixStr(const QString& fixStr, const QString& value);

// Text methods: ted_CodePage.
enum : int { tcpUnicode = 0, tcpWindows1256 = 1, tcpIranSystem = 2, tcpPaniz = 3, tcpSayeh = 4, tcpUTF8 = 5 };
// Text methods: ted_IsTotal.
enum : int { ttNoTotal = 0, ttOnlyTotal = 1, ttTotalFirst = 2, ttTotalLast = 3 };

enum class TWExpAppend { Replace, Append };

// Sums and counts of the lines over the rows.
class TWExpTotals {
 public:
  explicit TWExpTotals(const std::vector<TWExpLine>& lines);
  void Add(const std::vector<TWExpValue>& row);
  int Rows() const { return rows_; }
  // The value a line writes on the total record or line.
  TWExpValue TotalValue(int line) const;

 private:
  const std::vector<TWExpLine>& lines_;
  std::vector<double> sums_;
  int rows_ = 0;
};

class TWExpTxtWriter {
 public:
  // Raises EArgumentError for a code page or total position out of range.
  TWExpTxtWriter(const QString& fileName, int codePage, const QString& separator, int isTotal,
                 std::vector<TWExpLine> lines, TWExpAppend append);
  ~TWExpTxtWriter();

  // One value per line, the total lines' included (they only count). A
  // number too wide for its numeric column raises, naming the row, the line
  // and the value.
  void AddRow(const std::vector<TWExpValue>& values);
  int RowCount() const { return totals_.Rows(); }
  // The values the total line writes, one per line, in place of the sums
  // the writer keeps (a run that counts its totals itself).
  void SetTotalValues(const std::vector<TWExpValue>& values);
  void Finish();

  // The bytes of one line of the file, CR LF included (exposed for the
  // screens' sample and the tests).
  QByteArray LineBytes(const std::vector<TWExpValue>& values, bool totalLine, int rowNo);

 private:
  QByteArray encode(const QString& text, const TWExpLine& line) const;
  QByteArray column(const TWExpLine& line, int lineNo, const TWExpValue& value, int rowNo);

  QString fileName_;
  int codePage_;
  QString separator_;
  int isTotal_;
  std::vector<TWExpLine> lines_;
  TWExpAppend append_;
  TWExpTotals totals_;
  QByteArray rows_;
  struct Codec;
  std::unique_ptr<Codec> codec_;
};

class TBaseDBFMngr;
class TDBFRec;

class TWExpDBFWriter {
 public:
  // Opens the existing file with the method's code page (ded_CodePage 1 to
  // 4); raises EDBFError for a file that cannot be used.
  TWExpDBFWriter(const QString& fileName, int codePage, bool isTotal, std::vector<TWExpLine> lines, TWExpAppend append);
  ~TWExpDBFWriter();

  int FieldCount() const;
  // A value a column cannot hold raises, naming the row and the line.
  void AddRow(const std::vector<TWExpValue>& values);
  int RowCount() const { return totals_.Rows(); }
  // The values the total record writes, as the text writer's.
  void SetTotalValues(const std::vector<TWExpValue>& values);
  // Appends the records, or puts a new file of them in the old one's place
  // (a failure leaves the old file whole).
  void Finish();

 private:
  void fill(TDBFRec& rec, const std::vector<TWExpValue>& values, int rowNo);

  std::vector<TWExpLine> lines_;
  bool isTotal_;
  TWExpAppend append_;
  TWExpTotals totals_;
  std::unique_ptr<TBaseDBFMngr> dbf_;
  std::vector<std::unique_ptr<TDBFRec>> records_;
};
