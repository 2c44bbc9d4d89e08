/*
 * Keeps the main window's docked frames and separate windows in step with their two trees.
 * Docking, a click in FramesTreeView and the back and forward buttons all end in TNavFrameList,
 * which hides the old frame, shows the new one and reports it through FrameActivated, where the
 * matching node is selected. That selection can call Navigate again, which stops at once because
 * the frame is already current. The history must exist before the first frame docks, since
 * DockFrame and RemoveFrame use it unchecked. CloseAllFrames asks frames and windows first and
 * frees them only when none refused.
 */
#include "ui/framework/ParentForm.h"

#include "controls/ZfdContainers.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"

#include <QApplication>
#include <algorithm>

// Fields and handlers are registered under these strings, which the form text uses to refer to
// them, so a string and the name in the form text have to change together.
VIVUR_DEFINE_CLASS(TParentForm, TForm, CreatableFactory<TParentForm>(), [](TClassBuilder<TParentForm>& b) {
  b.MemberField("pnl_Left", &TParentForm::pnl_Left);
  b.MemberField("pnl_Orva", &TParentForm::pnl_Orva);
  b.MemberField("MainPageCtrl", &TParentForm::MainPageCtrl);
  b.MemberField("ts_Pages", &TParentForm::ts_Pages);
  b.MemberField("pnl_FrameList", &TParentForm::pnl_FrameList);
  b.MemberField("FramesTreeView", &TParentForm::FramesTreeView);
  b.MemberField("spl_Windows", &TParentForm::spl_Windows);
  b.MemberField("pnl_WindowList", &TParentForm::pnl_WindowList);
  b.MemberField("FormsTreeView", &TParentForm::FormsTreeView);
  b.MemberField("MainSplitter", &TParentForm::MainSplitter);
  b.MemberField("pnl_Client", &TParentForm::pnl_Client);
  b.MemberField("TheMainToolBar", &TParentForm::TheMainToolBar);
  b.MemberField("btn_Back", &TParentForm::btn_Back);
  b.MemberField("btn_Forward", &TParentForm::btn_Forward);
  b.MemberField("imgl_TreeViews", &TParentForm::imgl_TreeViews);
  b.Method("FramesTreeViewChange", &TParentForm::FramesTreeViewChange);
  b.Method("FramesTreeViewDragOver", &TParentForm::FramesTreeViewDragOver);
  b.Method("FormsTreeViewDragOver", &TParentForm::FormsTreeViewDragOver);
  b.Method("FramesTreeViewExpanded", &TParentForm::FramesTreeViewExpanded);
  b.Method("FramesTreeViewCollapsed", &TParentForm::FramesTreeViewCollapsed);
  b.Method("FormsTreeViewDblClick", &TParentForm::FormsTreeViewDblClick);
  b.Method("FormsTreeViewKeyPress", &TParentForm::FormsTreeViewKeyPress);
  b.Method("btn_BackClick", &TParentForm::btn_BackClick);
  b.Method("btn_ForwardClick", &TParentForm::btn_ForwardClick);
  b.Method("FormActivate", &TParentForm::FormActivate);
  b.Method("FormDeactivate", &TParentForm::FormDeactivate);
})

namespace {

// What the placeholder home frame tells a developer who forgot to give one.
constexpr char SMainFrameNotice[] =
    "The main form must override CreateMainFormFrame and return its own home frame there, "
    "hiding btn_Close and btn_FloatDock in it; it may override CreateFixedChildFrames to add "
    "further fixed frames.";

template <class T>
bool contains(const std::vector<T*>& v, const T* x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// ---- TNavFrameList ----

TNavFrameList::TNavFrameList(TParentForm* owner) : owner_(owner) { UpdateButtons(); }

// Null while position_ is -1, which is the state of an empty history.
TChildFrame* TNavFrameList::Current() const {
  return position_ >= 0 && position_ < Count() ? items_[position_] : nullptr;
}

// Opening a frame drops whatever lay ahead of the current one. With A, B, C and position 0,
// Navigate(D) moves to position 1, cuts the list to A and appends D, leaving A, D with nothing to
// go forward to.
void TNavFrameList::Navigate(TChildFrame* frame) {
  if (frame == Current())
    return;
  HideCurrent();
  ++position_;
  items_.resize(position_);
  items_.push_back(frame);
  // Position and list have to be final here: showing the frame selects its tree node, and the
  // resulting Navigate call must find this frame as Current.
  ShowCurrent();
  UpdateButtons();
}

// Steps beyond the start are clamped: from position 2, GoBack(5) lands on 0.
void TNavFrameList::GoBack(int count) {
  if (count == 0 || position_ <= 0)
    return;
  HideCurrent();
  position_ = std::max(0, position_ - count);
  ShowCurrent();
  UpdateButtons();
}

void TNavFrameList::GoForward(int count) {
  if (count == 0 || position_ >= Count() - 1)
    return;
  HideCurrent();
  // Clamped to the last entry, so with four entries and position 2 a count of 5 lands on 3.
  position_ = std::min(Count() - 1, position_ + count);
  ShowCurrent();
  UpdateButtons();
}

// When the current frame goes, the entry before it takes its place, or the new first entry if
// there was none before. When another frame goes, the current one stays and is simply shown again.
void TNavFrameList::Remove(TChildFrame* frame) {
  if (frame == Current())
    HideCurrent();
  for (int i = Count() - 1; i >= 0; --i)
    if (items_[i] == frame) {
      items_.erase(items_.begin() + i);
      // An erased entry at or before the current one shifts the current one down by one place.
      if (i <= position_)
        --position_;
    }
  // Removing B from A, B, A leaves A, A, where a step back would appear to do nothing. The later
  // twin is erased, and a position of 1 on it falls to 0, still on A.
  for (int i = Count() - 1; i >= 1; --i)
    if (items_[i] == items_[i - 1]) {
      items_.erase(items_.begin() + i);
      if (i <= position_)
        --position_;
    }
  // Reached when the removed frame was current and first, for example B in B, C: the position fell
  // to -1 and is raised to show C.
  if (position_ < 0 && !items_.empty())
    position_ = 0;
  ShowCurrent();
  UpdateButtons();
}

// Hides nothing, because BeforeDestruction calls this after freeing the frames, when the entries
// must no longer be touched.
void TNavFrameList::Clear() {
  items_.clear();
  position_ = -1;
  UpdateButtons();
}

void TNavFrameList::HideCurrent() {
  if (TChildFrame* f = Current()) {
    f->Deactivate();
    f->SetVisible(false);
  }
}

// The frame is made visible before it is activated, and the owner hears of it last, so
// FrameActivated can set the focus in a frame that already shows.
void TNavFrameList::ShowCurrent() {
  if (TChildFrame* f = Current()) {
    f->SetVisible(true);
    f->Activate();
    if (owner_)
      owner_->FrameActivated(f);
  }
}

void TNavFrameList::UpdateButtons() {
  // Without the toolbar buttons there is nothing to enable, and NavStateChanged is not called
  // either.
  if (!owner_ || !owner_->btn_Back)
    return;
  owner_->btn_Back->SetEnabled(position_ > 0);
  // In an empty history both sides are -1, so the button is disabled.
  owner_->btn_Forward->SetEnabled(position_ < Count() - 1);
  owner_->NavStateChanged();
}

// ---- TParentForm ----

TParentForm::TParentForm(TComponent* owner) : TForm(owner) {}

TParentForm::~TParentForm() = default;

QStringList TParentForm::DfmResources() const { return {FrameworkFormText("TParentForm")}; }

void TParentForm::AfterConstruction() {
  // Number, date and time formats stay as they were at start when the
  // desktop's regional settings change (the program reads them only once).
  TForm::AfterConstruction();
  // Set in code, so that closing the window also asks the docked frames and the separate windows.
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQueryAll(s, c); };
  // The trees' drag events are not stored properties of a tree view.
  FramesTreeView->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& a) {
    FramesTreeViewDragOver(s, src, x, y, st, a);
  };
  FormsTreeView->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& a) {
    FormsTreeViewDragOver(s, src, x, y, st, a);
  };
  // The list's constructor already calls UpdateButtons, so an override of NavStateChanged can run
  // once while History is still null.
  History = std::make_unique<TNavFrameList>(this);
  // Called here and not in the constructor, where overrides of InitMainFrame and
  // CreateMainFormFrame in a derived class would not yet be reached.
  InitMainFrame();
  // Whatever has been docked up to this point counts as fixed; HasOpenWindows measures later
  // frames against this number.
  FixedFrameCount = int(Frames.size());
  // The root node carries no form in its Data, which is how ShowSelectedForm knows to ignore it.
  OtherWindowsNode = FormsTreeView->Items()->AddObject(nullptr, QString::fromUtf8(SOtherWindows), nullptr);
  OtherWindowsNode->SetImageIndex(tiWindowsRoot);
  OtherWindowsNode->SetSelectedIndex(tiWindowsRoot);
  FormsTreeView->SetSelected(OtherWindowsNode);
}

// Frees everything without asking; the questions belong to the close query.
void TParentForm::BeforeDestruction() {
  ClosingAll = true;
  // Walks from the end and checks the index again each time, because freeing one frame can take
  // several entries out of the list.
  for (int i = int(Frames.size()) - 1; i >= 0; --i)
    if (i < int(Frames.size()))
      Frames[i]->Free();
  Frames.clear();
  if (History)
    History->Clear();
  // The frame was freed with the others, so the pointer must not outlive it.
  MainFrame = nullptr;
  // The same guarded walk as for the frames, as one window's end may remove others.
  for (int i = int(ChildForms.size()) - 1; i >= 0; --i)
    if (i < int(ChildForms.size()))
      ChildForms[i]->Free();
  ChildForms.clear();
  TForm::BeforeDestruction();
}

void TParentForm::InitMainFrame() {
  // Stored before docking, so code that runs during the docking can already read MainFrame.
  MainFrame = CreateMainFormFrame();
  MainFrame->Dock();
}

TChildFrame* TParentForm::CreateMainFormFrame() {
  auto* frame = Create<TChildFrame>(this, this, nullptr, 0);
  frame->SetCaption(QString::fromUtf8(SMainFrameCaption));
  frame->btn_Close->SetVisible(false);
  frame->btn_FloatDock->SetVisible(false);
  // Keeps CloseAllFrames from freeing the home frame.
  frame->Fixed = true;
  auto* label = new TLabel(frame);
  label->SetParent(frame);
  label->SetAlign(alClient);
  label->SetWordWrap(true);
  // The notice is English, so its reading direction is cut loose from the parent's and fixed left
  // to right.
  label->SetParentBiDiMode(false);
  label->SetBiDiMode(bdLeftToRight);
  label->Font()->SetStyle(label->Font()->Style() | (1u << fsBold));
  label->SetCaption(QString::fromLatin1(SMainFrameNotice));
  return frame;
}

// Gives the frame its place in the client panel, the tree and the list. It does not show the
// frame; that is left to the history.
TTreeNode* TParentForm::AddFrame(TChildFrame* frame) {
  frame->SetParent(pnl_Client);
  // An opener that is floating has no node, since RemoveFrame cleared it; the frame then goes to
  // the top level of the tree.
  TTreeNode* parentNode = frame->ParentFrame ? frame->ParentFrame->FrameNode : nullptr;
  TTreeNode* node = parentNode ? FramesTreeView->Items()->AddChildObject(parentNode, frame->Caption(), frame)
                               : FramesTreeView->Items()->AddObject(nullptr, frame->Caption(), frame);
  node->SetImageIndex(frame->ImageIndex);
  node->SetSelectedIndex(frame->ImageIndex);
  frame->FrameNode = node;
  if (parentNode)
    frame->ParentFrame->ShowHasChildFrames();
  // Guards against a second entry for a frame that is added again.
  if (!contains(Frames, frame))
    Frames.push_back(frame);
  return node;
}

// Takes the frame out of the docked side without freeing it, which lets FloatFrame go on using it.
void TParentForm::RemoveFrame(TChildFrame* frame) {
  // Done first, while the node still exists: the history shows a neighbour, if there is one, and
  // moves the tree selection to it.
  History->Remove(frame);
  if (TTreeNode* node = frame->FrameNode) {
    TTreeNode* parentNode = node->Parent();
    // Tested before the deletion, so a count of 1 means this node is the parent's last child.
    if (parentNode && parentNode->Count() == 1 && frame->ParentFrame)
      frame->ParentFrame->ShowNoChildFrames();
    node->Delete();
    // A null node marks the frame as not in the tree; FrameActivated and FrameCaptionChanged test
    // for it.
    frame->FrameNode = nullptr;
  }
  Frames.erase(std::remove(Frames.begin(), Frames.end(), frame), Frames.end());
}

TTreeNode* TParentForm::FormNode(TCustomForm* form) const {
  // The root is created after the main frame has docked, so a lookup made before that finds
  // nothing.
  if (!OtherWindowsNode)
    return nullptr;
  for (int i = 0; i < OtherWindowsNode->Count(); ++i)
    if (OtherWindowsNode->Item(i)->Data == form)
      return OtherWindowsNode->Item(i);
  return nullptr;
}

// May be called twice for the same form: list entry and node are checked separately, and only what
// is absent is added.
void TParentForm::AddChildForm(TCustomForm* form) {
  if (!contains(ChildForms, form))
    ChildForms.push_back(form);
  if (!FormNode(form)) {
    TTreeNode* node = FormsTreeView->Items()->AddChildObject(OtherWindowsNode, form->GetText(), form);
    node->SetImageIndex(FormImageIndex(form));
    node->SetSelectedIndex(FormImageIndex(form));
    FormsTreeView->SetSelected(node);
  }
}

// Only forgets the form, and does nothing for one that is not listed. Freeing it is up to the
// caller.
void TParentForm::RemoveChildForm(TCustomForm* form) {
  if (TTreeNode* node = FormNode(form))
    node->Delete();
  ChildForms.erase(std::remove(ChildForms.begin(), ChildForms.end(), form), ChildForms.end());
}

void TParentForm::FrameActivated(TChildFrame* frame) {
  // Selects only on a difference, so a change that began in the tree does not select the same node
  // again.
  if (frame->FrameNode && FramesTreeView->Selected() != frame->FrameNode)
    FramesTreeView->SetSelected(frame->FrameNode);
  frame->FocusStartControl(this);
}

void TParentForm::DockFrame(TChildFrame* frame) {
  if (isVisible() && isEnabled())
    activateWindow();
  TTreeNode* node = AddFrame(frame);
  // The node has to exist before it is selected, hence AddFrame first.
  FramesTreeView->SetSelected(node);
  // Selecting makes it current through FramesTreeViewChange; the history
  // is told directly too, in case the tree reported no change.
  History->Navigate(frame);
}

void TParentForm::FloatFrame(TChildFrame* frame) {
  // Leaves the history, tree and list before the floating window is made, so the frame is never
  // listed as docked and floating at once.
  RemoveFrame(frame);
  frame->CreateFloatForm()->Show();
}

void TParentForm::FrameCaptionChanged(TChildFrame* frame) {
  // A floating frame has no node here and is passed over.
  if (frame->FrameNode)
    frame->FrameNode->SetText(frame->Caption());
}

void TParentForm::FormCaptionChanged(TCustomForm* form) {
  if (TTreeNode* node = FormNode(form))
    node->SetText(form->GetText());
}

void TParentForm::ShowSelectedForm() {
  TTreeNode* node = FormsTreeView->Selected();
  auto* form = node ? static_cast<TCustomForm*>(node->Data) : nullptr;
  if (!form)
    return;
  // Restores the normal picture, undoing the hidden-window picture that MarkFormNode may have set.
  node->SetImageIndex(FormImageIndex(form));
  node->SetSelectedIndex(FormImageIndex(form));
  form->Show();
  form->SetFocus();
}

void TParentForm::MarkFormNode(TCustomForm* form) {
  if (TTreeNode* node = FormNode(form)) {
    node->SetImageIndex(tiHiddenWindow);
    node->SetSelectedIndex(tiHiddenWindow);
  }
}

// A floating window wears the picture of the frame it hosts; any other window gets the general
// one.
int TParentForm::FormImageIndex(TCustomForm* form) const {
  if (auto* f = dynamic_cast<TFloatChildForm*>(form); f && f->Frame)
    return f->Frame->ImageIndex;
  return tiOtherForm;
}

TCustomForm* TParentForm::FindChildForm(const TClassInfo* formClass) const {
  for (TCustomForm* f : ChildForms)
    if (f->ClassInfo() == formClass)
      return f;
  return nullptr;
}

// The base ignores the parameters and takes the first form of the class; TParentMainForm tells
// definition dialogs apart by them.
bool TParentForm::ActivateChildForm(const TClassInfo* formClass, const QVariant&) {
  TCustomForm* form = FindChildForm(formClass);
  if (!form)
    return false;
  ShowChildForm(form);
  return true;
}

// Appends to the list without clearing it. Docked frames come before floating ones, so FindFrame
// prefers a docked match.
void TParentForm::FindFrames(std::vector<TChildFrame*>& list, TFrameClass frameClass, const QVariant& params) const {
  for (TChildFrame* f : Frames)
    if (f->IsSameFrame(frameClass, params))
      list.push_back(f);
  for (TCustomForm* form : ChildForms)
    if (auto* host = dynamic_cast<TFloatChildForm*>(form); host && host->Frame &&
                                                            host->Frame->IsSameFrame(frameClass, params))
      list.push_back(host->Frame);
}

TChildFrame* TParentForm::FindFrame(TFrameClass frameClass, const QVariant& params) const {
  std::vector<TChildFrame*> list;
  FindFrames(list, frameClass, params);
  return list.empty() ? nullptr : list.front();
}

// False means that no such frame is open and nothing was shown.
bool TParentForm::ActivateFrame(TFrameClass frameClass, const QVariant& params) {
  TChildFrame* frame = FindFrame(frameClass, params);
  if (frame)
    ShowFrame(frame);
  return frame != nullptr;
}

void TParentForm::ShowFrame(TChildFrame* frame) {
  // A screen its show routine has just made is in no host yet: it docks, as
  // every screen opened from the main window does.
  if (!frame->Shown && frame->ParentForm == this) {
    frame->Dock();
    return;
  }
  // A docked frame is shown through the history, a floating one through the form that is its
  // parent. A frame with neither is left alone.
  if (IsDockedFrame(frame)) {
    if (isVisible() && isEnabled())
      activateWindow();
    History->Navigate(frame);
  } else if (auto* form = dynamic_cast<TCustomForm*>(frame->Parent())) {
    ShowChildForm(form);
  }
}

// Goes through the tree selection where a node exists, so the tree and the window brought up
// agree.
void TParentForm::ShowChildForm(TCustomForm* form) {
  if (TTreeNode* node = FormNode(form)) {
    FormsTreeView->SetSelected(node);
    ShowSelectedForm();
  } else {
    form->Show();
  }
}

void TParentForm::FocusChanged(TWinControl* c) {
  TForm::FocusChanged(c);
  // Checked after the base has run, since the focus may have moved on by then; a control that is
  // no longer active is not reported.
  if (c && ActiveControl() == c)
    TellFrameOfFocus(c);
}

// The form's own shortcuts win; only a key it does not take is offered to the frame selected in
// the tree.
bool TParentForm::IsShortCut(quint16 shortCut) {
  if (TForm::IsShortCut(shortCut))
    return true;
  TTreeNode* node = FramesTreeView ? FramesTreeView->Selected() : nullptr;
  return node && PassKeyToFrame(this, static_cast<TChildFrame*>(node->Data), shortCut);
}

// Depends on which window is active: the selected frame for the main window, the hosted frame for
// a floating one, and null for any other form, such as a dialog.
TChildFrame* TParentForm::GetActiveFrame() const {
  TCustomForm* active = Screen::ActiveForm();
  if (active == this) {
    TTreeNode* node = FramesTreeView->Selected();
    return node ? static_cast<TChildFrame*>(node->Data) : nullptr;
  }
  if (auto* host = dynamic_cast<TFloatChildForm*>(active))
    return host->Frame;
  return nullptr;
}

void TParentForm::GetChildFrames(TChildFrame* frame, std::vector<TChildFrame*>& list) const {
  // Unlike FindFrames, this one starts from an empty list.
  list.clear();
  for (TChildFrame* f : Frames)
    if (f->ParentFrame == frame)
      list.push_back(f);
  for (TCustomForm* form : ChildForms)
    if (auto* host = dynamic_cast<TFloatChildForm*>(form); host && host->Frame && host->Frame->ParentFrame == frame)
      list.push_back(host->Frame);
}

bool TParentForm::IsDockedFrame(TChildFrame* frame) const { return contains(Frames, frame); }

bool TParentForm::IsChildForm(TCustomForm* form) const { return contains(ChildForms, form); }

bool TParentForm::HasFrame(TChildFrame* frame) const {
  if (IsDockedFrame(frame))
    return true;
  for (TCustomForm* form : ChildForms)
    if (auto* host = dynamic_cast<TFloatChildForm*>(form); host && host->Frame == frame)
      return true;
  return false;
}

// With one fixed frame FixedFrameCount is 1, so a second docked frame or any separate window makes
// this true.
bool TParentForm::HasOpenWindows() const { return !ChildForms.empty() || int(Frames.size()) > FixedFrameCount; }

// Asks from the newest frame to the oldest and stops at the first refusal. Nothing is freed here.
bool TParentForm::CanCloseFrames() {
  for (int i = int(Frames.size()) - 1; i >= 0; --i) {
    TChildFrame* frame = Frames[i];
    bool ok = false;
    try {
      ok = frame->CloseQuery(true);
    } catch (...) {
      // An error counts as a refusal for the display: the frame that raised it is brought forward
      // before the error travels on.
      History->Navigate(frame);
      throw;
    }
    if (!ok) {
      History->Navigate(frame);
      return false;
    }
  }
  return true;
}

bool TParentForm::CanCloseForms() {
  for (int i = int(ChildForms.size()) - 1; i >= 0; --i) {
    TCustomForm* form = ChildForms[i];
    // Shared by the refusal and the error path, so the user sees the window concerned in both
    // cases.
    auto bringForward = [&] {
      if (TTreeNode* node = FormNode(form)) {
        FormsTreeView->SetSelected(node);
        ShowSelectedForm();
      }
    };
    bool ok = false;
    try {
      auto* host = dynamic_cast<TFloatChildForm*>(form);
      // A floating host is asked through CloseQueryAll, a plain form through its ordinary close
      // query.
      ok = host ? host->CloseQueryAll() : form->CloseQuery();
    } catch (...) {
      bringForward();
      throw;
    }
    if (!ok) {
      bringForward();
      return false;
    }
  }
  return true;
}

bool TParentForm::CloseAllFrames() {
  // A frame that cannot close (a save it tried was refused) says why and
  // stays, as a close of its own would leave it.
  bool agreed = false;
  // If a question throws, the assignment never happens and agreed stays false, so the method ends
  // before freeing anything.
  RunShowingException([&] { agreed = CanCloseFrames() && CanCloseForms(); });
  if (!agreed)
    return false;
  ClosingAll = true;
  // Resets ClosingAll on every way out, also when a Free below throws.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ClosingAll};
  for (int i = int(Frames.size()) - 1; i >= 0; --i)
    if (i < int(Frames.size()) && !Frames[i]->Fixed)
      Frames[i]->Free();
  // Ends only because a freed form leaves ChildForms; a form that stayed listed would keep this
  // loop running on a dead pointer.
  while (!ChildForms.empty())
    ChildForms.back()->Free();
  return true;
}

void TParentForm::FormCloseQueryAll(TObject*, bool& canClose) {
  // A refusal already given is kept and no further questions are asked. Errors are not caught
  // here, unlike in CloseAllFrames.
  if (canClose)
    canClose = CanCloseFrames() && CanCloseForms();
}

// Runs for clicks and for selections made in code; for a frame already current Navigate does
// nothing.
void TParentForm::FramesTreeViewChange(TObject*, TTreeNode* node) {
  if (node && node->Data)
    History->Navigate(static_cast<TChildFrame*>(node->Data));
}

void TParentForm::FramesTreeViewExpanded(TObject*, TTreeNode* node) {
  if (node && node->Data)
    static_cast<TChildFrame*>(node->Data)->ShowHasChildFrames();
}

// A collapsed node puts its frame in the same state as one that lost its last child frame.
void TParentForm::FramesTreeViewCollapsed(TObject*, TTreeNode* node) {
  if (node && node->Data)
    static_cast<TChildFrame*>(node->Data)->ShowNoChildFrames();
}

void TParentForm::FormsTreeViewDblClick(TObject*) { ShowSelectedForm(); }

void TParentForm::FormsTreeViewKeyPress(TObject*, QChar& key) {
  if (key == QLatin1Char('\r')) {
    ShowSelectedForm();
    // Clearing the key marks Enter as handled.
    key = QChar();
  }
}

void TParentForm::btn_BackClick(TObject*) { History->GoBack(1); }

void TParentForm::btn_ForwardClick(TObject*) { History->GoForward(1); }

// Activates the current frame directly, without ShowCurrent, because its visibility and tree node
// have not changed while the window was inactive.
void TParentForm::FormActivate(TObject*) {
  if (TChildFrame* f = History->Current())
    f->Activate();
}

void TParentForm::FormDeactivate(TObject*) {
  if (TChildFrame* f = History->Current())
    f->Deactivate();
}

bool TParentForm::AskActiveFrame(unsigned question) {
  TChildFrame* frame = GetActiveFrame();
  return frame && frame->Perform(question) > 0;
}

// The result -1 stands for no active frame, which keeps it apart from the 0 of a frame that does
// not know the question.
qintptr TParentForm::AskActiveFrameResult(unsigned question) {
  TChildFrame* frame = GetActiveFrame();
  return frame ? frame->Perform(question) : -1;
}

namespace {

// Null when the point lies below the last node or beside the items.
TTreeNode* nodeAt(TTreeView* tree, int x, int y) {
  return dynamic_cast<TTreeNode*>(tree->itemAt(QPoint(x, y)));
}

}  // namespace

// The trees never take a drop themselves: they bring forward the screen
// that would take it.
void TParentForm::FramesTreeViewDragOver(TObject*, TObject* source, int x, int y, TDragState, bool& accept) {
  // Stays false to the end, even when a frame is brought forward.
  accept = false;
  auto* drag = dynamic_cast<TOrvaDragControlObject*>(source);
  TTreeNode* node = drag ? nodeAt(FramesTreeView, x, y) : nullptr;
  auto* frame = node ? static_cast<TChildFrame*>(node->Data) : nullptr;
  if (frame && frame->CanAcceptDrag(drag)) {
    if (isVisible() && isEnabled())
      activateWindow();
    // The selection makes the target frame current through FramesTreeViewChange, so the user can
    // carry the same drag on into it.
    FramesTreeView->SetSelected(node);
  }
}

void TParentForm::FormsTreeViewDragOver(TObject*, TObject* source, int x, int y, TDragState, bool& accept) {
  accept = false;
  auto* drag = dynamic_cast<TOrvaDragControlObject*>(source);
  TTreeNode* node = drag ? nodeAt(FormsTreeView, x, y) : nullptr;
  // Data holds the pointer as the TCustomForm that AddChildForm stored, so it is cast back to that
  // type before the test for a floating host.
  auto* host = node ? dynamic_cast<TFloatChildForm*>(static_cast<TCustomForm*>(node->Data)) : nullptr;
  if (host && host->Frame && host->Frame->CanAcceptDrag(drag)) {
    FormsTreeView->SetSelected(node);
    ShowSelectedForm();
  }
}
