/*
 * Serves the administration requests on the server's side. RegisterAdminRequests binds each
 * request number to an answer function, which reads attributes from the request's root, calls
 * DbAdmin, the upgrader or the schema checks, and writes attributes and child elements under the
 * reply's root. The requests are registered as sessionless, so each handler but answerCaller
 * starts with requireAdmin, before it touches a database. Handlers that work on an existing
 * database take its name through listedDatabase, those that make a new name go through newName.
 * Failures leave as exceptions, and small wrappers turn the expected ones into EUserError with an
 * AdminErr number. The only state kept here is the backup folder.
 */
#include "admin/AdminRequests.h"

#include "admin/BackupLog.h"
#include "admin/UpgraderDM.h"

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "core/XMLUtils.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

TDOMNode appendElement(TDOMDocument& doc, const TDOMNode& parent, const char* name) {
  return parent.appendChild(doc.createElement(l1(name)));
}

// Throws a plain Exception, so a malformed request carries none of the AdminErr numbers. Being
// [[noreturn]], it can end a branch in the strict readers without a return after it.
[[noreturn]] void badAttribute(const QString& name) {
  throw Exception(QStringLiteral("Sys Error: the attribute %1 is missing or not valid").arg(name));
}

// A number that must be there and be one: a request that lacks a field
// must not write a default in its place.
int strictInt(const TDOMNode& e, const QString& name) {
  if (!HasXMLAttr(e, name))
    badAttribute(name);
  bool ok = false;
  // toInt takes a whole decimal number in the range of int and nothing else: " 12 " passes after
  // trimming, while "", "12.5" and "3000000000" leave ok false and are refused.
  const int v = GetXMLAttrRawStr(e, name).trimmed().toInt(&ok);
  if (!ok)
    badAttribute(name);
  return v;
}

// The counterpart of strictInt for the date columns of the system information: there a missing
// date has to stop the request, where dateAttr would let it through as 0.
double strictFloat(const TDOMNode& e, const QString& name) {
  if (!HasXMLAttr(e, name))
    badAttribute(name);
  bool ok = false;
  const double v = GetXMLAttrRawStr(e, name).trimmed().toDouble(&ok);
  if (!ok)
    badAttribute(name);
  return v;
}

// Day numbers travel in the XML's own notation ("45382.5"), whatever the
// program's decimal separator; none reads as 0.
double dateAttr(const TDOMNode& e, const QString& name) {
  // No ok flag is asked for, because 0 is a proper result here: WriteDBListRowXML leaves a zero
  // date out, and reading the absent attribute gives the 0 back.
  return GetXMLAttrRawStr(e, name).trimmed().toDouble();
}

QString strictText(const TDOMNode& e, const QString& name) {
  if (!HasXMLAttr(e, name))
    badAttribute(name);
  return GetXMLAttrStr(e, name);
}

// A database the list leaves out, in the server's log: its name and the
// reason, on one line. Neither carries a secret.
void logSkipped(const QString& name, const QString& why) {
  QString line = why;
  // Line breaks and tabs inside an engine's message are replaced one for one by spaces, so a
  // message of three lines still makes a single log entry.
  for (QChar& c : line)
    if (c.isSpace() || c.category() == QChar::Other_Control)
      c = QLatin1Char(' ');
  qWarning().noquote() << QStringLiteral("administration: database %1 left out of the list: %2").arg(name, line);
}

// ---- the handlers' steps ----

void requireAdmin() {
  // Whatever Exception the check raises is answered as AdminErrNotAdmin with its own text, so the
  // client can tell this refusal from a failure of the work itself.
  try {
    RequireCallerAdministrator();
  } catch (const Exception& e) {
    throw EUserError(AdminErrNotAdmin, e.message());
  }
}

// The request's database as the server lists it.
QString listedDatabase(TOrvaVQSrvDM& dm, const TDOMDocument& req) {
  const QString name = GetXMLAttrStr(req.documentElement(), l1(AdminDBNAttr));
  // The order of the catches matters. A database error, such as a lost connection, goes on
  // unchanged; were the general catch first, it would be reported as a database that does not
  // exist.
  try {
    return ListedDatabase(dm.Server(), name);
  } catch (const EDbError&) {
    throw;
  } catch (const Exception& e) {
    throw EUserError(AdminErrNotFound, e.message());
  }
}

// Runs a step of a database; a missing system information answers its
// number of its own.
template <typename F>
auto onSysInf(F&& step) -> decltype(step()) {
  // The step's return type is passed on, and a step returning void works too, so reads and writes
  // share this wrapper. The number is the same AdminErrNotFound that listedDatabase gives; the
  // message tells the two cases apart.
  try {
    return step();
  } catch (const EAdminNoSysInf& e) {
    throw EUserError(AdminErrNotFound, e.message());
  }
}

// The one handler without requireAdmin: its purpose is to tell the caller whether he is an
// administrator, so a caller who is not gets Admin="0" and his account name instead of an error.
// The engine's name is added for administrators only.
void answerCaller(TOrvaVQSrvDM& dm, TDOMDocument& rep) {
  QString account;
  const bool isAdmin = IsCallerAdministrator(account);
  const TDOMNode root = rep.documentElement();
  root.setAttribute(l1("Admin"), isAdmin ? 1 : 0);
  root.setAttribute(l1("User"), EscapeXMLText(account));
  if (isAdmin)
    root.setAttribute(l1("Engine"), DbAdmin::For(dm.Server())->engineName());
}

void answerEngine(TOrvaVQSrvDM& dm, TDOMDocument& rep) {
  requireAdmin();
  TEngineInfo e;
  try {
    e = DbAdmin::For(dm.Server())->engine();
  } catch (const EDbError& err) {
    // Only a failed connection means that the engine is down. Errors of another kind keep their
    // own type and text.
    if (err.Kind != DbErrorKind::Connection)
      throw;
    throw EUserError(AdminErrEngineDown, err.message());
  }
  const TDOMNode root = rep.documentElement();
  root.setAttribute(l1("Engine"), e.Name);
  root.setAttribute(l1("Ver"), EscapeXMLText(e.Version));
  root.setAttribute(l1("Major"), e.Major);
  root.setAttribute(l1("MinMajor"), e.MinMajor);
}

// Lists the databases under one DBS element. With a name in the request, the others are passed
// over before they are opened for their description. A name that matches nothing gives an empty
// DBS element, not an error.
void answerDatabases(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString only = GetXMLAttrStr(req.documentElement(), l1(AdminDBNAttr));
  auto admin = DbAdmin::For(dm.Server());
  const TDOMNode dbs = appendElement(rep, rep.documentElement(), "DBS");
  for (const QString& name : admin->databases()) {
    // The comparison ignores case, so asking for "sales" finds "Sales". The base databases are
    // left out even when asked for by name.
    if (IsBaseDatabaseName(name) || (!only.isEmpty() && name.compare(only, Qt::CaseInsensitive) != 0))
      continue;
    std::optional<TDBListRow> row;
    try {
      // Describing can fail for a single database while the list is being made. The two cases
      // below cost that database its row and no more; any other database error ends the whole
      // request.
      row = admin->describe(name);
    } catch (const EDbError& e) {
      // Dropped since it was listed, or closed to connections while it is
      // detached or dropped: no longer a database of the server.
      if (e.Kind != DbErrorKind::Name && !e.NativeMessage.contains(QLatin1String("is not currently accepting connections")))
        throw;
      logSkipped(name, e.message());
      continue;
    }
    // No row and no exception is a regular result of describe. Such a database is logged and
    // skipped, so the administrator can find out why it does not appear.
    if (!row) {
      logSkipped(name, QStringLiteral("its system information belongs to another program"));
      continue;
    }
    WriteDBListRowXML(*row, appendElement(rep, dbs, "DB"));
  }
}

void answerDBVersion(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const int version = onSysInf([&] { return DbAdmin::For(dm.Server())->databaseVersion(name); });
  rep.documentElement().setAttribute(l1("Ver"), version);
}

void answerReadSysInf(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const TSysInfRec rec = onSysInf([&] { return DbAdmin::For(dm.Server())->readSysInf(name); });
  WriteSysInfXML(rec, rep.documentElement());
}

void answerWriteSysInf(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  // The whole record is parsed before writeSysInf is called. A request that lacks a single column
  // throws here, and the database keeps its old values.
  const TSysInfRec rec = ReadSysInfXML(req.documentElement());
  onSysInf([&] { DbAdmin::For(dm.Server())->writeSysInf(name, rec); });
}

void answerReadLogo(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  QByteArray logo;
  const bool found = DbAdmin::For(dm.Server())->readLogo(name, logo);
  const TDOMNode root = rep.documentElement();
  // Found and the logo are separate facts. Found="1" without a logo attribute means that the row
  // exists but holds no picture; Found="0" means that there is no row to hold one.
  root.setAttribute(l1("Found"), found ? 1 : 0);
  if (found && !logo.isEmpty())
    root.setAttribute(l1(AdminLogoAttr), QString::fromLatin1(logo.toBase64()));
}

void answerWriteLogo(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const QByteArray text = GetXMLAttrRawStr(req.documentElement(), l1(AdminLogoAttr)).toLatin1();
  // Without AbortOnBase64DecodingErrors Qt skips the characters it does not know and returns the
  // rest, so a damaged text would be stored as a damaged picture. With it, decoding fails and the
  // request is refused.
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    badAttribute(l1(AdminLogoAttr));
  // The limit counts decoded bytes. The base64 text is about a third longer, four characters for
  // three bytes, so a limit on the text would refuse pictures that fit.
  if (decoded.decoded.size() > AdminMaxLogoBytes)
    throw Exception(FormatV(QString::fromUtf8(SLogoTooLarge), AdminMaxLogoBytes / (1024 * 1024)));
  onSysInf([&] { DbAdmin::For(dm.Server())->writeLogo(name, decoded.decoded); });
}

void answerCurrencies(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const TDOMNode list = appendElement(rep, rep.documentElement(), "CUS");
  for (const TCurrencyItem& c : DbAdmin::For(dm.Server())->currencies(name)) {
    const TDOMNode cu = appendElement(rep, list, "CU");
    cu.setAttribute(l1("Num"), c.Num);
    cu.setAttribute(l1("Name"), EscapeXMLText(c.Name));
  }
}

// Memos are appended directly to the reply's root, so several of them become sibling elements in
// the order in which they were written.
void writeMemo(TDOMDocument& rep, const TUpgradeMemo& memo) {
  const TDOMNode e = rep.documentElement().appendChild(rep.createElement(l1(UpgradeMemoElement)));
  e.setAttribute(l1(UpgradeMemoCaptionAttr), EscapeXMLText(memo.Caption));
  e.setAttribute(l1(UpgradeMemoLineAttr), EscapeXMLText(memo.Line));
  e.setAttribute(l1(UpgradeMemoTextAttr), EscapeXMLText(memo.Text));
}

// The lines are separated by a carriage return, not a line feed. No gaps give an empty string,
// which answerSchemaCheck takes as nothing missing and leaves the attribute out.
QString gapLines(const QVector<DbSchemaGap>& gaps) {
  QStringList lines;
  for (const DbSchemaGap& g : gaps)
    lines.append(ServerSchema::gapText(g));
  return lines.join(QLatin1Char('\r'));
}

// The database closed to other sessions for the scope, unless the caller
// closed it already (request 13), whose request 14 opens it again.
class TClosedDatabase {
 public:
  // own_ has to be settled before BlockDB runs. Asked afterwards, IsDBBlocked would answer for
  // this object's own block, own_ would be false and the destructor would leave the database
  // closed.
  TClosedDatabase(TUserSessions& sessions, const QString& name)
      : sessions_(sessions), name_(name), own_(!sessions.IsDBBlocked(name)) {
    if (own_)
      sessions_.BlockDB(name_);
  }
  // Runs on an exception too, so a failed upgrade, reindex or restore opens the database again. A
  // block that was there before is left to the one who set it.
  ~TClosedDatabase() {
    if (own_)
      sessions_.UnblockDB(name_);
  }

 private:
  TUserSessions& sessions_;
  QString name_;
  bool own_;
};

// The database's version; a database without the system table answers the
// number of a missing system information.
int versionOf(DbConnection& conn) {
  const int version = ServerSchema::version(conn);
  if (version < 0)
    throw EUserError(AdminErrNotFound, QString::fromUtf8(SNoSysInf));
  return version;
}

// Serves two operations. State answers the version and the stale flag and returns without closing
// the database; otherwise the upgrade runs with the database closed to other sessions. A question,
// a space warning or an abort is part of a normal reply, not an exception.
void answerUpgrade(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const TDOMNode in = req.documentElement();
  const TDOMNode out = rep.documentElement();
  auto conn = dm.Server().open(name);
  const int version = versionOf(*conn);
  if (GetXMLAttrInt(in, l1(UpgradeOpAttr)) == int(TUpgradeOp::State)) {
    out.setAttribute(l1(UpgradeVersionAttr), version);
    // A database with a version above this program's own is never reported as stale, and IsStale
    // is then not called at all, since the comparison on its left already decides.
    out.setAttribute(l1(UpgradeStaleAttr),
                     version <= ServerSchema::DatabaseVersion && TUpgraderDM::IsStale(*conn) ? 1 : 0);
    return;
  }
  TUpgradeOptions options;
  // A set bit n lets the upgrade pass over a failure of convertor n. For example 5, binary 101,
  // passes over convertors 0 and 2 and still stops to ask about convertor 1.
  options.GoOnAfter = GetXMLAttrInt(in, l1(UpgradeGoOnAttr));
  options.IgnoreSpace = GetXMLAttrInt(in, l1(UpgradeIgnoreSpaceAttr)) != 0;
  if (dm.Server().backend() == DbBackend::SQLite)
    options.DataFolder = dm.Server().config().DataFolder;
  TUpgradeResult r;
  {
    // The inner block ends the closure as soon as the upgrade returns, so the database is open
    // again while the reply is still being written.
    TClosedDatabase closed(dm.Sessions(), name);
    r = TUpgraderDM::Upgrade(*conn, options);
  }
  out.setAttribute(l1(UpgradeFromVersionAttr), r.FromVersion);
  out.setAttribute(l1(UpgradeVersionAttr), r.Version);
  // From here on an attribute is written only when it has something to say, so its absence tells
  // the client that the case did not occur. The question and the convertor's index go together:
  // the index gives the bit to set in GoOnAfter when the request is sent again.
  if (!r.Question.isEmpty()) {
    out.setAttribute(l1(UpgradeAskAttr), EscapeXMLText(r.Question));
    out.setAttribute(l1(UpgradeAskIndexAttr), r.Convertor);
  }
  if (!r.SpaceWarning.isEmpty())
    out.setAttribute(l1(UpgradeSpaceWarningAttr), EscapeXMLText(r.SpaceWarning));
  if (r.Aborted)
    out.setAttribute(l1(UpgradeAbortedAttr), 1);
  if (!r.Warning.isEmpty())
    out.setAttribute(l1(UpgradeWarningAttr), EscapeXMLText(r.Warning));
  if (!r.Added.isEmpty())
    out.setAttribute(l1(UpgradeAddedAttr), EscapeXMLText(gapLines(r.Added)));
  for (const TUpgradeMemo& memo : r.Memos)
    writeMemo(rep, memo);
}

void answerSchemaCheck(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  auto conn = dm.Server().open(name);
  const int version = versionOf(*conn);
  // The comparison works on the objects of the database as it stands and changes nothing. The
  // version read before it also serves as the test that the system table exists.
  const QString missing = gapLines(ServerSchema::missingObjects(*conn));
  if (!missing.isEmpty())
    rep.documentElement().setAttribute(l1(UpgradeMissingAttr), EscapeXMLText(missing));
  // Inventory sheets exist from version 200.
  if (version >= 200)
    if (auto memo = TInvTransFK_PK_FY_Checker::Check(*conn))
      writeMemo(rep, *memo);
}

// ---- which databases exist ----

// What the administrator reads of a name or a base database refused.
const char SNameOfBaseDB[] = "نام \"%1\" نام پايگاه پايه سيستم است.";
const char SDBExists[] = "پايگاه اطلاعاتي \"%1\" از قبل وجود دارد.";
const char SNoBaseDB[] = "پايگاه پايه سيستم وجود ندارد.";
const char SNoBaseDBNamed[] = "پايگاه پايه سيستم (%1) وجود ندارد.";
// %1 is what newDatabaseConflict returned, the file or database in the way, which need not be the
// name the administrator typed.
const char SAlreadyThere[] = "\"%1\" از قبل وجود دارد.";

// A name for a new database: valid, and not one the server lists.
QString newName(TOrvaVQSrvDM& dm, const QString& name) {
  // The form of the name is checked first, then the base names, then the server's list. A base
  // name is refused as a duplicate whether or not that base is installed. Comparisons ignore case,
  // so "Sales" is refused where "SALES" exists.
  DbServer::checkDatabaseName(name);
  if (IsBaseDatabaseName(name))
    throw EUserError(AdminErrDuplicate, QString::fromUtf8(SNameOfBaseDB).arg(name));
  for (const QString& listed : dm.Server().databases())
    if (listed.compare(name, Qt::CaseInsensitive) == 0)
      throw EUserError(AdminErrDuplicate, QString::fromUtf8(SDBExists).arg(name));
  return name;
}

void answerInstallBase(TOrvaVQSrvDM& dm) {
  requireAdmin();
  DbAdmin::For(dm.Server())->installBase();
}

void answerNewDatabase(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const TDOMNode in = req.documentElement();
  const QString name = GetXMLAttrStr(in, l1(AdminDBNAttr));
  auto admin = DbAdmin::For(dm.Server());
  // With the operation 1 the request only asks and creates nothing. Dup and Conflict are answers
  // the client can show, and neither of them means that the name is free. Only AdminErrDuplicate
  // becomes an answer; a name refused for another reason still raises its error.
  if (GetXMLAttrInt(in, l1(UpgradeOpAttr)) == 1) {
    try {
      newName(dm, name);
    } catch (const EUserError& e) {
      if (e.ErrNo != AdminErrDuplicate)
        throw;
      rep.documentElement().setAttribute(l1("Dup"), 1);
      return;
    }
    const QString conflict = admin->newDatabaseConflict(name);
    if (!conflict.isEmpty())
      rep.documentElement().setAttribute(l1("Conflict"), EscapeXMLText(conflict));
    return;
  }
  // The name is checked again although the client may have asked before, because another database
  // may have taken it in the meantime.
  newName(dm, name);
  if (!admin->hasBase())
    throw EUserError(AdminErrNoBase, QString::fromUtf8(SNoBaseDB));
  const QString conflict = admin->newDatabaseConflict(name);
  if (!conflict.isEmpty())
    throw Exception(QString::fromUtf8(SAlreadyThere).arg(conflict));
  // The record is read from the request before createFromBase starts, so an incomplete one throws
  // before any part of the new database exists.
  admin->createFromBase(name, ReadSysInfXML(in), AddCreatorAsUser);
}

// Runs an engine command on the database; its refusal because another
// program or connection uses the database is said in the system's words
// (`text`, %1 the name), anything else goes on as it came.
template <typename F>
auto unlessInUse(const QString& name, const char* text, F&& command) {
  try {
    // The command's value is handed through, which gives answerDetach the place where the data
    // went; for a drop or a rename it is void.
    return command();
  } catch (const EDbError& e) {
    // The server's own check, or PostgreSQL's refusal of a drop or rename.
    const bool inUse = (e.Kind == DbErrorKind::Other && e.message().contains(QLatin1String("in use"))) ||
                       e.message().contains(QLatin1String("is being accessed by other users"));
    // The cause is recognised by the message's words, so these phrases must change together with
    // the wording of the server's own check. The bare throw keeps the type and fields of any other
    // error.
    if (!inUse)
      throw;
    throw EUserError(AdminErrInUse, QString::fromUtf8(text).arg(name));
  }
}

void answerDetach(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const QString where = unlessInUse(name, SDatabaseInUse, [&] { return DbAdmin::For(dm.Server())->detach(name); });
  rep.documentElement().setAttribute(l1("Where"), EscapeXMLText(where));
}

void answerDetached(TOrvaVQSrvDM& dm, TDOMDocument& rep) {
  requireAdmin();
  const TDOMNode list = rep.documentElement();
  for (const QString& name : DbAdmin::For(dm.Server())->detached())
    appendElement(rep, list, "DET").setAttribute(l1("Name"), EscapeXMLText(name));
}

// Decodes as strictly as answerWriteLogo does: one wrong character refuses the request. Empty text
// is valid and gives an empty array.
QByteArray base64Attr(const TDOMNode& e, const char* name) {
  const QByteArray text = GetXMLAttrRawStr(e, l1(name)).toLatin1();
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    badAttribute(l1(name));
  return decoded.decoded;
}

void answerAttach(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const TDOMNode in = req.documentElement();
  const QString name = newName(dm, GetXMLAttrStr(in, l1(AdminDBNAttr)));
  auto admin = DbAdmin::For(dm.Server());
  // The presence of the attribute, not its value, decides between a database the server holds
  // detached and one whose bytes travel in the request. The new name has passed newName in both
  // cases.
  if (HasXMLAttr(in, l1(AdminDetachedAttr)))
    admin->attachDetached(GetXMLAttrStr(in, l1(AdminDetachedAttr)), name);
  else
    admin->attachFile(name, base64Attr(in, AdminDataAttr), base64Attr(in, AdminWalAttr));
}

void answerDrop(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  unlessInUse(name, SDatabaseInUse, [&] { DbAdmin::For(dm.Server())->drop(name); });
}

void answerRename(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  // For a change from "sales" to "Sales", newName would find the database itself in the list and
  // refuse it as a duplicate. So a mere change of case has only its form checked, and every other
  // new name gets the full test.
  const QString to = GetXMLAttrStr(req.documentElement(), l1(AdminNewDBNAttr));
  // A new case of the same name is the same name.
  if (to.compare(name, Qt::CaseInsensitive) != 0)
    newName(dm, to);
  else
    DbServer::checkDatabaseName(to);
  unlessInUse(name, SDatabaseInUse, [&] { DbAdmin::For(dm.Server())->rename(name, to); });
}

void answerCheck(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const TDBCheckReport r = DbAdmin::For(dm.Server())->check(name);
  // Damage found by the check is the result of the request, not a failure of it: each line becomes
  // an ERR element, and no ERR elements mean that none was found.
  for (const QString& line : r.Errors)
    appendElement(rep, rep.documentElement(), "ERR").setAttribute(l1("Text"), EscapeXMLText(line));
  if (!r.Note.isEmpty())
    rep.documentElement().setAttribute(l1("Note"), EscapeXMLText(r.Note));
  // The fiscal-year references, when the database can be read at all.
  if (r.Errors.isEmpty()) {
    auto conn = dm.Server().open(name);
    // The version is read directly and not through versionOf, which would throw for a database
    // without the system table. Here its negative version just skips the memo, and the report
    // still goes out.
    if (ServerSchema::version(*conn) >= 200)
      if (auto memo = TInvTransFK_PK_FY_Checker::Check(*conn))
        writeMemo(rep, *memo);
  }
}

void answerReindex(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  TClosedDatabase closed(dm.Sessions(), name);
  DbAdmin::For(dm.Server())->reindex(name);
}

// ---- backups ----

QString& backupFolder() {
  // Created on first use, so it does not depend on the order in which the program's other static
  // objects are built. An empty string stands for work in process, where the caller gives full
  // paths.
  static QString folder;
  return folder;
}

// Runs a step on a backup file; what is wrong with the file answers a
// number of its own.
template <typename F>
void onBackup(F&& step) {
  // A password problem has a number apart from other faults of the file, so the client can react
  // to it differently. The step returns nothing; a result leaves through the lambda's captures, as
  // in answerIdentifyBackup.
  try {
    step();
  } catch (const EBackupPassword& e) {
    throw EUserError(AdminErrBackupPassword, e.message());
  } catch (const EBackupFile& e) {
    throw EUserError(AdminErrBackup, e.message());
  }
}

QString requestFile(const TDOMDocument& req) {
  // Backup, identification, verification and restore all take their path from here, so the rule of
  // AdminBackupFile holds for reading as well as for writing.
  return AdminBackupFile(GetXMLAttrStr(req.documentElement(), l1("File")));
}

QString requestPassword(const TDOMDocument& req) { return GetXMLAttrStr(req.documentElement(), l1("PW")); }

void answerBackup(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const QString file = requestFile(req);
  const TDOMNode in = req.documentElement();
  TBackupRequest r;
  r.Title = GetXMLAttrStr(in, l1("Title"));
  r.SameServerOnly = GetXMLAttrInt(in, l1("SNS")) == 1;
  r.Password = requestPassword(req);
  // mkpath also succeeds when the folder is already there, so the owner-only permissions are set
  // again at each backup. With no folder set, the directory of the caller's path is left as it is.
  if (!AdminBackupFolder().isEmpty() && QDir().mkpath(AdminBackupFolder()))
    QFile::setPermissions(AdminBackupFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  onSysInf([&] { DbAdmin::For(dm.Server())->backup(name, file, r); });
  // The time is taken once the backup has returned, and the log and the reply get the same value.
  // A backup that throws never reaches this line and leaves no record.
  const QDateTime taken = QDateTime::currentDateTimeUtc();
  RecordFullBackup(dm.Server(), name, file, taken);
  rep.documentElement().setAttribute(l1("Taken"), taken.toString(Qt::ISODate));
}

void answerIdentifyBackup(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString file = requestFile(req);
  TBackupIdentity id;
  onBackup(
      [&] { id = DbAdmin::For(dm.Server())->identify(file, GetXMLAttrStr(req.documentElement(), l1(AdminDBNAttr))); });
  const TDOMNode out = rep.documentElement();
  const TBackupHeader& h = id.Header;
  out.setAttribute(l1("Title"), EscapeXMLText(h.Title));
  out.setAttribute(l1("Desc"), EscapeXMLText(h.Description));
  out.setAttribute(l1("DBName"), EscapeXMLText(h.DBName));
  out.setAttribute(l1("Server"), EscapeXMLText(h.ServerName));
  out.setAttribute(l1("Created"), h.Created.toString(Qt::ISODate));
  out.setAttribute(l1("Taken"), h.Taken.toString(Qt::ISODate));
  out.setAttribute(l1("Engine"), EscapeXMLText(h.Engine));
  out.setAttribute(l1("Major"), h.EngineMajor);
  out.setAttribute(l1("Prot"), h.Protected ? 1 : 0);
  out.setAttribute(l1("SrvDiff"), id.ServerDiffers ? 1 : 0);
  out.setAttribute(l1("DBDiff"), id.DatabaseDiffers ? 1 : 0);
}

void answerVerifyBackup(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString file = requestFile(req);
  onBackup([&] { DbAdmin::For(dm.Server())->verify(file, requestPassword(req)); });
}

// Ends every session of the database: the administrator agreed to it.
void endSessions(TUserSessions& sessions, const QString& name) {
  // The ids are gathered first and the sessions ended after the read section is over, so the list
  // is not walked while Logout works on it. Ids are kept because positions in the list may shift.
  QVector<int> ids;
  {
    TSharedData::ReadSection r(sessions);
    for (int i = 0; i < sessions.Count(); ++i)
      if (sessions.Item(i).DBName.compare(name, Qt::CaseInsensitive) == 0)
        ids << sessions.Item(i).Id;
  }
  for (int id : ids)
    sessions.Logout(id);
}

void answerRestore(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const QString file = requestFile(req);
  // The order is needed: closing the database first keeps new sessions out, then the present ones
  // are ended, then the idle connections are closed, and only then can the restore replace the
  // database. The guard opens it again at the end, also when the restore fails.
  TClosedDatabase closed(dm.Sessions(), name);
  endSessions(dm.Sessions(), name);
  // The connections this program's modules kept from earlier calls; one
  // serving a call now, or another program's, keeps the restore from
  // replacing the database.
  dm.CloseIdleConnections();
  dm.CloseOthersIdleConnectionsTo(name);
  // The inner wrapper turns a database in use into AdminErrInUse, the outer one gives faults of
  // the file or password their numbers. They catch different types, so neither hides the other's
  // answer.
  onBackup([&] {
    unlessInUse(name, SRestoreInUse, [&] { DbAdmin::For(dm.Server())->restore(name, file, requestPassword(req)); });
  });
}

void answerRefreshDefs(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const TDOMNode in = req.documentElement();
  const QString source =
      QString::fromLatin1(GetXMLAttrInt(in, l1("Shadow")) == 1 ? SVivURShadowZeroDBName : SVivURZeroDBName);
  // Asked beforehand so that a missing source is answered with AdminErrNoBase and its name, before
  // anything in the target database is changed.
  if (!dm.Server().exists(source))
    throw EUserError(AdminErrNoBase, QString::fromUtf8(SNoBaseDBNamed).arg(source));
  DbAdmin::For(dm.Server())
      ->refreshDefinitions(name, source, GetXMLAttrInt(in, l1("Opt")), GetXMLAttrInt(in, l1("Inst")) == 1);
}

// ---- statistics and document deletion ----

QString joined(const QVector<qint64>& values) {
  QStringList parts;
  for (qint64 v : values)
    parts << QString::number(v);
  return parts.join(QLatin1Char(','));
}

// Day 0 means that there is no date, and the attribute is then left out; a reader that takes an
// absent attribute as 0, as dateAttr does, gets the same value back.
void setDate(const TDOMNode& e, const char* name, TDateTime d) {
  if (d != 0)
    e.setAttribute(l1(name), double(d));
}

void answerStatistics(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const TDBStatistics st = onSysInf([&] { return DbAdmin::For(dm.Server())->statistics(name); });
  const TDOMNode out = rep.documentElement();
  out.setAttribute(l1("FDate"), st.StartDateIsFarsi ? 1 : 0);
  setDate(out, "StDate", st.StartDate);
  setDate(out, "PDate", st.PostedDate);
  setDate(out, "LDate", st.LockedDate);
  setDate(out, "ADate", st.LastArtDate);
  setDate(out, "BDate", st.LastBackupDate);
  out.setAttribute(l1("WLatin"), st.WDateIsLatin ? 1 : 0);
  out.setAttribute(l1("WYear"), st.WBaseYear);
  out.setAttribute(l1("WMonth"), st.WBaseMonth);
  out.setAttribute(l1("Files"), EscapeXMLText(st.Files.join(QLatin1Char('\n'))));
  // The figures travel as name and values without this code knowing any of them, so one added to
  // the statistics reaches the reply with no change here.
  for (auto it = st.Figures.cbegin(); it != st.Figures.cend(); ++it) {
    const TDOMNode f = appendElement(rep, out, "F");
    f.setAttribute(l1("Name"), it.key());
    f.setAttribute(l1("V"), joined(it.value()));
  }
}

void answerDocuments(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  requireAdmin();
  const QString name = listedDatabase(dm, req);
  const TDOMNode in = req.documentElement();
  const auto admin = DbAdmin::For(dm.Server());
  const TDOMNode out = rep.documentElement();
  // Read strictly because one of the operations deletes: a request without this field must be
  // refused and not taken for some default operation.
  const int op = strictInt(in, l1(UpgradeOpAttr));
  if (op == int(TDocumentsOp::Years)) {
    const TDocumentYears y = onSysInf([&] { return admin->documentYears(name); });
    out.setAttribute(l1("CName"), EscapeXMLText(y.CompanyName));
    setDate(out, "StDate", y.StartDate);
    out.setAttribute(l1("FDate"), y.StartDateIsFarsi ? 1 : 0);
    setDate(out, "PDate", y.PostedDate);
    setDate(out, "LDate", y.LockedDate);
    setDate(out, "Last", y.LastDate);
    for (TDateTime start : y.Years)
      appendElement(rep, out, "Y").setAttribute(l1("Start"), double(start));
    return;
  }
  // Years has returned by now, so only counting and deleting remain. An unknown operation is
  // refused before any range is worked out.
  if (op != int(TDocumentsOp::Count) && op != int(TDocumentsOp::Delete))
    badAttribute(l1(UpgradeOpAttr));
  // The range is the server's own: the client names only a year's index.
  const int year = strictInt(in, l1("Year"));
  // -1 stands for all years, and 0 and above are positions in the list that Years answered. The
  // upper end is not tested here but left to documentRange.
  if (year < -1)
    badAttribute(l1("Year"));
  TDocumentRange range;
  // Database errors and numbered errors pass through as they are. Any other Exception from
  // documentRange is taken as an index that does not fit, and is answered as a wrong Year
  // attribute.
  try {
    range = onSysInf([&] { return admin->documentRange(name, year); });
  } catch (const EDbError&) {
    throw;
  } catch (const EUserError&) {
    throw;
  } catch (const Exception&) {
    badAttribute(l1("Year"));
  }
  // Counting comes before deleting, since afterwards the documents are no longer there to count.
  // Both operations answer these numbers with the range, and a deletion also logs them.
  const QVector<qint64> counts = admin->countDocuments(name, range);
  setDate(out, "Start", range.Start);
  setDate(out, "End", range.End);
  out.setAttribute(l1("N"), joined(counts));
  if (op != int(TDocumentsOp::Delete))
    return;
  // Called for the account name alone, which the log line needs. The result can be ignored because
  // requireAdmin has already let this caller pass.
  QString account;
  IsCallerAdministrator(account);
  const QString what = range.allYears() ? QStringLiteral("all years")
                                        : QStringLiteral("%1 to %2").arg(DateTimeToISO(range.Start).left(10), DateTimeToISO(range.End).left(10));
  admin->deleteDocuments(name, range);
  // Written after deleteDocuments has returned, so a deletion that throws leaves no line claiming
  // that it was done.
  qInfo().noquote() << QStringLiteral("administration: %1 deleted the documents of %2 from database %3: %4")
                           .arg(account, what, name, joined(counts));
}

}  // namespace

// To be called before requests are served, since the handlers read the string without a lock. A
// folder set here switches AdminBackupFile from full paths to plain names.
void SetAdminBackupFolder(const QString& folder) { backupFolder() = folder; }

QString AdminBackupFolder() { return backupFolder(); }

QString AdminBackupFile(const QString& requested) {
  const QString folder = backupFolder();
  if (folder.isEmpty()) {
    // A path that ends in a slash, such as "/tmp/", is absolute but has an empty file name, and is
    // refused like a relative one. An accepted path is tidied: "/tmp/x/../a.bak" becomes
    // "/tmp/a.bak".
    if (!QDir::isAbsolutePath(requested) || QFileInfo(requested).fileName().isEmpty())
      throw Exception(QString::fromUtf8("نام فايل پشتيبان بايد با مسير كامل آن تعيين شود."));
    return QDir::cleanPath(requested);
  }
  // A plain name: nothing that leads out of the folder.
  if (requested.isEmpty() || requested.size() > 255 || requested.contains(QLatin1Char('/')) ||
      requested.contains(QLatin1Char('\\')) || requested == QLatin1String(".") || requested == QLatin1String("..") ||
      requested.contains(QChar(0)))
    throw Exception(QString::fromUtf8("فايل پشتيبان بايد فقط با نام آن در پوشه پشتيبانهاي سرور تعيين شود."));
  // With the folder "/srv/bak", the name "a.bak" gives "/srv/bak/a.bak", while "../a.bak" has been
  // refused above for its slash. Both kinds of slash are refused on every platform.
  return QDir(folder).filePath(requested);
}

// Goes by the name alone and ignores case; it does not ask whether the database exists. The list
// of databases and newName both rely on it.
bool IsBaseDatabaseName(const QString& name) {
  return name.compare(QLatin1String(SVivURZeroDBName), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String(SVivURShadowZeroDBName), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String(SVivURZeroDBBuildName), Qt::CaseInsensitive) == 0;
}

// Works from the table SysInfColumns: Kind tells which of a column's member pointers is the valid
// one, and rec.*c.Text reaches the field through it. ReadSysInfXML walks the same table, so a
// column added there travels in both directions.
void WriteSysInfXML(const TSysInfRec& rec, const TDOMNode& element) {
  for (const TSysInfColumn& c : SysInfColumns()) {
    const QString name = c.FieldName();
    switch (c.Kind) {
      case TSysInfKind::Text: element.setAttribute(name, EscapeXMLText(rec.*c.Text)); break;
      // Written even when it is 0, unlike the dates that go through setDate, because ReadSysInfXML
      // refuses a record with any column missing.
      case TSysInfKind::Date: element.setAttribute(name, double(rec.*c.Date)); break;
      case TSysInfKind::Flag: element.setAttribute(name, rec.*c.Flag ? 1 : 0); break;
      case TSysInfKind::Number: element.setAttribute(name, rec.*c.Number); break;
    }
  }
}

// Returns a complete record or throws: each column of the table must be present, and numbers,
// flags and dates must parse. No partly filled record can reach writeSysInf or createFromBase.
TSysInfRec ReadSysInfXML(const TDOMNode& element) {
  TSysInfRec rec;
  for (const TSysInfColumn& c : SysInfColumns()) {
    const QString name = c.FieldName();
    switch (c.Kind) {
      case TSysInfKind::Text: rec.*c.Text = strictText(element, name); break;
      case TSysInfKind::Date: rec.*c.Date = TDateTime(strictFloat(element, name)); break;
      case TSysInfKind::Flag: rec.*c.Flag = strictInt(element, name) != 0; break;
      case TSysInfKind::Number: rec.*c.Number = strictInt(element, name); break;
    }
  }
  return rec;
}

void WriteDBListRowXML(const TDBListRow& row, const TDOMNode& element) {
  element.setAttribute(l1("DBName"), EscapeXMLText(row.DBName));
  // An unreadable database still gets its row, with the name and this mark alone. ReadDBListRowXML
  // has to stop at the same point, or its strict reading of Ver would throw.
  if (!row.Readable) {
    element.setAttribute(l1("Unreadable"), 1);
    return;
  }
  element.setAttribute(l1("CName"), EscapeXMLText(row.CompanyName));
  element.setAttribute(l1("Ver"), row.Version);
  if (row.StartDate != 0)
    element.setAttribute(l1("StDate"), double(row.StartDate));
  element.setAttribute(l1("FDate"), row.StartDateIsFarsi ? 1 : 0);
  if (row.PostedDate != 0)
    element.setAttribute(l1("PDate"), double(row.PostedDate));
}

TDBListRow ReadDBListRowXML(const TDOMNode& element) {
  TDBListRow row;
  row.DBName = GetXMLAttrStr(element, l1("DBName"));
  if (GetXMLAttrBool(element, l1("Unreadable"))) {
    row.Readable = false;
    return row;
  }
  row.CompanyName = GetXMLAttrStr(element, l1("CName"));
  // Strict, because the writer puts the version into each readable row. The dates below are read
  // leniently, as the writer leaves out those that are 0.
  row.Version = strictInt(element, l1("Ver"));
  row.StartDate = dateAttr(element, l1("StDate"));
  row.StartDateIsFarsi = GetXMLAttrBool(element, l1("FDate"));
  row.PostedDate = dateAttr(element, l1("PDate"));
  return row;
}

void RegisterAdminRequests(TOrvaVQSrvDM& dm) {
  // The handlers keep this address for as long as they are registered, so dm has to outlive them.
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterSessionlessXMLRequest(AdminReqCaller, [m](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) {
    answerCaller(*m, rep);
  });
  dm.RegisterSessionlessXMLRequest(AdminReqEngine, [m](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) {
    answerEngine(*m, rep);
  });
  dm.RegisterSessionlessXMLRequest(AdminReqDatabases,
                                   [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
                                     answerDatabases(*m, req, rep);
                                   });
  dm.RegisterSessionlessXMLRequest(AdminReqDBVersion,
                                   [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
                                     answerDBVersion(*m, req, rep);
                                   });
  dm.RegisterSessionlessXMLRequest(AdminReqReadSysInf,
                                   [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
                                     answerReadSysInf(*m, req, rep);
                                   });
  dm.RegisterSessionlessXMLRequest(AdminReqWriteSysInf, [m](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    answerWriteSysInf(*m, req);
  });
  dm.RegisterSessionlessXMLRequest(AdminReqReadLogo,
                                   [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
                                     answerReadLogo(*m, req, rep);
                                   });
  dm.RegisterSessionlessXMLRequest(AdminReqWriteLogo, [m](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    answerWriteLogo(*m, req);
  });
  dm.RegisterSessionlessXMLRequest(AdminReqCurrencies,
                                   [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
                                     answerCurrencies(*m, req, rep);
                                   });
  dm.RegisterSessionlessXMLRequest(AdminReqUpgrade, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    answerUpgrade(*m, req, rep);
  });
  dm.RegisterSessionlessXMLRequest(AdminReqSchemaCheck,
                                   [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
                                     answerSchemaCheck(*m, req, rep);
                                   });
  using Handler = std::function<void(TDOMDocument&, TDOMDocument&)>;
  // Fits a handler of request and reply to the longer signature that the registration asks for.
  // The inner lambda copies h, because the parameter is gone once add returns while the registered
  // handler lives on.
  const auto add = [&](int reqNo, Handler h) {
    dm.RegisterSessionlessXMLRequest(reqNo, [h](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
      h(req, rep);
    });
  };
  add(AdminReqInstallBase, [m](TDOMDocument&, TDOMDocument&) { answerInstallBase(*m); });
  add(AdminReqNewDatabase, [m](TDOMDocument& req, TDOMDocument& rep) { answerNewDatabase(*m, req, rep); });
  add(AdminReqDetach, [m](TDOMDocument& req, TDOMDocument& rep) { answerDetach(*m, req, rep); });
  add(AdminReqDetached, [m](TDOMDocument&, TDOMDocument& rep) { answerDetached(*m, rep); });
  add(AdminReqAttach, [m](TDOMDocument& req, TDOMDocument&) { answerAttach(*m, req); });
  add(AdminReqDrop, [m](TDOMDocument& req, TDOMDocument&) { answerDrop(*m, req); });
  add(AdminReqRename, [m](TDOMDocument& req, TDOMDocument&) { answerRename(*m, req); });
  add(AdminReqCheck, [m](TDOMDocument& req, TDOMDocument& rep) { answerCheck(*m, req, rep); });
  add(AdminReqReindex, [m](TDOMDocument& req, TDOMDocument&) { answerReindex(*m, req); });
  add(AdminReqBackup, [m](TDOMDocument& req, TDOMDocument& rep) { answerBackup(*m, req, rep); });
  add(AdminReqIdentifyBackup, [m](TDOMDocument& req, TDOMDocument& rep) { answerIdentifyBackup(*m, req, rep); });
  add(AdminReqVerifyBackup, [m](TDOMDocument& req, TDOMDocument&) { answerVerifyBackup(*m, req); });
  add(AdminReqRestore, [m](TDOMDocument& req, TDOMDocument&) { answerRestore(*m, req); });
  add(AdminReqRefreshDefs, [m](TDOMDocument& req, TDOMDocument&) { answerRefreshDefs(*m, req); });
  add(AdminReqStatistics, [m](TDOMDocument& req, TDOMDocument& rep) { answerStatistics(*m, req, rep); });
  add(AdminReqDocuments, [m](TDOMDocument& req, TDOMDocument& rep) { answerDocuments(*m, req, rep); });
}
