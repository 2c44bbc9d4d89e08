/*
 * Builds one mail setup from the stored system and user settings, judges it, and sends a mail with
 * a PDF over SMTP. ServeSendMail drives the path: ReadMailSetup loads both texts,
 * MailSetupFromTexts chooses between them, MailSetupRefusal judges the combination, and only then
 * is the password opened. The judging functions return a text, where empty means accepted, and
 * ServeSendMail throws the others as exceptions. The CA file path is the one piece of shared state
 * and is reached under a mutex.
 */
#include "office/mail/MailRequest.h"

#include "client/BaseSettings.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmText.h"
#include "platform/xml/DOMDocument.h"

#include <QMutex>

namespace {

QString attr(const char* name) { return QString::fromLatin1(name); }

// The published properties of the settings records the mail reads, by name
// (the names are the same in the system and the user record).
class TSettingsProps {
 public:
  // Text without the marker, or with nothing after it, leaves root_ without properties, so each
  // lookup falls back to its default. Text that is there but cannot be parsed throws instead.
  explicit TSettingsProps(const QString& text) {
    const QString marker = QString::fromLatin1(SettingsDfmMarker);
    const int at = text.indexOf(marker);
    if (at < 0)
      return;
    const QString description = text.mid(at + marker.size()).trimmed();
    if (description.isEmpty())
      return;
    try {
      root_ = ParseDfmText(description);
    } catch (const EParserError&) {
      throw Exception(QString::fromLatin1(SMailSettingsUnreadable));
    }
  }
  // The first match wins, whatever its case. The pointer leads into root_ and is good only as long
  // as this object.
  const TDfmValue* find(const char* name) const {
    for (const TDfmProperty& p : root_.Props)
      if (p.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
        return &p.Value;
    return nullptr;
  }
  // A value of another type than the property's keeps the default, as the
  // settings reader skips it.
  QString text(const char* name) const {
    const TDfmValue* v = find(name);
    return v && v->type == TDfmValue::String ? v->Str : QString();
  }
  int integer(const char* name, int def) const {
    const TDfmValue* v = find(name);
    return v && v->type == TDfmValue::Integer ? int(v->Int) : def;
  }
  bool flag(const char* name, bool def) const {
    const TDfmValue* v = find(name);
    // Switches are stored as the identifiers True and False; another identifier gives the default.
    if (!v || v->type != TDfmValue::Ident)
      return def;
    if (v->Str.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
      return true;
    if (v->Str.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
      return false;
    return def;
  }

 private:
  TDfmNode root_;
};

// The mutex and the path are local statics, made on first use, so they do not depend on the order
// in which other files' globals are set up.
QMutex& caLock() {
  static QMutex m;
  return m;
}
QString& caFile() {
  static QString path;
  return path;
}

// Refuses a text that is too long and does not cut it; exactly maxLength passes. The length counts
// UTF-16 units, so a character outside the basic plane counts as two.
QString limited(const TDOMNode& root, const char* name, int maxLength) {
  const QString text = GetXMLAttrStr(root, attr(name));
  if (text.size() > maxLength)
    throw Exception(FormatV(QStringLiteral("متن \"%s\" بيش از %d نويسه است."), attr(name), maxLength));
  return text;
}

QString sysSettingsText(DbConnection& conn) {
  auto sys = conn.query(QStringLiteral("select orvsys_Settings from _orva_SysInf"));
  return sys->next() ? sys->value(0).toString() : QString();
}

}  // namespace

TMailSetup MailSetupFromTexts(const QString& sysText, const QString& userText, int userNum) {
  const TSettingsProps sys(sysText);
  // With userNum 0 the user text is ignored, both switches stay true and everything comes from the
  // system. If user 7 turns off only UseSysSMTPParams, the server is the user's but PasswordOwner
  // stays 0, a mix that MailSetupRefusal turns down.
  const TSettingsProps user(userNum > 0 ? userText : QString());
  // Without a user record the switches keep their defaults: the system's values.
  const bool sysSmtp = user.flag("UseSysSMTPParams", true);
  const bool sysSender = user.flag("UseSysEmailSenderParams", true);
  const TSettingsProps& smtp = sysSmtp ? sys : user;
  const TSettingsProps& sender = sysSender ? sys : user;
  TMailSetup s;
  s.Server = smtp.text("SMTPServerName");
  s.Port = smtp.integer("SMTPPort", 25);
  s.Authentication = smtp.integer("SMTPAuthentication", MailAuthBasic);
  s.UseSSL = smtp.flag("SMTPUseSSL", false);
  s.TimeOut = smtp.integer("SMTPTimeOut", 60);
  s.SenderName = sender.text("SMTPSenderName");
  s.UserName = sender.text("SMTPUserName");
  s.PasswordOwner = sysSender ? 0 : userNum;
  s.SystemSmtp = sysSmtp;
  // A user's own record that names the system's server also counts: names are compared trimmed and
  // without case, and a missing port is 25 on both sides.
  s.SystemServer =
      sysSmtp || (s.Port == sys.integer("SMTPPort", 25) &&
                  s.Server.trimmed().compare(sys.text("SMTPServerName").trimmed(), Qt::CaseInsensitive) == 0);
  return s;
}

// The first rule keeps the system's password from going to a server taken from the user's record,
// even one that equals the system's. The second lets an internal host be used only when it is the
// system's server.
QString MailSetupRefusal(const TMailSetup& setup) {
  if (setup.PasswordOwner == 0 && !setup.SystemSmtp)
    return QString::fromUtf8(SMailSysSenderOwnServer);
  if (!setup.SystemServer && IsInternalHost(setup.Server))
    return QString::fromUtf8(SMailInternalServer).arg(setup.Server.trimmed());
  return QString();
}

QString UserMailSettingsRefusal(DbConnection& conn, const QString& userText) {
  // The 1 is no real user; a number above 0 is needed for userText to be read at all. A
  // PasswordOwner other than 0 then switches off the first rule, leaving the one on internal
  // hosts.
  TMailSetup setup = MailSetupFromTexts(sysSettingsText(conn), userText, 1);
  setup.PasswordOwner = 1;  // the sender's switch is judged when sending
  return MailSetupRefusal(setup);
}

TMailSetup ReadMailSetup(DbConnection& conn, int userNum) {
  const QString sysText = sysSettingsText(conn);
  QString userText;
  // With no user the query is skipped and the system's values apply.
  if (userNum > 0) {
    auto user =
        conn.query(QStringLiteral("select us_Settings from _UserSettings where us_UserNum = ?"), {DbValue(userNum)});
    if (user->next())
      userText = user->value(0).toString();
  }
  return MailSetupFromTexts(sysText, userText, userNum);
}

// An unknown number counts as anonymous here. ServeSendMail does not get that far with one,
// because MissingMailSetting tests the raw number first.
int MailAuthKindOf(int number) {
  return number == MailAuthAnonymous || number == MailAuthBasic || number == MailAuthNtlm ? number : MailAuthAnonymous;
}

TSmtpAuth SmtpAuthOf(int kind) {
  switch (MailAuthKindOf(kind)) {
    case MailAuthBasic: return TSmtpAuth::Basic;
    case MailAuthNtlm: return TSmtpAuth::Ntlm;
    default: return TSmtpAuth::None;
  }
}

// Reports only the first gap. The user name is needed even for anonymous sending, because
// MailMessageOf uses it as the sender's address.
QString MissingMailSetting(const TMailSetup& setup, bool hasPassword) {
  if (setup.Server.trimmed().isEmpty())
    return QString::fromUtf8(SMailNoServerName);
  if (setup.Port <= 0)
    return QString::fromUtf8(SMailNoPort);
  if (setup.UserName.isEmpty())
    return QString::fromUtf8(SMailNoUserName);
  if (!hasPassword && setup.Authentication != MailAuthAnonymous)
    return QString::fromUtf8(SMailNoPassword);
  if (setup.Authentication < 0 || setup.Authentication > 2)
    return QString::fromUtf8(SMailNoAuth);
  return QString();
}

QString MailFromText(const QString& senderName, const QString& userName) {
  // Both values go in with one arg() call, so a sender name that contains %2 is kept as it is.
  // Chained calls would put the address into it.
  return senderName.isEmpty() ? userName : QStringLiteral("\"%1\" <%2>").arg(senderName, userName);
}

QString MailAttachmentName(const QString& fileName) { return fileName + QStringLiteral(".PDF"); }

// Unlike MissingMailSetting this gathers each empty field, so one message can name all three.
QString MissingMailFields(const QString& to, const QString& subject, const QString& fileName) {
  QStringList names;
  if (to.isEmpty())
    names << QString::fromUtf8(SMailFieldTo);
  if (subject.isEmpty())
    names << QString::fromUtf8(SMailFieldSubject);
  if (fileName.isEmpty())
    names << QString::fromUtf8(SMailFieldFileName);
  return names.isEmpty() ? QString() : FormatV(QString::fromUtf8(SMailNotSet), names.join(QStringLiteral(" / ")));
}

TMailMessage MailMessageOf(const TMailSetup& setup, const QString& to, const QString& subject, const QString& body,
                           const QString& fileName, const QByteArray& pdf) {
  TMailMessage m;
  m.From = {setup.SenderName, setup.UserName};
  m.To = ParseMailAddressList(to);
  m.Subject = subject;
  m.HtmlBody = body;
  m.Attachments.push_back({MailAttachmentName(fileName), "application/pdf", pdf});
  return m;
}

TSmtpSettings SmtpSettingsOf(const TMailSetup& setup, const QString& password) {
  TSmtpSettings s;
  s.Server = setup.Server.trimmed();
  s.Port = setup.Port;
  s.Auth = SmtpAuthOf(setup.Authentication);
  s.Tls = SmtpTlsFor(setup.UseSSL, setup.Port);
  s.TimeOutSeconds = setup.TimeOut;
  s.UserName = setup.UserName;
  // For anonymous sending the password field stays empty, whatever the caller passed.
  if (s.Auth != TSmtpAuth::None)
    s.Password = password;
  s.CAFile = MailCAFile();
  s.TrustedServer = setup.SystemServer;
  return s;
}

void SetMailCAFile(const QString& path) {
  QMutexLocker l(&caLock());
  caFile() = path;
}

// The copy is made while the lock is held, so a SetMailCAFile at the same moment cannot disturb
// the returned path.
QString MailCAFile() {
  QMutexLocker l(&caLock());
  return caFile();
}

// The server, the sender and the owner of the password come from the database by userNum; the
// request gives only the mail itself and the check flag.
void ServeSendMail(DbConnection& conn, int userNum, const TMailPasswordReader& readPassword, TDOMDocument& req) {
  const TDOMNode root = req.documentElement();
  const TMailSetup setup = ReadMailSetup(conn, userNum);
  const QString refused = MailSetupRefusal(setup);
  if (!refused.isEmpty())
    throw Exception(refused);
  // Anonymous sending opens no password at all.
  QString password = setup.Authentication == MailAuthAnonymous ? QString() : readPassword(setup.PasswordOwner);
  // Overwrites the password's characters on each way out, by return or by exception. It holds a
  // reference, so it must be declared after password in order to be destroyed before it.
  struct Wipe {
    QString& text;
    ~Wipe() { text.fill(QChar(0)); }
  } wipe{password};
  const QString missing = MissingMailSetting(setup, !password.isEmpty());
  if (!missing.isEmpty())
    throw Exception(missing);
  // A check request ends here: the settings and the password have been tested, the mail's fields
  // are not read and nothing is sent.
  if (GetXMLAttrBool(root, attr(SendMailCheckAttr)))
    return;

  const QString to = limited(root, SendMailToAttr, MaxMailFieldLength);
  const QString subject = limited(root, SendMailSubjectAttr, MaxMailFieldLength);
  const QString fileName = limited(root, SendMailFileNameAttr, MaxMailFieldLength);
  const QString body = limited(root, SendMailBodyAttr, MaxMailBodyLength);
  const QString fields = MissingMailFields(to, subject, fileName);
  if (!fields.isEmpty())
    throw Exception(fields);
  const QString pdfText = GetXMLAttrRawStr(root, attr(SendMailPdfAttr));
  // Four base64 characters carry three bytes, so the size is estimated before decoding, with 3
  // bytes to spare for padding. With a limit of 10, 16 characters give 12 and are decoded, while
  // 20 give 15 and are not.
  const QByteArray pdf =
      pdfText.size() / 4 * 3 <= MaxMailPdfSize + 3 ? QByteArray::fromBase64(pdfText.toLatin1()) : QByteArray();
  // A text that was not decoded, or that decodes to nothing, leaves pdf empty while pdfText is
  // not, and is refused like one that is too large. An empty pdfText passes and gives an empty
  // attachment.
  if (pdf.size() > MaxMailPdfSize || (pdf.isEmpty() && !pdfText.isEmpty()))
    throw Exception(FormatV(QString::fromUtf8(SMailPdfTooLarge), MaxMailPdfSize / (1024 * 1024)));

  TSmtpClient client(SmtpSettingsOf(setup, password));
  client.Send(MailMessageOf(setup, to, subject, body, fileName, pdf));
}
