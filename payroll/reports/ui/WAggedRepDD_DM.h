// The definitions of the aggregated payroll reports: the salary report
// (438) and the event report (440), and the report rows' pattern
// "dsd_WAggedRepPat" whose fields are all null casts over no row
// ("fi_Key < 0"), so that the server returns the report's dataset empty
// with its columns; the calculator fills it. The report's own manager
// copies the pattern and adds one value column per payroll field of the
// report's groups, each a null float (a duration of a duration field);
// a designed control that shows such a column turns it into the column's
// output field "afld_N" (WARUseField).
//
//   auto m = WAggedRepDD().MakeARDDMngr();     // master "WDDMstDSD" of the rows' pattern
#pragma once

#include "payroll/runtime/ui/WDDMngr.h"
#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TDDField;
class TVirtualField;
class TWARConds;

inline constexpr int WAggedRepDDId = 438, WTRAggedRepDDId = 440;

class TWBaseARDDMngr : public TWDDMngr {
 protected:
  friend class TWDDMngr;
  TWBaseARDDMngr() = default;
  void ApplyDisplayOrder(TWDataSetDef*) override {}
  void BuildMasterDef() override;
};

class TWARDDMngr : public TWBaseARDDMngr {
 protected:
  friend class TWDDMngr;
  TWARDDMngr() = default;
};

class TWTRARDDMngr : public TWBaseARDDMngr {
 protected:
  friend class TWDDMngr;
  TWTRARDDMngr() = default;
};

class TWAggedRepDD_DM : public TDataModule {
  VIVUR_CLASS(TWAggedRepDD_DM)
 public:
  explicit TWAggedRepDD_DM(TComponent* owner);
  ~TWAggedRepDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_WAggedRepPat = nullptr;
  TDataDef *dd_WAggedRepPat = nullptr, *dd_WTRAggedRepPat = nullptr;

  // A virtual field of either report asked by a control of its frame:
  // the frame's parameters answer.
  void dd_WAggedRepPatGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  // The same asked by a label of the report's print.
  void dd_WAggedRepPatGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  std::unique_ptr<TWDDMngr> MakeARDDMngr();
  std::unique_ptr<TWDDMngr> MakeTRARDDMngr(int transKindKey);
  // The payroll areas each report's frame declares.
  static constexpr int ARActFlags() { return 39; }
  static constexpr int TRARActFlags() { return 59; }
};

extern TWAggedRepDD_DM* WAggedRepDD_DM;
// Raises when the module was not made.
TWAggedRepDD_DM& WAggedRepDD();
void RegisterWAggedRepDDModule();

// The report dataset's use of a field by a designed control with its
// column parameters: a payroll value column (group 10, or a column of a
// payroll field) becomes the output field of the equal column of conds,
// appended when there is none; a duration counted becomes an integer with
// SQL "null". Other fields pass unchanged.
void WARUseField(TWARConds& conds, QString& fieldName, QString& sqlExpr, const TDDField* fieldDef,
                 const QString& paramText, bool& changed);
// A workbook column's field through the same columns: a payroll value
// field is a column with no parameters written under the field's own name.
void WARXLUseField(TWARConds& conds, const QString& fieldName);

// The level-data fields "agr_LevelData0".. of the levels that are missing
// (integers, SQL "null", always used, not offered).
void WARAddLevelDataFields(TDataSetDef& def, int levelCount);
