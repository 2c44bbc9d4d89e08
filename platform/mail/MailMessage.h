// One e-mail as the mail layer sends it: From (display name, address), one
// or more To addresses, a subject, a UTF-8 HTML body and attachments; and
// the MIME text built from it (RFC 5322 headers, RFC 2047 encoded words for
// non-ASCII header text, RFC 2231 for non-ASCII attachment names, base64
// bodies).
//
//   TMailMessage m;
//   m.From = ParseMailAddress("\"Sales\" <sales@example.com>");
//   m.To = ParseMailAddressList("a@example.com; b@example.com");
//   m.Subject = "...";  m.HtmlBody = "<p>...</p>";
//   m.Attachments.push_back({"Invoice.PDF", "application/pdf", pdfBytes});
//   QByteArray text = BuildMimeMessage(m);   // EMailError when refused
//
// A message is refused whole, before anything is sent, when a header text
// (subject, display name, address, attachment name) holds CR, LF or another
// control character (header injection), or an address is not a plain
// ASCII addr-spec; the Persian error names the e-mail by its subject.
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

VIVUR_DECLARE_EXCEPTION(EMailError, Exception);

struct TMailAddress {
  QString DisplayName;
  QString Address;
  bool operator==(const TMailAddress&) const = default;
};

struct TMailAttachment {
  QString FileName;
  QByteArray ContentType;  // "application/pdf"
  QByteArray Data;
};

struct TMailMessage {
  TMailAddress From;
  std::vector<TMailAddress> To;
  QString Subject;
  QString HtmlBody;
  std::vector<TMailAttachment> Attachments;
};

// True for a plain ASCII addr-spec local@domain (dot-atom local part,
// host name labels or an address literal after the "@").
bool IsValidMailAddress(const QString& address);
// "addr", "<addr>", "Name <addr>" or "\"Name\" <addr>"; EMailError when the
// text is not one valid address.
TMailAddress ParseMailAddress(const QString& text);
// Addresses separated by "," or ";" (empty items skipped); EMailError for
// any invalid one or for none at all.
std::vector<TMailAddress> ParseMailAddressList(const QString& text);

// The text of a header value: ASCII as it stands, anything else as UTF-8
// base64 encoded words of at most 75 characters, folded onto lines of
// their own.
QByteArray EncodeHeaderText(const QString& text);

// Refuses a message a mail server must not get (see above).
void CheckMailMessage(const TMailMessage& message);

// The whole message, CRLF line ends. `date` and `messageIdHost` make the
// Date and Message-ID headers; the boundary is random.
QByteArray BuildMimeMessage(const TMailMessage& message,
                            const QDateTime& date = QDateTime::currentDateTime());

// Persian messages.
inline constexpr char SMailControlChar[] = "Email «%1»: %2 نويسه کنترلي دارد و ارسال نمي‌شود.";
inline constexpr char SMailBadAddress[] = "Email «%1»: آدرس «%2» معتبر نيست.";
inline constexpr char SMailNoRecipient[] = "Email «%1»: آدرس گيرنده تعيين نشده است.";
inline constexpr char SMailNoSender[] = "Email «%1»: آدرس فرستنده تعيين نشده است.";
inline constexpr char SMailAddressInvalid[] = "آدرس «%1» معتبر نيست.";
inline constexpr char SMailNoAddress[] = "آدرس گيرنده تعيين نشده است.";
