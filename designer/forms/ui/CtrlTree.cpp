/*
 * Shows a design form's objects as a tree in two modal windows, one for editing the contents and
 * one for arranging the tab order. The shared base walks the objects recursively, storing each
 * object's pointer in its node, and derived forms decide which children appear, in what order and
 * which are hidden. Selecting a node runs trv_ControlsChange, which sets the buttons for that
 * object, and the handlers rely on those enabled states. While building_ is set, tree changes do
 * not reach trv_ControlsChange, so code that rearranges nodes under it must refresh the buttons
 * afterwards. The callbacks that describe components must be assigned before Build, which already
 * calls them.
 */
#include "designer/forms/ui/CtrlTree.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaImages.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdPanelGroup.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/Designer.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

namespace {

template <class T>
bool is(const TPersistent* o) {
  // Tests the framework's class info, so descendants of T match too, and null gives false. Callers
  // can therefore pass an empty selection without checking it first.
  return o && o->InheritsFrom(T::StaticClassInfo());
}
bool isRow(const TPersistent* o) { return is<TZfdColumn>(o) || is<TZFGField>(o); }
bool inGroup(const TPersistent* o) { return is<TCustomZfdPanelInGroup>(o); }

// Each click runs through RunShowingException, so the button handlers need no exception handling
// of their own.
TToolButton* toolButton(TForm* form, TToolBar* bar, const char* name, int image, const QString& hint,
                        std::function<void()> act) {
  auto* b = MakeControl<TToolButton>(form, bar, l1(name));
  b->SetImageIndex(image);
  b->SetHint(hint);
  b->OnClick = [act = std::move(act)](TObject*) { RunShowingException(act); };
  return b;
}

// Moves a sheet's page index, or a column's or row's index, by `step`.
void moveObject(TPersistent* o, int step) {
  // Objects of neither kind are left alone. The new index is not checked here: btn_MoveClick first
  // makes sure there is a sibling node in that direction. For example, a sheet at page index 2
  // with step -1 goes to 1.
  if (auto* sheet = dynamic_cast<TTabSheet*>(o))
    sheet->SetPageIndex(sheet->PageIndex() + step);
  else if (auto* item = dynamic_cast<TCollectionItem*>(o))
    item->SetIndex(item->Index() + step);
}

}  // namespace

VIVUR_DEFINE_CLASS(TCtrlTreeForm, TForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TDesignerTreeForm, TCtrlTreeForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TTabOrderForm, TCtrlTreeForm, nullptr, [](auto&) {})

// ---- the tree

TCtrlTreeForm::TCtrlTreeForm(TComponent* owner) : TForm(owner) {
  SetBiDiMode(bdRightToLeft);
  SetClientWidth(380);
  SetClientHeight(420);
  Constraints()->SetMinWidth(350);
  Constraints()->SetMinHeight(150);
  trv_Controls = MakeControl<TTreeView>(this, this, QStringLiteral("trv_Controls"));
  trv_Controls->SetAlign(alClient);
  trv_Controls->SetReadOnly(true);
  // The handler runs at event time, not during construction, so derived forms have created their
  // buttons by the time a user selects a node. The building_ test keeps it from running for
  // half-built trees.
  trv_Controls->OnChange = [this](TObject*, TTreeNode*) {
    if (!building_) RunShowingException([this] { trv_ControlsChange(); });
  };
}

void TCtrlTreeForm::GetNodeInfo(TPersistent* object, QString& caption, int& imageIndex, bool& hidden,
                                bool& noChildren) {
  // An object that is not a component, or any object when OnNodeInfo is unset, keeps the defaults
  // buildLevel passes in: its class name, image -1, visible and with children.
  auto* component = dynamic_cast<TComponent*>(object);
  if (OnNodeInfo && component) OnNodeInfo(component, caption, imageIndex, hidden, noChildren);
}

TPersistent* TCtrlTreeForm::GetSelectedObject() const {
  TTreeNode* n = trv_Controls->Selected();
  // Data is untyped, so it must be cast back to the same pointer type that buildLevel stored,
  // TPersistent*. Storing a derived pointer there instead could give a wrong address here.
  return n ? static_cast<TPersistent*>(n->Data) : nullptr;
}

// Searches depth first, each node before its children and those before its next sibling. If the
// object has no node, the present selection stays.
void TCtrlTreeForm::SelectObject(TPersistent* object) {
  std::function<TTreeNode*(TTreeNode*)> find = [&](TTreeNode* n) -> TTreeNode* {
    for (; n; n = n->GetNextSibling()) {
      if (n->Data == object) return n;
      if (TTreeNode* c = find(n->GetFirstChild())) return c;
    }
    return nullptr;
  };
  if (TTreeNode* n = find(trv_Controls->Items()->GetFirstNode())) trv_Controls->SetSelected(n);
}

void TCtrlTreeForm::GetChildren(TPersistent* object, std::vector<TPersistent*>& list) {
  // The special containers are asked for the controls on their panels, and must be tested before
  // the general TWinControl branch, which lists direct child controls. Objects that match no
  // branch add nothing and become leaves.
  if (auto* grid = dynamic_cast<TZfdDBCtrlGrid*>(object)) {
    for (int i = 0; i < grid->GetPanelControlCount(); ++i) list.push_back(grid->GetPanelControl(i));
  } else if (auto* panel = dynamic_cast<TCustomZfdPanelInGroup*>(object)) {
    for (int i = 0; i < panel->PanelControlCount(); ++i) list.push_back(panel->PanelControls(i));
  } else if (auto* w = dynamic_cast<TWinControl*>(object)) {
    for (int i = 0; i < w->ControlCount(); ++i) list.push_back(w->Controls(i));
  }
}

void TCtrlTreeForm::buildLevel(TPersistent* object) {
  // The tree's selection serves as the recursion's parent pointer: each call hangs its node under
  // the selected one, selects the new node for its children, and restores the parent at the end.
  // Without that restore, the next sibling would be nested under this node.
  TTreeNode* parent = trv_Controls->Selected();
  QString caption = object->ClassName();
  int image = -1;
  bool hidden = false, noChildren = false;
  GetNodeInfo(object, caption, image, hidden, noChildren);
  // Returning before the node is added drops the whole subtree, so children of a hidden object are
  // not shown either.
  if (hidden) return;
  TTreeNode* node = trv_Controls->Items()->AddChildObject(parent, caption, object);
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
  trv_Controls->SetSelected(node);
  if (!noChildren) {
    std::vector<TPersistent*> children;
    GetChildren(object, children);
    SortChildren(children);
    for (TPersistent* c : children) buildLevel(c);
  }
  trv_Controls->SetSelected(parent);
}

void TCtrlTreeForm::Build(TComponent* root, TImageList* images) {
  Root = root;
  trv_Controls->SetImages(images);
  trv_Controls->SetIndent(10);
  Rebuild();
}

// Recreates every node, so node pointers held from before are invalid and the selection is lost.
// Callers that want to keep it call SelectObject with the object afterwards.
void TCtrlTreeForm::Rebuild() {
  building_ = true;
  struct Done {
    TCtrlTreeForm* f;
    // Runs even when building throws. EndUpdate comes before building_ is cleared, so change
    // events it may raise are still ignored.
    ~Done() {
      f->trv_Controls->Items()->EndUpdate();
      f->building_ = false;
    }
  } done{this};
  trv_Controls->Items()->BeginUpdate();
  trv_Controls->Items()->Clear();
  if (Root) buildLevel(Root);
}

// Only a control lying entirely outside its parent's client area counts; one that is partly
// visible does not. Null, non-controls and controls without a parent give false, which is why
// BringIntoView can use Parent() without a check.
bool TCtrlTreeForm::OutOfView(const TPersistent* object) {
  auto* c = dynamic_cast<const TControl*>(object);
  if (!c || !c->Parent()) return false;
  const QRect client = c->Parent()->ClientRect();
  return !QRect(c->Left(), c->Top(), c->Width(), c->Height()).intersects(client);
}

void TCtrlTreeForm::BringIntoView(TControl* control) {
  if (!OutOfView(control)) return;
  // Keeps the size and puts the top-left corner 15 pixels in from the parent's bottom right. In a
  // client area of 300 by 200 the control lands at 285, 185, leaving a corner to grab.
  control->SetBounds(control->Parent()->ClientWidth() - 15, control->Parent()->ClientHeight() - 15,
                     control->Width(), control->Height());
}

// Swaps the selected node with its neighbour in the tree only; the callers change the object's own
// index and then refresh the buttons.
void TCtrlTreeForm::moveNode(int step) {
  TTreeNode* node = trv_Controls->Selected();
  if (!node) return;
  TTreeNode* other = step < 0 ? node->GetPrevSibling() : node->GetNextSibling();
  if (!other) return;
  // The expanded states are saved and put back because moving a node may not preserve them.
  const bool a = node->Expanded(), b = other->Expanded();
  building_ = true;
  // Both directions use MoveBefore. From A, B, C, moving C up puts C before B; moving A down
  // instead puts B before A.
  if (step < 0)
    node->MoveBefore(other);
  else
    other->MoveBefore(node);
  node->SetExpanded(a);
  other->SetExpanded(b);
  trv_Controls->SetSelected(node);
  building_ = false;
}

// ---- the contents window

TDesignerTreeForm::TDesignerTreeForm(TComponent* owner, TBaseDesigner* designer, TDsgnrCmdForm* cmdForm)
    : TCtrlTreeForm(owner), Designer(designer), CmdForm(cmdForm) {
  // A command form that is not a TZfdCmdForm means a print form is being designed. The part
  // caption stays empty without a DefDlg.
  auto* zfd = dynamic_cast<TZfdCmdForm*>(cmdForm);
  Print = !zfd;
  const QString part = zfd && zfd->DefDlg ? zfd->DefDlg->GetPartCaption(zfd->PartKind) : QString();
  SetCaption(Print ? u8("بررسي محتويات فرم چاپي") : u8("بررسي محتويات بخش %1").arg(part));
  tb_Objects = MakeControl<TToolBar>(this, this, QStringLiteral("tb_Objects"));
  tb_Objects->SetAlign(alTop);
  tb_Objects->SetShowHint(true);
  if (OrvaImages()) tb_Objects->SetImages(OrvaImages()->imgl_EditComponents);
  int image = 0;
  // Image indexes follow the order of creation, from 0 for btn_MoveUp to 9 for btn_Close.
  // Inserting or reordering a button shifts the images of those after it.
  auto button = [&](const char* name, const char* hint, std::function<void()> act) {
    return toolButton(this, tb_Objects, name, image++, u8(hint), std::move(act));
  };
  btn_MoveUp = button("btn_MoveUp", "انتقال ستون يا صفحه به بالا", [this] { btn_MoveClick(-1); });
  btn_MoveDown = button("btn_MoveDown", "انتقال ستون يا صفحه به پايين", [this] { btn_MoveClick(1); });
  btn_BringInView = button("btn_BringInView", "تغيير مكان مولفه به منطقه قابل رويت", [this] { btn_BringInViewClick(nullptr); });
  btn_Cut = button("btn_Cut", "حذف مولفه و انتقال آن به clipboard", [this] { btn_CutClick(nullptr); });
  btn_Copy = button("btn_Copy", "كپي مولفه در clipboard", [this] { btn_CopyClick(nullptr); });
  btn_Paste = button("btn_Paste", "الصاق مولفه از clipboard", [this] { btn_PasteClick(nullptr); });
  btn_Delete = button("btn_Delete", "حذف مولفه تحت مكاننما", [this] { btn_DeleteClick(nullptr); });
  btn_EditControl = button("btn_EditControl", "اصلاح مشخصات مولفه تحت مكاننما", [this] { btn_EditControlClick(nullptr); });
  btn_EditContainer = button("btn_EditContainer", "", [this] { btn_EditContainerClick(nullptr); });
  // Set after creation because the text depends on Print and the part name, which the button
  // helper's plain hint cannot carry.
  btn_EditContainer->SetHint(Print ? u8("اصلاح مشخصات فرم چاپي") : u8("اصلاح مشخصات بخش %1").arg(part));
  btn_Close = button("btn_Close", "خروج", [this] { Close(); });
  // Cached here and read again after a copy, so a selection change does not have to query the
  // clipboard.
  ClipboardHas = ClipboardHasComponents();
}

void TDesignerTreeForm::GetChildren(TPersistent* object, std::vector<TPersistent*>& list) {
  // Pages, grid columns and field-grid rows are listed from their own collections in index order,
  // which keeps neighbouring nodes in step with the indexes moveObject changes.
  if (auto* pc = dynamic_cast<TPageControl*>(object)) {
    for (int i = 0; i < pc->PageCount(); ++i) list.push_back(pc->Pages(i));
  } else if (auto* grid = dynamic_cast<TZfdDBGrid*>(object)) {
    for (int i = 0; i < grid->Columns()->Count(); ++i) list.push_back(grid->Columns()->Items(i));
  } else if (auto* fg = dynamic_cast<TZfdFieldGrid*>(object)) {
    for (int i = 0; i < fg->Fields()->Count(); ++i) list.push_back(fg->Fields()->Items(i));
  } else {
    TCtrlTreeForm::GetChildren(object, list);
  }
}

void TDesignerTreeForm::trv_ControlsChange() {
  TPersistent* o = GetSelectedObject();
  TTreeNode* node = trv_Controls->Selected();
  const bool movable = is<TTabSheet>(o) || isRow(o);
  btn_BringInView->SetEnabled(OutOfView(o));
  btn_MoveUp->SetEnabled(movable && node && node->GetPrevSibling());
  btn_MoveDown->SetEnabled(movable && node && node->GetNextSibling());
  // Sheets, forms and rows cannot be edited from here. A panel inside a group can be edited, but
  // not cut, copied or deleted on its own.
  const bool edit = o && !is<TTabSheet>(o) && !is<TCustomForm>(o) && !isRow(o);
  btn_EditControl->SetEnabled(edit);
  const bool cut = edit && !inGroup(o);
  btn_Cut->SetEnabled(cut);
  btn_Copy->SetEnabled(cut);
  btn_Delete->SetEnabled(cut);
  auto* control = dynamic_cast<TControl*>(o);
  // The target must accept child controls. A panel group itself is refused, while its panels may
  // qualify.
  btn_Paste->SetEnabled(ClipboardHas && control && AcceptsControls(control) && !is<TCustomZfdPanelGroup>(o));
}

void TDesignerTreeForm::btn_MoveClick(int step) {
  TPersistent* o = GetSelectedObject();
  TTreeNode* node = trv_Controls->Selected();
  // The sibling test keeps the new index in range. The kind of object is not tested here;
  // trv_ControlsChange enables the move buttons only for sheets and rows.
  if (!o || !node || !(step < 0 ? node->GetPrevSibling() : node->GetNextSibling())) return;
  moveObject(o, step);
  moveNode(step);
  trv_ControlsChange();
}

void TDesignerTreeForm::btn_EditControlClick(TObject*) {
  auto* control = dynamic_cast<TControl*>(GetSelectedObject());
  if (!control || !btn_EditControl->Enabled()) return;
  Designer->EditControl(control, false);
  // Editing these containers can change their pages, columns, rows or panels, so the tree is
  // rebuilt and the control found again by its object, its old node being gone.
  if (is<TZfdDBGrid>(control) || is<TPageControl>(control) || is<TCustomZfdPanelGroup>(control) ||
      is<TZfdFieldGrid>(control)) {
    Rebuild();
    SelectObject(control);
  }
}

void TDesignerTreeForm::btn_EditContainerClick(TObject*) {
  if (auto* zfd = dynamic_cast<TZfdCmdForm*>(CmdForm)) zfd->btn_EditContainerClick(nullptr);
}

void TDesignerTreeForm::btn_BringInViewClick(TObject*) {
  if (auto* control = dynamic_cast<TControl*>(GetSelectedObject())) BringIntoView(control);
  btn_BringInView->SetEnabled(false);
}

void TDesignerTreeForm::btn_CopyClick(TObject*) {
  auto* c = dynamic_cast<TComponent*>(GetSelectedObject());
  if (!c || !btn_Copy->Enabled()) return;
  // Copying works on the designer's selection, so the component is made the only selected one for
  // the call and the selection is cleared afterwards.
  Designer->SelectOnly(c, true);
  Designer->CopySelection();
  Designer->ClearSelection();
  ClipboardHas = ClipboardHasComponents();
}

void TDesignerTreeForm::btn_PasteClick(TObject*) {
  auto* container = dynamic_cast<TComponent*>(GetSelectedObject());
  if (!ClipboardHas || !container) return;
  // The container is selected in the designer for the paste. The rebuild then adds nodes for the
  // new components, and reselecting the container also refreshes the buttons.
  Designer->SelectOnly(container, true);
  Designer->PasteFromClipboard();
  Designer->ClearSelection();
  Rebuild();
  SelectObject(container);
}

// Returns true only if the component was freed. Inherited components are refused outright. With
// `ask` false, as in a cut, the question still appears when the component has child controls,
// since they go with it; any answer but Yes cancels.
bool TDesignerTreeForm::deleteSelected(bool ask) {
  auto* c = dynamic_cast<TComponent*>(GetSelectedObject());
  TTreeNode* node = trv_Controls->Selected();
  if (!c || !node) return false;
  if (c->HasState(csInherited)) {
    ShowMessageDlg(u8(SDsgnCannotDeleteInherited), mtError, MsgBtn(mbOK));
    return false;
  }
  auto* w = dynamic_cast<TWinControl*>(c);
  const int children = w ? w->ControlCount() : 0;
  if (ask || children > 0) {
    QString text = u8(STreeDeleteQuestion);
    if (children > 0) text += QLatin1Char('\n') + u8(STreeDeleteChildren).arg(children);
    if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) != mrYes)
      return false;
  }
  Designer->ClearSelection();
  // The parent is read before the node goes. The node is deleted before the component is freed, so
  // the tree does not keep a pointer to a dead object, and building_ keeps change events quiet in
  // between. Selecting the parent afterwards, with building_ cleared, updates the buttons.
  TTreeNode* parent = node->Parent();
  building_ = true;
  node->Delete();
  building_ = false;
  c->Free();
  trv_Controls->SetSelected(parent);
  return true;
}

void TDesignerTreeForm::btn_DeleteClick(TObject*) {
  if (btn_Delete->Enabled()) deleteSelected(true);
}

void TDesignerTreeForm::btn_CutClick(TObject*) {
  if (!btn_Cut->Enabled()) return;
  // The copy comes first because it needs the living component. If the deletion is then refused or
  // cancelled, the copy stays on the clipboard.
  btn_CopyClick(nullptr);
  deleteSelected(false);
}

// ---- the tab-order window

TTabOrderForm::TTabOrderForm(TComponent* owner) : TCtrlTreeForm(owner) {
  SetCaption(u8("ترتيب انتخاب مولفهها"));
  SetPosition(poDesktopCenter);
  tb_Main = MakeControl<TToolBar>(this, this, QStringLiteral("tb_Main"));
  tb_Main->SetAlign(alTop);
  tb_Main->SetShowHint(true);
  if (OrvaImages()) tb_Main->SetImages(OrvaImages()->imgl_EditComponents);
  int image = 0;
  auto button = [&](const char* name, const char* hint, std::function<void()> act) {
    return toolButton(this, tb_Main, name, image++, u8(hint), std::move(act));
  };
  btn_Up = button("btn_Up", "انتقال مولفه به بالا", [this] { btn_MoveClick(-1); });
  btn_Down = button("btn_Down", "انتقال مولفه به پايين", [this] { btn_MoveClick(1); });
  btn_BringIntoView = button("btn_BringIntoView", "تغيير مكان مولفه به منطقه قابل رويت", [this] {
    if (auto* control = dynamic_cast<TControl*>(GetSelectedObject())) BringIntoView(control);
    btn_BringIntoView->SetEnabled(false);
  });
  btn_Close = button("btn_Close", "خروج", [this] { Close(); });
  pnl_Footer = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Footer"));
  pnl_Footer->SetAlign(alBottom);
  pnl_Footer->SetHeight(96);
  pnl_Footer->SetBevelOuter(bvNone);
  auto* splitter = MakeControl<TSplitter>(this, this, QStringLiteral("spl_Footer"));
  splitter->SetAlign(alBottom);
  lbl_CtrlInf = MakeControl<TLabel>(this, pnl_Footer, QStringLiteral("lbl_CtrlInf"));
  lbl_CtrlInf->SetWordWrap(true);
  lbl_CtrlInf->SetBounds(8, 4, 364, 40);
  cb_TabStop = MakeControl<TCheckBox>(this, pnl_Footer, QStringLiteral("cb_TabStop"));
  cb_TabStop->SetCaption(u8("با كليد Tab قابل انتخاب باشد"));
  cb_TabStop->SetBounds(8, 48, 364, 20);
  cb_TabStop->OnClick = [this](TObject* s) { cb_TabStopClick(s); };
  cb_ActiveControl = MakeControl<TCheckBox>(this, pnl_Footer, QStringLiteral("cb_ActiveControl"));
  cb_ActiveControl->SetCaption(u8("در شروع كار \"انتخاب شده\"  باشد"));
  cb_ActiveControl->SetBounds(8, 72, 364, 20);
  cb_ActiveControl->OnClick = [this](TObject* s) { cb_ActiveControlClick(s); };
}

// Two sheets compare by page index, anything else by tab order, with -1 standing for an object
// that is not a window control. Such an object against tab order 0 gives -1 and sorts first; tab
// order 2 against such an object gives 3 and sorts after it.
int TTabOrderForm::Compare(const TPersistent* a, const TPersistent* b) {
  auto* sa = dynamic_cast<const TTabSheet*>(a);
  auto* sb = dynamic_cast<const TTabSheet*>(b);
  if (sa && sb) return sa->PageIndex() - sb->PageIndex();
  auto* wa = dynamic_cast<const TWinControl*>(a);
  auto* wb = dynamic_cast<const TWinControl*>(b);
  const int va = wa ? wa->TabOrder() : -1;
  return wb ? va - wb->TabOrder() : va + 1;
}

void TTabOrderForm::SortChildren(std::vector<TPersistent*>& list) {
  // A stable sort keeps objects with equal tab orders in the order GetChildren listed them.
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return Compare(a, b) < 0; });
}

void TTabOrderForm::GetNodeInfo(TPersistent* object, QString& caption, int& imageIndex, bool& hidden,
                                bool& noChildren) {
  // Only window controls take part in the tab order, so others are hidden, and buildLevel skips
  // them together with anything below them.
  if (!dynamic_cast<TWinControl*>(object)) {
    hidden = true;
    return;
  }
  TCtrlTreeForm::GetNodeInfo(object, caption, imageIndex, hidden, noChildren);
}

TPersistent* TTabOrderForm::GetSelectedObject() const {
  return dynamic_cast<TWinControl*>(TCtrlTreeForm::GetSelectedObject());
}

void TTabOrderForm::trv_ControlsChange() {
  auto* control = dynamic_cast<TWinControl*>(GetSelectedObject());
  TTreeNode* node = trv_Controls->Selected();
  // Panels inside a group cannot be moved, brought into view or given a tab stop here.
  const bool panel = inGroup(control);
  btn_Up->SetEnabled(!panel && node && node->GetPrevSibling());
  btn_Down->SetEnabled(!panel && node && node->GetNextSibling());
  btn_BringIntoView->SetEnabled(!panel && OutOfView(control));
  QString text;
  bool mayStop = false, mayBeActive = false, isActive = false;
  // With no control or no callback, the text stays empty and the flags false, which clears and
  // disables both check boxes.
  if (control && OnCtrlInfo) OnCtrlInfo(control, text, mayStop, mayBeActive, isActive);
  lbl_CtrlInf->SetCaption(text);
  // Setting a check box from code can raise its OnClick. The flag makes both click handlers
  // return, so merely selecting a node does not write to the control.
  settingActive_ = true;
  cb_TabStop->SetEnabled(mayStop && !panel);
  cb_TabStop->SetChecked(mayStop && !panel && control && control->TabStop());
  cb_ActiveControl->SetEnabled(mayBeActive);
  cb_ActiveControl->SetChecked(mayBeActive && isActive);
  settingActive_ = false;
}

void TTabOrderForm::btn_MoveClick(int step) {
  auto* control = dynamic_cast<TWinControl*>(GetSelectedObject());
  TTreeNode* node = trv_Controls->Selected();
  if (!control || inGroup(control) || !node || !(step < 0 ? node->GetPrevSibling() : node->GetNextSibling()))
    return;
  // The node moves first, then the matching index: the page index for a sheet, the tab order
  // otherwise. Tab order 3 with step -1 becomes 2, and the lower bound of 0 prevents a negative
  // order.
  moveNode(step);
  if (auto* sheet = dynamic_cast<TTabSheet*>(control))
    sheet->SetPageIndex(sheet->PageIndex() + step);
  else
    control->SetTabOrder(std::max(0, control->TabOrder() + step));
  trv_ControlsChange();
}

void TTabOrderForm::cb_TabStopClick(TObject*) {
  if (settingActive_) return;
  if (auto* control = dynamic_cast<TWinControl*>(GetSelectedObject())) control->SetTabStop(cb_TabStop->Checked());
}

void TTabOrderForm::cb_ActiveControlClick(TObject*) {
  if (settingActive_) return;
  auto* form = dynamic_cast<TCustomForm*>(Root);
  auto* control = dynamic_cast<TWinControl*>(GetSelectedObject());
  // Unticking clears the form's active control instead of choosing another. Nothing happens if the
  // tree's root is not a form.
  if (form) form->SetActiveControl(cb_ActiveControl->Checked() ? control : nullptr);
}

// ---- the command window's buttons

void OpenDesignerTreeWindow(TDsgnrCmdForm* window) {
  auto* f = Create<TDesignerTreeForm>(nullptr, window->Designer, window);
  // The window has no owner, so this guard frees it on every exit, including an exception from
  // Build or ShowModal.
  struct Freer {
    TForm* f;
    ~Freer() { f->Free(); }
  } freer{f};
  // The callback holds a plain pointer to `window`, which must outlive the modal run.
  f->OnNodeInfo = [window](TComponent* c, QString& caption, int& image, bool& hidden, bool& noChildren) {
    window->GetListItemInfo(c, caption, image, hidden, noChildren);
  };
  f->Build(window->GetDesignForm(), OrvaImages() ? OrvaImages()->imgl_Components : nullptr);
  f->ShowModal();
}

void OpenTabOrderWindow(TDsgnrCmdForm* window) {
  auto* f = Create<TTabOrderForm>(nullptr);
  struct Freer {
    TForm* f;
    ~Freer() { f->Free(); }
  } freer{f};
  f->OnNodeInfo = [window](TComponent* c, QString& caption, int& image, bool& hidden, bool& noChildren) {
    window->GetTreeItemInfo(c, caption, image, hidden, noChildren);
  };
  // Called for each selected control rather than during Build; its answers drive the footer's text
  // and check boxes.
  f->OnCtrlInfo = [window](TControl* c, QString& text, bool& mayStop, bool& mayBeActive, bool& isActive) {
    window->GetComponentHint(c, text, mayStop, mayBeActive, isActive);
  };
  f->Build(window->GetDesignForm(), OrvaImages() ? OrvaImages()->imgl_Components : nullptr);
  f->ShowModal();
}
