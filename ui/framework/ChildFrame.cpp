/*
 * Moves a screen frame between hidden, docked in the main window, floating in its own window and
 * modal, and settles which of frame and window frees the other. Dock, Float and ShowModalFrame
 * bring up a hidden frame, SetFloating switches a shown one, and HideFrame takes it out again
 * without freeing it. A TFloatChildForm passes activation, focus, keys and the close question on
 * to its frame. The two are linked by the window's Frame and the frame's Parent(), so code that
 * parts them has to cut both. The remaining code starts drags from a control and walks parent
 * chains to find the frames around it.
 */
#include "ui/framework/ChildFrame.h"

#include "controls/ZfdContainers.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWindowStateChangeEvent>

// Members are registered under string names, which do not follow a rename of the C++ member.
VIVUR_DEFINE_CLASS(TChildFrame, TFrame, nullptr, [](TClassBuilder<TChildFrame>& b) {
  b.MemberField("pnl_Top", &TChildFrame::pnl_Top);
  b.MemberField("btn_Close", &TChildFrame::btn_Close);
  b.MemberField("btn_FloatDock", &TChildFrame::btn_FloatDock);
  b.MemberField("btn_StayOnTop", &TChildFrame::btn_StayOnTop);
  b.MemberField("btn_Home", &TChildFrame::btn_Home);
  b.MemberField("img_Icon", &TChildFrame::img_Icon);
  b.MemberField("FloatFormSpec", &TChildFrame::FloatFormSpec);
  b.Method("btn_CloseClick", &TChildFrame::btn_CloseClick);
  b.Method("btn_FloatDockClick", &TChildFrame::btn_FloatDockClick);
  b.Method("btn_StayOnTopClick", &TChildFrame::btn_StayOnTopClick);
  b.Method("btn_HomeClick", &TChildFrame::btn_HomeClick);
})

VIVUR_DEFINE_CLASS(TFloatChildForm, TForm, nullptr, [](TClassBuilder<TFloatChildForm>& b) {
  // Only the two activation handlers are registered by name; AfterConstruction wires them in code,
  // together with the close question.
  b.Method("FormActivate", &TFloatChildForm::FormActivate);
  b.Method("FormDeactivate", &TFloatChildForm::FormDeactivate);
})

namespace {

// Process-wide, so that frames of one class can share an owner.
int frameCounter = 0;

// The float/dock button doubles as the permission to switch: disabling or hiding it pins the frame
// in its present state. ShowModalFrame relies on this when it hides the button.
bool canToggle(const TChildFrame* f) { return f->btn_FloatDock->Enabled() && f->btn_FloatDock->Visible(); }

}  // namespace

// ---- TChildFrame ----

TChildFrame::TChildFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex)
    : TFrame(owner), ParentForm(parentForm), ParentFrame(parentFrame), ImageIndex(imageIndex) {}

TChildFrame::~TChildFrame() = default;

QStringList TChildFrame::DfmResources() const { return {FrameworkFormText("TChildFrame")}; }

// The frame starts invisible; docking or a TFloatChildForm shows it later. The mode decides
// whether DoCreate sees unscaled sizes (1) or scaled ones (0), so controls made in mode 0 are not
// touched by ScaleBy here.
void TChildFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetAlign(alClient);
  SetName(QStringLiteral("_CF_%1").arg(++frameCounter));
  SetVisible(false);
  if (CreateMode == 1) {
    // Set before the call, so that a DoCreate that throws or leads back to RunDeferredCreate is
    // not run a second time.
    createDone_ = true;
    DoCreate();
  }
  // Designed sizes are for 96 pixels per inch: at 120, a width of 100 becomes 125.
  if (!NoScale && Screen::PixelsPerInch() != 96)
    ScaleBy(Screen::PixelsPerInch(), 96);
  if (CreateMode == 0) {
    createDone_ = true;
    DoCreate();
  }
}

void TChildFrame::RunDeferredCreate() {
  if (createDone_)
    return;
  createDone_ = true;
  DoCreate();
}

// Order matters: DoDestroy runs while the window, the main form and the child frames are still in
// place, then the window is let go, then the children, then the docked place.
void TChildFrame::BeforeDestruction() {
  // Whatever the creation mode, what DoCreate set up is undone once.
  if (createDone_ && !destroyDone_) {
    destroyDone_ = true;
    DoDestroy();
  }
  // With Frame cleared, the window's own BeforeDestruction finds nothing to free, so this frame is
  // not freed twice. A window already being destroyed is left to finish by itself.
  if (auto* host = HostWindow(); host && !host->HasState(csDestroying)) {
    host->Frame = nullptr;
    SetParent(nullptr);
    host->Release();
  }
  // A main form that is going down itself is not called back.
  if (ParentForm && !ParentForm->HasState(csDestroying)) {
    CloseChildrenSilently();
    if (ParentForm->IsDockedFrame(this))
      ParentForm->RemoveFrame(this);
  }
  TFrame::BeforeDestruction();
}

// Frees the child frames without asking CloseQuery, because by now the parent can no longer be
// kept. A floating child goes with its window, whose BeforeDestruction frees the frame it still
// holds; a child without a window is freed directly.
void TChildFrame::CloseChildrenSilently() {
  std::vector<TChildFrame*> children;
  ParentForm->GetChildFrames(this, children);
  for (TChildFrame* child : children) {
    if (auto* host = child->HostWindow())
      host->Release();
    else
      child->Free();
  }
}

// Looks at the direct parent only, so it is null for a docked or hidden frame.
TFloatChildForm* TChildFrame::HostWindow() const { return dynamic_cast<TFloatChildForm*>(Parent()); }

QString TChildFrame::Caption() const { return pnl_Top->GetText(); }

// The title panel holds the caption itself; the window title or the main form's entry is only told
// to follow it. A frame without a parent has nobody to tell.
void TChildFrame::SetCaption(const QString& text) {
  pnl_Top->SetCaption(text);
  if (!Parent())
    return;
  if (auto* host = HostWindow())
    host->CaptionChanged();
  else if (ParentForm && ParentForm->IsDockedFrame(this))
    ParentForm->FrameCaptionChanged(this);
}

void TChildFrame::SetFloatButtons(bool floating) {
  btn_StayOnTop->SetVisible(floating);
  btn_Home->SetVisible(floating);
}

// A button is not remembered, so that clicking one does not displace the field to which the focus
// should return when the window is shown.
bool TChildFrame::SetFocusControl(TWinControl* control) {
  if (dynamic_cast<TButton*>(control))
    return true;
  StartControl = control;
  return false;
}

void TChildFrame::Release() { ReleaseControl(this); }

// Asks the children first, each with its own subtree, and stops at the first refusal; CanClose of
// this frame is asked last. With onlySelf, or without a main form, only CanClose counts.
bool TChildFrame::CloseQuery(bool onlySelf) {
  InCloseQuery = true;
  // Clears InCloseQuery on every way out, including an exception from a CanClose; otherwise
  // IsFrameClosing would go on answering true.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{InCloseQuery};
  if (onlySelf || !ParentForm)
    return CanClose();
  TChildFrame* activeAtStart = ParentForm->GetActiveFrame();
  std::vector<TChildFrame*> children;
  ParentForm->GetChildFrames(this, children);
  for (TChildFrame* child : children)
    if (!child->CloseQuery(false)) {
      // Brought forward only when the user has not moved elsewhere.
      if (ParentForm->GetActiveFrame() == activeAtStart)
        ParentForm->ShowFrame(child);
      return false;
    }
  return CanClose();
}

// Children are hidden before their parent, in keeping with the rule in Dock and Float that a frame
// can be shown only while its parent frame is. The frame object survives and can be shown again.
void TChildFrame::HideFrame() {
  if (!Shown)
    return;
  if (ParentForm) {
    std::vector<TChildFrame*> children;
    ParentForm->GetChildFrames(this, children);
    for (TChildFrame* child : children)
      child->HideFrame();
  }
  // Detach also releases the window, unless that window is closing already and will be freed by
  // its close action.
  if (auto* host = HostWindow())
    host->Detach();
  else if (ParentForm && ParentForm->IsDockedFrame(this))
    ParentForm->RemoveFrame(this);
  SetVisible(false);
  Shown = false;
}

// A frame already shown is switched by SetFloating; the rest is for a hidden one. Refusals are
// thrown before this frame's own state changes.
void TChildFrame::Dock() {
  if (!ParentForm)
    throw Exception(QString::fromLatin1(SNoParentFormToDock));
  if (ParentFrame && !ParentFrame->Shown)
    throw Exception(QString::fromLatin1(SParentFrameNotVisible));
  if (Shown) {
    SetFloating(false);
    return;
  }
  // A docked frame may not hang under a floating one, so the parent is docked first, which in turn
  // docks its own floating parent. A parent that cannot switch is brought to the front so the user
  // sees which page the message means.
  if (ParentFrame && ParentFrame->Floating) {
    if (!canToggle(ParentFrame)) {
      ParentForm->ShowFrame(ParentFrame);
      throw Exception(QString::fromUtf8(SParentCannotDock));
    }
    ParentFrame->SetFloating(false);
  }
  Floating = false;
  btn_FloatDock->SetDown(false);
  SetFloatButtons(false);
  Activate();
  ParentForm->DockFrame(this);
  Shown = true;
}

// Works without a main form, unlike Dock. For a shown frame it also shows the window again, which
// matters when minimising has hidden it: SetFloating alone returns at once if the frame floats
// already.
void TChildFrame::Float() {
  if (ParentFrame && !ParentFrame->Shown)
    throw Exception(QString::fromLatin1(SParentFrameNotVisible));
  if (Shown) {
    SetFloating(true);
    if (auto* host = HostWindow())
      host->Show();
    return;
  }
  Floating = true;
  btn_FloatDock->SetDown(true);
  SetFloatButtons(true);
  Activate();
  CreateFloatForm()->Show();
  Shown = true;
}

// Returns only when the window has closed. The frame must be hidden beforehand, and its switch
// buttons are hidden for the duration, so that it cannot be docked out of a running modal loop.
TModalResult TChildFrame::ShowModalFrame() {
  if (ParentFrame && !ParentFrame->Shown)
    throw Exception(QString::fromLatin1(SParentFrameNotVisible));
  if (Shown || (GetHostFormState() & (1u << fsModal)))
    throw EInvalidOperation(QString::fromLatin1(SCannotMakeVisibleModal));
  Floating = true;
  btn_FloatDock->SetDown(true);
  const bool floatButtonWasVisible = btn_FloatDock->Visible();
  btn_FloatDock->SetVisible(false);
  SetFloatButtons(false);
  Activate();
  // Set before the blocking call, because closing the window leads to HideFrame, which does
  // nothing for a frame that is not Shown.
  Shown = true;
  // Closing may free the frame, depending on GetCloseAction. After ShowModal no member may be
  // touched unless this pointer is still set; the result is kept in a local for the same reason.
  QPointer<QWidget> alive(this);
  TFloatChildForm* host = CreateFloatForm();
  TModalResult result = mrNone;
  try {
    result = host->ShowModal();
  } catch (...) {
    if (alive)
      btn_FloatDock->SetVisible(floatButtonWasVisible);
    throw;
  }
  if (alive)
    btn_FloatDock->SetVisible(floatButtonWasVisible);
  return result;
}

// Floating takes the children along; docking pulls the parent up first but leaves floating
// children where they are. Without a main form, or when the state is already the wanted one,
// nothing happens.
void TChildFrame::SetFloating(bool value) {
  if (!ParentForm || value == Floating)
    return;
  if (value) {
    std::vector<TChildFrame*> children;
    ParentForm->GetChildFrames(this, children);
    // The whole list is checked before the first child is moved, so a refusal found here leaves
    // the frames as they were. A child that floats already needs no permission.
    for (TChildFrame* child : children)
      if (!child->Floating && !canToggle(child)) {
        ParentForm->ShowFrame(child);
        throw Exception(QString::fromUtf8(SSubPageCannotFloat));
      }
    for (TChildFrame* child : children)
      child->SetFloating(true);
    SetFloatButtons(true);
    ParentForm->FloatFrame(this);
  } else {
    if (ParentFrame && ParentFrame->Floating) {
      if (!canToggle(ParentFrame)) {
        ParentForm->ShowFrame(ParentFrame);
        throw Exception(QString::fromUtf8(SParentCannotDock));
      }
      ParentFrame->SetFloating(false);
    }
    // The old window is cut off before the move and freed after it. Frame is cleared so that its
    // destruction spares this frame, and it must outlive DockFrame because a Qt parent deletes the
    // child widgets it still holds.
    TFloatChildForm* former = HostWindow();
    if (former) {
      former->Frame = nullptr;
      former->Closing = true;  // freed below, not released by a detach
    }
    SetFloatButtons(false);
    ParentForm->DockFrame(this);
    pnl_Top->SetColor(clActiveCaption);
    if (former)
      former->Free();
  }
  // Changed last: when a step above throws, Floating still tells the old state, and
  // btn_FloatDockClick puts the button back by it.
  Floating = value;
  btn_FloatDock->SetDown(value);
}

// Empty state when the direct parent is not a form, so the fsModal test in ShowModalFrame passes
// for a hidden frame.
TFormState TChildFrame::GetHostFormState() const {
  auto* form = dynamic_cast<TCustomForm*>(Parent());
  return form ? form->FormState() : 0;
}

TModalResult TChildFrame::GetModalResult() const {
  auto* form = dynamic_cast<TCustomForm*>(Parent());
  return form ? form->ModalResult() : mrNone;
}

void TChildFrame::SetModalResult(TModalResult value) {
  if (auto* form = dynamic_cast<TCustomForm*>(Parent()))
    form->SetModalResult(value);
}

// Opens each tab page between the control and this frame, innermost first. Stopping at the frame
// leaves page controls outside it alone.
void TChildFrame::RevealControl(TControl* control) {
  for (TWinControl* p = control ? control->Parent() : nullptr; p && p != this; p = p->Parent())
    if (auto* sheet = dynamic_cast<TTabSheet*>(p); sheet && sheet->PageControl())
      sheet->PageControl()->SetActivePage(sheet);
}

// The constructor only stores the frame; AfterConstruction does the joining and has to be called
// here. The window has no owner, so a failure must free it on the spot.
TFloatChildForm* TChildFrame::CreateFloatForm() {
  auto* form = new TFloatChildForm(nullptr, this);
  try {
    form->AfterConstruction();
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

// Changes only a node that shows the closed-parent image, so nodes with other images keep theirs.
// ShowNoChildFrames is the exact reverse.
void TChildFrame::ShowHasChildFrames() {
  if (FrameNode && FrameNode->ImageIndex() == tiClosedParent) {
    FrameNode->SetImageIndex(tiOpenParent);
    FrameNode->SetSelectedIndex(tiOpenParent);
  }
}

void TChildFrame::ShowNoChildFrames() {
  if (FrameNode && FrameNode->ImageIndex() == tiOpenParent) {
    FrameNode->SetImageIndex(tiClosedParent);
    FrameNode->SetSelectedIndex(tiClosedParent);
  }
}

// Takes over the look of a designed form, so that the frame can stand in for it; AssignLookToForm
// carries the look back to a window. Window-only properties are kept in FloatFormSpec, since the
// frame has no place for them.
void TChildFrame::AssignFormLook(TCustomForm* form) {
  Font()->Assign(form->Font());
  SetColor(form->Color());
  SetParentFont(form->ParentFont());
  SetCaption(form->GetText());
  // The frame grows to the designed least size.
  const int minHeight = form->Constraints()->MinHeight(), minWidth = form->Constraints()->MinWidth();
  Constraints()->SetMinHeight(minHeight);
  Constraints()->SetMinWidth(minWidth);
  if (Height() < minHeight)
    SetHeight(minHeight);
  if (Width() < minWidth)
    SetWidth(minWidth);
  SetBiDiMode(form->BiDiMode());
  SetParentBiDiMode(form->ParentBiDiMode());
  FloatFormSpec->CaptureFrom(form);
  SetBorderWidth(form->BorderWidth());
}

void TChildFrame::AssignLookToForm(TCustomForm* form) {
  form->Font()->Assign(Font());
  // A colour inherited from the frame's parent means nothing to a window of its own, so the
  // standard face colour is used instead.
  form->SetColor(ParentColor() ? clBtnFace : Color());
  form->SetParentFont(ParentFont());
  form->Constraints()->SetMinHeight(Constraints()->MinHeight());
  form->Constraints()->SetMinWidth(Constraints()->MinWidth());
  // The application's direction is kept as the parent's, so that the form
  // follows a later change of it.
  if (BiDiMode() == ApplicationBiDiMode())
    form->SetParentBiDiMode(true);
  else
    form->SetBiDiMode(BiDiMode());
  FloatFormSpec->ApplyTo(form);
  form->SetBorderWidth(BorderWidth());
}

// Negative widths count as 0. The controls are laid out again because ClientRect depends on the
// border.
void TChildFrame::SetBorderWidth(int width) {
  borderWidth_ = std::max(0, width);
  Realign();
}

QRect TChildFrame::ClientRect() const {
  const QRect r = TFrame::ClientRect();
  // The border is capped at half of each side so that the rectangle cannot turn inside out. With a
  // border of 10, a 200 by 100 area leaves 180 by 80, while a 12 by 100 area gets a border of 6
  // and leaves width 0.
  const int b = std::min({borderWidth_, r.width() / 2, r.height() / 2});
  return r.adjusted(b, b, -b, -b);
}

void TChildFrame::FocusStartControl(TCustomForm* form) {
  if (!StartControl)
    return;
  // The tab pages are opened before CanFocus is asked, since a control on a hidden page cannot
  // take the focus.
  RevealControl(StartControl);
  if (!StartControl->CanFocus())
    return;
  form->SetActiveControl(StartControl);
  // A container that takes no focus itself hands it to its first control.
  if (!StartControl->TabStop())
    if (TWinControl* first = StartControl->FindNextControl(nullptr, true, true))
      form->SetActiveControl(first);
}

// Exact class only: a derived frame is a different screen. The parameters are ignored here; a
// screen opened once per parameter set has to override this.
bool TChildFrame::IsSameFrame(TFrameClass frameClass, const QVariant&) const { return ClassInfo() == frameClass; }

void TChildFrame::Activate() { pnl_Top->SetColor(clActiveCaption); }

void TChildFrame::Deactivate() { pnl_Top->SetColor(clInactiveCaption); }

// A frame in a window leaves the work to the form's Close, which asks through FormCloseQuery and
// acts in DoClose. A docked frame goes through the same steps here: ask, then hide or free by
// GetCloseAction, and any other action leaves it open.
void TChildFrame::btn_CloseClick(TObject*) {
  if (auto* form = dynamic_cast<TCustomForm*>(Parent())) {
    form->Close();
    return;
  }
  if (!CloseQuery(false))
    return;
  TCloseAction action = caHide;
  GetCloseAction(action);
  if (action == caHide)
    HideFrame();
  else if (action == caFree)
    Release();
}

void TChildFrame::btn_FloatDockClick(TObject*) {
  const bool wanted = btn_FloatDock->Down();
  // The button has already changed its look when the click arrives. This puts it back to the real
  // state on every way out, also when SetFloating refuses with an exception.
  struct Restore {
    TChildFrame* f;
    ~Restore() { f->btn_FloatDock->SetDown(f->Floating); }
  } restore{this};
  SetFloating(wanted);
}

void TChildFrame::btn_StayOnTopClick(TObject*) {
  if (auto* form = dynamic_cast<TCustomForm*>(Parent()); form && Floating)
    form->SetFormStyle(btn_StayOnTop->Down() ? fsStayOnTop : fsNormal);
}

void TChildFrame::btn_HomeClick(TObject*) {
  if (Floating && ParentForm)
    ParentForm->Show();
}

void TChildFrame::showEvent(QShowEvent* e) {
  TFrame::showEvent(e);
  if (!HasState(csDesigning))
    FrameShown();
}

void TChildFrame::hideEvent(QHideEvent* e) {
  TFrame::hideEvent(e);
  if (!HasState(csDesigning))
    FrameHidden();
}

// ---- TFloatChildForm ----

TFloatChildForm::TFloatChildForm(TComponent* owner, TChildFrame* frame) : TForm(owner), pendingFrame_(frame) {}

TFloatChildForm::~TFloatChildForm() = default;

// Joins window and frame. Frame stays null until the handlers are set, and every handler checks
// it.
void TFloatChildForm::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  Frame = pendingFrame_;
  SetText(Frame->Caption());
  ParentForm = Frame->ParentForm;
  if (ParentForm)
    ParentForm->AddChildForm(this);
  Frame->FloatFormSpec->ApplyTo(this);
  Frame->SetParent(this);
  // Undoes the hiding done when the frame was constructed.
  Frame->SetVisible(true);
  // The button belongs to the frame, so a stay-on-top choice carries over to the next window made
  // for it.
  if (Frame->btn_StayOnTop->Down())
    SetFormStyle(fsStayOnTop);
  // Right to left is the default set above; only a frame with a direction of its own replaces it.
  if (!Frame->ParentBiDiMode())
    SetBiDiMode(Frame->BiDiMode());
}

// A frame still parented here dies with its window. One that was hidden or docked has been
// unlinked before and survives, and one already being destroyed is not freed again.
void TFloatChildForm::BeforeDestruction() {
  if (Frame && Frame->Parent() == this && !Frame->HasState(csDestroying))
    Frame->Free();
  Frame = nullptr;
  if (ParentForm && !ParentForm->HasState(csDestroying))
    ParentForm->RemoveChildForm(this);
  TForm::BeforeDestruction();
}

void TFloatChildForm::CaptionChanged() {
  if (Frame)
    SetText(Frame->Caption());
  if (ParentForm)
    ParentForm->FormCaptionChanged(this);
}

// The frame is asked only if nothing has refused yet, and its answer covers its child frames too.
void TFloatChildForm::FormCloseQuery(TObject*, bool& canClose) {
  if (canClose && Frame && Frame->Parent() == this)
    canClose = Frame->CloseQuery(false);
}

bool TFloatChildForm::CloseQueryAll() {
  if (!TForm::CloseQuery())
    return false;
  return !Frame || Frame->CloseQuery(true);
}

void TFloatChildForm::DoClose(TCloseAction& action) {
  // Keeps Detach, reached through HideFrame below, from releasing a window that the close action
  // is about to free.
  Closing = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{Closing};
  action = caFree;
  TForm::DoClose(action);
  // The frame's close action decides its own fate, while the window is freed either way. For
  // caHide the frame is taken out first and lives on; for caFree it stays inside and
  // BeforeDestruction frees it.
  if (Frame && Frame->Parent() == this) {
    TCloseAction frameAction = caHide;
    Frame->GetCloseAction(frameAction);
    if (frameAction == caHide) {
      Frame->HideFrame();
      action = caFree;
    } else if (frameAction == caFree) {
      action = caFree;
    }
  }
}

// The frame is unlinked on both sides but not freed, so the caller keeps it.
void TFloatChildForm::Detach() {
  if (Frame) {
    Frame->SetParent(nullptr);
    Frame = nullptr;
  }
  if (!Closing)
    Release();
}

// Focus is set after the base call, because a control in a window not yet shown cannot take it.
void TFloatChildForm::DoShow() {
  TForm::DoShow();
  if (Frame)
    Frame->FocusStartControl(this);
}

void TFloatChildForm::FormActivate(TObject*) {
  if (Frame && Frame->Parent() == this)
    Frame->Activate();
}

void TFloatChildForm::FormDeactivate(TObject*) {
  if (Frame && Frame->Parent() == this)
    Frame->Deactivate();
}

void TFloatChildForm::changeEvent(QEvent* e) {
  TForm::changeEvent(e);
  // Minimising hides a non-modal window and marks its node in the windows
  // tree, from where it comes back.
  if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && ParentForm &&
      !(FormState() & (1u << fsModal))) {
    // The minimised state is cleared so that the window comes back at its normal size. This causes
    // another change event, which fails the test above and ends there.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    Hide();
    ParentForm->MarkFormNode(this);
  }
}

// Reports only a control that really became the active one, so StartControl does not pick up a
// passing change.
void TFloatChildForm::FocusChanged(TWinControl* c) {
  TForm::FocusChanged(c);
  if (c && ActiveControl() == c)
    TellFrameOfFocus(c);
}

// The form's own short cuts win; the frame sees only what they left.
bool TFloatChildForm::IsShortCut(quint16 shortCut) {
  return TForm::IsShortCut(shortCut) || PassKeyToFrame(this, Frame, shortCut);
}

// ---- TOrvaDragControlObject ----

TOrvaDragControlObject::TOrvaDragControlObject(int kind, TControl* control, int value, TChildFrame* frame)
    : TDragObject(control, doMaker),
      Kind(kind),
      Value(value),
      Frame(frame),
      self_(std::make_shared<TOrvaDragControlObject*>(this)) {
  // The handler holds its own share of self_, not a plain pointer to this object, because the
  // control may outlive the object and call later. The destructor nulls the shared pointer.
  control->OnStartDrag = [self = self_](TObject* sender, TDragObject*& dragObject) {
    if (*self)
      (*self)->ControlStartDrag(sender, dragObject);
  };
}

TOrvaDragControlObject::~TOrvaDragControlObject() { *self_ = nullptr; }

void TOrvaDragControlObject::ControlStartDrag(TObject*, TDragObject*& DragObject) { DragObject = this; }

TOrvaDragDBGridObject::TOrvaDragDBGridObject(int kind, TControl* control, int value, TChildFrame* frame)
    : TOrvaDragControlObject(kind, control, value, frame) {
  // The base constructor has made self_ already. The cast holds because this handler is installed
  // only by this class.
  control->OnMouseMove = [self = self_](TObject* sender, TShiftState shift, int x, int y) {
    if (*self)
      static_cast<TOrvaDragDBGridObject*>(*self)->GridMouseMove(sender, shift, x, y);
  };
}

// The grid's mouse moves come from its cell area only (the title row and the
// indicator are headers of their own), in that area's coordinates.
void TOrvaDragDBGridObject::GridMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  auto* grid = dynamic_cast<TDBGrid*>(Sender);
  if (!grid || !(Shift & ((1u << ssLeft) | (1u << ssRight))))
    return;
  TDataSet* data = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
  if (!data || !data->Active() || data->IsEmpty())
    return;
  // Keeps a press on the empty space below the last row from dragging the current record.
  if (!grid->indexAt(QPoint(X, Y)).isValid())
    return;
  if (Frame && !Frame->CanBeginDrag(this))
    return;
  // Stored before the drag begins, so that the drop target can tell which button and modifier keys
  // were down. BeginDrag then gets this object through the OnStartDrag handler.
  DragShift = Shift;
  grid->BeginDrag(false);
}

// ---- frames around a control ----

bool PassKeyToFrame(TCustomForm* host, TChildFrame* frame, quint16 shortCut) {
  if (!frame || !frame->HandlesKeys || !host->Active())
    return false;
  // The outermost frame is compared, so focus in a frame nested inside the host's frame still
  // counts as inside.
  TWinControl* focused = host->ActiveControl();
  if (focused && focused != host && FindOuterFrame(focused) != frame)
    return false;
  // The low byte is the key and the flags above it are the modifiers: scCtrl with 0x53 gives key
  // 0x53 and ssCtrl. The frame receives the key by reference and sets it to 0 to say it was used.
  quint16 key = shortCut & 0xFF;
  TShiftState shift = 0;
  if (shortCut & scShift)
    shift |= 1u << ssShift;
  if (shortCut & scCtrl)
    shift |= 1u << ssCtrl;
  if (shortCut & scAlt)
    shift |= 1u << ssAlt;
  frame->FrameKeyDown(key, shift);
  return key == 0;
}

void TellFrameOfFocus(TWinControl* control) {
  if (TChildFrame* frame = FindParentFrame(control))
    if (!frame->KeepStartControl)
      frame->SetFocusControl(control);
}


// The search starts at the control itself, so a frame passed in is its own answer. For a control
// in frame B that lies in frame A, this gives B and FindOuterFrame gives A.
TChildFrame* FindParentFrame(const TControl* control) {
  for (const TControl* c = control; c; c = c->Parent())
    if (auto* f = dynamic_cast<const TChildFrame*>(c))
      return const_cast<TChildFrame*>(f);
  return nullptr;
}

TChildFrame* FindOuterFrame(const TControl* control) {
  TChildFrame* outer = nullptr;
  // Runs to the top of the chain and overwrites the result at each frame, so the last one found is
  // the outermost.
  for (const TControl* c = control; c; c = c->Parent())
    if (auto* f = dynamic_cast<const TChildFrame*>(c))
      outer = const_cast<TChildFrame*>(f);
  return outer;
}

// No active control counts as outside, but a control without a form does not.
bool IsFocusOutsideFrame(const TControl* control) {
  TCustomForm* form = control ? control->ParentForm() : nullptr;
  if (!form)
    return false;
  TWinControl* active = form->ActiveControl();
  return !active || FindParentFrame(active) != FindParentFrame(control);
}

bool IsFrameClosing(const TControl* control) {
  TChildFrame* outer = FindOuterFrame(control);
  return outer && outer->InCloseQuery;
}

// Changes only the stored settings, which are applied when a window is made; call it before Float
// or ShowModalFrame, as an open window does not change.
void TChildFrame::FloatAsDialog() {
  FloatFormSpec->PosInfSet = true;
  FloatFormSpec->Position = poMainFormCenter;
  FloatFormSpec->BorderStyle = bsDialog;
}

TParentForm* FindMainParentForm() {
  // Qt lists hidden top-level windows as well, so the main window is found even while it is not
  // visible.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TParentForm*>(w))
      return form;
  return nullptr;
}

TChildFrame* FindHomeFrame() {
  TParentForm* main = FindMainParentForm();
  return main ? main->MainFrame : nullptr;
}
