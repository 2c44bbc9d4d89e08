/*
 * Holds the settings of a control's border and draws the chosen sides inside a rectangle.
 * Thickness comes from repeated thin lines, not from a wide pen, so it can scale differently
 * across and down. Changes made through the setters or Assign are reported through OnChange.
 */
#include "report/ui/BRFrame.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TBRFrame, TPersistent, nullptr, [](TClassBuilder<TBRFrame>& b) {
  b.Prop("Color", TPropKind::Color, &TBRFrame::Color, &TBRFrame::SetColor).Def(0).Idents = &ColorIdents();
  b.Prop("DrawTop", TPropKind::Boolean, &TBRFrame::DrawTop, &TBRFrame::SetDrawTop).Def(0);
  b.Prop("DrawBottom", TPropKind::Boolean, &TBRFrame::DrawBottom, &TBRFrame::SetDrawBottom).Def(0);
  b.Prop("DrawLeft", TPropKind::Boolean, &TBRFrame::DrawLeft, &TBRFrame::SetDrawLeft).Def(0);
  b.Prop("DrawRight", TPropKind::Boolean, &TBRFrame::DrawRight, &TBRFrame::SetDrawRight).Def(0);
  b.Enum("Style", PenStyleInfo(), &TBRFrame::Style, &TBRFrame::SetStyle).Def(psSolid);
  b.Prop("Width", TPropKind::Integer, &TBRFrame::Width, &TBRFrame::SetWidth).Def(1);
})

void TBRFrame::Assign(const TPersistent* source) {
  // Copies the fields directly, so listeners hear one change and not one per setting. OnChange is
  // not copied: the target keeps its own listener.
  if (const auto* f = dynamic_cast<const TBRFrame*>(source)) {
    color_ = f->color_;
    top_ = f->top_;
    bottom_ = f->bottom_;
    left_ = f->left_;
    right_ = f->right_;
    style_ = f->style_;
    width_ = f->width_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TBRFrame::Changed() {
  if (OnChange) OnChange();
}

// Setting the value already held returns early and raises no change.
#define FRAME_SETTER(Name, field, Type) \
  void TBRFrame::Set##Name(Type v) {    \
    if (field == v) return;             \
    field = v;                          \
    Changed();                          \
  }
FRAME_SETTER(Color, color_, TColor)
FRAME_SETTER(DrawTop, top_, bool)
FRAME_SETTER(DrawBottom, bottom_, bool)
FRAME_SETTER(DrawLeft, left_, bool)
FRAME_SETTER(DrawRight, right_, bool)
FRAME_SETTER(Style, style_, TPenStyle)
FRAME_SETTER(Width, width_, int)
#undef FRAME_SETTER

void TBRFrame::SetPen(TPen* pen) const {
  // The pen stays at 1 whatever the frame's width, since Draw builds the thickness line by line.
  pen->SetWidth(1);
  pen->SetStyle(style_);
  pen->SetColor(color_);
}

namespace {

// Lines for a thickness: at least one for any positive width, one for -1.
int lineCount(int width, double factor) {
  if (width == 0) return 0;
  if (width < 0) return 1;
  // In the default rounding mode halves go to the even number: 2 at factor 1.25 is 2.5 and gives 2
  // lines, while 1 at 0.3 rounds to 0 and is raised to 1.
  return std::max(1, int(std::nearbyint(width * factor)));
}

}  // namespace

void TBRFrame::Draw(TCanvas* canvas, const QRect& r, double verticalFactor, double horizontalFactor) const {
  if (!HasLines() || width_ == 0) return;
  SetPen(canvas->Pen());
  // QRect's right() and bottom() lie one short of left plus width and top plus height, so the far
  // edges are computed here.
  const int x1 = r.left(), y1 = r.top(), x2 = r.left() + r.width(), y2 = r.top() + r.height();
  // Top and bottom lines stack downwards and use the vertical factor; the sides use the horizontal
  // one. Width 2 with factors 3 and 2 gives 6 rows and 4 columns.
  const int rows = lineCount(width_, verticalFactor), cols = lineCount(width_, horizontalFactor);
  for (int i = 0; i < rows; ++i) {
    if (top_) {
      canvas->MoveTo(x1, y1 + i);
      canvas->LineTo(x2 - 1, y1 + i);
    }
    if (bottom_) {
      // Thickness grows inwards: with top 10, height 20 and three rows, the bottom lines lie at
      // 29, 28 and 27.
      canvas->MoveTo(x1, y2 - 1 - i);
      canvas->LineTo(x2 - 1, y2 - 1 - i);
    }
  }
  for (int i = 0; i < cols; ++i) {
    if (left_) {
      canvas->MoveTo(x1 + i, y1);
      canvas->LineTo(x1 + i, y2 - 1);
    }
    if (right_) {
      canvas->MoveTo(x2 - 1 - i, y1);
      canvas->LineTo(x2 - 1 - i, y2 - 1);
    }
  }
}
