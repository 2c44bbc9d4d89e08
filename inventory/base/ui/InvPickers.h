// The pickers the inventory definitions open but other screens own: the
// goods tree and its searches by name and bar code, the centre tree, the
// sales posting patterns, the sales calculation groups and the batch list.
// Each screen registers its opener when it is built; until one is, the
// field's ellipsis does nothing and a typed code is only checked.
//
//   InvPickers::Register(InvPickers::TKind::Goods, [](int, QString& code, int& key) { ... });
//   QString code = edit->GetCode();
//   int key = 0;
//   if (InvPickers::Pick(InvPickers::TKind::Goods, 0, code, key)) ...
#pragma once

#include <QString>
#include <functional>

namespace InvPickers {

enum class TKind { Goods, GoodsByName, GoodsByBarCode, Centre, SalesFinPat, SalesCalcGroup, Batch, Count };

// mode: the search column of the name search (0 name, 1 other name, 2 part
// number, 3 description, 4 other description); 0 elsewhere. text in: what
// was typed; out with key: the chosen row's code (bar code for that search).
using TOpener = std::function<bool(int mode, QString& text, int& key)>;

// Replaces the kind's opener (an empty one takes it away).
void Register(TKind kind, TOpener opener);
bool IsRegistered(TKind kind);
// False when none is registered or the user cancels; text and key are then
// left as they were.
bool Pick(TKind kind, int mode, QString& text, int& key);

}  // namespace InvPickers
