// The voucher line handlers of the handler table (ArtMD_DD_DM.h) for other
// modules' definitions that name the same handlers on their own voucher
// lines: each answer calls the slot's handler at the time of the call, and
// nothing while the slot is empty. Raises EDataDefError for a name the
// table does not have or a handler of another kind.
//
//   ArtMDNotifyHandler(QStringLiteral("tr_AccCodeValidate"))(field);
#pragma once

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"

TArtFieldNotify ArtMDNotifyHandler(const QString& name);
TArtEditBtnClick ArtMDEditBtnHandler(const QString& name);
TArtFieldCalc ArtMDCalcHandler(const QString& name);
