// The client's mail sender: one per send command of the e-mail list,
// reused for every row it sends. It keeps the settings' values and checks
// of the sending client (server, port, user name, authentication, time-out,
// SSL) and sends each message through the server's send request
// (office/mail/MailRequest.h): the password never reaches the client, and
// the server builds the SMTP settings and the From again from the stored
// settings.
//
//   auto sender = CreateMailSender(*app);   // the first missing setting raises
//   sender->Attach(QStringLiteral("Invoice"), pdf);   // "Invoice.PDF", replacing the last
//   sender->Send(to, subject, htmlBody);     // the server's error text raises
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class TOrvaCltApp;

class TMailSender {
 public:
  explicit TMailSender(TOrvaCltApp& app) : app_(app) {}

  void SetServer(const QString& server) { server_ = server; }
  QString GetServer() const { return server_; }
  void SetPort(int port) { port_ = port; }
  int GetPort() const { return port_; }
  // 0 anonymous, 1 basic, 2 NTLM; another value changes nothing.
  void SetAuthentication(int kind);
  int GetAuthentication() const { return auth_; }
  static int AuthKindOf(int number);
  void SetTimeOut(int seconds) { timeOut_ = seconds; }
  int GetTimeOut() const { return timeOut_; }
  void SetUserName(const QString& userName) { userName_ = userName; }
  QString GetUserName() const { return userName_; }
  void SetUseSSL(bool useSSL) { useSSL_ = useSSL; }
  bool GetUseSSL() const { return useSSL_; }
  void SetSenderName(const QString& name) { senderName_ = name; }
  // The From of the messages: "Name" <user> or the bare user name.
  QString FromText() const;

  // The server's check of its stored settings (the password among them):
  // raises the first missing setting's message.
  void CheckOnServer();
  // The one attachment of the next messages, under fileName + ".PDF".
  void Attach(const QString& fileName, const QByteArray& pdf);
  // One message with the attachment; raises with the server's text.
  void Send(const QString& to, const QString& subject, const QString& htmlBody);

 private:
  TOrvaCltApp& app_;
  QString server_, userName_, senderName_, fileName_;
  QByteArray pdf_;
  int port_ = 25, auth_ = 1, timeOut_ = 60;
  bool useSSL_ = false;
};

// A sender from the application object's mail settings (its two switches
// chose each group), checked step by step with the settings' messages;
// the password is checked by the server.
std::unique_ptr<TMailSender> CreateMailSender(TOrvaCltApp& app);
