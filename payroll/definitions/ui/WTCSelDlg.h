// The constant picker of the program editor: the constants table that
// holds for a program's month (the latest calculation method at or before
// it that has a table), or the table of any month that has one, listed as
// "number - name (type - value)"; the numbers of the chosen lines come
// back in list order, for the editor to insert as TC terms.
//
//   QList<int> nums;
//   if (TWTCSelDlg::SelectConstants(month, nums)) ...   // e.g. {1, 12}
#pragma once

#include "payroll/language/WConsts.h"
#include "platform/ui/Forms.h"

#include <QList>
#include <memory>
#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TRadioGroup;
class TSpeedButton;
class TZfdNumEdit;

inline constexpr char SWTCSelCaption[] = "انتخاب مقادير ثابت";
inline constexpr char SWTCNoTableAtAll[] = "جدول مقادير ثابت براي هيچيک از ماهها در سيستم تعريف نشده است.";
inline constexpr char SWTCNoTableForMonth[] = "براي %s (و ماههاي پيش از آن) جدول مقادير ثابت در سيستم تعريف نشده است.";
inline constexpr char SWTCNotFound[] = "يافت نشد.";
inline constexpr char SWTCNothingChosen[] = "هيچيک از مقادير ثابت انتخاب نشده است.";

// A constant's value as the picker and the token help show it.
QString WTCValueText(const TWConst& c);

// A constant of the list: its line in the list box (-1 while hidden).
class TTCInf : public TWConst {
 public:
  TTCInf(const TWConst& c, int listIndex) : TWConst(c), ListIndex(listIndex) {}
  int ListIndex;
  bool Visible = true;
};

class TTCList {
 public:
  int Count() const { return int(items_.size()); }
  TTCInf* Items(int i) const { return items_[size_t(i)].get(); }
  void Add(std::unique_ptr<TTCInf> c) { items_.push_back(std::move(c)); }
  void Clear() { items_.clear(); }
  void Sort(bool byName);

 private:
  std::vector<std::unique_ptr<TTCInf>> items_;
};

class TWTCSelDlg : public TForm {
  VIVUR_CLASS(TWTCSelDlg)
 public:
  explicit TWTCSelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Num = nullptr, *lbl_NotFound = nullptr, *lbl_SrchStr = nullptr, *lbl_Month = nullptr, *lbl_Res = nullptr;
  TZfdNumEdit* edt_Num = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TSpeedButton *btn_FindTop = nullptr, *btn_FindPrior = nullptr, *btn_FindNext = nullptr;
  TCheckBox* cb_IncSrch = nullptr;
  TRadioGroup* rg_Order = nullptr;
  TComboBox* cb_Month = nullptr;
  TListBox* lb_Res = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  int Month = 0;
  TTCList List;

  // Raises SWTCNoTableAtAll or SWTCNoTableForMonth when no month up to `month` has a table.
  void LoadConstantsForMonth(int month);
  void Reload(bool monthChanged);
  // The numbers of the selected lines (the current one in single
  // selection), in list order.
  QList<int> SelectedNumbers() const;

  void edt_NumChange(TObject* Sender);
  void edt_SrchStrChange(TObject* Sender);
  void edt_SrchStrKeyDown(TObject* Sender, quint16& key, TShiftState shift);
  void cb_IncSrchClick(TObject* Sender);
  void cb_MonthChange(TObject* Sender);
  void btn_FindNameClick(TObject* Sender);
  void rg_OrderClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // Forward from the line after the selected one, or backward.
  void FindName(bool forward);

  static bool SelectConstants(int month, QList<int>& result);

 private:
  void fillList(bool showAll);
  void fillMonths();
  QString mask() const;
  bool firstLoad_ = true;
};
