// The frame lines of the report, its bands and printable controls: drawn
// as repeated one-pixel lines so that a thickness in tenths of a millimetre
// is right on every device.
#pragma once

#include "platform/ui/Graphics.h"
#include "platform/ui/Registry.h"

#include <QRect>
#include <functional>

class TBRFrame : public TPersistent {
  VIVUR_CLASS(TBRFrame)
 public:
  void Assign(const TPersistent* source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  bool DrawTop() const { return top_; }
  void SetDrawTop(bool v);
  bool DrawBottom() const { return bottom_; }
  void SetDrawBottom(bool v);
  bool DrawLeft() const { return left_; }
  void SetDrawLeft(bool v);
  bool DrawRight() const { return right_; }
  void SetDrawRight(bool v);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v);
  // Tenths of a millimetre; -1 one pixel, 0 nothing.
  int Width() const { return width_; }
  void SetWidth(int v);

  bool HasLines() const { return top_ || bottom_ || left_ || right_; }
  void SetPen(TPen* pen) const;
  // Factors are device pixels per tenth of a millimetre.
  void Draw(TCanvas* canvas, const QRect& rect, double verticalFactor, double horizontalFactor) const;

  // Repaints the owning control.
  std::function<void()> OnChange;

 private:
  void Changed();
  TColor color_ = clBlack;
  bool top_ = false, bottom_ = false, left_ = false, right_ = false;
  TPenStyle style_ = psSolid;
  int width_ = 1;
};
