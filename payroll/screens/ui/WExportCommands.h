// The export commands of the payroll report screens that hand their rows to
// a file: the drop-down button and its menu (the row under the cursor or the
// marked rows, and all rows, to a DBF or a text file). The exporter lives in
// the file exchange module, which registers the runner; without one the
// button stays hidden.
//
//   Export.Build(this, tb_Master, 0);          // kinds 0 (DBF) and 1 (text)
//   Export.UpdateCaptions(markedCount);        // at every action update
#pragma once

#include <functional>

class TMenuItem;
class TPopupMenu;
class TToolBar;
class TToolButton;
class TWRepCDSFrame;

// An export of the frame's rows by kind (0 main rows to DBF, 1 to text, 2
// events to DBF, 3 to text): the marked rows (or the current one), or all.
using TWExportRunner = std::function<void(int kind, bool allRows, TWRepCDSFrame* frame)>;
// A later registration replaces the earlier one; an empty one withdraws it.
void SetWExportRunner(TWExportRunner runner);
const TWExportRunner& WExportRunner();

struct TWExportCommands {
  TToolButton* btn_WExp = nullptr;
  TPopupMenu* ExportMenu = nullptr;
  TMenuItem *mi_WExpDBF = nullptr, *mi_WExpDBFAll = nullptr, *mi_WExpTxt = nullptr, *mi_WExpTxtAll = nullptr;

  // dbfKind: 0 for main salary rows, 2 for events; the text kind follows it.
  void Build(TWRepCDSFrame* frame, TToolBar* bar, int dbfKind);
  // The captions name the marked rows' count, or the row under the cursor.
  void UpdateCaptions(int marked);
};
