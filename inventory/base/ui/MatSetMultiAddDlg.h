// Many goods at once into a goods set: the goods-list conditions with the
// order of the added lines (by code or by name), and the statement that
// reads the chosen goods as set rows (amount 1, no description), each goods
// item once.
//
//   TMatSetMultiAddParams p;
//   if (ExecMatSetMultiAdd(p))
//     rows = p.BuildSelect();   // in the list definition's SQL
#pragma once

#include "inventory/base/ui/MatListCDSFrame.h"
#include "ui/framework/ReportDlg.h"

class TPageControl;

class TMatSetMultiAddParams : public TMatListParams {
 public:
  bool OrderByName = false;
  void Assign(const TMatSetMultiAddParams& other);
  // Goods key, code, name, other name, level, unit, amount, kind and
  // description of every goods item of the conditions; read it through
  // dd_MatList, whose joins it names.
  QString BuildSelect() const;
};

class TMatSetMultiAddFrame : public TMatListContentFrame {
  VIVUR_CLASS(TMatSetMultiAddFrame)
 public:
  explicit TMatSetMultiAddFrame(TComponent* owner) : TMatListContentFrame(owner) {}
  void AfterConstruction() override;

  TComboBox* cb_Order = nullptr;

  void ToParams(TMatListParams& p) override;
  void FromParams(const TMatListParams& p) override;
};

class TMatSetMultiAddDlg : public TReportDlg {
  VIVUR_CLASS(TMatSetMultiAddDlg)
 public:
  explicit TMatSetMultiAddDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr;
  TMatSetMultiAddFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void CheckParams() override;
  // The dialog works on the parameters it is given (Load, Save).
  void ControlsToParams(TComponent*) override {}
  void ParamsToControls(TComponent*) override {}
  void Load(TMatSetMultiAddParams& p);
  void Save(TMatSetMultiAddParams& p);
};

// The dialog on the parameters; true on OK with them holding the choice.
bool ExecMatSetMultiAdd(TMatSetMultiAddParams& params);
