// The accounting system's system settings: what holds for every user of one
// information system (default series of the sales and cost documents, the
// tariff points of the pricing rules, the inventory sheets made from sales
// documents, seller information, sales sheet line defaults, e-mail sending,
// the map), stored as the form-description part of the system settings
// text. TWTRDDKs keeps, per payroll event kind, the form definitions and
// column sets chosen for the seven payroll event screens; the system
// settings and the user settings hold one each.
//
// Reset values are given by SetDefaults (the base's reset, run before a
// text with a form-description part is read); the declared defaults decide
// what the writer leaves out. SMTPPassword never travels in the text
// (client/SmtpSecret.h).
#pragma once

#include "client/BaseSettings.h"
#include "client/SmtpSecret.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Collection.h"

#include <memory>

// Screen kinds of the payroll event screens.
enum : int {
  WTRTransListKind = 830,
  WTRTransDlgKind = 831,
  WTRFixTransesKind = 832,
  WTRFixTransDlgKind = 833,
  WTRTransRepKind = 858,
  WTRAggedRepKind = 859,
  WTROUTransRepKind = 892,
};

class TWTRDDK : public TCollectionItem {
  VIVUR_CLASS(TWTRDDK)
 public:
  explicit TWTRDDK(TCollection* c) : TCollectionItem(c) {}
  int TransKindKey = 0;
  int ZfdTransList = 0, MDTransList = 0;
  int ZfdTransDlg = 0;
  int ZfdFixTranses = 0, MDFixTranses = 0;
  int ZfdFixTransDlg = 0;
  int ZfdTransRep = 0, MDTransRep = 0;
  int ZfdTRAggedRep = 0, MDTRAggedRep = 0;
  int ZfdOUTransRep = 0, MDOUTransRep = 0;

  // The property of a kind and sort; null for a kind without one.
  int* DefOf(int kind, bool columnSet);
};

class TWTRDDKs : public TOwnedCollection<TWTRDDK> {
 public:
  explicit TWTRDDKs(TPersistent* owner) : TOwnedCollection<TWTRDDK>(owner) {}
  TWTRDDK* FindByTransKind(int key) const;
  // The choice of an event kind for a screen kind: 0 without an item or
  // without a property of that sort for the kind.
  int GetDef(int key, int kind, bool columnSet) const;
  // Clearing without an item does nothing; otherwise the key's item is
  // added when missing and the value (0 when clearing) is stored, unless
  // the kind has no property of that sort.
  void SetDef(int key, int kind, bool columnSet, bool clear, int value);
  // A local (user-made) definition is chosen; a shipped one does not count.
  bool HasFormDef(int key, int kind) const { return GetDef(key, kind, false) > 0; }
  bool HasMDDef(int key, int kind) const { return GetDef(key, kind, true) > 0; }
};

inline constexpr int TariffParamCount = 17;
inline constexpr int AuxICKindCount = 11;

class TAccSysSettings : public TBaseSysSettings {
  VIVUR_CLASS(TAccSysSettings)
 public:
  TAccSysSettings();
  ~TAccSysSettings() override;

  void SetDefaults() override;
  void ResetSysSettings() { SetDefaults(); }

  // Tariff points of pricing-rule parameter 0 to 16; another index reads 0
  // and writes nothing.
  int GetTariffPoints(int index) const;
  void SetTariffPoints(int index, int value);
  static QString GetTariffParamName(int index);
  // Auxiliary inventory centre of inventory transaction kind 0 to 10.
  int GetAuxIC(int kind) const;
  void SetAuxIC(int kind, int key);

  TWTRDDKs* WTRDDKs() const { return wtrddks_.get(); }

  // default series of sales documents
  int ProformaDefSeries, ContractDefSeries, AdjContractDefSeries, InvoiceDefSeries, SalesReturnDefSeries,
      SalesAdjArtDefSeries, SrvPreArtDefSeries, SrvArtDefSeries;
  // tariff points of the pricing-rule parameters
  int trpt_Cust, trpt_SalesRep, trpt_SalesAgent, trpt_DebSideCalcGroup, trpt_CustCalcGroup, trpt_SalesRepCalcGroup,
      trpt_AgentCalcGroup, trpt_SalesCenter, trpt_SalesKind, trpt_DeliveryCond, trpt_PaymentMethod, trpt_NonCash,
      trpt_SalesTransKind, trpt_GeoLoc, trpt_CustCenterGeoLoc, trpt_ComboMat, trpt_DebSide;
  // inventory sheets made from sales documents
  int SRevAuxInvArtKind, SRevMainInvArtKind, SRevInvPreArtKind, SRevMainICKey;
  int SRevAux00ICKey, SRevAux01ICKey, SRevAux02ICKey, SRevAux03ICKey, SRevAux04ICKey, SRevAux05ICKey,
      SRevAux06ICKey, SRevAux07ICKey, SRevAux08ICKey, SRevAux09ICKey, SRevAux10ICKey;
  bool SRevForceSepAuxMainArts;
  // sales document defaults
  int SDDSalesKind, SDDSalesCenter, SDDDeliveryCond, SDDPaymentMethod, SDDComboMatDisplay, SDDMatSumDisplay;
  bool SDDSimulateDirectInfAsAD, SDDNoCurrInFF, SDDKeepDescInFF, SDDMergeDirectDiscountAcc, SDDNoCurrInAcc;
  // seller information
  QString SVIName, SVIEcoCode, SVINationalId, SVINationalId2, SVIProvince, SVICity, SVIPostalCode, SVITown,
      SVIAddress, SVIPhoneFaxNum;
  // sales sheet line defaults; STDPriceOrg: 0 tariff, 1 unit price by hand,
  // 2 total price by hand
  bool STDUseMinorUnit, STDHideUnitPrice, STDIsSrv;
  int STDPriceOrg, STDStockCode;
  Currency STDAmount;
  // mandatory details
  int AccMandatoryDets, CFCMandatoryDets, WageMandatoryDets;
  // temporary receipts
  int InvQrtArtDefSeries, InvQrtTransKind;
  // sales export to the tax list
  bool SEDSumLTP, SEDExportParentMats, SEDSumNonFirms;
  Currency SEDLTPValue;
  int SEDMatLevel;
  // e-mail sending
  QString SMTPServerName, SMTPSenderName, SMTPUserName;
  int SMTPPort, SMTPAuthentication;
  bool SMTPUseSSL;
  int SMTPTimeOut;
  // cost documents
  int CostContractDefSeries, CostArtDefSeries, CostRetArtDefSeries;
  int CostArtCostKind, CostTransInvRel, CostInvLineKind_Net, CostInvLineKind_Transport, CostInvLineKind_Custom,
      CostInvLineKind_Release, CostInvLineKind_Other;
  bool CostArtNoCurrInArt, CostTransTDebExists, CostTransFDebExists, CostTransDTCreExists, CostTransCreExists,
      CostTransOnlyTFDTInArt;
  double CostInvTaxRate, CostInvFareRate;
  // cost export to the tax list
  bool CEDSumLTP, CEDSumNonFirms;
  Currency CEDLTPValue;
  // service documents
  int SrvPreTransKind, SrvTransKind;
  // map: the default point, and where the coordinate picker takes its map
  // from. MapTileSource is an https URL pattern with {z}, {x} and {y}, or
  // the absolute path of a folder holding <z>/<x>/<y>.png; MapSearchService
  // an https URL pattern with {q} that answers a JSON array of places with
  // "lat" and "lon" (platform/map/MapTiles.h). Empty: the picker shows no
  // map. The deployment sets them; no service or key is built in.
  QString Coord, MapTileSource, MapSearchService;

  // For the settings pages only: typed here, sent by the settings dialog.
  QString SMTPPassword() const { return smtpPassword_.Text(); }
  void SetSMTPPassword(const QString& text);
  TSmtpPasswordEdit& SMTPPasswordEdit() { return smtpPassword_; }

 private:
  std::unique_ptr<TWTRDDKs> wtrddks_;
  TSmtpPasswordEdit smtpPassword_;
};
