// The inventory sheet range frame of the sheet and line lists and reports:
// fiscal year, dates, series/number and voucher number ranges, voucher
// states, department, warehouse, centre codes and the invoicing state of a
// TInvArtsParams. On a line filter (TInvTransParams, lines mode) the
// warehouse, centre and invoicing choices are the line frame's and stay
// hidden. TInvArtParamsFrame adds the sheet kinds.
//
//   frame->LoadFromParams(params);
//   frame->ValidateInput();       // the first bad entry's message
//   frame->SaveToParams(params);
//
// Derived frames call the inherited step first. What the user types
// reaches SQL only through the parameter object: series/number texts as
// parsed integers, centre codes quoted, kinds as rebuilt integer lists.
#pragma once

#include "inventory/documents/ui/InvTransParamsFrames.h"

class TZfdDateEdit;

inline constexpr char SInvArtDateRange[] = "تاريخ شروع بايد کوچکتر از تاريخ خاتمه باشد.";
inline constexpr char SInvArtNumRange[] = "شماره سند شروع بايد کوچکتر از شماره سند خاتمه باشد.";
inline constexpr char SInvArtRangeOutOfFY[] = "تاريخ بايد در محدوده سال مالي باشد.";
inline constexpr char SInvArtSeriesNumRange[] = "شماره/سري شروع بايد كوچكتر يا مساوي شماره/سري خاتمه باشد.";
inline constexpr char SInvArtNoStates[] = "هيچيک از وضعيتهاي اسناد انتخاب نشدهاند.";
inline constexpr char SInvArtNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SInvArtNoKinds[] = "هيچيك از انواع برگه انتخاب نشدهاند.";
inline constexpr char SInvArtForCustomer[] = " براي مشتري (%1)";

class TBaseInvArtParamsFrame : public TInvParamsFrame {
  VIVUR_CLASS(TBaseInvArtParamsFrame)
 public:
  explicit TBaseInvArtParamsFrame(TComponent* owner) : TInvParamsFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_FYs = nullptr;
  TComboBox* cb_FYs = nullptr;
  TCheckBox* cb_ProcessOpenning = nullptr;
  TLabel *lbl_StDate = nullptr, *lbl_EndDate = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TLabel *lbl_StSeriesNum = nullptr, *lbl_EndSeriesNum = nullptr;
  TZfdCodeEdit *edt_StSeriesNum = nullptr, *edt_EndSeriesNum = nullptr;
  TLabel *lbl_StArtNum = nullptr, *lbl_EndArtNum = nullptr;
  TZfdNumEdit *edt_StArtNum = nullptr, *edt_EndArtNum = nullptr;
  TLabel* lbl_ArtStates = nullptr;
  TCheckListBox* clb_ArtStates = nullptr;
  TGroupBox* gb_Dept = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TGroupBox* gb_Stock = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TComboBox* cb_Stocks = nullptr;
  TLabel *lbl_ICStCode = nullptr, *lbl_ICEndCode = nullptr, *lbl_ICCodePat = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TLabel *msg_FactoredCtrl = nullptr, *lbl_FactoredCtrl = nullptr;
  TComboBox* cb_FactoredCtrl = nullptr;

  // The filter is a line filter: warehouse, centres and invoicing are
  // hidden and ignored.
  bool LineMode = false;
  // The caller fixed the warehouse: its controls are disabled.
  bool StockFixed = false;

  virtual void cb_FYsChange(TObject* Sender);
  void ValidateInput() override;
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
  void rb_DeptsClick(TObject* Sender);
  void rb_StocksClick(TObject* Sender);
  void ic_CodeBtnClick(TObject* Sender);
  void btn_ArtNumClick(TObject* Sender);

 protected:
  // The fiscal year of the combo's choice: the chosen year's start, or the
  // current one for the all-years item.
  TDateTime ChosenFYStart() const;

 private:
  bool factoredFixed_ = false;
};

class TInvArtParamsFrame : public TBaseInvArtParamsFrame {
  VIVUR_CLASS(TInvArtParamsFrame)
 public:
  explicit TInvArtParamsFrame(TComponent* owner) : TBaseInvArtParamsFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_ArtKinds = nullptr;
  TCheckListBox* clb_ArtKinds = nullptr;
  TCheckBox *cb_AllArtKinds = nullptr, *cb_AllRcvArtKinds = nullptr, *cb_AllExtArtKinds = nullptr;

  void ValidateInput() override;
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
  // The three boxes check or clear every kind, the receipt kinds or the
  // issue kinds; each shows whether all, some or none of its kinds are
  // checked.
  void cb_AllArtKindsClick(TObject* Sender);
  void UpdateKindBoxes();

 private:
  bool syncingBoxes_ = false;
};
