/*
 * Edits the appearance of many control classes on one page: font, colour and visibility for all
 * supported kinds, plus extras by kind. Loading shows the panels that fit the component's class,
 * stores its kind and copies properties, mostly by name, into the controls; saving switches on
 * that stored kind, so it relies on a load with the same component. The chosen and inherited font
 * and colour are kept side by side, and the click handlers put whichever applies on the sample
 * panel and report it to the editor. While `clicking_` is set, the handlers that check it ignore
 * changes made by code.
 */
#include "designer/forms/ui/VisualFrame.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdPanelGroup.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "designer/forms/ui/Designer.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/RichEditFrame.h"

VIVUR_DEFINE_CLASS(TceVisualFrame, TceFrame, nullptr, [](auto&) {})

TVisualKind VisualKindOf(const TPersistent* c) {
  // A null component counts as having no kind, so callers need no check of their own.
  if (!c) return TVisualKind::None;
  using K = TVisualKind;
  using Info = const TClassInfo& (*)();
  // The rows hold functions and not their results, so a class's info is fetched when the search
  // reaches its row. The kind picked here decides which properties are read and written, so a new
  // control class needs a row here and, where no existing kind fits, a case in both the load and
  // the save.
  static const std::pair<Info, K> chain[] = {
      {&TZfdLabel::StaticClassInfo, K::Text},
      {&TZfdDBText::StaticClassInfo, K::Text},
      {&TZfdDBEdit::StaticClassInfo, K::Plain},
      {&TZfdDBLookupListBox::StaticClassInfo, K::Plain},
      {&TZfdDBLookupComboBox::StaticClassInfo, K::Plain},
      {&TZfdDBListBox::StaticClassInfo, K::Plain},
      {&TZfdDBGrid::StaticClassInfo, K::Plain},
      {&TZfdFieldGrid::StaticClassInfo, K::Plain},
      {&TZfdPanelGroup::StaticClassInfo, K::Plain},
      {&TZfdPanelInGroup::StaticClassInfo, K::Plain},
      {&TZfdDBMemo::StaticClassInfo, K::Memo},
      {&TDBRichEditFrame::StaticClassInfo, K::RichEdit},
      {&TZfdDBImage::StaticClassInfo, K::DBImage},
      {&TZfdDBCheckBox::StaticClassInfo, K::CheckOrCombo},
      {&TZfdDBComboBox::StaticClassInfo, K::CheckOrCombo},
      {&TZfdDBRadioGroup::StaticClassInfo, K::RadioGroup},
      {&TZfdCheckListBox::StaticClassInfo, K::CheckListBox},
      {&TZfdColumn::StaticClassInfo, K::Column},
      {&TZFGField::StaticClassInfo, K::ZFGField},
      {&TRAFDForm::StaticClassInfo, K::DesignForm},
      {&TZfdPanel::StaticClassInfo, K::Panel},
      {&TZfdScrollBox::StaticClassInfo, K::ScrollBox},
      {&TZfdGroupBox::StaticClassInfo, K::GroupBox},
      {&TZfdPageControl::StaticClassInfo, K::PageControl},
      {&TZfdDBCtrlGrid::StaticClassInfo, K::DBCtrlGrid},
      {&TZfdBitBtn::StaticClassInfo, K::BitBtn},
  };
  // The first matching row wins, and descendants match too. A class that derives from another
  // listed class must therefore stand above it, or it would get the base's kind.
  for (const auto& [cls, kind] : chain)
    if (c->InheritsFrom(cls())) return kind;
  // For an unlisted class the load stops after arranging the panels and the save writes nothing.
  return K::None;
}

TceVisualFrame::TceVisualFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), FDefaultFont(std::make_unique<TFont>()), FChosenFont(std::make_unique<TFont>()) {
  // Both fonts are created before the body runs and live as long as the page, so the handlers can
  // assign to them without a null check.
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  // Each group of settings gets its own top-aligned panel, which lets ArrangeForComponent show or
  // hide a whole group with one call.
  auto panel = [this](const char* name, int height) {
    auto* p = MakeControl<TPanel>(this, this, l1(name));
    p->SetAlign(alTop);
    p->SetHeight(height);
    p->SetBevelOuter(bvNone);
    return p;
  };
  // The width is taken from `left` so that the right edge stays at 460: a box at 220 is 240 wide
  // and leaves 10 to 210 free for a colour box beside it.
  auto check = [this](TWinControl* parent, const char* name, const char* caption, int top, int left = 10) {
    auto* c = MakeControl<TCheckBox>(this, parent, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(left, top, 460 - left, 20);
    return c;
  };
  auto label = [this](TWinControl* parent, const char* name, const char* caption, int top) {
    auto* l = MakeControl<TLabel>(this, parent, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(330, top + 3, 140, 18);
    return l;
  };
  auto num = [this](TWinControl* parent, const char* name, int top) {
    auto* e = MakeControl<TZfdNumEdit>(this, parent, l1(name));
    e->SetBounds(244, top, 80, 22);
    return e;
  };
  // For style, alignment and button layout the item index is stored directly as the property's
  // number, so the order of the captions is part of the data format and must not be changed for
  // looks.
  auto combo = [this](TWinControl* parent, const char* name, int top, std::initializer_list<const char*> items) {
    auto* c = MakeControl<TComboBox>(this, parent, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(10, top, 314, 22);
    for (const char* i : items) c->Items()->Add(u8(i));
    return c;
  };
  auto colors = [this](TWinControl* parent, const char* name, int top) {
    auto* c = MakeControl<TOrvaColorBox>(this, parent, l1(name));
    c->SetBounds(10, top, 200, 22);
    // The colour boxes made here share one handler, though it reads clb_Color alone. The others
    // are read directly from their box when saving.
    c->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
    return c;
  };

  pnl_FontColor = panel("pnl_FontColor", 132);
  pnl_Sample = MakeControl<TPanel>(this, pnl_FontColor, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetBounds(220, 4, 250, 50);
  pnl_Sample->SetCaption(u8("نمونه رنگ و قلم"));
  // The sample shows the font and colour being edited, so it must not follow those of the panel it
  // sits on.
  pnl_Sample->SetParentFont(false);
  pnl_Sample->SetParentColor(false);
  btn_Font = MakeControl<TButton>(this, pnl_FontColor, QStringLiteral("btn_Font"));
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->SetBounds(110, 4, 100, 24);
  dlg_Font = Create<TFontDialog>(this);
  cb_ParentFont = check(pnl_FontColor, "cb_ParentFont", "از قلم خاصي استفاده نشود", 58, 220);
  cb_ParentColor = check(pnl_FontColor, "cb_ParentColor", "از رنگ خاصي استفاده نشود", 82, 220);
  clb_Color = colors(pnl_FontColor, "clb_Color", 80);
  cb_NonVisible = check(pnl_FontColor, "cb_NonVisible", "اصلا نمايش داده نشود", 108);

  pnl_TransparentWordWrap = panel("pnl_TransparentWordWrap", 48);
  cb_WordWrap = check(pnl_TransparentWordWrap, "cb_WordWrap", "شكستن متن در بيش از يك سطر", 2);
  cb_Transparent = check(pnl_TransparentWordWrap, "cb_Transparent", "نمايش به صورت شيشه اي (ترنسپرنت)", 24);

  pnl_CenterStretch = panel("pnl_CenterStretch", 92);
  cb_Center = check(pnl_CenterStretch, "cb_Center", "نمايش تصوير در وسط", 2);
  cb_Stretch = check(pnl_CenterStretch, "cb_Stretch", "تنظيم خودكار اندازه تصوير", 24);
  cb_ImageAutoSize = check(pnl_CenterStretch, "cb_ImageAutoSize", "نمايش تصوير به اندازه واقعي", 46);
  cb_Proportional = check(pnl_CenterStretch, "cb_Proportional", "حفظ نسبت طول و عرض تصوير", 68);

  pnl_ColCount = panel("pnl_ColCount", 28);
  lbl_ColCount = label(pnl_ColCount, "lbl_ColCount", "تعدادستون", 2);
  edt_ColCount = num(pnl_ColCount, "edt_ColCount", 2);

  pnl_Style = panel("pnl_Style", 50);
  lbl_Style = label(pnl_Style, "lbl_Style", "جداره", 2);
  cb_Style = combo(pnl_Style, "cb_Style", 2, {"ندارد", "فرورفته", "برجسته", "كادر"});
  cb_HideOnNoMS = check(pnl_Style, "cb_HideOnNoMS", "فقط با وجود بلوك سطرهاي انتخاب شده ديده شود", 28);

  pnl_AlignmentWidth = panel("pnl_AlignmentWidth", 130);
  lbl_Alignment = label(pnl_AlignmentWidth, "lbl_Alignment", "جانمائي افقي", 2);
  cb_Alignment = combo(pnl_AlignmentWidth, "cb_Alignment", 2, {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"});
  lbl_Width = label(pnl_AlignmentWidth, "lbl_Width", "عرض", 28);
  edt_Width = num(pnl_AlignmentWidth, "edt_Width", 28);
  lbl_BiDiMode = label(pnl_AlignmentWidth, "lbl_BiDiMode", "جهت محتويات", 54);
  cb_BiDiMode = combo(pnl_AlignmentWidth, "cb_BiDiMode", 54, {"خنثي", "صريح - راست به چپ", "صريح - چپ به راست"});
  cb_UseDefHeight = check(pnl_AlignmentWidth, "cb_UseDefHeight", "استفاده از ارتفاع پیشفرض", 80);
  lbl_Height = label(pnl_AlignmentWidth, "lbl_Height", "ارتفاع سطر", 104);
  edt_Height = num(pnl_AlignmentWidth, "edt_Height", 104);

  pnl_GroupBoxCaption = panel("pnl_GroupBoxCaption", 28);
  lbl_GroupBoxCaption = label(pnl_GroupBoxCaption, "lbl_GroupBoxCaption", "عنوان", 2);
  edt_GroupBoxCaption = MakeControl<TEdit>(this, pnl_GroupBoxCaption, QStringLiteral("edt_GroupBoxCaption"));
  edt_GroupBoxCaption->SetBounds(10, 2, 314, 22);

  pnl_DBCtrlGrid = panel("pnl_DBCtrlGrid", 28);
  lbl_SelectedColor = label(pnl_DBCtrlGrid, "lbl_SelectedColor", "رنگ ناحيه فعال", 2);
  clb_SelectedColor = colors(pnl_DBCtrlGrid, "clb_SelectedColor", 2);

  pnl_DBRichEdit = panel("pnl_DBRichEdit", 50);
  lbl_ToolBars = label(pnl_DBRichEdit, "lbl_ToolBars", "سطرهاي ابزار", 2);
  cb_StandardTB = check(pnl_DBRichEdit, "cb_StandardTB", "فايل و تدوين", 26, 330);
  cb_FontTB = check(pnl_DBRichEdit, "cb_FontTB", "قلم", 26, 200);
  cb_FormatTB = check(pnl_DBRichEdit, "cb_FormatTB", "فرمت", 26, 70);

  pnl_BitBtn = panel("pnl_BitBtn", 54);
  lbl_BtnLayout = label(pnl_BitBtn, "lbl_BtnLayout", "جانمائي", 2);
  cb_BtnLayout = combo(pnl_BitBtn, "cb_BtnLayout", 2,
                       {"تصوير در سمت چپ", "تصوير در سمت راست", "تصوير در بالا", "تصوير در پايين"});
  // A starting choice for the list; loading a bit button replaces it with the stored layout.
  cb_BtnLayout->SetItemIndex(1);
  lbl_BtnSpacing = label(pnl_BitBtn, "lbl_BtnSpacing", "فاصله متن و تصوير (نقطه)", 28);
  edt_BtnSpacing = num(pnl_BitBtn, "edt_BtnSpacing", 28);

  pnl_Ctl3D = panel("pnl_Ctl3D", 28);
  lbl_Ctl3D = label(pnl_Ctl3D, "lbl_Ctl3D", "سه بعدي يا مسطح", 2);
  cb_Ctl3D = combo(pnl_Ctl3D, "cb_Ctl3D", 2, {"تعيين نشده (مطابق تنظيمات قبلي)", "سه بعدي", "مسطح"});

  pnl_CheckListBox = panel("pnl_CheckListBox", 104);
  lbl_CheckColCount = label(pnl_CheckListBox, "lbl_CheckColCount", "تعدادستون", 2);
  edt_CheckColCount = num(pnl_CheckListBox, "edt_CheckColCount", 2);
  lbl_HeaderColor = label(pnl_CheckListBox, "lbl_HeaderColor", "رنگ متن عناوين", 28);
  clb_HeaderColor = colors(pnl_CheckListBox, "clb_HeaderColor", 28);
  lbl_HeaderBGColor = label(pnl_CheckListBox, "lbl_HeaderBGColor", "رنگ زمينه عناوين", 54);
  clb_HeaderBGColor = colors(pnl_CheckListBox, "clb_HeaderBGColor", 54);
  cb_FlatCheckList = check(pnl_CheckListBox, "cb_FlatCheckList", "گزينه ها مسطح باشند", 80);

  pnl_ScrollBars = panel("pnl_ScrollBars", 48);
  cb_HSB = check(pnl_ScrollBars, "cb_HSB", "داراي ميله لغزش افقي (Horizontal Scroll Bar)", 2);
  cb_VSB = check(pnl_ScrollBars, "cb_VSB", "داراي ميله لغزش عمودي (Vertical Scroll Bar)", 24);

  // Connected after the last panel is built, since handlers reach across panels: cb_WordWrapClick,
  // for one, changes cb_HSB, which is among the last controls created.
  cb_ParentColor->OnClick = [this](TObject* s) { cb_ParentColorClick(s); };
  cb_ParentFont->OnClick = [this](TObject* s) { cb_ParentFontClick(s); };
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  cb_Stretch->OnClick = [this](TObject* s) { cb_StretchClick(s); };
  cb_ImageAutoSize->OnClick = [this](TObject* s) { cb_ImageAutoSizeClick(s); };
  cb_UseDefHeight->OnClick = [this](TObject* s) { cb_UseDefHeightClick(s); };
  cb_WordWrap->OnClick = [this](TObject* s) { cb_WordWrapClick(s); };
  cb_HSB->OnClick = [this](TObject* s) { cb_HSBClick(s); };
  cb_HideOnNoMS->OnClick = [this](TObject* s) { cb_HideOnNoMSClick(s); };
}

// Defined here, where TFont is a complete type, as the unique_ptr members need in order to delete
// their fonts.
TceVisualFrame::~TceVisualFrame() = default;

// ---- panels

void TceVisualFrame::ArrangeForComponent(TPersistent* c) {
  // True when the component is, or derives from, one of the listed classes. A null component
  // matches none, so panels shown by a positive test are hidden for it, while those shown by a
  // negated test appear.
  auto is = [c](std::initializer_list<const TClassInfo* (*)()> classes) {
    for (auto cls : classes)
      if (c && c->InheritsFrom(*cls())) return true;
    return false;
  };
// Turns a class name into a lambda without captures, which converts to the plain function pointer
// `is` expects.
#define CLS(T) [] { return &T::StaticClassInfo(); }
  // An image has no font to choose, so the font box and button go, while colour and visibility on
  // the same panel stay.
  const bool image = is({CLS(TZfdDBImage)});
  cb_ParentFont->SetVisible(!image);
  btn_Font->SetVisible(!image);
  // Memos and field grid rows share the word wrap panel with labels and texts but have no
  // transparency, so just that one box is hidden for them.
  const bool memoOrRow = is({CLS(TZfdDBMemo), CLS(TZFGField)});
  pnl_TransparentWordWrap->SetVisible(memoOrRow || is({CLS(TZfdLabel), CLS(TZfdDBText)}));
  cb_Transparent->SetVisible(!memoOrRow);
  pnl_ScrollBars->SetVisible(is({CLS(TZfdDBMemo)}));
  pnl_CenterStretch->SetVisible(image);
  pnl_ColCount->SetVisible(is({CLS(TZfdDBRadioGroup)}));
  // Panels and scroll boxes both have a border style; the option tied to selected rows exists for
  // panels alone and is hidden separately.
  pnl_Style->SetVisible(is({CLS(TZfdPanel), CLS(TZfdScrollBox)}));
  cb_HideOnNoMS->SetVisible(is({CLS(TZfdPanel)}));
  // Columns and rows share alignment and reading direction. A column adds a width and a row adds a
  // height with its default switch, so the panel is common and its parts are shown singly.
  const bool column = is({CLS(TZfdColumn)}), row = is({CLS(TZFGField)});
  pnl_AlignmentWidth->SetVisible(column || row);
  lbl_Width->SetVisible(column);
  edt_Width->SetVisible(column);
  cb_UseDefHeight->SetVisible(row);
  lbl_Height->SetVisible(row);
  edt_Height->SetVisible(row);
  // This test lists the exceptions, so a newly supported class gets the 3D list unless it is named
  // here. Keep it in step with the kinds that call loadCtl3D and saveCtl3D: a check box, for
  // example, is excluded here and its kind calls neither.
  pnl_Ctl3D->SetVisible(!is({CLS(TZfdLabel), CLS(TZfdDBText), CLS(TZfdColumn), CLS(TZFGField), CLS(TZfdBevel),
                             CLS(TZfdImage), CLS(TZfdDrawBox), CLS(TZfdSplitter), CLS(TZfdPageControl),
                             CLS(TZfdDBCtrlGrid), CLS(TZfdBitBtn), CLS(TZfdDBCheckBox), CLS(TZfdDBComboBox)}));
  pnl_GroupBoxCaption->SetVisible(is({CLS(TZfdGroupBox)}));
  pnl_DBCtrlGrid->SetVisible(is({CLS(TZfdDBCtrlGrid)}));
  pnl_DBRichEdit->SetVisible(is({CLS(TDBRichEditFrame)}));
  pnl_BitBtn->SetVisible(is({CLS(TZfdBitBtn)}));
  pnl_CheckListBox->SetVisible(is({CLS(TZfdCheckListBox)}));
#undef CLS
}

// ---- the common part

void TceVisualFrame::commonLoad(TPersistent* c, const TFont* defaultFont, TColor defaultColor, const char* parentFont,
                                const char* font, const char* parentColor, const char* color) {
  // The property names are parameters because classes name them differently: a column has
  // UseGridFont where most have ParentFont. The chosen colour must be set before
  // cb_ParentColorClick runs, as that handler copies it to the sample and the colour box.
  FChosenColor = TColor(ce::Get(c, l1(color)).toLongLong());
  FDefaultColor = defaultColor;
  // Setting the box may fire its handler, which is muted here and then called once explicitly.
  // That way the sample is refreshed exactly once, even when the check state did not change.
  clicking_ = true;
  cb_ParentColor->SetChecked(ce::Get(c, l1(parentColor)).toBool());
  clicking_ = false;
  cb_ParentColorClick(nullptr);
  // Without a font to inherit, the default font keeps what it held before.
  if (defaultFont) FDefaultFont->Assign(defaultFont);
  // A component that follows its parent starts with the parent's font as its chosen one, so
  // unchecking the box begins from what is on screen. Otherwise its own font is copied; if it has
  // no such object, the chosen font stays as it was.
  const bool useParent = ce::Get(c, l1(parentFont)).toBool();
  if (useParent)
    FChosenFont->Assign(FDefaultFont.get());
  else if (auto* own = dynamic_cast<TFont*>(ce::Object(c, l1(font))))
    FChosenFont->Assign(own);
  clicking_ = true;
  cb_ParentFont->SetChecked(useParent);
  clicking_ = false;
  cb_ParentFontClick(nullptr);
  // A component without a Visible property leaves the box unchecked. Testing the value alone would
  // read the missing property as false and show the component as hidden.
  cb_NonVisible->SetChecked(ce::Has(c, QStringLiteral("Visible")) && !ce::Get(c, QStringLiteral("Visible")).toBool());
}

void TceVisualFrame::commonSave(TPersistent* c, const char* parentFont, const char* font, const char* parentColor,
                                const char* color) {
  ce::Set(c, l1(parentFont), cb_ParentFont->Checked());
  // The component's font object is changed in place, and just when it has its own. An inherited
  // font is left alone, so the choice kept on the page does not leak into it.
  if (!cb_ParentFont->Checked())
    if (auto* own = dynamic_cast<TFont*>(ce::Object(c, l1(font)))) own->Assign(FChosenFont.get());
  // A null `color` skips the parent flag as well as the colour, for kinds whose colour the page
  // does not let the user change.
  if (color) {
    ce::Set(c, l1(parentColor), cb_ParentColor->Checked());
    if (!cb_ParentColor->Checked()) ce::Set(c, l1(color), qint64(FChosenColor));
  }
  ce::Set(c, QStringLiteral("Visible"), !cb_NonVisible->Checked());
}

void TceVisualFrame::loadCtl3D(TPersistent* c) {
  // Two flags become three entries: 0 follows the parent, 1 is three-dimensional, 2 is flat. With
  // ParentCtl3D set, the control's own Ctl3D value is not shown.
  cb_Ctl3D->SetItemIndex(ce::Get(c, QStringLiteral("ParentCtl3D")).toBool() ? 0
                         : ce::Get(c, QStringLiteral("Ctl3D")).toBool() ? 1
                                                                         : 2);
}

void TceVisualFrame::saveCtl3D(TPersistent* c) {
  // No selection (-1) counts as following the parent. In that case Ctl3D is not written and keeps
  // its value.
  const bool parent = cb_Ctl3D->ItemIndex() <= 0;
  ce::Set(c, QStringLiteral("ParentCtl3D"), parent);
  if (!parent) ce::Set(c, QStringLiteral("Ctl3D"), cb_Ctl3D->ItemIndex() == 1);
}

namespace {

// The font and colour a control gets from its parent.
const TFont* parentFontOf(TPersistent* c) {
  // Null for something that is not a control, such as a plain persistent object, or for a control
  // without a parent; commonLoad then leaves its default font alone.
  auto* control = dynamic_cast<TControl*>(c);
  return control && control->Parent() ? control->Parent()->Font() : nullptr;
}
TColor parentColorOf(TPersistent* c, TColor fallback) {
  auto* control = dynamic_cast<TControl*>(c);
  // The caller supplies the colour for a component that has no parent to ask.
  return control && control->Parent() ? control->Parent()->Color() : fallback;
}


}  // namespace

void TceVisualFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  // Arranging accepts null, so it can run before the kind is known. The kind has to be stored
  // before commonLoad, because cb_ParentColorClick checks it to keep a bit button's colour box
  // disabled.
  ArrangeForComponent(c);
  kind_ = VisualKindOf(c);
  using K = TVisualKind;
  const char *pf = "ParentFont", *f = "Font", *pc = "ParentColor", *col = "Color";
  switch (kind_) {
    case K::None:
      return;
    case K::Column: {
      // The static cast holds because VisualKindOf gives this kind just to objects that inherit
      // from TZfdColumn. The other casts in this switch rest on the same check.
      auto* column = static_cast<TZfdColumn*>(c);
      TZfdDBGrid* grid = column->ZfdGrid();
      // A column inherits from its grid and not from a parent control, hence the grid's font and
      // colour as defaults, or clWindow when it is in no grid.
      commonLoad(c, grid ? grid->Font() : nullptr, grid ? grid->Color() : clWindow, "UseGridFont", f,
                 "UseGridColor", col);
      cb_Alignment->SetItemIndex(ce::Get(c, QStringLiteral("Alignment")).toInt());
      ce::SetNum(edt_Width, ce::Get(c, QStringLiteral("Width")).toInt());
      cb_BiDiMode->SetItemIndex(ce::BiDiItem(c));
      return;
    }
    case K::ZFGField: {
      auto* row = static_cast<TZFGField*>(c);
      TZfdFieldGrid* grid = row->Grid();
      commonLoad(c, grid ? grid->Font() : nullptr, grid ? grid->Color() : clWindow, pf, f, pc, col);
      // A row that follows its grid takes the grid's colour as its chosen one, so unchecking the
      // box starts from there. commonLoad has already shown the old value, so the handler must run
      // again to refresh sample and box.
      if (grid && ce::Get(c, QStringLiteral("ParentColor")).toBool()) FChosenColor = grid->Color();
      cb_ParentColorClick(nullptr);
      cb_Alignment->SetItemIndex(ce::Get(c, QStringLiteral("Alignment")).toInt());
      const bool useDefault = ce::Get(c, QStringLiteral("UseDefaultHeight")).toBool();
      cb_UseDefHeight->SetChecked(useDefault);
      // With the default in use the field shows the grid's row height, not the stored one. If the
      // grid's default is 20 and the row's own height 35, the user sees 20 in a disabled field,
      // and saving leaves the 35 alone.
      ce::SetNum(edt_Height, useDefault && grid ? grid->DefaultRowHeight() : ce::Get(c, QStringLiteral("Height")).toInt());
      cb_UseDefHeightClick(nullptr);
      cb_BiDiMode->SetItemIndex(ce::BiDiItem(c));
      cb_WordWrap->SetChecked(ce::Get(c, QStringLiteral("WordWrap")).toBool());
      return;
    }
    case K::RichEdit: {
      auto* frame = static_cast<TControl*>(c);
      // The frame's own font and colour serve as the inherited ones here, while the edited values
      // live in separate properties with the `_R_` prefix.
      commonLoad(c, frame->Font(), frame->Color(), "_R_ParentFont", "_R_Font", "_R_ParentColor", "_R_Color");
      loadCtl3D(c);
      cb_StandardTB->SetChecked(ce::Get(c, QStringLiteral("StdTBVisible")).toBool());
      cb_FontTB->SetChecked(ce::Get(c, QStringLiteral("FontTBVisible")).toBool());
      cb_FormatTB->SetChecked(ce::Get(c, QStringLiteral("FormatTBVisible")).toBool());
      return;
    }
    case K::DesignForm: {
      auto* form = static_cast<TRAFDForm*>(c);
      // The form's defaults come from its host, and its parent flag for 3D is read from a field
      // instead of by property name.
      commonLoad(c, form->HostFont(), form->HostColor(), pf, f, pc, col);
      cb_Ctl3D->SetItemIndex(form->StoredParentCtl3D ? 0 : form->Ctl3D() ? 1 : 2);
      return;
    }
    default:
      break;
  }
  // The remaining kinds are ordinary controls that take their defaults from the parent control, so
  // they share this step before their own extras.
  commonLoad(c, parentFontOf(c), parentColorOf(c, clBtnFace), pf, f, pc, col);
  switch (kind_) {
    case K::Text:
      cb_Transparent->SetChecked(ce::Get(c, QStringLiteral("Transparent")).toBool());
      // Setting this without the `clicking_` guard has no side effect, because cb_WordWrapClick
      // acts on memos alone.
      cb_WordWrap->SetChecked(ce::Get(c, QStringLiteral("WordWrap")).toBool());
      break;
    case K::Memo: {
      loadCtl3D(c);
      const int bars = ce::Get(c, QStringLiteral("ScrollBars")).toInt();
      // Muted so that the stored combination appears as it is. Otherwise the word wrap handler
      // would switch the horizontal bar, and the bar's handler could open its question while the
      // page is loading.
      clicking_ = true;
      cb_WordWrap->SetChecked(ce::Get(c, QStringLiteral("WordWrap")).toBool());
      // One property covers both bars, so ssBoth checks the two boxes and ssNone neither; the save
      // puts them together again.
      cb_HSB->SetChecked(bars == ssHorizontal || bars == ssBoth);
      cb_VSB->SetChecked(bars == ssVertical || bars == ssBoth);
      clicking_ = false;
      break;
    }
    case K::DBImage:
      loadCtl3D(c);
      cb_Center->SetChecked(ce::Get(c, QStringLiteral("Center")).toBool());
      // Stretch and automatic size exclude each other when clicked. The guard keeps one assignment
      // from clearing the other, so the page shows just what is stored.
      clicking_ = true;
      cb_Stretch->SetChecked(ce::Get(c, QStringLiteral("Stretch")).toBool());
      cb_ImageAutoSize->SetChecked(ce::Get(c, QStringLiteral("AutoSize")).toBool());
      clicking_ = false;
      cb_Proportional->SetChecked(ce::Get(c, QStringLiteral("Proportional")).toBool());
      break;
    case K::RadioGroup:
      loadCtl3D(c);
      ce::SetNum(edt_ColCount, ce::Get(c, QStringLiteral("Columns")).toInt());
      break;
    case K::CheckListBox:
      loadCtl3D(c);
      ce::SetNum(edt_CheckColCount, ce::Get(c, QStringLiteral("Columns")).toInt());
      clb_HeaderColor->SetSelected(TColor(ce::Get(c, QStringLiteral("HeaderColor")).toLongLong()));
      clb_HeaderBGColor->SetSelected(TColor(ce::Get(c, QStringLiteral("HeaderBackgroundColor")).toLongLong()));
      cb_FlatCheckList->SetChecked(ce::Get(c, QStringLiteral("Flat")).toBool());
      break;
    case K::Panel:
    case K::ScrollBox:
      loadCtl3D(c);
      cb_Style->SetItemIndex(ce::Get(c, QStringLiteral("Style")).toInt());
      if (kind_ == K::Panel) {
        // Scroll boxes share this case for their border style but lack this property, so it is
        // read for panels alone.
        cb_HideOnNoMS->SetChecked(ce::Get(c, QStringLiteral("HideOnNoMS")).toBool());
        cb_HideOnNoMSClick(nullptr);
      }
      break;
    case K::GroupBox:
      loadCtl3D(c);
      edt_GroupBoxCaption->SetText(ce::Get(c, QStringLiteral("Caption")).toString());
      break;
    case K::PageControl:
      // The colour of a page control is not editable: the page shows the inherited one with the
      // box checked and locked, and the save leaves the colour properties out.
      FChosenColor = FDefaultColor;
      cb_ParentColor->SetChecked(true);
      cb_ParentColor->SetEnabled(false);
      cb_ParentColorClick(nullptr);
      break;
    case K::DBCtrlGrid:
      clb_SelectedColor->SetSelected(TColor(ce::Get(c, QStringLiteral("SelectedColor")).toLongLong()));
      break;
    case K::BitBtn:
      // A bit button is shown in the fixed button colour, with box and list locked. The unchecked
      // state is for display alone, as the save does not write it.
      FChosenColor = clBtnFace;
      clicking_ = true;
      cb_ParentColor->SetChecked(false);
      clicking_ = false;
      cb_ParentColorClick(nullptr);
      cb_ParentColor->SetEnabled(false);
      clb_Color->SetEnabled(false);
      cb_BtnLayout->SetItemIndex(ce::Get(c, QStringLiteral("Layout")).toInt());
      ce::SetNum(edt_BtnSpacing, ce::Get(c, QStringLiteral("Spacing")).toInt());
      break;
    case K::Plain:
      loadCtl3D(c);
      break;
    default:
      break;
  }
}

void TceVisualFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  using K = TVisualKind;
  const char *pf = "ParentFont", *f = "Font", *pc = "ParentColor", *col = "Color";
  // Uses the kind stored by the last load instead of working it out again, so `c` must be the
  // component that was loaded. Saving before any successful load depends on that field's initial
  // value.
  switch (kind_) {
    case K::None:
      return;
    case K::Column:
      commonSave(c, "UseGridFont", f, "UseGridColor", col);
      // No selection gives -1, which is no valid alignment, so it is stored as the first entry.
      // The style and layout lists are handled the same way.
      ce::Set(c, QStringLiteral("Alignment"), qint64(std::max(0, cb_Alignment->ItemIndex())));
      ce::Set(c, QStringLiteral("Width"), ce::NumOf(edt_Width));
      ce::SaveBiDi(c, cb_BiDiMode->ItemIndex());
      return;
    case K::ZFGField:
      commonSave(c, pf, f, pc, col);
      ce::Set(c, QStringLiteral("Alignment"), qint64(std::max(0, cb_Alignment->ItemIndex())));
      ce::Set(c, QStringLiteral("UseDefaultHeight"), cb_UseDefHeight->Checked());
      // The height field may be showing the grid's default, so it is stored just when the row has
      // its own height.
      if (!cb_UseDefHeight->Checked()) ce::Set(c, QStringLiteral("Height"), ce::NumOf(edt_Height));
      ce::SaveBiDi(c, cb_BiDiMode->ItemIndex());
      ce::Set(c, QStringLiteral("WordWrap"), cb_WordWrap->Checked());
      return;
    case K::RichEdit:
      commonSave(c, "_R_ParentFont", "_R_Font", "_R_ParentColor", "_R_Color");
      saveCtl3D(c);
      ce::Set(c, QStringLiteral("StdTBVisible"), cb_StandardTB->Checked());
      ce::Set(c, QStringLiteral("FontTBVisible"), cb_FontTB->Checked());
      ce::Set(c, QStringLiteral("FormatTBVisible"), cb_FormatTB->Checked());
      return;
    case K::DesignForm: {
      auto* form = static_cast<TRAFDForm*>(c);
      // Unlike other kinds, the form receives the host's font even when it follows the host. The
      // value goes in first and the flag last, so the flag ends up as chosen whatever the
      // assignment does to it; the colour below keeps the same order.
      if (cb_ParentFont->Checked()) {
        if (form->HostFont()) form->Font()->Assign(form->HostFont());
        form->SetParentFont(true);
      } else {
        form->Font()->Assign(FChosenFont.get());
        form->SetParentFont(false);
      }
      if (cb_ParentColor->Checked()) {
        form->SetColor(form->HostColor());
        form->SetParentColor(true);
      } else {
        form->SetColor(FChosenColor);
        form->SetParentColor(false);
      }
      // The flag goes to the form's stored field. The form's Ctl3D is set just for an explicit
      // choice, 1 for three-dimensional and 2 for flat.
      form->StoredParentCtl3D = cb_Ctl3D->ItemIndex() <= 0;
      if (!form->StoredParentCtl3D) form->SetCtl3D(cb_Ctl3D->ItemIndex() == 1);
      ce::Set(c, QStringLiteral("Visible"), !cb_NonVisible->Checked());
      return;
    }
    default:
      break;
  }
  // Buttons and page controls keep their colour.
  commonSave(c, pf, f, pc, kind_ == K::BitBtn || kind_ == K::PageControl ? nullptr : col);
  switch (kind_) {
    case K::Text:
      ce::Set(c, QStringLiteral("Transparent"), cb_Transparent->Checked());
      ce::Set(c, QStringLiteral("WordWrap"), cb_WordWrap->Checked());
      break;
    case K::Memo: {
      saveCtl3D(c);
      ce::Set(c, QStringLiteral("WordWrap"), cb_WordWrap->Checked());
      const bool h = cb_HSB->Checked(), v = cb_VSB->Checked();
      // The reverse of the split made when loading: both boxes give ssBoth, the horizontal one
      // alone gives ssHorizontal and no box gives ssNone. Both have to be tested first, or one bar
      // would be lost.
      ce::Set(c, QStringLiteral("ScrollBars"), qint64(h && v ? ssBoth : v ? ssVertical : h ? ssHorizontal : ssNone));
      break;
    }
    case K::DBImage:
      saveCtl3D(c);
      ce::Set(c, QStringLiteral("Center"), cb_Center->Checked());
      ce::Set(c, QStringLiteral("Stretch"), cb_Stretch->Checked());
      ce::Set(c, QStringLiteral("AutoSize"), cb_ImageAutoSize->Checked());
      ce::Set(c, QStringLiteral("Proportional"), cb_Proportional->Checked());
      break;
    case K::RadioGroup:
      saveCtl3D(c);
      ce::Set(c, QStringLiteral("Columns"), ce::NumOf(edt_ColCount));
      break;
    case K::CheckListBox:
      saveCtl3D(c);
      ce::Set(c, QStringLiteral("Columns"), ce::NumOf(edt_CheckColCount));
      ce::Set(c, QStringLiteral("HeaderColor"), qint64(clb_HeaderColor->Selected()));
      ce::Set(c, QStringLiteral("HeaderBackgroundColor"), qint64(clb_HeaderBGColor->Selected()));
      ce::Set(c, QStringLiteral("Flat"), cb_FlatCheckList->Checked());
      break;
    case K::Panel:
    case K::ScrollBox:
      saveCtl3D(c);
      ce::Set(c, QStringLiteral("Style"), qint64(std::max(0, cb_Style->ItemIndex())));
      // Skipped for a scroll box, where the hidden check box may still hold a state from
      // elsewhere.
      if (kind_ == K::Panel) ce::Set(c, QStringLiteral("HideOnNoMS"), cb_HideOnNoMS->Checked());
      break;
    case K::GroupBox:
      saveCtl3D(c);
      ce::Set(c, QStringLiteral("Caption"), edt_GroupBoxCaption->GetText());
      break;
    case K::DBCtrlGrid:
      ce::Set(c, QStringLiteral("SelectedColor"), qint64(clb_SelectedColor->Selected()));
      break;
    case K::BitBtn:
      ce::Set(c, QStringLiteral("Layout"), qint64(std::max(0, cb_BtnLayout->ItemIndex())));
      ce::Set(c, QStringLiteral("Spacing"), ce::NumOf(edt_BtnSpacing));
      break;
    case K::Plain:
      saveCtl3D(c);
      break;
    default:
      break;
  }
}

// ---- handlers

void TceVisualFrame::cb_ParentColorClick(TObject*) {
  // Loads set this box under the guard and then call the handler themselves once the values are
  // complete.
  if (clicking_) return;
  // The sample shows the colour in effect, while the colour box keeps the chosen one even when it
  // is disabled. Checking and unchecking the parent box therefore loses nothing.
  pnl_Sample->SetColor(cb_ParentColor->Checked() ? FDefaultColor : FChosenColor);
  clb_Color->SetSelected(FChosenColor);
  // A bit button's box is shown unchecked, which would enable the list, so the kind is tested as
  // well.
  clb_Color->SetEnabled(!cb_ParentColor->Checked() && kind_ != TVisualKind::BitBtn);
  // The page can exist without an editor, so notifying it is optional.
  if (Editor) Editor->ColorChanged(pnl_Sample->Color());
}

void TceVisualFrame::cb_ParentFontClick(TObject*) {
  if (clicking_) return;
  // The same switch as for the colour: the chosen font stays untouched while the inherited one is
  // on show, and returns when the box is cleared.
  pnl_Sample->Font()->Assign(cb_ParentFont->Checked() ? FDefaultFont.get() : FChosenFont.get());
  btn_Font->SetEnabled(!cb_ParentFont->Checked());
  if (Editor) Editor->FontChanged(pnl_Sample->Font());
}

void TceVisualFrame::btn_FontClick(TObject*) {
  // The dialog starts from the chosen font. Cancelling returns before anything is copied, so the
  // chosen font and the sample stay as they were.
  dlg_Font->Font()->Assign(FChosenFont.get());
  if (!dlg_Font->Execute(Widget())) return;
  FChosenFont->Assign(dlg_Font->Font());
  // The sample can take the chosen font directly, since cb_ParentFontClick disables the button
  // while the parent's font is in use.
  pnl_Sample->Font()->Assign(FChosenFont.get());
  if (Editor) Editor->FontChanged(pnl_Sample->Font());
}

void TceVisualFrame::clb_ColorSelect(TObject*) {
  // The choice is stored first, because the handler called next writes FChosenColor back into the
  // colour box and would otherwise undo the pick.
  FChosenColor = clb_Color->Selected();
  cb_ParentColorClick(nullptr);
}

void TceVisualFrame::cb_StretchClick(TObject*) {
  // Just checking a box clears its counterpart. The cleared box's handler then finds itself
  // unchecked and does nothing, so the two cannot call each other endlessly, and both may be off.
  if (!clicking_ && cb_Stretch->Checked()) cb_ImageAutoSize->SetChecked(false);
}

void TceVisualFrame::cb_ImageAutoSizeClick(TObject*) {
  if (!clicking_ && cb_ImageAutoSize->Checked()) cb_Stretch->SetChecked(false);
}

void TceVisualFrame::cb_UseDefHeightClick(TObject*) {
  // Just enables or disables, without changing a value, so it needs no guard and loads can call it
  // freely.
  lbl_Height->SetEnabled(!cb_UseDefHeight->Checked());
  edt_Height->SetEnabled(!cb_UseDefHeight->Checked());
}

void TceVisualFrame::cb_HideOnNoMSClick(TObject*) {
  // Turning the option on checks the "not shown" box and locks it; turning it off clears and
  // unlocks it. The user can then set that box separately again.
  cb_NonVisible->SetChecked(cb_HideOnNoMS->Checked());
  cb_NonVisible->SetEnabled(!cb_HideOnNoMS->Checked());
}

void TceVisualFrame::cb_WordWrapClick(TObject*) {
  // Labels, texts and rows use the same word wrap box but have no scroll bars to adjust.
  if (clicking_ || kind_ != TVisualKind::Memo) return;
  clicking_ = true;
  // Wrapped text needs no horizontal bar and unwrapped text does, so the bar takes the opposite
  // state. The guard keeps cb_HSBClick from asking about a change the user did not make there.
  cb_HSB->SetChecked(!cb_WordWrap->Checked());
  clicking_ = false;
}

void TceVisualFrame::cb_HSBClick(TObject*) {
  if (clicking_) return;
  const bool h = cb_HSB->Checked(), wrap = cb_WordWrap->Checked();
  // Equal states are the odd combinations: a bar with wrapped text, or neither bar nor wrapping.
  // With the bar on and wrapping off, or the reverse, nothing is asked.
  if (h == wrap) {
    const QString text = h ? u8(SVisualHsbWithWrap) + QStringLiteral("\r\r") + u8(SVisualDropWrap)
                           : u8(SVisualNoHsbNoWrap) + QStringLiteral("\r\r") + u8(SVisualAddWrap);
    // The user's bar setting stands either way. Yes flips word wrap to fit, off when the bar was
    // added and on when it was removed; any other answer keeps the unusual combination, which the
    // save stores as it is.
    if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes) {
      // Without the guard, changing word wrap would run cb_WordWrapClick, which sets the bar in
      // turn.
      clicking_ = true;
      cb_WordWrap->SetChecked(!wrap);
      clicking_ = false;
    }
  }
}
