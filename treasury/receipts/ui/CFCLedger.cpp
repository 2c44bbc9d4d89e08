/*
 * Shows and prints operations by due date in three ledgers: by account, by detail account and by
 * entity. For each ledger a parameter class limits the lines of the current master, a calculator
 * writes the SQL of its opening sum, and a screen, a report dialog and a print template with its
 * own dialog use the two. The dialogs load their controls from the parameters, check them and save
 * them back. On a print, each move to another master runs a calculator over that master's lines.
 * The conditions use table aliases that must be joined in the same cases, so both sides have to
 * change together.
 */
#include "treasury/receipts/ui/CFCLedger.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/CFCLedgerDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TCFCLedgerAccCDSFrame, TCFCLedgerBaseCDSFrame, nullptr, [](TClassBuilder<TCFCLedgerAccCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerDetCDSFrame, TCFCLedgerBaseCDSFrame, nullptr, [](TClassBuilder<TCFCLedgerDetCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPackCDSFrame, TCFCLedgerBaseCDSFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerAccPackCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccContentFrame, TAccTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerAccContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerDetContentFrame, TDetTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerDetContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPackContentFrame, TCFCAPPeriodContentFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerAccPackContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerBaseDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCLedgerBaseDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerTreeDlg, TCFCLedgerBaseDlg, nullptr, [](TClassBuilder<TCFCLedgerTreeDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccDlg, TCFCLedgerTreeDlg, nullptr, [](TClassBuilder<TCFCLedgerAccDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerDetDlg, TCFCLedgerTreeDlg, nullptr, [](TClassBuilder<TCFCLedgerDetDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPackDlg, TCFCLedgerBaseDlg, nullptr, [](TClassBuilder<TCFCLedgerAccPackDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPrnContentFrame, TAccTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerAccPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerDetPrnContentFrame, TDetTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerDetPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPackPrnContentFrame, TCFCAPPrnRangeFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerAccPackPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerBasePrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCLedgerBasePrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPrnDlg, TCFCLedgerBasePrnDlg, nullptr, [](TClassBuilder<TCFCLedgerAccPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerDetPrnDlg, TCFCLedgerBasePrnDlg, nullptr, [](TClassBuilder<TCFCLedgerDetPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPackPrnDlg, TCFCLedgerBasePrnDlg, nullptr,
                   [](TClassBuilder<TCFCLedgerAccPackPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerBasePrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TCFCLedgerBasePrnTmpl>& b) {
  // The name under which the handler is registered. BindDataDef also attaches the same method to
  // the detail band in code.
  b.Method("LinesBndBeforePrint", &TCFCLedgerBasePrnTmpl::LinesBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPrnTmpl, TCFCLedgerBasePrnTmpl, nullptr, [](TClassBuilder<TCFCLedgerAccPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerDetPrnTmpl, TCFCLedgerBasePrnTmpl, nullptr, [](TClassBuilder<TCFCLedgerDetPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCFCLedgerAccPackPrnTmpl, TCFCLedgerBasePrnTmpl, nullptr,
                   [](TClassBuilder<TCFCLedgerAccPackPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int CFCLedgerImage = 29;
// The master filter groups of the accounts, the detail accounts and the
// entities.
constexpr int CFCLAccFilterKind = 1, CFCLDetFilterKind = 2;
// The order in which a master's lines are printed. The line kind leads, so that each kind stands
// together; within it the lines run by due date, then by voucher date and number, then by their
// order in the voucher. calcCurrent sets it again after each calculation.
constexpr char kCFCLDisplayIndex[] = "tr_LineKind;tr_DueDate;art_Date;art_OwnerSW;art_Num;tr_Order";

TCFCLedgerDD_DM& cfclDD() { return RequireCFCLedgerDD(); }

// The dialogs receive their report as a plain component. A null or any other kind of frame fails
// the cast and raises, so the callers can use the reference without a test.
TCFCLedgerBaseParams& cfclParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TCFCLedgerBaseCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the due-date ledger's dialog is not run by its report"));
  return f->CFCParams();
}

// The voucher choice as these ledgers read it: the due dates are carried by
// the partial lines of summary lines, opening vouchers apart.
void cfclReadingOfLines(TArtParams& art) {
  // Both flags are set after every step here that fills the voucher choice from outside: a
  // caller's copy, the report dialog and the print dialog. Set earlier, they could be overwritten
  // by what is brought in.
  art.OpeningSpecial = true;
  art.Untotalize = true;
}

// The first detail of the line, 0 without one.
int cfclFirstDetOf(TDataSet* lines) {
  // The levels are tried from 1 to 5 and the first positive key wins: with level 1 empty and 37 on
  // level 2 the result is 37. The temporary byte array lives until the end of the initialiser, so
  // the name's pointer is good for the whole call.
  for (int n = 1; n <= 5; ++n)
    if (const int key = currentInt(lines, QStringLiteral("tr_Det%1Key").arg(n).toLatin1().constData()); key > 0)
      return key;
  return 0;
}

void cfclStepHints(TReportCDSFrame* f, const char* next, const char* prior) {
  if (f->btn_NextPage)
    f->btn_NextPage->SetHint(u(next));
  if (f->btn_PrevPage)
    f->btn_PrevPage->SetHint(u(prior));
}

// Serves as an argument of the base constructor, so both rights are asked for before the base
// template is built. The facility comes in as a parameter because facility_ is not yet initialised
// at that point.
TDataSetDef* cfclLinesWithRights(int facility, TDataSetDef* lines) {
  app().RequireRight(facility);
  app().RequireRight(FacPrintDueDateLedgers);
  return lines;
}

}  // namespace

// ---- parameters ----

TCFCLedgerAccParams::TCFCLedgerAccParams()
    : TCFCLedgerBaseParams(cfclDD().dd_CFCAccLedger, cfclDD().dsd_AccLedgerTranses, CFCLedgerImage,
                           CFCLedgerAccFormKind) {
  MstFilter()->Kind = CFCLAccFilterKind;
}

// The type made here is what the static_casts to TMstAccParams rely on, in this class and in the
// account calculator. The detail ledger has the same tie to TMstDetParams.
std::unique_ptr<TBaseMstParams> TCFCLedgerAccParams::CreateMstParams() { return std::make_unique<TMstAccParams>(); }

// Three parts joined by AND: the due range, the link to the current account and the voucher
// choice. In level mode 0 the link is the account's key; in the other modes it is a code prefix on
// alias ac, which SetDetailTableSQL must have joined.
void TCFCLedgerAccParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = InRangeCondition();
  const auto& m = static_cast<const TMstAccParams&>(MasterParams());
  // A group account's lines: the code range its index serves.
  TOrvaVQParams::AddAndCondition(
      where, m.LevelMode == 0 ? QStringLiteral("tr_AccKey = :acc_Key")
                              : CodePrefixRangeOfParam(QStringLiteral("ac.acc_Code"), QStringLiteral("acc_Code")));
  QString art;
  ArtCondition(art);
  TOrvaVQParams::AddAndCondition(where, art);
  linesDef->WhereClause = where;
}

// Tests the same LevelMode as SetDetailWhere. If the two tests drift apart, the condition names
// alias ac without its table. The flag is passed in both cases, so that a change back to mode 0 is
// passed on as well.
void TCFCLedgerAccParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TCFCLedgerBaseParams::SetDetailTableSQL(linesDef);
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"),
                 static_cast<const TMstAccParams&>(MasterParams()).LevelMode != 0);
}

TCFCLedgerDetParams::TCFCLedgerDetParams()
    : TCFCLedgerBaseParams(cfclDD().dd_CFCDetLedger, cfclDD().dsd_DetLedgerTranses, CFCLedgerImage,
                           CFCLedgerDetFormKind) {
  MstFilter()->Kind = CFCLDetFilterKind;
}

std::unique_ptr<TBaseMstParams> TCFCLedgerDetParams::CreateMstParams() { return std::make_unique<TMstDetParams>(); }

// The masters of this ledger are details, so the account is one more limit on the lines and not
// the link to the master. SetDetailWhere reaches it through this override.
void TCFCLedgerDetParams::ArtCondition(QString& where) {
  TCFCLedgerBaseParams::ArtCondition(where);
  ArtParams().AddAccWhere(where);
}

void TCFCLedgerDetParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = InRangeCondition();
  auto& m = static_cast<TMstDetParams&>(MasterParams());
  // The detail levels are chosen with the vouchers but are also needed by the master parameters,
  // so they are copied over each time the condition is built. The link below then uses the same
  // levels.
  m.LevelMask = ArtParams().DetLevels;
  QString link;
  if (m.LevelMode == 0) {
    link = BuildDetLevelsCondition(0, m.LevelMask, 0);
  } else {
    // In the group modes a line belongs to the master if any chosen level carries a detail under
    // its code. With levels 1 and 3 chosen the link is the range on d1.det_Code or the range on
    // d3.det_Code.
    for (int n = 1; n <= 5; ++n)
      if (ArtParams().HasDetLevel(n))
        TOrvaVQParams::AddOrCondition(
            link, CodePrefixRangeOfParam(QStringLiteral("d%1.det_Code").arg(n), QStringLiteral("det_Code")));
    // With no level chosen the link would be empty and put no limit on the lines; the false
    // condition gives no lines instead.
    if (link.isEmpty())
      link = QStringLiteral("1 = 0");
  }
  TOrvaVQParams::AddAndCondition(where, link);
  QString art;
  ArtCondition(art);
  TOrvaVQParams::AddAndCondition(where, art);
  linesDef->WhereClause = where;
}

void TCFCLedgerDetParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TCFCLedgerBaseParams::SetDetailTableSQL(linesDef);
  const bool group = static_cast<const TMstDetParams&>(MasterParams()).LevelMode != 0;
  // Every level gets its flag, true or false, so that a level given up since the last call is
  // passed as not needed. The aliases d1 to d5 are the ones the group condition in SetDetailWhere
  // uses.
  for (int n = 1; n <= 5; ++n)
    setAlwaysJoint(linesDef, QStringLiteral("_Dets d%1").arg(n), group && ArtParams().HasDetLevel(n));
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), ArtParams().IsGroupAcc());
}

TCFCLedgerAccPackParams::TCFCLedgerAccPackParams()
    : TCFCLedgerBaseParams(cfclDD().dd_CFCAccPackLedger, cfclDD().dsd_AccPackLedgerTranses, CFCLedgerImage,
                           CFCLedgerAccPackFormKind) {
  MstFilter()->Kind = AccPacksFilterKind;
}

std::unique_ptr<TBaseMstParams> TCFCLedgerAccPackParams::CreateMstParams() {
  return std::make_unique<TMstCFCAPParams>();
}

// ---- calculators ----

namespace {

// The common start of the opening sums: the lines joined to the voucher they count under. The
// trailing space lets the callers append a join or a where directly.
QString cfclSumsFrom(const QString& source) {
  return QStringLiteral("from %1 inner join _Arts on tr_EffArtKey = art_Key ").arg(source);
}

}  // namespace

// The fields are looked up once and their values read later, so the same calculator follows the
// masters' current record. FieldByName raises if the dataset lacks the field.
void TCFCLedgerAccCalcer::BindFields() {
  TCFCLedgerBaseCalcer::BindFields();
  fKey_ = Masters->FieldByName(QStringLiteral("acc_Key"));
  fCode_ = Masters->FieldByName(QStringLiteral("acc_Code"));
}

bool TCFCLedgerAccCalcer::byKey() const {
  return static_cast<const TMstAccParams&>(Params.MasterParams()).LevelMode == 0;
}

// Each question mark takes its value from params in order, so the text and the list must grow
// together. CodePrefixRange gets the list for that reason and adds the values of its own
// condition. A single account needs no join; a group joins _Accs for its code.
void TCFCLedgerAccCalcer::OpeningSumSQL(QString& fromWhere, QVariantList& params) {
  fromWhere = cfclSumsFrom(LinesSource());
  if (byKey()) {
    fromWhere += QStringLiteral("where (tr_AccKey = ?)");
    params << fKey_->AsInteger();
  } else {
    fromWhere += QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key where (") +
                 CodePrefixRange(QStringLiteral("ac.acc_Code"), fCode_->AsString(), params) + QLatin1Char(')');
  }
}

// Offers one statement that sums the lines of many accounts by their key. In the group modes a
// line can count under several masters, so its account key does not name one; the three texts are
// then left as they came.
void TCFCLedgerAccCalcer::OpeningSumsByKeySQL(QString& from, QString& keyColumn, QString& masterKeyField) {
  if (!byKey())
    return;
  from = cfclSumsFrom(LinesSource());
  // Drops the trailing space of cfclSumsFrom, as no clause is appended here.
  from.chop(1);
  keyColumn = QStringLiteral("tr_AccKey");
  masterKeyField = QStringLiteral("acc_Key");
}

void TCFCLedgerDetCalcer::BindFields() {
  TCFCLedgerBaseCalcer::BindFields();
  fKey_ = Masters->FieldByName(QStringLiteral("det_Key"));
  fCode_ = Masters->FieldByName(QStringLiteral("det_Code"));
}

// Collects one condition for each chosen level and joins them by OR. For key 42 on levels 1 and 3
// the text ends in where ((tr_Det1Key = ?) or (tr_Det3Key = ?)) and params gets 42 twice. The
// joins hold no question marks, so the order of the conditions alone sets the order of the values.
void TCFCLedgerDetCalcer::OpeningSumSQL(QString& fromWhere, QVariantList& params) {
  const TArtParams& art = Params.ArtParams();
  fromWhere = cfclSumsFrom(LinesSource());
  if (art.IsGroupAcc())
    fromWhere += QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  const bool group = static_cast<const TMstDetParams&>(Params.MasterParams()).LevelMode != 0;
  QStringList any;
  for (int n = 1; n <= 5; ++n) {
    if (!art.HasDetLevel(n))
      continue;
    if (group) {
      // An outer join, because a line may have no detail on this level and still match on another
      // one. An inner join would lose such a line before the OR is tested.
      fromWhere += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(n);
      any << CodePrefixRange(QStringLiteral("d%1.det_Code").arg(n), fCode_->AsString(), params);
    } else {
      any << QStringLiteral("(tr_Det%1Key = ?)").arg(n);
      params << fKey_->AsInteger();
    }
  }
  // Without a chosen level the sum runs over no lines, in step with the false condition of
  // SetDetailWhere.
  fromWhere +=
      QStringLiteral("where (%1)").arg(any.isEmpty() ? QStringLiteral("1 = 0") : any.join(QStringLiteral(" or ")));
}

void TCFCLedgerAccPackCalcer::BindFields() {
  TCFCLedgerBaseCalcer::BindFields();
  fAccCode_ = Masters->FieldByName(QStringLiteral("acc_Code"));
  // Slot i holds the code of level i + 1, so level 1 is at index 0. OpeningSumSQL reads it back
  // with n - 1.
  for (int i = 0; i < 5; ++i)
    fDetCodes_[i] = Masters->FieldByName(QStringLiteral("cfcap_Det%1Code").arg(i + 1));
}

void TCFCLedgerAccPackCalcer::OpeningSumSQL(QString& fromWhere, QVariantList& params) {
  // The entity's lines: under its account's code and, on each level it
  // names a detail, under that detail's code.
  fromWhere = cfclSumsFrom(LinesSource()) + QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  // The conditions are joined by AND, so each level with a code narrows the sum and a level
  // without one puts no limit on it. The account's values enter params first, then those of the
  // levels in rising order, just as the question marks stand in the text.
  QStringList conds{CodePrefixRange(QStringLiteral("ac.acc_Code"), fAccCode_->AsString(), params)};
  for (int n = 1; n <= 5; ++n) {
    const QString code = fDetCodes_[n - 1]->AsString();
    if (code.isEmpty())
      continue;
    fromWhere += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(n);
    conds << CodePrefixRange(QStringLiteral("d%1.det_Code").arg(n), code, params);
  }
  fromWhere += QStringLiteral("where (") + conds.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

// ---- screens ----

TCFCLedgerAccCDSFrame::TCFCLedgerAccCDSFrame() : TCFCLedgerBaseCDSFrame(std::make_unique<TCFCLedgerAccParams>()) {}

// The right is asked for before the frame is created. A key of zero or less sets no master, and
// the parameters keep the one they start with.
TCFCLedgerAccCDSFrame* TCFCLedgerAccCDSFrame::ShowWithDialog(int accKey) {
  app().RequireRight(FacCFCLedgerAcc);
  return runFrame(
      Create<TCFCLedgerAccCDSFrame>(),
      [accKey](TCFCLedgerAccCDSFrame* f) {
        if (accKey > 0)
          SetMasterKey(f->CFCParams(), false, accKey);
      },
      true, false);
}

void TCFCLedgerAccCDSFrame::DoCreate() {
  TCFCLedgerBaseCDSFrame::DoCreate();
  // A design instance gets neither the caption nor the hints; the other two screens stop at the
  // same point.
  if (DesignInstance)
    return;
  SetCaption(u(SCFCLedgerAccCaption));
  cfclStepHints(this, "حساب بعد (Ctrl+PgDn)", "حساب قبل (Ctrl+PgUp)");
}

TReportDlg* TCFCLedgerAccCDSFrame::CreateReportDlg() { return Create<TCFCLedgerAccDlg>(nullptr); }
TPrnTemplate* TCFCLedgerAccCDSFrame::CreatePrnTemplate() { return Create<TCFCLedgerAccPrnTmpl>(nullptr); }
TZpdPrintDlg* TCFCLedgerAccCDSFrame::CreatePrnDlg() { return Create<TCFCLedgerAccPrnDlg>(nullptr); }

// The calculator works on the screen's own lines and masters. The print template makes the same
// calculator but hands it the lines of the print.
std::unique_ptr<TCFCLedgerBaseCalcer> TCFCLedgerAccCDSFrame::CreateCalcer() {
  return std::make_unique<TCFCLedgerAccCalcer>(WaitForm, LinesCDS(), DynCDS.get(), CFCParams(), DynCDS.get());
}

// Opens the detailed operations of the current account with the voucher choice and conditions it
// is given. Without a current account nothing opens.
void TCFCLedgerAccCDSFrame::DrillDown(const TArtParams& artParams, const TFilterDef* filter) {
  if (const int key = GetCurrentAccKey(); key > 0)
    ShowAccTransMDRep(key, &artParams, filter, 0, Floating);
}

// In this ledger the account is the master record and the detail comes from the current line, as
// the first one found on it. The detail ledger has the two the other way round.
int TCFCLedgerAccCDSFrame::GetCurrentAccKey() { return currentInt(DynCDS.get(), "acc_Key"); }
int TCFCLedgerAccCDSFrame::GetCurrentDetKey() { return cfclFirstDetOf(LinesCDS()); }

TCFCLedgerDetCDSFrame::TCFCLedgerDetCDSFrame() : TCFCLedgerBaseCDSFrame(std::make_unique<TCFCLedgerDetParams>()) {}

TCFCLedgerDetCDSFrame* TCFCLedgerDetCDSFrame::ShowWithDialog(int detKey) {
  app().RequireRight(FacCFCLedgerDet);
  return runFrame(
      Create<TCFCLedgerDetCDSFrame>(),
      [detKey](TCFCLedgerDetCDSFrame* f) {
        if (detKey > 0)
          SetMasterKey(f->CFCParams(), true, detKey);
      },
      true, false);
}

void TCFCLedgerDetCDSFrame::DoCreate() {
  TCFCLedgerBaseCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u(SCFCLedgerDetCaption));
  cfclStepHints(this, "تفصيلي بعد (Ctrl+PgDn)", "تفصيلي قبل (Ctrl+PgUp)");
}

TReportDlg* TCFCLedgerDetCDSFrame::CreateReportDlg() { return Create<TCFCLedgerDetDlg>(nullptr); }
TPrnTemplate* TCFCLedgerDetCDSFrame::CreatePrnTemplate() { return Create<TCFCLedgerDetPrnTmpl>(nullptr); }
TZpdPrintDlg* TCFCLedgerDetCDSFrame::CreatePrnDlg() { return Create<TCFCLedgerDetPrnDlg>(nullptr); }

std::unique_ptr<TCFCLedgerBaseCalcer> TCFCLedgerDetCDSFrame::CreateCalcer() {
  return std::make_unique<TCFCLedgerDetCalcer>(WaitForm, LinesCDS(), DynCDS.get(), CFCParams(), DynCDS.get());
}

void TCFCLedgerDetCDSFrame::DrillDown(const TArtParams& artParams, const TFilterDef* filter) {
  if (const int key = GetCurrentDetKey(); key > 0)
    ShowDetTransMDRep(key, &artParams, filter, 0, Floating);
}

int TCFCLedgerDetCDSFrame::GetCurrentAccKey() { return currentInt(LinesCDS(), "tr_AccKey"); }
int TCFCLedgerDetCDSFrame::GetCurrentDetKey() { return currentInt(DynCDS.get(), "det_Key"); }

TCFCLedgerAccPackCDSFrame::TCFCLedgerAccPackCDSFrame()
    : TCFCLedgerBaseCDSFrame(std::make_unique<TCFCLedgerAccPackParams>()) {}

namespace {

// A null choice leaves the parameters as they are. The two flags are set after Assign, as the
// caller's copy brings its own values for them.
void cfclTakeCallersChoice(TCFCLedgerBaseParams& p, const TArtParams* artParams) {
  if (!artParams)
    return;
  p.ArtParams().Assign(*artParams);
  cfclReadingOfLines(p.ArtParams());
}

}  // namespace

TCFCLedgerAccPackCDSFrame* TCFCLedgerAccPackCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* artParams) {
  app().RequireRight(FacCFCLedgerAccPack);
  // The setup function captures by reference, so runFrame has to call it before it returns.
  return runFrame(
      Create<TCFCLedgerAccPackCDSFrame>(),
      [&](TCFCLedgerAccPackCDSFrame* f) {
        if (accPackKey > 0)
          SetCFCAPMaster(f->CFCParams(), accPackKey);
        cfclTakeCallersChoice(f->CFCParams(), artParams);
      },
      true, false);
}

// For a caller that already knows the due range: the dates go straight into the parameters, and
// the entity is set without a test of its key. As in ShowForAccPack, the caller's voucher choice
// is taken last.
TCFCLedgerAccPackCDSFrame* TCFCLedgerAccPackCDSFrame::ShowForAccPackInRange(int accPackKey, const TArtParams* artParams,
                                                                            bool floating, TDateTime stDueDate,
                                                                            TDateTime endDueDate) {
  app().RequireRight(FacCFCLedgerAccPack);
  return runFrame(
      Create<TCFCLedgerAccPackCDSFrame>(),
      [&](TCFCLedgerAccPackCDSFrame* f) {
        TCFCLedgerBaseParams& p = f->CFCParams();
        SetCFCAPMaster(p, accPackKey);
        p.StDueDate = stDueDate;
        p.EndDueDate = endDueDate;
        cfclTakeCallersChoice(p, artParams);
      },
      false, floating);
}

void TCFCLedgerAccPackCDSFrame::DoCreate() {
  TCFCLedgerBaseCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u(SCFCLedgerAccPackCaption));
  cfclStepHints(this, "نهاد بعد (Ctrl+PgDn)", "نهاد قبل (Ctrl+PgUp)");
}

TReportDlg* TCFCLedgerAccPackCDSFrame::CreateReportDlg() { return Create<TCFCLedgerAccPackDlg>(nullptr); }
TPrnTemplate* TCFCLedgerAccPackCDSFrame::CreatePrnTemplate() { return Create<TCFCLedgerAccPackPrnTmpl>(nullptr); }
TZpdPrintDlg* TCFCLedgerAccPackCDSFrame::CreatePrnDlg() { return Create<TCFCLedgerAccPackPrnDlg>(nullptr); }

std::unique_ptr<TCFCLedgerBaseCalcer> TCFCLedgerAccPackCDSFrame::CreateCalcer() {
  return std::make_unique<TCFCLedgerAccPackCalcer>(WaitForm, LinesCDS(), DynCDS.get(), CFCParams(), DynCDS.get());
}

// Uses the entity's own key from the master record, not its account or details, and does nothing
// when there is no current entity.
void TCFCLedgerAccPackCDSFrame::DrillDown(const TArtParams& artParams, const TFilterDef* filter) {
  if (const int key = currentInt(DynCDS.get(), "cfcap_Key"); key > 0)
    TCFCAPTransCDSFrame::ShowForAccPack(key, &artParams, -1, Floating, filter);
}

int TCFCLedgerAccPackCDSFrame::GetCurrentAccKey() { return CFCAPCurrentAccKey(DynCDS.get()); }
int TCFCLedgerAccPackCDSFrame::GetCurrentDetKey() { return CFCAPCurrentDetKey(DynCDS.get()); }

// ---- the due-date choices ----

int TCFCLedgerDueControls::Build(TComponent* owner, TWinControl* parent, int top) {
  // Lays the controls out from the right edge, with the end date to the left of the start date.
  // The three checks follow 30, 54 and 78 below the top, and the result is the first free
  // position: a top of 146 puts them at 176, 200 and 224 and returns 252.
  lbl_StDate = label(owner, parent, "lbl_StDate", "محدوده تاريخ سررسيد از", top);
  edt_StDate = PlaceControl<TZfdDateEdit>(owner, parent, "edt_StDate", kWidth - 340, top, 120, 24);
  lbl_EndDate = PlaceCaptioned<TLabel>(owner, parent, "lbl_EndDate", "تا", kWidth - 380, top + 2, 30);
  edt_EndDate = PlaceControl<TZfdDateEdit>(owner, parent, "edt_EndDate", kWidth - 510, top, 120, 24);
  cb_NoDueDateNoDisplay =
      check(owner, parent, "cb_NoDueDateNoDisplay", "جمع عمليات فاقد سررسيد در گزارش ظاهر نشود ", top + 30);
  cb_OldDueDateNoDisplay =
      check(owner, parent, "cb_OldDueDateNoDisplay", "جمع عمليات سررسيد گذشته در گزارش ظاهر نشود ", top + 54);
  cb_WillDueDateNoDisplay =
      check(owner, parent, "cb_WillDueDateNoDisplay", "جمع عمليات سررسيد آينده در گزارش ظاهر نشود ", top + 78);
  return top + 106;
}

// A date of 0 leaves that end of the range open, so the order is tested only when both dates are
// given. Equal dates pass as a range of one day.
void TCFCLedgerDueControls::Check() const {
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  if (st != 0 && end != 0 && st > end)
    throw Exception(u(SDueRangeOrder));
}

// Build has to run before Load, Save and Check, since it creates the controls they use. Load and
// Save handle the same five values, so a new choice goes into both.
void TCFCLedgerDueControls::Load(const TCFCLedgerBaseParams& p) {
  edt_StDate->SetDate(p.StDueDate);
  edt_EndDate->SetDate(p.EndDueDate);
  cb_NoDueDateNoDisplay->SetChecked(p.HideNoDue);
  cb_OldDueDateNoDisplay->SetChecked(p.HideOldDue);
  cb_WillDueDateNoDisplay->SetChecked(p.HideWillDue);
}

void TCFCLedgerDueControls::Save(TCFCLedgerBaseParams& p) const {
  p.StDueDate = edt_StDate->GetDate();
  p.EndDueDate = edt_EndDate->GetDate();
  p.HideNoDue = cb_NoDueDateNoDisplay->Checked();
  p.HideOldDue = cb_OldDueDateNoDisplay->Checked();
  p.HideWillDue = cb_WillDueDateNoDisplay->Checked();
}

// ---- content pages ----

namespace {

// The names and captions these ledgers give the shared master controls;
// they restate no currency.
void cfclTreeContent(TTransMDRepContentFrame* c, const char* codeCaption, const char* modeCaption) {
  c->lbl_Code->SetCaption(u(codeCaption));
  c->lbl_LedgerMode->SetCaption(u(modeCaption));
  c->cb_LedgerMode->SetName(QStringLiteral("cb_Mode"));
  c->cb_IncludePrevLeaves->SetName(QStringLiteral("cb_IPL"));
  // The two currency controls are hidden and not removed, so the inherited page can still reach
  // them through its pointers.
  c->cb_CnvCurr->SetVisible(false);
  c->cb_CurrUnits->SetVisible(false);
}

}  // namespace

// The inherited step creates the controls that the lines below rename and move, so it has to come
// first. The form chooser moves up to 112 and leaves room for the due-date choices from 146 on.
void TCFCLedgerAccContentFrame::AfterConstruction() {
  TAccTransMDRepContentFrame::AfterConstruction();
  cfclTreeContent(this, "عمليات حساب - كد", "در حركت بين حسابها");
  lbl_Zfd->SetTop(114);
  cb_Zfd->SetTop(112);
  Due.Build(this, this, 146);
}

void TCFCLedgerDetContentFrame::AfterConstruction() {
  TDetTransMDRepContentFrame::AfterConstruction();
  cfclTreeContent(this, "عمليات تفصيلي - كد", "در حركت بين تفصيليها");
  // Here the form chooser is created, at the same height to which the account page moves its
  // inherited one. The due-date choices can therefore start at 146 on both pages.
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 112);
  cb_Zfd = choices(this, this, "cb_Zfd", 112, 240);
  Due.Build(this, this, 146);
}

void TCFCLedgerAccPackContentFrame::AfterConstruction() {
  TCFCAPPeriodContentFrame::AfterConstruction();
  buildCode("عمليات نهاد - كد");
  buildForm(44);
  Due.Build(this, this, 78);
}

void TCFCLedgerAccPackContentFrame::Load(TCFCLedgerBaseParams& p, bool reportCreated) {
  loadCodeAndForm(p, reportCreated);
  Due.Load(p);
}

// The first check that fails raises its message, so the order here decides which one the user
// sees: the entity's code, the due range, then the form.
void TCFCLedgerAccPackContentFrame::Check() {
  checkCode();
  Due.Check();
  checkForm();
}

void TCFCLedgerAccPackContentFrame::Save(TCFCLedgerBaseParams& p, bool reportCreated) const {
  saveCodeAndForm(p, reportCreated);
  Due.Save(p);
}

// ---- the report dialogs ----

template <class ContentFrame, class Range>
ContentFrame* TCFCLedgerBaseDlg::build(const char* caption) {
  // Builds the window shared by the three report dialogs: a content page and a page for the
  // voucher choice. The content page is returned with its own type, because the derived dialog
  // needs its controls, while the range page is kept in RangeFrame for the shared load and save.
  SetCaption(u(caption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  auto* content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = embed<Range>(this, ts_Range, "RangeFrame");
  PageCtrl->SetActivePage(ts_Content);
  return content;
}

void TCFCLedgerBaseDlg::ParamsToControls(TComponent* reportFrame) {
  TCFCLedgerBaseParams& p = cfclParamsOf(reportFrame);
  loadContent(p);
  RangeFrame->LoadRange(p.ArtParams());
}

void TCFCLedgerBaseDlg::ControlsToParams(TComponent* reportFrame) {
  TCFCLedgerBaseParams& p = cfclParamsOf(reportFrame);
  saveContent(p);
  RangeFrame->SaveRange(p.ArtParams());
  // Has to follow SaveRange, so that the two flags hold whatever the range page has stored.
  cfclReadingOfLines(p.ArtParams());
}

// The range page is checked once, before or after the content, as rangeFirst_ says. Since the
// first failure ends the check, this only changes which message comes first when several entries
// are bad.
void TCFCLedgerTreeDlg::CheckParams() {
  TReportDlg::CheckParams();
  if (rangeFirst_)
    RangeFrame->ValidateRange();
  Content->Check();
  Due->Check();
  // A missing form is an error only where one can be chosen. A chooser that is disabled because
  // the report already exists passes, and so does an empty list.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
  if (!rangeFirst_)
    RangeFrame->ValidateRange();
}

void TCFCLedgerTreeDlg::loadContent(TCFCLedgerBaseParams& p) {
  app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // Once the report is created its form stays as it is. The chooser still shows the form but is
  // disabled, and saveContent leaves ZfdNum alone in the same case.
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
  Content->Load(p);
  Due->Load(p);
}

void TCFCLedgerTreeDlg::saveContent(TCFCLedgerBaseParams& p) {
  // A negative key from the chooser is stored as 0: -1 becomes 0 and 12 stays 12.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  Content->Save(p);
  Due->Save(p);
}

void TCFCLedgerAccDlg::AfterConstruction() {
  TCFCLedgerTreeDlg::AfterConstruction();
  ContentFrame = build<TCFCLedgerAccContentFrame, TPOBArtParamsFrame>(SCFCLedgerAccCaption);
  // The checks, loads and saves of the tree dialog work through these pointers and not through
  // ContentFrame. They must all be set here, before any of those methods runs.
  Content = ContentFrame;
  Due = &ContentFrame->Due;
  lbl_Zfd = ContentFrame->lbl_Zfd;
  cb_Zfd = ContentFrame->cb_Zfd;
  SetActiveControl(ContentFrame->edt_AccCode);
}

void TCFCLedgerDetDlg::AfterConstruction() {
  TCFCLedgerTreeDlg::AfterConstruction();
  ContentFrame = build<TCFCLedgerDetContentFrame, TDetPOBArtParamsFrame>(SCFCLedgerDetCaption);
  Content = ContentFrame;
  Due = &ContentFrame->Due;
  lbl_Zfd = ContentFrame->lbl_Zfd;
  cb_Zfd = ContentFrame->cb_Zfd;
  // This dialog has its range page checked before its content, unlike the account dialog.
  rangeFirst_ = true;
  SetActiveControl(ContentFrame->edt_DetCode);
}

void TCFCLedgerAccPackDlg::AfterConstruction() {
  TCFCLedgerBaseDlg::AfterConstruction();
  ContentFrame = build<TCFCLedgerAccPackContentFrame, TPOBArtParamsFrame>(SCFCLedgerAccPackCaption);
  SetActiveControl(ContentFrame->edt_AccPackCode);
}

// The entity page checks its due range and form by itself, so only the voucher choice is left to
// check here.
void TCFCLedgerAccPackDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  RangeFrame->ValidateRange();
}

void TCFCLedgerAccPackDlg::loadContent(TCFCLedgerBaseParams& p) { ContentFrame->Load(p, ReportCreated); }

void TCFCLedgerAccPackDlg::saveContent(TCFCLedgerBaseParams& p) { ContentFrame->Save(p, ReportCreated); }

// ---- the print dialogs ----

// The due-date choices stand where the detailed operations' page has its
// currency.
void TCFCLedgerAccPrnContentFrame::AfterConstruction() {
  TAccTransMDRepPrnContentFrame::AfterConstruction();
  useLedgerNames();
  Due.Build(this, this, 292);
}

void TCFCLedgerDetPrnContentFrame::AfterConstruction() {
  TDetTransMDRepPrnContentFrame::AfterConstruction();
  useLedgerNames();
  Due.Build(this, this, 292);
}

void TCFCLedgerAccPackPrnContentFrame::AfterConstruction() {
  TCFCAPPrnRangeFrame::AfterConstruction();
  // buildRange returns the first free position below its controls, and the due-date choices start
  // 6 below that.
  const int top = buildRange(true);
  Due.Build(this, this, top + 6);
}

template <class ContentFrame, class Range>
ContentFrame* TCFCLedgerBasePrnDlg::build(const char* caption, const char* masters) {
  // Nests two sets of pages: the outer control has one page for the masters and one for the
  // voucher choice, and the masters' page holds an inner control with range, conditions and order.
  // Due is set here for LoadSetup, CheckSetup and ApplySetup, so build must run before them.
  SetCaption(u(caption));
  ts_Masters = sheet(this, PageCtrl, "ts_Masters", masters);
  pc_Masters = embed<TPageControl>(this, ts_Masters, "pc_Masters");
  ts_Content = sheet(this, pc_Masters, "ts_Content", "محدوده");
  auto* content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = sheet(this, pc_Masters, "ts_Filter", "شرايط");
  MstFilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "MstFilterFrame");
  ts_Sort = sheet(this, pc_Masters, "ts_Sort", "ترتيب");
  MstSortFrame = embed<TSortOrderFrame>(this, ts_Sort, "MstSortFrame");
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده عمليات");
  RangeFrame = embed<Range>(this, ts_Range, "RangeFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  pc_Masters->SetActivePage(ts_Content);
  PageCtrl->SetActivePage(ts_Masters);
  Due = &content->Due;
  SetActiveControl(content->edt_StCode);
  return content;
}

void TCFCLedgerBasePrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // With another kind of template, or one without parameters or data, only the inherited setup is
  // loaded. The ledger's pages then stay as built.
  auto* t = dynamic_cast<TCFCLedgerBasePrnTmpl*>(tpl);
  if (!t || !t->Params || !t->DynCDS)
    return;
  TCFCLedgerBaseParams& p = t->CFCParams();
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  content_.Load(p);
  Due->Load(p);
  MstFilterFrame->LoadFilterDef(master, p.MstFilter(), true);
  MstSortFrame->LoadFields(p.MstSort(), master, true, true);
  RangeFrame->LoadRange(p.ArtParams());
  // Comes after the loads, so that the Excel mode is applied to controls that already show the
  // parameters.
  if (t->ForExcel)
    content_.ExcelMode();
}

void TCFCLedgerBasePrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // The function must have been set in AfterConstruction of the derived dialog; calling an empty
  // std::function throws.
  content_.Check();
  Due->Check();
  RangeFrame->ValidateRange();
}

void TCFCLedgerBasePrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // The pages are saved first and the query is prepared from the finished parameters; prepared
  // earlier, it would still use the old choices. The order of the masters is taken back here, but
  // not their conditions. The inherited step runs for every target, even one that is not a ledger.
  if (auto* t = dynamic_cast<TCFCLedgerBasePrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    TCFCLedgerBaseParams& p = t->CFCParams();
    content_.Save(p);
    Due->Save(p);
    RangeFrame->SaveRange(p.ArtParams());
    cfclReadingOfLines(p.ArtParams());
    p.MstSort()->SetSortList(MstSortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    t->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

namespace {

// Binds the shared print dialog to a content page whose methods are named Load, Save, Check and
// SetExcelMode. The functions keep the bare frame pointer, so they may be called only while the
// frame lives.
template <class Frame>
void cfclTreePrnContent(Frame* f, std::function<void(TCFCLedgerBaseParams&)>& load,
                        std::function<void(TCFCLedgerBaseParams&)>& save, std::function<void()>& check,
                        std::function<void()>& excel) {
  load = [f](TCFCLedgerBaseParams& p) { f->Load(p); };
  save = [f](TCFCLedgerBaseParams& p) { f->Save(p); };
  check = [f] { f->Check(); };
  excel = [f] { f->SetExcelMode(); };
}

}  // namespace

void TCFCLedgerAccPrnDlg::AfterConstruction() {
  TCFCLedgerBasePrnDlg::AfterConstruction();
  ContentFrame = build<TCFCLedgerAccPrnContentFrame, TPOBArtParamsFrame>(SCFCLedgerAccPrnCaption, "حسابها");
  cfclTreePrnContent(ContentFrame, content_.Load, content_.Save, content_.Check, content_.ExcelMode);
}

void TCFCLedgerDetPrnDlg::AfterConstruction() {
  TCFCLedgerBasePrnDlg::AfterConstruction();
  ContentFrame = build<TCFCLedgerDetPrnContentFrame, TDetPOBArtParamsFrame>(SCFCLedgerDetPrnCaption, "تفصيليها");
  cfclTreePrnContent(ContentFrame, content_.Load, content_.Save, content_.Check, content_.ExcelMode);
}

void TCFCLedgerAccPackPrnDlg::AfterConstruction() {
  TCFCLedgerBasePrnDlg::AfterConstruction();
  ContentFrame = build<TCFCLedgerAccPackPrnContentFrame, TPOBArtParamsFrame>(SCFCLedgerAccPackPrnCaption, "نهادها");
  TCFCLedgerAccPackPrnContentFrame* f = ContentFrame;
  // The entity page names its methods LoadRange, SaveRange and CheckRange, so cfclTreePrnContent
  // does not fit and the four functions are bound by hand.
  content_.Load = [f](TCFCLedgerBaseParams& p) { f->LoadRange(p); };
  content_.Save = [f](TCFCLedgerBaseParams& p) { f->SaveRange(p); };
  content_.Check = [f] { f->CheckRange(); };
  content_.ExcelMode = [f] { f->SetExcelMode(); };
}

// ---- the prints ----

TCFCLedgerBasePrnTmpl::TCFCLedgerBasePrnTmpl(TComponent* owner, int facility, int formIndex, TDataSetDef* linesDSD,
                                             TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, formIndex, cfclLinesWithRights(facility, linesDSD), dataDef), facility_(facility) {}

// This way in takes a ready data definition and no form index. CreateParams(TDataDef) is where the
// two rights are checked against the stored facility_.
TCFCLedgerBasePrnTmpl::TCFCLedgerBasePrnTmpl(TComponent* owner, int facility, TDataSetDef* linesDSD, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, linesDSD, dataDef), facility_(facility) {}

void TCFCLedgerBasePrnTmpl::CreateParams(TDataDef* dataDef) {
  app().CheckRight(facility_);
  app().CheckRight(FacPrintDueDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

void TCFCLedgerBasePrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (!DynCDS || !dataDef)
    return;
  // Set after the inherited step and only when data and definition are there. The handler keeps
  // this, so the band must not call it after the template is gone.
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { LinesBndBeforePrint(band, print); };
  bindPrint(this, MasterNameField());
}

void TCFCLedgerBasePrnTmpl::PrepareQuery() {
  TBaseTransMDRepPrnTmpl::PrepareQuery();
  // The sums were read for the masters of the earlier query, so they are dropped and the next
  // master reads them anew. byKey_ needs no reset, as it is written again together with sumsRead_
  // before its next use.
  sumsRead_ = false;
  sums_.clear();
}

void TCFCLedgerBasePrnTmpl::PrepareTheReport(bool background) {
  TBaseTransMDRepPrnTmpl::PrepareTheReport(background);
  sumsRead_ = false;
  sums_.clear();
  // The count of sum statements belongs to one run, so it starts again here and not in
  // PrepareQuery.
  sumStatements_ = 0;
}

void TCFCLedgerBasePrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  // The move comes first, because the calculation reads the master record on which the dataset now
  // stands. DSNext keeps the same order.
  calcCurrent(dataSet);
}

void TCFCLedgerBasePrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrent(dataSet);
}

void TCFCLedgerBasePrnTmpl::calcCurrent(TDataSet* dataSet) {
  // Moves in other datasets, the lines among them, also come through DSFirst and DSNext and must
  // not start a calculation. After the last master there is no record to calculate.
  if (dataSet != DynCDS.get() || DSEof(dataSet))
    return;
  TDataSet* lines = LinesDataSet();
  if (!lines || !lines->Active())
    return;
  std::unique_ptr<TCFCLedgerBaseCalcer> c = CreateCalcer(lines);
  // The first master reads the sums of all masters at once where the ledger allows it. For 40
  // single accounts this gives one statement in the count; for 40 group accounts byKey_ stays
  // false and the count reaches 40.
  if (!sumsRead_) {
    sumsRead_ = true;
    byKey_ = c->ReadSumsOf(MastersSelect(), sums_);
    if (byKey_)
      ++sumStatements_;
  }
  // A null leaves the calculator without ready sums, so it has to get this master's sum by itself;
  // that is the statement counted below.
  c->RunSums = byKey_ ? &sums_ : nullptr;
  c->RunCurrent();
  if (!byKey_)
    ++sumStatements_;
  // The calculator is released before the lines get their print order and go back to the first
  // one. The detail band then starts at the top of the sorted lines.
  c.reset();
  if (auto* cds = dynamic_cast<TClientDataSet*>(lines))
    cds->SetIndexFieldNames(QString::fromLatin1(kCFCLDisplayIndex));
  lines->First();
}

void TCFCLedgerBasePrnTmpl::LinesBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* lines = DetailBnd->DataSet();
  if (!lines)
    return;
  const TField* kind = lines->FindField(QStringLiteral("tr_LineKind"));
  // A line is a summary when its kind is given and is not the one for lines due in the range. A
  // null or absent kind counts as an ordinary line.
  const bool summary = kind && !kind->IsNull() && kind->AsInteger() != dueInRange;
  const TField* cre = lines->FindField(QStringLiteral("tr_Cre"));
  const bool credit = !summary && cre && !cre->IsNull() && cre->AsCurrency() > Currency();
  // Only ordinary lines with a credit above zero are indented. With an indent of 10 a credit line
  // gets a margin of 11, and every other line gets 1.
  const double margin = (credit && Params ? Params->CreLineIndent() : 0) + 1;
  for (TBRPrintable* c : DescControls) {
    const TFontStyles style = c->Font()->Style();
    // The same controls print line after line, so bold is switched off as well as on; otherwise it
    // would stay after the first summary line. The other styles of the font are kept. The margin
    // is set on each line for the same reason.
    c->Font()->SetStyle(summary ? style | (1u << fsBold) : style & ~(1u << fsBold));
    // Right-to-left text starts at the right edge, so the indent goes on that side.
    if (c->UseRightToLeftAlignment())
      c->SetCellRightMargin(margin);
    else
      c->SetCellLeftMargin(margin);
  }
}

TCFCLedgerAccPrnTmpl::TCFCLedgerAccPrnTmpl(TComponent* owner)
    : TCFCLedgerBasePrnTmpl(owner, FacCFCLedgerAcc, CFCLedgerAccFormKind, cfclDD().dsd_AccLedgerTranses,
                            cfclDD().dd_CFCAccLedger) {
  // Called in this constructor's body, where the class's own override is in force. From the base
  // constructor a virtual call would not reach it.
  Params = CreateParams();
}

TCFCLedgerAccPrnTmpl::TCFCLedgerAccPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TCFCLedgerBasePrnTmpl(owner, FacCFCLedgerAcc, cfclDD().dsd_AccLedgerTranses, dataDef) {}

std::unique_ptr<TBaseTransMDRepParams> TCFCLedgerAccPrnTmpl::CreateParams() {
  return std::make_unique<TCFCLedgerAccParams>();
}

std::unique_ptr<TCFCLedgerBaseCalcer> TCFCLedgerAccPrnTmpl::CreateCalcer(TDataSet* lines) {
  return std::make_unique<TCFCLedgerAccCalcer>(WaitForm, lines, DynCDS.get(), CFCParams(), DynCDS.get());
}

QString TCFCLedgerAccPrnTmpl::MastersSelect() {
  // Every account the range and the mode admit; the user's conditions on
  // the accounts only leave some of them out.
  QString range;
  // The result feeds ReadSumsOf, which reads the sums of these accounts in one go. Sums of
  // accounts that the user's conditions leave out are read but not asked for. With an empty range
  // the select has no where and covers the whole account table.
  CFCParams().MasterParams().AddMasterWhere(range, true);
  QString masters = QStringLiteral("select acc_Key from _Accs");
  if (!range.isEmpty())
    masters += QStringLiteral(" where ") + range;
  return masters;
}

TCFCLedgerDetPrnTmpl::TCFCLedgerDetPrnTmpl(TComponent* owner)
    : TCFCLedgerBasePrnTmpl(owner, FacCFCLedgerDet, CFCLedgerDetFormKind, cfclDD().dsd_DetLedgerTranses,
                            cfclDD().dd_CFCDetLedger) {
  Params = CreateParams();
}

TCFCLedgerDetPrnTmpl::TCFCLedgerDetPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TCFCLedgerBasePrnTmpl(owner, FacCFCLedgerDet, cfclDD().dsd_DetLedgerTranses, dataDef) {}

std::unique_ptr<TBaseTransMDRepParams> TCFCLedgerDetPrnTmpl::CreateParams() {
  return std::make_unique<TCFCLedgerDetParams>();
}

std::unique_ptr<TCFCLedgerBaseCalcer> TCFCLedgerDetPrnTmpl::CreateCalcer(TDataSet* lines) {
  return std::make_unique<TCFCLedgerDetCalcer>(WaitForm, lines, DynCDS.get(), CFCParams(), DynCDS.get());
}

void TCFCLedgerDetPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TCFCLedgerBasePrnTmpl::BindDataDef(dataDef);
  // Repeats the test of the inherited method, which returns early without telling its caller, so
  // the detail files are bound only when there is data to bind.
  if (DynCDS && dataDef)
    bindDetFiles(this);
}

TCFCLedgerAccPackPrnTmpl::TCFCLedgerAccPackPrnTmpl(TComponent* owner)
    : TCFCLedgerBasePrnTmpl(owner, FacCFCLedgerAccPack, CFCLedgerAccPackFormKind, cfclDD().dsd_AccPackLedgerTranses,
                            cfclDD().dd_CFCAccPackLedger) {
  Params = CreateParams();
}

TCFCLedgerAccPackPrnTmpl::TCFCLedgerAccPackPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TCFCLedgerBasePrnTmpl(owner, FacCFCLedgerAccPack, cfclDD().dsd_AccPackLedgerTranses, dataDef) {}

std::unique_ptr<TBaseTransMDRepParams> TCFCLedgerAccPackPrnTmpl::CreateParams() {
  return std::make_unique<TCFCLedgerAccPackParams>();
}

std::unique_ptr<TCFCLedgerBaseCalcer> TCFCLedgerAccPackPrnTmpl::CreateCalcer(TDataSet* lines) {
  return std::make_unique<TCFCLedgerAccPackCalcer>(WaitForm, lines, DynCDS.get(), CFCParams(), DynCDS.get());
}
