#include "payroll/definitions/WDataRequests.h"

#include "payroll/language/WFieldDef.h"
#include "client/RequestEval.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/WValueStream.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

namespace {

constexpr int PayrollSWKind = 4;

[[noreturn]] void refuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// A key attribute: a positive decimal integer, nothing else.
int keyAttr(const TDOMNode& node, const char* name) {
  bool ok = false;
  const int v = node.getAttribute(QString::fromLatin1(name)).toInt(&ok);
  if (!ok || v < 1)
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(name)));
  return v;
}

// The one child of a name.
TDOMNode onlyChild(const TDOMNode& parent, const char* name) {
  TDOMNode found;
  int n = 0;
  for (TDOMNode c = parent.firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (c.nodeType() != TDOMNodeType::Element)
      continue;
    if (c.nodeName() != QLatin1String(name))
      throw Exception(QStringLiteral("Sys Error - Unexpected element %1").arg(c.nodeName().left(64)));
    found = c;
    ++n;
  }
  if (n != 1)
    throw Exception(QStringLiteral("Sys Error - Element %1 expected").arg(QLatin1String(name)));
  return found;
}

}  // namespace

void WDataRequests::SaveTRRecord(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  // The server records who changed the record: a user in his own right.
  if (!eval.IsSWFullUse(PayrollSWKind) || eval.UserInf().Num == -1)
    refuse();
  const int kindKey = keyAttr(request, "TRKindKey");
  const int trKey = keyAttr(request, "TRKey");
  const TDOMNode tr = onlyChild(onlyChild(request, "_MODIFY"), "_TR");
  if (keyAttr(tr, "Key") != trKey)
    throw Exception(QStringLiteral("Sys Error - Invalid Key"));
  {
    auto cur = conn.query(QStringLiteral("select trk_Restricted from _WTransKinds where trk_Key = ?"), {DbValue(kindKey)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWTransKindNotFound));
    if (cur->value(0).toInt() != 0 && !eval.UserInf().HasAuxItem(auxWTransKinds, kindKey))
      throw Exception(QString::fromUtf8(SWTransKindRestricted));
  }
  const QString table = WDataTables::TransInfTableName(kindKey);
  const DbValue dept = [&] {
    auto cur = conn.query(
        QStringLiteral("select fi_Dept from %1 inner join _WFixInf on fi_Key = wtr_FixKey where wtr_Key = ?").arg(table),
        {DbValue(trKey)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWTransRecNotFound));
    return cur->value(0);
  }();
  if (!eval.HasFacility(OtherDeptsWageFacility) && !eval.UserInf().HasAuxItem(auxDepts, dept.toInt()))
    refuse();
  TWSrvFieldMngrs fields(conn);
  fields.Load();
  QVector<TWValueWrite> writes = ReadWValueStream(tr, wrkTrans, fields.Trans, kindKey);
  // A record the program did not change stays as it was, modifier and all.
  if (writes.isEmpty())
    return;
  writes.append({QStringLiteral("wtr_Modifier"), DbValue(eval.UserInf().Num)});
  writes.append({QStringLiteral("wtr_ModifyDateTime"), DbValue::fromDateTime(Now())});
  if (conn.execute(WValueUpdateSQL(table, QStringLiteral("wtr_Key"), writes),
                   WValueUpdateParams(writes, DbValue(trKey))) != 1)
    throw Exception(QString::fromUtf8(SWTransRecNotFound));
}

void WDataRequests::Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  seam.Request(SaveTRRecordReqNo, SaveTRRecordFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    SaveTRRecord(module.Connection(), module.RequestEval(), req.documentElement());
  });
}
