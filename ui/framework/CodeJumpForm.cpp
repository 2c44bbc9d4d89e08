/*
 * Fills two small windows and keeps their buttons in step with what is typed. Each class registers
 * its controls and handlers by name, names its form text in DfmResources, and moves the focus to
 * its field when shown. No jump or search is carried out here: the handlers enable buttons, choose
 * the default one and close the window.
 */
#include "ui/framework/CodeJumpForm.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

inline constexpr char SPickCodeFromTree[] = "انتخاب كد از درخت";

VIVUR_DEFINE_CLASS(TCodeJumpForm, TForm, CreatableFactory<TCodeJumpForm>(), [](TClassBuilder<TCodeJumpForm>& b) {
  b.MemberField("lbl_Code", &TCodeJumpForm::lbl_Code);
  b.MemberField("edt_Code", &TCodeJumpForm::edt_Code);
  b.MemberField("btn_Jump", &TCodeJumpForm::btn_Jump);
  b.MemberField("btn_Cancel", &TCodeJumpForm::btn_Cancel);
  b.Method("FormShow", &TCodeJumpForm::FormShow);
  b.Method("edt_CodeChange", &TCodeJumpForm::edt_CodeChange);
  b.Method("btn_CancelClick", &TCodeJumpForm::btn_CancelClick);
})

QStringList TCodeJumpForm::DfmResources() const {
  // This form holds a TZfdCodeEdit, so the Zfd controls are registered before the form text is
  // handed over for loading.
  RegisterZfdControls();
  return {FrameworkFormText("TCodeJumpForm")};
}

void TCodeJumpForm::FormShow(TObject*) {
  if (TZfdNoDataEllipsisBtn* b = edt_Code->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(QString::fromUtf8(SPickCodeFromTree));
  }
  if (edt_Code->CanFocus())
    SetActiveControl(edt_Code);
}

// An empty code gives nothing to jump to, so the button follows the field at each change.
void TCodeJumpForm::edt_CodeChange(TObject*) { btn_Jump->SetEnabled(!edt_Code->GetCode().isEmpty()); }

void TCodeJumpForm::btn_CancelClick(TObject*) { Close(); }

VIVUR_DEFINE_CLASS(TNameJumpForm, TForm, CreatableFactory<TNameJumpForm>(), [](TClassBuilder<TNameJumpForm>& b) {
  b.MemberField("lbl_Name", &TNameJumpForm::lbl_Name);
  b.MemberField("edt_Name", &TNameJumpForm::edt_Name);
  b.MemberField("rg_SearchKind", &TNameJumpForm::rg_SearchKind);
  b.MemberField("rg_SearchScope", &TNameJumpForm::rg_SearchScope);
  b.MemberField("btn_Srch", &TNameJumpForm::btn_Srch);
  b.MemberField("btn_SrchAgain", &TNameJumpForm::btn_SrchAgain);
  b.MemberField("btn_Close", &TNameJumpForm::btn_Close);
  b.Method("FormShow", &TNameJumpForm::FormShow);
  b.Method("btn_CloseClick", &TNameJumpForm::btn_CloseClick);
})

QStringList TNameJumpForm::DfmResources() const { return {FrameworkFormText("TNameJumpForm")}; }

void TNameJumpForm::FormShow(TObject*) {
  if (edt_Name->CanFocus())
    SetActiveControl(edt_Name);
  // Set again at every showing: Enter starts a fresh search, and searching again is open only when
  // a name is still in the field.
  btn_Srch->SetDefault(true);
  btn_SrchAgain->SetDefault(false);
  btn_SrchAgain->SetEnabled(!edt_Name->GetText().isEmpty());
}

void TNameJumpForm::btn_CloseClick(TObject*) { Close(); }
