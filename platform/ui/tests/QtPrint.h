// Readable comparisons of texts in test failure messages.
#pragma once

#include <QString>

#include <QStringList>
#include <string>

// The first line where two texts differ, for failure messages.
inline std::string FirstDifference(const QString& a, const QString& b) {
  const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
  for (int i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const QString x = i < la.size() ? la[i] : QStringLiteral("<end>");
    const QString y = i < lb.size() ? lb[i] : QStringLiteral("<end>");
    if (x != y)
      return QStringLiteral("line %1:\n  actual:   %2\n  expected: %3").arg(i + 1).arg(x, y).toStdString();
  }
  return "texts are equal";
}

#define EXPECT_QEQ(a, b)                                     \
  do {                                                       \
    const QString qeq_a = (a), qeq_b = (b);                  \
    EXPECT_TRUE(qeq_a == qeq_b) << FirstDifference(qeq_a, qeq_b); \
  } while (0)

// The text after its first line (the root's header, whose name the reader
// makes unique among open forms).
inline QString Body(const QString& text) { return text.mid(text.indexOf(QLatin1Char('\n')) + 1); }
