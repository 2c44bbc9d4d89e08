// What the centre list and its print show: the kinds chosen (a bit set, bit
// n for kind n), whether the list is held to one kind, and the edit
// dialog's form. The kinds become the WHERE of the list's dataset
// definition only when they are not all of them; the order is the code's.
//
//   TOpCentersParams p;
//   p.Kinds = 6;                // banks and cash boxes
//   p.ApplyWhere(dsd);          // (power(2,op_Kind) & 6 <> 0)
#pragma once

#include "ui/framework/ReportCDSFrame.h"

class TDataSetDef;

class TOpCentersParams : public TReportParams {
 public:
  TOpCentersParams();

  int Kinds = 15;
  int AllKinds = 15;
  bool KindFixed = false;
  int FixedKind = 0;
  int DlgZfdNum = 0;

  // Kinds, the dialog's form and the fixed kind.
  void Assign(const TOpCentersParams& s);
  // The list limited to one kind the user may not change.
  void SetFixedKind(int Kind);
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  // The WHERE text ApplyWhere writes.
  QString WhereText() const;
};
