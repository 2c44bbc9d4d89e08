// The variables of a method edited as a list: the rows as the list shows
// them, a variable added through its own dialog, and the text written back
// on OK only.
#include "fileio/WExpVar.h"
#include "fileio/ui/WExpDlgs.h"
#include "fileio/ui/WExpVarsDefDlg.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

// Builds the stored text from empty variables on each call: a numeric one that is both counter and
// aggregate, then a text one. Two calls must give equal text, since the first test compares the
// edited text with a second call.
QString storedVars() {
  TWExpVarCompPtr vars = ReadExpVarsText({});
  TWExpVar* n = vars->ExpVars()->Add();
  n->Desc = u8("شماره ارسال");
  n->NumValue = 1234.5;
  n->AggValue = 10;
  n->IsCounter = true;
  n->IsAgg = true;
  TWExpVar* t = vars->ExpVars()->Add();
  t->Desc = u8("شعبه");
  t->DataType = evdText;
  t->StrValue = u8("مرکزی");
  return WriteExpVarsText(*vars);
}

}  // namespace

TEST(WExpVarsDefDlg, TheListShowsEachVariableAsItsRemarksSay) {
  QStringList rows;
  ModalSteps steps;
  // The step has to be queued before Execute, which runs it while the list dialog is modal.
  steps.Then([&](TCustomForm* f) {
    TClientDataSet* ds = static_cast<TWExpVarsDefDlg*>(f)->VarsFrame->LocalCDS();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      QStringList cells;
      for (const char* field : {"Order", "Desc", "DataType", "Value", "AggValue", "Notes"})
        cells << ds->FieldByName(QString::fromLatin1(field))->AsString();
      rows << cells.join(QLatin1Char('|'));
    }
    f->SetModalResult(mrCancel);
  });
  QString text = storedVars();
  // The step ends with mrCancel, so Execute returns false and the caller's text stays as it was.
  EXPECT_FALSE(TWExpVarsDefDlg::Execute(text));
  EXPECT_EQ(text, storedVars());
  // The text variable leaves AggValue and Notes empty, hence the two bars that close its row.
  EXPECT_EQ(rows, (QStringList{u8("1|شماره ارسال|عددي|1,234.5|10|شمارنده - تجمعي"), u8("2|شعبه|حرفي|مرکزی||")}));
}

TEST(WExpVarsDefDlg, AnAddedVariableIsWrittenBackOnOk) {
  ModalSteps steps;
  // The steps nest: the second runs inside the first one's btn_AddClick, so the new variable is
  // accepted before the list itself is.
  steps
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TWExpVarsDefDlg*>(f);
        d->VarsFrame->btn_AddClick(nullptr);  // opens the variable's dialog
        d->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TWExpVarDlg*>(f);
        d->edt_Desc->SetText(QStringLiteral("seq"));
        d->SetModalResult(mrOk);
      });
  QString text = storedVars();
  ASSERT_TRUE(TWExpVarsDefDlg::Execute(text));
  TWExpVarCompPtr back = ReadExpVarsText(text);
  // Two stored variables and the added one, which comes last at index 2; the check of index 1
  // shows that the earlier ones survive the rewrite.
  ASSERT_EQ(back->ExpVars()->Count(), 3);
  EXPECT_EQ(back->ExpVars()->Items(2)->Desc, QStringLiteral("seq"));
  EXPECT_EQ(back->ExpVars()->Items(1)->StrValue, u8("مرکزی"));
}
