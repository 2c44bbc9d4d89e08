// The two prints of the centre tree screen (the code tree prints of
// ui/framework/CodeTreePrn.h): the tree of centres indented by level (kind
// 1, the print button and "چاپ درخت مراكز") and the flat list of centres
// (kind 0, "چاپ فهرست مراكز"), both of the chosen roles. The spreadsheet
// export always takes the tree.
//
//   auto* t = Create<TInvCenterTreePrnTmpl>(nullptr, ICPrnTree);
//   // a TInvCentersTreePrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "inventory/base/ui/InvCentersDD_DM.h"
#include "ui/framework/CodeTreePrn.h"

#include <memory>

class TCheckListBox;

enum : int { ICPrnList = CodeTreePrnList, ICPrnTree = CodeTreePrnTree };

inline constexpr char SICPrnTitle[] = "چاپ مراکز مصرف يا تامين کالا";
inline constexpr char SICPrnBadCodes[] = "\"کد مرکز\" شروع بايد کوچکتر يا مساوي \"کد مرکز\" خاتمه باشد.";
inline constexpr char SICPrnNoRoles[] = "هيچيك از نقشهاي مراكز انتخاب نشدهاند.";

class TInvCenterPrnParams : public TCodeTreePrnParams {
 public:
  // The filter and sort definitions are owned by `owner`; the indent is the
  // setting's in whole millimetres; every role.
  TInvCenterPrnParams(TComponent* owner, int printKind);

  int Roles = 0, AllRoles = 0;

  // The tree's rows, then the roles unless all are chosen.
  QString WhereText(TDataSetDef* dsd) const override;
  void GetPrintVarValue(int id, QVariant& value) const { GetPrintVar(id, value); }
  static void DeclarePrintVars(TDataDef* dataDef);
};

class TInvCenterTreePrnTmpl : public TCodeTreePrnTmpl, public IInvCenterVDataSource {
  VIVUR_CLASS(TInvCenterTreePrnTmpl)
 public:
  // The prints of the screen: facilities 440 and 556 (the refusal and a
  // silent abort), the column set of kind 322.
  TInvCenterTreePrnTmpl(TComponent* owner, int printKind);
  // The design only (the print designer); it cannot run.
  TInvCenterTreePrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvCenterTreePrnTmpl() override;

  std::unique_ptr<TInvCenterPrnParams> Params;

  TCodeTreePrnParams* TreeParams() const override { return Params.get(); }
  // The spreadsheet export: the rights as exceptions, the tree.
  void CreateParams(TDataDef* dataDef) override;
  void ApplyParamsToTemplate() { ApplyTreeParams(); }
  void GetInvCenterVData(const TDataDef* dataDef, int contentId, QVariant& value) override;
};

// The content page: the list's mode, the tree's levels and indent, the
// code range and the roles, and their checks.
class TInvCenterPrnContentFrame : public TCodeTreePrnContentFrame {
  VIVUR_CLASS(TInvCenterPrnContentFrame)
 public:
  using TCodeTreePrnContentFrame::TCodeTreePrnContentFrame;
  void AfterConstruction() override;

  TCheckListBox* clb_Roles = nullptr;

  void LoadFromParams(const TInvCenterPrnParams& params, int kind) { LoadChoices(params, kind); }
  // The page's refusals, in order.
  void CheckInput() { CheckChoices(); }
  void SaveToParams(TInvCenterPrnParams& params) const { SaveChoices(params); }
  void ic_CodeBtnClick(TZfdCodeEdit* edit);

  void CodeBtnClick(TZfdCodeEdit* edit) override { ic_CodeBtnClick(edit); }
  void LoadChoices(const TCodeTreePrnParams& params, int kind) override;
  void CheckChoices() const override;
  void SaveChoices(TCodeTreePrnParams& params) const override;
};

class TInvCentersTreePrnDlg : public TCodeTreePrnDlg {
  VIVUR_CLASS(TInvCentersTreePrnDlg)
 public:
  TInvCentersTreePrnDlg(TComponent* owner, int printKind);
  void AfterConstruction() override;

  TInvCenterPrnContentFrame* ContentFrame = nullptr;
  // The order page.
  TTabSheet* ts_Order = nullptr;

 protected:
  TCodeTreePrnContentFrame* MakeContentFrame(TTabSheet* page) override;
};
