/*
 * Answers two XML requests: one reports on or runs an upgrade, the other lists what a database's
 * schema lacks. Both admit only an administrator, resolve the name through the server's list, open
 * a connection and raise when the stored version is negative. Results go on the reply's root
 * element as attributes, with memos as child elements. No upgrade waits for its user: a question
 * ends the request, and the client sends it again with the answer.
 */
#include "admin/UpgradeHandlers.h"

#include "admin/UpgraderDM.h"
#include "client/UpgradeRequests.h"
#include "core/XMLUtils.h"
#include "platform/db/DbServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"

namespace {

QString attr(const char* name) { return QString::fromLatin1(name); }

void writeMemo(TDOMDocument& rep, const TUpgradeMemo& memo) {
  const TDOMNode e = rep.documentElement().appendChild(rep.createElement(attr(UpgradeMemoElement)));
  e.setAttribute(attr(UpgradeMemoCaptionAttr), EscapeXMLText(memo.Caption));
  e.setAttribute(attr(UpgradeMemoLineAttr), EscapeXMLText(memo.Line));
  e.setAttribute(attr(UpgradeMemoTextAttr), EscapeXMLText(memo.Text));
}

QString gapLines(const QVector<DbSchemaGap>& gaps) {
  QStringList lines;
  for (const DbSchemaGap& g : gaps)
    lines.append(ServerSchema::gapText(g));
  // One gap per line, parted by a bare carriage return; no gaps give an empty string, which
  // callers test to leave the attribute out.
  return lines.join(QLatin1Char('\r'));
}

// The database closed to other sessions for the scope, unless the caller
// closed it already (request 13), whose request 14 opens it again.
class TClosedDatabase {
 public:
  TClosedDatabase(TUserSessions& sessions, const QString& name)
      : sessions_(sessions), name_(name), own_(!sessions.IsDBBlocked(name)) {
    // own_ was read before this call; read afterwards it would be false, and the destructor would
    // leave the database closed.
    if (own_)
      sessions_.BlockDB(name_);
  }
  ~TClosedDatabase() {
    if (own_)
      sessions_.UnblockDB(name_);
  }

 private:
  TUserSessions& sessions_;
  QString name_;
  bool own_;
};

void upgrade(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  CheckCallerIsAdministrator();
  const TDOMNode in = req.documentElement();
  const QString name = ListedDatabaseName(dm.Server(), GetXMLAttrStr(in, attr("DBN")));
  const TDOMNode out = rep.documentElement();
  auto conn = dm.Server().open(name);
  const int version = ServerSchema::version(*conn);
  if (version < 0)
    throw Exception(QString::fromUtf8(SNoSysInf));
  if (GetXMLAttrInt(in, attr(UpgradeOpAttr)) == int(TUpgradeOp::State)) {
    out.setAttribute(attr(UpgradeVersionAttr), version);
    // A database newer than the program is reported as not stale without its schema being
    // examined.
    out.setAttribute(attr(UpgradeStaleAttr), version <= ServerSchema::DatabaseVersion && TUpgraderDM::IsStale(*conn) ? 1 : 0);
    return;
  }
  TUpgradeOptions options;
  // A bit mask: passing over convertor 2 needs 1 << 2 = 4, convertors 0 and 2 together 5. Each
  // request starts again from the old version, so earlier answers must be sent too.
  options.GoOnAfter = GetXMLAttrInt(in, attr(UpgradeGoOnAttr));
  options.IgnoreSpace = GetXMLAttrInt(in, attr(UpgradeIgnoreSpaceAttr)) != 0;
  // For other backends DataFolder stays empty, which skips the free space check.
  if (dm.Server().backend() == DbBackend::SQLite)
    options.DataFolder = dm.Server().config().DataFolder;
  TUpgradeResult r;
  {
    // The scope reopens the database before the reply is filled in, and also when Upgrade throws.
    TClosedDatabase closed(dm.Sessions(), name);
    r = TUpgraderDM::Upgrade(*conn, options);
  }
  // Equal to the version below when space is short or ServerSchema::upgrade aborts.
  out.setAttribute(attr(UpgradeFromVersionAttr), r.FromVersion);
  out.setAttribute(attr(UpgradeVersionAttr), r.Version);
  if (!r.Question.isEmpty()) {
    out.setAttribute(attr(UpgradeAskAttr), EscapeXMLText(r.Question));
    out.setAttribute(attr(UpgradeAskIndexAttr), r.Convertor);
  }
  if (!r.SpaceWarning.isEmpty())
    out.setAttribute(attr(UpgradeSpaceWarningAttr), EscapeXMLText(r.SpaceWarning));
  // Not set together with a question: Upgrade sets Aborted only when Question is empty.
  if (r.Aborted)
    out.setAttribute(attr(UpgradeAbortedAttr), 1);
  if (!r.Warning.isEmpty())
    out.setAttribute(attr(UpgradeWarningAttr), EscapeXMLText(r.Warning));
  if (!r.Added.isEmpty())
    out.setAttribute(attr(UpgradeAddedAttr), EscapeXMLText(gapLines(r.Added)));
  for (const TUpgradeMemo& memo : r.Memos)
    writeMemo(rep, memo);
}

void schemaCheck(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  CheckCallerIsAdministrator();
  const QString name = ListedDatabaseName(dm.Server(), GetXMLAttrStr(req.documentElement(), attr("DBN")));
  auto conn = dm.Server().open(name);
  const int version = ServerSchema::version(*conn);
  if (version < 0)
    throw Exception(QString::fromUtf8(SNoSysInf));
  const QString missing = gapLines(ServerSchema::missingObjects(*conn));
  if (!missing.isEmpty())
    rep.documentElement().setAttribute(attr(UpgradeMissingAttr), EscapeXMLText(missing));
  // Inventory sheets exist from version 200.
  if (version >= 200)
    if (auto memo = TInvTransFK_PK_FY_Checker::Check(*conn))
      writeMemo(rep, *memo);
}

}  // namespace

void RegisterUpgradeRequests(TOrvaVQSrvDM& dm) {
  // The handlers keep this pointer, so dm must outlive them.
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterXMLRequest(UpgradeRequest, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    upgrade(*m, req, rep);
  });
  dm.RegisterXMLRequest(SchemaCheckRequest, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    schemaCheck(*m, req, rep);
  });
}
