/*
 * Moves a TZfdDBGrid's read-only flag, title look and footer settings into the page's controls and
 * back. LoadFromComponent copies the fonts and colours into the frame's own fields, the click
 * handlers change only those copies and the two sample panels, and SaveToComponent writes them to
 * the grid. FGridFont holds the grid's own font beside the title's and the footer's, so the two
 * "use grid font" boxes can switch a sample between fonts without losing either. The colour fields
 * start at 0, so a load has to come before a save.
 */
#include "designer/forms/ui/GridFrame.h"

#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFooter.h"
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

// A null component fails the cast just as one of another type does, so both end in the exception
// and the callers can use the result unchecked.
TZfdDBGrid* gridOf(TPersistent* c) {
  auto* g = dynamic_cast<TZfdDBGrid*>(c);
  if (!g) throw Exception(QStringLiteral("Component is not TZfdDBGrid."));
  return g;
}

}  // namespace

VIVUR_DEFINE_CLASS(TceGridFrame, TceFrame, nullptr, [](auto&) {})

TceGridFrame::TceGridFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor),
      FTitleFont(std::make_unique<TFont>()),
      FFooterFont(std::make_unique<TFont>()),
      FGridFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 400);
  auto check = [](TWinControl* parent, const char* name, const char* caption, int top, int left, int width) {
    auto* c = MakeControl<TCheckBox>(parent, parent, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(left, top, width, 20);
    return c;
  };
  auto group = [this](const char* name, const char* caption, int top) {
    auto* g = MakeControl<TGroupBox>(this, this, l1(name));
    g->SetCaption(u8(caption));
    g->SetBounds(10, top, 460, 120);
    return g;
  };
  auto sample = [](TWinControl* parent, const char* name) {
    auto* p = MakeControl<TPanel>(parent, parent, l1(name));
    p->SetCaption(u8("نمونه رنگ و قلم"));
    p->SetBounds(200, 50, 250, 60);
    // A sample has to show the chosen font and colour, not those of the group box around it.
    p->SetParentFont(false);
    p->SetParentColor(false);
    return p;
  };
  auto button = [](TWinControl* parent, const char* name) {
    auto* b = MakeControl<TButton>(parent, parent, l1(name));
    b->SetCaption(u8("انتخاب قلم"));
    b->SetBounds(90, 20, 100, 24);
    return b;
  };
  auto colors = [](TWinControl* parent, const char* name) {
    auto* c = MakeControl<TOrvaColorBox>(parent, parent, l1(name));
    c->SetBounds(10, 70, 180, 22);
    return c;
  };

  cb_ReadOnly = check(this, "cb_ReadOnly", "غيرقابل تغيير (فقط براي نمايش)", 8, 190, 280);
  gb_TitleFontColor = group("gb_TitleFontColor", "پيش فرض رنگ و قلم عناوين", 36);
  cb_TitleUseGridFont = check(gb_TitleFontColor, "cb_TitleUseGridFont", "استفاده از قلم جدول", 22, 250, 200);
  btn_TitleFont = button(gb_TitleFontColor, "btn_TitleFont");
  pnl_TitleSample = sample(gb_TitleFontColor, "pnl_TitleSample");
  clb_TitleColor = colors(gb_TitleFontColor, "clb_TitleColor");

  cb_FooterExists = check(this, "cb_FooterExists", "جدول داراي ناحيه پانويس است", 166, 190, 280);
  lbl_FooterHeight = MakeControl<TLabel>(this, this, QStringLiteral("lbl_FooterHeight"));
  lbl_FooterHeight->SetCaption(u8("ارتفاع ناحيه پانويس"));
  lbl_FooterHeight->SetBounds(300, 197, 160, 18);
  edt_FooterHeight = MakeControl<TZfdNumEdit>(this, this, QStringLiteral("edt_FooterHeight"));
  edt_FooterHeight->SetBounds(210, 194, 80, 22);
  gb_FooterTitleColor = group("gb_FooterTitleColor", "پيش فرض رنگ و قلم ناحيه پانويس", 226);
  cb_FooterUseGridFont = check(gb_FooterTitleColor, "cb_FooterUseGridFont", "استفاده از قلم جدول", 22, 250, 200);
  btn_FooterFont = button(gb_FooterTitleColor, "btn_FooterFont");
  pnl_FooterSample = sample(gb_FooterTitleColor, "pnl_FooterSample");
  clb_FooterColor = colors(gb_FooterTitleColor, "clb_FooterColor");
  dlg_Font = Create<TFontDialog>(this);

  // Bound only after every control exists, because a handler touches several of them:
  // cb_FooterExistsClick reaches the label, the number field, the group and the font button.
  cb_TitleUseGridFont->OnClick = [this](TObject* s) { cb_TitleUseGridFontClick(s); };
  cb_FooterUseGridFont->OnClick = [this](TObject* s) { cb_FooterUseGridFontClick(s); };
  cb_FooterExists->OnClick = [this](TObject* s) { cb_FooterExistsClick(s); };
  btn_TitleFont->OnClick = [this](TObject* s) { btn_TitleFontClick(s); };
  btn_FooterFont->OnClick = [this](TObject* s) { btn_FooterFontClick(s); };
  clb_TitleColor->OnSelect = [this](TObject* s) { clb_TitleColorSelect(s); };
  clb_FooterColor->OnSelect = [this](TObject* s) { clb_FooterColorSelect(s); };
}

TceGridFrame::~TceGridFrame() = default;

// Only the sample changes font. FTitleFont keeps the title's own font while the box is ticked, so
// unticking it brings that font back.
void TceGridFrame::cb_TitleUseGridFontClick(TObject*) {
  pnl_TitleSample->Font()->Assign(cb_TitleUseGridFont->Checked() ? FGridFont.get() : FTitleFont.get());
  btn_TitleFont->SetEnabled(!cb_TitleUseGridFont->Checked());
}

void TceGridFrame::cb_FooterUseGridFontClick(TObject*) {
  pnl_FooterSample->Font()->Assign(cb_FooterUseGridFont->Checked() ? FGridFont.get() : FFooterFont.get());
  // The button needs both conditions: a footer that exists and a font of its own.
  // cb_FooterExistsClick applies the same rule from its side, so change the two together.
  btn_FooterFont->SetEnabled(!cb_FooterUseGridFont->Checked() && cb_FooterExists->Checked());
}

void TceGridFrame::cb_FooterExistsClick(TObject*) {
  const bool on = cb_FooterExists->Checked();
  for (TControl* c : std::initializer_list<TControl*>{lbl_FooterHeight, edt_FooterHeight, gb_FooterTitleColor,
                                                      pnl_FooterSample, clb_FooterColor, cb_FooterUseGridFont})
    c->SetEnabled(on);
  btn_FooterFont->SetEnabled(on && !cb_FooterUseGridFont->Checked());
}

void TceGridFrame::btn_TitleFontClick(TObject*) {
  // Works on the page's copy of the font; the grid gets it only in SaveToComponent.
  ce::PickFont(dlg_Font, FTitleFont.get(), pnl_TitleSample, Widget());
}

void TceGridFrame::btn_FooterFontClick(TObject*) {
  ce::PickFont(dlg_Font, FFooterFont.get(), pnl_FooterSample, Widget());
}

void TceGridFrame::clb_TitleColorSelect(TObject*) {
  // SaveToComponent writes this field and does not ask the colour box, so it must follow each
  // selection.
  FTitleColor = clb_TitleColor->Selected();
  pnl_TitleSample->SetColor(FTitleColor);
}

void TceGridFrame::clb_FooterColorSelect(TObject*) {
  FFooterColor = clb_FooterColor->Selected();
  pnl_FooterSample->SetColor(FFooterColor);
}

void TceGridFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  TZfdDBGrid* g = gridOf(component);
  cb_ReadOnly->SetChecked(g->ReadOnly());
  FTitleColor = g->GetFixedColor();
  pnl_TitleSample->SetColor(FTitleColor);
  clb_TitleColor->SetSelected(FTitleColor);
  FTitleFont->Assign(g->ZfdTitleFont());
  FGridFont->Assign(g->Font());
  cb_TitleUseGridFont->SetChecked(g->ZfdTitleUseGridFont());
  // Called directly so that the sample and the button are right whether or not SetChecked reports
  // a change. Both fonts must be loaded by now, as the handler copies one of them.
  cb_TitleUseGridFontClick(nullptr);
  TZfdFooter* f = g->Footer();
  cb_FooterExists->SetChecked(f->Exists());
  // Runs before the footer's font box is loaded, so the font button may be set from that box's old
  // state; the handler call at the end sets it again.
  cb_FooterExistsClick(nullptr);
  ce::SetNum(edt_FooterHeight, f->Height());
  FFooterColor = f->Color();
  pnl_FooterSample->SetColor(FFooterColor);
  clb_FooterColor->SetSelected(FFooterColor);
  FFooterFont->Assign(f->Font());
  cb_FooterUseGridFont->SetChecked(g->ZfdFooterUseGridFont());
  cb_FooterUseGridFontClick(nullptr);
}

void TceGridFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  TZfdDBGrid* g = gridOf(component);
  g->SetReadOnly(cb_ReadOnly->Checked());
  g->SetFixedColor(FTitleColor);
  g->SetZfdTitleUseGridFont(cb_TitleUseGridFont->Checked());
  // A title that follows the grid keeps its stored font untouched; the page's copy is written only
  // when the title has a font of its own.
  if (!g->ZfdTitleUseGridFont()) g->ZfdTitleFont()->Assign(FTitleFont.get());
  TZfdFooter* f = g->Footer();
  f->SetExists(cb_FooterExists->Checked());
  // Height and colour are written even when the footer is switched off, so they are still there
  // when it is switched on again.
  f->SetHeight(ce::NumOf(edt_FooterHeight));
  f->SetColor(FFooterColor);
  g->SetZfdFooterUseGridFont(cb_FooterUseGridFont->Checked());
  if (!g->ZfdFooterUseGridFont()) f->Font()->Assign(FFooterFont.get());
}

// Takes a new grid font while the page is open. Titles or footers that follow the grid get it in
// their own copies too, so unticking the box later starts from the new font; one with its own font
// keeps it. A null font changes nothing.
void TceGridFrame::FontChanged(const TFont* font) {
  if (!font) return;
  FGridFont->Assign(font);
  if (cb_TitleUseGridFont->Checked()) FTitleFont->Assign(font);
  if (cb_FooterUseGridFont->Checked()) FFooterFont->Assign(font);
  cb_TitleUseGridFontClick(nullptr);
  cb_FooterUseGridFontClick(nullptr);
}
