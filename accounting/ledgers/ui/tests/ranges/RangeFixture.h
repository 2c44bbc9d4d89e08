// The range frames against the voucher screens' accounting server on both
// backends, in process and over vivur-server: a Christian fiscal year 2024
// in books that start on 2022-01-01, two departments, a small chart
// (group 1 with the leaves 101 and 102) and every module usable unless a
// test says otherwise.
#pragma once

#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "accounting/vouchers/ui/tests/VoucherScreenFixture.h"
#include "client/RequestEval.h"
#include "controls/ZfdCheckListBox.h"
#include "ui/framework/ArtParams.h"

#include <vector>

class RangeTest : public VoucherScreenTest {
 protected:
  static void SetUpTestSuite() {
    RegisterAccountsDDModules();
    VoucherScreenTest::SetUpTestSuite();
  }
  void SetUp() override {
    VoucherScreenTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    TSysInf& inf = app->SysInf();
    inf.IsSolar = false;
    inf.SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
    allModules(3);
    group = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
    cash = account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "صندوق"}});
    bank = account({{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "بانك"}});
  }
  void TearDown() override {
    if (holder)
      holder->Free();
    holder = nullptr;
    VoucherScreenTest::TearDown();
  }
  // The client's level of every module (3 full use, 2 reports only, 0 none).
  void allModules(unsigned char level) {
    for (int m = 0; m < TSWArtParamsFrame::ModuleCount; ++m)
      app->RequestEval()->SetSWLevel(m, level);
  }
  // Every facility but the ones named; the modules stay fully usable.
  void withoutRights(const std::vector<int>& facilities) {
    TExtSet set(FacilitySetCount);
    set.Fill();
    for (int f : facilities)
      set.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(set.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    allModules(3);
  }
  template <class T>
  T* make() {
    if (!holder)
      holder = Create<TComponent>(nullptr);
    return Create<T>(holder);
  }
  static QString u(const char* s) { return QString::fromUtf8(s); }

  TComponent* holder = nullptr;
  int group = 0, cash = 0, bank = 0;
};
