#include "treasury/reconciliation/ReconServer.h"

#include "client/RequestEval.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ReconSaver.h"
#include "treasury/reconciliation/ReconShippedForms.h"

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

// The first refusal of an apply: the failed row's message, or the error of
// the answer's envelope.
QString applyRefusal(const QByteArray& result, const QString& answer, int errorCount) {
  for (const TApplyRowResult& row : TApplyResult::Decode(result).Rows)
    if (row.Failed)
      return row.Message.isEmpty() ? QStringLiteral("Sys Error: a row was refused") : row.Message;
  TDOMDocument reply;
  if (!answer.isEmpty() && reply.loadXML(answer)) {
    const TDOMNode root = reply.documentElement();
    if (GetXMLAttrInt(root, QString::fromLatin1(XMLErrNoAttr)) != 0)
      return GetXMLAttrStr(root, QString::fromLatin1(XMLErrStrAttr));
  }
  return errorCount > 0 ? QStringLiteral("Sys Error: %1 rows were refused").arg(errorCount) : QString();
}

// Every dataset of the group through the dynamic provider, in order, in
// the request's transaction: the first refusal raises, and the request's
// completion rolls back what the earlier ones wrote.
void applyGroup(TOrvaVQSrvDM& m, TDOMDocument& req, TDOMDocument& rep) {
  auto* dsp = dynamic_cast<TDynamicDSP*>(m.FindProvider(QString::fromLatin1(TheDSPName)));
  if (!dsp)
    throw Exception(QStringLiteral("Sys Error: no dynamic provider"));
  const TDOMNodeList applies = req.documentElement().selectNodes(QString::fromLatin1(ReconGroupApplyElement));
  if (applies.empty() || int(applies.size()) > ReconGroupMaxApplies)
    throw Exception(QStringLiteral("Sys Error: a group holds 1 to %1 datasets").arg(ReconGroupMaxApplies));
  TDOMNode out = rep.documentElement();
  for (const TDOMNode& in : applies) {
    const QByteArray delta =
        QByteArray::fromBase64(GetXMLAttrRawStr(in, QString::fromLatin1(ReconGroupDeltaAttr)).toLatin1());
    QString ownerData = GetXMLAttrStr(in, QString::fromLatin1(ReconGroupOwnerDataAttr));
    int errors = 0;
    const QByteArray result = dsp->ApplyUpdates(delta, 0, errors, ownerData);
    const QString refusal = applyRefusal(result, ownerData, errors);
    if (!refusal.isEmpty())
      throw Exception(refusal);
    // Only the lines: any other definition is no part of a clearing.
    if (dsp->DDId != ReconGroupTransesDDId && dsp->DDId != ReconGroupExtTransesDDId)
      reconRefuse();
    TDOMNode answer = rep.createElement(QString::fromLatin1(ReconGroupApplyElement));
    answer.setAttribute(QString::fromLatin1(ReconGroupResultAttr), QString::fromLatin1(result.toBase64()));
    answer.setAttribute(QString::fromLatin1(ReconGroupOwnerDataAttr), EscapeXMLText(ownerData));
    out.appendChild(answer);
  }
}

}  // namespace

void RegisterReconServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("treasury/reconciliation");
  d.Answers = {ExtTransesDeleteReqNo, ReconGroupApplyReqNo, ReconSaveReqNo};
  d.Shipped = ReconShippedForms;
  d.General = [](TModuleSeam& seam) {
    TOrvaVQSrvDM* m = &seam.Module();
    seam.Request(ExtTransesDeleteReqNo, ReconFacility,
                 [m](int, TDOMDocument& req, TDOMDocument&) { deleteExtTranses(*m, req); });
    // A discrepancy statement and its outstanding lines (server/ReconSaver.h).
    RegisterReconSaver(*m);
  };
  // The lines' definitions are the accounting module's.
  d.Accounting = [](TModuleSeam& seam) {
    TOrvaVQSrvDM* m = &seam.Module();
    seam.Request(ReconGroupApplyReqNo, ReconFacility,
                 [m](int, TDOMDocument& req, TDOMDocument& rep) { applyGroup(*m, req, rep); });
  };
  AddServerModule(std::move(d));
}
