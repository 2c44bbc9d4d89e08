/*
 * Maps three letter forms to their Arabic code points, one for one, so length and positions stay
 * the same.
 */
#include "platform/rtl/PersianLetters.h"

QString ShapePersianLetters(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    switch (c.unicode()) {
      case 0x06A9:  // keheh
        c = QChar(0x0643);
        break;
      case 0x06CC:  // Farsi yeh
      case 0x0649:  // alef maksura
        c = QChar(0x064A);
        break;
      default: break;
    }
  }
  return out;
}
