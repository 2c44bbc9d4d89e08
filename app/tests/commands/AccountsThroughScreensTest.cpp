// A new company's books, made through the screens on a fresh local system
// as a user makes them: the accounts tree's «+» opens the edit dialog with
// its fields (the shipped form of the dialog's kind), the account picker's
// tree adds a child account and edits one through its edit button's menu,
// a new voucher opens on the shipped form of its dialog, and the form
// definitions of the editor's kind list the shipped row and copy it.
#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "app/tests/BoundEdits.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/commands/ProgramWindowFixture.h"
#include "client/LocalSystemName.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"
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

  // Chooses a tree's command and its «+» at the root: the edit dialog gets
  // the name typed into its name field, then `more`, and is accepted; a
  // message fails. The tree, and the fields the dialog showed.
  template <class TTree>
  TTree* addAtRoot(const char* command, const char* nameField, const QString& name, QStringList* shown = nullptr,
                   const std::function<void(TCustomForm*)>& more = {}) {
    form->MenuItem(QString::fromLatin1(command))->Click();
    ProcessMessages();
    auto* tree = dynamic_cast<TTree*>(form->FindFrame(&TTree::StaticClassInfo(), {}));
    if (!tree || !tree->btn_Insert->Enabled()) {
      ADD_FAILURE() << command << ": no tree, or its «+» is grey";
      return tree;
    }
    tree->TreeFrame->trv_Main->SetSelected(tree->TreeFrame->RootNode());
    QStringList messages;
    TModalResponder r([&](TCustomForm* dlg) {
      if (auto* m = dynamic_cast<TMessageForm*>(dlg)) {
        messages << m->Message->GetText();
        return dlg->SetModalResult(mrOk);
      }
      if (shown)
        *shown = ShownEditFields(dlg);
      type(dlg, nameField, name);
      if (more)
        more(dlg);
      dlg->SetModalResult(mrOk);
    });
    tree->btn_Insert->Click();
    ProcessMessages();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    return tree;
  }

  // An operational root account: the first choice of its subgroups, none.
  void addRootAccount(const QString& name) {
    addAtRoot<TAccTreeCDSFrame>("mi_AccTree", "acc_Name", name, nullptr, [](TCustomForm* dlg) {
      for (QWidget* w : dlg->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<TZfdDBComboBox*>(w);
            c && c->FieldName() == QLatin1String("acc_ChildrenDigitCount")) {
          c->SetFocus();
          inputsim::KeyClick(c, Qt::Key_Home);
          inputsim::KeyClick(c, Qt::Key_Tab);
        }
    });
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
  QStringList shown;
  auto* tree = addAtRoot<TAccTreeCDSFrame>(
      "mi_AccTree", "acc_Name", QString::fromUtf8("دارايي جاري"), &shown,
      [this](TCustomForm* dlg) { SaveScreenshot(dlg, shots + QStringLiteral("/NewAccount.png")); });
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(shown.contains(QStringLiteral("acc_Num")) && shown.contains(QStringLiteral("acc_Name")))
      << shown.join(' ').toStdString();
  // The proposed number is the first of the root's; the tree shows it.
  EXPECT_EQ(accounts(), QStringList{QString::fromUtf8("1 دارايي جاري")});
  TItemNode* root = tree->TreeFrame->RootNode();
  ASSERT_EQ(root->Count(), 1);
  EXPECT_EQ(static_cast<TItemNode*>(root->Item(0))->Code, QStringLiteral("1"));
}

// The detail tree's «+» opens its edit dialog on the shipped form of its
// kind; the detail named there is saved under the proposed number.
TEST_F(AccountsThroughScreensTest, ThePlusOfTheDetailTreeAddsADetailThroughItsDialog) {
  QStringList shown;
  addAtRoot<TDetTreeCDSFrame>(
      "mi_DetTree", "det_Name", QString::fromUtf8("شرکت البرز"), &shown,
      [this](TCustomForm* dlg) { SaveScreenshot(dlg, shots + QStringLiteral("/NewDetail.png")); });
  for (const char* f : {"det_Num", "det_Code", "det_Name", "det_MaxDebRemain"})
    EXPECT_TRUE(shown.contains(QLatin1String(f))) << f << ": " << shown.join(' ').toStdString();
  auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
  auto row = conn->query(QStringLiteral("select det_Code, det_Name from _Dets"));
  ASSERT_TRUE(row->next());
  EXPECT_EQ(row->value(0).toString() + QLatin1Char(' ') + row->value(1).toString(), QString::fromUtf8("01 شرکت البرز"));
  EXPECT_FALSE(row->next());
}

TEST_F(AccountsThroughScreensTest, ThePickersTreeAddsAChildAndEditsAnAccount) {
  QString code;
  int key = -1;
  const auto picker = [](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSelectAccByTreeDlg*>(f);
    EXPECT_NE(dlg, nullptr);
    return dlg;
  };
  // At the root of an empty chart: add a child, name it, choose it. Each
  // part's responder lives only for its part: one left polling would answer
  // the next part's windows with Cancel.
  {
    Steps s;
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
    EXPECT_EQ(s.next, s.steps.size());
  }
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
  EXPECT_EQ(e.next, e.steps.size()) << "the picker or its edit window was not met";
  EXPECT_EQ(accounts(), QStringList{QString::fromUtf8("1 بانکها و صندوق")});
}

// A new voucher opens its dialog on the shipped form: the header's number,
// date and description with OK «تصويب» and Cancel «لغو»; the lines are the
// editor's.
TEST_F(AccountsThroughScreensTest, ANewVoucherOpensWithItsHeaderAndItsButtons) {
  QStringList fields, buttons;
  bool voucherDialog = false;
  Steps s;
  s.steps.push_back([&](TCustomForm* f) {
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (auto* c = dynamic_cast<TChildFrame*>(w); c && c->ClassInfo()->Name == QLatin1String("TAccArtDlgFrame"))
        voucherDialog = true;
      if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->isVisible())
        fields << e->FieldName();
      if (auto* b = dynamic_cast<TZfdBitBtn*>(w); b && b->isVisible())
        buttons << (b->ZfdCancel() ? QStringLiteral("cancel ") : QStringLiteral("ok ")) + b->Caption();
    }
    SaveScreenshot(f, shots + QStringLiteral("/NewVoucher.png"));
    f->SetModalResult(mrCancel);
  });
  form->MenuItem(QStringLiteral("mi_NewAccArt"))->Click();
  ProcessMessages();
  EXPECT_TRUE(voucherDialog);
  for (const char* f : {"art_Num", "art_Date", "art_Desc"})
    EXPECT_TRUE(fields.contains(QLatin1String(f))) << f << ": " << fields.join(' ').toStdString();
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QString::fromUtf8("cancel لغو"), QString::fromUtf8("ok تصويب")}));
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

// The editor's «+» opens the line dialog on its shipped form: the account
// and detail codes with their pickers, the description and the amounts; a
// voucher's two lines typed there by keyboard are saved with the voucher.
TEST_F(AccountsThroughScreensTest, ThePlusOfTheVoucherEditorEntersALineThroughItsDialog) {
  addRootAccount(QString::fromUtf8("صندوق"));
  addRootAccount(QString::fromUtf8("سرمايه"));
  ASSERT_EQ(accounts(), (QStringList{QString::fromUtf8("1 صندوق"), QString::fromUtf8("2 سرمايه")}));
  // A voucher stands in its user's department: a new system's user works
  // in its one department from the first day.
  {
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    ASSERT_EQ(conn->scalar(QStringLiteral("select count(*) from _Depts")).toInt(), 1);
    EXPECT_EQ(app->GetUserInf().Dept, conn->scalar(QStringLiteral("select dpt_Num from _Depts")).toInt());
  }

  {
    // The header's answers end with its dialog: the line dialogs below
    // have answers of their own.
    Steps header;
    header.steps.push_back([&](TCustomForm* f) {
      type(f, "art_Desc", QString::fromUtf8("سرمايه اوليه"));
      f->SetModalResult(mrOk);
    });
    form->MenuItem(QStringLiteral("mi_NewAccArt"))->Click();
    ProcessMessages();
    ASSERT_TRUE(header.messages.isEmpty()) << header.messages.join(' ').toStdString();
  }
  auto* editor = dynamic_cast<TAccUpdateArtFrame*>(form->FindFrame(&TAccUpdateArtFrame::StaticClassInfo(), {}));
  ASSERT_NE(editor, nullptr);

  QStringList shown;
  const auto line = [&](const QString& acc, const char* amountField, const QString& amount) {
    Steps s;
    s.steps.push_back([&, acc, amountField, amount](TCustomForm* dlg) {
      shown = ShownEditFields(dlg);
      if (acc == QStringLiteral("1"))
        SaveScreenshot(dlg, shots + QStringLiteral("/VoucherLine.png"));
      type(dlg, "tr_AccCode", acc);
      type(dlg, "tr_Desc", QString::fromUtf8("سرمايه اوليه"));
      type(dlg, amountField, amount);
      dlg->SetModalResult(mrOk);
    });
    ASSERT_TRUE(editor->btn_DetInsert->Enabled());
    editor->btn_DetInsert->Click();
    ProcessMessages();
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(' ').toStdString();
  };
  line(QStringLiteral("1"), "tr_Deb", QStringLiteral("2500000"));
  for (const char* f : {"tr_AccCode", "tr_AccName", "tr_Det1Code", "tr_Desc", "tr_Deb", "tr_Cre"})
    EXPECT_TRUE(shown.contains(QLatin1String(f))) << f << ": " << shown.join(' ').toStdString();
  line(QStringLiteral("2"), "tr_Cre", QStringLiteral("2500000"));

  Steps save;
  EXPECT_TRUE(editor->ApplyUpdates());
  ProcessMessages();
  EXPECT_EQ(save.messages.size(), 1);  // the new voucher's numbers
  // The lines as the editor holds them after the save: the debit of the
  // first is the credit of the second. (How a typed amount is scaled is
  // the money edits' own matter, tested with them.)
  QStringList shownLines;
  std::vector<double> amounts;
  TOrvaCDS* held = editor->TransCDS();
  for (held->First(); !held->Eof(); held->Next()) {
    shownLines << held->FieldByName(QStringLiteral("tr_AccCode"))->AsString();
    amounts.push_back(held->FieldByName(QStringLiteral("tr_Deb"))->AsFloat());
    amounts.push_back(held->FieldByName(QStringLiteral("tr_Cre"))->AsFloat());
  }
  EXPECT_EQ(shownLines, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  ASSERT_EQ(amounts.size(), 4u);
  EXPECT_GT(amounts[0], 0);
  EXPECT_EQ(amounts[1], 0);
  EXPECT_EQ(amounts[2], 0);
  EXPECT_EQ(amounts[3], amounts[0]);
  // Stored under the voucher, one line per account, debit against credit.
  auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
  auto q =
      conn->query(QStringLiteral("select a.acc_Code, t.tr_Deb, t.tr_Cre, t.tr_Desc from _Transes t join _Accs a "
                                 "on a.acc_Key = t.tr_AccKey order by a.acc_Code"));
  QStringList lines;
  double deb = 0, cre = 0;
  while (q->next()) {
    lines << q->value(0).toString() + QLatin1Char(' ') + q->value(3).toString();
    deb += q->value(1).toDouble();
    cre += q->value(2).toDouble();
  }
  EXPECT_EQ(lines, (QStringList{QString::fromUtf8("1 سرمايه اوليه"), QString::fromUtf8("2 سرمايه اوليه")}));
  EXPECT_GT(deb, 0);
  EXPECT_EQ(deb, cre);
}
