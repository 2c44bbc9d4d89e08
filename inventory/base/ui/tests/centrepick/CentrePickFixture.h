// The centre pickers against one server on both backends: a three-level
// centre tree with roles (bit 0 consumption, 1 supply, 2 customer), and the
// session's user whose centre list a test sets; the openers registered as
// the program registers them.
#pragma once

#include "InvBaseFixture.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "inventory/base/ui/SelectInvCenterByNameFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "server/AccUserSessions.h"

class CentrePickTest : public InvBaseTest {
 protected:
  // The accounting server's sessions load the users' centres.
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterInvCenterPickers();
    ClearInvCenterSearchMemory();
    giveWorkersTheirModule();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_ICRootDigitCount = 2"));
    app->RefreshSysInf();
    fixture();
    allowCentres({""});
  }
  void TearDown() override {
    if (tree)
      tree->Free();
    tree = nullptr;
    InvBaseTest::TearDown();
  }

  int centre(QVariant parent, const char* code, int num, int level, int cdc, int roles, const char* name) {
    conn->execute(QStringLiteral("insert into _InvCenters (ic_ParentKey, ic_Num, ic_Code, ic_Level, ic_CDC, ic_DCC, "
                                 "ic_Roles, ic_Name) values (?, ?, ?, ?, ?, 0, ?, ?)"),
                  {DbValue::fromVariant(parent), DbValue(num), DbValue(QString::fromLatin1(code)), DbValue(level),
                   DbValue(cdc), DbValue(roles), DbValue(QString::fromUtf8(name))});
    return keyOf(code);
  }
  int keyOf(const char* code) {
    return number(QStringLiteral("select ic_Key from _InvCenters where ic_Code = ?"),
                  {DbValue(QString::fromLatin1(code))});
  }

  // 01 > 0101 > 010101 (consumption, customer), 010102 (consumption);
  // 02 > 0201 (customer); 03 > 0301 (supply); 12 > 1201 (consumption).
  void fixture() {
    const int g01 = centre(QVariant(), "01", 1, 1, 2, 3, "انبار مركزي");
    const int g0101 = centre(g01, "0101", 1, 2, 2, 3, "انبار مواد");
    centre(g0101, "010101", 1, 3, 0, 5, "انبار مواد اوليه");
    centre(g0101, "010102", 2, 3, 0, 1, "مواد بسته بندي");
    const int g02 = centre(QVariant(), "02", 2, 1, 2, 3, "فروشگاه");
    centre(g02, "0201", 1, 2, 0, 4, "فروشگاه مركزي");
    const int g03 = centre(QVariant(), "03", 3, 1, 2, 3, "دفتر");
    centre(g03, "0301", 1, 2, 0, 2, "دفتر خريد");
    const int g12 = centre(QVariant(), "12", 12, 1, 2, 3, "كارگاه");
    centre(g12, "1201", 1, 2, 0, 1, "كارگاه مونتاژ");
  }

  // The session user's centre list: the centres of the codes, "" an entry
  // without a centre (every centre); none at all for an empty list.
  void allowCentres(std::initializer_list<const char*> codes) {
    conn->execute(QStringLiteral("delete from _UserInvCenter"));
    for (const char* code : codes) {
      QVariant centreKey;
      if (*code)
        centreKey = keyOf(code);
      conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) select u_Num, ? from "
                                   "_Users where u_IsGroup = 0"),
                    {DbValue::fromVariant(centreKey)});
    }
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }

  TInvCenterTreeFrame* tree = nullptr;
};
