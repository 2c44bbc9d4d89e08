/*
 * Builds one SQL statement that finds goods whose stock, waiting temporary receipts and open
 * request remainders together fall below the reorder level, and appends a request line for each of
 * them to the editor's dataset. Execute fills missing options from the sheet's header, runs the
 * options dialog, counts the candidates, asks for confirmation, fixes the fiscal year and then
 * calls Run. Run binds the target fields, builds the statement, and passes its rows through
 * AcceptRow and CopyLine. The statement parts share params_, whose values are matched to the
 * question marks by position, so the parts must be built in the order in which they stand in the
 * text.
 */
#include "inventory/requests/ui/AutoPreTransInserter.h"

#include "client/NameSearch.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>

namespace {

QString aptText(const char* s) { return QString::fromUtf8(s); }

// The reorder level of a goods item.
const QString kAptLevel =
    QStringLiteral("(case when mat_MinAmount > mat_CritAmount then mat_MinAmount else mat_CritAmount end)");

// The request lines the source sheet gives: current, confirmed issue lines.
constexpr int kAptIssueFrom = 6, kAptIssueTo = 17;

// Throws on a missing field instead of returning null, so callers can use the result without a
// check. It serves both the editor's lines and the source query.
TField* aptRequired(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the request lines have no field %1").arg(QString::fromLatin1(name)));
  return f;
}

}  // namespace

bool (*TAutoPreTransInserter::OptionsDialog)(TAutoPreTrsInsParams&, TDDField*) = ExecAutoPreTransDlg;

TAutoPreTransInserter::TAutoPreTransInserter(TInvPreArtCDSFrame* editor, TAutoPreTrsInsParams& params)
    : editor_(editor), opts_(params) {}

TAutoPreTransInserter::~TAutoPreTransInserter() = default;

// FYEnd is the day before the next fiscal year starts, because the statement compares dates with
// <= and both ends belong to the year. It must run before Run, which puts both dates into the
// parameters.
void TAutoPreTransInserter::SetFiscalYear(TDateTime sheetDate) {
  const TSysInf& inf = AccCltApp()->SysInf();
  FYStart = inf.GetFiscalYearStartOf(sheetDate);
  FYEnd = inf.NextFiscalYearStart(FYStart) - 1;
}

// Resets the duplicate check together with the parameters, so a second run does not reject its
// first row because the previous run ended on the same goods item.
void TAutoPreTransInserter::SetSourceParams() {
  params_.clear();
  prevMatKey_ = 0;
}

// Adds the placeholder and its value in one step. Call it at the exact point where the condition
// belongs in the text, after the values of all earlier question marks have been pushed.
void TAutoPreTransInserter::addWarehouseCondition(QString& where, const char* column) {
  if (!opts_.SingleStockRem)
    return;
  where += QStringLiteral("and (%1 = ?) ").arg(QString::fromLatin1(column));
  params_.push_back(qpInt(opts_.StockKey));
}

// NeededAmount is the level less the three available quantities, each read as 0 when its outer
// join finds nothing. With a level of 100, stock of 30, waiting receipts of 10 and open requests
// of 20, the result is 40.
QString TAutoPreTransInserter::GetSelectList() {
  QString s = QStringLiteral(
                  "mat_Key, mat_Code, %1 - coalesce(RemAmnt, 0) - coalesce(QrtAmnt, 0) - coalesce(PreRemAmnt, 0) as "
                  "NeededAmount, mat_OptAmount ")
                  .arg(kAptLevel);
  // The column exists only with the join that GetFromClause adds for this source, and CopyLine
  // reads it under the same condition.
  if (opts_.Source == TAutoPreTrsInsParams::srcPreArt)
    s += QStringLiteral(", iptr_Desc ");
  if (opts_.UseLastCenterKey) {
    // The latest inventory line of the chosen kind: a scalar subquery with
    // a row limit, which both backends read the same.
    s += QStringLiteral(
        ", (select li.itr_InvCenterKey from _InvTranses li inner join _Arts la on li.itr_ArtKey = la.art_Key where "
        "(li.itr_MatKey = mat_Key) and (li.itr_TransKind = ?) order by la.art_Date desc, la.art_Num desc, li.itr_Order "
        "desc limit 1) as LastCenterKey ");
    // This question mark stands in the select list, so its value has to precede the dates that
    // GetFromClause pushes.
    params_.push_back(qpInt(opts_.TransKind));
  }
  return s;
}

// Each of the three quantities is summed in its own subquery grouped by goods item, which yields
// at most one row per item. Joining the raw rows directly would multiply the sums by one another.
// The date pair is pushed again for each subquery, followed by the warehouse key if the stock is
// limited to one warehouse.
QString TAutoPreTransInserter::GetFromClause() {
  // The goods' stock in the sheet's fiscal year.
  QString from = QStringLiteral(
      "from _Mats left outer join (select itr_MatKey as RemKey, cast(sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) "
      "as bigint) as "
      "RemAmnt from _InvTranses where (itr_Date >= ?) and (itr_Date <= ?) ");
  params_.push_back(qpDate(FYStart));
  params_.push_back(qpDate(FYEnd));
  addWarehouseCondition(from, "itr_StockKey");
  from += QStringLiteral("group by itr_MatKey) MATTR on RemKey = mat_Key ");
  // What waits on temporary receipts no inventory line took yet.
  from += QStringLiteral(
      "left outer join (select q.iqtr_MatKey as QrtKey, cast(sum(q.iqtr_Amount) as bigint) as QrtAmnt from "
      "_InvQrtTranses q inner "
      "join _InvQrtArts on q.iqtr_InvQrtArtKey = iqart_Key left outer join _InvTranses qi on qi.itr_InvQrtTransKey = "
      "q.iqtr_Key where (q.iqtr_State < 2) and (q.iqtr_Returned = 0) and (qi.itr_Key is null) and (iqart_Date >= ?) "
      "and (iqart_Date <= ?) ");
  // Temporary receipts are dated by their sheet, not by the line, but the same fiscal year limits
  // them.
  params_.push_back(qpDate(FYStart));
  params_.push_back(qpDate(FYEnd));
  addWarehouseCondition(from, "q.iqtr_StockKey");
  from += QStringLiteral("group by q.iqtr_MatKey) MATQTR on QrtKey = mat_Key ");
  // The remainders of the confirmed current requests: what no inventory
  // line delivered and no pending temporary receipt carries, never below 0.
  from += QStringLiteral(
      "left outer join (select r.iptr_MatKey as PreRemKey, cast(sum(zsf_SignedAmount(r.iptr_TransKind, (case when "
      "r.iptr_Amount > (coalesce(PassedAmnt, 0) + coalesce(PassedQrtAmnt, 0)) then r.iptr_Amount - "
      "coalesce(PassedAmnt, 0) - coalesce(PassedQrtAmnt, 0) else 0 end))) as bigint) as PreRemAmnt from _InvPreTranses "
      "r left "
      "outer join (select pi.itr_InvPreTransKey as PassedKey, cast(sum(pi.itr_Amount) as bigint) as PassedAmnt from "
      "_InvTranses pi "
      "where pi.itr_InvPreTransKey is not null group by pi.itr_InvPreTransKey) IPT on PassedKey = r.iptr_Key left "
      "outer join (select pq.iqtr_InvPreTransKey as PassedQrtKey, cast(sum(pq.iqtr_Amount) as bigint) as PassedQrtAmnt "
      "from "
      "_InvQrtTranses pq left outer join _InvTranses pqi on pqi.itr_InvQrtTransKey = pq.iqtr_Key where "
      "(pq.iqtr_InvPreTransKey is not null) and (pq.iqtr_State < 2) and (pq.iqtr_Returned = 0) and (pqi.itr_Key is "
      "null) group by pq.iqtr_InvPreTransKey) IQT on PassedQrtKey = r.iptr_Key inner join _InvPreArts ra on "
      "r.iptr_InvPreArtKey = ra.ipart_Key where (r.iptr_State = 0) and (r.iptr_Confirmed = 1) and (ra.ipart_Date >= "
      "?) and (ra.ipart_Date <= ?) ");
  params_.push_back(qpDate(FYStart));
  params_.push_back(qpDate(FYEnd));
  // A request line's own warehouse counts first; the warehouse of its sheet stands in when the
  // line has none.
  addWarehouseCondition(from, "coalesce(r.iptr_StockKey, ra.ipart_StockKey)");
  from += QStringLiteral("group by r.iptr_MatKey) MATPTR on PreRemKey = mat_Key ");
  if (opts_.Source == TAutoPreTrsInsParams::srcPreArt)
    from += QStringLiteral("inner join _InvPreTranses on iptr_MatKey = mat_Key ");
  else if (opts_.Source == TAutoPreTrsInsParams::srcMatSet)
    from += QStringLiteral("inner join _MatSetLines on msl_MatKey = mat_Key ");
  return from;
}

// Repeats the availability sum, because a WHERE clause cannot refer to the NeededAmount alias of
// the select list. The comparison is strict: goods with a level of 50 and exactly 50 available are
// left out.
QString TAutoPreTransInserter::GetWhereClause() {
  QString where = QStringLiteral(
                      "where (mat_CDC = 0) and (mat_IsService = 1) and (%1 > (coalesce(RemAmnt, 0) + coalesce(QrtAmnt, "
                      "0) + coalesce(PreRemAmnt, 0))) ")
                      .arg(kAptLevel);
  // Keeps goods whose signed open remainders net to less than zero. A negative remainder also
  // raises the need: level 10, stock 12 and a remainder of -5 give 3. Goods without open requests
  // read as 0 and drop out.
  if (opts_.NegativePreRemOnly)
    where += QStringLiteral("and (coalesce(PreRemAmnt, 0) < 0) ");
  switch (opts_.Source) {
    case TAutoPreTrsInsParams::srcPreArt:
      // The lines the count and the dialog name: current and confirmed.
      where += QStringLiteral(
          "and (iptr_InvPreArtKey = ?) and (iptr_State = 0) and (iptr_Confirmed = 1) and (iptr_TransKind >= ?) and "
          "(iptr_TransKind <= ?) ");
      params_.push_back(qpInt(opts_.InvPreArtKey));
      params_.push_back(qpInt(kAptIssueFrom));
      params_.push_back(qpInt(kAptIssueTo));
      break;
    case TAutoPreTrsInsParams::srcMatSet:
      where += QStringLiteral("and (msl_SetKey = ?) ");
      params_.push_back(qpInt(opts_.MatSetKey));
      break;
    default:
      // An empty bound or pattern adds neither text nor value, so an entirely empty range covers
      // all codes. Both bounds are inclusive and compare codes as text.
      if (!opts_.MatStCode.isEmpty()) {
        where += QStringLiteral("and (mat_Code >= ?) ");
        params_.push_back(qpText(opts_.MatStCode));
      }
      if (!opts_.MatEndCode.isEmpty()) {
        where += QStringLiteral("and (mat_Code <= ?) ");
        params_.push_back(qpText(opts_.MatEndCode));
      }
      if (!opts_.MatCodePat.isEmpty()) {
        where += QStringLiteral("and (mat_Code like ? escape '!') ");
        params_.push_back(qpText(CodePatternToLike(opts_.MatCodePat)));
      }
  }
  return where;
}

QString TAutoPreTransInserter::GetOrderByClause() { return QStringLiteral("order by mat_Code "); }

// The parts are appended in separate statements on purpose. In a single expression joined with +,
// C++ does not fix the order in which the operands are called, and the values in params_ could end
// up out of step with the question marks.
QString TAutoPreTransInserter::SourceStatement() {
  SetSourceParams();
  QString sql = GetSelectList();
  sql += GetFromClause();
  sql += GetWhereClause();
  return sql + GetOrderByClause();
}

// Takes the first row of a run of equal goods keys and rejects the rest, which works because equal
// items are adjacent in code order. Keys 7, 7, 9 give take, skip, take. A null key reads as 0,
// which equals the starting value of prevMatKey_, so such a row at the start is rejected as well.
bool TAutoPreTransInserter::AcceptRow() {
  TField* key = aptRequired(source_.get(), "mat_Key");
  const int mat = key->IsNull() ? 0 : key->AsInteger();
  TField* needed = aptRequired(source_.get(), "NeededAmount");
  // The joins to the source repeat a goods item; rows come in code order.
  const bool take = mat != prevMatKey_ && !needed->IsNull() && needed->AsCurrency() > Currency();
  prevMatKey_ = mat;
  return take;
}

// Fills the row that Run has just appended; Run also posts or cancels it. The target fields must
// have been bound by Run before.
void TAutoPreTransInserter::CopyLine() {
  TDataSet* src = source_.get();
  iptr_Order->SetAsInteger(nextOrder_);
  if (opts_.StockKey > 0)
    iptr_StockKey->SetAsInteger(opts_.StockKey);
  iptr_MatKey->SetAsInteger(aptRequired(src, "mat_Key")->AsInteger());
  // The chosen centre is the fallback, and the last centre used for the goods replaces it when
  // there is one. With 12 chosen and 40 found the line gets 40; with nothing found it gets 12. The
  // field is left alone if neither is positive.
  int center = opts_.InvCenterKey;
  if (opts_.UseLastCenterKey)
    if (TField* last = aptRequired(src, "LastCenterKey"); !last->IsNull() && last->AsInteger() > 0)
      center = last->AsInteger();
  if (center > 0)
    iptr_InvCenterKey->SetAsInteger(center);
  const Currency needed = aptRequired(src, "NeededAmount")->AsCurrency();
  TField* opt = aptRequired(src, "mat_OptAmount");
  const Currency optimum = opt->IsNull() ? Currency() : opt->AsCurrency();
  // The larger of the two amounts is requested: a need of 40 with an optimum of 100 gives 100,
  // with an optimum of 25 it gives 40. A null optimum counts as 0.
  iptr_Amount->SetAsCurrency(optimum > needed ? optimum : needed);
  iptr_TransKind->SetAsInteger(opts_.TransKind);
  if (!opts_.Desc.isEmpty() && iptr_Desc) {
    QString desc = opts_.Desc;
    // With a request sheet as source, each $ becomes the description of the source line, so "For
    // $" and "pump" give "For pump"; a null description removes the sign. With the other sources
    // there is no such line and $ stays in the text.
    if (opts_.Source == TAutoPreTrsInsParams::srcPreArt) {
      TField* d = aptRequired(src, "iptr_Desc");
      desc.replace(QLatin1Char('$'), d->IsNull() ? QString() : d->AsString());
    }
    iptr_Desc->SetAsString(desc);
  }
}

// Uses the menu item's caption without its & shortcut marks; the result is empty if the editor has
// no such item.
QString TAutoPreTransInserter::GetCaption() const {
  QString c = editor_->mi_AutoPreTrans ? editor_->mi_AutoPreTrans->Caption() : QString();
  return c.remove(QLatin1Char('&'));
}

// Counts what the source offers before any stock is compared, so the number shown in the question
// can be higher than the number of lines Run appends, and Run may append none at all.
int TAutoPreTransInserter::CountCandidates() {
  QString sql;
  TQueryParams params;
  switch (opts_.Source) {
    case TAutoPreTrsInsParams::srcPreArt:
      sql = QStringLiteral(
          "count(iptr_Key) from _InvPreTranses where (iptr_State = 0) and (iptr_Confirmed = 1) and (iptr_InvPreArtKey "
          "= ?) and (iptr_TransKind >= ?) and (iptr_TransKind <= ?)");
      params = {qpInt(opts_.InvPreArtKey), qpInt(kAptIssueFrom), qpInt(kAptIssueTo)};
      break;
    case TAutoPreTrsInsParams::srcMatSet:
      sql = QStringLiteral(
          "count(msl_Key) from _MatSetLines inner join _Mats on msl_MatKey = mat_Key where (msl_SetKey = ?) and "
          "(mat_CDC = 0)");
      params = {qpInt(opts_.MatSetKey)};
      break;
    default:
      sql = QStringLiteral("count(mat_Key) from _Mats where (mat_CDC = 0)");
      if (!opts_.MatStCode.isEmpty()) {
        sql += QStringLiteral(" and (mat_Code >= ?)");
        params.push_back(qpText(opts_.MatStCode));
      }
      if (!opts_.MatEndCode.isEmpty()) {
        sql += QStringLiteral(" and (mat_Code <= ?)");
        params.push_back(qpText(opts_.MatEndCode));
      }
      if (!opts_.MatCodePat.isEmpty()) {
        sql += QStringLiteral(" and (mat_Code like ? escape '!')");
        params.push_back(qpText(CodePatternToLike(opts_.MatCodePat)));
      }
  }
  auto q = SheetRequestQuery(sql, params);
  // An empty or null result becomes 0, which Execute reports as no goods found.
  return q && !q->IsEmpty() && !q->Fields()[0]->IsNull() ? q->Fields()[0]->AsInteger() : 0;
}

QString TAutoPreTransInserter::codeRangeCaption() const {
  return FormatV(aptText("محدوده کد کالا: از %s تا %s"), opts_.MatStCode.isEmpty() ? aptText("ابتدا") : opts_.MatStCode,
                 opts_.MatEndCode.isEmpty() ? aptText("انتها") : opts_.MatEndCode);
}

// Lists the source with its count and then just those options that are set, so an unset warehouse,
// centre or description leaves no empty entry in the question.
QString TAutoPreTransInserter::ConfirmText(int count) const {
  QStringList parts;
  switch (opts_.Source) {
    case TAutoPreTrsInsParams::srcPreArt:
      parts << FormatV(aptText("پردازش رخدادهاي برگه درخواست: %s"), opts_.InvPreArtDesc)
            << FormatV(aptText("تعداد رخدادهاي خروج برگه درخواست: %d"), count);
      break;
    case TAutoPreTrsInsParams::srcMatSet:
      parts << FormatV(aptText("پردازش کالاهاي مجموعه: %s"), opts_.MatSetName)
            << FormatV(aptText("تعداد کالاهاي عملياتي: %d"), count);
      break;
    default: parts << codeRangeCaption() << FormatV(aptText("تعداد کالاهاي عملياتي: %d"), count);
  }
  if (opts_.NegativePreRemOnly)
    parts << aptText("فقط کالاهاي داراي درخواست مصرف (خروج) غير قابل تحويل");
  if (!opts_.TransKindCaption.isEmpty())
    parts << FormatV(aptText("نوع رخداد: %s"), opts_.TransKindCaption);
  if (opts_.StockKey > 0)
    parts << FormatV(aptText("انبار: %s"), RequireStocksDD().GetStockCaption(opts_.StockKey));
  if (opts_.InvCenterKey > 0) {
    QString code, name;
    AccCltApp()->GetInvCenterCode(opts_.InvCenterKey, code);
    AccCltApp()->GetInvCenterName(opts_.InvCenterKey, name);
    parts << FormatV(aptText("مرکز تامين کالا: %s"), QStringLiteral("(%1) %2").arg(code, name));
  }
  if (opts_.UseLastCenterKey)
    parts << aptText("استفاده از آخرين مرکز تامين کالا (در صورت وجود)");
  if (!opts_.Desc.isEmpty())
    parts << FormatV(aptText("شرح: %s"), opts_.Desc);
  return parts.join(QStringLiteral("\r\r"));
}

// Expects the options to be final and the fiscal year to be set.
void TAutoPreTransInserter::Run() {
  TOrvaCDS* lines = editor_->TransCDS();
  iptr_Order = aptRequired(lines, "iptr_Order");
  iptr_StockKey = aptRequired(lines, "iptr_StockKey");
  iptr_MatKey = aptRequired(lines, "iptr_MatKey");
  iptr_InvCenterKey = aptRequired(lines, "iptr_InvCenterKey");
  iptr_Amount = aptRequired(lines, "iptr_Amount");
  iptr_TransKind = aptRequired(lines, "iptr_TransKind");
  // The description is the one optional field: CopyLine skips it when the dataset has none, while
  // the others raise an error here before anything is appended.
  iptr_Desc = lines->FindField(QStringLiteral("iptr_Desc"));
  lines->CheckBrowseMode();
  lines->Last();
  // Numbering continues from the last line in steps of 1024: a last order of 3072 gives 4096, and
  // an empty sheet starts at 1024.
  nextOrder_ = (lines->IsEmpty() || iptr_Order->IsNull() ? 0 : iptr_Order->AsInteger()) + 1024;
  // The new lines take their order here, not from the editor's gaps.
  editor_->BulkInsert = true;
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  // Runs however the method is left, including through Abort, so the editor never stays in bulk
  // mode and the progress form is freed.
  Finally done{[this, lines, &wait] {
    editor_->BulkInsert = false;
    lines->EnableControls();
    if (source_)
      source_->Close();
    if (wait)
      wait->Free();
  }};
  wait->lbl_Mes1->SetCaption(GetCaption());
  wait->lbl_Mes2->SetCaption(aptText(SInvCopyReading));
  QApplication::processEvents();
  // Building the statement also fills params_, so it has to be finished before the query call
  // below reads them.
  const QString sql = SourceStatement();
  source_ = SheetRequestQuery(sql, params_, {QStringLiteral("NeededAmount"), QStringLiteral("mat_OptAmount")});
  const int total = source_->RecordCount();
  wait->lbl_Mes2->SetCaption(FormatV(aptText(SInvCopyAppending), total));
  lines->DisableControls();
  int seen = 0;
  for (source_->First(); !source_->Eof(); source_->Next()) {
    ++seen;
    if (AcceptRow()) {
      // An abort while a line is being written cancels the half-filled row and passes on without a
      // question. Any other error cancels just that row and lets the user decide whether to go on.
      try {
        lines->Append();
        CopyLine();
        lines->Post();
      } catch (const EAbort&) {
        lines->Cancel();
        throw;
      } catch (const Exception& e) {
        lines->Cancel();
        // The progress form is hidden while the question is open and comes back afterwards, even
        // when the answer leads to an abort.
        wait->Hide();
        const bool goOn = ShowMessageDlg(FormatV(aptText(SInvCopyLineError), e.message()), mtWarning,
                                         MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
        wait->Show();
        if (!goOn)
          Abort();
      }
      // Advances after a failed line too, so a line skipped with Yes leaves a gap in the
      // numbering.
      nextOrder_ += 1024;
    }
    if (wait->Cancelled())
      Abort();
    // Updates at rows 1, 6, 11 and so on. Pending clicks are handled here, so a stop is noticed at
    // the check after the following row.
    if (seen % 5 == 1) {
      wait->SetProgress(total, seen);
      QApplication::processEvents();
    }
  }
}

void TAutoPreTransInserter::Execute() {
  // The kinds allowed on this sheet are read from the field's value list, and entries that are not
  // numbers are ignored. Without at least one kind from 0 to 5, or without the field definition,
  // no purchase request can be made and the run ends before the dialog opens.
  TDDField* kindDef = editor_->DetDSD ? editor_->DetDSD->FindField(QStringLiteral("iptr_TransKind")) : nullptr;
  bool receipts = false;
  if (kindDef)
    for (int i = 0; i < kindDef->ValueList()->Count() && !receipts; ++i) {
      bool ok = false;
      const int kind = kindDef->ValueList()->Strings(i).toInt(&ok);
      receipts = ok && kind >= 0 && kind <= 5;
    }
  if (!receipts)
    throw Exception(aptText(SAutoPreTransNoReceiptKinds));
  TDataSet* head = editor_->DynCDS.get();
  // The header only fills in options that are still unset, so choices kept from an earlier run
  // take precedence. The department, in contrast, is read again each time.
  if (opts_.InvCenterKey < 1)
    opts_.InvCenterKey = SheetFieldInt(head, "ipart_InvCenterKey");
  if (opts_.TransKind < 0)
    opts_.TransKind = editor_->DefaultTransKind;
  if (opts_.StockKey < 1)
    opts_.StockKey = SheetFieldInt(head, "ipart_StockKey");
  opts_.Dept = SheetFieldInt(head, "ipart_Dept");
  // The source sheet is chosen afresh on every run.
  opts_.InvPreArtKey = 0;
  opts_.InvPreArtDesc.clear();
  if (!OptionsDialog(opts_, kindDef))
    return;
  const int count = CountCandidates();
  if (count < 1)
    throw Exception(aptText(SAutoPreTransNoGoods));
  if (ShowMessageDlg(FormatV(aptText(SAutoPreTransConfirm), ConfirmText(count)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TField* date = head->FindField(QStringLiteral("ipart_Date"));
  // A sheet without a date falls back to the fiscal year start in the editor's parameters. This
  // has to precede Run, whose statement binds both dates.
  SetFiscalYear(date && !date->IsNull() ? date->AsDateTime() : editor_->PreArtParams().FYStart);
  Run();
}
