/*
 * Builds the footer page of a column editor and moves its values between the controls and the
 * footer cell. LoadFromComponent copies the cell and its panel into controls and working copies,
 * and calls the click handlers directly so that enabled states and the sample match.
 * SaveToComponent reads the controls back and writes an explicit font, colour or direction only
 * when the page does not take it from the parent. The chosen font and colour live in FChosenFont
 * and FChosenColor, not in the controls, so ticking a "use the parent's" box does not lose them.
 */
#include "designer/forms/ui/ColFooterFrame.h"

#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

namespace {

// Shared gate of load and save. A null component fails the cast and throws the first message, and
// a column without a footer panel throws the second, so callers may use Panel() unchecked.
TZfdColumn* columnOf(TPersistent* c) {
  auto* column = dynamic_cast<TZfdColumn*>(c);
  if (!column)
    throw Exception(QStringLiteral("Component is not TZfdColumn."));
  if (!column->Panel())
    throw Exception(QStringLiteral("Column has no footer."));
  return column;
}

}  // namespace

VIVUR_DEFINE_CLASS(TceColFooterFrame, TceFrame, nullptr, [](auto&) {})

TceColFooterFrame::TceColFooterFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor),
      FDefaultFont(std::make_unique<TFont>()),
      FChosenFont(std::make_unique<TFont>()),
      FFreeContent(std::make_unique<TZfdAuxContent>(nullptr)),
      FAuxContent(std::make_unique<TZfdAuxContent>(nullptr)) {
  // Right to left page: the labels stand at x 330, to the right of their inputs.
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 420);
  // The label sits 3 below the given top so that its text lines up with the taller input beside
  // it; both get the same top, for example 8 for lbl_AggOp and cb_AggOp.
  auto label = [this](const char* name, const char* caption, int top) {
    auto* l = MakeControl<TLabel>(this, this, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(330, top + 3, 140, 18);
    return l;
  };
  // Items are identified by position only, so their order in the list is part of the load and save
  // logic. The first item is selected at once, which leaves no combo without a choice.
  auto combo = [this](const char* name, int top, std::initializer_list<const char*> items) {
    auto* c = MakeControl<TComboBox>(this, this, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(120, top, 200, 22);
    for (const char* i : items)
      c->Items()->Add(u8(i));
    c->SetItemIndex(0);
    return c;
  };
  // Takes the parent, unlike the two helpers above, because some check boxes and buttons live
  // inside gb_FontColor and are placed relative to it.
  auto check = [](TWinControl* parent, const char* name, const char* caption, int top, int left, int width) {
    auto* c = MakeControl<TCheckBox>(parent, parent, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(left, top, width, 20);
    return c;
  };
  auto button = [](TWinControl* parent, const char* name, const char* caption, int top, int left) {
    auto* b = MakeControl<TButton>(parent, parent, l1(name));
    b->SetCaption(u8(caption));
    b->SetBounds(left, top, 100, 24);
    return b;
  };

  lbl_AggOp = label("lbl_AggOp", "محتوي يا عمليات تجمعي", 8);
  // Items 0 to 5 are cast to and from TZfdAggOp, and item 6 must stay at FreeContentItem. A new
  // aggregate therefore has to go in before the last item, with the constant raised to match.
  cb_AggOp = combo("cb_AggOp", 8, {"ندارد", "جمع", "تعداد", "ميانگين", "بيشترين", "كمترين", "محتواي دلخواه"});
  btn_FreeContent = button(this, "btn_FreeContent", "تعيين محتوي", 7, 10);
  cb_HasAuxContent = check(this, "cb_HasAuxContent", "داراي محتواي دوم است", 38, 120, 350);
  btn_AuxContent = button(this, "btn_AuxContent", "تعيين محتواي دوم", 36, 10);
  lbl_FixCap = label("lbl_FixCap", "عبارت ثابت", 66);
  edt_FixCap = MakeControl<TEdit>(this, this, QStringLiteral("edt_FixCap"));
  edt_FixCap->SetBounds(10, 66, 310, 22);
  lbl_BiDiMode = label("lbl_BiDiMode", "جهت متن", 94);
  // Item 0 follows the parent's direction, 1 is right to left and 2 is left to right; load and
  // save both spell out this mapping.
  cb_BiDiMode = combo("cb_BiDiMode", 94, {"خنثي", "صريح - راست به چپ", "صريح - چپ به راست"});
  cb_NonVisible = check(this, "cb_NonVisible", "اصلا نمايش داده نشود", 124, 10, 460);
  cb_WordWrap = check(this, "cb_WordWrap", "شكستن متن در بيش از يك سطر", 148, 10, 460);
  lbl_Alignment = label("lbl_Alignment", "جانمائي افقي", 174);
  // This combo and the two below it are cast directly to their enums, so items must keep the enum
  // order.
  cb_Alignment = combo("cb_Alignment", 174, {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"});
  lbl_Layout = label("lbl_Layout", "جانمائي عمودي", 202);
  cb_Layout = combo("cb_Layout", 202, {"بالا", "وسط", "پائين"});
  lbl_Style = label("lbl_Style", "جداره", 230);
  cb_Style = combo("cb_Style", 230, {"ندارد", "فرورفته", "برجسته", "كادر"});
  gb_FontColor = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_FontColor"));
  gb_FontColor->SetCaption(u8("رنگ و قلم "));
  gb_FontColor->SetBounds(10, 262, 460, 140);
  cb_ParentFont = check(gb_FontColor, "cb_ParentFont", "از قلم خاصي استفاده نشود", 20, 230, 220);
  cb_ParentColor = check(gb_FontColor, "cb_ParentColor", "از رنگ خاصي استفاده نشود", 104, 230, 220);
  btn_Font = button(gb_FontColor, "btn_Font", "انتخاب قلم", 18, 10);
  pnl_Sample = MakeControl<TPanel>(gb_FontColor, gb_FontColor, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetCaption(u8("نمونه رنگ و قلم"));
  pnl_Sample->SetBounds(10, 46, 440, 50);
  // The sample has a font and colour of its own, since the handlers set them to show the current
  // choice.
  pnl_Sample->SetParentFont(false);
  pnl_Sample->SetParentColor(false);
  clb_Color = MakeControl<TOrvaColorBox>(gb_FontColor, gb_FontColor, QStringLiteral("clb_Color"));
  clb_Color->SetBounds(10, 102, 200, 22);
  dlg_Font = Create<TFontDialog>(this);

  // Handlers are attached after all controls exist, because they reach other controls:
  // cb_AggOpChange, for one, uses btn_FreeContent.
  cb_AggOp->OnChange = [this](TObject* s) { cb_AggOpChange(s); };
  cb_HasAuxContent->OnClick = [this](TObject* s) { cb_HasAuxContentClick(s); };
  cb_ParentFont->OnClick = [this](TObject* s) { cb_ParentFontClick(s); };
  cb_ParentColor->OnClick = [this](TObject* s) { cb_ParentColorClick(s); };
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  clb_Color->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
  btn_FreeContent->OnClick = [this](TObject* s) { btn_FreeContentClick(s); };
  btn_AuxContent->OnClick = [this](TObject* s) { btn_AuxContentClick(s); };
}

// Defined here because the header only forward-declares TZfdAuxContent, and unique_ptr needs the
// full type to delete it.
TceColFooterFrame::~TceColFooterFrame() = default;

void TceColFooterFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  TZfdFooterPanel* panel = columnOf(component)->Panel();
  TZfdFooterDBText* cell = panel->DBText();
  FFreeContent->LoadFrom(cell);
  // A content of the cell's own takes precedence over the aggregate. Otherwise the value is
  // clamped to 0 to 5, so a stray aggregate value cannot select the free content item.
  cb_AggOp->SetItemIndex(cell->HasFreeContent() ? FreeContentItem
                                                : std::clamp(int(cell->AggOp()), 0, FreeContentItem - 1));
  cb_AggOpChange(nullptr);
  FAuxContent->Assign(cell->AuxContent());
  cb_HasAuxContent->SetChecked(cell->HasAuxContent());
  cb_HasAuxContentClick(nullptr);
  // The qualified name picks the TZfdDBText version of FixCap, even if the footer cell's class has
  // its own.
  edt_FixCap->SetText(cell->TZfdDBText::FixCap());
  cb_BiDiMode->SetItemIndex(cell->ParentBiDiMode() ? 0 : cell->BiDiMode() == bdRightToLeft ? 1 : 2);
  cb_NonVisible->SetChecked(!cell->Visible());
  cb_WordWrap->SetChecked(cell->WordWrap());
  cb_Alignment->SetItemIndex(int(cell->Alignment()));
  cb_Layout->SetItemIndex(int(cell->Layout()));
  cb_Style->SetItemIndex(int(panel->Style()));
  FChosenColor = panel->Color();
  // The colour shown while cb_ParentColor is ticked. A panel without a parent falls back to its
  // own colour.
  FDefaultColor = panel->Parent() ? panel->Parent()->Color() : panel->Color();
  cb_ParentColor->SetChecked(panel->ParentColor());
  cb_ParentColorClick(nullptr);
  FDefaultFont->Assign(cell->Parent() ? cell->Parent()->Font() : cell->Font());
  // Reads FDefaultFont, so it must follow the line above. A cell that uses its parent's font
  // starts the explicit choice from that same font.
  FChosenFont->Assign(cell->ParentFont() ? FDefaultFont.get() : cell->Font());
  cb_ParentFont->SetChecked(cell->ParentFont());
  cb_ParentFontClick(nullptr);
}

void TceColFooterFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  TZfdFooterPanel* panel = columnOf(component)->Panel();
  TZfdFooterDBText* cell = panel->DBText();
  cell->SetFixCap(edt_FixCap->GetText());
  const bool free = cb_AggOp->ItemIndex() == FreeContentItem;
  // The flag is written for both cases, so leaving the free content item also clears it. The
  // aggregate itself is not written while the flag is set.
  cell->SetHasFreeContent(free);
  if (free)
    FFreeContent->ApplyTo(cell);
  else
    cell->SetAggOp(TZfdAggOp(std::max(0, cb_AggOp->ItemIndex())));
  // Unticking only clears the flag here; the cell's second content is not overwritten.
  cell->SetHasAuxContent(cb_HasAuxContent->Checked());
  if (cb_HasAuxContent->Checked())
    cell->AuxContent()->Assign(FAuxContent.get());
  const int bidi = cb_BiDiMode->ItemIndex();
  // No selection (-1) counts as item 0, the parent's direction. The other combos get the same
  // treatment through std::max.
  cell->SetParentBiDiMode(bidi <= 0);
  if (bidi > 0)
    cell->SetBiDiMode(bidi == 1 ? bdRightToLeft : bdLeftToRight);
  cell->SetVisible(!cb_NonVisible->Checked());
  cell->SetWordWrapZfd(cb_WordWrap->Checked());
  cell->SetAlignment(TAlignment(std::max(0, cb_Alignment->ItemIndex())));
  cell->SetLayout(TTextLayout(std::max(0, cb_Layout->ItemIndex())));
  panel->SetStyle(TZfdPanelStyle(std::max(0, cb_Style->ItemIndex())));
  // The flag goes first, then the explicit font, and only if it is to be used. The panel's colour
  // below follows the same pattern.
  cell->SetParentFont(cb_ParentFont->Checked());
  if (!cb_ParentFont->Checked())
    cell->Font()->Assign(FChosenFont.get());
  panel->SetParentColor(cb_ParentColor->Checked());
  if (!cb_ParentColor->Checked())
    panel->SetColor(FChosenColor);
}

// Round trip through XML: the content is loaded into a local document, the nested editor works on
// that, and the callback stores the document's root back into the content. Without an outer Editor
// the part kind is 0.
int TceColFooterFrame::EditAuxContent(TZfdAuxContent* content) {
  TDOMDocument document;
  document.loadXML(content->XMLData());
  TNestedCompEdit editor(Editor, 0, 0);
  editor->Setup(false, Editor ? Editor->PartKind : 0, &document, content);
  return editor->Execute(&document, content, [&] { content->SetXMLData(DocumentRootXML(document)); });
}

void TceColFooterFrame::cb_AggOpChange(TObject*) {
  btn_FreeContent->SetEnabled(cb_AggOp->ItemIndex() == FreeContentItem);
}

void TceColFooterFrame::cb_HasAuxContentClick(TObject*) { btn_AuxContent->SetEnabled(cb_HasAuxContent->Checked()); }

// Switches the sample between the two stored fonts; FChosenFont is not changed, so unticking
// brings it back.
void TceColFooterFrame::cb_ParentFontClick(TObject*) {
  pnl_Sample->Font()->Assign(cb_ParentFont->Checked() ? FDefaultFont.get() : FChosenFont.get());
  btn_Font->SetEnabled(!cb_ParentFont->Checked());
}

// The colour box keeps showing FChosenColor even while disabled, so the explicit choice stays
// visible when the parent's colour is used.
void TceColFooterFrame::cb_ParentColorClick(TObject*) {
  pnl_Sample->SetColor(cb_ParentColor->Checked() ? FDefaultColor : FChosenColor);
  clb_Color->SetSelected(FChosenColor);
  clb_Color->SetEnabled(!cb_ParentColor->Checked());
}

// The button is enabled only while cb_ParentFont is clear, so the sample is showing FChosenFont
// when the picker gets both.
void TceColFooterFrame::btn_FontClick(TObject*) { ce::PickFont(dlg_Font, FChosenFont.get(), pnl_Sample, Widget()); }

void TceColFooterFrame::clb_ColorSelect(TObject*) {
  FChosenColor = clb_Color->Selected();
  cb_ParentColorClick(nullptr);
}

// The result is not needed: an accepted edit is already in the working copy, and the cell gets it
// in SaveToComponent.
void TceColFooterFrame::btn_FreeContentClick(TObject*) { EditAuxContent(FFreeContent.get()); }

void TceColFooterFrame::btn_AuxContentClick(TObject*) { EditAuxContent(FAuxContent.get()); }
