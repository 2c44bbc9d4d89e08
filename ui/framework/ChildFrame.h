// The screen frame every screen derives from, the window that hosts one
// floating or modal frame, and the helpers that find the frames around a
// control.
//
// A frame is docked in the main window (TParentForm) one at a time, floats
// in its own TFloatChildForm, or runs modal in one. Frames form a tree by
// ParentFrame: floating a frame floats its subtree, docking one docks its
// parent chain first, closing asks the subtree. DoCreate runs once, in the
// construction (CreateMode 1), just after it (0) or when the owner releases
// it (2, RunDeferredCreate); DoDestroy runs exactly once for every DoCreate
// that ran, whatever the mode.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>
#include <memory>

class TFloatChildForm;
class TFormSpec;
class TImage;
class TNoScalePanel;
class TParentForm;
class TSpeedButton;
class TTreeNode;

inline constexpr char SNoParentFormToDock[] = "No ParentForm to Dock to!";
inline constexpr char SParentFrameNotVisible[] = "ParentFrame is not visible.";
inline constexpr char SCannotMakeVisibleModal[] = "Cannot make a visible window modal";
inline constexpr char SSubPageCannotFloat[] = "يكي از صفحات فرعي اين صفحه قابل تبديل به \"پنجره\" نيست.";
inline constexpr char SParentCannotDock[] = "پنجره اصلي مربوط به اين پنجره قابل تبديل به \"صفحه\" نيست.";

// Class of a frame for the host's searches (exact class, as a screen kind).
using TFrameClass = const TClassInfo*;

class TChildFrame : public TFrame {
  VIVUR_CLASS(TChildFrame)
 public:
  TChildFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex);
  ~TChildFrame() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  QStringList DfmResources() const override;

  TNoScalePanel* pnl_Top = nullptr;
  TSpeedButton* btn_Close = nullptr;
  TSpeedButton* btn_FloatDock = nullptr;
  TSpeedButton* btn_StayOnTop = nullptr;
  TSpeedButton* btn_Home = nullptr;
  TImage* img_Icon = nullptr;
  TFormSpec* FloatFormSpec = nullptr;
  // Floating, the frame stands as a dialog over the main window.
  void FloatAsDialog();

  TParentForm* ParentForm = nullptr;
  TChildFrame* ParentFrame = nullptr;
  TWinControl* StartControl = nullptr;
  TTreeNode* FrameNode = nullptr;
  bool HandlesKeys = false;
  bool InCloseQuery = false;
  bool KeepStartControl = false;
  int ImageIndex = 0;
  // 0: DoCreate after construction, 1: during it, 2: deferred.
  int CreateMode = 0;
  bool Floating = false;
  bool Shown = false;
  bool Fixed = false;
  bool NoScale = false;

  QString Caption() const;
  void SetCaption(const QString& text);
  // Runs the deferred creation step of a CreateMode 2 frame (once).
  void RunDeferredCreate();
  bool CreateDone() const { return createDone_; }

  // ---- virtual operations ----
  virtual void SetFloatButtons(bool floating);
  virtual void DoCreate() {}
  virtual void DoDestroy() {}
  virtual void FrameShown() {}
  virtual void FrameHidden() {}
  // True when the control is a button and so not taken as StartControl.
  virtual bool SetFocusControl(TWinControl* control);
  virtual void Release();
  virtual bool CloseQuery(bool onlySelf);
  virtual bool CanClose() { return true; }
  virtual void GetCloseAction(TCloseAction& action) { action = caHide; }
  virtual void Dock();
  virtual void Float();
  virtual TModalResult ShowModalFrame();
  virtual void HideFrame();
  virtual TFloatChildForm* CreateFloatForm();
  virtual void ShowHasChildFrames();
  virtual void ShowNoChildFrames();
  virtual void AssignFormLook(TCustomForm* form);
  virtual void AssignLookToForm(TCustomForm* form);
  virtual void FocusStartControl(TCustomForm* form);
  virtual bool IsSameFrame(TFrameClass frameClass, const QVariant& params) const;
  virtual void FrameKeyDown(quint16& key, TShiftState shift) {}
  virtual void Activate();
  virtual void Deactivate();
  virtual bool CanAcceptDrag(TObject* dragObject) { return false; }
  virtual bool CanBeginDrag(TObject* dragObject) { return true; }

  void SetFloating(bool value);
  // Space kept free inside the frame's edges (a designed form's border).
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  QRect ClientRect() const override;
  TFormState GetHostFormState() const;
  TModalResult GetModalResult() const;
  void SetModalResult(TModalResult value);
  void RevealControl(TControl* control);

  void btn_CloseClick(TObject* Sender);
  void btn_FloatDockClick(TObject* Sender);
  void btn_StayOnTopClick(TObject* Sender);
  void btn_HomeClick(TObject* Sender);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  TFloatChildForm* HostWindow() const;
  bool CanFloatNow() const;
  bool CanDockNow() const;
  void CloseChildrenSilently();
  bool createDone_ = false;
  bool destroyDone_ = false;
  int borderWidth_ = 0;
};

// The window of one floating or modal frame.
class TFloatChildForm : public TForm {
  VIVUR_CLASS(TFloatChildForm)
 public:
  TFloatChildForm(TComponent* owner, TChildFrame* frame);
  ~TFloatChildForm() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TChildFrame* Frame = nullptr;
  TParentForm* ParentForm = nullptr;
  bool Closing = false;

  virtual void CaptionChanged();
  virtual bool CloseQueryAll();
  // The frame leaves the window; the window goes unless it is closing.
  void Detach();

  void FormActivate(TObject* Sender);
  void FormDeactivate(TObject* Sender);
  void FocusChanged(TWinControl* c) override;
  bool IsShortCut(quint16 shortCut) override;

 protected:
  void DoShow() override;
  void DoClose(TCloseAction& action) override;
  void changeEvent(QEvent* e) override;

 private:
  void FormCloseQuery(TObject* Sender, bool& canClose);
  TChildFrame* pendingFrame_;
};

// A row dragged from a screen onto another open screen: Kind names what
// is dragged (chosen by the screen), Value a number it carries (-1: none).
// Made on a control, it becomes that control's drag object: its maker keeps
// it and frees it, and it is handed out at every drag from the control.
// The handlers it sets on the control do nothing once it has gone.
class TOrvaDragControlObject : public TDragObject {
 public:
  TOrvaDragControlObject(int kind, TControl* control, int value, TChildFrame* frame);
  ~TOrvaDragControlObject() override;
  int Kind;
  int Value;
  TChildFrame* Frame;
  TShiftState DragShift = 0;
  virtual void ControlStartDrag(TObject* Sender, TDragObject*& DragObject);

 protected:
  // Shared with the control's handlers: this object, null once it has gone.
  std::shared_ptr<TOrvaDragControlObject*> self_;
};

// The same on a data grid, which also begins the drag itself: only with a
// mouse button held over a data cell of a dataset that has a record, and
// only when the frame (if any) lets the drag begin.
class TOrvaDragDBGridObject : public TOrvaDragControlObject {
 public:
  TOrvaDragDBGridObject(int kind, TControl* control, int value, TChildFrame* frame);
  virtual void GridMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
};

// The hosts' share of the key order: a key no short cut of the host took
// goes to the frame's FrameKeyDown when the host is active, the frame takes
// keys and the focus is nowhere or inside the frame (so never from the
// trees); true when the frame took it (set it to 0).
bool PassKeyToFrame(TCustomForm* host, TChildFrame* frame, quint16 shortCut);
// The innermost frame around a newly focused control remembers it, unless
// it keeps its start control.
void TellFrameOfFocus(TWinControl* control);

// The innermost / outermost frame around a control (null when none).
TChildFrame* FindParentFrame(const TControl* control);
// The main window (the program's one frame host) and its home frame; null
// while there is none.
TParentForm* FindMainParentForm();
TChildFrame* FindHomeFrame();
TChildFrame* FindOuterFrame(const TControl* control);
// True unless the control's form has an active control and both lie in the
// same innermost frame; false when the control has no form.
bool IsFocusOutsideFrame(const TControl* control);
// While the outermost frame around the control runs its close question
// (controls skip their exit checks then).
bool IsFrameClosing(const TControl* control);
