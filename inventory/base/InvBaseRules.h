// What the server keeps of the sheet kinds and posting patterns beyond the
// schema's constraints, in the apply's transaction:
// - a sheet kind keeps its class; it keeps its numbering, and the
//   transaction kinds its sheets' lines carry, while it has sheets;
// - a pattern has one main-account row for all warehouses per purpose (the
//   unique index lets rows without a warehouse repeat);
// - a counterparty rule stored with order 0 (or none) takes the pattern's
//   highest order + 1, the pattern's row locked meanwhile, so that the rules
//   of a pattern never share an order and the first match is never
//   arbitrary; the client gets the order back;
// - a minor unit that inventory or request lines use keeps its goods item,
//   unit, direction, factor and exactness, and is not deleted: the lines'
//   minor amounts were converted by it.
#pragma once

class TRowRules;

namespace InvBaseRules {

inline constexpr char SKindClassReadOnly[] = "_InvArtKindClassReadOnly";
inline constexpr char SKindNumberingReadOnly[] = "_InvArtKindHasArtNumberByStockReadOnly";
inline constexpr char SKindTransKindUsed[] = "_InvArtKindTransKindUsed";
inline constexpr char SPatStockKindRepeated[] = "IX__MatFinPatStock_PatStockKind";
inline constexpr char SMinorUnitInTransReadOnly[] = "_MatMinorUnitHasTransReadOnly";
inline constexpr char SMinorUnitInTransDelete[] = "_MatMinorUnitHasTransDelError";
inline constexpr char SMinorUnitInPreTransReadOnly[] = "_MatMinorUnitHasInvPreTransReadOnly";
inline constexpr char SMinorUnitInPreTransDelete[] = "_MatMinorUnitHasInvPreTransDelError";

void AddRules(TRowRules& rules);

}  // namespace InvBaseRules
