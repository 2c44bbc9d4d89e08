// The description of a set of goods that an operation adds at once (a
// code range, a name search or a code pattern; goods or services;
// batch-based goods only; one unit; one warehouse; sellable goods only;
// goods with events in the current fiscal year; the order of the new
// lines), and the frame on which the user edits it. Both are bases: the
// opening-stock and stock-count operations derive their own.
//
//   TSelectMultiMatParams p;
//   frame->LoadFromParams(p);   // before the dialog shows
//   frame->ValidateInput();     // on OK; raises to keep the dialog open
//   frame->SaveToParams(p);
//   QString sql = "select " + p.GetSelectList() + ... + p.GetFromJoins() + " where " + p.GetWhere() + p.GetOrderBy();
//
// Every value reaches the texts as a quoted literal or a number.
#pragma once

#include "inventory/base/ui/InvVQParams.h"
#include "platform/ui/Forms.h"

#include <QString>

class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
class TZfdCodeEdit;

inline constexpr char SSelectMultiMatRange[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
// {the label's caption}
inline constexpr char SSelectMultiMatNotSet[] = "\"%s\" تعيين نشده است.";
inline constexpr char SSelectMultiMatNoUnit[] = "\"واحد\" تعيين نشده است.";
inline constexpr char SSelectMultiMatNoStock[] = "انبار تعيين نشده است.";

// The start-stock transactions, which activity choice 2 leaves out.
inline constexpr int SelectMultiMatStartStockKind = 37;

class TSelectMultiMatParams : public TInvVQParams {
 public:
  bool OrderByName = false;
  bool BatchedOnly = false;
  bool SingleUnit = false;
  int SearchKind = 0;   // 0 code range, 1 name search, 2 code pattern
  int ServiceCond = 0;  // 0 goods and services, 1 goods only, 2 services only
  bool ServiceCondFixed = false;
  int UnitNum = 0;
  QString NameSrch, StCode, CodeSrch, EndCode;
  bool SingleStock = false;
  int StockKey = 0;
  bool StockFixed = false;
  bool SellableOnly = false;
  bool ActivityCheckVisible = false;
  int ActivityCheck = 0;  // 0 all goods, 1 with events, 2 with events but start stock
  bool OrderFixed = false;

  // The first fiscal day and the last of the event filter; the
  // application's current fiscal year when not set.
  TDateTime FYStart = 0, FYEnd = 0;

  virtual QString GetSelectList() const;
  virtual QString GetFromJoins() const;
  virtual QString GetWhere() const;
  virtual QString GetOrderBy() const;
  virtual void Assign(const TSelectMultiMatParams& source);
};

class TSelectMultiMatFrame : public TFrame {
  VIVUR_CLASS(TSelectMultiMatFrame)
 public:
  explicit TSelectMultiMatFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Kind = nullptr, *lbl_StCode = nullptr, *lbl_EndCode = nullptr, *lbl_NameSrchStr = nullptr,
         *lbl_CodeSrchStr = nullptr, *lbl_Order = nullptr, *lbl_Unit = nullptr;
  TComboBox *cb_Kind = nullptr, *cb_Order = nullptr, *cb_IsServiceCond = nullptr, *cb_Unit = nullptr,
            *cb_Stocks = nullptr, *cb_ActivityCheck = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr, *edt_CodeSrchStr = nullptr;
  TEdit* edt_NameSrchStr = nullptr;
  TCheckBox *cb_BatchedOnly = nullptr, *cb_SellableOnly = nullptr;
  TGroupBox *gb_Unit = nullptr, *gb_Stock = nullptr;
  TRadioButton *rb_AllUnits = nullptr, *rb_SingleUnit = nullptr, *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;

  virtual void ValidateInput();
  virtual void LoadFromParams(const TSelectMultiMatParams& params);
  virtual void SaveToParams(TSelectMultiMatParams& params);

  void cb_KindChange(TObject* Sender);
  void rb_UnitsClick(TObject* Sender);
  void rb_StocksClick(TObject* Sender);
  void btn_CodeClick(TObject* Sender);

  // The height the frame's own controls take; a derived frame puts its
  // controls below.
  static constexpr int BaseHeight = 330;

 private:
  bool stockFixed_ = false;
};
