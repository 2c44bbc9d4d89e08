/*
 * Collects the class descriptors that component texts may name in one static vector and hands
 * them, one after another, to the class registry. RegisterDesignableClasses registers the
 * library's own controls through RegisterZfdControls first and then walks the vector that
 * DesignableClasses returns, so a class added to the list is registered without any further
 * change.
 */
#include "designer/forms/ui/DesignableClasses.h"

#include "controls/ZfdBitBtn.h"
#include "controls/ZfdBoundLabel.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdPanelGroup.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Registry.h"
#include "ui/framework/RichEditFrame.h"

const std::vector<const TClassInfo*>& DesignableClasses() {
  // The vector is filled on the first call, not during static initialisation, so the order in
  // which source files are initialised does not matter. Later calls return the same object, and a
  // reference to it stays good until the program exits.
  static const std::vector<const TClassInfo*> classes = {
      &TZfdLabel::StaticClassInfo(),           &TZfdDBText::StaticClassInfo(),
      &TZfdBoundLabel::StaticClassInfo(),      &TZfdDBEdit::StaticClassInfo(),
      &TZfdDBMemo::StaticClassInfo(),          &TZfdDBImage::StaticClassInfo(),
      &TZfdDBLookupListBox::StaticClassInfo(), &TZfdDBLookupComboBox::StaticClassInfo(),
      &TZfdDBCheckBox::StaticClassInfo(),      &TZfdDBRadioGroup::StaticClassInfo(),
      &TZfdDBListBox::StaticClassInfo(),       &TZfdDBComboBox::StaticClassInfo(),
      &TZfdDBGrid::StaticClassInfo(),          &TZfdPanel::StaticClassInfo(),
      &TZfdGroupBox::StaticClassInfo(),        &TZfdBevel::StaticClassInfo(),
      &TZfdImage::StaticClassInfo(),           &TZfdDrawBox::StaticClassInfo(),
      &TZfdSplitter::StaticClassInfo(),        &TZfdDBCtrlGrid::StaticClassInfo(),
      &TZfdPageControl::StaticClassInfo(),     &TTabSheet::StaticClassInfo(),
      &TZfdFrame::StaticClassInfo(),           &TZfdForm::StaticClassInfo(),
      &TDataDef::StaticClassInfo(),            &TDataSetDef::StaticClassInfo(),
      &TDBRichEditFrame::StaticClassInfo(),    &TZfdScrollBox::StaticClassInfo(),
      &TZfdTabSheet::StaticClassInfo(),        &TZfdBitBtn::StaticClassInfo(),
      &TZfdCheckListBox::StaticClassInfo(),    &TZfdAuxContent::StaticClassInfo(),
      &TZfdFieldGrid::StaticClassInfo(),       &TZfdPanelGroup::StaticClassInfo(),
      &TZfdPanelInGroup::StaticClassInfo(),
  };
  return classes;
}

void RegisterDesignableClasses() {
  // The initialiser of a local static runs once, even when several threads arrive together. If it
  // throws, the static stays uninitialised and the next call runs the whole lambda again.
  static const bool done = [] {
    // The sub-objects' classes (buttons, footers, columns) come with them.
    RegisterZfdControls();
    for (const TClassInfo* c : DesignableClasses()) RegisterClass(*c);
    return true;
  }();
  (void)done;
}
