// Who writes a voucher, as the server module and the vouchers module both
// see it: the server module fills it from the calling session, and the
// vouchers module's checks (accounting/vouchers/ArtApplyCheck.h) decide the
// writes with it. The server module asks the vouchers module for the
// caller's date rights over a stored voucher through TArtDateRights, which
// that module plugs in when it is registered.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>

class DbConnection;

// Who applies: the caller's user number (-1: none) and facilities, the
// edit locks (kind 1) other sessions hold, the server's date and the
// fiscal year the caller's session works in.
struct TArtWriter {
  int UserNum = -1;
  std::function<bool(int facility)> HasFacility;
  // Whether another session holds the lock, and who (user and computer).
  std::function<bool(int artKey, QString& holder)> LockedByOther;
  TDateTime Today = 0;
  // The session's fiscal year, [FYStart, FYEnd); both 0 when not known.
  TDateTime FYStart = 0, FYEnd = 0;
};

// Another session holds the voucher's edit lock ({user, computer}).
inline constexpr char SArtEditLockedByOther[] = "_ArtEditLockedByOther";

// The caller's date rights over one voucher date, for the requests that
// change a stored voucher outside an apply; raises.
using TArtDateRights = std::function<void(DbConnection& conn, TDateTime date, const TArtWriter& writer)>;

// The editor's save rules over a stored voucher's state and date (a draft or
// operational voucher of the session's fiscal year unless anyYear, after the
// posting and locking dates), for the requests that add lines to it outside
// an apply; raises.
using TArtStoredRules =
    std::function<void(DbConnection& conn, int state, TDateTime date, bool anyYear, const TArtWriter& writer)>;
