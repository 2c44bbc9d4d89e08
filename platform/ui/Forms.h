// Forms, frames and data modules: the roots that screens, dialogs and
// definition modules are built on. A form is a top-level window whose
// Width and Height include the platform's window frame; a frame is an
// embeddable container (a root of its own, or "inline" in a form). Built-in
// ones read their DFM resources with handlers and fields bound by name.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/DesignerHook.h"

#include <QStringList>
#include <QWidget>
#include <optional>
#include <set>
#include <unordered_map>

class QCloseEvent;
class QShowEvent;
class QHideEvent;
class QEventLoop;
class QScrollBar;
class QWheelEvent;
class TMainMenu;

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = quint32;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStateFlag { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = quint32;
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;
const TIdentMap& ModalResultIdents();

using TCloseEvent = Event<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = Event<void(TObject* Sender, bool& CanClose)>;

// The base of forms, frames and scroll boxes. AutoScroll decides how a
// form stores its size (frame size with it, client size without).
// Forms and frames scroll their children themselves: with AutoScroll at run
// time, bars show where the children reach beyond the client area; a
// control whose children fit keeps its layout. Children keep their Left and
// Top: scrolling moves the widgets. Aligned children follow the client area
// and never need a bar. Right to left (BiDiMode bdRightToLeft or
// bdRightToLeftNoAlign) the vertical bar stands on the left and the client
// area starts beside it. A scroll box scrolls through its Qt scroll area.
class TScrollingWinControl : public TWinControl {
  VIVUR_CLASS(TScrollingWinControl)
 public:
  using TWinControl::TWinControl;
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool v) {
    autoScroll_ = v;
    AutoScrollChanged();
  }

  void UpdateScrollRange();
  void ScrollTo(int x, int y);
  int ScrollX() const { return scrollX_; }
  int ScrollY() const { return scrollY_; }
  bool HorzScrollShown() const { return hShown_; }
  bool VertScrollShown() const { return vShown_; }
  void ChildBoundsChanged(TControl* child) override {
    NoteReach(child);
    UpdateScrollRange();
  }
  void ChildReachChanged(TControl* child) override { NoteReach(child); }
  void Loaded() override;

 protected:
  virtual void AutoScrollChanged() { UpdateScrollRange(); }
  // The client area before any bar, in the widget's coordinates; only
  // controls that scroll their children themselves answer one.
  virtual std::optional<QRect> ScrollViewport() const { return std::nullopt; }
  // The client rectangle less the bars shown.
  QRect ScrolledClientRect(QRect r) const;
  // Where the client area's origin lies in the widget: past a left bar,
  // less the scrolled distance.
  QPoint ScrollOffset() const;
  // Scrolls by a wheel turn; false when there is nothing to scroll.
  bool ScrollByWheel(QWheelEvent* e);
  void Resized() override;
  void ApplyBiDiMode() override;
  bool autoScroll_ = true;

 private:
  bool BarOnLeft() const { return vShown_ && UseRightToLeftScrollBar(); }
  // Where the children that scroll (shown, not aligned) reach: each one's
  // right and bottom edge, kept as they change, so that a child's change
  // updates the bars without walking all the others.
  void NoteReach(const TControl* child);
  std::unordered_map<const TControl*, QPoint> reach_;
  std::multiset<int> rights_, bottoms_;
  QScrollBar* hbar_ = nullptr;
  QScrollBar* vbar_ = nullptr;
  int scrollX_ = 0, scrollY_ = 0;
  bool hShown_ = false, vShown_ = false, updating_ = false;
  QPoint appliedOffset_;
};

// Resources of built-in roots: the DFM text of each class level, the base
// class's first; every one read with the handlers bound by name.
class TDfmResourceHolder {
 public:
  virtual ~TDfmResourceHolder() = default;
  virtual QStringList DfmResources() const { return {}; }
};

class TCustomForm : public TWidgetControl<QWidget, TScrollingWinControl>, public TDfmResourceHolder {
  VIVUR_CLASS(TCustomForm)
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  void Show();
  void Hide();
  TModalResult ShowModal();
  void Close();
  bool CloseQuery();
  // Frees the form once the events of the moment are handled.
  void Release();
  void BringToFront();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v);
  TFormState FormState() const { return formState_; }
  bool Active() const;

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons v);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle v);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition v) { position_ = v; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState v);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  // The main menu: its bar shows above the client area (the window keeps
  // its size) and its short cuts work on the form; null takes it off.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);
  bool Scaled() const { return scaled_; }
  void SetScaled(bool v) { scaled_ = v; }
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int v) { pixelsPerInch_ = v; }
  int TextHeight() const { return textHeight_; }

  QRect ClientRect() const override;
  QPoint ClientOffset() const override;
  void SetClientWidth(int v) override;
  void SetClientHeight(int v) override;
  QString GetText() const override;
  void SetText(const QString& v) override;
  void SetVisible(bool v) override;
  void DefineProperties(TFiler& filer) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;

  // The designer that takes the form over (null: none). While one is set,
  // the events of every control on the form in the design state go to it
  // first; it is told of removals and renames.
  TDesignerHook* Designer() const { return designer_; }
  void SetDesigner(TDesignerHook* hook);
  void ValidateRename(TComponent* c, const QString& curName, const QString& newName) override;

  // The frame size the window adds around the client area for this border
  // style (the platform's classic metrics).
  QSize FrameExtent() const;
  // Called by controls as they take the focus: the controls the focus
  // leaves exit, innermost first, and those it comes into enter, outermost
  // first, up to the one that holds both. Descendants that track the focus
  // extend it.
  virtual void FocusChanged(TWinControl* c);
  // Runs the enabled menu item or action of the short cut (the form's main
  // menu, then its action lists); false when there is none. Descendants may
  // take further keys here, before the focused control sees them.
  virtual bool IsShortCut(quint16 shortCut);
  bool HasShortCut(quint16 shortCut) const;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  static const TClassInfo& PropertyPool();

 protected:
  void ApplyGeometry() override;
  void ApplyVisible() override;
  void WidgetResized(QResizeEvent* e);
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool event(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  std::optional<QRect> ScrollViewport() const override;
  void ApplyWindowFlags();
  virtual void DoClose(TCloseAction& action);
  virtual void DoShow();
  virtual void DoHide();

 private:
  void ReadResources();
  void PlaceOnScreen();
  TModalResult modalResult_ = mrNone;
  TFormState formState_ = 0;
  TBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  bool keyPreview_ = false;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focused_ = nullptr;  // the control that last took the focus
  TMainMenu* menu_ = nullptr;
  int MenuHeight() const;
  void PlaceMenuBar();
  // The client area below the menu bar, bars included, in the widget.
  QRect WindowClientRect() const;
  int borderWidth_ = 0;
  bool scaled_ = true;
  bool oldCreateOrder_ = false;
  int pixelsPerInch_ = 96;
  int textHeight_ = 13;
  bool closing_ = false;
  bool placed_ = false;
  QEventLoop* modalLoop_ = nullptr;
  TDesignerHook* designer_ = nullptr;
  QObject* designFilter_ = nullptr;
};

class TForm : public TCustomForm {
  VIVUR_CLASS(TForm)
 public:
  using TCustomForm::TCustomForm;
};

class TFrame : public TWidgetControl<QWidget, TScrollingWinControl>, public TDfmResourceHolder {
  VIVUR_CLASS(TFrame)
 public:
  explicit TFrame(TComponent* owner);
  ~TFrame() override;
  void AfterConstruction() override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  static const TClassInfo& PropertyPool();

  QRect ClientRect() const override;
  QPoint ClientOffset() const override { return ScrollOffset(); }

 protected:
  std::optional<QRect> ScrollViewport() const override;
  void wheelEvent(QWheelEvent* e) override;
};

class TDataModule : public TComponent, public TDfmResourceHolder {
  VIVUR_CLASS(TDataModule)
 public:
  explicit TDataModule(TComponent* owner);
  ~TDataModule() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void DefineProperties(TFiler& filer) override;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  bool OldCreateOrder = false;
  int DesignLeft = 0, DesignTop = 0, DesignWidth = 0, DesignHeight = 0;
};

// The DFM text of a resource compiled into the program (a Qt resource path
// such as ":/forms/TMainForm.dfm", UTF-8); raises EInOutError if missing.
QString DfmResourceText(const QString& path);

// Reads `text` into `root` with handlers and member fields bound by name
// (built-in resources; stored user text goes through the tolerant reader).
void ReadDfmResource(TComponent* root, const QString& text);

// Frees the control once the events of the moment are handled (the
// platform's release message): a form or frame may ask for it from its own
// handlers. Nothing happens if it was freed meanwhile.
void ReleaseControl(TControl* c);

// The screen: open forms, its resolution and the program-wide cursor.
namespace Screen {
int PixelsPerInch();
void SetPixelsPerInch(int ppi);  // tests and scaled displays
std::vector<TCustomForm*> Forms();
TCustomForm* ActiveForm();
int Cursor();
// crDefault gives the controls their own cursors back (crHourGlass while busy).
void SetCursor(int cursor);
}  // namespace Screen

// Runs pending events (the platform's Application.ProcessMessages).
void ProcessMessages();

// Runs `fn` on the user-interface thread and waits for it (a worker
// thread's synchronisation); on that thread it simply runs. An exception
// of `fn` is raised again in the caller. The user-interface thread must go on
// handling events while it waits for such a worker.
void Synchronize(const std::function<void()>& fn);
