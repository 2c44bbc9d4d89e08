// Table drawings: boxes and single lines with fills that frame the fields
// of a form or a printed page like a hand-drawn table. An element keeps its
// corners in screen pixels at 100 % (a print element stores them as
// millimetres, report/ui/ZpdDrawBox.h); each Delta moves a side after the
// line widths were accounted for, and everything draws and hits with the
// effective sides (side + delta).
//
// The collection holds the editing mechanics the drawing editor drives:
// grid snapping, hit testing, selection, moving and resizing, grab
// handles, rubber feedback, cell filling and the clipboard ("Orva
// Drawings"). Qt draws only inside a paint event, so the rubber line and
// the highlighted cell are kept as state and drawn (not-xor) by the box's
// paint after the elements; the operations that change them repaint.
//
//   auto* els = box->DrawElements();
//   els->AddElementAndSelect({16, 40}, {96, 40}, zdsTop);
//   els->MoveSelected(8, 0);
#pragma once

#include "controls/ZfdTypes.h"
#include "platform/ui/Collection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

// Drawings are stored at the report engine's fixed logical resolution, so a
// stored drawing reads the same on any screen.
constexpr int ZDScreenPixelsPerInch = 96;
int MMToScreenPixels(double mm);
double ScreenPixelsToMM(double pixels);
// a * b / c rounded half away from zero; c == 0 gives -1.
int ZDMulDiv(int a, int b, int c);

enum TZDShape { zdsBox, zdsLeft, zdsRight, zdsTop, zdsBottom };
const TEnumInfo& ZDShapeInfo();
inline bool IsVerticalZDLine(TZDShape s) { return s == zdsLeft || s == zdsRight; }
inline bool IsHorizontalZDLine(TZDShape s) { return s == zdsTop || s == zdsBottom; }

constexpr TZpdFrameEdges AllZpdFrameEdges = 0xF;
constexpr TColor clSkyBlue = 0xF0CAA6;

// The pen, brush and edges new elements start with (both draw boxes).
struct TZDDefaults {
  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  int PenWidth = 1;
  TBrushStyle BrushStyle = bsClear;
  TColor BrushColor = clSilver;
  TZpdFrameEdges BoxEdges = AllZpdFrameEdges;
};

class TBaseZDElements;
class TZDGrabHandle;

class TBaseZDElement : public TCollectionItem {
  VIVUR_CLASS(TBaseZDElement)
 public:
  explicit TBaseZDElement(TCollection* collection);
  ~TBaseZDElement() override;
  void Assign(const TPersistent* source) override;

  TZDShape Shape = zdsBox;
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  int PenWidth = 1;
  TBrushStyle BrushStyle = bsClear;
  TColor BrushColor = clSilver;
  TZpdFrameEdges BoxEdges = AllZpdFrameEdges;
  int LeftDelta = 0, TopDelta = 0, RightDelta = 0, BottomDelta = 0;

  int EffLeft() const { return Left + LeftDelta; }
  int EffTop() const { return Top + TopDelta; }
  int EffRight() const { return Right + RightDelta; }
  int EffBottom() const { return Bottom + BottomDelta; }
  // Platform rectangles: right and bottom are outside.
  QRect EffRect() const;

  TBaseZDElements* Elements() const;
  void Normalize();
  QRect BoundsRect() const;
  bool HitTest(int x, int y) const;

  // Painting at zoom per cent; PaintOnScreen adds the selection marks.
  void PaintZoomed(TCanvas* canvas, int zoom) const;
  void PaintOnScreen(TCanvas* canvas, int zoom) const;
  // Not-xor outline, one pixel wider on each drawn side: twice erases.
  void PaintRubber(TCanvas* canvas, int zoom = 100) const;
  void PaintSelectionMarks(TCanvas* canvas) const;

  // Side changes with the handles' rules (lines keep their direction, a
  // side never reaches the opposite one, everything stays in `limits`).
  bool ResizeBy(int dl, int dt, int dr, int db, QSize limits);
  bool ResizeByHandle(int kind, int x, int y, int gridX, int gridY, QSize limits);
  // Narrows (dx, dy) so that the effective rectangle stays in `limits`.
  void ClampMove(int& dx, int& dy, QSize limits) const;
  void MoveBy(int dx, int dy);
  void ScaleBy(int num, int den);
};

// A form drawing's element: its sides are stored in pixels.
class TZDElement : public TBaseZDElement {
  VIVUR_CLASS(TZDElement)
 public:
  explicit TZDElement(TCollection* collection) : TBaseZDElement(collection) {}
};

// The operations a drawing editor offers the grab handles and the box.
class IZDDesigner {
 public:
  virtual ~IZDDesigner() = default;
  // A grab handle was pressed with the left button at (x, y) of its own.
  virtual void HandleMouseDown(TZDGrabHandle* handle, int x, int y) = 0;
  // A screen point in the drawing box's client coordinates.
  virtual QPoint ScreenToDrawing(QPoint screen) = 0;
  // A screen point in the client coordinates of the window the handles
  // stand on.
  virtual QPoint ScreenToEditor(QPoint screen) = 0;
  // A handle's move and release, in drawing coordinates.
  virtual void HandleMouseMove(TShiftState shift, int x, int y) = 0;
  virtual void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) = 0;
  // The window the handles are placed on.
  virtual QWidget* GetParentHandle() = 0;
  // After every paint of the box: the handles and the grid.
  virtual void PlaceHandles(TCanvas* canvas) = 0;
};

// A 5 x 5 handle at a side or corner of the one selected element: 0 left,
// 1 top, 2 right, 3 bottom, 4 top-left, 5 top-right, 6 bottom-right,
// 7 bottom-left.
class TZDGrabHandle : public QWidget {
 public:
  TZDGrabHandle(int kind, IZDDesigner* designer, bool highlighted);
  int Kind() const { return kind_; }
  // The sky-blue handles that resize the drawing area itself.
  bool IsAreaHandle() const { return highlighted_; }
  IZDDesigner* Designer() const { return designer_; }
  QColor Color() const;
  // Shows the handle at a screen point on its designer's window, on top.
  void ShowAt(QPoint screen);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int kind_;
  IZDDesigner* designer_;
  bool highlighted_;
};

class TBaseZDElements : public TCollection {
  VIVUR_CLASS(TBaseZDElements)
 public:
  // `control` is the draw box (null for clipboard work); it repaints after
  // changes and bounds moves and resizes.
  TBaseZDElements(const TClassInfo& itemClass, ItemFactory factory, TControl* control);
  ~TBaseZDElements() override;

  TBaseZDElement* Items(int i) const { return static_cast<TBaseZDElement*>(TCollection::Items(i)); }
  TControl* Control() const { return control_; }
  // The canvas of the paint in progress (set by the box while it paints).
  TCanvas* Canvas = nullptr;
  int GridX = 8, GridY = 8;
  // The defaults new elements take (null: the element's own).
  const TZDDefaults* Defaults = nullptr;
  std::function<void()> OnSelectionChanged;

  // ---- grid
  int SnapX(int x) const;
  int SnapY(int y) const;
  QPoint SnapPoint(QPoint p) const { return {SnapX(p.x()), SnapY(p.y())}; }
  int GridFloorX(int d) const { return GridX * (d / GridX); }
  int GridFloorY(int d) const { return GridY * (d / GridY); }
  bool NearX(int a, int b) const { return std::abs(a - b) < GridX; }
  bool NearY(int a, int b) const { return std::abs(a - b) < GridY; }
  void DrawGrid(TCanvas* canvas) const;

  // ---- elements
  TBaseZDElement* AddElement(QPoint p1, QPoint p2, TZDShape shape);
  TBaseZDElement* AddElementAndSelect(QPoint p1, QPoint p2, TZDShape shape);
  // What a drag from p1 to p2 draws: equal points add nothing and leave
  // nothing selected; otherwise the new element is the only selection.
  TBaseZDElement* AddFromDrag(QPoint p1, QPoint p2, TZDShape shape) { return AddElementAndSelect(p1, p2, shape); }
  TBaseZDElement* ElementAt(int x, int y) const;
  void PaintAll(TCanvas* canvas, int zoom) const;
  void ScaleAll(int num, int den);
  void ClearAll();

  // ---- cells
  struct CellRect {
    TBaseZDElement* FilledBox = nullptr;  // a filled box that holds the point
    int Left = -1, Top = -1, Right = -1, Bottom = -1;
    int LeftDelta = 0, TopDelta = 0, RightDelta = 0, BottomDelta = 0;
    bool Complete() const { return Left >= 0 && Top >= 0 && Right >= 0 && Bottom >= 0; }
  };
  CellRect FindCellRect(int x, int y) const;
  void HighlightCellAt(int x, int y);
  void ClearHighlight();
  QRect Highlight() const { return highlight_; }  // null when none
  TBaseZDElement* AddCellBox(int x, int y, TColor color, TBrushStyle style);
  // The editor's region fill: AddCellBox with the brush style as its index
  // in the style list (bsSolid first; out of range fills solid).
  TBaseZDElement* FillRegionAt(int x, int y, TColor color, int styleIndex);
  // The outline of the region a fill at (x, y) would cover.
  void PreviewFill(int x, int y) { HighlightCellAt(x, y); }
  void ClearFillPreview() { ClearHighlight(); }

  // ---- rubber feedback
  void DrawDragLine(QPoint origin, int x, int y, TZDShape shape);
  void EndDragLine();
  // The outline of a shape being drawn from `start`; `current` becomes the
  // snapped (x, y). ResetPreview takes the outline away.
  void PreviewShape(QPoint start, QPoint& current, TZDShape shape, int x, int y);
  void ResetPreview() { EndDragLine(); }
  bool RubberDrawn() const { return rubberDrawn_; }
  // Draws the rubber line and the highlighted cell (not-xor) over a paint.
  void PaintFeedback(TCanvas* canvas) const;
  static void PaintDragLine(TCanvas* canvas, QPoint origin, QPoint end, TZDShape shape);
  static void PaintCellHighlight(TCanvas* canvas, const QRect& r);

  // ---- selection
  const std::vector<TBaseZDElement*>& Selection() const { return selection_; }
  bool IsSelected(const TBaseZDElement* e) const;
  void Select(TBaseZDElement* e, TShiftState shift);
  void SelectInRect(const QRect& r);
  void ClearSelection();
  void DeleteSelected();
  void BringToFront();
  void SendToBack();
  void MoveSelected(int dx, int dy);
  // Snaps (x, y), moves by the difference from `last` and makes the
  // snapped point the new `last`.
  void DragSelected(QPoint& last, int x, int y);
  bool IsMultiSelected(const TBaseZDElement* e) const;
  TBaseZDElement* SingleSelected() const;
  bool ResizeSelected(int handleKind, int x, int y);
  // The single selected element's sides moved by the given pixels, with the
  // handles' rules.
  bool ResizeSelectedBy(int dl, int dt, int dr, int db);

  // ---- grab handles
  void PlaceGrabHandles(IZDDesigner* designer, bool highlighted = false);
  void HideGrabHandles();
  TZDGrabHandle* GrabHandle(int kind) const { return handles_[size_t(kind)].get(); }

  // ---- clipboard
  // The payload of the "Orva Drawings" format for the selection (empty
  // when nothing is selected) and its reading back: DFM text of a form
  // drawing's elements, read with the DFM reader's limits; anything else
  // answers no elements.
  QByteArray SelectionPayload() const;
  static std::vector<std::unique_ptr<TZDElement>> ReadPayload(const QByteArray& payload);
  void CopySelected() const;
  // Appends the clipboard's elements as selected; a print drawing raises
  // EInvalidCast.
  void PasteElements();
  void PastePayload(const QByteArray& payload);

  void Repaint() const;
  void SelectionChanged() const;

 protected:
  void Notify(TCollectionItem* item);
  QSize Limits() const;

 private:
  friend class TBaseZDElement;
  void Forget(TBaseZDElement* e);
  TControl* control_;
  std::vector<TBaseZDElement*> selection_;
  QRect highlight_;
  QPoint rubberOrigin_, rubberEnd_;
  TZDShape rubberShape_ = zdsBox;
  bool rubberDrawn_ = false;
  std::array<std::unique_ptr<TZDGrabHandle>, 8> handles_;
};

// A form drawing: TZDElement items, owned by a TZfdDrawBox.
class TZDElements : public TBaseZDElements {
  VIVUR_CLASS(TZDElements)
 public:
  explicit TZDElements(TControl* control = nullptr);
  TZDElement* Items(int i) const { return static_cast<TZDElement*>(TCollection::Items(i)); }
};

// The clipboard format of drawing elements, registered at start-up.
extern const char* const ZDClipboardFormat;
// Items a pasted drawing may carry.
constexpr int MaxPastedZDElements = 10000;
void RegisterZDClasses();
