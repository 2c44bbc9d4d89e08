/*
 * Draws a table drawing's boxes and single lines for the screen, for the report's page canvas and
 * for HTML export. An element keeps its sides as whole pixels at the fixed resolution; templates
 * see them in millimetres through the property accessors. Print hands the box to an attached
 * export filter and then paints each element through PaintZDElementForPrint, which has one path
 * for a printer and another for recorded pages. Assign and AssignTo carry the drawing between the
 * print box and the form box, scaling the box size by the zoom but leaving the elements unscaled.
 */
#include "report/ui/ZpdDrawBox.h"

#include "controls/ZfdDrawBox.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/OrvaBRExporter.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdSvgWriter.h"

#include <QPainter>
#include <cmath>

namespace {

// The array order must match TZpdZDElement::Side, whose values are used as the index; there is no
// range check, so side has to be 0 to 7.
int& SideField(TBaseZDElement& e, int side) {
  int* fields[] = {&e.Left, &e.Top, &e.Right, &e.Bottom, &e.LeftDelta, &e.TopDelta, &e.RightDelta, &e.BottomDelta};
  return *fields[side];
}

template <int Side>
void RegisterMM(TClassBuilder<TZpdZDElement>& b, const char* name) {
  // The same member pointer is registered for each name; the Get and Set assigned below pick the
  // real field through Side.
  TPropInfo& p = b.Field(name, TPropKind::Float, static_cast<int TZpdZDElement::*>(&TZpdZDElement::Left));
  p.Get = [](const TPersistent* o) { return QVariant(static_cast<const TZpdZDElement*>(o)->MM(Side)); };
  p.Set = [](TPersistent* o, const QVariant& v) { static_cast<TZpdZDElement*>(o)->SetMM(Side, v.toDouble()); };
  p.StoredIf([](const TPersistent* o) { return static_cast<const TZpdZDElement*>(o)->MM(Side) != 0; });
}

}  // namespace

// No factory is given here, because elements are made by the function that the TZpdZDElements
// constructor passes to its base. That function creates nothing but TZpdZDElement, which is what
// makes the static_cast in Items valid.
VIVUR_DEFINE_CLASS(TZpdZDElement, TBaseZDElement, nullptr, [](TClassBuilder<TZpdZDElement>& b) {
  RegisterMM<TZpdZDElement::sLeft>(b, "LeftMM");
  RegisterMM<TZpdZDElement::sTop>(b, "TopMM");
  RegisterMM<TZpdZDElement::sRight>(b, "RightMM");
  RegisterMM<TZpdZDElement::sBottom>(b, "BottomMM");
  RegisterMM<TZpdZDElement::sLeftDelta>(b, "LeftDeltaMM");
  RegisterMM<TZpdZDElement::sTopDelta>(b, "TopDeltaMM");
  RegisterMM<TZpdZDElement::sRightDelta>(b, "RightDeltaMM");
  RegisterMM<TZpdZDElement::sBottomDelta>(b, "BottomDeltaMM");
})

double TZpdZDElement::MM(int side) const {
  return ScreenPixelsToMM(SideField(const_cast<TZpdZDElement&>(*this), side));
}

// The field is an int, so a side lands on a whole pixel of 25.4 / 96 = 0.265 mm. Setting 10 mm
// asks for 37.8 pixels and therefore does not read back as exactly 10.
void TZpdZDElement::SetMM(int side, double mm) { SideField(*this, side) = MMToScreenPixels(mm); }

VIVUR_DEFINE_CLASS(TZpdZDElements, TBaseZDElements, nullptr, [](auto&) {})

TZpdZDElements::TZpdZDElements(TControl* control)
    : TBaseZDElements(
          TZpdZDElement::StaticClassInfo(),
          [](TCollection* c) -> TCollectionItem* { return new TZpdZDElement(c); }, control) {}

// Does nothing without a printer or a page canvas that has a handle. Pen and brush are set anew
// for each element, so nothing carries over from the one drawn before.
void PaintZDElementForPrint(const TBaseZDElement& e, TBRPrinter* p, double left, double top) {
  TCanvas* c = p ? p->PageCanvas() : nullptr;
  if (!c || !c->Handle()) return;
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetColor(e.PenColor);
  c->Pen()->SetStyle(e.PenStyle);
  c->Brush()->SetColor(e.BrushColor);
  c->Brush()->SetStyle(e.BrushStyle);
  // BoxEdges counts for a box alone; a line shape is reduced to the one edge it stands for, so the
  // code below can treat both alike.
  const auto edges = e.Shape == zdsBox ? e.BoxEdges
                     : e.Shape == zdsLeft ? 1u << feLeft
                     : e.Shape == zdsRight ? 1u << feRight
                     : e.Shape == zdsTop ? 1u << feTop
                                         : 1u << feBottom;
  // Fills boxes only, and skips a rectangle that the borders have used up. A patterned brush first
  // gets a solid white ground, then the element's own style and colour are put back for the
  // pattern itself.
  const auto fill = [&](QRect r) {
    if (e.Shape != zdsBox || e.BrushStyle == bsClear || r.isEmpty()) return;
    if (e.BrushStyle != bsSolid) {
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clWhite);
      c->FillRect(r);
      c->Brush()->SetStyle(e.BrushStyle);
      c->Brush()->SetColor(e.BrushColor);
    }
    c->FillRect(r);
  };
  if (p->Destination() == TBRDestination::Printer) {
    const auto mm = [](int px) { return ScreenPixelsToMM(px); };
    // Side and delta go from pixels to millimetres, and times 10 to the tenths that left and top
    // are added in. A side at pixel 96 is 25.4 mm, so it adds 254 before the single conversion to
    // device pixels.
    const int l = p->ToDeviceX(left + (mm(e.Left) + mm(e.LeftDelta)) * 10);
    const int t = p->ToDeviceY(top + (mm(e.Top) + mm(e.TopDelta)) * 10);
    const int r = p->ToDeviceX(left + (mm(e.Right) + mm(e.RightDelta)) * 10);
    const int b = p->ToDeviceY(top + (mm(e.Bottom) + mm(e.BottomDelta)) * 10);
    // The pen width takes the same route: with an XFactor of 2.4, one pixel gives 2.4 * 254 / 96 =
    // 6.35, so 6 device pixels. The lower bound of 1 keeps thin lines visible.
    const int n = std::max(1, int(std::lround(e.PenWidth * p->XFactor() * 254 / ZDScreenPixelsPerInch)));
    c->Pen()->SetWidth(1);
    QRect inner(QPoint(l, t), QPoint(r - 1, b - 1));
    // A thick edge is built from n one-pixel lines, each a step further inward, so the border
    // stays within the element's rectangle. With n = 3 the left edge takes columns l, l + 1 and l
    // + 2.
    for (int i = 0; i < n; ++i) {
      if (edges & (1u << feLeft)) c->MoveTo(l + i, t), c->LineTo(l + i, b - 1);
      if (edges & (1u << feRight)) c->MoveTo(r - 1 - i, t), c->LineTo(r - 1 - i, b - 1);
      if (edges & (1u << feTop)) c->MoveTo(l, t + i), c->LineTo(r - 1, t + i);
      if (edges & (1u << feBottom)) c->MoveTo(l, b - 1 - i), c->LineTo(r - 1, b - 1 - i);
    }
    // Only edges that were drawn push the fill inward; on a side without an edge the fill reaches
    // the rectangle's border.
    if (edges & (1u << feLeft)) inner.setLeft(inner.left() + n);
    if (edges & (1u << feRight)) inner.setRight(inner.right() - n);
    if (edges & (1u << feTop)) inner.setTop(inner.top() + n);
    if (edges & (1u << feBottom)) inner.setBottom(inner.bottom() - n);
    fill(inner);
    return;
  }
  // Recorded pages are at screen resolution: the element's own pixels.
  const int ox = p->ToDeviceX(left), oy = p->ToDeviceY(top);
  const int l = ox + e.EffLeft(), t = oy + e.EffTop(), r = ox + e.EffRight(), b = oy + e.EffBottom();
  // Here one wide pen stroke makes the edge, so its centre line is moved in by half the width. For
  // width 3, h is 1 and the left stroke is centred on l + 1, covering l to l + 2.
  const int w = std::max(1, e.PenWidth), h = w / 2;
  c->Pen()->SetWidth(w);
  if (edges & (1u << feLeft)) c->MoveTo(l + h, t + h), c->LineTo(l + h, b - h - 1);
  if (edges & (1u << feRight)) c->MoveTo(r - h - 1, t + h), c->LineTo(r - h - 1, b - h - 1);
  if (edges & (1u << feTop)) c->MoveTo(l + h, t + h), c->LineTo(r - h - 1, t + h);
  if (edges & (1u << feBottom)) c->MoveTo(l + h, b - h - 1), c->LineTo(r - h - 1, b - h - 1);
  c->Pen()->SetWidth(1);
  QRect inner(QPoint(l, t), QPoint(r - 1, b - 1));
  if (edges & (1u << feLeft)) inner.setLeft(inner.left() + w);
  if (edges & (1u << feRight)) inner.setRight(inner.right() - w);
  if (edges & (1u << feTop)) inner.setTop(inner.top() + w);
  if (edges & (1u << feBottom)) inner.setBottom(inner.bottom() - w);
  fill(inner);
}

VIVUR_DEFINE_CLASS(TZpdDrawBox, TBRPrintable, CreatableFactory<TZpdDrawBox>(), [](TClassBuilder<TZpdDrawBox>& b) {
  b.Object("DrawElements", &TZpdDrawBox::DrawElements, TPropKind::Collection);
  b.Prop("DefPenColor", TPropKind::Color, &TZpdDrawBox::DefPenColor, &TZpdDrawBox::SetDefPenColor).Def(clBlack).Idents =
      &ColorIdents();
  b.Enum("DefPenStyle", PenStyleInfo(), &TZpdDrawBox::DefPenStyle, &TZpdDrawBox::SetDefPenStyle).Def(psSolid);
  b.Prop("DefPenWidth", TPropKind::Integer, &TZpdDrawBox::DefPenWidth, &TZpdDrawBox::SetDefPenWidth).Def(1);
  b.Enum("DefBrushStyle", BrushStyleInfo(), &TZpdDrawBox::DefBrushStyle, &TZpdDrawBox::SetDefBrushStyle).Def(bsClear);
  b.Prop("DefBrushColor", TPropKind::Color, &TZpdDrawBox::DefBrushColor, &TZpdDrawBox::SetDefBrushColor)
      .Def(clSilver)
      .Idents = &ColorIdents();
  b.Set("DefBoxEdges", ZpdFrameEdgeInfo(), &TZpdDrawBox::DefBoxEdges, &TZpdDrawBox::SetDefBoxEdges)
      .Def(AllZpdFrameEdges);
})

TZpdDrawBox::TZpdDrawBox(TComponent* owner)
    : TBRPrintable(owner), elements_(std::make_unique<TZpdZDElements>(this)) {
  // The collection keeps a pointer into this box, so later changes must assign into defaults_, as
  // Assign does, and not replace the object.
  elements_->Defaults = &defaults_;
  SetTransparent(true);
  SetBounds(Left(), Top(), 65, 65);
}

TZpdDrawBox::~TZpdDrawBox() = default;

namespace {
// A zoom of zero or less counts as 100, which also keeps AssignTo from dividing by zero.
int ZoomOf(const TBRPrintable* c) {
  const int z = c->Size()->Zoom();
  return z > 0 ? z : 100;
}
}  // namespace

// The box keeps its own position. At zoom 150 a form box 200 wide becomes 300 wide here, while its
// elements are copied unscaled, since paintEvent applies the zoom to them. Another print box is
// copied at its present size.
void TZpdDrawBox::Assign(const TPersistent* source) {
  if (const auto* box = dynamic_cast<const TZfdDrawBox*>(source)) {
    const int z = ZoomOf(this);
    SetBounds(Left(), Top(), ZDMulDiv(box->Width(), z, 100), ZDMulDiv(box->Height(), z, 100));
    elements_->Assign(box->DrawElements());
    defaults_ = box->Defaults();
    update();
    return;
  }
  if (const auto* box = dynamic_cast<const TZpdDrawBox*>(source)) {
    SetBounds(Left(), Top(), box->Width(), box->Height());
    elements_->Assign(box->DrawElements());
    defaults_ = box->defaults_;
    update();
    return;
  }
  TBRPrintable::Assign(source);
}

void TZpdDrawBox::AssignTo(TPersistent* dest) const {
  if (auto* box = dynamic_cast<TZfdDrawBox*>(dest)) {
    const int z = ZoomOf(this);
    // The reverse of Assign: at zoom 150 a width of 300 goes back to 200.
    box->SetBounds(box->Left(), box->Top(), ZDMulDiv(Width(), 100, z), ZDMulDiv(Height(), 100, z));
    box->DrawElements()->Assign(elements_.get());
    box->Defaults() = defaults_;
    box->Invalidate();
    return;
  }
  TBRPrintable::AssignTo(dest);
}

void TZpdDrawBox::paintEvent(QPaintEvent* e) {
  TBRPrintable::paintEvent(e);
  if (Prepared()) return;
  // Created after the base class has finished painting, since Qt allows one active painter per
  // widget at a time.
  QPainter p(this);
  TCanvas canvas(&p);
  elements_->PaintAll(&canvas, ZoomOf(this));
}

void TZpdDrawBox::Print(int offsetX, int offsetY) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  if (!r || !p) return;
  // The export does not depend on DrawOnPrinter or IsPrintEnabled, which guard only the painting
  // below. The text is empty because a drawing has none.
  if (r->ExportIsOrva() && Finished)
    if (auto* ex = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) ex->ExportControl(this, QString());
  if (r->DrawOnPrinter && IsPrintEnabled()) {
    const TBRPrintableSize* s = Size();
    const double left = s->NativeValue(TBRPrintableSize::Left) + offsetX;
    const double top = s->NativeValue(TBRPrintableSize::Top) + offsetY;
    // Painting follows collection order, so later elements cover earlier ones.
    for (int i = 0; i < elements_->Count(); ++i) PaintZDElementForPrint(*elements_->Items(i), p, left, top);
  }
  TBRPrintable::Print(offsetX, offsetY);
}

std::vector<TZpdSvgDrawElement> TZpdDrawBox::HtmlDrawElements() const {
  std::vector<TZpdSvgDrawElement> out;
  for (int i = 0; i < elements_->Count(); ++i) {
    const TZpdZDElement* e = elements_->Items(i);
    TZpdSvgDrawElement s;
    s.Kind = int(e->Shape);  // both list box, left, right, top and bottom in this order
    // Width and height are plain differences: sides 10 and 50 give a width of 40.
    s.Rect = QRect(e->EffLeft(), e->EffTop(), e->EffRight() - e->EffLeft(), e->EffBottom() - e->EffTop());
    s.LineWidth = e->PenWidth;
    s.PenColor = e->PenColor;
    s.PenStyle = e->PenStyle;
    s.BrushStyle = e->BrushStyle;
    s.BrushColor = e->BrushColor;
    s.Sides = 0;
    const std::pair<TZpdFrameEdge, int> sides[] = {{feTop, TZpdSvgDrawElement::SideTop},
                                                   {feBottom, TZpdSvgDrawElement::SideBottom},
                                                   {feLeft, TZpdSvgDrawElement::SideLeft},
                                                   {feRight, TZpdSvgDrawElement::SideRight}};
    // Edge numbers and Side flags are separate sets of values, so each edge is translated by name
    // rather than copied as a mask.
    for (auto [edge, side] : sides)
      if (e->BoxEdges & (1u << edge)) s.Sides |= side;
    out.push_back(s);
  }
  return out;
}

// The parent handles drags over the box, so the point is moved into its coordinates: x = 5 in a
// box at Left 100 becomes 105. DragDrop must shift the same way, or the drop would land elsewhere
// than the position shown.
void TZpdDrawBox::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (TWinControl* parent = Parent()) {
    parent->DragOver(source, x + Left(), y + Top(), state, accept);
    return;
  }
  TBRPrintable::DragOver(source, x, y, state, accept);
}

void TZpdDrawBox::DragDrop(TObject* source, int x, int y) {
  if (TWinControl* parent = Parent()) {
    parent->DragDrop(source, x + Left(), y + Top());
    return;
  }
  TBRPrintable::DragDrop(source, x, y);
}

void RegisterZpdDrawClasses() {
  RegisterClasses({&TZpdDrawBox::StaticClassInfo(), &TZpdFieldGrid::StaticClassInfo()});
}
