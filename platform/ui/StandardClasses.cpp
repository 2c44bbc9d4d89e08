// The classes this layer streams by name.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

void RegisterStandardClasses() {
  RegisterClasses({&TForm::StaticClassInfo(),        &TFrame::StaticClassInfo(),
                   &TDataModule::StaticClassInfo(),  &TLabel::StaticClassInfo(),
                   &TEdit::StaticClassInfo(),        &TMemo::StaticClassInfo(),
                   &TButton::StaticClassInfo(),      &TBitBtn::StaticClassInfo(),
                   &TSpeedButton::StaticClassInfo(), &TCheckBox::StaticClassInfo(),
                   &TRadioButton::StaticClassInfo(), &TRadioGroup::StaticClassInfo(),
                   &TComboBox::StaticClassInfo(),    &TListBox::StaticClassInfo(),
                   &TCheckListBox::StaticClassInfo(), &TPanel::StaticClassInfo(),
                   &TGroupBox::StaticClassInfo(),    &TBevel::StaticClassInfo(),
                   &TSplitter::StaticClassInfo(),    &TScrollBox::StaticClassInfo(),
                   &TPageControl::StaticClassInfo(), &TTabSheet::StaticClassInfo(),
                   &TImage::StaticClassInfo(),       &TPaintBox::StaticClassInfo(),
                   &TTreeView::StaticClassInfo(),    &TStringGrid::StaticClassInfo(),
                   &TProgressBar::StaticClassInfo(), &TStatusBar::StaticClassInfo(),
                   &TTimer::StaticClassInfo(),       &TImageList::StaticClassInfo()});
}
