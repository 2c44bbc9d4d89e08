// The numbered requests of the administration tool, answered by the server
// module on both roads: in process through the local broker (the window of
// the client, on the account's local data folder) and by vivur-server over
// HTTP (the stand-alone window). They need no program session: the caller
// is the account the transport authenticated, or in process the account
// running the program. Every handler but the caller's own question checks
// on the server that the caller is an administrator, and takes database
// names only from the server's own list.
//
//   AdminReqCaller       -> Admin (0/1), User; Engine for an administrator
//   AdminReqEngine       -> Engine, Ver, Major, MinMajor
//   AdminReqDatabases    [DBN: only that one] -> DBS/DB (DBName, Unreadable
//                           or CName, Ver, StDate, FDate, PDate); the base
//                           databases are left out
//   AdminReqDBVersion    DBN -> Ver
//   AdminReqReadSysInf   DBN -> one attribute per field of TSysInfRec
//   AdminReqWriteSysInf  DBN, the fields
//   AdminReqReadLogo     DBN -> Found, Logo (base64)
//   AdminReqWriteLogo    DBN, Logo (base64; empty clears it)
//   AdminReqCurrencies   DBN -> CUS/CU (Num, Name)
//
// Texts travel escaped (EscapeXMLText, read back by GetXMLAttrStr); dates
// as day numbers, an empty date as no attribute.
#pragma once

#include "admin/DbAdmin.h"
#include "admin/SysInfRec.h"

#include <QString>

class TDOMDocument;
class TDOMNode;
class TOrvaVQSrvDM;

// The block of the administration tool's request numbers.
enum : int {
  AdminReqFirst = 601,
  AdminReqCaller = 601,
  AdminReqEngine = 602,
  AdminReqDatabases = 603,
  AdminReqDBVersion = 604,
  AdminReqReadSysInf = 605,
  AdminReqWriteSysInf = 606,
  AdminReqReadLogo = 607,
  AdminReqWriteLogo = 608,
  AdminReqCurrencies = 609,
  AdminReqLast = 649,
};

// Error numbers of their answers.
enum : int {
  // The engine cannot be reached; the text is the engine's error.
  AdminErrEngineDown = 650,
  // The database is not listed, or has no system information.
  AdminErrNotFound = 651,
  // The caller is not an administrator.
  AdminErrNotAdmin = 652,
};

inline constexpr char AdminDBNAttr[] = "DBN";
inline constexpr char AdminLogoAttr[] = "Logo";

// The base databases: the accounting window's shipped definitions and the
// shadow copy of its refresh. The lists leave them out.
inline constexpr char SVivURZeroDBName[] = "_VivURZeroPelo";
inline constexpr char SVivURShadowZeroDBName[] = "_VivUR_ZeroShadow";
bool IsBaseDatabaseName(const QString& name);

// The largest logo stored, in bytes.
inline constexpr int AdminMaxLogoBytes = 8 * 1024 * 1024;
inline constexpr char SLogoTooLarge[] = "فايل تصوير آرم شركت بسيار بزرگ است (حداكثر %d مگابايت).";

// A record's fields as attributes of an element, and back; a missing
// attribute leaves the field at its default.
void WriteSysInfXML(const TSysInfRec& rec, const TDOMNode& element);
TSysInfRec ReadSysInfXML(const TDOMNode& element);
// A list row as an element, and back.
void WriteDBListRowXML(const TDBListRow& row, const TDOMNode& element);
TDBListRow ReadDBListRowXML(const TDOMNode& element);

// Registers the handlers on a server module (the in-process one and each of
// vivur-server's).
void RegisterAdminRequests(TOrvaVQSrvDM& dm);
