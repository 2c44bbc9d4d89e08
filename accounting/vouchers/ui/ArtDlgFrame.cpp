/*
 * Thin dialog frames that pass the editor, its ZfdCDS and a form number to the framework's header
 * and line dialogs; the line dialog also sets its own button hints and can hide those buttons.
 */
#include "accounting/vouchers/ui/ArtDlgFrame.h"

#include "platform/rtl/Literal.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TArtDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TArtLineDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TArtLineDlgFrame>&) {})

TArtDlgFrame::TArtDlgFrame(TMasterCDSFrame* editor, int zfdNum)
    : TMstDlgFrame(editor, editor->ZfdCDS, zfdNum, nullptr, nullptr, 0) {}

TArtLineDlgFrame::TArtLineDlgFrame(TMasterCDSFrame* editor, int zfdNum)
    : TDetDlgFrame(editor, editor->ZfdCDS, zfdNum, nullptr, nullptr, 0) {}

void TArtLineDlgFrame::DoCreate() {
  TDetDlgFrame::DoCreate();
  // Hints follow the base DoCreate so that they replace any it sets; either button may be null.
  if (btn_DetInsert)
    btn_DetInsert->SetHint(u("افزودن سطر جديد"));
  if (btn_DetDelete)
    btn_DetDelete->SetHint(u("حذف سطر تحت مكان نما"));
}

void TArtLineDlgFrame::HideLineButtons() {
  for (TToolButton* b : {btn_DetInsert, btn_DetDelete})
    if (b)
      b->SetVisible(false);
}
