/*
 * Holds which vouchers a report reads (period, department, account, software kinds with their
 * states and kinds) and turns that choice into SQL conditions, dates and captions. The SetupFor
 * and Assign methods fill the fields; the WHERE builders then append to the caller's text, taking
 * each software kind's part from TSWArtParams::AsSQL. Some builders change the KindSet of the
 * slots, so AddTransWhere and AddDateLedgerWhere work on a copy. Requests for the last voucher
 * date go through lastArtDate, which can share answers between calls.
 */
#include "ui/framework/ArtParams.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ArtLastDates.h"

#include <map>
#include <tuple>

namespace {

QString cond(const char* format, int n) { return QString::fromLatin1(format).arg(n); }

QString dateCond(const char* column, const char* op, TDateTime d) {
  return QStringLiteral("%1 %2 %3").arg(QLatin1String(column), QLatin1String(op), TVivURParams::SqlDate(d));
}

// Captions of the set bits, in bit order.
QStringList captionsOf(int set, QString (*caption)(int)) {
  // Looks at bits 0 to 3 only, so a higher bit gives no caption. Set 6 gives the captions of 1 and
  // 2.
  QStringList list;
  for (int n = 0; n < 4; ++n)
    if (set & (1 << n))
      list << caption(n);
  return list;
}

}  // namespace

// ---- one software kind ----

void TSWArtParams::Init(int homeSW, bool withDrafts) {
  // Decides StateSet and VerifiedAsOwn only; the number range and KindSet keep their values.
  TAccCltApp& a = App();
  // The bound is tested first, so a slot at or past AccSWKindCount counts as not included and
  // IncSW is not indexed with it.
  const bool included = SW < AccSWKindCount && a.IncSW[size_t(SW)];
  if (SW != 0) {
    // A slot other than 0 starts with state 2 alone, which is mask 4. Enabled, it gets states 1
    // and 2, mask 6, or 7 with drafts. Left at 4 it also has VerifiedAsOwn false below, so
    // IsActive answers false for it.
    StateSet = 1 << 2;
    const bool enabled = (included || homeSW == SW) && (!Owner->LimitToUsableSW || a.IsSWFullUse(SW));
    if (enabled)
      StateSet = (1 << 1) | (1 << 2) | (withDrafts ? 1 : 0);
    // The home kind reads its verified vouchers as its own whatever the setting; another enabled
    // kind does so only while ArtParamsNonNative is off.
    VerifiedAsOwn = enabled && (homeSW == SW || !a.GetSettings()->ArtParamsNonNative);
  } else {
    VerifiedAsOwn = true;
    // Mask 15 is states 0 to 3 and 14 leaves out the drafts. With 0 the slot is inactive although
    // VerifiedAsOwn stays true, so VerifiedAsOwnMask still carries its bit.
    if ((!included && homeSW != 0) || (Owner->LimitToUsableSW && !a.IsSWFullUse(0)))
      StateSet = 0;
    else
      StateSet = withDrafts ? 15 : 14;
  }
}

// State 0 or 1 is enough by itself; states 2 and 3 count only when VerifiedAsOwn is set. A
// StateSet of 4 is therefore active with the flag and inactive without it.
bool TSWArtParams::IsActive() const {
  return (StateSet & 3) != 0 || (VerifiedAsOwn && (StateSet & 12) != 0);
}

// Drops state 2 from the SQL of a slot whose verified vouchers are not read as its own: 6 becomes
// 2. The captions use StateSet itself and still name that state, with a mark.
int TSWArtParams::EffectiveStates() const {
  return SW != 0 && !VerifiedAsOwn ? StateSet & ~(1 << 2) : StateSet;
}

QString TSWArtParams::AsSQL(bool ranges, bool kindsAndStates) const {
  QString text = cond("(art_OwnerSW = %1)", SW);
  // Voucher numbers are compared only in a single-year period given by numbers; in other periods
  // FromNum and ToNum may hold leftovers without effect. A bound of 0 is open.
  if (ranges && Owner->SingleFY && Owner->PeriodKind == 1) {
    // Has to be the same choice as numColumn(), or the range and the rows before it would be
    // counted by different numberings.
    const QString column = Owner->AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept");
    if (FromNum != 0)
      AddAndCondition(text, QStringLiteral("%1 >= %2").arg(column).arg(FromNum));
    if (ToNum != 0)
      AddAndCondition(text, QStringLiteral("%1 <= %2").arg(column).arg(ToNum));
  }
  if (kindsAndStates) {
    // The power of two turns the voucher's kind into its bit. With KindSet 3, kind 1 gives 2 & 3 =
    // 2 and passes, while kind 2 gives 4 & 3 = 0 and does not. An empty set lets nothing through.
    if (KindSet != ArtKindAll)
      AddAndCondition(text, cond("Power(2, art_Kind) & %1 <> 0", KindSet));
    // Tests the reduced set, not StateSet. Mask 14, everything but drafts, gets a plain
    // comparison, the full set needs no condition, and another mask such as 6 is tested bit by
    // bit.
    const int states = EffectiveStates();
    if (states == 14)
      AddAndCondition(text, QStringLiteral("art_State <> 0"));
    else if (states != ArtStateAll)
      AddAndCondition(text, cond("Power(2, art_State) & %1 <> 0", states));
  }
  return text;
}

// ---- construction and copying ----

TArtParams::TArtParams(TLimit limit) : LimitToUsableSW(limit == LimitToUsable) {
  // Without an application object the fields keep their defaults and the slots are created but not
  // initialised. This lets an object exist before there is an application to ask.
  TAccCltApp* a = AccCltApp();
  bool drafts = false;
  if (a) {
    TSettings* s = a->GetSettings();
    SingleFY = !s->ArtParamsAllFYs;
    AllDepts = s->GetArtParamsAllDepts();
    drafts = s->ArtParamsIncludeDraft;
    Dept = a->GetUserInf().Dept;
    FYDate = a->SysInf().CurFYStart;
  }
  for (int n = 0; n < ArtSWSlotCount; ++n) {
    slots_[size_t(n)] = std::make_unique<TSWArtParams>(this, n);
    // No slot has number -1, so no software kind is treated as the home one here; the SetupFor
    // methods can choose one later.
    if (a)
      slots_[size_t(n)]->Init(-1, drafts);
  }
}

TArtParams::~TArtParams() = default;

// Copies the slots' values into this object's own slots, so their Owner remains this object.
// LimitToUsableSW is not taken over, which is why the copying builders pass it to the constructor.
// A new field needs its line here, or those builders would work with its default.
void TArtParams::Assign(const TArtParams& s) {
  SingleFY = s.SingleFY;
  PeriodKind = s.PeriodKind;
  Month = s.Month;
  FromDate = s.FromDate;
  ToDate = s.ToDate;
  FirstFY = s.FirstFY;
  MultiYearStart = s.MultiYearStart;
  FYDate = s.FYDate;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
  OpeningSpecial = s.OpeningSpecial;
  HasAcc = s.HasAcc;
  AccKey = s.AccKey;
  AccCode = s.AccCode;
  AccName = s.AccName;
  AccIsGroup = s.AccIsGroup;
  DetLevels = s.DetLevels;
  Untotalize = s.Untotalize;
  ReportTime = s.ReportTime;
  CnvCurr = s.CnvCurr;
  CnvRate = s.CnvRate;
  CnvCurrUnit = s.CnvCurrUnit;
  for (int n = 0; n < ArtSWSlotCount; ++n) {
    TSWArtParams& d = SWParams(n);
    const TSWArtParams& from = s.SWParams(n);
    d.FromNum = from.FromNum;
    d.ToNum = from.ToNum;
    d.KindSet = from.KindSet;
    d.StateSet = from.StateSet;
    d.VerifiedAsOwn = from.VerifiedAsOwn;
  }
}

// Keeps the end of the source's period and opens its start. A number range loses its lower
// numbers, one month (2) becomes everything up to that month's end (3), and a date range loses its
// first date. Periods 0 and 3 already begin with the year.
void TArtParams::AssignCumulative(const TArtParams& source) {
  Assign(source);
  if (!SingleFY) {
    FromDate = fyStartOfFirstFY();
    return;
  }
  // Only single-year periods get here; the range over several years was moved back to the start of
  // FirstFY above.
  switch (PeriodKind) {
    case 1:
      for (auto& slot : slots_)
        slot->FromNum = 0;
      break;
    case 2: PeriodKind = 3; break;
    case 4: FromDate = 0; break;
    default: break;
  }
}

// Narrows a copy of source either to its opening vouchers or to the given dates. With openingOnly
// the two dates are not used.
void TArtParams::AssignPart(const TArtParams& source, bool openingOnly, TDateTime fromDate, TDateTime toDate) {
  Assign(source);
  if (openingOnly) {
    for (auto& slot : slots_)
      slot->KindSet = 1 << ArtKindOpening;
    // Ends the range with its first year, so the opening vouchers of later years stay out.
    if (!SingleFY)
      ToDate = firstYearEnd();
    return;
  }
  // The first year's end of the source's range decides whether the part
  // still holds its opening vouchers.
  const TDateTime firstEnd = firstYearEnd();
  // firstYearEnd() reads FromDate, so its result had to be taken before this assignment.
  FromDate = fromDate;
  ToDate = toDate;
  // Opening vouchers are dropped when they are shown apart, or when a part of a several-year range
  // starts after the first year. A part starting on firstEnd itself still keeps them.
  if (OpeningSpecial || (!SingleFY && fromDate > firstEnd))
    for (auto& slot : slots_)
      slot->KindSet &= ~(1 << ArtKindOpening);
  // Cleared last, because the test above needs the source's value. From here on the two dates
  // bound the part, whatever PeriodKind says.
  SingleFY = false;
}

void TArtParams::SetupForYear(int homeSW, bool allDepts, bool noDrafts, int dept, TDateTime date,
                              TDateTime endDate) {
  // Only the current fiscal year is read as a single year; another one becomes a date range from
  // date to endDate.
  SingleFY = date == App().SysInf().CurFYStart;
  if (SingleFY) {
    PeriodKind = 0;
  } else {
    FromDate = date;
    ToDate = endDate;
  }
  AllDepts = allDepts;
  Dept = dept;
  for (auto& slot : slots_)
    slot->Init(homeSW, !noDrafts);
  ReportTime = Now();
  FYDate = date;
  DetLevels = 31;
}

// Reduces the selection to one software kind. In a single year, one number is enough to make it a
// number range: fromNum 0 with toNum 20 gives PeriodKind 1 with an open start.
void TArtParams::SetupForSW(int sw, bool singleFY, int states, int kinds, int dept, bool allDepts,
                            TDateTime fromDate, TDateTime toDate, int fromNum, int toNum) {
  SingleFY = singleFY;
  Dept = dept;
  AllDepts = allDepts;
  if (!SingleFY) {
    FromDate = fromDate;
    ToDate = toDate;
  } else if (fromNum != 0 || toNum != 0) {
    PeriodKind = 1;
  } else {
    PeriodKind = 0;
  }
  // An empty StateSet makes a slot inactive, so after this loop only the slot filled below can
  // take part.
  for (auto& slot : slots_) {
    slot->VerifiedAsOwn = false;
    slot->StateSet = 0;
    slot->KindSet = 0;
    slot->FromNum = 0;
    slot->ToNum = 0;
  }
  TSWArtParams& chosen = SWParams(sw);
  chosen.VerifiedAsOwn = true;
  chosen.KindSet = kinds;
  // State 3 is kept for slot 0 only: states 15 becomes 7 for another software kind.
  chosen.StateSet = sw == 0 ? states : states & ~(1 << 3);
  if (SingleFY && PeriodKind == 1) {
    chosen.FromNum = fromNum;
    chosen.ToNum = toNum;
  }
  ReportTime = Now();
  FYDate = App().SysInf().CurFYStart;
  DetLevels = 31;
}

// Selects the whole fiscal year of one voucher. Drafts are included only when the voucher is
// itself a draft (state 0), since it would otherwise be missing from its own selection.
void TArtParams::SetupForArt(int sw, bool allDepts, int dept, int artState, TDateTime fyStart, TDateTime fyEnd) {
  const bool currentFY = fyStart == App().SysInf().CurFYStart;
  const int states = artState == 0 ? ArtStateAll : ArtStateAll & ~1;
  SetupForSW(sw, currentFY, states, ArtKindAll, dept, allDepts, fyStart, fyEnd, 0, 0);
  // SetupForSW has just set the current year's start, so this must come after it.
  FYDate = fyStart;
}

// Keeps the key even when the account is not found; HasAcc tells whether it can be used. A key of
// 0 or less is not looked up. An account with child digits counts as a group, which AddAccWhere
// matches by code prefix.
void TArtParams::SetAccKey(int key) {
  AccKey = key;
  int level = 0, childDigits = 0, dept = 0;
  bool deptFree = false;
  HasAcc = key > 0 && App().GetAccInf(key, AccCode, level, childDigits, dept, AccName, deptFree);
  AccIsGroup = HasAcc && childDigits > 0;
  if (!HasAcc) {
    AccCode.clear();
    AccName.clear();
  }
}

// ---- queries ----

TSWArtParams& TArtParams::SWParams(int index) const {
  // Throws instead of indexing out of bounds. The method is const yet hands out a slot that can be
  // changed, because a const unique_ptr does not make its object const.
  if (index < 0 || index >= ArtSWSlotCount)
    throw ERangeError(QStringLiteral("Software kind slot %1 out of range").arg(index));
  return *slots_[size_t(index)];
}

// One bit for each active software kind: slots 0 and 2 give 1 + 4 = 5.
int TArtParams::ActiveSWMask() const {
  int mask = 0;
  for (const auto& slot : slots_)
    if (slot->IsActive())
      mask |= 1 << slot->SW;
  return mask;
}

// Takes in inactive slots too, unlike ActiveSWMask.
int TArtParams::VerifiedAsOwnMask() const {
  int mask = 0;
  for (const auto& slot : slots_)
    if (slot->VerifiedAsOwn)
      mask |= 1 << slot->SW;
  return mask;
}

// Answers true for no active slot as well, with index -1, so a caller must test the index too.
// With several active slots it answers false and index holds the last of them.
bool TArtParams::GetSingleSW(int& index) const {
  index = -1;
  int count = 0;
  for (const auto& slot : slots_)
    if (slot->IsActive()) {
      index = slot->SW;
      ++count;
    }
  return count <= 1;
}

bool TArtParams::HasDrafts() const {
  for (const auto& slot : slots_)
    if (slot->IsActive() && (slot->StateSet & 1))
      return true;
  return false;
}

QString TArtParams::GetTransesBySWSource() const {
  return QStringLiteral("zsf_TransesBySW(%1)").arg(VerifiedAsOwnMask());
}

// ---- helpers ----

void TArtParams::monthDates(TDateTime& first, TDateTime& last) const {
  App().SysInf().GetMonthRange(Month, FYDate, first, last);
}

QString TArtParams::fiscalYearCond() const {
  QString c;
  App().GetFiscalYearArtCond(c);
  return c;
}

TDateTime TArtParams::fyStartOfFirstFY() const { return App().SysInf().GetFiscalYearStart(FirstFY); }

// The last day of the fiscal year in which the range starts: when the next year starts on day 500,
// the answer is 499. It may lie after ToDate.
TDateTime TArtParams::firstYearEnd() const {
  const TSysInf& inf = App().SysInf();
  // An open start is the range's own start.
  const TDateTime from = FromDate > 0 ? FromDate : GetStartDate();
  return inf.NextFiscalYearStart(inf.GetFiscalYearStartOf(from)) - 1;
}

QString TArtParams::numColumn() const { return AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"); }

int TArtParams::deptArg() const { return AllDepts ? -1 : Dept; }

// ---- WHERE builders ----

void TArtParams::AddMonthWhere(QString& where) const {
  // Period 2 gets both ends of the month. Period 3 gets only the last day, and its start comes
  // from the fiscal year condition that AddPeriodWhere adds.
  TDateTime first, last;
  monthDates(first, last);
  if (PeriodKind == 2)
    AddAndCondition(where, dateCond("art_Date", ">=", first));
  AddAndCondition(where, dateCond("art_Date", "<=", last));
}

void TArtParams::AddDateRangeWhere(QString& where) const {
  if (FromDate != 0)
    AddAndCondition(where, dateCond("art_Date", ">=", FromDate));
  if (ToDate != 0)
    AddAndCondition(where, dateCond("art_Date", "<=", ToDate));
}

void TArtParams::AddDeptWhere(QString& where) const {
  if (!AllDepts)
    AddAndCondition(where, cond("art_Dept = %1", Dept));
}

// Each active slot brings its own range, kinds and states, and the slots are joined by "or", so
// one kind's number range does not limit another's vouchers.
void TArtParams::AddSWWhere(QString& where, bool ranges, bool kindsAndStates) const {
  QString any;
  for (const auto& slot : slots_)
    if (slot->IsActive())
      AddOrCondition(any, slot->AsSQL(ranges, kindsAndStates));
  // No active software kind: no voucher at all.
  AddAndCondition(where, any.isEmpty() ? QStringLiteral("art_Num < 0") : any);
}

// Period 1 adds no date here: its number ranges arrive with the software kinds in the last step,
// which passes ranges as true.
void TArtParams::AddPeriodWhere(QString& where) const {
  if (SingleFY) {
    if (PeriodKind == 2 || PeriodKind == 3)
      AddMonthWhere(where);
    else if (PeriodKind == 4)
      AddDateRangeWhere(where);
    AddAndCondition(where, fiscalYearCond());
  } else {
    AddDateRangeWhere(where);
  }
  AddDeptWhere(where);
  AddSWWhere(where, true, true);
}

void TArtParams::AddTotalStateWhere(QString& where) const {
  if (Untotalize) {
    AddAndCondition(where, QStringLiteral("tr_TotalState = 0"));
    return;
  }
  // Slot 0 is left out of the mask, so only the other software kinds can call for the long form
  // below.
  const int mask = VerifiedAsOwnMask() & ~1;
  // With no owner system's verified vouchers read as its own, the test of
  // the mask holds for every line, so a line reads exactly when it has no
  // parent: the short form spares the database the test on every line. The
  // owner's null test keeps out, as the long form does, a row with no line
  // at all (the empty side of an outer join).
  if (mask == 0) {
    AddAndCondition(where, QStringLiteral("(tr_ParentKey is null) and (tr_OwnerSW is not null)"));
    return;
  }
  // With mask 4, a line of owner 2 is read when it has a parent, or when it has none and its total
  // state is 0. A line of owner 1 gives 2 & 4 = 0 and is read exactly when it has no parent,
  // whatever its total state.
  AddAndCondition(where, QStringLiteral("((tr_ParentKey is null) and (tr_TotalState = 0)) or ((tr_ParentKey is null) "
                                        "and (Power(2, tr_OwnerSW) & %1 = 0)) or ((tr_ParentKey is not null) and "
                                        "(Power(2, tr_OwnerSW) & %1 <> 0))")
                             .arg(mask));
}

void TArtParams::AddArtWhere(QString& where) {
  AddPeriodWhere(where);
  AddTotalStateWhere(where);
}

void TArtParams::AddAccWhere(QString& where) const {
  if (!HasAcc)
    return;
  // A group takes in the accounts whose code begins with its own, so the query must join the
  // accounts under the alias ac. A single account needs only its key.
  if (AccIsGroup)
    AddAndCondition(where, SqlLikePrefix(QStringLiteral("ac.acc_Code"), AccCode));
  else
    AddAndCondition(where, cond("tr_AccKey = %1", AccKey));
}

// Changes this object's own slots, and the change stays for later calls. Separate opening amounts
// need the opening vouchers in the set; over several years only kinds 0 and 1 remain, so 15
// becomes 3.
void TArtParams::PrepareKinds() {
  for (auto& slot : slots_) {
    if (OpeningSpecial)
      slot->KindSet |= 1 << ArtKindOpening;
    if (!SingleFY)
      slot->KindSet &= 3;
  }
}

void TArtParams::SetKindsNormalAndOpening() {
  for (auto& slot : slots_)
    slot->KindSet = 3;
}

// Over several years, opening vouchers are accepted only up to the end of the first. A later
// year's opening would repeat balances already made up by the vouchers before it.
void TArtParams::AddArtWhereOpeningOnce(QString& where) {
  PrepareKinds();
  AddArtWhere(where);
  if (!SingleFY)
    AddAndCondition(where, QStringLiteral("(art_Kind <> 1) or (art_Date <= %1)").arg(SqlDate(firstYearEnd())));
}

void TArtParams::AddTransWhere(QString& where) const {
  // The kinds are adjusted on a copy, so building the condition leaves this object's own sets as
  // they were.
  TArtParams copy(LimitToUsableSW ? LimitToUsable : NoLimit);
  copy.Assign(*this);
  const bool openingOnce = !SingleFY && OpeningSpecial;
  if (openingOnce)
    for (auto& slot : copy.slots_)
      slot->KindSet = (slot->KindSet & 3) | (1 << ArtKindOpening);
  copy.AddArtWhere(where);
  if (openingOnce)
    AddAndCondition(where, QStringLiteral("(art_Kind <> 1) or (art_Date <= %1)").arg(SqlDate(firstYearEnd())));
}

// Differs from AddTransWhere in adjusting the kinds and limiting the opening vouchers for each
// range over several years, not only when OpeningSpecial is set.
void TArtParams::AddDateLedgerWhere(QString& where) const {
  TArtParams copy(LimitToUsableSW ? LimitToUsable : NoLimit);
  copy.Assign(*this);
  copy.PrepareKinds();
  copy.AddArtWhere(where);
  if (!SingleFY)
    AddAndCondition(where, QStringLiteral("(art_Kind <> 1) or (art_Date <= %1)").arg(SqlDate(firstYearEnd())));
}

// Over several years with OpeningSpecial the closing kind is removed from this object's own slots,
// so later conditions built from it lack that kind too. The start of FirstFY is added as a second
// lower limit beside FromDate.
void TArtParams::AddArtWhereExclOpening(QString& where) {
  if (!SingleFY && OpeningSpecial)
    for (auto& slot : slots_)
      slot->KindSet &= ~(1 << ArtKindClosing);
  AddArtWhere(where);
  if (!SingleFY)
    AddAndCondition(where, dateCond("art_Date", ">=", fyStartOfFirstFY()));
  if (OpeningSpecial)
    AddAndCondition(where, QStringLiteral("art_Kind <> 1"));
}

// Only slots with a first number have anything before it. If slot 0 starts at 100 and slot 2 is
// open, the condition asks for numbers below 100 of slot 0 and for nothing of slot 2. The answer
// is false when no slot has such a bound.
bool TArtParams::AddBeforeNumWhere(QString& where) const {
  QString any;
  for (const auto& slot : slots_)
    if (slot->IsActive() && slot->FromNum > 0) {
      QString t = cond("(art_OwnerSW = %1)", slot->SW);
      AddAndCondition(t, QStringLiteral("%1 < %2").arg(numColumn()).arg(slot->FromNum));
      AddOrCondition(any, t);
    }
  AddAndCondition(where, any);
  return !any.isEmpty();
}

bool TArtParams::AddUpToNumWhere(QString& where) const {
  // A software kind whose range is open at the end keeps all its vouchers:
  // leaving it out would drop its rows from a total up to the period's end.
  QString any;
  bool bounded = false;
  for (const auto& slot : slots_) {
    if (!slot->IsActive())
      continue;
    QString t = cond("(art_OwnerSW = %1)", slot->SW);
    if (slot->ToNum > 0) {
      AddAndCondition(t, QStringLiteral("%1 <= %2").arg(numColumn()).arg(slot->ToNum));
      bounded = true;
    }
    AddOrCondition(any, t);
  }
  // With no last number anywhere there is no bound to state, and where stays as it was. If slot 0
  // ends at 50 and slot 2 is open, both are joined: slot 0 up to 50, slot 2 whole.
  if (!bounded)
    return false;
  AddAndCondition(where, any);
  return true;
}

bool TArtParams::AddBeforeMonthWhere(QString& where) const {
  // Nothing of the year lies before its first month.
  if (Month <= 0)
    return false;
  TDateTime first, last;
  monthDates(first, last);
  AddAndCondition(where, dateCond("art_Date", "<", first));
  return true;
}

bool TArtParams::AddUpToMonthWhere(QString& where) const {
  // The first month (0) has an end too.
  if (Month < 0)
    return false;
  TDateTime first, last;
  monthDates(first, last);
  AddAndCondition(where, dateCond("art_Date", "<=", last));
  return true;
}

bool TArtParams::AddBeforeDateWhere(QString& where) const {
  if (FromDate <= 0)
    return false;
  AddAndCondition(where, dateCond("art_Date", "<", FromDate));
  return true;
}

bool TArtParams::AddUpToDateWhere(QString& where) const {
  if (ToDate <= 0)
    return false;
  AddAndCondition(where, dateCond("art_Date", "<=", ToDate));
  return true;
}

bool TArtParams::AddOpeningWhere(QString& where) const {
  // Builds on a copy and hands it back only at the end, so an answer of false leaves the caller's
  // text unchanged.
  QString w = where;
  if (SingleFY) {
    bool added = false;
    switch (PeriodKind) {
      case 1: added = AddBeforeNumWhere(w); break;
      case 2: added = AddBeforeMonthWhere(w); break;
      case 4: added = AddBeforeDateWhere(w); break;
      // Periods 0 and 3 begin with the fiscal year, so nothing of the year lies before them.
      default: break;
    }
    if (!added)
      return false;
    AddAndCondition(w, fiscalYearCond());
  } else if (!AddBeforeDateWhere(w)) {
    return false;
  }
  AddDeptWhere(w);
  // The ranges are left out: their lower number would contradict the condition for the numbers
  // before it.
  AddSWWhere(w, false, true);
  AddAndCondition(w, QStringLiteral("tr_TotalState = 0"));
  where = w;
  return true;
}

// Selects the rows before the period and, with OpeningSpecial, the opening vouchers of the single
// or first year, even those not dated before the period. Unlike AddOpeningWhere, it also limits a
// range over several years to the start of FirstFY.
bool TArtParams::AddOpeningRowsWhere(QString& where) const {
  QString c;
  if (SingleFY) {
    switch (PeriodKind) {
      case 1: AddBeforeNumWhere(c); break;
      case 2: AddBeforeMonthWhere(c); break;
      case 4: AddBeforeDateWhere(c); break;
      default: break;
    }
    // Added only to an existing bound; on its own the year condition would pass the whole year off
    // as lying before the period.
    if (!c.isEmpty())
      AddAndCondition(c, fiscalYearCond());
  } else {
    AddBeforeDateWhere(c);
    if (!c.isEmpty())
      AddAndCondition(c, dateCond("art_Date", ">=", fyStartOfFirstFY()));
  }
  if (OpeningSpecial) {
    QString o = QStringLiteral("(art_Kind = 1)");
    if (SingleFY) {
      AddAndCondition(o, fiscalYearCond());
    } else {
      const TDateTime start = fyStartOfFirstFY();
      AddAndCondition(o, dateCond("art_Date", ">=", start));
      AddAndCondition(o, dateCond("art_Date", "<=", App().SysInf().NextFiscalYearStart(start) - 1));
    }
    // An opening voucher is kept out of the first branch so that it has to meet the year limits of
    // the second, even when it is dated before the period.
    c = c.isEmpty() ? o : QStringLiteral("((%1) and (art_Kind <> 1)) or (%2)").arg(c, o);
  }
  if (c.isEmpty())
    return false;
  AddAndCondition(where, c);
  AddDeptWhere(where);
  AddSWWhere(where, false, true);
  AddAndCondition(where, QStringLiteral("tr_TotalState = 0"));
  return true;
}

// Selects from the start of the year, or of FirstFY, to the end of the period, so the rows hold
// both the period and what precedes it. PrepareKinds changes the slots and must come before
// AddSWWhere reads them.
void TArtParams::AddUpToEndWhere(QString& where) {
  AddDeptWhere(where);
  PrepareKinds();
  AddSWWhere(where, false, true);
  AddTotalStateWhere(where);
  if (SingleFY) {
    AddAndCondition(where, fiscalYearCond());
    QString bound;
    switch (PeriodKind) {
      case 1: AddUpToNumWhere(bound); break;
      // A period up to a month's end ends there as well.
      case 2:
      case 3: AddUpToMonthWhere(bound); break;
      case 4: AddUpToDateWhere(bound); break;
      default: break;
    }
    // Opening vouchers are let past the bound, even when dated after it. Without a bound nothing
    // is added, since the "or" would then stand alone and shut out the other vouchers.
    if (OpeningSpecial && !bound.isEmpty())
      AddOrCondition(bound, QStringLiteral("art_Kind = 1"));
    AddAndCondition(where, bound);
    return;
  }
  const TDateTime start = fyStartOfFirstFY();
  AddAndCondition(where, dateCond("art_Date", ">=", start));
  if (OpeningSpecial) {
    // Ordinary vouchers are limited by ToDate, opening vouchers by the end of the first year, so
    // each kind has its own upper limit.
    QString x = QStringLiteral("(art_Kind <> 1)");
    if (ToDate > 0)
      AddAndCondition(x, dateCond("art_Date", "<=", ToDate));
    AddOrCondition(x, QStringLiteral("(art_Kind = 1) and (art_Date <= %1)")
                          .arg(SqlDate(App().SysInf().NextFiscalYearStart(start) - 1)));
    AddAndCondition(where, x);
  } else if (ToDate > 0) {
    AddAndCondition(where, dateCond("art_Date", "<=", ToDate));
  }
}

// The condition for rows before the period, empty when the period has no lower bound. The fiscal
// year is not part of it, so the surrounding query must set that limit.
QString TArtParams::periodBeforeBound() const {
  QString c;
  if (SingleFY) {
    switch (PeriodKind) {
      case 1: AddBeforeNumWhere(c); break;
      case 2: AddBeforeMonthWhere(c); break;
      case 4: AddBeforeDateWhere(c); break;
      default: break;
    }
  } else {
    AddBeforeDateWhere(c);
  }
  return c;
}

// Splits a line's debit and credit into opening, before and period. With OpeningSpecial the last
// two exclude kind 1, so an opening voucher counts once, in the opening part. A part that does not
// apply is exactly "0", the text GetAmountSumExprs looks for.
TArtParams::TAmountSumExprs TArtParams::GetAmountLineExprs() const {
  const QString deb = QStringLiteral("tr_Deb"), cre = QStringLiteral("tr_Cre");
  auto when = [](const QString& c, const QString& column) {
    return QStringLiteral("case when %1 then %2 else 0 end").arg(c, column);
  };
  TAmountSumExprs e;
  e.OpeningDeb = e.OpeningCre = e.BeforeDeb = e.BeforeCre = QStringLiteral("0");
  if (OpeningSpecial) {
    e.OpeningDeb = when(QStringLiteral("(art_Kind = 1)"), deb);
    e.OpeningCre = when(QStringLiteral("(art_Kind = 1)"), cre);
  }
  // Nothing lies before a period without a lower bound.
  QString before = periodBeforeBound();
  if (!before.isEmpty()) {
    if (OpeningSpecial)
      AddAndCondition(before, QStringLiteral("art_Kind <> 1"));
    e.BeforeDeb = when(before, deb);
    e.BeforeCre = when(before, cre);
  }
  QString period;
  if (OpeningSpecial)
    AddAndCondition(period, QStringLiteral("art_Kind <> 1"));
  if (SingleFY) {
    switch (PeriodKind) {
      // Only the number ranges matter here; kinds and states are left to the query's own
      // condition.
      case 1: AddSWWhere(period, true, false); break;
      case 2: AddMonthWhere(period); break;
      case 4: AddDateRangeWhere(period); break;
      // Period 3 gets no condition, so the month's end must come from the query, as
      // AddUpToEndWhere adds it.
      default: break;
    }
  } else {
    AddDateRangeWhere(period);
  }
  e.PeriodDeb = period.isEmpty() ? deb : when(period, deb);
  e.PeriodCre = period.isEmpty() ? cre : when(period, cre);
  return e;
}

TArtParams::TAmountSumExprs TArtParams::GetAmountSumExprs() const {
  TAmountSumExprs e = GetAmountLineExprs();
  // The constant "0" stays bare, and only the parts that read a column are put into a sum.
  for (QString* x : {&e.OpeningDeb, &e.OpeningCre, &e.BeforeDeb, &e.BeforeCre, &e.PeriodDeb, &e.PeriodCre})
    if (*x != QLatin1String("0"))
      *x = QStringLiteral("sum(%1)").arg(*x);
  return e;
}

// ---- dates ----

TDateTime TArtParams::GetStartDate() const {
  // For a number range the answer is 0, as its dates depend on the vouchers; GetNumRangeDates
  // looks them up. Periods 0 and 3 fall to the year's start.
  if (SingleFY) {
    switch (PeriodKind) {
      case 1: return 0;
      case 2: {
        TDateTime first, last;
        monthDates(first, last);
        return first;
      }
      case 4:
        if (FromDate != 0)
          return FromDate;
        return FYDate;
      default: return FYDate;
    }
  }
  if (FromDate != 0)
    return FromDate;
  if (MultiYearStart == 1)
    return fyStartOfFirstFY();
  return App().SysInf().StartDate;
}

TDateTime TArtParams::GetEndDate() const {
  // An open end is the date of the last voucher, which may cost a request; GetLastArtDateInFY
  // keeps it within the fiscal year. A number range answers 0 here too.
  if (!SingleFY)
    return ToDate != 0 ? ToDate : GetLastArtDate();
  switch (PeriodKind) {
    case 1: return 0;
    case 2:
    case 3: {
      TDateTime first, last;
      monthDates(first, last);
      return last;
    }
    case 4:
      if (ToDate != 0)
        return ToDate;
      return GetLastArtDateInFY();
    default: return GetLastArtDateInFY();
  }
}

TDateTime TArtParams::GetDayBeforeStart() const {
  const TDateTime s = GetStartDate();
  // An unknown start stays 0 and does not become day -1.
  return s > 0 ? s - 1 : 0;
}

TDateTime TArtParams::GetFirstFYStart() const {
  if (MultiYearStart != 1)
    return 0;
  return SingleFY ? App().SysInf().CurFYStart : fyStartOfFirstFY();
}

namespace {

// The answers kept while a TArtLastDatesOnce lives; null: none lives.
using TLastDateQuestion = std::tuple<int, int, TDateTime, TDateTime>;
std::map<TLastDateQuestion, TDateTime>* lastDatesKept = nullptr;

// Without a kept map each call is a request. With one, the four values together form the key, so a
// changed department or software mask asks again.
TDateTime lastArtDate(int dept, int swMask, TDateTime from, TDateTime to) {
  if (!lastDatesKept)
    return TVivURParams::App().GetLastArtDateBetween(dept, swMask, from, to);
  const TLastDateQuestion q{dept, swMask, from, to};
  const auto it = lastDatesKept->find(q);
  if (it != lastDatesKept->end())
    return it->second;
  const TDateTime last = TVivURParams::App().GetLastArtDateBetween(dept, swMask, from, to);
  // Stored only once the request has returned, so a request that throws leaves no answer behind.
  // An answer of 0 is kept like any other.
  lastDatesKept->emplace(q, last);
  return last;
}

}  // namespace

// The one that finds no map creates it and alone deletes it, so it has to outlive the nested ones,
// as scoped objects do.
TArtLastDatesOnce::TArtLastDatesOnce() : outermost_(!lastDatesKept) {
  if (outermost_)
    lastDatesKept = new std::map<TLastDateQuestion, TDateTime>();
}

TArtLastDatesOnce::~TArtLastDatesOnce() {
  if (!outermost_)
    return;
  delete lastDatesKept;
  lastDatesKept = nullptr;
}

// The two zeros leave the dates open, so the search covers the vouchers of any year.
TDateTime TArtParams::GetLastArtDate() const { return lastArtDate(deptArg(), ActiveSWMask(), 0, 0); }

TDateTime TArtParams::GetLastArtDateInFY() const {
  const TDateTime next = App().SysInf().NextFiscalYearStart(FYDate);
  return lastArtDate(deptArg(), ActiveSWMask(), FYDate, next - 1);
}

// Finds the earliest first date and the latest last date over the active slots. First numbers
// dated on days 120 and 100 give start 100. A number that is not found is passed over.
void TArtParams::GetNumRangeDates(TDateTime& start, TDateTime& end) const {
  start = end = 0;
  bool openStart = false, openEnd = false;
  const TDateTime fyEnd = App().SysInf().NextFiscalYearStart(FYDate) - 1;
  for (const auto& slot : slots_) {
    if (!slot->IsActive())
      continue;
    int key;
    TDateTime date;
    QString desc;
    if (slot->FromNum == 0)
      openStart = true;
    else if (App().FindArtByNum(slot->FromNum, FYDate, fyEnd, slot->SW, Dept, AllDepts, key, date, desc) &&
             (start == 0 || date < start))
      start = date;
    if (slot->ToNum == 0)
      openEnd = true;
    else if (App().FindArtByNum(slot->ToNum, FYDate, fyEnd, slot->SW, Dept, AllDepts, key, date, desc) &&
             date > end)
      end = date;
  }
  // One slot with an open end opens that end for the whole selection, so this is applied after the
  // loop, over whatever dates the other slots gave.
  if (openStart)
    start = 0;
  if (openEnd)
    end = 0;
}

// Replaces open ends by real dates: 0 from the period means open until the limits below are
// applied.
void TArtParams::GetEffectiveDates(TDateTime& start, TDateTime& end) const {
  const TSysInf& inf = App().SysInf();
  if (SingleFY) {
    switch (PeriodKind) {
      case 1: GetNumRangeDates(start, end); break;
      case 2: monthDates(start, end); break;
      case 3: {
        TDateTime first;
        monthDates(first, end);
        start = 0;
        break;
      }
      case 4:
        start = FromDate;
        end = ToDate;
        break;
      default: start = end = 0; break;
    }
    const TDateTime yearEnd = inf.NextFiscalYearStart(FYDate) - 1;
    // An open start of 0 rises to the year's first day, and an open or later end drops to its
    // last. In a year from day 100 to 464, open dates become 100 and 464; with the last voucher on
    // day 300, the end below becomes 300.
    start = std::max(start, FYDate);
    if (end == 0 || end > yearEnd)
      end = yearEnd;
  } else {
    start = std::max(FromDate, inf.StartDate);
    end = ToDate;
  }
  // Looks across the years, not only in FYDate's, so in an earlier year the year's end can remain
  // the limit.
  const TDateTime last = GetLastArtDate();
  if (end == 0 || end > last)
    end = last;
}

// ---- texts ----

QString TArtParams::GetSWRangeText(int sw, bool withDates) const {
  const TSWArtParams& slot = SWParams(sw);
  TAccCltApp& a = App();
  const TDateTime fyEnd = a.SysInf().NextFiscalYearStart(FYDate) - 1;
  int minNum = 0, maxNum = 0;
  TDateTime firstDate = 0, lastDate = 0;
  // The stored number range is asked for only when an end is open; given numbers are looked up one
  // by one below.
  if (slot.FromNum == 0 || slot.ToNum == 0)
    a.GetArtNumRange(AllDepts, Dept, FYDate, fyEnd, 1 << sw, minNum, maxNum, firstDate, lastDate);
  // Words one end of the range. A given number takes its date from its voucher, or is shown as not
  // found; 0 takes the lowest or highest existing number. If that is 0 too, the text without dates
  // falls back to the words for beginning and end.
  auto end = [&](int given, bool isEnd) {
    int num = given;
    TDateTime date = isEnd ? lastDate : firstDate;
    if (given != 0) {
      int key;
      QString desc;
      if (!a.FindArtByNum(given, FYDate, fyEnd, sw, Dept, AllDepts, key, date, desc))
        return QStringLiteral("شماره %1 (يافت نشد)").arg(given);
    } else {
      num = isEnd ? maxNum : minNum;
    }
    if (withDates)
      return FormatArtNumDate(num, isEnd, date);
    return num != 0 ? QString::number(num) : (isEnd ? QStringLiteral("انتها") : QStringLiteral("ابتدا"));
  };
  return QStringLiteral("از %1 تا %2").arg(end(slot.FromNum, false), end(slot.ToNum, true));
}

QString TArtParams::GetPeriodText() const {
  TAccCltApp& a = App();
  const TSysInf& inf = a.SysInf();
  const QString begin = QStringLiteral("ابتدا"), finish = QStringLiteral("انتها");
  // Adds the date in parentheses only when there is one, so an unknown date leaves the bare word.
  auto withDate = [](const QString& word, TDateTime d) {
    return d > 0 ? QStringLiteral("%1 (%2)").arg(word, SolarDateText(d)) : word;
  };
  if (!SingleFY) {
    const QString from = FromDate != 0 ? SolarDateText(FromDate) : withDate(begin, GetStartDate());
    const QString to = ToDate != 0 ? SolarDateText(ToDate) : withDate(finish, GetLastArtDate());
    QString text = QStringLiteral("اسناد چند سال مالي از %1 تا %2").arg(from, to);
    if (MultiYearStart == 1)
      text += QStringLiteral(" - ") + QStringLiteral("با شروع از سال مالي %1").arg(inf.GetFiscalYearText(FirstFY));
    return text;
  }
  const QString year = inf.GetYearText(FYDate);
  switch (PeriodKind) {
    case 0:
      return QStringLiteral("كليه عمليات سال مالي %1 از %2 تا %3").arg(year, begin, withDate(finish, GetLastArtDateInFY()));
    case 1: {
      int sw;
      // GetSingleSW also answers true when nothing is active, so the index is tested as well; -1
      // goes on to the text with the list of names.
      if (GetSingleSW(sw) && sw >= 0)
        return QStringLiteral("اسناد \"%1\" سال مالي %2 %3").arg(a.GetSWName(sw), year, GetSWRangeText(sw, true));
      return QStringLiteral("اسناد سال مالي %1 (نرمافزارهاي %2)").arg(year, GetSWNamesText());
    }
    case 2: return QStringLiteral("اسناد ماه %1").arg(inf.GetMonthText(Month, FYDate));
    case 3: return QStringLiteral("اسناد از ابتداي سال مالي %1 تا انتهاي %2").arg(year, inf.GetMonthText(Month, FYDate));
    // Handles the date range in one year. An open start is shown as the bare word, an open end
    // with the date of the year's last voucher.
    default: {
      const QString from = FromDate != 0 ? SolarDateText(FromDate) : begin;
      const QString to = ToDate != 0 ? SolarDateText(ToDate) : withDate(finish, GetLastArtDateInFY());
      return QStringLiteral("عمليات سال مالي %1 از %2 تا %3").arg(year, from, to);
    }
  }
}

QString TArtParams::GetDeptText() const {
  if (AllDepts)
    return QStringLiteral("اسناد تمام بخشها");
  return QStringLiteral("اسناد بخش \"%1\"").arg(App().GetDeptName(Dept));
}

QString TArtParams::GetAccText() const {
  if (HasAcc)
    return QStringLiteral("عمليات حساب %1 %2").arg(AccCode, AccName);
  return QStringLiteral("عمليات تمام حسابها");
}

// Taking the member as a parameter lets one loop serve KindSet and StateSet. Active slots with 3
// and 4 give 7; inactive ones are left out.
int TArtParams::activeUnion(int TSWArtParams::*set) const {
  int u = 0;
  for (const auto& slot : slots_)
    if (slot->IsActive())
      u |= (*slot).*set;
  return u;
}

QString TArtParams::GetSWKindsText() const {
  return captionsOf(activeUnion(&TSWArtParams::KindSet), ArtKindName).join(QStringLiteral(" + "));
}

QString TArtParams::GetSWStatesText() const {
  return captionsOf(activeUnion(&TSWArtParams::StateSet), ArtStateName).join(QStringLiteral(" + "));
}

QString TArtParams::GetDetLevelsText() const {
  QStringList levels;
  for (int n = 1; n <= 5; ++n)
    if (HasDetLevel(n))
      levels << QString::number(n);
  return levels.join(QStringLiteral(" - "));
}

QString TArtParams::GetBreakdownText() const {
  return Untotalize ? QStringLiteral("رخدادهاي سرجمع، به رخدادهاي جزيي تفكيك شدهاند") : QString();
}

QString TArtParams::GetReportTimeText() const {
  // Converted once, so the date and the time come from the same value.
  const double s = DateTimeToSolar(ReportTime);
  return SolarDateToStr(s) + QStringLiteral(" - ") + SolarTimeToStr(s);
}

QString TArtParams::GetFYText() const { return App().SysInf().GetYearText(FYDate); }

QString TArtParams::GetSWNamesText() const {
  QStringList names;
  for (const auto& slot : slots_)
    if (slot->IsActive())
      names << App().GetSWName(slot->SW);
  return names.join(QStringLiteral("، "));
}

namespace {

// The letters of the set bits, joined; a bit beyond the letters is a
// programming error.
QString lettersOf(int set, const QString& letters, const char* error, const QString& afterVerified = {}) {
  QStringList list;
  // Goes past the letters on purpose: with four letters, a set with bit 4 throws instead of losing
  // that bit silently. The extra mark goes to bit 2 only.
  for (int n = 0; n < 16; ++n) {
    if (!(set & (1 << n)))
      continue;
    if (n >= letters.size())
      throw Exception(QString::fromLatin1(error));
    list << QString(letters[n]) + (n == 2 ? afterVerified : QString());
  }
  return list.join(QStringLiteral("، "));
}

}  // namespace

QString TArtParams::GetSWSummaryText() const {
  // A letter's place is its bit number, so the order must follow the numbering of the kinds and
  // states.
  const QString kindLetters = QStringLiteral("عفخس"), stateLetters = QStringLiteral("پعتن");
  QStringList parts;
  for (const auto& slot : slots_) {
    if (!slot->IsActive())
      continue;
    // Marks state 2 where the slot's verified vouchers are not read as its own, the case in which
    // EffectiveStates drops that state from the SQL.
    const QString verifiedMark = slot->VerifiedAsOwn ? QString() : QStringLiteral(" (ح)");
    QString part = QStringLiteral("(") + App().GetSWName(slot->SW) + QStringLiteral(": [") +
                   lettersOf(slot->StateSet, stateLetters, SBadBalBriefStates, verifiedMark) + QStringLiteral("] - [") +
                   lettersOf(slot->KindSet, kindLetters, SBadBalBriefKinds) + QStringLiteral("]");
    // The brief text gives the range without dates, the detailed one below with them.
    if (SingleFY && PeriodKind == 1)
      part += QStringLiteral(" - [") + GetSWRangeText(slot->SW, false) + QStringLiteral("]");
    parts << part + QStringLiteral(")");
  }
  return parts.join(QStringLiteral(" + "));
}

QString TArtParams::GetSWDetailText() const {
  QStringList lines;
  for (const auto& slot : slots_) {
    if (!slot->IsActive())
      continue;
    QStringList states = captionsOf(slot->StateSet, ArtStateName);
    // Bit 2 being set means its caption is in the list, so indexOf finds a place to replace.
    if (!slot->VerifiedAsOwn && (slot->StateSet & 4)) {
      const QString verified = ArtStateName(2);
      states.replace(states.indexOf(verified), verified + QStringLiteral(" (حسابداري)"));
    }
    QString line = App().GetSWName(slot->SW) + QStringLiteral(": [") + states.join(QStringLiteral(" + ")) +
                   QStringLiteral("] - [") + captionsOf(slot->KindSet, ArtKindName).join(QStringLiteral(" + ")) +
                   QStringLiteral("]");
    if (SingleFY && PeriodKind == 1)
      line += QStringLiteral(" - [") + GetSWRangeText(slot->SW, true) + QStringLiteral("]");
    lines << line;
  }
  return lines.join(QStringLiteral("\r\n"));
}
