// The sheet's free counterparty lines: the jump to a row number, the
// search and its repeat, and their orders, for the receipt editor's
// free-lines page and the free-lines frame of the other sheets.
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/SearchDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>
#include <numeric>

namespace {

bool ifrAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The literals passed in are Persian text held as UTF-8, so they must be decoded as such;
// fromLatin1, used below for names, would garble them.
QString ifrText(const char* s) { return QString::fromUtf8(s); }

// One free line as its orders read it.
struct TFreeLineRow {
  int Pos;  // in the dataset's own (insertion) order
  // True when tr_Cre is above zero; a row with a zero credit amount counts as a debit row.
  bool IsCre;
  QString AccCode;
  // The number as read before any write. The sort hands these values out again, so they must not
  // change while rows are being posted.
  int Order;
};

}  // namespace

// Builds the jump and order menus and ties each to its toolbar button. The items call this frame's
// handlers, which pass on to the free-line methods of TBaseInvArtCDSFrame. Menus and items are
// created with the frame as owner.
void TRcvInvArtCDSFrame::makeFreeLineMenus() {
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, TShortCut key,
                     void (TRcvInvArtCDSFrame::*click)(TObject*)) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(ifrText(caption));
    // A key of 0 means the item gets no shortcut, as with all the order items.
    if (key)
      mi->SetShortCut(key);
    mi->OnClick = [this, click](TObject* s) { (this->*click)(s); };
    menu->Items()->Add(mi);
    return mi;
  };
  FTJumpMenu = Create<TPopupMenu>(this);
  FTJumpMenu->SetName(QStringLiteral("FTJumpMenu"));
  mi_FTJump = item(FTJumpMenu, "mi_FTJump", "پرش ...", MakeShortCut('G', false, true, false),
                   &TRcvInvArtCDSFrame::mi_FTJumpClick);
  mi_FTFind = item(FTJumpMenu, "mi_FTFind", "جستجو و پرش", MakeShortCut('F', false, true, false),
                   &TRcvInvArtCDSFrame::mi_FTFindClick);
  mi_FTFindNext = item(FTJumpMenu, "mi_FTFindNext", "تكرار آخرين جستجو", MakeShortCut(114, false, false, false),
                       &TRcvInvArtCDSFrame::mi_FTFindNextClick);
  FTOrderMenu = Create<TPopupMenu>(this);
  FTOrderMenu->SetName(QStringLiteral("FTOrderMenu"));
  mi_FTOrderByIsCre = item(FTOrderMenu, "mi_FTOrderByIsCre", "به ترتيب نوع مبلغ (بدهكار و بستانكار)", 0,
                           &TRcvInvArtCDSFrame::mi_FTOrderByIsCreClick);
  mi_FTOrderByAcc =
      item(FTOrderMenu, "mi_FTOrderByAcc", "به ترتيب كد حساب و نوع مبلغ", 0, &TRcvInvArtCDSFrame::mi_FTOrderByAccClick);
  mi_FTOrder = item(FTOrderMenu, "mi_FTOrder", "به ترتيب دلخواه", 0, &TRcvInvArtCDSFrame::mi_FTOrderClick);
  auto* sep = Create<TMenuItem>(this);
  sep->SetCaption(QStringLiteral("-"));
  FTOrderMenu->Items()->Add(sep);
  mi_FTReorder = item(FTOrderMenu, "mi_FTReorder", "بازسازي رديف سطرها", 0, &TRcvInvArtCDSFrame::mi_FTReorderClick);
  // Either button may be absent. Where it exists, a click on its face runs one default action, the
  // jump here and the user-defined order below, and the menu holds the others.
  if (btn_FTJump) {
    btn_FTJump->SetStyle(tbsDropDown);
    btn_FTJump->SetDropdownMenu(FTJumpMenu);
    btn_FTJump->OnClick = [this](TObject* s) { mi_FTJumpClick(s); };
  }
  if (btn_FTOrder) {
    btn_FTOrder->SetStyle(tbsDropDown);
    btn_FTOrder->SetDropdownMenu(FTOrderMenu);
    btn_FTOrder->OnClick = [this](TObject* s) { mi_FTOrderClick(s); };
  }
}

// Tells whether the item was clicked, not whether its action did anything. The state of btn_FTJump
// stands for the whole page, so while that button is hidden or disabled an order item is refused
// as well.
bool TRcvInvArtCDSFrame::clickFreeLineItem(TMenuItem* item) {
  if (!item || !btn_FTJump || !btn_FTJump->Visible() || !btn_FTJump->Enabled() || !item->Visible() || !item->Enabled())
    return false;
  item->Click();
  return true;
}

void TBaseInvArtCDSFrame::FreeLinesJump() {
  // The row counts and the search belong to TOrvaCDS, so a null dataset or one of another class
  // ends the call quietly.
  auto* free = dynamic_cast<TOrvaCDS*>(FreeOppTransesCDS());
  if (!free || !free->Active())
    return;
  if (!freeLocateDlg_)
    freeLocateDlg_ = Create<TRecNumLocateDlg>(this);
  freeLocateDlg_->Fill(free->GetTotalRecCount(), free->GetAbsRecNo());
  if (freeLocateDlg_->ShowModal() != mrOk)
    return;
  bool relative = false;
  int count = 0;
  freeLocateDlg_->GetLocateRequest(relative, count);
  LocateByRequest(free, relative, count);
}

void TBaseInvArtCDSFrame::FreeLinesFind() {
  auto* free = dynamic_cast<TOrvaCDS*>(FreeOppTransesCDS());
  if (!free || !free->Active() || !FreeOppTransesDSD)
    return;
  // The dialog is built on first use and kept, so its field list is loaded only once from the
  // definition.
  if (!freeSearchDlg_) {
    freeSearchDlg_ = Create<TSearchDlg>(this);
    freeSearchDlg_->LoadFields(FreeOppTransesDSD, QStringLiteral("tr_Desc"));
  }
  if (freeSearchDlg_->ShowModal() != mrOk)
    return;
  // Kept in the frame so that FreeLinesFindNext can repeat the search without showing the dialog;
  // until an active request is stored here, the repeat does nothing.
  freeLocateInf_ = freeSearchDlg_->LocateInf;
  free->SearchAndTell(false, freeLocateInf_);
}

void TBaseInvArtCDSFrame::FreeLinesFindNext() {
  auto* free = dynamic_cast<TOrvaCDS*>(FreeOppTransesCDS());
  if (free && free->Active() && freeLocateInf_.Active)
    free->SearchAndTell(true, freeLocateInf_);
}

// Puts debit rows before credit rows, and with byAccount sorts by account code within each side.
// It deals the existing tr_Order values out afresh and makes no new ones: rows 1 credit, 2 debit,
// 3 credit with orders 10, 20, 30 become row 2 = 10, row 1 = 20, row 3 = 30.
void TBaseInvArtCDSFrame::OrderFreeLinesBySide(bool byAccount) {
  TClientDataSet* free = FreeOppTransesCDS();
  if (IsReadOnly() || !free || !free->Active() || free->IsEmpty())
    return;
  ClearFreeLineMarks();
  free->CheckBrowseMode();
  free->DisableControls();
  // This is a position, not a row: after a sort the cursor returns to the same place in the list,
  // where another line may now stand.
  const int recNo = free->RecNo();
  // Runs on every way out, including "already sorted", a refusal and an exception. The tr_Order
  // index comes back before the position is set, because the position counts in that order.
  Finally restore{[&] {
    free->SetIndexFieldNames(QStringLiteral("tr_Order"));
    if (recNo > 0 && recNo <= free->RecordCount())
      free->SetRecNo(recNo);
    free->EnableControls();
  }};
  // The rows in their own order, where writing an order number moves none.
  free->SetIndexFieldNames(QString());
  std::vector<TFreeLineRow> rows;
  // Pos is taken before the row is added, so the first row gets 1, matching the 1-based record
  // numbers used with SetRecNo below.
  for (free->First(); !free->Eof(); free->Next())
    rows.push_back({int(rows.size()) + 1, free->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency() > Currency(0),
                    free->FieldByName(QStringLiteral("tr_AccCode"))->AsString(),
                    free->FieldByName(QStringLiteral("tr_Order"))->AsInteger()});
  std::vector<TFreeLineRow> now = rows;
  std::sort(now.begin(), now.end(), [](const TFreeLineRow& a, const TFreeLineRow& b) { return a.Order < b.Order; });
  std::vector<TFreeLineRow> wanted = now;
  // The sort must be stable: rows that compare equal keep their present order. Account codes
  // compare as text, so "10" comes before "9".
  std::stable_sort(wanted.begin(), wanted.end(), [byAccount](const TFreeLineRow& a, const TFreeLineRow& b) {
    if (a.IsCre != b.IsCre)
      return !a.IsCre;
    return byAccount && a.AccCode < b.AccCode;
  });
  // Positions are compared rather than contents, so the user is asked, and rows are written, only
  // if at least one row would really move.
  bool same = true;
  for (size_t i = 0; i < now.size() && same; ++i)
    same = now[i].Pos == wanted[i].Pos;
  if (same) {
    ShowMessageDlg(ifrText(SDocAlreadySorted), mtInformation, MsgBtn(mbOK));
    return;
  }
  if (!ifrAsk(ifrText(SDocConfirmSort)))
    return;
  // The same order numbers, given out in the wanted order.
  for (size_t i = 0; i < wanted.size(); ++i) {
    free->SetRecNo(wanted[i].Pos);
    free->Edit();
    free->FieldByName(QStringLiteral("tr_Order"))->SetAsInteger(now[i].Order);
    free->Post();
  }
}

// Gives the lines new numbers in the order they now stand. A row still in edit is settled before
// the question, so that happens even if the user answers no.
void TBaseInvArtCDSFrame::ReorderFreeLines() {
  TClientDataSet* free = FreeOppTransesCDS();
  if (IsReadOnly() || !free || !free->Active() || !FreeLinesOrderMngr())
    return;
  free->CheckBrowseMode();
  if (ifrAsk(ifrText(SDocConfirmRenumber)))
    FreeLinesOrderMngr()->RenumberAll();
}

// Lets the user choose the sort fields, shows the rows through a temporary index in that order,
// and then has the order manager turn the shown order into numbers.
void TBaseInvArtCDSFrame::OrderFreeLinesByUser() {
  TClientDataSet* free = FreeOppTransesCDS();
  if (IsReadOnly() || !free || !free->Active() || !FreeOppTransesDSD || !FreeLinesOrderMngr())
    return;
  // Only the fields the lines hold, and the definition lets sort.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  // The definition has no owner, so this guard is what frees it on every exit.
  Finally freeDef{[def] { def->Free(); }};
  // Work goes on in a copy because the loop below changes Sortability, and that must not reach the
  // shared FreeOppTransesDSD.
  def->Assign(FreeOppTransesDSD);
  TDDFields* fields = def->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    if (!free->FindField(f->FieldName))
      f->Sortability = dsNever;
  }
  if (!freeSortDef_)
    freeSortDef_ = Create<TSortDef>(this);
  if (!ExecuteSortOrderDlg(freeSortDef_, def, false, false))
    return;
  QString indexFields, desc;
  freeSortDef_->AsIndexFieldNames(def, indexFields, desc);
  // tr_Order as the last key keeps rows with equal values in their present order. A choice of
  // tr_AccCode gives "tr_AccCode;tr_Order", and an empty choice gives just "tr_Order".
  indexFields += (indexFields.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("tr_Order");
  ClearFreeLineMarks();
  free->CheckBrowseMode();
  free->DisableControls();
  const int recNo = free->IsEmpty() ? 0 : free->RecNo();
  const QString index = QString::fromLatin1(SDocRepIndexName);
  free->AddIndex(index, indexFields, TIndexOptions(ixCaseInsensitive), desc);
  // The temporary index is deselected before it is deleted, and it must be gone before the next
  // call, which adds one under the same name.
  Finally done{[&] {
    free->SetIndexName(QString());
    free->SetIndexFieldNames(QStringLiteral("tr_Order"));
    if (free->GetIndexNames().contains(index))
      free->DeleteIndex(index);
    if (recNo > 0 && recNo <= free->RecordCount())
      free->SetRecNo(recNo);
    free->EnableControls();
  }};
  free->SetIndexName(index);
  if (!FreeLinesOrderMngr()->CheckRowOrder()) {
    ShowMessageDlg(ifrText(SDocAlreadySorted), mtInformation, MsgBtn(mbOK));
    return;
  }
  // The renumbering has to happen while the temporary index is selected; once the guard above has
  // run, the rows are back under tr_Order and the chosen order is lost.
  if (ifrAsk(ifrText(SDocConfirmSort)))
    FreeLinesOrderMngr()->RenumberAll();
}

void TBaseInvArtCDSFrame::MoveFreeLine(bool up) {
  if (IsReadOnly() || !FreeLinesOrderMngr())
    return;
  ClearFreeLineMarks();
  if (up)
    FreeLinesOrderMngr()->MoveUp();
  else
    FreeLinesOrderMngr()->MoveDown();
}

// ---- the receipt editor's free-lines page ----

void TRcvInvArtCDSFrame::mi_FTJumpClick(TObject*) { FreeLinesJump(); }
void TRcvInvArtCDSFrame::mi_FTFindClick(TObject*) { FreeLinesFind(); }
void TRcvInvArtCDSFrame::mi_FTFindNextClick(TObject*) { FreeLinesFindNext(); }
// The two side orders differ only in the flag: false sorts by debit and credit alone, true adds
// the account code.
void TRcvInvArtCDSFrame::mi_FTOrderByIsCreClick(TObject*) { OrderFreeLinesBySide(false); }
void TRcvInvArtCDSFrame::mi_FTOrderByAccClick(TObject*) { OrderFreeLinesBySide(true); }
void TRcvInvArtCDSFrame::mi_FTOrderClick(TObject*) { OrderFreeLinesByUser(); }
void TRcvInvArtCDSFrame::mi_FTReorderClick(TObject*) { ReorderFreeLines(); }
