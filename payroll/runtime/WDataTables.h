// The payroll data tables whose columns follow the users' definitions: the
// event table of each event kind (_WTransInf followed by the kind's key) and
// the value columns of each field definition in every table of its groups.
// Both work on the caller's connection inside the caller's transaction, so
// a failed save of a definition leaves the tables as they were. Table and
// column names are made from integer keys and numbers only.
#pragma once

#include <QString>
#include <functional>

class DbConnection;
class DbReadScope;

namespace WDataTables {

// The most columns a payroll data table may hold (PostgreSQL's own limit,
// which counts dropped columns too), kept on both backends alike.
inline constexpr int MaxTableColumns = 1600;
inline constexpr char SWTooManyColumns[] =
    "تعداد ستونهاي جدول %s به حداکثر مجاز (%d) رسيده است و ستون جديدي به آن اضافه نميشود.";

// The definition kinds, by the record kind of their first group.
enum class TWFieldOwner { Fix, WR, Main, Trans };

// What a field definition's columns depend on.
struct TWValueField {
  TWFieldOwner Owner = TWFieldOwner::Fix;
  int Num = 0;
  int DataType = 0;
  int StrLen = 0;        // texts (type 9): 1 to 4000
  bool IsRef = false;    // main fields: refers to a personnel or monthly variable field
  int TransKindKey = 0;  // event fields
};

QString TransInfTableName(int kindKey);

// Makes the event table of a kind with its fixed columns, named constraints,
// indexes (by person and date; by date, series and number) and refusing
// trigger. Raises for a key below 1.
void CreateTransInfTable(DbConnection& conn, int kindKey);
// Drops the event table of a kind (with its values).
void DropTransInfTable(DbConnection& conn, int kindKey);

// A client's statements read the events of the persons they may read
// (through wtr_FixKey), of the kinds they may read (the kind's scope,
// TransKindScope). Each database names its own event tables, so they are
// protected as it is opened (ProtectTransInfTables, a hook of the read
// confinement on every client connection) and as they are made.
void ProtectTransInfTable(int kindKey);
void ProtectTransInfTables(DbConnection& conn);
// "wagekind<key>": granted, the events of the kind are read.
QString TransKindScope(int kindKey);
// The kinds' scopes of a call on the database: every event table's kind the
// registry names, but a kind the database restricts (trk_Restricted) only
// when the caller may use it (canUseRestricted, his event-kind list). The
// flags are read on conn for every call, so a kind restricted after a login
// is closed from the next call on; without a connection (a session that
// reads no payroll data, whose persons' rule lets no event through) every
// kind's scope is granted.
void FillTransKindScopes(DbConnection* conn, const std::function<bool(int kindKey)>& canUseRestricted,
                         DbReadScope& scope);

// Adds the field's value column to every table of its groups: personnel
// fields fi_FI<n> and monthly variables fi_WR<n> in _WFixInf; main fields
// mi_MA<n> in _WMainInf, bpi_MA<n> in _WBPInf and, for a field that refers
// to another, bpwri_MA<n> in _WBPWRInf; event fields wtr_TR<n> in their
// kind's table. Refuses (SWTooManyColumns) before a table would pass
// MaxTableColumns, and a data type the owner does not hold.
void AddFieldColumns(DbConnection& conn, const TWValueField& field);
// Drops them again.
void DropFieldColumns(DbConnection& conn, const TWValueField& field);
// Follows a changed definition: a table the field no longer reaches loses
// its column, a new one gets it, a kept one is renamed after a new number;
// a new data type drops and adds the column (its values go: the caller
// refuses that for a column holding data), a new text length changes the
// declared type where the backend keeps it (PostgreSQL; SQLite does not
// limit a text by its declared length).
void ChangeFieldColumns(DbConnection& conn, const TWValueField& from, const TWValueField& to);
// The records holding a value of the field in the first table of its
// groups (_WFixInf, _WMainInf or the kind's event table): a text not empty,
// a moment given, any other value given and not 0.
int CountFieldValues(DbConnection& conn, const TWValueField& field);

// The column type of a value in a table of the group: Currency (BIGINT) for
// types 0 to 3, double for 4 and 13 (and for dates of back-pay records,
// which hold differences), integer for 5 to 8, text for 9, date-time for 10
// to 12. Raises for any other type.
QString ValueColumnType(DbConnection& conn, int recKind, int dataType, int strLen);

// Columns of a table as the database counts them towards its limit.
int TableColumnCount(DbConnection& conn, const QString& table);

}  // namespace WDataTables
