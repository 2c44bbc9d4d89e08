// The server's keeping of stored programs. Whatever a client sends, the
// byte code and the symbol list of a program are the server's own compile
// of the source as stored: every write that touches a program's source,
// code or symbols is followed, in its transaction, by that compile with
// the program's kind and month and the caller's rights; a source that does
// not compile is kept without code and symbols. Who inserted and changed
// a program, and when, are set by the server as well.
#pragma once

#include <QByteArray>
#include <QString>

class DbConnection;
class TModuleSeam;
class TRowRules;
class TUserInf;
struct TWPrgKindDef;

// The outcome of one compile of a stored source.
struct TWPrgCompiled {
  bool Ok = false;
  QByteArray Code;
  QString Symbols;  // the symbol list as XML text
  QString Error;    // the compiler's message when it failed
};

namespace WPrgStore {
// The program month of a row: its month for kinds 0 and 1, else the last
// posted month (0 when nothing was posted).
int ProgramMonth(DbConnection& conn, const TWPrgKindDef& kind, int key);
// Compiles a source of the kind for a month with the given rights over the
// connection's definitions. An empty source gives no code.
TWPrgCompiled Compile(DbConnection& conn, int kind, int month, const QString& source, const TUserInf* rights);
// Compiles the stored source of one program and stores the result.
void Recompile(DbConnection& conn, const TWPrgKindDef& kind, int key, const TUserInf* rights);
// The rules of the program tables, with the calling session's user.
void Attach(TModuleSeam& seam);
}  // namespace WPrgStore
