// The local system: the information system of local mode, in the data
// folder of the account running the program.
#pragma once

inline constexpr char LocalDatabaseName[] = "_VivURPelo";
inline constexpr char SLocalSystemName[] = "سيستم اطلاعاتي محلي";
