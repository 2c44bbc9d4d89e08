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
#include <initializer_list>
#include <memory>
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
  const char* Opens;    // the classes its show routine opens, ", " between
  int ItemKind;         // the kind number its handler passes; -1 none
  int Facility;         // what its show routine requires; 0 none
  int Facility2;        // a second one, tested by case; 0 none
  int TreeImage = -1;   // the image a reused screen opens with; -1 none
};

const std::vector<TMainCommandRow>& MainCommandRows();
// None for a name the table does not hold.
const TMainCommandRow* FindMainCommandRow(const QString& name);

using TMainCommand = std::function<void()>;
// A later registration under the same name replaces the earlier one.
void RegisterMainCommand(const QString& name, TMainCommand handler);
void UnregisterMainCommand(const QString& name);
// None when no module registered the name.
const TMainCommand* FindMainCommand(const QString& name);

// The handler patterns a module registers its items with. A plain show is
// RegisterMainCommand with the show routine itself; commands under the cursor
// go through the main window's active-frame messages.

class TParentForm;
struct TClassInfo;

// Reuse first: brings the form's open frame of the class forward, else runs
// `show`. Without a form it always shows.
void RegisterReuseFirst(const QString& name, TParentForm* form, const TClassInfo* frameClass,
                        std::function<void()> show);
// The same, `show` taking the tree image of the item's row.
void RegisterReuseFirst(const QString& name, TParentForm* form, const TClassInfo* frameClass,
                        std::function<void(int treeImage)> show);

// Kind by sender: one handler serves several items, each passing the kind
// number of its row. An item whose row names no kind aborts silently.
void RegisterKindBySender(std::initializer_list<const char*> names, std::function<void(int kind)> show);

// Select then open: makes the selection parameters, shows the selection
// dialog and, when it is confirmed, opens the chosen document. The
// parameters are freed on every path; a cancelled selection opens nothing.
template <class TParams>
void SelectThenOpen(const std::function<std::unique_ptr<TParams>()>& makeParams,
                    const std::function<bool(TParams&)>& select, const std::function<void(TParams&)>& open) {
  std::unique_ptr<TParams> params = makeParams();
  if (select(*params))
    open(*params);
}

// Export and import: the item's manager asks for its file and what goes in
// it (`bool ShowDialog()`), then writes or reads it (`void Run()`). The
// facility of the item's row is required first (the refusal shown, then a
// silent abort); the manager is freed on every path.
void RequireCommandFacility(const QString& name);
template <class TMngr>
void RegisterManagerCommand(const QString& name, std::function<std::unique_ptr<TMngr>()> make) {
  RegisterMainCommand(name, [name, make = std::move(make)] {
    RequireCommandFacility(name);
    std::unique_ptr<TMngr> mngr = make();
    if (mngr->ShowDialog())
      mngr->Run();
  });
}

// The definition dialogs of a screen or report kind are registered by kind
// in DefKinds.h.
