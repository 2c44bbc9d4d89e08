/*
 * Builds two pages of the component editor for a screen form, one for its name, caption, font and
 * colour and one for its size, place and direction. Each page creates its controls in code, fills
 * them from the form on loading and writes them back on saving; in between, the choices live only
 * in the controls. Loading needs a TZfdForm, while saving takes any TCustomForm, which lets the
 * preview window be dressed with values not yet saved. What the user does to that window then
 * flows back into the layout page.
 */
#include "designer/forms/ui/FormPages.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/DefDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"

namespace {

// `right` is the right edge of the column, since the pages read right to left. With 460 the label
// spans 340 to 460 and the box made by Num spans 270 to 334, just left of it; with 230 the same
// pair fills the left half. The 3 pixels added to `top` bring the text level with the box.
TLabel* Label(TceFrame* f, const char* name, const char* caption, int top, int right = 460) {
  auto* l = MakeControl<TLabel>(f, f, l1(name));
  l->SetCaption(u8(caption));
  l->SetBounds(right - 120, top + 3, 120, 18);
  return l;
}
TZfdNumEdit* Num(TceFrame* f, const char* name, int top, int right) {
  auto* e = MakeControl<TZfdNumEdit>(f, f, l1(name));
  e->SetBounds(right - 190, top, 64, 22);
  return e;
}
TEdit* Text(TceFrame* f, const char* name, int top) {
  auto* e = MakeControl<TEdit>(f, f, l1(name));
  e->SetBounds(10, top, 320, 22);
  return e;
}
TComboBox* Combo(TceFrame* f, const char* name, int top, std::initializer_list<const char*> items) {
  auto* c = MakeControl<TComboBox>(f, f, l1(name));
  // Only listed entries can be chosen, so the item index is the value. The order of the items is
  // therefore part of the loading and saving code.
  c->SetStyle(csDropDownList);
  c->SetBounds(10, top, 320, 22);
  for (const char* i : items) c->Items()->Add(u8(i));
  return c;
}

}  // namespace

// ---- form visual page

VIVUR_DEFINE_CLASS(TceFormVisualFrame, TceFrame, nullptr, [](auto&) {})

TceFormVisualFrame::TceFormVisualFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 240);
  Label(this, "lbl_Name", "نام فرم", 8);
  edt_Name = Text(this, "edt_Name", 8);
  Label(this, "lbl_Caption", "عنوان پنجره", 36);
  edt_Caption = Text(this, "edt_Caption", 36);
  pnl_Sample = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetCaption(u8("نمونه رنگ و قلم پنجره"));
  pnl_Sample->SetBounds(210, 70, 250, 56);
  // The sample must hold its own font and colour: it is where the page keeps the choice until
  // SaveToComponent reads it back.
  pnl_Sample->SetParentFont(false);
  pnl_Sample->SetParentColor(false);
  btn_Font = MakeControl<TButton>(this, this, QStringLiteral("btn_Font"));
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->SetBounds(100, 70, 100, 24);
  dlg_Font = Create<TFontDialog>(this);
  cb_ParentFont = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_ParentFont"));
  cb_ParentFont->SetCaption(u8("استفاده از قلم عمومي برنامه"));
  cb_ParentFont->SetBounds(210, 134, 250, 20);
  clb_Color = MakeControl<TOrvaColorBox>(this, this, QStringLiteral("clb_Color"));
  clb_Color->SetBounds(10, 134, 190, 22);
  cb_ParentFont->OnClick = [this](TObject* s) { cb_ParentFontClick(s); };
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  clb_Color->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
}

void TceFormVisualFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* form = dynamic_cast<TZfdForm*>(component);
  if (!form) return;
  pnl_Sample->Font()->Assign(form->Font());
  pnl_Sample->SetColor(form->Color());
  clb_Color->SetSelected(form->Color());
  cb_ParentFont->SetChecked(form->ParentFont());
  edt_Name->SetText(form->FormName);
  edt_Caption->SetText(form->Caption());
  // Called by hand to bring the button and the sample into line with the box just set. It must
  // come after the form's font has been assigned, since a ticked box replaces that font in the
  // sample.
  cb_ParentFontClick(nullptr);
}

void TceFormVisualFrame::cb_ParentFontClick(TObject*) {
  btn_Font->SetEnabled(!cb_ParentFont->Checked());
  // Shows the page's own font as the common one. Clearing the box does not bring the earlier font
  // back; the sample keeps this one until another is chosen.
  if (cb_ParentFont->Checked()) pnl_Sample->Font()->Assign(Font());
}

void TceFormVisualFrame::btn_FontClick(TObject*) {
  // The dialog starts from the font now shown, and cancelling it leaves the sample unchanged.
  dlg_Font->Font()->Assign(pnl_Sample->Font());
  if (dlg_Font->Execute(Widget())) pnl_Sample->Font()->Assign(dlg_Font->Font());
}

void TceFormVisualFrame::clb_ColorSelect(TObject*) { pnl_Sample->SetColor(clb_Color->Selected()); }

void TceFormVisualFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* window = dynamic_cast<TCustomForm*>(component);
  if (!window) return;
  window->Font()->Assign(pnl_Sample->Font());
  window->SetColor(pnl_Sample->Color());
  // Written after the font and colour, because assigning a font can end the following of the
  // parent's font, and the box has the last word.
  window->SetParentFont(cb_ParentFont->Checked());
  // Only a TZfdForm has a stored name. A plain window, such as one used for preview, skips the
  // check and still gets its caption.
  if (auto* form = dynamic_cast<TZfdForm*>(window)) {
    const QString name = edt_Name->GetText().trimmed();
    // A name of nothing but spaces counts as empty and stops the saving with an exception.
    if (name.isEmpty()) throw Exception(u8(SFormNoName));
    form->FormName = name;
  }
  window->SetCaption(edt_Caption->GetText());
}

// ---- form layout page

VIVUR_DEFINE_CLASS(TceFormLayoutFrame, TceFrame, nullptr, [](auto&) {})

TceFormLayoutFrame::TceFormLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 260);
  Label(this, "lbl_Position", "مكان", 8);
  // The index of each entry is used in three places: the switch in LoadFromComponent, the tests in
  // cb_PositionChange and the positions table in SaveToComponent. A new or moved entry has to be
  // changed in all of them.
  cb_Position = Combo(this, "cb_Position", 8,
                      {"حداكثر اندازه ممكن (Maximize)", "پيش فرض Windows", "پيش فرض Windows (فقط مكان)",
                       "پيش فرض Windows (فقط اندازه)", "وسط صفحه تصوير", "وسط پنجره اصلي برنامه",
                       "مطابق آنچه در اينجا تعيين مي شود"});
  lbl_Width = Label(this, "lbl_Width", "عرض", 40);
  edt_Width = Num(this, "edt_Width", 40, 460);
  lbl_Height = Label(this, "lbl_Height", "ارتفاع", 40, 230);
  edt_Height = Num(this, "edt_Height", 40, 230);
  lbl_Top = Label(this, "lbl_Top", "فاصله از بالا", 68);
  edt_Top = Num(this, "edt_Top", 68, 460);
  lbl_Left = Label(this, "lbl_Left", "فاصله از چپ", 68, 230);
  edt_Left = Num(this, "edt_Left", 68, 230);
  Label(this, "lbl_MinWidth", "حداقل عرض", 96);
  edt_MinWidth = Num(this, "edt_MinWidth", 96, 460);
  Label(this, "lbl_MinHeight", "حداقل ارتفاع", 96, 230);
  edt_MinHeight = Num(this, "edt_MinHeight", 96, 230);
  Label(this, "lbl_BiDiMode", "جهت محتويات", 128);
  cb_BiDiMode = Combo(this, "cb_BiDiMode", 128,
                      {"خنثي (مطابق جهت اصلي برنامه)", "صريح - راست به چپ", "صريح - چپ به راست"});
  Label(this, "lbl_BorderWidth", "اندازه حاشيه", 156);
  edt_BorderWidth = Num(this, "edt_BorderWidth", 156, 460);
  btn_Preview = MakeControl<TButton>(this, this, QStringLiteral("btn_Preview"));
  btn_Preview->SetCaption(u8("شماي كلي"));
  btn_Preview->SetBounds(10, 190, 120, 26);
  cb_Position->OnChange = [this](TObject* s) { cb_PositionChange(s); };
  btn_Preview->OnClick = [this](TObject* s) { btn_PreviewClick(s); };
}

void TceFormLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* form = dynamic_cast<TZfdForm*>(component);
  if (!form) return;
  edt_Width->SetAsInteger(form->Width());
  edt_Height->SetAsInteger(form->Height());
  edt_Top->SetAsInteger(form->Top());
  edt_Left->SetAsInteger(form->Left());
  edt_MinWidth->SetAsInteger(form->Constraints()->MinWidth());
  edt_MinHeight->SetAsInteger(form->Constraints()->MinHeight());
  edt_BorderWidth->SetAsInteger(form->BorderWidth());
  int entry = 4;
  // Maximized wins over the form's Position, which is not shown in that case.
  if (form->WindowState() == wsMaximized) entry = 0;
  else
    switch (form->Position()) {
      case poDesigned: entry = 6; break;
      case poDefault: entry = 1; break;
      case poDefaultPosOnly: entry = 2; break;
      case poDefaultSizeOnly: entry = 3; break;
      case poMainFormCenter:
      // Both ways of centring over a form share entry 5, for which the positions table holds
      // poMainFormCenter.
      case poOwnerFormCenter: entry = 5; break;
      default: entry = 4;
    }
  cb_Position->SetItemIndex(entry);
  // Following the parent is tested first: the form has a direction of its own then too, but it
  // must show as neutral.
  cb_BiDiMode->SetItemIndex(form->ParentBiDiMode() ? 0 : form->BiDiMode() == bdRightToLeft ? 1 : 2);
  cb_PositionChange(nullptr);
}

void TceFormLayoutFrame::cb_PositionChange(TObject*) {
  const int entry = cb_Position->ItemIndex();
  // A box is open only where its value counts. Entry 3 leaves just the size to Windows, so the
  // place can be given; entry 2 is the reverse. Entry 6 opens both, while 0 and 1 open neither.
  // TakePreviewResult relies on this state as well.
  const bool place = entry == 3 || entry == 6;
  const bool size = entry == 2 || entry == 4 || entry == 5 || entry == 6;
  for (TControl* c : std::initializer_list<TControl*>{lbl_Top, edt_Top, lbl_Left, edt_Left}) c->SetEnabled(place);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Width, edt_Width, lbl_Height, edt_Height})
    c->SetEnabled(size);
}

void TceFormLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* window = dynamic_cast<TCustomForm*>(component);
  if (!window) return;
  // Disabled boxes are written too, so values that the chosen position does not use are still
  // kept.
  window->SetWidth(edt_Width->GetAsInteger());
  window->SetHeight(edt_Height->GetAsInteger());
  window->SetTop(edt_Top->GetAsInteger());
  window->SetLeft(edt_Left->GetAsInteger());
  window->Constraints()->SetMinWidth(edt_MinWidth->GetAsInteger());
  window->Constraints()->SetMinHeight(edt_MinHeight->GetAsInteger());
  // Reset first, so that a window that was maximized returns to normal unless entry 0 is chosen
  // below.
  window->SetWindowState(wsNormal);
  // Indexed by the entry in cb_Position. The first element only keeps the numbering in step, as
  // entry 0 sets the window state instead. With nothing chosen the index is -1 and Position stays
  // as it was.
  static constexpr TPosition positions[] = {poDesigned,     poDefault,        poDefaultPosOnly, poDefaultSizeOnly,
                                            poScreenCenter, poMainFormCenter, poDesigned};
  const int entry = cb_Position->ItemIndex();
  if (entry == 0) window->SetWindowState(wsMaximized);
  else if (entry > 0) window->SetPosition(positions[entry]);
  switch (cb_BiDiMode->ItemIndex()) {
    case 0: window->SetParentBiDiMode(true); break;
    case 1: window->SetBiDiMode(bdRightToLeft); break;
    case 2: window->SetBiDiMode(bdLeftToRight); break;
    default: break;
  }
  window->SetBorderWidth(edt_BorderWidth->GetAsInteger());
}

void TceFormLayoutFrame::ApplyToPreview(TCustomForm* previewWindow, TDOMDocument* document) {
  if (!previewWindow || !Editor) return;
  // Goes through the editor and not through this page's own saving, so that the preview is not
  // limited to size and place.
  Editor->SaveToComponent(document, previewWindow);
  // A floating window shows its contents in a frame, which has to take over the look just given to
  // the window around it.
  if (auto* floating = dynamic_cast<TFloatChildForm*>(previewWindow); floating && floating->Frame)
    floating->Frame->AssignFormLook(previewWindow);
}

void TceFormLayoutFrame::btn_PreviewClick(TObject*) {
  auto* defDlg = Editor ? dynamic_cast<TZfdDefDlg*>(Editor->DefDlg) : nullptr;
  if (!defDlg) return;
  TShowForDesignResult result;
  // The window is dressed by this callback, which GetFrameInfo receives together with the request.
  // It uses the page itself, so the page must outlive the call.
  const TShowForDesignCallback prepare = [this](void*, TCustomForm* window, TDOMDocument* document) {
    ApplyToPreview(window, document);
  };
  // A false return means there is no result to take, and the page stays as it was.
  if (defDlg->GetFrameInfo(false, prepare, nullptr, result)) TakePreviewResult(result);
}

void TceFormLayoutFrame::TakePreviewResult(const TShowForDesignResult& result) {
  if (result.WindowState == wsMaximized) cb_Position->SetItemIndex(0);
  else if (cb_Position->ItemIndex() == 0) cb_Position->SetItemIndex(6);
  // Must run before the loop below, which asks each box whether it is enabled. With entry 2, a
  // result of 900 by 600 at top 40 and left 50 changes only width and height; with entry 0 nothing
  // is taken, so the normal size survives.
  cb_PositionChange(nullptr);
  const std::pair<TZfdNumEdit*, int> fields[] = {
      {edt_Width, result.Width}, {edt_Height, result.Height}, {edt_Top, result.Top}, {edt_Left, result.Left}};
  for (const auto& [edit, value] : fields)
    if (edit->Enabled()) edit->SetAsInteger(value);
}
