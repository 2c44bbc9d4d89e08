/*
 * Sends database administration requests to the application server as XML and turns the replies
 * into plain records. A method builds a request document, adds its arguments as attributes of the
 * root and hands it to Send, which replaces the content of that document with the reply. Results
 * are therefore read from a root fetched after Send, and one document serves one exchange. A
 * refusal by the server leaves Send as an EXMLError, so the lines after it run only on success.
 */
#include "admin/AdminClient.h"

#include "admin/AdminRequests.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/AppServer.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

namespace {

// Null and empty names differ here: a null name leaves the database attribute out, while an empty
// but non-null one is still written. Free text goes through EscapeXMLText before it becomes an
// attribute, here and in the methods below; numbers, flags and Base64 are set as they are.
std::unique_ptr<TDOMDocument> newRequest(const QString& dbName = QString()) {
  auto doc = std::make_unique<TDOMDocument>();
  doc->loadXML(QStringLiteral("<_RQST/>"));
  if (!dbName.isNull())
    doc->documentElement().setAttribute(l1(AdminDBNAttr), EscapeXMLText(dbName));
  return doc;
}

// Shared by the upgrade, schema check and database check replies. The memos keep the order of the
// reply, and a reply without memo elements gives an empty list.
QVector<TUpgradeMemo> memosOf(const TDOMDocument& doc) {
  QVector<TUpgradeMemo> out;
  for (const TDOMNode& m : doc.documentElement().selectNodes(l1(UpgradeMemoElement)))
    out.push_back({GetXMLAttrStr(m, l1(UpgradeMemoCaptionAttr)), GetXMLAttrStr(m, l1(UpgradeMemoLineAttr)),
                   GetXMLAttrStr(m, l1(UpgradeMemoTextAttr))});
  return out;
}

// Reads the reply itself, so it must be called after Send; both upgrade calls end here and fill
// the same record.
TUpgradeAnswer upgradeAnswerOf(const TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  TUpgradeAnswer a;
  a.FromVersion = GetXMLAttrInt(root, l1(UpgradeFromVersionAttr));
  a.Version = GetXMLAttrInt(root, l1(UpgradeVersionAttr));
  a.Stale = GetXMLAttrBool(root, l1(UpgradeStaleAttr));
  a.Question = GetXMLAttrStr(root, l1(UpgradeAskAttr));
  // A missing index becomes -1, which keeps "no convertor is asking" apart from a question of the
  // convertor with index 0.
  a.Convertor = HasXMLAttr(root, l1(UpgradeAskIndexAttr)) ? GetXMLAttrInt(root, l1(UpgradeAskIndexAttr)) : -1;
  a.SpaceWarning = GetXMLAttrStr(root, l1(UpgradeSpaceWarningAttr));
  a.Aborted = GetXMLAttrBool(root, l1(UpgradeAbortedAttr));
  a.Warning = GetXMLAttrStr(root, l1(UpgradeWarningAttr));
  a.Added = GetXMLAttrStr(root, l1(UpgradeAddedAttr));
  a.Memos = memosOf(doc);
  return a;
}

}  // namespace

// Keeps the function, not the server it yields: Send calls it anew for each request, so a server
// replaced between two requests is picked up by the next one.
TAdminClient::TAdminClient(std::function<IAppServer&()> server) : server_(std::move(server)) {}

// The document goes in as the request and comes out as the reply. The request number is stamped
// here, so callers set only their own attributes. A non-zero error number in the reply is thrown
// with its text; output parameters that callers assign after this call then keep their old values.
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
  c.IsAdmin = GetXMLAttrBool(root, l1("Admin"));
  c.UserName = GetXMLAttrStr(root, l1("User"));
  c.Engine = GetXMLAttrStr(root, l1("Engine"));
  return c;
}

TEngineInfo TAdminClient::Engine() {
  auto doc = newRequest();
  Send(AdminReqEngine, *doc);
  const TDOMNode root = doc->documentElement();
  TEngineInfo e;
  e.Name = GetXMLAttrStr(root, l1("Engine"));
  e.Version = GetXMLAttrStr(root, l1("Ver"));
  e.Major = GetXMLAttrInt(root, l1("Major"));
  e.MinMajor = GetXMLAttrInt(root, l1("MinMajor"));
  return e;
}

// An empty filter is turned into a null string so that newRequest omits the database attribute;
// passed on as it is, an empty non-null string would be sent as a name.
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
  return GetXMLAttrInt(doc->documentElement(), l1("Ver"));
}

TSysInfRec TAdminClient::ReadSysInf(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqReadSysInf, *doc);
  return ReadSysInfXML(doc->documentElement());
}

// The database name and the fields of the record share the root element. The reply holds nothing
// that is read; returning without an exception is the success signal.
void TAdminClient::WriteSysInf(const QString& dbName, const TSysInfRec& rec) {
  auto doc = newRequest(dbName);
  WriteSysInfXML(rec, doc->documentElement());
  Send(AdminReqWriteSysInf, *doc);
}

// The return value tells whether a logo was found. The logo argument is overwritten in both cases,
// so its former content is lost even when the result is false.
bool TAdminClient::ReadLogo(const QString& dbName, QByteArray& logo) {
  auto doc = newRequest(dbName);
  Send(AdminReqReadLogo, *doc);
  const TDOMNode root = doc->documentElement();
  logo = QByteArray::fromBase64(GetXMLAttrRawStr(root, l1(AdminLogoAttr)).toLatin1());
  return GetXMLAttrBool(root, l1("Found"));
}

void TAdminClient::WriteLogo(const QString& dbName, const QByteArray& logo) {
  auto doc = newRequest(dbName);
  // Base64 lets binary data stand in an attribute, and its alphabet has no character that XML
  // reserves, so no escaping is needed.
  doc->documentElement().setAttribute(l1(AdminLogoAttr), QString::fromLatin1(logo.toBase64()));
  Send(AdminReqWriteLogo, *doc);
}

QVector<TCurrencyItem> TAdminClient::Currencies(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqCurrencies, *doc);
  QVector<TCurrencyItem> out;
  for (const TDOMNode& cu : doc->documentElement().selectNodes(QStringLiteral("CUS/CU")))
    out.push_back({GetXMLAttrInt(cu, l1("Num")), GetXMLAttrStr(cu, l1("Name"))});
  return out;
}

// Shares its request number with Upgrade; the operation attribute alone makes this the state
// query, so it must be set before Send.
TUpgradeAnswer TAdminClient::UpgradeState(const QString& dbName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1(UpgradeOpAttr), int(TUpgradeOp::State));
  Send(AdminReqUpgrade, *doc);
  return upgradeAnswerOf(*doc);
}

// May come back with a question or a space warning in the answer instead of a finished upgrade, so
// callers have to look at the record and not only for an exception.
TUpgradeAnswer TAdminClient::Upgrade(const QString& dbName, int goOnAfter, bool ignoreSpace) {
  auto doc = newRequest(dbName);
  const TDOMNode root = doc->documentElement();
  root.setAttribute(l1(UpgradeOpAttr), int(TUpgradeOp::Upgrade));
  root.setAttribute(l1(UpgradeGoOnAttr), goOnAfter);
  root.setAttribute(l1(UpgradeIgnoreSpaceAttr), ignoreSpace ? 1 : 0);
  Send(AdminReqUpgrade, *doc);
  return upgradeAnswerOf(*doc);
}

TSchemaCheckAnswer TAdminClient::CheckSchema(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqSchemaCheck, *doc);
  return {GetXMLAttrStr(doc->documentElement(), l1(UpgradeMissingAttr)), memosOf(*doc)};
}

void TAdminClient::InstallBase() {
  auto doc = newRequest();
  Send(AdminReqInstallBase, *doc);
}

// Uses the request number of NewDatabase. The operation attribute, which NewDatabase does not
// send, marks this as the check. Both output parameters are assigned only once the reply has been
// accepted.
void TAdminClient::CheckNewDatabase(const QString& dbName, bool& dup, QString& conflict) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1(UpgradeOpAttr), 1);
  Send(AdminReqNewDatabase, *doc);
  dup = GetXMLAttrBool(doc->documentElement(), l1("Dup"));
  conflict = GetXMLAttrStr(doc->documentElement(), l1("Conflict"));
}

void TAdminClient::NewDatabase(const QString& dbName, const TSysInfRec& rec) {
  auto doc = newRequest(dbName);
  WriteSysInfXML(rec, doc->documentElement());
  Send(AdminReqNewDatabase, *doc);
}

QString TAdminClient::Detach(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqDetach, *doc);
  return GetXMLAttrStr(doc->documentElement(), l1("Where"));
}

QStringList TAdminClient::Detached() {
  auto doc = newRequest();
  Send(AdminReqDetached, *doc);
  QStringList out;
  for (const TDOMNode& e : doc->documentElement().selectNodes(l1("DET")))
    out << GetXMLAttrStr(e, l1("Name"));
  return out;
}

// Goes out under the same request number as AttachFile; the two differ in which attributes they
// carry, here the name of a detached database in place of file contents.
void TAdminClient::AttachDetached(const QString& detached, const QString& dbName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1(AdminDetachedAttr), EscapeXMLText(detached));
  Send(AdminReqAttach, *doc);
}

// Sends the contents of the files, not their paths. Base64 makes 4 characters of 3 bytes and a
// QString takes 2 bytes per character, so 30 MB of data becomes a 40 million character attribute,
// about 80 MB in memory. The second attribute is written even when wal is empty.
void TAdminClient::AttachFile(const QString& dbName, const QByteArray& data, const QByteArray& wal) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1(AdminDataAttr), QString::fromLatin1(data.toBase64()));
  doc->documentElement().setAttribute(l1(AdminWalAttr), QString::fromLatin1(wal.toBase64()));
  Send(AdminReqAttach, *doc);
}

void TAdminClient::Drop(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqDrop, *doc);
}

// The database attribute carries the present name and a separate attribute the new one; swapping
// them would address the request to the wrong database.
void TAdminClient::Rename(const QString& dbName, const QString& newName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1(AdminNewDBNAttr), EscapeXMLText(newName));
  Send(AdminReqRename, *doc);
}

// Problems found in the database arrive as ERR elements of a successful reply and end up in
// Errors, whereas an exception means that the request itself failed.
TDBCheckReport TAdminClient::Check(const QString& dbName, QVector<TUpgradeMemo>& memos) {
  auto doc = newRequest(dbName);
  Send(AdminReqCheck, *doc);
  TDBCheckReport r;
  for (const TDOMNode& e : doc->documentElement().selectNodes(l1("ERR")))
    r.Errors << GetXMLAttrStr(e, l1("Text"));
  r.Note = GetXMLAttrStr(doc->documentElement(), l1("Note"));
  memos = memosOf(*doc);
  return r;
}

void TAdminClient::Reindex(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqReindex, *doc);
}

// Only the file name travels in the request, and the backup contents do not come back; the result
// is the time the server reports for the backup.
QDateTime TAdminClient::Backup(const QString& dbName, const QString& file, const TBackupRequest& request) {
  auto doc = newRequest(dbName);
  const TDOMNode root = doc->documentElement();
  root.setAttribute(l1("File"), EscapeXMLText(file));
  root.setAttribute(l1("Title"), EscapeXMLText(request.Title));
  root.setAttribute(l1("SNS"), request.SameServerOnly ? 1 : 0);
  // No password is expressed by leaving the attribute out, not by sending an empty one;
  // VerifyBackup and Restore follow the same rule.
  if (!request.Password.isEmpty())
    root.setAttribute(l1("PW"), EscapeXMLText(request.Password));
  Send(AdminReqBackup, *doc);
  // The root variable above was taken for the request, so the root is fetched again for the reply.
  // A missing or malformed time gives an invalid QDateTime.
  return QDateTime::fromString(GetXMLAttrRawStr(doc->documentElement(), l1("Taken")), Qt::ISODate);
}

// The two difference flags are read from the reply, not worked out here; currentDB is sent along
// as the database name of the request.
TBackupIdentity TAdminClient::IdentifyBackup(const QString& file, const QString& currentDB) {
  auto doc = newRequest(currentDB);
  doc->documentElement().setAttribute(l1("File"), EscapeXMLText(file));
  Send(AdminReqIdentifyBackup, *doc);
  const TDOMNode root = doc->documentElement();
  TBackupIdentity id;
  // A reference into the result, so the assignments below fill the header in place.
  TBackupHeader& h = id.Header;
  h.Title = GetXMLAttrStr(root, l1("Title"));
  h.Description = GetXMLAttrStr(root, l1("Desc"));
  h.DBName = GetXMLAttrStr(root, l1("DBName"));
  h.ServerName = GetXMLAttrStr(root, l1("Server"));
  h.Created = QDate::fromString(GetXMLAttrRawStr(root, l1("Created")), Qt::ISODate);
  h.Taken = QDateTime::fromString(GetXMLAttrRawStr(root, l1("Taken")), Qt::ISODate);
  h.Engine = GetXMLAttrStr(root, l1("Engine"));
  h.EngineMajor = GetXMLAttrInt(root, l1("Major"));
  h.Protected = GetXMLAttrBool(root, l1("Prot"));
  id.ServerDiffers = GetXMLAttrBool(root, l1("SrvDiff"));
  id.DatabaseDiffers = GetXMLAttrBool(root, l1("DBDiff"));
  return id;
}

// There is no result to inspect: a normal return means the server accepted the backup and
// password, and a refusal arrives as EXMLError.
void TAdminClient::VerifyBackup(const QString& file, const QString& password) {
  auto doc = newRequest();
  doc->documentElement().setAttribute(l1("File"), EscapeXMLText(file));
  if (!password.isEmpty())
    doc->documentElement().setAttribute(l1("PW"), EscapeXMLText(password));
  Send(AdminReqVerifyBackup, *doc);
}

void TAdminClient::Restore(const QString& dbName, const QString& file, const QString& password) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1("File"), EscapeXMLText(file));
  if (!password.isEmpty())
    doc->documentElement().setAttribute(l1("PW"), EscapeXMLText(password));
  Send(AdminReqRestore, *doc);
}

void TAdminClient::RefreshDefinitions(const QString& dbName, int options, bool instancesToo, bool shadow) {
  auto doc = newRequest(dbName);
  const TDOMNode root = doc->documentElement();
  root.setAttribute(l1("Opt"), options);
  root.setAttribute(l1("Inst"), instancesToo ? 1 : 0);
  root.setAttribute(l1("Shadow"), shadow ? 1 : 0);
  Send(AdminReqRefreshDefs, *doc);
}

namespace {

// Empty parts are dropped, not read as 0: "3,,5" gives 3 and 5, and an empty text gives an empty
// list. A part that is not a number becomes 0.
QVector<qint64> numbers(const QString& text) {
  QVector<qint64> out;
  for (const QString& v : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
    out << v.toLongLong();
  return out;
}

TDateTime dateOf(const TDOMNode& e, const char* name) {
  return GetXMLAttrRawStr(e, QString::fromLatin1(name)).trimmed().toDouble();
}

// Common body of counting and deleting. The operation is the only difference between the two
// requests, so a wrong op here turns a count into a deletion. Both replies bring the date range
// and a comma-separated list of numbers, returned in the order received.
QVector<qint64> documents(TAdminClient& c, const QString& dbName, TDocumentsOp op, int yearIndex, TDocumentRange& range) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1(UpgradeOpAttr), int(op));
  doc->documentElement().setAttribute(l1("Year"), yearIndex);
  c.Send(AdminReqDocuments, *doc);
  const TDOMNode root = doc->documentElement();
  range.Start = dateOf(root, "Start");
  range.End = dateOf(root, "End");
  return numbers(GetXMLAttrRawStr(root, l1("N")));
}

}  // namespace

TDBStatistics TAdminClient::Statistics(const QString& dbName) {
  auto doc = newRequest(dbName);
  Send(AdminReqStatistics, *doc);
  const TDOMNode root = doc->documentElement();
  TDBStatistics st;
  st.StartDateIsFarsi = GetXMLAttrBool(root, l1("FDate"));
  st.StartDate = dateOf(root, "StDate");
  st.PostedDate = dateOf(root, "PDate");
  st.LockedDate = dateOf(root, "LDate");
  st.LastArtDate = dateOf(root, "ADate");
  st.LastBackupDate = dateOf(root, "BDate");
  st.WDateIsLatin = GetXMLAttrBool(root, l1("WLatin"));
  st.WBaseYear = GetXMLAttrInt(root, l1("WYear"));
  st.WBaseMonth = GetXMLAttrInt(root, l1("WMonth"));
  const QString files = GetXMLAttrStr(root, l1("Files"));
  // Splitting an empty string would give a list with one empty entry, so no files is handled
  // apart; "a\nb" gives two entries.
  st.Files = files.isEmpty() ? QStringList() : files.split(QLatin1Char('\n'));
  // Each F element holds a name and its own number list, so a V of "4,9" is stored as the two
  // values 4 and 9 under that name.
  for (const TDOMNode& f : root.selectNodes(l1("F")))
    st.Figures.insert(GetXMLAttrRawStr(f, l1("Name")), numbers(GetXMLAttrRawStr(f, l1("V"))));
  return st;
}

// Sends the same request number as counting and deleting, but with the Years operation and no year
// index. The start dates keep the order of the Y elements in the reply.
TDocumentYears TAdminClient::DocumentYears(const QString& dbName) {
  auto doc = newRequest(dbName);
  doc->documentElement().setAttribute(l1(UpgradeOpAttr), int(TDocumentsOp::Years));
  Send(AdminReqDocuments, *doc);
  const TDOMNode root = doc->documentElement();
  TDocumentYears y;
  y.CompanyName = GetXMLAttrStr(root, l1("CName"));
  y.StartDate = dateOf(root, "StDate");
  y.StartDateIsFarsi = GetXMLAttrBool(root, l1("FDate"));
  y.PostedDate = dateOf(root, "PDate");
  y.LockedDate = dateOf(root, "LDate");
  y.LastDate = dateOf(root, "Last");
  for (const TDOMNode& e : root.selectNodes(l1("Y")))
    y.Years << dateOf(e, "Start");
  return y;
}

QVector<qint64> TAdminClient::CountDocuments(const QString& dbName, int yearIndex, TDocumentRange& range) {
  return documents(*this, dbName, TDocumentsOp::Count, yearIndex, range);
}

// Sends what CountDocuments sends apart from the operation, and range is filled from the reply,
// not read as input: the year index alone selects what is deleted.
QVector<qint64> TAdminClient::DeleteDocuments(const QString& dbName, int yearIndex, TDocumentRange& range) {
  return documents(*this, dbName, TDocumentsOp::Delete, yearIndex, range);
}
