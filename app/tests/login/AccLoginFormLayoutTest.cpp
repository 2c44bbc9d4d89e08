// The login dialog keeps the base dialog's size and adds the local-system
// hint below it, inside the form: no scroll bars, nothing cut off.
#include "app/tests/login/LoginFixture.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

TEST(AccLoginFormLayout, TheHintFitsBelowThePagesWithoutScrollBars) {
  TLoginForm* base = Create<TLoginForm>(nullptr);
  const int baseWidth = base->ClientWidth(), baseHeight = base->ClientHeight();
  base->Free();

  auto* form = Create<TAccLoginForm>(nullptr);
  form->Show();
  ProcessMessages();
  // The client area is the whole window: no scroll bar took a strip of it.
  EXPECT_EQ(form->ClientWidth(), form->width());
  EXPECT_EQ(form->ClientHeight(), form->height());
  EXPECT_EQ(form->ClientWidth(), baseWidth);
  EXPECT_GT(form->ClientHeight(), baseHeight);
  const TPanel* hint = form->pnl_PeloHint;
  EXPECT_GE(hint->Top(), baseHeight);
  EXPECT_LE(hint->Top() + hint->Height(), form->ClientHeight());
  EXPECT_LE(hint->Left() + hint->Width(), form->ClientWidth());
  form->Free();
}
