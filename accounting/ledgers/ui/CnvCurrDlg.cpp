/*
 * Lists the application's currency units with their conversion rates and edits one rate at a time
 * in a modal dialog. LoadList copies the caller's rates into a collection of its own, from which
 * the rows are filled; EditItem changes the copy and, on OK, writes the rate back to the caller's
 * list at the same index. The frame keeps a plain pointer to that list, so the list must outlive
 * its use here and keep its order.
 */
#include "accounting/ledgers/ui/CnvCurrDlg.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TCnvCurrDlg, TForm, nullptr, [](TClassBuilder<TCnvCurrDlg>& b) {
  b.MemberField("lbl_CodeName", &TCnvCurrDlg::lbl_CodeName);
  b.MemberField("lbl_CnvToMain", &TCnvCurrDlg::lbl_CnvToMain);
  b.MemberField("edt_CnvToMain", &TCnvCurrDlg::edt_CnvToMain);
})
VIVUR_DEFINE_CLASS(TCnvCurrItem, TCollectionItem, nullptr, [](TClassBuilder<TCnvCurrItem>&) {})
VIVUR_DEFINE_CLASS(TCnvCurrCDSFrame, TLocalCDSFrame, nullptr, [](TClassBuilder<TCnvCurrCDSFrame>&) {})

namespace {

// Without an application object the name is empty and, in unitCode, the code is 0.
QString unitName(int num) {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetCurrUnitName(num) : QString();
}

int unitCode(int num) {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetCurrUnitCode(num) : 0;
}

}  // namespace

// ---- the dialog of one rate ----

TCnvCurrDlg::TCnvCurrDlg(TComponent* owner) : TForm(owner) {}

// The input spans 12 to 202 and its label 210 to 368, which leaves a gap of 8 and the same margin
// of 12 on both sides of the 380 wide dialog.
void TCnvCurrDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 380, height = 140;
  SetDialogFrame(this, width, height);
  SetCaption(QString::fromUtf8(SCnvCurrDlgCaption));
  lbl_CodeName = MakeControl<TLabel>(this, this, QStringLiteral("lbl_CodeName"));
  lbl_CodeName->SetBounds(12, 14, width - 24, 18);
  lbl_CnvToMain = MakeControl<TLabel>(this, this, QStringLiteral("lbl_CnvToMain"));
  lbl_CnvToMain->SetBounds(width - 170, 48, 158, 18);
  lbl_CnvToMain->SetCaption(QStringLiteral("نرخ تبدیل ارز به واحد اصلی"));
  edt_CnvToMain = MakeControl<TZfdNumEdit>(this, this, QStringLiteral("edt_CnvToMain"));
  edt_CnvToMain->SetBounds(12, 46, width - 190, 22);
  // Nine decimals, as many as RateText writes in the list.
  edt_CnvToMain->SetFracCount(9);
  edt_CnvToMain->SetCommaSep(true);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

// Changes the rate on OK alone and returns the modal result, so the caller can tell whether to
// store it. The guard frees the dialog also when showing it throws.
int TCnvCurrDlg::EditRate(TCnvCurrInf& rate) {
  auto* dlg = Create<TCnvCurrDlg>(nullptr);
  struct Guard {
    TCnvCurrDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  // The code is put in before the name, so a unit name that happens to contain %d is left as it
  // is.
  dlg->lbl_CodeName->SetCaption(QString::fromUtf8(SCnvCurrCodeName)
                                    .replace(QLatin1String("%d"), QString::number(unitCode(rate.CurrNum)))
                                    .replace(QLatin1String("%s"), unitName(rate.CurrNum)));
  dlg->edt_CnvToMain->SetAsFloat(rate.Rate);
  const int result = dlg->ShowModal();
  if (result == mrOk)
    rate.Rate = double(dlg->edt_CnvToMain->GetAsFloat());
  return result;
}

// ---- the list of rates ----

TCnvCurrCDSFrame::TCnvCurrCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}

TCnvCurrCDSFrame::~TCnvCurrCDSFrame() = default;

void TCnvCurrCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  // The units are the application's: rows are neither added nor removed.
  for (TToolButton* b : {btn_Add, btn_Insert, btn_Delete, btn_Copy, btn_Sep1, btn_MoveUp, btn_MoveDown, btn_Sep2,
                         btn_New, btn_Open, btn_Save, btn_SaveAs})
    if (b)
      b->SetVisible(false);
  lbl_Local->SetCaption(QString::fromUtf8(SCnvCurrListCaption));
  // The fields are defined first because the label below needs the CnvToMain field to exist. The
  // rate is a text field, so it shows exactly the decimals RateText produced; its size of 19
  // matches the cut made there.
  SetLocalFields({{QStringLiteral("Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("Code"), TFieldType::ftInteger, 0},
                  {QStringLiteral("Name"), TFieldType::ftWideString, 60},
                  {QStringLiteral("CnvToMain"), TFieldType::ftWideString, 19}});
  LocalCDS()->FieldByName(QStringLiteral("CnvToMain"))->SetDisplayLabel(QStringLiteral("نرخ تبدیل به واحداصلی"));
  const std::tuple<const char*, const char*, int> columns[] = {{"Order", "ردیف", 40},
                                                               {"Code", "کد واحد پول", 80},
                                                               {"Name", "نام واحد پول", 200},
                                                               {"CnvToMain", "نرخ تبدیل به واحد اصلی", 160}};
  for (const auto& [field, title, width] : columns) {
    TColumn* c = dbg_ExprVars->Columns()->Add();
    c->SetFieldName(QString::fromLatin1(field));
    c->Title()->SetCaption(QString::fromUtf8(title));
    c->SetWidth(width);
  }
}

// 1.5 becomes 1.500000000. Nine decimals and the point leave room for nine digits before it, as in
// 123456789.123456789; with ten digits there the last decimal is dropped.
QString TCnvCurrCDSFrame::RateText(double rate) { return QString::number(rate, 'f', 9).left(19); }

// Items are added in list order, so an item's index is also its place in the caller's list;
// EditItem depends on this. The list must not be null.
void TCnvCurrCDSFrame::LoadList(TCnvCurrList* list) {
  list_ = list;
  items_ = std::make_unique<TOwnedCollection<TCnvCurrItem>>(nullptr);
  for (const TCnvCurrInf& inf : list->Items)
    items_->Add()->Inf = inf;
  LoadCollection(items_.get());
}

// The shown order starts at 1, while the item index starts at 0. The code and name are looked up
// by unit number on each call, not stored in the item.
void TCnvCurrCDSFrame::ItemToRecord(TCollectionItem* item) {
  const TCnvCurrInf& inf = static_cast<TCnvCurrItem*>(item)->Inf;
  TClientDataSet* ds = LocalCDS();
  ds->FieldByName(QStringLiteral("Order"))->SetAsInteger(item->Index() + 1);
  ds->FieldByName(QStringLiteral("Code"))->SetAsInteger(unitCode(inf.CurrNum));
  ds->FieldByName(QStringLiteral("Name"))->SetAsString(unitName(inf.CurrNum));
  ds->FieldByName(QStringLiteral("CnvToMain"))->SetAsString(RateText(inf.Rate));
}

int TCnvCurrCDSFrame::EditItem(TCollectionItem* item, int, int) {
  auto* row = static_cast<TCnvCurrItem*>(item);
  // Only the loaded units have rows: a new row is never kept.
  if (!list_ || row->Index() < 0 || row->Index() >= int(list_->Items.size()))
    return mrCancel;
  // On cancel neither the copy nor the caller's list changes; on OK both get the new rate, and no
  // other member of the list entry is touched.
  const int result = TCnvCurrDlg::EditRate(row->Inf);
  if (result == mrOk)
    list_->Items[size_t(row->Index())].Rate = row->Inf.Rate;
  return result;
}
