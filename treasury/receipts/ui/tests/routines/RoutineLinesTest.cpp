// The lines of a routine run on both backends, in process and over
// vivur-server: the four kinds with their sides and defaults, an entity put
// on a line, the main side's totals carried to the sub and extra lines, the
// line checks in their order, the instrument detail refused by an account,
// the line forms' disabled fields and the list page's commands.
#include "../ReceiptsFixture.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/ui/ForcedField.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCWizTransesCDSFrame.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class RoutineLines : public ReceiptsVoucherTest {
 public:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    bankAcc = account({{"acc_num", 1}, {"acc_name", "بانك"}});
    cashAcc = account({{"acc_num", 2}, {"acc_name", "صندوق"}});
    groupAcc = account({{"acc_num", 3}, {"acc_name", "گروه"}, {"acc_childrendigitcount", 2}});
    det = detail({{"det_num", 7}, {"det_name", "ملت"}});
    bankCentre = centre("12", OpKindBank, "ملت");
    conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                                 "cfcap_Det1Key, cfcap_Type, cfcap_DocStates) values ('12/1', ?, ?, ?, ?, 0, 1)"),
                  {DbValue(t("جاري ملت")), DbValue(bankCentre), DbValue(bankAcc), DbValue(det)});
    packKey = number(QStringLiteral("select cfcap_Key from _CFCAccPacks"));
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'usd')"));
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'eur')"));
    dollar = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 1"));
    euro = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 2"));
    wizard = Create<TCFCWizard>(nullptr);
  }
  void TearDown() override {
    if (lines)
      lines->Free();
    lines = nullptr;
    if (wizard)
      wizard->Free();
    wizard = nullptr;
    ReceiptsVoucherTest::TearDown();
  }
  // The list with its lines; a line form joins the list before.
  TCFCWizTransesCDSFrame& setup(const std::function<void()>& beforeOpen = {}) {
    lines = Create<TCFCWizTransesCDSFrame>(nullptr, wizard);
    if (beforeOpen)
      beforeOpen();
    lines->SetupLines(1, app->SysInf().CurFYStart + 10);
    return *lines;
  }
  TDataSet& ds() { return *lines->Lines(); }
  int intOf(const char* f) {
    const TField* x = ds().FieldByName(QString::fromLatin1(f));
    return x->IsNull() ? 0 : x->AsInteger();
  }
  Currency moneyOf(const char* f) { return ds().FieldByName(QString::fromLatin1(f))->AsCurrency(); }
  void put(const char* f, const QVariant& v) {
    EnsureEditing(ds());
    ds().FieldByName(QString::fromLatin1(f))->SetValue(v);
  }
  static Currency money(qint64 units) { return Currency::fromInt64(units); }
  // The message a call raises; empty when it passes.
  static QString raised(const std::function<void()>& call) {
    try {
      call();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  // The kinds of the rows in their order, and the sides.
  QString kindsAndSides() {
    QString out;
    for (ds().First(); !ds().Eof(); ds().Next())
      out +=
          QString::number(intOf("tr_WizardLineKind")) +
          (ds().FieldByName(QStringLiteral("tr_IsCreCalc"))->AsBoolean() ? QStringLiteral("C ") : QStringLiteral("D "));
    return out.trimmed();
  }
  int bankAcc = 0, cashAcc = 0, groupAcc = 0, det = 0, bankCentre = 0, packKey = 0, dollar = 0, euro = 0;
  TCFCWizard* wizard = nullptr;
  TCFCWizTransesCDSFrame* lines = nullptr;
};

}  // namespace

// One line of each kind, 1, 2, 3, then 0 (current); each kind's side by the
// routine's nature and the main entities' financial choice.
TEST_P(RoutineLines, EachKindTakesItsSide) {
  const struct {
    bool isCre;
    int finCtrl;
    const char* sides;
  } cases[] = {
      // A payment whose main entities are financial only.
      {true, wfcFin, "1D 2D 3C 0C"},
      {true, wfcBoth, "1D 2C 3D 0C"},
      {false, wfcFin, "1C 2C 3D 0D"},
      {false, wfcUnfin, "1C 2D 3C 0D"},
  };
  for (const auto& c : cases) {
    wizard->IsCre = c.isCre;
    wizard->AccPackDef1()->Fin_UnfinCtrl = c.finCtrl;
    setup();
    EXPECT_EQ(intOf("tr_WizardLineKind"), wlkMain) << c.sides;
    EXPECT_EQ(intOf("art_Dept"), 1);
    EXPECT_EQ(kindsAndSides(), QString::fromLatin1(c.sides));
    lines->Free();
    lines = nullptr;
  }
}

// A fixed main entity and the sub side's default account are on the lines
// when they are made; an entity put on a line brings its code, centre,
// account and detail; a gone entity changes nothing.
TEST_P(RoutineLines, EntitiesAndDefaultsFillTheirLines) {
  wizard->AccPackDef1()->DefaultCode = QStringLiteral("12/1");
  wizard->AccPackDef1()->DefaultCanNotBeChanged = true;
  wizard->AccDefaults2()->DefaultAccCode = QStringLiteral("2");
  wizard->Kind2 = wskAnyAcc;
  wizard->CheckDefaults();
  ASSERT_EQ(wizard->AccPackDef1()->DefaultKey, packKey);
  setup();
  EXPECT_EQ(intOf("tr_CFCAccPackKey"), packKey);
  EXPECT_EQ(ds().FieldByName(QStringLiteral("tr_CFCAccPackCode"))->AsString(), QStringLiteral("12/1"));
  EXPECT_EQ(intOf("tr_CFCAccPackOpCenterKey"), bankCentre);
  EXPECT_EQ(intOf("tr_AccKey"), bankAcc);
  EXPECT_EQ(ds().FieldByName(QStringLiteral("tr_AccName"))->AsString(), t("بانك"));
  EXPECT_EQ(intOf("tr_Det1Key"), det);
  lines->SelectLineKind(wlkSub);
  EXPECT_EQ(intOf("tr_AccKey"), cashAcc);
  // A gone entity leaves the line as it was.
  lines->SetLineAccPack(packKey + 100);
  EXPECT_EQ(intOf("tr_AccKey"), cashAcc);
  EXPECT_EQ(intOf("tr_CFCAccPackKey"), 0);
  // The leaf rule is back after the entity's account was put.
  EXPECT_FALSE(TArtMD_DD_DM::AcceptNonLeaf);
}

// The main lines' totals on the sub line: a warning and no currency when
// a totalled sub side sums lines of several currencies.
TEST_P(RoutineLines, TheMainTotalsReachTheOtherLines) {
  const struct {
    qint64 a1, a2;
    int c1, c2;
    qint64 ca1, ca2;
    qint64 amount;
    int curr;
    qint64 currAmount;
    bool warned;
  } cases[] = {
      {300, 700, 1, 2, 10, 20, 1000, 0, 0, true},
      {300, 300, 1, 1, 10, 10, 600, 1, 20, false},
      {300, 200, 0, 0, 0, 0, 500, 0, 0, false},
  };
  for (const auto& c : cases) {
    wizard->MultipleTranses = true;
    wizard->Side2IsTotalized = true;
    wizard->HasAux = true;
    setup();
    auto main = [&](qint64 amount, int curr, qint64 currAmount) {
      put("tr_Amount", QVariant::fromValue(money(amount)));
      if (curr)
        put("tr_Curr", curr == 1 ? dollar : euro);
      if (currAmount)
        put("tr_CurrAmount", QVariant::fromValue(money(currAmount)));
      ds().Post();
    };
    main(c.a1, c.c1, c.ca1);
    lines->AddMainLine();
    main(c.a2, c.c2, c.ca2);
    ModalSteps steps;
    if (c.warned)
      steps.Answer(mrOk);
    lines->PrepareSubLines();
    if (c.warned)
      EXPECT_EQ(steps.Messages.value(0), t(SCFCWizCurrConflict));
    EXPECT_EQ(lines->CurrConflict, c.warned);
    EXPECT_EQ(intOf("tr_WizardLineKind"), wlkSub);
    EXPECT_EQ(moneyOf("tr_Amount"), money(c.amount)) << c.a1 << "/" << c.a2;
    EXPECT_EQ(intOf("tr_Curr"), c.curr == 1 ? dollar : 0);
    EXPECT_EQ(moneyOf("tr_CurrAmount"), money(c.currAmount));
    // The extra lines take the totals as they are, whatever the warning.
    lines->SelectLineKind(wlkFinAux);
    EXPECT_EQ(moneyOf("tr_Amount"), money(c.amount));
    lines->Free();
    lines = nullptr;
  }
}

// The sub line of a routine whose sub side is the main entity and account:
// the main line's account and details, not checked on the sub line.
TEST_P(RoutineLines, ASubLineOfTheSameAccountTakesTheMainAccount) {
  wizard->Kind2 = wskSameAccPackAndAcc;
  setup();
  lines->SetLineAccPack(packKey);
  put("tr_Amount", QVariant::fromValue(money(50)));
  ds().Post();
  lines->PrepareSubLines();
  EXPECT_EQ(intOf("tr_AccKey"), bankAcc);
  EXPECT_EQ(intOf("tr_Det1Key"), det);
  EXPECT_EQ(moneyOf("tr_Amount"), money(50));
  put("tr_AccKey", QVariant());
  EXPECT_EQ(raised([&] { lines->ValidateLine(); }), QString());
  lines->SelectLineKind(wlkFinAux);
  EXPECT_EQ(raised([&] { lines->ValidateLine(); }), t(SCFCWizNoAcc));
}

// The checks of a line in their order; a failing line keeps its values.
TEST_P(RoutineLines, ALineIsCheckedBeforeItsPageIsLeft) {
  const int groupDet = detail({{"det_num", 8}, {"det_name", "گ"}, {"det_childrendigitcount", 2}});
  const QString groupCode = text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(groupAcc)});
  const QString groupDetCode =
      text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(groupDet)});
  wizard->DocDef1()->Kind = wdkNewDue;
  setup();
  const TDateTime dueDate = app->SysInf().CurFYStart + 40;
  const struct {
    std::function<void(RoutineLines&)> set;
    QString message;
  } cases[] = {
      {[](RoutineLines&) {}, t(SCFCWizNoAmount)},
      {[](RoutineLines& s) {
         s.put("tr_Amount", QVariant::fromValue(money(10)));
         s.put("tr_Curr", s.dollar);
       },
       t(SCFCWizNoCurr)},
      {[](RoutineLines& s) { s.put("tr_CurrAmount", QVariant::fromValue(money(1))); }, t(SCFCWizNoAcc)},
      {[](RoutineLines& s) {
         TReceiptsFlagScope nonLeaf(TArtMD_DD_DM::AcceptNonLeaf);
         s.put("tr_AccKey", s.groupAcc);
       },
       t(SCFCWizAccNotLeaf) + QStringLiteral("\r\r") + t("كد: ") + groupCode},
      {[groupDet](RoutineLines& s) {
         s.put("tr_AccKey", s.bankAcc);
         TReceiptsFlagScope nonLeaf(TArtMD_DD_DM::AcceptNonLeaf);
         s.put("tr_Det2Key", groupDet);
       },
       t(SCFCWizDetNotLeaf) + QStringLiteral("\r\r") + t("كد: ") + groupDetCode},
      {[](RoutineLines& s) {
         s.put("tr_Det2Key", QVariant());
         ForceFieldValue(s.ds().FieldByName(QStringLiteral("tr_CFCDocRel")), 2);
       },
       t(SCFCWizNoDueDate)},
      {[dueDate](RoutineLines& s) { s.put("tr_DueDate", dueDate); }, QString()},
  };
  for (const auto& c : cases) {
    c.set(*this);
    EXPECT_EQ(raised([&] { lines->ValidateLine(); }), c.message);
  }
  EXPECT_EQ(moneyOf("tr_Amount"), money(10));
}

// An instrument detail that the line's account does not admit at its level:
// the warning names both, and the line keeps the detail it had.
TEST_P(RoutineLines, AnInstrumentDetailTheAccountRefusesIsLeftOut) {
  const int other = detail({{"det_num", 9}, {"det_name", "ديگر"}});
  setup();
  put("tr_AccKey", bankAcc);
  put("tr_Det2Key", other);
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_FALSE(lines->CheckDocDetForAcc(bankAcc, det, 2));
  const QString detCode = text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(det)});
  const QString accCode = text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(bankAcc)});
  EXPECT_EQ(steps.Messages.value(0),
            FormatV(t(SCFCWizDocDetNotForAcc), 2, QStringLiteral("(%1) %2").arg(detCode, t("ملت")),
                    QStringLiteral("(%1) %2").arg(accCode, t("بانك"))));
  EXPECT_EQ(intOf("tr_Det2Key"), other);
  // Admitted, or no account yet: no warning.
  conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, 2)"),
                {DbValue(bankAcc), DbValue(det)});
  EXPECT_TRUE(lines->CheckDocDetForAcc(bankAcc, det, 2));
  EXPECT_TRUE(lines->CheckDocDetForAcc(0, det, 2));
}

// The form of each kind disables the fields the kind does not let the user
// type.
TEST_P(RoutineLines, TheLineFormsDisableTheirKindsFields) {
  const struct {
    int kind, kind2, mainDoc, subDoc;
    bool multiple, totalled;
    std::vector<const char*> disabled, enabled;
  } cases[] = {
      {wlkMain,
       wskAnyAcc,
       wdkNone,
       wdkNone,
       false,
       false,
       {},
       {"tr_Amount", "tr_CurrAmount", "tr_DueDate", "tr_AccCode"}},
      {wlkMain,
       wskAnyAcc,
       wdkHeld,
       wdkNone,
       false,
       false,
       {"tr_Amount", "tr_CurrName", "tr_CurrAmount", "tr_DueDate"},
       {"tr_DueNum"}},
      {wlkMain, wskAnyAcc, wdkNewDue, wdkNone, false, false, {"tr_Amount"}, {"tr_DueDate"}},
      {wlkSub,
       wskSameAccPackAndAcc,
       wdkNone,
       wdkNone,
       false,
       false,
       {"tr_AccCode", "tr_AccName", "tr_Det1Code", "tr_Det5Name", "tr_Amount"},
       {"tr_DueDate", "tr_DueNum"}},
      {wlkSub, wskAnyAcc, wdkNone, wdkNewCash, true, false, {"tr_DueNum", "tr_DueDate"}, {"tr_AccCode"}},
      {wlkSub, wskAnyAcc, wdkNone, wdkMainCashed, true, true, {"tr_DueDate"}, {"tr_DueNum"}},
      {wlkFinAux, wskAnyAcc, wdkNone, wdkNone, false, false, {"tr_Amount"}, {"tr_DueDate", "tr_AccCode"}},
  };
  for (const auto& c : cases) {
    wizard->Kind2 = c.kind2;
    wizard->DocDef1()->Kind = c.mainDoc;
    wizard->DocDef2()->Kind = c.subDoc;
    wizard->MultipleTranses = c.multiple;
    wizard->Side2IsTotalized = c.totalled;
    TCFCWizTransSlvFrame* form = nullptr;
    setup([&] { form = Create<TCFCWizTransSlvFrame>(c.kind, lines); });
    auto edit = [form](const char* f) {
      return dynamic_cast<TControl*>(form->FindComponent(QStringLiteral("edt_") + QString::fromLatin1(f)));
    };
    for (const char* f : c.disabled) {
      ASSERT_TRUE(edit(f)) << f;
      EXPECT_FALSE(edit(f)->Enabled()) << c.kind << " " << f;
    }
    for (const char* f : c.enabled) {
      ASSERT_TRUE(edit(f)) << f;
      EXPECT_TRUE(edit(f)->Enabled()) << c.kind << " " << f;
    }
    form->Free();
    lines->Free();
    lines = nullptr;
  }
}

// The list page shows the main lines; Ins adds one and Shift+Enter edits
// one through the run's list-edit step; Ctrl+Del asks before it deletes.
TEST_P(RoutineLines, TheListPageKeepsTheMainLines) {
  wizard->MultipleTranses = true;
  setup();
  lines->SetListMode(true);
  EXPECT_TRUE(lines->IsListMode());
  EXPECT_EQ(ds().RecordCount(), 1);
  std::vector<bool> edits;
  lines->OnListEdit = [&](bool isNew) { edits.push_back(isNew); };
  quint16 key = 45;
  lines->FrameKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(intOf("tr_WizardLineKind"), wlkMain);
  put("tr_Amount", QVariant::fromValue(money(5)));
  ds().Post();
  key = 13;
  lines->FrameKeyDown(key, 1u << ssShift);
  ds().Cancel();
  EXPECT_EQ(edits, (std::vector<bool>{true, false}));
  EXPECT_EQ(ds().RecordCount(), 2);
  {
    ModalSteps steps;
    steps.Answer(mrNo).Answer(mrYes);
    key = 46;
    lines->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(ds().RecordCount(), 2);
    key = 46;
    lines->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(ds().RecordCount(), 1);
    EXPECT_EQ(steps.Messages, (QStringList{t(SCFCWizConfirmDelete), t(SCFCWizConfirmDelete)}));
  }
  lines->SetListMode(false);
  EXPECT_EQ(ds().RecordCount(), 4);
}

VIVUR_ACC_ROADS(RoutineLines);
