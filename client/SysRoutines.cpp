/*
 * Wraps a few process, machine and resource services for the rest of the program. Failures of the
 * file and buffer routines surface as exceptions, while the name lookups fall back to a fixed
 * text.
 */
#include "client/SysRoutines.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QVariant>
#include <cerrno>

void RaiseLastErrorText(const QString& text) {
  // Taken before the message is built, because building it may call code that changes errno. For
  // the same reason the caller has to come here straight after the failing call. An errno of 13
  // ends the message with "13 (D)".
  const int code = errno;
  throw Exception(text + QStringLiteral(" - LastError: %1 (%2)").arg(code).arg(QString::number(code, 16).toUpper()));
}

QString GetModulePath() {
  if (QCoreApplication::instance())
    return QCoreApplication::applicationFilePath();
  // Qt knows the file path only once an application object exists. Before that, the Linux link to
  // the running executable is resolved.
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString GetComputerNameText() {
  const QString name = QSysInfo::machineHostName();
  return name.isEmpty() ? QStringLiteral("Unknown Machine") : name.left(15);
}

QVariant BytesToVariantArray(const void* buffer, int count) {
  // A null buffer is accepted with count 0. A negative count must not reach QByteArray, which
  // would then read up to a terminating zero byte.
  if (count < 0 || (count > 0 && !buffer))
    throw ERangeError(QStringLiteral("Invalid byte count (%1)").arg(count));
  return QVariant(QByteArray(static_cast<const char*>(buffer), count));
}

void SaveResourceToFile(const QString& resourceName, const QString& resourceType, const QString& fileName) {
  QFile resource(QStringLiteral(":/%1/%2").arg(resourceType, resourceName));
  // The resource is opened before the target, so a missing resource leaves an existing target file
  // untouched.
  if (!resource.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Resource %1 not found").arg(resourceName));
  QFile out(fileName);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EInOutError(QStringLiteral("%1: %2").arg(fileName, out.errorString()));
  const QByteArray data = resource.readAll();
  // QFile buffers its writes, so a full disk may show only at the flush.
  if (out.write(data) != data.size() || !out.flush())
    throw EInOutError(QStringLiteral("%1: %2").arg(fileName, out.errorString()));
}

QString AppKindName(int kind) {
  switch (kind) {
    case 1:
      return QStringLiteral("Vivur Accounting");
    case 2:
      return QStringLiteral("Vivur Payroll");
    case 3:
      return QStringLiteral("Vivur Inventory");
    case 4:
      return QStringLiteral("Vivur Sales");
    case 1000:
      return QStringLiteral("Vivur Application Server");
    default:
      return QStringLiteral("Unknown Application");
  }
}
