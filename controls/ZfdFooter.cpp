#include "controls/ZfdFooter.h"

#include <QFontMetrics>
#include <QPainter>

VIVUR_DEFINE_CLASS(TZfdFooter, TScrollBox, nullptr, [](TClassBuilder<TZfdFooter>& b) {
  b.Prop("Exists", TPropKind::Boolean, &TZfdFooter::Exists, &TZfdFooter::SetExists).Def(1);
  // The footer follows its grid.
  for (const char* n : {"BiDiMode", "ParentBiDiMode", "BorderStyle", "ParentCtl3D", "Ctl3D"}) b.Republish(n).NotStored();
})

TZfdFooter::TZfdFooter(TComponent* grid) : TScrollBox(grid) {
  SetName(QStringLiteral("GridFooter"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetAlign(alBottom);
  SetControlBorderStyle(bsNone);
  SetParentCtl3D(false);
  SetColor(clBtnFace);
  SetHeight(26);
  filler_ = Create<TPanel>(this);
  filler_->SetBevelOuter(bvLowered);
  filler_->SetParent(this);
  SetIndicatorWidth(11);
  if (auto* g = dynamic_cast<TControl*>(grid)) SetParent(g->Parent());
}

void TZfdFooter::SetExists(bool v) {
  exists_ = v;
  auto* grid = dynamic_cast<TControl*>(Owner());
  if (v) {
    SetParent(grid ? grid->Parent() : nullptr);
    Show();
  } else {
    Hide();
    SetParent(nullptr);
  }
}

void TZfdFooter::SetIndicatorWidth(int width) {
  // The filler covers the indicator column and the grid line after it;
  // without an indicator it is hidden.
  filler_->SetVisible(width > 0);
  filler_->SetWidth(width > 0 ? width + 1 : 0);
  PlaceFiller();
}

void TZfdFooter::SetFillerColor(TColor color) { filler_->SetColor(color); }

void TZfdFooter::PlaceFiller() {
  if (!filler_) return;  // not made yet
  const int w = filler_->Width();
  const int left = UseRightToLeftAlignment() ? ClientWidth() - w : 0;
  filler_->SetBounds(left, 0, w, ClientHeight());
}

void TZfdFooter::ChangeScale(int m, int d) {
  const int h = Height();
  TScrollBox::ChangeScale(m, d);
  // Round to nearest, ties to even, as every measure.
  const long long num = (long long)(h - 6) * m;
  long long q = num / d;
  const long long r = num % d;
  if (2 * r > d || (2 * r == d && (q & 1))) ++q;
  SetHeight(int(q) + 6);
}

void TZfdFooter::Resized() {
  TScrollBox::Resized();
  PlaceFiller();
  if (OnClientChanged) OnClientChanged(this);
}

void TZfdFooter::ApplyBiDiMode() {
  TScrollBox::ApplyBiDiMode();
  PlaceFiller();
}

TGridCellTextPlace PlaceGridCellText(const QRect& rect, int hMargin, bool rtl, bool canvasRtl, TAlignment a,
                                     int width) {
  TGridCellTextPlace place;
  const bool differ = rtl != canvasRtl;
  if (differ) {
    if (a == taLeftJustify) a = taRightJustify;
    else if (a == taRightJustify) a = taLeftJustify;
  }
  place.RightToLeftReading = differ ? rtl : canvasRtl;
  const int left = rect.left(), right = rect.left() + rect.width();
  switch (a) {
    case taLeftJustify: place.X = left + hMargin; break;
    case taRightJustify: place.X = right - width - 3; break;
    default: place.X = left + (right - left) / 2 - width / 2; break;
  }
  if (differ && !rtl) place.X += width + 1;
  return place;
}

void DrawGridCellText(QPainter& canvas, const QRect& rect, int hMargin, bool rtl, TAlignment a, const QString& text,
                      int vMargin) {
  const Qt::LayoutDirection saved = canvas.layoutDirection();
  const QFontMetrics fm(canvas.font());
  const int width = fm.horizontalAdvance(text);
  const TGridCellTextPlace place = PlaceGridCellText(rect, hMargin, rtl, saved == Qt::RightToLeft, a, width);
  // The place is the one of a mirrored canvas (x grows from the right);
  // the painter is not mirrored, so a right-to-left grid's text goes to the
  // mirror image of its span within the cell: right-to-left text spans
  // [X, X + width), left-to-right text ends at X - 1.
  int x = place.X;
  if (saved == Qt::RightToLeft) {
    const int start = place.RightToLeftReading ? place.X : place.X - width - 1;
    x = 2 * rect.left() + rect.width() - start - width;
  }
  canvas.save();
  canvas.setLayoutDirection(place.RightToLeftReading ? Qt::RightToLeft : Qt::LeftToRight);
  canvas.setClipRect(rect);
  canvas.drawText(QPoint(x, rect.top() + vMargin + fm.ascent()), text);
  canvas.restore();
  canvas.setLayoutDirection(saved);
}
