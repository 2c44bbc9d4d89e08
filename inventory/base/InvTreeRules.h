// The goods tree (_Mats) and the inventory centre tree (_InvCenters) on the
// server: the write path's rule that forms each row's code and level, as
// the account trees do, and the rule of the replacement goods' view
// nv_MatRepl.
//
// A row's code is its parent's code, "/" when the parent's DCC flag is set,
// and its number padded with zeros to the parent's CDC digits (the root
// digit count of the system information at the first level:
// orvsys_MatRootDigitCount, orvsys_ICRootDigitCount); its level is the
// parent's plus one, at most 20. A number with more digits than its place
// allows, a 21st level and a parent below the row itself are refused before
// anything is written; a change of a row's place or shape re-forms its
// whole subtree in the same transaction, and a subtree that no longer fits
// (a group whose digit count shrank) is refused with it.
//
// nv_MatRepl shows each stored pair of replacement goods from both sides:
// the stored row with its key (nmtrp_IsRev 0), the mirrored one with the
// key negated (nmtrp_IsRev 1). A row written to the view is stored once,
// swapped when it is a mirrored one; a pair whose reverse is stored already
// is refused.
//
// A goods item's picture is at most MaxMatImageKB kilobytes, however it is
// written.
#pragma once

class TRowRules;

namespace InvTrees {

enum : int { MaxLevels = 20 };  // as every coded tree (server/CodeTree.h)

inline constexpr char SMatReplRevDuplicated[] = "_MatReplRevDuplicated";
inline constexpr int MaxMatImageKB = 50;
inline constexpr char SMatImageTooLarge[] =
    "اندازه تصوير بيش از حد قابل قبول ميباشد.\r\rحداكثر اندازه قابل قبول: %1KB (%2Bytes)\rاندازه تصوير: %3KB "
    "(%4Bytes)";

// The names of one tree.
struct TSpec {
  const char* Table;             // "_Mats"
  const char* Prefix;            // "mat"
  const char* DigitsNoun;        // the stem of "_TooMany%1NumDigits", "_TooMany%1Levels"
  const char* ParentNoun;        // the stem of "_RecursiveParent%1"
  const char* RootDigitsColumn;  // of _orva_SysInf
};

const TSpec& Mats();
const TSpec& Centers();

// The rules of both trees and of nv_MatRepl.
void AddRules(TRowRules& rules);

}  // namespace InvTrees
