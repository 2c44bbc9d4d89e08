// Vouchers on the server: the procedures that change a voucher's state,
// place, lines and protection (zsp_VerifyArt, zsp_PostArt, zsp_DeverifyArt,
// zsp_DepostArt, zsp_MoveArt, zsp_LockArts, zsp_FinalPostArts, zsp_CopyArt,
// zsp_MultiAddArt, zsp_TotalizeArt, zsp_UntotalizeArt, zsp_UntotalizeTrans
// and the reorder procedures of voucher and set lines), registered with
// platform/db, and the write path's date guard and numbering of vouchers.
//
// States: 0 draft, 1 operational, 2 verified, 3 final. Refusals raise the
// names the client's error tables translate ("_VerifyArtNotOperational").
#pragma once

#include <QString>
#include <QStringList>

class DbConnection;
class TRowRules;

enum TArtState : int { asDraft = 0, asOperational = 1, asVerified = 2, asFinal = 3 };

namespace AccArts {

// Distance between the order numbers of neighbouring lines of an account or
// detail set after the server renumbers them (the editor numbers new lines
// in the gaps).
inline constexpr int SetLineStep = 1024;

void RegisterProcedures();
// The write path of vouchers and lines: nothing dated within the protected
// or finally posted period is written; the server numbers the vouchers in
// date order (art_Num in the fiscal year, art_NumInDept in the fiscal year
// and department), moving the numbers of the vouchers after one that is
// inserted, deleted, re-dated or moved to another department.
void AddRules(TRowRules& rules);

// Numbers every voucher in date order (date, then its number, then its
// key) and records its numbering scope; the upgrade to the unique numbers.
void NumberAllArts(DbConnection& conn);

// Gives a voucher the server inserted itself (with numbers 0 and no
// numbering scope) the numbers of its place by date, as the write path
// does for a voucher a client saves.
void NumberNewArt(DbConnection& conn, int key);

// Serialises the numbering of documents (vouchers and the sheets numbered
// within them) until the transaction ends.
void LockNumbering(DbConnection& conn);

// The voucher request 112 swaps Key with: the next one by number (up: the
// previous one), in its department when inDept; 0 when there is none.
int MoveNeighbour(DbConnection& conn, int key, bool up, bool inDept);

// An ORDER BY list a client asks for, parsed into items: each a column of
// the line table or of a joined table (tables entries are "table" or
// "table alias"), named through its alias ("ac.acc_Code", parentheses
// allowed) or bare when only one table of the select has it, or the
// voucher editor's debit-first expression, with asc or desc. Anything else
// raises. Returns the list the server writes, every name checked against
// the tables themselves.
QString CheckedOrderBy(DbConnection& conn, const QString& order, const QStringList& tables);

}  // namespace AccArts
