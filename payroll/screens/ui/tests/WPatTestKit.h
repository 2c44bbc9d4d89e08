// What the payroll screens' tests share: payroll field definitions added to
// the client's field managers by hand, and the managers' number lookups
// rebuilt after them as a load would.
#pragma once

#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"

#include "client/tests/Refusal.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <memory>

template <class Def>
Def* WPatAddField(TWFieldMngr& m, int key, int num, int type) {
  auto d = std::make_unique<Def>(&m);
  d->Key = key;
  d->Num = num;
  d->Name = QStringLiteral("f%1").arg(num);
  d->DataType = type;
  return static_cast<Def*>(m.Add(std::move(d)));
}

// The lookups of all four client managers.
inline void WPatRebuildLookups() {
  struct Lookups : TWFieldMngr {
    static void Rebuild(TWFieldMngr& m) { (m.*(&Lookups::RebuildLookups))(); }
  };
  TWCltFieldMngrs& m = WCltFieldMngrs();
  for (TWFieldMngr* x : {static_cast<TWFieldMngr*>(&m.Fix), static_cast<TWFieldMngr*>(&m.WR),
                         static_cast<TWFieldMngr*>(&m.Main), static_cast<TWFieldMngr*>(&m.Trans)})
    Lookups::Rebuild(*x);
}

// The patterns' module for the suite, unless the program made it.
class WPatModuleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterWDataSetDefClasses();
    if (!WDataPatDD_DM)
      patterns = Create<TWDataPatDD_DM>(nullptr);
  }
  static void TearDownTestSuite() {
    if (patterns)
      patterns->Free();
    patterns = nullptr;
  }
  static inline TWDataPatDD_DM* patterns = nullptr;
};
