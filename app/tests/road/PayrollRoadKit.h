// The steps the payroll roads share: the unit a person works in made in the
// unit tree, a month chosen in a dialog, an amount field added through its
// screen, a person typed in the personnel worksheet's grid, a dialog's OK
// clicked, and a grid's cell typed into as the user does.
#pragma once

#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixTransesCDSFrame.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/main/MainForm.h"

#include <utility>
#include <vector>

namespace road {

class TPayrollRoadTest : public TRoadBothWaysTest {
 protected:
  // The unit tree's new unit, typed in its dialog, kept and read back. A
  // person works in a unit without subgroups: the dialog's proposal of a
  // subgroup is set to none.
  void addUnit(const QString& unitName) {
    Choose(QStringLiteral("mi_WOrgUnitTree"));
    auto* tree = Screen<TWOrgUnitTreeCDSFrame>("TWOrgUnitTreeCDSFrame");
    ASSERT_NE(tree, nullptr) << "the unit tree did not open";
    bool unitTyped = false;
    Answer([&](TCustomForm* dlg) {
      unitTyped =
          TypeIntoField(dlg, "ou_Name", unitName) && ChooseInField(dlg, "ou_CDC", QString::fromUtf8("فاقد زيرگروه"));
      EXPECT_TRUE(unitTyped) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
      ConfirmDialog(dlg);
    });
    Focus(tree->dbg_OrgUnits);
    Press(Qt::Key_Insert);
    ASSERT_TRUE(unitTyped) << "Insert opened no dialog for the unit";
    Focus(tree->dbg_OrgUnits);
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_F5);
    EXPECT_TRUE(TakeSaid().isEmpty());
    ASSERT_FALSE(RowShowing(tree->dbg_OrgUnits, unitName).isEmpty()) << "the unit typed is not in the list";
  }
  // The dialog's month combo set by keyboard to the month of the text
  // (Home, then Down until it shows); false when the combo lacks it.
  bool chooseMonth(TWMonthFrame* frame, const QString& month) {
    Focus(frame->cb_Month);
    Press(Qt::Key_Home);
    for (int i = 0; i < 12 && frame->cb_Month->currentText() != month; ++i)
      Press(Qt::Key_Down);
    return frame->cb_Month->currentText() == month;
  }
  // An amount field added through the dialog of its kind's screen in the
  // screen's edit mode (F9 in and out).
  // With `listed`, the field typed must show in the list before the edit
  // mode is left.
  void addAmountField(const char* command, const char* frameClass, const char* nameField, const QString& name,
                      bool listed = false) {
    Choose(QString::fromLatin1(command));
    auto* fields = Screen<TWBaseFieldDefCDSFrame>(frameClass);
    ASSERT_NE(fields, nullptr) << frameClass << " did not open";
    Focus(fields->dbg_List);
    Press(Qt::Key_F9);
    ASSERT_TRUE(fields->InEditMode()) << TakeSaid().join(' ').toStdString();
    bool typed = false;
    Answer([&](TCustomForm* dlg) {
      // A new field is an amount unless the user chooses otherwise.
      typed = TypeIntoField(dlg, nameField, name);
      EXPECT_TRUE(typed) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
      ConfirmDialog(dlg);
    });
    Focus(fields->dbg_List);
    Press(Qt::Key_Insert);
    ASSERT_TRUE(typed) << "Insert opened no dialog";
    EXPECT_TRUE(TakeSaid().isEmpty());
    if (listed)
      ASSERT_FALSE(RowShowing(fields->dbg_List, name).isEmpty()) << "the field typed is not in the list";
    Focus(fields->dbg_List);
    Press(Qt::Key_F9);
    EXPECT_FALSE(fields->InEditMode());
  }
  // A new person typed in the personnel worksheet's grid, the worksheet
  // opened from the main window's menu through its dialog: in grid edit a
  // new row takes his surname, name, unit code and the further cells
  // (column, text) typed along it, his number and the user's department
  // come proposed; Ctrl+S and F5, nothing said. `people` is the worksheet.
  void addPersonInGrid(const QString& surname, const QString& name, const QString& unitCode,
                       const std::vector<std::pair<QString, QString>>& cells, TWFixInfCDSFrame*& people) {
    bool asked = false;
    AnswerWithOK(QString::fromUtf8(SWFixInfDlgCaption), asked);
    Choose(QStringLiteral("mi_WFixInf"));
    people = Screen<TWFixInfCDSFrame>("TWFixInfCDSFrame");
    ASSERT_NE(people, nullptr) << "the worksheet did not open";
    ASSERT_TRUE(ClickButton(people, QStringLiteral("btn_GridEdit"))) << "the worksheet offers no grid edit";
    ASSERT_TRUE(people->btn_GridEdit->Down());
    Focus(people->dbg_List);
    Press(Qt::Key_Insert);
    typeInCell(people->dbg_List, "fi_Surname", surname);
    typeInCell(people->dbg_List, "fi_Name", name);
    typeInCell(people->dbg_List, "fi_OrgUnitCode", unitCode);
    for (const auto& [column, text] : cells)
      typeInCell(people->dbg_List, qPrintable(column), text);
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_F5);
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    ASSERT_FALSE(RowShowing(people->dbg_List, surname).isEmpty()) << "the person typed is not in the worksheet";
  }
  // The item of the event kind under the event menu of the menu kind, as
  // the user finds it there; none when the menu or the item is not offered.
  TMenuItem* kindItem(int menuKind, const QString& caption) {
    auto* form = dynamic_cast<TMainForm*>(Window());
    TMenuItem* parent = form ? form->MenuItem(QString::fromLatin1(WTransMenuParentName(menuKind))) : nullptr;
    if (!parent || !parent->Visible() || !parent->Enabled())
      return nullptr;
    for (int i = 0; i < parent->Count(); ++i)
      if (parent->Items(i)->Caption() == caption && parent->Items(i)->Visible() && parent->Items(i)->Enabled())
        return parent->Items(i);
    return nullptr;
  }
  // The personnel worksheet opened from mi_WFixInf through its dialog
  // confirmed as it stands, in grid edit for typing persons into its grid;
  // null, the failure said, when it did not open or offers no grid edit.
  TWFixInfCDSFrame* openPersonnelForTyping() {
    // A member: an answer left unused must not hold a local.
    personnelAsked_ = false;
    AnswerWithOK(QString::fromUtf8(SWFixInfDlgCaption), personnelAsked_);
    Choose(QStringLiteral("mi_WFixInf"));
    EXPECT_TRUE(personnelAsked_) << "the personnel worksheet's dialog did not ask";
    auto* sheet = Screen<TWFixInfCDSFrame>("TWFixInfCDSFrame");
    if (!sheet) {
      ADD_FAILURE() << "the personnel worksheet did not open";
      return nullptr;
    }
    if (!ClickButton(sheet, QStringLiteral("btn_GridEdit"))) {
      ADD_FAILURE() << "the worksheet offers no grid edit";
      return nullptr;
    }
    return sheet;
  }
  // The kind's events of one person opened from its item under the event
  // menu, through the screen's dialog confirmed as it stands; null, the
  // failure said, when the item or the screen is missing.
  TWFixTransesCDSFrame* openPersonEvents(const QString& kind) {
    TMenuItem* item = kindItem(wmkPersonEvents, kind);
    if (!item) {
      ADD_FAILURE() << "the event menu of one person has no item for the kind";
      return nullptr;
    }
    eventsAsked_ = false;
    AnswerWithOK(QString::fromUtf8(SWFixTransesDlgCaption), eventsAsked_);
    Action(QStringLiteral("the kind's item under the events of one person"));
    item->Click();
    Settle();
    EXPECT_TRUE(eventsAsked_) << "the screen's dialog did not ask";
    auto* events = Screen<TWFixTransesCDSFrame>("TWFixTransesCDSFrame");
    if (!events || !events->dbg_Events) {
      ADD_FAILURE() << "the events of one person did not open";
      return nullptr;
    }
    return events;
  }
  // A new event of the screen with the date typed in its dialog: Insert,
  // then Shift+Enter edits it there; its OK keeps it, and the row goes to
  // the server at once, which numbers it. The dialog's screenshot under
  // `shot` unless empty; false when no dialog took the date.
  bool typeNewEvent(TWFixTransesCDSFrame* events, const QString& date, const QString& shot = QString()) {
    Focus(events->dbg_Events);
    Press(Qt::Key_Insert);
    bool dated = false;
    Answer([&](TCustomForm* dlg) {
      dated = TypeIntoField(dlg, "wtr_EffDate", date);
      EXPECT_TRUE(dated) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
      if (!shot.isEmpty())
        Shot(shot);
      ConfirmDialog(dlg);
    });
    Press(Qt::Key_Return, Qt::ShiftModifier);
    return dated;
  }
  // Clicks the dialog's OK button (or the named one) as the user does.
  void clickOK(TCustomForm* dlg, const char* name = "btn_OK") {
    auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QString::fromLatin1(name)));
    if (!ok) {
      ADD_FAILURE() << dlg->Caption().toStdString() << " has no " << name;
      return dlg->SetModalResult(mrCancel);
    }
    Action(QStringLiteral("OK of ") + dlg->Caption());
    inputsim::MouseClick(ok);
    Settle();
  }
  // The next dialog taken as a unit report's: the unit's code typed into
  // its unit frame, its form combo looked at (`formChosen` when a form is
  // chosen), a screenshot under `shot`, then OK; `typed` is set when the
  // code went in.
  void answerUnitReportDialog(const QString& unitCode, bool& typed, bool& formChosen, const QString& shot) {
    Answer([&typed, &formChosen, unitCode, shot, this](TCustomForm* dlg) {
      TComponent* unitFrame = dlg->FindComponent(QStringLiteral("MstOUParamsFrame"));
      ASSERT_NE(unitFrame, nullptr) << "the report's dialog asks for no unit";
      auto* code = dynamic_cast<QWidget*>(unitFrame->FindComponent(QStringLiteral("edt_OUCode")));
      ASSERT_NE(code, nullptr) << "the report's dialog asks for no unit";
      Focus(code);
      Type(unitCode);
      typed = true;
      auto* combo = dynamic_cast<TComboBox*>(dlg->FindComponent(QStringLiteral("cb_Zfd")));
      ASSERT_NE(combo, nullptr) << "the report's dialog offers no form";
      formChosen = combo->ItemIndex() >= 0;
      Shot(shot);
      clickOK(dlg);
    });
  }
  // The grid's column of the field, -1 when it shows none.
  static int columnOf(TZfdDBGrid* grid, const char* field) {
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (grid->ZfdColumns(i)->DesignFieldName() == QLatin1String(field))
        return i;
    return -1;
  }
  // Types into the grid's cell of the field on the current row, Tab by Tab
  // to it and letter by letter, and leaves it with Tab.
  void typeInCell(TZfdDBGrid* grid, const char* field, const QString& text) {
    const int at = columnOf(grid, field);
    ASSERT_GE(at, 0) << "the grid shows no " << field << ": " << GridTitles(grid).join(" | ").toStdString();
    Action(QStringLiteral("typing into the cell of ") + QLatin1String(field));
    for (int i = 0; i < grid->Columns()->Count() && grid->SelectedIndex() != at; ++i)
      Press(Qt::Key_Tab);
    ASSERT_EQ(grid->SelectedIndex(), at) << "Tab did not reach the cell of " << field;
    for (QChar c : text)
      Type(QString(c));
    Press(Qt::Key_Tab);
  }
 private:
  bool personnelAsked_ = false, eventsAsked_ = false;
};

}  // namespace road
