// The payroll voucher maker's two requests, answered on the server.
//
// 278 turns the codes and members of the candidate lines into accounts and
// detail accounts: every question an _ITEM under _ITEMS (FPL, TR, OpCode
// and Code, EnumKey or FixDetKey), every answer one in the same order
// (FPL, TR, OpCode, Error, Key, Code). The codes are looked up by
// parameters, one query per batch of distinct codes; the members and the
// staff details likewise by their keys. Nothing is written.
//
// 279 stores the voucher under _Art with its _Trans lines and marks the
// source records the key chunks name, in the request's one transaction: a
// refusal at any point leaves the database as it was. The server decides
// what the client cannot be trusted with: the caller's facilities for the
// voucher kind, the date (871, or 872 and then the date the maker offers:
// the end of the latest month of the marked records or the latest event
// date), another department (887), the fiscal year, protection and
// holidays; the accounts and details of the lines (no parent, none of
// another department); and the records marked, each of the voucher's
// department and still without a voucher, a chunk that marks fewer rows
// than its Count refusing the voucher. The lines go in by one bulk insert.
//
//   WArtRequests::Attach(seam);   // the accounting server module's seam
#pragma once

#include "server/ArtWriter.h"

#include <QString>
#include <functional>

class DbConnection;
class TDOMNode;
class TModuleSeam;

namespace WArtRequests {

inline constexpr int ResolveReqNo = 278;
inline constexpr int MakeArtReqNo = 279;

// The most questions one 278 carries, and keys one chunk of 279.
inline constexpr int MaxResolveItems = 100000;
inline constexpr int MaxChunkKeys = 100;

// The voucher kinds (art_WageKind) and the facility of each.
enum TWageArtKind : int { wakSalary = 0, wakBackPay = 1, wakFree = 2, wakTrans = 3, wakFreeTrans = 4 };
int WageKindFacility(int wageKind);
inline constexpr int AnyDateFacility = 871;
inline constexpr int DefaultDateFacility = 872;
inline constexpr int OtherDeptFacility = 887;
inline constexpr int HolidayFacility = 6;

// The answers' errors of 278.
enum TResolveError : int { reOk = 0, reNotFound = 1, reNotOperational = 2, reNoMember = 3 };

// A marked record that another user vouchered, deposted or moved since the
// report was read.
inline constexpr char SWArtRecordsChanged[] =
    "در اثر فعاليت ساير کاربران، يکي از سطرهاي علامتگذاري شده از اين پس فاقد شرايط لازم براي تشکيل سند ميباشد. "
    "لطفا گزارش اصلي را بازخواني (Refresh) کنيد و مجددا اقدام به علامتگذاري سطرها و تشکيل سند نماييد.";

// The statements the last 279 of the process ran itself (the bulk insert
// counted once), for the tests and the benchmark.
int LastStatementCount();

// The caller of 279 as the server module sees him.
struct TWArtCaller {
  // Full use of payroll, by a user of his own.
  bool PayrollWriter = false;
  // User number, facilities, today and the session's fiscal year.
  TArtWriter Writer;
  // The voucher write path's rules over a new draft's date.
  TArtStoredRules StoredRules;
  std::function<bool(int dept)> DeptAllowed;
  // The restricted event kinds given to the caller.
  std::function<bool(int kind)> KindGranted;
};

// The requests' work in the caller's transaction; raise their refusals.
void Resolve(DbConnection& conn, const TDOMNode& request, const TDOMNode& reply);
void MakeArt(DbConnection& conn, const TWArtCaller& caller, const TDOMNode& request, const TDOMNode& reply);

void Attach(TModuleSeam& seam);

}  // namespace WArtRequests
