// The print of inventory sheets (TBaseInvArtsPrnTmpl): the sheets of a range
// over the print definition (dd_InvArtsPrn), each sheet's header over its
// lines in entry order, with the page options of the user's settings. A
// sheet editor prints exactly its own sheet: its kind, its number in the
// scope the editor numbers by, its fiscal year, department and warehouse.
//
//   auto* t = Create<TBaseInvArtsPrnTmpl>(nullptr, formKind, mdNum);  // 499 or raises
//   t->Params.Range.ArtKindKeys = QString::number(kindKey);   // and the rest of the range
//   t->ApplyParams();
//   RunPrnTemplate(p, PrnModePrint);
//
// The range's where text is written by the sheet parameters from typed
// values (integers, stored-form dates, key lists rebuilt from integers).
#pragma once

#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "inventory/base/ui/InvArtsParams.h"

class TSettings;

inline constexpr int FacPrintInvArts = 499;
inline constexpr char SInvArtsPrnStatMsg[] = "برگه %d/%d";

// What a sheet print prints: the sheet range, whether the sheets and their
// vouchers are printed, each with its page options.
struct TInvPrnArtParams {
  TInvArtsParams Range;
  bool PrintInvArts = true, InvArtsNewPage = true, InvArtsResetPageNum = true;
  bool PrintArts = false, ArtsNewPage = true, ArtsResetPageNum = true;
  double CreIndent = 12;

  void LoadOptions(const TSettings& s);
  void SaveOptions(TSettings& s) const;
};

class TBaseInvArtsPrnTmpl : public TBaseArtPrnTmpl {
  VIVUR_CLASS(TBaseInvArtsPrnTmpl)
 public:
  // The report kind (the sheet editor's screen kind) and its column set;
  // raises the application's refusal without facility 499.
  TBaseInvArtsPrnTmpl(TComponent* owner, int kind, int mdNum);
  // With the column set the settings choose for the kind.
  static TBaseInvArtsPrnTmpl* Make(TComponent* owner, int kind);
  void AfterConstruction() override;

  TInvPrnArtParams Params;
  // The report's title; empty: the print definition's.
  QString Title;

  // The options go back to the user's settings, then the range's joins,
  // the filter's and the range's conditions and the order (the filter's,
  // art_Date, art_Num) into the header definition.
  void ApplyParams();
  void PrepareTheReport(bool background) override;
  void ApplyOrder() override;
  void SheetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg);
};
