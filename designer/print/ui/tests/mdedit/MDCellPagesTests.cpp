// The cell pages for layout, print and the background picture in a real
// component editor over the editor's model.
#include "MDEditFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/MDCellPages.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RichEdit.h"
#include "report/ui/ZpdExprVars.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

// Opens the component editor on one cell of the column-set model, works the controls of its pages
// and checks what a save leaves in the cell. The test dialog tells the component editor by id
// which page classes a cell gets, and CellPages ties that dialog, the editor and an XML document
// together for one cell. Pages take their values from the cell when CellPages is built, so a test
// prepares the cell first and reads it again after save(). The Editor owning the model has to
// outlive the CellPages opened on it.
class TTestCellPagesDlg : public TTestPrintDefDlg {
 public:
  using TTestPrintDefDlg::TTestPrintDefDlg;
  // The list is emptied first, so a part that is not a cell ends up with no pages at all, even if
  // the caller passes in a filled vector.
  void GetFrameIds(bool, int, TPersistent* c, std::vector<int>& ids) override {
    ids.clear();
    if (dynamic_cast<TZpdCell*>(c))
      ids = {44, 45, 46, 47, 48};
  }
  // Has to know each id that GetFrameIds hands out; an id outside 44 to 48 gives no class.
  const TClassInfo* GetFrameClass(bool, int, int id, TPersistent*) override {
    switch (id) {
      case 44: return &TmdceCellContentFrame::StaticClassInfo();
      case 45: return &TmdceCellFormatFrame::StaticClassInfo();
      case 46: return &TmdceCellLayoutFrame::StaticClassInfo();
      case 47: return &TmdceCellVisualFrame::StaticClassInfo();
      case 48: return &TmdceCellImageFrame::StaticClassInfo();
      default: return nullptr;
    }
  }
};

// Owns the dialog and the component editor for the length of a scope. Tests put it in an inner
// block when they need the editor closed, as after a Cancel, before they look at the cell again.
struct CellPages {
  TTestCellPagesDlg* dlg;
  TCompEditDlg* e = nullptr;
  TDOMDocument doc;
  CellPages(Editor& ed, TZpdCell* cell) {
    // Both forms are created without an owner, so nothing but the destructor frees them.
    dlg = Create<TTestCellPagesDlg>(nullptr, ed.d.dataDef);
    e = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
    e->Setup(false, 0, &doc, cell);
  }
  // The component editor was built over dlg, so it goes first and the dialog after it.
  ~CellPages() {
    e->Free();
    dlg->Free();
  }
  // The cast is unchecked and relies on FindPage matching the class asked for. A page that is not
  // found stays null, which is why several tests assert the pointer before using it.
  template <class T>
  T* page() const {
    return static_cast<T*>(e->FindPage(T::StaticClassInfo()));
  }
  // Turns a refused save into its message, so that a test can compare it as text; an empty string
  // means the save went through.
  QString save(TZpdCell* cell) {
    try {
      e->SaveToComponent(&doc, cell);
    } catch (const Exception& x) {
      return x.message();
    }
    return QString();
  }
};

}  // namespace

TEST(MDCellPages, ASpanIsStoredWithinTheRow) {
  struct Case {
    int column, typed, stored;
  };
  // Four columns: a span covers at least its cell and none past the end
  // (the edit takes no sign); the stored rule itself is checked below.
  const Case cases[] = {{0, 3, 3}, {0, 0, 1}, {0, 9, 4}, {2, 3, 2}, {3, 1, 1}, {3, 5, 1}};
  // The room left is the column count less the cell's index. At column 2 of 4 a typed 3 becomes 2,
  // at column 3 a typed 5 becomes 1, and a typed 0 is raised to 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << " " << c.typed);
    // A fresh model for each case, as a stored span would carry over into the next one. It opens
    // with one column, so three more make the four.
    Editor e;
    for (int i = 0; i < 3; ++i)
      e.f->btn_AppendColClick(nullptr);
    TZpdCell* cell = e.row(0)->Cell(c.column);
    CellPages p(e, cell);
    p.page<TmdceCellLayoutFrame>()->edt_ColSpan->SetAsInteger(c.typed);
    EXPECT_QEQ(p.save(cell), QString());
    EXPECT_EQ(cell->ColSpan(), c.stored);
  }
  // The rule by itself, with the negative span that cannot be typed: -2 gives 1, and 12 at index 1
  // of 4 gives 4 - 1 = 3.
  for (const auto& [span, index, stored] : {std::tuple{-2, 0, 1}, {0, 1, 1}, {12, 1, 3}, {2, 3, 1}})
    EXPECT_EQ(MDClampSpan(span, index, 4), stored) << span << " at " << index;
  // A stored text with another span still loads and shows it.
  Editor e;
  // The model has a single column here, so 7 is far past the row's end; the setter takes it as it
  // is, and the limit is applied on saving the page.
  e.row(0)->Cell(0)->SetColSpan(7);
  CellPages p(e, e.row(0)->Cell(0));
  TZfdNumEdit* span = p.page<TmdceCellLayoutFrame>()->edt_ColSpan;
  EXPECT_EQ(span->GetAsInteger(), 7);
  // The edit holds two digits.
  for (const auto& [typed, shown] : {std::pair{"12", 12}, {"345", 34}, {"9", 9}}) {
    // A third digit is cut off and not rounded or refused: "345" leaves 34.
    span->SetNumText(QString::fromLatin1(typed));
    EXPECT_EQ(span->GetAsInteger(), shown) << typed;
  }
}

TEST(MDCellPages, TheLayoutPageMapsDirectionAndMargins) {
  Editor e;
  TZpdCell* cell = e.row(0)->Cell(0);
  CellPages p(e, cell);
  auto* page = p.page<TmdceCellLayoutFrame>();
  EXPECT_EQ(page->cb_BiDiMode->ItemIndex(), 0);
  // Item 2 stands for an explicit left to right, so the save must also switch off the parent's
  // direction, or the stored mode would have no effect of its own.
  page->cb_BiDiMode->SetItemIndex(2);
  page->cb_Alignment->SetItemIndex(2);
  page->edt_LeftMargin->SetAsFloat(1.5);
  page->cb_ExpandCellMargins->SetChecked(false);
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_FALSE(cell->ParentBiDiMode());
  EXPECT_EQ(cell->BiDiMode(), bdLeftToRight);
  EXPECT_EQ(cell->Alignment(), taCenter);
  EXPECT_DOUBLE_EQ(cell->CellLeftMargin(), 1.5);
  EXPECT_FALSE(cell->ExpandCellMargins());
}

TEST(MDCellPages, ATransparentCellIsStoredWhiteAndLinesInTenths) {
  Editor e;
  TZpdCell* cell = e.row(0)->Cell(0);
  // Starts opaque and coloured, so that the white found after the save can only come from the save
  // itself.
  cell->SetTransparent(false);
  cell->SetColor(0x00FF00);
  CellPages p(e, cell);
  auto* page = p.page<TmdceCellVisualFrame>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->clb_Color->Enabled());
  EXPECT_FALSE(page->TopLine.width->Enabled());
  page->cb_Transparent->SetChecked(true);
  // The handler is called by hand because the enabled states checked next are its work: a
  // transparent cell has no colour to choose.
  page->cb_Transparent->OnClick(page->cb_Transparent);
  EXPECT_FALSE(page->clb_Color->Enabled());
  page->TopLine.exists->SetChecked(true);
  page->TopLine.exists->OnClick(page->TopLine.exists);
  EXPECT_TRUE(page->TopLine.width->Enabled());
  // The edit works in whole units and the model in tenths, so 0.5 is stored as 5.
  page->TopLine.width->SetAsFloat(0.5);
  page->cb_VLineState->SetItemIndex(2);
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_TRUE(cell->Transparent());
  EXPECT_EQ(cell->Color(), clWhite);
  EXPECT_TRUE(cell->TopLine()->Exists());
  EXPECT_EQ(cell->TopLine()->Width(), 5);
  EXPECT_EQ(cell->VLineState(), cvHide);
  // Without wrapping the spacing is not kept.
  EXPECT_FALSE(cell->ZpdUserLineSpacing());
  EXPECT_EQ(cell->ZpdLineSpacing(), 0);
}

TEST(MDCellPages, WrappingIsAskedOnceAndItsRemovalWarned) {
  Editor e;
  TZpdCell* cell = e.row(0)->Cell(0);
  {
    // The first editor lives in its own block. A refusal is remembered by the open editor and not
    // by the cell, so the second one below may ask again.
    CellPages p(e, cell);
    auto* page = p.page<TmdceCellVisualFrame>();
    ModalSteps steps;
    steps.Answer(mrNo);
    page->AskWordWrap();
    page->AskWordWrap();  // declined: not asked again in this editor
    EXPECT_EQ(steps.Messages.size(), 1);
    // Compared by its beginning, since the message may go on after the fixed text.
    EXPECT_TRUE(steps.Messages.first().startsWith(u8(SMDAskWordWrap)));
    EXPECT_FALSE(page->cb_WordWrap->Checked());
  }
  CellPages p(e, cell);
  auto* page = p.page<TmdceCellVisualFrame>();
  ModalSteps steps;
  // Answers are used in the order of the questions: Yes to wrapping, then No to the warning about
  // removing it.
  steps.Answer(mrYes).Answer(mrNo);
  page->AskWordWrap();
  EXPECT_TRUE(page->cb_WordWrap->Checked());
  // The spacing defaults to the font's: size × 1.25 × 254 / 72 tenths.
  EXPECT_EQ(int(std::lround(double(page->edt_LineSpacing->GetAsFloat()) * 10)), page->DefaultSpacing());
  // Clearing the box raises the warning from the click handler, which has to set the check back
  // when the answer is No.
  page->cb_WordWrap->SetChecked(false);
  page->cb_WordWrap->OnClick(page->cb_WordWrap);
  EXPECT_QEQ(steps.Messages.last(), u8(SMDWordWrapWarning));
  EXPECT_TRUE(page->cb_WordWrap->Checked());  // No keeps it
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_TRUE(cell->WordWrap());
  // Stored in tenths, like the default: a font of size 10 gives 10 × 1.25 × 254 / 72, about 44.
  EXPECT_EQ(cell->ZpdLineSpacing(), page->DefaultSpacing());
}

TEST(MDCellPages, AFieldPictureNeedsAFieldAndABadFileKeepsThePicture) {
  Editor e;
  TZpdCell* cell = e.row(0)->Cell(0);
  CellPages p(e, cell);
  auto* page = p.page<TmdceCellImageFrame>();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->cb_FieldName->Enabled());
  // The source of the picture decides which controls are live: a data picture takes a field and no
  // file.
  Pick(page->cb_BGImage, biData);
  EXPECT_TRUE(page->cb_FieldName->Enabled());
  EXPECT_FALSE(page->btn_Load->Enabled());
  // The first item means that nothing is set, so the picture field is item 1. The list shows
  // descriptions, while the cell stores the field's name.
  EXPECT_EQ(page->cb_FieldName->Items()->ToStringList(), QStringList({u8("تعيين نشده"), QStringLiteral("Photo desc")}));
  EXPECT_QEQ(p.save(cell), u8("\"فيلد محتواي تصوير\" تعيين نشده است."));
  Pick(page->cb_FieldName, 1);
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_EQ(cell->BGImageKind(), biData);
  EXPECT_QEQ(cell->BGIFieldName(), QStringLiteral("Photo"));

  // A fixed picture: a file that reads, then one that does not.
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("a.png")), bad = dir.filePath(QStringLiteral("b.png"));
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(good));
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Plain text under a picture's extension, so that reading it must fail on the content.
  f.write("not a picture");
  f.close();
  Pick(page->cb_BGImage, biFix);
  QString next = good;
  // Stands in for the file dialog. It captures next by reference, so changing that variable is
  // enough to choose another file for the next load.
  page->ChooseFile = [&] { return next; };
  page->btn_LoadClick(nullptr);
  EXPECT_EQ(page->Picture->Image().size(), QSize(8, 6));
  next = bad;
  // The error goes on to the caller, and the page must not have let go of the old picture before
  // the new one was read: it still measures 8 by 6.
  EXPECT_THROW(page->btn_LoadClick(nullptr), Exception);
  EXPECT_EQ(page->Picture->Image().size(), QSize(8, 6));
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_EQ(cell->BGImageKind(), biFix);
  EXPECT_EQ(cell->BGIPicture()->Image().size(), QSize(8, 6));
}

TEST(MDCellPages, ANewCellOpensAsAFieldInADetailRowAndAsTextInAHeader) {
  Editor e;
  // Adds a child under the detail row, to show that MDChild1 opens like the row it hangs on.
  e.f->Select(e.rowOf("DetailBand"), 0);
  e.f->btn_AddChildRowClick(nullptr);
  const std::pair<const char*, int> rows[] = {
      {"HdrBand", ckFixStr}, {"DetailBand", ckField}, {"MDChild1", ckField}, {"FtrBand", ckFixStr}};
  for (const auto& [band, kind] : rows) {
    SCOPED_TRACE(band);
    TZpdCell* cell = e.row(e.rowOf(band))->Cell(0);
    // The cell itself is untouched, so the kind shown comes from the type of its row.
    CellPages p(e, cell);
    auto* page = p.page<TmdceCellContentFrame>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->cb_ContentKind->ItemIndex(), kind);
    EXPECT_EQ(page->pnl_FieldName->Visible(), kind == ckField);
    EXPECT_EQ(page->pnl_AggOp->Visible(), kind == ckField);
  }
}

TEST(MDCellPages, AMovingSumIsOfferedInFootersOnlyAndDroppedOnlyOnOK) {
  Editor e;
  TZpdCell* footer = e.row(e.rowOf("FtrBand"))->Cell(0);
  footer->SetCellContentKind(ckField);
  footer->SetFieldName(QStringLiteral("Amount"));
  // Set straight on the model, before the pages open, as a stored cell would have it.
  footer->SetAggOp(paoMovingSum);
  {
    CellPages p(e, footer);
    auto* page = p.page<TmdceCellContentFrame>();
    EXPECT_EQ(page->cb_AggOp->Items()->Count(), 7);
    // The list follows the order of the enumeration, so an item's index is the operation's value.
    EXPECT_EQ(page->cb_AggOp->ItemIndex(), int(paoMovingSum));
    EXPECT_FALSE(page->cb_ResetAfterPrint->Enabled());
  }
  // The same cell copied into a detail row.
  TZpdCell* detail = e.row(e.rowOf("DetailBand"))->Cell(0);
  // Assign brings the moving sum into a row where it is not offered, a state the page itself could
  // not produce.
  detail->Assign(footer);
  {
    CellPages p(e, detail);
    auto* page = p.page<TmdceCellContentFrame>();
    // One item fewer than in the footer. The stored operation has no item here, so the page shows
    // none, and the cell is left alone until a save.
    EXPECT_EQ(page->cb_AggOp->Items()->Count(), 6);
    EXPECT_EQ(page->cb_AggOp->ItemIndex(), int(paoNone));
    EXPECT_FALSE(page->cb_UseInMovingSum->Enabled());
    // Cancelled: the cell keeps what it had.
    EXPECT_EQ(detail->AggOp(), paoMovingSum);
  }
  EXPECT_EQ(detail->AggOp(), paoMovingSum);
  CellPages p(e, detail);
  // The save is what replaces the operation, and the cell then also has its field's description
  // and dataset.
  EXPECT_QEQ(p.save(detail), QString());
  EXPECT_EQ(detail->AggOp(), paoNone);
  EXPECT_QEQ(detail->FieldDesc(), QStringLiteral("Amount desc"));
  EXPECT_EQ(detail->DataSetDef(), e.d.root);
}

TEST(MDCellPages, AFieldContentNeedsAFieldAndASumIsStored) {
  Editor e;
  TZpdCell* cell = e.row(e.rowOf("DetailBand"))->Cell(0);
  CellPages p(e, cell);
  auto* page = p.page<TmdceCellContentFrame>();
  // The page opened as a field with none chosen. The refused save must leave the cell unchanged,
  // so its kind is still the fixed text it had.
  EXPECT_QEQ(p.save(cell), u8("\"فيلد محتوي\" تعيين نشده است."));
  EXPECT_EQ(cell->CellContentKind(), ckFixStr);
  // Looked up by description, so the test does not depend on the order of the fields.
  Pick(page->cb_FieldName, page->cb_FieldName->Items()->IndexOf(QStringLiteral("Amount desc")));
  Pick(page->cb_AggOp, paoSum);
  EXPECT_TRUE(page->cb_ResetAfterPrint->Enabled());
  // Item 2 of the reset list is stored as GroupContexted.
  page->cb_ResetAfterPrint->SetItemIndex(2);
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_EQ(cell->CellContentKind(), ckField);
  EXPECT_EQ(cell->AggOp(), paoSum);
  EXPECT_TRUE(cell->GroupContexted());
  EXPECT_QEQ(MDCellText(cell), u8("\u200f<جمع Amount desc>\u200f"));
}

TEST(MDCellPages, AFormulaCellKeepsItsTextVariablesAndAmount) {
  Editor e;
  TZpdCell* cell = e.row(e.rowOf("FtrBand"))->Cell(0);
  CellPages p(e, cell);
  auto* page = p.page<TmdceCellContentFrame>();
  Pick(page->cb_ContentKind, ckExpr);
  EXPECT_TRUE(page->pnl_Expr->Visible());
  EXPECT_TRUE(page->cb_UseInMovingSum->Enabled());
  page->TheExprFrame->SetExprText(QStringLiteral("SUM(A1)"));
  // Added to the page's own list of variables; the cell gets them with the save. The id has to
  // match the name used in the expression.
  TZpdExprVar* a1 = page->FExprVars->Add();
  a1->SetIdStr(QStringLiteral("A1"));
  a1->SetDataSetDef(e.d.root);
  a1->SetFieldName(QStringLiteral("Amount"));
  // The amount flag is stored as a unit relation, urMainCurrBased, and not as a flag of its own.
  page->TheExprFrame->SetAmountFlag(true);
  page->cb_UseInMovingSum->SetChecked(true);
  page->cb_UseInMovingSum->OnClick(page->cb_UseInMovingSum);
  // A cell that feeds a moving sum leaves no choice of when to reset, just as a moving sum does.
  EXPECT_FALSE(page->cb_ResetAfterPrint->Enabled());
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_EQ(cell->CellContentKind(), ckExpr);
  EXPECT_QEQ(cell->Expression(), QStringLiteral("SUM(A1)"));
  ASSERT_EQ(cell->ExprVars()->Count(), 1);
  EXPECT_EQ(cell->UnitRelation(), urMainCurrBased);
  EXPECT_TRUE(cell->UseInMovingSum());
  EXPECT_EQ(cell->DataSetDef(), e.d.root);
}

TEST(MDCellPages, ATextOfSeveralFieldsAsksForWrappingOnce) {
  Editor e;
  TZpdCell* cell = e.row(e.rowOf("DetailBand"))->Cell(0);
  CellPages p(e, cell);
  auto* page = p.page<TmdceCellContentFrame>();
  ModalSteps steps;
  // One answer for three changes of kind: leaving the kind and coming back must not ask a second
  // time.
  steps.Answer(mrNo);
  Pick(page->cb_ContentKind, ckExprMemo);
  Pick(page->cb_ContentKind, ckFixStr);
  Pick(page->cb_ContentKind, ckExprMemo);
  EXPECT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(page->pnl_Memo->Visible());
  // The question comes from the content page while the check is on the visual page, so No has to
  // leave that page unticked.
  EXPECT_FALSE(p.page<TmdceCellVisualFrame>()->cb_WordWrap->Checked());
}

TEST(MDCellPages, AnAmountFieldAsksForAUnitAndAPlainDecimalForDigits) {
  Editor e;
  TZpdCell* cell = e.row(e.rowOf("DetailBand"))->Cell(0);
  CellPages p(e, cell);
  auto* content = p.page<TmdceCellContentFrame>();
  auto* format = p.page<TmdceCellFormatFrame>();
  ASSERT_TRUE(format);
  // The pages of one editor work together: a field picked on the content page sets at once what
  // the format page allows.
  Pick(content->cb_FieldName, content->cb_FieldName->Items()->IndexOf(QStringLiteral("Amount desc")));
  EXPECT_TRUE(format->cb_CurrFormat->Enabled());
  EXPECT_FALSE(format->edt_DigitCount->Enabled());
  Pick(content->cb_FieldName, content->cb_FieldName->Items()->IndexOf(QStringLiteral("Rate desc")));
  EXPECT_FALSE(format->cb_CurrFormat->Enabled());
  EXPECT_TRUE(format->edt_DigitCount->Enabled());
  EXPECT_TRUE(format->cb_CommaSep->Checked());
  // A text field has neither a number nor a date to format, so both parts are off.
  Pick(content->cb_FieldName, content->cb_FieldName->Items()->IndexOf(QStringLiteral("Name desc")));
  EXPECT_FALSE(format->cb_NumToText->Enabled());
  EXPECT_FALSE(format->gb_DateFormat->Enabled());
  // The moving-sum texts belong to footers.
  EXPECT_FALSE(format->gb_MovingSum->Visible());
}

TEST(MDCellPages, StoredDateFormatsSelectTheirItemOrTheCustomOne) {
  struct Case {
    const char* stored;
    int item;
    const char* custom;
  };
  // The last of the 11 items, index 10, is the custom one. "yyyy" is not in the list, so it lands
  // there with its text in the edit, while "yy/mm/dd" has item 2.
  const Case cases[] = {{"yy/mm/dd", 2, ""}, {"", 0, ""}, {"yyyy", 10, "yyyy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Editor e;
    TZpdCell* cell = e.row(e.rowOf("DetailBand"))->Cell(0);
    cell->SetCellContentKind(ckField);
    cell->SetDataSetDef(e.d.root);
    cell->SetFieldName(QStringLiteral("Issued"));
    // Has to be set before CellPages is built, since the page picks its item on loading.
    cell->FormatDef()->Format().DateFormat = QString::fromLatin1(c.stored);
    CellPages p(e, cell);
    auto* format = p.page<TmdceCellFormatFrame>();
    EXPECT_EQ(format->DateMode(), int(dtsDate));
    EXPECT_QEQ(format->gb_DateFormat->Caption(), u8("نمايش تاريخ"));
    EXPECT_EQ(format->cb_DateFormat->Items()->Count(), 11);
    EXPECT_EQ(format->cb_DateFormat->ItemIndex(), c.item);
    EXPECT_QEQ(format->edt_CustomFormat->GetText(), QString::fromLatin1(c.custom));
    EXPECT_EQ(format->edt_CustomFormat->Enabled(), c.item == 10);
    EXPECT_QEQ(p.save(cell), QString());
    // A listed or custom format comes back as it was. An empty one does not stay empty: it is
    // saved as "ddddd".
    EXPECT_QEQ(cell->FormatDef()->Format().DateFormat, QString::fromLatin1(*c.stored ? c.stored : "ddddd"));
  }
}

TEST(MDCellPages, AMovingSumCellCarriesNoMovingSumTexts) {
  Editor e;
  TZpdCell* cell = e.row(e.rowOf("FtrBand"))->Cell(0);
  cell->SetCellContentKind(ckField);
  cell->SetDataSetDef(e.d.root);
  cell->SetFieldName(QStringLiteral("Amount"));
  cell->SetUseForMovingSumStr(true);
  cell->SetHdrMovingSumStr(u8("نقل از صفحه قبل"));
  CellPages p(e, cell);
  auto* content = p.page<TmdceCellContentFrame>();
  auto* format = p.page<TmdceCellFormatFrame>();
  EXPECT_TRUE(format->gb_MovingSum->Visible());
  EXPECT_TRUE(format->edt_HdrMovingSumStr->Enabled());
  // A cell that is itself the moving sum cannot also carry the texts for one, so both controls go
  // off.
  Pick(content->cb_AggOp, paoMovingSum);
  EXPECT_FALSE(format->cb_UsedForMovingSumStr->Enabled());
  EXPECT_FALSE(format->edt_HdrMovingSumStr->Enabled());
  // Back to a plain sum: the controls return, and the text has survived the detour, as the save
  // below shows.
  Pick(content->cb_AggOp, paoSum);
  EXPECT_TRUE(format->edt_HdrMovingSumStr->Enabled());
  EXPECT_QEQ(p.save(cell), QString());
  EXPECT_QEQ(cell->HdrMovingSumStr(), u8("نقل از صفحه قبل"));
}
