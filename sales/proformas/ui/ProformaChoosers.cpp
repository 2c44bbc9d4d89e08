/*
 * Turns a caller's filter into a parameterised SQL read of open proforma lines or of documents,
 * and offers the rows in a modal list. The two readers build the text piece by piece and fill
 * plain row structs; the two pickers require a right, call a reader, format its rows and hand them
 * to one shared dialog helper that gives back a key. Parameters are positional, so values must be
 * pushed in the order in which their question marks stand in the finished text: joins first, then
 * conditions. The readers can also be called without a dialog.
 */
#include "sales/proformas/ui/ProformaChoosers.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Forms.h"
#include "ui/framework/SimpleSelDlg.h"

namespace {

// Gives a reference, so the callers need no null test; a missing application object ends in an
// exception here instead.
TAccCltApp& pcApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the proforma choosers need the application object"));
  return *a;
}

// What a line has left for requests: its amount with its adjustment lines,
// less what the current and finished request lines (the excluded one
// aside) ask of it. The amounts are stored counts of ten-thousandths.
constexpr char kRemainExpr[] = "(prtr_Amount + coalesce(ATAmnt, 0) - coalesce(prtrm_Amount, 0))";
// Holds one question mark, the key of the request line to leave out, so a query using it must push
// that key before the values of its where clause. Both joins are outer and summed per line: a line
// without adjustments or requests stays, and coalesce counts it as 0. An amount of 10 with an
// adjustment of -2 and requests for 5 leaves 3.
constexpr char kRemainJoins[] =
    " left outer join (select prtr_AdjTransKey as ATKey, sum(prtr_Amount) as ATAmnt from _ProformaTranses where "
    "prtr_AdjTransKey is not null group by prtr_AdjTransKey) _ATSQ on ATKey = prtr_Key left outer join (select "
    "iptr_ProformaTransKey as prtrm_Key, sum(iptr_Amount) as prtrm_Amount from _InvPreTranses where (iptr_State < 2) "
    "and (iptr_ProformaTransKey is not null) and (iptr_Key <> ?) group by iptr_ProformaTransKey) SPT on prtrm_Key = "
    "prtr_Key";

// A code range's conditions on a column, its bounds as parameters.
void pcCodeRange(QString& where, TQueryParams& params, const char* column, const QString& from, const QString& to) {
  // An empty bound leaves that end open. Condition and value are added together, which keeps the
  // question marks and the parameters in step. The column name goes into the SQL text itself, so
  // pass fixed names, not input.
  if (!from.isEmpty()) {
    where += QStringLiteral(" and (%1 >= ?)").arg(QLatin1String(column));
    params.push_back(qpText(from));
  }
  if (!to.isEmpty()) {
    where += QStringLiteral(" and (%1 <= ?)").arg(QLatin1String(column));
    params.push_back(qpText(to));
  }
}

// Reads the current row of the application's request dataset, so call it while the query stands on
// the wanted row. The bigint is a count of ten-thousandths: 35000 is read as 3.5. A null gives the
// default Currency.
Currency pcRawAmount(TOrvaCltApp& app, int col) {
  TField* f = app.ReqCDS()->Fields()[col];
  return f->IsNull() ? Currency() : Currency::fromRaw(f->AsLargeInt());
}

// The same text starts a row in both lists and is compared with FindSeriesNum, as in 5/12, so a
// change here also changes what a caller must pass to find a line.
QString pcSeriesNum(int series, int num) { return QStringLiteral("%1/%2").arg(series).arg(num); }

}  // namespace

std::vector<TProformaTransChoice> ReadProformaTransChoices(const TProformaTransesParams& p) {
  TAccCltApp& app = pcApp();
  // Pushed first, because its question mark stands in the joins, ahead of those in the conditions
  // added below.
  TQueryParams params{qpInt(p.ExcludedPreTransKey)};
  // Confirmed current lines, no adjustment line of its own, of goods.
  QString where = QStringLiteral(
                      " where (prtr_AdjTransKey is null) and (prtr_Confirmed = 1) and (prtr_State = 0) and "
                      "(prtr_MatKey is not null) and %1 > 0")
                      .arg(QLatin1String(kRemainExpr));
  // Side 1 takes line kind 0 and side 2 line kind 1; another value takes both.
  if (p.Side == 1 || p.Side == 2)
    where += p.Side == 1 ? QStringLiteral(" and (prtr_TransKind = 0)") : QStringLiteral(" and (prtr_TransKind = 1)");
  else
    where += QStringLiteral(" and (prtr_TransKind in (0, 1))");
  pcCodeRange(where, params, "mat_Code", p.MatStCode, p.MatEndCode);
  pcCodeRange(where, params, "ic_Code", p.ICStCode, p.ICEndCode);
  // A date of 0 sets no limit. The date and department tested are those of the line's own
  // document, not of the contract it is adjunct to.
  if (p.EndDate > 0) {
    where += QStringLiteral(" and (dp.pr_Date <= ?)");
    params.push_back(qpDate(p.EndDate));
  }
  if (p.Dept > 0) {
    where += QStringLiteral(" and (dp.pr_Dept = ?)");
    params.push_back(qpInt(p.Dept));
  }
  // _Proformas is joined twice: dp is the line's own document, mp the contract it is adjunct to,
  // or dp again when there is none. Series, number and centre come from mp, the date from dp. The
  // loop below reads the columns by position, so a new column belongs at the end or the indexes
  // must move with it.
  const QString sql =
      QStringLiteral(
          "prtr_Key, mp.pr_Series, mp.pr_Num, dp.pr_Date, mat_Code, mat_Name, cast(%1 as bigint) as prtr_Remain from "
          "_ProformaTranses inner join _Proformas dp on dp.pr_Key = prtr_ProformaKey inner join _Proformas mp on "
          "mp.pr_Key = coalesce(dp.pr_AdjProformaKey, dp.pr_Key) inner join _Mats on mat_Key = prtr_MatKey left "
          "outer join _InvCenters on ic_Key = mp.pr_CustKey")
          .arg(QLatin1String(kRemainExpr)) +
      QLatin1String(kRemainJoins) + where + QStringLiteral(" order by dp.pr_Date, mp.pr_Num, prtr_Order, prtr_Key");
  std::vector<TProformaTransChoice> rows;
  TReqQuery q(app, sql, params);
  for (; q.HasRow() && !q.Eof(); q.Next()) {
    TProformaTransChoice c;
    c.Key = q.Int(0);
    c.Series = q.Int(1);
    c.Num = q.Int(2);
    c.Date = q.Date(3);
    c.MatCode = q.Text(4);
    c.MatName = q.Text(5);
    c.Remain = pcRawAmount(app, 6);
    rows.push_back(c);
  }
  return rows;
}

std::vector<TProformaChoice> ReadProformaChoices(const TProformaListParams& p) {
  TAccCltApp& app = pcApp();
  TQueryParams params;
  // The outer join keeps documents without a centre; once a centre code range is given, their null
  // code fails the comparison and they drop out.
  QString from = QStringLiteral(
      "pr_Key, pr_Dept, pr_DocKind, pr_Series, pr_Num, pr_Date, ic_Code, ic_Name from _Proformas left outer join "
      "_InvCenters on ic_Key = pr_CustKey");
  if (p.OpenLines == 1) {
    // The documents with a line not yet asked for in full.
    from += QStringLiteral(" inner join (select distinct prtr_ProformaKey as OpenKey from _ProformaTranses") +
            QLatin1String(kRemainJoins) +
            QStringLiteral(
                " where (prtr_AdjTransKey is null) and (prtr_TransKind in (0, 1)) and %1 > 0) _OpenPTC on "
                "OpenKey = pr_Key")
                .arg(QLatin1String(kRemainExpr));
    // Fills the question mark in kRemainJoins with 0 in place of a request line's key. It must
    // come before the date, department and code values.
    params.push_back(qpInt(0));
  } else if (p.OpenLines == 2) {
    // The documents (an adjunct contract's requests count for its
    // contract) with a current confirmed request line that inventory
    // lines have not yet delivered in full.
    from += QStringLiteral(
        " inner join (select distinct coalesce(ld.pr_AdjProformaKey, ld.pr_Key) as OpenKey from _InvPreTranses "
        "inner join _ProformaTranses on prtr_Key = iptr_ProformaTransKey inner join _Proformas ld on ld.pr_Key = "
        "prtr_ProformaKey left outer join (select itr_InvPreTransKey as DlvKey, sum(itr_Amount) as DlvAmount from "
        "_InvTranses where itr_InvPreTransKey is not null group by itr_InvPreTransKey) _DLV on DlvKey = iptr_Key "
        "where (iptr_State = 0) and (iptr_Confirmed = 1) and (iptr_Amount - coalesce(DlvAmount, 0) > 0)) _OpenIPT "
        "on OpenKey = pr_Key");
  }
  // DocKinds is a bit set: 1 asks for kind 0, 2 for kind 1, and 3 gives the list "0, 1".
  QStringList kinds;
  if (p.DocKinds & 1)
    kinds << QStringLiteral("0");
  if (p.DocKinds & 2)
    kinds << QStringLiteral("1");
  // Without a kind the condition would read "in ()", which is no valid SQL, so the answer is empty
  // and no query runs.
  if (kinds.isEmpty())
    return {};
  QString where = QStringLiteral(" where (pr_DocKind in (%1))").arg(kinds.join(QStringLiteral(", ")));
  if (p.FiscalYearStart > 0) {
    where += QStringLiteral(" and (pr_Date >= ?)");
    params.push_back(qpDate(p.FiscalYearStart));
  }
  if (p.EndDate > 0) {
    where += QStringLiteral(" and (pr_Date <= ?)");
    params.push_back(qpDate(p.EndDate));
  }
  if (p.Dept > 0) {
    where += QStringLiteral(" and (pr_Dept = ?)");
    params.push_back(qpInt(p.Dept));
  }
  pcCodeRange(where, params, "ic_Code", p.ICStCode, p.ICEndCode);
  std::vector<TProformaChoice> rows;
  TReqQuery q(app, from + where + QStringLiteral(" order by pr_Date, pr_Series, pr_Num, pr_Key"), params);
  for (; q.HasRow() && !q.Eof(); q.Next()) {
    TProformaChoice c;
    c.Key = q.Int(0);
    c.Dept = q.Int(1);
    c.DocKind = q.Int(2);
    c.Series = q.Int(3);
    c.Num = q.Int(4);
    c.Date = q.Date(5);
    c.CenterCode = q.Text(6);
    c.CenterName = q.Text(7);
    rows.push_back(c);
  }
  return rows;
}

namespace {

// One row's choice in the list dialog; false when cancelled.
bool pcPick(int& key, const QString& caption, const QString& title, const std::vector<std::pair<QString, int>>& items) {
  // The guard below frees the dialog on each way out, also when one of the calls after it throws.
  auto* dlg = Create<TSimpleSelDlg>(nullptr);
  struct Free {
    TSimpleSelDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->SetText(caption);
  dlg->SetTitle(title);
  dlg->ClearItems();
  for (const auto& [text, value] : items)
    dlg->AddItem(text, value);
  dlg->FitListWidth();
  dlg->SelectValue(key);
  // A selected value of 0 or less counts as no choice, so rows need positive keys. On false the
  // key is left as it came in.
  if (dlg->ShowModal() != mrOk || dlg->GetSelectedValue() <= 0)
    return false;
  key = dlg->GetSelectedValue();
  return true;
}

}  // namespace

bool SelectProformaTransByList(int& key, const TProformaTransesParams& params) {
  TAccCltApp& app = pcApp();
  app.RequireRight(FacProformaTransList);
  const std::vector<TProformaTransChoice> rows = ReadProformaTransChoices(params);
  if (rows.empty()) {
    ShowMessageDlg(QString::fromUtf8(SNoProformaTransFound), mtInformation, MsgBtn(mbOK));
    return false;
  }
  // One arg call fills the five places in a single pass, so a goods name that itself holds "%1" is
  // not filled in again.
  std::vector<std::pair<QString, int>> items;
  for (const TProformaTransChoice& r : rows)
    items.emplace_back(QStringLiteral("%1 - %2 - (%3) %4 - %5")
                           .arg(pcSeriesNum(r.Series, r.Num), app.SysInf().DateToText(r.Date), r.MatCode, r.MatName,
                                r.Remain.toString()),
                       r.Key);
  // The comparison is exact after trimming: " 5/12 " finds 5/12, "5/1" does not. Several lines can
  // share a document's number, and the first in reading order becomes the preselected row. This
  // writes key before the dialog opens, so a caller should use key only after a true result.
  const QString find = params.FindSeriesNum.trimmed();
  if (!find.isEmpty())
    for (const TProformaTransChoice& r : rows)
      if (pcSeriesNum(r.Series, r.Num) == find) {
        key = r.Key;
        break;
      }
  const QString caption = QString::fromUtf8(SProformaTransChooserCaption);
  return pcPick(key, caption, caption, items);
}

bool SelectProformaByList(int& key, QString& text, const QString& title, const TProformaListParams& params) {
  TAccCltApp& app = pcApp();
  app.RequireRight(FacProformaList);
  const std::vector<TProformaChoice> rows = ReadProformaChoices(params);
  if (rows.empty()) {
    ShowMessageDlg(QString::fromUtf8(SNoProformaFound), mtInformation, MsgBtn(mbOK));
    return false;
  }
  std::vector<std::pair<QString, int>> items;
  for (const TProformaChoice& r : rows)
    items.emplace_back(
        QStringLiteral("%1 - %2 - (%3) %4")
            .arg(pcSeriesNum(r.Series, r.Num), app.SysInf().DateToText(r.Date), r.CenterCode, r.CenterName),
        r.Key);
  const QString caption = title.isEmpty() ? QString::fromUtf8(SProformaChooserCaption) : title;
  if (!pcPick(key, caption, caption, items))
    return false;
  // The dialog gives back only a key, so the row is looked up again for the text: series and
  // number, then the date, without the centre shown in the list.
  for (const TProformaChoice& r : rows)
    if (r.Key == key)
      text = pcSeriesNum(r.Series, r.Num) + QStringLiteral(" - ") + app.SysInf().DateToText(r.Date);
  return true;
}
