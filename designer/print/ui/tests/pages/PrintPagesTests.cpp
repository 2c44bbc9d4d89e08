// The print component editor pages, offscreen, over an unbound template.
#include "PagesFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/PceBoundLabelFrame.h"
#include "designer/print/ui/PceContentFrame.h"
#include "designer/print/ui/PceImageFrames.h"
#include "designer/print/ui/PceLayoutFrames.h"
#include "designer/print/ui/PceVisualFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RichEdit.h"
#include "report/ui/BRRichText.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdMemoVars.h"
#include "ui/framework/RichEditFrame.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The cast hands EXPECT_DOUBLE_EQ a plain double, whatever floating type GetAsFloat returns.
double num(const TZfdNumEdit* e) { return double(e->GetAsFloat()); }
// Stands in for typing by setting the value in code, so a test can also put a number into a
// disabled edit.
void type(TZfdNumEdit* e, double v) { e->SetAsFloat(v); }

}  // namespace

// Changes one or more controls on each of the label's four pages, saves once and reads the results
// back from the label, so a page that fails to load or store shows up at its own check. The
// confirmation has to be answered because the label is never given a content.
TEST(PrintPages, ALabelIsEditedOnEveryPageAndWidthsAreStoredInTenths) {
  PrintDefs d;
  auto* label = d.place<TZpdLabel>(d.tmpl->PageHdrBnd, "lblTitle", 20, 2, 60, 6);
  // Set before the editor is opened, because the content page is expected to show this text as
  // soon as it is loaded.
  label->SetFixCap(u8("عنوان: "));
  PageEditor ed(d, label);
  // The comparison covers number, order and captions of the tabs: content, layout, print and
  // caption, in that order.
  EXPECT_EQ(ed.tabs(), QStringList({u8("محتوي"), u8("جانمايي"), u8("چاپ"), u8("عنوان")}));

  auto* content = ed.page<TpceContentFrame>();
  auto* layout = ed.page<TpceLayoutFrame>();
  auto* visual = ed.page<TpceVisualFrame>();
  auto* caption = ed.page<TpceBoundLabelFrame>();
  // An ASSERT and not an EXPECT, since the pointers are dereferenced from the next line on.
  ASSERT_TRUE(content && layout && visual && caption);
  // The caption ends in a blank, and the memo must keep it: a trimmed line would fail here.
  EXPECT_EQ(content->mem_FixCap->Lines()->ToStringList(), QStringList{u8("عنوان: ")});
  EXPECT_TRUE(visual->pnl_AppCtrl->Visible());

  content->mem_FixCap->SetText(u8("جمع"));
  type(layout->edt_Height, 7.5);
  type(visual->edt_FrameWidth, 1.5);
  visual->btn_FrameTop->SetDown(true);
  // The boxes are indexed by the enumerator itself, so the array has to keep the order of
  // TZpdAppCtrl.
  visual->cb_AppCtrls[nacOddPagesOnly]->SetChecked(true);
  caption->cb_Exists->SetChecked(true);
  caption->edt_Caption->SetText(u8("برچسب"));
  // The label has no content yet: the confirmation answered Yes.
  ModalSteps steps;
  // Queued before the save, because the question is put while save runs and takes its answer from
  // here.
  steps.Answer(mrYes);
  // An empty string means the save went through. A refusal returns its text instead, and an
  // aborted save returns "<abort>", as later tests show.
  EXPECT_QEQ(ed.save(label), QString());
  // One message means that the missing content was the only thing asked about and was asked about
  // once.
  EXPECT_EQ(steps.Messages.size(), 1);

  EXPECT_QEQ(label->FixCap(), u8("جمع"));
  // Confirming the missing content stores id 0 together with the display name for "not set", not
  // an empty name.
  EXPECT_EQ(label->ContentId(), 0);
  EXPECT_QEQ(label->ContentName(), u8("تعيين نشده"));
  // The height is kept as typed, unlike the frame width below, where 1.5 typed becomes 1.5 * 10 =
  // 15.
  EXPECT_DOUBLE_EQ(label->Size()->GetHeight(), 7.5);
  EXPECT_EQ(label->Frame()->Width(), 15);
  EXPECT_TRUE(label->Frame()->DrawTop());
  // Equality with a set of one member also proves that none of the other page boxes was stored
  // along with it.
  EXPECT_EQ(label->ZpdAppCtrls(), AppCtrl(nacOddPagesOnly));
  // The bound label is reached through a pointer that the next two lines use, so a null ends the
  // test here.
  ASSERT_NE(label->BoundLabel(), nullptr);
  EXPECT_TRUE(label->BoundLabel()->Exists());
  EXPECT_QEQ(label->BoundLabel()->Caption(), u8("برچسب"));

  // Reopened, the pages show what was stored: 15 tenths as 1.5 mm.
  PageEditor again(d, label);
  EXPECT_DOUBLE_EQ(num(again.page<TpceVisualFrame>()->edt_FrameWidth), 1.5);
  EXPECT_TRUE(again.page<TpceVisualFrame>()->cb_AppCtrls[nacOddPagesOnly]->Checked());
}

// A control on a title or summary band prints once: its page boxes show
// empty, loading changes nothing, a cancelled editor leaves the stored set
// and only a save writes the empty set.
TEST(PrintPages, TheTitleBandsPageBoxesEmptyOnlyOnSave) {
  PrintDefs d;
  // Two members are stored so that a cleared set can be told from an untouched one. They can stand
  // together: PageBoxesExcludeTheirPartners expects "not in first page" to stay enabled beside
  // "even pages only".
  const TZpdAppCtrls stored = AppCtrl(nacNotInFirstPage) | AppCtrl(nacEvenPagesOnly);
  for (TBRBand* band : {d.tmpl->TitleBnd, d.tmpl->SummaryBnd}) {
    SCOPED_TRACE(band->Name().toStdString());
    // Each pass uses a name of its own, as both labels are placed in the same template.
    auto* label = d.place<TZpdLabel>(band, band == d.tmpl->TitleBnd ? "lblT" : "lblS", 20, 2, 60, 6);
    label->SetZpdAppCtrls(stored);
    {
      // The editor lives in a block of its own so that it is gone, without a save, before the
      // stored set is checked again.
      PageEditor ed(d, label);
      auto* visual = ed.page<TpceVisualFrame>();
      EXPECT_FALSE(visual->pnl_AppCtrl->Visible());
      // The panel is hidden, yet the boxes still exist and can be read. They must not carry the
      // stored ticks, since those would be written back by a save.
      for (TCheckBox* box : visual->cb_AppCtrls)
        EXPECT_FALSE(box->Checked());
      // Checked while the editor is still open: showing the boxes empty must not write through to
      // the label.
      EXPECT_EQ(label->ZpdAppCtrls(), stored);
    }  // closed without saving
    EXPECT_EQ(label->ZpdAppCtrls(), stored);
    PageEditor ed(d, label);
    // Entry 0 is the one for no content, so the save asks for confirmation and the queued Yes lets
    // it go on.
    ed.page<TpceContentFrame>()->cb_ContentId->SetItemIndex(0);
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_QEQ(ed.save(label), QString());
    // The hidden, empty boxes are what the save stores, so both members set above are gone.
    EXPECT_EQ(label->ZpdAppCtrls(), 0u);
  }
  // On the page header the boxes load as stored.
  auto* header = d.place<TZpdLabel>(d.tmpl->PageHdrBnd, "lblH", 20, 2, 60, 6);
  // The same two members as on the title bands, so the only difference is the band the label sits
  // on.
  header->SetZpdAppCtrls(stored);
  PageEditor ed(d, header);
  auto* visual = ed.page<TpceVisualFrame>();
  EXPECT_TRUE(visual->cb_AppCtrls[nacNotInFirstPage]->Checked());
  EXPECT_TRUE(visual->cb_AppCtrls[nacEvenPagesOnly]->Checked());
}

// Ticks three boxes one after the other, the last of which contradicts the first two. Page 1 is
// odd, so "first page only" can go with odd pages but not with even ones.
TEST(PrintPages, PageBoxesExcludeTheirPartners) {
  PrintDefs d;
  auto* label = d.place<TZpdLabel>(d.tmpl->PageHdrBnd, "lbl", 20, 2, 60, 6);
  PageEditor ed(d, label);
  // A reference to the frame's own array, so the checks below read the live boxes after the
  // exclusions have run.
  auto& boxes = ed.page<TpceVisualFrame>()->cb_AppCtrls;
  boxes[nacOddPagesOnly]->SetChecked(true);
  boxes[nacFirstPageOnly]->SetChecked(true);
  boxes[nacEvenPagesOnly]->SetChecked(true);
  // Even pages only: odd pages and first page only unticked and disabled.
  struct Row {
    TZpdAppCtrl box;
    bool checked, enabled;
  } const rows[] = {{nacEvenPagesOnly, true, true},   {nacOddPagesOnly, false, false}, {nacFirstPageOnly, false, false},
                    {nacNotInFirstPage, false, true}, {nacLastPageOnly, false, true},  {nacNotInLastPage, false, true}};
  // The six boxes are checked, not just the ticked ones, so that an exclusion reaching too far is
  // caught as well.
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.box));
    EXPECT_EQ(boxes[r.box]->Checked(), r.checked);
    EXPECT_EQ(boxes[r.box]->Enabled(), r.enabled);
  }
}

// On a right-to-left band the edit shows the gap between the control's right edge and the band's
// right edge, which is band width - left - control width. The save has to turn the typed gap back
// into a left position by the same sum.
TEST(PrintPages, ARightToLeftBandMeasuresTheLeftEdgeFromTheRight) {
  PrintDefs d;
  TBRBand* band = d.tmpl->PageHdrBnd;
  // A fixed width keeps the figures exact. With a control 20 wide, a typed 15 gives 190 - 15 - 20
  // = 155, 40 gives 130 and 0 gives 170.
  band->Size()->SetWidth(190);
  struct Row {
    int align;
    bool leftEnabled;
    double typed, left;
  } const rows[] = {{npaAnchorLeft, true, 15, 155}, {npaAnchorBoth, true, 40, 130}, {npaAnchorRight, true, 0, 170}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.align);
    auto* label = d.place<TZpdLabel>(band, qPrintable(QStringLiteral("lbl%1").arg(r.align)), 160, 2, 20, 6);
    label->SetZpdAlign(TZpdAlign(r.align));
    // Set again after the alignment, so that the test starts from 160 even if aligning the label
    // has moved it.
    label->Size()->SetLeft(160);
    PageEditor ed(d, label);
    auto* layout = ed.page<TpceLayoutFrame>();
    // The caption says "start point from the right" and must agree with the way the figure below
    // it is measured.
    EXPECT_QEQ(layout->lbl_Left->Caption(), u8("نقطه شروع از راست"));
    // 190 - 160 - 20 = 10, the same for each of the three alignments.
    EXPECT_DOUBLE_EQ(num(layout->edt_Left), 10.0);
    EXPECT_EQ(layout->edt_Left->Enabled(), r.leftEnabled);
    type(layout->edt_Left, r.typed);
    // The label has no content, so the save will ask; choosing entry 0 makes that certain and the
    // Yes below answers it.
    ed.page<TpceContentFrame>()->cb_ContentId->SetItemIndex(0);
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_QEQ(ed.save(label), QString());
    EXPECT_DOUBLE_EQ(label->Size()->GetLeft(), r.left);
  }
  {
    // Centred, the control places itself: the edit is off and Left stays.
    auto* centred = d.place<TZpdLabel>(band, "lblCentred", 30, 2, 20, 6);
    centred->SetZpdAlign(npaCenter);
    // Taken after the alignment is set and not assumed to be the 30 passed to place, since
    // centring decides the position.
    const double placed = centred->Size()->GetLeft();
    PageEditor ed(d, centred);
    auto* layout = ed.page<TpceLayoutFrame>();
    EXPECT_FALSE(layout->edt_Left->Enabled());
    // The number is put in by code although the edit is disabled. If the save used it, Left would
    // become 190 - 1 - 20 = 169.
    type(layout->edt_Left, 1);
    ed.page<TpceContentFrame>()->cb_ContentId->SetItemIndex(0);
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_QEQ(ed.save(centred), QString());
    EXPECT_DOUBLE_EQ(centred->Size()->GetLeft(), placed);
  }
  // A left-to-right design measures from the left.
  d.tmpl->SetBiDiMode(bdLeftToRight);
  // The band is still 190 wide, so a measure from the right would read 190 - 30 - 20 = 140. The 30
  // expected below can only come from the left edge.
  auto* label = d.place<TZpdLabel>(band, "lblLtr", 30, 2, 20, 6);
  PageEditor ed(d, label);
  EXPECT_QEQ(ed.page<TpceLayoutFrame>()->lbl_Left->Caption(), u8("نقطه شروع از چپ"));
  EXPECT_DOUBLE_EQ(num(ed.page<TpceLayoutFrame>()->edt_Left), 30.0);
}

// Uses one editor for the whole test, so each step starts from what the steps before it left on
// the page: the landscape tick, the paper choice and the column count.
TEST(PrintPages, TheReportPageShowsStandardPapersAndRefusesColumnsOutOfRange) {
  PrintDefs d;
  TBandReport* report = d.tmpl->Report;
  PageEditor ed(d, report);
  EXPECT_EQ(ed.tabs(), QStringList({u8("جانمايي"), u8("چاپ")}));
  auto* page = ed.page<TpceReportLayoutFrame>();
  ASSERT_NE(page, nullptr);
  // The first and last entries have fixed meanings, "printer default" and "custom size"; the
  // standard papers lie between them.
  EXPECT_EQ(page->cb_PaperSize->Items()->Count(), 28);
  EXPECT_QEQ(page->cb_PaperSize->Items()->Strings(0), u8("پيش فرض چاپگر"));
  EXPECT_QEQ(page->cb_PaperSize->Items()->Strings(27), u8("اندازه دلخواه"));

  // A4 shows 210 x 297 whether or not landscape is ticked; both locked.
  for (bool landscape : {false, true}) {
    page->cb_Landscape->SetChecked(landscape);
    // The enumerator serves as the list index, so the entries must stand in the order of
    // TBRPaperSize.
    Pick(page->cb_PaperSize, int(TBRPaperSize::A4));
    EXPECT_DOUBLE_EQ(num(page->edt_PaperWidth), 210.0);
    EXPECT_DOUBLE_EQ(num(page->edt_PaperLength), 297.0);
    EXPECT_FALSE(page->edt_PaperWidth->Enabled());
  }

  // An empty edit is refused with the same text as 0, the one that names the range 1 to 100. The
  // accepted value comes last, so the checks after the loop see a saved report.
  struct Row {
    const char* columns;
    QString refusal;
  } const rows[] = {{"0", u8("تعداد قطعات عمودي بايد بين 1 و 100 باشد.")},
                    {"", u8("تعداد قطعات عمودي بايد بين 1 و 100 باشد.")},
                    {"2", QString()}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.columns);
    // Goes in as text because an empty edit cannot be expressed as a number.
    page->edt_Columns->SetText(QString::fromLatin1(r.columns));
    // A refused save leaves the editor usable: the next row corrects the value in the same page
    // and saves again.
    EXPECT_QEQ(ed.save(report), r.refusal);
  }
  EXPECT_EQ(report->Page()->Columns(), 2);
  EXPECT_EQ(report->Page()->GetPaperSize(), TBRPaperSize::A4);
  // Landscape is kept in the orientation alone, while the size edits went on showing A4 as 210 by
  // 297.
  EXPECT_EQ(report->Page()->Orientation(), poLandscape);

  // A custom size in landscape stores the width edit into the length.
  Pick(page->cb_PaperSize, int(TBRPaperSize::Custom));
  EXPECT_TRUE(page->edt_PaperWidth->Enabled());
  // The edits unlock for the custom entry only after it is picked; 250 by 180 is wider than long,
  // as a landscape sheet is.
  type(page->edt_PaperWidth, 250);
  type(page->edt_PaperLength, 180);
  EXPECT_QEQ(ed.save(report), QString());
  // Landscape is still ticked, so the two edits cross over: 250 from the width edit becomes the
  // length and 180 from the length edit becomes the width.
  EXPECT_DOUBLE_EQ(report->Page()->GetLength(), 250.0);
  EXPECT_DOUBLE_EQ(report->Page()->GetWidth(), 180.0);
}

// Adds a child band through the layout page, then tries twice to take it away. The first attempt
// is refused and must change nothing, and the second is confirmed and must also clear the link.
TEST(PrintPages, AChildBandIsAddedAndKeptWhenItsRemovalIsRefused) {
  PrintDefs d;
  TBRBand* band = d.tmpl->SummaryBnd;
  // The child's description is built from this one: the word for "child", a dash and the parent's
  // text.
  band->Desc = u8("جمع");
  ASSERT_FALSE(band->HasChild());
  {
    PageEditor ed(d, band);
    EXPECT_EQ(ed.tabs(), QStringList({u8("جانمايي"), u8("چاپ")}));
    ed.page<TpceBandLayoutFrame>()->cb_HasChild->SetChecked(true);
    EXPECT_QEQ(ed.save(band), QString());
  }
  // Fetched after the editor has closed, so the child must belong to the band and not to the page
  // that created it.
  TBRCustomBand* child = band->GetChildBand();
  ASSERT_NE(child, nullptr);
  EXPECT_QEQ(child->Desc, u8("فرزند - جمع"));
  EXPECT_EQ(band->LinkBand(), child);

  // No has to come before Yes. The other way round, the child would be gone and the box would not
  // be ticked in the second pass.
  for (TModalResult answer : {mrNo, mrYes}) {
    PageEditor ed(d, band);
    EXPECT_TRUE(ed.page<TpceBandLayoutFrame>()->cb_HasChild->Checked());
    ed.page<TpceBandLayoutFrame>()->cb_HasChild->SetChecked(false);
    ModalSteps steps;
    steps.Answer(answer);
    // The save succeeds for both answers: a No keeps the child but does not abort the rest, unlike
    // the question about a label's missing content.
    EXPECT_QEQ(ed.save(band), QString());
    // Comparing the whole list shows that the removal is asked about once and that nothing else is
    // asked.
    EXPECT_EQ(steps.Messages, QStringList{u8("حذف قطعه افقي متصل (فرزند) را تاييد ميكنيد؟")});
    EXPECT_EQ(band->HasChild(), answer == mrNo);
  }
  // After the Yes the link must be null, or the band would still point at a child it no longer
  // has.
  EXPECT_EQ(band->LinkBand(), nullptr);
}

TEST(PrintPages, APageHeaderAndItsChildPrintInTheSpaceLeft) {
  PrintDefs d;
  TBRBand* header = d.tmpl->PageHdrBnd;
  // Set to true so that the page has a stored choice to override; with false, entry 0 would prove
  // nothing.
  header->ForceNewPage = true;
  header->SetHasChild(true);
  // The cast gives both entries one pointer type, without which the braced list has no common
  // element type.
  for (TBRCustomBand* band : {static_cast<TBRCustomBand*>(header), header->GetChildBand()}) {
    PageEditor ed(d, band);
    auto* page = ed.page<TpceBandLayoutFrame>();
    // Entry 0 is shown although ForceNewPage is true; on the summary band below the same setting
    // shows as entry 1.
    EXPECT_EQ(page->rg_ForceNew->ItemIndex(), 0);
    EXPECT_FALSE(page->rg_ForceNew->Enabled());
  }
  // A detail-like band keeps its choice.
  d.tmpl->SummaryBnd->ForceNewPage = true;
  // Both kinds of band are given the same stored value, so the difference must come from the kind
  // of band.
  PageEditor ed(d, d.tmpl->SummaryBnd);
  EXPECT_EQ(ed.page<TpceBandLayoutFrame>()->rg_ForceNew->ItemIndex(), 1);
  EXPECT_TRUE(ed.page<TpceBandLayoutFrame>()->rg_ForceNew->Enabled());
}

// Checks how a stored format picks its list entry, first with three stored texts and then with a
// field of another type chosen in between. A text that matches no entry goes to the last, custom
// one and appears in the edit beside it.
TEST(PrintPages, DateFormatsSelectTheirEntryOrTheCustomOneAndSurviveATypeSwitch) {
  PrintDefs d;
  struct Row {
    // The empty format comes back as "ddddd", the format code for the short date, which fits the
    // "default - short" text of entry 0.
    const char* stored;
    int entry;  // -1: the custom entry
    const char* custom;
    const char* saved;
  } const rows[] = {
      {"dd/mm/yy", 5, "", "dd/mm/yy"}, {"yyyy-mm-dd", -1, "yyyy-mm-dd", "yyyy-mm-dd"}, {"", 0, "", "ddddd"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    auto* text = d.place<TZpdDBText>(d.tmpl->PageHdrBnd, "", 20, 2, 60, 6);
    text->SetDataSetDef(d.root);
    text->SetFieldName(QStringLiteral("Issued"));
    text->FormatDef()->Format().DateFormat = QString::fromLatin1(r.stored);
    PageEditor ed(d, text);
    auto* content = ed.page<TpceContentFrame>();
    // The custom entry is found by its place at the end of the list, so it moves when standard
    // formats are added.
    const int last = content->cb_DateFormat->Items()->Count() - 1;
    EXPECT_EQ(last, 10);
    // A row with -1 expects the last entry, here 10; the others name their index directly.
    EXPECT_EQ(content->cb_DateFormat->ItemIndex(), r.entry < 0 ? last : r.entry);
    EXPECT_QEQ(content->edt_CustomFormat->GetText(), QString::fromLatin1(r.custom));
    // Compared by its beginning only, so the test does not depend on how the short date itself is
    // written out.
    EXPECT_TRUE(content->cb_DateFormat->Items()->Strings(0).startsWith(u8("پيش فرض - كوتاه: ")));
    EXPECT_EQ(content->edt_CustomFormat->Enabled(), r.entry < 0);
    EXPECT_QEQ(ed.save(text), QString());
    EXPECT_QEQ(text->FormatDef()->Format().DateFormat, QString::fromLatin1(r.saved));
    text->Free();
  }

  // A date field's choice survives a switch to a time field and back.
  auto* text = d.place<TZpdDBText>(d.tmpl->PageHdrBnd, "txtDate", 20, 2, 60, 6);
  text->SetDataSetDef(d.root);
  text->SetFieldName(QStringLiteral("Issued"));
  PageEditor ed(d, text);
  auto* content = ed.page<TpceContentFrame>();
  Pick(content->cb_DateFormat, 7);
  // The list shows field descriptions, not field names, so the lookups use "Issued desc" and "At
  // desc".
  const int issued = content->cb_FieldName->Items()->IndexOf(QStringLiteral("Issued desc"));
  const int at = content->cb_FieldName->Items()->IndexOf(QStringLiteral("At desc"));
  // The time list is shorter than the date list and has no entry 7, so the date choice has to be
  // kept apart from the list for the switch back to find it.
  Pick(content->cb_FieldName, at);
  EXPECT_EQ(content->cb_DateFormat->Items()->Count(), 5);  // four times and the custom entry
  EXPECT_QEQ(content->gb_DateFormat->Caption(), u8("نمايش زمان"));
  Pick(content->cb_FieldName, issued);
  EXPECT_EQ(content->cb_DateFormat->ItemIndex(), 7);
  EXPECT_QEQ(ed.save(text), QString());
  // The format of entry 7 must be what the save writes, not just what the box shows after the
  // switch.
  EXPECT_QEQ(text->FormatDef()->Format().DateFormat, QStringLiteral("dddd d mmmm yyyy"));
}

// Picks an amount, a count and a name field in turn within one editor. Each pick has to set the
// controls afresh, whatever the field before it left behind.
TEST(PrintPages, ChoosingAFieldSetsTheNumberFormatControls) {
  PrintDefs d;
  auto* text = d.place<TZpdDBText>(d.tmpl->PageHdrBnd, "txt", 20, 2, 60, 6);
  text->SetDataSetDef(d.root);
  text->SetFieldName(QStringLiteral("Name"));
  PageEditor ed(d, text);
  auto* content = ed.page<TpceContentFrame>();
  // Neither the binary nor the picture field is offered to a field text.
  EXPECT_EQ(content->cb_FieldName->Items()->IndexOf(QStringLiteral("Raw desc")), -1);
  EXPECT_EQ(content->cb_FieldName->Items()->IndexOf(QStringLiteral("Photo desc")), -1);
  struct Row {
    // commaOn, omitZeros, digits and unit are about a control being enabled; comma alone is about
    // the box being ticked.
    const char* field;
    bool comma, commaOn, omitZeros, digits, unit;
  } const rows[] = {{"Amount desc", true, true, true, false, true},
                    {"Count desc", false, true, false, false, false},
                    {"Name desc", false, false, false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field);
    // Unticked before each pick, so a tick seen afterwards was put there by the choice of field:
    // the amount ticks it, while the count leaves it free but empty.
    content->cb_CommaSep->SetChecked(false);
    Pick(content->cb_FieldName, content->cb_FieldName->Items()->IndexOf(QString::fromLatin1(r.field)));
    EXPECT_EQ(content->cb_CommaSep->Checked(), r.comma);
    EXPECT_EQ(content->cb_CommaSep->Enabled(), r.commaOn);
    EXPECT_EQ(content->cb_OmitDecZeros->Enabled(), r.omitZeros);
    EXPECT_EQ(content->edt_DigitCount->Enabled(), r.digits);
    EXPECT_EQ(content->cb_CurrFormat->Enabled(), r.unit);
  }
  // A field text needs its field.
  Pick(content->cb_FieldName, 0);
  // Entry 0 is no field. A label may be saved without content after a question, but a field text
  // is refused outright.
  EXPECT_QEQ(ed.save(text), u8("\"فيلد محتوي\" تعيين نشده است."));
}

// The caption is rewritten on a change of field only if it is empty or still the old field's
// description, with or without ": " after it. Another text counts as the user's own and is left
// alone.
TEST(PrintPages, ABoundCaptionFollowsTheContentUnlessTheUserTypedIt) {
  PrintDefs d;
  auto* text = d.place<TZpdDBText>(d.tmpl->PageHdrBnd, "txt", 20, 2, 60, 6);
  text->SetDataSetDef(d.root);
  text->SetFieldName(QStringLiteral("Name"));
  // The description gives the text that the first two rows repeat as a caption.
  text->SetFieldDesc(QStringLiteral("Name desc"));
  // The colon is carried over: "Name desc: " becomes "Count desc: ", while "Name desc" becomes
  // "Count desc".
  struct Row {
    const char* typed;
    const char* after;
  } const rows[] = {
      {"Name desc: ", "Count desc: "}, {"Name desc", "Count desc"}, {"", "Count desc"}, {"Own text", "Own text"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // A new editor for each row, never saved, so the text component is still bound to Name when
    // the next row starts.
    PageEditor ed(d, text);
    auto* caption = ed.page<TpceBoundLabelFrame>();
    caption->edt_Caption->SetText(QString::fromLatin1(r.typed));
    auto* content = ed.page<TpceContentFrame>();
    Pick(content->cb_FieldName, content->cb_FieldName->Items()->IndexOf(QStringLiteral("Count desc")));
    EXPECT_QEQ(caption->edt_Caption->GetText(), QString::fromLatin1(r.after));
  }
}

// Sends four sets of bad figures and then a good one through the same page, checking after each
// save whether the shape has changed. Checks made while writing would leave it half changed after
// a refusal.
TEST(PrintPages, ShapesAreCheckedBeforeAnythingIsWritten) {
  PrintDefs d;
  auto* shape = d.place<TZpdShape>(d.tmpl->PageHdrBnd, "shp", 20, 2, 30, 30);
  PageEditor ed(d, shape);
  EXPECT_EQ(ed.tabs(), QStringList({u8("جانمايي"), u8("چاپ")}));
  auto* visual = ed.page<TpceVisualFrame>();
  // The list index is also the value of TBRShapeType, as the expected TBRShapeType(9) below shows.
  Pick(visual->cb_Shape, 9);
  // For this shape the count stands for points, so the label beside the edit changes with the
  // choice.
  EXPECT_QEQ(visual->lbl_LineCount->Caption(), u8("تعداد نقاط"));
  EXPECT_TRUE(visual->edt_RadiusPercent->Enabled());
  struct Row {
    // Each refused row has one figure out of range and the others acceptable, so the refusal can
    // be matched to its cause. The last row has none and is saved.
    int sides, degree, radius;
    const char* refusal;
  } const rows[] = {{21, 0, 0, SPceShapeSides},
                    {2, 0, 0, SPceShapeSides},
                    {5, 361, 0, SPceShapeRotation},
                    {5, 90, -101, SPceShapeBreak},
                    {5, 90, -50, ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sides);
    visual->edt_LineCount->SetAsInteger(r.sides);
    visual->edt_OffsetDegree->SetAsInteger(r.degree);
    visual->edt_RadiusPercent->SetAsInteger(r.radius);
    // Set on the refused rows too, so there is a further pending change that must wait for an
    // accepted save.
    type(visual->edt_PenWidth, 0.5);
    EXPECT_QEQ(ed.save(shape), u8(r.refusal));
    // The shape type is still the rectangle after each refusal, although the page has shown shape
    // 9 since before the loop.
    EXPECT_EQ(shape->Shape(), *r.refusal ? qrsRectangle : TBRShapeType(9));
  }
  EXPECT_EQ(shape->LineCount(), 5);
  EXPECT_EQ(shape->RadiusPercent(), -50);
  // The pen width is stored in tenths, like the frame width: 0.5 typed gives 5.
  EXPECT_EQ(shape->Pen()->Width(), 5);
}

// Covers two questions about wrapping: one when it is switched off for a text combination, and one
// when a label that does not wrap gets a second line.
TEST(PrintPages, WrappingOfATextCombinationIsDroppedOnlyOnYes) {
  PrintDefs d;
  auto* memo = d.place<TZpdExprMemo>(d.tmpl->PageHdrBnd, "mem", 20, 2, 60, 12);
  memo->SetWordWrap(true);
  for (TModalResult answer : {mrNo, mrYes}) {
    // Opened anew in each pass and never saved, so the memo itself still wraps and the box starts
    // ticked both times.
    PageEditor ed(d, memo);
    auto* visual = ed.page<TpceVisualFrame>();
    ASSERT_TRUE(visual->cb_WordWrap->Checked());
    ModalSteps steps;
    // Queued before the box is changed, because the question comes from the change itself and not
    // from a save.
    steps.Answer(answer);
    visual->cb_WordWrap->SetChecked(false);
    // A No puts the tick back, and the line spacing box below follows the state that results, not
    // the click.
    EXPECT_EQ(visual->cb_WordWrap->Checked(), answer == mrNo);
    EXPECT_EQ(visual->cb_UserLineSpacing->Enabled(), answer == mrNo);
  }
  // A label's second fixed line offers wrapping once per editor.
  auto* label = d.place<TZpdLabel>(d.tmpl->PageHdrBnd, "lbl", 20, 2, 60, 6);
  label->SetWordWrap(false);
  // Wrapping is off before the editor opens; otherwise there would be nothing to offer.
  PageEditor ed(d, label);
  auto* content = ed.page<TpceContentFrame>();
  auto* visual = ed.page<TpceVisualFrame>();
  ModalSteps steps;
  // Only one answer is queued for two changes of text, as the second change is expected to ask
  // nothing.
  steps.Answer(mrNo);
  // Two lines trigger the offer. The three lines that follow would qualify as well, but the No
  // already given holds for this editor.
  content->mem_FixCap->SetText(QStringLiteral("one\ntwo"));
  content->mem_FixCap->SetText(QStringLiteral("one\ntwo\nthree"));
  EXPECT_EQ(steps.Messages.size(), 1);
  EXPECT_FALSE(visual->cb_WordWrap->Checked());
}

TEST(PrintPages, APictureFileThatDoesNotReadLeavesThePagesPicture) {
  PrintDefs d;
  auto* image = d.place<TZpdImage>(d.tmpl->PageHdrBnd, "img", 20, 2, 30, 30);
  // The pictures differ in size, 4 by 3 and 8 by 8, so the size alone tells which of them is held.
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  image->Picture()->SetImage(red);
  PageEditor ed(d, image);
  EXPECT_EQ(ed.tabs(), QStringList({u8("محتوي"), u8("جانمايي"), u8("چاپ")}));
  auto* page = ed.page<TpceImageContentFrame>();
  QTemporaryDir dir;
  const QString bad = dir.filePath(QStringLiteral("bad.png")), good = dir.filePath(QStringLiteral("good.png"));
  {
    // The inner block closes the file, which writes out its buffer before the page reads it.
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Begins like a PNG and goes on with plain text, so a reader that looks at the first bytes
    // still fails when it decodes the rest.
    f.write("\x89PNG\r\n\x1a\n not a picture at all");
  }
  QImage blue(8, 8, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  ASSERT_TRUE(blue.save(good));

  QString chosen = bad;
  // Replaces the file dialog. The lambda captures chosen by reference, so assigning another path
  // below is enough to change the answer.
  page->ChooseFile = [&] { return chosen; };
  EXPECT_THROW(page->btn_LoadClick(nullptr), Exception);
  // The old picture must survive the exception, so the page may replace it only after the new one
  // has been read.
  EXPECT_EQ(page->Picture->Image().size(), QSize(4, 3));
  chosen = good;
  page->btn_LoadClick(nullptr);
  EXPECT_EQ(page->Picture->Image().size(), QSize(8, 8));
  // Nothing reaches the image before the save.
  EXPECT_EQ(image->Picture()->Image().size(), QSize(4, 3));
  EXPECT_QEQ(ed.save(image), QString());
  EXPECT_EQ(image->Picture()->Image().size(), QSize(8, 8));
  // Clearing is checked on the page's picture alone, as no save follows.
  page->btn_ClearClick(nullptr);
  EXPECT_TRUE(page->Picture->Image().isNull());
}

// The row lists edit the page's copy: the component changes on save only.
TEST(PrintPages, FieldAndVariableListsEditACopyUntilTheSave) {
  PrintDefs d;
  auto* grid = d.place<TZpdFieldGrid>(d.tmpl->PageHdrBnd, "grd", 20, 2, 80, 20);
  auto* memo = d.place<TZpdExprMemo>(d.tmpl->PageHdrBnd, "mem", 20, 30, 80, 20);
  // Builds two matching rows in the grid and in the memo, so that one table of cases can run the
  // same steps on both.
  for (const char* name : {"Name", "Amount"}) {
    TZPFGField* row = grid->Fields()->Add();
    row->Caption = QString::fromLatin1(name);
    row->SetDataSetDef(d.root);
    row->FieldName = QString::fromLatin1(name);
    row->FieldDesc = QString::fromLatin1(name) + QStringLiteral(" desc");
    // The variable gets a description but no dataset, unlike the grid row, which is why the two
    // cases expect different texts in the DataSetDef column.
    TZpdMemoVar* var = memo->MemoVars()->Add();
    var->SetFieldDesc(row->FieldDesc);
  }
  // The component is held by its common base, so each case brings its own functions to find the
  // list and count the rows. Lambdas without captures convert to these plain function pointers.
  struct Case {
    TPersistent* component;
    TLocalCDSFrame* (*list)(PageEditor&);
    int (*count)(TPersistent*);
    QStringList tabs;
    QString kindColumn;
  } const cases[] = {
      {grid,
       [](PageEditor& e) -> TLocalCDSFrame* { return e.page<TpceZPFGFieldsFrame>()->FieldsCDSFrame; },
       [](TPersistent* c) { return static_cast<TZpdFieldGrid*>(c)->Fields()->Count(); },
       {u8("فيلدها"), u8("جانمايي"), u8("چاپ")},
       QStringLiteral("Vouchers")},
      {memo,
       [](PageEditor& e) -> TLocalCDSFrame* { return e.page<TpceContentFrame>()->MemoVarsFrame; },
       [](TPersistent* c) { return static_cast<TZpdExprMemo*>(c)->MemoVars()->Count(); },
       {u8("محتوي"), u8("جانمايي"), u8("چاپ")},
       u8("تعيين نشده")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component->ClassName().toStdString());
    PageEditor ed(d, c.component);
    EXPECT_EQ(ed.tabs(), c.tabs);
    TLocalCDSFrame* list = c.list(ed);
    ASSERT_NE(list, nullptr);
    // These are the rows of the page, not of the component; the two counts are compared after the
    // delete.
    TClientDataSet* rows = list->LocalCDS();
    ASSERT_EQ(rows->RecordCount(), 2);
    // Puts the cursor on the Name row, the one that btn_DeleteClick will remove.
    rows->First();
    // The Order column counts from 1, while the Items index of the component starts at 0.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Order"))->AsInteger(), 1);
    EXPECT_QEQ(rows->FieldByName(QStringLiteral("DataSetDef"))->AsString(), c.kindColumn);
    EXPECT_QEQ(rows->FieldByName(QStringLiteral("FieldDesc"))->AsString(), QStringLiteral("Name desc"));
    // No modal answer is queued in this test, so the delete must not ask.
    list->ConfirmDelete = false;
    list->btn_DeleteClick(nullptr);
    EXPECT_EQ(rows->RecordCount(), 1);
    // One row is left in the list and two in the component: the delete has touched only the copy.
    EXPECT_EQ(c.count(c.component), 2);
    EXPECT_QEQ(ed.save(c.component), QString());
    EXPECT_EQ(c.count(c.component), 1);
  }
  // Name was deleted, so Amount has moved up to index 0. This also shows that the right row was
  // removed.
  EXPECT_QEQ(grid->Fields()->Items(0)->Caption, QStringLiteral("Amount"));
}

// Follows the text from the component to the page's editor and back. The text is edited in the
// control alone, and the component must hold the old words until the save.
TEST(PrintPages, RichTextTravelsAsRtfThroughThePage) {
  PrintDefs d;
  auto* text = d.place<TZpdRichText>(d.tmpl->PageHdrBnd, "rch", 20, 2, 80, 20);
  text->SetPlainText(QStringLiteral("first words"));
  PageEditor ed(d, text);
  EXPECT_EQ(ed.tabs(), QStringList({u8("محتوي"), u8("جانمايي"), u8("چاپ")}));
  TRichEdit* edit = ed.page<TpceRichTextContentFrame>()->RichEditFrame->RichEdit();
  // Trimmed because passing through rich text can add a paragraph end after the words.
  EXPECT_QEQ(edit->GetText().trimmed(), QStringLiteral("first words"));
  edit->SetText(QStringLiteral("second words"));
  EXPECT_QEQ(text->Document()->toPlainText(), QStringLiteral("first words"));
  EXPECT_QEQ(ed.save(text), QString());
  EXPECT_QEQ(text->Document()->toPlainText().trimmed(), QStringLiteral("second words"));
  // The stored form must be RTF and not the plain text that was typed, so its opening tag is
  // checked.
  EXPECT_TRUE(text->Rtf().startsWith("{\\rtf"));
}

// Replaces the drawing dialog by a function that resizes a copy and adds one element. The new size
// appears in the page's edits at once, while the box takes size and element on the save.
TEST(PrintPages, ADrawnTableSetsTheSizeAndReachesTheBoxOnSave) {
  PrintDefs d;
  auto* box = d.place<TZpdDrawBox>(d.tmpl->PageHdrBnd, "drw", 20, 2, 30, 10);
  PageEditor ed(d, box);
  EXPECT_EQ(ed.tabs(), QStringList({u8("جانمايي"), u8("چاپ")}));
  auto* layout = ed.page<TpceLayoutFrame>();
  // A draw box offers the draw button in place of the margins group.
  EXPECT_TRUE(layout->btn_Draw->Visible());
  EXPECT_FALSE(layout->gb_Margins->Visible());
  const int pixels = Screen::PixelsPerInch();  // an inch wide, half an inch high
  // The function gets a copy to draw on, and returning true stands for the user accepting the
  // drawing.
  layout->RunDrawEditor = [&](TZfdDrawBox* copy) {
    // One inch is 25.4 mm and half an inch 12.7 mm. At 96 pixels per inch this is 96 by 48 pixels;
    // an odd resolution would lose half a pixel in the division.
    copy->SetBounds(0, 0, pixels, pixels / 2);
    copy->DrawElements()->Add();
    return true;
  };
  layout->btn_DrawClick(nullptr);
  EXPECT_DOUBLE_EQ(num(layout->edt_Width), 25.4);
  EXPECT_DOUBLE_EQ(num(layout->edt_Height), 12.7);
  // The drawing was accepted, but the box still has no element because only the page has been
  // changed.
  EXPECT_EQ(box->DrawElements()->Count(), 0);
  EXPECT_QEQ(ed.save(box), QString());
  EXPECT_EQ(box->DrawElements()->Count(), 1);
  // The width was 30 when the box was placed, so 25.4 shows that the drawn size was stored as
  // well.
  EXPECT_DOUBLE_EQ(box->Size()->GetWidth(), 25.4);
}

TEST(PrintPages, ThePrintPageShowsTheGroupsOfItsClass) {
  PrintDefs d;
  TBRBand* header = d.tmpl->PageHdrBnd;
  auto* grid = d.place<TZpdFieldGrid>(header, "grd", 0, 0, 40, 10);
  // A grid row is edited as a component of its own and shows other groups than its grid, so it
  // gets a line in the table.
  TZPFGField* row = grid->Fields()->Add();
  row->SetDataSetDef(d.root);
  // Each line lists what one class shows. The report alone has no enabled box and alone has the
  // report font.
  struct Row {
    TPersistent* component;
    // enabled, font and colour, transparency, wrapping, report font,
    // picture, shape, frame, middle lines, page boxes
    std::array<bool, 10> shown;
  } const rows[] = {
      {d.place<TZpdLabel>(header, "lbl", 0, 0, 20, 6), {1, 1, 1, 1, 0, 0, 0, 1, 0, 1}},
      {grid, {1, 1, 1, 0, 0, 0, 0, 1, 1, 1}},
      {row, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
      {d.place<TZpdShape>(header, "shp", 0, 0, 20, 6), {1, 0, 0, 0, 0, 0, 1, 0, 0, 1}},
      {d.place<TZpdImage>(header, "img", 0, 0, 20, 6), {1, 0, 0, 0, 0, 1, 0, 1, 0, 1}},
      {d.place<TZpdRichText>(header, "rch", 0, 0, 20, 6), {1, 1, 0, 0, 0, 0, 0, 1, 0, 1}},
      {d.place<TZpdDrawBox>(header, "drw", 0, 0, 20, 6), {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {header, {1, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
      {d.tmpl->Report, {0, 0, 0, 0, 1, 0, 0, 1, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.component->ClassName().toStdString());
    PageEditor ed(d, r.component);
    auto* v = ed.page<TpceVisualFrame>();
    ASSERT_NE(v, nullptr);
    // The order must match the columns of the table above; swapping two controls here would
    // compare the wrong pairs.
    const std::array<bool, 10> shown = {v->pnl_Enabled->Visible(),    v->pnl_FontColor->Visible(),
                                        v->cb_Transparent->Visible(), v->cb_WordWrap->Visible(),
                                        v->pnl_RepFont->Visible(),    v->pnl_CenterStretch->Visible(),
                                        v->pnl_Shape->Visible(),      v->pnl_Frame->Visible(),
                                        v->btn_MidLines->Visible(),   v->pnl_AppCtrl->Visible()};
    // Comparing the whole array reports the ten flags together, so one run shows which groups are
    // wrong for a class.
    EXPECT_EQ(shown, r.shown);
  }
}

TEST(PrintPages, ALabelsContentComesFromTheDefinitionAndCountsRowsOfADataset) {
  // The three definitions differ in usage: free, print only and screen only. They are added before
  // the editor opens, so the content list can offer them.
  PrintDefs d;
  d.dataDef->VirtualFields()->AddVirtualField(QStringLiteral("Row number"), RowNumberContentId, ducFree, dftInteger, 0,
                                              false, true);
  d.dataDef->VirtualFields()->AddVirtualField(QStringLiteral("Company"), 60001, ducPrnOnly, dftString, 0, false, true);
  d.dataDef->VirtualFields()->AddVirtualField(QStringLiteral("On screen"), 60002, ducScrOnly, dftString, 0, false,
                                              true);
  auto* label = d.place<TZpdLabel>(d.tmpl->PageHdrBnd, "lbl", 0, 0, 20, 6);
  PageEditor ed(d, label);
  auto* content = ed.page<TpceContentFrame>();
  // The screen-only field is left out, and an entry for "not set" comes first, so the row number
  // has index 1.
  EXPECT_EQ(content->cb_ContentId->Items()->ToStringList(),
            QStringList({u8("تعيين نشده"), QStringLiteral("Row number"), QStringLiteral("Company")}));
  // A dataset is needed only for a content that counts rows, so the box stays disabled until one
  // is picked.
  EXPECT_FALSE(content->cb_VDataSetDef->Enabled());
  Pick(content->cb_ContentId, 1);
  EXPECT_TRUE(content->cb_VDataSetDef->Enabled());
  EXPECT_TRUE(content->cb_CommaSep->Enabled());
  // No answer is queued, so a label with a content must be saved without a question.
  EXPECT_QEQ(ed.save(label), QString());
  EXPECT_EQ(label->ContentId(), RowNumberContentId);
  EXPECT_QEQ(label->ContentName(), QStringLiteral("Row number"));
  // The test never picks a dataset; the page itself must supply the root one for the row number.
  EXPECT_EQ(label->DataSetDef(), d.root);
  // Without a content the label asks; anything but Yes keeps the editor open.
  Pick(content->cb_ContentId, 0);
  ModalSteps steps;
  steps.Answer(mrNo);
  // A No gives "<abort>" and no refusal text, since the user has already been asked and needs no
  // second message.
  EXPECT_QEQ(ed.save(label), QStringLiteral("<abort>"));
  EXPECT_EQ(steps.Messages, QStringList{u8("\"نوع محتوي\" تعيين نشده است. آيا تاييد ميكنيد؟")});
  // The aborted save must leave the earlier content in place although the page now shows none.
  EXPECT_EQ(label->ContentId(), RowNumberContentId);
}

// A variable is edited in a nested editor with its content page; its pages
// store into it and its XMLData, and the list shows it.
TEST(PrintPages, AVariableIsEditedInANestedEditor) {
  PrintDefs d;
  auto* memo = d.place<TZpdExprMemo>(d.tmpl->PageHdrBnd, "mem", 20, 2, 60, 12);
  // An empty variable, so that the values found at the end can only have come from the nested
  // editor.
  memo->MemoVars()->Add();
  PageEditor ed(d, memo);
  auto* content = ed.page<TpceContentFrame>();
  TMemoVarsCDSFrame* list = content->MemoVarsFrame;
  QStringList nestedTabs;
  ModalSteps steps;
  // The step runs when the nested form opens, inside btn_EditClick, so it has to be queued before
  // the click.
  steps.Then([&](TCustomForm* f) {
    auto* nested = dynamic_cast<TCompEditDlg*>(f);
    // ASSERT_NE returns only from the lambda here, so the checks after the click still run if it
    // fails.
    ASSERT_NE(nested, nullptr);
    // The captions are copied into a list outside the lambda, to be compared after the nested
    // editor has closed.
    for (int i = 0; i < nested->PageControl->PageCount(); ++i)
      nestedTabs << nested->PageControl->Pages(i)->Caption();
    // The cast relies on FindPage having been asked for exactly this class.
    auto* page = static_cast<TpceContentFrame*>(nested->FindPage(TpceContentFrame::StaticClassInfo()));
    Pick(page->cb_FieldName, page->cb_FieldName->Items()->IndexOf(QStringLiteral("Amount desc")));
    page->mem_FixCap->SetText(QStringLiteral("Sum: "));
    // Sets the result that ends the nested form, as a click on OK would.
    f->SetModalResult(mrOk);
  });
  // The edit button works on the current row, so the cursor is put on the variable first.
  list->LocalCDS()->First();
  list->btn_EditClick(nullptr);
  // A variable has the content page only; layout and print belong to the memo that holds it.
  EXPECT_EQ(nestedTabs, QStringList{u8("محتوي")});
  // The page's copy took it; the memo's own variable waits for the save.
  EXPECT_QEQ(content->FMemoVars->Items(0)->FieldName(), QStringLiteral("Amount"));
  EXPECT_QEQ(list->LocalCDS()->FieldByName(QStringLiteral("FieldDesc"))->AsString(), QStringLiteral("Amount desc"));
  // Three places are compared: the page's copy and the list show the new field, while the memo's
  // variable is still empty.
  EXPECT_QEQ(memo->MemoVars()->Items(0)->FieldName(), QString());
  EXPECT_QEQ(ed.save(memo), QString());
  TZpdMemoVar* var = memo->MemoVars()->Items(0);
  EXPECT_QEQ(var->FieldName(), QStringLiteral("Amount"));
  EXPECT_EQ(var->DataSetDef(), d.root);
  EXPECT_QEQ(var->FixCap(), QStringLiteral("Sum: "));
  // The test never ticks the separator: picking the amount field does it, as in
  // ChoosingAFieldSetsTheNumberFormatControls, and the setting must come through both saves.
  EXPECT_TRUE(var->FormatDef()->Format().CommaSep);
}
