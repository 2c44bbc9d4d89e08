// The copies of a voucher pattern: a salary pattern (277, by fp_Key) or a
// wage-event pattern (319, by trfp_Key) copied with its program and all
// its lines in order under the largest code plus 1, the copy's program
// stamped as the caller's with the server's time; the reply's
// NewFinPatCode is the new code. Full use of payroll by a user of his own
// and the facility of adding a pattern; one transaction, so a refusal
// leaves the patterns as they were.
#pragma once

class DbConnection;
class TDOMNode;
class TModuleSeam;
class TRequestEval;

namespace WFinPatRequests {

inline constexpr int CopyFinPatReqNo = 277;
inline constexpr int CopyTransFinPatReqNo = 319;
inline constexpr int NewFinPatFacility = 1039;
inline constexpr int NewTransFinPatFacility = 1188;

inline constexpr char SWFinPatNotFound[] = "روش تشکيل سند موردنظر يافت نشد (يا حذف شده است).";

// The new pattern's code.
int CopyFinPat(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);
int CopyTransFinPat(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);

// Registers the requests on a server module.
void Attach(TModuleSeam& seam);

}  // namespace WFinPatRequests
