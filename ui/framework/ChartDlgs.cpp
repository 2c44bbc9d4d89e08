/*
 * Turns the records of a report grid into bar series in a new chart frame, after asking how to
 * draw them. ShowTwoDimChartDlg creates the dialog, restores the last accepted choices, calls
 * Setup to gather columns and propose scale factors, and shows it modally. OK checks the input,
 * then ApplyToChart writes titles and axes and FillChart the series into a copy of the chart's
 * data, which is set back whole. Descendants decide through virtual calls which columns qualify,
 * what labels a record and which unit quantities carry. Setup has to come before OK, since it
 * hands over the dataset, report frame and columns.
 */
#include "ui/framework/ChartDlgs.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/NumberWords.h"
#include "platform/chart/Chart.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DB.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ChartFrame.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"

#include <algorithm>
#include <cmath>

// The quoted names are plain strings that the compiler does not compare with the members, so
// renaming a control or handler means keeping its string in step with the form text.
VIVUR_DEFINE_CLASS(TBaseChartDlg, TForm, nullptr, [](TClassBuilder<TBaseChartDlg>& b) {
  b.MemberField("lbl_Factor", &TBaseChartDlg::lbl_Factor);
  b.MemberField("edt_Factor", &TBaseChartDlg::edt_Factor);
  b.MemberField("cb_MultiPage", &TBaseChartDlg::cb_MultiPage);
  b.MemberField("lbl_ValuesInPage", &TBaseChartDlg::lbl_ValuesInPage);
  b.MemberField("edt_ValuesInPage", &TBaseChartDlg::edt_ValuesInPage);
  b.MemberField("btn_OK", &TBaseChartDlg::btn_OK);
  b.MemberField("btn_Cancel", &TBaseChartDlg::btn_Cancel);
  b.Method("btn_OKClick", &TBaseChartDlg::btn_OKClick);
  b.Method("cb_MultiPageClick", &TBaseChartDlg::cb_MultiPageClick);
})
VIVUR_DEFINE_CLASS(TVivURBaseChartDlg, TBaseChartDlg, nullptr, [](TClassBuilder<TVivURBaseChartDlg>&) {})
VIVUR_DEFINE_CLASS(TTwoDimChartDlg, TVivURBaseChartDlg, nullptr, [](TClassBuilder<TTwoDimChartDlg>& b) {
  b.MemberField("rg_ChartKind", &TTwoDimChartDlg::rg_ChartKind);
  b.MemberField("rg_XAxis", &TTwoDimChartDlg::rg_XAxis);
  b.MemberField("cb_Stacked", &TTwoDimChartDlg::cb_Stacked);
  b.MemberField("cb_Legend", &TTwoDimChartDlg::cb_Legend);
  b.MemberField("lbl_AuxFactor", &TTwoDimChartDlg::lbl_AuxFactor);
  b.MemberField("edt_AuxFactor", &TTwoDimChartDlg::edt_AuxFactor);
  b.Method("cb_StackedClick", &TTwoDimChartDlg::cb_StackedClick);
})
VIVUR_DEFINE_CLASS(TInvTwoDimChartDlg, TTwoDimChartDlg, nullptr, [](TClassBuilder<TInvTwoDimChartDlg>& b) {
  b.MemberField("lbl_Cols", &TInvTwoDimChartDlg::lbl_Cols);
  b.MemberField("clb_Cols", &TInvTwoDimChartDlg::clb_Cols);
  b.MemberField("cb_AllCols", &TInvTwoDimChartDlg::cb_AllCols);
  b.MemberField("btn_RefreshScales", &TInvTwoDimChartDlg::btn_RefreshScales);
  b.MemberField("lbl_MainCurrName", &TInvTwoDimChartDlg::lbl_MainCurrName);
  b.MemberField("lbl_UnitName", &TInvTwoDimChartDlg::lbl_UnitName);
  b.MemberField("lbl_SingleUnit", &TInvTwoDimChartDlg::lbl_SingleUnit);
  b.Method("cb_AllColsClick", &TInvTwoDimChartDlg::cb_AllColsClick);
  b.Method("clb_ColsClickCheck", &TInvTwoDimChartDlg::clb_ColsClickCheck);
  b.Method("btn_RefreshFactorsClick", &TInvTwoDimChartDlg::btn_RefreshFactorsClick);
})
VIVUR_DEFINE_CLASS(TInvReportChartDlg, TInvTwoDimChartDlg, nullptr, [](TClassBuilder<TInvReportChartDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreBalTwoDimChartDlg, TInvReportChartDlg, CreatableFactory<TInvPreBalTwoDimChartDlg>(),
                   [](TClassBuilder<TInvPreBalTwoDimChartDlg>&) {})
VIVUR_DEFINE_CLASS(TInvBalTwoDimChartDlg, TInvReportChartDlg, CreatableFactory<TInvBalTwoDimChartDlg>(),
                   [](TClassBuilder<TInvBalTwoDimChartDlg>&) {})

namespace {

constexpr int kChartImageIndex = 10;

QString words(qint64 v) { return FloatToWords(true, 0, true, static_cast<long double>(v)).trimmed(); }

// The first free "%s" of a message takes the text.
QString fillS(const char* format, const QString& text) {
  QString s = QString::fromUtf8(format);
  // Only the first placeholder is replaced, so a message with two is filled by two calls, left to
  // right, as GetAuxFactorText does.
  const int at = s.indexOf(QLatin1String("%s"));
  // A format without a placeholder comes back unchanged and the text is dropped.
  return at < 0 ? s : s.replace(at, 2, text);
}

// Leaves by exception. btn_OKClick checks the input before it creates the frame, so at that point
// there is nothing to undo.
void raiseInput(TLabel* label) { throw Exception(fillS(SChartBadInput, label->Caption())); }

}  // namespace

// One function-local object serves all the dialogs of the process. It is returned by reference, so
// ShowTwoDimChartDlg writes its new values straight into it.
TChartChoices& LastChartChoices() {
  static TChartChoices choices;
  return choices;
}

// ---- TBaseChartDlg

QStringList TBaseChartDlg::DfmResources() const { return {FrameworkFormText("TBaseChartDlg")}; }

void TBaseChartDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // No click has happened yet, so the handler is called by hand to bring the page size field in
  // line with the check box.
  cb_MultiPageClick(nullptr);
}

// The sender is not read, which is why AfterConstruction and Setup may pass null.
void TBaseChartDlg::cb_MultiPageClick(TObject*) {
  lbl_ValuesInPage->SetEnabled(cb_MultiPage->Checked());
  edt_ValuesInPage->SetEnabled(cb_MultiPage->Checked());
}

QString TBaseChartDlg::CompanyName() {
  TOrvaCltApp* app = OrvaCltApp();
  // Without an application object or a login the name is empty, and the chart title is then an
  // empty line.
  if (!app || !app->IsLoggedIn())
    return {};
  QString company, group;
  bool dateFlag = false;
  double startDate = 0;
  app->GetDatabaseInfo(app->DBName, company, dateFlag, startDate, group);
  return company;
}

void TBaseChartDlg::GetFactorText(QString& text) { text = fillS(SChartFactorText, words(edt_Factor->GetAsInt64())); }

// Hidden and disabled fields are passed over, so a factor that does not apply cannot block OK. For
// the others zero and negative values are refused, because CellValue divides by the factor.
void TBaseChartDlg::CheckFactor(TLabel* label, TZfdNumEdit* edit) {
  if (edit->Visible() && edit->Enabled() && edit->GetAsFloat() <= 0)
    raiseInput(label);
}

void TBaseChartDlg::CheckInput() { CheckFactor(lbl_Factor, edt_Factor); }

void TBaseChartDlg::ApplyToChart(TChartData& chart) {
  // Without the tick the value is 0 whatever the field holds, and a negative entry is raised to 0;
  // with the tick, 25 gives 25.
  chart.ValuesPerPage = cb_MultiPage->Checked() ? std::max(0, edt_ValuesInPage->GetAsInteger()) : 0;
  QString factor;
  GetFactorText(factor);
  chart.Texts[ctpLeftAxisTitle].Lines = {factor};
  chart.Texts[ctpTitle].Lines = {CompanyName()};
  chart.Texts[ctpSubTitle].Lines = {SubTitle};
}

void TBaseChartDlg::btn_OKClick(TObject*) {
  CheckInput();
  TParentForm* main = MainForm;
  // An explicit ParentFrame wins, then the main form's MainFrame; with neither the parent is null.
  TChildFrame* parent = ParentFrame ? ParentFrame : main ? main->MainFrame : nullptr;
  auto* frame = Create<TChartFrame>(main, main, parent, kChartImageIndex);
  try {
    frame->SetCaption(FrameCaption + QStringLiteral(" - ") + SubTitle);
    // The data is a copy, so the chart changes only at SetData, once titles and series are
    // complete.
    TChartData data = frame->Chart->Data();
    ApplyToChart(data);
    FillChart(data);
    frame->Chart->SetData(data);
    frame->RefreshAll();
    if (OpenFloating)
      frame->Float();
    else
      frame->Dock();
  } catch (...) {
    // FillChart may throw, for example when no column is ticked. The half-made frame is freed and
    // the error passed on, with neither ChartFrame nor the modal result set.
    frame->Free();
    throw;
  }
  ChartFrame = frame;
  SetModalResult(mrOk);
}

// ---- TVivURBaseChartDlg

QString TVivURBaseChartDlg::MainCurrName() { return OrvaCltApp() ? OrvaCltApp()->GetMainCurrName() : QString(); }

// The base call replaces the whole text, so it has to come before the currency name is appended.
void TVivURBaseChartDlg::GetFactorText(QString& text) {
  TBaseChartDlg::GetFactorText(text);
  text += QLatin1Char(' ') + MainCurrName();
}

// ---- TTwoDimChartDlg

TTwoDimChartDlg::~TTwoDimChartDlg() = default;

QStringList TTwoDimChartDlg::DfmResources() const {
  // Each level appends its own form text to the inherited list, so the texts run from base class
  // to descendant.
  return TVivURBaseChartDlg::DfmResources() << FrameworkFormText("TTwoDimChartDlg");
}

void TTwoDimChartDlg::cb_StackedClick(TObject*) {
  // Side by side needs the legend to tell the bars apart.
  if (cb_Stacked->Checked()) {
    cb_Legend->SetChecked(true);
    cb_Legend->SetEnabled(false);
  } else {
    // Clearing the box only unlocks the legend. The tick set above stays, and the earlier legend
    // choice is not brought back.
    cb_Legend->SetEnabled(true);
  }
}

TZfdDBGrid* TTwoDimChartDlg::ChartGrid() const {
  if (!ReportFrame)
    return nullptr;
  return UseDetailGrid ? ReportFrame->GetDetGrid() : ReportFrame->GetMstGrid();
}

void TTwoDimChartDlg::LoadColumns() {
  ChartColumns.clear();
  TZfdDBGrid* grid = ChartGrid();
  if (!grid)
    return;
  for (int i = 0; i < grid->Columns()->Count(); ++i) {
    TColumn* c = grid->Columns()->Items(i);
    // The Field() test matters later: CalcScaleFactors and CellValue use the field of a listed
    // column without checking it again.
    if (c->Visible() && c->Field() && IsChartableColumn(c->FieldName()))
      ChartColumns.push_back(c);
  }
}

bool TTwoDimChartDlg::IsQuantityColumn(const TColumn* column) const {
  TZfdDBGrid* grid = ChartGrid();
  TDataSetDef* dsd = grid ? grid->DataSetDef() : nullptr;
  TDDField* f = dsd ? dsd->FindField(column->FieldName()) : nullptr;
  // With no grid, definition or matching field the column counts as an amount and takes the main
  // factor.
  return f && f->UnitRelation() == urUnitBased;
}

double TTwoDimChartDlg::GetFactor() { return double(edt_Factor->GetAsFloat()); }

void TTwoDimChartDlg::Setup(TDataSet* dataSet, bool floating, TBaseCDSFrame* reportFrame, bool useDetailGrid,
                            const QString& subTitle, const QString& frameCaption) {
  DataSet = dataSet;
  OpenFloating = floating;
  SubTitle = subTitle;
  FrameCaption = frameCaption;
  // The page size is filled in first because the comparison with the column count below reads it
  // back: at the default of 13, 14 columns tick paging and 13 do not.
  edt_ValuesInPage->SetAsInteger(DefaultValuesInPage());
  cb_MultiPage->SetChecked(dataSet && DefaultValuesInPage() < dataSet->RecordCount());
  UseDetailGrid = useDetailGrid;
  ReportFrame = reportFrame;
  if (reportFrame && !MainForm)
    MainForm = reportFrame->ParentForm;
  // The columns have to be gathered before the factors, since CalcScaleFactors looks for its
  // maxima in ChartColumns only.
  LoadColumns();
  CalcScaleFactors();
  // The chart columns decide, whatever the number of records.
  cb_MultiPage->SetChecked(edt_ValuesInPage->GetAsInteger() < int(ChartColumns.size()));
  cb_MultiPageClick(nullptr);
}

// Finds the largest absolute amount and the largest absolute quantity in one pass over the
// accepted records, then raises each factor tenfold until its maximum falls below the limit. With
// no records or columns both maxima are 0 and both factors 1.
void TTwoDimChartDlg::CalcScaleFactors() {
  double amount = 0, quantity = 0;
  ForEachAcceptedRecord([&] {
    for (TColumn* c : ChartColumns) {
      // The reference picks which of the two maxima this column may raise.
      double& top = IsQuantityColumn(c) ? quantity : amount;
      top = std::max(top, std::abs(c->Field()->AsFloat()));
    }
  });
  qint64 a = qint64(std::llround(amount)), f = 1;
  // A maximum of 84,250 goes to 8,425 and then 843, giving factor 100. Adding 5 rounds half up, so
  // 9,996 becomes 1,000, still too large, and also ends at 100 instead of stopping at 10. An
  // overridden limit must stay above zero, or the loop would not end once the value reached 0.
  while (a >= MaxChartValue()) {
    a = (a + 5) / 10;
    f *= 10;
  }
  edt_Factor->SetAsInt64(f);
  qint64 q = qint64(std::llround(quantity)), g = 1;
  // Quantities are scaled apart from amounts, against their own limit: 5,000 becomes 500 with
  // factor 10.
  while (q >= QuantityLimit()) {
    q = (q + 5) / 10;
    g *= 10;
  }
  edt_AuxFactor->SetAsInt64(g);
}

void TTwoDimChartDlg::CheckInput() {
  TVivURBaseChartDlg::CheckInput();
  CheckFactor(lbl_AuxFactor, edt_AuxFactor);
}

double TTwoDimChartDlg::CellValue(const TColumn* column) const {
  const bool quantity = IsQuantityColumn(column);
  // Amounts and quantities as the grid shows them, which is as stored.
  double v = column->Field()->AsFloat();
  // The item index is compared with TChartKind, so the radio items must keep the order of that
  // enum. Signed, and no selection at all, fall to the default and leave the value as stored.
  switch (rg_ChartKind->ItemIndex()) {
    case ckAbsolute:
      v = std::abs(v);
      break;
    case ckNegated:
      v = -v;
      break;
    default:
      break;
  }
  const double factor = (quantity ? edt_AuxFactor : edt_Factor)->GetAsFloat();
  // A disabled factor field escapes CheckInput, so a factor of 0 or less can arrive here and
  // leaves the value undivided. Otherwise -84,250 drawn absolute with factor 100 gives 842.5.
  return factor > 0 ? v / factor : v;
}

void TTwoDimChartDlg::ApplyToChart(TChartData& chart) {
  TVivURBaseChartDlg::ApplyToChart(chart);
  chart.Legend.Visible = cb_Legend->Checked();
  // The depth axis and the legend stand in for each other: exactly one of them is shown.
  chart.DepthAxisVisible = !chart.Legend.Visible;
  chart.DepthAxisLine = false;
  chart.BottomAxisLine = true;
}

// Builds the series in one of two directions. Three accepted records and two columns give two
// series of three points when the rows run along the axis, and three series of two points when the
// columns do.
void TTwoDimChartDlg::FillChart(TChartData& chart) {
  // The returned reference is meant for use before the next series is added, as adding one may
  // move the others.
  auto newSeries = [&](const QString& title) -> TChartSeries& {
    TChartSeries& s = chart.AddSeries(TSeriesKind::Bar);
    s.Title = title;
    s.MarksVisible = false;
    s.ValueFormat = QStringLiteral("#,##0");
    s.MultiBar = cb_Stacked->Checked() ? TMultiBar::Side : TMultiBar::Behind;
    return s;
  };
  const bool byRows = rg_XAxis->ItemIndex() == xaRows;
  TField* labelField = LabelField();
  if (byRows)
    for (TColumn* c : ChartColumns)
      newSeries(c->Title()->Caption());
  int recNo = 0;
  ForEachAcceptedRecord([&] {
    // Counts accepted records only, so the numbers used in place of a missing label field run
    // without gaps.
    ++recNo;
    const QString recLabel = labelField ? labelField->AsString() : QString::number(recNo);
    if (byRows) {
      // The column series are addressed from the end of the list, so series already in the chart
      // are left alone: with one there and two columns added, the indexes are 1 and 2.
      for (size_t k = 0; k < ChartColumns.size(); ++k)
        chart.Series[chart.Series.size() - ChartColumns.size() + k].Points.push_back(
            {recLabel, CellValue(ChartColumns[k]), QColor()});
    } else {
      // Here each record becomes a series of its own, titled by the label field, or by SubTitle
      // when there is none.
      TChartSeries& s = newSeries(labelField ? labelField->AsString() : SubTitle);
      for (TColumn* c : ChartColumns)
        s.Points.push_back({c->Title()->Caption(), CellValue(c), QColor()});
    }
  });
}

// The visitor reads the current record through the column fields, so it must not move the dataset
// itself.
void TTwoDimChartDlg::ForEachAcceptedRecord(const std::function<void()>& visit) {
  if (!DataSet)
    return;
  // The grid stays still while the records pass, and keeps its row.
  DataSet->DisableControls();
  const TBookmark here = DataSet->GetBookmark();
  try {
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
      if (AcceptRecord())
        visit();
    if (!here.isEmpty())
      DataSet->GotoBookmark(here);
  } catch (...) {
    // Controls are enabled again on the failing path as well, to balance DisableControls;
    // otherwise the grid would stay frozen after an exception.
    DataSet->EnableControls();
    throw;
  }
  DataSet->EnableControls();
}

// ---- TInvTwoDimChartDlg

QStringList TInvTwoDimChartDlg::DfmResources() const {
  return TTwoDimChartDlg::DfmResources() << FrameworkFormText("TInvTwoDimChartDlg");
}

// Ticking a column only switches the auxiliary controls. The factors stay as they are until
// btn_RefreshFactorsClick recalculates them.
void TInvTwoDimChartDlg::clb_ColsClickCheck(TObject*) { UpdateAuxFactorControls(); }

void TInvTwoDimChartDlg::GetAuxFactorText(QString& text) {
  QString unit;
  GetAuxUnitName(unit);
  text = fillS(SChartAuxFactorText, words(edt_AuxFactor->GetAsInt64()));
  // The second call fills the placeholder the first one left. The temporary UTF-8 bytes live until
  // the end of this statement, long enough for fillS to read them.
  text = fillS(text.toUtf8().constData(), unit);
}

void TInvTwoDimChartDlg::UpdateAuxFactorControls() {
  bool anyQuantity = false;
  for (int i = 0; i < int(listed_.size()); ++i)
    if (clb_Cols->Checked(i) && IsQuantityColumn(listed_[size_t(i)]))
      anyQuantity = true;
  // The enabled state carries meaning beyond looks: CheckFactor skips a disabled factor, and
  // ApplyToChart adds the quantity text to the axis title only when the field is enabled.
  const bool on = UsesAuxUnit() && anyQuantity;
  lbl_AuxFactor->SetEnabled(on);
  edt_AuxFactor->SetEnabled(on);
  lbl_UnitName->SetEnabled(on);
}

void TInvTwoDimChartDlg::NoChartFieldsError() { throw Exception(QString::fromUtf8(SChartNoFields)); }

void TInvTwoDimChartDlg::Setup(TDataSet* dataSet, bool floating, TBaseCDSFrame* reportFrame, bool useDetailGrid,
                               const QString& subTitle, const QString& frameCaption) {
  // Set ahead of the inherited Setup because ChartGrid, GetAuxUnitName and UsesAuxUnit are needed
  // right below and depend on the report frame.
  ReportFrame = reportFrame;
  UseDetailGrid = useDetailGrid;
  lbl_MainCurrName->SetCaption(MainCurrName());
  QString unit;
  GetAuxUnitName(unit);
  lbl_UnitName->SetCaption(unit);
  listed_.clear();
  clb_Cols->Items()->Clear();
  if (TZfdDBGrid* grid = ChartGrid())
    for (int i = 0; i < grid->Columns()->Count(); ++i) {
      TColumn* c = grid->Columns()->Items(i);
      if (c->Visible() && c->Field() && IsChartableColumn(c->FieldName())) {
        // listed_ and clb_Cols grow together, so index i means the same column in both; the rest
        // of the class relies on that.
        listed_.push_back(c);
        clb_Cols->Items()->Add(c->Title()->Caption());
      }
    }
  if (listed_.empty())
    NoChartFieldsError();
  // The ticks have to be in place before the inherited Setup, which calls LoadColumns and through
  // it reads them.
  for (int i = 0; i < int(listed_.size()); ++i)
    clb_Cols->SetChecked(i, true);
  cb_AllCols->SetState(cbChecked);
  lbl_SingleUnit->SetVisible(!UsesAuxUnit());
  TTwoDimChartDlg::Setup(dataSet, floating, reportFrame, useDetailGrid, subTitle, frameCaption);
  UpdateAuxFactorControls();
}

void TInvTwoDimChartDlg::LoadColumns() {
  ChartColumns.clear();
  for (int i = 0; i < int(listed_.size()); ++i)
    if (clb_Cols->Checked(i))
      ChartColumns.push_back(listed_[size_t(i)]);
}

void TInvTwoDimChartDlg::cb_AllColsClick(TObject*) {
  // The grayed state asks for neither all nor none, so the single ticks are left alone.
  if (cb_AllCols->State() == cbGrayed)
    return;
  for (int i = 0; i < int(listed_.size()); ++i)
    clb_Cols->SetChecked(i, cb_AllCols->Checked());
  UpdateAuxFactorControls();
}

void TInvTwoDimChartDlg::btn_RefreshFactorsClick(TObject*) {
  // ChartColumns may lag behind the ticks, so it is rebuilt before the scan. Factors typed by hand
  // are overwritten.
  LoadColumns();
  CalcScaleFactors();
}

void TInvTwoDimChartDlg::ApplyToChart(TChartData& chart) {
  TTwoDimChartDlg::ApplyToChart(chart);
  if (edt_AuxFactor->Enabled()) {
    QString aux;
    GetAuxFactorText(aux);
    // Extends the title line the inherited call has just written, giving the main factor text, a
    // dash and the quantity text on one line.
    chart.Texts[ctpLeftAxisTitle].Lines = {chart.Texts[ctpLeftAxisTitle].Lines.value(0) + QStringLiteral(" - ") + aux};
  }
}

void TInvTwoDimChartDlg::FillChart(TChartData& chart) {
  // The ticks may have changed since Setup, so the columns are read again at OK.
  LoadColumns();
  if (ChartColumns.empty())
    throw Exception(QString::fromUtf8(SChartNoColumnChosen));
  TTwoDimChartDlg::FillChart(chart);
}

// ---- the inventory variants

const IInvChartReport* TInvReportChartDlg::Report() const { return dynamic_cast<const IInvChartReport*>(ReportFrame); }

QString TInvReportChartDlg::UnitName(int unit) { return OrvaCltApp() ? OrvaCltApp()->GetUnitName(unit) : QString(); }

void TInvReportChartDlg::GetAuxUnitName(QString& text) { text = Report() ? UnitName(Report()->ChartAuxUnit()) : QString(); }

// A report frame that does not implement IInvChartReport makes Report() null, and quantities then
// count as unavailable.
bool TInvReportChartDlg::UsesAuxUnit() { return Report() && Report()->ChartForOneUnit(); }

void TInvReportChartDlg::ApplyToChart(TChartData& chart) {
  TInvTwoDimChartDlg::ApplyToChart(chart);
  if (const IInvChartReport* r = Report()) {
    chart.Texts[ctpSubFoot].Lines = {r->ChartDescription()};
    chart.Texts[ctpFoot].Lines = {fillS(SChartRange, r->ChartRangeText())};
  }
}

// Picks the field that names a record at the report's grouping level. On a null result FillChart
// uses record numbers, or SubTitle for the series; level 3 has a label only when the caller allows
// batches.
static TField* groupingLabel(TDataSet* ds, const IInvChartReport* r, bool batches) {
  if (!ds || !r)
    return nullptr;
  switch (r->ChartGrouping()) {
    case 0:
    case 1:
      return ds->FindField(QStringLiteral("mat_Name"));
    case 2:
      return ds->FindField(QStringLiteral("ic_Name"));
    case 3:
      return batches ? ds->FindField(QStringLiteral("ib_Name")) : nullptr;
    default:
      return nullptr;
  }
}

void TInvPreBalTwoDimChartDlg::AfterConstruction() {
  TInvReportChartDlg::AfterConstruction();
  // Request balances are drawn along the report's rows, in quantities only.
  rg_XAxis->SetItemIndex(xaRows);
  // Disabling the group also stops ShowTwoDimChartDlg from putting the remembered axis over this
  // one.
  rg_XAxis->SetEnabled(false);
  lbl_Factor->SetEnabled(false);
  // As a disabled field, it is passed over by CheckFactor when OK is pressed.
  edt_Factor->SetEnabled(false);
}

bool TInvPreBalTwoDimChartDlg::IsChartableColumn(const QString& fieldName) {
  // Unless the report is taken for one unit no column qualifies, and Setup ends in
  // NoChartFieldsError.
  return UsesAuxUnit() && fieldName.contains(QLatin1String("SUAmount"), Qt::CaseInsensitive);
}

TField* TInvPreBalTwoDimChartDlg::LabelField() { return groupingLabel(DataSet, Report(), false); }

// The order of the tests matters. The two prefixes pass at once; a name with both "Deb" and
// "SUAmount" passes the second test for a one-unit report, but otherwise reaches the last line,
// where "Amount" rejects it.
bool TInvBalTwoDimChartDlg::IsChartableColumn(const QString& name) {
  if (name.startsWith(QLatin1String("bal_RcvInDev"), Qt::CaseInsensitive) ||
      name.startsWith(QLatin1String("bal_ExtInDev"), Qt::CaseInsensitive))
    return true;
  if (UsesAuxUnit() && name.contains(QLatin1String("SUAmount"), Qt::CaseInsensitive))
    return true;
  if (!name.contains(QLatin1String("Deb"), Qt::CaseInsensitive) && !name.contains(QLatin1String("Cre"), Qt::CaseInsensitive))
    return false;
  return !name.contains(QLatin1String("Amount"), Qt::CaseInsensitive);
}

TField* TInvBalTwoDimChartDlg::LabelField() { return groupingLabel(DataSet, Report(), true); }

// ---- ShowTwoDimChartDlg

void ShowTwoDimChartDlg(const std::function<TTwoDimChartDlg*()>& create, TDataSet* dataSet, bool floating,
                        TBaseCDSFrame* reportFrame, bool useDetailGrid, const QString& subTitle,
                        const QString& frameCaption) {
  if (!reportFrame || !(useDetailGrid ? reportFrame->GetDetGrid() : reportFrame->GetMstGrid()))
    throw Exception(QString::fromUtf8(SChartNoData));
  TTwoDimChartDlg* dlg = create();
  struct Guard {
    TTwoDimChartDlg* d;
    // Frees the dialog on each way out, cancel and exceptions included. The chart frame is not
    // touched by this.
    ~Guard() { d->Free(); }
  } guard{dlg};
  TChartChoices& last = LastChartChoices();
  // Until a dialog has been accepted once, the settings of the form itself stand.
  if (last.Set) {
    if (dlg->rg_XAxis->Enabled())
      dlg->rg_XAxis->SetItemIndex(last.XAxis);
    dlg->rg_ChartKind->SetItemIndex(last.ChartKind);
    dlg->cb_Stacked->SetChecked(last.Stacked);
    dlg->cb_Legend->SetChecked(last.Legend);
  }
  // Applies the legend rule to the values just restored, since a restored tick needs the legend on
  // and locked.
  dlg->cb_StackedClick(nullptr);
  dlg->Setup(dataSet, floating, reportFrame, useDetailGrid, subTitle, frameCaption);
  // Cancelling returns before the choices are stored, so the last accepted ones remain.
  if (dlg->ShowModal() != mrOk)
    return;
  last.Set = true;
  last.ChartKind = dlg->rg_ChartKind->ItemIndex();
  last.XAxis = dlg->rg_XAxis->ItemIndex();
  last.Stacked = dlg->cb_Stacked->Checked();
  last.Legend = dlg->cb_Legend->Checked();
}
