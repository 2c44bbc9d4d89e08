// A new company's books, made through the screens on a fresh local system
// as a user makes them: the accounts tree's «+» opens the edit dialog with
// its fields (the shipped form of the dialog's kind), the account picker's
// tree adds a child account and edits one through its edit button's menu,
// a new voucher opens on the shipped form of its dialog, and the form
// definitions of the editor's kind list the shipped row and copy it.
#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "app/tests/BoundEdits.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/commands/ProgramWindowFixture.h"
#include "client/LocalSystemName.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "designer/forms/ui/DefDlg.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/BaseTreeFrame.h"

namespace {

class AccountsThroughScreensTest : public ProgramWindowFixture {
 protected:
  AccountsThroughScreensTest() : ProgramWindowFixture(QStringLiteral("vivur-chart")) {}

  // Types into the dialog's edit of the field, replacing what it held, and
  // leaves it as the user does with Tab.
  static void type(TCustomForm* dlg, const char* field, const QString& text) {
    if (!TypeIntoEdit(dlg, field, text))
      ADD_FAILURE() << "no shown edit of " << field;
  }

  QStringList accounts() {
    QStringList out;
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    auto row = conn->query(QStringLiteral("select acc_Code, acc_Name from _Accs order by acc_Code"));
    while (row->next())
      out << row->value(0).toString() + QLatin1Char(' ') + row->value(1).toString();
    return out;
  }
};

// Each modal window goes to the next step; a message is answered OK.
struct Steps {
  std::vector<std::function<void(TCustomForm*)>> steps;
  QStringList messages;
  TModalResponder responder{[this](TCustomForm* f) {
    if (auto* m = dynamic_cast<TMessageForm*>(f)) {
      messages << m->Message->GetText();
      f->SetModalResult(mrYes);
      return;
    }
    if (next < steps.size())
      steps[next++](f);
    else
      f->SetModalResult(mrCancel);
  }};
  size_t next = 0;
};

}  // namespace

TEST_F(AccountsThroughScreensTest, ThePlusOfTheAccountsTreeAddsAnAccountThroughItsDialog) {
  form->MenuItem(QStringLiteral("mi_AccTree"))->Click();
  ProcessMessages();
  auto* tree = dynamic_cast<TAccTreeCDSFrame*>(form->FindFrame(&TAccTreeCDSFrame::StaticClassInfo(), {}));
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(tree->btn_Insert->Enabled());
  QStringList shown;
  Steps s;
  s.steps.push_back([&](TCustomForm* dlg) {
    shown = ShownEditFields(dlg);
    SaveScreenshot(dlg, shots + QStringLiteral("/NewAccount.png"));
    type(dlg, "acc_Name", QString::fromUtf8("دارايي جاري"));
    dlg->SetModalResult(mrOk);
  });
  tree->btn_Insert->Click();
  ProcessMessages();
  EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(' ').toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("acc_Num")) && shown.contains(QStringLiteral("acc_Name")))
      << shown.join(' ').toStdString();
  // The proposed number is the first of the root's; the tree shows it.
  EXPECT_EQ(accounts(), QStringList{QString::fromUtf8("1 دارايي جاري")});
  TItemNode* root = tree->TreeFrame->RootNode();
  ASSERT_EQ(root->Count(), 1);
  EXPECT_EQ(static_cast<TItemNode*>(root->Item(0))->Code, QStringLiteral("1"));
}

TEST_F(AccountsThroughScreensTest, ThePickersTreeAddsAChildAndEditsAnAccount) {
  QString code;
  int key = -1;
  Steps s;
  const auto picker = [](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSelectAccByTreeDlg*>(f);
    EXPECT_NE(dlg, nullptr);
    return dlg;
  };
  // At the root of an empty chart: add a child, name it, choose it.
  s.steps.push_back([&](TCustomForm* f) {
    TSelectAccByTreeDlg* dlg = picker(f);
    if (!dlg)
      return f->SetModalResult(mrCancel);
    TToolButton* edit = dlg->TreeFrame()->btn_SearchCode;
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->DropdownMenu(), dlg->menu_Edit);
    EXPECT_TRUE(dlg->mi_AddChild->Enabled());
    dlg->TreeFrame()->trv_Main->SetSelected(dlg->TreeFrame()->RootNode());
    dlg->mi_AddChild->Click();
    ProcessMessages();
    dlg->TreeFrame()->JumpToCode(QStringLiteral("1"), false);
    dlg->btn_OK->Click();
  });
  s.steps.push_back([&](TCustomForm* list) {
    type(list, "acc_Name", QString::fromUtf8("بانکها"));
    list->SetModalResult(mrOk);
  });
  EXPECT_TRUE(SelectAccByTree(0, -1, code, key));
  EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(' ').toStdString();
  EXPECT_EQ(code, QStringLiteral("1"));
  EXPECT_GT(key, 0);
  EXPECT_EQ(accounts(), QStringList{QString::fromUtf8("1 بانکها")});

  // Editing the account from its node renames it.
  Steps e;
  e.steps.push_back([&](TCustomForm* f) {
    TSelectAccByTreeDlg* dlg = picker(f);
    if (!dlg)
      return f->SetModalResult(mrCancel);
    EXPECT_EQ(dlg->TreeFrame()->SelectedNode()->Code, QStringLiteral("1"));
    dlg->mi_Edit->Click();
    ProcessMessages();
    EXPECT_EQ(dlg->TreeFrame()->SelectedNode()->Name, QString::fromUtf8("بانکها و صندوق"));
    f->SetModalResult(mrCancel);
  });
  e.steps.push_back([&](TCustomForm* list) {
    type(list, "acc_Name", QString::fromUtf8("بانکها و صندوق"));
    list->SetModalResult(mrOk);
  });
  QString again = code;
  SelectAccByTree(0, -1, again, key);
  EXPECT_TRUE(e.messages.isEmpty()) << e.messages.join(' ').toStdString();
  EXPECT_EQ(accounts(), QStringList{QString::fromUtf8("1 بانکها و صندوق")});
}

// A new voucher opens its dialog on the shipped form: the header's number,
// date and description, and the lines grid with the captions of its
// columns.
TEST_F(AccountsThroughScreensTest, ANewVoucherOpensWithItsHeaderAndLinesGrid) {
  QStringList fields, titles;
  bool voucherDialog = false;
  Steps s;
  s.steps.push_back([&](TCustomForm* f) {
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (auto* c = dynamic_cast<TChildFrame*>(w); c && c->ClassInfo()->Name == QLatin1String("TAccArtDlgFrame"))
        voucherDialog = true;
      if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->isVisible())
        fields << e->FieldName();
      if (auto* g = dynamic_cast<TZfdDBGrid*>(w); g && g->isVisible())
        for (int i = 0; i < g->Columns()->Count(); ++i)
          titles << g->ZfdColumns(i)->Title()->Caption();
    }
    SaveScreenshot(f, shots + QStringLiteral("/NewVoucher.png"));
    f->SetModalResult(mrCancel);
  });
  form->MenuItem(QStringLiteral("mi_NewAccArt"))->Click();
  ProcessMessages();
  EXPECT_TRUE(voucherDialog);
  for (const char* f : {"art_Num", "art_Date", "art_Desc"})
    EXPECT_TRUE(fields.contains(QLatin1String(f))) << f << ": " << fields.join(' ').toStdString();
  for (const char* t : {"مبلغ بدهکار", "مبلغ بستانکار"})
    EXPECT_TRUE(titles.contains(QString::fromUtf8(t))) << titles.join(' ').toStdString();
}

// The form definitions of the voucher editor's kind list the shipped row
// under its maker id; its copy is the user's own, which the designers may
// change.
TEST_F(AccountsThroughScreensTest, TheShippedVoucherFormIsListedAndCopiedAsTheUsersOwn) {
  form->ShowFormDefsOfKind(121, 0);
  ProcessMessages();
  TZfdDefDlg* dlg = nullptr;
  for (TCustomForm* f : form->ChildForms)
    if (!dlg)
      dlg = dynamic_cast<TZfdDefDlg*>(f);
  ASSERT_NE(dlg, nullptr);
  TOrvaCDS& rows = *dlg->FormDefCDS;
  ASSERT_EQ(rows.RecordCount(), 1);
  EXPECT_EQ(rows.FieldByName(QStringLiteral("fd_OrvaId"))->AsInteger(), 81);
  EXPECT_EQ(rows.FieldByName(QStringLiteral("fd_Name"))->AsString(), QString::fromUtf8("فرم استاندارد"));
  Steps s;
  dlg->btn_CopyClick(dlg->btn_Copy);
  ProcessMessages();
  EXPECT_EQ(s.messages, QStringList{QString::fromUtf8(SFormDefConfirmCopy)});
  auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
  auto copy = conn->query(QStringLiteral("select fd_OrvaId, fd_MstHdrDfm, fd_DetDfm from _FormDef where fd_Kind = 121 "
                                         "and fd_Name = ?"),
                          {DbValue(QString::fromUtf8(SFormDefCopyPrefix) + QString::fromUtf8("فرم استاندارد"))});
  ASSERT_TRUE(copy->next());
  EXPECT_TRUE(copy->value(0).isNull());
  EXPECT_TRUE(copy->value(1).toString().contains(QStringLiteral("art_Desc")));
  EXPECT_TRUE(copy->value(2).toString().contains(QStringLiteral("tr_Deb")));
}
