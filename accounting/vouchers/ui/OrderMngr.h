// The order field of a document's lines while the document is edited. The
// lines dataset is indexed on that field; new lines get values with gaps
// (the step after the last line, the midpoint between two lines), and when
// no gap is left the lines that follow are shifted, never more than a set
// number of them, so an insert never rewrites a long document. Lines can
// also be moved one place and renumbered as a whole.
//
//   TOrderMngr m(lines, u"جابجايي سطرهاي برگه (تعداد = %d)", 50, 600, 32, 1024, "x_Order");
//   const int order = m.NewOrder(lines->RecNo(), lines->Eof());   // 0: no room
//
// Order values are positive; the negative values and base + 1 that
// renumbering and shifting write exist only between posts of one call.
#pragma once

#include "platform/data/DataTypes.h"

#include <QString>

class TClientDataSet;
class TDataSet;
class TDBGrid;
class TWaitForm;

inline constexpr char SOrderCheckingRows[] = "بررسي نياز به جابجايي سطرها (تعداد = %d)";

class TOrderMngr {
 public:
  TOrderMngr(TClientDataSet* lines, const QString& waitText, int waitThreshold, int mostShifted, int minGap, int step,
             const QString& orderField);

  // The order of a row inserted before row rowNo (after the last row with
  // append); 0 when no room opens within the most rows shifted.
  int NewOrder(int rowNo, bool append);
  // The value between the neighbours, 0 when they leave no gap.
  int OrderBetween(int rowNo, bool append);
  // Shifts the rows from rowNo down to open room after the row above; the
  // order the new row takes, 0 (nothing changed) above the limit.
  int ShiftFollowing(int rowNo);
  // Exchange the current row's order with its neighbour's (browse only).
  void MoveUp();
  void MoveDown();
  // step, 2 x step, ... in the present order; a progress window of its own
  // above the wait threshold when none is given.
  void RenumberAll(TWaitForm* wait = nullptr);
  // True when some row's order is not above the previous row's.
  bool CheckRowOrder(TWaitForm* wait = nullptr);
  // After a failed update: the row of the failed record is made current; a
  // failed delete's row is remembered for LocatePendingRow.
  void LocateFailedRow(TDataSet* failed, TUpdateKind kind);
  // The same by the refused row's order value, as a reconcile hands it over
  // (`TClientDataSet::ReconcileValue`); nothing for a value below 1.
  void LocateFailedOrder(int order, TUpdateKind kind);
  void LocatePendingRow();

  TDBGrid* Grid() const { return grid_; }
  void SetGrid(TDBGrid* grid) { grid_ = grid; }
  int PendingOrder() const { return pending_; }

 private:
  int orderAt() const;
  void setOrder(int value);
  void move(bool up);

  TClientDataSet* lines_;
  QString waitText_, orderField_;
  int waitThreshold_, mostShifted_, minGap_, step_;
  int pending_ = 0;
  TDBGrid* grid_ = nullptr;
};
