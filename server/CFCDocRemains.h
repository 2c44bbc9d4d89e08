// The remainders of the receipt and payment instruments as the table
// function "zsf_CFCDocRemains(acc, det1, .. det5, dept, from, to, obFrom,
// obTo)" gives them: one row (cfcdr_Key, cfcdr_Rem) for each instrument
// with a counted line, the sum of its due-dated lines' credit less debit.
// A line counts when its account's and details' codes begin with the
// prefixes (empty: any), its effective voucher (zsf_TransesBySW(15)) is of
// the department (0: any) and between the dates ('0' or '': open), and the
// voucher is a normal one or an opening voucher within the opening window.
//
// PostgreSQL keeps a function of the same name for SQL that the server does
// not translate; what the server translates reads these rows instead, so
// that the conditions reach the lines through their indexes.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class DbConnection;

// The rows as a parenthesized select; the arguments as the call gives them
// (texts and unsigned integers). Raises EDbTranslateError for arguments
// that are not the function's: their count, a date that is not
// "yyyy-mm-dd" (a time may follow), a number where a code stands.
QString CFCDocRemainsSource(DbConnection& readConn, const QVector<QVariant>& args);
