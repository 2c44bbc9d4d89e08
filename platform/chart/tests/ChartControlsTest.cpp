// The controls beside a chart, the editors, the pointer modes, printing and
// the clipboard.
#include "platform/chart/Chart.h"
#include "platform/chart/ChartControls.h"
#include "platform/chart/ChartEditors.h"
#include "platform/chart/ChartPrint.h"
#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives the chart's list box, grid, page navigator, gallery, editors, pointer modes and printing
// the way a user would. Tests that need a live chart build a Fixture, attach a control with
// SetChart where one is involved, act on it and read the outcome back from the chart, so they show
// that edits reach the chart's own data. The two editors work differently: each is given a series
// or a whole chart's data, has its fields set and hands its changes back through Result().
// Controls are freed inside the test, before the Fixture frees the chart they point to.
TChartData threeSeries() {
  TChartData d;
  for (int k = 0; k < 3; ++k) {
    TChartSeries& s = d.AddSeries(TSeriesKind::Bar);
    s.Title = QStringLiteral("سري %1").arg(k + 1);
    // Each value encodes its place as 10 * series + point, so a wrong row or column shows at once:
    // series 1, point 2 holds 12.
    for (int i = 0; i < 5; ++i)
      s.Points.push_back({QStringLiteral("م%1").arg(i + 1), double(10 * k + i), QColor()});
  }
  d.Texts[ctpTitle].Lines = {QStringLiteral("عنوان نمودار")};
  return d;
}

// Owns the chart for one test. The destructor frees it even when an ASSERT leaves the test early.
struct Fixture {
  TChart* chart = Create<TChart>(nullptr);
  Fixture() {
    chart->SetData(threeSeries());
    // The print test expects a clipboard image of exactly this size.
    chart->resize(600, 400);
  }
  ~Fixture() { chart->Free(); }
};

// Delivers the event synchronously, so the widget's handler has finished when this returns and the
// caller can check the result at once. A move counts as a drag because the left button is reported
// as held; a release reports no held button.
void mouse(QWidget* w, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(ChartListBox, ListsHidesMovesAndRemovesSeries) {
  Fixture f;
  auto* list = Create<TChartListBox>(nullptr);
  int removed = 0;
  list->OnRemovedSeries = [&](TObject*) { ++removed; };
  list->SetChart(f.chart);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("سري 2"));
  // The tick hides the series.
  list->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(f.chart->Data().Series[1].Visible);
  list->SetSelectedIndex(0);
  // The selection has to follow the moved series: "سري 1" goes from index 0 to 1 and stays
  // selected, which the later delete depends on.
  list->MoveSelected(1);
  EXPECT_EQ(f.chart->Data().Series[1].Title, QStringLiteral("سري 1"));
  EXPECT_EQ(list->SelectedIndex(), 1);
  list->MoveSelected(5);  // nowhere to go
  EXPECT_EQ(list->SelectedIndex(), 1);
  // Removes "سري 1" at index 1, leaving "سري 2" and "سري 3"; the callback must fire once.
  list->DeleteSelected();
  EXPECT_EQ(removed, 1);
  ASSERT_EQ(f.chart->Data().Series.size(), 2u);
  EXPECT_EQ(f.chart->Data().Series[0].Title, QStringLiteral("سري 2"));
  EXPECT_EQ(list->count(), 2);
  static_cast<TComponent*>(list)->Free();
}

TEST(ChartGrid, EditedCellsGoIntoTheChartAndNonNumbersAreRefused) {
  Fixture f;
  auto* grid = Create<TChartGrid>(nullptr);
  grid->SetChart(f.chart);
  // One column for the labels plus one for each of the three series; the rows are the five points.
  ASSERT_EQ(grid->columnCount(), 4);
  ASSERT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("م3"));
  // Column 0 holds labels, so column 2 belongs to series 1, and row 2 is its third point.
  grid->item(2, 2)->setText(QStringLiteral("123.5"));
  EXPECT_EQ(f.chart->Data().Series[1].Points[2].Value, 123.5);
  // The label column is shared by the series, so the edit is looked up in the last one, not the
  // first.
  grid->item(2, 0)->setText(QStringLiteral("خرداد"));
  EXPECT_EQ(f.chart->Data().Series[2].Points[2].Label, QStringLiteral("خرداد"));
  grid->item(3, 1)->setText(QStringLiteral("دوازده"));
  // Lets queued work run before the cell is read, so a correction made after the edit signal is
  // seen too.
  QApplication::processEvents();
  // The refused word leaves the old value, 10 * 0 + 3 = 3, in the chart, and the cell goes back to
  // showing it.
  EXPECT_EQ(f.chart->Data().Series[0].Points[3].Value, 3);
  EXPECT_EQ(grid->item(3, 1)->text(), QStringLiteral("3"));
  static_cast<TComponent*>(grid)->Free();
}

TEST(ChartPageNavigator, StepsThroughThePages) {
  Fixture f;
  // Five values at two a page make three pages of 2, 2 and 1. Changed() follows the direct edit so
  // the chart takes it up before the navigator is attached.
  f.chart->Edit().ValuesPerPage = 2;
  f.chart->Changed();
  auto* nav = Create<TChartPageNavigator>(nullptr);
  nav->SetChart(f.chart);
  EXPECT_EQ(nav->PageText(), QStringLiteral("صفحه 1 از 3"));
  EXPECT_FALSE(nav->PriorButton()->isEnabled());
  nav->NextButton()->click();
  EXPECT_EQ(f.chart->Page(), 2);
  nav->LastButton()->click();
  EXPECT_EQ(f.chart->Page(), 3);
  EXPECT_FALSE(nav->NextButton()->isEnabled());
  nav->FirstButton()->click();
  EXPECT_EQ(nav->PageText(), QStringLiteral("صفحه 1 از 3"));
  nav->Free();
}

TEST(ChartGallery, ClickingATypeReportsIt) {
  auto* g = Create<TChartGalleryPanel>(nullptr);
  // Lays the items out before ItemRect is asked where to click.
  g->LayoutFor(300);
  g->show();
  std::vector<TSeriesKind> chosen;
  g->OnSelectKind = [&](TChartGalleryPanel*, TSeriesKind k) { chosen.push_back(k); };
  // Right to left: the first type at the right edge.
  mouse(g, QEvent::MouseButtonPress, g->ItemRect(0).center());
  mouse(g, QEvent::MouseButtonPress, g->ItemRect(7).center());
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0], TSeriesKind::Line);
  EXPECT_EQ(chosen[1], TSeriesKind::BarJoin);
  EXPECT_GT(g->ItemRect(0).left(), g->ItemRect(1).left());
  EXPECT_EQ(g->SelectedIndex(), 7);
  g->Free();
}

TEST(ChartPointer, RotateTurnsThe3DViewAndMoveShiftsTheDrawing) {
  Fixture f;
  f.chart->Edit().View3D.Enabled = false;
  f.chart->show();
  // The same drag is made first in normal mode, to prove that the pointer mode and not the drag
  // itself turns the view.
  mouse(f.chart, QEvent::MouseButtonPress, {100, 100});
  mouse(f.chart, QEvent::MouseMove, {140, 120});
  EXPECT_EQ(f.chart->Data().View3D.Rotation, 345);  // normal mode: nothing
  f.chart->SetPointerMode(TChartPointerMode::Rotate);
  mouse(f.chart, QEvent::MouseButtonPress, {100, 100});
  mouse(f.chart, QEvent::MouseMove, {140, 120});
  mouse(f.chart, QEvent::MouseButtonRelease, {140, 120});
  // A reference into the chart's data, not a copy, so the checks after the Move drag read the new
  // offsets through it.
  const TChartView3D& v = f.chart->Data().View3D;
  // The view was switched off above; rotating must switch it on and leave the orthogonal
  // projection, or the turn would not show.
  EXPECT_TRUE(v.Enabled);
  EXPECT_FALSE(v.Orthogonal);
  // Dragging 40 pixels right takes 20 off the rotation: 345 - 40 / 2 = 325.
  EXPECT_EQ(v.Rotation, 325);
  EXPECT_EQ(v.Elevation, 335);
  f.chart->SetPointerMode(TChartPointerMode::Move);
  mouse(f.chart, QEvent::MouseButtonPress, {100, 100});
  mouse(f.chart, QEvent::MouseMove, {90, 130});
  mouse(f.chart, QEvent::MouseButtonRelease, {90, 130});
  // Offsets follow the pointer pixel for pixel: 90 - 100 = -10 and 130 - 100 = 30.
  EXPECT_EQ(v.HorizOffset, -10);
  EXPECT_EQ(v.VertOffset, 30);
}

TEST(ChartEditors, TheSeriesEditorHandsBackItsChangesAndRefusesABadFormat) {
  TChartSeries s;
  s.Kind = TSeriesKind::Bar;
  s.Title = QStringLiteral("الف");
  TSeriesEditor e(s, nullptr);
  e.Title->setText(QStringLiteral("ب"));
  // The kind is picked by its enum number, so the combo box must list the kinds in enum order.
  e.Kind->setCurrentIndex(int(TSeriesKind::Area));
  e.MarksVisible->setChecked(true);
  e.MultiBar->setCurrentIndex(1);
  e.ValueFormat->setText(QStringLiteral("#,##0.00"));
  // Taken before the bad format is typed, so the checks below see the valid state.
  const TChartSeries r = e.Result();
  EXPECT_EQ(r.Title, QStringLiteral("ب"));
  EXPECT_EQ(r.Kind, TSeriesKind::Area);
  EXPECT_TRUE(r.MarksVisible);
  EXPECT_EQ(r.MultiBar, TMultiBar::Behind);
  EXPECT_EQ(FormatChartValue(r.ValueFormat, 1234.5), QStringLiteral("1,234.50"));
  // A format that formats nothing keeps the editor open.
  e.ValueFormat->setText(QStringLiteral("abc"));
  // Queued before accept(), because a modal message box would block there; the timer fires inside
  // the box's own event loop and closes it. With no box open it does nothing.
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget())
      box->close();
  });
  e.accept();
  EXPECT_NE(e.result(), QDialog::Accepted);
}

TEST(ChartEditors, TheChartEditorKeepsTextsOfEveryPart) {
  TChartEditor e(threeSeries(), nullptr);
  e.TextLines->setPlainText(QStringLiteral("اول\nدوم"));
  // One text field serves every part, so switching the part must store the title lines before the
  // foot is loaded.
  e.TextPart->setCurrentIndex(ctpFoot);
  e.TextLines->setPlainText(QStringLiteral("پانويس"));
  e.LegendPos->setCurrentIndex(int(TLegendPos::Bottom));
  e.View3D->setChecked(false);
  e.ValuesPerPage->setValue(4);
  // No switch follows the foot text, so Result() must also collect what is still in the field.
  const TChartData d = e.Result();
  EXPECT_EQ(d.Texts[ctpTitle].Lines, (QStringList{QStringLiteral("اول"), QStringLiteral("دوم")}));
  EXPECT_EQ(d.Texts[ctpFoot].Lines, QStringList{QStringLiteral("پانويس")});
  EXPECT_EQ(d.Legend.Pos, TLegendPos::Bottom);
  EXPECT_FALSE(d.View3D.Enabled);
  EXPECT_EQ(d.ValuesPerPage, 4);
  EXPECT_EQ(d.Series.size(), 3u);
}

TEST(ChartPrint, ThePagePrintsToPdfWithItsTextAndCopiesToTheClipboard) {
  Fixture f;
  const TPagePicture page = ChartPage(*f.chart);
  EXPECT_FALSE(page.IsEmpty());
  EXPECT_EQ(page.Size(), QSize(1123, 794));

  const QString pdf = testkit::tempDir() + QStringLiteral("/chart.pdf");
  TChartPreviewer previewer(*f.chart, nullptr);
  ASSERT_TRUE(previewer.Print(pdf));
  QProcess text;
  // Needs the pdftotext program on the path; "-" sends the text to standard output. If it cannot
  // start, the wait below fails the test.
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  // Real text: shaped letters fold back to the plain ones, direction marks go.
  QString out = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
  out.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
  EXPECT_TRUE(out.contains(QStringLiteral("سري 2"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("عنوان نمودار"))) << out.toStdString();

  CopyChartToClipboard(*f.chart);
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(600, 400));
}
