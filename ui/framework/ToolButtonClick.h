// A key that stands for a toolbar button acts only as a click of the
// button would: when the button is shown and enabled (TBaseCDSFrame's
// ClickBarMenuItem does the same for a drop-down button's menu item).
//
//   if (ClickToolButtonIfEnabled(btn_Locate)) key = 0;
#pragma once

class TToolButton;

// Clicks the button when it is there, visible and enabled; whether it was
// clicked.
bool ClickToolButtonIfEnabled(TToolButton* button);
