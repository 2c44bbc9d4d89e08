// Saving, cancelling and deleting vouchers in the editor, on both backends,
// in process and over vivur-server: a new voucher and its numbers, the
// checks before a save, the local renumbering and the server's reorder of
// long vouchers with the re-read flag of the apply, a reorder that fails
// after the save, dropping changes, and deleting from viewing mode.
#include "EditorFixture.h"

#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"

namespace {

// Each test builds an editor with watch, presses key 120 to start editing, changes the header or
// lines, then saves, cancels or deletes and compares the editor with what conn reads from the
// database. Two hooks report what happened in between: the stale-lists callback counts completed
// saves and deletes, and the wrapped apply handler records each request. The tests run in sequence
// on one editor pointer, so a test that opens several vouchers frees each editor before watching
// the next.
class VoucherSave : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The hook is a static member of the editor class, so it catches the save of whichever editor
    // the test has open. It runs after the voucher is stored but before a reorder by the server,
    // and that gap is where afterSave can change the conditions.
    TUpdateArtFrame::MarkArtListsStale = [this] {
      ++staleMarks;
      if (afterSave)
        afterSave();
    };
  }
  void TearDown() override {
    // The lambda holds this fixture's address. It is cleared before the base class tears down, or
    // a later save in the same process would call into a destroyed test.
    TUpdateArtFrame::MarkArtListsStale = nullptr;
    EditorTest::TearDown();
  }
  // The editor on a voucher, with the CWRAU of each apply it sends recorded
  // ("" when the request has none).
  TTestEditor* watch(int key) {
    editor = make(userDept());
    QString desc = QStringLiteral("art_Desc");
    // The field is requested before SetArtKey opens the voucher, so the data set definition
    // already includes it when the header is read. setHeader and the checks on a cancelled edit
    // look it up by name.
    editor->DynCDS->GetDataSetDef(nullptr)->UseField(desc, nullptr, QString());
    editor->SetArtKey(key);
    cwrau.clear();
    // The capture copies the editor's own handler before the assignment replaces it. Reading the
    // member inside the lambda instead would make the handler call itself without end.
    editor->DynCDS->OrvaBeforeApplyUpdates = [this, own = editor->DynCDS->OrvaBeforeApplyUpdates](TOrvaCDS* s,
                                                                                                  TDOMDocument& req) {
      // The editor's handler runs first, so the attribute is read from the request as that handler
      // leaves it.
      own(s, req);
      // One entry is added per apply even when the attribute is absent, so the size counts the
      // requests. An empty list means nothing was sent, a list with one empty string means one
      // ordinary apply, and "1" means the apply asked for no values back.
      cwrau << req.selectSingleNode(QStringLiteral("//DD")).getAttribute(QStringLiteral("CWRAU"));
    };
    return editor;
  }
  // Amounts are whole currency units, while the raw SQL in these tests stores one unit as 10000. A
  // zero amount is left unset, and the post turns the null into 0. Post also runs the line checks,
  // so a line they refuse raises here and not at the save.
  void addLine(int account, int deb, int cre) {
    rows()->Append();
    rows()->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(account);
    if (deb)
      rows()->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency(deb));
    if (cre)
      rows()->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(Currency(cre));
    rows()->Post();
  }
  // The change stays in the editor's data set until ApplyUpdates sends it. The data set is
  // read-only while viewing, so the editor must be in editing mode first.
  void setHeader(const char* name, const QVariant& v) {
    editor->DynCDS->Edit();
    editor->DynCDS->FieldByName(QString::fromLatin1(name))->SetValue(v);
    editor->DynCDS->Post();
  }
  // Whether the stored lines run debit first, each group in its old order.
  bool storedDebitFirst(int art) {
    // Counts the pairs in which a debit line has a higher order than a credit line. Debits at 1024
    // and 2048 with a credit at 3072 give 0 and so true; a credit at 1024 before a debit at 2048
    // gives one pair and so false. A voucher with lines on one side only has no pairs and also
    // gives true.
    return number(
               QStringLiteral("select count(*) from _Transes d, _Transes c where d.tr_ArtKey = ? and c.tr_ArtKey = ? "
                              "and d.tr_Deb > 0 and c.tr_Cre > 0 and d.tr_Order > c.tr_Order"),
               {DbValue(art), DbValue(art)}) == 0;
  }
  int storedLines(int art) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)});
  }
  QString storedDesc(int art) {
    return conn->scalar(QStringLiteral("select art_Desc from _Arts where art_Key = ?"), {DbValue(art)}).toString();
  }

  // Runs over the whole test. Unlike cwrau it is not reset by watch, so the single mark expected
  // after a delete also shows that the refused deletes before it marked nothing.
  int staleMarks = 0;
  // Empty unless a test sets it, which is why the hook checks it before calling.
  std::function<void()> afterSave;
  QStringList cwrau;
};

TEST_P(VoucherSave, NewVoucherIsSavedAndShowsItsNumbers) {
  const int shown = artOf(1, userDept(), fyDay(10));
  const int acc2 = account({{"acc_num", 2}, {"acc_name", "bank"}});
  // Makes the new voucher operational, state 1. It must therefore balance before it can be saved,
  // and it is stored with a checker number.
  app->SysInf().NewArtsOperational = true;
  watch(shown);
  {
    ModalSteps steps;
    editor->NewArt(false, fyDay(20));
  }
  ASSERT_TRUE(editor->IsNewArt());
  // A debit of 3 against credits of 1 and 2 balances the voucher; an operational one that does not
  // balance is refused with SArtUnbalanced.
  addLine(acc, 3, 0);
  addLine(acc2, 0, 1);
  addLine(acc2, 0, 2);
  {
    ModalSteps steps;
    // The only message expected is the one giving the assigned numbers. The expected text is built
    // from the stored row, so it also proves that the editor learned its real key from the save.
    steps.Answer(mrOk);
    editor->mi_Save->Click();
    ASSERT_EQ(steps.Messages.size(), 1);
    const int key = editor->ArtKey;
    ASSERT_GT(key, 0);
    const int num = number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(key)});
    const int inDept = number(QStringLiteral("select art_NumInDept from _Arts where art_Key = ?"), {DbValue(key)});
    EXPECT_GT(num, 0);
    EXPECT_EQ(steps.Messages[0], FormatV(u8(SArtNewNumbers), num, inDept, key, app->ArtKeyToBaseNum(key)));
  }
  const int key = editor->ArtKey;
  EXPECT_FALSE(editor->IsNewArt());
  EXPECT_FALSE(editor->Editing());
  EXPECT_EQ(staleMarks, 1);
  EXPECT_EQ(cwrau, QStringList{QString()}) << "three lines are not re-read";
  std::vector<int> stored;
  auto cur = conn->query(QStringLiteral("select tr_Order from _Transes where tr_ArtKey = ? order by tr_Order"),
                         {DbValue(key)});
  while (cur->next())
    stored.push_back(cur->value(0).toInt());
  // The cursor is released before conn is used for further statements.
  cur.reset();
  EXPECT_EQ(stored, (std::vector<int>{1024, 2048, 3072}));
  EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(key)}), 1);
  EXPECT_EQ(number(QStringLiteral("select art_CheckerNum from _Arts where art_Key = ?"), {DbValue(key)}),
            app->GetUserNum())
      << "an operational voucher carries its checker";
  EXPECT_EQ(orders(), (std::vector<int>{1024, 2048, 3072})) << "the editor shows the stored lines";

  // Unchanged, a save sends nothing.
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The save ends with EAbort after its message instead of returning false, and the request
    // count below stays at 1.
    EXPECT_THROW(editor->ApplyUpdates(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{u8(SArtNoChanges)});
  }
  EXPECT_EQ(cwrau.size(), 1);
  // A changed description keeps the numbers: no message, the next version.
  setHeader("art_Desc", QStringLiteral("changed"));
  {
    ModalSteps steps;
    EXPECT_TRUE(editor->ApplyUpdates());
  }
  EXPECT_EQ(storedDesc(key), QStringLiteral("changed"));
  // A new voucher starts at version 1 and this is its first later save, so the stored version is
  // 2.
  EXPECT_EQ(number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(key)}), 2);
  EXPECT_FALSE(editor->Editing());
  EXPECT_TRUE(lockFreeFor(second(), key));

  // Save and new starts the next voucher once the save is through.
  press(editor, 120);
  setHeader("art_Desc", QStringLiteral("again"));
  {
    ModalSteps steps;
    // No answer is queued, because the description alone changed and the numbers stay as they
    // were.
    editor->mi_SaveAndNew->Click();
  }
  EXPECT_EQ(storedDesc(key), QStringLiteral("again"));
  EXPECT_TRUE(editor->IsNewArt());
  // The header dialog has appeared once for each new voucher: first for the one started by NewArt
  // above, then for the one started after this save.
  EXPECT_EQ(editor->HeaderDlg()->Shown, 2);
  // Cancelling the new voucher shows the saved one again.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // Nothing of the new voucher was stored, so the editor goes back to the voucher shown before
    // it, with its three lines and in viewing mode.
    EXPECT_TRUE(editor->CancelUpdates(false));
    EXPECT_EQ(steps.Messages, QStringList{u8(SCancelUpdatesQuestion)});
  }
  EXPECT_FALSE(editor->IsNewArt());
  EXPECT_FALSE(editor->Editing());
  EXPECT_EQ(editor->ArtKey, key);
  EXPECT_EQ(rows()->RecordCount(), 3);
}

TEST_P(VoucherSave, ChecksBeforeTheSave) {
  struct Case {
    const char* Name;
    int State;
    bool EmptyDrafts;
    std::vector<std::pair<int, int>> Lines;  // debit, credit
    const char* Refusal;                     // raised; null: saved
    // mrNone means that no question is expected, so no answer is queued and the messages are not
    // compared.
    TModalResult EmptyAnswer = mrNone;       // the empty-voucher question, when asked
  };
  const std::vector<Case> cases = {
      {"unbalanced operational", 1, false, {{5, 0}, {0, 4}}, SArtUnbalanced},
      {"unbalanced draft", 0, false, {{5, 0}, {0, 4}}, nullptr},
      {"empty operational", 1, true, {}, SArtEmptyNotSaved},
      {"empty draft without AEDA", 0, false, {}, SArtEmptyNotSaved},
      {"empty draft, answered No", 0, true, {}, nullptr, mrNo},
      {"empty draft, answered Yes", 0, true, {}, nullptr, mrYes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const int art = artOf(c.State, userDept());
    // The editor asks with its copy of the setting; the server decides
    // with the stored one.
    app->SysInf().AllowEmptyDraftArts = c.EmptyDrafts;
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_AllowEmptyDraftArts = ?"), {DbValue(c.EmptyDrafts ? 1 : 0)});
    watch(art);
    press(editor, 120);
    for (auto [deb, cre] : c.Lines)
      addLine(acc, deb, cre);
    // Gives every case a pending change, since a save without changes stops at SArtNoChanges. It
    // also lets the stored description tell a completed save from a refused one.
    setHeader("art_Desc", QStringLiteral("edited"));
    {
      ModalSteps steps;
      if (c.EmptyAnswer != mrNone)
        steps.Answer(c.EmptyAnswer);
      if (c.Refusal) {
        try {
          editor->ApplyUpdates();
          ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
          EXPECT_EQ(e.message(), u8(c.Refusal));
        }
      } else if (c.EmptyAnswer == mrNo) {
        // Answering No is the user's choice and not a broken rule, so it ends in EAbort, while the
        // refusals above carry a message in the exception.
        EXPECT_THROW(editor->ApplyUpdates(), EAbort);
      } else {
        EXPECT_TRUE(editor->ApplyUpdates());
      }
      if (c.EmptyAnswer != mrNone) {
        EXPECT_EQ(steps.Messages, QStringList{u8(SArtEmptyQuestion)});
      }
    }
    // A null Refusal alone does not mean saved: the empty draft answered No has none and still
    // stores nothing.
    const bool saved = !c.Refusal && c.EmptyAnswer != mrNo;
    EXPECT_EQ(storedDesc(art), saved ? QStringLiteral("edited") : QStringLiteral("voucher %1").arg(nums));
    EXPECT_EQ(storedLines(art), saved ? int(c.Lines.size()) : 0);
    EXPECT_EQ(editor->Editing(), !saved) << "a refused save keeps editing";
    EXPECT_TRUE(cwrau.isEmpty() == !saved) << "nothing is sent before the checks pass";
    // A refused save leaves the editor in editing mode, so that mode is ended before the editor is
    // freed and the next case starts afresh.
    if (editor->Editing())
      editor->EndEdit();
    editor->Free();
    editor = nullptr;
  }
}

TEST_P(VoucherSave, DatesCheckedBeforeTheSave) {
  const int art = artOf(0, userDept(), fyDay(40));
  lines(art, acc, 2);
  artOf(0, userDept(), fyDay(60));  // the last voucher of the module and department
  struct Case {
    const char* Name;
    bool With102;
    int Day;
    QString Message;
  };
  const QString last = app->SysInf().DateToText(fyDay(60));
  const std::vector<Case> cases = {
      {"before the last date without 102", false, 30, FormatV(u8(SArtBeforeLastDate), last)},
      {"before the last date with 102", true, 30, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Restores all the rights, since the previous case may have taken 102 away and opening and
    // changing the date must succeed in both cases.
    withoutFacilities({});
    watch(art);
    press(editor, 120);
    setHeader("art_Date", fyDay(c.Day));
    // The right is removed only after the new date is in the data set, so the refusal comes from
    // the check in ApplyUpdates and not from an earlier step.
    if (!c.With102)
      withoutFacilities({102});
    {
      ModalSteps steps;
      if (!c.Message.isEmpty()) {
        steps.Answer(mrOk);
        EXPECT_THROW(editor->ApplyUpdates(), EAbort);
        EXPECT_EQ(steps.Messages, QStringList{c.Message});
      } else {
        steps.Answer(mrOk);  // the numbers, the date having changed
        EXPECT_TRUE(editor->ApplyUpdates());
        EXPECT_EQ(steps.Messages.size(), 1);
      }
    }
    // Converting to int drops the time of day and compares whole days. The refused case leaves day
    // 40 in the database, so the second case still starts from there and ends at day 30.
    EXPECT_EQ(
        int(conn->scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)}).toDateTime()),
        int(fyDay(c.Message.isEmpty() ? c.Day : 40)));
    if (editor->Editing())
      editor->EndEdit();
    editor->Free();
    editor = nullptr;
  }
}

TEST_P(VoucherSave, LongVouchersAreOrderedDebitFirst) {
  app->SysInf().FinalizeArtOrder = true;
  struct Case {
    int Lines;
    const char* Cwrau;  // what the apply carried
  };
  // The two sizes sit on either side of the limit for ordering in the editor. With 600 lines the
  // editor renumbers them itself and the apply is an ordinary one. With 601 the apply carries "1",
  // the server reorders the stored lines, and the editor reads the voucher again.
  for (const Case& c : {Case{600, ""}, Case{601, "1"}}) {
    SCOPED_TRACE(c.Lines);
    const int art = artOf(0, userDept());
    creditsFirst(art, c.Lines);
    watch(art);
    press(editor, 120);
    ASSERT_EQ(rows()->RecordCount(), c.Lines);
    setHeader("art_Desc", QStringLiteral("ordered"));
    {
      ModalSteps steps;
      EXPECT_TRUE(editor->ApplyUpdates());
    }
    EXPECT_EQ(cwrau, QStringList{QString::fromLatin1(c.Cwrau)});
    EXPECT_TRUE(storedDebitFirst(art));
    EXPECT_EQ(storedLines(art), c.Lines);
    EXPECT_EQ(storedDesc(art), QStringLiteral("ordered"));
    // The editor shows the lines as stored: debit first.
    rows()->First();
    EXPECT_GT(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency());
    rows()->Last();
    EXPECT_GT(rows()->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency(), Currency());
    EXPECT_FALSE(editor->Editing());
    editor->Free();
    editor = nullptr;
  }
}

// A line moved in a voucher just opened for editing changes places on the
// screen at once, so a second press moves it on; the save keeps what is shown.
TEST_P(VoucherSave, MovedLinesShowAtOnceAndAreSavedAsShown) {
  app->SysInf().FinalizeArtOrder = false;  // a save that sorts debit first would hide the moves
  const int art = artOf(0, userDept());
  const int acc2 = account({{"acc_num", 2}, {"acc_name", "bank"}});
  const int acc3 = account({{"acc_num", 3}, {"acc_name", "fund"}});
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values "
                               "(?, 1024, ?, 10000, 0), (?, 2048, ?, 20000, 0), (?, 3072, ?, 30000, 0)"),
                {DbValue(art), DbValue(acc), DbValue(art), DbValue(acc2), DbValue(art), DbValue(acc3)});
  // Reads the rows in the order the editor shows them. The walk moves the cursor to the end, so
  // the bookmark puts it back; otherwise the RecNo checks and the next button press would act on
  // the wrong line.
  auto shown = [&] {
    std::vector<int> v;
    const TBookmark here = rows()->GetBookmark();
    for (rows()->First(); !rows()->Eof(); rows()->Next())
      v.push_back(rows()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger());
    rows()->GotoBookmark(here);
    return v;
  };
  // Reads the same accounts from the database by tr_Order, so what is on screen and what is stored
  // can be compared directly.
  auto stored = [&] {
    std::vector<int> v;
    DbCommand q(*conn, QStringLiteral("select tr_AccKey from _Transes where tr_ArtKey = ? order by tr_Order"));
    q.bind(0, DbValue(art));
    for (auto c = q.open(); c->next();)
      v.push_back(int(c->value(0).toInt64()));
    return v;
  };
  watch(art);
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  rows()->Last();
  // Refreshes the buttons for the current line. It is repeated after each move because whether a
  // line can go up or down depends on where it now stands.
  editor->InitiateAction();
  editor->btn_ArtLineUp->Click();
  EXPECT_EQ(shown(), (std::vector<int>{acc, acc3, acc2}));
  EXPECT_EQ(rows()->RecNo(), 2) << "the cursor stays on the moved line";
  editor->InitiateAction();
  editor->btn_ArtLineUp->Click();
  EXPECT_EQ(shown(), (std::vector<int>{acc3, acc, acc2}));
  EXPECT_EQ(rows()->RecNo(), 1);
  // A move swaps the order values of two neighbouring lines, so the set of values stays the same
  // and only the accounts behind them change.
  EXPECT_EQ(orders(), (std::vector<int>{1024, 2048, 3072}));
  editor->InitiateAction();
  EXPECT_FALSE(editor->btn_ArtLineUp->Enabled()) << "the first line cannot go up";
  editor->btn_ArtLineDown->Click();
  EXPECT_EQ(shown(), (std::vector<int>{acc, acc3, acc2}));
  {
    ModalSteps steps;
    EXPECT_TRUE(editor->ApplyUpdates());
  }
  EXPECT_EQ(stored(), (std::vector<int>{acc, acc3, acc2}));
  EXPECT_EQ(shown(), (std::vector<int>{acc, acc3, acc2})) << "read back as saved";
}

// What the server refuses of a whole save reaches the user as the rule's
// sentence, not as the rule's name.
TEST_P(VoucherSave, ARefusedSaveIsToldInPersian) {
  const int art = artOf(0, userDept());
  linesWithOrders(art, {1024});
  watch(art);
  press(editor, 120);
  setHeader("art_Desc", QStringLiteral("changed"));
  // Verified by someone else meanwhile.
  conn->execute(QStringLiteral("update _Arts set art_State = 2 where art_Key = ?"), {DbValue(art)});
  // The update above changed the state behind the editor's back, so the editor still holds a draft
  // and its own checks pass. The refusal can only come from the server, and its text must arrive
  // unchanged.
  try {
    editor->ApplyUpdates();
    ADD_FAILURE() << "saved over a verified voucher";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u8("اين سند در وضعيت \"تاييد شده\" قرار دارد و قابل اصلاح نيست."));
  }
  EXPECT_EQ(storedDesc(art), QStringLiteral("voucher %1").arg(nums));
}

// The server's sort of a long voucher saves the changes first, asking the
// server not to send its values back, since the sort reads the voucher again.
TEST_P(VoucherSave, ASaveBeforeAServerSortLeavesTheReadToTheSort) {
  const int art = artOf(0, userDept());
  creditsFirst(art, 601);
  watch(art);
  press(editor, 120);
  setHeader("art_Desc", QStringLiteral("saved first"));
  // A line is changed as well as the header, so the test shows that the save before the sort
  // covers both.
  rows()->Last();
  rows()->Edit();
  rows()->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("line saved first"));
  rows()->Post();
  {
    ModalSteps steps;
    // The first Yes confirms the sort and the second accepts that the server does it, because 601
    // lines are over the local limit.
    steps.Answer(mrYes).Answer(mrYes);
    editor->mi_ArtOrderByIsCre->Click();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[1], FormatV(u8(SArtServerSortQuestion), ArtLocalOrderLimit));
  }
  EXPECT_EQ(cwrau, QStringList{QStringLiteral("1")});
  EXPECT_EQ(storedDesc(art), QStringLiteral("saved first"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = ?"),
                   {DbValue(art), DbValue(QStringLiteral("line saved first"))}),
            1);
  EXPECT_TRUE(storedDebitFirst(art));
  EXPECT_TRUE(editor->Editing()) << "the save before the sort keeps editing";
  // An ordinary save would have freed the lock. Here editing goes on, so another session must
  // still be kept out.
  EXPECT_FALSE(lockFreeFor(second(), art));
  rows()->First();
  EXPECT_GT(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency()) << "read again after the sort";
}

// The save succeeds, the stale-lists hook then takes the rights away, and the reorder that follows
// is refused. The exception reaches the caller, but the save cannot be undone, so the editor must
// leave editing, drop its pending changes and free the lock as after a normal save.
TEST_P(VoucherSave, AFailedReorderLeavesTheSavedVoucherShownAndUnlocked) {
  app->SysInf().FinalizeArtOrder = true;
  const int art = artOf(0, userDept());
  creditsFirst(art, 601);
  watch(art);
  press(editor, 120);
  setHeader("art_Desc", QStringLiteral("saved"));
  // The rights of the reorder are gone once the voucher is saved.
  afterSave = [this] { withoutFacilities({102, 103, 104}); };
  {
    ModalSteps steps;
    EXPECT_THROW(editor->ApplyUpdates(), Exception);
  }
  EXPECT_EQ(storedDesc(art), QStringLiteral("saved"));
  EXPECT_FALSE(editor->Editing());
  EXPECT_FALSE(editor->btn_EditArt->Down());
  EXPECT_EQ(editor->DynCDS->ChangeCount(), 0);
  // The apply for a long voucher brings no values back, so the editor can match the stored version
  // only by reading the voucher again after the failure.
  EXPECT_EQ(editor->DynCDS->GetFieldInt(QStringLiteral("art_Version")),
            number(QStringLiteral("select art_Version from _Arts where art_Key = ?"), {DbValue(art)}))
      << "the editor shows the voucher as stored";
  EXPECT_TRUE(lockFreeFor(second(), art));
}

TEST_P(VoucherSave, CancellingDropsTheChanges) {
  const int art = artOf(0, userDept());
  watch(art);
  press(editor, 120);
  setHeader("art_Desc", QStringLiteral("dropped"));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // No returns false and leaves both the editing mode and the pending change in place, so the
    // same change can be cancelled again below.
    EXPECT_FALSE(editor->CancelUpdates(false));
  }
  EXPECT_TRUE(editor->Editing());
  EXPECT_GT(editor->DynCDS->ChangeCount(), 0);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(editor->CancelUpdates(false));
  }
  EXPECT_FALSE(editor->Editing());
  EXPECT_EQ(editor->DynCDS->FieldByName(QStringLiteral("art_Desc"))->AsString(),
            QStringLiteral("voucher %1").arg(nums));
  EXPECT_TRUE(lockFreeFor(second(), art));
  EXPECT_TRUE(cwrau.isEmpty());
}

TEST_P(VoucherSave, DeletingFromViewing) {
  // Numbers 1 to 4; the voucher of number 3 is deleted.
  const int verified = artOf(2, userDept(), fyDay(10));
  artOf(0, userDept(), fyDay(11));
  const int middle = artOf(0, userDept(), fyDay(12)), last = artOf(0, userDept(), fyDay(13));
  lines(middle, acc, 4);
  // Refused: while editing, a verified voucher, another session's lock, No.
  watch(middle);
  press(editor, 120);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(editor->DeleteRecord());
    EXPECT_EQ(steps.Messages, QStringList{u8(SArtEditingNoDelete)});
  }
  editor->EndEdit();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(editor->DeleteRecord(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SArtConfirmDelete), 3)});
  }
  // Deleting from viewing works on a read-only data set. After No it must be read-only again with
  // no pending removal, or a later save could send the delete.
  EXPECT_TRUE(editor->DynCDS->ReadOnly);
  EXPECT_EQ(editor->DynCDS->ChangeCount(), 0);
  {
    // Within this block the second session is the current one and takes the lock. The block ends
    // before DeleteRecord, so the delete is tried by the first session against a lock it does not
    // hold.
    TActMngr::TUseApp use(*second());
    TActMngr::StartArtEdit(middle);
  }
  EXPECT_THROW(editor->DeleteRecord(), Exception);
  {
    // The lock is released by the session that took it, or the successful delete of the same
    // voucher further down would be refused too.
    TActMngr::TUseApp use(*second());
    TActMngr::EndArtEdit(middle);
  }
  editor->Free();
  editor = nullptr;
  watch(verified);
  try {
    editor->DeleteRecord();
    ADD_FAILURE() << "a verified voucher was deleted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), FormatV(u8(SArtStateNotDeletable), u8("تاييد شده")));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts")), 4);
  // watch emptied the list when it opened the verified voucher, so this covers that refusal alone;
  // the unchanged count of 4 covers all the refusals.
  EXPECT_TRUE(cwrau.isEmpty());
  editor->Free();
  editor = nullptr;

  // Deleted: the editor shows the voucher now holding the number.
  watch(middle);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(editor->DeleteRecord());
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u8(SArtConfirmDelete), 3)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ?"), {DbValue(middle)}), 0);
  EXPECT_EQ(storedLines(middle), 0);
  EXPECT_EQ(staleMarks, 1);
  EXPECT_EQ(cwrau, QStringList{QString()});
  // Renumbered, it holds number 3; else it is the nearest.
  EXPECT_EQ(editor->ArtKey, last);
  EXPECT_TRUE(editor->DynCDS->ReadOnly);
}

// A saved edit keeps the keys of the voucher's lines, so the mean-date
// worksheets that name them keep them; deleting the voucher takes its lines
// out of every worksheet.
TEST_P(VoucherSave, AnEditedVoucherKeepsItsLinesInWorksheets) {
  const int art = artOf(0, userDept());
  lines(art, acc, 4);
  const DbValue day = DbValue::fromDateTime(fyDay(50));
  conn->execute(QStringLiteral("insert into _MeanDateDocs (mdd_Code, mdd_Date, mdd_MstDate) values (1, ?, ?)"), {day, day});
  conn->execute(QStringLiteral("insert into _MeanDateLines (mdl_MDDocKey, mdl_TransKey, mdl_EffDateKind) "
                               "select mdd_Key, tr_Key, 4 from _MeanDateDocs, _Transes where tr_ArtKey = ?"),
                {DbValue(art)});
  // The worksheet lines whose voucher line is still one of the voucher's.
  auto kept = [&] {
    // The join drops any worksheet line whose voucher line key no longer exists. If a save deleted
    // the lines and inserted them again under new keys, this would fall from 4 to 0 although the
    // voucher looked the same.
    return number(QStringLiteral("select count(*) from _MeanDateLines inner join _Transes on tr_Key = mdl_TransKey "
                                 "where tr_ArtKey = ?"),
                  {DbValue(art)});
  };
  ASSERT_EQ(kept(), 4);
  watch(art);
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  setHeader("art_Desc", QStringLiteral("edited"));
  rows()->First();
  rows()->Edit();
  rows()->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("changed line"));
  rows()->Post();
  // The two added lines balance each other and belong to no worksheet, so the voucher grows to 6
  // lines while the kept count stays at 4.
  addLine(acc, 5, 0);
  addLine(acc, 0, 5);
  {
    ModalSteps steps;
    editor->mi_Save->Click();
  }
  EXPECT_FALSE(editor->Editing());
  EXPECT_EQ(storedDesc(art), QStringLiteral("edited"));
  EXPECT_EQ(storedLines(art), 6);
  EXPECT_EQ(kept(), 4);
  // Counted without the join, so it also shows that the save left no extra worksheet lines behind.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MeanDateLines")), 4);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_TRUE(editor->DeleteRecord());
  }
  EXPECT_EQ(storedLines(art), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MeanDateLines")), 0);
  // Only the worksheet's lines go with the voucher; the worksheet itself remains, now empty.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MeanDateDocs")), 1);
}

TEST_P(VoucherSave, DeletingNeedsTheRightsOfTheVoucher) {
  struct Case {
    const char* Name;
    int State, DeptOffset;
    bool OtherUser;
    int Facility;  // taken away: the delete is refused naming it
  };
  // Each case sets up one condition and takes away the one right that covers it, so the message
  // can name only that right. For example, a voucher in state 1 is refused for 108, while the
  // draft in the first case is refused for 107.
  const std::vector<Case> cases = {
      {"any voucher without 107", 0, 0, false, 107},
      {"operational without 108", 1, 0, false, 108},
      {"another department's without 129", 0, 1, false, 129},
      {"another user's without 109", 0, 0, true, 109},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const int art = artOf(c.State, userDept() + c.DeptOffset);
    if (c.OtherUser)  // made by no user of this session
      conn->execute(QStringLiteral("update _Arts set art_InserterNum = null where art_Key = ?"), {DbValue(art)});
    // Each call replaces the previous set, so the right taken away in the last case is back and
    // only this one is absent.
    withoutFacilities({c.Facility});
    watch(art);
    try {
      editor->DeleteRecord();
      ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), app->GetNoRightText(c.Facility));
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ?"), {DbValue(art)}), 1);
    EXPECT_TRUE(editor->DynCDS->ReadOnly);
    editor->Free();
    editor = nullptr;
  }
}

}  // namespace

// Supplies the parameters for the tests above, which are the combinations of backend and route to
// the server. GoogleTest runs no TEST_P body without such an instantiation.
VIVUR_ACC_ROADS(VoucherSave);
