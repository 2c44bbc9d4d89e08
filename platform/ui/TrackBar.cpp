/*
 * Publishes a Qt slider as a component whose properties read and write the slider itself, so there
 * is no second copy of range, position or steps to keep in step. The constructor sets the starting
 * values and then forwards the slider's value changes to OnChange.
 */
#include "platform/ui/TrackBar.h"

namespace {
const TClassInfo& TrackBarC() { return TControl::PropertyPool(); }
const TClassInfo& TrackBarW() { return TWinControl::PropertyPool(); }
// Names follow the order of TTrackBarOrientation.
const TEnumInfo kTbOrientation{QStringLiteral("TTrackBarOrientation"), {"trHorizontal", "trVertical"}};
}  // namespace

VIVUR_DEFINE_CLASS(TTrackBar, TWinControl, CreatableFactory<TTrackBar>(), [](TClassBuilder<TTrackBar>& b) {
  b.Publish({&TrackBarC(), &TrackBarW()}, {"Align", "Anchors", "BiDiMode", "Constraints", "Enabled"});
  b.Prop("Frequency", TPropKind::Integer, &TTrackBar::Frequency, &TTrackBar::SetFrequency).Def(1);
  b.Publish({&TrackBarC(), &TrackBarW()}, {"Hint"});
  b.Prop("LineSize", TPropKind::Integer, &TTrackBar::LineSize, &TTrackBar::SetLineSize).Def(1);
  b.Prop("Max", TPropKind::Integer, &TTrackBar::Max, &TTrackBar::SetMax).Def(10);
  b.Prop("Min", TPropKind::Integer, &TTrackBar::Min, &TTrackBar::SetMin).Def(0);
  b.Enum("Orientation", kTbOrientation, &TTrackBar::Orientation, &TTrackBar::SetOrientation).Def(trHorizontal);
  b.Prop("PageSize", TPropKind::Integer, &TTrackBar::PageSize, &TTrackBar::SetPageSize).Def(2);
  b.Publish({&TrackBarC(), &TrackBarW()}, {"ParentBiDiMode", "ParentShowHint", "PopupMenu"});
  // Qt clamps the value to the current range: 50 set while Max is still 10 becomes 10, so the
  // range must be set first.
  b.Prop("Position", TPropKind::Integer, &TTrackBar::Position, &TTrackBar::SetPosition).Def(0);
  b.Publish({&TrackBarC(), &TrackBarW()}, {"ShowHint", "TabOrder", "TabStop", "Visible"});
  b.EventProp("OnChange", &TTrackBar::OnChange);
})

TTrackBar::TTrackBar(TComponent* owner) : TWidgetControl<QSlider, TWinControl>(owner) {
  setOrientation(Qt::Horizontal);
  // These values match the defaults declared above; change both together.
  setRange(0, 10);
  setPageStep(2);
  setTickInterval(1);
  setTickPosition(QSlider::TicksBelow);
  SetInitialSize(150, 45);
  // Fires for changes made by code too, including a clamp: lowering Max to 5 at position 8 moves
  // it to 5.
  QObject::connect(this, &QSlider::valueChanged, [this](int) {
    if (OnChange)
      OnChange(this);
  });
}

// Disconnects first, as the handler uses OnChange, which is destroyed before the slider base.
TTrackBar::~TTrackBar() { QObject::disconnect(static_cast<QSlider*>(this), nullptr, nullptr, nullptr); }
