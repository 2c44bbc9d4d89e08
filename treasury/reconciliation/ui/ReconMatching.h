// The rules of the reconciliation's matching, over the lines as the two
// lists hold them: the check reference that ties a voucher line to a
// statement line, the totals of a manual selection, and which groups the
// two automatic runs clear. The lists gather their lines, ask here, then
// clear what the answer names: each group's rows of both lists together.
//
//   std::vector<TReconLine> trans = ..., ext = ...;
//   TReconClearPlan plan = PlanAutoClearByNumber(trans, ext, reverse);
//   for (const TReconClearGroup& g : plan.Groups) ... // g.Ref, g.TransRows, g.ExtRows
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <unordered_map>
#include <vector>

// One line of either list: its emphasised number (0 for none), debit and
// credit in the reconciled currency, cleared state, position in the order
// the server gave (from 1) and the caller's own tag of the row. A
// statement line also carries its statement's number and its order number
// there, which make its check reference.
struct TReconLine {
  int Num = 0;
  Currency Deb, Cre;
  bool Checked = false;
  int OrgOrder = 0;
  int Row = 0;
  int BatchNum = 0, OrderNum = 0;

  Currency Amount() const { return Deb + Cre; }
};

// The positions of a list's rows in the order the server gave, from 1, by
// their keys. While the rows are read, the list's calculation numbers each
// key the first time it meets one (the rows are calculated as they arrive,
// in that order); the reading then checks every row against its place
// (Place): a row calculated out of its place means the calculated columns
// must be worked out again.
class TReconLoadOrder {
 public:
  // A reading starts: the old positions are put aside.
  void StartReading();
  // The reading is over: read (the positions it gave stay) or failed (the
  // old ones come back).
  void EndReading(bool read);
  // The row of `key` as the calculation meets it: while reading, a key
  // met the first time takes the next position; `otherwise` for a key the
  // reading did not give.
  int Of(int key, int otherwise = 0);
  // The reading walks its rows in the server's order: the row of `key` is
  // at `position`; false when the calculation gave it another.
  bool Place(int key, int position);
  // The position of `key`; false for a key the reading did not give.
  bool Find(int key, int& position) const;

 private:
  std::unordered_map<int, int> positions_, kept_;
  int met_ = 0;
  bool reading_ = false;
};

// The check reference of a statement line: its statement's number, "/",
// its order number (12 and 7 give "12/7").
QString ReconCheckRef(int batchNum, int orderNum);
// A reference read back: the leading digits, one character skipped, the
// next digits; a missing run is 0 ("12-7" is 12 and 7, "12" is 12 and 0).
void ParseReconCheckRef(const QString& ref, int& batchNum, int& orderNum);

// The lines in the automatic runs' order: number, absolute amount, then
// position in the server's order.
void SortForMatching(std::vector<TReconLine>& lines);

// What a manual selection adds up to.
struct TReconSelection {
  int Count = 0;
  Currency Deb, Cre;
  int FirstNum = 0;         // the first number above 0 met, in order
  bool NumsDiffer = false;  // a later number above 0 differs from it
};
TReconSelection SumSelection(const std::vector<TReconLine>& selected);

// One group an automatic run clears: its number, the reference its voucher
// lines get (empty for voucher lines cleared with each other), the tags of
// the uncleared rows of each list and the counts of all its rows.
struct TReconClearGroup {
  int Num = 0;
  QString Ref;
  std::vector<int> TransRows, ExtRows;
  int TransCount = 0, ExtCount = 0;
  int FirstTransRow = 0, FirstExtRow = 0;
};
struct TReconClearPlan {
  std::vector<TReconClearGroup> Groups;  // in number order
  int TransTotal = 0, ExtTotal = 0;      // uncleared rows the run clears
};

// Voucher lines with each other: a group of one number above 0 whose
// debits equal its credits (cleared lines counted), holding an uncleared
// line.
TReconClearPlan PlanAutoCheckTranses(std::vector<TReconLine> trans);
// Statement lines with voucher lines of the same number above 0 and the
// same balance (debit less credit, the statement's negated when reverse),
// holding an uncleared line on either side; the reference is that of the
// group's first statement line in the runs' order.
TReconClearPlan PlanAutoClearByNumber(std::vector<TReconLine> trans, std::vector<TReconLine> ext, bool reverse);
