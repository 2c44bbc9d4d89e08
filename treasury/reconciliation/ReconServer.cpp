#include "treasury/reconciliation/ReconServer.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <QStringList>
#include <cmath>

namespace {

[[noreturn]] void reconRefuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// An attribute's whole number; absent or empty is none, anything else not
// a number is refused.
bool optionalInt(const TDOMNode& node, const char* name, qlonglong& value) {
  const QString text = GetXMLAttrRawStr(node, QString::fromLatin1(name)).trimmed();
  if (text.isEmpty())
    return false;
  bool ok = false;
  // A date number may carry a time of day: its day counts.
  const double number = text.toDouble(&ok);
  value = qlonglong(std::floor(number));
  ok = ok && std::isfinite(number) && std::abs(number) < 1e9;
  if (!ok)
    throw Exception(QStringLiteral("Sys Error: attribute %1 is not a number").arg(QLatin1String(name)));
  return true;
}

void deleteExtTranses(TOrvaVQSrvDM& m, TDOMDocument& req) {
  if (!m.RequestEval().IsSWFullUse(0) && !m.RequestEval().IsSWFullUse(1))
    reconRefuse();
  const TDOMNode in = req.documentElement();
  qlonglong key = 0;
  if (!optionalInt(in, ExtTransesDeleteKeyAttr, key))
    throw Exception(QString::fromUtf8(SExtBatchNotFound));
  // The statement as the caller's own statements see it.
  if (m.ReadOnlyConnection()
          .scalar(QStringLiteral("select eb_Key from _ExtBatches where eb_Key = ?"), {DbValue(key)})
          .isNull())
    throw Exception(QString::fromUtf8(SExtBatchNotFound));
  QStringList where{QStringLiteral("etr_BatchKey = ?")};
  QVector<DbValue> params{DbValue(key)};
  qlonglong day = 0;
  // Whole days: a line of the end day is inside.
  if (optionalInt(in, ExtTransesDeleteStartAttr, day)) {
    where << QStringLiteral("etr_Date >= ?");
    params << DbValue::fromDateTime(TDateTime(double(day)));
  }
  if (optionalInt(in, ExtTransesDeleteEndAttr, day)) {
    where << QStringLiteral("etr_Date < ?");
    params << DbValue::fromDateTime(TDateTime(double(day + 1)));
  }
  qlonglong flag = 0;
  if (optionalInt(in, ExtTransesDeleteCheckedAttr, flag) && flag == 1)
    where << QStringLiteral("etr_Checked = 1");
  if (optionalInt(in, ExtTransesDeleteAmountAttr, flag)) {
    if (flag == 1)
      where << QStringLiteral("etr_Deb <> 0");
    else if (flag == 2)
      where << QStringLiteral("etr_Cre <> 0");
    else
      throw Exception(QStringLiteral("Sys Error: AmntCtrl [%1]").arg(flag));
  }
  m.Connection().execute(QStringLiteral("delete from _ExtTranses where ") + where.join(QStringLiteral(" and ")), params);
}

}  // namespace

void RegisterReconServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("treasury/reconciliation");
  d.Answers = {ExtTransesDeleteReqNo};
  d.General = [](TModuleSeam& seam) {
    TOrvaVQSrvDM* m = &seam.Module();
    seam.Request(ExtTransesDeleteReqNo, ReconFacility,
                 [m](int, TDOMDocument& req, TDOMDocument&) { deleteExtTranses(*m, req); });
  };
  AddServerModule(std::move(d));
}
