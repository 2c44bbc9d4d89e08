// The text a user reads in a cell, a print or an export, brought to a plain
// form a test can compare: Latin digits, no direction marks; as a number,
// no group separators and the decimal sign a point.
#pragma once

#include "platform/rtl/Currency.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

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

// The amounts plain number texts (ShownNumberText) stand for, leaving out
// the texts that are no amount; parentheses or a minus make it negative.
inline std::vector<Currency> ShownAmounts(const QStringList& texts) {
  std::vector<Currency> shown;
  for (QString t : texts) {
    const bool negative = t.startsWith(u'(') || t.startsWith(u'-');
    t.remove(u'(').remove(u')').remove(u'-');
    Currency c;
    if (Currency::tryFromString(t, c))
      shown.push_back(negative ? -c : c);
  }
  return shown;
}

}  // namespace testkit
