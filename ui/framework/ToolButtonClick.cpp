/*
 * Tests for null before anything else, so true means Click really ran.
 */
#include "ui/framework/ToolButtonClick.h"

#include "platform/ui/ToolBar.h"

bool ClickToolButtonIfEnabled(TToolButton* button) {
  if (!button || !button->Visible() || !button->Enabled())
    return false;
  button->Click();
  return true;
}
