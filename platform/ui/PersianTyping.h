// The application-wide shaping of Persian typing: Shift+Space gives the
// zero-width non-joiner, Ctrl+Space the no-break space, Ctrl+Alt+J the
// zero-width joiner, Alt+Left and Alt+Right the left-to-right and
// right-to-left marks; typed keheh, Farsi yeh and alef maksura become the
// Arabic kaf and yeh in which the program's own texts are written. Key
// presses and input-method text are shaped alike; file names are not.
#pragma once

#include "platform/rtl/PersianLetters.h"

#include <QString>

class QKeyEvent;
class QWidget;

// What is typed into a file dialog, or into a widget marked by
// KeepTypedLetters (and its children), is kept as typed: a file's name is
// the user's, not the program's text.
void KeepTypedLetters(QWidget* w);

// Installs the hook on the application (once; later calls do nothing).
void InstallPersianTyping();
void RemovePersianTyping();
bool PersianTypingInstalled();

// The text a key press types once shaped; empty when the key types nothing
// the hook changes.
QString ShapedKeyText(const QKeyEvent& e);
