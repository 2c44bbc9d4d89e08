// The calendar's prints: the calendar body (one row per day of a date
// range, filled on the client from the calendar's years) with its dialog,
// and the dialogs of the notes and occasions lists, whose choices become
// the WHERE text of the list's print.
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

class TCalenYearList;
class TCalenderForm;
class TCheckBox;
class TTabSheet;
class TZfdDateEdit;

inline constexpr char SCalenBodyDatesError[] =
    "هر دو تاريخ شروع و خاتمه بايد وارد شوند. همچنين تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SCalenNotesDatesError[] = "تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SCalenNotesNoUsers[] = "هيچيك از انواع ارتباط يادداشتها با كاربران انتخاب نشدهاند.";
inline constexpr char SCalenNotesNoKinds[] = "هيچيك ار انواع يا اولويتها انتخاب نشدهاند.";
inline constexpr char SCalenOccNoTypes[] = "هيچيك از انواع مناسبتهاي تقويم انتخاب نشدهاند.";

// The calendar body: facility 5 is required to make it.
class TCalBodyPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TCalBodyPrnTmpl)
 public:
  explicit TCalBodyPrnTmpl(TComponent* owner);

  // The range as dates; weekly pages never with only days with notes.
  void SetBodyOptions(bool onlyDaysWithNotes, bool weeklyPages, TDateTime lastDate, TDateTime firstDate);
  bool OnlyDaysWithNotes() const { return onlyNotes_; }
  bool WeeklyPages() const { return weekly_; }
  TDateTime FirstDate() const { return first_; }
  TDateTime LastDate() const { return last_; }
  // The years come from this list (none: the application's).
  TCalenYearList* Years = nullptr;

  // Data from the client: filled when the report is prepared, for a
  // background print too.
  void PrepareTheReport(bool background) override;
  void OpenData(bool inThread) override;
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;

 private:
  void fill();
  bool onlyNotes_ = false, weekly_ = false;
  TDateTime first_ = 0, last_ = 0;
};

class TCalBodyPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCalBodyPrnDlg)
 public:
  explicit TCalBodyPrnDlg(TComponent* owner);
  void AfterConstruction() override;
  // The calling window's displayed year (or the display calendar's
  // current one) from its first to its last day.
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

  TTabSheet* ts_Conditions = nullptr;
  TZfdDateEdit *edt_From = nullptr, *edt_To = nullptr;
  TCheckBox *cb_OnlyDaysWithNotesZrd = nullptr, *cb_Weekly = nullptr;
};

class TCalNotesPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCalNotesPrnDlg)
 public:
  explicit TCalNotesPrnDlg(TComponent* owner);
  void AfterConstruction() override;
  // Both dates are the notes list's day (empty for the list of all notes).
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  // The WHERE text of the choices (after CheckSetup).
  QString WhereText() const;

  TTabSheet* ts_Conditions = nullptr;
  TCheckBox *cb_SingleUser = nullptr, *cb_AllUsers = nullptr;
  TZfdDateEdit *edt_From = nullptr, *edt_To = nullptr;
  TCheckBox *cb_0 = nullptr, *cb_1 = nullptr, *cb_2 = nullptr, *cb_3 = nullptr, *cb_4 = nullptr;
};

class TCalOccPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCalOccPrnDlg)
 public:
  explicit TCalOccPrnDlg(TComponent* owner);
  void AfterConstruction() override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  QString WhereText() const;

  TTabSheet* ts_Conditions = nullptr;
  TCheckBox *cb_Solar = nullptr, *cb_Christian = nullptr, *cb_Lunar = nullptr, *cb_Holiday = nullptr;
};

// The calendar window's print (btn_Print, Ctrl+P).
void PrintCalendarBody(TCalenderForm* form);
