/*
 * Copies the open remainders of purchase or issue requests into the lines of an inventory sheet,
 * either from one whole request sheet (mode 0) or from individually picked lines (mode 1). Execute
 * reads the header's defaults, lets the user choose source and options, asks for confirmation and
 * starts the run. The importer's overrides supply the source statement, decide on each row, fill
 * the new line and report what was left out and why. Two dialogs built on a common options form
 * write their choices back into the importer, whose fields are the state all steps share.
 */
#include "inventory/requests/ui/InvArtPreArtImporter.h"

#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtCopiers.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "inventory/requests/ui/InvPreTransListParams.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

namespace {

QString iaiText(const char* s) { return QString::fromUtf8(s); }

// Kinds 0 to 5 are receipts, the only kinds that get prices in CopyLine.
bool iaiIsReceipt(int kind) { return kind >= 0 && kind <= 5; }
// Kinds 12 to 23 are returns, which need a reference to what is being returned.
bool iaiIsCurrentReturn(int kind) { return kind >= 12 && kind <= 23; }

// The report's texts, mode 1 then mode 0, in the report's order: no
// pattern, unrelated, not confirmed, ended, kind, request return without
// reference, temporary-receipt return without reference, moved, pending.
const char* const kIaiLinesReport[] = {
    "براي %d مورد از كالاهاي موجود در رخدادهاي درخواست، الگوي عمليات مالي (انبار) تعيين نشده است. سطرهاي حاوي اين "
    "كالاها فراخواني نشدند.",
    "در %d رخداد درخواست، كالا فاقد ارتباط با انبار موردنظر ميباشد. رخدادهاي حاوي اين كالاها فراخواني نشدند.",
    "%d رخداد درخواست تاييد نشدهاند. اين رخدادها فراخواني نشدند.",
    "%d رخداد درخواست خاتمه يافته يا لغو شدهاند. اين رخدادها فراخواني نشدند.",
    "نوع رخداد %d رخداد درخواست، از انواع رخداد قابل درج در برگه مقصد نميباشند. رخدادهاي مزبور فراخواني نشدند.",
    "%d رخداد درخواست رخداد برگشت ميباشند اما \"مرجع برگشت\" در آنها تعيين نشده است. اين رخدادها فراخواني نشدند.",
    "%d رخداد رسيد موقت رخداد برگشت ميباشند اما \"مرجع برگشت\" در آنها تعيين نشده است. اين رخدادها فراخواني نشدند.",
    "%d رخداد رسيد موقت به سال بعد منتقل شدهاند. اين رخدادها فراخواني نشدند.",
    "وضعيت بازرسي %d رخداد رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.",
};
// The position of a counter in the list that Report passes selects its text here, so both tables
// and that list must be changed together.
const char* const kIaiSheetReport[] = {
    "براي %d مورد از كالاهاي موجود در رخدادهاي درخواست، الگوي عمليات مالي (انبار) تعيين نشده است. سطرهاي حاوي اين "
    "كالاها فراخواني نشدند.",
    "در %d سطر برگه درخواست، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.",
    "%d سطر برگه درخواست هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند.",
    "%d سطر برگه درخواست خاتمه يافته يا لغو شدهاند. اين سطرها فراخواني نشدند.",
    "نوع رخداد %d سطر برگه درخواست، از انواع رخداد قابل درج در برگه مقصد نميباشند. سطرهاي مزبور فراخواني نشدند.",
    "%d سطر برگه درخواست داراي رخدادهاي برگشت ميباشند اما \"مرجع برگشت\" در آنها تعيين نشده است. سطرهاي مزبور "
    "فراخواني نشدند.",
    "%d سطر برگه رسيد موقت داراي رخدادهاي برگشت ميباشند اما \"مرجع برگشت\" در آنها تعيين نشده است. اين رخدادها "
    "فراخواني نشدند.",
    "%d سطر برگه رسيد موقت به سال بعد منتقل شدهاند. اين رخدادها فراخواني نشدند.",
    "وضعيت بازرسي %d سطر برگه رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.",
};

// Gives a key as SQL text. A missing key becomes NULL, so that the coalesce around it passes over
// it; a literal 0 would be taken as a real key.
QString iaiKeyText(int key) { return key > 0 ? QString::number(key) : QStringLiteral("NULL"); }

QString iaiCenterCaption(int key) {
  QString code, name;
  if (key > 0) {
    AccCltApp()->GetInvCenterCode(key, code);
    AccCltApp()->GetInvCenterName(key, name);
    return QStringLiteral("(%1) %2").arg(code, name);
  }
  return QString();
}

}  // namespace

// ---- the importer ----

bool (*TInvArtPreArtImporter::SheetDialog)(TInvArtPreArtImporter*) = ExecInvPreArtImportDlg;
// Adapts the dialog function, which also wants the number of picked lines, to the signature the
// hook has.
bool (*TInvArtPreArtImporter::LinesDialog)(TInvArtPreArtImporter*) = [](TInvArtPreArtImporter* importer) {
  return ExecInvPreTransesImportDlg(importer, int(importer->ChosenKeys.size()));
};
bool (*TInvArtPreArtImporter::PickLines)(QList<int>*, const TInvPreTransListParams*) =
    [](QList<int>* keys, const TInvPreTransListParams* params) {
      return TInvPreTransListCDSFrame::DoMultiSelect(keys, params, false);
    };

// The base class binds the common line fields first. The fields fetched as required must exist in
// the sheet's lines, while itr_MatSpec may be missing and is tested for null in CopyLine.
void TInvArtPreArtImporter::BindLineFields() {
  TInvArtBaseCopier::BindLineFields();
  TDataSet* lines = Editor->InHandTransesCDS();
  itr_InvQrtTransKey = CopyRequiredField(lines, "itr_InvQrtTransKey");
  itr_InvPreTransKey = CopyRequiredField(lines, "itr_InvPreTransKey");
  itr_InvBatchKey = CopyRequiredField(lines, "itr_InvBatchKey");
  itr_PriceRefKey = CopyRequiredField(lines, "itr_PriceRefKey");
  itr_MinorUnit = CopyRequiredField(lines, "itr_MinorUnit");
  itr_MinorAmount = CopyRequiredField(lines, "itr_MinorAmount");
  itr_MatSpec = lines->FindField(QStringLiteral("itr_MatSpec"));
}

// The same condition goes into both halves of the union, so each half has to join the request
// lines and the request sheets under these names.
QString TInvArtPreArtImporter::condition() const {
  return Mode == 0 ? QStringLiteral("(ipart_Key = %1)").arg(SourceKey) : CopyKeyCondition("iptr_Key", ChosenKeys);
}

// The request lines' remainders, less what inventory lines took and what
// pending temporary-receipt lines hold, and those pending lines as rows of
// their own. A temporary-receipt line already received counts with the
// inventory line made from it, never twice. The warehouse relation is the
// goods item's own or a group's: a related code is a prefix of the item's
// code, which the range of codes below the prefix finds.
QString TInvArtPreArtImporter::GetSelectList() {
  const QString stock = iaiKeyText(StockKey), center = iaiKeyText(CenterKey), cond = condition();
  // The upper limit works because ':' follows '9' in character order: for a group coded 12 the
  // range runs from "12" up to but excluding "12:", which takes in "12" and "1205" but not "13".
  // The text ends in "and" because each half adds its own warehouse comparison.
  const QString related = QStringLiteral(
      "left outer join (select g.mat_Code as mst_MatCode, 1 as mst_Exists, mst_StockKey from _MatStock inner join "
      "_Mats g on mst_MatKey = g.mat_Key) X on (mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode || ':') and ");
  // A request of 100 with 30 on inventory lines and 20 on pending receipts gives a row with 50
  // here and a row with 20 in the other half. The null iqtr_Key marks a request row, and the
  // constant receipt state and moved flag let it pass the checks in AcceptRow that concern
  // receipts. DISTINCT removes the repeats that arise when both an item and its group are related
  // to the warehouse.
  const QString requests =
      QStringLiteral(
          "distinct cast(NULL as integer) as iqtr_Key, iptr_Key, iptr_TransKind, iptr_MatKey, "
          "coalesce(iptr_StockKey, ipart_StockKey, ") +
      stock + QStringLiteral(") as iptr_StockKey, coalesce(iptr_InvCenterKey, ipart_InvCenterKey, ") + center +
      QStringLiteral(
          ") as iptr_InvCenterKey, iptr_InvBatchKey, iptr_ReturnRefKey, iptr_Desc, iptr_MatSpec, "
          "iptr_Amount - coalesce(ITAmount, 0) - coalesce(IQTAmount, 0) as iptr_Remain, iptr_MinorUnit, "
          "coalesce(iptr_MinorAmount, 0) - coalesce(ITMinorAmount, 0) - coalesce(IQTMinorAmount, 0) as "
          "iptr_MinorRemain, mat_NormalUnitPrice, mat_FinPatKey, mst_Exists, iptr_Confirmed, iptr_State, "
          "1 as iqtr_State, 0 as iqtr_MovedToNFY, ipart_Date, ipart_Series, ipart_Num, iptr_Order, 0 as RowKind, "
          "ipart_Date as iqart_Date, 0 as iqart_Series, 0 as iqart_Num, 0 as iqtr_Order "
          "from _InvPreTranses inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key "
          "inner join _Mats on iptr_MatKey = mat_Key "
          "left outer join (select itr_InvPreTransKey as ITKey, sum(itr_Amount) as ITAmount, "
          "sum(coalesce(itr_MinorAmount, 0)) as ITMinorAmount from _InvTranses where itr_InvPreTransKey is not "
          "null group by itr_InvPreTransKey) IT on ITKey = iptr_Key "
          "left outer join (select q.iqtr_InvPreTransKey as IQTKey, sum(q.iqtr_Amount) as IQTAmount, "
          "sum(coalesce(q.iqtr_MinorAmount, 0)) as IQTMinorAmount from _InvQrtTranses q left outer join "
          "_InvTranses t on t.itr_InvQrtTransKey = q.iqtr_Key where (q.iqtr_InvPreTransKey is not null) and "
          "(q.iqtr_State < 2) and (q.iqtr_Returned = 0) and (t.itr_Key is null) group by q.iqtr_InvPreTransKey) "
          "IQT on IQTKey = iptr_Key ") +
      related + QStringLiteral("(mst_StockKey = coalesce(iptr_StockKey, ipart_StockKey, ") + stock +
      QStringLiteral(")) where ") + cond + QLatin1Char(' ');
  // Columns of a union are matched by position and named by the first half, so a column added
  // above needs its counterpart here in the same place. The constants 1 and 0 after mst_Exists
  // stand for confirmed and open, so a pending receipt is not rejected for the state of its
  // request.
  const QString receipts =
      QStringLiteral(
          "union all select distinct iqtr_Key, iqtr_InvPreTransKey, iqtr_TransKind, iqtr_MatKey, iqtr_StockKey, "
          "iqtr_InvCenterKey, iqtr_InvBatchKey, coalesce(iqtr_ReturnRefKey, iptr_ReturnRefKey), iqtr_Desc, "
          "iqtr_MatSpec, iqtr_Amount, iqtr_MinorUnit, coalesce(iqtr_MinorAmount, 0), mat_NormalUnitPrice, "
          "mat_FinPatKey, mst_Exists, 1, 0, iqtr_State, iqtr_MovedToNFY, ipart_Date, ipart_Series, ipart_Num, "
          "iptr_Order, 1, iqart_Date, iqart_Series, iqart_Num, iqtr_Order "
          "from _InvQrtTranses inner join _InvQrtArts on iqtr_InvQrtArtKey = iqart_Key "
          "inner join _InvPreTranses on iqtr_InvPreTransKey = iptr_Key "
          "inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key inner join _Mats on iqtr_MatKey = mat_Key "
          "left outer join _InvTranses on itr_InvQrtTransKey = iqtr_Key ") +
      related +
      QStringLiteral(
          "(mst_StockKey = iqtr_StockKey) where (iqtr_State < 2) and (iqtr_Returned = 0) and (itr_Key is null) "
          "and ") +
      cond + QLatin1Char(' ');
  return requests + receipts;
}

// RowKind puts the remainder of a request line (0) ahead of its pending receipts (1), which then
// follow by their own sheet and line order.
QString TInvArtPreArtImporter::GetOrderByClause() {
  return QStringLiteral(
      "order by ipart_Date, ipart_Series, ipart_Num, iptr_Order, RowKind, iqart_Date, iqart_Series, iqart_Num, "
      "iqtr_Order ");
}

// The keys stand in the statement text itself, so no parameters are left to bind. The three
// columns named here are the ones later read as currency amounts.
void TInvArtPreArtImporter::SetSourceParams() {
  SourceDS->AmountColumns = {QStringLiteral("iptr_Remain"), QStringLiteral("iptr_MinorRemain"),
                             QStringLiteral("mat_NormalUnitPrice")};
  SourceDS->Params().Clear();
}

// A negative result means that the sheet cannot take the kind; AcceptRow relies on this.
int TInvArtPreArtImporter::TargetKind(int kind) const { return CopyTargetKind(AllowedKinds, kind); }

// A row with nothing left to deliver is dropped silently, without touching a counter or the
// warning flag. All other reasons are checked one after another with no early exit, so an
// unconfirmed line without a warehouse relation counts under both reasons, and the sum of the
// counters can exceed the number of rows skipped.
bool TInvArtPreArtImporter::AcceptRow() {
  if (SourceAmount("iptr_Remain") <= Currency())
    return false;
  bool ok = true;
  const auto skip = [&ok, this](int& counter) {
    ++counter;
    ok = false;
    skipped_ = true;
  };
  if (SourceNull("mat_FinPatKey"))
    skip(NoFinPatCount);
  if (SourceNull("mst_Exists"))
    skip(UnrelatedCount);
  if (!SourceBool("iptr_Confirmed"))
    skip(NotConfirmedCount);
  if (SourceInt("iptr_State") != 0)
    skip(EndedCount);
  if (SourceInt("iqtr_State") != 1)
    skip(PendingCount);
  if (SourceBool("iqtr_MovedToNFY"))
    skip(MovedCount);
  // The return check looks at the kind the line will have on the sheet, not the one it had in the
  // request, and applies only if that kind is allowed. Whether iqtr_Key is null decides if the
  // missing reference is counted against a request or a temporary receipt.
  const int kind = TargetKind(SourceInt("iptr_TransKind"));
  if (kind < 0)
    skip(KindCount);
  else if (iaiIsCurrentReturn(kind) && SourceNull("iptr_ReturnRefKey"))
    skip(SourceNull("iqtr_Key") ? PreNoRefCount : QrtNoRefCount);
  // Counts the row on acceptance, before CopyLine has written it.
  if (ok)
    ++ImportedCount;
  return ok;
}

// Turns an accepted row into an inventory line. It repeats the kind conversion of AcceptRow, which
// has already ruled out a negative result.
void TInvArtPreArtImporter::CopyLine() {
  const int kind = TargetKind(SourceInt("iptr_TransKind"));
  itr_Order->SetAsInteger(NextOrder);
  itr_TransKind->SetAsInteger(kind);
  itr_InvPreTransKey->SetAsInteger(SourceInt("iptr_Key"));
  // The link to the temporary receipt is what keeps the receipt from being offered again: once an
  // inventory line refers to it, the source statement leaves it out of the pending rows.
  if (!SourceNull("iqtr_Key"))
    SheetWriteField(itr_InvQrtTransKey, SourceInt("iqtr_Key"));
  // The source has already fallen back from the line to its sheet and then to the option chosen in
  // the dialog, so a missing key here means that none of them was set.
  if (const int stock = SourceInt("iptr_StockKey"); stock > 0)
    itr_StockKey->SetAsInteger(stock);
  if (const int center = SourceInt("iptr_InvCenterKey"); center > 0)
    itr_InvCenterKey->SetAsInteger(center);
  itr_MatKey->SetAsInteger(SourceInt("iptr_MatKey"));
  if (const int batch = SourceInt("iptr_InvBatchKey"); batch > 0)
    itr_InvBatchKey->SetAsInteger(batch);
  const Currency amount = SourceAmount("iptr_Remain");
  itr_Amount->SetAsCurrency(amount);
  itr_OppKind->SetAsInteger(OppKind);
  if (iaiIsCurrentReturn(kind))
    if (const int ref = SourceInt("iptr_ReturnRefKey"); ref > 0)
      SheetWriteField(itr_PriceRefKey, ref);
  // The template is copied first because replace changes the string in place, and the next line
  // needs the $ again. With the template "Req: $" and the description "bolts" the line gets "Req:
  // bolts".
  if (!DescTemplate.isEmpty() && tr_Desc)
    tr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("iptr_Desc")));
  if (itr_MatSpec && !SourceNull("iptr_MatSpec"))
    itr_MatSpec->SetAsString(SourceText("iptr_MatSpec"));
  // The second unit and its amount are written together or not at all; a unit whose remainder is
  // used up is dropped.
  if (SourceInt("iptr_MinorUnit") > 0 && SourceAmount("iptr_MinorRemain") > Currency()) {
    itr_MinorUnit->SetAsInteger(SourceInt("iptr_MinorUnit"));
    itr_MinorAmount->SetAsCurrency(SourceAmount("iptr_MinorRemain"));
  }
  // Both price options concern receipts alone. For other kinds no price is set and the estimate
  // flag is written as 0.
  const bool receipt = iaiIsReceipt(kind);
  if (receipt && WithNormalPrice)
    itr_Price->SetAsCurrency(NormalPrice(amount, SourceAmount("mat_NormalUnitPrice")));
  // The flag is stored as -1 for yes and 0 for no.
  itr_EstimatedPrice->SetAsInteger(receipt && WithEstimatedPrice ? -1 : 0);
}

// Puts together the texts of the counters, a note about the delivery address and the closing
// result line, using the wording of the current mode.
QString TInvArtPreArtImporter::Report() const {
  QStringList parts = CopyCounterTexts(Mode == 1 ? kIaiLinesReport : kIaiSheetReport,
                                       {NoFinPatCount, UnrelatedCount, NotConfirmedCount, EndedCount, KindCount,
                                        PreNoRefCount, QrtNoRefCount, MovedCount, PendingCount});
  if (Mode == 0 && NoDelivAddrField)
    parts << iaiText(SInvPreArtNoDelivAddrField);
  if (ImportedCount == 0)
    parts << (Mode == 1 ? QStringLiteral("هيچيك از رخدادهاي انتخاب شده قابل فراخواني نيستند.")
                        : QStringLiteral("هيچيك از سطرهاي رسيد موقت انتخاب شده قابل فراخواني نيستند."));
  else
    parts << FormatV(iaiText(SIPAImportImported), ImportedCount);
  return parts.join(QStringLiteral("\r\r"));
}

// Shows a warning sign if any row was skipped with a reason, the address could not be copied or
// nothing was imported, and an information sign otherwise.
void TInvArtPreArtImporter::AfterCopy() {
  const bool warn = skipped_ || NoDelivAddrField || ImportedCount == 0;
  ShowMessageDlg(Report(), warn ? mtWarning : mtInformation, MsgBtn(mbOK));
}

// Each mode has its own menu item, whose caption names the operation. The cast gives null if the
// component found is not a menu item.
QString TInvArtPreArtImporter::GetCaption() {
  TMenuItem* item = nullptr;
  if (auto* m = Editor->FindComponent(Mode == 1 ? QStringLiteral("mi_ImportInvPreTranses")
                                                : QStringLiteral("mi_ImportInvPreArt")))
    item = dynamic_cast<TMenuItem*>(m);
  return CopyMenuCaption(item);
}

// The second part of the confirmation, common to both modes. It reads the values the dialog has
// saved, so it is called after the dialog returns.
QString TInvArtPreArtImporter::ConfirmTail() const {
  QStringList parts;
  parts << FormatV(QStringLiteral("انبار: %s"), RequireStocksDD().GetStockCaption(StockKey));
  parts << FormatV(QStringLiteral("مركز: %s"), iaiCenterCaption(CenterKey));
  parts << OptionTexts();
  return parts.join(QStringLiteral("\r\r"));
}

// Prepares the selection list so that it offers lines this sheet can use. It reads AllowedKinds,
// which Execute must have set before.
void TInvArtPreArtImporter::PresetLineList(TInvPreTransListParams& params) const {
  TInvPreTransParams& f = *params.Filter;
  TDataSet* header = Editor->DynCDS.get();
  TAccCltApp* app = AccCltApp();
  // The list covers the current fiscal year, and ends at the sheet's own date if there is one.
  f.SingleFY = true;
  f.FYDate = app->SysInf().CurFYStart;
  if (TField* date = header->FindField(QStringLiteral("art_Date")); date && !date->IsNull())
    f.EndDate = date->AsDateTime();
  f.AllDepts = false;
  f.Dept = SheetFieldInt(header, "art_Dept");
  // Using one code as both start and end limits the list to that centre; without a code the
  // centres are not limited.
  if (TField* code = header->FindField(QStringLiteral("iart_InvCenterCode")); code && !code->AsString().isEmpty())
    f.ICStCode = f.ICEndCode = code->AsString();
  // A previous-period return the sheet takes is offered as the request's
  // return of the same row.
  uint64_t kinds = 0;
  // Kinds 24 to 35 have no bit of their own in the filter, so each is offered as the kind 12
  // lower: if the sheet allows just kind 26, the list shows kind 14. The 64-bit one is needed
  // because the shift goes up to 35, beyond the width of an int.
  for (int k = 0; k <= 23; ++k)
    if ((AllowedKinds & (uint64_t(1) << k)) || (k >= 12 && (AllowedKinds & (uint64_t(1) << (k + 12)))))
      kinds |= uint64_t(1) << k;
  f.TransKinds = kinds;
  // Lines to deliver: open, confirmed, with a remainder, temporary
  // receipts counted.
  f.States = 1;
  f.ConfirmedCtrl = 1;
  f.HasRemain = true;
  f.LineIncQrtArts = true;
}

void TInvArtPreArtImporter::Execute() {
  TDataSet* header = Editor->DynCDS.get();
  TBaseInvArtParams& p = Editor->InvArtParams();
  // The header's values serve as defaults for the dialogs, which show the centre and warehouse and
  // may replace them. They must be read before either dialog opens.
  CenterKey = SheetFieldInt(header, "iart_InvCenterKey");
  StockKey = SheetFieldInt(header, "iart_StockKey");
  OppKind = p.DefaultOppKind();
  AllowedKinds = p.AllowedTransKinds();
  QString question;
  if (Mode == 1) {
    TInvPreTransListParams params;
    PresetLineList(params);
    // Starts from an empty selection; leaving the list without a choice ends the import without a
    // message.
    ChosenKeys.clear();
    if (!PickLines(&ChosenKeys, &params) || ChosenKeys.isEmpty())
      return;
    if (!LinesDialog(this))
      return;
    question = FormatV(QStringLiteral("درخواست فراخواني تعدادي رخداد درخواست با پارامترهاي زير: \r\r%s\r\rآيا تاييد "
                                      "ميكنيد؟"),
                       FormatV(QStringLiteral("تعداد رخدادهاي انتخاب شده: %d"), int(ChosenKeys.size())) +
                           QStringLiteral("\r\r") + ConfirmTail());
  } else {
    if (!SheetDialog(this))
      return;
    // Counts all lines of the request sheet whatever their state, so the question can name more
    // lines than are imported in the end. A sheet without lines is refused here.
    auto q = SheetRequestQuery(QStringLiteral("count(iptr_Key) from _InvPreTranses where iptr_InvPreArtKey = ?"),
                               {qpInt(SourceKey)});
    const int count = q && !q->IsEmpty() && !q->Fields()[0]->IsNull() ? q->Fields()[0]->AsInteger() : 0;
    if (count < 1)
      throw Exception(iaiText(SIPAImportNoLines));
    question = FormatV(QStringLiteral("درخواست فراخواني سطرهاي يك برگه درخواست با پارامترهاي زير: \r\r%s\r\rآيا "
                                      "تاييد ميكنيد؟"),
                       FormatV(QStringLiteral("برگه درخواست: %s\rتعداد سطرهاي برگه: %d"), SheetCaption, count) +
                           QStringLiteral("\r\r") + ConfirmTail());
  }
  // Nothing on the inventory sheet has been changed up to this point, so answering No leaves it as
  // it was.
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Only a whole request sheet has one delivery address to copy. An empty address does not
  // overwrite the one on the inventory sheet, and a sheet type without the field sets a flag that
  // the report mentions.
  if (Mode == 0 && CopyDelivAddr) {
    if (TField* addr = header->FindField(QStringLiteral("iart_DelivAddr"))) {
      auto q =
          SheetRequestQuery(QStringLiteral("ipart_DelivAddr from _InvPreArts where ipart_Key = ?"), {qpInt(SourceKey)});
      const QString text = q && !q->IsEmpty() ? q->Fields()[0]->AsString() : QString();
      if (!text.isEmpty()) {
        // The header is switched to editing only if it is not being edited or inserted already.
        if (header->State() != TDataSetState::dsEdit && header->State() != TDataSetState::dsInsert)
          header->Edit();
        SheetWriteField(addr, text);
      }
    } else {
      NoDelivAddrField = true;
    }
  }
  // The counters and flags the final report uses are filled during this call, apart from the
  // address flag set just above.
  Run();
}

// ---- the options both request imports share ----

VIVUR_DEFINE_CLASS(TInvPreImportOptionsDlg, TForm, nullptr, [](TClassBuilder<TInvPreImportOptionsDlg>& b) {
  using D = TInvPreImportOptionsDlg;
  b.Method("FormCloseQuery", &D::FormCloseQuery);
  b.Method("edt_CenterElpBtnClick", &D::edt_CenterElpBtnClick);
})

void TInvPreImportOptionsDlg::placeOptions(int top) {
  // Captions stand in the column from 300 and the inputs to their left, as fits the right-to-left
  // texts. The label is moved down by 4 to line up with its input.
  auto label = [this](const char* name, const char* caption, int at) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 300, at + 4, 190);
  };
  lbl_TransInfMsg =
      PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg", "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, top, 480);
  lbl_Stock = label("lbl_Stock", "انبار (براي درخواست هاي فاقد انبار)", top + 24);
  cb_Stock = PlaceControl<TComboBox>(this, this, "cb_Stock", 10, top + 24, 280, 24);
  lbl_Center = label("lbl_Center", "مرکز (براي درخواستهاي فاقد مرکز)", top + 52);
  edt_Center = PlaceControl<TZfdCodeEdit>(this, this, "edt_Center", 140, top + 52, 150, 24);
  edt_Center->EllipsisBtn()->SetExists(true);
  // The button's handler is attached directly, and the code it fetches is put into the edit as if
  // typed.
  edt_Center->EllipsisBtn()->OnClick = [this](TObject* s) { edt_CenterElpBtnClick(s); };
  Options.Place(this, top + 80, "شرح ($ با شرح درخواست جايگزين ميشود)");
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// The side is derived from the sheet's default kind first, because both the centre tree and the
// check on OK depend on it. A missing centre leaves the edit empty.
void TInvPreImportOptionsDlg::startOptions(const TInvArtPreArtImporter& importer) {
  side_ = TInvCentersDD_DM::GetTransKindSide(importer.Editor->InvArtParams().DefaultTransKind);
  RequireStocksDD().FillStockCombo(cb_Stock, importer.StockKey);
  QString code;
  if (importer.CenterKey > 0)
    AccCltApp()->GetInvCenterCode(importer.CenterKey, code);
  edt_Center->SetText(code);
  Options.Load(importer);
}

// The centres' tree in leaf mode, limited to the role the sheet's default
// kind needs.
void TInvPreImportOptionsDlg::edt_CenterElpBtnClick(TObject*) {
  // The picked key is thrown away on purpose: the user can still change the code by hand, so
  // checkChoices determines the key from the text on OK.
  QString code = edt_Center->GetText().trimmed();
  int key = 0;
  if (SelectInvCenterByTree(ICPickLeaf, code, key, side_, true, true))
    edt_Center->SetText(code);
}

void TInvPreImportOptionsDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancelling closes the form without any check; with OK, the result of the check decides whether
  // it may close.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkChoices(centerRequired_); });
}

void TInvPreImportOptionsDlg::checkChoices(bool centerRequired) {
  // The warehouse is required in both imports and is checked before the centre and the description
  // options.
  if (CopyPickValue(cb_Stock) <= 0)
    throw Exception(iaiText(SMatSetStockNotSet));
  // Clears the key of an earlier attempt. Otherwise, emptying an optional centre after a failed OK
  // would still save the old one.
  centerKey_ = 0;
  QString code = edt_Center->GetText().trimmed();
  if (centerRequired || !code.isEmpty()) {
    int level = 0;
    // Looks up the leaf centre for the code and fills centerKey_; the code is then shown as the
    // lookup returned it. An empty code gets here only if the centre is required.
    ValidateInvCenterCode(ICPickLeaf, centerKey_, level, code, side_, true);
    edt_Center->SetText(code);
  }
  Options.Check();
}

// Takes the centre from centerKey_, not from the edit, so it is meaningful only after checkChoices
// has succeeded.
void TInvPreImportOptionsDlg::saveOptions(TInvArtPreArtImporter& importer) const {
  importer.StockKey = CopyPickValue(cb_Stock);
  importer.CenterKey = centerKey_;
  Options.Save(importer);
}

// ---- the request sheet's import options ----

bool (*TInvPreArtImportDlg::PickSheet)(const TInvPreArtListParams&, int&,
                                       QString&) = [](const TInvPreArtListParams& params, int& key, QString& text) {
  // The default behind PickSheet, which hands back the key and the display text of the chosen
  // request sheet.
  return SelectInvPreArtFromList(params, false, key, text);
};

VIVUR_DEFINE_CLASS(TInvPreArtImportDlg, TInvPreImportOptionsDlg, CreatableFactory<TInvPreArtImportDlg>(),
                   [](TClassBuilder<TInvPreArtImportDlg>& b) {
                     b.Method("btn_InvPreArtClick", &TInvPreArtImportDlg::btn_InvPreArtClick);
                   })

void TInvPreArtImportDlg::AfterConstruction() {
  TInvPreImportOptionsDlg::AfterConstruction();
  constexpr int width = 500, height = 330;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("فراخواني يک برگه درخواست"));
  lbl_InvPreArt = PlaceCaptioned<TLabel>(this, this, "lbl_InvPreArt", "برگه درخواست", 300, 14, 190);
  PlaceSourcePicker(this, "edt_InvPreArtDesc", "btn_InvPreArt", "انتخاب برگه درخواست", edt_InvPreArtDesc, btn_InvPreArt,
                    [this] { btn_InvPreArtClick(btn_InvPreArt); });
  // The shared options start at 42, below the sheet picker, and the checkbox follows them at 230;
  // moving one means adjusting the other and the form's height.
  placeOptions(42);
  cb_CopyDelivAddr = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyDelivAddr", "نشاني محل تحويل کپي شود", 10, 230, 480);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

// Remembers the fiscal year, department and centre of the inventory sheet, which later restrict
// the choice of request sheets. An empty sheet date is passed on as 0.
void TInvPreArtImportDlg::Start(TInvArtPreArtImporter* importer) {
  TDataSet* header = importer->Editor->DynCDS.get();
  TField* date = header->FindField(QStringLiteral("art_Date"));
  fyStart_ = AccCltApp()->SysInf().GetFiscalYearStartOf(date && !date->IsNull() ? date->AsDateTime() : 0);
  dept_ = SheetFieldInt(header, "art_Dept");
  if (TField* code = header->FindField(QStringLiteral("iart_InvCenterCode")))
    centerCode_ = code->AsString();
  startOptions(*importer);
  cb_CopyDelivAddr->SetChecked(importer->CopyDelivAddr);
}

// The fiscal year is fixed to that of the inventory sheet and locked. Closed sheets are hidden,
// and the list is limited to the sheet's department and, if known, its centre.
void TInvPreArtImportDlg::PresetSheetList(TInvPreArtListParams& params) const {
  TInvPreArtsParams& f = *params.Filter;
  f.SingleFY = true;
  f.FYDate = fyStart_;
  f.FYLocked = true;
  f.HideClosedArts = true;
  f.IncQrtArts = false;
  f.AllDepts = false;
  f.Dept = dept_;
  if (!centerCode_.isEmpty())
    f.ICStCode = f.ICEndCode = centerCode_;
}

void TInvPreArtImportDlg::btn_InvPreArtClick(TObject*) {
  TInvPreArtListParams params;
  PresetSheetList(params);
  int key = 0;
  QString text;
  // Key and text change together and only after a real choice, so leaving the list keeps the sheet
  // chosen before.
  if (PickSheet(params, key, text) && key > 0) {
    sheetKey_ = key;
    edt_InvPreArtDesc->SetText(text);
  }
}

void TInvPreArtImportDlg::checkChoices(bool centerRequired) {
  // The source sheet is checked ahead of the shared options, so its message comes first when
  // several things are missing.
  if (edt_InvPreArtDesc->GetText().isEmpty() || sheetKey_ <= 0)
    throw Exception(iaiText(SIPAImportNotChosen));
  TInvPreImportOptionsDlg::checkChoices(centerRequired);
}

// The text in the edit is kept as the caption that the confirmation question shows.
void TInvPreArtImportDlg::Save(TInvArtPreArtImporter* importer) {
  importer->SourceKey = sheetKey_;
  importer->SheetCaption = edt_InvPreArtDesc->GetText();
  saveOptions(*importer);
  importer->CopyDelivAddr = cb_CopyDelivAddr->Checked();
}

// Start fills the form from the importer and Save writes the choices back; a false result makes
// Execute stop without a message.
bool ExecInvPreArtImportDlg(TInvArtPreArtImporter* importer) {
  return RunDialog<TInvPreArtImportDlg>([&](TInvPreArtImportDlg* d) { d->Start(importer); },
                                        [&](TInvPreArtImportDlg* d) { d->Save(importer); });
}

// ---- the chosen request lines' import options ----

VIVUR_DEFINE_CLASS(TInvArtImportInvPreTransesDlg, TInvPreImportOptionsDlg,
                   CreatableFactory<TInvArtImportInvPreTransesDlg>(),
                   [](TClassBuilder<TInvArtImportInvPreTransesDlg>&) {})

void TInvArtImportInvPreTransesDlg::AfterConstruction() {
  TInvPreImportOptionsDlg::AfterConstruction();
  constexpr int width = 500, height = 280;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("فراخواني يكباره تعدادي سطر درخواست"));
  lbl_TransCount = PlaceCaptioned<TLabel>(this, this, "lbl_TransCount", "", 10, 10, 480);
  placeOptions(36);
  // Unlike the sheet import, this one does not accept an empty centre: checkChoices validates the
  // code even if it is blank.
  centerRequired_ = true;
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

void TInvArtImportInvPreTransesDlg::Start(TInvArtPreArtImporter* importer, int count) {
  // The label is created without text because the number of picked lines is known only here.
  lbl_TransCount->SetCaption(FormatV(QStringLiteral("تعداد سطرهاي انتخاب شده: %d"), count));
  startOptions(*importer);
}

void TInvArtImportInvPreTransesDlg::Save(TInvArtPreArtImporter* importer) { saveOptions(*importer); }

bool ExecInvPreTransesImportDlg(TInvArtPreArtImporter* importer, int count) {
  return RunDialog<TInvArtImportInvPreTransesDlg>([&](TInvArtImportInvPreTransesDlg* d) { d->Start(importer, count); },
                                                  [&](TInvArtImportInvPreTransesDlg* d) { d->Save(importer); });
}

void RegisterInvArtPreArtImporter() {
  // Makes the import available to the inventory sheet editor. A new importer is made for each
  // call, so counters, chosen keys and options start afresh, and mode passes on whether a sheet
  // (0) or picked lines (1) are wanted.
  SetInvArtImport(TInvArtImportSource::Requests,
                  [](TBaseInvArtCDSFrame* editor, int mode) { TInvArtPreArtImporter(editor, mode).Execute(); });
}
