// The steps the payroll roads share: the unit a person works in made in the
// unit tree, and a grid's cell typed into as the user does.
#pragma once

#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"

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
};

}  // namespace road
