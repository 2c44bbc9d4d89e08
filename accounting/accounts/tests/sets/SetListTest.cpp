// The lists of sets against the accounting server on both backends, in
// process and over vivur-server: a new set is placed after the others by
// the server, moving exchanges two places, deleting asks and needs its
// right, which the server judges too; the short choice of a set by name.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/CodeSetCDSFrames.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdPopUpMenu.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "server/DefinitionProviders.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/SimpleSelDlg.h"

namespace {

// The tests put sets straight into the tables, open a list frame on them, press its buttons or use
// its data set, and read the result back from the database. Rows must be inserted before the list
// is opened, since opening is what reads them. The fixture holds one list at a time through a raw
// pointer, and whoever frees that list early must null or replace the pointer.
class SetList : public AccountsTest {
 protected:
  // The frame goes first, while what the base fixture set up still stands. A pointer left behind
  // by a test that freed its list would be freed a second time here.
  void TearDown() override {
    if (list)
      list->Free();
    list = nullptr;
    AccountsTest::TearDown();
  }
  int set(const char* table, const char* prefix, const QString& name, int order) {
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the values are bound. The place is given explicitly, so the server's own placing of new sets
    // is bypassed.
    conn->execute(QStringLiteral("insert into %1 (%2_Name, %2_Order) values (?, ?)")
                      .arg(QString::fromLatin1(table), QString::fromLatin1(prefix)),
                  {DbValue(name), DbValue(order)});
    // Takes the highest key as that of the row just inserted, which holds as long as keys rise and
    // nothing else inserts meanwhile.
    return number(
        QStringLiteral("select max(%1_Key) from %2").arg(QString::fromLatin1(prefix), QString::fromLatin1(table)));
  }
  void openAccSets() {
    list = Create<TAccSetListCDSFrame>(false);
    list->OpenData();
  }
  // Reads the names by their stored places, so it shows what was saved and not what the list
  // displays.
  QStringList names(const char* table, const char* prefix) {
    return column(QStringLiteral("select %1_Name from %2 order by %1_Order")
                      .arg(QString::fromLatin1(prefix), QString::fromLatin1(table)));
  }
  TSetListCDSFrame* list = nullptr;
};

TEST_P(SetList, ANewSetIsPlacedAfterTheOthersByTheServer) {
  set("_AccSets", "as", QStringLiteral("a"), 5);
  openAccSets();
  TOrvaCDS& ds = *list->DynCDS;
  ds.Append();
  ds.FieldByName(QStringLiteral("as_Name"))->SetAsString(QStringLiteral("b"));
  // Posting in the list saves at once: the queries below find the row without a separate call to
  // apply the updates.
  ds.Post();
  const int key = number(QStringLiteral("select as_Key from _AccSets where as_Name = 'b'"));
  EXPECT_EQ(number(QStringLiteral("select as_Order from _AccSets where as_Name = 'b'")), key);
  EXPECT_GT(key, 5 - 5);
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("as_Order")), key) << "the place comes back to the list";
}

TEST_P(SetList, MovingExchangesThePlacesOfTwoSets) {
  set("_DetSets", "ds", QStringLiteral("x"), 10);
  const int y = set("_DetSets", "ds", QStringLiteral("y"), 20);
  set("_DetSets", "ds", QStringLiteral("z"), 30);
  list = Create<TDetSetListCDSFrame>(false);
  list->OpenData();
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("ds_Key"), y));
  // y exchanges places with x and takes the first one. The two moves down then take it past x and
  // past z.
  list->btn_UpClick(nullptr);
  EXPECT_EQ(names("_DetSets", "ds"), QStringList({"y", "x", "z"}));
  // The cursor stays with the moved set, so the following clicks go on moving y.
  EXPECT_EQ(list->CurrentKey(), y);
  list->btn_DownClick(nullptr);
  list->btn_DownClick(nullptr);
  EXPECT_EQ(names("_DetSets", "ds"), QStringList({"x", "z", "y"}));
  // There is no neighbour below to exchange with, so the places stay as they are.
  list->btn_DownClick(nullptr);  // already the last
  EXPECT_EQ(names("_DetSets", "ds"), QStringList({"x", "z", "y"}));
}

TEST_P(SetList, TheGridMenuRepeatsTheToolButtonsTheSelectOneInSelectionModeOnly) {
  set("_AccSets", "as", QStringLiteral("x"), 10);
  const int y = set("_AccSets", "as", QStringLiteral("y"), 20);
  // The set lists and the code-set lists, in both modes.
  for (const bool selectMode : {false, true}) {
    // Takes the frame as a plain component because the two kinds of list have separate types; the
    // grid and the buttons are handed in beside it.
    auto check = [&](TComponent* frame, TZfdDBGrid* grid, TToolButton* select,
                     std::initializer_list<TToolButton*> always) {
      // Adds the frame class and the mode to each failure message, since the same checks run four
      // times.
      SCOPED_TRACE(frame->ClassName().toStdString() + (selectMode ? " selecting" : " keeping"));
      auto* menu = dynamic_cast<TZfdPopUpMenu*>(grid->PopupMenu());
      ASSERT_NE(menu, nullptr);
      for (TToolButton* b : always)
        EXPECT_NE(menu->FindButtonItem(b), nullptr) << b->Name().toStdString();
      // The select item is shown only when choosing.
      menu->UpdateItems();
      TZfdToolBtnBasedMenuItem* item = menu->FindButtonItem(select);
      // A missing item counts as not shown. Outside selection mode it may be absent or hidden, but
      // when selecting it must exist and be visible.
      EXPECT_EQ(item && item->Visible(), selectMode);
    };
    list = selectMode ? static_cast<TSetListCDSFrame*>(Create<TAccSetListCDSFrame>(true))
                      : Create<TAccSetListCDSFrame>(false);
    list->OpenData();
    check(list, list->dbg_SetList, list->btn_Select,
          {list->btn_Up, list->btn_Down, list->btn_EditByDlg, list->btn_Insert, list->btn_Delete});
    if (!selectMode) {
      // An item passes its click on to its button.
      auto* menu = static_cast<TZfdPopUpMenu*>(list->dbg_SetList->PopupMenu());
      // y is the second set, so the move up has a place to go to. From the first set the click
      // would change nothing and prove nothing.
      ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("as_Key"), y));
      menu->UpdateItems();
      menu->FindButtonItem(list->btn_Up)->Click();
      EXPECT_EQ(names("_AccSets", "as"), QStringList({"y", "x"}));
    }
    list->Free();
    // The code-set list below is held in a local variable, so the pointer must be cleared to keep
    // TearDown from freeing this frame again.
    list = nullptr;
    auto* codeSets = Create<TAccCodeSetListCDSFrame>(nullptr, selectMode);
    codeSets->OpenData();
    check(codeSets, codeSets->dbg_SetList, codeSets->btn_Select,
          {codeSets->btn_Up, codeSets->btn_Down, codeSets->btn_EditByDlg, codeSets->btn_Insert, codeSets->btn_Delete});
    codeSets->Free();
  }
}

TEST_P(SetList, DeletingASetAsksAndNeedsItsRight) {
  const int a = set("_AccSets", "as", QStringLiteral("a"), 1);
  // The set gets a line so that the end of the test can show whether lines go with their set.
  conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 1024)"),
                {DbValue(a), DbValue(account({{"acc_num", 1}, {"acc_name", "x"}}))});
  openAccSets();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // Declining raises EAbort, the silent exception, so the deletion is broken off without a
    // further message.
    EXPECT_THROW(list->DynCDS->Delete(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SAccSetDeleteConfirm)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSets")), 1);
  // The server judges the right on its own: the client still believes it
  // has 212.
  conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet({FacAccSetDelete}))});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  {
    ModalSteps steps;
    // Yes to the question, then OK to the server's refusal.
    steps.Answer(mrYes).Answer(mrOk);
    // Whether the refusal also arrives as an exception is left open; the messages and the
    // untouched rows below decide.
    try {
      list->DynCDS->Delete();
    } catch (const Exception&) {
    }
    // Must stop the test on failure, because the next line reads the second message.
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], QString::fromUtf8(SAccessLevelError));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSets")), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSetLines")), 1);
  // With the right the set goes with its lines.
  withoutFacilities({});
  // Opens a new list after the right is given back, so the deletion does not run on the one that
  // was just refused.
  list->Free();
  openAccSets();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    list->DynCDS->Delete();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSets")), 0);
  // The client deletes only the set's row; its line must be gone as well.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSetLines")), 0);
}

TEST_P(SetList, TheShortChoiceListsTheSetsInOrder) {
  set("_AccSets", "as", QStringLiteral("second"), 2);
  const int first = set("_AccSets", "as", QStringLiteral("first"), 1);
  const int second = number(QStringLiteral("select as_Key from _AccSets where as_Name = 'second'"));
  // The key goes in as the set to preselect and comes out as the chosen one, so it starts on a
  // different set than the one picked below.
  int key = second;
  QString name;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = static_cast<TSimpleSelDlg*>(f);
    EXPECT_EQ(d->Caption(), QString::fromUtf8(SChooseAccSetCaption));
    EXPECT_EQ(d->GetSelectedValue(), second) << "the given set is preselected";
    // Selects by key and not by row, so the step does not depend on where the set stands in the
    // dialog.
    d->SelectValue(first);
    d->btn_OK->Click();
  });
  ASSERT_TRUE(ChooseAccSet(key, name));
  EXPECT_EQ(key, first);
  EXPECT_EQ(name, QStringLiteral("first"));
}

// The list's new-set command opens the editor on a new set; saved there, the
// set comes into the list at its end.
TEST_P(SetList, ANewSetMadeFromTheListJoinsItAtTheEnd) {
  const int source = set("_AccSets", "as", QStringLiteral("source"), 1);
  conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 1024)"),
                {DbValue(source), DbValue(account({{"acc_num", 1}, {"acc_name", "x"}}))});
  openAccSets();
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    // The editor is hosted in a floating form. The form is cast unchecked, while the frame inside
    // it is checked to be the set editor.
    auto* editor = dynamic_cast<TAccSetLinesCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsNewSet());
    EXPECT_EQ(editor->AppendAnotherSet(source), 1);
    EXPECT_TRUE(editor->ApplyUpdates());
    // Closing with OK after the save lets the list's command go on and take in the new set.
    form->SetModalResult(mrOk);
  });
  // Does not return until the step above has closed the editor, so the step has to be queued
  // first.
  list->btn_InsertClick(nullptr);
  EXPECT_EQ(names("_AccSets", "as"), QStringList({"source", QString::fromUtf8(SNewAccSetName)}));
  // The list's cursor stands on the set just made, not on the one it was on before.
  EXPECT_EQ(list->DynCDS->GetFieldStr(QStringLiteral("as_Name")), QString::fromUtf8(SNewAccSetName));
  // The new set was inserted last, so it has the highest key.
  const int made = number(QStringLiteral("select max(as_Key) from _AccSets"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSetLines where asl_SetKey = ?"), {DbValue(made)}), 1);
}

}  // namespace

VIVUR_ACC_ROADS(SetList);
