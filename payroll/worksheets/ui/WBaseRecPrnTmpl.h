// The print of the payroll record views: each person of the selection in
// the master band, his lines (one per payroll field, built on the client
// as each packet of persons arrives) in the detail band. The persons come
// five at a time; a person without lines prints only when asked, and each
// person may start a page of his own with its page numbers from one.
//
//   auto* t = Create<TWFixRecPrnTmpl>(nullptr);   // 968 and 973
//   t->RecParams()->Assign(*frame->RecParams());
//   t->PrepareQuery();                             // where and order on the master
//   RunPrnTemplate(run, PrnModePrint);
#pragma once

#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"

class TBRCustomBand;
class TWBaseRecParams;

inline constexpr char SWRecMasterBandDesc[] = "اطلاعات پرسنل";
inline constexpr char SWRecLinesBandDesc[] = "فیلدها";
// Every payroll report's print asks for this facility besides its own.
inline constexpr int WRepPrintFacility = 973;

class TBaseWageMstParams;
class TWMstFixParams;

// The master print options on a template's bands (a person, a unit): the
// master's detail band printed when empty only with the option to print
// masters without rows, a new page per master, its numbering restarted
// after the detail footer; the master's child bands print only when
// masterPrinted (set by the master band's handler) is.
void WApplyMasterPrintOptions(TMDTemplate& tmpl, const TBaseWageMstParams& m, const bool& masterPrinted);

class TWBaseRecPrnTmpl : public TWMDTmpl, public IWRecVDataSource {
  VIVUR_CLASS(TWBaseRecPrnTmpl)
 public:
  // Persons read in one packet.
  static constexpr int FixesPerPacket = 5;

  TWBaseRecPrnTmpl(TComponent* owner, int formKind, int mdDefNum, const TParamsFactory& makeParams);
  // The print designer's: the design only.
  TWBaseRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWMDTmpl(owner, dataDef) {}

  TWBaseRecParams* RecParams() const override;
  // The template's run-time definitions of the persons; cumulative
  // personnel fields read the detail one (the same here).
  virtual TDataSetDef* GetMasterDSD();
  virtual TDataSetDef* GetDetailDSD() { return GetMasterDSD(); }
  // The run-time definition of the lines and the dataset it fills.
  TDataSetDef* LinesDSD();
  TClientDataSet* LinesDataSet();

  // The person selection's joins, conditions and order on the master.
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void DSNext(TDataSet* dataSet) override;
  void DynCDSAfterOpenRec(TDataSet* DataSet);
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintIt);

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  bool masterPrinted_ = true;
};
