// The tree frame's own tool bar shows its commands: every button that is
// not a separator has a picture with something drawn in it, and the shown
// buttons stand side by side inside the bar.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseTreeFrame.h"

#include <gtest/gtest.h>
#include <QImage>

namespace {

bool drawn(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0)
        return true;
  return false;
}

}  // namespace

TEST(TreeToolBar, EveryCommandHasAPictureAndAPlaceInTheBar) {
  auto* tree = Create<TBaseTreeFrame>(nullptr);
  tree->SetBounds(0, 0, 260, 300);
  TToolBar* bar = tree->tb_Tree;
  ASSERT_EQ(bar->Images(), tree->imgl_ToolBar);
  int shown = 0;
  for (int i = 0; i < bar->ButtonCount(); ++i) {
    TToolButton* b = bar->Buttons(i);
    if (b->Style() == tbsSeparator || b->Style() == tbsDivider)
      continue;
    ASSERT_GE(b->ImageIndex(), 0) << b->Name().toStdString();
    EXPECT_TRUE(drawn(tree->imgl_ToolBar->Image(b->ImageIndex()).toImage())) << b->Name().toStdString();
    EXPECT_FALSE(b->icon().isNull()) << b->Name().toStdString();
    if (!b->Visible())
      continue;
    ++shown;
    EXPECT_GE(b->Left(), 0) << b->Name().toStdString();
    EXPECT_LE(b->Left() + b->Width(), bar->ClientWidth()) << b->Name().toStdString();
    EXPECT_EQ(b->Top(), 0) << b->Name().toStdString();
  }
  EXPECT_EQ(shown, 6);
  tree->Free();
}
