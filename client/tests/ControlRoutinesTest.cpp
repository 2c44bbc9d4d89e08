/*
 * Runs the helpers for trees, radio groups, combo boxes and list boxes on real controls placed on
 * a form. The form owns the controls, so freeing it at the end of a test releases them too. Misses
 * differ by helper: the tree search answers null, while a combo box without the wanted item raises
 * an exception.
 */
#include "client/ui/ControlRoutines.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QRadioButton>
#include <gtest/gtest.h>

TEST(ControlRoutines, TreesRadioGroupsAndCombos) {
  auto* form = Create<TForm>(nullptr);
  auto* tv = Create<TTreeView>(form);
  tv->SetParent(form);
  // Only the addresses of these matter: the search compares the Data pointers.
  int a = 1, b = 2, c = 3;
  TTreeNode* root = tv->Items()->Add(nullptr, "root");
  TTreeNode* child = tv->Items()->AddChild(root, "child");
  TTreeNode* grand = tv->Items()->AddChild(child, "grand");
  TTreeNode* second = tv->Items()->Add(root, "second");
  root->Data = &a;
  grand->Data = &b;
  second->Data = &c;
  // One target lies two levels down and the other beside the root, so the search must go both deep
  // and across.
  EXPECT_EQ(FindTreeNodeOfObject(tv, &b), grand);
  EXPECT_EQ(FindTreeNodeOfObject(tv, &c), second);
  int missing = 0;
  EXPECT_EQ(FindTreeNodeOfObject(tv, &missing), nullptr);
  EXPECT_EQ(FindTreeNodeOfObject(nullptr, &a), nullptr);

  auto* rg = Create<TRadioGroup>(form);
  rg->SetParent(form);
  rg->Items()->SetStrings({"یک", "دو", "سه"});
  EnableRadioGroupItem(rg, 1, false);
  const auto buttons = rg->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_TRUE(buttons[0]->isEnabled());
  EXPECT_FALSE(buttons[1]->isEnabled());
  EnableRadioGroupItem(rg, 7, false);  // out of range: nothing

  auto* cb = Create<TComboBox>(form);
  cb->SetParent(form);
  TObject o1, o2;
  cb->Items()->AddObject("a", &o1);
  cb->Items()->AddObject("b", &o2);
  cb->SetItemIndex(1);
  // An index of -1 means the selected item, here the second; with nothing selected it throws, as
  // an index past the end does.
  EXPECT_EQ(GetComboObject(cb, -1), &o2);
  EXPECT_EQ(GetComboObject(cb, 0), &o1);
  EXPECT_THROW(GetComboObject(cb, 2), Exception);
  cb->SetItemIndex(-1);
  EXPECT_THROW(GetComboObject(cb, -1), Exception);
  form->Free();
}

#include <QFontMetrics>
#include <QScrollBar>

TEST(ControlRoutines, ListBoxScrollsAcrossItsWidestItem) {
  auto* form = Create<TForm>(nullptr);
  auto* lb = Create<TListBox>(form);
  lb->SetParent(form);
  lb->SetBounds(0, 0, 80, 120);
  const QString wide = QString(60, QChar(0x0645));
  lb->Items()->SetStrings({"کوتاه", wide});
  form->Show();
  FitListBoxScrollWidth(lb);
  // The width of the widest item plus 5 pixels.
  EXPECT_EQ(lb->ScrollWidth(), QFontMetrics(lb->font()).horizontalAdvance(wide) + 5);
  EXPECT_GE(lb->horizontalScrollBar()->maximum(), lb->ScrollWidth() - lb->viewport()->width());
  EXPECT_GT(lb->horizontalScrollBar()->maximum(), 0);
  form->Free();
}
