// The date entry dialog: its bounds with their messages, the empty entry
// and the date handed back.
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>

namespace {

// Checks the date dialog in two ways: a table calls its bounds check directly with dates on and
// around the limits, and two further tests run it modally through ExecuteGetDateDlg while a
// ModalSteps object plays the user. The modal call does not return until the dialog is answered,
// so the steps have to be queued before it. Dates are built from solar year, month and day but
// compared as TDateTime, where 0 stands for both a missing bound and an empty entry.
TDateTime solar(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

QString fill(const char* format, const QStringList& dates) {
  QString s = QString::fromUtf8(format);
  // Each date replaces the first marker still left, so the list must follow the order of the
  // markers in the format and hold no more dates than there are markers.
  for (const QString& d : dates)
    s.replace(s.indexOf(QLatin1String("%s")), 2, d);
  return s;
}

}  // namespace

TEST(GetDateDlg, BoundsTable) {
  // 1402 is a common year, so day 29 closes its twelfth month.
  const TDateTime lo = solar(1402, 1, 1), hi = solar(1402, 12, 29);
  const QString loText = SolarDateToStr(EncodeSolarDate(1402, 1, 1));
  const QString hiText = SolarDateToStr(EncodeSolarDate(1402, 12, 29));
  // An empty error means the date is accepted. The 5e-8 of a day taken off the lower bound is
  // about 4 milliseconds and still counts as on the bound, while a whole day less is refused.
  struct Case {
    const char* name;
    TDateTime lower, upper, date;
    QString error;
  } cases[] = {
      {"inside", lo, hi, solar(1402, 6, 31), {}},
      {"on the lower bound", lo, hi, lo, {}},
      {"a hair before the lower bound", lo, hi, lo - 5e-8, {}},
      {"a day before", lo, hi, lo - 1, fill(SDateBetween, {loText, hiText})},
      {"after the upper, upper only", 0, hi, hi + 1, fill(SDateAtMost, {hiText})},
      {"before the lower, lower only", lo, 0, lo - 1, fill(SDateAtLeast, {loText})},
      {"empty with both bounds", lo, hi, 0, fill(SDateBetween, {loText, hiText})},
      {"no bounds, empty", 0, 0, 0, {}},
      {"no bounds, any date", 0, 0, solar(1300, 1, 1), {}},
  };
  auto* dlg = Create<TGetDateDlg>(nullptr);
  for (const Case& c : cases) {
    // Both bounds are set in each round, as the one dialog serves all cases.
    dlg->LowerBound = c.lower;
    dlg->UpperBound = c.upper;
    EXPECT_EQ(dlg->BoundsError(c.date), c.error) << c.name;
  }
  dlg->Free();
}

TEST(GetDateDlg, RefusedDateKeepsTheDialogThenTheEntryComesBack) {
  const TDateTime lo = solar(1402, 1, 1), hi = solar(1402, 12, 29);
  TDateTime date = solar(1402, 5, 10);
  ModalSteps steps;
  steps
      .Then([&](TCustomForm* f) {
        auto* d = dynamic_cast<TGetDateDlg*>(f);
        ASSERT_NE(d, nullptr);
        // The step reads the caller's variable while ExecuteGetDateDlg is still running, so the
        // dialog must open on the date passed in.
        EXPECT_EQ(d->edt_Date->GetDate(), date);
        EXPECT_EQ(d->GetText(), QStringLiteral("تغيير تاريخ سند"));
        EXPECT_EQ(d->lbl_Mes->GetText(), QStringLiteral("تاريخ جديد سند را وارد كنيد."));
        const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
        QDir().mkpath(dir);
        SaveScreenshot(d, dir + QStringLiteral("/GetDateDlg.png"));
        // This date lies after the upper bound, so mrOk brings up the message instead of ending
        // the call. The dialog then starts its modal run again, which is why a third step is
        // queued.
        d->edt_Date->SetDate(solar(1403, 1, 5));
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([&](TCustomForm* f) {
        dynamic_cast<TGetDateDlg*>(f)->edt_Date->SetDate(solar(1402, 12, 1));
        f->SetModalResult(mrOk);
      });
  ASSERT_TRUE(ExecuteGetDateDlg(date, QStringLiteral("تغيير تاريخ سند"), QStringLiteral("تاريخ جديد سند را وارد كنيد."),
                                lo, hi, false));
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].startsWith(QStringLiteral("تاريخ وارد شده بايد بين")));
  EXPECT_EQ(date, solar(1402, 12, 1));
}

TEST(GetDateDlg, EmptyEntryWithoutBoundsIsZeroAndCancelKeepsTheDate) {
  TDateTime date = 0;
  {
    // The inner scope ends these steps, and checks that they all ran, before the next answerer
    // starts.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    ASSERT_TRUE(ExecuteGetDateDlg(date, QString(), QString(), 0, 0, true));
    EXPECT_EQ(date, 0);
  }
  // An arbitrary date other than zero, so that a cancel which cleared the variable would show.
  date = 45000;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    EXPECT_TRUE(dynamic_cast<TGetDateDlg*>(f)->edt_Date->LatinDate() == false);
    f->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(ExecuteGetDateDlg(date, QString(), QString(), 0, 0, false));
  EXPECT_EQ(date, 45000);
}
