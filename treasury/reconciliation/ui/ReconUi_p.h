// What the reconciliation's screens share in building themselves: a tool
// button or menu item made in code with its handler, and the money text of
// a summary. Private to this folder.
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Literal.h"

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

class TBaseCDSFrame;
class TReconLoadOrder;
class TClientDataSet;
class TComboBox;
class TDataSet;
class TField;
class TLabel;
class TWinControl;
class TComponent;
class TMasterCDSFrame;
class TZfdDBGrid;
class TMenuItem;
class TPopupMenu;
class TToolBar;
class TToolButton;

namespace reconui {

// The parameter dialogs' pages: a label right-aligned beside its control
// on a page of the width, a list-only combo box, and the number stored
// with a combo's chosen item (-1 without a choice).
TLabel* DialogLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top, int width);
TComboBox* DialogCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width);
int ChosenKey(const TComboBox* combo);
// A list made inside a window: its creation step run, filling the parent.
void PlaceSubFrame(TBaseCDSFrame* frame, TWinControl* parent);

// RGB 192, 220, 192.
inline constexpr int kMoneyGreen = 0xC0DCC0;

// A button at the end of the bar (none without a bar).
TToolButton* AddButton(TComponent* owner, TToolBar* bar, const char* name, const char* hint,
                       std::function<void()> click);
// An item of the menu (or of the item when parent is given).
TMenuItem* AddItem(TComponent* owner, TPopupMenu* menu, TMenuItem* parent, const char* name, const QString& caption,
                   const char* shortCut, std::function<void()> click);
// The lists' order menu under `menu`: "مرتب سازي رخدادها" with its three
// radio items (the first checked), each applying the order when chosen.
struct TOrderItems {
  TMenuItem *Order = nullptr, *Original = nullptr, *NumAmount = nullptr, *Amount = nullptr;
};
TOrderItems AddOrderItems(TComponent* owner, TPopupMenu* menu, std::function<void()> apply);
// The rows marked in the list's grid, as record numbers in marking order.
std::vector<int> MarkedRecNos(TZfdDBGrid* grid, TClientDataSet* rows);
// Reads the list's rows (again, when open), numbered from 1 in the
// server's order by their key as the list's calculation meets them
// (TReconLoadOrder::Of); false when a row was calculated out of its place:
// the calculated columns then need working out again (RecalcRows).
bool ReadRows(TMasterCDSFrame& list, const char* keyField, TReconLoadOrder& loadOrder);
// The largest date of a column over the rows (0 without rows or without
// the column); the cursor does not move.
TDateTime LatestDate(TClientDataSet* rows, const char* field);
// Cleared rows of the grid painted money green: a highlighted cell keeps
// its colour, except a money cell on sky blue.
void PaintClearedRows(TZfdDBGrid* grid, std::function<bool()> currentCleared);
// The lists' clearing keys: Shift+Enter clears (check), Shift+Del
// unclears, Shift+F3 follows the reference (locate); true when the key was
// one of them (then consumed).
bool ClearingKey(quint16& key, int shift, TMenuItem* check, TMenuItem* uncheck, TToolButton* locate);
// An amount with the currency's decimals, without the formatter's unit
// separators.
QString MoneyText(Currency value, int decimals);
// The summary of marked rows: "%s %s" after the sums, with the differences'
// tail "  (" parts joined by " - " ")" when there are any.
QString SelectionTail(const QStringList& parts);

// The internally calculated columns of every row computed again (each row
// edited and posted with the change log off, so that nothing is stored),
// the client order removed meanwhile; order and position come back.
void RecalcRows(TClientDataSet* rows);
// The pass a list's row calculation is run in, and the columns it keeps:
// the pass over a row loaded or posted keeps only the columns held with the
// row (the client order is built on them), the pass as a row is shown only
// the ones worked out then; a value of the other kind is thrown away there,
// so the calculation need not work it out.
class TCalcPass {
 public:
  explicit TCalcPass(const TDataSet* ds);
  // False for a missing field (null).
  bool Keeps(const TField* f) const;
  // Whether it keeps any of fields[first] to fields[last]: what only those
  // need is not read otherwise.
  template <size_t N>
  bool KeepsAny(const std::array<TField*, N>& fields, size_t first, size_t last) const {
    for (size_t i = first; i <= last && i < N; ++i)
      if (Keeps(fields[i]))
        return true;
    return false;
  }

 private:
  TDataSetState state_;
};

// A second cursor over the rows in the same order (record numbers agree).
void CloneInOrder(TClientDataSet& clone, TClientDataSet* rows);

// The lists' grids stop updating while an automatic run walks them and
// resume on every way out; Resume lets the user see them before a
// question, Hold stops them again.
class THeldGrids {
 public:
  explicit THeldGrids(std::vector<TDataSet*> dataSets);
  ~THeldGrids();
  THeldGrids(const THeldGrids&) = delete;
  THeldGrids& operator=(const THeldGrids&) = delete;
  void Hold();
  void Resume();

 private:
  std::vector<TDataSet*> dataSets_;
  bool held_ = false;
};

}  // namespace reconui
