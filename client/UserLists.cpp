#include "client/UserLists.h"

QString UserInvCenterDefaultError(const TUserInvCenterRow& row) {
  if (!row.IsDefault && !row.IsDefServicer)
    return QString();
  if (row.UserIsGroup)
    return QString::fromUtf8(SDefICForGroup);
  if (row.CenterCDC != 0)
    return QString::fromUtf8(SDefICNotOperational);
  if (row.IsDefault && !(row.CenterRoles & InvCenterRoleConsumer))
    return QString::fromUtf8(SDefICNotConsumer);
  if (row.IsDefServicer && !(row.CenterRoles & InvCenterRoleServicer))
    return QString::fromUtf8(SDefICNotServicer);
  return QString();
}
