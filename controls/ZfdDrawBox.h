// The form draw box: a paint box that shows a table drawing (ZDElements.h)
// on a form. The drawing editor attaches itself as the box's designer to
// get a white page and its own marks over the drawing.
#pragma once

#include "controls/ZDElements.h"
#include "platform/ui/ExtCtrls.h"

#include <memory>

class TZfdDrawBox : public TPaintBox {
  VIVUR_CLASS(TZfdDrawBox)
 public:
  explicit TZfdDrawBox(TComponent* owner);
  ~TZfdDrawBox() override;

  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  TZDElements* DrawElements() const { return elements_.get(); }
  TZDDefaults& Defaults() { return defaults_; }
  const TZDDefaults& Defaults() const { return defaults_; }
  TColor DefPenColor() const { return defaults_.PenColor; }
  void SetDefPenColor(TColor v) { defaults_.PenColor = v; }
  TPenStyle DefPenStyle() const { return defaults_.PenStyle; }
  void SetDefPenStyle(TPenStyle v) { defaults_.PenStyle = v; }
  int DefPenWidth() const { return defaults_.PenWidth; }
  void SetDefPenWidth(int v) { defaults_.PenWidth = v; }
  TBrushStyle DefBrushStyle() const { return defaults_.BrushStyle; }
  void SetDefBrushStyle(TBrushStyle v) { defaults_.BrushStyle = v; }
  TColor DefBrushColor() const { return defaults_.BrushColor; }
  void SetDefBrushColor(TColor v) { defaults_.BrushColor = v; }
  TZpdFrameEdges DefBoxEdges() const { return defaults_.BoxEdges; }
  void SetDefBoxEdges(TZpdFrameEdges v) { defaults_.BoxEdges = v; }

  IZDDesigner* Designer() const { return designer_; }
  void SetDesigner(IZDDesigner* d);

  // Elements cleared, every default back to its initial value.
  void ResetDefaults();
  // The same: an empty drawing of the same size.
  void Clear() { ResetDefaults(); }
  // From another form draw box as it is; other sources (the print draw
  // box) are asked to assign themselves.
  void Assign(const TPersistent* source) override;
  // Draws the drawing at 100 % as the box shows it, with the designer's
  // marks and the editing feedback.
  void PaintTo(TCanvas* canvas);

  void ChangeScale(int m, int d) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::unique_ptr<TZDElements> elements_;
  TZDDefaults defaults_;
  QString xmlData_;
  IZDDesigner* designer_ = nullptr;
};
