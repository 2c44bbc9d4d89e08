#include "admin/AdminClient.h"

#include "admin/AdminRequests.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/AppServer.h"
#include "platform/xml/DOMDocument.h"

namespace {

QString attr(const char* name) { return QString::fromLatin1(name); }

std::unique_ptr<TDOMDocument> newRequest(const QString& dbName = QString()) {
  auto doc = std::make_unique<TDOMDocument>();
  doc->loadXML(QStringLiteral("<_RQST/>"));
  if (!dbName.isNull())
    doc->documentElement().setAttribute(attr(AdminDBNAttr), EscapeXMLText(dbName));
  return doc;
}

}  // namespace

TAdminClient::TAdminClient(std::function<IAppServer&()> server) : server_(std::move(server)) {}

void TAdminClient::Send(int reqNo, TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  root.setAttribute(QString::fromLatin1(XMLReqNoAttr), reqNo);
  IAppServer& server = server_();
  const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(root));
  QString errStr;
  const int errNo = LoadXMLReply(doc, answer, errStr);
  if (errNo != 0)
    throw EXMLError(errNo, errStr);
}

TAdminCaller TAdminClient::Caller() {
  auto doc = newRequest();
  Send(AdminReqCaller, *doc);
  const TDOMNode root = doc->documentElement();
  TAdminCaller c;
  c.IsAdmin = GetXMLAttrBool(root, attr("Admin"));
  c.UserName = GetXMLAttrStr(root, attr("User"));
  c.Engine = GetXMLAttrStr(root, attr("Engine"));
  return c;
}

TEngineInfo TAdminClient::Engine() {
  auto doc = newRequest();
  Send(AdminReqEngine, *doc);
  const TDOMNode root = doc->documentElement();
  TEngineInfo e;
  e.Name = GetXMLAttrStr(root, attr("Engine"));
  e.Version = GetXMLAttrStr(root, attr("Ver"));
  e.Major = GetXMLAttrInt(root, attr("Major"));
  e.MinMajor = GetXMLAttrInt(root, attr("MinMajor"));
  return e;
}

QVector<TDBListRow> TAdminClient::Databases(const QString& only) {
  auto doc = newRequest(only.isEmpty() ? QString() : only);
  Send(AdminReqDatabases, *doc);
  QVector<TDBListRow> rows;
  for (const TDOMNode& db : doc->documentElement().selectNodes(QStringLiteral("DBS/DB")))
    rows.push_back(ReadDBListRowXML(db));
  return rows;
}

int TAdminClient::DatabaseVersion(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqDBVersion, *doc);
  return GetXMLAttrInt(doc->documentElement(), attr("Ver"));
}

TSysInfRec TAdminClient::ReadSysInf(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqReadSysInf, *doc);
  return ReadSysInfXML(doc->documentElement());
}

void TAdminClient::WriteSysInf(const QString& dbName, const TSysInfRec& rec) {
  auto doc = newRequest(dbName);
  WriteSysInfXML(rec, doc->documentElement());
  Send(AdminReqWriteSysInf, *doc);
}

bool TAdminClient::ReadLogo(const QString& dbName, QByteArray& logo) {
  auto doc = newRequest(dbName);
  Send(AdminReqReadLogo, *doc);
  const TDOMNode root = doc->documentElement();
  logo = QByteArray::fromBase64(GetXMLAttrRawStr(root, attr(AdminLogoAttr)).toLatin1());
  return GetXMLAttrBool(root, attr("Found"));
}

void TAdminClient::WriteLogo(const QString& dbName, const QByteArray& logo) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(AdminLogoAttr), QString::fromLatin1(logo.toBase64()));
  Send(AdminReqWriteLogo, *doc);
}

QVector<TCurrencyItem> TAdminClient::Currencies(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqCurrencies, *doc);
  QVector<TCurrencyItem> out;
  for (const TDOMNode& cu : doc->documentElement().selectNodes(QStringLiteral("CUS/CU")))
    out.push_back({GetXMLAttrInt(cu, attr("Num")), GetXMLAttrStr(cu, attr("Name"))});
  return out;
}
