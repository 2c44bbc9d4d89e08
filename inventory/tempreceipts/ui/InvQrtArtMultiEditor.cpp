/*
 * Changes one field of the marked lines to a value picked in a dialog. The dialog loads the choice
 * kept by InvQrtMultiEditInf, shows the value control of the chosen kind, checks that value on
 * closing and writes the choice back only on OK. After a confirming question, EditLine applies the
 * kept choice to the line the dataset stands on, one line a call. That static structure is the
 * only link between dialog and editor, so AskDetails must have succeeded before Confirm and
 * EditLine read it, and BindFields must have run before EditLine uses its field pointers.
 */
#include "inventory/tempreceipts/ui/InvQrtArtMultiEditor.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtMultiEditDlg.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtLineOps_p.h"
#include "inventory/tempreceipts/ui/InvQrtTransBaseEditor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TInvQrtArtMultiEditDlg, TForm, CreatableFactory<TInvQrtArtMultiEditDlg>(),
                   [](TClassBuilder<TInvQrtArtMultiEditDlg>& b) {
                     using D = TInvQrtArtMultiEditDlg;
                     b.Method("cb_EditKindChange", &D::cb_EditKindChange);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

namespace {

QString qmeText(const char* s) { return QString::fromUtf8(s); }

// True for Yes alone; any other way of leaving the box counts as a refusal.
bool qmeAsk(const char* question) {
  return ShowMessageDlg(qmeText(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The centres of a temporary receipt are always on the receipt side.
int qmeCenterRole() { return TInvCentersDD_DM::GetTransKindSide(0); }

// The receipt kinds and their returns that a temporary receipt line holds.
std::vector<int> qmeTransKinds() { return {0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23}; }

}  // namespace

TIQAMultiEditInf& InvQrtMultiEditInf() {
  // Starts with the defaults of the structure at the first call. Callers get a reference to the
  // live object, so a change made by the dialog is seen at once by Confirm and EditLine.
  static TIQAMultiEditInf inf;
  return inf;
}

// ---- the dialog ----

void TInvQrtArtMultiEditDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 170;
  SetDialogFrame(this, width, height);
  SetCaption(qmeText(SIQAMultiEditCaption));
  lbl_Count = PlaceControl<TLabel>(this, this, "lbl_Count", 10, 10, 440, 20);
  lbl_EditKind = PlaceCaptioned<TLabel>(this, this, "lbl_EditKind", "اصلاح يكباره", 330, 44, 120);
  cb_EditKind = PlaceControl<TComboBox>(this, this, "cb_EditKind", 10, 40, 310, 24);
  // The items must stay in the order of TEditKind, because the item index is stored as EditKind:
  // the third item has index 2, which is ekAmount.
  for (const char* c :
       {"کالا", "نوع رخداد", "مقدار", "انبار", "مرکز", "بچ", "انصراف از بازرسي", "انصراف از برگشت", "شرح", "شرح لاتين"})
    cb_EditKind->Items()->Add(qmeText(c));
  lbl_Value = PlaceControl<TLabel>(this, this, "lbl_Value", 330, 78, 120, 20);
  // One value control per edit kind, all at one place; the chosen one shows.
  auto code = [this](const char* name) {
    auto* e = PlaceControl<TZfdCodeEdit>(this, this, name, 170, 74, 150, 24);
    e->EllipsisBtn()->SetExists(true);
    return e;
  };
  edt_MatCode = code("edt_MatCode");
  cmb_TransKind = PlaceControl<TComboBox>(this, this, "cmb_TransKind", 10, 74, 310, 24);
  edt_Amount = PlaceControl<TZfdNumEdit>(this, this, "edt_Amount", 170, 74, 150, 24);
  edt_Amount->SetFracCount(4);
  cmb_Stock = PlaceControl<TComboBox>(this, this, "cmb_Stock", 10, 74, 310, 24);
  edt_CenterCode = code("edt_CenterCode");
  // Built without the helper above, which turns the pick button on, so a batch code is typed and
  // then checked on OK.
  edt_BatchCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_BatchCode", 170, 74, 150, 24);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 74, 310, 24);
  edt_OtherDesc = PlaceControl<TEdit>(this, this, "edt_OtherDesc", 10, 74, 310, 24);
  edt_OtherDesc->SetBiDiMode(bdLeftToRight);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  cb_EditKind->OnChange = [this](TObject* s) { cb_EditKindChange(s); };
  // The text changes only when the pick is accepted. On OK checkValue looks the key up again from
  // the text, so a code typed over the picked one does not go out with the old key.
  edt_MatCode->EllipsisBtn()->OnClick = [this](TObject*) {
    QString c = edt_MatCode->GetText().trimmed();
    if (SelectMatByTree(nullptr, MatPickLeaf, c, false, 0, MatKindGoods, matKey_))
      edt_MatCode->SetText(c);
  };
  edt_CenterCode->EllipsisBtn()->OnClick = [this](TObject*) {
    QString c = edt_CenterCode->GetText().trimmed();
    // The picked key is dropped here; centerKey_ is set from the code in checkValue.
    int key = 0;
    if (SelectInvCenterByTree(ICPickLeaf, c, key, qmeCenterRole(), true, true))
      edt_CenterCode->SetText(c);
  };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// On any result but OK the caller's choice stays untouched, because the checks work on the
// dialog's own members. The guard frees the dialog on each way out, an exception included.
bool TInvQrtArtMultiEditDlg::Execute(int markedCount, TIQAMultiEditInf& inf) {
  auto* dlg = Create<TInvQrtArtMultiEditDlg>(nullptr);
  Finally freeDlg{[dlg] { dlg->Free(); }};
  dlg->fill(markedCount, inf);
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->writeBack(inf);
  return true;
}

void TInvQrtArtMultiEditDlg::fill(int markedCount, const TIQAMultiEditInf& p) {
  lbl_Count->SetCaption(qmeText(SIAMultiEditMarked) + QString::number(markedCount));
  // A kind outside 0..9 falls back to the first item, so -1 or 10 opens the dialog on ekMat.
  cb_EditKind->SetItemIndex(p.EditKind >= 0 && p.EditKind <= TIQAMultiEditInf::ekODesc ? p.EditKind : 0);
  transKinds_ = qmeTransKinds();
  cmb_TransKind->Items()->Clear();
  // Starts at the first kind, so the default TransKind of -1, or a kind that is not in the list,
  // selects the first item. Kind 18 is found at index 6.
  int at = transKinds_.empty() ? -1 : 0;
  for (int i = 0; i < int(transKinds_.size()); ++i) {
    cmb_TransKind->Items()->Add(InvArtKindName(transKinds_[size_t(i)]));
    if (transKinds_[size_t(i)] == p.TransKind)
      at = i;
  }
  cmb_TransKind->SetItemIndex(at);
  cmb_Stock->Items()->Clear();
  stocks_.clear();
  // Warehouses have no such fallback: an unknown or unset key leaves nothing selected, and
  // checkValue then refuses OK for ekStock.
  at = -1;
  auto q = SheetRequestQuery(QStringLiteral("st_Key, st_Code, st_Name from _Stocks order by st_Code"), {});
  for (q->First(); !q->Eof(); q->Next()) {
    // stocks_ and the items grow together in this loop, so an item index leads straight to its
    // warehouse key. Adding to one without the other would make writeBack store the wrong
    // warehouse.
    stocks_.push_back(q->Fields()[0]->AsInteger());
    cmb_Stock->Items()->Add(q->Fields()[1]->AsString() + QStringLiteral(" - ") + q->Fields()[2]->AsString());
    if (stocks_.back() == p.StockKey)
      at = int(stocks_.size()) - 1;
  }
  cmb_Stock->SetItemIndex(at);
  edt_MatCode->SetText(p.MatCode);
  edt_Amount->SetAsCurrency(p.Amount);
  edt_CenterCode->SetText(p.CenterCode);
  // A batch code of 0 is shown as an empty box, which writeBack reads back as 0.
  edt_BatchCode->SetText(p.BatchCode > 0 ? QString::number(p.BatchCode) : QString());
  edt_Desc->SetText(p.Desc);
  edt_OtherDesc->SetText(p.ODesc);
  // The keys are carried over because writeBack stores them for each kind, not just the chosen
  // one. matCode_ and centerCode_ need no loading: they are read only for ekMat and ekCenter,
  // after checkValue has set them.
  matKey_ = p.MatKey;
  centerKey_ = p.CenterKey;
  batchKey_ = p.BatchKey;
  batchCode_ = p.BatchCode;
  // Called by hand so that the right value control shows at opening, whether or not setting the
  // item index fired the change event.
  cb_EditKindChange(nullptr);
}

void TInvQrtArtMultiEditDlg::cb_EditKindChange(TObject*) {
  // The index into the array below, which must follow the order of TEditKind. With nothing
  // selected the index is -1, which hides the value controls and empties the label.
  const int kind = cb_EditKind->ItemIndex();
  // The two cancels have no value.
  TControl* values[] = {edt_MatCode,   cmb_TransKind, edt_Amount, cmb_Stock, edt_CenterCode,
                        edt_BatchCode, nullptr,       nullptr,    edt_Desc,  edt_OtherDesc};
  for (int i = 0; i < int(std::size(values)); ++i)
    if (values[i])
      values[i]->SetVisible(i == kind);
  const bool hasValue = kind >= 0 && kind < int(std::size(values)) && values[kind];
  lbl_Value->SetCaption(hasValue ? cb_EditKind->Items()->Strings(kind) + QStringLiteral(": ") : QString());
}

void TInvQrtArtMultiEditDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK is checked; cancelling leaves CanClose as it came in.
  if (ModalResult() != mrOk)
    return;
  // Stays false when checkValue throws and takes its false when the user declines a question, so
  // closing needs both the check to run through and its answer to be true.
  bool accepted = false;
  CanClose = RunDialogCheck([&] { accepted = checkValue(); }) && accepted;
}

// Looks at the chosen kind's value only, so a wrong entry left in a hidden control does not block
// OK. A refusal is an exception with a message, or a plain false after a question the user
// answered with No.
bool TInvQrtArtMultiEditDlg::checkValue() {
  switch (cb_EditKind->ItemIndex()) {
    case TIQAMultiEditInf::ekMat: {
      QString c = edt_MatCode->GetText().trimmed(), name;
      int key = 0;
      ValidateMatCode(nullptr, MatPickLeaf, key, false, 0, MatKindGoods, c, name);
      // The members are set only after the validation has returned, so a rejected code leaves the
      // previous key and code in place.
      matKey_ = key;
      matCode_ = c;
      break;
    }
    case TIQAMultiEditInf::ekTransKind:
      if (cmb_TransKind->ItemIndex() < 0)
        throw Exception(qmeText(SIAMultiEditNoKind));
      break;
    case TIQAMultiEditInf::ekAmount:
      if (edt_Amount->GetAsCurrency().isZero())
        throw Exception(qmeText(SIAMultiEditNoAmount));
      break;
    case TIQAMultiEditInf::ekStock:
      if (cmb_Stock->ItemIndex() < 0)
        throw Exception(qmeText(SIAMultiEditNoStock));
      break;
    case TIQAMultiEditInf::ekCenter: {
      QString c = edt_CenterCode->GetText().trimmed();
      int key = 0, level = 0;
      ValidateInvCenterCode(ICPickLeaf, key, level, c, qmeCenterRole(), true);
      centerKey_ = key;
      centerCode_ = c;
      break;
    }
    case TIQAMultiEditInf::ekBatch: {
      // Empty or non-numeric text gives 0, and so leads to the question whether to take the batch
      // off.
      int c = edt_BatchCode->GetText().trimmed().toInt(), key = 0;
      // Zeroed before the question, so that Yes leaves a batch key of 0, which EditLine turns into
      // an empty field.
      batchKey_ = batchCode_ = 0;
      if (c <= 0)
        return qmeAsk(SIAMultiEditNoBatch);
      RequireInvBatchesDD().ValidateBatchCode(c, key);
      batchKey_ = key;
      batchCode_ = c;
      break;
    }
    case TIQAMultiEditInf::ekCancelInspect:
      // The cancelling has no value to check, so the right to inspect is asked for instead, before
      // any line is changed.
      if (TAccCltApp* app = AccCltApp())
        app->RequireRight(FacQrtInspected);
      break;
    case TIQAMultiEditInf::ekCancelReturn:
      if (TAccCltApp* app = AccCltApp())
        app->RequireRight(FacQrtReturned);
      break;
    case TIQAMultiEditInf::ekDesc:
      // An empty description is a valid choice that wipes the text from the marked lines, hence
      // the question first.
      if (edt_Desc->GetText().isEmpty() && !qmeAsk(SIAMultiEditNoDesc))
        return false;
      break;
    case TIQAMultiEditInf::ekODesc:
      if (edt_OtherDesc->GetText().isEmpty() && !qmeAsk(SIPAMultiEditNoOtherDesc))
        return false;
      break;
    // Reached when no edit kind is selected; false keeps the dialog open.
    default: return false;
  }
  return true;
}

// Stores the values of all kinds, not just the chosen one, so the next opening finds the others as
// they were left.
void TInvQrtArtMultiEditDlg::writeBack(TIQAMultiEditInf& p) const {
  p.EditKind = cb_EditKind->ItemIndex();
  p.Caption = p.EditKind >= 0 ? cb_EditKind->Items()->Strings(p.EditKind) : QString();
  p.MatKey = matKey_;
  // For ekMat the code goes with the key that checkValue found for it. For the other kinds the raw
  // text is kept for the next opening only; EditLine does not read it.
  p.MatCode = p.EditKind == TIQAMultiEditInf::ekMat ? matCode_ : edt_MatCode->GetText().trimmed();
  const int k = cmb_TransKind->ItemIndex();
  // The item index is turned back into the kind it stands for: index 6 gives 18, and no selection
  // gives -1.
  p.TransKind = k >= 0 && k < int(transKinds_.size()) ? transKinds_[size_t(k)] : -1;
  p.Amount = edt_Amount->GetAsCurrency();
  const int s = cmb_Stock->ItemIndex();
  p.StockKey = s >= 0 && s < int(stocks_.size()) ? stocks_[size_t(s)] : 0;
  p.CenterKey = centerKey_;
  p.CenterCode = p.EditKind == TIQAMultiEditInf::ekCenter ? centerCode_ : edt_CenterCode->GetText().trimmed();
  p.BatchKey = batchKey_;
  p.BatchCode = p.EditKind == TIQAMultiEditInf::ekBatch ? batchCode_ : edt_BatchCode->GetText().trimmed().toInt();
  p.Desc = edt_Desc->GetText();
  p.ODesc = edt_OtherDesc->GetText();
}

// ---- the run over the marked lines ----

QString TInvQrtArtMultiEditor::GetCaption() { return ItemCaption(Editor->mi_MultiEdit); }

void TInvQrtArtMultiEditor::BindFields() {
  // The base call must stay: EditLine also writes iqtr_State and iqtr_Returned, which are not
  // bound here.
  TInvQrtArtBaseMultiEditor::BindFields();
  iqtr_TransKind = QrtRequiredField(Lines, "iqtr_TransKind");
  iqtr_MatKey = QrtRequiredField(Lines, "iqtr_MatKey");
  iqtr_Amount = QrtRequiredField(Lines, "iqtr_Amount");
  iqtr_InvCenterKey = QrtRequiredField(Lines, "iqtr_InvCenterKey");
  iqtr_InvBatchKey = QrtRequiredField(Lines, "iqtr_InvBatchKey");
  iqtr_StockKey = QrtRequiredField(Lines, "iqtr_StockKey");
  // A sheet form may lack the two descriptions, and FindField then gives null, so these pointers
  // may be used only for a kind that AskDetails has let through.
  iqtr_Desc = Lines->FindField(QStringLiteral("iqtr_Desc"));
  iqtr_ODesc = Lines->FindField(QStringLiteral("iqtr_ODesc"));
}

bool TInvQrtArtMultiEditor::AskDetails() {
  TIQAMultiEditInf& inf = InvQrtMultiEditInf();
  if (!TInvQrtArtMultiEditDlg::Execute(MarkedCount, inf))
    return false;
  // Can be tested only now, as the kind is known after the dialog. The fields are looked up
  // afresh, so this does not depend on BindFields. The choice is already stored when the exception
  // stops the run, so the next opening still shows it.
  if (inf.EditKind == TIQAMultiEditInf::ekDesc && !Lines->FindField(QStringLiteral("iqtr_Desc")))
    throw Exception(qmeText(SIQAMultiEditNoDescField));
  if (inf.EditKind == TIQAMultiEditInf::ekODesc && !Lines->FindField(QStringLiteral("iqtr_ODesc")))
    throw Exception(qmeText(SIQAMultiEditNoODescField));
  return true;
}

bool TInvQrtArtMultiEditor::Confirm() {
  const TIQAMultiEditInf& inf = InvQrtMultiEditInf();
  return ShowMessageDlg(FormatV(qmeText(SIQAMultiEditConfirm), inf.Caption, MarkedCount), mtConfirmation,
                        MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Applies the stored choice to the current line. The checks come before Edit, so a refusal leaves
// this line unchanged and not in edit state.
void TInvQrtArtMultiEditor::EditLine() {
  const TIQAMultiEditInf& p = InvQrtMultiEditInf();
  // A missing key is written as null, not as 0: a batch key of 0 empties iqtr_InvBatchKey.
  const auto key = [](TField* f, int value) {
    if (value > 0)
      f->SetAsInteger(value);
    else
      f->Clear();
  };
  // The pair is checked only when both sides are set, so a line without a warehouse takes any
  // goods and a line without goods takes any warehouse.
  const auto allowed = [](int stockKey, int matKey) {
    return stockKey <= 0 || matKey <= 0 || RequireMatsDD().MatAllowedInStock(stockKey, matKey);
  };
  const int lineStock = iqtr_StockKey->IsNull() ? 0 : iqtr_StockKey->AsInteger();
  const int lineMat = iqtr_MatKey->IsNull() ? 0 : iqtr_MatKey->AsInteger();
  // The new value is held against what the line already has: new goods against the line's
  // warehouse, and below, a new warehouse against the line's goods.
  if (p.EditKind == TIQAMultiEditInf::ekMat && !allowed(lineStock, p.MatKey))
    throw Exception(qmeText(SIAMultiEditMatNotInStock));
  if (p.EditKind == TIQAMultiEditInf::ekStock && !allowed(p.StockKey, lineMat))
    throw Exception(qmeText(SIAMultiEditStockNotOfMat));
  Lines->Edit();
  switch (p.EditKind) {
    case TIQAMultiEditInf::ekMat: key(iqtr_MatKey, p.MatKey); break;
    case TIQAMultiEditInf::ekTransKind: iqtr_TransKind->SetAsInteger(p.TransKind); break;
    case TIQAMultiEditInf::ekAmount: iqtr_Amount->SetAsCurrency(p.Amount); break;
    case TIQAMultiEditInf::ekStock: key(iqtr_StockKey, p.StockKey); break;
    case TIQAMultiEditInf::ekCenter: key(iqtr_InvCenterKey, p.CenterKey); break;
    case TIQAMultiEditInf::ekBatch: key(iqtr_InvBatchKey, p.BatchKey); break;
    // The inspection result is overwritten with the pending state, not cleared.
    case TIQAMultiEditInf::ekCancelInspect: iqtr_State->SetAsInteger(QrtStatePending); break;
    case TIQAMultiEditInf::ekCancelReturn: iqtr_Returned->SetAsBoolean(false); break;
    case TIQAMultiEditInf::ekDesc: QrtSetText(iqtr_Desc, p.Desc); break;
    case TIQAMultiEditInf::ekODesc: QrtSetText(iqtr_ODesc, p.ODesc); break;
    default: break;
  }
  Lines->Post();
}
