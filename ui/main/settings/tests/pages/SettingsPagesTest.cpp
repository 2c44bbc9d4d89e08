// The report-default pages, the mandatory detail levels and the user's
// department in the settings dialog, against the server on both backends,
// in process and over HTTP: what each page shows, what it stores, read back
// from the stored settings texts, and the two faults mended: a control
// forced by a missing facility keeps the user's stored preference, and a
// department no longer permitted is neither shown nor replaced.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/settings/tests/SettingsDlgFixture.h"
#include "ui/main/settings/usfAccPrn.h"
#include "ui/main/settings/usfCostPages.h"
#include "ui/main/settings/usfInvPages.h"
#include "ui/main/settings/usfPayrollPages.h"
#include "ui/main/settings/usfSalesPages.h"
#include "ui/main/settings/usfSalesRepPages.h"
#include "ui/main/settings/usfSysMandatoryDets.h"

#include <functional>
#include <type_traits>

namespace {

class SettingsPagesTest : public SettingsDlgTest {
 protected:
  void registerPages() override {
    RegisterStandInPages();
    RegisterAccReportSettingsPages();
    RegisterMandatoryDetsSettingsPages();
  }
  void permitDepts(const std::vector<int>& nums) {
    TUserInf& u = app->GetUserInf();
    u.AuxList.Clear();
    for (int n : nums)
      u.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxDepts, n, QString()));
  }
  int deptNum(const char* name) {
    return conn
        ->scalar(QStringLiteral("select dpt_Num from _Depts where dpt_Name = ?"), {DbValue(QString::fromLatin1(name))})
        .toInt();
  }
  void prepareDatabase() override {
    SettingsDlgTest::prepareDatabase();
    // Before "one" and "two" in code order.
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (0, 'zero')"));
  }
};

// A user without the facility sees the forced value, disabled; applying
// the page keeps the stored preference, and the reports read the forced
// value through the accessor until the facility is given back.
TEST_P(SettingsPagesTest, AForcedControlKeepsTheStoredPreference) {
  struct Case {
    int pageId;
    const char* box;
    int facility;
    bool forced;
    bool TSettings::*property;
    bool (TSettings::*accessor)() const;
  } cases[] = {
      {5, "cb_AccPrnAllDepts", 161, false, &TSettings::AccPrnAllDepts, &TSettings::GetAccPrnAllDepts},
      {5, "cb_AccPrnHideFree", 151, true, &TSettings::AccPrnHideFree, &TSettings::GetAccPrnHideFree},
      {6, "cb_DetPrnAllDepts", 191, false, &TSettings::DetPrnAllDepts, &TSettings::GetDetPrnAllDepts},
      {6, "cb_DetPrnHideFree", 181, true, &TSettings::DetPrnHideFree, &TSettings::GetDetPrnHideFree},
      {12, "cb_CFCDocsAllDepts", 216, false, &TSettings::CFCDocsAllDepts, &TSettings::GetCFCDocsAllDepts},
      {14, "cb_ArtParamsAllDepts", 216, false, &TSettings::ArtParamsAllDepts, &TSettings::GetArtParamsAllDepts},
  };
  app->GetUserInf().Type = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    withoutFacilities({c.facility});
    app->GetUserInf().Type = 1;
    TSettings* s = app->GetSettings();
    s->*c.property = !c.forced;  // the user's own preference
    EXPECT_EQ((s->*c.accessor)(), c.forced);
    runUserMode([&](TAccSettingsDlg* dlg) {
      auto* box = control<TCheckBox>(dlg, c.pageId, c.box);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Checked(), c.forced);
      EXPECT_FALSE(box->Enabled());
    });
    EXPECT_EQ(s->*c.property, !c.forced);
    SettingsPtr stored = storedUserSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.get()->*c.property, !c.forced);
    // With the facility the preference is in force again, and editable.
    withoutFacilities({});
    EXPECT_EQ((s->*c.accessor)(), !c.forced);
    runUserMode(
        [&](TAccSettingsDlg* dlg) {
          auto* box = control<TCheckBox>(dlg, c.pageId, c.box);
          ASSERT_NE(box, nullptr);
          EXPECT_EQ(box->Checked(), !c.forced);
          EXPECT_TRUE(box->Enabled());
        },
        mrCancel);
  }
}

// Each kind of control writes its property, read back from the stored
// user settings text.
TEST_P(SettingsPagesTest, EachControlStoresItsProperty) {
  app->GetUserInf().Type = 1;
  struct Case {
    int pageId;
    const char* name;
    double value;  // a box: 0 or 1; a list: the item index
    std::function<double(const TSettings&)> read;
  } cases[] = {
      {9, "cb_ArtSelectAllDepts", 1, [](const TSettings& s) { return double(s.ArtSelectAllDepts); }},
      {10, "edt_ArtPrnCreIndent", 7.5, [](const TSettings& s) { return s.ArtPrnCreIndent; }},
      {10, "cb_ArtPrnMainAccBold", 0, [](const TSettings& s) { return double(s.ArtPrnMainAccBold); }},
      {10, "edt_ArtPrnDetCreIndent", 2.5, [](const TSettings& s) { return s.ArtPrnDetCreIndent; }},
      {11, "cb_RctPrnColorCanceled", 1, [](const TSettings& s) { return double(s.RctPrnColorCanceled); }},
      {12, "cb_CFCDocsAllFYs", 1, [](const TSettings& s) { return double(s.CFCDocsAllFYs); }},
      {13, "cb_CFCDocsCtrlBalAmntDifDocAmnt", 0,
       [](const TSettings& s) { return double(s.CFCDocsCtrlBalAmntDifDocAmnt); }},
      {14, "cb_ArtParamsNonNative", 1, [](const TSettings& s) { return double(s.ArtParamsNonNative); }},
      {20, "edt_MDPrnCreIndent", 3, [](const TSettings& s) { return s.MDPrnCreIndent; }},
      {21, "cb_JrnlKind", 2, [](const TSettings& s) { return double(s.JrnlKind); }},
      {21, "rg_JrnlTillSumState", 1, [](const TSettings& s) { return double(s.JrnlTillSumState); }},
      {21, "edt_JrnlPrnCreIndent", 4.5, [](const TSettings& s) { return s.JrnlPrnCreIndent; }},
      {22, "cb_LedgerKind", 1, [](const TSettings& s) { return double(s.LedgerKind); }},
      {22, "rg_LedgerTillSumState", 2, [](const TSettings& s) { return double(s.LedgerTillSumState); }},
  };
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (const Case& c : cases) {
      TusfBase* p = page(dlg, c.pageId);
      ASSERT_NE(p, nullptr) << c.pageId;
      if (!setControl(p->FindComponent(QString::fromLatin1(c.name)), c.value))
        ADD_FAILURE() << c.name << " not found";
    }
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(*app->GetSettings()), c.value) << c.name;
    EXPECT_EQ(c.read(*stored), c.value) << c.name;
  }
}

// The box that starts each voucher on a new page governs the page numbers'
// box: unchecked, it disables it and its check mark is stored unchanged.
TEST_P(SettingsPagesTest, ADependentBoxIsDisabledAndStoredUnchanged) {
  struct Case {
    int pageId;
    const char* governing;
    const char* dependent;
    bool TSettings::*property;
  } cases[] = {{10, "cb_ArtPrnForceNewPage", "cb_ArtPrnResetPageNum", &TSettings::ArtPrnResetPageNum},
               {11, "cb_RctPrnForceNewPage", "cb_RctPrnResetPageNum", &TSettings::RctPrnResetPageNum},
               {20, "cb_MDPrnForceNewPage", "cb_MDPrnResetPageNum", &TSettings::MDPrnResetPageNum}};
  for (const Case& c : cases)
    app->GetSettings()->*c.property = true;
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        for (const Case& c : cases) {
          auto* governing = control<TCheckBox>(dlg, c.pageId, c.governing);
          auto* dependent = control<TCheckBox>(dlg, c.pageId, c.dependent);
          ASSERT_TRUE(governing && dependent) << c.governing;
          EXPECT_TRUE(dependent->Enabled());
          governing->SetChecked(false);
          EXPECT_FALSE(dependent->Enabled()) << c.dependent;
          EXPECT_TRUE(dependent->Checked());
        }
      },
      mrYes);
  for (const Case& c : cases)
    EXPECT_TRUE(app->GetSettings()->*c.property) << c.dependent;
  EXPECT_FALSE(app->GetSettings()->ArtPrnForceNewPage);
}

// Back to the defaults: the credit lines' indent is 5 millimetres and every
// other indent of these pages 0, as the pages show when opened again.
TEST_P(SettingsPagesTest, AfterTheDefaultsThePagesShowTheDefaultIndents) {
  TSettings* s = app->GetSettings();
  s->AccPrnIndent = s->DetPrnIndent = s->ArtPrnDetCreIndent = s->MDPrnCreIndent = s->JrnlPrnCreIndent = 9;
  s->ArtPrnCreIndent = 1;
  s->ResetUserSettings();
  struct Case {
    int pageId;
    const char* name;
    double shown;
  } cases[] = {{5, "edt_AccPrnIndent", 0},        {6, "edt_DetPrnIndent", 0},    {10, "edt_ArtPrnCreIndent", 5},
               {10, "edt_ArtPrnDetCreIndent", 0}, {20, "edt_MDPrnCreIndent", 0}, {21, "edt_JrnlPrnCreIndent", 0}};
  runUserMode(
      [&](TAccSettingsDlg* dlg) {
        for (const Case& c : cases) {
          auto* e = control<TZfdNumEdit>(dlg, c.pageId, c.name);
          ASSERT_NE(e, nullptr) << c.name;
          EXPECT_EQ(double(e->GetAsFloat()), c.shown) << c.name;
        }
      },
      mrCancel);
}

// System mode: page 76 shows the accounting levels of the mask and stores
// what is checked; page 77 leaves the accounting mask alone.
TEST_P(SettingsPagesTest, MandatoryDetailLevelsPerModule) {
  TAccSysSettings* sys = app->GetSettings()->GetSysSettings();
  sys->AccMandatoryDets = 5;
  sys->CFCMandatoryDets = 6;
  sys->WageMandatoryDets = 16;
  TAccSettingsDlg::ShowSysSettings(76, 0, 0);
  ASSERT_EQ(sysDialogs().size(), 1u);
  TAccSettingsDlg* dlg = sysDialogs()[0];
  struct Case {
    int pageId;
    const char* name;
    const char* module;
    QList<int> checked;
  } cases[] = {{76, "usfSysMandatoryDets_Acc", "حسابداري", {0, 2}},
               {77, "usfSysMandatoryDets_CFC", "دريافت و پرداخت", {1, 2}},
               {82, "usfSysMandatoryDets_Wage", "دستمزد", {4}}};
  for (const Case& c : cases) {
    auto* p = page<TusfSysMandatoryDets>(dlg, c.pageId);
    ASSERT_NE(p, nullptr) << c.pageId;
    EXPECT_EQ(p->Name(), QString::fromLatin1(c.name));
    EXPECT_EQ(p->lbl_Msg->Caption(), FormatV(QString::fromUtf8(SMandatoryDetsMsg), QString::fromUtf8(c.module)));
    QList<int> checked;
    for (int i = 0; i < p->clb_Dets->Items()->Count(); ++i) {
      EXPECT_TRUE(p->clb_Dets->ItemEnabled(i));
      if (p->clb_Dets->Checked(i))
        checked << i;
    }
    EXPECT_EQ(p->clb_Dets->Items()->Count(), MandatoryDetLevelCount);
    EXPECT_EQ(checked, c.checked) << c.pageId;
  }
  EXPECT_TRUE(page(dlg, 76)->Visible());
  page<TusfSysMandatoryDets>(dlg, 76)->clb_Dets->SetChecked(2, false);
  page<TusfSysMandatoryDets>(dlg, 77)->clb_Dets->SetChecked(0, true);
  dlg->btn_OKClick(dlg->btn_OK);
  SettingsPtr stored = storedSettings();
  EXPECT_EQ(stored->GetSysSettings()->AccMandatoryDets, 1);
  EXPECT_EQ(stored->GetSysSettings()->CFCMandatoryDets, 7);
  EXPECT_EQ(stored->GetSysSettings()->WageMandatoryDets, 16);
}

// The user's department: the permitted ones in code order; 0 starts on the
// first, which the apply makes the session's department; one no longer
// permitted is not shown and stays stored unless the user picks another.
TEST_P(SettingsPagesTest, TheUsersDepartmentAmongThePermittedOnes) {
  app->GetUserInf().Type = 1;
  const int zero = deptNum("zero"), one = deptNum("one"), two = deptNum("two");
  struct Case {
    std::vector<int> permitted;
    int stored;
    std::vector<const char*> shown;
    int selected;  // -1: none
    int storedAfter;
    int sessionDept;
  } cases[] = {
      {{two, zero, one}, 0, {"zero", "one", "two"}, 0, zero, zero},
      {{one, two}, two, {"one", "two"}, 1, two, two},
      {{one}, two, {"one"}, -1, two, -2},  // not replaced; the session keeps its department
      {{}, 0, {}, -1, 0, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    conn->execute(QStringLiteral("delete from _UserSettings"));
    permitDepts(c.permitted);
    TUserInf& u = app->GetUserInf();
    app->GetSettings()->UserDept = c.stored;
    const int deptBefore = u.Dept;
    runUserMode([&](TAccSettingsDlg* dlg) {
      auto* p = page<TusfUserDept>(dlg, 78);
      ASSERT_NE(p, nullptr);
      QStringList shown, expected;
      for (int i = 0; i < p->cb_Dept->Items()->Count(); ++i)
        shown << p->cb_Dept->Items()->Strings(i);
      for (const char* name : c.shown)
        expected << QString::fromLatin1(name);
      EXPECT_EQ(shown, expected);
      EXPECT_EQ(p->cb_Dept->ItemIndex(), c.selected);
    });
    EXPECT_EQ(app->GetSettings()->UserDept, c.storedAfter);
    SettingsPtr stored = storedUserSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->UserDept, c.storedAfter);
    EXPECT_EQ(u.Dept, c.sessionDept == -2 ? deptBefore : c.sessionDept);
  }
}

// Each numbered page is made as the class its documentation names.
TEST_P(SettingsPagesTest, NumberedPagesAreMadeAsTheirOwnClasses) {
  RegisterInvSettingsPages();
  RegisterSalesSettingsPages();
  RegisterSalesRepSettingsPages();
  RegisterCostSettingsPages();
  RegisterPayrollSettingsPages();
  TForm* owner = Create<TForm>(nullptr);
  struct Case {
    int Id;
    std::function<bool(TusfBase*)> Is;
    const char* Name;
  };
  auto is = [](auto* typed) {
    return [](TusfBase* p) { return dynamic_cast<std::remove_pointer_t<decltype(typed)>*>(p) != nullptr; };
  };
  const Case cases[] = {
      {19, is((TusfInvTransParams*)nullptr), "TusfInvTransParams"},
      {31, is((TusfMatBal*)nullptr), "TusfMatBal"},
      {72, is((TusfSalesSysSTD*)nullptr), "TusfSalesSysSTD"},
      {73, is((TusfSalesUserSTD*)nullptr), "TusfSalesUserSTD"},
      {94, is((TusfSalesSysExport*)nullptr), "TusfSalesSysExport"},
      {54, is((TusfSrvArtSelect*)nullptr), "TusfSrvArtSelect"},
      {63, is((TusfSalesArtsTransParams*)nullptr), "TusfSalesArtsTransParams"},
      {69, is((TusfSalesTransAggedByDay*)nullptr), "TusfSalesTransAggedByDay"},
      {85, is((TusfWInfParams*)nullptr), "TusfWInfParams"},
      {92, is((TusfInvQrtTransParams*)nullptr), "TusfInvQrtTransParams"},
      {103, is((TusfCostInvImpSysDef*)nullptr), "TusfCostInvImpSysDef"},
      {104, is((TusfCostTransParams*)nullptr), "TusfCostTransParams"},
  };
  for (const Case& c : cases) {
    TusfBase* page = CreateSettingsPage(c.Id, owner);
    ASSERT_NE(page, nullptr) << c.Id;
    EXPECT_TRUE(c.Is(page)) << c.Id << " is not a " << c.Name;
    EXPECT_EQ(page->GetPageId(), c.Id);
  }
  EXPECT_EQ(CreateSettingsPage(9999, owner), nullptr);
  owner->Free();
  // The next test registers its own pages.
  for (const Case& c : cases)
    RegisterSettingsPage(c.Id, TSettingsPageMode::User, {});
}

VIVUR_ACC_ROADS(SettingsPagesTest);

}  // namespace
