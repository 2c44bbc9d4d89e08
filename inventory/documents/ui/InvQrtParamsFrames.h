// The parameter frames of the temporary-receipt lists: the sheet frame
// (fiscal year, dates, series/number range, department, warehouse, centre
// codes, sheet state) and the line frame (goods and centre codes, the
// kinds a temporary receipt carries, inspection, receipt, return and
// carry-over states, batches, unit, warehouse). On the line list the sheet
// frame edits a line filter (LineMode) and leaves to the line frame what
// that one covers.
//
//   sheetFrame->LoadFromParams(params);  lineFrame->LoadFromParams(params);
//   sheetFrame->ValidateInput();         lineFrame->ValidateInput();
//   sheetFrame->SaveToParams(params);    lineFrame->SaveToParams(params);
#pragma once

#include "inventory/documents/ui/InvTransParamsFrames.h"

class TZfdDateEdit;

inline constexpr char SInvQrtDateRange[] = "تاريخ شروع بايد کوچکتر از تاريخ خاتمه باشد.";
inline constexpr char SInvQrtDateOutOfFY[] = "تاريخ بايد در محدوده سال مالي باشد.";
inline constexpr char SInvQrtSeriesNumRange[] = "شماره/سري شروع بايد كوچكتر يا مساوي شماره/سري خاتمه باشد.";
inline constexpr char SInvQrtNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SInvQrtNoInspection[] = "هيچيک از انواع \"وضعيت بازرسي\" انتخاب نشده است.";

class TInvQrtArtParamsFrame : public TInvParamsFrame {
  VIVUR_CLASS(TInvQrtArtParamsFrame)
 public:
  explicit TInvQrtArtParamsFrame(TComponent* owner) : TInvParamsFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_FYs = nullptr;
  TComboBox* cb_FYs = nullptr;
  TLabel *lbl_StDate = nullptr, *lbl_EndDate = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TLabel *lbl_StSeriesNum = nullptr, *lbl_EndSeriesNum = nullptr;
  TZfdCodeEdit *edt_StSeriesNum = nullptr, *edt_EndSeriesNum = nullptr;
  TLabel *lbl_ICStCode = nullptr, *lbl_ICEndCode = nullptr, *lbl_ICCodePat = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TGroupBox* gb_Dept = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TGroupBox* gb_Stock = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TComboBox* cb_Stocks = nullptr;
  TLabel* msg_StateCntCtrl = nullptr;
  TComboBox* cb_StateCntCtrl = nullptr;

  // The filter is a line filter: the warehouse, centre and sheet-state
  // choices are the line frame's.
  bool LineMode = false;

  void ValidateInput() override;
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
  void ic_CodeBtnClick(TObject* Sender);
  void rb_DeptsClick(TObject* Sender);
  void rb_StocksClick(TObject* Sender);

 private:
  bool stateLocked_ = false;
};

class TInvQrtTransParamsFrame : public TBaseInvTransParamsFrame {
  VIVUR_CLASS(TInvQrtTransParamsFrame)
 public:
  explicit TInvQrtTransParamsFrame(TComponent* owner) : TBaseInvTransParamsFrame(owner) {}
  void AfterConstruction() override;

  TCheckListBox *clb_StateCtrl = nullptr, *clb_RctCtrl = nullptr, *clb_RetCtrl = nullptr, *clb_MNFYCtrl = nullptr;

  void LoadFromParams(TVivURParams& params) override;
  void ValidateInput() override;
  void SaveToParams(TVivURParams& params) override;

 protected:
  int TransKindsListKind() const override;
  bool PicksByTree() const override { return true; }
};
