/*
 * Shows the saved reconciliation statements in three reports: a list of them, one statement's
 * summary, and one statement's voucher and statement lines. Running a report moves its parameters
 * between its dialog and its TReportParams object, and ApplyParams then turns them into where and
 * order texts on the dataset. Enter or a double click on a list row opens the other two by the
 * row's rc_Key. Columns that are not stored are filled in OnCalcFields: the summary's from sums
 * read beforehand with a separate query, the lines' from the row itself. The registration
 * functions at the end tie the frames to their form kinds and the list to its menu command.
 */
#include "treasury/reconciliation/ui/ReconList.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconListPrn.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

// The three report frames are named here without a factory, because RegisterReconListForms
// supplies their constructors, and TReconRangeDlg has none because its constructor needs the lines
// flag. The list's dialog and its content frame take no such arguments and are creatable.
VIVUR_DEFINE_CLASS(TReconListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TReconListCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TReconListContentFrame, TFrame, CreatableFactory<TReconListContentFrame>(),
                   [](TClassBuilder<TReconListContentFrame>&) {})
VIVUR_DEFINE_CLASS(TReconListDlg, TReportDlg, CreatableFactory<TReconListDlg>(), [](TClassBuilder<TReconListDlg>&) {})
VIVUR_DEFINE_CLASS(TReconBrfCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TReconBrfCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TReconRangeDlg, TReportDlg, nullptr, [](TClassBuilder<TReconRangeDlg>&) {})
VIVUR_DEFINE_CLASS(TReconTransListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TReconTransListCDSFrame>&) {})

const char* const SReconListDateOrder = "تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.";
const char* const SReconListNoBalRem = "هيچيك از انواع ذخيرهسازي علامتگذاري نشدهاند.";
const char* const SReconListNoBitNum = "هيچيك از انواع تصفيه علامتگذاري نشدهاند.";
const char* const SReconListNoCurr = "هيچيك از انواع وضعيت واحد پول (ارز) علامتگذاري نشدهاند.";
const char* const SReconListNoForm = "فرم گزارش انتخاب نشده است.";
const char* const SReconListNoDesc = "شرح صورت مغايرت در اين فرم نمايش احضار نشده است.";
// The "\r" marks are turned into line feeds by rlLines before the question is shown.
const char* const SReconListDeleteOne =
    "تاييد حذف صورت مغايرت تحت مكان نما.\r\rتوجه: اطلاعات حذف شده به هيچ وجه قابل بازگشت نخواهند بود.";
// DeleteStatements puts the number of marked rows in place of "%d" with a plain text replace, so
// the placeholder must stay spelled exactly so.
const char* const SReconListDeleteMarked =
    "تاييد حذف %d صورت مغايرت علامتگذاري شده.\r\rتوجه: اطلاعات حذف شده به هيچ وجه قابل بازگشت نخواهند بود.";

namespace {

QString rlu(const char* s) { return QString::fromUtf8(s); }
QString rlLines(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// For code that cannot go on without the application: it raises instead of handing back null, so
// callers use the reference unchecked.
TAccCltApp& rlApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the saved statements need the accounting application"));
  return *a;
}

// Unlike rlApp this answers 0 when the application or its settings are missing, since parameter
// objects call it from their constructors and must be constructible without them.
int rlFormNum(int kind) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetFormDefNum(kind) : 0;
}

// The key stored with the chosen item; -1 without a choice.
int rlComboKey(const TComboBox* combo) {
  // The item's object pointer carries the key itself as an integer, not an address, so it must not
  // be dereferenced.
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// Fills the combo with the form definitions of one kind and passes on the wanted one. With
// fixedForm, which the dialogs set from ReportCreated, the combo is disabled because the form
// cannot change once the report exists. The label may be null.
void rlFillForms(TComboBox* combo, TLabel* label, int kind, int wanted, bool fixedForm) {
  rlApp().FillFormDefCombo(kind, combo, wanted);
  combo->SetEnabled(!fixedForm);
  if (label)
    label->SetEnabled(!fixedForm);
}

// The row's key fields for the main window's questions.
bool rlAnswerKeys(TMessage& message, TDataSet* ds) {
  // True means the message was one of the two key questions, even when the answer is 0. The
  // caller's WndProc then must not pass it on to the base class.
  if (message.Msg != tmmAskAccKey && message.Msg != tmmAskDetKey)
    return false;
  const char* name = message.Msg == tmmAskAccKey ? "rc_AccKey" : "rc_DetKey";
  // A closed or empty dataset, a column absent from the form and a null key lead to the same
  // answer, 0.
  TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  message.Result = f && !f->IsNull() ? f->AsInteger() : 0;
  return true;
}

// The computed columns are read-only to the user: written here with the
// flag lifted.
void rlWrite(TField* f, const std::function<void()>& write) {
  // The former flag is put back by Back's destructor, so a write that raises does not leave the
  // column open to the user.
  const bool readOnly = f->ReadOnly;
  f->ReadOnly = false;
  struct Back {
    TField* f;
    bool r;
    ~Back() { f->ReadOnly = r; }
  } back{f, readOnly};
  write();
}
// A column the dataset does not have is skipped silently, so a form may leave out computed columns
// it does not show.
void rlSet(TDataSet* ds, const QString& name, Currency v) {
  if (TField* f = ds->FindField(name))
    rlWrite(f, [&] { f->SetAsCurrency(v); });
}
// Adds to what the column already holds, so the column has to be set first; CalcReconBrf zeroes
// its columns before it adds.
void rlAdd(TDataSet* ds, const QString& name, Currency v) {
  if (TField* f = ds->FindField(name))
    rlWrite(f, [&] { f->SetAsCurrency(f->AsCurrency() + v); });
}
// Leaves the column null, which is not the same as the zero rlSet would write.
void rlClear(TDataSet* ds, const QString& name) {
  if (TField* f = ds->FindField(name))
    rlWrite(f, [&] { f->Clear(); });
}

}  // namespace

// ---- parameters ----

void TReconRange::PrepareCaptions() {
  // A date whose day number is 0 is an open bound and gets the word for "beginning" or "end"
  // instead of a date. These captions are what rangeValue hands out, so they must be prepared
  // again after the range changes.
  StDateCaption = int(StDate) ? SolarDateText(StDate) : rlu("ابتدا");
  EndDateCaption = int(EndDate) ? SolarDateText(EndDate) : rlu("انتها");
}

// Both bounds are inclusive and compared by whole days, and a bound of 0 does not limit. With
// StDate 0 and EndDate 45000, a date of 45000.75 is cut to 45000 and is held, while 45001 is not.
bool TReconRange::Holds(TDateTime date) const {
  return (int(StDate) == 0 || int(StDate) <= int(date)) && (int(EndDate) == 0 || int(EndDate) >= int(date));
}

// The detail definition is null for a report without nested lines. Sort is created with holder_ as
// its owner, so freeing holder_ in the destructor frees Sort too.
TReconReportParams::TReconReportParams(TDataDef* dataDef, int kind, TDataSetDef* detailDSD)
    : TReportParams(dataDef, kind, 0, false, detailDSD) {
  holder_ = Create<TComponent>(nullptr);
  Sort = Create<TSortDef>(holder_);
  ZfdNum = rlFormNum(kind);
}

TReconReportParams::~TReconReportParams() {
  if (holder_)
    holder_->Free();
}

// Copies what the three parameter classes have in common. Sort is copied by content, not by
// pointer, since its owner is the other object's holder_ and would take it along when freed.
void TReconReportParams::assignShared(const TReconReportParams& s) {
  Range = s.Range;
  SortCaption = s.SortCaption;
  Sort->Assign(s.Sort);
  ZfdNum = s.ZfdNum;
}

// Answers contents 1 and 2, the range's captions. On false the value is untouched, and the derived
// class goes on to its own numbers.
bool TReconReportParams::rangeValue(int contentId, QVariant& value) const {
  if (contentId == 1)
    value = Range.StDateCaption;
  else if (contentId == 2)
    value = Range.EndDateCaption;
  else
    return false;
  return true;
}

TReconListParams::TReconListParams() : TReconReportParams(RequireReconDD().dd_ReconList, ReconListKind, nullptr) {}

void TReconListParams::Assign(const TReconListParams& s) {
  assignShared(s);
  AccCode = s.AccCode;
  DetCode = s.DetCode;
  BitNumsMask = s.BitNumsMask;
  BalRemsMask = s.BalRemsMask;
  CurrUnits = s.CurrUnits;
}

// Builds the list's filter from the conditions that really narrow it; with nothing narrowed the
// text is empty and the list is unfiltered.
QString TReconListParams::WhereText() const {
  QString where;
  // The prefixes as quoted prefix tests, each "%", "_" and "\" itself.
  if (!AccCode.isEmpty())
    TOrvaVQParams::AddAndCondition(where, TVivURParams::SqlLikePrefix(QStringLiteral("acc_Code"), AccCode));
  if (!DetCode.isEmpty())
    TOrvaVQParams::AddAndCondition(where, TVivURParams::SqlLikePrefix(QStringLiteral("det_Code"), DetCode));
  // Stored dates, whatever calendar the user's dates show in.
  if (int(Range.StDate))
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("rc_Date >= ") + TVivURParams::SqlDate(Range.StDate));
  if (int(Range.EndDate))
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("rc_Date <= ") + TVivURParams::SqlDate(Range.EndDate));
  // Bit n of the mask stands for rc_BitNum = n, and 255 has all eight bits, so no condition is
  // needed. Mask 5 (bits 0 and 2) keeps rc_BitNum 2, as 4 & 5 = 4, and drops rc_BitNum 1, as 2 & 5
  // = 0.
  if (BitNumsMask != 255)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("Power(2, rc_BitNum) & %1 <> 0").arg(BitNumsMask));
  // The same test for rc_BalRem, whose values 0 to 2 give the full mask 7.
  if (BalRemsMask != 7)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("Power(2, rc_BalRem) & %1 <> 0").arg(BalRemsMask));
  QString currs;
  // Unit 0 is the main currency, which is stored as null and so needs its own test. Units {0, 3}
  // give "(rc_CurrUnit is null) OR (rc_CurrUnit = 3)". An empty list adds no condition and
  // therefore does not filter by currency.
  for (int unit : CurrUnits) {
    const QString one =
        unit == 0 ? QStringLiteral("(rc_CurrUnit is null)") : QStringLiteral("(rc_CurrUnit = %1)").arg(unit);
    currs += (currs.isEmpty() ? QString() : QStringLiteral(" OR ")) + one;
  }
  if (!currs.isEmpty())
    TOrvaVQParams::AddAndCondition(where, currs);
  return where;
}

// The user's sort is the first list and the fixed keys the second, so rows have a defined order
// when no sort was chosen.
QString TReconListParams::OrderText(TDataSetDef* dsd) const {
  return MergeOrderByLists(Sort->AsOrderStr(dsd, false, false),
                           QStringLiteral("rc_BitNum, acc_Code, det_Code, rc_Date"));
}

// Content 3 is the sort caption here; a number not known leaves the value as it came.
void TReconListParams::GetVirtualValue(int contentId, QVariant& value) const {
  if (!rangeValue(contentId, value) && contentId == 3)
    value = SortCaption;
}

TReconBrfParams::TReconBrfParams() : TReconReportParams(RequireReconDD().dd_ReconBrf, ReconBrfKind, nullptr) {}

void TReconBrfParams::Assign(const TReconBrfParams& s) {
  assignShared(s);
  ReconKey = s.ReconKey;
}

// The result is dropped on purpose: the summary has no contents beyond the range's two.
void TReconBrfParams::GetVirtualValue(int contentId, QVariant& value) const { rangeValue(contentId, value); }

// The one report of the three with nested lines, hence the detail definition passed to the base.
TReconTransListParams::TReconTransListParams()
    : TReconReportParams(RequireReconDD().dd_ReconRep, ReconTransListKind, RequireReconDD().dsd_ReconTransList) {}

void TReconTransListParams::Assign(const TReconTransListParams& s) {
  assignShared(s);
  ReconKey = s.ReconKey;
  Appearance = s.Appearance;
  MoneyKind = s.MoneyKind;
  AppearanceCaption = s.AppearanceCaption;
}

// Filters the nested lines. Appearance 0 takes both sorts of line, 1 the voucher lines and 2 the
// statement lines; MoneyKind 0 takes both sides, 1 debits and 2 credits. The numbers are the item
// positions of the combos in TReconRangeDlg. A line with amount zero passes only with MoneyKind 0.
QString TReconTransListParams::DetailWhere() const {
  QString where;
  if (Appearance == 1)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("rtr_IsExt = 0"));
  else if (Appearance == 2)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("rtr_IsExt = 1"));
  if (MoneyKind == 1)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("rtr_Amount > 0"));
  else if (MoneyKind == 2)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("rtr_Amount < 0"));
  return where;
}

QString TReconTransListParams::DetailOrder(TDataSetDef* dsd) const {
  return MergeOrderByLists(Sort->AsOrderStr(dsd, false, false),
                           QStringLiteral("rtr_IsExt, rtr_Date, rtr_Num, rtr_RefNum"));
}

// The numbering differs from the list's: 3 is the appearance caption here, and the sort caption
// moves to 4.
void TReconTransListParams::GetVirtualValue(int contentId, QVariant& value) const {
  if (rangeValue(contentId, value))
    return;
  if (contentId == 3)
    value = AppearanceCaption;
  else if (contentId == 4)
    value = SortCaption;
}

// ---- the summary's and the lines' sums ----

std::vector<TReconBrfSum> ReadReconBrfSums(int reconKey, const TReconRange& range) {
  // The range as a flag per group: the dates as parameters.
  QStringList conds;
  // Collects the dates in the order their question marks appear in the flag.
  QVariantList values;
  if (int(range.StDate)) {
    conds << QStringLiteral("(rtr_Date >= ?)");
    // Stored as a double on purpose: the type is what later tells a date parameter from the
    // integer key.
    values << double(int(range.StDate));
  }
  if (int(range.EndDate)) {
    conds << QStringLiteral("(rtr_Date <= ?)");
    values << double(int(range.EndDate));
  }
  // Without bounds the flag is the constant 1, so the whole statement counts as in range. A line
  // with a null date fails the comparison and falls to 0 once a bound is set.
  const QString flag =
      conds.isEmpty() ? QStringLiteral("1")
                      : QStringLiteral("(case when %1 then 1 else 0 end)").arg(conds.join(QStringLiteral(" AND ")));
  // This dataset belongs to the application, so it is closed and its parameters are cleared before
  // it takes on this query.
  TOrvaCDS* ds = rlApp().ReqCDS();
  ds->Close();
  ds->Params().Clear();
  const QStringList amounts = ds->AmountColumns;
  // Closes the dataset and puts its amount columns back on every way out, including a query that
  // raises, so the next user finds them unchanged.
  struct CloseReq {
    TOrvaCDS* d;
    QStringList amounts;
    ~CloseReq() {
      d->Close();
      d->AmountColumns = amounts;
    }
  } closeReq{ds, amounts};
  // The sums are declared amounts: they arrive at their scale everywhere.
  ds->AmountColumns = QStringList{QStringLiteral("SumDeb"), QStringLiteral("SumCre")};
  // The flag once, in a derived table the groups are taken over.
  const QString sql = QStringLiteral(
                          "x.rtr_IsExt, sum(case when x.rtr_Amount > 0 then x.rtr_Amount else 0 end) as SumDeb, "
                          "sum(case when x.rtr_Amount < 0 then -x.rtr_Amount else 0 end) as SumCre, x.InRange from "
                          "(select rtr_IsExt, rtr_Amount, %1 as InRange from _ReconTranses where rtr_ReconKey = ?) x "
                          "group by x.rtr_IsExt, x.InRange")
                          .arg(flag);
  // The flag's dates, then the key.
  QVariantList ordered = values;
  // The parameters are matched to the question marks by position. The flag stands in the inner
  // select list, before the where clause, so the key must come last: with both dates P1 and P2 are
  // the dates and P3 the key, without dates the key is P1.
  ordered << reconKey;
  for (int i = 0; i < ordered.size(); ++i) {
    const QVariant& v = ordered[i];
    TParam& p =
        ds->Params().CreateParam(v.typeId() == QMetaType::Double ? TFieldType::ftDateTime : TFieldType::ftInteger,
                                 QStringLiteral("P%1").arg(i + 1));
    p.Value = v;
  }
  // The text starts at the column list, without the word "select", like the currency units query
  // further down.
  ds->CommandText = sql;
  ds->Open();
  std::vector<TReconBrfSum> out;
  // A combination of line sort and range flag that has no lines brings no row at all, so the
  // receiver cannot count on finding all four. SumCre is already turned positive by the query.
  for (ds->First(); !ds->Eof(); ds->Next())
    out.push_back({ds->Fields()[0]->AsBoolean(), ds->FieldByName(QStringLiteral("InRange"))->AsInteger() == 1,
                   ds->FieldByName(QStringLiteral("SumDeb"))->AsCurrency(),
                   ds->FieldByName(QStringLiteral("SumCre"))->AsCurrency()});
  return out;
}

// Fills the summary row from the grouped sums. Each base column comes three times: without a tail
// for the whole statement, with "1" for the lines in the range and with "2" for those outside it.
// They start from zero because groups may be missing and because rlAdd accumulates on every
// recalculation.
void CalcReconBrf(TDataSet* master, const std::vector<TReconBrfSum>& sums) {
  for (const char* base : {"rc_TransDeb", "rc_TransCre", "rc_ExtTransDeb", "rc_ExtTransCre", "rc_TransDebRem",
                           "rc_TransCreRem", "rc_ExtTransDebRem", "rc_ExtTransCreRem"})
    for (const char* tail : {"", "1", "2"})
      rlSet(master, QString::fromLatin1(base) + QLatin1String(tail), Currency());
  // The computed balance starts from the stored rc_Rem, or from zero when the column is absent.
  TField* remField = master->FindField(QStringLiteral("rc_Rem"));
  const Currency rem = remField ? remField->AsCurrency() : Currency();
  // The debit and the credit form of the balance are negatives of each other, and each step of the
  // loop below adds opposite amounts to keep them so.
  rlSet(master, QStringLiteral("rc_ExtTransDebRemCalced"), rem);
  rlSet(master, QStringLiteral("rc_ExtTransCreRemCalced"), -rem);
  TField* kind = master->FindField(QStringLiteral("rc_BalRem"));
  // Kind 2 is the statement made from reversed amounts. It turns the sign of the statement lines'
  // share and leaves the voucher lines' share alone.
  const bool reversed = kind && kind->AsInteger() == 2;
  // Take rc_Rem 1000, voucher lines with debit 300 and credit 100, statement lines with debit 50
  // and credit 20. The debit balance is 1000 + (100 - 300) + (50 - 20) = 830 and the credit
  // balance -830; reversed, the last term is -30 and the debit balance 770. Groups outside the
  // range enter the balance as well.
  for (const TReconBrfSum& s : sums) {
    const Currency d = s.Deb, c = s.Cre;
    const QString tail = s.InRange ? QStringLiteral("1") : QStringLiteral("2");
    const QString name = s.IsExt ? QStringLiteral("rc_ExtTrans") : QStringLiteral("rc_Trans");
    if (s.IsExt) {
      rlAdd(master, QStringLiteral("rc_ExtTransDebRemCalced"), reversed ? c - d : d - c);
      rlAdd(master, QStringLiteral("rc_ExtTransCreRemCalced"), reversed ? d - c : c - d);
    } else {
      rlAdd(master, QStringLiteral("rc_ExtTransDebRemCalced"), c - d);
      rlAdd(master, QStringLiteral("rc_ExtTransCreRemCalced"), d - c);
    }
    // Adds the group to the total and to its own range part, so the total stays the sum of parts 1
    // and 2. Debit 300 and credit 100 in the range give rc_TransDeb and rc_TransDeb1 300 each,
    // DebRem 200 and CreRem -200.
    for (const QString& t : {QString(), tail}) {
      rlAdd(master, name + QStringLiteral("Deb") + t, d);
      rlAdd(master, name + QStringLiteral("Cre") + t, c);
      rlAdd(master, name + QStringLiteral("DebRem") + t, d - c);
      rlAdd(master, name + QStringLiteral("CreRem") + t, c - d);
    }
  }
}

// Fills the computed columns of one nested line from its amount and date. Without either field it
// leaves the row alone, which is why ApplyParams of the lines' frame asks for both.
void CalcReconTransRow(TDataSet* lines, const TReconRange& range) {
  TField* amount = lines->FindField(QStringLiteral("rtr_Amount"));
  TField* date = lines->FindField(QStringLiteral("rtr_Date"));
  if (!amount || !date)
    return;
  const Currency a = amount->AsCurrency();
  // The sign chooses the side and both sides are written as positive numbers: -250 gives debit 0
  // and credit 250, while a zero amount gives zero on both.
  const Currency deb = a > Currency() ? a : Currency(), cre = a > Currency() ? Currency() : -a;
  rlSet(lines, QStringLiteral("rtr_Deb"), deb);
  rlSet(lines, QStringLiteral("rtr_Cre"), cre);
  rlSet(lines, QStringLiteral("rtr_AmountNeg"), -a);
  const bool in = range.Holds(date->AsDateTime());
  // A line in the range fills the columns ending in "1", one outside it those ending in "2".
  const QString set = in ? QStringLiteral("1") : QStringLiteral("2");
  const QString other = in ? QStringLiteral("2") : QStringLiteral("1");
  rlSet(lines, QStringLiteral("rtr_Deb") + set, deb);
  rlSet(lines, QStringLiteral("rtr_Cre") + set, cre);
  rlSet(lines, QStringLiteral("rtr_Amount") + set, a);
  rlSet(lines, QStringLiteral("rtr_AmountNeg") + set, -a);
  // The columns of the other range part are emptied rather than set to zero, so the line shows an
  // amount under one part only.
  for (const char* n : {"rtr_Deb", "rtr_Cre", "rtr_Amount", "rtr_AmountNeg"})
    rlClear(lines, QString::fromLatin1(n) + other);
}

// ---- the list ----

TReconListCDSFrame::TReconListCDSFrame() : TReportCDSFrame(std::make_unique<TReconListParams>()) {}

// Turns the general report frame into the statements' list: unused buttons hidden, the delete and
// edit buttons given their own actions, and the two opening commands added.
void TReconListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // The rest asks the application for rights, and rlApp would raise without one, so a design
  // instance stops here.
  if (DesignInstance)
    return;
  SetCaption(rlu("صورت مغايرتهاي ذخيره شده"));
  for (TToolButton* b : {btn_Jump, btn_Insert, btn_GridEdit, btn_CancelUpdates, btn_ApplyUpdates, btn_Options,
                         btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  // Deciding whether the buttons show is separate from the right to delete, which DeleteStatements
  // checks again by its own facility.
  const bool full = rlApp().HasAnyFullSW();
  if (btn_Delete) {
    btn_Delete->SetVisible(full);
    btn_Delete->OnClick = [this](TObject*) { DeleteStatements(); };
  }
  if (btn_EditByDlg) {
    btn_EditByDlg->SetVisible(full);
    btn_EditByDlg->SetHint(rlu("اصلاح شرح صورت مغايرت تحت مكان نما"));
    btn_EditByDlg->OnClick = [this](TObject*) { EditDesc(); };
  }
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  // CurrentKey is 0 when there is no row, so on an empty list the command does nothing.
  auto brief = [this] {
    if (CurrentKey() > 0)
      ShowReconBrf(CurrentKey());
  };
  auto lines = [this] {
    if (CurrentKey() > 0)
      ShowReconTransList(CurrentKey());
  };
  mi_ReconBrf =
      reconui::AddItem(this, menu_Display, nullptr, "mi_ReconBrf", rlu("ملاحظه خلاصه صورت مغايرت"), "Enter", brief);
  mi_ReconTransList = reconui::AddItem(this, menu_Display, nullptr, "mi_ReconTransList",
                                       rlu("ملاحظه ريز رخدادها و سطرها"), "Ctrl+Enter", lines);
  // The button itself opens the summary, and its drop-down offers both the summary and the lines.
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(rlu("ملاحظه خلاصه صورت مغايرت"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(menu_Display);
    btn_View->OnClick = [brief](TObject*) { brief(); };
  }
  if (TZfdDBGrid* g = GetMstGrid()) {
    // Lets the user mark several rows, which DeleteStatements then removes together.
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    g->OnDblClick = [brief](TObject*) { brief(); };
  }
  UpdateDeleteHint();
}

// Carries the parameters over to the dataset's definition. The captions are refreshed first, as
// GetVirtualValue later hands them out.
void TReconListCDSFrame::ApplyParams() {
  TReconListParams& p = ListParams();
  TDataSetDef* dsd = MainDSD ? MainDSD : DynCDS->GetDataSetDef();
  p.Range.PrepareCaptions();
  p.SortCaption = p.Sort->AsCaptionStr(dsd);
  // Needed even when the chosen form does not show them: rc_Key opens the other two reports, and
  // the account keys answer the main window through rlAnswerKeys.
  for (const char* n : {"rc_Key", "rc_AccKey", "rc_DetKey"})
    dsd->UseFieldByName(QString::fromLatin1(n), true);
  DynCDS->SetWhereStr(p.WhereText());
  DynCDS->SetOrderByStr(p.OrderText(dsd));
  TReconDD_DM::FillClearingKindNames(dsd, rlApp());
}

TReportDlg* TReconListCDSFrame::CreateReportDlg() { return Create<TReconListDlg>(nullptr); }

// Gives 0 for a closed or empty list, which the callers take as "no statement".
int TReconListCDSFrame::CurrentKey() const {
  TField* f = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FindField(QStringLiteral("rc_Key")) : nullptr;
  return f ? f->AsInteger() : 0;
}

// Returns a copy of the grid's marks without those whose row is gone, so the hint, the question
// and the deletion count the same rows. The const_cast is there because GetMstGrid is not const.
std::vector<TBookmark> TReconListCDSFrame::marked() const {
  std::vector<TBookmark> out;
  TZfdDBGrid* g = const_cast<TReconListCDSFrame*>(this)->GetMstGrid();
  if (!g)
    return out;
  for (int i = 0; i < g->SelectedRows()->Count(); ++i)
    if (DynCDS->BookmarkValid(g->SelectedRows()->Items(i)))
      out.push_back(g->SelectedRows()->Items(i));
  return out;
}

void TReconListCDSFrame::UpdateDeleteHint() {
  if (!btn_Delete)
    return;
  const size_t n = marked().size();
  const QString hint = n ? rlu("حذف %1 صورت مغايرت علامتگذاري شده").arg(n) : rlu("حذف صورت مغايرت تحت مكان نما");
  btn_Delete->SetHint(hint + QStringLiteral(" (Ctrl+Del)"));
}

// Deletes the marked statements, or the current one when none is marked, after a question. The
// deletions gather in the change log and are sent together at the end.
void TReconListCDSFrame::DeleteStatements() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // Raises before the question, so a user without the right is not asked to confirm.
  rlApp().RequireRight(ReconDeleteFacility);
  // Taken once: the count in the question and the loop below work from the same copy, whatever
  // happens to the grid's selection meanwhile.
  const std::vector<TBookmark> rows = marked();
  const QString question =
      rows.empty() ? rlLines(rlu(SReconListDeleteOne))
                   : rlLines(rlu(SReconListDeleteMarked)).replace(QStringLiteral("%d"), QString::number(rows.size()));
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Every row in one apply: a refusal leaves them all.
  const bool autoApply = DynCDS->AutoApply;
  DynCDS->AutoApply = false;
  // The automatic apply returns to its former setting on success and on failure alike.
  struct Restore {
    TOrvaCDS* d;
    bool a;
    ~Restore() { d->AutoApply = a; }
  } restore{DynCDS.get(), autoApply};
  try {
    if (rows.empty()) {
      DynCDS->Delete();
    } else {
      DynCDS->DisableControls();
      // The controls come back when this block ends, before the apply, and also if a deletion
      // raises.
      struct Enable {
        TOrvaCDS* d;
        ~Enable() { d->EnableControls(); }
      } enable{DynCDS.get()};
      for (const TBookmark& b : rows) {
        DynCDS->GotoBookmark(b);
        DynCDS->Delete();
      }
    }
    // The argument 0 tolerates no errors. A positive result is the number of refused rows and is
    // raised here so that it takes the same way back as an exception.
    if (DynCDS->ApplyUpdates(0) > 0)
      throw Exception(rlu("خطا در حذف صورت مغايرت"));
  } catch (...) {
    // Drops the whole change log, which brings the deleted rows back into the list.
    DynCDS->CancelUpdates();
    throw;
  }
  // The marks point at rows that no longer exist, so they go before the hint is worked out again.
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
  UpdateDeleteHint();
}

// Edits the description of the current statement in an input dialog; cancelling leaves the row
// untouched.
void TReconListCDSFrame::EditDesc() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // The column is there only if the form in use contains it, hence the message instead of an edit.
  TField* f = DynCDS->FindField(QStringLiteral("rc_Desc"));
  if (!f)
    throw Exception(rlu(SReconListNoDesc));
  QString text = f->AsString();
  if (!InputQueryDlg(rlu("اصلاح شرح صورت مغايرت"), rlu("شرح صورت مغايرت"), text))
    return;
  try {
    DynCDS->Edit();
    // An empty text is stored as null, not as an empty string.
    if (text.isEmpty())
      f->Clear();
    else
      f->SetAsString(text);
    DynCDS->Post();
  } catch (...) {
    // Cancel ends an edit that is still open, and CancelUpdates removes a row that was posted to
    // the change log but could not be stored.
    DynCDS->Cancel();
    DynCDS->CancelUpdates();
    throw;
  }
}

void TReconListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Enter opens the summary and Ctrl+Enter the lines. With Shift or Alt the key goes on to the
  // base class.
  if (key == 13 && !(shift & ((1u << ssShift) | (1u << ssAlt)))) {
    if (shift & (1u << ssCtrl))
      mi_ReconTransList->Click();
    else
      mi_ReconBrf->Click();
    // Marks the key as used, so it is not handled a second time.
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
  // Comes after the base class, since the key may have marked or unmarked a row.
  UpdateDeleteHint();
}

void TReconListCDSFrame::WndProc(TMessage& message) {
  if (!rlAnswerKeys(message, DynCDS.get()))
    TReportCDSFrame::WndProc(message);
}

// ---- the list's dialog ----

void TReconListContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, 460, 420);
  // Positions are counted leftward from this right edge, as the dialog reads from right to left:
  // captions end at it and the fields stand to their left.
  const int right = 450;
  auto cap = [this, right](const char* name, const char* text, int top) {
    auto* l = PlaceCaptioned<TLabel>(this, this, name, text, right - 110, top + 2, 110);
    l->SetAlignment(taRightJustify);
    return l;
  };
  cap("lbl_AccCode", "كد حساب", 8);
  edt_AccCode = PlaceControl<TEdit>(this, this, "edt_AccCode", right - 290, 8, 170, 24);
  auto* accBtn = PlaceControl<TButton>(this, this, "btn_AccCode", right - 318, 8, 26, 24);
  accBtn->SetCaption(QStringLiteral("..."));
  accBtn->SetHint(rlu("انتخاب حساب"));
  // The field changes only when the selection is confirmed. The key is not kept, because the
  // filter works with the code as a prefix.
  accBtn->OnClick = [this](TObject*) {
    QString code = edt_AccCode->GetText();
    int key = 0;
    if (SelectAcc(0, 0, code, key))
      edt_AccCode->SetText(code);
  };
  cap("lbl_DetCode", "كد تفصيلي", 40);
  edt_DetCode = PlaceControl<TEdit>(this, this, "edt_DetCode", right - 290, 40, 170, 24);
  auto* detBtn = PlaceControl<TButton>(this, this, "btn_DetCode", right - 318, 40, 26, 24);
  detBtn->SetCaption(QStringLiteral("..."));
  detBtn->SetHint(rlu("انتخاب تفصيلي"));
  detBtn->OnClick = [this](TObject*) {
    QString code = edt_DetCode->GetText();
    int key = 0;
    if (SelectDet(0, 0, code, key))
      edt_DetCode->SetText(code);
  };
  cap("lbl_StDate", "محدوده تاريخ از", 72);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", right - 220, 72, 100, 24);
  PlaceCaptioned<TLabel>(this, this, "lbl_EndDate", "تا", right - 250, 74, 24);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", right - 360, 72, 100, 24);
  cap("lbl_BitNums", "انواع تصفيه", 108);
  clb_BitNums = PlaceControl<TCheckListBox>(this, this, "clb_BitNums", right - 330, 108, 210, 80);
  // The position matters, not the text: the item at position i is bit i of BitNumsMask, so the one
  // labelled 1 stands for rc_BitNum 0.
  for (int i = 1; i <= 8; ++i)
    clb_BitNums->Items()->Add(rlu("تصفيه %1").arg(i));
  cap("lbl_BalRems", "انواع ذخيره سازي", 196);
  clb_BalRems = PlaceControl<TCheckListBox>(this, this, "clb_BalRems", right - 330, 196, 210, 60);
  // Listed in the order of rc_BalRem's values 0, 1 and 2; a change of order here would change the
  // meaning of BalRemsMask.
  for (const char* s : {"حاصل عمليات تصفيه", "صورت مغايرت", "صورت مغايرت از معكوس مبالغ"})
    clb_BalRems->Items()->Add(rlu(s));
  cap("lbl_CurrState", "وضعيت واحد پول (ارز)", 264);
  // Stays empty until ParamsToControls, which reads the currency units from the database.
  clb_CurrState = PlaceControl<TCheckListBox>(this, this, "clb_CurrState", right - 330, 264, 210, 80);
  cap("lbl_Zfd", "فرم گزارش ", 356);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", right - 330, 356, 210, 24);
  cb_Zfd->SetStyle(csDropDownList);
}

void TReconListContentFrame::ParamsToControls(const TReconListParams& p, bool fixedForm) {
  edt_AccCode->SetText(p.AccCode);
  edt_DetCode->SetText(p.DetCode);
  edt_StDate->SetDate(p.Range.StDate);
  edt_EndDate->SetDate(p.Range.EndDate);
  // Mask 5 ticks the first and the third item; ControlsToParams builds the mask back the same way.
  for (int i = 0; i < 8; ++i)
    clb_BitNums->SetChecked(i, (p.BitNumsMask >> i) & 1);
  for (int i = 0; i < 3; ++i)
    clb_BalRems->SetChecked(i, (p.BalRemsMask >> i) & 1);
  TAccCltApp& a = rlApp();
  clb_CurrState->Items()->Clear();
  // Holds the unit number of each row of the currency list by position, so it is cleared and
  // filled in step with the list's items.
  currUnits_.clear();
  int frac = 0, code = 0;
  QString abbrev, name;
  a.GetMainCurrInf(frac, abbrev, name, code);
  clb_CurrState->Items()->Add(rlu("واحد پول (ارز) اصلي سيستم (%1)").arg(name));
  // Number 0 marks the main currency in the first row, the value WhereText turns into the null
  // test.
  currUnits_.push_back(0);
  // Every currency unit by name in code order.
  TOrvaCDS* units = a.ReqCDS();
  units->Close();
  units->Params().Clear();
  units->CommandText = QStringLiteral("cu_Num, cu_Name from _CurrUnits order by cu_Code");
  units->Open();
  for (units->First(); !units->Eof(); units->Next()) {
    clb_CurrState->Items()->Add(units->Fields()[1]->AsString());
    currUnits_.push_back(units->Fields()[0]->AsInteger());
  }
  units->Close();
  for (size_t i = 0; i < currUnits_.size(); ++i)
    clb_CurrState->SetChecked(int(i),
                              std::find(p.CurrUnits.begin(), p.CurrUnits.end(), currUnits_[i]) != p.CurrUnits.end());
  rlFillForms(cb_Zfd, nullptr, ReconListKind, p.ZfdNum, fixedForm);
}

// Checks the input and also completes it: the codes are written back into their fields, so this
// has to run before ControlsToParams reads them.
void TReconListContentFrame::CheckParams() {
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  // An end date of 0 is open and passes with any start. The same day for both passes too.
  if (int(end) && int(end) < int(st))
    throw Exception(rlu(SReconListDateOrder));
  auto any = [](TCheckListBox* b) {
    for (int i = 0; i < b->Items()->Count(); ++i)
      if (b->Checked(i))
        return true;
    return false;
  };
  // With no item ticked the mask would be 0, and the condition in WhereText could not hold for any
  // row.
  if (!any(clb_BalRems))
    throw Exception(rlu(SReconListNoBalRem));
  if (!any(clb_BitNums))
    throw Exception(rlu(SReconListNoBitNum));
  // Needed because an empty currency list would work the other way round: WhereText would leave
  // the condition out and show every currency.
  if (!any(clb_CurrState))
    throw Exception(rlu(SReconListNoCurr));
  if (cb_Zfd->ItemIndex() < 0)
    throw Exception(rlu(SReconListNoForm));
  // An empty code means no restriction and is not looked up. Otherwise the code is resolved, and
  // the field takes the text that comes back.
  if (!edt_AccCode->GetText().trimmed().isEmpty()) {
    int key = 0, level = 0;
    QString code = edt_AccCode->GetText().trimmed();
    TSelectAccByTreeDlg::ResolveAccCodeInCombo(nullptr, key, code, level);
    edt_AccCode->SetText(code);
  }
  if (!edt_DetCode->GetText().trimmed().isEmpty()) {
    int key = 0, level = 0;
    QString code = edt_DetCode->GetText().trimmed();
    TSelectDetByTreeDlg::ResolveDetCodeInCombo(nullptr, key, code, level);
    edt_DetCode->SetText(code);
  }
}

// Rebuilds the masks and the currency list from zero, so an item unticked since the last run
// disappears from them.
void TReconListContentFrame::ControlsToParams(TReconListParams& p, bool fixedForm) const {
  p.AccCode = edt_AccCode->GetText().trimmed();
  p.DetCode = edt_DetCode->GetText().trimmed();
  p.Range.StDate = edt_StDate->GetDate();
  p.Range.EndDate = edt_EndDate->GetDate();
  p.BitNumsMask = 0;
  for (int i = 0; i < 8; ++i)
    if (clb_BitNums->Checked(i))
      p.BitNumsMask |= 1 << i;
  p.BalRemsMask = 0;
  for (int i = 0; i < 3; ++i)
    if (clb_BalRems->Checked(i))
      p.BalRemsMask |= 1 << i;
  p.CurrUnits.clear();
  // Position i is looked up in currUnits_, since the list box itself shows nothing but names.
  for (size_t i = 0; i < currUnits_.size(); ++i)
    if (clb_CurrState->Checked(int(i)))
      p.CurrUnits.push_back(currUnits_[i]);
  // The form stays as it was once the report exists. Without a choice rlComboKey gives -1, which
  // is stored as 0.
  if (!fixedForm)
    p.ZfdNum = std::max(0, rlComboKey(cb_Zfd));
}

void TReconListDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(rlu("صورت مغايرتهاي ذخيره شده"));
  SetClientWidth(480);
  SetClientHeight(510);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 468, 452);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TReconListContentFrame>(this, ts_Content, "ContentFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Order, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TReconListDlg::CheckParams() { ContentFrame->CheckParams(); }

// The cast relies on this dialog being created by TReconListCDSFrame::CreateReportDlg for that
// same frame.
void TReconListDlg::ParamsToControls(TComponent* reportFrame) {
  TReconListParams& p = static_cast<TReconListCDSFrame*>(reportFrame)->ListParams();
  ContentFrame->ParamsToControls(p, ReportCreated);
  SortFrame->LoadFields(p.Sort, RequireReconDD().dsd_ReconList, true, false);
}

void TReconListDlg::ControlsToParams(TComponent* reportFrame) {
  TReconListParams& p = static_cast<TReconListCDSFrame*>(reportFrame)->ListParams();
  ContentFrame->ControlsToParams(p, ReportCreated);
  p.Sort->SetSortList(SortFrame->GetSortList(), RequireReconDD().dsd_ReconList);
}

// ---- the summary and the lines ----

TReconRangeDlg::TReconRangeDlg(TComponent* owner, bool lines) : TReportDlg(owner), lines_(lines) {}

// Builds one dialog for two reports. For the lines it is taller and gets the two filter combos and
// the sort page; for the summary those members are not created.
void TReconRangeDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(rlu("خلاصه صورت مغايرت"));
  SetClientWidth(420);
  SetClientHeight(lines_ ? 300 : 200);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 408, lines_ ? 242 : 142);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  const int right = 396;
  PlaceCaptioned<TLabel>(ts_Content, ts_Content, "lbl_StDate", "محدوده تاريخ از", right - 100, 12, 100);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, ts_Content, "edt_StDate", right - 200, 10, 96, 24);
  PlaceCaptioned<TLabel>(ts_Content, ts_Content, "lbl_EndDate", "تا", right - 226, 12, 22);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, ts_Content, "edt_EndDate", right - 326, 10, 96, 24);
  PlaceCaptioned<TLabel>(ts_Content, ts_Content, "lbl_Zfd", "فرم گزارش ", right - 100, 46, 100);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", right - 326, 44, 222, 24);
  cb_Zfd->SetStyle(csDropDownList);
  if (lines_) {
    PlaceCaptioned<TLabel>(ts_Content, ts_Content, "lbl_AppCtrl", "نحوه ظهور", right - 100, 80, 100);
    cb_AppCtrl = PlaceControl<TComboBox>(this, ts_Content, "cb_AppCtrl", right - 326, 78, 222, 24);
    cb_AppCtrl->SetStyle(csDropDownList);
    // The positions are the values of Appearance that DetailWhere tests.
    for (const char* s : {"رخدادها و سطرهاي صورتحسابها", "رخدادهاي تصفيه نشده", "سطرهاي صورتحسابها"})
      cb_AppCtrl->Items()->Add(rlu(s));
    cb_MoneyKindCtrl = PlaceControl<TComboBox>(this, ts_Content, "cb_MoneyKindCtrl", right - 326, 112, 222, 24);
    cb_MoneyKindCtrl->SetStyle(csDropDownList);
    // The positions are the values of MoneyKind: both sides, debit, credit.
    for (const char* s : {"بدهكار و بستانكار", "بدهكار", "بستانكار"})
      cb_MoneyKindCtrl->Items()->Add(rlu(s));
    ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
    SortFrame = FillPage<TSortOrderFrame>(this, ts_Order, "SortFrame");
  }
  PageCtrl->SetActivePage(ts_Content);
}

// The same rule for the dates as in the list's dialog, where an end date of 0 is open. The form
// must be chosen.
void TReconRangeDlg::CheckParams() {
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  if (int(end) && int(end) < int(st))
    throw Exception(rlu(SReconListDateOrder));
  if (cb_Zfd->ItemIndex() < 0)
    throw Exception(rlu(SReconListNoForm));
}

void TReconRangeDlg::ParamsToControls(TComponent* reportFrame) {
  auto* frame = static_cast<TReportCDSFrame*>(reportFrame);
  // Both reports keep their parameters in a class derived from TReconReportParams, so the range is
  // reached without knowing which report it is.
  TReconRange* range = &static_cast<TReconReportParams&>(*frame->Params).Range;
  // Null for the summary. The combos and the sort page used under it exist only if lines_ was
  // true, so the flag given in each CreateReportDlg must match the frame's class.
  auto* l = dynamic_cast<TReconTransListCDSFrame*>(frame);
  edt_StDate->SetDate(range->StDate);
  edt_EndDate->SetDate(range->EndDate);
  rlFillForms(cb_Zfd, nullptr, frame->Params->FormIndex, frame->Params->ZfdNum, ReportCreated);
  if (l) {
    cb_AppCtrl->SetItemIndex(l->ListParams().Appearance);
    cb_MoneyKindCtrl->SetItemIndex(l->ListParams().MoneyKind);
    SortFrame->LoadFields(l->ListParams().Sort, RequireReconDD().dsd_ReconTransList, true, false);
  }
}

void TReconRangeDlg::ControlsToParams(TComponent* reportFrame) {
  auto* frame = static_cast<TReportCDSFrame*>(reportFrame);
  TReconRange* range = &static_cast<TReconReportParams&>(*frame->Params).Range;
  auto* l = dynamic_cast<TReconTransListCDSFrame*>(frame);
  range->StDate = edt_StDate->GetDate();
  range->EndDate = edt_EndDate->GetDate();
  if (!ReportCreated)
    frame->Params->ZfdNum = std::max(0, rlComboKey(cb_Zfd));
  if (l) {
    TReconTransListParams& p = l->ListParams();
    // No choice is taken as 0, which means no restriction.
    p.Appearance = std::max(0, cb_AppCtrl->ItemIndex());
    p.MoneyKind = std::max(0, cb_MoneyKindCtrl->ItemIndex());
    // Joins both choices into one caption, handed out as content 3.
    p.AppearanceCaption = cb_AppCtrl->GetText() + QStringLiteral(" - ") + cb_MoneyKindCtrl->GetText();
    p.Sort->SetSortList(SortFrame->GetSortList(), RequireReconDD().dsd_ReconTransList);
  }
}

TReconBrfCDSFrame::TReconBrfCDSFrame(int reconKey) : TReportCDSFrame(std::make_unique<TReconBrfParams>()) {
  BrfParams().ReconKey = reconKey;
  // The handler reads sums_ when the row is calculated, not now, so it sees the sums from the
  // latest ApplyParams.
  DynCDS->OnCalcFields = [this](TDataSet* ds) { CalcReconBrf(ds, sums_); };
}

void TReconBrfCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(rlu("خلاصه صورت مغايرت"));
  for (TToolButton* b : {btn_Jump, btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_View, btn_CancelUpdates,
                         btn_ApplyUpdates, btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
}

void TReconBrfCDSFrame::ApplyParams() {
  TDataSetDef* dsd = MainDSD ? MainDSD : DynCDS->GetDataSetDef();
  BrfParams().Range.PrepareCaptions();
  // rc_Rem and rc_BalRem feed the balance in CalcReconBrf, and the account keys answer the main
  // window, whether or not the form shows them.
  for (const char* n : {"rc_Key", "rc_Rem", "rc_BalRem", "rc_AccKey", "rc_DetKey"})
    dsd->UseFieldByName(QString::fromLatin1(n), true);
  DynCDS->SetWhereStr(QStringLiteral("rc_Key = %1").arg(BrfParams().ReconKey));
  TReconDD_DM::FillClearingKindNames(dsd, rlApp());
  // The lines' sums are read before the row, which the calculation fills.
  sums_ = ReadReconBrfSums(BrfParams().ReconKey, BrfParams().Range);
}

TReportDlg* TReconBrfCDSFrame::CreateReportDlg() { return Create<TReconRangeDlg>(nullptr, false); }

void TReconBrfCDSFrame::WndProc(TMessage& message) {
  if (!rlAnswerKeys(message, DynCDS.get()))
    TReportCDSFrame::WndProc(message);
}

TReconTransListCDSFrame::TReconTransListCDSFrame(int reconKey)
    : TReportCDSFrame(std::make_unique<TReconTransListParams>()) {
  ListParams().ReconKey = reconKey;
  // The nested lines' columns, as each line is read.
  DynCDS->AfterOpen = [this](TDataSet*) {
    // A form without nested lines has nothing to calculate. The handler is set before First, and
    // it takes the range from the parameters at the time each line is calculated.
    if (TOrvaCDS* lines = GetDetCDS()) {
      lines->OnCalcFields = [this](TDataSet* ds) { CalcReconTransRow(ds, ListParams().Range); };
      lines->First();
    }
  };
}

void TReconTransListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(rlu("ريز رخدادها و سطرها"));
  for (TToolButton* b : {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_View, btn_CancelUpdates,
                         btn_ApplyUpdates, btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
}

void TReconTransListCDSFrame::ApplyParams() {
  TReconTransListParams& p = ListParams();
  TDataSetDef* dsd = MainDSD ? MainDSD : DynCDS->GetDataSetDef();
  p.Range.PrepareCaptions();
  // The sort applies to the nested lines, so its caption needs their definition and is empty
  // without it.
  p.SortCaption = DetDSD ? p.Sort->AsCaptionStr(DetDSD) : QString();
  for (const char* n : {"rc_Key", "rc_AccKey", "rc_DetKey"})
    dsd->UseFieldByName(QString::fromLatin1(n), true);
  // The key fixes the one statement above; the user's filter and sort go to the detail definition
  // below.
  DynCDS->SetWhereStr(QStringLiteral("rc_Key = %1").arg(p.ReconKey));
  TReconDD_DM::FillClearingKindNames(dsd, rlApp());
  if (DetDSD) {
    // Amount and date are what CalcReconTransRow works from, and rtr_IsExt is used by the filter
    // and the fixed order.
    for (const char* n : {"rtr_Amount", "rtr_Date", "rtr_IsExt"})
      DetDSD->UseFieldByName(QString::fromLatin1(n), true);
    DetDSD->WhereClause = p.DetailWhere();
    DetDSD->OrderByClause = p.DetailOrder(DetDSD);
  }
}

TReportDlg* TReconTransListCDSFrame::CreateReportDlg() { return Create<TReconRangeDlg>(nullptr, true); }

void TReconTransListCDSFrame::WndProc(TMessage& message) {
  if (!rlAnswerKeys(message, DynCDS.get()))
    TReportCDSFrame::WndProc(message);
}

// ---- prints ----

TPrnTemplate* TReconListCDSFrame::CreatePrnTemplate() { return Create<TReconListPrnTmpl>(nullptr); }
// A template of another class is left as it is. The same holds for the two frames below.
void TReconListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TReconListPrnTmpl*>(tmpl))
    t->Prepare(ListParams());
}
TZpdPrintDlg* TReconListCDSFrame::CreatePrnDlg() { return CreateReconListPrnDlg(); }

TPrnTemplate* TReconBrfCDSFrame::CreatePrnTemplate() { return Create<TReconBrfPrnTmpl>(nullptr); }
void TReconBrfCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TReconBrfPrnTmpl*>(tmpl))
    t->Prepare(BrfParams());
}
TZpdPrintDlg* TReconBrfCDSFrame::CreatePrnDlg() { return CreateReconListPrnDlg(); }

TPrnTemplate* TReconTransListCDSFrame::CreatePrnTemplate() { return Create<TReconTransListPrnTmpl>(nullptr); }
void TReconTransListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TReconTransListPrnTmpl*>(tmpl))
    t->Prepare(ListParams());
}
TZpdPrintDlg* TReconTransListCDSFrame::CreatePrnDlg() { return CreateReconListPrnDlg(); }

// ---- openers ----

TReconListCDSFrame* ShowReconList() {
  // Checked before the frame is created, so a refusal leaves nothing to free.
  rlApp().RequireRight(ReconListFacility);
  auto* f = Create<TReconListCDSFrame>();
  try {
    // If the run raises, the frame is freed here and the error goes on; otherwise the caller gets
    // the running frame.
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TReconBrfCDSFrame* ShowReconBrf(int reconKey) {
  auto* f = Create<TReconBrfCDSFrame>(reconKey);
  try {
    f->RunReport(true, true);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TReconTransListCDSFrame* ShowReconTransList(int reconKey) {
  auto* f = Create<TReconTransListCDSFrame>(reconKey);
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void RegisterReconListCommands() {
  RegisterMainCommand(QStringLiteral("mi_ReconRep"), [] { ShowReconList(); });
}

// Makes the three reports known by their form kinds, so that their frames can be created from the
// kind alone. The summary and the lines then start with statement key 0.
void RegisterReconListForms() {
  RegisterReconListPrints();
  TDefKindHandlers::RegisterForm(
      ReconListKind, [] { return RequireReconDD().dd_ReconList; }, &TReconListCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TReconListCDSFrame(); });
  TDefKindHandlers::RegisterForm(
      ReconBrfKind, [] { return RequireReconDD().dd_ReconBrf; }, &TReconBrfCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TReconBrfCDSFrame(0); });
  // The statement over its lines.
  TDefKindRow lines;
  // Filled in as a row of its own, instead of through RegisterForm, to set HasDetail for the
  // nested lines.
  lines.DataDef = [] { return RequireReconDD().dd_ReconRep; };
  lines.FrameClass.Class = &TReconTransListCDSFrame::StaticClassInfo();
  lines.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TReconTransListCDSFrame(0); };
  lines.HasDetail = true;
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, ReconTransListKind, std::move(lines));
  // One handler serves the three class names and finds the frame's real type by casting. A
  // component of none of these types leaves the value unchanged.
  for (const char* cls : {"TReconListCDSFrame", "TReconBrfCDSFrame", "TReconTransListCDSFrame"})
    RegisterReconVDataOwner(QString::fromLatin1(cls), [](TComponent* c, int contentId, QVariant& value) {
      if (auto* l = dynamic_cast<TReconListCDSFrame*>(c))
        l->ListParams().GetVirtualValue(contentId, value);
      else if (auto* b = dynamic_cast<TReconBrfCDSFrame*>(c))
        b->BrfParams().GetVirtualValue(contentId, value);
      else if (auto* t = dynamic_cast<TReconTransListCDSFrame*>(c))
        t->ListParams().GetVirtualValue(contentId, value);
    });
}
