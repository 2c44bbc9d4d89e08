// The column-set editor, offscreen, over the list template (a sub-detail
// with its header and footer) without a server; the component editor's
// answers are given by the tests.
#include "MDEditFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/MDEditForm.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/ZpdMetaData.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

// Drives the column-set form through its own button handlers and checks the model, the grid and
// which buttons are enabled afterwards. Select, CurRow and CurCol count in the model, while the
// grid has a title row and a column of row names in front, so model row 1 is grid row 2. Handlers
// act on the current selection, so a test selects before it clicks. Questions are answered by a
// ModalSteps that must exist before the click, and the component editor by OnEdit, which cancels
// when it is not set.
TEST(MDEdit, ANewColumnSetOpensWithOneColumnOverTheTemplatesRows) {
  Editor e;
  EXPECT_EQ(e.md()->Cols()->Count(), 1);
  EXPECT_EQ(e.md()->Cols()->Items(0)->Width(), 20.0);
  EXPECT_EQ(e.bands(),
            QStringList({QStringLiteral("HdrBand"), QStringLiteral("DetailBand"), QStringLiteral("FtrBand")}));
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(e.row(r)->Cells()->Count(), 1);
  // One column and three rows in the model, each with one more in the grid for the names and the
  // titles: 2 by 4.
  EXPECT_EQ(e.f->sg_MetaData->ColCount(), 2);
  EXPECT_EQ(e.f->sg_MetaData->RowCount(), 4);
  EXPECT_QEQ(e.f->sg_MetaData->Cells(0, 2), u8("سطرهاي گزارش"));
  EXPECT_EQ(e.f->sg_MetaData->ColWidths(0), 200);
  EXPECT_EQ(e.f->sg_MetaData->ColWidths(1), e.f->MMToPixels(20));
  // The first column is made by the form itself and must not count as a change of the user's.
  EXPECT_FALSE(e.f->Modified());
  EXPECT_TRUE(e.md()->IsRightToLeft());
}

TEST(MDEdit, ColumnsAreAppendedInsertedDuplicatedMovedAndDeleted) {
  Editor e;
  // The captions label the columns, so that later checks can tell where each one's cells went.
  e.row(1)->Cell(0)->SetFixCap(QStringLiteral("a"));
  e.f->btn_AppendColClick(nullptr);
  EXPECT_EQ(e.f->CurCol(), 1);
  e.row(1)->Cell(1)->SetFixCap(QStringLiteral("b"));
  // A width of its own for b, to show that a duplicate takes the width along with the cells.
  e.md()->Cols()->Items(1)->SetWidth(30);
  e.f->btn_CopyColClick(nullptr);  // duplicates b after itself
  EXPECT_EQ(e.f->CurCol(), 2);
  EXPECT_EQ(e.caps(1), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")}));
  EXPECT_EQ(e.widths(), QStringList({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("30")}));
  e.f->Select(1, 1);
  // Inserts before the selected column: the empty one takes index 1 and both b columns shift up.
  e.f->btn_InsertColClick(nullptr);
  EXPECT_EQ(e.caps(1), QStringList({QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("b")}));
  // The other rows get a cell too; a row must have as many cells as there are columns.
  EXPECT_EQ(e.caps(0).size(), 4);
  EXPECT_TRUE(e.f->Modified());

  // Right to left: "right" is the previous index; the first column cannot
  // move right.
  e.f->Select(1, 0);
  EXPECT_FALSE(e.f->btn_MoveColRight->Enabled());
  EXPECT_TRUE(e.f->btn_MoveColLeft->Enabled());
  e.f->Select(1, 2);
  // Both move buttons share one handler, which takes the direction from the sender, so the sender
  // cannot be null here.
  e.f->btn_MoveColClick(e.f->btn_MoveColRight);
  EXPECT_EQ(e.caps(1), QStringList({QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("b")}));
  EXPECT_EQ(e.f->CurCol(), 1);
  e.f->btn_MoveColClick(e.f->btn_MoveColRight);
  EXPECT_EQ(e.caps(1).first(), QStringLiteral("b"));
  EXPECT_EQ(e.f->CurCol(), 0);
  EXPECT_FALSE(e.f->btn_MoveColRight->Enabled());
  e.f->btn_MoveColClick(e.f->btn_MoveColLeft);
  EXPECT_EQ(e.caps(1).first(), QStringLiteral("a"));
  // The mirror of the first column: index 3 is the last of four, and left means a higher index.
  e.f->Select(1, 3);
  EXPECT_FALSE(e.f->btn_MoveColLeft->Enabled());

  // Deleting asks; No keeps the column.
  {
    ModalSteps steps;
    steps.Answer(mrNo).Answer(mrYes);
    e.f->btn_DeleteColClick(nullptr);
    EXPECT_EQ(e.md()->Cols()->Count(), 4);
    e.f->btn_DeleteColClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList({u8(SMDConfirmDeleteCol), u8(SMDConfirmDeleteCol)}));
  }
  EXPECT_EQ(e.md()->Cols()->Count(), 3);
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(e.row(r)->Cells()->Count(), 3);
  // The last column stays.
  e.f->Select(1, 0);
  {
    ModalSteps steps;
    // Two confirmed deletions bring three columns down to one. The third click is refused with a
    // message in place of the question, hence the final Ok.
    steps.Answer(mrYes).Answer(mrYes).Answer(mrOk);
    e.f->btn_DeleteColClick(nullptr);
    e.f->btn_DeleteColClick(nullptr);
    e.f->btn_DeleteColClick(nullptr);
    EXPECT_QEQ(steps.Messages.last(), u8(SMDLastColumn));
  }
  EXPECT_EQ(e.md()->Cols()->Count(), 1);
}

// A column picked up by its cell in the grid's title row and put down over
// another column moves there with its cells; a press on a row's cell, or a
// release over the rows' names, moves nothing.
TEST(MDEdit, AColumnDraggedByItsTitleCellMovesToWhereItIsDropped) {
  Editor e;
  e.row(1)->Cell(0)->SetFixCap(QStringLiteral("a"));
  e.f->btn_AppendColClick(nullptr);
  e.row(1)->Cell(1)->SetFixCap(QStringLiteral("b"));
  e.f->btn_AppendColClick(nullptr);
  e.row(1)->Cell(2)->SetFixCap(QStringLiteral("c"));
  // The captions were written to the model behind the form's back, so the grid has to be filled
  // again.
  e.f->FillGrid();
  e.f->SetBounds(0, 0, 900, 400);
  // The drags aim at cell rectangles, so the form needs a real size and has to be shown first.
  e.f->Show();
  TZfdStringGrid* g = e.f->sg_MetaData;
  e.f->btn_Save->SetEnabled(false);  // as after a save: what follows alone marks a change
  // An item view takes its mouse events on the viewport, and visualRect gives positions in the
  // viewport's coordinates.
  QWidget* cells = g->viewport();
  // Takes the column first, as the grid's own calls do, while the Qt model index wants the row
  // first.
  auto at = [&](int col, int row) { return g->visualRect(g->model()->index(row, col)).center(); };
  // A press and a release with no move between them: the drop is judged by where the two fall.
  // sendEvent delivers at once, so the result can be checked right after.
  auto drag = [&](QPoint from, QPoint to) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), cells->mapToGlobal(QPointF(from)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), cells->mapToGlobal(QPointF(to)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &release);
  };
  const QStringList before = e.caps(1);
  drag(at(1, 2), at(3, 2));  // a row's cell
  drag(at(1, 0), at(0, 0));  // onto the rows' names
  EXPECT_EQ(e.caps(1), before);
  EXPECT_FALSE(e.f->Modified());

  // From grid column 1 to 3 is model 0 to 2. The column is taken out and put in at the target, not
  // swapped: a, b, c becomes b, c, a.
  drag(at(1, 0), at(3, 0));
  EXPECT_EQ(e.caps(1), QStringList({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
  EXPECT_EQ(e.f->CurCol(), 2);
  EXPECT_TRUE(e.f->Modified());
  drag(at(3, 0), at(2, 0));
  EXPECT_EQ(e.caps(1), QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
}

TEST(MDEdit, ALeftToRightModelMovesColumnsTheOtherWay) {
  Editor e;
  // Set before the column is appended, so that the buttons are worked out for the new direction.
  e.md()->BiDiMode = bdLeftToRight;
  e.f->btn_AppendColClick(nullptr);
  e.row(1)->Cell(1)->SetFixCap(QStringLiteral("b"));
  e.f->Select(1, 1);
  // Here right is the next index, which the last column does not have.
  EXPECT_FALSE(e.f->btn_MoveColRight->Enabled());
  e.f->btn_MoveColClick(e.f->btn_MoveColLeft);
  EXPECT_EQ(e.caps(1), QStringList({QStringLiteral("b"), QString()}));
}

TEST(MDEdit, GroupsAreAddedWithTheirFootersAndTheThirdMovesFirst) {
  Editor e;
  // Cancel leaves the model as it was.
  e.f->Select(e.rowOf("DetailBand"), 0);
  // No answer is set, so the component editor returns Cancel: it was opened once, yet neither a
  // row nor a change may remain.
  e.f->btn_AddGroupRowClick(nullptr);
  EXPECT_EQ(e.f->Edits, 1);
  EXPECT_EQ(e.md()->Rows()->Count(), 3);
  EXPECT_FALSE(e.f->Modified());

  e.addGroup(u8("نام"));
  // The group heads its sub-detail; its footer follows the report's order.
  EXPECT_EQ(e.bands().mid(0, 3),
            QStringList({QStringLiteral("HdrBand"), QStringLiteral("MDGrp1"), QStringLiteral("DetailBand")}));
  // The footer's place is looked up, as it depends on the template's order; it must come after the
  // detail row.
  const int footer = e.rowOf("MDGrpFtr1");
  ASSERT_GE(footer, 3);
  EXPECT_EQ(e.f->CurRow(), 1);
  EXPECT_QEQ(e.f->sg_MetaData->Cells(0, 2), u8("گروه بر اساس نام"));
  EXPECT_QEQ(e.f->sg_MetaData->Cells(0, footer + 1), u8("پانويس گروه بر اساس نام"));
  EXPECT_EQ(e.row(1)->BandType(), btGrp);
  EXPECT_EQ(e.row(footer)->BandType(), btGrpFtr);
  // The links run from the footer to its group and from the group to the detail row. Deleting and
  // moving rows depend on them.
  EXPECT_QEQ(e.row(1)->RelatedBandName(), QStringLiteral("DetailBand"));
  EXPECT_QEQ(e.row(footer)->RelatedBandName(), QStringLiteral("MDGrp1"));
  EXPECT_EQ(e.row(1)->Height(), 6.0);
  EXPECT_EQ(e.row(1)->TopMargin(), 1.0);
  // Only a sub-detail row takes a group.
  EXPECT_FALSE(e.f->btn_AddGroupRow->Enabled());

  e.addGroup(QStringLiteral("B"));
  e.addGroup(QStringLiteral("C"));
  // Lists the groups by the field they were given, in row order, since the band names alone do not
  // tell which is which.
  auto groupOrder = [&] {
    QStringList out;
    for (int r = 0; r < e.md()->Rows()->Count(); ++r)
      if (e.row(r)->BandType() == btGrp)
        out << e.row(r)->GrpFieldDesc();
    return out;
  };
  EXPECT_EQ(groupOrder(), QStringList({u8("نام"), QStringLiteral("B"), QStringLiteral("C")}));
  e.f->Select(e.rowOf("MDGrp3"), 0);
  EXPECT_TRUE(e.f->btn_MoveUpRow->Enabled());
  // One click takes the third group past both others to the front, so the order becomes C, first,
  // B. The band keeps its name MDGrp3, and the selection goes with it.
  e.f->btn_MoveUpRowClick(nullptr);
  EXPECT_EQ(groupOrder(), QStringList({QStringLiteral("C"), u8("نام"), QStringLiteral("B")}));
  EXPECT_EQ(e.f->CurRow(), e.rowOf("MDGrp3"));

  // The stored text reads back to the same rows.
  const QString text = e.f->GetDfmText();
  // The text is read by a second form, so a row or link lost in writing would show up as a
  // different list of bands.
  Editor again(text);
  EXPECT_EQ(again.bands(), e.bands());
}

TEST(MDEdit, ChildRowsMakeChainsAndMoveUpThem) {
  Editor e;
  e.f->Select(e.rowOf("DetailBand"), 0);
  EXPECT_TRUE(e.f->btn_AddChildRow->Enabled());
  e.f->btn_AddChildRowClick(nullptr);
  EXPECT_EQ(e.f->CurRow(), e.rowOf("MDChild1"));
  EXPECT_QEQ(e.f->sg_MetaData->Cells(0, e.rowOf("MDChild1") + 1), u8("فرزند - سطرهاي گزارش"));
  e.f->Select(e.rowOf("DetailBand"), 0);
  // A row has at most one child, so more are added to the end of the chain. A row that has a child
  // cannot be deleted either, as the child would hang on nothing.
  EXPECT_FALSE(e.f->btn_AddChildRow->Enabled());
  EXPECT_FALSE(e.f->btn_DeleteRow->Enabled());
  // A chain: MDChild1 -> MDChild2 -> MDChild3.
  e.f->Select(e.rowOf("MDChild1"), 0);
  // The first child has only the detail row above it, so there is no child to change places with.
  EXPECT_FALSE(e.f->btn_MoveUpRow->Enabled());
  // Each new child becomes the current row, so the second click adds below MDChild2 and not beside
  // it.
  e.f->btn_AddChildRowClick(nullptr);
  e.f->btn_AddChildRowClick(nullptr);
  EXPECT_EQ(e.bands(),
            QStringList({QStringLiteral("HdrBand"), QStringLiteral("DetailBand"), QStringLiteral("MDChild1"),
                         QStringLiteral("MDChild2"), QStringLiteral("MDChild3"), QStringLiteral("FtrBand")}));
  e.f->Select(e.rowOf("MDChild3"), 0);
  EXPECT_TRUE(e.f->btn_MoveUpRow->Enabled());
  e.f->btn_MoveUpRowClick(nullptr);
  EXPECT_EQ(e.bands(),
            QStringList({QStringLiteral("HdrBand"), QStringLiteral("DetailBand"), QStringLiteral("MDChild1"),
                         QStringLiteral("MDChild3"), QStringLiteral("MDChild2"), QStringLiteral("FtrBand")}));
  // Moving up has to relink both rows and not just reorder them: MDChild3 now follows MDChild1,
  // and MDChild2 follows MDChild3.
  EXPECT_QEQ(e.row(e.rowOf("MDChild3"))->RelatedBandName(), QStringLiteral("MDChild1"));
  EXPECT_QEQ(e.row(e.rowOf("MDChild2"))->RelatedBandName(), QStringLiteral("MDChild3"));
  // The end of the chain goes; the others keep theirs.
  e.f->Select(e.rowOf("MDChild2"), 0);
  ModalSteps steps;
  steps.Answer(mrYes);
  e.f->btn_DeleteRowClick(nullptr);
  EXPECT_EQ(e.rowOf("MDChild2"), -1);
  EXPECT_EQ(e.md()->Rows()->Count(), 5);
}

TEST(MDEdit, AGroupWhoseFooterHasAChildIsNotDeleted) {
  Editor e;
  e.addGroup(QStringLiteral("G"));
  e.f->Select(e.rowOf("MDGrpFtr1"), 0);
  // The child hangs on the group's footer, not on the group, which makes the deletion of the group
  // fail further on.
  e.f->btn_AddChildRowClick(nullptr);
  e.f->Select(e.rowOf("MDGrp1"), 0);
  {
    ModalSteps steps;
    // The question comes before the check on the footer: Yes first, then Ok to the refusal. All
    // six rows stay.
    steps.Answer(mrYes).Answer(mrOk);
    e.f->btn_DeleteRowClick(nullptr);
    EXPECT_QEQ(steps.Messages.last(), u8(SMDGroupFooterHasChild));
  }
  EXPECT_EQ(e.md()->Rows()->Count(), 6);
  e.f->Select(e.rowOf("MDChild1"), 0);
  {
    ModalSteps steps;
    // Yes removes the child and Cancel keeps the group, which leaves five rows.
    steps.Answer(mrYes).Answer(mrCancel);
    e.f->btn_DeleteRowClick(nullptr);
    e.f->Select(e.rowOf("MDGrp1"), 0);
    e.f->btn_DeleteRowClick(nullptr);  // Cancel keeps it
  }
  EXPECT_EQ(e.md()->Rows()->Count(), 5);
  ModalSteps steps;
  steps.Answer(mrYes);
  // With the child gone the group takes its footer along, five rows to three, and the footer's
  // component leaves the template as well.
  e.f->btn_DeleteRowClick(nullptr);
  EXPECT_EQ(e.bands(),
            QStringList({QStringLiteral("HdrBand"), QStringLiteral("DetailBand"), QStringLiteral("FtrBand")}));
  EXPECT_EQ(e.f->DesignTemplate()->FindComponent(QStringLiteral("MDGrpFtr1")), nullptr);
}

TEST(MDEdit, CoveredCellsRefuseEditClearAndPaste) {
  Editor e;
  e.f->btn_AppendColClick(nullptr);
  e.f->btn_AppendColClick(nullptr);
  e.f->btn_AppendColClick(nullptr);
  TZpdRow* detail = e.row(1);
  // A span of 3 from column 0 covers columns 1 and 2; column 3 stays free and serves as the source
  // for the copy.
  detail->Cell(0)->SetColSpan(3);
  detail->Cell(0)->SetFixCap(QStringLiteral("x"));
  detail->Cell(3)->SetFixCap(QStringLiteral("free"));
  e.f->Select(1, 3);
  e.f->btn_CopyClick(nullptr);
  EXPECT_TRUE(e.f->btn_Paste->Enabled());
  EXPECT_TRUE(e.f->mi_PasteCell->Enabled());
  // Cells and rows are kept apart in the clipboard: a copied cell does not allow pasting a row.
  EXPECT_FALSE(e.f->mi_PasteRow->Enabled());
  for (int c : {1, 2}) {
    e.f->Select(1, c);
    ModalSteps steps;
    // One Ok for each of the four refused actions: edit, clear, paste and paste of the cell's
    // format.
    steps.Answer(mrOk).Answer(mrOk).Answer(mrOk).Answer(mrOk);
    e.f->btn_ModifyCellClick(nullptr);
    e.f->btn_ClearClick(nullptr);
    e.f->btn_PasteClick(nullptr);
    e.f->mi_PasteCellSpecClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList(4, u8(SMDCoveredCell)));
  }
  EXPECT_EQ(e.f->Edits, 0);
  EXPECT_EQ(e.caps(1), QStringList({QStringLiteral("x"), QString(), QString(), QStringLiteral("free")}));
  EXPECT_QEQ(MDCellText(detail->Cell(0)), u8("[گ 3] x"));
  // The covering cell clears to blank, freeing the two.
  e.f->Select(1, 0);
  // Clearing resets the span along with the text, and that is what makes the paste into column 2
  // possible afterwards.
  e.f->btn_ClearClick(nullptr);
  EXPECT_EQ(detail->Cell(0)->ColSpan(), 1);
  EXPECT_QEQ(detail->Cell(0)->FixCap(), QString());
  e.f->Select(1, 2);
  e.f->btn_PasteClick(nullptr);
  EXPECT_QEQ(detail->Cell(2)->FixCap(), QStringLiteral("free"));
  // The clipboard outlives the form, so it is emptied here to keep the cell out of the tests that
  // follow.
  e.f->mi_ClearClipboardClick(nullptr);
  EXPECT_FALSE(e.f->btn_Paste->Enabled());
}

TEST(MDEdit, ACellCopiedInOneEditorIsPastedInAnotherOpenedLater) {
  {
    Editor first;
    first.row(1)->Cell(0)->SetCellContentKind(ckField);
    first.row(1)->Cell(0)->SetFieldDesc(QStringLiteral("Amount desc"));
    first.row(1)->Cell(0)->SetAggOp(paoSum);
    first.row(1)->SetHeight(9);
    first.f->Select(1, 0);
    first.f->btn_CopyClick(nullptr);
    // The row is copied after the cell and must not push it out, since both are pasted in the
    // second editor.
    first.f->mi_CopyRowClick(nullptr);
  }
  Editor second;
  EXPECT_TRUE(second.f->mi_PasteCell->Enabled());
  second.f->Select(2, 0);
  // Goes into the footer row, so the content cannot be mistaken for something the new editor had
  // there already.
  second.f->btn_PasteClick(nullptr);
  EXPECT_QEQ(MDCellText(second.row(2)->Cell(0)), u8("\u200f<جمع Amount desc>\u200f"));
  second.f->mi_PasteRowClick(nullptr);
  EXPECT_EQ(second.row(2)->Height(), 9.0);
  // Pasting a row also has to refresh the height edit, not just the model.
  EXPECT_EQ(double(second.f->edt_RowHeight->GetAsFloat()), 9.0);
  second.f->mi_ClearClipboardClick(nullptr);
}

TEST(MDEdit, ChoosingAFieldWritesTheTitleUntilTheUserTypesOne) {
  Editor e;
  TZpdCell* cell = e.row(1)->Cell(0);
  TZpdCell* title = e.row(0)->Cell(0);
  QString next = QStringLiteral("Amount desc");
  // Plays the user in the component editor: it fills in the cell and returns 1 for OK. next is
  // captured by reference, so each later edit can choose another field.
  e.f->OnEdit = [&](int, TPersistent* part) {
    auto* c = static_cast<TZpdCell*>(part);
    c->SetCellContentKind(ckField);
    c->SetFieldDesc(next);
    return 1;
  };
  e.f->Select(1, 0);
  e.f->btn_ModifyCellClick(nullptr);
  // The cell got its sub-detail's dataset before the editor opened.
  EXPECT_EQ(cell->DataSetDef(), e.d.root);
  EXPECT_QEQ(title->FixCap(), QStringLiteral("Amount desc"));
  next = QStringLiteral("Rate desc");
  // The title still equals the previous field's description, so it counts as the form's own and is
  // replaced.
  e.f->btn_ModifyCellClick(nullptr);
  EXPECT_QEQ(title->FixCap(), QStringLiteral("Rate desc"));
  // A title that differs from the description is the user's, and choosing another field must leave
  // it.
  title->SetFixCap(QStringLiteral("Mine"));
  next = QStringLiteral("Count desc");
  e.f->btn_ModifyCellClick(nullptr);
  EXPECT_QEQ(title->FixCap(), QStringLiteral("Mine"));
  EXPECT_TRUE(e.f->Modified());
}

TEST(MDEdit, TheGridTextOfACell) {
  struct Case {
    TZpdCellContentKind kind;
    const char* fixCap;
    TZpdMDAggOp op;
    const char* desc;
    int span;
    const char* expected;
  };
  const char* R = "\u200f";
  // A $ in the fixed text marks the place of the value; without one the value follows the text
  // after a single space. A percent sign beside a value comes out doubled, and a span above 1 is
  // put in front in brackets.
  const Case cases[] = {
      {ckFixStr, "عنوان", paoNone, "", 1, "عنوان"},
      {ckOrder, "", paoNone, "", 1, "\u200f<رديف>\u200f"},
      {ckField, "", paoNone, "مبلغ", 1, "\u200f<مبلغ>\u200f"},
      {ckField, "جمع كل:", paoSum, "مبلغ", 1, "جمع كل: \u200f<جمع مبلغ>\u200f"},
      {ckField, "$ ريال", paoCount, "", 1, "\u200f<تعداد>\u200f ريال"},
      {ckField, "50% ", paoMax, "x", 1, "50%% \u200f<بيشترين x>\u200f"},
      {ckExpr, "", paoNone, "", 2, "[گ 2] \u200f<فرمول>\u200f"},
      {ckRichTextField, "", paoNone, "شرح", 1, "\u200f<شرح>\u200f"},
      {ckExprMemo, "a\r\nb", paoNone, "", 1, "a\r\nb"},
  };
  for (const Case& c : cases) {
    // A bare model without a form is enough, as the text depends on the cell alone. The column
    // comes first, then the row and its one cell.
    TZpdMetaData model(nullptr, true);
    model.AppendColumn();
    TZpdRow* row = model.Rows()->Add();
    TZpdCell* cell = row->Cells()->Add();
    cell->SetCellContentKind(c.kind);
    cell->SetFixCap(u8(c.fixCap));
    cell->SetAggOp(c.op);
    cell->SetFieldDesc(u8(c.desc));
    cell->SetColSpan(c.span);
    EXPECT_QEQ(MDCellText(cell), u8(c.expected)) << c.expected;
  }
  (void)R;
  // A content-less cell with a background picture.
  TZpdMetaData model(nullptr, true);
  model.AppendColumn();
  TZpdCell* cell = model.Rows()->Add()->Cells()->Add();
  cell->SetBGImageKind(biFix);
  EXPECT_QEQ(MDCellText(cell), u8("\u200f<تصوير>\u200f"));
  // The background picture is still set, but once the cell has content the picture is no longer
  // mentioned.
  cell->SetCellContentKind(ckVField);
  cell->SetContentName(u8("شماره صفحه"));
  cell->SetFixCap(u8("صفحه"));
  EXPECT_QEQ(MDCellText(cell), u8("صفحه \u200f<شماره صفحه>\u200f"));
}

TEST(MDEdit, DraggedBordersSnapToEvenMillimetresNeverBelowTwo) {
  // Rounds to the nearest even number: 25.7 is 12.85 pairs, so 13 and 26. The midpoint 3.0 goes up
  // to 4, and whatever would round to 0 is raised to 2.
  const std::pair<double, double> snaps[] = {{21.3, 22}, {20.9, 20}, {25.7, 26}, {3.0, 4},
                                             {1.2, 2},   {0.4, 2},   {0.0, 2}};
  for (const auto& [in, out] : snaps)
    EXPECT_EQ(MDSnapSize(in), out) << in;
  Editor e;
  const int ppi = e.f->PixelsPerInch();
  // Takes the grid's column and a size in pixels. At 96 pixels per inch 25.7 mm is 97 pixels,
  // which is 25.67 mm again and snaps to 26.
  e.f->ColumnDragged(1, int(std::lround(25.7 * ppi / 25.4)));
  EXPECT_EQ(e.md()->Cols()->Items(0)->Width(), 26.0);
  EXPECT_EQ(e.f->sg_MetaData->ColWidths(1), e.f->MMToPixels(26));
  EXPECT_TRUE(e.f->Modified());
  // A border dragged almost shut keeps the column in sight.
  e.f->ColumnDragged(1, 1);
  EXPECT_EQ(e.md()->Cols()->Items(0)->Width(), 2.0);
  // Grid row 2 is the model's row 1, below the title row.
  e.f->RowDragged(2, int(std::lround(9.6 * ppi / 25.4)));
  EXPECT_EQ(e.row(1)->Height(), 10.0);
  // A typed width is stored as typed.
  e.f->Select(1, 0);
  e.f->edt_ColWidth->SetAsFloat(25.7);
  // Leaving the edit is what stores the width; this way does not pass through the snapping.
  e.f->SizeEditExit(e.f->edt_ColWidth);
  EXPECT_DOUBLE_EQ(e.md()->Cols()->Items(0)->Width(), 25.7);
}

TEST(MDEdit, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
  Editor e;
  bool can = true;
  e.f->FormCloseQuery(nullptr, can);
  EXPECT_TRUE(can);  // nothing changed: no question
  e.f->btn_AppendColClick(nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrCancel);
    e.f->FormCloseQuery(nullptr, can);
    EXPECT_EQ(steps.Messages, QStringList{u8(SMDExitUnsaved)});
  }
  EXPECT_FALSE(can);
  EXPECT_TRUE(e.f->Modified());
  // Set back to true, as the cancelled attempt left it false.
  can = true;
  ModalSteps steps;
  // No means closing without saving, so the window may go.
  steps.Answer(mrNo);
  e.f->FormCloseQuery(nullptr, can);
  EXPECT_TRUE(can);
}

TEST(MDEdit, TheGridDrawsHatchingLinesAndTexts) {
  Editor e;
  for (int i = 0; i < 3; ++i)
    e.f->btn_AppendColClick(nullptr);
  TZpdRow* detail = e.row(1);
  detail->Cell(0)->SetColSpan(3);
  detail->Cell(0)->SetFixCap(QStringLiteral("Wide"));
  detail->Cell(3)->SetTransparent(false);
  detail->Cell(3)->SetColor(0x0000FF);  // red in BGR
  detail->SetHeight(10);
  e.md()->VLine()->SetExists(true);
  e.md()->VLine()->SetWidth(5);
  e.md()->VLine()->SetColor(0x00FF00);
  // The model was changed directly, so the grid's sizes have to be brought up to date before they
  // are used for painting.
  e.f->FillGrid();
  // Draws a single cell, given in grid coordinates, into a white image of just its size, so that
  // one cell's pixels can be counted apart from its neighbours.
  auto paint = [&](int gridCol, int gridRow) {
    const QSize size(e.f->sg_MetaData->ColWidths(gridCol), e.f->sg_MetaData->RowHeights(gridRow));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    e.f->DrawCell(&p, gridCol, gridRow, QRect(QPoint(0, 0), size), false);
    return image;
  };
  // Counts exact matches only, so pixels blended at the edges of text do not count; the checks
  // therefore ask for more than a few and not for a precise number.
  auto count = [](const QImage& image, QColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == color;
    return n;
  };
  // In grid row 2, the detail row, grid column 2 is covered by the span, 4 is the free red cell
  // and 1 is the covering cell itself.
  const QImage covered = paint(2, 2), own = paint(4, 2), first = paint(1, 2);
  EXPECT_GT(count(covered, QColor(150, 150, 170)), 10);
  EXPECT_EQ(count(own, QColor(150, 150, 170)), 0);
  EXPECT_GT(count(own, QColor(255, 0, 0)), 10);
  // The separator: on the cell's own column, not on the first nor a covered one.
  EXPECT_GT(count(own, QColor(0, 255, 0)), 0);
  EXPECT_EQ(count(covered, QColor(0, 255, 0)), 0);
  EXPECT_EQ(count(first, QColor(0, 255, 0)), 0);
  // Each pixel of the title cell has this one colour, so no line or text is drawn over it.
  EXPECT_EQ(count(paint(1, 0), QColor(219, 216, 209)),
            covered.width() * 0 + paint(1, 0).width() * paint(1, 0).height());

  // A screenshot of the whole editor for the record.
  e.f->SetClientWidth(760);
  e.f->SetClientHeight(420);
  const QImage shot = e.f->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  // The grid drew its cells itself: the hatching is on the screen.
  EXPECT_GT(count(shot, QColor(150, 150, 170)), 10);
  // A fixed name in the temporary directory, so each run replaces the picture of the one before.
  shot.save(QDir::temp().filePath(QStringLiteral("vivur-mdedit.png")));
}
