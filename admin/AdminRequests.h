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
//   AdminReqUpgrade      DBN; Op = 0 upgrades the database to the program's
//                        version (and completes a schema made by an earlier
//                        build), Op = 1 only tells its state; GoOn holds one
//                        bit for each convertor of version 102 whose failure
//                        the user passes over; IgnoreSpace = 1 goes on
//                        although the free disk space is short.
//                        -> Ver (the version now), FromVer, Stale = 1 when
//                        the schema lacks what this program's scripts make;
//                        when nothing was done, Ask with AskIdx (a convertor
//                        failed: ask the user, then send again with its bit
//                        in GoOn), SpaceWarn (ask, then send again with
//                        IgnoreSpace) or Aborted = 1 (a check refused; its
//                        memo says why); MEMO elements (Cap, Line, Text) for
//                        the memo dialog; Warn after a committed upgrade;
//                        Added lists what completed the schema, one a line.
//                        The database is closed to other sessions meanwhile.
//   AdminReqSchemaCheck  DBN -> Missing: what the database lacks of its
//                        version's schema, one a line; a MEMO element with
//                        the inventory sheets whose price or difference
//                        reference lies in another fiscal year
//   AdminReqInstallBase  builds the base database, in place of the one there
//   AdminReqNewDatabase  DBN (the new name); Op = 1 only checks the name:
//                        -> Dup = 1 when the server lists it, Conflict = the
//                        file (or database) that keeps it from being made;
//                        Op = 0 also takes the fields of TSysInfRec and makes
//                        the database from the base one
//   AdminReqDetach       DBN -> Where (the detached file, or the name)
//   AdminReqDetached     -> DET elements (Name): the detached databases
//   AdminReqAttach       DBN (the name to list it under) and Detached (a
//                        detached database's name), or Data and Wal (base64
//                        of a database file and its log; SQLite only)
//   AdminReqDrop         DBN: the database and its files
//   AdminReqRename       DBN, NewDBN
//   AdminReqCheck        DBN -> ERR elements (Text), Note; a MEMO element
//                        as the schema check gives it
//   AdminReqReindex      DBN; the database is closed to other sessions
//                        meanwhile
//   AdminReqBackup       DBN, File, Title, SNS (1: only on this server), PW
//                        (empty: unprotected) -> Taken; the backup goes into
//                        the server's backup log (BackupLog.h)
//   AdminReqIdentifyBackup File, DBN (the current database, may be empty)
//                        -> Title, Desc, DBName, Server, Created, Taken,
//                        Engine, Major, Prot, SrvDiff, DBDiff
//   AdminReqVerifyBackup File, PW
//   AdminReqRestore      DBN, File, PW; the database's sessions end, it is
//                        closed to other sessions meanwhile, and the restore
//                        is refused while any connection to it remains
//   AdminReqRefreshDefs  DBN, Opt (the option bits), Inst (1: the stored
//                        instances too), Shadow (1: from the shadow base)
//   AdminReqStatistics   DBN -> FDate, StDate, PDate, LDate, ADate, BDate,
//                        WLatin, WYear, WMonth, Files (one a line); F
//                        elements (Name, V: the counts joined by ",")
//   AdminReqDocuments    DBN; Op = 0: -> CName, StDate, FDate, PDate,
//                        LDate, Last (the latest document date) and Y
//                        elements (Start), the fiscal years up to it;
//                        Op = 1 counts, Op = 2 deletes the documents of the
//                        year of index Year, or of all years (Year = -1):
//                        -> Start, End, N (the nine counts joined by ",").
//                        The server works the range out itself; a deletion
//                        is logged with who asked, the database, the range
//                        and the counts.
//
// File: with a backup folder set (vivur-server's machine setting
// BackupFolder) a plain file name inside it; without one (the program's
// in-process server, the user's own account) an absolute path.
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
  AdminReqUpgrade = 610,
  AdminReqSchemaCheck = 611,
  AdminReqInstallBase = 630,
  AdminReqNewDatabase = 631,
  AdminReqDetach = 632,
  AdminReqDetached = 633,
  AdminReqAttach = 634,
  AdminReqDrop = 635,
  AdminReqRename = 636,
  AdminReqCheck = 637,
  AdminReqReindex = 638,
  AdminReqBackup = 639,
  AdminReqIdentifyBackup = 640,
  AdminReqVerifyBackup = 641,
  AdminReqRestore = 642,
  AdminReqRefreshDefs = 643,
  AdminReqStatistics = 644,
  AdminReqDocuments = 645,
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
  // A new name the server lists already.
  AdminErrDuplicate = 657,
  // The base database is missing.
  AdminErrNoBase = 658,
  // A backup file that is damaged, foreign, or may not be restored here;
  // the text says why.
  AdminErrBackup = 659,
  // The password of a protected backup is wrong.
  AdminErrBackupPassword = 660,
  // The database is in use: the restore, drop, detach or rename changed
  // nothing.
  AdminErrInUse = 661,
};

inline constexpr char AdminDBNAttr[] = "DBN";
inline constexpr char AdminLogoAttr[] = "Logo";
inline constexpr char AdminNewDBNAttr[] = "NewDBN";
inline constexpr char AdminDetachedAttr[] = "Detached";
inline constexpr char AdminDataAttr[] = "Data";
inline constexpr char AdminWalAttr[] = "Wal";
inline constexpr char UpgradeOpAttr[] = "Op";
inline constexpr char UpgradeGoOnAttr[] = "GoOn";
inline constexpr char UpgradeIgnoreSpaceAttr[] = "IgnoreSpace";
inline constexpr char UpgradeVersionAttr[] = "Ver";
inline constexpr char UpgradeFromVersionAttr[] = "FromVer";
inline constexpr char UpgradeStaleAttr[] = "Stale";
inline constexpr char UpgradeAskAttr[] = "Ask";
inline constexpr char UpgradeAskIndexAttr[] = "AskIdx";
inline constexpr char UpgradeSpaceWarningAttr[] = "SpaceWarn";
inline constexpr char UpgradeAbortedAttr[] = "Aborted";
inline constexpr char UpgradeWarningAttr[] = "Warn";
inline constexpr char UpgradeAddedAttr[] = "Added";
inline constexpr char UpgradeMissingAttr[] = "Missing";
inline constexpr char UpgradeMemoElement[] = "MEMO";
inline constexpr char UpgradeMemoCaptionAttr[] = "Cap";
inline constexpr char UpgradeMemoLineAttr[] = "Line";
inline constexpr char UpgradeMemoTextAttr[] = "Text";

enum class TDocumentsOp { Years = 0, Count = 1, Delete = 2 };

enum class TUpgradeOp { Upgrade = 0, State = 1 };

// Where backup files are put and found (see File above); empty: anywhere
// the account may write. Set once at start.
void SetAdminBackupFolder(const QString& folder);
QString AdminBackupFolder();
// The file a request names, as the server uses it; raises for a name that
// is not allowed.
QString AdminBackupFile(const QString& requested);

inline constexpr char SBackupDone[] = "عمليات تهيه پشتيبان به پايان رسيد.";
inline constexpr char SVerifyBackupDone[] = "آزمايش صحت پشتيبان به پايان رسيد.";
inline constexpr char SRestoreDone[] = "بازيابي پشتيبان به پايان رسيد.";
// A restore refused while another program or connection uses the
// database (%1 its name): nothing was restored.
// A drop, detach or rename refused so.
inline constexpr char SDatabaseInUse[] =
    "بانك اطلاعاتي %1 در اختيار برنامه يا ارتباط ديگري است و تغييري نكرد؛ آن را ببنديد و دوباره سعي كنيد.";
inline constexpr char SRestoreInUse[] =
    "بانك اطلاعاتي %1 در اختيار برنامه يا ارتباط ديگري است و بازيابي نشد؛ آن را ببنديد و دوباره سعي كنيد.";

// The base databases (DbAdmin.h), also while being built: the lists leave
// them out.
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
