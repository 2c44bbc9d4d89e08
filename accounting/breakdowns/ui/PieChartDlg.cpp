/*
 * Builds a pie chart from one amount column, with a modal dialog for its marks, legend, scale and
 * the combining of small slices. ShowChart creates the dialog, loads the choices kept in a
 * process-wide record, and calls Setup to bind the rows and propose a scale before the dialog is
 * shown. ApplyToChart sets the chart's texts and layout, while FillChart reads the rows and
 * produces the series. Both work from the dialog's current controls, so Setup has to come first.
 * The kept choices are written back only after OK.
 */
#include "accounting/breakdowns/ui/PieChartDlg.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/chart/ChartData.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TPieChartDlg, TVivURBaseChartDlg, nullptr, [](TClassBuilder<TPieChartDlg>& b) {
  b.Method("cb_GroupSliceChange", &TPieChartDlg::cb_GroupSliceChange);
})

namespace {

// One row's share of the pie. FillChart never stores a zero amount here, so a sum of grouped
// slices is zero only when nothing was grouped.
struct Slice {
  QString Label;
  Currency Amount;  // absolute
};

}  // namespace

// The function-local static is built on the first call and lives until the process ends. Callers
// get a mutable reference, so a change made through it is seen by the next dialog.
TPieChartChoices& LastPieChartChoices() {
  static TPieChartChoices choices;
  return choices;
}

void TPieChartDlg::AfterConstruction() {
  TVivURBaseChartDlg::AfterConstruction();
  SetCaption(u("تعيين مشخصات نمودار"));
  // Paging has no use for a single pie, so the base dialog's paging controls are hidden;
  // ApplyToChart sets the page size to 0 to match.
  for (TControl* c : std::initializer_list<TControl*>{cb_MultiPage, lbl_ValuesInPage, edt_ValuesInPage})
    c->SetVisible(false);
  msg_Marks = PlaceCaptioned<TLabel>(this, this, "msg_Marks", "برچسب قطعات نمودار", 220, 42, 192);
  cb_Marks = PlaceControl<TComboBox>(this, this, "cb_Marks", 60, 38, 150, 24);
  cb_Marks->SetStyle(csDropDownList);
  // The texts must stay in the order of the mk... enum, because the item index is used directly as
  // the enum value in MarksStyle and FillChart.
  for (const char* m : {"نام و درصد", "نام و مقدار", "نام", "درصد", "مقدار", "نمايش داده نشوند"})
    cb_Marks->Items()->Add(u(m));
  cb_Marks->SetItemIndex(mkNamePercent);
  cb_Legend = PlaceCaptioned<TCheckBox>(this, this, "cb_Legend", "فهرست قطعات نمايش داده شود", 8, 68, 404);
  msg_GroupSlice = PlaceCaptioned<TLabel>(this, this, "msg_GroupSlice", "تركيب قطعات كوچك", 220, 98, 192);
  cb_GroupSlice = PlaceControl<TComboBox>(this, this, "cb_GroupSlice", 8, 94, 202, 24);
  cb_GroupSlice->SetStyle(csDropDownList);
  // Same rule here: the order must match gsNone, gsBelowValue, gsBelowPercent.
  for (const char* g : {"انجام نشود", "براي قطعات كمتر از يك \"مقدار\"", "براي قطعات كمتر از يك \"درصد\""})
    cb_GroupSlice->Items()->Add(u(g));
  cb_GroupSlice->SetItemIndex(gsNone);
  msg_LessThanValue = PlaceCaptioned<TLabel>(this, this, "msg_LessThanValue", "كمتر از", 220, 128, 60);
  edt_LessThanValue = PlaceControl<TZfdNumEdit>(this, this, "edt_LessThanValue", 60, 124, 150, 22);
  edt_LessThanValue->SetCommaSep(true);
  msg_LessThanPercent = PlaceCaptioned<TLabel>(this, this, "msg_LessThanPercent", "كمتر از", 220, 156, 60);
  edt_LessThanPercent = PlaceControl<TZfdNumEdit>(this, this, "edt_LessThanPercent", 120, 152, 90, 22);
  msg_Percent = PlaceCaptioned<TLabel>(this, this, "msg_Percent", "درصد", 80, 156, 36);
  msg_OtherCaption = PlaceCaptioned<TLabel>(this, this, "msg_OtherCaption", "عنوان قطعه تركيبي: ", 220, 184, 192);
  edt_OtherCaption = PlaceControl<TEdit>(this, this, "edt_OtherCaption", 60, 180, 150, 22);
  edt_OtherCaption->SetText(u("ساير"));
  // The buttons come from the base dialog and are moved below the rows added here.
  btn_OK->SetTop(214);
  btn_Cancel->SetTop(214);
  SetClientHeight(252);
  // Attached after all the controls exist, since the handler dereferences the limit and caption
  // controls without null checks.
  cb_GroupSlice->OnChange = [this](TObject* s) { cb_GroupSliceChange(s); };
  cb_GroupSliceChange(nullptr);
}

// Enables only the inputs that the chosen grouping reads: one limit at most, and the combined
// slice's caption for either kind. The sender is ignored, so the method can be called directly
// with null to bring the controls in line with the index.
void TPieChartDlg::cb_GroupSliceChange(TObject*) {
  const int g = cb_GroupSlice->ItemIndex();
  msg_LessThanValue->SetEnabled(g == gsBelowValue);
  edt_LessThanValue->SetEnabled(g == gsBelowValue);
  for (TControl* c : std::initializer_list<TControl*>{msg_LessThanPercent, edt_LessThanPercent, msg_Percent})
    c->SetEnabled(g == gsBelowPercent);
  msg_OtherCaption->SetEnabled(g != gsNone);
  edt_OtherCaption->SetEnabled(g != gsNone);
}

int TPieChartDlg::MarksStyle(int marksItem) {
  switch (marksItem) {
    case mkNamePercent: return int(TMarksStyle::LabelPercent);
    case mkNameValue: return int(TMarksStyle::LabelValue);
    case mkName: return int(TMarksStyle::Label);
    case mkPercent: return int(TMarksStyle::Percent);
    // Takes both mkValue and mkNone. For mkNone the style has no visible effect, because FillChart
    // turns the marks off.
    default: return int(TMarksStyle::Value);
  }
}

void TPieChartDlg::Setup(TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                         const QString& labelField, const QString& valueField, const QString& periodText) {
  DataSet = rows;
  OpenFloating = floating;
  SubTitle = subTitle;
  FrameCaption = title;
  // A null field is tolerated later: without a label field the slices are labelled by row number,
  // and without a value field every row counts as zero and gives no slice.
  LabelField = rows ? rows->FindField(labelField) : nullptr;
  ValueField = rows ? rows->FindField(valueField) : nullptr;
  PeriodText = periodText;
  // Must follow the assignments of DataSet and ValueField, which CalcDefaultFactor reads.
  edt_Factor->SetAsCurrency(CalcDefaultFactor());
  cb_MultiPage->SetChecked(false);
}

// Scans the whole dataset for the largest absolute value, then divides by ten until it is below
// 1000. For 2,500,000 the factor is 10,000 and the slice shows 250. With no rows, no value field
// or only zeros the factor stays 1.
Currency TPieChartDlg::CalcDefaultFactor() {
  Currency m;
  if (DataSet && ValueField) {
    DataSet->DisableControls();
    try {
      for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        m = std::max(m, ValueField->AsCurrency().abs());
    } catch (...) {
      // Balances DisableControls when reading a row throws, then lets the exception go on.
      DataSet->EnableControls();
      throw;
    }
    DataSet->EnableControls();
  }
  int64_t raw = m.raw();
  const int64_t limit = Currency::fromInt64(1000).raw();
  int64_t f = 1;
  while (raw >= limit) {
    // Rounding can carry the value back up to the limit: 9,999.9995 becomes 1,000.0000 after one
    // step, so the loop runs again and gives 100, not 10.
    raw = (raw + 5) / 10;  // to the nearest ten-thousandth
    f *= 10;
  }
  return Currency::fromInt64(f);
}

Currency TPieChartDlg::factor() const { return edt_Factor->GetAsCurrency(); }

// The base settings go in first, so that the pie's own values below override them. The subtitle
// carries the period and the unit text that GetFactorText derives from the factor.
void TPieChartDlg::ApplyToChart(TChartData& chart) {
  TVivURBaseChartDlg::ApplyToChart(chart);
  chart.ValuesPerPage = 0;
  QString unit;
  GetFactorText(unit);
  chart.Texts[ctpTitle].Lines = {CompanyName(), FrameCaption};
  chart.Texts[ctpSubTitle].Lines = {FormatV(QString::fromUtf8(SChartRange), PeriodText), unit};
  chart.Legend.Visible = cb_Legend->Checked();
  chart.LeftAxisVisible = chart.BottomAxisVisible = false;
}

void TPieChartDlg::FillChart(TChartData& chart) {
  std::vector<Slice> slices;
  Currency total;
  if (DataSet) {
    DataSet->DisableControls();
    int row = 0;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
      // Counted before zero rows are skipped, so a fallback label is the row's position in the
      // dataset, not among the slices.
      ++row;
      const Currency a = ValueField ? ValueField->AsCurrency().abs() : Currency();
      if (a.isZero())
        continue;
      slices.push_back({LabelField ? LabelField->AsString() : QString::number(row), a});
      // The total is a sum of absolute values: rows of 300 and -100 make 400. It must be complete
      // before small() is called, as the percent test compares with it.
      total += a;
    }
    DataSet->EnableControls();
  }
  // Small slices: by the amount (typed as amounts are shown and stored,
  // like the factor) or by the whole percent; a limit not above 0 groups
  // nothing.
  const int group = cb_GroupSlice->ItemIndex();
  const Currency valueLimit = edt_LessThanValue->GetAsCurrency();
  const int percentLimit = edt_LessThanPercent->GetAsInteger();
  auto small = [&](const Slice& s) {
    if (group == gsBelowValue)
      return valueLimit > Currency() && s.Amount < valueLimit;
    if (group == gsBelowPercent)
      return percentLimit > 0 && !total.isZero() && s.Amount.raw() * 100 < total.raw() * percentLimit;
    return false;
  };
  TChartSeries series;
  series.Name = series.Title = FrameCaption;
  series.Kind = TSeriesKind::Pie;
  series.ColorEachPoint = true;
  series.MarksVisible = cb_Marks->ItemIndex() != mkNone;
  series.MarksStyle = TMarksStyle(MarksStyle(cb_Marks->ItemIndex()));
  series.ValueFormat = QStringLiteral("#,##0");
  const double f = factor().toDouble();
  Currency others;
  // Slices keep the dataset's order. Small ones are only summed here, so the combined slice comes
  // last, and it takes the typed caption even when it holds a single row.
  for (const Slice& s : slices) {
    if (small(s)) {
      others += s.Amount;
      continue;
    }
    series.Points.push_back({s.Label, s.Amount.toDouble() / f, QColor()});
  }
  if (!others.isZero())
    series.Points.push_back({edt_OtherCaption->GetText(), others.toDouble() / f, QColor()});
  chart.Series.push_back(series);
}

bool TPieChartDlg::ShowChart(TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                             const QString& labelField, const QString& valueField, const QString& periodText,
                             TChildFrame* parentFrame) {
  auto* dlg = Create<TPieChartDlg>(nullptr);
  // Frees the dialog on every way out, including cancel and exceptions.
  struct Guard {
    TPieChartDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->ParentFrame = parentFrame;
  if (parentFrame)
    dlg->MainForm = parentFrame->ParentForm;
  TPieChartChoices& last = LastPieChartChoices();
  dlg->cb_Marks->SetItemIndex(last.Marks);
  dlg->cb_Legend->SetChecked(last.Legend);
  dlg->cb_GroupSlice->SetItemIndex(last.GroupSlice);
  // An empty kept caption, as on the first use, leaves the default text set in AfterConstruction.
  if (!last.OtherCaption.isEmpty())
    dlg->edt_OtherCaption->SetText(last.OtherCaption);
  // The grouping index was just replaced, so the enabled states are refreshed directly, without
  // relying on the setter to raise OnChange.
  dlg->cb_GroupSliceChange(nullptr);
  dlg->Setup(rows, floating, subTitle, title, labelField, valueField, periodText);
  if (dlg->ShowModal() != mrOk)
    return false;
  // Reached only after OK, so a cancelled dialog leaves the kept choices as they were. The two
  // limits are not among them and have to be typed again each time.
  last.Marks = dlg->cb_Marks->ItemIndex();
  last.Legend = dlg->cb_Legend->Checked();
  last.GroupSlice = dlg->cb_GroupSlice->ItemIndex();
  last.OtherCaption = dlg->edt_OtherCaption->GetText();
  return true;
}
