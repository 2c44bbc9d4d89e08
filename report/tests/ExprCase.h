// One row of an expression table: the text, then the kind and the printed
// value of its result (for an ERROR, its message).
#pragma once

#include "report/BREvaluator.h"

#include <gtest/gtest.h>

struct ExprCase {
  const char* Text;
  TBREvResultType Kind;
  const char* Value;
};

inline void PrintTo(const ExprCase& c, std::ostream* os) { *os << c.Text; }

inline ::testing::AssertionResult HasResult(const TBREvResult& r, TBREvResultType kind, const QString& value) {
  if (r.Kind == kind && BRResultText(r) == value)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << BRResultTypeName(r.Kind).toStdString() << " \"" << BRResultText(r).toStdString()
         << "\", expected " << BRResultTypeName(kind).toStdString() << " \"" << value.toStdString() << "\"";
}

inline ::testing::AssertionResult Evaluates(TBREvaluator& e, const ExprCase& c) {
  e.Compile(QString::fromUtf8(c.Text));
  TBREvResult r = e.Evaluate();
  e.Release();
  return HasResult(r, c.Kind, QString::fromUtf8(c.Value)) << " for " << c.Text;
}
