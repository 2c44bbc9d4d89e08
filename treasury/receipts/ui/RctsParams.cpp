/*
 * Turns the receipt list's choices into the WHERE and ORDER BY of a dataset definition, and into
 * the caption texts its reports print. The constructor takes defaults from the client application,
 * and callers then change the fields or copy them from another object with Assign. ApplyWhere and
 * ApplyOrder write the clauses into a definition. PrepareCaptions stores texts built from the same
 * fields, and GetVirtualValue reads them back by content number, so PrepareCaptions has to run
 * again after any change that should show in print.
 */
#include "treasury/receipts/ui/RctsParams.h"

#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "treasury/receipts/ui/RctDD_DM.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

constexpr int kRcpFirstContent = 250;

void rcpAdd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// The value goes in through a plain placeholder, so no locale digit grouping reaches the SQL:
// rc_Num, >= and 1200 give "rc_Num >= 1200".
QString rcpIntCond(const char* column, const char* op, int value) {
  return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(column), QString::fromLatin1(op)).arg(value);
}

}  // namespace

// Without a client application the header's defaults stay: AllDepts is false and DeptNum 0, so
// WhereText then asks for art_Dept = 0.
TRctsParams::TRctsParams() : TReportParams(RequireRctDD().dd_Rcts, RctsListKind, 0, false, nullptr) {
  // Owner of the filter and the sort order created below; it must exist before them and is what
  // the destructor frees.
  holder_ = Create<TComponent>(nullptr);
  Conditions = Create<TFilterDef>(holder_);
  Conditions->Kind = RctsFilterKind;
  SortOrder = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp()) {
    DeptNum = a->GetUserInf().Dept;
    if (a->Settings) {
      ZfdNum = a->Settings->GetFormDefNum(RctsListKind);
      DlgZfdNum = a->Settings->GetFormDefNum(RctDlgKind);
    }
    if (const TSettings* s = a->GetSettings()) {
      ColorCanceled = s->RctPrnColorCanceled;
      EachRctInNewPage = s->RctPrnForceNewPage;
      ResetPageNum = s->RctPrnResetPageNum;
      HideMinorPart = s->RctPrnHideMinorPart;
    }
  }
}

TRctsParams::~TRctsParams() { holder_->Free(); }

// Fields are copied one by one, so a new parameter must be added here too or copies lose it.
// Conditions and SortOrder are copied by content, never by pointer, because each object frees its
// own pair through its holder.
void TRctsParams::Assign(const TRctsParams& s) {
  ZfdNum = s.ZfdNum;
  AllDepts = s.AllDepts;
  DeptNum = s.DeptNum;
  AllRctCats = s.AllRctCats;
  RctCatKey = s.RctCatKey;
  StNum = s.StNum;
  EndNum = s.EndNum;
  ArtScope = s.ArtScope;
  StSeries = s.StSeries;
  EndSeries = s.EndSeries;
  IncludeReceipts = s.IncludeReceipts;
  IncludePayments = s.IncludePayments;
  CanceledChoice = s.CanceledChoice;
  ArtKey = s.ArtKey;
  ArtNum = s.ArtNum;
  StArtDate = s.StArtDate;
  EndArtDate = s.EndArtDate;
  StDate = s.StDate;
  EndDate = s.EndDate;
  Conditions->Assign(s.Conditions);
  SortOrder->Assign(s.SortOrder);
  SingleRct = s.SingleRct;
  RctKey = s.RctKey;
  ColorCanceled = s.ColorCanceled;
  EachRctInNewPage = s.EachRctInNewPage;
  ResetPageNum = s.ResetPageNum;
  HideMinorPart = s.HideMinorPart;
  DlgZfdNum = s.DlgZfdNum;
  ArtFixed = s.ArtFixed;
}

// Starts from the user's conditions and joins each further part with AND. A 0 in a number or
// series bound leaves that end open: StNum 5 with EndNum 0 gives only rc_Num >= 5. Without a
// definition the user's conditions are left out and the rest still applies.
QString TRctsParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? Conditions->AsWhereStr(dsd, false) : QString();
  // 1. Receipt dates: the stored day, never the text the user reads.
  AddDateRangeCond(where, QStringLiteral("rc_Date"), StDate, EndDate);
  // 2. Numbers and series.
  if (StNum != 0)
    rcpAdd(where, rcpIntCond("rc_Num", ">=", StNum));
  if (EndNum != 0)
    rcpAdd(where, rcpIntCond("rc_Num", "<=", EndNum));
  if (StSeries != 0)
    rcpAdd(where, rcpIntCond("rc_Series", ">=", StSeries));
  if (EndSeries != 0)
    rcpAdd(where, rcpIntCond("rc_Series", "<=", EndSeries));
  // 3. The vouchers.
  if (ArtScope == RctArtScopeOne) {
    // The key is used as it stands; a scope of one voucher with ArtKey 0 asks for rc_ArtKey = 0,
    // not for every voucher.
    rcpAdd(where, rcpIntCond("rc_ArtKey", "=", ArtKey));
  } else if (ArtScope == RctArtScopeRange) {
    AddDateRangeCond(where, QStringLiteral("art_Date"), StArtDate, EndArtDate);
  } else if (TAccCltApp* a = AccCltApp()) {
    // The application supplies the fiscal year condition; without one the vouchers are not limited
    // at all.
    QString fy;
    a->GetFiscalYearArtCond(fy);
    rcpAdd(where, fy);
  }
  // 4. One department.
  if (!AllDepts)
    rcpAdd(where, rcpIntCond("art_Dept", "=", DeptNum));
  // 5. The categories: by nature, or one.
  if (AllRctCats) {
    // A cleared nature is excluded rather than the other one required, so clearing both leaves
    // neither receipts nor payments.
    if (!IncludeReceipts)
      rcpAdd(where, rcpIntCond("rcc_DDKind", "<>", RctKindReceipt));
    if (!IncludePayments)
      rcpAdd(where, rcpIntCond("rcc_DDKind", "<>", RctKindPayment));
  } else {
    // With a single category the two nature flags play no part; PrepareCaptions follows the same
    // rule.
    rcpAdd(where, rcpIntCond("rc_CatKey", "=", RctCatKey));
  }
  // 6. Cancelled or not.
  if (CanceledChoice != RctCanceledBoth)
    rcpAdd(where, rcpIntCond("rc_Canceled", "=", CanceledChoice == RctCanceled ? 1 : 0));
  return where;
}

// Replaces the definition's whole WHERE clause, so a condition set there earlier is lost.
void TRctsParams::ApplyWhere(TDataSetDef* dsd) const {
  if (dsd)
    dsd->WhereClause = WhereText(dsd);
}

void TRctsParams::ApplyOrder(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  // The user's order is the starting list; date, category code, series and number are then merged
  // into it one at a time, in that sequence.
  QString order = SortOrder->AsOrderStr(dsd, false, true);
  for (const char* name : {"rc_Date", "rcc_Code", "rc_Series", "rc_Num"})
    order = MergeOrderByLists(order, QString::fromLatin1(name));
  dsd->OrderByClause = order;
}

// The index of each caption is fixed, since report contents address it as 250 plus the index.
void TRctsParams::PrepareCaptions(TDataSetDef* dsd) {
  Captions[0] = FormatDateRangeText(StDate, EndDate);
  Captions[1] = FormatNumRangeText(StNum, EndNum);
  Captions[2] = FormatNumRangeText(StSeries, EndSeries);
  TAccCltApp* a = AccCltApp();
  if (ArtScope == RctArtScopeOne)
    Captions[3] = FormatV(u("رسيدهاي يك سند خاص (شماره %d)"), ArtNum);
  else if (ArtScope == RctArtScopeRange)
    Captions[3] = FormatV(u("رسيدهاي اسناد در محدوده تاريخ %s"), FormatDateRangeText(StArtDate, EndArtDate));
  else
    Captions[3] =
        FormatV(u("رسيدهاي كليه اسناد سال مالي %s"), a ? a->SysInf().GetYearText(a->SysInf().CurFYStart) : QString());
  static const char* const kCanceled[] = {"رسيدهاي باطل نشده", "رسيدهاي باطل شده", "رسيدهاي باطل شده و نشده"};
  // An unknown choice takes the text for cancelled and not cancelled, which keeps the index inside
  // the array.
  Captions[4] = u(kCanceled[CanceledChoice >= 0 && CanceledChoice <= 2 ? CanceledChoice : 2]);
  Captions[5] = AllDepts ? u("رسيدهاي اسناد تمام بخشها")
                         : FormatV(u("رسيدهاي اسناد يك بخش خاص (%s)"), a ? a->GetDeptName(DeptNum) : QString());
  Captions[6] =
      AllRctCats ? u("تمام انواع رسيدها") : FormatV(u("رسيدهاي از نوع %s"), RequireRctDD().GetCatName(RctCatKey));
  QStringList natures;
  // For one category the nature comes from the category's own kind: a payment category names
  // payments alone, even with IncludePayments cleared. The 0 is a filler, not read when all
  // categories are shown.
  const int catKind = AllRctCats ? 0 : RequireRctDD().GetCatDDKind(RctCatKey);
  if (AllRctCats ? IncludeReceipts : catKind == RctKindReceipt)
    natures << RequireRctDD().GetDDKindName(RctKindReceipt);
  if (AllRctCats ? IncludePayments : catKind == RctKindPayment)
    natures << RequireRctDD().GetDDKindName(RctKindPayment);
  Captions[7] = natures.join(QStringLiteral(" + "));
  Captions[8] = Conditions->AsCaptionStr();
  Captions[9] = dsd ? SortOrder->AsCaptionStr(dsd) : QString();
}

// Content 253 gives Captions[3]; 249 or 260 falls outside the ten texts and leaves the caller's
// value untouched.
void TRctsParams::GetVirtualValue(int content, QVariant& value) const {
  const int i = content - kRcpFirstContent;
  if (i >= 0 && i < int(Captions.size()))
    value = Captions[size_t(i)];
}
