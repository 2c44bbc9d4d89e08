// The search-and-replace settings of the payroll worksheets: one record for
// the whole program, so that the replace dialog offers the last choices
// again in every worksheet, and the dialog that edits it (the payroll
// definitions' client registers it; none: the command cannot run).
//
//   TWReplaceInf& inf = WReplaceInf();
//   if (WReplaceDialog() && WReplaceDialog()(caption, inf, markedRows)) ...
#pragma once

#include <QString>
#include <functional>

struct TWReplaceInf {
  // The text sought; empty matches only empty values.
  QString SrchStr;
  QString ReplaceStr;
  // 0 every row, 1 from the current row forward, 2 from the current row
  // backward, 3 the marked rows.
  int SearchScope = 0;
  // 0 anywhere in the value, 1 the whole value, 2 at its start.
  int SearchKind = 0;
  bool Confirm = false;
  bool ReplaceAll = false;
};

// The record every worksheet shares while the program runs.
TWReplaceInf& WReplaceInf();

// Shows the settings for the column's caption (the marked-rows scope when
// rows are marked); true on OK, with the choices in inf.
using TWReplaceDialog = std::function<bool(const QString& columnCaption, TWReplaceInf& inf, int markedCount)>;
void SetWReplaceDialog(TWReplaceDialog dialog);
const TWReplaceDialog& WReplaceDialog();
