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
// Saving a discrepancy statement (server/ReconSaver.h).
inline constexpr int ReconSaveReqNo = 149;
inline constexpr char ExtTransesDeleteKeyAttr[] = "Key", ExtTransesDeleteStartAttr[] = "StDate",
                      ExtTransesDeleteEndAttr[] = "EndDate", ExtTransesDeleteCheckedAttr[] = "ChkOnly",
                      ExtTransesDeleteAmountAttr[] = "AmntCtrl";
// A statement the caller cannot read, or that is not stored.
inline constexpr char SExtBatchNotFound[] = "صورتحساب مورد نظر يافت نشد.";

// A group of the reconciliation's clearing: the changes of the voucher
// lines (definition 147) and of the statement lines (149) that one group
// clears, stored together or not at all. Request 952 carries one element
// `Apply` a dataset, each with the delta `D` (base64) and the owner data
// `OD` the dataset's own apply would have sent; the server applies them
// in order through the same provider, judging every row with the caller's
// rights as a single apply does, all in the request's one transaction. A
// refused row (or any error) rolls back every list and is the request's
// error; otherwise each `Apply` comes back with its result `R` (base64)
// and answer `OD`. The caller holds 287.
inline constexpr int ReconGroupApplyReqNo = 952;
inline constexpr char ReconGroupApplyElement[] = "Apply", ReconGroupDeltaAttr[] = "D", ReconGroupOwnerDataAttr[] = "OD",
                      ReconGroupResultAttr[] = "R";
// What else request 952 may write through: nothing but the lines.
inline constexpr int ReconGroupTransesDDId = 147, ReconGroupExtTransesDDId = 149;
// At most this many datasets in one group.
inline constexpr int ReconGroupMaxApplies = 4;

void RegisterReconServer();
