// The server side of receipts and payments (server/ModuleSeam.h): the
// definitions the module ships and the requests it answers. Its tables,
// rights rows and read scopes are those of the version scripts and of the
// server's own registries.
#pragma once

// The standard texts of instruments, the payee's and the purpose's lists,
// each one text with a line a standard text: read with request 209 (any
// user), written whole with 210 (facility 574). Both travel in the
// attributes DueTo and About.
inline constexpr int CFCStdTextsReadReqNo = 209, CFCStdTextsWriteReqNo = 210, CFCStdTextsFacility = 574;
inline constexpr char CFCStdTextsDueToAttr[] = "DueTo", CFCStdTextsAboutAttr[] = "About";
// Kinds of _CFCStdTexts; the longest list the server keeps, in characters.
inline constexpr int CFCStdTextsDueTo = 0, CFCStdTextsAbout = 1, CFCStdTextsMaxLength = 1 << 20;

void RegisterReceiptsServer();
