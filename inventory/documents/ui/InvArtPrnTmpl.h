// The print of the accounting vouchers of inventory sheets (TInvArtPrnTmpl):
// the voucher print over the inventory voucher definition (dd_InvArt), its
// lines in voucher order. The voucher editor of an inventory sheet prints
// its own voucher through it; the sheet editor's print dialog prints with
// it the vouchers of the sheets it prints.
//
//   auto* v = TInvArtPrnTmpl::Make(nullptr);   // facility 456 or raises
//   v->SetupFromSheets(*sheets);               // the sheets' range, after ApplyParams
//   RunPrnTemplate(p, PrnModePrint);
//
// The sheets' conditions are written by the sheet range from its typed
// values, as the sheet print writes them.
#pragma once

#include "accounting/vouchers/ui/ArtPrnTmpl.h"

class TBaseInvArtsPrnTmpl;

inline constexpr int FacPrintInvVouchers = 456;
// The report kind of the inventory voucher print.
inline constexpr int InvArtPrnKind = 371;

class TInvArtPrnTmpl : public TBaseArtPrnTmpl {
  VIVUR_CLASS(TInvArtPrnTmpl)
 public:
  // Raises the application's refusal without facility 456.
  TInvArtPrnTmpl(TComponent* owner, int mdNum);
  // With the column set the settings choose for the inventory voucher.
  static TInvArtPrnTmpl* Make(TComponent* owner);
  void ApplyOrder() override;
  // The vouchers of the sheets the sheet print prints: its range, its
  // filter and order, its voucher page options.
  void SetupFromSheets(TBaseInvArtsPrnTmpl& sheets);

 protected:
  void SetDefaultRequest() override;
};
