/*
 * Builds a modal window from a dialog class chosen at run time, fills in its caption, message and
 * text, and frees it once the user closes it.
 */
#include "ui/framework/ZfdMemoDlg.h"

#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TZfdMemoDlg, TForm, CreatableFactory<TZfdMemoDlg>(), [](TClassBuilder<TZfdMemoDlg>& b) {
  b.MemberField("lbl_Msg", &TZfdMemoDlg::lbl_Msg);
  b.MemberField("mem_Msg", &TZfdMemoDlg::mem_Msg);
  b.MemberField("btn_Close", &TZfdMemoDlg::btn_Close);
  b.Method("mem_MsgKeyDown", &TZfdMemoDlg::mem_MsgKeyDown);
})

QStringList TZfdMemoDlg::DfmResources() const { return {FrameworkFormText("TZfdMemoDlg")}; }

void TZfdMemoDlg::mem_MsgKeyDown(TObject*, quint16& Key, TShiftState) {
  if (Key == 27) {
    // Zero tells the caller, which passed Key by reference, that Esc has been dealt with.
    Key = 0;
    SetModalResult(mrCancel);
  }
}

void ShowMemoDlg(const TClassInfo* dialogClass, const QString& caption, const QString& message, const QString& text) {
  const TClassInfo& cls = dialogClass ? *dialogClass : TZfdMemoDlg::StaticClassInfo();
  // Tested before CreateInstance, so an unrelated class raises while there is no object to free
  // yet.
  if (!cls.InheritsFrom(&TZfdMemoDlg::StaticClassInfo()))
    throw EInvalidOperation(QStringLiteral("%1 is not a memo dialog").arg(cls.Name));
  auto* dlg = dynamic_cast<TZfdMemoDlg*>(cls.CreateInstance(nullptr));
  // Frees the dialog on return and also when a step below raises.
  struct Guard {
    TZfdMemoDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->SetCaption(caption);
  dlg->lbl_Msg->SetCaption(message);
  dlg->mem_Msg->Lines()->SetText(text);
  dlg->ShowModal();
}
