/*
 * Gives mail tests an outside view of what was sent. A test takes the server settings from the
 * environment, notes how many messages the spool holds, sends, waits for the count to grow, then
 * reads the stored file and has Python's email package turn it into JSON. Failures come back as
 * empty values rather than errors, so callers have to check for them.
 */
#include "platform/testkit/MailCheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

namespace mailtest {

namespace {
// Reads the raw message from standard input and prints one JSON object. Multipart containers only
// add to the defect count, plain text bodies are not reported, and with several HTML parts the
// last one wins. A message without a To header raises an exception, so nothing is printed.
const char* kParser = R"PY(
import sys, json, hashlib, email
from email import policy
m = email.message_from_bytes(sys.stdin.buffer.read(), policy=policy.default)
out = {"subject": str(m["subject"]), "from": str(m["from"]),
       "to": [str(a.addr_spec) for a in m["to"].addresses], "attachments": [],
       "defects": len(m.defects)}
for part in m.walk():
    out["defects"] += len(part.defects)
    if part.is_multipart():
        continue
    if part.get_content_disposition() == "attachment":
        data = part.get_payload(decode=True)
        out["attachments"].append({"filename": part.get_filename(),
                                   "type": part.get_content_type(),
                                   "disposition": part.get("Content-Disposition"),
                                   "size": len(data),
                                   "sha256": hashlib.sha256(data).hexdigest()})
    elif part.get_content_type() == "text/html":
        out["html"] = part.get_content()
        out["html_charset"] = part.get_content_charset()
        out["html_cte"] = part.get("Content-Transfer-Encoding")
print(json.dumps(out))
)PY";
}  // namespace

bool PythonReady() { return QFile::exists(QStringLiteral("/usr/bin/python3")); }

// The exit code is not looked at: if the script fails it prints no JSON, and the result is an
// empty object, just as when Python is missing.
QJsonObject ParseWithPython(const QByteArray& message) {
  if (!PythonReady()) return {};
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kParser)});
  p.write(message);
  // The script reads to the end of its input, so it would wait until the timeout if the channel
  // stayed open.
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Unset variables leave empty strings and zero ports, which makes Ready() false.
SmtpServers TestSmtpServers() {
  SmtpServers s;
  s.Host = qEnvironmentVariable("VIVUR_SMTP_HOST");
  s.Port = qEnvironmentVariableIntValue("VIVUR_SMTP_PORT");
  s.TlsPort = qEnvironmentVariableIntValue("VIVUR_SMTPS_PORT");
  s.CAFile = qEnvironmentVariable("VIVUR_SMTP_CA");
  s.User = qEnvironmentVariable("VIVUR_SMTP_USER");
  s.Password = qEnvironmentVariable("VIVUR_SMTP_PASSWORD");
  s.Spool = qEnvironmentVariable("VIVUR_SMTP_SPOOL");
  return s;
}

// Sorted by file name, so the order is oldest first only while the servers' names sort by time.
QStringList SpoolMessages(const QString& spool) {
  QStringList list;
  for (const QString& f : QDir(spool).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
    list << QDir(spool).filePath(f);
  return list;
}

// Take `count` before sending: with 2 messages there, the wait ends once a third appears. After 30
// seconds the result is an empty string.
QString WaitForMessage(const QString& spool, int count) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 30000) {
    const QStringList list = SpoolMessages(spool);
    if (list.size() > count) return list.last();
    QThread::msleep(50);
  }
  return {};
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace mailtest
