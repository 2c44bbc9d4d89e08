// What the entity list and its print show: all centres of some kinds or one
// centre, the natures, the financial or memorandum choice, a code pattern,
// the instrument states, the user's conditions and sort order. The choices
// become the WHERE of the list's dataset definition; the kind, nature and
// state tests are always sent, the financial/memorandum test only when one
// of the two is chosen. The code pattern enters the SQL quoted by the
// dialect's rule; keys and bit sets are the program's integers.
//
//   TCFCAccPacksParams p(dd, AccPacksListKind, AccPacksListKind);
//   p.CodePattern = "12%";
//   p.ApplyWhere(dsd);
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>

#include <array>

class TComponent;
class TDataDef;
class TDataSetDef;
class TFilterDef;
class TSortDef;

class TCFCAccPacksParams : public TReportParams {
 public:
  // reportOption: -1 for a user without a list (the entity exporter).
  TCFCAccPacksParams(TDataDef* dataDef, int reportOption, int settingsIndex);
  ~TCFCAccPacksParams() override;

  int ReportOption = 0;
  bool AllOpCenters = true;
  int IsUnfinChoice = 2;  // 0 financial, 1 memorandum, 2 both
  int Types = 7;
  int OpKinds = 15;
  QString OpCenterCode;
  QString CodePattern;
  int DocStates = 63;
  int DlgZfdNum = 0;
  TFilterDef* Conditions = nullptr;
  TSortDef* SortOrder = nullptr;
  bool CenterFixed = false;
  int OpCenterKey = 0;
  // The header texts of contents 220, 221, 223, 224, 225, 226 and 227.
  std::array<QString, 7> Captions;

  // Everything but the captions.
  void Assign(const TCFCAccPacksParams& s);
  // Bound to one centre: all centres off.
  void SetCenterFixed(bool fixed);
  void BuildWhere(TDataSetDef* dsd, bool AStatic, QString& where) const;
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  virtual void PrepareCaptions(TDataSetDef* dsd);
  virtual void GetVirtualValue(int content, QVariant& value) const;

 private:
  TComponent* holder_ = nullptr;
};
