// The client calculators of the analyses by receipt and payment
// instruments (DocAnalysis.h). Both number the rows 5, 10, 15, ... in a
// client field (cfcd_RepOrder) so that the rows they insert fit between
// them, and follow every computed row with its compensating row, which
// carries the exact negatives of its amounts and is drawn blank: every
// column total over the dataset stays the total of the real rows.
//
//   TTransDocAnalysisCalcer c(wait, lines, params);   // lines in server order
//   c.Run();                                          // index: cfcd_RepOrder
//
//   TGroupByDocDetCalcer::Run(params, masters, wait, docs);
//
// A confirmed stop on the wait form aborts silently. User-interface thread
// only.
#pragma once

#include "platform/rtl/Currency.h"

#include <map>
#include <utility>

class TDataSet;
class TDocAnalysisParams;
class TField;
class TTransDocAnalysisParams;
class TWaitForm;

inline constexpr char SCalcInitProcessing[] = "سيستم در حال پردازش اوليه دادهها است (تعداد: %d)";

// The debit and credit sums of each instrument (0: none) in each due state,
// by (instrument, due state).
using TDocGroupSums = std::map<std::pair<int, int>, std::pair<Currency, Currency>>;

// The lines of one master grouped by instrument and due state: after each
// run of lines that share both, a sum row (tr_LineKind 1), a remainder row
// (2) and a compensating row (3).
class TTransDocAnalysisCalcer {
 public:
  TTransDocAnalysisCalcer(TWaitForm* wait, TDataSet* lines, TTransDocAnalysisParams& params);
  virtual ~TTransDocAnalysisCalcer() = default;

  // The sums of every group over all the master's lines, for a list that
  // was cut at the read limit; none: the sums of the lines read.
  const TDocGroupSums* GroupSums = nullptr;

  void Run();

 protected:
  virtual void BindFields();

  TWaitForm* wait_;
  TDataSet* lines_;
  TTransDocAnalysisParams& params_;
  TField *fDeb_ = nullptr, *fCre_ = nullptr, *fKind_ = nullptr, *fNum_ = nullptr, *fState_ = nullptr,
         *fDoc_ = nullptr, *fDocNum_ = nullptr, *fOrder_ = nullptr, *fDesc_ = nullptr, *fOtherDesc_ = nullptr,
         *fCalcNum_ = nullptr;

 private:
  void closeGroup(bool atEnd, int doc, int state, const QString& docNum, Currency deb, Currency cre);
  void insertRow(int order, int kind, const QString& desc, const QString& otherDesc, Currency deb, Currency cre);
  void step();
  int total_ = 0, done_ = 0;
};

// The instrument rows of each master subtotalled per due state and
// instrument detail account: a subtotal (cfcd_LineKind 4) and a
// compensating row (5) after every run of instrument rows (kind 2) that
// share due state and detail code.
class TGroupByDocDetCalcer {
 public:
  // Makes both datasets writable with their controls disabled and their
  // change log off for the run, and read-only again afterwards, also after
  // a failure or a stop.
  static void Run(TDocAnalysisParams& params, TDataSet* masters, TWaitForm* wait, TDataSet* docs);

 private:
  TGroupByDocDetCalcer(TDocAnalysisParams& params, TDataSet* masters, TWaitForm* wait, TDataSet* docs);
  void run();
  void bindFields();
  void closeGroup(bool atEnd, int state, const QString& code, const QString& name, Currency deb, Currency cre);
  void insertRow(int order, int kind, const QString& caption, Currency deb, Currency cre);
  void step();

  TDocAnalysisParams& params_;
  TDataSet* masters_;
  TWaitForm* wait_;
  TDataSet* docs_;
  TField *fDeb_ = nullptr, *fCre_ = nullptr, *fKind_ = nullptr, *fState_ = nullptr, *fDetCode_ = nullptr,
         *fDetName_ = nullptr, *fOrder_ = nullptr, *fRemDeb_ = nullptr, *fRemCre_ = nullptr, *fRemDebPos_ = nullptr,
         *fRemCrePos_ = nullptr, *fDesc_ = nullptr;
  int total_ = 0, done_ = 0;
};
