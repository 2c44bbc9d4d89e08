/*
 * Publishes the panel's properties, keeps its zoom in step with the controls on it, and draws a
 * ruler grid behind them. A zoom change travels down through nested panels to the sized controls,
 * and paintEvent scales the grid by the same value. The font size takes a separate route through
 * streaming: DefineProperties reads it into a holding member, and Loaded applies it once the base
 * class has finished loading.
 */
#include "report/ui/BRBasePanel.h"

#include "platform/print/PagePicture.h"
#include "platform/ui/DfmText.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace {
const TClassInfo& C() { return TControl::PropertyPool(); }
const TClassInfo& W() { return TWinControl::PropertyPool(); }
}  // namespace

VIVUR_DEFINE_CLASS(TBRBasePanel, TCustomPanel, CreatableFactory<TBRBasePanel>(), [](TClassBuilder<TBRBasePanel>& b) {
  const auto& p = TCustomPanel::PropertyPool();
  b.Publish({&C(), &W(), &p}, {"Align", "Alignment", "Anchors", "BevelInner", "BevelOuter", "BevelWidth", "BiDiMode",
                               "BorderWidth", "Color", "Enabled", "Font", "ParentBiDiMode", "ParentColor",
                               "ParentFont", "Visible"});
  b.Object("Frame", &TBRBasePanel::Frame);
})

TBRBasePanel::TBRBasePanel(TComponent* owner) : TCustomPanel(owner), frame_(std::make_unique<TBRFrame>()) {
  frame_->OnChange = [this] { update(); };
}

TBRBasePanel::~TBRBasePanel() = default;

void TBRBasePanel::SetZoom(int zoom) {
  // The early return skips the children too, so a control placed later gets the zoom only with the
  // next different value.
  if (zoom == 0 || zoom == zoom_) return;
  zoom_ = zoom;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (auto* panel = dynamic_cast<TBRBasePanel*>(c)) panel->SetZoom(zoom);
    else if (auto* sized = dynamic_cast<TBRSized*>(c)) sized->SizeObject()->SetZoom(zoom);
  }
  update();
}

void TBRBasePanel::ReadFontSize(int size) { readFontSize_ = size; }

int TBRBasePanel::WriteFontSize() const { return Font()->Size(); }

void TBRBasePanel::DefineProperties(TFiler& filer) {
  TCustomPanel::DefineProperties(filer);
  // The size is stored only for a panel with its own font, and under an inherited form only where
  // it differs from the ancestor's.
  bool hasData = !ParentFont();
  if (const auto* ancestor = dynamic_cast<const TBRBasePanel*>(filer.Ancestor))
    hasData = hasData && ancestor->Font()->Size() != Font()->Size();
  filer.DefineProperty(
      QStringLiteral("ZpdFontSize"),
      [this](const TDfmValue& v) {
        if (v.type != TDfmValue::Integer) throw EReadError(QStringLiteral("Invalid property value"));
        ReadFontSize(int(v.Int));
      },
      [this] { return TDfmValue::integer(WriteFontSize()); }, hasData);
}

void TBRBasePanel::Loaded() {
  TCustomPanel::Loaded();
  // Zero means no size was read. The member is cleared afterwards so that another Loaded does not
  // apply it again.
  if (!ParentFont() && readFontSize_ > 0) Font()->SetSize(readFontSize_);
  readFontSize_ = 0;
}

void TBRBasePanel::paintEvent(QPaintEvent* e) {
  TCustomPanel::paintEvent(e);
  if (!ShowRuler) return;
  QPainter p(this);
  PaintRuler(p, RulerUnit);
}

// Lines across the whole panel in both directions, minor and major; the
// drawing is mirrored on a right-to-left panel.
void TBRBasePanel::PaintRuler(QPainter& p, TBRUnit unit) {
  const int w = Width(), h = Height();
  p.save();
  // Maps x to w - x, so counting starts at the right edge.
  if (UseRightToLeftAlignment()) {
    p.translate(w, 0);
    p.scale(-1, 1);
  }
  // Native units are tenths of a millimetre, 254 to the inch. At zoom 100 a step of 63.5 units
  // gives a quarter of Dpi in pixels.
  const double pxPerNative = TPagePicture::Dpi / 254.0 * zoom_ / 100;
  QFont label(QStringLiteral("Tahoma"));
  label.setPointSize(6);
  p.setFont(label);
  const QColor minor(249, 249, 249), major(240, 240, 240), text(112, 112, 112);
  auto lines = [&](double stepNative, int majorEvery, bool minorShown, Qt::PenStyle style, double charWidth,
                   double charHeight) {
    for (int axis = 0; axis < 2; ++axis) {
      const double step = (axis == 0 ? (charWidth > 0 ? charWidth : stepNative) : (charHeight > 0 ? charHeight : stepNative)) *
                          pxPerNative;
      const int extent = axis == 0 ? w : h;
      // Skips an axis whose lines would lie closer than one pixel. It also keeps the loop below
      // finite, since a step of zero or less would never reach the extent.
      if (step < 1) continue;
      for (int k = 1; k * step < extent; ++k) {
        const bool isMajor = majorEvery > 0 && k % majorEvery == 0;
        if (!isMajor && !minorShown) continue;
        p.setPen(QPen(isMajor ? major : minor, 1, style));
        const int at = int(std::nearbyint(k * step));
        if (axis == 0) p.drawLine(at, 0, at, h);
        else p.drawLine(0, at, w, at);
        if (RulerLabels && (isMajor || charWidth > 0)) {
          p.setPen(text);
          const int number = charWidth > 0 ? (axis == 0 ? k * 10 : k) : k / majorEvery;
          if (axis == 0) p.drawText(at + 2, 10, QString::number(number));
          else p.drawText(2, at + 10, QString::number(number));
        }
      }
    }
  };
  switch (unit) {
    // Quarter inches, with every fourth line major; the minor lines drop out below zoom 50.
    case TBRUnit::Inches: lines(254 / 4.0, 4, zoom_ > 49, Qt::SolidLine, 0, 0); break;
    case TBRUnit::Characters: {
      // Keeps the divisor at 1 or more for a zero or negative font size. Size 12 gives about 262
      // units for ten characters and 48 for a row.
      const double s = std::max(1, std::abs(rulerFontSize_));
      lines(0, 0, true, Qt::DotLine, 10 * (80.0 / s / 2.54 * 10), 145.3 / s / 2.54 * 10);
      break;
    }
    // Lines every 5 mm with each second one major, so the labels count centimetres.
    default: lines(50, 2, zoom_ >= 60, Qt::SolidLine, 0, 0); break;
  }
  p.restore();
}
