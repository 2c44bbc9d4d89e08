// Geographic locations on the server: the rules that keep each location's
// code and level (what the database's triggers did), the procedures that
// move, copy and delete subtrees (zsp_ChangeGeoLocParent, zsp_CopyGeoLoc,
// zsp_DeleteGeoLoc, registered with platform/db), requests 33 to 37, and the
// renumbering of a node's children that the account trees share.
//
// A location's code is its parent's code, "/" when the parent's gl_DCC is
// set, and its number padded with zeros to the parent's gl_CDC digits (the
// root digit count of the system information at the first level); its level
// is the parent's plus one. Every write of _GeoLocs, through a provider or a
// procedure, runs the same rule, which recodes the subtree below a changed
// row in the same transaction.
#pragma once

#include <QString>
#include <memory>

class DbConnection;
class TDOMDocument;
class TOrvaVQSrvDM;
class TRowRule;
class TRowRules;

inline constexpr char STooManyGeoLocNumDigits[] = "_TooManyGeoLocNumDigits [%d] under {%s}";
inline constexpr char STooManyGeoLocLevels[] = "_TooManyGeoLocLevels [%d] under {%s}";
inline constexpr char SRecursiveParentGeoLoc[] = "_RecursiveParentGeoLoc";
inline constexpr char SGeoLocUsedInAddressBookCDCReadOnly[] = "_GeoLocUsedInAddressBookCDCReadOnly";

enum : int { GeoLocMaxLevels = 20 };

// A tree whose children are renumbered in code order.
struct TRenumTarget {
  const char* Table;
  const char* KeyField;
  const char* ParentField;
  const char* NumField;
  const char* CodeField;
};

class TOrvaSrvWorker {
 public:
  // Numbers the children of `PKey` (the first level when 0 or less) in code
  // order from `StNum`, one row at a time through the table's rules. Present
  // numbers may lie among the new ones: the children first get free
  // (negative) numbers, so the unique index never sees two rows on one
  // number. One transaction: the caller's.
  static void RenumberChildren(DbConnection& conn, const TRowRules& rules, TDOMDocument& req, const TRenumTarget& target);

  // The rule of _GeoLocs (one for the process).
  static std::shared_ptr<TRowRule> GeoLocRule();
  static void RegisterGeoLocProcedures();
};

// Registers requests 33 to 37 and the rules of _GeoLocs.
void RegisterGeoLocRequests(TOrvaVQSrvDM& dm);
