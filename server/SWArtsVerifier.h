// Request 159: the operational vouchers of one other module (receipts and
// payments, inventory, sales, payroll) verified, all at once, into one new
// accounting voucher. In the request's transaction the server decides again
// what the voucher list checked: each source exists, belongs to the module,
// is operational, lies in the caller's departments (or the caller may verify
// other departments), shares one department with the others and with the
// new voucher, lies in the current fiscal year after the protection and
// final-posting dates and on or before the new voucher's date, and no other
// session holds its edit lock. The new voucher's date passes the caller's
// date rights (852, 853) and the same limit dates. The caller's facilities
// are the request handler's to check before.
//
// The new voucher is numbered by date as every new voucher is. The sources
// become verified by the caller and point to it (art_MstArtKey); their
// lines name it as their auxiliary voucher (tr_AuxArtKey), so that the
// line readers count them under it. Deleting it undoes all three
// (TVivURSrvWorker::ReleaseSubArts).
//
//   TSWArtsVerifier v(conn, caller);
//   v.Run(req.documentElement(), rep.documentElement());  // raises; replies Key, Num, NumInDept
#pragma once

#include "server/ArtWriter.h"

#include <QString>
#include <functional>
#include <vector>

class DbConnection;
class TDOMNode;

// Refusals, translated by the accounting error tables; each names the
// voucher it is about between braces.
inline constexpr char SSWArtOwnerMismatch[] = "_SWArtOwnerMismatch";
inline constexpr char SSWArtsDeptMismatch[] = "_SWArtsDeptMismatch";
inline constexpr char SSWArtsTargetDept[] = "_SWArtsTargetDept";
inline constexpr char SSWArtNotInCurrentFY[] = "_SWArtNotInCurrentFY";
inline constexpr char SSWArtDateAfterTarget[] = "_SWArtDateAfterTarget";
inline constexpr char SSWArtsNone[] = "_SWArtsNone";

struct TSWArtsCaller {
  // User number, facilities (date rights), today, the session's fiscal year
  // and the holder of a voucher's edit lock (kind 1).
  TArtWriter Writer;
  // The caller's date rights over the new voucher's date; raises.
  TArtDateRights DateRights;
  // Whether another session holds a lock of another kind (an inventory
  // sheet's), and who.
  std::function<bool(int kind, int key, QString& holder)> OtherLock;
  // The caller's departments, and whether he may verify any other.
  std::function<bool(int dept)> DeptAllowed;
  bool AnyDept = false;
};

class TSWArtsVerifier {
 public:
  TSWArtsVerifier(DbConnection& conn, TSWArtsCaller caller);
  void Run(const TDOMNode& req, const TDOMNode& reply);

 private:
  struct TSource {
    int Key = 0, Num = 0, NumInDept = 0, Dept = 0, State = 0, OwnerSW = 0;
    TDateTime Date = 0;
  };
  TSource readSource(int key);
  void checkSource(const TSource& s, int ows, int dept, TDateTime target);
  void checkLimits(TDateTime date, const QString& detail);
  void readFiscalYear();
  int insertTarget(const TDOMNode& req, TDateTime date, int dept);

  DbConnection& conn_;
  TSWArtsCaller caller_;
  TDateTime fyStart_ = 0, fyEnd_ = 0;
  TDateTime locked_ = 0, posted_ = 0;
};
