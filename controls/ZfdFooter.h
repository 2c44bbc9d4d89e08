// The strip under a data grid that holds its footer cells, and the routine
// that draws a cell's text in either direction on a canvas of either
// orientation (grids and list screens call it for their cells).
#pragma once

#include "platform/ui/ExtCtrls.h"

class QPainter;

class TZfdFooter : public TScrollBox {
  VIVUR_CLASS(TZfdFooter)
 public:
  // `grid` is the grid whose parent the footer takes while it exists.
  explicit TZfdFooter(TComponent* grid);

  bool Exists() const { return exists_; }
  void SetExists(bool v);
  // The lowered panel over the grid's indicator column.
  TPanel* Filler() const { return filler_; }
  // The width of the grid's indicator column (0: none).
  void SetIndicatorWidth(int width);
  void SetFillerColor(TColor color);
  // The 6 pixels of frame keep their size when the form is scaled.
  void ChangeScale(int m, int d) override;
  // Any change of the client area: the grid re-places its footer cells.
  TNotifyEvent OnClientChanged;

 protected:
  void Resized() override;
  void ApplyBiDiMode() override;

 private:
  void PlaceFiller();
  bool exists_ = true;
  TPanel* filler_ = nullptr;
};

// Where a cell's text goes: the x of its start, and whether the canvas
// reads right to left while drawing it.
struct TGridCellTextPlace {
  int X = 0;
  bool RightToLeftReading = false;
};
TGridCellTextPlace PlaceGridCellText(const QRect& rect, int hMargin, bool rightToLeft, bool canvasRightToLeft,
                                     TAlignment alignment, int textWidth);
// Draws the text clipped to the rectangle at the place above and top +
// vMargin; the painter's direction is restored afterwards.
void DrawGridCellText(QPainter& canvas, const QRect& rect, int hMargin, bool rightToLeft, TAlignment alignment,
                      const QString& text, int vMargin);
