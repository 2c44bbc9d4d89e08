// The goods amounts a sheet's save (or removal) brings in or takes away,
// one record per goods item, and the check of the resulting stock, open
// requests, reservations and open proformas against the goods' limits
// (minimum, minimum saleable, reorder point, maximum). A breach stops the
// save, or asks the user when every breached limit is one the user may go
// past.
//
//   TInvMatAmntList list(...);
//   list.AddMatAmount(mat, kind, amount, /*remove*/ false, reserved, TMatAmntKind::Stock);
//   list.CtrlMatsAmountRange(fiscalYearStart);
#pragma once

#include "inventory/documents/MatAmounts.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TClientDataSet;
class TDataSet;
class TDOMDocument;

class TBaseMatAmntList {
 public:
  virtual ~TBaseMatAmntList() = default;
  // Moves the editor's lines to the first line of the goods; the data set
  // it was found in, or null.
  virtual TDataSet* LocateMatLine(int matKey) = 0;
  // Shows the lines grid of the data set; nothing in the base.
  virtual void FocusLinesFrame(TDataSet* dataSet) {}

  void AddMatAmount(int matKey, int transKind, Currency amount, bool remove, bool reserved, TMatAmntKind kind);
  int IndexOfMat(int matKey) const;
  // The goods keys joined by "," in the order they were first added.
  QString GetMatKeysText() const;
  int Count() const { return int(items_.size()); }
  const TMatAmntInf& Item(int i) const { return *items_[size_t(i)]; }
  void Clear() {
    items_.clear();
    confirmed_ = false;
  }
  // The check over the fiscal year that starts at fyStart: returns when
  // every goods item passes or the user confirmed; raises the report (a
  // stop) or aborts silently (the user's No).
  void CtrlMatsAmountRange(TDateTime fyStart);
  // Whether the user went on past a limit in the last check; the save
  // tells the server so (WriteMatAmntConfirm).
  bool Confirmed() const { return confirmed_; }
  // The stored amounts of the listed goods in the fiscal year, by goods
  // code.
  std::vector<TMatAmntStored> ReadStored(TDateTime fyStart) const;

 private:
  std::vector<std::unique_ptr<TMatAmntInf>> items_;
  bool confirmed_ = false;
};

// Puts into an apply's request whether the user went on past the limits
// the last check reported (the server tests them again after the writes).
void WriteMatAmntConfirm(bool confirmed, TDOMDocument& request);

// The request sheet editor's list: its lines are request lines.
class TInvPreMatAmntList : public TBaseMatAmntList {
 public:
  explicit TInvPreMatAmntList(std::function<TClientDataSet*()> lines) : lines_(std::move(lines)) {}
  TDataSet* LocateMatLine(int matKey) override;

 private:
  std::function<TClientDataSet*()> lines_;
};
