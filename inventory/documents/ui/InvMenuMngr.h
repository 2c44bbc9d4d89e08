// The main window's entries per sheet kind: under "برگههاي انبار جديد" and
// "برگههاي انبار موجود" one entry per receipt or issue kind placed in the
// menu (position 0 directly in the item, above its "other kinds" sub-menu;
// position 1 inside that sub-menu), and the same for request kinds under
// the two request items. A new entry opens a new sheet of its kind, an
// existing one the sheet picker on the kind's last sheet.
//
//   TInvMenuMngr::BuildKindMenus(main->MenuItem("mi_InvArts"), main->MenuItem("mi_InvRcvArt_Other"), false, 0);
//   RebuildInvKindMenus(*main);   // the six builds, after login and a change of kinds
//
// The request editor and picker belong to the request module, which
// registers them (SetInvPreArtMenuOpener); until it does, the request menus
// get no entries, as a sheet class gets none until its editor is in the
// program.
#pragma once

#include "platform/ui/Menus.h"

#include <functional>

class TMainForm;

// The families of sheets the entries open.
enum : int { imfReceipts = 0, imfIssues = 1, imfRequests = 2 };

class TInvMenuItem : public TMenuItem {
  VIVUR_CLASS(TInvMenuItem)
 public:
  explicit TInvMenuItem(TComponent* owner) : TMenuItem(owner) {}
  int Family = 0;
  int KindKey = 0;
  bool New = false;
  void Click() override;
};

class TInvMenuMngr {
 public:
  // Takes the entries an earlier build made for the family and flag out of
  // both items (no other item), then adds one per kind of position 0 or 1
  // in code order.
  static void BuildKindMenus(TMenuItem* mainItem, TMenuItem* otherItem, bool isNew, int family);
  // Only the taking out.
  static void RemoveKindMenus(TMenuItem* mainItem, TMenuItem* otherItem, bool isNew, int family);

 private:
  TInvMenuMngr(TMenuItem* mainItem, TMenuItem* otherItem, bool isNew, int family);
  void add(int key, const QString& name, int position);
  TMenuItem* mainItem_;
  TMenuItem* otherItem_;
  bool new_;
  int family_;
  int mainPos_ = 0, otherPos_ = 0;
};

// What a request entry opens for its kind key: a new request sheet, or the
// request picker "انتخاب برگه درخواست" and then the chosen sheet. An empty
// opener takes the registration away.
using TInvPreArtMenuOpener = std::function<void(int kindKey)>;
void SetInvPreArtMenuOpener(bool isNew, TInvPreArtMenuOpener opener);

// The four sheet-kind builds and the two request-kind builds of the main
// window; logged out, the entries are taken away.
void RebuildInvKindMenus(TMainForm& form);
void RebuildInvPreKindMenus(TMainForm& form);
// The existing-sheet command of a kind: the picker on its last sheet of
// the current year, then the sheet in its class's editor.
void SelectAndOpenInvArt(int kindKey);
// The kinds of a class from the kind picker, then SelectAndOpenInvArt.
void SelectAndOpenInvArtOfPickedKind(int cls);
// The existing-sheet commands by class, the menus' rebuild after login and
// after the kinds change.
void RegisterInvMenuCommands(TMainForm* form);
