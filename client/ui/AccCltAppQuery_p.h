// What the accounting object's lookups and queries share: free SQL on the
// request dataset with typed parameters, read one row and closed again.
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>
#include <vector>

class TOrvaCltApp;
class TField;

struct TQueryParam {
  TFieldType Type;
  QVariant Value;
};
inline TQueryParam qpInt(int v) { return {TFieldType::ftInteger, v}; }
inline TQueryParam qpText(const QString& v) { return {TFieldType::ftWideString, v}; }
inline TQueryParam qpDate(TDateTime v) { return {TFieldType::ftDateTime, double(v)}; }
using TQueryParams = std::vector<TQueryParam>;

// Opens the request dataset on the statement (without its "select") and
// closes it when the scope ends, also on error.
class TReqQuery {
 public:
  TReqQuery(TOrvaCltApp& app, const QString& sql, const TQueryParams& params = {});
  ~TReqQuery();
  TReqQuery(const TReqQuery&) = delete;
  TReqQuery& operator=(const TReqQuery&) = delete;
  bool HasRow() const;
  bool Eof() const;
  void Next();
  // Columns of the current row: null reads 0, empty or false.
  int Int(int col) const;
  QString Text(int col) const;
  double Float(int col) const;
  // A money column. Free SQL reaches the client untyped, so a stored amount
  // (or a sum of one) arrives as its count of ten-thousandths; Float would
  // read it 10,000 times too large.
  Currency Money(int col) const;
  bool IsNull(int col) const;
  // A date column (aggregates of SQLite answer the stored text).
  TDateTime Date(int col) const;

 private:
  TField* field(int col) const;
  TOrvaCltApp& app_;
};
