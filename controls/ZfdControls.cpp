/*
 * Hands the class descriptors of the controls to the streaming registry. One function does all of
 * it: the platform's standard classes first, then the bound labels, buttons and edits, the
 * containers and grids, and the remaining controls, and last two helpers that register further
 * classes. A function-local static guards the run, so callers need no flag of their own and may
 * call it from several places.
 */
#include "controls/ZfdControls.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdDBRichEdit.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdUtilCtrls.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdPanelGroup.h"

void RegisterZfdControls() {
  // The lambda runs while the static is initialised, which C++ does once even when several threads
  // arrive together. If a registration throws, the static stays uninitialised and the next call
  // runs the whole list again.
  static const bool done = [] {
    RegisterStandardClasses();
    // Nothing here finds classes by itself: a new control has to be added to one of these lists or
    // to one of the two helpers below.
    RegisterClasses({&TZfdBoundLabel::StaticClassInfo(), &TZfdBoundSpeedBtn::StaticClassInfo(),
                     &TZfdNoDataEllipsisBtn::StaticClassInfo(), &TZfdNoDataCalcBtn::StaticClassInfo(),
                     &TZfdNoDataCalenBtn::StaticClassInfo(), &TZfdEllipsisBtn::StaticClassInfo(),
                     &TZfdCalculatorBtn::StaticClassInfo(), &TZfdCalenderBtn::StaticClassInfo(),
                     &TZfdDBEdit::StaticClassInfo(), &TZfdDBMemo::StaticClassInfo(),
                     &TZfdBaseEdit::StaticClassInfo(), &TZfdNumEdit::StaticClassInfo(),
                     &TZfdDateEdit::StaticClassInfo(), &TZfdCodeEdit::StaticClassInfo(),
                     &TZfdLabel::StaticClassInfo(), &TZfdDBText::StaticClassInfo(),
                     &TZfdDBListBox::StaticClassInfo(), &TZfdDBComboBox::StaticClassInfo(),
                     &TZfdDBRadioGroup::StaticClassInfo(), &TZfdDBCheckBox::StaticClassInfo(),
                     &TZfdDBLookupListBox::StaticClassInfo(), &TZfdDBLookupComboBox::StaticClassInfo(),
                     &TZfdFooter::StaticClassInfo()});
    RegisterClasses({&TZfdFrame::StaticClassInfo(), &TZfdForm::StaticClassInfo(), &TZfdPanel::StaticClassInfo(),
                     &TZfdScrollBox::StaticClassInfo(), &TZfdGroupBox::StaticClassInfo(),
                     &TZfdPageControl::StaticClassInfo(), &TZfdTabSheet::StaticClassInfo(),
                     &TZfdSplitter::StaticClassInfo(), &TZfdBevel::StaticClassInfo(), &TZfdImage::StaticClassInfo(),
                     &TZfdDBCtrlGrid::StaticClassInfo(), &TNoScalePanel::StaticClassInfo(),
                     &TFormSpec::StaticClassInfo(), &TZfdDBGrid::StaticClassInfo(),
                     &TZfdFieldGrid::StaticClassInfo()});
    RegisterClasses({&TZfdBitBtn::StaticClassInfo(), &TZfdCheckListBox::StaticClassInfo(),
                     &TZfdDBRichEdit::StaticClassInfo(), &TZfdDBImage::StaticClassInfo(),
                     &TZfdPanelGroup::StaticClassInfo(), &TZfdPanelInGroup::StaticClassInfo()});
    RegisterZDClasses();
    RegisterZfdUtilCtrls();
    return true;
  }();
  (void)done;
}
