// The user's defaults of the screens that choose, list and print sales and
// service sheets and of the sales reports (pages 54 to 71 of the settings
// dialog): other departments' sheets (facility 216, except page 58), all
// fiscal years, the states of sheets and lines shown, the grouping of the
// aggregated sales reports and the printing of sales sheets.
#pragma once

// Registers the pages with the settings dialog.
void RegisterSalesRepSettingsPages();
