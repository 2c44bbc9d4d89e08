// A line's amount entered by a stored amount formula or with a minor unit,
// from the amount fields' ellipsis of a sheet in edit mode: the choice of
// formulas by the line's unit, the formula dialog's states, the minor-unit
// dialog's conversions and its checks on OK.
// The fixture first: the definitions module's header leans on its includes.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdTypes.h"
#include "inventory/base/ui/MatAmountFormula.h"
#include "inventory/base/ui/tests/InvTestTexts.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatAmountFormulaDlg.h"
#include "inventory/documents/ui/MinorUnitDlg.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// A caption as it reads, without the invisible direction marks.

// The conversions of one minor unit, as the Part's examples give them.
TEST(MinorUnitRec, ConvertsBothWaysByItsFactorAndNeverDividesByZero) {
  TMinorUnitRec box;  // one box is 12 main units
  box.PerMainUnit = true;
  box.Factor = Currency(12);
  box.FracCount = 2;
  TMinorUnitRec gram;  // one main unit is 1,250 minor units
  gram.Factor = Currency(1250);
  const struct {
    const TMinorUnitRec* Unit;
    bool FromMain;
    const char* Given;
    const char* Want;
  } cases[] = {
      {&box, false, "3", "36"},    {&box, true, "30", "2.5"}, {&gram, true, "2", "2500"},
      {&gram, false, "2500", "2"}, {&box, true, "0", "0"},    {&gram, false, "0", "0"},
  };
  for (const auto& c : cases) {
    Currency got;
    ASSERT_TRUE(c.FromMain ? c.Unit->MinorFromMain(money(c.Given), got)
                           : c.Unit->MainFromMinor(money(c.Given), 2, got));
    EXPECT_EQ(got, money(c.Want)) << c.Given;
  }
  TMinorUnitRec broken = box;
  broken.Factor = Currency();
  Currency untouched = money("7");
  EXPECT_FALSE(broken.MinorFromMain(money("12"), untouched));
  EXPECT_FALSE(broken.MainFromMinor(money("12"), 2, untouched));
  EXPECT_EQ(untouched, money("7"));
  // An approximate 1,250: 2 main with 2,700 minor is 7% off, with 2,800 11%.
  gram.Approx = true;
  gram.Tolerance = 10;
  EXPECT_EQ(gram.Deviation(money("2"), money("2700")), 7);
  EXPECT_EQ(gram.Deviation(money("2"), money("2800")), 11);
}

class SheetAmountEntry : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    kilo = number("select ut_Num from _Units where ut_Code = 5");
    conn->execute(QStringLiteral("update _Units set ut_FracCount = 2 where ut_Num = ?"), {DbValue(kilo)});
    box = key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (6, 'box', 1) returning ut_Num");
    gram = key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (7, 'gram', 0) returning ut_Num");
    app->RefreshUnits();
  }
  void TearDown() override {
    if (editor) {
      editor->CancelUpdates(true);
      editor->ToggleEditMode();
      editor->Free();
    }
    editor = nullptr;
    SheetEditor::TearDown();
  }
  int number(const char* sql) { return conn->scalar(QString::fromLatin1(sql)).toInt(); }
  // A stored formula of the unit code with its variables (id, name,
  // default).
  int formula(const char* name, int unitCode, const char* expr, const QString& desc,
              std::initializer_list<std::tuple<const char*, const char*, const char*>> vars) {
    auto* f = Create<TMatAmountFormula>(nullptr);
    auto* base = Create<TMatAmountFormula>(nullptr);
    for (const auto& [id, vname, def] : vars) {
      TMatAmountFormulaVar* v = f->Vars()->Add();
      v->IdStr = QString::fromLatin1(id);
      v->Desc = QString::fromUtf8(vname);
      v->DefValue = money(def);
    }
    f->Expr = QString::fromLatin1(expr);
    f->Desc = desc;
    const QString dfm = ComponentToDfmText(f, base);
    f->Free();
    base->Free();
    return app->InsertInstance(0, QString::fromUtf8(name), QString::fromLatin1(SMatAmountFormulaClassName), dfm,
                               unitCode, 0);
  }
  TOrvaCDS* editLine() {
    allowCenters();
    editor = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
    editor->ToggleEditMode();
    TOrvaCDS* lines = editor->InHandTransesCDS();
    EXPECT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
    return lines;
  }
  static QStringList items(TSimpleSelDlg* d) {
    QStringList out;
    for (int i = 0; i < d->lb_Select->Items()->Count(); ++i)
      out << d->lb_Select->Items()->Strings(i);
    return out;
  }

  int kilo = 0, box = 0, gram = 0;
  TBaseInvArtCDSFrame* editor = nullptr;
};

// The formulas of the line's unit are offered in tree order with the
// calculator last; the chosen one computes 2.5 x 3 over its own variables
// into the amount, rounded to the unit's decimals, and its description
// (placeholders in either case) goes into the goods details text.
TEST_P(SheetAmountEntry, AFormulaOfTheLinesUnitComputesTheAmount) {
  const int area = formula("area", 5, "A1 * A2 + B1", QString::fromUtf8("طول ((A1)) در ((a2)) عدد((B0))"),
                           {{"A1", "طول", "2.5"}, {"A2", "تعداد", "1"}, {"B1", "اضافه", "0"}});
  formula("boxes", 6, "A1", QString(), {{"A1", "x", "1"}});
  const int group = formula("group", 5, "A1", QString(), {{"A1", "x", "1"}});
  const int child = app->InsertInstance(group, QStringLiteral("child"), QString::fromLatin1(SMatAmountFormulaClassName),
                                        QString(), 5, 0);
  TOrvaCDS* lines = editLine();
  TField* amount = lines->FieldByName(QStringLiteral("itr_Amount"));
  TField* details = lines->FindField(QStringLiteral("itr_MatSpec"));
  RequireInvArtsDD().AppendMatSpec = false;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TSimpleSelDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), u(SMAFSelectCaption));
    EXPECT_EQ(d->lb_Select->Items()->Count(), 4);
    EXPECT_EQ(items(d), (QStringList{"area", "group", "child", u(SMAFCalculator)}));
    EXPECT_EQ(d->GetSelectedValue(), area);
    d->SetModalResult(mrOk);
  });
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMatAmountFormulaDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), QStringLiteral("محاسبه area"));
    ASSERT_EQ(d->VarFrames.size(), 3u);
    EXPECT_EQ(d->VarFrames[0]->lbl_Var->Caption(), QStringLiteral("طول - A1"));
    EXPECT_EQ(d->State(), mcsNotCalculated);
    EXPECT_FALSE(d->btn_OK->Enabled());
    EXPECT_EQ(d->lbl_Result->Caption(), u(SMAFNotCalculated));
    d->VarFrames[1]->edt_Var->SetAsCurrency(Currency(3));
    d->btn_RecalcClick(nullptr);
    EXPECT_EQ(d->State(), mcsCalculated);
    EXPECT_TRUE(d->btn_OK->Enabled());
    EXPECT_EQ(d->Amount, money("7.5"));
    EXPECT_EQ(visible(d->lbl_Desc->Caption()), QString::fromUtf8("طول 2/5 در 3 عدد"));
    EXPECT_TRUE(d->lbl_Result->Caption().endsWith(QStringLiteral("  kilo"))) << d->lbl_Result->Caption().toStdString();
    EXPECT_FALSE(d->cb_AppendDesc->Checked()) << "the remembered choice";
    d->cb_AppendDesc->SetChecked(true);
    d->SetModalResult(mrOk);
  });
  RequireInvArtsDD().itr_AmountEditBtnClick(amount);
  EXPECT_EQ(amount->AsCurrency(), money("7.5"));
  // The issue sheet's lines show no goods details text to take the text.
  EXPECT_EQ(details, nullptr);
  EXPECT_TRUE(RequireInvArtsDD().AppendMatSpec) << "the choice is remembered";
  RequireInvArtsDD().AppendMatSpec = false;
  (void)child;
}

// A formula whose expression gives no number fails: OK stays disabled and
// refuses to close; a unit without formulas offers the calculator alone.
TEST_P(SheetAmountEntry, AFormulaThatGivesNoNumberLeavesTheAmount) {
  // A text, and a name that is none of the formula's variables.
  formula("text", 5, "'abc'", QString(), {{"A1", "x", "1"}});
  formula("stranger", 5, "A1 + C3", QString(), {{"A1", "x", "1"}});
  TOrvaCDS* lines = editLine();
  TField* amount = lines->FieldByName(QStringLiteral("itr_Amount"));
  const Currency before = amount->AsCurrency();
  for (int pick = 0; pick < 2; ++pick) {
    ModalSteps steps;
    steps.Then([pick](TCustomForm* f) {
      auto* d = dynamic_cast<TSimpleSelDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->lb_Select->SetItemIndex(pick);
      d->SetModalResult(mrOk);
    });
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TMatAmountFormulaDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->btn_RecalcClick(nullptr);
      EXPECT_EQ(d->State(), mcsFailed) << d->Formula()->Expr.toStdString();
      EXPECT_FALSE(d->btn_OK->Enabled());
      EXPECT_EQ(d->lbl_Desc->Caption(), u(SMAFCalcFailed));
      bool can = true;
      d->SetModalResult(mrOk);
      d->FormCloseQuery(d, can);
      EXPECT_FALSE(can);
      d->SetModalResult(mrCancel);
    });
    RequireInvArtsDD().itr_AmountEditBtnClick(amount);
  }
  EXPECT_EQ(amount->AsCurrency(), before);
  // Only the calculator for the box unit, preselected.
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TSimpleSelDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lb_Select->Items()->Count(), 1);
    EXPECT_EQ(d->GetSelectedValue(), MAFCalculatorValue);
    d->SetModalResult(mrCancel);
  });
  Currency got;
  bool append = false;
  QString desc;
  EXPECT_FALSE(CalcAmountByFormula(box, got, append, desc));
}

// The minor-unit dialog from the line: a minor amount of boxes gives the
// main amount; "ندارد" leaves the main amount and clears the minor unit;
// an approximate pair out of its tolerance is refused with the tolerance.
TEST_P(SheetAmountEntry, TheMinorUnitDialogConvertsAndChecksThePair) {
  conn->execute(
      QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor, "
                     "mmu_Approx, mmu_Tolerance) values (?, ?, 1, ?, 0, 0), (?, ?, 0, ?, 1, 10)"),
      {DbValue(mat), DbValue(box), DbValue(Currency(12)), DbValue(mat), DbValue(gram), DbValue(Currency(1250))});
  TOrvaCDS* lines = editLine();
  TField* amount = lines->FieldByName(QStringLiteral("itr_Amount"));
  TField* unit = lines->FieldByName(QStringLiteral("itr_MinorUnit"));
  TField* minor = lines->FieldByName(QStringLiteral("itr_MinorAmount"));
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TMinorUnitDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->cb_MinorUnit->Items()->Count(), 3);
      EXPECT_EQ(d->cb_MinorUnit->ItemIndex(), 0);
      EXPECT_FALSE(d->edt_MinorAmount->Enabled());
      d->cb_MinorUnit->SetItemIndex(1);
      d->cb_MinorUnitChange(d->cb_MinorUnit);
      EXPECT_EQ(visible(d->lbl_Formula->Caption()), QString::fromUtf8("هر box دقيقا معادل 12 kilo ميباشد."));
      d->edt_MinorAmount->SetAsCurrency(Currency(3));
      EXPECT_EQ(d->MainAmount(), Currency(36));
      d->edt_Amount->SetAsCurrency(Currency(30));
      EXPECT_EQ(d->MinorAmount(), money("2.5"));
      d->SetModalResult(mrOk);
    });
    RequireInvArtsDD().itr_MinorUnitEditBtnClick(minor);
  }
  EXPECT_EQ(amount->AsCurrency(), Currency(30));
  EXPECT_EQ(unit->AsInteger(), box);
  EXPECT_EQ(minor->AsCurrency(), money("2.5"));
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TMinorUnitDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->cb_MinorUnit->ItemIndex(), 1) << "the line's unit";
      EXPECT_EQ(d->MinorAmount(), money("2.5"));
      d->cb_MinorUnit->SetItemIndex(2);
      d->cb_MinorUnitChange(d->cb_MinorUnit);
      EXPECT_EQ(visible(d->lbl_Formula->Caption()),
                QString::fromUtf8("هر kilo تقريبا معادل 1,250 (± 10%) gram ميباشد."));
      d->edt_Amount->SetAsCurrency(Currency(2));
      d->edt_MinorAmount->SetAsCurrency(Currency(2800));
      EXPECT_EQ(d->MainAmount(), Currency(2)) << "an approximate unit leaves the main amount";
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TMinorUnitDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_MinorAmount->SetAsCurrency(Currency(2700));
      d->SetModalResult(mrOk);
    });
    RequireInvArtsDD().itr_MinorUnitEditBtnClick(minor);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u(SMinorUnitOutOfTolerance) + QStringLiteral("\r\r") + u(SMinorUnitTolerance).arg(10));
  }
  EXPECT_EQ(amount->AsCurrency(), Currency(2));
  EXPECT_EQ(unit->AsInteger(), gram);
  EXPECT_EQ(minor->AsCurrency(), Currency(2700));
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMinorUnitDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->cb_MinorUnit->SetItemIndex(0);
    d->cb_MinorUnitChange(d->cb_MinorUnit);
    d->edt_Amount->SetAsCurrency(Currency(99));
    d->SetModalResult(mrOk);
  });
  RequireInvArtsDD().itr_MinorUnitEditBtnClick(minor);
  EXPECT_EQ(amount->AsCurrency(), Currency(2)) << "without a minor unit the main amount stays";
  EXPECT_TRUE(unit->IsNull());
  EXPECT_TRUE(minor->IsNull());
}

// Without the right to minor-unit amounts the dialog does not open; a line
// without goods is told to choose them first.
TEST_P(SheetAmountEntry, TheMinorUnitDialogNeedsItsRightAndTheGoods) {
  TClientDataSet ds;
  TField* goods = ds.AddField<TIntegerField>("itr_MatKey");
  TField* minor = ds.AddField<TCurrencyField>("itr_MinorAmount");
  ds.CreateDataSet();
  ds.Append();
  EXPECT_EQ(seRaised([&] { RequireInvArtsDD().itr_MinorUnitEditBtnClick(minor); }), u(SInvMatBeforeMinorUnit));
  goods->SetAsInteger(mat);
  withoutFacilities({FacMinorUnitAmounts});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_EQ(seRaised([&] { RequireInvArtsDD().itr_MinorUnitEditBtnClick(minor); }), QStringLiteral("<silent>"));
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].contains(QString::fromUtf8("درج مقدار فرعي در رخداد انبار")))
      << steps.Messages[0].toStdString();
  ds.Cancel();
}

VIVUR_ACC_ROADS(SheetAmountEntry);

}  // namespace
