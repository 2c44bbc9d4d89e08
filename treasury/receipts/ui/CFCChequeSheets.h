// Printing one issued cheque onto its book's sheet: the data of the sheet
// (dd_ChequeSheets, 158) with the date written out in Persian words, the
// template that loads the book's print form by number (no column set), and
// its print dialog. The instrument list's cheque print reaches it.
//
//   SolarDateToWords(EncodeSolarDate(1402, 12, 23));
//   // "بيست و سوم اسفند‌ماه يك هزار و چهارصد و دو"
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

class TDataDef;
class TDataSetDef;
class TDDField;
class TField;

inline constexpr char SCFCDocNotIssuedCheque[] = "مدرك، از انواع چكهاي صادره نيست.";
inline constexpr char SChequeSheetPrintTitle[] = "چاپ چک";
// Printing a cheque sheet.
inline constexpr int FacChequeSheetPrint = 344;

// The day as an ordinal, the month's name with "ماه" and the year, all in
// words, of a solar day number.
QString SolarDateToWords(double solarDate);

class TCFCChequeSheetsDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCChequeSheetsDD_DM)
 public:
  explicit TCFCChequeSheetsDD_DM(TComponent* owner);
  ~TCFCChequeSheetsDD_DM() override;
  QStringList DfmResources() const override;
  void Loaded() override;

  TDataDef* dd_ChequeSheets = nullptr;
  TDataSetDef* dsd_ChequeSheets = nullptr;

  void cfcd_FDateStrCalc(TField* Field, TDDField* FieldDef);
};

extern TCFCChequeSheetsDD_DM* CFCChequeSheetsDD_DM;
TCFCChequeSheetsDD_DM& RequireCFCChequeSheetsDD(TComponent* owner = nullptr);

// The sheet of one instrument on the print form of the given number; making
// it needs facilities 340 and 344.
class TCFCChequeSheetsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TCFCChequeSheetsPrnTmpl)
 public:
  TCFCChequeSheetsPrnTmpl(TComponent* owner, int docKey, int templateNum);
  // The designer's path (print forms of kind 227).
  TCFCChequeSheetsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;
  void LoadMDDfm() override;

 private:
  int docKey_ = 0, templateNum_ = 0;
};

// Opens on its setup page, the page's tab hidden.
class TCFCChequeSheetsPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCChequeSheetsPrnDlg)
 public:
  explicit TCFCChequeSheetsPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;
};

// The instrument list's print of one cheque: an issued cheque only, on its
// book's print form, through the print dialog.
void PrintChequeSheet(TComponent* caller, int docKey);
void InstallChequeSheetPrint();
