// The accounting operations behind the numbered requests 101 to 313 (the
// rights are the server module's, TVivURSrvDM): each reads its attributes
// from the request, calls one of the accounting procedures (AccTreeProcs,
// AccArtProcs) or runs its own statement, and writes its answer on the
// reply's root. No state: every operation makes and frees what it uses.
#pragma once

#include <QString>

class DbConnection;
class TDOMDocument;

inline constexpr char SVivURInfNoRecord[] = "Sys Error: _VivURInf has no record - TVivURSrvWorker.DoGetNewCLRNum.";

class TVivURSrvWorker {
 public:
  // Trees, sets and trees built from one another.
  static void ChangeAccParent(DbConnection& conn, TDOMDocument& req);        // 101
  static void CopyAcc(DbConnection& conn, TDOMDocument& req);                // 133
  static void DeleteAcc(DbConnection& conn, TDOMDocument& req);              // 134
  static void SetAccDeptInf(DbConnection& conn, TDOMDocument& req);          // 135
  static void CopyAccInfToChildren(DbConnection& conn, TDOMDocument& req);   // 136
  static void ChangeDetParent(DbConnection& conn, TDOMDocument& req);        // 137
  static void CopyDet(DbConnection& conn, TDOMDocument& req);                // 138
  static void DeleteDet(DbConnection& conn, TDOMDocument& req);              // 139
  static void SetDetDeptInf(DbConnection& conn, TDOMDocument& req);          // 140
  static void CopyDetInfToChildren(DbConnection& conn, TDOMDocument& req);   // 141
  static void DeleteAccSetLines(DbConnection& conn, TDOMDocument& req);      // 142
  static void DeleteDetSetLines(DbConnection& conn, TDOMDocument& req);      // 143
  static void AddAccsFromDet(DbConnection& conn, TDOMDocument& req);         // 151
  static void AddDetsFromAcc(DbConnection& conn, TDOMDocument& req);         // 152

  // Vouchers.
  static void ReorderLines(int reqNo, DbConnection& conn, TDOMDocument& req);               // 103 to 105, 173
  static void CopyArt(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep);            // 106
  static void MultiAddArt(DbConnection& conn, TDOMDocument& req);                           // 107
  // userDept -1: the caller checked the department.
  static void ChangeArtState(int reqNo, DbConnection& conn, TDOMDocument& req, int userNum, int userDept);  // 108 to 111
  static void MoveArt(DbConnection& conn, TDOMDocument& req, int userDept);                 // 112
  static void LockArts(int reqNo, DbConnection& conn, TDOMDocument& req);                   // 113, 114
  static void TotalizeArt(int reqNo, DbConnection& conn, TDOMDocument& req);                // 130 to 132

  // Look-ups and numbering.
  static void GetFiscalYears(DbConnection& conn, TDOMDocument& rep);                        // 102
  static void CheckArtDets(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep);       // 115
  static void GetAccKeyByCode(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep);    // 118
  static void DoGetNewCLRNum(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep);     // 313

  // Before a voucher is deleted: its totals go, and the vouchers verified
  // into it become operational again without a master, their lines no
  // longer counted under it.
  static void UntotalizeDeletedArt(DbConnection& conn, int artKey);
  static void ReleaseSubArts(DbConnection& conn, int artKey);
};
