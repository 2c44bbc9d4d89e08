/*
 * Builds five property pages for editing one print cell: layout, appearance, background picture,
 * content and value format. A page creates its controls in its constructor, fills them from a
 * TZpdCell in LoadFromComponent and writes them back in SaveToComponent; other component types are
 * ignored by both. The content page leads: its kind, field or expression decides the value type,
 * which it passes through IMDFormatPage to the format page, and it asks the appearance page to
 * offer word wrap for long texts. Many combo positions are cast straight to and from enum values,
 * so the order of their item texts is part of the logic. RegisterMDCellCeFrames hands the five
 * classes to the editor.
 */
#include "designer/print/ui/MDCellPages.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/DateFormatTool.h"
#include "designer/forms/ui/ImageEditor.h"
#include "designer/forms/ui/ImageFrame.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/MDPages.h"
#include "designer/print/ui/PceContentFrame.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/DialogBuild.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

using pce::l1;
using pce::u8;

namespace {

TCheckBox* check(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top, int left = 10,
                 int width = 450) {
  auto* c = PlaceControl<TCheckBox>(owner, parent, name, left, top, width, 20);
  c->SetCaption(u8(caption));
  return c;
}
TLabel* label(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top, int left,
              int width = 120) {
  // The label is set 3 lower than the given top, so callers can pass the same top for a label and
  // the edit or combo beside it and the texts line up.
  auto* l = PlaceControl<TLabel>(owner, parent, name, left, top + 3, width, 18);
  l->SetCaption(u8(caption));
  return l;
}
// The item order given by the caller matters, because the pages read the choice back as an index
// and often cast it to an enum.
TComboBox* list(TComponent* owner, TWinControl* parent, const char* name, int top, int left, int width,
                std::initializer_list<const char*> items) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, left, top, width, 22);
  // Free typing is ruled out, so the choice is one of the items or index -1; that is why the save
  // methods wrap ItemIndex in std::max(0, ...).
  c->SetStyle(csDropDownList);
  for (const char* i : items)
    c->Items()->Add(u8(i));
  return c;
}
TZfdNumEdit* mmEdit(TComponent* owner, TWinControl* parent, const char* name, int top, int left) {
  auto* e = PlaceControl<TZfdNumEdit>(owner, parent, name, left, top, 60, 22);
  pce::MakeMMEdit(e);
  return e;
}

// Filter for the picture field combo: an image blob that is either free or print-only. A null
// field is rejected, so callers need no check of their own.
bool imageField(TDDField* f) {
  return f && (f->UsageCtrl == ducFree || f->UsageCtrl == ducPrnOnly) && f->DataType() == dftBlob &&
         f->BlobType == dbtImage;
}

}  // namespace

// Keeps a column span within 1 and the columns left from index to the row's end. With 6 columns
// and index 3, three are left, so 5 becomes 3 and 0 becomes 1. The inner max keeps the upper bound
// at 1 when index reaches or passes columns, since std::clamp needs a lower bound no greater than
// the upper.
int MDClampSpan(int span, int index, int columns) { return std::clamp(span, 1, std::max(1, columns - index)); }

// Supplies the class info of the pages; the content page relies on it when it looks up the visual
// page with FindPage and StaticClassInfo.
VIVUR_DEFINE_CLASS(TmdceCellLayoutFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TmdceCellVisualFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TmdceCellImageFrame, TceFrame, nullptr, [](auto&) {})

// ---- layout

TmdceCellLayoutFrame::TmdceCellLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 330);
  cb_AutoStretch = check(this, this, "cb_AutoStretch", "ارتفاع در صورت نياز (برحسب محتوي) افزايش يابد", 6);
  cb_ExpandableHeight = check(this, this, "cb_ExpandableHeight", "ارتفاع، در صورت افزايش ارتفاع سطر، افزايش يابد", 28);
  cb_ReprintOnBandSplit =
      check(this, this, "cb_ReprintOnBandSplit", "در صورت ادامه يافتن اطلاعات سطر در صفحه جديد، دوباره چاپ شود", 50);
  label(this, this, "lbl_Alignment", "جانمائي افقي", 80, 360);
  // These positions do not follow the alignment enum, so loading and saving translate them by
  // hand: 0 is left-justify, 1 right-justify and 2 centre. A change of order here must be made in
  // both methods.
  cb_Alignment = list(this, this, "cb_Alignment", 80, 150, 200, {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"});
  label(this, this, "lbl_BiDiMode", "جهت محتويات", 108, 360);
  // Position 0 stands for taking the direction from the parent, 1 for explicit right-to-left and 2
  // for explicit left-to-right.
  cb_BiDiMode = list(this, this, "cb_BiDiMode", 108, 150, 200, {"خنثي", "صريح - راست به چپ", "صريح - چپ به راست"});
  label(this, this, "lbl_ColSpan", "گستره افقي تا", 136, 360);
  edt_ColSpan = PlaceControl<TZfdNumEdit>(this, this, "edt_ColSpan", 300, 136, 50, 22);
  edt_ColSpan->SetFracCount(0);
  edt_ColSpan->SetMaxLength(2);
  label(this, this, "lbl_ColSpanCols", "ستون", 136, 250, 40);
  auto* gb = PlaceControl<TGroupBox>(this, this, "gb_Margins", 4, 166, 472, 130);
  gb->SetCaption(u8("حاشيه داخلي سلول (بر حسب ميليمتر)"));
  label(this, gb, "lbl_RightMargin", "حاشيه راست", 20, 380, 80);
  edt_RightMargin = mmEdit(this, gb, "edt_RightMargin", 20, 310);
  label(this, gb, "lbl_LeftMargin", "حاشيه چپ", 20, 200, 80);
  edt_LeftMargin = mmEdit(this, gb, "edt_LeftMargin", 20, 130);
  label(this, gb, "lbl_TopMargin", "حاشيه بالا", 48, 380, 80);
  edt_TopMargin = mmEdit(this, gb, "edt_TopMargin", 48, 310);
  label(this, gb, "lbl_BottomMargin", "حاشيه پائين", 48, 200, 80);
  edt_BottomMargin = mmEdit(this, gb, "edt_BottomMargin", 48, 130);
  cb_ExpandCellMargins = check(this, gb, "cb_ExpandCellMargins", "حاشيههاي ناشي از سطر و ستون به رنگ سلول باشند", 80);
}

// Copies the cell's settings into the controls; SaveToComponent is its mirror, so a setting added
// here needs its counterpart there.
void TmdceCellLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  cb_AutoStretch->SetChecked(cell->AutoStretch());
  cb_ExpandableHeight->SetChecked(cell->ExpandableHeight());
  cb_ReprintOnBandSplit->SetChecked(cell->ReprintOnBandSplit());
  cb_Alignment->SetItemIndex(int(cell->Alignment()) == taRightJustify ? 1 : cell->Alignment() == taCenter ? 2 : 0);
  // The parent flag is tested first, so a cell that inherits its direction shows position 0
  // whatever its own BiDiMode holds.
  cb_BiDiMode->SetItemIndex(cell->ParentBiDiMode() ? 0 : cell->BiDiMode() == bdLeftToRight ? 2 : 1);
  edt_ColSpan->SetAsInteger(cell->ColSpan());
  pce::SetMM(edt_RightMargin, cell->CellRightMargin());
  pce::SetMM(edt_LeftMargin, cell->CellLeftMargin());
  pce::SetMM(edt_TopMargin, cell->CellTopMargin());
  pce::SetMM(edt_BottomMargin, cell->CellBottomMargin());
  cb_ExpandCellMargins->SetChecked(cell->ExpandCellMargins());
}

void TmdceCellLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  cell->SetAutoStretch(cb_AutoStretch->Checked());
  cell->SetExpandableHeight(cb_ExpandableHeight->Checked());
  cell->SetReprintOnBandSplit(cb_ReprintOnBandSplit->Checked());
  const int a = cb_Alignment->ItemIndex();
  cell->SetAlignment(a == 1 ? taRightJustify : a == 2 ? taCenter : taLeftJustify);
  const int d = cb_BiDiMode->ItemIndex();
  // A combo without a selection (-1) counts as inherited, like position 0. The cell's own
  // direction is written just for positions 1 and 2.
  cell->SetParentBiDiMode(d <= 0);
  if (d > 0)
    cell->SetBiDiMode(d == 1 ? bdRightToLeft : bdLeftToRight);
  // A span covers at least its own cell and none past the row's end.
  const int columns = cell->Collection() ? cell->Collection()->Count() : 1;
  // The typed number is limited here and not while typing. In a row of 5 cells, 4 typed for the
  // cell at index 3 is stored as 2. A cell outside a collection counts as the single column of its
  // row, which gives a span of 1.
  cell->SetColSpan(MDClampSpan(edt_ColSpan->GetAsInteger(), cell->Index(), columns));
  cell->SetCellRightMargin(pce::MMOf(edt_RightMargin));
  cell->SetCellLeftMargin(pce::MMOf(edt_LeftMargin));
  cell->SetCellTopMargin(pce::MMOf(edt_TopMargin));
  cell->SetCellBottomMargin(pce::MMOf(edt_BottomMargin));
  cell->SetExpandCellMargins(cb_ExpandCellMargins->Checked());
}

// ---- print

TmdceCellVisualFrame::TmdceCellVisualFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), FRowFont(std::make_unique<TFont>()), FFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  cb_NotEnabled = check(this, this, "cb_NotEnabled", "اصلا چاپ نشود", 4);
  cb_Transparent = check(this, this, "cb_Transparent", "چاپ به صورت شيشهاي (ترنسپرنت)", 26);
  // Transparency changes which colour the sample shows and whether the colour box can be used;
  // ShowSample works out both.
  cb_Transparent->OnClick = [this](TObject*) { ShowSample(); };
  auto* gb = PlaceControl<TGroupBox>(this, this, "gb_Sample", 4, 50, 472, 100);
  gb->SetCaption(u8("نمونه رنگ و قلم"));
  pnl_Sample = PlaceControl<TPanel>(this, gb, "pnl_Sample", 250, 18, 210, 74);
  pnl_Sample->SetCaption(u8("نمونه"));
  clb_Color = PlaceControl<TOrvaColorBox>(this, gb, "clb_Color", 10, 18, 150, 22);
  // While a cell is being loaded the handler must not take over the box's colour, since FCellColor
  // is set from the cell itself; the sample is redrawn in either case.
  clb_Color->OnChange = [this](TObject*) {
    if (!loading_)
      FCellColor = clb_Color->Selected();
    ShowSample();
  };
  cb_ParentFont = check(this, gb, "cb_ParentFont", "از قلم خاصي استفاده نشود", 44, 10, 230);
  cb_ParentFont->OnClick = [this](TObject*) { ShowSample(); };
  btn_Font = PlaceControl<TButton>(this, gb, "btn_Font", 10, 68, 120, 24);
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  cb_WordWrap = check(this, this, "cb_WordWrap", "شكستن متن در بيش از يك سطر", 156);
  cb_WordWrap->OnClick = [this](TObject* s) { cb_WordWrapClick(s); };
  cb_UserLineSpacing = check(this, this, "cb_UserLineSpacing", "فاصله سطرها دلخواه", 178, 200, 250);
  cb_UserLineSpacing->OnClick = [this](TObject*) { enableSpacing(); };
  edt_LineSpacing = mmEdit(this, this, "edt_LineSpacing", 178, 100);
  label(this, this, "lbl_LineSpacing", "ميليمتر", 178, 40, 50);
  // Builds one group of line controls and fills the given TLineControls. Control names come from
  // the prefix, for example cb_TopLineExists and edt_TopLineWidth, so the prefixes must differ
  // between the groups.
  auto lineGroup = [this](TLineControls& l, const char* prefix, const char* caption, int top) {
    auto* g = PlaceControl<TGroupBox>(this, this, QStringLiteral("gb_%1").arg(l1(prefix)), 4, top, 472, 76);
    g->SetCaption(u8(caption));
    const QString p = l1(prefix);
    l.exists = PlaceControl<TCheckBox>(this, g, QStringLiteral("cb_%1Exists").arg(p), 370, 18, 90, 20);
    l.exists->SetCaption(u8("رسم شود"));
    l.exists->OnClick = [this](TObject*) { enableLines(); };
    auto* lw = PlaceControl<TLabel>(this, g, QStringLiteral("lbl_%1Width").arg(p), 260, 20, 100, 18);
    lw->SetCaption(u8("عرض (ميليمتر)"));
    l.width = PlaceControl<TZfdNumEdit>(this, g, QStringLiteral("edt_%1Width").arg(p), 200, 18, 56, 22);
    pce::MakeMMEdit(l.width);
    auto* ls = PlaceControl<TLabel>(this, g, QStringLiteral("lbl_%1Style").arg(p), 160, 20, 30, 18);
    ls->SetCaption(u8("شكل"));
    l.style = PlaceControl<TComboBox>(this, g, QStringLiteral("cb_%1Style").arg(p), 70, 18, 86, 22);
    l.style->SetStyle(csDropDownList);
    FillPenStyleCombo(l.style);
    auto* lc = PlaceControl<TLabel>(this, g, QStringLiteral("lbl_%1Color").arg(p), 160, 46, 30, 18);
    lc->SetCaption(u8("رنگ"));
    l.color = PlaceControl<TOrvaColorBox>(this, g, QStringLiteral("clb_%1Color").arg(p), 10, 46, 146, 22);
    // Everything in the group apart from the existence box goes into this list, which enableLines
    // uses to switch the group on or off. A control added to the group has to be added here too.
    l.dependents = {lw, l.width, ls, l.style, lc, l.color};
  };
  lineGroup(TopLine, "TopLine", "خط افقي بالاي سلول", 206);
  lineGroup(BottomLine, "BottomLine", "خط افقي پائين سلول", 286);
  label(this, this, "lbl_VLineState", "خط عمودي جدا كننده سلول", 370, 300, 170);
  // The position is cast to TZpdCellVLineState on saving, so the three texts have to stay in the
  // order of that enum.
  cb_VLineState = list(this, this, "cb_VLineState", 370, 10, 280,
                       {"مطابق تعريف كلي براي تمام سلولها رفتار كند", "همواره رسم شود", "هرگز رسم نشود"});
  dlg_Font = Create<TFontDialog>(this);
}

// Defined here, where the complete TFont type is included, because the frame owns two fonts
// through unique_ptr.
TmdceCellVisualFrame::~TmdceCellVisualFrame() = default;

// Line spacing for the font in effect, in tenths of a millimetre: the point size times 1.25,
// turned from 72 points to 254 tenths of a millimetre per inch. A 12-point font gives 15 points,
// or 52.9, which rounds to 53 (5.3 mm). The row's font counts while the parent font box is ticked,
// otherwise the page's own font.
int TmdceCellVisualFrame::DefaultSpacing() const {
  const TFont* f = cb_ParentFont->Checked() ? FRowFont.get() : FFont.get();
  return int(std::lround(f->Size() * 1.25 * 254.0 / 72.0));
}

// Brings the sample panel and the controls that depend on it in line with the boxes. A transparent
// cell shows the row's colour, and a cell without its own font shows the row's font. Spacing is
// refreshed last because its default depends on the font chosen here.
void TmdceCellVisualFrame::ShowSample() {
  const bool transparent = cb_Transparent->Checked();
  pnl_Sample->SetColor(transparent ? FRowColor : FCellColor);
  clb_Color->SetEnabled(!transparent);
  const bool parent = cb_ParentFont->Checked();
  pnl_Sample->Font()->Assign(parent ? FRowFont.get() : FFont.get());
  btn_Font->SetEnabled(!parent);
  enableSpacing();
}

// The spacing edit is open just when the text wraps and the user asked for a spacing of his own.
// In the other cases, and when the edit is blank or zero, it is filled with the font's default, so
// a closed edit shows the spacing in effect. A typed 0 is therefore replaced by the default at the
// next call.
void TmdceCellVisualFrame::enableSpacing() {
  const bool own = cb_WordWrap->Checked() && cb_UserLineSpacing->Checked();
  edt_LineSpacing->SetEnabled(own);
  if (!own || edt_LineSpacing->GetText().trimmed().isEmpty() || pce::MMOf(edt_LineSpacing) == 0)
    pce::SetTenths(edt_LineSpacing, DefaultSpacing());
}

void TmdceCellVisualFrame::enableLines() {
  for (TLineControls* l : {&TopLine, &BottomLine})
    for (TControl* c : l->dependents)
      c->SetEnabled(l->exists->Checked());
}

// The dialog works on the page's own font, so the cell is untouched until SaveToComponent. Without
// a user spacing, the spacing follows the new font at once.
void TmdceCellVisualFrame::btn_FontClick(TObject*) {
  if (pce::PickFont(dlg_Font, FFont.get(), Widget())) {
    if (!cb_UserLineSpacing->Checked())
      pce::SetTenths(edt_LineSpacing, DefaultSpacing());
    ShowSample();
  }
}

// Called by the content page when a text is likely to need several lines. Nothing is asked if
// wrapping is already on or the user has said no before; one refusal holds as long as this page
// object lives.
void TmdceCellVisualFrame::AskWordWrap() {
  if (cb_WordWrap->Checked() || declined_)
    return;
  if (ShowMessageDlg(u8(SMDAskWordWrap) + QStringLiteral("\r\r") + u8(SMDAskWordWrapQuestion), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes) {
    cb_WordWrap->SetChecked(true);
    // From here on, clearing the box asks for confirmation, because wrapping was switched on for
    // the sake of the content. A user who ticked the box himself without this question is not
    // warned.
    warnArmed_ = true;
    enableSpacing();
  } else {
    declined_ = true;
  }
}

// Turning wrapping off after it was accepted in AskWordWrap needs a yes, otherwise the box is
// ticked again. Ticking it again cannot ask a second time, because the question is put only while
// the box is clear. Loading a cell asks nothing.
void TmdceCellVisualFrame::cb_WordWrapClick(TObject*) {
  if (!loading_ && warnArmed_ && !cb_WordWrap->Checked() &&
      ShowMessageDlg(u8(SMDWordWrapWarning), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    cb_WordWrap->SetChecked(true);
  enableSpacing();
}

void TmdceCellVisualFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  // Holds back the colour handler and the word wrap warning while the controls are being filled;
  // it is cleared at the end, after the dependent states are worked out.
  loading_ = true;
  TZpdRow* row = cell->Row();
  // The row supplies the colour and font for transparent and inheriting cells; a cell without a
  // row gets white, and FRowFont is left as it is.
  FRowColor = row ? row->Color() : clWhite;
  FCellColor = cell->Color();
  if (row)
    FRowFont->Assign(row->EffectiveFont());
  // A cell that inherits its font starts with a copy of the row's font, so clearing the parent
  // font box goes on from the look shown before. This must follow the assignment of FRowFont.
  FFont->Assign(cell->ParentFont() ? FRowFont.get() : cell->Font());
  cb_NotEnabled->SetChecked(!cell->Enabled());
  cb_Transparent->SetChecked(cell->Transparent());
  clb_Color->SetSelected(cell->Color());
  cb_ParentFont->SetChecked(cell->ParentFont());
  cb_WordWrap->SetChecked(cell->WordWrap());
  cb_UserLineSpacing->SetChecked(cell->ZpdUserLineSpacing());
  // Set after the two boxes it depends on. ShowSample below then keeps this value if it is a user
  // spacing above zero and replaces it with the font's default otherwise.
  pce::SetTenths(edt_LineSpacing, cell->ZpdLineSpacing());
  // Handles both horizontal lines alike by pairing the controls with the cell's line. Widths pass
  // in tenths of a millimetre, and the style is used as a combo position, so FillPenStyleCombo
  // must list the styles in enum order.
  for (auto [controls, line] : {std::pair{&TopLine, cell->TopLine()}, std::pair{&BottomLine, cell->BottomLine()}}) {
    controls->exists->SetChecked(line->Exists());
    pce::SetTenths(controls->width, line->Width());
    controls->style->SetItemIndex(int(line->Style()));
    controls->color->SetSelected(line->Color());
  }
  cb_VLineState->SetItemIndex(int(cell->VLineState()));
  ShowSample();
  enableLines();
  loading_ = false;
}

void TmdceCellVisualFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  cell->SetEnabled(!cb_NotEnabled->Checked());
  cell->SetTransparent(cb_Transparent->Checked());
  // A transparent cell is stored with white, so a colour picked earlier does not linger in it. The
  // flag is read back from the cell, which is why it is set one line before.
  cell->SetColor(cell->Transparent() ? clWhite : clb_Color->Selected());
  cell->SetParentFont(cb_ParentFont->Checked());
  // The page's font is written just for a cell with its own font, and after the parent flag, which
  // this test reads.
  if (!cell->ParentFont())
    cell->SetFont(FFont.get());
  cell->SetWordWrap(cb_WordWrap->Checked());
  // Spacing has a meaning for wrapped text alone, so an unwrapped cell gets the flag cleared and
  // 0. A wrapped cell without user spacing still stores a number: the default that enableSpacing
  // put into the edit.
  if (cell->WordWrap()) {
    cell->SetZpdUserLineSpacing(cb_UserLineSpacing->Checked());
    cell->SetZpdLineSpacing(pce::TenthsOf(edt_LineSpacing));
  } else {
    cell->SetZpdUserLineSpacing(false);
    cell->SetZpdLineSpacing(0);
  }
  for (auto [controls, line] : {std::pair{&TopLine, cell->TopLine()}, std::pair{&BottomLine, cell->BottomLine()}}) {
    line->SetExists(controls->exists->Checked());
    line->SetColor(controls->color->Selected());
    line->SetWidth(pce::TenthsOf(controls->width));
    line->SetStyle(TPenStyle(std::max(0, controls->style->ItemIndex())));
  }
  cell->SetVLineState(TZpdCellVLineState(std::max(0, cb_VLineState->ItemIndex())));
}

// ---- background picture

TmdceCellImageFrame::TmdceCellImageFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), Picture(std::make_unique<TPicture>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  label(this, this, "lbl_BGImage", "تصوير زمينه", 6, 360);
  // The positions are cast to TZpdCellBGImageKind and compared with biData and biFix, so the order
  // of none, field and fixed picture must match that enum.
  cb_BGImage = list(this, this, "cb_BGImage", 6, 150, 200, {"ندارد", "يكي از فيلدهاي اطلاعات", "يك تصوير ثابت"});
  cb_BGImage->OnChange = [this](TObject* s) { cb_BGImageChange(s); };
  lbl_DataSetDef = label(this, this, "lbl_DataSetDef", "نوع محتواي تصوير", 34, 360);
  cb_DataSetDef = PlaceControl<TComboBox>(this, this, "cb_DataSetDef", 10, 34, 340, 22);
  cb_DataSetDef->SetStyle(csDropDownList);
  cb_DataSetDef->OnChange = [this](TObject* s) { cb_DataSetDefChange(s); };
  lbl_FieldName = label(this, this, "lbl_FieldName", SMDImageField, 62, 360);
  cb_FieldName = PlaceControl<TComboBox>(this, this, "cb_FieldName", 10, 62, 340, 22);
  cb_FieldName->SetStyle(csDropDownList);
  pnl_Image = PlaceControl<TPanel>(this, this, "pnl_Image", 200, 94, 270, 230);
  pnl_Image->SetBevelOuter(bvLowered);
  ptbx_Image = PlaceControl<TPaintBox>(this, pnl_Image, "ptbx_Image", 2, 2, 266, 226);
  ptbx_Image->OnPaint = [this](TObject* s) { ptbx_ImagePaint(s); };
  // Makes a button and binds it to a member function passed as a pointer, so the three picture
  // buttons share one piece of setup.
  auto button = [this](const char* name, const char* caption, int top, void (TmdceCellImageFrame::*h)(TObject*)) {
    auto* b = PlaceControl<TButton>(this, this, name, 40, top, 140, 26);
    b->SetCaption(u8(caption));
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  btn_Load = button("btn_Load", "خواندن از فايل", 94, &TmdceCellImageFrame::btn_LoadClick);
  btn_Clear = button("btn_Clear", "پاك كردن", 126, &TmdceCellImageFrame::btn_ClearClick);
  btn_EditPic = button("btn_EditPic", "ويرايش تصوير", 158, &TmdceCellImageFrame::btn_EditPicClick);
  cb_Center = check(this, this, "cb_Center", "چاپ تصوير در وسط", 334);
  cb_Stretch = check(this, this, "cb_Stretch", "تنظيم خودكار اندازه تصوير", 356);
  cb_Proportional = check(this, this, "cb_Proportional", "حفظ نسبت طول و عرض تصوير", 378);

  openDialog_ = Create<TOpenDialog>(this);
  // The file filter is built from the formats the Qt installation can read at run time, so it
  // varies with the image plugins present. With bmp and png it would read "All (*.bmp *.png)".
  QStringList patterns;
  for (const QByteArray& f : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(f);
  openDialog_->SetFilter(QStringLiteral("All (%1)").arg(patterns.join(QLatin1Char(' '))));
  openDialog_->SetDefaultExt(QStringLiteral("bmp"));
  // The file choice and the image editor are kept in callable members, so they can be replaced
  // without touching the click handlers. An empty path means that the user cancelled.
  ChooseFile = [this] {
    openDialog_->SetTitle(u8("انتخاب فايل حاوي تصوير"));
    return openDialog_->Execute(Widget()) ? openDialog_->FileName() : QString();
  };
  RunImageEditor = [](TPicture* picture) { return TImageEditor::Execute(picture, 0); };
}

TmdceCellImageFrame::~TmdceCellImageFrame() = default;

// Opens the controls that belong to the chosen kind: data set and field for biData, the picture
// and its buttons for biFix, and the placement boxes for both. It reads the combo and ignores its
// argument, so LoadFromComponent can call it with null.
void TmdceCellImageFrame::cb_BGImageChange(TObject*) {
  const int kind = cb_BGImage->ItemIndex();
  for (TControl* c : std::initializer_list<TControl*>{cb_DataSetDef, lbl_DataSetDef, cb_FieldName, lbl_FieldName})
    c->SetEnabled(kind == biData);
  // With at most one data set there is nothing to choose, so that combo stays closed even for a
  // field picture; the field combo remains open. This has to come after the loop that opened them.
  if (kind == biData && cb_DataSetDef->Items()->Count() <= 1) {
    cb_DataSetDef->SetEnabled(false);
    lbl_DataSetDef->SetEnabled(false);
  }
  for (TControl* c : std::initializer_list<TControl*>{pnl_Image, ptbx_Image, btn_Load, btn_Clear, btn_EditPic})
    c->SetEnabled(kind == biFix);
  for (TControl* c : std::initializer_list<TControl*>{cb_Center, cb_Stretch, cb_Proportional})
    c->SetEnabled(kind == biData || kind == biFix);
  // The paint handler draws a grey area for kinds other than a fixed picture, so a change of kind
  // needs a repaint.
  ptbx_Image->Invalidate();
}

// Refills the field combo with the image fields of the newly chosen data set; no field name is
// passed on, since the old one belonged to the former data set.
void TmdceCellImageFrame::cb_DataSetDefChange(TObject*) {
  FillFieldCombo(DataSetOfCombo(cb_DataSetDef), cb_FieldName, imageField, false, QString());
}

void TmdceCellImageFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  TDataSetDef* chosen = FillPrintDataSetCombo(this, cb_DataSetDef, lbl_DataSetDef, cell->BGIDataSetDef());
  // Filling the combo may settle on a data set other than the stored one. The cell is then
  // corrected during loading, before the user accepts anything, and the editor is told that the
  // component has changed.
  if (chosen != cell->BGIDataSetDef()) {
    cell->SetBGIDataSetDef(chosen);
    if (Editor)
      Editor->ComponentChangedOnLoad();
  }
  // Uses the data set that was settled on, not the one first stored, so the fields listed match
  // the data set combo.
  FillFieldCombo(chosen, cb_FieldName, imageField, true, cell->BGIFieldName());
  // The page works on its own picture: loading, clearing and editing act on this one, and the cell
  // receives it in SaveToComponent.
  Picture->Assign(cell->BGIPicture());
  cb_BGImage->SetItemIndex(int(cell->BGImageKind()));
  cb_Center->SetChecked(cell->BGICenter());
  cb_Stretch->SetChecked(cell->BGIStretch());
  cb_Proportional->SetChecked(cell->BGIProportional());
  cb_BGImageChange(nullptr);
}

// Checks that a field is chosen before the first write, so a refusal leaves the cell as it was.
// The exception text carries the caption of the field label.
void TmdceCellImageFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  const auto kind = TZpdCellBGImageKind(std::max(0, cb_BGImage->ItemIndex()));
  TDDField* field = FieldOfCombo(cb_FieldName);
  if (kind == biData && !field)
    throw Exception(u8(SExprNotSet).arg(lbl_FieldName->Caption()));
  cell->SetBGImageKind(kind);
  // The stored picture is emptied for every kind and filled again just for biFix, so a cell
  // changed from a fixed picture to a field or to none does not keep the old image data.
  cell->BGIPicture()->SetData(QByteArray());
  if (kind == biData) {
    cell->SetBGIDataSetDef(DataSetOfCombo(cb_DataSetDef));
    cell->SetBGIFieldName(field->FieldName);
    cell->SetBGIFieldDesc(field->Desc);
  } else if (kind == biFix) {
    cell->BGIPicture()->Assign(Picture.get());
  }
  cell->SetBGICenter(cb_Center->Checked());
  cell->SetBGIStretch(cb_Stretch->Checked());
  cell->SetBGIProportional(cb_Proportional->Checked());
}

void TmdceCellImageFrame::btn_LoadClick(TObject*) {
  const QString path = ChooseFile ? ChooseFile() : QString();
  if (path.isEmpty())
    return;
  // Raises for a file that does not read; the page keeps its picture.
  LoadPictureFile(Picture.get(), path);
  ptbx_Image->Invalidate();
}

// Empties the page's picture, after which the paint handler shows the "not assigned" text instead
// of an image.
void TmdceCellImageFrame::btn_ClearClick(TObject*) {
  Picture->SetData(QByteArray());
  ptbx_Image->Invalidate();
}

void TmdceCellImageFrame::btn_EditPicClick(TObject*) {
  if (RunImageEditor && RunImageEditor(Picture.get())) {
    // Written out and read back, so that it takes the edited form.
    Picture->SetData(Picture->Data());
    ptbx_Image->Invalidate();
  }
}

// Draws one of three states: grey when the background is not a fixed picture, white with a text
// when it is but no image is set, and otherwise the image placed by ImagePreviewRect from the
// sizes of the image and the box.
void TmdceCellImageFrame::ptbx_ImagePaint(TObject*) {
  // Without a canvas there is nothing to draw on, so the handler leaves at once.
  QPainter* p = ptbx_Image->Canvas();
  if (!p)
    return;
  const QRect box(0, 0, ptbx_Image->Width(), ptbx_Image->Height());
  if (cb_BGImage->ItemIndex() != biFix) {
    p->fillRect(box, QColor(192, 192, 192));
    return;
  }
  p->fillRect(box, Qt::white);
  const QImage& image = Picture->Image();
  if (image.isNull()) {
    p->setPen(Qt::black);
    p->drawText(box, Qt::AlignCenter, u8(SCompEditNotAssigned));
    return;
  }
  p->drawImage(ImagePreviewRect(image.size(), box.size()), image);
}

// ---- content

VIVUR_DEFINE_CLASS(TmdceCellContentFrame, TceFrame, nullptr, [](auto& b) {
  b.Method("cb_ContentKindChange", &TmdceCellContentFrame::cb_ContentKindChange);
  b.Method("cb_FieldNameChange", &TmdceCellContentFrame::cb_FieldNameChange);
})

namespace {

// Base for one row of the content page. The panels are docked to the top, so the page can show or
// hide whole rows and the visible ones close up.
TPanel* contentPanel(TComponent* owner, TWinControl* parent, const char* name, int height) {
  auto* p = PlaceControl<TPanel>(owner, parent, name, 0, 0, 480, height);
  p->SetAlign(alTop);
  p->SetBevelOuter(bvNone);
  return p;
}

// The relations under which a field's value counts as an amount; the format page then offers the
// currency format in place of the digit count.
bool amountRelation(TUnitRelation r) { return r == urMainCurrBased || r == urOtherCurrBased || r == urUnitBased; }

// A blank cell of a sub-detail row, or of a child of one, starts as a field.
bool detailRow(const TZpdRow* row) {
  // Follows child bands up to the band they belong to: a child of a child of a sub-detail row
  // gives true, a child of a header gives false. The limit of 256 steps ends the walk if child
  // bands refer to each other in a circle.
  for (int guard = 0; row && guard < 256; ++guard) {
    if (row->BandType() == btSubDet)
      return true;
    if (row->BandType() != btChild || !row->Model())
      return false;
    row = row->Model()->FindRow(row->RelatedBandName());
  }
  return false;
}

}  // namespace

TmdceCellContentFrame::TmdceCellContentFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor),
      FExprVars(std::make_unique<TZpdExprVars>()),
      FMemoVars(std::make_unique<TZpdMemoVars>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 520);
  auto* top = contentPanel(this, this, "pnl_ContentKind", 30);
  label(this, top, "lbl_ContentKind", "محتوي سلول", 4, 360);
  // The position becomes kind_ and is cast to TZpdCellContentKind on saving, so the seven texts
  // must keep the order of the ck constants.
  cb_ContentKind = list(this, top, "cb_ContentKind", 4, 10, 340,
                        {"عبارت ثابت", "شماره رديف گزارش چاپي", "يك فيلد", "فرمول", "تركيب متني چند فيلد",
                         "يك فيلد Rich Text", "مشخصات يا اطلاعات عمومي گزارش"});
  cb_ContentKind->OnChange = [this](TObject* s) { cb_ContentKindChange(s); };
  // Builds a labelled combo on a panel of its own, and hands back the panel and label through the
  // reference arguments so that the page can hide or disable them later. Callers with no later use
  // for the label pass a throwaway pointer.
  auto row = [this](const char* panel, const char* labelName, const char* caption, const char* comboName, TPanel*& pnl,
                    TLabel*& lbl) {
    pnl = contentPanel(this, this, panel, 28);
    lbl = label(this, pnl, labelName, caption, 3, 360);
    auto* c = PlaceControl<TComboBox>(this, pnl, comboName, 10, 3, 340, 22);
    c->SetStyle(csDropDownList);
    return c;
  };
  cb_ContentId = row("pnl_ContentId", "lbl_ContentId", "نوع محتوي", "cb_ContentId", pnl_ContentId, lbl_ContentId);
  cb_ContentId->OnChange = [this](TObject* s) { cb_ContentIdChange(s); };
  cb_VDataSetDef =
      row("pnl_VDataSetDef", "lbl_VDataSetDef", "سطرهاي", "cb_VDataSetDef", pnl_VDataSetDef, lbl_VDataSetDef);
  cb_DataSetDef = row("pnl_DataSetDef", "lbl_DataSetDef", "نوع محتوي", "cb_DataSetDef", pnl_DataSetDef, lbl_DataSetDef);
  cb_DataSetDef->OnChange = [this](TObject* s) { cb_DataSetDefChange(s); };
  cb_FieldName = row("pnl_FieldName", "lbl_FieldName", "فيلد محتوي", "cb_FieldName", pnl_FieldName, lbl_FieldName);
  cb_FieldName->OnChange = [this](TObject* s) { cb_FieldNameChange(s); };
  TLabel* unused = nullptr;
  cb_AggOp = row("pnl_AggOp", "lbl_AggOp", "عمليات تجمعي", "cb_AggOp", pnl_AggOp, unused);
  cb_AggOp->OnChange = [this](TObject* s) { cb_AggOpChange(s); };
  cb_ExprDSD = row("pnl_ExprDSD", "lbl_ExprDSD", "محاسبه برروي", "cb_ExprDSD", pnl_ExprDSD, lbl_ExprDSD);
  pnl_UseInMovingSum = contentPanel(this, this, "pnl_UseInMovingSum", 24);
  cb_UseInMovingSum = check(this, pnl_UseInMovingSum, "cb_UseInMovingSum", "در جمع منقول بين صفحات چاپ شود", 2);
  cb_UseInMovingSum->OnClick = [this](TObject* s) { cb_UseInMovingSumClick(s); };
  cb_ResetAfterPrint = row("pnl_Reset", "lbl_ResetAfterPrint", "حاصل محاسبات", "cb_ResetAfterPrint", pnl_Reset, unused);
  // The positions stand for two flags of the cell: 0 clears both, 1 is ResetAfterPrint and 2 is
  // GroupContexted.
  for (const char* i : {"در كل گزارش حفظ شود", "پس از هر بار چاپ صفر شود", "در هر گروه جديد صفر شود"})
    cb_ResetAfterPrint->Items()->Add(u8(i));
  pnl_Expr = contentPanel(this, this, "pnl_Expr", 330);
  TheExprFrame = MakeControl<TExprBuilderFrame>(this, pnl_Expr, QStringLiteral("TheExprFrame"));
  TheExprFrame->SetAlign(alTop);
  ExprVarsFrame = MakeControl<TExprVarsCDSFrame>(this, pnl_Expr, QStringLiteral("ExprVarsFrame"));
  ExprVarsFrame->SetAlign(alClient);
  pnl_FixCap = contentPanel(this, this, "pnl_FixCap", 64);
  label(this, pnl_FixCap, "lbl_FixCap", "عبارت ثابت", 4, 360);
  mem_FixCap = PlaceControl<TMemo>(this, pnl_FixCap, "mem_FixCap", 10, 4, 340, 56);
  mem_FixCap->OnChange = [this](TObject* s) { mem_FixCapChange(s); };
  cb_OrvAppCtrl = row("pnl_OrvAppCtrl", "lbl_OrvAppCtrl", "کنترل ظهور", "cb_OrvAppCtrl", pnl_OrvAppCtrl, unused);
  for (const char* i :
       {"همواره چاپ شود", "اگر محتوی صفر یا \"خالی\" باشد، محتوی و عبارت ثابت چاپ نشوند",
        "اگر محتوی صفر یا \"خالی\" باشد، فقط عبارت ثابت چاپ شود", "اگر محتوی وجود داشته باشد، فقط عبارت ثابت چاپ شود"})
    cb_OrvAppCtrl->Items()->Add(u8(i));
  pnl_Memo = contentPanel(this, this, "pnl_Memo", 200);
  cb_RemoveEmptyLines = check(this, pnl_Memo, "cb_RemoveEmptyLines", "سطرهاي خالي از متن نهايي حذف شوند", 2);
  cb_RemoveEmptyLines->SetAlign(alBottom);
  MemoVarsFrame = MakeControl<TMemoVarsCDSFrame>(this, pnl_Memo, QStringLiteral("MemoVarsFrame"));
  MemoVarsFrame->SetAlign(alClient);
}

// Freed, the frame frees its controls here, before its destructor runs:
// the variable frames let go of the collections first.
void TmdceCellContentFrame::DestroyingHook() {
  if (ExprVarsFrame) ExprVarsFrame->Collection = nullptr;
  if (MemoVarsFrame) MemoVarsFrame->Collection = nullptr;
  ExprVarsFrame = nullptr;
  MemoVarsFrame = nullptr;
  TceFrame::DestroyingHook();
}

// Covers a destruction in which DestroyingHook has not run. After the hook both pointers are null,
// so this does nothing and does not reach frames that are already gone.
TmdceCellContentFrame::~TmdceCellContentFrame() {
  if (ExprVarsFrame) ExprVarsFrame->Collection = nullptr;
  if (MemoVarsFrame) MemoVarsFrame->Collection = nullptr;
}

// A page with no cell loaded, or a cell without a row, counts as a header and gives false.
// LoadFromComponent must therefore set cell_ before it asks.
bool TmdceCellContentFrame::InFooter() const {
  const TZpdMetaDataBandType t = cell_ && cell_->Row() ? cell_->Row()->BandType() : btHdr;
  return t == btFtr || t == btGrpFtr;
}

// Finds the format page by its interface among the editor's pages, so this page needs no knowledge
// of the concrete class. The result is null without an editor or without such a page, and callers
// check for that.
IMDFormatPage* TmdceCellContentFrame::formatPage() const {
  if (!Editor)
    return nullptr;
  for (TceFrame* page : Editor->Pages)
    if (auto* f = dynamic_cast<IMDFormatPage*>(page))
      return f;
  return nullptr;
}

void TmdceCellContentFrame::askWordWrap() {
  if (!Editor)
    return;
  if (auto* visual = static_cast<TmdceCellVisualFrame*>(Editor->FindPage(TmdceCellVisualFrame::StaticClassInfo())))
    visual->AskWordWrap();
}

// Lists the fields that fit the content kind. Free and print-only fields qualify; of these, the
// rich text kind takes rich text blobs, and other kinds take everything except blobs and binary
// data. The given name is the field to select.
void TmdceCellContentFrame::fillFields(int kind, const QString& fieldName) {
  const bool rich = kind == ckRichTextField;
  FillFieldCombo(
      DataSetOfCombo(cb_DataSetDef), cb_FieldName,
      [rich](TDDField* f) {
        if (f->UsageCtrl != ducFree && f->UsageCtrl != ducPrnOnly)
          return false;
        const TDDFieldDataType t = f->DataType();
        return rich ? t == dftBlob && f->BlobType == dbtRichText : t != dftBlob && t != dftBinary;
      },
      true, fieldName);
}

void TmdceCellContentFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  cell_ = cell;
  // While this is false the handlers ask no word wrap question and do not refill the field list.
  // It becomes true at the very end, so later changes count as the user's.
  loaded_ = false;
  // 1
  TheExprFrame->OnAmountClick = [this] { AmountClick(); };
  // Reads the page's variable collection each time it is called, so names added or removed during
  // editing are seen by the expression frame.
  TheExprFrame->VarNames = [this] {
    QStringList names;
    for (int i = 0; i < FExprVars->Count(); ++i)
      names << FExprVars->Items(i)->IdStr();
    return names;
  };
  // 2
  int kind = int(cell->CellContentKind());
  // An empty fixed text in a detail row is shown as a field, the likelier choice there. This
  // changes the page alone; the cell keeps its kind until it is saved.
  if (kind == ckFixStr && cell->FixCap().isEmpty() && detailRow(cell->Row()))
    kind = ckField;
  // 3
  TDataSetDef* chosen = FillPrintDataSetCombo(this, cb_DataSetDef, lbl_DataSetDef, cell->DataSetDef());
  // As on the picture page, a data set that differs from the stored one is written to the cell at
  // once and reported to the editor, so the combos filled below start from the corrected choice.
  if (chosen != cell->DataSetDef()) {
    cell->SetDataSetDef(chosen);
    if (Editor)
      Editor->ComponentChangedOnLoad();
  }
  // 4
  TStrings* items = cb_ContentId->Items();
  FillPrintContents(GetDataDef(), items);
  FillPrintDataSetCombo(this, cb_VDataSetDef, lbl_VDataSetDef, chosen);
  // Looks for the stored content id from position 1 on, because position 0 means that nothing is
  // chosen. An id that is not in the list falls back to that position.
  int at = 0;
  for (int i = 1; i < items->Count() && at == 0; ++i)
    if (auto* v = dynamic_cast<TVirtualField*>(items->Objects(i)); v && v->ContentId == cell->ContentId())
      at = i;
  cb_ContentId->SetItemIndex(at);
  // 5
  fillFields(kind, cell->FieldName());
  // 6, 7: a moving sum only in footers; elsewhere the page shows none and
  // the cell loses it only when the editor is accepted.
  cb_AggOp->Items()->Clear();
  for (const char* i : {"ندارد (خود فيلد چاپ شود)", "جمع", "تعداد", "ميانگين", "بيشترين", "كمترين", "جمع منقول"})
    cb_AggOp->Items()->Add(u8(i));
  // The moving sum is the last text, so removing it leaves the positions of the other operations
  // unchanged and they can still be cast to the enum.
  if (!InFooter())
    cb_AggOp->Items()->Delete(paoMovingSum);
  const int op = int(cell->AggOp());
  // Outside footers the list has six items, so a stored moving sum has no position and is shown as
  // none.
  cb_AggOp->SetItemIndex(op < cb_AggOp->Items()->Count() ? op : int(paoNone));
  FillPrintDataSetCombo(this, cb_ExprDSD, lbl_ExprDSD, chosen);
  // 8, 9
  cb_UseInMovingSum->SetEnabled(InFooter());
  cb_UseInMovingSum->SetChecked(InFooter() && cell->UseInMovingSum());
  // If both flags were set, ResetAfterPrint would win. On saving at most one of the two is written
  // as true.
  cb_ResetAfterPrint->SetItemIndex(cell->ResetAfterPrint() ? 1 : cell->GroupContexted() ? 2 : 0);
  // 10, 11
  FExprVars->Assign(cell->ExprVars());
  // The variable frame edits the page's collection, not the cell's, so changes reach the cell
  // through SaveToComponent alone. The memo variables below work the same way.
  ExprVarsFrame->LoadVars(FExprVars.get(), Editor);
  TheExprFrame->SetExprText(cell->Expression());
  TheExprFrame->SetAmountFlag(cell->UnitRelation() != urNone);
  mem_FixCap->SetText(cell->FixCap());
  cb_OrvAppCtrl->SetItemIndex(int(cell->OrvAppCtrl()));
  FMemoVars->Assign(cell->MemoVars());
  MemoVarsFrame->LoadVars(FMemoVars.get(), Editor);
  cb_RemoveEmptyLines->SetChecked(cell->RemoveEmptyLines());
  // 12
  kind_ = kind;
  cb_ContentKind->SetItemIndex(kind);
  // Called directly to set up the visible panels and the format page. As kind_ was set just
  // before, the handler sees no change of kind and keeps the field selected above.
  cb_ContentKindChange(nullptr);
  loaded_ = true;
}

// Sets up the page for the chosen kind: it shows the matching panels, tells the format page the
// value type and then runs the handlers of the dependent controls. kind_ has to be set before
// those calls, because they test it and return early for kinds that are not theirs.
void TmdceCellContentFrame::cb_ContentKindChange(TObject*) {
  const int previous = kind_;
  const int k = std::max(0, cb_ContentKind->ItemIndex());
  kind_ = k;
  pnl_ContentId->SetVisible(k == ckVField);
  pnl_VDataSetDef->SetVisible(k == ckVField);
  pnl_DataSetDef->SetVisible(k == ckField || k == ckRichTextField);
  pnl_FieldName->SetVisible(k == ckField || k == ckRichTextField);
  pnl_AggOp->SetVisible(k == ckField);
  pnl_ExprDSD->SetVisible(k == ckExpr);
  pnl_UseInMovingSum->SetVisible(k == ckExpr);
  pnl_Reset->SetVisible(k == ckField || k == ckExpr);
  pnl_Expr->SetVisible(k == ckExpr);
  pnl_FixCap->SetVisible(k == ckFixStr || k == ckField || k == ckExpr || k == ckExprMemo || k == ckVField);
  pnl_OrvAppCtrl->SetVisible(k == ckField || k == ckExpr || k == ckVField);
  pnl_Memo->SetVisible(k == ckExprMemo);
  IMDFormatPage* format = formatPage();
  // These kinds have a fixed value type: texts are strings and the row number is an integer. The
  // types of fields, contents and expressions are reported further down.
  if (format && (k == ckFixStr || k == ckExprMemo || k == ckRichTextField))
    format->SetContentType(dftString, false, false);
  else if (format && k == ckOrder)
    format->SetContentType(dftInteger, false, false);
  if (loaded_ && k == ckExprMemo)
    askWordWrap();
  // The plain and rich text kinds share one combo but list different fields, so changing directly
  // between them refills it without a field name.
  if (loaded_ && ((previous == ckField && k == ckRichTextField) || (previous == ckRichTextField && k == ckField)))
    fillFields(k, QString());
  // Every kind reports the current field again (the dialog's pages follow it).
  cb_FieldNameChange(nullptr);
  if (k == ckVField)
    cb_ContentIdChange(nullptr);
  cb_AggOpChange(nullptr);
  cb_UseInMovingSumClick(nullptr);
  // An expression counts as a floating number, or as an amount if its flag is set. byUser is
  // false, so merely switching to this kind does not tick the thousands separator.
  if (k == ckExpr && format)
    format->SetContentType(dftFloat, TheExprFrame->GetAmountFlag(), false);
}

// Tells the editor which field is current, whatever the kind, and then passes the type to the
// format page if the cell prints a plain field. A null sender marks a call from the code, not from
// the user; the format page ticks the thousands separator just for the latter.
void TmdceCellContentFrame::cb_FieldNameChange(TObject* sender) {
  TDDField* field = FieldOfCombo(cb_FieldName);
  if (Editor)
    Editor->CellFieldChanged(field);
  if (kind_ != ckField)
    return;
  if (IMDFormatPage* format = formatPage())
    format->SetContentType(field ? field->DataType() : dftString, field && amountRelation(field->UnitRelation()),
                           sender != nullptr);
}

// Offers the fields of the new data set and starts at the first position. The change is passed on
// with a null sender, as the field was not picked by the user.
void TmdceCellContentFrame::cb_DataSetDefChange(TObject*) {
  fillFields(kind_, QString());
  cb_FieldName->SetItemIndex(0);
  cb_FieldNameChange(nullptr);
}

void TmdceCellContentFrame::cb_AggOpChange(TObject*) {
  if (kind_ != ckField)
    return;
  const int op = cb_AggOp->ItemIndex();
  // Choosing when to reset makes sense for running results alone: a plain field has none, and a
  // moving sum must carry on across pages.
  cb_ResetAfterPrint->SetEnabled(op > paoNone && op != paoMovingSum);
  if (IMDFormatPage* format = formatPage())
    format->SetMovingSumCell(op == paoMovingSum);
}

// For expressions this box plays the part that the moving sum operation plays for fields: it
// closes the reset choice and tells the format page that the cell is itself a moving sum.
void TmdceCellContentFrame::cb_UseInMovingSumClick(TObject*) {
  if (kind_ != ckExpr)
    return;
  cb_ResetAfterPrint->SetEnabled(!cb_UseInMovingSum->Checked());
  if (IMDFormatPage* format = formatPage())
    format->SetMovingSumCell(cb_UseInMovingSum->Checked());
}

void TmdceCellContentFrame::AmountClick() {
  if (kind_ != ckExpr)
    return;
  // The user changed the amount flag himself, so this is reported as a user action, unlike the
  // call made when the kind changes.
  if (IMDFormatPage* format = formatPage())
    format->SetContentType(dftFloat, TheExprFrame->GetAmountFlag(), true);
}

void TmdceCellContentFrame::cb_ContentIdChange(TObject* sender) {
  const int i = cb_ContentId->ItemIndex();
  auto* content = i > 0 ? dynamic_cast<TVirtualField*>(cb_ContentId->Items()->Objects(i)) : nullptr;
  // Just the row number and row count contents refer to the rows of a data set, so the data set
  // choice is opened for these two, and only if the list holds more than one item.
  const bool rows = GetDataDef() && content &&
                    (content->ContentId == RowNumberContentId || content->ContentId == RowCountPrnContentId);
  cb_VDataSetDef->SetEnabled(rows && cb_VDataSetDef->Items()->Count() > 1);
  lbl_VDataSetDef->SetEnabled(rows);
  if (IMDFormatPage* format = formatPage())
    format->SetContentType(content ? content->DataType() : dftString, content && content->MainCurrBased,
                           sender != nullptr);
}

// Offers word wrap once when the fixed text grows beyond one line. A line break after the first
// line is not enough: "A" followed by an empty line asks nothing, while "A" and "B" do, as do
// three lines of any content.
void TmdceCellContentFrame::mem_FixCapChange(TObject*) {
  if (!loaded_ || askedWrap_)
    return;
  TStrings* lines = mem_FixCap->Lines();
  const int n = lines->Count();
  if (n > 2 || (n == 2 && !lines->Strings(1).isEmpty())) {
    // Set before the question, so a further change of the text while the message is open, or
    // later, does not ask again.
    askedWrap_ = true;
    askWordWrap();
  }
}

// Handles keys while the expression's pick list is open and no modifier is held. Enter (13) is
// turned into a space (32) for the caller to go on with. Escape (27) closes the list, returns the
// focus to the expression and sets the key to 0, so that nothing is left for the caller to act on.
void TmdceCellContentFrame::HandleShortCut(quint16& key, TShiftState shift) {
  if (!pnl_Expr->Visible() || !TheExprFrame->PickListShown() || shift != 0)
    return;
  if (key == 13) {
    key = 32;
  } else if (key == 27) {
    TheExprFrame->HidePickList();
    if (TheExprFrame->re_Expr->CanFocus())
      TheExprFrame->re_Expr->SetFocus();
    key = 0;
  }
}

void TmdceCellContentFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  // Saves just to the cell that was loaded, because kind_, the lists and the footer rules on this
  // page were worked out for that one.
  if (!cell || cell != cell_)
    return;
  const int k = kind_;
  TDDField* field = FieldOfCombo(cb_FieldName);
  TVirtualField* content = nullptr;
  // Every refusal before the first write.
  if (k == ckVField) {
    const int i = cb_ContentId->ItemIndex();
    content = i > 0 ? dynamic_cast<TVirtualField*>(cb_ContentId->Items()->Objects(i)) : nullptr;
    // A missing content is allowed if the user confirms it. No, Cancel or closing the message ends
    // the save through Abort, with the cell still unchanged.
    if (!content &&
        ShowMessageDlg(u8(SContentNotSet).arg(lbl_ContentId->Caption()) + QLatin1Char(' ') + u8(SContentConfirm),
                       mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) != mrYes)
      Abort();
  }
  if ((k == ckField || k == ckRichTextField) && !field)
    throw Exception(u8(SContentNotSet).arg(lbl_FieldName->Caption()));
  if (k == ckVField) {
    // A confirmed empty choice is stored as id 0 with the "not assigned" text as its name; loading
    // then finds no match and shows position 0 again.
    cell->SetContentId(content ? content->ContentId : 0);
    cell->SetContentName(content ? content->Desc : u8(SCompEditNotAssigned));
    // The content, field and expression kinds have separate data set combos but write to the same
    // property of the cell, so the combo has to be picked by kind. Other kinds leave the stored
    // data set alone.
    cell->SetDataSetDef(DataSetOfCombo(cb_VDataSetDef));
  }
  if (k == ckField || k == ckRichTextField) {
    cell->SetDataSetDef(DataSetOfCombo(cb_DataSetDef));
    cell->SetFieldName(field->FieldName);
    cell->SetFieldDesc(field->Desc);
  }
  cell->SetCellContentKind(TZpdCellContentKind(k));
  cell->SetAggOp(TZpdMDAggOp(std::max(0, cb_AggOp->ItemIndex())));
  if (k == ckExpr)
    cell->SetDataSetDef(DataSetOfCombo(cb_ExprDSD));
  cell->SetUseInMovingSum(cb_UseInMovingSum->Checked());
  cell->SetResetAfterPrint(cb_ResetAfterPrint->ItemIndex() == 1);
  cell->SetGroupContexted(cb_ResetAfterPrint->ItemIndex() == 2);
  // Expression, variables, fixed text and memo settings are stored whatever the kind is, so they
  // are there again if the user later returns to the kind that uses them.
  cell->ExprVars()->Assign(FExprVars.get());
  cell->SetExpression(TheExprFrame->GetExprText());
  cell->SetUnitRelation(TheExprFrame->GetAmountFlag() ? urMainCurrBased : urNone);
  // Lines are joined with a carriage return and line feed, so "A" and "B" are stored as "A\r\nB"
  // with no break after the last line.
  cell->SetFixCap(mem_FixCap->Lines()->ToStringList().join(QStringLiteral("\r\n")));
  cell->SetOrvAppCtrl(TOrvAppCtrl(std::max(0, cb_OrvAppCtrl->ItemIndex())));
  cell->MemoVars()->Assign(FMemoVars.get());
  cell->SetRemoveEmptyLines(cb_RemoveEmptyLines->Checked());
}

// ---- format

VIVUR_DEFINE_CLASS(TmdceCellFormatFrame, TceFrame, nullptr, [](auto&) {})

TmdceCellFormatFrame::TmdceCellFormatFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 470);
  label(this, this, "lbl_DigitCount", "تعداد ارقام اعشار", 4, 360);
  edt_DigitCount = PlaceControl<TZfdNumEdit>(this, this, "edt_DigitCount", 300, 4, 50, 22);
  edt_DigitCount->SetFracCount(0);
  cb_CommaSep = check(this, this, "cb_CommaSep", "درج كاما در بين ارقام", 4, 10, 200);
  cb_OmitDecZeros = check(this, this, "cb_OmitDecZeros", "حذف صفرهاي اعشار", 30, 10, 200);
  label(this, this, "lbl_NumToText", "تبديل به متن", 58, 360);
  cb_NumToText = list(
      this, this, "cb_NumToText", 58, 150, 200,
      {"انجام نشود", "فارسي يا لاتين (مطابق جهت محتوي)", "فارسي", "لاتين", "ابجد", "رومي", "عبارات صفر | مثبت | منفي"});
  label(this, this, "lbl_DigitShape", "شكل ارقام", 86, 360);
  cb_DigitShape = list(this, this, "cb_DigitShape", 86, 150, 200, {"خنثي (مطابق جهت محتوي)", "فارسي", "لاتين"});
  label(this, this, "lbl_ZeroValue", "عبارت متناظر با صفر", 114, 360);
  edt_ZeroValue = PlaceControl<TEdit>(this, this, "edt_ZeroValue", 150, 114, 200, 22);
  label(this, this, "lbl_NegativeNum", "اعداد منفي", 142, 360);
  cb_NegativeNum =
      list(this, this, "cb_NegativeNum", 142, 150, 200, {"با پرانتز", "با علامت منها", "چاپ نشوند", "بصورت قدرمطلق"});
  label(this, this, "lbl_CurrFormat", "چاپ واحد", 170, 360);
  cb_CurrFormat = list(this, this, "cb_CurrFormat", 170, 150, 200,
                       {"انجام نشود", "بعد از  مبلغ (مثل 250ريال)", "قبل از مبلغ (مثل ريال250)",
                        "بعد از مبلغ با فاصله (مثل 250   ريال)", "قبل از مبلغ با فاصله (مثل ريال   250)"});
  gb_DateFormat = PlaceControl<TGroupBox>(this, this, "gb_DateFormat", 4, 198, 472, 130);
  gb_DateFormat->SetCaption(u8("چاپ تاريخ"));
  label(this, gb_DateFormat, "lbl_DateFormat", "فرمت چاپ", 20, 360);
  cb_DateFormat = PlaceControl<TComboBox>(this, gb_DateFormat, "cb_DateFormat", 10, 20, 340, 22);
  cb_DateFormat->SetStyle(csDropDownList);
  cb_DateFormat->OnChange = [this](TObject* s) { cb_DateFormatChange(s); };
  lbl_CustomFormat = label(this, gb_DateFormat, "lbl_CustomFormat", "فرمت دلخواه", 48, 360);
  edt_CustomFormat = PlaceControl<TEdit>(this, gb_DateFormat, "edt_CustomFormat", 130, 48, 220, 22);
  // Keeps the custom text for the current mode and rebuilds the list, whose last item shows a
  // sample of it. Rebuilding clears the items, so the position is saved and set again; the number
  // of items does not change with the text, so it still points at the same format.
  edt_CustomFormat->OnChange = [this](TObject*) {
    custom_[mode_] = edt_CustomFormat->GetText();
    const int keep = cb_DateFormat->ItemIndex();
    FillDateFormats();
    cb_DateFormat->SetItemIndex(keep);
  };
  btn_FormatBuilder = PlaceControl<TButton>(this, gb_DateFormat, "btn_FormatBuilder", 10, 48, 110, 24);
  btn_FormatBuilder->SetCaption(u8("ابزار ساخت فرمت"));
  btn_FormatBuilder->OnClick = [this](TObject* s) { btn_FormatBuilderClick(s); };
  cb_LatinDate = check(this, gb_DateFormat, "cb_LatinDate", "چاپ تاريخ به صورت ميلادي و لاتين", 80);
  // The samples in the list depend on this box, so they are built again with the same position
  // selected.
  cb_LatinDate->OnClick = [this](TObject*) {
    const int keep = cb_DateFormat->ItemIndex();
    FillDateFormats();
    cb_DateFormat->SetItemIndex(keep);
  };
  gb_MovingSum = PlaceControl<TGroupBox>(this, this, "gb_MovingSum", 4, 334, 472, 110);
  gb_MovingSum->SetCaption(u8("جمع منقول"));
  cb_UsedForMovingSumStr =
      check(this, gb_MovingSum, "cb_UsedForMovingSumStr", "عبارتهاي \"جمع منقول\" در اين ستون درج شوند", 18);
  cb_UsedForMovingSumStr->OnClick = [this](TObject*) { enableMovingSum(); };
  label(this, gb_MovingSum, "lbl_HdrMovingSumStr", "عبارت مندرج در سرنويس گزارش", 44, 290, 170);
  edt_HdrMovingSumStr = PlaceControl<TEdit>(this, gb_MovingSum, "edt_HdrMovingSumStr", 10, 44, 270, 22);
  label(this, gb_MovingSum, "lbl_FtrMovingSumStr", "عبارت مندرج در پانويس گزارش", 72, 290, 170);
  edt_FtrMovingSumStr = PlaceControl<TEdit>(this, gb_MovingSum, "edt_FtrMovingSumStr", 10, 72, 270, 22);
  // Runs the format tool as a modal dialog and returns its text, or an empty string if it was not
  // accepted. The text is fetched before the dialog is freed.
  RunFormatTool = [this](bool latin, int mode, const QString& text) {
    auto* tool = Create<TDateFormatToolDlg>(nullptr);
    tool->Setup(latin, TZfdDateTimeState(mode), text);
    const QString result = tool->ShowModal() == mrOk ? tool->edt_Format->GetText() : QString();
    tool->Free();
    return result;
  };
}

// The ready-made formats of a mode. Their order is fixed: 0 is the short default, 1 the long
// default, and the position in this list is also the position in the combo. An unknown mode gives
// an empty list.
QStringList TmdceCellFormatFrame::Formats(int mode) {
  const QStringList dates = {QStringLiteral("ddddd"),        QStringLiteral("dddddd"),
                             QStringLiteral("yy/mm/dd"),     QStringLiteral("mm/dd/yyyy"),
                             QStringLiteral("mm/dd/yy"),     QStringLiteral("dd/mm/yy"),
                             QStringLiteral("ddd d mmm yy"), QStringLiteral("dddd d mmmm yyyy"),
                             QStringLiteral("ddd yy/mm/dd"), QStringLiteral("mmm d \",\" yyyy")};
  switch (mode) {
    case dtsDate: return dates;
    case dtsDateTime: {
      QStringList out;
      // Date and time formats are derived from the dates by adding a quoted dash and a time part.
      // Position 1, the long default, gets the long time tt and the others the short t, so
      // yy/mm/dd becomes yy/mm/dd" - "t.
      for (int i = 0; i < dates.size(); ++i)
        out << dates[i] + (i == 1 ? QStringLiteral("\" - \"tt") : QStringLiteral("\" - \"t"));
      return out;
    }
    case dtsTime:
      return {QStringLiteral("t"), QStringLiteral("tt"), QStringLiteral("h:n ampm"), QStringLiteral("h:n:s")};
    default: return {};
  }
}

// Fills the combo with samples of the current moment in place of the raw formats, followed by one
// item for the custom format. The date mode thus has 10 formats at 0 to 9 and the custom item at
// 10. The combo loses its selection, which callers have to set again.
void TmdceCellFormatFrame::FillDateFormats() {
  const bool latin = cb_LatinDate->Checked();
  TStrings* items = cb_DateFormat->Items();
  items->Clear();
  const QStringList formats = Formats(mode_);
  for (int i = 0; i < formats.size(); ++i) {
    QString sample;
    FormatNowSample(formats[i], latin, sample);
    if (i == 0)
      sample = u8("پيش فرض - كوتاه: ") + sample;
    else if (i == 1)
      sample = u8("پيش فرض - بلند: ") + sample;
    items->Add(sample);
  }
  QString last = u8("استفاده از فرمت دلخواه");
  // The custom item shows a sample once a text has been entered for this mode; until then it has
  // just its caption.
  if (!custom_[mode_].isEmpty()) {
    QString sample;
    FormatNowSample(custom_[mode_], latin, sample);
    last += QStringLiteral(": ") + sample;
  }
  items->Add(last);
  const TBiDiMode dir = latin ? bdLeftToRight : bdRightToLeft;
  cb_DateFormat->SetBiDiMode(dir);
  edt_CustomFormat->SetBiDiMode(dir);
}

// Opens the custom format controls when the last item is chosen, and remembers the position for
// the current mode so that it returns when the mode does. Mode 0 means no date or time, and
// nothing is remembered for it.
void TmdceCellFormatFrame::cb_DateFormatChange(TObject*) {
  const bool customChosen = mode_ != 0 && cb_DateFormat->ItemIndex() == cb_DateFormat->Items()->Count() - 1;
  edt_CustomFormat->SetEnabled(customChosen);
  lbl_CustomFormat->SetEnabled(customChosen);
  btn_FormatBuilder->SetEnabled(customChosen);
  if (mode_ != 0)
    item_[mode_] = cb_DateFormat->ItemIndex();
}

void TmdceCellFormatFrame::btn_FormatBuilderClick(TObject*) {
  if (!RunFormatTool)
    return;
  const QString text = RunFormatTool(cb_LatinDate->Checked(), mode_, edt_CustomFormat->GetText());
  // An empty result stands for a cancelled tool and keeps the present text. Otherwise setting the
  // text leads to the edit's change handler, which stores it and updates the samples.
  if (!text.isEmpty())
    edt_CustomFormat->SetText(text);
}

// Keeps the position and custom text of the mode being left, so a user who moves from a date to a
// time field and back finds his choice again.
void TmdceCellFormatFrame::rememberMode() {
  if (mode_ != 0) {
    item_[mode_] = cb_DateFormat->ItemIndex();
    custom_[mode_] = edt_CustomFormat->GetText();
  }
}

// Fits the page to the type of value the content page reports: it opens the options that apply and
// switches the date group to the mode of the type. The amount flag swaps the digit count for the
// currency format, and byUser tells a user's choice from a load.
void TmdceCellFormatFrame::SetContentType(TDDFieldDataType t, bool amount, bool byUser) {
  const bool numeric = t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
  const bool decimal = t == dftCurrency || t == dftBCD || t == dftFloat;
  for (TControl* c : std::initializer_list<TControl*>{cb_CommaSep, edt_ZeroValue, cb_NegativeNum, cb_NumToText})
    c->SetEnabled(numeric);
  cb_OmitDecZeros->SetEnabled(decimal);
  // A decimal value picked by the user gets the thousands separator by default. On loading the box
  // must keep the state stored in the cell.
  if (decimal && byUser)
    cb_CommaSep->SetChecked(true);
  cb_DigitShape->SetEnabled(numeric || t == dftCode);
  edt_DigitCount->SetEnabled(decimal && !amount);
  cb_CurrFormat->SetEnabled(decimal && amount);
  struct ModeText {
    int mode;
    const char *group, *latin;
  };
  ModeText m{dtsNone, nullptr, nullptr};
  switch (t) {
    case dftDate: m = {dtsDate, "نمايش تاريخ", "نمايش تاريخ به صورت ميلادي و لاتين"}; break;
    case dftTime: m = {dtsTime, "نمايش زمان", "نمايش زمان به صورت لاتين"}; break;
    case dftDateTime: m = {dtsDateTime, "نمايش تاريخ و زمان", "نمايش تاريخ و زمان به صورت ميلادي و لاتين"}; break;
    // A duration uses the same mode as a time, so both share the formats, the remembered position
    // and the custom text; only the captions differ.
    case dftDuration: m = {dtsTime, "نمايش مدت", "نمايش مدت به صورت لاتين"}; break;
    default: break;
  }
  // This order is needed: the old mode is remembered while mode_ still names it, and mode_ changes
  // before the custom text is set, because the edit's change handler stores the text under the
  // current mode.
  rememberMode();
  mode_ = m.mode;
  gb_DateFormat->SetEnabled(mode_ != 0);
  if (m.group) {
    gb_DateFormat->SetCaption(u8(m.group));
    cb_LatinDate->SetCaption(u8(m.latin));
  }
  edt_CustomFormat->SetText(custom_[mode_]);
  FillDateFormats();
  // The position remembered for the new mode, or no selection when the type has no date or time.
  // It follows FillDateFormats, which clears the items.
  cb_DateFormat->SetItemIndex(mode_ != 0 ? item_[mode_] : -1);
  cb_DateFormatChange(nullptr);
}

// Called by the content page. A cell that prints a moving sum cannot hold the accompanying texts
// as well, so the box for them is closed.
void TmdceCellFormatFrame::SetMovingSumCell(bool movingSum) {
  movingSumCell_ = movingSum;
  enableMovingSum();
}

// The two texts can be edited if the box is both open and ticked. Its tick is left as it is when
// the box closes, so it counts again if the cell stops being a moving sum.
void TmdceCellFormatFrame::enableMovingSum() {
  cb_UsedForMovingSumStr->SetEnabled(!movingSumCell_);
  const bool texts = cb_UsedForMovingSumStr->Enabled() && cb_UsedForMovingSumStr->Checked();
  edt_HdrMovingSumStr->SetEnabled(texts);
  edt_FtrMovingSumStr->SetEnabled(texts);
}

void TmdceCellFormatFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  const TZpdMetaDataBandType t = cell->Row() ? cell->Row()->BandType() : btHdr;
  // The moving sum texts are offered just in footers and group footers; a cell without a row is
  // treated as one in a header.
  gb_MovingSum->SetVisible(t == btFtr || t == btGrpFtr);
  cb_UsedForMovingSumStr->SetChecked(cell->UseForMovingSumStr());
  edt_HdrMovingSumStr->SetText(cell->HdrMovingSumStr());
  edt_FtrMovingSumStr->SetText(cell->FtrMovingSumStr());
  enableMovingSum();
  const TZfdTextFormat& f = cell->FormatDef()->Format();
  edt_DigitCount->SetAsInteger(f.DigitCount);
  cb_CommaSep->SetChecked(f.CommaSep);
  cb_OmitDecZeros->SetChecked(f.OmitDecZeros);
  cb_NumToText->SetItemIndex(int(f.NumToText));
  cb_DigitShape->SetItemIndex(int(f.DigitShape));
  edt_ZeroValue->SetText(f.ZeroValue);
  cb_NegativeNum->SetItemIndex(int(f.NegativeNum));
  cb_CurrFormat->SetItemIndex(int(f.CurrFormat));
  cb_LatinDate->SetChecked(f.LatinDate);
  // The stored date format selects its item in every mode, or the custom
  // one; the content page's type then picks the mode.
  for (int mode : {int(dtsDate), int(dtsTime), int(dtsDateTime)}) {
    // Take a stored h:n:s: in the time mode it is found at position 3, while in the date and
    // date-time modes it is not in the list, so position 10, the custom item, is chosen and the
    // text is kept as the custom format. An empty format selects the short default at 0.
    const int at = int(Formats(mode).indexOf(f.DateFormat));
    if (f.DateFormat.isEmpty())
      item_[mode] = 0;
    else if (at >= 0)
      item_[mode] = at;
    else {
      item_[mode] = int(Formats(mode).size());
      custom_[mode] = f.DateFormat;
    }
  }
  // If the content page has already reported a date or time type, the mode is set and the controls
  // have to be refreshed here. Otherwise SetContentType does it later from the values stored
  // above.
  if (mode_ != 0) {
    edt_CustomFormat->SetText(custom_[mode_]);
    FillDateFormats();
    cb_DateFormat->SetItemIndex(item_[mode_]);
    cb_DateFormatChange(nullptr);
  }
}

void TmdceCellFormatFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* cell = dynamic_cast<TZpdCell*>(c);
  if (!cell)
    return;
  // The format is changed in place through this reference, and UpdateText is called below once the
  // last field has been written.
  TZfdTextFormat& f = cell->FormatDef()->Format();
  f.DigitCount = edt_DigitCount->GetAsInteger();
  f.CommaSep = cb_CommaSep->Checked();
  f.OmitDecZeros = cb_OmitDecZeros->Checked();
  f.NumToText = TZfdNumToText(std::max(0, cb_NumToText->ItemIndex()));
  f.DigitShape = TZfdDigitShape(std::max(0, cb_DigitShape->ItemIndex()));
  f.ZeroValue = edt_ZeroValue->GetText();
  f.NegativeNum = TZfdNegativeNum(std::max(0, cb_NegativeNum->ItemIndex()));
  f.CurrFormat = TZfdCurrFormat(std::max(0, cb_CurrFormat->ItemIndex()));
  // A value without a date or time stores no date format, whatever was chosen earlier in another
  // mode.
  if (mode_ == 0) {
    f.DateFormat.clear();
    f.LatinDate = false;
  } else {
    const int i = cb_DateFormat->ItemIndex();
    const QStringList formats = Formats(mode_);
    // A position within the ready-made list stores that format; the last item, or no selection,
    // stores the custom text. In the time mode, position 2 stores "h:n ampm" and position 4 the
    // custom text.
    f.DateFormat = i >= 0 && i < formats.size() ? formats[i] : edt_CustomFormat->GetText();
    f.LatinDate = cb_LatinDate->Checked();
  }
  cell->FormatDef()->UpdateText();
  cell->SetUseForMovingSumStr(cb_UsedForMovingSumStr->Checked());
  cell->SetHdrMovingSumStr(edt_HdrMovingSumStr->GetText());
  cell->SetFtrMovingSumStr(edt_FtrMovingSumStr->GetText());
}

// Registers the pages on the first call; later calls do nothing, because the static value is
// initialised once.
void RegisterMDCellCeFrames() {
  static const bool done = [] {
    RegisterCeFrame<TmdceCellContentFrame>();
    RegisterCeFrame<TmdceCellFormatFrame>();
    RegisterCeFrame<TmdceCellLayoutFrame>();
    RegisterCeFrame<TmdceCellVisualFrame>();
    RegisterCeFrame<TmdceCellImageFrame>();
    return true;
  }();
  (void)done;
}
