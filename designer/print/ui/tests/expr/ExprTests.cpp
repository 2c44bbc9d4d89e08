// The expression page, the formula editor and the variable list and page,
// offscreen, over an unbound template.
#include "designer/print/ui/tests/pages/PagesFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/PceContentFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/ToolBar.h"
#include "report/BREvaluator.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"

namespace {

// The right-to-left mark. The descriptions the page writes are expected to begin and end with it,
// so it is part of each string compared below.
const QString RLM(QChar(0x200F));

// Appends a variable to the list and names it. The pointer is to the entry inside the list, so
// callers can chain further setters on it and never free it.
TZpdExprVar* addVar(TZpdExprVars* vars, const QString& id) {
  TZpdExprVar* v = vars->Add();
  v->SetIdStr(id);
  return v;
}

// Gives -1 when the text is not in the list, so a row found this way is only as good as the
// caption passed in.
int indexOf(TComboBox* combo, const QString& text) { return combo->Items()->IndexOf(text); }

}  // namespace

// Each case starts as a free formula and is switched to an aggregate on the page, so it covers
// both the new values and the removal of the old ones.
TEST(ExprPage, AggregatesStoreTheirFunctionOneVariableAndADescription) {
  // `word` opens the description and ends in a space when a field caption follows it. `vars` is
  // the variable count expected after saving, and also tells whether the field panel is shown.
  struct Case {
    int kind;
    const char* expression;
    const char* word;
    int vars;
  };
  const Case cases[] = {{edkSum, "SUM(A1)", "جمع ", 1},
                        {edkAvg, "AVERAGE(A1)", "ميانگين ", 1},
                        {edkMax, "MAX(A1)", "بيشترين ", 1},
                        {edkMin, "MIN(A1)", "كمترين ", 1},
                        {edkCount, "COUNT", "تعداد", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    PrintDefs d;
    auto* expr = d.place<TZpdExpr>(d.tmpl->PageHdrBnd, "expr", 20, 2, 60, 6);
    // A free formula with two variables is replaced by the aggregate.
    expr->SetDesignKind(edkFree);
    expr->SetExpression(QStringLiteral("A1+B1"));
    addVar(expr->ExprVars(), QStringLiteral("A1"));
    addVar(expr->ExprVars(), QStringLiteral("B1"));
    // The expression is filled in before the editor is made, because the page is expected to show
    // the formula panel from the start.
    PageEditor ed(d, expr);
    auto* page = ed.page<TpceExprFrame>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->pnl_Formula->Visible());
    // The kind constant is passed as the row to pick, so the rows of this combo have to stay in
    // the order of the edk constants.
    Pick(page->cb_DesignKind, c.kind);
    EXPECT_FALSE(page->pnl_Formula->Visible());
    EXPECT_EQ(page->pnl_Field->Visible(), c.vars == 1);
    // The field is picked for COUNT as well, where its panel is hidden. The save must then ignore
    // it: no variable is stored and the description has no caption.
    Pick(page->cb_FieldName, indexOf(page->cb_FieldName, QStringLiteral("Amount desc")));
    // The save gives back the refusal message, and an empty string means that the page accepted
    // its values.
    EXPECT_QEQ(ed.save(expr), QString());
    EXPECT_QEQ(expr->Expression(), QString::fromLatin1(c.expression));
    // For SUM this is the mark, "<", the word with its space, "Amount desc", ">" and the mark
    // again. For COUNT only the word stands between the brackets.
    EXPECT_QEQ(expr->ExprDesc(), RLM + u8("<") + u8(c.word) + (c.vars ? u8("Amount desc") : QString()) + u8(">") + RLM);
    ASSERT_EQ(expr->ExprVars()->Count(), c.vars);
    EXPECT_EQ(expr->DesignKind(), c.kind);
    if (c.vars) {
      // The former A1 and B1 give way to a single A1 that carries the picked field. Its dataset is
      // expected to be the root, although the test never picks one.
      TZpdExprVar* a1 = expr->ExprVars()->Items(0);
      EXPECT_QEQ(a1->IdStr(), QStringLiteral("A1"));
      EXPECT_QEQ(a1->FieldName(), QStringLiteral("Amount"));
      EXPECT_QEQ(a1->FieldDesc(), QStringLiteral("Amount desc"));
      EXPECT_EQ(a1->DataSetDef(), d.root);
      // A sum, average, maximum or minimum of Amount is itself an amount in the main currency,
      // whereas a count has no unit.
      EXPECT_EQ(expr->UnitRelation(), urMainCurrBased);
    } else {
      EXPECT_EQ(expr->UnitRelation(), urNone);
    }
  }
}

TEST(ExprPage, TheFieldListHoldsNumbersAndAnAggregateNeedsOne) {
  PrintDefs d;
  // Added before the editor opens, so that the duration is among the captions the page loads. The
  // first row of the list is the "not set" entry.
  d.field("Span", dftDuration);
  auto* expr = d.place<TZpdExpr>(d.tmpl->PageHdrBnd, "expr", 20, 2, 60, 6);
  PageEditor ed(d, expr);
  auto* page = ed.page<TpceExprFrame>();
  EXPECT_EQ(page->cb_FieldName->Items()->ToStringList(),
            QStringList({u8("تعيين نشده"), QStringLiteral("Amount desc"), QStringLiteral("Rate desc"),
                         QStringLiteral("Count desc"), QStringLiteral("Span desc")}));
  // Nothing was picked, so the save names the missing field and the expression keeps its empty
  // formula.
  EXPECT_QEQ(ed.save(expr), u8("\"فيلد فرمول\" تعيين نشده است."));
  EXPECT_QEQ(expr->Expression(), QString());
  // One dataset definition: nothing to choose.
  EXPECT_FALSE(page->cb_DataSetDef->Enabled());
}

TEST(ExprPage, AFreeFormulaKeepsItsVariablesResetAndAmount) {
  PrintDefs d;
  auto* expr = d.place<TZpdExpr>(d.tmpl->PageHdrBnd, "expr", 20, 2, 60, 6);
  expr->SetDesignKind(edkFree);
  expr->GroupContexted = true;
  TZpdExprVar* a1 = addVar(expr->ExprVars(), QStringLiteral("A1"));
  a1->SetDataSetDef(d.root);
  a1->SetFieldName(QStringLiteral("Rate"));
  PageEditor ed(d, expr);
  auto* page = ed.page<TpceExprFrame>();
  // Row 2 of the reset box stands for GroupContexted. Row 1, picked further down, stands for
  // ResetAfterPrint, and saving it must clear the other flag.
  EXPECT_EQ(page->cb_Reset->ItemIndex(), 2);
  // The variable list edits the page's copy.
  EXPECT_EQ(page->ExprVarsFrame->LocalCDS()->RecordCount(), 1);
  // Goes into the page's own list. The expression still has one variable until the save, which
  // brings it to two.
  addVar(page->FExprVars.get(), QStringLiteral("A2"))->SetFixData(QStringLiteral("100"));
  page->ExprFrame->SetExprText(QStringLiteral("A1*A2"));
  page->ExprFrame->SetAmountFlag(true);
  Pick(page->cb_Reset, 1);
  EXPECT_EQ(expr->ExprVars()->Count(), 1);
  EXPECT_QEQ(ed.save(expr), QString());
  EXPECT_QEQ(expr->Expression(), QStringLiteral("A1*A2"));
  // A free formula is described by one fixed word, not by its text or its variables.
  EXPECT_QEQ(expr->ExprDesc(), RLM + u8("<فرمول>") + RLM);
  ASSERT_EQ(expr->ExprVars()->Count(), 2);
  EXPECT_QEQ(expr->ExprVars()->Items(1)->FixData(), QStringLiteral("100"));
  EXPECT_EQ(expr->UnitRelation(), urMainCurrBased);
  EXPECT_TRUE(expr->ResetAfterPrint);
  EXPECT_FALSE(expr->GroupContexted);
  EXPECT_FALSE(expr->UseInMovingSum());
}

TEST(ExprPage, TheAmountBoxSetsTheContentPagesFormats) {
  PrintDefs d;
  auto* expr = d.place<TZpdExpr>(d.tmpl->PageHdrBnd, "expr", 20, 2, 60, 6);
  expr->SetDesignKind(edkFree);
  PageEditor ed(d, expr);
  auto* page = ed.page<TpceExprFrame>();
  auto* content = ed.page<TpceContentFrame>();
  ASSERT_TRUE(content);
  page->ExprFrame->SetAmountFlag(true);
  // The handler is called by hand after the flag is set, as a user's click would do, and the
  // content page is checked only after that.
  page->ExprFrame->cb_Currency->OnClick(page->ExprFrame->cb_Currency);
  // The two boxes exclude each other: an amount takes a currency format, any other number a digit
  // count.
  EXPECT_TRUE(content->cb_CurrFormat->Enabled());
  EXPECT_FALSE(content->edt_DigitCount->Enabled());
  page->ExprFrame->SetAmountFlag(false);
  page->ExprFrame->cb_Currency->OnClick(page->ExprFrame->cb_Currency);
  EXPECT_FALSE(content->cb_CurrFormat->Enabled());
  EXPECT_TRUE(content->edt_DigitCount->Enabled());
}

TEST(ExprVars, ACopyTakesTheNextFreeName) {
  struct Case {
    const char* copied;
    std::vector<const char*> others;
    const char* expected;  // empty: the end-of-table message
  };
  // Digits run from 1 to 9 and then the next letter starts, so A9 leads to B1, or to B2 when B1 is
  // taken. The search only goes forward from the copied name: Z9 is refused even though A1 is
  // free.
  const Case cases[] = {{"A9", {}, "B1"},           {"A9", {"B1"}, "B2"}, {"A1", {"A2"}, "A3"},
                        {"A1", {"A2", "A3"}, "A4"}, {"Z8", {}, "Z9"},     {"Z9", {}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied);
    TZpdExprVars vars;
    TZpdExprVar* source = addVar(&vars, QString::fromLatin1(c.copied));
    source->SetFixData(QStringLiteral("7"));
    for (const char* o : c.others)
      addVar(&vars, QString::fromLatin1(o));
    TExprVarsCDSFrame* frame = Create<TExprVarsCDSFrame>(nullptr);
    // The copy is already in the list, without a name from the test, when CopyItem looks for a
    // free one.
    TZpdExprVar* copy = vars.Add();
    if (*c.expected) {
      frame->CopyItem(source, copy);
      EXPECT_QEQ(copy->IdStr(), QString::fromLatin1(c.expected));
      EXPECT_QEQ(copy->FixData(), QStringLiteral("7"));
    } else {
      // The refusal arrives as an exception. It is caught inside the loop so that the frame is
      // still freed and the next case runs.
      try {
        frame->CopyItem(source, copy);
        ADD_FAILURE() << "no refusal";
      } catch (const Exception& x) {
        EXPECT_QEQ(x.message(), u8(SExprVarsFull));
      }
    }
    frame->Free();
  }
}

TEST(ExprVars, ANewVariableIsProposedTheFirstFreeName) {
  PrintDefs d;
  auto* expr = d.place<TZpdExpr>(d.tmpl->PageHdrBnd, "expr", 20, 2, 60, 6);
  expr->SetDesignKind(edkFree);
  addVar(expr->ExprVars(), QStringLiteral("A1"))->SetFixData(QStringLiteral("1"));
  addVar(expr->ExprVars(), QStringLiteral("A2"))->SetFixData(QStringLiteral("2"));
  PageEditor ed(d, expr);
  auto* page = ed.page<TpceExprFrame>();
  QString proposed;
  QStringList kinds;
  ModalSteps steps;
  // Queued before the button is clicked, since the nested editor opens and closes inside that
  // call. What the step records in the captured locals is checked afterwards.
  steps.Then([&](TCustomForm* f) {
    auto* nested = dynamic_cast<TCompEditDlg*>(f);
    ASSERT_NE(nested, nullptr);
    auto* vp = static_cast<TpceExprVarFrame*>(nested->FindPage(TpceExprVarFrame::StaticClassInfo()));
    ASSERT_NE(vp, nullptr);
    // The name is split over two boxes, a letter and a digit; "A" and "3" together make the
    // proposed A3.
    proposed = vp->cb_VarChar->GetText() + vp->cb_VarDigit->GetText();
    kinds = vp->cb_DataSetDef->Items()->ToStringList();
    // A field is required once a dataset is chosen: pick the fixed value.
    Pick(vp->cb_DataSetDef, 0);
    // Row 0 is the fixed value: it opens the value box and closes the field box, so no field is
    // asked for on OK.
    EXPECT_TRUE(vp->edt_FixData->Enabled());
    EXPECT_FALSE(vp->cb_FieldName->Enabled());
    vp->edt_FixData->SetText(QStringLiteral("12"));
    f->SetModalResult(mrOk);
  });
  page->ExprVarsFrame->btn_AddClick(page->ExprVarsFrame->btn_Add);
  EXPECT_QEQ(proposed, QStringLiteral("A3"));
  ASSERT_GE(kinds.size(), 2);
  EXPECT_QEQ(kinds.at(0), u8("مقدار ثابت"));
  // A1, A2 and the new one, counted in the page's copy, because the outer editor has not been
  // saved.
  ASSERT_EQ(page->FExprVars->Count(), 3);
  EXPECT_QEQ(page->FExprVars->Items(2)->IdStr(), QStringLiteral("A3"));
  EXPECT_QEQ(page->FExprVars->Items(2)->FixData(), QStringLiteral("12"));
  // Read from the current record, so the list must also have been refreshed and be standing on the
  // new variable.
  EXPECT_QEQ(page->ExprVarsFrame->LocalCDS()->FieldByName(QStringLiteral("DataSetDef"))->AsString(), u8("مقدار ثابت"));
}

TEST(ExprVars, TheVariablePageOffersFreeNamesAndNeedsAFieldForADataset) {
  PrintDefs d;
  TZpdExprVars vars;
  // Letter B is full; A keeps 2 and its own 5.
  for (int i = 1; i <= 9; ++i)
    addVar(&vars, QStringLiteral("B%1").arg(i));
  // Written in lower case on purpose: these names must still use up the digits of letter A.
  for (int i : {1, 3, 4, 6, 7, 8, 9})
    addVar(&vars, QStringLiteral("a%1").arg(i));
  // Has a dataset but no field yet, which is why the first save below is refused.
  TZpdExprVar* self = addVar(&vars, QStringLiteral("A5"));
  self->SetDataSetDef(d.root);
  PageEditor ed(d, self);
  auto* vp = ed.page<TpceExprVarFrame>();
  ASSERT_TRUE(vp);
  EXPECT_EQ(vp->cb_VarChar->Items()->IndexOf(QStringLiteral("B")), -1);
  EXPECT_QEQ(vp->cb_VarChar->GetText(), QStringLiteral("A"));
  // Seven digits of A are taken by the others, which leaves 2 and 5. The 5 belongs to the edited
  // variable itself and has to stay on offer, or its own name could not be kept.
  EXPECT_EQ(vp->cb_VarDigit->Items()->ToStringList(), QStringList({QStringLiteral("2"), QStringLiteral("5")}));
  EXPECT_QEQ(vp->cb_VarDigit->GetText(), QStringLiteral("5"));
  // Changing the letter keeps a digit that is still free.
  Pick(vp->cb_VarChar, vp->cb_VarChar->Items()->IndexOf(QStringLiteral("C")));
  EXPECT_QEQ(vp->cb_VarDigit->GetText(), QStringLiteral("5"));
  // Durations are not offered to a variable.
  d.field("Span", dftDuration);
  EXPECT_EQ(vp->cb_FieldName->Items()->IndexOf(QStringLiteral("Span desc")), -1);
  EXPECT_QEQ(ed.save(self), u8("\"فيلد محتوي\" تعيين نشده است."));
  Pick(vp->cb_FieldName, vp->cb_FieldName->Items()->IndexOf(QStringLiteral("Count desc")));
  EXPECT_QEQ(ed.save(self), QString());
  // The letter picked above and the digit that was kept, stored only by the second save.
  EXPECT_QEQ(self->IdStr(), QStringLiteral("C5"));
  EXPECT_QEQ(self->FieldName(), QStringLiteral("Count"));
}

TEST(ExprVars, WithEveryNameTakenANewVariableIsRefused) {
  PrintDefs d;
  auto* expr = d.place<TZpdExpr>(d.tmpl->PageHdrBnd, "expr", 20, 2, 60, 6);
  expr->SetDesignKind(edkFree);
  // Fills every name there is: 26 letters with 9 digits each make 234.
  for (char l = 'A'; l <= 'Z'; ++l)
    for (char n = '1'; n <= '9'; ++n)
      addVar(expr->ExprVars(), QString(QLatin1Char(l)) + QLatin1Char(n));
  ASSERT_EQ(expr->ExprVars()->Count(), 234);
  PageEditor ed(d, expr);
  auto* page = ed.page<TpceExprFrame>();
  try {
    // No modal step is queued, because the refusal must come before an editor is opened.
    page->ExprVarsFrame->btn_AddClick(page->ExprVarsFrame->btn_Add);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& x) {
    EXPECT_QEQ(x.message(), u8(SExprVarsFull));
  }
  // A refused addition must not leave an unnamed variable behind in the list.
  EXPECT_EQ(page->FExprVars->Count(), 234);
}

TEST(ExprBuilder, TypingNarrowsTheFunctionsAndPickingPutsTheCaretInTheParentheses) {
  ASSERT_NE(FunctionLibrary().Find(QStringLiteral("SUM")), nullptr);
  TExprBuilderFrame* b = Create<TExprBuilderFrame>(nullptr);
  b->SetExprText(QStringLiteral("A1+su"));
  b->btn_FuncListClick(nullptr);
  EXPECT_TRUE(b->PickListShown());
  EXPECT_EQ(b->lb_Select->Width(), 105);
  EXPECT_EQ(b->lb_Select->Height(), 70);
  quint16 key = 'U';
  // The list is narrowed on key up by the word at the caret, here "su", which matches names in
  // upper case.
  b->re_ExprKeyUp(b->re_Expr, key, 0);
  const QStringList names = b->lb_Select->Items()->ToStringList();
  ASSERT_FALSE(names.isEmpty());
  for (const QString& n : names)
    EXPECT_TRUE(n.startsWith(QStringLiteral("SU"))) << n.toStdString();
  EXPECT_EQ(b->lb_Select->ItemIndex(), 0);
  b->lb_Select->SetItemIndex(names.indexOf(QStringLiteral("SUM")));
  // The space bar picks the selected entry while the list is shown.
  key = 32;
  b->re_ExprKeyDown(b->re_Expr, key, 0);
  EXPECT_FALSE(b->PickListShown());
  // The typed "su" is replaced, not added to. In "A1+SUM()" position 7 lies just after the opening
  // parenthesis, ready for the argument.
  EXPECT_QEQ(b->GetExprText(), QStringLiteral("A1+SUM()"));
  EXPECT_EQ(b->re_Expr->SelStart(), 7);
  b->Free();
}

TEST(ExprBuilder, WordsListsAndDescriptions) {
  TExprBuilderFrame* b = Create<TExprBuilderFrame>(nullptr);
  // The word around the caret, boundaries as a table.
  const std::pair<const char*, const char*> words[] = {{"SUM(A1", "A1"}, {"A1 ", "A1"}, {"(B2*C3", "C3"},
                                                       {"x[y", "y"},     {"a,b", "b"},  {"", ""}};
  // Setting the text is expected to leave the caret at its end, so the last word is found:
  // "(B2*C3" gives C3. In "A1 " the word before the trailing space still counts.
  for (const auto& [text, word] : words) {
    b->SetExprText(QString::fromLatin1(text));
    EXPECT_QEQ(b->WordAtCaret(), QString::fromLatin1(word));
  }
  // Operators show their two parts; an operator is inserted as it stands.
  b->SetExprText(QStringLiteral("A1"));
  b->btn_OprListClick(nullptr);
  EXPECT_EQ(b->PickMode(), TExprBuilderFrame::pmOperators);
  EXPECT_EQ(b->lb_Select->Count(), 13);
  b->lb_Select->SetItemIndex(b->lb_Select->Items()->IndexOf(QStringLiteral("<>")));
  // A click fills the two labels with the operator and its description; the Enter key sent below
  // is what inserts it.
  b->lb_SelectClick(nullptr);
  EXPECT_QEQ(b->lbl_FuncName->Caption(), QStringLiteral("<>"));
  EXPECT_QEQ(b->lbl_FuncDesc->Caption(), u8("عملگر نامساوي"));
  quint16 key = 13;
  b->lb_SelectKeyUp(b->lb_Select, key, 0);
  // The operator goes in after A1 instead of replacing that word, and gets no parentheses.
  EXPECT_QEQ(b->GetExprText(), QStringLiteral("A1<>"));
  // The variable list comes from the provider only.
  b->btn_VarListClick(nullptr);
  // Without a VarNames provider there is nothing to offer, so the button opens no list.
  EXPECT_FALSE(b->PickListShown());
  b->VarNames = [] { return QStringList({QStringLiteral("A1"), QStringLiteral("B1")}); };
  key = 'R';
  // Ctrl+R opens the variable list. The key is passed by reference and set to 0, so the editor
  // does not handle it again.
  b->re_ExprKeyDown(b->re_Expr, key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(b->PickMode(), TExprBuilderFrame::pmVariables);
  EXPECT_EQ(b->lb_Select->Items()->ToStringList(), QStringList({QStringLiteral("A1"), QStringLiteral("B1")}));
  // A function's description splits at the first "|".
  const TBRLibraryEntry* sum = FunctionLibrary().Find(QStringLiteral("SUM"));
  b->SetExprText(QStringLiteral("SUM"));
  key = 'M';
  b->re_ExprKeyUp(b->re_Expr, key, 0);
  EXPECT_QEQ(b->lbl_FuncName->Caption(), sum->Description.section(QLatin1Char('|'), 0, 0));
  // Takes everything after the first bar, so a further bar would stay in the description.
  EXPECT_QEQ(b->lbl_FuncDesc->Caption(), sum->Description.section(QLatin1Char('|'), 1));
  // Escape hides the list.
  key = 27;
  b->re_ExprKeyDown(b->re_Expr, key, 0);
  EXPECT_FALSE(b->PickListShown());
  b->Free();
}

TEST(ExprPage, EnterPicksAndEscapeStaysInTheEditor) {
  PrintDefs d;
  auto* expr = d.place<TZpdExpr>(d.tmpl->PageHdrBnd, "expr", 20, 2, 60, 6);
  expr->SetDesignKind(edkFree);
  PageEditor ed(d, expr);
  auto* page = ed.page<TpceExprFrame>();
  quint16 key = 13;
  page->HandleShortCut(key, 0);
  EXPECT_EQ(key, 13);  // no list shown: the key goes on
  page->ExprFrame->btn_FuncListClick(nullptr);
  // The key is still 13 from the call above. With the list shown Enter is turned into 32, the key
  // that picks in the formula editor.
  page->HandleShortCut(key, 0);
  EXPECT_EQ(key, 32);
  key = 27;
  page->HandleShortCut(key, 0);
  // Escape is used up by closing the list, so it does not go on to the dialog.
  EXPECT_EQ(key, 0);
  EXPECT_FALSE(page->ExprFrame->PickListShown());
}
