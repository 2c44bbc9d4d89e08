// The server's side of the export methods: storing a method's variables
// after a run, and copying a sales export method. The numbered requests'
// handlers check the facilities named here and then call these.
//
//   281  Key, Mode (0 dBase, 1 text, 2 sales), Dfm: the variables' text;
//        Base, when given: the text the run started from.
//   314  sed_Key; answers NewExpDefCode.
//   282  ed_Key, IsDBF (a payroll dBase or text method); answers
//        NewExpDefCode.
#pragma once

#include <QString>
#include <vector>

class DbConnection;
class TRowRules;

namespace ExpDefRequests {

inline constexpr int SaveVarsReqNo = 281;
inline constexpr int CopySalesExpDefReqNo = 314;
inline constexpr int CopyWExpDefReqNo = 282;
inline constexpr char KeyAttr[] = "Key";
inline constexpr char ModeAttr[] = "Mode";
inline constexpr char DfmAttr[] = "Dfm";
inline constexpr char BaseAttr[] = "Base";
inline constexpr char SalesKeyAttr[] = "sed_Key";
inline constexpr char NewCodeAttr[] = "NewExpDefCode";
inline constexpr char WExpKeyAttr[] = "ed_Key";
inline constexpr char IsDBFAttr[] = "IsDBF";

// Modes of 281: which family's table keeps the variables.
enum : int { evmDBF = 0, evmText = 1, evmSales = 2 };

// Any one of them lets a caller store the variables of the method: the
// export of the screen whose rows the method writes (the payroll main
// report's for a main method of modes 0 and 1, the wage-event list's for a
// method of an event kind), the sales export or the change of a sales
// method for 2. An unknown mode raises.
std::vector<int> SaveVarsFacilities(DbConnection& conn, int key, int mode);
inline constexpr int WMainExportFacility = 953, WTransExportFacility = 963;
inline constexpr int CopySalesExpDefFacility = 1128;
// A new payroll method (insert or copy), with full use of payroll.
inline constexpr int CopyWExpDefFacility = 1031;
inline constexpr int PayrollSWKind = 4;

// Stores the text in the method's variables column after reading it as a
// TWExpVarComp (nothing else is accepted); the method must exist.
void SaveVars(DbConnection& conn, int key, int mode, const QString& dfm);
// A run's variables when it tells the text it started from: the method's
// row is locked, and the run's advance (ApplyExpVarsAdvance) is applied to
// the text stored now, so that two runs of one method at once each count.
void SaveVarsAdvance(DbConnection& conn, int key, int mode, const QString& dfm, const QString& base);

// Copies the method and its lines under the next free code, in the caller's
// transaction; answers the new code. A copy made at the same moment by
// another caller takes the code after.
int CopySalesExpDef(DbConnection& conn, int key);

// Copies a payroll method (dBase or text) with all its lines under the next
// free code of its family (the main methods, or those of its event kind),
// in the caller's transaction; answers the new code.
int CopyWExpDef(DbConnection& conn, int key, bool isDBF);

// The write path of the methods' lines: a line written without a position
// goes after the last one of its method.
void AddRules(TRowRules& rules);

}  // namespace ExpDefRequests

// "تعريف روش صدور اطلاعات يافت نشد (يا حذف شده است)."
extern const char SExpDefNotFound[];
