#include "payroll/programs/WPrgStore.h"

#include "client/RequestEval.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WCompiler.h"
#include "payroll/programs/WPrgKinds.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <memory>

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The statements name only the kinds' own tables and columns (WPrgKinds),
// never a client's text; every value is a parameter.

// The rule of one kind on its table: stamps kept by the server, the
// program recompiled from what was stored.
class TWPrgStoreRule : public TRowRule {
 public:
  TWPrgStoreRule(TOrvaVQSrvDM& module, const TWPrgKindDef& kind) : module_(module), kind_(kind) {}

  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    // What a client sends for the stamps and the compiled columns is not
    // written: the stored values stay until the server sets its own.
    for (const QString& c :
         {kind_.Inserter(), kind_.Modifier(), kind_.Created(), kind_.Modified(), kind_.Zex(), kind_.Symbols()})
      if (row.Assigned(c))
        row.SetNew(c, row.Old(c));
  }

  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const TUpdateKind op = row.Kind();
    if (op == TUpdateKind::ukDelete)
      return;
    const bool insert = op == TUpdateKind::ukInsert;
    const bool touched = row.Assigned(kind_.Source()) || row.Assigned(kind_.Zex()) || row.Assigned(kind_.Symbols());
    // A row of kinds 2..5 is its program: a new row is a new program. A
    // calculation method's two programs begin with their first source.
    const bool ownRow = !kind_.HasMonth();
    if (!touched && !(insert && ownRow))
      return;
    const QVariant key = insert ? row.New(kind_.Key()) : row.Old(kind_.Key());
    if (isNull(key))
      throw EDbError(QStringLiteral("Sys Error: a program written without its key cannot be compiled"),
                     DbErrorKind::Raised);
    const TUserInf& user = module_.RequestEval().UserInf();
    const DbValue me = user.Num > 0 ? DbValue(user.Num) : DbValue();
    // One moment for the row and for the client's copy of it: a later
    // update finds the row by the stamp it was told.
    const TDateTime stamp = Now();
    const QVariant now = QVariant(stamp);
    const QString table = kind_.Table(), keyCol = kind_.Key();
    const DbValue stored = conn.scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kind_.Inserter(), table, keyCol), {DbValue(key.toInt())});
    const bool created = stored.isNull();
    if (created) {
      conn.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                       .arg(table, kind_.Inserter(), kind_.Created(), keyCol),
                   {me, DbValue::fromDateTime(stamp), DbValue(key.toInt())});
      row.SetNew(kind_.Inserter(), me.toVariant());
      row.SetNew(kind_.Created(), now);
    } else if (touched) {
      conn.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                       .arg(table, kind_.Modifier(), kind_.Modified(), keyCol),
                   {me, DbValue::fromDateTime(stamp), DbValue(key.toInt())});
      row.SetNew(kind_.Modifier(), me.toVariant());
      row.SetNew(kind_.Modified(), now);
    }
    WPrgStore::Recompile(conn, kind_, key.toInt(), &user);
    const DbValue code = conn.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kind_.Zex(), table, keyCol),
                                     {DbValue(key.toInt())});
    const DbValue symbols = conn.scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kind_.Symbols(), table, keyCol), {DbValue(key.toInt())});
    row.SetNew(kind_.Zex(), code.isNull() ? QVariant() : QVariant(code.toBytes()));
    row.SetNew(kind_.Symbols(), symbols.isNull() ? QVariant() : QVariant(symbols.toString()));
  }

 private:
  TOrvaVQSrvDM& module_;
  const TWPrgKindDef& kind_;
};

}  // namespace

namespace WPrgStore {

int ProgramMonth(DbConnection& conn, const TWPrgKindDef& kind, int key) {
  if (kind.HasMonth())
    return conn
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                    .arg(QString::fromLatin1(kind.MonthColumn), kind.Table(), kind.Key()),
                {DbValue(key)})
        .toInt();
  TWSrvFieldMngrs fields(conn);
  TWSrvCPUEnv env(conn, fields, nullptr);
  return env.GetLastPostedMonth();
}

TWPrgCompiled Compile(DbConnection& conn, int kind, int month, const QString& source, const TUserInf* rights) {
  TWPrgCompiled out;
  if (source.trimmed().isEmpty())
    return out;
  TWSrvFieldMngrs fields(conn);
  fields.Load();
  TWSrvCPUEnv env(conn, fields, rights);
  TWCompileDefs defs;
  defs.Fix = &fields.Fix;
  defs.WR = &fields.WR;
  defs.Main = &fields.Main;
  defs.Trans = &fields.Trans;
  defs.Env = &env;
  TWCompiler compiler(source, month, kind, defs);
  try {
    compiler.Compile();
  } catch (const EDbError&) {
    // A failed statement is the transaction's failure, not the program's.
    throw;
  } catch (const Exception& e) {
    // The program's fault (or a definition it names that is missing, such
    // as the month's constants): kept without code.
    out.Error = e.message();
    return out;
  }
  out.Ok = true;
  out.Code = compiler.Code();
  compiler.Symbols().SaveToXMLText(out.Symbols);
  return out;
}

void Recompile(DbConnection& conn, const TWPrgKindDef& kind, int key, const TUserInf* rights) {
  const QString table = kind.Table(), keyCol = kind.Key();
  const DbValue source =
      conn.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kind.Source(), table, keyCol), {DbValue(key)});
  const TWPrgCompiled c = Compile(conn, kind.Kind, ProgramMonth(conn, kind, key), source.toString(), rights);
  conn.execute(
      QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?").arg(table, kind.Zex(), kind.Symbols(), keyCol),
      {c.Ok ? DbValue::fromBlob(c.Code) : DbValue(), c.Ok ? DbValue(c.Symbols) : DbValue(), DbValue(key)});
}

void Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  for (int k = 0; k < WPrgKindCount; ++k) {
    const TWPrgKindDef& kind = *WPrgKindDef(k);
    seam.RowRules().Add(kind.Table(), std::make_shared<TWPrgStoreRule>(module, kind));
  }
}

}  // namespace WPrgStore
