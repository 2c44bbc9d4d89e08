// The lists the calendar's years are read from: the notes and alerts (all
// of them, or one day's as the calendar window's modal editor), the
// recurring occasions and the lunar-year definitions. Each is a master list
// frame over its data definition; a designed form replaces the built-in
// grid.
//
//   ShowCalenNotesFrame(mainForm, mainForm->MainFrame, 21);   // floating
//   ShowDayNotesEditor(EncodeSolarDate(1403, 1, 1));           // modal
#pragma once

#include "client/ui/OrvaCltApp.h"
#include "ui/framework/MasterCDSFrame.h"

class TParentMainForm;
class TZfdDBGrid;

// The application object the calendar's lists and prints work for; an
// error without one.
TOrvaCltApp& CalenApp();

inline constexpr char SCalenNotesAllTitle[] = "فهرست كليه يادداشتها و هشدارها";
inline constexpr char SCalenNotesDayTitle[] = "يادداشتها و هشدارهاي %s";
inline constexpr char SDeleteNoteQuestion[] = "تاييد حذف يادداشت تحت مكاننما";
inline constexpr char SDeleteOccasionQuestion[] = "تاييد حذف مناسبت تحت مكاننما";
inline constexpr char SDeleteLunarQuestion[] = "تاييد حذف تعاريف سال قمري تحت مكاننما";
inline constexpr char SLunarPrintCaption[] = "چاپ تعاريف سالهاي قمري";

// The calendar lists' common behaviour: the built-in grid of the listed
// fields, the Insert key, the delete question and the float/dock and home
// buttons hidden without a main window.
class TCalenListFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCalenListFrame)
 public:
  TCalenListFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, TDataDef* dataDef, int ddId,
                  int zfdNum, QStringList gridFields, const char* deleteQuestion);
  void AfterConstruction() override;
  void DoCreate() override;
  void SetFloatButtons(bool floating) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  TZfdDBGrid* dbg_List = nullptr;

 protected:
  // Disables every control and grid column of a field (designed ones too).
  void disableFieldControls(const QString& field);
  // A plain list print of the given kind and column set, after the rights.
  TPrnTemplate* listTemplate(int kind, int mdNum, std::initializer_list<int> rights);
  // Fields read besides the grid's (a designed form may show fewer).
  QStringList usedFields_;

 private:
  int ddId_;
  QStringList gridFields_;
  const char* deleteQuestion_;
};

class TCalNotesFrame : public TCalenListFrame, public ICalenNotesFrame {
  VIVUR_CLASS(TCalNotesFrame)
 public:
  // day: a solar day number, 0 for the list of all notes.
  TCalNotesFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, double day);
  void AfterConstruction() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  QString NotesStatusText() const override;

  double Day() const { return day_; }
  // Another day (first, previous, next, last of the year): filtered and read again.
  void SetDay(double day);
  // The WHERE text of the list: the user's own notes and those for all
  // users, of the day when there is one.
  QString WhereText() const;

  TToolButton *sep_Days = nullptr, *btn_FirstDay = nullptr, *btn_PrevDay = nullptr, *btn_NextDay = nullptr,
              *btn_LastDay = nullptr;

 private:
  void requireOwnOrAll();
  void afterInsert();
  double day_;
};

class TCalOccListFrame : public TCalenListFrame {
  VIVUR_CLASS(TCalOccListFrame)
 public:
  TCalOccListFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex);
  void DoCreate() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
};

class TCalLunarFrame : public TCalenListFrame {
  VIVUR_CLASS(TCalLunarFrame)
 public:
  TCalLunarFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex);
  // Cancels the edit of the current row only.
  bool CancelUpdates(bool noAsk) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
};

// The show routines of the main window's view menu (facilities 1, 3, 4):
// the list floating in its own window. Without a main window the
// float/dock and home buttons are hidden.
TCalNotesFrame* ShowCalenNotesFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex);
TCalOccListFrame* ShowCalOccListFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex);
TCalLunarFrame* ShowCalLunarFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex);
// The notes of one solar day, modal (facility 1); true when it was shown.
bool ShowDayNotesEditor(double solarDay);
// The three menu items of the main window: an open list is activated
// instead of a second one.
void RegisterCalenListCommands(TParentMainForm* mainForm);
// The main window's definition dialogs of the calendar: the print
// templates and column sets of the calendar body (kind 1), and those and
// the form definitions of its three lists (2 occasions, 3 lunar years,
// 4 notes).
void RegisterCalenDefKinds();
