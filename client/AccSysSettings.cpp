/*
 * Publishes the settings classes' properties under fixed names, resets them, and reaches some of
 * them by number. Each registration block ties a property name to a member and, for some, to a
 * declared default; SetDefaults gives the same members their starting values, so the two must
 * agree. The tariff points and auxiliary centres are also found by index through tables of member
 * pointers, which the reset shares with the getters and setters. Choices per event kind live in a
 * collection of items: a lookup goes from key to item, then from screen kind to member.
 */
#include "client/AccSysSettings.h"

#include <array>

namespace {

using S = TAccSysSettings;

// The tariff-point properties by parameter index, with their captions.
struct TariffParam {
  // A pointer to member, not an address: the one constant table serves every settings object, and
  // the object is supplied at the use with this->*.
  int S::*Points;
  const char* Caption;
};
// The position is the parameter index callers pass, so index 0 is trpt_Cust and 13 is trpt_GeoLoc.
// Reordering the rows would give existing indexes another meaning. TariffParamCount must grow
// together with the rows: with too few rows the array still compiles, but its tail holds null
// member pointers, which SetDefaults would then use.
const std::array<TariffParam, TariffParamCount> kTariffParams{{
    {&S::trpt_Cust, "مشتري"},
    {&S::trpt_SalesRep, "نماينده"},
    {&S::trpt_SalesAgent, "بازارياب"},
    {&S::trpt_DebSideCalcGroup, "گروه محاسباتي طرف بدهكار"},
    {&S::trpt_CustCalcGroup, "گروه محاسباتي مشتري"},
    {&S::trpt_SalesRepCalcGroup, "گروه محاسباتي نماينده"},
    {&S::trpt_AgentCalcGroup, "گروه محاسباتي بازارياب"},
    {&S::trpt_SalesCenter, "مركز فروش"},
    {&S::trpt_SalesKind, "نوع فروش"},
    {&S::trpt_DeliveryCond, "شرايط تحويل"},
    {&S::trpt_PaymentMethod, "روش پرداخت"},
    {&S::trpt_NonCash, "پرداخت نقدي يا اعتباري"},
    {&S::trpt_SalesTransKind, "نوع رخداد"},
    {&S::trpt_GeoLoc, "محل جغرافيايي"},
    {&S::trpt_CustCenterGeoLoc, "مقايسه محل جغرافيايي مشتري و مركز فروش"},
    {&S::trpt_ComboMat, "كالاي مركب"},
    {&S::trpt_DebSide, "طرف بدهكار"},
}};

// Indexed by transaction kind, 0 to 10, in the order of the two digits in the member names. As
// with the tariff table, the row count must equal AuxICKindCount, or the loop in SetDefaults meets
// a null member pointer.
const std::array<int S::*, AuxICKindCount> kAuxICs{
    &S::SRevAux00ICKey, &S::SRevAux01ICKey, &S::SRevAux02ICKey, &S::SRevAux03ICKey,
    &S::SRevAux04ICKey, &S::SRevAux05ICKey, &S::SRevAux06ICKey, &S::SRevAux07ICKey,
    &S::SRevAux08ICKey, &S::SRevAux09ICKey, &S::SRevAux10ICKey};

}  // namespace

// ---- TWTRDDK / TWTRDDKs

VIVUR_DEFINE_CLASS(TWTRDDK, TCollectionItem, nullptr, [](TClassBuilder<TWTRDDK>& b) {
  // The declared default 0 matches the member initialisers, so a choice left out of the text comes
  // back as 0 in a newly made item. TransKindKey follows the same rule.
  for (auto [name, member] : std::initializer_list<std::pair<const char*, int TWTRDDK::*>>{
           {"TransKindKey", &TWTRDDK::TransKindKey},
           {"ZfdTransList", &TWTRDDK::ZfdTransList},
           {"MDTransList", &TWTRDDK::MDTransList},
           {"ZfdTransDlg", &TWTRDDK::ZfdTransDlg},
           {"ZfdFixTranses", &TWTRDDK::ZfdFixTranses},
           {"MDFixTranses", &TWTRDDK::MDFixTranses},
           {"ZfdFixTransDlg", &TWTRDDK::ZfdFixTransDlg},
           {"ZfdTransRep", &TWTRDDK::ZfdTransRep},
           {"MDTransRep", &TWTRDDK::MDTransRep},
           {"ZfdTRAggedRep", &TWTRDDK::ZfdTRAggedRep},
           {"MDTRAggedRep", &TWTRDDK::MDTRAggedRep},
           {"ZfdOUTransRep", &TWTRDDK::ZfdOUTransRep},
           {"MDOUTransRep", &TWTRDDK::MDOUTransRep}})
    b.Field(name, TPropKind::Integer, member).Def(0);
})

int* TWTRDDK::DefOf(int kind, bool columnSet) {
  // GetDef and SetDef both go through this mapping, so a new screen kind is added here once for
  // reading and writing. The two dialog kinds, 831 and 833, have a form definition but no column
  // set and give null for the latter. The result points into the item itself and is valid only
  // while the item exists.
  switch (kind) {
    case WTRTransListKind: return columnSet ? &MDTransList : &ZfdTransList;
    case WTRTransDlgKind: return columnSet ? nullptr : &ZfdTransDlg;
    case WTRFixTransesKind: return columnSet ? &MDFixTranses : &ZfdFixTranses;
    case WTRFixTransDlgKind: return columnSet ? nullptr : &ZfdFixTransDlg;
    case WTRTransRepKind: return columnSet ? &MDTransRep : &ZfdTransRep;
    case WTRAggedRepKind: return columnSet ? &MDTRAggedRep : &ZfdTRAggedRep;
    case WTROUTransRepKind: return columnSet ? &MDOUTransRep : &ZfdOUTransRep;
    default: return nullptr;
  }
}

// Linear search in which the first match wins. SetDef adds an item only after this search fails,
// so it never creates a second one for a key. A key of 0 matches an item whose TransKindKey was
// never set.
TWTRDDK* TWTRDDKs::FindByTransKind(int key) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->TransKindKey == key)
      return Items(i);
  return nullptr;
}

int TWTRDDKs::GetDef(int key, int kind, bool columnSet) const {
  TWTRDDK* item = FindByTransKind(key);
  // Two things can be absent, the item and the property, and both end as 0. GetDef(7, 831, true)
  // is 0 even when key 7 has an item, because a dialog kind has no column set.
  const int* def = item ? item->DefOf(kind, columnSet) : nullptr;
  return def ? *def : 0;
}

// On an empty collection, SetDef(7, 830, false, false, 12) adds an item with key 7 and puts 12 in
// ZfdTransList; GetDef(7, 830, false) then gives 12, while GetDef(7, 830, true) still gives 0.
// Clearing that choice later writes 0 but keeps the item, since its other members may hold choices
// for other screens.
void TWTRDDKs::SetDef(int key, int kind, bool columnSet, bool clear, int value) {
  TWTRDDK* item = FindByTransKind(key);
  if (!item) {
    // Without this test, clearing a choice that was never made would leave an empty item in the
    // collection, to be stored with the settings.
    if (clear)
      return;
    item = Add();
    item->TransKindKey = key;
  }
  // The value is ignored when clearing, so callers may pass anything for it then.
  if (int* def = item->DefOf(kind, columnSet))
    *def = clear ? 0 : value;
}

// ---- TAccSysSettings

VIVUR_DEFINE_CLASS(TAccSysSettings, TBaseSysSettings, nullptr,
                   [](TClassBuilder<TAccSysSettings>& b) {
  using P = TPropKind;
  // Always written: no declared default.
  auto ints = [&](std::initializer_list<std::pair<const char*, int S::*>> list) {
    // The quoted string is the registered name and is independent of the member's own name:
    // renaming a member leaves the property as it was, while changing the string changes the
    // property.
    for (auto [n, m] : list)
      b.Field(n, P::Integer, m);
  };
  auto bools = [&](std::initializer_list<std::pair<const char*, bool S::*>> list) {
    for (auto [n, m] : list)
      b.Field(n, P::Boolean, m);
  };
  auto strings = [&](std::initializer_list<std::pair<const char*, QString S::*>> list) {
    for (auto [n, m] : list)
      b.Field(n, P::WideString, m);
  };
  ints({{"ProformaDefSeries", &S::ProformaDefSeries}, {"ContractDefSeries", &S::ContractDefSeries},
        {"AdjContractDefSeries", &S::AdjContractDefSeries}, {"InvoiceDefSeries", &S::InvoiceDefSeries},
        {"SalesReturnDefSeries", &S::SalesReturnDefSeries}, {"SalesAdjArtDefSeries", &S::SalesAdjArtDefSeries},
        {"SrvPreArtDefSeries", &S::SrvPreArtDefSeries}, {"SrvArtDefSeries", &S::SrvArtDefSeries},
        {"trpt_Cust", &S::trpt_Cust}, {"trpt_SalesRep", &S::trpt_SalesRep},
        {"trpt_SalesAgent", &S::trpt_SalesAgent}, {"trpt_DebSideCalcGroup", &S::trpt_DebSideCalcGroup},
        {"trpt_CustCalcGroup", &S::trpt_CustCalcGroup}, {"trpt_SalesRepCalcGroup", &S::trpt_SalesRepCalcGroup},
        {"trpt_AgentCalcGroup", &S::trpt_AgentCalcGroup}, {"trpt_SalesCenter", &S::trpt_SalesCenter},
        {"trpt_SalesKind", &S::trpt_SalesKind}, {"trpt_DeliveryCond", &S::trpt_DeliveryCond},
        {"trpt_PaymentMethod", &S::trpt_PaymentMethod}, {"trpt_NonCash", &S::trpt_NonCash},
        {"trpt_SalesTransKind", &S::trpt_SalesTransKind}, {"trpt_GeoLoc", &S::trpt_GeoLoc},
        {"trpt_CustCenterGeoLoc", &S::trpt_CustCenterGeoLoc}, {"trpt_ComboMat", &S::trpt_ComboMat},
        {"trpt_DebSide", &S::trpt_DebSide},
        {"SRevAuxInvArtKind", &S::SRevAuxInvArtKind}, {"SRevMainInvArtKind", &S::SRevMainInvArtKind},
        {"SRevInvPreArtKind", &S::SRevInvPreArtKind}, {"SRevMainICKey", &S::SRevMainICKey},
        {"SRevAux00ICKey", &S::SRevAux00ICKey}, {"SRevAux01ICKey", &S::SRevAux01ICKey},
        {"SRevAux02ICKey", &S::SRevAux02ICKey}, {"SRevAux03ICKey", &S::SRevAux03ICKey},
        {"SRevAux04ICKey", &S::SRevAux04ICKey}, {"SRevAux05ICKey", &S::SRevAux05ICKey},
        {"SRevAux06ICKey", &S::SRevAux06ICKey}, {"SRevAux07ICKey", &S::SRevAux07ICKey},
        {"SRevAux08ICKey", &S::SRevAux08ICKey}, {"SRevAux09ICKey", &S::SRevAux09ICKey},
        {"SRevAux10ICKey", &S::SRevAux10ICKey}});
  bools({{"SRevForceSepAuxMainArts", &S::SRevForceSepAuxMainArts}});
  ints({{"SDDSalesKind", &S::SDDSalesKind}, {"SDDSalesCenter", &S::SDDSalesCenter},
        {"SDDDeliveryCond", &S::SDDDeliveryCond}, {"SDDPaymentMethod", &S::SDDPaymentMethod},
        {"SDDComboMatDisplay", &S::SDDComboMatDisplay}, {"SDDMatSumDisplay", &S::SDDMatSumDisplay}});
  bools({{"SDDSimulateDirectInfAsAD", &S::SDDSimulateDirectInfAsAD}, {"SDDNoCurrInFF", &S::SDDNoCurrInFF},
         {"SDDKeepDescInFF", &S::SDDKeepDescInFF}, {"SDDMergeDirectDiscountAcc", &S::SDDMergeDirectDiscountAcc},
         {"SDDNoCurrInAcc", &S::SDDNoCurrInAcc}});
  strings({{"SVIName", &S::SVIName}, {"SVIEcoCode", &S::SVIEcoCode}, {"SVINationalId", &S::SVINationalId},
           {"SVINationalId2", &S::SVINationalId2}, {"SVIProvince", &S::SVIProvince}, {"SVICity", &S::SVICity},
           {"SVIPostalCode", &S::SVIPostalCode}, {"SVITown", &S::SVITown}, {"SVIAddress", &S::SVIAddress},
           {"SVIPhoneFaxNum", &S::SVIPhoneFaxNum}});
  bools({{"STDUseMinorUnit", &S::STDUseMinorUnit}, {"STDHideUnitPrice", &S::STDHideUnitPrice},
         {"STDIsSrv", &S::STDIsSrv}});
  ints({{"STDPriceOrg", &S::STDPriceOrg}, {"STDStockCode", &S::STDStockCode}});
  // No declared default here either, so the amount is written even when it equals its reset value.
  b.Field("STDAmount", P::Currency, &S::STDAmount);
  // From here on many properties declare a default, and a value equal to it is left out of the
  // text. Reading gets it back only because SetDefaults ran first, so each Def must equal the
  // value set there. With SEDMatLevel, a 2 is left out and the reset restores 2; were the reset
  // changed to 3 alone, a stored choice of 2 would come back as 3.
  b.Field("AccMandatoryDets", P::Integer, &S::AccMandatoryDets).Def(0);
  b.Field("CFCMandatoryDets", P::Integer, &S::CFCMandatoryDets).Def(0);
  b.Field("WageMandatoryDets", P::Integer, &S::WageMandatoryDets).Def(0);
  // Registered through its getter alone: the collection is created once by the constructor and
  // belongs to this object, so its contents change but never the collection itself.
  b.Object("WTRDDKs", &S::WTRDDKs, P::Collection);
  b.Field("InvQrtArtDefSeries", P::Integer, &S::InvQrtArtDefSeries).Def(1);
  b.Field("InvQrtTransKind", P::Integer, &S::InvQrtTransKind).Def(0);
  b.Field("SEDSumLTP", P::Boolean, &S::SEDSumLTP).Def(0);
  b.Field("SEDExportParentMats", P::Boolean, &S::SEDExportParentMats).Def(0);
  // Def(1) stands for true, in step with SetDefaults, so it is a false that gets written here.
  // CEDSumNonFirms works the same way.
  b.Field("SEDSumNonFirms", P::Boolean, &S::SEDSumNonFirms).Def(1);
  b.Field("SEDLTPValue", P::Currency, &S::SEDLTPValue);
  b.Field("SEDMatLevel", P::Integer, &S::SEDMatLevel).Def(2);
  strings({{"SMTPServerName", &S::SMTPServerName}, {"SMTPSenderName", &S::SMTPSenderName},
           {"SMTPUserName", &S::SMTPUserName}});
  // Registered so that the settings pages can reach it like the other properties, but excluded
  // from writing. The opposite direction, a text that does carry it, is stopped in
  // SetSMTPPassword.
  b.Prop("SMTPPassword", P::WideString, &S::SMTPPassword, &S::SetSMTPPassword).NotStored();
  b.Field("SMTPPort", P::Integer, &S::SMTPPort).Def(25);
  b.Field("SMTPAuthentication", P::Integer, &S::SMTPAuthentication).Def(1);
  b.Field("SMTPUseSSL", P::Boolean, &S::SMTPUseSSL).Def(0);
  b.Field("SMTPTimeOut", P::Integer, &S::SMTPTimeOut).Def(60);
  b.Field("CostContractDefSeries", P::Integer, &S::CostContractDefSeries).Def(1);
  b.Field("CostArtDefSeries", P::Integer, &S::CostArtDefSeries).Def(1);
  b.Field("CostRetArtDefSeries", P::Integer, &S::CostRetArtDefSeries).Def(1);
  // Unlike the kinds registered just below, this one has no declared default and is written even
  // when 0.
  b.Field("CostArtCostKind", P::Integer, &S::CostArtCostKind);
  for (auto [n, m] : std::initializer_list<std::pair<const char*, int S::*>>{
           {"CostTransInvRel", &S::CostTransInvRel}, {"CostInvLineKind_Net", &S::CostInvLineKind_Net},
           {"CostInvLineKind_Transport", &S::CostInvLineKind_Transport},
           {"CostInvLineKind_Custom", &S::CostInvLineKind_Custom},
           {"CostInvLineKind_Release", &S::CostInvLineKind_Release},
           {"CostInvLineKind_Other", &S::CostInvLineKind_Other}})
    b.Field(n, P::Integer, m).Def(0);
  for (auto [n, m] : std::initializer_list<std::pair<const char*, bool S::*>>{
           {"CostArtNoCurrInArt", &S::CostArtNoCurrInArt}, {"CostTransTDebExists", &S::CostTransTDebExists},
           {"CostTransFDebExists", &S::CostTransFDebExists}, {"CostTransDTCreExists", &S::CostTransDTCreExists},
           {"CostTransCreExists", &S::CostTransCreExists}, {"CostTransOnlyTFDTInArt", &S::CostTransOnlyTFDTInArt}})
    b.Field(n, P::Boolean, m).Def(0);
  b.Field("CostInvTaxRate", P::Float, &S::CostInvTaxRate);
  b.Field("CostInvFareRate", P::Float, &S::CostInvFareRate);
  b.Field("CEDSumLTP", P::Boolean, &S::CEDSumLTP).Def(0);
  b.Field("CEDSumNonFirms", P::Boolean, &S::CEDSumNonFirms).Def(1);
  b.Field("CEDLTPValue", P::Currency, &S::CEDLTPValue);
  b.Field("SrvPreTransKind", P::Integer, &S::SrvPreTransKind).Def(0);
  b.Field("SrvTransKind", P::Integer, &S::SrvTransKind).Def(0);
  strings({{"Coord", &S::Coord}, {"MapTileSource", &S::MapTileSource}, {"MapSearchService", &S::MapSearchService}});
})

TAccSysSettings::TAccSysSettings() : wtrddks_(std::make_unique<TWTRDDKs>(this)) { SetDefaults(); }

TAccSysSettings::~TAccSysSettings() = default;

// The constructor calls this too, and the plain numeric and boolean members have no initialiser in
// the class, so a new one must be added here or it starts with an indeterminate value. The
// collection must already exist, as the last step uses it; the constructor creates it in its
// initialiser list.
void TAccSysSettings::SetDefaults() {
  // The base goes first, so that whatever this class sets afterwards stands.
  TBaseSysSettings::SetDefaults();
  for (int S::*series : {&S::ProformaDefSeries, &S::ContractDefSeries, &S::AdjContractDefSeries,
                         &S::InvoiceDefSeries, &S::SalesReturnDefSeries, &S::SalesAdjArtDefSeries,
                         &S::SrvPreArtDefSeries, &S::SrvArtDefSeries, &S::InvQrtArtDefSeries,
                         &S::CostContractDefSeries, &S::CostArtDefSeries, &S::CostRetArtDefSeries})
    this->*series = 1;
  // Every pricing parameter starts with the same weight. Going through the table covers a
  // parameter added there without a further change here.
  for (const TariffParam& t : kTariffParams)
    this->*t.Points = 10;
  for (int S::*zero : {&S::SRevAuxInvArtKind, &S::SRevMainInvArtKind, &S::SRevInvPreArtKind, &S::SRevMainICKey,
                       &S::SDDSalesKind, &S::SDDSalesCenter, &S::SDDDeliveryCond, &S::SDDPaymentMethod,
                       &S::SDDComboMatDisplay, &S::SDDMatSumDisplay, &S::STDPriceOrg, &S::STDStockCode,
                       &S::AccMandatoryDets, &S::CFCMandatoryDets, &S::WageMandatoryDets, &S::InvQrtTransKind,
                       &S::CostArtCostKind, &S::CostTransInvRel, &S::CostInvLineKind_Net,
                       &S::CostInvLineKind_Transport, &S::CostInvLineKind_Custom, &S::CostInvLineKind_Release,
                       &S::CostInvLineKind_Other, &S::SrvPreTransKind, &S::SrvTransKind})
    this->*zero = 0;
  for (int S::*aux : kAuxICs)
    this->*aux = 0;
  for (bool S::*off : {&S::SRevForceSepAuxMainArts, &S::SDDSimulateDirectInfAsAD, &S::SDDNoCurrInFF,
                       &S::SDDKeepDescInFF, &S::SDDMergeDirectDiscountAcc, &S::SDDNoCurrInAcc, &S::STDUseMinorUnit,
                       &S::STDHideUnitPrice, &S::STDIsSrv, &S::SEDSumLTP, &S::SEDExportParentMats, &S::SMTPUseSSL,
                       &S::CostArtNoCurrInArt, &S::CostTransTDebExists, &S::CostTransFDebExists,
                       &S::CostTransDTCreExists, &S::CostTransCreExists, &S::CostTransOnlyTFDTInArt, &S::CEDSumLTP})
    this->*off = false;
  // The two booleans that start as true, and therefore are not in the list above.
  SEDSumNonFirms = CEDSumNonFirms = true;
  for (QString S::*text : {&S::SVIName, &S::SVIEcoCode, &S::SVINationalId, &S::SVINationalId2, &S::SVIProvince,
                           &S::SVICity, &S::SVIPostalCode, &S::SVITown, &S::SVIAddress, &S::SVIPhoneFaxNum,
                           &S::SMTPServerName, &S::SMTPSenderName, &S::SMTPUserName, &S::Coord,
                           &S::MapTileSource, &S::MapSearchService})
    (this->*text).clear();
  STDAmount = SEDLTPValue = CEDLTPValue = Currency();
  SEDMatLevel = 2;
  SMTPPort = 25;
  SMTPAuthentication = 1;
  SMTPTimeOut = 60;
  CostInvTaxRate = CostInvFareRate = 0;
  // Reading a text never sets the password, so one typed earlier would outlive the reset if it
  // were not dropped here.
  smtpPassword_.Forget();
  // Empties the collection in place: a pointer from WTRDDKs() stays valid, but pointers to its
  // items do not.
  wtrddks_->Clear();
}

// The range is tested on the signed index before the cast to size_t, which would turn a negative
// one into a huge position. Index 16 reads trpt_DebSide; -1 and 17 read 0, which a caller can't
// tell from a parameter set to 0 points.
int TAccSysSettings::GetTariffPoints(int index) const {
  return index >= 0 && index < TariffParamCount ? this->*kTariffParams[size_t(index)].Points : 0;
}

// Only the index is checked; the value is stored as given, negative ones included.
void TAccSysSettings::SetTariffPoints(int index, int value) {
  if (index >= 0 && index < TariffParamCount)
    this->*kTariffParams[size_t(index)].Points = value;
}

// Static, since captions don't depend on a settings object. They come from the same rows as the
// points, so a name and its value can't drift apart; an index outside the table gives a null
// string.
QString TAccSysSettings::GetTariffParamName(int index) {
  return index >= 0 && index < TariffParamCount ? QString::fromUtf8(kTariffParams[size_t(index)].Caption)
                                                 : QString();
}

// Kind 10 reads SRevAux10ICKey, while 11 or -1 gives 0, the same as a centre that was reset and
// not set since.
int TAccSysSettings::GetAuxIC(int kind) const {
  return kind >= 0 && kind < AuxICKindCount ? this->*kAuxICs[size_t(kind)] : 0;
}

// A kind outside 0 to 10 is dropped silently, so the caller gets no sign that nothing was stored.
void TAccSysSettings::SetAuxIC(int kind, int key) {
  if (kind >= 0 && kind < AuxICKindCount)
    this->*kAuxICs[size_t(kind)] = key;
}

// Outside of reading, the text goes to the edit object that SMTPPassword() reads back and that the
// settings dialog takes through SMTPPasswordEdit(). Being registered as a property, it can also be
// called while a text is read, hence the state test.
void TAccSysSettings::SetSMTPPassword(const QString& text) {
  // A text being read never sets it, however it was made.
  if (HasState(csReading | csLoading))
    return;
  smtpPassword_.Set(text);
}
