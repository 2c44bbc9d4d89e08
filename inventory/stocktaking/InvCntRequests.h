// The stock-taking editor's tools on many lines at once: add goods by code
// range, name or code pattern (175) or by goods set (176), each goods item
// that is on no sheet of the warehouse yet; fill one count series from
// another or from the value the others agree on (177), empty count series
// (178), and set empty final counts to zero (317).
//
// The client names the lines by a condition it wrote over the editor's
// lines (the columns and joins of the lines' definition). The server runs
// it only as one clause of a select of line keys that the server builds
// around it, limited to the lines of the sheet the request names, on the
// read-only connection whose reads are confined to what the caller may
// read. Every change is the server's own: the chosen lines are updated by
// key, with parameters, in the call's transaction. The caller must hold the
// sheet's edit lock (kind 4) and the facility of the counts written (522
// for the first three, 523 for the final one); adding goods needs 521 and
// either of them. The client's FrameWhereClause of 175 and 176 is not
// used: the lines added are the goods' own.
//
//   AddInvCntCountRequests(seam, caller);   // in the module's registration
#pragma once

#include "inventory/stocktaking/InvCntRules.h"

#include "platform/rtl/DateTime.h"

class DbConnection;
class TModuleSeam;
class TVivURSrvDM;

inline constexpr int InvCntInsertMultiMatReqNo = 175;
inline constexpr int InvCntInsertSetMatsReqNo = 176;
inline constexpr int InvCntCopyColReqNo = 177;
inline constexpr int InvCntClearColReqNo = 178;
inline constexpr int InvCntFCNullToZeroReqNo = 317;
// The facilities of the first three counts and of the final one.
inline constexpr int InvCntCountsFacility = 522, InvCntFinalFacility = 523;
// Lines added or removed.
inline constexpr int InvCntEditFacility = 521;
// The transactions of opening stock, which request 175's activity choice 2
// leaves out.
inline constexpr int InvOpeningTransKind = 37;

// The bits of request 178's CntsToNull.
enum : int { CntNull1 = 1, CntNull2 = 2, CntNull3 = 4, CntNullFinal = 8 };

// Request 177's source: the value the other counts have in common, or a
// count series.
enum : int { CntSrcCommon = 0 };

inline constexpr char SInvCntReqBadArgs[] = "Sys Error: invalid count series in a stock-taking request";
inline constexpr char SInvCntReqBadScope[] =
    "Sys Error: the lines' condition of a stock-taking request is not one clause";
inline constexpr char SInvCntReqNoSheet[] = "برگه شمارش يافت نشد (يا حذف شده است).";

void AddInvCntCountRequests(TModuleSeam& seam, TCntCaller caller);

// Refuses unless the caller reads the sheet and holds its edit lock while
// no other session does.
void InvCntNeedSheetLock(TVivURSrvDM& dm, const TCntCaller& caller, int sheet);

// The start of the fiscal year a sheet's date falls in, by the system's
// books: the first day of the stock the sheet is compared with.
TDateTime InvCntFiscalYearStart(DbConnection& conn, TDateTime date);
