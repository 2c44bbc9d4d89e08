/*
 * Shows the print templates of one kind as a tree and hands back the number of the node the user
 * accepts. SetKind reads the rows through ZpdDefCDS, fills the tree with the helpers shared with
 * the definition dialog and closes the data set again, so later calls work on the nodes alone.
 * IsSelectableNode is the one rule of what may be chosen: the OK button, GetSelectedNum and the
 * check on closing go through it, and the import variant changes the dialog's behaviour by
 * overriding it.
 */
#include "designer/print/ui/TmplSelectDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"

#include "client/ui/OrvaImages.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TTmplSelectDlg, TForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TSelectParentForXMLZpdDlg, TTmplSelectDlg, nullptr, [](auto&) {})

TTmplSelectDlg::TTmplSelectDlg(TComponent* owner, int kind, IAppServer* broker)
    : TForm(owner), ZpdDefCDS(std::make_unique<TOrvaCDS>()), initialKind_(kind) {
  ZpdDefCDS->Name = QStringLiteral("ZpdDefCDS");
  ZpdDefCDS->ProviderName = QStringLiteral("ZpdDP");
  ZpdDefCDS->AppServer = broker;
  ZpdDefCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind"));
  ZpdDefCDS->AutoApply = true;
}

// Freed, the form frees its controls here, before its destructor runs.
void TTmplSelectDlg::DestroyingHook() {
  if (TheTreeView) TheTreeView->OnChange = nullptr;
  TheTreeView = nullptr;
  TForm::DestroyingHook();
}

TTmplSelectDlg::~TTmplSelectDlg() {
  if (TheTreeView) TheTreeView->OnChange = nullptr;
}

void TTmplSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsDialog);
  SetPosition(poMainFormCenter);
  SetClientWidth(380);
  SetClientHeight(TreeTop + 360);
  lbl_Tree = Create<TLabel>(this);
  lbl_Tree->SetName(QStringLiteral("lbl_Tree"));
  lbl_Tree->SetParent(this);
  lbl_Tree->SetCaption(u8("فرم چاپي"));
  lbl_Tree->SetBounds(8, TreeTop - 18, 360, 16);
  TheTreeView = Create<TTreeView>(this);
  TheTreeView->SetName(QStringLiteral("TheTreeView"));
  TheTreeView->SetParent(this);
  TheTreeView->SetBounds(8, TreeTop, 364, 310);
  TheTreeView->SetReadOnly(true);
  TheTreeView->SetHideSelection(false);
  TheTreeView->SetImages(OrvaImages()->imgl_InstancesToolBar);
  TheTreeView->OnChange = [this](TObject* s, TTreeNode* n) { TheTreeViewChange(s, n); };
  TheTreeView->OnDblClick = [this](TObject* s) { TheTreeViewDblClick(s); };
  btn_OK = Create<TButton>(this);
  btn_OK->SetName(QStringLiteral("btn_OK"));
  btn_OK->SetParent(this);
  btn_OK->SetCaption(u8("تصويب"));
  btn_OK->SetModalResult(mrOk);
  btn_OK->SetDefault(true);
  btn_OK->SetBounds(200, TreeTop + 320, 80, 28);
  btn_Cancel = Create<TButton>(this);
  btn_Cancel->SetName(QStringLiteral("btn_Cancel"));
  btn_Cancel->SetParent(this);
  btn_Cancel->SetCaption(u8("لغو"));
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);
  btn_Cancel->SetBounds(100, TreeTop + 320, 80, 28);
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
  // Comes last because SetKind fills TheTreeView and switches btn_OK, so both must exist by now.
  SetKind(initialKind_);
}

TLabel* TTmplSelectDlg::AddLabel(const char* name, int top, const QString& text) {
  auto* l = Create<TLabel>(this);
  l->SetName(QString::fromLatin1(name));
  l->SetParent(this);
  l->SetCaption(text);
  l->SetBounds(8, top, 364, 16);
  return l;
}

void TTmplSelectDlg::SetKind(int kind) {
  kind_ = kind;
  // Closes the data set when the method ends, also when opening or filling raises. The nodes keep
  // the number and the image, which is what the dialog reads afterwards.
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{ZpdDefCDS.get()};
  ZpdDefCDS->Close();
  ZpdDefCDS->Params().ParamByName(QStringLiteral("AKind")).Value = kind;
  ZpdDefCDS->Open();
  FillTemplateTree(TheTreeView, ZpdDefCDS.get(), [this] { return AddTemplateNode(TheTreeView, ZpdDefCDS.get()); });
  // A refill leaves nothing accepted; TheTreeViewChange or SelectNum enables the button again.
  btn_OK->SetEnabled(false);
}

// For kind 0 a click on any node counts. For another kind, say 5, the tree can also hold general
// templates, and the image set by AddTemplateNode tells them apart: those nodes are refused.
bool TTmplSelectDlg::IsSelectableNode(TTreeNode* node) const {
  return node && (kind_ == 0 || node->ImageIndex() == ZpdKindImage);
}

int TTmplSelectDlg::GetSelectedNum() const {
  TTreeNode* n = TheTreeView->Selected();
  return IsSelectableNode(n) ? TZpdDefDlg::NodeNum(n) : -1;
}

// Zero and negative numbers mean no preselection. A number that is not in the tree leaves the
// selection and the button as they were.
void TTmplSelectDlg::SelectNum(int num) {
  if (num <= 0) return;
  if (TTreeNode* n = FindTemplateNode(TheTreeView, num)) {
    TheTreeView->SetSelected(n);
    btn_OK->SetEnabled(IsSelectableNode(n));
  }
}

void TTmplSelectDlg::CheckSelection() {
  if (GetSelectedNum() == -1) throw Exception(u8(STmplNotSelected));
}

void TTmplSelectDlg::TheTreeViewChange(TObject*, TTreeNode* node) { btn_OK->SetEnabled(IsSelectableNode(node)); }

void TTmplSelectDlg::TheTreeViewDblClick(TObject*) {
  if (btn_OK->Enabled()) SetModalResult(mrOk);
}

void TTmplSelectDlg::FormCloseQuery(TObject*, bool& canClose) {
  // Cancel closes without a check. For OK, canClose starts false and turns true after
  // CheckSelection returns; if that raises, the message is shown and the dialog stays open.
  if (ModalResult() != mrOk) return;
  canClose = false;
  RunShowingException([&] {
    CheckSelection();
    canClose = true;
  });
}

// ---- the parent chooser of an import

void TSelectParentForXMLZpdDlg::AfterConstruction() {
  // Has to precede the inherited call, which places the tree, the buttons and the client height
  // from TreeTop. The three labels need the room this leaves above the tree.
  TreeTop = 80;
  TTmplSelectDlg::AfterConstruction();
  SetCaption(u8("تعيين فرم چاپى سرگروه (پدر)"));
  lbl_Msg = AddLabel("lbl_Msg", 6, u8("فرم سرگروه (پدر) را از درخت زير انتخاب كنيد"));
  lbl_ZpdName = AddLabel("lbl_ZpdName", 26, QString());
  lbl_ParentName = AddLabel("lbl_ParentName", 44, QString());
}

bool TSelectParentForXMLZpdDlg::IsSelectableNode(TTreeNode* node) const { return node != nullptr; }

bool SelectParentForXMLZpd(const QString& templateName, const QString& parentName, int kind, int& parentNum,
                           IAppServer* broker) {
  auto* dlg = Create<TSelectParentForXMLZpdDlg>(nullptr, kind, broker);
  struct Free {
    TForm* f;
    ~Free() { f->Free(); }
  } free{dlg};
  dlg->lbl_ZpdName->SetCaption(u8("نام فرم چاپي: %1").arg(templateName));
  dlg->lbl_ParentName->SetCaption(u8("نام فرم سرگروه (پدر): %1").arg(parentName));
  dlg->SelectNum(parentNum);
  if (dlg->ShowModal() != mrOk) return false;
  // Reached after OK, so the close check has already ruled out -1. On cancel parentNum keeps the
  // caller's value.
  parentNum = dlg->GetSelectedNum();
  return true;
}
