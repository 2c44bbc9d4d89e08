/*
 * Asks which single property of the marked request rows to change and what its new value is.
 * Execute creates the dialog, fills it from the caller's TIPAMEParams, shows it modally and copies
 * the controls back only after OK. The index chosen in cmb_EditKind steers the rest: which value
 * control shows, which check runs when the dialog closes, and which codes are taken from the
 * checked members instead of the raw text. The dialog itself changes no rows.
 */
#include "inventory/requests/ui/InvPreArtMultiEditDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvPreArtMultiEditDlg, TForm, CreatableFactory<TInvPreArtMultiEditDlg>(),
                   [](TClassBuilder<TInvPreArtMultiEditDlg>& b) {
                     using D = TInvPreArtMultiEditDlg;
                     b.Method("cmb_EditKindChange", &D::cmb_EditKindChange);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

namespace {

constexpr int kPmeConfirmFacility = 511;

// Anything but Yes, such as closing the box, counts as No.
bool pmeAsk(const char* question) {
  return ShowMessageDlg(QString::fromUtf8(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The pick list of a definition field as its values, its captions into
// the combo; the index of `current`, else -1.
int pmePickItems(const TDDField* def, TComboBox* combo, std::vector<int>& values, int current) {
  combo->Items()->Clear();
  values.clear();
  int at = -1;
  if (def)
    for (int i = 0; i < def->PickList()->Count(); ++i) {
      // A caption beyond the end of the value list gets its own index as value: with three
      // captions and the values 5 and 8, the third stands for 2.
      const int v = i < def->ValueList()->Count() ? def->ValueList()->Strings(i).toInt() : i;
      if (v == current)
        at = int(values.size());
      combo->Items()->Add(def->PickList()->Strings(i));
      // Values and combo items grow together, so an item index is also the index of its value;
      // writeBack depends on this.
      values.push_back(v);
    }
  combo->SetItemIndex(at);
  return at;
}

}  // namespace

void TInvPreArtMultiEditDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 170;
  SetDialogFrame(this, width, height);
  SetCaption(QString::fromUtf8(SIPAMultiEditCaption));
  lbl_Count = PlaceControl<TLabel>(this, this, "lbl_Count", 10, 10, 440, 20);
  lbl_EditKind = PlaceCaptioned<TLabel>(this, this, "lbl_EditKind", "اصلاح يكباره", 330, 44, 120);
  cmb_EditKind = PlaceControl<TComboBox>(this, this, "cmb_EditKind", 10, 40, 310, 24);
  // The item index is used directly as the edit kind, so this order must match the TIPAMEParams
  // constants and the control array in cmb_EditKindChange.
  for (const char* c : {"کالا", "نوع رخداد", "مقدار درخواست", "انبار", "مرکز", "بچ", "وضعيت", "رزرو شده", "تاييد شده",
                        "شرح", "شرح لاتين"})
    cmb_EditKind->Items()->Add(QString::fromUtf8(c));
  lbl_Value = PlaceControl<TLabel>(this, this, "lbl_Value", 330, 78, 120, 20);
  // One value control per edit kind, all at one place; the chosen one shows.
  auto code = [this](const char* name) {
    auto* e = PlaceControl<TZfdCodeEdit>(this, this, name, 170, 74, 150, 24);
    e->EllipsisBtn()->SetExists(true);
    return e;
  };
  edt_MatCode = code("edt_MatCode");
  cmb_TransKind = PlaceControl<TComboBox>(this, this, "cmb_TransKind", 10, 74, 310, 24);
  edt_Amount = PlaceControl<TEdit>(this, this, "edt_Amount", 170, 74, 150, 24);
  cmb_Stock = PlaceControl<TComboBox>(this, this, "cmb_Stock", 10, 74, 310, 24);
  edt_CenterCode = code("edt_CenterCode");
  edt_BatchCode = code("edt_BatchCode");
  cmb_State = PlaceControl<TComboBox>(this, this, "cmb_State", 10, 74, 310, 24);
  cb_Reserved = PlaceCaptioned<TCheckBox>(this, this, "cb_Reserved", "رزرو شده", 10, 76, 310);
  cb_Confirmed = PlaceCaptioned<TCheckBox>(this, this, "cb_Confirmed", "تاييد شده", 10, 76, 310);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 74, 310, 24);
  edt_OtherDesc = PlaceControl<TEdit>(this, this, "edt_OtherDesc", 10, 74, 310, 24);
  // The Latin description is typed from left to right.
  edt_OtherDesc->SetBiDiMode(bdLeftToRight);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  cmb_EditKind->OnChange = [this](TObject* s) { cmb_EditKindChange(s); };
  // The tree opens at the code typed so far. The key it returns is dropped, because checkValue
  // resolves the code again on OK and so covers typed and picked codes alike.
  edt_MatCode->EllipsisBtn()->OnClick = [this](TObject*) {
    QString c = edt_MatCode->GetText().trimmed();
    int key = 0;
    if (SelectMatByTree(nullptr, MatPickLeaf, c, false, 0, MatKindGoods, key))
      edt_MatCode->SetText(c);
  };
  // Reads centerKind_ at the click, not at construction, since Execute sets it only after the
  // dialog exists. As with the goods code, only the code is kept.
  edt_CenterCode->EllipsisBtn()->OnClick = [this](TObject*) {
    QString c = edt_CenterCode->GetText().trimmed();
    int key = 0;
    if (SelectInvCenterByTree(ICPickLeaf, c, key, TInvCentersDD_DM::GetTransKindSide(centerKind_), true, true))
      edt_CenterCode->SetText(c);
  };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

bool TInvPreArtMultiEditDlg::Execute(int markedCount, int centerKind, const TDDField* transKindDef,
                                     const TDDField* stateDef, TIPAMEParams& params) {
  auto* dlg = Create<TInvPreArtMultiEditDlg>(nullptr);
  // Frees the dialog on every way out, exceptions included.
  Finally freeDlg{[dlg] { dlg->Free(); }};
  dlg->centerKind_ = centerKind;
  dlg->fill(markedCount, transKindDef, stateDef, params);
  // Any result but OK leaves the caller's parameters untouched.
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->writeBack(params);
  return true;
}

void TInvPreArtMultiEditDlg::fill(int markedCount, const TDDField* transKindDef, const TDDField* stateDef,
                                  const TIPAMEParams& p) {
  lbl_Count->SetCaption(QString::fromUtf8(SIAMultiEditMarked) + QString::number(markedCount));
  // An edit kind outside the known range, such as -1, falls back to the first one.
  cmb_EditKind->SetItemIndex(p.EditKind >= 0 && p.EditKind <= TIPAMEParams::ekODesc ? p.EditKind : 0);
  // A stored value the list does not hold falls back to the first entry; the state below is
  // treated the same way.
  if (pmePickItems(transKindDef, cmb_TransKind, transKinds_, p.TransKind) < 0 && !transKinds_.empty())
    cmb_TransKind->SetItemIndex(0);
  if (pmePickItems(stateDef, cmb_State, states_, p.State) < 0 && !states_.empty())
    cmb_State->SetItemIndex(0);
  cmb_Stock->Items()->Clear();
  // Unlike the two lists above, a stored stock that is not found leaves nothing selected, so the
  // user has to choose one before OK is accepted. Execute makes a new dialog for each run, so
  // stocks_ starts empty and stays in step with the combo's items.
  int at = -1;
  auto q = SheetRequestQuery(QStringLiteral("st_Key, st_Code, st_Name from _Stocks order by st_Code"), {});
  for (q->First(); !q->Eof(); q->Next()) {
    stocks_.push_back(q->Fields()[0]->AsInteger());
    cmb_Stock->Items()->Add(q->Fields()[1]->AsString() + QStringLiteral(" - ") + q->Fields()[2]->AsString());
    if (stocks_.back() == p.StockKey)
      at = int(stocks_.size()) - 1;
  }
  cmb_Stock->SetItemIndex(at);
  edt_MatCode->SetText(p.MatCode);
  // A zero amount is shown as an empty field, and so is a batch code that is not positive.
  edt_Amount->SetText(p.Amount.isZero() ? QString() : p.Amount.toString());
  edt_CenterCode->SetText(p.CenterCode);
  edt_BatchCode->SetText(p.BatchCode > 0 ? QString::number(p.BatchCode) : QString());
  cb_Reserved->SetChecked(p.Reserved);
  TAccCltApp* app = AccCltApp();
  // Without this right the box is both disabled and unchecked, even when the stored parameters say
  // confirmed.
  const bool mayConfirm = app && app->HasRight(kPmeConfirmFacility);
  cb_Confirmed->SetEnabled(mayConfirm);
  cb_Confirmed->SetChecked(p.Confirmed && mayConfirm);
  edt_Desc->SetText(p.Desc);
  edt_OtherDesc->SetText(p.ODesc);
  // Called directly so that the matching value control and label are in place before the dialog is
  // shown.
  cmb_EditKindChange(nullptr);
}

void TInvPreArtMultiEditDlg::cmb_EditKindChange(TObject*) {
  const int kind = cmb_EditKind->ItemIndex();
  // Same order as the captions added to cmb_EditKind. With no kind chosen the index is -1, which
  // matches no control, so all are hidden and the label is empty.
  TControl* values[] = {edt_MatCode, cmb_TransKind, edt_Amount,   cmb_Stock, edt_CenterCode, edt_BatchCode,
                        cmb_State,   cb_Reserved,   cb_Confirmed, edt_Desc,  edt_OtherDesc};
  for (int i = 0; i < int(std::size(values)); ++i)
    values[i]->SetVisible(i == kind);
  lbl_Value->SetCaption(kind >= 0 ? cmb_EditKind->Items()->Strings(kind) + QStringLiteral(": ") : QString());
}

void TInvPreArtMultiEditDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK is checked; cancelling closes whatever the fields hold.
  if (ModalResult() != mrOk)
    return;
  // Set before the check, so an exception thrown by it leaves the dialog open with the user's
  // input. An abort stays silent, while other errors are shown.
  CanClose = false;
  try {
    CanClose = checkValue();
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
  }
}

// Checks the value of the chosen edit kind only. A value that cannot be used throws, and a No to
// one of the questions returns false; both keep the dialog open.
bool TInvPreArtMultiEditDlg::checkValue() {
  switch (cmb_EditKind->ItemIndex()) {
    case TIPAMEParams::ekMat: {
      QString c = edt_MatCode->GetText().trimmed(), name;
      int key = 0;
      ValidateMatCode(nullptr, MatPickLeaf, key, false, 0, MatKindGoods, c, name);
      // Stored only once the validation has come back without an exception.
      matKey_ = key;
      matCode_ = c;
      break;
    }
    case TIPAMEParams::ekTransKind:
      if (cmb_TransKind->ItemIndex() < 0)
        throw Exception(QString::fromUtf8(SIAMultiEditNoKind));
      break;
    case TIPAMEParams::ekAmount:
      // Text that is not a number is read as zero and refused just like a typed zero; a negative
      // amount passes.
      if (StrToCurrDef(edt_Amount->GetText().trimmed(), Currency()).isZero())
        throw Exception(QString::fromUtf8(SIAMultiEditNoAmount));
      break;
    case TIPAMEParams::ekStock:
      if (cmb_Stock->ItemIndex() < 0)
        throw Exception(QString::fromUtf8(SIAMultiEditNoStock));
      break;
    case TIPAMEParams::ekCenter: {
      QString c = edt_CenterCode->GetText().trimmed();
      // Cleared first, because an earlier OK that did not close the dialog may have left a centre
      // here. An empty code is allowed after a Yes and then goes out as key 0 with no code.
      centerKey_ = 0;
      centerCode_.clear();
      if (c.isEmpty())
        return pmeAsk(SIPAMultiEditNoCenter);
      int key = 0, level = 0;
      ValidateInvCenterCode(ICPickLeaf, key, level, c, TInvCentersDD_DM::GetTransKindSide(centerKind_), true);
      centerKey_ = key;
      centerCode_ = c;
      break;
    }
    case TIPAMEParams::ekBatch: {
      // Text that is not a whole number gives 0, so "12a" is treated like an empty field and leads
      // to the question about having no batch.
      int c = edt_BatchCode->GetText().trimmed().toInt(), key = 0;
      batchKey_ = batchCode_ = 0;
      if (c <= 0)
        return pmeAsk(SIAMultiEditNoBatch);
      RequireInvBatchesDD().ValidateBatchCode(c, key);
      batchKey_ = key;
      batchCode_ = c;
      break;
    }
    case TIPAMEParams::ekConfirmed:
      // The right is asked for again on OK, whether the box is being checked or unchecked.
      if (TAccCltApp* app = AccCltApp())
        app->RequireRight(kPmeConfirmFacility);
      break;
    case TIPAMEParams::ekDesc:
      // An empty description is a valid value, but only after the user has agreed to it; the Latin
      // one below follows the same rule.
      if (edt_Desc->GetText().isEmpty() && !pmeAsk(SIAMultiEditNoDesc))
        return false;
      break;
    case TIPAMEParams::ekODesc:
      if (edt_OtherDesc->GetText().isEmpty() && !pmeAsk(SIPAMultiEditNoOtherDesc))
        return false;
      break;
    // The remaining kinds have no check of their own and are accepted as they stand.
    default: break;
  }
  return true;
}

// Writes all values, though only the one belonging to EditKind has been through checkValue. The
// goods, centre and batch codes of other kinds are the raw text, and the keys beside them need not
// match, so a reader must go by EditKind.
void TInvPreArtMultiEditDlg::writeBack(TIPAMEParams& p) const {
  p.EditKind = cmb_EditKind->ItemIndex();
  p.MatKey = matKey_;
  p.MatCode = p.EditKind == TIPAMEParams::ekMat ? matCode_ : edt_MatCode->GetText().trimmed();
  const int k = cmb_TransKind->ItemIndex();
  // The index is tested against the value list before use; no selection gives -1 here but 0 for
  // the stock and the state.
  p.TransKind = k >= 0 && k < int(transKinds_.size()) ? transKinds_[size_t(k)] : -1;
  p.Amount = StrToCurrDef(edt_Amount->GetText().trimmed(), Currency());
  const int s = cmb_Stock->ItemIndex();
  p.StockKey = s >= 0 && s < int(stocks_.size()) ? stocks_[size_t(s)] : 0;
  p.CenterKey = centerKey_;
  p.CenterCode = p.EditKind == TIPAMEParams::ekCenter ? centerCode_ : edt_CenterCode->GetText().trimmed();
  p.BatchKey = batchKey_;
  p.BatchCode = p.EditKind == TIPAMEParams::ekBatch ? batchCode_ : edt_BatchCode->GetText().trimmed().toInt();
  const int st = cmb_State->ItemIndex();
  p.State = st >= 0 && st < int(states_.size()) ? states_[size_t(st)] : 0;
  p.Reserved = cb_Reserved->Checked();
  p.Confirmed = cb_Confirmed->Checked();
  p.Desc = edt_Desc->GetText();
  p.ODesc = edt_OtherDesc->GetText();
}
