/*
 * Builds the query behind the list of unused and repeated reference numbers: one row per number
 * with the count of vouchers carrying it, so a gap in the rows is an unused number and a count
 * above one a repeated number.
 */
#include "accounting/vouchers/ui/ArtRefNumMissingDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"

namespace {

constexpr int kFacRefNumMissing = 577;

}  // namespace

TArtRefNumMissingDlg::TArtRefNumMissingDlg(TComponent* owner, int swKind)
    : TBaseNumMissingDlg(owner), swKind_(swKind) {}

TArtRefNumMissingDlg* TArtRefNumMissingDlg::Make(TComponent* owner, int swKind) {
  // Checked before anything is created, so a refusal leaves no dialog to free.
  OrvaCltApp()->RequireRight(kFacRefNumMissing);
  auto* d = Create<TArtRefNumMissingDlg>(owner, swKind);
  d->SetCaption(QString::fromUtf8(SArtRefNumMissingCaption));
  d->edt_StNum->SetText(QStringLiteral("1"));
  return d;
}

QString TArtRefNumMissingDlg::ReportSQL(int swKind, int64_t start, int64_t end) {
  QString cond = QStringLiteral("(art_OwnerSW = %1) and (art_RefNum is not NULL)").arg(swKind);
  // Zero drops a bound: start 5 with end 0 leaves only art_RefNum >= 5.
  if (end != 0)
    cond += QStringLiteral(" and art_RefNum <= %1").arg(end);
  if (start != 0)
    cond += QStringLiteral(" and art_RefNum >= %1").arg(start);
  return QStringLiteral("art_RefNum, Count(art_Key) from _Arts where %1 group by art_RefNum order by art_RefNum")
      .arg(cond);
}

void TArtRefNumMissingDlg::BuildReport() {
  TOrvaCDS* ds = OrvaCltApp()->ReqCDS();
  ds->Close();
  ds->CommandText = ReportSQL(swKind_, StartNum, EndNum);
  ds->Params().Clear();
}
