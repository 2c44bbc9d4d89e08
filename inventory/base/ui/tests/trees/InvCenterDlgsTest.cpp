// The centre tree's two small dialogs driven as a user would: the roles
// dialog over the centres' roles pick list refuses OK with nothing checked
// and hands back the checked set; the drop dialog asks move or copy, lets
// the copy's boxes change only for a copy and leaves them as they came for
// a move.
#include "InvBaseFixture.h"
#include "inventory/base/ui/InvCenterDlgs.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QRadioButton>

namespace {

QString icdShot(const char* name) {
  return qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QLatin1Char('/') +
         QLatin1String(name) + QStringLiteral(".png");
}

void icdMakeModules() {
  static bool made = false;
  if (made)
    return;
  made = true;
  RegisterAccountsDDModules();
  RegisterInvBaseDDModules();
  CreateDDModules(nullptr);
}

}  // namespace

TEST(InvCenterDlgs, TheRolesDialogRefusesNoRoleAndGivesTheCheckedSet) {
  icdMakeModules();
  int roles = (1 << 0) | (1 << 2);
  QStringList items;
  std::vector<bool> shownChecked;
  QStringList said;
  {
    ModalSteps steps;
    steps
        .Then([&](TCustomForm* f) {
          auto* d = dynamic_cast<TICRolesDlg*>(f);
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->Caption(), u("تعيين نقش(هاي) مراكز"));
          for (int i = 0; i < d->clb_Roles->Items()->Count(); ++i) {
            items << d->clb_Roles->Items()->Strings(i);
            shownChecked.push_back(d->clb_Roles->Checked(i));
            d->clb_Roles->SetChecked(i, false);
          }
          SaveScreenshot(d, icdShot("ICRolesDlg"));
          d->btn_OK->Click();
        })
        .Answer(mrOk)
        .Then([&](TCustomForm* f) {
          auto* d = dynamic_cast<TICRolesDlg*>(f);
          ASSERT_NE(d, nullptr) << "the dialog stays after the refusal";
          d->clb_Roles->SetChecked(1, true);
          d->clb_Roles->SetChecked(5, true);
          d->btn_OK->Click();
        });
    EXPECT_TRUE(ExecICRolesDlg(roles));
    said = steps.Messages;
  }
  EXPECT_EQ(items, (QStringList{u("مصرف كالا يا خدمات"), u("تامين كالا"), u("مشتري"), u("نماينده فروش"),
                                u("بازارياب فروش"), u("انجام دهنده خدمات")}));
  EXPECT_EQ(shownChecked, (std::vector<bool>{true, false, true, false, false, false}));
  EXPECT_EQ(said, QStringList{u(SNoICRoleChecked)});
  EXPECT_EQ(roles, (1 << 1) | (1 << 5));

  // Cancel leaves the set as it was.
  ModalSteps cancel;
  cancel.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TICRolesDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->clb_Roles->SetChecked(0, true);
    d->btn_Cancel->Click();
  });
  EXPECT_FALSE(ExecICRolesDlg(roles));
  EXPECT_EQ(roles, (1 << 1) | (1 << 5));
}

TEST(InvCenterDlgs, TheDropDialogChangesTheCopyFlagsOnlyForACopy) {
  icdMakeModules();
  struct Case {
    const char* name;
    TInvCenterDropFlags in;
    int choose;   // the operation clicked; -1: as it opened
    bool toggle;  // every box clicked before OK
    TModalResult close;
    bool result;
    TInvCenterDropFlags out;
  } cases[] = {
      // A move: the boxes are disabled and come back as they went in.
      {"move", {false, true, false, true, false, true}, -1, false, mrOk, true, {false, true, false, true, false, true}},
      // A copy: the boxes are enabled and give their states.
      {"copy", {true, true, false, true, false, true}, -1, true, mrOk, true, {true, false, true, false, true, false}},
      // A copy switched to a move on the dialog: the flags stay as they came.
      {"copy to move",
       {true, true, true, false, false, false},
       0,
       false,
       mrOk,
       true,
       {false, true, true, false, false, false}},
      {"move to copy",
       {false, false, false, false, false, true},
       1,
       true,
       mrOk,
       true,
       {true, true, true, true, true, false}},
      {"cancel",
       {false, true, false, false, false, false},
       1,
       true,
       mrCancel,
       false,
       {false, true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvCenterDropFlags flags = c.in;
    QStringList texts;
    std::vector<bool> enabled;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TInvCenterDropDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption(), u("جابجايي يا كپي مراكز"));
      texts = {d->rg_OpKind->Items()->Strings(0), d->rg_OpKind->Items()->Strings(1)};
      EXPECT_EQ(d->rg_OpKind->ItemIndex(), c.in.Copy ? 1 : 0);
      if (c.choose >= 0) {
        const auto buttons = d->rg_OpKind->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 2);
        buttons[c.choose]->click();
      }
      for (TCheckBox* b : {d->cb_CopyChildren, d->cb_CopyDet, d->cb_CopyRoles, d->cb_CopySCGs, d->cb_CopyCredit}) {
        enabled.push_back(b->Enabled());
        if (c.toggle && b->Enabled())
          b->SetChecked(!b->Checked());
      }
      if (c.choose == 1)
        SaveScreenshot(d, icdShot("InvCenterDropDlg"));
      (c.close == mrOk ? d->btn_OK : d->btn_Cancel)->Click();
    });
    EXPECT_EQ(TInvCenterDropDlg::Execute(3, flags), c.result);
    EXPECT_EQ(texts, (QStringList{u("جابجا كردن 3 مركز به اين گروه"), u("كپي 3 مركز در اين گروه")}));
    const bool copyShown = c.choose >= 0 ? c.choose == 1 : c.in.Copy;
    EXPECT_EQ(enabled, std::vector<bool>(5, copyShown));
    const auto asList = [](const TInvCenterDropFlags& f) {
      return std::vector<bool>{f.Copy, f.Children, f.Det, f.Roles, f.SCGs, f.Credit};
    };
    EXPECT_EQ(asList(flags), asList(c.out));
  }
}
