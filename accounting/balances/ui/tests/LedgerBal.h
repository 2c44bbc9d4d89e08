// Debian's `ledger` as the independent judge of the trial balances: its
// balance report of a journal the test wrote, as account to amount.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>

// ledger's "account<TAB>amount" lines of a balance report; the total line
// has an empty account name.
inline std::map<QString, int64_t> ledgerBal(const QString& journal, const QStringList& extra) {
  QProcess p;
  p.start(QStringLiteral("ledger"),
          QStringList{QStringLiteral("-f"), journal, QStringLiteral("bal"), QStringLiteral("-F"),
                      QStringLiteral("%(account)\t%(quantity(display_total))\n")} +
              extra);
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  std::map<QString, int64_t> out;
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> parts = line.split('\t');
    if (parts.size() == 2)
      out[QString::fromUtf8(parts[0])] = parts[1].trimmed().toLongLong();
  }
  return out;
}
