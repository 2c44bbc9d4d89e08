/*
 * Copies a voucher pattern and its lines inside the database with insert-select statements, so the
 * rows never pass through the program. Both requests end in copyPattern, which differs between the
 * two families only by the TFinPatTables entry it gets. It checks rights, confirms the source,
 * inserts the head under a free code, stamps the program and then copies the lines, which need the
 * new head's key.
 */
#include "payroll/definitions/WFinPatRequests.h"

#include "payroll/definitions/WRequestArgs.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

namespace {

// One family of patterns: its tables and column prefixes.
struct TFinPatTables {
  const char* Patterns;  // _WFinPats
  const char* P;         // fp_
  const char* Lines;     // _WFinPatLines
  const char* L;         // fpl_
  // Also checked in copyPattern itself, so a direct call of the copy functions meets it as well as
  // a registered request.
  int Facility;
};

const TFinPatTables kSalaryPats{"_WFinPats", "fp_", "_WFinPatLines", "fpl_", WFinPatRequests::NewFinPatFacility};
const TFinPatTables kEventPats{"_WTransFinPats", "trfp_", "_WTransFinPatLines", "trfpl_",
                               WFinPatRequests::NewTransFinPatFacility};

// The columns of a table but its key (and the ones named), as the
// database lists them.
QStringList fpColumnsBut(DbConnection& conn, const char* table, const QStringList& but) {
  // The condition matches no row; only the column names are wanted. A column added to the table
  // later is therefore copied without a change here.
  auto cur = conn.query(QStringLiteral("select * from %1 where 1 = 0").arg(QLatin1String(table)));
  QStringList out;
  for (int i = 0; i < cur->fieldCount(); ++i) {
    const QString c = cur->fieldName(i);
    if (!but.contains(c, Qt::CaseInsensitive))
      out << c;
  }
  return out;
}

// Returns the code of the copy, not its key; every failure leaves by an exception.
int copyPattern(DbConnection& conn, TRequestEval& eval, const TDOMNode& request, const TFinPatTables& t) {
  wreq::needPayrollWriter(eval);
  if (!eval.HasFacility(t.Facility))
    wreq::refuse();
  const QString p = QLatin1String(t.P), l = QLatin1String(t.L);
  const QString patterns = QLatin1String(t.Patterns), lines = QLatin1String(t.Lines);
  const int key = wreq::keyAttr(request, (p + QStringLiteral("Key")).toLatin1().constData());
  // Without this check a missing source would make the insert-select below add no row and return
  // no key.
  if (conn.scalar(QStringLiteral("select count(*) from %1 where %2Key = ?").arg(patterns, p), {DbValue(key)}).toInt() == 0)
    throw Exception(QString::fromUtf8(WFinPatRequests::SWFinPatNotFound));
  // The row but its key, code and program stamps; the copy's program is
  // the caller's, made now, when the source has one.
  const QStringList stamps{p + QStringLiteral("Key"), p + QStringLiteral("Code"), p + QStringLiteral("PrgDateTime"),
                           p + QStringLiteral("PrgInserter"), p + QStringLiteral("PrgModifyDateTime"),
                           p + QStringLiteral("PrgModifier")};
  const QString columns = fpColumnsBut(conn, t.Patterns, stamps).join(QStringLiteral(", "));
  // The code is worked out within the insert: with 41 as the largest code, the copy gets 42. The
  // key is returned because the stamps and the lines are attached by it.
  const QString insert = QStringLiteral("insert into %1 (%2Code, %3) select (select coalesce(max(%2Code), 0) + 1 from %1), "
                                       "%3 from %1 where %2Key = ? returning %2Key")
                             .arg(patterns, p, columns);
  const QVector<DbValue> params{DbValue(key)};
  // A copy made at the same moment holds the next code: the loser of the
  // code index tries the next one.
  int copy = 0;
  // Each try has its own savepoint, so a failed insert is undone without losing the caller's
  // transaction, and the next try reads the largest code afresh.
  for (int attempt = 0;; ++attempt) {
    DbSavepoint sp(conn);
    try {
      copy = conn.scalar(insert, params).toInt();
      sp.release();
      break;
    } catch (const EDbError& e) {
      sp.rollback();
      // Only a clash on the code index is tried again. Attempts count from 0, so the twenty-first
      // failure is passed on, as is any other error at once.
      if (attempt >= 20 || !e.Constraint.contains(QStringLiteral("IX_") + patterns + QStringLiteral("_Code"),
                                                  Qt::CaseInsensitive))
        throw;
    }
  }
  // The modifier stamps were left out of the insert and are not set here, so the copy does not
  // inherit the source's last change.
  conn.execute(QStringLiteral("update %1 set %2PrgInserter = ?, %2PrgDateTime = ? where %2Key = ? and "
                              "(%2PrgSrc is not null or %2PrgZex is not null)")
                   .arg(patterns, p),
               {DbValue(eval.UserInf().Num), DbValue::fromDateTime(Now()), DbValue(copy)});
  // The lines in their order, under the copy.
  const QString lineColumns =
      fpColumnsBut(conn, t.Lines, {l + QStringLiteral("Key"), l + QStringLiteral("FinPatKey")}).join(QStringLiteral(", "));
  // The line key is left out, as the old one belongs to the source line. Lines with the same order
  // follow their old keys.
  conn.execute(QStringLiteral("insert into %1 (%2FinPatKey, %3) select ?, %3 from %1 where %2FinPatKey = ? "
                              "order by %2Order, %2Key")
                   .arg(lines, l, lineColumns),
               {DbValue(copy), DbValue(key)});
  return conn.scalar(QStringLiteral("select %2Code from %1 where %2Key = ?").arg(patterns, p), {DbValue(copy)}).toInt();
}

}  // namespace

int WFinPatRequests::CopyFinPat(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  return copyPattern(conn, eval, request, kSalaryPats);
}

int WFinPatRequests::CopyTransFinPat(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  return copyPattern(conn, eval, request, kEventPats);
}

void WFinPatRequests::Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  // The lambdas hold the module by reference, so it must outlive the registration. A refusal
  // throws before the reply's attribute is set.
  seam.Request(CopyFinPatReqNo, NewFinPatFacility, [&module](int, TDOMDocument& req, TDOMDocument& rep) {
    const int code = CopyFinPat(module.Connection(), module.RequestEval(), req.documentElement());
    rep.documentElement().setAttribute(QStringLiteral("NewFinPatCode"), code);
  });
  seam.Request(CopyTransFinPatReqNo, NewTransFinPatFacility, [&module](int, TDOMDocument& req, TDOMDocument& rep) {
    const int code = CopyTransFinPat(module.Connection(), module.RequestEval(), req.documentElement());
    rep.documentElement().setAttribute(QStringLiteral("NewFinPatCode"), code);
  });
}
