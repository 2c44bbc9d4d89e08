// The data tree window: what it lists for the form and the print designer,
// its search, and the command window's button kept in step.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/DataTree.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// Each field here stands for one reason to be listed or left out: free, print only, screen only,
// or not visible. The tree forms read these objects and their nodes point at them, so a test frees
// its forms before this struct goes out of scope.
struct Definitions {
  TDataDef* dataDef = Create<TDataDef>(nullptr);
  TDataSetDef* root = Create<TDataSetDef>(nullptr);
  TDataSetDef* detail = Create<TDataSetDef>(nullptr);
  Definitions() {
    root->Desc = QStringLiteral("Voucher");
    detail->Desc = QStringLiteral("Items");
    // The link to the master puts "Items" inside "Voucher" in the tree, after the master's own
    // fields.
    detail->SetMasterDataSetDef(root);
    field(root, "Number of voucher", ducFree);
    field(root, "Printed by", ducPrnOnly);
    field(root, "Shown by", ducScrOnly);
    field(root, "Hidden", ducFree)->Visible = false;
    field(detail, "Account code", ducFree);
    dataDef->SetDataSetDef(root);
    // Virtual fields belong to the data definition, not to a data set, so they show up under the
    // other-items heading; one is free and one print only.
    dataDef->VirtualFields()->AddVirtualField(QStringLiteral("Today"), 1, ducFree, dftDate, 0, false, true);
    dataDef->VirtualFields()->AddVirtualField(QStringLiteral("Page"), 2, ducPrnOnly, dftInteger, 0, false, true);
  }
  // What refers goes before what it refers to: the data definition first, then the detail, and the
  // master last.
  ~Definitions() {
    dataDef->Free();
    detail->Free();
    root->Free();
  }
  // Returns the new field so that the caller can go on changing it, as is done to make "Hidden"
  // invisible.
  TDDField* field(TDataSetDef* def, const char* desc, TDDUsageCtrl usage) {
    TDDField* f = def->Fields()->Add();
    f->Desc = QString::fromUtf8(desc);
    f->FieldName = f->Desc;
    f->UsageCtrl = usage;
    return f;
  }
};

// Every node's text, depth shown by leading dots.
QStringList Listed(TDataTreeForm* t) {
  QStringList out;
  // The iterator visits a parent before its children, so order and dots together pin down the
  // whole shape of the tree.
  for (QTreeWidgetItemIterator it(t->trv_Data); *it; ++it) {
    int depth = 0;
    // A top-level node has no parent and gets no dot; "Account code" sits below "Items" and
    // "Voucher" and gets two.
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
    out << QString(depth, QLatin1Char('.')) + (*it)->text(0);
  }
  return out;
}

TZfdCmdForm* NewCmdForm() {
  RegisterDesignableClasses();
  return Create<TZfdCmdForm>(nullptr, 3, nullptr, bdRightToLeft, clBtnFace, nullptr, true);
}

}  // namespace

TEST(DataTree, ListsWhatFitsTheDesigner) {
  Definitions d;
  TZfdCmdForm* cmd = NewCmdForm();
  // The owner decides the mode: with the command window as owner the tree serves the form
  // designer, with none it serves the print designer.
  auto* form = Create<TDataTreeForm>(cmd, d.dataDef);
  EXPECT_FALSE(form->IsPrint);
  EXPECT_TRUE(form->pnl_Class->Visible());
  EXPECT_EQ(form->rg_Class->ItemIndex(), 0);
  // "Printed by" and "Page" are missing as print only, "Hidden" as invisible.
  EXPECT_EQ(Listed(form), QStringList({"Voucher", ".Number of voucher", ".Shown by", ".Items", "..Account code",
                                       QString::fromUtf8(SDataTreeOtherItems), ".Today"}));
  auto* print = Create<TDataTreeForm>(nullptr, d.dataDef);
  EXPECT_TRUE(print->IsPrint);
  EXPECT_FALSE(print->pnl_Class->Visible());
  // Now "Shown by" drops out and the two print-only entries come in; "Hidden" stays away in both
  // modes.
  EXPECT_EQ(Listed(print), QStringList({"Voucher", ".Number of voucher", ".Printed by", ".Items", "..Account code",
                                        QString::fromUtf8(SDataTreeOtherItems), ".Today", ".Page"}));
  // The nodes carry their definitions.
  TTreeNode* first = print->trv_Data->Items()->GetFirstNode();
  EXPECT_EQ(static_cast<TObject*>(first->Data), d.root);
  print->Free();
  // Without a data definition: the other items alone, under the general caption.
  auto* none = Create<TDataTreeForm>(cmd, nullptr);
  EXPECT_QEQ(none->GetText(), QString::fromUtf8(SDataTreeNoDataDef));
  EXPECT_EQ(Listed(none), QStringList({QString::fromUtf8(SDataTreeOtherItems)}));
  // The command window owns both remaining tree forms and takes them with it, while the
  // definitions still exist.
  cmd->Free();
}

TEST(DataTree, SearchFindsWordsInOrderAndFoldsKehehAndYeh) {
  Definitions d;
  // Added before the form is created, because the tree is filled during creation.
  d.field(d.detail, "\u06A9\u062F \u0645\u0634\u062A\u0631\u06CC", ducFree);  // Persian keheh and yeh
  auto* t = Create<TDataTreeForm>(nullptr, d.dataDef);
  QStringList errors;
  auto selected = [&] { return t->trv_Data->Selected() ? t->trv_Data->Selected()->Text() : QString(); };
  // The words become the pattern *NUMBER*VOUCHER*, so the "of" between them does not matter.
  t->edt_SrchStr->SetText(QStringLiteral("number voucher"));
  t->btn_FindClick(t->btn_FindNext);
  EXPECT_QEQ(selected(), QStringLiteral("Number of voucher"));
  t->edt_SrchStr->SetText(QStringLiteral("voucher number"));
  try {
    // A failed search raises an exception, so coming back from this call is itself the failure.
    t->btn_FindClick(t->btn_FindTop);
    ADD_FAILURE() << "words out of order found";
  } catch (const Exception& e) {
    EXPECT_QEQ(e.Message, QString::fromUtf8(SDataTreeNotFound).arg(QStringLiteral("voucher number")));
  }
  // Find-top does not test the first node itself.
  t->edt_SrchStr->SetText(QStringLiteral("vouch"));
  t->btn_FindClick(t->btn_FindTop);
  EXPECT_QEQ(selected(), QStringLiteral("Number of voucher"));
  // Going backwards does reach the first node, which the search from the top had passed over.
  t->btn_FindClick(t->btn_FindPrior);
  EXPECT_QEQ(selected(), QStringLiteral("Voucher"));
  // Arabic kaf and yeh typed find the Persian letters.
  t->edt_SrchStr->SetText(QStringLiteral("\u0643\u062F \u0645\u0634\u062A\u0631\u064A"));
  // The selection is on the first node by now, so the search forward has the rest of the tree
  // ahead of it.
  t->btn_FindClick(t->btn_FindNext);
  EXPECT_QEQ(selected(), QStringLiteral("\u06A9\u062F \u0645\u0634\u062A\u0631\u06CC"));
  t->Free();
}

TEST(DataTree, WildcardsAndPatterns) {
  // A pattern must cover the whole text: "A?" uses up A and B and leaves C over, so it fails on
  // "ABC". A star may stand for nothing, which is why "**" fits the empty text.
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"ABC", "*B*", true},     {"ABC", "A?C", true},      {"ABC", "A?", false},    {"", "**", true},
      {"AXBXC", "*A*B*C*", true}, {"ACB", "*A*B*C*", false}, {"AB", "*A*B*C*", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildcardMatches(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.matches)
        << c.text << " " << c.pattern;
  EXPECT_QEQ(DataTreeSearchPattern(QStringLiteral("ab cd")), QStringLiteral("*AB*CD*"));
}

TEST(DataTree, TheCommandWindowsButtonFollowsTheWindow) {
  Definitions d;
  TZfdCmdForm* cmd = NewCmdForm();
  auto* t = Create<TDataTreeForm>(cmd, d.dataDef);
  // The button works on the window stored here, so it is set before the first click.
  cmd->DataTreeForm = t;
  cmd->btn_DataTree->Click();
  EXPECT_TRUE(t->isVisible());
  EXPECT_TRUE(cmd->btn_DataTree->Down());
  cmd->btn_DataTree->Click();
  EXPECT_FALSE(t->isVisible());
  EXPECT_FALSE(cmd->btn_DataTree->Down());
  // Shown and closed without the button this time: its state has to follow the window itself, not
  // the clicks.
  t->Show();
  EXPECT_TRUE(cmd->btn_DataTree->Down());
  t->Close();
  EXPECT_FALSE(cmd->btn_DataTree->Down());
  cmd->Free();
}
