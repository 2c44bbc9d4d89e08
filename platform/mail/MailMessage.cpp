/*
 * Turns a TMailMessage into MIME text and turns typed text into addresses. Building starts with
 * CheckMailMessage, and the header helpers rely on it: they paste values into header lines without
 * looking for line breaks themselves. IsValidMailAddress is the single address rule, shared by the
 * parsers and the check. Header text and attachment names are encoded according to their
 * characters, while bodies go through base64Lines. No state is kept between calls.
 */
#include "platform/mail/MailMessage.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

// Line length of base64 bodies (RFC 2045).
constexpr int kBase64Line = 76;
// Raw bytes per encoded word: 42 bytes give 56 base64 characters; with
// "=?UTF-8?B?" and "?=" the word takes 68 (RFC 2047: at most 75), which
// leaves room for "Subject: " on the first line.
constexpr int kWordBytes = 42;

// C0 controls, DEL and the C1 range 0x80 to 0x9F. Tab counts too, so a subject with a tab is
// refused.
bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0); }

bool hasControl(const QString& s) {
  for (QChar c : s)
    if (isControl(c)) return true;
  return false;
}

// The limit 0x7E leaves DEL out, but controls below 0x20 pass; for a built message
// CheckMailMessage has refused those already.
bool isAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() > 0x7E) return false;
  return true;
}

// The subject as a name for the e-mail in messages: controls become blanks.
QString nameOf(const TMailMessage& m) {
  QString s = m.Subject;
  for (QChar& c : s)
    if (isControl(c)) c = u' ';
  return s.trimmed();
}

// Ends the last line with CRLF as well, because the boundary that follows must start on a line of
// its own. Empty data gives no lines. For example, 5000 bytes make 6668 characters, hence 88
// lines.
QByteArray base64Lines(const QByteArray& data) {
  const QByteArray b = data.toBase64();
  QByteArray out;
  out.reserve(b.size() + b.size() / kBase64Line * 2 + 2);
  for (qsizetype i = 0; i < b.size(); i += kBase64Line) {
    out += b.mid(i, kBase64Line);
    out += "\r\n";
  }
  return out;
}

// Splits UTF-8 text into pieces of at most `limit` bytes, never inside a
// character.
std::vector<QByteArray> utf8Pieces(const QByteArray& u, int limit) {
  std::vector<QByteArray> pieces;
  qsizetype start = 0;
  while (start < u.size()) {
    // The byte at `end` would open the next piece. While it is a UTF-8 continuation byte
    // (10xxxxxx), the cut moves back to the lead byte. One ASCII letter followed by two-byte
    // letters has a continuation byte at index 42, so that piece ends at 41.
    qsizetype end = std::min(u.size(), start + limit);
    while (end < u.size() && end > start && (uchar(u[end]) & 0xC0) == 0x80) --end;
    pieces.push_back(u.mid(start, end - start));
    start = end;
  }
  return pieces;
}

// ASCII names become a quoted string with quotes and backslashes escaped. Other names stay outside
// quotes, because mail readers do not decode an encoded word inside a quoted string.
QByteArray quotedDisplayName(const QString& name) {
  if (!isAscii(name)) return EncodeHeaderText(name);
  QByteArray q = "\"";
  for (QChar c : name) {
    if (c == u'"' || c == u'\\') q += '\\';
    q += char(c.unicode());
  }
  return q + "\"";
}

QByteArray addressHeader(const TMailAddress& a) {
  if (a.DisplayName.isEmpty()) return a.Address.toLatin1();
  return quotedDisplayName(a.DisplayName) + " <" + a.Address.toLatin1() + ">";
}

// An RFC 2231 parameter: UTF-8, percent-encoded outside attr-char, split
// into numbered continuations that keep every line short; each piece on
// its own folded line.
QByteArray extendedParameter(const char* name, const QString& v) {
  // The charset prefix is part of the encoded text, so it lands in piece 0 only, as RFC 2231
  // wants.
  const QByteArray enc = "UTF-8''" + v.toUtf8().toPercentEncoding("!#$&+^`{}~", "");
  constexpr qsizetype kPiece = 60;
  QByteArray out;
  int n = 0;
  for (qsizetype i = 0; i < enc.size(); ++n) {
    // With a name made only of escapes, the 7-character prefix puts a "%" at index 58. A cut at 60
    // would split that escape, so the first piece ends at 58.
    qsizetype end = std::min(enc.size(), i + kPiece);
    // Never cut a %XX escape.
    if (end < enc.size() && enc[end - 1] == '%') end -= 1;
    else if (end < enc.size() && end >= 2 && enc[end - 2] == '%') end -= 2;
    out += ";\r\n " + QByteArray(name) + '*' + QByteArray::number(n) + "*=" + enc.mid(i, end - i);
    i = end;
  }
  return out;
}

// A quote or backslash would need escaping inside the quoted parameter, so such names take the
// percent-encoded form instead.
bool plainParameter(const QString& v) {
  if (!isAscii(v)) return false;
  for (QChar c : v)
    if (c == u'"' || c == u'\\') return false;
  return true;
}

// Day and month names must be English whatever the user's locale, hence the C locale. The sign
// comes from the whole offset and the digits from its absolute value: 210 minutes give +0330, and
// -30 give -0030.
QByteArray dateHeader(const QDateTime& date) {
  const QLocale c = QLocale::c();
  const int offset = date.offsetFromUtc() / 60;
  const QString zone = QStringLiteral("%1%2%3")
                           .arg(offset < 0 ? u'-' : u'+')
                           .arg(std::abs(offset) / 60, 2, 10, QChar(u'0'))
                           .arg(std::abs(offset) % 60, 2, 10, QChar(u'0'));
  return (c.toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

// `bytes` must be a multiple of 4: the buffer starts uninitialized and is filled in whole 32-bit
// words. The result has two hex digits per byte.
QByteArray randomHex(int bytes) {
  QByteArray raw(bytes, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), bytes / 4);
  return raw.toHex();
}

}  // namespace

// The length is tested first, so longer text never reaches the expression. A label has 1 to 63
// characters (first, up to 61 inner, last) and no hyphen at either end. A host without a dot is
// accepted.
bool IsValidMailAddress(const QString& address) {
  static const QRegularExpression re(QStringLiteral(
      R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@)"
      R"(([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*)"
      R"(|\[[0-9A-Fa-f:.]+\])$)"));
  return address.size() <= 254 && re.match(address).hasMatch();
}

TMailAddress ParseMailAddress(const QString& text) {
  const QString t = text.trimmed();
  TMailAddress a;
  const qsizetype lt = t.lastIndexOf(u'<');
  if (lt >= 0 && t.endsWith(u'>')) {
    a.Address = t.mid(lt + 1, t.size() - lt - 2).trimmed();
    QString name = t.left(lt).trimmed();
    // The size test keeps a lone quote, which both starts and ends the name, from being taken as a
    // pair.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) {
      name = name.mid(1, name.size() - 2);
      name.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    a.DisplayName = name;
  } else {
    a.Address = t;
  }
  if (!IsValidMailAddress(a.Address))
    throw EMailError(QString::fromUtf8(SMailAddressInvalid).arg(text.trimmed()));
  return a;
}

std::vector<TMailAddress> ParseMailAddressList(const QString& text) {
  std::vector<TMailAddress> list;
  QString item;
  bool quoted = false;
  auto flush = [&] {
    if (!item.trimmed().isEmpty()) list.push_back(ParseMailAddress(item));
    item.clear();
  };
  for (QChar c : text) {
    if (c == u'"') quoted = !quoted;
    if (!quoted && (c == u',' || c == u';')) flush();
    else item += c;
  }
  // The last item has no separator behind it.
  flush();
  if (list.empty()) throw EMailError(QString::fromUtf8(SMailNoAddress));
  return list;
}

QByteArray EncodeHeaderText(const QString& text) {
  if (isAscii(text)) return text.toLatin1();
  QByteArray out;
  // Each word holds whole characters and decodes alone. Readers drop the folding between
  // neighbouring encoded words, so the text joins up again.
  for (const QByteArray& piece : utf8Pieces(text.toUtf8(), kWordBytes)) {
    if (!out.isEmpty()) out += "\r\n ";
    out += "=?UTF-8?B?" + piece.toBase64() + "?=";
  }
  return out;
}

void CheckMailMessage(const TMailMessage& m) {
  const QString name = nameOf(m);
  auto control = [&](const QString& value, const char* what) {
    // Both places are filled in one call, so a "%2" inside the subject is not taken for a place.
    if (hasControl(value)) throw EMailError(QString::fromUtf8(SMailControlChar).arg(name, QString::fromUtf8(what)));
  };
  // Controls are tested before the address form, so a line break is reported as such and not as a
  // bad address.
  auto address = [&](const TMailAddress& a) {
    control(a.DisplayName, "نام");
    control(a.Address, "آدرس");
    if (!IsValidMailAddress(a.Address)) throw EMailError(QString::fromUtf8(SMailBadAddress).arg(name, a.Address));
  };
  control(m.Subject, "موضوع");
  if (m.From.Address.isEmpty()) throw EMailError(QString::fromUtf8(SMailNoSender).arg(name));
  address(m.From);
  if (m.To.empty()) throw EMailError(QString::fromUtf8(SMailNoRecipient).arg(name));
  for (const TMailAddress& a : m.To) address(a);
  for (const TMailAttachment& a : m.Attachments) {
    control(a.FileName, "نام فايل پيوست");
    // The content type is pasted into a header as it stands, so it needs the same test. The HTML
    // body and the file data need none, since they travel as base64.
    control(QString::fromLatin1(a.ContentType), "نوع فايل پيوست");
  }
}

QByteArray BuildMimeMessage(const TMailMessage& m, const QDateTime& date) {
  CheckMailMessage(m);
  // Base64 has no "_", so no encoded body line can equal the boundary.
  const QByteArray boundary = "=_vivur_" + randomHex(12);
  const QByteArray domain = m.From.Address.section(u'@', 1).toLatin1();
  QByteArray to;
  for (const TMailAddress& a : m.To) {
    if (!to.isEmpty()) to += ",\r\n ";
    to += addressHeader(a);
  }
  QByteArray out;
  out += "Date: " + dateHeader(date) + "\r\n";
  out += "From: " + addressHeader(m.From) + "\r\n";
  out += "To: " + to + "\r\n";
  out += "Subject: " + EncodeHeaderText(m.Subject) + "\r\n";
  out += "Message-ID: <" + randomHex(16) + "@" + domain + ">\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  out += "--" + boundary + "\r\n";
  out += "Content-Type: text/html; charset=utf-8\r\n";
  out += "Content-Transfer-Encoding: base64\r\n\r\n";
  out += base64Lines(m.HtmlBody.toUtf8());
  for (const TMailAttachment& a : m.Attachments) {
    out += "--" + boundary + "\r\n";
    const QByteArray type = a.ContentType.isEmpty() ? QByteArray("application/octet-stream") : a.ContentType;
    if (plainParameter(a.FileName)) {
      out += "Content-Type: " + type + "; name=\"" + a.FileName.toLatin1() + "\"\r\n";
      out += "Content-Disposition: attachment;filename=\"" + a.FileName.toLatin1() + "\"\r\n";
    } else {
      out += "Content-Type: " + type + extendedParameter("name", a.FileName) + "\r\n";
      out += "Content-Disposition: attachment" + extendedParameter("filename", a.FileName) + "\r\n";
    }
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64Lines(a.Data);
  }
  // The closing boundary is needed without attachments too, since the message is multipart even
  // then.
  out += "--" + boundary + "--\r\n";
  return out;
}
