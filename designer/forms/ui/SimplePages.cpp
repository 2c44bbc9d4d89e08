/*
 * Builds editor pages that show one component's properties and write them back. A page creates its
 * controls in the constructor, fills them in LoadFromComponent and stores them in SaveToComponent;
 * both cast the component to the class the page serves, and a save whose cast fails does nothing.
 * The grid and bit button pages derive from a shared dataset list whose entries carry the dataset
 * pointers, so a load must fill that list before a save can read a selection. The splitter and bit
 * button loads end by calling their click handler, which brings dependent controls in step with
 * the loaded values.
 */
#include "designer/forms/ui/SimplePages.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/FormPages.h"
#include "designer/forms/ui/ImageFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

namespace {

// The pages' controls, right to left: a check box over the width, a label
// at the right with its field to its left.
TCheckBox* Check(TceFrame* f, const char* name, const char* caption, int top) {
  // The frame is passed twice, as owner and as parent, so the control belongs to the page and also
  // sits directly on it.
  auto* c = MakeControl<TCheckBox>(f, f, l1(name));
  c->SetCaption(u8(caption));
  c->SetBounds(10, top, 450, 20);
  return c;
}
TLabel* SpLabel(TceFrame* f, const char* name, const char* caption, int top) {
  auto* l = MakeControl<TLabel>(f, f, l1(name));
  l->SetCaption(u8(caption));
  // The 3 pixel offset lowers the text to line up with a 22 pixel high field at the same `top`.
  // The label spans 290 to 460, leaving a 10 pixel gap to fields that end at 280.
  l->SetBounds(290, top + 3, 170, 18);
  return l;
}
TZfdNumEdit* SpNum(TceFrame* f, const char* name, int top) {
  auto* e = MakeControl<TZfdNumEdit>(f, f, l1(name));
  e->SetBounds(200, top, 80, 22);
  return e;
}
TRadioGroup* Radio(TceFrame* f, const char* name, const char* caption, int top, std::initializer_list<const char*> items) {
  auto* r = MakeControl<TRadioGroup>(f, f, l1(name));
  r->SetCaption(u8(caption));
  // The height grows with the entries: 24 for the frame and title plus 22 an item, so two items
  // give 68. Controls placed below a group have to allow for this.
  r->SetBounds(10, top, 450, 24 + 22 * int(items.size()));
  for (const char* i : items) r->Items()->Add(u8(i));
  return r;
}

}  // namespace

// ---- bevel

VIVUR_DEFINE_CLASS(TceBevelVisualFrame, TceFrame, nullptr, [](auto&) {})

TceBevelVisualFrame::TceBevelVisualFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 200);
  cb_NonVisible = Check(this, "cb_NonVisible", "اصلا نمايش داده نشود", 8);
  SpLabel(this, "lbl_Shape", "شكل", 36);
  cb_Shape = MakeControl<TComboBox>(this, this, QStringLiteral("cb_Shape"));
  cb_Shape->SetStyle(csDropDownList);
  cb_Shape->SetBounds(10, 36, 270, 22);
  // Load and save cast between the item index and TBevelShape, so a caption inserted in the middle
  // would shift the meaning of those after it.
  for (const char* s : {"پانل", "كادر", "خط افقي بالا", "خط افقي پايين", "خط عمودي چپ", "خط عمودي راست", "فاصل"})
    cb_Shape->Items()->Add(u8(s));
  rg_Style = Radio(this, "rg_Style", " جداره ", 66, {"فرورفته", "برجسته"});
}

void TceBevelVisualFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* bevel = dynamic_cast<TZfdBevel*>(component);
  if (!bevel) return;
  cb_NonVisible->SetChecked(!bevel->Visible());
  cb_Shape->SetItemIndex(int(bevel->Shape()));
  // Index 1 stands for raised. The save reads any other index, including -1 for no selection, as
  // lowered.
  rg_Style->SetItemIndex(bevel->Style() == bsRaisedStyle ? 1 : 0);
}

void TceBevelVisualFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* bevel = dynamic_cast<TZfdBevel*>(component);
  if (!bevel) return;
  bevel->SetVisible(!cb_NonVisible->Checked());
  // With nothing selected the index is -1, which is no shape, so the bevel keeps the one it has.
  if (cb_Shape->ItemIndex() >= 0) bevel->SetShape(TBevelShape(cb_Shape->ItemIndex()));
  bevel->SetStyle(rg_Style->ItemIndex() == 1 ? bsRaisedStyle : bsLoweredStyle);
}

// ---- splitter

VIVUR_DEFINE_CLASS(TceSplitterVisualFrame, TceFrame, nullptr, [](auto&) {})

TceSplitterVisualFrame::TceSplitterVisualFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 200);
  cb_NonVisible = Check(this, "cb_NonVisible", "اصلا نمايش داده نشود", 8);
  cb_ParentColor = Check(this, "cb_ParentColor", "از رنگ خاصي استفاده نشود", 32);
  // Check makes the box 450 wide from 10, ending at 460. Narrowing it to 200 and moving it to 260
  // keeps that right edge and frees 10 to 210 for the colour box on the same row.
  cb_ParentColor->SetWidth(200);
  cb_ParentColor->SetLeft(260);
  clb_Color = MakeControl<TOrvaColorBox>(this, this, QStringLiteral("clb_Color"));
  clb_Color->SetBounds(10, 32, 200, 22);
  cb_Beveled = Check(this, "cb_Beveled", "جداره به شكل گونيا باشد", 60);
  cb_AutoSnap = Check(this, "cb_AutoSnap", "امكان بستن ناحيه همسايه", 84);
  SpLabel(this, "lbl_MinSize", "حداقل اندازه ناحيه همسايه", 110);
  edt_MinSize = SpNum(this, "edt_MinSize", 110);
  cb_ParentColor->OnClick = [this](TObject* s) { cb_ParentColorClick(s); };
}

// An own colour can be picked just while the parent's colour is not in use. The disabled box keeps
// its selection, so unchecking brings the earlier colour back.
void TceSplitterVisualFrame::cb_ParentColorClick(TObject*) { clb_Color->SetEnabled(!cb_ParentColor->Checked()); }

void TceSplitterVisualFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* s = dynamic_cast<TZfdSplitter*>(component);
  if (!s) return;
  cb_NonVisible->SetChecked(!s->Visible());
  cb_ParentColor->SetChecked(s->ParentColor());
  clb_Color->SetSelected(s->Color());
  cb_Beveled->SetChecked(s->Beveled());
  cb_AutoSnap->SetChecked(s->AutoSnap());
  edt_MinSize->SetAsInteger(s->MinSize());
  // Called directly so that the colour box is enabled or disabled correctly even when the loaded
  // value equals the check box's previous state.
  cb_ParentColorClick(nullptr);
}

void TceSplitterVisualFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* s = dynamic_cast<TZfdSplitter*>(component);
  if (!s) return;
  s->SetVisible(!cb_NonVisible->Checked());
  s->SetParentColor(cb_ParentColor->Checked());
  // The colour is written just for a splitter with its own. Otherwise the box holds a leftover
  // value that must not replace what the parent gives.
  if (!cb_ParentColor->Checked()) s->SetColor(clb_Color->Selected());
  s->SetBeveled(cb_Beveled->Checked());
  s->SetAutoSnap(cb_AutoSnap->Checked());
  s->SetMinSize(edt_MinSize->GetAsInteger());
}

// ---- the dataset list

VIVUR_DEFINE_CLASS(TceDataSetListFrame, TceFrame, nullptr, [](auto&) {})

TceDataSetListFrame::TceDataSetListFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 240);
  // The caption stays empty here, and each derived page sets its own wording in its constructor.
  lbl_DataSetDef = SpLabel(this, "lbl_DataSetDef", "", 8);
  cb_DataSetDef = MakeControl<TComboBox>(this, this, QStringLiteral("cb_DataSetDef"));
  cb_DataSetDef->SetStyle(csDropDownList);
  cb_DataSetDef->SetBounds(10, 8, 270, 22);
}

void TceDataSetListFrame::LoadDataSets(TDataSetDef* current) {
  TDataDef* dd = GetDataDef();
  // Without a data definition or its main dataset there is nothing to list, so the page refuses to
  // load before touching the list.
  if (!dd || !dd->_DataSetDef()) throw Exception(u8(SContentNoDataSetDef));
  TStrings* items = cb_DataSetDef->Items();
  // The update bracket groups the changes made while the list is filled.
  items->BeginUpdate();
  ListDataSetDefs(dd, items, 1u << ducScrOnly, GetDefKind());
  items->EndUpdate();
  int at = -1;
  // Entries are matched by object pointer and not by text. The loop stops at the first match; a
  // null `current` matches nothing and leaves `at` at -1.
  for (int i = 0; i < items->Count() && at < 0; ++i)
    if (current && items->Objects(i) == current) at = i;
  // With three entries and `current` at index 2 the result is 2; if it is not listed, 0; with an
  // empty list, -1. After the fallback to 0 a save stores that first entry.
  cb_DataSetDef->SetItemIndex(at >= 0 ? at : (items->Count() > 0 ? 0 : -1));
  // A single entry leaves nothing to choose, so list and label are disabled, yet the entry stays
  // selected and is still saved.
  const bool choice = items->Count() > 1;
  cb_DataSetDef->SetEnabled(choice);
  lbl_DataSetDef->SetEnabled(choice);
}

TDataSetDef* TceDataSetListFrame::SelectedDataSet() const {
  const int i = cb_DataSetDef->ItemIndex();
  // Gives null when nothing is selected, and also when the entry's object is not a TDataSetDef.
  return i >= 0 ? dynamic_cast<TDataSetDef*>(cb_DataSetDef->Items()->Objects(i)) : nullptr;
}

// ---- data-aware control grid

VIVUR_DEFINE_CLASS(TceDBCtrlGridFrame, TceDataSetListFrame, nullptr, [](auto&) {})

TceDBCtrlGridFrame::TceDBCtrlGridFrame(TComponent* owner, TCompEditDlg* editor) : TceDataSetListFrame(owner, editor) {
  lbl_DataSetDef->SetCaption(u8("محتواي ناحيهها"));
  SpLabel(this, "lbl_RowCount", "تعداد سطرها", 38);
  edt_RowCount = SpNum(this, "edt_RowCount", 38);
  SpLabel(this, "lbl_ColCount", "تعداد ستونها", 64);
  edt_ColCount = SpNum(this, "edt_ColCount", 64);
  rg_PanelBorder = Radio(this, "rg_PanelBorder", " جداره ناحيهها ", 94, {"مسطح", "برجسته"});
}

void TceDBCtrlGridFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* grid = dynamic_cast<TZfdDBCtrlGrid*>(component);
  if (!grid) return;
  // The cast is checked first here, so a component of another class returns quietly without the
  // exception LoadDataSets can raise.
  LoadDataSets(grid->DataSetDef());
  edt_RowCount->SetAsInteger(grid->RowCount());
  edt_ColCount->SetAsInteger(grid->ColCount());
  rg_PanelBorder->SetItemIndex(grid->PanelBorder() == gbRaised ? 1 : 0);
}

void TceDBCtrlGridFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* grid = dynamic_cast<TZfdDBCtrlGrid*>(component);
  if (!grid) return;
  // Writes null when the list has no selection, which clears the grid's dataset.
  grid->SetDataSetDef(SelectedDataSet());
  grid->SetRowCount(edt_RowCount->GetAsInteger());
  grid->SetColCount(edt_ColCount->GetAsInteger());
  grid->SetPanelBorder(rg_PanelBorder->ItemIndex() == 1 ? gbRaised : gbNone);
}

// ---- bit button

VIVUR_DEFINE_CLASS(TceBitBtnFrame, TceDataSetListFrame, nullptr, [](auto&) {})

TceBitBtnFrame::TceBitBtnFrame(TComponent* owner, TCompEditDlg* editor) : TceDataSetListFrame(owner, editor) {
  lbl_DataSetDef->SetCaption(u8("فعاليت برروي"));
  rg_Cancel = Radio(this, "rg_Cancel", " نوع تكمه ", 38, {SBitBtnOk, SBitBtnCancel});
  cb_Default = Check(this, "cb_Default", "با كليد Enter هم عمل كند", 112);
  // Shares its place with cb_Default on purpose: rg_CancelClick shows one of the two at a time.
  // The group above starts at 38 and is 68 high, so it ends at 106.
  cb_Cancel = Check(this, "cb_Cancel", "با كليد Esc هم عمل كند", 112);
  SpLabel(this, "lbl_Caption", "عنوان تكمه", 140);
  edt_Caption = MakeControl<TEdit>(this, this, QStringLiteral("edt_Caption"));
  edt_Caption->SetBounds(10, 140, 270, 22);
  cb_EndsModal = Check(this, "cb_EndsModal", "بستن \"پنجره\" اي كه تكمه روي آن قرار دارد", 170);
  // Connected last, because the handler uses both key boxes and the caption field.
  rg_Cancel->OnClick = [this](TObject* s) { rg_CancelClick(s); };
}

void TceBitBtnFrame::rg_CancelClick(TObject*) {
  const bool cancel = rg_Cancel->ItemIndex() == 1;
  cb_Cancel->SetVisible(cancel);
  cb_Default->SetVisible(!cancel);
  const QString caption = edt_Caption->GetText();
  const QString own = u8(cancel ? SBitBtnCancel : SBitBtnOk), other = u8(cancel ? SBitBtnOk : SBitBtnCancel);
  // A caption the user typed survives a change of kind. Just an empty one or the other kind's
  // standard text is replaced: switching to Cancel turns SBitBtnOk into SBitBtnCancel.
  if (caption.isEmpty() || caption == other) edt_Caption->SetText(own);
}

void TceBitBtnFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* btn = dynamic_cast<TZfdBitBtn*>(component);
  // The dataset list comes first: a definition without a main dataset
  // refuses the page whatever the component.
  LoadDataSets(btn ? btn->DataSetDef() : nullptr);
  if (!btn) return;
  // The resolved selection goes back to the button while loading, so a button whose dataset is not
  // listed takes the first entry here already, before any save.
  btn->SetDataSetDef(SelectedDataSet());
  // The caption has to be in the field before rg_CancelClick runs below, since the handler decides
  // from the field's text whether to put in a standard caption.
  edt_Caption->SetText(btn->Caption());
  // The button has one key flag but the page has a box for each kind. Both start from the flag, so
  // switching the kind carries the setting over.
  cb_Default->SetChecked(btn->ZfdKeyActive());
  cb_Cancel->SetChecked(btn->ZfdKeyActive());
  cb_EndsModal->SetChecked(btn->ZfdEndsModal());
  rg_Cancel->SetItemIndex(btn->ZfdCancel() ? 1 : 0);
  rg_CancelClick(nullptr);
}

void TceBitBtnFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* btn = dynamic_cast<TZfdBitBtn*>(component);
  if (!btn) return;
  btn->SetDataSetDef(SelectedDataSet());
  const bool cancel = rg_Cancel->ItemIndex() == 1;
  btn->SetZfdCancel(cancel);
  // Reads the box that belongs to the chosen kind; the hidden one may hold an outdated state.
  btn->SetZfdKeyActive(cancel ? cb_Cancel->Checked() : cb_Default->Checked());
  btn->SetCaption(edt_Caption->GetText());
  btn->SetZfdEndsModal(cb_EndsModal->Checked());
}

void RegisterControlPages() {
  // The initializer of a local static runs once, so repeated calls register nothing twice.
  // TceDataSetListFrame is left out, as it is just the base of two pages.
  static const bool done = [] {
    RegisterCeFrame<TceBevelVisualFrame>();
    RegisterCeFrame<TceSplitterVisualFrame>();
    RegisterCeFrame<TceDBCtrlGridFrame>();
    RegisterCeFrame<TceBitBtnFrame>();
    RegisterCeFrame<TceFormVisualFrame>();
    RegisterCeFrame<TceFormLayoutFrame>();
    RegisterCeFrame<TceImageFrame>();
    return true;
  }();
  (void)done;
}
