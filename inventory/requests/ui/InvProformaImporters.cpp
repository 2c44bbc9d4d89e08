/*
 * Turns the lines of a chosen proforma or contract into lines of an open sheet, in two parallel
 * forms: proforma lines into a request sheet, and the request lines made from a proforma into an
 * issue sheet. In both, Execute reads the sheet's defaults, runs the dialog, counts the candidate
 * lines, asks for confirmation, copies the delivery address if wanted and calls Run. The importers
 * supply their copier bases with the SQL pieces, AcceptRow, CopyLine and AfterCopy. Each dialog
 * reads the importer's fields in Start, validates on OK in checkChoices and writes the choices
 * back in Save.
 */
#include "inventory/requests/ui/InvProformaImporters.h"

#include "client/AccSysSettings.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/InvArtRights.h"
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

namespace {

// The literals hold UTF-8 bytes, so the Persian texts have to pass through here; a Latin-1
// conversion would garble them.
QString pimText(const char* s) { return QString::fromUtf8(s); }

constexpr char SPimSettingsHead[] =
    "خطا در تنظيمات سيستم (براي تمام كاربران)؛ تنظيمات فروش؛ تنظيم خودكار برگهها؛ مراكز مصرف رخدادها: \r\r";
constexpr char SPimCenterMissing[] = "مركز تعيين شده براي \"%1\" نادرست است (يافت نشد).";
// The placeholders are filled by position in CheckSettingsInvCenter: the caption, then the
// centre's code in brackets, then its name. A reworded text must keep these numbers.
constexpr char SPimCenterNotLeaf[] =
    "مركز تعيين شده براي \"%1\" يك مركز عملياتي (سطح آخر) نيست.\rكد و نام مركز: (%2) %3";
constexpr char SPimCenterNoRole[] = "مركز تعيين شده براي \"%1\" فاقد نقش \"%2\" ميباشد.\rكد و نام مركز: (%3) %4";
constexpr char SPimWrongAuxKind[] = "Sys Error: Wrong TransKind in TInvPreArtProformaImporter.GetAuxIC!";

// The request import's report, in its order: not confirmed, ended or
// cancelled, nothing left to request, not related to the warehouse, taken
// into a contract.
const char* const kPimPreReport[] = {
    "%d سطر پيشفاکتور يا قرارداد هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند.",
    "%d سطر پيشفاکتور يا قرارداد خاتمه يافته يا لغو شدهاند. اين سطرها فراخواني نشدند.",
    "%d سطر پيشفاکتور يا قرارداد فاقد مانده درخواست نشده ميباشند. اين سطرها فراخواني نشدند.",
    "در %d سطر پيشفاكتور يا قرارداد، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني "
    "نشدند.",
    " %d سطر پيشفاكتور به قرارداد متصل شده است. اين سطرها فراخواني نشدند.",
};

// The issue import's report, in its order: not confirmed, ended or
// cancelled, nothing remaining, no posting pattern, not related to the
// warehouse, a kind the sheet does not take.
const char* const kPimInvReport[] = {
    "%d سطر درخواست مرتبط با پيشفاکتور يا قرارداد هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند.",
    "%d سطر درخواست مرتبط با پيشفاکتور يا قرارداد خاتمه يافته يا لغو شدهاند. اين سطرها فراخواني نشدند.",
    "%d سطر درخواست مرتبط با پيشفاکتور يا قرارداد فاقد مانده ميباشند. اين سطرها فراخواني نشدند.",
    "براي %d مورد از كالاهاي موجود در پيشفاكتور يا قرارداد، الگوي عمليات مالي (انبار) تعيين نشده است. سطرهاي حاوي "
    "اين كالاها فراخواني نشدند.",
    "در %d سطر پيشفاكتور يا قرارداد، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني "
    "نشدند.",
    "نوع رخداد %d سطر درخواست مرتبط با پيشفاکتور يا قرارداد از انواع رخداد قابل درج در برگه مقصد نميباشند. سطرهاي "
    "مزبور فراخواني نشدند.",
};

// The warehouse relation of a goods item: its own or one of its groups'.
// A related code is a prefix of the item's code, which the range of codes
// below the prefix finds (codes hold digits and "/" only, all below ":").
constexpr char kPimRelated[] =
    "left outer join (select g.mat_Code as mst_MatCode, 1 as mst_Exists, mst_StockKey from _MatStock inner join "
    "_Mats g on mst_MatKey = g.mat_Key) X on (mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode || ':') and ";

// Takes a query text that starts at its column list, without the select word, and returns the
// first column of its first row. No query object, no row and a null value all give 0, which the
// Execute methods treat as a source without lines.
int pimCount(const QString& sql, const TQueryParams& params) {
  auto q = SheetRequestQuery(sql, params);
  return q && !q->IsEmpty() && !q->Fields()[0]->IsNull() ? q->Fields()[0]->AsInteger() : 0;
}

// The proforma's delivery address into the header's field; false when the
// designed form has no such field.
bool pimCopyDelivAddr(TDataSet* header, const char* field, int proforma) {
  TField* addr = header->FindField(QString::fromLatin1(field));
  // False stands only for the missing field. A proforma with a blank address still gives true and
  // leaves the header, its state included, untouched.
  if (!addr)
    return false;
  auto q = SheetRequestQuery(QStringLiteral("pr_DeliveryAddr from _Proformas where pr_Key = ?"), {qpInt(proforma)});
  const QString text = q && !q->IsEmpty() ? q->Fields()[0]->AsString() : QString();
  if (!text.isEmpty()) {
    // A dataset's field can be written only in edit or insert state. A new sheet may already be in
    // insert, so Edit is called only from another state.
    if (header->State() != TDataSetState::dsEdit && header->State() != TDataSetState::dsInsert)
      header->Edit();
    SheetWriteField(addr, text);
  }
  return true;
}

// The proforma chooser the proforma module gives; without it nothing is
// chosen.
bool pimChoose(int& key, QString& text, const TProformaListParams& params) {
  // The chooser is a function pointer that may be unset, so it is tested before the call; false
  // then reads like a cancelled choice.
  if (!ProformaRefs::SelectProforma)
    return false;
  return ProformaRefs::SelectProforma(key, text, pimText(SProformaImportChooserTitle), params);
}

// Narrows the chooser to the sheet's fiscal year, department and centre. Both dialogs share it and
// differ only in the openLines value they pass.
void pimPreset(TProformaListParams& params, TDateTime fyStart, int dept, const QString& centerCode, int openLines) {
  params.FiscalYearStart = fyStart;
  const TDateTime next = fyStart > 0 ? AccCltApp()->SysInf().NextFiscalYearStart(fyStart) : 0;
  // The end is the day before the next fiscal year starts: with a start of 45000 and a next start
  // of 45365 it is 45364. Without a start, or when no later start is found, it stays 0.
  params.EndDate = next > fyStart ? next - 1 : 0;
  params.Dept = dept;
  // Both ends of the centre range get the same code, so the range covers that one code; an empty
  // code leaves both ends empty.
  params.ICStCode = params.ICEndCode = centerCode;
  params.OpenLines = openLines;
}

// Gives a key as SQL text: 12 becomes 12, while 0 or less becomes NULL. As the last argument of a
// coalesce, NULL lets the comparison match no warehouse, where a 0 would be compared as if it were
// a key.
QString pimKeyText(int key) { return key > 0 ? QString::number(key) : QStringLiteral("NULL"); }

}  // namespace

// Raises unless the centre from the system settings exists, has no child centres and carries the
// role of bit 0. The checks run in that order because the later messages need the code and name
// that the lookup fills in. The caption tells the user which setting to correct.
void CheckSettingsInvCenter(TAccCltApp& app, int key, const QString& caption) {
  QString code, name;
  int level = 0, childDigits = 0, roles = 0;
  const QString head = pimText(SPimSettingsHead);
  if (!app.GetInvCenterInf(key, code, level, childDigits, name, roles))
    throw Exception(head + pimText(SPimCenterMissing).arg(caption));
  // A leaf is recognised by having no children in the table; the level and digit count from the
  // lookup are not used for it.
  TReqQuery children(app, QStringLiteral("count(*) from _InvCenters where ic_ParentKey = ?"), {qpInt(key)});
  if (children.HasRow() && children.Int(0) > 0)
    throw Exception(head + pimText(SPimCenterNotLeaf).arg(caption, code, name));
  // Bit 0 is the role whose caption the message asks for with GetRoleCaption(0), so the two must
  // change together. Roles of 6 (binary 110) raise, roles of 3 (binary 011) pass.
  if ((roles & 1) == 0)
    throw Exception(head + pimText(SPimCenterNoRole).arg(caption, RequireInvCentersDD().GetRoleCaption(0), code, name));
}

// Goes from an adjunct proforma to the one it adjusts: if 57 has 50 in pr_AdjProformaKey, 57 gives
// 50 and 50 gives itself. The importers need the main key, since their queries compare the source
// key with the main proforma of each line. It follows one step only, as those queries do.
int MainProformaKey(int key) {
  auto q = SheetRequestQuery(QStringLiteral("pr_AdjProformaKey from _Proformas where pr_Key = ?"), {qpInt(key)});
  if (q && !q->IsEmpty() && !q->Fields()[0]->IsNull() && q->Fields()[0]->AsInteger() > 0)
    return q->Fields()[0]->AsInteger();
  return key;
}

// ---- the proforma's lines into a request sheet ----

bool (*TInvPreArtProformaImporter::ImportDialog)(TInvPreArtProformaImporter*) = TInvPreArtProformaImportDlg::Execute;

// The base binds the common fields first. iptr_MatSpec is looked up with FindField and may stay
// null, so CopyLine tests it; the other two are used there without a test.
void TInvPreArtProformaImporter::BindLineFields() {
  TInvPreArtBaseCopier::BindLineFields();
  TDataSet* lines = Editor->TransCDS();
  iptr_ProformaTransKey = CopyRequiredField(lines, "iptr_ProformaTransKey");
  iptr_MinorUnit = CopyRequiredField(lines, "iptr_MinorUnit");
  iptr_MatSpec = lines->FindField(QStringLiteral("iptr_MatSpec"));
}

// Kind 0 is a sale line and kind 1 a consumption line. The method relies on Execute having set the
// two flags and refused a sheet with neither, because without sale it answers kind 1 unasked. The
// source query and CountLines both use it, so they look at the same kinds.
QString TInvPreArtProformaImporter::KindCondition() const {
  if (!sale_)
    return QStringLiteral("(prtr_TransKind = 1)");
  return consumption_ ? QStringLiteral("(prtr_TransKind <= 1)") : QStringLiteral("(prtr_TransKind = 0)");
}

// What a line has left to request: its amount with its adjustment lines
// less what current and finished requests ask of it. An adjustment line
// counts in the line it adjusts and is no line of its own.
QString TInvPreArtProformaImporter::GetSelectList() {
  // An amount of 100 with adjustments of -20 and requests of 30 leaves 100 - 30 - 20 = 50. With a
  // warehouse, an item can be related through several of its groups and return several equal rows,
  // which distinct folds into one; prtr_Key keeps separate lines apart. Without a warehouse
  // mst_Exists is a constant 1, so the relation test in AcceptRow lets the line pass.
  return QStringLiteral(
             "%1prtr_Key, prtr_TransKind, prtr_MatKey, pr_CustKey, prtr_Amount - coalesce(prtrm_Amount, 0) + "
             "coalesce(ATAmnt, 0) as prtr_Remain, prtr_MinorUnit, prtr_Desc, prtr_MatSpec, prtr_Confirmed, "
             "prtr_State, prtr_AuxTransKind, LCTKey, %2IPDocKind, IPDate, IPSeries, IPNum, prtr_Order ")
      .arg(StockKey > 0 ? QStringLiteral("distinct ") : QString(),
           StockKey > 0 ? QStringLiteral("mst_Exists, ") : QStringLiteral("1 as mst_Exists, "));
}

QString TInvPreArtProformaImporter::GetFromClause() {
  // _IPINF describes the document a line stands on, while _Proformas is joined on that document's
  // main proforma. Lines of adjuncts are therefore found by the main key, and pr_CustKey is the
  // main proforma's customer. Requests in state 2 or above are left out of the requested sum, so
  // their amounts become available again. _LCT finds contract lines that point back at the line.
  QString from = QStringLiteral(
      "from _ProformaTranses left outer join (select prtr_AdjTransKey as ATKey, sum(prtr_Amount) as ATAmnt from "
      "_ProformaTranses where prtr_AdjTransKey is not null group by prtr_AdjTransKey) _ATSQ on ATKey = prtr_Key "
      "left outer join (select iptr_ProformaTransKey as prtrm_Key, sum(iptr_Amount) as prtrm_Amount from "
      "_InvPreTranses where (iptr_State < 2) and (iptr_ProformaTransKey is not null) group by "
      "iptr_ProformaTransKey) _PTM on prtrm_Key = prtr_Key "
      "inner join (select pr_Key as IPKey, pr_AdjProformaKey as IPAdjKey, pr_DocKind as IPDocKind, pr_Date as "
      "IPDate, pr_Series as IPSeries, pr_Num as IPNum from _Proformas) _IPINF on IPKey = prtr_ProformaKey "
      "inner join _Proformas on pr_Key = coalesce(IPAdjKey, IPKey) inner join _Mats on prtr_MatKey = mat_Key "
      "left outer join (select c.prtr_Key as LCTKey, c.prtr_ProformaTransKey as LCTRKey from _ProformaTranses c "
      "where c.prtr_ProformaTransKey is not null) _LCT on LCTRKey = prtr_Key ");
  // kPimRelated ends in an open "and", which this condition completes. Being an outer join, it
  // keeps unrelated lines with a null mst_Exists, so that AcceptRow can count and report them
  // instead of losing them silently.
  if (StockKey > 0)
    from += QLatin1String(kPimRelated) + QStringLiteral("(mst_StockKey = ?) ");
  return from;
}

QString TInvPreArtProformaImporter::GetWhereClause() {
  return QStringLiteral("where (pr_Key = ?) and (mat_IsService = 1) and ") + KindCondition() + QLatin1Char(' ');
}

// Sale lines come before consumption lines, then the order follows the documents and the lines in
// them. A select distinct may sort only by columns it selects, so a column added here must also be
// in GetSelectList.
QString TInvPreArtProformaImporter::GetOrderByClause() {
  return QStringLiteral("order by prtr_TransKind, IPDocKind, IPDate, IPSeries, IPNum, prtr_Order ");
}

// The parameters are positional and must follow the marks in the text: the warehouse's mark is in
// the from clause and so comes before the proforma's in the where clause. The warehouse parameter
// exists under the same test that adds its join; if the two tests differed, the keys would land on
// the wrong marks.
void TInvPreArtProformaImporter::SetSourceParams() {
  SourceDS->AmountColumns = {QStringLiteral("prtr_Remain")};
  SourceDS->Params().Clear();
  if (StockKey > 0)
    SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = StockKey;
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P2")).Value = SourceKey;
}

// Runs every test instead of stopping at the first failure. A line that is both unconfirmed and
// ended adds one to each of the two counters, so the reported counts can add up to more than the
// number of skipped lines.
bool TInvPreArtProformaImporter::AcceptRow() {
  bool ok = true;
  const auto skip = [&ok](int& counter) {
    ++counter;
    ok = false;
  };
  if (!SourceBool("prtr_Confirmed"))
    skip(NotConfirmedCount);
  if (SourceInt("prtr_State") != 0)
    skip(EndedCount);
  // Negative remainders are refused along with zero: 100 with 120 already requested gives -20.
  if (SourceAmount("prtr_Remain") <= Currency())
    skip(NothingLeftCount);
  if (SourceNull("mst_Exists"))
    skip(UnrelatedCount);
  if (!SourceNull("LCTKey"))
    skip(ContractedCount);
  return ok;
}

// Gives the centre for a consumption line: the one set for its auxiliary kind in the system
// settings, or the proforma's customer when none is set. A bad setting raises out of the copy.
int TInvPreArtProformaImporter::auxCenter(int auxKind) {
  // The kind indexes auxChecked_ below, so the range test has to come before any use of it.
  if (auxKind < 0 || auxKind > 10)
    throw Exception(QString::fromLatin1(SPimWrongAuxKind));
  TAccCltApp& app = *AccCltApp();
  TAccSysSettings* settings = app.GetSettings() ? app.GetSettings()->GetSysSettings() : nullptr;
  const int center = settings ? settings->GetAuxIC(auxKind) : 0;
  if (center <= 0)
    return SourceInt("pr_CustKey");
  // Each kind's centre is checked once per importer, which spares the lookups for every further
  // line. The flag is set after the check, so a centre that raised is never marked as checked.
  if (!auxChecked_[auxKind]) {
    CheckSettingsInvCenter(app, center,
                           ProformaRefs::AuxTransKindCaption ? ProformaRefs::AuxTransKindCaption(auxKind) : QString());
    auxChecked_[auxKind] = true;
  }
  return center;
}

// The sale counterpart of auxCenter, with one setting and one flag for all sale lines.
int TInvPreArtProformaImporter::saleCenter() {
  TAccCltApp& app = *AccCltApp();
  TAccSysSettings* settings = app.GetSettings() ? app.GetSettings()->GetSysSettings() : nullptr;
  // The configured centre counts only while the system allows customer and centre to differ;
  // otherwise it is ignored and the proforma's customer is used.
  const int center = app.SysInf().AllowCustICMismatch && settings ? settings->SRevMainICKey : 0;
  if (center <= 0)
    return SourceInt("pr_CustKey");
  if (!saleChecked_) {
    CheckSettingsInvCenter(app, center, QStringLiteral("فروش"));
    saleChecked_ = true;
  }
  return center;
}

// Fills one new request line from the current source row. Keys that are not positive are not
// written, so the field keeps whatever the new line already holds.
void TInvPreArtProformaImporter::CopyLine() {
  iptr_Order->SetAsInteger(NextOrder);
  const bool consumption = SourceInt("prtr_TransKind") != 0;
  const int center = consumption ? auxCenter(SourceInt("prtr_AuxTransKind")) : saleCenter();
  // Proforma kind 0 becomes request kind 6 and any other becomes 7. The issue import tests for
  // these same two kinds before it starts.
  iptr_TransKind->SetAsInteger(consumption ? 7 : 6);
  // The warehouse and centre before the goods, whose check reads them.
  if (StockKey > 0)
    iptr_StockKey->SetAsInteger(StockKey);
  if (center > 0)
    iptr_InvCenterKey->SetAsInteger(center);
  iptr_MatKey->SetAsInteger(SourceInt("prtr_MatKey"));
  // This link is what the requested sum in GetFromClause is grouped by. Without it the next import
  // would offer the same amount again: 50 left and 50 copied here leave 0 next time.
  iptr_ProformaTransKey->SetAsInteger(SourceInt("prtr_Key"));
  if (const int minor = SourceInt("prtr_MinorUnit"); minor > 0)
    iptr_MinorUnit->SetAsInteger(minor);
  // The remainder is copied, not the proforma line's full amount, so repeated imports add up to
  // what was ordered.
  iptr_Amount->SetAsCurrency(SourceAmount("prtr_Remain"));
  // The template is copied first because replace changes the string in place, and the next line
  // needs the $ again. With "Order: $" and a source text of "blue" the line gets "Order: blue"; an
  // empty template leaves the description alone.
  if (!DescTemplate.isEmpty() && iptr_Desc)
    iptr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("prtr_Desc")));
  if (iptr_MatSpec && !SourceText("prtr_MatSpec").isEmpty())
    iptr_MatSpec->SetAsString(SourceText("prtr_MatSpec"));
}

// Counters are paired with the texts of kPimPreReport by position, so a new reason needs its text
// and its counter in the same place in both lists.
QString TInvPreArtProformaImporter::Report() const {
  QStringList parts = CopyCounterTexts(
      kPimPreReport, {NotConfirmedCount, EndedCount, NothingLeftCount, UnrelatedCount, ContractedCount});
  if (NoDelivAddrField)
    parts << pimText(SInvPreArtNoDelivAddrField);
  return parts.join(QStringLiteral("\r\r"));
}

void TInvPreArtProformaImporter::AfterCopy() {
  const QString report = Report();
  if (!report.isEmpty())
    ShowMessageDlg(report, mtWarning, MsgBtn(mbOK));
}

// The menu item is looked up by its component name. When it is missing or is no menu item, null
// goes on to CopyMenuCaption.
QString TInvPreArtProformaImporter::GetCaption() {
  TMenuItem* item = nullptr;
  if (auto* m = Editor->FindComponent(QStringLiteral("mi_ImportProformaTrans")))
    item = dynamic_cast<TMenuItem*>(m);
  return CopyMenuCaption(item);
}

// Counts candidates before AcceptRow has judged them, and without the warehouse join. With 10
// lines of which 3 are unconfirmed the confirmation shows 10 and at most 7 are copied.
int TInvPreArtProformaImporter::CountLines() const {
  return pimCount(QStringLiteral("count(prtr_Key) from _ProformaTranses inner join _Proformas on prtr_ProformaKey = "
                                 "pr_Key inner join _Mats on prtr_MatKey = mat_Key where (coalesce(pr_AdjProformaKey, "
                                 "pr_Key) = ?) and (mat_IsService = 1) and ") +
                      KindCondition(),
                  {qpInt(SourceKey)});
}

QString TInvPreArtProformaImporter::ConfirmText(int count) const {
  QStringList parts;
  parts << FormatV(QStringLiteral("پيشفاکتور يا قرارداد: %s\rتعداد سطرهاي قابل فراخواني: %d"), ProformaCaption, count);
  if (StockKey > 0)
    parts << FormatV(QStringLiteral("انبار: %s"), RequireStocksDD().GetStockCaption(StockKey));
  if (!DescTemplate.isEmpty())
    parts << FormatV(QStringLiteral("شرح: %s"), DescTemplate);
  if (CopyDelivAddr)
    parts << pimText(SProformaCopyDelivAddr);
  return parts.join(QStringLiteral("\r\r"));
}

// The flags for the kinds must be set before CountLines and Run, whose conditions read them. Until
// the user confirms, only the importer's own fields are changed here, so cancelling the dialog or
// answering no ends without touching the sheet.
void TInvPreArtProformaImporter::Execute() {
  sale_ = Editor->AllowsSale;
  consumption_ = Editor->AllowsConsumption;
  if (!sale_ && !consumption_)
    throw Exception(pimText(SPreProformaNoKinds));
  TDataSet* header = Editor->DynCDS.get();
  // The sheet's warehouse is only the dialog's proposal; Save replaces it, with 0 when the user
  // clears the code.
  StockKey = SheetFieldInt(header, "ipart_StockKey");
  if (!ImportDialog(this) || SourceKey <= 0)
    return;
  const int count = CountLines();
  if (count == 0)
    throw Exception(pimText(SProformaNoGoodsLines));
  if (ShowMessageDlg(FormatV(pimText(SProformaImportConfirm), ConfirmText(count)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // A sheet form without the address field does not stop the import. The flag is set before Run so
  // that the report shown after copying can mention it.
  if (CopyDelivAddr && !pimCopyDelivAddr(header, "ipart_DelivAddr", SourceKey))
    NoDelivAddrField = true;
  Run();
}

// ---- the request import's dialog ----

VIVUR_DEFINE_CLASS(TInvPreArtProformaImportDlg, TForm, CreatableFactory<TInvPreArtProformaImportDlg>(),
                   [](TClassBuilder<TInvPreArtProformaImportDlg>& b) {
                     using D = TInvPreArtProformaImportDlg;
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("btn_ProformaClick", &D::btn_ProformaClick);
                     b.Method("edt_StockCodeBtnClick", &D::edt_StockCodeBtnClick);
                   })

void TInvPreArtProformaImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 500, height = 240;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("فراخواني سطرهاي پيشفاکتور يا قرارداد"));
  // Puts each caption 4 below the top of its row so that it lines up with the 24 high control
  // beside it: the row at 66 has its label at 70.
  const auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 300, top + 4, 190);
  };
  lbl_Proforma = label("lbl_Proforma", "پيشفاکتور يا قرارداد", 10);
  PlaceSourcePicker(this, "edt_ProformaDesc", "btn_Proforma", "انتخاب پيشفاکتور يا قرارداد", edt_ProformaDesc,
                    btn_Proforma, [this] { btn_ProformaClick(btn_Proforma); });
  lbl_TransInfMsg =
      PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg", "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, 42, 480);
  lbl_StockCode = label("lbl_StockCode", "كد انبار", 66);
  edt_StockCode = PlaceControl<TZfdNumEdit>(this, this, "edt_StockCode", 140, 66, 150, 24);
  edt_StockCode->EllipsisBtn()->SetExists(true);
  edt_StockCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_StockCodeBtnClick(s); };
  lbl_Desc = label("lbl_Desc", "شرح ($ با شرح پيشفاکتور يا قرارداد جايگزين ميشود)", 94);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 94, 280, 24);
  cb_CopyDelivAddr = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyDelivAddr", "نشاني محل تحويل کپي شود", 10, 126, 480);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Keeps the sheet's fiscal year, department and centre for the proforma chooser and shows the
// importer's current values. A sheet with no date field or an empty one passes 0 as its date.
void TInvPreArtProformaImportDlg::Start(TInvPreArtProformaImporter* importer) {
  TDataSet* header = importer->Editor->DynCDS.get();
  TField* date = header->FindField(QStringLiteral("ipart_Date"));
  fyStart_ = AccCltApp()->SysInf().GetFiscalYearStartOf(date && !date->IsNull() ? date->AsDateTime() : 0);
  dept_ = SheetFieldInt(header, "ipart_Dept");
  if (TField* code = header->FindField(QStringLiteral("ipart_InvCenterCode")))
    centerCode_ = code->AsString();
  int code = 0;
  // The user sees the warehouse's code, not its key. A key whose code cannot be found leaves the
  // edit blank, which checkChoices takes as no warehouse.
  edt_StockCode->SetText(importer->StockKey > 0 && AccCltApp()->GetStockCode(importer->StockKey, code)
                             ? QString::number(code)
                             : QString());
  edt_Desc->SetText(importer->DescTemplate);
  cb_CopyDelivAddr->SetChecked(importer->CopyDelivAddr);
}

void TInvPreArtProformaImportDlg::PresetChooser(TProformaListParams& params) const {
  pimPreset(params, fyStart_, dept_, centerCode_, 1);
}

// Key and caption change together and only after a successful choice, so cancelling the chooser
// keeps the earlier proforma and its text.
void TInvPreArtProformaImportDlg::btn_ProformaClick(TObject*) {
  TProformaListParams params;
  PresetChooser(params);
  int key = proformaKey_;
  QString text;
  if (pimChoose(key, text, params) && key > 0) {
    proformaKey_ = key;
    edt_ProformaDesc->SetText(text);
  }
}

// Only the code is kept from the choice. The key is resolved again in checkChoices, so typed and
// picked codes take the same path.
void TInvPreArtProformaImportDlg::edt_StockCodeBtnClick(TObject*) {
  int key = 0, code = edt_StockCode->GetAsInteger();
  if (SelectStockByDlg(key, code))
    edt_StockCode->SetText(QString::number(code));
}

// Checks the choices only when closing with OK; a cancelled dialog closes even with invalid input.
void TInvPreArtProformaImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkChoices(); });
}

void TInvPreArtProformaImportDlg::checkChoices() {
  if (proformaKey_ <= 0 || edt_ProformaDesc->GetText().isEmpty())
    throw Exception(pimText(SProformaImportNotChosen));
  // Cleared on each attempt, because an earlier OK may have resolved a key before the dialog
  // stayed open. If the user then blanks the code, the old warehouse would otherwise still be
  // saved.
  stockKey_ = 0;
  if (!edt_StockCode->GetText().trimmed().isEmpty()) {
    int code = edt_StockCode->GetAsInteger();
    RequireStocksDD().ValidateStockCode(code, stockKey_);
    edt_StockCode->SetText(QString::number(code));
  }
}

// Depends on checkChoices having run on OK, since stockKey_ is set only there. The caption stays
// the one the user picked even when the key moves from an adjunct to its main proforma.
void TInvPreArtProformaImportDlg::Save(TInvPreArtProformaImporter* importer) {
  importer->SourceKey = MainProformaKey(proformaKey_);
  importer->ProformaCaption = edt_ProformaDesc->GetText();
  importer->StockKey = stockKey_;
  importer->DescTemplate = edt_Desc->GetText();
  importer->CopyDelivAddr = cb_CopyDelivAddr->Checked();
}

bool TInvPreArtProformaImportDlg::Execute(TInvPreArtProformaImporter* importer) {
  return RunDialog<TInvPreArtProformaImportDlg>([&](TInvPreArtProformaImportDlg* d) { d->Start(importer); },
                                                [&](TInvPreArtProformaImportDlg* d) { d->Save(importer); });
}

// ---- the proforma's request lines into an issue sheet ----

bool (*TInvArtProformaImporter::ImportDialog)(TInvArtProformaImporter*) = TInvArtProformaImportDlg::Execute;

// Binds the issue line's extra fields after the base's. Only itr_MatSpec may be absent from the
// designed form, and CopyLine tests it for null.
void TInvArtProformaImporter::BindLineFields() {
  TInvArtBaseCopier::BindLineFields();
  TDataSet* lines = Editor->InHandTransesCDS();
  itr_InvPreTransKey = CopyRequiredField(lines, "itr_InvPreTransKey");
  itr_InvBatchKey = CopyRequiredField(lines, "itr_InvBatchKey");
  itr_MinorUnit = CopyRequiredField(lines, "itr_MinorUnit");
  itr_MinorAmount = CopyRequiredField(lines, "itr_MinorAmount");
  itr_MatSpec = lines->FindField(QStringLiteral("itr_MatSpec"));
}

// The request lines of the proforma's lines and of its adjuncts' lines,
// each less what inventory lines delivered of it; a line without a
// warehouse of its own or on its sheet is related to the chosen one.
QString TInvArtProformaImporter::GetSelectList() {
  // A request of 40 with 15 already delivered gives a remainder of 25; the minor amount is worked
  // out the same way, with null counted as 0. Distinct removes the repeats that arise when an item
  // is related to the warehouse through several groups, and iptr_Key keeps two otherwise equal
  // request lines apart.
  return QStringLiteral(
      "distinct iptr_Key, iptr_TransKind, iptr_MatKey, iptr_InvCenterKey, ipart_InvCenterKey, iptr_InvBatchKey, "
      "iptr_StockKey, ipart_StockKey, iptr_MatSpec, iptr_Confirmed, iptr_State, iptr_Amount - coalesce(iptrm_Amount, "
      "0) as iptr_Remain, iptr_Desc, iptr_MinorUnit, coalesce(iptr_MinorAmount, 0) - coalesce(iptrm_MinorAmount, 0) "
      "as iptr_MinorRemain, mat_FinPatKey, mst_Exists, ipart_Key, ipart_Date, ipart_Series, ipart_Num, iptr_Order ");
}

QString TInvArtProformaImporter::GetFromClause() {
  // The relation is tested against the first warehouse present: the line's, its sheet's, then the
  // chosen one. With none on the line, 4 on the sheet and 9 chosen, it is tested for 4, the one
  // CopyLine also writes. The chosen key is put into the text as a number, which leaves the
  // proforma key as the statement's only parameter mark.
  return QStringLiteral(
             "from _InvPreTranses left outer join (select itr_InvPreTransKey as iptrm_Key, sum(itr_Amount) as "
             "iptrm_Amount, sum(coalesce(itr_MinorAmount, 0)) as iptrm_MinorAmount from _InvTranses where "
             "itr_InvPreTransKey is not null group by itr_InvPreTransKey) _IPT on iptrm_Key = iptr_Key "
             "inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key inner join _ProformaTranses on "
             "iptr_ProformaTransKey = prtr_Key inner join (select pr_Key as IPKey, pr_AdjProformaKey as IPAdjKey from "
             "_Proformas) _IPINF on IPKey = prtr_ProformaKey inner join _Proformas on pr_Key = coalesce(IPAdjKey, "
             "IPKey) inner join _Mats on iptr_MatKey = mat_Key ") +
         QLatin1String(kPimRelated) + QStringLiteral("(mst_StockKey = coalesce(iptr_StockKey, ipart_StockKey, ") +
         pimKeyText(StockKey > 0 ? StockKey : SheetFieldInt(Editor->DynCDS.get(), "iart_StockKey")) +
         QStringLiteral(")) ");
}

// Sets no condition on the kind, unlike the request import: lines of a kind the sheet does not
// take are read too, so that AcceptRow can count them for the report.
QString TInvArtProformaImporter::GetWhereClause() { return QStringLiteral("where (pr_Key = ?) "); }

QString TInvArtProformaImporter::GetOrderByClause() {
  return QStringLiteral("order by ipart_Date, ipart_Series, ipart_Num, iptr_Order ");
}

void TInvArtProformaImporter::SetSourceParams() {
  SourceDS->AmountColumns = {QStringLiteral("iptr_Remain"), QStringLiteral("iptr_MinorRemain")};
  TInvArtBaseCopier::SetSourceParams();
}

// As in the request import, all tests run and one line may raise several counters. Here the kind
// is judged too, against the mask Execute took from the sheet.
bool TInvArtProformaImporter::AcceptRow() {
  bool ok = true;
  const auto skip = [&ok](int& counter) {
    ++counter;
    ok = false;
  };
  if (!SourceBool("iptr_Confirmed"))
    skip(NotConfirmedCount);
  if (SourceInt("iptr_State") != 0)
    skip(EndedCount);
  // Only the main amount decides. A line whose main amount is fully delivered is skipped even if
  // some of its minor amount is left.
  if (SourceAmount("iptr_Remain") <= Currency())
    skip(NothingLeftCount);
  if (SourceNull("mat_FinPatKey"))
    skip(NoFinPatCount);
  if (SourceNull("mst_Exists"))
    skip(UnrelatedCount);
  const int kind = SourceInt("iptr_TransKind");
  // The range test comes before the shift, because shifting a 64-bit value by a negative count or
  // by 64 or more is undefined. With bits 6 and 7 allowed, kind 6 passes and kind 3 is counted as
  // refused.
  if (kind < 0 || kind > 50 || (AllowedKinds & (uint64_t(1) << kind)) == 0)
    skip(KindCount);
  return ok;
}

void TInvArtProformaImporter::CopyLine() {
  // Picks the request line's own key, then its sheet's, then the dialog's choice. Keys below 1
  // count as absent, so the dialog's warehouse and centre only fill gaps and never replace what
  // the request states.
  const auto first = [this](const char* own, const char* sheets, int chosen) {
    if (const int v = SourceInt(own); v >= 1)
      return v;
    if (const int v = SourceInt(sheets); v >= 1)
      return v;
    return chosen;
  };
  itr_Order->SetAsInteger(NextOrder);
  itr_TransKind->SetAsInteger(SourceInt("iptr_TransKind"));
  // The delivered sums in GetFromClause are grouped by this key. It is what makes a later import
  // see only the part that is still undelivered.
  itr_InvPreTransKey->SetAsInteger(SourceInt("iptr_Key"));
  if (const int stock = first("iptr_StockKey", "ipart_StockKey", StockKey); stock > 0)
    itr_StockKey->SetAsInteger(stock);
  if (const int center = first("iptr_InvCenterKey", "ipart_InvCenterKey", CenterKey); center > 0)
    itr_InvCenterKey->SetAsInteger(center);
  itr_MatKey->SetAsInteger(SourceInt("iptr_MatKey"));
  if (const int batch = SourceInt("iptr_InvBatchKey"); batch > 0)
    itr_InvBatchKey->SetAsInteger(batch);
  if (itr_MatSpec && !SourceNull("iptr_MatSpec"))
    itr_MatSpec->SetAsString(SourceText("iptr_MatSpec"));
  itr_Amount->SetAsCurrency(SourceAmount("iptr_Remain"));
  if (!DescTemplate.isEmpty() && tr_Desc)
    tr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("iptr_Desc")));
  // Unit and minor amount are written together or not at all. A line with a minor unit whose minor
  // amount is fully delivered gets neither, while its main amount is still copied.
  if (SourceInt("iptr_MinorUnit") > 0 && SourceAmount("iptr_MinorRemain") > Currency()) {
    itr_MinorUnit->SetAsInteger(SourceInt("iptr_MinorUnit"));
    itr_MinorAmount->SetAsCurrency(SourceAmount("iptr_MinorRemain"));
  }
  itr_OppKind->SetAsInteger(OppKind);
}

// The counter order must match kPimInvReport, which differs from the request import's: the posting
// pattern comes before the warehouse relation, and the kind is last.
QString TInvArtProformaImporter::Report() const {
  QStringList parts = CopyCounterTexts(
      kPimInvReport, {NotConfirmedCount, EndedCount, NothingLeftCount, NoFinPatCount, UnrelatedCount, KindCount});
  if (NoDelivAddrField)
    parts << pimText(SInvPreArtNoDelivAddrField);
  return parts.join(QStringLiteral("\r\r"));
}

void TInvArtProformaImporter::AfterCopy() {
  const QString report = Report();
  if (!report.isEmpty())
    ShowMessageDlg(report, mtWarning, MsgBtn(mbOK));
}

QString TInvArtProformaImporter::GetCaption() { return CopyMenuCaption(Editor->mi_ImportProformaInvPreTrans); }

// Finds lines through the same main proforma rule as the source query, but counts them before any
// test. Zero therefore means that no request was made from the proforma, not that its requests are
// used up.
int TInvArtProformaImporter::CountRequestLines() const {
  return pimCount(QStringLiteral("count(iptr_Key) from _InvPreTranses inner join _ProformaTranses on "
                                 "iptr_ProformaTransKey = prtr_Key inner join _Proformas on prtr_ProformaKey = pr_Key "
                                 "where (coalesce(pr_AdjProformaKey, pr_Key) = ?)"),
                  {qpInt(SourceKey)});
}

QString TInvArtProformaImporter::ConfirmText(int count) const {
  QStringList parts;
  parts << FormatV(QStringLiteral("پيشفاکتور يا قرارداد: %s\rتعداد سطرهاي درخواست مرتبط: %d"), ProformaCaption, count);
  if (StockKey > 0)
    parts << FormatV(QStringLiteral("انبار: %s"), RequireStocksDD().GetStockCaption(StockKey));
  if (!OppKindCaption.isEmpty())
    parts << FormatV(QStringLiteral("نوع طرف حساب: %s"), OppKindCaption);
  if (!DescTemplate.isEmpty())
    parts << FormatV(QStringLiteral("شرح: %s"), DescTemplate);
  if (CopyDelivAddr)
    parts << pimText(SProformaCopyDelivAddr);
  return parts.join(QStringLiteral("\r\r"));
}

void TInvArtProformaImporter::Execute() {
  // The right to the goods amounts is required before anything is read or asked, as the copied
  // lines carry amounts.
  AccCltApp()->RequireRight(FacInvArtGoodsAmounts);
  TDataSet* header = Editor->DynCDS.get();
  TBaseInvArtParams& p = Editor->InvArtParams();
  // These values must be in place before the dialog opens, because Start shows them as proposals.
  // Save then overwrites the centre, warehouse and account kind, while the allowed kinds stay as
  // the sheet gives them.
  CenterKey = SheetFieldInt(header, "iart_InvCenterKey");
  StockKey = SheetFieldInt(header, "iart_StockKey");
  OppKind = p.DefaultOppKind();
  AllowedKinds = p.AllowedTransKinds();
  // Bits 6 and 7 together make 192, the two kinds the request import writes. A sheet that allows
  // neither is refused here, before the user is asked to choose a proforma.
  if ((AllowedKinds & ((uint64_t(1) << 6) | (uint64_t(1) << 7))) == 0)
    throw Exception(pimText(SInvProformaNoKinds));
  if (!ImportDialog(this) || SourceKey <= 0)
    return;
  const int count = CountRequestLines();
  if (count == 0)
    throw Exception(pimText(SProformaNoRequestLines));
  if (ShowMessageDlg(FormatV(pimText(SProformaImportConfirm), ConfirmText(count)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  if (CopyDelivAddr && !pimCopyDelivAddr(header, "iart_DelivAddr", SourceKey))
    NoDelivAddrField = true;
  Run();
}

// ---- the issue import's dialog ----

VIVUR_DEFINE_CLASS(TInvArtProformaImportDlg, TForm, CreatableFactory<TInvArtProformaImportDlg>(),
                   [](TClassBuilder<TInvArtProformaImportDlg>& b) {
                     using D = TInvArtProformaImportDlg;
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("btn_ProformaClick", &D::btn_ProformaClick);
                     b.Method("edt_CenterBtnClick", &D::edt_CenterBtnClick);
                   })

void TInvArtProformaImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 500, height = 290;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("فراخواني درخواستهاي مرتبط با يک پيشفاکتور يا قرارداد"));
  const auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 300, top + 4, 190);
  };
  lbl_Proforma = label("lbl_Proforma", "پيشفاکتور يا قرارداد", 10);
  PlaceSourcePicker(this, "edt_ProformaDesc", "btn_Proforma", "انتخاب برگه درخواست", edt_ProformaDesc, btn_Proforma,
                    [this] { btn_ProformaClick(btn_Proforma); });
  lbl_TransInfMsg =
      PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg", "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, 42, 480);
  lbl_Stock = label("lbl_Stock", "انبار (براي درخواست هاي فاقد انبار): ", 66);
  cb_Stock = PlaceControl<TComboBox>(this, this, "cb_Stock", 10, 66, 280, 24);
  lbl_Center = label("lbl_Center", "مرکز (براي درخواستهاي فاقد مرکز) : ", 94);
  edt_Center = PlaceControl<TZfdCodeEdit>(this, this, "edt_Center", 140, 94, 150, 24);
  edt_Center->EllipsisBtn()->SetExists(true);
  edt_Center->EllipsisBtn()->OnClick = [this](TObject* s) { edt_CenterBtnClick(s); };
  lbl_OppKind = label("lbl_OppKind", "نوع طرف حساب: ", 122);
  cb_OppKind = PlaceControl<TComboBox>(this, this, "cb_OppKind", 10, 122, 280, 24);
  lbl_Desc = label("lbl_Desc", "شرح ($ با شرح درخواست جايگزين ميشود): ", 150);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 150, 280, 24);
  cb_CopyDelivAddr = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyDelivAddr", "نشاني محل تحويل کپي شود", 10, 182, 480);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Prepares the chooser's limits and shows the importer's proposals. side_ comes from the sheet's
// default kind and is used for both the centre tree and the check of a typed code, so the two
// accept centres by the same role.
void TInvArtProformaImportDlg::Start(TInvArtProformaImporter* importer) {
  TBaseInvArtCDSFrame* editor = importer->Editor;
  TDataSet* header = editor->DynCDS.get();
  side_ = TInvCentersDD_DM::GetTransKindSide(editor->InvArtParams().DefaultTransKind);
  TField* date = header->FindField(QStringLiteral("art_Date"));
  fyStart_ = AccCltApp()->SysInf().GetFiscalYearStartOf(date && !date->IsNull() ? date->AsDateTime() : 0);
  dept_ = SheetFieldInt(header, "art_Dept");
  if (TField* code = header->FindField(QStringLiteral("iart_InvCenterCode")))
    centerCode_ = code->AsString();
  RequireStocksDD().FillStockCombo(cb_Stock, importer->StockKey);
  QString code;
  // Without a centre key the code stays empty and so does the edit, which is a valid choice here.
  if (importer->CenterKey > 0)
    AccCltApp()->GetInvCenterCode(importer->CenterKey, code);
  edt_Center->SetText(code);
  FillCopyPickCombo(editor->DetDSD, "itr_OppKind", cb_OppKind, importer->OppKind, nullptr);
  edt_Desc->SetText(importer->DescTemplate);
  cb_CopyDelivAddr->SetChecked(importer->CopyDelivAddr);
}

void TInvArtProformaImportDlg::PresetChooser(TProformaListParams& params) const {
  // The last argument is 2 here and 1 in the request import's dialog; it is the only difference
  // between the two presets.
  pimPreset(params, fyStart_, dept_, centerCode_, 2);
}

void TInvArtProformaImportDlg::btn_ProformaClick(TObject*) {
  TProformaListParams params;
  PresetChooser(params);
  int key = proformaKey_;
  QString text;
  if (pimChoose(key, text, params) && key > 0) {
    proformaKey_ = key;
    edt_ProformaDesc->SetText(text);
  }
}

// The centres' tree in leaf mode, limited to the role the sheet's default
// kind needs.
void TInvArtProformaImportDlg::edt_CenterBtnClick(TObject*) {
  // The typed code goes in as the starting point and is replaced only when a centre is chosen. The
  // key is dropped, since checkChoices finds it again from the code.
  QString code = edt_Center->GetText().trimmed();
  int key = 0;
  if (SelectInvCenterByTree(ICPickLeaf, code, key, side_, true, true))
    edt_Center->SetText(code);
}

void TInvArtProformaImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkChoices(); });
}

// A proforma, a warehouse and an account kind are required, while the centre may stay blank. In
// the request import's dialog the warehouse is optional as well.
void TInvArtProformaImportDlg::checkChoices() {
  if (proformaKey_ <= 0 || edt_ProformaDesc->GetText().isEmpty())
    throw Exception(pimText(SProformaImportNotChosen));
  if (CopyPickValue(cb_Stock) <= 0)
    throw Exception(pimText(SMatSetStockNotSet));
  // Reset first, so that a code cleared after a failed OK does not leave the key of the earlier
  // attempt behind.
  centerKey_ = 0;
  QString code = edt_Center->GetText().trimmed();
  if (!code.isEmpty()) {
    int level = 0;
    ValidateInvCenterCode(ICPickLeaf, centerKey_, level, code, side_, true);
    edt_Center->SetText(code);
  }
  if (cb_OppKind->ItemIndex() < 0)
    throw Exception(pimText(SMatSetOppKindNotSet));
}

// centerKey_ is the key checkChoices resolved on OK; the warehouse and account kind are read
// straight from their combos. OppKindCaption serves the confirmation text only.
void TInvArtProformaImportDlg::Save(TInvArtProformaImporter* importer) {
  importer->SourceKey = MainProformaKey(proformaKey_);
  importer->ProformaCaption = edt_ProformaDesc->GetText();
  importer->StockKey = CopyPickValue(cb_Stock);
  importer->CenterKey = centerKey_;
  importer->OppKind = CopyPickValue(cb_OppKind);
  importer->OppKindCaption = cb_OppKind->GetText();
  importer->DescTemplate = edt_Desc->GetText();
  importer->CopyDelivAddr = cb_CopyDelivAddr->Checked();
}

bool TInvArtProformaImportDlg::Execute(TInvArtProformaImporter* importer) {
  return RunDialog<TInvArtProformaImportDlg>([&](TInvArtProformaImportDlg* d) { d->Start(importer); },
                                             [&](TInvArtProformaImportDlg* d) { d->Save(importer); });
}

void RegisterInvArtProformaImporter() {
  // The importer is a temporary that lives for one run of the command, so its counters and choices
  // start afresh each time. The handler's integer argument is not used.
  SetInvArtImport(TInvArtImportSource::Proformas,
                  [](TBaseInvArtCDSFrame* editor, int) { TInvArtProformaImporter(editor).Execute(); });
}
