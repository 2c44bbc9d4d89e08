// The calendar window and the date picker, offscreen, over the calendar's
// years read from a real server module.
#include "office/calendar/ui/CalenderForm.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdHooks.h"
#include "office/calendar/ui/CalenDialogs.h"
#include "office/calendar/ui/tests/CalenFixture.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/MainCommands.h"

#include <QDir>

namespace {

enum : quint16 { kPageUp = 33, kPageDown = 34, kLeft = 37, kRight = 39 };
constexpr TShiftState kCtrl = 1u << ssCtrl;

class CalenderFormTest : public CalenYearsTest {
 protected:
  void TearDown() override {
    if (form)
      form->Free();
    TCalenderForm::ShowDayNotesEditor = {};
    TCalenderForm::PrintCalendar = {};
    CalenYearsTest::TearDown();
  }
  TCalenderForm* open(bool picker = false) {
    form = Create<TCalenderForm>(nullptr, picker);
    form->Show();
    return form;
  }
  QString selected() const { return SolarDateToStr(form->SelectedSolarDay()); }
  TCalenderForm* form = nullptr;
};

}  // namespace

// Month layouts, the neighbouring months' cells, the keys and the spinner
// within their limits, in the solar display.
TEST_P(CalenderFormTest, MonthsKeysAndLimits) {
  open();
  const struct {
    int y, m;
    int first, gridStart, length, prevLength;
  } months[] = {
      {1403, 10, 277, 277, 30, 30},  // 1 Dey 1403 is a Saturday: row 1, column 0
      {1403, 11, 307, 305, 30, 30},  // 1 Bahman is a Monday: two grey days of Dey
      {1403, 12, 337, 333, 30, 30},  // Esfand of a leap year
      {1402, 12, 337, 334, 29, 30},
      {1403, 1, 1, -3, 31, 29},      // the previous year's Esfand before it
  };
  for (const auto& c : months) {
    form->GoToSolarDay(EncodeSolarDate(c.y, c.m, 1));
    EXPECT_EQ(form->FirstDayIndex, c.first) << c.y << "/" << c.m;
    EXPECT_EQ(form->GridStartIndex, c.gridStart) << c.y << "/" << c.m;
    EXPECT_EQ(form->MonthLength, c.length) << c.y << "/" << c.m;
    EXPECT_EQ(form->PrevMonthLength, c.prevLength) << c.y << "/" << c.m;
    EXPECT_EQ(form->SelectedIndex(), c.first);
  }
  // The cell after 30 Esfand 1403 is 1 Farvardin 1404.
  form->GoToSolarDay(EncodeSolarDate(1403, 12, 30));
  const int cell = 367 - form->GridStartIndex;
  form->CellClicked(cell % 7, cell / 7 + 1);
  EXPECT_EQ(selected(), QStringLiteral("1404/01/01"));

  const struct {
    const char* from;
    quint16 key;
    TShiftState shift;
    const char* to;
  } keys[] = {
      {"1403/02/10", kPageUp, 0, "1403/01/10"},         {"1403/02/10", kPageDown, 0, "1403/03/10"},
      {"1403/01/04", kRight, 0, "1403/01/03"},          {"1403/01/03", kLeft, 0, "1403/01/04"},
      {"1403/10/01", kRight, 0, "1403/09/30"},          {"1403/01/05", kLeft, 0, "1403/01/05"},  // the grid's own move
      {"1403/12/30", kPageDown, kCtrl, "1404/12/29"},
      {"1500/06/01", kPageDown, kCtrl, "1500/06/01"},   {"1300/06/01", kPageUp, kCtrl, "1300/06/01"},
      {"1300/01/05", kPageUp, 0, "1300/01/05"},         {"1500/12/05", kPageDown, 0, "1500/12/05"},
  };
  for (const auto& k : keys) {
    double s = 0;
    ASSERT_TRUE(TryStrToSolarDate(QString::fromLatin1(k.from), s));
    form->GoToSolarDay(s);
    form->GridKey(k.key, k.shift);
    EXPECT_EQ(selected(), QString::fromLatin1(k.to)) << k.from << " key " << k.key;
  }
  // The spinner keeps the day where the new year has it.
  form->GoToSolarDay(EncodeSolarDate(1403, 12, 30));
  form->YearChanged(1404);
  EXPECT_EQ(selected(), QStringLiteral("1404/12/29"));
}

// The search walks the displayed year; a backward repeat from day 1 finds
// nothing and says so. A lunar date of two days jumps to the first, then
// the second; a new year forgets the second.
TEST_P(CalenderFormTest, SearchAndLunarJumps) {
  occasion(0, 5, 2, false, "دومين روز");
  occasion(0, 9, 2, false, "روز نهم");
  lunarRow(1403, 1445, 1, 3, 30);  // 1 Farvardin 1403 as 4 Muharram
  open();
  form->GoToSolarDay(EncodeSolarDate(1403, 6, 1));
  form->SearchInf = TCalenSearchInf{false, 0, true, 0, QStringLiteral("روز")};
  form->RunSearch(false);
  EXPECT_EQ(selected(), QStringLiteral("1403/02/05"));
  EXPECT_TRUE(form->SearchInf.Found);
  EXPECT_TRUE(form->mi_SearchAgain->Enabled());
  form->RunSearch(true);
  EXPECT_EQ(selected(), QStringLiteral("1403/02/09"));
  form->SearchInf.SearchKind = 1;  // equals
  form->SearchInf.SearchText = QStringLiteral("روز نهم");
  form->GoToSolarDay(EncodeSolarDate(1403, 1, 1));
  form->SearchInf.Found = true;
  form->RunSearch(true);
  EXPECT_EQ(selected(), QStringLiteral("1403/02/09"));
  form->SearchInf.Scope = 2;
  form->GoToSolarDay(EncodeSolarDate(1403, 1, 1));
  form->SearchInf.Found = true;
  {
    ModalScript script;
    script.ThenMessage();
    form->RunSearch(true);
    EXPECT_EQ(script.Messages, QStringList{QStringLiteral("عبارت جستجو يافت نشد.")});
  }
  EXPECT_EQ(selected(), QStringLiteral("1403/01/01"));

  // 10 Muharram: day 7 of 1403 and again 354 days later.
  ASSERT_TRUE(form->JumpToLunar(1, 10));
  EXPECT_EQ(form->SelectedIndex(), 7);
  EXPECT_EQ(form->SecondLunarIndex, 361);
  EXPECT_TRUE(form->mi_SecondLunar->Enabled());
  form->JumpToSecondLunar();
  EXPECT_EQ(form->SelectedIndex(), 361);
  EXPECT_FALSE(form->JumpToLunar(1, 31)) << "no such lunar day";
  form->GoToSolarDay(EncodeSolarDate(1404, 1, 1));
  EXPECT_FALSE(form->mi_SecondLunar->Enabled());
}

// The jump dialog keeps a wrong entry open with its message; the search
// dialog fills the search record.
TEST_P(CalenderFormTest, JumpAndSearchDialogs) {
  lunarRow(1403, 1445, 1, 3, 30);
  occasion(0, 5, 2, false, "دومين روز");
  open();
  form->GoToSolarDay(EncodeSolarDate(1403, 1, 1));
  {
    ModalScript script;
    script.Then([](QWidget* w) {
      auto* dlg = dynamic_cast<TCalenJumpDateDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->edt_SolarDate->GetText(), QStringLiteral("1403/01/01"));
      EXPECT_EQ(dlg->edt_LunarDay->GetAsInteger(), 4);
      dlg->rg_DateKind->SetItemIndex(2);
      dlg->cb_LunarMonth->SetItemIndex(0);
      dlg->edt_LunarDay->SetAsInteger(31);
      dlg->btn_Ok->Click();
    });
    script.ThenMessage();
    script.Then([](QWidget* w) {
      auto* dlg = dynamic_cast<TCalenJumpDateDlg*>(w);
      ASSERT_NE(dlg, nullptr) << "the dialog stays open";
      dlg->edt_LunarDay->SetAsInteger(10);
      dlg->btn_Ok->Click();
    });
    form->GridKey(71, kCtrl);  // Ctrl+G
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Messages, QStringList{t("روز قمري بايد بين 1 و 30 باشد.")});
  }
  EXPECT_EQ(form->SelectedIndex(), 7);
  EXPECT_EQ(form->SecondLunarIndex, 361);
  {
    ModalScript script;
    script.Then([](QWidget* w) {
      auto* dlg = dynamic_cast<TCalenJumpDateDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      dlg->edt_SolarDate->SetText(QStringLiteral("1403/13/01"));
      dlg->btn_Ok->Click();
    });
    script.ThenMessage();
    script.Then([](QWidget* w) {
      auto* dlg = dynamic_cast<TCalenJumpDateDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      dlg->edt_SolarDate->SetText(QStringLiteral("1403/07/15"));
      dlg->btn_Ok->Click();
    });
    form->Jump();
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(selected(), QStringLiteral("1403/07/15"));
  {
    ModalScript script;
    script.Then([](QWidget* w) {
      auto* dlg = dynamic_cast<TCalenSearchDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      dlg->cb_OccNoteZrd->SetItemIndex(1);
      dlg->edt_SearchStr->SetText(t("دومين"));
      dlg->rg_SearchKind->SetItemIndex(2);
      dlg->btn_Ok->Click();
    });
    form->GridKey(70, kCtrl);  // Ctrl+F
  }
  EXPECT_EQ(selected(), QStringLiteral("1403/02/05"));
  EXPECT_TRUE(form->SearchInf.InOccasions);
  EXPECT_EQ(form->SearchInf.SearchKind, 2);
}

// Esfand 1403 right to left with its markers and holiday colour, and a
// Christian month left to right.
TEST_P(CalenderFormTest, DrawnMonths) {
  occasion(0, 29, 12, true, "ملي شدن صنعت نفت");
  note(1403, 12, 10, me, 0, "يادداشت");
  note(1403, 12, 12, me, 2, "هشدار");
  list->Today = [] { return solar(1403, 12, 20); };
  open();
  form->resize(560, 360);
  form->GoToSolarDay(EncodeSolarDate(1403, 12, 29));
  QCoreApplication::processEvents();
  EXPECT_EQ(form->grd_Calender->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(form->st_Occ->Caption(), t("مناسبتها: ملي شدن صنعت نفت - تعطيل"));
  // The Christian line is Persian too: 29 Esfand 1403 is 19 March 2025.
  EXPECT_EQ(form->lbl_ChristianPersianDate->Caption(), t("19 مارس 2025"));
  const QImage shot = GrabControl(form->grd_Calender);
  SaveScreenshot(form, shotPath(QStringLiteral("CalenderEsfand1403")));
  // The holiday colour fills the cell of 10 Esfand's Friday.
  const int friday = SolarDayOfYear(EncodeSolarDate(1403, 12, 3)) - form->GridStartIndex;  // 3 Esfand is a Friday
  const QRect cell = form->grd_Calender->visualRect(form->grd_Calender->model()->index(friday / 7 + 1, friday % 7));
  EXPECT_EQ(shot.pixelColor(cell.center() + form->grd_Calender->viewport()->pos()), QColor(249, 210, 191));
  form->Free();
  form = nullptr;

  cal->Latin = true;
  list->Clear();
  open();
  form->resize(560, 360);
  form->GoToDateTime(EncodeDate(2024, 12, 25));
  QCoreApplication::processEvents();
  EXPECT_EQ(form->grd_Calender->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(form->lbl_ChristianPersianDate->Caption(), FormatSolarDateTime(QStringLiteral("d mmmm yyyy"), EncodeSolarDate(1403, 10, 5)));
  SaveScreenshot(form, shotPath(QStringLiteral("CalenderDecember2024")));
  // Left to right the keys turn: Left on a Sunday goes a day back.
  const struct {
    TDateTime from;
    quint16 key;
    TShiftState shift;
    TDateTime to;
  } keys[] = {
      {EncodeDate(2024, 12, 22), kLeft, 0, EncodeDate(2024, 12, 21)},
      {EncodeDate(2024, 12, 21), kRight, 0, EncodeDate(2024, 12, 22)},
      {EncodeDate(2024, 2, 29), kPageUp, kCtrl, EncodeDate(2023, 2, 28)},
      {EncodeDate(2123, 12, 10), kPageDown, 0, EncodeDate(2123, 12, 10)},  // the spinner's last month
      {EncodeDate(2123, 5, 10), kPageDown, kCtrl, EncodeDate(2123, 5, 10)},
      {EncodeDate(1920, 1, 10), kPageUp, 0, EncodeDate(1920, 1, 10)},
  };
  for (const auto& k : keys) {
    form->GoToDateTime(k.from);
    form->GridKey(k.key, k.shift);
    EXPECT_EQ(form->SelectedDateTime(), k.to) << DateToStr(k.from).toStdString();
  }
}

// The picker from a date edit: it opens under the edit on the field's date
// and gives back the date chosen.
TEST_P(CalenderFormTest, PickerFromADateEdit) {
  RegisterCalendarCommands(nullptr);
  auto* host = Create<TForm>(nullptr);
  auto* edit = Create<TEdit>(host);
  edit->SetParent(host);
  host->Show();
  QString text = QStringLiteral("1403/05/10");
  {
    ModalScript script;
    QString opened;
    QPoint at, under;
    script.Then([&](QWidget* w) {
      auto* picker = dynamic_cast<TCalenderForm*>(w);
      ASSERT_NE(picker, nullptr);
      opened = SolarDateToStr(picker->SelectedSolarDay());
      at = picker->pos();
      under = edit->mapToGlobal(QPoint(0, edit->height() + 3));
      picker->GridKey(kPageUp, 0);  // the same day a month back
      picker->GridKey(13, 0);
    });
    EXPECT_TRUE(ShowCalendarFor(text, false, edit, true, false));
    EXPECT_EQ(opened, QStringLiteral("1403/05/10"));
    EXPECT_EQ(at.y(), under.y()) << "under the edit";
    EXPECT_EQ(text, QStringLiteral("1403/04/10"));
  }
  // Cancelled, the text stays.
  ModalScript cancel;
  cancel.Then([](QWidget* w) {
    if (auto* picker = dynamic_cast<TCalenderForm*>(w))
      picker->GridKey(27, 0);
  });
  EXPECT_FALSE(ShowCalendarFor(text, false, edit, true, false));
  EXPECT_EQ(text, QStringLiteral("1403/04/10"));
  host->Free();
  SetShowCalendarHook({});
}

// Ctrl+F10's command: one calendar window, a child window of the main
// window, freed when closed and at logout.
TEST_P(CalenderFormTest, OneChildWindow) {
  struct Main : TParentMainForm {
    explicit Main(TComponent* owner) : TParentMainForm(owner) { NoAppUtils = true; }
  };
  auto* main = Create<Main>(nullptr);
  RegisterCalendarCommands(main);
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_Calender"));
  ASSERT_NE(command, nullptr);
  (*command)();
  (*FindMainCommand(QStringLiteral("btn_Calender")))();
  ASSERT_EQ(main->ChildForms.size(), 1u);
  QPointer<QWidget> window = dynamic_cast<TCalenderForm*>(main->ChildForms[0]);
  ASSERT_TRUE(window);
  EXPECT_FALSE(dynamic_cast<TCalenderForm*>(window.data())->IsPicker());
  dynamic_cast<TCalenderForm*>(window.data())->GridKey(27, 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window) << "Esc closes and frees the window";
  EXPECT_TRUE(main->ChildForms.empty());
  (*command)();
  window = main->ChildForms.empty() ? nullptr : dynamic_cast<TCalenderForm*>(main->ChildForms[0]);
  ASSERT_TRUE(window);
  main->CloseForms();
  EXPECT_FALSE(window);
  EXPECT_TRUE(main->ChildForms.empty());
  for (const char* name : {"mi_Calender", "btn_Calender", "mi_CalenOcc", "mi_CalenNotes", "mi_CalenLunar"})
    UnregisterMainCommand(QString::fromLatin1(name));
  SetShowCalendarHook({});
  main->Free();
}

TEST(CalenderPicker, Placement) {
  const QRect screen(0, 0, 1000, 800);
  const QSize form(400, 300);
  const struct {
    QRect anchor;
    QPoint at;
  } cases[] = {
      {{100, 100, 120, 20}, {100, 123}},   // under the anchor
      {{100, 600, 120, 20}, {100, 297}},   // above it near the bottom
      {{100, 290, 120, 300}, {100, 250}},  // neither: centred
      {{700, 100, 120, 20}, {590, 123}},   // moved left of the screen's edge
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalendarPickerPlace(c.anchor, form, screen), c.at) << c.anchor.x() << "," << c.anchor.y();
}

VIVUR_CLTAPP_ROADS(CalenderFormTest);
