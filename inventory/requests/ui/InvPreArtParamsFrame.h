// The goods-request sheet range frame of the report and print dialogs:
// the request kinds, fiscal year, date and series/number ranges,
// department, warehouse, centre codes, delivery and invoicing choices of a
// TInvPreArtsParams. On a request-line filter (TInvPreTransParams) it shows
// only the sheet's own choices: the line frame carries the rest.
//
//   frame->LoadFromParams(params);
//   frame->ValidateInput();       // the first bad entry's message
//   frame->SaveToParams(params);
#pragma once

#include "inventory/documents/ui/InvTransParamsFrames.h"

class TZfdDateEdit;

inline constexpr char SInvPreDateRange[] = "تاريخ شروع بايد کوچکتر از تاريخ خاتمه باشد.";
inline constexpr char SInvPreDateOutOfFY[] = "تاريخ بايد در محدوده سال مالي باشد.";
inline constexpr char SInvPreSeriesNumRange[] = "شماره/سري شروع بايد كوچكتر يا مساوي شماره/سري خاتمه باشد.";
inline constexpr char SInvPreNoKinds[] = "هيچيك از انواع برگه درخواست انتخاب نشدهاند.";
inline constexpr char SInvPreNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SInvPreNoneOfTwoArts[] = "هيچيك از برگههاي %1 يا %2 انتخاب نشدهاند.";
inline constexpr char SInvPreForCustomer[] = " براي مشتري (%1)";

class TInvPreArtParamsFrame : public TInvParamsFrame {
  VIVUR_CLASS(TInvPreArtParamsFrame)
 public:
  explicit TInvPreArtParamsFrame(TComponent* owner) : TInvParamsFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_ArtKinds = nullptr;
  TCheckListBox* clb_ArtKinds = nullptr;
  TCheckBox* cb_AllArtKinds = nullptr;
  TLabel* lbl_FYs = nullptr;
  TComboBox* cb_FYs = nullptr;
  TLabel *lbl_StDate = nullptr, *lbl_EndDate = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TLabel *lbl_StSeriesNum = nullptr, *lbl_EndSeriesNum = nullptr;
  TZfdCodeEdit *edt_StSeriesNum = nullptr, *edt_EndSeriesNum = nullptr;
  TGroupBox* gb_Dept = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TLabel* lbl_StockCtrl = nullptr;
  TCheckListBox* clb_StockCtrl = nullptr;
  TGroupBox* gb_Stock = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TComboBox* cb_Stocks = nullptr;
  TLabel *lbl_ICStCode = nullptr, *lbl_ICEndCode = nullptr, *lbl_ICCodePat = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TCheckBox *cb_HideClosedArts = nullptr, *cb_IncQrt_Arts = nullptr;
  TLabel *msg_FactoredCtrl = nullptr, *lbl_FactoredCtrl = nullptr;
  TComboBox* cb_FactoredCtrl = nullptr;
  TLabel* lbl_SRevIsDisabled = nullptr;

  // The filter is a request-line filter.
  bool LineMode = false;

  void ValidateInput() override;
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
  void cb_AllArtKindsClick(TObject* Sender);
  void rb_DeptsClick(TObject* Sender);
  void StockControlsClick(TObject* Sender);
  void ic_CodeBtnClick(TObject* Sender);

 private:
  bool factoredFixed_ = false;
};
