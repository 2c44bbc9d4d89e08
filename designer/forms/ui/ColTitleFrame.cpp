/*
 * Builds the title page of a column editor and carries a column's title settings to and from it.
 * Loading gathers three candidate fonts and two colours up front, so that changing the font or
 * colour source only has to show another stored value in the sample. The handlers change the
 * sample, FTitleFont and FTitleColor; the column's title is written in SaveToComponent alone.
 * ContentCaptionChanged lets another page propose a caption, which goes into the edit box and not
 * into the column.
 */
#include "designer/forms/ui/ColTitleFrame.h"

#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

namespace {

// Throws for a null component as well as for one of another class, since the cast yields null in
// both cases.
TZfdColumn* ctfColumnOf(TPersistent* c) {
  auto* column = dynamic_cast<TZfdColumn*>(c);
  if (!column) throw Exception(QStringLiteral("Component is not TZfdColumn."));
  return column;
}

}  // namespace

VIVUR_DEFINE_CLASS(TceColTitleFrame, TceFrame, nullptr, [](auto&) {})

TceColTitleFrame::TceColTitleFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor),
      FGridTitleFont(std::make_unique<TFont>()),
      FColumnFont(std::make_unique<TFont>()),
      FTitleFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 300);
  auto label = [this](const char* name, const char* caption, int top) {
    auto* l = MakeControl<TLabel>(this, this, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(370, top + 3, 100, 18);
    return l;
  };
  // Takes parent, left and width because one combo lies on the page and the other inside
  // gb_FontColor. Selecting the first item means an index exists even before a load.
  auto combo = [](TWinControl* parent, const char* name, int top, int left, int width,
                  std::initializer_list<const char*> items) {
    auto* c = MakeControl<TComboBox>(parent, parent, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(left, top, width, 22);
    for (const char* i : items) c->Items()->Add(u8(i));
    c->SetItemIndex(0);
    return c;
  };
  lbl_Caption = label("lbl_Caption", "عنوان ستون", 10);
  edt_Caption = MakeControl<TEdit>(this, this, QStringLiteral("edt_Caption"));
  edt_Caption->SetBounds(10, 10, 350, 22);
  lbl_Alignment = label("lbl_Alignment", "جانمائي افقي", 40);
  cb_Alignment = combo(this, "cb_Alignment", 40, 160, 200, {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"});
  gb_FontColor = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_FontColor"));
  gb_FontColor->SetCaption(u8("رنگ و قلم عنوان"));
  gb_FontColor->SetBounds(10, 74, 460, 180);
  // The items stand for ctfGrid, ctfColumn and ctfTitle by position and are cast to
  // TZfdColumnTitleFontToUse on save, so their order must follow that enum.
  cb_FontToUse = combo(gb_FontColor, "cb_FontToUse", 22, 110, 340,
                       {"استفاده از پيش فرض قلم عناوين جدول", "استفاده از قلم ستون", "قلم به طور صريح تعيين شود"});
  btn_Font = MakeControl<TButton>(gb_FontColor, gb_FontColor, QStringLiteral("btn_Font"));
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->SetBounds(10, 22, 90, 24);
  pnl_Sample = MakeControl<TPanel>(gb_FontColor, gb_FontColor, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetCaption(u8("نمونه رنگ و قلم"));
  pnl_Sample->SetBounds(200, 56, 250, 60);
  // Own font and colour, so that the handlers can show any of the stored choices here regardless
  // of the group box.
  pnl_Sample->SetParentFont(false);
  pnl_Sample->SetParentColor(false);
  cb_UseGridColor = MakeControl<TCheckBox>(gb_FontColor, gb_FontColor, QStringLiteral("cb_UseGridColor"));
  cb_UseGridColor->SetCaption(u8("استفاده از پيش فرض رنگ عناوين جدول"));
  cb_UseGridColor->SetBounds(200, 126, 250, 20);
  clb_Color = MakeControl<TOrvaColorBox>(gb_FontColor, gb_FontColor, QStringLiteral("clb_Color"));
  clb_Color->SetBounds(10, 126, 180, 22);
  dlg_Font = Create<TFontDialog>(this);

  // Attached last, since the handlers use the sample, the font button and the colour box built
  // above.
  cb_FontToUse->OnChange = [this](TObject* s) { cb_FontToUseChange(s); };
  cb_UseGridColor->OnClick = [this](TObject* s) { cb_UseGridColorClick(s); };
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  clb_Color->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
}

TceColTitleFrame::~TceColTitleFrame() = default;

// Shows the font that the selected source would give. Only the title's own font can be edited
// here, so the button is off for the grid's and the column's font.
void TceColTitleFrame::cb_FontToUseChange(TObject*) {
  const int i = cb_FontToUse->ItemIndex();
  pnl_Sample->Font()->Assign(i == ctfGrid     ? FGridTitleFont.get()
                             : i == ctfColumn ? FColumnFont.get()
                                              : FTitleFont.get());
  btn_Font->SetEnabled(i == ctfTitle);
}

// The sample follows the tick, but the colour box keeps showing FTitleColor, so the title's own
// colour is still there when the tick is removed.
void TceColTitleFrame::cb_UseGridColorClick(TObject*) {
  const bool grid = cb_UseGridColor->Checked();
  pnl_Sample->SetColor(grid ? FGridTitleColor : FTitleColor);
  clb_Color->SetSelected(FTitleColor);
  clb_Color->SetEnabled(!grid);
}

// Edits FTitleFont, the font the sample shows whenever this button is enabled.
void TceColTitleFrame::btn_FontClick(TObject*) {
  ce::PickFont(dlg_Font, FTitleFont.get(), pnl_Sample, Widget());
}

void TceColTitleFrame::clb_ColorSelect(TObject*) {
  FTitleColor = clb_Color->Selected();
  // Called directly to repaint the sample with the colour just stored.
  cb_UseGridColorClick(nullptr);
}

void TceColTitleFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  TZfdColumn* column = ctfColumnOf(component);
  // A column that belongs to no grid leaves the grid's font and colour at the values they already
  // have.
  if (TZfdDBGrid* grid = column->ZfdGrid()) {
    // The grid's titles may themselves borrow the grid's general font, so the effective one is
    // resolved here.
    FGridTitleFont->Assign(grid->ZfdTitleUseGridFont() ? grid->Font() : grid->ZfdTitleFont());
    FGridTitleColor = grid->GetFixedColor();
  }
  TZfdColumnTitle* t = column->ZfdTitle();
  FColumnFont->Assign(column->Font());
  FTitleFont->Assign(t->Font());
  FTitleColor = t->Color();
  edt_Caption->SetText(t->Caption());
  cb_Alignment->SetItemIndex(int(t->Alignment()));
  cb_FontToUse->SetItemIndex(int(t->FontToUse()));
  // Must come after the three fonts are filled, because it copies one of them into the sample. The
  // colour handler below likewise needs both colours set.
  cb_FontToUseChange(nullptr);
  cb_UseGridColor->SetChecked(t->UseGridColor());
  cb_UseGridColorClick(nullptr);
}

void TceColTitleFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  TZfdColumnTitle* t = ctfColumnOf(component)->ZfdTitle();
  t->SetCaption(edt_Caption->GetText());
  t->SetAlignment(TAlignment(cb_Alignment->ItemIndex()));
  t->SetFontToUse(TZfdColumnTitleFontToUse(cb_FontToUse->ItemIndex()));
  // The title's own font is written only when it is the chosen source; otherwise the font stored
  // in the title is left as it was. The colour below is handled alike.
  if (t->FontToUse() == ctfTitle) t->Font()->Assign(FTitleFont.get());
  t->SetUseGridColor(cb_UseGridColor->Checked());
  if (!t->UseGridColor()) t->SetColor(FTitleColor);
}

// Replaces the caption only if the user has not typed one. With oldName "Qty" and newName
// "Amount", a box that is empty or says "Qty" becomes "Amount", while "Ordered" stays. The column
// itself changes on the next save.
void TceColTitleFrame::ContentCaptionChanged(const QString& oldName, const QString& newName) {
  const QString text = edt_Caption->GetText();
  if (text.isEmpty() || text == oldName) edt_Caption->SetText(newName);
}
