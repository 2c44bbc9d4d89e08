// The accounting client's settings object: the choices of stored forms and
// column sets of every screen and report kind (with the presets of the
// accounting system: the shipped definition each kind uses when nobody chose
// one), the user settings that the settings dialog's pages edit (published
// properties stored as the form-description part of the user settings
// text), the system settings component (TAccSysSettings), the user's choices
// for the payroll event screens and the levels of the payroll aggregated
// reports, and the getters through which screens read a setting that a
// user may take over from the system settings.
//
//   auto* s = Create<TSettings>();           // kind count 970
//   s->GetFormDef(2);                        // -62 until someone chooses
//   s->SetUserSettingsText(text);            // reset, then read over it
//
// User-interface thread only. SMTPPassword is not carried by the texts
// (client/SmtpSecret.h).
#pragma once

#include "client/AccSysSettings.h"
#include "client/WARLevels.h"

#include <QList>

class TSysInf;
#include <memory>

enum TDetLedgerMode { dlmLeaves, dlmLevel };
enum TXDateLedgerKind {
  dlkxSysMonths,
  dlkxPersianMonths,
  dlkxChristianMonths,
  dlkxSeasons,
  dlkxQuarters,
  dlkxDays,
  dlkxPersianWeeks,
  dlkxChristianWeeks,
  dlkxFY,
  dlkxCustom
};

inline constexpr int AccSettingsKindCount = 970;

// AccDDId slots of the kinds the settings shortcuts answer for.
enum : int {
  ArtPrnTmplDDIdSlot = 0,     // the voucher print template
  ArtDlgDDIdSlot = 2,         // voucher header dialog frame
  ArtLineDlgDDIdSlot = 3,     // voucher line dialog frame
  ArtListDDIdSlot = 4,        // voucher list
  TransListDDIdSlot = 5,      // voucher line list
  TransSrchDDIdSlot = 9,      // search in voucher descriptions
  AccTransDetNDDIdSlot = 10,  // account operations by one detail number
  AccTransDetDDIdSlot = 11,   // account operations by detail levels
  DetTransAccDDIdSlot = 12,   // detail-account operations by accounts
  ArtEditDDIdSlot = 13,       // printing from the voucher editor
  // The kind whose form preset is the shipped form 1199, written only when
  // the slot holds a kind when the settings object is created.
  VariablePresetDDIdSlot = 120,
};
inline constexpr int VariablePresetFormId = 1199;

// What the settings ask of the application object.
class ISettingsHost {
 public:
  virtual ~ISettingsHost() = default;
  // The client works through the in-process server.
  virtual bool IsLocalMode() = 0;
  // The open system's information; none before there is any.
  virtual const TSysInf* GetSysInf() = 0;
  // The session's user holds the facility.
  virtual bool HasRight(int facility) = 0;
};

// The facilities some report preferences need: viewing the accounts and
// detail accounts of other departments and those tied to no department,
// reports over the documents of other departments, and reports over the
// payroll data of other departments.
struct TPrefFacility {
  static constexpr int OtherDeptAccs = 161, FreeAccs = 151, OtherDeptDets = 191, FreeDets = 181, OtherDeptDocs = 216,
                       OtherDeptWage = 1071;
};

class TSettings : public TBaseSettings {
  VIVUR_CLASS(TSettings)
 public:
  explicit TSettings(int kindCount = AccSettingsKindCount);
  ~TSettings() override;
  void AfterConstruction() override;

  TBaseSysSettings* CreateSysSettings() override;
  // Empties the user choice tables and gives every user setting its default.
  void SetDefaults() override;
  void ResetUserSettings() { SetDefaults(); }

  // The application object; none: not in local mode.
  ISettingsHost* Host = nullptr;

  // ---- definition choices ----
  int GetFormDef(int kind);
  int GetMDDef(int kind) const { return GetMDDefNum(kind); }
  int GetWTRFormDef(int key, int kind);
  int GetWTRMDDef(int key, int kind);
  int GetSysWTRFormDef(int key, int kind) const;
  int GetSysWTRMDDef(int key, int kind) const;

  int GetArtPrnTmplMDDef() const { return mdOfSlot(ArtPrnTmplDDIdSlot); }
  int GetArtEditMDDef() const { return mdOfSlot(ArtEditDDIdSlot); }
  int GetArtDlgFormDef() { return formOfSlot(ArtDlgDDIdSlot); }
  int GetArtLineDlgFormDef() { return formOfSlot(ArtLineDlgDDIdSlot); }
  int GetArtListMDDef() const { return mdOfSlot(ArtListDDIdSlot); }
  int GetArtListFormDef() { return formOfSlot(ArtListDDIdSlot); }
  int GetTransListMDDef() const { return mdOfSlot(TransListDDIdSlot); }
  int GetTransListFormDef() { return formOfSlot(TransListDDIdSlot); }
  int GetTransSrchMDDef() const { return mdOfSlot(TransSrchDDIdSlot); }
  int GetTransSrchFormDef() { return formOfSlot(TransSrchDDIdSlot); }
  int GetAccTransDetNMDDef() const { return mdOfSlot(AccTransDetNDDIdSlot); }
  int GetAccTransDetNFormDef() { return formOfSlot(AccTransDetNDDIdSlot); }
  int GetAccTransDetMDDef() const { return mdOfSlot(AccTransDetDDIdSlot); }
  int GetAccTransDetFormDef() { return formOfSlot(AccTransDetDDIdSlot); }
  int GetDetTransAccMDDef() const { return mdOfSlot(DetTransAccDDIdSlot); }
  int GetDetTransAccFormDef() { return formOfSlot(DetTransAccDDIdSlot); }

  // ---- settings that may follow the system settings ----
#define VIVUR_FOLLOW_SYS(Type, Flag, Name) \
  Type Get##Name() const { return Flag ? GetSysSettings()->Name : Name; }
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, ProformaDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, ContractDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, AdjContractDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, InvoiceDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, SalesReturnDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, SalesAdjArtDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, SrvPreArtDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefSeries, SrvArtDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSysInvQrtArtDefSeries, InvQrtArtDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSysInvQrtTransDef, InvQrtTransKind)
  VIVUR_FOLLOW_SYS(int, UseSysCostDefSeries, CostContractDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSysCostDefSeries, CostArtDefSeries)
  VIVUR_FOLLOW_SYS(int, UseSysCostDefSeries, CostRetArtDefSeries)
  VIVUR_FOLLOW_SYS(bool, UseSysCostDefSeries, CostArtNoCurrInArt)
  VIVUR_FOLLOW_SYS(int, UseSysCostDefSeries, CostArtCostKind)
  VIVUR_FOLLOW_SYS(int, UseSysCostTransDef, CostTransInvRel)
  VIVUR_FOLLOW_SYS(bool, UseSysCostTransDef, CostTransTDebExists)
  VIVUR_FOLLOW_SYS(bool, UseSysCostTransDef, CostTransFDebExists)
  VIVUR_FOLLOW_SYS(bool, UseSysCostTransDef, CostTransDTCreExists)
  VIVUR_FOLLOW_SYS(bool, UseSysCostTransDef, CostTransCreExists)
  VIVUR_FOLLOW_SYS(bool, UseSysCostTransDef, CostTransOnlyTFDTInArt)
  VIVUR_FOLLOW_SYS(int, UseSysSrvTransDef, SrvPreTransKind)
  VIVUR_FOLLOW_SYS(int, UseSysSrvTransDef, SrvTransKind)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefEntities, SDDSalesKind)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefEntities, SDDSalesCenter)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefEntities, SDDDeliveryCond)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefEntities, SDDPaymentMethod)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefFF, SDDComboMatDisplay)
  VIVUR_FOLLOW_SYS(int, UseSalesSysDefFF, SDDMatSumDisplay)
  VIVUR_FOLLOW_SYS(bool, UseSalesSysDefFF, SDDSimulateDirectInfAsAD)
  VIVUR_FOLLOW_SYS(bool, UseSalesSysDefFF, SDDNoCurrInFF)
  VIVUR_FOLLOW_SYS(bool, UseSalesSysDefFF, SDDKeepDescInFF)
  VIVUR_FOLLOW_SYS(bool, UseSalesSysDefAcc, SDDNoCurrInAcc)
  VIVUR_FOLLOW_SYS(bool, UseSalesSysDefAcc, SDDMergeDirectDiscountAcc)
  VIVUR_FOLLOW_SYS(bool, UseSysSTD, STDUseMinorUnit)
  VIVUR_FOLLOW_SYS(bool, UseSysSTD, STDHideUnitPrice)
  VIVUR_FOLLOW_SYS(bool, UseSysSTD, STDIsSrv)
  VIVUR_FOLLOW_SYS(Currency, UseSysSTD, STDAmount)
  VIVUR_FOLLOW_SYS(int, UseSysSTD, STDStockCode)
#undef VIVUR_FOLLOW_SYS
  // The price origin of new sales sheet lines: 0 tariff, 1 unit price by
  // hand, 2 total price by hand.
  int GetPriceOrg() const { return UseSysSTD ? GetSysSettings()->STDPriceOrg : STDPriceOrg; }

  // ---- preferences that need a facility ----
  // The stored value is the user's choice and survives a facility taken
  // away; the readers take these, which force the value while the user
  // lacks the facility (no host: lacking it).
  bool GetAccPrnAllDepts() const { return AccPrnAllDepts && hostHasRight(TPrefFacility::OtherDeptAccs); }
  bool GetAccPrnHideFree() const { return AccPrnHideFree || !hostHasRight(TPrefFacility::FreeAccs); }
  bool GetDetPrnAllDepts() const { return DetPrnAllDepts && hostHasRight(TPrefFacility::OtherDeptDets); }
  bool GetDetPrnHideFree() const { return DetPrnHideFree || !hostHasRight(TPrefFacility::FreeDets); }
  bool GetCFCDocsAllDepts() const { return CFCDocsAllDepts && hostHasRight(TPrefFacility::OtherDeptDocs); }
  bool GetArtParamsAllDepts() const { return ArtParamsAllDepts && hostHasRight(TPrefFacility::OtherDeptDocs); }
  bool GetInvArtSelectAllDepts() const { return InvArtSelectAllDepts && hostHasRight(TPrefFacility::OtherDeptDocs); }
  bool GetInvPreArtSelectAllDepts() const {
    return InvPreArtSelectAllDepts && hostHasRight(TPrefFacility::OtherDeptDocs);
  }
  bool GetInvQrtArtSelectAllDepts() const {
    return InvQrtArtSelectAllDepts && hostHasRight(TPrefFacility::OtherDeptDocs);
  }
  bool GetInvTransParamsAllDepts() const {
    return InvTransParamsAllDepts && hostHasRight(TPrefFacility::OtherDeptDocs);
  }
#define VIVUR_NEEDS_RIGHT(Name, Facility) \
  bool Get##Name() const { return Name && hostHasRight(TPrefFacility::Facility); }
  VIVUR_NEEDS_RIGHT(SrvArtSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(SrvPreArtSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(SrvArtTransParamsAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(ProformaSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(ContractSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(AdjContractSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(InvoiceSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(SalesRetSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(SalesAdjSelectAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(SalesDocsTransParamsAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(SalesArtsTransParamsAllDepts, OtherDeptDocs)
  VIVUR_NEEDS_RIGHT(WAllDepts_Inf, OtherDeptWage)
  VIVUR_NEEDS_RIGHT(WAllDepts_Rep, OtherDeptWage)
#undef VIVUR_NEEDS_RIGHT

  TAccSysSettings* GetSysSettings() const { return static_cast<TAccSysSettings*>(SysSettings()); }
  // The lines of MLBGroups as integers (a line that is not a number: 0).
  void GetMLBGroups(QList<int>* list) const;

  // Period kinds of the date ledgers: 0 solar months, 1 Christian months, 2
  // seasons, 3 quarters, 4 days, 5 solar weeks, 6 Christian weeks, 7 fiscal
  // year, 8 custom; the system's months are those of the books' calendar.
  int GetDateLedgerKind() const { return periodKind(XDateLedgerKind); }
  int GetDueDateLedgerKind() const { return periodKind(DueXDateLedgerKind); }
  int GetInvTransAggDateLedgerKind() const { return periodKind(InvTransAggXDateLedgerKind); }
  int GetSalesTrAggDateLedgerKind() const { return periodKind(SalesTrAggXDateLedgerKind); }
  int GetSetBrfDateLedgerKind() const { return periodKind(SetBrfXDateLedgerKind); }

  TWTRDDKs* WTRDDKs() const { return wtrddks_.get(); }
  TWARLevels* WARLevels() const { return warLevels_.get(); }
  TWARLevels* WTRARLevels() const { return wtrarLevels_.get(); }

  // ---- user settings (published; defaults given by SetDefaults) ----
  // Boolean, default false
  bool AccPrnHideFree, DetPrnHideFree, ArtSelectAllDepts, RctPrnHideMinorPart, RctPrnColorCanceled, CFCDocsAllDepts,
      CFCDocsAllFYs, ArtParamsAllDepts, ArtParamsAllFYs, ArtParamsIncludeDraft, ArtParamsNonNative,
      InvArtSelectAllDepts, InvPreArtSelectAllDepts, InvArtPrnPrintArts, InvPreTransParamsAllFYs,
      InvPreTransParamsAllDepts, InvPreTransParamsHideClosedArts, InvPreTransParamsStateCtrl,
      InvPreTransParamsHideNoRemains, InvPreTransParamsHideSolds, InvPreTransParamsConfirmedOnly,
      InvTransParamsAllFYs, InvTransParamsAllDepts, InvTransParamsHideNoRemains, InvTransParamsHideSolds,
      InvTransParamsMergeRets, InvTransParamsUseArtRangeInDiffs, InvTransIncludeHistory, InvTransAggHideNoRemains,
      InvTransAggHideNoBatches, InvTransAggHideNoCenters, InvTransAggShowDates, MatBalHideNoRemains,
      MatBalIncludePreTranses, MatBalReservedOnly, ICBalHideNoRemains, BatchBalHideNoRemains, MatSetBalLeftJoin,
      MatSetBalHideNoRemains, MatSetBalIncludePreTranses, MatSetBalReservedOnly, DateLedgerShowDates,
      SetBrfShowDates, CFCLedgerHideNoDue, CFCLedgerHideOldDue, CFCLedgerHideWillDue, DueDateLedgerShowDates,
      DueDateLedgerHideNoDue, DueDateLedgerHideOldDue, DueDateLedgerHideWillDue, DueDateLedgerHideNoRemains,
      AnalysisNoZeroRem, DocAnalysisIncludeWaitDays, DocAnalysisHideNoDocs, TransDocIncludeWaitDays,
      TransDocHideNoDues, TransDocHideOldDues, TransDocHideDues, TransDocHideWillDues, TransDocHideNoDocs,
      SDDSimulateDirectInfAsAD, SDDNoCurrInFF, SDDKeepDescInFF, SDDMergeDirectDiscountAcc, SDDNoCurrInAcc,
      SrvArtSelectAllDepts, SrvPreArtSelectAllDepts, SrvArtTransParamsAllFYs, SrvArtTransParamsAllDepts,
      SrvArtTransParamsTrKindCtrl, SrvArtTransParamsHideNoRemains, SrvArtTransParamsHideSolds,
      SrvPreArtTransParamsAllFYs, SrvPreArtTransParamsAllDepts, SrvPreArtTransParamsHideClosedArts,
      SrvPreArtTransParamsTrKindCtrl, SrvPreArtTransParamsStateCtrl, SrvPreArtTransParamsHideNoRemains,
      SrvPreArtTransParamsHideSolds, SrvPreArtTransParamsConfirmedOnly, ProformaSelectAllDepts,
      ContractSelectAllDepts, AdjContractSelectAllDepts, InvoiceSelectAllDepts, SalesRetSelectAllDepts,
      SalesAdjSelectAllDepts, SalesArtPrnPrintArts, SalesDocsTransParamsAllFYs, SalesDocsTransParamsAllDepts,
      SalesDocsTransParamsIgnoreAdjContracts, SalesDocsTransParamsConfirmedOnly, SalesDocsTransParamsTrState,
      SalesArtsTransParamsAllFYs, SalesArtsTransParamsAllDepts, SalesArtsTransParamsSelectNummed,
      SalesArtsTransParamsUseRefArtsForAdj, SalesTrRepIncludeHistory, SalesTrAggGroupByCurr, SalesTrAggHideNoIC,
      SalesTrAggHideNoGL, SalesTrAggShowDates, SalesBalGroupByCurr, SalesCreRepPrnInvPreList,
      SalesCreRepPrnSrvPreList, SalesCreRepPrnInvList, SalesCreRepPrnSrvList, STDUseMinorUnit, STDHideUnitPrice,
      STDIsSrv, MLBHideNoRems, WAllDepts_Inf, WAllDepts_Rep, WTRConfirmedOnly, WHasBPData, InvQrtArtSelectAllDepts,
      InvQrtTransParamsAllFYs, InvQrtTransParamsAllDepts, SMTPUseSSL, CostContractSelectAllDepts,
      CostArtNoCurrInArt, CostTransTDebExists, CostTransFDebExists, CostTransDTCreExists, CostTransCreExists,
      CostTransOnlyTFDTInArt, CostArtSelectAllDepts, CostRetArtSelectAllDepts, CostTransParamsAllFYs,
      CostTransParamsAllDepts;
  // Boolean, default true
  bool AccPrnAllDepts, DetPrnAllDepts, ArtPrnForceNewPage, ArtPrnResetPageNum, ArtPrnMainAccBold,
      RctPrnForceNewPage, RctPrnResetPageNum, CFCDocsCtrlMultiBal, CFCDocsCtrlBalInCashType,
      CFCDocsCtrlBalTypeDifDocType, CFCDocsCtrlBalAmntDifDocAmnt, CFCDocsCtrlCashTransWithBal,
      InvArtPrnPrintInvArts, InvArtPrnForceNewPage, InvArtPrnResetPageNum, InvPreArtPrnForceNewPage,
      InvPreArtPrnResetPageNum, InvPreTransParamsIncQrts, InvTransParamsMergeAdjAmounts,
      InvTransParamsMergeAdjPrices, MDPrnHideEmpty, MDPrnForceNewPage, MDPrnResetPageNum, InvTransAggGroupByUnit,
      InvTransAggMatIPL, InvTransAggICIPL, BalKeepZeroedSum, MatBalGroupByUnit, ICBalGroupByUnit,
      BatchBalGroupByUnit, MatSetBalGroupByUnit, SetBrfOmitEmptyCols, SetBrfOmitEmptyRows, AnalysisIncludeNull,
      UseSalesSysDefSeries, UseSRevInvAKSeries, UseSalesSysDefEntities, UseSalesSysDefFF, UseSalesSysDefAcc,
      SrvArtPrnForceNewPage, SrvArtPrnResetPageNum, SrvPreArtPrnForceNewPage, SrvPreArtPrnResetPageNum,
      SalesArtPrnPrintSalesArts, SalesArtPrnForceNewPage, SalesArtPrnResetPageNum, SalesDocsPrnForceNewPage,
      SalesDocsPrnResetPageNum, SalesTrAggGroupByUnit, SalesTrAggMatIPL, SalesTrAggICIPL, SalesTrAggGLIPL,
      SalesBalGroupByUnit, SalesCreRepAllFYs, UseSysSTD, MLBAddNamePathTitle, WARAddNamePathTitle,
      WTRARAddNamePathTitle, WPrnHideEmpty, WPrnForceNewPage, WPrnResetPageNum, UseSysInvQrtArtDefSeries,
      InvQrtArtPrnForceNewPage, InvQrtArtPrnResetPageNum, UseSysSMTPParams, UseSysEmailSenderParams,
      UseSysCostDefSeries, UseSysCostTransDef, CostArtPrnForceNewPage, CostArtPrnResetPageNum, UseSysInvQrtTransDef,
      UseSysSrvTransDef, UseSysCoord;
  // Integer, default 0
  int MatSearchIn, InvPreTransParamsFactoredCtrl, InvTransParamsFactoredCtrl, InvTransParamsCostAbsorbCtrl,
      JrnlKind, JrnlTillSumState, LedgerKind, LedgerTillSumState, InvTransAggDayCount, CFCAPBalAppCtrl,
      MatBalActivityCtrl, MatBalCritCtrl, ICBalActivityCtrl, BatchBalActivityCtrl, MatSetBalActivityCtrl,
      MatSetBalCritCtrl, DateLedgerDayCount, SetBrfDayCount, DocAnalysisNoRemState, DocAnalysisNoDueState,
      DocAnalysisOldDueState, DocAnalysisWillDueState, SDDSalesKind, SDDSalesCenter, SDDDeliveryCond,
      SDDPaymentMethod, SDDComboMatDisplay, SDDMatSumDisplay, SrvArtTransParamsFactoredCtrl,
      SrvPreArtTransParamsFactoredCtrl, SalesDocsTransParamsState, SalesDocsTransParamsRemain,
      SalesArtsTransParamsCalcState, SalesTrAggDayCount, SalesBalActivityCtrl, STDPriceOrg, STDStockCode, UserDept,
      WHasMainData_Inf, WRTMainState, InvQrtTransParamsStateCntCtrl, CostArtCostKind, CostTransInvRel,
      InvQrtTransKind, SrvPreTransKind, SrvTransKind;
  // Integer, default 1
  int BalAppCtrl, DateLedgerAppCtrl, ProformaDefSeries, ContractDefSeries, AdjContractDefSeries, InvoiceDefSeries,
      SalesReturnDefSeries, SalesAdjArtDefSeries, SrvPreArtDefSeries, SrvArtDefSeries, SRevInvArtSeries,
      SRevInvPreArtSeries, InvQrtArtDefSeries, SMTPAuthentication, CostContractDefSeries, CostArtDefSeries,
      CostRetArtDefSeries;
  // Integer, default 2
  int InvTransAggMatLevel, InvTransAggICLevel, SalesTrAggMatLevel, SalesTrAggICLevel, SalesTrAggGLLevel,
      WHasMainData_Rep, IQTPRetCtrl, IQTPMNFYCtrl;
  // Integer, default 3
  int SalesArtsTransParamsTransKind, SalesArtsTransParamsIsMatSrv, IQTPRctCtrl, CostTransParamsDocKinds,
      CostTransParamsContractCtrl, CostTransParamsAbsorbCtrl;
  // Integer, default 7
  int IQTPStateCtrl, CostContractStateCtrl, CostTransParamsHasArtCtrl;
  // Integer, default 15
  int CostTransParamsLineKinds;
  // Integer, default 25
  int SMTPPort;
  // Integer, default 60
  int SMTPTimeOut;
  // Integer, default 127
  int CostTransParamsInvRels;
  // Currency, default 0
  Currency STDAmount;
  // Extended (10-byte floating point), default 0
  double AccPrnIndent, DetPrnIndent, MatPrnIndent, ICPrnIndent, WOUPrnIndent, ArtPrnDetCreIndent, MDPrnCreIndent,
      JrnlPrnCreIndent;
  // Extended (10-byte floating point), default 5
  double ArtPrnCreIndent;
  // TDetLedgerMode (dlmLeaves, dlmLevel), default dlmLeaves
  TDetLedgerMode InvTransAggMatMode, InvTransAggICMode, SalesTrAggMatMode, SalesTrAggICMode, SalesTrAggGLMode;
  // TXDateLedgerKind, default dlkxSysMonths
  TXDateLedgerKind InvTransAggXDateLedgerKind, XDateLedgerKind, SetBrfXDateLedgerKind, DueXDateLedgerKind,
      SalesTrAggXDateLedgerKind;
  // string, default empty
  QString SMTPServerName, SMTPSenderName, SMTPUserName, Coord;
  QString MLBGroups;

  // For the settings pages only: typed here, sent by the settings dialog.
  QString SMTPPassword() const { return smtpPassword_.Text(); }
  void SetSMTPPassword(const QString& text);
  TSmtpPasswordEdit& SMTPPasswordEdit() { return smtpPassword_; }

  // An emptied MLBGroups is written as an empty text: a missing one reads
  // as the default levels.
  void DefineProperties(TFiler& filer) override;

 private:
  int formOfSlot(int slot);
  int mdOfSlot(int slot) const;
  int periodKind(TXDateLedgerKind kind) const;
  bool hostHasRight(int facility) const { return Host && Host->HasRight(facility); }
  void setPresets();

  std::unique_ptr<TWTRDDKs> wtrddks_;
  std::unique_ptr<TWARLevels> warLevels_, wtrarLevels_;
  TSmtpPasswordEdit smtpPassword_;
};
