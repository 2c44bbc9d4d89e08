/*
 * Lets the user move two limit dates, one protecting vouchers and one posting them finally. Each
 * command first passes allowedApp, refreshes the limit dates, offers the present one in a date
 * dialog and, after the confirmations, hands the new day to TSysInf. Days are handled as whole
 * numbers, with 0 standing for no date. Both commands end silently when the user cancels or leaves
 * the date as it was.
 */
#include "accounting/vouchers/ui/ProtectArts.h"

#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/main/MainCommands.h"

namespace {

bool askYes(const QString& text, TMsgDlgType type = mtConfirmation) {
  return ShowMessageDlg(text, type, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void inform(const QString& text) { ShowMessageDlg(text, mtInformation, MsgBtn(mbOK)); }

void refuse(const QString& text) { ShowMessageDlg(text, mtError, MsgBtn(mbOK)); }

// Both rules of the commands: an independent user holding the facility.
TAccCltApp& allowedApp(int facility) {
  TAccCltApp& app = RequireVoucherApp();
  app.RequireIndependentUser(facility);
  app.CheckRight(facility);
  return app;
}

}  // namespace

void ProtectArtsUpToDate() {
  TAccCltApp& app = allowedApp(ProtectArtsFacility);
  TSysInf& inf = app.SysInf();
  inf.RefreshLimitDates();
  const int current = int(inf.LockedDate);
  TDateTime chosen = current;
  if (!ExecuteGetDateDlg(chosen, u(SProtectArtsCaption), u(SProtectArtsPrompt), 0, 0, false))
    return;
  // The cast drops any time of day, so picking the same day at another hour counts as no change.
  const int date = int(chosen);
  if (date == current)
    return;
  // An emptied date arrives as 0 and asks for the protection to be removed, so the texts without a
  // date are used.
  const QString text = date ? inf.DateToText(date) : QString();
  if (!askYes(date ? FormatV(u(SProtectArtsConfirm), text) : u(SProtectArtsRemoveConfirm)))
    return;
  inf.SetLockedDate(date);
  inform(date ? FormatV(u(SProtectArtsDone), text) : u(SProtectArtsRemoved));
}

void FinalPostArtsUpToDate() {
  TAccCltApp& app = allowedApp(FinalPostArtsFacility);
  if (!askYes(u(SFinalPostWarning), mtWarning))
    return;
  TSysInf& inf = app.SysInf();
  inf.RefreshLimitDates();
  const int current = int(inf.PostedDate);
  TDateTime chosen = current;
  // A refused entry asks again with chosen still holding what was entered; a cancel or a "no"
  // leaves the command.
  for (;;) {
    if (!ExecuteGetDateDlg(chosen, u(SFinalPostCaption), u(SFinalPostPrompt), 0, 0, false))
      return;
    const int date = int(chosen);
    if (date == current)
      return;
    if (date == 0) {
      refuse(u(SFinalPostEmpty));
      continue;
    }
    // With day 1000 posted, 999 is refused, 1000 has already returned above and 1001 goes on.
    if (date < current) {
      refuse(FormatV(u(SFinalPostBackwards), inf.DateToText(current)));
      continue;
    }
    const QString text = inf.DateToText(date);
    if (!askYes(FormatV(u(SFinalPostConfirm), text)))
      return;
    // Only "do not stop" goes on.
    if (ShowMessageDlg(u(SFinalPostBackup), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrNo)
      return;
    // Counted last, so the figure dates from just before the day is sent; a single blocking
    // voucher stops the posting.
    const int blocking = app.CountBlockingArts(date);
    if (blocking > 0) {
      refuse(FormatV(u(SFinalPostBlocked), text, blocking));
      return;
    }
    inf.SetPostedDate(date);
    inform(FormatV(u(SFinalPostDone), text));
    return;
  }
}

void RegisterArtDateCommands() {
  RegisterMainCommand(QStringLiteral("mi_LockArts"), [] { ProtectArtsUpToDate(); });
  // The inventory menu's item is the same protection, for a user without
  // the voucher menu.
  RegisterMainCommand(QStringLiteral("mi_LockInvArts"), [] { ProtectArtsUpToDate(); });
  RegisterMainCommand(QStringLiteral("mi_PostArts"), [] { FinalPostArtsUpToDate(); });
}
