// Two background runs that fail at the same moment each show their own
// error on their own wait form: the text travels with the run's message,
// not through anything the runs share.
#include "report/ui/tests/ReportRig.h"
#include "report/ui/tests/CupsQueue.h"

#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Holds each arriving thread until `count` have arrived (or a while has
// passed, so that a run that never comes cannot hang the test).
class Meeting {
 public:
  explicit Meeting(int count) : left_(count) {}
  void Arrive() {
    std::unique_lock l(m_);
    if (--left_ <= 0) cv_.notify_all();
    cv_.wait_for(l, std::chrono::seconds(20), [this] { return left_ <= 0; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  int left_;
};

// The wait form's side of a run: the error text of WM_USER+8 and whether
// WM_USER+9 came.
class TErrorProbe : public TForm {
 public:
  TErrorProbe() : TForm(nullptr) {}
  QStringList Texts;
  bool Shown = false;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_BR_BGERROR) Texts << BRBackgroundErrorText(m);
    if (m.Msg == WM_BR_BGERRORSHOW) Shown = true;
    TForm::WndProc(m);
  }
};

struct FailingRun : ReportRig {
  std::unique_ptr<TClientDataSet> ds = std::make_unique<TClientDataSet>();
  TErrorProbe* wait = nullptr;
  FailingRun(const QString& error, Meeting& meeting) {
    ds->Name = QStringLiteral("Rows");
    ds->FieldDefs().Add(QStringLiteral("Name"), TFieldType::ftWideString, 40);
    ds->CreateDataSet();
    for (int i = 0; i < 40; ++i) ds->AppendRecord({QStringLiteral("سطر %1").arg(i + 1)});
    ds->First();
    report->SetDataSet(ds.get());
    report->ReportTitle = QStringLiteral("vivur-bgerror-%1").arg(QCoreApplication::applicationPid());
    report->PrinterSettings()->PrinterIndex = int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER")));
    text(band(rbDetail, 6), QString(), QStringLiteral("Rows.Name"));
    report->ShowProgress = true;
    report->ZpdCreateWaitForm = [this](TCustomBandReport*, bool, TForm*& form) {
      wait = Create<TErrorProbe>();
      form = wait;
    };
    int n = 0;
    report->FindBand(rbDetail)->BeforePrint = [&meeting, error, n](TBRCustomBand*, bool&) mutable {
      if (++n < 5) return;
      meeting.Arrive();
      throw Exception(error);
    };
  }
  ~FailingRun() {
    if (wait) wait->Free();
  }
};

void waitUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(BackgroundErrors, TwoRunsFailingAtOnceShowTheirOwnTexts) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // The two failures meet before they report: the closer together, the
  // likelier a shared text would be read by the wrong form. A few rounds.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Meeting meeting(2);
    const QString first = QStringLiteral("جدول اول يافت نشد %1").arg(round);
    const QString second = QStringLiteral("no such column: b.x%1").arg(round);
    FailingRun a(first, meeting), b(second, meeting);
    a.report->PrintBackground();
    b.report->PrintBackground();
    waitUntil([&] {
      return a.report->Available() && b.report->Available() && a.wait && b.wait && a.wait->Shown && b.wait->Shown;
    });
    ASSERT_TRUE(a.wait && b.wait);
    EXPECT_EQ(a.wait->Texts, QStringList{first});
    EXPECT_EQ(b.wait->Texts, QStringList{second});
    EXPECT_TRUE(a.wait->Shown);
    EXPECT_TRUE(b.wait->Shown);
  }
}

TEST(BackgroundErrors, AMessageWithoutTextReadsEmpty) {
  TMessage none{WM_BR_BGERROR, 0, 0};
  EXPECT_TRUE(BRBackgroundErrorText(none).isEmpty());
  const QString text = QStringLiteral("x");
  TMessage other{WM_BR_BGERRORSHOW, 0, qintptr(&text)};
  EXPECT_TRUE(BRBackgroundErrorText(other).isEmpty()) << "only WM_USER+8 carries a text";
}

}  // namespace
