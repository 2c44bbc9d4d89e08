// The pages of the sales and service reports, the payroll reports,
// temporary receipts and cost sheets in the settings dialog, read back from
// the stored settings texts: the period and level rules, check lists as
// bit sets, the department boxes without their facility (the preference
// kept, the readers forcing it off), the payroll levels edited on a copy,
// the transaction kinds of temporary receipts (a kind outside the list
// stays stored), and an emptied list of balance levels across logins.
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdHooks.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/settings/tests/TablePagesFixture.h"
#include "ui/main/settings/usfCostPages.h"
#include "ui/main/settings/usfPayrollPages.h"
#include "ui/main/settings/usfSalesRepPages.h"

namespace {

class DocSettingsPagesTest : public TablePagesTest {
 protected:
  void TearDown() override {
    RegisterSettingsLevelsEditor({});
    RegisterSettingsCaption(QString::fromLatin1(SCaptionWARLevelKind), {});
    TablePagesTest::TearDown();
  }
  void registerPages() override {
    TablePagesTest::registerPages();
    RegisterSalesRepSettingsPages();
    RegisterPayrollSettingsPages();
    RegisterCostSettingsPages();
  }
  TAccSysSettings* sys() { return app->GetSettings()->GetSysSettings(); }
  static QStringList itemsOf(TZfdCheckListBox* list) {
    QStringList shown;
    for (int i = 0; i < list->Items()->Count(); ++i)
      shown << list->Items()->Strings(i);
    return shown;
  }
};

// Page 69: a day count typed for the custom range is not stored once
// another kind is chosen; the show-dates box follows the kind.
TEST_P(DocSettingsPagesTest, LeavingTheCustomRangeKeepsTheStoredDayCount) {
  TSettings* s = app->GetSettings();
  s->SalesTrAggXDateLedgerKind = dlkxSeasons;
  s->SalesTrAggDayCount = 4;
  runUserMode([&](TAccSettingsDlg* dlg) {
    auto* kind = control<TComboBox>(dlg, 69, "cb_SalesTrAggXDateLedgerKind");
    auto* days = control<TZfdNumEdit>(dlg, 69, "edt_SalesTrAggDayCount");
    auto* dates = control<TCheckBox>(dlg, 69, "cb_SalesTrAggShowDates");
    EXPECT_EQ(kind->ItemIndex(), 3);
    EXPECT_FALSE(days->Enabled());
    EXPECT_TRUE(dates->Enabled());
    pick(kind, dlkxCustom);
    EXPECT_TRUE(days->Enabled());
    EXPECT_FALSE(dates->Enabled());
    days->SetNumText(QStringLiteral("10"));
    pick(kind, dlkxDays);
    EXPECT_FALSE(dates->Enabled());
    pick(kind, 0);
    EXPECT_EQ(kind->Items()->Strings(0), QString::fromUtf8("ماههاي سال"));
    EXPECT_FALSE(days->Enabled());
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->SalesTrAggXDateLedgerKind, dlkxSysMonths);
  EXPECT_EQ(stored->SalesTrAggDayCount, 4);
  // The custom range stores its count.
  runUserMode([&](TAccSettingsDlg* dlg) {
    pick(control<TComboBox>(dlg, 69, "cb_SalesTrAggXDateLedgerKind"), dlkxCustom);
    control<TZfdNumEdit>(dlg, 69, "edt_SalesTrAggDayCount")->SetNumText(QStringLiteral("10"));
  });
  EXPECT_EQ(storedUserSettings()->SalesTrAggDayCount, 10);
  EXPECT_EQ(storedUserSettings()->SalesTrAggXDateLedgerKind, dlkxCustom);
}

// Page 63: both check lists fully checked store 3 each; the radio group's
// second button stores true. Page 67 stores the level of a disabled box.
TEST_P(DocSettingsPagesTest, CheckListsRadioAndDisabledLevelsAreStored) {
  TSettings* s = app->GetSettings();
  s->SalesArtsTransParamsTransKind = 1;
  s->SalesArtsTransParamsIsMatSrv = 2;
  runUserMode([&](TAccSettingsDlg* dlg) {
    auto* kinds = control<TZfdCheckListBox>(dlg, 63, "clb_SalesArtsTransParamsTransKind");
    auto* matSrv = control<TZfdCheckListBox>(dlg, 63, "clb_SalesArtsTransParamsIsMatSrv");
    EXPECT_EQ(kinds->GetCheckedBits(), 1u);
    EXPECT_EQ(matSrv->GetCheckedBits(), 2u);
    EXPECT_EQ(itemsOf(matSrv), (QStringList{QString::fromUtf8("حاوي کالاها"), QString::fromUtf8("حاوي خدمات")}));
    kinds->SetCheckedBits(3);
    matSrv->SetCheckedBits(3);
    auto* useRef = control<TRadioGroup>(dlg, 63, "rg_SalesArtsTransParamsUseRef");
    EXPECT_EQ(useRef->ItemIndex(), 0);
    useRef->SetItemIndex(1);
    pick(control<TComboBox>(dlg, 63, "cb_SalesArtsTransParamsCalcState"), 4);
    // Page 67: one level chosen, typed, then back to the operational
    // centres: the box is disabled, its value kept.
    auto* mode = control<TComboBox>(dlg, 67, "cb_SalesTrAggICMode");
    auto* level = control<TZfdNumEdit>(dlg, 67, "edt_SalesTrAggICLevel");
    EXPECT_EQ(level->GetAsInteger(), 2);
    EXPECT_FALSE(level->Enabled());
    pick(mode, 1);
    EXPECT_TRUE(level->Enabled());
    EXPECT_TRUE(control<TCheckBox>(dlg, 67, "cb_SalesTrAggICIPL")->Enabled());
    level->SetNumText(QStringLiteral("6"));
    pick(mode, 0);
    EXPECT_FALSE(level->Enabled());
    EXPECT_FALSE(control<TControl>(dlg, 67, "lbl_SalesTrAggICLevel")->Enabled());
    EXPECT_TRUE(control<TCheckBox>(dlg, 67, "cb_SalesTrAggHideNoIC")->Enabled());
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->SalesArtsTransParamsTransKind, 3);
  EXPECT_EQ(stored->SalesArtsTransParamsIsMatSrv, 3);
  EXPECT_TRUE(stored->SalesArtsTransParamsUseRefArtsForAdj);
  EXPECT_EQ(stored->SalesArtsTransParamsCalcState, 4);
  EXPECT_EQ(stored->SalesTrAggICMode, dlmLeaves);
  EXPECT_EQ(stored->SalesTrAggICLevel, 6);
}

// Each kind of row of the new pages stores its own property (a sample
// across the pages, one value changed from its default each).
TEST_P(DocSettingsPagesTest, EachRowStoresItsProperty) {
  struct Case {
    int pageId;
    const char* control;
    double value;
    const char* property;
    QVariant expected;
  } cases[] = {
      {55, "cb_SrvArtPrnResetPageNum", 0, "SrvArtPrnResetPageNum", false},
      {56, "cb_SrvPreArtPrnResetPageNum", 0, "SrvPreArtPrnResetPageNum", false},
      {57, "cb_SrvArtTransParamsFactoredCtrl", 2, "SrvArtTransParamsFactoredCtrl", 2},
      {58, "cb_SrvPreArtTransParamsConfirmedOnly", 1, "SrvPreArtTransParamsConfirmedOnly", true},
      {60, "cb_SalesArtPrnPrintArts", 1, "SalesArtPrnPrintArts", true},
      {61, "cb_SalesDocsPrnForceNewPage", 0, "SalesDocsPrnForceNewPage", false},
      {62, "cb_SalesDocsTransParamsRemain", 3, "SalesDocsTransParamsRemain", 3},
      {64, "cb_SalesTrRepIncludeHistory", 1, "SalesTrRepIncludeHistory", true},
      {65, "cb_SalesTrAggGroupByCurr", 1, "SalesTrAggGroupByCurr", true},
      {66, "edt_SalesTrAggMatLevel", 4, "SalesTrAggMatLevel", 4},
      {68, "cb_SalesTrAggHideNoGL", 1, "SalesTrAggHideNoGL", true},
      {70, "cb_SalesBalActivityCtrl", 2, "SalesBalActivityCtrl", 2},
      {71, "cb_SalesCreRepPrnSrvList", 1, "SalesCreRepPrnSrvList", true},
      {86, "cb_MDPrnHideEmpty", 0, "WPrnHideEmpty", false},
      {87, "cb_RTMainState", 1, "WRTMainState", 1},
      {87, "cb_HasMainData", 0, "WHasMainData_Rep", 0},
      {88, "cb_HasBPData", 1, "WHasBPData", true},
      {90, "edt_DefSeries", 7, "InvQrtArtDefSeries", 7},
      {91, "cb_InvQrtArtPrnResetPageNum", 0, "InvQrtArtPrnResetPageNum", false},
      {92, "cb_InvQrtTransParamsStateCntCtrl", 4, "InvQrtTransParamsStateCntCtrl", 4},
      {98, "edt_CostRetArt", 5, "CostRetArtDefSeries", 5},
      {99, "cb_ContractParamsAllDepts", 1, "CostContractSelectAllDepts", true},
      {101, "cb_InvRel", 6, "CostTransInvRel", 6},
      {101, "cb_CreExists", 1, "CostTransCreExists", true},
      {102, "cb_CostRetArtSelectAllDepts", 1, "CostRetArtSelectAllDepts", true},
      {105, "cb_ResetPageNum", 0, "CostArtPrnResetPageNum", false},
  };
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (const Case& c : cases) {
      auto* w = control<TComponent>(dlg, c.pageId, c.control);
      ASSERT_NE(w, nullptr) << c.control;
      ASSERT_TRUE(setControl(w, c.value)) << c.control;
    }
    control<TCheckBox>(dlg, 98, "cb_UseSys")->SetChecked(false);
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  for (const Case& c : cases)
    EXPECT_EQ(GetPropValue(stored.get(), QString::fromLatin1(c.property)).toString(), c.expected.toString())
        << c.pageId << " " << c.control;
  EXPECT_FALSE(stored->UseSysCostDefSeries);
}

// Without facility 216 (216 pages) or 1071 (payroll pages) the department
// boxes show unchecked and disabled, applying keeps the stored preference,
// and the readers force it off; page 58's box needs no facility.
TEST_P(DocSettingsPagesTest, DepartmentBoxesWithoutTheirFacilityKeepThePreference) {
  struct Case {
    int pageId;
    const char* box;
    bool TSettings::*property;
    bool (TSettings::*reader)() const;
  } cases[] = {
      {54, "cb_SrvArtSelectAllDepts", &TSettings::SrvArtSelectAllDepts, &TSettings::GetSrvArtSelectAllDepts},
      {54, "cb_SrvPreArtSelectAllDepts", &TSettings::SrvPreArtSelectAllDepts, &TSettings::GetSrvPreArtSelectAllDepts},
      {57, "cb_SrvArtTransParamsAllDepts", &TSettings::SrvArtTransParamsAllDepts,
       &TSettings::GetSrvArtTransParamsAllDepts},
      {59, "cb_ProformaSelectAllDepts", &TSettings::ProformaSelectAllDepts, &TSettings::GetProformaSelectAllDepts},
      {59, "cb_SalesAdjSelectAllDepts", &TSettings::SalesAdjSelectAllDepts, &TSettings::GetSalesAdjSelectAllDepts},
      {62, "cb_SalesDocsTransParamsAllDepts", &TSettings::SalesDocsTransParamsAllDepts,
       &TSettings::GetSalesDocsTransParamsAllDepts},
      {63, "cb_SalesArtsTransParamsAllDepts", &TSettings::SalesArtsTransParamsAllDepts,
       &TSettings::GetSalesArtsTransParamsAllDepts},
      {85, "cb_AllDepts", &TSettings::WAllDepts_Inf, &TSettings::GetWAllDepts_Inf},
      {87, "cb_AllDepts", &TSettings::WAllDepts_Rep, &TSettings::GetWAllDepts_Rep},
  };
  TSettings* s = app->GetSettings();
  for (const Case& c : cases)
    s->*c.property = true;
  s->SrvPreArtTransParamsAllDepts = true;
  s->CostTransParamsAllDepts = true;
  withoutFacilities({TPrefFacility::OtherDeptDocs, TPrefFacility::OtherDeptWage});
  app->GetUserInf().Type = 1;
  for (const Case& c : cases)
    EXPECT_FALSE((s->*c.reader)()) << c.box;
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (const Case& c : cases) {
      auto* box = control<TCheckBox>(dlg, c.pageId, c.box);
      ASSERT_NE(box, nullptr) << c.box;
      EXPECT_FALSE(box->Checked()) << c.pageId << c.box;
      EXPECT_FALSE(box->Enabled()) << c.pageId << c.box;
    }
    // Not guarded.
    for (auto [id, name] : {std::pair{58, "cb_SrvPreArtTransParamsAllDepts"}, std::pair{104, "cb_AllDepts"}}) {
      EXPECT_TRUE(control<TCheckBox>(dlg, id, name)->Checked()) << name;
      EXPECT_TRUE(control<TCheckBox>(dlg, id, name)->Enabled()) << name;
    }
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  for (const Case& c : cases)
    EXPECT_TRUE(stored.get()->*c.property) << c.pageId << c.box;
  EXPECT_TRUE(stored->SrvPreArtTransParamsAllDepts);
  withoutFacilities({});
  for (const Case& c : cases)
    EXPECT_TRUE((s->*c.reader)()) << c.box;
}

// Page 81's levels are edited on a copy: cancelling leaves the settings'
// levels; applying page 83 with none stores none. Without the payroll
// module's editor the page lists the levels read-only.
TEST_P(DocSettingsPagesTest, PayrollLevelsAreEditedOnACopy) {
  TSettings* s = app->GetSettings();
  s->WARLevels()->Items(0)->HideKindStr = true;
  s->WARLevels()->Add()->Kind = 6;
  RegisterSettingsCaption(QString::fromLatin1(SCaptionWARLevelKind),
                          [](int kind) { return kind == 6 ? QString::fromUtf8("واحد سازماني") : QString(); });
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        auto* p = page<TusfWARLevelsPage>(dlg, 81);
        ASSERT_NE(p, nullptr);
        auto* list = dynamic_cast<TStringGrid*>(p->ARLevelsFrame);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->RowCount(), 3);
        EXPECT_EQ(list->Cells(0, 2), QStringLiteral("2"));
        EXPECT_EQ(list->Cells(1, 1), QStringLiteral("3"));
        EXPECT_EQ(list->Cells(1, 2), QString::fromUtf8("واحد سازماني"));
        EXPECT_EQ(list->Cells(2, 1), QString::fromUtf8("فقط موارد داراي اطلاعات / توصيف سطح نمايش داده نشود."));
        EXPECT_EQ(list->Cells(2, 2), QString::fromUtf8("فقط موارد داراي اطلاعات"));
        p->Levels()->Items(0)->Kind = 9;
        p->Levels()->Add();
      },
      mrCancel);
  ASSERT_EQ(s->WARLevels()->Count(), 2);
  EXPECT_EQ(s->WARLevels()->Items(0)->Kind, 3);
}

// Cancelling the dialog after editing the levels leaves WARLevels as they
// were; page 83 applied with no levels stores an empty WTRARLevels; the
// indent of page 84 keeps one decimal.
TEST_P(DocSettingsPagesTest, CancelKeepsLevelsAndAnEmptyListIsStored) {
  TSettings* s = app->GetSettings();
  s->WARLevels()->Items(0)->OULevel = 4;
  TWARLevels* editedByEditor = nullptr;
  RegisterSettingsLevelsEditor([&](TComponent* owner, TWinControl* parent, TWARLevels* levels, bool forTranses) {
    auto* panel = new TPanel(owner);
    panel->SetParent(parent);
    if (!forTranses)
      editedByEditor = levels;
    return panel;
  });
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        ASSERT_NE(editedByEditor, nullptr);
        EXPECT_NE(editedByEditor, s->WARLevels());
        ASSERT_EQ(editedByEditor->Count(), 1);
        EXPECT_EQ(editedByEditor->Items(0)->OULevel, 4);
        editedByEditor->Items(0)->OULevel = 1;
        editedByEditor->Add()->Kind = 5;
        EXPECT_EQ(page<TusfWARLevelsPage>(dlg, 81)->ARLevelsFrame->Parent(), page<TusfWARLevelsPage>(dlg, 81));
      },
      mrCancel);
  ASSERT_EQ(s->WARLevels()->Count(), 1);
  EXPECT_EQ(s->WARLevels()->Items(0)->OULevel, 4);
  runUserMode([&](TAccSettingsDlg* dlg) {
    page<TusfWARLevelsPage>(dlg, 83)->Levels()->Clear();
    editedByEditor->Items(0)->Kind = 7;
    control<TCheckBox>(dlg, 83, "cb_AddNamePathTitle")->SetChecked(false);
    control<TZfdNumEdit>(dlg, 84, "edt_WOUPrnIndent")->SetAsFloat(2.5);
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->WTRARLevels()->Count(), 0);
  EXPECT_FALSE(stored->WTRARAddNamePathTitle);
  ASSERT_EQ(stored->WARLevels()->Count(), 1);
  EXPECT_EQ(stored->WARLevels()->Items(0)->Kind, 7);
  EXPECT_EQ(stored->WARLevels()->Items(0)->OULevel, 4);
  EXPECT_DOUBLE_EQ(stored->WOUPrnIndent, 2.5);
}

// Page 92 on a fresh user: the inspection states and both receipt boxes
// checked, only "برگشت نشده" and "نقل نشده" in the last two; the item
// texts as the list shows them. Page 104 without "کسر" stores 7.
TEST_P(DocSettingsPagesTest, TemporaryReceiptAndCostListsFromAFreshUser) {
  runUserMode([&](TAccSettingsDlg* dlg) {
    struct Case {
      const char* list;
      quint32 bits;
    } cases[] = {{"clb_StateCtrl", 7}, {"clb_RctCtrl", 3}, {"clb_RetCtrl", 2}, {"clb_MNFYCtrl", 2}};
    for (const Case& c : cases)
      EXPECT_EQ(control<TZfdCheckListBox>(dlg, 92, c.list)->GetCheckedBits(), c.bits) << c.list;
    auto* retList = control<TZfdCheckListBox>(dlg, 92, "clb_RetCtrl");
    EXPECT_FALSE(retList->Checked(0));
    EXPECT_TRUE(retList->Checked(1));
    const QStringList states = items(control<TComboBox>(dlg, 92, "cb_InvQrtTransParamsStateCntCtrl"));
    ASSERT_EQ(states.size(), 5);
    EXPECT_TRUE(states[1].endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(states[3].endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(states[4].endsWith(QString::fromUtf8("شده\u200c\u200cاند")));
    auto* lineKinds = control<TZfdCheckListBox>(dlg, 104, "clb_LineKinds");
    EXPECT_EQ(lineKinds->GetCheckedBits(), 15u);
    EXPECT_EQ(lineKinds->Items()->Strings(3), QString::fromUtf8("کسر"));
    lineKinds->SetChecked(3, false);
    EXPECT_EQ(control<TZfdCheckListBox>(dlg, 104, "clb_InvRels")->GetCheckedBits(), 127u);
    control<TZfdCheckListBox>(dlg, 104, "clb_HasArtCtrl")->SetChecked(0, false);
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->CostTransParamsLineKinds, 7);
  EXPECT_EQ(stored->CostTransParamsHasArtCtrl, 6);
  EXPECT_EQ(stored->IQTPStateCtrl, 7);
  EXPECT_EQ(stored->IQTPRetCtrl, 2);
}

// Pages 106 and 107: each item carries its kind number; with the switch
// on the list is disabled and applying stores the kind and the switch; a
// stored kind outside the twelve selects nothing and is written back.
TEST_P(DocSettingsPagesTest, TemporaryReceiptKindsStoreTheirNumbers) {
  TSettings* s = app->GetSettings();
  s->InvQrtTransKind = 20;
  runUserMode([&](TAccSettingsDlg* dlg) {
    auto* kinds = control<TComboBox>(dlg, 107, "cb_TransKind");
    ASSERT_EQ(kinds->Items()->Count(), 12);
    EXPECT_EQ(kinds->Items()->Strings(0), QString::fromUtf8("خريد داخلي"));
    EXPECT_EQ(kinds->Items()->Strings(6), QString::fromUtf8("برگشت فروش"));
    EXPECT_EQ(kinds->Items()->Strings(11), QString::fromUtf8("برگشت خروج متفرقه"));
    EXPECT_EQ(kinds->ItemIndex(), 8);
    EXPECT_TRUE(control<TCheckBox>(dlg, 107, "cb_UseSys")->Checked());
    EXPECT_FALSE(kinds->Enabled());
    EXPECT_FALSE(control<TControl>(dlg, 107, "lbl_TransKind")->Enabled());
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->InvQrtTransKind, 20);
  EXPECT_TRUE(stored->UseSysInvQrtTransDef);

  sys()->InvQrtTransKind = 40;  // not a kind of temporary receipts
  runSysMode(106, [&](TAccSettingsDlg* dlg) {
    EXPECT_EQ(control<TComboBox>(dlg, 106, "cb_TransKind")->ItemIndex(), -1);
  });
  EXPECT_EQ(storedSettings()->GetSysSettings()->InvQrtTransKind, 40);
  runSysMode(106, [&](TAccSettingsDlg* dlg) { pick(control<TComboBox>(dlg, 106, "cb_TransKind"), 7); });
  EXPECT_EQ(storedSettings()->GetSysSettings()->InvQrtTransKind, 19);
}

// The system's cost pages: a fresh record shows 0 in both rates and the
// first line kind in all five lists; page 110's box governs the amount and
// the natural-persons box; page 100 stores its rows; page 97's cost kind,
// while the cost module lists none, offers only "تعيين نشده" and keeps its
// key.
TEST_P(DocSettingsPagesTest, CostSystemPages) {
  sys()->CostArtCostKind = 6;
  runSysMode(103, [&](TAccSettingsDlg* dlg) {
    EXPECT_EQ(items(control<TComboBox>(dlg, 97, "cb_CostKind")), QStringList{QString::fromUtf8(SNotSetItem)});
    for (const char* name : {"edt_TaxRate", "edt_FareRate"})
      EXPECT_EQ(control<TZfdNumEdit>(dlg, 103, name)->GetAsFloat(), 0) << name;
    for (const char* name : {"cb_InvLineKindNet", "cb_InvLineKindTransport", "cb_InvLineKindRelease",
                             "cb_InvLineKindCustom", "cb_InvLineKindOther"}) {
      EXPECT_EQ(control<TComboBox>(dlg, 103, name)->ItemIndex(), 0) << name;
      EXPECT_EQ(control<TComboBox>(dlg, 103, name)->GetText(),
                QString::fromUtf8("هزينه مشمول ماده 169 (ارزش افزوده = اعتبار)"));
    }
    control<TZfdNumEdit>(dlg, 103, "edt_TaxRate")->SetAsFloat(9.123456789L);
    pick(control<TComboBox>(dlg, 103, "cb_InvLineKindOther"), 2);
    auto* amount = control<TZfdNumEdit>(dlg, 110, "edt_LTPValue");
    auto* nonFirms = control<TCheckBox>(dlg, 110, "cb_SumNonFirms");
    EXPECT_FALSE(amount->Enabled());
    EXPECT_FALSE(nonFirms->Enabled());
    control<TCheckBox>(dlg, 110, "cb_SumLTP")->SetChecked(true);
    EXPECT_TRUE(amount->Enabled());
    EXPECT_TRUE(nonFirms->Enabled());
    amount->SetNumText(QStringLiteral("2000000"));
    nonFirms->SetChecked(false);
    pick(control<TComboBox>(dlg, 100, "cb_InvRel"), 3);
    control<TCheckBox>(dlg, 100, "cb_DTCreExists")->SetChecked(true);
    control<TZfdNumEdit>(dlg, 97, "edt_CostArt")->SetNumText(QStringLiteral("3"));
    control<TCheckBox>(dlg, 97, "cb_NoCurrInArt")->SetChecked(true);
    control<TZfdNumEdit>(dlg, 89, "edt_DefSeries")->SetNumText(QStringLiteral("4"));
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_NEAR(stored->CostInvTaxRate, 9.123456789, 1e-9);
  EXPECT_EQ(stored->CostInvLineKind_Other, 2);
  EXPECT_TRUE(stored->CEDSumLTP);
  EXPECT_EQ(stored->CEDLTPValue, Currency::fromInt64(2000000));
  EXPECT_FALSE(stored->CEDSumNonFirms);
  EXPECT_EQ(stored->CostTransInvRel, 3);
  EXPECT_TRUE(stored->CostTransDTCreExists);
  EXPECT_EQ(stored->CostArtDefSeries, 3);
  EXPECT_TRUE(stored->CostArtNoCurrInArt);
  EXPECT_EQ(stored->CostArtCostKind, 6);
  EXPECT_EQ(stored->InvQrtArtDefSeries, 4);
}

// Page 103's rates offer the calculator: its result lands in the box with
// thousands separators and at most nine decimals, and is stored so; a
// cancelled calculator leaves the box as it was.
TEST_P(DocSettingsPagesTest, TheRatesTakeTheCalculatorsResult) {
  struct Answer {
    QString persian, latin;
    bool ok;
  };
  std::vector<Answer> answers;
  int calls = 0;
  struct Stand {
    Stand(std::vector<Answer>& answers, int& calls) {
      SetShowCalculatorHook([&](QString& p, QString& l, TControl*, bool) {
        const Answer a = answers.at(calls++);
        p = a.persian;
        l = a.latin;
        return a.ok;
      });
    }
    ~Stand() { SetShowCalculatorHook(nullptr); }
  } stand(answers, calls);
  const QString rlm(QChar(0x200F)), shown = rlm + QChar(31);
  answers = {{"12345" + rlm + "/" + rlm + "1234567891", "12345.1234567891", true},
             {"2" + rlm + "/" + rlm + "5", "2.5", true},
             {"7", "7", false}};
  runSysMode(103, [&](TAccSettingsDlg* dlg) {
    auto* tax = control<TZfdNumEdit>(dlg, 103, "edt_TaxRate");
    auto* fare = control<TZfdNumEdit>(dlg, 103, "edt_FareRate");
    for (TZfdNumEdit* e : {tax, fare}) {
      ASSERT_TRUE(e->CalculatorBtn()->Exists());
      EXPECT_TRUE(e->CalculatorBtn()->Visible());
      EXPECT_EQ(e->CalculatorBtn()->Parent(), e->Parent());
      // Beside the box, clear of its label.
      EXPECT_GT(e->CalculatorBtn()->Left(), e->Left() + e->Width());
      EXPECT_LT(e->CalculatorBtn()->Left() + e->CalculatorBtn()->Width(),
                control<TControl>(dlg, 103, e == tax ? "lbl_TaxRate" : "lbl_FareRate")->Left());
    }
    tax->CalculatorBtn()->Click();
    EXPECT_EQ(tax->text(), shown + "12,345/123456789");
    fare->CalculatorBtn()->Click();
    EXPECT_EQ(fare->text(), shown + "2/5");
    fare->CalculatorBtn()->Click();
    EXPECT_EQ(fare->text(), shown + "2/5");
  });
  EXPECT_EQ(calls, 3);
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_NEAR(stored->CostInvTaxRate, 12345.123456789, 1e-9);
  EXPECT_NEAR(stored->CostInvFareRate, 2.5, 1e-12);
}

// Page 101's switch disables the list with its label and the five boxes
// together.
TEST_P(DocSettingsPagesTest, TheCostLineSwitchGovernsItsControls) {
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        const char* values[] = {"cb_InvRel",     "lbl_InvRel",    "cb_OnlyTFDTInArt", "cb_TDebExists",
                                "cb_FDebExists", "cb_DTCreExists", "cb_CreExists"};
        auto* useSys = control<TCheckBox>(dlg, 101, "cb_UseSys");
        for (bool on : {true, false, true}) {
          useSys->SetChecked(on);
          for (const char* name : values)
            EXPECT_EQ(control<TControl>(dlg, 101, name)->Enabled(), !on) << name;
        }
      },
      mrCancel);
}

// An emptied list of page 75's levels survives the next login; texts
// written before, with or without the list, read as they did.
TEST_P(DocSettingsPagesTest, AnEmptyBalanceLevelListSurvivesALogin) {
  app->GetSettings()->MLBGroups = QString();
  runUserMode([&](TAccSettingsDlg* dlg) { EXPECT_TRUE(page<TusfMLBal>(dlg, 75)->Levels().isEmpty()); });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->MLBGroups, QString());
  runUserMode([&](TAccSettingsDlg*) {});
  EXPECT_EQ(storedUserSettings()->MLBGroups, QString());
  // A list with levels is written as before.
  app->GetSettings()->MLBGroups = QStringLiteral("1\r5");
  runUserMode([&](TAccSettingsDlg*) {});
  EXPECT_EQ(storedUserSettings()->MLBGroups, QStringLiteral("1\r5"));

  struct Case {
    const char* text;
    const char* groups;
  } older[] = {
      {"<<<DFMPART>>>\robject TSettings\r\n  JrnlKind = 1\r\nend\r\n", "1\r0\r256"},
      {"<<<DFMPART>>>\robject TSettings\r\n  MLBGroups = '1'#13'7'\r\nend\r\n", "1\r7"},
  };
  for (const Case& c : older) {
    SettingsPtr s = freshSettings();
    s->SetUserSettingsText(QString::fromLatin1(c.text));
    EXPECT_EQ(s->MLBGroups, QString::fromLatin1(c.groups)) << c.text;
  }
}

TEST_P(DocSettingsPagesTest, Screenshots) {
  shootUserPages({{63, "SettingsPage63_SalesArtsTransParams"},
                  {81, "SettingsPage81_WAR"},
                  {92, "SettingsPage92_InvQrtTransParams"}});
}

VIVUR_ACC_ROADS(DocSettingsPagesTest);

}  // namespace
