// A number edit with up and down arrows: a whole value kept within
// MinValue..MaxValue (both 0: no bounds), stepped by Increment.
#pragma once

#include "platform/ui/Controls.h"

#include <QSpinBox>

class TSpinEdit : public TWidgetControl<QSpinBox, TWinControl> {
  VIVUR_CLASS(TSpinEdit)
 public:
  explicit TSpinEdit(TComponent* owner);
  ~TSpinEdit() override;
  int Value() const { return value(); }
  void SetValue(int v) { setValue(v); }
  int MinValue() const { return min_; }
  void SetMinValue(int v);
  int MaxValue() const { return max_; }
  void SetMaxValue(int v);
  int Increment() const { return singleStep(); }
  void SetIncrement(int v) { setSingleStep(v); }

  // Every change of the value, typed, stepped or set.
  TNotifyEvent OnChange;

 private:
  void applyRange();
  int min_ = 0;
  int max_ = 0;
};
