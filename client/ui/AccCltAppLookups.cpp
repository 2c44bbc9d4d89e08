// The accounting object's small questions about one record: by key, by code
// and by typed jump code; the next and previous record in code or set order;
// the user's department in a where text; the combo-box fillers and the
// report level confirmations. Every statement is a short read on the
// request dataset with its values as parameters; outputs are cleared before
// the query, so a missing row reads as false with empty outputs.
#include "client/ui/AccCltApp.h"

#include "client/AccHU.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

// ---- the shared query ----

TReqQuery::TReqQuery(TOrvaCltApp& app, const QString& l1, const TQueryParams& params) : app_(app) {
  // All lookups share the one request dataset, so only one TReqQuery can be in use at a time:
  // building a second one closes the first one's rows. The statements in this file start at the
  // column list, without the word select.
  TOrvaCDS* ds = app_.ReqCDS();
  ds->Close();
  ds->CommandText = l1;
  ds->Params().Clear();
  // Parameters are named P1, P2 and so on by position, so params must list its values in the order
  // in which the question marks stand in the text.
  for (size_t i = 0; i < params.size(); ++i)
    ds->Params().CreateParam(params[i].Type, QStringLiteral("P%1").arg(i + 1)).Value = params[i].Value;
  ds->Open();
  // Starting on the first row lets loops test Eof() at once, without a First of their own.
  ds->First();
}

// The rows are gone once the object goes out of scope, so whatever is needed must be read before
// that. The Int, Text, Float, Money and Date readers hand back plain values that outlive it.
TReqQuery::~TReqQuery() { app_.ReqCDS()->Close(); }

bool TReqQuery::HasRow() const { return !app_.ReqCDS()->IsEmpty(); }
bool TReqQuery::Eof() const { return app_.ReqCDS()->Eof(); }
void TReqQuery::Next() { app_.ReqCDS()->Next(); }
// col counts from 0 in the order of the statement's column list, so a changed column list means
// changed numbers at its readers.
TField* TReqQuery::field(int col) const { return app_.ReqCDS()->Fields()[col]; }
bool TReqQuery::IsNull(int col) const { return field(col)->IsNull(); }
// A null reads as 0 here and as an empty text in Text(), so callers that must tell null from 0
// have to ask IsNull first.
int TReqQuery::Int(int col) const { return IsNull(col) ? 0 : field(col)->AsInteger(); }
QString TReqQuery::Text(int col) const { return IsNull(col) ? QString() : field(col)->AsString(); }
double TReqQuery::Float(int col) const { return IsNull(col) ? 0 : field(col)->AsFloat(); }

// Gives an amount whichever way the database delivers the column. Currency and BCD fields convert
// by value, while a field of another type is read as a 64-bit integer that already holds
// Currency's raw units, so it must not be scaled again.
Currency TReqQuery::Money(int col) const {
  if (IsNull(col))
    return Currency();
  TField* f = field(col);
  switch (f->DataType()) {
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: return f->AsCurrency();
    default: return Currency::fromRaw(f->AsLargeInt());
  }
}

// A null date becomes 0. Some results deliver dates as text, which DbValue parses; the others are
// read as the floating-point number that TDateTime is built from.
TDateTime TReqQuery::Date(int col) const {
  TField* f = field(col);
  if (f->IsNull())
    return 0;
  const QVariant v = f->Value();
  if (v.typeId() == QMetaType::QString)
    return DbValue(v.toString()).toDateTime();
  return f->AsFloat();
}

namespace {

// The five kinds of sets: table and column prefix.
struct TSetTable {
  const char* Table;
  const char* Prefix;
};
// Maps a set kind to its table and column prefix, so one statement pattern serves the five tables:
// kind 2 gives _AccCodeSets with acs, hence acs_Key, acs_Name and acs_Order. The table is static,
// so the returned reference stays valid after the call.
const TSetTable& setTable(int kind) {
  static const TSetTable tables[] = {
      {"_AccSets", "as"}, {"_DetSets", "ds"}, {"_AccCodeSets", "acs"}, {"_DetCodeSets", "dcs"}, {"_MatSets", "ms"}};
  // The kind indexes the array directly, so the range is checked first. A sixth set table needs
  // this bound raised as well.
  if (kind < 0 || kind > 4)
    throw Exception(QStringLiteral("Sys Error: Invalid set kind [%1] - TAccCltApp").arg(kind));
  return tables[kind];
}

// Combo and list items carry their record number in the object slot through this, so the number
// can be had from an item without relying on its position.
TObject* keyObject(int key) { return LookupKeyObject(key); }

// The combo's items emptied for a filler.
TStrings& clearedItems(TComboBox* combo) {
  combo->Items()->Clear();
  return *combo->Items();
}

// Selects index, the first item when the wanted one is absent, nothing
// when the list is empty.
void selectIn(TComboBox* combo, int index) {
  combo->SetItemIndex(combo->Items()->Count() == 0 ? -1 : index < 0 ? 0 : index);
}

// The facilities of the department conditions.
constexpr int FacAnyDeptAcc = 161, FacDeptFreeAcc = 151, FacAnyDeptDet = 191, FacDeptFreeDet = 181;

}  // namespace

// ---- single-row lookups ----

namespace {

// The row of an account or detail account (prefix "acc" or "det") by key or
// by code: code or key, level, children digit count, department, name and
// the department-free flag.
struct TAccRow {
  QString Code, Name;
  int Key = 0, Level = 0, Digits = 0, Dept = 0;
  bool Free = false;
};

// Builds one statement for four lookups. With "acc" and byCode it reads acc_Key, acc_Level and so
// on from _Accs where acc_Code = ?; a prefix other than "acc" reads _Dets. Whichever of Key and
// Code was the search value is not filled in, since the caller already has it.
bool readAccRow(TOrvaCltApp& app, const char* prefix, bool byCode, const TQueryParam& what, TAccRow& row) {
  // Resetting the row first is what lets the callers copy its fields without looking at the
  // result: a missing record gives them zeros and empty texts.
  row = TAccRow();
  const QString p = QString::fromLatin1(prefix);
  const QString table = p == QLatin1String("acc") ? QStringLiteral("_Accs") : QStringLiteral("_Dets");
  const QString out = byCode ? QStringLiteral("Key") : QStringLiteral("Code"), in = byCode ? QStringLiteral("Code") : QStringLiteral("Key");
  TReqQuery q(app,
              QStringLiteral("%1_%2, %1_Level, %1_ChildrenDigitCount, %1_Dept, %1_Name, %1_DeptFree from %3 where %1_%4 = ?")
                  .arg(p, out, table, in),
              {what});
  if (!q.HasRow())
    return false;
  // Column 0 is the key or the code, depending on the search direction; the other columns keep
  // their positions.
  if (byCode)
    row.Key = q.Int(0);
  else
    row.Code = q.Text(0);
  row.Level = q.Int(1), row.Digits = q.Int(2), row.Dept = q.Int(3), row.Name = q.Text(4), row.Free = q.Int(5) != 0;
  return true;
}

}  // namespace

bool TAccCltApp::GetAccInf(int key, QString& code, int& level, int& childDigits, int& dept, QString& name,
                           bool& deptFree) {
  TAccRow r;
  const bool found = readAccRow(*this, "acc", false, qpInt(key), r);
  code = r.Code, level = r.Level, childDigits = r.Digits, dept = r.Dept, name = r.Name, deptFree = r.Free;
  return found;
}

bool TAccCltApp::GetAccInfByCode(const QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                                 bool& deptFree) {
  TAccRow r;
  const bool found = readAccRow(*this, "acc", true, qpText(code), r);
  key = r.Key, level = r.Level, childDigits = r.Digits, dept = r.Dept, name = r.Name, deptFree = r.Free;
  return found;
}

// key is 0 when the code is unknown, because it is copied from the reset row.
bool TAccCltApp::GetAccKeyByCode(const QString& code, int& key) {
  TAccRow r;
  const bool found = readAccRow(*this, "acc", true, qpText(code), r);
  key = r.Key;
  return found;
}

// Unlike GetAccInf, a missing account reports level 1, not 0. known repeats the return value for
// callers that keep it with the other outputs.
bool TAccCltApp::GetAccCodeLevel(int key, QString& code, int& level, int& accKind, bool& known) {
  code.clear(), level = 1, accKind = 0, known = false;
  TReqQuery q(*this, l1("acc_Code, acc_Level, acc_ChildrenDigitCount from _Accs where acc_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0), level = q.Int(1);
  const int digits = q.Int(2);
  // Having no children is tested first, so a leaf is kind 0 even on the main level. With main
  // level 2: level 2 and 3 digits gives 1, level 1 and 2 digits gives 2, and level 2 and 0 digits
  // gives 0.
  accKind = digits == 0 ? 0 : IsGeneralAcc(level, digits) ? 1 : 2;
  known = true;
  return true;
}

bool TAccCltApp::GetDetInf(int key, QString& code, int& level, int& childDigits, int& dept, QString& name,
                           bool& deptFree) {
  TAccRow r;
  const bool found = readAccRow(*this, "det", false, qpInt(key), r);
  code = r.Code, level = r.Level, childDigits = r.Digits, dept = r.Dept, name = r.Name, deptFree = r.Free;
  return found;
}

bool TAccCltApp::GetDetInfByCode(const QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                                 bool& deptFree) {
  TAccRow r;
  const bool found = readAccRow(*this, "det", true, qpText(code), r);
  key = r.Key, level = r.Level, childDigits = r.Digits, dept = r.Dept, name = r.Name, deptFree = r.Free;
  return found;
}

bool TAccCltApp::GetDetKeyByCode(const QString& code, int& key) {
  TAccRow r;
  const bool found = readAccRow(*this, "det", true, qpText(code), r);
  key = r.Key;
  return found;
}

// The detail counterpart of GetAccCodeLevel. Details have no general level, so a flag for children
// takes the place of the three kinds; a missing record again reports level 1.
bool TAccCltApp::GetDetCodeLevel(int key, QString& code, int& level, bool& hasChildren, bool& known) {
  code.clear(), level = 1, hasChildren = known = false;
  TReqQuery q(*this, l1("det_Code, det_Level, det_ChildrenDigitCount from _Dets where det_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0), level = q.Int(1), hasChildren = q.Int(2) != 0, known = true;
  return true;
}

// The outputs are cleared before the query, as the wrappers that call this rely on them even when
// it returns false.
bool TAccCltApp::GetInvCenterInf(int key, QString& code, int& level, int& childDigits, QString& name, int& roles) {
  code.clear(), name.clear(), level = childDigits = roles = 0;
  TReqQuery q(*this, l1("ic_Code, ic_Level, ic_CDC, ic_Name, ic_Roles from _InvCenters where ic_Key = ?"),
              {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0), level = q.Int(1), childDigits = q.Int(2), name = q.Text(3), roles = q.Int(4);
  return true;
}

bool TAccCltApp::GetInvCenterInfByCode(const QString& code, int& key, int& level, int& childDigits, QString& name,
                                       int& roles) {
  name.clear(), key = level = childDigits = roles = 0;
  TReqQuery q(*this, l1("ic_Key, ic_Level, ic_CDC, ic_Name, ic_Roles from _InvCenters where ic_Code = ?"),
              {qpText(code)});
  if (!q.HasRow())
    return false;
  key = q.Int(0), level = q.Int(1), childDigits = q.Int(2), name = q.Text(3), roles = q.Int(4);
  return true;
}

bool TAccCltApp::GetInvCenterNames(int key, QString& code, QString& name, QString& otherName) {
  code.clear(), name.clear(), otherName.clear();
  TReqQuery q(*this, l1("ic_Code, ic_Name, ic_OName from _InvCenters where ic_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0), name = q.Text(1), otherName = q.Text(2);
  return true;
}

// Wraps GetInvCenterInf and drops the columns that its caller has no use for.
bool TAccCltApp::GetInvCenterCodeLevel(int key, QString& code, int& level, bool& hasChildren, bool& known) {
  int digits, roles;
  QString name;
  hasChildren = known = false;
  if (!GetInvCenterInf(key, code, level, digits, name, roles)) {
    // GetInvCenterInf has set the level to 0 for the missing row; this function's answer for an
    // unknown centre is 1, as in the account and detail versions.
    level = 1;
    return false;
  }
  hasChildren = digits != 0, known = true;
  return true;
}

bool TAccCltApp::GetInvCenterName(int key, QString& name) {
  name.clear();
  TReqQuery q(*this, l1("ic_Name from _InvCenters where ic_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  name = q.Text(0);
  return true;
}

bool TAccCltApp::GetInvCenterCode(int key, QString& code) {
  code.clear();
  TReqQuery q(*this, l1("ic_Code from _InvCenters where ic_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0);
  return true;
}

bool TAccCltApp::GetMatInf(int key, QString& code, int& level, int& childDigits, QString& name, int& isService) {
  code.clear(), name.clear(), level = childDigits = isService = 0;
  TReqQuery q(*this, l1("mat_Code, mat_Level, mat_CDC, mat_Name, mat_IsService from _Mats where mat_Key = ?"),
              {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0), level = q.Int(1), childDigits = q.Int(2), name = q.Text(3), isService = q.Int(4);
  return true;
}

bool TAccCltApp::GetMatInfByCode(const QString& code, int& key, int& level, int& childDigits, QString& name,
                                 int& isService) {
  name.clear(), key = level = childDigits = isService = 0;
  TReqQuery q(*this, l1("mat_Key, mat_Level, mat_CDC, mat_Name, mat_IsService from _Mats where mat_Code = ?"),
              {qpText(code)});
  if (!q.HasRow())
    return false;
  key = q.Int(0), level = q.Int(1), childDigits = q.Int(2), name = q.Text(3), isService = q.Int(4);
  return true;
}

// Same shape as GetInvCenterCodeLevel, on top of GetMatInf: level goes back to 1 when the record
// is missing, and a children digit count other than 0 means it has children.
bool TAccCltApp::GetMatCodeLevel(int key, QString& code, int& level, bool& hasChildren, bool& known) {
  int digits, isService;
  QString name;
  hasChildren = known = false;
  if (!GetMatInf(key, code, level, digits, name, isService)) {
    level = 1;
    return false;
  }
  hasChildren = digits != 0, known = true;
  return true;
}

// The table and column names are put into the text, since parameters can stand only for values.
// They come from setTable's fixed list, and an invalid kind throws before a query is run.
bool TAccCltApp::GetSetInf(int setKind, int key, QString& name, int& order) {
  name.clear(), order = 0;
  const TSetTable& t = setTable(setKind);
  TReqQuery q(*this, QStringLiteral("%1_Name, %1_Order from %2 where %1_Key = ?").arg(l1(t.Prefix), l1(t.Table)),
              {qpInt(key)});
  if (!q.HasRow())
    return false;
  name = q.Text(0), order = q.Int(1);
  return true;
}

bool TAccCltApp::GetMatSetInfo(int key, QString& name, QString& otherName, int& order) {
  name.clear(), otherName.clear(), order = 0;
  TReqQuery q(*this, l1("ms_Name, ms_OName, ms_Order from _MatSets where ms_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  name = q.Text(0), otherName = q.Text(1), order = q.Int(2);
  return true;
}

bool TAccCltApp::GetOpCenterByCode(const QString& code, int& key, int& kind) {
  key = kind = 0;
  TReqQuery q(*this, l1("op_Key, op_Kind from _OpCenters where op_Code = ?"), {qpText(code)});
  if (!q.HasRow())
    return false;
  key = q.Int(0), kind = q.Int(1);
  return true;
}

bool TAccCltApp::GetOpCenterCode(int key, QString& code, int& kind) {
  code.clear(), kind = 0;
  TReqQuery q(*this, l1("op_Code, op_Kind from _OpCenters where op_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0), kind = q.Int(1);
  return true;
}

namespace {

// One integer column of the row the parameter finds.
bool intLookup(TOrvaCltApp& app, const char* statement, const TQueryParam& p, int& out) {
  out = 0;
  TReqQuery q(app, QString::fromLatin1(statement), {p});
  if (!q.HasRow())
    return false;
  out = q.Int(0);
  return true;
}

}  // namespace

bool TAccCltApp::GetCFCAccPackKeyByCode(const QString& code, int& key) {
  return intLookup(*this, "cfcap_Key from _CFCAccPacks where cfcap_Code = ?", qpText(code), key);
}

// Reads the account code and the five detail codes of a pack in one query. When the pack is
// missing, detCodes is an empty list; otherwise it holds five entries, with an empty text for an
// unused slot.
bool TAccCltApp::GetCFCAccPackCodes(int key, QString& accCode, QStringList& detCodes) {
  accCode.clear();
  detCodes.clear();
  QString columns, joins;
  // _Dets is joined once for each slot under its own alias, d1 to d5. For n = 1 this adds
  // "d1.det_Code as det1Code" and a join on cfcap_Det1Key. The joins are left outer joins, so a
  // pack with unused slots still returns its row.
  for (int n = 1; n <= 5; ++n) {
    columns += QStringLiteral("d%1.det_Code as det%1Code, ").arg(n);
    joins += QStringLiteral("left outer join _Dets d%1 on cfcap_Det%1Key = d%1.det_Key ").arg(n);
  }
  TReqQuery q(*this,
              columns + QStringLiteral("acc_Code from _CFCAccPacks left outer join _Accs on cfcap_AccKey = acc_Key ") +
                  joins + QStringLiteral("where cfcap_Key = ?"),
              {qpInt(key)});
  if (!q.HasRow())
    return false;
  // The detail codes come first in the column list, at positions 0 to 4, which puts the account
  // code at 5.
  for (int n = 0; n < 5; ++n)
    detCodes << q.Text(n);
  accCode = q.Text(5);
  return true;
}

// Tells which detail slots are in use anywhere in the table, as a bit mask where slot n counts
// 2^(n-1). If one pack uses slot 1 and another slot 3, the result is 1 + 4 = 5, even though no
// single pack uses both.
int TAccCltApp::GetCFCAccPackDetLevels() {
  QStringList levels;
  for (int n = 1; n <= 5; ++n)
    levels << QStringLiteral("max(case when cfcap_Det%1Key is null then 0 else %2 end)").arg(n).arg(1 << (n - 1));
  TReqQuery q(*this, levels.join(QStringLiteral(" + ")) + QStringLiteral(" from _CFCAccPacks"), {});
  // An aggregate without grouping returns one row even for an empty table, with a null sum, which
  // Int turns into 0.
  return q.HasRow() ? q.Int(0) : 0;
}

bool TAccCltApp::GetCFCAccPackCode(int key, QString& code) {
  code.clear();
  TReqQuery q(*this, l1("cfcap_Code from _CFCAccPacks where cfcap_Key = ?"), {qpInt(key)});
  if (!q.HasRow())
    return false;
  code = q.Text(0);
  return true;
}

// Reads a cheque book's first number and sheet count together with the highest document number
// used from it. The grouping is needed because Max stands beside plain columns.
bool TAccCltApp::GetChequeBookSheets(int key, int& firstSheet, int& count, int& highestNum) {
  firstSheet = count = highestNum = 0;
  TReqQuery q(*this,
              l1("cfccb_StNum, cfccb_Count, Max(cfcd_Num) from _CFCChequeBooks left outer join _CFCDocs on "
                 "cfcd_ChequeBookKey = cfccb_Key where cfccb_Key = ? group by cfccb_StNum, cfccb_Count"),
              {qpInt(key)});
  if (!q.HasRow())
    return false;
  firstSheet = q.Int(0);
  count = q.Int(1);
  // The left outer join keeps a book that has no documents yet; its maximum is null and reads as
  // 0.
  highestNum = q.Int(2);
  return true;
}

bool TAccCltApp::GetChequeBookPrnTmpl(int key, int& templateNum) {
  return intLookup(*this, "cfccb_PrnTmplNum from _CFCChequeBooks where cfccb_Key = ?", qpInt(key), templateNum);
}
bool TAccCltApp::GetCFCDocType(int key, int& type) {
  return intLookup(*this, "cfcd_Type from _CFCDocs where cfcd_Key = ?", qpInt(key), type);
}
// Stocks, patterns and batches have integer codes, so these lookups bind the code with qpInt,
// where accounts, details, centres and goods use qpText.
bool TAccCltApp::GetStockKeyByCode(int code, int& key) {
  return intLookup(*this, "st_Key from _Stocks where st_Code = ?", qpInt(code), key);
}
bool TAccCltApp::GetStockCode(int key, int& code) {
  return intLookup(*this, "st_Code from _Stocks where st_Key = ?", qpInt(key), code);
}
bool TAccCltApp::GetMatFinPatKeyByCode(int code, int& key) {
  return intLookup(*this, "mfp_Key from _MatFinPats where mfp_Code = ?", qpInt(code), key);
}
bool TAccCltApp::GetAccGovPatKeyByCode(int code, int& key) {
  return intLookup(*this, "ap_Key from _AccGovPats where ap_Code = ?", qpInt(code), key);
}
bool TAccCltApp::GetInvBatchKeyByCode(int code, int& key) {
  return intLookup(*this, "ib_Key from _InvBatches where ib_Code = ?", qpInt(code), key);
}

// An unknown currency and one without a stored rate both give 0, so test the result before
// dividing by it.
double TAccCltApp::GetCurrRateToMain(int currNum) {
  TReqQuery q(*this, l1("cu_CnvToMain from _CurrUnits where cu_Num = ?"), {qpInt(currNum)});
  return q.HasRow() ? q.Float(0) : 0;
}

// Same data as the overload that fills a QStringList, but a missing pack throws a message saying
// that the record was not found and may have been deleted by another user. Use this one where the
// pack is expected to exist.
void TAccCltApp::GetCFCAccPackCodes(int key, QString& accCode, std::array<QString, 5>& detCodes) {
  accCode.clear();
  for (QString& c : detCodes)
    c.clear();
  QString text;
  // Each detail code under a name of its own: both databases refuse or
  // confuse columns of one name.
  for (int i = 1; i <= 5; ++i)
    text += QStringLiteral("d%1.det_Code as d%1_Code, ").arg(i);
  text += l1("acc_Code from _CFCAccPacks left outer join _Accs on cfcap_AccKey = acc_Key ");
  for (int i = 1; i <= 5; ++i)
    text += QStringLiteral("left outer join _Dets d%1 on cfcap_Det%1Key = d%1.det_Key ").arg(i);
  text += l1("where cfcap_Key = ?");
  TReqQuery q(*this, text, {qpInt(key)});
  if (!q.HasRow())
    throw Exception(u("نهاد يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
  // The column order is that of the text built above: five detail codes, then the account code at
  // position 5.
  for (int i = 0; i < 5; ++i)
    detCodes[size_t(i)] = q.Text(i);
  accCode = q.Text(5);
}

// A general account stands on the main level, or above it without children, where it takes the
// place of a main-level account. With main level 2: level 2 is general, level 1 with 0 digits is
// general, level 1 with 2 digits is not, and level 3 is not.
bool TAccCltApp::IsGeneralAcc(int level, int childDigits) {
  const int main = SysInf().AccMainLevel;
  return level == main || (level < main && childDigits == 0);
}

// Checks the combo's choice against the chosen account. Index 0 stands for leaf accounts and 1 for
// general ones; index 2 takes an account with children that is not general, and is never
// questioned here. A mismatch is put to the user, and Yes moves the combo to the index that fits.
void TAccCltApp::AdjustAccKindCombo(TComboBox* combo, const QString& code, int level, int childDigits,
                                    const QString& name) {
  const char* question = nullptr;
  int moveTo = combo->ItemIndex();
  if (combo->ItemIndex() == 1 && !IsGeneralAcc(level, childDigits)) {
    question = "حساب [%s %s] يك حساب \"كل\" نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين حساب را "
               "تاييد ميكنيد؟";
    // The account is already known not to be general, so only two indexes are left: 2 if it has
    // children, 0 if it is a leaf.
    moveTo = childDigits > 0 ? 2 : 0;
  } else if (combo->ItemIndex() == 0 && childDigits > 0) {
    question = "حساب [%s %s] يك حساب عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از "
               "اين حساب را تاييد ميكنيد؟";
    // The account has children, so index 0 is out: a main-level account moves to 1, one on another
    // level to 2.
    moveTo = IsGeneralAcc(level, childDigits) ? 1 : 2;
  }
  if (!question)
    return;
  // The placeholders in the question take the code first and then the name. Without a Yes, Abort
  // ends the operation before the combo is touched.
  if (ShowMessageDlg(FormatV(QString::fromUtf8(question), code, name), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
      mrYes)
    Abort();
  combo->SetItemIndex(moveTo);
}

// Only the leaf choice, index 0, can clash with a detail that has children. Yes moves the combo to
// index 1, as there is no general level to tell apart.
void TAccCltApp::ConfirmNonLeafDet(TComboBox* combo, const QString& code, int childDigits, const QString& name) {
  if (combo->ItemIndex() != 0 || childDigits == 0)
    return;
  const QString question = QString::fromUtf8(
      "تفصيلي [%s %s] يك تفصيلي عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين "
      "تفصيلي را تاييد ميكنيد؟");
  if (ShowMessageDlg(FormatV(question, code, name), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  combo->SetItemIndex(1);
}

// ---- jump codes ----

namespace {

// Describes one code tree for the shared queries. The child digit column is given in full because
// its name differs by table, ChildrenDigitCount in two and CDC in the others, while Key, Code,
// Num, Level and ParentKey follow from the prefix.
struct TTreeCols {
  const char* Table;
  const char* Prefix;
  const char* ChildDigits;
};
constexpr TTreeCols kAccTree{"_Accs", "acc", "acc_ChildrenDigitCount"};
constexpr TTreeCols kDetTree{"_Dets", "det", "det_ChildrenDigitCount"};
constexpr TTreeCols kICTree{"_InvCenters", "ic", "ic_CDC"};
constexpr TTreeCols kMatTree{"_Mats", "mat", "mat_CDC"};

// Walks the typed parts down the tree from its top: each part a child's
// number under the part before it, at most as long as that node's
// children digit count. The walk ends at the first part that is missing
// or no integer; a part that names no child fails.
bool jumpCodeToKey(TOrvaCltApp& app, const TTreeCols& t, int rootDigits, const QString& code, int& key) {
  key = 0;
  if (code.isEmpty())
    return false;
  const QString p = QString::fromLatin1(t.Prefix);
  const QString head = QStringLiteral("%1_Key, %2 from %3 where (%1_Num = ?) and ").arg(p, QString::fromLatin1(t.ChildDigits),
                                                                                       QString::fromLatin1(t.Table));
  // Top nodes have a null parent, and in SQL "= ?" never matches null, so the first step needs a
  // statement of its own.
  const QString top = head + QStringLiteral("(%1_ParentKey is null)").arg(p);
  const QString below = head + QStringLiteral("(%1_ParentKey = ?)").arg(p);
  TJumpCodeParser parser(code);
  int allowed = rootDigits, parent = 0, part = 0;
  bool found = false;
  // The query object lives for one turn of the loop, so the shared dataset is closed again before
  // the next level opens it.
  while (parser.NextPart(allowed, part)) {
    // found doubles as the sign that a parent is known. The part comes before the parent in the
    // parameters, as in the text.
    TReqQuery q(app, found ? below : top, found ? TQueryParams{qpInt(part), qpInt(parent)} : TQueryParams{qpInt(part)});
    if (!q.HasRow())
      return false;
    parent = q.Int(0);
    allowed = q.Int(1);
    found = true;
  }
  // The key is set only after the whole walk, so a part that fails halfway leaves it at 0. A code
  // that stops early resolves to the last node reached, and a code without a readable first part
  // returns false.
  if (found)
    key = parent;
  return found;
}

}  // namespace

// The first part has no parent node to limit its length, so the limit comes from the system
// settings; each tree has its own.
bool TAccCltApp::AccJumpCodeToKey(const QString& code, int& key) {
  return jumpCodeToKey(*this, kAccTree, SysInf().AccRootDigitCount, code, key);
}
bool TAccCltApp::DetJumpCodeToKey(const QString& code, int& key) {
  return jumpCodeToKey(*this, kDetTree, SysInf().DetRootDigitCount, code, key);
}
bool TAccCltApp::InvCenterJumpCodeToKey(const QString& code, int& key) {
  return jumpCodeToKey(*this, kICTree, SysInf().ICRootDigitCount, code, key);
}
bool TAccCltApp::MatJumpCodeToKey(const QString& code, int& key) {
  return jumpCodeToKey(*this, kMatTree, SysInf().MatRootDigitCount, code, key);
}

// code goes in as the typed jump code and comes out as the account's full code, but only on
// success. On failure the typed text stays as it was and key is 0.
bool TAccCltApp::GetAccInfByJumpCode(QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                                     bool& deptFree) {
  name.clear(), level = childDigits = dept = 0, deptFree = false;
  if (!AccJumpCodeToKey(code, key))
    return false;
  // GetAccInf overwrites its code output even when it finds nothing, so it gets a separate string
  // to keep the typed text intact.
  QString full;
  // This is a second query, and the record may have been deleted since the walk. The key is then
  // taken back, so that false goes with key 0.
  if (!GetAccInf(key, full, level, childDigits, dept, name, deptFree)) {
    key = 0;
    return false;
  }
  code = full;
  return true;
}

// Works as GetAccInfByJumpCode does, over the detail tree.
bool TAccCltApp::GetDetInfByJumpCode(QString& code, int& key, int& level, int& childDigits, int& dept, QString& name,
                                     bool& deptFree) {
  name.clear(), level = childDigits = dept = 0, deptFree = false;
  if (!DetJumpCodeToKey(code, key))
    return false;
  QString full;
  if (!GetDetInf(key, full, level, childDigits, dept, name, deptFree)) {
    key = 0;
    return false;
  }
  code = full;
  return true;
}

// The same two steps over the centre tree: the walk gives the key, the key gives the row, and code
// is replaced only when both succeed.
bool TAccCltApp::GetInvCenterInfByJumpCode(QString& code, int& key, int& level, int& childDigits, QString& name,
                                           int& roles) {
  name.clear(), level = childDigits = roles = 0;
  if (!InvCenterJumpCodeToKey(code, key))
    return false;
  QString full;
  if (!GetInvCenterInf(key, full, level, childDigits, name, roles)) {
    key = 0;
    return false;
  }
  code = full;
  return true;
}

bool TAccCltApp::GetMatInfByJumpCode(QString& code, int& key, int& level, int& childDigits, QString& name,
                                     int& isService) {
  name.clear(), level = childDigits = isService = 0;
  if (!MatJumpCodeToKey(code, key))
    return false;
  QString full;
  if (!GetMatInf(key, full, level, childDigits, name, isService)) {
    key = 0;
    return false;
  }
  code = full;
  return true;
}

// ---- next and previous record ----

namespace {

// "Top 1 key, code" of the tree in code order after or before code, under
// the further conditions.
bool adjacentInTree(TOrvaCltApp& app, const TTreeCols& t, bool next, const QString& code, const QStringList& conds,
                    TQueryParams params, int& key, QString& foundCode) {
  key = 0;
  foundCode.clear();
  const QString p = QString::fromLatin1(t.Prefix);
  QString where;
  AppendAndCond(where, QStringLiteral("%1_Code %2 ?").arg(p, next ? QStringLiteral(">") : QStringLiteral("<")));
  for (const QString& c : conds)
    AppendAndCond(where, c);
  // The code comparison is the first condition in the text, so its value goes in front of those
  // for conds. params is a copy, so the caller's list does not change.
  params.insert(params.begin(), qpText(code));
  // Descending order for the previous record puts the closest smaller code first; without it the
  // limit would return the very first record of the tree.
  TReqQuery q(app,
              QStringLiteral("%1_Key, %1_Code from %2 where %3 order by %1_Code%4 limit 1")
                  .arg(p, QString::fromLatin1(t.Table), where, next ? QString() : QStringLiteral(" desc")),
              params);
  if (!q.HasRow())
    return false;
  key = q.Int(0);
  foundCode = q.Text(1);
  return true;
}

// The level conditions of the code-order queries: kind 0 leaves; for a
// general level (accounts, kind 1) or a level with the leaves above it the
// level or a leaf above it; else the level.
void levelConds(const TTreeCols& t, int kind, int level, bool leavesAbove, QStringList& conds, TQueryParams& params) {
  const QString p = QString::fromLatin1(t.Prefix), digits = QString::fromLatin1(t.ChildDigits);
  if (kind == 0) {
    conds << digits + QStringLiteral(" = 0");
  } else if (leavesAbove) {
    // The level stands twice in the condition, so it is added twice to the parameters. The
    // condition has no outer brackets around its "or"; keeping it apart from the other conditions
    // is left to AppendAndCond.
    conds << QStringLiteral("(%1_Level = ?) or ((%1_Level < ?) and (%2 = 0))").arg(p, digits);
    params.push_back(qpInt(level));
    params.push_back(qpInt(level));
  } else {
    conds << QStringLiteral("%1_Level = ?").arg(p);
    params.push_back(qpInt(level));
  }
}

}  // namespace

// The department part of the adjacent account and detail queries.
static void deptConds(TAccCltApp& app, const char* prefix, bool allDepts, int dept, int anyDeptFacility,
                      int freeFacility, QStringList& conds, TQueryParams& params) {
  const QString p = QString::fromLatin1(prefix);
  const int userDept = app.GetUserInf().Dept;
  // Asking for one's own department needs no right; naming another one does, and that is checked
  // before a condition is built.
  if (!allDepts && dept != userDept)
    app.RequireRight(anyDeptFacility);
  bool limited = !allDepts;
  if (allDepts && !app.HasRight(anyDeptFacility)) {
    // Without the right to every department the user's own stands in.
    limited = true;
    dept = userDept;
  }
  const bool freeAllowed = app.HasRight(freeFacility);
  if (limited) {
    // With the department-free right, flagged records join those of the department. Both forms
    // hold one question mark, so one value is added either way.
    conds << (freeAllowed ? QStringLiteral("(%1_DeptFree = 1) or (%1_Dept = ?)").arg(p) : QStringLiteral("%1_Dept = ?").arg(p));
    params.push_back(qpInt(dept));
  }
  // This applies even when no department limit was set: the right to every department does not
  // include the flagged records.
  if (!freeAllowed)
    conds << QStringLiteral("%1_DeptFree = 0").arg(p);
}

// Conditions and parameters are collected in the same order, department first and then level,
// because the parameters are matched by position.
bool TAccCltApp::GetAdjacentAcc(bool next, const QString& code, bool allDepts, int dept, int kind, int level,
                                bool leavesAbove, int& key, QString& foundCode) {
  QStringList conds;
  TQueryParams params;
  deptConds(*this, "acc", allDepts, dept, FacAnyDeptAcc, FacDeptFreeAcc, conds, params);
  // Kind 1 ignores the caller's level and leavesAbove. It takes the main level plus the leaves
  // above it, the same rule as IsGeneralAcc.
  if (kind == 1)
    levelConds(kAccTree, 1, SysInf().AccMainLevel, true, conds, params);
  else
    levelConds(kAccTree, kind, level, kind == 2 && leavesAbove, conds, params);
  return adjacentInTree(*this, kAccTree, next, code, conds, params, key, foundCode);
}

// Details have no general kind, so any kind other than 0 selects by the given level.
bool TAccCltApp::GetAdjacentDet(bool next, const QString& code, bool allDepts, int dept, int kind, int level,
                                bool leavesAbove, int& key, QString& foundCode) {
  QStringList conds;
  TQueryParams params;
  deptConds(*this, "det", allDepts, dept, FacAnyDeptDet, FacDeptFreeDet, conds, params);
  levelConds(kDetTree, kind, level, kind != 0 && leavesAbove, conds, params);
  return adjacentInTree(*this, kDetTree, next, code, conds, params, key, foundCode);
}

bool TAccCltApp::GetAdjacentMat(bool next, const QString& code, int kind, int level, bool leavesAbove, int goodsChoice,
                                int& key, QString& foundCode) {
  QStringList conds;
  TQueryParams params;
  levelConds(kMatTree, kind, level, kind != 0 && leavesAbove, conds, params);
  // 1 goods only: no service (2); 2 services only: no goods (1).
  if (goodsChoice == 1 || goodsChoice == 2)
    conds << QStringLiteral("mat_IsService <> %1").arg(goodsChoice == 1 ? 2 : 1);
  return adjacentInTree(*this, kMatTree, next, code, conds, params, key, foundCode);
}

bool TAccCltApp::GetAdjacentInvCenter(bool next, const QString& code, int kind, int level, bool leavesAbove, int& key,
                                      QString& foundCode) {
  QStringList conds;
  TQueryParams params;
  levelConds(kICTree, kind, level, kind != 0 && leavesAbove, conds, params);
  return adjacentInTree(*this, kICTree, next, code, conds, params, key, foundCode);
}

bool TAccCltApp::GetAdjacentCFCAccPack(bool next, const QString& code, int& key, QString& foundCode) {
  // Packs are a flat list. No level conditions are built for them, so the child digit column is
  // left empty and never read.
  static const TTreeCols packs{"_CFCAccPacks", "cfcap", ""};
  return adjacentInTree(*this, packs, next, code, {}, {}, key, foundCode);
}

// Sets are stepped through by their order number, not by code. The comparison is strict, so sets
// that share the given order are passed over: with orders 1, 2, 2 and 3, the next after 2 is 3.
bool TAccCltApp::GetAdjacentSet(int setKind, int order, bool next, int& key, QString& name, int& foundOrder) {
  key = foundOrder = 0;
  name.clear();
  const TSetTable& t = setTable(setKind);
  TReqQuery q(*this,
              QStringLiteral("%1_Key, %1_Name, %1_Order from %2 where (%1_Order %3 ?) order by %1_Order%4 limit 1")
                  .arg(l1(t.Prefix), l1(t.Table), next ? QStringLiteral(">") : QStringLiteral("<"),
                       next ? QString() : QStringLiteral(" desc")),
              {qpInt(order)});
  if (!q.HasRow())
    return false;
  key = q.Int(0), name = q.Text(1), foundOrder = q.Int(2);
  return true;
}

// The numbers passed by these wrappers are positions in setTable's list and must change together
// with it.
bool TAccCltApp::GetAdjacentAccSet(int order, bool next, int& key, QString& name, int& foundOrder) {
  return GetAdjacentSet(0, order, next, key, name, foundOrder);
}
bool TAccCltApp::GetAdjacentDetSet(int order, bool next, int& key, QString& name, int& foundOrder) {
  return GetAdjacentSet(1, order, next, key, name, foundOrder);
}
bool TAccCltApp::GetAdjacentAccCodeSet(int order, bool next, int& key, QString& name, int& foundOrder) {
  return GetAdjacentSet(2, order, next, key, name, foundOrder);
}
bool TAccCltApp::GetAdjacentDetCodeSet(int order, bool next, int& key, QString& name, int& foundOrder) {
  return GetAdjacentSet(3, order, next, key, name, foundOrder);
}
bool TAccCltApp::GetAdjacentMatSet(int order, bool next, int& key, QString& name, int& foundOrder) {
  return GetAdjacentSet(4, order, next, key, name, foundOrder);
}

// ---- department conditions ----

// The user's department is a number of this system, formatted into the text.
static void addDeptCondition(TAccCltApp& app, QString& where, const QString& prefix, const char* col, int anyDept,
                             int deptFree) {
  const QString c = prefix + QString::fromLatin1(col);
  const int dept = app.GetUserInf().Dept;
  if (!app.HasRight(anyDept)) {
    if (app.HasRight(deptFree))
      AppendAndCond(where, QStringLiteral("(%1_DeptFree = 1) or (%1_Dept = %2)").arg(c).arg(dept));
    else
      AppendAndCond(where, QStringLiteral("%1_Dept = %2").arg(c).arg(dept));
  }
  if (!app.HasRight(deptFree))
    AppendAndCond(where, QStringLiteral("%1_DeptFree = 0").arg(c));
}

void TAccCltApp::AddAccDeptCondition(QString& where, const QString& prefix) {
  addDeptCondition(*this, where, prefix, "acc", FacAnyDeptAcc, FacDeptFreeAcc);
}
void TAccCltApp::AddDetDeptCondition(QString& where, const QString& prefix) {
  addDeptCondition(*this, where, prefix, "det", FacAnyDeptDet, FacDeptFreeDet);
}

// ---- combo boxes and lists ----

namespace {

// Rows of a cached list: name and number, the position of the wanted one.
void listCached(TOrvaCDS* ds, const char* nameField, const char* numField, int wanted, TStrings& list, int& index) {
  if (!ds->Active())
    ds->Open();
  index = -1;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int num = ds->FieldByName(QString::fromLatin1(numField))->AsInteger();
    if (num == wanted && index < 0)
      index = list.Count();
    list.AddObject(ds->FieldByName(QString::fromLatin1(nameField))->AsString(), keyObject(num));
  }
}

}  // namespace

// index needs no start value, as listCached sets it to -1 before searching.
void TAccCltApp::FillDeptCombo(TComboBox* combo, int dept) {
  int index;
  listCached(DeptsDS(), "dpt_Name", "dpt_Num", dept, clearedItems(combo), index);
  selectIn(combo, index);
}

// The List functions add to what the list already holds; emptying it first is left to the Fill
// functions.
void TAccCltApp::ListCurrUnits(TStrings& list, int curr, int& index) {
  listCached(CurrUnitsDS(), "cu_Name", "cu_Num", curr, list, index);
}

void TAccCltApp::FillCurrUnitCombo(TComboBox* combo, int curr) {
  int index;
  ListCurrUnits(clearedItems(combo), curr, index);
  selectIn(combo, index);
}

void TAccCltApp::ListUnits(TStrings& list, int unit, int& index) { listCached(UnitsDS(), "ut_Name", "ut_Num", unit, list, index); }

void TAccCltApp::FillUnitCombo(TComboBox* combo, int unit) {
  int index;
  ListUnits(clearedItems(combo), unit, index);
  selectIn(combo, index);
}

// This and FillModuleCombo share one loop and differ only in how many kinds it runs through.
void TAccCltApp::FillSWCombo(TComboBox* combo, int kind) { fillKindCombo(combo, kind, RegSWKindCount); }

void TAccCltApp::FillModuleCombo(TComboBox* combo, int module) { fillKindCombo(combo, module, AccSWKindCount); }

// Unusable kinds are left out, so an item's position is not its kind: if only kind 1 is unusable,
// kind 2 stands at position 1. Read the kind from the item's object. A wanted kind that is left
// out falls back to the first item.
void TAccCltApp::fillKindCombo(TComboBox* combo, int kind, int count) {
  TStrings& items = clearedItems(combo);
  int index = -1;
  for (int k = 0; k < count; ++k) {
    if (!IsSWUsable(k))
      continue;
    if (k == kind)
      index = items.Count();
    items.AddObject(GetSWName(k), keyObject(k));
  }
  selectIn(combo, index);
}

void TAccCltApp::ListSets(TStrings& list, int setKind, int& index, int key) {
  const TSetTable& t = setTable(setKind);
  index = -1;
  TReqQuery q(*this, QStringLiteral("%1_Key, %1_Name from %2 order by %1_Order").arg(l1(t.Prefix), l1(t.Table)));
  // The request dataset stays open for the whole loop, so nothing called inside it may start
  // another TReqQuery. An empty table is at Eof at once and leaves index at -1.
  for (; !q.Eof(); q.Next()) {
    if (q.Int(0) == key && index < 0)
      index = list.Count();
    list.AddObject(q.Text(1), keyObject(q.Int(0)));
  }
}

void TAccCltApp::FillSetCombo(int setKind, TComboBox* combo, int key) {
  int index;
  ListSets(clearedItems(combo), setKind, index, key);
  selectIn(combo, index);
}

namespace {

// A stored definition list: number, maker id and name in order; def below
// 0 is the shipped definition of that maker id.
void listStoredDefs(TOrvaCltApp& app, const char* statement, TStrings& list, int& index, int def, int kind, int wTransKind) {
  index = -1;
  TReqQuery q(app, QString::fromLatin1(statement), {qpInt(kind), qpInt(wTransKind)});
  for (; !q.Eof(); q.Next()) {
    const int num = q.Int(0), orvaId = q.Int(1);
    // A negative def is compared by maker id, so -12 picks the row whose maker id is 12; otherwise
    // the definition's own number decides.
    if (index < 0 && (def < 0 ? orvaId == -def : num == def))
      index = list.Count();
    QString text = q.Text(2);
    // A row with a maker id above 0 shows it after the name, as in "Name - [12]". The item's
    // object still holds the definition's number, not this id.
    if (orvaId > 0)
      text += QStringLiteral(" - [%1]").arg(orvaId);
    list.AddObject(text, keyObject(num));
  }
}

}  // namespace

// The rows come in fd_Order, so the first item, which the combo falls back to, is the one with the
// lowest order.
void TAccCltApp::ListWFormDefs(TStrings& list, int kind, int& index, int def, int wTransKind) {
  listStoredDefs(*this,
           "fd_Num, fd_OrvaId, fd_Name from _FormDef where (fd_Kind = ?) and (fd_WTransKindKey = ?) order by fd_Order",
           list, index, def, kind, wTransKind);
}

void TAccCltApp::FillWFormDefCombo(TComboBox* combo, int kind, int def, int wTransKind) {
  int index;
  ListWFormDefs(clearedItems(combo), kind, index, def, wTransKind);
  selectIn(combo, index);
}

void TAccCltApp::ListWMDDefs(TStrings& list, int kind, int& index, int def, int wTransKind) {
  listStoredDefs(*this,
           "pmd_Num, pmd_OrvaId, pmd_Desc from _PrnMetaData where (pmd_Kind = ?) and (pmd_WTransKindKey = ?) order by "
           "pmd_Order",
           list, index, def, kind, wTransKind);
}

void TAccCltApp::FillWMDDefCombo(TComboBox* combo, int kind, int def, int wTransKind) {
  int index;
  ListWMDDefs(clearedItems(combo), kind, index, def, wTransKind);
  selectIn(combo, index);
}

// ---- report level confirmations ----

namespace {

// Each of these messages holds two %s, filled by confirmLevel with the code and then the name; a
// changed text must keep both, in that order.
const char* const SAccNotGeneral =
    "حساب [%s %s] يك حساب \"كل\" نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين حساب را تاييد ميكنيد؟";
const char* const SAccNotLeaf =
    "حساب [%s %s] يك حساب عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين حساب را "
    "تاييد ميكنيد؟";
const char* const SDetNotLeaf =
    "تفصيلي [%s %s] يك تفصيلي عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين "
    "تفصيلي را تاييد ميكنيد؟";
const char* const SICNotLeaf =
    "مركز [%s %s] يك مركز عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين مركز را "
    "تاييد ميكنيد؟";
const char* const SMatNotLeaf =
    "كالاي [%s %s] يك كالاي عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين کالا را "
    "تاييد ميكنيد؟";
const char* const SGeoLocNotLeaf =
    "محل جغرافيايي [%s %s] يك محل عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين "
    "محل جغرافيايي را تاييد ميكنيد؟";
const char* const SWOUNotLeaf =
    "واحد سازماني [%s %s] يك واحد عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از اين "
    "واحد سازماني را تاييد ميكنيد؟";

// Asks; Yes sets the combo's index, No stops the operation silently.
void confirmLevel(TComboBox* combo, const char* message, const QString& code, const QString& name, int yesIndex) {
  if (ShowMessageDlg(Format(u(message), {code, name}), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Reached only after a Yes, so a refusal leaves the combo's choice as it was.
  combo->SetItemIndex(yesIndex);
}

// Common rule for trees without a general level: only index 0, the leaf choice, is questioned, and
// only for a record with children. Yes moves the combo to index 1.
void confirmLeafLevel(TComboBox* combo, const char* message, const QString& code, bool hasChildren,
                      const QString& name) {
  if (combo->ItemIndex() == 0 && hasChildren)
    confirmLevel(combo, message, code, name, 1);
}

}  // namespace

// Follows the same cases as AdjustAccKindCombo. With main level 2, choosing index 1 for a level 1
// account with 2 child digits offers index 2, and choosing index 0 for a level 2 account with 3
// child digits offers index 1.
void TAccCltApp::ConfirmAccLevelChoice(TComboBox* combo, const QString& code, const QString& name, int childDigits,
                                       int level) {
  const bool general = IsGeneralAcc(level, childDigits);
  if (combo->ItemIndex() == 1 && !general)
    confirmLevel(combo, SAccNotGeneral, code, name, childDigits != 0 ? 2 : 0);
  else if (combo->ItemIndex() == 0 && childDigits != 0)
    confirmLevel(combo, SAccNotLeaf, code, name, general ? 1 : 2);
}

// This and the four functions after it differ only in the message they pass to confirmLeafLevel.
void TAccCltApp::ConfirmDetLevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name) {
  confirmLeafLevel(combo, SDetNotLeaf, code, hasChildren, name);
}
void TAccCltApp::ConfirmInvCenterLevelChoice(TComboBox* combo, const QString& code, bool hasChildren,
                                             const QString& name) {
  confirmLeafLevel(combo, SICNotLeaf, code, hasChildren, name);
}
void TAccCltApp::ConfirmMatLevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name) {
  confirmLeafLevel(combo, SMatNotLeaf, code, hasChildren, name);
}
void TAccCltApp::ConfirmGeoLocLevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name) {
  confirmLeafLevel(combo, SGeoLocNotLeaf, code, hasChildren, name);
}
void TAccCltApp::ConfirmWOULevelChoice(TComboBox* combo, const QString& code, bool hasChildren, const QString& name) {
  confirmLeafLevel(combo, SWOUNotLeaf, code, hasChildren, name);
}

// Writes the amount without its sign and lets a word carry it: above zero the text ends in the
// word for creditor, otherwise in the word for debtor, which is also what a zero amount gets.
void TAccCltApp::FormatRemText(QString& text, Currency amount) {
  FormatPriceValue(amount < Currency() ? -amount : amount, text);
  // Character 31 is a control character, taken out so that the result holds only the formatted
  // amount and the word.
  text.remove(QChar(31));
  text += QLatin1Char(' ') + (amount > Currency() ? u("بستانكار") : u("بدهكار"));
}
