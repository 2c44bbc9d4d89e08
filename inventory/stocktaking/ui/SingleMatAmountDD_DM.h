// The stock breakdown of one goods item (SingleMatAmountDD_DM): the goods
// item with its full record (dsd_Mat) and, as its detail, the positive
// remainder of the goods in one warehouse over a date range by batch and,
// for goods priced by specific identification, by incoming line
// (dsd_MatAmount), one definition (dd_SingleMatAmount, 218).
// TSingleMatAmountParams carries the goods, warehouse and dates of one
// breakdown and turns them into the definitions' clauses.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"
#include "ui/framework/ReportCDSFrame.h"

class TDataDef;
class TDataSetDef;

inline constexpr int SingleMatAmountFormKind = 386;
inline constexpr char SSingleMatAmountCaption[] = "تفکيک موجودي کالا به بچ و مرجع تعيين بها";

class TSingleMatAmountDD_DM : public TDataModule {
  VIVUR_CLASS(TSingleMatAmountDD_DM)
 public:
  explicit TSingleMatAmountDD_DM(TComponent* owner);
  ~TSingleMatAmountDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_SingleMatAmount = nullptr;
  TDataSetDef* dsd_Mat = nullptr;
  TDataSetDef* dsd_MatAmount = nullptr;

  // The goods item takes the shared full goods record in place of its
  // placeholder, with the join tables it lacks.
  void DataModuleCreate(TObject* Sender);
};

extern TSingleMatAmountDD_DM* SingleMatAmountDD_DM;
// Raises when the module was not made.
TSingleMatAmountDD_DM& RequireSingleMatAmountDD();
// Makes the module with the definition modules of the process, after the
// inventory base's shared groups.
void RegisterSingleMatAmountDDModule();

class TSingleMatAmountParams : public TReportParams {
 public:
  TSingleMatAmountParams();

  int MatKey = 0;
  // 0: every warehouse.
  int StockKey = 0;
  TDateTime StartDate = 0, EndDate = 0;

  // The clauses of one breakdown on the run-time definitions of the goods
  // item and of its amounts: the consumed amounts of referenced lines, the
  // goods, the warehouse and dates of the lines that neither consume a
  // reference nor are difference lines, positive remainders only, by batch
  // code and reference.
  void Apply(TDataSetDef* mat, TDataSetDef* amount) const;
};
