// The login dialogs without a server: the tree of groups and databases,
// the refusals of a free database name and of a new password, and their
// pictures.
#include "client/tests/CltAppFixture.h"
#include "client/ui/LoginDlgs.h"
#include "core/OrvaHU.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>

namespace {

// Gives one string for each top node, with its direct children after " / ". Deeper levels are not
// read, as groups hold databases and nothing below them.
QStringList topLevel(TTreeView* tree) {
  QStringList out;
  for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNextSibling()) {
    QString s = n->Text();
    for (int i = 0; i < n->Count(); ++i)
      s += QStringLiteral(" / ") + n->Item(i)->Text();
    out << s;
  }
  return out;
}

// The destructor frees the application even when a failed ASSERT leaves the test early.
struct LoginFixture {
  TTestCltApp* app = Create<TTestCltApp>(nullptr);
  ~LoginFixture() { app->Free(); }
};

}  // namespace

TEST(LoginDlgs, TreeOfGroupsAndDatabases) {
  LoginFixture fx;
  TLoginForm* form = fx.app->CreateLoginForm();
  struct Entry {
    const char* company;
    const char* group;
    const char* db;
  } entries[] = {
      {"شركت الف", "گروه ۱", "_VivUR_a"},
      {"شركت ب", "", "_VivUR_b"},  // no group: at the top level
      {"شركت ج", "گروه ۱", "_VivUR_c"},  // shares the first group's node
      {"شركت د", "گروه ۲", "_VivUR_d"},
  };
  for (const Entry& e : entries)
    form->DBList().Add(new TOrvaDBInf(QString::fromUtf8(e.company), false, TDateTime(0), QString::fromUtf8(e.group),
                                      QString::fromLatin1(e.db)));
  // The tree is built from the list as it stands, so the databases are added first.
  form->BuildTree();
  // The "not set" node leads. A group stands where its first database was listed, and a later
  // member joins it there: the third entry moves up into the first group, ahead of the second
  // entry.
  EXPECT_EQ(topLevel(form->trv_DBs), (QStringList{"<< تعيين نشده >>", "گروه ۱ / شركت الف / شركت ج", "شركت ب",
                                                  "گروه ۲ / شركت د"}));
  EXPECT_EQ(form->GetDBName(), QStringLiteral("_VivUR_a"));  // the first database is selected
  // Names match without regard to case, yet the spelling in the list is what comes back. An
  // unknown name, tried next, leaves the selection where it was.
  form->SetDBName(QStringLiteral("_VIVUR_C"));
  EXPECT_EQ(form->GetDBName(), QStringLiteral("_VivUR_c"));
  form->SetDBName(QStringLiteral("_VivUR_none"));
  EXPECT_EQ(form->GetDBName(), QStringLiteral("_VivUR_c"));
  EXPECT_FALSE(form->btn_SelectServer->isVisible());
  SaveScreenshot(form, shotPath(QStringLiteral("LoginForm")));

  // A group node or the "not set" node cannot be confirmed.
  for (TTreeNode* n : {form->trv_DBs->Items()->GetFirstNode(), form->trv_DBs->Items()->GetFirstNode()->GetNextSibling()}) {
    form->trv_DBs->SetSelected(n);
    EXPECT_TRUE(form->GetDBName().isEmpty());
    form->trv_DBsDblClick(form->trv_DBs);
    // Still mrNone: a double click on such a node does not close the form.
    EXPECT_EQ(form->ModalResult(), mrNone);
  }
  // ShowModal below opens the form itself, so it is hidden first.
  form->Hide();
  QString shown;
  {
    // Three turns of one ShowModal call. OK is given while the group node from the loop above is
    // selected, the refusal is answered, and the form, still open, then gets a real choice.
    ModalScript script;
    script
        .Then([&](QWidget* w) {
          static_cast<TLoginForm*>(dynamic_cast<TCustomForm*>(w))->SetModalResult(mrOk);
        })
        .ThenMessage()
        .Then([&](QWidget* w) {
          auto* f = dynamic_cast<TLoginForm*>(w);
          ASSERT_NE(f, nullptr);
          shown = f->GetDBName();
          // The second top node is the first group, and its Item(1) is the database ending in
          // "_c". Double-clicking a database confirms it, so no OK is set here.
          f->trv_DBs->SetSelected(f->trv_DBs->Items()->GetFirstNode()->GetNextSibling()->Item(1));
          f->trv_DBsDblClick(f->trv_DBs);
        });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(script.Messages, QStringList{QString::fromUtf8(SNoDBSelected)});
  }
  // The choice can still be read after the form has closed.
  EXPECT_EQ(form->GetDBName(), QStringLiteral("_VivUR_c"));
  form->Free();
}

// CheckName returns the text of the refusal, or an empty string for a good name. Latin letters,
// digits, "_" and "$" pass; a space, a hyphen or Persian letters do not. The empty name has a
// message of its own.
TEST(LoginDlgs, FreeDatabaseNameRefusals) {
  struct Case {
    QString name;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {QString(), SDBNameEmpty},
      {QStringLiteral("ab c"), SDBNameNotLatin},
      {QStringLiteral("حساب"), SDBNameNotLatin},
      {QStringLiteral("a-b"), SDBNameNotLatin},
      {QStringLiteral("Acc_2$"), nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TFreeDBNameDlg::CheckName(c.name), c.refusal ? QString::fromUtf8(c.refusal) : QString())
        << c.name.toStdString();

  // The dialog keeps itself open on a refusal; the empty test comes first.
  QString name;
  // Five turns for one call: the dialog with no name, its refusal, the dialog with Persian
  // letters, the second refusal, and the dialog with a good name.
  ModalScript script;
  // Builds a turn that types a text and confirms. Text and picture name are captured by value
  // because the turn runs later, inside AskFreeDBName, when the arguments of this call are gone.
  // An empty picture name means no picture.
  auto type = [](const QString& text, const QString& shot) {
    return [text, shot](QWidget* w) {
      auto* d = dynamic_cast<TFreeDBNameDlg*>(w);
      ASSERT_NE(d, nullptr);
      d->edt_DBName->SetText(text);
      if (!shot.isEmpty())
        SaveScreenshot(d, shotPath(shot));
      d->SetModalResult(mrOk);
    };
  };
  script.Then(type(QString(), QStringLiteral("FreeDBNameDlg")))
      .Then([](QWidget* w) {
        SaveScreenshot(dynamic_cast<TControl*>(w), shotPath(QStringLiteral("FreeDBNameEmpty")));
        dynamic_cast<TCustomForm*>(w)->SetModalResult(mrOk);
      })
      .Then(type(QStringLiteral("حساب"), QString()))
      .Then([](QWidget* w) {
        SaveScreenshot(dynamic_cast<TControl*>(w), shotPath(QStringLiteral("FreeDBNameNotLatin")));
        dynamic_cast<TCustomForm*>(w)->SetModalResult(mrOk);
      })
      .Then(type(QStringLiteral("Acc2"), QString()));
  ASSERT_TRUE(AskFreeDBName(QStringLiteral("_VivUR"), name));
  // All turns must be used up; a refusal that did not appear would leave some over.
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(name, QStringLiteral("Acc2"));
}

TEST(LoginDlgs, PasswordDialogs) {
  QString pw;
  {
    // Each block has a script of its own, so the turns and messages of one dialog do not run into
    // the next.
    ModalScript script;
    script.Then([](QWidget* w) {
      auto* d = dynamic_cast<TGetPasswordDlg*>(w);
      ASSERT_NE(d, nullptr);
      // The same dialog class asks for an existing password and for a new one; the confirmation
      // box shows only for a new one.
      EXPECT_FALSE(d->edt_Confirm->isVisible());
      EXPECT_EQ(d->lbl_Desc->GetText(), QString::fromUtf8(SAskPassword));
      EXPECT_EQ(d->edt_Password->echoMode(), QLineEdit::Password);
      d->edt_Password->SetText(QStringLiteral("رمز"));
      SaveScreenshot(d, shotPath(QStringLiteral("GetPasswordDlg")));
      d->SetModalResult(mrOk);
    });
    ASSERT_TRUE(TGetPasswordDlg::AskPassword(pw));
    EXPECT_EQ(pw, QStringLiteral("رمز"));
  }
  {
    ModalScript script;
    script
        .Then([](QWidget* w) {
          auto* d = dynamic_cast<TGetPasswordDlg*>(w);
          ASSERT_NE(d, nullptr);
          EXPECT_TRUE(d->edt_Confirm->isVisible());
          d->edt_Password->SetText(QStringLiteral("abc"));
          // One letter off, so that OK leads to the message about differing passwords and the
          // dialog stays open for the third turn.
          d->edt_Confirm->SetText(QStringLiteral("abd"));
          SaveScreenshot(d, shotPath(QStringLiteral("NewPasswordDlg")));
          d->SetModalResult(mrOk);
        })
        .ThenMessage()
        .Then([](QWidget* w) {
          auto* d = dynamic_cast<TGetPasswordDlg*>(w);
          ASSERT_NE(d, nullptr);
          // Only the confirmation is typed again. The result "abc" therefore also shows that the
          // first box kept its text through the refusal.
          d->edt_Confirm->SetText(QStringLiteral("abc"));
          d->SetModalResult(mrOk);
        });
    ASSERT_TRUE(TGetPasswordDlg::AskNewPassword(pw));
    EXPECT_EQ(script.Messages, QStringList{QString::fromUtf8(SPasswordsDiffer)});
    EXPECT_EQ(pw, QStringLiteral("abc"));
  }
  {
    ModalScript script;
    // Cancelling is reported by the return value alone; the password variable still holds text
    // from the block before.
    script.Then([](QWidget* w) { dynamic_cast<TCustomForm*>(w)->SetModalResult(mrCancel); });
    EXPECT_FALSE(TGetPasswordDlg::AskPassword(pw));
  }
  // The account of a vivur-server: the running account is offered.
  {
    QString user, password;
    ModalScript script;
    script.Then([](QWidget* w) {
      auto* d = dynamic_cast<TServerLoginDlg*>(w);
      ASSERT_NE(d, nullptr);
      // The name offered depends on the account running the test, so it is only checked not to be
      // empty.
      EXPECT_FALSE(d->edt_UserName->GetText().isEmpty());
      d->edt_UserName->SetText(QStringLiteral("ali"));
      d->edt_Password->SetText(QStringLiteral("secret"));
      SaveScreenshot(d, shotPath(QStringLiteral("ServerLoginDlg")));
      d->SetModalResult(mrOk);
    });
    ASSERT_TRUE(TServerLoginDlg::AskAccount(QStringLiteral("srv1"), user, password));
    EXPECT_EQ(user, QStringLiteral("ali"));
    EXPECT_EQ(password, QStringLiteral("secret"));
  }
}
