// The settings pages of the sales group in the settings dialog, read back
// from the stored settings texts: the tariff weights' mask, the line
// defaults with the use-system switch, entity lists from their registered
// lists, the inverted radio group, the sheet kinds of the automatic sheets
// (a kind that no longer qualifies is not put in its place), the
// consumption centres typed by code, the service kinds (a kind outside the
// list stays stored), the export page's enabling, and the server refusing
// either text from a user without its facility.
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Registry.h"
#include "ui/main/settings/tests/TablePagesFixture.h"

namespace {

class SalesSettingsPagesTest : public TablePagesTest {
 protected:
  TAccSysSettings* sys() { return app->GetSettings()->GetSysSettings(); }
  int keyOf(const char* sql, const char* code) {
    return conn->scalar(QString::fromLatin1(sql), {DbValue(QString::fromLatin1(code))}).toInt();
  }
};

// A fresh system record: 10 in every weight, series 1 everywhere; "7"
// stores 7, an empty or wrong cell 0, and a third digit is refused.
TEST_P(SalesSettingsPagesTest, TariffWeightsAndSeriesOfAFreshRecord) {
  runSysMode(42, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfTariffPoints>(dlg, 42);
    ASSERT_NE(p, nullptr);
    TStringGrid* grid = p->vl_Params;
    ASSERT_EQ(grid->RowCount(), TariffParamCount + 1);
    EXPECT_EQ(grid->Cells(0, 1), QString::fromUtf8("مشتري"));
    EXPECT_EQ(grid->Cells(0, 17), QString::fromUtf8("طرف بدهكار"));
    for (int row = 1; row <= TariffParamCount; ++row)
      EXPECT_EQ(grid->Cells(1, row), QStringLiteral("10")) << row;
    for (const char* name : {"edt_Proforma", "edt_Invoice", "edt_SrvArt"})
      EXPECT_EQ(control<TZfdNumEdit>(dlg, 43, name)->GetAsInteger(), 1) << name;
    // Typed into the cells' editor.
    grid->item(1, 1)->setText(QStringLiteral("7"));
    grid->item(2, 1)->setText(QString());
    grid->item(3, 1)->setText(QStringLiteral("123"));
    EXPECT_EQ(grid->Cells(1, 3), QStringLiteral("12"));
    grid->item(4, 1)->setText(QStringLiteral("x5"));
    EXPECT_EQ(grid->Cells(1, 4), QString());
    control<TZfdNumEdit>(dlg, 43, "edt_Contract")->SetNumText(QStringLiteral("4"));
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_EQ(stored->trpt_Cust, 7);
  EXPECT_EQ(stored->trpt_SalesRep, 0);
  EXPECT_EQ(stored->trpt_SalesAgent, 12);
  EXPECT_EQ(stored->trpt_DebSideCalcGroup, 0);
  EXPECT_EQ(stored->trpt_DebSide, 10);
  EXPECT_EQ(stored->ContractDefSeries, 4);
  EXPECT_EQ(stored->InvoiceDefSeries, 1);
  // The user's twin page follows the system until told otherwise.
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        EXPECT_TRUE(control<TCheckBox>(dlg, 44, "cb_UseSys")->Checked());
        EXPECT_FALSE(control<TZfdNumEdit>(dlg, 44, "edt_Proforma")->Enabled());
        EXPECT_EQ(control<TZfdNumEdit>(dlg, 44, "edt_Proforma")->GetAsInteger(), 1);
      },
      mrCancel);
}

TEST_P(SalesSettingsPagesTest, TheTariffMaskKeepsTwoLeadingDigits) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {{"7", "7"}, {"99", "99"}, {"100", "10"}, {"", ""}, {"a1", ""}, {"4b", "4"}, {"05", "05"}};
  for (const Case& c : cases)
    EXPECT_EQ(TusfTariffPoints::MaskPoints(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept)) << c.typed;
}

// Page 73: with the use-system switch on every value control is disabled;
// off, the amount needs major units and the warehouse goods.
TEST_P(SalesSettingsPagesTest, LineDefaultsFollowTheSwitchMinorUnitsAndServices) {
  TSettings* s = app->GetSettings();
  s->UseSysSTD = true;
  s->STDUseMinorUnit = true;
  s->STDIsSrv = true;
  s->STDAmount = Currency::fromInt64(3);
  s->STDStockCode = 8;
  runUserMode([&](TAccSettingsDlg* dlg) {
    const char* values[] = {"cb_UseMinorUnit", "edt_Amount", "cb_HideUnitPrice", "rg_PriceOrg", "rg_IsSrv",
                            "edt_StockCode", "lbl_Amount", "lbl_StockCode"};
    for (const char* name : values)
      EXPECT_FALSE(control<TControl>(dlg, 73, name)->Enabled()) << name;
    // Minor units and a service: neither the amount nor the warehouse shows.
    EXPECT_EQ(control<TZfdNumEdit>(dlg, 73, "edt_Amount")->GetCleanText(), QString());
    EXPECT_EQ(control<TZfdNumEdit>(dlg, 73, "edt_StockCode")->GetCleanText(), QString());
    control<TCheckBox>(dlg, 73, "cb_UseSys")->SetChecked(false);
    for (const char* name : values) {
      const bool kept = QByteArray(name).contains("Amount") || QByteArray(name).contains("StockCode");
      EXPECT_EQ(control<TControl>(dlg, 73, name)->Enabled(), !kept) << name;
    }
    control<TCheckBox>(dlg, 73, "cb_UseMinorUnit")->SetChecked(false);
    EXPECT_TRUE(control<TZfdNumEdit>(dlg, 73, "edt_Amount")->Enabled());
    control<TRadioGroup>(dlg, 73, "rg_IsSrv")->SetItemIndex(0);
    EXPECT_TRUE(control<TZfdNumEdit>(dlg, 73, "edt_StockCode")->Enabled());
    control<TZfdNumEdit>(dlg, 73, "edt_StockCode")->SetNumText(QStringLiteral("12"));
    control<TZfdNumEdit>(dlg, 73, "edt_Amount")->SetAsCurrency(Currency::fromString(QStringLiteral("2.5")));
    // Back to the system's values: all disabled again, values kept.
    control<TCheckBox>(dlg, 73, "cb_UseSys")->SetChecked(true);
    EXPECT_FALSE(control<TZfdNumEdit>(dlg, 73, "edt_StockCode")->Enabled());
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->UseSysSTD);
  EXPECT_FALSE(stored->STDIsSrv);
  EXPECT_EQ(stored->STDStockCode, 12);
  EXPECT_EQ(stored->STDAmount, Currency::fromString(QStringLiteral("2.5")));
}

// Page 72 with a service and a warehouse in the box stores warehouse 0;
// with minor units an amount in the box stores 0.
TEST_P(SalesSettingsPagesTest, AServiceLineStoresNoWarehouse) {
  runSysMode(72, [&](TAccSettingsDlg* dlg) {
    EXPECT_EQ(control<TZfdNumEdit>(dlg, 72, "edt_StockCode")->EllipsisBtn()->Enabled(), false);
    control<TZfdNumEdit>(dlg, 72, "edt_StockCode")->SetNumText(QStringLiteral("5"));
    control<TZfdNumEdit>(dlg, 72, "edt_Amount")->SetNumText(QStringLiteral("3"));
    control<TRadioGroup>(dlg, 72, "rg_IsSrv")->SetItemIndex(1);
    control<TCheckBox>(dlg, 72, "cb_UseMinorUnit")->SetChecked(true);
    control<TRadioGroup>(dlg, 72, "rg_PriceOrg")->SetItemIndex(2);
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_TRUE(stored->STDIsSrv);
  EXPECT_EQ(stored->STDStockCode, 0);
  EXPECT_TRUE(stored->STDUseMinorUnit);
  EXPECT_TRUE(stored->STDAmount.isZero());
  EXPECT_EQ(stored->STDPriceOrg, 2);
}

// Entity lists: "تعيين نشده" first; a key no longer in the list shows it
// and stores 0; without a registered list the stored key stays.
TEST_P(SalesSettingsPagesTest, EntityListsStoreKeys) {
  sys()->SDDSalesKind = 9;       // gone from the list
  sys()->SDDSalesCenter = 4;     // in the list
  sys()->SDDDeliveryCond = 7;    // no list registered
  RegisterSettingsList(QString::fromLatin1(SListSalesKinds), [] {
    return TSettingsList{{3, QStringLiteral("retail")}, {4, QStringLiteral("wholesale")}};
  });
  RegisterSettingsList(QString::fromLatin1(SListSalesCenters), [] {
    return TSettingsList{{3, QStringLiteral("north")}, {4, QStringLiteral("south")}};
  });
  runSysMode(47, [&](TAccSettingsDlg* dlg) {
    auto* kinds = control<TComboBox>(dlg, 47, "cb_SalesKind");
    EXPECT_EQ(items(kinds), (QStringList{QString::fromUtf8(SNotSetItem), "retail", "wholesale"}));
    EXPECT_EQ(kinds->ItemIndex(), 0);
    EXPECT_EQ(control<TComboBox>(dlg, 47, "cb_SalesCenter")->ItemIndex(), 2);
    auto* conds = control<TComboBox>(dlg, 47, "cb_DeliveryCond");
    EXPECT_EQ(items(conds), QStringList{QString::fromUtf8(SNotSetItem)});
    pick(control<TComboBox>(dlg, 47, "cb_PaymentMethod"), 0);
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_EQ(stored->SDDSalesKind, 0);
  EXPECT_EQ(stored->SDDSalesCenter, 4);
  EXPECT_EQ(stored->SDDDeliveryCond, 7);
  EXPECT_EQ(stored->SDDPaymentMethod, 0);
}

// The final-form and voucher pairs store each row, the system's through
// request 22 and the user's, with his switches off, through 23.
TEST_P(SalesSettingsPagesTest, FinalFormAndVoucherPairsStoreTheirRows) {
  struct Case {
    const char* control;
    double value;
    const char* property;
    const char* stored;
  };
  const Case finalForm[] = {{"cb_ComboMatDisplay", 3, "SDDComboMatDisplay", "3"},
                            {"cb_MatSumDisplay", 2, "SDDMatSumDisplay", "2"},
                            {"cb_SimulateDirectInfAsAD", 1, "SDDSimulateDirectInfAsAD", "true"},
                            {"cb_NoCurrInFF", 1, "SDDNoCurrInFF", "true"},
                            {"cb_KeepDescInFF", 1, "SDDKeepDescInFF", "true"}};
  const Case voucher[] = {{"cb_NoCurrInAcc", 1, "SDDNoCurrInAcc", "true"}};
  auto set = [](TAccSettingsDlg* dlg, int pageId, const auto& cases) {
    for (const Case& c : cases)
      ASSERT_TRUE(setControl(control<TComponent>(dlg, pageId, c.control), c.value)) << pageId << c.control;
  };
  auto check = [](TPersistent* stored, const auto& cases) {
    for (const Case& c : cases)
      EXPECT_EQ(GetPropValue(stored, QString::fromLatin1(c.property)).toString(), QString::fromLatin1(c.stored))
          << c.property;
  };
  runSysMode(49, [&](TAccSettingsDlg* dlg) {
    set(dlg, 49, finalForm);
    set(dlg, 51, voucher);
  });
  check(storedSettings()->GetSysSettings(), finalForm);
  check(storedSettings()->GetSysSettings(), voucher);
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (int pageId : {48, 50, 52})
      control<TCheckBox>(dlg, pageId, "cb_UseSys")->SetChecked(false);
    set(dlg, 50, finalForm);
    set(dlg, 52, voucher);
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  check(stored.get(), finalForm);
  check(stored.get(), voucher);
  EXPECT_FALSE(stored->UseSalesSysDefEntities);
  EXPECT_FALSE(stored->UseSalesSysDefFF);
  EXPECT_FALSE(stored->UseSalesSysDefAcc);
}

// The discount's radio group: the first button merges (true).
TEST_P(SalesSettingsPagesTest, TheDiscountRadioGroupIsInverted) {
  app->GetSettings()->UseSalesSysDefAcc = false;
  runUserMode([&](TAccSettingsDlg* dlg) {
    auto* rg = control<TRadioGroup>(dlg, 52, "rg_MergeDirectDiscountAcc");
    ASSERT_NE(rg, nullptr);
    EXPECT_EQ(rg->ItemIndex(), 1);
    EXPECT_TRUE(rg->Enabled());
    rg->SetItemIndex(0);
  });
  EXPECT_TRUE(storedUserSettings()->SDDMergeDirectDiscountAcc);
}

// Page 45: the kinds whose bits allow the transaction kinds; a stored kind
// that no longer qualifies selects nothing and stores 0; without the
// inventory module's bit positions the issue lists keep their keys.
TEST_P(SalesSettingsPagesTest, SheetKindsOfTheAutomaticSheets) {
  // Issue kinds: sales is bit 1, consumption bit 2; none of the shipped ones.
  conn->execute(QStringLiteral("delete from _InvArtKinds"));
  conn->execute(QStringLiteral("delete from _InvPreArtKinds"));
  conn->execute(QStringLiteral(
      "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds) values "
      "(2, 'sale', 1, 2), (1, 'both', 1, 6), (3, 'other class', 2, 6), (4, 'consume', 1, 4)"));
  conn->execute(QStringLiteral(
      "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (2, 'req', 192), (1, 'half', 64)"));
  const int sale = keyOf("select iak_Key from _InvArtKinds where iak_Name = ?", "sale");
  const int both = keyOf("select iak_Key from _InvArtKinds where iak_Name = ?", "both");
  const int other = keyOf("select iak_Key from _InvArtKinds where iak_Name = ?", "other class");
  const int req = keyOf("select ipak_Key from _InvPreArtKinds where ipak_Name = ?", "req");
  const int half = keyOf("select ipak_Key from _InvPreArtKinds where ipak_Name = ?", "half");
  // Without the bit positions.
  sys()->SRevMainInvArtKind = other;
  sys()->SRevAuxInvArtKind = both;
  sys()->SRevInvPreArtKind = half;
  runSysMode(45, [&](TAccSettingsDlg* dlg) {
    EXPECT_EQ(items(control<TComboBox>(dlg, 45, "cb_MainKind")), QStringList{QString::fromUtf8(SNotSetItem)});
    EXPECT_EQ(items(control<TComboBox>(dlg, 45, "cb_PreKind")), QStringList{"(2) req"});
    EXPECT_EQ(control<TComboBox>(dlg, 45, "cb_PreKind")->ItemIndex(), -1);
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_EQ(stored->SRevMainInvArtKind, other);
  EXPECT_EQ(stored->SRevAuxInvArtKind, both);
  EXPECT_EQ(stored->SRevInvPreArtKind, 0);
  // With them: a kind no longer qualifying is not replaced by the first.
  RegisterSettingsMapping(QString::fromLatin1(SMapIssueKindIndex), [](int kind) { return kind == 6 ? 1 : 2; });
  sys()->SRevInvPreArtKind = req;
  runSysMode(45, [&](TAccSettingsDlg* dlg) {
    auto* main = control<TComboBox>(dlg, 45, "cb_MainKind");
    EXPECT_EQ(items(main), (QStringList{"(1) both", "(2) sale"}));
    EXPECT_EQ(main->ItemIndex(), -1);
    auto* aux = control<TComboBox>(dlg, 45, "cb_AuxKind");
    EXPECT_EQ(items(aux), (QStringList{"(1) both", "(4) consume"}));
    EXPECT_EQ(aux->ItemIndex(), 0);
    pick(aux, 1);
    EXPECT_EQ(control<TComboBox>(dlg, 45, "cb_PreKind")->ItemIndex(), 0);
  });
  settings = storedSettings();
  stored = settings->GetSysSettings();
  EXPECT_EQ(stored->SRevMainInvArtKind, 0);
  EXPECT_EQ(stored->SRevAuxInvArtKind, keyOf("select iak_Key from _InvArtKinds where iak_Name = ?", "consume"));
  EXPECT_EQ(stored->SRevInvPreArtKind, req);
  // No issue kind allows the position: the list is empty and stores 0.
  RegisterSettingsMapping(QString::fromLatin1(SMapIssueKindIndex), [](int) { return 9; });
  sys()->SRevMainInvArtKind = sale;
  runSysMode(45, [&](TAccSettingsDlg* dlg) {
    EXPECT_EQ(control<TComboBox>(dlg, 45, "cb_MainKind")->Items()->Count(), 0);
  });
  EXPECT_EQ(storedSettings()->GetSysSettings()->SRevMainInvArtKind, 0);
}

// Page 46: codes typed in the boxes name operational centres; a group
// keeps the focus with the error and the previous key; a cleared box
// stores no centre; without ACICM the sales lines' box is disabled and its
// key written back unchanged.
TEST_P(SalesSettingsPagesTest, ConsumptionCentresByCode) {
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Level, ic_CDC, ic_Name) values "
                               "('10', 10, 1, 2, 'group')"));
  const int group = keyOf("select ic_Key from _InvCenters where ic_Code = ?", "10");
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_ParentKey, ic_Level, ic_CDC, ic_Name) "
                               "values ('1001', 1, ?, 2, 0, 'leaf'), ('1002', 2, ?, 2, 0, 'leaf two')"),
                {DbValue(group), DbValue(group)});
  const int leaf = keyOf("select ic_Key from _InvCenters where ic_Code = ?", "1001");
  const int leaf2 = keyOf("select ic_Key from _InvCenters where ic_Code = ?", "1002");
  app->SysInf().AllowCustICMismatch = true;
  sys()->SRevMainICKey = leaf;
  sys()->SRevAux03ICKey = leaf2;
  sys()->SRevAux05ICKey = 99999;  // its centre is gone
  runSysMode(46, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfSRevInvCenters>(dlg, 46);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->BoxCount(), 12);
    EXPECT_FALSE(p->msg_CustICMatch->Visible());
    EXPECT_TRUE(p->Box(0)->Enabled());
    EXPECT_EQ(p->Box(0)->GetCleanText(), QStringLiteral("1001"));
    EXPECT_EQ(p->Box(6)->GetCleanText(), QString());
    EXPECT_EQ(p->KeptKey(6), 0);
    // A group centre in the box of "خدمات فروش" (index 4).
    p->Box(4)->SetText(QStringLiteral("10"));
    try {
      p->ValidateBox(4);
      ADD_FAILURE() << "a group centre was taken";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, FormatV(QString::fromUtf8(SNotLastLevelCenterMsg), QStringLiteral("10"),
                                   QStringLiteral("group")));
    }
    EXPECT_TRUE(p->Box(4)->Focused() || !p->Box(4)->CanFocus());
    EXPECT_EQ(p->KeptKey(4), leaf2);
    p->Box(4)->SetText(QStringLiteral("77"));
    EXPECT_THROW(p->ValidateBox(4), Exception);
    p->Box(4)->SetText(QStringLiteral("1001"));
    p->ValidateBox(4);
    EXPECT_EQ(p->KeptKey(4), leaf);
    // The main box cleared.
    p->Box(0)->SetText(QString());
    p->ValidateBox(0);
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_EQ(stored->SRevMainICKey, 0);
  EXPECT_EQ(stored->SRevAux03ICKey, leaf);
  EXPECT_EQ(stored->SRevAux05ICKey, 0);
  // Without ACICM.
  app->SysInf().AllowCustICMismatch = false;
  sys()->SRevMainICKey = 99999;
  runSysMode(46, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfSRevInvCenters>(dlg, 46);
    EXPECT_FALSE(p->Box(0)->Enabled());
    EXPECT_TRUE(p->msg_CustICMatch->Visible() || !p->Visible());
    EXPECT_FALSE(p->msg_CustICMatch->Caption().isEmpty());
  });
  EXPECT_EQ(storedSettings()->GetSysSettings()->SRevMainICKey, 99999);
}

// OK while a box still holds a code it was never left with: an unknown code
// stops the OK with its message and nothing is sent; a known one is stored,
// not dropped.
TEST_P(SalesSettingsPagesTest, OKResolvesACodeStillInItsBox) {
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Level, ic_CDC, ic_Name) values "
                               "('1001', 1, 1, 0, 'leaf'), ('1002', 2, 1, 0, 'leaf two')"));
  const int leaf = keyOf("select ic_Key from _InvCenters where ic_Code = ?", "1001");
  const int leaf2 = keyOf("select ic_Key from _InvCenters where ic_Code = ?", "1002");
  app->SysInf().AllowCustICMismatch = true;
  sys()->SRevAux03ICKey = leaf;
  const int before = storedSettings()->GetSysSettings()->SRevAux03ICKey;
  TAccSettingsDlg::ShowSysSettings(42, 0, 0);
  ASSERT_EQ(sysDialogs().size(), 1u);
  TAccSettingsDlg* dlg = sysDialogs().back();
  auto* p = page<TusfSRevInvCenters>(dlg, 46);
  ASSERT_NE(p, nullptr);
  p->Box(4)->SetText(QStringLiteral("77"));
  try {
    dlg->btn_OKClick(dlg->btn_OK);
    ADD_FAILURE() << "an unknown code was let through";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, FormatV(QString::fromUtf8(SNoCenterCodeMsg), QStringLiteral("77")));
  }
  EXPECT_EQ(p->KeptKey(4), leaf);
  EXPECT_EQ(storedSettings()->GetSysSettings()->SRevAux03ICKey, before);
  p->Box(4)->SetText(QStringLiteral("1002"));
  dlg->btn_OKClick(dlg->btn_OK);
  QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
  EXPECT_EQ(storedSettings()->GetSysSettings()->SRevAux03ICKey, leaf2);
}

// The pickers and the line captions of pages 46 and 72 are the inventory
// module's: without them the buttons are disabled and the labels keep the
// page's captions; registered, a picked centre or warehouse is what is
// stored, and the main centre's box, fixed without ACICM, offers no picker.
TEST_P(SalesSettingsPagesTest, PickersAndLineCaptionsComeFromTheirModules) {
  conn->execute(
      QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Level, ic_CDC, ic_Name) values "
                     "('1001', 1, 1, 0, 'leaf'), ('1002', 2, 1, 0, 'leaf two')"));
  const int leaf = keyOf("select ic_Key from _InvCenters where ic_Code = ?", "1001");
  const int leaf2 = keyOf("select ic_Key from _InvCenters where ic_Code = ?", "1002");
  app->SysInf().AllowCustICMismatch = false;
  sys()->SRevAux03ICKey = leaf2;
  auto caption = [](TAccSettingsDlg* dlg, const char* name) { return control<TLabel>(dlg, 46, name)->Caption(); };
  runSysMode(46, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfSRevInvCenters>(dlg, 46);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < p->BoxCount(); ++i)
      EXPECT_FALSE(p->Box(i)->EllipsisBtn()->Enabled()) << i;
    EXPECT_EQ(caption(dlg, "lbl_Aux03"), QString::fromUtf8("خدمات فروش"));
    EXPECT_EQ(caption(dlg, "lbl_Aux10"), QString::fromUtf8("ساير لوازم مصرفي جنبي"));
    control<TZfdNumEdit>(dlg, 72, "edt_StockCode")->SetNumText(QStringLiteral("5"));
    EXPECT_FALSE(control<TZfdNumEdit>(dlg, 72, "edt_StockCode")->EllipsisBtn()->Enabled());
  });
  EXPECT_EQ(storedSettings()->GetSysSettings()->STDStockCode, 5);

  QStringList startedFrom;
  RegisterSettingsPicker(QString::fromLatin1(SPickInvCenter), [&](const QString& text, int& key, QString& code) {
    startedFrom << text;
    key = leaf;
    code = QStringLiteral("1001");
    return true;
  });
  RegisterSettingsPicker(QString::fromLatin1(SPickStock), [&](const QString& text, int& key, QString& code) {
    startedFrom << text;
    key = 40;
    code = QStringLiteral("12");
    return true;
  });
  RegisterSettingsCaption(QString::fromLatin1(SCaptionAuxTransKind),
                          [](int kind) { return kind == 3 ? QStringLiteral("line 3") : QString(); });
  runSysMode(46, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfSRevInvCenters>(dlg, 46);
    EXPECT_FALSE(p->Box(0)->EllipsisBtn()->Enabled());
    ASSERT_TRUE(p->Box(4)->EllipsisBtn()->Enabled());
    EXPECT_EQ(caption(dlg, "lbl_Aux03"), QStringLiteral("line 3"));
    EXPECT_EQ(caption(dlg, "lbl_Aux10"), QString::fromUtf8("ساير لوازم مصرفي جنبي"));
    p->Box(4)->EllipsisBtn()->Click();
    EXPECT_EQ(p->KeptKey(4), leaf);
    EXPECT_EQ(p->Box(4)->GetCleanText(), QStringLiteral("1001"));
    auto* stock = control<TZfdNumEdit>(dlg, 72, "edt_StockCode");
    ASSERT_TRUE(stock->EllipsisBtn()->Enabled());
    stock->EllipsisBtn()->Click();
    EXPECT_EQ(stock->GetCleanText(), QStringLiteral("12"));
  });
  EXPECT_EQ(startedFrom, (QStringList{"1002", "5"}));
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_EQ(stored->SRevAux03ICKey, leaf);
  EXPECT_EQ(stored->STDStockCode, 12);
}

// Pages 108 and 109: a stored kind outside the three stays stored; a
// chosen item stores its kind.
TEST_P(SalesSettingsPagesTest, ServiceKindsOutsideTheListStayStored) {
  sys()->SrvTransKind = 5;
  sys()->SrvPreTransKind = 1;
  RegisterSettingsCaption(QString::fromLatin1(SCaptionSrvTransKind),
                          [](int kind) { return QStringLiteral("kind %1").arg(kind); });
  runSysMode(108, [&](TAccSettingsDlg* dlg) {
    auto* list = control<TComboBox>(dlg, 108, "cb_SrvTransKind");
    EXPECT_EQ(items(list), (QStringList{"kind 0", "kind 1", "kind 2"}));
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(control<TComboBox>(dlg, 108, "cb_SrvPreTransKind")->ItemIndex(), 1);
    pick(control<TComboBox>(dlg, 108, "cb_SrvPreTransKind"), 2);
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_EQ(stored->SrvTransKind, 5);
  EXPECT_EQ(stored->SrvPreTransKind, 2);
  app->GetSettings()->SrvTransKind = -3;
  runUserMode([&](TAccSettingsDlg* dlg) {
    EXPECT_EQ(control<TComboBox>(dlg, 109, "cb_SrvTransKind")->ItemIndex(), -1);
    EXPECT_FALSE(control<TComboBox>(dlg, 109, "cb_SrvTransKind")->Enabled());
  });
  EXPECT_EQ(storedUserSettings()->SrvTransKind, -3);
}

// Page 93: while the sheet kinds' series are used, both series boxes and
// their labels are disabled and still stored.
TEST_P(SalesSettingsPagesTest, AutomaticSheetSeriesFollowTheirSwitch) {
  runUserMode([&](TAccSettingsDlg* dlg) {
    const char* values[] = {"edt_InvArt", "lbl_InvArt", "edt_InvPreArt", "lbl_InvPreArt"};
    auto* useKinds = control<TCheckBox>(dlg, 93, "cb_UseSys");
    ASSERT_NE(useKinds, nullptr);
    EXPECT_TRUE(useKinds->Checked());
    EXPECT_EQ(control<TLabel>(dlg, 93, "lbl_InvArt")->Caption(), QString::fromUtf8("خروج کالا"));
    for (bool on : {true, false, true}) {
      useKinds->SetChecked(on);
      for (const char* name : values)
        EXPECT_EQ(control<TControl>(dlg, 93, name)->Enabled(), !on) << name;
    }
    control<TZfdNumEdit>(dlg, 93, "edt_InvArt")->SetNumText(QStringLiteral("6"));
    control<TZfdNumEdit>(dlg, 93, "edt_InvPreArt")->SetNumText(QString());
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->UseSRevInvAKSeries);
  EXPECT_EQ(stored->SRevInvArtSeries, 6);
  EXPECT_EQ(stored->SRevInvPreArtSeries, 0);
}

// Page 94: the amount and the natural-persons box need the sum box, the
// level the parent-goods box, at load and on every click; page 53's
// address keeps its lines.
TEST_P(SalesSettingsPagesTest, ExportAndVendorPages) {
  sys()->SEDSumLTP = false;
  runSysMode(94, [&](TAccSettingsDlg* dlg) {
    auto* amount = control<TZfdNumEdit>(dlg, 94, "edt_LTPValue");
    auto* nonFirms = control<TCheckBox>(dlg, 94, "cb_SumNonFirms");
    auto* level = control<TZfdNumEdit>(dlg, 94, "edt_MatLevel");
    EXPECT_FALSE(amount->Enabled());
    EXPECT_FALSE(nonFirms->Enabled());
    EXPECT_FALSE(level->Enabled());
    EXPECT_FALSE(control<TControl>(dlg, 94, "lbl_MatLevel")->Enabled());
    control<TCheckBox>(dlg, 94, "cb_SumLTP")->SetChecked(true);
    EXPECT_TRUE(amount->Enabled());
    EXPECT_TRUE(nonFirms->Enabled());
    amount->SetNumText(QStringLiteral("1500000"));
    control<TCheckBox>(dlg, 94, "cb_ExportParentMats")->SetChecked(true);
    EXPECT_TRUE(level->Enabled());
    level->SetNumText(QStringLiteral("3"));
    control<TEdit>(dlg, 53, "edt_Name")->SetText(QStringLiteral("Vendor"));
    auto* address = control<TMemo>(dlg, 53, "edt_Address");
    address->Lines()->Add(QStringLiteral("line one"));
    address->Lines()->Add(QStringLiteral("line two"));
  });
  SettingsPtr settings = storedSettings();  // holds what stored points into
  TAccSysSettings* stored = settings->GetSysSettings();
  EXPECT_TRUE(stored->SEDSumLTP);
  EXPECT_EQ(stored->SEDLTPValue, Currency::fromInt64(1500000));
  EXPECT_TRUE(stored->SEDExportParentMats);
  EXPECT_EQ(stored->SEDMatLevel, 3);
  EXPECT_EQ(stored->SVIName, QStringLiteral("Vendor"));
  EXPECT_EQ(stored->SVIAddress, QStringLiteral("line one\r\nline two"));
}

// Over HTTP the server takes the system text only from a holder of
// facility 12 and the user's text only from a holder of 13; the stored
// texts stay as they were.
TEST_P(SalesSettingsPagesTest, TheServerRefusesTextsWithoutTheirFacility) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process road runs as the administrator";
  sys()->trpt_Cust = 33;
  withoutFacilities({SysSettingsFacility});
  EXPECT_ANY_THROW(app->SaveSysSettings());
  EXPECT_EQ(storedSettings()->GetSysSettings()->trpt_Cust, 10);
  app->GetUserInf().Type = 1;
  app->GetSettings()->SetBrfDayCount = 44;
  withoutFacilities({UserSettingsFacility});
  app->GetUserInf().Type = 1;
  EXPECT_ANY_THROW(app->SaveUserSettings());
  SettingsPtr stored = storedUserSettings();
  EXPECT_TRUE(!stored || stored->SetBrfDayCount == 0);
}

TEST_P(SalesSettingsPagesTest, Screenshot) {
  app->GetSettings()->UseSysSTD = false;
  shootUserPages({{73, "SettingsPage73_SalesUserSTD"}});
}

VIVUR_ACC_ROADS(SalesSettingsPagesTest);

}  // namespace
