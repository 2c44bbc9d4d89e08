// The column, row and vertical-line pages in a real component editor over
// the editor's model.
#include "MDEditFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/MDPages.h"
#include "platform/ui/ExtCtrls.h"
#include "report/ui/BRCustomBand.h"

namespace {

// The column-set dialog's catalogue for columns, rows and lines.
class TTestMDPagesDlg : public TTestPrintDefDlg {
 public:
  using TTestPrintDefDlg::TTestPrintDefDlg;
  // Chooses the page ids by the part's runtime type. The list is emptied first, so a part of
  // another type gets no ids; a row gets two, layout (42) and visual (43), on one editor.
  void GetFrameIds(bool, int, TPersistent* c, std::vector<int>& ids) override {
    ids.clear();
    if (dynamic_cast<TZpdCol*>(c))
      ids = {41};
    else if (dynamic_cast<TZpdRow*>(c))
      ids = {42, 43};
    else if (dynamic_cast<TZpdMDVLine*>(c))
      ids = {49};
  }
  // Has to stay in step with GetFrameIds: an id handed out there without a case here yields
  // nullptr instead of a page class.
  const TClassInfo* GetFrameClass(bool, int, int id, TPersistent*) override {
    switch (id) {
      case 41: return &TmdceColLayoutFrame::StaticClassInfo();
      case 42: return &TmdceRowLayoutFrame::StaticClassInfo();
      case 43: return &TmdceRowVisualFrame::StaticClassInfo();
      case 49: return &TmdceVLineFrame::StaticClassInfo();
      default: return nullptr;
    }
  }
};

// One editor session on one part. Setup is given the address of doc, and the destructor body frees
// the editor while doc still exists.
struct Pages {
  TTestMDPagesDlg* dlg;
  TCompEditDlg* e = nullptr;
  TDOMDocument doc;
  Pages(Editor& ed, TPersistent* part) {
    dlg = Create<TTestMDPagesDlg>(nullptr, ed.d.dataDef);
    e = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
    e->Setup(false, 0, &doc, part);
  }
  // The editor goes first because it was created over dlg.
  ~Pages() {
    e->Free();
    dlg->Free();
  }
  // The cast is unchecked and relies on FindPage being asked for T's own class; a null result
  // stays null, so callers can assert on it.
  template <class T>
  T* page() const {
    return static_cast<T*>(e->FindPage(T::StaticClassInfo()));
  }
  // Turns a refused save into its message, so an empty string means the part accepted the values.
  // The editor stays open either way and can save again.
  QString save(TPersistent* part) {
    try {
      e->SaveToComponent(&doc, part);
    } catch (const Exception& x) {
      return x.message();
    }
    return QString();
  }
};

}  // namespace

TEST(MDPages, AColumnIsEditedOnItsPage) {
  Editor e;
  TZpdCol* col = e.md()->Cols()->Items(0);
  Pages p(e, col);
  auto* page = p.page<TmdceColLayoutFrame>();
  ASSERT_TRUE(page);
  EXPECT_EQ(double(page->edt_Width->GetAsFloat()), 20.0);
  EXPECT_EQ(double(page->edt_RightMargin->GetAsFloat()), 0.5);
  page->edt_Width->SetAsFloat(31.5);
  page->edt_LeftMargin->SetAsFloat(1.2);
  page->cb_LineBreak->SetChecked(true);
  page->cb_GroupIndent->SetChecked(true);
  EXPECT_QEQ(p.save(col), QString());
  EXPECT_DOUBLE_EQ(col->Width(), 31.5);
  EXPECT_DOUBLE_EQ(col->LeftMargin(), 1.2);
  EXPECT_TRUE(col->LineBreak());
  EXPECT_TRUE(col->GroupIndent());
  // The box for this was never touched, so saving the others must not switch it on.
  EXPECT_FALSE(col->Expandable());
}

TEST(MDPages, TheRowLayoutPageShowsThePanelsOfTheRowsType) {
  Editor e;
  e.addGroup(QStringLiteral("G"));
  // The child row is added from the current selection, so the detail row is selected first; this
  // gives the MDChild1 row used below.
  e.f->Select(e.rowOf("DetailBand"), 0);
  e.f->btn_AddChildRowClick(nullptr);
  struct Case {
    const char* band;
    bool group, reprint, resetOrder, printIfEmpty;
  };
  // For example, MDGrp1 expects the group, reprint and reset-order panels but not print-if-empty,
  // while DetailBand expects the last two only.
  const Case cases[] = {{"HdrBand", false, true, false, false},    {"DetailBand", false, false, true, true},
                        {"FtrBand", false, false, false, false},   {"MDGrp1", true, true, true, false},
                        {"MDGrpFtr1", false, false, false, false}, {"MDChild1", false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    TZpdRow* row = e.row(e.rowOf(c.band));
    // A fresh editor for each row, since Setup binds it to a single part.
    Pages p(e, row);
    auto* page = p.page<TmdceRowLayoutFrame>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pnl_Group->Visible(), c.group);
    EXPECT_EQ(page->pnl_Reprint->Visible(), c.reprint);
    EXPECT_EQ(page->pnl_ResetOrderNum->Visible(), c.resetOrder);
    EXPECT_EQ(page->pnl_PrintIfEmpty->Visible(), c.printIfEmpty);
    for (TPanel* all : {page->pnl_Size, page->pnl_ColNoWrap, page->pnl_ForceNew, page->pnl_Break})
      EXPECT_TRUE(all->Visible());
  }
}

TEST(MDPages, TheFirstHeadersBreaksAreClearedOnlyWhenAccepted) {
  Editor e;
  TZpdRow* header = e.row(0);
  ASSERT_EQ(header->BandType(), btHdr);
  // The breaks are set straight on the model, giving the page something to hide when it loads.
  header->SetPageBreak(true);
  header->SetForceNewColumn(true);
  {
    Pages p(e, header);
    auto* page = p.page<TmdceRowLayoutFrame>();
    EXPECT_FALSE(page->rb_PageBreak->Enabled());
    EXPECT_FALSE(page->rg_ForceNew->Enabled());
    // The page shows no break although the row still has one; only the save below carries this
    // state into the row.
    EXPECT_TRUE(page->rb_NoBreak->Checked());
    EXPECT_EQ(page->rg_ForceNew->ItemIndex(), 0);
    // Loading alone changed nothing: a cancelled editor keeps the row.
    EXPECT_TRUE(header->PageBreak());
    EXPECT_TRUE(header->ForceNewColumn());
    EXPECT_QEQ(p.save(header), QString());
  }
  EXPECT_FALSE(header->PageBreak());
  EXPECT_FALSE(header->ForceNewColumn());
  // Another row keeps what it has.
  TZpdRow* footer = e.row(e.rowOf("FtrBand"));
  footer->SetColBreak(true);
  footer->SetForceNewPage(true);
  Pages p(e, footer);
  auto* page = p.page<TmdceRowLayoutFrame>();
  EXPECT_TRUE(page->rb_ColumnBreak->Checked());
  // Index 1 stands for a new page; index 0, seen above for the header, is no forced break.
  EXPECT_EQ(page->rg_ForceNew->ItemIndex(), 1);
  EXPECT_TRUE(page->rb_ColumnBreak->Enabled());
}

TEST(MDPages, AGroupNeedsAFieldAndRenamesItsBands) {
  Editor e;
  // Must precede opening the editor, whose combo then lists this one field after the "not set"
  // entry.
  e.d.root->Fields()->GetItem(0)->CanGroup = true;  // Name
  e.addGroup(u8("تعيين نشده"));
  TZpdRow* group = e.row(e.rowOf("MDGrp1"));
  Pages p(e, group);
  auto* page = p.page<TmdceRowLayoutFrame>();
  EXPECT_EQ(page->cb_FieldName->Items()->ToStringList(), QStringList({u8("تعيين نشده"), QStringLiteral("Name desc")}));
  // The "not set" entry is still selected, so the save is refused with a message naming the
  // missing choice.
  EXPECT_QEQ(p.save(group), u8("\"گروهبندي بر اساس\" تعيين نشده است."));
  // Pick also runs the combo's OnChange, which SetItemIndex alone is not relied on to do.
  Pick(page->cb_FieldName, 1);
  page->edt_GrpIndentVal->SetAsFloat(3);
  page->cb_Descending->SetChecked(true);
  EXPECT_QEQ(p.save(group), QString());
  EXPECT_QEQ(group->GrpFieldName(), QStringLiteral("Name"));
  EXPECT_QEQ(group->GrpFieldDesc(), QStringLiteral("Name desc"));
  EXPECT_TRUE(group->Descending());
  EXPECT_EQ(group->GrpIndentVal(), 3.0);
  EXPECT_QEQ(group->Band()->Desc, u8("گروه بر اساس Name desc"));
  // The footer row was not the part being edited, yet saving the group renames its band too.
  EXPECT_QEQ(e.row(e.rowOf("MDGrpFtr1"))->Band()->Desc, u8("پانويس گروه بر اساس Name desc"));
}

TEST(MDPages, AGroupOfASubDetailWithoutDefinitionOffersNothing) {
  Editor e;
  e.addGroup(QStringLiteral("G"));
  TZpdRow* group = e.row(e.rowOf("MDGrp1"));
  // Detached before the editor opens: the group's choices come from the detail band's data set, so
  // only the "not set" entry remains and saving is refused.
  static_cast<TBRSubDetail*>(e.row(e.rowOf("DetailBand"))->Band())->SetDataSetDef(nullptr);
  Pages p(e, group);
  auto* page = p.page<TmdceRowLayoutFrame>();
  EXPECT_EQ(page->cb_FieldName->Items()->ToStringList(), QStringList{u8("تعيين نشده")});
  EXPECT_FALSE(p.save(group).isEmpty());
}

TEST(MDPages, FrameAndLineWidthsAreStoredInTenths) {
  Editor e;
  TZpdRow* row = e.row(1);
  {
    Pages p(e, row);
    auto* page = p.page<TmdceRowVisualFrame>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->cb_FramePenStyle->Items()->Count(), 7);
    EXPECT_FALSE(page->btn_Font->Enabled());  // the row takes the model's font
    page->edt_FrameWidth->SetAsFloat(1.5);
    page->btn_FrameTop->SetDown(true);
    page->btn_FrameLeft->SetDown(true);
    page->cb_FramePenStyle->SetItemIndex(psDot);
    // The box is the inverse of the property: checked here, Enabled() reads false after the save.
    page->cb_NotEnabled->SetChecked(true);
    EXPECT_QEQ(p.save(row), QString());
  }
  // The page takes 1.5 and the frame keeps the integer 15, ten times as much.
  EXPECT_EQ(row->Frame()->Width(), 15);
  // Edges is a bit set with one bit per edge, so the two pressed buttons give exactly these two
  // bits.
  EXPECT_EQ(row->Frame()->Edges(), (1u << feTop) | (1u << feLeft));
  EXPECT_EQ(row->Frame()->Style(), psDot);
  EXPECT_FALSE(row->Enabled());
  {
    // A second editor on the same row checks the way back: the stored 15 is shown as 1.5.
    Pages p(e, row);
    EXPECT_EQ(double(p.page<TmdceRowVisualFrame>()->edt_FrameWidth->GetAsFloat()), 1.5);
  }
  TZpdMDVLine* vline = e.md()->VLine();
  Pages p(e, vline);
  auto* page = p.page<TmdceVLineFrame>();
  ASSERT_TRUE(page);
  page->cb_VLineExists->SetChecked(true);
  page->edt_VLineWidth->SetAsFloat(0.3);
  page->cb_VLineStyle->SetItemIndex(psDash);
  page->clb_VLineColor->SetSelected(0x0000FF);
  EXPECT_QEQ(p.save(vline), QString());
  EXPECT_TRUE(vline->Exists());
  // The same scale as the frame: 0.3 entered is stored as 3.
  EXPECT_EQ(vline->Width(), 3);
  EXPECT_EQ(vline->Style(), psDash);
  EXPECT_EQ(vline->Color(), TColor(0x0000FF));
}
