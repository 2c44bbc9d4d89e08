// The text a user reads in a cell, a print or an export, brought to a plain
// form a test can compare: Latin digits, no direction marks; as a number,
// no group separators and the decimal sign a point.
#pragma once

#include <QChar>
#include <QString>

namespace testkit {

inline QString ShownPlainText(QString text) {
  for (QChar c : {QChar(0x200F), QChar(0x200E), QChar(31)})
    text.remove(c);
  for (int i = 0; i < text.size(); ++i)
    if (const char16_t c = text[i].unicode(); c >= 0x06F0 && c <= 0x06F9)
      text[i] = QChar(u'0' + (c - 0x06F0));
  return text.trimmed();
}

inline QString ShownNumberText(QString text) {
  text = ShownPlainText(text);
  for (QChar c : {QChar(u','), QChar(0x066C), QChar(0x060C)})
    text.remove(c);
  return text.replace(u'/', u'.');
}

}  // namespace testkit
