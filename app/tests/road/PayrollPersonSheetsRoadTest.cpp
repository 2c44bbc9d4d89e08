// A person's sheets on a fresh system, in local mode and over the server:
// the user adds a unit, a monthly variable field and an event kind, then
// two persons in the personnel worksheet's grid. With the cursor on the
// first of them he opens the kind's events of one person from the event
// menu: the screen starts on that person, not on the other; an event typed
// in its dialog is saved, numbered by the server, and reads back after the
// screen steps to the other person (who has none) and back. Then the
// monthly variables worksheet, opened through its dialog, lists both
// persons for editing in the grid, with its import from a file offered; the
// second person's monthly value typed into its cell reads back after the
// list is asked from the server again, the first person's left empty.
#include "app/tests/road/PayrollRoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixTransesCDSFrame.h"
#include "payroll/worksheets/ui/WWRInfCDSFrame.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainForm.h"

namespace {

class PayrollPersonSheetsRoadTest : public road::TPayrollRoadTest {
 protected:
  // Over the server the road's books are its own: its unit, persons and
  // event meet no other road's lists.
  bool OwnServerSystem() const override { return true; }
  // The grid's row (from 0) showing the text, -1 when none does.
  static int rowOf(TZfdDBGrid* grid, const QString& text) {
    const std::vector<QStringList> rows = GridRows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].contains(text))
        return int(i);
    return -1;
  }
  // The grid's cell of the field on the row showing the text; a null
  // string when the row or the column is missing.
  static QString cellOf(TZfdDBGrid* grid, const QString& rowText, const char* field) {
    const int row = rowOf(grid, rowText), column = columnOf(grid, field);
    if (row < 0 || column < 0 || !grid->ZfdColumns(column)->Visible())
      return QString();
    // The rows list the shown columns alone.
    int shown = 0;
    for (int i = 0; i < column; ++i)
      shown += grid->ZfdColumns(i)->Visible() ? 1 : 0;
    const QStringList cells = GridRows(grid)[size_t(row)];
    return shown < cells.size() ? cells[shown] : QString();
  }
};

TEST_P(PayrollPersonSheetsRoadTest, AnEventAndAMonthlyValueOfAPersonReadBack) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("unit tree: the unit the persons work in");
  ASSERT_NO_FATAL_FAILURE(addUnit(QString::fromUtf8("اداره مركزي")));

  const QString daysName = QString::fromUtf8("روزهاي كاركرد");
  ROAD_STEP("monthly variable fields: the days worked");
  ASSERT_NO_FATAL_FAILURE(addAmountField("mi_WWRDef", "TWWRFieldDefCDSFrame", "wrd_Name", daysName, true));

  const QString kind = QString::fromUtf8("اضافه كار");
  ROAD_STEP("event kinds: a new kind");
  Choose(QStringLiteral("mi_WTransKinds"));
  auto* kinds = Screen<TWTransKindsCDSFrame>("TWTransKindsCDSFrame");
  ASSERT_NE(kinds, nullptr) << "the event kinds did not open";
  ASSERT_FALSE(AddByDialog(kinds->dbg_List, "trk_Name", kind).isEmpty()) << "the kind typed is not in the list";

  const QString first = QString::fromUtf8("محمدي"), second = QString::fromUtf8("نوروزي");
  ROAD_STEP("personnel worksheet: two persons typed in the grid");
  TWFixInfCDSFrame* sheet = openPersonnelForTyping();
  ASSERT_NE(sheet, nullptr);
  for (const auto& [surname, name] :
       {std::pair{first, QString::fromUtf8("علي")}, std::pair{second, QString::fromUtf8("سارا")}}) {
    Focus(sheet->dbg_List);
    Press(Qt::Key_Insert);
    // The cursor kept the column it was in; Tab past the last one would
    // leave the new row.
    Press(Qt::Key_Home);
    typeInCell(sheet->dbg_List, "fi_Surname", surname);
    typeInCell(sheet->dbg_List, "fi_Name", name);
    typeInCell(sheet->dbg_List, "fi_OrgUnitCode", QStringLiteral("01"));
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_F5);
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    Shot(QStringLiteral("TWFixInfCDSFrame-") + surname);
  }
  QStringList said;
  const int firstRow = rowOf(sheet->dbg_List, first);
  ASSERT_GE(firstRow, 0) << "the first person typed is not in the worksheet";
  ASSERT_GE(rowOf(sheet->dbg_List, second), 0) << "the second person typed is not in the worksheet";

  // The first person under the cursor, whatever row the worksheet kept.
  ROAD_STEP("the first person's events from the event menu");
  ClickRow(sheet->dbg_List, firstRow);
  Focus(sheet->dbg_List);
  TWFixTransesCDSFrame* events = openPersonEvents(kind);
  ASSERT_NE(events, nullptr);
  TZfdDBGrid* person = ShownGrid(events);
  ASSERT_NE(person, nullptr);
  EXPECT_GE(rowOf(person, first), 0) << "the screen does not start on the person under the cursor";
  EXPECT_LT(rowOf(person, second), 0) << "the screen shows the other person";
  EXPECT_TRUE(GridRows(events->dbg_Events).empty()) << "a new person has events";

  ROAD_STEP("the person's events: a new event typed in its dialog");
  const QString date = SolarDateToStr(DateTimeToSolar(Date()));
  ASSERT_TRUE(typeNewEvent(events, date)) << "Shift+Enter opened no dialog for the event";
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();

  // Ctrl+PgDn to the other person, who has no event; Ctrl+PgUp back, where
  // the event comes again from the server with its number.
  ROAD_STEP("the person's events: the next person and back");
  Focus(events->dbg_Events);
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_GE(rowOf(ShownGrid(events), second), 0) << "Ctrl+PgDn did not step to the next person";
  EXPECT_TRUE(RowShowing(events->dbg_Events, date).isEmpty()) << "the next person shows the event";
  Focus(events->dbg_Events);
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_GE(rowOf(ShownGrid(events), first), 0) << "Ctrl+PgUp did not step back to the person";
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  const QStringList event = RowShowing(events->dbg_Events, date);
  ASSERT_FALSE(event.isEmpty()) << "the event typed did not read back";
  EXPECT_EQ(cellOf(events->dbg_Events, date, "wtr_Num"), QStringLiteral("1")) << event.join(' ').toStdString();
  Shot(QStringLiteral("TWFixTransesCDSFrame-person"));

  ROAD_STEP("mi_WWRInf: both persons for editing");
  bool sheetAsked = false;
  AnswerWithOK(QString::fromUtf8(SWWRInfDlgCaption), sheetAsked);
  Choose(QStringLiteral("mi_WWRInf"));
  EXPECT_TRUE(sheetAsked) << "the worksheet's dialog did not ask";
  auto* values = Screen<TWWRInfCDSFrame>("TWWRInfCDSFrame");
  ASSERT_NE(values, nullptr) << "the monthly variables worksheet did not open";
  EXPECT_TRUE(values->btn_GridEdit->Down()) << "full use opens the grid for editing";
  EXPECT_TRUE(values->btn_WImp->Visible() && values->btn_WImp->Enabled()) << "the import from a file is not offered";
  // A monthly variable's column is titled by its name after the group's mark.
  EXPECT_TRUE(GridTitles(values->dbg_List).join(QLatin1Char('|')).contains(daysName))
      << GridTitles(values->dbg_List).join(" | ").toStdString();
  const int secondRow = rowOf(values->dbg_List, second);
  ASSERT_GE(secondRow, 0) << "the second person is not in the worksheet";
  ASSERT_GE(rowOf(values->dbg_List, first), 0) << "the first person is not in the worksheet";

  ROAD_STEP("mi_WWRInf: the second person's days typed in the grid");
  Focus(values->dbg_List);
  ClickRow(values->dbg_List, secondRow);
  typeInCell(values->dbg_List, "fi_WR1", QStringLiteral("22"));
  Press(Qt::Key_S, Qt::ControlModifier);
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  Focus(values->dbg_List);
  Press(Qt::Key_F5);
  EXPECT_EQ(DigitsOf(cellOf(values->dbg_List, second, "fi_WR1")), QStringLiteral("22"))
      << "the value typed did not read back";
  EXPECT_NE(DigitsOf(cellOf(values->dbg_List, first, "fi_WR1")), QStringLiteral("22"))
      << "the other person got the value";
  Shot(QStringLiteral("TWWRInfCDSFrame-value"));

  // With no setting naming a column set the print takes the shipped one:
  // both persons under the worksheet's Persian title.
  ROAD_STEP("mi_WWRInf: printed");
  const QString printed = PrintedText(QStringLiteral("monthly-values.pdf"), [&] {
    EXPECT_TRUE(ClickButton(values, QStringLiteral("btn_Print"))) << "the worksheet has no print button";
  });
  if (!printed.isNull()) {
    // The PDF's text may part a word's letters by blanks.
    auto bare = [](const QString& t) { return SameLetters(t).remove(QLatin1Char(' ')); };
    const QString text = bare(printed);
    for (const QString& shown : {first, second, QString::fromUtf8("اطلاعات متغير ماهانه")})
      EXPECT_TRUE(text.contains(bare(shown))) << shown.toStdString() << "\n" << printed.toStdString();
  }
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollPersonSheetsRoadTest);
