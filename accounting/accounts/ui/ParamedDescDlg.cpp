/*
 * Lets the user edit a description template by picking placeholders from a tree, whose codes go
 * into the text at the caret. Execute has the derived dialog build its tree, loads the text, runs
 * modally and writes the result back on OK. The insertion routes end in InsertSelectedCode, which
 * gets the code from GetParamCode for the node's Group and Id and hands it to InsertCode. The
 * one-line variant swaps the memo for an edit by overriding the text methods; the inventory
 * variant supplies its own tree, captions and codes.
 */
#include "accounting/accounts/ui/ParamedDescDlg.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <QTextCursor>

VIVUR_DEFINE_CLASS(TParamedDescDlg, TForm, CreatableFactory<TParamedDescDlg>(), [](TClassBuilder<TParamedDescDlg>&) {})
VIVUR_DEFINE_CLASS(TParamedDescEdtDlg, TParamedDescDlg, CreatableFactory<TParamedDescEdtDlg>(),
                   [](TClassBuilder<TParamedDescEdtDlg>&) {})
VIVUR_DEFINE_CLASS(TInvDescGenDlg, TParamedDescDlg, CreatableFactory<TInvDescGenDlg>(),
                   [](TClassBuilder<TInvDescGenDlg>&) {})

namespace {

constexpr int kWidth = 620, kHeight = 420;
constexpr quint16 kEnter = 13;

}  // namespace

void TParamedDescDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kWidth, kHeight);
  SetCaption(u("تنظيم شرح"));
  trv_Descs = MakeControl<TTreeView>(this, this, QStringLiteral("trv_Descs"));
  trv_Descs->SetBounds(330, 10, 280, 352);
  trv_Descs->SetReadOnly(true);
  // Must be set before a node is added: AddParamNode, AddGroupNode and InsertSelectedCode cast the
  // tree's nodes to TDescTreeNode without a check.
  trv_Descs->OnCreateNodeClass = [](TObject*, TTreeNodeClass& cls) {
    cls = [](TTreeNodes* owner) -> TTreeNode* { return new TDescTreeNode(owner); };
  };
  trv_Descs->OnDblClick = [this](TObject*) {
    auto* n = static_cast<TDescTreeNode*>(trv_Descs->Selected());
    if (n && n->Id > 0)
      InsertSelectedCode();
  };
  trv_Descs->OnKeyDown = [this](TObject*, quint16& key, TShiftState) {
    if (key == kEnter) {
      key = 0;
      InsertSelectedCode();
    }
  };
  // While the tree has the focus Enter inserts rather than closing.
  trv_Descs->OnEnter = [this](TObject*) { btn_Ok->SetDefault(false); };
  trv_Descs->OnExit = [this](TObject*) { btn_Ok->SetDefault(true); };
  mem_Desc = MakeControl<TMemo>(this, this, QStringLiteral("mem_Desc"));
  mem_Desc->SetBounds(10, 10, 310, 316);
  btn_Copy = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_Copy"));
  btn_Copy->SetBounds(10, 334, 310, 28);
  btn_Copy->SetCaption(u("درج کد تحت مکاننماي درخت در شرح"));
  btn_Copy->OnClick = [this](TObject*) { InsertSelectedCode(); };
  btn_Ok = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_Ok"));
  btn_Ok->SetBounds(kWidth - 106, kHeight - 38, 96, 28);
  btn_Ok->SetCaption(u("تصويب"));
  btn_Ok->SetModalResult(mrOk);
  btn_Ok->SetDefault(true);
  btn_Cancel = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_Cancel"));
  btn_Cancel->SetBounds(kWidth - 210, kHeight - 38, 96, 28);
  btn_Cancel->SetCaption(u("لغو"));
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);
  // Only a close with OK is checked; Cancel passes without CheckInput. An Exception from
  // CheckInput is shown and turned into a refusal to close.
  OnCloseQuery = [this](TObject*, bool& canClose) {
    if (ModalResult() != mrOk)
      return;
    try {
      CheckInput();
    } catch (const Exception& e) {
      ShowException(e);
      canClose = false;
    }
  };
}

// The template as typed, without the line break the memo's lines end with.
QString TParamedDescDlg::GetDescText() { return mem_Desc->toPlainText(); }

void TParamedDescDlg::SetDescText(const QString& text) { mem_Desc->SetText(text); }

void TParamedDescDlg::InsertCode(const QString& code) {
  mem_Desc->textCursor().insertText(code);
  // Focus returns to the text so that typing goes on after the code; leaving the tree also runs
  // its OnExit, which gives Enter back to the OK button.
  if (mem_Desc->CanFocus())
    mem_Desc->SetFocus();
}

TDescTreeNode* TParamedDescDlg::AddParamNode(TTreeNode* parent, int group, int id) {
  auto* n = static_cast<TDescTreeNode*>(trv_Descs->Items()->AddChild(parent, GetParamCaption(group, id)));
  n->Group = group;
  n->Id = id;
  return n;
}

TDescTreeNode* TParamedDescDlg::AddGroupNode(TTreeNode* parent, const QString& caption) {
  // Group and Id keep their 0 defaults, and that Id is what makes InsertSelectedCode ignore the
  // node.
  return static_cast<TDescTreeNode*>(trv_Descs->Items()->AddChild(parent, caption));
}

void TParamedDescDlg::InsertSelectedCode() {
  auto* n = static_cast<TDescTreeNode*>(trv_Descs->Selected());
  if (!n || n->Id <= 0)
    return;
  InsertCode(GetParamCode(n->Group, n->Id));
}

bool TParamedDescDlg::Execute(QString& desc) {
  trv_Descs->Items()->BeginUpdate();
  BuildTree();
  trv_Descs->Items()->EndUpdate();
  trv_Descs->FullExpand();
  SetDescText(desc);
  if (ShowModal() != mrOk)
    return false;
  // On cancel desc keeps the caller's text, as it is written only here.
  desc = GetResult();
  return true;
}

// ---- one line

void TParamedDescEdtDlg::AfterConstruction() {
  TParamedDescDlg::AfterConstruction();
  SetCaption(u("تعيين شرح"));
  // The inherited memo stays as a hidden control; the three overrides below send text and codes to
  // the edit instead.
  mem_Desc->SetVisible(false);
  lbl_ResultDesc = MakeControl<TLabel>(this, this, QStringLiteral("lbl_ResultDesc"));
  lbl_ResultDesc->SetBounds(10, 10, 310, 18);
  lbl_ResultDesc->SetCaption(u("شرح: "));
  edt_ResultDesc = MakeControl<TEdit>(this, this, QStringLiteral("edt_ResultDesc"));
  edt_ResultDesc->SetBounds(10, 30, 310, 24);
}

QString TParamedDescEdtDlg::GetDescText() { return edt_ResultDesc->GetText(); }

void TParamedDescEdtDlg::SetDescText(const QString& text) { edt_ResultDesc->SetText(text); }

void TParamedDescEdtDlg::InsertCode(const QString& code) {
  edt_ResultDesc->insert(code);
  if (edt_ResultDesc->CanFocus())
    edt_ResultDesc->SetFocus();
}

// ---- inventory

bool TInvDescGenDlg::Execute(TInvDescMode mode, QString& desc) {
  // A new dialog for each call starts with an empty tree, which BuildTree relies on since it only
  // adds nodes.
  auto* dlg = Create<TInvDescGenDlg>(nullptr);
  struct Free {
    TInvDescGenDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  // Mode is set before Execute because BuildTree and GetParamCaption read it.
  dlg->Mode = mode;
  return dlg->Execute(desc);
}

// The id is zero-padded to two digits: 7 gives ((07)) and 30 gives ((30)). The group plays no
// part, so an id must be unique across the groups.
QString TInvDescGenDlg::GetParamCode(int, int id) { return QStringLiteral("((%1))").arg(id, 2, 10, QLatin1Char('0')); }

QString TInvDescGenDlg::GetParamCaption(int, int id) {
  return TBaseInvDescMngr::GetValueCaption(Mode, id) + QStringLiteral(" - ") +
         QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0'));
}

void TInvDescGenDlg::BuildTree() {
  if (Mode == TInvDescMode::Sheet) {
    for (int id = 1; id <= 9; ++id)
      AddParamNode(nullptr, 0, id);
    return;
  }
  // This is only the display order; the code comes from the id, so entries can move without
  // changing the codes. With the two groups below, the ids 1 to 34 each appear once.
  for (int id : {30, 31, 32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 29, 11, 33, 34, 12, 13, 14, 15})
    AddParamNode(nullptr, 0, id);
  TDescTreeNode* ref = AddGroupNode(nullptr, u("مرجع"));
  for (int id = 16; id <= 26; ++id)
    AddParamNode(ref, 1, id);
  TDescTreeNode* effects = AddGroupNode(nullptr, u("تاثيرات"));
  for (int id : {27, 28})
    AddParamNode(effects, 2, id);
}
