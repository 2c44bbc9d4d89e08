// The print of the inventory balance report (facility 237 and the kind's
// 401 + kind): the rows the screen shows, read again by the template's own
// dataset with the screen's parameters, laid out by the column set of the
// report's settings index (448-451, or 452-455 for a quantity-only user).
// A print with user prices takes the screen's dataset as its source and
// copies each goods row's user price into its own rows.
//
//   auto* t = Create<TInvBalPrnTmpl>(nullptr, nullptr, ibkCenter);
//   t->Params->Assign(frame->GetParams());
//   RunPrnTemplate(run, PrnModePrint);
//
// A user without facility 378 neither prints nor exports a monetary field.
#pragma once

#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>
#include <vector>

class TDataSet;
class TDDField;
class TXLTemplateExport;
class TXlsxTable;

inline constexpr int FacPrintInvBalances = 237;

inline constexpr char SInvBalSrcNoUserPrice[] = "Sys Error: Source bal_UserPrice not found.";
inline constexpr char SInvBalSrcNoMatKey[] = "Sys Error: Source mat_Key not found.";
inline constexpr char SInvBalFormNoUserPrice[] = "فرم چاپي انتخاب شده فاقد ستون \"بهاي دلخواه كالاها\" ميباشد.";
inline constexpr char SInvBalDstNoMatKey[] = "Sys Error: Dst mat_Key not found.";
inline constexpr char SInvBalGoodsChanged[] =
    "فهرست كالاهاي موجود در گزارش تغيير كرده است. انعكاس بهاي دلخواه كالاها در گزارش چاپي ميسر نيست.";
inline constexpr char SInvBalAskUserPrices[] =
    "در صورت تمايل ميتوانيد مقادير اصلاح شده بهاي دلخواه كالاها را در گزارش چاپي نيز منعكس نماييد.\n"
    "به اين منظور لازم است تا در ادامه، يك فرم چاپي مناسب (حاوي بهاي دلخواه) را انتخاب نماييد.\n\n"
    "آيا چاپ گزارش با بهاي دلخواه را تاييد ميكنيد؟";

class TInvBalPrnTmpl : public TSimpleTemplate, public IInvBalVDataSource {
  VIVUR_CLASS(TInvBalPrnTmpl)
 public:
  // Requires facilities 237 and 401 + kind (the refusal and a silent
  // abort); any other kind aborts. `source`: the screen's dataset whose
  // user prices the print carries, or none.
  TInvBalPrnTmpl(TComponent* owner, TDataSet* source, int kind);
  // The design only (the print designer), over a balance definition.
  TInvBalPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvBalPrnTmpl() override;

  std::unique_ptr<TInvBalRepParams> Params;
  TDataSet* SourceDataSet = nullptr;

  // The kind from the definition (any other aborts), the two facilities
  // with their error.
  void CreateParams(TDataDef* dataDef) override;
  void OpenData(bool inThread) override;
  bool CanPrint(TComponent* control, TComponent* dataSetDef) override;
  void PrepareTheReport(bool background) override;
  // Monetary fields go to a workbook only for a user with 378.
  static bool CanExportField(const TDDField* field);
  // What the export reads besides the rows: the balance parameters.
  void AddExtraDataSets(std::vector<TObject*>& list);
  void GetInvBalVData(int contentId, QVariant& value) override;

  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSUseField(QString& name, QString& sql, const QString& xml, bool& changed);
  void DynCDSXLUseField(const QString& column, QString& field, QString& patField);

  // The export into the workbook's tables of a balance definition.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef,
                                                           const std::vector<TXlsxTable*>& listObjects);

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  void copyUserPrices();
};

// The print kinds 448-455 for the designers and the column-set dialog.
void RegisterInvBalPrintKinds();
