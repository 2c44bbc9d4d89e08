// The form designer's core: a designer takes over one form window, the
// design form, and lets the user select, move, size, insert, delete, align
// and re-order the real controls on it with the mouse and the keyboard,
// while the controls stay in the design state and never see those events.
//
//   TDesigner       the form's designer hook (platform/ui/DesignerHook.h):
//                   every paint, key and mouse event of a designed control
//                   comes here first.
//   TBaseDesigner   the working designer: selection, grab handles, grid,
//                   mouse and key rules, insertion, deletion, align and size.
//                   The screen-part and print-template designers derive from
//                   it and load and save the design as DFM text.
//   TRAFDForm       the design form; it owns its designer: freeing the form
//                   frees the designer, and freeing the designer frees the
//                   form it still holds.
//   TGrabHandle     one of the eight sizing handles of a single selection.
//
// Designers are made with NewDesigner<T>(...), which runs the virtual steps
// of creation (the design form, the popup menu) once the object is whole.
// Everything here runs on the user-interface thread; there is no undo.
// Selection marks and the rubber band are drawn on a layer over the design
// form's controls, so that painting a control never erases them and erasing
// them repaints only where they were.
#pragma once

#include "platform/ui/DfmText.h"
#include "platform/ui/Forms.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPaintEvent;
class TBaseDefDlg;
class TBaseDesigner;
class TCanvas;
class TPopupMenu;
class TRAFDForm;

// Messages of the design form.
constexpr unsigned WM_DESIGNER_DRAWSELECTION = WM_USER + 1;  // WParam 1: show the marks

// Texts of the designer.
inline constexpr char SDsgnCannotInsertInCtrlGrid[] = "درج اين مولفه در \"شبه جدول\" ميسر نيست.";
inline constexpr char SDsgnTwoGridsInOneArea[] = "تعريف دو \"جدول\" در يك ناحيه ميسر نيست.";
inline constexpr char SDsgnCannotDeleteInherited[] =
    "اجزايي كه در اين فرم تعريف نشدهاند (به ارث رسيدهاند) قابل حذف نيستند.";
inline constexpr char SDsgnBringToFront[] = "انتقال مولفه به برروي سايرين";
inline constexpr char SDsgnSendToBack[] = "انتقال مولفه به زير سايرين";

// The selected components in the order the user selected them; the first
// is the reference of the align, same-size and same-container rules.
class TSelection {
 public:
  int Count() const { return int(items_.size()); }
  TComponent* Items(int i) const { return items_.at(size_t(i)); }
  TComponent* First() const { return items_.empty() ? nullptr : items_.front(); }
  int IndexOf(const TComponent* c) const;
  bool Contains(const TComponent* c) const { return IndexOf(c) >= 0; }
  void Add(TComponent* c);
  void Remove(const TComponent* c);
  void Delete(int i);
  void Clear();
  const std::vector<TComponent*>& List() const { return items_; }
  // The items as controls, in the same order (null for a component that
  // is no control): the selection's moves and marks walk these.
  const std::vector<TControl*>& Controls() const { return controls_; }

 private:
  std::vector<TComponent*> items_;
  std::vector<TControl*> controls_;
};

// A sizing handle: a black 5 x 5 window on the design form's window,
// never a child control of anything designed.
class TGrabHandle : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TGrabHandle)
 public:
  TGrabHandle(TBaseDesigner* designer, int position);
  // 0..7: left, top, right, bottom middles, then the corners clockwise from
  // the top left. Setting it sets the sizing cursor of the place.
  int Position() const { return position_; }
  void SetPosition(int v);
  TBaseDesigner* Designer() const { return designer_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  TBaseDesigner* designer_;
  int position_ = 0;
};

// The designer hook of a form. The hook's seven operations are the first
// seven virtual operations here.
class TDesigner : public TObject, public TDesignerHook {
 public:
  TDesigner() = default;
  TDesigner(const TDesigner&) = delete;
  TDesigner& operator=(const TDesigner&) = delete;

  // The design form (null once it has gone).
  TRAFDForm* Form = nullptr;

  void Modified() override = 0;
  void Notification(TComponent* component, TOperation operation) override = 0;
  bool IsDesignMsg(TControl* sender, QEvent* event) override = 0;
  virtual void PaintGrid(TCanvas& canvas) = 0;
  void ValidateRename(TComponent* component, const QString& curName, const QString& newName) override = 0;
  QString UniqueName(const QString& baseName) override = 0;
  TComponent* GetRoot() override = 0;
};

// Called for the component an InsertAt made, with the caller's target.
using TDesignInsertCallback = std::function<void(TObject* Target, TComponent* Component)>;

// The look the design form takes wherever its Parent* properties are set:
// the look of the screen that will hold the designed part.
struct TDesignHostLook {
  TBiDiMode BiDiMode = bdRightToLeft;
  TColor Color = clBtnFace;
  const TFont* Font = nullptr;  // none: the form keeps its own
  bool Ctl3D = true;
};

class TBaseDesigner : public TDesigner {
 public:
  // `partKind`: the definition part designed (1 master header, 2 detail
  // header, 3 detail, 4 detail footer, 5 master footer; 0 for templates).
  TBaseDesigner(TBaseDefDlg* defDlg, TCustomForm* cmdForm, int partKind = 0, const TDesignHostLook& host = {});
  ~TBaseDesigner() override;
  // The virtual steps of creation: the design form and the popup menu.
  virtual void AfterConstruction();

  TSelection Selection;
  TNotifyEvent OnFormActivate;  // sender: the design form
  TNotifyEvent OnDestroy;
  TNotifyEvent OnModified;
  TNotifyEvent OnSelectionChanged;
  // Screen coordinates of the mouse at the start of the drag step and now.
  QPoint StartPoint, CurrentPoint;
  std::array<TGrabHandle*, 8> GrabHandles{};
  int DragHandle = 0;
  bool Sizing = false;
  std::unique_ptr<TCanvas> Canvas;
  TPopupMenu* PopupMenu = nullptr;
  bool HandlesDetached = false;
  // Fired after every insertion attempt of an armed class.
  TNotifyEvent OnInserted;
  TControl* HitControl = nullptr;
  TControl* ClickedControl = nullptr;
  bool RubberBand = false;
  TControl* BandContainer = nullptr;
  QRect BandRect;  // in BandContainer's client coordinates; see NoBand
  const TClassInfo* InsertClass = nullptr;
  TBiDiMode HostBiDiMode;
  TColor HostColor;
  std::unique_ptr<TFont> HostFont;  // null: none
  bool HostCtl3D;
  int PartKind;
  TBaseDefDlg* DefDlg;
  TCustomForm* CmdForm;
  const QPoint GridStep{8, 8};

  // ---- the hook
  void Modified() override;
  void Notification(TComponent* component, TOperation operation) override;
  bool IsDesignMsg(TControl* sender, QEvent* event) override;
  void PaintGrid(TCanvas& canvas) override;
  void ValidateRename(TComponent* component, const QString& curName, const QString& newName) override;
  QString UniqueName(const QString& baseName) override;
  TComponent* GetRoot() override;
  // ---- what the designers of screens and templates override
  virtual void AdjustInsertPos(TWinControl* container, TControl* control, int& width, int& left);
  virtual QPoint SnapToGrid(QPoint p);
  virtual QString GetDfmText();
  virtual void SetDfmText(const QString& text);
  virtual QString GetFormCaption();
  virtual bool CanSelect(TComponent* component);
  virtual void CheckInsertParent(TWinControl* container);
  virtual void CheckCopy();
  virtual bool IsDesignedControl();
  virtual void PurgeSelection();
  virtual void AlignToGrid();
  virtual void DeleteSelection();

  // ---- what the command window, the tree windows and the editor call
  int SelectionCount() const { return Selection.Count(); }
  // Arms the class the next left press on the form inserts (null disarms).
  void SetInsertClass(const TClassInfo* cls);
  void SetHitControl(TControl* control) { HitControl = control; }
  // Inserts the armed class at (x, y) of HitControl's client area.
  TComponent* InsertAt(int x, int y, bool editIt, const TDesignInsertCallback& callback = {},
                       TObject* callbackTarget = nullptr);
  void SelectOnly(TComponent* item, bool force = false);
  void ClearSelection();
  bool CanFlipChildren();
  void FlipChildren(bool allLevels);
  // Flags: 1 right edges, 2 horizontal centres, 4 left edges, 8 tops,
  // 16 vertical centres, 32 bottoms.
  void AlignSelection(int flags);
  // Modes: 0 unchanged, 1 smallest, 2 largest.
  void MakeSameSize(int widthMode, int heightMode);
  void EditSelected(bool isNew);
  // The component editor on one control (a bound label stands for its
  // owner) with the definition dialog's pages; nothing without a dialog.
  // A new control the user cancels is deleted.
  virtual void EditControl(TControl* control, bool isNew);
  // The clipboard: the selected components of the first one's container
  // go to the clipboard under the designer's format and as DFM text; a
  // paste reads either into the selected container (or the design form)
  // and selects what it read. With several selected nothing is pasted.
  virtual void CopySelection();
  virtual void PasteFromClipboard();
  // The classes a paste may create.
  virtual bool PasteClassAllowed(const TClassInfo& cls);

  // ---- the rules themselves, for the layers above and for tests
  void SelectItem(TComponent* item, bool keepRest);
  void SelectHitControl();
  void KeepSameParent(TControl* control);
  void SelectNext(bool forward);
  void SelectParent();
  void SelectInRect(QRect rect);
  void HideSelection();
  void ShowSelection();
  void DrawSelection(bool show);
  // The design form's posted redraw of the marks.
  void PostedDrawSelection(bool show);
  void MoveSelection(int dx, int dy);
  void SizeSelection(int dw, int dh);
  TComponent* InsertComponent(const TClassInfo& cls, TWinControl* container, int width, int height, int top,
                              int left);
  void DetachHandles();
  // Grab handle presses and the moves and releases that follow them.
  void GrabHandleMouseDown(TGrabHandle* handle, const QPoint& screenPos);
  void MouseMoveTo(const QPoint& screenPos);
  void MouseRelease();
  // True while the design form holds the mouse for a drag or a band.
  bool MouseCaptured() const { return captured_; }

  // The marks of a multiple selection as the layer over the form draws
  // them (the form's client coordinates), and the band.
  const std::vector<QRect>& MarkRects() const { return marks_; }
  void PaintMarks(TCanvas& canvas);
  static const QRect NoBand;

 protected:
  virtual void CreateDesignForm();
  virtual void BuildContextMenu();
  // The message handlers of IsDesignMsg; positions in HitControl's client
  // coordinates.
  virtual void LButtonDown(const QPoint& pos, TShiftState shift, const QPoint& screenPos);
  virtual void LButtonDblClk();
  virtual void RButtonDown(const QPoint& screenPos);
  virtual void KeyDown(int key, TShiftState shift);
  void ApplyDrag();
  void DrawRubberBand(bool finish);
  TComponent* InsertAtPoint(int x, int y);
  void PlaceGrabHandles(TControl* control);
  void ContextMenuClick(TObject* sender);

 private:
  // Shows nextMarks_ in place of the marks shown; both keep their room.
  void CommitMarks();
  bool IsDesignForm(const TComponent* c) const;
  // The client size of the container last asked for.
  struct TContainerSize {
    const TWinControl* control = nullptr;
    QSize size;
  };
  // The held distance for one control: inside its container.
  void HoldDistance(TControl* c, int& dx, int& dy, TContainerSize& container) const;
  bool captured_ = false;
  QEvent::Type claimedType_ = QEvent::None;
  QPoint claimedAt_;
  bool drawPending_ = false;
  bool deleting_ = false;
  std::vector<QRect> marks_, nextMarks_;
  std::vector<QPoint> gridDots_;
  QRect shownBand_;
};

// Makes a designer and runs its creation steps.
template <class T, class... Args>
T* NewDesigner(Args&&... args) {
  auto d = std::make_unique<T>(std::forward<Args>(args)...);
  d->AfterConstruction();
  return d.release();
}

class TRAFDForm : public TForm {
  VIVUR_CLASS(TRAFDForm)
 public:
  explicit TRAFDForm(TComponent* owner);
  void BeforeDestruction() override;

  TBaseDesigner* Designer = nullptr;
  // The editor settings of the form itself (the component editor's).
  QString XMLData;
  // The definition's ParentCtl3D; while designed the form follows the host.
  bool StoredParentCtl3D = false;
  // Off while a design loads or components are deleted: size changes are
  // then no modifications.
  bool Notifications = false;

  // The host look of the attached designer (none without one).
  TColor HostColor() const;
  const TFont* HostFont() const;
  // Shows the host's look while the Parent* flags say the form follows its
  // parent: direction, colour and font are the host's, the flags set.
  void TakeHostLook(const TDesignHostLook& host);
  // Sets the Parent* flags of a loaded part, values untouched.
  void SetFollowsHost(bool biDiMode, bool color, bool font);
  // Shows the host's look where the flags (and StoredParentCtl3D) say the
  // part follows its parent; the flags stay set.
  void TakeHostLookWhereFollowed(const TDesignHostLook& host);
  // The layer the marks and the band are drawn on.
  QWidget* MarkLayer() const { return markLayer_; }
  // Puts the layer and the shown grab handles above the form's controls.
  void RaiseLayers();
  void WndProc(TMessage& message) override;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QWidget* markLayer_ = nullptr;
};

// The clipboard format of designed components (the same name in every run).
const QString& DesignerClipboardFormat();
// The clipboard holds designed components (plain text does not count).
bool ClipboardHasComponents();
// The objects of a clipboard text: while the text, after blanks within 256
// characters, goes on with "object" or "inline" (any case), one object
// each; anything else ends the list. Raises on a broken object or a text
// past the parser's limits.
std::vector<TDfmNode> ParseClipboardText(const QString& text);

// The design rules of the controls themselves.
// Takes child controls (containers, forms, tab sheets, control grids).
bool AcceptsControls(const TControl* control);
// Can be repeated on every record of a control grid.
bool CanRepeatInCtrlGrid(const TControl* control);
// A class name without its "T" ("TZfdDBEdit" -> "ZfdDBEdit"): the base of
// the name of a new component of the class.
QString ClassNameBase(const QString& className);
