/*
 * Runs the counting queries behind the commands of the inventory trees. Both public functions take
 * the table and the column stem as text, so the same statements serve different trees, while keys
 * and codes travel as parameters. The queries share the application's one request dataset, so a
 * result is read before the next query opens.
 */
#include "inventory/base/ui/InvTreeScreenFrame.h"

#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"

#include <cstdlib>

namespace {

// The first column of the first row, null without one.
QVariant invTreeScalar(const QString& sql, const QVariantList& params) {
  TAccCltApp& app = RequireInvApp();
  app.OpenReqSQL(sql, params);
  TOrvaCDS* ds = app.ReqCDS();
  // A null result becomes 0 through toInt at the callers, so a maximum over no rows reads as 0.
  return ds->IsEmpty() || ds->Fields()[0]->IsNull() ? QVariant() : ds->Fields()[0]->AsVariant();
}

// Counts decimal digits by repeated division: 120 goes to 12 and then 1, giving 3. Zero has one
// digit.
int invDigitCount(int n) {
  int digits = 1;
  for (n = std::abs(n); n >= 10; n /= 10)
    ++digits;
  return digits;
}

}  // namespace

int CountTreeCodesWithPrefix(const char* table, const char* prefix, const QString& code) {
  const QString t = QString::fromLatin1(table), p = QString::fromLatin1(prefix);
  // An empty code stands for the whole tree, so every row with a key is counted.
  if (code.isEmpty())
    return invTreeScalar(QStringLiteral("Count(%1_Key) from %2").arg(p, t), {}).toInt();
  // The code is escaped so that wildcard signs inside it match literally; the added percent sign
  // is the only wildcard. Code 12 counts 12 itself and 1205.
  return invTreeScalar(QStringLiteral("Count(%1_Key) from %2 where %1_Code like ? escape '!'").arg(p, t),
                       {EscapeLikeText(code) + QLatin1Char('%')})
      .toInt();
}

TDetsCopyCounts CheckDetsCopy(const TDetsCopyTexts& texts, const char* table, const char* prefix, int detKey, int key,
                              int childDigits) {
  const QString t = QString::fromLatin1(table), p = QString::fromLatin1(prefix);
  TDetsCopyCounts counts;
  counts.Details =
      invTreeScalar(
          QStringLiteral("Count(det_Key) from _Dets where (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
          {detKey})
          .toInt();
  if (counts.Details <= 0)
    throw Exception(u(texts.NoDets));
  const int maxNum =
      invTreeScalar(
          QStringLiteral("Max(det_Num) from _Dets where (det_ParentKey = ?) and (det_ChildrenDigitCount = 0)"),
          {detKey})
          .toInt();
  // Row numbers must fit the digits the group gives its children: a largest detail number of 120
  // needs 3, so a group with 2 is refused.
  if (childDigits < invDigitCount(maxNum))
    throw Exception(Format(u(texts.DigitsTooFew), {childDigits, maxNum}));
  // The first group row on a detail's number, if any.
  TAccCltApp& app = RequireInvApp();
  app.OpenReqSQL(
      QStringLiteral("%1_Code, %1_Name from %2 inner join _Dets on %1_Num = det_Num where (%1_ParentKey = ?) "
                     "and (det_ParentKey = ?) and (%1_CDC > 0) and (det_ChildrenDigitCount = 0) order by "
                     "%1_Code limit 1")
          .arg(p, t),
      {key, detKey});
  if (TOrvaCDS* ds = app.ReqCDS(); !ds->IsEmpty())
    throw Exception(Format(u(texts.GroupOnDetNum), {ds->Fields()[0]->AsString(), ds->Fields()[1]->AsString()}));
  counts.Existing = invTreeScalar(QStringLiteral("Count(%1_Key) from %2 inner join _Dets on %1_Num = det_Num where "
                                                 "(%1_ParentKey = ?) and (det_ParentKey = ?) and "
                                                 "(det_ChildrenDigitCount = 0)")
                                      .arg(p, t),
                                  {key, detKey})
                        .toInt();
  // Here Existing holds operational rows alone, because a group row on a detail's number was
  // refused above. Equal counts leave nothing to create.
  if (counts.Existing == counts.Details)
    throw Exception(u(texts.AllDone));
  return counts;
}
