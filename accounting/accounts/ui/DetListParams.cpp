/*
 * Turns the user's choices for the detail list and the account list into the SQL condition, sort
 * order, joins and caption texts of a report. The constructors fill in defaults from the pick
 * lists and the user's settings, and Assign copies a whole set of choices. WhereText starts from
 * the user's filter and adds one condition per active choice. PrepareJoins has to run on the same
 * choices, because some conditions read columns of tables that it switches on. BuildCaptions fills
 * the Captions array, which GetReportVariable then reads by variable id.
 */
#include "accounting/accounts/ui/DetListParams.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetTreeDD_DM.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/OrvaFormatter.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

namespace {

using P = TVivURParams;

// Callers pass conditions with a bare "or" at the top level, and AddABWhere may pass an empty one.
// Both rely on AddAndCondition to keep each condition whole and to leave the clause unchanged for
// an empty one.
void add(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

QString likeContains(const QString& column, const QString& text, bool atStartOnly) {
  return ListLikeText(column, text, atStartOnly);
}

}  // namespace

// The text matches only itself, its wildcards escaped as SqlLikePrefix does.
QString ListLikeText(const QString& column, const QString& text, bool atStartOnly) {
  QString escaped = atStartOnly ? QString() : QStringLiteral("%");
  // Only the user's own characters are escaped; the outer % signs stay wildcards. The text 5%_a
  // becomes %5\%\_a%, or 5\%\_a% when matching at the start only.
  for (QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
      escaped += QLatin1Char('\\');
    escaped += c;
  }
  // The two-argument arg fills both places in one pass, so a %1 or %2 within the user's text is
  // not taken for a place marker.
  return QStringLiteral("%1 like %2 escape '\\'").arg(column, P::SqlText(escaped + QLatin1Char('%')));
}

namespace {

// The code range, pattern and name text (steps 3 and 4).
void addCodesAndName(QString& where, const QString& prefix, const QString& st, const QString& end, const QString& pat,
                     const QString& srch) {
  const QString code = prefix + QStringLiteral("_Code");
  // Both bounds are inclusive, and an empty one leaves its side open.
  if (!st.isEmpty())
    add(where, code + QStringLiteral(" >= ") + P::SqlText(st));
  if (!end.isEmpty())
    add(where, code + QStringLiteral(" <= ") + P::SqlText(end));
  // Unlike the name text, the pattern goes in unescaped and without an added %, so the user's own
  // wildcards work and a pattern without them matches just that code.
  if (!pat.isEmpty())
    add(where, code + QStringLiteral(" like ") + P::SqlText(pat));
  if (!srch.isEmpty())
    add(where, likeContains(prefix + QStringLiteral("_Name"), srch, false));
}

// The department and blocked-row parts (steps 6 and 7).
void addDeptAndBlocked(QString& where, const QString& prefix, bool allDepts, int dept, bool hideFree,
                       bool hideBlocked) {
  const QString d = prefix + QStringLiteral("_Dept"), free = prefix + QStringLiteral("_DeptFree");
  // Department 5 with free rows shown gives (det_Dept = 5) or (det_DeptFree = 1); with them
  // hidden, the free flag must be 0 as well. With all departments, only hiding the free rows needs
  // a condition.
  if (!allDepts) {
    add(where, hideFree ? QStringLiteral("(%1 = %2) and (%3 = 0)").arg(d).arg(dept).arg(free)
                        : QStringLiteral("(%1 = %2) or (%3 = 1)").arg(d).arg(dept).arg(free));
  } else if (hideFree) {
    add(where, free + QStringLiteral(" = 0"));
  }
  if (hideBlocked)
    add(where, prefix + QStringLiteral("_Blocked = 0"));
}

// A row whose _ChildrenDigitCount is 0 counts as a leaf, the same test that the operational modes
// use in WhereText.
QString levelCond(const QString& prefix, int level, bool withOperational) {
  return ListLevelCond(prefix + QStringLiteral("_Level"), level, withOperational,
                       prefix + QStringLiteral("_ChildrenDigitCount = 0"));
}

void buildOrderBy(TDataSetDef* dsd, const TSortDef* sort, const char* codeField) { ListOrderBy(dsd, sort, codeField); }

void setJoined(TDataSetDef* dsd, const char* table, bool on) {
  TDSDJoinTable* jt = dsd->FindJoinTable(QString::fromLatin1(table));
  if (!jt)
    throw Exception(QStringLiteral("Sys Error: the join %1 is missing").arg(QString::fromLatin1(table)));
  // Written for off as well as on, so that a join needed by an earlier run does not stay switched
  // on in the same data set definition.
  jt->AlwaysJoint = on;
}

}  // namespace

// A field with an empty pick list counts as not found and leads to the detail tree's field of the
// same name. The result is null when neither has entries, so callers must expect that.
const TDDField* ListPickField(const TDataSetDef* dsd, const QString& name) {
  if (const TDDField* f = dsd ? dsd->FindField(name) : nullptr; f && f->PickList()->Count() > 0)
    return f;
  // The detail kinds' captions are kept with the detail tree's record.
  if (DetTreeDD_DM && DetTreeDD_DM->dsd_DetTree)
    if (const TDDField* f = DetTreeDD_DM->dsd_DetTree->FindField(name); f && f->PickList()->Count() > 0)
      return f;
  return nullptr;
}

namespace {

QString bitsText(const TDataSetDef* dsd, const char* field, int bits) {
  QString text;
  BitSetToPickText(ListPickField(dsd, QString::fromLatin1(field)), text, bits);
  return text;
}

int userDept() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetUserInf().Dept : 0;
}

// The added words stand for the second half of ListLevelCond, so ipl must be the same flag that
// goes into the condition.
QString levelCaption(const char* format, int level, bool ipl) {
  QString s = Format(u(format), {level});
  if (ipl)
    s += u(" (يا عملياتي سطوح قبل)");
  return s;
}

void registerVariables(TDataDef* dataDef, std::initializer_list<const char*> captions) {
  RegisterListVariables(dataDef, captions);
}

}  // namespace

// With level 3 and withOperational set, the rows of level 3 come along with the leaves of levels 1
// and 2, so a branch that ends early is still represented. Without the flag, such a branch is
// missing from the list.
QString ListLevelCond(const QString& lv, int level, bool withOperational, const QString& leafCond) {
  if (!withOperational)
    return QStringLiteral("%1 = %2").arg(lv).arg(level);
  return QStringLiteral("(%1 = %2) or ((%1 < %2) and (%3))").arg(lv).arg(level).arg(leafCond);
}

void ListOrderBy(TDataSetDef* dsd, const TSortDef* sort, const char* codeField) {
  QString list = sort->AsOrderStr(dsd, false, true);
  // The code comes after the user's sort keys, so rows that are equal in those keys still have a
  // settled order.
  AddOrderByField(list, QString::fromLatin1(codeField), false);
  dsd->OrderByClause = list;
}

void RegisterListVariables(TDataDef* dataDef, std::initializer_list<const char*> captions) {
  // Ids count up from 300 in the order of the captions. GetReportVariable subtracts 300 to get the
  // index into Captions, so this start and that order must match it.
  int id = 300;
  for (const char* c : captions)
    P::AddDataDefVirtualField(dataDef, u(c), id++, true, false, 0, dftWideString, ducFree);
}

int AllPickBits(const TDataSetDef* dsd, const QString& field) {
  const TDDField* f = ListPickField(dsd, field);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the pick list of %1 is missing").arg(field));
  // One bit per entry, the lowest for value 0: five entries give 31. The int has room for up to 30
  // entries.
  return (1 << f->PickList()->Count()) - 1;
}

// ---- both lists ----

TListParamsBase::TListParamsBase(TDataDef* dataDef, int kind, int filterGroup)
    : TReportParams(dataDef, kind, 0, true, nullptr) {
  // The lists are read a page at a time: a tree of a hundred thousand
  // persons opens as fast as one of a few thousand.
  PacketRecords = 500;
  // The holder has no owner itself and owns both definitions, so the destructor frees all three
  // through it.
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = filterGroup;
  SortDef = Create<TSortDef>(holder_);
}

TListParamsBase::~TListParamsBase() { holder_->Free(); }

// Copies the contents, not the pointers: each object keeps definitions owned by its own holder,
// and sharing them would free them twice.
void TListParamsBase::assignDefs(const TListParamsBase& s) {
  FilterDef->Assign(s.FilterDef);
  SortDef->Assign(s.SortDef);
}

// ---- the detail list ----

static TDataDef* detListDD() { return DetBaseDD_DM ? DetBaseDD_DM->dd_DetList : nullptr; }
static TDataSetDef* detListDSD() { return DetBaseDD_DM ? DetBaseDD_DM->dsd_DetList : nullptr; }

// Starts with all kinds ticked. If a pick list is missing, AllPickBits throws, and the base
// destructor still frees the holder.
TDetListParams::TDetListParams() : TListParamsBase(detListDD(), DetListKind, DetListFilterGroup) {
  InitFirmKinds(detListDSD());
  AllDetKinds = AllPickBits(detListDSD(), QStringLiteral("det_Kind"));
  DetKinds = AllDetKinds;
  Dept = userDept();
}

// Copies field by field, so a new choice must be added here or the copy keeps its old value.
// AllDetKinds and Captions are not taken over; each object computes its own.
void TDetListParams::Assign(const TDetListParams& s) {
  DetMode = s.DetMode;
  DetLevel = s.DetLevel;
  DetIPL = s.DetIPL;
  DetStCode = s.DetStCode;
  DetEndCode = s.DetEndCode;
  DetCodePat = s.DetCodePat;
  SrchStr = s.SrchStr;
  DetKinds = s.DetKinds;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
  HideFreeDeptDets = s.HideFreeDeptDets;
  HideDetBlocked = s.HideDetBlocked;
  AssignABConds(s);
  assignDefs(s);
}

void TDetListParams::PrepareJoins(TDataSetDef* dsd) const { ApplyGeoLocJoin(dsd); }

// ---- the address-book conditions ----

void TABListConds::InitFirmKinds(const TDataSetDef* dsd) {
  AllFirmKinds = AllPickBits(dsd, QStringLiteral("ab_FirmKind"));
  FirmKinds = AllFirmKinds;
}

void TABListConds::AssignABConds(const TABListConds& s) { *this = s; }

// AddABWhere reads gl.gl_Code under the same test of GeoLoc, so the two must change together.
void TABListConds::ApplyGeoLocJoin(TDataSetDef* dsd) const { setJoined(dsd, "_GeoLocs gl", !GeoLoc.isEmpty()); }

QString TABListConds::IsFirmCaption() const {
  static const char* const kFirm[] = {"اشخاص حقيقي و حقوقي", "اشخاص حقيقي", "اشخاص حقوقي"};
  // A value outside 0 to 2 reads as both kinds of person, which agrees with AddABWhere, where such
  // a value adds no condition.
  return u(kFirm[IsFirm >= 0 && IsFirm <= 2 ? IsFirm : 0]);
}

QString TABListConds::FirmKindsCaption(const TDataSetDef* dsd) const { return bitsText(dsd, "ab_FirmKind", FirmKinds); }

void TABListConds::AddABWhere(QString& where) const {
  QString ab;
  if (IsFirm == 1)
    add(ab, QStringLiteral("ab_IsFirm = 0"));
  else if (IsFirm == 2)
    add(ab, QStringLiteral("ab_IsFirm = 1"));
  // Mask 5 admits kinds 0 and 2: Power(2, 2) is 4, and 4 & 5 is not 0, while kind 1 gives 2 & 5 =
  // 0. With all kinds ticked the test is left out, so rows with a null kind pass too; the test
  // itself would drop them.
  if (FirmKinds != AllFirmKinds)
    add(ab, QStringLiteral("Power(2, ab_FirmKind) & %1 <> 0").arg(FirmKinds));
  if (!SurnameFirmSrchStr.isEmpty())
    add(ab, likeContains(QStringLiteral("ab_SurnameFirm"), SurnameFirmSrchStr, SurnameFirmSrchStartOnly));
  if (!BusinessFieldSrchStr.isEmpty())
    add(ab, likeContains(QStringLiteral("ab_BusinessField"), BusinessFieldSrchStr, false));
  if (!GeoLoc.isEmpty())
    add(ab, P::SqlLikePrefix(QStringLiteral("gl.gl_Code"), GeoLoc));
  // Together with the next test this asks for an overlap, not containment: the relation must end
  // on or after the asked start and begin on or before the asked end. A null date counts as open
  // on that side. A date of 0 in the parameters means not set.
  if (RelStDate > 0)
    add(ab, QStringLiteral("(ab_RelEndDate is null) or (ab_RelEndDate >= %1)").arg(P::SqlDate(RelStDate)));
  if (RelEndDate > 0)
    add(ab, QStringLiteral("(ab_RelStDate is null) or (ab_RelStDate <= %1)").arg(P::SqlDate(RelEndDate)));
  // Here a null is not open: an entry with no last call date fails as soon as either bound is set.
  if (LastCallStDate > 0)
    add(ab, QStringLiteral("ab_LastCallDate >= %1").arg(P::SqlDate(LastCallStDate)));
  if (LastCallEndDate > 0)
    add(ab, QStringLiteral("ab_LastCallDate <= %1").arg(P::SqlDate(LastCallEndDate)));
  // Requiring an entry makes the address-book conditions binding for each row; otherwise they
  // judge only the details that have one.
  if (HasAddrBookRec) {
    add(where, QStringLiteral("det_AddressBookKey is not null"));
    add(where, ab);
  } else if (!ab.isEmpty()) {
    // A detail without an entry passes every address-book condition.
    add(where, QStringLiteral("(det_AddressBookKey is null) or (%1)").arg(ab));
  }
}

QString TDetListParams::WhereText(TDataSetDef* dsd) const {
  QString where = FilterDef->AsWhereStr(dsd, false);
  // Mode 0 adds nothing, mode 1 takes the leaves, and any other mode goes by DetLevel and DetIPL.
  // BuildCaptions splits the modes the same way.
  if (DetMode == 1)
    add(where, QStringLiteral("det_ChildrenDigitCount = 0"));
  else if (DetMode != 0)
    add(where, levelCond(QStringLiteral("det"), DetLevel, DetIPL));
  addCodesAndName(where, QStringLiteral("det"), DetStCode, DetEndCode, DetCodePat, SrchStr);
  if (DetKinds != AllDetKinds)
    add(where, QStringLiteral("Power(2, det_Kind) & %1 <> 0").arg(DetKinds));
  addDeptAndBlocked(where, QStringLiteral("det"), AllDepts, Dept, HideFreeDeptDets, HideDetBlocked);
  AddABWhere(where);
  return where;
}

void TDetListParams::BuildWhere(TDataSetDef* dsd) const { dsd->WhereClause = WhereText(dsd); }

void TDetListParams::BuildOrderBy(TDataSetDef* dsd) const { buildOrderBy(dsd, SortDef, "det_Code"); }

void TDetListParams::BuildCaptions(TDataSetDef* dsd) {
  static const char* const kModes[] = {"فهرست تمام تفصيليها", "فهرست تفصيليهاي عملياتي (سطح آخر)"};
  // The position of each caption must match its place in RegisterReportVariables. Only modes 0 and
  // 1 may index kModes; the others get the level text.
  Captions[0] =
      DetMode == 0 || DetMode == 1 ? u(kModes[DetMode]) : levelCaption("فهرست تفصيليهاي سطح %d", DetLevel, DetIPL);
  Captions[1] = CodeRangeCaption(DetStCode, DetEndCode);
  Captions[2] = DetDeptScopeText(AllDepts, Dept, HideFreeDeptDets);
  Captions[3] = bitsText(dsd, "det_Kind", DetKinds);
  Captions[4] = IsFirmCaption();
  Captions[5] = FirmKindsCaption(dsd);
  Captions[6] = FilterDef->AsCaptionStr();
  Captions[7] = SortDef->AsCaptionStr(dsd);
}

void TDetListParams::GetReportVariable(int id, QVariant& value) const {
  // Id 302 yields Captions[2], the department text. An id outside the range leaves value
  // untouched. The texts are those of the last BuildCaptions call.
  if (id >= 300 && id < 300 + int(Captions.size()))
    value = Captions[id - 300];
}

void TDetListParams::RegisterReportVariables(TDataDef* dataDef) {
  registerVariables(dataDef,
                    {"توصيف سطرهاي گزارش", "محدوده كد تفصيلي", "بخش (شعبه) تفصيليها", "کلاسهاي تفصيلي",
                     "محتواي فهرست (اشخاص حقيقي يا حقوقي)", "انواع شركت (سازمان)", "شرايط سطرها", "ترتيب سطرها"});
}

// ---- the account list ----

static TDataDef* accListDD() { return AccBaseDD_DM ? AccBaseDD_DM->dd_AccList : nullptr; }

static int accMainLevel() {
  TAccCltApp* a = AccCltApp();
  return a ? a->SysInf().AccMainLevel : 0;
}

// The level starts at the main level from the system settings, or at 0 when there is no
// application object.
TAccListParams::TAccListParams() : TListParamsBase(accListDD(), AccListKind, AccListFilterGroup) {
  AccLevel = accMainLevel();
  Dept = userDept();
}

// As with the detail list, a choice left out here would not reach the copy.
void TAccListParams::Assign(const TAccListParams& s) {
  AccMode = s.AccMode;
  AccLevel = s.AccLevel;
  AccIPL = s.AccIPL;
  AccStCode = s.AccStCode;
  AccEndCode = s.AccEndCode;
  AccCodePat = s.AccCodePat;
  SrchStr = s.SrchStr;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
  HideFreeDeptAccs = s.HideFreeDeptAccs;
  HideAccBlocked = s.HideAccBlocked;
  AVKind = s.AVKind;
  assignDefs(s);
}

// WhereText uses ap_AccManTags under the same AVKind > 0 test; a change to one needs the other.
void TAccListParams::PrepareJoins(TDataSetDef* dsd) const { setJoined(dsd, "_AccGovPats", AVKind > 0); }

QString TAccListParams::WhereText(TDataSetDef* dsd) const {
  QString where = FilterDef->AsWhereStr(dsd, false);
  // Mode 2 uses the main level from the system settings, ignores AccLevel and always lets in
  // leaves of higher levels. From mode 3 on, the user's AccLevel and AccIPL decide.
  if (AccMode == 1)
    add(where, QStringLiteral("acc_ChildrenDigitCount = 0"));
  else if (AccMode == 2)
    add(where, levelCond(QStringLiteral("acc"), accMainLevel(), true));
  else if (AccMode >= 3)
    add(where, levelCond(QStringLiteral("acc"), AccLevel, AccIPL));
  addCodesAndName(where, QStringLiteral("acc"), AccStCode, AccEndCode, AccCodePat, SrchStr);
  addDeptAndBlocked(where, QStringLiteral("acc"), AllDepts, Dept, HideFreeDeptAccs, HideAccBlocked);
  if (AVKind > 0) {
    // A tag counts as filled when it holds a value above 0: tag values
    // start at 1, so a stored 0 is as empty as a null.
    QString filled;
    // Bit i - 1 of ap_AccManTags marks tag i as required. Tag 3 gives (ap_AccManTags & 4 = 0) or
    // (acc_Tag3 > 0): not required, or filled. The highest bit used is 1 << 29, which fits an int.
    for (int i = 1; i <= 30; ++i)
      add(filled, QStringLiteral("(ap_AccManTags & %1 = 0) or (acc_Tag%2 > 0)").arg(1 << (i - 1)).arg(i));
    // Accounts with no required tags, or with a null mask, have nothing to miss and are left out.
    QString part = QStringLiteral("(IsNull(ap_AccManTags, 0) > 0)");
    // Selects the accounts that lack at least one required tag. With mask 5, acc_Tag1 = 7 and a
    // null acc_Tag3, the inner condition is unknown, so the case falls to else 1 and the account
    // is listed. A plain "not" would stay unknown and lose that row.
    add(part, QStringLiteral("(case when %1 then 0 else 1 end) = 1").arg(filled));
    add(where, part);
  }
  return where;
}

void TAccListParams::BuildWhere(TDataSetDef* dsd) const { dsd->WhereClause = WhereText(dsd); }

void TAccListParams::BuildOrderBy(TDataSetDef* dsd) const { buildOrderBy(dsd, SortDef, "acc_Code"); }

void TAccListParams::BuildCaptions(TDataSetDef* dsd) {
  static const char* const kModes[] = {"فهرست تمام حسابها", "فهرست حسابهاي عملياتي (سطح آخر)", "فهرست حسابهاي کل"};
  // Mode 2 has a fixed text of its own here, so the level caption starts at mode 3.
  Captions[0] =
      AccMode >= 0 && AccMode <= 2 ? u(kModes[AccMode]) : levelCaption("فهرست حسابهاي سطح %d", AccLevel, AccIPL);
  Captions[1] = CodeRangeCaption(AccStCode, AccEndCode);
  Captions[2] = AccDeptScopeText(AllDepts, Dept, HideFreeDeptAccs);
  Captions[3] = FilterDef->AsCaptionStr();
  Captions[4] = SortDef->AsCaptionStr(dsd);
}

void TAccListParams::GetReportVariable(int id, QVariant& value) const {
  if (id >= 300 && id < 300 + int(Captions.size()))
    value = Captions[id - 300];
}

void TAccListParams::RegisterReportVariables(TDataDef* dataDef) {
  // Five captions take ids 300 to 304, in the order in which BuildCaptions fills them.
  registerVariables(dataDef,
                    {"توصيف سطرهاي گزارش", "محدوده كد حساب", "بخش (شعبه) حسابها", "شرايط سطرها", "ترتيب سطرها"});
}
