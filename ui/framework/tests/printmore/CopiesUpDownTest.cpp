// The copies of the printer-settings frame: the up-down beside the number
// edit steps it between 1 and the printers' limit, starts from what the
// user typed, and collation follows the number either way.
#include "ui/framework/PrinterSetupFrame.h"

#include "platform/print/Printers.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"

#include <gtest/gtest.h>

#include <QToolButton>

namespace {

bool pdfQueue() { return PrinterNames().contains(QStringLiteral("vivur-pdf")); }

struct CopiesRig {
  TBandReport* report = Create<TBandReport>(nullptr);
  TPrinterSetupFrame* frame = Create<TPrinterSetupFrame>(nullptr);
  int changes = 0;
  CopiesRig(int storedCopies) {
    report->PrinterSettings()->PrinterIndex = int(PrinterNames().indexOf(QStringLiteral("vivur-pdf")));
    report->PrinterSettings()->Copies = storedCopies;
    frame->LoadSetup(report, 0, 0);
    frame->OnChange = [this](TObject*) { ++changes; };
  }
  ~CopiesRig() {
    frame->Free();
    report->Free();
  }
};

TEST(CopiesUpDown, IsTheEditsAssociateWithTheRangeOfCopies) {
  TPrinterSetupFrame* frame = Create<TPrinterSetupFrame>(nullptr);
  ASSERT_NE(frame->up_NumOfCopies, nullptr);
  EXPECT_EQ(frame->up_NumOfCopies->Associate(), frame->edt_NumOfCopies);
  EXPECT_EQ(frame->up_NumOfCopies->Min(), 1);
  EXPECT_EQ(frame->up_NumOfCopies->Position(), 1);
  EXPECT_EQ(frame->up_NumOfCopies->Max(), 9999);
  EXPECT_EQ(frame->edt_NumOfCopies->GetText(), QStringLiteral("1"));
  frame->Free();
}

TEST(CopiesUpDown, StepsFromTheTypedNumberWithinItsRange) {
  if (!pdfQueue()) GTEST_SKIP() << "the test CUPS is not running";
  const struct {
    int stored;        // the report's copies
    const char* typed; // typed over them, or null
    bool up;
    const char* shown;
    bool collate;      // collation may be chosen afterwards
  } cases[] = {
      {1, nullptr, true, "2", true},
      {1, nullptr, false, "1", false},   // the minimum holds
      {3, nullptr, false, "2", true},
      {2, nullptr, false, "1", false},   // back to one copy: no collation
      {0, nullptr, true, "2", true},     // a stored 0 was read as 1
      {1, "7", true, "8", true},         // the typed number counts
      {5, "0", false, "1", false},       // a typed 0 steps to the minimum
      {150, nullptr, true, "151", true}, // more than the usual 100 copies
      {9999, nullptr, true, "9999", true},
      {1, "", true, "2", true},          // an emptied edit steps from the position
  };
  for (const auto& c : cases) {
    CopiesRig rig(c.stored);
    if (c.typed) rig.frame->edt_NumOfCopies->SetText(QString::fromLatin1(c.typed));
    rig.frame->up_NumOfCopies->Click(c.up);
    const QString what = QStringLiteral("stored %1 typed %2 %3").arg(c.stored).arg(c.typed).arg(c.up ? "up" : "down");
    EXPECT_EQ(rig.frame->edt_NumOfCopies->GetText(), QString::fromLatin1(c.shown)) << what.toStdString();
    EXPECT_EQ(rig.frame->cb_Collate->Enabled(), c.collate) << what.toStdString();
    int number = -1;
    rig.frame->ApplySetup(rig.report, number);
    EXPECT_EQ(rig.report->PrinterSettings()->Copies, QString::fromLatin1(c.shown).toInt()) << what.toStdString();
  }
}

TEST(CopiesUpDown, TheArrowsAreTheUsersChange) {
  if (!pdfQueue()) GTEST_SKIP() << "the test CUPS is not running";
  CopiesRig rig(1);
  const QList<QToolButton*> arrows = rig.frame->up_NumOfCopies->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  arrows[0]->click();
  arrows[0]->click();
  EXPECT_EQ(rig.frame->Copies(), 3);
  EXPECT_EQ(rig.changes, 2) << "each step is one change";
  EXPECT_TRUE(rig.frame->cb_Collate->Enabled());
  arrows[1]->click();
  arrows[1]->click();
  arrows[1]->click();
  EXPECT_EQ(rig.frame->Copies(), 1);
  EXPECT_EQ(rig.changes, 4) << "a step at the minimum changes nothing";
  EXPECT_FALSE(rig.frame->cb_Collate->Enabled());
}

}  // namespace
