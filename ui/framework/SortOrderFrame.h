// The sort-order frame and dialog: the fields that can still be chosen on
// one side, the chosen ones in sort order on the other, each ascending or
// descending, at most ten.
//
//   if (ExecuteSortOrderDlg(params->Sort, def, false, false)) ...
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TDDField;
class TDataSetDef;
class TLabel;
class TListBox;
class TListBox_Srch;
class TSortDef;
class TSpeedButton;

constexpr int MaxSortFields = 10;

class TSortOrderFrame : public TFrame {
  VIVUR_CLASS(TSortOrderFrame)
 public:
  explicit TSortOrderFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_AllFields = nullptr;
  TListBox_Srch* lb_AllFields = nullptr;
  TLabel* lbl_SortFields = nullptr;
  TListBox* lb_SortFields = nullptr;
  TSpeedButton *btn_Select = nullptr, *btn_Deselect = nullptr, *btn_Up = nullptr, *bn_Down = nullptr,
               *btn_Ascending = nullptr, *btn_Descending = nullptr;

  TDataSetDef* DataSetDef = nullptr;
  bool AllowEmpty = false;
  // Positive: only fields the application allows for this data definition.
  int FieldAccessKey = 0;

  void LoadFields(TSortDef* sort, TDataSetDef* def, bool allowEmpty, bool print);
  QString GetSortList() const;
  void CheckSortList() const;
  // The sort numbers in list order.
  const std::vector<int>& SortNumbers() const { return sortNums_; }

  void act_LeftExecute(TObject* Sender);
  void act_RightExecute(TObject* Sender);
  void act_UpExecute(TObject* Sender);
  void act_DownExecute(TObject* Sender);
  void act_AscendingExecute(TObject* Sender);
  void act_DescendingExecute(TObject* Sender);
  // Enables the buttons for the current selections.
  void UpdateActions();

 private:
  bool isSortable(const TDDField* f, bool print) const;
  QString sortCaption(int number) const;
  void setSortNumber(int row, int number);
  std::vector<int> sortNums_;
  std::vector<TDDField*> allFields_;
};

class TSortOrderDlg : public TForm {
  VIVUR_CLASS(TSortOrderDlg)
 public:
  explicit TSortOrderDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TSortOrderFrame* TheFrame = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// True when the user chose OK; the definition then holds the new order.
bool ExecuteSortOrderDlg(TSortDef* sort, TDataSetDef* def, bool print, bool allowEmpty);
