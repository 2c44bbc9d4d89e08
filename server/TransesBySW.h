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
//
// SQLite merges a UNION ALL into the statement around it only when that
// statement neither groups nor sums nor orders by columns it does not
// select; otherwise it copies every line the pushed conditions leave into a
// temporary table before the join, however few vouchers the statement
// reaches. So on SQLite, within a transaction, when no line the connection
// reads stands under an auxiliary voucher of the chosen modules, the rows are
// the one plain read of _Transes they then are, which SQLite merges into any
// statement; the transaction's snapshot keeps the answer true for the
// statement that follows.
#pragma once

#include "platform/db/DbDialect.h"

class DbConnection;

// The backend's rows of "zsf_TransesBySW(bits)" as a parenthesized select.
QString TransesBySWSource(DbConnection& readConn, int bits);

// The table functions a client's definition may read on this connection:
// "zsf_TransesBySW(n)" with one unsigned integer n (below 2^30).
DbTableFunctions TransesBySWFunctions(DbConnection& readConn);
