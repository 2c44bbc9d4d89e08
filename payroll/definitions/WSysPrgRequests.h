// The calculation methods' requests: a method's parts emptied, a method
// copied to another month, its constants table stored. Each judges the
// caller's rights on the server (full use of payroll, a user of his own,
// the facility of what he does and, for parts another user made, the
// facility of working on others' parts) and runs in the call's
// transaction, so a refusal leaves the method as it was.
#pragma once

class DbConnection;
class TDOMNode;
class TModuleSeam;
class TRequestEval;

namespace WSysPrgRequests {

// Key (sp_Key), Post, Depost, TC: the parts to empty (source, code,
// symbols or the table, with their stamps).
inline constexpr int DeletePartsReqNo = 266;
inline constexpr int DeleteFacility = 1005;
inline constexpr int OthersPartsFacility = 1105;

// SrcMonth, DstMonth: a new method of the destination month with the
// source's parts and note, stamped with the caller and the server's time.
inline constexpr int CopyReqNo = 267;
inline constexpr int NewFacility = 1006;

// Key, TC (the whole table as the text of a _VQXML root), NewTC (the
// client's hint, not trusted): the table compared with the stored one —
// an added number needs 1013, a changed one 1014, a removed one 1012, a
// table another user made 1108 — then stored as the server writes it.
inline constexpr int SaveTCReqNo = 268;
inline constexpr int TCRemoveFacility = 1012;
inline constexpr int TCAddFacility = 1013;
inline constexpr int TCChangeFacility = 1014;
inline constexpr int TCOthersFacility = 1108;
// The longest table text a request may carry.
inline constexpr int MaxTCTextLength = 1 << 20;

inline constexpr char SWSysPrgNotFound[] = "روش محاسبه حقوق موردنظر يافت نشد (يا حذف شده است).";
inline constexpr char SWSysPrgMonthTaken[] = "ماه \"%s\" از قبل داراي روش محاسبه حقوق است.";
inline constexpr char SWTCNumRepeated[] = "شماره مقدار ثابت تکراري است.";

void DeleteParts(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);
void Copy(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);
void SaveTC(DbConnection& conn, TRequestEval& eval, const TDOMNode& request);

// Registers the requests on a server module.
void Attach(TModuleSeam& seam);

}  // namespace WSysPrgRequests
