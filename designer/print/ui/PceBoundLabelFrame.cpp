/*
 * Edits the caption label attached to a printable text component: its text, position, size,
 * alignment, colour and font. LoadFromComponent and SaveToComponent both find the label through
 * BoundLabelOf, which throws when the part has none. The chosen colour and font live in
 * FChosenColor and FChosenFont, apart from the parent's, so toggling transparency or the parent
 * font loses nothing. The click and change handlers lead to updateControls, which works out afresh
 * what is enabled and how the sample looks.
 */
#include "designer/print/ui/PceBoundLabelFrame.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdLabel.h"
#include "ui/framework/DialogBuild.h"

using pce::l1;
using pce::u8;

namespace {

// The index is used as the TZfdLabelPos value, so the order must match that enum. The first twelve
// run clockwise round the component from top left, and the last, free placement, is the one
// compared with lpFree.
constexpr const char* positions[] = {"بالا - سمت چپ",  "بالا - وسط",       "بالا - سمت راست",  "سمت راست - بالا",
                                     "سمت راست - وسط", "سمت راست - پائين", "پائين - سمت راست", "پائين - وسط",
                                     "پائين - سمت چپ", "سمت چپ - پائين",   "سمت چپ - وسط",     "سمت چپ - بالا",
                                     "دلخواه (آزاد)"};

}  // namespace

VIVUR_DEFINE_CLASS(TpceBoundLabelFrame, TceFrame, nullptr, [](auto&) {})

TpceBoundLabelFrame::TpceBoundLabelFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), FParentFont(std::make_unique<TFont>()), FChosenFont(std::make_unique<TFont>()) {
  // The controls are direct children of the frame, with no group boxes between, and updateControls
  // relies on that when it walks Controls(i).
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  auto label = [this](const char* name, const char* caption, int top, int left) {
    auto* l = MakeControl<TLabel>(this, this, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(left, top + 3, 120, 18);
    return l;
  };
  auto check = [this](const char* name, const char* caption, int top) {
    auto* c = MakeControl<TCheckBox>(this, this, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(10, top, 460, 20);
    return c;
  };
  auto mm = [this](const char* name, int top, int left) {
    auto* e = MakeControl<TZfdNumEdit>(this, this, l1(name));
    e->SetBounds(left, top, 80, 22);
    pce::MakeMMEdit(e);
    return e;
  };
  auto combo = [this](const char* name, int top) {
    auto* c = MakeControl<TComboBox>(this, this, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(10, top, 310, 22);
    return c;
  };
  cb_Exists = check("cb_Exists", "عنوان وجود دارد", 4);
  cb_Exists->OnClick = [this](TObject* s) { cb_ExistsClick(s); };
  label("lbl_Caption", "متن عنوان", 28, 340);
  edt_Caption = MakeControl<TEdit>(this, this, QStringLiteral("edt_Caption"));
  edt_Caption->SetBounds(10, 28, 310, 22);
  label("lbl_LabelPos", "محل عنوان", 54, 340);
  cb_LabelPos = combo("cb_LabelPos", 54);
  for (const char* p : positions)
    cb_LabelPos->Items()->Add(u8(p));
  cb_LabelPos->OnChange = [this](TObject* s) { cb_LabelPosChange(s); };
  label("lbl_Spacing", "فاصله از مولفه مربوط", 80, 340);
  edt_Spacing = mm("edt_Spacing", 80, 240);
  label("lbl_Top", "نقطه شروع از بالا", 106, 340);
  edt_Top = mm("edt_Top", 106, 240);
  label("lbl_Left", "نقطه شروع از چپ", 106, 110);
  edt_Left = mm("edt_Left", 106, 10);
  label("lbl_Width", "عرض (میلیمتر)", 132, 340);
  edt_Width = mm("edt_Width", 132, 240);
  label("lbl_Height", "ارتفاع", 132, 110);
  edt_Height = mm("edt_Height", 132, 10);
  label("lbl_Alignment", "جانمائي افقي", 158, 340);
  cb_Alignment = combo("cb_Alignment", 158);
  // Three entries, indexes 0 to 2, stored directly as TAlignment; load and save clamp to the same
  // range.
  for (const char* a : {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"})
    cb_Alignment->Items()->Add(u8(a));
  cb_FollowBoundedSize = check("cb_FollowBoundedSize", "هم اندازه با مولفه مربوط", 184);
  cb_AutoSize = check("cb_AutoSize", "تنظيم خودكار اندازه با متن", 206);
  cb_AutoSize->OnClick = [this](TObject* s) { cb_AutoSizeClick(s); };
  cb_HideIfEmpty = check("cb_HideIfEmpty", "اگر محتوی صفر یا \"خالی\" باشد بازنمایی نشود", 228);
  cb_Transparent = check("cb_Transparent", "چاپ به صورت شيشهاي (ترنسپرنت)", 250);
  cb_Transparent->OnClick = [this](TObject* s) { cb_TransparentClick(s); };
  clb_Color = MakeControl<TOrvaColorBox>(this, this, QStringLiteral("clb_Color"));
  clb_Color->SetBounds(10, 250, 150, 22);
  // Keeps FChosenColor in step with the box. SaveToComponent reads that field and not the box.
  clb_Color->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
  cb_ParentFont = check("cb_ParentFont", "از قلم خاصي استفاده نشود", 274);
  cb_ParentFont->OnClick = [this](TObject* s) { cb_ParentFontClick(s); };
  btn_Font = MakeControl<TButton>(this, this, QStringLiteral("btn_Font"));
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->SetBounds(10, 272, 100, 26);
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  cb_WordWrap = check("cb_WordWrap", "شكستن متن در بيش از يك سطر", 298);
  pnl_Sample = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetCaption(u8("نمونه قلم"));
  pnl_Sample->SetBounds(10, 324, 200, 40);
  dlg_Font = Create<TFontDialog>(this);
}

// Defaulted here because destroying the two unique_ptr fonts needs the complete TFont type.
TpceBoundLabelFrame::~TpceBoundLabelFrame() = default;

// Returns a label that is not null or throws. A part that is not printable, null included, gives
// the first error. A printable part that is not a TZpdLabel, TZpdDBText or TZpdExpr with text
// parts, or that has no bound label, gives the second.
TZpdBoundLabel* TpceBoundLabelFrame::BoundLabelOf(TPersistent* c) {
  if (!dynamic_cast<TBRPrintable*>(c))
    throw Exception(l1(SPceNotPrintable));
  auto* parts = dynamic_cast<TZpdTextParts*>(c);
  TZpdBoundLabel* label =
      parts && (dynamic_cast<TZpdLabel*>(c) || dynamic_cast<TZpdDBText*>(c) || dynamic_cast<TZpdExpr*>(c))
          ? parts->BoundLabel()
          : nullptr;
  if (!label)
    throw Exception(l1(SPceNoBoundLabel));
  return label;
}

void TpceBoundLabelFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  TZpdBoundLabel* label = BoundLabelOf(c);
  cb_Exists->SetChecked(label->Exists());
  edt_Caption->SetText(label->Caption());
  cb_LabelPos->SetItemIndex(int(label->LabelPos()));
  pce::SetMM(edt_Spacing, label->Spacing());
  pce::SetMM(edt_Top, label->ZpdTop());
  pce::SetMM(edt_Left, label->ZpdLeft());
  pce::SetMM(edt_Width, label->ZpdWidth());
  pce::SetMM(edt_Height, label->ZpdHeight());
  cb_Alignment->SetItemIndex(qBound(0, int(label->Alignment()), 2));
  cb_FollowBoundedSize->SetChecked(label->FollowBoundedSize());
  cb_AutoSize->SetChecked(label->AutoSizeLabel());
  // The cast cannot fail here: BoundLabelOf has already thrown for a part without TZpdTextParts.
  auto* parts = dynamic_cast<TZpdTextParts*>(c);
  // The hide-if-empty choice is not offered for a TZpdExpr. SaveToComponent uses this visibility
  // to decide whether to write the value.
  cb_HideIfEmpty->SetVisible(!dynamic_cast<TZpdExpr*>(c));
  cb_HideIfEmpty->SetChecked(parts->HideBoundLabelIfEmpty());
  TWinControl* parent = static_cast<TControl*>(dynamic_cast<TBRPrintable*>(c))->Parent();
  if (parent)
    FParentFont->Assign(parent->Font());
  // Without a parent the sample falls back to white, and FParentFont keeps what it held before.
  FParentColor = parent ? parent->Color() : clWhite;
  cb_Transparent->SetChecked(label->Transparent());
  FChosenColor = label->Color();
  clb_Color->SetSelected(FChosenColor);
  cb_ParentFont->SetChecked(label->ParentFont());
  // A label that follows its parent starts from a copy of the parent's font, so FParentFont has to
  // be filled before this line.
  FChosenFont->Assign(label->ParentFont() ? FParentFont.get() : label->Font());
  cb_WordWrap->SetChecked(label->WordWrap());
  // Comes last because it reads the boxes, fonts and colours set above.
  updateControls();
}

void TpceBoundLabelFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  TZpdBoundLabel* label = BoundLabelOf(c);
  // Taken from the combo and not from the label, whose position is only updated at the end.
  const bool free = cb_LabelPos->ItemIndex() == int(lpFree);
  label->SetExists(cb_Exists->Checked());
  label->SetCaption(edt_Caption->GetText());
  // Only the values that apply are written: the offsets for a free label, the spacing for the
  // twelve fixed places. The other ones in the label stay as they were.
  if (free) {
    label->SetZpdTop(pce::MMOf(edt_Top));
    label->SetZpdLeft(pce::MMOf(edt_Left));
  } else {
    label->SetSpacing(pce::MMOf(edt_Spacing));
  }
  label->SetFollowBoundedSize(cb_FollowBoundedSize->Checked());
  label->SetAutoSizeLabel(cb_AutoSize->Checked());
  // With automatic size the height is stored as 0 and the width is left alone, so a label 30 wide
  // and 8 high keeps 30 and gets 0. Otherwise both come from the edits.
  if (cb_AutoSize->Checked()) {
    label->SetZpdHeight(0);
  } else {
    label->SetZpdHeight(pce::MMOf(edt_Height));
    label->SetZpdWidth(pce::MMOf(edt_Width));
  }
  label->SetAlignment(TAlignment(qBound(0, cb_Alignment->ItemIndex(), 2)));
  if (cb_HideIfEmpty->Visible())
    dynamic_cast<TZpdTextParts*>(c)->SetHideBoundLabelIfEmpty(cb_HideIfEmpty->Checked());
  label->SetTransparent(cb_Transparent->Checked());
  // A transparent label is stored with white. FChosenColor itself is unchanged, so clearing the
  // box on this page brings the colour back.
  label->SetColor(cb_Transparent->Checked() ? clWhite : FChosenColor);
  label->SetWordWrap(cb_WordWrap->Checked());
  label->SetParentFont(cb_ParentFont->Checked());
  if (!cb_ParentFont->Checked())
    label->Font()->Assign(FChosenFont.get());
  // With nothing selected the index is -1, which the clamp turns into 0, the top-left place.
  label->SetLabelPos(TZfdLabelPos(qBound(0, cb_LabelPos->ItemIndex(), int(lpFree))));
}

// Carries a changed text over to the caption unless the user has written their own. With old text
// "Name" and new text "Title", an empty caption or "Name" becomes "Title", "Name: " becomes
// "Title: " and "Name:" becomes "Title:", while "Full name" stays.
void TpceBoundLabelFrame::UpdateCaption(const QString& oldText, const QString& newText) {
  const QString text = edt_Caption->GetText();
  if (text.isEmpty() || text == oldText) {
    edt_Caption->SetText(newText);
    return;
  }
  for (const QString& end : {QStringLiteral(": "), QStringLiteral(":")})
    if (text == oldText + end) {
      edt_Caption->SetText(newText + end);
      return;
    }
}

// Computes the whole state from the controls each time, so it can be called after any change. With
// a fixed position and automatic size, for example, the spacing edit is enabled while top, left,
// width and height are not.
void TpceBoundLabelFrame::updateControls() {
  const bool exists = cb_Exists->Checked();
  const bool free = cb_LabelPos->ItemIndex() == int(lpFree);
  const bool autoSize = cb_AutoSize->Checked();
  // First pass sets every child by `exists`, and the lines after it narrow single controls, so
  // they must follow the loop. cb_Exists is left out, or a label switched off could not be
  // switched on again.
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i) != cb_Exists)
      Controls(i)->SetEnabled(exists);
  edt_Top->SetEnabled(exists && free);
  edt_Left->SetEnabled(exists && free);
  edt_Spacing->SetEnabled(exists && !free);
  edt_Width->SetEnabled(exists && !autoSize);
  edt_Height->SetEnabled(exists && !autoSize);
  btn_Font->SetEnabled(exists && !cb_ParentFont->Checked());
  clb_Color->SetEnabled(exists && !cb_Transparent->Checked());
  // The sample shows the effective result: the parent's font or colour where the label would
  // follow it, the chosen one otherwise.
  pnl_Sample->Font()->Assign(cb_ParentFont->Checked() ? FParentFont.get() : FChosenFont.get());
  pnl_Sample->SetColor(cb_Transparent->Checked() ? FParentColor : FChosenColor);
}

void TpceBoundLabelFrame::cb_ExistsClick(TObject*) { updateControls(); }
void TpceBoundLabelFrame::cb_LabelPosChange(TObject*) { updateControls(); }
void TpceBoundLabelFrame::cb_AutoSizeClick(TObject*) { updateControls(); }
void TpceBoundLabelFrame::cb_ParentFontClick(TObject*) { updateControls(); }
void TpceBoundLabelFrame::cb_TransparentClick(TObject*) { updateControls(); }

// The dialog edits FChosenFont, so the label's own font changes only on saving. When PickFont
// returns false there is nothing to refresh.
void TpceBoundLabelFrame::btn_FontClick(TObject*) {
  if (!pce::PickFont(dlg_Font, FChosenFont.get(), Widget()))
    return;
  updateControls();
}

// The colour must be copied before updateControls, which paints the sample from FChosenColor.
void TpceBoundLabelFrame::clb_ColorSelect(TObject*) {
  FChosenColor = clb_Color->Selected();
  updateControls();
}
