// The set editor's commands against the accounting server on both backends,
// in process and over vivur-server: deleting marked lines with its question
// and the button's hint, the stoppable wait windows of bulk appending and
// renumbering, the cursor on a row the server refused, the set's name edits,
// new-set mode, the menus and keys that reach the account picker, the
// information dialog and the stored form that replaces the built-in one.
#include "SetsFixture.h"

#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/InfoDlgs.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QTimer>

namespace {

// Decodes the literals as UTF-8, because the captions and messages compared in these tests are
// Persian and a Latin-1 conversion would garble them.
QString s(const char* text) { return QString::fromUtf8(text); }

enum : quint16 { VkReturn = 13, VkDel = 46, VkF7 = 118 };
// Shift states are bit sets: each constant sets the bit whose position is the matching ss
// enumerator, and kNone sets no bit.
constexpr TShiftState kNone = 0, kCtrl = 1u << ssCtrl, kShift = 1u << ssShift, kAlt = 1u << ssAlt;

// Presses stop on the first wait window that shows, recording its caption
// and first line as they were then.
struct StopOnWaitForm {
  QTimer timer;
  QString Caption, Text;
  StopOnWaitForm() {
    // A zero interval fires on every pass of the event loop. The test is blocked inside the
    // editor's command while the window is up, so only a timer run by that command's own event
    // processing can reach the window.
    timer.setInterval(0);
    // The connection captures this without a receiver object. It ends with the timer, which is a
    // member, so the lambda cannot run after the object is gone.
    QObject::connect(&timer, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TWaitForm*>(w); f && w->isVisible()) {
          Caption = f->Caption();
          Text = f->lbl_Mes1->Caption();
          // Only the flag is set here. The tests then expect the SWaitStopQuestion message, so
          // each must have an answer queued in a ModalSteps before it starts the command.
          f->StopRequested = true;
          // Later ticks would set the flag again and overwrite the recorded texts with those of a
          // later moment or another window.
          timer.stop();
          return;
        }
    });
    timer.start();
  }
};

// Builds a modal step that plays the user in the tree picker: it notes the code the picker opened
// at, jumps to the wanted code and clicks OK. shownAt is kept as a pointer, so the string must
// outlive the step, and it stays unchanged when no node is selected.
ModalSteps::Step chooseInTree(const QString& code, QString* shownAt = nullptr) {
  return [code, shownAt](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSelectByTreeDlg*>(f);
    // A failed ASSERT returns from this step only; the test that opened the dialog goes on.
    ASSERT_TRUE(dlg);
    if (shownAt && dlg->TreeFrame()->SelectedNode())
      *shownAt = dlg->TreeFrame()->SelectedNode()->Code;
    // The jump must come after the selected node was read above, or shownAt would receive the
    // chosen code instead of the opening one.
    dlg->TreeFrame()->JumpToCode(code, false);
    dlg->btn_OK->Click();
  };
}

// Shortcuts for tests that drive an open editor. They go through the editor pointer on each call,
// so a test must open or create the editor before it uses them.
class SetEditorCommands : public SetEditorTest {
 protected:
  TClientDataSet* lines() { return editor->LinesCDS(); }
  // Reads the current record, so the answer depends on where the last command or test step left
  // the cursor.
  QString code() { return lines()->FieldByName(QStringLiteral("acc_Code"))->AsString(); }
  void mark(const QList<int>& recNos) {
    for (int r : recNos) {
      lines()->SetRecNo(r);
      editor->dbg_Lines->SelectedRows()->Select(lines()->GetBookmark(), true);
    }
  }
  // The hint is brought up to date by the idle handler, which is called directly so that the test
  // need not wait for an idle event loop.
  QString deleteHint() {
    editor->UpdateOnIdle();
    return editor->btn_DetDelete->Hint();
  }
  // Calls the frame's key handler directly, so the result does not depend on which control has the
  // focus.
  void press(quint16 key, TShiftState shift) { editor->FrameKeyDown(key, shift); }
};

TEST_P(SetEditorCommands, MarkedLinesAreDeletedAfterTheQuestionAndTheHintCountsThem) {
  const std::vector<int> accs = leaves(4);
  const int set = makeSet(accs);
  open(set);
  EXPECT_EQ(deleteHint(), s("حذف سطر تحت مكان نما (Ctrl+Del)"));
  mark({2, 4});
  EXPECT_EQ(deleteHint(), s("حذف 2 سطر علامتگذاري شده (Ctrl+Del)"));
  const QString question = FormatV(s(SSetDeleteMarked), 2);
  // The expected question is built from the same constant the editor may use, so its beginning is
  // also pinned as a literal; otherwise a changed text would go unnoticed.
  EXPECT_TRUE(question.startsWith(s("تاييد حذف 2 سطر علامتگذاري شده.\r\r")));
  {
    ModalSteps steps;
    // The answer has to be queued first: the question is modal and is answered while the key press
    // is still being handled.
    steps.Answer(mrNo);
    press(VkDel, kCtrl);
    EXPECT_EQ(steps.Messages, QStringList{question});
  }
  EXPECT_EQ(lines()->RecordCount(), 4) << "declined";
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->btn_DetDelete->Click();
  }
  EXPECT_EQ(lines()->RecordCount(), 2);
  EXPECT_EQ(deleteHint(), s("حذف سطر تحت مكان نما (Ctrl+Del)")) << "the marks went with their lines";
  // Without marks the current line goes, unasked.
  lines()->First();
  press(VkDel, kCtrl);
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(set), QStringList{"90003:3072"});
}

TEST_P(SetEditorCommands, StoppingTheBulkAppendKeepsTheLinesAppendedBefore) {
  const std::vector<int> accs = leaves(30);
  const int source = makeSet(accs);
  const int target = makeSet({});
  open(target);
  // The watcher must be running before the append starts, because the call does not return until
  // the append has ended or been aborted.
  StopOnWaitForm stop;
  ModalSteps steps;
  steps.Answer(mrYes);
  EXPECT_THROW(editor->AppendAnotherSet(source), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{s(SWaitStopQuestion)});
  // The window takes its caption from the menu item. The literal on the next line pins the text
  // itself, which this comparison alone would not.
  EXPECT_EQ(stop.Caption, editor->mi_AppendAnotherSet->Caption());
  EXPECT_EQ(stop.Caption, s("افزودن محتويات يك مجموعه ديگر"));
  EXPECT_EQ(stop.Text, s("استخراج فهرست حسابهاي موجود در مجموعه مبداء"));
  // Stopped at the first progress step, after the first row.
  EXPECT_EQ(lines()->RecordCount(), 1);
  // Bulk adding suspends the checks made for each line. The abort leaves by an exception, so this
  // shows that they are restored on that path too.
  EXPECT_FALSE(AccSetDD_DM->InBulkAdd()) << "the line checks are resumed";
  ASSERT_TRUE(editor->ApplyUpdates());
  // The one line kept is an ordinary pending line: it can be saved, with 1024 as the first number
  // of an empty set.
  EXPECT_EQ(stored(target), QStringList{"90001:1024"});
}

TEST_P(SetEditorCommands, StoppingTheRenumberingTakesEveryNumberBack) {
  const std::vector<int> accs = leaves(150);
  const int set = makeSet(accs);
  open(set);
  const QStringList before = stored(set);
  // A line in the middle, so that a cursor merely sent to the first or last line would not pass
  // the check below.
  lines()->SetRecNo(40);
  StopOnWaitForm stop;
  ModalSteps steps;
  // The first yes confirms the ordering, the second confirms the stop asked for by the watcher.
  steps.Answer(mrYes).Answer(mrYes);
  EXPECT_THROW(editor->ReorderLines(TSetLinesCDSFrame::ByName), EAbort);
  EXPECT_EQ(steps.Messages, (QStringList{s(SSetConfirmOrder), s(SWaitStopQuestion)}));
  EXPECT_EQ(stop.Text, s("مرتب سازي سطرهاي مجموعه (تعداد = 150)"));
  EXPECT_EQ(lines()->RecNo(), 40) << "the cursor goes back";
  EXPECT_EQ(code(), QStringLiteral("90040"));
  // The numbers given before the stop are undone in the client's data, not just left unsaved, so a
  // later save cannot send them.
  EXPECT_EQ(editor->DynCDS->ChangeCount(), 0) << "nothing pending";
  EXPECT_EQ(stored(set), before);
}

TEST_P(SetEditorCommands, ARowTheServerRefusesGetsTheCursor) {
  const std::vector<int> accs = leaves(4);
  // The appended accounts 90002, 90003 and 90004 get 2048, 3072 and 4096 after the 1024 of 90001,
  // so the account removed below is the one at 3072.
  const int source = makeSet({accs[1], accs[2], accs[3]});
  const int set = makeSet({accs[0]});
  open(set);
  ASSERT_EQ(editor->AppendAnotherSet(source), 3);
  // The third account is gone before the save: its line is refused.
  conn->execute(QStringLiteral("delete from _AccSetLines where asl_AccKey = ?"), {DbValue(accs[2])});
  conn->execute(QStringLiteral("delete from _Accs where acc_Key = ?"), {DbValue(accs[2])});
  // Moves the cursor away from the appended lines, so that finding it on 90003 afterwards can only
  // be the work of the failed save.
  lines()->First();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(editor->ApplyUpdates());
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_EQ(code(), QStringLiteral("90003"));
  EXPECT_EQ(lines()->FieldByName(QStringLiteral("asl_Order"))->AsInteger(), 3072);
  EXPECT_GT(editor->DynCDS->ChangeCount(), 0) << "the changes stay pending";
  // The save is all or nothing: 90002 and 90004 still have their accounts, yet neither was stored.
  EXPECT_EQ(stored(set), QStringList{"90001:1024"});
}

TEST_P(SetEditorCommands, TheNameEditsPostTheSetRow) {
  leaves(1);
  editor = Create<TAccSetLinesCDSFrame>(true);
  editor->OpenNewSet();
  struct Case {
    TZfdDBEdit* edit;
    const char* field;
    QString value;
    bool posted;
  } cases[] = {
      {editor->edt_Name, "as_Name", s(SNewAccSetName), false},  // still the default name
      {editor->edt_Name, "as_Name", s("مجموعه فروش"), true},
      {editor->edt_OtherName, "as_OtherName", QStringLiteral("Sales"), true},
  };
  // Each round types a value and then leaves the edit by calling its exit handler. A row back in
  // browse state was posted; a name equal to the default leaves the row in edit.
  for (const Case& c : cases) {
    editor->DynCDS->Edit();
    editor->DynCDS->FieldByName(QString::fromLatin1(c.field))->SetAsString(c.value);
    c.edit->OnExit(c.edit);
    EXPECT_EQ(editor->DynCDS->State() == TDataSetState::dsBrowse, c.posted) << c.field << " " << c.value.toStdString();
    // Ends the edit that the first case leaves open, so that each round starts from browse state.
    editor->DynCDS->CheckBrowseMode();
  }
}

TEST_P(SetEditorCommands, ANewSetRefusesRefreshingAndCancelStartsAFreshOne) {
  const std::vector<int> accs = leaves(2);
  const int source = makeSet(accs);
  editor = Create<TAccSetLinesCDSFrame>(true);
  editor->OpenNewSet();
  editor->DynCDS->Edit();
  editor->DynCDS->FieldByName(QStringLiteral("as_Name"))->SetAsString(QStringLiteral("x"));
  editor->DynCDS->Post();
  // A new set has no key to compare with the chosen one.
  editor->AppendAnotherSet(source);
  {
    ModalSteps steps;
    // Refreshing a new set brings up a message with nothing to decide, so OK is the only answer
    // needed.
    steps.Answer(mrOk);
    editor->RefreshData(true);
    EXPECT_EQ(steps.Messages, QStringList{s(SSetNewRefresh)});
  }
  EXPECT_EQ(lines()->RecordCount(), 2) << "nothing re-read";
  {
    ModalSteps steps;
    // Cancel in the question about unsaved changes keeps the editor open, and the changes stay for
    // the cancelling below.
    steps.Answer(mrCancel);
    EXPECT_FALSE(editor->CanClose());
    EXPECT_EQ(steps.Messages, QStringList{s(SSetModified)});
  }
  ASSERT_TRUE(editor->CancelUpdates(true));
  EXPECT_TRUE(editor->IsNewSet());
  EXPECT_EQ(editor->DynCDS->GetFieldStr(QStringLiteral("as_Name")), s(SNewAccSetName));
  EXPECT_EQ(lines()->RecordCount(), 0);
  // The fresh set row is itself a pending insert, so a new set never starts at zero changes; the
  // two appended lines and the name x are gone.
  EXPECT_EQ(editor->DynCDS->ChangeCount(), 1) << "only the fresh set row";
  // The one row is the source set: nothing of the new set reached the database.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSets")), 1);
}

TEST_P(SetEditorCommands, TheMenusCarryTheirCaptionsAndRunTheirCommands) {
  const std::vector<int> accs = leaves(3);
  const int set = makeSet(accs, {1024, 2048, 3072});
  open(set);
  // The account side's captions, then the detail side's.
  const std::pair<TMenuItem*, const char*> accItems[] = {
      {editor->mi_InsertAtCursor, "افزودن حساب در محل مكان نما"},
      {editor->mi_Append, "افزودن حساب در انتهاي مجموعه"},
      {editor->mi_MultiAppend, "افزودن يكباره تعدادي حساب"},
      {editor->mi_AppendAnotherSet, "افزودن محتويات يك مجموعه ديگر"},
      {editor->mi_OrderByCode, "مرتب كردن سطرهاي مجموعه بر حسب كد حساب"},
      {editor->mi_OrderByName, "مرتب كردن بر حسب نام حساب"},
      {editor->mi_OrderByLevelAndName, "مرتب كردن برحسب نام با حفظ سطوح حسابها"},
      {editor->mi_CheckDependancy, "بررسي حسابهاي تكراري يا وابسته به هم"},
      {editor->mi_Rebuild, "بازسازي رديف سطرهاي مجموعه"},
  };
  for (const auto& [item, caption] : accItems) {
    // Stops the test on a missing item, because the next line dereferences it.
    ASSERT_TRUE(item) << caption;
    EXPECT_EQ(item->Caption(), s(caption));
  }
  auto* det = Create<TDetSetLinesCDSFrame>(false);
  const std::pair<TMenuItem*, const char*> detItems[] = {
      {det->mi_InsertAtCursor, "افزودن تفصيلي در محل مكان نما"},
      {det->mi_Append, "افزودن تفصيلي در انتهاي مجموعه"},
      {det->mi_MultiAppend, "افزودن يكباره تعدادي تفصيلي"},
      {det->mi_OrderByCode, "مرتب كردن سطرهاي مجموعه بر حسب كد تفصيلي"},
      {det->mi_OrderByName, "مرتب كردن بر حسب نام تفصيلي"},
      {det->mi_OrderByLevelAndName, "مرتب كردن برحسب نام با حفظ سطوح تفصيليها"},
      {det->mi_CheckDependancy, "بررسي تفصيليهاي تكراري يا وابسته به هم"},
  };
  for (const auto& [item, caption] : detItems) {
    ASSERT_TRUE(item) << caption;
    EXPECT_EQ(item->Caption(), s(caption));
  }
  det->Free();
  // Each drop-down button must open the very menu that holds its commands. The menu is found by
  // going from an item to its parent and asking that for its menu.
  EXPECT_EQ(editor->btn_InsertMenu->DropdownMenu(), editor->mi_InsertAtCursor->Parent()->GetParentMenu());
  EXPECT_EQ(editor->btn_OrderMenu->DropdownMenu(), editor->mi_Rebuild->Parent()->GetParentMenu());
  // What each order command asks or tells on lines already in code order.
  struct Case {
    TMenuItem* item;
    TModalResult answer;
    const char* message;
  } cases[] = {
      {editor->mi_OrderByCode, mrOk, SSetAlreadyOrdered},
      {editor->mi_OrderByName, mrNo, SSetConfirmOrder},  // the names fall as the codes rise
      {editor->mi_OrderByLevelAndName, mrNo, SSetConfirmOrder},
      {editor->mi_Rebuild, mrNo, SSetConfirmRebuild},
      {editor->mi_CheckDependancy, mrOk, SSetCheckDone},
  };
  // The commands that would change something are declined and the others only report, so all the
  // cases meet the same lines and do not depend on each other.
  for (const Case& c : cases) {
    ModalSteps steps;
    steps.Answer(c.answer);
    c.item->Click();
    EXPECT_EQ(steps.Messages, QStringList{s(c.message)}) << c.item->Caption().toStdString();
  }
  // Inserting at the cursor leaves an empty line for the user to fill.
  lines()->SetRecNo(2);
  editor->mi_InsertAtCursor->Click();
  EXPECT_EQ(lines()->State(), TDataSetState::dsInsert);
  lines()->Cancel();
  // Covers the whole run above: neither the declined commands nor the cancelled insertion left a
  // pending change.
  EXPECT_EQ(editor->DynCDS->ChangeCount(), 0);
}

TEST_P(SetEditorCommands, ThePickerEditsAndAppendsLines) {
  const std::vector<int> accs = leaves(4);
  const int set = makeSet({accs[0], accs[1]});
  open(set);
  QString shownAt;
  // Enter, Shift+Enter and the double click edit the current line at its
  // code; the menu's append opens the picker at no code.
  struct Case {
    std::function<void()> run;
    int recNo;
    const char* at;
    const char* chosen;
  } cases[] = {
      {[&] { press(VkReturn, kNone); }, 1, "90001", "90003"},
      {[&] { press(VkReturn, kShift); }, 2, "90002", "90004"},
      {[&] { editor->dbg_Lines->OnDblClick(editor->dbg_Lines); }, 1, "90003", "90002"},
  };
  for (const Case& c : cases) {
    lines()->SetRecNo(c.recNo);
    ModalSteps steps;
    steps.Then(chooseInTree(s(c.chosen), &shownAt));
    c.run();
    EXPECT_EQ(shownAt, s(c.at));
    EXPECT_EQ(code(), s(c.chosen));
  }
  {
    ModalSteps steps;
    steps.Then(chooseInTree(QStringLiteral("90001")));
    editor->mi_Append->Click();
  }
  EXPECT_EQ(code(), QStringLiteral("90001"));
  ASSERT_TRUE(editor->ApplyUpdates());
  // Choosing another account keeps a line's number, so 90002 and 90004 hold the old 1024 and 2048.
  // The appended 90001 takes 2048 + 1024 = 3072.
  EXPECT_EQ(stored(set), (QStringList{"90002:1024", "90004:2048", "90001:3072"}));
}

TEST_P(SetEditorCommands, AltF7ShowsTheAccountOfTheLine) {
  const std::vector<int> accs = leaves(1);
  open(makeSet(accs));
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TAccInfoDlg*>(f);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->AccKey, accs[0]);
      // Closes the information dialog from inside the step, or the key press would not return.
      f->SetModalResult(mrCancel);
    });
    press(VkF7, kAlt);
  }
  // A line without an account shows nothing.
  editor->InsertLine(true);
  // The earlier steps are out of scope and no answer is queued, so the key press has to return
  // without a dialog.
  press(VkF7, kAlt);
  lines()->Cancel();
}

TEST_P(SetEditorCommands, TheEllipsesOfTheCodeAndTheNameChooseTheLinesAccount) {
  const std::vector<int> accs = leaves(3);
  open(makeSet({accs[0]}));
  TColumn* codeColumn = nullptr;
  // Finds the column by its field name, so the test does not depend on the order of the grid's
  // columns.
  for (int i = 0; i < editor->dbg_Lines->Columns()->Count(); ++i)
    if (editor->dbg_Lines->Columns()->Items(i)->FieldName() == QLatin1String("acc_Code"))
      codeColumn = editor->dbg_Lines->Columns()->Items(i);
  ASSERT_TRUE(codeColumn);
  QString shownAt;
  {
    ModalSteps steps;
    steps.Then(chooseInTree(QStringLiteral("90002"), &shownAt));
    AccSetDD_DM->asl_AccCodeEditBtnClick(codeColumn);
  }
  EXPECT_EQ(shownAt, QStringLiteral("90001")) << "the picker opens at the line's code";
  // Choosing an account only puts the line into edit; posting it is left to the user, here to the
  // test.
  EXPECT_EQ(lines()->State(), TDataSetState::dsEdit);
  lines()->Post();
  EXPECT_EQ(code(), QStringLiteral("90002"));
  // The name's ellipsis searches by name.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* frame = dynamic_cast<TSelectAccByNameFrame*>(static_cast<TFloatChildForm*>(f)->Frame);
      ASSERT_TRUE(frame);
      // The fixture's names fall as the codes rise: of three accounts 90001 is n0003 and 90003 is
      // n0001, which is why this search ends at 90003.
      frame->edt_Name->SetText(QStringLiteral("n0001"));
      frame->btn_SearchClick(frame->btn_Search);
      frame->btn_OKClick(frame->btn_OK);
    });
    AccSetDD_DM->asl_AccNameEditBtnClick(codeColumn);
  }
  lines()->Post();
  EXPECT_EQ(code(), QStringLiteral("90003"));
  EXPECT_EQ(lines()->FieldByName(QStringLiteral("acc_Name"))->AsString(), QStringLiteral("n0001"));
}

TEST_P(SetEditorCommands, AStoredFormReplacesTheEditorsBuiltInOne) {
  struct Case {
    int kind;
    bool details;
  } cases[] = {{132, false}, {133, true}};
  for (const Case& c : cases) {
    // The form is stored before the frame is created, because the frame is expected to know its
    // number right after creation, before any set is opened.
    const int num = storedForm(c.kind);
    // The two frame types meet in their common base; the cast on one branch gives the conditional
    // expression a single type.
    TSetLinesCDSFrame* f = c.details ? static_cast<TSetLinesCDSFrame*>(Create<TDetSetLinesCDSFrame>(false))
                                     : Create<TAccSetLinesCDSFrame>(false);
    EXPECT_EQ(f->ZfdNum(), num) << c.kind;
    // Key 0 stands for no stored set here; opening is needed because the form's loaded state is
    // checked only after it.
    f->OpenSet(0);
    EXPECT_TRUE(f->FormDefLoaded) << c.kind;
    EXPECT_TRUE(showsStoredForm(f)) << c.kind;
    f->Free();
  }
}

}  // namespace

// TEST_P cases run only for a suite that is instantiated with parameters, so the fixture class is
// named here.
VIVUR_ACC_ROADS(SetEditorCommands);
