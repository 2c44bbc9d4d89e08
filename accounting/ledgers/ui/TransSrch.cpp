/*
 * Searches voucher lines by description, amount, account code pattern and a chosen consistency
 * check, and shows, prunes and prints the hits. The content page is shared by the search and print
 * dialogs: ReadControls fills a TTransSrchParams and WriteControls shows one.
 * TTransSrchFrameParams turns it into joins and a where text, appended to the conditions of the
 * list it extends. The frame and the print template each hold their own copy of the search, and
 * rows removed on screen are kept as keys next to it. The definition module must exist before
 * ShowTransSrch can open a frame.
 */
#include "accounting/ledgers/ui/TransSrch.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/Settings.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"

#include <mutex>

// Set by the first module constructed and cleared by that same module's destructor; ShowTransSrch
// refuses to run while it is null.
TTransSrchDD_DM* TransSrchDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TTransSrchDD_DM, TTransListBaseDD_DM, CreatableFactory<TTransSrchDD_DM>(),
                   [](TClassBuilder<TTransSrchDD_DM>& b) {
                     b.Method("DataModuleCreate", &TTransSrchDD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TTransSrchCDSFrame, TTransListCDSFrame, nullptr, [](TClassBuilder<TTransSrchCDSFrame>& b) {
  b.Method("btn_DeleteClick", &TTransSrchCDSFrame::btn_DeleteClick);
  b.Method("mi_PrintListClick", &TTransSrchCDSFrame::mi_PrintListClick);
  b.Method("mi_PrintReportClick", &TTransSrchCDSFrame::mi_PrintReportClick);
})
VIVUR_DEFINE_CLASS(TTransSrchDlgFrame, TFrame, nullptr, [](TClassBuilder<TTransSrchDlgFrame>& b) {
  b.Method("cb_VTKindChange", &TTransSrchDlgFrame::cb_VTKindChange);
})
VIVUR_DEFINE_CLASS(TTransSrchDlg, TTransListDlg, nullptr, [](TClassBuilder<TTransSrchDlg>&) {})
VIVUR_DEFINE_CLASS(TTransSrchPrnTmpl, TTransListPrnTmpl, nullptr, [](TClassBuilder<TTransSrchPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TTransSrchPrnDlg, TTransListPrnDlg, nullptr, [](TClassBuilder<TTransSrchPrnDlg>&) {})

namespace {

TAccCltApp& tsRequireApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the description search needs the accounting application"));
  return *a;
}

// Appends a non-empty part in parentheses, after `op` unless the text is
// still empty; the text a join starts from is taken as it stands.
void joinPart(QString& text, const QString& op, const QString& part) {
  // An empty part adds neither operator nor parentheses, so callers can pass the result of an
  // optional condition unchecked. Joining b to a gives "a AND (b)"; joining b to an empty text
  // gives "(b)".
  if (part.isEmpty())
    return;
  if (!text.isEmpty())
    text += op;
  text += QLatin1Char('(') + part + QLatin1Char(')');
}
void andPart(QString& text, const QString& part) { joinPart(text, QStringLiteral(" AND "), part); }
void orPart(QString& text, const QString& part) { joinPart(text, QStringLiteral(" OR "), part); }

// A text literal of the search's statement, its quotes doubled: the
// server reads the whole statement as SQL Server text and translates it.
QString textLiteral(const QString& s, bool wide) {
  // The N prefix marks a national character literal, which the description needs for its Persian
  // text; account code patterns go without it.
  return (wide ? QStringLiteral("N'") : QStringLiteral("'")) + EscapeSQLQuotes(s) + QLatin1Char('\'');
}

// Four decimals match the scale of the money type, so 1500 becomes cast(1500.0000 as money) and no
// digit of the amount is rounded away.
QString moneyLiteral(Currency c) { return QStringLiteral("cast(%1 as money)").arg(c.toFixed(4)); }

// Turns the SQL wildcards back into the ones shown to users, for captions only: "12%_" reads
// "12*?". The pattern in the statement keeps its SQL form.
QString userPattern(QString sqlPattern) {
  sqlPattern.replace(QLatin1Char('%'), QLatin1Char('*'));
  sqlPattern.replace(QLatin1Char('_'), QLatin1Char('?'));
  return sqlPattern;
}

// Bit n - 1 of the mask stands for detail level n: a mask of 5 (1 + 4) gives "1 - 3", and 0 gives
// an empty text.
QString levelsText(int levels) {
  QStringList l;
  for (int n = 1; n <= 5; ++n)
    if (levels & (1 << (n - 1)))
      l << QString::number(n);
  return l.join(QStringLiteral(" - "));
}

// Column set 0 is used when the application has no settings object.
int tsColumnSetOf(int kind) {
  TAccCltApp& a = tsRequireApp();
  return a.GetSettings() ? a.GetSettings()->GetMDDefNum(kind) : 0;
}

}  // namespace

// ---- checks and parameters ----

QString TransSrchCheckCaption(int kind) {
  // Indexed by the check kind, so the order must follow the tsc constants. The dialog fills its
  // combo in the same order and stores the item index as CheckKind; moving an entry here alone
  // would make users run a different check than the one they picked.
  static const char* const captions[TransSrchCheckCount] = {"انجام نشود",
                                                            "تطابق حساب با تفصيلي",
                                                            "وجود تفصيلي مورد نياز براي حساب",
                                                            "پذيرش عمليات ارزي و نوع ارز",
                                                            "پذيرش مقدار يا تعداد و واحد مربوط",
                                                            "پذيرش عمليات بدهكار و بستانكار توسط حساب",
                                                            "پذيرش عمليات بدهكار و بستانكار توسط تفصيلي",
                                                            "حسابهاي مسدود",
                                                            "تفصيليهاي مسدود",
                                                            "تفصيليهاي اجباري (مطابق الگوي عمليات حساب)",
                                                            "برچسبهاي اجباري (مطابق الگوي عمليات حساب)"};
  return kind >= 0 && kind < TransSrchCheckCount ? u(captions[kind]) : QString();
}

// Must agree with the HasLevel loops in BuildCheckWhere: it decides whether the dialog enables the
// level list and whether the caption names the levels.
bool TransSrchCheckUsesLevels(int kind) {
  switch (kind) {
    case tscAccDetRel:
    case tscDetNeeded:
    case tscCurr:
    case tscUnit:
    case tscDetDebCre:
    case tscDetBlocked: return true;
    default: return false;
  }
}

void TTransSrchParams::SetAmountRangeCaption(const QString& caption) {
  AmountRangeCaption = caption;
  UpdateTexts();
}

// Derives the printed captions from the search fields, so it has to run again after a change to
// AmountKind, AccCodePat, CheckKind or DetLevels. An AmountKind outside 0 to 2 gets an empty
// caption.
void TTransSrchParams::UpdateTexts() {
  static const char* const kinds[] = {"بدهكار", "بستانكار", "بدهكار و بستانكار"};
  AmountKindCaption = AmountKind >= 0 && AmountKind <= 2 ? u(kinds[AmountKind]) : QString();
  AccPatCaption = userPattern(AccCodePat);
  CheckCaption = TransSrchCheckCaption(CheckKind);
  // 31 masks the five level bits. With levels 1 and 3 ticked, the caption gains a suffix naming "1
  // - 3"; with none ticked it stays bare.
  if (TransSrchCheckUsesLevels(CheckKind) && (DetLevels & 31))
    CheckCaption += u(" (در تفصيليهاي %1)").arg(levelsText(DetLevels));
}

// IsNull makes a line without a detail at this level count as state 0. It therefore meets a
// condition on 0 and fails one on 1, 3 or 4.
QString TTransSrchParams::DetStateCond(int level, const QString& column, int value) {
  return QStringLiteral("IsNull(d%1.%2, 0) = %3").arg(level).arg(column).arg(value);
}

// Each field left at its empty value adds nothing, so an untouched search leaves the where as it
// came. A zero amount means no bound, not a bound of zero.
void TTransSrchParams::BuildWhere(QString& where) const {
  if (!SrchStr.isEmpty())
    andPart(where, QStringLiteral("tr_Desc like ") + textLiteral(QLatin1Char('%') + SrchStr + QLatin1Char('%'), true));
  // The sum of both sides serves as the line's amount, so one bound works for debit and credit
  // lines alike without looking at AmountKind.
  if (StAmount != Currency())
    andPart(where, QStringLiteral("(tr_Deb + tr_Cre) >= ") + moneyLiteral(StAmount));
  if (EndAmount != Currency())
    andPart(where, QStringLiteral("(tr_Deb + tr_Cre) <= ") + moneyLiteral(EndAmount));
  // Any value other than 0 or 1, such as the dialog's third choice or no choice at all, puts no
  // condition on the side.
  if (AmountKind == 0)
    andPart(where, QStringLiteral("tr_Deb > 0"));
  else if (AmountKind == 1)
    andPart(where, QStringLiteral("tr_Cre > 0"));
  if (!AccCodePat.isEmpty())
    andPart(where, QStringLiteral("ac.acc_Code like ") + textLiteral(AccCodePat, false));
  andPart(where, BuildCheckWhere());
}

// Builds a condition that is true for the lines that fail the chosen check, since the report lists
// the offenders. An empty result means no check, and BuildWhere then adds nothing. The aliases ac
// and d1 to d5 used here must be switched on by SetJoins for the same kind.
QString TTransSrchParams::BuildCheckWhere() const {
  QString text;
  // Currency and unit: the line's value where the account and every chosen
  // detail accept none, or one other than a required default.
  auto acceptance = [&](const char* lineCol, const char* stateCol, const char* accDefault, const char* detDefault) {
    // For levels 1 and 3 and the currency this grows to (ac.acc_CurrState = 0) AND
    // (IsNull(d1.det_CurrState, 0) = 0) AND (IsNull(d3.det_CurrState, 0) = 0). A level with no
    // detail on the line does not stop the match, because its state reads as 0.
    QString noneAll = QStringLiteral("(ac.acc_%1 = 0)").arg(QLatin1String(stateCol));
    for (int l = 1; l <= 5; ++l)
      if (HasLevel(l))
        andPart(noneAll, DetStateCond(l, QStringLiteral("det_%1").arg(QLatin1String(stateCol)), 0));
    QString parts = QLatin1Char('(') + noneAll + QLatin1Char(')');
    // A null default makes the <> comparison unknown, so a required state without a stored default
    // does not bring the line up through this branch.
    orPart(parts, QStringLiteral("(ac.acc_%1 = 1) and (%2 <> ac.%3)")
                      .arg(QLatin1String(stateCol), QLatin1String(lineCol), QLatin1String(accDefault)));
    for (int l = 1; l <= 5; ++l)
      if (HasLevel(l))
        orPart(parts, QStringLiteral("(%1) and (%2 <> d%3.%4)")
                          .arg(DetStateCond(l, QStringLiteral("det_%1").arg(QLatin1String(stateCol)), 1),
                               QLatin1String(lineCol))
                          .arg(l)
                          .arg(QLatin1String(detDefault)));
    // Lines with no currency or unit are left out first, so only a value that is present can be
    // reported as not accepted.
    QString result = QStringLiteral("(%1 is not null)").arg(QLatin1String(lineCol));
    andPart(result, parts);
    return result;
  };
  // A pattern's mandatory positions: some bit of the mask set whose column
  // is empty.
  auto mandatory = [](const char* mask, const char* column, int count) {
    QString all;
    // Position i is satisfied when its bit is clear or its column is filled. With mask 5, bits 1
    // and 3 are set: a line with detail 1 but no detail 3 fails the third term and is found,
    // whatever detail 2 holds.
    for (int i = 1; i <= count; ++i)
      andPart(all, QStringLiteral("(%1 & %2 = 0) or (%3 is not null)")
                       .arg(QLatin1String(mask))
                       .arg(1 << (i - 1))
                       .arg(QString::fromLatin1(column).arg(i)));
    // The pattern table is outer joined, so an account without a pattern has a null mask; IsNull
    // turns it into 0 and the line is left out.
    QString result = QStringLiteral("(IsNull(%1, 0) > 0)").arg(QLatin1String(mask));
    andPart(result, QStringLiteral("(case when %1 then 0 else 1 end) = 1").arg(all));
    return result;
  };
  switch (CheckKind) {
    case tscAccDetRel:
      // A line is found when its detail's code does not begin with the code of any detail related
      // to the account at that level. An account with no relation at the level therefore reports
      // every detail used there. Levels are joined by OR: one bad level is enough.
      for (int l = 1; l <= 5; ++l)
        if (HasLevel(l))
          orPart(text, QStringLiteral("(tr_Det%1Key is not null) and not Exists(select top 1 adr_Key from _AccDetRel "
                                      "inner join _Dets DR on adr_DetKey = DR.det_Key where (adr_AccKey = tr_AccKey) "
                                      "and (adr_Level = %1) and (d%1.det_Code like DR.det_Code + '%'))")
                           .arg(l));
      break;
    case tscDetNeeded:
      // The reverse case: the line has no detail at a level for which the account has at least one
      // relation.
      for (int l = 1; l <= 5; ++l)
        if (HasLevel(l))
          orPart(text, QStringLiteral("(tr_Det%1Key is null) and Exists(select top 1 adr_Key from _AccDetRel inner "
                                      "join _Dets DR on adr_DetKey = DR.det_Key where (adr_AccKey = tr_AccKey) and "
                                      "(adr_Level = %1))")
                           .arg(l));
      break;
    case tscCurr: text = acceptance("tr_Curr", "CurrState", "acc_DefaultCurr", "det_DefaultCurr"); break;
    case tscUnit: text = acceptance("tr_Unit", "UnitState", "acc_DefaultUnit", "det_DefaultUnit"); break;
    case tscAccDebCre:
      // A control value of 4 makes a debit line a hit and 3 a credit line; accounts with other
      // values never match. The detail check below reads det_TransCtrl the same way.
      text = QStringLiteral("((tr_Deb > 0) and (ac.acc_TransCtrl = 4)) or ((tr_Cre > 0) and (ac.acc_TransCtrl = 3))");
      break;
    case tscDetDebCre: {
      // Without this exit deb and cre would stay empty, andPart would skip them, and the condition
      // would shrink to "debit or credit above 0", listing nearly every line as an error.
      if (!(DetLevels & 31))
        break;
      QString deb, cre;
      for (int l = 1; l <= 5; ++l)
        if (HasLevel(l)) {
          orPart(deb, DetStateCond(l, QStringLiteral("det_TransCtrl"), 4));
          orPart(cre, DetStateCond(l, QStringLiteral("det_TransCtrl"), 3));
        }
      QString debSide = QStringLiteral("(tr_Deb > 0)"), creSide = QStringLiteral("(tr_Cre > 0)");
      // The levels' OR chain goes in as one parenthesized part, so the side condition applies to
      // all of them: (tr_Deb > 0) AND (level 1 or level 3 ...).
      andPart(debSide, deb);
      andPart(creSide, cre);
      text = QLatin1Char('(') + debSide + QStringLiteral(") or (") + creSide + QLatin1Char(')');
      break;
    }
    case tscAccBlocked: text = QStringLiteral("ac.acc_Blocked = 1"); break;
    case tscDetBlocked:
      for (int l = 1; l <= 5; ++l)
        if (HasLevel(l))
          orPart(text, DetStateCond(l, QStringLiteral("det_Blocked"), 1));
      break;
    case tscManDets: text = mandatory("ap_ManDets", "tr_Det%1Key", 5); break;
    case tscManTags: text = mandatory("ap_TransManTags", "tr_Tag%1", 15); break;
    default: break;
  }
  return text;
}

// Joins only the tables whose aliases the where will name. Each flag is written off as well as on,
// because the definition is reused and a join from an earlier search would otherwise stay.
void TTransSrchParams::SetJoins(TDataSetDef* def) const {
  auto set = [def](const QString& name, bool on) {
    if (TDSDJoinTable* j = def->FindJoinTable(name))
      j->AlwaysJoint = on;
  };
  // The two mandatory checks need ac although their conditions do not name it: the pattern table
  // is joined through ac.acc_GovPatKey.
  const int k = CheckKind;
  set(QStringLiteral("_Accs ac"), !AccCodePat.isEmpty() || k == tscCurr || k == tscUnit || k == tscAccDebCre ||
                                      k == tscAccBlocked || k == tscManDets || k == tscManTags);
  // tscDetNeeded is absent although it works by level: it tests only the line's own tr_Det keys
  // and the relation subquery, which joins its own copy of the details.
  const bool detKinds = k == tscAccDetRel || k == tscCurr || k == tscUnit || k == tscDetDebCre || k == tscDetBlocked;
  for (int l = 1; l <= 5; ++l)
    set(QStringLiteral("_Dets d%1").arg(l), detKinds && HasLevel(l));
  set(QStringLiteral("_AccGovPats"), k == tscManDets || k == tscManTags);
}

// Content ids not listed leave the value untouched, so the value the list's parameters supplied
// before this call survives.
void TTransSrchParams::GetTitleValue(int contentId, QVariant& value) const {
  switch (contentId) {
    case 11: value = SrchStr; break;
    case 12: value = AmountRangeCaption; break;
    case 13: value = AmountKindCaption; break;
    case 14: value = AccPatCaption; break;
    case 120: value = CheckCaption; break;
    default: break;
  }
}

// The list's own conditions come first and the search is ANDed onto them. Frame and print both get
// their statement here, so a new condition added to BuildWhere reaches both.
void TTransSrchFrameParams::ApplyWhere(TDataSetDef* def, QString& where) {
  Search.SetJoins(def);
  TTransListParams::ApplyWhere(def, where);
  Search.BuildWhere(where);
  // Keys 4 and 9 give tr_Key not in (4,9). The block is skipped for an empty set because an empty
  // IN list is not valid SQL.
  if (!RemovedKeys.empty()) {
    QStringList keys;
    for (int k : RemovedKeys)
      keys << QString::number(k);
    andPart(where, QStringLiteral("tr_Key not in (%1)").arg(keys.join(QLatin1Char(','))));
  }
}

void TTransSrchFrameParams::GetTitleValue(int contentId, QVariant& value) const {
  if (contentId == 1000)
    return;  // not a variable of the search
  TTransListParams::GetTitleValue(contentId, value);
  Search.GetTitleValue(contentId, value);
}

// ---- the definition module ----

TTransSrchDD_DM::TTransSrchDD_DM(TComponent* owner) : TTransListBaseDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  // The summary's module stays the one the shared rules read.
  if (TransListBaseDD_DM == this)
    TransListBaseDD_DM = nullptr;
  // A later instance does not displace the first one.
  if (!TransSrchDD_DM)
    TransSrchDD_DM = this;
}

TTransSrchDD_DM::~TTransSrchDD_DM() {
  if (TransSrchDD_DM == this)
    TransSrchDD_DM = nullptr;
}

// The inherited resource stays first in the list and this module's own follows it.
QStringList TTransSrchDD_DM::DfmResources() const {
  return TTransListBaseDD_DM::DfmResources() << DfmResourceText(QStringLiteral(":/ledgersdd/TTransSrchDD_DM.dfm"));
}

void TTransSrchDD_DM::DataModuleCreate(TObject* Sender) {
  TTransListBaseDD_DM::DataModuleCreate(Sender);
  // The check constants tscManDets and tscManTags depend on this join. It is added after the
  // inherited handler has run, and only if the definition does not have it yet; the left outer
  // kind keeps lines whose account has no pattern.
  if (!dsd_TransList->FindJoinTable(QStringLiteral("_AccGovPats"))) {
    TDSDJoinTable* j = dsd_TransList->JoinTables()->Add();
    j->TableName = QStringLiteral("_AccGovPats");
    j->JoinKind = jkLeftOuter;
    j->JoinExp = QStringLiteral("ac.acc_GovPatKey = ap_Key");
  }
}

void RegisterTransSrchDDModule() {
  // The inherited list module is registered first, on each call; the once flag below guards only
  // this unit's own module against a second registration.
  RegisterTransListDDModule();
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TTransSrchDD_DM>(owner); }); });
}

// ---- the frame ----

TTransSrchCDSFrame::TTransSrchCDSFrame(TDataDef* dataDef, int formIndex)
    : TTransListCDSFrame(std::make_unique<TTransSrchFrameParams>(dataDef, 52, formIndex)) {}

void TTransSrchCDSFrame::AfterConstruction() {
  TTransListCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  MstSearchField = QStringLiteral("tr_Desc");
}

TReportDlg* TTransSrchCDSFrame::CreateReportDlg() { return Create<TTransSrchDlg>(this); }

// The buttons are tested for null before use, and a design instance gets no print menu. The menu
// and its items are owned by the frame and freed with it.
void TTransSrchCDSFrame::DoCreate() {
  TTransListCDSFrame::DoCreate();
  if (btn_Delete) {
    btn_Delete->SetVisible(true);
    btn_Delete->SetHint(u("حذف سطر(ها) از يافتههاي گزارش (Ctrl+Del)"));
    btn_Delete->OnClick = [this](TObject* sender) { btn_DeleteClick(sender); };
  }
  if (btn_Print && !DesignInstance) {
    PrintMenu = Create<TPopupMenu>(this);
    PrintMenu->SetName(QStringLiteral("PrintMenu"));
    auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(u(caption));
      mi->OnClick = std::move(click);
      PrintMenu->Items()->Add(mi);
      return mi;
    };
    mi_PrintList =
        item("mi_PrintList", "چاپ فهرست سطرهاي موجود در اين گزارش", [this](TObject* s) { mi_PrintListClick(s); });
    mi_PrintReport =
        item("mi_PrintReport", "چاپ گزارش با شرايط دلخواه", [this](TObject* s) { mi_PrintReportClick(s); });
    btn_Print->SetHint(u("چاپ (Ctrl+P)"));
    btn_Print->SetStyle(tbsDropDown);
    btn_Print->SetDropdownMenu(PrintMenu);
    // A plain click on the button acts as the first menu item, the rows on screen; only the
    // drop-down offers the report with other conditions.
    btn_Print->OnClick = [this](TObject* sender) { mi_PrintListClick(sender); };
  }
}

// Takes over a new search from the dialog. The captions are derived again after the copy, and the
// removed keys are dropped because they belong to the previous result. A formNum of 0 or less
// means no form was chosen.
void TTransSrchCDSFrame::SetSearchParams(const TTransSrchParams& p, int formNum) {
  // The design is built with the first read: until then the dialog's form
  // is the one it is built from.
  if (!FormDefLoaded && formNum > 0)
    Params->ZfdNum = formNum;
  SrchParams().Search.Assign(p);
  SrchParams().Search.UpdateTexts();
  SrchParams().RemovedKeys.clear();
}

// While marked rows are being removed, a refresh must not clear the keys collected so far, which
// is what RemovingMarked prevents.
void TTransSrchCDSFrame::RefreshData(bool closeOnFail) {
  // A new read brings the removed rows back.
  if (!SrchParams().RemovedKeys.empty() && !RemovingMarked) {
    // The where still excludes the old keys until ApplyParams rebuilds it, so clearing the set
    // alone would not bring the rows back.
    SrchParams().RemovedKeys.clear();
    ApplyParams();
  }
  TTransListCDSFrame::RefreshData(closeOnFail);
}

// The key is read before Delete, since afterwards the dataset stands on another row. A row without
// a positive key is deleted from view but not remembered.
void TTransSrchCDSFrame::removeCurrent() {
  const int key = DynCDS->GetFieldInt(QStringLiteral("tr_Key"));
  if (key > 0)
    SrchParams().RemovedKeys.insert(key);
  DynCDS->Delete();
}

// Removes the marked rows, or the current one when none is marked, after a confirmation. Any
// answer but Yes ends in Abort, so nothing is removed and the final ApplyParams is not reached.
void TTransSrchCDSFrame::btn_DeleteClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // Removed rows leave the list only: nothing is logged for the server.
  DynCDS->SetLogChanges(false);
  TZfdDBGrid* grid = GetMstGrid();
  const int marked = grid ? grid->SelectedCount() : 0;
  if (marked > 0) {
    const QString q = u(SSrchRemoveMarked).replace(QStringLiteral("%d"), QString::number(marked)) +
                      QStringLiteral("\r\r") + u(SSrchRemoveMarkedNote);
    if (ShowMessageDlg(q, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    RemovingMarked = true;
    // Clears the flag on every way out of the block, including an exception from the dataset; left
    // set, it would keep later refreshes from restoring removed rows.
    struct Reset {
      bool& b;
      ~Reset() { b = false; }
    } reset{RemovingMarked};
    // The bookmarks are copied out before the selection is cleared, because the grid's list would
    // be empty by the time the rows are visited.
    std::vector<TBookmark> rows;
    for (int i = 0; i < marked; ++i)
      rows.push_back(grid->SelectedBookmark(i));
    grid->SelectedRows()->Clear();
    for (const TBookmark& b : rows) {
      DynCDS->GotoBookmark(b);
      removeCurrent();
    }
  } else {
    const QString q = u(SSrchRemoveCurrent) + QStringLiteral("\r\r") + u(SSrchRemoveCurrentNote);
    if (ShowMessageDlg(q, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    removeCurrent();
  }
  // The next page read leaves the removed rows out as well.
  ApplyParams();
}

// PrintMode is set before the click is passed on: PreparePrnTemplate and CreatePrnDlg read it to
// choose what is printed and which dialog is shown.
void TTransSrchCDSFrame::mi_PrintListClick(TObject* sender) {
  PrintMode = pmList;
  btn_PrintClick(sender);
}

void TTransSrchCDSFrame::mi_PrintReportClick(TObject* sender) {
  PrintMode = pmReport;
  btn_PrintClick(sender);
}

TPrnTemplate* TTransSrchCDSFrame::CreatePrnTemplate() {
  return Create<TTransSrchPrnTmpl>(nullptr, Params->DataDef, tsColumnSetOf(TransSrchKind));
}

// Gives the template its own copy of the frame's search, filter and sort, so changes made in the
// print dialog do not reach the screen.
void TTransSrchCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TTransSrchPrnTmpl*>(tmpl);
  if (!t)
    return;
  auto& p = static_cast<TTransSrchFrameParams&>(*t->Params);
  p.Search.Assign(SrchParams().Search);
  t->Params->Filter()->Assign(GetParams().Filter());
  t->SetParams(GetParams().ArtParams(), SortList);
  // In report mode the removed rows are not handed over: that print runs on the conditions its
  // dialog reads in ApplySetup.
  if (PrintMode == pmList) {
    // The rows shown: the same statement without the removed rows.
    p.RemovedKeys = SrchParams().RemovedKeys;
    t->ApplyParams(SortList);
  }
}

// The list print shows the rows as they are, so it gets the plain print dialog; only the report
// print offers the search conditions for editing.
TZpdPrintDlg* TTransSrchCDSFrame::CreatePrnDlg() {
  if (PrintMode == pmReport)
    return Create<TTransSrchPrnDlg>(nullptr);
  auto* d = Create<TZpdPrintDlg>(nullptr);
  d->SetText(u(STransSrchListPrnCaption));
  return d;
}

// ---- the content page ----

void TTransSrchDlgFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, 600, 330);
  PlaceCaptioned<TLabel>(this, this, "lbl_SrchStr", "عبارت جستجو در شرح: ", 460, 12, 130);
  edt_SrchStr = PlaceControl<TEdit>(this, this, "edt_SrchStr", 10, 10, 440, 22);
  PlaceCaptioned<TLabel>(this, this, "lbl_StAmount", "محدوده مبلغ - از  ", 460, 44, 130);
  edt_StAmount = PlaceControl<TZfdNumEdit>(this, this, "edt_StAmount", 250, 42, 200, 22);
  PlaceCaptioned<TLabel>(this, this, "lbl_EndAmount", "تا  ", 220, 44, 25);
  edt_EndAmount = PlaceControl<TZfdNumEdit>(this, this, "edt_EndAmount", 10, 42, 200, 22);
  for (TZfdNumEdit* e : {edt_StAmount, edt_EndAmount}) {
    e->SetCommaSep(true);
    e->SetFracCount(2);
  }
  // The item order is the meaning of AmountKind: 0 debit, 1 credit, 2 both. BuildWhere and
  // UpdateTexts rely on it.
  rg_AmountKind = PlaceControl<TRadioGroup>(this, this, "rg_AmountKind", 10, 74, 580, 44);
  rg_AmountKind->SetCaption(u(" شامل مبالغ "));
  rg_AmountKind->SetColumns(3);
  for (const char* s : {"بدهكار", "بستانكار", "هردو"})
    rg_AmountKind->Items()->Add(u(s));
  PlaceCaptioned<TLabel>(this, this, "lbl_AccCodePat", "الگوي كد حساب:  ", 460, 130, 130);
  edt_AccCodePat = PlaceControl<TZfdCodeEdit>(this, this, "edt_AccCodePat", 250, 128, 200, 22);
  // The code is compared with LIKE, so the edit has to accept wildcards and not just complete
  // account codes.
  edt_AccCodePat->SetAllowPattern(true);
  edt_AccCodePat->SetBiDiMode(bdLeftToRight);
  PlaceCaptioned<TLabel>(this, this, "lbl_VTKind", "بررسي درستي اسناد  ", 460, 162, 130);
  cb_VTKind = PlaceControl<TComboBox>(this, this, "cb_VTKind", 170, 160, 280, 22);
  cb_VTKind->SetStyle(csDropDownList);
  cb_VTKind->OnChange = [this](TObject* s) { cb_VTKindChange(s); };
  PlaceCaptioned<TLabel>(this, this, "lbl_VTDetNum", "بررسي در ", 460, 194, 130);
  cb_VTDetNum = PlaceControl<TCheckListBox>(this, this, "cb_VTDetNum", 250, 192, 200, 90);
  // Item l - 1 stands for detail level l, the same offset as the bits of DetLevels.
  for (int l = 1; l <= 5; ++l)
    cb_VTDetNum->Items()->Add(u("تفصيلي %1").arg(l));
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم گزارش  ", 460, 294, 130);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 170, 292, 280, 22);
  cb_Zfd->SetStyle(csDropDownList);
  FillCheckKinds();
}

void TTransSrchDlgFrame::FillCheckKinds() {
  cb_VTKind->Items()->Clear();
  for (int k = 0; k < TransSrchCheckCount; ++k)
    cb_VTKind->Items()->Add(TransSrchCheckCaption(k));
}

// Shows a search on the page. The form choice is hidden for prints and disabled once the frame's
// design is loaded, as SetSearchParams ignores a form number from then on.
void TTransSrchDlgFrame::WriteControls(const TTransSrchParams& p, bool formChoiceDisabled, bool formChoiceHidden,
                                       int formNum) {
  edt_SrchStr->SetText(p.SrchStr);
  rg_AmountKind->SetItemIndex(p.AmountKind);
  edt_AccCodePat->SetCode(p.AccCodePat);
  edt_StAmount->SetAsCurrency(p.StAmount);
  edt_EndAmount->SetAsCurrency(p.EndAmount);
  lbl_Zfd->SetVisible(!formChoiceHidden);
  cb_Zfd->SetVisible(!formChoiceHidden);
  if (!formChoiceHidden) {
    tsRequireApp().FillFormDefCombo(TransSrchKind, cb_Zfd, formNum);
    cb_Zfd->SetEnabled(!formChoiceDisabled);
  }
  for (int l = 1; l <= 5; ++l)
    cb_VTDetNum->SetChecked(l - 1, p.HasLevel(l));
  FillCheckKinds();
  // An unknown check kind falls back to item 0, no check.
  cb_VTKind->SetItemIndex(p.CheckKind >= 0 && p.CheckKind < TransSrchCheckCount ? p.CheckKind : 0);
  // Called directly so that the level list's enabled state matches the kind just set, without
  // relying on the assignment to raise OnChange.
  cb_VTKindChange(cb_VTKind);
}

// Only enables or disables the list. Ticks made for one check survive a switch to another, and
// ReadControls stores them even when the chosen kind does not use them.
void TTransSrchDlgFrame::cb_VTKindChange(TObject*) {
  const int k = cb_VTKind->ItemIndex();
  cb_VTDetNum->SetEnabled(TransSrchCheckUsesLevels(k));
}

// Fills the search from the controls without judging the values; the dialogs run Validate in their
// own checks.
void TTransSrchDlgFrame::ReadControls(TTransSrchParams& p, int& formNum) const {
  p.SrchStr = edt_SrchStr->GetText();
  p.StAmount = edt_StAmount->GetAsCurrency();
  p.EndAmount = edt_EndAmount->GetAsCurrency();
  p.AmountKind = rg_AmountKind->ItemIndex();
  p.AccCodePat = edt_AccCodePat->GetCode();
  // -1 reports that no form was chosen, which is also the outcome when the combo is hidden, as in
  // the print dialog.
  formNum = -1;
  if (cb_Zfd->Visible() && cb_Zfd->ItemIndex() >= 0)
    formNum = int(intptr_t(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex())));
  p.CheckKind = cb_VTKind->ItemIndex() < 0 ? 0 : cb_VTKind->ItemIndex();
  // Ticks on levels 1 and 3 give 1 | 4 = 5.
  p.DetLevels = 0;
  for (int l = 1; l <= 5; ++l)
    if (cb_VTDetNum->Checked(l - 1))
      p.DetLevels |= 1 << (l - 1);
  // The caption quotes the edits' texts, so the amounts print as the user sees them, while the
  // zero test uses the numeric values.
  const bool st = p.StAmount != Currency(), end = p.EndAmount != Currency();
  const QString stText = edt_StAmount->GetText(), endText = edt_EndAmount->GetText();
  QString range;
  if (st && end)
    range = u("بين %1 و %2").arg(stText, endText);
  else if (st)
    range = u("بزرگتر يا مساوي %1").arg(stText);
  else if (end)
    range = u("كوچكتر يا مساوي %1").arg(endText);
  else
    range = u("تعيين نشده");
  // Comes last because it also runs UpdateTexts, which needs AmountKind, AccCodePat, CheckKind and
  // DetLevels already filled.
  p.SetAmountRangeCaption(range);
}

// Raises the first problem found. Bounds are compared only when both are set, so 500 with an empty
// upper bound passes, as do two equal bounds.
void TTransSrchDlgFrame::Validate() {
  const Currency st = edt_StAmount->GetAsCurrency(), end = edt_EndAmount->GetAsCurrency();
  if (st != Currency() && end != Currency() && st > end)
    throw Exception(u(SSrchAmountRange));
  // Without stored forms the built-in design is the only one.
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SSrchNoForm));
  // The currency and unit checks may run with no level ticked, since the account's own state
  // already gives them a condition; the four kinds tested here would produce an empty one.
  const int k = cb_VTKind->ItemIndex();
  bool anyLevel = false;
  for (int l = 0; l < 5; ++l)
    anyLevel = anyLevel || cb_VTDetNum->Checked(l);
  if ((k == tscAccDetRel || k == tscDetNeeded || k == tscDetDebCre || k == tscDetBlocked) && !anyLevel)
    throw Exception(u(SSrchNoLevel));
}

// ---- the dialogs ----

void TTransSrchDlg::AfterConstruction() {
  // The inherited setup comes first because the new page is added to its page control; the content
  // page is then moved to the front and made active.
  TTransListDlg::AfterConstruction();
  SetCaption(u(STransSrchTitle));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  Content = FillPage<TTransSrchDlgFrame>(this, ts_Content, "Content");
  ts_Content->SetPageIndex(0);
  PageCtrl->SetActivePage(ts_Content);
  SetActiveControl(Content->edt_SrchStr);
}

void TTransSrchDlg::CheckRange() {
  Content->Validate();
  TTransListDlg::CheckRange();
}

// FormDefLoaded locks the form choice after the first read has built the design.
void TTransSrchDlg::ParamsToControls(TComponent* reportFrame) {
  auto* f = static_cast<TTransSrchCDSFrame*>(reportFrame);
  Content->WriteControls(f->SrchParams().Search, f->FormDefLoaded, false, f->Params->ZfdNum);
  TTransListDlg::ParamsToControls(reportFrame);
}

// The page is read into a fresh TTransSrchParams and handed over whole, so nothing of the previous
// search lingers in fields the page does not write.
void TTransSrchDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TTransSrchCDSFrame*>(reportFrame);
  TTransSrchParams p;
  int formNum = -1;
  Content->ReadControls(p, formNum);
  f->SetSearchParams(p, formNum);
  TTransListDlg::ControlsToParams(reportFrame);
}

void TTransSrchPrnDlg::AfterConstruction() {
  TTransListPrnDlg::AfterConstruction();
  SetText(u(STransSrchPrnDlgCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  Content = FillPage<TTransSrchDlgFrame>(this, ts_Content, "Content");
  ts_Content->SetPageIndex(0);
  PageCtrl->SetActivePage(ts_Content);
}

// Starts the page from the template's search, which PreparePrnTemplate copied from the frame. A
// target of another type skips the page and gets only the inherited setup.
void TTransSrchPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TTransSrchPrnTmpl*>(tpl))
    Content->WriteControls(static_cast<TTransSrchFrameParams&>(*t->Params).Search, true, true, 0);
  TTransListPrnDlg::LoadSetup(callingFrame, tpl);
}

void TTransSrchPrnDlg::CheckSetup() {
  Content->Validate();
  TTransListPrnDlg::CheckSetup();
}

// Writes straight into the template's search, then lets the inherited dialog apply its part. The
// form number is discarded, as the form combo is hidden here.
void TTransSrchPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TTransSrchPrnTmpl*>(tpl)) {
    int formNum = -1;
    Content->ReadControls(static_cast<TTransSrchFrameParams&>(*t->Params).Search, formNum);
  }
  TTransListPrnDlg::ApplySetup(tpl);
}

// ---- the print ----

namespace {

// Called from the constructor's initializer so that both rights are checked before the inherited
// template is built. The column set passes through unchanged.
int srchPrintColumnSet(int columnSet) {
  TAccCltApp& a = tsRequireApp();
  a.RequireRight(FacTransSrch);
  a.RequireRight(FacTransSrchPrint);
  return columnSet;
}

}  // namespace

TTransSrchPrnTmpl::TTransSrchPrnTmpl(TComponent* owner, TDataDef* dataDef, int columnSet)
    : TTransListPrnTmpl(owner, dataDef, srchPrintColumnSet(columnSet), TransSrchKind) {
  // Replaces the inherited parameters with the search's own type; the static casts in
  // PreparePrnTemplate and the print dialog depend on it.
  Params = std::make_unique<TTransSrchFrameParams>(dataDef, 3, TransSrchKind);
}

// ---- the menu entry ----

void ShowTransSrch() {
  // The right is checked before the frame is made, so a refused user never sees the dialog.
  TAccCltApp& app = tsRequireApp();
  app.RequireRight(FacTransSrch);
  if (!TransSrchDD_DM)
    throw Exception(QStringLiteral("Sys Error: the description search's definitions are not made"));
  auto* f = Create<TTransSrchCDSFrame>(TransSrchDD_DM->dd_TransList, TransSrchKind);
  try {
    // Asks for the parameters first, in a frame that is not floating.
    f->RunReport(true, false);
  } catch (...) {
    // The frame has no owner to release it at this point, so any exception out of RunReport frees
    // it here and then travels on to the caller.
    f->Free();
    throw;
  }
}
