// The program's style over the platform's own: how every control draws its
// text in a right-to-left, Persian program.
//
// - Texts show kaf and yeh in the program's forms (the Arabic letters in
//   which its own texts and its stored data are written), whatever form a
//   caption or Qt's translation uses. Only what is drawn changes: what a
//   control holds, what the user types and what is stored stay as they are.
// - An access letter ("&") under an Arabic-script letter keeps the word's
//   letters joined: Qt's own underline splits the text into two runs and
//   breaks the shaping («س‌یستم»). The text is drawn whole and the line is
//   drawn under the letter afterwards; where the platform style draws the
//   text itself (items of a popup menu) the letter is not underlined, and
//   Alt with the letter works all the same.
// - A short cut in a menu reads left to right ("Ctrl+=", never "=+Ctrl").
//
//   InstallAppStyle();   // once, after the QApplication exists
#pragma once

#include <QString>

class QStyle;

// Puts the style on the application (once; later calls do nothing).
void InstallAppStyle();
bool AppStyleInstalled();
// A style of its own, for one widget (the caller owns it).
QStyle* NewAppStyle();

// A text as the program shows it: kaf and yeh in the program's forms.
QString ShownText(const QString& text);
