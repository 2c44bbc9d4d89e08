/*
 * Shows one modal dialog for changing a single field on the marked voucher lines and hands the
 * choice back in TAMEParams. Execute creates the dialog, Load fills it, the close query checks the
 * input on OK, and Store then writes the controls and keys back. The radio index equals EditKind
 * throughout, and it decides which edit is enabled and which check runs. An account or detail is
 * held twice, as text in its edit and as a key in accKey_ or detKey_, and the check on OK makes
 * the two agree for the chosen kind.
 */
#include "accounting/vouchers/ui/ArtMultiEditDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TArtMultiEditDlg, TForm, CreatableFactory<TArtMultiEditDlg>(),
                   [](TClassBuilder<TArtMultiEditDlg>&) {})

namespace {

template <class T>
T* place(TArtMultiEditDlg* dlg, const char* name, int left, int top, int width, int height) {
  T* c = Create<T>(dlg);
  c->SetName(QString::fromLatin1(name));
  c->SetParent(dlg);
  c->SetBounds(left, top, width, height);
  return c;
}

TLabel* caption(TArtMultiEditDlg* dlg, const char* name, const char* text, int top) {
  auto* l = place<TLabel>(dlg, name, 300, top + 3, 130, 18);
  l->SetCaption(u(text));
  return l;
}

bool confirmed(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The accounts are picked among operational ones, the details likewise.
constexpr int kAccMode = 2, kDetMode = 1;

}  // namespace

void TArtMultiEditDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetCaption(u(SAMECaption));
  SetBorderStyle(bsDialog);
  SetClientWidth(440);
  SetClientHeight(380);
  lbl_MSCountMsg = place<TLabel>(this, "lbl_MSCountMsg", 230, 10, 200, 18);
  lbl_MSCountMsg->SetCaption(u("تعداد سطرهاي علامتگذاري شده: "));
  lbl_MSCount = place<TLabel>(this, "lbl_MSCount", 150, 10, 70, 18);
  rg_EditKind = place<TRadioGroup>(this, "rg_EditKind", 10, 36, 420, 150);
  rg_EditKind->SetCaption(u(" اصلاح يكباره "));
  rg_EditKind->SetColumns(3);
  // The position of an item is its EditKind: 0 the description, 1 and 2 the amounts, 3 the account
  // and 4 to 8 the five details. The order must stay in step with the constants of TAMEParams.
  for (const char* item : {"شرح عمليات", "مبلغ بدهكار", "مبلغ بستانكار", "حساب", "تفصيلي 1", "تفصيلي 2", "تفصيلي 3",
                           "تفصيلي 4", "تفصيلي 5"})
    rg_EditKind->Items()->Add(u(item));
  lbl_Desc = caption(this, "lbl_Desc", "شرح عمليات: ", 200);
  edt_Desc = place<TEdit>(this, "edt_Desc", 10, 200, 280, 24);
  lbl_Amount = caption(this, "lbl_Amount", "مبلغ: ", 232);
  edt_Amount = place<TZfdNumEdit>(this, "edt_Amount", 130, 232, 160, 24);
  edt_Amount->SetMainCurrBased(true);
  edt_Amount->SetCommaSep(true);
  edt_Amount->CalculatorBtn()->SetExists(true);
  lbl_AccCode = caption(this, "lbl_AccCode", "كد حساب: ", 264);
  edt_AccCode = place<TZfdCodeEdit>(this, "edt_AccCode", 130, 264, 160, 24);
  edt_AccCode->EllipsisBtn()->SetExists(true);
  edt_AccCode->EllipsisBtn()->SetHint(u("انتخاب حساب"));
  edt_AccCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_AccCodeElpBtnClick(s); };
  lbl_DetCode = caption(this, "lbl_DetCode", "كد تفصيلي: ", 296);
  edt_DetCode = place<TZfdCodeEdit>(this, "edt_DetCode", 130, 296, 160, 24);
  edt_DetCode->EllipsisBtn()->SetExists(true);
  edt_DetCode->EllipsisBtn()->SetHint(u("انتخاب تفصيلي"));
  edt_DetCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_DetCodeElpBtnClick(s); };
  btn_OK = place<TBitBtn>(this, "btn_OK", 334, 340, 96, 28);
  btn_OK->SetCaption(u("تصويب"));
  btn_OK->SetModalResult(mrOk);
  btn_OK->SetDefault(true);
  btn_Cancel = place<TBitBtn>(this, "btn_Cancel", 230, 340, 96, 28);
  btn_Cancel->SetCaption(u("لغو"));
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);
  rg_EditKind->OnClick = [this](TObject* s) { rg_EditKindClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TArtMultiEditDlg::Load(int markedCount, const TAMEParams& params) {
  lbl_MSCount->SetCaption(QString::number(markedCount));
  int kind = params.EditKind;
  if (params.DescOnly) {
    // Nothing in the dialog enables these items again. That is enough because Execute makes a new
    // dialog for every use.
    for (int i = TAMEParams::ekDeb; i <= TAMEParams::ekDet5; ++i)
      SetRadioGroupItemEnabled(rg_EditKind, i, false);
    kind = TAMEParams::ekDesc;
  }
  // A kind outside the list is moved to the nearest end, so -1 selects the description and 9 the
  // fifth detail.
  rg_EditKind->SetItemIndex(std::clamp(kind, int(TAMEParams::ekDesc), int(TAMEParams::ekDet5)));
  edt_Desc->SetText(params.NewDesc);
  edt_Amount->SetAsCurrency(params.NewAmount);
  edt_AccCode->SetText(params.NewAccCode);
  edt_DetCode->SetText(params.NewDetCode);
  accKey_ = params.NewAccKey;
  detKey_ = params.NewDetKey;
  // Sets the enabled states for the loaded kind, independent of whether setting the index fires
  // the click.
  rg_EditKindClick(rg_EditKind);
}

// Runs after the dialog has closed with OK, so checkOk has already resolved the code of the chosen
// kind. The other fields are written as their controls hold them, which keeps their values for the
// next use.
void TArtMultiEditDlg::Store(TAMEParams& params) const {
  params.EditKind = rg_EditKind->ItemIndex();
  params.NewDesc = edt_Desc->GetText();
  params.NewAmount = edt_Amount->GetAsCurrency();
  params.NewAccCode = edt_AccCode->GetText();
  params.NewAccKey = accKey_;
  params.NewDetCode = edt_DetCode->GetText();
  params.NewDetKey = detKey_;
}

bool TArtMultiEditDlg::Execute(int markedCount, TAMEParams& params) {
  auto* dlg = Create<TArtMultiEditDlg>(nullptr);
  // The dialog has no owner, so this guard frees it on every way out, including the early return
  // after Cancel and an exception.
  struct Free {
    TArtMultiEditDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  // Done before the dialog opens, so the kind stays on the description even if the user cancels.
  if (params.DescOnly)
    params.EditKind = TAMEParams::ekDesc;
  dlg->Load(markedCount, params);
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->Store(params);
  return true;
}

void TArtMultiEditDlg::rg_EditKindClick(TObject*) {
  const int kind = rg_EditKind->ItemIndex();
  auto enable = [](TControl* edit, TControl* label, bool on) {
    edit->SetEnabled(on);
    label->SetEnabled(on);
  };
  enable(edt_Desc, lbl_Desc, kind == TAMEParams::ekDesc);
  enable(edt_Amount, lbl_Amount, kind == TAMEParams::ekDeb || kind == TAMEParams::ekCre);
  enable(edt_AccCode, lbl_AccCode, kind == TAMEParams::ekAcc);
  enable(edt_DetCode, lbl_DetCode, kind >= TAMEParams::ekDet1 && kind <= TAMEParams::ekDet5);
}

void TArtMultiEditDlg::edt_AccCodeElpBtnClick(TObject*) {
  QString code = edt_AccCode->GetText();
  int key = 0;
  // Text and key are replaced together and only when an account was accepted; a cancelled
  // selection leaves both as they were.
  if (SelectAcc(kAccMode, -1, code, key)) {
    edt_AccCode->SetText(code);
    accKey_ = key;
  }
}

void TArtMultiEditDlg::edt_DetCodeElpBtnClick(TObject*) {
  QString code = edt_DetCode->GetText();
  int key = 0;
  if (SelectDet(kDetMode, -1, code, key)) {
    edt_DetCode->SetText(code);
    detKey_ = key;
  }
}

// Checks only the field of the chosen kind. It leaves normally when the dialog may close, by Abort
// when the user answers No, and by the exception of the resolution when a code is not accepted.
void TArtMultiEditDlg::checkOk() {
  const int kind = rg_EditKind->ItemIndex();
  if (kind == TAMEParams::ekDesc) {
    if (edt_Desc->GetText().isEmpty() && !confirmed(u(SAMEEmptyDesc)))
      Abort();
  } else if (kind == TAMEParams::ekDeb || kind == TAMEParams::ekCre) {
    if (edt_Amount->GetAsCurrency() == Currency() && !confirmed(u(SAMEZeroAmount)))
      Abort();
  } else if (kind == TAMEParams::ekAcc) {
    QString code = edt_AccCode->GetText().trimmed();
    int key = -1, level = 0;
    // The text may have been typed by hand after the key was set, so it is resolved again. The key
    // starts at -1, and the key and code that come back replace the held ones.
    TSelectAccByTreeDlg::ResolveAccCode(kAccMode, key, code, level);
    accKey_ = key;
    edt_AccCode->SetText(code);
  } else if (kind >= TAMEParams::ekDet1 && kind <= TAMEParams::ekDet5) {
    QString code = edt_DetCode->GetText().trimmed();
    if (code.isEmpty()) {
      // The level shown is the kind less 3: kind 4 asks about detail 1 and kind 8 about detail 5.
      if (!confirmed(FormatV(u(SAMEEmptyDet), kind - 3)))
        Abort();
      // Key 0 stands for no detail. Without this line a key from an earlier selection would be
      // stored beside the empty code.
      detKey_ = 0;
      return;
    }
    int key = -1, level = 0;
    TSelectDetByTreeDlg::ResolveDetCode(kDetMode, key, code, level);
    detKey_ = key;
    edt_DetCode->SetText(code);
  }
}

void TArtMultiEditDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  try {
    checkOk();
  } catch (const EAbort&) {
    // The user has already answered the question with No, so the dialog stays open without a
    // further message. Other exceptions are shown first, below.
    CanClose = false;
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}
