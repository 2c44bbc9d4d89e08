// The voucher lines as the chosen owning modules see them: "zsf_TransesBySW(n)"
// gives every line of _Transes with tr_EffArtKey set to the voucher that
// counts for it, the auxiliary voucher when the line has one and the bit of
// its module (2 to the power of tr_OwnerSW) is in n, else its own.
//
// Both backends read it as two branches of one UNION ALL, the lines whose
// own voucher counts and the lines whose auxiliary voucher counts, so that
// the planner pushes a report's conditions and its join on tr_EffArtKey into
// each branch and reaches the lines through their indexes (tr_AccKey,
// tr_DetNKey, tr_ArtKey, tr_AuxArtKey). A single select with a CASE over
// every line would defeat them. The branches read _Transes by its name, so a
// confined connection reads them through its scope like any other read.
#pragma once

#include "platform/db/DbDialect.h"

class DbConnection;

// The backend's rows of "zsf_TransesBySW(bits)" as a parenthesized select.
QString TransesBySWSource(DbConnection& readConn, int bits);

// The table functions a client's definition may read on this connection:
// "zsf_TransesBySW(n)" with one unsigned integer n (below 2^30).
DbTableFunctions TransesBySWFunctions(DbConnection& readConn);
