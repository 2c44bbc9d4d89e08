// Report charts end to end: the two-dimensional chart dialog over a report
// grid opens a docked chart frame with the bars and the factor text; the
// scale factors; the side-by-side rule; the gallery and the 3-D dialog
// change the chart; chart files through the frame.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartControls.h"
#include "platform/chart/ChartFile.h"
#include "platform/data/ClientDataSet.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ChartDlgs.h"
#include "ui/framework/ChartFrame.h"
#include "ui/framework/ChartSettingsDlgs.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "platform/testkit/ShotPath.h"
#include "platform/ui/Spin.h"
#include "platform/ui/TrackBar.h"

namespace {

// A report's result: a label, two amounts (shown as stored) and a
// quantity, described by a dataset definition and shown in a grid.
struct Report {
  // The dataset, its definition and the data source a grid needs, filled with the given rows. The
  // destructor body frees src and def first, and ds, a plain member, goes after it, so the source
  // never points at a dataset that is gone. A frame attached to a Report should be freed before
  // it, as the tests do.
  TClientDataSet ds;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TDataSource* src = Create<TDataSource>(nullptr);
  Report(const std::vector<std::tuple<QString, double, double, double>>& rows) {
    ds.AddField<TWideStringField>("acc_Name");
    ds.AddField<TCurrencyField>("Deb");
    ds.AddField<TCurrencyField>("Cre");
    ds.AddField<TCurrencyField>("Qty");
    for (const char* n : {"acc_Name", "Deb", "Cre", "Qty"}) {
      TDDField* f = def->Fields()->Add();
      f->FieldName = QString::fromLatin1(n);
      f->SetDataType(QLatin1String(n) == QLatin1String("acc_Name") ? dftWideString : dftCurrency);
    }
    // The scale factor cases expect Deb and Cre to set the main factor and Qty the auxiliary one;
    // of the three number columns this mark is what tells Qty apart.
    def->FindField(QStringLiteral("Qty"))->SetUnitRelation(urUnitBased);
    ds.CreateDataSet();
    for (const auto& [name, deb, cre, qty] : rows)
      ds.AppendRecord({name, deb, cre, qty});
    ds.First();
    src->SetDataSet(&ds);
  }
  ~Report() {
    src->Free();
    def->Free();
  }
};

// A report frame with one grid; the chart dialog finds it as the master grid.
class TReportFrame : public TBaseCDSFrame {
 public:
  TReportFrame(TComponent* owner, TParentForm* form) : TBaseCDSFrame(owner, nullptr, 0, form, nullptr, 3) {
    SetAutoCreate(false);
  }
  TZfdDBGrid* Grid = nullptr;
  // Makes GetMstGrid() return null while the grid stays attached, so one frame can show the
  // refusal and then serve a working dialog.
  bool NoGrid = false;
  void Attach(Report& r, std::initializer_list<std::pair<const char*, const char*>> columns) {
    Attach(r.def, r.src, columns);
  }
  // Builds the grid from a definition and a source, so reports of another type than Report can use
  // it too. The frame owns the grid. With an empty column list the grid starts with no columns,
  // which the multi-page test uses to add its own.
  void Attach(TDataSetDef* def, TDataSource* src, std::initializer_list<std::pair<const char*, const char*>> columns) {
    Grid = Create<TZfdDBGrid>(this);
    Grid->SetDataSetDef(def);
    Grid->SetDataSource(src);
    // Only the columns the test names.
    Grid->Columns()->Clear();
    for (const auto& [field, caption] : columns) {
      TColumn* c = Grid->Columns()->Add();
      c->SetFieldName(QString::fromLatin1(field));
      c->Title()->SetCaption(QString::fromUtf8(caption));
    }
    Grid->SetParent(this);
    Grid->SetAlign(alClient);
  }
  TZfdDBGrid* GetMstGrid() override { return NoGrid ? nullptr : Grid; }
  TZfdDBGrid* GetDetGrid() override { return nullptr; }
};

// Answers what the base dialog asks about a particular report: acc_Name supplies the labels and is
// not charted, other columns are. The fixed company and currency names are the ones the expected
// titles contain.
class TLedgerChartDlg : public TTwoDimChartDlg {
 public:
  using TTwoDimChartDlg::TTwoDimChartDlg;
  bool IsChartableColumn(const QString& name) override { return name != QLatin1String("acc_Name"); }
  TField* LabelField() override { return DataSet ? DataSet->FindField(QStringLiteral("acc_Name")) : nullptr; }
  QString CompanyName() override { return QStringLiteral("شركت نمونه"); }
  QString MainCurrName() override { return QStringLiteral("ريال"); }
};

// A shown main form for the frames to live in, freed at the end of the test. The controls are
// registered here, so a Host has to be declared before the test creates its frames and dialogs.
struct Host {
  TParentForm* form = Create<TParentForm>(nullptr);
  Host() {
    RegisterZfdControls();
    form->SetBounds(0, 0, 1000, 640);
    form->Show();
    ProcessMessages();
  }
  ~Host() { form->Free(); }
};

TLedgerChartDlg* newDialog() { return Create<TLedgerChartDlg>(nullptr); }

}  // namespace

TEST(ChartDlgs, TheScaleFactorsFollowTheLargestValues) {
  // A factor is the smallest power of ten that brings the largest value below 1000. 999 keeps 1,
  // 1000 would stay at 1000 and takes 10, 12345 takes 100 and plots as 123.45, and a quantity of
  // 123456 takes 1000. The remaining cells are at most 4, so the case's own numbers decide
  // wherever a factor above 1 is expected.
  struct Case {
    double amount, quantity;
    qint64 factor, auxFactor;
  } cases[] = {
      {9, 999, 1, 1},       {10, 1000, 1, 10}, {1000, 5, 10, 1}, {12345, 123456, 100, 1000},
      {-12345, -5, 100, 1},  // by the absolute value
      {0, 0, 1, 1},
  };
  Host host;
  for (const Case& c : cases) {
    Report r({{QStringLiteral("الف"), c.amount, 1, c.quantity}, {QStringLiteral("ب"), 2, 3, 4}});
    auto* frame = Create<TReportFrame>(host.form, host.form);
    frame->Attach(r, {{"acc_Name", "نام"}, {"Deb", "بدهكار"}, {"Cre", "بستانكار"}, {"Qty", "مقدار"}});
    auto* dlg = newDialog();
    dlg->Setup(&r.ds, false, frame, false, QString(), QString());
    EXPECT_EQ(dlg->edt_Factor->GetAsInt64(), c.factor) << c.amount;
    EXPECT_EQ(dlg->edt_AuxFactor->GetAsInt64(), c.auxFactor) << c.quantity;
    // Plotted amounts, as stored over the factor, stay below 1000.
    dlg->rg_ChartKind->SetItemIndex(ckAbsolute);
    // The absolute kind matters: with its sign kept, -12345 would pass this check whatever the
    // factor.
    EXPECT_LT(dlg->CellValue(dlg->ChartColumns[0]), 1000);
    dlg->Free();
    frame->Free();
  }
}

TEST(ChartDlgs, ADialogOverAReportGridOpensADockedFrameWithTheBarsAndTheFactor) {
  Host host;
  Report r({{QStringLiteral("صندوق"), 120000, 30000, 5}, {QStringLiteral("بانك"), 45000, 90000, 7},
            {QStringLiteral("اسناد"), 15000, 60000, 2}});
  auto* frame = Create<TReportFrame>(host.form, host.form);
  frame->Attach(r, {{"acc_Name", "نام"}, {"Deb", "بدهكار"}, {"Cre", "بستانكار"}});
  frame->SetCaption(QStringLiteral("تراز"));
  frame->Dock();
  // The last choices are shared by the dialogs and outlive them. Without this reset, what an
  // earlier test chose could preset the controls here.
  LastChartChoices() = TChartChoices();

  TChartFrame* opened = nullptr;
  {
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TLedgerChartDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->cb_MultiPage->Checked());  // 2 columns, 3 records
    SaveScreenshot(dlg, shotPath(QStringLiteral("chart-dialog")));
    dlg->rg_XAxis->SetItemIndex(xaRows);
    dlg->rg_ChartKind->SetItemIndex(ckNegated);
    dlg->cb_Stacked->SetChecked(true);
    dlg->cb_StackedClick(nullptr);
    // Runs what the OK button does, which creates the chart frame. The pointer is copied right
    // after, while the dialog that holds it is still open.
    dlg->btn_OKClick(nullptr);
    opened = dlg->ChartFrame;
  });
  ShowTwoDimChartDlg<TLedgerChartDlg>(&r.ds, false, frame, false, QStringLiteral("سال 1405"), QStringLiteral("تراز"));
  }
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(host.form->IsDockedFrame(opened));
  EXPECT_FALSE(opened->Floating);
  EXPECT_EQ(opened->Caption(), QStringLiteral("تراز - سال 1405"));
  const TChartData& d = opened->Chart->Data();
  // Rows along the axis: one bar series per column, one bar per record.
  ASSERT_EQ(d.Series.size(), 2u);
  EXPECT_EQ(d.Series[0].Title, QStringLiteral("بدهكار"));
  EXPECT_EQ(d.Series[0].Kind, TSeriesKind::Bar);
  EXPECT_EQ(d.Series[0].MultiBar, TMultiBar::Side);
  ASSERT_EQ(d.Series[0].Points.size(), 3u);
  EXPECT_EQ(d.Series[0].Points[1].Label, QStringLiteral("بانك"));
  // 120000 stored and shown: factor 1000; 120000 / 1000, negated.
  EXPECT_DOUBLE_EQ(d.Series[0].Points[0].Value, -120.0);
  // 120000 over 100 is 1200, still not below 1000, so the factor is 1000 and the axis title spells
  // it out in words.
  EXPECT_EQ(d.Texts[ctpLeftAxisTitle].Lines, QStringList{QStringLiteral("هر واحد معادل يك هزار ريال")});
  EXPECT_EQ(d.Texts[ctpTitle].Lines, QStringList{QStringLiteral("شركت نمونه")});
  EXPECT_EQ(d.Texts[ctpSubTitle].Lines, QStringList{QStringLiteral("سال 1405")});
  EXPECT_TRUE(d.Legend.Visible);  // side by side forced it on
  // The choices are kept for the next dialog.
  EXPECT_TRUE(LastChartChoices().Set);
  EXPECT_EQ(LastChartChoices().XAxis, xaRows);
  EXPECT_EQ(LastChartChoices().ChartKind, ckNegated);
  SaveScreenshot(host.form, shotPath(QStringLiteral("chart-frame-docked")));

  // Columns along the axis: one series per record, negative bars.
  ModalSteps again;
  // The axis is the one choice changed this time. The negated kind comes from the remembered
  // choices, so the third record's Cre, 60000, must plot as -60, which the check for a value below
  // 0 relies on.
  again.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TLedgerChartDlg*>(f);
    EXPECT_EQ(dlg->rg_XAxis->ItemIndex(), xaRows);  // remembered
    dlg->rg_XAxis->SetItemIndex(xaColumns);
    dlg->btn_OKClick(nullptr);
    opened = dlg->ChartFrame;
  });
  ShowTwoDimChartDlg<TLedgerChartDlg>(&r.ds, false, frame, false, QStringLiteral("سال 1405"), QStringLiteral("تراز"));
  ASSERT_EQ(opened->Chart->Data().Series.size(), 3u);
  EXPECT_EQ(opened->Chart->Data().Series[2].Title, QStringLiteral("اسناد"));
  EXPECT_EQ(opened->Chart->Data().Series[2].Points[1].Label, QStringLiteral("بستانكار"));
  EXPECT_LT(opened->Chart->Data().Series[2].Points[1].Value, 0);
  frame->Free();
}

TEST(ChartDlgs, NoGridBadFactorsAndTheSideBySideRule) {
  Host host;
  Report r({{QStringLiteral("الف"), 10, 20, 1}});
  auto* frame = Create<TReportFrame>(host.form, host.form);
  frame->Attach(r, {{"Deb", "بدهكار"}});
  frame->NoGrid = true;
  try {
    ShowTwoDimChartDlg<TLedgerChartDlg>(&r.ds, false, frame, false, QString(), QString());
    ADD_FAILURE() << "no grid accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SChartNoData));
  }
  frame->NoGrid = false;

  auto* dlg = newDialog();
  dlg->Setup(&r.ds, false, frame, false, QString(), QString());
  // Zero cannot divide the amounts. OK must refuse it before a frame is created, which the null
  // ChartFrame below confirms.
  dlg->edt_Factor->SetAsInt64(0);
  try {
    dlg->btn_OKClick(nullptr);
    ADD_FAILURE() << "factor 0 accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QStringLiteral("\"هر واحد در نمودار معادل\" تعيين نشده يا نادرست است."));
  }
  EXPECT_EQ(dlg->ChartFrame, nullptr);

  // Starts from an unticked legend: stacking ticks it and locks it. Taking stacking off unlocks it
  // but leaves it ticked; the earlier unticked state does not come back.
  dlg->cb_Legend->SetChecked(false);
  dlg->cb_Stacked->SetChecked(true);
  dlg->cb_StackedClick(nullptr);
  EXPECT_TRUE(dlg->cb_Legend->Checked());
  EXPECT_FALSE(dlg->cb_Legend->Enabled());
  dlg->cb_Stacked->SetChecked(false);
  dlg->cb_StackedClick(nullptr);
  EXPECT_TRUE(dlg->cb_Legend->Checked());
  EXPECT_TRUE(dlg->cb_Legend->Enabled());
  dlg->Free();
  frame->Free();
}

TEST(ChartDlgs, MultiPageStartsTickedFromFourteenChartColumns) {
  Host host;
  std::vector<std::tuple<QString, double, double, double>> rows;
  for (int i = 0; i < 20; ++i)
    rows.emplace_back(QStringLiteral("رديف %1").arg(i), i, 2, 3);
  // The limit lies between these two. Both runs have the same 20 records, so the column count
  // alone makes the difference.
  for (int columns : {13, 14}) {
    Report r(rows);
    auto* frame = Create<TReportFrame>(host.form, host.form);
    frame->Attach(r, {});
    for (int i = 0; i < columns; ++i) {
      TColumn* c = frame->Grid->Columns()->Add();
      c->SetFieldName(QStringLiteral("Deb"));
    }
    auto* dlg = newDialog();
    dlg->Setup(&r.ds, false, frame, false, QString(), QString());
    EXPECT_EQ(dlg->cb_MultiPage->Checked(), columns == 14) << columns;
    EXPECT_EQ(dlg->edt_ValuesInPage->Enabled(), columns == 14) << columns;
    dlg->Free();
    frame->Free();
  }
}

namespace {

// A docked frame with two bar series of four points. A value is the point's number times the
// series' number times 10, so the last point of the second series is 4 * 2 * 10 = 80. The caller
// frees the frame before the Host goes.
TChartFrame* openFrame(Host& host) {
  auto* f = Create<TChartFrame>(host.form, host.form, nullptr, 10);
  TChartData d;
  for (int k = 0; k < 2; ++k) {
    TChartSeries& s = d.AddSeries(TSeriesKind::Bar);
    s.Title = k ? QStringLiteral("خريد") : QStringLiteral("فروش");
    for (int i = 0; i < 4; ++i)
      s.Points.push_back({QStringLiteral("ماه %1").arg(i + 1), double((i + 1) * (k + 1) * 10), QColor()});
  }
  d.Texts[ctpTitle].Lines = {QStringLiteral("شركت نمونه")};
  f->Chart->SetData(d);
  // RefreshAll follows SetData because the data did not come through the frame's own commands; the
  // gallery test relies on the first series being selected afterwards.
  f->RefreshAll();
  f->Dock();
  ProcessMessages();
  return f;
}

}  // namespace

TEST(ChartFrame, TheGalleryAndThe3DDialogChangeTheChart) {
  Host host;
  TChartFrame* f = openFrame(host);
  EXPECT_EQ(f->SelectedSeries(), 0);
  const QImage before = f->Chart->ToImage(QSize(500, 320));
  // The gallery: sixteen types; the chosen one becomes the selected series' type.
  EXPECT_EQ(f->ChartGalleryPanel->Kinds().size(), 16u);
  f->GalleryChosen(TSeriesKind::Line);
  EXPECT_EQ(f->Chart->Data().Series[0].Kind, TSeriesKind::Line);
  EXPECT_NE(f->Chart->ToImage(QSize(500, 320)), before);
  // A donut switches the 3-D view off.
  f->GalleryChosen(TSeriesKind::Donut);
  EXPECT_FALSE(f->Chart->Data().View3D.Enabled);
  EXPECT_FALSE(f->tb_3d->Down());
  f->GalleryChosen(TSeriesKind::Bar);
  f->tb_3dClick(nullptr);
  EXPECT_TRUE(f->Chart->Data().View3D.Enabled);

  const QImage flatAngle = f->Chart->ToImage(QSize(500, 320));
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TThreeDDlg*>(form);
    ASSERT_NE(d, nullptr);
    // Orthogonal: the free angles are off until it is unticked.
    EXPECT_FALSE(d->se_Rotation->Enabled());
    d->chb_Ortogonal->SetChecked(false);
    d->chb_Ortogonal->OnClick(d->chb_Ortogonal);
    EXPECT_TRUE(d->se_Rotation->Enabled());
    d->tb_Rotation->SetPosition(40);  // the track bar moves its spin edit
    EXPECT_EQ(d->se_Rotation->Value(), 40);
    d->se_Depth->SetValue(60);
    SaveScreenshot(d, shotPath(QStringLiteral("chart-3d-dialog")));
    d->SetModalResult(mrOk);
  });
  f->tb_3DOptionsClick(nullptr);
  // The dialog's 40 is kept in the chart as 320, that is 360 - 40, so the angle runs the other way
  // between dialog and chart.
  EXPECT_EQ(f->Chart->Data().View3D.Rotation, 320);
  EXPECT_EQ(f->Chart->Data().View3D.DepthPercent, 60);
  EXPECT_FALSE(f->Chart->Data().View3D.Orthogonal);
  EXPECT_NE(f->Chart->ToImage(QSize(500, 320)), flatAngle);
  SaveScreenshot(f, shotPath(QStringLiteral("chart-frame-3d")));
  f->Free();
}

TEST(ChartFrame, GalleryColumnsFollowItsWidth) {
  Host host;
  TChartFrame* f = openFrame(host);
  struct Case {
    // The cases fit one column per full 60 of width, at least 1 and at most 5: 59 still gives 1,
    // 299 gives 4, and 600 stays at 5 instead of 10. The rows hold the sixteen types, rounded up,
    // so 5 columns need 4 rows.
    int width, columns, rows;
  } cases[] = {{59, 1, 16}, {60, 1, 16}, {120, 2, 8}, {299, 4, 4}, {301, 5, 4}, {600, 5, 4}};
  for (const Case& c : cases) {
    f->ChartGalleryPanel->LayoutFor(c.width);
    EXPECT_EQ(f->ChartGalleryPanel->ColumnCount(), c.columns) << c.width;
    EXPECT_EQ(f->ChartGalleryPanel->RowCount(), c.rows) << c.width;
    // A cell is 1.25 times as wide as it is high, and the rounded cell height is multiplied by the
    // rows: width 120 in 2 columns gives 60 / 1.25 = 48, and 8 rows make 384.
    EXPECT_EQ(f->ChartGalleryPanel->Height(), c.rows * int(std::lround(double(c.width) / c.columns / 1.25)));
  }
  f->Free();
}

TEST(ChartFrame, DeletingAsksAndTheOnlySeriesLeavesTheButtonsOff) {
  Host host;
  TChartFrame* f = openFrame(host);
  f->SelectSeries(1);
  EXPECT_TRUE(f->tb_up->Enabled());
  EXPECT_FALSE(f->tb_down->Enabled());
  ModalSteps steps;
  // One answer per delete click: No keeps both series, the first Yes leaves one, the second Yes
  // empties the chart. With nothing left to act on, the four series buttons must be off.
  steps.Answer(mrNo).Answer(mrYes).Answer(mrYes);
  f->tb_deleteClick(nullptr);
  EXPECT_EQ(f->Chart->Data().Series.size(), 2u);
  f->tb_deleteClick(nullptr);
  ASSERT_EQ(f->Chart->Data().Series.size(), 1u);
  f->tb_deleteClick(nullptr);
  EXPECT_TRUE(f->Chart->Data().Series.empty());
  EXPECT_EQ(steps.Messages.value(0), QString::fromUtf8(SConfirmDeleteSeries));
  for (TToolButton* b : {f->tb_edit, f->tb_delete, f->tb_up, f->tb_down})
    EXPECT_FALSE(b->Enabled());
  f->Free();
}

TEST(ChartFrame, AChartFileSavesAndOpensBackAndAHostileOneIsRefused) {
  Host host;
  TChartFrame* f = openFrame(host);
  // Marks and grey scale are switched on before saving, so the file holds more than the series,
  // and both buttons can be checked after opening it again.
  f->tb_MarksClick(nullptr);
  f->tb_GrayScaleClick(nullptr);
  // A copy, not a reference, because the chart's data is replaced twice before the comparison.
  const TChartData saved = f->Chart->Data();
  const QString path = testkit::tempDir() + QStringLiteral("/frame.tee");
  f->SaveChartFile(path);

  // Opening replaces every series and setting.
  TChartData other;
  other.AddSeries(TSeriesKind::Pie).Points = {{QStringLiteral("x"), 1, QColor()}};
  other.Legend.Pos = TLegendPos::Top;
  f->Chart->SetData(other);
  f->OpenChartFile(path);
  EXPECT_TRUE(f->Chart->Data() == saved);
  EXPECT_EQ(f->SelectedSeries(), 0);
  EXPECT_TRUE(f->tb_Marks->Down());
  EXPECT_TRUE(f->tb_GrayScale->Down());

  const QString hostile = testkit::tempDir() + QStringLiteral("/hostile.tee");
  QFile h(hostile);
  ASSERT_TRUE(h.open(QIODevice::WriteOnly));
  // The first series is valid and the second has an unknown kind. The file must be refused as a
  // whole: neither the good bar series nor the chart that was open before remains.
  h.write(R"({"format":"VivUR chart","version":1,"series":[{"kind":"bar"},{"kind":"script"}]})");
  h.close();
  EXPECT_THROW(f->OpenChartFile(hostile), EChartFileError);
  // Nothing of it was taken: a fresh chart, buttons refreshed.
  EXPECT_TRUE(f->Chart->Data().Series.empty());
  EXPECT_FALSE(f->tb_delete->Enabled());
  f->Free();
}

TEST(ChartFrame, TheTitlesDialogEditsTheChosenText) {
  Host host;
  TChartFrame* f = openFrame(host);
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* d = dynamic_cast<TTitlesDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Part(), ctpFoot);  // opened on the double-clicked part
    d->mm_Editor->Lines()->SetText(QStringLiteral("پانويس نو"));
    d->cb_Transparent->SetChecked(false);
    d->cb_Transparent->OnClick(d->cb_Transparent);  // bound by the form text
    EXPECT_TRUE(d->clb_Color->Enabled());
    d->cb_Pos->SetItemIndex(int(TTextAlign::Left));
    d->cb_Pos->OnChange(d->cb_Pos);
    // Axis titles take no position, transparency or colour.
    d->cb_SelectTitle->SetItemIndex(ctpLeftAxisTitle);
    // Turning to another title must not lose the foot's edits: OK is given while the left axis
    // title is shown, and the foot is checked afterwards.
    d->cb_SelectTitle->OnChange(d->cb_SelectTitle);
    SaveScreenshot(d, shotPath(QStringLiteral("chart-titles-dialog")));
    EXPECT_FALSE(d->cb_Pos->Enabled());
    EXPECT_FALSE(d->cb_Transparent->Enabled());
    d->SetModalResult(mrOk);
  });
  f->ChartDblClickPart(TChartPart::Foot);
  // A reference into the chart's own data, to be used only until the frame is freed below.
  const TChartText& foot = f->Chart->Data().Texts[ctpFoot];
  EXPECT_EQ(foot.Lines, QStringList{QStringLiteral("پانويس نو")});
  EXPECT_FALSE(foot.Transparent);
  EXPECT_EQ(foot.Align, TTextAlign::Left);
  f->Free();
}

namespace {
// Answers the question for a new series' type with NewKind and accepts it by returning true, so
// adding a series asks nothing that a queued step would have to answer.
class TAnsweringChartFrame : public TChartFrame {
 public:
  using TChartFrame::TChartFrame;
  TSeriesKind NewKind = TSeriesKind::Pie;
  bool AskNewSeriesKind(TSeriesKind& kind) override {
    kind = NewKind;
    return true;
  }
};
}  // namespace

TEST(ChartFrame, NewSeriesAreUnnamedAndTheTitleButtonRenamesThem) {
  Host host;
  auto* f = Create<TAnsweringChartFrame>(host.form, host.form, nullptr, 10);
  f->Dock();
  EXPECT_FALSE(f->tb_delete->Enabled());
  // The frame's twenty colours are every chart's palette: a new series takes the first.
  ASSERT_EQ(DefaultChartPalette().size(), 20);
  EXPECT_EQ(DefaultChartPalette().last(), QColor(223, 223, 0));
  f->tb_AddClick(nullptr);
  EXPECT_EQ(f->Chart->Data().Series.at(0).Color, QColor(245, 27, 53));
  ASSERT_EQ(f->Chart->Data().Series.size(), 1u);
  EXPECT_EQ(f->Chart->Data().Series[0].Title, QString::fromUtf8(SUnnamedSeries));
  EXPECT_EQ(f->Chart->Data().Series[0].Kind, TSeriesKind::Pie);
  EXPECT_EQ(f->SelectedSeries(), 0);
  EXPECT_TRUE(f->tb_delete->Enabled());
  // The pie's place in the gallery is its enum value, so reordering either the gallery or
  // TSeriesKind can show up here.
  EXPECT_EQ(f->ChartGalleryPanel->SelectedIndex(), int(TSeriesKind::Pie));

  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    EXPECT_EQ(form->GetText(), QString::fromUtf8(SSeriesTitleCaption));
    auto* edit = dynamic_cast<TEdit*>(form->FindComponent(QStringLiteral("Edit")));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), QString::fromUtf8(SUnnamedSeries));  // starts from the title
    edit->SetText(QStringLiteral("فروش ماهانه"));
    form->SetModalResult(mrOk);
  });
  f->tb_SeriesTitleClick(nullptr);
  EXPECT_EQ(f->Chart->Data().Series[0].Title, QStringLiteral("فروش ماهانه"));
  EXPECT_EQ(f->ChartsListBox->item(0)->text(), QStringLiteral("فروش ماهانه"));

  // A point type of no gallery place: the sixteen stay, none marked.
  f->Chart->Edit().Series[0].Kind = TSeriesKind::MyPoint;
  // The kind was written straight into the data, so the chart is told of the change, and the
  // series is selected again before the gallery's mark is checked.
  f->Chart->Changed();
  f->SelectSeries(0);
  EXPECT_EQ(f->ChartGalleryPanel->Kinds().size(), 16u);
  EXPECT_EQ(f->ChartGalleryPanel->SelectedIndex(), -1);

  // Ctrl+F4 closes the frame.
  quint16 key = 0x73;
  // The key is passed by reference and comes back as 0 once the frame has used it. The second
  // argument is a shift state with the Ctrl bit alone.
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  // Lets pending messages finish the close. From here on f may point to a freed frame, so it
  // serves just for the lookup and is not freed again.
  ProcessMessages();
  EXPECT_FALSE(host.form->HasFrame(f));
}

namespace {

// An inventory balance: goods, an amount column, a quantity column in the
// report's unit, and a column no chart takes.
struct InvReport {
  // The same three objects as in Report, with sums that give round results: the largest amount,
  // 50000, takes the factor 100 and plots as 500, and the largest quantity, 2500, takes 10 and
  // plots as 250. Here too src and def are freed before ds.
  TClientDataSet ds;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TDataSource* src = Create<TDataSource>(nullptr);
  InvReport() {
    ds.AddField<TWideStringField>("mat_Name");
    ds.AddField<TWideStringField>("ic_Name");
    ds.AddField<TCurrencyField>("bal_Deb");
    ds.AddField<TCurrencyField>("bal_DebSUAmount");
    ds.AddField<TCurrencyField>("bal_CreAmount");
    for (const char* n : {"mat_Name", "ic_Name", "bal_Deb", "bal_DebSUAmount", "bal_CreAmount"}) {
      TDDField* f = def->Fields()->Add();
      f->FieldName = QString::fromLatin1(n);
      f->SetDataType(QByteArray(n).endsWith("Name") ? dftWideString : dftCurrency);
    }
    def->FindField(QStringLiteral("bal_DebSUAmount"))->SetUnitRelation(urUnitBased);
    ds.CreateDataSet();
    ds.AppendRecord({QStringLiteral("پيچ"), QStringLiteral("انبار 1"), 50000.0, 2500.0, 7.0});
    ds.AppendRecord({QStringLiteral("مهره"), QStringLiteral("انبار 2"), 8000.0, 400.0, 9.0});
    ds.First();
    src->SetDataSet(&ds);
  }
  ~InvReport() {
    src->Free();
    def->Free();
  }
};

// A report frame that also answers the inventory dialogs' questions through IInvChartReport.
// Grouping and OneUnit are plain members for a test to set, and OneUnit has to be set before
// Setup, which already picks the columns by that answer.
class TInvReportFrame : public TReportFrame, public IInvChartReport {
 public:
  using TReportFrame::TReportFrame;
  int Grouping = 0;
  bool OneUnit = true;
  int ChartGrouping() const override { return Grouping; }
  QString ChartDescription() const override { return QStringLiteral("مانده كالا"); }
  QString ChartRangeText() const override { return QStringLiteral("سال 1405"); }
  // The same number that UnitName() below turns into a name; with another one the unit's name
  // would be empty.
  int ChartAuxUnit() const override { return 4; }
  bool ChartForOneUnit() const override { return OneUnit; }
};

// Gives both inventory dialogs, the balance and the request balance, the same fixed names without
// writing the overrides twice.
template <class Base>
class TNamedInvDlg : public Base {
 public:
  using Base::Base;
  QString UnitName(int unit) override { return unit == 4 ? QStringLiteral("عدد") : QString(); }
  QString MainCurrName() override { return QStringLiteral("ريال"); }
  QString CompanyName() override { return QStringLiteral("شركت نمونه"); }
};

TInvReportFrame* invFrame(Host& host, InvReport& r, bool oneUnit) {
  auto* f = Create<TInvReportFrame>(host.form, host.form);
  f->OneUnit = oneUnit;
  f->Attach(r.def, r.src,
            {{"mat_Name", "كالا"}, {"bal_Deb", "بدهكار"}, {"bal_DebSUAmount", "مقدار"}, {"bal_CreAmount", "مبلغ"}});
  return f;
}

}  // namespace

TEST(InvChartDlgs, TheBalanceDialogTakesItsColumnsByName) {
  Host host;
  InvReport r;
  // The quantity bal_DebSUAmount is taken when the report has one unit and refused otherwise,
  // since quantities in different units cannot share a scale. The amount bal_Deb is taken without
  // that, while bal_Qty and bal_CreAmount are refused even with one unit.
  struct Case {
    const char* name;
    bool oneUnit, chartable;
  } cases[] = {
      {"bal_RcvInDevQty", false, true},   {"bal_ExtInDevAmount", false, true}, {"bal_DebSUAmount", true, true},
      {"bal_DebSUAmount", false, false},  {"bal_Qty", true, false},           {"bal_Deb", false, true},
      {"bal_CreAmount", true, false},     {"bal_Cre", true, true},
  };
  for (const Case& c : cases) {
    auto* frame = invFrame(host, r, c.oneUnit);
    auto* dlg = Create<TNamedInvDlg<TInvBalTwoDimChartDlg>>(nullptr);
    dlg->ReportFrame = frame;
    EXPECT_EQ(dlg->IsChartableColumn(QString::fromLatin1(c.name)), c.chartable) << c.name << " " << c.oneUnit;
    dlg->Free();
    frame->Free();
  }
}

TEST(InvChartDlgs, QuantitiesNeedOneUnitAndATickedQuantityColumn) {
  Host host;
  InvReport r;
  auto* frame = invFrame(host, r, true);
  auto* dlg = Create<TNamedInvDlg<TInvBalTwoDimChartDlg>>(nullptr);
  dlg->Setup(&r.ds, false, frame, false, QStringLiteral("مانده"), QStringLiteral("كاردكس"));
  ASSERT_EQ(dlg->clb_Cols->Items()->Count(), 2);  // bal_Deb, bal_DebSUAmount
  EXPECT_FALSE(dlg->lbl_SingleUnit->Visible());
  EXPECT_EQ(dlg->lbl_UnitName->Caption(), QStringLiteral("عدد"));
  EXPECT_TRUE(dlg->edt_AuxFactor->Enabled());
  EXPECT_EQ(dlg->edt_AuxFactor->GetAsInt64(), 10);  // 2500 stored, limit 1000
  dlg->clb_Cols->SetChecked(1, false);
  dlg->UpdateAuxFactorControls();
  EXPECT_FALSE(dlg->edt_AuxFactor->Enabled());
  dlg->clb_Cols->SetChecked(1, true);
  dlg->UpdateAuxFactorControls();

  TChartData d;
  dlg->ApplyToChart(d);
  dlg->FillChart(d);
  EXPECT_EQ(d.Texts[ctpSubFoot].Lines, QStringList{QStringLiteral("مانده كالا")});
  EXPECT_EQ(d.Texts[ctpFoot].Lines, QStringList{QStringLiteral("محدوده: سال 1405")});
  // Amount and quantity each state their own factor: 50000 gives 100 and 2500 gives 10, both
  // written in words, with the currency and the name of unit 4.
  EXPECT_EQ(d.Texts[ctpLeftAxisTitle].Lines,
            QStringList{QStringLiteral("هر واحد معادل يكصد ريال - هر واحد مقدار معادل ده عدد")});
  // Columns along the axis, one series per goods, labelled by its name.
  ASSERT_EQ(d.Series.size(), 2u);
  EXPECT_EQ(d.Series[0].Title, QStringLiteral("پيچ"));
  EXPECT_DOUBLE_EQ(d.Series[0].Points[1].Value, 250.0);  // 2500 / 10, as stored

  // None ticked: refused.
  dlg->cb_AllCols->SetState(cbUnchecked);
  // Unticking the box for all columns and running its handler clears the ticks of the single
  // columns, which FillChart then has to refuse.
  dlg->cb_AllColsClick(nullptr);
  TChartData none;
  try {
    dlg->FillChart(none);
    ADD_FAILURE() << "no column accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SChartNoColumnChosen));
  }
  dlg->Free();
  frame->Free();
}

TEST(InvChartDlgs, WithoutChartableColumnsTheDialogRefusesAndTheRequestBalanceDrawsRows) {
  Host host;
  InvReport r;
  // Without one unit the quantity column is refused, and the request balance dialog does not chart
  // the amount column either, so Setup finds nothing to draw and throws.
  auto* frame = invFrame(host, r, false);
  auto* pre = Create<TNamedInvDlg<TInvPreBalTwoDimChartDlg>>(nullptr);
  try {
    pre->Setup(&r.ds, false, frame, false, QString(), QString());
    ADD_FAILURE() << "no chartable column accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SChartNoFields));
  }
  pre->Free();

  frame->OneUnit = true;
  frame->Grouping = 2;
  pre = Create<TNamedInvDlg<TInvPreBalTwoDimChartDlg>>(nullptr);
  pre->Setup(&r.ds, false, frame, false, QString(), QString());
  EXPECT_EQ(pre->rg_XAxis->ItemIndex(), xaRows);
  EXPECT_FALSE(pre->rg_XAxis->Enabled());
  // No amount is charted here, so the main factor has nothing to scale and is locked.
  EXPECT_FALSE(pre->edt_Factor->Enabled());
  // Grouping 2 takes the label from ic_Name instead of the goods name.
  EXPECT_EQ(pre->LabelField()->FieldName, QStringLiteral("ic_Name"));
  TChartData d;
  pre->FillChart(d);
  // bal_DebSUAmount is the one chartable column left, and with rows along the axis a column is a
  // series, so a single series holds one point per record.
  ASSERT_EQ(d.Series.size(), 1u);
  EXPECT_EQ(d.Series[0].Points[0].Label, QStringLiteral("انبار 1"));
  pre->Free();
  frame->Free();
}
