/*
 * Exercises the identifiers of accounts and groups in text form: names to identifiers and back,
 * the calling account and its groups, the members of a group, and the dialog that picks an
 * account. Expected texts are built from uids and gids through TSid. An impersonation object sets
 * the caller for its block only; the cases share no other state.
 */
#include "client/OrvaSecurity.h"
#include "client/ui/PickAccount.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

TEST(OrvaSecurity, WellKnownTextsAndLookups) {
  EXPECT_EQ(SidToText(SidAdministrators()), SidTextAdministrators);
  EXPECT_EQ(SidToText(SidEveryone()), SidTextEveryone);
  QString name;
  // The text is looked up in upper case, so the case of its hex digits must not matter.
  ASSERT_TRUE(LookupSidTextName(QString(SidTextAdministrators).toUpper(), QString(), 0, name));
  EXPECT_EQ(name, "Administrators");
  EXPECT_EQ(SidTextToAccountName(SidToText(TSid::ForUid(0)), QString()), ComputerName() + "\\root");
  // An identifier of another domain, and a text too long to be one.
  EXPECT_EQ(SidTextToAccountName("010500000000000515000000aabbccdd", QString()), "Unknown NT User Name");
  EXPECT_FALSE(LookupSidTextName(QString(500, '0'), QString(), 0, name));
  // Uid 0 is known here, but the lookup names another server and must not be answered from local
  // accounts.
  EXPECT_FALSE(LookupSidName(TSid::ForUid(0), "far-away-server", 0, name));

  QString sid;
  bool isGroup = true;
  ASSERT_TRUE(AccountNameToSid("root", QString(), 0, sid, isGroup));
  EXPECT_EQ(sid, SidToText(TSid::ForUid(0)));
  EXPECT_FALSE(isGroup);
  // With 2 as the third argument the domain is appended to the identifier; the call above with 0
  // gives the bare text.
  ASSERT_TRUE(AccountNameToSid("BUILTIN\\Administrators", QString(), 2, sid, isGroup));
  EXPECT_EQ(sid, QString(SidTextAdministrators) + " [Domain: BUILTIN]");
  EXPECT_TRUE(isGroup);
  EXPECT_FALSE(AccountNameToSid("no-such-account-here", QString(), 0, sid, isGroup));
}

TEST(OrvaSecurity, CallerAndAdministrators) {
  // Root always counts as an administrator.
  {
    TCallerImpersonation as({0, "root", {0}});
    QString account;
    EXPECT_TRUE(IsCallerAdministrator(account));
    EXPECT_TRUE(account.endsWith("\\root"));
  }
  // An account outside the administrators group does not.
  const auto nobody = LookupUserByName("nobody");
  ASSERT_TRUE(nobody.has_value());
  {
    TCallerImpersonation as({nobody->Id, "nobody", {nobody->PrimaryGid}});
    QString sidText, account;
    TCallerToken t = GetCallerToken(sidText, account);
    EXPECT_EQ(t.Uid, nobody->Id);
    EXPECT_EQ(sidText, SidToText(TSid::ForUid(nobody->Id)));
    EXPECT_FALSE(IsCallerAdministrator(account));
    TCallerGroups groups(t);
    EXPECT_TRUE(groups.SidText(0) == SidToText(TSid::ForGid(nobody->PrimaryGid)));
    // An index past the last group gives an empty text instead of an error.
    EXPECT_EQ(groups.SidText(99), "");
  }
  // Back to the process's own account.
  QString sidText, account;
  GetCallerToken(sidText, account);
  EXPECT_EQ(sidText, SidToText(CurrentUserSid()));
}

TEST(OrvaSecurity, GroupMembers) {
  TGroupMembers m;
  m.LoadMembers("no-such-group-here");
  EXPECT_EQ(m.Count(), 0);
  m.LoadMembersOfSidText(SidTextAdministrators);
  EXPECT_GE(m.Count(), 1);  // root at least
  EXPECT_EQ(m.SidText(0), SidToText(TSid::ForUid(0)));
}

TEST(OrvaSecurity, PickAccountReturnsTheChosenGroup) {
  // PickAccount blocks in its own event loop, so the timer is queued beforehand and fires once the
  // dialog is running.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The dialog is recognised by its list child, as PickAccount does not hand out the window.
      auto* list = w->findChild<QListWidget*>("lst_Accounts");
      if (!list || !w->isVisible())
        continue;
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == "BUILTIN\\Administrators")
          list->setCurrentRow(i);
      // Called by name, because only the plain QWidget is known here.
      QMetaObject::invokeMethod(w, "accept");
    }
  });
  QString sid;
  bool isGroup = false;
  ASSERT_TRUE(PickAccount(nullptr, QString(), false, sid, isGroup));
  EXPECT_EQ(sid, SidTextAdministrators);
  EXPECT_TRUE(isGroup);
}
