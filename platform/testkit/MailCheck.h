// Reading mail back the way another program does: Python's email package
// parses a message and reports its parts as JSON; the test SMTP servers of
// scripts/test-services.sh are described by VIVUR_SMTP_* variables.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace mailtest {

// {"subject", "from", "to": [...], "html", "html_charset", "html_cte",
//  "attachments": [{"filename", "type", "disposition", "size", "sha256"}],
//  "defects": n}; an empty object when Python is missing.
QJsonObject ParseWithPython(const QByteArray& message);
bool PythonReady();

struct SmtpServers {
  QString Host, CAFile, User, Password, Spool;
  int Port = 0, TlsPort = 0;
  bool Ready() const { return Port > 0 && TlsPort > 0 && !CAFile.isEmpty(); }
};
SmtpServers TestSmtpServers();

// The messages the servers stored, oldest first (".eml" paths).
QStringList SpoolMessages(const QString& spool);
// Waits until the spool holds more than `count` messages; the newest one.
QString WaitForMessage(const QString& spool, int count);
QByteArray ReadFile(const QString& path);

}  // namespace mailtest
