/*
 * Builds one property page that serves many kinds of print component and moves their font, colour,
 * frame, shape, picture and page-appearance settings between the component and the edits. Loading
 * first picks the visible groups from the component's class, then fills the edits, and ends by
 * running the rules that enable, clear or refill dependent edits. While the user works, the
 * handlers change the page's own copies of font and colour and tell the editor, if there is one;
 * saving writes the component. Saving also writes some groups that are hidden, so it relies on a
 * load of the same component having filled them.
 */
#include "designer/print/ui/PceVisualFrame.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BRRichText.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdFormatDef.h"
#include "report/ui/ZpdGraphics.h"
#include "ui/framework/DialogBuild.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <cmath>

using pce::Is;
using pce::l1;
using pce::u8;

namespace {

// The position in each of these lists is the stored value: the item index is cast straight to the
// enum on saving and the enum to the index on loading. Reordering or inserting an entry changes
// what existing designs mean, and the upper bounds in SaveToComponent (6, 7 and 9) have to follow
// the length of the lists.
constexpr const char* penStyles[] = {"توپر",         "خط چين", "نقطه چين",      "خط و نقطه",
                                     "خط و دو نقطه", "بي رنگ", "توپر داخل كادر"};
constexpr const char* brushStyles[] = {"توپر",       "بي رنگ",     "خطوط افقي",   "خطوط عمودي",
                                       "مورب نزولي", "مورب صعودي", "خطوط متقاطع", "مورب متقاطع"};
constexpr const char* shapes[] = {"مستطيل",      "بيضي",          "خط عمودي",      "خط افقي",  "دو خط افقي",
                                  "دو خط عمودي", "خط مورب نزولي", "خط مورب صعودي", "چند ضلعي", "ستاره"};
// Entry i captions cb_AppCtrls[i], which stands for TZpdAppCtrl(i), so this order has to match the
// enum and appCtrlNames in the constructor.
constexpr const char* appCtrlCaptions[] = {"غير از صفحه اول",  "غير از صفحه آخر", "فقط در صفحات فرد",
                                           "فقط در صفحات زوج", "فقط در صفحه اول", "فقط در صفحه آخر"};
// Positions in the shapes list above; cb_ShapeChange compares the combo's item index with them.
constexpr int StarShape = 9, PolygonShape = 8;

// Boxes of the page-appearance group that exclude each other.
constexpr std::pair<int, int> appCtrlPairs[] = {{nacOddPagesOnly, nacEvenPagesOnly},
                                                {nacEvenPagesOnly, nacFirstPageOnly},
                                                {nacFirstPageOnly, nacNotInFirstPage},
                                                {nacLastPageOnly, nacNotInLastPage}};

// A control on a child band is judged by the band that child belongs to, so a child of a title
// band also counts as title. Anything that is not printable, or has no band, gives false.
bool onTitleOrSummary(const TPersistent* c) {
  auto* p = dynamic_cast<const TBRPrintable*>(c);
  const TBRCustomBand* band = p ? p->ParentBand() : nullptr;
  if (!band)
    return false;
  const TBRBandType t = pce::EffectiveBandType(band);
  return t == rbTitle || t == rbSummary;
}

}  // namespace

// The result is in tenths of a millimetre: the point size times 1.25, turned into tenths by 254
// tenths to the inch and 72 points to the inch. A 12 point font gives 12 × 1.25 × 254 / 72 = 52.9,
// rounded to 53, which shows as 5.3 mm. The absolute value lets a negative size give the same
// spacing, and no font gives 0.
int DefaultLineSpacing(const TFont* font) {
  return font ? int(std::lround(std::abs(font->Size()) * 1.25 * 254.0 / 72.0)) : 0;
}

VIVUR_DEFINE_CLASS(TpceVisualFrame, TceFrame, nullptr, [](auto&) {})

TpceVisualFrame::TpceVisualFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), FParentFont(std::make_unique<TFont>()), FChosenFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  // Each group gets a panel of its own, so that arrange can show or hide the whole group with one
  // call.
  auto panel = [this](const char* name, int height) {
    auto* p = MakeControl<TPanel>(this, this, l1(name));
    p->SetAlign(alTop);
    p->SetHeight(height);
    p->SetBevelOuter(bvNone);
    return p;
  };
  auto check = [this](TWinControl* parent, const char* name, const char* caption, int top, int left = 10,
                      int width = 460) {
    auto* c = MakeControl<TCheckBox>(this, parent, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(left, top, width, 20);
    return c;
  };
  auto label = [this](TWinControl* parent, const char* name, const char* caption, int top, int left) {
    auto* l = MakeControl<TLabel>(this, parent, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(left, top + 3, 110, 18);
    return l;
  };
  auto num = [this](TWinControl* parent, const char* name, int top, int left) {
    auto* e = MakeControl<TZfdNumEdit>(this, parent, l1(name));
    e->SetBounds(left, top, 70, 22);
    return e;
  };
  auto combo = [this](TWinControl* parent, const char* name, int top, int left, int width) {
    auto* c = MakeControl<TComboBox>(this, parent, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(left, top, width, 22);
    return c;
  };
  auto colorBox = [this](TWinControl* parent, const char* name, int top, int left) {
    auto* c = MakeControl<TOrvaColorBox>(this, parent, l1(name));
    c->SetBounds(left, top, 150, 22);
    return c;
  };
  // Every button is given a different group and may be all up, so the buttons toggle
  // independently. Two buttons sharing a group would release each other, and a frame could not
  // have both of those sides.
  auto speed = [this](TWinControl* parent, const char* name, const char* hint, int left, int group) {
    auto* b = MakeControl<TSpeedButton>(this, parent, l1(name));
    b->SetHint(u8(hint));
    b->SetBounds(left, 20, 26, 26);
    b->SetGroupIndex(group);
    b->SetAllowAllUp(true);
    return b;
  };

  pnl_Enabled = panel("pnl_Enabled", 48);
  cb_NotEnabled = check(pnl_Enabled, "cb_NotEnabled", "اصلا چاپ نشود", 2);
  cb_PreviewOnly = check(pnl_Enabled, "cb_PreviewOnly", "فقط در پيش نمايش ظاهر شود", 24);
  cb_NotEnabled->OnClick = [this](TObject* s) { cb_NotEnabledClick(s); };

  pnl_FontColor = panel("pnl_FontColor", 130);
  // A font sample with its button.
  auto fontRow = [this](TWinControl* parent, const char* sampleName, const char* buttonName, TPanel*& sample,
                        TButton*& button) {
    sample = MakeControl<TPanel>(this, parent, l1(sampleName));
    sample->SetBounds(10, 4, 200, 40);
    sample->SetCaption(u8("نمونه قلم"));
    button = MakeControl<TButton>(this, parent, l1(buttonName));
    button->SetCaption(u8("انتخاب قلم"));
    button->SetBounds(220, 4, 100, 26);
  };
  fontRow(pnl_FontColor, "pnl_Sample", "btn_Font", pnl_Sample, btn_Font);
  cb_ParentFont = check(pnl_FontColor, "cb_ParentFont", "از قلم خاصي استفاده نشود", 32, 220, 250);
  cb_Transparent = check(pnl_FontColor, "cb_Transparent", "چاپ به صورت شيشهاي (ترنسپرنت)", 54, 220, 250);
  clb_Color = colorBox(pnl_FontColor, "clb_Color", 52, 10);
  cb_WordWrap = check(pnl_FontColor, "cb_WordWrap", "شكستن متن در بيش از يك سطر", 80, 220, 250);
  cb_UserLineSpacing = check(pnl_FontColor, "cb_UserLineSpacing", "فاصله سطرها دلخواه", 102, 220, 250);
  edt_LineSpacing = num(pnl_FontColor, "edt_LineSpacing", 100, 100);
  pce::MakeMMEdit(edt_LineSpacing);
  label(pnl_FontColor, "lbl_LineSpacing", "ميليمتر", 100, 10);
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  cb_ParentFont->OnClick = [this](TObject* s) { cb_ParentFontClick(s); };
  cb_Transparent->OnClick = [this](TObject* s) { cb_TransparentClick(s); };
  clb_Color->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
  cb_WordWrap->OnClick = [this](TObject* s) { cb_WordWrapClick(s); };
  cb_UserLineSpacing->OnClick = [this](TObject* s) { cb_UserLineSpacingClick(s); };

  pnl_RepFont = panel("pnl_RepFont", 50);
  fontRow(pnl_RepFont, "pnl_RepSample", "btn_RepFont", pnl_RepSample, btn_RepFont);
  btn_RepFont->OnClick = [this](TObject* s) { btn_RepFontClick(s); };

  pnl_CenterStretch = panel("pnl_CenterStretch", 70);
  cb_Center = check(pnl_CenterStretch, "cb_Center", "چاپ تصوير در وسط", 2);
  cb_Stretch = check(pnl_CenterStretch, "cb_Stretch", "تنظيم خودكار اندازه تصوير", 24);
  cb_Proportional = check(pnl_CenterStretch, "cb_Proportional", "حفظ نسبت طول و عرض تصوير", 46);

  pnl_Shape = panel("pnl_Shape", 170);
  label(pnl_Shape, "lbl_Shape", "شكل", 4, 360);
  cb_Shape = combo(pnl_Shape, "cb_Shape", 4, 200, 150);
  for (const char* s : shapes)
    cb_Shape->Items()->Add(u8(s));
  cb_Shape->OnChange = [this](TObject* s) { cb_ShapeChange(s); };
  lbl_LineCount = label(pnl_Shape, "lbl_LineCount", "تعداد اضلاع", 32, 360);
  edt_LineCount = num(pnl_Shape, "edt_LineCount", 32, 280);
  lbl_OffsetDegree = label(pnl_Shape, "lbl_OffsetDegree", "ميزان چرخش", 32, 160);
  edt_OffsetDegree = num(pnl_Shape, "edt_OffsetDegree", 32, 80);
  lbl_RadiusPercent = label(pnl_Shape, "lbl_RadiusPercent", "درصد شكستگي", 60, 360);
  edt_RadiusPercent = num(pnl_Shape, "edt_RadiusPercent", 60, 280);
  // A star's break percentage may go below zero, down to the -100 that SaveToComponent accepts;
  // the side count and the rotation may not.
  edt_RadiusPercent->SetAllowNegative(true);
  auto* gb_Pen = MakeControl<TGroupBox>(this, pnl_Shape, QStringLiteral("gb_Pen"));
  gb_Pen->SetCaption(u8("جداره"));
  gb_Pen->SetBounds(240, 88, 230, 80);
  clb_PenColor = colorBox(gb_Pen, "clb_PenColor", 18, 70);
  cb_PenStyle = combo(gb_Pen, "cb_PenStyle", 46, 70, 150);
  for (const char* s : penStyles)
    cb_PenStyle->Items()->Add(u8(s));
  edt_PenWidth = num(gb_Pen, "edt_PenWidth", 46, 4);
  pce::MakeMMEdit(edt_PenWidth);
  auto* gb_Brush = MakeControl<TGroupBox>(this, pnl_Shape, QStringLiteral("gb_Brush"));
  gb_Brush->SetCaption(u8("زمينه"));
  gb_Brush->SetBounds(4, 88, 230, 80);
  clb_BrushColor = colorBox(gb_Brush, "clb_BrushColor", 18, 70);
  cb_BrushStyle = combo(gb_Brush, "cb_BrushStyle", 46, 70, 150);
  for (const char* s : brushStyles)
    cb_BrushStyle->Items()->Add(u8(s));

  // Draws a small sample of each style as the item's icon, using the item's index as the style. It
  // loops over the items already in the combo, so it has to be called after the list is filled.
  const auto sampleIcons = [](TComboBox* combo, void (*draw)(QWidget*, TCanvas&, int, const QRect&)) {
    combo->setIconSize(QSize(60, 14));
    for (int i = 0; i < combo->count(); ++i) {
      QPixmap pm(60, 14);
      pm.fill(Qt::white);
      QPainter p(&pm);
      TCanvas canvas(&p);
      draw(combo, canvas, i, QRect(0, 0, 60, 14));
      // The painter has to let go of the pixmap before the icon takes a copy of it.
      p.end();
      combo->setItemIcon(i, QIcon(pm));
    }
  };
  sampleIcons(cb_PenStyle, &TpceVisualFrame::cb_PenStyleDrawItem);
  sampleIcons(cb_BrushStyle, &TpceVisualFrame::cb_BrushStyleDrawItem);

  pnl_Frame = panel("pnl_Frame", 84);
  auto* gb_Frame = MakeControl<TGroupBox>(this, pnl_Frame, QStringLiteral("gb_Frame"));
  gb_Frame->SetCaption(u8(" كادر "));
  gb_Frame->SetBounds(4, 0, 472, 80);
  btn_FrameTop = speed(gb_Frame, "btn_FrameTop", "بالا", 430, 1);
  btn_FrameBottom = speed(gb_Frame, "btn_FrameBottom", "پائين", 400, 2);
  btn_FrameRight = speed(gb_Frame, "btn_FrameRight", "راست", 370, 3);
  btn_FrameLeft = speed(gb_Frame, "btn_FrameLeft", "چپ", 340, 4);
  btn_MidLines = speed(gb_Frame, "btn_MidLines", "خطوط مياني", 300, 5);
  label(gb_Frame, "lbl_FrameWidth", "ضخامت (ميليمتر)", 50, 360);
  edt_FrameWidth = num(gb_Frame, "edt_FrameWidth", 50, 284);
  pce::MakeMMEdit(edt_FrameWidth);
  cb_FrameStyle = combo(gb_Frame, "cb_FrameStyle", 50, 160, 116);
  for (const char* s : penStyles)
    cb_FrameStyle->Items()->Add(u8(s));
  sampleIcons(cb_FrameStyle, &TpceVisualFrame::cb_PenStyleDrawItem);
  clb_FrameColor = colorBox(gb_Frame, "clb_FrameColor", 20, 10);
  clb_FrameColor->SetWidth(140);

  pnl_AppCtrl = panel("pnl_AppCtrl", 80);
  auto* gb_AppCtrl = MakeControl<TGroupBox>(this, pnl_AppCtrl, QStringLiteral("gb_AppCtrl"));
  gb_AppCtrl->SetCaption(u8(" ظهور در صفحات "));
  gb_AppCtrl->SetBounds(4, 0, 472, 78);
  const char* const appCtrlNames[] = {"cb_NotInFirstPage", "cb_NotInLastPage", "cb_OddPagesOnly",
                                      "cb_EvenPagesOnly",  "cb_FirstPageOnly", "cb_LastPageOnly"};
  // The boxes fill two columns, even indexes at 240 and odd ones at 10, with a new row every
  // second box. Box 3, for example, lands at top 18 + 1 × 20 = 38, left 10.
  for (int i = 0; i < 6; ++i) {
    cb_AppCtrls[size_t(i)] =
        check(gb_AppCtrl, appCtrlNames[i], appCtrlCaptions[i], 18 + (i / 2) * 20, i % 2 ? 10 : 240, 225);
    cb_AppCtrls[size_t(i)]->OnClick = [this](TObject* s) { cb_AppCtrlClick(s); };
  }
  dlg_Font = Create<TFontDialog>(this);
}

TpceVisualFrame::~TpceVisualFrame() = default;

// ---- which groups a class gets

void TpceVisualFrame::arrange(TPersistent* c) {
  const bool report = Is<TCustomBandReport>(c), band = Is<TBRCustomBand>(c), row = Is<TZPFGField>(c);
  const bool printable = Is<TBRPrintable>(c);
  const bool shape = Is<TZpdShape>(c), drawBox = Is<TZpdDrawBox>(c);
  const bool image = Is<TZpdImage>(c) || Is<TZpdDBImage>(c);
  const bool richText = Is<TBRCustomRichText>(c), grid = Is<TZpdFieldGrid>(c);
  // A field-grid row is neither a report, a band nor a printable, so it ends as None although the
  // page does edit it. Code that needs to recognise a row must test its class, not kind_.
  kind_ = report ? Kind::Report : band ? Kind::Band : printable ? Kind::Printable : Kind::None;
  pnl_Enabled->SetVisible(!report);
  cb_PreviewOnly->SetVisible(printable);
  const bool fontColor = !report && !image && !shape && !drawBox;
  pnl_FontColor->SetVisible(fontColor);
  cb_Transparent->SetVisible(fontColor && !band && !richText);
  clb_Color->SetVisible(true);
  // Reads back the visibility set two lines above, so the order matters. Wrapping and line spacing
  // are offered where transparency is, except on a field grid, whose rows carry their own wrap
  // settings.
  const bool wraps = cb_Transparent->Visible() && !grid;
  cb_WordWrap->SetVisible(wraps);
  cb_UserLineSpacing->SetVisible(wraps);
  edt_LineSpacing->SetVisible(wraps);
  pnl_RepFont->SetVisible(report);
  pnl_CenterStretch->SetVisible(image);
  pnl_Shape->SetVisible(shape);
  // Hiding this panel does not stop the frame from being saved: shapes and draw boxes that are
  // printable still go through saveFrame, with the values loadFrame put in the hidden edits. A row
  // has no frame handling at all.
  pnl_Frame->SetVisible(!shape && !drawBox && !row);
  btn_MidLines->SetVisible(grid);
  pnl_AppCtrl->SetVisible(printable && !onTitleOrSummary(c));
}

// ---- loading and saving

void TpceVisualFrame::loadFrame(const TBRFrame* frame) {
  btn_FrameTop->SetDown(frame->DrawTop());
  btn_FrameBottom->SetDown(frame->DrawBottom());
  btn_FrameLeft->SetDown(frame->DrawLeft());
  btn_FrameRight->SetDown(frame->DrawRight());
  clb_FrameColor->SetSelected(frame->Color());
  cb_FrameStyle->SetItemIndex(int(frame->Style()));
  // The frame width is kept in whole tenths of a millimetre, so a stored 5 shows as 0.5 and
  // saveFrame turns it back into 5.
  pce::SetTenths(edt_FrameWidth, frame->Width());
}

void TpceVisualFrame::saveFrame(TBRFrame* frame) const {
  frame->SetDrawTop(btn_FrameTop->Down());
  frame->SetDrawBottom(btn_FrameBottom->Down());
  frame->SetDrawLeft(btn_FrameLeft->Down());
  frame->SetDrawRight(btn_FrameRight->Down());
  frame->SetColor(clb_FrameColor->Selected());
  // With nothing selected the item index is -1; the bounds turn that into the first style instead
  // of casting an invalid value.
  frame->SetStyle(TPenStyle(qBound(0, cb_FrameStyle->ItemIndex(), 6)));
  frame->SetWidth(pce::TenthsOf(edt_FrameWidth));
}

// Colour, transparency and font of a control or a field-grid row.
void TpceVisualFrame::loadTextLike(TPersistent* c, const TFont* parentFont, TColor parentColor) {
  // The parent's font and colour are kept so that updateSample can switch to them when the user
  // ticks the parent font or transparency, without asking the component again.
  FParentFont->Assign(parentFont);
  FParentColor = parentColor;
  bool parentFontOn = false, transparent = false;
  if (auto* row = dynamic_cast<TZPFGField*>(c)) {
    parentFontOn = row->ParentFont;
    transparent = row->Transparent;
    // A transparent row starts with the colour behind it as its chosen colour, so unticking
    // transparency goes on from what the user sees. Other controls keep their own colour even
    // while transparent.
    FChosenColor = transparent ? parentColor : row->Color;
    FChosenFont->Assign(parentFontOn ? parentFont : row->Font());
  } else if (auto* control = dynamic_cast<TControl*>(c)) {
    parentFontOn = control->ParentFont();
    if (auto* p = dynamic_cast<TBRPrintable*>(c))
      transparent = p->Transparent();
    FChosenColor = control->Color();
    // With the parent's font in use, the page's copy starts from that font, so unticking the box
    // begins with the same look and not with an unrelated one.
    FChosenFont->Assign(parentFontOn ? parentFont : control->Font());
  }
  cb_ParentFont->SetChecked(parentFontOn);
  cb_Transparent->SetChecked(transparent);
  clb_Color->SetSelected(FChosenColor);
}

void TpceVisualFrame::saveTextLike(TPersistent* c, bool withColorRule) {
  // A hidden box counts as not transparent, whatever tick an earlier load left in it.
  const bool transparent = cb_Transparent->Visible() && cb_Transparent->Checked();
  // With the rule on, a transparent item is stored with white and the colour chosen before is not
  // kept. Labels, rows and field grids pass true; rich text and bands pass false and store the
  // chosen colour.
  const TColor color = withColorRule && transparent ? clWhite : FChosenColor;
  const bool parentFont = cb_ParentFont->Checked();
  if (auto* row = dynamic_cast<TZPFGField*>(c)) {
    row->Transparent = transparent;
    row->Color = color;
    row->ParentFont = parentFont;
    if (!parentFont)
      row->Font()->Assign(FChosenFont.get());
  } else if (auto* control = dynamic_cast<TControl*>(c)) {
    // Transparency is written only where the box was offered, so a rich text keeps the setting it
    // had.
    if (auto* p = dynamic_cast<TBRPrintable*>(c); p && cb_Transparent->Visible())
      p->SetTransparent(transparent);
    control->SetColor(color);
    control->SetParentFont(parentFont);
    // The own font is written only when the parent's is not used; otherwise a choice the user has
    // switched off would overwrite the component's font.
    if (!parentFont)
      control->Font()->Assign(FChosenFont.get());
  }
}

void TpceVisualFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  // Setting a check box can run its click handler, so this flag is raised before the first edit is
  // filled. It keeps cb_WordWrapClick from asking a question during loading and lets updateSpacing
  // put the stored spacing in the edit.
  loading_ = true;
  // The groups have to be arranged first, because the code below and updateSample read the
  // visibility of the edits.
  arrange(c);
  FIsExprMemo = Is<TZpdExprMemo>(c);
  FWordWrapDeclined = false;
  lineSpacing_ = 0;
  for (TCheckBox* box : cb_AppCtrls)
    box->SetChecked(false);
  if (auto* p = dynamic_cast<TBRPrintable*>(c)) {
    loadFrame(p->Frame());
    cb_NotEnabled->SetChecked(!p->Enabled());
    cb_PreviewOnly->SetChecked(p->ZpdPreviewOnly());
    // A control on a title or summary band prints once: its boxes show
    // empty and the empty set is written only when the editor saves.
    if (pnl_AppCtrl->Visible())
      for (int i = 0; i < 6; ++i)
        cb_AppCtrls[size_t(i)]->SetChecked(p->ZpdAppCtrls() & AppCtrl(TZpdAppCtrl(i)));
  }
  // A field-grid row is not a control and has no parent here; its branch below takes font and
  // colour from its grid instead.
  TWinControl* parent = dynamic_cast<TControl*>(c) ? static_cast<TControl*>(c)->Parent() : nullptr;
  const TFont* parentFont = parent ? parent->Font() : FParentFont.get();
  const TColor parentColor = parent ? parent->Color() : clWhite;
  if (auto* label = dynamic_cast<TBRCustomLabel*>(c)) {
    loadTextLike(c, parentFont, parentColor);
    cb_WordWrap->SetChecked(label->WordWrap());
    cb_UserLineSpacing->SetChecked(label->ZpdUserLineSpacing());
    lineSpacing_ = label->ZpdLineSpacing();
  } else if (auto* row = dynamic_cast<TZPFGField*>(c)) {
    // A row without a grid falls back to the page's parent font and to white.
    TZpdFieldGrid* grid = row->Grid();
    loadTextLike(c, grid ? grid->Font() : FParentFont.get(), grid ? grid->Color() : clWhite);
    cb_NotEnabled->SetChecked(!row->Enabled);
    cb_WordWrap->SetChecked(row->WordWrap);
    cb_UserLineSpacing->SetChecked(row->UserLineSpacing);
    lineSpacing_ = row->LineSpacing;
  } else if (auto* grid = dynamic_cast<TZpdFieldGrid*>(c)) {
    loadTextLike(c, parentFont, parentColor);
    btn_MidLines->SetDown(grid->DrawMidLines());
  } else if (auto* shape = dynamic_cast<TZpdShape*>(c)) {
    cb_Shape->SetItemIndex(int(shape->Shape()));
    clb_BrushColor->SetSelected(shape->Brush()->Color());
    cb_BrushStyle->SetItemIndex(int(shape->Brush()->Style()));
    clb_PenColor->SetSelected(shape->Pen()->Color());
    cb_PenStyle->SetItemIndex(int(shape->Pen()->Style()));
    pce::SetTenths(edt_PenWidth, shape->Pen()->Width());
    edt_LineCount->SetAsInteger(shape->LineCount());
    edt_OffsetDegree->SetAsInteger(shape->OffsetDegree());
    edt_RadiusPercent->SetAsInteger(shape->RadiusPercent());
    // Called directly so that the side, rotation and break edits match the loaded shape, however
    // the item index was set.
    cb_ShapeChange(nullptr);
  } else if (auto* image = dynamic_cast<TBRImage*>(c)) {
    cb_Center->SetChecked(image->Center());
    cb_Stretch->SetChecked(image->Stretch());
    cb_Proportional->SetChecked(image->Proportional());
  } else if (auto* dbImage = dynamic_cast<TBRDBImage*>(c)) {
    cb_Center->SetChecked(dbImage->Center);
    cb_Stretch->SetChecked(dbImage->Stretch);
    cb_Proportional->SetChecked(dbImage->Proportional);
  } else if (Is<TBRCustomRichText>(c)) {
    loadTextLike(c, parentFont, parentColor);
  } else if (auto* band = dynamic_cast<TBRCustomBand*>(c)) {
    loadFrame(band->Frame());
    cb_NotEnabled->SetChecked(!band->Enabled());
    loadTextLike(c, parentFont, parentColor);
  } else if (auto* report = dynamic_cast<TCustomBandReport*>(c)) {
    loadFrame(report->Frame());
    FChosenFont->Assign(report->Font());
    pnl_RepSample->Font()->Assign(FChosenFont.get());
  }
  cb_NotEnabledClick(nullptr);
  applyAppCtrlRules();
  updateSample();
  // Ends in updateSpacing, which needs both ticks and lineSpacing_ in place and loading_ still on.
  // Were the flag dropped a line earlier, an own spacing would not reach the edit, and an
  // expression memo without wrapping would raise the question about dropping it.
  cb_WordWrapClick(nullptr);
  loading_ = false;
}

void TpceVisualFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  if (auto* shape = dynamic_cast<TZpdShape*>(c)) {
    // Checked before anything is written.
    const int sides = edt_LineCount->GetAsInteger(), degree = edt_OffsetDegree->GetAsInteger(),
              radius = edt_RadiusPercent->GetAsInteger();
    // The limits include their ends: 3 to 20 sides, 0 to 360 degrees, -100 to 100 percent. They
    // hold for each kind of shape, even where cb_ShapeChange has disabled the edits, and an
    // exception here leaves the shape untouched.
    if (sides < 3 || sides > 20)
      throw Exception(u8(SPceShapeSides));
    if (degree < 0 || degree > 360)
      throw Exception(u8(SPceShapeRotation));
    if (radius < -100 || radius > 100)
      throw Exception(u8(SPceShapeBreak));
    (void)shape;
  }
  if (auto* p = dynamic_cast<TBRPrintable*>(c)) {
    saveFrame(p->Frame());
    p->SetEnabled(!cb_NotEnabled->Checked());
    p->SetZpdPreviewOnly(cb_PreviewOnly->Checked());
    // The set is built from nothing, not merged with the stored one, so an unticked box removes
    // its restriction.
    TZpdAppCtrls set = 0;
    for (int i = 0; i < 6; ++i)
      if (cb_AppCtrls[size_t(i)]->Checked())
        set |= AppCtrl(TZpdAppCtrl(i));
    p->SetZpdAppCtrls(set);
  }
  const bool wrap = cb_WordWrap->Checked();
  // Without wrapping, the own-spacing tick is dropped and the spacing is stored as 0. With
  // wrapping but no own spacing, the edit holds the font's default, so that is stored: a 12 point
  // font shows 5.3 and saves 53 with the flag off.
  const bool userSpacing = wrap && cb_UserLineSpacing->Checked();
  const int spacing = wrap ? pce::TenthsOf(edt_LineSpacing) : 0;
  if (auto* label = dynamic_cast<TBRCustomLabel*>(c)) {
    saveTextLike(c, true);
    label->SetWordWrap(wrap);
    label->SetZpdUserLineSpacing(userSpacing);
    label->SetZpdLineSpacing(spacing);
  } else if (auto* row = dynamic_cast<TZPFGField*>(c)) {
    saveTextLike(c, true);
    row->Enabled = !cb_NotEnabled->Checked();
    row->WordWrap = wrap;
    row->UserLineSpacing = userSpacing;
    row->LineSpacing = spacing;
  } else if (auto* grid = dynamic_cast<TZpdFieldGrid*>(c)) {
    saveTextLike(c, true);
    grid->SetDrawMidLines(btn_MidLines->Down());
  } else if (auto* shape = dynamic_cast<TZpdShape*>(c)) {
    // The bounds turn an empty selection (-1) into the first entry and stop at the last one of
    // each list.
    shape->SetShape(TBRShapeType(qBound(0, cb_Shape->ItemIndex(), 9)));
    shape->Brush()->SetColor(clb_BrushColor->Selected());
    shape->Brush()->SetStyle(TBrushStyle(qBound(0, cb_BrushStyle->ItemIndex(), 7)));
    shape->Pen()->SetColor(clb_PenColor->Selected());
    shape->Pen()->SetStyle(TPenStyle(qBound(0, cb_PenStyle->ItemIndex(), 6)));
    shape->Pen()->SetWidth(pce::TenthsOf(edt_PenWidth));
    shape->SetLineCount(edt_LineCount->GetAsInteger());
    shape->SetOffsetDegree(edt_OffsetDegree->GetAsInteger());
    shape->SetRadiusPercent(edt_RadiusPercent->GetAsInteger());
  } else if (auto* image = dynamic_cast<TBRImage*>(c)) {
    image->SetCenter(cb_Center->Checked());
    image->SetStretch(cb_Stretch->Checked());
    image->SetProportional(cb_Proportional->Checked());
  } else if (auto* dbImage = dynamic_cast<TBRDBImage*>(c)) {
    dbImage->Center = cb_Center->Checked();
    dbImage->Stretch = cb_Stretch->Checked();
    dbImage->Proportional = cb_Proportional->Checked();
  } else if (Is<TBRCustomRichText>(c)) {
    saveTextLike(c, false);
  } else if (auto* band = dynamic_cast<TBRCustomBand*>(c)) {
    saveFrame(band->Frame());
    band->SetEnabled(!cb_NotEnabled->Checked());
    saveTextLike(c, false);
  } else if (auto* report = dynamic_cast<TCustomBandReport*>(c)) {
    saveFrame(report->Frame());
    report->Font()->Assign(FChosenFont.get());
  }
}

// ---- control rules

void TpceVisualFrame::cb_PenStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect) {
  DrawPenStyleComboItem(combo, canvas, TPenStyle(index), rect);
}

void TpceVisualFrame::cb_BrushStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect) {
  DrawBrushStyleComboItem(combo, canvas, TBrushStyle(index), rect);
}

// The spacing follows the font the text will use, so it has to be refreshed after a change of the
// font or of the parent-font tick.
int TpceVisualFrame::DefaultSpacing() const {
  return DefaultLineSpacing(cb_ParentFont->Checked() ? FParentFont.get() : FChosenFont.get());
}

// While transparency is ticked the sample takes the parent's colour and the colour box is locked,
// but FChosenColor stays, so unticking brings the choice back. The font button is locked in the
// same way while the parent's font is used.
void TpceVisualFrame::updateSample() {
  pnl_Sample->Font()->Assign(cb_ParentFont->Checked() ? FParentFont.get() : FChosenFont.get());
  const bool transparent = cb_Transparent->Visible() && cb_Transparent->Checked();
  pnl_Sample->SetColor(transparent ? FParentColor : FChosenColor);
  clb_Color->SetEnabled(!transparent);
  btn_Font->SetEnabled(!cb_ParentFont->Checked());
}

void TpceVisualFrame::updateSpacing() {
  const bool wrap = cb_WordWrap->Checked();
  cb_UserLineSpacing->SetEnabled(wrap);
  const bool own = wrap && cb_UserLineSpacing->Checked();
  edt_LineSpacing->SetEnabled(own);
  // Without an own spacing, or before one was stored, the default shows.
  const int shown = own && lineSpacing_ > 0 ? lineSpacing_ : DefaultSpacing();
  // When an own spacing is on and the user is editing, the edit is left alone so typed text
  // survives. Switching it off puts the default in the edit, and switching it on again starts from
  // there: a stored 60 loads as 6.0, drops to, say, 5.3 when unticked and stays 5.3 when ticked
  // again.
  if (!own || loading_)
    pce::SetTenths(edt_LineSpacing, shown);
}

void TpceVisualFrame::cb_ParentFontClick(TObject*) {
  updateSample();
  updateSpacing();
}

void TpceVisualFrame::cb_TransparentClick(TObject*) { updateSample(); }

void TpceVisualFrame::btn_FontClick(TObject*) {
  if (!pce::PickFont(dlg_Font, FChosenFont.get(), Widget()))
    return;
  updateSample();
  // The default spacing depends on the font size, so a new font can change the number shown.
  updateSpacing();
  if (Editor)
    Editor->FontChanged(FChosenFont.get());
}

// The report shares FChosenFont with the other kinds but has no parent font or spacing to refresh,
// so only its sample changes until saving.
void TpceVisualFrame::btn_RepFontClick(TObject*) {
  if (!pce::PickFont(dlg_Font, FChosenFont.get(), Widget()))
    return;
  pnl_RepSample->Font()->Assign(FChosenFont.get());
}

void TpceVisualFrame::clb_ColorSelect(TObject*) {
  FChosenColor = clb_Color->Selected();
  updateSample();
  if (Editor)
    Editor->ColorChanged(FChosenColor);
}

void TpceVisualFrame::cb_ShapeChange(TObject*) {
  const int shape = cb_Shape->ItemIndex();
  lbl_LineCount->SetCaption(u8(shape == StarShape ? "تعداد نقاط" : "تعداد اضلاع"));
  // Side count and rotation apply to polygons and stars, the break percentage to stars alone.
  // Disabled edits keep their numbers and are still checked and saved.
  const bool corners = shape == PolygonShape || shape == StarShape;
  for (TControl* ctl :
       std::initializer_list<TControl*>{lbl_LineCount, edt_LineCount, lbl_OffsetDegree, edt_OffsetDegree})
    ctl->SetEnabled(corners);
  lbl_RadiusPercent->SetEnabled(shape == StarShape);
  edt_RadiusPercent->SetEnabled(shape == StarShape);
}

void TpceVisualFrame::cb_WordWrapClick(TObject*) {
  // The dialog comes last in the condition, so it appears only when the user unticks wrapping on
  // an expression memo. Any answer but Yes ticks the box again; the handler's second run then
  // finds it ticked and asks nothing.
  if (!loading_ && FIsExprMemo && !cb_WordWrap->Checked() &&
      ShowMessageDlg(u8(SPceWordWrapDrop), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    cb_WordWrap->SetChecked(true);  // runs this handler again
  updateSpacing();
}

void TpceVisualFrame::cb_UserLineSpacingClick(TObject*) { updateSpacing(); }

void TpceVisualFrame::AskWordWrap() {
  // Nothing is asked when wrapping is already on, when the component does not offer it, or after a
  // No, which is remembered until the next load.
  if (cb_WordWrap->Checked() || FWordWrapDeclined || !cb_WordWrap->Visible())
    return;
  const int answer = ShowMessageDlg(u8(SPceAskWordWrap), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo));
  if (answer == mrYes)
    cb_WordWrap->SetChecked(true);
  else if (answer == mrNo)
    FWordWrapDeclined = true;
  else
    return;
  cb_WordWrapClick(nullptr);
}

// The preview-only box is locked while printing is off altogether, but its tick stays and is
// saved.
void TpceVisualFrame::cb_NotEnabledClick(TObject*) { cb_PreviewOnly->SetEnabled(!cb_NotEnabled->Checked()); }

void TpceVisualFrame::cb_AppCtrlClick(TObject* sender) {
  auto* box = dynamic_cast<TCheckBox*>(sender);
  // The box just ticked wins over its partners. Without this step applyAppCtrlRules would decide
  // by box order and could clear the one the user has just clicked.
  if (box && box->Checked())
    for (const auto& [a, b] : appCtrlPairs) {
      if (box == cb_AppCtrls[size_t(a)])
        cb_AppCtrls[size_t(b)]->SetChecked(false);
      if (box == cb_AppCtrls[size_t(b)])
        cb_AppCtrls[size_t(a)]->SetChecked(false);
    }
  applyAppCtrlRules();
}

void TpceVisualFrame::applyAppCtrlRules() {
  // A ticked box clears its partners, in box order; then a box is enabled
  // while none of its partners is ticked.
  for (size_t i = 0; i < 6; ++i)
    if (cb_AppCtrls[i]->Checked())
      for (const auto& [a, b] : appCtrlPairs) {
        // Each pair is listed once, so both of its sides are tested. The tick is read anew for
        // every box, which means a box cleared on the way no longer clears its own partners.
        if (size_t(a) == i)
          cb_AppCtrls[size_t(b)]->SetChecked(false);
        if (size_t(b) == i)
          cb_AppCtrls[size_t(a)]->SetChecked(false);
      }
  // Only direct partners block each other. With even pages ticked, the odd-pages and first-page
  // boxes are disabled; odd pages and first page are not a pair, so those two may be ticked
  // together.
  for (size_t i = 0; i < 6; ++i) {
    bool free = true;
    for (const auto& [a, b] : appCtrlPairs) {
      if (size_t(a) == i && cb_AppCtrls[size_t(b)]->Checked())
        free = false;
      if (size_t(b) == i && cb_AppCtrls[size_t(a)]->Checked())
        free = false;
    }
    cb_AppCtrls[i]->SetEnabled(free);
  }
}
