// The calculators of the code-set reports: the report dataset holds one row
// per line of a code-pattern set with empty amount columns; the calculator
// adds to each line the turnover of every balance row whose code matches
// the line's pattern, derives the remainder columns (TRep4Amnt, TRep8Amnt),
// drops the lines the rows mode leaves out and may append one row that sums
// the lines dropped for a zero remainder. Client datasets only, no server.
//
//   TCS4Calcer c(true, wait, true, 0, balanceCDS, linesCDS);
//   c.Execute();
//
// A required field missing from either dataset raises at construction; a
// stop confirmed on the wait form ends the run with a silent abort.
#pragma once

#include "accounting/accounts/RepAmnt.h"

#include <QString>
#include <memory>
#include <vector>

class TDataSet;
class TField;
class TWaitForm;
class TCodePatternIndex;

inline constexpr char SCSZeroedSumDesc[] = "جمع سطرهاي صفر شده";
inline constexpr char SCSZeroedSumODesc[] = "Sum of zeroed lines";

// The rows modes of a code-set report.
enum : int {
  CSRowsWithRemainder = 0,  // lines with a non-zero remainder
  CSRowsWithTurnover = 1,   // lines with any turnover
  // any other value: every line
};

// The key of the row that sums the zeroed lines.
inline constexpr int CSZeroedSumKey = -2;

class TBaseCSCalcer {
 public:
  // Kinds: account or detail rows, four or eight columns.
  enum : int { AccCS4 = 0, AccCS8 = 1, DetCS4 = 2, DetCS8 = 3 };

  virtual ~TBaseCSCalcer();

  // Runs the calculation with both datasets' controls disabled.
  void Execute();
  // Whether the current line stays, from its loaded amounts; zeroed: it is
  // dropped for a zero remainder after some turnover.
  bool KeepLine(bool& zeroed);

  TDataSet* LinesDS = nullptr;
  TDataSet* BalanceDS = nullptr;
  int RowsMode = CSRowsWithRemainder;
  TField* CodeField = nullptr;
  TField* KeyField = nullptr;
  TField* PatternField = nullptr;
  TField* HasRemainField = nullptr;
  TField* DescField = nullptr;
  TField* ODescField = nullptr;
  bool SumZeroed = false;
  bool ZeroedSeen = false;
  TWaitForm* WaitForm = nullptr;
  int Kind = AccCS4;

 protected:
  TBaseCSCalcer(int kind, TWaitForm* wait, int rowsMode, TDataSet* balance, TDataSet* lines);
  // What the constructor of each calculator ends with: the fields bound,
  // then the sum-zeroed request kept only when the has-remain field exists.
  void Bind(bool sumZeroedRequested);

  // ---- virtual operations ----
  virtual void Calculate();
  // The current balance row added to every line whose pattern matches it.
  virtual void MatchBalanceRow();
  virtual void AppendZeroedSumRow();
  virtual void BindFields();
  virtual void WriteLineAmounts(bool isLine) {}
  virtual bool IsRemainderZero() { return false; }
  virtual bool IsTurnoverZero() { return false; }
  // The current amount object from the line's collected amounts.
  virtual void LoadLineAmounts(int line) {}
  virtual void AddToZeroedSum() {}
  // The current balance row's amounts added to the line's.
  virtual void AddBalanceRow(int line) {}
  // The amount object of the current line (appended to those before it),
  // from the amounts the line already holds.
  virtual void ReadLineAmounts() {}

  bool isDetail() const { return Kind == DetCS4 || Kind == DetCS8; }
  QString prefix() const { return QString::fromLatin1(isDetail() ? "det_" : "acc_"); }
  // Null when the dataset has no such field.
  TField* lineField(const QString& stem) const;

 private:
  void progressStep(int total, int i);

  std::unique_ptr<TCodePatternIndex> index_;
};

class TCS4Calcer : public TBaseCSCalcer {
 public:
  TCS4Calcer(bool detail, TWaitForm* wait, bool sumZeroed, int rowsMode, TDataSet* balance, TDataSet* lines);

  TRep4Amnt Amount, ZeroedSum;

 protected:
  void BindFields() override;
  void WriteLineAmounts(bool isLine) override;
  bool IsRemainderZero() override { return Amount.Rem().isZero(); }
  bool IsTurnoverZero() override { return Amount.Deb.isZero() && Amount.Cre.isZero(); }
  void LoadLineAmounts(int line) override { Amount = lines_[line]; }
  void AddToZeroedSum() override { ZeroedSum.Add(Amount.Deb, Amount.Cre); }
  void AddBalanceRow(int line) override;
  void ReadLineAmounts() override;

 private:
  TField *fBalDeb_ = nullptr, *fBalCre_ = nullptr;
  // Deb, Cre, RemDeb, RemCre, Rem, RemKindDebCre, RemKindCreDeb, RemKind,
  // RemKindAbr, RemDebPositive, RemCrePositive.
  TField* f_[11] = {};
  std::vector<TRep4Amnt> lines_;
};

class TCS8Calcer : public TBaseCSCalcer {
 public:
  TCS8Calcer(bool detail, TWaitForm* wait, bool sumZeroed, int rowsMode, TDataSet* balance, TDataSet* lines);

  TRep8Amnt Amount, ZeroedSum;

 protected:
  void BindFields() override;
  void WriteLineAmounts(bool isLine) override;
  bool IsRemainderZero() override { return Amount.Rem5().isZero(); }
  bool IsTurnoverZero() override { return Amount.Deb5().isZero() && Amount.Cre5().isZero(); }
  void LoadLineAmounts(int line) override { Amount = lines_[line]; }
  void AddToZeroedSum() override;
  void AddBalanceRow(int line) override;
  void ReadLineAmounts() override;

 private:
  TField* fBal_[6] = {};  // bal_Deb1, bal_Cre1, bal_Deb2, bal_Cre2, bal_Deb4, bal_Cre4
  // Per group 1 to 5 the eleven stems of the four-column calculator.
  TField* f_[5][11] = {};
  std::vector<TRep8Amnt> lines_;
};
