// The copier of sheet rows: fills rows of the sheet editor's datasets from
// the rows of a source dataset field by field, by the editor's own
// definition of the target, so that exactly the columns the editor shows
// and may write are copied. The editor fills a new line from an earlier
// one with it (CopyPrevLine), nested counterparty and deviation rows
// included.
//
//   TInvArtCopier::CopyRows(true, clone, nullptr, editor->DetDSD);
//
// Keys, orders and what the server computes are never copied; neither are
// the effect lines a sheet produces itself (kinds 43, 48, 51).
#pragma once

class TBaseInvArtCDSFrame;
class TDataSet;
class TDataSetDef;
class TWaitForm;

inline constexpr char SInvCopyRowError[] = "خطا حين افزودن به %s\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";

class TInvArtCopier {
 public:
  explicit TInvArtCopier(TBaseInvArtCDSFrame* editor) : Editor(editor) {}

  TBaseInvArtCDSFrame* Editor;  // not owned
  bool CopyFreeLines = false;
  bool CopyDescs = false;
  bool CopyGenOpp = false;
  bool CopyDelivAddr = true;

  // singleRow: only the source's current row into the target's row being
  // inserted (errors pass through); otherwise every source row is
  // appended, and a failing row asks whether to go on (No aborts, keeping
  // the rows copied). The wait form, when given, counts the rows and may
  // stop the copy. Nested definitions of the target that have a dataset
  // are copied from the source's nested dataset of the same name.
  static void CopyRows(bool singleRow, TDataSet* source, TWaitForm* wait, TDataSetDef* target);
};
