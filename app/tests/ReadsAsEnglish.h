// Whether a text the program shows a user reads as English: Latin words in
// it and no Persian letter. The program speaks Persian; a name such as
// "PDF" inside a Persian sentence is no English text.
#pragma once

#include <QRegularExpression>
#include <QString>

inline bool ReadsAsEnglish(const QString& text) {
  static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
  static const QRegularExpression persianLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
  return latinWord.match(text).hasMatch() && !persianLetter.match(text).hasMatch();
}
