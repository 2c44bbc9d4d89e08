// The display-format page and the month-range frames of the payroll
// dialogs: the pattern lists with their samples and what they store, the
// digit counts' refusals, the calendar switch; the run selections kept
// within the months as either end moves (both run kinds, both backends, in
// process and over vivur-server), the single-month switch and its links.
#include "client/tests/AccAppServerFixture.h"
#include "controls/OrvaFormatter.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WFormatDefFrame.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

namespace {

QString wpf(const char* s) { return QString::fromUtf8(s); }

// The form is both the owner and the parent of the frames added to it, so a test deletes no frame
// itself; freeing the form ends them. Frames put on one host can also find each other, which the
// end month's links below depend on.
struct TWpfForm {
  TForm* form = Create<TForm>(nullptr);
  ~TWpfForm() { form->Free(); }
  template <class Frame>
  Frame* add(const char* name) {
    auto* f = Create<Frame>(form);
    f->SetName(QString::fromLatin1(name));
    f->SetParent(form);
    return f;
  }
};

// Turns the out parameter of FormatNowSample into a return value, so that a sample can stand
// inside an expectation. The expected lines are built from patterns rather than fixed text, so
// these checks tell which pattern, caption and calendar a line uses, not whether the formatting
// itself is right.
QString wpfSample(const QString& pattern, bool latin) {
  QString s;
  FormatNowSample(pattern, latin, s);
  return s;
}

}  // namespace

TEST(WFormatDefFrame, TheListsShowSamplesAndStoreTheirPatterns) {
  TWpfForm host;
  auto* f = host.add<TWFormatDefFrame>("fmt");
  TWFormatDef format;
  f->SetFormat(&format);
  ASSERT_EQ(f->cb_DateFormat->Items()->Count(), 10);
  ASSERT_EQ(f->cb_TimeFormat->Items()->Count(), 4);
  ASSERT_EQ(f->cb_DateTimeFormat->Items()->Count(), 10);
  EXPECT_EQ(f->cb_DateFormat->Items()->Strings(0), wpf("پيش فرض - كوتاه: ") + wpfSample("ddddd", false));
  EXPECT_EQ(f->cb_DateFormat->Items()->Strings(1), wpf("پيش فرض - بلند: ") + wpfSample("dddddd", false));
  EXPECT_EQ(f->cb_DateFormat->Items()->Strings(9), wpfSample("mmm d \",\" yyyy", false));
  EXPECT_EQ(f->cb_TimeFormat->Items()->Strings(2), wpfSample("h:n ampm", false));
  EXPECT_EQ(f->cb_DateTimeFormat->Items()->Strings(1), wpf("پيش فرض - بلند: ") + wpfSample("dddddd\" - \"tt", false));
  // The defaults are the first lines.
  EXPECT_EQ(f->cb_DateFormat->ItemIndex(), 0);
  EXPECT_EQ(f->cb_DateTimeFormat->ItemIndex(), 0);

  struct Case {
    const char* name;
    const char *date, *time, *dateTime;    // stored before
    int dateLine, timeLine, dateTimeLine;  // shown
    int chooseDateTime;                    // -1: left as shown
    const char *dateAfter, *timeAfter, *dateTimeAfter;
  } cases[] = {
      {"patterns of the tables", "dd/mm/yy", "h:n:s", "ddd yy/mm/dd\" - \"t", 5, 3, 8, -1, "dd/mm/yy", "h:n:s",
       "ddd yy/mm/dd\" - \"t"},
      {"patterns outside them", "yyyy", "hh", "dddddd\" - \"t", 0, 0, 0, -1, "ddddd", "t", "ddddd\" - \"t"},
      {"the long date with its long time", "ddddd", "t", "ddddd\" - \"t", 0, 0, 0, 1, "ddddd", "t", "dddddd\" - \"tt"},
      {"another with the short time", "ddddd", "t", "ddddd\" - \"t", 0, 0, 0, 3, "ddddd", "t", "mm/dd/yyyy\" - \"t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWFormatDef fd;
    fd.DateFormat = QString::fromLatin1(c.date);
    fd.TimeFormat = QString::fromLatin1(c.time);
    fd.DateTimeFormat = QString::fromLatin1(c.dateTime);
    // The frame holds on to this pointer, as the calendar test shows when its switch writes into
    // the struct. Each round therefore binds its own fd before anything is chosen.
    f->SetFormat(&fd);
    EXPECT_EQ(f->cb_DateFormat->ItemIndex(), c.dateLine);
    EXPECT_EQ(f->cb_TimeFormat->ItemIndex(), c.timeLine);
    EXPECT_EQ(f->cb_DateTimeFormat->ItemIndex(), c.dateTimeLine);
    if (c.chooseDateTime >= 0)
      f->cb_DateTimeFormat->SetItemIndex(c.chooseDateTime);
    // Reading into a fresh struct makes sure the patterns come from the selected lines and are not
    // what was left in fd.
    TWFormatDef back;
    f->GetFormat(&back);
    EXPECT_EQ(back.DateFormat, QLatin1String(c.dateAfter));
    EXPECT_EQ(back.TimeFormat, QLatin1String(c.timeAfter));
    EXPECT_EQ(back.DateTimeFormat, QLatin1String(c.dateTimeAfter));
  }
}

TEST(WFormatDefFrame, TheCountsAreCheckedAndTheOtherChoicesCarried) {
  TWpfForm host;
  auto* f = host.add<TWFormatDefFrame>("fmt");
  TWFormatDef format;
  // The values from here on must survive the edits of the digit counts. CommaInDecimals is not
  // set, so the true expected for it at the end is the default of the struct.
  format.CommaInIntegers = true;
  format.DigitShape = 2;
  format.ZeroText = wpf("صفر");
  format.NegativeStyle = 3;
  format.CurrFormat = 4;
  format.OmitDecZeros = true;
  format.CommaInAmounts = false;
  f->SetFormat(&format);
  const QString freeCaption = wpf("تعداد ارقام اعشار (مبالغ آزاد)");
  const QString floatCaption = wpf("تعداد ارقام اعشار (اعداد اعشاری)");
  // An empty refusal means that Validate must accept the texts. The two After counts are compared
  // only in that case, so the zeros in the refused rows have no effect. The rows fix the limits:
  // free amounts take 2 but not 3, floats take 9 but not 10, and two empty texts count as 0.
  struct Case {
    const char *freeAmounts, *floats;
    QString refusal;
    int freeAfter, floatAfter;
  } cases[] = {
      {"3", "4", FormatV(wpf(SWDigitCountRange), freeCaption, 2), 0, 0},
      {"2", "10", FormatV(wpf(SWDigitCountRange), floatCaption, 9), 0, 0},
      // Free amounts are checked first.
      {"-1", "10", FormatV(wpf(SWDigitCountRange), freeCaption, 2), 0, 0},
      {"x", "4", FormatV(wpf(SWDigitCountRange), freeCaption, 2), 0, 0},
      {"", "", QString(), 0, 0},
      {"2", "9", QString(), 2, 9},
      {"0", "0", QString(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.freeAmounts) + "/" + c.floats);
    f->edt_DigitCountFreeCurr->SetText(QLatin1String(c.freeAmounts));
    f->edt_DigitCountFloat->SetText(QLatin1String(c.floats));
    // This stays empty when Validate does not throw, so a single comparison covers both the exact
    // message and the absence of one.
    QString said;
    try {
      f->Validate();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, c.refusal);
    if (c.refusal.isEmpty()) {
      TWFormatDef back;
      f->GetFormat(&back);
      EXPECT_EQ(back.FreeAmountDigits, c.freeAfter);
      EXPECT_EQ(back.DecimalDigits, c.floatAfter);
    }
  }
  // This is read after seven rounds of edits and validations, four of them refused, to show that
  // neither disturbs the choices set at the start.
  TWFormatDef back;
  f->GetFormat(&back);
  EXPECT_TRUE(back.CommaInIntegers);
  EXPECT_FALSE(back.CommaInAmounts);
  EXPECT_TRUE(back.CommaInDecimals);
  EXPECT_TRUE(back.OmitDecZeros);
  EXPECT_EQ(back.DigitShape, 2);
  EXPECT_EQ(back.ZeroText, wpf("صفر"));
  EXPECT_EQ(back.NegativeStyle, 3);
  EXPECT_EQ(back.CurrFormat, 4);
  // The two spaces in the middle are part of the list's text and must match it exactly.
  EXPECT_EQ(f->cb_CurrFormat->Items()->Strings(1), wpf("بعد از  مبلغ (مثل 250ريال)"));
}

TEST(WFormatDefFrame, TheCalendarSwitchKeepsTheChoicesAndChangesTheSamples) {
  TWpfForm host;
  auto* f = host.add<TWFormatDefFrame>("fmt");
  TWFormatDef format;
  f->SetFormat(&format);
  // SetFormat itself stores nothing.
  EXPECT_EQ(format.DateFormat, QStringLiteral("ddddd"));
  // The chosen lines are all different from 0, so a switch that refilled the lists and fell back
  // to the first line would be noticed.
  f->cb_DateFormat->SetItemIndex(2);
  f->cb_TimeFormat->SetItemIndex(3);
  f->cb_DateTimeFormat->SetItemIndex(7);
  // Changing the check box makes the frame store its current choices in the bound struct and then
  // refill the lists with samples of the other calendar. The next line sees the store in format,
  // without any call of GetFormat.
  f->cb_LatinDate->SetChecked(true);
  EXPECT_EQ(format.DateFormat, QStringLiteral("yy/mm/dd"));
  EXPECT_EQ(f->cb_DateFormat->ItemIndex(), 2);
  EXPECT_EQ(f->cb_TimeFormat->ItemIndex(), 3);
  EXPECT_EQ(f->cb_DateTimeFormat->ItemIndex(), 7);
  EXPECT_EQ(f->cb_DateFormat->Items()->Strings(2), wpfSample("yy/mm/dd", true));
  // Guards the check above it: if both calendars gave the same text, a list that had not been
  // refilled would pass as well.
  EXPECT_NE(wpfSample("yy/mm/dd", true), wpfSample("yy/mm/dd", false));
  EXPECT_EQ(f->cb_DateFormat->BiDiMode(), bdLeftToRight);
  f->cb_LatinDate->SetChecked(false);
  EXPECT_EQ(f->cb_DateFormat->Items()->Strings(2), wpfSample("yy/mm/dd", false));
  EXPECT_EQ(f->cb_DateFormat->BiDiMode(), bdRightToLeft);
  TWFormatDef back;
  f->GetFormat(&back);
  EXPECT_FALSE(back.LatinDates);
  EXPECT_EQ(back.DateTimeFormat, QStringLiteral("dddd d mmmm yyyy\" - \"t"));
}

namespace {

// Adds known runs to the payroll fixture, the same months for both kinds, so that one table of
// steps can serve both range frames.
class WMonthRangeTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function. Without this
    // test the inserts would go on with a connection that may not have been set up.
    if (IsSkipped() || HasFatalFailure())
      return;
    // Runs of months 3 to 6 of both kinds, two of month 5, in the order
    // they were made.
    int at = 0;
    for (const char* table : {"_WMainLog", "_WBPLog"}) {
      const QString p =
          QLatin1String(table) == QLatin1String("_WMainLog") ? QStringLiteral("ml") : QStringLiteral("bpl");
      // The months are out of order on purpose of the data: the order of making differs from the
      // order of months, and the two runs of month 5 are the first and the last.
      for (int month : {5, 3, 4, 6, 5}) {
        // The table and column names go in as text because SQL cannot bind them; the values are
        // bound. The database picks the key, so the tests name runs by month and look the keys up.
        const int key = conn->scalar(QStringLiteral("insert into %1 (%2_DateTime, %2_Inserter, %2_Month, %2_Desc) "
                                                    "values (?, 1, ?, 'run') returning %2_Key")
                                         .arg(QLatin1String(table), p),
                                     {DbValue::fromDateTime(46000 + ++at), DbValue(month)})
                            .toInt();
        runs[p].push_back({month, key});
      }
    }
  }
  // The runs of a kind as keys, by month in the order they were made
  // ("3" the run of month 3, "5b" the second of month 5).
  QString keys(const QString& kind, const char* names) {
    QStringList out;
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      // Only the first character is read as the month, so names work for months of one digit.
      const int month = name.left(1).toInt();
      const bool second = name.endsWith(QLatin1Char('b'));
      bool seen = false;
      for (auto [m, key] : runs[kind])
        if (m == month) {
          // For a "b" name the first run of the month is passed over and the search goes on to the
          // next one.
          if (second && !seen) {
            seen = true;
            continue;
          }
          out << QString::number(key);
          break;
        }
    }
    return out.join(QLatin1Char(','));
  }
  // Keyed by the column prefix, "ml" or "bpl"; each pair is a month and its key, in the order of
  // making.
  std::map<QString, std::vector<std::pair<int, int>>> runs;
};

}  // namespace

TEST_P(WMonthRangeTest, TheChosenRunsFollowTheEndsOfTheRange) {
  // The month is used only by the steps that move an end; the single-month steps pass 5 instead.
  // startAt differs from 3 only where the step itself moves the start back to 3.
  struct Step {
    const char* name;
    const char* given;  // run names, or a literal selection in quotes
    bool literal;
    char end;  // 's' start, 'e' end, '1' single month on, '0' off
    int month;
    const char* after;
    bool afterLiteral;
    int startAt = 3;
  } steps[] = {
      {"all stays all", "AA", true, 's', 4, "AA", true},
      {"none becomes all", "-1", true, 'e', 4, "AA", true},
      {"empty is all", "", true, 'e', 6, "AA", true},
      {"no list of integers counts as all", "1) or (1=1", true, 's', 4, "AA", true},
      {"a later start keeps the range's runs", "3,5", false, 's', 4, "5", false},
      {"then an earlier end leaves none", "5", false, 'e', 4, "AA", true},
      {"an earlier start adds its months' runs", "5", false, 's', 3, "5,3", false, 4},
      {"a later end adds its months' runs", "3", false, 'e', 6, "3,6", false},
      {"the same month changes nothing", "4,3", false, 's', 3, "4,3", false},
      {"one month narrows to the start", "3,4,5,5b", false, '1', 0, "3", false},
      {"and a start moved then is all", "3", false, 's', 4, "AA", true},
  };
  for (const QString kind : {QStringLiteral("ml"), QStringLiteral("bpl")}) {
    TWpfForm host;
    auto* mainFrame = host.add<TWMMMainParamsFrame>("mm");
    auto* bpFrame = host.add<TWMMBPParamsFrame>("bp");
    for (const Step& s : steps) {
      SCOPED_TRACE(kind.toStdString() + ": " + s.name);
      // Each step on the range 3 to 5, single month off.
      QString& sel = kind == QLatin1String("ml") ? mainFrame->MainLogKeys : bpFrame->BPLogKeys;
      IWMonthRangeFollower* f = kind == QLatin1String("ml") ? static_cast<IWMonthRangeFollower*>(mainFrame)
                                                            : static_cast<IWMonthRangeFollower*>(bpFrame);
      f->SetSingleMonth(false, 5);
      // Set to all before the ends are put back, so that runs left by the previous step play no
      // part while the range is restored.
      sel = QStringLiteral("AA");
      f->SetRangeStart(s.startAt);
      f->SetRangeEnd(5);
      // The row is recognised by the beginning of its name, so this text and that name have to be
      // changed together.
      const bool wasSingleStep = std::string(s.name).rfind("and a start", 0) == 0;
      // Single month goes on before the selection is given, since the switch itself narrows
      // whatever is selected.
      if (wasSingleStep)
        f->SetSingleMonth(true, 5);
      // The selection comes after the range is in place, because moving an end rewrites it.
      sel = s.literal ? QString::fromLatin1(s.given) : keys(kind, s.given);
      switch (s.end) {
        case 's': f->SetRangeStart(s.month); break;
        case 'e': f->SetRangeEnd(s.month); break;
        case '1': f->SetSingleMonth(true, 5); break;
        default: f->SetSingleMonth(false, 5); break;
      }
      // With 3 and 5 chosen in months 3 to 5, a start at 4 drops the run of 3 and leaves 5. With 5
      // chosen in months 4 to 5, a start at 3 appends the run of 3, but the unchosen run of 4
      // stays out. When nothing is left, the selection becomes "AA".
      EXPECT_EQ(sel, s.afterLiteral ? QString::fromLatin1(s.after) : keys(kind, s.after));
    }
  }
}

TEST_P(WMonthRangeTest, TheEndMonthLinksTheRangeFramesAndItsSwitchNarrowsThem) {
  TWpfForm host;
  auto* start = host.add<TWMonthFrame>("start");
  auto* end = host.add<TWEndMonthFrame>("end");
  auto* mainFrame = host.add<TWMMMainParamsFrame>("mm");
  auto* bpFrame = host.add<TWMMBPParamsFrame>("bp");
  auto* other = host.add<TWBPParamsFrame>("other");
  // No range frame is called directly here: the start 3 and the end 5 have to reach both of them
  // through the two month frames.
  start->Setup(wmrAny, 3, 6);
  end->SetRange(false, wmrAny, 6, 5);
  EXPECT_EQ(end->MainFrame, mainFrame);
  EXPECT_EQ(end->BPFrame, bpFrame);
  // The single-month frame is refused as a neighbour, though it stands on the same form and also
  // holds back-pay runs.
  EXPECT_FALSE(end->RegisterNeighbour(other));
  EXPECT_EQ(mainFrame->StartMonth(), 3);
  EXPECT_EQ(mainFrame->EndMonth(), 5);
  EXPECT_EQ(bpFrame->EndMonth(), 5);
  // The single-month frame forgets its runs with a new month.
  other->BPLogKeys = keys(QStringLiteral("bpl"), "3");
  other->SetMonth(4);
  EXPECT_EQ(other->BPLogKeys, QStringLiteral("AA"));

  mainFrame->MainLogKeys = keys(QStringLiteral("ml"), "3,5,5b");
  bpFrame->BPLogKeys = keys(QStringLiteral("bpl"), "4,5");
  // The end month moved back, as the user's choice in the combo does it.
  end->cb_Month->SetItemIndex(3);
  end->cb_MonthChange();
  EXPECT_EQ(mainFrame->EndMonth(), 4);
  EXPECT_EQ(mainFrame->MainLogKeys, keys(QStringLiteral("ml"), "3"));
  EXPECT_EQ(bpFrame->BPLogKeys, keys(QStringLiteral("bpl"), "4"));
  // One month: the end controls off, the frames narrowed to the start.
  bpFrame->BPLogKeys = keys(QStringLiteral("bpl"), "3,4");
  end->cb_SingleMonth->SetChecked(true);
  EXPECT_TRUE(end->IsSingleMonth());
  EXPECT_FALSE(end->cb_Month->Enabled());
  EXPECT_FALSE(end->lbl_Year->Enabled());
  EXPECT_TRUE(mainFrame->SingleMonth());
  // In single-month mode the frames report the start as their end, though month 4 was chosen in
  // the combo.
  EXPECT_EQ(mainFrame->EndMonth(), 3);
  EXPECT_EQ(bpFrame->EndMonth(), 3);
  EXPECT_EQ(bpFrame->BPLogKeys, keys(QStringLiteral("bpl"), "3"));
  // Then the end month's check is left out.
  end->cb_Month->SetItemIndex(-1);
  EXPECT_NO_THROW(end->Validate());
  end->cb_SingleMonth->SetChecked(false);
  EXPECT_TRUE(end->cb_Month->Enabled());
  EXPECT_THROW(end->Validate(), Exception);
}

TEST_P(WMonthRangeTest, TheBackPayFrameCarriesItsChoicesAndNeedsAVoucherState) {
  TWpfForm host;
  auto* f = host.add<TWBPParamsFrame>("bp");
  TWBPParams p(true);
  p.MainState = 2;
  p.BPLogKeys = keys(QStringLiteral("bpl"), "3");
  p.BPDataOnly = true;
  p.BPArtStates = 1;
  f->SetParams(p);
  EXPECT_EQ(f->cb_RTMainState->Items()->Strings(2), wpf("وضعيت پيش از معوقه"));
  TWBPParams back(true);
  f->GetParams(back);
  EXPECT_EQ(back.MainState, 2);
  EXPECT_EQ(back.BPLogKeys, p.BPLogKeys);
  EXPECT_TRUE(back.BPDataOnly);
  EXPECT_EQ(back.BPArtStates, 1);
  EXPECT_NO_THROW(f->Validate());
  // Neither voucher state is chosen now, which Validate must refuse; the value 1 above passed, so
  // one state is enough. The cleared keys show that an empty selection is taken as all runs.
  p.BPArtStates = 0;
  p.BPLogKeys.clear();
  f->SetParams(p);
  EXPECT_EQ(f->BPLogKeys, QStringLiteral("AA"));
  try {
    f->Validate();
    // Reached only if Validate returns. It records the failure, where a bare try block would let
    // the test pass without any refusal.
    ADD_FAILURE() << "not refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), FormatV(wpf(SWStatesNotChecked), wpf("سند شده"), wpf("سند نشده")));
  }
}

// The TEST_P bodies run only for the parameters that an instantiation of the suite supplies. The
// format tests at the top are plain tests and do not depend on it.
VIVUR_ACC_ROADS(WMonthRangeTest);
