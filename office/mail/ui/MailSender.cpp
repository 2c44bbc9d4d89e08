/*
 * Sends list mail as requests to the application server. CreateMailSender copies and checks the
 * client's settings one by one, with a server check in between, and returns a sender only if none
 * is missing. For each message, Attach stores the file and Send puts it into the request with
 * address, subject and body. The connection settings kept in the sender are not added to it.
 */
#include "office/mail/ui/MailSender.h"

#include "client/ui/OrvaCltApp.h"
#include "core/XMLUtils.h"
#include "office/mail/MailRequest.h"
#include "platform/xml/DOMDocument.h"

namespace {

QString attr(const char* name) { return QString::fromLatin1(name); }

}  // namespace

void TMailSender::SetAuthentication(int kind) {
  if (kind >= MailAuthAnonymous && kind <= MailAuthNtlm)
    auth_ = kind;
}

int TMailSender::AuthKindOf(int number) { return MailAuthKindOf(number); }

QString TMailSender::FromText() const { return MailFromText(senderName_, userName_); }

// Uses the same request as Send, told apart by the check attribute, and carries no message.
void TMailSender::CheckOnServer() {
  auto doc = app_.CreateRequestDoc();
  doc->documentElement().setAttribute(attr(SendMailCheckAttr), 1);
  app_.SendRequest(SendMailRequest, *doc);
}

// Kept until the next Attach: a second Send without one carries the same PDF again.
void TMailSender::Attach(const QString& fileName, const QByteArray& pdf) {
  fileName_ = fileName;
  pdf_ = pdf;
}

void TMailSender::Send(const QString& to, const QString& subject, const QString& htmlBody) {
  auto doc = app_.CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  root.setAttribute(attr(SendMailToAttr), EscapeXMLText(to));
  root.setAttribute(attr(SendMailSubjectAttr), EscapeXMLText(subject));
  root.setAttribute(attr(SendMailBodyAttr), EscapeXMLText(htmlBody));
  root.setAttribute(attr(SendMailFileNameAttr), EscapeXMLText(fileName_));
  // Base64 makes the binary PDF fit for an XML attribute and yields no character that needs
  // escaping.
  root.setAttribute(attr(SendMailPdfAttr), QString::fromLatin1(pdf_.toBase64()));
  app_.SendRequest(SendMailRequest, *doc);
}

std::unique_ptr<TMailSender> CreateMailSender(TOrvaCltApp& app) {
  auto sender = std::make_unique<TMailSender>(app);
  sender->SetServer(app.GetMailServer());
  // A name of blanks alone counts as missing.
  if (sender->GetServer().trimmed().isEmpty())
    throw Exception(QString::fromUtf8(SMailNoServerName));
  sender->SetPort(app.GetMailPort());
  if (sender->GetPort() <= 0)
    throw Exception(QString::fromUtf8(SMailNoPort));
  sender->SetUserName(app.GetMailUserName());
  if (sender->GetUserName().isEmpty())
    throw Exception(QString::fromUtf8(SMailNoUserName));
  // The password is the server's: it answers for the stored settings, the
  // password first among what is left.
  sender->CheckOnServer();
  const int auth = app.GetMailAuthKind();
  // SetAuthentication silently keeps its old value for an unknown kind, so a number outside 0 to 2
  // must be refused here.
  if (auth < 0 || auth > 2)
    throw Exception(QString::fromUtf8(SMailNoAuth));
  sender->SetAuthentication(TMailSender::AuthKindOf(auth));
  sender->SetTimeOut(app.GetMailTimeOut());
  sender->SetUseSSL(app.GetMailUseSSL());
  sender->SetSenderName(app.GetMailSenderName());
  return sender;
}
