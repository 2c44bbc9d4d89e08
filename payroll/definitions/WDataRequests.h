// The numbered requests through which the program runners store payroll
// values. Each names its record by keys the server checks against the
// caller's rights (the payroll software at full use, the event kind's
// user restriction, the person's department) and carries the values as a
// value stream, which only ever writes value columns of existing fields.
#pragma once

class DbConnection;
class TDOMNode;
class TModuleSeam;
class TRequestEval;

namespace WDataRequests {

// A program's changes to the event record it walked through: TRKindKey,
// TRKey; _MODIFY/_TR with Key and the record's value stream.
inline constexpr int SaveTRRecordReqNo = 272;
inline constexpr int SaveTRRecordFacility = 928;  // "اصلاح رخداد دستمزد"
inline constexpr int OtherDeptsWageFacility = 1071;

// One person's salary of a month as the post program made it: FixKey,
// Month, LogKey (a log of the caller's of that month) or LogDesc and
// LogODesc (a new log), IsClear, Dept, OUKey; _ADD/_MAIN with the main
// record's value stream, _MODIFY/_FIX (optional) with Key and the
// personnel fields the program changed. Answers LogKey and MainKey.
// Without 1082 only persons and records of the caller's departments.
inline constexpr int PostPersonReqNo = 269;
inline constexpr int PostPersonFacility = 935;
inline constexpr int PostOtherDeptsFacility = 1082;  // "محاسبه و ثبت حقوق" of other departments

inline constexpr char SWAlreadyPosted[] =
    "دستمزد اين ماه براي پرسنل موردنظر از قبل (احتمالا توسط کاربر ديگري) محاسبه شده است.";
inline constexpr char SWPersonNotFound[] = "پرسنل موردنظر يافت نشد (يا حذف شده است).";
inline constexpr char SWMainLogNotFound[] = "سابقه ثبت حقوق موردنظر يافت نشد (يا حذف شده است).";
inline constexpr int MaxLogDescLength = 255;

// One person's salary of a month taken back as the depost program undid
// it: MainKey, Dept; _MODIFY/_FIX (optional) with Key and the personnel
// fields the program changed; _DELETE/_MAIN with Key and LogKey. Without
// facility 1095 only the salaries of the caller's own logs, without 1083
// only those of his departments. A log left without records goes too.
inline constexpr int DepostPersonReqNo = 270;
inline constexpr int DepostPersonFacility = 936;
inline constexpr int DepostOtherDeptsFacility = 1083;  // "حذف حقوق" of other departments
inline constexpr int DepostOthersFacility = 1095;  // "حذف حقوق (ثبت شده توسط ساير کاربران)"
inline constexpr char SWDepostArted[] = "حذف حقوق فقط براي رکوردهايي که \"سند نشده\" باشند ميسر است.";
inline constexpr char SWAlreadyDeposted[] =
    "دستمزد اين ماه براي پرسنل موردنظر از قبل (احتمالا توسط کاربر ديگري) حذف شده است.";

// The back pay of one worksheet row: BPWRKey, Dept, BPLogKey (a log of the
// caller's) or BPLogDesc and BPLogODesc (a new log of the row's month),
// IsClear; _MODIFY with _MAIN and _FIX (each optional, Key and the values
// the recalculation changed), _ADD/_BPINF with the differences (none: no
// back-pay record), _DELETE/_BPWRINF with Key. Answers BPLogKey and
// BPAdded. Without 1088 only rows of the caller's departments, without
// 1101 only salaries of his own logs.
inline constexpr int BackPayRowReqNo = 271;
inline constexpr int BackPayRowFacility = 947;
inline constexpr int BackPayOtherDeptsFacility = 1088;
inline constexpr int BackPayOthersFacility = 1101;
inline constexpr char SWBackPayDone[] = "محاسبه معوقه موردنظر از قبل (احتمالا توسط يک کاربر ديگر) انجام شده است.";
inline constexpr char SWBPLogNotFound[] = "سابقه محاسبه معوقه موردنظر يافت نشد (يا حذف شده است).";

// Main salary records gathered into the back-pay worksheet: MainKeys (the
// records' keys). Each record not yet in the worksheet gets one row with
// its person, department, unit and month, its reference fields starting
// from the values the salary was calculated with. Without 1086 only
// records of the caller's departments, without 1098 only salaries of his
// own logs.
inline constexpr int AddBPWRRowsReqNo = 273;
inline constexpr int AddBPWRRowsFacility = 942;
inline constexpr int AddBPWROtherDeptsFacility = 1086;
inline constexpr int AddBPWROthersFacility = 1098;
inline constexpr char SWMainRecNotFound[] = "اطلاعات اصلي حقوق موردنظر يافت نشد (يا حذف شده است).";

// Salary posting logs of one month merged into a new log: Month, Logs (the
// logs' keys), Keys (their main records to move), LogDesc, LogODesc.
// Without 1097 only the caller's own logs, without 1084 only records of his
// departments. Logs left without records go.
inline constexpr int MergeMainLogsReqNo = 274;
inline constexpr int MergeMainLogsFacility = 939;
inline constexpr int MergeMainOthersFacility = 1097;
inline constexpr int MergeMainOtherDeptsFacility = 1084;
inline constexpr char SWMainMonthMismatch[] = "Sys Error: Month mismatch in TWMainMergeMngr.Run!";

// Back-pay difference records deleted: Logs (the runs' keys), Keys (their
// records). None in a payroll voucher; one recorded after its salary's
// voucher only with 1121. Without 1102 only the caller's own runs, without
// 1089 only records of his departments. Runs left without records go.
inline constexpr int DeleteBPRecordsReqNo = 275;
inline constexpr int DeleteBPRecordsFacility = 949;
inline constexpr int DeleteBPOthersFacility = 1102;
inline constexpr int DeleteBPOtherDeptsFacility = 1089;
inline constexpr int DeleteBPAfterVoucherFacility = 1121;

// Back-pay runs of one month merged into a new run: Month, Logs (the runs'
// keys), MoveKeys (records moved as they are), DelKeys (records combined),
// LogDesc, LogODesc; _ADD with one _BPINF (MainKey, the summed
// differences) for each main record whose records were combined. A record
// in a payroll voucher is never combined; alone, it moves as it is. Answers BPLogKey. Without 1104
// only the caller's own runs, without 1090 only records of his departments.
inline constexpr int MergeBPLogsReqNo = 276;
inline constexpr int MergeBPLogsFacility = 951;
inline constexpr int MergeOthersLogsFacility = 1104;
inline constexpr int MergeOtherDeptsFacility = 1090;
// The most keys one list of a request may name.
inline constexpr int MaxKeysInList = 100000;

inline constexpr char SWTransKindNotFound[] = "نوع رخداد يافت نشد (يا حذف شده است).";
inline constexpr char SWTransKindRestricted[] =
    "نوع رخداد دستمزد، داراي \"محدوديت كاربران\" ميباشد. امكان استفاده از اين نوع رخداد دستمزد در اختيارات شما "
    "تعريف نشده است.";
inline constexpr char SWTransRecNotFound[] = "رخداد موردنظر يافت نشد (يا حذف شده است).";

// Stores the values of request 272 on the caller's connection, in the
// call's transaction; raises on any refusal, leaving the record as it was.
void SaveTRRecord(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);

// Stores request 269 the same way; writes LogKey and MainKey on the reply.
void PostPerson(DbConnection& conn, TRequestEval& eval, const TDOMNode& request, const TDOMNode& reply);

// Stores request 270 the same way.
void DepostPerson(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);

// Stores request 271 the same way; writes BPLogKey and BPAdded on the reply.
void BackPayRow(DbConnection& conn, TRequestEval& eval, const TDOMNode& request, const TDOMNode& reply);

// Stores request 273 the same way.
void AddBPWRRows(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);

// Stores requests 274 and 275 the same way.
void MergeMainLogs(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);
void DeleteBPRecords(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);

// Stores request 276 the same way; writes BPLogKey on the reply.
void MergeBPLogs(DbConnection& conn, TRequestEval& eval, const TDOMNode& request, const TDOMNode& reply);

// Registers the requests on a server module.
void Attach(TModuleSeam& seam);

}  // namespace WDataRequests
