// Two modal answerers alive at once: only the newest answers, the older one
// neither answers nor counts what the newer one met, and takes over again when
// the newer one is gone.
#include "client/ui/MessageDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

TEST(ModalSteps, OnlyTheNewestAliveAnswers) {
  ModalSteps outer;  // no step yet: a window it met now would be unexpected
  for (int round = 0; round < 5; ++round) {
    ModalSteps inner;
    inner.Answer(mrYes);
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("پرسش"), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)), mrYes);
    EXPECT_EQ(inner.Messages, QStringList{QStringLiteral("پرسش")});
  }
  EXPECT_TRUE(outer.Unexpected.isEmpty()) << outer.Unexpected.join(QLatin1Char('\n')).toStdString();
  outer.Answer(mrNo);
  EXPECT_EQ(ShowMessageDlg(QStringLiteral("دوم"), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)), mrNo);
  EXPECT_EQ(outer.Messages, QStringList{QStringLiteral("دوم")});
}
