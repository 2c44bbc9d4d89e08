// Typed values that travel into and out of the database: parameters of a
// command and the fields of a cursor row.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class QVariant;

enum class DbBackend { SQLite, PostgreSQL };

// Storage kinds. Money is stored as BIGINT ten-thousandths and reads back as
// LargeInt: the caller that knows a column holds money asks toCurrency().
enum class DbType { Null, Boolean, Integer, LargeInt, Currency, Float, DateTime, Text, AnsiText, Blob };

class DbValue {
 public:
  DbValue() = default;  // null
  DbValue(int v) : t_(DbType::Integer), i_(v) {}
  DbValue(long v) : t_(DbType::LargeInt), i_(v) {}
  DbValue(long long v) : t_(DbType::LargeInt), i_(v) {}
  DbValue(bool v) : t_(DbType::Boolean), i_(v ? 1 : 0) {}
  DbValue(double v) : t_(DbType::Float), d_(v) {}
  DbValue(Currency v) : t_(DbType::Currency), i_(v.raw()) {}
  DbValue(const QString& v) : t_(DbType::Text), s_(v) {}
  DbValue(const char* v) : t_(DbType::Text), s_(QString::fromUtf8(v)) {}

  static DbValue null() { return DbValue(); }
  static DbValue fromDateTime(TDateTime v);
  // 8-bit text in the program's code page; stored as (Unicode) text.
  static DbValue fromAnsi(const QByteArray& v);
  static DbValue fromBlob(const QByteArray& v);
  // Null for an invalid or null QVariant; Currency and QDateTime are kept.
  static DbValue fromVariant(const QVariant& v);

  DbType type() const { return t_; }
  bool isNull() const { return t_ == DbType::Null; }

  // Conversions raise EConvertError when the value cannot be read as asked;
  // null reads as 0, empty text or an empty array.
  int64_t toInt64() const;
  int toInt() const;
  bool toBool() const;
  double toDouble() const;
  // An integer is the stored count of ten-thousandths; a float or a text is
  // an amount and is rounded to four decimals.
  Currency toCurrency() const;
  // A float is a TDateTime, a text the ISO form "YYYY-MM-DD HH:MM:SS.zzz".
  TDateTime toDateTime() const;
  QString toString() const;
  QByteArray toAnsi() const;
  QByteArray toBytes() const;
  QVariant toVariant() const;

  bool operator==(const DbValue& o) const;

 private:
  DbType t_ = DbType::Null;
  int64_t i_ = 0;
  double d_ = 0;
  QString s_;
  QByteArray b_;
};

// Name of a type for messages ("LargeInt").
QString DbTypeName(DbType t);
