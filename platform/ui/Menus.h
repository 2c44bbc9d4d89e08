// Menus: menu items in a tree (caption, Tag, short cut, check marks and
// radio groups, images, sub-menus whose OnClick runs as they open, an
// action to follow), main menus a form shows and swaps, and popup menus
// with their OnPopup handler.
#pragma once

#include "platform/ui/ActnList.h"
#include "platform/ui/Controls.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TMenu;
class TImageList;
class TCustomForm;

class TMenuItem : public TComponent, public TActionClient {
  VIVUR_CLASS(TMenuItem)
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;
  void BeforeDestruction() override;

  // "-" makes a separator.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  // Checked radio items of one group in one sub-menu exclude each other.
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  // Clicking toggles Checked.
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v) { autoCheck_ = v; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  QString Hint() const { return hint_; }
  void SetHint(const QString& v);
  TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* a);
  bool IsLine() const { return caption_ == QLatin1String("-"); }

  int Count() const { return int(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(size_t(i)); }
  TMenuItem* Parent() const { return parent_; }
  TMenu* GetParentMenu() const;
  int IndexOf(const TMenuItem* item) const;
  int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  // Frees the item at `index`.
  void Delete(int index);
  // Frees every sub-item.
  void Clear();
  // A sub-item by caption, without regard to '&' and case.
  TMenuItem* Find(const QString& caption) const;

  // Runs the item: its action, or AutoCheck and OnClick.
  virtual void Click();
  TNotifyEvent OnClick;

  // The Qt side: the action placed in the parent menu (a sub-menu's own
  // action when the item has sub-items) and the sub-menu.
  QAction* QtAction() const;
  QMenu* QtMenu() const { return menu_; }

  void ActionChanged(TBasicAction* action) override;
  void ActionFreed(TBasicAction* action) override;
  void Notification(TComponent* c, TOperation op) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetParentComponent(TComponent* parent) override;

 private:
  friend class TMenu;
  void Apply();
  void RebuildMenu();
  void ChildrenChanged();
  void UncheckSiblings();
  TMenu* menuOwner_ = nullptr;  // set on a menu's root item
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  QAction* action_q_;
  QMenu* menu_ = nullptr;
  QString caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool default_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  bool autoCheck_ = false;
  TShortCut shortCut_ = 0;
  int imageIndex_ = -1;
  QString hint_;
  TBasicAction* action_ = nullptr;
};

class TMenu : public TComponent {
  VIVUR_CLASS(TMenu)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  void BeforeDestruction() override;
  TMenuItem* Items() const { return items_; }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* v);
  // The item whose short cut this is, searched through every level.
  TMenuItem* FindItemByShortCut(TShortCut s) const;
  // Runs the enabled item of the short cut; false when there is none.
  virtual bool IsShortCut(TShortCut s);
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Notification(TComponent* c, TOperation op) override;
  // Sub-items changed (the main menu rebuilds its bar).
  virtual void MenuChanged() {}

 private:
  friend class TMenuItem;
  TMenuItem* items_;
  TImageList* images_ = nullptr;
};

class TMainMenu : public TMenu {
  VIVUR_CLASS(TMainMenu)
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;
  // The bar showing the top-level items; shown by the form it is set on.
  QMenuBar* MenuBar() const { return bar_; }
  void MenuChanged() override;

 private:
  QMenuBar* bar_;
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
  VIVUR_CLASS(TPopupMenu)
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;
  // Shows the menu at a screen point (OnPopup first); returns once it closed.
  virtual void Popup(int x, int y);
  // The control it was shown for.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool v) { autoPopup_ = v; }
  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment v) { alignment_ = v; }
  // Runs OnPopup and the sub-menus' update, as just before showing.
  void DoPopup();
  TNotifyEvent OnPopup;

 private:
  TComponent* popupComponent_ = nullptr;
  bool autoPopup_ = true;
  TPopupAlignment alignment_ = paLeft;
};

// The short cuts of the form's main menu (its Menu property) put on the
// form's window, for keys that reach no control of ours; null takes them off.
void TakeMenuShortCuts(TCustomForm* form, TMainMenu* menu);

const TEnumInfo& PopupAlignmentInfo();
