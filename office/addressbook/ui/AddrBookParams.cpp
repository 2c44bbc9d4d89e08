/*
 * Turns the choices of the address-book dialogs into the WHERE and ORDER BY clauses of a dataset
 * definition, the values bound to them and the report captions. Apply drives it: it sets the
 * location join, has Where collect the conditions and values side by side, copies both out, then
 * adds the order and the captions. The "?" markers are matched to values by position, so a
 * condition and its value must be added together.
 */
#include "office/addressbook/ui/AddrBookParams.h"

#include "client/BaseSettings.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "core/DataSetDef.h"
#include "office/addressbook/ui/AddrBookDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

void add(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// The LIKE pattern of a typed text: its own "%", "_" and "\" match only
// themselves.
QString likeText(const QString& text) {
  // A backslash goes before each wildcard and each backslash: 5%_a becomes 5\%\_a. The escape
  // clause in addLike names that same character, so the two must change together.
  QString out;
  for (QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
      out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

void addLike(TAddrBookWhere& w, const char* column, const QString& pattern) {
  add(w.Text, QStringLiteral("%1 like ? escape '\\'").arg(QLatin1String(column)));
  // Names follow the position, P1 for the first value and P2 for the next, which keeps them unique
  // within one WHERE text.
  w.Values.push_back({QStringLiteral("P%1").arg(w.Values.size() + 1), TFieldType::ftWideString, 0, pattern});
}

void addDate(TAddrBookWhere& w, const char* cond, TDateTime date) {
  add(w.Text, QString::fromLatin1(cond));
  // Whole days, as the dialog's dates are.
  w.Values.push_back(
      {QStringLiteral("P%1").arg(w.Values.size() + 1), TFieldType::ftDateTime, 0, QVariant(double(int(date)))});
}

// Answers 0 when there is no application object or it has no settings, so parameters can be made
// without them.
int formDefNum(int kind) {
  TOrvaCltApp* a = OrvaCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(kind) : 0;
}

}  // namespace

// Keys 3 and 7 give "3,7". An empty list gives an empty text, which "in ()" does not allow, so
// Where tests for keys before calling.
QString AddrBookKeyList(const QList<int>& keys) {
  QStringList parts;
  for (int k : keys)
    parts << QString::number(k);
  return parts.join(QLatin1Char(','));
}

// Reads the module pointer without making the module; if it has not been made yet, the base gets a
// null data definition.
TAddrBookParams::TAddrBookParams(bool addrMode)
    : TReportParams(AddrBookDD_DM ? AddrBookDD_DM->dd_AddrBook : nullptr, AddrBookListKind, 0, false, nullptr),
      AddrMode(addrMode) {
  // The list is read a page at a time.
  PacketRecords = 500;
  // Owns the filter and sort definitions, so freeing it in the destructor releases both.
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = AddrBookFilterKind;
  SortDef = Create<TSortDef>(holder_);
  ZfdNum = formDefNum(AddrBookListKind);
  DlgZfdNum = addrMode ? AddrBookAddrSelDlgForm : formDefNum(AddrBookDlgKind);
}

TAddrBookParams::~TAddrBookParams() { holder_->Free(); }

void TAddrBookParams::Assign(const TAddrBookParams& s) {
  ZfdNum = s.ZfdNum;
  DlgZfdNum = s.DlgZfdNum;
  IsFirm = s.IsFirm;
  SurnameFirmSrchStr = s.SurnameFirmSrchStr;
  SurnameFirmSrchStartOnly = s.SurnameFirmSrchStartOnly;
  GeoLoc = s.GeoLoc;
  BusinessFieldSrchStr = s.BusinessFieldSrchStr;
  FirmKinds = s.FirmKinds;
  RelStDate = s.RelStDate;
  RelEndDate = s.RelEndDate;
  LastCallStDate = s.LastCallStDate;
  LastCallEndDate = s.LastCallEndDate;
  UseRelList = s.UseRelList;
  RelKeyList = s.RelKeyList;
  RelSubjectName = s.RelSubjectName;
  KeyList = s.KeyList;
  // The definitions are copied into this object's own instances, so the pointers are not shared
  // with the source. AddrMode stays as constructed.
  FilterDef->Assign(s.FilterDef);
  SortDef->Assign(s.SortDef);
}

QString TAddrBookParams::RelListCaption() const {
  return RelKeyList.size() > 1 ? u(SABRelatedToMany) : Format(u(SABRelatedTo), {RelSubjectName});
}

TAddrBookWhere TAddrBookParams::Where(TDataSetDef* dsd) const {
  TAddrBookWhere w;
  // The user's own conditions come first, and each choice below is joined to them with AND.
  w.Text = FilterDef->AsWhereStr(dsd, false);
  if (IsFirm == 1)
    add(w.Text, QStringLiteral("ab_IsFirm = 0"));
  else if (IsFirm == 2)
    add(w.Text, QStringLiteral("ab_IsFirm = 1"));
  // For a typed "ali" the pattern is "ali%" when only the start counts, else "%ali%".
  if (!SurnameFirmSrchStr.isEmpty())
    addLike(
        w, "ab_SurnameFirm",
        (SurnameFirmSrchStartOnly ? QString() : QStringLiteral("%")) + likeText(SurnameFirmSrchStr) + QLatin1Char('%'));
  // A prefix match: it takes every location whose code begins with the given one.
  if (!GeoLoc.isEmpty())
    addLike(w, "gl_Code", likeText(GeoLoc) + QLatin1Char('%'));
  if (!BusinessFieldSrchStr.isEmpty())
    addLike(w, "ab_BusinessField", QLatin1Char('%') + likeText(BusinessFieldSrchStr) + QLatin1Char('%'));
  // With all five kinds chosen (31) no condition is needed. Otherwise the entry's kind is turned
  // into its bit: for mask 5, kind 2 gives 4 & 5 = 4 and is kept, while kind 1 gives 2 & 5 = 0 and
  // is left out.
  if ((FirmKinds & AllFirmKinds) != AllFirmKinds)
    add(w.Text, QStringLiteral("Power(2, ab_FirmKind) & %1 <> 0").arg(FirmKinds & AllFirmKinds));
  // The dates are bound values: a date written as text in the display
  // format reads as another day (or not at all) on either backend.
  if (RelStDate > 0)
    addDate(w, "(ab_RelEndDate is null) or (ab_RelEndDate >= ?)", RelStDate);
  // The chosen start is compared with the relation's end and the chosen end with its start, so a
  // relation that merely overlaps the period qualifies. A missing stored date counts as open.
  if (RelEndDate > 0)
    addDate(w, "(ab_RelStDate is null) or (ab_RelStDate <= ?)", RelEndDate);
  if (LastCallStDate > 0)
    addDate(w, "ab_LastCallDate >= ?", LastCallStDate);
  if (LastCallEndDate > 0)
    addDate(w, "ab_LastCallDate <= ?", LastCallEndDate);
  if (RelListInForce()) {
    // The same key text fills all three places below: relations are followed from either side, and
    // the listed entries themselves stay in the result.
    const QString keys = AddrBookKeyList(RelKeyList);
    add(w.Text, QStringLiteral("(ab_Key in (select abr_ABKey2 from _AddressBookRels where abr_ABKey1 in (%1) union "
                               "select abr_ABKey1 from _AddressBookRels where abr_ABKey2 in (%1))) or (ab_Key in (%1))")
                    .arg(keys));
  }
  if (!KeyList.isEmpty())
    add(w.Text, QStringLiteral("ab_Key in (%1)").arg(AddrBookKeyList(KeyList)));
  return w;
}

void TAddrBookParams::Apply(TDataSetDef* dsd, TParams& params) {
  // The location condition names gl_Code, so the join is forced while a location is set and
  // released again when it is not.
  if (TDSDJoinTable* jt = dsd->FindJoinTable(QStringLiteral("_GeoLocs")))
    jt->AlwaysJoint = !GeoLoc.isEmpty();
  const TAddrBookWhere w = Where(dsd);
  dsd->WhereClause = w.Text;
  // Values of an earlier call are dropped; left in place they would shift the positions of the new
  // ones.
  params.Clear();
  for (const TPackedValue& v : w.Values)
    params.CreateParam(v.DataType, v.Name).Value = v.Value;
  QString order = SortDef->AsOrderStr(dsd, false, true);
  // Surname and then name are added after the user's own sort fields.
  AddOrderByField(order, QStringLiteral("ab_SurnameFirm"), false);
  AddOrderByField(order, QStringLiteral("ab_Name"), false);
  dsd->OrderByClause = order;
  BuildCaptions(dsd);
}

void TAddrBookParams::BuildCaptions(TDataSetDef* dsd) {
  static const char* const kFirm[] = {"اشخاص حقيقي و حقوقي", "اشخاص حقيقي", "اشخاص حقوقي"};
  // An IsFirm outside 0 to 2 falls back to the first text, as in the dialog.
  Captions[0] = u(kFirm[IsFirm >= 0 && IsFirm <= 2 ? IsFirm : 0]);
  if (RelListInForce())
    Captions[0] += QStringLiteral(" (%1)").arg(RelListCaption());
  QString kinds;
  BitSetToPickText(dsd ? dsd->FindField(QStringLiteral("ab_FirmKind")) : nullptr, kinds, FirmKinds);
  Captions[1] = kinds;
  Captions[2] = FilterDef->AsCaptionStr();
  Captions[3] = SortDef->AsCaptionStr(dsd);
}

void TAddrBookParams::GetReportVariable(int id, QVariant& value) const {
  // Ids 300 to 303 answer captions 0 to 3; for other ids the value is left as it came.
  if (id >= 300 && id < 300 + int(Captions.size()))
    value = Captions[size_t(id - 300)];
}
