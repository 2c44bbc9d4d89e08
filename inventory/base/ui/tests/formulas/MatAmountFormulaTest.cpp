// Amount formulas: the description's placeholders, the variables' ids and
// the next free one, the variable dialog's choices, and the definitions'
// tree on both backends, in process and over vivur-server: a formula with
// its variables dragged into the expression, stored and read back.
#include "InvBaseFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/MatAmountFormula.h"
#include "inventory/base/ui/MatAmountFormulaDlgs.h"
#include "inventory/base/ui/tests/InvTestTexts.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Appends a variable and sets its fields directly, so the id goes in unchecked and a test can add
// malformed ones such as "A" or "A12". The value is parsed from text.
void addVar(TMatAmountFormula* f, const char* id, const char* desc = "v", const char* value = "0") {
  TMatAmountFormulaVar* v = f->Vars()->Add();
  v->IdStr = QString::fromLatin1(id);
  v->Desc = u8(desc);
  v->Value = Currency::fromString(QString::fromLatin1(value));
}

TEST(MatAmountFormula, PlaceholdersTakeTheirVariablesValues) {
  auto* f = Create<TMatAmountFormula>(nullptr);
  addVar(f, "A1", "a", "2.5");
  addVar(f, "A2", "b", "3");
  // A1 is 2.5 and A2 is 3, and the decimal sign comes out as a slash, so "((A1))((A2))" gives
  // "2/5" followed at once by "3". Ids match in either case. A placeholder with a missing bracket
  // or an inner blank stays as plain text, and the next whole one is still replaced. Placeholders
  // of unknown variables, here A0 and C5, vanish.
  const struct {
    const char* Desc;
    const char* Want;
  } cases[] = {
      {"L ((A1))", "L 2/5"},        {"L ((a1))", "L 2/5"},    {"((A1)((A2))", "((A1)3"},  {"(( A1))", "(( A1))"},
      {"((A1))x((A1))", "2/5x2/5"}, {"((A1))((A2))", "2/53"}, {"a((A0))b((C5))c", "abc"}, {"", ""},
  };
  for (const auto& c : cases) {
    f->Desc = QString::fromLatin1(c.Desc);
    EXPECT_EQ(visible(f->ExpandDesc()), QString::fromLatin1(c.Want)) << c.Desc;
  }
  f->Free();
}

TEST(MatAmountFormula, IdsNumberLettersByTensAndCopiesTakeTheNextFreeOne) {
  auto* f = Create<TMatAmountFormula>(nullptr);
  // The number is ten times the letter's place from A, plus the digit: B1 is 10 + 1 = 11, Z9 is
  // 250 + 9 = 259. Anything but one letter and one digit gives -1.
  const struct {
    const char* Id;
    int Num;
  } ids[] = {{"A1", 1}, {"A9", 9}, {"B1", 11}, {"Z9", 259}, {"A", -1}, {"A12", -1}};
  for (const auto& c : ids) {
    addVar(f, c.Id);
    EXPECT_EQ(f->Vars()->GetVar(f->Vars()->Count() - 1)->NumId(), c.Num) << c.Id;
  }
  EXPECT_EQ(f->FindVar(11)->IdStr, QStringLiteral("B1"));
  // 12 would be B2, which was not added.
  EXPECT_EQ(f->FindVar(12), nullptr);
  // A1, A9, B1 and Z9 are taken.
  const struct {
    const char* From;
    const char* Want;
  } next[] = {{"A9", "B2"}, {"A1", "A2"}, {"B1", "B2"}, {"Y9", "Z1"}};
  // The search starts after the given id, not at the table's beginning. From A9 the next id is B1,
  // as digits end at 9; B1 is taken, so the answer is B2 although A2 is free.
  for (const auto& c : next)
    EXPECT_EQ(f->Vars()->NextFreeIdStr(QString::fromLatin1(c.From)), QString::fromLatin1(c.Want)) << c.From;
  // The search does not wrap round: A2 is still free, yet starting from Z9 raises the full-table
  // message. ADD_FAILURE reports the case where nothing is raised.
  try {
    f->Vars()->NextFreeIdStr(QStringLiteral("Z9"));
    ADD_FAILURE() << "beyond Z9";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u8(SMAFVarTableFull));
  }
  // A copy keeps name and default, never the value.
  auto* g = Create<TMatAmountFormula>(nullptr);
  // Default and value differ, so a copy that mixed the two up would show.
  f->Vars()->GetVar(0)->DefValue = Currency(4);
  f->Vars()->GetVar(0)->Value = Currency(5);
  g->Vars()->Assign(f->Vars());
  EXPECT_EQ(g->Vars()->GetVar(0)->DefValue, Currency(4));
  EXPECT_EQ(g->Vars()->GetVar(0)->Value, Currency());
  g->Free();
  f->Free();
}

// The letters offer only those with a free digit, the digits only the free
// ones; a full table offers nothing; a loaded variable keeps its id.
TEST(MatAmountFormulaVarDlg, OffersOnlyTheIdsOtherVariablesLeaveFree) {
  auto* f = Create<TMatAmountFormula>(nullptr);
  for (int d = 1; d <= 9; ++d)
    addVar(f, QStringLiteral("A%1").arg(d).toLatin1().constData());
  addVar(f, "B2");
  addVar(f, "B3");
  auto* dlg = Create<TMatAmountFormulaVarDlg>(nullptr);
  // A1 to A9 hold indexes 0 to 8 and B2 holds 9, so index 10 is B3.
  dlg->LoadVar(f->Vars()->GetVar(10));  // B3 itself
  EXPECT_EQ(dlg->cb_VarChar->Items()->Strings(0), QStringLiteral("B"));
  // All nine digits of A are taken, which leaves 26 - 1 = 25 letters with B first.
  EXPECT_EQ(dlg->cb_VarChar->Items()->Count(), 25);
  EXPECT_EQ(dlg->cb_VarChar->ItemIndex(), 0);
  QStringList digits;
  for (int i = 0; i < dlg->cb_VarNum->Items()->Count(); ++i)
    digits << dlg->cb_VarNum->Items()->Strings(i);
  // B2 belongs to another variable and drops out; 3 stays because it is the loaded variable's own
  // digit.
  EXPECT_EQ(digits.join(QString()), QStringLiteral("13456789"));
  EXPECT_EQ(dlg->cb_VarNum->Items()->Strings(dlg->cb_VarNum->ItemIndex()), QStringLiteral("3"));
  dlg->Free();
  // 234 variables: a new one is offered no letter.
  auto* full = Create<TMatAmountFormula>(nullptr);
  for (char l = 'A'; l <= 'Z'; ++l)
    for (int d = 1; d <= 9; ++d)
      addVar(full, QStringLiteral("%1%2").arg(QLatin1Char(l)).arg(d).toLatin1().constData());
  // The test gives this one no id, so there is none of its own for the dialog to keep on offer.
  TMatAmountFormulaVar* extra = full->Vars()->Add();
  dlg = Create<TMatAmountFormulaVarDlg>(nullptr);
  dlg->LoadVar(extra);
  EXPECT_EQ(dlg->cb_VarChar->Items()->Count(), 0);
  dlg->Free();
  full->Free();
  f->Free();
}

class MatAmountFormulas : public InvBaseTest {
 protected:
  // VarEditor is static and the test's lambda captures locals by reference, so it is cleared here
  // even when an assertion ends the test early. The tree is freed before the base fixture is torn
  // down; it is null in tests that never open it.
  void TearDown() override {
    TMatAmountFormulaVarsCDSFrame::VarEditor = {};
    if (tree)
      tree->Free();
    tree = nullptr;
    InvBaseTest::TearDown();
  }
  TMatAmountFormulaTreeDlg* tree = nullptr;
};

// A formula is defined in the tree: three variables, the first copied to
// the next free id, dragged into the expression and the description,
// stored with its unit's code and read back; its node names the unit.
TEST_P(MatAmountFormulas, AFormulaIsDefinedInTheTreeAndReadBack) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (41, 'm2', 2)"));
  // The unit was inserted by plain SQL, so the application's list has to be refreshed to know it.
  app->RefreshUnits();
  tree = OpenMatAmountFormulas(0);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->GetText(), u8(SMAFTreeCaption));
  EXPECT_FALSE(tree->btn_ModifyName->Visible());
  EXPECT_TRUE(tree->btn_Preview->Visible());
  tree->btn_AddClick(tree->btn_Add);
  TInsNode* node = tree->SelectedNode();
  ASSERT_NE(node, nullptr);
  const int key = node->InsKey;
  int next = 0;
  const char* const vars[][2] = {{"A1", "طول"}, {"B1", "عرض"}};
  // Takes the place of the variable dialog. Each call uses the next row of vars: A1 gets default
  // 1, B1 gets 2. A third call would read past the array, so the steps below may open the editor
  // only twice.
  TMatAmountFormulaVarsCDSFrame::VarEditor = [&](TMatAmountFormulaVar* v) {
    v->IdStr = QString::fromLatin1(vars[next][0]);
    v->Desc = u8(vars[next][1]);
    v->DefValue = Currency(next + 1);
    ++next;
    return int(mrOk);
  };
  // The steps are queued before btn_ModifyClick, since the dialogs they answer open inside that
  // call. They run in order: an empty name, the message refusing it, then the full definition.
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TMatAmountFormulaDefDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->edt_Name->GetText(), u8("فرمول محاسبه مقدار جديد"));
    d->edt_Name->SetText(QString());
    d->SetModalResult(mrOk);  // no name: refused
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMatAmountFormulaDefDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->edt_Name->SetText(QStringLiteral("area"));
    d->cb_Units->SetItemIndex(d->cb_Units->Items()->IndexOf(QStringLiteral("m2")));
    TMatAmountFormulaVarsCDSFrame* vf = d->VarsFrame;
    vf->btn_AddClick(vf->btn_Add);
    vf->btn_AddClick(vf->btn_Add);
    // Copying works on the current record, so the cursor goes back to A1 first.
    vf->LocalCDS()->First();
    vf->btn_CopyClick(vf->btn_Copy);  // A1's copy: A2
    ASSERT_EQ(vf->LocalCDS()->RecordCount(), 3);
    d->edt_Expr->SetText(QString());
    // Records stand in the order they were added: A1, B1, A2. Dropping 1, 3, 2 therefore writes
    // A1, A2, B1. Each drop adds the id and a blank, and "* " follows all but the last, giving "A1
    // * A2 * B1 ".
    for (int rec : {1, 3, 2}) {
      vf->LocalCDS()->SetRecNo(rec);
      bool accept = false;
      d->edt_ExprDragOver(d->edt_Expr, vf->dbg_ExprVars, 0, 0, dsDragMove, accept);
      EXPECT_TRUE(accept);
      // The drop inserts at the caret, so the caret is moved to the end of the text each time.
      d->edt_Expr->SetSelStart(int(d->edt_Expr->GetText().size()));
      d->edt_ExprDragDrop(d->edt_Expr, vf->dbg_ExprVars, 0, 0);
      if (rec != 2)
        d->edt_Expr->SetText(d->edt_Expr->GetText() + QStringLiteral("* "));
    }
    // Record 2 is B1. Dropped on the description, it writes its own description, a colon and the
    // placeholder ((B1)).
    vf->LocalCDS()->SetRecNo(2);
    d->edt_Desc->SetSelStart(0);
    d->edt_DescDragDrop(d->edt_Desc, vf->dbg_ExprVars, 0, 0);
    d->SetModalResult(mrOk);
  });
  tree->btn_ModifyClick(nullptr);
  // Exactly one message: the empty name was refused, and the second acceptance raised nothing.
  ASSERT_EQ(steps.Messages, QStringList{u8(SMAFNoName)});
  EXPECT_EQ(visible(node->Text()), QStringLiteral("area (m2)"));

  // A fresh object loaded by key shows what was stored, not what the dialog still held.
  auto* f = Create<TMatAmountFormula>(nullptr);
  f->LoadInstance(key);
  EXPECT_EQ(f->InstanceName, QStringLiteral("area"));
  EXPECT_EQ(f->UserData, 41);
  EXPECT_EQ(f->Expr, QStringLiteral("A1 * A2 * B1 "));
  EXPECT_EQ(f->Desc, u8("عرض: ((B1)) "));
  ASSERT_EQ(f->Vars()->Count(), 3);
  // The copy comes last, with A1's description and, as checked below, its default of 1.
  const char* const want[][2] = {{"A1", "طول"}, {"B1", "عرض"}, {"A2", "طول"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f->Vars()->GetVar(i)->IdStr, QString::fromLatin1(want[i][0]));
    EXPECT_EQ(f->Vars()->GetVar(i)->Desc, u8(want[i][1]));
  }
  EXPECT_EQ(f->Vars()->GetVar(2)->DefValue, Currency(1));
  f->PrepareUnit();
  EXPECT_EQ(f->UnitName, QStringLiteral("m2"));
  EXPECT_EQ(f->UnitFracCount, 2);
  f->Free();
  // The test button runs the evaluating dialog on the selected formula.
  int tested = 0;
  // The tester captures a local by reference, so it is taken out again right after the click.
  SetMatAmountFormulaTester([&](int insKey) { tested = insKey; });
  tree->btn_PreviewClick(tree->btn_Preview);
  SetMatAmountFormulaTester({});
  EXPECT_EQ(tested, key);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances inner join _orva_Classes on ins_ClassKey = "
                                  "cls_Key where cls_Name = 'TMatAmountFormula'")),
            1);
}

// The result unit: none, one removed, one known; and the node captions.
TEST_P(MatAmountFormulas, TheResultUnitIsPreparedOrRefused) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (42, 'lit', 3)"));
  app->RefreshUnits();
  const struct {
    int Code;
    const char* Refusal;
    const char* Node;
  } cases[] = {{0, SMAFNoUnit, SMAFNodeNoUnit}, {999, SMAFBadUnit, SMAFNodeBadUnit}, {42, nullptr, "lit"}};
  // When PrepareUnit raises nothing, got stays empty, which is what a null Refusal expects. The
  // caption puts the matching text in brackets instead of refusing.
  for (const auto& c : cases) {
    auto* f = Create<TMatAmountFormula>(nullptr);
    f->UserData = c.Code;
    QString got;
    try {
      f->PrepareUnit();
    } catch (const Exception& e) {
      got = e.message();
    }
    EXPECT_EQ(got, c.Refusal ? u8(c.Refusal) : QString()) << c.Code;
    f->Free();
    TMAFInsNode node(nullptr);
    EXPECT_EQ(node.MakeCaption(QStringLiteral("f"), 0, c.Code), QStringLiteral("f (%1)").arg(u8(c.Node)));
  }
  TMAFInsNode node(nullptr);
  // A second argument other than 0 is appended in square brackets; the cases above pass 0 and show
  // none.
  EXPECT_EQ(node.MakeCaption(QStringLiteral("f"), 7, 42), QStringLiteral("f (lit) - [7]"));
}

// Without facility 825 the tree does not open, and the server refuses to
// store a formula of the caller's own making.
TEST_P(MatAmountFormulas, WithoutItsRightTheTreeStaysClosedAndTheServerRefuses) {
  withoutFacilities({FacMatAmountFormulas});
  EXPECT_EQ(OpenMatAmountFormulas(0), nullptr);
  // Calls the application directly, past the closed tree, so the refusal cannot come from the
  // dialog. The count below confirms that no row was left behind.
  EXPECT_NE(refusal([&] {
              app->InsertInstance(0, QStringLiteral("x"), QString::fromLatin1(SMatAmountFormulaClassName), QString(), 0,
                                  0);
            }),
            QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances where ins_Name = 'x'")), 0);
}

// GoogleTest runs TEST_P bodies only for a suite that has been given parameters, so the fixture
// must be named here; the plain TEST cases above do not need it.
VIVUR_ACC_ROADS(MatAmountFormulas);

}  // namespace
