// The accounting voucher print in the layout of the older KDM accounting
// system: each side of a voucher (debit lines first, then credit lines) is
// grouped by main account. A main-account row carries the main account's
// code, name and the total of its lines on that side; under it come the
// voucher's lines of that main account with their own account, details,
// description and amount (tr_DetAmnt).
//
// Every line is read twice through the database's two-row function
// zsf_OffArtTbl(): once as part of its main account's row (oa_IsCre 0, the
// rows of one main account and side folded by the grouping the aggregate
// amounts bring), once as itself (oa_IsCre 1). The main accounts come from a
// WITH clause the template writes before the select: the accounts at the
// system's main-account level and the leaf accounts above it. A line belongs
// to the main account whose code begins its own code.
//
//   auto* t = TArtKDMPrnTmpl::Make(nullptr);     // facility 115 or raises
//   t->SetPrintParams(SingleArtPrnRequest(...));
//   t->LoadKDMOptions();
//   t->ApplyKDMSetup(true, 5);                    // writes the lines' prefix
//   t->BuildWhere();
//   t->ApplyOrder();
#pragma once

#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TArtKDM_DD_DM : public TDataModule {
  VIVUR_CLASS(TArtKDM_DD_DM)
 public:
  explicit TArtKDM_DD_DM(TComponent* owner);
  ~TArtKDM_DD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_Art = nullptr;
  TDataSetDef* dsd_Art = nullptr;
  TDataSetDef* dsd_Transes = nullptr;

  // The header as the accounting voucher has it; the lines' fields from
  // the accounting voucher's lines, wrapped for the two kinds of rows.
  void DataModuleCreate(TObject* Sender);

  // The WITH clause of the main accounts at the main-account level.
  static QString MainAccsPrefix(int mainLevel);
};

// The first TArtKDM_DD_DM of the process (null before it is made).
extern TArtKDM_DD_DM* ArtKDM_DD_DM;

// RegisterVouchersDDModules registers the module after TArtMD_DD_DM.

class TArtKDMPrnTmpl : public TBaseArtPrnTmpl {
  VIVUR_CLASS(TArtKDMPrnTmpl)
 public:
  // Raises the application's refusal without facility 115.
  TArtKDMPrnTmpl(TComponent* owner, int mdNum);
  // With the column set the settings choose for the KDM print.
  static TArtKDMPrnTmpl* Make(TComponent* owner);

  bool MainAccBold = true;
  double DetCreIndent = 0;  // millimetres

  // Takes both options from the user's settings.
  void LoadKDMOptions();
  // Stores both options in the user's settings, loads them and writes the
  // lines' SQL prefix.
  void ApplyKDMSetup(bool mainAccBold, double detCreIndent);
  void PrepareTheReport(bool background) override;
  void DetailBndBeforePrint(TBRCustomBand* Sender, bool& PrintBand) override;

 protected:
  void SetDefaultRequest() override;

 private:
  void setLinesBold(bool bold);
};

// The settings slot of the KDM print's kind, 190 (its forms and column sets).
inline constexpr int ArtKDMPrnTmplDDIdSlot = 13;
