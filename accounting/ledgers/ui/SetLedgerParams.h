// What the parameters of the set reports over periods (the set date ledgers
// and the set due-date status ledgers) add to their date-ledger base: a set
// as the master, and the set read again before a run.
//
//   class TSetDateLedgerMDRepParams : public TSetLedgerParams<TDateLedgerMDRepParams> { ... };
#pragma once

#include "platform/rtl/Exception.h"
#include "ui/framework/MstParams.h"

#include <memory>

template <class Base>
class TSetLedgerParams : public Base {
 public:
  using Base::Base;

  TMstSetParams& Set() { return static_cast<TMstSetParams&>(this->MasterParams()); }

  // An account set or a detail set.
  std::unique_ptr<TBaseMstParams> CreateMstParams() override {
    if (this->Detail)
      return std::make_unique<TMstDetSetParams>();
    return std::make_unique<TMstAccSetParams>();
  }

  // The set looked up by key; a missing one raises the twin's message.
  void CheckMaster() {
    TMstSetParams& m = Set();
    const int key = m.MstKey;
    m.SetSetKey(key);
    if (key <= 0 || m.MstKey <= 0)
      throw Exception(QString::fromUtf8(this->Detail ? SDetSetDeleted : SAccSetDeleted));
  }
};
