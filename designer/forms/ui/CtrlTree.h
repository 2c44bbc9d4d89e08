// The designer's two tree windows over the components of the designed
// part: the contents window, which selects, edits, reorders, copies,
// pastes, cuts, deletes and brings back into view components, and the
// tab-order window, which sets the order Tab follows between the windowed
// controls, which of them Tab reaches and which one is focused at start.
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <vector>

class TBaseDesigner;
class TCheckBox;
class TDsgnrCmdForm;
class TImageList;
class TLabel;
class TPanel;
class TToolBar;
class TToolButton;
class TTreeNode;
class TTreeView;

inline constexpr char STreeDeleteQuestion[] = "تاييد حذف \"مولفه\" تحت مكان نما.";
inline constexpr char STreeDeleteChildren[] =
    "توجه: اين مولفه داراي %1 مولفه است كه عمل حذف منجر به حذف اين مولفهها نيز خواهد شد. آيا تاييد ميكنيد؟";

// (component, caption, image index, hidden, no children)
using TCtrlNodeInfoEvent = std::function<void(TComponent*, QString&, int&, bool&, bool&)>;
// (control, information text, may Tab stop, may be active, is active)
using TCtrlInfoEvent = std::function<void(TControl*, QString&, bool&, bool&, bool&)>;

class TCtrlTreeForm : public TForm {
  VIVUR_CLASS(TCtrlTreeForm)
 public:
  explicit TCtrlTreeForm(TComponent* owner);

  TTreeView* trv_Controls = nullptr;
  TComponent* Root = nullptr;
  TCtrlNodeInfoEvent OnNodeInfo;

  // ---- introduced operations, in slot order
  // The tree holds components, grid columns and field-grid rows.
  virtual void SortChildren(std::vector<TPersistent*>& list) {}
  virtual void GetNodeInfo(TPersistent* object, QString& caption, int& imageIndex, bool& hidden, bool& noChildren);
  virtual TPersistent* GetSelectedObject() const;
  virtual void SelectObject(TPersistent* object);
  virtual void GetChildren(TPersistent* object, std::vector<TPersistent*>& list);

  void Build(TComponent* root, TImageList* images);
  void Rebuild();
  // The selection changed (not while building).
  virtual void trv_ControlsChange() {}

  // A control lying wholly outside its parent's client area.
  static bool OutOfView(const TPersistent* object);
  // Moves such a control 15 pixels inside its parent's bottom right corner.
  static void BringIntoView(TControl* control);

 protected:
  // Moves the selected node one place among its siblings.
  void moveNode(int step);
  bool building_ = false;

 private:
  void buildLevel(TPersistent* object);
};

class TDesignerTreeForm : public TCtrlTreeForm {
  VIVUR_CLASS(TDesignerTreeForm)
 public:
  TDesignerTreeForm(TComponent* owner, TBaseDesigner* designer, TDsgnrCmdForm* cmdForm);

  TToolBar* tb_Objects = nullptr;
  TToolButton *btn_MoveUp = nullptr, *btn_MoveDown = nullptr, *btn_BringInView = nullptr, *btn_Cut = nullptr,
              *btn_Copy = nullptr, *btn_Paste = nullptr, *btn_Delete = nullptr, *btn_EditControl = nullptr,
              *btn_EditContainer = nullptr, *btn_Close = nullptr;
  TBaseDesigner* Designer = nullptr;
  TDsgnrCmdForm* CmdForm = nullptr;
  bool Print = false;         // the window serves the print designer
  bool ClipboardHas = false;  // the clipboard holds the designer's components

  void GetChildren(TPersistent* object, std::vector<TPersistent*>& list) override;
  void trv_ControlsChange() override;

  void btn_MoveClick(int step);
  void btn_EditControlClick(TObject* sender);
  void btn_EditContainerClick(TObject* sender);
  void btn_BringInViewClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_PasteClick(TObject* sender);
  void btn_CutClick(TObject* sender);
  void btn_DeleteClick(TObject* sender);

 private:
  // Frees the selected component; `ask`: always ask (else only with
  // children). False when refused.
  bool deleteSelected(bool ask);
};

class TTabOrderForm : public TCtrlTreeForm {
  VIVUR_CLASS(TTabOrderForm)
 public:
  explicit TTabOrderForm(TComponent* owner);

  TToolBar* tb_Main = nullptr;
  TToolButton *btn_Up = nullptr, *btn_Down = nullptr, *btn_BringIntoView = nullptr, *btn_Close = nullptr;
  TPanel* pnl_Footer = nullptr;
  TLabel* lbl_CtrlInf = nullptr;
  TCheckBox *cb_TabStop = nullptr, *cb_ActiveControl = nullptr;
  TCtrlInfoEvent OnCtrlInfo;

  void SortChildren(std::vector<TPersistent*>& list) override;
  void GetNodeInfo(TPersistent* object, QString& caption, int& imageIndex, bool& hidden, bool& noChildren) override;
  TPersistent* GetSelectedObject() const override;
  void trv_ControlsChange() override;

  // The order of two children (negative: A first).
  static int Compare(const TPersistent* a, const TPersistent* b);
  void btn_MoveClick(int step);
  void cb_TabStopClick(TObject* sender);
  void cb_ActiveControlClick(TObject* sender);

 private:
  bool settingActive_ = false;
};

// What the command window's buttons open.
void OpenDesignerTreeWindow(TDsgnrCmdForm* window);
void OpenTabOrderWindow(TDsgnrCmdForm* window);
