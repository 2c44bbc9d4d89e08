// The gap reports' walks as tables of cases, the cut of an unbounded list,
// the range checks, and the where-used and summary bases on a database
// (both backends, in-process and over HTTP).
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "controls/ZfdBaseEdit.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseInfoDlg.h"

namespace {

// Runs the gap, usage and summary dialogs by calling their methods directly, without showing a
// window. artWalk and numWalk feed used numbers row by row into the walk and return its lines, so
// those cases need no database. The database tests put a query into the application's one ReqCDS
// through the small subclasses here and then call the OK handler or FillUsage. In either case the
// bounds are set before the first row, and the finishing call adds what is missing after the last
// one.
class TTestArtMissingDlg : public TBaseArtMissingDlg {
 public:
  using TBaseArtMissingDlg::TBaseArtMissingDlg;
  // Starts at the column list, without the select keyword, and returns series and number in walk
  // order.
  QString SQL;
  // Left empty so that the edits hold just what a test types into them.
  void InitDialog() override {}
  void FillMissingList() override {
    // ReqCDS is shared by the dialogs, so it is closed before its text changes and old parameters
    // are dropped, as these queries have none.
    OrvaCltApp()->ReqCDS()->Close();
    OrvaCltApp()->ReqCDS()->CommandText = SQL;
    OrvaCltApp()->ReqCDS()->Params().Clear();
  }
};

class TTestNumMissingDlg : public TBaseNumMissingDlg {
 public:
  using TBaseNumMissingDlg::TBaseNumMissingDlg;
  // Returns each value with its count, in ascending order of value.
  QString SQL;
  void BuildReport() override {
    OrvaCltApp()->ReqCDS()->Close();
    OrvaCltApp()->ReqCDS()->CommandText = SQL;
    OrvaCltApp()->ReqCDS()->Params().Clear();
  }
};

struct ArtRow {
  int series;
  int64_t number;
};

// Rows must come in ascending order, since each step reports the gap between the previous row and
// this one.
QStringList artWalk(const char* from, const char* to, std::initializer_list<ArtRow> rows, int maxLines = 1000) {
  auto* d = Create<TTestArtMissingDlg>(nullptr);
  d->Lines.MaxLines = maxLines;
  d->edt_StSeriesNum->SetText(QString::fromLatin1(from));
  d->edt_EndSeriesNum->SetText(QString::fromLatin1(to));
  d->ReadSeriesRange();
  for (const ArtRow& r : rows)
    d->StepTo(r.series, r.number);
  // Reports the tail: with 1/5 as the last row and 1/6 as the end, 6 is added only here.
  d->FinishWalk();
  QStringList out = d->Lines.Lines();
  d->Free();
  return out;
}

// Number 0 means the whole series is missing. Otherwise the series part is padded to 25
// characters, so "سري 1" with its 5 characters gets 20 spaces before the number.
QString seriesLine(int series, int number = 0) {
  QString s = QStringLiteral("سري %1").arg(series);
  if (number > 0)
    s = s.leftJustified(25, QLatin1Char(' ')) + QStringLiteral("شماره %1").arg(number);
  return s;
}

struct NumRow {
  int64_t value;
  int count;
};

QStringList numWalk(const char* from, const char* to, bool unused, bool repeated, std::initializer_list<NumRow> rows,
                    int maxLines = 1000) {
  auto* d = Create<TTestNumMissingDlg>(nullptr);
  d->Lines.MaxLines = maxLines;
  d->edt_StNum->SetText(QString::fromLatin1(from));
  d->edt_EndNum->SetText(QString::fromLatin1(to));
  d->cb_ShowUselessNumbers->SetChecked(unused);
  d->cb_ShowRepeatedNumbers->SetChecked(repeated);
  // Throws on a reversed range or when neither option is checked, so it comes before the options
  // are read.
  d->CheckOptions();
  d->ReadOptions();
  for (const NumRow& r : rows)
    d->StepNumber(r.value, r.count);
  d->FinishReport();
  QStringList out = d->Lines.Lines();
  d->Free();
  return out;
}

QStringList memoLines(TMemo* m) {
  QStringList out;
  for (int i = 0; i < m->Lines()->Count(); ++i)
    out << m->Lines()->Strings(i);
  return out;
}

QString num(int64_t n, bool repeated = false) {
  return QStringLiteral("شماره %1").arg(n) + (repeated ? QStringLiteral(" (تکراري)") : QString());
}

}  // namespace

// A bound such as "1/" names a series without a number. As a start it means the first number; as
// an end it leaves the series open, so nothing is reported after 3/1 in the second case.
TEST(GapReports, MissingDocumentNumbers) {
  // 1/1, 1/2 and 1/5 used, range 1/ to 1/6: 3, 4 and 6.
  EXPECT_EQ(artWalk("1/", "1/6", {{1, 1}, {1, 2}, {1, 5}}),
            QStringList({seriesLine(1, 3), seriesLine(1, 4), seriesLine(1, 6)}));
  // Series 1 and 3 used: series 2 is reported whole.
  EXPECT_EQ(artWalk("1/", "3/", {{1, 1}, {3, 1}}), QStringList({seriesLine(2)}));
  // Range 1/3 to 1/6 with only 1/4: 3, 5 and 6.
  EXPECT_EQ(artWalk("1/3", "1/6", {{1, 4}}), QStringList({seriesLine(1, 3), seriesLine(1, 5), seriesLine(1, 6)}));
  // A series with nothing used at the start is reported from its first number.
  EXPECT_EQ(artWalk("1/", "2/2", {{2, 1}}), QStringList({seriesLine(1), seriesLine(2, 2)}));
  // Nothing missing.
  EXPECT_EQ(artWalk("1/1", "1/3", {{1, 1}, {1, 2}, {1, 3}}), QStringList());
}

TEST(GapReports, AHugeGapIsCutNotListed) {
  // Billions of missing numbers: the walk stops at the limit with a note.
  const QStringList lines = artWalk("1/", "1/2000000000", {{1, 1}}, 50);
  // 50 numbers, 2 to 51, and the closing note.
  ASSERT_EQ(lines.size(), 51);
  EXPECT_EQ(lines[0], seriesLine(1, 2));
  EXPECT_EQ(lines.last(), QStringLiteral("فهرست بيش از 50 سطر است و در اينجا قطع شد."));
  // With both bounds empty the gap lies between two rows, so the limit is tested inside a step and
  // not only in the finishing call.
  const QStringList series = artWalk("", "", {{0, 1}, {2000000000, 1}}, 20);
  EXPECT_EQ(series.size(), 21);
  // The end does not fit in 32 bits, so this also covers 64-bit values.
  const QStringList numbers = numWalk("1", "9999999999", true, true, {{1, 1}}, 30);
  EXPECT_EQ(numbers.size(), 31);
  EXPECT_EQ(numbers[0], num(2));
}

TEST(GapReports, UnusedAndRepeatedNumbers) {
  // 1, 2, 2, 4 in the range 1 to 5.
  EXPECT_EQ(numWalk("1", "5", true, true, {{1, 1}, {2, 2}, {4, 1}}), QStringList({num(2, true), num(3), num(5)}));
  EXPECT_EQ(numWalk("1", "5", false, true, {{1, 1}, {2, 2}, {4, 1}}), QStringList({num(2, true)}));
  EXPECT_EQ(numWalk("1", "5", true, false, {{1, 1}, {2, 2}, {4, 1}}), QStringList({num(3), num(5)}));
  // Numbers before the start are not reported.
  EXPECT_EQ(numWalk("3", "4", true, true, {{1, 2}, {4, 1}}), QStringList({num(3)}));
  // An end below the last value adds nothing after it.
  EXPECT_EQ(numWalk("1", "2", true, true, {{1, 1}, {5, 1}}), QStringList({num(2), num(3), num(4)}));
}

TEST(GapReports, RangeErrors) {
  auto* a = Create<TTestArtMissingDlg>(nullptr);
  struct Case {
    const char* from;
    const char* to;
    bool error;
  };
  // Numbers are compared only within one series: 1/5 to 1/3 is reversed, while 1/5 to 2/3 is
  // valid. A missing end number or an empty start sets no limit.
  for (const Case& c : {Case{"2/", "1/", true}, Case{"1/5", "1/3", true}, Case{"1/5", "1/", false},
                        Case{"1/5", "2/3", false}, Case{"", "1/1", false}}) {
    SCOPED_TRACE(std::string(c.from) + " " + c.to);
    a->edt_StSeriesNum->SetText(QString::fromLatin1(c.from));
    a->edt_EndSeriesNum->SetText(QString::fromLatin1(c.to));
    if (c.error)
      EXPECT_THROW(a->ReadSeriesRange(), Exception);
    else
      EXPECT_NO_THROW(a->ReadSeriesRange());
  }
  a->Free();
  auto* n = Create<TTestNumMissingDlg>(nullptr);
  n->edt_StNum->SetText(QStringLiteral("5"));
  n->edt_EndNum->SetText(QStringLiteral("3"));
  EXPECT_THROW(n->CheckOptions(), Exception);
  // Stays on for the checks below, so the reversed range 5 to 3 cannot be what throws there.
  n->TextMode = true;
  EXPECT_NO_THROW(n->CheckOptions()) << "text mode ignores the range";
  n->cb_ShowUselessNumbers->SetChecked(false);
  n->cb_ShowRepeatedNumbers->SetChecked(false);
  try {
    n->CheckOptions();
    ADD_FAILURE() << "no option chosen";
  } catch (const Exception& e) {
    // The range error has the same exception type, so the message tells the two apart.
    EXPECT_EQ(e.message(), QString::fromUtf8(SNumNoOption));
  }
  n->Free();
}

// ---- on a database ----

namespace {

class TTestUsageDlg : public TBaseUsageDlg {
 public:
  using TBaseUsageDlg::TBaseUsageDlg;
  TLabel* Count = nullptr;
  void FillUsage(int key) override {
    // The calls below pass no key, yet each query has one placeholder, so the key is stored first.
    UsageKey = key;
    Count = Create<TLabel>(this);
    ShowUsageCount(Count, QStringLiteral("Count(*) as n, Count(distinct ut_Name) as m from _Units where ut_FracCount = ?"), true);
    // AddUsageNodes takes no query, so the text must be in ReqCDS before each call.
    OrvaCltApp()->ReqCDS()->CommandText =
        QStringLiteral("ut_Name, ut_Code from _Units where ut_FracCount = ? order by ut_Code");
    AddUsageNodes(QStringLiteral("واحدها"), 1, 2);
    // The test passes key 2 after deleting unit 2, so this group finds no rows.
    OrvaCltApp()->ReqCDS()->CommandText = QStringLiteral("ut_Name, ut_Code from _Units where ut_Code = ?");
    AddUsageNodes(QStringLiteral("هيچ"), 1, 2);
  }
};

}  // namespace

using GapReportsOnServer = CDSFrameTest;

TEST_P(GapReportsOnServer, TheDialogsRunTheirQueries) {
  insertUnits(6);
  // Leaves units 1, 3, 4 and 6, so up to 1/8 the numbers 2, 5, 7 and 8 are missing.
  conn->execute(QStringLiteral("delete from _Units where ut_Code in (2, 5)"));
  conn->execute(QStringLiteral("update _Units set ut_FracCount = 2 where ut_Code in (1, 3)"));
  auto* a = Create<TTestArtMissingDlg>(nullptr);
  a->SQL = QStringLiteral("1, ut_Code from _Units order by ut_Code");
  a->edt_StSeriesNum->SetText(QStringLiteral("1/"));
  a->edt_EndSeriesNum->SetText(QStringLiteral("1/8"));
  a->btn_OKClick(nullptr);
  EXPECT_EQ(memoLines(a->mem_Result),
            QStringList({seriesLine(1, 2), seriesLine(1, 5), seriesLine(1, 7), seriesLine(1, 8)}));
  EXPECT_FALSE(app->ReqCDS()->Active());
  a->Free();

  auto* n = Create<TTestNumMissingDlg>(nullptr);
  // Units 4 and 6 share the value 0, units 1 and 3 the value 2. In the range 0 to 3, both are
  // therefore repeated, and 1 and 3 are unused.
  n->SQL = QStringLiteral("ut_FracCount, Count(*) from _Units group by ut_FracCount order by ut_FracCount");
  n->edt_StNum->SetText(QStringLiteral("0"));
  n->edt_EndNum->SetText(QStringLiteral("3"));
  n->btn_OKClick(nullptr);
  EXPECT_EQ(memoLines(n->mem_Result),
            QStringList({num(0, true), num(1), num(2, true), num(3)}));
  n->Free();

  auto* u = Create<TTestUsageDlg>(nullptr);
  u->FillUsage(2);
  // Two rows with two distinct names, the n and m of the count query.
  EXPECT_EQ(u->Count->GetText(), QStringLiteral("2 (در 2 برگه)"));
  // One group with its two units; the group without rows adds nothing.
  ASSERT_EQ(u->trv_Usage->Items()->Count(), 3);
  TTreeNode* group = u->trv_Usage->Items()->GetFirstNode();
  EXPECT_EQ(group->Text(), QStringLiteral("واحدها"));
  // A right-to-left mark follows the code, so a comparison with plain text would fail.
  EXPECT_EQ(group->Item(0)->Text(), QStringLiteral("1") + QChar(0x200F) + QStringLiteral(" - واحد 1"));
  EXPECT_FALSE(app->ReqCDS()->Active());
  u->Free();
}

VIVUR_CDSFRAME_ROADS(GapReportsOnServer);

TEST(SummaryDialog, TextBuilders) {
  // Created only when no shared module exists yet, and freed below only in that case, so one made
  // elsewhere is left alone.
  TCommonDD_DM* made = CommonDD_DM ? nullptr : Create<TCommonDD_DM>(nullptr);
  auto* d = Create<TBaseInfoDlg>(nullptr);
  // Zero digits means the level has no subgroups; a positive count is shown as the subgroup's
  // digits.
  EXPECT_EQ(d->GetLevelText(0, 3), QStringLiteral("سطح 3 - عملياتي - فاقد زيرگروه"));
  EXPECT_EQ(d->GetLevelText(2, 1), QStringLiteral("سطح 1 - زيرگروه 2 رقمي"));
  EXPECT_TRUE(d->GetTransCtrlCaption(0, false).startsWith(QStringLiteral("آزاد")));
  EXPECT_EQ(d->GetDeptText(true, 0), QStringLiteral("غيروابسته به بخش"));
  d->Free();
  if (made)
    made->Free();
}
