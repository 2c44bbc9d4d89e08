// The grid pages of the component editor offscreen: the columns page with
// its preview, list and nested column editors, the question when the data
// set changes, the footer page's contents, and the grid and title pages.
#include "controls/OrvaFormatter.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "designer/forms/ui/ColFooterFrame.h"
#include "designer/forms/ui/ColTitleFrame.h"
#include "designer/forms/ui/ColumnsFrame.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/GridFrame.h"
#include "designer/forms/ui/LayoutFrame.h"
#include "designer/forms/ui/VisualFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include "CompEditFixture.h"

namespace {

// A form holding a grid with customised columns over the fixture's fields:
// "field:title:width:footer aggregate" each.
struct GridOnForm {
  // The grid is created with the form as its owner, so the form has to be declared, and thereby
  // built, first.
  TForm* form = Create<TForm>(nullptr);
  TZfdDBGrid* grid = Create<TZfdDBGrid>(form);
  // An empty list adds no column at all, which is how the tests get a grid that still shows its
  // default columns.
  GridOnForm(Defs& d, std::initializer_list<std::tuple<const char*, const char*, int, TZfdAggOp>> columns) {
    grid->SetParent(form);
    grid->SetDataSetDef(d.root);
    for (const auto& [field, title, width, op] : columns) {
      auto* c = static_cast<TZfdColumn*>(grid->Columns()->Add());
      // The design name and the description are two separate texts: "Amount" is what a saved
      // column is checked by, "Amount desc" is what the list shows and what the field box is
      // picked by.
      c->SetDesignFieldName_(QString::fromLatin1(field));
      c->SetFieldDesc(QString::fromLatin1(field) + QStringLiteral(" desc"));
      c->ZfdTitle()->SetCaption(QString::fromLatin1(title));
      c->SetWidth(width);
      // The footer aggregate belongs to the text in the column's footer panel, not to the column
      // itself.
      c->Panel()->DBText()->SetAggOp(op);
    }
  }
  // Freeing the form takes the grid and its columns along, so pointers to them must not outlive
  // this object.
  ~GridOnForm() { form->Free(); }
};

// The list's rows ("index|title|field|width|footer"), and the current one.
QStringList Rows(TceColumnsFrame* page) {
  // Walks the page's own data set, so the current record moves during the loop and has to be put
  // back for the tests that check the cursor afterwards.
  QStringList out;
  TClientDataSet* ds = page->Cols.get();
  // Record numbers count from 1, which leaves 0 free to mean an empty list with no position to
  // restore.
  const int at = ds->IsEmpty() ? 0 : ds->RecNo();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    QStringList cells;
    for (const char* name : {"Index", "TitleCaption", "FieldDesc", "Width", "FooterCaption"})
      cells << ds->FieldByName(QString::fromLatin1(name))->AsString();
    out << cells.join(QLatin1Char('|'));
  }
  if (at)
    ds->SetRecNo(at);
  return out;
}
// The current row counted from 1, or 0 for an empty list. Rows() counts from 0, so Current 2 is
// Rows value(1).
int Current(TceColumnsFrame* page) { return page->Cols->IsEmpty() ? 0 : page->Cols->RecNo(); }

// EXPECT only records a failure and the function still returns null, so a caller has to ASSERT the
// result before using it.
TCompEditDlg* Nested(TCustomForm* f) {
  auto* e = dynamic_cast<TCompEditDlg*>(f);
  EXPECT_TRUE(e) << "a nested editor";
  return e;
}
// Finds a page by its class in the nested editor. The result is null when the form is no such
// editor, and callers that use it directly rely on the page being there.
template <class T>
T* GridPageOf(TCustomForm* f) {
  auto* e = dynamic_cast<TCompEditDlg*>(f);
  return e ? static_cast<T*>(e->FindPage(T::StaticClassInfo())) : nullptr;
}

// The footer caption of a sum as the list shows it. The trailing space is part of the expected
// text; the caption of a count has none.
const QString Sum = QStringLiteral("جمع ");

}  // namespace

// ---- columns page

TEST(ColumnsPage, AGridShowingItsDefaultColumnsListsNoneAndModifyAddsOne) {
  // Covers a list without rows from the no-op buttons to the first saved column. Modify works on a
  // column added to the preview: Cancel removes it, OK keeps it there, and only SaveToComponent
  // carries it into the grid.
  Defs d;
  GridOnForm g(d, {});
  Editor ed(d, g.grid);
  EXPECT_EQ(ed.tabs(), QStringList({QString::fromUtf8("ستونها"), QString::fromUtf8("جانمايي"),
                                    QString::fromUtf8("نمايش"), QString::fromUtf8("جدول")}));
  auto* page = ed.page<TceColumnsFrame>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Rows(page).isEmpty());
  EXPECT_QEQ(page->cb_DataSetDef->GetText(), QStringLiteral("Vouchers"));
  // Delete, copy and moves do nothing (no question either).
  {
    // No answer is queued because none of these four clicks may open a dialog on an empty list.
    ModalSteps none;
    for (TToolButton* b : {page->btn_Delete, page->btn_Copy, page->btn_MoveUp, page->btn_MoveDown})
      b->OnClick(b);
  }
  EXPECT_EQ(page->dbg_Preview->Columns()->Count(), 0);
  // Modify adds: a new column of width 70 in an editor without steps;
  // Cancel takes it away again.
  {
    // The step is queued before the click, since a modal editor holds the click handler until it
    // is closed.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      TCompEditDlg* e = Nested(f);
      ASSERT_TRUE(e);
      EXPECT_FALSE(e->btn_Prev->Visible());
      EXPECT_FALSE(e->btn_Next->Visible());
      f->SetModalResult(mrCancel);
    });
    page->btn_Modify->OnClick(page->btn_Modify);
  }
  EXPECT_EQ(page->dbg_Preview->Columns()->Count(), 0);
  EXPECT_TRUE(Rows(page).isEmpty());
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      // Only the field and the aggregate are chosen here. The title is left alone and takes the
      // field's description, which is why "Amount desc" stands twice in the row expected below.
      Pick(GridPageOf<TceContentFrame>(f)->cb_FieldName, QStringLiteral("Amount desc"));
      GridPageOf<TceColFooterFrame>(f)->cb_AggOp->SetItemIndex(aoSum);
      f->SetModalResult(mrOk);
    });
    page->btn_Modify->OnClick(page->btn_Modify);
  }
  EXPECT_EQ(Rows(page), QStringList{"1|Amount desc|Amount desc|70|" + Sum});
  EXPECT_EQ(g.grid->Columns()->Count(), 0) << "the grid waits for the save";
  page->SaveToComponent(&ed.doc, g.grid);
  ASSERT_EQ(g.grid->Columns()->Count(), 1);
  // A saved column also turns the grid from its default columns to customised ones.
  EXPECT_TRUE(g.grid->ColumnsCustomized());
  EXPECT_QEQ(g.grid->ZfdColumns(0)->DesignFieldName_(), QStringLiteral("Amount"));
  EXPECT_EQ(g.grid->ZfdColumns(0)->Panel()->DBText()->AggOp(), aoSum);
}

// One list goes through all the steps, so later expectations build on earlier ones: a width set in
// the first loop, a swap of the first two rows, a delete and a copy are all still visible in the
// rows at the end.
TEST(ColumnsPage, WidthsRoundToFivesAndMovesDeletesAndCopiesKeepTheListInStep) {
  Defs d;
  GridOnForm g(d, {{"Name", "Who", 80, aoNone}, {"Amount", "How much", 60, aoSum}, {"Count", "Times", 50, aoCount}});
  Editor ed(d, g.grid);
  auto* page = ed.page<TceColumnsFrame>();
  ASSERT_TRUE(page);
  EXPECT_EQ(Rows(page), QStringList({"1|Who|Name desc|80|", "2|How much|Amount desc|60|" + Sum,
                                     "3|Times|Count desc|50|" + QStringLiteral("تعداد")}));
  // A column resized in the preview: to the nearest five.
  const std::pair<int, int> widths[] = {{73, 75}, {72, 70}, {77, 75}, {78, 80}};
  // 73 lies nearer to 75 than to 70 and goes up, 72 goes down to 70, 77 down to 75 and 78 up to
  // 80. The last pair leaves the second column at 80.
  for (const auto& [set, kept] : widths) {
    page->dbg_Preview->ZfdColumns(1)->SetWidth(set);
    // The handler is called by hand with the column's index from 0. It has to correct both the
    // preview's column and the width in the list, the fourth cell of the row.
    page->dbg_Preview->OnColWidthChanged(page->dbg_Preview, 1);
    EXPECT_EQ(page->dbg_Preview->ZfdColumns(1)->Width(), kept) << set;
    EXPECT_EQ(Rows(page).value(1).section(QLatin1Char('|'), 3, 3).toInt(), kept) << set;
  }
  // Moves stop at the ends and keep the cursor; a move takes it along.
  page->Cols->First();
  // The cursor is on the first row, so the move has nowhere to go and must neither wrap round nor
  // shift the cursor.
  page->btn_MoveUp->OnClick(page->btn_MoveUp);
  EXPECT_EQ(Current(page), 1);
  page->Cols->Last();
  page->btn_MoveDown->OnClick(page->btn_MoveDown);
  EXPECT_EQ(Current(page), 3);
  page->Cols->First();
  // Row 1, "Who", changes places with "How much", and the cursor follows it to row 2. The delete
  // further down therefore hits "Who".
  page->btn_MoveDown->OnClick(page->btn_MoveDown);
  EXPECT_EQ(Current(page), 2);
  EXPECT_EQ(Rows(page).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("How much"));
  EXPECT_EQ(Rows(page).value(1).section(QLatin1Char('|'), 1, 1), QStringLiteral("Who"));
  // Delete asks; No keeps the column, Yes removes it and stays on row 2.
  {
    ModalSteps steps;
    // Answers are used in the order they are queued: the first click gets No and leaves three
    // columns, the second gets Yes.
    steps.Answer(mrNo).Answer(mrYes);
    page->btn_Delete->OnClick(page->btn_Delete);
    EXPECT_EQ(page->dbg_Preview->Columns()->Count(), 3);
    page->btn_Delete->OnClick(page->btn_Delete);
    EXPECT_EQ(steps.Messages,
              QStringList({QString::fromUtf8(SColumnsDeleteAsk), QString::fromUtf8(SColumnsDeleteAsk)}));
  }
  // "Who" was row 2 of 3. With it gone "Times" moves up from 3 to 2, and the cursor stays on that
  // number.
  EXPECT_EQ(Current(page), 2);
  // "How much" stands at 80, not at its first 60, because the width loop ended with 78 rounded to
  // 80.
  EXPECT_EQ(Rows(page),
            QStringList({"1|How much|Amount desc|80|" + Sum, "2|Times|Count desc|50|" + QStringLiteral("تعداد")}));
  // Copy appends the current column with everything it holds.
  page->Cols->First();
  // The copy goes to the end of the list, not behind its source: row 1 of two is copied to row 3,
  // with its title, field, width and sum.
  page->btn_Copy->OnClick(page->btn_Copy);
  EXPECT_EQ(Rows(page).value(2), "3|How much|Amount desc|80|" + Sum);
  EXPECT_EQ(g.grid->Columns()->Count(), 3) << "nothing reaches the grid before the save";
  page->SaveToComponent(&ed.doc, g.grid);
  ASSERT_EQ(g.grid->Columns()->Count(), 3);
  // Index 2 is the copy, so its aggregate has come through both the copying and the save.
  EXPECT_EQ(g.grid->ZfdColumns(2)->Panel()->DBText()->AggOp(), aoSum);
  EXPECT_QEQ(g.grid->ZfdColumns(1)->ZfdTitle()->Caption(), QStringLiteral("Times"));
}

// Picking another data set asks what becomes of the columns. Cancel puts the old data set back,
// choice 0 deletes the columns, choice 1 keeps them but clears their fields, and -1 keeps them
// with their fields.
TEST(ColumnsPage, ADataSetChangeDeletesClearsOrKeepsTheColumns) {
  Defs d;
  struct Case {
    int answer, choice;  // choice -1: cleared by Ctrl+Alt and a double click
    const char* dataSet;
    QStringList rows;
  };
  // What the list shows before the change. It is expected again after Cancel and after choice -1,
  // the two cases that leave the columns untouched.
  const QStringList listed = {"1|Who|Name desc|80|", "2|How much|Amount desc|60|" + Sum};
  const Case cases[] = {
      {mrCancel, 0, "Vouchers", listed},
      {mrOk, 0, "--Lines", {}},
      {mrOk, 1, "--Lines", {"1|Who||80|", "2|How much||60|" + Sum}},
      {mrOk, -1, "--Lines", listed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    GridOnForm g(d, {{"Name", "Who", 80, aoNone}, {"Amount", "How much", 60, aoSum}});
    Editor ed(d, g.grid);
    auto* page = ed.page<TceColumnsFrame>();
    ModalSteps steps;
    // The step has to be in place before the pick below, because the question opens during the
    // pick. Capturing c by reference is fine, as the step runs within the same turn of the loop.
    steps.Then([&c](TCustomForm* f) {
      auto* dlg = dynamic_cast<TColDelConfirmForm*>(f);
      ASSERT_TRUE(dlg);
      // The dialog opens on its first choice, so a plain OK deletes the columns.
      EXPECT_EQ(dlg->rg_Op->ItemIndex(), 0);
      dlg->rg_Op->SetItemIndex(c.choice);
      f->SetModalResult(c.answer);
    });
    Pick(page->cb_DataSetDef, QStringLiteral("--Lines"));
    EXPECT_QEQ(page->cb_DataSetDef->GetText(), QString::fromLatin1(c.dataSet));
    EXPECT_EQ(Rows(page), c.rows);
    // The data set follows the answer alone, not the choice: each of the three OK cases moves the
    // preview to the detail set, even the one that deletes the columns.
    EXPECT_EQ(page->dbg_Preview->DataSetDef(), c.answer == mrOk ? d.detail : d.root);
    page->SaveToComponent(&ed.doc, g.grid);
    EXPECT_EQ(g.grid->DataSetDef(), c.answer == mrOk ? d.detail : d.root);
    EXPECT_EQ(g.grid->Columns()->Count(), c.rows.size());
  }
}

TEST(ColumnsPage, ModifyStepsThroughTheColumnsSavingEachAndCancelEnds) {
  Defs d;
  GridOnForm g(d, {{"Name", "Who", 80, aoNone}, {"Amount", "How much", 60, aoNone}, {"Count", "Times", 50, aoNone}});
  Editor ed(d, g.grid);
  auto* page = ed.page<TceColumnsFrame>();
  // Starts on the middle column, so that there is a neighbour on both sides to step to.
  page->Cols->SetRecNo(2);
  QStringList seen;
  // Builds one visit to the nested editor: it notes the title and the state of both step buttons,
  // types a new title unless given null, and closes with the given result. The note is taken
  // before the typing, so it shows what the editor opened with.
  auto step = [&seen](const char* title, TModalResult result) {
    return [&seen, title, result](TCustomForm* f) {
      TCompEditDlg* e = Nested(f);
      ASSERT_TRUE(e);
      auto* t = GridPageOf<TceColTitleFrame>(f);
      seen << QStringLiteral("%1 prev %2 next %3")
                  .arg(t->edt_Caption->GetText())
                  .arg(e->btn_Prev->Visible() ? (e->btn_Prev->Enabled() ? "on" : "off") : "hidden")
                  .arg(e->btn_Next->Visible() ? (e->btn_Next->Enabled() ? "on" : "off") : "hidden");
      if (title)
        t->edt_Caption->SetText(QString::fromLatin1(title));
      f->SetModalResult(result);
    };
  };
  {
    ModalSteps steps;
    // mrYes steps back and mrNo steps forward. The editor opens on column 2, "How much", which
    // becomes "Amount"; then on column 1, "Who", which becomes "Customer"; then on column 2 again,
    // where Cancel ends the round.
    steps.Then(step("Amount", mrYes)).Then(step("Customer", mrNo)).Then(step(nullptr, mrCancel));
    page->btn_Modify->OnClick(page->btn_Modify);
  }
  // The third visit reads "Amount", which proves that the first title was saved before the step.
  // Prev is off on column 1 only, and next stays on since column 3 is never reached.
  EXPECT_EQ(seen, QStringList({"How much prev on next on", "Who prev off next on", "Amount prev on next on"}));
  EXPECT_EQ(Rows(page).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("Customer"));
  EXPECT_EQ(Rows(page).value(1).section(QLatin1Char('|'), 1, 1), QStringLiteral("Amount"));
  EXPECT_EQ(Current(page), 2) << "Cancel ends on the column it showed";
}

TEST(ColumnsPage, AFooterAggregateTheFieldCannotTakeIsRefusedWithTheContentPagesMessage) {
  // The first column sums a text field, the second a numeric one, and the last two count fields
  // that take no aggregate. Only the second may keep what it has.
  Defs d;
  GridOnForm g(d, {{"Name", "Who", 80, aoSum},
                   {"Amount", "How much", 60, aoSum},
                   {"Total", "All", 60, aoCount},
                   {"Row", "No", 40, aoCount}});
  Editor ed(d, g.grid);
  auto* page = ed.page<TceColumnsFrame>();
  struct Case {
    int column;
    const char* message;  // none: the aggregate stays
  } cases[] = {{0, SContentAggNotNumeric}, {1, nullptr}, {2, SContentAggOnCalc}, {3, SContentAggOnOrder}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    TZfdColumn* column = page->dbg_Preview->ZfdColumns(c.column);
    // Read before the check, because a refusal resets the aggregate in this same object.
    const TZfdAggOp before = column->Panel()->DBText()->AggOp();
    ModalSteps steps;
    // An answer is queued only where a message is expected, so the accepted column has to pass
    // without a dialog.
    if (c.message)
      steps.Answer(mrOk);
    page->CheckFooterAggregate(column);
    EXPECT_EQ(steps.Messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    EXPECT_EQ(column->Panel()->DBText()->AggOp(), c.message ? aoNone : before);
  }
  // A content of the cell's own answers for itself.
  TZfdColumn* first = page->dbg_Preview->ZfdColumns(0);
  // The first case reset this column to none, so the sum is set again. The same sum on the same
  // field was refused above; only the free content flag makes the difference now.
  first->Panel()->DBText()->SetAggOp(aoSum);
  first->Panel()->DBText()->SetHasFreeContent(true);
  ModalSteps none;
  page->CheckFooterAggregate(first);
  EXPECT_EQ(first->Panel()->DBText()->AggOp(), aoSum);
}

TEST(ColumnsPage, ThePreviewTakesTheOtherTabsChoicesWhenItsTabIsShown) {
  Defs d;
  GridOnForm g(d, {{"Name", "Who", 80, aoNone}});
  Editor ed(d, g.grid);
  auto* page = ed.page<TceColumnsFrame>();
  auto* grid = ed.page<TceGridFrame>();
  ASSERT_TRUE(page && grid);
  grid->cb_ReadOnly->SetChecked(true);
  // Setting the selection in code is followed by the handler call, which stands for the user's
  // choice.
  grid->clb_TitleColor->SetSelected(clAqua);
  grid->clb_TitleColor->OnSelect(grid->clb_TitleColor);
  // Index 3 is the grid page, the last of the four tabs. The preview is still unchanged at this
  // point because it takes the new settings only when its own tab comes up.
  ed.e->PageControl->SetActivePageIndex(3);
  EXPECT_FALSE(page->dbg_Preview->ReadOnly());
  // Going forward from the last tab wraps round to the first, which is the columns page.
  ed.e->PageControl->SelectNextPage(true);  // back to the columns tab, as a tab click does
  EXPECT_TRUE(page->dbg_Preview->ReadOnly());
  EXPECT_EQ(page->dbg_Preview->GetFixedColor(), clAqua);
  EXPECT_FALSE(g.grid->ReadOnly()) << "the grid itself waits for the save";
}

// ---- footer page

namespace {

// The column of the real grid, not of a preview, so the tests can see in it what a save has
// written.
TZfdColumn* FooterColumn(GridOnForm& g) { return g.grid->ZfdColumns(0); }

}  // namespace

// The page keeps the free content in FFreeContent, apart from the cell. The nested editor's OK
// changes only that copy, and the page's save writes it to the cell if the free content item is
// still chosen.
TEST(FooterPage, AFreeContentIsEditedOnItsOwnCopyAndSavedOnlyWhenChosen) {
  Defs d;
  GridOnForm g(d, {{"Name", "Who", 80, aoSum}});
  // This pointer is read again after both saves, so a save has to write into the existing cell and
  // not replace it.
  TZfdFooterDBText* cell = FooterColumn(g)->Panel()->DBText();
  Editor ed(d, FooterColumn(g));
  EXPECT_EQ(ed.tabs(), QStringList({QString::fromUtf8("محتوي"), QString::fromUtf8("نمايش"), QString::fromUtf8("عنوان"),
                                    QString::fromUtf8("پانويس")}));
  auto* f = ed.page<TceColFooterFrame>();
  ASSERT_TRUE(f);
  // For plain aggregates the item's index equals the enum value; the free content has an item of
  // its own, FreeContentItem.
  EXPECT_EQ(f->cb_AggOp->ItemIndex(), int(aoSum));
  EXPECT_FALSE(f->btn_FreeContent->Enabled());
  f->cb_AggOp->SetItemIndex(TceColFooterFrame::FreeContentItem);
  // The change handler is what enables the button, so it is called after the index is set in code.
  f->cb_AggOp->OnChange(f->cb_AggOp);
  ASSERT_TRUE(f->btn_FreeContent->Enabled());
  // The nested editor holds the content page alone; Cancel changes nothing.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      TCompEditDlg* e = Nested(form);
      ASSERT_TRUE(e);
      EXPECT_EQ(e->GetPageCount(), 1);
      EXPECT_FALSE(e->btn_Prev->Visible() || e->btn_Next->Visible());
      Pick(GridPageOf<TceContentFrame>(form)->cb_FieldName, QStringLiteral("Amount desc"));
      form->SetModalResult(mrCancel);
    });
    f->btn_FreeContent->OnClick(f->btn_FreeContent);
  }
  // "Amount desc" was picked in the nested editor, but Cancel must leave the page's copy without a
  // field.
  EXPECT_TRUE(f->FFreeContent->FieldName().isEmpty());
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* content = GridPageOf<TceContentFrame>(form);
      Pick(content->cb_FieldName, QStringLiteral("Amount desc"));
      content->cb_AggOp->SetItemIndex(aoMax);
      form->SetModalResult(mrOk);
    });
    f->btn_FreeContent->OnClick(f->btn_FreeContent);
  }
  EXPECT_QEQ(f->FFreeContent->FieldName(), QStringLiteral("Amount"));
  EXPECT_EQ(cell->AggOp(), aoSum) << "the cell waits for the page's save";
  f->SaveToComponent(&ed.doc, FooterColumn(g));
  EXPECT_TRUE(cell->HasFreeContent());
  // The maximum comes from the nested editor and replaces the sum the cell had at the start.
  EXPECT_EQ(cell->AggOp(), aoMax);
  EXPECT_QEQ(cell->FieldName(), QStringLiteral("Amount"));
  // Back to a sum: the free content goes.
  Editor again(d, FooterColumn(g));
  // A second editor on the same column shows that the saved free content is loaded again, both as
  // the chosen item and as the page's copy.
  auto* f2 = again.page<TceColFooterFrame>();
  EXPECT_EQ(f2->cb_AggOp->ItemIndex(), TceColFooterFrame::FreeContentItem);
  EXPECT_QEQ(f2->FFreeContent->FieldName(), QStringLiteral("Amount"));
  f2->cb_AggOp->SetItemIndex(aoSum);
  // The save reads the chosen item itself, so it drops the free content even though the change
  // handler was not called.
  f2->SaveToComponent(&again.doc, FooterColumn(g));
  EXPECT_FALSE(cell->HasFreeContent());
  EXPECT_EQ(cell->AggOp(), aoSum);
}

// Gives the cell and its panel settings that differ from the parent's, then checks them twice: a
// save without changes must not lose any, and a second editor must be able to turn them round.
TEST(FooterPage, LoadsAndSavesTheCellsLookAndKeepsAFontOfItsOwn) {
  Defs d;
  GridOnForm g(d, {{"Amount", "How much", 80, aoNone}});
  TZfdFooterPanel* panel = FooterColumn(g)->Panel();
  TZfdFooterDBText* cell = panel->DBText();
  cell->SetParentFont(false);
  cell->Font()->SetSize(15);
  // The style is a set of bits, one for each font style, hence the shift.
  cell->Font()->SetStyle(1u << fsBold);
  cell->SetFixCap(QStringLiteral("Total: "));
  cell->SetParentBiDiMode(false);
  cell->SetBiDiMode(bdLeftToRight);
  cell->SetHasAuxContent(true);
  cell->AuxContent()->SetFieldName(QStringLiteral("Count"));
  panel->SetStyle(psFrame);
  // Opened and saved unchanged: all of it stays.
  {
    Editor ed(d, FooterColumn(g));
    auto* f = ed.page<TceColFooterFrame>();
    EXPECT_EQ(f->pnl_Sample->Font()->Size(), 15);
    EXPECT_TRUE(f->btn_Font->Enabled());
    EXPECT_TRUE(f->btn_AuxContent->Enabled());
    // Item 2 is left to right; item 0, chosen further down, stands for following the parent.
    EXPECT_EQ(f->cb_BiDiMode->ItemIndex(), 2);
    EXPECT_EQ(f->cb_Style->ItemIndex(), int(psFrame));
    EXPECT_FALSE(f->clb_Color->Enabled()) << "the panel uses its parent's colour";
    f->SaveToComponent(&ed.doc, FooterColumn(g));
  }
  EXPECT_FALSE(cell->ParentFont());
  EXPECT_EQ(cell->Font()->Size(), 15);
  EXPECT_TRUE(cell->Font()->Style() & (1u << fsBold));
  // The qualified call reads the fixed caption through TZfdDBText itself, whatever the footer
  // class declares under that name.
  EXPECT_QEQ(cell->TZfdDBText::FixCap(), QStringLiteral("Total: "));
  EXPECT_FALSE(cell->ParentBiDiMode());
  EXPECT_EQ(cell->BiDiMode(), bdLeftToRight);
  EXPECT_QEQ(cell->AuxContent()->FieldName(), QStringLiteral("Count"));
  EXPECT_EQ(panel->Style(), psFrame);
  EXPECT_TRUE(panel->ParentColor());
  // The other choices, written back.
  {
    Editor ed(d, FooterColumn(g));
    auto* f = ed.page<TceColFooterFrame>();
    // Ticking a check box in code is enough to update the controls that depend on it, unlike the
    // colour box below, whose handler is called by hand.
    f->cb_ParentFont->SetChecked(true);
    EXPECT_FALSE(f->btn_Font->Enabled());
    f->cb_ParentColor->SetChecked(false);
    f->clb_Color->SetSelected(clYellow);
    f->clb_Color->OnSelect(f->clb_Color);
    EXPECT_EQ(f->pnl_Sample->Color(), clYellow);
    f->cb_HasAuxContent->SetChecked(false);
    EXPECT_FALSE(f->btn_AuxContent->Enabled());
    f->cb_BiDiMode->SetItemIndex(0);
    // The box has the opposite sense of the property: ticked means Visible is false.
    f->cb_NonVisible->SetChecked(true);
    f->cb_Layout->SetItemIndex(int(tlBottom));
    f->cb_Alignment->SetItemIndex(int(taCenter));
    f->SaveToComponent(&ed.doc, FooterColumn(g));
  }
  EXPECT_TRUE(cell->ParentFont());
  EXPECT_FALSE(panel->ParentColor());
  EXPECT_EQ(panel->Color(), clYellow);
  EXPECT_FALSE(cell->HasAuxContent());
  EXPECT_TRUE(cell->ParentBiDiMode());
  EXPECT_FALSE(cell->Visible());
  EXPECT_EQ(cell->Layout(), tlBottom);
  EXPECT_EQ(cell->Alignment(), taCenter);
}

// ---- grid page

TEST(GridPage, LoadsAndSavesTitlesAndFooterWithTheFontsTheyUse) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  // The title starts with a font of its own at size 14. The footer starts absent and on the grid's
  // font, yet keeps its own size 9, which has to reappear once the grid's font is switched off.
  grid->SetReadOnly(true);
  grid->SetFixedColor(clYellow);
  grid->SetZfdTitleUseGridFont(false);
  grid->ZfdTitleFont()->SetSize(14);
  grid->Footer()->SetExists(false);
  grid->Footer()->SetHeight(30);
  grid->SetZfdFooterUseGridFont(true);
  grid->Footer()->Font()->SetSize(9);
  Editor ed(d, grid);
  auto* g = ed.page<TceGridFrame>();
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->cb_ReadOnly->Checked());
  EXPECT_EQ(g->pnl_TitleSample->Color(), clYellow);
  EXPECT_EQ(g->pnl_TitleSample->Font()->Size(), 14);
  EXPECT_TRUE(g->btn_TitleFont->Enabled());
  // Without a footer its settings are all off.
  for (TControl* c : std::initializer_list<TControl*>{g->lbl_FooterHeight, g->edt_FooterHeight, g->gb_FooterTitleColor,
                                                      g->clb_FooterColor, g->cb_FooterUseGridFont, g->btn_FooterFont})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
  // Turning the footer on enables its settings, but the font button also depends on the box for
  // the grid's font and stays off until that is cleared.
  g->cb_FooterExists->SetChecked(true);
  EXPECT_TRUE(g->edt_FooterHeight->Enabled());
  EXPECT_FALSE(g->btn_FooterFont->Enabled()) << "the footer uses the grid's font";
  g->cb_FooterUseGridFont->SetChecked(false);
  EXPECT_TRUE(g->btn_FooterFont->Enabled());
  EXPECT_EQ(g->pnl_FooterSample->Font()->Size(), 9);
  // The page's own footer font is changed directly, without going through the button. The grid
  // gets size 12 only with the save.
  g->FFooterFont->SetSize(12);
  g->clb_FooterColor->SetSelected(clAqua);
  g->clb_FooterColor->OnSelect(g->clb_FooterColor);
  EXPECT_EQ(g->pnl_FooterSample->Color(), clAqua);
  g->edt_FooterHeight->SetText(QStringLiteral("40"));
  g->cb_ReadOnly->SetChecked(false);
  g->cb_TitleUseGridFont->SetChecked(true);
  EXPECT_FALSE(g->btn_TitleFont->Enabled());
  g->SaveToComponent(&ed.doc, grid);
  EXPECT_FALSE(grid->ReadOnly());
  // The title colour was never touched on the page, so the save has to give back the yellow it
  // loaded.
  EXPECT_EQ(grid->GetFixedColor(), clYellow);
  EXPECT_TRUE(grid->ZfdTitleUseGridFont());
  EXPECT_TRUE(grid->Footer()->Exists());
  EXPECT_EQ(grid->Footer()->Height(), 40);
  EXPECT_EQ(grid->Footer()->Color(), clAqua);
  EXPECT_FALSE(grid->ZfdFooterUseGridFont());
  EXPECT_EQ(grid->Footer()->Font()->Size(), 12);
  form->Free();
}

TEST(GridPage, ANewGridFontReachesOnlyTheSamplesThatUseIt) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  // The title follows the grid's font and the footer does not, so a new grid font of 17 must reach
  // the first sample and leave the second at 9.
  grid->SetZfdTitleUseGridFont(true);
  grid->SetZfdFooterUseGridFont(false);
  grid->Footer()->Font()->SetSize(9);
  Editor ed(d, grid);
  auto* g = ed.page<TceGridFrame>();
  ASSERT_TRUE(g);
  TFont font;
  font.SetSize(17);
  // Tells the editor's pages of a new grid font, as if it had been chosen in the same editor. The
  // grid itself is not changed here.
  ed.e->FontChanged(&font);
  EXPECT_EQ(g->pnl_TitleSample->Font()->Size(), 17);
  EXPECT_EQ(g->FTitleFont->Size(), 17);
  EXPECT_EQ(g->pnl_FooterSample->Font()->Size(), 9);
  // Ticking the footer's box later shows the new grid font there too.
  g->cb_FooterUseGridFont->SetChecked(true);
  EXPECT_EQ(g->pnl_FooterSample->Font()->Size(), 17);
  form->Free();
}

// ---- column title page

TEST(ColTitlePage, TheSampleShowsTheChosenFontAndColourAndSavingKeepsOnlyTheTitlesOwn) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  grid->SetParentFont(false);
  // Every font gets a size of its own, so the sample's size tells which one it uses: 10 for the
  // grid, 11 for the grid's titles, 12 for the column and 13 for this title.
  grid->Font()->SetSize(10);
  grid->SetZfdTitleUseGridFont(false);
  grid->ZfdTitleFont()->SetSize(11);
  grid->SetFixedColor(clYellow);
  auto* column = static_cast<TZfdColumn*>(grid->Columns()->Add());
  column->SetUseGridFont(false);
  column->Font()->SetSize(12);
  column->ZfdTitle()->Font()->SetSize(13);
  column->ZfdTitle()->SetCaption(QStringLiteral("Name desc"));
  Editor ed(d, column);
  auto* t = ed.page<TceColTitleFrame>();
  ASSERT_TRUE(t);
  EXPECT_QEQ(t->edt_Caption->GetText(), QStringLiteral("Name desc"));
  struct Case {
    int item, size;
    bool button;
  } cases[] = {{ctfGrid, 11, false}, {ctfColumn, 12, false}, {ctfTitle, 13, true}};
  // The grid choice shows 11 and not 10, because the grid's titles have their own font here. Only
  // the title's own font can be edited, so only that case enables the button. The loop ends on
  // ctfTitle, which is the choice saved below.
  for (const Case& c : cases) {
    t->cb_FontToUse->SetItemIndex(c.item);
    t->cb_FontToUse->OnChange(t->cb_FontToUse);
    EXPECT_EQ(t->pnl_Sample->Font()->Size(), c.size) << c.item;
    EXPECT_EQ(t->btn_Font->Enabled(), c.button) << c.item;
  }
  // A new title uses the grid's colour, so the sample shows the grid's fixed colour and the colour
  // box is off until the tick is removed.
  EXPECT_TRUE(t->cb_UseGridColor->Checked());
  EXPECT_EQ(t->pnl_Sample->Color(), clYellow);
  EXPECT_FALSE(t->clb_Color->Enabled());
  t->cb_UseGridColor->SetChecked(false);
  t->clb_Color->SetSelected(clAqua);
  t->clb_Color->OnSelect(t->clb_Color);
  EXPECT_EQ(t->pnl_Sample->Color(), clAqua);
  t->FTitleFont->SetSize(15);
  // Item 2 is the centred alignment, as the check after the save shows.
  t->cb_Alignment->SetItemIndex(2);
  t->edt_Caption->SetText(QStringLiteral("Customer"));
  t->SaveToComponent(&ed.doc, column);
  TZfdColumnTitle* title = column->ZfdTitle();
  EXPECT_QEQ(title->Caption(), QStringLiteral("Customer"));
  EXPECT_EQ(title->Alignment(), taCenter);
  EXPECT_EQ(title->FontToUse(), ctfTitle);
  EXPECT_EQ(title->Font()->Size(), 15);
  EXPECT_FALSE(title->UseGridColor());
  EXPECT_EQ(title->Color(), clAqua);
  form->Free();
}

TEST(ColTitlePage, FollowsTheFieldUnlessTheCaptionWasTyped) {
  Defs d;
  auto* form = Create<TForm>(nullptr);
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  auto* column = static_cast<TZfdColumn*>(grid->Columns()->Add());
  Editor ed(d, column);
  auto* t = ed.page<TceColTitleFrame>();
  ASSERT_TRUE(t);
  // An empty caption and one equal to the old field's description both count as untouched and take
  // the new description. "Customer" matches neither and stays.
  struct Case {
    const char *before, *after;
  } cases[] = {{"", "Amount desc"}, {"Name desc", "Amount desc"}, {"Customer", "Customer"}};
  for (const Case& c : cases) {
    t->edt_Caption->SetText(QString::fromLatin1(c.before));
    // The arguments are the old field's description and then the new one; the old one is what the
    // present caption is compared with.
    ed.e->SetColTitleDefault(QStringLiteral("Name desc"), QStringLiteral("Amount desc"));
    EXPECT_QEQ(t->edt_Caption->GetText(), QString::fromLatin1(c.after));
  }
  form->Free();
}
