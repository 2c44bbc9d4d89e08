// The definitions of the two run-log lists: the salary posting logs
// (_WMainLog, dd_WMainLog 424) and the back-pay run logs (_WBPLog,
// dd_WBPLog 425), each with its count of records from a sub-select the
// list's parameters write (_MLSQ, _BPLSQ), the month's text computed on
// the client and the print variables 400 to 402, which the list frames
// and print templates answer. One module for the process.
//
//   TDataDef* dd = WLogsDD().dd_WMainLog;
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TDDField;
class TField;
class TVirtualField;

inline constexpr int WMainLogDDId = 424;
inline constexpr int WBPLogDDId = 425;
// The print variables: the month range, the conditions, the order.
inline constexpr int WLogsMonthRangeVar = 400;
inline constexpr int WLogsFilterVar = 401;
inline constexpr int WLogsSortVar = 402;

// A frame or template that answers the print variables of a log list.
class IWLogsVDataSource {
 public:
  virtual ~IWLogsVDataSource() = default;
  virtual QVariant GetWLogsVData(int contentId) const = 0;
};

class TWLogsDD_DM : public TDataModule {
  VIVUR_CLASS(TWLogsDD_DM)
 public:
  explicit TWLogsDD_DM(TComponent* owner);
  ~TWLogsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_WMainLog = nullptr;
  TDataSetDef* dsd_WMainLog = nullptr;
  TDataDef* dd_WBPLog = nullptr;
  TDataSetDef* dsd_WBPLog = nullptr;

  void DataModuleCreate(TObject* Sender);
  // ml_MonthStr, bpl_MonthStr: the month's text when the month is above 0.
  void MonthStrCalc(TField* AField, TDDField* AFieldDef);
  void dd_WLogsGetVData(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
};

extern TWLogsDD_DM* WLogsDD_DM;
TWLogsDD_DM& WLogsDD();
// Registers the module with the definition modules the client makes.
void RegisterWLogsDDModules();
