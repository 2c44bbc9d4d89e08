// Currency rates of a report and the calculator of the lines of the reports
// that list every voucher line of a master with running sums. TCnvCurrList
// holds each currency unit's rate to the main currency (editable per report);
// TTransMDCalcer, run after each reading of the masters, revalues each line's
// foreign amount in the main currency at those rates and fills the running
// debit and credit sums and remainders of every master's lines.
//
//   TTransMDCalcer::Execute(masterDS, linesDS, &rates, waitForm);
//
// The running sums of a master start from StartDeb and StartCre: zero for a
// master read whole, the sums of the lines before the first one read when
// its lines are read a page at a time. User-interface thread only.
#pragma once

#include "platform/rtl/Currency.h"

#include <vector>

class TDataSet;
class TField;
class TWaitForm;

class TCnvCurrInf {
 public:
  int CurrNum = 0;
  double Rate = 0;  // main-currency units one unit is worth
};

class TCnvCurrList {
 public:
  std::vector<TCnvCurrInf> Items;
  // Every currency unit of the application, in its dataset's order, at its
  // rate to the main currency.
  void Load();
  void Assign(const TCnvCurrList& source) { Items = source.Items; }
  // The first item's rate for the unit; 0 when there is none.
  double GetRate(int currNum) const;
};

class TTransMDCalcer {
 public:
  // mainFracCount: the main currency's decimals.
  TTransMDCalcer(TDataSet* master, TDataSet* lines, TWaitForm* wait, const TCnvCurrList* rates, int mainFracCount);
  static void Execute(TDataSet* master, TDataSet* lines, const TCnvCurrList* rates, TWaitForm* wait);

  Currency StartDeb, StartCre;

  void Calculate();
  // The current master's lines alone, the master left where it is (a print
  // reaching its masters one at a time).
  void CalculateCurrent();
  void CalcMaster();
  void ConvertLine();
  void AccumulateLine();
  bool Converts() const { return convert_; }
  bool Accumulates() const { return accumulate_; }

 private:
  void bindFields();
  // Runs the pass with the datasets writable and their logs off.
  template <class Pass>
  void editing(Pass pass);
  TDataSet* master_;
  TDataSet* lines_;
  TWaitForm* wait_;
  const TCnvCurrList* rates_;
  int fracCount_;
  bool convert_ = false, accumulate_ = false;
  Currency deb_, cre_;
  int total_ = 0, done_ = 0;
  TField *fDeb_ = nullptr, *fCre_ = nullptr, *fCurr_ = nullptr, *fCurrAmount_ = nullptr, *fRate_ = nullptr;
  TField *fCnvDeb_ = nullptr, *fCnvCre_ = nullptr, *fCnvDebPos_ = nullptr, *fCnvCrePos_ = nullptr;
  TField *fDiffDeb_ = nullptr, *fDiffCre_ = nullptr, *fDiffDebPos_ = nullptr, *fDiffCrePos_ = nullptr;
  TField *fFloatDeb_ = nullptr, *fFloatCre_ = nullptr, *fRemDebPos_ = nullptr, *fRemCrePos_ = nullptr;
};
