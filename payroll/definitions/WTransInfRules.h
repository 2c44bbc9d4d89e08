// What the server keeps of the wage events (the event tables, one per event
// kind) beyond the rights checks, in the apply's transaction:
// - the stamps are the server's: the moment and user of the insert, of the
//   last change and of the confirmation, whatever the row carries;
// - an event left without a number takes the next one of its series; a
//   number used twice in a series, or cleared, is refused;
// - an event of a restricted kind is written only by a user given the kind;
// - an event in a payroll voucher is neither changed nor deleted, and only
//   the voucher maker names a voucher;
// - an event moved to another date or deleted marks for back pay the main
//   salary records it touched, computed here from the stored row: what the
//   client sends with its change (BPNMKeys) is not read.
#pragma once

class TModuleSeam;

namespace WTransInfRules {

inline constexpr char SWTransNumRepeated[] = "_WTransNumRepeated";
inline constexpr char SWTransNumIsNull[] = "_WTransNumIsNull";
inline constexpr char SWTransInfWithArtCantDelete[] = "_WTransInfWithArtCantDelete";
inline constexpr char SWTransInArtNoEdit[] = "رخداد در \"سند دستمزد\" بکار رفته و قابل اصلاح نيست.";
inline constexpr char SWTransArtKeyReadOnly[] = "Sys Error: wtr_ArtKey is written by the voucher maker only";

void Attach(TModuleSeam& seam);

}  // namespace WTransInfRules
