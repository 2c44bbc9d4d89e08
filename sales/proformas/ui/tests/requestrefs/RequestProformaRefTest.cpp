// A request line linked to a proforma line in the request editor: the
// link gives the line its goods, kind, remaining amount and centre, the
// server keeps it, and the line reads back with the proforma's series and
// number, date and validity, on both backends, in process and over
// vivur-server.
#include "client/AccSysSettings.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "sales/proformas/ui/ProformaChoosers.h"
#include "sales/proformas/ui/ProformasClient.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/main/ClientModule.h"

namespace {

// Every test starts from proforma 5/12, which has one main line of 5 and one auxiliary line of 2,
// with 2 of the main line already asked for by othersLine. The numbers the tests expect follow
// from that: 5 - 2 = 3 left on the main line, and the full 2 on the auxiliary one. Changing an
// amount here changes expectations in several tests.
class RequestProformaRef : public RequestScreens {
 protected:
  void SetUp() override {
    // The module is registered before the base fixture starts and removed only after the base has
    // torn down, so the registration spans the whole life of the screens that use it.
    RegisterProformasClient();
    RequestScreens::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before the inserts below use what the base was to prepare.
    if (IsSkipped() || HasFatalFailure())
      return;
    // This touches only the goods that exist now. Goods a test adds later, such as 'nut', set the
    // flag in their own insert.
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1"));
    // A centre with role bit 1 and no children, so it can serve as the centre of a request line.
    // The chooser filters find it by its code '7'.
    customer = insertKey(
        "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('7', 7, 'buyer', 1) "
        "returning ic_Key");
    group = insertKey(
        "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('8', 8, 'branches', 1) "
        "returning ic_Key");
    // This child is what makes '8' a group rather than a leaf, and the settings test relies on
    // that for one of its refusals. Its own key is not needed, so it is dropped.
    insertKey(
        "insert into _InvCenters (ic_ParentKey, ic_Code, ic_Num, ic_Name, ic_Roles) values (?, '801', 1, 'east', "
        "1) returning ic_Key",
        {DbValue(group)});
    // A leaf without any role. It serves as the refused sales centre in the settings test, and as
    // a second customer, with code '9', in the chooser tests.
    noRole = insertKey(
        "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('9', 9, 'depot', 0) "
        "returning ic_Key");
    app->GetUserInf().AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
    // Series 5 and number 12 are what the editor shows as "5/12". The validity date is set but no
    // due date is, so a line read back must show the due date as null.
    proforma = insertKey(
        "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_ValidityDate, pr_CustKey, "
        "pr_DebSide, pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) values (0, ?, 5, "
        "12, ?, ?, ?, 0, 1, 1, 1, 1) returning pr_Key",
        {DbValue(int(kUserDept)), DbValue::fromDateTime(EncodeDate(2024, 5, 2)),
         DbValue::fromDateTime(EncodeDate(2024, 8, 1)), DbValue(customer)});
    // Inserted without a confirmation. Tests that go through the line chooser must confirm it
    // first, while those that call SetProformaTransKey directly link it as it is.
    mainLine = insertKey(
        "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, prtr_Amount, "
        "prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, "
        "prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, prtr_PaymentMethodKey, prtr_MatSpec, prtr_Inserter) "
        "values (?, 0, 1024, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'blue', ?) returning prtr_Key",
        {DbValue(proforma), DbValue(mat), DbValue(Currency(5)), DbValue(me)});
    // The auxiliary kind 3 stored here is the index under which the settings test registers a
    // centre with SetAuxIC. The two must stay equal or that centre would not be found for this
    // line.
    auxLine = insertKey(
        "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, prtr_Amount, "
        "prtr_UseMinorUnit, prtr_AuxTransKind, prtr_AuxHide, prtr_Inserter) values (?, 1, 2048, ?, ?, 0, 3, 0, ?) "
        "returning prtr_Key",
        {DbValue(proforma), DbValue(mat), DbValue(Currency(2)), DbValue(me)});
    // Another request already asks 2 of the main line.
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ?, iptr_Amount = ? where "
                                 "iptr_Key = ?"),
                  {DbValue(mainLine), DbValue(Currency(2)), DbValue(othersLine)});
  }
  void TearDown() override {
    RequestScreens::TearDown();
    RemoveClientModule(QStringLiteral("sales/proformas"));
  }
  TAccSysSettings& sys() { return *app->GetSettings()->GetSysSettings(); }
  // A new sheet with one new line, in edit.
  TOrvaCDS* newLine(TInvPreArtCDSFrame* f) {
    // The line is left in edit with kind 6, a sale. The caller has to post or cancel it before
    // asking for another, and may overwrite the kind.
    TOrvaCDS* lines = f->TransCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(6);
    return lines;
  }
  // A proforma of the department, its customer the centre.
  int proformaDoc(int dept, int num, TDateTime date, int center) {
    // The series is fixed at 5, so callers must pass numbers other than the fixture's 12 to keep
    // the documents apart. No validity date is given.
    return insertKey(
        "insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_CustKey, pr_DebSide, "
        "pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) values (0, ?, 5, ?, ?, ?, 0, 1, "
        "1, 1, 1) returning pr_Key",
        {DbValue(dept), DbValue(num), DbValue::fromDateTime(date), DbValue(center)});
  }
  // A main (0) or auxiliary (1) line of the goods, confirmed or not, of the
  // state.
  int proformaLine(int doc, int transKind, int goods, Currency amount, bool confirmed = true, int state = 0) {
    // The two kinds need different columns: a main line carries prices and a payment method, an
    // auxiliary one its auxiliary kind. Order 4096 is above the fixture's 1024 and 2048, in
    // keeping with the expected lists, where an added line of the same proforma comes after those
    // two.
    const int key =
        transKind == 0
            ? insertKey(
                  "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, "
                  "prtr_Amount, prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, "
                  "prtr_UnitPrice, prtr_Price, prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, "
                  "prtr_PaymentMethodKey, prtr_Inserter) values (?, 0, 4096, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                  "1, ?) returning prtr_Key",
                  {DbValue(doc), DbValue(goods), DbValue(amount), DbValue(me)})
            : insertKey(
                  "insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, "
                  "prtr_Amount, prtr_UseMinorUnit, prtr_AuxTransKind, prtr_AuxHide, prtr_Inserter) values (?, 1, "
                  "4096, ?, ?, 0, 3, 0, ?) returning prtr_Key",
                  {DbValue(doc), DbValue(goods), DbValue(amount), DbValue(me)});
    // Both inserts leave the line unconfirmed, so confirmation is a separate update that also
    // names the confirmer.
    if (confirmed)
      conn->execute(QStringLiteral("update _ProformaTranses set prtr_Confirmed = 1, prtr_Confirmer = ? where "
                                   "prtr_Key = ?"),
                    {DbValue(me), DbValue(key)});
    conn->execute(QStringLiteral("update _ProformaTranses set prtr_State = ? where prtr_Key = ?"),
                  {DbValue(state), DbValue(key)});
    return key;
  }
  int customer = 0, group = 0, noRole = 0, proforma = 0, mainLine = 0, auxLine = 0;
};

// The open lines the chooser offers: confirmed, current, with an amount
// left once the current and finished requests (the line being edited
// aside) are counted, of the filter's side, goods, customer code, date
// and department.
TEST_P(RequestProformaRef, TheLineChooserOffersTheOpenLinesOfItsFilter) {
  // The update has no where clause, so it must run before the lines below are added. Run later, it
  // would also confirm the one that is meant to stay unconfirmed.
  conn->execute(QStringLiteral("update _ProformaTranses set prtr_Confirmed = 1, prtr_Confirmer = ?"), {DbValue(me)});
  const int nut = insertKey(
      "insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('0200', 'nut', 1) "
      "returning mat_Key");
  // This line and the next must appear in no result: the first is not confirmed, the second is
  // confirmed but has state 1 instead of 0.
  proformaLine(proforma, 0, mat, Currency(4), false);
  proformaLine(proforma, 0, mat, Currency(4), true, 1);
  // The only open line of other goods, code '0200' against '0107', so the goods filter can single
  // it out.
  const int nutLine = proformaLine(proforma, 0, nut, Currency(1));
  // Asked for in full by a current request.
  const int used = proformaLine(proforma, 0, mat, Currency(1));
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ? where iptr_Key = ?"),
                {DbValue(used), DbValue(line(r1, me, me))});
  // Number 13 is dated after number 14 below, yet the expected lists put the depot's line first.
  // The order checked is therefore by date, not by document number.
  const int late = proformaLine(proformaDoc(int(kUserDept), 13, EncodeDate(2024, 7, 1), customer), 0, mat, Currency(1));
  const int depot = proformaLine(proformaDoc(int(kUserDept), 14, EncodeDate(2024, 5, 3), noRole), 0, mat, Currency(1));
  // Each case starts from default parameters and changes only what its lambda sets, so a
  // difference in the result comes from that one filter.
  auto with = [](std::function<void(TProformaTransesParams&)> set) {
    TProformaTransesParams p;
    set(p);
    return p;
  };
  // The keys are listed in the order the chooser must return them. Rows without a filter on a
  // property also prove that the default leaves that property open, as the first case does for all
  // of them.
  const struct {
    const char* what;
    TProformaTransesParams params;
    QList<int> keys;
  } cases[] = {
      {"every open line", TProformaTransesParams(), {mainLine, auxLine, nutLine, depot, late}},
      {"the sales side", with([](auto& p) { p.Side = 1; }), {mainLine, nutLine, depot, late}},
      {"the consumption side", with([](auto& p) { p.Side = 2; }), {auxLine}},
      {"the goods", with([](auto& p) { p.MatStCode = p.MatEndCode = QStringLiteral("0200"); }), {nutLine}},
      {"the customer", with([](auto& p) { p.ICStCode = p.ICEndCode = QStringLiteral("9"); }), {depot}},
      {"up to a date", with([](auto& p) { p.EndDate = EncodeDate(2024, 6, 1); }), {mainLine, auxLine, nutLine, depot}},
      {"another department", with([](auto& p) { p.Dept = int(kUserDept) + 1; }), {}},
      {"the request line's own department",
       with([&](auto& p) {
         // Each condition removes something: the side drops the auxiliary line, the goods drop the
         // nut, the customer drops the depot's line and the date drops the one of 1 July. Only the
         // main line is left.
         p.Dept = int(kUserDept);
         p.Side = 1;
         p.MatStCode = p.MatEndCode = QStringLiteral("0107");
         p.ICStCode = p.ICEndCode = QStringLiteral("7");
         p.EndDate = EncodeDate(2024, 6, 1);
       }),
       {mainLine}},
  };
  for (const auto& c : cases) {
    QList<int> keys;
    std::vector<TProformaTransChoice> rows;
    ASSERT_EQ(rqRaised([&] { rows = ReadProformaTransChoices(c.params); }), QString()) << c.what;
    for (const TProformaTransChoice& r : rows)
      keys << r.Key;
    // Comparing lists checks the order and catches duplicates as well as missing or extra keys.
    EXPECT_EQ(keys, c.keys) << c.what;
  }
  // The main line's 5 less the 2 another request asks; with that request
  // line being the one edited, the whole 5.
  for (const auto& [excluded, remain] : {std::pair{0, Currency(3)}, std::pair{othersLine, Currency(5)}}) {
    TProformaTransesParams p;
    // Zero is no line's key, so it excludes nothing and the other request's 2 still counts.
    p.ExcludedPreTransKey = excluded;
    p.MatStCode = p.MatEndCode = QStringLiteral("0107");
    p.Side = 1;
    p.EndDate = EncodeDate(2024, 6, 1);
    p.ICStCode = p.ICEndCode = QStringLiteral("7");
    const std::vector<TProformaTransChoice> rows = ReadProformaTransChoices(p);
    // An assertion rather than an expectation, because the checks below read rows[0] and must not
    // run on an empty result.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Remain, remain);
    EXPECT_EQ(rows[0].Series, 5);
    EXPECT_EQ(rows[0].Num, 12);
    EXPECT_EQ(rows[0].MatCode, QStringLiteral("0107"));
    // The whole part of a date value is the day, so the comparison ignores any time of day.
    EXPECT_EQ(int(rows[0].Date), int(EncodeDate(2024, 5, 2)));
  }
}

// The documents the proforma chooser offers: of the fiscal year up to the
// end date, the department, the customer code, and, when asked, only
// those with a line not yet asked for in full.
TEST_P(RequestProformaRef, TheProformaChooserOffersTheDocumentsOfItsFilter) {
  // This document gets no lines at all. It is offered when every document is wanted, but not when
  // open lines are asked for.
  const int late = proformaDoc(int(kUserDept), 13, EncodeDate(2024, 7, 1), customer);
  const int depot = proformaDoc(int(kUserDept), 14, EncodeDate(2024, 5, 3), noRole);
  // Its one line is asked for in full.
  conn->execute(
      QStringLiteral("update _InvPreTranses set iptr_ProformaTransKey = ?, iptr_Amount = ? where iptr_Key = ?"),
      {DbValue(proformaLine(depot, 0, mat, Currency(1))), DbValue(Currency(1)), DbValue(line(r1, me, me))});
  auto with = [](std::function<void(TProformaListParams&)> set) {
    TProformaListParams p;
    set(p);
    return p;
  };
  // With OpenLines set, only the fixture's proforma stays, since 3 of its main line is left. Its
  // lines are not confirmed in this test, so this filter does not depend on confirmation. All
  // documents here have kind 0, which is why the contracts case expects none.
  const struct {
    const char* what;
    TProformaListParams params;
    QList<int> keys;
  } cases[] = {
      {"every document", TProformaListParams(), {proforma, depot, late}},
      {"open lines only", with([](auto& p) { p.OpenLines = 1; }), {proforma}},
      {"from a date", with([](auto& p) { p.FiscalYearStart = EncodeDate(2024, 6, 1); }), {late}},
      {"up to a date", with([](auto& p) { p.EndDate = EncodeDate(2024, 6, 1); }), {proforma, depot}},
      {"the customer", with([](auto& p) { p.ICStCode = p.ICEndCode = QStringLiteral("9"); }), {depot}},
      {"another department", with([](auto& p) { p.Dept = int(kUserDept) + 1; }), {}},
      {"contracts only", with([](auto& p) { p.DocKinds = 2; }), {}},
  };
  for (const auto& c : cases) {
    QList<int> keys;
    std::vector<TProformaChoice> rows;
    ASSERT_EQ(rqRaised([&] { rows = ReadProformaChoices(c.params); }), QString()) << c.what;
    for (const TProformaChoice& r : rows)
      keys << r.Key;
    EXPECT_EQ(keys, c.keys) << c.what;
  }
}

// The request line's chooser filter follows the line and its sheet; only
// sales and consumption lines refer to proformas.
TEST_P(RequestProformaRef, TheRequestLineFillsTheChoosersFilter) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  // Each pair is a request kind and the side it must give: 6 gives the sales side 1, 7 the
  // consumption side 2. Side 0 marks the kinds that must be refused.
  for (const auto& [kind, side] : {std::pair{6, 1}, std::pair{7, 2}, std::pair{0, 0}, std::pair{12, 0}}) {
    TOrvaCDS* lines = newLine(f);
    lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("iptr_InvCenterKey"))->SetAsInteger(customer);
    // Set last, replacing the 6 that newLine gave, so the goods and centre are already on the line
    // when the filter is built.
    lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(kind);
    TProformaTransesParams p;
    const QString raised = rqRaised([&] { f->PrepareProformaTransListParams(p); });
    if (side == 0) {
      EXPECT_EQ(raised, rqFa("فقط رخدادهاي فروش و مصرف ميتوانند مرجع پيشفاكتور داشته باشند.")) << kind;
    } else {
      EXPECT_EQ(raised, QString()) << kind;
      EXPECT_EQ(p.Side, side);
      EXPECT_EQ(p.MatStCode, QStringLiteral("0107"));
      EXPECT_EQ(p.MatEndCode, QStringLiteral("0107"));
      EXPECT_EQ(p.ICStCode, QStringLiteral("7"));
      EXPECT_EQ(p.ICEndCode, QStringLiteral("7"));
      // The sheet's own date becomes the upper limit, so a proforma dated after the request is not
      // offered.
      EXPECT_EQ(int(p.EndDate), int(EncodeDate(2024, 6, 1)));
      EXPECT_EQ(p.Dept, int(kUserDept));
    }
    // The answer has to be lined up before the cancel, in case it asks for confirmation.
    // Cancelling ends the edit so that the next round can append its own line.
    ModalSteps answers;
    answers.Answer(mrYes);
    lines->Cancel();
  }
}

// The proforma field's button offers the open lines of the line's goods
// and customer; the chosen one links the line, which is saved and read
// back with it.
TEST_P(RequestProformaRef, ALineLinkedThroughTheChooserIsSavedAndReadBack) {
  // Without this the chooser would have nothing to offer, as the fixture's lines are unconfirmed.
  conn->execute(QStringLiteral("update _ProformaTranses set prtr_Confirmed = 1, prtr_Confirmer = ?"), {DbValue(me)});
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = newLine(f);
  lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
  lines->FieldByName(QStringLiteral("iptr_InvCenterKey"))->SetAsInteger(customer);
  int offered = 0;
  {
    ModalSteps steps;
    // The step runs while the button's click is still waiting on the modal dialog, so it must set
    // a modal result to let the click return. A failed assertion inside leaves only the lambda,
    // not the test.
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSimpleSelDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      offered = dlg->lb_Select->Items()->Count();
      dlg->SelectValue(mainLine);
      form->SetModalResult(mrOk);
    });
    ASSERT_EQ(rqRaised([&] {
                RequireInvArtsDD().iptr_ProformaTransEditBtnClick(
                    lines->FieldByName(QStringLiteral("iptr_ProformaSeriesNum")));
              }),
              QString());
  }
  // The auxiliary line has the same goods and customer but belongs to the consumption side, so a
  // line of kind 6 is offered the main line alone.
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_ProformaTransKey"), mainLine);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(), Currency(3));
  lines->Post();
  {
    // No answer is prepared, as the save is expected to go through without a question.
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  // Read after the save, since a new sheet gets its stored key only then.
  const int saved = keyOf(f);
  ASSERT_GT(saved, 0);
  TInvPreArtCDSFrame* again = open(saved);
  ASSERT_NE(again, nullptr);
  TOrvaCDS* read = again->TransCDS();
  ASSERT_EQ(read->RecordCount(), 1);
  EXPECT_EQ(SheetFieldInt(read, "iptr_ProformaTransKey"), mainLine);
  EXPECT_EQ(read->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->AsString(), QStringLiteral("5/12"));
  EXPECT_EQ(read->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(), Currency(3));
}

// The main line's remainder is its 5 less the 2 another request asks; the
// line takes kind 6 and the customer's centre,
// and reads back with the proforma's series and number and dates.
TEST_P(RequestProformaRef, ALinkedLineIsSavedAndReadBackWithItsProforma) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = newLine(f);
  // Linking by key skips the chooser and its filters. The main line is unconfirmed here, and both
  // the link and the save below must still succeed.
  ASSERT_EQ(rqRaised([&] { f->SetProformaTransKey(mainLine); }), QString());
  EXPECT_EQ(SheetFieldInt(lines, "iptr_MatKey"), mat);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_TransKind"), 6);
  EXPECT_EQ(SheetFieldInt(lines, "iptr_InvCenterKey"), customer);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(), Currency(3));
  // The key's validator shows the document at once.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->AsString(), QStringLiteral("5/12"));
  EXPECT_EQ(int(lines->FieldByName(QStringLiteral("iptr_ProformaDate"))->AsDateTime()), int(EncodeDate(2024, 5, 2)));
  lines->Post();
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  const int saved = keyOf(f);
  ASSERT_GT(saved, 0);
  // The column is read straight from the table too, so a value the editor merely kept on screen
  // could not pass for a saved one.
  EXPECT_EQ(number(QStringLiteral("select iptr_ProformaTransKey from _InvPreTranses where iptr_InvPreArtKey = ?"),
                   {DbValue(saved)}),
            mainLine);
  TInvPreArtCDSFrame* again = open(saved);
  ASSERT_NE(again, nullptr);
  TOrvaCDS* read = again->TransCDS();
  ASSERT_EQ(read->RecordCount(), 1);
  EXPECT_EQ(SheetFieldInt(read, "iptr_ProformaTransKey"), mainLine);
  EXPECT_EQ(read->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->AsString(), QStringLiteral("5/12"));
  EXPECT_EQ(int(read->FieldByName(QStringLiteral("iptr_ProformaDate"))->AsDateTime()), int(EncodeDate(2024, 5, 2)));
  EXPECT_EQ(int(read->FieldByName(QStringLiteral("iptr_ProformaValidityDate"))->AsDateTime()),
            int(EncodeDate(2024, 8, 1)));
  EXPECT_TRUE(read->FieldByName(QStringLiteral("iptr_ProformaDueDate"))->IsNull());
}

// An auxiliary line makes a consumption request; its centre is the one
// the system settings give its auxiliary kind, which must be there, a leaf
// and a centre of the first role; the sale of a main line takes the sales
// centre only where customers and centres may differ.
TEST_P(RequestProformaRef, TheCentreComesFromTheSettingsOrTheCustomer) {
  // The refusals for a bad centre all begin with this text, which leads the user to the settings
  // page. Each case adds only its own reason.
  const QString head =
      rqFa("خطا در تنظيمات سيستم (براي تمام كاربران)؛ تنظيمات فروش؛ تنظيم خودكار برگهها؛ مراكز مصرف رخدادها: \r\r");
  const int leaf = insertKey(
      "insert into _InvCenters (ic_Code, ic_Num, ic_Name, ic_Roles) values ('6', 6, 'service', "
      "1) returning ic_Key");
  // The last field is the centre expected on the line. It is 0 where a refusal is expected and is
  // not checked there. The first case shows that an auxiliary line falls back to the proforma's
  // customer when the settings name no centre.
  const struct {
    const char* what;
    int line, auxCenter, salesCenter;
    bool mismatch;
    QString refusal;
    int center;
  } cases[] = {
      {"an auxiliary line without a settings centre", auxLine, 0, 0, false, QString(), customer},
      {"an auxiliary line with a settings centre", auxLine, leaf, 0, false, QString(), leaf},
      {"a missing centre", auxLine, 9999, 0, false,
       head + rqFa("مركز تعيين شده براي \"خدمات فروش\" نادرست است (يافت نشد)."), 0},
      {"a group centre", auxLine, group, 0, false,
       head + rqFa("مركز تعيين شده براي \"خدمات فروش\" يك مركز عملياتي (سطح آخر) نيست.\rكد و نام مركز: (8) branches"),
       0},
      {"a sale where centres follow customers", mainLine, 0, leaf, false, QString(), customer},
      {"a sale where they may differ", mainLine, 0, leaf, true, QString(), leaf},
      {"a sales centre without the role", mainLine, 0, noRole, true,
       head + rqFa("مركز تعيين شده براي \"فروش\" فاقد نقش \"") + RequireInvCentersDD().GetRoleCaption(0) +
           rqFa("\" ميباشد.\rكد و نام مركز: (9) depot"),
       0},
  };
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  for (const auto& c : cases) {
    // All three settings are written in every round, so no case inherits a value from the one
    // before.
    sys().SetAuxIC(3, c.auxCenter);
    sys().SRevMainICKey = c.salesCenter;
    app->SysInf().AllowCustICMismatch = c.mismatch;
    TOrvaCDS* lines = newLine(f);
    EXPECT_EQ(rqRaised([&] { f->SetProformaTransKey(c.line); }), c.refusal) << c.what;
    if (c.refusal.isEmpty()) {
      EXPECT_EQ(SheetFieldInt(lines, "iptr_InvCenterKey"), c.center) << c.what;
      // An auxiliary line gives kind 7 and its full 2, since no request asks for it. The main line
      // gives kind 6 and 5 - 2 = 3.
      EXPECT_EQ(SheetFieldInt(lines, "iptr_TransKind"), c.line == auxLine ? 7 : 6) << c.what;
      EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(),
                c.line == auxLine ? Currency(2) : Currency(3))
          << c.what;
    }
    ModalSteps answers;
    answers.Answer(mrYes);
    lines->Cancel();
  }
  // The last line was cancelled, so this call comes with no new line in edit; a key that matches
  // no proforma line must still be refused with its own text.
  EXPECT_EQ(rqRaised([&] { f->SetProformaTransKey(99999); }),
            rqFa("سطر پيشفاکتور يا قرارداد مرجع يافت نشد (يا حذف شده است)."));
}

// A key of no proforma line is refused with the key's message; clearing it
// clears what it showed.
TEST_P(RequestProformaRef, TheKeysValidatorShowsOrClearsTheDocument) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = newLine(f);
  TField* key = lines->FieldByName(QStringLiteral("iptr_ProformaTransKey"));
  // The validator runs inside the assignment, so the refusal is raised here and not at the post.
  EXPECT_EQ(rqRaised([&] { key->SetAsInteger(99999); }),
            rqFa("سطر پيشفاکتور يا قرارداد مرجع يافت نشد (يا حذف شده است)."));
  ASSERT_EQ(rqRaised([&] { key->SetAsInteger(auxLine); }), QString());
  // The auxiliary line belongs to the same proforma as the main one, so it shows the same series,
  // number and validity.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->AsString(), QStringLiteral("5/12"));
  EXPECT_EQ(int(lines->FieldByName(QStringLiteral("iptr_ProformaValidityDate"))->AsDateTime()),
            int(EncodeDate(2024, 8, 1)));
  ASSERT_EQ(rqRaised([&] { key->Clear(); }), QString());
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->IsNull());
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iptr_ProformaDate"))->IsNull());
  ModalSteps answers;
  answers.Answer(mrYes);
  lines->Cancel();
}

// The server judges the reference whatever the editor sent: a sale that
// names an auxiliary line is refused with the server's text and nothing
// of the sheet is stored.
TEST_P(RequestProformaRef, TheServerRefusesASaleOfAnAuxiliaryLine) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = newLine(f);
  ASSERT_EQ(rqRaised([&] { f->SetProformaTransKey(auxLine); }), QString());
  // Linking the auxiliary line made this a consumption of kind 7. Turning it back into a sale
  // creates the mismatch the server has to find.
  lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(6);
  // The link must survive the change of kind. If the editor had cleared it, the server would have
  // no reference to judge and the test would prove nothing.
  ASSERT_EQ(SheetFieldInt(lines, "iptr_ProformaTransKey"), auxLine);
  lines->Post();
  // The post above only reaches the client's data set, so the count taken here is still the one
  // before the save.
  const int before = number(QStringLiteral("select count(*) from _InvPreArts"));
  ModalSteps answers;
  answers.Answer(mrOk);
  const QString raised = rqRaised([&] { f->ApplyUpdates(); });
  // The text may arrive as a raised error or in a message box, so both are joined and searched
  // together.
  const QString shown = raised + answers.Messages.join(QLatin1Char('|'));
  EXPECT_TRUE(shown.contains(rqFa("مشخصات رخداد درخواست كالا با سطر پيشفاكتور يا قرارداد مرجع منطبق نيست.")))
      << shown.toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts")), before);
  // The fixture's own link names the main line, so a single row naming the auxiliary line could
  // only come from this save.
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _InvPreTranses where iptr_ProformaTransKey = ?"), {DbValue(auxLine)}),
      0);
}

// A typed series and number opens the chooser on its document's line;
// the chosen line links the row and the typed text itself is not kept.
TEST_P(RequestProformaRef, ATypedNumberOpensTheChooserOnItsDocument) {
  conn->execute(QStringLiteral("update _ProformaTranses set prtr_Confirmed = 1, prtr_Confirmer = ?"), {DbValue(me)});
  // It is added after the general update, but proformaLine confirms its line by default. It holds
  // 4 that nobody has asked for, which is the amount expected below.
  const int second =
      proformaLine(proformaDoc(int(kUserDept), 13, EncodeDate(2024, 5, 10), customer), 0, mat, Currency(4));
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = newLine(f);
  // The centre is left empty, so the customer does not narrow the list. Two sales lines of these
  // goods are open, the fixture's and the second document's.
  lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
  // "5/99" names no document: the chooser opens on its first line, and the
  // second document's line is chosen there.
  for (const auto& [typed, opensOn] : {std::pair{"5/13", second}, std::pair{"5/99", mainLine}}) {
    int opened = 0, offered = 0;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* dlg = dynamic_cast<TSimpleSelDlg*>(form);
        ASSERT_NE(dlg, nullptr);
        // Read before SelectValue changes it, as this is the line the dialog chose by itself from
        // the typed text.
        opened = dlg->GetSelectedValue();
        offered = dlg->lb_Select->Items()->Count();
        dlg->SelectValue(second);
        form->SetModalResult(mrOk);
      });
      // The assignment ends in a silent abort even though the choice succeeded. That stops the
      // typed text from being stored, and the field shows the chosen document instead: "5/99"
      // typed, "5/13" shown.
      EXPECT_EQ(rqRaised([&] {
                  lines->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->SetAsString(QString::fromLatin1(typed));
                }),
                QStringLiteral("<silent>"))
          << typed;
    }
    EXPECT_EQ(offered, 2) << typed;
    EXPECT_EQ(opened, opensOn) << typed;
    EXPECT_EQ(SheetFieldInt(lines, "iptr_ProformaTransKey"), second) << typed;
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_ProformaSeriesNum"))->AsString(), QStringLiteral("5/13"))
        << typed;
    EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(), Currency(4)) << typed;
    // Unlinks the row so that the second round starts without a reference and its result cannot be
    // left over from the first.
    SheetClearField(lines, "iptr_ProformaTransKey");
  }
  ModalSteps answers;
  answers.Answer(mrYes);
  lines->Cancel();
}

// Tests written with TEST_P run only once their suite is instantiated with parameters, which this
// supplies for each backend and connection.
VIVUR_ACC_ROADS(RequestProformaRef);

}  // namespace
