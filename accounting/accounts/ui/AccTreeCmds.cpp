/*
 * Answers the tree screens' questions before a bulk command with short SQL reads on the
 * application's single request dataset. Both copy directions run through checkCrossCopy; the
 * public checks differ just in the column prefixes, tables and texts they hand it. It raises at
 * the first obstacle, otherwise returns counts that the confirmation texts then format. Since the
 * statements share one dataset, a result has to be read before the next statement is opened.
 */
#include "accounting/accounts/ui/AccTreeCmds.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The first column of the first row of a statement on the request dataset.
QVariant scalar(const QString& sql, const QVariantList& params) {
  // An empty result and a NULL both come back as an invalid QVariant, which toInt() turns into 0.
  TAccCltApp& app = RequireAccApp();
  app.OpenReqSQL(sql, params);
  TOrvaCDS* ds = app.ReqCDS();
  return ds->IsEmpty() || ds->Fields()[0]->IsNull() ? QVariant() : ds->Fields()[0]->AsVariant();
}

}  // namespace

int CountAccsUnderCode(const QString& code) {
  // The % is appended after the escaping, so it stays a wildcard while the code's own characters
  // go through EscapeLikeText.
  return scalar(QStringLiteral("Count(acc_Key) from _Accs where acc_Code like ? escape '!'"),
                {EscapeLikeText(code) + QLatin1Char('%')})
      .toInt();
}

namespace {

// One tree's operational children copied under a group of the other tree:
// the source columns' prefix and table, then the target's, and the texts.
struct TCrossCopy {
  // These strings are pasted into the SQL text as identifiers, so they must be program constants;
  // only keys travel as parameters.
  const char *Src, *SrcTable, *Dst, *DstTable;
  const char *NoneText, *DigitsText, *InnerText, *AllExistText;
};

TDetToAccCounts checkCrossCopy(const TCrossCopy& c, int srcKey, int dstKey, int dstChildDigits) {
  const QString src = QString::fromLatin1(c.Src), dst = QString::fromLatin1(c.Dst);
  const QString srcTable = QString::fromLatin1(c.SrcTable), dstTable = QString::fromLatin1(c.DstTable);
  TDetToAccCounts counts;
  // A child digit count of 0 marks an operational row, one that takes no children.
  const QString leaves = QStringLiteral("from %2 where (%1_ParentKey = ?) and (%1_ChildrenDigitCount = 0)").arg(src, srcTable);
  counts.Details = scalar(QStringLiteral("Count(%1_Key) ").arg(src) + leaves, {srcKey}).toInt();
  if (counts.Details == 0)
    throw Exception(u(c.NoneText));
  // The largest number is also the longest, so one test covers the group: with 3 child digits, a
  // maximum of 1250 has 4 digits and is refused.
  const int maxNum = scalar(QStringLiteral("Max(%1_Num) ").arg(src) + leaves, {srcKey}).toInt();
  if (QString::number(maxNum).size() > dstChildDigits)
    throw Exception(Format(u(c.DigitsText), {dstChildDigits, maxNum}));
  // The target's parent is the first question mark and the source's the second, hence the order
  // {dstKey, srcKey} below.
  const QString join = QStringLiteral("from %2 inner join %4 on %1_Num = %3_Num where (%1_ParentKey = ?) and "
                                      "(%3_ParentKey = ?)")
                           .arg(dst, dstTable, src, srcTable);
  TAccCltApp& app = RequireAccApp();
  app.OpenReqSQL(QStringLiteral("%1_Code, %1_Name ").arg(dst) + join +
                     QStringLiteral(" and (%1_ChildrenDigitCount > 0) and (%2_ChildrenDigitCount = 0) order by %1_Code")
                         .arg(dst, src),
                 {dstKey, srcKey});
  if (!app.ReqCDS()->IsEmpty())
    throw Exception(
        Format(u(c.InnerText), {app.ReqCDS()->Fields()[0]->AsString(), app.ReqCDS()->Fields()[1]->AsString()}));
  // The target side needs no digit condition here, because the check above has already refused
  // matches that have children of their own.
  counts.Existing = scalar(QStringLiteral("Count(%1_Key) ").arg(dst) + join +
                               QStringLiteral(" and (%1_ChildrenDigitCount = 0)").arg(src),
                           {dstKey, srcKey})
                        .toInt();
  if (counts.Existing == counts.Details)
    throw Exception(u(c.AllExistText));
  return counts;
}

}  // namespace

TDetToAccCounts CheckDetToAccCopy(int detKey, int accKey, int accChildDigits) {
  return checkCrossCopy({"det", "_Dets", "acc", "_Accs", SDetToAccNoDets, SDetToAccDigits, SDetToAccInnerAcc,
                         SDetToAccAllExist},
                        detKey, accKey, accChildDigits);
}

TDetToAccCounts CheckAccToDetCopy(int accKey, int detKey, int detChildDigits) {
  return checkCrossCopy({"acc", "_Accs", "det", "_Dets", SAccToDetNoAccs, SAccToDetDigits, SAccToDetInnerDet,
                         SAccToDetAllExist},
                        accKey, detKey, detChildDigits);
}

int CountDetsUnderCode(const QString& code) {
  return scalar(QStringLiteral("Count(det_Key) from _Dets where det_Code like ? escape '!'"),
                {EscapeLikeText(code) + QLatin1Char('%')})
      .toInt();
}

QString DetToAccConfirmText(const QString& detCode, const QString& detName, const QString& accCode,
                            const QString& accName, const TDetToAccCounts& counts) {
  // The values follow the placeholders of the text in order; with 12 details and 5 existing, the
  // last one shows 7 new accounts.
  return Format(u(SDetToAccConfirm), {detCode, detName, accCode, accName, counts.Details, counts.Existing,
                                      counts.Details - counts.Existing});
}

QString AccToDetConfirmText(const QString& accCode, const QString& accName, const QString& detCode,
                            const QString& detName, const TDetToAccCounts& counts) {
  return Format(u(SAccToDetConfirm), {accCode, accName, detCode, detName, counts.Details, counts.Existing,
                                      counts.Details - counts.Existing});
}
