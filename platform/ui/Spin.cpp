/*
 * Binds a Qt spin box to the program's property system and keeps its range in step with MinValue
 * and MaxValue. Value and step live in the widget; the two bounds live in fields and reach it
 * through applyRange.
 */
#include "platform/ui/Spin.h"

#include <limits>

namespace {
const TClassInfo& SpinC() { return TControl::PropertyPool(); }
const TClassInfo& SpinW() { return TWinControl::PropertyPool(); }
}  // namespace

VIVUR_DEFINE_CLASS(TSpinEdit, TWinControl, CreatableFactory<TSpinEdit>(), [](TClassBuilder<TSpinEdit>& b) {
  b.Publish({&SpinC(), &SpinW()}, {"Align", "Anchors", "BiDiMode", "Constraints", "Enabled", "Font", "Hint"});
  b.Prop("Increment", TPropKind::Integer, &TSpinEdit::Increment, &TSpinEdit::SetIncrement).Def(1);
  b.Prop("MaxValue", TPropKind::Integer, &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue).Def(0);
  b.Prop("MinValue", TPropKind::Integer, &TSpinEdit::MinValue, &TSpinEdit::SetMinValue).Def(0);
  b.Publish({&SpinC(), &SpinW()},
            {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop"});
  b.Prop("Value", TPropKind::Integer, &TSpinEdit::Value, &TSpinEdit::SetValue).Def(0);
  b.Publish({&SpinC(), &SpinW()}, {"Visible"});
  b.EventProp("OnChange", &TSpinEdit::OnChange);
  b.Publish({&SpinC(), &SpinW()}, {"OnEnter", "OnExit"});
})

TSpinEdit::TSpinEdit(TComponent* owner) : TWidgetControl<QSpinBox, TWinControl>(owner) {
  // A fresh QSpinBox holds 0..99; this opens it to the full int range.
  applyRange();
  SetInitialSize(121, 22);
  // Typing reaches the inner edit, a widget of its own.
  QObject::connect(this, &QSpinBox::valueChanged, [this](int) {
    if (OnChange) RunShowingException([&] { OnChange(this); });
  });
}

// The lambda reads OnChange, a member gone before the QSpinBox base is torn down, so the link is
// cut first.
TSpinEdit::~TSpinEdit() { QObject::disconnect(static_cast<QSpinBox*>(this), nullptr, nullptr, nullptr); }

void TSpinEdit::SetMinValue(int v) {
  min_ = v;
  applyRange();
}

void TSpinEdit::SetMaxValue(int v) {
  max_ = v;
  applyRange();
}

void TSpinEdit::applyRange() {
  // A maximum below the minimum is raised to it: 5 and 0 give 5..5.
  if (min_ == 0 && max_ == 0)
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  else
    setRange(min_, std::max(min_, max_));
}
