/*
 * Collects a go-to-row request from two pages, one for an absolute row number and one for a
 * relative jump. The caller runs Fill to show the count and the current row, and after the dialog
 * closes reads the choice with GetLocateRequest. The active page decides which edit and which
 * radio group count.
 */
#include "ui/framework/RecNumLocateDlg.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TRecNumLocateDlg, TForm, nullptr, [](TClassBuilder<TRecNumLocateDlg>& b) {
  b.MemberField("lbl_RecCount", &TRecNumLocateDlg::lbl_RecCount);
  b.MemberField("PageCtrl", &TRecNumLocateDlg::PageCtrl);
  b.MemberField("ts_JumpAbs", &TRecNumLocateDlg::ts_JumpAbs);
  b.MemberField("lbl_RecNum", &TRecNumLocateDlg::lbl_RecNum);
  b.MemberField("edt_RecNum", &TRecNumLocateDlg::edt_RecNum);
  b.MemberField("rg_CountType", &TRecNumLocateDlg::rg_CountType);
  b.MemberField("ts_JumpRel", &TRecNumLocateDlg::ts_JumpRel);
  b.MemberField("lbl_Jump", &TRecNumLocateDlg::lbl_Jump);
  b.MemberField("edt_Jump", &TRecNumLocateDlg::edt_Jump);
  b.MemberField("rg_JumpType", &TRecNumLocateDlg::rg_JumpType);
  b.MemberField("btn_OK", &TRecNumLocateDlg::btn_OK);
  b.MemberField("btn_Cancel", &TRecNumLocateDlg::btn_Cancel);
  b.Method("FormShow", &TRecNumLocateDlg::FormShow);
})

QStringList TRecNumLocateDlg::DfmResources() const {
  RegisterZfdControls();
  return {FrameworkFormText("TRecNumLocateDlg")};
}

void TRecNumLocateDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // The row page first: the last sheet read would otherwise be active.
  PageCtrl->SetActivePage(ts_JumpAbs);
}

void TRecNumLocateDlg::Fill(int totalCount, int currentRow) {
  lbl_RecCount->SetCaption(FormatV(QString::fromUtf8(SRecCountCaption), totalCount));
  edt_RecNum->SetAsInteger(currentRow);
}

// The sign carries the direction: 5 with the second choice on the jump page gives relative true
// and count -5, and on the row page relative false and count -5. Zero stays 0 under either choice,
// so the direction is lost there.
void TRecNumLocateDlg::GetLocateRequest(bool& relative, int& count) const {
  relative = PageCtrl->ActivePage() == ts_JumpRel;
  const TZfdNumEdit* edit = relative ? edt_Jump : edt_RecNum;
  const TRadioGroup* kind = relative ? rg_JumpType : rg_CountType;
  count = edit->GetAsInteger();
  if (kind->ItemIndex() == 1)
    count = -count;
}

// Puts the cursor in the number edit of the page that is active when the dialog appears.
void TRecNumLocateDlg::FormShow(TObject*) {
  TZfdNumEdit* edit = PageCtrl->ActivePage() == ts_JumpRel ? edt_Jump : edt_RecNum;
  if (edit->CanFocus())
    SetActiveControl(edit);
}
