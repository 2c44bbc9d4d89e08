// Voucher printing: the print template every owning module's voucher print
// derives from, and the accounting voucher print. A template prints a range
// of vouchers (the request: which module, numbers within one fiscal year or
// dates across years, departments, kinds, states, operation centre) over a
// header definition and its lines, one voucher after the other, with the
// page options of the user's settings; a voucher editor asks for exactly
// its own voucher, the print dialog for the range the user chose.
//
//   auto* t = TAccArtPrnTmpl::Make(nullptr);      // facility 115 or raises
//   t->SetPrintParams(request);                   // a range, or one voucher
//   t->BuildWhere();
//   t->ApplyOrder();
//   RunPrnTemplate(p, PrnModePrint);
//
// The where clause is written from the request's typed members only: numbers
// from integers, dates as date literals made from TDateTime values, the
// user's conditions and order through their definitions (FilterDef.h).
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/PrnTemplate.h"

#include <QString>
#include <QStringList>
#include <vector>

class TBRCustomBand;
class TBRPrintable;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TSortDef;

inline constexpr char SArtPrnStatMsg[] = "سند شماره %d";

// The facility of the accounting voucher print, and the print kinds whose
// forms and column sets the settings choose.
inline constexpr int FacPrintArts = 115;

// Which vouchers a template prints.
struct TArtPrnRequest {
  int SW = 0;              // owning module 0..4
  bool ByNumber = true;    // numbers within one fiscal year; false: dates across years
  int FromNum = 0;         // 0: open
  int ToNum = 0;           // 0: open
  TDateTime FromDate = 0;  // 0: open
  TDateTime ToDate = 0;    // 0: open
  TDateTime FYStart = 0;   // the fiscal year of the number range
  bool AllDepts = true;    // numbers across departments (art_Num)
  int Dept = 0;
  int Kinds = 15;   // bit n: art_Kind n
  int States = 14;  // bit n: art_State n
  bool AllOpCenters = true;
  int OpCenterKey = 0;
  QString OpCenterCode;
  QString SortText;  // the stored sort positions (TSortDef::IndexList)
};

// The page options of a print.
struct TArtPrnPageOptions {
  bool NewPage = true;
  bool ResetPageNum = true;
  double CreIndent = 0;  // millimetres
};

class TBaseArtPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TBaseArtPrnTmpl)
 public:
  // Naming modes of per-voucher output files.
  enum : int { fnRowNum = 0, fnBaseNum = 1, fnKey = 2, fnNumDate = 3 };

  // On the application object's column-set and template datasets and
  // connection; the header band over the data definition's main dataset
  // definition, the lines band over linesDef.
  TBaseArtPrnTmpl(TComponent* owner, int kind, int mdNum, TDataDef* dataDef, TDataSetDef* linesDef);
  // Unbound: the design only (the print designer).
  TBaseArtPrnTmpl(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef);
  ~TBaseArtPrnTmpl() override;

  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // The printable controls bound to tr_AccName or tr_AccOtherName.
  std::vector<TBRPrintable*> AccNameCtrls;

  // ---- the request ----
  int PrnSW = 0;
  bool PrnByNumber = true;
  int PrnFromNum = 0, PrnToNum = 0;
  TDateTime PrnFromDate = 0, PrnToDate = 0, PrnFYStart = 0;
  bool PrnAllDepts = true;
  int PrnDept = 0;
  int PrnKinds = 15, PrnStates = 14;
  bool PrnAllOpCenters = true;
  int PrnOpCenterKey = 0;
  QString PrnOpCenterCode;
  // ---- page options ----
  bool PrnNewPage = true;
  bool PrnResetPageNum = true;
  double PrnCreIndent = 0;

  void CreateParams(TDataDef* dataDef) override;
  // Stores the request and its sort text, then takes the page options from
  // the user's settings.
  void SetPrintParams(const TArtPrnRequest& request);
  // The request as stored (the sort text from SortDef).
  TArtPrnRequest PrintRequest() const;
  // The print dialog's choice: the page options go to the user's settings,
  // the request is stored (the module and the fiscal year start stay the
  // template's own), then the where and order clauses are written.
  void ApplyPrintSetup(const TArtPrnRequest& request, const TArtPrnPageOptions& options);
  // The header dataset's where clause from the filter and the request.
  void BuildWhere();
  // The header's where clause as BuildWhere writes it, without setting it.
  QString WhereText();
  // The filter's order, then art_Date and art_Num, as the header's order.
  virtual void ApplyOrder();
  void PrepareTheReport(bool background) override;

  // The header and lines definitions of the running dataset.
  TDataSetDef* HeaderDef();
  TDataSetDef* LinesDef();

  // ---- report events ----
  virtual void DetailBndBeforePrint(TBRCustomBand* Sender, bool& PrintBand);
  void DynCDSCalcFields(TDataSet* DataSet);
  void ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg);
  void ReportGetHTMLFileName(QString& AFileName, bool& AFinalizedFileName, int AMode);
  void ReportGetHTMLFileNameModes(QStringList& AList);
  void ReportValidateHtmlFileMode(int AMode);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  // Indents the account-name controls' inner margin by mm.
  void IndentAccNames(double mm);
  bool LineIsCredit();
  // The request's default subsystem and fiscal year, for CreateParams.
  virtual void SetDefaultRequest() {}
  TDataSetDef* linesDsgnDef_ = nullptr;

 private:
  void hookReport();
};

// The accounting voucher print (report kind of the voucher print slot).
class TAccArtPrnTmpl : public TBaseArtPrnTmpl {
  VIVUR_CLASS(TAccArtPrnTmpl)
 public:
  // Raises the application's refusal without facility 115.
  TAccArtPrnTmpl(TComponent* owner, int mdNum);
  // With the column set the settings choose for the voucher print.
  static TAccArtPrnTmpl* Make(TComponent* owner);
  void ApplyOrder() override;

 protected:
  void SetDefaultRequest() override;
};

// The accounting prints' first request.
TArtPrnRequest AccArtDefaultRequest();

// The request of exactly one voucher, as a voucher editor prints it: its
// number in the scope the editor numbers by, its fiscal year and
// department; a draft (state 0) is printed with every state allowed.
TArtPrnRequest SingleArtPrnRequest(int sw, int num, bool allDepts, int dept, TDateTime fyStart, int state);
