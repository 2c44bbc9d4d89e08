/*
 * Resolves a main account and five detail keys from one row of _MatFinPatStock. Find reads the
 * row, then lets the warehouse's and after it the centre's own detail key replace the slots that
 * row names, raising a captioned message when a demanded key is missing. It keeps no state between
 * calls.
 */
#include "inventory/documents/ui/MatFinPatStockFinder.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "inventory/base/MatFinPatQueries.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

TAccCltApp& mfpsApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the pattern finder needs the application object"));
  return *a;
}

QString mfpsKindCaption(int kind) {
  return MatFinPatsDD_DM ? MatFinPatsDD_DM->GetStockRelKindCaption(kind) : QString();
}

}  // namespace

void TMatFinPatStockFinder::Find(int patternKey, int stockKey, int centerKey, int kind, int& accKey,
                                 int (&detKeys)[5]) {
  if (patternKey <= 0)
    throw Exception(QString::fromUtf8(SMatFinPatNotSet));
  // Only the first row is read, so the appended order decides between a row for this warehouse and
  // one with a null warehouse.
  TReqQuery q(mfpsApp(),
              QStringLiteral("mfpst_AccKey, mfpst_Det1Key, mfpst_Det2Key, mfpst_Det3Key, mfpst_Det4Key, mfpst_Det5Key, "
                             "mfpst_UseStockDet, mfpst_StockDetNum, mfpst_ErrorOnNoStockDet, mfpst_UseCenterDet, "
                             "mfpst_CenterDetNum, mfpst_ErrorOnNoCenterDet from _MatFinPatStock where "
                             "(mfpst_MatFinPatKey = ?) and ((mfpst_StockKey is null) or (mfpst_StockKey = ?)) and "
                             "(mfpst_Kind = ?)") +
                  QLatin1String(MatFinPats::StockRelRowOrder),
              {qpInt(patternKey), qpInt(stockKey), qpInt(kind)});
  if (!q.HasRow())
    throw Exception(FormatV(QString::fromUtf8(SMatFinPatNoRow), mfpsKindCaption(kind),
                            RequireStocksDD().GetStockCaption(stockKey)));
  // The outputs are filled before the checks below, so they count only when Find returns normally.
  accKey = q.Int(0);
  for (int i = 0; i < 5; ++i)
    detKeys[i] = q.Int(1 + i);
  // The stored detail number counts from 1: with 3, the warehouse's key replaces detKeys[2].
  // Without a key the row's own detail stays, unless the row demands an error.
  if (q.Int(6) != 0) {
    const int det = RequireStocksDD().GetStockDetKey(stockKey);
    if (det > 0)
      detKeys[q.Int(7) - 1] = det;
    else if (q.Int(8) != 0)
      throw Exception(FormatV(QString::fromUtf8(SMatFinPatNoStockDet), mfpsKindCaption(kind),
                              RequireStocksDD().GetStockCaption(stockKey)));
  }
  // A centerKey of 0 skips the demanded error too. Running second, the centre wins when both name
  // the same slot.
  if (centerKey > 0 && q.Int(9) != 0) {
    const int det = RequireInvCentersDD().GetCenterDetKey(centerKey);
    if (det > 0)
      detKeys[q.Int(10) - 1] = det;
    else if (q.Int(11) != 0)
      throw Exception(FormatV(QString::fromUtf8(SMatFinPatNoCenterDet), mfpsKindCaption(kind),
                              RequireInvCentersDD().GetCenterCaption(centerKey)));
  }
}
