/*
 * Paints a collection of drawing elements on a paint box and lets an attached designer add its
 * handles. Screen painting goes through PaintTo, which also accepts another canvas. The elements
 * hold a pointer to the box's default pen and brush settings, so both work from one set of values.
 */
#include "controls/ZfdDrawBox.h"

#include "controls/ZfdContainers.h"

#include <QPainter>

VIVUR_DEFINE_CLASS(TZfdDrawBox, TPaintBox, CreatableFactory<TZfdDrawBox>(), [](TClassBuilder<TZfdDrawBox>& b) {
  b.Prop("XMLData", TPropKind::WideString, &TZfdDrawBox::XMLData, &TZfdDrawBox::SetXMLData);
  b.Object("DrawElements", &TZfdDrawBox::DrawElements, TPropKind::Collection);
  b.Prop("DefPenColor", TPropKind::Color, &TZfdDrawBox::DefPenColor, &TZfdDrawBox::SetDefPenColor).Def(clBlack).Idents =
      &ColorIdents();
  b.Enum("DefPenStyle", PenStyleInfo(), &TZfdDrawBox::DefPenStyle, &TZfdDrawBox::SetDefPenStyle).Def(psSolid);
  b.Prop("DefPenWidth", TPropKind::Integer, &TZfdDrawBox::DefPenWidth, &TZfdDrawBox::SetDefPenWidth).Def(1);
  b.Enum("DefBrushStyle", BrushStyleInfo(), &TZfdDrawBox::DefBrushStyle, &TZfdDrawBox::SetDefBrushStyle).Def(bsClear);
  b.Prop("DefBrushColor", TPropKind::Color, &TZfdDrawBox::DefBrushColor, &TZfdDrawBox::SetDefBrushColor)
      .Def(clSilver)
      .Idents = &ColorIdents();
  b.Set("DefBoxEdges", ZpdFrameEdgeInfo(), &TZfdDrawBox::DefBoxEdges, &TZfdDrawBox::SetDefBoxEdges)
      .Def(AllZpdFrameEdges);
  b.Publish({&TControl::PropertyPool()}, {"Cursor"});
  b.Republish("Cursor").NotStored();
})

TZfdDrawBox::TZfdDrawBox(TComponent* owner) : TPaintBox(owner), elements_(std::make_unique<TZDElements>(this)) {
  elements_->Defaults = &defaults_;
  ResetDefaults();
}

TZfdDrawBox::~TZfdDrawBox() = default;

void TZfdDrawBox::SetDesigner(IZDDesigner* d) {
  designer_ = d;
  Invalidate();
}

void TZfdDrawBox::ResetDefaults() {
  elements_->ClearAll();
  // Assigned in place, because the elements keep a pointer to this member.
  defaults_ = TZDDefaults();
}

void TZfdDrawBox::Assign(const TPersistent* source) {
  if (const auto* box = dynamic_cast<const TZfdDrawBox*>(source)) {
    // Takes over the size but keeps this box's own position.
    SetBounds(Left(), Top(), box->Width(), box->Height());
    elements_->Assign(box->DrawElements());
    defaults_ = box->defaults_;
    Invalidate();
    return;
  }
  TPaintBox::Assign(source);
}

// The order sets what lies on top: elements, then the designer's handles, then the feedback. The
// elements know the canvas only during this call, since paintEvent passes one that lives on its
// stack.
void TZfdDrawBox::PaintTo(TCanvas* canvas) {
  elements_->Canvas = canvas;
  elements_->PaintAll(canvas, 100);
  if (designer_) designer_->PlaceHandles(canvas);
  elements_->PaintFeedback(canvas);
  elements_->Canvas = nullptr;
}

void TZfdDrawBox::paintEvent(QPaintEvent* e) {
  // The temporary painter ends with this statement; Qt allows one active painter on a widget at a
  // time, and others follow below.
  if (designer_) QPainter(this).fillRect(rect(), Qt::white);
  TPaintBox::paintEvent(e);
  QPainter p(this);
  TCanvas canvas(&p);
  PaintTo(&canvas);
}

void TZfdDrawBox::ChangeScale(int m, int d) {
  TPaintBox::ChangeScale(m, d);
  // The elements follow the box by the same ratio: m = 3 and d = 2 make 100 into 150.
  elements_->ScaleAll(m, d);
}

void TZfdDrawBox::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (HasState(csDesigning)) {
    accept = AcceptsDesignDrop(this, source);
    return;
  }
  TPaintBox::DragOver(source, x, y, state, accept);
}

void TZfdDrawBox::DragDrop(TObject* source, int x, int y) {
  if (HasState(csDesigning)) {
    // The form places what was dropped on the box's parent.
    DesignDrop(this, source, x + Left(), y + Top());
    return;
  }
  TPaintBox::DragDrop(source, x, y);
}
