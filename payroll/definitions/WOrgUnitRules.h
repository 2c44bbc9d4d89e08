// The organisation-unit tree on the server: what the database's triggers
// did for _WOrgUnits, in the write's transaction, and the requests that
// move, copy, delete and renumber its subtrees.
//
// A unit's code is its parent's code, "/" when the parent's ou_DCC is set,
// and its number padded with zeros to the parent's ou_CDC digits (the
// system information's root digit count at the first level); its level is
// the parent's plus one. Every write of a unit, through a provider or a
// request, runs one rule: it refuses a parent below the unit itself, a
// number too wide for its parent, a tree too deep, and a change of the
// children digits of a unit that personnel or salary records name, then
// recodes the unit and the subtree below it. Units are named by key and by
// parent only; no text of a request reaches SQL.
//
// The procedures zsp_ChangeOrgUnitParent (AKey, ANewParent), zsp_CopyOrgUnit
// (AnSrcKey, AParentKey, ACopyChildren), zsp_DeleteOrgUnit (AKey),
// zsp_SetOrgUnitCodeLevel (AKey) and zsp_RefreshChildrenOrgUnitCodeLevel
// (AKey) are registered with platform/db.
#pragma once

class TModuleSeam;

namespace WOrgUnitRules {

inline constexpr char SWTooManyOrgUnitNumDigits[] = "_TooManyOrgUnitNumDigits [%d] under {%s}";
inline constexpr char SWTooManyOrgUnitLevels[] = "_TooManyOrgUnitLevels [%d] under {%s}";
inline constexpr char SWRecursiveParentOrgUnit[] = "_RecursiveParentOrgUnit";
inline constexpr char SWOrgUnitUsedInFixInfCDCReadOnly[] = "_OrgUnitUsedInFixInfCDCReadOnly";
inline constexpr char SWOrgUnitUsedInMainInfCDCReadOnly[] = "_OrgUnitUsedInMainInfCDCReadOnly";

// A unit (OU) under another (Par; none or 0: the first level).
inline constexpr int MoveOrgUnitReqNo = 262;
inline constexpr int MoveOrgUnitFacility = 903;
// A copy of a unit (OU) under a parent (Par), with its subtree when Chl is
// set. The copy keeps its number when it is free under the new parent,
// else takes the next free one above it; refused when none fits the
// parent's digits.
inline constexpr int CopyOrgUnitReqNo = 263;
inline constexpr int CopyOrgUnitFacility = 904;
// A unit (OU) with its subtree.
inline constexpr int DeleteOrgUnitReqNo = 264;
inline constexpr int DeleteOrgUnitFacility = 905;
// The children of PKey (none or 0: the first level) numbered from StNum in
// code order.
inline constexpr int RenumOrgUnitsReqNo = 265;
inline constexpr int RenumOrgUnitsFacility = 907;

// Registers the rule, the procedures and the four requests (each also
// needs the payroll software at full use).
void Attach(TModuleSeam& seam);
// The procedures, once for the process.
void RegisterProcedures();

}  // namespace WOrgUnitRules
