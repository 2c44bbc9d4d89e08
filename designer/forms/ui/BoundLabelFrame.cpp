/*
 * Builds the editor page for the caption attached to a data control and moves its settings between
 * the component and the page. The constructor makes the controls and wires their events;
 * LoadFromComponent fills them and then runs the click handlers with a null sender, which set the
 * enabled states and the sample panel; SaveToComponent writes everything back. Two pairs of fields
 * carry the look: DefaultFont and DefaultColor come from the parent, ChosenFont and ChosenColor
 * are the caption's own, so switching between them loses neither. settingExists_ is up while code
 * sets cb_Exists, and a click raised by that asks no question.
 */
#include "designer/forms/ui/BoundLabelFrame.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundLabel.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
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

// Each instance has the same signature, so GetBoundLabel can hold them in one list. The cast gives
// null for a component of another class, and the next instance gets its turn.
template <class T>
TZfdBoundLabel* labelOf(TPersistent* c) {
  auto* t = dynamic_cast<T*>(c);
  return t ? t->BoundLabel() : nullptr;
}

// The label and field text: they may hide their caption for an empty value.
bool hidesIfEmpty(const TPersistent* c) {
  // A null pointer gives false, since a dynamic_cast of null is null.
  return dynamic_cast<const TZfdLabel*>(c) || dynamic_cast<const TZfdDBText*>(c);
}

}  // namespace

VIVUR_DEFINE_CLASS(TceBoundLabelFrame, TceFrame, nullptr, [](auto&) {})

TceBoundLabelFrame::TceBoundLabelFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), DefaultFont(std::make_unique<TFont>()), ChosenFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  // The label starts 86 pixels right of the given left, which puts it just past an 80 wide number
  // edit with the same left: for 240 the edit covers 240 to 320 and the label begins at 326.
  auto label = [this](const char* name, const char* caption, int top, int left) {
    auto* l = MakeControl<TLabel>(this, this, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(left + 86, top + 3, 130, 18);
    return l;
  };
  auto num = [this](const char* name, int top, int left) {
    auto* e = MakeControl<TZfdNumEdit>(this, this, l1(name));
    e->SetBounds(left, top, 80, 22);
    return e;
  };
  auto check = [this](const char* name, const char* caption, int top, int left, int width = 220) {
    auto* c = MakeControl<TCheckBox>(this, this, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(left, top, width, 20);
    return c;
  };
  // The item order is part of the contract: load and save cast the item index straight to and from
  // the enum values. Selecting the first item leaves no combo without a choice before loading.
  auto combo = [this](const char* name, int top, int left, int width, std::initializer_list<const char*> items) {
    auto* c = MakeControl<TComboBox>(this, this, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(left, top, width, 22);
    for (const char* i : items) c->Items()->Add(u8(i));
    c->SetItemIndex(0);
    return c;
  };
  cb_Exists = check("cb_Exists", "عنوان وجود دارد", 8, 250);
  lbl_Caption = label("lbl_Caption", "متن عنوان", 36, 280);
  edt_Caption = MakeControl<TEdit>(this, this, QStringLiteral("edt_Caption"));
  edt_Caption->SetBounds(10, 36, 350, 22);
  lbl_LabelPos = label("lbl_LabelPos", "محل عنوان", 66, 280);
  // Must list the places in the order of TZfdLabelPos. The last item is the free place, which
  // free() recognises by comparing the index with lpFree.
  cb_LabelPos = combo("cb_LabelPos", 66, 10, 350,
                      {"بالا - سمت چپ", "بالا - وسط", "بالا - سمت راست", "سمت راست - بالا", "سمت راست - وسط",
                       "سمت راست - پائين", "پائين - سمت راست", "پائين - وسط", "پائين - سمت چپ", "سمت چپ - پائين",
                       "سمت چپ - وسط", "سمت چپ - بالا", "دلخواه (آزاد)"});
  lbl_Spacing = label("lbl_Spacing", "فاصله از مولفه مربوط", 96, 240);
  edt_Spacing = num("edt_Spacing", 96, 240);
  lbl_Top = label("lbl_Top", "نقطه شروع از بالا", 126, 240);
  edt_Top = num("edt_Top", 126, 240);
  lbl_Left = label("lbl_Left", "نقطه شروع از چپ", 126, 10);
  edt_Left = num("edt_Left", 126, 10);
  lbl_Width = label("lbl_Width", "عرض", 156, 240);
  edt_Width = num("edt_Width", 156, 240);
  lbl_Height = label("lbl_Height", "ارتفاع", 156, 10);
  edt_Height = num("edt_Height", 156, 10);
  lbl_Layout = label("lbl_Layout", "جانمائي عمودي", 186, 240);
  // Here too the order is that of the enum: SaveToComponent casts the index to TTextLayout, and
  // that of the next combo to TAlignment.
  cb_Layout = combo("cb_Layout", 186, 240, 80, {"بالا", "وسط", "پائين"});
  lbl_Alignment = label("lbl_Alignment", "جانمائي افقي", 186, 10);
  cb_Alignment = combo("cb_Alignment", 186, 10, 80, {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"});
  cb_HideIfEmpty = check("cb_HideIfEmpty", "اگر محتوی صفر یا \"خالی\" باشد بازنمایی نشود", 216, 10, 460);
  cb_FollowBoundedSize = check("cb_FollowBoundedSize", "هم اندازه با مولفه مربوط", 240, 250);
  cb_AutoSize = check("cb_AutoSize", "تنظيم خودكار اندازه با متن", 240, 10);
  cb_WordWrap = check("cb_WordWrap", "شكستن متن در بيش از يك سطر", 264, 250);
  cb_Transparent = check("cb_Transparent", "نمايش به صورت شيشه اي (ترنسپرنت)", 264, 10);
  pnl_Sample = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetBounds(220, 296, 250, 50);
  pnl_Sample->SetCaption(u8("نمونه رنگ و قلم"));
  // The sample must not follow the frame's font and colour, because the handlers below give it the
  // ones being edited.
  pnl_Sample->SetParentFont(false);
  pnl_Sample->SetParentColor(false);
  btn_Font = MakeControl<TButton>(this, this, QStringLiteral("btn_Font"));
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->SetBounds(110, 296, 100, 24);
  dlg_Font = Create<TFontDialog>(this);
  cb_ParentFont = check("cb_ParentFont", "از قلم خاصي استفاده نشود", 352, 250);
  cb_ParentColor = check("cb_ParentColor", "از رنگ خاصي استفاده نشود", 376, 250);
  clb_Color = MakeControl<TOrvaColorBox>(this, this, QStringLiteral("clb_Color"));
  clb_Color->SetBounds(10, 374, 200, 22);

  // Wired last, when all controls exist: cb_ExistsClick alone touches most of the page, so an
  // event raised during construction would meet null pointers.
  cb_Exists->OnClick = [this](TObject* s) { cb_ExistsClick(s); };
  cb_LabelPos->OnChange = [this](TObject* s) { cb_LabelPosChange(s); };
  cb_AutoSize->OnClick = [this](TObject* s) { cb_AutoSizeClick(s); };
  cb_ParentFont->OnClick = [this](TObject* s) { cb_ParentFontClick(s); };
  cb_ParentColor->OnClick = [this](TObject* s) { cb_ParentColorClick(s); };
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  clb_Color->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
}

TceBoundLabelFrame::~TceBoundLabelFrame() = default;

// Returns the first caption found. The casts also accept descendants of the listed classes. A
// class that is not in the list counts as having no caption, and both load and save then throw.
TZfdBoundLabel* TceBoundLabelFrame::GetBoundLabel(TPersistent* c) {
  for (auto get : {&labelOf<TZfdLabel>, &labelOf<TZfdDBText>, &labelOf<TZfdDBEdit>, &labelOf<TZfdDBMemo>,
                   &labelOf<TZfdDBImage>, &labelOf<TZfdDBLookupListBox>, &labelOf<TZfdDBLookupComboBox>,
                   &labelOf<TZfdDBListBox>, &labelOf<TZfdDBComboBox>})
    if (TZfdBoundLabel* l = get(c)) return l;
  return nullptr;
}

bool TceBoundLabelFrame::exists() const { return cb_Exists->Checked(); }
bool TceBoundLabelFrame::free() const { return cb_LabelPos->ItemIndex() == lpFree; }

// Serves the user's click and, with a null sender, as the refresh of the whole page. Ticking the
// box first asks the editor through ConfirmDropAutoFill; if that answers false, the tick is taken
// back.
void TceBoundLabelFrame::cb_ExistsClick(TObject*) {
  if (!settingExists_ && cb_Exists->Checked() && Editor && !Editor->ConfirmDropAutoFill(false, false)) {
    settingExists_ = true;
    cb_Exists->SetChecked(false);
    settingExists_ = false;
  }
  // Read only after the question above, so a tick that was taken back counts as off and the page
  // is disabled.
  const bool e = exists();
  for (TControl* c : std::initializer_list<TControl*>{
           lbl_LabelPos, cb_LabelPos, cb_HideIfEmpty, cb_FollowBoundedSize, lbl_Layout, cb_Layout, lbl_Alignment,
           cb_Alignment, pnl_Sample, cb_ParentFont, cb_ParentColor, cb_Transparent, cb_WordWrap, lbl_Caption,
           edt_Caption, cb_AutoSize})
    c->SetEnabled(e);
  // The loop covers controls that depend on the caption's existence alone. Size, place, spacing,
  // font and colour have a second condition each, so they are left out of the loop and decided
  // here.
  cb_AutoSizeClick(nullptr);
  cb_LabelPosChange(nullptr);
  btn_Font->SetEnabled(e && !cb_ParentFont->Checked());
  clb_Color->SetEnabled(e && !cb_ParentColor->Checked());
}

// A free place is described by top and left, a place around the control by its spacing. One of the
// two groups is enabled at a time, and neither while the caption does not exist.
void TceBoundLabelFrame::cb_LabelPosChange(TObject*) {
  const bool e = exists();
  for (TControl* c : std::initializer_list<TControl*>{edt_Top, lbl_Top, edt_Left, lbl_Left})
    c->SetEnabled(e && free());
  lbl_Spacing->SetEnabled(e && !free());
  edt_Spacing->SetEnabled(e && !free());
}

// A size can be typed only for an existing caption that does not fit itself to its text.
void TceBoundLabelFrame::cb_AutoSizeClick(TObject*) {
  const bool on = exists() && !cb_AutoSize->Checked();
  for (TControl* c : std::initializer_list<TControl*>{lbl_Width, edt_Width, lbl_Height, edt_Height})
    c->SetEnabled(on);
}

// Only the sample changes here. ChosenFont keeps the earlier pick, so unticking the box brings it
// back.
void TceBoundLabelFrame::cb_ParentFontClick(TObject*) {
  pnl_Sample->Font()->Assign(cb_ParentFont->Checked() ? DefaultFont.get() : ChosenFont.get());
  btn_Font->SetEnabled(exists() && !cb_ParentFont->Checked());
}

void TceBoundLabelFrame::cb_ParentColorClick(TObject*) {
  pnl_Sample->SetColor(cb_ParentColor->Checked() ? DefaultColor : ChosenColor);
  // The box goes on showing the caption's own colour while the parent's is in use; it is merely
  // disabled then.
  clb_Color->SetSelected(ChosenColor);
  clb_Color->SetEnabled(exists() && !cb_ParentColor->Checked());
}

void TceBoundLabelFrame::btn_FontClick(TObject*) {
  ce::PickFont(dlg_Font, ChosenFont.get(), pnl_Sample, Widget());
}

void TceBoundLabelFrame::clb_ColorSelect(TObject*) {
  // The pick must be stored before the refresh, which sets both the box and the sample from
  // ChosenColor. In the other order the old colour would come back.
  ChosenColor = clb_Color->Selected();
  cb_ParentColorClick(nullptr);
}

// Both checks come before the first change to the page, so a component that does not fit leaves it
// as it was. The component has to be a TControl because its parent supplies the default font and
// colour.
void TceBoundLabelFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* control = dynamic_cast<TControl*>(component);
  if (!control) throw Exception(l1(SBoundLabelNotControl));
  TZfdBoundLabel* l = GetBoundLabel(component);
  if (!l) throw Exception(l1(SBoundLabelNone));
  cb_HideIfEmpty->SetVisible(hidesIfEmpty(component));
  // This property belongs to the component and not to its caption, so it is reached by name, which
  // serves both classes that have it.
  if (hidesIfEmpty(component)) cb_HideIfEmpty->SetChecked(ce::Get(component, QStringLiteral("HideBoundLabelIfEmpty")).toBool());
  // Loading asks nothing: the layout page's fill mode was saved with it.
  settingExists_ = true;
  cb_Exists->SetChecked(l->Exists());
  settingExists_ = false;
  edt_Caption->SetText(l->Caption());
  cb_LabelPos->SetItemIndex(int(l->LabelPos()));
  cb_FollowBoundedSize->SetChecked(l->FollowBoundedSize());
  // SetNum shows 0 as an empty edit and NumOf reads empty as 0, so a height of 0 survives loading
  // and saving unchanged.
  ce::SetNum(edt_Height, l->Height());
  ce::SetNum(edt_Width, l->Width());
  ce::SetNum(edt_Top, l->Top());
  ce::SetNum(edt_Left, l->Left());
  cb_Layout->SetItemIndex(int(l->Layout()));
  cb_Alignment->SetItemIndex(int(l->Alignment()));
  ce::SetNum(edt_Spacing, l->Spacing());
  cb_Transparent->SetChecked(l->Transparent());
  cb_WordWrap->SetChecked(l->WordWrap());
  cb_AutoSize->SetChecked(l->AutoSize());
  const TWinControl* parent = control->Parent();
  // Without a parent the caption's own font, and below its own colour, stand in for the defaults.
  DefaultFont->Assign(parent ? parent->Font() : l->Font());
  // A caption that follows its parent has no pick of its own yet, so the choice starts from the
  // default and unticking cb_ParentFont does not change the sample.
  ChosenFont->Assign(l->ParentFont() ? DefaultFont.get() : l->Font());
  cb_ParentFont->SetChecked(l->ParentFont());
  DefaultColor = parent ? parent->Color() : l->Color();
  ChosenColor = l->Color();
  cb_ParentColor->SetChecked(l->ParentColor());
  // These come last because they work from the filled boxes and from the fonts and colours stored
  // above.
  cb_ExistsClick(nullptr);
  cb_ParentFontClick(nullptr);
  cb_ParentColorClick(nullptr);
}

// Writes the page back in one pass. Place, size, font and colour are each preceded by the switch
// that decides whether their values apply, and values that do not apply are not written.
void TceBoundLabelFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  TZfdBoundLabel* l = GetBoundLabel(component);
  if (!l) throw Exception(l1(SBoundLabelNone));
  if (hidesIfEmpty(component)) ce::Set(component, QStringLiteral("HideBoundLabelIfEmpty"), cb_HideIfEmpty->Checked());
  l->SetExists(cb_Exists->Checked());
  l->SetCaption(edt_Caption->GetText());
  l->SetLabelPos(TZfdLabelPos(cb_LabelPos->ItemIndex()));
  if (l->LabelPos() == lpFree) {
    l->SetTop(ce::NumOf(edt_Top));
    l->SetLeft(ce::NumOf(edt_Left));
    // The cast is unchecked and relies on GetBoundLabel accepting only controls. A freely placed
    // caption takes the control's anchors.
    l->SetAnchors(static_cast<TControl*>(component)->Anchors());
  } else {
    l->SetSpacing(ce::NumOf(edt_Spacing));
  }
  l->SetFollowBoundedSize(cb_FollowBoundedSize->Checked());
  l->SetAutoSize(cb_AutoSize->Checked());
  if (!l->AutoSize()) {
    l->SetHeight(ce::NumOf(edt_Height));
    l->SetWidth(ce::NumOf(edt_Width));
  }
  l->SetLayout(TTextLayout(cb_Layout->ItemIndex()));
  l->SetAlignment(TAlignment(cb_Alignment->ItemIndex()));
  l->SetTransparent(cb_Transparent->Checked());
  l->SetWordWrap(cb_WordWrap->Checked());
  l->SetParentFont(cb_ParentFont->Checked());
  if (!l->ParentFont()) l->Font()->Assign(ChosenFont.get());
  l->SetParentColor(cb_ParentColor->Checked());
  if (!l->ParentColor()) l->SetColor(ChosenColor);
}

void TceBoundLabelFrame::FieldDescChanged(const QString& oldDesc, const QString& newDesc) {
  // With the old description "Name" and the new one "Title", "Name: " becomes "Title: ", an empty
  // caption becomes "Title", and "My name" stays.
  edt_Caption->SetText(ce::FollowFieldCaption(edt_Caption->GetText(), oldDesc, newDesc));
}

bool TceBoundLabelFrame::LabelExists() const { return cb_Exists->Checked(); }

void TceBoundLabelFrame::SetLabelExists(bool value) {
  settingExists_ = true;
  cb_Exists->SetChecked(value);
  settingExists_ = false;
  // Called directly, so the enabled states follow the value whether or not SetChecked raised a
  // click.
  cb_ExistsClick(nullptr);
}
