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

QVector<TUpgradeMemo> memosOf(const TDOMDocument& doc) {
  QVector<TUpgradeMemo> out;
  for (const TDOMNode& m : doc.documentElement().selectNodes(attr(UpgradeMemoElement)))
    out.push_back({GetXMLAttrStr(m, attr(UpgradeMemoCaptionAttr)), GetXMLAttrStr(m, attr(UpgradeMemoLineAttr)),
                   GetXMLAttrStr(m, attr(UpgradeMemoTextAttr))});
  return out;
}

TUpgradeAnswer upgradeAnswerOf(const TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  TUpgradeAnswer a;
  a.FromVersion = GetXMLAttrInt(root, attr(UpgradeFromVersionAttr));
  a.Version = GetXMLAttrInt(root, attr(UpgradeVersionAttr));
  a.Stale = GetXMLAttrBool(root, attr(UpgradeStaleAttr));
  a.Question = GetXMLAttrStr(root, attr(UpgradeAskAttr));
  a.Convertor = HasXMLAttr(root, attr(UpgradeAskIndexAttr)) ? GetXMLAttrInt(root, attr(UpgradeAskIndexAttr)) : -1;
  a.SpaceWarning = GetXMLAttrStr(root, attr(UpgradeSpaceWarningAttr));
  a.Aborted = GetXMLAttrBool(root, attr(UpgradeAbortedAttr));
  a.Warning = GetXMLAttrStr(root, attr(UpgradeWarningAttr));
  a.Added = GetXMLAttrStr(root, attr(UpgradeAddedAttr));
  a.Memos = memosOf(doc);
  return a;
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

TUpgradeAnswer TAdminClient::UpgradeState(const QString& dbName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(UpgradeOpAttr), int(TUpgradeOp::State));
  Send(AdminReqUpgrade, *doc);
  return upgradeAnswerOf(*doc);
}

TUpgradeAnswer TAdminClient::Upgrade(const QString& dbName, int goOnAfter, bool ignoreSpace) {
  auto doc = newRequest(dbName);
  const TDOMNode root = doc->documentElement();
  root.setAttribute(attr(UpgradeOpAttr), int(TUpgradeOp::Upgrade));
  root.setAttribute(attr(UpgradeGoOnAttr), goOnAfter);
  root.setAttribute(attr(UpgradeIgnoreSpaceAttr), ignoreSpace ? 1 : 0);
  Send(AdminReqUpgrade, *doc);
  return upgradeAnswerOf(*doc);
}

TSchemaCheckAnswer TAdminClient::CheckSchema(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqSchemaCheck, *doc);
  return {GetXMLAttrStr(doc->documentElement(), attr(UpgradeMissingAttr)), memosOf(*doc)};
}

void TAdminClient::InstallBase() {
  auto doc = newRequest();
  Send(AdminReqInstallBase, *doc);
}

void TAdminClient::CheckNewDatabase(const QString& dbName, bool& dup, QString& conflict) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(UpgradeOpAttr), 1);
  Send(AdminReqNewDatabase, *doc);
  dup = GetXMLAttrBool(doc->documentElement(), attr("Dup"));
  conflict = GetXMLAttrStr(doc->documentElement(), attr("Conflict"));
}

void TAdminClient::NewDatabase(const QString& dbName, const TSysInfRec& rec) {
  auto doc = newRequest(dbName);
  WriteSysInfXML(rec, doc->documentElement());
  Send(AdminReqNewDatabase, *doc);
}

QString TAdminClient::Detach(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqDetach, *doc);
  return GetXMLAttrStr(doc->documentElement(), attr("Where"));
}

QStringList TAdminClient::Detached() {
  auto doc = newRequest();
  Send(AdminReqDetached, *doc);
  QStringList out;
  for (const TDOMNode& e : doc->documentElement().selectNodes(attr("DET")))
    out << GetXMLAttrStr(e, attr("Name"));
  return out;
}

void TAdminClient::AttachDetached(const QString& detached, const QString& dbName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(AdminDetachedAttr), EscapeXMLText(detached));
  Send(AdminReqAttach, *doc);
}

void TAdminClient::AttachFile(const QString& dbName, const QByteArray& data, const QByteArray& wal) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(AdminDataAttr), QString::fromLatin1(data.toBase64()));
  doc->documentElement().setAttribute(attr(AdminWalAttr), QString::fromLatin1(wal.toBase64()));
  Send(AdminReqAttach, *doc);
}

void TAdminClient::Drop(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqDrop, *doc);
}

void TAdminClient::Rename(const QString& dbName, const QString& newName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(AdminNewDBNAttr), EscapeXMLText(newName));
  Send(AdminReqRename, *doc);
}

TDBCheckReport TAdminClient::Check(const QString& dbName, QVector<TUpgradeMemo>& memos) {
  auto doc = newRequest(dbName);
  Send(AdminReqCheck, *doc);
  TDBCheckReport r;
  for (const TDOMNode& e : doc->documentElement().selectNodes(attr("ERR")))
    r.Errors << GetXMLAttrStr(e, attr("Text"));
  r.Note = GetXMLAttrStr(doc->documentElement(), attr("Note"));
  memos = memosOf(*doc);
  return r;
}

void TAdminClient::Reindex(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqReindex, *doc);
}

QDateTime TAdminClient::Backup(const QString& dbName, const QString& file, const TBackupRequest& request) {
  auto doc = newRequest(dbName);
  const TDOMNode root = doc->documentElement();
  root.setAttribute(attr("File"), EscapeXMLText(file));
  root.setAttribute(attr("Title"), EscapeXMLText(request.Title));
  root.setAttribute(attr("SNS"), request.SameServerOnly ? 1 : 0);
  if (!request.Password.isEmpty())
    root.setAttribute(attr("PW"), EscapeXMLText(request.Password));
  Send(AdminReqBackup, *doc);
  return QDateTime::fromString(GetXMLAttrRawStr(doc->documentElement(), attr("Taken")), Qt::ISODate);
}

TBackupIdentity TAdminClient::IdentifyBackup(const QString& file, const QString& currentDB) {
  auto doc = newRequest(currentDB);
  doc->documentElement().setAttribute(attr("File"), EscapeXMLText(file));
  Send(AdminReqIdentifyBackup, *doc);
  const TDOMNode root = doc->documentElement();
  TBackupIdentity id;
  TBackupHeader& h = id.Header;
  h.Title = GetXMLAttrStr(root, attr("Title"));
  h.Description = GetXMLAttrStr(root, attr("Desc"));
  h.DBName = GetXMLAttrStr(root, attr("DBName"));
  h.ServerName = GetXMLAttrStr(root, attr("Server"));
  h.Created = QDate::fromString(GetXMLAttrRawStr(root, attr("Created")), Qt::ISODate);
  h.Taken = QDateTime::fromString(GetXMLAttrRawStr(root, attr("Taken")), Qt::ISODate);
  h.Engine = GetXMLAttrStr(root, attr("Engine"));
  h.EngineMajor = GetXMLAttrInt(root, attr("Major"));
  h.Protected = GetXMLAttrBool(root, attr("Prot"));
  id.ServerDiffers = GetXMLAttrBool(root, attr("SrvDiff"));
  id.DatabaseDiffers = GetXMLAttrBool(root, attr("DBDiff"));
  return id;
}

void TAdminClient::VerifyBackup(const QString& file, const QString& password) {
  auto doc = newRequest();
  doc->documentElement().setAttribute(attr("File"), EscapeXMLText(file));
  if (!password.isEmpty())
    doc->documentElement().setAttribute(attr("PW"), EscapeXMLText(password));
  Send(AdminReqVerifyBackup, *doc);
}

void TAdminClient::Restore(const QString& dbName, const QString& file, const QString& password) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr("File"), EscapeXMLText(file));
  if (!password.isEmpty())
    doc->documentElement().setAttribute(attr("PW"), EscapeXMLText(password));
  Send(AdminReqRestore, *doc);
}

void TAdminClient::RefreshDefinitions(const QString& dbName, int options, bool instancesToo, bool shadow) {
  auto doc = newRequest(dbName);
  const TDOMNode root = doc->documentElement();
  root.setAttribute(attr("Opt"), options);
  root.setAttribute(attr("Inst"), instancesToo ? 1 : 0);
  root.setAttribute(attr("Shadow"), shadow ? 1 : 0);
  Send(AdminReqRefreshDefs, *doc);
}

namespace {

QVector<qint64> numbers(const QString& text) {
  QVector<qint64> out;
  for (const QString& v : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
    out << v.toLongLong();
  return out;
}

TDateTime dateOf(const TDOMNode& e, const char* name) {
  return GetXMLAttrRawStr(e, QString::fromLatin1(name)).trimmed().toDouble();
}

QVector<qint64> documents(TAdminClient& c, const QString& dbName, TDocumentsOp op, int yearIndex, TDocumentRange& range) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(UpgradeOpAttr), int(op));
  doc->documentElement().setAttribute(attr("Year"), yearIndex);
  c.Send(AdminReqDocuments, *doc);
  const TDOMNode root = doc->documentElement();
  range.Start = dateOf(root, "Start");
  range.End = dateOf(root, "End");
  return numbers(GetXMLAttrRawStr(root, attr("N")));
}

}  // namespace

TDBStatistics TAdminClient::Statistics(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqStatistics, *doc);
  const TDOMNode root = doc->documentElement();
  TDBStatistics st;
  st.StartDateIsFarsi = GetXMLAttrBool(root, attr("FDate"));
  st.StartDate = dateOf(root, "StDate");
  st.PostedDate = dateOf(root, "PDate");
  st.LockedDate = dateOf(root, "LDate");
  st.LastArtDate = dateOf(root, "ADate");
  st.LastBackupDate = dateOf(root, "BDate");
  st.WDateIsLatin = GetXMLAttrBool(root, attr("WLatin"));
  st.WBaseYear = GetXMLAttrInt(root, attr("WYear"));
  st.WBaseMonth = GetXMLAttrInt(root, attr("WMonth"));
  const QString files = GetXMLAttrStr(root, attr("Files"));
  st.Files = files.isEmpty() ? QStringList() : files.split(QLatin1Char('\n'));
  for (const TDOMNode& f : root.selectNodes(attr("F")))
    st.Figures.insert(GetXMLAttrRawStr(f, attr("Name")), numbers(GetXMLAttrRawStr(f, attr("V"))));
  return st;
}

TDocumentYears TAdminClient::DocumentYears(const QString& dbName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(attr(UpgradeOpAttr), int(TDocumentsOp::Years));
  Send(AdminReqDocuments, *doc);
  const TDOMNode root = doc->documentElement();
  TDocumentYears y;
  y.CompanyName = GetXMLAttrStr(root, attr("CName"));
  y.StartDate = dateOf(root, "StDate");
  y.StartDateIsFarsi = GetXMLAttrBool(root, attr("FDate"));
  y.PostedDate = dateOf(root, "PDate");
  y.LockedDate = dateOf(root, "LDate");
  y.LastDate = dateOf(root, "Last");
  for (const TDOMNode& e : root.selectNodes(attr("Y")))
    y.Years << dateOf(e, "Start");
  return y;
}

QVector<qint64> TAdminClient::CountDocuments(const QString& dbName, int yearIndex, TDocumentRange& range) {
  return documents(*this, dbName, TDocumentsOp::Count, yearIndex, range);
}

QVector<qint64> TAdminClient::DeleteDocuments(const QString& dbName, int yearIndex, TDocumentRange& range) {
  return documents(*this, dbName, TDocumentsOp::Delete, yearIndex, range);
}
