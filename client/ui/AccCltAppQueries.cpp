// The accounting object's voucher and date questions: the last date used,
// voucher number ranges and neighbours, fiscal-year conditions and lists,
// whether a date may still be written to, and the payroll month arithmetic.
// Dates and numbers go in as parameters; the only literals are the
// fiscal-year condition's dates, written in the stored form both databases
// compare as dates.
#include "client/ui/AccCltApp.h"

#include "client/AccHU.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

namespace {

// An owner kind whose bit is in the mask.
const char* const kOwnerInMask = "(? & (1 << art_OwnerSW)) <> 0";

// Without overall the number column is the department's own, so the queries that use it also
// restrict art_Dept. The name is spliced into the SQL text because a column cannot be a bound
// parameter.
QString numColumn(bool overall) { return overall ? l1("art_Num") : l1("art_NumInDept"); }

// Vouchers are final at state 3; draft and operational are below 2.
constexpr int ArtStateFinal = 3, ArtStateVerified = 2;
// Rights that CheckArtDateAllowed tests with HasRight and names in its refusal through
// GetNoRightText.
constexpr int FacAnyArtDate = 852, FacAnyFiscalYear = 853;

}  // namespace

// ---- last dates ----

TDateTime TAccCltApp::GetLastArtDateBetween(int dept, int swMask, TDateTime from, TDateTime to) {
  // The owner mask is a set of bits, one per owner kind: a mask of 5 (binary 101) matches
  // art_OwnerSW 0 and 2. A mask of 0 matches nothing, so the result is then 0.
  QString where = l1("(") + l1(kOwnerInMask) + l1(")");
  TQueryParams params{qpInt(swMask)};
  // A zero date or department means no limit. Each condition is added together with its parameter,
  // since the placeholders are bound by position and the mask comes first.
  if (from > 0) {
    where += l1(" and (art_Date >= ?)");
    params.push_back(qpDate(from));
  }
  if (to > 0) {
    where += l1(" and (art_Date <= ?)");
    params.push_back(qpDate(to));
  }
  if (dept > 0) {
    where += l1(" and (art_Dept = ?)");
    params.push_back(qpInt(dept));
  }
  // An aggregate without grouping answers one row even when no voucher matches. Its null then
  // reads as 0, so 0 means that no date was found.
  TReqQuery q(*this, l1("max(art_Date) from _Arts where ") + where, params);
  return q.HasRow() ? q.Date(0) : 0;
}

TDateTime TAccCltApp::GetLastArtDateInFY(int dept, int swMask) {
  return GetLastArtDateBetween(dept, swMask, SysInf().CurFYStart, SysInf().GetFiscalYearEnd());
}

// max(date) of a module's documents, with the range and department when
// given and the document kind when it is 0 or above.
static TDateTime lastDocDate(TOrvaCltApp& app, const char* table, const char* prefix, int dept, TDateTime from,
                             TDateTime to, int docKind = -1) {
  // Table and column prefix are put into the text, as SQL cannot bind names. They come from the
  // fixed literals of the wrappers below, while the values go as parameters.
  const QString p = QString::fromLatin1(prefix);
  QString where;
  TQueryParams params;
  if (from > 0) {
    AppendAndCond(where, p + l1("_Date >= ?"));
    params.push_back(qpDate(from));
  }
  if (to > 0) {
    AppendAndCond(where, p + l1("_Date <= ?"));
    params.push_back(qpDate(to));
  }
  if (dept > 0) {
    AppendAndCond(where, p + l1("_Dept = ?"));
    params.push_back(qpInt(dept));
  }
  // Kind 0 is a real filter, so the value that means no filter is -1 and the test is for 0 or
  // above, unlike the department's test above.
  if (docKind >= 0) {
    AppendAndCond(where, p + l1("_DocKind = ?"));
    params.push_back(qpInt(docKind));
  }
  QString text = QStringLiteral("max(%1_Date) from %2").arg(p, QString::fromLatin1(table));
  // With no limits given the condition is empty, and a bare "where" would break the statement.
  if (!where.isEmpty())
    text += l1(" where ") + where;
  TReqQuery q(app, text, params);
  return q.HasRow() ? q.Date(0) : 0;
}

TDateTime TAccCltApp::GetLastInvPreArtDateBetween(int dept, TDateTime from, TDateTime to) {
  return lastDocDate(*this, "_InvPreArts", "ipart", dept, from, to);
}
TDateTime TAccCltApp::GetLastInvQrtArtDateBetween(int dept, TDateTime from, TDateTime to) {
  return lastDocDate(*this, "_InvQrtArts", "iqart", dept, from, to);
}
TDateTime TAccCltApp::GetLastSrvPreArtDateBetween(int dept, TDateTime from, TDateTime to) {
  return lastDocDate(*this, "_SrvPreArts", "srpart", dept, from, to);
}
TDateTime TAccCltApp::GetLastSrvArtDateBetween(int dept, TDateTime from, TDateTime to) {
  return lastDocDate(*this, "_SrvArts", "srart", dept, from, to);
}
TDateTime TAccCltApp::GetLastCostArtDateBetween(int docKind, int dept, TDateTime from, TDateTime to) {
  // A negative kind becomes 0 here. Passed on as it is, it would drop the filter in lastDocDate
  // and mix the dates of different document kinds.
  return lastDocDate(*this, "_CostArts", "ca", dept, from, to, docKind < 0 ? 0 : docKind);
}
TDateTime TAccCltApp::GetLastCostArtDateInFY(int docKind, int dept) {
  return GetLastCostArtDateBetween(docKind, dept, SysInf().CurFYStart, SysInf().GetFiscalYearEnd());
}

// ---- voucher numbers and neighbours ----

void TAccCltApp::GetArtNumRange(bool overall, int dept, TDateTime from, TDateTime to, int swMask, int& minNum,
                                int& maxNum, TDateTime& firstDate, TDateTime& lastDate) {
  // The results are cleared before the query, so they are also defined when it throws or gives no
  // row. When no voucher matches, the null aggregates read as 0 too.
  minNum = maxNum = 0;
  firstDate = lastDate = 0;
  const QString n = numColumn(overall);
  QString text = QStringLiteral(
                     "min(%1) as MinNum, max(%1) as MaxNum, min(art_Date) as FirstDate, max(art_Date) as "
                     "LastDate from _Arts where (art_Date >= ?) and (art_Date <= ?) and (%2)")
                     .arg(n, l1(kOwnerInMask));
  // The parameters follow the order of the placeholders: both dates, then the mask inside the
  // owner condition, then the department if it is added.
  TQueryParams params{qpDate(from), qpDate(to), qpInt(swMask)};
  if (!overall) {
    text += l1(" and (art_Dept = ?)");
    params.push_back(qpInt(dept));
  }
  TReqQuery q(*this, text, params);
  if (!q.HasRow())
    return;
  minNum = q.Int(0), maxNum = q.Int(1), firstDate = q.Date(2), lastDate = q.Date(3);
}

bool TAccCltApp::GetFirstLastArtOfDate(bool overall, int dept, TDateTime date, int ownerSW, bool last, int& key,
                                       int& num, QString& desc) {
  key = num = 0;
  desc.clear();
  const QString n = numColumn(overall);
  // The date is compared for equality, so a value with a time of day does not match a voucher
  // stored at midnight. The owner is one kind here, not a mask as in GetArtNumRange.
  QString text = QStringLiteral("art_Key, %1, art_Desc from _Arts where (art_Date = ?) and (art_OwnerSW = ?) ").arg(n);
  TQueryParams params{qpDate(date), qpInt(ownerSW)};
  if (!overall) {
    text += l1("and (art_Dept = ?) ");
    params.push_back(qpInt(dept));
  }
  // First and last go by number within the day: ascending order with one row gives the lowest
  // number, descending the highest.
  text += QStringLiteral("order by %1 ").arg(n) + (last ? l1("desc") : QString()) + l1(" limit 1");
  TReqQuery q(*this, text, params);
  if (!q.HasRow())
    return false;
  key = q.Int(0), num = q.Int(1), desc = q.Text(2);
  return true;
}

bool TAccCltApp::FindArt(bool byKey, int keyOrNum, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall,
                         int& other, TDateTime& date, QString& desc) {
  // Clearing first matters to GetArtNumInRange and GetArtDateInRange, which pass uninitialised
  // variables and ignore the result.
  other = 0;
  date = 0;
  desc.clear();
  const QString n = numColumn(overall), k = l1("art_Key");
  // One statement serves both directions: %1 is the column to read and %2 the one to search. By
  // key it reads the number, by number it reads the key.
  QString text = QStringLiteral("%1, art_Date, art_Desc from _Arts where (%2 = ?) and (art_Date >= ?) and (art_Date <= ?) "
                                "and (art_OwnerSW = ?)")
                     .arg(byKey ? n : k, byKey ? k : n);
  TQueryParams params{qpInt(keyOrNum), qpDate(from), qpDate(to), qpInt(ownerSW)};
  if (!overall) {
    text += l1(" and (art_Dept = ?)");
    params.push_back(qpInt(dept));
  }
  TReqQuery q(*this, text, params);
  if (!q.HasRow())
    return false;
  other = q.Int(0), date = q.Date(1), desc = q.Text(2);
  return true;
}

bool TAccCltApp::FindArtByKey(int key, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall, int& num,
                              TDateTime& date, QString& desc) {
  return FindArt(true, key, from, to, ownerSW, dept, overall, num, date, desc);
}

bool TAccCltApp::FindArtByNum(int num, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall, int& key,
                              TDateTime& date, QString& desc) {
  return FindArt(false, num, from, to, ownerSW, dept, overall, key, date, desc);
}

int TAccCltApp::GetArtNumInRange(int key, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall) {
  int num;
  TDateTime date;
  QString desc;
  // A key outside the range, or of another owner or department, leaves num at the 0 that FindArt
  // set.
  FindArtByKey(key, from, to, ownerSW, dept, overall, num, date, desc);
  return num;
}

TDateTime TAccCltApp::GetArtDateInRange(int key, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall) {
  int num;
  TDateTime date;
  QString desc;
  FindArtByKey(key, from, to, ownerSW, dept, overall, num, date, desc);
  return date;
}

namespace {

// The range conditions of the neighbour queries, joined.
void rangeConds(bool overall, int dept, TDateTime from, TDateTime to, int ownerSW, QString& where, TQueryParams& params) {
  AppendAndCond(where, l1("art_Date >= ?"));
  AppendAndCond(where, l1("art_Date <= ?"));
  AppendAndCond(where, l1("art_OwnerSW = ?"));
  // The parameters are appended in the order of the conditions. A caller with a condition of its
  // own must add it and its parameter before this call, as GetAdjacentArt does.
  params.push_back(qpDate(from));
  params.push_back(qpDate(to));
  params.push_back(qpInt(ownerSW));
  if (!overall) {
    AppendAndCond(where, l1("art_Dept = ?"));
    params.push_back(qpInt(dept));
  }
}

}  // namespace

int TAccCltApp::GetLastArtKeyInRange(bool overall, int dept, TDateTime from, TDateTime to, int ownerSW) {
  QString where;
  TQueryParams params;
  rangeConds(overall, dept, from, to, ownerSW, where, params);
  // The last voucher is the one with the highest number in the range, not the one with the latest
  // date.
  TReqQuery q(*this,
              l1("art_Key from _Arts where ") + where + l1(" order by ") + numColumn(overall) + l1(" desc limit 1"),
              params);
  return q.HasRow() ? q.Int(0) : 0;
}

int TAccCltApp::GetAdjacentArt(bool next, int num, TDateTime from, TDateTime to, int ownerSW, int dept, bool overall) {
  const QString n = numColumn(overall);
  QString where;
  // The number itself need not exist. With vouchers 3, 5 and 9, next from 6 finds 9 and previous
  // finds 5; next from 9 finds nothing and gives 0.
  AppendAndCond(where, n + (next ? l1(" > ?") : l1(" < ?")));
  TQueryParams params{qpInt(num)};
  rangeConds(overall, dept, from, to, ownerSW, where, params);
  TReqQuery q(*this,
              l1("art_Key from _Arts where ") + where + l1(" order by ") + n + (next ? QString() : l1(" desc")) +
                  l1(" limit 1"),
              params);
  return q.HasRow() ? q.Int(0) : 0;
}

void TAccCltApp::GetArtVersionState(int key, int& version, int& state) {
  version = 0;
  // A state of -1 tells the caller that no voucher has this key.
  state = -1;
  TReqQuery q(*this, l1("art_Version, art_State from _Arts where art_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return;
  version = q.Int(0), state = q.Int(1);
}

int TAccCltApp::GetArtOpenLineCount(int key, int& dept) {
  dept = 0;
  // A line counts when the voucher is either its main or its auxiliary one, and only once if it is
  // both. Because of the grouping, a voucher without open lines gives no row, so dept is then 0 as
  // well as the count.
  TReqQuery q(*this,
              l1("count(tr_Key), art_Dept from _Arts inner join _Transes on (art_Key = tr_ArtKey) or (art_Key = "
                 "tr_AuxArtKey) where (art_Key = ?) and (tr_TotalState = 0) group by art_Dept"),
              {qpInt(key)});
  if (!q.HasRow())
    return 0;
  dept = q.Int(1);
  return q.Int(0);
}

int TAccCltApp::GetArtNum(int key) {
  TReqQuery q(*this, l1("art_Num from _Arts where art_Key = ?"), {qpInt(key)});
  return q.HasRow() ? q.Int(0) : 0;
}

// Accounting vouchers that are not final, and every voucher still draft or
// operational, up to the date.
int TAccCltApp::CountBlockingArts(TDateTime date) {
  // Owner 0 has the stricter rule: its voucher in state 2 still counts, while one of another owner
  // in state 2 does not. Below state 2 the owner makes no difference.
  TReqQuery q(*this,
              QStringLiteral("Count(art_Key) from _Arts where (((art_OwnerSW = %1) and (art_State <> %2)) or (art_State < "
                             "%3)) and (art_Date <= ?)")
                  .arg(0)
                  .arg(ArtStateFinal)
                  .arg(ArtStateVerified),
              {qpDate(date)});
  return q.HasRow() ? q.Int(0) : 0;
}

// ---- fiscal years ----

void TAccCltApp::GetFiscalYearArtCondOf(QString& cond, TDateTime start) {
  const TDateTime s = start > 0 ? start : SysInf().CurFYStart;
  // Both ends are inclusive, so the upper one is the day before the next year starts: if that is
  // 2025-03-21, the condition ends at 2025-03-20.
  const TDateTime last = SysInf().NextFiscalYearStart(s) - 1;
  // The stored form of a date, which both databases compare as a date.
  auto literal = [](TDateTime d) { return FormatDateTime(QStringLiteral("yyyy-mm-dd"), d) + QStringLiteral(" 00:00:00.000"); };
  cond = QStringLiteral("(art_Date >= '%1') and (art_Date <= '%2')").arg(literal(s), literal(last));
}

void TAccCltApp::ListFiscalYears(TStrings& list, const QString& prefix, int& index, TDateTime date) {
  list.Clear();
  index = -1;
  if (date == 0)
    date = SysInf().CurFYStart;
  TDateTime y = SysInf().StartDate;
  const TDateTime last = SysInf().GetLastActiveDate();
  // The body runs before the test, so the list has at least one year even if the last active date
  // precedes the start.
  do {
    list.Add(prefix + SysInf().GetYearText(y));
    y = SysInf().NextFiscalYearStart(y);
    // y is already the start of the following year here, so the first year that ends after the
    // date is chosen. A date before the system's start therefore selects the first entry.
    if (index == -1 && date < y)
      index = list.Count() - 1;
  } while (y <= last);
  // The date lies after the last listed year, so that year is selected.
  if (index == -1)
    index = list.Count() - 1;
}

void TAccCltApp::FillFiscalYearCombo(TComboBox* combo, TDateTime date) {
  int index;
  ListFiscalYears(*combo->Items(), QString(), index, date);
  combo->SetItemIndex(index);
}

// ---- date permission ----

namespace {

QString solarText(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

// The refusal is shown, then the operation stops without a further message.
[[noreturn]] void refuseDate(const QString& text) {
  // Abort throws, so a refusal also ends the caller's operation. The checks below can run one
  // after another without returning.
  ShowMessageDlg(text, mtError, MsgBtn(mbOK));
  Abort();
}

}  // namespace

void TAccCltApp::CheckArtDateAllowed(const QString& operation, bool refreshLimits, TDateTime date) {
  TSysInf& inf = SysInf();
  // Without a refresh the checks use the limits already held, which may be older than the stored
  // ones.
  if (refreshLimits)
    inf.RefreshLimitDates();
  // The limit day itself is refused. This check and the next hold for every user; only the later
  // ones depend on rights.
  if (date <= inf.LockedDate)
    refuseDate(Format(u("اسناد تا تاريخ %s از هر نوع اصلاحي محافظت شدهاند.\r\r%s به تاريخ %s ميسر نيست."),
                      {solarText(inf.LockedDate), operation, solarText(date)}));
  if (date <= inf.PostedDate)
    refuseDate(Format(u("اسناد تا تاريخ %s ثبت قطعي شدهاند.\r\r%s به تاريخ %s ميسر نيست."),
                      {solarText(inf.PostedDate), operation, solarText(date)}));
  const QString limited = u("محدوديت اختيارات کاربر باعث شده که %s به تاريخ %s ميسر نباشد.\r\r%s");
  // Without this right only today's date passes. DateOf drops the time of day, which would
  // otherwise make today's date differ from Date().
  if (!HasRight(FacAnyArtDate) && DateOf(date) != Date())
    refuseDate(Format(limited, {operation, solarText(date), GetNoRightText(FacAnyArtDate)}));
  if (HasRight(FacAnyFiscalYear))
    return;
  // The year that stays open is the one holding the last active date, which need not be the
  // current fiscal year.
  if (inf.GetFiscalYearStartOf(date) != inf.GetFiscalYearStartOf(inf.GetLastActiveDate()))
    refuseDate(Format(limited, {operation, solarText(date), GetNoRightText(FacAnyFiscalYear)}));
}

void TAccCltApp::CheckSysStartDate(const QString& operation, TDateTime date) {
  if (date < SysInf().StartDate)
    refuseDate(Format(u("سيستم اطلاعاتي از تاريخ %s آغاز شده است. \r\r%s به تاريخ %s ميسر نيست."),
                      {solarText(SysInf().StartDate), operation, solarText(date)}));
}

// ---- payroll months ----

int TAccCltApp::DateToWageMonth(TDateTime date) {
  int y, m, d;
  if (SysInf().WDateIsLatin)
    DecodeDate(date, y, m, d);
  else
    DecodeSolarDate(DateTimeToSolar(date), y, m, d);
  // The months are counted from the base month and 0 is skipped. With base 1400/6, 1400/7 gives 1
  // and 1401/6 gives 12; 1400/6 itself counts as 0 and becomes -1, and 1400/5 becomes -2.
  const int n = m + (y - SysInf().WBaseYear) * 12 - SysInf().WBaseMonth;
  return n > 0 ? n : n - 1;
}

int TAccCltApp::WageMonthToMonth(int n) {
  if (n == 0)
    return 0;
  // Closes the gap at 0, so that -1 becomes 0 and -2 becomes -1, and plain month arithmetic works.
  if (n < 0)
    ++n;
  int m = (SysInf().WBaseMonth + n - 1) % 12 + 1;
  // The remainder of a negative number is negative in C++. With base month 6, n = -8 becomes -7,
  // the formula gives -1, and adding 12 yields month 11.
  if (m <= 0)
    m += 12;
  return m;
}

int TAccCltApp::WageMonthToYear(int n) {
  if (n == 0)
    return 0;
  int y = SysInf().WBaseYear;
  if (n < 0)
    ++n;
  // Whole years are added until n is positive, because integer division rounds toward zero and
  // would give a wrong year below it. With base 1400/6, n = -8 becomes -7, then 5 with year 1399,
  // and 10 / 12 adds nothing.
  while (n <= 0) {
    n += 12;
    --y;
  }
  return y + (SysInf().WBaseMonth + n - 1) / 12;
}

TDateTime TAccCltApp::GetWageMonthStart(int n) {
  if (n == 0)
    return 0;
  const int y = WageMonthToYear(n), m = WageMonthToMonth(n);
  return SysInf().WDateIsLatin ? EncodeDate(y, m, 1) : SolarToDateTime(EncodeSolarDate(y, m, 1));
}

// One millisecond before the next month; the base month (-1) is followed
// by month 1, there being no month 0.
TDateTime TAccCltApp::GetWageMonthEnd(int n) {
  if (n == 0)
    return 0;
  // Only -1 needs the jump; from -2 the usual step leads to -1, the base month.
  return GetWageMonthStart(n == -1 ? 1 : n + 1) - 1.0 / MSecsPerDay;
}

// The first month of the payroll year (twelve months from a month 1) that
// holds n; the base month and those before it count backwards from -1.
int TAccCltApp::GetWageYearFirstMonth(int n) {
  if (n == 0)
    return 0;
  // Months 1 to 12 give 1, and 13 to 24 give 13.
  if (n > 0)
    return n - ((n - 1) % 12);
  // -1 is month 0 of the forward count, -2 month -1, and so on.
  const int f = n + 1;
  // Adding 12 before the second remainder keeps the offset within 0 to 11 for negative f. For n =
  // -1, f is 0, the offset 11 and first -11, which becomes -12; so -1 to -12 share the year that
  // begins at -12.
  const int first = f - (((f - 1) % 12 + 12) % 12);
  return first > 0 ? first : first - 1;
}

QString TAccCltApp::GetWageMonthText(int n) {
  if (n == 0)
    return QString();
  const TFormatSettings& fs = SysInf().WDateIsLatin ? FormatSettings() : SolarFormatSettings();
  const QString& name = fs.LongMonthNames[WageMonthToMonth(n) - 1];
  const int year = WageMonthToYear(n);
  // A report's month column asks for the same month row after row: the
  // last text is kept with what it was made of.
  thread_local struct {
    QString Name;
    int Year = 0;
    QString Text;
  } last;
  // The name is compared as well as the year, so another month or the other calendar's name
  // rebuilds the text. The empty text covers the first call on a thread.
  if (last.Year != year || last.Name != name || last.Text.isEmpty()) {
    last.Name = name;
    last.Year = year;
    last.Text = Format(QStringLiteral("%s %d"), {name, year});
  }
  return last.Text;
}
