// dBase (III-style) files of bank statements, payroll exchange and the older
// DOS programs: read record by record and field by field, emptied and
// appended to under the file's own header and field list (never created).
// Text fields hold Persian in code page 1256 or in a DOS code standard.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFile;
class TCodeConvertor;
class TStringList;
class TUnicodeCnv;

// Refusals of a damaged or unusable file and failed writes.
VIVUR_DECLARE_EXCEPTION(EDBFError, Exception);

enum class TDateCalendar { Christian, Solar };

struct TDBFField {
  QByteArray Name;  // the 11 bytes as stored
  char Type = 0;
  int Offset = 0;   // in the record, the flag byte being 0
  int Length = 0;
  int Decimals = 0;
};

class TBaseDBFMngr;

// One record's bytes. Built for writing it starts blank, flag byte included,
// as dBase readers expect of a live record with empty fields.
class TDBFRec {
 public:
  explicit TDBFRec(TBaseDBFMngr& mngr);

  void Clear();
  bool IsDeleted() const;
  // Field n (1-based) without leading and trailing blanks and zero bytes.
  QByteArray GetFieldRaw(int n) const;
  // Numbers that do not fit their field raise EDBFError; text is cut.
  void SetFieldText(int n, const QString& text, bool latinDigits, bool reverse);
  void SetFieldNum(int n, double value);
  // Bytes as they are, cut or blank-padded to the field (dates "yyyymmdd").
  void SetFieldRaw(int n, const QByteArray& bytes);

  const QByteArray& Buffer() const { return buf_; }
  TBaseDBFMngr& Manager() const { return mngr_; }

 private:
  friend class TBaseDBFMngr;
  void PutField(const TDBFField& f, const QByteArray& bytes);
  TBaseDBFMngr& mngr_;
  QByteArray buf_;
};

using TDBFRecList = std::vector<std::unique_ptr<TDBFRec>>;

class TBaseDBFMngr {
 public:
  static constexpr int MaxFields = 255;
  static constexpr int MaxRecordLength = 65000;

  // Reads and checks the header and field list; raises EDBFError with the
  // reason, and EArgumentError for a code standard outside 0..3.
  TBaseDBFMngr(const QString& fileName, int codeStd);
  ~TBaseDBFMngr();
  TBaseDBFMngr(const TBaseDBFMngr&) = delete;
  TBaseDBFMngr& operator=(const TBaseDBFMngr&) = delete;

  // Counted: only the first open opens, only the last close closes.
  bool OpenFile();
  bool CloseFile();

  const QString& FileName() const { return fileName_; }
  int CodeStd() const { return codeStd_; }
  int FieldCount() const { return int(fields_.size()); }
  int RecordLength() const { return recordLength_; }
  int HeaderLength() const { return headerLength_; }
  // "Unknown" outside the fields, "تعيين نشده" for 0.
  QString GetFieldName(int n) const;
  char GetFieldType(int n) const;  // 0 outside the fields
  int GetFieldLength(int n) const;
  const TDBFField* Field(int n) const;
  static void GetFieldNames(const QString& fileName, int codeStd, TStringList& names);
  int GetRecordCount() const;

  // Reads record n (1-based) into the current record. A failure is told
  // through OnMessage and answers false; nothing is raised.
  bool ReadRecord(int n, bool& deleted);
  const TDBFRec& CurrentRecord() const { return *rec_; }

  QString GetFieldText(int n, bool latinDigits, bool reverse) const;
  QString BytesToText(const QByteArray& bytes, bool latinDigits) const;
  QString GetFieldAsString(int n, bool reverse) const;

  // Typed reads of the current record; 0 for a number outside the fields or
  // an empty field. A value that is not a number raises EConvertError naming
  // the field and the value.
  int GetFieldAsInteger(int n, bool parentheses) const;
  int64_t GetFieldAsInt64(int n, bool parentheses) const;
  Currency GetFieldAsCurrency(int n, bool parentheses) const;
  double GetFieldAsFloat(int n, bool parentheses) const;
  TDateTime GetFieldAsDate(int n, int order, TDateCalendar calendar, bool separated, bool sixDigits) const;
  TDateTime GetFieldAsDateTime(int n, int order, TDateCalendar calendar, bool separated,
                               bool sixDigits) const;
  TDateTime GetFieldAsTime(int n) const;
  double GetFieldAsDuration(int n) const;

  // Writing: raise EDBFError on failure; a failed append leaves the records
  // written before it, counted by the header.
  void ClearRecords();
  void AppendRecords(const TDBFRecList& records);
  // The file with these records in place of its own: a whole new file is
  // written beside it and takes its place at the end, so that a failure
  // leaves the old file as it was. A link is not followed: the path must
  // name a regular file. Not while the file is held open.
  void ReplaceRecords(const TDBFRecList& records);

  // Shared with the text importers. The number conversions give 0 for an
  // empty text and raise EConvertError for one that is not a number (too
  // large for the type included).
  static void SplitDigitGroups(const QString& text, QString& group1, QString& group2, QString& group3);
  static QString NormalizeNumberText(const QString& text, bool parentheses);
  static int StrToIntValue(const QString& text, bool parentheses);
  static int64_t StrToInt64Value(const QString& text, bool parentheses);
  static Currency StrToAmountValue(const QString& text, bool parentheses);
  static double StrToFloatValue(const QString& text, bool parentheses);
  // Part orders 0..5: y/m/d, y/d/m, m/y/d, m/d/y, d/m/y, d/y/m.
  static TDateTime StrToDateValue(const QString& text, int order, TDateCalendar calendar, bool separated,
                                  bool sixDigits);
  static TDateTime StrToTimeValue(const QString& text);
  // The sign, digits and decimal point of a number column's text (Persian
  // and Arabic digits read as digits); empty when it holds no digit.
  static QString NumberTextOf(const QString& text);
  // Text as the bytes of a code standard: code page 1256 for Windows; for
  // the DOS standards reordered and shaped through Iran System, Latin digits
  // before the page conversion, the reversal after it.
  static QByteArray DOSTextBytes(int codeStd, TUnicodeCnv& unicodeCnv, const TCodeConvertor& codeCnv,
                                 const QString& text, bool latinDigits, bool reverse);
  QByteArray TextToBytes(const QString& text, bool latinDigits, bool reverse) const;
  // The other way: bytes of a code standard as text (Windows through code
  // page 1256; a DOS standard through Iran System, its digits byte for byte
  // when latinDigits, else in logical order with the program's spelling).
  static QString DOSBytesToText(int codeStd, TUnicodeCnv& unicodeCnv, const TCodeConvertor& codeCnv,
                                const QByteArray& bytes, bool latinDigits);
  static double StrToDurationValue(const QString& text);

  // Shows the plain messages of read failures (the screen layer sets it).
  std::function<void(const QString&)> OnMessage;

 protected:
  void WriteRecord(const TDBFRec& rec);
  void FinishWrite();

 private:
  friend class TDBFRec;
  class OpenGuard;
  void ShowMessage(const QString& text) const;
  uint32_t HeaderRecordCount() const;
  void SetHeaderRecordCount(uint32_t count);
  void WriteAt(qint64 pos, const QByteArray& bytes, const QString& failure);
  // Converts a field's text with a number parser, naming field and value
  // when it fails.
  template <typename T>
  T ParseField(int n, bool parentheses, T (*parse)(const QString&, bool)) const;

  QString fileName_;
  std::unique_ptr<QFile> file_;
  int openCount_ = 0;
  QByteArray header_;  // the 32 bytes as read, record count kept current
  int headerLength_ = 0;
  int recordLength_ = 0;
  std::vector<TDBFField> fields_;
  std::unique_ptr<TDBFRec> rec_;
  int codeStd_ = 0;
  std::unique_ptr<TCodeConvertor> codeCnv_;
  std::unique_ptr<TUnicodeCnv> unicodeCnv_;
};
