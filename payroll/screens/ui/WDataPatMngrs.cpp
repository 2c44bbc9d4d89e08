// The patterns module's manager factories, the payroll kinds the
// definition dialogs take, and the person lookups of the master/detail
// payroll screens.
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/VivURParams.h"

namespace {

// The chooser sits in a function-local static, built on first use, so SetWFixChooser may run
// during another unit's static initialisation. It stays empty until one is set, and
// CheckFixNumForMonth tests for that.
TWFixChooser& wpmFixChooser() {
  static TWFixChooser chooser;
  return chooser;
}

// Group g becomes bit g of the mask: {2, 3, 4, 10} gives 4 + 8 + 16 + 1024 = 1052. A group number
// must stay below the bit width of unsigned.
constexpr unsigned wpmGroups(std::initializer_list<int> groups) {
  unsigned set = 0;
  for (int g : groups)
    set |= 1u << g;
  return set;
}

// Group 4's columns are carried but not offered to the users' choices.
void wpmHideGroup(TWDDMngr& m, int group) {
  // A manager may come without a detail definition, so either of the two can be null and is passed
  // over.
  for (TWDataSetDef* def : {m.MstDSD(), m.EffDetDSD()}) {
    if (!def)
      continue;
    for (int i = 0; i < def->WFields()->Count(); ++i)
      if (TWDDField* f = def->WFields()->GetItem(i); f->Group == group)
        f->UsageCtrl = ducNone;
  }
}

// With mi_Dept null and fi_Dept 12, kind 1 yields null, which no department list matches, while
// kind 2 falls back to 12. Kinds 1 and 2 name a column of _WMainInf, so the query around them has
// to join that table.
QString wpmDeptExpr(int deptColumnKind) {
  switch (deptColumnKind) {
    case 1: return QStringLiteral("mi_Dept");
    case 2: return QStringLiteral("coalesce(mi_Dept, fi_Dept)");
    default: return QStringLiteral("fi_Dept");
  }
}

}  // namespace

// Replaces the chooser held before. After an empty one, CheckFixNumForMonth ends in Abort even
// when the user answers Yes.
void SetWFixChooser(TWFixChooser chooser) { wpmFixChooser() = std::move(chooser); }

// ---- factories ----

std::unique_ptr<TWDDMngr> TWDataPatDD_DM::make(TDataDef* pattern, const char* mstDesc, int base, unsigned groups,
                                               bool editable, int transKindKey) {
  // Common path of the factories that need a master only. Parameters not set here keep their
  // TWDDParams defaults; a factory that wants a detail, the temporary main data or the simplified
  // person columns fills its own TWDDParams.
  TWDDParams p;
  p.DataDef = pattern;
  p.MstDesc = QString::fromUtf8(mstDesc);
  p.MstBaseGroup = base;
  p.MstGroups = groups;
  p.MstEditable = editable;
  p.TransKindKey = transKindKey;
  return TWDDMngr::New(p);
}

std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeFixInfDDMngr() {
  auto m = make(dd_WFixInfPat, "اطلاعات پرسنل", 1, wpmGroups({2, 3, 4, 10}), true);
  wpmHideGroup(*m, 4);
  return m;
}

// Same pattern as MakeFixInfDDMngr but without groups 4 and 10, so there is nothing to hide
// afterwards.
std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeBPWRAddDDMngr() {
  return make(dd_WFixInfPat, "اطلاعات پرسنل", 1, wpmGroups({2, 3}), true);
}

std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeMainRepDDMngr(int repType) {
  TWDDParams p;
  // Type 1 takes the pre-posting pattern, 3 the BPRep one, and any other value the plain main
  // report. Only type 1 goes on to the AlwaysUsed marking below.
  p.DataDef = repType == 1 ? dd_WPrePostMainRepPat : repType == 3 ? dd_WBPRepPat : dd_WMainRepPat;
  p.MstDesc = QStringLiteral("اطلاعات پرسنل و دستمزد");
  p.MstBaseGroup = 1;
  p.MstGroups = wpmGroups({2, 3, 4, 5, 6, 10});
  p.UseTmpMain = repType == 1;
  auto m = TWDDMngr::New(p);
  if (repType != 1)
    return m;
  // The control report before posting always reads what it shows of the
  // salary being calculated.
  TWDataSetDef* def = m->MstDSD();
  // A name the definition doesn't hold is passed over, so the list may be wider than the columns
  // present.
  for (const char* name : {"mi_DeptCode", "mi_DeptName", "mi_DeptOName", "mi_OrgUnitCode", "mi_OrgUnitName",
                           "mi_OrgUnitOName", "mi_MonthStr"})
    if (TDDField* f = def->FindField(QLatin1String(name)))
      f->AlwaysUsed = true;
  for (int i = 0; i < def->WFields()->Count(); ++i) {
    TWDDField* f = def->WFields()->GetItem(i);
    // Only plain data fields backed by a field definition are considered; sub-fields and fields of
    // another kind keep their flag.
    if (!f->FieldDef || f->SubKind != 0 || f->Kind() != dfkData)
      continue;
    // The cast is tried for group 1 alone, so fix is null elsewhere and the Kind test can't touch
    // another group. Every group 3 field that got this far is marked, whereas a group 1 field
    // needs Kind 2.
    const auto* fix = f->Group == 1 ? dynamic_cast<const TWFixFieldDef*>(f->FieldDef) : nullptr;
    if (f->Group == 3 || (fix && fix->Kind == 2))
      f->AlwaysUsed = true;
  }
  return m;
}

std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeWRInfDDMngr() {
  auto m = make(dd_WWRInfPat, "اطلاعات متغير ماهانه", 2, wpmGroups({1, 3, 4, 10}), true);
  wpmHideGroup(*m, 4);
  // The worksheet writes a person's monthly values by the person's key.
  if (TDDField* key = m->MstDSD()->FindField(QStringLiteral("fi_Key")))
    key->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
  return m;
}

// Fills its own parameters because make() has no way to pass SimplifiedFix. The person columns of
// group 2 are carried for the list but withdrawn from the users' choices by wpmHideGroup.
std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeTransListDDMngr(int transKindKey) {
  TWDDParams p;
  p.DataDef = dd_WTransListPat;
  p.MstDesc = QStringLiteral("اطلاعات رخدادها");
  p.MstBaseGroup = 7;
  p.MstGroups = wpmGroups({1, 2, 10});
  p.MstEditable = true;
  p.TransKindKey = transKindKey;
  p.SimplifiedFix = true;
  auto m = TWDDMngr::New(p);
  wpmHideGroup(*m, 2);
  return m;
}

// Same groups as the event list, but not editable, with the full person columns and with group 2
// left open to choice.
std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeTransRepDDMngr(int transKindKey) {
  return make(dd_WTransRepPat, "اطلاعات رخدادها", 7, wpmGroups({1, 2, 10}), false, transKindKey);
}

// Persons are the master and their events the detail, tied by fi_Key = wtr_FixKey. Only the detail
// is made editable here; the master's MstEditable keeps its default.
std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeFixTransesDDMngr(int transKindKey) {
  TWDDParams p;
  p.DataDef = dd_WFixTransesPat;
  p.MstDesc = QStringLiteral("اطلاعات پرسنل");
  p.MstBaseGroup = 1;
  p.MstGroups = wpmGroups({2, 3});
  p.HasEffDet = true;
  p.DetDesc = QStringLiteral("اطلاعات رخدادها");
  p.DetBaseGroup = 7;
  p.DetGroups = wpmGroups({10});
  p.DetEditable = true;
  p.TransKindKey = transKindKey;
  p.MstLinkField = QStringLiteral("fi_Key");
  p.DetLinkField = QStringLiteral("wtr_FixKey");
  p.RunPrgOnDet = true;
  auto m = TWDDMngr::New(p);
  // The events are written under the person, found by his key.
  if (TDDField* key = m->MstDSD()->FindField(QStringLiteral("fi_Key")))
    key->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
  return m;
}

std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakePostDDMngr() {
  return make(dd_WPostPat, "محاسبه و ثبت حقوق", 1, wpmGroups({2, 10}), false);
}

std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeBPWRInfDDMngr() {
  auto m = make(dd_WBPWRInfPat, "اطلاعات کاربرگ محاسبه معوقه", 9, wpmGroups({1, 2, 3, 10}), true);
  // The left outer join keeps a row whose mi_MainLogKey finds no log; an inner join would drop it
  // from the worksheet.
  m->MstDSD()->AddJoin(QStringLiteral("_WMainLog"), QStringLiteral("mi_MainLogKey = ml_Key"), QString(), QString(),
                       true, jkLeftOuter);
  return m;
}

// One master row per person, with the monthly salary rows under it through fi_Key = mi_FixKey.
// Salary groups therefore go to DetGroups, and the master keeps only the person's groups 1 and 2.
std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeFixMainRepDDMngr() {
  TWDDParams p;
  p.DataDef = dd_WFixMainRepPat;
  p.MstDesc = QStringLiteral("اطلاعات پرسنل");
  p.MstBaseGroup = 1;
  p.MstGroups = wpmGroups({2});
  p.HasEffDet = true;
  p.DetDesc = QStringLiteral("اطلاعات دستمزد ماهانه");
  p.DetBaseGroup = 3;
  p.DetGroups = wpmGroups({4, 5, 6, 10});
  p.MstLinkField = QStringLiteral("fi_Key");
  p.DetLinkField = QStringLiteral("mi_FixKey");
  p.RunPrgOnDet = true;
  return TWDDMngr::New(p);
}

// Here the link is the salary row's mi_Key, not the person's key: a person with two salary rows
// has two masters, each with its own detail rows by bpi_MainKey.
std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakeMainBPRepDDMngr() {
  TWDDParams p;
  p.DataDef = dd_WMainBPRepPat;
  p.MstDesc = QStringLiteral("اطلاعات پرسنل و دستمزد");
  p.MstBaseGroup = 1;
  p.MstGroups = wpmGroups({2, 3, 4, 5});
  p.HasEffDet = true;
  p.DetDesc = QStringLiteral("اطلاعات سوابق معوقه");
  p.DetBaseGroup = 8;
  p.MstLinkField = QStringLiteral("mi_Key");
  p.DetLinkField = QStringLiteral("bpi_MainKey");
  return TWDDMngr::New(p);
}

std::unique_ptr<TWDDMngr> TWDataPatDD_DM::MakePayBillDDMngr() {
  return make(dd_WPayBillPat, "فيش حقوق", 1, wpmGroups({2, 3, 4, 5, 6, 10}), false);
}

// ---- the kinds of the definition dialogs ----

namespace {
// Each number here has a case in WPatKindOf. One added here alone would come back as an empty
// TWPatKind with no MakeMngr to call.
constexpr int kWpmFormKinds[] = {823, 827, 839, 828, 830, 858, 832, 834, 835, 848, 855, 856};
}

// The array is static, so the pointer stays valid and the caller must not free it; count receives
// its length.
const int* WPatFormKinds(int& count) {
  count = int(std::size(kWpmFormKinds));
  return kWpmFormKinds;
}

// MakeMngr has one signature for all kinds, but only 830, 858 and 832 pass its argument on as the
// transaction kind; the others ignore it.
TWPatKind WPatKindOf(int formKind) {
  using A = TWActivity;
  // WDataPatDD() is reached when MakeMngr is called, not when the kind is described, so asking for
  // a kind doesn't touch the data module. Each MakeMngr holds its own copy of this captureless
  // lambda and may outlive the call.
  auto dm = [] { return &WDataPatDD(); };
  TWPatKind k;
  k.FormKind = formKind;
  switch (formKind) {
    case 823:
      k.ActFlags = A::FixInfActFlags();
      k.MakeMngr = [dm](int) { return dm()->MakeFixInfDDMngr(); };
      break;
    case 827:
      k.ActFlags = A::MainRepActFlags();
      k.MakeMngr = [dm](int) { return dm()->MakeMainRepDDMngr0(); };
      break;
    case 839:
      k.ActFlags = A::MainRepActFlags();
      k.MakeMngr = [dm](int) { return dm()->MakeMainRepDDMngr3(); };
      break;
    case 828:
      k.ActFlags = A::WRInfActFlags();
      k.MakeMngr = [dm](int) { return dm()->MakeWRInfDDMngr(); };
      break;
    case 830:
      k.ActFlags = A::TransListActFlags();
      k.MakeMngr = [dm](int kind) { return dm()->MakeTransListDDMngr(kind); };
      break;
    case 858:
      k.ActFlags = A::TransRepActFlags();
      k.MakeMngr = [dm](int kind) { return dm()->MakeTransRepDDMngr(kind); };
      break;
    case 832:
      k.ActFlags = A::FixTransesActFlags();
      k.MakeMngr = [dm](int kind) { return dm()->MakeFixTransesDDMngr(kind); };
      break;
    case 834:
      k.ActFlags = A::PostActFlags();
      k.FormsOnly = true;
      k.MakeMngr = [dm](int) { return dm()->MakePostDDMngr(); };
      break;
    case 835:
      k.ActFlags = A::BPWRInfActFlags();
      k.MakeMngr = [dm](int) { return dm()->MakeBPWRInfDDMngr(); };
      break;
    case 848:
      k.ActFlags = A::FixMainRepActFlags();
      k.MakeMngr = [dm](int) { return dm()->MakeFixMainRepDDMngr(); };
      break;
    case 855:
      k.ActFlags = A::MainBPRepActFlags();
      k.PlainFormDlg = true;
      k.MakeMngr = [dm](int) { return dm()->MakeMainBPRepDDMngr(); };
      break;
    case 856:
      k.ActFlags = A::PayBillActFlags();
      k.MakeMngr = [dm](int) { return dm()->MakePayBillDDMngr(); };
      break;
    // An unknown kind drops the k begun above, so even FormKind keeps its default rather than the
    // number asked for.
    default: return TWPatKind();
  }
  return k;
}

// ---- person lookups ----

bool TWDataPatDD_DM::GetFixNumDept(int fixKey, int64_t& num, int& dept) {
  // Cleared first, so a person not found leaves zeros along with the false result.
  num = 0;
  dept = 0;
  return WFirstFreeRow(QStringLiteral("fi_Num, fi_Dept from _WFixInf where fi_Key = ?"), {fixKey}, [&](TOrvaCDS& ds) {
    num = ds.FieldByName(QStringLiteral("fi_Num"))->AsLargeInt();
    dept = ds.GetFieldInt(QStringLiteral("fi_Dept"));
  });
}

bool TWDataPatDD_DM::FindFixByNum(bool byCardNum, int64_t num, int& fixKey, int& dept) {
  fixKey = 0;
  dept = 0;
  // The two texts differ only in the column compared. The number is bound as a 64-bit value, since
  // it may exceed an int.
  const QString sql = byCardNum ? QStringLiteral("fi_Key, fi_Dept from _WFixInf where fi_CardNum = ?")
                                : QStringLiteral("fi_Key, fi_Dept from _WFixInf where fi_Num = ?");
  return WFirstFreeRow(sql, {QVariant(qlonglong(num))}, [&](TOrvaCDS& ds) {
    fixKey = ds.GetFieldInt(QStringLiteral("fi_Key"));
    dept = ds.GetFieldInt(QStringLiteral("fi_Dept"));
  });
}

int TWDataPatDD_DM::GetMainDept(int fixKey, int month) {
  // -1 stands for no salary row in that month. CheckFixNumForMonth tests for a negative value, so
  // department 0 still counts as found.
  int dept = -1;
  WFirstFreeRow(QStringLiteral("mi_Dept from _WMainInf where (mi_FixKey= ?) and (mi_Month = ?)"), {fixKey, month},
                [&](TOrvaCDS& ds) { dept = ds.GetFieldInt(QStringLiteral("mi_Dept")); });
  return dept;
}

QString TWDataPatDD_DM::NextFixSQL(bool forward, const QString& depts, int month, int deptColumnKind, bool bpOnly,
                                   int hasMainDataMode, const QString& bpLogKeys, const QString& mainLogKeys) {
  // The lists go into the SQL text itself, not into parameters, so each is first rebuilt from
  // parsed numbers; a malformed one raises here. An empty list means no filter and skips the
  // check, which would refuse it.
  const QString deptList = depts.isEmpty() ? QString() : WCheckedKeyList(depts);
  const QString mainLogs = mainLogKeys.isEmpty() ? QString() : WCheckedKeyList(mainLogKeys);
  const QString bpLogs = bpLogKeys.isEmpty() ? QString() : WCheckedKeyList(bpLogKeys);
  QString sql = QStringLiteral("fi_Key, fi_Num from _WFixInf ");
  // The month's salary row is joined only when a filter reads one of its columns. Department kind
  // 1 or 2 with no department list needs no join.
  const bool mainJoin =
      bpOnly || hasMainDataMode != 0 || (!deptList.isEmpty() && (deptColumnKind == 1 || deptColumnKind == 2));
  if (mainJoin) {
    // Month and log conditions belong to the ON clause: a person without a matching row stays in
    // the result with null mi_ columns. In the WHERE clause they would drop him, even when only
    // kind 2's fallback department is wanted.
    sql += QStringLiteral("left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = %1) ").arg(month);
    if (!mainLogs.isEmpty())
      sql += QStringLiteral(" and (mi_MainLogKey in (%1)) ").arg(mainLogs);
  }
  if (bpOnly) {
    // Grouping by bpi_MainKey gives one line per salary row, so several entries for it don't
    // repeat the person. This join compares with mi_Key and must follow the _WMainInf join, which
    // bpOnly has already forced.
    QString sub = QStringLiteral("select bpi_MainKey as mi_DMKey from _WBPInf ");
    if (!bpLogs.isEmpty())
      sub += QStringLiteral("where (bpi_BPLogKey in (%1)) ").arg(bpLogs);
    sub += QStringLiteral("group by bpi_MainKey");
    sql += QStringLiteral("left outer join (%1) _WBPSQ on (mi_DMKey = mi_Key) ").arg(sub);
  }
  // Each optional filter ends in "and ", so the comparison with the current number has to close
  // the clause; it also holds the statement's single placeholder.
  sql += QStringLiteral("where ");
  if (!deptList.isEmpty())
    sql += QStringLiteral("(%1 in (%2)) and ").arg(wpmDeptExpr(deptColumnKind), deptList);
  // Mode 1 asks for a salary row of the month. Mode 2 wants one with mi_IsClear = 0; coalesce
  // turns a missing row's null into 1, so persons without a row fail too.
  if (hasMainDataMode == 1)
    sql += QStringLiteral("(mi_Key is not null) and ");
  else if (hasMainDataMode == 2)
    sql += QStringLiteral("(coalesce(mi_IsClear, 1) = 0) and ");
  if (bpOnly)
    sql += QStringLiteral("(mi_DMKey is not null) and ");
  // With numbers 10, 12 and 15 and the current one 12, forward gives 15 and backward 10. The
  // strict comparison keeps the current person out, and the sort direction puts the nearest
  // neighbour first for the limit.
  sql += forward ? QStringLiteral("(fi_Num > ?) order by fi_Num limit 1")
                 : QStringLiteral("(fi_Num < ?) order by fi_Num desc limit 1");
  return sql;
}

bool TWDataPatDD_DM::FindNextFix(bool forward, const QString& depts, int64_t current, int month, int deptColumnKind,
                                 int& fixKey, int64_t& num) {
  return FindNextFixEx(forward, depts, current, month, deptColumnKind, false, 0, QString(), QString(), fixKey, num);
}

bool TWDataPatDD_DM::FindNextFixEx(bool forward, const QString& depts, int64_t current, int month, int deptColumnKind,
                                   bool bpOnly, int hasMainDataMode, const QString& bpLogKeys,
                                   const QString& mainLogKeys, int& fixKey, int64_t& num) {
  // At either end of the list no row comes back: the result is false and both outputs stay 0.
  fixKey = 0;
  num = 0;
  const QString sql =
      NextFixSQL(forward, depts, month, deptColumnKind, bpOnly, hasMainDataMode, bpLogKeys, mainLogKeys);
  return WFirstFreeRow(sql, {QVariant(qlonglong(current))}, [&](TOrvaCDS& ds) {
    fixKey = ds.GetFieldInt(QStringLiteral("fi_Key"));
    num = ds.FieldByName(QStringLiteral("fi_Num"))->AsLargeInt();
  });
}

void TWDataPatDD_DM::CheckFixNumForMonth(int64_t& num, int& fixKey, int month, int facility, int deptColumnKind) {
  // fixKey is set only when the user picks another person through the chooser. A number that
  // passes returns with num unchanged and fixKey 0, as does number 0, which isn't looked up.
  fixKey = 0;
  if (num == 0)
    return;
  TAccCltApp& app = TVivURParams::App();
  // The caller goes on only after Yes; any other answer, including closing the dialog, aborts the
  // whole operation.
  auto ask = [](const QString& text) {
    if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
  };
  // The facility right covers every department; without it the department must be among the user's
  // own auxiliary items.
  auto mayse = [&](int dept) { return app.HasRight(facility) || app.GetUserInf().HasAuxItem(auxDepts, dept); };
  const qlonglong number = num;
  QString question;
  int key = 0, dept = 0;
  if (!FindFixByNum(false, num, key, dept)) {
    question = FormatV(QString::fromUtf8(SWFixNumMissingAsk), number);
  } else {
    // -1 covers both a month without a salary row and a kind that doesn't look at the month. The
    // last branch then judges by the person's own department.
    const int mainDept = deptColumnKind == 1 || deptColumnKind == 2 ? GetMainDept(key, month) : -1;
    const QString monthText = app.GetWageMonthText(month);
    // The order matters: kind 1 accepts no substitute for the month's row, so its absence is asked
    // about first. For kind 2, month department 5 and own department 7 test 5 only; without a
    // month row, 7 is tested.
    if (deptColumnKind == 1 && mainDept < 0)
      question = FormatV(QString::fromUtf8(SWFixNotPostedAsk), number, monthText);
    else if (mainDept >= 0 && !mayse(mainDept))
      question = FormatV(QString::fromUtf8(SWFixPostedInOtherDeptAsk), number, monthText);
    else if (mainDept < 0 && !mayse(dept))
      question = FormatV(QString::fromUtf8(SWFixInOtherDeptAsk), number);
  }
  if (question.isEmpty())
    return;
  ask(question);
  if (!wpmFixChooser())
    Abort();
  // The chooser works on copies, so a cancelled choice leaves the caller's num as it was.
  int64_t chosen = num;
  int chosenKey = 0;
  if (!wpmFixChooser()(QStringLiteral("AA"), chosen, chosenKey, month, facility, deptColumnKind))
    Abort();
  num = chosen;
  fixKey = chosenKey;
}
