// Saving a discrepancy statement (request 149): a row of _Recons from the
// request's attributes and, in _ReconTranses, the lines still outstanding:
// the voucher lines the client's SQL selects and the statement lines its
// XSQL selects. Both are the client's "from ... where ..." texts (the
// parameter objects that build them stay on the client); they run only as
// reads on the read-only connection, behind the server's own select list.
// Every row is written by the server's own prepared statements on the
// call's connection, so a failure anywhere leaves nothing of the statement.
// Each line read is judged by the statement it is saved under: a voucher
// line of another account, detail or currency, or a bank statement line of
// another account's (or detail's, or currency's) statement, refuses the
// whole save.
//
//   TReconSaver saver(dm.Connection(), dm.ReadOnlyConnection(), req.documentElement());
//   const int key = saver.Run();   // rc_Key
//   RegisterReconSaver(dm);        // request 149 on a server module
//
// Voucher lines are saved with the emphasised number the request names
// (FNI: 0 due, 1 reference, 2 referral number) and its date, the voucher's
// number and date, the line's descriptions and its signed amount (debit
// positive; the currency amount when the statement is not in the main
// currency). Statement lines keep their own numbers, dates, descriptions
// and signed amount.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>
#include <vector>

class DbConnection;
class TDOMNode;
class TOrvaVQSrvDM;

inline constexpr char SReconNoDate[] = "تاريخ صورت مغايرت تعيين نشده است.";
inline constexpr char SReconNoExtDate[] = "تاريخ صورتحساب تعيين نشده است.";
inline constexpr char SReconBadSelection[] = "Sys Error: %s must be one \"from ... where\" text";
inline constexpr char SReconForeignLine[] = "Sys Error: %s selects a line of another account or currency";
inline constexpr char SReconBadValue[] = "Sys Error: invalid %s in the discrepancy statement";

class TReconSaver {
 public:
  // Attributes that cannot make a statement raise here, before any query.
  TReconSaver(DbConnection& conn, DbConnection& readConn, const TDOMNode& request);

  // Reads the outstanding lines, writes the statement and its lines;
  // answers the new statement's key.
  int Run();

  // The two reads in the backend's dialect (for the tests).
  QString TransSQL() const;
  QString ExtSQL() const;

  struct TLine {
    bool IsExt = false;
    int Num = 0;
    QVariant RefNum;  // null when none
    TDateTime Date = 0;
    TDateTime RefDate = 0;  // 0 when none
    QString Desc, ODesc;
    Currency Amount;
  };

 private:
  QString read(const QString& selectList, const QString& fromWhere, const char* name) const;
  void readLines(std::vector<TLine>& lines) const;

  DbConnection& conn_;
  DbConnection& readConn_;
  int accKey_ = 0, detKey_ = 0, currUnit_ = 0, bitNum_ = 0, fni_ = 0, balRem_ = 0;
  bool mainCurr_ = true;
  QString sql_, xsql_, desc_, note_;
  TDateTime date_ = 0, xDate_ = 0;
  Currency rem_, xRem_;
};

// Request 149 on the module, in process and on vivur-server (the
// reconciliation's server registration calls it): the caller needs the
// reconciliation workspace's facility 287.
void RegisterReconSaver(TOrvaVQSrvDM& dm);
