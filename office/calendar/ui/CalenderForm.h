// The calendar window and the date picker: one month of the display calendar
// as a grid of weeks with each day's holidays, occasions, notes, lunar date
// and date in the other calendar.
#pragma once

#include "office/calendar/ui/CalenYear.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "ui/framework/ParentMainForm.h"

#include <QRect>

class TCalenderForm;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TMemo;
class TMenuItem;
class TPanel;
class TParentMainForm;
class TPopupMenu;
class TToolBar;
class TToolButton;
class TUpDown;

// The month's grid: the header row drawn by the grid, the week rows by the form.
class TCalenGrid : public TStringGrid {
 public:
  TCalenGrid(TComponent* owner, TCalenderForm* form) : TStringGrid(owner), form_(form) {}

 protected:
  bool DrawOwnCell(QPainter* p, int col, int row, const QRect& rect, TGridDrawState state) override;

 private:
  TCalenderForm* form_;
};

struct TCalenSearchInf {
  bool Found = false;
  int SearchKind = 0;  // 0 contains, 1 equals, 2 begins with
  bool InOccasions = false;
  int Scope = 0;  // 0 the whole year, 1 from the cursor on, 2 from the cursor back
  QString SearchText;
};

class TCalenderForm : public TForm, public ICalendarWindow {
  VIVUR_CLASS(TCalenderForm)
 public:
  TCalenderForm(TComponent* owner, bool picker);

  static constexpr int HolidayColor = 0xBFD2F9;  // RGB(249, 210, 191)

  // A date in the display calendar's number form: a date-time in the
  // Christian display, a solar day number in the solar one.
  void GoToDate(double x);
  void GoToDateTime(TDateTime date);
  void GoToSolarDay(double solarDay);
  TDateTime SelectedDateTime() const;
  double SelectedSolarDay() const;
  int SelectedIndex() const;
  virtual void RunSearch(bool again);
  // The search dialog, then a fresh search; the jump dialog, then the jump.
  void Search();
  void Jump();
  // The lunar jump: false when the date does not occur in the year.
  bool JumpToLunar(int month, int day);
  void JumpToSecondLunar();
  // The keys of the grid; true when the form took the key.
  bool GridKey(quint16 key, TShiftState shift);
  // A click on a day cell (row 1 to 6).
  void CellClicked(int col, int row);
  void YearChanged(int year);
  void MonthChosen(int month);
  void Refresh();
  void EditNotes();
  void RereadMonth() override { Refresh(); }
  void SetNotesShown(bool shown);
  void SetOccasionsShown(bool shown);
  void SetStayOnTop(bool on);

  // The state the drawing and the tests read.
  TCalenYear* Year() const { return year_; }
  int Month() const { return month_; }
  int FirstDayIndex = 0, GridStartIndex = 0, MonthLength = 0, PrevMonthLength = 0;
  int SecondLunarIndex = 0;
  int MarkerSize = 4;
  TCalenSearchInf SearchInf;
  bool IsPicker() const { return picker_; }
  bool Latin() const { return latin_; }
  int MinYear() const { return latin_ ? 1920 : 1300; }
  int MaxYear() const { return latin_ ? 2123 : 1500; }
  // The day index of a cell of the week rows and the cell of an index.
  int CellIndex(int col, int row) const { return GridStartIndex + 7 * (row - 1) + col; }
  // Draws one day cell (rows 1 to 6).
  void DrawDayCell(QPainter* p, int col, int row, const QRect& rect, bool selected);
  // The notes editor of one day (given as a solar day number); true when
  // it ran (the notes lists fill it).
  static std::function<bool(double solarDay)> ShowDayNotesEditor;
  // The calendar print of the window.
  static std::function<void(TCalenderForm* form)> PrintCalendar;

  TToolBar* tb_Calender = nullptr;
  TToolButton *btn_Notes = nullptr, *btn_Occasions = nullptr, *btn_Jump = nullptr, *btn_Today = nullptr,
              *btn_Refresh = nullptr, *btn_Xfer = nullptr, *btn_Print = nullptr, *btn_StayOnTop = nullptr,
              *btn_Home = nullptr;
  TPopupMenu* pm_Jump = nullptr;
  TMenuItem *mi_JumpDate = nullptr, *mi_Search = nullptr, *mi_SearchAgain = nullptr, *mi_SecondLunar = nullptr;
  TEdit* st_Year = nullptr;
  TUpDown* ud_Year = nullptr;
  TComboBox* cb_Month = nullptr;
  TCalenGrid* grd_Calender = nullptr;
  TPanel *pnl_Main = nullptr, *pnl_Occ = nullptr, *pnl_Footer = nullptr, *pnl_Notes = nullptr;
  TLabel *st_Occ = nullptr, *lbl_LunarDate = nullptr, *lbl_ChristianPersianDate = nullptr;
  TButton* btn_EditNotes = nullptr;
  TMemo* memo_Notes = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void build();
  void layoutMonth();
  void showDay();
  void updateMenu();
  void moveBy(int days);
  double firstOfYear() const;
  int yearLength() const;
  void decode(double x, int& y, int& m, int& d) const;
  double encode(int y, int m, int d) const;
  int monthDays(int y, int m) const;
  void sizeGrid();
  bool picker_, latin_;
  TCalenYear* year_ = nullptr;
  int month_ = 0;
  bool settingDate_ = false, settingYear_ = false;
};

// The date picker of date fields (text in the field's calendar in and out);
// true when the user chose a date.
bool ShowCalendarDatePicker(QString& text, bool latin, TControl* anchor, bool showOccasions, bool rangeEnd);
// Where the picker goes under (or above) its anchor on the screen.
QPoint CalendarPickerPlace(const QRect& anchor, const QSize& form, const QRect& screen);
// The calendar command of the main window: one calendar window, a child
// window of the main window; the date fields' picker.
void RegisterCalendarCommands(TParentMainForm* mainForm);
// Shows (creating it when there is none) the calendar window of the main window.
TCalenderForm* ShowCalenderWindow(TParentMainForm* mainForm);
