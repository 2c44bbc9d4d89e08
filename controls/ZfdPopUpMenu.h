// Context menus that repeat a screen's tool bars: one item per visible tool
// button (drop-down buttons with their menus as sub-items). The items keep
// no state of their own: each time the menu pops up they copy caption, short
// cut, image and states from what they mirror, and a click is passed on.
// Made in code at run time, never stored.
#pragma once

#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"

class TZfdMenuItem : public TMenuItem {
  VIVUR_CLASS(TZfdMenuItem)
 public:
  explicit TZfdMenuItem(TComponent* owner) : TMenuItem(owner) {}
  // Takes the state of the mirrored object, then updates the sub-items.
  virtual void Update();

 protected:
  void UpdateSubItems();
};

class TZfdToolBtnBasedMenuItem : public TZfdMenuItem {
  VIVUR_CLASS(TZfdToolBtnBasedMenuItem)
 public:
  TZfdToolBtnBasedMenuItem(TComponent* owner, TToolButton* button);
  explicit TZfdToolBtnBasedMenuItem(TComponent* owner) : TZfdToolBtnBasedMenuItem(owner, nullptr) {}
  TToolButton* ToolButton() const { return button_; }
  void Update() override;
  void Click() override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  TToolButton* button_;
};

class TZfdMenuItemBasedMenuItem : public TZfdMenuItem {
  VIVUR_CLASS(TZfdMenuItemBasedMenuItem)
 public:
  TZfdMenuItemBasedMenuItem(TComponent* owner, TMenuItem* mirrored);
  explicit TZfdMenuItemBasedMenuItem(TComponent* owner) : TZfdMenuItemBasedMenuItem(owner, nullptr) {}
  TMenuItem* MenuItem() const { return mirrored_; }
  void Update() override;
  void Click() override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  TMenuItem* mirrored_;
};

class TZfdPopUpMenu : public TPopupMenu {
  VIVUR_CLASS(TZfdPopUpMenu)
 public:
  explicit TZfdPopUpMenu(TComponent* owner) : TPopupMenu(owner) {}

  // Appends an item for every visible tool button of the bar, after a
  // separator when the menu has items already.
  void AddToolBarButtons(TToolBar* toolBar);
  TZfdToolBtnBasedMenuItem* FindButtonItem(TToolButton* button) const;
  void UpdateItems();
  void Popup(int x, int y) override;
  bool IsShortCut(TShortCut s) override;

  // Run-time switches: whether the menu may open, and whether its short
  // cuts are answered.
  bool PopupAllowed = true;
  bool ShortCutsSuppressed = false;
};

// The caption and short cut a tool button's hint gives its menu item:
// "Save (Ctrl+S)" is "Save " with Ctrl+S, "(+)" and "(-)" the number pad's
// plus and minus; a hint without a short cut is the caption as it stands.
void ZfdHintToCaption(const QString& hint, QString& caption, TShortCut& shortCut);
