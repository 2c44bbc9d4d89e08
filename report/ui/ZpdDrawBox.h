// The print draw box: a table drawing (controls/ZDElements.h) printed at
// its place on a band. Its elements store their sides in millimetres; the
// pixel fields they convert from are at the engine's fixed 96 pixels per
// inch, so a template reads the same on any screen.
#pragma once

#include "controls/ZDElements.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/ZpdHtmlSeams.h"

#include <memory>

class TBRPrinter;

class TZpdZDElement : public TBaseZDElement {
  VIVUR_CLASS(TZpdZDElement)
 public:
  explicit TZpdZDElement(TCollection* collection) : TBaseZDElement(collection) {}
  enum Side { sLeft, sTop, sRight, sBottom, sLeftDelta, sTopDelta, sRightDelta, sBottomDelta };
  double MM(int side) const;
  void SetMM(int side, double mm);
};

class TZpdZDElements : public TBaseZDElements {
  VIVUR_CLASS(TZpdZDElements)
 public:
  explicit TZpdZDElements(TControl* control = nullptr);
  TZpdZDElement* Items(int i) const { return static_cast<TZpdZDElement*>(TCollection::Items(i)); }
};

// Prints one element with the box's top-left corner at (left, top) in the
// engine's native units (band offsets included), on the printer's page
// canvas: sides converted to device pixels for a printer, or drawn with
// the element's pen at the recorded pages' screen resolution.
void PaintZDElementForPrint(const TBaseZDElement& e, TBRPrinter* printer, double left, double top);

class TZpdDrawBox : public TBRPrintable, public IZpdHtmlDrawing {
  VIVUR_CLASS(TZpdDrawBox)
 public:
  explicit TZpdDrawBox(TComponent* owner);
  ~TZpdDrawBox() override;

  TZpdZDElements* DrawElements() const { return elements_.get(); }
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

  // From a form draw box: its size times the zoom per cent, its elements
  // and defaults.
  void Assign(const TPersistent* source) override;
  void Print(int offsetX, int offsetY) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

  // IZpdHtmlDrawing: the elements' effective sides in pixels at the
  // engine's fixed resolution.
  std::vector<TZpdSvgDrawElement> HtmlDrawElements() const override;
  double HtmlPixelsPerInch() const override { return ZDScreenPixelsPerInch; }

 protected:
  // To a form draw box: the size at 100 %, the elements and defaults.
  void AssignTo(TPersistent* dest) const override;
  void paintEvent(QPaintEvent* e) override;

 private:
  std::unique_ptr<TZpdZDElements> elements_;
  TZDDefaults defaults_;
};

// Registers the print draw box and the print field grid for templates.
void RegisterZpdDrawClasses();
