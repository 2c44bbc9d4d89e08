// The settings dialog against the server on both backends, in process and
// over HTTP: system mode as one modeless child of the main window stored
// with request 22, and user mode's temporary and permanent apply, the
// independent-user check and the way back to the defaults.
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"
#include "ui/main/settings/tests/SettingsDlgFixture.h"

namespace {

class SettingsApplyTest : public SettingsDlgTest {
 protected:
  static TStandInPage* page(TAccSettingsDlg* dlg, int id) { return SettingsDlgTest::page<TStandInPage>(dlg, id); }
  // The stored user settings' accounts tree indent (none stored: nullopt).
  std::optional<double> storedAccPrnIndent(double* artPrnCreIndent = nullptr) {
    SettingsPtr s = storedUserSettings();
    if (!s)
      return std::nullopt;
    if (artPrnCreIndent)
      *artPrnCreIndent = s->ArtPrnCreIndent;
    return s->AccPrnIndent;
  }
  // Runs user mode, sets page 5 to `value` and closes with `result`; a
  // refusal message after it is answered.
  TModalResult runUserMode(int value, TModalResult result, bool refused = false) {
    ModalSteps steps;
    steps.Then([value, result](TCustomForm* f) {
      auto* dlg = dynamic_cast<TAccSettingsDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      page(dlg, 5)->Value = value;
      f->SetModalResult(result);
    });
    if (refused)
      steps.Answer(mrOk);
    if (!refused)
      return TAccSettingsDlg::EditUserSettings(5, 0, 0);
    // The refusal stops the apply silently.
    EXPECT_THROW(TAccSettingsDlg::EditUserSettings(5, 0, 0), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
    return result;
  }
};

TEST_P(SettingsApplyTest, SystemModeIsOneModelessChildBroughtForwardWithItsEditsAndStoredOnOK) {
  // Opened by its menu command.
  RegisterSettingsCommands();
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_SystemSettings"));
  ASSERT_NE(command, nullptr);
  (*command)();
  ASSERT_EQ(sysDialogs().size(), 1u);
  TAccSettingsDlg* dlg = sysDialogs()[0];
  EXPECT_FALSE(dlg->UserMode());
  EXPECT_FALSE(dlg->FormState() & (1u << fsModal));
  EXPECT_TRUE(dlg->Visible());
  TStandInPage* p = page(dlg, 76);
  ASSERT_NE(p, nullptr);
  p->Value = 5;
  TAccSettingsDlg::ShowSysSettings(76, 0, 0);
  ASSERT_EQ(sysDialogs().size(), 1u);
  EXPECT_EQ(sysDialogs()[0], dlg);
  EXPECT_EQ(p->Loads, 1);  // not reloaded: the edit stands
  EXPECT_EQ(p->Value, 5);
  EXPECT_TRUE(p->Visible());
  dlg->btn_OKClick(dlg->btn_OK);
  EXPECT_EQ(p->Stores, 1);
  EXPECT_EQ(storedAccMandatoryDets(), 5);
}

TEST_P(SettingsApplyTest, TemporaryApplyChangesTheValuesAndSendsNothing) {
  app->GetUserInf().Type = 1;
  EXPECT_EQ(runUserMode(3, mrYes), mrYes);
  EXPECT_EQ(app->GetSettings()->AccPrnIndent, 3);
  EXPECT_FALSE(storedAccPrnIndent().has_value());
  // Reopened in the same session, the page shows the changed value.
  ModalSteps again;
  again.Then([](TCustomForm* f) {
    EXPECT_EQ(page(static_cast<TAccSettingsDlg*>(f), 5)->Value, 3);
    f->SetModalResult(mrCancel);
  });
  TAccSettingsDlg::EditUserSettings(-1, -1, -1);
}

TEST_P(SettingsApplyTest, PermanentApplyStoresTheUserSettingsOnlyForAnIndependentUser) {
  struct Case {
    int type;
    bool stored;
  } cases[] = {{1, true}, {2, false}, {0, false}};
  int value = 10;
  for (const Case& c : cases) {
    conn->execute(QStringLiteral("delete from _UserSettings"));
    app->GetUserInf().Type = c.type;
    runUserMode(++value, mrOk, !c.stored);
    EXPECT_EQ(app->GetSettings()->AccPrnIndent, value) << c.type;  // in effect either way
    const auto stored = storedAccPrnIndent();
    EXPECT_EQ(stored.has_value(), c.stored) << c.type;
    if (stored) {
      EXPECT_EQ(*stored, value);
    }
  }
}

TEST_P(SettingsApplyTest, CancelStoresNothing) {
  const double before = app->GetSettings()->AccPrnIndent;
  runUserMode(9, mrCancel);
  EXPECT_EQ(app->GetSettings()->AccPrnIndent, before);
}

TEST_P(SettingsApplyTest, BackToDefaultsResetsStoresOnRequestAndClosesWithCancel) {
  app->GetUserInf().Type = 1;
  app->GetSettings()->AccPrnIndent = 4;
  app->GetSettings()->ArtPrnCreIndent = 1;
  ModalSteps steps;
  steps
      .Then([&](TCustomForm* f) {
        auto* dlg = static_cast<TAccSettingsDlg*>(f);
        page(dlg, 5)->Value = 8;  // shown, never stored
        dlg->btn_SetDefaults->Click();
      })
      .Answer(mrYes)
      .Answer(mrYes);
  EXPECT_EQ(TAccSettingsDlg::EditUserSettings(-1, -1, -1), mrCancel);
  EXPECT_EQ(steps.Messages,
            (QStringList{QString::fromUtf8(SSetDefaultsQuestion), QString::fromUtf8(SSetDefaultsStoreQuestion)}));
  EXPECT_EQ(app->GetSettings()->AccPrnIndent, 0);
  EXPECT_EQ(app->GetSettings()->ArtPrnCreIndent, 5);
  double cre = 0;
  EXPECT_EQ(storedAccPrnIndent(&cre), 0.0);
  EXPECT_EQ(cre, 5);
}

TEST_P(SettingsApplyTest, WithoutTheFacilityNoDialogOpens) {
  struct Case {
    int facility;
    bool userMode;
  } cases[] = {{SysSettingsFacility, false}, {UserSettingsFacility, true}};
  for (const Case& c : cases) {
    withoutFacilities({c.facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(TAccSettingsDlg::ShowSettings(c.userMode, -1, -1, -1), EAbort);
    EXPECT_TRUE(sysDialogs().empty());
  }
}

TEST_P(SettingsApplyTest, PayrollEventKindsInCodeOrderRestrictedOnesOnlyWhenPermitted) {
  TWTransKinds kinds;
  TAccSettingsDlg::LoadWTransKinds(kinds);
  QStringList names;
  for (const TWTransKind& k : kinds)
    names << QStringLiteral("%1 %2").arg(k.Key).arg(k.Name);
  EXPECT_EQ(names, (QStringList{QStringLiteral("32 first"), QStringLiteral("31 third")}));
  EXPECT_FALSE(app->ReqCDS()->Active());
  // Restricted kinds are listed only when the user is permitted the key.
  app->GetUserInf().AddAuxItem(std::make_unique<TUserAuxInf>(false, WTransKindDataKind, 33, QString()));
  kinds.clear();
  TAccSettingsDlg::LoadWTransKinds(kinds);
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[1].Name, QStringLiteral("restricted"));
}

VIVUR_ACC_ROADS(SettingsApplyTest);

}  // namespace
