/*
 * Builds and reads a dialog that offers a move or a copy with optional check boxes. A derived
 * dialog calls build once to create the controls, then prepare to fill in the texts and states;
 * CopyChosen and BoxStates give the answer afterwards.
 */
#include "inventory/base/ui/InvDropDlg.h"

#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvDropDlg, TForm, nullptr, [](TClassBuilder<TInvDropDlg>&) {})

void TInvDropDlg::build(const char* caption, std::initializer_list<std::pair<const char*, const char*>> boxes,
                        int width) {
  // Three boxes give 108 + 3 * 26 + 48 = 234.
  const int height = 108 + int(boxes.size()) * 26 + 48;
  SetDialogFrame(this, width, height);
  SetCaption(u(caption));
  rg_OpKind = PlaceControl<TRadioGroup>(this, this, "rg_OpKind", 10, 10, width - 20, 76);
  rg_OpKind->SetCaption(u(" نوع عمليات "));
  // These two empty items reserve index 0 for the move and 1 for the copy; prepare can then
  // replace their texts by index.
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->OnClick = [this](TObject* s) { rg_OpKindClick(s); };
  int top = 96;
  for (const auto& [name, text] : boxes) {
    Boxes.push_back(PlaceCaptioned<TCheckBox>(this, this, name, text, 20, top, width - 40));
    top += 26;
  }
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

void TInvDropDlg::prepare(const char* moveText, const char* copyText, int count, bool copy,
                          const std::vector<bool>& states) {
  rg_OpKind->Items()->SetString(0, Format(u(moveText), {count}));
  rg_OpKind->Items()->SetString(1, Format(u(copyText), {count}));
  rg_OpKind->SetItemIndex(copy ? 1 : 0);
  // With fewer states than boxes, the remaining boxes keep their checks.
  for (size_t i = 0; i < Boxes.size() && i < states.size(); ++i)
    Boxes[i]->SetChecked(states[i]);
  // Called directly so that the boxes' enabled state fits the choice just set.
  rg_OpKindClick(rg_OpKind);
}

void TInvDropDlg::rg_OpKindClick(TObject*) {
  const bool copy = CopyChosen();
  for (TCheckBox* c : Boxes)
    c->SetEnabled(copy);
}

bool TInvDropDlg::CopyChosen() const { return rg_OpKind->ItemIndex() == 1; }

// Disabled boxes report their checks too, so the states mean something only when CopyChosen is
// true.
std::vector<bool> TInvDropDlg::BoxStates() const {
  std::vector<bool> out;
  for (const TCheckBox* c : Boxes)
    out.push_back(c->Checked());
  return out;
}
