/*
 * Turns the chosen goods, warehouse, year and states of the batch list into SQL text and captions.
 * The two subqueries work out each batch's remainder and reservation, and the state condition
 * compares the columns they yield, so BuildSubQueries and BuildWhere have to be applied to the
 * same definition. A registered picker, kept in one shared slot, shows the list itself.
 */
#include "inventory/base/ui/BatchParams.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

// A function-local static is built on first use, so a registration made during program start-up
// finds it ready.
TBatchPicker& batchPicker() {
  static TBatchPicker picker;
  return picker;
}

// The captions of the states, in the order of their bits.
const char* const kStateCaptions[] = {"جديد", "داراي مانده", "فاقد مانده"};

}  // namespace

TBatchParams::TBatchParams() : TReportParams(RequireInvBatchesDD().dd_InvBatches, BatchListFormKind, 0, true, nullptr) {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = BatchesFilterGroup;
  SortDef = Create<TSortDef>(nullptr);
  // The forms the settings give for the list and its batch dialog.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      ZfdNum = s->GetFormDefNum(BatchListFormKind);
      DlgZfdNum = s->GetFormDefNum(BatchDlgFormKind);
    }
}

TBatchParams::~TBatchParams() {
  FilterDef->Free();
  SortDef->Free();
}

// The filter and sort are copied by content: each object frees its own pair in the destructor, so
// sharing the pointers would free them twice.
void TBatchParams::Assign(const TBatchParams& other) {
  States = other.States;
  MatKey = other.MatKey;
  MatCode = other.MatCode;
  StockKey = other.StockKey;
  ZfdNum = other.ZfdNum;
  DlgZfdNum = other.DlgZfdNum;
  PickerMode = other.PickerMode;
  LockedMode = other.LockedMode;
  FYRestricted = other.FYRestricted;
  FYStartDate = other.FYStartDate;
  ExcludedPreTransKey = other.ExcludedPreTransKey;
  UseResInState = other.UseResInState;
  FilterDef->Assign(other.FilterDef);
  SortDef->Assign(other.SortDef);
}

TDateTime TBatchParams::fyEnd() const {
  if (!FYRestricted || FYStartDate <= 0)
    return 0;
  TAccCltApp* a = AccCltApp();
  if (!a)
    return 0;
  // The year ends the day before the next one starts: if that start is day 45000, the result is
  // 44999.
  return TDateTime(int(a->SysInf().NextFiscalYearStart(FYStartDate)) - 1);
}

QString TBatchParams::RemSubQuery() const {
  QString where;
  if (StockKey > 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("itr_StockKey = %1").arg(StockKey));
  if (MatKey > 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("itr_MatKey = %1").arg(MatKey));
  if (FYRestricted)
    TInvVQParams::AddDateRangeCond(where, QStringLiteral("itr_Date"), FYStartDate, fyEnd());
  // Written in the SQL both backends share: the validation runs it as
  // free SQL, the list inside its definition.
  return QStringLiteral(
             "(select itr_InvBatchKey as BK, Sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as ib_Rem "
             "from _InvTranses ") +
         (where.isEmpty() ? QString() : QStringLiteral("where ") + where + QLatin1Char(' ')) +
         QStringLiteral("group by itr_InvBatchKey) X ");
}

// The two conditions added first mean the text is never empty, which is why "where" stands fixed
// in the statement here but not in RemSubQuery. With a request line of 10, 4 taken leaves 6
// reserved; 12 taken counts as 0, not -2, so one line's excess cannot lower another's reservation.
QString TBatchParams::ResSubQuery() const {
  QString where;
  TOrvaVQParams::AddAndCondition(where, QStringLiteral("iptr_State = 0"));
  TOrvaVQParams::AddAndCondition(where, QStringLiteral("iptr_Confirmed = 1"));
  if (FYRestricted)
    TInvVQParams::AddDateRangeCond(where, QStringLiteral("ipart_Date"), FYStartDate, fyEnd());
  if (MatKey > 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("iptr_MatKey = %1").arg(MatKey));
  // The line's own warehouse wins, then its document's. When both are null the wanted key is
  // compared with itself, so a request without a warehouse counts for whichever one is asked.
  if (StockKey > 0)
    TOrvaVQParams::AddAndCondition(where,
                                   QStringLiteral("coalesce(iptr_StockKey, ipart_StockKey, %1) = %1").arg(StockKey));
  if (ExcludedPreTransKey > 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("iptr_Key <> %1").arg(ExcludedPreTransKey));
  // A line's reservation is what inventory lines have not yet taken of it.
  return QStringLiteral(
             "(select iptr_InvBatchKey as BPK, Sum(case when iptr_Amount > coalesce(PassedAmnt, 0) "
             "then iptr_Amount - coalesce(PassedAmnt, 0) else 0 end) as ib_Res from _InvPreTranses "
             "left outer join (select itr_InvPreTransKey as PassedKey, Sum(itr_Amount) as PassedAmnt from "
             "_InvTranses where itr_InvPreTransKey is not null group by itr_InvPreTransKey) IPT on PassedKey = "
             "iptr_Key inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key where ") +
         where + QStringLiteral(" group by iptr_InvBatchKey) _VQTR");
}

// The reservation is null for a batch that has none, hence the coalesce. The remainder is left as
// it is, and a null one meets neither comparison. New batches are therefore found by the absence
// of inventory lines and not by an amount of zero.
QString TBatchParams::StateCondition() const {
  const QString rem = UseResInState ? QStringLiteral("ib_Rem - coalesce(ib_Res, 0)") : QStringLiteral("ib_Rem");
  QString cond;
  if (States & bsNew)
    TOrvaVQParams::AddOrCondition(
        cond, QStringLiteral("not exists(select itr_Key from _InvTranses where itr_InvBatchKey = ib_Key)"));
  if (States & bsHasRem)
    TOrvaVQParams::AddOrCondition(cond, rem + QStringLiteral(" > 0"));
  if (States & bsNoRem)
    TOrvaVQParams::AddOrCondition(cond, rem + QStringLiteral(" <= 0"));
  // Whole, so that it joins other conditions with AND as one.
  return cond.isEmpty() ? cond : QLatin1Char('(') + cond + QLatin1Char(')');
}

QString TBatchParams::StateCaption() const {
  QStringList parts;
  // Caption i belongs to bit 1 << i, so States = 3 names the first two, joined by " + ".
  for (int i = 0; i < 3; ++i)
    if (States & (1 << i))
      parts << u(kStateCaptions[i]);
  return parts.join(QStringLiteral(" + "));
}

QString TBatchParams::MatCaption() const {
  return MatKey > 0 ? FormatV(u(SBatchSingleMat), MatCode) : u(SBatchAllMats);
}

QString TBatchParams::StockCaption() const {
  if (StockKey <= 0)
    return u(SBatchAllStocks);
  return FormatV(u(SBatchSingleStock), StocksDD_DM ? StocksDD_DM->GetStockCaption(StockKey) : QString());
}

// Without a definition the user's filter is left out but the states still apply.
QString TBatchParams::BuildWhere(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  TOrvaVQParams::AddAndCondition(where, StateCondition());
  return where;
}

QString TBatchParams::BuildOrderBy(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  // The code comes after the chosen sort, so that batches equal under it still have a defined
  // order.
  AddOrderByField(order, QStringLiteral("ib_Code"), false);
  return order;
}

void TBatchParams::BuildSubQueries(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  // A definition lacking either join table is accepted and that subquery is skipped. The text is
  // rebuilt from the current values on each call, so call this again after changing a key, the
  // year or the excluded line.
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("SubQ")))
    j->TableSQL = RemSubQuery();
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("ResSubQ")))
    j->TableSQL = ResSubQuery();
}

void RegisterBatchPicker(TBatchPicker picker) { batchPicker() = std::move(picker); }

bool SelectBatchByDlg(const TBatchParams* params, int& code, int& key) {
  // An empty std::function tests false, and calling it would throw. This test comes before the
  // right is asked for, so without a picker the user gets a plain false.
  if (!batchPicker())
    return false;
  RequireInvApp().RequireRight(FacViewBatches);
  return batchPicker()(params, code, key);
}
