/*
 * Checks rows of _UserInvCenter before they are written. The rule gathers what the decision needs,
 * the two default marks from the row and the user's and the centre's properties from the database,
 * into a TUserInvCenterRow. UserInvCenterDefaultError then judges it, and a text it returns is
 * raised, which stops the write.
 */
#include "server/UserListRules.h"

#include "client/UserLists.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"

#include <memory>

namespace {

// A null mark counts as not set.
bool flag(const QVariant& v) { return !v.isNull() && v.toLongLong() != 0; }

class TUserInvCenterDefaultRule : public TRowRule {
  // A change names the row by its key and may leave the user and the
  // centre out: those are then the stored ones, never what the client
  // claims the row held.
  static QVariant value(DbConnection& conn, const TRowRuleRow& row, const QString& column) {
    if (row.Kind() == TUpdateKind::ukInsert || row.Assigned(column))
      return row.New(column);
    // A column name cannot be a bound parameter, so it goes into the text. The calls below pass
    // fixed names only.
    return conn
        .scalar(QStringLiteral("select %1 from _UserInvCenter where ui_Key = ?").arg(column),
                {DbValue::fromVariant(row.Old(QStringLiteral("ui_Key")))})
        .toVariant();
  }

 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    TUserInvCenterRow r;
    r.IsDefault = flag(row.New(QStringLiteral("ui_IsDefault")));
    r.IsDefServicer = flag(row.New(QStringLiteral("ui_IsDefServicer")));
    // A row that marks no default needs neither lookup.
    if (!r.IsDefault && !r.IsDefServicer)
      return;
    r.UserIsGroup = flag(conn.scalar(QStringLiteral("select u_IsGroup from _Users where u_Num = ?"),
                                     {DbValue::fromVariant(value(conn, row, QStringLiteral("ui_UserNum")))})
                             .toVariant());
    const QVariant centre = value(conn, row, QStringLiteral("ui_InvCenterKey"));
    // With no centre, or one that is not found, CenterCDC and CenterRoles keep their initial
    // values and the shared check decides on those.
    if (!centre.isNull()) {
      auto cur = conn.query(QStringLiteral("select ic_CDC, ic_Roles from _InvCenters where ic_Key = ?"),
                            {DbValue(centre.toLongLong())});
      if (cur->next()) {
        r.CenterCDC = cur->value(0).toInt();
        r.CenterRoles = cur->value(1).toInt();
      }
    }
    const QString error = UserInvCenterDefaultError(r);
    if (!error.isEmpty())
      throw Exception(error);
  }
};

}  // namespace

void AddUserListRules(TRowRules& rules) {
  rules.Add(QStringLiteral("_UserInvCenter"), std::make_shared<TUserInvCenterDefaultRule>());
}
