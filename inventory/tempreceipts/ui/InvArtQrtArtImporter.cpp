/*
 * Brings lines of temporary receipts into the inventory sheet open in the editor, either from one
 * whole receipt (Mode 0) or from lines picked in a list (Mode 1). Execute collects the source and
 * the options, asks for confirmation and calls Run. The importer's other methods supply the query
 * text, the test for a source row, the writing of a target line and the closing report. They share
 * the allowed kinds and the refusal counters, so Execute must set the kinds before a list is
 * preset or a row is tested. The dialog class serves Mode 0 only: it is loaded from the importer,
 * checked on OK and saved back into it.
 */
#include "inventory/tempreceipts/ui/InvArtQrtArtImporter.h"

#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/tempreceipts/ui/InvQrtListCDSFrames.h"
#include "inventory/tempreceipts/ui/InvQrtListParams.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

namespace {

QString iqiText(const char* s) { return QString::fromUtf8(s); }

// Both ranges include their ends and are applied to the converted kind from TargetKind. A negative
// result, meaning no acceptable kind, falls in neither.
bool iqiIsReceipt(int kind) { return kind >= 0 && kind <= 5; }
bool iqiIsCurrentReturn(int kind) { return kind >= 12 && kind <= 23; }

// The report's texts, picked lines then one sheet, in the report's order:
// no pattern, unrelated, in inspection, rejected, moved, received, kind,
// return without reference.
const char* const kIqiLinesReport[] = {
    "براي %d مورد از كالاهاي موجود در رخدادهاي رسيد موقت، الگوي عمليات مالي (انبار) تعيين نشده است. سطرهاي حاوي "
    "اين كالاها فراخواني نشدند.",
    "در %d رخداد رسيد موقت، كالا فاقد ارتباط با انبار موردنظر ميباشد. رخدادهاي حاوي اين كالاها فراخواني نشدند.",
    "وضعيت بازرسي %d رخداد رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.",
    "وضعيت بازرسي %d رخداد رسيد موقت، \"رد شده\" است.اين رخدادها فراخواني نشدند.",
    "%d رخداد رسيد موقت به سال بعد منتقل شدهاند. اين رخدادها فراخواني نشدند.",
    "%d رخداد رسيد موقت رسيد انبار شدهاند. اين رخدادها فراخواني نشدند.",
    "نوع رخداد %d رخداد رسيد موقت، از انواع رخداد قابل درج در برگه مقصد نميباشند. اين رخدادها فراخواني نشدند.",
    "%d رخداد رسيد موقت رخداد برگشت ميباشند اما \"مرجع برگشت\" در آنها تعيين نشده است. اين رخدادها فراخواني نشدند.",
};
const char* const kIqiSheetReport[] = {
    "براي %d مورد از كالاهاي موجود در برگه رسيد موقت، الگوي عمليات مالي (انبار) تعيين نشده است. اين رخدادها "
    "فراخواني نشدند.",
    "در %d سطر برگه رسيد موقت، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.",
    "وضعيت بازرسي %d سطر برگه رسيد موقت، \"در انتظار\" است. اين رخدادها فراخواني نشدند.",
    "وضعيت بازرسي %d سطر برگه رسيد موقت، \"رد شده\" است.اين رخدادها فراخواني نشدند.",
    "%d سطر برگه رسيد موقت به سال بعد منتقل شدهاند. اين رخدادها فراخواني نشدند.",
    "%d سطر برگه رسيد موقت رسيد انبار شدهاند. اين رخدادها فراخواني نشدند.",
    "نوع رخداد %d سطر برگه رسيد موقت، از انواع رخداد قابل درج در برگه مقصد نميباشند. اين رخدادها فراخواني نشدند.",
    "%d سطر برگه رسيد موقت داراي رخدادهاي برگشت ميباشند اما \"مرجع برگشت\" در آنها تعيين نشده است. اين رخدادها "
    "فراخواني نشدند.",
};

}  // namespace

// ---- the importer ----

bool (*TInvArtQrtArtImporter::SheetDialog)(TInvArtQrtArtImporter*) = ExecQrtArtImportDlg;
// Execute calls through this pointer, as it does through SheetDialog, so the selection step can be
// replaced without touching the import itself.
bool (*TInvArtQrtArtImporter::PickLines)(QList<int>*, const TInvQrtTransListParams&) =
    [](QList<int>* keys, const TInvQrtTransListParams& params) {
      return SelectInvQrtTransesFromList(params, false, keys);
    };

// The base binds its own fields first. Fields found with FindField may be null when the data set
// lacks them, so CopyLine tests those pointers before writing; the ones from CopyRequiredField are
// used without a test.
void TInvArtQrtArtImporter::BindLineFields() {
  TInvArtBaseCopier::BindLineFields();
  TDataSet* lines = Editor->InHandTransesCDS();
  itr_InvQrtTransKey = CopyRequiredField(lines, "itr_InvQrtTransKey");
  itr_InvPreTransKey = CopyRequiredField(lines, "itr_InvPreTransKey");
  itr_PriceRefKey = CopyRequiredField(lines, "itr_PriceRefKey");
  itr_MinorUnit = CopyRequiredField(lines, "itr_MinorUnit");
  itr_MinorAmount = CopyRequiredField(lines, "itr_MinorAmount");
  itr_MatSpec = lines->FindField(QStringLiteral("itr_MatSpec"));
  itr_SerialNum = lines->FindField(QStringLiteral("itr_SerialNum"));
  itr_InvBatchKey = lines->FindField(QStringLiteral("itr_InvBatchKey"));
}

// The joined group code is left out of this list on purpose. An item matching two related codes,
// say its own 1203 and its group 12, gives two joined rows that both carry mst_Exists = 1, and
// "distinct" folds them into one. Selecting the code as well would import such a line twice.
QString TInvArtQrtArtImporter::GetSelectList() {
  return QStringLiteral(
      "distinct iqtr_Key, iqtr_TransKind, iqtr_MatKey, iqtr_InvCenterKey, iqtr_ReturnRefKey, iqtr_Amount, iqtr_Desc, "
      "iqtr_StockKey, iqtr_MinorUnit, iqtr_MinorAmount, iqtr_MatSpec, iqtr_State, iqtr_MovedToNFY, itr_Key, "
      "iqtr_InvBatchKey, mat_FinPatKey, iqtr_InvPreTransKey, mat_NormalUnitPrice, mst_Exists, iqtr_Order, iqart_Date, "
      "iqart_Series, iqart_Num, iqtr_SerialNum ");
}

// A goods item is related to the line's warehouse when it or one of its
// groups is: a related code is a prefix of the item's code, which the
// range of codes below the prefix finds.
QString TInvArtQrtArtImporter::GetFromClause() {
  return QStringLiteral(
      "from _InvQrtTranses inner join _InvQrtArts on iqtr_InvQrtArtKey = iqart_Key left outer join _InvTranses on "
      "iqtr_Key = itr_InvQrtTransKey inner join _Mats on iqtr_MatKey = mat_Key left outer join (select g.mat_Code as "
      "mst_MatCode, 1 as mst_Exists, mst_StockKey from _MatStock inner join _Mats g on mst_MatKey = g.mat_Key) X on "
      "(mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode || ':') and (mst_StockKey = iqtr_StockKey) ");
}

// The single placeholder exists only in Mode 0, and SetSourceParams creates its parameter under
// the same condition. The two must change together.
QString TInvArtQrtArtImporter::GetWhereClause() {
  return Mode == 0 ? QStringLiteral("where (iqtr_InvQrtArtKey = ?) ")
                   : QStringLiteral("where ") + CopyKeyCondition("iqtr_Key", ChosenKeys) + QLatin1Char(' ');
}

// Picked lines can come from several receipts, so they are grouped by the receipt's date, series
// and number before the line order applies. Within one receipt the line order is enough.
QString TInvArtQrtArtImporter::GetOrderByClause() {
  return Mode == 1 ? QStringLiteral("order by iqart_Date, iqart_Series, iqart_Num, iqtr_Order ")
                   : QStringLiteral("order by iqtr_Order ");
}

void TInvArtQrtArtImporter::SetSourceParams() {
  // These are the columns CopyLine reads with SourceAmount. A further amount column in the select
  // list belongs here too.
  SourceDS->AmountColumns = {QStringLiteral("iqtr_Amount"), QStringLiteral("iqtr_MinorAmount"),
                             QStringLiteral("mat_NormalUnitPrice")};
  SourceDS->Params().Clear();
  if (Mode == 0)
    SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = SourceKey;
}

int TInvArtQrtArtImporter::TargetKind(int kind) const { return CopyTargetKind(AllowedKinds, kind); }

// The checks do not stop at the first failure, so one row can raise several counters. A pending
// row that was also moved to the next year adds one to PendingCount and one to MovedCount, and the
// reported numbers may therefore add up to more than the rows refused.
bool TInvArtQrtArtImporter::AcceptRow() {
  bool ok = true;
  const auto refuse = [&ok, this](int& counter) {
    ++counter;
    ok = false;
    refused_ = true;
  };
  // A kind that cannot be converted is counted once here; the return reference is examined only
  // for a kind that passed.
  const int kind = TargetKind(SourceInt("iqtr_TransKind"));
  if (kind < 0)
    refuse(KindCount);
  else if (iqiIsCurrentReturn(kind) && SourceInt("iqtr_ReturnRefKey") <= 0)
    refuse(NoRefCount);
  // State 0 is pending and 1 is accepted; any other value counts as rejected.
  if (const int state = SourceInt("iqtr_State"); state == 0)
    refuse(PendingCount);
  else if (state != 1)
    refuse(RejectedCount);
  if (SourceBool("iqtr_MovedToNFY"))
    refuse(MovedCount);
  if (!SourceNull("itr_Key"))
    refuse(ReceivedCount);
  if (SourceNull("mat_FinPatKey"))
    refuse(NoFinPatCount);
  if (SourceNull("mst_Exists"))
    refuse(UnrelatedCount);
  if (ok)
    ++ImportedCount;
  return ok;
}

// Expects a row that AcceptRow has passed, since the converted kind is written without another
// test for a negative value.
void TInvArtQrtArtImporter::CopyLine() {
  const int kind = TargetKind(SourceInt("iqtr_TransKind"));
  itr_Order->SetAsInteger(NextOrder);
  SheetWriteField(itr_InvQrtTransKey, SourceInt("iqtr_Key"));
  itr_TransKind->SetAsInteger(kind);
  itr_StockKey->SetAsInteger(SourceInt("iqtr_StockKey"));
  itr_InvCenterKey->SetAsInteger(SourceInt("iqtr_InvCenterKey"));
  itr_MatKey->SetAsInteger(SourceInt("iqtr_MatKey"));
  if (iqiIsCurrentReturn(kind))
    if (const int ref = SourceInt("iqtr_ReturnRefKey"); ref > 0)
      SheetWriteField(itr_PriceRefKey, ref);
  const Currency amount = SourceAmount("iqtr_Amount");
  itr_Amount->SetAsCurrency(amount);
  // Replacement works on a copy, so the template keeps its '$' for the next line. With the
  // template "Ref: $" and the source text "bolts" the line gets "Ref: bolts". An empty template
  // writes no description here.
  if (!DescTemplate.isEmpty() && tr_Desc)
    tr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("iqtr_Desc")));
  // Minor unit and minor amount are written as a pair or not at all: a unit without a positive
  // amount, or an amount without a unit, is dropped.
  if (SourceInt("iqtr_MinorUnit") > 0 && SourceAmount("iqtr_MinorAmount") > Currency()) {
    itr_MinorUnit->SetAsInteger(SourceInt("iqtr_MinorUnit"));
    itr_MinorAmount->SetAsCurrency(SourceAmount("iqtr_MinorAmount"));
  }
  if (itr_MatSpec && !SourceNull("iqtr_MatSpec"))
    itr_MatSpec->SetAsString(SourceText("iqtr_MatSpec"));
  if (const int batch = SourceInt("iqtr_InvBatchKey"); batch > 0 && itr_InvBatchKey)
    itr_InvBatchKey->SetAsInteger(batch);
  if (const int request = SourceInt("iqtr_InvPreTransKey"); request > 0)
    SheetWriteField(itr_InvPreTransKey, request);
  const bool receipt = iqiIsReceipt(kind);
  // Only receipt kinds (0 to 5) take the price derived from the item's normal unit price. For
  // other kinds the option has no effect.
  if (receipt && WithNormalPrice)
    itr_Price->SetAsCurrency(NormalPrice(amount, SourceAmount("mat_NormalUnitPrice")));
  // The flag is stored as -1 for true and 0 for false, and it is written for other kinds too, as
  // 0.
  itr_EstimatedPrice->SetAsInteger(receipt && WithEstimatedPrice ? -1 : 0);
  itr_OppKind->SetAsInteger(OppKind);
  if (itr_SerialNum && !SourceText("iqtr_SerialNum").isEmpty())
    itr_SerialNum->SetAsString(SourceText("iqtr_SerialNum"));
}

// Counters are matched to texts by position. A new refusal reason needs an entry at the same place
// in both text arrays and in this list, or the numbers appear under the wrong sentences.
QString TInvArtQrtArtImporter::Report() const {
  QStringList parts = CopyCounterTexts(
      Mode == 1 ? kIqiLinesReport : kIqiSheetReport,
      {NoFinPatCount, UnrelatedCount, PendingCount, RejectedCount, MovedCount, ReceivedCount, KindCount, NoRefCount});
  if (ImportedCount == 0)
    parts << (Mode == 1 ? QStringLiteral("هيچيك از رخدادهاي انتخاب شده قابل فراخواني نيستند.")
                        : QStringLiteral("هيچيك از سطرهاي رسيد موقت انتخاب شده قابل فراخواني نيستند."));
  else
    parts << FormatV(iqiText(SIQAImportImported), ImportedCount);
  return parts.join(QStringLiteral("\r\r"));
}

void TInvArtQrtArtImporter::AfterCopy() {
  // A partly successful import still warns: five lines taken and one refused shows the warning
  // icon. So does a source that yielded no rows, where refused_ stays false but ImportedCount is
  // 0.
  ShowMessageDlg(Report(), refused_ || ImportedCount == 0 ? mtWarning : mtInformation, MsgBtn(mbOK));
}

QString TInvArtQrtArtImporter::GetCaption() {
  TMenuItem* item = nullptr;
  if (auto* m = Editor->FindComponent(Mode == 1 ? QStringLiteral("mi_ImportInvQrtTranses")
                                                : QStringLiteral("mi_ImportInvQrtArt")))
    item = dynamic_cast<TMenuItem*>(m);
  return CopyMenuCaption(item);
}

// Narrows the list to lines likely to pass AcceptRow, which still tests the rows when they are
// read. AllowedKinds must already be set.
void TInvArtQrtArtImporter::PresetLineList(TInvQrtTransListParams& params) const {
  TInvQrtTransParams& f = params.Lines();
  TDataSet* header = Editor->DynCDS.get();
  f.SingleFY = true;
  f.FYDate = AccCltApp()->SysInf().CurFYStart;
  if (TField* date = header->FindField(QStringLiteral("art_Date")); date && !date->IsNull())
    f.EndDate = date->AsDateTime();
  f.AllDepts = false;
  f.Dept = SheetFieldInt(header, "art_Dept");
  if (TField* code = header->FindField(QStringLiteral("iart_InvCenterCode")); code && !code->AsString().isEmpty())
    f.ICStCode = f.ICEndCode = code->AsString();
  // States is a bit mask indexed by state, so bit 1 stands for the state value 1 that AcceptRow
  // lets through.
  f.States = 1 << 1;  // accepted
  f.RctCtrl = 2;      // not yet received
  f.MovedCtrl = 2;    // not moved to the next year
  // A temporary receipt keeps its returns as the current period's: the
  // previous period's the sheet takes are offered as them.
  uint64_t kinds = AllowedKinds & ~(uint64_t(0x3F) << 30);
  // Bits 30 to 35 were cleared above and come back as 18 to 23. With kinds 0 and 31 allowed, the
  // list offers 0 and 19. The 64-bit operands matter, because shifting a 32-bit one by 32 or more
  // is undefined.
  for (int k = 30; k <= 35; ++k)
    if (AllowedKinds & (uint64_t(1) << k))
      kinds |= uint64_t(1) << (k - 12);
  f.TransKinds = kinds;
  f.AllowedTransKinds = kinds;
}

// Cancelling a selection or answering No ends the import quietly before Run is called. Sheets
// whose Class is not 0 are left alone without a message.
void TInvArtQrtArtImporter::Execute() {
  TBaseInvArtParams& p = Editor->InvArtParams();
  if (p.Class != 0)
    return;
  AccCltApp()->RequireRight(facInvQrtImport);
  // Both values are taken before any selection, because PresetLineList builds its kind filter from
  // AllowedKinds, and CopyLine later writes OppKind to the lines.
  AllowedKinds = p.AllowedTransKinds();
  OppKind = p.DefaultOppKind();
  QString question;
  if (Mode == 1) {
    TInvQrtTransListParams params;
    PresetLineList(params);
    ChosenKeys.clear();
    if (!PickLines(&ChosenKeys, params) || ChosenKeys.isEmpty())
      return;
    question = FormatV(QStringLiteral("درخواست فراخواني %s رخداد رسيد موقت \r\rآيا تاييد ميكنيد؟"),
                       QString::number(ChosenKeys.size()));
  } else {
    // The dialog fills SourceKey, SheetCaption and the line options, which the count and the
    // question below depend on.
    if (!SheetDialog(this))
      return;
    auto q = SheetRequestQuery(QStringLiteral("count(iqtr_Key) from _InvQrtTranses where iqtr_InvQrtArtKey = ?"),
                               {qpInt(SourceKey)});
    // A missing or empty result and a null count are treated as zero, which raises the "no lines"
    // exception. The count covers the whole receipt, including lines AcceptRow will refuse, so the
    // question may name 10 lines and the report only 7 imported.
    const int count = q && !q->IsEmpty() && !q->Fields()[0]->IsNull() ? q->Fields()[0]->AsInteger() : 0;
    if (count < 1)
      throw Exception(iqiText(SIQAImportNoLines));
    QStringList parts;
    parts << FormatV(QStringLiteral("برگه رسيد موقت: %s\rتعداد سطرهاي برگه: %d"), SheetCaption, count);
    parts << OptionTexts();
    question = FormatV(QStringLiteral("درخواست فراخواني سطرهاي يك برگه رسيد موقت با پارامترهاي زير: \r\r%s\r\rآيا "
                                      "تاييد ميكنيد؟"),
                       parts.join(QStringLiteral("\r\r")));
  }
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  Run();
}

// ---- the temporary receipt's choice ----

bool (*TInvQrtArtImportDlg::PickSheet)(const TInvQrtArtListParams&, int&,
                                       QString&) = [](const TInvQrtArtListParams& params, int& key, QString& text) {
  return SelectInvQrtArtFromList(params, false, key, text);
};

VIVUR_DEFINE_CLASS(TInvQrtArtImportDlg, TForm, CreatableFactory<TInvQrtArtImportDlg>(),
                   [](TClassBuilder<TInvQrtArtImportDlg>& b) {
                     using D = TInvQrtArtImportDlg;
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("btn_InvQrtArtClick", &D::btn_InvQrtArtClick);
                   })

void TInvQrtArtImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 500, height = 250;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("فراخواني يک برگه رسيد موقت"));
  lbl_InvQrtArt = PlaceCaptioned<TLabel>(this, this, "lbl_InvQrtArt", "برگه رسيد موقت", 300, 14, 190);
  PlaceSourcePicker(this, "edt_InvQrtArtDesc", "btn_InvQrtArt", "انتخاب برگه رسيد موقت", edt_InvQrtArtDesc,
                    btn_InvQrtArt, [this] { btn_InvQrtArtClick(btn_InvQrtArt); });
  lbl_TransInfMsg =
      PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg", "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, 42, 480);
  Options.Place(this, 66, "شرح ($ با شرح رسيد موقت جايگزين ميشود)");
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// The list of receipts follows the edited sheet: its date decides the fiscal year, with 0 passed
// when the date is missing or null, and its department and centre code become filters.
// PresetSheetList reads these saved values at each click.
void TInvQrtArtImportDlg::Start(TInvArtQrtArtImporter* importer) {
  TBaseInvArtCDSFrame* editor = importer->Editor;
  TDataSet* header = editor->DynCDS.get();
  TAccCltApp* app = AccCltApp();
  TField* date = header->FindField(QStringLiteral("art_Date"));
  fyStart_ = app->SysInf().GetFiscalYearStartOf(date && !date->IsNull() ? date->AsDateTime() : 0);
  dept_ = SheetFieldInt(header, "art_Dept");
  if (TField* code = header->FindField(QStringLiteral("iart_InvCenterCode")))
    centerCode_ = code->AsString();
  Options.Load(*importer);
}

void TInvQrtArtImportDlg::PresetSheetList(TInvQrtArtListParams& params) const {
  TInvQrtArtsParams& f = *params.Filter;
  f.SingleFY = true;
  f.FYDate = fyStart_;
  f.FYLocked = true;
  f.Dept = dept_;
  // With no centre code the range is left as it was; otherwise start and end are the same code,
  // limiting the list to that one centre.
  if (!centerCode_.isEmpty())
    f.ICStCode = f.ICEndCode = centerCode_;
  f.StateCntCtrl = 1;
  f.StateCntCtrlLocked = true;
}

void TInvQrtArtImportDlg::btn_InvQrtArtClick(TObject*) {
  TInvQrtArtListParams params;
  PresetSheetList(params);
  int key = 0;
  QString text;
  // Key and text change together and only on a real choice, so cancelling the list keeps the
  // receipt chosen earlier.
  if (PickSheet(params, key, text) && key > 0) {
    sheetKey_ = key;
    edt_InvQrtArtDesc->SetText(text);
  }
}

void TInvQrtArtImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // The checks run only when closing with OK; closing any other way leaves CanClose untouched, so
  // an incomplete form can be abandoned.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkChoices(); });
}

// Signals a problem by throwing, which is why FormCloseQuery calls it through RunDialogCheck. The
// receipt is checked before the line options.
void TInvQrtArtImportDlg::checkChoices() {
  if (edt_InvQrtArtDesc->GetText().isEmpty() || sheetKey_ <= 0)
    throw Exception(iqiText(SIQAImportNotChosen));
  Options.Check();
}

// SourceKey becomes the query parameter of Mode 0, while the caption is used only in the
// confirmation question.
void TInvQrtArtImportDlg::Save(TInvArtQrtArtImporter* importer) {
  importer->SourceKey = sheetKey_;
  importer->SheetCaption = edt_InvQrtArtDesc->GetText();
  Options.Save(*importer);
}

bool ExecQrtArtImportDlg(TInvArtQrtArtImporter* importer) {
  return RunDialog<TInvQrtArtImportDlg>([&](TInvQrtArtImportDlg* d) { d->Start(importer); },
                                        [&](TInvQrtArtImportDlg* d) { d->Save(importer); });
}

void RegisterInvArtQrtArtImporter() {
  // Each call builds a new importer that lives until Execute returns, so counters and chosen keys
  // do not carry over from one import to the next.
  SetInvArtImport(TInvArtImportSource::TempReceipts,
                  [](TBaseInvArtCDSFrame* editor, int mode) { TInvArtQrtArtImporter(editor, mode).Execute(); });
}
