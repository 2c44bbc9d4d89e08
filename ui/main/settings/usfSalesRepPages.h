// The user's defaults of the screens that choose, list and print sales and
// service sheets and of the sales reports (pages 54 to 71 of the settings
// dialog): other departments' sheets (facility 216, except page 58), all
// fiscal years, the states of sheets and lines shown, the grouping of the
// aggregated sales reports and the printing of sales sheets.
#pragma once

#include "ui/main/settings/usfBalPages.h"

// Page 54: the choice of service sheets; page 63: sales sheets and events in
// reports; page 69: aggregated sales by periods of days.
class TusfSrvArtSelect : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

class TusfSalesArtsTransParams : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

class TusfSalesTransAggedByDay : public TusfPeriodPage {
 public:
  using TusfPeriodPage::TusfPeriodPage;
};

// Registers the pages with the settings dialog.
void RegisterSalesRepSettingsPages();
