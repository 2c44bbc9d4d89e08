// The voucher editor's line tools on a test editor, on both backends, in
// process and over vivur-server: repeating a line below itself, deleting
// the lines without amounts, search and replace in the descriptions (the
// scopes, the match modes, the per-line question), editing the marked
// lines, the copy command, and which drags the editor begins and takes.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtMultiAccDlg.h"
#include "accounting/vouchers/ui/ArtMultiEditDlg.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "accounting/vouchers/ui/ConfirmArtCopyDlg.h"
#include "accounting/vouchers/ui/GetNumDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ReplaceDlg.h"

#include "../save/EditorFixture.h"
#include "platform/rtl/Literal.h"

namespace {

class LineTools : public EditorTest {
 protected:
  void TearDown() override {
    // The picker is a static hook that outlives the test which set it. Clearing it keeps one
    // test's choice of voucher from reaching the next.
    TArtCopier::PickArt = nullptr;
    EditorTest::TearDown();
  }
  // Editing a draft with lines of these descriptions and debit amounts
  // (in units), orders 1024 apart.
  void editing(const std::vector<std::pair<QString, int>>& list) {
    // State 0 is a draft. The lines go straight into the database, so they must be there before
    // the editor opens the voucher.
    const int art = artOf(0, userDept());
    int order = 0;
    for (const auto& [desc, deb] : list)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                   "values (?, ?, ?, ?, 0, ?)"),
                    {DbValue(art), DbValue(order += 1024), DbValue(acc), DbValue(deb * 10000), DbValue(desc)});
    open(art);
    // The voucher opens for viewing; this key switches the editor to editing, which the line
    // commands need.
    press(editor, 120);
    ASSERT_TRUE(editor->Editing());
  }
  // Reads the editor's local rows, not the database, in their current sequence. The walk leaves
  // the cursor at the end, so a test that depends on the current line must check or set it
  // separately.
  std::vector<QString> descs() {
    std::vector<QString> v;
    for (rows()->First(); !rows()->Eof(); rows()->Next())
      v.push_back(rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString());
    return v;
  }
  std::vector<qint64> debits() {
    std::vector<qint64> v;
    // Undoes the scaling of editing(): a debit of 2 is stored as 20000 raw and comes back as 2.
    for (rows()->First(); !rows()->Eof(); rows()->Next())
      v.push_back(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().raw() / 10000);
    return v;
  }
  void mark(std::initializer_list<int> recNos) {
    for (int r : recNos) {
      rows()->SetRecNo(r);
      editor->GetDetGrid()->SelectedRows()->Select(rows()->GetBookmark(), true);
    }
  }
  // The replace dialog filled and confirmed.
  static ModalSteps::Step replace(const QString& search, const QString& with, int scope, int kind, bool confirm,
                                  bool all) {
    // Captures by value, since the step runs later, when the dialog appears and the caller's
    // temporary strings are gone.
    return [=](TCustomForm* f) {
      auto* d = dynamic_cast<TReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_Srch->SetText(search);
      d->edt_Replace->SetText(with);
      d->rg_SearchScope->SetItemIndex(scope);
      // The index picks the match mode: 0 contains, 1 equals, 2 begins with.
      d->rg_SearchKind->SetItemIndex(kind);
      d->cb_Confirm->SetChecked(confirm);
      d->rg_All->SetItemIndex(all ? 0 : 1);
      f->SetModalResult(mrOk);
    };
  }
};

TEST_P(LineTools, RepeatingALinePutsTheCopiesDirectlyBelowIt) {
  editing({{"first", 1}, {"second", 2}});
  // The command repeats the current line, so the cursor must be on "first" and not on the last
  // line.
  rows()->SetRecNo(1);
  {
    // The steps must exist before the click, which runs the dialog modally and returns only after
    // it is answered.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TGetNumDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->MaxValue, 50);
      // The number counts the copies, not the total: 3 copies and the original make four lines of
      // "first".
      d->edt_Num->SetAsInteger(3);
      f->SetModalResult(mrOk);
    });
    editor->mi_RepeatTrans->Click();
  }
  EXPECT_EQ(descs(), (std::vector<QString>{"first", "first", "first", "first", "second"}));
  EXPECT_EQ(debits(), (std::vector<qint64>{1, 1, 1, 1, 2}));
  // Sequence alone could hide a clash of order numbers. The two lines began at 1024 and 2048, and
  // the copies need distinct values that keep them between their neighbours.
  const std::vector<int> o = orders();
  for (size_t i = 1; i < o.size(); ++i)
    EXPECT_LT(o[i - 1], o[i]);
  // The last line repeats by appending; 51 is out of bounds.
  rows()->Last();
  // Called directly, so no dialog asks for the number; the two copies of "second" follow it at the
  // end.
  editor->AddLines(2);
  EXPECT_EQ(descs(), (std::vector<QString>{"first", "first", "first", "first", "second", "second", "second"}));
  // The check returns the error text, and an empty text means the number is accepted. The upper
  // bound itself is allowed: 50 passes and 51 does not.
  EXPECT_FALSE(TGetNumDlg::CheckBounds(51, 1, 50).isEmpty());
  EXPECT_TRUE(TGetNumDlg::CheckBounds(50, 1, 50).isEmpty());
  ASSERT_TRUE(editor->ApplyUpdates());
  // Until the updates are applied the copies are only local. Afterwards the database holds all
  // seven: 2 original lines, 3 copies of the first and 2 of the last.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(editor->ArtKey)}), 7);
}

TEST_P(LineTools, DeletingZeroLinesKeepsTheLinesWithAmounts) {
  editing({{"a", 1}, {"b", 0}, {"c", 0}, {"d", 2}, {"e", 0}});
  // The current line is "d", in the middle of the lines to delete and itself kept.
  rows()->SetRecNo(4);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->mi_DeleteZeroTranses->Click();
  }
  // Checked before descs(), which moves the cursor. The command ends on the first line, not on the
  // one that was current.
  EXPECT_EQ(rows()->RecNo(), 1);
  EXPECT_EQ(descs(), (std::vector<QString>{"a", "d"}));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    editor->mi_DeleteZeroTranses->Click();
  }
  EXPECT_EQ(rows()->RecordCount(), 2);
}

TEST_P(LineTools, ReplaceInTheDescriptions) {
  struct Case {
    const char* Name;
    QString Search, With;
    // From is the line made current before the command, counted from 1; it matters to the two
    // directional scopes.
    int Scope, Kind, From;
    bool All;
    std::vector<QString> After;
  };
  // The texts separate the match modes. "in" is contained in three of them, begins two and equals
  // one, and the empty text is matched only by an empty search.
  const std::vector<QString> start{"cash in", "", "in bank", "in"};
  const std::vector<Case> cases = {
      {"contains, every line", "in", "out", rsAllRows, 0, 1, true, {"cash out", "", "out bank", "out"}},
      {"equals", "in", "out", rsAllRows, 1, 1, true, {"cash in", "", "in bank", "out"}},
      {"begins with", "in", "out", rsAllRows, 2, 1, true, {"cash in", "", "out bank", "out"}},
      {"an empty search fills only empty texts",
       "",
       "none",
       rsAllRows,
       0,
       1,
       true,
       {"cash in", "none", "in bank", "in"}},
      {"from the current line up", "in", "out", rsBackward, 0, 3, true, {"cash out", "", "out bank", "in"}},
      {"from the current line down", "in", "out", rsForward, 0, 3, true, {"cash in", "", "out bank", "out"}},
      {"only the first found", "in", "out", rsAllRows, 0, 1, false, {"cash out", "", "in bank", "in"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    editing({{start[0], 1}, {start[1], 1}, {start[2], 1}, {start[3], 1}});
    rows()->SetRecNo(k.From);
    {
      ModalSteps steps;
      steps.Then(replace(k.Search, k.With, k.Scope, k.Kind, false, k.All));
      editor->mi_DetReplace->Click();
    }
    EXPECT_EQ(descs(), k.After);
    // The replacements are dropped unsaved and the editor freed, as the next case opens another
    // voucher in a new one. Clearing the pointer leaves nothing pointing at the freed editor.
    editor->CancelUpdates(true);
    editor->Free();
    editor = nullptr;
  }
}

TEST_P(LineTools, ReplaceAsksForEachLineAndSaysWhenNothingMatched) {
  editing({{"in one", 1}, {"in two", 1}, {"in three", 1}, {"four", 1}});
  // Marked against the sequence of the rows, so that the order of the questions shows which of the
  // two is followed.
  mark({3, 1});
  {
    ModalSteps steps;
    // The marked lines in their mark order: the third, then the first.
    steps.Then(replace("in", "out", rsMarkedRows, 0, true, true)).Answer(mrNo).Answer(mrYes);
    editor->mi_DetReplace->Click();
    EXPECT_EQ(steps.Messages, (QStringList{u("آيا جايگزيني در اين سطر سند را تاييد ميكنيد؟"),
                                           u("آيا جايگزيني در اين سطر سند را تاييد ميكنيد؟")}));
  }
  // No went to the third line and Yes to the first, so only "in one" changes. "in two" matches too
  // but was not marked.
  EXPECT_EQ(descs(), (std::vector<QString>{"out one", "in two", "in three", "four"}));
  {
    ModalSteps steps;
    // The first line no longer contains "in", so the question comes up at a later line. Cancel
    // there aborts the whole command, unlike No, which skips one line.
    steps.Then(replace("in", "out", rsAllRows, 0, true, true)).Answer(mrCancel);
    EXPECT_THROW(editor->mi_DetReplace->Click(), EAbort);
  }
  EXPECT_EQ(descs(), (std::vector<QString>{"out one", "in two", "in three", "four"}));
  {
    ModalSteps steps;
    steps.Then(replace("zz", "y", rsAllRows, 0, false, true)).Answer(mrOk);
    editor->mi_DetReplace->Click();
    // Only the not-found message is recorded; the replace dialog, handled by a step of its own,
    // does not count among the messages.
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], FormatV(u("عبارت جستجو \"%s\" يافت نشد."), QStringLiteral("zz")));
  }
  // The other description is not on this voucher form.
  EXPECT_THROW(editor->mi_ReplaceOtherDesc->Click(), Exception);
}

TEST_P(LineTools, EditingTheMarkedLines) {
  editing({{"a", 1}, {"b", 2}, {"c", 3}});
  mark({3, 1});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TArtMultiEditDlg*>(f);
      ASSERT_NE(d, nullptr);
      // The kind selects which part of the marked lines is changed, here the description; the text
      // takes effect together with it.
      d->rg_EditKind->SetItemIndex(TAMEParams::ekDesc);
      d->edt_Desc->SetText(QStringLiteral("same"));
      f->SetModalResult(mrOk);
    });
    editor->mi_ArtMultiEdit->Click();
  }
  EXPECT_EQ(descs(), (std::vector<QString>{"same", "b", "same"}));
  EXPECT_EQ(editor->GetDetGrid()->SelectedRows()->Count(), 0) << "the marks are cleared";
}

TEST_P(LineTools, TheCopyCommandRunsTheCopier) {
  // The source is a separate voucher with two stored lines, ready before the editor opens the
  // draft that receives them.
  const int source = artOf(1, userDept());
  lines(source, acc, 2);
  editing({{"a", 1}});
  // Stands in for the voucher selection: it supplies the key and returns true for a choice made.
  // The key is captured by value because the hook is a static that can outlive this scope.
  TArtCopier::PickArt = [source](TArtSelectArgs& a) {
    a.Key = source;
    return true;
  };
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
  // The shift state is a set of bits, so Ctrl is passed as the bit at position ssCtrl.
  press(editor, 'I', 1u << ssCtrl);
  // The draft's own line and the two copied ones.
  EXPECT_EQ(rows()->RecordCount(), 3);
}

TEST_P(LineTools, DragsBeginWhileViewingAndLinesComeInWhileEditing) {
  // A voucher without lines, so the row counts after each drop start from zero.
  const int art = artOf(0, userDept());
  open(art);
  // The drag source is an in-memory table with nothing but line keys, so the amounts checked below
  // must come from the stored line that a key names.
  TClientDataSet keys;
  keys.FieldDefs().Add(QStringLiteral("tr_Key"), TFieldType::ftInteger);
  keys.CreateDataSet();
  auto* src = Create<TDataSource>(editor);
  src->SetDataSet(&keys);
  auto* grid = Create<TDBGrid>(editor);
  grid->SetDataSource(src);
  struct Kind {
    int Kind;
    bool Taken;
  };
  const std::vector<Kind> kinds{{100, false}, {101, true}, {106, true}, {107, false}};
  // The drag objects are kept for the whole test, because the same ones are refused while viewing,
  // tried again while editing and finally dropped.
  std::vector<std::unique_ptr<TOrvaDragDBGridObject>> drags;
  EXPECT_TRUE(editor->CanBeginDrag(nullptr));
  for (const Kind& k : kinds) {
    drags.push_back(std::make_unique<TOrvaDragDBGridObject>(k.Kind, grid, -1, nullptr));
    EXPECT_FALSE(editor->CanAcceptDrag(drags.back().get())) << "viewing, kind " << k.Kind;
  }
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  // The two rights exclude each other: lines can be dragged out only while viewing and taken in
  // only while editing.
  EXPECT_FALSE(editor->CanBeginDrag(nullptr));
  for (size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(editor->CanAcceptDrag(drags[i].get()), kinds[i].Taken) << kinds[i].Kind;
    // Starts as the opposite of the expected answer, so the handler must set it; a handler that
    // left it alone would fail for every kind.
    bool accept = !kinds[i].Taken;
    editor->LinesDragOver(editor->GetDetGrid(), drags[i].get(), 0, 0, dsDragMove, accept);
    EXPECT_EQ(accept, kinds[i].Taken) << kinds[i].Kind;
  }
  // A plain left-button drop adds the row at once, reversed.
  const int ledger = artOf(1, userDept());
  // The dragged line is a debit of 70000 raw, or 7 units, on another voucher, so a credit of that
  // amount in the draft shows a reversal.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                               "values (?, ?, 1024, ?, 70000, 0)"),
                {DbValue(ledger), DbValue(ledger), DbValue(acc)});
  // The highest key is the line just inserted. Its row is added before the drop, which reads the
  // source grid.
  keys.AppendRecord({number(QStringLiteral("select max(tr_Key) from _Transes"))});
  drags[1]->DragShift = 1u << ssLeft;
  editor->LinesDragDrop(editor->GetDetGrid(), drags[1].get(), 0, 0);
  ASSERT_EQ(rows()->RecordCount(), 1);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency(), Currency::fromRaw(70000));
  // The drop leaves its source grid remembered, and the two menu commands below depend on that, as
  // they are given no drag object.
  EXPECT_EQ(editor->DropSource(), grid);
  // The drop menu's items drop the remembered source's rows: the direct one
  // keeps the debit, the reverse one makes it a credit.
  editor->mi_DropDirect->Click();
  ASSERT_EQ(rows()->RecordCount(), 2);
  // The dropped line is added at the end, so the last row is the one this command made.
  rows()->Last();
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency::fromRaw(70000));
  editor->mi_DropReverse->Click();
  ASSERT_EQ(rows()->RecordCount(), 3);
  rows()->Last();
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency(), Currency::fromRaw(70000));
}

// Accounts "many 1" ... "many n", leaves free of departments.
class ManyAccounts : public LineTools {
 protected:
  // The recursive query counts from 1 to n, and each number i makes one account numbered 5000 + i:
  // the first is 5001, with code Z5001 and name "many 1".
  void accounts(int n) {
    conn->execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "INSERT INTO _Accs (acc_Num, acc_Code, acc_Name) SELECT 5000 + i, "
                                 "'Z' || CAST(5000 + i AS VARCHAR(10)), 'many ' || CAST(i AS VARCHAR(10)) FROM n"),
                  {DbValue(n)});
  }
  // Fills the dialog to pick accounts by name and gives each new line the description "opening",
  // by which the tests tell added lines from the draft's own. Searching "many" finds all that
  // accounts() made.
  static ModalSteps::Step byName(const QString& text) {
    return [text](TCustomForm* f) {
      auto* d = dynamic_cast<TArtMultiAccDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->TheFrame->rg_Kind->SetItemIndex(makNameSearch);
      d->TheFrame->edt_NameSrchStr->SetText(text);
      d->TheFrame->edt_Desc->SetText(QStringLiteral("opening"));
      f->SetModalResult(mrOk);
    };
  }
  // Counts the lines in the database, while rows() shows the editor's local ones; comparing the
  // two tells whether an addition has been saved.
  int stored() {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(editor->ArtKey)});
  }
};

TEST_P(ManyAccounts, SixHundredAreAddedLocallyOnlyToADraft) {
  accounts(600);
  // State 1 is operational. It can be edited like a draft, so the refusal below comes from the
  // state and not from a missing edit mode.
  const int operational = artOf(1, userDept());
  open(operational);
  press(editor, 120);
  ASSERT_TRUE(editor->Editing());
  try {
    editor->mi_AppendMultiAcc->Click();
    // Reached only if nothing was thrown. It records a failure without throwing, so the handler
    // below cannot swallow it.
    ADD_FAILURE() << "added to an operational voucher";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().contains(u("پيش نويس"))) << e.message().toStdString();
  }
  // Editing must end and this editor go before editing() opens the draft in a new one.
  editor->EndEdit();
  editor->Free();
  editor = nullptr;
  editing({{"first", 1}});
  {
    ModalSteps steps;
    steps.Then(byName(QStringLiteral("many"))).Answer(mrYes);
    editor->mi_AppendMultiAcc->Click();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(u("تعداد حسابها (سطرها): 600"))) << steps.Messages[0].toStdString();
    // The note about saving first belongs to larger additions; 600 is still within the local
    // limit.
    EXPECT_FALSE(steps.Messages[0].contains(u("توجه:")));
  }
  EXPECT_EQ(rows()->RecordCount(), 601);
  EXPECT_TRUE(editor->Editing());
  // The database still has just the draft's first line, while the editor shows 601.
  EXPECT_EQ(stored(), 1) << "nothing saved yet";
  rows()->SetRecNo(2);
  // The added lines go on in steps of 1024 after the existing one, so the first of them gets 2048.
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Order"))->AsInteger(), 2048);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("opening"));
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_AccCode"))->AsString(), QStringLiteral("Z5001"));
  {
    ModalSteps steps;
    steps.Then(byName(QStringLiteral("nothing like it")));
    // A search that finds no account ends in an error rather than in an addition of no lines.
    EXPECT_THROW(editor->mi_AppendMultiAcc->Click(), Exception);
  }
}

TEST_P(ManyAccounts, AboveSixHundredTheServerAddsThemAfterASave) {
  // One more than the local limit of 600, the smallest number that takes the server's path.
  accounts(601);
  editing({{"first", 1}});
  // The edited line is saved before the server adds the accounts.
  rows()->First();
  // Posting changes only the local row, so this edit is still unsaved when the command starts.
  rows()->Edit();
  rows()->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("first, edited"));
  rows()->Post();
  {
    ModalSteps steps;
    steps.Then(byName(QStringLiteral("many"))).Answer(mrYes);
    editor->mi_AppendMultiAcc->Click();
    // At least one, because further messages may follow the question; only the first is examined.
    ASSERT_GE(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(FormatV(u("توجه: چون تعداد سطرها بيش از %d است"), 600)));
  }
  // The draft's line and the 601 accounts are all in the database, although the test never applies
  // the updates itself.
  EXPECT_EQ(stored(), 602);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = 'opening'"),
                   {DbValue(editor->ArtKey)}),
            601);
  // Order 1024 identifies the draft's original line. Finding the edited text there shows that the
  // command saved the pending edit and did not lose it.
  EXPECT_EQ(conn->scalar(QStringLiteral("select tr_Desc from _Transes where tr_ArtKey = ? and tr_Order = 1024"),
                         {DbValue(editor->ArtKey)})
                .toString(),
            QStringLiteral("first, edited"));
}

// Parameterised tests run only for a suite that is instantiated, and a derived fixture is a suite
// of its own, so each of the two needs its line here.
VIVUR_ACC_ROADS(LineTools);
VIVUR_ACC_ROADS(ManyAccounts);

}  // namespace
