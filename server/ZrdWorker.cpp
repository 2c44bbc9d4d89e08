/*
 * Answers the reminder requests and, after a row of _OrvaReminders is written, queues notices for
 * the sessions it concerns. A write reaches TZrdRule, which enters the session table's write
 * section and has a TZrdChangesMngr pick the recipients and append to each one's ZrdChanges. The
 * list stays in the session until TakeChanges hands it over or drops it. Both halves meet in that
 * list, and both hold the write section while they touch it.
 */
#include "server/ZrdWorker.h"

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "core/XMLUtils.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"
#include "server/OrvaVQSrvDM.h"

#include <algorithm>

namespace {

// A null date becomes 0, so callers that need another fallback must test for null first, as Run
// does for the repeat end.
TDateTime zwDateOf(const QVariant& v) { return VarIsNull(v) ? 0 : v.toDouble(); }

class TZrdRule : public TRowRule {
 public:
  explicit TZrdRule(TOrvaVQSrvDM& dm) : dm_(dm) {}
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    TUserSessions& sessions = dm_.Sessions();
    // Held until Run returns, because the manager keeps bare pointers to sessions between
    // collecting and notifying. A new manager for each row also starts with empty recipient lists.
    TSharedData::WriteSection w(sessions);
    TZrdChangesMngr(conn, sessions, dm_.CurrentDatabase(), dm_.CurrentSid()).Run(row);
  }

 private:
  TOrvaVQSrvDM& dm_;
};

}  // namespace

// ---- requests ----

void TZrdWorker::GroupUserNums(TOrvaVQSrvDM& dm, TDOMDocument& rep) {
  // The groups of the authenticated caller, never of a name he sends.
  const TCallerGroups groups(dm.CallerIdentity().Token);
  const QString own = dm.CallerIdentity().SidText;
  QStringList marks;
  QVector<DbValue> params;
  for (int i = 0; i < groups.Count(); ++i) {
    const QString sid = groups.SidText(i);
    // The caller's own identifier is left out, so the reply names groups only.
    if (sid.isEmpty() || sid.compare(own, Qt::CaseInsensitive) == 0)
      continue;
    // One placeholder per identifier keeps the two lists in step: two groups give `in (?,?)` with
    // two parameters.
    marks << QStringLiteral("?");
    params << DbValue(sid);
  }
  // With no group left the query would have an empty `in ()`, so the reply goes back without the
  // u_Num attribute.
  if (marks.isEmpty())
    return;
  QStringList nums;
  auto cur = dm.Connection().query(
      QStringLiteral("select u_Num from _Users where u_sid in (%1) order by u_Num").arg(marks.join(QLatin1Char(','))), params);
  while (cur->next())
    nums << cur->value(0).toString();
  rep.documentElement().setAttribute(l1("u_Num"), nums.join(QLatin1Char(',')));
}

void TZrdWorker::DisableReminder(TOrvaVQSrvDM& dm, TDOMDocument& req) {
  DbConnection& conn = dm.Connection();
  // The time is the dialect's own SQL expression, so it is spliced into the text, while the key
  // and user number are bound. The user comes from the request's evaluation context, not from the
  // XML.
  conn.execute(QStringLiteral("insert into _OrvaDisablesRds (odr_ZrdKey, odr_UserNum, odr_DateTime) values (?, ?, %1)")
                   .arg(conn.dialect().currentDateTime()),
               {DbValue(GetXMLAttrInt(req.documentElement(), l1("Key"))), DbValue(dm.RequestEval().UserInf().Num)});
}

void TZrdWorker::ReminderExists(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  DbConnection& conn = dm.Connection();
  auto cur = conn.query(
      QStringLiteral("select zrd_Key from _OrvaReminders where zrd_Key = ? ") + conn.dialect().limitClause(1),
      {DbValue(GetXMLAttrInt(req.documentElement(), l1("Key")))});
  // The query returns at most one row, so whether a first row can be fetched is the whole answer.
  rep.documentElement().setAttribute(l1("ReminderExists"), cur->next());
}

void TZrdWorker::TakeChanges(TOrvaVQSrvDM& dm, TDOMDocument& rep, bool write) {
  TUserSessions& sessions = dm.Sessions();
  // A write section even when the notices are only read out, since the list is emptied below and a
  // notice queued between reading and clearing would be lost.
  TSharedData::WriteSection w(sessions);
  // Without a positive session number or a matching session the reply stays as it was.
  TUserSession* s = dm.CurrentSid() > 0 ? sessions.FindSession(dm.CurrentSid()) : nullptr;
  if (!s)
    return;
  if (write) {
    const TDOMNode root = rep.documentElement();
    for (const TZrdChange& c : s->ZrdChanges) {
      const TDOMNode e = root.appendChild(rep.createElement(l1("ZrdChange")));
      e.setAttribute(l1("Key"), c.Key);
      e.setAttribute(l1("Kind"), c.Kind);
      e.setAttribute(l1("StDateOldValue"), double(c.StDateOldValue));
      e.setAttribute(l1("RepEndDateOldValue"), double(c.RepEndDateOldValue));
    }
  }
  s->ZrdChanges.clear();
}

// ---- notices ----

TZrdChangesMngr::TZrdChangesMngr(DbConnection& conn, TUserSessions& sessions, const QString& dbName, int savingSid)
    : conn_(conn), sessions_(sessions), dbName_(dbName), savingSid_(savingSid) {}

void TZrdChangesMngr::Run(const TRowRuleRow& row) {
  const QString user = l1("zrd_UserNum");
  switch (row.Kind()) {
    case TUpdateKind::ukInsert:
      // An insert has no old row, so the old dates in its notice stay 0.
      key_ = row.New(l1("zrd_Key")).toInt();
      if (collect(row.New(user).toInt(), gaining_))
        notify(gaining_, zckAdded);
      return;
    case TUpdateKind::ukDelete:
    case TUpdateKind::ukModify:
      break;
  }
  key_ = row.Old(l1("zrd_Key")).toInt();
  oldStart_ = zwDateOf(row.Old(l1("zrd_StDateTime")));
  const QVariant end = row.Old(l1("zrd_RepeatEndDate"));
  // A reminder without a repeat end is taken to end when it starts: start 45000.5 and a null end
  // give 45000.5 for both.
  oldEnd_ = VarIsNull(end) ? oldStart_ : zwDateOf(end);
  const int formerUser = row.Old(user).toInt();
  if (row.Kind() == TUpdateKind::ukDelete) {
    if (collect(formerUser, losing_))
      notify(losing_, zckRemoved);
    return;
  }
  const int newUser = row.New(user).toInt();
  bool ok;
  if (newUser == formerUser) {
    ok = collect(formerUser, losing_);
    // With the same addressee both lists are equal, so the loop below moves every session to
    // changed_ and the table is searched once.
    gaining_ = losing_;
  } else {
    ok = collect(formerUser, losing_) && collect(newUser, gaining_);
  }
  // If either number is missing from _Users nobody is told, not even sessions already collected
  // for the other one.
  if (!ok)
    return;
  // A session that loses and gains the reminder hears once that it changed.
  for (auto it = losing_.rbegin(); it != losing_.rend();) {
    auto g = std::find(gaining_.begin(), gaining_.end(), *it);
    if (g == gaining_.end()) {
      ++it;
      continue;
    }
    changed_.push_back(*it);
    gaining_.erase(g);
    // Erasing invalidates the reverse iterator, so it is rebuilt from what erase returns. With A,
    // B, C and B matched, next(it).base() points at B, erase returns C, and the reverse iterator
    // made from C stands on A, the next to test.
    it = decltype(it)(losing_.erase(std::next(it).base()));
  }
  notify(losing_, zckRemoved);
  notify(gaining_, zckAdded);
  notify(changed_, zckChanged);
}

// Returns false only for an unknown user number; a known one with no session connected gives true
// and adds nothing.
bool TZrdChangesMngr::collect(int userNum, std::vector<TUserSession*>& into) {
  auto cur = conn_.query(QStringLiteral("select u_IsGroup, u_sid from _Users where u_Num = ?"), {DbValue(userNum)});
  if (!cur->next())
    return false;
  const bool isGroup = cur->value(0).toBool();
  // Upper case here and on the members and session identifiers below, because the list lookup
  // compares exactly.
  const QString sid = cur->value(1).toString().toUpper();
  cur.reset();
  QStringList members;
  if (isGroup && sid != QLatin1String(EveryoneSidText)) {
    TGroupMembers m;
    m.LoadMembersOfSidText(sid);
    for (int i = 0; i < m.Count(); ++i)
      members << m.SidText(i).toUpper();
  }
  for (int i = 0; i < sessions_.Count(); ++i) {
    TUserSession& s = sessions_.Item(i);
    if (s.Id == savingSid_ || s.DBName.compare(dbName_, Qt::CaseInsensitive) != 0)
      continue;
    // A plain user is matched by number, a group by identifier; for Everyone the member list stays
    // empty and is not consulted.
    const bool take = !isGroup ? s.User().Num == userNum
                               : sid == QLatin1String(EveryoneSidText) || members.contains(s.User().Sid.toUpper());
    if (take)
      into.push_back(&s);
  }
  return true;
}

// All recipients get the same key and old dates; only the kind differs between calls.
void TZrdChangesMngr::notify(const std::vector<TUserSession*>& to, int kind) {
  for (TUserSession* s : to)
    s->ZrdChanges.push_back(TZrdChange{key_, kind, oldStart_, oldEnd_});
}

void RegisterReminderRequests(TOrvaVQSrvDM& dm) {
  // The handlers run after this function has returned, so they keep a pointer to the module, which
  // must outlive them, as it must the rule added below.
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterXMLRequest(39, [m](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) { TZrdWorker::GroupUserNums(*m, rep); });
  dm.RegisterXMLRequest(40, [m](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) { TZrdWorker::DisableReminder(*m, req); });
  dm.RegisterXMLRequest(41, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    TZrdWorker::ReminderExists(*m, req, rep);
  });
  dm.RegisterXMLRequest(42, [m](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) { TZrdWorker::TakeChanges(*m, rep, true); });
  // Differs from 42 only in the flag: the pending notices are discarded without being written to
  // the reply.
  dm.RegisterXMLRequest(43, [m](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) { TZrdWorker::TakeChanges(*m, rep, false); });
  dm.RowRules.Add(QStringLiteral("_OrvaReminders"), std::make_shared<TZrdRule>(dm));
}
