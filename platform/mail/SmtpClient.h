// Sends e-mails over SMTP through libcurl: the stand-in for the mail
// component of the Windows design. A client holds its settings (server,
// port, authentication, TLS, time-out, user name and password) in memory
// only while it lives; it has no screen and logs nothing.
//
//   TSmtpSettings s;
//   s.Server = "mail.example.com"; s.Port = 587; s.Tls = TSmtpTls::StartTls;
//   s.Auth = TSmtpAuth::Basic; s.UserName = "..."; s.Password = "...";
//   TSmtpClient client(s);
//   client.Send(message);        // EMailError with the server's reply
//
// Rules the client keeps whatever the settings say:
// - with TLS the certificate and host name are always checked (CAFile adds
//   a trusted authority, for tests and private servers);
// - the server's name is resolved once and the connection goes to the
//   addresses checked: a loopback, private or link-local one only when the
//   caller vouches for the server (TrustedServer: an administrator named
//   it), so a user cannot point the server at the machine's own services;
// - a password goes over an unencrypted connection only to a trusted
//   loopback server; otherwise the send is refused before connecting;
// - no error text carries the password: failures carry curl's description
//   and the server's last reply lines.
#pragma once

#include "platform/mail/MailMessage.h"

#include <QString>

enum class TSmtpAuth { None, Basic, Ntlm };
// StartTls: a plain connection upgraded with STARTTLS, which must succeed;
// Implicit: TLS from the first byte (smtps, usually port 465).
enum class TSmtpTls { None, StartTls, Implicit };

struct TSmtpSettings {
  QString Server;
  int Port = 25;
  TSmtpAuth Auth = TSmtpAuth::Basic;
  TSmtpTls Tls = TSmtpTls::None;
  int TimeOutSeconds = 60;
  QString UserName;
  QString Password;
  QString CAFile;
  // An administrator named this server: its address may be loopback or
  // private, and a password may go to it in clear on loopback.
  bool TrustedServer = false;
};

// The TLS mode of a "use SSL" switch: implicit on port 465, STARTTLS on
// any other port, none without the switch.
TSmtpTls SmtpTlsFor(bool useSSL, int port);

// True for "localhost" and loopback addresses.
bool IsLoopbackHost(const QString& host);
// True for an address no server of the internet has: loopback, private,
// shared, link-local, unique-local, unspecified, multicast and reserved
// ones, IPv4 ones inside IPv6 included. "localhost" and its names count as
// loopback; any other name is not an address and gives false.
bool IsInternalHost(const QString& host);

class TSmtpClient {
 public:
  explicit TSmtpClient(TSmtpSettings settings);
  ~TSmtpClient();
  TSmtpClient(const TSmtpClient&) = delete;
  TSmtpClient& operator=(const TSmtpClient&) = delete;

  const TSmtpSettings& Settings() const { return settings_; }
  // Builds the message and sends it; EMailError on any failure.
  void Send(const TMailMessage& message);

 private:
  TSmtpSettings settings_;
};

inline constexpr char SMailNoServer[] = "نام سرور Email تعيين نشده است.";
inline constexpr char SMailBadPort[] = "شماره پورت سرور Email معتبر نيست.";
inline constexpr char SMailPlainPassword[] =
    "سرور Email «%1» بدون SSL است و کلمه عبور به صورت رمزنشده ارسال نمي‌شود؛ SSL را فعال کنيد.";
inline constexpr char SMailInternalServer[] = "سرور Email «%1» نشاني داخلي دارد و فقط در تنظيمات سيستم قابل تعيين است.";
inline constexpr char SMailUnknownServer[] = "نشاني سرور Email «%1» يافت نشد.";
inline constexpr char SMailSendFailed[] = "Email «%1» ارسال نشد: %2";
