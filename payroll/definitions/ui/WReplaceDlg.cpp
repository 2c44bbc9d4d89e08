/*
 * Builds a search and replace dialog in code and carries one set of options through it. Execute
 * gives RunDialog two steps: Load fills the controls from the options, and Store reads the
 * controls back into the same object. Before an OK is accepted, FormCloseQuery compares the two
 * texts. Scope and kind are stored as radio item positions, so the order in which
 * AfterConstruction adds the items is part of the data.
 */
#include "payroll/definitions/ui/WReplaceDlg.h"

#include "client/ui/MessageDlg.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWReplaceDlg, TForm, nullptr, [](TClassBuilder<TWReplaceDlg>&) {})

namespace {

QString wrp(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TWReplaceDlg::TWReplaceDlg(TComponent* owner) : TForm(owner) {}

void TWReplaceDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WReplaceDlg"));
  constexpr int w = 440, h = 330;
  SetDialogFrame(this, w, h);
  lbl_SrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_SrchStr", "عبارت جستجو", w - 110, 12, 100);
  edt_SrchStr = PlaceControl<TEdit>(this, this, "edt_SrchStr", 10, 10, w - 125, 24);
  lbl_ReplaceStr = PlaceCaptioned<TLabel>(this, this, "lbl_ReplaceStr", "عبارت جايگزين", w - 110, 44, 100);
  edt_ReplaceStr = PlaceControl<TEdit>(this, this, "edt_ReplaceStr", 10, 42, w - 125, 24);
  rg_SearchScope = PlaceControl<TRadioGroup>(this, this, "rg_SearchScope", w - 220, 76, 210, 130);
  rg_SearchScope->SetCaption(wrp(" جستجو "));
  // An item's position is the value Store saves: 0 for all rows, 1 from the cursor on, 2 from the
  // cursor back, 3 for the marked rows. Load addresses the last one as item 3, so inserting an
  // item before it would shift both stored choices and that index.
  for (const char* item : {"در تمام سطرها", "از مكان نما به بعد", "از مكان نما به قبل", SWReplaceMarked})
    rg_SearchScope->Items()->Add(wrp(item));
  rg_SearchKind = PlaceControl<TRadioGroup>(this, this, "rg_SearchKind", 10, 76, 200, 130);
  rg_SearchKind->SetCaption(wrp(" شيوه جستجو "));
  for (const char* item : {"آزاد", "دقيق", "فقط ابتداي عبارات"})
    rg_SearchKind->Items()->Add(wrp(item));
  cb_Confirm = PlaceCaptioned<TCheckBox>(this, this, "cb_Confirm", "پيش از هر جايگزيني، تاييد عمل پرسيده شود", 10,
                                         216, w - 20);
  cb_ReplaceAll =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ReplaceAll", "جايگزيني همه موارد يافت شده", 10, 242, w - 20);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
}

void TWReplaceDlg::Load(const QString& columnCaption, const TWReplaceOptions& o, int marked) {
  SetCaption(wrp(SWReplaceCaption) + columnCaption);
  edt_SrchStr->SetText(o.SrchStr);
  edt_ReplaceStr->SetText(o.ReplaceStr);
  // The fourth scope names the marked rows; a remembered choice of them
  // falls back to every row when none is marked.
  rg_SearchScope->Items()->SetString(3, marked > 0 ? FormatV(wrp(SWReplaceMarkedCount), marked) : wrp(SWReplaceMarked));
  // Marked rows win over the remembered scope: with 5 rows marked a stored 1 is shown as 3; with
  // none marked a stored 1 stays 1 and a stored 3 becomes 0.
  rg_SearchScope->SetItemIndex(marked > 0 ? 3 : o.SearchScope == 3 ? 0 : o.SearchScope);
  SetRadioGroupItemEnabled(rg_SearchScope, 3, marked > 0);
  rg_SearchKind->SetItemIndex(o.SearchKind);
  cb_Confirm->SetChecked(o.Confirm);
  cb_ReplaceAll->SetChecked(o.ReplaceAll);
}

void TWReplaceDlg::Store(TWReplaceOptions& o) const {
  o.SrchStr = edt_SrchStr->GetText();
  o.ReplaceStr = edt_ReplaceStr->GetText();
  o.SearchScope = rg_SearchScope->ItemIndex();
  o.SearchKind = rg_SearchKind->ItemIndex();
  o.Confirm = cb_Confirm->Checked();
  o.ReplaceAll = cb_ReplaceAll->Checked();
}

void TWReplaceDlg::FormCloseQuery(bool& canClose) {
  // Cancel closes whatever the texts are. On OK, equal texts, two empty ones included, keep the
  // dialog open with the entries in place.
  if (ModalResult() != mrOk || edt_SrchStr->GetText() != edt_ReplaceStr->GetText())
    return;
  canClose = false;
  ShowMessageDlg(wrp(SWReplaceSameTexts), mtError, MsgBtn(mbOK));
}

bool TWReplaceDlg::Execute(const QString& columnCaption, TWReplaceOptions& options, int markedCount) {
  return RunDialog<TWReplaceDlg>([&](TWReplaceDlg* d) { d->Load(columnCaption, options, markedCount); },
                                 [&](TWReplaceDlg* d) { d->Store(options); });
}
