/*
 * Keeps a user's settings as tables that pair a property name with its member and group the
 * members by default value. The same tables drive both the publishing of the properties and
 * SetDefaults(), so a default declared from a group equals the value set. AfterConstruction() sets
 * the defaults of the system settings, then the user's, then the preset form and MD numbers. The
 * WTR lookups ask the user's own collection first and the system settings second. MLBGroups and
 * the SMTP password are handled apart from the tables.
 */
#include "client/Settings.h"

#include "client/AccHU.h"
#include "client/SysInf.h"
#include "platform/ui/DfmText.h"

#include <QRegularExpression>
#include <vector>

namespace {

using TS = TSettings;

// One preset: setPresets() makes the negated MakerId the default definition of Kind.
struct TSettingsPreset {
  int Kind;
  int MakerId;
};
#include "client/SettingsPresets.inc"

// Members that share one default. A member belongs in one group: listed in two, it would be
// published twice and the later group's value would win in SetDefaults().
template <class V>
struct Group {
  V Default;
  std::vector<std::pair<const char*, V TS::*>> Props;
};
// P(SMTPPort) becomes { "SMTPPort", &TS::SMTPPort }. The published name is thus the member's own
// name, so renaming a member also renames its property, and a text saved under the old name no
// longer matches it.
#define P(n) \
  { #n, &TS::n }

// The user settings with their defaults, by type; within each group in
// declaration order.
const std::vector<Group<bool>> kBools = {
    {false, {
    P(AccPrnHideFree), P(DetPrnHideFree), P(ArtSelectAllDepts), P(RctPrnHideMinorPart), P(RctPrnColorCanceled),
    P(CFCDocsAllDepts), P(CFCDocsAllFYs), P(ArtParamsAllDepts), P(ArtParamsAllFYs), P(ArtParamsIncludeDraft),
    P(ArtParamsNonNative), P(InvArtSelectAllDepts), P(InvPreArtSelectAllDepts), P(InvArtPrnPrintArts),
    P(InvPreTransParamsAllFYs), P(InvPreTransParamsAllDepts), P(InvPreTransParamsHideClosedArts),
    P(InvPreTransParamsStateCtrl), P(InvPreTransParamsHideNoRemains), P(InvPreTransParamsHideSolds),
    P(InvPreTransParamsConfirmedOnly), P(InvTransParamsAllFYs), P(InvTransParamsAllDepts),
    P(InvTransParamsHideNoRemains), P(InvTransParamsHideSolds), P(InvTransParamsMergeRets),
    P(InvTransParamsUseArtRangeInDiffs), P(InvTransIncludeHistory), P(InvTransAggHideNoRemains),
    P(InvTransAggHideNoBatches), P(InvTransAggHideNoCenters), P(InvTransAggShowDates), P(MatBalHideNoRemains),
    P(MatBalIncludePreTranses), P(MatBalReservedOnly), P(ICBalHideNoRemains), P(BatchBalHideNoRemains),
    P(MatSetBalLeftJoin), P(MatSetBalHideNoRemains), P(MatSetBalIncludePreTranses), P(MatSetBalReservedOnly),
    P(DateLedgerShowDates), P(SetBrfShowDates), P(CFCLedgerHideNoDue), P(CFCLedgerHideOldDue),
    P(CFCLedgerHideWillDue), P(DueDateLedgerShowDates), P(DueDateLedgerHideNoDue), P(DueDateLedgerHideOldDue),
    P(DueDateLedgerHideWillDue), P(DueDateLedgerHideNoRemains), P(AnalysisNoZeroRem),
    P(DocAnalysisIncludeWaitDays), P(DocAnalysisHideNoDocs), P(TransDocIncludeWaitDays), P(TransDocHideNoDues),
    P(TransDocHideOldDues), P(TransDocHideDues), P(TransDocHideWillDues), P(TransDocHideNoDocs),
    P(SDDSimulateDirectInfAsAD), P(SDDNoCurrInFF), P(SDDKeepDescInFF), P(SDDMergeDirectDiscountAcc),
    P(SDDNoCurrInAcc), P(SrvArtSelectAllDepts), P(SrvPreArtSelectAllDepts), P(SrvArtTransParamsAllFYs),
    P(SrvArtTransParamsAllDepts), P(SrvArtTransParamsTrKindCtrl), P(SrvArtTransParamsHideNoRemains),
    P(SrvArtTransParamsHideSolds), P(SrvPreArtTransParamsAllFYs), P(SrvPreArtTransParamsAllDepts),
    P(SrvPreArtTransParamsHideClosedArts), P(SrvPreArtTransParamsTrKindCtrl), P(SrvPreArtTransParamsStateCtrl),
    P(SrvPreArtTransParamsHideNoRemains), P(SrvPreArtTransParamsHideSolds),
    P(SrvPreArtTransParamsConfirmedOnly), P(ProformaSelectAllDepts), P(ContractSelectAllDepts),
    P(AdjContractSelectAllDepts), P(InvoiceSelectAllDepts), P(SalesRetSelectAllDepts),
    P(SalesAdjSelectAllDepts), P(SalesArtPrnPrintArts), P(SalesDocsTransParamsAllFYs),
    P(SalesDocsTransParamsAllDepts), P(SalesDocsTransParamsIgnoreAdjContracts),
    P(SalesDocsTransParamsConfirmedOnly), P(SalesDocsTransParamsTrState), P(SalesArtsTransParamsAllFYs),
    P(SalesArtsTransParamsAllDepts), P(SalesArtsTransParamsSelectNummed),
    P(SalesArtsTransParamsUseRefArtsForAdj), P(SalesTrRepIncludeHistory), P(SalesTrAggGroupByCurr),
    P(SalesTrAggHideNoIC), P(SalesTrAggHideNoGL), P(SalesTrAggShowDates), P(SalesBalGroupByCurr),
    P(SalesCreRepPrnInvPreList), P(SalesCreRepPrnSrvPreList), P(SalesCreRepPrnInvList),
    P(SalesCreRepPrnSrvList), P(STDUseMinorUnit), P(STDHideUnitPrice), P(STDIsSrv), P(MLBHideNoRems),
    P(WAllDepts_Inf), P(WAllDepts_Rep), P(WTRConfirmedOnly), P(WHasBPData), P(InvQrtArtSelectAllDepts),
    P(InvQrtTransParamsAllFYs), P(InvQrtTransParamsAllDepts), P(SMTPUseSSL), P(CostContractSelectAllDepts),
    P(CostArtNoCurrInArt), P(CostTransTDebExists), P(CostTransFDebExists), P(CostTransDTCreExists),
    P(CostTransCreExists), P(CostTransOnlyTFDTInArt), P(CostArtSelectAllDepts), P(CostRetArtSelectAllDepts),
    P(CostTransParamsAllFYs), P(CostTransParamsAllDepts)}},
    {true, {
    P(AccPrnAllDepts), P(DetPrnAllDepts), P(ArtPrnForceNewPage), P(ArtPrnResetPageNum), P(ArtPrnMainAccBold),
    P(RctPrnForceNewPage), P(RctPrnResetPageNum), P(CFCDocsCtrlMultiBal), P(CFCDocsCtrlBalInCashType),
    P(CFCDocsCtrlBalTypeDifDocType), P(CFCDocsCtrlBalAmntDifDocAmnt), P(CFCDocsCtrlCashTransWithBal),
    P(InvArtPrnPrintInvArts), P(InvArtPrnForceNewPage), P(InvArtPrnResetPageNum), P(InvPreArtPrnForceNewPage),
    P(InvPreArtPrnResetPageNum), P(InvPreTransParamsIncQrts), P(InvTransParamsMergeAdjAmounts),
    P(InvTransParamsMergeAdjPrices), P(MDPrnHideEmpty), P(MDPrnForceNewPage), P(MDPrnResetPageNum),
    P(InvTransAggGroupByUnit), P(InvTransAggMatIPL), P(InvTransAggICIPL), P(BalKeepZeroedSum),
    P(MatBalGroupByUnit), P(ICBalGroupByUnit), P(BatchBalGroupByUnit), P(MatSetBalGroupByUnit),
    P(SetBrfOmitEmptyCols), P(SetBrfOmitEmptyRows), P(AnalysisIncludeNull), P(UseSalesSysDefSeries),
    P(UseSRevInvAKSeries), P(UseSalesSysDefEntities), P(UseSalesSysDefFF), P(UseSalesSysDefAcc),
    P(SrvArtPrnForceNewPage), P(SrvArtPrnResetPageNum), P(SrvPreArtPrnForceNewPage),
    P(SrvPreArtPrnResetPageNum), P(SalesArtPrnPrintSalesArts), P(SalesArtPrnForceNewPage),
    P(SalesArtPrnResetPageNum), P(SalesDocsPrnForceNewPage), P(SalesDocsPrnResetPageNum),
    P(SalesTrAggGroupByUnit), P(SalesTrAggMatIPL), P(SalesTrAggICIPL), P(SalesTrAggGLIPL),
    P(SalesBalGroupByUnit), P(SalesCreRepAllFYs), P(UseSysSTD), P(MLBAddNamePathTitle), P(WARAddNamePathTitle),
    P(WTRARAddNamePathTitle), P(WPrnHideEmpty), P(WPrnForceNewPage), P(WPrnResetPageNum),
    P(UseSysInvQrtArtDefSeries), P(InvQrtArtPrnForceNewPage), P(InvQrtArtPrnResetPageNum), P(UseSysSMTPParams),
    P(UseSysEmailSenderParams), P(UseSysCostDefSeries), P(UseSysCostTransDef), P(CostArtPrnForceNewPage),
    P(CostArtPrnResetPageNum), P(UseSysInvQrtTransDef), P(UseSysSrvTransDef), P(UseSysCoord)}},
};
// Moving a member to another group changes both the value SetDefaults() sets and the default
// declared for the property. A property at its declared default can be left out of a saved text,
// so texts already saved without it would then read as the new value.
const std::vector<Group<int>> kInts = {
    {0, {
    P(MatSearchIn), P(InvPreTransParamsFactoredCtrl), P(InvTransParamsFactoredCtrl),
    P(InvTransParamsCostAbsorbCtrl), P(JrnlKind), P(JrnlTillSumState), P(LedgerKind), P(LedgerTillSumState),
    P(InvTransAggDayCount), P(CFCAPBalAppCtrl), P(MatBalActivityCtrl), P(MatBalCritCtrl), P(ICBalActivityCtrl),
    P(BatchBalActivityCtrl), P(MatSetBalActivityCtrl), P(MatSetBalCritCtrl), P(DateLedgerDayCount),
    P(SetBrfDayCount), P(DocAnalysisNoRemState), P(DocAnalysisNoDueState), P(DocAnalysisOldDueState),
    P(DocAnalysisWillDueState), P(SDDSalesKind), P(SDDSalesCenter), P(SDDDeliveryCond), P(SDDPaymentMethod),
    P(SDDComboMatDisplay), P(SDDMatSumDisplay), P(SrvArtTransParamsFactoredCtrl),
    P(SrvPreArtTransParamsFactoredCtrl), P(SalesDocsTransParamsState), P(SalesDocsTransParamsRemain),
    P(SalesArtsTransParamsCalcState), P(SalesTrAggDayCount), P(SalesBalActivityCtrl), P(STDPriceOrg),
    P(STDStockCode), P(UserDept), P(WHasMainData_Inf), P(WRTMainState), P(InvQrtTransParamsStateCntCtrl),
    P(CostArtCostKind), P(CostTransInvRel), P(InvQrtTransKind), P(SrvPreTransKind), P(SrvTransKind)}},
    {1, {
    P(BalAppCtrl), P(DateLedgerAppCtrl), P(ProformaDefSeries), P(ContractDefSeries), P(AdjContractDefSeries),
    P(InvoiceDefSeries), P(SalesReturnDefSeries), P(SalesAdjArtDefSeries), P(SrvPreArtDefSeries),
    P(SrvArtDefSeries), P(SRevInvArtSeries), P(SRevInvPreArtSeries), P(InvQrtArtDefSeries),
    P(SMTPAuthentication), P(CostContractDefSeries), P(CostArtDefSeries), P(CostRetArtDefSeries)}},
    {2, {
    P(InvTransAggMatLevel), P(InvTransAggICLevel), P(SalesTrAggMatLevel), P(SalesTrAggICLevel),
    P(SalesTrAggGLLevel), P(WHasMainData_Rep), P(IQTPRetCtrl), P(IQTPMNFYCtrl)}},
    {3, {
    P(SalesArtsTransParamsTransKind), P(SalesArtsTransParamsIsMatSrv), P(IQTPRctCtrl),
    P(CostTransParamsDocKinds), P(CostTransParamsContractCtrl), P(CostTransParamsAbsorbCtrl)}},
    {7, {
    P(IQTPStateCtrl), P(CostContractStateCtrl), P(CostTransParamsHasArtCtrl)}},
    {15, {
    P(CostTransParamsLineKinds)}},
    {25, {
    P(SMTPPort)}},
    {60, {
    P(SMTPTimeOut)}},
    {127, {
    P(CostTransParamsInvRels)}},
};
// These defaults reach the members through SetDefaults() alone; the class definition declares none
// for them, so ArtPrnCreIndent is written even while it still holds its 5.
const std::vector<Group<double>> kFloats = {
    {0, {
    P(AccPrnIndent), P(DetPrnIndent), P(MatPrnIndent), P(ICPrnIndent), P(WOUPrnIndent), P(ArtPrnDetCreIndent),
    P(MDPrnCreIndent), P(JrnlPrnCreIndent)}},
    {5, {P(ArtPrnCreIndent)}},
};
// No groups here: the modes in this list all start as dlmLeaves, which is named both at the
// registration and in SetDefaults(); the two places have to agree. The same goes for dlkxSysMonths
// and the list below.
const std::vector<std::pair<const char*, TDetLedgerMode TS::*>> kDetLedgerModes = {
    P(InvTransAggMatMode), P(InvTransAggICMode), P(SalesTrAggMatMode), P(SalesTrAggICMode), P(SalesTrAggGLMode)};
const std::vector<std::pair<const char*, TXDateLedgerKind TS::*>> kXDateLedgerKinds = {
    P(InvTransAggXDateLedgerKind), P(XDateLedgerKind), P(SetBrfXDateLedgerKind), P(DueXDateLedgerKind),
    P(SalesTrAggXDateLedgerKind)};
// These start empty. The place of SMTPUserName matters: the password property is published right
// after it. MLBGroups is kept out because its default is not empty.
const std::vector<std::pair<const char*, QString TS::*>> kStrings = {P(SMTPServerName), P(SMTPSenderName),
                                                                     P(SMTPUserName), P(Coord)};
#undef P

const TEnumInfo kDetLedgerModeInfo{QStringLiteral("TDetLedgerMode"), {"dlmLeaves", "dlmLevel"}};
// periodKind() counts on the same order of kinds, so a kind put in the middle would shift the
// period numbers of those after it.
const TEnumInfo kXDateLedgerKindInfo{
    QStringLiteral("TXDateLedgerKind"),
    {"dlkxSysMonths", "dlkxPersianMonths", "dlkxChristianMonths", "dlkxSeasons", "dlkxQuarters", "dlkxDays",
     "dlkxPersianWeeks", "dlkxChristianWeeks", "dlkxFY", "dlkxCustom"}};

const QString kMLBGroupsDefault = QStringLiteral("1\r0\r256");

}  // namespace

// Publishes the properties in the order of the tables. A member added to a table is picked up here
// and in SetDefaults() without further code; one registered by hand, such as STDAmount or
// MLBGroups, needs a line in both.
VIVUR_DEFINE_CLASS(TSettings, TBaseSettings, nullptr, [](TClassBuilder<TSettings>& b) {
  for (const Group<bool>& g : kBools)
    for (auto [name, member] : g.Props)
      b.Field(name, TPropKind::Boolean, member).Def(g.Default);
  for (const Group<int>& g : kInts)
    for (auto [name, member] : g.Props)
      b.Field(name, TPropKind::Integer, member).Def(g.Default);
  b.Field("STDAmount", TPropKind::Currency, &TS::STDAmount);
  // Floating-point values declare no default: written when not 0.
  for (const Group<double>& g : kFloats)
    for (auto [name, member] : g.Props)
      b.Field(name, TPropKind::Float, member);
  for (auto [name, member] : kDetLedgerModes)
    b.Field(name, TPropKind::Enum, member).Def(dlmLeaves).Enum = &kDetLedgerModeInfo;
  for (auto [name, member] : kXDateLedgerKinds)
    b.Field(name, TPropKind::Enum, member).Def(dlkxSysMonths).Enum = &kXDateLedgerKindInfo;
  for (auto [name, member] : kStrings) {
    b.Field(name, TPropKind::WideString, member);
    // The password goes through a setter and is marked as not stored. qstrcmp() compares the
    // characters; == on the two pointers would compare addresses.
    if (qstrcmp(name, "SMTPUserName") == 0)
      b.Prop(SmtpPasswordProp, TPropKind::WideString, &TS::SMTPPassword, &TS::SetSMTPPassword).NotStored();
  }
  b.Field("MLBGroups", TPropKind::WideString, &TS::MLBGroups);
  b.Object("WTRDDKs", &TS::WTRDDKs, TPropKind::Collection);
  b.Object("WARLevels", &TS::WARLevels, TPropKind::Collection);
  b.Object("WTRARLevels", &TS::WTRARLevels, TPropKind::Collection);
})

TSettings::TSettings(int kindCount)
    : TBaseSettings(kindCount),
      wtrddks_(std::make_unique<TWTRDDKs>(this)),
      warLevels_(std::make_unique<TWARLevels>(this, false)),
      wtrarLevels_(std::make_unique<TWARLevels>(this, true)) {}

TSettings::~TSettings() = default;

// System defaults come first, then the user's, then the presets. setPresets() is called here and
// not from SetDefaults(), so a later SetDefaults() on its own does not apply the presets again.
void TSettings::AfterConstruction() {
  TBaseSettings::AfterConstruction();
  SysSettings()->SetDefaults();
  SetDefaults();
  setPresets();
}

TBaseSysSettings* TSettings::CreateSysSettings() { return Create<TAccSysSettings>(); }

// A preset is stored with its sign turned: a MakerId of 112 would give -112, the form of number
// that GetFormDef() tests for.
void TSettings::setPresets() {
  for (const TSettingsPreset& p : kFormPresets)
    SetDefaultFormDef(p.Kind, -p.MakerId);
  for (const TSettingsPreset& p : kMDPresets)
    SetDefaultMDDef(p.Kind, -p.MakerId);
  // This kind is looked up at run time instead of standing in the preset tables, and it may lie
  // outside the kinds this object covers, hence the range test.
  const int kind = AccDDId(VariablePresetDDIdSlot);
  if (inRange(kind))
    SetDefaultFormDef(kind, -VariablePresetFormId);
}

void TSettings::SetDefaults() {
  TBaseSettings::SetDefaults();
  for (const Group<bool>& g : kBools)
    for (auto [name, member] : g.Props)
      this->*member = g.Default;
  for (const Group<int>& g : kInts)
    for (auto [name, member] : g.Props)
      this->*member = g.Default;
  STDAmount = Currency();
  for (const Group<double>& g : kFloats)
    for (auto [name, member] : g.Props)
      this->*member = g.Default;
  for (auto [name, member] : kDetLedgerModes)
    this->*member = dlmLeaves;
  for (auto [name, member] : kXDateLedgerKinds)
    this->*member = dlkxSysMonths;
  for (auto [name, member] : kStrings)
    (this->*member).clear();
  MLBGroups = kMLBGroupsDefault;
  // The password is not in kStrings, so the loop above does not reach it and it has to be emptied
  // on its own.
  smtpPassword_.Forget();
  wtrddks_->Clear();
  // Both collections end with exactly one level, of kind 3. Clear() comes first so that calling
  // this again leaves one entry and not two.
  for (TWARLevels* levels : {warLevels_.get(), wtrarLevels_.get()}) {
    levels->Clear();
    levels->Add()->Kind = 3;
  }
}

int TSettings::GetFormDef(int kind) {
  const int number = GetFormDefNum(kind);
  // The in-process server has forms of its own for the voucher and the
  // operations of one account.
  if (Host && Host->IsLocalMode()) {
    // Kind and number both have to match: with any other form set for kind 108 that form is
    // returned, and just -112 is turned into -1035.
    if (kind == 108 && number == -112)
      return -1035;
    if (kind == 110 && number == -114)
      return -1036;
  }
  return number;
}

// With a key of 0 or less the general form of the kind applies. Otherwise the user's own entry
// comes first and the system's second; if neither has one, there is no return to the general form.
int TSettings::GetWTRFormDef(int key, int kind) {
  if (key <= 0)
    return GetFormDef(kind);
  // A result of 0 stands for no entry. The last argument picks the sort of number, false for forms
  // and true for MD definitions.
  const int own = wtrddks_->GetDef(key, kind, false);
  return own ? own : GetSysSettings()->WTRDDKs()->GetDef(key, kind, false);
}

// Same path as GetWTRFormDef(), but with MD numbers; a change to the order of the lookups belongs
// in both.
int TSettings::GetWTRMDDef(int key, int kind) {
  if (key <= 0)
    return GetMDDef(kind);
  const int own = wtrddks_->GetDef(key, kind, true);
  return own ? own : GetSysSettings()->WTRDDKs()->GetDef(key, kind, true);
}

// Leaves the user's own collection out, so for a positive key it tells what applies without his
// choices.
int TSettings::GetSysWTRFormDef(int key, int kind) const {
  return key > 0 ? GetSysSettings()->WTRDDKs()->GetDef(key, kind, false) : GetSysFormDefNum(kind);
}

int TSettings::GetSysWTRMDDef(int key, int kind) const {
  return key > 0 ? GetSysSettings()->WTRDDKs()->GetDef(key, kind, true) : GetSysMDDefNum(kind);
}

// A slot is not a kind: AccDDId() turns it into one before the lookup.
int TSettings::formOfSlot(int slot) { return GetFormDef(AccDDId(slot)); }
int TSettings::mdOfSlot(int slot) const { return GetMDDef(AccDDId(slot)); }

// Turns a ledger kind into a period number: dlkxPersianMonths gives 0, dlkxChristianMonths 1,
// dlkxSeasons 2 and so on.
int TSettings::periodKind(TXDateLedgerKind kind) const {
  // This kind has no number of its own. It follows the system's calendar and falls back to solar
  // months, 0, when there is no host or no system information.
  if (kind == dlkxSysMonths) {
    const TSysInf* inf = Host ? Host->GetSysInf() : nullptr;
    return inf && !inf->IsSolar ? 1 : 0;
  }
  // The other kinds follow in the order of the periods, solar months first.
  return int(kind) - 1;
}

// Replaces the content of the list; a null list is ignored. "1\r\rx\r" gives 1, 0, 0: the last
// break is dropped, while the empty line and the one that is no number count as 0 and so keep
// later numbers in position.
void TSettings::GetMLBGroups(QList<int>* list) const {
  if (!list)
    return;
  list->clear();
  // The pair \r\n stands first in the pattern so that it counts as one break; taken singly, its
  // two characters would yield an empty line and so an extra 0.
  QStringList lines = MLBGroups.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  // A last line break ends the last line; it starts none.
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  for (const QString& line : lines) {
    bool ok = false;
    const int n = line.trimmed().toInt(&ok);
    list->append(ok ? n : 0);
  }
}

// The empty text needs this extra path because the default is not empty: simply left out, an empty
// MLBGroups would come back as the 1, 0, 256 of SetDefaults(). Nothing extra is written when the
// filer has an ancestor.
void TSettings::DefineProperties(TFiler& filer) {
  TBaseSettings::DefineProperties(filer);
  // The published property is written only when not empty and is the one
  // read back; this writes the empty text. Older builds read it the same.
  filer.DefineProperty(
      QStringLiteral("MLBGroups"), 
      [this](const TDfmValue& v) {
        if (v.type != TDfmValue::String)
          throw EReadError(QStringLiteral("Invalid property value"));
        MLBGroups = v.Str;
      },
      [] { return TDfmValue::string(QString()); }, MLBGroups.isEmpty() && !filer.Ancestor);
}

// Either state, reading or loading, makes the call return without an error, so a text that names
// the property does not fail here.
void TSettings::SetSMTPPassword(const QString& text) {
  // A text being read never sets it, however it was made.
  if (HasState(csReading | csLoading))
    return;
  smtpPassword_.Set(text);
}
