// The descriptions of payroll voucher lines: templates expanded from one
// candidate line in each mode, the months before and after, the lines that
// carry no person, and the dialog that composes a template written back to
// a grid column's field.
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "payroll/vouchers/ui/WageDescMngr.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QPixmap>
#include <memory>

namespace {

// Expands description templates against one sample line, then checks the dialog that edits such a
// template in place. A description manager is made for a mode, and that mode decides what a
// placeholder number stands for, so the same number can give different values in salary and events
// texts. The dialog test builds a small dataset, source and grid column, queues the user's
// actions, and reads the result back from the field.
class WageDescTest : public AccAppServerTest {
 protected:
  // A person's salary line of month 11.
  static TWAMFinPatLine::TTrans personLine() {
    TWAMFinPatLine::TTrans t;
    // The numbers differ from one another, so a placeholder that reads the wrong field shows up;
    // the key 7 in place of the number 1025 would fail.
    t.Month = 11;
    t.FixKey = 7;
    t.FixNum = 1025;
    t.Surname = u("رضايي");
    t.Name = u("علي");
    t.DTRCode = 3;
    t.DTRName = u("پروژه");
    t.Enum1Code = 12;
    t.Enum1Name = u("اداري");
    t.EffDate = EncodeDate(2024, 3, 20);
    t.Series = 4;
    t.Num = 81;
    return t;
  }
};

}  // namespace

TEST_P(WageDescTest, TemplatesReadTheLinesValuesByMode) {
  const TWAMFinPatLine::TTrans line = personLine();
  const QString month = app->GetWageMonthText(11);
  // With an empty month text the comparisons below could pass without a month having been
  // inserted.
  ASSERT_FALSE(month.isEmpty());
  const QString date = SolarDateToStr(DateTimeToSolar(line.EffDate));
  const struct {
    int mode;
    const char* templ;
    QString expected;
  } cases[] = {
      {WageDescSalary, "((08)) - ((11))", QStringLiteral("1025 - ") + month},
      {WageDescSalary, "((1))/((01))", u("پايه/پايه")},
      {WageDescSalary, "((02)) ((03)) ((04)) ((05)) [((06))((07))]", u("3 پروژه 12 اداري [0]")},
      {WageDescSalary, "((09)) ((10))", u("رضايي علي")},
      {WageDescSalary, "((12))|((13))", app->GetWageMonthText(10) + QStringLiteral("|") + app->GetWageMonthText(12)},
      {WageDescSalary, "((14)) ((15)) ((3", u("((14)) ((15)) ((3")},
      {WageDescEvents, "((02)) ((03)) ((06)) ((07)) ((08)) ((09))", u("12 اداري 1025 رضايي علي ") + month},
      {WageDescEvents, "((12)) ((13))/((14))", date + QStringLiteral(" 4/81")},
      {WageDescEvents, "((15))", u("((15))")},
      {2, "((01))", u("((01))")},
  };
  // Among the rows, ((1)) equals ((01)), a number the mode does not know or an unclosed
  // placeholder stays as written, and mode 2 replaces nothing. The second pair in the sample line
  // is unset, so its code prints 0 and its name prints nothing, giving [0].
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templ);
    TWageDescMngr m(c.mode);
    EXPECT_EQ(m.DescribeTrans(u("پايه"), &line, u(c.templ)), c.expected);
  }
  // A line of all persons: number 0, no names, no date.
  TWAMFinPatLine::TTrans total;
  total.Month = 11;
  TWageDescMngr salary(WageDescSalary), events(WageDescEvents);
  // An unset number still prints as 0, while unset names and an unset date leave nothing between
  // the brackets.
  EXPECT_EQ(salary.DescribeTrans(QString(), &total, QStringLiteral("[((08))][((09))][((01))]")), QStringLiteral("[0][][]"));
  EXPECT_EQ(events.DescribeTrans(QString(), &total, QStringLiteral("[((12))]")), QStringLiteral("[]"));
  // The next line's values, not the earlier one's.
  EXPECT_EQ(salary.DescribeTrans(QString(), &line, QStringLiteral("((08))")), QStringLiteral("1025"));
}

// The month before 1 is -1 and the month after -1 is 1. There is no wrap at the year's end either:
// 12 is followed by 13.
TEST(WageDescMonths, TheMonthsAroundSkipZero) {
  const struct {
    int month, before, after;
  } cases[] = {{1, -1, 2}, {-1, -2, 1}, {12, 11, 13}, {-5, -6, -4}};
  for (const auto& c : cases) {
    EXPECT_EQ(WageDescPrevMonth(c.month), c.before) << c.month;
    EXPECT_EQ(WageDescNextMonth(c.month), c.after) << c.month;
  }
}

TEST_P(WageDescTest, TheDialogInsertsAPlaceholderIntoTheColumnsField) {
  auto data = std::make_unique<TClientDataSet>();
  TClientDataSet* ds = data.get();
  ds->FieldDefs().Add(QStringLiteral("fpl_TransDesc"), TFieldType::ftString, 255);
  ds->CreateDataSet();
  ds->Append();
  ds->FieldByName(QStringLiteral("fpl_TransDesc"))->SetAsString(QStringLiteral("حقوق "));
  ds->Post();
  auto* src = Create<TDataSource>(nullptr);
  src->SetDataSet(ds);
  auto* grid = Create<TZfdDBGrid>(nullptr);
  grid->SetDataSource(src);
  auto* column = static_cast<TZfdColumn*>(grid->Columns()->Add());
  column->SetFieldName(QStringLiteral("fpl_TransDesc"));
  ModalSteps steps;
  // Queued before EditDescField is called, because that call does not return until the dialog
  // closes.
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TWageDescEditDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), u("تعیین شرح سطر سند"));
    // The salary placeholders at the top level, in number order.
    TTreeNodes* nodes = d->trv_Descs->Items();
    ASSERT_EQ(nodes->Count(), 13);
    EXPECT_EQ(nodes->GetFirstNode()->Text(), u("نام فيلد حاوي مبلغ - 01"));
    TTreeNode* month = nodes->GetFirstNode();
    // Ten steps from the first node reach the eleventh, which is placeholder 11 because the nodes
    // are in number order.
    for (int i = 0; i < 10; ++i)
      month = month->GetNextSibling();
    EXPECT_EQ(month->Text(), u("ماه (و سال) جاري - 11"));
    EXPECT_EQ(d->GetDescText(), QStringLiteral("حقوق "));
    // Puts the caret after the existing text, so the placeholder is added at its end and not in
    // front of it.
    d->edt_ResultDesc->SetSelStart(d->GetDescText().size());
    d->trv_Descs->SetSelected(month);
    d->btn_Copy->Click();
    const QString dir = QDir::temp().filePath(QStringLiteral("vivur-screens"));
    QDir().mkpath(dir);
    EXPECT_TRUE(d->grab().save(QDir(dir).filePath(QStringLiteral("wage-desc-dialog.png"))));
    d->btn_Ok->Click();
  });
  EXPECT_TRUE(TWageDescEditDlg::EditDescField(QStringLiteral("fpl_TransDesc"), WageDescSalary, column));
  // OK changes the field but does not post; the record is left in edit mode for the caller to
  // finish.
  EXPECT_EQ(ds->State(), TDataSetState::dsEdit);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("fpl_TransDesc"))->AsString(), QStringLiteral("حقوق ((11))"));
  // Cancel changes nothing; another control does nothing.
  ds->Post();
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  // The dataset was posted just before, so still being in browse state shows that a cancelled
  // dialog does not even start an edit.
  EXPECT_FALSE(TWageDescEditDlg::EditDescField(QStringLiteral("fpl_TransDesc"), WageDescEvents, column));
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  // No step is queued here, because a control that is not a grid column is turned down without a
  // window.
  EXPECT_FALSE(TWageDescEditDlg::EditDescField(QStringLiteral("fpl_TransDesc"), WageDescSalary, src));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("fpl_TransDesc"))->AsString(), QStringLiteral("حقوق ((11))"));
  // The grid goes before its source, and the dataset last, when its owning pointer leaves scope.
  grid->Free();
  src->Free();
}

// Client logic over the application's month texts: one road is enough.
INSTANTIATE_TEST_SUITE_P(Roads, WageDescTest,
                         ::testing::Values(std::make_tuple(DbBackend::SQLite, AccRoad::Local)), AccRoadName);
