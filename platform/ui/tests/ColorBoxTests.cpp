// The colour box's items by style, its selection of colours outside the
// list, and the string grid's notice at the end of a user's resize.
#include "FormHost.h"
#include "InputSim.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <gtest/gtest.h>

TEST(ColorBox, StyleDecidesTheItemsAndTheirNames) {
  FormHost h;
  auto* box = h.Add<TColorBox>();
  // A style is a set with one bit per member. The counts add up from the parts: 4 extended colours
  // plus none and default make 6, the custom entry plus 16 standard ones make 17. The rows share
  // one box, so entries of the previous style have to be gone.
  struct Case {
    TColorBoxStyle style;
    int count;
    const char* first;
    const char* last;
  } cases[] = {
      {1u << cbStandardColors, 16, "clBlack", "clWhite"},
      {(1u << cbStandardColors) | (1u << cbPrettyNames), 16, "Black", "White"},
      {(1u << cbExtendedColors) | (1u << cbIncludeNone) | (1u << cbIncludeDefault), 6, "clMoneyGreen", "clDefault"},
      {(1u << cbCustomColor) | (1u << cbStandardColors), 17, "Custom...", "clWhite"},
      {DefaultColorBoxStyle, 16 + 4 + 25, "clBlack", "clWindowText"},
  };
  for (const Case& k : cases) {
    box->SetStyle(k.style);
    // Stops the test on a wrong count, since the last name is looked up by it.
    ASSERT_EQ(box->ItemCount(), k.count) << k.style;
    EXPECT_EQ(box->ColorName(0).toStdString(), k.first);
    EXPECT_EQ(box->ColorName(k.count - 1).toStdString(), k.last);
  }
}

TEST(ColorBox, AColourOutsideTheListGoesToTheCustomEntry) {
  FormHost h;
  auto* box = h.Add<TColorBox>();
  box->SetSelected(clRed);
  EXPECT_EQ(box->ColorName(box->ItemIndex()), "clRed");
  box->SetSelected(0x123456);
  // With no custom entry to take it, a colour outside the list selects nothing; once the style
  // adds the entry at the top, the same colour lands on index 0.
  EXPECT_EQ(box->ItemIndex(), -1);
  box->SetStyle(box->Style() | (1u << cbCustomColor) | (1u << cbIncludeNone));
  box->SetSelected(0x123456);
  EXPECT_EQ(box->ItemIndex(), 0);
  EXPECT_EQ(box->Selected(), 0x123456);
  box->SetNoneColorColor(clYellow);
  box->SetSelected(clNone);
  // clNone is no colour that can be painted, so its swatch shows the substitute set above.
  EXPECT_EQ(box->SwatchColor(box->ItemIndex()), clYellow);
}

namespace {
// Records the grid's notices in place of the inherited handling, which the overrides do not call.
struct SizedGrid : TStringGrid {
  using TStringGrid::TStringGrid;
  std::vector<int> cols, rows;
  int widthChanges = 0;
  void ColWidthsChanged() override { ++widthChanges; }
  void ColumnSized(int c) override { cols.push_back(c); }
  void RowSized(int r) override { rows.push_back(r); }
};
}  // namespace

TEST(StringGrid, AResizeWithTheMouseDownIsToldWhenTheButtonComesUp) {
  FormHost h;
  auto* grid = h.Add<SizedGrid>();
  h.form->Show();
  grid->SetColWidths(1, 80);  // by code: only the width notice
  EXPECT_EQ(grid->widthChanges, 1);
  EXPECT_TRUE(grid->cols.empty());
  // The events go straight to the viewport, so no real pointer is involved.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &press);
  // Both sizes change while the button is held, as in a drag; the notices with the indexes are
  // expected at the release.
  grid->SetColWidths(2, 40);
  grid->SetRowHeights(3, 30);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &release);
  // Column 1 was sized with no button down, so it must be absent here.
  EXPECT_EQ(grid->cols, std::vector<int>{2});
  EXPECT_EQ(grid->rows, std::vector<int>{3});
}
