// The lines' descriptions of a routine on both backends, in process and
// over vivur-server: placeholders read from the routine's lines, their
// instruments and entities; what is no placeholder stays; mirrored sub
// lines take each main line's values; the template dialog's tree.
#include "../ReceiptsFixture.h"

#include "accounting/accounts/ui/DescMngr.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCWDescMngr.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class RoutineDescs : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    acc = account({{"acc_num", 1}, {"acc_name", "A"}});
    bank = centre("12", OpKindBank, "ملت");
    conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                                 "cfcap_Type, cfcap_DocStates) values ('12/1', ?, ?, ?, 0, 1)"),
                  {DbValue(t("جاري ملت")), DbValue(bank), DbValue(acc)});
    packKey = number(QStringLiteral("select cfcap_Key from _CFCAccPacks"));
    docDet = detail({{"det_num", 7}, {"det_name", "چك ها"}});
    docDetCode =
        conn->scalar(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(docDet)}).toString();
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, "
                                 "cfcd_BankName, cfcd_DueTo, cfcd_DetKey) values (0, 1, 55, ?, ?, ?, ?, ?)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 3, 20)), DbValue(Currency::fromRaw(10000000)),
                   DbValue(t("ملي")), DbValue(t("شركت")), DbValue(docDet)});
    docKey = number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
    wizard = Create<TCFCWizard>(nullptr);
    for (const char* n :
         {"tr_WizardLineKind", "tr_CFCDocKey", "tr_CFCAccPackKey", "tr_CFCDocRel", "tr_Curr", "tr_DueNum"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"tr_AccName", "tr_AccCode", "tr_Det1Name", "tr_Det1Code", "tr_Det2Code"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftWideString, 60);
    for (const char* n : {"tr_Amount", "tr_CurrAmount"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftCurrency);
    lines.FieldDefs().Add(QStringLiteral("tr_DueDate"), TFieldType::ftDateTime);
    lines.FieldDefs().Add(QStringLiteral("tr_IsCreCalc"), TFieldType::ftBoolean);
    lines.CreateDataSet();
  }
  void TearDown() override {
    if (wizard)
      wizard->Free();
    ReceiptsTest::TearDown();
  }
  // A routine line of `kind`; `set` fills the rest.
  void line(int kind, qint64 amount, const std::function<void(TDataSet&)>& set = {}) {
    lines.Append();
    lines.FieldByName(QStringLiteral("tr_WizardLineKind"))->SetAsInteger(kind);
    lines.FieldByName(QStringLiteral("tr_Amount"))->SetAsCurrency(Currency::fromInt64(amount));
    lines.FieldByName(QStringLiteral("tr_IsCreCalc"))->SetAsBoolean(kind != 0);
    if (set)
      set(lines);
    lines.Post();
  }
  static void put(TDataSet& ds, const char* field, const QVariant& v) {
    ds.FieldByName(QString::fromLatin1(field))->SetValue(v);
  }
  QString expand(TCFCWDescMngr& m, const QString& text, int i = 0) {
    QString s = text;
    m.Expand(s, i);
    return s;
  }
  static QString money(qint64 n) { return TBaseDescMngr::FormatAmount(Currency::fromInt64(n), false); }
  int acc = 0, bank = 0, packKey = 0, docDet = 0, docKey = 0;
  QString docDetCode;
  TCFCWizard* wizard = nullptr;
  TClientDataSet lines;
};

}  // namespace

// One main line with its cheque and entity, a sub line, the two extra
// lines: each placeholder its value; what is no placeholder stays.
TEST_P(RoutineDescs, PlaceholdersTakeTheirLinesValuesAndTheRestStays) {
  line(0, 1000, [&](TDataSet& ds) {
    put(ds, "tr_CFCDocKey", docKey);
    put(ds, "tr_CFCAccPackKey", packKey);
    put(ds, "tr_CFCDocRel", 2);
    put(ds, "tr_DueNum", 3);
    put(ds, "tr_AccName", t("بانك"));
  });
  line(1, 1000, [](TDataSet& ds) { put(ds, "tr_AccName", QStringLiteral("S")); });
  line(2, 1000);
  line(3, 1000, [](TDataSet& ds) { put(ds, "tr_AccName", QStringLiteral("A")); });
  TCFCWDescMngr m(wizard, &lines);
  m.FillValues(true);
  const struct {
    const char* text;
    QString expected;
  } cases[] = {
      {"((1/21)) ((4/15))", money(1000) + QStringLiteral(" A")},
      {"((1/5))", money(1000)},
      {"((1/05))", money(1000)},
      {"((1/40))", QStringLiteral("((1/40))")},
      {"((5/1))", QStringLiteral("((5/1))")},
      {"((1/123))", QStringLiteral("((1/123))")},
      {"(1/21)", QStringLiteral("(1/21)")},
      {"((0/1)) ((1/00))", QStringLiteral("((0/1)) ((1/00))")},
      {"((1/1)) ((1/3)) ((1/9)) ((1/12))", t("چك 55 ملي شركت")},
      {"((1/14))", t("مدرك سررسيدي")},
      {"((1/22))/((2/22))", t("بدهكار/بستانكار")},
      {"((1/23))", QStringLiteral("3")},
      {"((1/25)) ((1/26)) ((1/33)) ((1/34))", t("جاري ملت ملت 12/1 12")},
      {"((1/36)) ((1/37))", docDetCode + t(" چك ها")},
      {"((1/15))-((2/15))", t("بانك-S")},
      // A line without instrument: its instrument's values are empty.
      {"[((2/1))((2/3))((2/5))((2/35))]", QStringLiteral("[]")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(expand(m, QString::fromUtf8(c.text)), c.expected) << c.text;
  // Filled once unless forced.
  lines.First();
  lines.Edit();
  put(lines, "tr_Amount", QVariant::fromValue(Currency::fromInt64(7)));
  lines.Post();
  m.FillValues(false);
  EXPECT_EQ(expand(m, QStringLiteral("((1/21))")), money(1000));
  m.FillValues(true);
  EXPECT_EQ(expand(m, QStringLiteral("((1/21))")), money(7));
}

// A side the walk did not see shows its placeholders as their captions.
TEST_P(RoutineDescs, AnUnfilledSideReadsAsTheValuesCaption) {
  line(0, 1000);
  TCFCWDescMngr m(wizard, &lines);
  m.FillValues(true);
  EXPECT_EQ(expand(m, QStringLiteral("((3/15)) ((2/21))")), t("((نام حساب - طرف اضافي مالي)) ((مبلغ - طرف فرعي))"));
}

// A multiple routine with one sub line per main line: each sub line's
// description takes its main line's amount and, by the sub instrument
// kind, its instrument's values, relation and due date; the main
// instrument's detail stands at the sub line's level.
TEST_P(RoutineDescs, MirroredSubLinesTakeEachMainLinesValues) {
  wizard->MultipleTranses = true;
  wizard->Kind2 = wskAnyAcc;
  line(0, 1000, [&](TDataSet& ds) {
    put(ds, "tr_CFCDocKey", docKey);
    put(ds, "tr_DueDate", EncodeDate(2024, 4, 1));
    put(ds, "tr_AccName", t("اول"));
  });
  line(0, 2500, [](TDataSet& ds) { put(ds, "tr_AccName", t("دوم")); });
  line(1, 3500, [](TDataSet& ds) { put(ds, "tr_AccName", QStringLiteral("S")); });
  TCFCWDescMngr m(wizard, &lines);
  m.FillValues(true);
  const QString tmpl = QStringLiteral("((2/21)) ((2/22)) ((2/15)) [((2/3))]");
  EXPECT_EQ(expand(m, tmpl, 0), money(1000) + t(" بستانكار S []"));
  EXPECT_EQ(expand(m, tmpl, 1), money(2500) + t(" بستانكار S []"));
  wizard->DocDef2()->Kind = wdkSameAsMain;
  wizard->Kind2 = wskSameAccPackAndAcc;
  wizard->IsCre = true;
  const QString first = expand(m, QStringLiteral("((2/3)) ((2/14)) ((2/15)) ((2/22)) ((2/24))"), 0);
  EXPECT_EQ(first, t("55 مدرك سررسيدي اول بدهكار ") + expand(m, QStringLiteral("((1/24))"), 0));
  EXPECT_FALSE(expand(m, QStringLiteral("((2/24))"), 0).isEmpty());
  wizard->DocDef2()->Kind = wdkMainCashed;
  EXPECT_EQ(expand(m, QStringLiteral("((2/14))|((2/24))"), 0), t("مدرك نقدي يا نقد شده|"));
  wizard->Kind2 = wskAnyAcc;
  wizard->UseDocDet1In2 = true;
  wizard->DocDet1In2Num = 2;
  EXPECT_EQ(expand(m, QStringLiteral("((2/29)) ((2/17)) ((2/28))"), 0), docDetCode + t(" چك ها "));
  // Totalled: the sub line's own values.
  wizard->Side2IsTotalized = true;
  EXPECT_EQ(expand(m, QStringLiteral("((2/21))"), 1), money(3500));
}

VIVUR_ACC_ROADS(RoutineDescs);

// The template dialog: one group per side, instrument values and the
// entity for the two first sides only; captions with right-to-left marks;
// a value node puts its placeholder at the caret.
TEST(RoutineDescDlg, TheTreeOffersEachSidesValuesAndInsertsTheirPlaceholders) {
  RequireCFCDocsDD();
  auto* d = Create<TCFCWDescGenDlg>(nullptr);
  d->BuildTree();
  TTreeNodes* items = d->trv_Descs->Items();
  QStringList roots;
  for (TTreeNode* n = items->GetFirstNode(); n; n = n->GetNextSibling())
    roots << n->Text();
  EXPECT_EQ(roots, (QStringList{QString::fromUtf8("طرف اصلي"), QString::fromUtf8("طرف فرعي"),
                                QString::fromUtf8("طرف اضافي مالي"), QString::fromUtf8("طرف اضافي انتظامي")}));
  const auto ids = [](TTreeNode* group) {
    QList<int> out;
    for (TTreeNode* n = group->GetFirstChild(); n; n = n->GetNextSibling())
      out << static_cast<TDescTreeNode*>(n)->Id;
    return out;
  };
  TTreeNode* main = items->GetFirstNode();
  EXPECT_EQ(main->GetFirstChild()->Text(), QString::fromUtf8("مدرك دريافت و پرداخت"));
  EXPECT_EQ(ids(main->GetFirstChild()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 35, 36, 37}));
  EXPECT_EQ(ids(main), (QList<int>{0, 15, 16, 17, 18, 19, 20, 21, 22, 38, 39, 23, 24, 25, 26, 0}));
  TTreeNode* extra = main->GetNextSibling()->GetNextSibling();
  EXPECT_EQ(ids(extra), (QList<int>{15, 16, 17, 18, 19, 20, 21, 22, 38, 39, 23, 24, 0}));
  EXPECT_EQ(ids(extra->Item(extra->Count() - 1)), (QList<int>{27, 28, 29, 30, 31, 32}));
  const QChar rlm(0x200F);
  EXPECT_EQ(d->GetParamCaption(1, 21),
            QString::fromUtf8("مبلغ - ") + rlm + QStringLiteral("21/") + rlm + QStringLiteral("1"));
  EXPECT_EQ(d->GetParamCode(1, 5), QStringLiteral("((1/05))"));
  EXPECT_EQ(d->GetParamCode(4, 15), QStringLiteral("((4/15))"));
  d->Free();

  // Through the class operation: the value at the caret, back on OK.
  QString text = QStringLiteral("x ");
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* g = dynamic_cast<TCFCWDescGenDlg*>(f);
    ASSERT_TRUE(g);
    EXPECT_EQ(f->GetText(), QString::fromUtf8("تنظيم شرح در روال"));
    g->edt_ResultDesc->SetSelStart(2);
    TTreeNode* amount = g->trv_Descs->Items()->GetFirstNode()->Item(7);
    g->trv_Descs->SetSelected(amount);
    g->btn_Copy->Click();
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(TCFCWDescGenDlg::EditTemplate(text));
  EXPECT_EQ(text, QStringLiteral("x ((1/21))"));
}
