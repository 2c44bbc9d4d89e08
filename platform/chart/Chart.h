// The chart control: shows a TChartData. Axes, grids, pies and polar charts
// come from Qt Charts; the layer draws what Qt Charts lacks itself: the bar,
// line and area families in one common way (so that marks, colour per point,
// grey scale and the 3-D depth look alike for all), the series types Qt
// Charts has no counterpart for, the four titles and the legend.
//
//   auto* chart = Create<TChart>(owner);
//   TChartData& d = chart->Edit();
//   d.AddSeries(TSeriesKind::Bar).Points = {{"a", 3}, {"b", 5}};
//   chart->Changed();                         // repaint, OnChange
//   QImage img = chart->ToImage(QSize(800, 500));
//
// The pointer modes: normal; rotate (a drag turns the 3-D view and switches
// it on); move (a drag shifts the drawing). A double click reports what lies
// under the pointer through OnDblClickPart.
#pragma once

#include "platform/chart/ChartData.h"
#include "platform/ui/Controls.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QPainter;

enum class TChartPointerMode { Normal, Rotate, Move };

// What a double click hit: a frame text, the legend, or something else.
enum class TChartPart { None, Title, SubTitle, Foot, SubFoot, Legend };

class TChart : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TChart)
 public:
  explicit TChart(TComponent* owner);
  ~TChart() override;

  const TChartData& Data() const { return data_; }
  // For changes in place; call Changed afterwards.
  TChartData& Edit() { return data_; }
  // Replaces every series and setting; back to page 1.
  void SetData(const TChartData& data);
  void Changed();

  int Page() const { return page_; }
  void SetPage(int page);
  int PageCount() const { return data_.PageCount(); }

  TChartPointerMode PointerMode() const { return mode_; }
  void SetPointerMode(TChartPointerMode mode) { mode_ = mode; }

  // The chart drawn into `rect` of any painter (screen, page, image).
  void Draw(QPainter& painter, const QRectF& rect) const;
  QImage ToImage(QSize size) const;
  // What lies at a point of the control at its present size.
  TChartPart PartAt(QPoint pos) const;

  TNotifyEvent OnChange;
  TNotifyEvent OnPageChange;
  Event<void(TChart* Sender, TChartPart part)> OnDblClickPart;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  TChartData data_;
  int page_ = 1;
  TChartPointerMode mode_ = TChartPointerMode::Normal;
  bool dragging_ = false;
  QPoint dragStart_;
  TChartView3D dragView_;
};
