// Stand-in settings pages for every id of the page table: each counts its
// loads and stores; page 5 carries the accounts tree's indent (a user
// setting) and page 76 the accounting mandatory detail levels (a system
// setting) through Value, so that a store has something to write.
#pragma once

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "ui/main/settings/AccSettingsDlg.h"

#include <set>

class TStandInPage : public TusfBase {
 public:
  TStandInPage(TComponent* owner, int id) : TusfBase(owner), id_(id) {}
  int GetPageId() const override { return id_; }
  void LoadPage() override {
    ++Loads;
    if (id_ == 5)
      Value = int(AccCltApp()->GetSettings()->AccPrnIndent);
    if (id_ == 76)
      Value = AccCltApp()->GetSettings()->GetSysSettings()->AccMandatoryDets;
  }
  void StorePage() override {
    ++Stores;
    if (id_ == 5)
      AccCltApp()->GetSettings()->AccPrnIndent = Value;
    if (id_ == 76)
      AccCltApp()->GetSettings()->GetSysSettings()->AccMandatoryDets = Value;
  }
  int Loads = 0, Stores = 0;
  int Value = 0;

 private:
  int id_;
};

inline const std::set<int>& SystemPageIds() {
  static const std::set<int> ids = {53, 42, 43, 47, 72,  49, 51,  94,  45,  46, 108,
                                    76, 77, 82, 89, 106, 97, 100, 103, 110, 95, 111};
  return ids;
}

// Every page id of the tree, each with its mode.
inline void RegisterStandInPages() {
  for (int id = 5; id <= 112; ++id) {
    if (id == 79 || id == 80)
      continue;
    const auto mode = SystemPageIds().count(id) ? TSettingsPageMode::System : TSettingsPageMode::User;
    RegisterSettingsPage(id, mode, [id](TComponent* owner) { return Create<TStandInPage>(owner, id); });
  }
}

inline void UnregisterStandInPages() {
  for (int id = 5; id <= 112; ++id)
    RegisterSettingsPage(id, TSettingsPageMode::User, {});
}
