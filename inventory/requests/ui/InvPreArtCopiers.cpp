/*
 * Fills a request sheet's lines from another request sheet or from a goods set, and holds the
 * dialogs that ask for the choice and its confirmation. Execute gathers the choices through the
 * replaceable dialog pointers and then calls Run, which binds the line fields, builds and opens
 * the source statement, and passes AcceptRow and CopyLine to RunSheetCopy as callbacks. The copier
 * object is the shared state: the goods-set dialog reads its starting values from it and saves the
 * answers back, and the statement, the row filter and the line filling then read them. Bound
 * fields and the source key must be in place before any row is copied.
 */
#include "inventory/requests/ui/InvPreArtCopiers.h"

#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/WaitForm.h"

namespace {

// The message constants are narrow char arrays with Persian text, so they are decoded as UTF-8
// before they reach an exception or a message box.
QString ipcText(const char* s) { return QString::fromUtf8(s); }

// Serves target fields and source columns alike: ipcCopyIfSet also calls it on the source, so a
// column that a select list lacks stops the copy with its name instead of being passed over.
TField* ipcRequired(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  if (!f)
    throw Exception(
        QStringLiteral("Sys Error: the request sheet's lines have no field %1").arg(QString::fromLatin1(name)));
  return f;
}

// Returns null for a field the form was designed without; callers have to test the pointer before
// they write.
TField* ipcOptional(TDataSet* ds, const char* name) { return ds->FindField(QString::fromLatin1(name)); }

// A source column into the line's field when the column is not null and
// the designed form has the field.
void ipcCopyIfSet(TField* target, TDataSet* source, const char* column) {
  // A missing target returns before the source is looked at, so its column is not demanded in that
  // case.
  if (!target)
    return;
  TField* s = ipcRequired(source, column);
  // A null source writes nothing, so a value the appended line already holds survives instead of
  // being cleared.
  if (!s->IsNull())
    SheetWriteField(target, s->Value());
}

// Gives an empty text for no key and for a key whose code is not found, so the edit shows blank
// rather than 0.
QString ipcStockCodeText(int key) {
  int code = 0;
  return key > 0 && AccCltApp()->GetStockCode(key, code) ? QString::number(code) : QString();
}

// The lookup's result is not tested: code starts empty, and a key of 0 or less skips the lookup
// and yields a blank edit.
QString ipcCenterCode(int key) {
  QString code;
  if (key > 0)
    AccCltApp()->GetInvCenterCode(key, code);
  return code;
}

}  // namespace

// ---- the common loop ----

TInvPreArtBaseCopier::TInvPreArtBaseCopier(TInvPreArtCDSFrame* editor)
    : Editor(editor), SourceDS(SheetRequestDataSet()) {}

// Defined here because the header only forward-declares TOrvaCDS, and the unique_ptr needs the
// complete type to delete SourceDS.
TInvPreArtBaseCopier::~TInvPreArtBaseCopier() = default;

// Run calls this before anything else, so the pointers belong to the lines dataset as it stands at
// that copy. A missing required field throws here, before a source row is read; iptr_Desc alone
// may stay null.
void TInvPreArtBaseCopier::BindLineFields() {
  TDataSet* lines = Editor->TransCDS();
  iptr_MatKey = ipcRequired(lines, "iptr_MatKey");
  iptr_MatUnit = ipcRequired(lines, "iptr_MatUnit");
  iptr_StockKey = ipcRequired(lines, "iptr_StockKey");
  iptr_InvCenterKey = ipcRequired(lines, "iptr_InvCenterKey");
  iptr_Amount = ipcRequired(lines, "iptr_Amount");
  iptr_Order = ipcRequired(lines, "iptr_Order");
  iptr_TransKind = ipcRequired(lines, "iptr_TransKind");
  iptr_Desc = ipcOptional(lines, "iptr_Desc");
}

// Suits a statement with a single "?" that takes the source key. A key of 0 or less leaves the
// parameters as they are.
void TInvPreArtBaseCopier::SetSourceParams() {
  if (SourceKey <= 0)
    return;
  // Emptied first so that the one "?" meets exactly one parameter.
  SourceDS->Params().Clear();
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = SourceKey;
}

// This and the four readers after it take their value from the row SourceDS stands on, so they
// make sense only inside AcceptRow and CopyLine, while the loop is on a row.
int TInvPreArtBaseCopier::SourceInt(const char* name) const { return CopySourceInt(SourceDS.get(), name); }
Currency TInvPreArtBaseCopier::SourceAmount(const char* name) const { return CopySourceAmount(SourceDS.get(), name); }
bool TInvPreArtBaseCopier::SourceBool(const char* name) const { return CopySourceBool(SourceDS.get(), name); }
bool TInvPreArtBaseCopier::SourceNull(const char* name) const { return CopySourceNull(SourceDS.get(), name); }
QString TInvPreArtBaseCopier::SourceText(const char* name) const { return CopySourceText(SourceDS.get(), name); }

// The subclass hooks are reached through the lambdas, so the loop itself knows neither the
// statement nor the lines' meaning. CopyLine numbers each line from NextOrder, which this code
// does not advance itself but leaves to RunSheetCopy.
void TInvPreArtBaseCopier::Run() {
  BindLineFields();
  RunSheetCopy(
      Editor->TransCDS(), iptr_Order, SourceDS.get(), WaitForm, NextOrder, GetCaption(),
      [this] {
        // The four parts are joined without separators, so each must end with its own space. The
        // text starts after the word "select".
        SourceDS->CommandText = GetSelectList() + GetFromClause() + GetWhereClause() + GetOrderByClause();
        // The parameters follow the statement text and precede Open, which needs both.
        SetSourceParams();
        SourceDS->Open();
      },
      [this] { return AcceptRow(); }, [this] { CopyLine(); });
  // Reached only when the loop returns normally. A stop or a refused continuation leaves by
  // EAbort, so no closing report is shown then.
  AfterCopy();
}

// Works on the header alone and needs SourceKey to be set. One query fetches all three texts,
// whichever of them was asked for.
void TInvPreArtBaseCopier::CopyHeaderTexts(bool copyDescs, bool copyDelivAddr) {
  if (!copyDescs && !copyDelivAddr)
    return;
  auto q =
      SheetRequestQuery(QStringLiteral("ipart_Desc, ipart_ODesc, ipart_DelivAddr from _InvPreArts where ipart_Key = ?"),
                        {qpInt(SourceKey)});
  // Without a source row the header is left untouched and is not even put into edit state.
  if (!q || q->IsEmpty())
    return;
  TDataSet* header = Editor->DynCDS.get();
  // The header may already be in edit or insert state, for instance on a new sheet; Edit is called
  // only when it is in neither.
  if (header->State() != TDataSetState::dsEdit && header->State() != TDataSetState::dsInsert)
    header->Edit();
  // The null test comes before the search for the target, so the user hears of a missing field
  // only when there was a text to lose. The message does not end the copy; the remaining texts are
  // still tried.
  const auto copy = [&](const char* name, const char* missing) {
    TField* source = q->FieldByName(QString::fromLatin1(name));
    if (source->IsNull())
      return;
    if (TField* target = ipcOptional(header, name))
      SheetWriteField(target, source->Value());
    else
      ShowMessageDlg(ipcText(missing), mtInformation, MsgBtn(mbOK));
  };
  // One answer governs both descriptions; there is no separate question for ipart_ODesc.
  if (copyDescs) {
    copy("ipart_Desc", SInvPreArtNoDescField);
    copy("ipart_ODesc", SInvPreArtNoODescField);
  }
  if (copyDelivAddr)
    copy("ipart_DelivAddr", SInvPreArtNoDelivAddrField);
  // Also ends an edit or insert that was open before the call, so other changes pending in the
  // header are posted with the texts.
  header->Post();
}

// ---- another request sheet ----

bool (*TInvPreArtCopier::SelectSheet)(TInvPreArtSelectParams&) = SelectInvPreArt;
bool (*TInvPreArtCopier::ConfirmDialog)(const TInvPreArtSelectParams&, bool&, int, bool&) = ExecConfirmInvPreArtCopyDlg;

// Run reaches this override through the virtual call, so the base's fields must be bound from
// here. The batch, state and two flag fields are required; the reference, date and text fields
// depend on the form's design.
void TInvPreArtCopier::BindLineFields() {
  TInvPreArtBaseCopier::BindLineFields();
  TDataSet* lines = Editor->TransCDS();
  iptr_InvBatchKey = ipcRequired(lines, "iptr_InvBatchKey");
  iptr_State = ipcRequired(lines, "iptr_State");
  iptr_Reserved = ipcRequired(lines, "iptr_Reserved");
  iptr_Confirmed = ipcRequired(lines, "iptr_Confirmed");
  iptr_RefNum = ipcOptional(lines, "iptr_RefNum");
  iptr_OtherNum = ipcOptional(lines, "iptr_OtherNum");
  iptr_RefDate = ipcOptional(lines, "iptr_RefDate");
  iptr_OtherDate = ipcOptional(lines, "iptr_OtherDate");
  iptr_ODesc = ipcOptional(lines, "iptr_ODesc");
  iptr_MatSpec = ipcOptional(lines, "iptr_MatSpec");
}

// Every column CopyLine reads must stand here, since a missing one makes ipcRequired throw in the
// middle of a copy. iptr_Order is left out on purpose of the numbering: the new lines take
// NextOrder, and the source's order serves only for sorting.
QString TInvPreArtCopier::GetSelectList() {
  return QStringLiteral(
      "iptr_TransKind, iptr_MatKey, iptr_InvCenterKey, iptr_InvBatchKey, iptr_Amount, iptr_State, iptr_Confirmed, "
      "iptr_Reserved, iptr_Desc, iptr_ODesc, iptr_RefNum, iptr_OtherNum, iptr_StockKey, iptr_MatSpec, iptr_RefDate, "
      "iptr_OtherDate ");
}

QString TInvPreArtCopier::GetFromClause() { return QStringLiteral("from _InvPreTranses "); }
QString TInvPreArtCopier::GetWhereClause() { return QStringLiteral("where iptr_InvPreArtKey = ? "); }
QString TInvPreArtCopier::GetOrderByClause() { return QStringLiteral("order by iptr_Order "); }

void TInvPreArtCopier::CopyLine() {
  TDataSet* source = SourceDS.get();
  // The warehouse and centre before the goods, whose check reads them.
  iptr_Order->SetAsInteger(NextOrder);
  iptr_TransKind->SetAsInteger(SourceInt("iptr_TransKind"));
  ipcCopyIfSet(iptr_StockKey, source, "iptr_StockKey");
  ipcCopyIfSet(iptr_InvCenterKey, source, "iptr_InvCenterKey");
  // Written after kind, warehouse and centre so that the goods check sees this line's values and
  // not those of a fresh line.
  iptr_MatKey->SetAsInteger(SourceInt("iptr_MatKey"));
  ipcCopyIfSet(iptr_InvBatchKey, source, "iptr_InvBatchKey");
  iptr_Amount->SetAsCurrency(SourceAmount("iptr_Amount"));
  // State and the two flags are written without a null test, unlike the fields around them, so
  // they replace whatever the appended line started with.
  SheetWriteField(iptr_State, SourceInt("iptr_State"));
  SheetWriteField(iptr_Confirmed, SourceBool("iptr_Confirmed"));
  SheetWriteField(iptr_Reserved, SourceBool("iptr_Reserved"));
  ipcCopyIfSet(iptr_Desc, source, "iptr_Desc");
  ipcCopyIfSet(iptr_ODesc, source, "iptr_ODesc");
  ipcCopyIfSet(iptr_RefNum, source, "iptr_RefNum");
  ipcCopyIfSet(iptr_OtherNum, source, "iptr_OtherNum");
  ipcCopyIfSet(iptr_RefDate, source, "iptr_RefDate");
  ipcCopyIfSet(iptr_OtherDate, source, "iptr_OtherDate");
  // Tests for an empty text rather than null, so an empty specification does not overwrite what
  // the line already holds either.
  if (iptr_MatSpec && !SourceText("iptr_MatSpec").isEmpty())
    SheetWriteField(iptr_MatSpec, SourceText("iptr_MatSpec"));
}

QString TInvPreArtCopier::GetCaption() { return CopyMenuCaption(Editor->mi_CopyArt); }

// Feeds the confirmation dialog. A failed or empty query counts as 0, which does not stop the
// copy.
int TInvPreArtCopier::CountSourceLines() const {
  auto q = SheetRequestQuery(QStringLiteral("count(iptr_Key) from _InvPreTranses where iptr_InvPreArtKey = ?"),
                             {qpInt(SourceKey)});
  return q && !q->IsEmpty() && !q->Fields()[0]->IsNull() ? q->Fields()[0]->AsInteger() : 0;
}

// The order matters: SourceKey is set before the confirmation because CountSourceLines reads it,
// and the header texts are copied before the lines. Lines stopped halfway therefore leave the
// header texts already posted.
void TInvPreArtCopier::Execute() {
  TDataSet* header = Editor->DynCDS.get();
  TInvPreArtSelectParams picked;
  picked.SetArtKind(Editor->PreArtParams().KindKey);
  // The picker starts from the sheet's own date when the form has that field and it is filled;
  // otherwise ArtDate keeps its default.
  if (TField* date = ipcOptional(header, "ipart_Date"); date && !date->IsNull())
    picked.ArtDate = date->AsDateTime();
  picked.StartAtLast = true;
  if (!SelectSheet(picked) || picked.InvPreArtKey <= 0)
    return;
  // Refused because the loop would read the very sheet it is filling.
  if (picked.InvPreArtKey == SheetFieldInt(header, "ipart_Key"))
    throw Exception(ipcText(SInvPreArtSelfCopy));
  SourceKey = picked.InvPreArtKey;
  bool copyDescs = false, copyDelivAddr = false;
  if (!ConfirmDialog(picked, copyDescs, CountSourceLines(), copyDelivAddr))
    return;
  CopyHeaderTexts(copyDescs, copyDelivAddr);
  // Names the amount columns of this statement; set before Run because Run opens the dataset.
  SourceDS->AmountColumns = {QStringLiteral("iptr_Amount")};
  Run();
}

// ---- a goods set ----

bool (*TInvPreArtMatSetCopier::SelectDialog)(TInvPreArtMatSetCopier*, TDataSetDef*) = ExecInvPreArtMatSetSelectDlg;
bool (*TInvPreArtMatSetCopier::ConfirmDialog)(TInvPreArtMatSetCopier*, int) = ExecConfirmIPAMatSetCopyDlg;

// The relation and sellability tests use this value, while CopyLine writes StockKey itself. With
// StockKey 0 and a header warehouse of 7, goods are tested against 7 but the line's warehouse is
// not written.
int TInvPreArtMatSetCopier::EffectiveStock() const {
  return StockKey > 0 ? StockKey : SheetFieldInt(Editor->DynCDS.get(), "ipart_StockKey");
}

// Without a warehouse every goods item counts as related. With one, the
// relation is the item's own or that of one of its groups: a related code
// is a prefix of the item's code, which the range of codes below the
// prefix finds (codes hold digits and "/" only, all below ":").
QString TInvPreArtMatSetCopier::GetSelectList() {
  // Goods can match several related codes: an item 12/3/4 joins twice when the warehouse has both
  // 12 and 12/3. Both rows carry mst_Exists 1, so distinct folds them into one line. msl_Order is
  // selected because a distinct statement can sort only by what it selects.
  return EffectiveStock() > 0 ? QStringLiteral("distinct msl_MatKey, msl_Amount, msl_Desc, mst_Exists, msl_Order ")
                              : QStringLiteral("msl_MatKey, msl_Amount, msl_Desc, 1 as mst_Exists, msl_Order ");
}

QString TInvPreArtMatSetCopier::GetFromClause() {
  QString from = QStringLiteral("from _MatSetLines inner join _Mats on msl_MatKey = mat_Key ");
  // For a related code 12 the range runs from 12 up to but excluding "12:", which takes in 12/3
  // and leaves out 13. The outer join keeps unmatched goods with a null mst_Exists, so AcceptRow
  // can count them instead of losing them silently.
  if (EffectiveStock() > 0)
    from += QStringLiteral(
        "left outer join (select g.mat_Code as mst_MatCode, 1 as mst_Exists from _MatStock inner join _Mats g on "
        "mst_MatKey = g.mat_Key where mst_StockKey = ?) X on (mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode "
        "|| ':') ");
  return from;
}

QString TInvPreArtMatSetCopier::GetWhereClause() {
  // CountSetGoods repeats these conditions; change both together, or the confirmed count no longer
  // fits the rows read.
  return QStringLiteral("where (msl_SetKey = ?) and (mat_CDC = 0) and (mat_IsService = 1) ");
}

QString TInvPreArtMatSetCopier::GetOrderByClause() { return QStringLiteral("order by msl_Order "); }

void TInvPreArtMatSetCopier::SetSourceParams() {
  SourceDS->AmountColumns = {QStringLiteral("msl_Amount")};
  SourceDS->Params().Clear();
  // Parameters go by position: the warehouse's "?" lies in the from clause, ahead of the set's in
  // the where clause. The condition must match the one in GetFromClause, or the number of values
  // and of "?" would differ.
  if (const int stock = EffectiveStock(); stock > 0)
    SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = stock;
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P2")).Value = SourceKey;
}

// A row is counted under one reason at most, because an unrelated item returns before the
// sellability test. Without a warehouse mst_Exists is the constant 1, so nothing is dropped as
// unrelated.
bool TInvPreArtMatSetCopier::AcceptRow() {
  if (SourceNull("mst_Exists")) {
    ++UnrelatedCount;
    return false;
  }
  // Sellability is asked for these three kinds only; under other kinds a related item is accepted
  // as it is.
  if ((TransKind == 6 || TransKind == 18 || TransKind == 30) &&
      !RequireMatsDD().IsMatSellable(EffectiveStock(), SourceInt("msl_MatKey"))) {
    ++NotSellableCount;
    return false;
  }
  return true;
}

void TInvPreArtMatSetCopier::CopyLine() {
  iptr_Order->SetAsInteger(NextOrder);
  // With no warehouse chosen the field is left alone, so the line keeps what it was appended with.
  // The centre is treated the same way.
  if (StockKey > 0)
    iptr_StockKey->SetAsInteger(StockKey);
  if (InvCenterKey > 0)
    iptr_InvCenterKey->SetAsInteger(InvCenterKey);
  iptr_TransKind->SetAsInteger(TransKind);
  iptr_MatKey->SetAsInteger(SourceInt("msl_MatKey"));
  // This method does not write iptr_MatUnit, so it has to be read after the goods are set. A line
  // without a unit falls back to 4 decimals.
  const int unitFrac = iptr_MatUnit->IsNull() ? 4 : OrvaCltApp()->GetUnitFracCount(iptr_MatUnit->AsInteger());
  iptr_Amount->SetAsCurrency(VQMulDiv(unitFrac, SourceAmount("msl_Amount"), Currency(1), SetAmount));
  // Works on a copy because replace changes the string in place; otherwise the first line would
  // use up the "$" for the rest. The template "Kit: $" with the set line's text "Bolt" gives "Kit:
  // Bolt".
  if (!DescTemplate.isEmpty() && iptr_Desc)
    iptr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("msl_Desc")));
}

QString TInvPreArtMatSetCopier::SkipReport() const {
  QStringList parts;
  if (UnrelatedCount)
    parts << FormatV(ipcText(SIPAMatSetUnrelated), UnrelatedCount);
  if (NotSellableCount)
    parts << FormatV(ipcText(SIPAMatSetNotSellable), NotSellableCount);
  // With a single reason no separator appears, and with none the result is empty, which AfterCopy
  // takes as nothing to show.
  return parts.join(QStringLiteral("\r\r"));
}

void TInvPreArtMatSetCopier::AfterCopy() {
  const QString report = SkipReport();
  if (!report.isEmpty())
    ShowMessageDlg(report, mtWarning, MsgBtn(mbOK));
}

QString TInvPreArtMatSetCopier::GetCaption() { return CopyMenuCaption(Editor->mi_ImportMatSet); }

// Counts before the relation and sellability filters, so it can exceed the lines appended: of 10
// goods with 2 unrelated and 1 not sellable, 7 arrive.
int TInvPreArtMatSetCopier::CountSetGoods() const {
  auto q = SheetRequestQuery(QStringLiteral("count(msl_Key) from _MatSetLines inner join _Mats on msl_MatKey = "
                                            "mat_Key where (msl_SetKey = ?) and (mat_CDC = 0) and (mat_IsService = 1)"),
                             {qpInt(SourceKey)});
  return q && !q->IsEmpty() && !q->Fields()[0]->IsNull() ? q->Fields()[0]->AsInteger() : 0;
}

// The header's warehouse and centre overwrite earlier values as the dialog's proposals, whereas a
// kind set beforehand is kept. SelectDialog must fill SourceKey before CountSetGoods is called.
void TInvPreArtMatSetCopier::Execute() {
  TDataSet* header = Editor->DynCDS.get();
  StockKey = SheetFieldInt(header, "ipart_StockKey");
  InvCenterKey = SheetFieldInt(header, "ipart_InvCenterKey");
  if (TransKind < 0)
    TransKind = Editor->DefaultTransKind;
  if (!SelectDialog(this, Editor->DetDSD))
    return;
  const int count = CountSetGoods();
  // An empty set ends with a message here, before the confirmation is offered and before any line
  // is appended.
  if (count == 0)
    throw Exception(ipcText(SMatSetNoGoods));
  if (!ConfirmDialog(this, count))
    return;
  Run();
}

// ---- the confirmation of a request sheet's copy ----

VIVUR_DEFINE_CLASS(TConfirmInvPreArtCopyDlg, TForm, CreatableFactory<TConfirmInvPreArtCopyDlg>(),
                   [](TClassBuilder<TConfirmInvPreArtCopyDlg>&) {})

void TConfirmInvPreArtCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 440, height = 250;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("تاييد فراخواني (كپي) برگه درخواست"));
  lbl_Mes = PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني (كپي) برگه با مشخصات زير:", 10, 10, 420);
  // Places a fixed title on the right and an empty value label on the left, and returns only the
  // value label, which Start fills later.
  const auto row = [this](const char* titleName, const char* title, const char* valueName, int top) {
    PlaceCaptioned<TLabel>(this, this, titleName, title, 300, top, 130);
    return PlaceCaptioned<TLabel>(this, this, valueName, "", 10, top, 280);
  };
  lbl_InvPreArtNum = row("lbl_NumTitle", "شماره/سري برگه: ", "lbl_InvPreArtNum", 40);
  lbl_InvPreArtDate = row("lbl_DateTitle", "تاريخ برگه: ", "lbl_InvPreArtDate", 64);
  lbl_InvPreArtDesc = row("lbl_DescTitle", "شرح عمومي: ", "lbl_InvPreArtDesc", 88);
  lbl_TransCount = row("lbl_CountTitle", "تعداد سطرها: ", "lbl_TransCount", 112);
  cb_CopyInvPreArtDesc =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyInvPreArtDesc", "شرح عمومي برگه كپي شود", 10, 142, 420);
  cb_CopyDelivAddr = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyDelivAddr", "نشاني محل تحويل کپي شود", 10, 166, 420);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

void TConfirmInvPreArtCopyDlg::Start(const TInvPreArtSelectParams& picked, bool copyDescs, int lineCount,
                                     bool copyDelivAddr) {
  lbl_InvPreArtNum->SetCaption(picked.GetSeriesNumText());
  // A date of 0 stands for none and shows as blank instead of being converted.
  lbl_InvPreArtDate->SetCaption(picked.ArtDate > 0 ? SolarDateToStr(DateTimeToSolar(picked.ArtDate)) : QString());
  lbl_InvPreArtDesc->SetCaption(picked.ArtDesc);
  lbl_TransCount->SetCaption(QString::number(lineCount));
  const bool described = !picked.ArtDesc.isEmpty();
  // With no description there is nothing to offer, so the box is both disabled and cleared,
  // whatever the caller proposed.
  cb_CopyInvPreArtDesc->SetEnabled(described);
  cb_CopyInvPreArtDesc->SetChecked(described && copyDescs);
  cb_CopyDelivAddr->SetChecked(copyDelivAddr);
}

void TConfirmInvPreArtCopyDlg::Save(bool& copyDescs, bool& copyDelivAddr) const {
  // A disabled box counts as No, in line with how Start leaves it.
  copyDescs = cb_CopyInvPreArtDesc->Enabled() && cb_CopyInvPreArtDesc->Checked();
  copyDelivAddr = cb_CopyDelivAddr->Checked();
}

bool ExecConfirmInvPreArtCopyDlg(const TInvPreArtSelectParams& picked, bool& copyDescs, int lineCount,
                                 bool& copyDelivAddr) {
  // Both flags work in two directions: Start shows the values passed in as the boxes' first state,
  // and Save writes the answers back through the same references.
  return RunDialog<TConfirmInvPreArtCopyDlg>(
      [&](TConfirmInvPreArtCopyDlg* d) { d->Start(picked, copyDescs, lineCount, copyDelivAddr); },
      [&](TConfirmInvPreArtCopyDlg* d) { d->Save(copyDescs, copyDelivAddr); });
}

// ---- the goods-set choice ----

VIVUR_DEFINE_CLASS(TInvPreArtMatSetSelectDlg, TForm, CreatableFactory<TInvPreArtMatSetSelectDlg>(),
                   [](TClassBuilder<TInvPreArtMatSetSelectDlg>& b) {
                     using D = TInvPreArtMatSetSelectDlg;
                     // These names register the handlers with the class, while AfterConstruction
                     // also attaches them directly; a renamed handler has to change in both
                     // places.
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("btn_SetClick", &D::btn_SetClick);
                     b.Method("edt_StockCodeBtnClick", &D::edt_StockCodeBtnClick);
                     b.Method("edt_InvCenterCodeBtnClick", &D::edt_InvCenterCodeBtnClick);
                   })

void TInvPreArtMatSetSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480, height = 300;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("فراخواني يک مجموعه کالا"));
  // The 4 added to top lowers the caption so that it sits level with the text of the 24-high
  // control beside it.
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 370, top + 4, 100);
  };
  lbl_Set = label("lbl_Set", "مجموعه کالا", 10);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", 40, 10, 320, 24);
  btn_Set = PlaceControl<TSpeedButton>(this, this, "btn_Set", 10, 10, 26, 24);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(QStringLiteral("تعريف مجموعههاي كالا"));
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  lbl_TransInfMsg =
      PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg", "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, 42, 460);
  lbl_TransKind = label("lbl_TransKind", "نوع رخداد", 66);
  cmb_TransKind = PlaceControl<TComboBox>(this, this, "cmb_TransKind", 10, 66, 350, 24);
  lbl_SetAmountTitle = label("lbl_SetAmountTitle", "تعداد مجموعه", 94);
  edt_SetAmount = PlaceControl<TZfdNumEdit>(this, this, "edt_SetAmount", 210, 94, 150, 24);
  edt_SetAmount->SetFracCount(4);
  // Negative amounts are kept out at entry; zero can still be typed and is refused in
  // checkChoices.
  edt_SetAmount->SetAllowNegative(false);
  lbl_Stock = label("lbl_Stock", "انبار", 122);
  edt_StockCode = PlaceControl<TZfdNumEdit>(this, this, "edt_StockCode", 210, 122, 150, 24);
  edt_StockCode->EllipsisBtn()->SetExists(true);
  edt_StockCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_StockCodeBtnClick(s); };
  lbl_InvCenterTitle = label("lbl_InvCenterTitle", "مرکز", 150);
  edt_InvCenterCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_InvCenterCode", 210, 150, 150, 24);
  edt_InvCenterCode->EllipsisBtn()->SetExists(true);
  edt_InvCenterCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_InvCenterCodeBtnClick(s); };
  lbl_Decs = label("lbl_Decs", "شرح", 178);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 178, 350, 24);
  lbl_DescMsg = PlaceCaptioned<TLabel>(this, this, "lbl_DescMsg", "$ با شرح سطر مجموعه جايگزين ميشود", 10, 204, 350);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

int TInvPreArtMatSetSelectDlg::ChosenKind() const { return CopyPickValue(cmb_TransKind); }

void TInvPreArtMatSetSelectDlg::Start(TInvPreArtMatSetCopier* copier, TDataSetDef* lines) {
  // The kinds offered come from the definition of iptr_TransKind in the editor's lines, with the
  // copier's kind preselected.
  FillCopyPickCombo(lines, "iptr_TransKind", cmb_TransKind, copier->TransKind, nullptr);
  AccCltApp()->FillMatSetCombo(cb_Set, copier->SourceKey);
  // When the copier's set is not in the list, as with a first key of 0, the first set is taken.
  // With no sets at all the index stays negative and checkChoices refuses the OK.
  if (cb_Set->ItemIndex() < 0 && cb_Set->Items()->Count() > 0)
    cb_Set->SetItemIndex(0);
  edt_StockCode->SetText(ipcStockCodeText(copier->StockKey));
  edt_InvCenterCode->SetText(ipcCenterCode(copier->InvCenterKey));
  edt_SetAmount->SetAsCurrency(copier->SetAmount);
  edt_Desc->SetText(copier->DescTemplate);
}

// The goods sets' list at the chosen set; the sets read again, on the one
// chosen there (or the one chosen before).
void TInvPreArtMatSetSelectDlg::btn_SetClick(TObject*) {
  int key = CopyPickValue(cb_Set);
  const int before = key;
  // The key is restored because the call may have changed it before it was left without a choice.
  // The combo is refilled in both cases, since the sets themselves may have been edited there.
  if (!SelectMatSet(key))
    key = before;
  AccCltApp()->FillMatSetCombo(cb_Set, key);
  if (cb_Set->ItemIndex() < 0 && cb_Set->Items()->Count() > 0)
    cb_Set->SetItemIndex(0);
}

void TInvPreArtMatSetSelectDlg::edt_StockCodeBtnClick(TObject*) {
  // The typed code is handed in as the starting value. The picked key is dropped here, because
  // checkChoices derives it again from whatever code stands in the edit at OK.
  int key = 0, code = edt_StockCode->GetAsInteger();
  if (SelectStockByDlg(key, code))
    edt_StockCode->SetText(QString::number(code));
}

// The centres' tree, limited to those whose role suits the chosen kind.
void TInvPreArtMatSetSelectDlg::edt_InvCenterCodeBtnClick(TObject*) {
  QString code = edt_InvCenterCode->GetText().trimmed();
  int key = 0;
  // The side comes from the kind chosen at this moment. The kind can still change afterwards, so
  // checkChoices validates the centre against it once more.
  if (SelectInvCenterByTree(ICPickLeaf, code, key, TInvCentersDD_DM::GetTransKindSide(ChosenKind()), true, true))
    edt_InvCenterCode->SetText(code);
}

void TInvPreArtMatSetSelectDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Checks run for OK only, so Cancel can close the form with unfinished entries.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkChoices(); });
}

// Besides checking, this sets stockKey_ and centerKey_, which Save hands over unseen. Each failure
// throws, so the first problem found is the one reported.
void TInvPreArtMatSetSelectDlg::checkChoices() {
  if (cb_Set->ItemIndex() < 0)
    throw Exception(ipcText(SMatSetNotChosen));
  if (edt_SetAmount->GetAsCurrency() == Currency())
    throw Exception(ipcText(SMatSetAmountNotSet));
  if (cmb_TransKind->ItemIndex() < 0)
    throw Exception(ipcText(SMatSetKindNotSet));
  // Cleared on every attempt so that a key from an earlier refused OK cannot outlive an emptied
  // edit; a blank code means no warehouse.
  stockKey_ = 0;
  if (!edt_StockCode->GetText().trimmed().isEmpty()) {
    int code = edt_StockCode->GetAsInteger();
    RequireStocksDD().ValidateStockCode(code, stockKey_);
    // The code is put back after validation, so the edit shows it in the form the validator left
    // it.
    edt_StockCode->SetText(QString::number(code));
  }
  centerKey_ = 0;
  QString code = edt_InvCenterCode->GetText().trimmed();
  if (!code.isEmpty()) {
    int level = 0;
    ValidateInvCenterCode(ICPickLeaf, centerKey_, level, code, TInvCentersDD_DM::GetTransKindSide(ChosenKind()), true);
    edt_InvCenterCode->SetText(code);
  }
}

// Relies on checkChoices having passed for the current entries, as the keys come from there and
// not from the edits. The captions are kept so the confirmation can show them without another
// lookup.
void TInvPreArtMatSetSelectDlg::Save(TInvPreArtMatSetCopier* copier) {
  copier->SourceKey = CopyPickValue(cb_Set);
  copier->SetName = cb_Set->GetText();
  copier->StockKey = stockKey_;
  copier->InvCenterKey = centerKey_;
  copier->SetAmount = edt_SetAmount->GetAsCurrency();
  copier->TransKind = ChosenKind();
  copier->TransKindCaption = cmb_TransKind->GetText();
  copier->DescTemplate = edt_Desc->GetText();
}

bool ExecInvPreArtMatSetSelectDlg(TInvPreArtMatSetCopier* copier, TDataSetDef* lines) {
  return RunDialog<TInvPreArtMatSetSelectDlg>([&](TInvPreArtMatSetSelectDlg* d) { d->Start(copier, lines); },
                                              [&](TInvPreArtMatSetSelectDlg* d) { d->Save(copier); });
}

// ---- the goods set's confirmation ----

VIVUR_DEFINE_CLASS(TConfirmIPAMatSetCopyDlg, TForm, CreatableFactory<TConfirmIPAMatSetCopyDlg>(),
                   [](TClassBuilder<TConfirmIPAMatSetCopyDlg>&) {})

void TConfirmIPAMatSetCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 440, height = 280;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("تاييد فراخواني يک مجموعه کالا"));
  lbl_Mes = PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني مجموعه کالا با مشخصات زير:", 10, 10, 420);
  const auto row = [this](const char* titleName, const char* title, const char* valueName, int top) {
    PlaceCaptioned<TLabel>(this, this, titleName, title, 280, top, 150);
    return PlaceCaptioned<TLabel>(this, this, valueName, "", 10, top, 260);
  };
  lbl_MatSetName = row("lbl_SetTitle", "نام مجموعه: ", "lbl_MatSetName", 40);
  lbl_StockName = row("lbl_StockTitle", "نام انبار: ", "lbl_StockName", 64);
  lbl_CenterName = row("lbl_CenterTitle", "نام مرکز: ", "lbl_CenterName", 88);
  lbl_MatSetAmount = row("lbl_AmountTitle", "تعداد مجموعه: ", "lbl_MatSetAmount", 112);
  lbl_TransCount = row("lbl_CountTitle", "تعداد کالاهاي عملياتي: \r\n(قابل فراخواني) ", "lbl_TransCount", 136);
  // The title above takes two lines, so this row starts 40 lower instead of the usual 24.
  lbl_TransKind = row("lbl_KindTitle", "نوع رخداد: ", "lbl_TransKind", 176);
  lbl_Desc = row("lbl_DescTitle", "شرح عمليات: ", "lbl_Desc", 200);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

void TConfirmIPAMatSetCopyDlg::Start(TInvPreArtMatSetCopier* copier, int count) {
  lbl_MatSetName->SetCaption(copier->SetName);
  // Shows the warehouse chosen in the dialog, not the result of EffectiveStock, so it is blank
  // when the edit was left empty.
  lbl_StockName->SetCaption(copier->StockKey > 0 ? RequireStocksDD().GetStockName(copier->StockKey) : QString());
  QString center;
  if (copier->InvCenterKey > 0)
    AccCltApp()->GetInvCenterName(copier->InvCenterKey, center);
  lbl_CenterName->SetCaption(center);
  lbl_MatSetAmount->SetCaption(CopyAmountText(copier->SetAmount));
  lbl_TransCount->SetCaption(QString::number(count));
  lbl_TransKind->SetCaption(copier->TransKindCaption);
  lbl_Desc->SetCaption(copier->DescTemplate);
}

bool ExecConfirmIPAMatSetCopyDlg(TInvPreArtMatSetCopier* copier, int count) {
  // The saving step is empty because this dialog only asks for consent; the copier already holds
  // every choice.
  return RunDialog<TConfirmIPAMatSetCopyDlg>([&](TConfirmIPAMatSetCopyDlg* d) { d->Start(copier, count); },
                                             [](TConfirmIPAMatSetCopyDlg*) {});
}
