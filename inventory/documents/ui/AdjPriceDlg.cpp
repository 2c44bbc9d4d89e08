#include "inventory/documents/ui/AdjPriceDlg.h"

#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/AdjAmountDlg.h"
#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <algorithm>

namespace {

// Formatted figures without the unit-separator characters.
QString apdAmount(int decimals, Currency value) {
  QString text;
  FormatAmountValue(decimals, dsNeutral, text, value);
  return text.remove(QChar(31));
}

QString apdPrice(Currency value) {
  QString text;
  FormatPriceValue(value, text);
  return text.remove(QChar(31));
}

QString apdFee(int decimals, Currency value) {
  QString text;
  FormatFeeValue(decimals, dsNeutral, text, value);
  return text.remove(QChar(31));
}

Currency apdMoney(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// The changes of the other lines of the sheet in the editor that correct
// the same reference, saved or not (a clone sees the posted rows; the row
// being edited is told by its order).
Currency apdSheetCorrections(TDataSet* lines, int refKey) {
  auto* cds = dynamic_cast<TClientDataSet*>(lines);
  if (!cds || !cds->Active())
    return Currency();
  const int order = SheetFieldInt(lines, "itr_Order");
  TClientDataSet clone;
  clone.CloneCursor(cds, false);
  Currency sum;
  for (clone.First(); !clone.Eof(); clone.Next())
    if (SheetFieldInt(&clone, "itr_DiffRefKey") == refKey && SheetFieldInt(&clone, "itr_Order") != order)
      sum += apdMoney(&clone, "itr_Price");
  return sum;
}

}  // namespace

Currency AdjPriceFee(Currency amount, Currency price) {
  if (amount.isZero())
    return Currency();
  return price.abs() / amount.abs();
}

TAdjPriceFigures ReadAdjPriceFigures(int refKey, TDataSet* lines) {
  TAdjPriceFigures r;
  {
    auto q = SheetRequestQuery(QStringLiteral("itr_Amount, itr_Price from _InvTranses where itr_Key = ?"),
                               {qpInt(refKey)}, {QStringLiteral("itr_Amount"), QStringLiteral("itr_Price")});
    if (!q || q->IsEmpty())
      throw Exception(u8(SAdjRefMissing));
    r.RefAmount = apdMoney(q.get(), "itr_Amount");
    r.RefPrice = apdMoney(q.get(), "itr_Price");
  }
  {
    auto q = SheetRequestQuery(
        QStringLiteral("sum(itr_Price) as Adj from _InvTranses where (itr_DiffRefKey = ?) and (itr_ArtKey <> ?) and "
                       "(itr_TransKind in (%1, %2, %3))")
            .arg(InvKindAdjPrice)
            .arg(InvKindAdjPriceFrom)
            .arg(InvKindAdjEstToReal),
        {qpInt(refKey), qpInt(SheetFieldInt(lines, "itr_ArtKey"))}, {QStringLiteral("Adj")});
    if (q && !q->IsEmpty())
      r.Corrections = apdMoney(q.get(), "Adj");
  }
  r.Corrections += apdSheetCorrections(lines, refKey);
  if (const int unit = SheetFieldInt(lines, "itr_MatUnit"); unit > 0)
    if (TOrvaCltApp* app = OrvaCltApp()) {
      r.AmountFracCount = app->GetUnitFracCount(unit);
      r.UnitName = app->GetUnitName(unit);
    }
  return r;
}

VIVUR_DEFINE_CLASS(TAdjPriceDlg, TForm, CreatableFactory<TAdjPriceDlg>(),
                   [](TClassBuilder<TAdjPriceDlg>& b) { b.Method("FormCloseQuery", &TAdjPriceDlg::FormCloseQuery); })

void TAdjPriceDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 420, height = 320;
  SetDialogFrame(this, width, height);
  SetCaption(u8(SAdjPriceDlgCaption));
  auto label = [this](const char* name, int top) { return PlaceControl<TLabel>(this, this, name, 10, top, 400, 20); };
  lbl_RefAmount = label("lbl_RefAmount", 10);
  lbl_RefPrice = label("lbl_RefPrice", 34);
  lbl_RefFee = label("lbl_RefFee", 58);
  lbl_Corrections = label("lbl_Corrections", 82);
  lbl_Adjusted = label("lbl_Adjusted", 106);
  lbl_AdjustedFee = label("lbl_AdjustedFee", 130);
  auto edit = [this](const char* name, const char* msgName, const char* caption, int top, TLabel*& msg) {
    msg = PlaceCaptioned<TLabel>(this, this, msgName, caption, 230, top + 4, 180);
    auto* e = PlaceControl<TZfdNumEdit>(this, this, name, 40, top, 180, 24);
    e->SetCommaSep(true);
    e->SetAllowNegative(false);
    return e;
  };
  edt_NewFee = edit("edt_NewFee", "msg_NewFee", SAdjPriceNewFee, 158, msg_NewFee);
  edt_NewPrice = edit("edt_NewPrice", "msg_NewPrice", SAdjPriceNewPrice, 186, msg_NewPrice);
  edt_IncPrice = edit("edt_IncPrice", "msg_IncPrice", SAdjPriceIncrease, 214, msg_IncPrice);
  edt_DecPrice = edit("edt_DecPrice", "msg_DecPrice", SAdjPriceDecrease, 242, msg_DecPrice);
  // A correction may take a price below zero on the way; the figures say so.
  edt_NewPrice->SetAllowNegative(true);
  edt_NewFee->OnChange = [this](TObject*) { feeTyped(); };
  edt_NewPrice->OnChange = [this](TObject*) { newTyped(); };
  edt_IncPrice->OnChange = [this](TObject*) { incTyped(); };
  edt_DecPrice->OnChange = [this](TObject*) { decTyped(); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TAdjPriceDlg::Start(const TAdjPriceFigures& figures, Currency price) {
  figures_ = figures;
  const TAdjPriceFigures& f = figures_;
  TOrvaCltApp* app = OrvaCltApp();
  const int priceFrac = app ? app->GetMainCurrFracCount() : 0;
  feeFracCount_ = std::min(4, priceFrac + 2);
  QString amount = apdAmount(f.AmountFracCount, f.RefAmount);
  if (!f.UnitName.isEmpty())
    amount += QLatin1Char(' ') + f.UnitName;
  lbl_RefAmount->SetCaption(u8(SAdjPriceRefAmount) + amount);
  lbl_RefPrice->SetCaption(u8(SAdjPriceRefPrice) + apdPrice(f.RefPrice));
  lbl_RefFee->SetCaption(u8(SAdjPriceRefFee) + apdFee(feeFracCount_, AdjPriceFee(f.RefAmount, f.RefPrice)));
  lbl_Corrections->SetCaption(u8(SAdjPriceCorrections) + apdPrice(-f.Corrections));
  lbl_Adjusted->SetCaption(u8(SAdjPriceAdjusted) + apdPrice(f.Adjusted()));
  lbl_AdjustedFee->SetCaption(u8(SAdjPriceAdjustedFee) + apdFee(feeFracCount_, AdjPriceFee(f.RefAmount, f.Adjusted())));
  edt_NewFee->SetFracCount(feeFracCount_);
  for (TZfdNumEdit* e : {edt_NewPrice, edt_IncPrice, edt_DecPrice})
    e->SetFracCount(priceFrac);
  {
    TSheetFlag guard(guard_);
    edt_DecPrice->SetAsCurrency(price > Currency() ? price : Currency());
    edt_IncPrice->SetAsCurrency(price > Currency() ? Currency() : -price);
    const Currency n = f.Adjusted() - price;
    edt_NewPrice->SetAsCurrency(n);
    edt_NewFee->SetAsCurrency(AdjPriceFee(f.RefAmount, n));
  }
  // Without an amount no unit price leads to a price.
  const bool fee = !f.RefAmount.isZero();
  edt_NewFee->SetEnabled(fee);
  msg_NewFee->SetEnabled(fee);
}

void TAdjPriceDlg::showNew(Currency newPrice, bool fee, bool sides) {
  TSheetFlag guard(guard_);
  if (fee)
    edt_NewFee->SetAsCurrency(AdjPriceFee(figures_.RefAmount, newPrice));
  if (sides) {
    const Currency p = figures_.Adjusted();
    edt_DecPrice->SetAsCurrency(p >= newPrice ? p - newPrice : Currency());
    edt_IncPrice->SetAsCurrency(p >= newPrice ? Currency() : newPrice - p);
  }
}

void TAdjPriceDlg::feeTyped() {
  if (guard_)
    return;
  const Currency n = (edt_NewFee->GetAsCurrency() * figures_.RefAmount).roundTo(4);
  {
    TSheetFlag guard(guard_);
    edt_NewPrice->SetAsCurrency(n);
  }
  showNew(n, false, true);
}

void TAdjPriceDlg::newTyped() {
  if (guard_)
    return;
  showNew(edt_NewPrice->GetAsCurrency(), true, true);
}

void TAdjPriceDlg::incTyped() {
  if (guard_)
    return;
  const Currency n = figures_.Adjusted() + edt_IncPrice->GetAsCurrency();
  TSheetFlag guard(guard_);
  edt_NewPrice->SetAsCurrency(n);
  edt_NewFee->SetAsCurrency(AdjPriceFee(figures_.RefAmount, n));
  edt_DecPrice->SetAsCurrency(Currency());
}

void TAdjPriceDlg::decTyped() {
  if (guard_)
    return;
  const Currency n = figures_.Adjusted() - edt_DecPrice->GetAsCurrency();
  TSheetFlag guard(guard_);
  edt_NewPrice->SetAsCurrency(n);
  edt_NewFee->SetAsCurrency(AdjPriceFee(figures_.RefAmount, n));
  edt_IncPrice->SetAsCurrency(Currency());
}

Currency TAdjPriceDlg::Price() const { return edt_DecPrice->GetAsCurrency() - edt_IncPrice->GetAsCurrency(); }

void TAdjPriceDlg::checkPrice() const {
  const Currency dec = edt_DecPrice->GetAsCurrency();
  if (dec > Currency() && !(dec < figures_.Adjusted()))
    throw Exception(u8(SAdjPriceDecTooLarge));
}

void TAdjPriceDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkPrice(); });
}

bool ExecAdjPriceDlg(TDataSet* lines, Currency& price) {
  const int ref = SheetFieldInt(lines, "itr_DiffRefKey");
  if (ref < 1)
    throw Exception(u8(SAdjNoReference));
  const TAdjPriceFigures figures = ReadAdjPriceFigures(ref, lines);
  return RunDialog<TAdjPriceDlg>([&](TAdjPriceDlg* d) { d->Start(figures, price); },
                                 [&](TAdjPriceDlg* d) { price = d->Price(); });
}
