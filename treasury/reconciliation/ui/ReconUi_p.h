// What the reconciliation's screens share in building themselves: a tool
// button or menu item made in code with its handler, and the money text of
// a summary. Private to this folder.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/Literal.h"

#include <QString>
#include <functional>

class TComponent;
class TMenuItem;
class TPopupMenu;
class TToolBar;
class TToolButton;

namespace reconui {

// A button at the end of the bar (none without a bar).
TToolButton* AddButton(TComponent* owner, TToolBar* bar, const char* name, const char* hint,
                       std::function<void()> click);
// An item of the menu (or of the item when parent is given).
TMenuItem* AddItem(TComponent* owner, TPopupMenu* menu, TMenuItem* parent, const char* name, const QString& caption,
                   const char* shortCut, std::function<void()> click);
// An amount with the currency's decimals, without the formatter's unit
// separators.
QString MoneyText(Currency value, int decimals);
// The summary of marked rows: "%s %s" after the sums, with the differences'
// tail "  (" parts joined by " - " ")" when there are any.
QString SelectionTail(const QStringList& parts);

}  // namespace reconui
