/*
 * Serves the wage machine on the client from two sources: the application object gives the
 * calendar, the main currency, the user and the sending of requests, and OpenWCltQuery gives what
 * the database holds. The record and function managers made here work on the process-wide managers
 * of WCltFieldMngrs, so those must be loaded for the session first. The two record managers are
 * also given this environment by pointer. TWCltAuxTRRecMngr::Save goes the other way and sends the
 * walked record's changes to the server.
 */
#include "payroll/runtime/ui/WCltCPUEnv.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "payroll/language/WTRFuncMngr.h"
#include "payroll/runtime/WXMLStreamer.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"

#include <QRegularExpression>

namespace {

TAccCltApp& cltApp() {
  TAccCltApp* a = AccCltApp();
  // Raising here lets the callers use the reference without a test of their own.
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the wage machine's environment has no application object"));
  return *a;
}

// The first column of the query's only row; 0 for no row or a null.
int firstInt(TDataSet& ds) {
  ds.Open();
  const int v = ds.IsEmpty() || ds.Fields()[0]->IsNull() ? 0 : ds.Fields()[0]->AsInteger();
  ds.Close();
  return v;
}

}  // namespace

TWCltCPUEnv::TWCltCPUEnv() : lastPostedMonth_(ReadLastPostedMonth()) {}

int TWCltCPUEnv::ReadLastPostedMonth() {
  // Max over an empty table still gives one row, holding a null, which firstInt turns into 0.
  auto q = OpenWCltQuery(QStringLiteral("Max(ml_Month) from _WMainLog"));
  return firstInt(*q);
}

std::unique_ptr<TDataSet> TWCltCPUEnv::OpenQuery(const QString& sql, const QVariantList& params) {
  return OpenWCltQuery(sql, params);
}

int TWCltCPUEnv::GetBaseYear() { return cltApp().SysInf().WBaseYear; }
int TWCltCPUEnv::GetBaseMonth() { return cltApp().SysInf().WBaseMonth; }
bool TWCltCPUEnv::IsLatinCalendar() { return cltApp().SysInf().WDateIsLatin; }

int TWCltCPUEnv::GetMainCurr() { return cltApp().GetMainCurrFracCount(); }

std::unique_ptr<TWAuxMainRecMngr> TWCltCPUEnv::CreateAuxMainRecMngr(const QString& columnList) {
  return std::make_unique<TWAuxMainRecMngr>(columnList, &WCltFieldMngrs().Main, this);
}

std::unique_ptr<TWAuxTRRecMngr> TWCltCPUEnv::CreateAuxTRRecMngr(int kindCode, TWTRRecMngr* outer) {
  auto q = OpenQuery(QStringLiteral("trk_Key from _WTransKinds where trk_Code = ?"), {kindCode});
  const int key = firstInt(*q);
  if (key <= 0)
    return nullptr;
  return std::make_unique<TWCltAuxTRRecMngr>(key, outer, this, &WCltFieldMngrs().Trans);
}

std::unique_ptr<TWConstMngr> TWCltCPUEnv::CreateConstMngr(int month) {
  auto m = std::make_unique<TWCltConstMngr>(month);
  // Start is called on the finished object, when virtual calls already reach
  // TWCltConstMngr::OpenQuery and its rewriting of top.
  m->Start();
  return m;
}

std::unique_ptr<TWTRFuncMngr> TWCltCPUEnv::CreateTRFuncMngr() {
  return std::make_unique<TWTRFuncMngr>(&WCltFieldMngrs().Trans, GetUserRights());
}

const TUserInf* TWCltCPUEnv::GetUserRights() { return &cltApp().GetUserInf(); }

std::unique_ptr<TDataSet> TWCltConstMngr::OpenQuery(const QString& sql, const QVariantList& params) {
  // The free-command provider reads a client's statement as written, in the
  // SQL both backends share: the applicable month's "top 1 ..." is asked
  // as the same select with a limit.
  static const QRegularExpression top(
      QStringLiteral("^\\s*top\\s+(\\d+)\\s+(.*)$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = top.match(sql);
  // For example, "top 1 a from t where b = ?" becomes "a from t where b = ? limit 1". The count
  // goes in as text, so the parameters keep their number and order.
  if (m.hasMatch())
    return OpenWCltQuery(m.captured(2) + QStringLiteral(" limit ") + m.captured(1), params);
  return OpenWCltQuery(sql, params);
}

void TWCltAuxTRRecMngr::Save() {
  TAccCltApp& app = cltApp();
  app.CheckRight(WModifyTRFacility);
  app.CheckIndependentUser(WModifyTRFacility);
  if (!DataSet)
    throw Exception(QString::fromLatin1(SWTRRecMngrCantInit));
  const int key = DataSet->FieldByName(QStringLiteral("wtr_Key"))->AsInteger();
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<_RQST/>"));
  TDOMNode root = doc.documentElement();
  root.setAttribute(QStringLiteral("TRKindKey"), TransKindKey);
  root.setAttribute(QStringLiteral("TRKey"), key);
  // The request nests _RQST, _MODIFY and _TR, and the changed values go under _TR. The record's
  // key stands at both ends, as TRKey on the root and as Key on _TR.
  TDOMNode tr = root.appendChild(doc.createElement(QStringLiteral("_MODIFY")))
                    .appendChild(doc.createElement(QStringLiteral("_TR")));
  tr.setAttribute(QStringLiteral("Key"), key);
  // Nothing changed: an empty _TR, which changes nothing.
  WCltValues::WriteChangesXML(*FieldMngr, 7, false, TransKindKey, tr, FirstFieldColumn, *DataSet);
  app.SendRequest(WSaveTRRecordReqNo, doc);
}
