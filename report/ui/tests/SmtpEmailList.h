// The e-mail list a mailing export fills, as the office's list sends it but
// at once: each message through the loopback SMTP server of the test
// services, its PDF attached, and what was sent remembered.
//
//   std::vector<exporttest::TSentMail> sent;
//   SetZpdEmailListFactory([&] {
//     return std::make_unique<exporttest::TSmtpPdfEmailList>(mailtest::TestSmtpServers(), sent);
//   });
#pragma once

#include "platform/mail/SmtpClient.h"
#include "platform/testkit/MailCheck.h"
#include "report/ui/ZpdMailMaker.h"

#include <vector>

namespace exporttest {

struct TSentMail {
  QString To, Id;
};

inline TSmtpSettings TestSmtpSettings(const mailtest::SmtpServers& servers) {
  TSmtpSettings smtp;
  smtp.Server = servers.Host;
  smtp.Port = servers.Port;
  smtp.Tls = TSmtpTls::StartTls;
  smtp.UserName = servers.User;
  smtp.Password = servers.Password;
  smtp.CAFile = servers.CAFile;
  smtp.TimeOutSeconds = 20;
  smtp.TrustedServer = true;
  return smtp;
}

class TSmtpPdfEmailList : public IZpdPdfEmailList {
 public:
  TSmtpPdfEmailList(const mailtest::SmtpServers& servers, std::vector<TSentMail>& sent)
      : client_(TestSmtpSettings(servers)), sent_(sent) {}
  void AddPdfEmail(const QString& subject, const QString& body, const QByteArray& pdf, const QString& recipient,
                   const QString& id, const QString& fileName) override {
    TMailMessage m;
    m.From = {QStringLiteral("حقوق و دستمزد"), QStringLiteral("payroll@example.com")};
    m.To = ParseMailAddressList(recipient);
    m.Subject = subject;
    m.HtmlBody = body;
    m.Attachments.push_back({fileName + QStringLiteral(".PDF"), "application/pdf", pdf});
    client_.Send(m);
    sent_.push_back({recipient, id});
  }
  void Show(bool) override {}

 private:
  TSmtpClient client_;
  std::vector<TSentMail>& sent_;
};

}  // namespace exporttest
