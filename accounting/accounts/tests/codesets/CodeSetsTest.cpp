// The code-pattern sets: the gapped numbers of their lines as a table, and
// on both backends, in process and over vivur-server, a new code set whose
// lines are copied from another, saved and read back, the moves and the
// reorder of its lines, the re-read asked for above 100 inserted lines, and
// the server refusing what the facilities do not allow.
#include "AccountsFixture.h"

#include "accounting/accounts/GappedOrder.h"
#include "accounting/accounts/ui/CodeSetCDSFrames.h"
#include "accounting/accounts/ui/CodeSetDD_DM.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/QStringPrint.h"
#include "platform/ui/Menus.h"
#include "ui/framework/SimpleSelDlg.h"

namespace {

// Checks the numbering of lines first as a plain function and then through the editor of code
// sets. GapPlaceBefore takes the numbers in order and the index the new line goes before, and
// returns the line's number with the moves that make room, each an index and its new number. The
// CodeSets tests write sets with codeSet, open them with openEditor and compare shown, the lines
// in the client, with stored, the lines in the table. The two differ until ApplyUpdates has run.
TEST(GappedOrder, PlacesOfANewLine) {
  using Moves = std::vector<std::pair<int, int>>;
  // 1500 numbers without a gap, 1000 to 2499, so no place is found within the lines that may be
  // moved.
  std::vector<int> packed(1500);
  for (int i = 0; i < 1500; ++i)
    packed[size_t(i)] = 1000 + i;
  // Indexes 0 to 999 are packed and index 1000 lies far away. A line placed before index 1
  // therefore pushes 999 lines before it meets the wide gap.
  std::vector<int> roomAt999(packed.begin(), packed.begin() + 1000);
  roomAt999.push_back(900000);
  // An index equal to the count means the end. A gap is halved: between 1024 and 2048 comes 1536,
  // and before a first 1024 comes 512. Where there is no gap the lines are spread 32 apart: after
  // 1024 the new line gets 1056 and the old 1025 becomes 1088. If that reaches the end of the set,
  // the step is 1024, giving 2048 and 3072.
  const struct {
    const char* what;
    std::vector<int> numbers;
    int r;
    bool ok;
    int number;
    Moves moves;
  } cases[] = {
      {"the first line of an empty set", {}, 0, true, 1024, {}},
      {"the second at the end", {1024}, 1, true, 2048, {}},
      {"between the two", {1024, 2048}, 1, true, 1536, {}},
      {"before the first line", {1024, 2048}, 0, true, 512, {}},
      {"room within 32", {1024, 1025, 4096}, 1, true, 1056, {{1, 1088}}},
      {"room to the end, 1024 apart", {1024, 1025}, 1, true, 2048, {{1, 3072}}},
      {"before a first line numbered 1", {1, 2048}, 0, true, 32, {{0, 64}}},
      {"two lines numbered 0", {0, 0}, 1, true, 1024, {}},
      {"999 lines move at most", roomAt999, 1, true, 1032, {}},
      {"the 1000th line leaves no room", packed, 1, false, 0, {}},
  };
  for (const auto& c : cases) {
    const TGapPlace p = GapPlaceBefore(c.numbers, c.r);
    EXPECT_EQ(p.Ok, c.ok) << c.what;
    // When no place is found only Ok has a meaning here; the number and the moves are not
    // compared.
    if (!c.ok)
      continue;
    EXPECT_EQ(p.Number, c.number) << c.what;
    // An entry without listed moves is still compared if the result has fewer than five, so
    // unexpected small moves are noticed. The long list of the 999 lines is left to the checks
    // after the loop.
    if (!c.moves.empty() || p.Moves.size() < 5) {
      EXPECT_EQ(p.Moves, c.moves) << c.what;
    }
  }
  // The 999 lines passed before the one with room: 1000 + 32 * 2 ... in
  // their order.
  const TGapPlace p = GapPlaceBefore(roomAt999, 1);
  ASSERT_EQ(p.Moves.size(), 999u);
  // The new line takes 1032, so the line at index i gets 1000 + 32 * (i + 1): 1064 for index 1 and
  // 33000 for index 999, still below the 900000 that follows.
  EXPECT_EQ(p.Moves.front(), std::make_pair(1, 1000 + 64));
  EXPECT_EQ(p.Moves.back(), std::make_pair(999, 1000 + 32 * 1000));
}

class CodeSets : public AccountsTest {
 protected:
  // Either window may be open when a test ends, so both are freed here; tests that free the editor
  // themselves set it to nullptr.
  void TearDown() override {
    if (editor)
      editor->Free();
    editor = nullptr;
    if (list)
      list->Free();
    list = nullptr;
    AccountsTest::TearDown();
  }
  // Writes a set past the client. The key is read as the highest one just after the insertion, and
  // then also serves as the set's order.
  int codeSet(const char* name, std::initializer_list<std::pair<const char*, const char*>> lines) {
    conn->execute(QStringLiteral("insert into _DetCodeSets (dcs_Name, dcs_Order) values (?, 0)"),
                  {DbValue(QString::fromUtf8(name))});
    const int key = number(QStringLiteral("select max(dcs_Key) from _DetCodeSets"));
    conn->execute(QStringLiteral("update _DetCodeSets set dcs_Order = dcs_Key where dcs_Key = ?"), {DbValue(key)});
    // Lines are numbered 1000, 2000 and so on, not in the editor's steps of 1024, so the tests can
    // tell untouched numbers from ones the client gave.
    int order = 0;
    for (const auto& [pattern, desc] : lines)
      conn->execute(QStringLiteral("insert into _DetCodeSetLines (dcsl_SetKey, dcsl_SrchStr, dcsl_Desc, dcsl_Order) "
                                   "values (?, ?, ?, ?)"),
                    {DbValue(key), DbValue(QString::fromUtf8(pattern)), DbValue(QString::fromUtf8(desc)),
                     DbValue(order += 1000)});
    return key;
  }
  // "pattern desc order" of the stored lines of a code set, in order.
  QStringList stored(int key) {
    return column(QStringLiteral("select dcsl_SrchStr || ' ' || dcsl_Desc || ' ' || cast(dcsl_Order as varchar(10)) "
                                 "from _DetCodeSetLines where dcsl_SetKey = ? order by dcsl_Order"),
                  {DbValue(key)});
  }
  // Walks the editor's dataset and leaves the cursor at the end, so a test that needs a certain
  // line must go to it again afterwards.
  QStringList shown() {
    QStringList out;
    TOrvaCDS* l = editor->LinesCDS();
    for (l->First(); !l->Eof(); l->Next())
      out << l->FieldByName(QStringLiteral("dcsl_SrchStr"))->AsString() + QLatin1Char(' ') +
                 l->FieldByName(QStringLiteral("dcsl_Desc"))->AsString() + QLatin1Char(' ') +
                 l->FieldByName(QStringLiteral("dcsl_Order"))->AsString();
    return out;
  }
  // A key of 0 or less means a new set. The flag given to the constructor has to agree with the
  // open call that follows. The editor is stored before it is opened, so TearDown frees it even if
  // opening throws.
  void openEditor(int key) {
    editor = Create<TDetCodeSetLinesCDSFrame>(nullptr, key <= 0);
    if (key > 0)
      editor->OpenSet(key);
    else
      editor->OpenNewSet();
  }
  // Fills and posts the current line, which has to be in insertion already through InsertLine or
  // AppendLine.
  void typeLine(const char* pattern, const char* desc) {
    TOrvaCDS* l = editor->LinesCDS();
    l->FieldByName(QStringLiteral("dcsl_SrchStr"))->SetAsString(QString::fromUtf8(pattern));
    l->FieldByName(QStringLiteral("dcsl_Desc"))->SetAsString(QString::fromUtf8(desc));
    l->Post();
  }
  TCodeSetLinesCDSFrame* editor = nullptr;
  TCodeSetListCDSFrame* list = nullptr;
};

TEST_P(CodeSets, ANewCodeSetWithLinesCopiedFromAnotherIsSavedAndReadBack) {
  const int source = codeSet("منبع", {{"11%", "گروه يازده"}, {"12__", "چهار رقمي دوازده"}});
  openEditor(0);
  editor->DynCDS->Edit();
  editor->DynCDS->FieldByName(QStringLiteral("dcs_Name"))->SetAsString(QStringLiteral("مقصد"));
  editor->DynCDS->Post();
  {
    // The simple dialog lists the code sets; the source is chosen.
    ModalSteps steps;
    // The step runs while the dialog is open and gets its form; the cast makes sure it is the
    // simple dialog before a value is chosen and the dialog closed with OK.
    steps.Then([source](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSimpleSelDlg*>(f);
      ASSERT_TRUE(dlg);
      dlg->SelectValue(source);
      dlg->SetModalResult(mrOk);
    });
    editor->AppendOtherSet();
  }
  // A line typed before the second copied line, and one copied from the
  // line before the cursor.
  editor->LinesCDS()->Last();
  // The cursor is on the second copied line, 2048, so the new one goes halfway after 1024, at
  // 1536.
  editor->InsertLine();
  typeLine("1101", "يك حساب");
  // Copies the line above the typed one, 11%, and places the copy between the two: (1024 + 1536) /
  // 2 = 1280. It stays unposted until the next statement.
  editor->CopyPrevLine();
  editor->LinesCDS()->Post();
  // The copied lines carry 1024 and 2048, not the 1000 and 2000 of their source: they are numbered
  // as new lines of this set.
  EXPECT_EQ(shown(), (QStringList{"11% گروه يازده 1024", "11% گروه يازده 1280", "1101 يك حساب 1536",
                                  "12__ چهار رقمي دوازده 2048"}));
  ASSERT_TRUE(editor->ApplyUpdates());
  // Once saved, the window treats the set as an existing one, and SetKey gives the key it
  // received.
  EXPECT_FALSE(editor->NewSetMode);
  const int key = editor->SetKey();
  ASSERT_GT(key, source);
  // A code set written without an order is placed by its key.
  EXPECT_EQ(number(QStringLiteral("select dcs_Order from _DetCodeSets where dcs_Key = ?"), {DbValue(key)}), key);
  const QStringList expected{"11% گروه يازده 1024", "11% گروه يازده 1280", "1101 يك حساب 1536",
                             "12__ چهار رقمي دوازده 2048"};
  EXPECT_EQ(stored(key), expected);
  // The editor is closed and opened again, so the next comparison reads the database and not what
  // was left in memory.
  editor->Free();
  editor = nullptr;
  openEditor(key);
  EXPECT_EQ(shown(), expected);
  // The source is untouched.
  EXPECT_EQ(stored(source), (QStringList{"11% گروه يازده 1000", "12__ چهار رقمي دوازده 2000"}));
}

TEST_P(CodeSets, AnExistingCodeSetMayNotAppendItself) {
  const int key = codeSet("خود", {{"1%", "يك"}});
  openEditor(key);
  ModalSteps steps;
  // Two steps in the order they occur: the dialog where the set's own key is chosen, then the
  // message that refuses it.
  steps
      .Then([key](TCustomForm* f) {
        auto* dlg = dynamic_cast<TSimpleSelDlg*>(f);
        ASSERT_TRUE(dlg);
        dlg->SelectValue(key);
        dlg->SetModalResult(mrOk);
      })
      .Answer(mrOk);
  editor->AppendOtherSet();
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SCodeSetDiffSet)});
  EXPECT_EQ(shown(), QStringList{"1% يك 1000"});
}

TEST_P(CodeSets, MovingAndReorderingRenumberInTheClient) {
  const int key = codeSet("ترتيب", {{"2%", "دو"}, {"1%", "يك"}, {"3%", "سه"}});
  openEditor(key);
  // The second line up: the two exchange their numbers, the third stays.
  editor->LinesCDS()->SetRecNo(2);
  // The first two lines swap places but the numbers 1000 and 2000 stay where they were, so only
  // two lines change.
  editor->MoveLine(true);
  EXPECT_EQ(shown(), (QStringList{"1% يك 1000", "2% دو 2000", "3% سه 3000"}));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The move has just brought the patterns into order, so there is nothing to renumber and only
    // a message appears.
    editor->ReorderLines(TCodeSetLinesCDSFrame::ByPattern);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SCodeSetAlreadyOrdered)});
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(editor->mi_OrderByDesc);
    editor->mi_OrderByDesc->Click();
  }
  // By description: دو, سه, يك.
  EXPECT_EQ(shown(), (QStringList{"2% دو 1024", "3% سه 2048", "1% يك 3072"}));
  // Until here the new numbers exist only in the client; the comparison after it reads the table.
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(key), (QStringList{"2% دو 1024", "3% سه 2048", "1% يك 3072"}));
}

TEST_P(CodeSets, MoreThan100InsertedLinesAreReadBackAfterTheSave) {
  // One count on each side of the limit: 100 lines must not ask for the re-read, 101 must.
  for (int lines : {100, 101}) {
    const int key = codeSet("بزرگ", {});
    openEditor(key);
    for (int i = 0; i < lines; ++i) {
      editor->AppendLine();
      // The temporary byte array lives until the call returns, and typeLine copies the text into
      // the field before that.
      typeLine(QStringLiteral("%1%").arg(i).toUtf8().constData(), "سطر");
    }
    ASSERT_TRUE(editor->ApplyUpdates());
    EXPECT_EQ(editor->RereadSent(), lines > 100) << lines;
    EXPECT_EQ(stored(key).size(), lines);
    // The count is the same with and without the re-read, so reading back neither doubles nor
    // loses lines.
    EXPECT_EQ(editor->LinesCDS()->RecordCount(), lines);
    editor->Free();
    editor = nullptr;
  }
}

TEST_P(CodeSets, TheServerRefusesWhatTheFacilitiesDoNotAllow) {
  const int key = codeSet("حذف نشدني", {{"1%", "يك"}});
  list = Create<TDetCodeSetListCDSFrame>(nullptr, false);
  list->OpenData();
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("dcs_Key"), key));
  // The client's own check is passed by: the server judges the delete.
  withoutFacilities({270});
  // The handler stays removed for the rest of the test, which is why the last delete needs no
  // scripted answer.
  list->DynCDS->BeforeDelete = nullptr;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The server's refusal arrives as a message box and not as an exception, so it has to be
    // answered.
    list->DynCDS->Delete();
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _DetCodeSets where dcs_Key = ?"), {DbValue(key)}), 1);
  EXPECT_EQ(stored(key).size(), 1);
  // Without 269 the code set is not even read.
  withoutFacilities({269});
  EXPECT_THROW(openEditor(key), Exception);
  // With 270 the delete goes through, the lines with it.
  withoutFacilities({});
  // The list is read again so that the set, still stored after the refused delete, can be located
  // and deleted once more.
  list->RefreshData(true);
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("dcs_Key"), key));
  list->DynCDS->Delete();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _DetCodeSets where dcs_Key = ?"), {DbValue(key)}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _DetCodeSetLines where dcsl_SetKey = ?"), {DbValue(key)}), 0);
}

TEST_P(CodeSets, TheEntryPointsNeedTheDefiningFacility) {
  withoutFacilities({267, 269});
  int key = 0;
  for (bool detail : {false, true}) {
    ModalSteps steps;
    steps.Answer(mrOk);
    // Each entry point shows one message and aborts before a selection is offered; a selection
    // dialog would add a step that is not scripted.
    EXPECT_THROW(detail ? SelectDetCodeSet(key) : SelectAccCodeSet(key), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
}

TEST_P(CodeSets, AStoredFormReplacesTheEditorsBuiltInOne) {
  // Each form kind belongs to one editor, 193 to account sets and 194 to detail sets, so a mix-up
  // between the two would show in ZfdNum.
  for (const auto& [kind, details] : {std::pair{193, false}, std::pair{194, true}}) {
    const int num = storedForm(kind);
    // The two editors are sibling types, so one pointer is cast to their common base to give the
    // conditional expression a single type.
    TCodeSetLinesCDSFrame* f =
        details ? static_cast<TCodeSetLinesCDSFrame*>(Create<TDetCodeSetLinesCDSFrame>(nullptr, true))
                : Create<TAccCodeSetLinesCDSFrame>(nullptr, true);
    EXPECT_EQ(f->ZfdNum(), num) << kind;
    f->OpenNewSet();
    EXPECT_TRUE(f->FormDefLoaded) << kind;
    EXPECT_TRUE(showsStoredForm(f)) << kind;
    f->Free();
  }
}

TEST_P(CodeSets, ThePatternsEllipsisOpensThePickerAtItsCodeAndTakesTheChosenOne) {
  // Four digits for the children turn number 1 into 0001, so the accounts get the codes 90001 and
  // 90002 under group 9.
  const int group = account({{"acc_num", 9}, {"acc_name", "گروه"}, {"acc_childrendigitcount", 4}});
  for (int i = 1; i <= 2; ++i)
    account({{"acc_parentkey", group}, {"acc_num", i}, {"acc_name", QStringLiteral("n%1").arg(i)}});
  editor = Create<TAccCodeSetLinesCDSFrame>(nullptr, true);
  editor->OpenNewSet();
  TOrvaCDS* l = editor->LinesCDS();
  l->Append();
  // Wildcards are no code characters: the picker opens at what is left.
  l->FieldByName(QStringLiteral("acsl_SrchStr"))->SetAsString(QStringLiteral("9000*1"));
  l->FieldByName(QStringLiteral("acsl_Desc"))->SetAsString(QStringLiteral("line"));
  // Posted first, so that the editing state checked later can only come from the button's handler.
  l->Post();
  // The handler is called with the grid's column, as a click would do, so the column is searched
  // by its field name.
  TColumn* column = nullptr;
  for (int i = 0; i < editor->dbg_Lines->Columns()->Count(); ++i)
    if (editor->dbg_Lines->Columns()->Items(i)->FieldName() == QLatin1String("acsl_SrchStr"))
      column = editor->dbg_Lines->Columns()->Items(i);
  ASSERT_TRUE(column);
  QString shownAt;
  {
    ModalSteps steps;
    steps.Then([&shownAt](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectByTreeDlg*>(f);
      ASSERT_TRUE(dlg);
      // Noted before the jump below, which moves the selection away from the place the picker
      // opened at.
      if (dlg->TreeFrame()->SelectedNode())
        shownAt = dlg->TreeFrame()->SelectedNode()->Code;
      dlg->TreeFrame()->JumpToCode(QStringLiteral("90002"), false);
      dlg->btn_OK->Click();
    });
    CodeSetDD_DM->acsl_SrchStrEditBtnClick(column);
  }
  // The pattern 9000*1 without its wildcard is 90001, which is the first account.
  EXPECT_EQ(shownAt, QStringLiteral("90001"));
  // The handler puts the line into editing and writes the chosen code, but leaves the posting to
  // the user.
  EXPECT_EQ(l->State(), TDataSetState::dsEdit);
  EXPECT_EQ(l->FieldByName(QStringLiteral("acsl_SrchStr"))->AsString(), QStringLiteral("90002"));
  // Cancelled, the line keeps its pattern.
  l->Cancel();
  {
    ModalSteps steps;
    // The Cancel above has already brought back 9000*1, so this run starts from the stored pattern
    // and must leave it alone.
    steps.Answer(mrCancel);
    CodeSetDD_DM->acsl_SrchStrEditBtnClick(column);
  }
  EXPECT_EQ(l->FieldByName(QStringLiteral("acsl_SrchStr"))->AsString(), QStringLiteral("9000*1"));
}

// Only the parameterised tests need this; the GappedOrder test uses no database and runs once.
VIVUR_ACC_ROADS(CodeSets);

}  // namespace
