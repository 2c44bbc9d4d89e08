/*
 * Adds transfer lines that bring goods standing above their normal price down to it. Run takes the
 * choices from a dialog or a callback, reads two queries built from them, and turns each row into
 * a pair of lines: one of kind 45 that takes the amount out, and under it one of kind 47 that
 * brings the same amount back at the normal unit price. Query A gives totals per goods item and
 * batch; query B gives single source lines for goods with price method 4. The rows differ in
 * columns, so the row step is told which query it is reading.
 */
#include "inventory/documents/ui/XferTransGenerator.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TXferInvArtGenConfirmDlg, TForm, nullptr, [](TClassBuilder<TXferInvArtGenConfirmDlg>&) {})

namespace {

// The goods source and condition of both statements, with their parameters.
struct XgaGoods {
  // Source is a table or subquery that must carry the alias m1, which the statements use
  // throughout. Cond is empty or starts with " and", so it can be appended to a where clause as it
  // stands. Params follow the order of the question marks.
  QString Source, Cond;
  TQueryParams Params;
};

XgaGoods xgaGoods(const TXferGenChoices& c) {
  XgaGoods g;
  g.Source = QStringLiteral("_Mats m1");
  // A set's codes count as prefixes: a set line with code 12 takes in the item 1203. The distinct
  // matters when a set names both 12 and 1203, because the item would otherwise join twice and its
  // sums would double.
  if (c.MatCond == 1) {
    // Every last-level goods item under a code of the set.
    g.Source = QStringLiteral(
        "(select distinct ms.mat_Key, ms.mat_Code, ms.mat_FinPatKey, ms.mat_NormalUnitPrice from _Mats ms inner join "
        "_Mats m2 on substr(ms.mat_Code, 1, length(m2.mat_Code)) = m2.mat_Code inner join _MatSetLines on "
        "msl_MatKey = m2.mat_Key where (ms.mat_CDC = 0) and (ms.mat_IsService = 1) and (msl_SetKey = ?)) m1");
    g.Params.push_back(qpInt(c.SetKey));
  } else if (c.MatCond == 2) {
    g.Cond = QStringLiteral(" and (m1.mat_IsService = 1)");
    // Each bound is optional and inclusive, and an empty one adds neither text nor parameter, so
    // marks and parameters stay equal in number.
    if (!c.StCode.isEmpty()) {
      g.Cond += QStringLiteral(" and (m1.mat_Code >= ?)");
      g.Params.push_back(qpText(c.StCode));
    }
    if (!c.EndCode.isEmpty()) {
      g.Cond += QStringLiteral(" and (m1.mat_Code <= ?)");
      g.Params.push_back(qpText(c.EndCode));
    }
    if (!c.CodePat.isEmpty()) {
      QString pat = c.CodePat;
      // Turns the typed wildcards into those of SQL: 12*4? becomes 12%4_. The pattern travels as a
      // parameter, so a question mark typed by the user is not taken for a parameter mark.
      pat.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
      g.Cond += QStringLiteral(" and (m1.mat_Code like ?)");
      g.Params.push_back(qpText(pat));
    }
  }
  return g;
}

// Parameters in the order their marks stand: the goods source's, the
// dates and warehouse, then the condition's.
TXferGenQuery xgaQuery(const QString& head, const QString& middle, const QString& tail, const XgaGoods& g,
                       TDateTime fyStart, TDateTime date, int stockKey) {
  TXferGenQuery q;
  q.Sql = head + g.Source + middle + g.Cond + tail;
  // The set's parameter stands inside the join, ahead of the dates, while a range's parameters
  // come after the warehouse. A set gives set key, start, date, warehouse; a range gives start,
  // date, warehouse, first code, last code. The choice rests on how Source begins, so the plain
  // table must keep its _Mats prefix.
  const bool setSource = !g.Source.startsWith(QLatin1String("_Mats"));
  if (setSource)
    q.Params = g.Params;
  q.Params.push_back(qpDate(fyStart));
  q.Params.push_back(qpDate(date));
  q.Params.push_back(qpInt(stockKey));
  if (!setSource)
    q.Params.insert(q.Params.end(), g.Params.begin(), g.Params.end());
  return q;
}

}  // namespace

// Sums signed amounts and prices per goods item and batch in one warehouse, from the year's start
// through the sheet's date. Rows of kinds 43, 48 and 51 are not summed themselves; their price is
// taken off the line they refer to and so follows that line's sign. The having clause keeps groups
// priced above normal: 10 units at 1200 with a normal price of 100 pass, since 1200 > 1000, but at
// 1000 they do not. The text starts at the column list, without the word select.
TXferGenQuery XferGenQueryA(const TXferGenChoices& c, TDateTime fyStart, TDateTime date, int stockKey) {
  return xgaQuery(
      QStringLiteral(
          "itr_MatKey, itr_InvBatchKey, cast(Sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as bigint) as Amnt, "
          "cast(Sum(zsf_SignedPrice(itr_TransKind, itr_Price - coalesce(EffPrice, 0))) as bigint) as Prc, "
          "m1.mat_NormalUnitPrice from _InvTranses inner join _Arts on itr_ArtKey = art_Key inner join "),
      QStringLiteral(
          " on itr_MatKey = m1.mat_Key inner join _MatFinPats on m1.mat_FinPatKey = mfp_Key left outer "
          "join _InvBatches on itr_InvBatchKey = ib_Key left outer join (select itr_DiffRefKey as EffKey, "
          "cast(Sum(itr_Price) as bigint) as EffPrice from _InvTranses where itr_TransKind in (43, 48, 51) group by "
          "itr_DiffRefKey) ET on EffKey = itr_Key where not (itr_TransKind in (43, 48, 51)) and "
          "(art_Date >= ?) and (art_Date <= ?) and (art_State >= 1) and (mfp_PriceMethod <> 4) and "
          "(itr_StockKey = ?)"),
      QStringLiteral(" and (m1.mat_NormalUnitPrice > 0) group by itr_MatKey, itr_InvBatchKey, m1.mat_Code, ib_Code, "
                     "m1.mat_NormalUnitPrice having cast(Sum(zsf_SignedPrice(itr_TransKind, itr_Price - "
                     "coalesce(EffPrice, 0))) as bigint) > zsf_MoneyMul(m1.mat_NormalUnitPrice, "
                     "cast(Sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as bigint)) order by m1.mat_Code, "
                     "coalesce(ib_Code, -1)"),
      xgaGoods(c), fyStart, date, stockKey);
}

// Works line by line instead of by totals: a source line is one that refers to no other, and its
// remainder is its own amount and price less what was used from it and its price differences. A
// line of 10 units at 1500 with 4 units used at 600 leaves 6 at 900; with a normal price of 100 it
// is kept, as 900 > 600. Uses are not limited by date, so one dated after the sheet still lowers
// the remainder.
TXferGenQuery XferGenQueryB(const TXferGenChoices& c, TDateTime fyStart, TDateTime date, int stockKey) {
  return xgaQuery(
      QStringLiteral(
          "itr_Key, itr_MatKey, itr_InvBatchKey, mfp_Key, itr_SerialNum, itr_Amount - coalesce(UsedAmnt, 0) as Amnt, "
          "itr_Price - coalesce(UsedPrice, 0) - coalesce(DiffPrice, 0) as Prc, m1.mat_NormalUnitPrice from _InvTranses "
          "inner join _Arts on itr_ArtKey = art_Key inner join "),
      QStringLiteral(
          " on itr_MatKey = m1.mat_Key inner join _MatFinPats on m1.mat_FinPatKey = mfp_Key left outer join "
          "_InvBatches on itr_InvBatchKey = ib_Key left outer join (select itr_DiffRefKey as DiffKey, "
          "cast(Sum(itr_Price) as bigint) as DiffPrice from _InvTranses inner join _Arts on itr_ArtKey = art_Key where "
          "(itr_TransKind "
          "in (43, 48, "
          "51, 40, 41, 42)) and (art_State >= 1) group by itr_DiffRefKey) DT on DiffKey = itr_Key left outer join "
          "(select itr_PriceRefKey as UsedKey, cast(Sum(itr_Amount - coalesce(DiffUsedAmnt, 0)) as bigint) as "
          "UsedAmnt, "
          "cast(Sum(itr_Price - coalesce(DiffUsedPrice, 0)) as bigint) as UsedPrice from _InvTranses inner join _Arts "
          "on itr_ArtKey = "
          "art_Key left "
          "outer join (select itr_DiffRefKey as DiffUsedKey, cast(Sum(itr_Amount) as bigint) as DiffUsedAmnt, "
          "cast(Sum(itr_Price - coalesce(Diff2Price, 0)) as bigint) as DiffUsedPrice from _InvTranses inner join _Arts "
          "on itr_ArtKey = "
          "art_Key left "
          "outer join (select itr_DiffRefKey as Diff2Key, cast(Sum(itr_Price) as bigint) as Diff2Price from "
          "_InvTranses where "
          "itr_TransKind in (43, 48, 51) group by itr_DiffRefKey) D2T on Diff2Key = itr_Key where (itr_DiffRefKey "
          "is not null) and (art_State >= 1) group by itr_DiffRefKey) DUT on DiffUsedKey = itr_Key where "
          "(art_State >= 1) and (itr_PriceRefKey is not null) group by itr_PriceRefKey) UT on UsedKey = itr_Key "
          "where (art_Date >= ?) and (art_Date <= ?) and (art_State >= 1) and (mfp_PriceMethod = 4) and "
          "(itr_StockKey = ?) and (itr_PriceRefKey is null) and (itr_DiffRefKey is null)"),
      QStringLiteral(
          " and (m1.mat_NormalUnitPrice > 0) and (itr_Price - coalesce(UsedPrice, 0) - coalesce(DiffPrice, 0)) > "
          "zsf_MoneyMul(m1.mat_NormalUnitPrice, itr_Amount - coalesce(UsedAmnt, 0)) order by "
          "m1.mat_Code, coalesce(ib_Code, -1), art_Num, itr_Order"),
      xgaGoods(c), fyStart, date, stockKey);
}

// ---- the dialog ----

TXferInvArtGenConfirmDlg::TXferInvArtGenConfirmDlg(TComponent* owner) : TForm(owner) {}

// Creates the controls, fills the goods sets from the database, and last sets which controls are
// enabled, which needs them all to exist.
void TXferInvArtGenConfirmDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetCaption(u8(SXferGenTitle));
  SetDialogFrame(this, 520, 330);
  SetPosition(poMainFormCenter);
  rg_MatCond = PlaceControl<TRadioGroup>(this, this, "rg_MatCond", 10, 8, 500, 56);
  rg_MatCond->SetCaption(QString::fromUtf8(" کالاهايي که مورد پردازش قرار ميگيرند "));
  rg_MatCond->SetColumns(3);
  // The order of the items is the meaning of MatCond: 0 all goods, 1 a set, 2 a range. The query
  // builder and the checks below test these numbers, so items cannot be reordered alone.
  for (const char* item : {"تمام كالاها", "كالاهاي يك مجموعه", "محدودهاي از كالاها"})
    rg_MatCond->Items()->Add(QString::fromUtf8(item));
  rg_MatCond->SetItemIndex(0);
  rg_MatCond->OnClick = [this](TObject* s) { rg_MatCondClick(s); };
  lbl_Set = PlaceCaptioned<TLabel>(this, this, "lbl_Set", "مجموعه کالا ", 400, 78, 110);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", 100, 74, 290, 24);
  cb_Set->SetStyle(csDropDownList);
  btn_Set = PlaceControl<TBitBtn>(this, this, "btn_Set", 60, 74, 32, 24);
  btn_Set->SetHint(QString::fromUtf8("تعريف مجموعههاي حساب"));
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->OnClick = [this](TObject*) {
    int key = 0;
    if (!SelectMatSet(key))
      return;
    // Goes through the full set of choices so that everything else typed in the dialog survives;
    // when the picker is left without a choice, nothing changes.
    TXferGenChoices c = Choices();
    c.SetKey = key;
    LoadChoices(c);
  };
  lbl_MatStCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatStCode", "محدوده كد كالا از", 400, 110, 110);
  edt_MatStCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatStCode", 260, 106, 130, 24);
  lbl_MatEndCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatEndCode", "تا", 220, 110, 30);
  edt_MatEndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatEndCode", 80, 106, 130, 24);
  lbl_MatCodePat = PlaceCaptioned<TLabel>(this, this, "lbl_MatCodePat", "الگوي كد كالا", 400, 142, 110);
  edt_MatCodePat = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatCodePat", 260, 138, 130, 24);
  edt_MatCodePat->SetAllowPattern(true);
  // The buttons' handlers capture the edit by value, so each button fills its own edit after the
  // loop has ended.
  for (TZfdCodeEdit* e : {edt_MatStCode, edt_MatEndCode, edt_MatCodePat})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      b->SetHint(u8(SXferGenPickMat));
      b->OnClick = [this, e](TObject*) { mat_CodeBtnClick(e); };
    }
  lbl_InHandTransDesc =
      PlaceCaptioned<TLabel>(this, this, "lbl_InHandTransDesc", "شرح سطرهاي نقل و انتقال ", 330, 178, 180);
  edt_InHandTransDesc = PlaceControl<TEdit>(this, this, "edt_InHandTransDesc", 10, 174, 310, 24);
  lbl_XOTransDesc =
      PlaceCaptioned<TLabel>(this, this, "lbl_XOTransDesc", "شرح سطرهاي طرف نقل و انتقال ", 330, 210, 180);
  edt_XOTransDesc = PlaceControl<TEdit>(this, this, "edt_XOTransDesc", 10, 206, 310, 24);
  lbl_Msg = PlaceCaptioned<TLabel>(this, this, "lbl_Msg",
                                   "تبديل بهاي کالاها با تنظيم رخدادهاي نقل و انتقال \"با تغيير بها\" انجام خواهد شد",
                                   10, 244, 500);
  AddOkCancel(this, 520, 330, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // The application's goods sets.
  if (TAccCltApp* app = AccCltApp()) {
    TReqQuery q(*app, QStringLiteral("ms_Key, ms_Name from _MatSets order by ms_Name"), {});
    for (; q.HasRow() && !q.Eof(); q.Next()) {
      // Keys and combo items are added in step, so the item index is also the index into setKeys_.
      // Sorting or inserting on one side only would pick the wrong set.
      setKeys_.push_back(q.Int(0));
      cb_Set->Items()->Add(q.Text(1));
    }
  }
  rg_MatCondClick(nullptr);
}

void TXferInvArtGenConfirmDlg::LoadChoices(const TXferGenChoices& c) {
  rg_MatCond->SetItemIndex(c.MatCond);
  const auto at = std::find(setKeys_.begin(), setKeys_.end(), c.SetKey);
  // A key that is not among the loaded sets shows as no selection, which Choices reads back as 0.
  cb_Set->SetItemIndex(at == setKeys_.end() ? -1 : int(at - setKeys_.begin()));
  edt_MatStCode->SetText(c.StCode);
  edt_MatEndCode->SetText(c.EndCode);
  edt_MatCodePat->SetText(c.CodePat);
  edt_InHandTransDesc->SetText(c.TransDesc);
  edt_XOTransDesc->SetText(c.XOTransDesc);
  // Called directly so that the enabled controls match the loaded condition, whether or not
  // setting the index raises a click.
  rg_MatCondClick(nullptr);
}

TXferGenChoices TXferInvArtGenConfirmDlg::Choices() const {
  TXferGenChoices c;
  // No selected item is -1, which becomes 0, all goods. Codes are trimmed because they go into
  // comparisons; the descriptions are kept as typed.
  c.MatCond = std::max(0, rg_MatCond->ItemIndex());
  const int set = cb_Set->ItemIndex();
  c.SetKey = set >= 0 && set < int(setKeys_.size()) ? setKeys_[size_t(set)] : 0;
  c.StCode = edt_MatStCode->GetText().trimmed();
  c.EndCode = edt_MatEndCode->GetText().trimmed();
  c.CodePat = edt_MatCodePat->GetText().trimmed();
  c.TransDesc = edt_InHandTransDesc->GetText();
  c.XOTransDesc = edt_XOTransDesc->GetText();
  return c;
}

// Only enabling changes here. Texts in disabled controls stay and are still returned by Choices,
// but the query builder reads just those that belong to MatCond.
void TXferInvArtGenConfirmDlg::rg_MatCondClick(TObject*) {
  const int cond = rg_MatCond->ItemIndex();
  for (TControl* c : std::initializer_list<TControl*>{lbl_Set, cb_Set, btn_Set})
    c->SetEnabled(cond == 1);
  for (TControl* c : std::initializer_list<TControl*>{lbl_MatStCode, edt_MatStCode, lbl_MatEndCode, edt_MatEndCode,
                                                      lbl_MatCodePat, edt_MatCodePat})
    c->SetEnabled(cond == 2);
}

void TXferInvArtGenConfirmDlg::mat_CodeBtnClick(TZfdCodeEdit* edit) {
  QString code = edit->GetText();
  int key = 0;
  // The edit's text goes to the picker as it stands and is replaced only when the picker reports a
  // choice.
  if (SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key))
    edit->SetText(code);
}

// Checks run only on OK, so Cancel closes whatever was entered. Codes compare as text, as
// characters and not as numbers: 9 to 10 is refused because 9 sorts after 1. A range with one end
// empty is open and passes.
void TXferInvArtGenConfirmDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  const TXferGenChoices c = Choices();
  const char* refusal = nullptr;
  if (c.MatCond == 1 && c.SetKey == 0)
    refusal = SXferGenNoSet;
  else if (c.MatCond == 2 && !c.StCode.isEmpty() && !c.EndCode.isEmpty() && c.StCode > c.EndCode)
    refusal = SXferGenCodeOrder;
  if (refusal) {
    ShowMessageDlg(u8(refusal), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

// ---- the generator ----

void TXferTransGenerator::Run() {
  TAccCltApp* app = AccCltApp();
  if (!app)
    return;
  // The right is asked for before the sheet is read or the user is shown anything.
  app->RequireRight(FacXferGenNormPrice);
  TDynamicCDS* sheet = editor_.DynCDS.get();
  TOrvaCDS* lines = editor_.InHandTransesCDS();
  if (!sheet->Active() || !lines)
    return;
  const int stockKey = SheetFieldInt(sheet, "iart_StockKey");
  const TDateTime date = sheet->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  TXferGenChoices c = Choices;
  // A set Confirm callback takes the dialog's place, and the dialog's closing checks do not run
  // for it. Both work on a copy, so a cancelled run leaves the remembered Choices as they were.
  const bool confirmed =
      Confirm ? Confirm(c)
              : RunDialog<TXferInvArtGenConfirmDlg>([&](TXferInvArtGenConfirmDlg* d) { d->LoadChoices(c); },
                                                    [&](TXferInvArtGenConfirmDlg* d) { c = d->Choices(); });
  if (!confirmed)
    return;
  Choices = c;
  // The next order after the sheet's last line.
  int order = 0;
  for (lines->First(); !lines->Eof(); lines->Next())
    order = std::max(order, SheetFieldInt(lines, "itr_Order"));
  // Orders advance by 1024: a sheet whose highest order is 3072 goes on at 4096, and an empty
  // sheet starts at 1024.
  order += 1024;
  TWaitForm* wait = TVivURParams::ShowTwoLineProgressForm(nullptr);
  // Frees the progress form on every way out, including the early returns and exceptions further
  // down.
  Finally freeWait{[wait] { wait->Free(); }};
  wait->lbl_Mes1->SetCaption(editor_.mi_GenXferCnvNormPrc ? editor_.mi_GenXferCnvNormPrc->Caption()
                                                          : u8(SXferGenTitle));
  wait->lbl_Mes2->SetCaption(u8(SXferGenReading));
  // Lets the form paint before the two queries hold up the thread.
  ProcessMessages();
  const TDateTime fyStart = app->SysInf().CurFYStart;
  const QStringList money = {QStringLiteral("Amnt"), QStringLiteral("Prc"), QStringLiteral("mat_NormalUnitPrice")};
  const TXferGenQuery qa = XferGenQueryA(c, fyStart, date, stockKey), qb = XferGenQueryB(c, fyStart, date, stockKey);
  // Both results are read before any line is added, so the total for the progress bar is known
  // from the start.
  auto a = SheetRequestQuery(qa.Sql, qa.Params, money);
  auto b = SheetRequestQuery(qb.Sql, qb.Params, money);
  const int total = a->RecordCount() + b->RecordCount();
  wait->lbl_Mes2->SetCaption(FormatV(u8(SXferGenAdding), total));
  wait->SetProgress(total, 0);
  ProcessMessages();
  // The guard below is declared after the one for the progress form and so runs before it: the
  // controls are live again by the time the form goes.
  lines->DisableControls();
  Finally restore{[&] { lines->EnableControls(); }};
  // Yes means go on with the next row; the answer becomes the result of the row step, where false
  // ends the run.
  const auto failed = [](const Exception& e) {
    return ShowMessageDlg(FormatV(u8(SXferGenRowFailed), e.Message), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) ==
           mrYes;
  };
  // One row: false when the user ends the run at a failed post.
  const auto addRow = [&](TOrvaCDS* q, bool lots) {
    const Currency amount = q->FieldByName(QStringLiteral("Amnt"))->AsCurrency();
    // The price test in the queries can hold without any goods: an amount of 0 with 50 left in
    // price passes, as 50 > 0. There is nothing to transfer then, so the row is skipped and the
    // run continues.
    if (amount.raw() <= 0)
      return true;
    const int mat = q->GetFieldInt(QStringLiteral("itr_MatKey"));
    const int batch = q->FieldByName(QStringLiteral("itr_InvBatchKey"))->IsNull()
                          ? 0
                          : q->GetFieldInt(QStringLiteral("itr_InvBatchKey"));
    // Only query B has this column, so it is asked for only on that query's rows.
    const QString serial = lots ? q->FieldByName(QStringLiteral("itr_SerialNum"))->AsString() : QString();
    // Writes the fields both sides share. Kind comes before the rest, and an absent batch,
    // description or serial number is left unwritten instead of being overwritten with an empty
    // value.
    const auto fill = [&](TDataSet* ds, int lineOrder, int kind, const QString& desc) {
      ds->FieldByName(QStringLiteral("itr_Order"))->SetAsInteger(lineOrder);
      SheetWriteField(SheetField(ds, "itr_TransKind"), kind);
      // The warehouse before the goods: a change of warehouse drops goods.
      ds->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(stockKey);
      ds->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(mat);
      if (batch > 0)
        ds->FieldByName(QStringLiteral("itr_InvBatchKey"))->SetAsInteger(batch);
      ds->FieldByName(QStringLiteral("itr_Amount"))->SetAsCurrency(amount);
      if (!desc.isEmpty())
        ds->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(desc);
      if (!serial.isEmpty())
        ds->FieldByName(QStringLiteral("itr_SerialNum"))->SetAsString(serial);
    };
    try {
      // The transfer line is filled and posted before its counter line is begun, because the
      // counter line is a record nested inside it.
      lines->Append();
      // Kind 45 here and 47 below form a valid pair, and 47 is the counter kind whose price may be
      // entered.
      fill(lines, order, 45, c.TransDesc);
      lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
      // Names the source line the goods are taken from. Query B subtracts amounts by this same
      // reference, so the transfer counts as a use of that line once its sheet reaches state 1.
      if (lots)
        lines->FieldByName(QStringLiteral("itr_PriceRefKey"))->SetAsInteger(q->GetFieldInt(QStringLiteral("itr_Key")));
      lines->Post();
    } catch (const EAbort&) {
      // An abort drops the unfinished line and is passed on, ending the run without the question
      // that other errors bring. Its handler must stand before the one for Exception, which would
      // catch it too.
      lines->Cancel();
      throw;
    } catch (const Exception& e) {
      lines->Cancel();
      // After a failed transfer line its counter line is not added.
      return failed(e);
    }
    TClientDataSet* xo = editor_.XOTransesCDS();
    try {
      xo->Append();
      // The order starts at 1024 again because it counts within this transfer line's own counter
      // lines.
      fill(xo, 1024, 47, c.XOTransDesc);
      const Currency normal = q->FieldByName(QStringLiteral("mat_NormalUnitPrice"))->AsCurrency();
      // The incoming price is the normal unit price times the amount moved: 6 units at 100 come in
      // at 600, whatever they stood at before.
      xo->FieldByName(QStringLiteral("itr_Price"))->SetAsCurrency(normal * amount);
      xo->Post();
    } catch (const EAbort&) {
      xo->Cancel();
      throw;
    } catch (const Exception& e) {
      xo->Cancel();
      return failed(e);
    }
    return true;
  };
  int done = 0;
  // Query A's rows come first and B's follow, with the order running on across both. It also
  // advances for a skipped row, so a skipped second row of three leaves 1024 and 3072 on an empty
  // sheet.
  for (TOrvaCDS* q : {a.get(), b.get()}) {
    const bool lots = q == b.get();
    for (q->First(); !q->Eof(); q->Next(), order += 1024) {
      if (!addRow(q, lots))
        return;
      // Every row counts, also one without an amount; the stop button is
      // asked after each.
      wait->SetProgress(total, ++done);
      // Lets a click on the stop button through before it is asked about. Stopping keeps the lines
      // already added to the sheet.
      ProcessMessages();
      if (wait->Cancelled())
        return;
    }
  }
}
