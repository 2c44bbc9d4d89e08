// The print draw box: millimetre properties over the fixed logical
// resolution, the size exchanged with the form draw box by the report's
// zoom, its elements printed on a recorded page, and its stored form.
#include "ReportRig.h"

#include "controls/ZfdControls.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdTypes.h"
#include "platform/print/PagePicture.h"
#include "report/ui/ZpdDrawBox.h"

#include <QImage>

namespace {

// Coordinates are the four edges in logical pixels, 96 to the inch, not a position with a size.
// The element belongs to the box's collection, so the caller must not free it.
TZpdZDElement* Element(TZpdDrawBox* box, TZDShape shape, int l, int t, int r, int b, int width) {
  auto* e = static_cast<TZpdZDElement*>(box->DrawElements()->Add());
  e->Shape = shape;
  e->Left = l, e->Top = t, e->Right = r, e->Bottom = b;
  e->PenWidth = width;
  return e;
}

}  // namespace

// Pixels are what an element stores, and millimetres are converted on each access. 96 pixels read
// as 25.4 mm; 10 mm are 37.8 pixels and round to 38.
TEST(ZpdDrawBox, MillimetresReadAndWriteThePixelsAt96PerInch) {
  TZpdZDElements els;
  auto* e = static_cast<TZpdZDElement*>(els.Add());
  e->Left = 96;
  EXPECT_DOUBLE_EQ(e->MM(TZpdZDElement::sLeft), 25.4);
  e->SetMM(TZpdZDElement::sTop, 10);
  EXPECT_EQ(e->Top, 38);
  // Written through the property name, as a stored form is read. -0.3 mm are -1.13 pixels and
  // round to -1, so negative shifts survive.
  SetPropValue(e, "RightDeltaMM", -0.3);
  EXPECT_EQ(e->RightDelta, -1);
}

// At a zoom of 50 the print box shows half size, so its 200 by 100 become 400 by 200 on the form
// box. The way back halves them again.
TEST(ZpdDrawBox, SizeGoesToTheFormBoxAndBackByTheZoom) {
  ReportRig rig;
  RegisterZfdControls();
  rig.report->SetZoom(50);
  auto* band = rig.band(rbDetail, 40);
  auto* box = Create<TZpdDrawBox>(rig.form);
  box->SetParent(band);
  box->SetBounds(0, 0, 200, 100);
  EXPECT_EQ(box->Size()->Zoom(), 50);
  Element(box, zdsBox, 8, 8, 80, 40, 2)->BrushColor = clYellow;
  box->SetDefPenWidth(3);
  auto* form = Create<TZfdDrawBox>(rig.form);
  form->Assign(box);
  EXPECT_EQ(form->Width(), 400);
  EXPECT_EQ(form->Height(), 200);
  ASSERT_EQ(form->DrawElements()->Count(), 1);
  EXPECT_EQ(form->DrawElements()->Items(0)->BrushColor, clYellow);
  EXPECT_EQ(form->DefPenWidth(), 3);
  // The form box is resized before the return, so 150 by 60 can only come from it and not from the
  // first print box.
  form->SetBounds(0, 0, 300, 120);
  auto* back = Create<TZpdDrawBox>(rig.form);
  back->SetParent(band);
  back->Assign(form);
  EXPECT_EQ(back->Width(), 150);
  EXPECT_EQ(back->Height(), 60);
  EXPECT_EQ(back->DrawElements()->Count(), 1);
  // Clipboard text that holds no elements is refused with an exception and is not quietly ignored.
  EXPECT_THROW(back->DrawElements()->PastePayload("x"), EInvalidCast);
}

TEST(ZpdDrawBox, PrintsItsElementsAtItsPlaceOnTheRecordedPage) {
  ReportRig rig;
  // Without margins the band starts at the page's corner, and the box's own offset is all that has
  // to be added.
  rig.report->Page()->SetLeftMargin(0);
  rig.report->Page()->SetTopMargin(0);
  auto* band = rig.band(rbTitle, 60);
  auto* box = Create<TZpdDrawBox>(rig.form);
  box->SetParent(band);
  box->Size()->SetLeft(10);  // 10 mm: 38 pixels at 96 per inch
  box->Size()->SetTop(5);
  box->Size()->SetWidth(50);
  box->Size()->SetHeight(40);
  auto* cell = Element(box, zdsBox, 0, 0, 40, 30, 2);
  // With no edges drawn, the red fill alone decides the colour of the pixels near the border.
  cell->BoxEdges = 0;
  cell->BrushStyle = bsSolid;
  cell->BrushColor = clRed;
  Element(box, zdsTop, 0, 40, 60, 40, 1);
  rig.run();
  ASSERT_EQ(rig.pages(), 1);
  const std::unique_ptr<TPagePicture> page = rig.report->BRPrinter()->FetchPage(1);
  // Drawn at the page's own size, so one image pixel is one page pixel and the offsets below hold.
  const QImage img = page->ToImage(page->Size());
  const int ox = 38, oy = 19;  // 5 mm: 18.9 pixels
  // The mask removes the alpha byte. The samples lie just inside two opposite corners of the 40 by
  // 30 fill, then just outside its right edge.
  EXPECT_EQ(img.pixel(ox + 1, oy + 1) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(img.pixel(ox + 38, oy + 28) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(img.pixel(ox + 41, oy + 10) & 0xFFFFFF, 0xFFFFFFu);
  // The line at height 40 is one pixel wide, so two pixels further down the page must be white
  // again.
  EXPECT_EQ(img.pixel(ox + 30, oy + 40) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(img.pixel(ox + 30, oy + 42) & 0xFFFFFF, 0xFFFFFFu);
}

// The stored form holds millimetres with enough digits to find the same pixel again: 38 pixels are
// written as 10.0541666666667 and come back as 38.
TEST(ZpdDrawBox, StoredFormKeepsElementsInMillimetres) {
  ReportRig rig;
  RegisterZpdDrawClasses();
  auto* band = rig.add<TBRBand>(QStringLiteral("Title"), 30);
  auto* box = Create<TZpdDrawBox>(rig.form);
  box->SetName(QStringLiteral("DrawBox1"));
  box->SetParent(band);
  auto* e = Element(box, zdsBox, 96, 38, 192, 76, 2);
  e->LeftDelta = 1;
  box->SetDefBoxEdges(1u << feLeft);
  const QString text = ComponentToDfmText(rig.form, nullptr);
  // The line end is part of the search, so extra digits after 25.4 would fail.
  EXPECT_TRUE(text.contains("LeftMM = 25.4\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("TopMM = 10.0541666666667\r\n")) << text.toStdString();
  EXPECT_FALSE(text.contains("Left = 96"));
  EXPECT_TRUE(text.contains("DefBoxEdges = [feLeft]"));
  // This form has no owner, so the test frees it at the end.
  auto* copy = Create<TForm>(nullptr);
  ReadComponentFromDfmText(text, copy);
  auto* box2 = dynamic_cast<TZpdDrawBox*>(copy->FindComponent("DrawBox1"));
  ASSERT_NE(box2, nullptr);
  ASSERT_EQ(box2->DrawElements()->Count(), 1);
  const TZpdZDElement* r = box2->DrawElements()->Items(0);
  EXPECT_EQ((std::array<int, 5>{r->Left, r->Top, r->Right, r->Bottom, r->LeftDelta}),
            (std::array<int, 5>{96, 38, 192, 76, 1}));
  copy->Free();
}
