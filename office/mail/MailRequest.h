// Sending e-mail through the application server. The SMTP password of the
// settings never leaves the server (client/SmtpSecret.h), so the server
// sends: the client asks with request SendMailRequest and the server builds
// the SMTP settings from the stored system and user settings texts, chosen
// per group by the user's two switches (UseSysSMTPParams: server, port,
// authentication, SSL, time-out; UseSysEmailSenderParams: display name,
// user name, password), opens the password in force and sends one message
// with one PDF attachment through platform/mail.
//
//   request SendMailRequest (facility 53, checked by the server's handler):
//     Check = 1    only check the settings: the first missing one raises
//                  its message (MissingMailSetting), nothing is sent;
//     else To, Subj, Body (HTML), FName (attachment name without
//     extension), Pdf (base64): sent From the settings' sender.
//   No reply carries the password or any setting.
//
// The From is made here from the stored settings, never taken from the
// request, so a user cannot send under another name through the system's
// account. The system's sender and password go only with the system's
// SMTP group (server, port, TLS): a user who names his own server sends
// with his own account. A server the system settings do not name may not
// be one of this machine's or its network's (SMailInternalServer).
#pragma once

#include "platform/mail/SmtpClient.h"

#include <QString>
#include <functional>

class DbConnection;
class TDOMDocument;

inline constexpr int SendMailRequest = 996;
inline constexpr int SendMailFacility = 53;
inline constexpr char SendMailCheckAttr[] = "Check";
inline constexpr char SendMailToAttr[] = "To";
inline constexpr char SendMailSubjectAttr[] = "Subj";
inline constexpr char SendMailBodyAttr[] = "Body";
inline constexpr char SendMailFileNameAttr[] = "FName";
inline constexpr char SendMailPdfAttr[] = "Pdf";

// Largest PDF a request carries (bytes), and the longest texts.
inline constexpr int MaxMailPdfSize = 32 * 1024 * 1024;
inline constexpr int MaxMailFieldLength = 255;
inline constexpr int MaxMailBodyLength = 1024 * 1024;

// Authentication numbers of the settings.
enum : int { MailAuthAnonymous = 0, MailAuthBasic = 1, MailAuthNtlm = 2 };

// The mail settings in force for one user, as the stored texts give them.
struct TMailSetup {
  QString Server;
  int Port = 25;
  int Authentication = MailAuthBasic;
  bool UseSSL = false;
  int TimeOut = 60;
  QString SenderName;
  QString UserName;
  // Whose stored password is in force: 0 the system's, else the user's number.
  int PasswordOwner = 0;
  // The system's SMTP group is in force.
  bool SystemSmtp = true;
  // The server is one the system settings name, as an administrator wrote
  // them: the system's group, or the user's naming the same server and port.
  bool SystemServer = true;
};

// The setup from the system settings text and the user's (either may be
// empty: every value at its declared default). A stored text that is not
// form-description text raises.
TMailSetup MailSetupFromTexts(const QString& sysText, const QString& userText, int userNum);
// Reads both texts of the database for the user (userNum <= 0: no user
// record, the system's values).
TMailSetup ReadMailSetup(DbConnection& conn, int userNum);

// Why the setup may not be used, before any password is opened; empty
// when it may: the system's sender with the user's own server, or a
// server of an internal address (a literal one or "localhost"; a name is
// judged by its addresses when sending) that the system settings do not
// name.
QString MailSetupRefusal(const TMailSetup& setup);
// The refusal of a user's settings text about to be stored (request 23):
// an internal server of his own that the system settings do not name.
QString UserMailSettingsRefusal(DbConnection& conn, const QString& userText);

// 0, 1 and 2 give themselves, anything else 0.
int MailAuthKindOf(int number);
TSmtpAuth SmtpAuthOf(int kind);

// The first missing setting's message, in the order server, port, user
// name, password, authentication; empty when all are there. Anonymous
// authentication needs no password.
QString MissingMailSetting(const TMailSetup& setup, bool hasPassword);

// "Name" <user> when there is a display name, else the user name alone.
QString MailFromText(const QString& senderName, const QString& userName);
// The attachment's name: the row's file name with ".PDF".
QString MailAttachmentName(const QString& fileName);

// The names of the empty ones among address, subject and file name joined
// by " / " in that order, in SMailNotSet; empty when none is empty.
QString MissingMailFields(const QString& to, const QString& subject, const QString& fileName);

// The message of one row, From the setup.
TMailMessage MailMessageOf(const TMailSetup& setup, const QString& to, const QString& subject, const QString& body,
                           const QString& fileName, const QByteArray& pdf);
TSmtpSettings SmtpSettingsOf(const TMailSetup& setup, const QString& password);

// An authority the server's mail trusts besides the system's (tests and
// private mail servers); empty: the system's only.
void SetMailCAFile(const QString& path);
QString MailCAFile();

// The handler of SendMailRequest once the caller's facility was checked:
// reads the setup of the user, opens the password in force through
// readPassword (0: the system's, else a user number) and checks or sends.
using TMailPasswordReader = std::function<QString(int owner)>;
void ServeSendMail(DbConnection& conn, int userNum, const TMailPasswordReader& readPassword, TDOMDocument& req);

inline constexpr char SMailNoServerName[] =
    "نام سرور تعيين نشده است (اين پارامتر در تنظيمات سيستم براي همه کاربران و / يا کاربر فعلي قابل تعيين است).";
inline constexpr char SMailNoPort[] =
    "شماره پورت تعيين نشده است (اين پارامتر در تنظيمات سيستم براي همه کاربران و / يا کاربر فعلي قابل تعيين است).";
inline constexpr char SMailNoUserName[] =
    "نام کاربري تعيين نشده است (اين پارامتر در تنظيمات سيستم براي همه کاربران و / يا کاربر فعلي قابل تعيين است).";
inline constexpr char SMailNoPassword[] =
    "کلمه عبور تعيين نشده است (اين پارامتر در تنظيمات سيستم براي همه کاربران و / يا کاربر فعلي قابل تعيين است).";
inline constexpr char SMailNoAuth[] =
    "نحوه شناسايي تعيين نشده است (اين پارامتر در تنظيمات سيستم براي همه کاربران و / يا کاربر فعلي قابل تعيين است).";
inline constexpr char SMailNotSet[] = "%s تعيين نشده است.";
inline constexpr char SMailFieldTo[] = "آدرس Email گيرنده";
inline constexpr char SMailFieldSubject[] = "موضوع Email";
inline constexpr char SMailFieldFileName[] = "نام فايل";
inline constexpr char SMailPdfTooLarge[] =
    "فايل Pdf بيش از %d مگابايت است و ارسال نمي‌شود.";
inline constexpr char SMailSysSenderOwnServer[] =
    "فرستنده و کلمه عبور سيستم فقط با سرور Email سيستم به کار مي‌رود؛ "
    "براي سرور Email خود، فرستنده و کلمه عبور خود را تعيين کنيد.";
inline constexpr char SMailSettingsUnreadable[] = "Sys Error: the stored mail settings cannot be read";
