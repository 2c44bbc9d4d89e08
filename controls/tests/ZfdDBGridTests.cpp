// The data grid: footer layouts, fonts and colours following the grid,
// right-to-left columns, footer texts, select-all, and the stored text of a
// frame holding every container and grid class.
#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdTypes.h"

#include "ZfdFixture.h"

#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

using namespace zfdtest;

namespace {

// A grid of three 50-pixel columns on a form.
struct GridForm {
  // The form is declared first because the grid's initialiser already uses it as owner. That
  // ownership is also why the destructor frees the form alone.
  TForm* form = Create<TForm>(nullptr);
  TZfdDBGrid* grid = Create<TZfdDBGrid>(form);
  // The direction and size are set before the grid is placed, and the form is shown and its
  // messages handled before the footer is laid out, so that the positions come from final widths.
  // With columns at 0 a test adds its own.
  explicit GridForm(TBiDiMode mode, int columns = 3) {
    RegisterZfdControls();
    form->SetBiDiMode(mode);
    form->SetBounds(0, 0, 400, 240);
    grid->SetParent(form);
    for (int i = 0; i < columns; ++i) grid->Columns()->Add()->SetWidth(50);
    form->Show();
    ProcessMessages();
    grid->LayoutFooter();
  }
  ~GridForm() { form->Free(); }
  int PanelLeft(int i) { return grid->ZfdColumns(i)->Panel()->Left(); }
  int FooterWidth() { return grid->Footer()->ClientWidth(); }
};

}  // namespace

// Every footer panel lies under its column and is 51 wide: the column's 50 pixels and one for the
// grid line. The filler covers the indicator in the same way and is hidden when there is none.
TEST(ZfdDBGrid, FooterPanelsFollowTheColumnsFromTheIndicatorSide) {
  struct Case {
    const char* name;
    TBiDiMode mode;
    bool indicator;
  } cases[] = {{"left to right", bdLeftToRight, true},
               {"right to left", bdRightToLeft, true},
               {"no indicator, left to right", bdLeftToRight, false},
               {"no indicator, right to left", bdRightToLeft, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridForm f(c.mode);
    if (!c.indicator) f.grid->SetOptions(f.grid->Options() & ~(1u << dgIndicator));
    f.grid->LayoutFooter();
    TPanel* filler = f.grid->Footer()->Filler();
    const int fill = c.indicator ? f.grid->IndicatorWidth() + 1 : 0;
    EXPECT_EQ(filler->Visible(), c.indicator);
    EXPECT_EQ(c.indicator ? filler->Width() : 0, fill);
    for (int i = 0; i < 3; ++i) {
      // From right to left the positions count back from the far edge. With a footer of 400 and a
      // fill of 12, say, the panels start at 337, 286 and 235; from left to right they would start
      // at 12, 63 and 114.
      const int expected = c.mode == bdRightToLeft ? f.FooterWidth() - fill - 51 * (i + 1) : fill + 51 * i;
      EXPECT_EQ(f.PanelLeft(i), expected) << i;
      EXPECT_EQ(f.grid->ZfdColumns(i)->Panel()->Width(), 51);
      EXPECT_EQ(f.grid->ZfdColumns(i)->Panel()->Height(), f.grid->Footer()->Height());
    }
    if (c.indicator) {
      EXPECT_EQ(filler->Left(), c.mode == bdRightToLeft ? f.FooterWidth() - fill : 0);
    }
  }
}

// Freed on its own, the grid's columns free their footer panels before the
// grid frees the components it owns (the panels among them).
TEST(ZfdDBGrid, AGridWithoutAnOwnerFreesItsColumnsAndTheirPanelsOnce) {
  auto* g = Create<TZfdDBGrid>(nullptr);
  for (int i = 0; i < 3; ++i)
    g->Columns()->Add();
  // A QPointer turns null when its object is destroyed, so the widgets can still be asked about
  // after the grid is gone.
  QList<QPointer<QWidget>> panels;
  for (int i = 0; i < 3; ++i)
    panels << g->ZfdColumns(i)->Panel()->Widget();
  g->Free();
  for (const QPointer<QWidget>& p : panels)
    EXPECT_TRUE(p.isNull());
}

TEST(ZfdDBGrid, ColumnsScrolledOutLeaveTheirPanelsOutOfSight) {
  for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
    GridForm f(mode, 8);
    // The grid starts with alClient, which would stretch it over the form again. Alignment is
    // switched off first so that the narrow bounds hold and eight columns of 50 no longer fit into
    // 200.
    f.grid->SetAlign(alNone);
    f.grid->SetBounds(0, 0, 200, 120);
    ProcessMessages();
    // The bar counts columns, not pixels: the value 2 makes column 2 the first one in view.
    f.grid->horizontalScrollBar()->setValue(2);
    ASSERT_EQ(f.grid->LeftCol(), 2);
    const int fill = f.grid->IndicatorWidth() + 1;
    // A panel whose column is scrolled out is moved far to the left instead of being hidden, in
    // both reading directions.
    EXPECT_EQ(f.PanelLeft(0), -1000000);
    EXPECT_EQ(f.PanelLeft(1), -1000000);
    // The first column in view takes the place beside the filler, just where column 0 stands when
    // nothing is scrolled.
    EXPECT_EQ(f.PanelLeft(2), mode == bdRightToLeft ? f.FooterWidth() - fill - 51 : fill);
    // No messages are handled after this change, so the footer has to follow the scroll bar at
    // once.
    f.grid->horizontalScrollBar()->setValue(0);
    EXPECT_EQ(f.PanelLeft(0), mode == bdRightToLeft ? f.FooterWidth() - fill - 51 : fill);
  }
}

TEST(ZfdDBGrid, FooterHeightFollowsTheScreenResolution) {
  RegisterZfdControls();
  const int old = Screen::PixelsPerInch();
  // Only part of the height grows with the resolution. It gains 5 pixels for every 24 dpi; scaling
  // all of the 26 pixels would give 39 at 144 dpi, not 36.
  for (auto [ppi, height] : {std::pair{96, 26}, {120, 31}, {144, 36}}) {
    // The resolution is set before the grid is created because the footer's height is checked
    // right after construction, with no later call that could adjust it.
    Screen::SetPixelsPerInch(ppi);
    auto* g = Create<TZfdDBGrid>(nullptr);
    EXPECT_EQ(g->Footer()->Height(), height) << ppi;
    EXPECT_EQ(g->Align(), alClient);
    EXPECT_EQ(g->Options(), ZfdDBGridDefaultOptions);
    g->Free();
  }
  Screen::SetPixelsPerInch(old);
}

// A title's font comes from one of three places: the grid's title font, its column's font or the
// title itself. The grid's font is changed last, which shows how far the change travels in each
// case.
TEST(ZfdDBGrid, TitlesTakeTheFontTheyAreToldToUse) {
  GridForm f(bdRightToLeft);
  TZfdDBGrid* g = f.grid;
  g->SetZfdTitleUseGridFont(false);
  g->ZfdTitleFont()->SetName("DejaVu Serif");
  // Column 1 still follows the grid's font and its title follows the column, so the later change
  // of the grid's font has to pass through both.
  g->ZfdColumns(1)->ZfdTitle()->SetFontToUse(ctfColumn);
  g->ZfdColumns(2)->ZfdTitle()->SetFontToUse(ctfTitle);
  g->ZfdColumns(2)->Title()->Font()->SetName("Own");
  // Column 2 leaves the grid's font before it gets its own name. Left following, it would lose
  // Kept when the grid's font changes below.
  g->ZfdColumns(2)->SetUseGridFont(false);
  g->ZfdColumns(2)->Font()->SetName("Kept");
  g->Font()->SetName("DejaVu Sans Mono");
  struct Case {
    int col;
    const char* title;
    const char* column;
  } cases[] = {{0, "DejaVu Serif", "DejaVu Sans Mono"},  // grid title font stays ZfdTitleFont
               {1, "DejaVu Sans Mono", "DejaVu Sans Mono"},
               {2, "Own", "Kept"}};
  for (const Case& c : cases) {
    EXPECT_QEQ(g->ZfdColumns(c.col)->Title()->Font()->Name(), c.title) << c.col;
    EXPECT_QEQ(g->ZfdColumns(c.col)->Font()->Name(), c.column) << c.col;
  }
  EXPECT_QEQ(g->Footer()->Font()->Name(), "DejaVu Sans Mono");
  // Back to the grid's font: the titles follow it at once.
  g->SetZfdTitleUseGridFont(true);
  EXPECT_QEQ(g->ZfdColumns(0)->Title()->Font()->Name(), "DejaVu Sans Mono");
}

TEST(ZfdDBGrid, FixedColorPaintsTheFillerAndTheTitlesThatUseIt) {
  GridForm f(bdRightToLeft);
  f.grid->ZfdColumns(1)->ZfdTitle()->SetUseGridColor(false);
  // The title's own colour is set before the grid's fixed colour, so yellow survives only if the
  // setting above really cuts the title off from the grid.
  f.grid->ZfdColumns(1)->Title()->SetColor(clYellow);
  f.grid->SetFixedColor(clAqua);
  EXPECT_EQ(f.grid->ZfdColumns(0)->Title()->Color(), clAqua);
  EXPECT_EQ(f.grid->ZfdColumns(1)->Title()->Color(), clYellow);
  EXPECT_EQ(f.grid->Footer()->Filler()->Color(), clAqua);
  f.grid->SetColor(clYellow);
  // The cells follow the same rule as the titles. Red is in place before the grid changes colour
  // once more, and a column that still followed would take that colour.
  f.grid->ZfdColumns(2)->SetUseGridColor(false);
  f.grid->ZfdColumns(2)->SetColor(clRed);
  f.grid->SetColor(clInfoBk);
  EXPECT_EQ(f.grid->ZfdColumns(0)->Color(), clInfoBk);
  EXPECT_EQ(f.grid->ZfdColumns(2)->Color(), clRed);
}

TEST(ZfdDBGrid, ColumnDirectionAndTheAlignmentOfNumbers) {
  Data d;
  GridForm f(bdRightToLeft, 0);
  // Every column asks for taLeftJustify, so any other alignment in the results comes from the
  // direction and the field's type. Numbers go to the right in a left-to-right column, while text
  // there stays at the left.
  auto add = [&](const char* field, bool ltr) {
    TZfdColumn* c = static_cast<TZfdColumn*>(f.grid->Columns()->Add());
    c->SetFieldName(field);
    c->SetDefFieldDef(d.def->FindField(field));
    c->SetAlignment(taLeftJustify);
    if (ltr) c->SetBiDiMode(bdLeftToRight);
    return c;
  };
  struct Case {
    TZfdColumn* col;
    bool rtl;
    TAlignment shown;
  } cases[] = {{add("Amount", false), true, taLeftJustify},
               {add("Amount", true), false, taRightJustify},  // a number in a left-to-right column
               {add("Name", true), false, taLeftJustify},
               {add("Cnt", true), false, taRightJustify}};
  for (const Case& c : cases) {
    EXPECT_EQ(f.grid->ColumnIsRTL(c.col), c.rtl);
    EXPECT_EQ(f.grid->DataCellAlignment(c.col), c.shown);
  }
  // The hook receives the direction already worked out and may replace it. It turns the Name
  // column to right to left and hands the others their own value back, so the left-to-right Amount
  // column stays as it was.
  f.grid->OnColIsRTL = [&](const TZfdColumn* col, bool& rtl) { rtl = col == cases[2].col || rtl; };
  EXPECT_TRUE(f.grid->ColumnIsRTL(cases[2].col));
  EXPECT_FALSE(f.grid->ColumnIsRTL(cases[1].col));
}

// Two handlers take part in each cell. Clearing doDefault in the first leaves out the grid's own
// drawing but not OnDrawColumnCell, which still follows.
TEST(ZfdDBGrid, OwnDrawingRunsFirstAndMayKeepTheDefaultAway) {
  Data d;
  GridForm f(bdRightToLeft, 0);
  TDataSource* src = Create<TDataSource>(f.form);
  src->SetDataSet(&d.ds);
  TZfdColumn* c = static_cast<TZfdColumn*>(f.grid->Columns()->Add());
  c->SetFieldName("Name");
  f.grid->SetDataSource(src);
  QStringList order;
  f.grid->OnZfdDrawDataCell = [&](TObject*, const QRect&, int, TZfdColumn* col, TGridDrawState, bool& doDefault) {
    order << "own";
    doDefault = false;
  };
  f.grid->OnDrawColumnCell = [&](TObject*, const QRect&, int, TColumn*, TGridDrawState) { order << "after"; };
  // Rendering into a pixmap paints the grid at once, so the handlers have run when the call
  // returns. The number of cells painted is left open; only the first pair is compared.
  f.grid->grab();
  ASSERT_GE(order.size(), 2);
  EXPECT_EQ(order.mid(0, 2), QStringList({"own", "after"}));
}

TEST(ZfdDBGrid, DrawingHooksLeaveHighlightedCellsAlone) {
  // A hook paints its cells money green unless the brush is a selection
  // colour; the selected cell keeps the highlight or the whole gradient.
  const QColor moneyGreen(192, 220, 192);
  for (TGridDrawingStyle style : {gdsThemed, gdsGradient}) {
    SCOPED_TRACE(int(style));
    Data d;
    for (const char* name : {"الف", "ب"}) {
      d.ds.Append();
      d.name->SetAsString(QString::fromUtf8(name));
      d.ds.Post();
    }
    d.ds.First();
    GridForm f(bdRightToLeft, 0);
    TDataSource* src = Create<TDataSource>(f.form);
    src->SetDataSet(&d.ds);
    static_cast<TZfdColumn*>(f.grid->Columns()->Add())->SetFieldName("Name");
    f.grid->SetDataSource(src);
    f.grid->SetDrawingStyle(style);
    f.grid->SetGradientEndColor(0x2878C8);
    // The grid does not have the focus here. This option keeps the selection visible anyway, which
    // the checks on the selected cell rely on.
    f.grid->SetOptions(f.grid->Options() | (1u << dgAlwaysShowSelection));
    // Both lists get one entry per painted cell, so comparing them checks cell by cell that the
    // brush counts as a highlight exactly where the selected bit is set.
    QList<bool> highlighted, selected;
    f.grid->OnZfdDrawDataCell = [&](TObject*, const QRect&, int, TZfdColumn*, TGridDrawState st, bool&) {
      highlighted << f.grid->IsHighlightBrush();
      selected << bool(st & (1u << gdSelected));
      if (!f.grid->IsHighlightBrush()) f.grid->Canvas()->setBrush(moneyGreen);
    };
    const QImage shot = f.grid->grab().toImage();
    ASSERT_FALSE(highlighted.isEmpty());
    EXPECT_EQ(highlighted, selected);
    // Two lists of nothing but false would be equal as well; at least one painted cell has to be
    // the selected one.
    EXPECT_TRUE(selected.contains(true));
    // Takes the colour just below the cell's upper edge at its middle, to read the background and
    // not the text. The cell's rectangle is relative to the viewport while the picture shows the
    // whole grid, hence the shift.
    auto cellTop = [&](int row) {
      const QRect r = f.grid->visualRect(f.grid->model()->index(row, 0)).translated(f.grid->viewport()->pos());
      return shot.pixelColor(r.center().x(), r.top() + 1);
    };
    EXPECT_EQ(cellTop(1), moneyGreen);
    EXPECT_NE(cellTop(0), moneyGreen);
    if (style == gdsGradient) {
      // The end colour 0x2878C8 has its blue in the highest byte, which is only 40. A blue above
      // 200 therefore shows that the gradient starts from white and that the hook did not fill the
      // cell with one flat colour.
      EXPECT_GT(cellTop(0).blue(), 200);  // the gradient's white start
    }
  }
  // Outside drawing: the colours given.
  GridForm f(bdRightToLeft, 0);
  // Outside painting there is no current cell, so a colour is judged by its value. The gradient's
  // end colour counts as a highlight because it is set here.
  f.grid->SetGradientEndColor(0x2878C8);
  EXPECT_FALSE(f.grid->IsHighlightBrush());
  struct Case {
    TColor colour;
    bool highlight;
  };
  // Sky blue and money green by their values.
  for (const Case& c : {Case{0xF0CAA6, true}, Case{clHighlight, true}, Case{clBtnFace, true}, Case{0x2878C8, true},
                        Case{clWindow, false}, Case{0xC0DCC0, false}})
    EXPECT_EQ(f.grid->IsHighlightBrush(c.colour), c.highlight) << c.colour;
}

TEST(ZfdDBGrid, FooterTextShowsTheAggregateInTheColumnsFormat) {
  Data d;
  // The aggregate field has to exist before the dataset is created, so the fixture's dataset is
  // closed and created anew. Its first record is gone after that, and the sum covers just the two
  // rows appended: 1234.5 + 100 = 1334.5.
  d.ds.Close();
  auto* sum = d.ds.AddField<TAggregateField>("SumAmount", TFieldKind::fkAggregate);
  sum->Expression = "Sum(Amount)";
  sum->Active = true;
  d.ds.CreateDataSet();
  d.ds.SetAggregatesActive(true);
  d.ds.AppendRecord({1234.5});
  d.ds.AppendRecord({100});
  GridForm f(bdRightToLeft, 0);
  TDataSource* src = Create<TDataSource>(f.form);
  src->SetDataSet(&d.ds);
  f.grid->SetDataSetDef(d.def);
  TZfdColumn* c = static_cast<TZfdColumn*>(f.grid->Columns()->Add());
  c->SetFieldName("Amount");
  c->SetDefFieldDef(d.def->FindField("Amount"));
  c->Format().CommaSep = true;
  c->Format().DigitShape = dsLatin;
  TZfdFooterDBText* text = c->Panel()->DBText();
  // The column's footer is told what it sums up before any data is bound. That is enough for its
  // design caption, which needs no dataset.
  text->SetAggOp(aoSum);
  // At design time the sum's caption between angle brackets.
  text->SetDesigning(true);
  text->UpdateText();
  QString agg;
  AggOpCaption(aoSum, agg);
  EXPECT_QEQ(text->Caption(), "<" + agg + ">");
  // Design mode ends before the binding, since while designing the caption shows the operation and
  // not a value.
  text->SetDesigning(false);
  text->BindFooter(src, "SumAmount", nullptr);
  QString expected;
  int decimals = 0;
  // The expected text comes from the formatter itself, with the aggregate as the value and Amount
  // as the field that gives the format.
  FormatFieldText(sum, d.def, decimals, expected, true, false, true, QString(), false, QString(), nnParentheses,
                  QString(), dsLatin, true, cfNone, d.def->FindField("Amount"), ntNone, true, true);
  EXPECT_FALSE(expected.isEmpty());
  // Character 31 is taken out of the expected text before it is compared with the caption.
  expected.remove(QChar(31));
  EXPECT_QEQ(text->Caption(), expected);
  // Both sides above go through the same formatter and could share a mistake. This literal checks
  // the result itself: the sum of both rows with its thousands separated.
  EXPECT_TRUE(expected.contains("1,334.5")) << expected.toStdString();
}

TEST(ZfdDBGrid, FooterJoinsMainAndAuxiliaryTextsThroughTheFixedCaption) {
  Data d;
  GridForm f(bdRightToLeft, 1);
  TDataSource* src = Create<TDataSource>(f.form);
  src->SetDataSet(&d.ds);
  TZfdFooterDBText* text = f.grid->ZfdColumns(0)->Panel()->DBText();
  text->SetHasAuxContent(true);
  text->AuxContent()->Format().DigitShape = dsLatin;
  // The first dollar sign stands for the main text, the second for the auxiliary one. Nothing is
  // bound as main text here, so the expected caption is built with an empty string in its place.
  text->SetFixCap("$ / $");
  text->BindAux(src, "Cnt", d.def->FindField("Cnt"));
  QString expected;
  ApplyFixCapPair("$ / $", QString(), text->AuxContent()->GetText(d.count, bdRightToLeft).remove(QChar(31)), expected);
  EXPECT_QEQ(text->Caption(), expected);
  EXPECT_TRUE(text->Caption().contains("3"));
}

// The row values are at least 3000, so a million of them add up to more than 3,000,000,000, beyond
// the 2,147,483,647 a signed 32-bit integer holds. The test keeps its own totals in 64 bits and
// compares them exactly.
TEST(ZfdDBGrid, FooterSumsOfAMillionRowsAreExact) {
  // Sums past 32 bits: every row alone fits an int, their sum does not.
  TClientDataSet ds;
  ds.AddField<TIntegerField>("N");
  ds.AddField<TCurrencyField>("M");
  auto* sumN = ds.AddField<TAggregateField>("SumN", TFieldKind::fkAggregate);
  sumN->Expression = "Sum(N)";
  sumN->Active = true;
  auto* sumM = ds.AddField<TAggregateField>("SumM", TFieldKind::fkAggregate);
  sumM->Expression = "Sum(M)";
  sumM->Active = true;
  ds.CreateDataSet();
  // With the controls disabled, a million appended rows don't each notify what is attached to the
  // dataset.
  ds.DisableControls();
  long long n = 0, m = 0;
  for (int i = 0; i < 1000000; ++i) {
    const int vn = 3000 + (i % 7);
    // The amounts are handled as raw integers in steps of a ten-thousandth. That keeps the
    // expected total free of rounding, so it can be compared for equality.
    const long long vm = 1234567891LL + i % 13;  // 123,456.7891 and a little
    ds.AppendRecord({vn, QVariant::fromValue(Currency::fromRaw(vm))});
    n += vn;
    m += vm;
  }
  ds.EnableControls();
  // The aggregates are switched on only when all the rows are in, so they are worked out over the
  // finished table.
  ds.SetAggregatesActive(true);
  EXPECT_EQ(sumN->Value().toLongLong(), n);
  EXPECT_EQ(sumM->Value().value<Currency>().raw(), m);

  // The footer shows the whole sum.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TDDField* fd = def->Fields()->Add();
  fd->FieldName = "N";
  fd->SetDataType(dftInteger);
  GridForm f(bdLeftToRight, 1);
  TDataSource* src = Create<TDataSource>(f.form);
  src->SetDataSet(&ds);
  TZfdColumn* c = f.grid->ZfdColumns(0);
  c->SetDefFieldDef(fd);
  // Latin digits without separators are needed here, because the caption is searched for the plain
  // decimal text of the sum.
  c->Format().DigitShape = dsLatin;
  c->Panel()->DBText()->SetAggOp(aoSum);
  c->Panel()->DBText()->BindFooter(src, "SumN", nullptr);
  EXPECT_TRUE(c->Panel()->DBText()->Caption().contains(QString::number(n)))
      << c->Panel()->DBText()->Caption().toStdString();
  def->Free();
}

// The limit belongs to the allowed side: 3000 rows are all selected, while 3001 give an error and
// no selection at all, not the first 3000.
TEST(ZfdDBGrid, SelectAllStopsAboveThreeThousandRows) {
  for (auto [rows, selected] : {std::pair{3000, 3000}, {3001, 0}}) {
    SCOPED_TRACE(rows);
    Data d;
    d.ds.DisableControls();
    // The fixture already brings one record, so the loop starts at 1 and appends one row fewer
    // than the case asks for.
    for (int i = 1; i < rows; ++i) d.ds.AppendRecord({i});
    d.ds.EnableControls();
    d.ds.First();
    GridForm f(bdRightToLeft, 0);
    QStringList errors;
    // The error raised while the key is handled arrives at this handler, not at the test. The
    // handler is global and refers to a local list, so it is taken away again at the end of each
    // round.
    SetShowExceptionHandler([&](const Exception& e) { errors << e.Message; });
    TDataSource* src = Create<TDataSource>(f.form);
    src->SetDataSet(&d.ds);
    f.grid->SetDataSetDef(d.def);
    f.grid->SetDataSource(src);
    f.grid->SetOptions(f.grid->Options() | (1u << dgMultiSelect));
    f.grid->SetFocus();
    inputsim::KeyClick(f.grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.grid->SelectedRows()->Count(), selected);
    // The dataset's block sums read the same selection.
    EXPECT_EQ(f.grid->MultiSelect()->SelectedCount(), selected);
    if (selected) {
      // The last entry is compared only when something is selected; with a count of 0 the index
      // would be -1.
      EXPECT_EQ(f.grid->MultiSelect()->SelectedBookmark(selected - 1), f.grid->SelectedRows()->Items(selected - 1));
    }
    // Selecting has to visit every row, yet the dataset must stand on the first record again
    // afterwards, also when the limit stops it.
    EXPECT_EQ(d.ds.RecNo(), 1);
    if (selected == 0)
      EXPECT_EQ(errors, QStringList({"تعداد سطرها بيش از حد مجاز (3000) است."}));
    else
      EXPECT_TRUE(errors.isEmpty());
    SetShowExceptionHandler(nullptr);
  }
}

TEST(ZfdDBGrid, F12MovesTheFocusOnAndMovingColumnsStopsAtTheEnds) {
  GridForm f(bdRightToLeft);
  // The edit is created after the grid and so follows it in the tab order, which is where F12
  // should lead.
  auto* after = Create<TEdit>(f.form);
  after->SetParent(f.form);
  after->SetAlign(alTop);
  f.grid->SetFocus();
  ProcessMessages();
  inputsim::KeyClick(f.grid, Qt::Key_F12);
  EXPECT_TRUE(after->Focused());
  TZfdColumn* first = f.grid->ZfdColumns(0);
  QStringList moves;
  f.grid->OnColumnMoved = [&moves](TObject*, int from, int to) { moves << QStringLiteral("%1>%2").arg(from).arg(to); };
  // The first column can't go up and the last of the three can't go down. Both calls return false
  // and must not report a move, so the list at the end holds only the two real ones.
  EXPECT_FALSE(f.grid->MoveColumnUp(0));
  EXPECT_FALSE(f.grid->MoveColumnDown(2));
  EXPECT_TRUE(f.grid->MoveColumnDown(0));
  EXPECT_EQ(f.grid->ZfdColumns(1), first);
  EXPECT_TRUE(f.grid->MoveColumnUp(1));
  EXPECT_EQ(f.grid->ZfdColumns(0), first);
  EXPECT_EQ(moves, QStringList({"0>1", "1>0"}));
}

// Each setting is changed on the source before copying, so a value that was not copied would show
// as a default in the second grid. That grid starts with no columns, and Assign has to create
// them.
TEST(ZfdDBGrid, AssignCopiesColumnsFootersAndFonts) {
  GridForm a(bdRightToLeft), b(bdRightToLeft, 0);
  a.grid->ZfdColumns(1)->SetFieldDesc("مبلغ");
  a.grid->ZfdColumns(1)->Panel()->DBText()->SetAggOp(aoCount);
  a.grid->ZfdColumns(1)->Panel()->DBText()->SetHasAuxContent(true);
  a.grid->ZfdColumns(1)->Panel()->DBText()->AuxContent()->SetFieldName("Qty");
  a.grid->ZfdColumns(1)->Panel()->SetStyle(psRaised);
  a.grid->ZfdColumns(1)->SetEnterHandling(nehPostAppend);
  a.grid->SetZfdTitleUseGridFont(false);
  a.grid->ZfdTitleFont()->SetName("DejaVu Serif");
  a.grid->Footer()->SetHeight(40);
  b.grid->Assign(a.grid);
  ASSERT_EQ(b.grid->Columns()->Count(), 3);
  TZfdColumn* c = b.grid->ZfdColumns(1);
  EXPECT_QEQ(c->FieldDesc(), "مبلغ");
  EXPECT_EQ(c->EnterHandling(), nehPostAppend);
  // The copy needs footer panels of its own. A shared one would be freed by the columns of both
  // grids.
  ASSERT_NE(c->Panel(), a.grid->ZfdColumns(1)->Panel());
  EXPECT_EQ(c->Panel()->DBText()->AggOp(), aoCount);
  EXPECT_QEQ(c->Panel()->DBText()->AuxContent()->FieldName(), "Qty");
  EXPECT_EQ(c->Panel()->Style(), psRaised);
  EXPECT_FALSE(b.grid->ZfdTitleUseGridFont());
  EXPECT_QEQ(b.grid->ZfdTitleFont()->Name(), "DejaVu Serif");
  EXPECT_EQ(b.grid->Footer()->Height(), 40);
  // Freeing a column frees its footer cell.
  const int panels = b.grid->ComponentCount();
  // Exactly one component may go with the column. More would mean that footers of other columns
  // were touched, fewer that the panel stayed behind with the grid.
  b.grid->Columns()->Delete(0);
  EXPECT_EQ(b.grid->ComponentCount(), panels - 1);
}

namespace {

// A stored screen part holding every container and the grid, at values
// other than the declared defaults.
TZfdFrame* AllContainers() {
  // Both calls in the comparison test rely on this function giving the same frame each time, so
  // nothing in it may depend on the machine or on an earlier call. The caller frees the frame, and
  // that frees the rest, since every component created here has it as owner.
  RegisterZfdControls();
  RegisterDataDefClasses();
  auto* f = Create<TZfdFrame>(nullptr);
  f->SetName("ZfdPart");
  f->SetBounds(0, 0, 600, 400);
  f->SetXMLData("<F/>");
  f->SetZfdAutoScroll(true);
  // The two definitions are named because the other components refer to them, and a reference is
  // stored by name. With two of them, a reference that is read back to the wrong one can be
  // noticed.
  auto* dsd = Create<TDataSetDef>(f);
  dsd->SetName("dsd_Lines");
  auto* aux = Create<TDataSetDef>(f);
  aux->SetName("dsd_Head");
  // Places a control under its parent on the form. The parent may be a panel or the scroll box
  // while the owner stays the frame, so nesting and ownership are stored independently of each
  // other.
  auto put = [&](TControl* c, TWinControl* parent, const char* name, int top) {
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(10, top, 200, 60);
  };
  auto* panel = Create<TZfdPanel>(f);
  put(panel, f, "pnl_Top", 0);
  panel->SetStyle(psFrame);
  panel->SetHideOnNoMS(true);
  auto* box = Create<TZfdScrollBox>(f);
  put(box, f, "sbx_Body", 70);
  box->SetStyle(psLowered);
  auto* group = Create<TZfdGroupBox>(f);
  put(group, box, "grp_Info", 0);
  auto* pages = Create<TZfdPageControl>(f);
  put(pages, f, "pgc_Main", 140);
  pages->SetZfdThemed(true);
  auto* sheet = Create<TZfdTabSheet>(f);
  sheet->SetName("tsh_One");
  // A sheet is attached through its page control and not through the helper above, as the page
  // control sets its place.
  sheet->SetPageControl(pages);
  sheet->SetCaption("اول");
  auto* splitter = Create<TZfdSplitter>(f);
  put(splitter, f, "spl_Mid", 210);
  splitter->SetResizeStyle(rsLine);
  auto* bevel = Create<TZfdBevel>(f);
  put(bevel, panel, "bvl_Line", 5);
  bevel->SetXMLData("<B/>");
  auto* image = Create<TZfdImage>(f);
  put(image, panel, "img_Logo", 5);
  image->SetUseCompanyLogo(true);
  auto* noScale = Create<TNoScalePanel>(f);
  put(noScale, panel, "pnl_Fixed", 5);
  auto* cg = Create<TZfdDBCtrlGrid>(f);
  put(cg, f, "cgr_Lines", 280);
  cg->SetDataSetDef(dsd);
  auto* grid = Create<TZfdDBGrid>(f);
  put(grid, f, "grd_Lines", 300);
  grid->SetAlign(alNone);
  grid->SetDataSetDef(dsd);
  grid->SetFixedColor(clAqua);
  grid->SetZfdTitleUseGridFont(false);
  grid->ZfdTitleFont()->SetName("DejaVu Serif");
  auto* c1 = static_cast<TZfdColumn*>(grid->Columns()->Add());
  c1->SetDesignFieldName("Amount");
  c1->SetFieldDesc("مبلغ");
  c1->Format().CommaSep = true;
  c1->Format().DigitCount = 2;
  c1->SetEnterHandling(nehPostAppend);
  c1->SetWidth(90);
  c1->Title()->SetCaption("مبلغ");
  c1->ZfdTitle()->SetFontToUse(ctfColumn);
  TZfdFooterDBText* t1 = c1->Panel()->DBText();
  t1->SetAggOp(aoSum);
  t1->SetFixCap("جمع: $ از $");
  t1->SetHasAuxContent(true);
  // The auxiliary part refers to the other definition than the grid does, which the reading test
  // follows through the column, its panel and the footer text.
  t1->AuxContent()->SetDataSetDef(aux);
  t1->AuxContent()->SetFieldName("Total");
  t1->AuxContent()->SetAggOp(aoMax);
  t1->AuxContent()->Format().DigitShape = dsLatin;
  auto* c2 = static_cast<TZfdColumn*>(grid->Columns()->Add());
  c2->SetDesignFieldName("Name");
  c2->SetBiDiMode(bdLeftToRight);
  c2->SetUseGridColor(false);
  c2->SetColor(clYellow);
  c2->Panel()->SetStyle(psRaised);
  TZfdFooterDBText* t2 = c2->Panel()->DBText();
  // This footer shows a field that does not belong to its column, so it has a definition and a
  // field name of its own.
  t2->SetHasFreeContent(true);
  t2->SetDataSetDef(aux);
  t2->SetFieldName("Title");
  t2->SetFieldDesc("عنوان");
  auto* fgrid = Create<TZfdFieldGrid>(f);
  put(fgrid, f, "fgr_Info", 320);
  fgrid->SetDataSetDef(dsd);
  TZFGField* row = fgrid->Fields()->Add();
  // The caption contains an equals sign, a character that storing and reading must pass through
  // unchanged.
  row->SetCaption("جمع=كل");
  row->SetFieldName("Amount");
  row->SetFieldDesc("مبلغ");
  row->SetOrvAppCtrl(nacHideContentIfEmpty);
  row->SetHeight(30);
  row->Format().CommaSep = true;
  // The active control is another reference by name, this time from the frame to one of its own
  // components.
  f->SetZfdActiveControl(grid);
  return f;
}

}  // namespace

// Works in two steps: the text written must equal the stored one, and a frame read from it must
// write the same text again. The second step finds values that are written but not read back,
// which the first alone would miss.
TEST(ZfdDBGrid, AFrameOfEveryContainerAndGridClassWritesReadsAndWritesAgain) {
  TZfdFrame* f = AllContainers();
  const QString text = ComponentToDfmText(f, nullptr);
  const QString golden = Golden("zfd_containers.dfm");
  // On a difference the new text is put beside the stored one, so both can be compared and the
  // stored one replaced if the change is meant.
  if (text != golden) {
    QFile out(qEnvironmentVariable("VIVUR_TEST_SRC") + "/golden/zfd_containers.dfm.new");
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }
  EXPECT_QEQ(text, golden);
  auto* copy = Create<TZfdFrame>(nullptr);
  ReadComponentFromDfmText(text, copy);
  EXPECT_QEQ(ComponentToDfmText(copy, nullptr), text);
  auto* grid = static_cast<TZfdDBGrid*>(copy->FindComponent("grd_Lines"));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->Columns()->Count(), 2);
  // The reference has to lead to the definition inside the copy. One that still pointed into the
  // first frame would break when that is freed.
  EXPECT_EQ(grid->ZfdColumns(0)->Panel()->DBText()->AuxContent()->DataSetDef(), copy->FindComponent("dsd_Head"));
  EXPECT_EQ(copy->ZfdActiveControl(), grid);
  copy->Free();
  f->Free();
}

TEST(ZfdDBGrid, AgainstABaseOnlyTheDifferences) {
  TZfdFrame* base = AllContainers();
  TZfdFrame* changed = AllContainers();
  auto* grid = static_cast<TZfdDBGrid*>(changed->FindComponent("grd_Lines"));
  // One change lies inside a collection and one outside, because the two are written differently
  // against a base.
  grid->ZfdColumns(1)->Panel()->DBText()->SetAggOp(aoCount);
  static_cast<TZfdPanel*>(changed->FindComponent("pnl_Top"))->SetStyle(psLowered);
  const QString diff = ComponentToDfmText(changed, base);
  // A collection that differs is written whole; outside it only the change.
  QStringList outside, columns;
  bool inColumns = false;
  for (const QString& line : diff.split("\r\n", Qt::SkipEmptyParts)) {
    const QString t = line.trimmed();
    // Sorts the lines into those within the Columns collection and the rest. The collection ends
    // at the line closing with the angle bracket; outside it, the headers of inherited objects and
    // their end lines are left out, so only property lines remain.
    if (t == "Columns = <") inColumns = true;
    else if (inColumns && t.endsWith(">")) inColumns = false;
    else if (inColumns) columns << t;
    else if (!t.startsWith("inherited ") && t != "end") outside << t;
  }
  EXPECT_EQ(outside, QStringList({"Style = psLowered"})) << diff.toStdString();
  EXPECT_TRUE(columns.contains("Panel.DBText.AggOp = aoCount"));
  // This value belongs to the first column, which was not changed. It shows that the collection is
  // written complete and not just its altered item.
  EXPECT_TRUE(columns.contains("Panel.DBText.AggOp = aoSum"));
  changed->Free();
  base->Free();
}

// With dgCancelOnExit, a new record without input is dropped when the focus leaves the grid. If
// the hook reports that the focus goes to another frame, the record has to stay in insert state.
TEST(ZfdDBGrid, LeavingForAnotherFrameKeepsTheNewRecord) {
  for (bool otherFrame : {false, true}) {
    Data d;
    GridForm f(bdRightToLeft, 0);
    auto* edit = Create<TEdit>(f.form);
    edit->SetParent(f.form);
    edit->SetAlign(alTop);
    TDataSource* src = Create<TDataSource>(f.form);
    src->SetDataSet(&d.ds);
    f.grid->SetDataSource(src);
    f.grid->SetOptions(f.grid->Options() | (1u << dgCancelOnExit));
    // The hook's answer is fixed per round and stands in for a real second frame, as the edit that
    // takes the focus is on the same form both times.
    SetFocusLeavesFrameHook([otherFrame](TControl*) { return otherFrame; });
    f.grid->SetFocus();
    ProcessMessages();
    // The record is appended but not filled in, after the grid has got the focus, so that leaving
    // the grid is what decides about it.
    d.ds.Append();
    edit->SetFocus();
    ProcessMessages();
    EXPECT_EQ(d.ds.State() == TDataSetState::dsInsert, otherFrame);
    SetFocusLeavesFrameHook(nullptr);
    // In the round that keeps the record it is still being inserted; it is cancelled before the
    // form and the data go away.
    if (d.ds.State() == TDataSetState::dsInsert) d.ds.Cancel();
  }
}

TEST(ZfdDBGrid, ACountUnderADateColumnShowsANumber) {
  Data d;
  d.ds.Close();
  auto* count = d.ds.AddField<TAggregateField>("CountDt", TFieldKind::fkAggregate);
  count->Expression = "Count(Dt)";
  count->Active = true;
  d.ds.CreateDataSet();
  d.ds.SetAggregatesActive(true);
  // Creating the dataset anew has removed the fixture's record, so these three rows are all there
  // is to count and the result is 3.
  for (int i = 0; i < 3; ++i) d.ds.AppendRecord({1, 1, "x", 1, 1.0, 45000.0 + i});
  GridForm f(bdRightToLeft, 1);
  TDataSource* src = Create<TDataSource>(f.form);
  src->SetDataSet(&d.ds);
  TZfdColumn* c = f.grid->ZfdColumns(0);
  c->SetDefFieldDef(d.def->FindField("Dt"));
  c->Format().DigitShape = dsLatin;
  c->Panel()->DBText()->SetAggOp(aoCount);
  c->Panel()->DBText()->BindFooter(src, "CountDt", nullptr);
  EXPECT_TRUE(c->Panel()->DBText()->Caption().endsWith("3")) << c->Panel()->DBText()->Caption().toStdString();
  // The column's own format is a date, and a count put through it would come out with slashes.
  EXPECT_FALSE(c->Panel()->DBText()->Caption().contains("/"));
}

namespace {

// The designer's data tree with a node per field, all selected.
TTreeView* DataTree(TWinControl* parent, const std::vector<TDDField*>& fields) {
  auto* tree = Create<TTreeView>(parent);
  tree->SetParent(parent);
  // Several selected nodes have to be allowed before the loop, otherwise selecting one node would
  // release the one before it.
  tree->SetMultiSelect(true);
  for (TDDField* f : fields) {
    TTreeNode* n = tree->Items()->Add(nullptr, f->FieldName);
    // The node carries the field itself, not just its name. Two definitions can hold fields of the
    // same name, and the pointer keeps them apart.
    n->Data = f;
    n->setSelected(true);
  }
  return tree;
}

}  // namespace

// Of the four nodes dropped only two become columns: the blob and the field of a foreign
// definition are passed over without a word. The error comes only when no node at all is suitable.
TEST(ZfdDBGrid, FieldsDroppedFromTheDataTreeBecomeColumnsWhileDesigning) {
  Data d;
  TDDField* blob = d.Def("Pic", dftBlob);
  auto* other = Create<TDataSetDef>(nullptr);
  TDDField* foreign = other->Fields()->Add();
  foreign->FieldName = "Elsewhere";
  GridForm f(bdRightToLeft, 0);
  f.grid->SetDataSetDef(d.def);
  TTreeView* tree = DataTree(f.form, {d.def->FindField("Name"), blob, foreign, d.def->FindField("Amount")});
  bool accept = false;
  f.grid->DragOver(tree, 5, 5, dsDragEnter, accept);
  EXPECT_FALSE(accept);  // only while designing
  f.grid->SetDesigning(true);
  f.grid->DragOver(tree, 5, 5, dsDragEnter, accept);
  EXPECT_TRUE(accept);
  f.grid->DragDrop(tree, 5, 5);
  ASSERT_EQ(f.grid->Columns()->Count(), 2);
  EXPECT_QEQ(f.grid->ZfdColumns(0)->DesignFieldName(), "Amount");  // last selected first
  // The field's type shapes the new column: the amount gets separated thousands, the name further
  // down does not.
  EXPECT_TRUE(f.grid->ZfdColumns(0)->Format().CommaSep);
  EXPECT_EQ(f.grid->ZfdColumns(0)->Width(), 70);
  EXPECT_QEQ(f.grid->ZfdColumns(1)->Title()->Caption(), "نام");
  EXPECT_FALSE(f.grid->ZfdColumns(1)->Format().CommaSep);
  // Nothing suitable: the error, and nothing added.
  TTreeView* unsuitable = DataTree(f.form, {blob, foreign});
  try {
    f.grid->DragDrop(unsuitable, 5, 5);
    // Reached only if the drop raises nothing, so a missing error fails the test and not only a
    // wrong message.
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_QEQ(e.Message, "هيچيک از موارد انتخاب شده براي درج مناسب نيستند.");
  }
  EXPECT_EQ(f.grid->Columns()->Count(), 2);
  // This definition has no owner and is freed by hand, after the last drop that uses its field.
  other->Free();
}

// A right-to-left grid puts its texts at the right of their cells, as the
// reader starts there; a left-to-right grid at the left.
TEST(ZfdDBGrid, TextsStartWhereTheGridReads) {
  for (TBiDiMode mode : {bdRightToLeft, bdLeftToRight}) {
    SCOPED_TRACE(int(mode));
    Data d;
    d.ds.Append();
    // A single narrow letter in a column of 200 pixels fits wholly into one half of the cell, so
    // all of its ink can be required on one side of the middle.
    d.name->SetAsString(QString::fromUtf8("ب"));
    d.ds.Post();
    d.ds.Append();
    d.name->SetAsString(QString::fromUtf8("ب"));
    d.ds.Post();
    d.ds.First();
    GridForm f(mode, 0);
    TDataSource* src = Create<TDataSource>(f.form);
    src->SetDataSet(&d.ds);
    auto* col = static_cast<TZfdColumn*>(f.grid->Columns()->Add());
    col->SetFieldName("Name");
    col->SetDefFieldDef(d.def->FindField("Name"));
    col->SetWidth(200);
    f.grid->SetDataSource(src);
    ProcessMessages();
    const QImage shot = f.grid->grab().toImage();
    // The second row is not selected: its ink is the text's.
    const QRect r = f.grid->visualRect(f.grid->model()->index(1, 0)).translated(f.grid->viewport()->pos());
    // The bounds start reversed, so the first dark pixel sets both. If none is found, the left one
    // stays greater than the right one and the assertion below reports that nothing was drawn.
    int inkLeft = r.right(), inkRight = r.left();
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x)
        if (qGray(shot.pixel(x, y)) < 128) {
          // Only pixels darker than half grey count as ink, and the outermost pixels of the cell
          // are left out so that grid lines are not taken for text.
          inkLeft = std::min(inkLeft, x);
          inkRight = std::max(inkRight, x);
        }
    ASSERT_LE(inkLeft, inkRight) << "no text drawn";
    if (mode == bdRightToLeft)
      EXPECT_GT(inkLeft, r.center().x()) << "ink from " << inkLeft << " to " << inkRight << " in " << r.left() << ".."
                                         << r.right();
    else
      EXPECT_LT(inkRight, r.center().x())
          << "ink from " << inkLeft << " to " << inkRight << " in " << r.left() << ".." << r.right();
  }
}

// Owner drawing that only changes the brush hands the cell back to the
// default drawing, which draws the column's text as the grid would: the
// solar date and the separated amount, not the field's plain text.
TEST(ZfdDBGrid, OwnerDrawingHandedBackDrawsTheColumnsFormat) {
  Data d;
  d.ds.AppendRecord({12345678, 1, "x", 1, 1.0, 46102.0});  // 2026-03-21, 1405/01/01
  // Builds a fresh form for each picture, with the same size, columns and data, so that the way of
  // drawing is the only difference between the two. The texts are returned as well, to show that
  // the format was in force.
  const auto shot = [&](bool ownerDrawn) {
    GridForm f(bdRightToLeft, 0);
    TDataSource* src = Create<TDataSource>(f.form);
    src->SetDataSet(&d.ds);
    for (const char* name : {"Dt", "Amount"}) {
      auto* c = static_cast<TZfdColumn*>(f.grid->Columns()->Add());
      c->SetFieldName(name);
      c->SetDefFieldDef(d.def->FindField(name));
      c->SetWidth(120);
      c->Format().CommaSep = true;
    }
    f.grid->SetDataSource(src);
    QStringList texts;
    for (int i = 0; i < f.grid->Columns()->Count(); ++i) texts << f.grid->ZfdColumns(i)->DisplayText();
    if (ownerDrawn) {
      // With default drawing off the cells are left to the handler. It passes all its arguments on
      // unchanged, so the result has to match the grid's own drawing.
      f.grid->SetDefaultDrawing(false);
      f.grid->OnDrawColumnCell = [&f](TObject*, const QRect& rect, int col, TColumn* column, TGridDrawState st) {
        f.grid->DefaultDrawColumnCell(rect, col, column, st);
      };
    }
    return std::make_pair(f.grid->grab().toImage(), texts);
  };
  const auto [plain, texts] = shot(false);
  EXPECT_TRUE(texts[0].contains(QStringLiteral("1405"))) << texts[0].toStdString();
  // The digit shape is not set for these columns, so either the Latin comma or the Arabic
  // thousands separator is accepted.
  EXPECT_TRUE(texts[1].contains(QLatin1Char(',')) || texts[1].contains(QChar(0x066C))) << texts[1].toStdString();
  // The pictures are compared pixel by pixel. Plain field text in the handed-back cells would
  // differ in both columns.
  EXPECT_EQ(shot(true).first, plain) << "the handed-back cells differ from the grid's own";
}
