// Utility controls: the string grid's drawing and size events, searching
// lists, the drag memo's selection record, the colour box's Persian names,
// swatch frames and shared custom colours, the draw box, and every class
// in stored form text against a golden text.
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdUtilCtrls.h"
#include "platform/ui/Screenshot.h"

#include "ZfdFixture.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QAbstractItemView>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>

using namespace zfdtest;
using namespace inputsim;

namespace {

// Works for components that are not controls as well. The step through TComponent lets the dynamic
// cast be written for any class, and where it gives null the component is only owned by the form
// and gets no parent.
template <class T>
T* Make(TForm* form, const char* name) {
  auto* c = Create<T>(form);
  c->SetName(name);
  if (auto* ctl = dynamic_cast<TControl*>(static_cast<TComponent*>(c))) ctl->SetParent(form);
  return c;
}

// Owns the form for the length of a test, so it is freed even when a failed ASSERT returns early.
// A test that frees the form itself must set the pointer to null afterwards, or it would be freed
// twice. The form is right-to-left, which the drawing tests rely on.
struct FormGuard {
  TForm* form;
  FormGuard() {
    RegisterZfdControls();
    form = Create<TForm>(nullptr);
    form->SetName("UtilForm");
    form->SetBounds(0, 0, 500, 400);
    form->SetBiDiMode(bdRightToLeft);
  }
  ~FormGuard() {
    if (form) form->Free();
  }
};

}  // namespace

TEST(ZfdUtilCtrls, ColourNamesShowTheirPersianName) {
  FormGuard g;
  auto* box = Make<TOrvaColorBox>(g.form, "clb");
  struct Case {
    const char* name;
    QString shown;
  } cases[] = {
      {"clRed", QStringLiteral("Red - قرمز")},
      {"Red", QStringLiteral("Red - قرمز")},
      {"Money Green", QStringLiteral("MoneyGreen - مغز پستهاي")},
      {"clBtnFace", QStringLiteral("BtnFace - زمينه تكمهها")},
      {"Custom...", QStringLiteral("...رنگ تركيبي")},
      {"clInfoBk", QStringLiteral("clInfoBk")},
  };
  // A colour is found with or without the "cl" prefix and with a space in its name, and is shown
  // without the prefix before its Persian name. A name with no Persian counterpart, such as
  // clInfoBk, comes back unchanged, prefix included.
  for (const Case& k : cases) EXPECT_QEQ(box->ColorDisplayName(k.name), k.shown) << k.name;
}

TEST(ZfdUtilCtrls, SwatchFramesAreBlackOnLightColoursElseWhiteOrTheColour) {
  struct Case {
    TColor color;
    bool selected;
    TColor frame;
  } cases[] = {{0x80FFFF, false, clBlack}, {0x80FFFF, true, clBlack},   {0x800000, false, 0x800000},
               {0x800000, true, clWhite},  {clSilver, false, clSilver}, {0xC1C1C1, true, clBlack}};
  // A TColor holds blue in the high byte, so 0x80FFFF is a light yellow and 0x800000 is navy. The
  // limit for light lies just above silver: 0xC0C0C0 is framed in its own colour, whereas 0xC1C1C1
  // already gets black even when selected, where a darker colour would get white.
  for (const Case& k : cases)
    EXPECT_EQ(TOrvaColorBox::SwatchFrameColor(k.color, k.selected), k.frame) << std::hex << k.color;
}

TEST(ZfdUtilCtrls, ColourBoxDrawsTheSwatchAtTheRightEndInARightToLeftBox) {
  FormGuard g;
  auto* box = Make<TOrvaColorBox>(g.form, "clb");
  box->SetSelected(clNavy);
  QImage img(200, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter p(&img);
    box->DrawItem(&p, box->ItemIndex(), img.rect(), false);
  }
  // Swatch 40 wide at the right, inset by one; framed in its own colour.
  EXPECT_EQ(img.pixel(161, 1) & 0xFFFFFF, 0x000080u);
  EXPECT_EQ(img.pixel(198, 18) & 0xFFFFFF, 0x000080u);
  // In a 200 wide item the swatch takes x from 160 to 199, so its frame runs from 161 to 198 and
  // 159 lies outside. Navy is 0x000080 here because an image pixel has red in the high byte; the
  // mask removes the alpha byte.
  EXPECT_NE(img.pixel(159, 10) & 0xFFFFFF, 0x000080u);
}

TEST(ZfdUtilCtrls, CustomColourPickKeepsTheDialogsCustomColoursForTheProcess) {
  FormGuard g;
  auto* a = Make<TOrvaColorBox>(g.form, "clbA");
  // Style is a set of bits and cbCustomColor is a bit number. This adds the custom entry, which is
  // the first item, hence Colors(0) below.
  a->SetStyle(a->Style() | (1u << cbCustomColor));
  TOrvaColorBox::SharedCustomColors() = {0x123456};
  QColor seenCustom;
  // Has to be queued before PickCustomColor, which does not return until the dialog closes. The
  // timer then fires inside the dialog's own event loop, where the dialog is the active modal
  // widget.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // Read while the dialog is open, to show that the shared colours were handed to it beforehand.
    seenCustom = QColorDialog::customColor(0);
    QColorDialog::setCustomColor(1, QColor(0x11, 0x22, 0x33));
    d->setCurrentColor(QColor(0x10, 0x20, 0x30));
    d->accept();
  });
  EXPECT_TRUE(a->PickCustomColor());
  // The bytes change order between the two kinds of colour: 0x123456 is blue 12, green 34 and red
  // 56, so the dialog shows (0x56, 0x34, 0x12). The picked (0x10, 0x20, 0x30) comes back as
  // 0x302010 in the same way.
  EXPECT_EQ(seenCustom, QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(a->Colors(0), TColor(0x302010));
  ASSERT_GE(TOrvaColorBox::SharedCustomColors().size(), 2u);
  // The slot filled while the dialog was open is copied back to the shared list, where the other
  // colour boxes find it.
  EXPECT_EQ(TOrvaColorBox::SharedCustomColors()[1], TColor(0x332211));
  // Closing the dialog counts as cancelling: the pick returns false and the custom entry keeps its
  // earlier colour.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_FALSE(a->PickCustomColor());
  EXPECT_EQ(a->Colors(0), TColor(0x302010));
}

TEST(ZfdUtilCtrls, StringGridHandlerThatDropsTheDefaultLeavesTheCellAsItDrew) {
  FormGuard g;
  auto* grid = Make<TZfdStringGrid>(g.form, "sgd");
  grid->SetBounds(0, 0, 300, 150);
  grid->SetCells(1, 1, "XXXXXXXX");
  grid->SetCells(2, 1, "XXXXXXXX");
  // The handler draws nothing and refuses the default for one cell only, so that cell stays
  // without text while its neighbour, with the same text, is drawn as usual.
  grid->OnZfdDrawCell = [](TObject*, int col, int row, const QRect& r, TGridDrawState, bool& doDefault) {
    if (col == 1 && row == 1) doDefault = false;
  };
  grid->Widget()->show();
  QApplication::processEvents();
  const QImage shot = grid->viewport()->grab().toImage();
  // The model takes row before column, the reverse of SetCells, so index(1, 2) is the cell filled
  // by SetCells(2, 1). The inset of two pixels keeps the grid lines out of the count.
  const QRect c11 = grid->visualRect(grid->model()->index(1, 1)).adjusted(2, 2, -2, -2);
  const QRect c12 = grid->visualRect(grid->model()->index(1, 2)).adjusted(2, 2, -2, -2);
  // Counts the dark pixels of a cell, which stand for its text.
  const auto dark = [&](const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(shot.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_EQ(dark(c11), 0);
  EXPECT_GT(dark(c12), 0);
}

TEST(ZfdUtilCtrls, StringGridTellsWidthChangesAndMovesColumnsWithTheirCells) {
  FormGuard g;
  auto* grid = Make<TZfdStringGrid>(g.form, "sgd");
  int changes = 0;
  grid->OnColWidthsChanged = [&](TObject*) { ++changes; };
  grid->SetColWidths(2, 90);
  EXPECT_EQ(changes, 1);
  grid->SetCells(1, 0, "a");
  grid->SetCells(3, 0, "c");
  grid->SetColWidths(1, 33);
  // The moved column lands at 3 and those between shift one to the left. Width 33 and "a" go from
  // 1 to 3, "c" goes from 3 to 2, and the width 90 goes from 2 to 1.
  grid->MoveColumn(1, 3);
  EXPECT_QEQ(grid->Cells(3, 0), "a");
  EXPECT_QEQ(grid->Cells(2, 0), "c");
  EXPECT_EQ(grid->ColWidths(3), 33);
  EXPECT_EQ(grid->ColWidths(1), 90);
  EXPECT_THROW(grid->MoveColumn(0, 9), EInvalidOperation);
}

TEST(ZfdUtilCtrls, SearchListsSearchOnLettersAndDigitsOnlyWhenEnabled) {
  FormGuard g;
  auto* list = Make<TListBox_Srch>(g.form, "lst");
  for (const char* s : {"الف", "2 دو", "3 سه", "پ"}) list->Items()->Add(QString::fromUtf8(s));
  int clicks = 0;
  // Set before the selection is made in code, so the count of one further down also shows that
  // SetItemIndex raises no click and the key search does.
  list->OnClick = [&](TObject*) { ++clicks; };
  list->SetItemIndex(0);
  KeyClick(list, Qt::Key_3, Qt::NoModifier, "3");  // the default search selects "3 سه"
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  QChar seen;
  QString caption;
  list->SrchCaption = "جستجو";
  // An assigned handler takes the place of the default search. It receives the key and the
  // caption, and as it selects nothing the index stays at 2 although an item begins with "2".
  list->OnIncSrch = [&](TObject*, QChar ch, const QString& c) { seen = ch, caption = c; };
  KeyClick(list, Qt::Key_2, Qt::NoModifier, "2");
  EXPECT_EQ(seen, QChar('2'));
  EXPECT_QEQ(caption, "جستجو");
  EXPECT_EQ(list->ItemIndex(), 2);
  seen = QChar();
  // Switched off, the control no longer calls the handler, and the key falls through to the list's
  // ordinary search, which finds "2" at index 1.
  list->SrchEnabled = false;
  KeyClick(list, Qt::Key_2, Qt::NoModifier, "2");  // the list's own key search
  EXPECT_TRUE(seen.isNull());
  EXPECT_EQ(list->ItemIndex(), 1);

  auto* combo = Make<TComboBox_Srch>(g.form, "cmb");
  for (const char* s : {"a1", "b2", "c3"}) combo->Items()->Add(s);
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  // Stands in for the search dialog: the result says whether a choice was made and the reference
  // carries the index. No item begins with "x", so reaching index 2 can only be the hook's work.
  SetIncSearchDialogHook([](const QStringList& items, QChar key, const QString&, int& index) {
    index = items.size() - 1;
    return key == 'x';
  });
  KeyClick(combo, Qt::Key_X, Qt::NoModifier, "x");
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(changes, 1);
  // The hook is not tied to one control, so it is removed here to keep it from answering in later
  // tests.
  SetIncSearchDialogHook({});
}

TEST(ZfdUtilCtrls, DragMemoRecordsTheSelectionColumnAndDragsFromInsideIt) {
  FormGuard g;
  auto* memo = Make<TDragMemo>(g.form, "mmo");
  memo->SetBounds(0, 0, 300, 100);
  memo->SetText("first line\r\nsecond line");
  g.form->Show();
  QTextCursor c = memo->textCursor();
  // "first line" has 10 characters and the line break counts as one, so the second line starts at
  // 11. "line" begins 7 further on and ends at 22.
  c.setPosition(11 + 7);  // "line" of the second line
  c.setPosition(11 + 11, QTextCursor::KeepAnchor);
  memo->setTextCursor(c);
  // The cursor rectangle marks the end of the selection; 8 pixels to the left is inside the
  // selected word. The form has to be shown by then for the geometry to hold.
  const QPoint inside = memo->cursorRect(c).center() - QPoint(8, 0);
  MouseClick(memo->viewport(), inside);
  // The start is recorded as a column within the line, 7, and not as the position in the whole
  // text, 18. The click inside must also leave the selection standing, or there would be nothing
  // to drag.
  EXPECT_EQ(memo->LastSelStart, 7);
  EXPECT_EQ(memo->LastSelLength, 4);
  EXPECT_TRUE(memo->textCursor().hasSelection());
}

TEST(ZfdUtilCtrls, DrawBoxResetsItsDefaultsAndScalesItsElements) {
  FormGuard g;
  auto* box = Make<TZfdDrawBox>(g.form, "dbx");
  box->SetDefPenWidth(4);
  box->SetDefBrushColor(clRed);
  box->DrawElements()->AddElement({8, 8}, {40, 40}, zdsBox);
  // Clears the elements as well as the defaults, so the box used below starts empty.
  box->ResetDefaults();
  EXPECT_EQ(box->DrawElements()->Count(), 0);
  EXPECT_EQ(box->DefPenWidth(), 1);
  EXPECT_EQ(box->DefBrushColor(), clSilver);
  box->SetBounds(0, 0, 100, 100);
  auto* e = box->DrawElements()->AddElement({10, 20}, {40, 60}, zdsBox);
  // The scale is a fraction, here 2/1, and applies to the box and its elements alike: a width of
  // 100 becomes 200, and the corners (10, 20) and (40, 60) become (20, 40) and (80, 120).
  box->ChangeScale(2, 1);
  EXPECT_EQ(box->Width(), 200);
  EXPECT_EQ(QRect(QPoint(e->Left, e->Top), QPoint(e->Right, e->Bottom)), QRect(QPoint(20, 40), QPoint(80, 120)));
  auto* copy = Make<TZfdDrawBox>(g.form, "dbx2");
  copy->Assign(box);
  EXPECT_EQ(copy->Width(), 200);
  ASSERT_EQ(copy->DrawElements()->Count(), 1);
  // The copy is made after scaling, so it must hold the scaled edge, 80, and not the original 40.
  EXPECT_EQ(copy->DrawElements()->Items(0)->Right, 80);
}

TEST(ZfdUtilCtrls, EveryUtilityClassWritesReadsAndWritesAgain) {
  FormGuard g;
  auto* grid = Make<TZfdStringGrid>(g.form, "sgd_Items");
  grid->SetColCount(3);
  auto* strs = Make<TZfdStrList>(g.form, "stl_Names");
  strs->Data()->Add("یک");
  strs->Data()->Add("two");
  auto* list = Make<TListBox_Srch>(g.form, "lst_Srch");
  list->SrchEnabled = false;
  list->SrchCaption = "جستجو";
  auto* combo = Make<TComboBox_Srch>(g.form, "cmb_Srch");
  combo->SrchCaption = "نام";
  auto* drag = Make<TDragMemo>(g.form, "mmo_Drag");
  drag->LastSelStart = 3;
  auto* memo = Make<TZfdMemo>(g.form, "mmo_Fa");
  memo->RememberLastKeyboardLayout = true;
  auto* colors = Make<TOrvaColorBox>(g.form, "clb_Color");
  colors->SetSelected(clTeal);
  auto* images = Make<TOrvaImageList>(g.form, "iml_Small");
  QPixmap px(16, 16);
  px.fill(Qt::red);
  images->Add(px);
  auto* box = Make<TZfdDrawBox>(g.form, "dbx_Table");
  box->SetBounds(10, 10, 120, 80);
  box->SetDefPenWidth(2);
  // A set of edges with one bit for each: feTop and feBottom are the first two names, so the value
  // is 3.
  box->SetDefBoxEdges((1u << feTop) | (1u << feBottom));
  auto* e = box->DrawElements()->AddElement({8, 8}, {64, 48}, zdsBox);
  e->BrushStyle = bsSolid, e->BrushColor = clYellow, e->LeftDelta = 1;
  box->DrawElements()->AddElement({8, 56}, {64, 56}, zdsBottom);
  const QString text = ComponentToDfmText(g.form, nullptr);
  const QString golden = Golden("zfd_util.dfm");
  if (golden.isEmpty()) {
    QFile out(qEnvironmentVariable("VIVUR_TEST_SRC") + "/golden/zfd_util.dfm.new");
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }
  EXPECT_QEQ(text, golden);
  // The form is freed early so that the copy is checked alone, and the pointer is cleared to keep
  // the guard from freeing it again.
  g.form->Free();
  g.form = nullptr;
  auto* copy = Create<TForm>(nullptr);
  ReadComponentFromDfmText(text, copy);
  EXPECT_QEQ(ComponentToDfmText(copy, nullptr), text);
  auto* box2 = dynamic_cast<TZfdDrawBox*>(copy->FindComponent("dbx_Table"));
  ASSERT_NE(box2, nullptr);
  ASSERT_EQ(box2->DrawElements()->Count(), 2);
  EXPECT_EQ(box2->DrawElements()->Items(1)->Shape, zdsBottom);
  EXPECT_EQ(dynamic_cast<TOrvaImageList*>(copy->FindComponent("iml_Small"))->Count(), 1);
  copy->Free();
  // While designing the images come through a plain list all the same.
  auto* designed = Create<TForm>(nullptr);
  // The designing state has to be in place before the read, since it is the read under that state
  // that is being tested.
  designed->SetDesigning(true);
  ReadComponentFromDfmText(text, designed);
  auto* images2 = dynamic_cast<TOrvaImageList*>(designed->FindComponent("iml_Small"));
  ASSERT_NE(images2, nullptr);
  ASSERT_EQ(images2->Count(), 1);
  // A pixel from the middle shows that the picture itself survived the text, beyond the mere
  // number of images.
  EXPECT_EQ(images2->Image(0).toImage().pixelColor(8, 8), QColor(Qt::red));
  designed->Free();
}

TEST(ZfdUtilCtrls, AFormWithADrawingAnOpenColourBoxAndAStringGridRightToLeft) {
  FormGuard g;
  g.form->SetBounds(0, 0, 520, 320);
  auto* box = Make<TZfdDrawBox>(g.form, "dbx_Table");
  box->SetBounds(10, 10, 200, 120);
  TZDElements* els = box->DrawElements();
  els->AddElement({8, 8}, {192, 112}, zdsBox)->PenWidth = 2;
  els->AddElement({8, 40}, {192, 40}, zdsTop);
  els->AddElement({96, 8}, {96, 112}, zdsLeft);
  // The point (50, 24) lies in the upper left cell, which the outline and the two lines bound to x
  // from 8 to 96 and y from 8 to 40. The colour check below reads this same point.
  els->AddCellBox(50, 24, clYellow, bsSolid);
  auto* colors = Make<TOrvaColorBox>(g.form, "clb_Color");
  colors->SetBounds(10, 150, 200, 22);
  colors->SetSelected(clNavy);
  auto* grid = Make<TZfdStringGrid>(g.form, "sgd_Items");
  grid->SetBounds(240, 10, 260, 140);
  grid->SetColCount(3);
  grid->SetCells(1, 1, QStringLiteral("رديف اول"));
  g.form->Show();
  colors->showPopup();
  QApplication::processEvents();
  ASSERT_TRUE(colors->view()->isVisible());
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", QDir::tempPath());
  QDir().mkpath(dir);
  const QString path = dir + QStringLiteral("/zfd_utility_rtl.png");
  SaveScreenshot(g.form, path);
  // Loaded back from the saved file, so a screenshot that could not be written shows up as a null
  // image.
  const QImage shot(path);
  ASSERT_FALSE(shot.isNull());
  // The drawing keeps its own left-to-right coordinates inside the box.
  const QRect onForm(box->Widget()->mapTo(g.form->Widget(), QPoint(0, 0)), box->Widget()->size());
  // Points are measured from the box's own corner within the form's picture. (50, 24) is in the
  // yellow cell, and (96, 80) is on the vertical line below it, which is black.
  EXPECT_EQ(shot.pixel(onForm.topLeft() + QPoint(50, 24)) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(shot.pixel(onForm.topLeft() + QPoint(96, 80)) & 0xFFFFFF, 0x000000u);
  // The list is closed before the guard frees the form that owns it.
  colors->hidePopup();
}
