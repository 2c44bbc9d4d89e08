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

inline constexpr char SWTransKindNotFound[] = "نوع رخداد يافت نشد (يا حذف شده است).";
inline constexpr char SWTransKindRestricted[] =
    "نوع رخداد دستمزد، داراي \"محدوديت كاربران\" ميباشد. امكان استفاده از اين نوع رخداد دستمزد در اختيارات شما "
    "تعريف نشده است.";
inline constexpr char SWTransRecNotFound[] = "رخداد موردنظر يافت نشد (يا حذف شده است).";

// Stores the values of request 272 on the caller's connection, in the
// call's transaction; raises on any refusal, leaving the record as it was.
void SaveTRRecord(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);

// Registers the requests on a server module.
void Attach(TModuleSeam& seam);

}  // namespace WDataRequests
