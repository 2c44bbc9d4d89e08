// The rights rules of the users' rows (definition 5) and of their special
// denials (definition 6). Rights are passed on, never raised: an
// administrator changes anything; another holder of the users' facility
// changes other users' rows, but not his own, not a group he belongs to and
// not an administrator's, never a row's identity, and grants (or clears a
// denial of) only the facilities, levels and items he holds himself.
#include "client/AccRequestEval.h"
#include "client/OrvaSecurity.h"
#include "platform/os/Account.h"

#include <algorithm>

namespace {

const char* const kUserNum = "u_Num";
const char* const kUserSid = "u_sid";
const char* const kUserIsGroup = "u_IsGroup";

bool absent(const QVariant& v) { return !v.isValid() || v.isNull(); }

QVariant stored(const TDeltaRowValues& d, const char* column) { return d.OldValue(QLatin1String(column)); }

// The value written, else (for a change) the stored one.
QVariant written(const TDeltaRowValues& d, const char* column, bool insert) {
  QVariant v;
  if (d.NewValue(QLatin1String(column), v))
    return v;
  return insert ? QVariant() : stored(d, column);
}

TSid parseSid(const QString& text) {
  const TSid sid = TSid::Parse(text);
  return sid.IsValid() ? sid : TSid::FromHexText(text);
}

// Power of a level when it is handed on: no access, not set, reports only,
// data entry.
int power(int level) {
  switch (level) {
    case 1: return 0;
    case 0: return 1;
    default: return level;
  }
}

}  // namespace

bool IsFacilitySetText(const QString& text) {
  if (text.size() > FacilitySetTextMax)
    return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
  });
}

bool TAccRequestEval::mayChangeUser(const QString& sidText, bool isGroup, int userNum) {
  const TUserInf& me = UserInf();
  if (me.IsOwner)
    return true;
  if (userNum > 0 && (userNum == me.Num || me.GroupNums.contains(userNum)))
    return false;
  const TSid sid = parseSid(sidText);
  if (!sid.IsValid() || sid == SidAdministrators())
    return false;
  QString callerSid, account;
  const TCallerToken caller = GetCallerToken(callerSid, account);
  quint32 id = 0;
  if (sid.IsUnixUser(&id) && !isGroup) {
    if (id == caller.Uid || id == 0)
      return false;
    const auto user = LookupUserById(id);
    return !IsAdministrator(id, user ? AccountGroupIds(user->Name, user->PrimaryGid) : QList<quint32>());
  }
  if (sid.IsUnixGroup(&id) && isGroup) {
    if (caller.GroupIds.contains(id))
      return false;
    const auto admins = LookupGroupByName(AdministratorsGroupName());
    return !admins || admins->Id != id;
  }
  // An identifier that names no account here cannot be judged.
  return false;
}

bool TAccRequestEval::MayChangeUserRow(const TDeltaRowValues& rows, int userNum) {
  if (UserInf().IsOwner)
    return true;
  const QVariantList key{userNum};
  const QVariant sid = rows.Lookup(QStringLiteral("select u_sid from _Users where u_Num = ?"), key);
  if (absent(sid))
    return false;
  const QVariant group = rows.Lookup(QStringLiteral("select u_IsGroup from _Users where u_Num = ?"), key);
  return mayChangeUser(sid.toString(), !absent(group) && group.toBool(), userNum);
}

bool TAccRequestEval::userRowRule(Op op, const TDeltaRowValues& delta) {
  const TUserInf& me = UserInf();
  if (me.IsOwner)
    return true;
  const bool insert = op == Op::Insert;
  if (!insert && !mayChangeUser(stored(delta, kUserSid).toString(), stored(delta, kUserIsGroup).toBool(),
                                stored(delta, kUserNum).toInt()))
    return false;
  if (op == Op::Delete)
    return true;
  QVariant v;
  if (insert) {
    if (!mayChangeUser(written(delta, kUserSid, true).toString(), written(delta, kUserIsGroup, true).toBool(), 0))
      return false;
  } else {
    if (delta.NewValue(QLatin1String(kUserSid), v) && v.toString() != stored(delta, kUserSid).toString())
      return false;
    if (delta.NewValue(QLatin1String(kUserIsGroup), v) && v.toBool() != stored(delta, kUserIsGroup).toBool())
      return false;
  }
  // The facilities newly granted and the denials cleared.
  auto set = [&](const char* column, bool after, TExtSet& out) {
    const QVariant text = after ? written(delta, column, insert) : (insert ? QVariant() : stored(delta, column));
    if (absent(text))
      return true;
    if (!IsFacilitySetText(text.toString()))
      return false;
    out.FromHex(text.toString());
    return true;
  };
  TExtSet grantBefore(FacilitySetCount), grantAfter(FacilitySetCount), denyBefore(FacilitySetCount),
      denyAfter(FacilitySetCount);
  if (!set("u_GrantSet", false, grantBefore) || !set("u_GrantSet", true, grantAfter) ||
      !set("u_DenySet", false, denyBefore) || !set("u_DenySet", true, denyAfter))
    return false;
  for (int f = 0; f < FacilitySetCount; ++f) {
    const bool raised =
        (grantAfter.Contains(f) && !grantBefore.Contains(f)) || (denyBefore.Contains(f) && !denyAfter.Contains(f));
    if (raised && (!me.GrantSet.Contains(f) || me.DenySet.Contains(f)))
      return false;
  }
  // The levels: one is handed on up to the caller's own.
  for (int k = 0; k < SWKindCount; ++k) {
    const QByteArray column = "u_SWCtrl" + QByteArray::number(k, 16).toUpper();
    if (!delta.NewValue(QLatin1String(column), v))
      continue;
    const int before = insert ? 0 : stored(delta, column.constData()).toInt();
    bool ok = false;
    const int after = absent(v) ? 0 : v.toInt(&ok);
    if (!absent(v) && (!ok || after < 0 || after > 3))
      return false;
    if (after != before && power(after) > power(before) && power(after) > power(me.Level(k)))
      return false;
  }
  return true;
}

bool TAccRequestEval::callerHoldsDenyItem(const TDeltaRowValues& rows, int id, int data) {
  const TUserInf& me = UserInf();
  QStringList nums{QString::number(me.Num)};
  for (int g : me.GroupNums)
    nums << QString::number(g);
  const QString sql = QStringLiteral(
      "select count(*) from _UsersDenyList where dl_Id = ? and dl_Data = ? and %1 and dl_UserNum in (%2)");
  const QVariant denied = rows.Lookup(sql.arg(QStringLiteral("dl_Grant = 0"), nums.join(QLatin1Char(','))), {id, data});
  if (absent(denied) || denied.toInt() == 0)
    return true;
  // Lifted by his own row.
  const QVariant lifted = rows.Lookup(sql.arg(QStringLiteral("dl_Grant <> 0"), QString::number(me.Num)), {id, data});
  return !absent(lifted) && lifted.toInt() > 0;
}

bool TAccRequestEval::listOwnerRule(Op op, const TDeltaRowValues& delta, const char* userColumn) {
  if (UserInf().IsOwner)
    return true;
  const bool insert = op == Op::Insert;
  auto ownerAllowed = [&](const QVariant& num) {
    if (!absent(num))
      return MayChangeUserRow(delta, num.toInt());
    // A new row of a new user takes its master's number later; the master
    // row was judged itself.
    const TDeltaRowValues* master = delta.Master();
    if (!master)
      return false;
    const QVariant masterNum = master->OldValue(QLatin1String(kUserNum));
    return absent(masterNum) || MayChangeUserRow(delta, masterNum.toInt());
  };
  if (!insert && !ownerAllowed(stored(delta, userColumn)))
    return false;
  return op == Op::Delete || ownerAllowed(written(delta, userColumn, insert));
}

bool TAccRequestEval::denyRowRule(Op op, const TDeltaRowValues& delta) {
  if (UserInf().IsOwner)
    return true;
  const bool insert = op == Op::Insert;
  if (!listOwnerRule(op, delta, "dl_UserNum"))
    return false;
  const int oldId = stored(delta, "dl_Id").toInt(), oldData = stored(delta, "dl_Data").toInt();
  const bool oldLift = stored(delta, "dl_Grant").toBool();
  const int newId = written(delta, "dl_Id", insert).toInt(), newData = written(delta, "dl_Data", insert).toInt();
  const bool newLift = written(delta, "dl_Grant", insert).toBool();
  const bool same = !insert && op != Op::Delete && oldId == newId && oldData == newData && oldLift == newLift;
  if (same)
    return true;
  // A denial taken away or a lift added: only of what the caller holds.
  if (!insert && !oldLift && !callerHoldsDenyItem(delta, oldId, oldData))
    return false;
  if (op != Op::Delete && newLift && !callerHoldsDenyItem(delta, newId, newData))
    return false;
  return true;
}
