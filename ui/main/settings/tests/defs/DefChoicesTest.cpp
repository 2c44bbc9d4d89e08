// The definition choices of the settings dialog against the server on both
// backends, in process and over HTTP: the rows listed per kind, the reading
// of both levels, storing the shown row's number (never a maker id) read
// back from the stored settings texts, paired and per-event-kind nodes, the
// buttons of system mode and the lists refilled after a definition was
// made elsewhere. A stored choice that matches no row selects nothing and
// keeps its number.
#include "client/FormKindCaptions.h"
#include "client/ui/MessageDlg.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"
#include "ui/main/settings/AccFormDefSettingFrame.h"
#include "ui/main/settings/tests/SettingsDlgFixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QTimer>

#include <optional>
#include <tuple>

namespace {

constexpr int kAccTree = 107, kPairAmounts = 342, kPairQuantities = 387, kWTransList = 830;

class DefChoicesTest : public SettingsDlgTest {
 protected:
  int addForm(int kind, const char* name, int orvaId = 0, int wTransKindKey = 0) {
    conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name, fd_OrvaId, fd_Order, fd_WTransKindKey) "
                                 "values (?, ?, ?, 1, ?)"),
                  {DbValue(kind), DbValue(QString::fromUtf8(name)), orvaId ? DbValue(orvaId) : DbValue(),
                   wTransKindKey ? DbValue(wTransKindKey) : DbValue()});
    return conn->scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
  }
  int addColumnSet(int kind, const char* name) {
    if (conn->scalar(QStringLiteral("select count(*) from _PrnTemplate")).toInt() == 0)
      conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind) values ('t', 0)"));
    conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order) "
                                 "select min(pt_Num), ?, ?, 1 from _PrnTemplate"),
                  {DbValue(QString::fromUtf8(name)), DbValue(kind)});
    return conn->scalar(QStringLiteral("select max(pmd_Num) from _PrnMetaData")).toInt();
  }
  TAccSettingsDlg* open(bool userMode) {
    dlg = Create<TAccSettingsDlg>(nullptr);
    dlg->SetUserMode(userMode);
    return dlg;
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    SettingsDlgTest::TearDown();
  }
  // The first node of a type and kind (and event kind).
  TAccSettingNode* node(int type, int kind, int key = 0) { return dlg->FindNode(type, kind, key); }
  static QStringList listed(TComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->Items()->Count(); ++i)
      out << list->Items()->Strings(i);
    return out;
  }
  TSettings* settings() { return app->GetSettings(); }
  TAccSettingsDlg* dlg = nullptr;
};

// A kind the user never chose shows the system's choice, disabled;
// unchecking and confirming stores the shown row's number as the user's.
TEST_P(DefChoicesTest, ANeverChosenKindShowsTheSystemsChoiceAndStoresTheShownRow) {
  app->GetUserInf().Type = 1;
  addForm(kAccTree, "mine");
  const int shipped = addForm(kAccTree, "shipped", 62);
  // The system chose the shipped row by its maker id.
  settings()->SetSysFormDef(kAccTree, -62, false);
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = static_cast<TAccSettingsDlg*>(f);
    TAccSettingNode* n = d->FindNode(DefFormNode, kAccTree, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Text(), GetFormKindCaption(kAccTree, false));
    EXPECT_TRUE(n->FollowUpper);
    d->trv_Settings->SetSelected(n);
    TOrvaFormDefSettingFrame* page = d->FormDefsFrame;
    ASSERT_TRUE(page->Visible());
    EXPECT_EQ(listed(page->cb_FormDefs), (QStringList{QStringLiteral("mine"), QStringLiteral("shipped - [62]")}));
    EXPECT_EQ(page->cb_FormDefs->ItemIndex(), 1);
    EXPECT_TRUE(page->cb_Remove->Checked());
    EXPECT_FALSE(page->cb_FormDefs->Enabled());
    EXPECT_FALSE(page->btn_Zfd->Visible());  // user mode: no buttons
    page->cb_Remove->SetChecked(false);
    f->SetModalResult(mrOk);
  });
  TAccSettingsDlg::EditUserSettings(-1, -1, -1);
  EXPECT_EQ(settings()->GetFormDefNum(kAccTree), shipped);
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->HasUserFormDef(kAccTree));
  EXPECT_EQ(stored->GetFormDefNum(kAccTree), shipped);
}

// A choice matching no stored row: nothing is selected, and confirming
// keeps the number; a kind without rows shows an empty list.
TEST_P(DefChoicesTest, AChoiceMatchingNoRowSelectsNothingAndKeepsItsNumber) {
  addForm(kAccTree, "first");
  struct Case {
    int kind;
    int stored;
  } cases[] = {{kAccTree, 9999}, {108, 77}};
  for (const Case& c : cases)
    settings()->SetSysFormDef(c.kind, c.stored, false);
  open(false);
  for (const Case& c : cases) {
    TAccSettingNode* n = node(DefFormNode, c.kind);
    ASSERT_NE(n, nullptr) << c.kind;
    dlg->trv_Settings->SetSelected(n);
    EXPECT_FALSE(dlg->FormDefsFrame->cb_Remove->Checked());
    EXPECT_EQ(dlg->FormDefsFrame->cb_FormDefs->ItemIndex(), -1) << c.kind;
  }
  dlg->btn_OKClick(dlg->btn_OK);
  dlg = nullptr;  // a confirmed system dialog frees itself
  SettingsPtr stored = storedSettings();
  for (const Case& c : cases)
    EXPECT_EQ(stored->GetSysFormDefNum(c.kind), c.stored) << c.kind;
}

// A paired node shows the amounts kind and the quantities kind; in system
// mode the form buttons of both rows, for column sets the four print ones.
TEST_P(DefChoicesTest, APairedNodeShowsTwoRowsAndStoresBoth) {
  const int amounts = addForm(kPairAmounts, "amounts");
  addForm(kPairQuantities, "quantities a");
  const int quantities = addForm(kPairQuantities, "quantities b");
  addColumnSet(kPairAmounts, "columns");
  open(false);
  TAccSettingNode* n = node(DefPairedFormNode, kPairAmounts);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->NFKind, kPairQuantities);
  dlg->trv_Settings->SetSelected(n);
  TAccFormDefSettingFrame* page = dlg->AccFormDefsFrame;
  ASSERT_TRUE(page->Visible());
  EXPECT_FALSE(dlg->FormDefsFrame->Visible());
  EXPECT_EQ(listed(page->cb_FormDefs), QStringList{QStringLiteral("amounts")});
  EXPECT_EQ(listed(page->cb_NFFormDefs), (QStringList{QStringLiteral("quantities a"), QStringLiteral("quantities b")}));
  EXPECT_EQ(page->cb_Remove->Caption(), QString::fromUtf8(SRemoveSysCaption));
  EXPECT_TRUE(page->btn_Zfd->Visible());
  EXPECT_TRUE(page->btn_NFZfd->Visible());
  EXPECT_FALSE(page->btn_NFMD->Visible());
  page->cb_Remove->SetChecked(false);
  page->cb_FormDefs->SetItemIndex(0);
  page->cb_NFRemove->SetChecked(false);
  page->cb_NFFormDefs->SetItemIndex(1);
  TAccSettingNode* md = node(DefPairedMDNode, kPairAmounts);
  ASSERT_NE(md, nullptr);
  dlg->trv_Settings->SetSelected(md);
  for (TButton* b : {page->btn_Zpd, page->btn_MD, page->btn_NFZpd, page->btn_NFMD})
    EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
  EXPECT_FALSE(page->btn_Zfd->Visible());
  dlg->btn_OKClick(dlg->btn_OK);
  dlg = nullptr;
  SettingsPtr stored = storedSettings();
  EXPECT_EQ(stored->GetSysFormDefNum(kPairAmounts), amounts);
  EXPECT_EQ(stored->GetSysFormDefNum(kPairQuantities), quantities);
  EXPECT_FALSE(stored->HasSysMDDef(kPairAmounts));
}

// A button opens the kind's dialog; a definition made there is listed when
// the dialog is activated again.
TEST_P(DefChoicesTest, ADefinitionMadeThroughAButtonIsListedAfterReactivation) {
  addForm(kAccTree, "original");
  int opened = -1;
  app->OnShowFormDefs = [&](int kind, int) {
    opened = kind;
    addForm(kind, "copy");
    dlg->DefsChanged = true;  // as the main window marks an open dialog
  };
  open(false);
  dlg->trv_Settings->SetSelected(node(DefFormNode, kAccTree));
  ASSERT_TRUE(dlg->FormDefsFrame->btn_Zfd->Visible());
  dlg->FormDefsFrame->btn_Zfd->Click();
  EXPECT_EQ(opened, kAccTree);
  dlg->FormActivate(dlg);
  EXPECT_EQ(listed(dlg->FormDefsFrame->cb_FormDefs), (QStringList{QStringLiteral("original"), QStringLiteral("copy")}));
  EXPECT_FALSE(dlg->DefsChanged);
}

// Payroll kinds have one node per event kind the user may use, with the
// rows made for that event kind; the choice goes into WTRDDKs.
TEST_P(DefChoicesTest, PayrollKindsHaveANodePerPermittedEventKind) {
  app->GetUserInf().Type = 1;
  addForm(kWTransList, "for all");
  const int forFirst = addForm(kWTransList, "for first", 0, 32);
  settings()->GetSysSettings()->WTRDDKs()->SetDef(31, kWTransList, false, false, 555);
  open(true);
  QStringList keys;
  for (int key : {31, 32, 33})
    if (node(DefWTRFormNode, kWTransList, key))
      keys << QString::number(key);
  EXPECT_EQ(keys, (QStringList{QStringLiteral("31"), QStringLiteral("32")}));  // 33 is restricted
  // The user follows the system's choice for 31.
  TAccSettingNode* third = node(DefWTRFormNode, kWTransList, 31);
  EXPECT_TRUE(third->FollowUpper);
  EXPECT_EQ(third->DefNum, 555);
  TAccSettingNode* first = node(DefWTRFormNode, kWTransList, 32);
  dlg->trv_Settings->SetSelected(first);
  TWTRFormDefSettingFrame* page = dlg->WTRFormDefsFrame;
  ASSERT_TRUE(page->Visible());
  EXPECT_EQ(listed(page->cb_FormDefs), QStringList{QStringLiteral("for first")});
  page->cb_Remove->SetChecked(false);
  page->cb_FormDefs->SetItemIndex(0);
  dlg->trv_Settings->SetSelected(third);
  EXPECT_EQ(first->DefNum, forFirst);
  dlg->StorePages();
  dlg->StoreUserChoices(true);
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->WTRDDKs()->GetDef(32, kWTransList, false), forFirst);
  EXPECT_EQ(stored->WTRDDKs()->FindByTransKind(31), nullptr);  // followed: nothing written
}

// A designer button asks for the kind to open, typed by hand, while its
// keys are held: Ctrl on the plain page, Ctrl and Shift together on the
// accounting page (Ctrl alone opens the row's kind there); cancelling opens
// nothing; with no key held the row's kind opens and nothing is asked.
TEST_P(DefChoicesTest, HeldKeysAskForTheKindToOpen) {
  std::vector<int> opened;
  app->OnShowFormDefs = [&](int kind, int) { opened.push_back(kind); };
  open(false);
  // A key event through the application sets the modifiers the program
  // reads back; one without them releases them.
  auto hold = [&](Qt::KeyboardModifiers mods) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, mods);
    QApplication::sendEvent(dlg, &e);
  };
  // Answers a question that comes during the click with the text, or
  // cancels it when the text is empty or no question was expected, so that
  // a wrong question fails the test instead of hanging the run.
  QStringList prompts;
  auto clickAnswering = [&](TButton* button, const char* typed) {
    bool came = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QWidget* w = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && (dynamic_cast<QInputDialog*>(top) || dynamic_cast<TMessageForm*>(top)))
          w = top;
      if (!w)
        return;
      timer.stop();
      came = true;
      const QString text = typed ? QString::fromLatin1(typed) : QString();
      hold(Qt::NoModifier);
      if (auto* input = dynamic_cast<QInputDialog*>(w)) {
        prompts << input->labelText();
        if (text.isEmpty()) {
          input->reject();
        } else {
          input->setTextValue(text);
          input->accept();
        }
      } else if (auto* form = dynamic_cast<TMessageForm*>(w)) {
        if (auto* prompt = dynamic_cast<TLabel*>(form->FindComponent(QStringLiteral("Prompt"))))
          prompts << prompt->Caption();
        if (!text.isEmpty())
          dynamic_cast<TEdit*>(form->FindComponent(QStringLiteral("Edit")))->SetText(text);
        QKeyEvent key(QEvent::KeyPress, text.isEmpty() ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form, &key);
      }
    });
    timer.start(10);
    button->Click();
    EXPECT_EQ(came, typed != nullptr) << (typed ? "no question came" : "an unexpected question");
  };
  const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
  struct Step {
    Qt::KeyboardModifiers held;
    const char* typed;  // nullptr: no question expected
  };
  const struct {
    const char* what;
    int type, kind;
    std::function<TButton*()> button;
    std::vector<Step> steps;
    std::vector<int> opened;
  } cases[] = {
      {"plain page",
       DefFormNode,
       kAccTree,
       [&] { return dlg->FormDefsFrame->btn_Zfd; },
       {{both, "555"}, {Qt::ControlModifier, "556"}, {both, ""}, {Qt::NoModifier, nullptr}},
       {555, 556, kAccTree}},
      {"accounting page",
       DefPairedFormNode,
       kPairAmounts,
       [&] { return dlg->AccFormDefsFrame->btn_Zfd; },
       {{both, "557"}, {both, ""}, {Qt::ControlModifier, nullptr}, {Qt::NoModifier, nullptr}},
       {557, kPairAmounts, kPairAmounts}},
      {"accounting page, quantities row",
       DefPairedFormNode,
       kPairAmounts,
       [&] { return dlg->AccFormDefsFrame->btn_NFZfd; },
       {{both, "558"}, {Qt::NoModifier, nullptr}},
       {558, kPairQuantities}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    prompts.clear();
    dlg->trv_Settings->SetSelected(node(c.type, c.kind));
    TButton* button = c.button();
    ASSERT_TRUE(button->Visible());
    int asked = 0;
    for (const Step& step : c.steps) {
      hold(step.held);
      clickAnswering(button, step.typed);
      hold(Qt::NoModifier);
      asked += step.typed != nullptr;
    }
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(prompts, QStringList(asked, QStringLiteral("Zfd Kind: ")));
  }
}

// The payroll page's buttons open the dialogs of the row's kind for the
// row's event kind, through the main window's openers; a form row shows only
// the form button, a column-set row the template and column-set buttons.
TEST_P(DefChoicesTest, PayrollButtonsOpenTheDialogsOfTheRowsEventKind) {
  app->GetUserInf().Type = 1;
  using Opened = std::tuple<TDefDispatcher, int, int>;
  std::vector<Opened> opened;
  std::vector<std::pair<TDefDispatcher, std::optional<TDefKindRow>>> kept;
  for (TDefDispatcher d : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs}) {
    const TDefKindRow* was = TDefKindHandlers::Find(d, kWTransList);
    kept.emplace_back(d, was ? std::optional<TDefKindRow>(*was) : std::nullopt);
    TDefKindRow row;
    row.Open = [&opened, d](int kind, int wEventKind) { opened.emplace_back(d, kind, wEventKind); };
    TDefKindHandlers::Register(d, kWTransList, row);
  }
  struct Restore {
    std::vector<std::pair<TDefDispatcher, std::optional<TDefKindRow>>>& rows;
    ~Restore() {
      for (auto& [d, row] : rows)
        TDefKindHandlers::Register(d, kWTransList, row ? *row : TDefKindRow{});
    }
  } restore{kept};
  open(false);
  TWTRFormDefSettingFrame* page = dlg->WTRFormDefsFrame;
  TAccSettingNode* formRow = node(DefWTRFormNode, kWTransList, 32);
  TAccSettingNode* setRow = node(DefWTRMDNode, kWTransList, 31);
  ASSERT_TRUE(formRow && setRow);
  dlg->trv_Settings->SetSelected(formRow);
  ASSERT_TRUE(page->Visible());
  EXPECT_TRUE(page->btn_Zfd->Visible());
  EXPECT_FALSE(page->btn_Zpd->Visible() || page->btn_MD->Visible());
  page->btn_Zfd->Click();
  dlg->trv_Settings->SetSelected(setRow);
  EXPECT_FALSE(page->btn_Zfd->Visible());
  ASSERT_TRUE(page->btn_Zpd->Visible() && page->btn_MD->Visible());
  page->btn_Zpd->Click();
  page->btn_MD->Click();
  EXPECT_EQ(opened, (std::vector<Opened>{{TDefDispatcher::FormDefs, kWTransList, 32},
                                         {TDefDispatcher::PrnTemplates, kWTransList, 31},
                                         {TDefDispatcher::MDDefs, kWTransList, 31}}));
}

VIVUR_ACC_ROADS(DefChoicesTest);

}  // namespace
