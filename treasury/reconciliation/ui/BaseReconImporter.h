// The statement importers: they read a bank's file with a statement import
// definition (AccExTrImpDef.h) and give, row by row, the values of the
// statement-line fields. The base turns a column's source text into a
// number, an amount or a date and the amount columns of the definition's
// amount kind into a debit and a credit; the text importers read a whole
// text file (single-byte in the definition's code page, or UTF-16 with its
// byte order mark, left as it is) and cut a data line into values by fixed
// columns or by a separator; the dBase importer reads the fields of a
// record with the dBase reader.
//
// The import loop appends one line per source row in the statement's date
// range to the statement lines' dataset and posts it; a row that cannot be
// filled or posted asks whether to go on. It runs under a stoppable wait
// form with the lines' controls disabled and the definition module's
// importing flag set, all restored on every way out:
//
//   TExtTransesDBFImporter::ImportDBF(lines, batchKey, batchNum, st, end, def, path, false);
//
//   TExtTransesSepTextImporter imp(def, reverseAmounts);
//   imp.LoadFile(path);                       // refuses a file above the size limit
//   for (int n = 0; n < imp.DataLineCount(); ++n) {
//     imp.SetDataLine(n);
//     TDateTime date = imp.GetDate(afnDate);
//     Currency deb, cre;
//     imp.GetAmounts(deb, cre);
//   }
#pragma once

#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QByteArrayList>
#include <QStringList>
#include <functional>
#include <memory>

class TAccExTrImpDef;
class TAccExTrImpDefField;
class TBaseDBFMngr;
class TDataSet;
class TField;
class TWaitForm;

// The user's answer to a row that could not be read: true goes on with the
// other rows. The question names the error (SImportRowErrorQuestion).
using TImportRowQuestion = std::function<bool(const QString& question)>;
QString ImportRowErrorQuestion(const QString& error);
// The question as a Yes/No message box; yes goes on.
bool AskImportRowQuestion(const QString& question);

inline constexpr char SImportDBFCaption[] = "فراخواني صورتحساب DBF";
inline constexpr char SImportTextCaption[] = "فراخواني صورتحساب از فايل متني";
inline constexpr char SImportLinesCount[] = "فراخواني سطرها (تعداد: %1)";
inline constexpr char SDBFHasNoData[] = "فايل DBF فاقد اطلاعات ميباشد";
inline constexpr char STextHasNoData[] = "فايل متني فاقد اطلاعات ميباشد";

class TBaseReconImporter {
 public:
  TBaseReconImporter(TAccExTrImpDef& def, bool reverseAmounts) : def_(def), reverseAmounts_(reverseAmounts) {}
  virtual ~TBaseReconImporter() = default;

  // ---- in this order ----
  // The source text of a field of the current row after conversion;
  // digitsOnly reads numbers and dates.
  virtual void GetText(int accFieldNum, bool reverse, QString& text, bool digitsOnly) = 0;
  virtual int GetInteger(int accFieldNum);
  // Source amounts are in hundredths: 1234567 is 12,345.67.
  virtual Currency GetAmount(int accFieldNum);
  virtual TDateTime GetDate(int accFieldNum);

  // The debit and credit of the current row by the amount kind, swapped
  // when the amounts are reversed (the bank's debit is the company's
  // credit).
  void GetAmounts(Currency& deb, Currency& cre);

  // What the import loop writes with each line.
  int BatchKey = 0;
  int BatchNum = 0;
  TDateTime RangeStart = 0;
  TDateTime RangeEnd = 0;
  // The statement lines' dataset (not owned).
  TDataSet* Lines = nullptr;
  int SourceCount = 0;
  int NextLoadOrder = 0;
  int RowCounter = 0;

 protected:
  // The import loop over SourceCount rows. ReadRow makes row `ordinal`
  // (1-based) current and answers false when the source cannot be read
  // (the reader has told why); `live` is false for a row to skip (a
  // deleted record).
  void RunImportLoop(const QString& caption);
  virtual bool ReadRow(int ordinal, bool& live) = 0;
  // The smallest and largest date of item 2 over the SourceCount rows (0
  // and 0 when none); a row whose date cannot be read asks: yes skips it,
  // any other answer ends the scan with what was read.
  void ScanDates(TDateTime& first, TDateTime& last, const TImportRowQuestion& ask);
  // Fills the dataset's current (appended) row from the current source row.
  void FillLine();
  void SetTarget(TDataSet& lines, int batchKey, int batchNum, TDateTime rangeStart, TDateTime rangeEnd);

  // The definition's column of a field; raises when it has none.
  TAccExTrImpDefField& FieldByNum(int accFieldNum) const;
  // Hundredths of the source to the amount, rounded to four decimals.
  static Currency FromHundredths(Currency source);

  TAccExTrImpDef& def_;
  bool reverseAmounts_ = false;
  // The lines' description fields; null when the dataset lacks them.
  TField* descField_ = nullptr;
  TField* oDescField_ = nullptr;
};

// A dBase file's records: field SrcIndex of the current record. A field of
// type D is read as year, month and day without separators.
class TExtTransesDBFImporter : public TBaseReconImporter {
 public:
  // Opens the file with the definition's code page; raises for a file the
  // reader refuses.
  TExtTransesDBFImporter(TAccExTrImpDef& def, bool reverseAmounts, const QString& fileName);
  ~TExtTransesDBFImporter() override;

  static void ImportDBF(TDataSet& lines, int batchKey, int batchNum, TDateTime rangeStart, TDateTime rangeEnd,
                        TAccExTrImpDef& def, const QString& fileName, bool reverseAmounts);
  // The smallest and largest date of the live records (0 and 0 when none);
  // a record whose date cannot be read asks the question: yes skips it,
  // any other answer ends the scan with what was read.
  static void ScanDBFDateRange(TDateTime& first, TDateTime& last, const QString& fileName, TAccExTrImpDef& def,
                               const TImportRowQuestion& ask = &AskImportRowQuestion);

  bool ReadRow(int n, bool& live) override;
  int RecordCount() const;

  void GetText(int accFieldNum, bool reverse, QString& text, bool digitsOnly) override;
  int GetInteger(int accFieldNum) override;
  Currency GetAmount(int accFieldNum) override;
  TDateTime GetDate(int accFieldNum) override;

 private:
  std::unique_ptr<TBaseDBFMngr> mngr_;
};

class TBaseTextImporter : public TBaseReconImporter {
 public:
  // A text file is read whole: one above this size is refused unread.
  static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

  TBaseTextImporter(TAccExTrImpDef& def, bool reverseAmounts);
  ~TBaseTextImporter() override;

  // Reads the file's lines; raises for a missing or too large file.
  void LoadFile(const QString& fileName);
  bool IsWideText() const { return wide_; }
  int LineCount() const { return int(wide_ ? wideLines_.size() : byteLines_.size()); }
  // (lines - TopSkip - BottomSkip) div (RowSkip + 1), never below 0.
  int DataLineCount() const;
  // The line of data line n (0-based): TopSkip + n * (RowSkip + 1).
  int DataLineIndex(int n) const;
  void SetDataLine(int n);

  // The smallest and largest date of the file's data lines (0 and 0 when it
  // holds none). A line whose date cannot be read asks the question: yes
  // skips it, any other answer ends the scan with what was read.
  static void ScanTextDateRange(TBaseTextImporter& importer, TDateTime& first, TDateTime& last, const QString& fileName,
                                const TImportRowQuestion& ask);
  // Reads the whole file (hourglass cursor meanwhile) and runs the import
  // loop over its data lines with the given importer.
  static void ImportText(TBaseTextImporter& importer, TDataSet& lines, int batchKey, int batchNum, TDateTime rangeStart,
                         TDateTime rangeEnd, const QString& fileName);

  void GetText(int accFieldNum, bool reverse, QString& text, bool digitsOnly) override;

 protected:
  bool ReadRow(int ordinal, bool& live) override;
  // The raw value of a column in the current line.
  virtual QByteArray ByteValue(const TAccExTrImpDefField& f) const = 0;
  virtual QString WideValue(const TAccExTrImpDefField& f) const = 0;

  QByteArray line_;
  QString wideLine_;

 private:
  QByteArrayList byteLines_;
  QStringList wideLines_;
  bool wide_ = false;
  TCodeConvertor codeCnv_;
  TUnicodeCnv unicodeCnv_;
};

// Columns by character position: SrcStart for SrcLen characters, trimmed.
class TExtTransesFixTextImporter : public TBaseTextImporter {
 public:
  using TBaseTextImporter::TBaseTextImporter;

 protected:
  QByteArray ByteValue(const TAccExTrImpDefField& f) const override;
  QString WideValue(const TAccExTrImpDefField& f) const override;
};

// Columns by separator: the SrcIndex-th value, trimmed, except the last
// value of a line, which is taken as it stands.
class TExtTransesSepTextImporter : public TBaseTextImporter {
 public:
  using TBaseTextImporter::TBaseTextImporter;

 protected:
  QByteArray ByteValue(const TAccExTrImpDefField& f) const override;
  QString WideValue(const TAccExTrImpDefField& f) const override;
};
