// The document line manager on a test editor over an in-memory lines table:
// the order of inserted lines and the refusal when no room opens, the
// questions on delete and cancel, deleting marked rows, moving, sorting and
// renumbering, the button hints, the go-to-row dialog and search and replace
// over each scope.
#include "ui/framework/tests/ModalSteps.h"

#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/TreeBulkCmds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The same names go into the definition, the dataset index, Init and the checks. A typo here would
// break the fixture as a whole rather than one test.
const QString kOrder = QStringLiteral("x_Order"), kDesc = QStringLiteral("x_Desc"), kQty = QStringLiteral("x_Qty");

// An editor of some document: a header dataset and the lines grid.
class TTestDocEditor : public TBaseCDSFrame {
 public:
  // The base frame gets null for its pointer arguments, so the editor's data comes from here
  // alone: the header is kept as a plain pointer and the lines reach the grid through a data
  // source. Both datasets belong to the caller and must outlive the editor.
  TTestDocEditor(TOrvaCDS* header, TOrvaCDS* lines)
      : TBaseCDSFrame(nullptr, nullptr, 0, nullptr, nullptr, 0), header_(header) {
    auto* src = Create<TDataSource>(this);
    src->SetDataSet(lines);
    grid_ = Create<TZfdDBGrid>(this);
    grid_->SetDataSource(src);
    grid_->SetParent(this);
  }
  // The manager is constructed with nothing but the editor. This override and GetDetGrid are what
  // the editor offers it to reach the header and the lines.
  TOrvaCDS* GetMstCDS() override { return header_; }
  TZfdDBGrid* GetDetGrid() override { return grid_; }

 private:
  TOrvaCDS* header_;
  TZfdDBGrid* grid_;
};

// Stands in for the line dialog: showing it opens no window, counts the call and reports OK. A
// test can thus tell whether the manager chose the dialog or the grid, without scripting a modal
// step.
class TLineDlg : public TChildFrame {
 public:
  explicit TLineDlg(TComponent* owner) : TChildFrame(owner, nullptr, nullptr, 0) {}
  TModalResult ShowModalFrame() override {
    ++Shown;
    return mrOk;
  }
  int Shown = 0;
};

class TTestDocMngr : public TDocDetMngr {
 public:
  using TDocDetMngr::TDocDetMngr;
  QString DescFieldName() override { return kDesc; }
  // The fixed text marks rows that went through this hook. NewLine's row carries it, while a row
  // added by AppendLine is expected to have an empty description.
  void InitNewLine() override { LinesDataSet()->FieldByName(kDesc)->SetAsString(QStringLiteral("new")); }
};

// The test table: order, description and a quantity the definition keeps
// out of sorting.
struct Doc {
  // As members, the datasets are destroyed after the destructor's body has run, so they are still
  // there while the manager, the editor and the definition are taken down.
  TOrvaCDS header, lines;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TTestDocEditor* editor = nullptr;
  TLineDlg* dlg = nullptr;
  std::unique_ptr<TTestDocMngr> mngr;

  // Builds from the data up: the definition gives the lines dataset its fields, the dataset is
  // created and filled, then the editor and the manager are put on top. The row pairs are order
  // value and description; the quantity is 0 in all of them.
  Doc(const std::vector<std::pair<int, const char*>>& rows, bool onlyWithRows = true) {
    header.FieldDefs().Add(QStringLiteral("h_Name"), TFieldType::ftString, 20);
    header.CreateDataSet();
    header.InsertRecord({QStringLiteral("doc")});
    add(kOrder, dftInteger);
    add(kDesc, dftWideString);
    add(kQty, dftInteger)->Sortability = dsNever;
    for (int i = 0; i < def->Fields()->Count(); ++i)
      def->SetFieldUsed(i, true);
    // Binding comes after the fields are added and marked as used, and before CreateDataSet, which
    // needs the dataset's structure to be settled.
    def->BindToDataSet(&lines, false);
    lines.CreateDataSet();
    // With the order field as index, row numbers follow the order values and not the sequence of
    // insertion. The tests count on this when they address rows by number after an insert or a
    // sort.
    lines.SetIndexFieldNames(kOrder);
    for (const auto& [order, desc] : rows)
      lines.AppendRecord({order, QString::fromUtf8(desc), 0});
    lines.First();
    editor = new TTestDocEditor(&header, &lines);
    dlg = Create<TLineDlg>(editor);
    mngr = std::make_unique<TTestDocMngr>(editor);
    mngr->Init(kOrder, def, onlyWithRows, dlg);
    TTestDocMngr* m = mngr.get();
    // Attached after the rows are loaded, so the fixture's own appends keep the order values given
    // and ask nothing. From here on, direct calls such as lines.Cancel() also run through the
    // manager. The lambdas hold a raw pointer, so they must be cleared before the manager goes.
    lines.BeforeInsert = [m](TDataSet* d) { m->BeforeInsertLine(d); };
    lines.OnNewRecord = [m](TDataSet* d) { m->SetNewLineOrder(d); };
    lines.BeforeDelete = [m](TDataSet* d) { m->ConfirmDeleteLine(d); };
    lines.BeforeCancel = [m](TDataSet* d) { m->ConfirmLeaveLine(d); };
  }
  // The order matters. The handlers go first, so that a row still being edited cannot call a dead
  // manager or raise a question during teardown. The manager then goes before the editor it was
  // built on, and the definition, which the manager was given in Init, goes last.
  ~Doc() {
    lines.BeforeInsert = lines.OnNewRecord = lines.BeforeDelete = lines.BeforeCancel = nullptr;
    mngr.reset();
    editor->Free();
    def->Free();
  }
  TDDField* add(const QString& name, TDDFieldDataType type) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = name;
    f->SetDataType(type);
    // The description equals the field name, so whichever of the two a dialog lists, its entries
    // can be compared with the field constants.
    f->Desc = name;
    return f;
  }
  std::vector<int> orders() { return column<int>(kOrder); }
  std::vector<QString> descs() { return column<QString>(kDesc); }
  template <typename T>
  std::vector<T> column(const QString& name) {
    std::vector<T> v;
    // The walk moves the cursor, so the bookmark puts it back. Tests can read a column between two
    // steps and still act on the same current row.
    const TBookmark here = lines.GetBookmark();
    for (lines.First(); !lines.Eof(); lines.Next())
      v.push_back(lines.FieldByName(name)->Value().value<T>());
    lines.GotoBookmark(here);
    return v;
  }
  // Row numbers start at 1. Marking works on the current row, so the cursor is left on the last
  // row listed, and the marks are made in the order given, which the replace test relies on.
  void mark(std::initializer_list<int> rowNos) {
    for (int r : rowNos) {
      lines.SetRecNo(r);
      editor->GetDetGrid()->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
};

TEST(DocDetMngr, InsertedLinesTakeTheOrderBetweenTheirNeighbours) {
  Doc d({{1024, "a"}, {2048, "b"}});
  EXPECT_TRUE(d.editor->GetDetGrid()->Options() & (1u << dgMultiSelect));
  // Inserting at row 2 puts the line between 1024 and 2048, at the midpoint: (1024 + 2048) / 2 =
  // 1536. The append further down takes the last order plus a step of 1024: 2048 + 1024 = 3072.
  d.lines.SetRecNo(2);
  d.mngr->InsertLine();
  EXPECT_EQ(d.lines.FieldByName(kOrder)->AsInteger(), 1536);
  EXPECT_EQ(d.mngr->InsertRowNo(), 1);
  EXPECT_FALSE(d.mngr->InsertAtEnd());
  d.lines.FieldByName(kDesc)->SetAsString(QStringLiteral("mid"));
  d.lines.Post();
  d.mngr->AppendLine();
  EXPECT_EQ(d.lines.FieldByName(kOrder)->AsInteger(), 3072);
  EXPECT_TRUE(d.mngr->InsertAtEnd());
  d.lines.Post();
  EXPECT_EQ(d.descs(), (std::vector<QString>{"a", "mid", "b", ""}));
  EXPECT_EQ(d.dlg->Shown, 0) << "the grid edits in place";

  // Without in-place editing, the line dialog opens on the new line; with
  // skip order the new line keeps its own order value.
  d.mngr->SetEditMode(false);
  EXPECT_FALSE(d.editor->GetDetGrid()->Options() & (1u << dgEditing));
  d.mngr->SetSkipOrder(true);
  d.lines.First();
  d.mngr->NewLine();
  EXPECT_EQ(d.lines.FieldByName(kDesc)->AsString(), QStringLiteral("new"));
  EXPECT_EQ(d.lines.FieldByName(kOrder)->AsInteger(), 0);
  EXPECT_FALSE(d.mngr->Filling());
  // NewLine left the order at 0 because of skip order, so the test sets one itself. With 10 the
  // row sorts ahead of 1024.
  d.lines.FieldByName(kOrder)->SetAsInteger(10);
  d.lines.Post();
  d.mngr->InsertLine();
  // The counter was still 0 before NewLine and InsertLine ran without in-place editing, so a total
  // of 1 means that one of the two calls opened the dialog, once.
  EXPECT_EQ(d.dlg->Shown, 1);
}

TEST(DocDetMngr, NoRoomForAnInsertRefusesItAndAddsNothing) {
  // 1024 and 1025, then 601 rows one apart: opening a gap would move more
  // than 600 rows.
  std::vector<std::pair<int, const char*>> rows = {{1024, "a"}};
  // The loop runs 601 times and gives the orders 1025 to 1625, which makes 602 rows with the first
  // one. No whole number lies between 1024 and 1025, so an insert at row 2 has to shift the rows
  // below.
  for (int i = 0; i <= 600; ++i)
    rows.push_back({1025 + i, "x"});
  Doc d(rows);
  d.lines.SetRecNo(2);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(d.mngr->InsertLine(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{u(SDocNoRoomForLine)});
  }
  // The refusal must come before a new row exists: the dataset is back to browsing, the count is
  // unchanged and row 2 still has its old order.
  EXPECT_EQ(d.lines.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(d.lines.RecordCount(), 602);
  EXPECT_EQ(d.orders()[1], 1025);
}

TEST(DocDetMngr, DeleteAndCancelAsk) {
  Doc d({{1024, "a"}, {2048, "b"}, {3072, "c"}, {4096, "d"}});
  struct Case {
    const char* Name;
    TModalResult Answer;
    int Left;
  };
  // Both cases work on the same document, so their sequence counts: No leaves the 4 rows in place,
  // then Yes removes "a" and leaves 3.
  for (const Case& k : {Case{"no keeps the row", mrNo, 4}, Case{"yes deletes it", mrYes, 3}}) {
    SCOPED_TRACE(k.Name);
    ModalSteps steps;
    steps.Answer(k.Answer);
    d.lines.First();
    // A refused delete ends in EAbort, not in a quiet return, so code after the call does not run
    // on a row that was kept.
    if (k.Answer == mrNo)
      EXPECT_THROW(d.mngr->DeleteLines(), EAbort);
    else
      d.mngr->DeleteLines();
    EXPECT_EQ(steps.Messages, QStringList{u(SDocConfirmDeleteLine)});
    EXPECT_EQ(d.lines.RecordCount(), k.Left);
  }
  // Leaving a changed line: an edit asks about the change, an insert
  // about the row; No keeps the edit going.
  d.lines.First();
  // The first row is now "b", since "a" was deleted above.
  d.lines.Edit();
  d.lines.FieldByName(kDesc)->SetAsString(QStringLiteral("changed"));
  {
    ModalSteps steps;
    // The first Cancel is answered No: it throws and the dataset stays in edit state with the
    // typed text. The second is answered Yes and drops the change, which is why the descriptions
    // below show "b" and not "changed".
    steps.Answer(mrNo).Answer(mrYes);
    EXPECT_THROW(d.lines.Cancel(), EAbort);
    EXPECT_EQ(d.lines.State(), TDataSetState::dsEdit);
    d.lines.Cancel();
    EXPECT_EQ(steps.Messages, (QStringList{u(SDocConfirmCancelEdit), u(SDocConfirmCancelEdit)}));
  }
  EXPECT_EQ(d.descs(), (std::vector<QString>{"b", "c", "d"}));
  d.mngr->AppendLine();
  d.lines.FieldByName(kDesc)->SetAsString(QStringLiteral("typed"));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // Cancelling a new row loses the row itself, hence the delete question here instead of the one
    // about an edit. The count goes back to 3.
    d.lines.Cancel();
    EXPECT_EQ(steps.Messages, QStringList{u(SDocConfirmDeleteLine)});
  }
  EXPECT_EQ(d.lines.RecordCount(), 3);
  // An unchanged edit leaves without a question.
  d.lines.Edit();
  d.lines.Cancel();
}

TEST(DocDetMngr, DeletingMarkedRowsAsksOnce) {
  Doc d({{1024, "a"}, {2048, "b"}, {3072, "c"}, {4096, "d"}});
  // Rows 1 and 3 are not adjacent, so the result also shows that removing the first does not shift
  // the second mark onto another row: "b" and "d" must remain.
  d.mark({1, 3});
  auto* del = Create<TToolButton>(d.editor);
  d.mngr->UpdateDeleteHints(del, nullptr, nullptr);
  EXPECT_EQ(del->Hint(), FormatV(u(SDocDeleteMarkedHint), 2) + QStringLiteral(" (Ctrl+Del)"));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    // Answering No must leave the marks as they were, since the next block deletes the same two
    // rows without marking them again.
    EXPECT_THROW(d.mngr->DeleteLines(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{FormatV(u(SDocConfirmDeleteMarked), 2)});
  }
  EXPECT_EQ(d.lines.RecordCount(), 4);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // The BeforeDelete handler is attached here too and would ask about a single line. The manager
    // has to keep it quiet while it removes the marked rows, or there would be more than one
    // message.
    d.mngr->DeleteLines();
    EXPECT_EQ(steps.Messages.size(), 1) << "one question for all the marked rows";
  }
  EXPECT_EQ(d.descs(), (std::vector<QString>{"b", "d"}));
  // With the marked rows gone no mark is left, so the hint falls back to the wording for a single
  // line.
  d.mngr->UpdateDeleteHints(del, nullptr, nullptr);
  EXPECT_EQ(del->Hint(), u(SDocDeleteLineHint) + QStringLiteral(" (Ctrl+Del)"));
}

TEST(DocDetMngr, MovingAndTheMoveButtons) {
  Doc d({{1024, "a"}, {2048, "b"}, {3072, "c"}});
  auto* up = Create<TToolButton>(d.editor);
  auto* down = Create<TToolButton>(d.editor);
  struct Case {
    int RecNo;
    bool Up, Down;
  };
  for (const Case& k : {Case{1, false, true}, Case{2, true, true}, Case{3, true, false}}) {
    d.lines.SetRecNo(k.RecNo);
    d.mngr->UpdateDeleteHints(nullptr, up, down);
    EXPECT_EQ(up->Enabled(), k.Up) << k.RecNo;
    EXPECT_EQ(down->Enabled(), k.Down) << k.RecNo;
  }
  d.lines.SetRecNo(2);
  d.mark({1});
  // Marking row 1 moved the cursor there, so it is set to row 2 again: the line to move is "b",
  // not the marked "a".
  d.lines.SetRecNo(2);
  d.mngr->MoveLine(true);
  EXPECT_EQ(d.descs(), (std::vector<QString>{"b", "a", "c"}));
  // The set of order values is the same as before the move; the lines have changed places within
  // it.
  EXPECT_EQ(d.orders(), (std::vector<int>{1024, 2048, 3072}));
  EXPECT_EQ(d.mngr->MarkedCount(), 0) << "moving clears the marks";
  // The cursor is not set again, so this also checks that it followed "b" to row 1. Had it stayed
  // on row 2, "a" would move down instead and give b, c, a.
  d.mngr->MoveLine(false);
  EXPECT_EQ(d.descs(), (std::vector<QString>{"a", "b", "c"}));
  // A read-only header disables both; read-only lines do not move.
  d.header.ReadOnly = true;
  // The cursor is on the middle row, where both buttons would otherwise be enabled, so the
  // read-only header is what turns them off.
  d.mngr->UpdateDeleteHints(nullptr, up, down);
  EXPECT_FALSE(up->Enabled());
  EXPECT_FALSE(down->Enabled());
  d.lines.ReadOnly = true;
  d.lines.SetRecNo(2);
  d.mngr->MoveLine(true);
  EXPECT_EQ(d.descs(), (std::vector<QString>{"a", "b", "c"}));
}

TEST(DocDetMngr, SortingByAFieldAndRenumbering) {
  // The uneven orders let the test tell renumbering from mere reordering: sorted by description,
  // the lines get fresh values 1024 apart instead of trading 1000, 1100 and 1300.
  Doc d({{1000, "c"}, {1100, "a"}, {1300, "b"}});
  // The description: the sort dialog keeps the last choice, so OK sorts by
  // it again.
  d.mngr->SortDef()->SetSortList(QStringLiteral("1"), d.def);
  d.lines.SetRecNo(2);
  {
    ModalSteps steps;
    // Two windows open in turn: the first step closes the sort dialog with OK, the second answers
    // the confirmation.
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrYes);
    d.mngr->SortLines();
    EXPECT_EQ(steps.Messages, QStringList{u(SDocConfirmSort)});
  }
  EXPECT_EQ(d.descs(), (std::vector<QString>{"a", "b", "c"}));
  EXPECT_EQ(d.orders(), (std::vector<int>{1024, 2048, 3072}));
  // Sorting may switch the dataset to another index, but it has to end with the order index active
  // and the sort's own index removed, or later row numbers would follow the wrong field.
  EXPECT_EQ(d.lines.IndexFieldNames(), kOrder);
  EXPECT_FALSE(d.lines.GetIndexNames().contains(QString::fromLatin1(SDocRepIndexName)));
  // It is the position that is kept, not the record: the cursor was on "a" at row 2 and is now on
  // "b".
  EXPECT_EQ(d.lines.RecNo(), 2) << "back on the remembered row number";
  {
    // Already in that order: said so, nothing changes.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrOk);
    d.mngr->SortLines();
    EXPECT_EQ(steps.Messages, QStringList{u(SDocAlreadySorted)});
  }
  EXPECT_EQ(d.orders(), (std::vector<int>{1024, 2048, 3072}));
  // Renumbering asks; No leaves the orders.
  d.lines.First();
  d.lines.Edit();
  // 5 is below 2048, so the line stays first and only the spacing is off: 5, 2048, 3072. After Yes
  // the numbering is regular again.
  d.lines.FieldByName(kOrder)->SetAsInteger(5);
  d.lines.Post();
  for (TModalResult answer : {mrNo, mrYes}) {
    ModalSteps steps;
    steps.Answer(answer);
    d.mngr->ResortLines(kOrder, true, false);
    EXPECT_EQ(steps.Messages, QStringList{u(SDocConfirmRenumber)});
  }
  EXPECT_EQ(d.orders(), (std::vector<int>{1024, 2048, 3072}));
}

TEST(DocDetMngr, TheSortDialogLeavesOutFieldsTheDefinitionKeepsFromSorting) {
  Doc d({{1024, "a"}});
  QStringList offered;
  ModalSteps steps;
  // The step runs while SortLines has the dialog open, so the lists must be read here. Both boxes
  // are collected because a field may stand in either one, and Cancel then closes the dialog
  // without a sort.
  steps.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSortOrderDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    // The cast gives both elements the same type, which a braced list in a range-for needs.
    for (TListBox* box : {static_cast<TListBox*>(dlg->TheFrame->lb_AllFields), dlg->TheFrame->lb_SortFields})
      for (int i = 0; i < box->Items()->Count(); ++i)
        offered << box->Items()->Strings(i);
    f->SetModalResult(mrCancel);
  });
  d.mngr->SortLines();
  EXPECT_TRUE(offered.contains(kDesc)) << offered.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(offered.contains(kQty));
}

TEST(DocDetMngr, GoToLine) {
  Doc d({{1024, "a"}, {2048, "b"}, {3072, "c"}, {4096, "d"}, {5120, "e"}});
  // The sign of Count carries the direction. Absolute: -1 is row 5 of 5 and -2 is row 4. Relative:
  // 2 from row 2 gives 4, and -9 from row 4 would give -5, so it stops at row 1.
  struct Case {
    const char* Name;
    bool Relative;
    int Count, From, Expected;
  };
  const std::vector<Case> cases = {
      {"-1 is the last row", false, -1, 2, 5},
      {"-2 counts from the end", false, -2, 1, 4},
      {"a row number", false, 3, 1, 3},
      {"a jump forward", true, 2, 2, 4},
      {"a jump back stops at the first row", true, -9, 4, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    d.lines.SetRecNo(k.From);
    QString count;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TRecNumLocateDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      // Copied while the dialog is open; the check on the caption comes after GoToLine has
      // returned.
      count = dlg->lbl_RecCount->Caption();
      dlg->PageCtrl->SetActivePage(k.Relative ? dlg->ts_JumpRel : dlg->ts_JumpAbs);
      TZfdNumEdit* edit = k.Relative ? dlg->edt_Jump : dlg->edt_RecNum;
      TRadioGroup* sign = k.Relative ? dlg->rg_JumpType : dlg->rg_CountType;
      // The dialog takes the number without a sign and the direction from the radio group, so -2
      // is entered as 2 with item 1 selected.
      edit->SetText(QString::number(std::abs(k.Count)));
      sign->SetItemIndex(k.Count < 0 ? 1 : 0);
      f->SetModalResult(mrOk);
    });
    d.mngr->GoToLine();
    EXPECT_EQ(d.lines.RecNo(), k.Expected);
    EXPECT_EQ(count, FormatV(u(SRecCountCaption), 5));
  }
}

// Replace over each scope: the rows changed, in the order they were asked
// about when each asks.
TEST(DocDetMngr, ReplaceOverEachScope) {
  const std::vector<std::pair<int, const char*>> rows = {
      {1024, "red one"}, {2048, ""}, {3072, "red three"}, {4096, "red four"}, {5120, ""}};
  // Kind 0 looks for a part of the text, 1 wants the whole text and 2 its beginning. From is the
  // current row at the start, and it belongs to the range in both directions: backward from row 4
  // with one replacement changes row 4 itself.
  struct Case {
    const char* Name;
    QString Search;
    int Scope, Kind, From;
    bool All;
    std::vector<QString> Expected;
  };
  const std::vector<Case> cases = {
      {"all rows", "red", rsAllRows, 0, 4, true, {"blue one", "", "blue three", "blue four", ""}},
      {"forward from row 3", "red", rsForward, 0, 3, true, {"red one", "", "blue three", "blue four", ""}},
      {"backward from row 3", "red", rsBackward, 0, 3, true, {"blue one", "", "blue three", "red four", ""}},
      {"backward, the first match only", "red", rsBackward, 0, 4, false, {"red one", "", "red three", "blue four", ""}},
      {"equals", "red three", rsAllRows, 1, 1, true, {"red one", "", "blue", "red four", ""}},
      {"starts with", "three", rsAllRows, 2, 1, true, {"red one", "", "red three", "red four", ""}},
      {"an empty search fills the empty texts",
       "",
       rsAllRows,
       0,
       1,
       true,
       {"red one", "blue", "red three", "red four", "blue"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    // A fresh document for each case, since a replacement would change what the next case
    // searches.
    Doc d(rows);
    d.lines.SetRecNo(k.From);
    ModalSteps steps;
    // A case whose expected texts equal the starting ones is one without a match. "three" is such
    // a case, as no text starts with it: the not-found message then needs an answer and the call
    // returns false.
    const bool none = k.Expected == d.descs();
    if (none)
      steps.Answer(mrOk);
    EXPECT_EQ(d.mngr->ReplaceText(k.All, false, QStringLiteral("replace"), kDesc, QStringLiteral("blue"), k.Search,
                                  k.Scope, k.Kind),
              !none);
    EXPECT_EQ(d.descs(), k.Expected);
    if (none) {
      EXPECT_EQ(steps.Messages, QStringList{FormatV(u(SReplaceNotFound), k.Search)});
    }
  }
}

TEST(DocDetMngr, ReplaceInMarkedRowsAsksPerRow) {
  Doc d({{1024, "red one"}, {2048, "red two"}, {3072, "red three"}});
  // Marked out of row order on purpose, so that the sequence of questions shows whether the marks
  // or the row numbers lead.
  d.mark({3, 1, 2});
  ModalSteps steps;
  steps.Answer(mrYes).Answer(mrNo).Answer(mrCancel);
  // Cancel ends the whole run with EAbort but undoes nothing: the row already answered with Yes
  // keeps its new text.
  EXPECT_THROW(d.mngr->ReplaceText(true, true, QStringLiteral("replace"), kDesc, QStringLiteral("blue"),
                                   QStringLiteral("red"), rsMarkedRows, 0),
               EAbort);
  EXPECT_EQ(steps.Messages,
            (QStringList{u(SDocReplaceLineQuestion), u(SDocReplaceLineQuestion), u(SDocReplaceLineQuestion)}));
  // The third row was asked first (marked first) and replaced; the first
  // was skipped; Cancel stopped at the second.
  EXPECT_EQ(d.descs(), (std::vector<QString>{"red one", "red two", "blue three"}));
}

}  // namespace
