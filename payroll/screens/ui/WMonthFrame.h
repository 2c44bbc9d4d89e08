// The payroll month chooser: a month combo and a year spinner over the
// payroll months (month 1 is the first month of the payroll base year),
// limited by the last posted month; the parameter frames of the same
// dialog that depend on the month follow it. TWMonthDlg asks for a month
// on its own.
//
//   int month = 0;
//   if (TWMonthDlg::Execute(wmrAny, month, caption)) ...   // month: the chosen payroll month
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <vector>

class TBitBtn;
class TComboBox;
class TLabel;
class TPanel;
class TUpDown;

inline constexpr char SWMonthNotSelected[] = "ماه انتخاب نشده است.";

// Which months may be chosen: up to the last posted month, up to the one
// after it, or any month up to 2400.
enum TWMonthRangeMode : int { wmrPosted = 1, wmrNextToPost = 2, wmrAny = 3 };
inline constexpr int WMaxMonth = 2400;

// A frame of the same dialog that follows the chosen month.
class IWMonthFollower {
 public:
  virtual ~IWMonthFollower() = default;
  virtual void SetMonth(int month) = 0;
};

class TWMonthFrame : public TFrame {
  VIVUR_CLASS(TWMonthFrame)
 public:
  explicit TWMonthFrame(TComponent* owner);
  void AfterConstruction() override;

  TLabel* lbl_Month = nullptr;
  TComboBox* cb_Month = nullptr;
  TLabel* lbl_Year = nullptr;
  TPanel* pnl_Year = nullptr;
  TUpDown* ud_Year = nullptr;

  int MaxMonth = 0;
  int MaxYear = 0;
  int Month = 0;
  int Year = 0;
  int LastPostedMonth = 0;
  int RangeMode = wmrPosted;
  // The frames of the dialog that follow the month (not owned).
  std::vector<IWMonthFollower*> Followers;

  void Setup(int rangeMode, int month, int lastPostedMonth);
  void SetMonth(int month);
  int GetMonth() const;

  // ---- introduced operations, in slot order ----
  virtual void NotifyMonth();
  // Takes a control of the dialog that follows the month; whether taken.
  virtual bool RegisterNeighbour(TControl* control);
  virtual void Validate();

  void cb_MonthChange();
  // The year spun up or down; refused (silently) beyond the last month's
  // year or before the base year.
  void ud_YearChangingEx(bool up);

 private:
  void fillMonths(bool selectMonth);
  void findNeighbours();
  int baseYear() const;
  int yearOf(int month) const;
  int shownYear_ = 0;
};

class TWMonthDlg : public TForm {
  VIVUR_CLASS(TWMonthDlg)
 public:
  explicit TWMonthDlg(TComponent* owner);
  void AfterConstruction() override;

  TWMonthFrame* WMonthFrame = nullptr;
  TBitBtn *btn_Ok = nullptr, *btn_Cancel = nullptr;

  void FormCloseQuery(bool& canClose);
  // The last posted month read from the posting logs (0: none).
  static int ReadLastPostedMonth();
  static bool Execute(int rangeMode, int& month, const QString& caption);
};
