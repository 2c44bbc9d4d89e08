// The numbers the rights of the mean-date worksheets travel under: their
// definitions' identifier, the facilities of reading, setting up, changing
// and deleting worksheets, and the read scope that lets a client's
// statements see them (server/ReadScopes.cpp confines the tables by it).
#pragma once

namespace MeanDateDocRights {

inline constexpr int DDId = 387;
inline constexpr int ViewFacility = 831;
inline constexpr int NewFacility = 832;
inline constexpr int EditFacility = 833;
inline constexpr int DeleteFacility = 834;
// The nested dataset of a worksheet's lines in its definition.
inline constexpr char LinesDSName[] = "MeanDateDocLinesDS";
// The scope of the worksheets (and through them of their lines): 831.
inline constexpr char ReadScope[] = "meandatedocs";

}  // namespace MeanDateDocRights
