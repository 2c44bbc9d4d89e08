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
// The UNION ALL costs both planners dearly all the same. SQLite merges it
// into the statement around it only when that statement neither groups nor
// sums nor orders by columns it does not select; otherwise it copies every
// line the pushed conditions leave into a temporary table before the join,
// however few vouchers the statement reaches. PostgreSQL keeps no statistics
// for the columns of a UNION ALL, so it takes any join or condition on them
// for one that keeps a two-hundredth of the lines: a filter on a detail
// that holds most lines then picks a plan that compares every line with
// every voucher. So within one snapshot (a transaction on SQLite, a read
// transaction, repeatable read, on PostgreSQL), when no line the connection
// reads stands under an auxiliary voucher of the chosen modules, the rows
// are the one plain read of _Transes they then are, which both planners
// merge into any statement with the table's statistics; the snapshot keeps
// the answer true for the statement that follows.
#pragma once

#include "platform/db/DbDialect.h"

#include <QStringList>

class DbConnection;

// The backend's rows of "zsf_TransesBySW(bits)" as a parenthesized select;
// with columns named, only those (and tr_EffArtKey), and with a condition
// on _Transes' own columns, only the rows that meet it: a backend that
// keeps the rows aside keeps no more than the caller reads, and reaches
// them through the condition's index.
QString TransesBySWSource(DbConnection& readConn, int bits, const QStringList& columns = {},
                          const QString& rowCondition = {});

// The voucher that counts for the line of _Transes named alias under
// "zsf_TransesBySW(bits)", as a CASE over its columns. For a statement that
// reaches the lines by another index and the vouchers by their key
// ("join _Arts on art_Key = <this>"): one pass over the lines, which a
// grouping statement then sums in its index's order, where the UNION ALL
// above would be copied aside and sorted first.
QString TransesBySWEffArtKey(int bits, const QString& alias);

// The table functions a client's definition may read on this connection:
// "zsf_TransesBySW(n)" with one unsigned integer n (below 2^30), and the
// instruments' remainders "zsf_CFCDocRemains(...)" (server/CFCDocRemains.h).
DbTableFunctions TransesBySWFunctions(DbConnection& readConn);
