// The goods tree screen on both backends, in process and over vivur-server,
// offscreen, on the goods pickers' three-level fixture: three items dropped
// on a group where the second is refused and the user goes on, a copy with
// children and patterns, a subtree deleted, goods related to a warehouse,
// one minor unit, the kind and sellability of a subtree, details copied as
// goods, children renumbered, names and units replaced, and the pop-up's
// enabling rules; each result read back from the database.
#include "MatPickFixture.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/MatTreeCDSFrame.h"
#include "inventory/base/ui/MatTreeDlgs.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString mtu(const char* s) { return QString::fromUtf8(s); }

const std::vector<int> kGoodsTreeReqs = {169, 170, 171, 172, 191, 211, 214, 215, 216, 217, 233, 237, 320};

class MatTreeScreen : public MatPickTest {
 protected:
  void SetUp() override {
    MatPickTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'عدد'), (2, 'كارتن'), (3, 'kg')"));
    unit1 = number(QStringLiteral("select ut_Num from _Units where ut_Code = 1"));
    unit2 = number(QStringLiteral("select ut_Num from _Units where ut_Code = 2"));
    conn->execute(QStringLiteral("update _Mats set mat_Unit = ?"), {DbValue(unit1)});
    MatMinorUnitChoice() = {};
  }
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    for (int n : LaterModuleRequests())
      if (std::find(kGoodsTreeReqs.begin(), kGoodsTreeReqs.end(), n) == kGoodsTreeReqs.end())
        recorder.Register(dm, n);
  }
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    SetCodePickers({});
    MatPickTest::TearDown();
  }
  void open() {
    screen = OpenMatTree(nullptr);
    ASSERT_TRUE(screen->DynCDS->Active());
  }
  TItemNode* node(const char* code) { return treeNode(screen->TreeFrame, code); }
  std::vector<TItemNode*> select(std::initializer_list<const char*> codes) {
    return selectTreeNodes(screen->TreeFrame, codes);
  }
  QStringList codes(const char* prefix = "") {
    return column(QStringLiteral("select mat_Code from _Mats where mat_Code like ? order by mat_Code"),
                  {DbValue(QString::fromLatin1(prefix) + QLatin1Char('%'))});
  }
  QStringList shownCodes() { return treeCodes(screen->TreeFrame).split(QLatin1Char(' ')); }
  static void answerDrop(ModalSteps& steps, bool copy, bool children, bool finPat) {
    steps.Then([=](TCustomForm* f) {
      auto* d = dynamic_cast<TMatDropDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->rg_OpKind->SetItemIndex(copy ? 1 : 0);
      d->rg_OpKindClick(d->rg_OpKind);
      d->cb_CopyChildren->SetChecked(children);
      d->cb_CopyFinPat->SetChecked(finPat);
      d->cb_CopyIsService->SetChecked(true);
      d->SetModalResult(mrOk);
    });
  }

  TMatTreeCDSFrame* screen = nullptr;
  int unit1 = 0, unit2 = 0;
};

// Three items dropped on 02001's list where 0200101 holds the second's
// number: the question names the error, source and target; Yes moves the
// third; exactly the two moved nodes leave their places.
TEST_P(MatTreeScreen, DroppingThreeGoesOnPastARefusedOne) {
  open();
  screen->ShowGroup(node("02001"));
  select({"0100102", "0100101", "0100103"});
  ASSERT_TRUE(screen->CanDropOnList());
  {
    ModalSteps steps;
    answerDrop(steps, false, false, false);
    steps.Answer(mrYes);
    screen->mi_DropClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    const QString& q = steps.Messages[0];
    EXPECT_TRUE(q.startsWith(mtu("جابجايي كالاها با خطا مواجه شد.\r\rپيغام خطا: ")) &&
                q.contains(mtu("كد كالاي مبداء: 0100101 (شماره: 1)")) &&
                q.contains(mtu("كد سرگروه مقصد: 02001\rنام سرگروه مقصد: n02001\rبا زيرگروه 2 رقمي")) &&
                q.endsWith(mtu("آيا جابجايي ساير كالاها را تاييد ميكنيد؟")))
        << q.toStdString();
  }
  EXPECT_EQ(codes("0"), (QStringList{"01", "01001", "0100101", "02", "02001", "0200101", "0200102", "0200103", "03"}));
  const QStringList shown = shownCodes();
  EXPECT_FALSE(shown.contains(QStringLiteral("0100102")));
  EXPECT_FALSE(shown.contains(QStringLiteral("0100103")));
  EXPECT_TRUE(shown.contains(QStringLiteral("0100101")));
  EXPECT_EQ(screen->DynCDS->RecordCount(), 3);
  // The drop dialog opens again with the move chosen.
  ModalSteps again;
  bool wasMove = false;
  again.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMatDropDlg*>(f);
    ASSERT_NE(d, nullptr);
    wasMove = d->rg_OpKind->ItemIndex() == 0 && !d->cb_CopyChildren->Enabled();
    d->SetModalResult(mrCancel);
  });
  screen->ShowGroup(node("01001"));
  select({"03"});
  screen->mi_DropClick(nullptr);
  EXPECT_TRUE(wasMove);
}

// A copy of a group with its children carries the posting pattern when
// asked and the sales detail only when asked.
TEST_P(MatTreeScreen, CopyingAGroupCarriesItsChildrenAndTheChosenData) {
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (4, 'p')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats"));
  const int det = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 7}, {"det_name", QStringLiteral("d")}});
  conn->execute(QStringLiteral("update _Mats set mat_FinPatKey = ?, mat_SalesDetKey = ? where mat_Code like '01001%'"),
                {DbValue(pat), DbValue(det)});
  mat(QVariant(), "04", 4, 1, 3, 0);
  open();
  screen->ShowGroup(node("04"));
  select({"01001"});
  ModalSteps steps;
  answerDrop(steps, true, true, true);
  screen->mi_DropClick(nullptr);
  EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(codes("04"), (QStringList{"04", "04001", "0400101", "0400102", "0400103"}));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Code like '04001%' and mat_FinPatKey = ?"),
                   {DbValue(pat)}),
            4);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Code like '04001%' and mat_SalesDetKey is "
                                  "not null")),
            0);
  EXPECT_EQ(number(QStringLiteral("select mat_IsService from _Mats where mat_Code = '0400102'")), 2);
  EXPECT_TRUE(shownCodes().contains(QStringLiteral("01001"))) << "a copy leaves the source in place";
}

// Delete asks once for all and takes the subtree; an item in a goods set
// is refused on its own and the user goes on.
TEST_P(MatTreeScreen, DeletingASubtreeGoesOnPastAUsedItem) {
  conn->execute(QStringLiteral("insert into _MatSets (ms_Name) values ('set')"));
  conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey) select ms_Key, ? from _MatSets"),
                {DbValue(leaf03)});
  open();
  select({"03", "02"});
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    screen->mi_DeleteClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[0].startsWith(mtu("تاييد حذف 2 كالاي انتخاب شده."))) << steps.Messages[0].toStdString();
    EXPECT_TRUE(steps.Messages[1].contains(mtu("كد كالا: 03")) &&
                steps.Messages[1].endsWith(mtu("آيا حذف ساير كالاها را تاييد ميكنيد؟")))
        << steps.Messages[1].toStdString();
  }
  EXPECT_EQ(codes(), (QStringList{"01", "01001", "0100101", "0100102", "0100103", "03"}));
  EXPECT_FALSE(shownCodes().contains(QStringLiteral("02")));
}

// The subtree commands need one item with children; renumbering and the
// copy of details a group; a drop on the group that holds the item is not
// accepted, nor one by a user without 547 and 548.
TEST_P(MatTreeScreen, ThePopUpFollowsTheSelection) {
  mat(QVariant(), "04", 4, 1, 3, 0);
  open();
  struct Case {
    std::vector<const char*> codes;
    bool subtree, detToMat, renum;
  } cases[] = {
      {{"04"}, false, true, true},  // a group without children
      {{"01"}, true, true, true},
      {{"0100101"}, false, false, false},
      {{"01", "02"}, false, false, false},
  };
  for (const Case& c : cases) {
    std::vector<TItemNode*> nodes;
    for (const char* code : c.codes)
      nodes.push_back(node(code));
    screen->TreeFrame->trv_Main->SetSelected(nodes.front());
    for (size_t i = 1; i < nodes.size(); ++i)
      nodes[i]->setSelected(true);
    screen->menu_TreeViewPopup(nullptr);
    for (TMenuItem* item : {screen->mi_SetFinPat, screen->mi_SetSalesFinPat, screen->mi_SetSalesDet,
                            screen->mi_SetIsServiceCond, screen->mi_SetIsSellableCond})
      EXPECT_EQ(item->Enabled(), c.subtree) << c.codes.front() << " " << c.codes.size();
    EXPECT_EQ(screen->mi_DetToMat->Enabled(), c.detToMat) << c.codes.front();
    EXPECT_EQ(screen->mi_RenumChildren->Enabled(), c.renum) << c.codes.front();
    for (TMenuItem* item : {screen->mi_Delete, screen->mi_MatStockRel, screen->mi_MatMinorUnit})
      EXPECT_TRUE(item->Enabled()) << c.codes.front();
  }
  screen->ShowGroup(node("01"));
  select({"01001"});
  EXPECT_FALSE(screen->CanDropOnList()) << "01001 is already in 01's list";
  screen->ShowGroup(node("02"));
  select({"01001"});
  EXPECT_TRUE(screen->CanDropOnList());
  withoutFacilities({547, 548});
  EXPECT_FALSE(screen->CanDropOnList());
}

// A group related to a warehouse relates every operational item below it,
// after the question that names the warehouse and the place.
TEST_P(MatTreeScreen, RelatingAGroupToAWarehouseReachesItsItems) {
  open();
  select({"01001"});
  ModalSteps steps;
  steps
      .Then([&](TCustomForm* f) {
        auto* d = dynamic_cast<TMatStockRelDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cb_Stocks->Items()->Count(), 2);
        d->cb_Stocks->SetItemIndex(1);
        d->edt_Location->SetText(mtu("قفسه ۳"));
        d->SetModalResult(mrOk);
      })
      .Answer(mrYes);
  screen->mi_MatStockRelClick(nullptr);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], mtu("تاييد ارتباط دادن 1 كالا با يك انبار.\r\rانبار: [2] st2\rپيش فرض محل كالاها در "
                                   "انبار: قفسه ۳"));
  EXPECT_EQ(column(QStringLiteral("select mat_Code from _MatStock inner join _Mats on mst_MatKey = mat_Key where "
                                  "mst_StockKey = ? and mst_Location = ? order by mat_Code"),
                   {DbValue(w2), DbValue(mtu("قفسه ۳"))}),
            (QStringList{"0100101", "0100102", "0100103"}));
}

// One minor unit for two items: the confirmation shows the factor without
// separator marks, the units are read back; the choice is kept.
TEST_P(MatTreeScreen, AMinorUnitIsDefinedForTheSelectedItems) {
  open();
  select({"0100101", "0100103"});
  ModalSteps steps;
  steps
      .Then([&](TCustomForm* f) {
        auto* d = dynamic_cast<TMatSingleMinorUnitDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lbl_MatCount->Caption(), QStringLiteral("2"));
        EXPECT_FALSE(d->edt_Tolerance->Enabled());
        d->cb_Units->SetItemIndex(1);
        d->rg_PerMain->SetItemIndex(1);
        d->rg_Approx->SetItemIndex(1);
        d->rg_ApproxClick(d->rg_Approx);
        EXPECT_TRUE(d->edt_Tolerance->Enabled());
        d->edt_Tolerance->SetAsInteger(5);
        d->edt_Factor->SetAsCurrency(Currency::fromRaw(12000000));  // 1200
        d->SetModalResult(mrOk);
      })
      .Answer(mrYes);
  screen->mi_MatMinorUnitClick(nullptr);
  ASSERT_EQ(steps.Messages.size(), 1);
  const QString& q = steps.Messages[0];
  EXPECT_TRUE(
      q.startsWith(mtu("تاييد تعريف واحد فرعي براي 2 کالا.\r\rواحد: كارتن\rنحوه اعمال: ") + mtu(SMatMinorPerMain)))
      << q.toStdString();
  EXPECT_TRUE(q.contains(mtu("تقريبا ")) && q.contains(mtu(" (± 5%)")) && !q.contains(QChar(31)) &&
              q.endsWith(mtu(SMatMinorKeep)))
      << q.toStdString();
  EXPECT_EQ(column(QStringLiteral("select mat_Code from _MatMinorUnits inner join _Mats on mmu_MatKey = mat_Key where "
                                  "mmu_Unit = ? and mmu_Factor = ? and mmu_PerMainUnit = 1 and mmu_Approx = 1 and "
                                  "mmu_Tolerance = 5 order by mat_Code"),
                   {DbValue(unit2), DbValue(Currency::fromRaw(12000000))}),
            (QStringList{"0100101", "0100103"}));
  EXPECT_EQ(MatMinorUnitChoice().Unit, unit2);
  const QString exact = MatMinorFactorText({unit2, false, Currency::fromRaw(25000), false, 0, false});
  EXPECT_TRUE(exact.startsWith(mtu("دقيقا ")) && exact.contains(QStringLiteral("2/5")) && !exact.contains(QChar(31)))
      << exact.toStdString();
}

// Each dialog refuses what its command cannot send and stays open.
TEST_P(MatTreeScreen, TheDialogsRefuseWhatTheyCannotSend) {
  struct Case {
    const char* what;
    std::function<TForm*()> make;
    const char* message;
  } cases[] = {
      {"the same unit twice",
       [] {
         auto* d = Create<TMatUnitReplaceDlg>(nullptr);
         d->Prepare({}, 0, QString());
         d->cb_SrcUnits->SetItemIndex(1);
         d->cb_ReplaceUnits->SetItemIndex(1);
         return d;
       },
       SSameUnits},
      {"no warehouse",
       [] {
         auto* d = Create<TMatStockRelDlg>(nullptr);
         d->Prepare(2, -1, QString());
         return d;
       },
       SStockNotSet},
      {"no minor unit",
       [] {
         auto* d = Create<TMatSingleMinorUnitDlg>(nullptr);
         d->Prepare(1, {});
         d->edt_Factor->SetAsCurrency(Currency::fromRaw(10000));
         return d;
       },
       SMinorUnitNotSet},
      {"a factor of 0",
       [] {
         auto* d = Create<TMatSingleMinorUnitDlg>(nullptr);
         d->Prepare(1, {});
         d->cb_Units->SetItemIndex(0);
         return d;
       },
       SMinorFactorNotSet},
  };
  for (const Case& c : cases) {
    TForm* d = c.make();
    d->SetModalResult(mrOk);
    bool can = true;
    {
      ModalSteps steps;
      steps.Answer(mrOk);
      d->OnCloseQuery(d, can);
      EXPECT_EQ(steps.Messages.value(0), mtu(c.message)) << c.what;
    }
    EXPECT_FALSE(can) << c.what;
    d->Free();
  }
}

// The kind and the sellability chosen from the sub-menus reach the group
// and every item below it, after the questions that name them.
TEST_P(MatTreeScreen, KindAndSellabilityAreSetDownTheSubtree) {
  open();
  select({"01001"});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    screen->mi_SetIsServiceClick(screen->mi_SetISService);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(mtu("كد كالا: 01001"))) << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(codes("01"), column(QStringLiteral("select mat_Code from _Mats where mat_Code like '01%' and "
                                               "(mat_IsService = 2 or mat_Code = '01') order by mat_Code")));
  select({"01001"});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    screen->mi_SetIsSellableClick(screen->mi_SetIsSellable);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].startsWith(mtu("تاييد تبديل كالاي انتخاب شده و زيرگروه آن به \"قابل فروش\".")))
        << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_IsSellable = 1 and mat_Code like '01001%'")),
            4);
  EXPECT_EQ(number(QStringLiteral("select mat_IsSellable from _Mats where mat_Code = '01'")), 0);
  // No aborts silently.
  select({"01001"});
  ModalSteps no;
  no.Answer(mrNo);
  screen->mi_SetIsSellableClick(screen->mi_SetIsNotSellable);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_IsSellable = 1 and mat_Code like '01001%'")),
            4);
}

// Details copied as goods: a largest number of three digits under a group of
// two-digit children is refused before anything is sent; under a group
// with room the new items come after the question with the counts.
TEST_P(MatTreeScreen, DetailsAreCopiedAsGoodsWhereTheyFit) {
  const int group = AccTrees::InsertRow(
      *conn, AccTrees::Dets(), {{"det_num", 5}, {"det_name", QStringLiteral("dg")}, {"det_childrendigitcount", 3}});
  for (int n : {2, 7, 123})
    AccTrees::InsertRow(*conn, AccTrees::Dets(),
                        {{"det_parentkey", group}, {"det_num", n}, {"det_name", QStringLiteral("d%1").arg(n)}});
  TCodePickers pickers;
  pickers.SelectDet = [&](int, int, QString& code, int& key) {
    key = group;
    code = QStringLiteral("005");
    return true;
  };
  SetCodePickers(pickers);
  open();
  select({"01001"});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(refusal([&] { screen->mi_DetToMatClick(nullptr); }),
              mtu("وضعيت زيرگروههاي كالا، گنجايش تعداد ارقام تفصيليهاي عملياتي را ندارد.\r\rتعداد ارقام زيرگروه كالا: "
                  "2\rبزرگترين شماره تفصيلي: 123"));
  }
  EXPECT_EQ(codes("01001").size(), 4);
  select({"01"});
  ModalSteps steps;
  steps.Answer(mrOk).Answer(mrYes);
  screen->mi_DetToMatClick(nullptr);
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_TRUE(
      steps.Messages[1].contains(mtu("تعداد تفصيليهاي عملياتي: 3\rتعداد كالاهاي متناظر (موجود از قبل): "
                                     "0\rتعداد كالاهاي متناظر (جديد): 3")))
      << steps.Messages[1].toStdString();
  EXPECT_EQ(
      column(QStringLiteral("select mat_Name from _Mats where mat_ParentKey = (select mat_Key from _Mats where "
                            "mat_Code = '01') order by mat_Num")),
      (QStringList{QStringLiteral("n01001"), QStringLiteral("d2"), QStringLiteral("d7"), QStringLiteral("d123")}));
  EXPECT_EQ(codes("01").last(), QStringLiteral("01123"));
}

// The renumbering dialog proposes the first child's number and counts the
// group's descendants; the children take the numbers from the chosen start.
TEST_P(MatTreeScreen, RenumberingChildrenReFormsTheCodesBelow) {
  open();
  select({"01001"});
  QString counted;
  int proposed = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TRenumTreeDlg*>(f);
      ASSERT_NE(d, nullptr);
      proposed = d->edt_StartNum->Value();
      counted = d->lbl_CodeCount->Caption();
      d->edt_StartNum->SetValue(11);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    screen->mi_RenumChildrenClick(nullptr);
  }
  EXPECT_EQ(proposed, 1);
  EXPECT_TRUE(counted.contains(QLatin1Char('3'))) << counted.toStdString();
  EXPECT_EQ(codes("01001"), (QStringList{"01001", "0100111", "0100112", "0100113"}));
}

// An empty search text replaces every name of the scope; a unit
// replacement changes only the rows of the searched unit, and says so when
// none is left.
TEST_P(MatTreeScreen, NamesAndUnitsAreReplacedInTheList) {
  conn->execute(QStringLiteral("update _Mats set mat_Unit = ? where mat_Code = '0100102'"), {DbValue(unit2)});
  open();
  node("01001")->Expand(false);
  screen->ShowGroup(node("01001"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_Srch->SetText(QString());
      d->edt_Replace->SetText(mtu("بي نام"));
      d->rg_SearchScope->SetItemIndex(rsAllRows);
      d->rg_All->SetItemIndex(0);
      d->cb_Confirm->SetChecked(false);
      d->SetModalResult(mrOk);
    });
    screen->mi_Replace->Click();
  }
  EXPECT_EQ(column(QStringLiteral("select distinct mat_Name from _Mats where mat_ParentKey = (select mat_Key from "
                                  "_Mats where mat_Code = '01001')")),
            QStringList{mtu("بي نام")});
  EXPECT_TRUE(node("0100102")->Text().contains(mtu("بي نام")));
  auto replaceUnits = [&](int from, int to, bool notFound) {
    ModalSteps steps;
    steps.Then([=](TCustomForm* f) {
      auto* d = dynamic_cast<TMatUnitReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption(), mtu("جستجو و جايگزيني در واحد كالا"));
      EXPECT_FALSE(d->rg_SearchScope->Items()->Strings(3).contains(QLatin1Char('%')));
      d->cb_SrcUnits->SetItemIndex(from);
      d->cb_ReplaceUnits->SetItemIndex(to);
      d->rg_SearchScope->SetItemIndex(rsAllRows);
      d->rg_All->SetItemIndex(0);
      d->cb_Confirm->SetChecked(false);
      d->SetModalResult(mrOk);
    });
    if (notFound)
      steps.Answer(mrOk);
    screen->mi_ReplaceUnitClick(nullptr);
    return steps.Messages;
  };
  // Units in code order: 0 عدد, 1 كارتن, 2 kg.
  EXPECT_TRUE(replaceUnits(0, 2, false).isEmpty());
  EXPECT_EQ(column(QStringLiteral("select mat_Code from _Mats where mat_Unit = ? and mat_Code like '01001%' order by "
                                  "mat_Code"),
                   {DbValue(unit2)}),
            QStringList{"0100102"});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Mats where mat_Unit = (select ut_Num from _Units where "
                                  "ut_Code = 3)")),
            2);
  EXPECT_EQ(replaceUnits(0, 2, true), QStringList{mtu("واحد جستجو \"عدد\" يافت نشد.")});
}

VIVUR_ACC_ROADS(MatTreeScreen);

}  // namespace
