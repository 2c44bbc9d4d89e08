// What the voucher screens' files share.
#pragma once

#include "client/ui/MessageDlg.h"
#include "core/ui/ForcedField.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Finally.h"

#include <QVariant>

class TAccCltApp;
class TField;

// How often a long loop over lines lets the wait window's stop button
// through, in milliseconds.
inline constexpr qint64 kLineLoopEventsEveryMs = 50;

// The accounting application object; raises when there is none.
TAccCltApp& RequireVoucherApp();
inline TAccCltApp& app() { return RequireVoucherApp(); }
// A yes/no question; true for yes.
inline bool ask(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}
// A money column read by free SQL (or a sum of them): the stored count of
// ten-thousandths.
Currency StoredMoney(const TField* f);
