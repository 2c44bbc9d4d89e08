// The main window's command table and the registries that give commands
// their handlers. The table (MainCommands.inc, generated from
// MainCommands.tsv) names every menu item and toolbar button with its
// caption, short cut and Tag; the modules that own the screens register a
// handler under the item's name. A command with no handler is shown by its
// Tag like any other; chosen, it tells the user its screen is not built yet.
//
//   RegisterMainCommand("mi_AccTree", [] { ShowAccTree(); });
//   if (auto* h = FindMainCommand("mi_AccTree")) (*h)();
#pragma once

#include <QString>
#include <functional>
#include <vector>

enum TMainCommandKind { mcMenuItem, mcNotLoginItem, mcButton, mcSeparator };

struct TMainCommandRow {
  TMainCommandKind Kind;
  int Level;  // menu depth (0: a top group), or the toolbar group bit
  const char* Name;
  const char* Caption;  // a button's hint
  int Tag;
  const char* Keys;     // menu short cut, as text
  const char* Handler;  // a button: the command it runs
};

const std::vector<TMainCommandRow>& MainCommandRows();

using TMainCommand = std::function<void()>;
// A later registration under the same name replaces the earlier one.
void RegisterMainCommand(const QString& name, TMainCommand handler);
void UnregisterMainCommand(const QString& name);
// None when no module registered the name.
const TMainCommand* FindMainCommand(const QString& name);

// The definition dialogs of a screen or report kind are registered by kind
// in DefKinds.h.
