// The server options dialog alone, offscreen: what it shows for the service's
// own account and for another, and without a parameters key.
#include "admin/ServerService.h"
#include "admin/ui/ServerSpecDlg.h"
#include "client/OrvaUtils.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>

TEST(ServerSpecDlg, TheAccountPageAndThePagesOfTheParameters) {
  const struct {
    const char* What;
    QString Account;
    bool WithKey;
    bool ThisUser;
    int Pages;
  } cases[] = {
      {"the service's account, with a key", QString::fromLatin1(ServiceAccountName), true, false, 3},
      {"another account, with a key", QStringLiteral("keeper"), true, true, 3},
      {"another account, without a key", QStringLiteral("keeper"), false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    auto* d = Create<TServerSpecDlg>(nullptr);
    TServerParams params(QStringLiteral("\\Software\\Orva\\VivUR\\Srv"));
    params.FetchTimeOut = 44;
    params.MultiLoginControl = 2;
    params.MultiLoginReject = 1;
    std::unique_ptr<TServerParams> made = d->CreateParams(c.WithKey ? params.KeyPath : QString());
    EXPECT_EQ(made != nullptr, c.WithKey);
    d->LoadFrom(c.Account, c.WithKey ? &params : nullptr);
    EXPECT_EQ(d->rb_ThisUser->Checked(), c.ThisUser);
    EXPECT_EQ(d->edt_UserName->Enabled(), c.ThisUser);
    EXPECT_EQ(d->btn_User->Enabled(), c.ThisUser);
    EXPECT_EQ(d->edt_UserName->GetText(), c.ThisUser ? c.Account : QString());
    EXPECT_EQ(d->PageCtrl->PageCount(), c.Pages);
    EXPECT_EQ(d->PageCtrl->ActivePage() == d->ts_Account, !c.WithKey);
    EXPECT_EQ(d->ts_Account->TabVisible(), c.WithKey);
    if (c.WithKey) {
      EXPECT_EQ(d->edt_TimeOut->GetAsInteger(), 44);
      EXPECT_TRUE(d->rg_MultiLoginReject->Enabled());
      EXPECT_FALSE(d->edt_IdleUserHours->Enabled());
    }
    // Back to the service's account; the parameters as the controls hold them.
    d->rb_InteractiveUser->SetChecked(true);
    d->rb_ThisUser->SetChecked(false);
    QString account;
    TServerParams out(params.KeyPath);
    d->SaveTo(account, c.WithKey ? &out : nullptr);
    EXPECT_EQ(account, QString::fromLatin1(ServiceAccountName));
    if (c.WithKey) {
      EXPECT_EQ(out.FetchTimeOut, 44);
      EXPECT_EQ(out.MultiLoginControl, 2);
      EXPECT_EQ(out.MultiLoginReject, 1);
    }
    d->Free();
  }
}
