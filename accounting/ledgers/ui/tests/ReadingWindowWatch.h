// Opening a transaction report behind its reading window, stopped or left
// alone: the window's states (its message and whether its stop button is
// on) are recorded while the report opens, and with a stop the button is
// pressed once the calculator has turned it on and the stop confirmed.
#pragma once

#include "ModalSteps.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/TransMDCalcer.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs open(): the last state the window showed is the calculator's message
// with `count` rows and its button on; a stop ends the opening silently
// with no frame left docked in host; no window stays open. The opened
// frame, none when stopped.
template <class Frame>
Frame* OpenBehindReadingWindow(bool stop, int count, TParentForm* host, const std::function<Frame*()>& open) {
  QStringList seen;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* wait = dynamic_cast<TWaitForm*>(w);
      if (!wait || !wait->isVisible())
        continue;
      const QString state = wait->lbl_Mes1->Caption() + (wait->btn_Stop->Enabled() ? " on" : " off");
      if (seen.isEmpty() || seen.back() != state)
        seen << state;
      if (stop && wait->btn_Stop->Enabled()) {
        wait->btn_Stop->Click();
        poll.stop();
      }
    }
  });
  poll.start();
  ModalSteps steps;
  if (stop)
    steps.Answer(mrYes);
  const size_t frames = host->Frames.size();
  Frame* f = nullptr;
  try {
    f = open();
    EXPECT_FALSE(stop) << "opened although stopped";
  } catch (const EAbort&) {
    EXPECT_TRUE(stop) << "stopped although left alone";
  }
  poll.stop();
  EXPECT_FALSE(seen.isEmpty()) << "no reading window";
  const QString states = seen.join(QLatin1Char('|'));
  const QString counted = QString::fromUtf8(SCalcFinalProcessing).replace(QLatin1String("%d"), QString::number(count));
  EXPECT_TRUE(!seen.isEmpty() && seen.back().startsWith(counted)) << states.toStdString();
  EXPECT_TRUE(!seen.isEmpty() && seen.back().endsWith(QLatin1String(" on"))) << states.toStdString();
  if (stop) {
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SWaitStopQuestion)});
    EXPECT_EQ(host->Frames.size(), frames);
  } else {
    EXPECT_NE(f, nullptr);
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(dynamic_cast<TWaitForm*>(w) && w->isVisible()) << "a reading window left open";
  return f;
}
