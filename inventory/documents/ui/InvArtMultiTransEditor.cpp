/*
 * Gives one property the same value on the current line or on the marked lines of an inventory
 * sheet. TInvArtMultiEditDlg asks for the property and value, checks them before it closes with
 * OK, and writes them to the frame's MultiEditParams, from which the next opening is prefilled.
 * TInvArtMultiTransEditor then walks the rows, and editLine applies the stored choice to each. The
 * edit kind number ties the steps together: it selects the panel shown, the check, the parameter
 * written and the field changed. InvMatUnitPrice serves the price edit when the unit price is
 * looked up and not typed.
 */
#include "inventory/documents/ui/InvArtMultiTransEditor.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/CltInvDescMngr.h"
#include "inventory/documents/ui/InvArtRights.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(
    TInvArtMultiEditDlg, TForm, CreatableFactory<TInvArtMultiEditDlg>(), [](TClassBuilder<TInvArtMultiEditDlg>& b) {
      using D = TInvArtMultiEditDlg;
      // The first pair of a braced list fixes the member type for the rest, so a control of
      // another type needs its own list or call.
      for (auto [name, member] : {std::pair{"lbl_Count", &D::lbl_Count}, {"lbl_EditKind", &D::lbl_EditKind}})
        b.MemberField(name, member);
      for (auto [name, member] : {std::pair{"cmb_EditKind", &D::cmb_EditKind},
                                  {"cmb_TransKind", &D::cmb_TransKind},
                                  {"cmb_Stock", &D::cmb_Stock},
                                  {"cmb_Estimated", &D::cmb_Estimated}})
        b.MemberField(name, member);
      for (auto [name, member] : {std::pair{"edt_MatCode", &D::edt_MatCode},
                                  {"edt_CenterCode", &D::edt_CenterCode},
                                  {"edt_BatchCode", &D::edt_BatchCode},
                                  {"edt_Amount", &D::edt_Amount},
                                  {"edt_UnitPrice", &D::edt_UnitPrice},
                                  {"edt_Desc", &D::edt_Desc},
                                  {"edt_OtherDesc", &D::edt_OtherDesc}})
        b.MemberField(name, member);
      b.MemberField("rg_UnitPriceKind", &D::rg_UnitPriceKind);
      b.MemberField("rg_DescKind", &D::rg_DescKind);
      for (auto [name, member] : {std::pair{"pnl_TransKind", &D::pnl_TransKind},
                                  {"pnl_Mat", &D::pnl_Mat},
                                  {"pnl_Stock", &D::pnl_Stock},
                                  {"pnl_Center", &D::pnl_Center},
                                  {"pnl_Batch", &D::pnl_Batch},
                                  {"pnl_Amount", &D::pnl_Amount},
                                  {"pnl_UnitPrice", &D::pnl_UnitPrice},
                                  {"pnl_Desc", &D::pnl_Desc},
                                  {"pnl_OtherDesc", &D::pnl_OtherDesc},
                                  {"pnl_Estimated", &D::pnl_Estimated}})
        b.MemberField(name, member);
      b.MemberField("btn_OK", &D::btn_OK);
      b.MemberField("btn_Cancel", &D::btn_Cancel);
      b.Method("cmb_EditKindChange", &D::cmb_EditKindChange);
      b.Method("FormCloseQuery", &D::FormCloseQuery);
    })

namespace {

// Any answer other than Yes counts as a refusal.
bool imeAsk(const char* question) {
  return ShowMessageDlg(u8(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The edit kinds in the list's order, with their captions.
struct TImeEntry {
  int Kind;
  const char* Caption;
};
// The array order is only the display order, which is why 9 stands before 7. The numbers
// themselves are used as panel indexes and switch cases elsewhere, so entries may be moved but not
// renumbered.
constexpr TImeEntry kImeEntries[] = {
    {0, "نوع رخداد"}, {1, "کالا"},     {2, "انبار"},     {3, "مرکز"},
    {4, "بچ"},        {5, "مقدار"},    {6, "بهاي واحد"}, {9, "وضعيت بهاي برآوردي يا واقعي"},
    {7, "شرح"},       {8, "شرح لاتين"}};

// Whether the list offers the edit kind for the sheet class.
bool imeOffered(int kind, int cls, bool amounts, bool quantityOnly, bool haveKinds) {
  // The sheet class and the user's rights narrow the list together. A class 2 sheet that is not
  // quantity-only, for a user without the goods right, offers just 6, 7 and 8.
  switch (kind) {
    case 0: return (cls == 0 || cls == 1) && haveKinds && amounts;
    case 1:
    case 2:
    case 4:
    case 5: return (cls == 0 || cls == 1 || cls == 5) && amounts;
    case 3: return cls == 0 || cls == 1;
    case 6: return (cls == 0 || cls == 2 || cls == 4) && !quantityOnly;
    case 9: return cls == 0 && !quantityOnly;
    // The two descriptions are offered for any class, so the list of edit kinds is never empty.
    default: return true;
  }
}

// A typed amount; what does not read as one is 0, which the checks refuse.
Currency imeAmount(const QString& text) { return StrToCurrDef(text.trimmed(), Currency()); }

}  // namespace

QStringList TInvArtMultiEditDlg::DfmResources() const { return {InvArtFormText("TInvArtMultiEditDlg")}; }

bool TInvArtMultiEditDlg::Execute(int markedCount, int cls, const TDDField* transKindDef, TIAMultiEditParams& params,
                                  int defaultTransKind) {
  auto* dlg = Create<TInvArtMultiEditDlg>(nullptr);
  Finally freeDlg{[dlg] { dlg->Free(); }};
  // Set before the dialog is shown, because checking a centre code needs it to choose the side of
  // the transaction.
  dlg->role_ = defaultTransKind;
  dlg->fill(markedCount, cls, transKindDef, params);
  if (dlg->ShowModal() != mrOk)
    return false;
  // Reached only after OK, so a cancelled dialog leaves the stored parameters as they were.
  dlg->writeBack(params);
  return true;
}

// Meant to run once per dialog: the combos are cleared here, but transKinds_, editKinds_ and
// stocks_ are only appended to. Each vector runs parallel to its combo and turns an item index
// back into a kind or key.
void TInvArtMultiEditDlg::fill(int markedCount, int cls, const TDDField* transKindDef, const TIAMultiEditParams& p) {
  lbl_Count->SetCaption(markedCount == 0 ? u8(SIAMultiEditCurrent)
                                         : u8(SIAMultiEditMarked) + QString::number(markedCount));
  // The kinds of the line's pick list but the returns of the period and
  // the effects a sheet makes itself.
  cmb_TransKind->Items()->Clear();
  if (transKindDef)
    for (int i = 0; i < transKindDef->PickList()->Count(); ++i) {
      // Where the value list is shorter than the pick list, the position itself serves as the
      // kind.
      const int kind = i < transKindDef->ValueList()->Count() ? transKindDef->ValueList()->Strings(i).toInt() : i;
      if ((kind >= 12 && kind <= 23) || kind == 43 || kind == 48 || kind == 51)
        continue;
      cmb_TransKind->Items()->Add(transKindDef->PickList()->Strings(i));
      // Skipped kinds shift the positions. From a pick list of 11, 12 and 24 the combo holds 11
      // and 24 at indexes 0 and 1, so an index is meaningful only through this vector.
      transKinds_.push_back(kind);
    }
  // The kind used last is selected again; if this sheet does not offer it, the first one is.
  int at = 0;
  for (size_t i = 0; i < transKinds_.size(); ++i)
    if (transKinds_[i] == p.TransKind)
      at = int(i);
  cmb_TransKind->SetItemIndex(transKinds_.empty() ? -1 : at);
  TAccCltApp* app = AccCltApp();
  // A price correction sheet opens the goods edits without the right. With no application object
  // the right counts as missing.
  const bool amounts = cls == InvArtPriceCorrectionClass || (app && app->HasRight(FacInvArtGoodsAmounts));
  const bool quantityOnly = app && app->IsNonFinInvArts();
  cmb_EditKind->Items()->Clear();
  for (const TImeEntry& e : kImeEntries)
    if (imeOffered(e.Kind, cls, amounts, quantityOnly, !transKinds_.empty())) {
      cmb_EditKind->Items()->Add(u8(e.Caption));
      editKinds_.push_back(e.Kind);
    }
  at = 0;
  for (size_t i = 0; i < editKinds_.size(); ++i)
    if (editKinds_[i] == p.EditKind)
      at = int(i);
  cmb_EditKind->SetItemIndex(editKinds_.empty() ? -1 : at);
  // The warehouses by code and name.
  cmb_Stock->Items()->Clear();
  auto q = SheetRequestQuery(QStringLiteral("st_Key, st_Code, st_Name from _Stocks order by st_Code"), {});
  // A warehouse that is no longer found leaves the combo without a selection, which checkValue
  // refuses, so no other warehouse is slipped in.
  at = -1;
  for (q->First(); !q->Eof(); q->Next()) {
    stocks_.push_back(q->Fields()[0]->AsInteger());
    cmb_Stock->Items()->Add(q->Fields()[1]->AsString() + QStringLiteral(" - ") + q->Fields()[2]->AsString());
    if (stocks_.back() == p.StockKey)
      at = int(stocks_.size()) - 1;
  }
  cmb_Stock->SetItemIndex(at);
  edt_MatCode->SetText(p.MatCode);
  edt_CenterCode->SetText(p.CenterCode);
  // Zero stands for "not given" in the stored parameters, so it is shown as an empty box.
  edt_BatchCode->SetText(p.BatchCode > 0 ? QString::number(p.BatchCode) : QString());
  edt_Amount->SetText(p.Amount.isZero() ? QString() : p.Amount.toString());
  rg_UnitPriceKind->SetItemIndex(p.UnitPriceKind);
  edt_UnitPrice->SetText(p.UnitPrice.isZero() ? QString() : p.UnitPrice.toString());
  rg_DescKind->SetItemIndex(p.DescKind);
  edt_Desc->SetText(p.Desc);
  edt_OtherDesc->SetText(p.OtherDesc);
  cmb_Estimated->Items()->Clear();
  cmb_Estimated->Items()->Add(u8("واقعی"));
  cmb_Estimated->Items()->Add(u8("برآوردی"));
  // The stored flag is -1 for estimated and 0 for actual; writeBack makes the reverse conversion.
  cmb_Estimated->SetItemIndex(p.EstimatedPrice == -1 ? 1 : 0);
  // Brings the panels in line with the kind preselected above.
  cmb_EditKindChange(nullptr);
}

// Gives -1 when nothing is selected, a value that matches no panel and no case of the switches.
int TInvArtMultiEditDlg::EditKind() const {
  const int i = cmb_EditKind->ItemIndex();
  return i >= 0 && i < int(editKinds_.size()) ? editKinds_[size_t(i)] : -1;
}

void TInvArtMultiEditDlg::cmb_EditKindChange(TObject*) {
  const int kind = EditKind();
  // Arranged by edit kind number, not by the order of the combo: pnl_Estimated sits at index 9
  // because its kind is 9.
  TPanel* panels[] = {pnl_TransKind, pnl_Mat,       pnl_Stock, pnl_Center,    pnl_Batch,
                      pnl_Amount,    pnl_UnitPrice, pnl_Desc,  pnl_OtherDesc, pnl_Estimated};
  for (int i = 0; i < int(std::size(panels)); ++i)
    if (panels[i])
      panels[i]->SetVisible(i == kind);
}

void TInvArtMultiEditDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancelling needs no valid value, so only OK is checked.
  if (ModalResult() != mrOk)
    return;
  // A refused value keeps the dialog open, its refusal shown.
  CanClose = false;
  // The two handlers treat a refusal differently: an EAbort keeps the dialog open without a
  // message, another exception has its text shown first.
  try {
    CanClose = checkValue();
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
  }
}

// Refuses in two ways: it throws when a message has to be shown, and returns false when the user
// has just answered No to a question. It also keeps the keys that the codes resolve to, which
// writeBack later reads, so it must have run first.
bool TInvArtMultiEditDlg::checkValue() {
  switch (EditKind()) {
    case 0:
      if (cmb_TransKind->ItemIndex() < 0)
        throw Exception(u8(SIAMultiEditNoKind));
      break;
    case 1: {
      QString code = edt_MatCode->GetText().trimmed(), name;
      int key = 0;
      // Key and code are read back after the call, so the members change only when the code was
      // accepted.
      ValidateMatCode(nullptr, MatPickLeaf, key, false, 0, MatKindGoods, code, name);
      matKey_ = key;
      matCode_ = code;
      break;
    }
    case 2:
      if (cmb_Stock->ItemIndex() < 0)
        throw Exception(u8(SIAMultiEditNoStock));
      break;
    case 3: {
      QString code = edt_CenterCode->GetText().trimmed();
      int key = 0, level = 0;
      // The side comes from the sheet's default transaction kind, not from the kinds of the lines
      // being edited.
      ValidateInvCenterCode(ICPickLeaf, key, level, code, TInvCentersDD_DM::GetTransKindSide(role_), true);
      centerKey_ = key;
      centerCode_ = code;
      break;
    }
    case 4: {
      // Text that is not a whole number reads as 0 and is treated like an empty box: the user is
      // asked, and on Yes the batch is removed from the lines.
      int code = edt_BatchCode->GetText().trimmed().toInt(), key = 0;
      if (code <= 0) {
        if (!imeAsk(SIAMultiEditNoBatch))
          return false;
      } else if (InvBatchesDD_DM) {
        InvBatchesDD_DM->ValidateBatchCode(code, key);
      }
      batchKey_ = code > 0 ? key : 0;
      batchCode_ = code > 0 ? code : 0;
      break;
    }
    case 5:
      // Only zero is refused here; a negative amount passes.
      if (imeAmount(edt_Amount->GetText()).isZero())
        throw Exception(u8(SIAMultiEditNoAmount));
      break;
    case 6:
      // A price is required only when it is to be typed. The other choices look it up for each
      // line, so there is nothing to check yet.
      if (rg_UnitPriceKind->ItemIndex() == 0 && imeAmount(edt_UnitPrice->GetText()).isZero())
        throw Exception(u8(SIAMultiEditNoPrice));
      break;
    case 7:
      // An empty description is allowed, but it clears the field on the edited lines, hence the
      // question.
      if (rg_DescKind->ItemIndex() == 0 && edt_Desc->GetText().isEmpty() && !imeAsk(SIAMultiEditNoDesc))
        return false;
      break;
    case 8:
      if (edt_OtherDesc->GetText().isEmpty() && !imeAsk(SIAMultiEditNoOtherDesc))
        return false;
      break;
    default: break;
  }
  return true;
}

// Changes only the parameters of the chosen kind; the others keep their earlier values and prefill
// the dialog next time.
void TInvArtMultiEditDlg::writeBack(TIAMultiEditParams& p) const {
  p.EditKind = EditKind();
  switch (p.EditKind) {
    // The index needs no check here, since checkValue refuses this kind without a selection; the
    // same holds for the warehouse below.
    case 0: p.TransKind = transKinds_[size_t(cmb_TransKind->ItemIndex())]; break;
    case 1:
      p.MatKey = matKey_;
      p.MatCode = matCode_;
      break;
    case 2: p.StockKey = stocks_[size_t(cmb_Stock->ItemIndex())]; break;
    case 3:
      p.CenterKey = centerKey_;
      p.CenterCode = centerCode_;
      break;
    case 4:
      p.BatchKey = batchKey_;
      p.BatchCode = batchCode_;
      break;
    case 5: p.Amount = imeAmount(edt_Amount->GetText()); break;
    case 6:
      p.UnitPriceKind = rg_UnitPriceKind->ItemIndex();
      if (p.UnitPriceKind == 0)
        p.UnitPrice = imeAmount(edt_UnitPrice->GetText());
      break;
    case 7:
      p.DescKind = rg_DescKind->ItemIndex();
      if (p.DescKind == 0)
        p.Desc = edt_Desc->GetText();
      break;
    case 8: p.OtherDesc = edt_OtherDesc->GetText(); break;
    case 9: p.EstimatedPrice = cmb_Estimated->ItemIndex() == 1 ? -1 : 0; break;
    default: break;
  }
}

// ---- the editor ----

// The amounts are read as stored columns, named as amounts, and divided
// here, exactly.
bool InvMatUnitPrice(int source, int matKey, TDateTime date, Currency& price) {
  // Sources 1 and 3 take the latest receipt, 2 and 4 the highest unit price among the receipts, 5
  // the standard price and 6 the goods' normal price. 3 and 4 first take the added costs out of
  // the price.
  const bool net = source == 3 || source == 4;
  // Receipts and the opening stock, which comes after every receipt.
  const QString where = QStringLiteral("where (itr_TransKind in (0, 1, 2, 3, 4, 5, 37)) and (itr_MatKey = ?) ");
  // The outer join keeps receipts that have no price parts; their null columns count as zero
  // below.
  const QString columns = net ? QStringLiteral(
                                    "itr_Price, itr_Amount, itrpp_Transport, itrpp_Release, itrpp_Custom, itrpp_Other, "
                                    "itrpp_Discount from _InvTranses left outer join _InvTransPriceParts on itr_Key = "
                                    "itrpp_InvTransKey ")
                              : QStringLiteral("itr_Price, itr_Amount from _InvTranses ");
  QString sql;
  TQueryParams params{qpInt(matKey)};
  switch (source) {
    case 1:
    case 3:
      // The single row is the newest receipt with a positive price; the opening stock, kind 37, is
      // reached only when there is no such receipt.
      sql = columns + QStringLiteral("inner join _Arts on itr_ArtKey = art_Key ") + where +
            QStringLiteral(
                "and (itr_Price > 0) order by (case when itr_TransKind = 37 then 1 else 0 end), art_Date "
                "desc, art_Num desc, itr_Order desc limit 1");
      break;
    // No limit and no order: the loop below has to see every row to find the highest.
    case 2:
    case 4: sql = columns + where; break;
    case 5:
      sql = QStringLiteral("msp_UnitPrice from _MatStdPrices where (msp_MatKey = ?) ");
      // With a date, the newest standard price not later than it applies; without one, the newest
      // of all.
      if (date > 0) {
        sql += QStringLiteral("and (msp_Date <= ?) ");
        params.push_back(qpDate(date));
      }
      sql += QStringLiteral("order by msp_Date desc limit 1");
      break;
    case 6: sql = QStringLiteral("mat_NormalUnitPrice from _Mats where (mat_Key = ?)"); break;
    default: return false;
  }
  const QStringList amounts = source == 5 ? QStringList{QStringLiteral("msp_UnitPrice")}
                              : source == 6
                                  ? QStringList{QStringLiteral("mat_NormalUnitPrice")}
                                  : QStringList{QStringLiteral("itr_Price"),       QStringLiteral("itr_Amount"),
                                                QStringLiteral("itrpp_Transport"), QStringLiteral("itrpp_Release"),
                                                QStringLiteral("itrpp_Custom"),    QStringLiteral("itrpp_Other"),
                                                QStringLiteral("itrpp_Discount")};
  auto q = SheetRequestQuery(sql, params, amounts);
  if (source >= 5) {
    // On failure the caller's price is left untouched.
    if (q->IsEmpty() || q->Fields()[0]->IsNull())
      return false;
    price = q->Fields()[0]->AsCurrency();
    return true;
  }
  const auto money = [&q](int col) { return q->Fields()[col]->IsNull() ? Currency() : q->Fields()[col]->AsCurrency(); };
  bool found = false;
  for (q->First(); !q->Eof(); q->Next()) {
    Currency p = money(0);
    // Costs come off and the discount goes back on. A price of 1000 with transport 50, customs 30
    // and discount 20 gives 940, and over an amount of 4 a unit price of 235.
    if (net)
      p = p - money(2) - money(3) - money(4) - money(5) + money(6);
    const Currency amount = money(1).abs();
    // A receipt with no amount yields a unit price of 0, avoiding a division by zero, yet it still
    // counts as found.
    const Currency unit = amount.isZero() ? Currency() : p.abs() / amount;
    // The first row is taken whatever price held on entry, because the caller passes in a value of
    // its own; later rows replace it only when higher. With the one row of sources 1 and 3 this
    // simply takes that row.
    if (!found || unit > price)
      price = unit;
    found = true;
  }
  return found;
}

bool TInvArtMultiTransEditor::Execute() {
  TClientDataSet* lines = editor_->InHandTransesCDS();
  if (!lines || editor_->IsReadOnly())
    return false;
  const TDDField* kindDef = editor_->DetDSD ? editor_->DetDSD->FindField(QStringLiteral("itr_TransKind")) : nullptr;
  const TBaseInvArtParams& p = editor_->InvArtParams();
  // The parameters belong to the frame and are passed by reference, so they outlast this editor.
  if (!TInvArtMultiEditDlg::Execute(marked_, p.Class, kindDef, editor_->MultiEditParams, p.DefaultTransKind))
    return false;
  Run();
  return true;
}

// Applies the stored parameters to the marked rows, or to the current row when there are none.
void TInvArtMultiTransEditor::Run() {
  TClientDataSet* lines = editor_->InHandTransesCDS();
  const int kind = editor_->MultiEditParams.EditKind;
  // A missing description column is reported once, before a row is touched, and not again for each
  // line.
  if (kind == 7 && !lines->FindField(QStringLiteral("tr_Desc")))
    throw Exception(u8(SIAMultiEditNoDescField));
  if (kind == 8 && !lines->FindField(QStringLiteral("tr_OtherDesc")))
    throw Exception(u8(SIAMultiEditNoOtherDescField));
  // Settles an edit still open on the current row before the loop moves away from it.
  lines->CheckBrowseMode();
  std::vector<TBookmark> rows;
  // The bookmarks are copied out first, so the loop does not depend on the grid's selection while
  // rows are being edited. If the grid gives none, the current row is edited.
  if (marked_ > 0)
    if (TBookmarkList* marks = editor_->GetDetGrid() ? editor_->GetDetGrid()->SelectedRows() : nullptr)
      for (int i = 0; i < marks->Count(); ++i)
        rows.push_back(marks->Items(i));
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  Finally freeWait{[wait] { wait->Free(); }};
  if (editor_->mi_MultiEdit)
    wait->lbl_Mes1->SetCaption(editor_->mi_MultiEdit->Caption());
  lines->DisableControls();
  Finally enable{[lines] { lines->EnableControls(); }};
  // A failing line is cancelled and the user asked whether to go on.
  const auto one = [&] { RunLineStep(lines, wait, u8(SIAMultiEditError), [this] { editLine(); }); };
  if (rows.empty()) {
    one();
  } else {
    int done = 0;
    for (const TBookmark& b : rows) {
      // A mark whose row no longer exists is passed over.
      if (!lines->BookmarkValid(b))
        continue;
      lines->GotoBookmark(b);
      one();
      // Checked after the row is finished, so rows already posted keep their new value. The
      // exception also skips the clearing at the end, so the marks remain.
      if (wait->Cancelled())
        Abort();
      wait->SetProgress(int(rows.size()), ++done);
    }
  }
  editor_->ClearLineMarks();
}

// An exception thrown in here leaves the row in edit state; the line step in Run cancels it.
void TInvArtMultiTransEditor::editLine() {
  TClientDataSet* lines = editor_->InHandTransesCDS();
  const TIAMultiEditParams& p = editor_->MultiEditParams;
  const auto field = [lines](const char* name) { return lines->FieldByName(QString::fromLatin1(name)); };
  // A key of 0 means the user chose to have none, and is stored as null.
  const auto setKey = [&](const char* name, int key) {
    if (key > 0)
      field(name)->SetAsInteger(key);
    else
      field(name)->Clear();
  };
  lines->Edit();
  switch (p.EditKind) {
    case 0: field("itr_TransKind")->SetAsInteger(p.TransKind); break;
    case 1: {
      const int stock = SheetFieldInt(lines, "itr_StockKey");
      // The pair is checked only when the line already has a warehouse; the warehouse edit below
      // makes the same test from the other side.
      if (stock > 0 && !RequireMatsDD().MatAllowedInStock(stock, p.MatKey))
        throw Exception(u8(SIAMultiEditMatNotInStock));
      field("itr_MatKey")->SetAsInteger(p.MatKey);
      break;
    }
    case 2: {
      const int mat = SheetFieldInt(lines, "itr_MatKey");
      if (mat > 0 && !RequireMatsDD().MatAllowedInStock(p.StockKey, mat))
        throw Exception(u8(SIAMultiEditStockNotOfMat));
      field("itr_StockKey")->SetAsInteger(p.StockKey);
      break;
    }
    case 3: setKey("itr_InvCenterKey", p.CenterKey); break;
    case 4: setKey("itr_InvBatchKey", p.BatchKey); break;
    case 5: field("itr_Amount")->SetAsCurrency(p.Amount); break;
    case 6: {
      // Only where the price is typed; the others keep theirs.
      if (!InvKindTakesPrice(SheetFieldInt(lines, "itr_TransKind")))
        break;
      Currency unit = p.UnitPrice;
      TField* date = editor_->DynCDS->FindField(QStringLiteral("art_Date"));
      // The lookup runs for each line with that line's goods and the sheet's date; when it finds
      // nothing the line keeps its price.
      if (p.UnitPriceKind != 0 &&
          !InvMatUnitPrice(p.UnitPriceKind, SheetFieldInt(lines, "itr_MatKey"), date ? date->AsDateTime() : 0, unit))
        break;
      TAccCltApp* app = AccCltApp();
      const int frac = std::min(4, (app ? app->GetMainCurrFracCount() : 0) + 2);
      // The line stores a total, so the unit price is multiplied by the amount: 3 at 12.5 gives
      // 37.5. Decimals are limited to two more than the main currency has, at most four.
      field("itr_Price")->SetAsCurrency(VQMulDiv(frac, field("itr_Amount")->AsCurrency(), Currency(1), unit));
      break;
    }
    case 7: {
      QString desc = p.Desc;
      // The default text is asked for on each row, so it can differ from line to line.
      if (p.DescKind == 1)
        desc = editor_->GetDefaultLineDesc();
      // An empty text is stored as null, not as an empty string.
      if (desc.isEmpty())
        field("tr_Desc")->Clear();
      else
        field("tr_Desc")->SetAsString(desc);
      break;
    }
    case 8:
      if (p.OtherDesc.isEmpty())
        field("tr_OtherDesc")->Clear();
      else
        field("tr_OtherDesc")->SetAsString(p.OtherDesc);
      break;
    case 9: field("itr_EstimatedPrice")->SetAsInteger(p.EstimatedPrice); break;
    default: break;
  }
  lines->Post();
}

// Puts the editor into the frame's static hook, through which the frame can start it without
// knowing this class. It has to be called before the hook is first used. The result of Execute is
// ignored, so a cancelled dialog simply ends the command.
void RegisterInvArtMultiTransEditor() {
  TBaseInvArtCDSFrame::MultiTransEditor = [](TBaseInvArtCDSFrame* editor, int marked) {
    TInvArtMultiTransEditor(editor, marked).Execute();
  };
}
