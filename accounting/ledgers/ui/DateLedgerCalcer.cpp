/*
 * Turns the day totals of a master into period rows, and works out period boundaries and captions
 * for other callers. A run checks the kind, binds the columns and fixes the report range before it
 * touches a row. It then walks the day rows once per master, adding them to the open period; a
 * date past that period closes it, which writes its row and opens the next. The period sums are
 * cleared at each close, while the running sums go on until the next master. The walk moves
 * forward only, so the day rows must come in date order, opening lines first.
 */
#include "accounting/ledgers/ui/DateLedgerCalcer.h"

#include "accounting/ledgers/ui/DueLedgerCalc_p.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/TransMDCalcer.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <cmath>

namespace {

// Drops the time of day, so that adding 1 and comparing dates work on whole days.
TDateTime day(TDateTime d) { return std::floor(d); }

// Quarters and fiscal years come here, since their boundaries hang on the fiscal year's start; the
// other kinds are reckoned from the date alone.
const TSysInf& sysInf() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: fiscal periods need the application object"));
  return a->SysInf();
}

// The day count matters to dlkDayRuns alone; for other kinds it may be 0.
void checkKind(int kind, int dayCount) {
  if (kind < dlkSolarMonths || kind > dlkDayRuns)
    throw Exception(QStringLiteral("Sys Error: period kind %1 is unknown").arg(kind));
  // A run of no days never reaches the next date.
  if (kind == dlkDayRuns && dayCount < 1)
    throw Exception(u(SDateLedgerNoDayCount));
}

// Solar dates as day numbers of the books' TDateTime.
TDateTime solarDate(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }
// Goes by way of the solar calendar, since solar months differ in length and do not line up with
// Christian ones.
TDateTime addSolarMonths(TDateTime date, int months) {
  return SolarToDateTime(IncSolarMonth(months, DateTimeToSolar(date)));
}

// The Christian month arithmetic: the day kept, clamped to the month.
TDateTime addChristianMonths(TDateTime date, int months) {
  int y, m, d;
  DecodeDate(date, y, m, d);
  // Counts months from year 0, so the carry over a year's end falls out of the division: November
  // 2023 plus 3 gives 24289, which is year 2024, remainder 1, hence February.
  int index = y * 12 + (m - 1) + months;
  y = index / 12;
  m = index % 12 + 1;
  return EncodeDate(y, m, std::min(d, DaysInAMonth(y, m)));
}

// A quarter's three months are counted in the calendar the books are kept in.
TDateTime addFiscalMonths(const TSysInf& inf, TDateTime date, int months) {
  return inf.IsSolar ? addSolarMonths(date, months) : addChristianMonths(date, months);
}

// The three-month boundaries of D's fiscal year: the number of steps from
// the year's start until the boundary passes D, and that boundary.
int quarterOf(TDateTime d, TDateTime& boundary) {
  const TSysInf& inf = sysInf();
  // Each boundary is reckoned from the year's start, not from the boundary before, so a clamped
  // day does not carry on: from 30 November the steps give the end of February and then 30 May,
  // not 28 May.
  const TDateTime start = day(inf.GetFiscalYearStartOf(d));
  int steps = 0;
  // Runs at least once, so the first quarter answers 1. A date on a boundary belongs to the next
  // quarter: with a start of 1 January, 1 April does not pass the first boundary and answers 2
  // with 1 July.
  do {
    ++steps;
    boundary = addFiscalMonths(inf, start, 3 * steps);
  } while (d >= boundary);
  return steps;
}

TDateTime fiscalYearStartOf(TDateTime d) { return day(sysInf().GetFiscalYearStartOf(d)); }

int solarWeekday(TDateTime d) { return SolarDayOfWeek(DateTimeToSolar(d)); }
// Monday 1 ... Sunday 7 (DayOfWeek counts from Sunday).
int isoWeekday(TDateTime d) { return (DayOfWeek(d) + 5) % 7 + 1; }

QString christianShortDate(TDateTime d) { return DateToStr(d); }

}  // namespace

// ---- period tables ----

TDateTime TDateLedgerCalcer::GetFirstPeriodEnd(int kind, int dayCount, TDateTime first) {
  checkKind(kind, dayCount);
  const TDateTime d = day(first);
  int y, m, dd;
  switch (kind) {
    case dlkSolarMonths:
      // The first of the month, a month on and a day back, is the month's last day whatever its
      // length.
      DecodeSolarDate(DateTimeToSolar(d), y, m, dd);
      return addSolarMonths(solarDate(y, m, 1), 1) - 1;
    case dlkChristianMonths: DecodeDate(d, y, m, dd); return EncodeDate(y, m, DaysInAMonth(y, m));
    case dlkSeasons:
      DecodeSolarDate(DateTimeToSolar(d), y, m, dd);
      // The last month of the season that holds m: for m = 5, 4 / 3 * 3 + 3 gives 6. The period
      // ends with that month.
      return addSolarMonths(solarDate(y, (m - 1) / 3 * 3 + 3, 1), 1) - 1;
    case dlkQuarters: {
      TDateTime boundary = 0;
      quarterOf(d, boundary);
      // The boundary is the first day of the next quarter.
      return boundary - 1;
    }
    case dlkDays: return d;
    // Relies on Saturday being 1 and Friday 7, so a Friday ends its own week and a Saturday has
    // six days to go.
    case dlkSaturdayWeeks: return d + 7 - solarWeekday(d);
    case dlkMondayWeeks: return d + 7 - isoWeekday(d);
    // The start date may lie inside the year, so the year's own start is looked up first.
    case dlkFiscalYears: return day(sysInf().NextFiscalYearStart(fiscalYearStartOf(d))) - 1;
    // The first day counts as one of the run: 10 days from the 1st end on the 10th.
    default: return d + dayCount - 1;
  }
}

// Expects lastDate to be a true period end, as the months, seasons, weeks and fiscal years below
// take the day after it for the start of a full period. After 31 January the next month runs from
// 1 February to the day before 1 March.
void TDateLedgerCalcer::GetNextPeriod(int kind, int dayCount, TDateTime lastDate, TDateTime& first, TDateTime& last) {
  checkKind(kind, dayCount);
  first = day(lastDate) + 1;
  const TDateTime d = first;
  switch (kind) {
    case dlkSolarMonths: last = addSolarMonths(d, 1) - 1; break;
    case dlkChristianMonths: last = addChristianMonths(d, 1) - 1; break;
    case dlkSeasons: last = addSolarMonths(d, 3) - 1; break;
    case dlkQuarters: {
      TDateTime boundary = 0;
      // Looked up afresh from the fiscal year that holds the date, so the quarters start over with
      // each new fiscal year.
      quarterOf(d, boundary);
      last = boundary - 1;
      break;
    }
    case dlkDays: last = d; break;
    case dlkSaturdayWeeks:
    case dlkMondayWeeks: last = d + 6; break;
    case dlkFiscalYears: last = day(sysInf().NextFiscalYearStart(d)) - 1; break;
    default: last = d + dayCount - 1; break;
  }
}

void TDateLedgerCalcer::GetPeriodCaptions(int kind, int periodNumber, TDateTime first, TDateTime last, bool showDates,
                                          QString& persian, QString& latin) {
  if (kind < dlkSolarMonths || kind > dlkDayRuns)
    throw Exception(QStringLiteral("Sys Error: period kind %1 is unknown").arg(kind));
  const TDateTime d = day(first), e = day(last);
  const QString rangeFa = u("از %1 تا %2").arg(SolarDateText(d), SolarDateText(e));
  const QString rangeEn = QStringLiteral("From %1 to %2").arg(christianShortDate(d), christianShortDate(e));
  switch (kind) {
    // A solar or Christian month has one text, which serves as both captions; the seasons below do
    // the same.
    case dlkSolarMonths: persian = latin = FormatSolarDateTime(QStringLiteral("mmmm yyyy"), DateTimeToSolar(d)); break;
    case dlkChristianMonths: persian = latin = FormatDateTime(QStringLiteral("mmmm yyyy"), d); break;
    case dlkSeasons: {
      static const char* const seasons[4] = {"بهار", "تابستان", "پاييز", "زمستان"};
      int y, m, dd;
      DecodeSolarDate(DateTimeToSolar(d), y, m, dd);
      // Months 1 to 3 pick the first name, 4 to 6 the second: month 7 gives index 2.
      persian = latin = QStringLiteral("%1 %2").arg(u(seasons[(m - 1) / 3])).arg(y);
      break;
    }
    case dlkQuarters: {
      static const char* const fa[4] = {"سه ماهه اول", "سه ماهه دوم", "سه ماهه سوم", "سه ماهه چهارم"};
      static const char* const en[4] = {"First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter"};
      TDateTime boundary = 0;
      // A fiscal year of more than twelve months keeps the last ordinal.
      const int q = std::min(quarterOf(d, boundary), 4) - 1;
      const QString year = sysInf().GetYearText(fiscalYearStartOf(d));
      persian = QStringLiteral("%1 %2").arg(u(fa[q]), year);
      latin = QStringLiteral("%1 %2").arg(QLatin1String(en[q]), year);
      break;
    }
    case dlkDays:
      persian = SolarDateText(d);
      latin = christianShortDate(d);
      break;
    case dlkSaturdayWeeks:
    case dlkMondayWeeks:
      // The number is the period's place in the report, not a week of the calendar year.
      persian = u("هفته %1").arg(periodNumber);
      latin = QStringLiteral("Week %1").arg(periodNumber);
      break;
    case dlkFiscalYears: {
      const QString year = sysInf().GetYearText(fiscalYearStartOf(d));
      persian = u("سال مالي %1").arg(year);
      latin = QStringLiteral("Financial Year %1").arg(year);
      break;
    }
    default:
      persian = rangeFa;
      latin = rangeEn;
      break;
  }
  // Days and day runs already name their dates. For the others the range tells when a period was
  // cut: a month that the report enters halfway shows the days it really covers.
  if (showDates && kind != dlkDays && kind != dlkDayRuns) {
    persian += QStringLiteral(" - ") + rangeFa;
    latin += QStringLiteral(" - ") + rangeEn;
  }
}

// ---- the run ----

TDateLedgerCalcer::TDateLedgerCalcer(TWaitForm* wait, TDataSet* ledgerRows, TDataSet* dayRows, TDataSet* masters,
                                     int appearance, bool showDates, int dayCount, int kind,
                                     const TArtParams& artParams)
    : wait_(wait),
      rows_(ledgerRows),
      days_(dayRows),
      masters_(masters),
      appearance_(appearance),
      showDates_(showDates),
      dayCount_(dayCount),
      kind_(kind),
      art_(std::make_unique<TArtParams>()) {
  art_->Assign(artParams);
}

// Defined here because the header only declares TArtParams, and the unique_ptr needs the full type
// to delete it.
TDateLedgerCalcer::~TDateLedgerCalcer() = default;

// FieldByName raises on a missing input column, whereas the output columns are looked up by
// FindField and may be absent.
void TDateLedgerCalcer::bindFields() {
  fDeb_ = days_->FieldByName(QStringLiteral("bal_Deb"));
  fCre_ = days_->FieldByName(QStringLiteral("bal_Cre"));
  fLineKind_ = days_->FieldByName(QStringLiteral("tr_LineKind"));
  fDate_ = days_->FieldByName(QStringLiteral("art_Date"));
  out_.Bind(rows_);
}

void TDateLedgerCalcer::Calculate() { run(true); }

void TDateLedgerCalcer::CalculateCurrent() { run(false); }

void TDateLedgerCalcer::run(bool allMasters) {
  checkKind(kind_, dayCount_);
  bindFields();
  // The range is the copied parameters', the same for every master; its
  // end may be a question to the server (the year's last voucher), asked
  // once however many masters are calculated one by one.
  if (!rangeKnown_) {
    rangeFirst_ = day(art_->GetStartDate());
    rangeLast_ = day(art_->GetEndDate());
    rangeKnown_ = true;
  }

  dueledgers::TCalcScope scope(masters_, rows_);
  // A first walk over the masters just adds up their day rows, so that the progress total is known
  // before the work starts.
  total_ = done_ = 0;
  if (allMasters)
    for (masters_->First(); !masters_->Eof(); masters_->Next())
      total_ += days_->RecordCount();
  else
    total_ = days_->RecordCount();
  if (wait_)
    StartWaitCalc(wait_, SCalcFinalProcessing, total_);
  if (allMasters) {
    for (masters_->First(); !masters_->Eof(); masters_->Next())
      calcMaster();
    masters_->First();
  } else {
    calcMaster();
  }
  rows_->First();
}

// Leaves the running sums alone; calcMaster resets those for each master.
void TDateLedgerCalcer::clearPeriod() { periodDeb_ = periodCre_ = Currency(); }

void TDateLedgerCalcer::calcMaster() {
  clearPeriod();
  runDeb_ = runCre_ = Currency();
  periodNumber_ = rowNumber_ = 1;
  const bool apart = art_->OpeningSpecial;
  // Starts in the opening state when openings stand apart, so the first ordinary row brings out
  // the opening row. Without opening lines its sums are zero, and the appearance choice decides
  // whether it is written.
  currentKind_ = apart ? DateLedgerOpeningKey : 0;
  periodFirst_ = rangeFirst_;
  // The first period runs to its natural end unless the report ends sooner.
  periodLast_ = std::min(GetFirstPeriodEnd(kind_, dayCount_, rangeFirst_), rangeLast_);
  for (days_->First(); !days_->Eof(); days_->Next()) {
    // A row with no line kind counts as an ordinary one.
    const int rowKind = apart && !fLineKind_->IsNull() && fLineKind_->AsInteger() == 0 ? DateLedgerOpeningKey : 0;
    if (rowKind != currentKind_) {
      writeRow();
      currentKind_ = rowKind;
    }
    bool counted = true;
    // Opening lines skip the date test and go into the opening row whatever their date. For the
    // others the loop closes periods until one reaches the date, passing empty ones through
    // writeRow too; it ends because periodLast_ reaches rangeLast_ at the latest.
    if (rowKind == 0) {
      const TDateTime date = day(fDate_->AsDateTime());
      if (date > rangeLast_)
        counted = false;
      else
        while (date > periodLast_)
          advance();
    }
    if (counted) {
      const Currency deb = ServerSumAmount(fDeb_), cre = ServerSumAmount(fCre_);
      periodDeb_ += deb;
      periodCre_ += cre;
      runDeb_ += deb;
      runCre_ += cre;
    }
    ++done_;
    // Reports on rows 1, 6, 11 and so on; handling messages here is what lets the stop button take
    // effect.
    if (wait_ && done_ % 5 == 1) {
      wait_->SetProgress(total_, done_);
      ProcessMessages();
      if (wait_->Cancelled())
        Abort();
    }
  }
  // With no ordinary row to bring it out, the opening row is still pending and must go ahead of
  // the periods.
  if (currentKind_ == DateLedgerOpeningKey) {
    writeRow();
    currentKind_ = 0;
  }
  // Periods after the last day row still pass through writeRow. For 1 January to 15 March by
  // month, with no rows, this closes January and February, and the advance below closes 1 to 15
  // March.
  while (rangeLast_ > periodLast_)
    advance();
  advance();
}

// Counts the period even when its row was skipped. Once the range's end is reached, the period
// opened here is not used.
void TDateLedgerCalcer::advance() {
  writeRow();
  ++periodNumber_;
  TDateTime first = 0, last = 0;
  GetNextPeriod(kind_, dayCount_, periodLast_, first, last);
  periodFirst_ = first;
  periodLast_ = std::min(last, rangeLast_);
}

void TDateLedgerCalcer::writeRow() {
  // A skipped period's amounts stay in the running sums, so the next row's running remainder
  // includes them.
  if (TPeriodRowFields::Skip(appearance_, periodDeb_, periodCre_)) {
    clearPeriod();
    return;
  }
  rows_->Append();
  QString fa, en;
  if (currentKind_ == DateLedgerOpeningKey) {
    if (out_.Key)
      out_.Key->SetAsInteger(DateLedgerOpeningKey);
    fa = u(SDateLedgerOpening);
    en = QString::fromLatin1(SDateLedgerOpeningEn);
  } else {
    GetPeriodCaptions(kind_, periodNumber_, periodFirst_, periodLast_, showDates_, fa, en);
    // Numbers the rows written, while periodNumber_ counts all periods: if week 2 is skipped, week
    // 3 has order 2 but is still captioned 3.
    out_.SetPeriod(rowNumber_, periodFirst_, periodLast_);
    ++rowNumber_;
  }
  out_.Finish(rows_, fa, en, periodDeb_, periodCre_, runDeb_, runCre_);
  clearPeriod();
}

// ---- the period rows ----

void TPeriodRowFields::Bind(TDataSet* rows) {
  auto find = [rows](const char* name) { return rows->FindField(QString::fromLatin1(name)); };
  Key = find("tr_Key");
  RepOrder = find("tr_RepOrder");
  BalDeb = find("bal_Deb");
  BalCre = find("bal_Cre");
  AmountNeg = find("tr_AmountNeg");
  Amount = find("tr_Amount");
  RemDeb = find("tr_RemDeb");
  RemCre = find("tr_RemCre");
  RemDebPos = find("tr_RemDebPos");
  RemCrePos = find("tr_RemCrePos");
  StDate = find("dl_StDate");
  EndDate = find("dl_EndDate");
  Desc = find("tr_Desc");
  OtherDesc = find("tr_OtherDesc");
}

// A period with debit 50 and credit 50 is dropped by dlaWithRemainder and kept by dlaWithMovement;
// dlaAll drops nothing.
bool TPeriodRowFields::Skip(int appearance, Currency deb, Currency cre) {
  return (appearance == dlaWithRemainder && deb == cre) ||
         (appearance == dlaWithMovement && deb.isZero() && cre.isZero());
}

void TPeriodRowFields::SetPeriod(int order, TDateTime first, TDateTime last) const {
  if (RepOrder)
    RepOrder->SetAsInteger(order);
  if (StDate)
    StDate->SetAsDateTime(first);
  if (EndDate)
    EndDate->SetAsDateTime(last);
}

void TPeriodRowFields::Finish(TDataSet* rows, const QString& persian, const QString& latin, Currency deb,
                              Currency cre, Currency runDeb, Currency runCre) const {
  auto setCurr = [](TField* f, Currency v) {
    if (f)
      f->SetAsCurrency(v);
  };
  if (Desc)
    Desc->SetAsString(persian);
  if (OtherDesc)
    OtherDesc->SetAsString(latin);
  setCurr(BalDeb, deb);
  setCurr(BalCre, cre);
  // The same difference with both signs: debit 300 and credit 120 give tr_AmountNeg 180, tr_Amount
  // -180 and tr_RemDeb 180, with tr_RemCre left unset. Equal sums leave both remainder columns
  // unset.
  setCurr(AmountNeg, deb - cre);
  setCurr(Amount, cre - deb);
  if (deb > cre)
    setCurr(RemDeb, deb - cre);
  if (cre > deb)
    setCurr(RemCre, cre - deb);
  setCurr(RemDebPos, runDeb - runCre);
  setCurr(RemCrePos, runCre - runDeb);
  rows->Post();
}
