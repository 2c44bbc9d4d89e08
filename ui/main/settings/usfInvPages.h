// The user's defaults of the inventory screens and reports (pages 7, 8, 15
// to 19, 23 to 28, 31 to 34 and 74 of the settings dialog): the goods and
// centre trees' prints, the search of goods, the choice and printing of
// inventory and request sheets, the lists of inventory events, the
// movement reports of goods, centres, batches and sets, and the inventory
// balances.
#pragma once

#include "ui/main/settings/usfBalPages.h"

// A page whose level list (operational items or one given level) enables
// the level box and the box of earlier levels' operational items.
class TusfLevelModePage : public TusfTablePage {
 public:
  TusfLevelModePage(TComponent* owner, int pageId, std::vector<TusfField> fields, const char* mode,
                    std::vector<const char*> dependents);

 protected:
  void ApplyRules() override;

 private:
  const char* mode_;
  std::vector<const char*> dependents_;
};

// A balance page: the quantity box enables the page's other controls; the
// request box also needs a critical-limits item above the first.
class TusfQtyBalPage : public TusfTablePage {
 public:
  TusfQtyBalPage(TComponent* owner, int pageId, std::vector<TusfField> fields, const char* prefix, bool critLimits);

 protected:
  void ApplyRules() override;

 private:
  QByteArray prefix_;
  bool critLimits_;
};

// Page 19: the inventory sheets and events in reports.
class TusfInvTransParams : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

// Page 31: the movement and stock of goods.
class TusfMatBal : public TusfQtyBalPage {
 public:
  using TusfQtyBalPage::TusfQtyBalPage;
};

// Registers the inventory pages with the settings dialog.
void RegisterInvSettingsPages();
