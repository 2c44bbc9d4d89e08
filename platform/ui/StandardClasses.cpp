// The classes this layer streams by name.
#include "platform/ui/ActnList.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ValEdit.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/TrackBar.h"

// Hands the class descriptions of forms, controls, dialogs, menus and actions to RegisterClasses,
// in five calls that differ only in grouping. A new class needs its header included above and its
// StaticClassInfo added to one of the lists. Parts have entries of their own beside their owners:
// TTabSheet with TPageControl, TMenuItem with the menus, TAction with TActionList, TToolButton
// with TToolBar.
void RegisterStandardClasses() {
  // An entry is the address of the description itself, not a copy. It stands for one class and not
  // for its descendants: TCheckListBox is listed as well as TListBox, from which it derives.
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
                   &TTreeView::StaticClassInfo(),    &TStringGrid::StaticClassInfo(), &TValueListEditor::StaticClassInfo(),
                   &TProgressBar::StaticClassInfo(), &TUpDown::StaticClassInfo(), &TStatusBar::StaticClassInfo(),
                   &TTimer::StaticClassInfo(),       &TImageList::StaticClassInfo(),
                   &TRichEdit::StaticClassInfo()});
  // TColorDialog shares a call with TColorBox while the other dialogs follow in the next one; the
  // split changes nothing in what is passed.
  RegisterClasses({&TColorBox::StaticClassInfo(), &TColorDialog::StaticClassInfo()});
  RegisterClasses({&TOpenDialog::StaticClassInfo(), &TSaveDialog::StaticClassInfo(), &TFontDialog::StaticClassInfo()});
  // TSpinEdit comes from Spin.h and not from StdCtrls.h, so that include has to stay for this line
  // to compile.
  RegisterClasses({&TSpinEdit::StaticClassInfo(), &TTrackBar::StaticClassInfo()});
  // Data-aware controls, menus, actions and tool bars.
  RegisterClasses({&TDataSource::StaticClassInfo(),     &TDBText::StaticClassInfo(),
                   &TDBEdit::StaticClassInfo(),         &TDBMemo::StaticClassInfo(),
                   &TDBCheckBox::StaticClassInfo(),     &TDBComboBox::StaticClassInfo(),
                   &TDBListBox::StaticClassInfo(),      &TDBRadioGroup::StaticClassInfo(),
                   &TDBLookupListBox::StaticClassInfo(),
                   &TDBLookupComboBox::StaticClassInfo(), &TDBImage::StaticClassInfo(),
                   &TDBGrid::StaticClassInfo(),         &TDBCtrlGrid::StaticClassInfo(),
                   &TDBRichEdit::StaticClassInfo(),
                   &TMainMenu::StaticClassInfo(),
                   &TPopupMenu::StaticClassInfo(),      &TMenuItem::StaticClassInfo(),
                   &TActionList::StaticClassInfo(),     &TAction::StaticClassInfo(),
                   &TToolBar::StaticClassInfo(),        &TToolButton::StaticClassInfo()});
}
