/*
 * Fills the books' settings from an XML reply and derives fiscal years, month ranges, date texts
 * and code-level defaults from them. IsSolar selects the calendar in each date calculation, and
 * StartDate anchors the fiscal years, so ReadXML has to run before a current year is set. The
 * month methods take the calendar month and year of a fiscal year's start and count months on from
 * there. Lock and posting dates pass through the host first and are kept here afterwards.
 */
#include "client/SysInf.h"

#include "client/AccHU.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StringList.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>

namespace {

// Every owning software kind of a voucher.
constexpr int AllOwnerSWMask = 65535;

QString attr(const char* name) { return QString::fromLatin1(name); }

// Levels below the tree's level count take its digit count, dashed.
TLevelDefaults plainLevelDefaults(int level, int levelCount, int digitCount) {
  // Levels count from 0. With levelCount 3 and digitCount 2, levels 0 to 2 give {2, true} and
  // level 3 gives {0, false}.
  if (level < levelCount)
    return {digitCount, true};
  return {};
}

}  // namespace

// CurFYStart and its two texts are not recomputed here. When a new reply changes IsSolar or
// StartDate, SetCurrentFiscalYear or SetCurrentFiscalYearOf has to follow, or the texts keep the
// former calendar.
void TSysInf::ReadXML(const TDOMNode& e) {
  auto i = [&e](const char* name) { return GetXMLAttrInt(e, attr(name)); };
  auto b = [&e](const char* name) { return GetXMLAttrBool(e, attr(name)); };
  auto d = [&e](const char* name) { return TDateTime(GetXMLAttrFloat(e, attr(name))); };
  AccRootDigitCount = i("AccRDC");
  AccMainLevel = i("AccML");
  AccMainDigitCount = i("AccMDC");
  AccDetDigitCount = i("AccDDC");
  AccLevelCount = i("AccDLC");
  DetRootDigitCount = i("DetRDC");
  DetMainLevel = i("DetML");
  DetDigitCount = i("DetDDC");
  DetLevelCount = i("DetDLC");
  StartDate = d("SDate");
  ResetArtNumEachYear = b("RNum");
  IsSolar = b("FDate");
  PostedDate = d("PDate");
  LockedDate = d("LckDate");
  FinalizeArtOrder = b("FAOrder");
  NewArtsOperational = b("NAOp");
  AllowEmptyDraftArts = b("AEDA");
  MatRootDigitCount = i("MatRDC");
  MatDigitCount = i("MatDDC");
  MatLevelCount = i("MatDLC");
  ICRootDigitCount = i("ICRDC");
  ICDigitCount = i("ICDDC");
  ICLevelCount = i("ICDLC");
  AllowCustICMismatch = b("ACICM");
  CheckCustCreInPreArts = b("CCCIPA");
  LastManInvoiceSeries = i("LMIS");
  LastManInvoiceNum = i("LMIN");
  CheckCustCre = i("CCCre");
  WDateIsLatin = b("WDateL");
  WBaseYear = i("WBaseY");
  WBaseMonth = i("WBaseM");
  OURootDigitCount = i("OURDC");
  OUDigitCount = i("OUDDC");
  OULevelCount = i("OUDLC");
  WeekEndHolidays = i("WEH");
  host_.SetMainCurrNum(i("MCurr"));
  host_.SetGeoLocCodeStructure(i("GLRDC"), i("GLDDC"), i("GLDLC"));
}

// Expects the first day of a fiscal year and does not check it; SetCurrentFiscalYearOf finds that
// day for an arbitrary date. The start and both texts are set together so that they agree.
void TSysInf::SetCurrentFiscalYear(TDateTime start) {
  CurFYStart = start;
  CurFYText = FiscalYearTitle(IsSolar, start);
  CurFYStartText = DateToText(start);
}

void TSysInf::SetCurrentFiscalYearOf(TDateTime date) { SetCurrentFiscalYear(GetFiscalYearStartOf(date)); }

void TSysInf::SetLockedDate(TDateTime date) {
  // The host call stays first: when it raises, LockedDate keeps its old value. SetPostedDate
  // follows the same order.
  host_.LockArtsUpTo(date);
  LockedDate = date;
}

void TSysInf::SetPostedDate(TDateTime date) {
  host_.PostArtsUpTo(date);
  PostedDate = date;
}

void TSysInf::RefreshLimitDates() {
  // Read into locals, so a host call that raises leaves both fields as they were.
  TDateTime locked = 0, posted = 0;
  host_.ReadLimitDates(locked, posted);
  LockedDate = locked;
  PostedDate = posted;
}

// ---- fiscal years ----

TDateTime TSysInf::NextFiscalYearStart(TDateTime date) const { return ::NextFiscalYearStart(IsSolar, date); }

TDateTime TSysInf::GetFiscalYearStartOf(TDateTime date) const { return ::FiscalYearStartOf(IsSolar, StartDate, date); }

TDateTime TSysInf::GetFiscalYearStart(int n) const {
  if (n == -1)
    return CurFYStart;
  TDateTime s = StartDate;
  for (int k = 0; k < n; ++k)
    s = NextFiscalYearStart(s);
  return s;
}

TDateTime TSysInf::GetFiscalYearEnd() const {
  if (CurFYStart == 0)
    return 0;
  // The last day is the day before the next year's start; TDateTime counts in days.
  return NextFiscalYearStart(CurFYStart) - 1;
}

// Without a voucher the host answers 0, so the current year's start wins; without a current year
// either, the result is 0.
TDateTime TSysInf::GetLastActiveDate() const { return std::max(host_.GetMaxArtDate(AllOwnerSWMask), CurFYStart); }

// ---- texts ----

QString TSysInf::DateToText(TDateTime date) const {
  if (IsSolar)
    return QChar(0x200F) + SolarDateToStr(DateTimeToSolar(date));
  return QChar(0x200E) + FormatDateTime(FormatSettings().ShortDateFormat, date);
}

QString TSysInf::GetFiscalYearEndText() const { return DateToText(GetFiscalYearEnd()); }

QString TSysInf::GetYearText(TDateTime date) const { return FiscalYearTitle(IsSolar, date); }

QString TSysInf::GetFiscalYearText(int n) const { return GetYearText(GetFiscalYearStart(n)); }

// ---- months ----

void TSysInf::decode(TDateTime date, int& y, int& m, int& d) const {
  if (IsSolar)
    DecodeSolarDate(DateTimeToSolar(date), y, m, d);
  else
    DecodeDate(date, y, m, d);
}

TDateTime TSysInf::monthStart(int y, int mo, int months) const {
  if (IsSolar)
    return SolarToDateTime(IncSolarMonth(months, EncodeSolarDate(y, mo, 1)));
  // Months are counted from year 0, so a move across a year's end needs no special case: November
  // 2023 plus 3 gives 2023 * 12 + 10 + 3 = 24289, which is year 2024, remainder 1, so February
  // 2024.
  const int index = y * 12 + (mo - 1) + months;
  // Integer division rounds towards zero, so a negative index is shifted to round down: -1 gives
  // year -1 and month 12.
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  return EncodeDate(year, index - year * 12 + 1, 1);
}

QString TSysInf::monthName(int month) const {
  const QStringList& names = IsSolar ? SolarFormatSettings().LongMonthNames : FormatSettings().LongMonthNames;
  // A month number outside the list gives an empty text, since value() checks the index.
  return names.value(month - 1);
}

void TSysInf::GetMonthNames(TStringList& list, int n) const {
  list.Clear();
  int y, mo, d;
  decode(GetFiscalYearStart(n), y, mo, d);
  // When the year starts on the first day of the calendar year, its 12 months share one year
  // number, so the names stand alone. Otherwise the year is added to tell months apart.
  const bool calendarYear = mo == 1 && d == 1;
  auto entry = [&](int month, int year) {
    return calendarYear ? monthName(month) : monthName(month) + QLatin1Char(' ') + QString::number(year);
  };
  // A year starting on 15 April 2023 lists April 2023 to March 2024 here. By then mo and y stand
  // at April 2024, which becomes the thirteenth entry below.
  for (int k = 0; k < 12; ++k) {
    list.Add(entry(mo, y));
    if (++mo > 12) {
      mo = 1;
      ++y;
    }
  }
  // A year that starts inside a month ends inside the same month a year on.
  if (d != 1)
    list.Add(monthName(mo) + QLatin1Char(' ') + QString::number(y));
}

// The number m matches the entry's position in GetMonthNames. For a year from 15 April 2023, month
// 0 is cut to 15-30 April 2023 and month 12 to 1-14 April 2024. A month outside the year gives a
// first day later than the last.
void TSysInf::GetMonthRange(int m, TDateTime fyStart, TDateTime& first, TDateTime& last) const {
  const TDateTime end = NextFiscalYearStart(fyStart);
  int y, mo, d;
  decode(fyStart, y, mo, d);
  first = monthStart(y, mo, m);
  last = monthStart(y, mo, m + 1) - 1;
  first = std::max(first, fyStart);
  last = std::min(last, end - 1);
}

void TSysInf::GetCurrentMonthRange(int m, TDateTime& first, TDateTime& last) const {
  GetMonthRange(m, CurFYStart, first, last);
}

QString TSysInf::GetMonthText(int m, TDateTime fyStart) const {
  int y, mo, d;
  decode(fyStart, y, mo, d);
  // The second decode replaces the start's year and month by those of the moved month, so the year
  // is right after a wrap.
  decode(monthStart(y, mo, m), y, mo, d);
  return monthName(mo) + QLatin1Char(' ') + QString::number(y);
}

// ---- code-structure defaults ----

TLevelDefaults TSysInf::GetAccLevelDefaults(int level) const {
  if (level >= AccLevelCount)
    return {};
  // With AccMainLevel 2 and AccLevelCount 4, levels 0 and 1 take the main digit count undashed,
  // levels 2 and 3 the detail count dashed.
  const bool detail = level >= AccMainLevel;
  return {detail ? AccDetDigitCount : AccMainDigitCount, detail};
}

TLevelDefaults TSysInf::GetDetLevelDefaults(int level) const {
  if (level >= DetLevelCount)
    return {};
  // Unlike the account tree, the digit count is the same on both sides of DetMainLevel; only the
  // dash changes.
  return {DetDigitCount, level >= DetMainLevel};
}

TLevelDefaults TSysInf::GetICLevelDefaults(int level) const {
  return plainLevelDefaults(level, ICLevelCount, ICDigitCount);
}

TLevelDefaults TSysInf::GetMatLevelDefaults(int level) const {
  return plainLevelDefaults(level, MatLevelCount, MatDigitCount);
}

TLevelDefaults TSysInf::GetOULevelDefaults(int level) const {
  return plainLevelDefaults(level, OULevelCount, OUDigitCount);
}
