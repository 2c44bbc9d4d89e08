// The wage events on a fresh system, in local mode and over the server:
// after the login the user adds an event kind in the event kinds' list, a
// unit and a person in the personnel worksheet; the kind then stands in the
// event menus. Its item under the events of one person opens, on the
// worksheet's person, the screen where the user types an event's date; the
// event comes back numbered and prints on the column set the new kind got
// from the shipped one. Its item under the events worksheet opens the events
// dialog (titled in Persian, the kind shown by its code and name) and,
// confirmed, the worksheet; the item under the events list opens the list
// the same way; both show the event and print it likewise. Its item under
// the events' aggregated report opens the report's dialog on the form the
// new kind got from the shipped one, and the report shows the event's group
// and prints it on the kind's copy of the shipped column set; its item
// under the events report of organisation units opens, for the unit typed,
// the unit over the person's event on the kind's copy of the shipped form.
#include "app/tests/road/PayrollRoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/reports/ui/WMstOURepCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixTransesCDSFrame.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainForm.h"

namespace {

class PayrollEventsRoadTest : public road::TPayrollRoadTest {
 protected:
  // Over the server the road's books are its own: its unit, person and
  // event meet no other road's lists, and leave the shared system fresh.
  bool OwnServerSystem() const override { return true; }
  // Opens the kind's screen of the menu kind through its dialog, confirmed
  // as it stands; the dialog's title and kind caption.
  void openThroughDialog(int menuKind, const QString& kind, QString& title, QString& kindCaption) {
    TMenuItem* item = kindItem(menuKind, kind);
    ASSERT_NE(item, nullptr) << "the event menu has no item for the kind";
    Answer([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TWTransListDlg*>(form);
      ASSERT_NE(dlg, nullptr) << "not the events dialog";
      title = dlg->Caption();
      kindCaption = dlg->TransFrame->msg_TransKind->Caption();
      // Enter presses the dialog's default button, OK.
      Press(Qt::Key_Return);
    });
    item->Click();
    Settle();
  }
  // The print of the screen, with no setting naming a column set, on the
  // kind's copy of the shipped one: the person and the captions of the
  // event's columns.
  void printsTheEvent(TChildFrame* screen, const QString& file, const QString& surname) {
    const QString printed = PrintedText(file, [&] {
      EXPECT_TRUE(ClickButton(screen, QStringLiteral("btn_Print"))) << "the screen has no print button";
    });
    if (printed.isNull())
      return;
    const QString text = SameLetters(printed);
    for (const QString& shown : {surname, QString::fromUtf8("تاريخ رخداد"), QString::fromUtf8("شماره رخداد")})
      EXPECT_TRUE(text.contains(SameLetters(shown))) << shown.toStdString() << "\n" << text.toStdString();
  }
};

TEST_P(PayrollEventsRoadTest, AnEventKindsWorksheetAndListOpenFromTheEventMenus) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString kind = QString::fromUtf8("مرخصي استحقاقي");
  ROAD_STEP("event kinds: a new kind");
  Choose(QStringLiteral("mi_WTransKinds"));
  auto* kinds = Screen<TWTransKindsCDSFrame>("TWTransKindsCDSFrame");
  ASSERT_NE(kinds, nullptr) << "the event kinds did not open";
  const QStringList row = AddByDialog(kinds->dbg_List, "trk_Name", kind);
  ASSERT_FALSE(row.isEmpty()) << "the kind typed is not in the list";

  const QString unitName = QString::fromUtf8("اداره مركزي");
  ROAD_STEP("unit tree: the unit the person works in");
  ASSERT_NO_FATAL_FAILURE(addUnit(unitName));

  const QString surname = QString::fromUtf8("رضايي");
  ROAD_STEP("personnel worksheet: a person typed in the grid");
  TWFixInfCDSFrame* sheet = openPersonnelForTyping();
  ASSERT_NE(sheet, nullptr);
  Focus(sheet->dbg_List);
  Press(Qt::Key_Insert);
  typeInCell(sheet->dbg_List, "fi_Surname", surname);
  typeInCell(sheet->dbg_List, "fi_Name", QString::fromUtf8("مريم"));
  typeInCell(sheet->dbg_List, "fi_OrgUnitCode", QStringLiteral("01"));
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  ASSERT_FALSE(RowShowing(sheet->dbg_List, surname).isEmpty()) << "the person typed is not in the worksheet";

  // From the worksheet, its current person's events of the kind.
  ROAD_STEP("the person's events from the event menu");
  Focus(sheet->dbg_List);
  TWFixTransesCDSFrame* events = openPersonEvents(kind);
  ASSERT_NE(events, nullptr);
  EXPECT_FALSE(RowShowing(ShownGrid(events), surname).isEmpty()) << "the screen does not start on the person";

  ROAD_STEP("the person's events: a new event's date typed in its dialog");
  const QString date = SolarDateToStr(DateTimeToSolar(Date()));
  ASSERT_TRUE(typeNewEvent(events, date, QStringLiteral("TWFixTransDlgFrame")))
      << "Shift+Enter opened no dialog for the event";
  Focus(events->dbg_Events);
  Press(Qt::Key_F5);
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  const QStringList event = RowShowing(events->dbg_Events, date);
  ASSERT_FALSE(event.isEmpty()) << "the event typed is not in the screen";
  EXPECT_TRUE(event.contains(QStringLiteral("1"))) << event.join(' ').toStdString();
  Shot(QStringLiteral("TWFixTransesCDSFrame"));
  ROAD_STEP("the person's events: printed");
  printsTheEvent(events, QStringLiteral("person-events.pdf"), surname);

  ROAD_STEP("the kind's events worksheet from the event menu");
  QString title, kindCaption;
  openThroughDialog(wmkWorksheet, kind, title, kindCaption);
  EXPECT_EQ(title, QString::fromUtf8(SWTransWorksheetTitle));
  EXPECT_TRUE(kindCaption.startsWith(QStringLiteral("(1) "))) << kindCaption.toStdString();
  auto* worksheet = Screen<TWTransListCDSFrame>("TWTransListCDSFrame");
  ASSERT_NE(worksheet, nullptr) << "the worksheet did not open";
  EXPECT_FALSE(worksheet->ListMode());
  EXPECT_TRUE(worksheet->btn_Insert->Visible());
  EXPECT_FALSE(RowShowing(ShownGrid(worksheet), date).isEmpty()) << "the worksheet does not show the event";
  ROAD_STEP("the kind's events worksheet: printed");
  printsTheEvent(worksheet, QStringLiteral("worksheet.pdf"), surname);

  ROAD_STEP("the kind's events list from the event menu");
  openThroughDialog(wmkList, kind, title, kindCaption);
  EXPECT_EQ(title, QString::fromUtf8(SWTransListTitle));
  TWTransListCDSFrame* list = nullptr;
  std::vector<TChildFrame*> open;
  dynamic_cast<TMainForm*>(Window())->FindFrames(open, &TWTransListCDSFrame::StaticClassInfo(), {});
  for (TChildFrame* f : open)
    if (static_cast<TWTransListCDSFrame*>(f)->ListMode())
      list = static_cast<TWTransListCDSFrame*>(f);
  ASSERT_NE(list, nullptr) << "the list did not open";
  EXPECT_FALSE(RowShowing(ShownGrid(list), date).isEmpty()) << "the list does not show the event";
  ROAD_STEP("the kind's events list: printed");
  printsTheEvent(list, QStringLiteral("list.pdf"), surname);
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();

  // The user's levels of a fresh system, as the dialog offers them; the
  // form is the kind's copy of the shipped one.
  ROAD_STEP("the kind's aggregated events report from the event menu");
  TMenuItem* aggItem = kindItem(wmkAggedReport, kind);
  ASSERT_NE(aggItem, nullptr) << "the events' aggregated report menu has no item for the kind";
  bool aggFormChosen = false, aggAsked = false;
  QString aggTitle, aggForm;
  Answer([&](TCustomForm* dlg) {
    aggAsked = true;
    EXPECT_NE(dynamic_cast<TWTRAggedRepDlg*>(dlg), nullptr) << "not the events' aggregated report dialog";
    aggTitle = dlg->Caption();
    auto* combo = dynamic_cast<TComboBox*>(dlg->FindComponent(QStringLiteral("cb_Zfd")));
    ASSERT_NE(combo, nullptr) << "the report's dialog offers no form";
    aggFormChosen = combo->ItemIndex() >= 0;
    aggForm = combo->currentText();
    Shot(QStringLiteral("TWTRAggedRepDlg"));
    clickOK(dlg);
  });
  Action(QStringLiteral("the kind's item under the events' aggregated report"));
  aggItem->Click();
  Settle();
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  ASSERT_TRUE(aggAsked) << "the report's dialog did not ask";
  EXPECT_TRUE(aggTitle.contains(QString::fromUtf8(SWTRAggedRepTitle))) << aggTitle.toStdString();
  EXPECT_TRUE(aggFormChosen) << "the shipped form is not offered";
  EXPECT_EQ(aggForm, QString::fromUtf8("فرم استاندارد"));
  auto* agged = Screen<TWAggedRepCDSFrame>("TWAggedRepCDSFrame");
  ASSERT_NE(agged, nullptr) << "the events' aggregated report did not open";
  TZfdDBGrid* aggGrid = ShownGrid(agged);
  ASSERT_NE(aggGrid, nullptr) << "the report shows no grid";
  const std::vector<QStringList> aggRows = GridRows(aggGrid);
  // The group of the event's month under its level, after the title row.
  const double today = DateTimeToSolar(Date());
  const QString eventMonth = SolarFormatSettings().LongMonthNames.value(SolarMonthOf(today) - 1) + QLatin1Char(' ') +
                             QString::number(SolarYearOf(today));
  bool monthShown = false;
  for (const QStringList& r : aggRows)
    monthShown = monthShown || SameLetters(r.join(' ')).contains(SameLetters(eventMonth));
  EXPECT_TRUE(monthShown) << eventMonth.toStdString() << " not among " << aggRows.size() << " rows";
  Shot(QStringLiteral("TWTRAggedRepCDSFrame"));
  ROAD_STEP("the kind's aggregated events report: printed");
  const QString aggPrinted = PrintedText(QStringLiteral("aggregated.pdf"), [&] {
    EXPECT_TRUE(ClickButton(agged, QStringLiteral("btn_Print"))) << "the report has no print button";
  });
  if (!aggPrinted.isNull()) {
    const QString text = SameLetters(aggPrinted);
    for (const QString& shown : {QString::fromUtf8(SWTRAggedRepTitle), QString::fromUtf8("نوع سطر"), eventMonth})
      EXPECT_TRUE(text.contains(SameLetters(shown))) << shown.toStdString() << "\n" << text.toStdString();
  }
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();

  ROAD_STEP("the kind's events report of organisation units from the event menu");
  TMenuItem* unitItem = kindItem(wmkOrgUnitReport, kind);
  ASSERT_NE(unitItem, nullptr) << "the units' events report menu has no item for the kind";
  bool unitTyped = false, unitFormChosen = false;
  answerUnitReportDialog(QStringLiteral("1"), unitTyped, unitFormChosen, QStringLiteral("TWOUTransRepDlg"));
  Action(QStringLiteral("the kind's item under the events report of organisation units"));
  unitItem->Click();
  Settle();
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  ASSERT_TRUE(unitTyped) << "the report's dialog did not ask";
  EXPECT_TRUE(unitFormChosen) << "the shipped form is not offered";
  auto* units = Screen<TWMstOURepCDSFrame>("TWMstOURepCDSFrame");
  ASSERT_NE(units, nullptr) << "the units' events report did not open";
  ASSERT_NE(units->GetMstGrid(), nullptr);
  const std::vector<QStringList> unitRows = GridRows(units->GetMstGrid());
  ASSERT_EQ(unitRows.size(), 1u);
  EXPECT_TRUE(SameLetters(unitRows[0].join(' ')).contains(SameLetters(unitName)))
      << unitRows[0].join(' ').toStdString();
  ASSERT_NE(units->GetDetGrid(), nullptr);
  const std::vector<QStringList> unitEvents = GridRows(units->GetDetGrid());
  ASSERT_EQ(unitEvents.size(), 1u);
  EXPECT_TRUE(unitEvents[0].contains(surname)) << unitEvents[0].join(' ').toStdString();
  EXPECT_TRUE(unitEvents[0].contains(date)) << unitEvents[0].join(' ').toStdString();
  Shot(QStringLiteral("TWOUTransRepCDSFrame"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollEventsRoadTest);
