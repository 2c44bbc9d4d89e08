// The server side of bank reconciliation (server/ModuleSeam.h): the
// numbered requests it answers. Its tables and their refusing triggers are
// those of the version scripts, its rights rows and read scopes those of
// the server's own registries.
#pragma once

// Deleting lines of one statement: request 144 with the statement's key
// `Key`, the dates `StDate` and `EndDate` (days; each bound is open when
// absent), `ChkOnly` = 1 for cleared lines only and `AmntCtrl` 1 for debit
// lines, 2 for credit lines (absent: both). The caller holds 287 and full
// use of accounting or of receipts and payments, and reads the statement.
inline constexpr int ExtTransesDeleteReqNo = 144, ReconFacility = 287;
inline constexpr char ExtTransesDeleteKeyAttr[] = "Key", ExtTransesDeleteStartAttr[] = "StDate",
                      ExtTransesDeleteEndAttr[] = "EndDate", ExtTransesDeleteCheckedAttr[] = "ChkOnly",
                      ExtTransesDeleteAmountAttr[] = "AmntCtrl";
// A statement the caller cannot read, or that is not stored.
inline constexpr char SExtBatchNotFound[] = "صورتحساب مورد نظر يافت نشد.";

void RegisterReconServer();
