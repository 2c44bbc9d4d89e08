#include "accounting/accounts/ui/AccTreeCmds.h"

#include "accounting/accounts/NameSearch.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The first column of the first row of a statement on the request dataset.
QVariant scalar(const QString& sql, const QVariantList& params) {
  TAccCltApp& app = RequireAccApp();
  app.OpenReqSQL(sql, params);
  TOrvaCDS* ds = app.ReqCDS();
  return ds->IsEmpty() || ds->Fields()[0]->IsNull() ? QVariant() : ds->Fields()[0]->AsVariant();
}

}  // namespace

int CountAccsUnderCode(const QString& code) {
  return scalar(QStringLiteral("Count(acc_Key) from _Accs where acc_Code like ? escape '!'"),
                {EscapeLikeText(code) + QLatin1Char('%')})
      .toInt();
}

TDetToAccCounts CheckDetToAccCopy(int detKey, int accKey, int accChildDigits) {
  TDetToAccCounts counts;
  counts.Details =
      scalar(QStringLiteral("Count(det_Key) from _Dets where (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
             {detKey})
          .toInt();
  if (counts.Details == 0)
    throw Exception(u(SDetToAccNoDets));
  const int maxNum =
      scalar(QStringLiteral("Max(det_Num) from _Dets where (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
             {detKey})
          .toInt();
  if (QString::number(maxNum).size() > accChildDigits)
    throw Exception(Format(u(SDetToAccDigits), {accChildDigits, maxNum}));
  TAccCltApp& app = RequireAccApp();
  app.OpenReqSQL(QStringLiteral("acc_Code, acc_Name from _Accs inner join _Dets on acc_Num = det_Num where "
                                "(acc_ParentKey = ?) and (det_ParentKey = ?) and (acc_ChildrenDigitCount > 0) and "
                                "(det_ChildrenDigitCount = 0) order by acc_Code"),
                 {accKey, detKey});
  if (!app.ReqCDS()->IsEmpty())
    throw Exception(
        Format(u(SDetToAccInnerAcc), {app.ReqCDS()->Fields()[0]->AsString(), app.ReqCDS()->Fields()[1]->AsString()}));
  counts.Existing =
      scalar(QStringLiteral("Count(acc_Key) from _Accs inner join _Dets on acc_Num = det_Num where "
                            "(acc_ParentKey = ?) and (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
             {accKey, detKey})
          .toInt();
  if (counts.Existing == counts.Details)
    throw Exception(u(SDetToAccAllExist));
  return counts;
}

QString DetToAccConfirmText(const QString& detCode, const QString& detName, const QString& accCode,
                            const QString& accName, const TDetToAccCounts& counts) {
  return Format(u(SDetToAccConfirm), {detCode, detName, accCode, accName, counts.Details, counts.Existing,
                                      counts.Details - counts.Existing});
}
