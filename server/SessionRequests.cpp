/*
 * Answers the numbered XML requests that take a client from the program check through login to
 * logout, along with the administration requests on sessions and databases.
 * RegisterSessionRequests binds request numbers to one TSessionRequests object, which reads
 * attributes of the request root and writes its answer on the reply root. The object keeps no
 * state per call: the selected database, the caller's identity and the evaluated rights come from
 * the module dm_, while sessions and edit locks live in its shared TUserSessions. Login has to run
 * its steps in order, from program and version over the database and the password to the session,
 * and a failure after the session was opened closes it again. Refusals go back either as errNo and
 * errStr or as a raised exception.
 */
#include "server/SessionRequests.h"

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ReadScopes.h"
#include "server/SrvParamHolder.h"
#include "server/VivURSrvDM.h"

#include <QDebug>
#include <sodium.h>

namespace {

// The element is made by the document it is put into, so doc must be the document that parent
// belongs to.
TDOMNode appendElement(TDOMDocument& doc, const TDOMNode& parent, const char* name) {
  return parent.appendChild(doc.createElement(QString::fromLatin1(name)));
}

// Whether a database error says the statement's table or column is not
// there: a database without our system table is not one of ours. Anything
// else (a lost connection, a lock, a time-out) is not an answer about the
// database and goes on as what it is.
bool isMissingObject(const EDbError& e) { return e.Kind == DbErrorKind::Missing; }

// Whether the statement waited out another transaction's lock: the database
// is busy (an upgrade or a new system being made holds its system table),
// the server and the other databases are not.
bool isLockedOut(const EDbError& e) { return e.Kind == DbErrorKind::LockTimeout || e.Kind == DbErrorKind::Timeout; }

// A database the list leaves out, in the server's log: its name and the
// database layer's text, on one line. Neither carries a secret.
void logSkipped(const QString& dbName, const EDbError& e) {
  // Each blank or control character becomes one space, so a message broken by "\r\n" continues on
  // the same line after two spaces.
  QString why = e.Message;
  for (QChar& c : why)
    if (c.isSpace() || c.category() == QChar::Other_Control)
      c = QLatin1Char(' ');
  // Both places are filled in one pass, so a "%2" inside a database name is printed as it is and
  // not replaced by the message.
  qWarning().noquote() << QStringLiteral("vivur-server: database %1 left out of the list: %2").arg(dbName, why);
}

// What an administrator did to others' sessions or to the server, in the
// server's log with the account that did it.
void logAdministration(const QString& what) {
  // Only the account name is wanted here. The answer whether the caller is an administrator is
  // dropped, since the handlers check that before they log.
  QString account;
  IsCallerAdministrator(account);
  // A client's text (a database name) is cut short: one plain line.
  QString line = QStringLiteral("vivur-server: administrator \"%1\": %2").arg(account, what.left(300));
  // The whole line is cleaned after it is put together, so control characters in the account name
  // are covered as well as those in the client's text.
  for (QChar& c : line)
    if (c.category() == QChar::Other_Control)
      c = QLatin1Char(' ');
  qWarning().noquote() << line;
}

// Without a holder the reply carries Found="0" and no names, so a client has to look at Found
// before it reads UName or MName.
void writeLockReply(const TDOMNode& root, const TActHolder& holder) {
  root.setAttribute(l1("Found"), holder.Found ? 1 : 0);
  if (!holder.Found)
    return;
  root.setAttribute(l1("UName"), EscapeXMLText(holder.UserName));
  root.setAttribute(l1("MName"), EscapeXMLText(holder.ComputerName));
}

}  // namespace

// The last two digits are the part after the slash: 1203 has four digits, the slash goes in at
// position 2, and the text is 12/03.
QString VersionText(int version) {
  QString s = QString::number(version);
  if (s.size() >= 3)
    s.insert(s.size() - 2, QLatin1Char('/'));
  return s;
}

// sodium_init may be called again and again; only a negative result is a failure. The text made by
// crypto_pwhash_str holds the salt and the cost limits with the hash, so hashing one password
// twice gives two different texts, and they can be compared only through CheckUserPassword.
QString HashUserPassword(const QString& password) {
  if (sodium_init() < 0)
    throw Exception(QStringLiteral("Sys Error: the password library could not start"));
  const QByteArray pw = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, pw.constData(), (unsigned long long)pw.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw Exception(QStringLiteral("Sys Error: out of memory while hashing a password"));
  return QString::fromLatin1(out);
}

bool CheckUserPassword(const QString& storedHash, const QString& password) {
  if (sodium_init() < 0)
    throw Exception(QStringLiteral("Sys Error: the password library could not start"));
  const QByteArray hash = storedHash.toLatin1();
  // The verify function expects a text that fits crypto_pwhash_STRBYTES with its closing zero. A
  // stored text that is empty or too long is therefore answered as a wrong password and never
  // reaches the library.
  if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
    return false;
  // The password must be turned into the same UTF-8 bytes as in HashUserPassword; another encoding
  // would make passwords with Persian letters fail.
  const QByteArray pw = password.toUtf8();
  return crypto_pwhash_str_verify(hash.constData(), pw.constData(), (unsigned long long)pw.size()) == 0;
}

// IsCallerAdministrator fills in the account name on refusal too, and the message needs it there.
void RequireCallerAdministrator() {
  QString account;
  if (!IsCallerAdministrator(account))
    throw Exception(QString::fromUtf8(SAdminsOnly) + QStringLiteral("\r") +
                    FormatV(QString::fromUtf8(SWindowsUserName), account));
}

// An invalid name and a valid but unlisted one end in the same message. Callers should go on with
// the returned name and not with the one they passed, as the two may differ in case.
QString ListedDatabase(const DbServer& server, const QString& dbName) {
  // Only a name the server lists is ever opened; case as the server has it.
  if (DbServer::isValidDatabaseName(dbName))
    for (const QString& listed : server.databases())
      if (listed.compare(dbName, Qt::CaseInsensitive) == 0)
        return listed;
  throw Exception(QString::fromUtf8(SDBNotFound));
}

// Clearing and registering happen in one write section, so SoftwareKinds, which reads the table in
// a read section, does not meet a half-filled table.
void RegisterSoftwareKinds(TUserSessions& sessions) {
  TSharedData::WriteSection w(sessions);
  for (auto& sw : sessions.SWTable)
    sw = TSessionsSWInf();
  sessions.SWTable[0] = {true, QString::fromUtf8(SSystemSWName)};
}

// ---- the handler object ----

TSessionRequests::TSessionRequests(TOrvaVQSrvDM& dm) : dm_(dm) {}

TSessionRequests::~TSessionRequests() = default;

// A negative number means "not set"; zero passes. The check stands before the comparisons with
// ProgSpec, so a server set up without its numbers reports that and does not blame the client.
void TSessionRequests::CheckProgSpec() const {
  if (ProgSpec.ProgId < 0)
    throw Exception(QStringLiteral("ProgId is not set!"));
  if (ProgSpec.ProgVersion < 0)
    throw Exception(QStringLiteral("ProgVersion is not set!"));
}

void TSessionRequests::CheckCallerIsAdmin() { RequireCallerAdministrator(); }

// The "::" is needed: without it the name would be looked up in the class first and find this
// one-argument member.
QString TSessionRequests::ListedDatabase(const QString& dbName) { return ::ListedDatabase(dm_.Server(), dbName); }

// There are three outcomes: true for the caller's own session, false when no session has the
// number, and error 103 when it is another caller's. Handlers that treat false as harmless rely on
// the last case being raised.
bool TSessionRequests::IsCallersSession(int sid) {
  const TCallerIdentity caller = dm_.CallerIdentity();
  TUserSessions& sessions = dm_.Sessions();
  // The session pointer is used only while this read section is held, which lasts until the method
  // returns.
  TSharedData::ReadSection r(sessions);
  TUserSession* s = sessions.FindSession(sid);
  if (!s)
    return false;
  // Both parts must match: the same account on a second connection is refused like a stranger.
  if (s->User().Sid != caller.SidText || s->ConnectionToken != caller.ConnectionToken)
    throw EUserError(103);
  return true;
}

// ---- overridable steps ----

void TSessionRequests::CheckDatabase(const QString& dbName) {
  // The database becomes the call's own before it is judged, since the query below runs on the
  // module's current connection.
  dm_.SelectDatabase(dbName);
  DbConnection& conn = dm_.Connection();
  std::unique_ptr<DbCursor> row;
  try {
    row = conn.query(
        QStringLiteral("select orvsys_Id, orvsys_Version, orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  } catch (const EDbError& e) {
    // Only a missing table or column is turned into the "no system table" text. A lock or a lost
    // connection says nothing about whose database it is and is raised unchanged.
    if (!isMissingObject(e))
      throw;
    throw Exception(QString::fromUtf8(SNoSysInf));
  }
  if (!row->next())
    throw Exception(QString::fromUtf8(SNoSysInf));
  // The program is compared before the version, because another program's version number means
  // nothing here. A null id counts as another program.
  if (row->isNull(0) || row->value(0).toInt() != ProgSpec.ProgId)
    throw Exception(QString::fromUtf8(SDBOfOtherProgram));
  const int version = row->value(1).toInt();
  if (version == ProgSpec.ProgVersion)
    return;
  // With the program at 502, a database at 410 gets the "older" text and one at 503 the "newer"
  // text, both followed by a line for each version.
  const QString lines = QStringLiteral("\r") + FormatV(QString::fromUtf8(SDBVersion), version) + QStringLiteral("\r") +
                        FormatV(QString::fromUtf8(SProgVersionLine), ProgSpec.ProgVersion);
  throw Exception(QString::fromUtf8(version > ProgSpec.ProgVersion ? SDBNewer : SDBOlder) + lines);
}

// An empty name keeps the database already selected for the call. Names and lists are escaped
// before they become attributes, so a reader has to undo that.
void TSessionRequests::WriteUserInfo(const QString& dbName, const TDOMNode& reply) {
  if (!dbName.isEmpty())
    dm_.SelectDatabase(dbName);
  const TUserInf& u = dm_.RequestEval().UserInf();
  reply.setAttribute(l1("Num"), u.Num);
  reply.setAttribute(l1("Name"), EscapeXMLText(u.Name));
  reply.setAttribute(l1("NTName"), EscapeXMLText(u.NTName));
  // The type combines ownership with having a user number, where -1 stands for none: 3 is an owner
  // with a number, 2 an owner without one, 1 an ordinary numbered user and 0 neither.
  int type = 0;
  if (u.IsOwner)
    type = u.Num != -1 ? 3 : 2;
  else if (u.Num != -1)
    type = 1;
  reply.setAttribute(l1("Type"), type);
  reply.setAttribute(l1("Dept"), u.Dept);
  // The password was checked by the server at login; its hash stays here.
  reply.setAttribute(l1("Password"), QString());
  reply.setAttribute(l1("FSet"), u.GrantSet.ToHex());
  reply.setAttribute(l1("DList"), EscapeXMLText(u.AuxList.ToText()));
  // Settings are stored under the user number, so without one there is nothing to look up and
  // USetts is left out. It is also left out when the user has no settings row.
  if (u.Num == -1)
    return;
  auto cur = dm_.Connection().query(QStringLiteral("select us_Settings from _UserSettings where us_UserNum = ?"),
                                    {DbValue(u.Num)});
  if (cur->next())
    reply.setAttribute(l1("USetts"), EscapeXMLText(cur->value(0).toString()));
}

// When the system table has no row, neither attribute is written and no error is raised.
void TSessionRequests::WriteSysInfo(const QString& dbName, const TDOMNode& reply) {
  if (!dbName.isEmpty())
    dm_.SelectDatabase(dbName);
  auto cur = dm_.Connection().query(QStringLiteral("select orvsys_Settings, orvsys_SettingsVer from _orva_SysInf"));
  if (cur->next()) {
    reply.setAttribute(l1("Setts"), EscapeXMLText(cur->value(0).toString()));
    reply.setAttribute(l1(XMLSysSettingsVerAttr), cur->value(1).toInt());
  }
}

bool TSessionRequests::IsOwnDatabase(const QString& dbName) {
  // The server lists only this program's databases; "$" hides one, and the
  // base database of the shipped definitions is no system to log into.
  return !dbName.contains(QLatin1Char('$')) && dbName.compare(QLatin1String(SVivURDesignDBName), Qt::CaseInsensitive) != 0;
}

// The text ends inside the where clause, so callers can append the dialect's limit clause. An
// override must keep the selected column names, since WriteDBInfo reads the row by them.
QString TSessionRequests::GetSysInfSQL(const QStringList& sidTexts, QVector<DbValue>& params) {
  QString sql = QStringLiteral(
      "select orvsys_Name, orvsys_StartDate, orvsys_StartDateIsFarsi, orvsys_Group from _orva_SysInf ");
  // The system row has no key in common with _Users, so it is paired with every user and the where
  // clause picks the matching ones. An account that matches through several groups would give
  // several rows, which is why callers limit the result to one.
  if (!sidTexts.isEmpty())
    sql += QStringLiteral("inner join _Users on 1 = 1 ");
  sql += QStringLiteral("where (orvsys_Id = ?) and (orvsys_Version = ?)");
  // This replaces whatever params held. The values must stay in the order of the question marks:
  // program, version, then the account ids.
  params = {DbValue(ProgSpec.ProgId), DbValue(ProgSpec.ProgVersion)};
  if (!sidTexts.isEmpty()) {
    QStringList marks;
    // Two ids give "(u_sid in (?,?))" and four parameters altogether; the ids themselves never
    // enter the SQL text.
    for (const QString& sid : sidTexts) {
      marks << QStringLiteral("?");
      params << DbValue(sid);
    }
    sql += QStringLiteral(" and (u_sid in (%1))").arg(marks.join(QLatin1Char(',')));
  }
  return sql;
}

// The cursor must already stand on a row.
void TSessionRequests::WriteDBInfo(const QString& dbName, const DbCursor& sysInf, const TDOMNode& element) {
  element.setAttribute(l1("DBName"), EscapeXMLText(dbName));
  element.setAttribute(l1("CName"), EscapeXMLText(sysInf.value(QStringLiteral("orvsys_Name")).toString()));
  // The date travels as a plain number, and FDate beside it tells which calendar the start date
  // belongs to.
  element.setAttribute(l1("StDate"), double(sysInf.value(QStringLiteral("orvsys_StartDate")).toDateTime()));
  element.setAttribute(l1("FDate"), sysInf.value(QStringLiteral("orvsys_StartDateIsFarsi")).toBool());
  const DbValue group = sysInf.value(QStringLiteral("orvsys_Group"));
  // A null group leaves the attribute out, which a client can tell from a group with an empty
  // name.
  if (!group.isNull())
    element.setAttribute(l1("Group"), EscapeXMLText(group.toString()));
}

// ---- handlers ----

void TSessionRequests::ProgramCheck(TDOMDocument& req, int& errNo, QString& errStr) {
  // A mismatch is answered through errNo and not raised; on a match errNo stays untouched, and
  // Login relies on that when it tests for 0.
  CheckProgSpec();
  const TDOMNode root = req.documentElement();
  if (GetXMLAttrInt(root, l1("Id")) != ProgSpec.ProgId) {
    errNo = srvErrOtherProgram;
    errStr = QString::fromUtf8(SOtherProgram);
    return;
  }
  const int ver = GetXMLAttrInt(root, l1("Ver"));
  // Any difference is refused, in either direction. A server at 502 asked by a client at 501
  // answers with 5/02 and 5/01 in the text.
  if (ver != ProgSpec.ProgVersion) {
    errNo = srvErrOtherVersion;
    errStr = QString::fromUtf8(SOtherVersion) + QStringLiteral("\r\r") +
             FormatV(QString::fromUtf8(SServerVersion), VersionText(ProgSpec.ProgVersion)) + QStringLiteral("\r") +
             FormatV(QString::fromUtf8(SClientVersion), VersionText(ver));
  }
}

void TSessionRequests::SoftwareKinds(TDOMDocument& req, TDOMDocument& rep, int& errNo, QString& errStr) {
  CheckProgSpec();
  if (GetXMLAttrInt(req.documentElement(), l1("Id")) != ProgSpec.ProgId) {
    errNo = srvErrOtherProgram;
    errStr = QString::fromUtf8(SOtherProgram);
    return;
  }
  const TDOMNode root = rep.documentElement();
  // The version is only reported here and not compared, so a client of another version still gets
  // the list of kinds.
  root.setAttribute(l1("Ver"), ProgSpec.ProgVersion);
  const TDOMNode sws = appendElement(rep, root, "SWS");
  TUserSessions& sessions = dm_.Sessions();
  // The read section is held while the reply is built, and an override of GetSWAppKind runs inside
  // it.
  TSharedData::ReadSection r(sessions);
  for (int k = 0; k < SWKindCount; ++k) {
    if (!sessions.SWTable[size_t(k)].Served)
      continue;
    const TDOMNode sw = appendElement(rep, sws, "SW");
    sw.setAttribute(l1("Idx"), k);
    sw.setAttribute(l1("AppKind"), GetSWAppKind(k));
  }
}

void TSessionRequests::Databases(TDOMDocument& rep) {
  CheckProgSpec();
  const TDOMNode dbs = appendElement(rep, rep.documentElement(), "DBS");
  QStringList filter;
  // An empty filter means no restriction by user. It stays empty when the setting is off or the
  // caller belongs to the administrators; otherwise it holds the caller's own id and those of his
  // groups, and one match in _Users is enough to list a database.
  if (dm_.ApplyUserAccessInDBList) {
    QString sidText, account;
    const TCallerToken token = GetCallerToken(sidText, account);
    const TCallerGroups groups(token);
    if (!groups.HasAdministrators()) {
      filter << sidText;
      for (int i = 0; i < groups.Count(); ++i)
        filter << groups.SidText(i);
    }
  }
  for (const QString& name : dm_.Server().databases()) {
    if (!IsOwnDatabase(name))
      continue;
    // Each database on a connection of its own. One that cannot be opened
    // (it refuses the server's account, was dropped since it was listed, is
    // a damaged file), is not one of ours, or whose system table another
    // transaction holds past the wait (one being upgraded or made) is left
    // out, and logged; a server that no longer answers, or any other
    // failure, is the call's.
    std::unique_ptr<DbConnection> conn;
    try {
      conn = dm_.Server().open(name);
    } catch (const EDbError& e) {
      // Asking for the list again tells the two failures apart: if the server still answers, only
      // this database is at fault and the loop goes on.
      dm_.Server().databases();  // raises when the server itself is gone
      logSkipped(name, e);
      continue;
    }
    QVector<DbValue> params;
    // The statement is built anew for each database because the limit clause comes from that
    // connection's dialect.
    const QString sql = GetSysInfSQL(filter, params) + QLatin1Char(' ') + conn->dialect().limitClause(1);
    std::unique_ptr<DbCursor> row;
    try {
      row = conn->query(sql, params);
    } catch (const EDbError& e) {
      if (!isMissingObject(e) && !isLockedOut(e))
        throw;
      logSkipped(name, e);
      continue;
    }
    // No row means another program, another version or no matching user. That is an ordinary
    // answer, so the database is left out without a log line.
    if (row->next())
      WriteDBInfo(name, *row, appendElement(rep, dbs, "DB"));
  }
}

// The stored hash is found by the caller's own account id, not by a name the client sends. An
// account without a row of its own, or with an empty hash, has no program password to compare;
// otherwise a missing password is compared as an empty text and ends in error 111.
void TSessionRequests::CheckPassword(DbConnection& conn, const QString& password) {
  const TCallerIdentity caller = dm_.CallerIdentity();
  auto cur = conn.query(QStringLiteral("select u_Password from _Users where u_sid = ?"), {DbValue(caller.SidText)});
  if (!cur->next())
    return;
  const QString stored = cur->value(0).toString();
  if (stored.isEmpty())
    return;
  if (!CheckUserPassword(stored, password))
    throw EUserError(srvErrPassword, QString::fromUtf8(SWrongPassword));
}

void TSessionRequests::Login(TDOMDocument& req, TDOMDocument& rep, int& errNo, QString& errStr) {
  ProgramCheck(req, errNo, errStr);
  if (errNo != 0)
    return;
  const TDOMNode root = req.documentElement();
  // From here on the server's spelling of the name is used, so the session is not recorded under
  // the client's variant. This step and CheckDatabase lie outside the try block, and their
  // refusals are raised to the caller.
  const QString dbName = ListedDatabase(GetXMLAttrStr(root, l1("DBN")));
  CheckDatabase(dbName);
  // CheckDatabase can be overridden, so the selection the following steps depend on is made here
  // as well.
  dm_.SelectDatabase(dbName);
  const QString computer = GetXMLAttrStr(root, l1("CMN"));
  TRequestEval& eval = dm_.RequestEval();
  eval.ReadXML(req);
  const TDOMNode reply = rep.documentElement();
  TUserSessions& sessions = dm_.Sessions();
  // Zero means that no session has been opened yet; both handlers below use it to decide whether
  // there is one to close.
  int sid = 0;
  try {
    WriteSysInfo(dbName, reply);
    // The password comes before sessions.Login, so a wrong one opens no session. The session year
    // is also set on the evaluation before the session is made from it.
    CheckPassword(dm_.Connection(), GetXMLAttrStr(root, l1("Pwd")));
    ServerReadScopes::SetSessionYear(eval, dm_.Connection());
    sid = sessions.Login(dbName, computer, eval, dm_.Connection(), dm_.CallerIdentity());
    reply.setAttribute(l1("Sid"), sid);
    eval.WriteXML(rep);
    // This has to follow eval.WriteXML, as it only completes SW elements that are already in the
    // reply.
    for (const TDOMNode& sw : reply.selectNodes(QStringLiteral("SWS/SW")))
      sw.setAttribute(l1("AppKind"), GetSWAppKind(GetXMLAttrInt(sw, l1("Idx"))));
    WriteUserInfo(QString(), reply);
  } catch (const EUserError& e) {
    // A user error, such as 111 for the password, becomes an ordinary reply with its number and
    // text. Other exceptions go on unchanged after the same clean-up.
    if (sid != 0)
      sessions.Logout(sid);
    errNo = e.ErrNo;
    errStr = e.message();
  } catch (...) {
    // A login the client never hears of leaves no session behind.
    if (sid != 0)
      sessions.Logout(sid);
    throw;
  }
}

// Logging out a number that has no session does nothing, so a repeated logout is harmless.
void TSessionRequests::Logout(TDOMDocument& req) {
  const int sid = GetXMLAttrInt(req.documentElement(), l1("Sid"));
  const TCallerIdentity caller = dm_.CallerIdentity();
  TUserSessions& sessions = dm_.Sessions();
  bool own = false;
  QString owner, dbName;
  {
    // What is needed later is copied out inside this block. The session pointer must not be used
    // after it, and the read section is released before the session is ended.
    TSharedData::ReadSection r(sessions);
    TUserSession* s = sessions.FindSession(sid);
    if (!s)
      return;
    // The test is the one in IsCallersSession, but a mismatch is only noted here, because an
    // administrator may still go on.
    own = s->User().Sid == caller.SidText && s->ConnectionToken == caller.ConnectionToken;
    owner = s->User().NTName.isEmpty() ? s->User().Name : s->User().NTName;
    dbName = s->DBName;
  }
  if (!own) {
    // An administrator ends another's session (the server's users list);
    // anyone else is told the session is not his.
    QString account;
    if (!IsCallerAdministrator(account))
      throw EUserError(103);
    // The number fills %1 first, then owner and database fill %2 and %3 in one pass, so a percent
    // sign in a name does no harm.
    logAdministration(QStringLiteral("ended session %1 of \"%2\" on %3").arg(sid).arg(owner, dbName));
  }
  sessions.Logout(sid);
}

// Both writers work on the call's current database and evaluation; no session number is read here.
void TSessionRequests::UserRecord(TDOMDocument& rep) {
  WriteUserInfo(QString(), rep.documentElement());
  // The session's levels as evaluated now, as the login reply gives them:
  // the client judges by the same evaluation as the server.
  dm_.RequestEval().WriteXML(rep);
}

// The administrator check comes first, so other callers get the same refusal whether or not the
// database exists.
void TSessionRequests::CloseDatabase(TDOMDocument& req, bool close) {
  CheckCallerIsAdmin();
  const QString dbName = ListedDatabase(GetXMLAttrStr(req.documentElement(), l1("DBN")));
  logAdministration(QStringLiteral("%1 database %2 to its users").arg(close ? QStringLiteral("closed") : QStringLiteral("reopened"), dbName));
  if (close)
    dm_.Sessions().BlockDB(dbName);
  else
    dm_.Sessions().UnblockDB(dbName);
}

void TSessionRequests::SessionList(TDOMDocument& req, TDOMDocument& rep, bool all) {
  const TDOMNode root = req.documentElement();
  // A missing or zero number skips the session check. A number without a live session gives error
  // 100, and one that belongs to another caller gives 103 from within IsCallersSession.
  const int sid = GetXMLAttrInt(root, QString::fromLatin1(XMLSidAttr));
  // The administration window asks without a program session: the
  // administrator check alone decides then. A session number that is sent
  // must be the caller's own.
  if (sid != 0 && !IsCallersSession(sid))
    throw EUserError(100);
  CheckCallerIsAdmin();
  // The name is used as the client sent it, without ListedDatabase; logAdministration shortens it
  // and removes control characters.
  logAdministration(all ? QStringLiteral("listed the server's sessions")
                        : QStringLiteral("listed the sessions of database %1").arg(GetXMLAttrStr(root, l1("DBN"))));
  const TDOMNode usrs = appendElement(rep, rep.documentElement(), "USRS");
  if (all)
    dm_.Sessions().ListAllSessions(usrs);
  else
    dm_.Sessions().ListDBUsers(GetXMLAttrStr(root, l1("DBN")), usrs);
}

// Asks about (17), adds (18), releases (19) or acquires (20) the lock on one record, which is
// identified by the kind in Num and the key in Data.
void TSessionRequests::EditLock(int reqNo, TDOMDocument& req, TDOMDocument& rep) {
  const TDOMNode root = req.documentElement();
  const QVariant key(GetXMLAttrRawStr(root, l1("Data")));
  const int kind = GetXMLAttrInt(root, l1("Num"));
  const int sid = GetXMLAttrInt(root, QString::fromLatin1(XMLSidAttr));
  // False can only mean that the session no longer exists, since another caller's session raises.
  // Then 17 answers with an empty holder, 18 and 19 do nothing, and only 20 raises, because its
  // client would otherwise believe it holds the lock.
  const bool own = IsCallersSession(sid);
  TUserSessions& sessions = dm_.Sessions();
  const TDOMNode reply = rep.documentElement();
  switch (reqNo) {
    case 17:
      writeLockReply(reply, own ? sessions.IsActLocked(sid, kind, key) : TActHolder());
      break;
    case 18:
      if (own)
        sessions.AddActLock(sid, kind, key);
      break;
    case 19:
      if (own)
        sessions.ReleaseActLock(sid, kind, key);
      break;
    // Stands for request 20, the only other number registered for this handler. Its reply has the
    // same form as that of 17.
    default:
      if (!own)
        throw Exception(FormatV(QString::fromLatin1(SLockSessionUnknown), sid));
      writeLockReply(reply, sessions.AcquireActLock(sid, kind, key));
  }
}

void TSessionRequests::SystemSettings(TDOMDocument& rep) { WriteSysInfo(QString(), rep.documentElement()); }

void TSessionRequests::DatabaseInfo(TDOMDocument& req, TDOMDocument& rep) {
  const QString dbName = ListedDatabase(GetXMLAttrStr(req.documentElement(), l1("DBN")));
  // The database is opened on a connection of its own, so the one selected for the call stays as
  // it is.
  auto conn = dm_.Server().open(dbName);
  QVector<DbValue> params;
  const QString sql = GetSysInfSQL({}, params) + QLatin1Char(' ') + conn->dialect().limitClause(1);
  std::unique_ptr<DbCursor> row;
  try {
    row = conn->query(sql, params);
  } catch (const EDbError& e) {
    // Unlike in Databases, a lock that is waited out is raised here: the client asked for this one
    // database and has to learn that it is busy.
    if (!isMissingObject(e))
      throw;
    throw Exception(QString::fromUtf8(SDBNotFound));  // not one of ours
  }
  if (!row->next())
    throw Exception(QString::fromUtf8(SDBNotFound));  // of another program or version
  WriteDBInfo(dbName, *row, rep.documentElement());
}

void TSessionRequests::ReloadServerParams(TDOMDocument& req) {
  // The administration window asks without a program session; a number
  // that is sent must be the caller's own.
  const int sid = GetXMLAttrInt(req.documentElement(), QString::fromLatin1(XMLSidAttr));
  if (sid != 0 && !IsCallersSession(sid))
    throw EUserError(100);
  CheckCallerIsAdmin();
  logAdministration(QStringLiteral("reloaded the server parameters"));
  TSrvParamHolder* holder = dm_.ParamHolder;
  // Without a holder, or with one that has no key, there is nowhere to read from, and the
  // parameters in force stay.
  if (!holder || !holder->Params.HasKey())
    return;
  // The order matters: the holder reads the new values first, then the sessions take them over
  // under its read section, and the module follows once that section is released.
  holder->Reload();
  {
    TSharedData::ReadSection r(*holder);
    dm_.Sessions().ApplyServerParams(holder->Params);
  }
  dm_.ApplyServerParams();
}

// ---- registration ----

std::shared_ptr<TSessionRequests> RegisterSessionRequests(TOrvaVQSrvDM& dm, std::shared_ptr<TSessionRequests> h) {
  // A program with its own overrides passes a derived object, which should be built on the same
  // dm. Each function below holds a copy of the shared pointer and so keeps the object alive.
  if (!h)
    h = std::make_shared<TSessionRequests>(dm);
  dm.RegisterXMLRequest(2, [h](int, TDOMDocument& req, TDOMDocument&, int& errNo, QString& errStr, bool&) {
    h->ProgramCheck(req, errNo, errStr);
  });
  dm.RegisterXMLRequest(3, [h](int, TDOMDocument& req, TDOMDocument& rep, int& errNo, QString& errStr, bool&) {
    h->SoftwareKinds(req, rep, errNo, errStr);
  });
  dm.RegisterXMLRequest(8, [h](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) { h->Databases(rep); });
  dm.RegisterXMLRequest(9, [h](int, TDOMDocument& req, TDOMDocument& rep, int& errNo, QString& errStr, bool&) {
    h->Login(req, rep, errNo, errStr);
  });
  dm.RegisterXMLRequest(10, [h](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) { h->Logout(req); });
  dm.RegisterXMLRequest(11, [h](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) { h->UserRecord(rep); });
  // One function serves both numbers and tells them apart by reqNo: 13 closes the database, 14
  // reopens it.
  for (int n : {13, 14})
    dm.RegisterXMLRequest(n, [h](int reqNo, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
      h->CloseDatabase(req, reqNo == 13);
    });
  // 15 lists the sessions of one database, 16 those of the whole server.
  for (int n : {15, 16})
    dm.RegisterXMLRequest(n, [h](int reqNo, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
      h->SessionList(req, rep, reqNo == 16);
    });
  for (int n : {17, 18, 19, 20})
    dm.RegisterXMLRequest(n, [h](int reqNo, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
      h->EditLock(reqNo, req, rep);
    });
  dm.RegisterXMLRequest(21, [h](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) { h->SystemSettings(rep); });
  dm.RegisterXMLRequest(24, [h](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    h->DatabaseInfo(req, rep);
  });
  dm.RegisterXMLRequest(25, [h](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    h->ReloadServerParams(req);
  });
  // Request 44 is accepted and does nothing: it leaves the reply and the error number as they
  // were.
  dm.RegisterXMLRequest(44, [](int, TDOMDocument&, TDOMDocument&, int&, QString&, bool&) {});
  return h;
}
