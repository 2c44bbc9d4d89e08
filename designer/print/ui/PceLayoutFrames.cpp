/*
 * Implements three component editor pages: place and size of a printable component, settings of a
 * band, and paper setup of a whole report. Each constructor builds its controls through the shared
 * Builder, LoadFromComponent fills them from the component, and SaveToComponent writes them back.
 * A page ignores a component of a kind it does not handle. Measures are shown in millimetres, and
 * some are converted on the way: the left distance may be counted from the right edge, and paper
 * dimensions are shown as for portrait. Save undoes these conversions, so the two methods must
 * change together.
 */
#include "designer/print/ui/PceLayoutFrames.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDrawBox.h"
#include "designer/forms/ui/ZDEditor.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BRRichText.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdGraphics.h"
#include "ui/framework/DialogBuild.h"

using pce::Is;
using pce::l1;
using pce::u8;

namespace {

// The position in this list is the TZpdAlign value: load and save cast between the combo index and
// the enum. Reordering the captions would give components a different alignment.
constexpr const char* zpdAlignCaptions[] = {"فاصله از جداره چپ ثابت بماند",
                                            "فاصله از جداره راست ثابت بماند",
                                            "فاصله از هر دو جداره ثابت بماند",
                                            "به جداره چپ بچسبد",
                                            "به جداره راست بچسبد",
                                            "در وسط قرار بگيرد"};
// The order must match the item numbers that pce::BiDiItem returns and pce::SaveBiDi takes; both
// the layout page and the report page fill their combo from it.
constexpr const char* biDiCaptions[] = {"خنثي", "صريح - راست به چپ", "صريح - چپ به راست"};

// Tells for which alignments the left distance is the user's to set. It decides both whether the
// edit is enabled and whether save writes it.
bool anchored(int align) { return align == npaAnchorLeft || align == npaAnchorRight || align == npaAnchorBoth; }

// The small builders of the three pages.
struct Builder {
  // The page owns the controls, while the parent passed to each builder is the box or page they
  // are placed on.
  TComponent* owner;
  TLabel* label(TWinControl* parent, const char* name, const char* caption, int top, int left, int width = 130) {
    auto* l = MakeControl<TLabel>(owner, parent, l1(name));
    l->SetCaption(u8(caption));
    // Takes the same top as the edit beside it and moves down 3 pixels so that the texts line up:
    // for top 20, an 18 high label starts at 23 next to a 22 high edit at 20.
    l->SetBounds(left, top + 3, width, 18);
    return l;
  }
  TZfdNumEdit* mm(TWinControl* parent, const char* name, int top, int left) {
    auto* e = MakeControl<TZfdNumEdit>(owner, parent, l1(name));
    e->SetBounds(left, top, 80, 22);
    pce::MakeMMEdit(e);
    return e;
  }
  TCheckBox* check(TWinControl* parent, const char* name, const char* caption, int top) {
    auto* c = MakeControl<TCheckBox>(owner, parent, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(10, top, 450, 20);
    return c;
  }
  TComboBox* combo(TWinControl* parent, const char* name, int top, int left, int width) {
    auto* c = MakeControl<TComboBox>(owner, parent, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(left, top, width, 22);
    return c;
  }
  // A group of four margins: top and bottom, then right and left.
  TGroupBox* margins(TWinControl* parent, const char* caption, int top, TZfdNumEdit*& topEdit, TZfdNumEdit*& bottomEdit,
                     TZfdNumEdit*& rightEdit, TZfdNumEdit*& leftEdit) {
    // Creates the four edits and hands them back through the reference parameters, so the layout
    // and report pages can each keep them in their own fields.
    auto* g = MakeControl<TGroupBox>(owner, parent, QStringLiteral("gb_Margins"));
    g->SetCaption(u8(caption));
    g->SetBounds(4, top, 472, 80);
    label(g, "lbl_TopMargin", "بالا", 20, 330);
    topEdit = mm(g, "edt_TopMargin", 20, 240);
    label(g, "lbl_BottomMargin", "پائين", 20, 110);
    bottomEdit = mm(g, "edt_BottomMargin", 20, 10);
    label(g, "lbl_RightMargin", "راست", 50, 330);
    rightEdit = mm(g, "edt_RightMargin", 50, 240);
    label(g, "lbl_LeftMargin", "چپ", 50, 110);
    leftEdit = mm(g, "edt_LeftMargin", 50, 10);
    return g;
  }
  TRadioGroup* radio(TWinControl* parent, const char* name, const char* caption, int top,
                     std::initializer_list<const char*> items) {
    auto* r = MakeControl<TRadioGroup>(owner, parent, l1(name));
    r->SetCaption(u8(caption));
    // The height follows the number of items: three give 24 + 22 * 3 = 90. The first group on the
    // band page therefore runs from 38 to 128 and the second from 134 to 224, clear of the check
    // box at 232. Adding an item means moving the controls below.
    r->SetBounds(10, top, 460, 24 + 22 * int(items.size()));
    for (const char* i : items)
      r->Items()->Add(u8(i));
    r->SetItemIndex(0);
    return r;
  }
};

}  // namespace

VIVUR_DEFINE_CLASS(TpceLayoutFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TpceBandLayoutFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TpceReportLayoutFrame, TceFrame, nullptr, [](auto&) {})

// ---- the layout page

TpceLayoutFrame::TpceLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  Builder b{this};
  gb_Place = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_Place"));
  gb_Place->SetCaption(u8("   مكان و اندازه (برحسب ميلي متر)    "));
  gb_Place->SetBounds(4, 4, 472, 136);
  b.label(gb_Place, "lbl_Align", "تعيين به طور خودكار", 20, 330);
  cb_Align = b.combo(gb_Place, "cb_Align", 20, 10, 310);
  for (const char* c : zpdAlignCaptions)
    cb_Align->Items()->Add(u8(c));
  cb_Align->OnChange = [this](TObject* s) { cb_AlignChange(s); };
  b.label(gb_Place, "lbl_Width", "عرض", 50, 330);
  edt_Width = b.mm(gb_Place, "edt_Width", 50, 240);
  b.label(gb_Place, "lbl_Height", "ارتفاع", 50, 110);
  edt_Height = b.mm(gb_Place, "edt_Height", 50, 10);
  b.label(gb_Place, "lbl_Top", "نقطه شروع از بالا", 80, 330);
  edt_Top = b.mm(gb_Place, "edt_Top", 80, 240);
  lbl_Left = b.label(gb_Place, "lbl_Left", SPceLeftFromLeft, 80, 110);
  edt_Left = b.mm(gb_Place, "edt_Left", 80, 10);
  btn_Draw = MakeControl<TButton>(this, gb_Place, QStringLiteral("btn_Draw"));
  btn_Draw->SetCaption(u8("رسم جدول"));
  btn_Draw->SetBounds(10, 106, 100, 26);
  btn_Draw->OnClick = [this](TObject* s) { btn_DrawClick(s); };

  gb_Margins = b.margins(this, "  حاشيه داخلي (بر حسب ميليمتر)  ", 144, edt_TopMargin, edt_BottomMargin,
                         edt_RightMargin, edt_LeftMargin);

  cb_AutoStretch = b.check(this, "cb_AutoStretch", "ارتفاع در صورت نياز (برحسب محتوي) افزايش يابد", 232);
  lbl_Alignment = b.label(this, "lbl_Alignment", "جانمائي افقي", 258, 330);
  cb_Alignment = b.combo(this, "cb_Alignment", 258, 10, 310);
  for (const char* c : {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"})
    cb_Alignment->Items()->Add(u8(c));
  lbl_BiDiMode = b.label(this, "lbl_BiDiMode", "جهت محتويات", 286, 330);
  cb_BiDiMode = b.combo(this, "cb_BiDiMode", 286, 10, 310);
  for (const char* c : biDiCaptions)
    cb_BiDiMode->Items()->Add(u8(c));
  lbl_CaptionColWidth = b.label(this, "lbl_CaptionColWidth", "عرض ستون عنوان", 314, 330);
  edt_CaptionColWidth = b.mm(this, "edt_CaptionColWidth", 314, 240);

  // A hidden working copy of the drawing. LoadFromComponent fills it, the drawing editor changes
  // it, and SaveToComponent assigns it back.
  DrawBox = Create<TZfdDrawBox>(this);
  DrawBox->SetVisible(false);
  RunDrawEditor = [](TZfdDrawBox* box) { return TZDEditor::Execute(box); };
}

TpceLayoutFrame::~TpceLayoutFrame() = default;

// Returns the width against which the left distance is turned into a distance from the right edge,
// or -1 when it is to be counted from the left. Only a right-to-left form measures from the right.
// The band holding the control comes first; a control placed directly on the report uses the page
// width.
double TpceLayoutFrame::RightMeasureWidth(const TBRPrintable* control) {
  if (!control)
    return -1;
  TCustomForm* form = control->ParentForm();
  if (!form || form->BiDiMode() != bdRightToLeft)
    return -1;
  if (TBRCustomBand* band = control->ParentBand())
    return band->Size()->Width();
  if (auto* report = dynamic_cast<TCustomBandReport*>(control->Parent()))
    return report->Page()->GetWidth();
  return -1;
}

void TpceLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* p = dynamic_cast<TBRPrintable*>(c);
  if (!p)
    return;
  // One page serves several component kinds, so controls that do not apply are hidden. The save
  // code picks its branch by component type as well, and so never writes what a hidden
  // kind-specific control holds.
  const bool text = Is<TBRCustomLabel>(c), grid = Is<TZpdFieldGrid>(c), rich = Is<TBRCustomRichText>(c);
  const bool drawBox = Is<TZpdDrawBox>(c), shape = Is<TZpdShape>(c);
  cb_AutoStretch->SetVisible(text || rich || grid);
  lbl_Alignment->SetVisible(text);
  cb_Alignment->SetVisible(text);
  lbl_BiDiMode->SetVisible(text || grid);
  cb_BiDiMode->SetVisible(text || grid);
  gb_Margins->SetVisible(!shape && !drawBox);
  btn_Draw->SetVisible(drawBox);
  lbl_CaptionColWidth->SetVisible(grid);
  edt_CaptionColWidth->SetVisible(grid);

  cb_Align->SetItemIndex(int(p->ZpdAlign()));
  const TBRPrintableSize* size = p->Size();
  pce::SetMM(edt_Width, size->GetWidth());
  pce::SetMM(edt_Height, size->GetHeight());
  pce::SetMM(edt_Top, size->GetTop());
  // Kept in a member so that save converts back with the same width that was used for display,
  // even if the parent's width differs by then.
  parentWidth_ = RightMeasureWidth(p);
  lbl_Left->SetCaption(u8(parentWidth_ >= 0 ? SPceLeftFromRight : SPceLeftFromLeft));
  // In a parent 200 wide, a control at left 30 with width 50 shows 200 - 30 - 50 = 120, its
  // distance from the right edge.
  pce::SetMM(edt_Left, parentWidth_ >= 0 ? parentWidth_ - size->GetLeft() - size->GetWidth() : size->GetLeft());
  pce::SetMM(edt_LeftMargin, p->CellLeftMargin());
  pce::SetMM(edt_RightMargin, p->CellRightMargin());
  pce::SetMM(edt_TopMargin, p->CellTopMargin());
  pce::SetMM(edt_BottomMargin, p->CellBottomMargin());
  // Called directly so that the left edit's enabled state fits the loaded alignment without
  // relying on the combo to raise its change event.
  cb_AlignChange(nullptr);

  if (auto* label = dynamic_cast<TBRCustomLabel*>(c)) {
    cb_AutoStretch->SetChecked(label->AutoStretch());
    // The combo has three items, so the value is held within 0 to 2.
    cb_Alignment->SetItemIndex(qBound(0, int(label->Alignment()), 2));
    cb_BiDiMode->SetItemIndex(pce::BiDiItem(label));
  } else if (auto* g = dynamic_cast<TZpdFieldGrid*>(c)) {
    cb_AutoStretch->SetChecked(g->AutoStretch());
    cb_BiDiMode->SetItemIndex(pce::BiDiItem(g));
    pce::SetMM(edt_CaptionColWidth, g->CaptionColWidth());
  } else if (auto* r = dynamic_cast<TBRCustomRichText*>(c)) {
    cb_AutoStretch->SetChecked(r->AutoStretch());
  } else if (auto* box = dynamic_cast<TZpdDrawBox*>(c)) {
    // Takes a copy for the drawing editor to work on; the component's own drawing stays as it is
    // until save.
    DrawBox->Assign(box);
  }
}

void TpceLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* p = dynamic_cast<TBRPrintable*>(c);
  if (!p)
    return;
  // A drawing brings its own pixel size: it goes first so that the edits,
  // which showed its size, decide the measures.
  if (auto* box = dynamic_cast<TZpdDrawBox*>(c)) {
    box->Assign(DrawBox);
    box->Invalidate();
  }
  const int align = cb_Align->ItemIndex();
  // An index of -1, meaning no selection, is stored as the first alignment, and a larger one than
  // 5 as the last.
  p->SetZpdAlign(TZpdAlign(qBound(0, align, 5)));
  TBRPrintableSize* size = p->Size();
  // Held in a local because the left position below needs the newly entered width, not the one the
  // component had.
  const double width = pce::MMOf(edt_Width);
  size->SetWidth(width);
  size->SetTop(pce::MMOf(edt_Top));
  size->SetHeight(pce::MMOf(edt_Height));
  // Reverses the conversion made on load. With a parent width of 200, a shown distance of 120 and
  // a width of 50, left is 200 - 120 - 50 = 30. If the user widens the control to 60, left becomes
  // 20 and the distance from the right edge stays 120. For the other alignments the edit is
  // disabled and the left position is not written here.
  if (anchored(align))
    size->SetLeft(parentWidth_ >= 0 ? parentWidth_ - pce::MMOf(edt_Left) - width : pce::MMOf(edt_Left));
  p->SetCellLeftMargin(pce::MMOf(edt_LeftMargin));
  p->SetCellRightMargin(pce::MMOf(edt_RightMargin));
  p->SetCellTopMargin(pce::MMOf(edt_TopMargin));
  p->SetCellBottomMargin(pce::MMOf(edt_BottomMargin));

  // These branches mirror the ones in LoadFromComponent; a setting added to one needs its
  // counterpart in the other.
  if (auto* label = dynamic_cast<TBRCustomLabel*>(c)) {
    label->SetAutoStretch(cb_AutoStretch->Checked());
    label->SetAlignment(TAlignment(qBound(0, cb_Alignment->ItemIndex(), 2)));
    pce::SaveBiDi(label, cb_BiDiMode->ItemIndex());
  } else if (auto* g = dynamic_cast<TZpdFieldGrid*>(c)) {
    g->SetAutoStretch(cb_AutoStretch->Checked());
    pce::SaveBiDi(g, cb_BiDiMode->ItemIndex());
    g->SetCaptionColWidth(pce::MMOf(edt_CaptionColWidth));
  } else if (auto* r = dynamic_cast<TBRCustomRichText*>(c)) {
    r->SetAutoStretch(cb_AutoStretch->Checked());
  }
}

// Runs the drawing editor on the working copy. When it reports a change, the new pixel size is
// converted to millimetres and put in the edits, because save applies the edits after the drawing
// and would otherwise restore the old size.
void TpceLayoutFrame::btn_DrawClick(TObject*) {
  if (!RunDrawEditor || !RunDrawEditor(DrawBox))
    return;
  pce::SetMM(edt_Width, TZDEditor::PixelsToMM(DrawBox->Width()));
  pce::SetMM(edt_Height, TZDEditor::PixelsToMM(DrawBox->Height()));
}

// The left distance can be typed only for the anchored alignments, the same test that guards
// writing it on save.
void TpceLayoutFrame::cb_AlignChange(TObject*) {
  const bool on = anchored(cb_Align->ItemIndex());
  edt_Left->SetEnabled(on);
  lbl_Left->SetEnabled(on);
}

// ---- the band page

TpceBandLayoutFrame::TpceBandLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  Builder b{this};
  b.label(this, "lbl_Height", "ارتفاع (برحسب ميليمتر)", 8, 330);
  edt_Height = b.mm(this, "edt_Height", 8, 240);
  rg_ForceNew = b.radio(this, "rg_ForceNew", "", 38,
                        {"چاپ در فضاي باقيمانده كاغذ", "چاپ از ابتداي صفحه جديد", "چاپ از ابتداي قطعه عمودي جديد"});
  rg_Break = b.radio(this, "rg_Break", "  پس از چاپ سطر  ", 134,
                     {"گزارش به صورت عادي ادامه يابد", "ادامه گزارش به صفحه جديد منتقل شود",
                      "ادامه گزارش به قطعه عمودي جديد منتقل شود"});
  rg_Break->OnClick = [this](TObject* s) { rb_BreakClick(s); };
  cb_ResetPageNum = b.check(this, "cb_ResetPageNum", "شماره صفحه مجددا از يك آغاز شود", 232);
  cb_HasChild = b.check(this, "cb_HasChild", "داراي قطعه افقي متصل (فرزند) ميباشد", 256);
  cb_NotIfEmpty = b.check(this, "cb_NotIfEmpty", "درصورت خالي بودن چاپ نشود", 280);
}

void TpceBandLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* band = dynamic_cast<TBRCustomBand*>(c);
  if (!band)
    return;
  pce::SetMM(edt_Height, band->Size()->Height());
  const TBRBandType type = pce::EffectiveBandType(band);
  // These band types are shown with the first choice and a disabled group, so saving one of them
  // clears both ForceNewColumn and ForceNewPage.
  const bool fixed = type == rbTitle || type == rbPageHeader || type == rbPageFooter || type == rbOverlay;
  rg_ForceNew->SetItemIndex(fixed ? 0 : band->ForceNewColumn ? 2 : band->ForceNewPage ? 1 : 0);
  rg_ForceNew->SetEnabled(!fixed);
  // Two flags share one group: 0 is neither, 1 a new page, 2 a new column. If both are set, the
  // column wins on display, and saving then leaves only that one set.
  rg_Break->SetItemIndex(band->ColumnBreak ? 2 : band->PageBreak ? 1 : 0);
  cb_ResetPageNum->SetChecked(band->ZpdResetPageNum);
  cb_HasChild->SetChecked(band->HasChild());
  auto* sub = dynamic_cast<TBRSubDetail*>(band);
  cb_NotIfEmpty->SetVisible(sub != nullptr);
  // The check box asks the opposite of the property: checked means do not print when empty. Save
  // negates it again. Only a sub-detail band has this setting, so it is hidden for the others.
  cb_NotIfEmpty->SetChecked(sub && !sub->PrintIfEmpty());
}

void TpceBandLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* band = dynamic_cast<TBRCustomBand*>(c);
  if (!band)
    return;
  band->Size()->SetHeight(pce::MMOf(edt_Height));
  band->ForceNewColumn = rg_ForceNew->ItemIndex() == 2;
  band->ForceNewPage = rg_ForceNew->ItemIndex() == 1;
  band->ColumnBreak = rg_Break->ItemIndex() == 2;
  band->PageBreak = rg_Break->ItemIndex() == 1;
  band->ZpdResetPageNum = cb_ResetPageNum->Checked();

  // The wanted state starts from the check box but can be turned back to true below, when the
  // existing child may not or should not be removed.
  bool hasChild = cb_HasChild->Checked();
  TBRCustomBand* child = band->GetChildBand();
  if (!hasChild && child) {
    // A child that comes from an ancestor form cannot be dropped here: the user is told so and the
    // child stays.
    if (child->ComponentState() & csAncestor) {
      ShowMessageDlg(u8(SPceChildInherited), mtError, MsgBtn(mbOK));
      hasChild = true;
    } else if (ShowMessageDlg(u8(SPceChildDrop), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) {
      // Any answer other than Yes keeps the child, and the comparison below then finds nothing to
      // change.
      hasChild = true;
    }
  }
  // Keeps the chain of linked bands whole while a child is added or removed. Take a band whose
  // next link is X: adding a child turns band, X into band, child, X, and removing it restores
  // band, X. When the state is unchanged, the links are left alone.
  if (hasChild != band->HasChild()) {
    if (!hasChild)
      band->SetLinkBand(child->LinkBand());
    // The child's link has to be read before this call, since afterwards the band no longer has
    // that child.
    band->SetHasChild(hasChild);
    if (hasChild) {
      TBRCustomBand* created = band->GetChildBand();
      created->Desc = u8(SPceChildDescPrefix) + band->Desc;
      // The new child takes over the band's old link first; linking the band to the child earlier
      // would lose the rest of the chain.
      created->SetLinkBand(band->LinkBand());
      band->SetLinkBand(created);
    }
  }
  if (auto* sub = dynamic_cast<TBRSubDetail*>(band))
    sub->SetPrintIfEmpty(!cb_NotIfEmpty->Checked());
}

// ---- the report page

TpceReportLayoutFrame::TpceReportLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  Builder b{this};
  b.label(this, "lbl_Note", "توجه: ابعاد برحسب ميليمتر ميباشند.", 6, 10, 460);
  b.label(this, "lbl_PaperSize", "اندازه كاغذ", 32, 330);
  cb_PaperSize = b.combo(this, "cb_PaperSize", 32, 10, 310);
  cb_PaperSize->OnChange = [this](TObject* s) { cb_PaperSizeChange(s); };
  cb_Landscape = b.check(this, "cb_Landscape", "چاپ در امتداد طولي كاغذ (Landscape)", 60);
  b.label(this, "lbl_PaperWidth", "عرض كاغذ", 86, 330);
  edt_PaperWidth = b.mm(this, "edt_PaperWidth", 86, 240);
  b.label(this, "lbl_PaperLength", "ارتفاع كاغذ", 86, 110);
  edt_PaperLength = b.mm(this, "edt_PaperLength", 86, 10);
  b.margins(this, "  حاشيه سفيد كاغذ  ", 116, edt_TopMargin, edt_BottomMargin, edt_RightMargin, edt_LeftMargin);
  b.label(this, "lbl_Columns", "تعداد قطعات عمودي", 204, 330);
  edt_Columns = MakeControl<TZfdNumEdit>(this, this, QStringLiteral("edt_Columns"));
  edt_Columns->SetBounds(260, 204, 60, 22);
  edt_Columns->SetMaxLength(2);
  ud_Columns = MakeControl<TUpDown>(this, this, QStringLiteral("ud_Columns"));
  // These limits also serve as the allowed range when SaveToComponent checks the column count, so
  // they are set in this one place.
  ud_Columns->SetMin(1);
  ud_Columns->SetMax(100);
  ud_Columns->SetAssociate(edt_Columns);
  b.label(this, "lbl_ColumnSpace", "فاصله قطعات عمودي", 204, 110);
  edt_ColumnSpace = b.mm(this, "edt_ColumnSpace", 204, 10);
  b.label(this, "lbl_BiDiMode", "جهت محتويات", 234, 330);
  cb_BiDiMode = b.combo(this, "cb_BiDiMode", 234, 10, 310);
  for (const char* c : biDiCaptions)
    cb_BiDiMode->Items()->Add(u8(c));
}

// Builds the list so that an item's index equals its TBRPaperSize value: the printer default
// first, then Letter to ESheet, then custom. Load and save cast between the two, so nothing may be
// inserted or sorted. Clearing first keeps repeated loads from adding the names again.
void TpceReportLayoutFrame::FillPaperSizes() {
  TStrings* items = cb_PaperSize->Items();
  items->BeginUpdate();
  items->Clear();
  items->Add(u8("پيش فرض چاپگر"));
  for (int i = int(TBRPaperSize::Letter); i <= int(TBRPaperSize::ESheet); ++i)
    items->Add(PaperSizeName(TBRPaperSize(i)));
  items->Add(u8("اندازه دلخواه"));
  items->EndUpdate();
}

void TpceReportLayoutFrame::cb_PaperSizeChange(TObject*) {
  const int i = cb_PaperSize->ItemIndex();
  // The first and last items, printer default and custom, have no fixed dimensions: their edits
  // stay enabled and keep the values they had.
  const bool standard = i >= int(TBRPaperSize::Letter) && i <= int(TBRPaperSize::ESheet);
  if (standard) {
    // Standard sizes are put in as they stand, whatever the landscape box says, because the edits
    // hold the portrait dimensions.
    const QSizeF mm = PaperSizeMillimetres(TBRPaperSize(i));
    pce::SetMM(edt_PaperWidth, mm.width());
    pce::SetMM(edt_PaperLength, mm.height());
  }
  edt_PaperWidth->SetEnabled(!standard);
  edt_PaperLength->SetEnabled(!standard);
}

void TpceReportLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* report = dynamic_cast<TCustomBandReport*>(c);
  if (!report)
    return;
  // Has to come before the index is set below, because refilling clears the list the selection
  // refers to.
  FillPaperSizes();
  const TBRPage* page = report->Page();
  const bool landscape = page->Orientation() == poLandscape;
  cb_Landscape->SetChecked(landscape);
  // The page stores its dimensions as turned, while the edits show them as for portrait. A
  // landscape page 297 wide and 210 long is therefore shown as 210 by 297.
  pce::SetMM(edt_PaperWidth, landscape ? page->GetLength() : page->GetWidth());
  pce::SetMM(edt_PaperLength, landscape ? page->GetWidth() : page->GetLength());
  cb_PaperSize->SetItemIndex(int(page->GetPaperSize()));
  // Called directly to lock or unlock the paper edits for the loaded size. For a standard size it
  // also replaces the values just loaded with the size's own dimensions.
  cb_PaperSizeChange(nullptr);
  pce::SetMM(edt_TopMargin, page->GetTopMargin());
  pce::SetMM(edt_BottomMargin, page->GetBottomMargin());
  pce::SetMM(edt_LeftMargin, page->GetLeftMargin());
  pce::SetMM(edt_RightMargin, page->GetRightMargin());
  ud_Columns->SetPosition(page->Columns());
  edt_Columns->SetAsInteger(page->Columns());
  pce::SetMM(edt_ColumnSpace, page->GetColumnSpace());
  TCustomForm* form = report->ParentForm();
  // The text direction belongs to the form, not to the report; without a parent form the first
  // item is shown, and save skips the setting.
  cb_BiDiMode->SetItemIndex(form ? pce::BiDiItem(form) : 0);
}

void TpceReportLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* report = dynamic_cast<TCustomBandReport*>(c);
  if (!report)
    return;
  // Checked before anything is written, so an invalid column count raises with the report still
  // unchanged. An empty edit counts as 0, which is below the minimum of 1 and is refused too.
  const int columns = edt_Columns->GetText().trimmed().isEmpty() ? 0 : edt_Columns->GetAsInteger();
  if (columns < ud_Columns->Min() || columns > ud_Columns->Max())
    throw Exception(u8(SPceColumnsRange).arg(ud_Columns->Min()).arg(ud_Columns->Max()));
  TBRPage* page = report->Page();
  const int paper = cb_PaperSize->ItemIndex();
  page->SetPaperSize(TBRPaperSize(qBound(0, paper, int(TBRPaperSize::Custom))));
  const bool landscape = cb_Landscape->Checked();
  page->SetOrientation(landscape ? poLandscape : poPortrait);
  // Only the printer default and the custom size take their dimensions from the edits; for a
  // standard size the disabled edits are not written.
  if (paper == int(TBRPaperSize::Default) || paper == int(TBRPaperSize::Custom)) {
    const double width = pce::MMOf(edt_PaperWidth), length = pce::MMOf(edt_PaperLength);
    // Turns the portrait values back for a landscape page: 210 by 297 in the edits is stored as
    // width 297 and length 210, the reverse of the swap on load.
    page->SetWidth(landscape ? length : width);
    page->SetLength(landscape ? width : length);
  }
  page->SetTopMargin(pce::MMOf(edt_TopMargin));
  page->SetBottomMargin(pce::MMOf(edt_BottomMargin));
  page->SetLeftMargin(pce::MMOf(edt_LeftMargin));
  page->SetRightMargin(pce::MMOf(edt_RightMargin));
  page->SetColumns(columns);
  page->SetColumnSpace(pce::MMOf(edt_ColumnSpace));
  if (TCustomForm* form = report->ParentForm())
    pce::SaveBiDi(form, cb_BiDiMode->ItemIndex());
}
