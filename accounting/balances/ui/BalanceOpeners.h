// What the balance window's report list opens: each report family (flat
// reports, trees, code-set reports, the summaries, the prints) registers
// the opener of its items, so the window links none of them. An item whose
// opener is not registered cannot be viewed or printed.
//
//   RegisterBalanceOpener(0, 6, false, [](TBalCenterFrame* w, int kind) { ShowTree4(w); });
//   OpenBalanceItem(window, item, false);   // facilities, then the opener
#pragma once

#include <functional>

class TBalCenterFrame;

// The window and the report kind of the item.
using TBalanceOpener = std::function<void(TBalCenterFrame* window, int kind)>;

// cols8 0 four columns, 1 eight; item the list's item; print false to view.
void RegisterBalanceOpener(int cols8, int item, bool print, TBalanceOpener opener);
void UnregisterBalanceOpener(int cols8, int item, bool print);
const TBalanceOpener* FindBalanceOpener(const TBalCenterFrame* window, int item, bool print);

// The facility an item needs, 0 none (prints need 237 besides).
int BalanceItemFacility(int cols8, int item);

// Checks the rights (237 first for a print, then the item's), then runs the
// item's opener. Without an opener it does nothing.
void OpenBalanceItem(TBalCenterFrame* window, int item, bool print);

// ---- the detail balance window ----
// Its list starts at report kind 1: item i is kind i + 1. The openers are
// registered by kind.
void RegisterDetBalanceOpener(int cols8, int kind, bool print, TBalanceOpener opener);
void UnregisterDetBalanceOpener(int cols8, int kind, bool print);
// The facility a kind needs, 0 none (prints need 237 besides).
int DetBalanceItemFacility(int kind);
