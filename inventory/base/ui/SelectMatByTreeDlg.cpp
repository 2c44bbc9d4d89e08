#include "inventory/base/ui/SelectMatByTreeDlg.h"

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/MatInfoDlg.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatTreeDlgMstCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectMatByNameFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogRun_p.h"

VIVUR_DEFINE_CLASS(TSelectMatByTreeDlg, TBaseSelectByTreeDlg, CreatableFactory<TSelectMatByTreeDlg>(),
                   [](TClassBuilder<TSelectMatByTreeDlg>& b) {
                     b.Method("cb_SingleStockClick", &TSelectMatByTreeDlg::cb_SingleStockClick);
                     b.Method("cb_SellableOnlyClick", &TSelectMatByTreeDlg::cb_SellableOnlyClick);
                     b.Method("mi_EditClick", &TSelectMatByTreeDlg::mi_EditClick);
                     b.Method("mi_AddChildClick", &TSelectMatByTreeDlg::mi_AddChildClick);
                     b.Method("FormKeyDown", &TSelectMatByTreeDlg::FormKeyDown);
                   })

namespace {

QString smu(const char* s) { return QString::fromUtf8(s); }

// The goods transaction report's modes the picker opens.
enum : int { SmtDetailMode = 0, SmtSummaryMode = 4 };
enum : quint16 { SmtVkF11 = 122 };

bool ask(const QString& text) { return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes; }

[[noreturn]] void refuse(const char* text) {
  ShowMessageDlg(smu(text), mtError, MsgBtn(mbOK));
  Abort();
}

TCheckBox* bottomCheckBox(TSelectMatByTreeDlg* dlg, const char* name, const char* caption) {
  auto* cb = Create<TCheckBox>(dlg);
  cb->SetName(QString::fromLatin1(name));
  cb->SetParent(dlg->pnl_Bottom);
  cb->SetCaption(smu(caption));
  cb->SetVisible(false);
  return cb;
}

}  // namespace

// ---- the dialog ----

void TSelectMatByTreeDlg::AfterConstruction() {
  TBaseSelectByTreeDlg::AfterConstruction();
  SetPosition(poDesktopCenter);
  SetCaption(smu("انتخاب كالا يا خدمت"));
  cb_SingleStock = bottomCheckBox(this, "cb_SingleStock", "فقط كالاهاي عملياتي مرتبط با انبار");
  cb_SellableOnly = bottomCheckBox(this, "cb_SellableOnly", "فقط كالاها يا خدمات قابل فروش");
  cb_SingleStock->OnClick = [this](TObject* s) { cb_SingleStockClick(s); };
  cb_SellableOnly->OnClick = [this](TObject* s) { cb_SellableOnlyClick(s); };

  Tree = Create<TMatTreeFrame>(this);
  Tree->SetParent(this);
  Tree->SetAlign(alClient);
  Tree->trv_Main->OnChange = [this](TObject* s, TTreeNode* n) { trv_MainChange(s, n); };
  Tree->trv_Main->OnDblClick = [this](TObject* s) { trv_MainDblClick(s); };
  Tree->btn_SelectByName->SetHint(smu("ارائه فهرست كالاها با جستجو"));
  Tree->btn_SelectByName->SetVisible(true);
  Tree->btn_SelectByName->OnClick = [this](TObject* s) { btn_SelectByNameClick(s); };
  // The tree's buttons take the picker's roles. The transaction reports
  // come with the inventory reports; until they register their opener
  // their buttons stay hidden. The goods list picks; its choice is found
  // in the tree.
  Tree->btn_EditChildren->SetHint(smu("انتخاب از فهرست کالاها"));
  Tree->btn_Edit->SetHint(smu("ريز عمليات كالا (Ctrl+F11)"));
  Tree->btn_Sync->SetHint(smu("خلاصه عمليات كالا (Shift+F11)"));
  Tree->btn_Delete->SetHint(smu("خلاصه اطلاعات كالا (Alt+F11)"));
  Tree->btn_SearchCode->SetHint(smu("اصلاح كالا"));
  const bool reports = bool(TModuleArtHooks::OpenMatTransReport);
  for (TToolButton* b : {Tree->btn_Edit, Tree->btn_Sync})
    b->SetVisible(reports);
  Tree->btn_Edit->OnClick = [this](TObject*) { openTransReport(SmtDetailMode); };
  Tree->btn_Sync->OnClick = [this](TObject*) { openTransReport(SmtSummaryMode); };
  Tree->btn_Delete->SetVisible(true);
  Tree->btn_Delete->OnClick = [this](TObject*) { openMatInfo(); };
  Tree->btn_EditChildren->SetVisible(true);
  Tree->btn_EditChildren->OnClick = [this](TObject* s) { btn_SelectByListClick(s); };
  menu_Edit = Create<TPopupMenu>(this);
  mi_Edit = Create<TMenuItem>(menu_Edit);
  mi_Edit->SetCaption(smu("اصلاح كالا"));
  mi_Edit->OnClick = [this](TObject* s) { mi_EditClick(s); };
  menu_Edit->Items()->Add(mi_Edit);
  mi_AddChild = Create<TMenuItem>(menu_Edit);
  mi_AddChild->SetCaption(smu("افزودن كالاي زيرگروه"));
  mi_AddChild->OnClick = [this](TObject* s) { mi_AddChildClick(s); };
  menu_Edit->Items()->Add(mi_AddChild);
  Tree->btn_SearchCode->SetVisible(true);
  Tree->btn_SearchCode->SetStyle(tbsDropDown);
  Tree->btn_SearchCode->SetDropdownMenu(menu_Edit);
  Tree->btn_SearchCode->OnClick = [this](TObject* s) { mi_EditClick(s); };
  SetKeyPreview(true);
  OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { FormKeyDown(s, key, shift); };
}

int TSelectMatByTreeDlg::selectedKey() const {
  TItemNode* n = Tree->SelectedNode();
  return n && n->ItemKey > 0 ? n->ItemKey : 0;
}

void TSelectMatByTreeDlg::openMatInfo() {
  if (const int key = selectedKey(); key > 0)
    TMatInfoDlg::Execute(key);
}

void TSelectMatByTreeDlg::openTransReport(int mode) {
  const int key = selectedKey();
  if (key > 0 && TModuleArtHooks::OpenMatTransReport)
    TModuleArtHooks::OpenMatTransReport(key, mode, 0, false, TInvTransRepParams{});
}

void TSelectMatByTreeDlg::mi_EditClick(TObject*) { OpenMatNodeDlg(Tree, false); }

void TSelectMatByTreeDlg::mi_AddChildClick(TObject*) { OpenMatNodeDlg(Tree, true); }

void TSelectMatByTreeDlg::FormKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  if (Key != SmtVkF11)
    return;
  if (OnlyModifier(Shift, ssAlt)) {
    Key = 0;
    openMatInfo();
  } else if (OnlyModifier(Shift, ssShift)) {
    Key = 0;
    openTransReport(SmtSummaryMode);
  } else if (OnlyModifier(Shift, ssCtrl)) {
    Key = 0;
    openTransReport(SmtDetailMode);
  }
}

TBaseTreeFrame* TSelectMatByTreeDlg::TreeFrame() { return Tree; }

void TSelectMatByTreeDlg::Start(const QString& code) {
  settingUp_ = true;
  cb_SingleStock->SetVisible(StockKey > 0);
  cb_SingleStock->SetChecked(StockKey > 0);
  cb_SellableOnly->SetVisible(SellableOnly);
  cb_SellableOnly->SetChecked(SellableOnly);
  settingUp_ = false;
  static const char* const captions[] = {"انتخاب كالا يا خدمت", "انتخاب كالا", "انتخاب خدمت"};
  SetCaption(smu(captions[Kind >= 0 && Kind <= 2 ? Kind : 0]));
  Tree->SetFilter(Kind, StockKey, SellableOnly);
  // The deepest node reached, quietly (the root when none).
  if (!code.isEmpty())
    Tree->JumpToCode(code, true);
}

void TSelectMatByTreeDlg::applyTreeFilter() {
  if (settingUp_)
    return;
  const QString code = Tree->SelectedNode() ? Tree->SelectedNode()->Code : QString();
  Tree->SetFilter(Kind, cb_SingleStock->Checked() ? StockKey : -1, SellableOnly && cb_SellableOnly->Checked());
  if (!code.isEmpty())
    Tree->JumpToCode(code, true);
}

void TSelectMatByTreeDlg::cb_SingleStockClick(TObject*) { applyTreeFilter(); }

void TSelectMatByTreeDlg::cb_SellableOnlyClick(TObject*) { applyTreeFilter(); }

void TSelectMatByTreeDlg::trv_MainChange(TObject* Sender, TTreeNode* Node) {
  Tree->trv_MainChange(Sender, Node);
  // The reports and the information need an item; editing and the list
  // do not.
  const bool item = selectedKey() > 0;
  for (TToolButton* b : {Tree->btn_Edit, Tree->btn_Sync, Tree->btn_Delete})
    b->SetEnabled(item);
}

void TSelectMatByTreeDlg::trv_MainDblClick(TObject*) { SetModalResult(mrOk); }

void TSelectMatByTreeDlg::btn_SelectByNameClick(TObject*) {
  QString code = QStringLiteral("//");
  int key = -1;
  if (!SelectMatByText(nullptr, LeafMode, code, SellableOnly, StockKey, Kind, key))
    return;
  Tree->JumpToCode(code, false);
  if (Tree->trv_Main->CanFocus())
    Tree->trv_Main->SetFocus();
}

void TSelectMatByTreeDlg::btn_SelectByListClick(TObject*) {
  QString code;
  int key = -1;
  if (!SelectMatByList(code, key, SellableOnly, LeafMode == MatPickLeaf, StockKey))
    return;
  Tree->JumpToCode(code, false);
  if (Tree->trv_Main->CanFocus())
    Tree->trv_Main->SetFocus();
}

void TSelectMatByTreeDlg::ReadSelection() {
  TBaseSelectByTreeDlg::ReadSelection();
  TItemNode* n = Tree->SelectedNode();
  if (!n || n->ItemKey <= 0) {
    ResultKey = -1;
    refuse(SMatNotSelected);
  }
  if (LeafMode == MatPickLeaf && n->ChildDigitCount > 0)
    refuse(SMatMustBeLeaf);
  if (StockKey > 0 && !RequireMatsDD().MatAllowedInStock(StockKey, ResultKey))
    refuse(SMatNotInStock);
  if (SellableOnly && !RequireMatsDD().IsMatSellable(StockKey, ResultKey))
    refuse(SMatNotSellable);
}

// ---- entry points ----

bool SelectMatByTree(TMatPickDlgClass dlgClass, int leafMode, QString& code, bool sellableOnly, int stockKey, int kind,
                     int& key) {
  TSelectMatByTreeDlg* dlg = CreateDialogOfClass<TSelectMatByTreeDlg>(dlgClass);
  TFreeOnExit<TSelectMatByTreeDlg> guard(dlg);
  dlg->LeafMode = leafMode;
  dlg->SellableOnly = sellableOnly;
  dlg->StockKey = stockKey;
  dlg->Kind = kind;
  dlg->Start(code);
  if (dlg->ShowModal() != mrOk)
    return false;
  code = dlg->ResultCode;
  key = dlg->ResultKey;
  return true;
}

bool SelectMatByText(TMatPickDlgClass dlgClass, int leafMode, QString& code, bool sellableOnly, int stockKey, int kind,
                     int& key) {
  if (code != QStringLiteral("//"))
    return SelectMatByTree(dlgClass, leafMode, code, sellableOnly, stockKey, kind, key);
  QString chosen;
  int chosenKey = -1;
  const int column = RequireInvApp().GetSettings()->MatSearchIn;
  if (!SelectMatByName(leafMode, chosen, sellableOnly, column, stockKey, kind, chosenKey))
    return false;
  code = chosen;
  key = chosenKey;
  return true;
}

void ResolveMatCode(TMatPickDlgClass dlgClass, int leafMode, int& key, bool sellableOnly, int stockKey, int kind,
                    QString& name, QString& code, int& itemKind, int& childDigits, int& level) {
  if (code.isEmpty())
    throw Exception(smu(SMatNotSelected));
  TAccCltApp& a = RequireInvApp();
  TMatsDD_DM& mats = RequireMatsDD();
  int foundKey = -1;
  bool pick = code.endsWith(QLatin1Char('/'));
  if (!pick) {
    QString typed = code;
    const bool found = a.GetMatInfByCode(typed, foundKey, level, childDigits, name, itemKind) ||
                       a.GetMatInfByJumpCode(typed, foundKey, level, childDigits, name, itemKind);
    if (!found) {
      if (!ask(FormatV(smu(SMatCodeMissingAsk), code)))
        Abort();
      pick = true;
    } else {
      code = typed;
      // The questions, in order; Yes opens the picker, No stops.
      if (kind > 0 && itemKind != kind && !(childDigits > 0 && itemKind == 0)) {
        if (!ask(FormatV(smu(SMatKindAsk), code, mats.GetMatKindCaption(itemKind), mats.GetMatKindCaption(kind))))
          Abort();
        pick = true;
      } else if (stockKey > 0 && !mats.MatAllowedInStock(stockKey, foundKey)) {
        if (!ask(FormatV(smu(SMatStockAsk), code)))
          Abort();
        pick = true;
      } else if (sellableOnly && !mats.IsMatSellable(stockKey, foundKey)) {
        if (!ask(FormatV(smu(SMatSellableAsk), code)))
          Abort();
        pick = true;
      }
    }
  }
  if (pick) {
    QString picked = code;
    int pickedKey = -1;
    if (!SelectMatByText(dlgClass, leafMode, picked, sellableOnly, stockKey, kind, pickedKey))
      Abort();
    if (!a.GetMatInf(pickedKey, picked, level, childDigits, name, itemKind))
      throw Exception(smu(SMatNotFound));
    foundKey = pickedKey;
    code = picked;
  }
  key = foundKey;
}

void ValidateMatCode(TMatPickDlgClass dlgClass, int leafMode, int& key, bool sellableOnly, int stockKey, int kind,
                     QString& code, QString& name) {
  QString typed = code, foundName;
  int foundKey = -1, itemKind = 0, digits = 0, level = 0;
  ResolveMatCode(dlgClass, leafMode, foundKey, sellableOnly, stockKey, kind, foundName, typed, itemKind, digits, level);
  if (leafMode == MatPickLeaf && digits > 0)
    throw Exception(FormatV(smu(SMatNotLeaf), typed, foundName));
  code = typed;
  name = foundName;
  key = foundKey;
}

void SetMatComboByCode(TMatPickDlgClass dlgClass, TComboBox* combo, int& key, bool sellableOnly, int stockKey, int kind,
                       QString& code, QString& name) {
  QString typed = code, foundName;
  int foundKey = -1, itemKind = 0, digits = 0, level = 0;
  ResolveMatCode(dlgClass, MatPickAny, foundKey, sellableOnly, stockKey, kind, foundName, typed, itemKind, digits,
                 level);
  if (combo && combo->ItemIndex() == 0 && digits > 0) {
    if (!ask(FormatV(smu(SMatComboLeafAsk), typed, foundName)))
      Abort();
    if (combo->Items()->Count() > 1)
      combo->SetItemIndex(1);
  }
  code = typed;
  name = foundName;
  key = foundKey;
}

void RegisterMatTreePickers() {
  // Any item, no warehouse, not only sellable, any kind.
  InvPickers::Register(InvPickers::TKind::Goods, [](int, QString& code, int& key) {
    return SelectMatByText(nullptr, MatPickAny, code, false, -1, MatKindAll, key);
  });
}
