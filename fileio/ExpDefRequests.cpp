/*
 * Stores an export method's variables and copies methods with their lines, all through SQL on the
 * caller's connection. A mode or a dBase flag picks a row of table and column names, and the
 * statements are built from those constants. SaveVarsAdvance locks the method's row, merges the
 * run's progress into the stored text and ends in SaveVars, which writes the column. Both copy
 * functions try a new code under a savepoint and start over when a unique index refuses it.
 * Nothing here commits, so the row lock and the copied rows depend on the caller's transaction.
 */
#include "fileio/ExpDefRequests.h"

#include "fileio/WExpVar.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmText.h"

// A namespace-level const array is internal to its file by default; the extern declaration in the
// included header is what lets other files link to this one. The bytes are UTF-8 and have to be
// read with fromUtf8.
const char SExpDefNotFound[] = "تعريف روش صدور اطلاعات يافت نشد (يا حذف شده است).";

namespace ExpDefRequests {

namespace {

// Where one family keeps its variables. The names go into the SQL text as identifiers, which
// cannot be bound as parameters, so they must stay constants.
struct TVarsTable {
  const char* Table;
  const char* Key;
  const char* Vars;
};

// Also serves as the check of a mode: callers rely on it to raise before any SQL runs.
const TVarsTable& varsTable(int mode) {
  // Indexed directly by mode, so the rows must keep the order of evmDBF, evmText and evmSales (0,
  // 1, 2).
  static const TVarsTable kTables[] = {{"_WDBFExpDefs", "ded_Key", "ded_Vars"},
                                       {"_WTxtExpDefs", "ted_Key", "ted_Vars"},
                                       {"_SalesExpDefs", "sed_Key", "sed_Vars"}};
  if (mode < evmDBF || mode > evmSales)
    throw Exception(QStringLiteral("Invalid Mode"));
  return kTables[mode];
}

[[noreturn]] void notFound() { throw Exception(QString::fromUtf8(SExpDefNotFound)); }

// Tries a few times: a code taken meanwhile by another copy is a unique
// index error, and the next try reads the new highest code.
constexpr int kCopyTries = 8;

}  // namespace

std::vector<int> SaveVarsFacilities(DbConnection& conn, int key, int mode) {
  // Called only for its exception; without it an unknown mode such as 7 would fall through to the
  // text methods' query below.
  varsTable(mode);
  if (mode == evmSales)
    return {1153, 1129};
  // An event method's rows come from the wage-event list.
  const QString sql = mode == evmDBF ? QStringLiteral("select ded_TransKindKey from _WDBFExpDefs where ded_Key = ?")
                                     : QStringLiteral("select ted_TransKindKey from _WTxtExpDefs where ted_Key = ?");
  // A null kind, or one of zero or less, counts as a main method and gives facility 953; a kind of
  // 3 gives 963.
  const DbValue kind = conn.scalar(sql, {DbValue(key)});
  return {!kind.isNull() && kind.toInt() > 0 ? WTransExportFacility : WMainExportFacility};
}

namespace {

// A text of variables from outside: read strictly.
TWExpVarCompPtr readVars(const QString& dfm) {
  // The parser and the reader fail with different exception types; both become one message that
  // keeps the original detail. Other exceptions pass through unchanged.
  try {
    return ReadExpVarsText(dfm);
  } catch (const EParserError& e) {
    throw Exception(QStringLiteral("Invalid export variables: %1").arg(e.message()));
  } catch (const EReadError& e) {
    throw Exception(QStringLiteral("Invalid export variables: %1").arg(e.message()));
  }
}

}  // namespace

// Works on three texts: what the run started from, what it ended with and what the row holds now.
// The lock lasts only as long as the caller's transaction, so the call needs one that stays open
// until the final store.
void SaveVarsAdvance(DbConnection& conn, int key, int mode, const QString& dfm, const QString& base) {
  const TVarsTable& t = varsTable(mode);
  // Both texts are read before the row is touched, so a malformed one raises without taking the
  // lock.
  TWExpVarCompPtr after = readVars(dfm), started = readVars(base);
  const QString table = QLatin1String(t.Table), vars = QLatin1String(t.Vars), keyCol = QLatin1String(t.Key);
  // The row is locked first (a write on both backends), so that another
  // run's store waits for this one and then reads what it stored.
  if (conn.execute(QStringLiteral("update %1 set %2 = %2 where %3 = ?").arg(table, vars, keyCol), {DbValue(key)}) == 0)
    notFound();
  // Has to be read after the locking update. Read before it, the value could be one that another
  // run is about to replace, and that run's advance would be lost.
  const DbValue now =
      conn.scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(vars, table, keyCol), {DbValue(key)});
  TWExpVarCompPtr stored;
  try {
    stored = ReadExpVarsText(now.isNull() ? QString() : now.toString());
  } catch (const Exception&) {
    // A stored text that no longer reads gives way to the run's.
    stored = ReadExpVarsText(QString());
  }
  // The stored variables are the ones changed here; the run's start and end texts serve to work
  // out the advance.
  ApplyExpVarsAdvance(*stored->ExpVars(), *started->ExpVars(), *after->ExpVars());
  // Goes through the plain store, so the merged text is read once more and an empty set of
  // variables becomes null. It updates the row already locked above.
  SaveVars(conn, key, mode, WriteExpVarsText(*stored));
}

void SaveVars(DbConnection& conn, int key, int mode, const QString& dfm) {
  // A set with no variables is stored as null, not as the text of an empty component.
  // SaveVarsAdvance reads null back as an empty text.
  const TVarsTable& t = varsTable(mode);
  TWExpVarCompPtr vars = readVars(dfm);
  // What is stored is what the reader understood, written afresh.
  const QString text = vars->ExpVars()->Count() == 0 ? QString() : WriteExpVarsText(*vars);
  const int64_t n = conn.execute(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                                     .arg(QLatin1String(t.Table), QLatin1String(t.Vars), QLatin1String(t.Key)),
                                 {text.isEmpty() ? DbValue() : DbValue(text), DbValue(key)});
  // No row updated means that no method has this key.
  if (n == 0)
    notFound();
}

// The existence check comes first because an insert from a select that finds no row adds nothing
// and would give no new key to hang the lines on.
int CopySalesExpDef(DbConnection& conn, int key) {
  if (!conn.scalar(QStringLiteral("select count(*) from _SalesExpDefs where sed_Key = ?"), {DbValue(key)}).toInt())
    notFound();
  // The loop has no condition of its own: it ends by returning the code or by throwing.
  for (int attempt = 1;; ++attempt) {
    // A new savepoint for each try. Undoing a failed insert goes back only to here and keeps the
    // caller's earlier work in the transaction.
    DbSavepoint sp(conn);
    try {
      // One above the highest code, so gaps are not filled: codes 1, 2 and 5 give 6.
      const int code = conn.scalar(QStringLiteral("select coalesce(max(sed_Code), 0) + 1 from _SalesExpDefs")).toInt();
      DbCommand cmd(conn, QStringLiteral("insert into _SalesExpDefs (sed_Code, sed_Name, sed_OName, sed_FileName, "
                                         "sed_TableName, sed_IsTotal, sed_Vars, sed_Note) "
                                         "select ?, sed_Name, sed_OName, sed_FileName, sed_TableName, sed_IsTotal, "
                                         "sed_Vars, sed_Note from _SalesExpDefs where sed_Key = ? returning sed_Key"));
      cmd.bindAll({DbValue(code), DbValue(key)});
      const int64_t newKey = cmd.executeReturningKey();
      // The lines follow under the key just returned, with their positions copied as they stand.
      // They share the savepoint with the head row, so a failure here undoes both.
      conn.execute(QStringLiteral("insert into _SalesExpLines (sel_ExpDefKey, sel_Order, sel_DstFieldName, "
                                  "sel_ContentType, sel_ContentFieldName, sel_ContentExpVar, sel_FixStr, "
                                  "sel_DateTimeDurFormat) "
                                  "select ?, sel_Order, sel_DstFieldName, sel_ContentType, sel_ContentFieldName, "
                                  "sel_ContentExpVar, sel_FixStr, sel_DateTimeDurFormat from _SalesExpLines "
                                  "where sel_ExpDefKey = ? order by sel_Order"),
                   {DbValue(newKey), DbValue(key)});
      sp.release();
      return code;
    } catch (const EDbError& e) {
      // Only a unique index error is worth another try; other database errors, and the eighth
      // collision, go to the caller.
      if (e.Kind != DbErrorKind::Unique || attempt == kCopyTries)
        throw;
      sp.rollback();
    }
  }
}

namespace {

// The columns a payroll method's copy carries over, beside its code.
struct TWExpTables {
  const char *Defs, *Lines, *Head, *Line;
  // Column names without their prefix, separated by commas; prefixed() completes them. The code
  // and the key that links a line to its method are left out because the copy sets them itself.
  const char *DefCols, *LineCols;
};
const TWExpTables kWDBFExp{"_WDBFExpDefs",
                           "_WDBFExpLines",
                           "ded",
                           "del",
                           "Name, OName, TransKindKey, PrgKey, FileName, CodePage, IsTotal, Vars, Note",
                           "Order, DstFieldNum, ContentType, ContentFixFieldKey, ContentWRFieldKey, "
                           "ContentMainFieldKey, ContentTRFieldKey, ContentProgVar, ContentExpVar, FixStr, Invert, "
                           "LatinDigits, Enum_UnitCode, DecDigits, DateTimeDurFormat"};
const TWExpTables kWTxtExp{"_WTxtExpDefs",
                           "_WTxtExpLines",
                           "ted",
                           "tel",
                           "Name, OName, TransKindKey, PrgKey, Separator, CodePage, IsTotal, Vars, Note",
                           "Order, DstFieldIsNum, Width, LM, RM, NullChar, IsTotal, RightAlign, ContentType, "
                           "ContentFixFieldKey, ContentWRFieldKey, ContentMainFieldKey, ContentTRFieldKey, "
                           "ContentProgVar, ContentExpVar, FixStr, Invert, LatinDigits, Enum_UnitCode, DecDigits, "
                           "DateTimeDurFormat"};

// Turns "Name, OName" with prefix "ded" into "ded_Name, ded_OName". Trimming drops the space after
// each comma, which would otherwise end up inside a name.
QString prefixed(const char* prefix, const char* columns) {
  QStringList out;
  for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(',')))
    out << QString::fromLatin1(prefix) + QLatin1Char('_') + c.trimmed();
  return out.join(QStringLiteral(", "));
}

}  // namespace

int CopyWExpDef(DbConnection& conn, int key, bool isDBF) {
  const TWExpTables& t = isDBF ? kWDBFExp : kWTxtExp;
  const QString head = QString::fromLatin1(t.Head), line = QString::fromLatin1(t.Line);
  const QString defs = QString::fromLatin1(t.Defs), lines = QString::fromLatin1(t.Lines);
  // Null is kept apart from a number because in SQL "= null" matches no row; the family condition
  // needs "is null" for main methods.
  bool isNull = true;
  int transKind = 0;
  {
    auto src =
        conn.query(QStringLiteral("select %1_TransKindKey from %2 where %1_Key = ?").arg(head, defs), {DbValue(key)});
    if (!src->next())
      notFound();
    isNull = src->isNull(0);
    if (!isNull)
      transKind = int(src->value(0).toInt64());
  }
  // The family's codes: the main methods', or those of the event kind.
  const QString family = isNull ? QStringLiteral("%1_TransKindKey is null").arg(head)
                                : QStringLiteral("%1_TransKindKey = %2").arg(head).arg(transKind);
  const QString defCols = prefixed(t.Head, t.DefCols), lineCols = prefixed(t.Line, t.LineCols);
  for (int attempt = 1;; ++attempt) {
    DbSavepoint sp(conn);
    try {
      // The highest code is sought within the family only, so a main method and an event method
      // may carry the same code.
      const int code =
          conn.scalar(QStringLiteral("select coalesce(max(%1_Code), 0) + 1 from %2 where %3").arg(head, defs, family))
              .toInt();
      // The same list stands for both the target and the selected columns, so each value lands in
      // its own column.
      DbCommand cmd(conn, QStringLiteral("insert into %1 (%2_Code, %3) select ?, %3 from %1 where %2_Key = ? "
                                         "returning %2_Key")
                              .arg(defs, head, defCols));
      cmd.bindAll({DbValue(code), DbValue(key)});
      const int64_t newKey = cmd.executeReturningKey();
      conn.execute(QStringLiteral("insert into %1 (%2_ExpDefKey, %3) select ?, %3 from %1 where %2_ExpDefKey = ? "
                                  "order by %2_Order")
                       .arg(lines, line, lineCols),
                   {DbValue(newKey), DbValue(key)});
      sp.release();
      return code;
    } catch (const EDbError& e) {
      // As in CopySalesExpDef, a collision is retried with a code read afresh, up to kCopyTries
      // tries.
      if (e.Kind != DbErrorKind::Unique || attempt == kCopyTries)
        throw;
      sp.rollback();
    }
  }
}

namespace {

// What the lines tables' insert triggers did: the next position of the
// method when none is given.
class TLineOrderRule : public TRowRule {
 public:
  TLineOrderRule(const char* table, const char* prefix)
      : table_(QString::fromLatin1(table)), prefix_(QString::fromLatin1(prefix)) {}
  // Only an inserted line with a null position is changed. A given position is kept, even zero,
  // and updates pass untouched.
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString order = prefix_ + QStringLiteral("_Order"), master = prefix_ + QStringLiteral("_ExpDefKey");
    if (row.Kind() != TUpdateKind::ukInsert || !row.New(order).isNull())
      return;
    // Lines at 1, 2 and 5 give the new one 6; the first line of a method gets 1.
    const int next =
        conn.scalar(QStringLiteral("select coalesce(max(%1), 0) + 1 from %2 where %3 = ?").arg(order, table_, master),
                    {DbValue(row.New(master).toInt())})
            .toInt();
    row.SetNew(order, next);
  }

 private:
  QString table_, prefix_;
};

}  // namespace

// Each table is named twice, as the key the rule is registered under and as the table the rule
// queries; the two must agree.
void AddRules(TRowRules& rules) {
  rules.Add(QStringLiteral("_SalesExpLines"), std::make_shared<TLineOrderRule>("_SalesExpLines", "sel"));
  rules.Add(QStringLiteral("_WDBFExpLines"), std::make_shared<TLineOrderRule>("_WDBFExpLines", "del"));
  rules.Add(QStringLiteral("_WTxtExpLines"), std::make_shared<TLineOrderRule>("_WTxtExpLines", "tel"));
}

}  // namespace ExpDefRequests
