// The built-in functions of the report expression language. Each call in an
// expression gets its own element, so two SUMs keep separate totals.
#pragma once

#include "report/BREvaluator.h"

class TBREvIfFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvStrFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

// UPPER, LOWER and PRETTY share their argument check.
class TBREvCaseFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;

 protected:
  virtual QString Name() const = 0;
  virtual QString Convert(const QString& s) const = 0;
};

class TBREvUpperFunction : public TBREvCaseFunction {
 protected:
  QString Name() const override { return QStringLiteral("UPPER"); }
  QString Convert(const QString& s) const override;
};

class TBREvLowerFunction : public TBREvCaseFunction {
 protected:
  QString Name() const override { return QStringLiteral("LOWER"); }
  QString Convert(const QString& s) const override;
};

class TBREvPrettyFunction : public TBREvCaseFunction {
 protected:
  QString Name() const override { return QStringLiteral("PRETTY"); }
  QString Convert(const QString& s) const override;
};

class TBREvTimeFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvDateFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvCopyFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

// The running total. Integers are summed exactly; a total beyond 32 bits,
// or one that has taken in a float, is a FLOAT.
class TBREvSumFunction : public TBREvElementFunction {
 public:
  TBREvSumFunction();
  void TakeRecord() override;
  TBREvResult ComputeResult() override;
  void ResetState() override;

 private:
  bool FTaken = false;
  bool FError = false;
  bool FHasFloat = false;
  __int128 FIntTotal = 0;
  long double FFloatTotal = 0;
};

class TBREvAverageFunction : public TBREvSumFunction {
 public:
  void TakeRecord() override;
  TBREvResult ComputeResult() override;
  void ResetState() override;

 private:
  int64_t FCount = 0;
  TBREvResult FMean = TBREvResult::Float(0);
};

class TBREvCountFunction : public TBREvElementFunction {
 public:
  TBREvCountFunction();
  TBREvResult GetValue(TBRFiFo& fifo) override;
  void ResetState() override;

 private:
  int32_t FCount = 0;
};

// MAX and MIN: the first value taken in is kept whole. A later one is
// compared by the kept kind, reading its own part of that kind (a text's
// integer part is 0), and that part replaces the kept one when greater (MAX)
// or smaller (MIN); an integer against a float compares by value and replaces
// whole. Error values taken in later are passed over; a kept error stays.
class TBREvExtremeFunction : public TBREvElementFunction {
 public:
  TBREvExtremeFunction();
  void TakeRecord() override;
  TBREvResult ComputeResult() override;
  void ResetState() override;

 protected:
  virtual bool Replaces(int comparison) const = 0;

 private:
  bool FTaken = false;
  TBREvResult FKept;
};

class TBREvMaxFunction : public TBREvExtremeFunction {
 protected:
  bool Replaces(int comparison) const override { return comparison > 0; }
};

class TBREvMinFunction : public TBREvExtremeFunction {
 protected:
  bool Replaces(int comparison) const override { return comparison < 0; }
};

class TBREvTrue : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvFalse : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvIntFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvFracFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvSQRTFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvDivFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvTypeOfFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

class TBREvFormatNumericFunction : public TBREvElementFunction {
 public:
  TBREvResult ComputeResult() override;
};

// Compares two values as the language's comparisons do (numbers by value,
// texts by code units, false below true, other mixes by their texts):
// negative, zero or positive.
int BRCompareValues(const TBREvResult& a, const TBREvResult& b);

// Fills the library with the twenty-one functions, in the wizard's order.
void RegisterBuiltInFunctions(TBRLibrary& library);
