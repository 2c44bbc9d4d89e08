// The data grid over a local client dataset: painting from buffered
// records, the current row, in-place editing with refusal, inserting and
// deleting, multi-select, columns and owner drawing.
#include "InputSim.h"

#include <QFontMetrics>

#include "platform/data/ClientDataSet.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace inputsim;

namespace {

// The grid over the dataset, filling a shown form, with the focus.
void ShowGridOn(TForm* form, TDataSource* src, TDBGrid* grid, TDataSet* ds, int height) {
  // The source gets its dataset before the grid gets the source, so the grid finds its fields as
  // soon as it is bound. The caller keeps ownership of the dataset.
  form->SetBounds(0, 0, 420, height);
  src->SetDataSet(ds);
  grid->SetParent(form);
  grid->SetAlign(alClient);
  grid->SetDataSource(src);
  form->Show();
  // The keyboard tests find the cell editor through QApplication::focusWidget(), which is null
  // while no window of the application is active, so the form is made active before the grid takes
  // the focus.
  QApplication::setActiveWindow(form);
  grid->SetFocus();
  ProcessMessages();
}

// One screen per test: a dataset of numbered records, a source and a grid on a shown form. The
// source and grid are owned by the form and go with it; the dataset is a plain member, destroyed
// only after the destructor body has freed the form, so the grid never outlives its data.
struct GridScreen {
  TClientDataSet ds;
  TIntegerField* code;
  TStringField* title;
  TCurrencyField* amount;
  TForm* form = Create<TForm>(nullptr);
  TDataSource* src = Create<TDataSource>(form);
  TDBGrid* grid = Create<TDBGrid>(form);
  // Messages of the exceptions handed to the show-exception handler, in order. Tests clear it
  // before a step and then count what that step reported.
  QStringList errors;
  int textReads = 0;  // display texts asked of the dataset's fields

  // Record i holds code i, a title ending in i and the amount i * 10, so record 3 is 3, "سطر 3",
  // 30. The tests lean on this to tell which record a cell or field shows. The cursor starts on
  // record 1.
  explicit GridScreen(int rows) {
    code = ds.AddField<TIntegerField>("Code");
    title = ds.AddField<TStringField>("Title");
    title->Size = 40;
    amount = ds.AddField<TCurrencyField>("Amount");
    code->SetDisplayLabel("كد");
    title->SetDisplayLabel("شرح");
    amount->SetDisplayLabel("مبلغ");
    ds.CreateDataSet();
    // Controls are disabled around the bulk append so that bound controls are not told of each
    // record; with 100000 rows that would matter.
    ds.DisableControls();
    for (int i = 1; i <= rows; ++i) ds.AppendRecord({i, QStringLiteral("سطر %1").arg(i), i * 10});
    ds.EnableControls();
    ds.First();
    // The casts give the braced list one element type, without which the loop could not deduce it.
    // The handlers are set after the load, and they give the plain AsString() text, so an amount
    // of 10 reads "10" in the grid with no currency formatting.
    for (TField* f : {static_cast<TField*>(code), static_cast<TField*>(title), static_cast<TField*>(amount)})
      f->OnGetText = [this](TField* s, QString& text, bool) {
        ++textReads;
        text = s->AsString();
      };
    // Both handlers are set globally and this one captures the screen, so the destructor has to
    // clear them before the object goes.
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    // Answers yes to each question, which lets Ctrl+Delete go through without a dialog. A test
    // that wants a refusal sets its own handler over this one.
    SetConfirmHandler([](const QString&) { return true; });
    form->SetCaption("فهرست");
    ShowGridOn(form, src, grid, &ds, 260);
  }
  ~GridScreen() {
    SetShowExceptionHandler(nullptr);
    SetConfirmHandler(nullptr);
    // Freed by hand because the form was created without an owner. The dataset is still alive at
    // this point, so controls may detach from it while they go.
    form->Free();
  }
  // The picture is thrown away; only the painting it forces is wanted.
  void Paint() { GrabControl(form); }
  // Whatever line edit has the focus, or null if the focus is elsewhere. A pick-list cell is
  // edited in a combo box, so this gives null there and those tests ask for the focus widget
  // themselves.
  QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  // Rows here count from 0 and record numbers from 1: SelectRow(7) puts the dataset on record 8.
  void SelectRow(int row, int col = 0) {
    grid->setCurrentIndex(grid->model()->index(row, col));
    ProcessMessages();
  }
};

}  // namespace

TEST(DBGrid, LargeDatasetIsReadOnlyWhereItIsPainted) {
  GridScreen s(100000);
  ASSERT_EQ(s.grid->model()->rowCount(), 100000);
  // Showing the form may already have painted the grid, so the count starts afresh for the paint
  // being measured.
  s.textReads = 0;
  s.Paint();
  // The two extra rows allow for the rows cut off at the top and bottom edges of the viewport.
  const int visibleRows = s.grid->viewport()->height() / s.grid->verticalHeader()->defaultSectionSize() + 2;
  EXPECT_GT(s.textReads, 0);
  // Three columns, two paints: with 10 rows counted as visible the limit is 60 reads, against
  // 300000 if the whole dataset were read.
  EXPECT_LE(s.textReads, visibleRows * 3 * 2);  // at most two paints of the visible cells

  s.textReads = 0;
  s.grid->verticalScrollBar()->setValue(60000);
  s.Paint();
  EXPECT_GT(s.textReads, 0);
  EXPECT_LE(s.textReads, visibleRows * 3 * 2);
  EXPECT_EQ(s.ds.RecNo(), 1);  // painting never moves the cursor

  // The painted rows are those scrolled to.
  const QModelIndex top = s.grid->indexAt(QPoint(s.grid->columnViewportPosition(0) + 5, 5));
  // The row at the top is looked up by a point 5 pixels inside column 0. Two rows of tolerance
  // keep the check from hanging on the exact scroll offset.
  EXPECT_NEAR(top.row(), 60000, 2);
  // Column 0 holds the code, which is the row plus one, so row 60000 must read "60001".
  EXPECT_EQ(top.data().toString(), QString::number(top.row() + 1));
}

TEST(DBGrid, CurrentRowFollowsTheDatasetBothWays) {
  GridScreen s(50);
  EXPECT_EQ(s.grid->currentIndex().row(), 0);
  // From grid to dataset: row 7 becomes record 8, and column 1 becomes the selected field.
  s.SelectRow(7, 1);
  EXPECT_EQ(s.ds.RecNo(), 8);
  EXPECT_EQ(s.grid->SelectedField(), s.title);
  s.ds.Last();
  EXPECT_EQ(s.grid->currentIndex().row(), 49);
  KeyClick(s.grid, Qt::Key_Up);
  EXPECT_EQ(s.ds.RecNo(), 49);
  // From dataset to grid: record 3 is row 2. The column stays at 1, where SelectRow put it, since
  // a move of the dataset changes only the row.
  s.ds.SetRecNo(3);
  EXPECT_EQ(s.grid->currentIndex().row(), 2);
  EXPECT_EQ(s.grid->currentIndex().column(), 1);
}

TEST(DBGrid, RowsReadWithoutMovingAreThoseOfTheirPlace) {
  GridScreen s(5);
  // The cursor stands in the middle, so the loop reads rows before it, on it and after it, and the
  // last check would show a cursor left on any other record.
  s.ds.SetRecNo(3);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(s.grid->model()->index(r, 1).data().toString(), QStringLiteral("سطر %1").arg(r + 1));
  EXPECT_EQ(s.ds.RecNo(), 3);
}

TEST(DBGrid, EditsACellInPlaceAndPostsOnLeavingTheRow) {
  GridScreen s(5);
  s.SelectRow(1, 1);
  // F2 opens the editor and puts the dataset in edit state at once, before a character is typed.
  KeyClick(s.grid, Qt::Key_F2);
  ASSERT_NE(s.Editor(), nullptr);
  EXPECT_EQ(s.ds.State(), TDataSetState::dsEdit);
  s.Editor()->selectAll();
  KeyClicks(s.Editor(), "جديد");
  KeyClick(s.Editor(), Qt::Key_Return);
  ProcessMessages();
  // Enter writes the text to the field but does not post: the dataset stays in dsEdit until the
  // Down key below leaves the row.
  EXPECT_EQ(s.title->AsString(), "جديد");
  EXPECT_EQ(s.ds.State(), TDataSetState::dsEdit);
  KeyClick(s.grid, Qt::Key_Down);
  EXPECT_EQ(s.ds.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(s.ds.RecNo(), 3);
  EXPECT_EQ(s.grid->model()->index(1, 1).data().toString(), "جديد");
  // Hiding the editor writes its value.
  s.grid->ShowEditor();
  ASSERT_TRUE(s.grid->EditorMode());
  s.Editor()->selectAll();
  KeyClicks(s.Editor(), "سوم");
  s.grid->HideEditor();
  EXPECT_FALSE(s.grid->EditorMode());
  EXPECT_EQ(s.title->AsString(), "سوم");
}

TEST(DBGrid, RefusedValueKeepsTheEditorTheMessageAndTheRow) {
  GridScreen s(5);
  // Two ways to be refused: "x1" fails while the text is turned into an integer, and "-4" converts
  // but is thrown out by this handler. The grid must treat both alike.
  s.code->OnValidate = [](TField* f) {
    if (f->AsInteger() <= 0) throw Exception(QStringLiteral("كد بايد مثبت باشد"));
  };
  struct Case {
    const char* typed;
    const char* message;
  };
  for (const Case& c : {Case{"x1", "is not a valid integer"}, Case{"-4", "كد بايد مثبت باشد"}}) {
    s.errors.clear();
    s.SelectRow(2, 0);
    KeyClick(s.grid, Qt::Key_F2);
    ASSERT_NE(s.Editor(), nullptr);
    QLineEdit* editor = s.Editor();
    editor->selectAll();
    KeyClicks(editor, QString::fromUtf8(c.typed));
    KeyClick(editor, Qt::Key_Return);
    ProcessMessages();
    ProcessMessages();
    // Exactly one message after the messages are pumped twice, so a refusal reported again by a
    // later event would fail here.
    ASSERT_EQ(s.errors.size(), 1) << c.typed;
    EXPECT_TRUE(s.errors[0].contains(QString::fromUtf8(c.message))) << s.errors[0].toStdString();
    // The same widget must still be there, focused and holding the rejected text, so the user can
    // correct it; a new editor with equal text would not do. The field keeps its old value, 3.
    EXPECT_EQ(s.Editor(), editor);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(s.code->AsInteger(), 3);
    // Moving to another row is refused too.
    s.errors.clear();
    // Leaving the row tries to write the bad text again, which is refused with one more message.
    // The dataset stays on record 3 and the grid's current row must come back to 2 to match it.
    s.grid->setCurrentIndex(s.grid->model()->index(4, 0));
    ProcessMessages();
    ProcessMessages();
    EXPECT_EQ(s.ds.RecNo(), 3);
    EXPECT_EQ(s.grid->currentIndex().row(), 2);
    EXPECT_EQ(s.errors.size(), 1);
    // A good value goes through.
    editor->selectAll();
    KeyClicks(editor, "33");
    KeyClick(editor, Qt::Key_Return);
    ProcessMessages();
    EXPECT_EQ(s.code->AsInteger(), 33);
    // Enter left the record in edit state with code 33, so it is posted, then set back to 3. The
    // second case starts from the same record and again expects to find 3 in the field.
    s.ds.Post();
    s.ds.Edit();
    s.code->SetAsInteger(3);
    s.ds.Post();
  }
}

TEST(DBGrid, InsertCancelAppendAndDelete) {
  GridScreen s(4);
  // Row 1 is record 2. Insert puts the blank record in its place at row 1, and the unposted record
  // already counts as a row: 4 become 5.
  s.SelectRow(1);
  KeyClick(s.grid, Qt::Key_Insert);
  ASSERT_EQ(s.ds.State(), TDataSetState::dsInsert);
  EXPECT_EQ(s.grid->model()->rowCount(), 5);
  EXPECT_EQ(s.grid->currentIndex().row(), 1);
  EXPECT_EQ(s.grid->model()->index(2, 1).data().toString(), "سطر 2");  // the old row moved down
  // The row header shows a star on the record being inserted.
  EXPECT_EQ(s.grid->model()->headerData(1, Qt::Vertical).toString(), "*");
  KeyClick(s.grid, Qt::Key_Escape);
  EXPECT_EQ(s.ds.State(), TDataSetState::dsBrowse);
  // Escape drops the pending record, and its row goes with it.
  EXPECT_EQ(s.grid->model()->rowCount(), 4);

  s.ds.Last();
  KeyClick(s.grid, Qt::Key_Down);  // past the last row: a new record
  ASSERT_EQ(s.ds.State(), TDataSetState::dsInsert);
  EXPECT_EQ(s.grid->currentIndex().row(), 4);
  KeyClick(s.grid, Qt::Key_Down);  // not a second one while this one is empty
  EXPECT_EQ(s.grid->model()->rowCount(), 5);
  // The current column is still 0, so the value typed goes into the code. Nothing needs to be
  // selected first, as the new record's cell is empty.
  KeyClick(s.grid, Qt::Key_F2);
  ASSERT_NE(s.Editor(), nullptr);
  KeyClicks(s.Editor(), "99");
  KeyClick(s.Editor(), Qt::Key_Return);
  ProcessMessages();
  // Up posts this record because a value was typed into it. The same key on an untouched new
  // record, at the end of this test, cancels it instead.
  KeyClick(s.grid, Qt::Key_Up);
  EXPECT_EQ(s.ds.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(s.ds.RecordCount(), 5);
  EXPECT_TRUE(s.ds.Locate("Code", 99));

  s.ds.First();
  // Ctrl+Delete asks through the confirm handler: with the screen's yes, record 1 goes and 5
  // records become 4; with the refusal set below, the count stays at 4.
  KeyClick(s.grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(s.ds.RecordCount(), 4);
  EXPECT_FALSE(s.ds.Locate("Code", 1));
  SetConfirmHandler([](const QString&) { return false; });
  KeyClick(s.grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(s.ds.RecordCount(), 4);

  // Up from a new record nobody typed into drops it.
  s.ds.Last();
  KeyClick(s.grid, Qt::Key_Down);
  ASSERT_EQ(s.ds.State(), TDataSetState::dsInsert);
  KeyClick(s.grid, Qt::Key_Up);
  EXPECT_EQ(s.ds.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(s.ds.RecordCount(), 4);
}

TEST(DBGrid, MultiSelectKeepsBookmarksAndDeletesThem) {
  GridScreen s(6);
  // Options() is a set of bits in which each option's enum value is the bit number, hence the
  // shift.
  s.grid->SetOptions(s.grid->Options() | (1u << dgMultiSelect));
  // A point in viewport coordinates, just inside the row's first column. It asks the grid for the
  // column's position, so it holds in a right-to-left layout too.
  auto rowPoint = [&](int row) { return QPoint(s.grid->columnViewportPosition(0) + 5, s.grid->rowViewportPosition(row) + 3); };
  MouseClick(s.grid->viewport(), rowPoint(1), Qt::ControlModifier);
  MouseClick(s.grid->viewport(), rowPoint(3), Qt::ControlModifier);
  EXPECT_EQ(s.grid->SelectedRows()->Count(), 2);
  // A second Ctrl+click on a marked row takes its mark off. That row is still the one last
  // clicked, so the Shift+click below stretches from row 3 to row 5 and marks three rows beside
  // row 1.
  MouseClick(s.grid->viewport(), rowPoint(3), Qt::ControlModifier);
  EXPECT_EQ(s.grid->SelectedRows()->Count(), 1);
  MouseClick(s.grid->viewport(), rowPoint(5), Qt::ShiftModifier);
  EXPECT_EQ(s.grid->SelectedRows()->Count(), 4);  // row 2, and 4 to 6 from the last clicked
  // Selection survives a reorder: it is by record, not by row.
  s.ds.SetIndexFieldNames("Code");
  // Marked are records 2, 4, 5 and 6, so records 1 and 3 must be left, and the marks of the
  // deleted records must go as well.
  s.grid->SelectedRows()->Delete();
  EXPECT_EQ(s.ds.RecordCount(), 2);
  s.ds.First();
  EXPECT_EQ(s.code->AsInteger(), 1);
  s.ds.Next();
  EXPECT_EQ(s.code->AsInteger(), 3);
  EXPECT_EQ(s.grid->SelectedRows()->Count(), 0);
  // A click without a modifier only makes the row current; it leaves no mark.
  MouseClick(s.grid->viewport(), rowPoint(0));
  EXPECT_EQ(s.grid->SelectedRows()->Count(), 0);
}

// The marks tell their owner each change: a row marked or unmarked by the
// mouse, the marks cleared, and nothing when a step changes none.
TEST(DBGrid, TheMarksTellEachChange) {
  GridScreen s(4);
  s.grid->SetOptions(s.grid->Options() | (1u << dgMultiSelect));
  QList<int> counts;
  // The list is read inside the handler, so each number noted is the count after the change being
  // told.
  s.grid->OnMarksChange = [&](TObject* sender) {
    EXPECT_EQ(sender, s.grid);
    counts << s.grid->SelectedRows()->Count();
  };
  auto rowPoint = [&](int row) {
    return QPoint(s.grid->columnViewportPosition(0) + 5, s.grid->rowViewportPosition(row) + 3);
  };
  MouseClick(s.grid->viewport(), rowPoint(1), Qt::ControlModifier);
  MouseClick(s.grid->viewport(), rowPoint(2), Qt::ControlModifier);
  MouseClick(s.grid->viewport(), rowPoint(2), Qt::ControlModifier);
  EXPECT_EQ(counts, (QList<int>{1, 2, 1}));
  s.grid->SelectedRows()->Clear();
  s.grid->SelectedRows()->Clear();
  // Two calls to Clear add a single 0, since the second finds nothing marked.
  EXPECT_EQ(counts, (QList<int>{1, 2, 1, 0}));
}

// An amount's size is its four decimals, not its width: its default column
// holds a large amount with its separators whole.
TEST(DBGrid, ADefaultAmountColumnHoldsALargeAmount) {
  TClientDataSet ds;
  TCurrencyField* amount = ds.AddField<TCurrencyField>("Amount");
  amount->Size = 4;
  ds.CreateDataSet();
  ds.AppendRecord({QVariant::fromValue(Currency::fromString(QStringLiteral("123456789012.5")))});
  TForm* form = Create<TForm>(nullptr);
  TDataSource* src = Create<TDataSource>(form);
  TDBGrid* grid = Create<TDBGrid>(form);
  src->SetDataSet(&ds);
  grid->SetParent(form);
  grid->SetDataSource(src);
  // No column is set up here; the grid makes one by itself for the dataset's single field.
  ASSERT_EQ(grid->Columns()->Count(), 1);
  const QFontMetrics metrics(grid->font());
  // The text measured has parentheses round the amount, so the width asked for is a little more
  // than the digits and separators alone need.
  EXPECT_GE(grid->Columns()->Items(0)->Width(), metrics.horizontalAdvance(QStringLiteral("(123,456,789,012.5)")));
  // The dataset is a local of the test, so the form with its grid and source is freed before it
  // goes out of scope.
  form->Free();
}

TEST(DBGrid, RightToLeftColumnsTitlesResizeAndMove) {
  GridScreen s(3);
  ASSERT_EQ(s.grid->Columns()->Count(), 3);
  EXPECT_EQ(s.grid->layoutDirection(), Qt::RightToLeft);
  // Right to left, column 0 lies furthest to the right and so has the larger x position.
  EXPECT_GT(s.grid->columnViewportPosition(0), s.grid->columnViewportPosition(1));
  EXPECT_EQ(s.grid->model()->headerData(1, Qt::Horizontal).toString(), "شرح");

  TColumn* clicked = nullptr;
  s.grid->OnTitleClick = [&](TColumn* c) { clicked = c; };
  // The header's signal is sent directly, with no mouse, to test only how a section click becomes
  // OnTitleClick with the right column.
  Q_EMIT s.grid->horizontalHeader()->sectionClicked(2);
  EXPECT_EQ(clicked, s.grid->Columns()->Items(2));

  s.grid->horizontalHeader()->resizeSection(1, 150);
  EXPECT_EQ(s.grid->Columns()->Items(1)->Width(), 150);

  int from = -1, to = -1;
  s.grid->OnColumnMoved = [&](TObject*, int f, int t) { from = f, to = t; };
  // A move in the header is carried into the columns themselves: Amount becomes item 0 and model
  // column 0, and the header's visual order is then level with the logical one again. Code that
  // indexes columns after a move must use the new order.
  s.grid->horizontalHeader()->moveSection(2, 0);
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 0);
  EXPECT_EQ(s.grid->Columns()->Items(0)->FieldName(), "Amount");
  EXPECT_EQ(s.grid->model()->headerData(0, Qt::Horizontal).toString(), "مبلغ");
  EXPECT_EQ(s.grid->horizontalHeader()->visualIndex(0), 0);
  EXPECT_EQ(s.grid->model()->index(0, 0).data().toString(), "10");
}

TEST(DBGrid, OwnerDrawingSeesThePaintedRecord) {
  GridScreen s(4);
  // The cursor is put on record 2 to show that the fields follow the painted row during drawing,
  // then read from record 2 again afterwards.
  s.ds.SetRecNo(2);
  std::map<int, QString> seen;  // painted row -> the title field then
  // With default drawing off, what shows in a cell is only what the handler paints.
  s.grid->SetDefaultDrawing(false);
  s.grid->OnDrawColumnCell = [&](TObject*, const QRect& r, int col, TColumn* c, TGridDrawState st) {
    ASSERT_NE(s.grid->Canvas(), nullptr);
    // Keyed by row, so a cell painted twice is still one entry and the size check counts rows, not
    // paints.
    if (col == 1) seen[s.grid->rowAt(r.center().y())] = c->Field()->AsString();
    s.grid->Canvas()->fillRect(r, Qt::yellow);
  };
  s.Paint();
  ASSERT_EQ(seen.size(), 4u);
  for (auto& [row, text] : seen) EXPECT_EQ(text, QStringLiteral("سطر %1").arg(row + 1));
  EXPECT_EQ(s.ds.RecNo(), 2);
  const QImage shot = GrabControl(s.grid);
  // visualRect is in viewport coordinates, while the picture is of the whole grid with its
  // headers, so the cell is shifted by the viewport's position.
  const QRect cell = s.grid->visualRect(s.grid->model()->index(3, 1)).translated(s.grid->viewport()->pos());
  EXPECT_EQ(shot.pixelColor(cell.center()), QColor(Qt::yellow));
}

// The sample list screen: a right-to-left grid over a local dataset, a cell
// edit, a refused value, an insert and a delete; the picture is kept.
TEST(DBGrid, SampleListScreen) {
  GridScreen s(12);
  s.grid->Columns()->Items(1)->SetWidth(160);
  s.amount->OnValidate = [](TField* f) {
    if (f->AsCurrency() < Currency(0)) throw Exception(QStringLiteral("مبلغ منفي مجاز نيست"));
  };
  // Row 2, column 2 is the amount of record 3.
  s.SelectRow(2, 2);
  KeyClick(s.grid, Qt::Key_F2);
  ASSERT_NE(s.Editor(), nullptr);
  s.Editor()->selectAll();
  KeyClicks(s.Editor(), "-5");
  KeyClick(s.Editor(), Qt::Key_Return);
  ProcessMessages();
  ProcessMessages();
  ASSERT_EQ(s.errors, QStringList{"مبلغ منفي مجاز نيست"});
  ASSERT_NE(s.Editor(), nullptr);
  EXPECT_TRUE(s.Editor()->hasFocus());
  s.Editor()->selectAll();
  KeyClicks(s.Editor(), "75");
  KeyClick(s.Editor(), Qt::Key_Return);
  ProcessMessages();
  // Record 3 still has its 75 unposted here. Inserting another record must post it first, which
  // the check of the amount at the end confirms.
  KeyClick(s.grid, Qt::Key_Insert);
  // The current column is still the amount, so it is set to the code before typing 500.
  s.grid->SetSelectedIndex(0);
  KeyClick(s.grid, Qt::Key_F2);
  ASSERT_NE(s.Editor(), nullptr);
  KeyClicks(s.Editor(), "500");
  KeyClick(s.Editor(), Qt::Key_Return);
  ProcessMessages();
  s.ds.Post();
  s.ds.Last();
  // The last record is the one with code 12. One insert and one delete leave the count at 12.
  KeyClick(s.grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(s.ds.RecordCount(), 12);
  EXPECT_TRUE(s.ds.Locate("Code", 3));
  EXPECT_EQ(s.amount->AsCurrency(), Currency(75));
  EXPECT_TRUE(s.ds.Locate("Code", 500));
  EXPECT_FALSE(s.ds.Locate("Code", 12));

  // The picture goes to the folder named by the environment variable, or to the test's temporary
  // folder if it is not set.
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  const QString path = dir + "/DBGridSampleList.png";
  SaveScreenshot(s.form, path);
  // Read back from disk, since an image that was not written or cannot be decoded loads as null.
  QImage saved(path);
  ASSERT_FALSE(saved.isNull());
  EXPECT_GT(saved.width(), 300);
}

TEST(DBCtrlGrid, PanelsShowTheirRecordsAndMoveTheCursor) {
  GridScreen s(7);
  // The plain grid is hidden so that the panels have the form to themselves; it stays bound to the
  // same source.
  s.grid->SetVisible(false);
  auto* cg = Create<TDBCtrlGrid>(s.form);
  cg->SetParent(s.form);
  cg->SetBounds(0, 0, 260, 240);
  // Four panels of 60 pixels fill the height of 240 exactly.
  cg->SetPanelHeight(60);
  cg->SetRowCount(4);
  auto* title = Create<TDBEdit>(s.form);
  // The edit is placed once, in the control grid. The same widget serves each panel: it sits live
  // on the current one and is drawn with the other records' values for the pictures.
  title->SetParent(cg);
  title->SetBounds(10, 10, 150, 24);
  title->SetDataSource(s.src);
  title->SetDataField("Title");
  std::map<int, QString> painted;
  // Notes what the single edit holds while panel i is painted. It is set before the data source so
  // that the first pictures are caught.
  cg->OnPaintPanel = [&](TDBCtrlGrid*, int i) { painted[i] = title->GetText(); };
  cg->SetDataSource(s.src);
  ProcessMessages();
  // Panels 1 to 3 are pictures of records 2 to 4; panel 0 is live.
  EXPECT_EQ(cg->PanelIndex(), 0);
  ASSERT_EQ(painted.size(), 3u);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(painted[i], QStringLiteral("سطر %1").arg(i + 1));
  EXPECT_EQ(title->GetText(), "سطر 1");
  EXPECT_FALSE(cg->PanelPicture(1).isNull());
  // Different titles must give different pictures, so one picture reused for all panels would
  // fail.
  EXPECT_NE(cg->PanelPicture(1).toImage(), cg->PanelPicture(2).toImage());
  EXPECT_EQ(s.ds.RecNo(), 1);

  // A click on a panel makes its record current; the live panel moves there.
  MouseClick(cg, cg->PanelRect(2).center());
  EXPECT_EQ(s.ds.RecNo(), 3);
  EXPECT_EQ(cg->PanelIndex(), 2);
  EXPECT_EQ(title->GetText(), "سطر 3");
  // The edit sits on a parent widget that moves as a whole to the current panel's place.
  EXPECT_EQ(title->Widget()->parentWidget()->pos(), cg->PanelRect(2).topLeft());

  // Keys page through the records; the window of panels follows.
  painted.clear();
  cg->setFocus();
  KeyClick(cg, Qt::Key_End);
  EXPECT_EQ(s.ds.RecNo(), 7);
  // Record 7 on the last panel means that the four panels now show records 4 to 7, so panel 0 is
  // painted with record 4.
  EXPECT_EQ(cg->PanelIndex(), 3);
  EXPECT_EQ(painted[0], "سطر 4");
  KeyClick(cg, Qt::Key_Up);
  EXPECT_EQ(s.ds.RecNo(), 6);

  // An edit typed on the live panel is posted by moving to another record.
  title->SetFocus();
  title->selectAll();
  KeyClicks(title, "تازه");
  // Focus leaves the edit before the key is sent, because Home must reach the control grid and not
  // the text cursor.
  cg->setFocus();
  ProcessMessages();
  KeyClick(cg, Qt::Key_Home);
  EXPECT_EQ(s.ds.State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(s.ds.Locate("Title", "تازه"));
  // The new title is found under code 6, so the text went to the record it was typed on and not to
  // the one moved to.
  EXPECT_EQ(s.code->AsInteger(), 6);
  KeyClick(cg, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(s.ds.RecordCount(), 6);
}

namespace {

// A descendant that draws its own way and hears of sideways scrolling and
// finished resizes.
struct HookedGrid : TDBGrid {
  using TDBGrid::TDBGrid;
  int drawn = 0, scrolled = 0;
  // Each entry is a column's index and whether the width change came as a finished resize by the
  // user.
  std::vector<std::pair<int, bool>> widths;
  void DrawColumnCell(const QRect& r, int col, TColumn* c, TGridDrawState s) override {
    ++drawn;
    // The base class still does the drawing; the override only counts.
    TDBGrid::DrawColumnCell(r, col, c, s);
  }
  void HorzScrolled() override { ++scrolled; }
  void ColWidthChanged(int index, bool byUser) override { widths.push_back({index, byUser}); }
};

}  // namespace

TEST(DBGrid, DescendantsDrawCellsAndHearOfScrollingAndResizing) {
  GridScreen s(5);
  auto* g = Create<HookedGrid>(s.form);
  g->SetParent(s.form);
  // At 150 pixels wide the grid cannot show its three columns whole, which gives the horizontal
  // scroll bar a range to move in.
  g->SetBounds(0, 0, 150, 120);
  g->SetDataSource(s.src);
  ProcessMessages();
  s.Paint();
  EXPECT_GT(g->drawn, 0);
  EXPECT_EQ(g->LeftCol(), 0);
  EXPECT_EQ(g->IndicatorWidth(), g->verticalHeader()->width());
  g->horizontalScrollBar()->setValue(2);
  EXPECT_EQ(g->scrolled, 1);
  EXPECT_EQ(g->LeftCol(), 2);
  // A hidden column does not count among those scrolled out.
  g->Columns()->Items(0)->SetVisible(false);
  // With column 0 hidden, a bar value of 1 means that one visible column, column 1, is scrolled
  // out, so column 2 is leftmost: the same answer as value 2 gave before hiding.
  g->horizontalScrollBar()->setValue(1);
  EXPECT_EQ(g->LeftCol(), 2);
  g->SetOptions(g->Options() & ~(1u << dgIndicator));
  EXPECT_EQ(g->IndicatorWidth(), 0);

  // The third column in view whatever its default width.
  g->Columns()->Items(2)->SetWidth(60);
  QHeaderView* h = g->horizontalHeader();
  // The edge that resizes a column is its left one in a right-to-left layout and its right one
  // otherwise. The drag then goes 20 pixels outward, which widens the column.
  const int edge = h->sectionViewportPosition(2) + (g->layoutDirection() == Qt::RightToLeft ? 0 : h->sectionSize(2) - 1);
  const QPoint to(edge + (g->layoutDirection() == Qt::RightToLeft ? -20 : 20), 5);
  // Sends the event straight to the header's viewport, with the buttons still held given apart
  // from the button that caused it: none are held on release.
  auto mouse = [&](QEvent::Type t, QPoint at, Qt::MouseButtons held) {
    QMouseEvent ev(t, at, h->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &ev);
  };
  mouse(QEvent::MouseButtonPress, QPoint(edge, 5), Qt::LeftButton);
  mouse(QEvent::MouseMove, to, Qt::LeftButton);
  ASSERT_FALSE(g->widths.empty());
  // During the drag each width is told with false; only the release tells it with true. A
  // descendant that stores widths can wait for that last call.
  EXPECT_EQ(g->widths.back(), std::make_pair(2, false));
  mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
  EXPECT_EQ(g->widths.back(), std::make_pair(2, true));
}

TEST(Collection, TakesADescendantItemClassOnlyWhileEmpty) {
  TOwnedCollection<TColumn> cols(nullptr);
  struct Wide : TColumn {
    using TColumn::TColumn;
  };
  // The class info stays that of TColumn while the factory makes the descendant, so Add() must go
  // through the factory to return a Wide.
  cols.SetItemClass(TColumn::StaticClassInfo(), [](TCollection* c) -> TCollectionItem* { return new Wide(c); });
  EXPECT_NE(dynamic_cast<Wide*>(cols.Add()), nullptr);
  // The collection now has an item, so changing its item class is refused with an exception.
  EXPECT_THROW(cols.SetItemClass(TColumn::StaticClassInfo(), nullptr), EInvalidOperation);
}

TEST(DBGrid, AFormClosedWithACellEditorOpenGoesQuietly) {
  for (bool dropSourceFirst : {false, true}) {
    // On the heap, so that the test chooses the moment of destruction, with the editor still open.
    auto* s = new GridScreen(3);
    s->grid->ShowEditor();
    ProcessMessages();
    ASSERT_TRUE(s->grid->EditorMode());
    if (dropSourceFirst) s->grid->SetDataSource(nullptr);  // the dataset goes away under the editor
    delete s;  // frees the form with the grid and its editor
    // Pumped after the form is gone, so that a queued event still aimed at the editor would show
    // itself here.
    ProcessMessages();
  }
}

TEST(DBGrid, WithAlwaysShowEditorTheCurrentCellIsEditedAtOnce) {
  GridScreen s(3);
  EXPECT_TRUE(s.grid->horizontalHeader()->testAttribute(Qt::WA_Hover));  // title hot track is on by default
  s.grid->SetOptions(s.grid->Options() | (1u << dgAlwaysShowEditor));
  ProcessMessages();
  EXPECT_TRUE(s.grid->EditorMode());
  // The editor is closed by hand first, so that the check after moving shows that the move itself
  // opened it.
  s.grid->HideEditor();
  s.SelectRow(1, 1);
  ProcessMessages();
  EXPECT_TRUE(s.grid->EditorMode());
  EXPECT_EQ(s.grid->currentIndex().column(), 1);
  s.grid->SetOptions(s.grid->Options() & ~(1u << dgTitleHotTrack));
  EXPECT_FALSE(s.grid->horizontalHeader()->testAttribute(Qt::WA_Hover));
}

TEST(DBGrid, CellEditorKeysGoThroughTheGridsKeyOrderOnce) {
  // Each key typed into a cell editor meets the form's short cuts, the
  // grid's OnKeyDown and OnKeyPress once, before the editor; Enter and Esc
  // stay with the editor instead of pressing the form's buttons.
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    // The handlers' log for this key, joined by spaces: "down:65 press:97" is key code 65 in
    // OnKeyDown, then the character "a" in OnKeyPress. A handler called twice, or one skipped,
    // changes the string.
    const char* log;
    const char* editorText;  // null: the editor has closed
  };
  // The steps run in order in one editor, so the expected text builds up: "a", then "ay", which
  // the next two keys leave alone. Enter comes last because it closes the editor.
  const Step steps[] = {
      {Qt::Key_A, Qt::NoModifier, "a", "down:65 press:97", "a"},
      {Qt::Key_X, Qt::NoModifier, "x", "down:88 press:120", "ay"},  // OnKeyPress changed it
      {Qt::Key_Q, Qt::NoModifier, "q", "down:81 press:113", "ay"},  // OnKeyPress swallowed it
      {Qt::Key_K, Qt::ControlModifier, "\x0b", "action", "ay"},     // the form's short cut only
      {Qt::Key_Return, Qt::NoModifier, "\r", "down:13 press:13", nullptr},
  };
  for (bool pickList : {false, true}) {
    SCOPED_TRACE(pickList ? "pick list" : "line edit");
    QStringList log;  // declared first: the handlers use it until the form goes
    GridScreen s(5);
    // One item per line. A column with a pick list is edited in a combo box, which takes the keys
    // by another way than a line edit.
    if (pickList) s.grid->Columns()->Items(1)->PickList()->SetText(QStringLiteral("الف\nب"));
    auto* act = Create<TAction>(s.form);
    act->SetActionList(Create<TActionList>(s.form));
    act->SetShortCut(TextToShortCut("Ctrl+K"));
    act->OnExecute = [&](TObject*) { log << "action"; };
    // If Enter reached the form, this default button would add "ok" to the log and the last step
    // would fail.
    auto* ok = Create<TButton>(s.form);
    ok->SetParent(s.form);
    ok->SetDefault(true);
    ok->OnClick = [&](TObject*) { log << "ok"; };
    auto* cancel = Create<TButton>(s.form);
    cancel->SetParent(s.form);
    cancel->SetCancel(true);
    cancel->OnClick = [&](TObject*) { log << "cancel"; };
    s.grid->OnKeyDown = [&](TObject*, quint16& key, TShiftState) { log << QStringLiteral("down:%1").arg(key); };
    // The key comes by reference: a changed character is what the editor receives, and a null one
    // means that it receives nothing.
    s.grid->OnKeyPress = [&](TObject*, QChar& key) {
      log << QStringLiteral("press:%1").arg(key.unicode());
      if (key == QLatin1Char('x')) key = QLatin1Char('y');
      if (key == QLatin1Char('q')) key = QChar();
    };
    s.SelectRow(1, 1);
    s.grid->SetFocus();
    KeyClick(s.grid, Qt::Key_F2);
    ProcessMessages();
    ASSERT_TRUE(s.grid->EditorMode());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, s.grid);
    // The editor opens with the cell's old text, so it is emptied for the expected texts to hold
    // from the first step.
    if (auto* le = qobject_cast<QLineEdit*>(editor)) le->clear();
    if (auto* cb = qobject_cast<QComboBox*>(editor)) cb->setEditText(QString());
    for (const Step& st : steps) {
      SCOPED_TRACE(st.key);
      log.clear();
      KeyClick(editor, st.key, st.mods, QString::fromLatin1(st.text));
      ProcessMessages();
      EXPECT_EQ(log.join(' '), QString::fromLatin1(st.log));
      EXPECT_EQ(s.grid->EditorMode(), st.editorText != nullptr);
      // After Enter the editor is closed and may be destroyed, so it must not be read again.
      if (!st.editorText) break;
      const QString shown = qobject_cast<QLineEdit*>(editor) ? qobject_cast<QLineEdit*>(editor)->text()
                                                             : qobject_cast<QComboBox*>(editor)->currentText();
      EXPECT_EQ(shown, QString::fromLatin1(st.editorText));
    }
    // Of the typed keys, what reached the editor is "ay", and Enter wrote that to the field
    // without posting the record.
    EXPECT_EQ(s.title->AsString(), "ay");
    EXPECT_EQ(s.ds.State(), TDataSetState::dsEdit);
  }
}

TEST(DBGrid, TypingIntoACellReplacesItsText) {
  // Without F2: the first key typed opens the cell's editor in place of
  // the old text, in a plain cell and in a pick-list cell alike; Enter
  // writes the text to the field.
  for (bool pickList : {false, true}) {
    SCOPED_TRACE(pickList ? "pick list" : "line edit");
    GridScreen s(3);
    // The list holds both the single letter and its double, so ending on the double shows that the
    // second key was added to the first.
    if (pickList) s.grid->Columns()->Items(1)->PickList()->SetText(QStringLiteral("الف\nب\nبب"));
    s.SelectRow(1, 1);
    s.grid->SetFocus();
    // The letter travels as the event's text with no known key code, so the grid has to open the
    // editor on the text, not on the key.
    KeyClick(s.grid, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ب"));
    ProcessMessages();
    ASSERT_TRUE(s.grid->EditorMode());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, s.grid);
    KeyClick(editor, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ب"));
    ProcessMessages();
    KeyClick(editor, Qt::Key_Return);
    ProcessMessages();
    EXPECT_EQ(s.title->AsString(), "بب");
    EXPECT_EQ(s.ds.State(), TDataSetState::dsEdit);
  }
}

TEST(DBGrid, APickListOpensOnTheCellsItem) {
  // The list of a pick-list cell starts on the item the cell holds: Down
  // then Enter takes the item after it, and Tab writes it. A text that is
  // no item opens it on its first item.
  struct Case {
    // The list is "الف", "ب", "بب". Held "ب" is the second item, so Down leads to the third; held
    // "الف" leads to the second. "سطر 2" is not in the list, so it opens on the first item and
    // Down leads to the second.
    const char* held;
    const char* written;
  } cases[] = {{"ب", "بب"}, {"الف", "ب"}, {"سطر 2", "ب"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    GridScreen s(3);
    s.grid->Columns()->Items(1)->PickList()->SetText(QStringLiteral("الف\nب\nبب"));
    // Record 2 is given the text to hold and posted before its cell, row 1, is opened.
    s.ds.Next();
    s.ds.Edit();
    s.title->SetAsString(QString::fromUtf8(c.held));
    s.ds.Post();
    s.SelectRow(1, 1);
    s.grid->SetFocus();
    KeyClick(s.grid, Qt::Key_F2);
    ProcessMessages();
    auto* cb = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(cb, nullptr);
    // Alt+Down drops the list open. The next two keys go to the list's view, as it handles the
    // choice while it is open; Enter there only picks the item, and Tab on the combo box writes it
    // to the field.
    KeyClick(cb, Qt::Key_Down, Qt::AltModifier);
    ProcessMessages();
    ASSERT_TRUE(cb->view()->isVisible());
    KeyClick(cb->view(), Qt::Key_Down);
    KeyClick(cb->view(), Qt::Key_Return, Qt::NoModifier, "\r");
    ProcessMessages();
    KeyClick(cb, Qt::Key_Tab, Qt::NoModifier, "\t");
    ProcessMessages();
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('|').toStdString();
    EXPECT_EQ(s.title->AsString(), QString::fromUtf8(c.written));
  }
}

TEST(DBGrid, TheCanvasBrushHoldsTheCellColourAndGradientsFollowTheDrawingStyle) {
  // A TColor keeps red in its lowest byte: 0xC8 is 200, 0x78 is 120 and 0x28 is 40.
  const TColor end = 0x2878C8;  // RGB 200, 120, 40
  struct Case {
    TGridDrawingStyle style;
    TColor selected;  // the brush a selected cell is drawn with
  };
  for (const Case& c : {Case{gdsThemed, clHighlight}, Case{gdsClassic, clHighlight}, Case{gdsGradient, end}}) {
    SCOPED_TRACE(int(c.style));
    GridScreen s(3);
    s.grid->SetDrawingStyle(c.style);
    s.grid->SetGradientEndColor(end);
    // The gradient's end colour is set in each case, yet it becomes the selection colour only in
    // the gradient style; the other two keep the highlight colour.
    EXPECT_EQ(s.grid->SelectionColor(), c.selected);
    s.SelectRow(1, 1);
    QList<QColor> selected, plain;
    // Sorts the brush colours by the state's selected bit, so selected and plain cells can be
    // checked apart.
    s.grid->OnDrawColumnCell = [&](TObject*, const QRect&, int, TColumn*, TGridDrawState st) {
      (st & (1u << gdSelected) ? selected : plain) << s.grid->Canvas()->brush().color();
    };
    s.Paint();
    ASSERT_FALSE(selected.isEmpty());  // the view may paint a cell more than once
    for (const QColor& b : selected) EXPECT_EQ(b, ColorToQColor(c.selected));
    ASSERT_FALSE(plain.isEmpty());
    for (const QColor& b : plain) EXPECT_EQ(b, ColorToQColor(clWindow));

    const QImage shot = GrabControl(s.grid);
    const QRect cell = s.grid->visualRect(s.grid->model()->index(1, 1)).translated(s.grid->viewport()->pos());
    // Sampled one pixel inside the cell's top and bottom edges, at its middle, where the two ends
    // of a vertical gradient are furthest apart.
    const QColor top = shot.pixelColor(cell.center().x(), cell.top() + 1);
    const QColor bottom = shot.pixelColor(cell.center().x(), cell.bottom() - 1);
    QHeaderView* h = s.grid->horizontalHeader();
    // The middle of the first title, moved from header to grid coordinates to match the picture.
    const int hx = h->sectionViewportPosition(0) + h->sectionSize(0) / 2 + h->pos().x();
    const QColor titleTop = shot.pixelColor(hx, h->pos().y() + 1);
    const QColor titleBottom = shot.pixelColor(hx, h->pos().y() + h->height() - 3);
    if (c.style == gdsGradient) {
      // From the start colour (white) at the top to the end colour at the bottom.
      EXPECT_GT(top.blue(), 200);
      EXPECT_LT(bottom.blue(), 90);
      EXPECT_GT(titleTop.blue(), 200);
      EXPECT_LT(titleBottom.blue(), 90);
    } else {
      EXPECT_EQ(top, ColorToQColor(clHighlight));
      EXPECT_EQ(bottom, ColorToQColor(clHighlight));
    }
  }
}

TEST(DBGrid, DrawingStyleAndGradientColoursAreStoredWhenNotTheDefaults) {
  auto* form = Create<TForm>(nullptr);
  form->SetName("F");
  auto* grid = Create<TDBGrid>(form);
  grid->SetName("g");
  grid->SetParent(form);
  // With the defaults in place, neither a gradient style nor a gradient colour may be written.
  EXPECT_FALSE(TDfmWriter().WriteRoot(form, nullptr).contains("Gradient"));
  grid->SetDrawingStyle(gdsGradient);
  grid->SetGradientEndColor(0xF0CAA6);  // clSkyBlue
  const QString text = TDfmWriter().WriteRoot(form, nullptr);
  EXPECT_TRUE(text.contains("    DrawingStyle = gdsGradient\r\n")) << text.toStdString();
  // A colour that has a name is written by that name and not as a number, so reading must turn it
  // back into 0xF0CAA6.
  EXPECT_TRUE(text.contains("    GradientEndColor = clSkyBlue\r\n")) << text.toStdString();
  EXPECT_FALSE(text.contains("GradientStartColor"));
  form->Free();
  auto* back = Create<TForm>(nullptr);
  // Read into a new form after the first one is freed, so the values can come only from the text.
  // The start colour was not in it and must be white by default.
  ReadDfmResource(back, text);
  auto* g = dynamic_cast<TDBGrid*>(back->FindComponent("g"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->DrawingStyle(), gdsGradient);
  EXPECT_EQ(g->GradientEndColor(), TColor(0xF0CAA6));
  EXPECT_EQ(g->GradientStartColor(), clWhite);
  back->Free();
}

// A data field and an internal calculated one take typing; a calculated one
// (recomputed from the record on every read) does not.
TEST(DBGrid, AnInternalCalculatedFieldTakesTypingACalculatedOneDoesNot) {
  TClientDataSet ds;
  TStringField* account = ds.AddField<TStringField>("Account");
  account->Size = 40;
  account->FieldKind = TFieldKind::fkInternalCalc;
  TStringField* shown = ds.AddField<TStringField>("Shown");
  shown->Size = 40;
  shown->FieldKind = TFieldKind::fkCalculated;
  TStringField* name = ds.AddField<TStringField>("Name");
  name->Size = 40;
  ds.CreateDataSet();
  // The first two fields are given no value; only the name is stored.
  ds.AppendRecord({QVariant(), QVariant(), QStringLiteral("اول")});
  ds.First();
  TForm* form = Create<TForm>(nullptr);
  TDataSource* src = Create<TDataSource>(form);
  TDBGrid* grid = Create<TDBGrid>(form);
  ShowGridOn(form, src, grid, &ds, 200);
  auto editor = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
  struct Case {
    int column;
    bool takesTyping;
  } const cases[] = {{0, true}, {1, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    grid->setCurrentIndex(grid->model()->index(0, c.column));
    ProcessMessages();
    KeyClick(grid, Qt::Key_F2);
    EXPECT_EQ(grid->EditorMode(), c.takesTyping);
    // The model's editable flag and the grid's answer to F2 must agree, since views and editors
    // act on the flag.
    EXPECT_EQ(bool(grid->model()->flags(grid->model()->index(0, c.column)) & Qt::ItemIsEditable), c.takesTyping);
    if (!c.takesTyping) continue;
    ASSERT_NE(editor(), nullptr);
    editor()->selectAll();
    KeyClicks(editor(), "daemon");
    grid->HideEditor();
    EXPECT_EQ(ds.Fields()[c.column]->AsString(), QStringLiteral("daemon"));
    // Drops the typed text and leaves edit state, so the next column starts from an unchanged
    // record.
    ds.Cancel();
  }
  form->Free();
}
