#include "platform/rtl/AnsiString.h"

#include "platform/rtl/Exception.h"

#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <unordered_map>

namespace {

QByteArray iconvName(int cp) {
  if (cp == CP_UTF8)
    return "UTF-8";
  if (cp == 28591)
    return "ISO-8859-1";
  if (cp == 28596)
    return "ISO-8859-6";
  if (cp == 20127)
    return "ASCII";
  return "CP" + QByteArray::number(cp);
}

// iconv descriptors are not thread-safe; each conversion opens its own.
struct Iconv {
  iconv_t cd;
  Iconv(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok())
      iconv_close(cd);
  }
  bool ok() const { return cd != (iconv_t)-1; }
};

// Persian forms that 1256 lacks but has a letter or digit for (the
// platform's best fit): the Farsi yeh and the Persian and Arabic-Indic
// digits, which would otherwise all be lost as "?".
char16_t bestFit1256(char16_t c) {
  if (c == 0x06CC)
    return 0x064A;
  if (c >= 0x06F0 && c <= 0x06F9)
    return char16_t(u'0' + (c - 0x06F0));
  if (c >= 0x0660 && c <= 0x0669)
    return char16_t(u'0' + (c - 0x0660));
  return c;
}

[[noreturn]] void unsupported(int cp) {
  throw EConvertError(QStringLiteral("Code page %1 is not supported").arg(cp));
}

}  // namespace

bool CodePageSupported(int cp) {
  Iconv c("UTF-16LE", iconvName(cp).constData());
  return c.ok();
}

AnsiString UnicodeToAnsi(const QString& text, int cp) {
  if (cp == CP_UTF8)
    return text.toUtf8();
  Iconv conv(iconvName(cp).constData(), "UTF-16LE");
  if (!conv.ok())
    unsupported(cp);
  QByteArray out;
  out.reserve(text.size());
  // One character at a time, so an unmappable one becomes "?" and the rest
  // still converts.
  char buf[16];
  for (int i = 0; i < text.size(); ++i) {
    int len = 1;
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      len = 2;
    char16_t units[2] = {text[i].unicode(), len == 2 ? text[i + 1].unicode() : char16_t(0)};
    if (cp == CP_ACP && len == 1)
      units[0] = bestFit1256(units[0]);
    char* in = reinterpret_cast<char*>(units);
    size_t inLeft = size_t(len) * 2;
    char* o = buf;
    size_t outLeft = sizeof buf;
    size_t r = iconv(conv.cd, &in, &inLeft, &o, &outLeft);
    if (r == (size_t)-1 || r > 0) {  // r > 0: converted irreversibly
      iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
      out += '?';
    } else {
      out.append(buf, int(o - buf));
    }
    i += len - 1;
  }
  return out;
}

QString AnsiToUnicode(const AnsiString& text, int cp) {
  if (cp == CP_UTF8)
    return QString::fromUtf8(text);
  Iconv conv("UTF-16LE", iconvName(cp).constData());
  if (!conv.ok())
    unsupported(cp);
  QString out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    char c = text[i];
    char* in = &c;
    size_t inLeft = 1;
    char16_t units[4];
    char* o = reinterpret_cast<char*>(units);
    size_t outLeft = sizeof units;
    size_t r = iconv(conv.cd, &in, &inLeft, &o, &outLeft);
    if (r == (size_t)-1) {
      iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
      out += QChar(0xFFFD);
    } else {
      out += QString::fromUtf16(units, int((o - reinterpret_cast<char*>(units)) / 2));
    }
  }
  return out;
}
