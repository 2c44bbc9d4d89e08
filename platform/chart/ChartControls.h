// The controls that work on a chart beside it: the list of its series, the
// gallery of series types, the page navigator and the editable data grid.
// Each is told its chart with SetChart and redraws from it on Refresh; the
// chart itself is changed through the chart (Edit + Changed).
#pragma once

#include "platform/chart/ChartData.h"
#include "platform/ui/Controls.h"

#include <QListWidget>
#include <QTableWidget>
#include <QWidget>
#include <vector>

class QLabel;
class QToolButton;
class TChart;

// The chart layer's controls, for form texts that name them.
void RegisterChartClasses();

// The chart's series with their colours; the tick shows or hides a series.
// Removing asks nothing: the caller asks first.
class TChartListBox : public TWidgetControl<QListWidget, TWinControl> {
  VIVUR_CLASS(TChartListBox)
 public:
  explicit TChartListBox(TComponent* owner);
  ~TChartListBox() override;
  TChart* Chart() const { return chart_; }
  void SetChart(TChart* chart);
  void Refresh();

  // -1: none.
  int SelectedIndex() const { return currentRow(); }
  void SetSelectedIndex(int index);
  void DeleteSelected();
  void MoveSelected(int delta);

  TNotifyEvent OnRemovedSeries;

 private:
  TChart* chart_ = nullptr;
  bool filling_ = false;
};

// Series types as small sample charts: columns = width / 60 (1 to 5), rows
// as many as the types need, each row (width / columns) / 1.25 high.
class TChartGalleryPanel : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TChartGalleryPanel)
 public:
  explicit TChartGalleryPanel(TComponent* owner);
  void SetKinds(const std::vector<TSeriesKind>& kinds);
  const std::vector<TSeriesKind>& Kinds() const { return kinds_; }
  // The gallery's 16 types in gallery order.
  static std::vector<TSeriesKind> AllKinds();
  bool HasKind(TSeriesKind kind) const;

  // -1 when the marked type is not shown.
  int SelectedIndex() const { return selected_; }
  void SelectKind(TSeriesKind kind);

  // Takes the width and sets its height by the rule above.
  void LayoutFor(int width);
  int ColumnCount() const { return columns_; }
  int RowCount() const { return rows_; }
  QRect ItemRect(int index) const;
  int ItemAt(QPoint pos) const;

  Event<void(TChartGalleryPanel* Sender, TSeriesKind kind)> OnSelectKind;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::vector<TSeriesKind> kinds_;
  int selected_ = -1;
  int columns_ = 1;
  int rows_ = 1;
  int itemHeight_ = 48;
  bool inLayout_ = false;
};

// First, prior, next and last page of a chart split into pages.
class TChartPageNavigator : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TChartPageNavigator)
 public:
  explicit TChartPageNavigator(TComponent* owner);
  void SetChart(TChart* chart);
  void Refresh();
  QToolButton* FirstButton() const { return buttons_[0]; }
  QToolButton* PriorButton() const { return buttons_[1]; }
  QToolButton* NextButton() const { return buttons_[2]; }
  QToolButton* LastButton() const { return buttons_[3]; }
  QString PageText() const;

 private:
  TChart* chart_ = nullptr;
  QToolButton* buttons_[4] = {};
  QLabel* label_ = nullptr;
};

// The chart's values: a label column, then one column per series. Edited
// cells go into the chart at once; a text that is no number is refused.
class TChartGrid : public TWidgetControl<QTableWidget, TWinControl> {
  VIVUR_CLASS(TChartGrid)
 public:
  explicit TChartGrid(TComponent* owner);
  ~TChartGrid() override;
  void SetChart(TChart* chart);
  void Refresh();

 private:
  void cellEdited(int row, int column);
  TChart* chart_ = nullptr;
  bool filling_ = false;
};
