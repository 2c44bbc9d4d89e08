/*
 * Holds the choices of an account reconciliation and turns them into SQL conditions, caption texts
 * and report values. The where builders work in layers: shared account, detail and currency
 * conditions, then the date or article choices, then the clearing state. LoadCurrency and
 * PrepareCaptions store texts that GetCurrencyText and GetVirtualValue later read, so they must
 * run first and again after the choices change. The filters and sorts live under one holder
 * component, while the article choices are held separately.
 */
#include "ui/framework/ReconParams.h"

#include "client/ui/AccCltApp.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

QString rpCond(const char* format, int n) { return QString::fromLatin1(format).arg(n); }

}  // namespace

// The holder has no owner, so the destructor must free it; that also frees the filters and sorts
// it owns. Without an application object the form definition numbers keep their defaults.
TReconParams::TReconParams() : artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  artParams_->SingleFY = true;
  holder_ = Create<TComponent>(nullptr);
  transFilter_ = Create<TFilterDef>(holder_);
  transFilter_->Kind = ReconTransFilterKind;
  transSort_ = Create<TSortDef>(holder_);
  extFilter_ = Create<TFilterDef>(holder_);
  extFilter_->Kind = ReconExtFilterKind;
  extSort_ = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp()) {
    const TSettings* s = a->GetSettings();
    FormDefNums = {s->GetFormDefNum(ReconTransDDId), s->GetFormDefNum(ReconExtDDId), s->GetFormDefNum(ReconBatchDDId)};
  }
}

TReconParams::~TReconParams() { holder_->Free(); }

// A field added to the class must be added here too, or copies silently lose it. The article
// choices, filters and sorts are assigned by content, so each object keeps its own instances.
void TReconParams::Assign(const TReconParams& s) {
  AccCode = s.AccCode;
  AccName = s.AccName;
  AccKey = s.AccKey;
  DetCode = s.DetCode;
  DetName = s.DetName;
  DetKey = s.DetKey;
  MainCurr = s.MainCurr;
  CurrUnit = s.CurrUnit;
  ClearingKind = s.ClearingKind;
  TransClearState = s.TransClearState;
  StatementDate = s.StatementDate;
  ExtClearState = s.ExtClearState;
  FormDefNums = s.FormDefNums;
  CurrFracDigits = s.CurrFracDigits;
  CurrName = s.CurrName;
  CurrCode = s.CurrCode;
  PeriodText = s.PeriodText;
  KindsText = s.KindsText;
  StatesText = s.StatesText;
  DeptText = s.DeptText;
  BreakdownText = s.BreakdownText;
  SWDetailText = s.SWDetailText;
  SWSummaryText = s.SWSummaryText;
  TransFilterText = s.TransFilterText;
  TransSortText = s.TransSortText;
  ExtFilterText = s.ExtFilterText;
  ExtSortText = s.ExtSortText;
  StartDate = s.StartDate;
  EndDate = s.EndDate;
  artParams_->Assign(*s.artParams_);
  transFilter_->Assign(s.transFilter_);
  transSort_->Assign(s.transSort_);
  extFilter_->Assign(s.extFilter_);
  extSort_->Assign(s.extSort_);
}

// The account condition is unconditional, while a detail key of 0 or less means no limit by
// detail. The main currency is tested with "is null" because an equals comparison with null never
// matches in SQL.
void TReconParams::addBatchConds(QString& where) const {
  AddAndCondition(where, rpCond("eb_AccKey = %1", AccKey));
  if (DetKey > 0)
    AddAndCondition(where, rpCond("eb_DetKey = %1", DetKey));
  AddAndCondition(where, MainCurr ? QStringLiteral("eb_CurrUnit is null") : rpCond("eb_CurrUnit = %1", CurrUnit));
}

// The text passed in is discarded, not extended; AddExtWhere and AddTransWhere also start afresh.
// Add further conditions after the call.
void TReconParams::AddBatchWhere(QString& where) const {
  where.clear();
  addBatchConds(where);
}

void TReconParams::AddExtWhere(TDataSetDef* extDef, QString& where) const {
  where = extFilter_->AsWhereStr(extDef, false);
  addBatchConds(where);
  // A statement date of 0 means no date limit; otherwise rows dated on that day are included.
  if (StatementDate != 0)
    AddAndCondition(where, QStringLiteral("etr_Date <= ") + SqlDate(StatementDate));
}

void TReconParams::AddExtWhereWithState(TDataSetDef* extDef, QString& where) const {
  AddExtWhere(extDef, where);
  // State 0 keeps unchecked rows and 2 keeps checked ones; 1 adds no condition, so both kinds
  // appear.
  if (ExtClearState == 0)
    AddAndCondition(where, QStringLiteral("etr_Checked = 0"));
  else if (ExtClearState == 2)
    AddAndCondition(where, QStringLiteral("etr_Checked = 1"));
}

void TReconParams::AddTransWhere(TDataSetDef* transDef, QString& where) const {
  where = transFilter_->AsWhereStr(transDef, false);
  // The builder prepares the slots' kinds: a copy keeps the choice as set.
  TArtParams choice;
  choice.Assign(*artParams_);
  choice.AddTransWhere(where);
  AddAndCondition(where, rpCond("tr_AccKey = %1", AccKey));
  // The detail may sit in any of the five detail columns of a row, so the key is looked for in all
  // of them.
  if (DetKey > 0)
    AddAndCondition(where, rpCond("%1 in (tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key)", DetKey));
  // Unlike the batch conditions, the main currency adds no condition here, so rows are not limited
  // by currency.
  if (!MainCurr)
    AddAndCondition(where, rpCond("tr_Curr = %1", CurrUnit));
}

void TReconParams::AddTransWhereWithState(TDataSetDef* transDef, QString& where) const {
  AddTransWhere(transDef, where);
  // State 1 leaves before the range check, so the clearing kind does not matter when cleared and
  // uncleared rows are both wanted.
  if (TransClearState == 1)
    return;
  // Clearing kinds are the check-mark bits 0 to 30.
  if (ClearingKind < 0 || ClearingKind > 30)
    throw ERangeError(QStringLiteral("Clearing kind %1 out of range").arg(ClearingKind));
  // The kind is a bit position: kind 3 gives the mask 8, so state 0 tests "tr_CheckMarks & 8 = 0"
  // and state 2 tests "<> 0". Kind 30 gives 1073741824, the highest single bit a positive 32-bit
  // int can hold.
  const QString test = rpCond("tr_CheckMarks & %1 ", 1 << ClearingKind);
  if (TransClearState == 0)
    AddAndCondition(where, test + QStringLiteral("= 0"));
  else if (TransClearState == 2)
    AddAndCondition(where, test + QStringLiteral("<> 0"));
}

// Refreshes the fraction digits, name and code together; the abbreviation is required by the calls
// but not kept.
void TReconParams::LoadCurrency() {
  QString abbrev;
  if (MainCurr)
    App().GetMainCurrInf(CurrFracDigits, abbrev, CurrName, CurrCode);
  else
    App().GetCurrUnitInf(CurrUnit, CurrFracDigits, abbrev, CurrName, CurrCode);
}

QString TReconParams::GetCurrencyText() const {
  return MainCurr ? QStringLiteral("واحد پول (ارز) اصلي سيستم (%1)").arg(CurrName)
                  : QStringLiteral("واحد پول دلخواه (%1)").arg(CurrName);
}

// The state numbers match those of the where builders: 0 uncleared only, 1 both, 2 cleared only.
QString TReconParams::GetClearStateText(int state) {
  switch (state) {
    case 0: return QStringLiteral("فقط حاوي موارد تصفيه نشده");
    case 1: return QStringLiteral("حاوي موارد تصفيه شده و نشده");
    case 2: return QStringLiteral("فقط حاوي موارد تصفيه شده");
    default: return QStringLiteral("Unknown");
  }
}

// Takes a snapshot: later changes to the choices, filters or sorts do not reach these texts until
// the next call. The sort captions need the dataset definitions, the filter captions do not.
void TReconParams::PrepareCaptions(TDataSetDef* transDef, TDataSetDef* extDef) {
  const TArtParams& a = *artParams_;
  PeriodText = a.GetPeriodText();
  StartDate = a.GetStartDate();
  EndDate = a.GetEndDate();
  KindsText = a.GetSWKindsText();
  StatesText = a.GetSWStatesText();
  DeptText = a.GetDeptText();
  BreakdownText = a.GetBreakdownText();
  SWDetailText = a.GetSWDetailText();
  SWSummaryText = a.GetSWSummaryText();
  TransFilterText = transFilter_->AsCaptionStr();
  TransSortText = transSort_->AsCaptionStr(transDef);
  ExtFilterText = extFilter_->AsCaptionStr();
  ExtSortText = extSort_->AsCaptionStr(extDef);
}

void TReconParams::GetVirtualValue(int contentId, QVariant& value) const {
  // A date of 0 becomes an empty variant, so an open period end does not show as a real day.
  auto date = [](TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); };
  // Ids 5 to 7 are worked out on each call, whereas those from 101 up return what PrepareCaptions
  // stored. An unknown id leaves the caller's value untouched.
  switch (contentId) {
    case 1: value = AccCode; break;
    case 2: value = AccName; break;
    case 3: value = DetCode; break;
    case 4: value = DetName; break;
    case 5: value = GetCurrencyText(); break;
    case 6: value = App().GetClearingKindName(ClearingKind); break;
    case 7: value = GetClearStateText(TransClearState); break;
    case 101: value = PeriodText; break;
    case 102: value = KindsText; break;
    case 103: value = StatesText; break;
    case 104: value = DeptText; break;
    case 107: value = BreakdownText; break;
    case 108: value = SWDetailText; break;
    case 109: value = SWSummaryText; break;
    case 121: value = TransFilterText; break;
    case 122: value = TransSortText; break;
    case 135: value = date(StartDate); break;
    case 136: value = date(EndDate); break;
    default: break;
  }
}

// The caller owns the result, and changing it does not alter these parameters. The copy comes
// first, so the account and detail levels set after it are the ones that stay.
std::unique_ptr<TArtParams> TReconParams::CreateArtParamsForAcc() const {
  auto p = std::make_unique<TArtParams>();
  p->Assign(*artParams_);
  p->SetAccKey(AccKey);
  p->DetLevels = 31;
  return p;
}
