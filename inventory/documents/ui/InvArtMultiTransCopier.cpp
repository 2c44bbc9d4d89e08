/*
 * Turns events picked in the inventory event list into unsaved return lines of the open sheet. The
 * menu handler builds a copier for one run; Execute presets and shows the list, Run appends a row
 * per chosen event, and CopyLine fills that row from a fresh read of the event. They share Items,
 * which carries the amount still to return, and NextOrder, which Run must set before CopyLine uses
 * it. The kind offset of 12 or 24 is used in both directions: PresetParams subtracts it to find
 * the events to offer, InvReturnKindOf adds it to make the line's kind.
 */
#include "inventory/documents/ui/InvArtMultiTransCopier.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/CltInvDescMngr.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

bool mtcIn(int k, int lo, int hi) { return k >= lo && k <= hi; }

// A field that is absent or null reads as zero, so callers need not tell the two apart.
Currency mtcCur(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

QString mtcText(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsString() : QString();
}

// A field of the new line; a field the sheet does not have is left out.
void mtcSet(TDataSet* lines, const char* name, const QVariant& value) {
  if (TField* f = SheetField(lines, name))
    SheetWriteField(f, value);
}

// One referring line's minor amount in the referred line's minor unit:
// the same unit as it is, another through the goods' factor (multiplied
// for a unit smaller than the main one, divided otherwise; a zero factor
// counts nothing), and an adjustment without a minor unit as nothing.
QString mtcMinorTerm(const char* otherUnit, const char* kind, const char* minorAmount, const char* amount) {
  // The order of the cases matters. A referring line without a minor unit that is not of kind 49
  // or 50 fails the equality test, because a comparison with null is never true, and so falls
  // through to the factor. With a main amount of 10 and a factor of 4 it counts 40 when
  // mmu_PerMainUnit is 0, otherwise 2.5.
  return QStringLiteral(
             "case when (itr_MinorUnit is null) or ((%1 is null) and (%2 in (49, 50))) then 0 "
             "when itr_MinorUnit = %1 then coalesce(%3, 0) "
             "when coalesce(mmu_Factor, 0) = 0 then 0 "
             "when mmu_PerMainUnit = 0 then zsf_MoneyMul(cast(coalesce(%4, 0) as bigint), mmu_Factor) "
             "else zsf_MoneyDiv(cast(coalesce(%4, 0) as bigint), mmu_Factor) end")
      .arg(QString::fromLatin1(otherUnit), QString::fromLatin1(kind), QString::fromLatin1(minorAmount),
           QString::fromLatin1(amount));
}

}  // namespace

int InvReturnKindOf(int kind, bool prevYear) {
  // Kind 3 becomes 15 in this period and 27 from an earlier one; a kind above 11 is not shifted
  // again.
  if (!mtcIn(kind, 0, 11))
    return kind;
  return kind + (prevYear ? 24 : 12);
}

TInvArtMultiTransCopier::TInvArtMultiTransCopier(TBaseInvArtCDSFrame* editor, bool prevYear)
    : Editor(editor), PrevYear(prevYear), RefOppMngr(std::make_unique<TRefDedOppMngr>(editor)) {}

// Defined here because the header only forward-declares TRefDedOppMngr, and the unique_ptr needs
// the complete type to delete it.
TInvArtMultiTransCopier::~TInvArtMultiTransCopier() = default;

void TInvArtMultiTransCopier::PresetParams(TInvTransListParams& params) const {
  TInvTransParams& f = *params.Filter;
  TDataSet* head = Editor->DynCDS.get();
  f.SingleFY = !PrevYear;
  f.FYDate = Editor->InvArtParams().FYStart;
  // Without a sheet date the filter keeps the end date it came with.
  if (TField* date = SheetField(head, "art_Date"); date && !date->IsNull())
    f.EndDate = date->AsDateTime();
  f.AllStocks = false;
  f.Stock = SheetFieldInt(head, "iart_StockKey");
  // The department on the sheet wins over the one the sheet was opened with; when neither is
  // positive the list covers all departments.
  const int dept = SheetFieldInt(head, "art_Dept") > 0 ? SheetFieldInt(head, "art_Dept") : Editor->InvArtParams().Dept;
  f.AllDepts = dept <= 0;
  f.Dept = dept > 0 ? dept : 0;
  // Only events with something left to return.
  f.HideNoRemains = true;
  // Bit n stands for base kind n. If the sheet's lines accept kind 15, bit 3 is set, and for
  // earlier years kind 27 sets the same bit. Without a line definition the mask stays 0.
  uint64_t kinds = 0;
  if (Editor->DetDSD)
    if (TDDField* kindField = Editor->DetDSD->FindField(QStringLiteral("itr_TransKind")))
      for (int i = 0; i < kindField->ValueList()->Count(); ++i) {
        const int k = kindField->ValueList()->Strings(i).toInt();
        if (PrevYear ? mtcIn(k, 24, 35) : mtcIn(k, 12, 23))
          kinds |= uint64_t(1) << (k - (PrevYear ? 24 : 12));
      }
  f.TransKinds = f.AllowedTransKinds = kinds;
}

void TInvArtMultiTransCopier::Execute() {
  TInvTransListParams params;
  PresetParams(params);
  Items.clear();
  // Closing the list without a choice ends quietly, with the sheet untouched.
  if (!DoMultiSelect(&Items, &params, false) || Items.isEmpty())
    return;
  // A stop by the user ends the whole command through a silent exception; rows posted before it
  // stay in the sheet.
  if (!Run())
    Abort();
}

bool TInvArtMultiTransCopier::Run() {
  TClientDataSet* lines = Editor->InHandTransesCDS();
  if (!lines)
    return true;
  lines->CheckBrowseMode();
  lines->Last();
  // Orders go on in steps of 1024 from the last row: after 3072 come 4096 and 5120, and an empty
  // sheet starts at 1024.
  NextOrder = (lines->IsEmpty() ? 0 : SheetFieldInt(lines, "itr_Order")) + 1024;
  WaitForm = ShowStoppableProgressForm(nullptr);
  Finally freeWait{[this] {
    WaitForm->Free();
    WaitForm = nullptr;
  }};
  if (TMenuItem* item = PrevYear ? Editor->mi_AddMultiRetPFY : Editor->mi_AddMultiRetCFY)
    WaitForm->lbl_Mes1->SetCaption(item->Caption());
  WaitForm->lbl_Mes2->SetCaption(FormatV(QString::fromUtf8(SMultiRetProgress), int(Items.size())));
  // Declared after the form's guard, the guard below runs first on leaving, so the controls are
  // live again before the form is freed, also when an exception passes through.
  lines->DisableControls();
  Finally enable{[lines] { lines->EnableControls(); }};
  const QString question = QString::fromUtf8(SMultiRetLineFailed);
  for (int i = 0; i < Items.size(); ++i) {
    RunLineStep(lines, WaitForm, question, [&] {
      lines->Append();
      // A row whose event has disappeared is cancelled, so no half-filled line stays behind.
      if (CopyLine(i))
        lines->Post();
      else
        lines->Cancel();
    });
    // The order advances even for a row that was dropped, which leaves a gap but never a repeated
    // order.
    NextOrder += 1024;
    WaitForm->SetProgress(int(Items.size()), i + 1);
    if (WaitForm->Cancelled())
      return false;
  }
  return true;
}

// Expects the new row to be in insert state already, and leaves posting or cancelling it to Run.
bool TInvArtMultiTransCopier::CopyLine(int i) {
  const TTransInf& item = Items.at(i);
  auto src = SheetRequestQuery(
      QStringLiteral("itr_Key, itr_TransKind, tr_Desc, itr_OppKind, itr_TransKey, itr_ArtKey, itr_StockKey, "
                     "itr_MatKey, itr_InvCenterKey, itr_InvBatchKey, itr_MatSpec, itr_MinorUnit, itr_Amount, "
                     "itr_Price from _InvTranses inner join _Transes on itr_TransKey = tr_Key where itr_Key = ?"),
      {qpInt(item.Key)}, {QStringLiteral("itr_Amount"), QStringLiteral("itr_Price")});
  TDataSet* s = src.get();
  if (s->IsEmpty())
    return false;
  TDataSet* lines = Editor->InHandTransesCDS();
  const int kind = InvReturnKindOf(SheetFieldInt(s, "itr_TransKind"), PrevYear);
  mtcSet(lines, "itr_TransKind", kind);
  mtcSet(lines, "itr_Order", NextOrder);
  // An earlier period's return carries no price reference, so the reference is nulled.
  mtcSet(lines, "itr_PriceRefKey", PrevYear ? QVariant() : QVariant(item.Key));
  if (SheetField(lines, "tr_Desc") && SheetField(s, "tr_Desc") && !SheetField(s, "tr_Desc")->IsNull())
    mtcSet(lines, "tr_Desc", QString::fromUtf8("برگشت ") + mtcText(s, "tr_Desc"));
  mtcSet(lines, "itr_StockKey", SheetFieldInt(s, "itr_StockKey"));
  mtcSet(lines, "itr_MatKey", SheetFieldInt(s, "itr_MatKey"));
  mtcSet(lines, "itr_InvCenterKey", SheetFieldInt(s, "itr_InvCenterKey"));
  if (SheetFieldInt(s, "itr_InvBatchKey") > 0)
    mtcSet(lines, "itr_InvBatchKey", SheetFieldInt(s, "itr_InvBatchKey"));
  if (const QString spec = mtcText(s, "itr_MatSpec"); !spec.isEmpty())
    mtcSet(lines, "itr_MatSpec", spec);
  mtcSet(lines, "itr_OppKind", 2);
  mtcSet(lines, "itr_EstimatedPrice", 0);
  // The line takes what is left to return, not the event's full amount.
  mtcSet(lines, "itr_Amount", QVariant::fromValue(item.SpDetRemain));
  if (mtcIn(kind, 30, 35)) {
    // An earlier period's issue comes back at its own unit price.
    TAccCltApp* app = AccCltApp();
    const int frac = std::min(4, (app ? app->GetMainCurrFracCount() : 0) + 2);
    // The source price is scaled by the share returned: 4 left of 10 priced at 250 gives 100. The
    // result keeps two decimals more than the main currency, at most four.
    const Currency price = VQMulDiv(frac, item.SpDetRemain, mtcCur(s, "itr_Amount"), mtcCur(s, "itr_Price"));
    mtcSet(lines, "itr_Price", QVariant::fromValue(price));
  }
  if (SheetFieldInt(s, "itr_MinorUnit") > 0) {
    mtcSet(lines, "itr_MinorUnit", SheetFieldInt(s, "itr_MinorUnit"));
    // The -1 leaves no line out of the sum.
    mtcSet(lines, "itr_MinorAmount", QVariant::fromValue(GetRemainingMinorAmount(item.Key, -1)));
  }
  RefOppMngr->SetRefLine(SheetFieldInt(s, "itr_OppKind"), SheetFieldInt(s, "itr_TransKey"), false,
                         SheetFieldInt(s, "itr_ArtKey"));
  return true;
}

// Works in two levels: the inner query nets each referring line against its corrections, the outer
// one subtracts those nets from the line's own minor amount. In one shared unit, 100 with a
// referring line of 30 that has a correction of 5 leaves 100 - (30 - 5) = 75. The outer joins keep
// a line nobody refers to, and its sum is then 0.
Currency TInvArtMultiTransCopier::GetRemainingMinorAmount(int lineKey, int leaveOut) {
  // The lines taking their price from L, each with its minor amount net of
  // the lines correcting it (_SubSQ), then L's own less their sum.
  const QString inner =
      QStringLiteral(
          "select itr_PriceRefKey as PriceKey, itr_TransKind as PriceTransKind, "
          "itr_Amount - sum(coalesce(SubDiffAmnt, 0)) as PriceAmnt, itr_MinorUnit as PriceMnrUnit, "
          "itr_MinorAmount - sum(%1) as PriceMnrAmnt from _InvTranses left outer join _MatMinorUnits on "
          "(mmu_MatKey = itr_MatKey) and (mmu_Unit = itr_MinorUnit) left outer join (select itr_DiffRefKey as "
          "SubDiffKey, itr_TransKind as SubDiffTransKind, itr_Amount as SubDiffAmnt, itr_MinorUnit as "
          "SubDiffMnrUnit, itr_MinorAmount as SubDiffMnrAmnt from _InvTranses) SubSQ on itr_Key = SubDiffKey "
          "where (itr_PriceRefKey = ?)%2 group by itr_Key, itr_TransKind, itr_PriceRefKey, itr_Amount, "
          "itr_MinorUnit, itr_MinorAmount")
          .arg(mtcMinorTerm("SubDiffMnrUnit", "SubDiffTransKind", "SubDiffMnrAmnt", "SubDiffAmnt"),
               leaveOut > 0 ? QStringLiteral(" and (itr_Key <> ?)") : QString());
  const QString sql =
      QStringLiteral(
          "itr_MinorAmount - sum(%1) as Remain from _InvTranses left outer join _MatMinorUnits on (mmu_MatKey = "
          "itr_MatKey) and (mmu_Unit = itr_MinorUnit) left outer join (%2) SQ on itr_Key = PriceKey where itr_Key = "
          "? group by itr_Key, itr_MinorUnit, itr_MinorAmount")
          .arg(mtcMinorTerm("PriceMnrUnit", "PriceTransKind", "PriceMnrAmnt", "PriceAmnt"), inner);
  // The parameters follow the order of the question marks in the finished text: the inner query
  // comes first, so its line key and the optional exclusion precede the outer line key.
  TQueryParams params{qpInt(lineKey)};
  if (leaveOut > 0)
    params.push_back(qpInt(leaveOut));
  params.push_back(qpInt(lineKey));
  auto q = SheetRequestQuery(sql, params, {QStringLiteral("Remain")});
  return q->IsEmpty() ? Currency() : mtcCur(q.get(), "Remain");
}

void TBaseInvArtCDSFrame::mi_AddMultiRetClick(TObject* Sender) {
  if (IsReadOnly())
    return;
  ClearLineMarks();
  // Both menu items share this handler; only the earlier-year item switches the copier to earlier
  // periods.
  TInvArtMultiTransCopier copier(this, Sender == static_cast<TObject*>(mi_AddMultiRetPFY));
  copier.Execute();
}
