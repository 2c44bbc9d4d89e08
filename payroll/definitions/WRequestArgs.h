// What the payroll server's numbered requests share in reading their
// attributes and judging their caller: keys as positive integers only,
// flags as the documents write them, the access-level refusal, and full
// use of payroll by a user of his own (whom the records name).
#pragma once

#include "client/RequestEval.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"

namespace wreq {

inline constexpr int PayrollSWKind = 4;

[[noreturn]] inline void refuse() { throw Exception(QString::fromUtf8(SAccessLevelError)); }

// A key attribute: a positive decimal integer, nothing else.
inline int keyAttr(const TDOMNode& node, const char* name) {
  bool ok = false;
  const int v = node.getAttribute(QString::fromLatin1(name)).toInt(&ok);
  if (!ok || v < 1)
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(name)));
  return v;
}

// A flag as the documents write it ("-1" true, "0" false; any non-zero
// integer is true); missing is false.
inline bool boolAttr(const TDOMNode& node, const char* name) {
  const QString v = node.getAttribute(QString::fromLatin1(name));
  if (v.isEmpty())
    return false;
  bool ok = false;
  const int n = v.toInt(&ok);
  if (!ok)
    throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(name)));
  return n != 0;
}

inline void needPayrollWriter(TRequestEval& eval) {
  if (!eval.IsSWFullUse(PayrollSWKind) || eval.UserInf().Num == -1)
    refuse();
}

}  // namespace wreq
