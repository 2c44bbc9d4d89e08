/*
 * Drives TSysInf against a fake host and checks what it reads, computes and passes on; a last part
 * checks the task lists of TAccTasks. XML attributes go into the fields of TSysInf, while the main
 * currency and the geographic code structure go on to the host. The date tests set IsSolar and
 * StartDate, or choose a current year, before they ask for years, months or texts, since the
 * answers are worked out from these. Lock and post dates pass through the host first and are kept
 * only when it accepts them. The task tests register methods of small counting objects and read
 * the counters after a run.
 */
#include "client/AccTasks.h"
#include "client/SysInf.h"
#include "core/SolarDate.h"
#include "platform/rtl/StringList.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TDateTime solarDate(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

// Records what the system information hands over and asks.
struct FakeHost : ISysInfHost {
  // Starts at a value that no test sends, so that a 0 handed over can be told from no call at all.
  int MainCurr = -100;
  int GeoRoot = -1, GeoLevel = -1, GeoFixed = -1;
  QStringList Calls;
  TDateTime Locked = 0, Posted = 0, MaxArt = 0;
  int AskedMask = 0;
  bool Refuse = false;
  void SetMainCurrNum(int num) override { MainCurr = num; }
  void SetGeoLocCodeStructure(int r, int l, int f) override { GeoRoot = r, GeoLevel = l, GeoFixed = f; }
  // The refusal comes before the call is recorded, so a refused date leaves no entry in Calls.
  void LockArtsUpTo(TDateTime d) override {
    if (Refuse)
      throw std::runtime_error("refused");
    Calls << QStringLiteral("lock %1").arg(d);
  }
  void PostArtsUpTo(TDateTime d) override {
    if (Refuse)
      throw std::runtime_error("refused");
    Calls << QStringLiteral("post %1").arg(d);
  }
  // Answers whatever Refuse says, so the limit dates can still be read while new ones are turned
  // down.
  void ReadLimitDates(TDateTime& l, TDateTime& p) override { l = Locked, p = Posted; }
  TDateTime GetMaxArtDate(int mask) override {
    AskedMask = mask;
    return MaxArt;
  }
};

std::unique_ptr<TDOMDocument> replyOf(const QString& attrs) {
  auto doc = std::make_unique<TDOMDocument>();
  doc->loadXML(QStringLiteral("<R %1/>").arg(attrs));
  return doc;
}

}  // namespace

// The attribute values differ between neighbouring fields where possible, so that two swapped
// attributes would show. IsSolar and the current year are set beforehand because the reading must
// overwrite the first and leave the second.
TEST(SysInf, ReadXMLFillsEveryFieldAndHandsOverTheApplicationsValues) {
  FakeHost host;
  TSysInf inf(host);
  inf.IsSolar = true;
  inf.SetCurrentFiscalYear(solarDate(1392, 1, 1));
  // FDate='0' has to turn the earlier IsSolar = true into false. SDate has a fraction of one half,
  // which a double holds exactly, so the equality check below is sound.
  const auto doc = replyOf(QStringLiteral(
      "AccRDC='1' AccML='3' AccMDC='2' AccDDC='4' AccDLC='6' DetRDC='2' DetML='1' DetDDC='3' DetDLC='4' "
      "SDate='40000.5' RNum='1' FDate='0' PDate='40100' LckDate='40050' FAOrder='1' NAOp='1' AEDA='1' "
      "MatRDC='2' MatDDC='3' MatDLC='5' ICRDC='1' ICDDC='2' ICDLC='3' ACICM='1' CCCIPA='1' LMIS='7' LMIN='70' "
      "CCCre='2' WDateL='1' WBaseY='1390' WBaseM='4' OURDC='2' OUDDC='2' OUDLC='3' WEH='64' MCurr='5' "
      "GLRDC='2' GLDDC='4' GLDLC='2' CName='x'"));
  inf.ReadXML(doc->documentElement());
  EXPECT_EQ(inf.AccRootDigitCount, 1);
  EXPECT_EQ(inf.AccMainLevel, 3);
  EXPECT_EQ(inf.AccMainDigitCount, 2);
  EXPECT_EQ(inf.AccDetDigitCount, 4);
  EXPECT_EQ(inf.AccLevelCount, 6);
  EXPECT_EQ(inf.DetRootDigitCount, 2);
  EXPECT_EQ(inf.DetMainLevel, 1);
  EXPECT_EQ(inf.DetDigitCount, 3);
  EXPECT_EQ(inf.DetLevelCount, 4);
  EXPECT_EQ(inf.StartDate, 40000.5);
  EXPECT_TRUE(inf.ResetArtNumEachYear);
  EXPECT_FALSE(inf.IsSolar);
  EXPECT_EQ(inf.PostedDate, 40100);
  EXPECT_EQ(inf.LockedDate, 40050);
  EXPECT_TRUE(inf.FinalizeArtOrder && inf.NewArtsOperational && inf.AllowEmptyDraftArts);
  EXPECT_EQ(inf.MatRootDigitCount, 2);
  EXPECT_EQ(inf.MatDigitCount, 3);
  EXPECT_EQ(inf.MatLevelCount, 5);
  EXPECT_EQ(inf.ICRootDigitCount, 1);
  EXPECT_EQ(inf.ICDigitCount, 2);
  EXPECT_EQ(inf.ICLevelCount, 3);
  EXPECT_TRUE(inf.AllowCustICMismatch && inf.CheckCustCreInPreArts);
  EXPECT_EQ(inf.LastManInvoiceSeries, 7);
  EXPECT_EQ(inf.LastManInvoiceNum, 70);
  EXPECT_EQ(inf.CheckCustCre, 2);
  EXPECT_TRUE(inf.WDateIsLatin);
  EXPECT_EQ(inf.WBaseYear, 1390);
  EXPECT_EQ(inf.WBaseMonth, 4);
  EXPECT_EQ(inf.OURootDigitCount, 2);
  EXPECT_EQ(inf.OUDigitCount, 2);
  EXPECT_EQ(inf.OULevelCount, 3);
  EXPECT_EQ(inf.WeekEndHolidays, 64);
  EXPECT_EQ(host.MainCurr, 5);
  EXPECT_EQ(host.GeoRoot, 2);
  EXPECT_EQ(host.GeoLevel, 4);
  EXPECT_EQ(host.GeoFixed, 2);
  // The chosen year stays as it was.
  EXPECT_EQ(inf.CurFYStart, solarDate(1392, 1, 1));
  // Still the solar text although IsSolar is false by now: the text was made when the year was
  // chosen and is not made again by the reading.
  EXPECT_EQ(inf.CurFYText, "1392");
}

// The fields get non-zero values first. An attribute that is absent must reset its field and not
// just leave it, or values from an earlier reply would survive a reload.
TEST(SysInf, MissingAttributesReadAsZeroOrFalse) {
  FakeHost host;
  TSysInf inf(host);
  inf.AccLevelCount = 9;
  inf.IsSolar = true;
  inf.LockedDate = 5;
  // The only attribute present is not a number and reads as 0 too.
  const auto doc = replyOf(QStringLiteral("AccRDC='x'"));
  inf.ReadXML(doc->documentElement());
  EXPECT_EQ(inf.AccRootDigitCount, 0);
  EXPECT_EQ(inf.AccLevelCount, 0);
  EXPECT_FALSE(inf.IsSolar);
  EXPECT_EQ(inf.LockedDate, 0);
  // The host is called even without the attribute: -100 has become 0.
  EXPECT_EQ(host.MainCurr, 0);
}

// A year starts on the anniversary of StartDate. With a start of 1390/01/01, the date 1392/12/29
// still belongs to the year from 1392/01/01, and 1393/01/01 opens the next one. Dates before the
// start are given the first year, so no result is earlier than StartDate.
TEST(SysInf, FiscalYearOfADateStepsFromTheStartDate) {
  FakeHost host;
  TSysInf inf(host);
  inf.IsSolar = true;
  inf.StartDate = solarDate(1390, 1, 1);
  const struct {
    TDateTime date, start;
  } cases[] = {
      {solarDate(1392, 12, 29), solarDate(1392, 1, 1)},
      {solarDate(1393, 1, 1), solarDate(1393, 1, 1)},
      {solarDate(1390, 1, 1), solarDate(1390, 1, 1)},
      {solarDate(1390, 12, 29) + 0.75, solarDate(1390, 1, 1)},  // the time of day does not move the year
      {solarDate(1389, 6, 1), solarDate(1390, 1, 1)},           // before the books start
  };
  for (const auto& c : cases)
    EXPECT_EQ(inf.GetFiscalYearStartOf(c.date), c.start) << SolarDateToStr(DateTimeToSolar(c.date)).toStdString();
}

// Years are numbered from 0, the one that begins at StartDate, so number 2 starts in 1392. The
// number -1 asks for the chosen current year.
TEST(SysInf, FiscalYearsByNumberAndTheCurrentOne) {
  FakeHost host;
  TSysInf inf(host);
  inf.IsSolar = true;
  inf.StartDate = solarDate(1390, 1, 1);
  // No year has been chosen yet, so both the start and the end of the current one are 0.
  EXPECT_EQ(inf.GetFiscalYearStart(-1), 0);
  EXPECT_EQ(inf.GetFiscalYearEnd(), 0);
  EXPECT_EQ(inf.GetFiscalYearStart(0), inf.StartDate);
  // Negative numbers other than -1 do not count backwards; -3 gives the first year.
  EXPECT_EQ(inf.GetFiscalYearStart(-3), inf.StartDate);
  EXPECT_EQ(inf.GetFiscalYearStart(2), solarDate(1392, 1, 1));
  EXPECT_EQ(inf.GetFiscalYearText(2), "1392");
  // Any day of a year selects it: 1391/07/09 leads to the start 1391/01/01, and the texts are set
  // along with it.
  inf.SetCurrentFiscalYearOf(solarDate(1391, 7, 9));
  EXPECT_EQ(inf.GetFiscalYearStart(-1), solarDate(1391, 1, 1));
  EXPECT_EQ(inf.CurFYText, "1391");
  // A full solar date begins with the right-to-left mark U+200F, while the bare year text above
  // has none. Comparisons must include the mark.
  EXPECT_EQ(inf.CurFYStartText, QChar(0x200F) + QStringLiteral("1391/01/01"));
  EXPECT_EQ(inf.GetFiscalYearEnd(), solarDate(1391, 12, 30));  // 1391 is a leap year
  EXPECT_EQ(inf.GetFiscalYearEndText(), QChar(0x200F) + QStringLiteral("1391/12/30"));
}

// IsSolar is left at its default here, which gives Christian dates. The year from 1 July 2020
// spans two calendar years, hence the text 2020-21; 5 March 2021 falls inside it, and it ends the
// day before the next 1 July.
TEST(SysInf, ChristianTextsCarryALeftToRightMark) {
  FakeHost host;
  TSysInf inf(host);
  inf.StartDate = EncodeDate(2020, 7, 1);
  inf.SetCurrentFiscalYearOf(EncodeDate(2021, 3, 5));
  EXPECT_EQ(inf.CurFYStart, EncodeDate(2020, 7, 1));
  EXPECT_EQ(inf.CurFYText, QChar(0x200E) + QStringLiteral("2020-21"));
  EXPECT_EQ(inf.CurFYStartText, QChar(0x200E) + QStringLiteral("2020/07/01"));
  EXPECT_EQ(inf.GetFiscalYearEnd(), EncodeDate(2021, 6, 30));
}

// Twelve names are enough when the year starts on the first of a month. A start within a month
// needs thirteen, because that month is cut in two and appears at both ends.
TEST(SysInf, MonthNamesOfAFiscalYear) {
  FakeHost host;
  TSysInf inf(host);
  TStringList names;
  inf.IsSolar = true;
  inf.StartDate = solarDate(1390, 4, 1);
  inf.GetMonthNames(names, 0);
  ASSERT_EQ(names.Count(), 12);
  EXPECT_EQ(names[0], "تير 1390");
  EXPECT_EQ(names[6], "دي 1390");
  EXPECT_EQ(names[7], "بهمن 1390");
  // Month 4 plus 9 is 13, which wraps to month 1 of the following year.
  EXPECT_EQ(names[9], "فروردين 1391");
  EXPECT_EQ(names[11], "خرداد 1391");

  inf.StartDate = solarDate(1390, 4, 15);
  // The list still holds the twelve names from before. A count of 13 and not 25 shows that the
  // call replaces the contents.
  inf.GetMonthNames(names, 0);
  ASSERT_EQ(names.Count(), 13);
  EXPECT_EQ(names[0], "تير 1390");
  EXPECT_EQ(names[12], "تير 1391");

  inf.IsSolar = false;
  inf.StartDate = EncodeDate(2020, 1, 1);
  // A year that matches the calendar year gives names without a year number.
  inf.GetMonthNames(names, 1);
  ASSERT_EQ(names.Count(), 12);
  EXPECT_EQ(names[0], "January");
  EXPECT_EQ(names[11], "December");
}

// Month numbers count from 0, the month in which the year starts. The first and the last range are
// clipped: with a start of 1390/04/15, month 0 begins on the 15th and month 12 ends on 1391/04/14,
// one day before the next year.
TEST(SysInf, MonthRangesAreClippedToTheFiscalYear) {
  FakeHost host;
  TSysInf inf(host);
  inf.IsSolar = true;
  const TDateTime tir15 = solarDate(1390, 4, 15);
  const struct {
    int m;
    TDateTime first, last;
  } cases[] = {
      {0, tir15, solarDate(1390, 4, 31)},
      {1, solarDate(1390, 5, 1), solarDate(1390, 5, 31)},
      {8, solarDate(1390, 12, 1), solarDate(1390, 12, 29)},
      {9, solarDate(1391, 1, 1), solarDate(1391, 1, 31)},
      {12, solarDate(1391, 4, 1), solarDate(1391, 4, 14)},
  };
  for (const auto& c : cases) {
    TDateTime first, last;
    inf.GetMonthRange(c.m, tir15, first, last);
    EXPECT_EQ(first, c.first) << c.m;
    EXPECT_EQ(last, c.last) << c.m;
  }
  EXPECT_EQ(inf.GetMonthText(9, tir15), "فروردين 1391");

  inf.IsSolar = false;
  inf.SetCurrentFiscalYear(EncodeDate(2020, 11, 1));
  TDateTime first, last;
  // Takes the start from the chosen year. From 1 November 2020, number 3 is February 2021, which
  // has 28 days.
  inf.GetCurrentMonthRange(3, first, last);
  EXPECT_EQ(first, EncodeDate(2021, 2, 1));
  EXPECT_EQ(last, EncodeDate(2021, 2, 28));
  EXPECT_EQ(inf.GetMonthText(2, EncodeDate(2020, 11, 1)), "January 2021");
}

// Each expected entry holds a digit count and a flag. Account levels below AccMainLevel take the
// main digit count with the flag off: level 2 gives 1. From level 3 on they take the detail count
// 2 with the flag on. The last valid level is the level count less one, so level 6 of 6 gives
// empty defaults, as does level 2 for the two structures that have two levels.
TEST(SysInf, CodeStructureDefaultsByLevel) {
  FakeHost host;
  TSysInf inf(host);
  inf.AccMainLevel = 3;
  inf.AccMainDigitCount = 1;
  inf.AccDetDigitCount = 2;
  inf.AccLevelCount = 6;
  inf.DetMainLevel = 1;
  inf.DetDigitCount = 3;
  inf.DetLevelCount = 2;
  inf.ICDigitCount = 4;
  inf.ICLevelCount = 2;
  const struct {
    int level;
    TLevelDefaults acc, det, ic;
  } cases[] = {
      {0, {1, false}, {3, false}, {4, true}},
      {2, {1, false}, {}, {}},
      {3, {2, true}, {}, {}},
      {5, {2, true}, {}, {}},
      {6, {}, {}, {}},
      {1, {1, false}, {3, true}, {4, true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inf.GetAccLevelDefaults(c.level), c.acc) << c.level;
    EXPECT_EQ(inf.GetDetLevelDefaults(c.level), c.det) << c.level;
    EXPECT_EQ(inf.GetICLevelDefaults(c.level), c.ic) << c.level;
  }
}

// The host is asked first and the field is set after it, so an exception from the host leaves the
// old date standing.
TEST(SysInf, LimitDatesGoThroughTheHostAndStayWhenRefused) {
  FakeHost host;
  TSysInf inf(host);
  inf.SetLockedDate(40000);
  inf.SetPostedDate(39000);
  EXPECT_EQ(host.Calls, QStringList({"lock 40000", "post 39000"}));
  EXPECT_EQ(inf.LockedDate, 40000);
  EXPECT_EQ(inf.PostedDate, 39000);
  host.Refuse = true;
  EXPECT_ANY_THROW(inf.SetLockedDate(41000));
  EXPECT_EQ(inf.LockedDate, 40000);
  host.Locked = 0;
  host.Posted = 38000;
  // Takes both dates as the host reports them. The 0 replaces 40000, so a lock that was removed
  // elsewhere does not linger.
  inf.RefreshLimitDates();
  EXPECT_EQ(inf.LockedDate, 0);
  EXPECT_EQ(inf.PostedDate, 38000);
}

// The result is the larger of two dates: with the year starting at 40000, a last voucher at 39000
// gives 40000 and one at 40200 gives 40200.
TEST(SysInf, LastActiveDateIsTheLaterOfLastVoucherAndCurrentYear) {
  FakeHost host;
  TSysInf inf(host);
  inf.SetCurrentFiscalYear(40000);
  host.MaxArt = 39000;
  EXPECT_EQ(inf.GetLastActiveDate(), 40000);
  EXPECT_EQ(host.AskedMask, 65535);
  host.MaxArt = 40200;
  EXPECT_EQ(inf.GetLastActiveDate(), 40200);
}

namespace {
// Runs counts the refreshes and a clean-up sets it back to 0, so one number shows which task ran
// on which object. Other has the signature of Reload but is never registered, for the lookup that
// must fail.
struct Module {
  int Runs = 0;
  bool Reload() { return ++Runs > 0; }
  bool Other() { return false; }
  void Empty() { Runs = 0; }
};
}  // namespace

// A task is identified by object and method together. The second registration of a's Reload is
// dropped, which leaves two tasks, with b's at index 1.
TEST(AccTasks, TheSameRoutineOnTwoObjectsIsTwoTasks) {
  Module a, b;
  TAccTasks tasks;
  tasks.AddRefreshTask(TAccRefreshTask::Of(&a, &Module::Reload));
  tasks.AddRefreshTask(TAccRefreshTask::Of(&a, &Module::Reload));
  tasks.AddRefreshTask(TAccRefreshTask::Of(&b, &Module::Reload));
  tasks.AddCleanUpTask(TAccCleanupTask::Of(&a, &Module::Empty));
  EXPECT_EQ(tasks.RefreshTasks.Count(), 2);
  EXPECT_EQ(tasks.FindRefreshTask(TAccRefreshTask::Of(&b, &Module::Reload)), 1);
  EXPECT_EQ(tasks.FindRefreshTask(TAccRefreshTask::Of(&a, &Module::Other)), -1);
  EXPECT_EQ(tasks.FindCleanUpTask(TAccCleanupTask::Of(&b, &Module::Empty)), -1);
  tasks.RefreshTasks.RunAll();
  EXPECT_EQ(a.Runs, 1);
  EXPECT_EQ(b.Runs, 1);
  // Only a registered a clean-up, so b keeps its count.
  tasks.CleanUpTasks.RunAll();
  EXPECT_EQ(a.Runs, 0);
  EXPECT_EQ(b.Runs, 1);
}
