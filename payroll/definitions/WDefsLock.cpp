/*
 * Grants exclusive editing of payroll definitions and enforces it on each write. Answer takes the
 * lock, counts the other sessions using payroll and gives the lock back if there are any.
 * TDefsLockRule later asks CallerHolds before a row of a guarded table is written, so a client
 * needs a granted request before its first write. The lock itself lives in the shared session
 * list, not here.
 */
#include "payroll/definitions/WDefsLock.h"

#include "client/UserSessions.h"
#include "core/XMLUtils.h"
#include "platform/data/RowRules.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <memory>

namespace {

constexpr int WdlPayrollSWKind = 4;
// The key is the same for each Act, so there is one lock per kind of definitions, not one per row.
const QVariant kLockKey(QStringLiteral("0"));

class TDefsLockRule : public TRowRule {
 public:
  TDefsLockRule(TOrvaVQSrvDM& module, int act) : module_(module), act_(act) {}
  // The row is not looked at: inserts, changes and deletes are refused alike.
  void BeforeRow(DbConnection&, TRowRuleRow&, bool&) override {
    if (!WDefsLock::CallerHolds(module_, act_))
      throw Exception(QString::fromUtf8(SWDefsNotLocked));
  }

 private:
  TOrvaVQSrvDM& module_;
  int act_;
};

QString userName(const TUserSession& s) { return s.User().Name.isEmpty() ? s.User().NTName : s.User().Name; }

}  // namespace

namespace WDefsLock {

QString TableOfAct(int act) {
  switch (act) {
    case akPersFieldsDef: return QStringLiteral("_WFixDef");
    case akMonthFieldsDef: return QStringLiteral("_WWRDef");
    case akSalaryFieldsDef: return QStringLiteral("_WMainDef");
    case akEventFieldsDef: return QStringLiteral("_WTransDef");
    case akEnumGroupsDef: return QStringLiteral("_WEnumGroups");
    default: return QString();
  }
}

// The import has no table of its own, so it must be named here or Answer would reject it as
// invalid.
bool IsDefsAct(int act) { return act == akFieldDefsImport || !TableOfAct(act).isEmpty(); }

bool CallerHolds(TOrvaVQSrvDM& module, int act) {
  TUserSessions& sessions = module.Sessions();
  // The section must outlast the loop, because s points into the shared list.
  TSharedData::ReadSection r(sessions);
  const TUserSession* s = sessions.FindSession(module.CurrentSid());
  if (!s)
    return false;
  for (const TUserAct& a : s->Acts)
    if ((a.Kind == act || a.Kind == akFieldDefsImport) && a.Key.toString() == kLockKey.toString())
      return true;
  return false;
}

void Answer(TOrvaVQSrvDM& module, TDOMDocument& req, TDOMDocument& rep) {
  const int act = GetXMLAttrInt(req.documentElement(), QStringLiteral("Act"));
  if (!IsDefsAct(act))
    throw Exception(QStringLiteral("Invalid Act [%1]").arg(act));
  if (!module.RequestEval().IsSWFullUse(WdlPayrollSWKind))
    throw Exception(QString::fromUtf8(SAccessLevelError));
  const int sid = module.CurrentSid();
  TUserSessions& sessions = module.Sessions();
  // The lock first, then the others: a login with payroll sees the lock
  // and is refused, or came before and is counted here.
  const TActHolder holder = sessions.AcquireActLock(sid, act, kLockKey);
  // True when the lock existed before this call, whether the caller's or another session's. It
  // decides below whether there is anything to give back.
  const bool held = holder.Found;
  const TDOMNode out = rep.documentElement();
  int busy = 0;
  {
    // The block closes the read section before the lock is released and before CallerHolds opens
    // its own.
    TSharedData::ReadSection r(sessions);
    const TUserSession* caller = sessions.FindSession(sid);
    if (!caller)
      throw EUserError(100);
    for (int i = 0; i < sessions.Count(); ++i) {
      TUserSession& s = sessions.Item(i);
      // The Eval test has to precede GetSWInf, which is called through it.
      if (&s == caller || s.DBName.compare(caller->DBName, Qt::CaseInsensitive) != 0 || !s.Eval ||
          !s.Eval->GetSWInf(WdlPayrollSWKind).IsUsable())
        continue;
      // Counting goes on past the listing limit: with 12 other users, Failed is set once, ten are
      // named and busy ends at 12.
      if (busy++ == 0)
        out.setAttribute(QStringLiteral("Failed"), 1);
      if (busy > PayrollUsersListed)
        continue;
      const TDOMNode li = out.appendChild(rep.createElement(QStringLiteral("_WLI")));
      li.setAttribute(QStringLiteral("UN"), EscapeXMLText(userName(s)));
      li.setAttribute(QStringLiteral("MN"), EscapeXMLText(s.ComputerName));
    }
  }
  // Only a lock taken by this call is given back. A session already editing that asks again while
  // others are at work gets Failed but keeps its lock.
  if (busy > 0 && !held)
    sessions.ReleaseActLock(sid, act, kLockKey);
  // A lock another session kept is no grant either.
  if (busy == 0 && held && !CallerHolds(module, act)) {
    out.setAttribute(QStringLiteral("Failed"), 1);
    const TDOMNode li = out.appendChild(rep.createElement(QStringLiteral("_WLI")));
    li.setAttribute(QStringLiteral("UN"), EscapeXMLText(holder.UserName));
    li.setAttribute(QStringLiteral("MN"), EscapeXMLText(holder.ComputerName));
  }
}

void Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  seam.Request(PayrollExclusiveReqNo, 0,
               [&module](int, TDOMDocument& req, TDOMDocument& rep) { Answer(module, req, rep); });
  // The import is left out, having no table; its lock still opens all five through CallerHolds.
  for (int act : {int(akPersFieldsDef), int(akMonthFieldsDef), int(akSalaryFieldsDef), int(akEventFieldsDef),
                  int(akEnumGroupsDef)})
    seam.RowRules().Add(TableOfAct(act), std::make_shared<TDefsLockRule>(module, act));
}

}  // namespace WDefsLock
