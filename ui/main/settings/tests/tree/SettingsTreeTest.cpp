// The settings dialog's tree and pages without a server: which pages and
// groups each set of open modules lists in each mode, the pages created,
// loaded and shown, and finding a node.
#include "client/RequestEval.h"
#include "platform/testkit/TestEnv.h"
#include "ui/main/settings/tests/StandInPages.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

// Each test chooses the open modules, opens a dialog and reads its tree back as text through
// nodes() or pageIds(). openModules comes before open, so the dialog is built with the levels
// already set.
class SettingsTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the application exists, so that settings looked up under XDG_CONFIG_HOME come
    // from a temporary directory and not from the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    RegisterStandInPages();
    app = Create<TAccCltApp>(nullptr);
  }
  void TearDown() override {
    // The dialog goes first, while the application and the page registrations it was opened with
    // are still there. dlg is null when the test has already freed it and cleared the pointer.
    if (dlg)
      dlg->Free();
    app->Free();
    UnregisterStandInPages();
  }
  void openModules(std::initializer_list<int> kinds) {
    // All five levels are cleared first, so a second call in one test replaces the earlier choice:
    // {2} and then {3} leaves only kind 3 at level 2.
    for (int k = 0; k < 5; ++k)
      app->RequestEval()->GetSWInf(k).Level = 0;
    for (int k : kinds)
      app->RequestEval()->GetSWInf(k).Level = 2;
  }
  TAccSettingsDlg* open(bool userMode) {
    dlg = Create<TAccSettingsDlg>(nullptr);
    dlg->SetUserMode(userMode);
    return dlg;
  }
  // Each node as its path of captions, with the page id of a page node;
  // the definition roots without their choices (tested on their own).
  static void listNodes(TTreeNode* node, const QString& path, QStringList& out) {
    for (; node; node = node->GetNextSibling()) {
      const QString p = path.isEmpty() ? node->Text() : path + QStringLiteral(" | ") + node->Text();
      const int id = static_cast<TAccSettingNode*>(node)->PageId;
      out << (id ? QStringLiteral("%1 %2").arg(p).arg(id) : p);
      // Matched by caption at the top level only; a deeper node with the same text would still
      // have its children listed.
      const bool defRoot = path.isEmpty() &&
                           (p == QString::fromUtf8(SFormDefsRootCaption) || p == QString::fromUtf8(SMDDefsRootCaption));
      if (!defRoot)
        listNodes(node->GetFirstChild(), p, out);
    }
  }
  QStringList nodes() const {
    QStringList out;
    listNodes(dlg->trv_Settings->Items()->GetFirstNode(), QString(), out);
    return out;
  }
  // Recovers the ids from the text that listNodes wrote: the part after the last space counts when
  // it is a number above 0, so "... 53" gives 53, while a group's last word gives 0 and is
  // dropped. Duplicates are kept, so a page listed twice shows up in the counts.
  QList<int> pageIds() const {
    QList<int> ids;
    for (const QString& n : nodes())
      if (n.contains(QLatin1Char(' ')) && n.section(QLatin1Char(' '), -1).toInt() > 0)
        ids << n.section(QLatin1Char(' '), -1).toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  TAccCltApp* app = nullptr;
  TAccSettingsDlg* dlg = nullptr;
};

QString u8(const char* s) { return QString::fromUtf8(s); }

TEST_F(SettingsTreeTest, APayrollOnlySessionListsItsUserPagesAndTheGroupsHoldingThem) {
  openModules({4});
  open(true);
  EXPECT_EQ(pageIds(), (QList<int>{5, 6, 8, 9, 10, 14, 20, 22, 29, 35, 78, 81, 83, 84, 85, 86, 87, 88, 96, 112}));
  const QStringList list = nodes();
  const QString reports = u8("پيش فرض پارامترهاي گزارشها");
  // Page 8 is enough to keep its group in the tree, while page 74 of the same group is left out.
  EXPECT_TRUE(list.contains(reports + u8(" | كالا | چاپ درخت مراكز مصرف يا تامين كالاها و خدمات 8")));
  EXPECT_FALSE(list.contains(reports + u8(" | كالا | جستجوي كالاها و خدمات 74")));
  for (const char* gone :
       {"برگه (هزينه)", "برگه (انبار)", "برگه (خدمات)", "برگه (فروش)", "گزارش فروش", "سررسيد", "تحليل"})
    EXPECT_FALSE(list.contains(reports + u8(" | ") + u8(gone))) << gone;
  EXPECT_FALSE(list.contains(u8("تنظيمات فروش")));
  // The two definition roots close the tree in both modes.
  ASSERT_GE(list.size(), 2);
  EXPECT_EQ(list.mid(list.size() - 2), (QStringList{u8(SFormDefsRootCaption), u8(SMDDefsRootCaption)}));
}

TEST_F(SettingsTreeTest, AnInventoryOnlySystemTreeKeepsOnlyTheVendorPageOfSales) {
  openModules({2});
  open(false);
  const QStringList list = nodes();
  EXPECT_TRUE(list.contains(u8("تنظيمات فروش | مشخصات فروشنده (در برگهها) 53")));
  // filter matches the caption anywhere in an entry, so the two hits are the group itself and the
  // path of page 53 below it.
  EXPECT_EQ(list.filter(u8("تنظيمات فروش")).size(), 2) << list.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(list.contains(u8("تفصيليهاي اجباري")));
  EXPECT_EQ(pageIds(), (QList<int>{53, 89, 95, 106, 111}));
}

TEST_F(SettingsTreeTest, SubPageParentsGoWhenNoneOfTheirSubPagesIsListed) {
  struct Case {
    std::initializer_list<int> modules;
    bool has23, has25, has64;
  } cases[] = {
      {{2}, true, true, false},  // inventory: 23 with all its sub-pages
      {{3}, true, false, true},  // sales: 23 without 25 and 27, and 64
      {{0, 1, 4}, false, false, false},
  };
  for (const Case& c : cases) {
    openModules(c.modules);
    open(true);
    const QList<int> ids = pageIds();
    EXPECT_EQ(ids.contains(23), c.has23);
    EXPECT_EQ(ids.contains(25), c.has25);
    EXPECT_EQ(ids.contains(64), c.has64);
    dlg->Free();
    // Cleared so that TearDown does not free the last case's dialog a second time.
    dlg = nullptr;
  }
}

TEST_F(SettingsTreeTest, AllModulesListEveryPageOfTheModeAndNothingTwice) {
  openModules({0, 1, 2, 3, 4});
  open(false);
  EXPECT_EQ(pageIds().size(), 22);
  // open overwrites dlg, so the first dialog has to be freed here.
  dlg->Free();
  open(true);
  const QList<int> ids = pageIds();
  EXPECT_EQ(ids.size(), 84);
  EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), 84);
}

TEST_F(SettingsTreeTest, EveryPageOfTheModeIsCreatedAndLoadedOnceAndShownOnlyForItsNode) {
  openModules({4});
  open(true);
  const auto pages = dlg->Pages();
  EXPECT_EQ(pages.size(), 84u);  // unlisted pages too
  for (TusfBase* p : pages) {
    EXPECT_EQ(static_cast<TStandInPage*>(p)->Loads, 1) << p->GetPageId();
    EXPECT_FALSE(p->Visible());
  }
  dlg->SelectSettingNode(22, 0, 0);
  // Ends the test on failure, because Selected() is dereferenced below to reach the parent group.
  ASSERT_NE(dlg->trv_Settings->Selected(), nullptr);
  for (TusfBase* p : pages)
    EXPECT_EQ(p->Visible(), p->GetPageId() == 22) << p->GetPageId();
  // A group shows no page.
  dlg->trv_Settings->SetSelected(dlg->trv_Settings->Selected()->Parent());
  for (TusfBase* p : pages)
    EXPECT_FALSE(p->Visible()) << p->GetPageId();
}

TEST_F(SettingsTreeTest, SelectingAnUnlistedOrNoPageLeavesTheSelectionAlone) {
  openModules({4});
  open(true);
  dlg->SelectSettingNode(22, 0, 0);
  TTreeNode* before = dlg->trv_Settings->Selected();
  ASSERT_NE(before, nullptr);
  // 0 is also the PageId of group nodes, so it must not be taken as a match for one.
  for (int id : {21, 0, -1, 53}) {  // 21: accounting only; 53: a system page
    dlg->SelectSettingNode(id, 0, 0);
    EXPECT_EQ(dlg->trv_Settings->Selected(), before) << id;
  }
}

TEST_F(SettingsTreeTest, AnUnregisteredPageIsNeitherCreatedNorListed) {
  RegisterSettingsPage(22, TSettingsPageMode::User, {});
  openModules({4});
  open(true);
  EXPECT_FALSE(pageIds().contains(22));
  for (TusfBase* p : dlg->Pages())
    EXPECT_NE(p->GetPageId(), 22);
}

TEST_F(SettingsTreeTest, TheTreeOnlyDialogHasNoPages) {
  openModules({4});
  dlg = TAccSettingsDlg::CreateForTree(true, {});
  EXPECT_TRUE(dlg->Pages().empty());
  EXPECT_TRUE(pageIds().contains(78));
  EXPECT_FALSE(pageIds().contains(82));  // a system page
}

}  // namespace
