/*
 * Shows one month of the display calendar in a grid and lets the user move, search, jump, edit
 * notes and choose a date, either as a modal picker or as a child window of the main form. Day
 * records come from the application's year list, and the selected grid cell stands for a day index
 * within the year, 1 being its first day. Moves to another month or year end in GoToDate, which
 * fetches the year, lays out the month, selects the cell and fills the labels. Two flags,
 * settingDate_ and settingYear_, stop the controls from answering changes that GoToDate itself
 * makes.
 */
#include "office/calendar/ui/CalenderForm.h"

#include "client/ui/MessageDlg.h"
#include "office/calendar/ui/CalenDialogs.h"
#include "office/calendar/ui/CalenLists.h"
#include "office/calendar/ui/CalenPrint.h"
#include "controls/ZfdHooks.h"
#include "core/SolarDate.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QScreen>
#include <cmath>

VIVUR_DEFINE_CLASS(TCalenderForm, TForm, nullptr, [](TClassBuilder<TCalenderForm>&) {})

bool TCalenGrid::DrawOwnCell(QPainter* p, int col, int row, const QRect& rect, TGridDrawState state) {
  // Row 0 holds the weekday names and is left to the grid's own drawing; the day rows are painted
  // by the form, which knows the year and the month layout.
  if (row == 0)
    return false;
  form_->DrawDayCell(p, col, row, rect, state & (1u << gdSelected));
  return true;
}

// Takes the solar day number whichever calendar is displayed, and returns true when the day's
// notes have to be read again. While it is unset, EditNotes does nothing.
std::function<bool(double)> TCalenderForm::ShowDayNotesEditor;
// Set by RegisterCalendarCommands. The print button and Ctrl+P test it first, so a form made
// before that registration ignores them.
std::function<void(TCalenderForm*)> TCalenderForm::PrintCalendar;

namespace {

// Compared with the key number the grid's OnKeyDown delivers. The letter keys are looked at only
// in GridKey's Ctrl branch, so a plain F, G or P goes back to the grid.
enum : quint16 {
  kEnter = 13,
  kEsc = 27,
  kCfPageUp = 33,
  kCfPageDown = 34,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kF = 70,
  kG = 71,
  kP = 80,
  kF2 = 113,
  kF3 = 114,
  kF5 = 116,
  kF9 = 120
};

// Null when there is no application object or its list is of another type. GoToDate then leaves
// year_ null, and the methods that test year_ do nothing.
TCalenYearList* yearList() {
  TOrvaCltApp* app = OrvaCltApp();
  return app ? dynamic_cast<TCalenYearList*>(app->CalenYearList) : nullptr;
}

// The constructor stores this answer in latin_, which then decides the meaning of day numbers, the
// month and weekday names and the grid's direction.
bool isLatinDisplay() {
  TOrvaCltApp* app = OrvaCltApp();
  return app && app->IsLatinCalendar();
}

// Month and weekday names must come from the same calendar that encode and decode use, or the
// month box would name other months than the grid shows.
const TFormatSettings& calenFormat(bool latin) { return latin ? FormatSettings() : SolarFormatSettings(); }

// The button is owned by the toolbar's owner, here the form, while the toolbar is just its visual
// parent.
TToolButton* toolButton(TToolBar* bar, const QString& name, const QString& caption, const QString& hint) {
  auto* b = Create<TToolButton>(bar->Owner());
  b->SetName(name);
  b->SetParent(bar);
  b->SetCaption(caption);
  b->SetHint(hint);
  return b;
}

// An empty keys string makes an item without a shortcut, as for the jump to the second lunar date.
TMenuItem* menuItem(TPopupMenu* menu, const QString& name, const QString& caption, const char* keys) {
  auto* item = new TMenuItem(menu->Owner());
  item->SetName(name);
  item->SetCaption(caption);
  if (*keys)
    item->SetShortCut(TextToShortCut(QString::fromLatin1(keys)));
  menu->Items()->Add(item);
  return item;
}

}  // namespace

TCalenderForm::TCalenderForm(TComponent* owner, bool picker) : TForm(owner), picker_(picker), latin_(isLatinDisplay()) {
  // The controls must exist before GoToDate, which writes to the grid, the month box, the year box
  // and the labels. Going to today here also gives year_ its first value.
  build();
  GoToDate(latin_ ? Now() : SolarNow());
}

void TCalenderForm::build() {
  SetName(picker_ ? QStringLiteral("CalenderPicker") : QStringLiteral("CalenderForm"));
  SetCaption(QStringLiteral("تقويم"));
  SetBiDiMode(bdRightToLeft);
  SetKeyPreview(true);
  pnl_Notes = Create<TPanel>(this);
  pnl_Notes->SetParent(this);
  pnl_Notes->SetAlign(alLeft);
  pnl_Notes->SetWidth(180);
  auto* notesTitle = Create<TLabel>(this);
  notesTitle->SetParent(pnl_Notes);
  notesTitle->SetAlign(alTop);
  notesTitle->SetCaption(QStringLiteral("يادداشتها و هشدارها:"));
  btn_EditNotes = Create<TButton>(this);
  btn_EditNotes->SetName(QStringLiteral("btn_EditNotes"));
  btn_EditNotes->SetParent(pnl_Notes);
  btn_EditNotes->SetAlign(alTop);
  btn_EditNotes->SetCaption(QStringLiteral("تدوين"));
  btn_EditNotes->SetHint(QStringLiteral("تدوين يادداشتهاي روز (F9)"));
  btn_EditNotes->OnClick = [this](TObject*) { EditNotes(); };
  memo_Notes = Create<TMemo>(this);
  memo_Notes->SetName(QStringLiteral("memo_Notes"));
  memo_Notes->SetParent(pnl_Notes);
  memo_Notes->SetAlign(alClient);
  memo_Notes->SetReadOnly(true);

  pnl_Main = Create<TPanel>(this);
  pnl_Main->SetParent(this);
  pnl_Main->SetAlign(alClient);
  tb_Calender = Create<TToolBar>(this);
  tb_Calender->SetName(QStringLiteral("tb_Calender"));
  tb_Calender->SetParent(pnl_Main);
  tb_Calender->SetAlign(alTop);
  tb_Calender->SetShowCaptions(true);
  tb_Calender->SetWrapable(true);
  tb_Calender->SetHeight(50);
  btn_Notes = toolButton(tb_Calender, QStringLiteral("btn_Notes"), QStringLiteral("يادداشت"),
                         QStringLiteral("آشكار يا پنهان كردن يادداشتها و هشدارها"));
  btn_Notes->SetStyle(tbsCheck);
  // Down() is read after the click has toggled the check button, so the handler passes on the
  // state wanted now.
  btn_Notes->OnClick = [this](TObject*) { SetNotesShown(btn_Notes->Down()); };
  btn_Occasions = toolButton(tb_Calender, QStringLiteral("btn_Occasions"), QStringLiteral("مناسبت"),
                             QStringLiteral("آشكار يا پنهان كردن مناسبتها"));
  btn_Occasions->SetStyle(tbsCheck);
  btn_Occasions->SetDown(true);
  btn_Occasions->OnClick = [this](TObject*) { SetOccasionsShown(btn_Occasions->Down()); };
  pm_Jump = new TPopupMenu(this);
  mi_JumpDate = menuItem(pm_Jump, QStringLiteral("mi_JumpDate"), QStringLiteral("پرش به تاريخ دلخواه"), "Ctrl+G");
  mi_Search = menuItem(pm_Jump, QStringLiteral("mi_Search"), QStringLiteral("جستجو و پرش"), "Ctrl+F");
  mi_SearchAgain = menuItem(pm_Jump, QStringLiteral("mi_SearchAgain"), QStringLiteral("تكرار آخرين جستجو"), "F3");
  mi_SecondLunar = menuItem(pm_Jump, QStringLiteral("mi_SecondLunar"), QStringLiteral("پرش به دومين تاريخ قمري"), "");
  mi_JumpDate->OnClick = [this](TObject*) { Jump(); };
  mi_Search->OnClick = [this](TObject*) { Search(); };
  mi_SearchAgain->OnClick = [this](TObject*) { RunSearch(true); };
  mi_SecondLunar->OnClick = [this](TObject*) { JumpToSecondLunar(); };
  btn_Jump = toolButton(tb_Calender, QStringLiteral("btn_Jump"), QStringLiteral("پرش"), QStringLiteral("پرش به تاريخ دلخواه (Ctrl+G)"));
  btn_Jump->SetStyle(tbsDropDown);
  btn_Jump->SetDropdownMenu(pm_Jump);
  btn_Jump->OnClick = [this](TObject*) { Jump(); };
  btn_Today = toolButton(tb_Calender, QStringLiteral("btn_Today"), QStringLiteral("امروز"), QStringLiteral("پرش به امروز (F2)"));
  btn_Today->OnClick = [this](TObject*) { GoToDate(latin_ ? Now() : SolarNow()); };
  btn_Refresh = toolButton(tb_Calender, QStringLiteral("btn_Refresh"), QStringLiteral("بازخواني"),
                           QStringLiteral("بازخواني اطلاعات تقويم (F5)"));
  btn_Refresh->OnClick = [this](TObject*) { Refresh(); };
  btn_Xfer = toolButton(tb_Calender, QStringLiteral("btn_Xfer"), QStringLiteral("انتخاب"), QStringLiteral("انتخاب تاريخ (Enter)"));
  btn_Xfer->OnClick = [this](TObject*) { SetModalResult(mrOk); };
  btn_Print = toolButton(tb_Calender, QStringLiteral("btn_Print"), QStringLiteral("چاپ"), QStringLiteral("چاپ تقويم (Ctrl+P)"));
  btn_Print->OnClick = [this](TObject*) {
    if (PrintCalendar)
      PrintCalendar(this);
  };
  btn_StayOnTop = toolButton(tb_Calender, QStringLiteral("btn_StayOnTop"), QStringLiteral("رو"),
                             QStringLiteral("همواره برروي ساير پنجرهها ديده شود"));
  btn_StayOnTop->SetStyle(tbsCheck);
  btn_StayOnTop->OnClick = [this](TObject*) { SetStayOnTop(btn_StayOnTop->Down()); };
  btn_Home = toolButton(tb_Calender, QStringLiteral("btn_Home"), QStringLiteral("اصلي"), QStringLiteral("رجوع به پنجره اصلي سيستم"));
  btn_Home->OnClick = [this](TObject*) {
    if (auto* main = dynamic_cast<TCustomForm*>(Owner()))
      main->SetFocus();
  };
  st_Year = Create<TEdit>(this);
  st_Year->SetName(QStringLiteral("st_Year"));
  st_Year->SetParent(tb_Calender);
  st_Year->SetWidth(50);
  st_Year->SetReadOnly(true);
  st_Year->SetHint(QStringLiteral("تعيين سال"));
  ud_Year = Create<TUpDown>(this);
  ud_Year->SetName(QStringLiteral("ud_Year"));
  ud_Year->SetParent(tb_Calender);
  ud_Year->SetMin(MinYear());
  ud_Year->SetMax(MaxYear());
  ud_Year->SetAssociate(st_Year);
  // GoToDate also sets the position; without the flag that would call YearChanged, and so GoToDate
  // again, from inside GoToDate.
  ud_Year->OnChanging = [this](TObject*) {
    if (!settingYear_)
      YearChanged(ud_Year->Position());
  };
  cb_Month = Create<TComboBox>(this);
  cb_Month->SetName(QStringLiteral("cb_Month"));
  cb_Month->SetParent(tb_Calender);
  cb_Month->SetStyle(csDropDownList);
  cb_Month->SetHint(QStringLiteral("انتخاب ماه"));
  for (const QString& name : calenFormat(latin_).LongMonthNames)
    cb_Month->Items()->Add(name);
  cb_Month->SetItemIndex(0);
  // Items are added in month order, so item index 0 is month 1. The flag skips the change GoToDate
  // makes when it selects the month itself.
  cb_Month->OnChange = [this](TObject*) {
    if (!settingDate_)
      MonthChosen(cb_Month->ItemIndex() + 1);
  };

  pnl_Footer = Create<TPanel>(this);
  pnl_Footer->SetParent(pnl_Main);
  pnl_Footer->SetAlign(alBottom);
  pnl_Footer->SetHeight(24);
  lbl_LunarDate = Create<TLabel>(this);
  lbl_LunarDate->SetName(QStringLiteral("lbl_LunarDate"));
  lbl_LunarDate->SetParent(pnl_Footer);
  lbl_LunarDate->SetAlign(alRight);
  lbl_ChristianPersianDate = Create<TLabel>(this);
  lbl_ChristianPersianDate->SetName(QStringLiteral("lbl_ChristianPersianDate"));
  lbl_ChristianPersianDate->SetParent(pnl_Footer);
  lbl_ChristianPersianDate->SetAlign(alClient);
  lbl_ChristianPersianDate->SetBiDiMode(bdRightToLeft);
  for (TLabel* l : {lbl_LunarDate, lbl_ChristianPersianDate}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  pnl_Occ = Create<TPanel>(this);
  pnl_Occ->SetName(QStringLiteral("pnl_Occ"));
  pnl_Occ->SetParent(pnl_Main);
  pnl_Occ->SetAlign(alBottom);
  pnl_Occ->SetHeight(48);
  st_Occ = Create<TLabel>(this);
  st_Occ->SetName(QStringLiteral("st_Occ"));
  st_Occ->SetParent(pnl_Occ);
  st_Occ->SetAlign(alClient);
  st_Occ->SetWordWrap(true);

  grd_Calender = new TCalenGrid(this, this);
  grd_Calender->AfterConstruction();
  grd_Calender->SetName(QStringLiteral("grd_Calender"));
  grd_Calender->SetParent(pnl_Main);
  grd_Calender->SetAlign(alClient);
  // Seven weekdays by one heading row and six week rows. Six are enough: a 31-day month starting
  // in the last column fills cells 6 to 36, and cell 36 is row 6, column 1.
  grd_Calender->SetColCount(7);
  grd_Calender->SetRowCount(7);
  grd_Calender->SetFixedCols(0);
  grd_Calender->SetFixedRows(1);
  // In the solar display column 0 lies at the right edge. GridKey relies on this when it decides
  // which arrow key leaves the week forwards and which backwards.
  grd_Calender->SetBiDiMode(latin_ ? bdLeftToRight : bdRightToLeft);
  // Column 0 takes the first short day name because layoutMonth puts weekday number 1 in column 0;
  // the two orders have to agree.
  const QStringList& days = calenFormat(latin_).ShortDayNames;
  for (int c = 0; c < 7; ++c)
    grd_Calender->SetCells(c, 0, QStringLiteral("  ") + days.value(c));
  // Decides whether the grid may move to a cell. While GoToDate or CellClicked sets column and row
  // one after the other, the cell in between may lie outside the month, so the flag lets those
  // steps through unchecked.
  grd_Calender->OnSelectCell = [this](TObject*, int col, int row, bool& canSelect) {
    if (settingDate_ || row < 1)
      return;
    const int index = CellIndex(col, row);
    // A cell of a neighbouring month is refused as a selection and turned into a move to that
    // month. The move is queued because it lays out the grid anew and must not run inside the
    // grid's own selection step.
    if (index < FirstDayIndex || index >= FirstDayIndex + MonthLength) {
      canSelect = false;
      QMetaObject::invokeMethod(grd_Calender, [this, col, row] { CellClicked(col, row); }, Qt::QueuedConnection);
      return;
    }
    // showDay reads the grid's column and row, which are still the old ones while the grid is
    // asking, so it waits until the event is over.
    QMetaObject::invokeMethod(grd_Calender, [this] { showDay(); }, Qt::QueuedConnection);
  };
  grd_Calender->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
  // A key that GridKey handled is set to 0 so that the grid does not act on it a second time.
  grd_Calender->OnKeyDown = [this](TObject*, quint16& key, TShiftState shift) {
    if (GridKey(key, shift))
      key = 0;
  };

  // Both uses share the same controls. The picker hides the notes, print, stay-on-top and home
  // controls; the window hides the choose button and is wider by the notes panel.
  if (picker_) {
    pnl_Notes->SetVisible(false);
    btn_Print->SetVisible(false);
    btn_StayOnTop->SetVisible(false);
    btn_Home->SetVisible(false);
    btn_Notes->SetDown(false);
    SetBounds(0, 0, 430, 340);
  } else {
    btn_Xfer->SetVisible(false);
    btn_Notes->SetDown(true);
    SetBounds(0, 0, 430 + pnl_Notes->Width(), 340);
  }
}

void TCalenderForm::resizeEvent(QResizeEvent* e) {
  TForm::resizeEvent(e);
  sizeGrid();
}

// Shares the grid's space among the seven columns and rows, with a floor of 8 pixels. The
// remainder goes to the last column and the heading row: a width of 300 gives 290 / 7 = 41 per
// column, and 41 + 3 + 1 = 45 for the last.
void TCalenderForm::sizeGrid() {
  const int w = grd_Calender->Width(), h = grd_Calender->Height();
  const int colW = std::max(8, (w - 10) / 7), rowH = std::max(8, (h - 8) / 7);
  for (int c = 0; c < 7; ++c)
    grd_Calender->SetColWidths(c, c == 6 ? colW + (w - 10) % 7 + 1 : colW);
  for (int r = 0; r < 7; ++r)
    grd_Calender->SetRowHeights(r, r == 0 ? rowH + (h - 8) % 7 : rowH);
  // Sized from the smaller side of a cell so that a triangle at the top and one at the bottom fit,
  // then held between 2 and 10. Cells of 41 by 12 give min(19, 5) - 2 = 3.
  MarkerSize = std::max(2, std::min((colW - 2) / 2, (rowH - 2) / 2) - 2);
  MarkerSize = std::min(MarkerSize, 10);
}

// ---- dates ----

void TCalenderForm::decode(double x, int& y, int& m, int& d) const {
  if (latin_)
    DecodeDate(x, y, m, d);
  else
    DecodeSolarDate(x, y, m, d);
}

// Day numbers inside the form belong to the display calendar: TDateTime days when latin_ is set,
// solar days otherwise. They must be converted before they leave the form, as SelectedDateTime and
// SelectedSolarDay do.
double TCalenderForm::encode(int y, int m, int d) const { return latin_ ? EncodeDate(y, m, d) : EncodeSolarDate(y, m, d); }

int TCalenderForm::monthDays(int y, int m) const { return latin_ ? DaysInAMonth(y, m) : SolarDaysInMonth(y, m); }

// Dereferences year_, so callers must have a loaded year. A day index i then has the day number
// firstOfYear() + i - 1.
double TCalenderForm::firstOfYear() const { return encode(year_->Year, 1, 1); }

// Returns 0 without a year, which makes range tests against it fail rather than touch a record.
int TCalenderForm::yearLength() const { return year_ ? year_->DaysInYear() : 0; }

int TCalenderForm::SelectedIndex() const { return CellIndex(grd_Calender->Col(), grd_Calender->Row()); }

// Needs a loaded year_. The result is a Christian date value in both displays; a solar day number
// is converted on the way out.
TDateTime TCalenderForm::SelectedDateTime() const {
  const double x = firstOfYear() + SelectedIndex() - 1;
  return latin_ ? x : SolarToDateTime(x);
}

// The counterpart of SelectedDateTime for callers that work in solar days, such as the notes
// editor and the jump dialog.
double TCalenderForm::SelectedSolarDay() const {
  const double x = firstOfYear() + SelectedIndex() - 1;
  return latin_ ? DateTimeToSolar(x) : x;
}

// Converts to the display calendar before cutting off the time of day, since GoToDate expects a
// day number of that calendar.
void TCalenderForm::GoToDateTime(TDateTime date) { GoToDate(latin_ ? std::trunc(date) : std::trunc(DateTimeToSolar(date))); }

void TCalenderForm::GoToSolarDay(double solarDay) { GoToDate(latin_ ? SolarToDateTime(solarDay) : std::trunc(solarDay)); }

// The central move. x is a day number of the display calendar, and a fraction is dropped. When the
// year cannot be had, year_ stays null and the controls keep their earlier contents.
void TCalenderForm::GoToDate(double x) {
  settingDate_ = true;
  int y, m, d;
  decode(std::trunc(x), y, m, d);
  // The second lunar index and the found mark refer to days of the old year, so they end with it.
  // Setting month_ to 0 forces a new layout even when the month number stays the same, because its
  // weekday and first day index may differ between years.
  if (!year_ || year_->Year != y || year_->Latin != latin_) {
    SecondLunarIndex = 0;
    SearchInf.Found = false;
    month_ = 0;
    TCalenYearList* list = yearList();
    // The list owns the year record; the form holds a plain pointer and must not delete it.
    year_ = list ? list->GetYear(y) : nullptr;
  }
  if (!year_) {
    settingDate_ = false;
    return;
  }
  cb_Month->SetItemIndex(m - 1);
  if (m != month_) {
    month_ = m;
    layoutMonth();
  }
  // Counts cells from the first day cell. With FirstDayIndex 32, GridStartIndex 30 and d 15 the
  // cell is 32 + 15 - 30 - 1 = 16, so column 2 and row 3, row 0 being the heading.
  const int cell = FirstDayIndex + d - GridStartIndex - 1;
  grd_Calender->SetCol(cell % 7);
  grd_Calender->SetRow(cell / 7 + 1);
  grd_Calender->viewport()->update();
  // The flag silenced the grid's own call to showDay, so the labels are filled here, once column
  // and row are both final.
  settingDate_ = false;
  showDay();
  updateMenu();
  settingYear_ = true;
  ud_Year->SetPosition(y);
  st_Year->SetText(QString::number(y));
  settingYear_ = false;
}

// Works out the month's place in the year and in the grid, needing year_ and a month_ from 1 to
// 12. GoToDate calls it when the month or the year changes.
void TCalenderForm::layoutMonth() {
  const int y = year_->Year;
  MonthLength = monthDays(y, month_);
  // The length of the month before numbers the leading grey cells and is the step of Page Up;
  // month 1 takes month 12 of the year before.
  PrevMonthLength = month_ == 1 ? monthDays(y - 1, 12) : monthDays(y, month_ - 1);
  FirstDayIndex = 1;
  for (int m = 1; m < month_; ++m)
    FirstDayIndex += monthDays(y, m);
  const double first = encode(y, month_, 1);
  const int w = latin_ ? DayOfWeek(first) : SolarDayOfWeek(first);
  // The day index that falls in the first day cell. For a month starting at index 32 on weekday 3
  // it is 32 - 3 + 1 = 30, which puts day 1 in column 2. In month 1 it can be 0 or negative,
  // meaning days of the year before.
  GridStartIndex = FirstDayIndex - w + 1;
}

// Fills the notes, both date labels and the occasions from the selected cell, so it has to run
// after each change of the selection or of the day's record.
void TCalenderForm::showDay() {
  if (!year_)
    return;
  const int i = SelectedIndex();
  // Keeps the index within the fixed array of 366 records, as Day() does no range check of its
  // own.
  const bool inYear = i >= 1 && i <= TCalenYear::DayCount;
  const TCalenDay* day = inYear ? &year_->Day(i) : nullptr;
  // The notes separate their lines with carriage returns. The replacement works on a copy, so the
  // cached record keeps its own text.
  memo_Notes->SetText(day ? QString(day->Notes).replace(QLatin1Char('\r'), QLatin1Char('\n')) : QString());
  const TDateTime date = SelectedDateTime();
  if (latin_)
    lbl_ChristianPersianDate->SetCaption(FormatSolarDateTime(QStringLiteral("d mmmm yyyy"), DateTimeToSolar(date)));
  else
    // The Christian date in Persian month names, as the home frame writes it.
    lbl_ChristianPersianDate->SetCaption(
        FormatDateTime(QStringLiteral("d mmmm yyyy"), date, ChristianPersianFormatSettings()));
  // A day without a lunar date has month 0; the range test keeps such a day from looking up a
  // month name and clears the label instead.
  if (day && year_->HasLunar && day->LunarMonth >= 1 && day->LunarMonth <= 12)
    lbl_LunarDate->SetCaption(QStringLiteral("%1 %2 %3")
                                  .arg(day->LunarDay)
                                  .arg(LunarMonthNames().value(day->LunarMonth - 1))
                                  .arg(day->LunarYear));
  else
    lbl_LunarDate->SetCaption(QString());
  st_Occ->SetCaption(QStringLiteral("مناسبتها: ") + (day ? day->Occasions : QString()));
}

// Must follow changes to SearchInf.Found and SecondLunarIndex, or the menu would offer a repeat
// that has nothing to go to.
void TCalenderForm::updateMenu() {
  mi_SearchAgain->SetEnabled(SearchInf.Found);
  mi_SecondLunar->SetEnabled(SecondLunarIndex > 0);
}

// ---- moving ----

void TCalenderForm::moveBy(int days) { GoToDate(firstOfYear() + SelectedIndex() - 1 + days); }

// Runs from the event queue, so it works out the index again from the present layout. A day of the
// shown month just moves the selection; another day changes the month.
void TCalenderForm::CellClicked(int col, int row) {
  const int index = CellIndex(col, row);
  if (index >= FirstDayIndex && index < FirstDayIndex + MonthLength) {
    settingDate_ = true;
    grd_Calender->SetCol(col);
    grd_Calender->SetRow(row);
    settingDate_ = false;
    showDay();
    return;
  }
  // Stops at the edges of the supported years: the cells before the first month and after the last
  // one are drawn but lead nowhere.
  if (index < FirstDayIndex && month_ == 1 && year_->Year <= MinYear())
    return;
  if (index >= FirstDayIndex + MonthLength && month_ == 12 && year_->Year >= MaxYear())
    return;
  // The index may lie outside the year: index 0 becomes the last day of the year before, and in a
  // 365-day year index 367 becomes day 2 of the next. GoToDate finds the year from the day number.
  GoToDate(firstOfYear() + index - 1);
}

void TCalenderForm::MonthChosen(int month) {
  if (year_ && month >= 1 && month <= 12)
    GoToDate(encode(year_->Year, month, 1));
}

// Keeps the month and the day of the month where the new year has that day. The day is limited
// twice, first to the present month and then to the same month of the new year.
void TCalenderForm::YearChanged(int year) {
  if (!year_ || year < MinYear() || year > MaxYear())
    return;
  const int index = SelectedIndex();
  int d = index < FirstDayIndex ? 1 : std::min(index - FirstDayIndex + 1, MonthLength);
  d = std::min(d, monthDays(year, month_));  // 30 Esfand, 29 February
  GoToDate(encode(year, month_, d));
}

// Returns true for a key dealt with here and false for one the grid should handle. Moves inside
// the month stay with the grid; this code takes over where an arrow key would leave it.
bool TCalenderForm::GridKey(quint16 key, TShiftState shift) {
  if (!year_)
    return false;
  const bool ctrl = shift & (1u << ssCtrl);
  const int row = grd_Calender->Row(), col = grd_Calender->Col();
  // These stop moves that would leave MinYear() or MaxYear().
  const bool atMin = month_ == 1 && year_->Year <= MinYear(), atMax = month_ == 12 && year_->Year >= MaxYear();
  const int index = SelectedIndex();
  const auto back = [&] {
    if (!(atMin && row == 1))
      moveBy(-1);
  };
  const auto forward = [&] {
    if (!(atMax && index == FirstDayIndex + MonthLength - 1))
      moveBy(1);
  };
  // Steps whole years and shortens the day if needed: 29 February moved to a year without it
  // becomes 28 February.
  const auto year = [&](int step) {
    const int y = year_->Year + step;
    if (y < MinYear() || y > MaxYear())
      return;
    int yy, m, d;
    decode(firstOfYear() + index - 1, yy, m, d);
    GoToDate(encode(y, m, std::min(d, monthDays(y, m))));
  };
  // Ctrl combinations are settled here completely, so Ctrl with an arrow key returns false and
  // does not reach the plain-key switch below.
  if (ctrl) {
    switch (key) {
      case kCfPageUp: year(-1); return true;
      case kCfPageDown: year(1); return true;
      case kF: Search(); return true;
      case kG: Jump(); return true;
      case kP:
        if (btn_Print->Visible() && PrintCalendar)
          PrintCalendar(this);
        return true;
      default: return false;
    }
  }
  switch (key) {
    case kEnter: SetModalResult(mrOk); return true;
    case kEsc:
      if (picker_)
        SetModalResult(mrCancel);
      else
        Close();
      return true;
    // Going back by the length of the month before keeps the day number when that month has it:
    // day 15 less 30 days is day 15 of a 30-day month.
    case kCfPageUp:
      if (!atMin)
        moveBy(-PrevMonthLength);
      return true;
    case kCfPageDown:
      if (!atMax)
        moveBy(MonthLength);
      return true;
    // Only the first week row is handled here; from the other rows the grid moves up by itself.
    case kUp:
      if (row != 1)
        return false;
      if (!atMin)
        moveBy(-7);
      return true;
    case kDown:
      if (row != 6)
        return false;
      if (!atMax)
        moveBy(7);
      return true;
    // The direction depends on the grid: with column 0 at the left, Left in column 0 goes to the
    // day before; in the right-to-left grid, Left in column 6 goes to the day after.
    case kLeft:
      if (latin_ && col == 0)
        back();
      else if (!latin_ && col == 6)
        forward();
      else
        return false;
      return true;
    case kRight:
      if (latin_ && col == 6)
        forward();
      else if (!latin_ && col == 0)
        back();
      else
        return false;
      return true;
    case kF2: btn_Today->Click(); return true;
    case kF3:
      if (SearchInf.Found)
        RunSearch(true);
      return true;
    case kF5: Refresh(); return true;
    case kF9: EditNotes(); return true;
    default: return false;
  }
}

// Looks through the loaded year's occasions or notes, day by day, and goes to the first match.
// With again set it continues an earlier successful search, and does nothing if there was none in
// this year.
void TCalenderForm::RunSearch(bool again) {
  if (!year_ || (again && !SearchInf.Found))
    return;
  const int cursor = SelectedIndex();
  // Scope 0 starts at day 1, scope 1 at the selected day, and scope 2 goes backwards from it. A
  // repeat starts one day further on, or it would find the same day again: from day 100, scope 2
  // goes on with 99.
  int i = SearchInf.Scope == 0 ? (again ? cursor + 1 : 1) : SearchInf.Scope == 1 ? (again ? cursor + 1 : cursor)
                                                                                 : (again ? cursor - 1 : cursor);
  const int step = SearchInf.Scope == 2 ? -1 : 1;
  const QString& s = SearchInf.SearchText;
  for (; i >= 1 && i <= yearLength(); i += step) {
    const QString& text = SearchInf.InOccasions ? year_->Day(i).Occasions : year_->Day(i).Notes;
    bool match = false;
    // Kind 1 wants the whole text equal, kind 2 the beginning, and other kinds the text anywhere.
    // With an empty search text the last two find days that have some text, while kind 1 finds
    // days that have none.
    switch (SearchInf.SearchKind) {
      case 1: match = text == s; break;
      case 2: match = s.isEmpty() ? !text.isEmpty() : text.startsWith(s); break;
      default: match = s.isEmpty() ? !text.isEmpty() : text.contains(s); break;
    }
    if (match) {
      GoToDate(firstOfYear() + i - 1);
      // Set after the move, because GoToDate clears it when it changes the year.
      SearchInf.Found = true;
      updateMenu();
      return;
    }
  }
  ShowMessageDlg(QStringLiteral("عبارت جستجو يافت نشد."), mtInformation, MsgBtn(mbOK));
}

void TCalenderForm::Search() {
  if (!year_)
    return;
  // The dialog starts from the last search, and the settings are stored only on OK, so cancelling
  // leaves the repeat search as it was.
  TCalenSearchDlg* dlg = Create<TCalenSearchDlg>(this, SearchInf);
  const bool ok = dlg->ShowModal() == mrOk;
  if (ok)
    dlg->Store(SearchInf);
  dlg->Free();
  if (ok)
    RunSearch(false);
}

void TCalenderForm::Jump() {
  if (!year_)
    return;
  const int i = SelectedIndex();
  // Zeros are passed as the lunar month and day when the year has no lunar dates.
  const TCalenDay* day = i >= 1 && i <= TCalenYear::DayCount && year_->HasLunar ? &year_->Day(i) : nullptr;
  TCalenJumpDateDlg* dlg = Create<TCalenJumpDateDlg>(this, SelectedSolarDay(), day ? day->LunarMonth : 0,
                                                     day ? day->LunarDay : 0);
  const bool ok = dlg->ShowModal() == mrOk;
  // The answers are copied out before the dialog is freed; the move itself comes after that.
  const int kind = dlg->Kind();
  const double solarDay = dlg->SolarDay;
  const TDateTime christian = dlg->ChristianDate;
  const int month = dlg->LunarMonth, lunarDay = dlg->LunarDay;
  dlg->Free();
  if (!ok)
    return;
  if (kind == 0)
    GoToSolarDay(solarDay);
  else if (kind == 1)
    GoToDateTime(christian);
  else
    JumpToLunar(month, lunarDay);
}

// Goes to the first day in the loaded year with this lunar date; false means the year has none.
// The parameters are month then day, while DayIndexesOfLunar takes day then month.
bool TCalenderForm::JumpToLunar(int month, int day) {
  if (!year_)
    return false;
  const auto [first, second] = year_->DayIndexesOfLunar(day, month);
  if (first < 1)
    return false;
  const double base = firstOfYear();
  GoToDate(base + first - 1);
  // A lunar year is some eleven days shorter than a solar one, so a lunar date can fall twice in a
  // year, for instance on days 3 and 357. The second index is kept only if the form is still in
  // the year it was counted for.
  SecondLunarIndex = year_ && firstOfYear() == base ? second : 0;
  updateMenu();
  return true;
}

void TCalenderForm::JumpToSecondLunar() {
  if (year_ && SecondLunarIndex > 0) {
    // Held in a local and put back afterwards, since GoToDate sets the member to 0 whenever it
    // changes the year.
    const int second = SecondLunarIndex;
    GoToDate(firstOfYear() + second - 1);
    SecondLunarIndex = second;
    updateMenu();
  }
}

void TCalenderForm::Refresh() {
  TCalenYearList* list = yearList();
  if (!year_ || !list)
    return;
  // The pointer is taken anew from the list, since the reload decides which record is current. The
  // month layout depends on dates alone and needs no recalculation.
  year_ = list->ReloadYear(year_->Year);
  grd_Calender->viewport()->update();
  showDay();
}

void TCalenderForm::EditNotes() {
  if (!year_ || !ShowDayNotesEditor)
    return;
  const double day = SelectedSolarDay();
  if (!ShowDayNotesEditor(day))
    return;
  // Reads just this day's notes again; the repaint then updates its marker and showDay its text.
  year_->ReloadDayNotes(day);
  grd_Calender->viewport()->update();
  showDay();
}

void TCalenderForm::SetNotesShown(bool shown) {
  // Without this test a repeated call would change the window's width again although the panel had
  // not changed.
  if (pnl_Notes->Visible() == shown)
    return;
  // The panel is docked at the left, so the window grows to the left by the panel's width and the
  // month grid keeps its size.
  const int w = pnl_Notes->Width();
  if (shown)
    SetBounds(Left() - w, Top(), Width() + w, Height());
  pnl_Notes->SetVisible(shown);
  if (!shown)
    SetBounds(Left(), Top(), Width() - w, Height());
}

// Changes the window's height by the height of the panel so that the grid keeps its own; a call
// that changes nothing returns early.
void TCalenderForm::SetOccasionsShown(bool shown) {
  if (pnl_Occ->Visible() == shown)
    return;
  const int h = pnl_Occ->Height();
  pnl_Occ->SetVisible(shown);
  SetHeight(Height() + (shown ? h : -h));
}

void TCalenderForm::SetStayOnTop(bool on) { SetFormStyle(on ? fsStayOnTop : fsNormal); }

// ---- drawing ----

void TCalenderForm::DrawDayCell(QPainter* p, int col, int row, const QRect& rect, bool selected) {
  if (!year_)
    return;
  // Cells outside the year still get a day number, but no holiday colour or marks, as the loaded
  // year has no record for them.
  const QPalette pal = grd_Calender->palette();
  const int b = CellIndex(col, row);
  const bool inYear = b >= 1 && b <= yearLength();
  QColor back = pal.color(QPalette::Base), text = pal.color(QPalette::Text);
  if (inYear && year_->IsHolidayDay(b))
    back = QColor(249, 210, 191);
  // Selection comes after the holiday colour and replaces it; the marks below then switch to
  // colours that show on the highlight.
  if (selected) {
    back = pal.color(QPalette::Highlight);
    text = pal.color(QPalette::HighlightedText);
  }
  // Gives the day of the month. With FirstDayIndex 32 and a previous month of 31 days, index 30
  // gives 30 - 32 + 1 + 31 = 30, and the first cell after the month gives 1.
  int number = b - FirstDayIndex + 1;
  if (b < FirstDayIndex) {
    number += PrevMonthLength;
    if (!selected)
      text = pal.color(QPalette::Disabled, QPalette::Text);
  } else if (b >= FirstDayIndex + MonthLength) {
    number -= MonthLength;
    if (!selected)
      text = pal.color(QPalette::Disabled, QPalette::Text);
  }
  p->save();
  p->fillRect(rect, back);
  p->setPen(text);
  p->drawText(rect.adjusted(2, 2, -2, -2), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop, QString::number(number));
  if (inYear) {
    const TCalenDay& d = year_->Day(b);
    const int m = MarkerSize;
    // Draws a filled corner triangle; dy is 1 to point down from a top corner and -1 to point up
    // from a bottom one.
    const auto triangle = [&](QPoint corner, int dy, const QColor& c) {
      QPolygon t;
      t << corner << corner + QPoint(m, 0) << corner + QPoint(0, dy * m);
      p->setPen(c);
      p->setBrush(c);
      p->drawPolygon(t);
    };
    if (!d.Occasions.isEmpty())
      triangle(rect.topLeft() + QPoint(1, 1), 1, selected ? QColor(Qt::cyan) : QColor(Qt::blue));
    // One mark stands for the day's notes, and an alert takes precedence over plain notes.
    if (d.NoteKind == 2)
      triangle(rect.bottomLeft() + QPoint(1, -1), -1, selected ? QColor(Qt::magenta) : QColor(Qt::red));
    else if (d.NoteKind == 1)
      triangle(rect.bottomLeft() + QPoint(1, -1), -1, selected ? QColor(Qt::green) : QColor(0, 128, 0));
    if (year_->IsToday(b)) {
      const int a = rect.height() / 3;
      const QColor c = selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Highlight);
      p->setPen(c);
      p->setBrush(c);
      p->drawEllipse(QRect(rect.left() + 9, rect.top() + a, a, a));
    }
  }
  p->restore();
}

// ---- the picker and the window ----

QPoint CalendarPickerPlace(const QRect& anchor, const QSize& form, const QRect& screen) {
  // Prefers the place 3 pixels below the field, then above it, then the middle of the screen's
  // height. For a 340-high form on a 600-high screen starting at 0 and a 20-high field at 300,
  // below ends at 663, above starts at -43, so the top becomes 130.
  int top = anchor.top() + anchor.height() + 3;
  if (top + form.height() > screen.bottom() - 30) {
    top = anchor.top() - form.height() - 3;
    if (top <= 10)
      top = screen.top() + (screen.height() - form.height()) / 2;
  }
  int left = anchor.left();
  if (left + form.width() > screen.right() - 10)
    left = screen.width() - form.width() - 10;
  return {left, top};
}

// Shows the picker modally and writes the chosen date into text only on OK. latin tells the
// calendar of the text, while the form displays the application's calendar; the form's conversion
// methods join the two.
bool ShowCalendarDatePicker(QString& text, bool latin, TControl* anchor, bool showOccasions, bool rangeEnd) {
  TCalenderForm* form = Create<TCalenderForm>(nullptr, true);
  // Frees the form on every return path, after the chosen date has been read from it.
  struct Freer {
    TCalenderForm* f;
    ~Freer() { f->Free(); }
  } freer{form};
  form->btn_Occasions->SetDown(showOccasions);
  // Has to come before the placing below, because hiding the occasions makes the form lower.
  form->SetOccasionsShown(showOccasions);
  if (auto* w = anchor ? dynamic_cast<QWidget*>(anchor) : nullptr) {
    const QRect a(w->mapToGlobal(QPoint(0, 0)), w->size());
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QPoint at = CalendarPickerPlace(a, QSize(form->Width(), form->Height()), screen->geometry());
    form->SetBounds(at.x(), at.y(), form->Width(), form->Height());
  } else {
    form->SetPosition(poMainFormCenter);
  }
  // Used when the text is empty or is not a date. It is a Christian date value, so the solar
  // branch converts it first.
  const TDateTime fallback = GetDefaultDate(latin, rangeEnd);
  if (latin) {
    TDateTime d = 0;
    form->GoToDateTime(TryStrToDate(text.trimmed(), d) ? d : fallback);
  } else {
    double s = 0;
    form->GoToSolarDay(TryStrToSolarDate(text.trimmed(), s) ? s : DateTimeToSolar(fallback));
  }
  if (form->ShowModal() != mrOk)
    return false;
  text = latin ? DateToStr(form->SelectedDateTime()) : SolarDateToStr(form->SelectedSolarDay());
  return true;
}

// Keeps one calendar window for each main form: an existing one is shown again, otherwise a new
// one is made. A cast that fails sets form back to null, so after a loop without a match it is
// null.
TCalenderForm* ShowCalenderWindow(TParentMainForm* mainForm) {
  TCalenderForm* form = nullptr;
  for (TCustomForm* f : mainForm->ChildForms)
    if ((form = dynamic_cast<TCalenderForm*>(f)))
      break;
  if (!form) {
    form = Create<TCalenderForm>(mainForm, false);
    // Closed, the window goes and the main window forgets it.
    form->OnClose = [mainForm, form](TObject*, TCloseAction& action) {
      action = caFree;
      mainForm->RemoveChildForm(form);
    };
    mainForm->AddChildForm(form);
  }
  mainForm->ShowChildForm(form);
  return form;
}

// Ties the calendar to the main form's menu item and tool button, to the date fields' picker and
// to printing. The commands keep the mainForm pointer, so it must outlive them.
void RegisterCalendarCommands(TParentMainForm* mainForm) {
  for (const char* name : {"mi_Calender", "btn_Calender"})
    RegisterMainCommand(QString::fromLatin1(name), [mainForm] { ShowCalenderWindow(mainForm); });
  SetShowCalendarHook(ShowCalendarDatePicker);
  RegisterCalenListCommands(mainForm);
  TCalenderForm::PrintCalendar = PrintCalendarBody;
}
