// The settings pages of temporary receipts and cost sheets (pages 89 to 92,
// 97 to 107 and 110 of the settings dialog): the default series and
// transaction kind of new temporary receipts, their printing and listing,
// the default series, cost kind and line particulars of new cost sheets,
// the defaults of inventory lines brought into cost sheets, the choice,
// listing and printing of cost sheets and contracts, and the export of
// cost sheets to the tax list. No department box here needs a facility.
#pragma once

#include "ui/main/settings/usfTablePage.h"

// The inventory transaction kinds a temporary receipt may carry, in the
// order its list shows them.
inline constexpr int QrtTransKinds[] = {0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23};

// The default transaction kind of new temporary receipts (106 system, 107
// user). Each item carries its kind number; a stored kind outside the list
// selects nothing and is written back unchanged.
// Page 92: the list of temporary receipt sheets and events; page 104: the
// list of cost sheets and events; page 103: the system's defaults of
// calling inventory events into cost sheets.
class TusfInvQrtTransParams : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

class TusfCostTransParams : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

class TusfCostInvImpSysDef : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

class TusfInvQrtTransDef : public TusfTablePage {
 public:
  TusfInvQrtTransDef(TComponent* owner, TSettingsPageMode mode);
};

// Registers the pages with the settings dialog.
void RegisterCostSettingsPages();
