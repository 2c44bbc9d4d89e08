// The chart of a date ledger's rows: the contents each dataset allows, the
// factor proposed for each content, the values drawn (the credit remainder
// positive, the turnover as two series with a legend), pages of 13 values,
// the axis caption naming the divisor the bars use, and the chart window
// drawn (screenshot).
#include "accounting/ledgers/ui/DateLedgerChartDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "core/NumberWords.h"
#include "platform/chart/Chart.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChartFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Fixed names keep the expected texts independent of any stored company or currency; the axis
// caption test expects this currency name.
class TTestDateLedgerChartDlg : public TDateLedgerChartDlg {
 public:
  using TDateLedgerChartDlg::TDateLedgerChartDlg;
  QString CompanyName() override { return s("شركت نمونه"); }
  QString MainCurrName() override { return s("ريال"); }
};

// Ledger rows as the calculator writes them, from each period's debit and
// credit; `fields` leaves out the amount fields not listed.
struct Rows {
  TClientDataSet ds;
  explicit Rows(const std::vector<std::pair<qint64, qint64>>& periods,
                const QStringList& fields = {"bal_Deb", "bal_Cre", "tr_AmountNeg", "tr_Amount", "tr_RemDebPos",
                                             "tr_RemCrePos"}) {
    ds.FieldDefs().Add(QStringLiteral("tr_Desc"), TFieldType::ftWideString, 150);
    for (const QString& f : fields)
      ds.FieldDefs().Add(f, TFieldType::ftBCD);
    ds.CreateDataSet();
    // The remainder runs over the periods in their order: {300, 100} and {0, 500} give 200 and
    // then -300. The captions are numbered from 1.
    qint64 run = 0, n = 0;
    for (const auto& [deb, cre] : periods) {
      run += deb - cre;
      ds.Append();
      ds.FieldByName(QStringLiteral("tr_Desc"))->SetAsString(s("دوره %1").arg(++n));
      // A field left out of the list is skipped here, so the same loop serves every choice of
      // fields. tr_AmountNeg and tr_RemDebPos are positive for a debit, tr_Amount and tr_RemCrePos
      // for a credit.
      auto set = [&](const char* name, qint64 v) {
        if (TField* f = ds.FindField(QString::fromLatin1(name)))
          f->SetAsCurrency(Currency::fromInt64(v));
      };
      set("bal_Deb", deb);
      set("bal_Cre", cre);
      set("tr_AmountNeg", deb - cre);
      set("tr_Amount", cre - deb);
      set("tr_RemDebPos", run);
      set("tr_RemCrePos", -run);
      ds.Post();
    }
  }
};

struct Host {
  TParentForm* form = Create<TParentForm>(nullptr);
  Host() {
    RegisterZfdControls();
    form->SetBounds(0, 0, 900, 600);
    form->Show();
    ProcessMessages();
  }
  // The form is created without an owner, so it has to be freed here.
  ~Host() { form->Free(); }
};

TTestDateLedgerChartDlg* dialog(Rows& r) {
  // The dialog is given the address of r.ds, so the rows must outlive it; it has no owner either,
  // and the caller frees it.
  auto* d = Create<TTestDateLedgerChartDlg>(nullptr);
  d->Setup(&r.ds, false, s("از 1403/01/01 تا 1403/12/30"), s("سرجمع برحسب ماههاي سال شمسي"), s("صندوق"),
           s("خلاصه عمليات يك حساب"));
  return d;
}

std::vector<double> values(const TChartSeries& series) {
  std::vector<double> v;
  for (const TChartPoint& p : series.Points)
    v.push_back(p.Value);
  return v;
}

}  // namespace

// The factor is the smallest power of ten that brings the largest amount below 1000, whatever its
// sign: 5,000,000 / 10,000 = 500, 1000 / 10 = 100, while 999 keeps 1.
TEST(DateLedgerChartDlg, TheFactorBringsTheLargestValueBelowAThousand) {
  struct Case {
    qint64 largest, factor;
  } cases[] = {{5000000, 10000}, {7, 1}, {999, 1}, {1000, 10}, {-123456, 1000}, {0, 1}};
  for (const Case& c : cases) {
    // A negative case goes in as a credit, since the rows take debit and credit apart. The second
    // row of 1 is never the larger one, except in the case of 0, where the factor is still 1.
    Rows r({{c.largest > 0 ? c.largest : 0, c.largest < 0 ? -c.largest : 0}, {1, 0}});
    auto* d = dialog(r);
    EXPECT_EQ(d->Content(), dccAbsRem);
    EXPECT_EQ(d->edt_Factor->GetAsInt64(), c.factor) << c.largest;
    // The bars stay below a thousand.
    TChartData data;
    d->FillChart(data);
    for (double v : values(data.Series.at(0)))
      EXPECT_LT(std::abs(v), 1000) << c.largest;
    d->Free();
  }
}

TEST(DateLedgerChartDlg, AnotherContentProposesTheFactorAgain) {
  // Own remainders up to 9,000, running remainder up to 25,000.
  Rows r({{9000, 0}, {8000, 0}, {8000, 0}});
  auto* d = dialog(r);
  EXPECT_EQ(d->edt_Factor->GetAsInt64(), 10);
  d->rb_AbsRemSum->SetChecked(true);
  // The handler is called directly after the button is checked. The running remainder goes 9,000,
  // 17,000, 25,000, so the factor rises from 10 to 100.
  d->rb_AmntClick(d->rb_AbsRemSum);
  EXPECT_EQ(d->Content(), dccAbsRemSum);
  EXPECT_EQ(d->edt_Factor->GetAsInt64(), 100);
  // The same content again keeps what the user typed.
  d->edt_Factor->SetAsInt64(7);
  // Selecting the content already chosen must not propose a factor again, or the typed 7 would be
  // lost.
  d->SelectContent(dccAbsRemSum);
  EXPECT_EQ(d->edt_Factor->GetAsInt64(), 7);
  d->Free();
}

TEST(DateLedgerChartDlg, EachContentDrawsItsValues) {
  // The own net debits are 200 and -500, the running ones 200 and -300. The credit contents turn
  // the signs round and the absolute ones drop them.
  Rows r({{300, 100}, {0, 500}});
  auto* d = dialog(r);
  d->edt_Factor->SetAsInt64(1);  // a divisor of 1: the amounts themselves
  struct Case {
    int content;
    std::vector<double> first;
    size_t series;
  } cases[] = {
      {dccAbsRem, {200, 500}, 1},    {dccDebRem, {200, -500}, 1},    {dccCreRem, {-200, 500}, 1},
      {dccAbsRemSum, {200, 300}, 1}, {dccDebRemSum, {200, -300}, 1}, {dccCreRemSum, {-200, 300}, 1},
      {dccDebCre, {300, 0}, 2},
  };
  for (const Case& c : cases) {
    d->SelectContent(c.content);
    // A change of content proposes a factor of its own, so the divisor of 1 is set after it and
    // not before.
    d->edt_Factor->SetAsInt64(1);
    TChartData data;
    d->ApplyToChart(data);
    d->FillChart(data);
    ASSERT_EQ(data.Series.size(), c.series) << c.content;
    EXPECT_EQ(values(data.Series[0]), c.first) << c.content;
    EXPECT_EQ(data.Legend.Visible, c.content == dccDebCre) << c.content;
    EXPECT_EQ(data.Series[0].Points[1].Label, s("دوره 2"));
  }
  TChartData data;
  // The content is still the turnover of the last case, which must therefore stay last. Titles and
  // points come from FillChart alone, without ApplyToChart.
  d->FillChart(data);
  EXPECT_EQ(data.Series[0].Title, s("بدهكار"));
  EXPECT_EQ(data.Series[1].Title, s("بستانكار"));
  EXPECT_EQ(values(data.Series[1]), (std::vector<double>{100, 500}));
  d->Free();
}

TEST(DateLedgerChartDlg, TheContentsFollowTheFieldsOfTheRows) {
  // The own remainder needs one signed amount or both debit and credit, the running one needs
  // either running field, and the turnover needs both debit and credit. Hence bal_Deb alone allows
  // none of the three.
  struct Case {
    QStringList fields;
    bool own, running, turnover;
  } cases[] = {
      {{"bal_Deb", "bal_Cre"}, true, false, true}, {{"tr_AmountNeg"}, true, false, false},
      {{"tr_RemDebPos"}, false, true, false},      {{"tr_RemCrePos", "tr_Amount"}, true, true, false},
      {{"bal_Deb"}, false, false, false},
  };
  for (const Case& c : cases) {
    Rows r({{5, 1}}, c.fields);
    auto* d = dialog(r);
    EXPECT_EQ(d->rb_AbsRem->Enabled(), c.own) << c.fields.join(',').toStdString();
    EXPECT_EQ(d->rb_CreRem->Enabled(), c.own) << c.fields.join(',').toStdString();
    EXPECT_EQ(d->rb_DebRemSum->Enabled(), c.running) << c.fields.join(',').toStdString();
    EXPECT_EQ(d->rb_DebCre->Enabled(), c.turnover) << c.fields.join(',').toStdString();
    d->Free();
  }
  // The net debit from the credit-positive remainder alone.
  Rows r({{5, 1}}, {"tr_Amount"});
  auto* d = dialog(r);
  // RowValue reads the current row, so the cursor is set first. tr_Amount holds 1 - 5 = -4, which
  // gives a net debit of 4.
  r.ds.First();
  EXPECT_EQ(d->RowValue(dccDebRem), Currency::fromInt64(4));
  d->Free();
}

TEST(DateLedgerChartDlg, TheAxisCaptionNamesTheDivisorOfTheBars) {
  Rows r({{1, 0}});
  auto* d = dialog(r);
  for (const char* typed : {"1000", "2.5"}) {
    // The divisor goes in as text so that a fraction can be tried: with 2.5 the stored 1 draws a
    // bar of 0.4, and 0.4 * 2.5 is 1 again. A divisor rounded in the bars but not in the caption
    // would fail here.
    d->edt_Factor->SetText(QString::fromLatin1(typed));
    TChartData data;
    d->ApplyToChart(data);
    d->FillChart(data);
    // A stored 1 is shown as 1; the bar times the caption's number is it.
    const double bar = data.Series[0].Points[0].Value;
    const double named = QString::fromLatin1(typed).toDouble();
    EXPECT_DOUBLE_EQ(bar * named, 1.0) << typed;
    EXPECT_EQ(data.Texts[ctpLeftAxisTitle].Lines.value(0),
              s("هر واحد معادل %1 ريال").arg(FloatToWords(true, 4, true, named).trimmed()))
        << typed;
  }
  d->Free();
}

TEST(DateLedgerChartDlg, TwentyRowsOpenInPagesOfThirteenWithTheirTitles) {
  Host host;
  std::vector<std::pair<qint64, qint64>> periods;
  for (int i = 1; i <= 20; ++i)
    periods.push_back({i * 1000, (i % 3) * 700});
  Rows r(periods);
  TChartFrame* opened = nullptr;
  {
    // The step is set up before ShowChart, because the dialog is open only while that call runs.
    ModalSteps ok;
    ok.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TDateLedgerChartDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->cb_MultiPage->Checked());
      EXPECT_EQ(d->edt_ValuesInPage->GetAsInteger(), 13);
      d->rb_DebCre->SetChecked(true);
      d->rb_AmntClick(d->rb_DebCre);
      const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
      SaveScreenshot(d, dir + QStringLiteral("/DateLedgerChartDlg.png"));
      d->btn_OKClick(nullptr);
      // The frame is taken after the OK click and kept outside the step, so the chart can be
      // examined once ShowChart has returned.
      opened = d->ChartFrame;
    });
    EXPECT_TRUE(TDateLedgerChartDlg::ShowChart(&r.ds, false, s("از 1403/01/01 تا 1403/12/30"),
                                               s("سرجمع برحسب ماههاي سال شمسي"), s("صندوق"), s("خلاصه عمليات يك حساب"),
                                               host.form->MainFrame));
  }
  ASSERT_NE(opened, nullptr);
  const TChartData& data = opened->Chart->Data();
  EXPECT_EQ(data.ValuesPerPage, 13);
  // Twenty values at 13 a page make pages of 13 and 7. The paging does not split the data: both
  // series still hold 20 points.
  EXPECT_EQ(data.PageCount(), 2);
  ASSERT_EQ(data.Series.size(), 2u);
  EXPECT_EQ(data.Series[0].Points.size(), 20u);
  EXPECT_TRUE(data.Legend.Visible);
  EXPECT_TRUE(
      data.Texts[ctpTitle].Lines.contains(s("نوع نمودار: گردش عمليات - نحوه محاسبه: سرجمع برحسب ماههاي سال شمسي")));
  EXPECT_TRUE(data.Texts[ctpTitle].Lines.contains(s("محدوده: از 1403/01/01 تا 1403/12/30")));
  EXPECT_EQ(opened->Caption(), s("خلاصه عمليات يك حساب - صندوق"));
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  SaveScreenshot(host.form, dir + QStringLiteral("/DateLedgerChart.png"));
  // The picture is not compared with another; the size only shows that a file was written and is
  // more than a few bytes long.
  EXPECT_GT(QFileInfo(dir + QStringLiteral("/DateLedgerChart.png")).size(), 5000);
}
