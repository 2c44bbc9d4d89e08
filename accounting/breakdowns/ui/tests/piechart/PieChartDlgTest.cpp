// The pie chart of a report column: the default factor, the slices (zero
// rows left out, negative ones by their size), the small slices combined by
// amount or by share, the scale that the slices, the value limit and the
// unit text share, the refusal of a factor of 0, the choices kept only on
// OK, and the chart window drawn (screenshot).
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "platform/chart/Chart.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChartFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

// Stands in for the real dialog in the tests that build it directly. The two overrides give fixed
// company and currency names, so neither comes from the application's own data. The last test goes
// through ShowChart instead and handles the dialog as a plain TPieChartDlg.
class TTestPieChartDlg : public TPieChartDlg {
 public:
  using TPieChartDlg::TPieChartDlg;
  QString CompanyName() override { return QStringLiteral("شركت نمونه"); }
  QString MainCurrName() override { return QStringLiteral("ريال"); }
};

// An in-memory dataset with one name and one amount column, filled in the order given. The dialog
// gets a pointer to ds, so a PieRows has to outlive the dialog set up on it; the tests declare it
// first and free the dialog before it goes out of scope.
struct PieRows {
  TClientDataSet ds;
  explicit PieRows(const std::vector<std::pair<const char*, double>>& rows) {
    ds.FieldDefs().Add(QStringLiteral("acc_Name"), TFieldType::ftWideString, 40);
    ds.FieldDefs().Add(QStringLiteral("acc_RemCrePositive"), TFieldType::ftBCD);
    ds.CreateDataSet();
    for (const auto& [name, v] : rows)
      ds.AppendRecord({u(name), QVariant::fromValue(Currency::fromDouble(v))});
  }
};

// A shown parent form whose MainFrame receives the chart window. The form has no owner, so the
// destructor frees it, and with it goes whatever the form owns.
struct Host {
  TParentForm* form = Create<TParentForm>(nullptr);
  Host() {
    RegisterZfdControls();
    form->SetBounds(0, 0, 900, 600);
    form->Show();
    ProcessMessages();
  }
  ~Host() { form->Free(); }
};

// Has no owner: each caller must Free the result itself.
TTestPieChartDlg* dialog(PieRows& r) {
  auto* d = Create<TTestPieChartDlg>(nullptr);
  d->Setup(&r.ds, false, u("تراز"), u("بانکها"), QStringLiteral("acc_Name"), QStringLiteral("acc_RemCrePositive"),
           u("از 1405/01/01 تا 1405/12/29"));
  return d;
}

// Starts from an empty TChartData on every call, so each result reflects the dialog's controls as
// they are at that moment. The series is returned by value because data ends with the function.
TChartSeries fill(TTestPieChartDlg* d) {
  TChartData data;
  d->FillChart(data);
  return data.Series.at(0);
}

}  // namespace

TEST(PieChartDlg, TheDefaultFactorBringsTheLargestValueBelowAThousand) {
  // The factors are powers of ten: 999 stays at 1, 1000 needs 10 (giving 100), and 123456 needs
  // 1000 (giving 123.456). The sign does not matter. Currency keeps four decimals, so 999.99996
  // becomes 1000.0000 and needs 10 as well.
  struct Case {
    double largest;
    int64_t factor;
  } cases[] = {{9, 1}, {999, 1}, {1000, 10}, {123456, 1000}, {-123456, 1000}, {999.99996, 10}, {0, 1}};
  for (const Case& c : cases) {
    PieRows r({{"a", 1}, {"b", c.largest}});
    auto* d = dialog(r);
    EXPECT_EQ(d->CalcDefaultFactor(), Currency::fromInt64(c.factor)) << c.largest;
    // The box shows the factor as an amount, as the unit text names it.
    EXPECT_EQ(d->edt_Factor->GetAsCurrency(), Currency::fromInt64(c.factor)) << c.largest;
    d->Free();
  }
}

TEST(PieChartDlg, SlicesAndTheSmallOnesCombined) {
  // The sizes add up to 1000 (600 + 300 + 60 + 40), so a slice's share in percent is its amount
  // divided by ten.
  PieRows r({{"الف", 600}, {"ب", -300}, {"صفر", 0}, {"ج", 60}, {"د", 40}});
  auto* d = dialog(r);
  // Factor 1: slices are the amounts themselves.
  TChartSeries all = fill(d);
  ASSERT_EQ(all.Points.size(), 4u);
  EXPECT_EQ(all.Points[1].Label, u("ب"));
  EXPECT_DOUBLE_EQ(all.Points[1].Value, 300.0);
  EXPECT_EQ(all.Kind, TSeriesKind::Pie);
  EXPECT_EQ(all.MarksStyle, TMarksStyle::LabelPercent);

  struct Case {
    int group;
    const char* limit;
    std::vector<double> values;
  } cases[] = {
      // The value limit is typed as amounts are shown and stored.
      {TPieChartDlg::gsBelowValue, "100", {600, 300, 100}},
      {TPieChartDlg::gsBelowValue, "50", {600, 300, 60, 40}},  // 40 alone is combined
      {TPieChartDlg::gsBelowValue, "0", {600, 300, 60, 40}},
      // 40 of 1000 is 4 %, 60 is 6 %.
      {TPieChartDlg::gsBelowPercent, "5", {600, 300, 60, 40}},
      {TPieChartDlg::gsBelowPercent, "7", {600, 300, 100}},
      {TPieChartDlg::gsBelowPercent, "0", {600, 300, 60, 40}},
  };
  for (const Case& c : cases) {
    // One dialog serves all cases. The change handler is called explicitly after the index is set,
    // so the limit boxes match the chosen mode whether or not setting the index fires it.
    d->cb_GroupSlice->SetItemIndex(c.group);
    d->cb_GroupSliceChange(nullptr);
    (c.group == TPieChartDlg::gsBelowValue ? d->edt_LessThanValue : d->edt_LessThanPercent)
        ->SetText(QString::fromLatin1(c.limit));
    d->edt_OtherCaption->SetText(u("بقيه"));
    std::vector<double> got;
    for (const TChartPoint& p : fill(d).Points)
      got.push_back(p.Value);
    EXPECT_EQ(got, c.values) << c.group << " " << c.limit;
    // Three slices mean that 60 and 40 were merged into a last slice of 100. With four, the values
    // are the same whether or not 40 was taken as a small slice, so the label is looked at only
    // here.
    if (got.size() == 3u) {
      EXPECT_EQ(fill(d).Points.back().Label, u("بقيه"));
    }
  }
  // The last case left the dialog in percent mode, so only that limit box is open for input.
  EXPECT_TRUE(d->edt_LessThanPercent->Enabled());
  EXPECT_FALSE(d->edt_LessThanValue->Enabled());
  d->Free();
}

TEST(PieChartDlg, AFactorOfZeroRefusesOK) {
  PieRows r({{"a", 5}});
  auto* d = dialog(r);
  // An empty box is refused with the same message as a zero.
  for (const char* text : {"0", ""}) {
    d->edt_Factor->SetText(QString::fromLatin1(text));
    try {
      d->btn_OKClick(nullptr);
      ADD_FAILURE() << "accepted " << text;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u("\"هر واحد در نمودار معادل\" تعيين نشده يا نادرست است.")) << text;
    }
  }
  d->Free();
}

TEST(PieChartDlg, ThePieIsDrawnAndTheChoicesKeptOnlyOnOK) {
  Host host;
  PieRows r({{"بانک ملت", 1250000}, {"صندوق", -300000}, {"بانک ملي", 800000}, {"تنخواه", 20000}});
  // The choices are shared state that outlives a dialog, so they are reset to keep earlier tests
  // from changing the defaults checked below.
  LastPieChartChoices() = TPieChartChoices();
  {
    ModalSteps cancel;
    // ShowChart runs the dialog modally, so the step is queued beforehand and acts while the
    // dialog is open. A failed ASSERT inside it leaves only the lambda, not the test.
    cancel.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TPieChartDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->cb_Marks->ItemIndex(), TPieChartDlg::mkNamePercent);
      EXPECT_FALSE(d->cb_Legend->Checked());
      EXPECT_EQ(d->edt_OtherCaption->GetText(), u("ساير"));
      d->cb_Marks->SetItemIndex(TPieChartDlg::mkValue);
      d->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(TPieChartDlg::ShowChart(&r.ds, false, u("تراز"), u("بانکها"), QStringLiteral("acc_Name"),
                                         QStringLiteral("acc_RemCrePositive"), u("سال 1405"), host.form->MainFrame));
  }
  // The mkValue picked before cancelling was not stored.
  EXPECT_EQ(LastPieChartChoices().Marks, 0);
  TChartFrame* opened = nullptr;
  {
    ModalSteps ok;
    ok.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TPieChartDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->cb_Legend->SetChecked(true);
      d->cb_GroupSlice->SetItemIndex(TPieChartDlg::gsBelowPercent);
      d->cb_GroupSliceChange(nullptr);
      d->edt_LessThanPercent->SetText(QStringLiteral("2"));
      const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
      SaveScreenshot(d, dir + QStringLiteral("/PieChartDlg.png"));
      d->btn_OKClick(nullptr);
      // Read after the OK click and used once ShowChart has returned, so the chart frame has to
      // outlive the dialog.
      opened = d->ChartFrame;
    });
    EXPECT_TRUE(TPieChartDlg::ShowChart(&r.ds, false, u("تراز"), u("بانکها"), QStringLiteral("acc_Name"),
                                        QStringLiteral("acc_RemCrePositive"), u("سال 1405"), host.form->MainFrame));
  }
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->Caption(), u("بانکها - تراز"));
  const TChartData& data = opened->Chart->Data();
  ASSERT_EQ(data.Series.size(), 1u);
  // The total counts -300000 by its size: 1250000 + 300000 + 800000 + 20000. The small slice is
  // about 0.84 % and stands alone, so the count stays at four and its changed label shows that it
  // was combined.
  EXPECT_EQ(data.Series[0].Points.size(), 4u);  // 20000 of 2370000 is below 2 %: "ساير"
  EXPECT_EQ(data.Series[0].Points.back().Label, u("ساير"));
  EXPECT_TRUE(data.Legend.Visible);
  EXPECT_TRUE(data.Texts[ctpSubTitle].Lines.contains(u("محدوده: سال 1405")));
  EXPECT_EQ(LastPieChartChoices().GroupSlice, TPieChartDlg::gsBelowPercent);
  EXPECT_TRUE(LastPieChartChoices().Legend);
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  SaveScreenshot(host.form, dir + QStringLiteral("/PieChart.png"));
  // A rough check that a real picture was written; a missing file has size 0 and fails too.
  EXPECT_GT(QFileInfo(dir + QStringLiteral("/PieChart.png")).size(), 5000);
}
