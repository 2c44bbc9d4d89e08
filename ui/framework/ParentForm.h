// The main window's base: a client panel that hosts the docked screens one
// at a time, two trees on the left (the docked frames as they were opened
// from each other, and the separate windows) and back/forward through the
// docked frames shown before.
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/ChildFrame.h"

#include <memory>
#include <vector>

class TImageList;
class TLabel;
class TNoScalePanel;
class TPageControl;
class TPanel;
class TSplitter;
class TTabSheet;
class TToolBar;
class TToolButton;
class TTreeNode;
class TTreeView;

// Questions of the main window to the active frame (sent, with a result);
// a frame that does not know one leaves the result 0.
enum TFrameQuestion : unsigned {
  fqFirst = 0x8065,  // 0x8065 .. 0x8078: see the screens that answer them
  fqLast = 0x8078,
};

inline constexpr char SOtherWindows[] = "ساير پنجرهها";
inline constexpr char SMainFrameCaption[] = "پنجره اصلي";

// Images of the trees.
enum TFrameTreeImage { tiClosedParent = 1, tiOpenParent = 2, tiOtherForm = 4, tiWindowsRoot = 5, tiHiddenWindow = 6 };

// Back/forward history of the docked frames: exactly the current one shows.
class TNavFrameList {
 public:
  explicit TNavFrameList(TParentForm* owner);
  TParentForm* Owner() const { return owner_; }
  int Position() const { return position_; }
  int Count() const { return int(items_.size()); }
  TChildFrame* Item(int i) const { return items_[i]; }
  TChildFrame* Current() const;

  void Navigate(TChildFrame* frame);
  void GoBack(int count);
  void GoForward(int count);
  // Deletes every occurrence and merges equal neighbours left behind.
  void Remove(TChildFrame* frame);
  void Clear();

 private:
  void HideCurrent();
  void ShowCurrent();
  void UpdateButtons();
  TParentForm* owner_;
  std::vector<TChildFrame*> items_;
  int position_ = -1;
};

class TParentForm : public TForm {
  VIVUR_CLASS(TParentForm)
 public:
  explicit TParentForm(TComponent* owner);
  ~TParentForm() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  QStringList DfmResources() const override;

  TPanel* pnl_Left = nullptr;
  TNoScalePanel* pnl_Orva = nullptr;
  TPageControl* MainPageCtrl = nullptr;
  TTabSheet* ts_Pages = nullptr;
  TPanel* pnl_FrameList = nullptr;
  TTreeView* FramesTreeView = nullptr;
  TSplitter* spl_Windows = nullptr;
  TPanel* pnl_WindowList = nullptr;
  TTreeView* FormsTreeView = nullptr;
  TSplitter* MainSplitter = nullptr;
  TPanel* pnl_Client = nullptr;
  TToolBar* TheMainToolBar = nullptr;
  TToolButton* btn_Back = nullptr;
  TToolButton* btn_Forward = nullptr;
  TImageList* imgl_TreeViews = nullptr;

  std::unique_ptr<TNavFrameList> History;
  std::vector<TChildFrame*> Frames;
  std::vector<TCustomForm*> ChildForms;
  TChildFrame* MainFrame = nullptr;
  TTreeNode* OtherWindowsNode = nullptr;
  int FixedFrameCount = 0;
  bool ClosingAll = false;

  // ---- virtual operations ----
  virtual void InitMainFrame();
  virtual TChildFrame* CreateMainFormFrame();
  virtual void NavStateChanged() {}
  virtual TTreeNode* AddFrame(TChildFrame* frame);
  virtual void RemoveFrame(TChildFrame* frame);
  virtual void AddChildForm(TCustomForm* form);
  virtual void RemoveChildForm(TCustomForm* form);
  virtual void FrameActivated(TChildFrame* frame);
  virtual void DockFrame(TChildFrame* frame);
  virtual void FloatFrame(TChildFrame* frame);
  virtual void FrameCaptionChanged(TChildFrame* frame);
  virtual void FormCaptionChanged(TCustomForm* form);
  virtual void ShowSelectedForm();
  virtual void MarkFormNode(TCustomForm* form);
  virtual int FormImageIndex(TCustomForm* form) const;
  virtual TCustomForm* FindChildForm(const TClassInfo* formClass) const;
  virtual bool ActivateChildForm(const TClassInfo* formClass, const QVariant& params);

  TChildFrame* FindFrame(TFrameClass frameClass, const QVariant& params) const;
  void FindFrames(std::vector<TChildFrame*>& list, TFrameClass frameClass, const QVariant& params) const;
  bool ActivateFrame(TFrameClass frameClass, const QVariant& params);
  bool ActivateFrameOfClass(TFrameClass frameClass) { return ActivateFrame(frameClass, QVariant()); }
  void ShowFrame(TChildFrame* frame);
  void ShowChildForm(TCustomForm* form);
  TChildFrame* GetActiveFrame() const;
  void GetChildFrames(TChildFrame* frame, std::vector<TChildFrame*>& list) const;
  bool HasFrame(TChildFrame* frame) const;
  bool IsDockedFrame(TChildFrame* frame) const;
  bool IsChildForm(TCustomForm* form) const;
  bool HasOpenWindows() const;
  bool CanCloseFrames();
  bool CanCloseForms();
  // Back to the fixed frames. A refusal brings the refuser forward, frees
  // nothing and answers false; an error of its question (a refused save) is
  // shown as a message first.
  bool CloseAllFrames();

  // The active frame's answer to a question: above 0 (false without a
  // frame), or the result itself (-1 without a frame).
  bool AskActiveFrame(unsigned question);
  qintptr AskActiveFrameResult(unsigned question);

  void FocusChanged(TWinControl* c) override;
  bool IsShortCut(quint16 shortCut) override;
  void FramesTreeViewChange(TObject* Sender, TTreeNode* Node);
  void FramesTreeViewDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void FormsTreeViewDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void FramesTreeViewExpanded(TObject* Sender, TTreeNode* Node);
  void FramesTreeViewCollapsed(TObject* Sender, TTreeNode* Node);
  void FormsTreeViewDblClick(TObject* Sender);
  void FormsTreeViewKeyPress(TObject* Sender, QChar& Key);
  void btn_BackClick(TObject* Sender);
  void btn_ForwardClick(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormDeactivate(TObject* Sender);

 private:
  friend class TNavFrameList;
  void FormCloseQueryAll(TObject* Sender, bool& canClose);
  TTreeNode* FormNode(TCustomForm* form) const;
};
