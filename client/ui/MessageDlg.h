// The program's right-to-left message dialog and one-line input query:
// every message of the program goes through ShowMessageDlg.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>

class TLabel;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons MsgBtn(TMsgDlgBtn b) { return 1u << b; }
constexpr TModalResult mrClose = 11;

class TMessageForm : public TForm {
  VIVUR_CLASS(TMessageForm)
 public:
  explicit TMessageForm(TComponent* owner);
  TLabel* Message = nullptr;
  int HelpContext = 0;
  // The dialog as text for the clipboard (caption, message, buttons).
  QString ClipboardText() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// A new, not yet shown message dialog of this program's own layout.
TMessageForm* CreateMessageDialog(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, bool keepFocus);

// mode 0: the program's dialog in a right-to-left application, else the
// platform's; 1: the program's; 2: the platform's, at top/left when given
// (negative: centred). Answers the modal result.
int ShowMessageDlgPosHelp(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, bool keepFocus, int mode,
                          const QString& helpFile, int top, int left, int helpContext);
int ShowMessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, bool keepFocus = false,
                   int mode = 0, int helpContext = 0);
// True on OK, with the edited value.
bool InputQueryDlg(const QString& caption, const QString& prompt, QString& value, int mode = 0);
// The same for a file's name: its letters are kept as typed.
bool InputFileNameDlg(const QString& caption, const QString& prompt, QString& value);
bool ConfirmDeleteAtCursor(const QString& name);
