/*
 * Holds the constant table that tells the store where each kind's program lives, with lookups by
 * kind and by editor number. The store's row rules keep references to the entries, so these must
 * outlive the rules, as static data does. A null MonthColumn also steers the store: a new row then
 * counts as a new program, compiled for the last posted month.
 */
#include "payroll/programs/WPrgKinds.h"

namespace {

// clang-format off
const TWPrgKindDef kKinds[WPrgKindCount] = {
    {0, "_WSysPrgs", "sp_Key", nullptr, nullptr, "sp_Month",
     "sp_PostInserter", "sp_PostModifier", "sp_PostDateTime", "sp_PostModifyDateTime",
     "sp_PostSrc", "sp_PostZex", "sp_PostSymbols", 1007, 1008, 1106, 405,
     "ثبت حقوق - %s", "برنامه ثبت حقوق %s"},
    {1, "_WSysPrgs", "sp_Key", nullptr, nullptr, "sp_Month",
     "sp_DepostInserter", "sp_DepostModifier", "sp_DepostDateTime", "sp_DepostModifyDateTime",
     "sp_DepostSrc", "sp_DepostZex", "sp_DepostSymbols", 1009, 1010, 1107, 406,
     "حذف حقوق - %s", "برنامه حذف حقوق %s"},
    {2, "_WProcessDef", "pd_Key", "pd_Code", "pd_Name", nullptr,
     "pd_PrgInserter", "pd_PrgModifier", "pd_PrgDateTime", "pd_PrgModifyDateTime",
     "pd_PrgSrc", "pd_PrgZex", "pd_PrgSymbols", 1025, 1026, 1112, 407,
     "پردازه اضافي - %d", "يکي از پردازههاي اضافي - (%d) %s"},
    {3, "_WFinPats", "fp_Key", "fp_Code", "fp_Name", nullptr,
     "fp_PrgInserter", "fp_PrgModifier", "fp_PrgDateTime", "fp_PrgModifyDateTime",
     "fp_PrgSrc", "fp_PrgZex", "fp_PrgSymbols", 1041, 1042, 1113, 408,
     "روش تشکيل سند دستمزد - %d", "برنامه بکار رفته در يک روش تشکيل سند دستمزد - (%d) %s"},
    {4, "_WTransFinPats", "trfp_Key", "trfp_Code", "trfp_Name", nullptr,
     "trfp_PrgInserter", "trfp_PrgModifier", "trfp_PrgDateTime", "trfp_PrgModifyDateTime",
     "trfp_PrgSrc", "trfp_PrgZex", "trfp_PrgSymbols", 998, 999, 1114, 409,
     "روش تشکيل سند از رخدادهاي دستمزد - %d",
     "برنامه بکار رفته در يک روش تشکيل سند از رخدادهاي دستمزد - (%d) %s"},
    {5, "_WOtherPrgs", "op_Key", "op_Code", "op_Name", nullptr,
     "op_Inserter", "op_Modifier", "op_DateTime", "op_ModifyDateTime",
     "op_Src", "op_Zex", "op_Symbols", 1019, 1020, 1110, 410,
     "ساير برنامهها - %d", "يکي از ساير برنامهها - (%d) %s"},
};
// clang-format on

}  // namespace

// The kind is the index, so entries must stay in Kind order: 5 gives the _WOtherPrgs entry, while
// -1 and 6 give nullptr.
const TWPrgKindDef* WPrgKindDef(int kind) { return kind >= 0 && kind < WPrgKindCount ? &kKinds[kind] : nullptr; }

// The first match wins, so editor numbers must stay distinct; 407 gives kind 2.
int WPrgKindOfEditorDDId(int ddId) {
  for (const TWPrgKindDef& k : kKinds)
    if (k.EditorDDId == ddId)
      return k.Kind;
  // WPrgKindDef turns this -1 into nullptr, so a caller chaining the two must test before
  // dereferencing.
  return -1;
}
