// A slider over a whole range: Position within Min..Max, ticks every
// Frequency, moved by LineSize (arrows) and PageSize (page keys).
#pragma once

#include "platform/ui/Controls.h"

#include <QSlider>

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TWidgetControl<QSlider, TWinControl> {
  VIVUR_CLASS(TTrackBar)
 public:
  explicit TTrackBar(TComponent* owner);
  ~TTrackBar() override;
  int Min() const { return minimum(); }
  void SetMin(int v) { setMinimum(v); }
  int Max() const { return maximum(); }
  void SetMax(int v) { setMaximum(v); }
  int Position() const { return value(); }
  void SetPosition(int v) { setValue(v); }
  int Frequency() const { return tickInterval(); }
  void SetFrequency(int v) { setTickInterval(v); }
  int LineSize() const { return singleStep(); }
  void SetLineSize(int v) { setSingleStep(v); }
  int PageSize() const { return pageStep(); }
  void SetPageSize(int v) { setPageStep(v); }
  TTrackBarOrientation Orientation() const { return orientation() == Qt::Vertical ? trVertical : trHorizontal; }
  void SetOrientation(TTrackBarOrientation v) { setOrientation(v == trVertical ? Qt::Vertical : Qt::Horizontal); }

  // Every move of the position.
  TNotifyEvent OnChange;
};
