// The centre tree dialog, the typed-code checks and the single-branch tree
// on both backends, in process and over vivur-server, offscreen: the
// questions a typed code raises (unknown, not the user's, without the
// role), "12/" that opens the tree without a look-up, the checks of a
// choice, the role filter and its box, the user's centres, the centre
// list opened from the dialog, and the road from the main window's
// Settings to the sales centre page.
#include "CentrePickFixture.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvPickers.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/AccSettingsDlg.h"
#include "ui/main/settings/usfSalesPages.h"

#include <QCoreApplication>

namespace {

QString ctu(const char* s) { return QString::fromUtf8(s); }

TSelectInvCenterByTreeDlg* treeDialog(TCustomForm* f) {
  auto* dlg = dynamic_cast<TSelectInvCenterByTreeDlg*>(f);
  EXPECT_NE(dlg, nullptr);
  return dlg;
}

QString selectedCode(TSelectInvCenterByTreeDlg* dlg) {
  TItemNode* n = dlg ? dlg->Tree->SelectedNode() : nullptr;
  return n ? n->Code : QStringLiteral("<none>");
}

class InvCenterTreePick : public CentrePickTest {};

// A typed code: found, or a question before the picker; No stops silently.
TEST_P(InvCenterTreePick, ATypedCodeIsResolvedOrAsksBeforeThePicker) {
  allowCentres({"01", "03"});
  const QString userText = app->GetUserText();
  struct Case {
    const char* name;
    const char* typed;
    int role;
    bool restrict;
    const char* found;     // resolved without a question
    const char* question;  // else the question asked
  } cases[] = {
      {"found", "010101", 2, true, "010101", nullptr},
      {"a jump code", "1/1/1", -1, true, "010101", nullptr},
      {"the user's list is not asked for", "0201", -1, false, "0201", nullptr},
      {"unknown", "0999", -1, true, nullptr, "مركزي با کد \"0999\" وجود ندارد. \rآيا مايل به انتخاب مركز ميباشيد؟"},
      {"not the user's", "0201", -1, true, nullptr, "restricted"},
      {"without the role", "010102", 2, true, nullptr,
       "مركز انتخاب شده (كد 010102) فاقد نقش \"مشتري\" ميباشد.\rآيا مايل به انتخاب مركز ميباشيد؟"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModalSteps steps;
    if (c.question)
      steps.Answer(mrNo);
    QString code = QString::fromLatin1(c.typed), name;
    int key = -1, level = 0, digits = 0, roles = 0;
    bool aborted = false;
    try {
      FindInvCenterByCode(ICPickAny, key, level, digits, roles, code, &name, c.role, c.restrict);
    } catch (const EAbort&) {
      aborted = true;
    }
    EXPECT_EQ(aborted, c.question != nullptr);
    if (c.found) {
      EXPECT_EQ(code, QString::fromLatin1(c.found));
      EXPECT_EQ(key, keyOf(c.found));
      EXPECT_EQ(level, int(code.size() / 2));
    } else if (QByteArray(c.question) == "restricted") {
      EXPECT_EQ(steps.Messages, QStringList{FormatV(ctu(SICRestrictedAsk), QStringLiteral("0201"), userText)});
    } else {
      EXPECT_EQ(steps.Messages, QStringList{ctu(c.question)});
    }
  }
  {
    QString empty;
    int key = 0, level = 0, digits = 0, roles = 0;
    QString refused;
    try {
      FindInvCenterByCode(ICPickAny, key, level, digits, roles, empty, nullptr, -1, true);
    } catch (const Exception& e) {
      refused = e.message();
    }
    EXPECT_EQ(refused, ctu(SICNotSelected));
  }

  // Yes on a question opens the tree there; the choice is read again.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    steps.Then([](TCustomForm* f) {
      TSelectInvCenterByTreeDlg* dlg = treeDialog(f);
      ASSERT_NE(dlg, nullptr);
      // Only the user's centres: 02 is not in the tree.
      EXPECT_EQ(treeCodes(dlg->Tree).toStdString(), "01 0101 010101 010102 03 0301");
      dlg->Tree->JumpToCode(QStringLiteral("0301"), false);
      f->SetModalResult(mrOk);
    });
    QString code = QStringLiteral("0201");
    int key = -1, level = 0;
    ValidateInvCenterCode(ICPickLeaf, key, level, code, -1, true);
    EXPECT_EQ(code, QStringLiteral("0301"));
    EXPECT_EQ(key, keyOf("0301"));
    EXPECT_EQ(level, 2);
  }
  // "12/" opens the tree at 12 without a look-up; a cancel stops silently.
  {
    ModalSteps steps;
    QString opened;
    steps.Then([&](TCustomForm* f) {
      opened = selectedCode(treeDialog(f));
      f->SetModalResult(mrCancel);
    });
    allowCentres({""});
    QString code = QStringLiteral("12/");
    int key = -1, level = 0;
    EXPECT_THROW(ValidateInvCenterCode(ICPickLeaf, key, level, code, -1, true), EAbort);
    EXPECT_EQ(opened, QStringLiteral("12"));
    EXPECT_TRUE(steps.Messages.isEmpty());
  }
  // A group where an operational centre is wanted.
  {
    QString code = QStringLiteral("0101");
    int key = -1, level = 0;
    QString refused;
    try {
      ValidateInvCenterCode(ICPickLeaf, key, level, code, -1, true);
    } catch (const EAbort&) {
      refused = QStringLiteral("<silent>");
    } catch (const Exception& e) {
      refused = e.message();
    }
    EXPECT_EQ(refused, ctu("مركز [0101 انبار مواد] يك مركز عملياتي (سطح آخر) نيست."));
  }
  // A report page: a group asks, and Yes moves the combo to its second
  // choice; an operational centre asks nothing.
  {
    auto* combo = Create<TComboBox>(nullptr);
    combo->Items()->Add(QStringLiteral("leaves"));
    combo->Items()->Add(QStringLiteral("groups"));
    combo->SetItemIndex(0);
    ModalSteps steps;
    steps.Answer(mrYes);
    for (const char* typed : {"010101", "01"}) {
      QString code = QString::fromLatin1(typed);
      int key = -1, level = 0;
      SetInvCenterComboByCode(combo, key, level, code, -1, true);
      EXPECT_EQ(key, keyOf(typed));
    }
    EXPECT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->Free();
  }
}

// The choice is checked by the caller's options, whatever the box shows;
// every refusal keeps the dialog open.
TEST_P(InvCenterTreePick, TheDialogKeepsToTheRoleAndChecksTheChoice) {
  QString code = QStringLiteral("01");
  int key = -1;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      TSelectInvCenterByTreeDlg* dlg = treeDialog(f);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->Caption(), ctu("انتخاب مركز مصرف يا تامين كالا و خدمات"));
      ASSERT_TRUE(dlg->cb_SingleRole->Visible());
      EXPECT_TRUE(dlg->cb_SingleRole->Checked());
      EXPECT_EQ(dlg->cb_SingleRole->Caption(), ctu("فقط مراكز با نقش \"مشتري\""));
      // Only the groups that lead to a customer.
      EXPECT_EQ(treeCodes(dlg->Tree).toStdString(), "01 0101 010101 02 0201");
      if (!std::getenv("VIVUR_NO_SHOTS"))
        SaveScreenshot(dlg, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                                QStringLiteral("/SelectInvCenterByTreeDlg.png"));
      // The box off: the whole tree; the role is still asked of the choice.
      dlg->cb_SingleRole->SetChecked(false);
      dlg->cb_SingleRoleClick(dlg->cb_SingleRole);
      EXPECT_EQ(treeCodes(dlg->Tree).toStdString(), "01 0101 010101 010102 02 0201 03 0301 12 1201");
      dlg->Tree->JumpToCode(QStringLiteral("010102"), false);
      f->SetModalResult(mrOk);
    });
    // Each refusal is told and the dialog stays for the next try.
    const auto tryChoice = [&](const char* chosen, bool refused) {
      steps.Then([chosen](TCustomForm* f) {
        TSelectInvCenterByTreeDlg* dlg = treeDialog(f);
        ASSERT_NE(dlg, nullptr);
        if (*chosen)
          dlg->Tree->JumpToCode(QString::fromLatin1(chosen), false);
        else
          dlg->Tree->trv_Main->SetSelected(nullptr);
        dlg->TreeFrametrv_MainDblClick(dlg->Tree->trv_Main);
      });
      if (refused)
        steps.Answer(mrOk);
    };
    steps.Answer(mrOk);
    tryChoice("0101", true);
    tryChoice("", true);
    tryChoice("010101", false);
    ASSERT_TRUE(SelectInvCenterByTree(ICPickLeaf, code, key, 2, true, false));
    EXPECT_EQ(code, QStringLiteral("010101"));
    EXPECT_EQ(key, keyOf("010101"));
    ASSERT_EQ(steps.Messages.size(), 3);
    EXPECT_EQ(steps.Messages[0], ctu("مركز انتخاب شده (كد 010102) فاقد نقش \"مشتري\" ميباشد."));
    EXPECT_EQ(steps.Messages[1], ctu(SICMustBeLeaf));
    EXPECT_EQ(steps.Messages[2], ctu(SICNotSelected));
  }

  // Allowed none: OK without a choice gives no centre.
  ModalSteps none;
  none.Then([](TCustomForm* f) {
    TSelectInvCenterByTreeDlg* dlg = treeDialog(f);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->cb_SingleRole->Visible());
    dlg->Tree->trv_Main->SetSelected(nullptr);
    f->SetModalResult(mrOk);
  });
  code.clear();
  ASSERT_TRUE(SelectInvCenterByTree(ICPickAny, code, key, -1, false, true));
  EXPECT_EQ(key, -1);
  EXPECT_TRUE(code.isEmpty());
}

// The user's centres in the tree: what lies under his codes and the groups
// above them; nothing without an entry.
TEST_P(InvCenterTreePick, TheTreeShowsOnlyTheUsersCentres) {
  struct Case {
    std::initializer_list<const char*> allowed;
    const char* codes;
  } cases[] = {
      {{"01", "03"}, "01 0101 010101 010102 03 0301"},
      {{"010102"}, "01 0101 010102"},
      {{}, ""},
      {{""}, "01 0101 010101 010102 02 0201 03 0301 12 1201"},
  };
  tree = Create<TInvCenterTreeFrame>(nullptr);
  for (const Case& c : cases) {
    allowCentres(c.allowed);
    tree->SetFilter(true, -1);
    EXPECT_EQ(treeCodes(tree).toStdString(), c.codes) << c.allowed.size();
  }
}

TEST_P(InvCenterTreePick, ASingleBranchShowsTheCentresAncestorsAndDescendantsOnly) {
  auto* branch = Create<TSingleInvCenterTreeFrame>(nullptr);
  tree = branch;
  struct Case {
    const char* code;
    const char* shown;
  } cases[] = {
      {"0101", "01 0101 010101 010102"},
      {"010102", "01 0101 010102"},
      {"0201", "02 0201"},
      {"12", "12 1201"},
      // A quote in the code is only a character of it.
      {"01'", "01"},
  };
  for (const Case& c : cases) {
    branch->ShowBranch(QString::fromLatin1(c.code));
    EXPECT_EQ(treeCodes(branch).toStdString(), c.shown) << c.code;
  }
  branch->ShowBranch(QStringLiteral("010102"));
  ASSERT_NE(branch->SelectedNode(), nullptr);
  EXPECT_EQ(branch->SelectedNode()->Code, QStringLiteral("010102"));
}

// The dialog's edit button: the group's centres with the selected one
// current, or a new centre under a group; none under an operational one.
// Its name search button moves the tree to the centre found.
TEST_P(InvCenterTreePick, TheDialogOpensTheCentreListOfTheSelectedGroup) {
  auto* dlg = Create<TSelectInvCenterByTreeDlg>(nullptr, ICPickAny, -1, false, false);
  dlg->Tree->JumpToCode(QStringLiteral("010102"), false);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* list = dynamic_cast<TInvCenterTreeDlgMstCDSFrame*>(static_cast<TFloatChildForm*>(f)->Frame);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->Group.Code, QStringLiteral("0101"));
      EXPECT_EQ(list->DynCDS->GetFieldStr(QStringLiteral("ic_Code")), QStringLiteral("010102"));
      f->SetModalResult(mrCancel);
    });
    dlg->mi_EditClick(nullptr);
  }
  EXPECT_THROW(dlg->mi_AddChildClick(nullptr), EAbort);
  dlg->Tree->JumpToCode(QStringLiteral("03"), false);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* list = dynamic_cast<TInvCenterTreeDlgMstCDSFrame*>(static_cast<TFloatChildForm*>(f)->Frame);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->Group.Code, QStringLiteral("03"));
      EXPECT_EQ(list->DynCDS->State(), TDataSetState::dsInsert);
      EXPECT_EQ(list->DynCDS->GetFieldInt(QStringLiteral("ic_Num")), 2);
      list->DynCDS->Cancel();
      f->SetModalResult(mrCancel);
    });
    dlg->mi_AddChildClick(nullptr);
  }
  // The name search from the tree's tool bar, with the dialog's options:
  // the tree follows the chosen centre.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* w = dynamic_cast<TSelectInvCenterByNameFrame*>(static_cast<TFloatChildForm*>(f)->Frame);
      ASSERT_NE(w, nullptr);
      w->edt_Name->SetText(ctu("دفتر خريد"));
      w->btn_SearchClick(w->btn_Search);
      w->btn_OKClick(w->btn_OK);
    });
    ASSERT_TRUE(dlg->Tree->btn_SelectByName->Visible());
    dlg->TreeFramebtn_SelectByNameClick(dlg->Tree->btn_SelectByName);
  }
  EXPECT_EQ(selectedCode(dlg), QStringLiteral("0301"));
  dlg->Free();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters")), 10);
}

// From the main window's Settings, the sales centre page: the box's
// ellipsis opens the tree at the typed code ("12/" without a look-up), "//"
// the name search; the chosen centre's code lands in the box and is
// stored.
TEST_P(InvCenterTreePick, TheSalesCentrePageOfTheSettingsPicksAndStoresCentres) {
  RegisterSalesSettingsPages();
  RegisterSettingsCommands();
  auto* form = Create<TMainForm>(nullptr);
  form->SetApp(app);
  form->Confirm = [](const QString&) { return true; };
  TAccSettingsDlg::MainWindow = form;
  struct Reset {
    TMainForm* form;
    ~Reset() {
      TAccSettingsDlg::MainWindow = nullptr;
      form->Free();
    }
  } reset{form};
  const TMainCommand* open = FindMainCommand(QStringLiteral("mi_SystemSettings"));
  ASSERT_NE(open, nullptr);
  (*open)();
  TAccSettingsDlg* dlg = nullptr;
  for (TCustomForm* f : form->ChildForms)
    if (!dlg)
      dlg = dynamic_cast<TAccSettingsDlg*>(f);
  ASSERT_NE(dlg, nullptr);
  dlg->SelectSettingNode(46, 0, 0);
  TusfSRevInvCenters* page = nullptr;
  for (TusfBase* p : dlg->Pages())
    if (p->GetPageId() == 46)
      page = dynamic_cast<TusfSRevInvCenters*>(p);
  ASSERT_NE(page, nullptr);
  struct Pick {
    int box;
    const char* typed;
    const char* chosen;
  } picks[] = {{4, "12/", "1201"}, {5, "//", "0301"}, {6, "0101", "010102"}};
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.typed);
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      if (auto* byName = dynamic_cast<TSelectInvCenterByNameFrame*>(static_cast<TFloatChildForm*>(f)->Frame)) {
        byName->edt_Name->SetText(ctu("دفتر خريد"));
        byName->btn_SearchClick(byName->btn_Search);
        byName->btn_OKClick(byName->btn_OK);
        return;
      }
      TSelectInvCenterByTreeDlg* tree = treeDialog(f);
      ASSERT_NE(tree, nullptr);
      EXPECT_EQ(selectedCode(tree), QString::fromLatin1(p.typed).remove(QLatin1Char('/')));
      tree->Tree->JumpToCode(QString::fromLatin1(p.chosen), false);
      f->SetModalResult(mrOk);
    });
    ASSERT_TRUE(page->Box(p.box)->EllipsisBtn()->Enabled());
    page->Box(p.box)->SetText(QString::fromLatin1(p.typed));
    page->Box(p.box)->EllipsisBtn()->Click();
    EXPECT_EQ(page->Box(p.box)->GetCleanText(), QString::fromLatin1(p.chosen));
    EXPECT_EQ(page->KeptKey(p.box), keyOf(p.chosen));
  }
  dlg->btn_OKClick(dlg->btn_OK);
  QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
  auto cur = conn->query(QStringLiteral("select orvsys_Settings from _orva_SysInf"));
  ASSERT_TRUE(cur->next());
  auto* stored = Create<TSettings>(AccCltSettingsKindCount);
  stored->SetSysSettingsText(cur->value(0).toString());
  EXPECT_EQ(stored->GetSysSettings()->SRevAux03ICKey, keyOf("1201"));
  EXPECT_EQ(stored->GetSysSettings()->SRevAux04ICKey, keyOf("0301"));
  EXPECT_EQ(stored->GetSysSettings()->SRevAux05ICKey, keyOf("010102"));
  stored->Free();
}

VIVUR_ACC_ROADS(InvCenterTreePick);

}  // namespace
