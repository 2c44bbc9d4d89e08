#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "client/VQParams.h"

#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"

namespace {

constexpr int AccFilterGroup = 1, DetFilterGroup = 2;
constexpr int AccDateLedgerImage = 31, DetDateLedgerImage = 45;

QString u(const char* s) { return QString::fromUtf8(s); }

void setAlwaysJoint(TDataSetDef* def, const QString& table, bool on) {
  if (TDSDJoinTable* j = def->FindJoinTable(table))
    j->AlwaysJoint = on;
}

}  // namespace

TDateLedgerMDRepParams::TDateLedgerMDRepParams(bool detail)
    : TTransMDRepParams(DateLedgerDD(detail).DataDef, DateLedgerDD(detail).dsd_Ledger, true,
                        detail ? DetDateLedgerImage : AccDateLedgerImage,
                        detail ? DetDateLedgerKind : AccDateLedgerKind),
      Detail(detail) {
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings()) {
    const TSettings& s = *a->GetSettings();
    DateLedgerAppCtrl = s.DateLedgerAppCtrl >= dlaWithRemainder && s.DateLedgerAppCtrl <= dlaAll ? s.DateLedgerAppCtrl
                                                                                                  : dlaWithRemainder;
    DateLedgerKind = s.GetDateLedgerKind();
    DateLedgerShowDates = s.DateLedgerShowDates;
    DateLedgerDayCount = s.DateLedgerDayCount;
  }
  MstFilter()->Kind = detail ? DetFilterGroup : AccFilterGroup;
}

TDateLedgerMDRepParams::~TDateLedgerMDRepParams() = default;

std::unique_ptr<TBaseMstParams> TDateLedgerMDRepParams::CreateMstParams() {
  if (Detail)
    return std::make_unique<TMstDetParams>();
  return std::make_unique<TMstAccParams>();
}

std::unique_ptr<TBaseMstParams> TDateLedgerMDRepParams::CreateMasterParams() { return CreateMstParams(); }

void TDateLedgerMDRepParams::ArtCondition(QString& where) {
  ArtParams().AddDateLedgerWhere(where);
  if (Detail)
    ArtParams().AddAccWhere(where);
}

void TDateLedgerMDRepParams::AddDetailFilter(QString& where) { ArtCondition(where); }

void TDateLedgerMDRepParams::Calculate(TWaitForm* wait, TDataSet* masters, TDataSet* ledgerRows, TDataSet* dayRows) {
  TDateLedgerCalcer calc(wait, ledgerRows, dayRows, masters, DateLedgerAppCtrl, DateLedgerShowDates,
                         DateLedgerDayCount, DateLedgerKind, ArtParams());
  calc.Calculate();
}

TDataSetDef* TDateLedgerMDRepParams::LedgerDataSetDef() const { return DateLedgerDD(Detail).dsd_DayLedger; }

QString TDateLedgerMDRepParams::GetKindCaption() const {
  return GetPeriodKindCaption(DateLedgerKind, DateLedgerDayCount);
}

int TDateLedgerMDRepParams::LevelMode() { return static_cast<TMstTreeParams&>(MasterParams()).LevelMode; }

void TDateLedgerMDRepParams::SetDetailTableSQL(TDataSetDef* dayDef) {
  TTransMDRepParams::SetDetailTableSQL(dayDef);
  const int flags = TTransListBaseDD_DM::JoinFlagsOfFilter(DetFilter());
  const bool group = LevelMode() != 0;
  const bool accs = (flags & tjAccs) != 0 || (Detail ? ArtParams().IsGroupAcc() : group);
  setAlwaysJoint(dayDef, QStringLiteral("_Accs ac"), accs);
  for (int level = 1; level <= 5; ++level) {
    const bool byFilter = (flags & (tjDet1 << (level - 1))) != 0;
    const bool byMaster = Detail && group && ArtParams().HasDetLevel(level);
    setAlwaysJoint(dayDef, QStringLiteral("_Dets d%1").arg(level), byFilter || byMaster);
  }
  const std::pair<const char*, int> others[] = {
      {"_Users ui", tjInserter}, {"_Users uv", tjVerifier}, {"_Users up", tjPoster}, {"_Users um", tjModifier},
      {"_Users uc", tjChecker},  {"_Depts", tjDepts},       {"_CurrUnits", tjCurrUnits}, {"_Units", tjUnits}};
  for (const auto& [table, bit] : others)
    setAlwaysJoint(dayDef, QString::fromLatin1(table), (flags & bit) != 0);
  setAlwaysJoint(dayDef, QStringLiteral("_Arts"), true);
}

void TDateLedgerMDRepParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) {
  TTransMDRepParams::PrepareCaptions(masterDef, dayDef);
  KindCaption = GetKindCaption();
  detFilterCaption_ = DetFilter()->AsCaptionStr();
  if (DateLedgerAppCtrl == dlaWithRemainder)
    detFilterCaption_ = u(SDateLedgerRemainderOnly) +
                        (detFilterCaption_.isEmpty() ? QString() : QStringLiteral(" - ") + detFilterCaption_);
}

void TDateLedgerMDRepParams::SetDetailWhere(TDataSetDef* dayDef) {
  // The filter names the fields of the voucher-line list, whose joins the
  // day totals share by alias.
  TDataSetDef* listDef = TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr;
  if (!listDef && DetFilter()->Conds()->Count() > 0)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  QString where = listDef ? DetFilter()->AsWhereStr(listDef, false) : QString();
  if (auto* det = dynamic_cast<TMstDetParams*>(&MasterParams()))
    det->LevelMask = ArtParams().DetLevels;
  QString link;
  MasterParams().AddDetailWhere(link);
  TOrvaVQParams::AddAndCondition(where, link);
  QString filter;
  ArtCondition(filter);
  TOrvaVQParams::AddAndCondition(where, filter);
  dayDef->WhereClause = where;
}

void TDateLedgerMDRepParams::SetDetailOrderBy(TDataSetDef* dayDef) {
  dayDef->OrderByClause =
      ArtParams().OpeningSpecial ? QStringLiteral("tr_LineKind, art_Date") : QStringLiteral("art_Date");
}

void TDateLedgerMDRepParams::GetVirtualValue(int contentId, QVariant& value) const {
  // The base's texts under the date ledgers' own numbers.
  auto base = [&](int id) { TTransMDRepParams::GetVirtualValue(id, value); };
  switch (contentId) {
    case dlcKind: value = KindCaption; break;
    case dlcDetFilter: value = detFilterCaption_; break;
    case dlcAcc: base(tmcAcc); break;
    case dlcDetLevels: base(tmcDetLevels); break;
    case dlcSWSummaryEntry: base(tmcBreakdown); break;
    case dlcSWDetail: base(tmcSWDetail); break;
    case dlcSWSummary: base(tmcSWSummary); break;
    default: base(contentId); break;
  }
}

void TDateLedgerMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  TTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TDateLedgerMDRepParams*>(&source)) {
    DateLedgerKind = s->DateLedgerKind;
    DateLedgerDayCount = s->DateLedgerDayCount;
    DateLedgerShowDates = s->DateLedgerShowDates;
    DateLedgerAppCtrl = s->DateLedgerAppCtrl;
  }
}
