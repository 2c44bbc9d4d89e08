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

// The events of one instrument as the voucher lines' instrument checks
// count them, over every line whatever the caller may read (a cheque used in
// another department is no new cheque): request 951 with the instrument's
// key `DocKey` and the first fiscal year's window `From` and `To` (days);
// the answer holds only counts and a sum: `Lines` (every line naming the
// instrument), `Events` (its due-dated events in normal vouchers, and in
// opening vouchers inside the window, each line under its effective
// voucher) and `Rem` (their credit less debit, in ten-thousandths).
inline constexpr int CFCDocEventCountsReqNo = 951;
inline constexpr char CFCDocKeyAttr[] = "DocKey", CFCDocFromAttr[] = "From", CFCDocToAttr[] = "To",
                      CFCDocLinesAttr[] = "Lines", CFCDocEventsAttr[] = "Events", CFCDocRemAttr[] = "Rem";

void RegisterReceiptsServer();
