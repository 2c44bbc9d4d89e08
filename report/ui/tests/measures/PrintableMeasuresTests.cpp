// A printable control's measures and its pixel bounds: millimetres written
// to the measures stay as written, pixels set from outside become measures.
#include "report/ui/BRCustomLabel.h"

#include <gtest/gtest.h>

namespace {

// Pixels are at 96 per inch for every measure.
double mmOfPixels(int pixels) { return pixels * 25.4 / 96.0; }

TEST(PrintableMeasures, MillimetresWrittenStayAsWrittenAtEveryZoom) {
  struct Row {
    double left, top, width, height;
  } const rows[] = {{155, 2, 20, 6}, {0.3, 7.5, 12.7, 4.1}, {189.9, 100.1, 0.5, 33.3}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.left);
    TBRLabel* label = Create<TBRLabel>(nullptr);
    TBRPrintableSize* size = label->Size();
    size->SetLeft(r.left);
    size->SetTop(r.top);
    size->SetWidth(r.width);
    size->SetHeight(r.height);
    for (int zoom : {100, 120, 60}) {
      size->SetZoom(zoom);
      EXPECT_DOUBLE_EQ(size->GetLeft(), r.left);
      EXPECT_DOUBLE_EQ(size->GetTop(), r.top);
      EXPECT_DOUBLE_EQ(size->GetWidth(), r.width);
      EXPECT_DOUBLE_EQ(size->GetHeight(), r.height);
    }
    label->Free();
  }
}

TEST(PrintableMeasures, PixelsSetFromOutsideBecomeTheMeasures) {
  TBRLabel* label = Create<TBRLabel>(nullptr);
  label->Size()->SetLeft(155);
  // The designer drags the control: its new pixel bounds are the measures.
  label->SetBounds(96, 48, 192, 24);
  EXPECT_NEAR(label->Size()->GetLeft(), mmOfPixels(96), 1e-9);
  EXPECT_NEAR(label->Size()->GetTop(), mmOfPixels(48), 1e-9);
  EXPECT_NEAR(label->Size()->GetWidth(), mmOfPixels(192), 1e-9);
  EXPECT_NEAR(label->Size()->GetHeight(), mmOfPixels(24), 1e-9);
  // And measures written afterwards move it again.
  label->Size()->SetLeft(50.8);
  EXPECT_EQ(label->Left(), 192);
  EXPECT_DOUBLE_EQ(label->Size()->GetLeft(), 50.8);
  label->Free();
}

}  // namespace
