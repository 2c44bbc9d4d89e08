// The event menus of the main window: six parent items (the event
// worksheet, one person's events, the events list, the aggregated reports,
// the events export and the organisation units' report) each get one item
// per event kind the user may use, in code order. An item opens its menu
// kind's screen for its kind through the opener that screen's module
// registers; a menu kind without an opener gets no items.
//
//   RegisterWTransMenuOpener(wmkList, [](int kindKey) { ShowEvents(kindKey); });
//   TWTransMenuMngr mngr(*app);          // the kinds, read once
//   mngr.Build(mainForm->MenuItem("mi_WTransList"), wmkWorksheet);
#pragma once

#include "platform/ui/Menus.h"

#include <QString>
#include <QVector>
#include <functional>

class TAccCltApp;
class TMainForm;

// The menu kinds, by parent item.
enum TWTransMenuKind : int {
  wmkWorksheet = 0,  // mi_WTransList
  wmkPersonEvents,   // mi_WFixTranses
  wmkList,           // mi_WTransRep
  wmkAggedReport,    // mi_WTRAggedRep
  wmkExport,         // mi_ExpWTransInf
  wmkOrgUnitReport,  // mi_WOUTransRep
  WTransMenuKindCount
};

// The parent item of a menu kind.
const char* WTransMenuParentName(int menuKind);

// What an item of the menu kind opens for its event kind key; a later
// registration replaces the earlier one, an empty one takes it out.
using TWTransMenuOpener = std::function<void(int kindKey)>;
void RegisterWTransMenuOpener(int menuKind, TWTransMenuOpener opener);
const TWTransMenuOpener* FindWTransMenuOpener(int menuKind);

class TWTransMenuItem : public TMenuItem {
  VIVUR_CLASS(TWTransMenuItem)
 public:
  explicit TWTransMenuItem(TComponent* owner) : TMenuItem(owner) {}
  int MenuKind = 0;
  int KindKey = 0;
  void Click() override;
};

class TWTransMenuMngr {
 public:
  struct TKind {
    int Key;
    QString Name;
  };
  // Reads the kinds, leaving out a restricted kind the user was not given.
  explicit TWTransMenuMngr(TAccCltApp& app);
  const QVector<TKind>& Kinds() const { return kinds_; }
  // Replaces the parent's items of the menu kind (and only those) by one
  // per kind; none when the menu kind has no opener.
  void Build(TMenuItem* parent, int menuKind);

 private:
  QVector<TKind> kinds_;
};

// The six menus of the main window built again: with payroll usable, from
// the kinds as they are now; else emptied.
void RebuildWTransMenus(TMainForm& form);
