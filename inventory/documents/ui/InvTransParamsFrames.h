// The parameter frames of the inventory-line and request-line lists and
// reports: each shows its parameter object's conditions, checks them and
// writes them back. A report dialog loads the frame when it is shown and
// validates and saves it on OK:
//
//   frame->LoadFromParams(params);
//   frame->ValidateInput();       // raises the first bad entry's message
//   frame->SaveToParams(params);
//
// What the line frames share (goods and centre codes, the transaction
// kinds, batches, the unit and the warehouse) is TBaseInvTransParamsFrame;
// the temporary receipts' line frame (InvQrtParamsFrames.h) derives from it
// too.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <cstdint>
#include <functional>

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
class TVivURParams;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SInvMatCodeRange[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SInvICCodeRange[] = "\"کد مرکز\" شروع بايد کوچکتر يا مساوي \"کد مرکز\" خاتمه باشد.";
inline constexpr char SInvNoTransStates[] = "هيچيك از وضعيتهاي رخداد انتخاب نشدهاند.";
inline constexpr char SInvNoneOfTwo[] = "هيچيك از رخدادهاي %1 يا %2 انتخاب نشدهاند.";
inline constexpr char SInvNoOppKinds[] = "هيچيك از انواع طرف حساب انتخاب نشدهاند.";
inline constexpr char SInvNoEstPrice[] = "هيچيك از انواع بهاي برآوردي يا واقعي انتخاب نشدهاند.";
inline constexpr char SInvBatchRange[] = "كد بچ شروع بايد كوچكتر يا مساوي كد بچ خاتمه باشد.";
inline constexpr char SInvNoUnit[] = "\"واحد\" تعيين نشده است.";
inline constexpr char SInvNoStock[] = "انبار تعيين نشده است.";

// The three operations a report dialog calls; a parameter object of
// another class raises.
class TInvParamsFrame : public TFrame {
  VIVUR_CLASS(TInvParamsFrame)
 public:
  explicit TInvParamsFrame(TComponent* owner) : TFrame(owner) {}
  virtual void ValidateInput() = 0;
  virtual void SaveToParams(TVivURParams& params) = 0;
  virtual void LoadFromParams(TVivURParams& params) = 0;
  // A series/number range whose start lies after its end; series below 0
  // and numbers below 1 are parts a text left out, compared with nothing.
  static bool SeriesNumsReversed(const QString& from, const QString& to);
  // A sheet range's dates: a start after the end refuses with
  // rangeMessage; with one fiscal year chosen in `years` (any item but the
  // last, all years) a date outside it with yearMessage.
  static void ValidateSheetDates(TDateTime from, TDateTime to, const TComboBox* years, const char* rangeMessage,
                                 const char* yearMessage);

 protected:
  // The checked items of a check list as bits (item n, bit n), and back.
  static int CheckedBits(const TCheckListBox* list);
  static void SetCheckedBits(TCheckListBox* list, int bits);
  // Raises with the two items' captions when neither is checked.
  static void RequireOneOfTwo(const TCheckListBox* list);
  [[noreturn]] static void Refuse(const char* message);
  // Start after end, both given, in ordinal text order.
  static bool CodesReversed(const QString& from, const QString& to);
  TCheckListBox* AddCheckList(const char* name, std::initializer_list<const char*> items, int left, int top, int width);
  // The sheet frames' groups at a row of the frame: the department
  // (gb_Dept, rb_AllDepts, rb_SingleDept, cb_Depts) on the right half, the
  // warehouse (gb_Stock, rb_AllStocks, rb_SingleStock, cb_Stocks) on the
  // left, and the centre code range and pattern (edt_ICStCode,
  // edt_ICEndCode, edt_ICCodePat with their labels) whose ellipses call
  // `pick` with their edit.
  struct TChoiceGroup {
    TGroupBox* Group;
    TRadioButton *All, *Single;
    TComboBox* Combo;
  };
  TChoiceGroup PlaceDeptGroup(int top);
  TChoiceGroup PlaceStockGroup(int top);
  struct TCenterCodes {
    TLabel *StLabel, *EndLabel, *PatLabel;
    TZfdCodeEdit *St, *End, *Pat;
  };
  TCenterCodes PlaceCenterCodes(int top, std::function<void(TZfdCodeEdit*)> pick);
  void FillUnits(TComboBox* combo, int unit);
  void FillStocks(TComboBox* combo, int stock);
};

class TBaseInvTransParamsFrame : public TInvParamsFrame {
  VIVUR_CLASS(TBaseInvTransParamsFrame)
 public:
  explicit TBaseInvTransParamsFrame(TComponent* owner) : TInvParamsFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_MatStCode = nullptr, *lbl_MatEndCode = nullptr, *lbl_MatCodePat = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TLabel *lbl_ICStCode = nullptr, *lbl_ICEndCode = nullptr, *lbl_ICCodePat = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TButton* btn_TransKinds = nullptr;
  TCheckListBox* clb_BatchCtrl = nullptr;
  TLabel *lbl_BatchStCode = nullptr, *lbl_BatchEndCode = nullptr;
  TZfdNumEdit *edt_BatchStCode = nullptr, *edt_BatchEndCode = nullptr;
  TGroupBox* gb_SingleUnit = nullptr;
  TRadioButton *rb_TransUnit = nullptr, *rb_SingleUnit = nullptr;
  TComboBox* cb_Units = nullptr;
  TGroupBox* gb_Stock = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TComboBox* cb_Stocks = nullptr;

  // The kinds the kinds dialog works on and those it offers (0: all).
  uint64_t TransKinds = 0, AllowedTransKinds = 0;

  void btn_TransKindsClick(TObject* Sender);
  void mat_CodeBtnClick(TObject* Sender);
  void ic_CodeBtnClick(TObject* Sender);
  void ib_CodeBtnClick(TObject* Sender);
  void clb_BatchCtrlClick(TObject* Sender);
  void rb_UnitClick(TObject* Sender);
  virtual void rb_StocksClick(TObject* Sender);

 protected:
  // The list kind of the kinds dialog (InvTransKindsDlg.h).
  virtual int TransKindsListKind() const = 0;
  // The pickers: by typed text, or the tree pickers.
  virtual bool PicksByTree() const { return false; }
  // The shared controls from and into the fields they edit.
  struct TLineFields {
    QString* MatStCode;
    QString* MatEndCode;
    QString* MatCodePat;
    QString* ICStCode;
    QString* ICEndCode;
    QString* ICCodePat;
    int* BatchCtrl;
    int* BatchStCode;
    int* BatchEndCode;
    bool* SingleUnit;
    int* Unit;
    bool* AllStocks;
    int* Stock;
  };
  void LoadLineFields(const TLineFields& f);
  void SaveLineFields(const TLineFields& f) const;
  // Steps 1-3: the goods and centre ranges and the kinds.
  void ValidateCodesAndKinds() const;
  // The batch range, the unit, the warehouse.
  void ValidateBatchUnitStock() const;
  void ApplyEnabling();
};

class TInvPreTransParamsFrame : public TBaseInvTransParamsFrame {
  VIVUR_CLASS(TInvPreTransParamsFrame)
 public:
  explicit TInvPreTransParamsFrame(TComponent* owner) : TBaseInvTransParamsFrame(owner) {}
  void AfterConstruction() override;

  TCheckListBox* clb_StateCtrl = nullptr;
  TCheckBox *cb_HideNoRemains = nullptr, *cb_IncQrt_Transes = nullptr, *cb_HideSolds = nullptr;
  TCheckListBox *clb_ReserveCtrl = nullptr, *clb_ConfirmedCtrl = nullptr, *clb_StockCtrl = nullptr;

  void ValidateInput() override;
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
  void clb_StockCtrlClick(TObject* Sender);
  void rb_StocksClick(TObject* Sender) override;

 protected:
  int TransKindsListKind() const override;
};

class TInvTransParamsFrame : public TBaseInvTransParamsFrame {
  VIVUR_CLASS(TInvTransParamsFrame)
 public:
  explicit TInvTransParamsFrame(TComponent* owner) : TBaseInvTransParamsFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox *cb_HideNoRemains = nullptr, *cb_HideSolds = nullptr;
  TLabel* lbl_CostAbsorbCtrl = nullptr;
  TComboBox* cb_CostAbsorbCtrl = nullptr;
  TCheckBox *cb_NoMergeRets = nullptr, *cb_NoMergeAdjAmounts = nullptr, *cb_NoMergeAdjPrices = nullptr,
            *cb_UseArtRangeInDiffs = nullptr;
  TCheckListBox *clb_OppKindCtrl = nullptr, *clb_EstPriceCtrl = nullptr;

  void ValidateInput() override;
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
  void rb_StocksClick(TObject* Sender) override;

 protected:
  int TransKindsListKind() const override;

 private:
  bool stockLocked_ = false;
};
