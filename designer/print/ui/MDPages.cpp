/*
 * Builds four pages of a component editor: a column's size and flags, a row's size, breaks and
 * grouping, a row's colour, font and frame, and the vertical separator lines. Each page creates
 * its controls in the constructor, fills them in LoadFromComponent and writes them back in
 * SaveToComponent; a part of another class is ignored by both. Combo and radio indexes double as
 * stored values, so the order of their items matters. The row layout page also remembers the row
 * it loaded and saves to that one only. RegisterMDCeFrames registers the four classes with the
 * editor framework.
 */
#include "designer/print/ui/MDPages.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/ZpdFormatDef.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/DialogBuild.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

using pce::l1;
using pce::u8;

namespace {

// The label sits 3 units below `top` so that it lines up with an edit given the same `top`: at 20
// the label spans 23 to 41 and the 22-high edit 20 to 42.
TLabel* mpLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top, int left,
                int width = 150) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, left, top + 3, width, 18);
  l->SetCaption(u8(caption));
  return l;
}
// Values go in and out of these edits through a matching pair of pce helpers, either SetMM with
// MMOf or SetTenths with TenthsOf. Mixing the pairs for one property would change its scale.
TZfdNumEdit* mpMmEdit(TComponent* owner, TWinControl* parent, const char* name, int top, int left) {
  auto* e = PlaceControl<TZfdNumEdit>(owner, parent, name, left, top, 70, 22);
  pce::MakeMMEdit(e);
  return e;
}
// Left edge and width are fixed, so callers stack check boxes by `top` alone, relative to
// whichever panel or group box is the parent.
TCheckBox* mpCheck(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* c = PlaceControl<TCheckBox>(owner, parent, name, 10, top, 440, 20);
  c->SetCaption(u8(caption));
  return c;
}
// The position 0, 0 is only a placeholder. alTop stacks the panels by height, so callers pass no
// offsets and the order of creation matters.
TPanel* panel(TComponent* owner, TWinControl* parent, const char* name, int height) {
  auto* p = PlaceControl<TPanel>(owner, parent, name, 0, 0, 480, height);
  p->SetAlign(alTop);
  p->SetBevelOuter(bvNone);
  return p;
}

// A row that is the model's first row and a header: it can neither break
// nor force a new page or vertical section.
bool isFirstHeader(const TZpdRow* row) { return row->BandType() == btHdr && row->Index() == 0; }

}  // namespace

// Item i shows a picture of TPenStyle(i) and has no text, so index and style are the same number
// and the pages cast one to the other. Clearing first makes a second call rebuild the list instead
// of extending it.
void FillPenStyleCombo(TComboBox* combo) {
  combo->Items()->Clear();
  combo->setIconSize(QSize(60, 14));
  for (int i = 0; i <= psInsideFrame; ++i) {
    combo->Items()->Add(QString());
    QPixmap pm(60, 14);
    pm.fill(Qt::white);
    QPainter p(&pm);
    TCanvas canvas(&p);
    DrawPenStyleComboItem(combo, canvas, TPenStyle(i), QRect(0, 0, 60, 14));
    // Painting has to be finished before the pixmap is copied into the icon.
    p.end();
    combo->setItemIcon(i, QIcon(pm));
  }
}

VIVUR_DEFINE_CLASS(TmdceColLayoutFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TmdceRowLayoutFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TmdceRowVisualFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TmdceVLineFrame, TceFrame, nullptr, [](auto&) {})

// ---- the column page

TmdceColLayoutFrame::TmdceColLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 200);
  // The box ends at 104 (top 4, height 100), and the check boxes below start at 112. A further
  // size row needs both the box and those offsets moved.
  auto* gb = PlaceControl<TGroupBox>(this, this, "gb_Size", 4, 4, 472, 100);
  gb->SetCaption(u8("ابعاد ستون (ميلي متر)"));
  mpLabel(this, gb, "lbl_Width", "عرض", 20, 380, 80);
  edt_Width = mpMmEdit(this, gb, "edt_Width", 20, 300);
  mpLabel(this, gb, "lbl_RightMargin", "حاشيه راست", 46, 380, 80);
  edt_RightMargin = mpMmEdit(this, gb, "edt_RightMargin", 46, 300);
  mpLabel(this, gb, "lbl_LeftMargin", "حاشيه چپ", 72, 380, 80);
  edt_LeftMargin = mpMmEdit(this, gb, "edt_LeftMargin", 72, 300);
  cb_Expandable = mpCheck(this, this, "cb_Expandable", "عرض ستون تا حد ممكن افزايش يابد", 112);
  cb_LineBreak = mpCheck(this, this, "cb_LineBreak", "ستونهاي بعدي در يك سطر جديد چاپ شوند", 136);
  cb_GroupIndent = mpCheck(this, this, "cb_GroupIndent", "محتواي ستون از فرورفتگي گروهها تبعيت كند", 160);
}

// A part that is not a column, or null, fails the cast and leaves the controls as they were.
void TmdceColLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* col = dynamic_cast<TZpdCol*>(c);
  if (!col)
    return;
  pce::SetMM(edt_Width, col->Width());
  pce::SetMM(edt_RightMargin, col->RightMargin());
  pce::SetMM(edt_LeftMargin, col->LeftMargin());
  cb_Expandable->SetChecked(col->Expandable());
  cb_LineBreak->SetChecked(col->LineBreak());
  cb_GroupIndent->SetChecked(col->GroupIndent());
}

// Writes all six properties whether or not they were edited, so each control must have been loaded
// first. No range is checked here; the column gets what MMOf returns.
void TmdceColLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* col = dynamic_cast<TZpdCol*>(c);
  if (!col)
    return;
  col->SetWidth(pce::MMOf(edt_Width));
  col->SetRightMargin(pce::MMOf(edt_RightMargin));
  col->SetLeftMargin(pce::MMOf(edt_LeftMargin));
  col->SetExpandable(cb_Expandable->Checked());
  col->SetLineBreak(cb_LineBreak->Checked());
  col->SetGroupIndent(cb_GroupIndent->Checked());
}

// ---- the row layout page

TmdceRowLayoutFrame::TmdceRowLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 460);
  // Panels in their designed order; hidden ones close up.
  pnl_Group = panel(this, this, "pnl_Group", 84);
  // The label is kept in a field because SaveToComponent quotes its caption in the message for a
  // missing group field.
  lbl_FieldName = mpLabel(this, pnl_Group, "lbl_FieldName", SMDGroupField, 4, 330);
  cb_FieldName = PlaceControl<TComboBox>(this, pnl_Group, "cb_FieldName", 10, 4, 310, 22);
  cb_FieldName->SetStyle(csDropDownList);
  cb_Descending = PlaceControl<TCheckBox>(this, pnl_Group, "cb_Descending", 10, 30, 200, 20);
  cb_Descending->SetCaption(u8("به صورت نزولي"));
  mpLabel(this, pnl_Group, "lbl_GrpIndentVal", "فرورفتگي سطرهاي زيرگروه (ميليمتر)", 54, 250, 220);
  edt_GrpIndentVal = mpMmEdit(this, pnl_Group, "edt_GrpIndentVal", 54, 170);

  pnl_Size = panel(this, this, "pnl_Size", 104);
  auto* gb = PlaceControl<TGroupBox>(this, pnl_Size, "gb_Size", 4, 0, 472, 100);
  gb->SetCaption(u8("ابعاد سطر (ميلي متر)"));
  mpLabel(this, gb, "lbl_Height", "ارتفاع", 20, 380, 80);
  edt_Height = mpMmEdit(this, gb, "edt_Height", 20, 300);
  mpLabel(this, gb, "lbl_TopMargin", "حاشيه بالا", 46, 380, 80);
  edt_TopMargin = mpMmEdit(this, gb, "edt_TopMargin", 46, 300);
  mpLabel(this, gb, "lbl_BottomMargin", "حاشيه پائين", 72, 380, 80);
  edt_BottomMargin = mpMmEdit(this, gb, "edt_BottomMargin", 72, 300);

  pnl_Reprint = panel(this, this, "pnl_Reprint", 24);
  cb_ReprintOnNewPage = mpCheck(this, pnl_Reprint, "cb_ReprintOnNewPage", "در ابتداي هر صفحه دوباره چاپ شود", 2);
  pnl_ColNoWrap = panel(this, this, "pnl_ColNoWrap", 24);
  cb_ColNoWrap = mpCheck(this, pnl_ColNoWrap, "cb_ColNoWrap", "ستونها در اين سطر در چند خط شكسته نشوند", 2);
  pnl_ResetOrderNum = panel(this, this, "pnl_ResetOrderNum", 24);
  cb_ResetOrderNum = mpCheck(this, pnl_ResetOrderNum, "cb_ResetOrderNum", "شماره رديف در هر گروه از يك آغاز شود", 2);

  pnl_ForceNew = panel(this, this, "pnl_ForceNew", 96);
  rg_ForceNew = PlaceControl<TRadioGroup>(this, pnl_ForceNew, "rg_ForceNew", 4, 0, 472, 92);
  // The order is fixed: 0 prints in the remaining space, 1 starts on a new page, 2 starts in a new
  // vertical section. Load and save both use these numbers.
  for (const char* i : {"چاپ در فضاي باقيمانده كاغذ", "چاپ از ابتداي صفحه جديد", "چاپ از ابتداي قطعه عمودي جديد"})
    rg_ForceNew->Items()->Add(u8(i));
  rg_ForceNew->SetItemIndex(0);

  pnl_Break = panel(this, this, "pnl_Break", 124);
  gb_Break = PlaceControl<TGroupBox>(this, pnl_Break, "gb_Break", 4, 0, 472, 120);
  gb_Break->SetCaption(u8("پس از چاپ سطر"));
  // The three buttons share gb_Break as their parent, which makes them one exclusive choice.
  auto radio = [this](const char* name, const char* caption, int top) {
    auto* r = PlaceControl<TRadioButton>(this, gb_Break, name, 10, top, 450, 20);
    r->SetCaption(u8(caption));
    return r;
  };
  rb_NoBreak = radio("rb_NoBreak", "گزارش به صورت عادي ادامه يابد", 18);
  rb_PageBreak = radio("rb_PageBreak", "ادامه گزارش به صفحه جديد منتقل شود", 40);
  rb_ColumnBreak = radio("rb_ColumnBreak", "ادامه گزارش به قطعه عمودي جديد منتقل شود", 62);
  cb_ResetPageNum = mpCheck(this, gb_Break, "cb_ResetPageNum", "شماره صفحه مجددا از يك آغاز شود", 90);

  pnl_PrintIfEmpty = panel(this, this, "pnl_PrintIfEmpty", 24);
  cb_NotPrintIfEmpty = mpCheck(this, pnl_PrintIfEmpty, "cb_NotPrintIfEmpty", "درصورت خالي بودن چاپ نشود", 2);
}

// Picks the panels that suit the band type, then fills the controls. A group row (btGrp), for
// example, shows grouping, reprint and order-number reset but not the print-if-empty panel, which
// appears for btSubDet only. Size, no-wrap, force-new and break panels stay visible for each type.
void TmdceRowLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* row = dynamic_cast<TZpdRow*>(c);
  if (!row)
    return;
  // Remembered so that SaveToComponent can refuse a row whose values are not the ones on the page.
  row_ = row;
  const TZpdMetaDataBandType t = row->BandType();
  pnl_Group->SetVisible(t == btGrp);
  pnl_Reprint->SetVisible(t == btHdr || t == btGrp);
  pnl_ResetOrderNum->SetVisible(t == btSubDet || t == btGrp);
  pnl_PrintIfEmpty->SetVisible(t == btSubDet);
  // The first header cannot break: the page shows its breaks cleared and
  // writes them so only when the editor is accepted.
  const bool first = isFirstHeader(row);
  // Enabled is set in both directions, so loading another row after the first header makes these
  // controls usable again.
  for (TControl* ctl : std::initializer_list<TControl*>{cb_ReprintOnNewPage, cb_ResetPageNum, rb_NoBreak, rb_PageBreak,
                                                        rb_ColumnBreak, rg_ForceNew})
    ctl->SetEnabled(!first);
  if (t == btGrp) {
    // The filter accepts fields that allow grouping and whose usage is free or print-only. The
    // row's present field name is passed along as the current choice.
    FillFieldCombo(
        row->GroupDataSetDef(), cb_FieldName,
        [](TDDField* f) { return f->CanGroup && (f->UsageCtrl == ducFree || f->UsageCtrl == ducPrnOnly); }, true,
        row->GrpFieldName());
    cb_Descending->SetChecked(row->Descending());
    pce::SetMM(edt_GrpIndentVal, row->GrpIndentVal());
  }
  pce::SetMM(edt_Height, row->Height());
  pce::SetMM(edt_TopMargin, row->TopMargin());
  pce::SetMM(edt_BottomMargin, row->BottomMargin());
  // These boxes are loaded for every band type, even when their panel is hidden, because
  // SaveToComponent writes them for every type. Without this, a value left over from another row
  // would be stored.
  cb_ReprintOnNewPage->SetChecked(row->ReprintOnNewPage());
  cb_ColNoWrap->SetChecked(row->ColNoWrap());
  cb_ResetOrderNum->SetChecked(row->ResetOrderNum());
  // The row has two separate flags but the page offers one choice, and the column flag wins. With
  // both set the index is 2, and accepting stores ForceNewColumn true and ForceNewPage false.
  const bool forceColumn = !first && row->ForceNewColumn(), forcePage = !first && row->ForceNewPage();
  rg_ForceNew->SetItemIndex(forceColumn ? 2 : forcePage ? 1 : 0);
  // The same rule as for forced starts: with both flags set only rb_ColumnBreak is checked.
  // rb_NoBreak covers the case where neither holds, so exactly one of the three values is true.
  const bool colBreak = !first && row->ColBreak(), pageBreak = !first && row->PageBreak();
  rb_ColumnBreak->SetChecked(colBreak);
  rb_PageBreak->SetChecked(!colBreak && pageBreak);
  rb_NoBreak->SetChecked(!colBreak && !pageBreak);
  cb_ResetPageNum->SetChecked(row->ResetPageNum());
  // The box asks the opposite of the property, so the value is negated here and again on saving.
  cb_NotPrintIfEmpty->SetChecked(!row->PrintIfEmpty());
}

// Needs an earlier LoadFromComponent with the same row; a different row or another kind of part is
// left untouched without an error.
void TmdceRowLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* row = dynamic_cast<TZpdRow*>(c);
  if (!row || row != row_)
    return;
  TDDField* field = nullptr;
  if (row->BandType() == btGrp) {
    // The field is checked before any setter runs, so the exception for a missing choice leaves
    // the row unchanged.
    field = FieldOfCombo(cb_FieldName);
    if (!field)
      throw Exception(u8(SExprNotSet).arg(lbl_FieldName->Caption()));
    // Name and description are stored together, because the band titles below are built from the
    // description just set.
    row->SetGrpFieldName(field->FieldName);
    row->SetGrpFieldDesc(field->Desc);
    // The group's band and its footer are named after the field at once.
    if (TBRCustomBand* band = row->Band()) {
      band->Desc = u8("گروه بر اساس ") + row->GrpFieldDesc();
      if (auto* group = dynamic_cast<TBRGroup*>(band); group && group->FooterBand())
        group->FooterBand()->Desc = u8("پانويس ") + band->Desc;
    }
    row->SetDescending(cb_Descending->Checked());
    row->SetGrpIndentVal(pce::MMOf(edt_GrpIndentVal));
  }
  row->SetHeight(pce::MMOf(edt_Height));
  row->SetTopMargin(pce::MMOf(edt_TopMargin));
  row->SetBottomMargin(pce::MMOf(edt_BottomMargin));
  row->SetReprintOnNewPage(cb_ReprintOnNewPage->Checked());
  row->SetColNoWrap(cb_ColNoWrap->Checked());
  row->SetResetOrderNum(cb_ResetOrderNum->Checked());
  // Index 0 clears both flags, 1 sets only the page flag and 2 only the column flag, so the two
  // cannot both be stored as true from here.
  row->SetForceNewColumn(rg_ForceNew->ItemIndex() == 2);
  row->SetForceNewPage(rg_ForceNew->ItemIndex() == 1);
  row->SetColBreak(rb_ColumnBreak->Checked());
  row->SetPageBreak(rb_PageBreak->Checked());
  row->SetResetPageNum(cb_ResetPageNum->Checked());
  // Negated back from the box, matching the load.
  row->SetPrintIfEmpty(!cb_NotPrintIfEmpty->Checked());
}

// ---- the row print page

TmdceRowVisualFrame::TmdceRowVisualFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), FDefaultFont(std::make_unique<TFont>()), FFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 300);
  cb_NotEnabled = mpCheck(this, this, "cb_NotEnabled", "اصلا چاپ نشود", 6);
  auto* gb_Sample = PlaceControl<TGroupBox>(this, this, "gb_Sample", 4, 30, 472, 110);
  gb_Sample->SetCaption(u8("نمونه رنگ و قلم"));
  pnl_Sample = PlaceControl<TPanel>(this, gb_Sample, "pnl_Sample", 250, 20, 210, 80);
  pnl_Sample->SetCaption(u8("نمونه"));
  clb_Color = PlaceControl<TOrvaColorBox>(this, gb_Sample, "clb_Color", 10, 20, 150, 22);
  // Colour, parent-font box and font button all end in ShowSample, so the sample follows the
  // controls before anything is saved to the row.
  clb_Color->OnChange = [this](TObject*) { ShowSample(); };
  cb_ParentFont = PlaceControl<TCheckBox>(this, gb_Sample, "cb_ParentFont", 10, 48, 230, 20);
  cb_ParentFont->SetCaption(u8("از قلم خاصي استفاده نشود"));
  cb_ParentFont->OnClick = [this](TObject*) { ShowSample(); };
  btn_Font = PlaceControl<TButton>(this, gb_Sample, "btn_Font", 10, 74, 120, 24);
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };

  auto* gb_Frame = PlaceControl<TGroupBox>(this, this, "gb_Frame", 4, 146, 472, 110);
  gb_Frame->SetCaption(u8("كادر"));
  // Each toggle alone in its group, so that it stays down on its own.
  auto toggle = [this, gb_Frame](const char* name, const char* hint, int left, int group) {
    auto* b = PlaceControl<TSpeedButton>(this, gb_Frame, name, left, 20, 26, 26);
    b->SetHint(u8(hint));
    // With a button alone in its group, AllowAllUp is what lets a second click release it again.
    b->SetAllowAllUp(true);
    b->SetGroupIndex(group);
    return b;
  };
  btn_FrameTop = toggle("btn_FrameTop", "بالا", 430, 1);
  btn_FrameBottom = toggle("btn_FrameBottom", "پائين", 400, 2);
  btn_FrameRight = toggle("btn_FrameRight", "راست", 370, 3);
  btn_FrameLeft = toggle("btn_FrameLeft", "چپ", 340, 4);
  mpLabel(this, gb_Frame, "lbl_FrameWidth", "عرض (ميليمتر)", 54, 380, 90);
  edt_FrameWidth = mpMmEdit(this, gb_Frame, "edt_FrameWidth", 54, 300);
  mpLabel(this, gb_Frame, "lbl_FramePenStyle", "شكل", 54, 250, 40);
  cb_FramePenStyle = PlaceControl<TComboBox>(this, gb_Frame, "cb_FramePenStyle", 160, 54, 86, 22);
  cb_FramePenStyle->SetStyle(csDropDownList);
  // Must hold the full style list before loading, since the row's style is selected by its number.
  FillPenStyleCombo(cb_FramePenStyle);
  mpLabel(this, gb_Frame, "lbl_FrameColor", "رنگ", 82, 250, 40);
  clb_FrameColor = PlaceControl<TOrvaColorBox>(this, gb_Frame, "clb_FrameColor", 90, 82, 156, 22);
  dlg_Font = Create<TFontDialog>(this);
}

// Defaulted here and not in the header, because destroying the unique_ptr members needs the
// complete TFont type.
TmdceRowVisualFrame::~TmdceRowVisualFrame() = default;

// Works from the controls and the two fonts alone, not from the row. Ticking the parent-font box
// only switches which font is shown; FFont keeps its settings and returns when the box is cleared.
void TmdceRowVisualFrame::ShowSample() {
  pnl_Sample->SetColor(clb_Color->Selected());
  const bool parent = cb_ParentFont->Checked();
  pnl_Sample->Font()->Assign(parent ? FDefaultFont.get() : FFont.get());
  btn_Font->SetEnabled(!parent);
}

// The dialog works on FFont, not on the row's font, so a picked font reaches the row only through
// SaveToComponent. If PickFont returns false the sample is not refreshed.
void TmdceRowVisualFrame::btn_FontClick(TObject*) {
  if (pce::PickFont(dlg_Font, FFont.get(), Widget()))
    ShowSample();
}

void TmdceRowVisualFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* row = dynamic_cast<TZpdRow*>(c);
  if (!row)
    return;
  // A row without a model has no default to offer, so FDefaultFont keeps what it held before.
  if (row->Model())
    FDefaultFont->Assign(row->Model()->ModelFont());
  // A row that follows the model's font starts editing from a copy of that default, so clearing
  // the box gives a sensible font at once. FDefaultFont must therefore be assigned first.
  FFont->Assign(row->ParentFont() ? FDefaultFont.get() : row->Font());
  cb_NotEnabled->SetChecked(!row->Enabled());
  clb_Color->SetSelected(row->Color());
  cb_ParentFont->SetChecked(row->ParentFont());
  const TZpdRowFrame* frame = row->Frame();
  // Edges is a bit set with one bit per side, at the position of the side's enum value. A frame
  // with top and left has the feTop and feLeft bits set, and just those two buttons go down.
  btn_FrameTop->SetDown(frame->Edges() & (1u << feTop));
  btn_FrameBottom->SetDown(frame->Edges() & (1u << feBottom));
  btn_FrameLeft->SetDown(frame->Edges() & (1u << feLeft));
  btn_FrameRight->SetDown(frame->Edges() & (1u << feRight));
  // The frame width is held in tenths, unlike the row sizes on the layout page, so it needs the
  // tenths helpers on both load and save.
  pce::SetTenths(edt_FrameWidth, frame->Width());
  cb_FramePenStyle->SetItemIndex(int(frame->Style()));
  clb_FrameColor->SetSelected(frame->Color());
  ShowSample();
}

void TmdceRowVisualFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* row = dynamic_cast<TZpdRow*>(c);
  if (!row)
    return;
  row->SetEnabled(!cb_NotEnabled->Checked());
  row->SetColor(clb_Color->Selected());
  row->SetParentFont(cb_ParentFont->Checked());
  // Reads the flag just written. When the row uses the model's font, its own font is not
  // overwritten.
  if (!row->ParentFont())
    row->SetFont(FFont.get());
  TZpdRowFrame* frame = row->Frame();
  // Built up from zero, so a button that is up removes its side even if the frame had it before.
  TZpdFrameEdges edges = 0;
  if (btn_FrameTop->Down())
    edges |= 1u << feTop;
  if (btn_FrameBottom->Down())
    edges |= 1u << feBottom;
  if (btn_FrameLeft->Down())
    edges |= 1u << feLeft;
  if (btn_FrameRight->Down())
    edges |= 1u << feRight;
  frame->SetEdges(edges);
  frame->SetColor(clb_FrameColor->Selected());
  // ItemIndex is -1 when nothing is selected; the lower bound turns that into style 0 instead of
  // casting a negative number.
  frame->SetStyle(TPenStyle(std::max(0, cb_FramePenStyle->ItemIndex())));
  frame->SetWidth(pce::TenthsOf(edt_FrameWidth));
}

// ---- the vertical-line page

TmdceVLineFrame::TmdceVLineFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 160);
  auto* gb = PlaceControl<TGroupBox>(this, this, "gb_VLine", 4, 4, 472, 130);
  gb->SetCaption(u8("خطوط عمودي جدا كننده سلولها"));
  cb_VLineExists = PlaceControl<TCheckBox>(this, gb, "cb_VLineExists", 10, 20, 440, 20);
  cb_VLineExists->SetCaption(u8("رسم شوند"));
  mpLabel(this, gb, "lbl_VLineWidth", "عرض (ميليمتر)", 46, 380, 90);
  edt_VLineWidth = mpMmEdit(this, gb, "edt_VLineWidth", 46, 300);
  mpLabel(this, gb, "lbl_VLineStyle", "شكل", 72, 380, 90);
  cb_VLineStyle = PlaceControl<TComboBox>(this, gb, "cb_VLineStyle", 290, 72, 86, 22);
  cb_VLineStyle->SetStyle(csDropDownList);
  // Shares the list builder with the row frame page, so an index means the same style on both.
  FillPenStyleCombo(cb_VLineStyle);
  mpLabel(this, gb, "lbl_VLineColor", "رنگ", 98, 380, 90);
  clb_VLineColor = PlaceControl<TOrvaColorBox>(this, gb, "clb_VLineColor", 220, 98, 156, 22);
}

// The separator lines are one TZpdMDVLine object, so these settings are not per column. Any other
// part leaves the page as it is.
void TmdceVLineFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* v = dynamic_cast<TZpdMDVLine*>(c);
  if (!v)
    return;
  cb_VLineExists->SetChecked(v->Exists());
  pce::SetTenths(edt_VLineWidth, v->Width());
  cb_VLineStyle->SetItemIndex(int(v->Style()));
  clb_VLineColor->SetSelected(v->Color());
}

void TmdceVLineFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* v = dynamic_cast<TZpdMDVLine*>(c);
  if (!v)
    return;
  // Width, style and colour are stored even when the lines are switched off, so switching them on
  // later brings back the same look.
  v->SetExists(cb_VLineExists->Checked());
  v->SetWidth(pce::TenthsOf(edt_VLineWidth));
  v->SetStyle(TPenStyle(std::max(0, cb_VLineStyle->ItemIndex())));
  v->SetColor(clb_VLineColor->Selected());
}

// Nothing is registered until the first call, so it has to come before the pages are needed.
void RegisterMDCeFrames() {
  // A local static is initialised once, on the first call; later calls skip the lambda and so do
  // not register the classes twice. The cast to void below only silences the unused-variable
  // warning.
  static const bool done = [] {
    RegisterCeFrame<TmdceColLayoutFrame>();
    RegisterCeFrame<TmdceRowLayoutFrame>();
    RegisterCeFrame<TmdceRowVisualFrame>();
    RegisterCeFrame<TmdceVLineFrame>();
    return true;
  }();
  (void)done;
}
