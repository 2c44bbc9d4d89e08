// Actions: commands with a caption, state and handlers that menu items and
// tool buttons take their look from and run when clicked; action lists
// that group them; and the update of every action while the program is
// idle, through which screens keep the enabled and checked states current.
#pragma once

#include "platform/ui/Registry.h"

#include <QKeySequence>
#include <vector>

class TActionList;
class TImageList;
class TBasicAction;

// A key with its modifiers as the platform stores it: the virtual key in
// the low byte and scShift, scCtrl, scAlt above.
using TShortCut = quint16;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut MakeShortCut(quint16 key, bool shift, bool ctrl, bool alt);
QKeySequence ShortCutToKeySequence(TShortCut s);
TShortCut KeySequenceToShortCut(const QKeySequence& k);
// "Ctrl+S", "Shift+F5"; empty for 0.
QString ShortCutToText(TShortCut s);
TShortCut TextToShortCut(const QString& text);

// Whatever shows an action (menu item, tool button) and runs it.
class TActionClient {
 public:
  virtual ~TActionClient() = default;
  // The action's properties changed: take them again.
  virtual void ActionChanged(TBasicAction* action) = 0;
  // The action goes away.
  virtual void ActionFreed(TBasicAction* action) = 0;
};

class TBasicAction : public TComponent {
  VIVUR_CLASS(TBasicAction)
 public:
  explicit TBasicAction(TComponent* owner);
  void BeforeDestruction() override;
  // Runs the action: the list's OnExecute, else the action's own; false
  // when no handler ran.
  virtual bool Execute();
  // Brings the state up to date the same way (OnUpdate).
  virtual bool Update();
  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

  void RegisterClient(TActionClient* c);
  void UnregisterClient(TActionClient* c);
  // Tells the clients to take the action's look again.
  void Changed();

 private:
  std::vector<TActionClient*> clients_;
};

class TAction : public TBasicAction {
  VIVUR_CLASS(TAction)
 public:
  explicit TAction(TComponent* owner);
  ~TAction() override;
  void BeforeDestruction() override;

  TActionList* ActionList() const { return actionList_; }
  void SetActionList(TActionList* list);
  QString Category() const { return category_; }
  void SetCategory(const QString& v) { category_ = v; }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  QString Hint() const { return hint_; }
  void SetHint(const QString& v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v);
  // Checking one action of a group above 0 unchecks the others of its list.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  // Executing toggles Checked.
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v) { autoCheck_ = v; }
  // An action nobody handles (no OnExecute, no update handler) is disabled.
  bool DisableIfNoHandler() const { return disableIfNoHandler_; }
  void SetDisableIfNoHandler(bool v) { disableIfNoHandler_ = v; }

  bool Execute() override;
  bool Update() override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return actionList_ != nullptr; }
  void SetParentComponent(TComponent* parent) override;

 private:
  TActionList* actionList_ = nullptr;
  QString category_;
  QString caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  QString hint_;
  int imageIndex_ = -1;
  TShortCut shortCut_ = 0;
  int groupIndex_ = 0;
  bool autoCheck_ = false;
  bool disableIfNoHandler_ = true;
};

using TActionEvent = Event<void(TBasicAction* Action, bool& Handled)>;
enum TActionListState { asNormal, asSuspended, asSuspendedEnabled };

class TActionList : public TComponent {
  VIVUR_CLASS(TActionList)
 public:
  explicit TActionList(TComponent* owner);
  ~TActionList() override;
  void BeforeDestruction() override;
  int ActionCount() const { return int(actions_.size()); }
  TAction* Actions(int i) const { return actions_.at(size_t(i)); }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* v);
  TActionListState State() const { return state_; }
  void SetState(TActionListState v);
  // Runs every action's update (what idle time does).
  void UpdateActions();

  TActionEvent OnExecute;
  TActionEvent OnUpdate;
  TNotifyEvent OnChange;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  friend class TAction;
  void AddAction(TAction* a);
  void RemoveAction(TAction* a);
  std::vector<TAction*> actions_;
  TImageList* images_ = nullptr;
  TActionListState state_ = asNormal;
};

// Points a client's action reference (`slot`) at `action`: the client
// leaves the old action, joins the new one and takes its look.
void LinkAction(TComponent* owner, TActionClient* client, TBasicAction*& slot, TBasicAction* action);

// Updates the actions of every action list, and of every action shown by
// a client, now. The program does it whenever its event loop falls idle
// (installed with the first action list).
void UpdateActions();
// Installs that idle-time update now (for controls that refresh on it).
void InstallIdleActionUpdate();
