// The detail books with the report screens around them: the main window
// the reports dock in, the detail balance window over every voucher (the
// detail numbers of a mask), the account balance window beside it, and
// the report frames made the way the windows make them.
#pragma once

#include "DetBalanceFixture.h"

#include "accounting/balances/ui/AccCSCDSFrame.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/CodeSetRepDD_DM.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/DRep4CDSFrame.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFileInfo>
#include <QRegularExpression>

class DetReportsBooks : public DetBalanceBooks {
 protected:
  static void SetUpTestSuite() {
    RegisterBalanceDDModules();
    RegisterDetBalanceDDModules();
    RegisterCodeSetRepDDModule();
    DetBalanceBooks::SetUpTestSuite();
  }
  void SetUp() override {
    DetBalanceBooks::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    host = ShowReportHost();
  }
  void TearDown() override {
    dropScreens();
    DropReportHost(host);
    DetBalanceBooks::TearDown();
  }
  // The report frames and both windows, dropped.
  void dropScreens() {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    for (TBalCenterFrame* w : {static_cast<TBalCenterFrame*>(detWindow), accWindow})
      if (w)
        w->Free();
    detWindow = nullptr;
    accWindow = nullptr;
  }
  static QString u(const char* s) { return QString::fromUtf8(s); }
  // The window's range dialog answered: every department, every voucher
  // (eight columns: March 2024).
  static void answerRange(TCustomForm* f, int cols8) {
    auto* d = dynamic_cast<TBal4Dlg*>(f);
    ASSERT_NE(d, nullptr);
    d->RangeFrame->rb_AllDepts->SetChecked(true);
    if (!cols8)
      d->RangeFrame->SetRangeKind(TBal4RangeFrame::rkAll);
    f->SetModalResult(mrOk);
  }
  TDBalCenterFrame* openDet(int cols8, int mask) {
    detWindow = new TDBalCenterFrame(host, host, nullptr, cols8);
    detWindow->AfterConstruction();
    detWindow->ArtParams().SWParams(0).StateSet = 15;
    detWindow->ArtParams().DetLevels = mask;
    ModalSteps steps;
    steps.Then([cols8](TCustomForm* f) { answerRange(f, cols8); });
    detWindow->RunDeferredCreate();
    if (cols8) {
      // March 2024.
      TArtParams& p = detWindow->ArtParams();
      p.PeriodKind = 2;
      p.Month = 2;
      detWindow->LoadBalances();
    }
    detWindow->Dock();
    return detWindow;
  }
  TBalCenterFrame* openAcc(int cols8) {
    accWindow = Create<TBalCenterFrame>(nullptr, host, nullptr, cols8);
    accWindow->ArtParams().SWParams(0).StateSet = 15;
    ModalSteps steps;
    steps.Then([cols8](TCustomForm* f) { answerRange(f, cols8); });
    accWindow->RunDeferredCreate();
    accWindow->Dock();
    return accWindow;
  }
  static TBalRowConds conds(int showMode, int level = 1) {
    TBalRowConds c;
    c.AppCtrl = showMode;
    c.KeepZeroedSum = true;
    c.Level = level;
    c.IncludePrevLeaves = true;
    c.SetKey = -1;
    c.RootDet = -2;
    return c;
  }
  // A detail report of `kind` through its conditions dialog, read, docked.
  template <class Frame>
  Frame* detReport(int kind, const TBalRowConds& c) {
    return windowReport<Frame>(detWindow, kind, c);
  }
  // A report of `kind` of the window, so.
  template <class Frame, class Window>
  Frame* windowReport(Window* window, int kind, const TBalRowConds& c) {
    auto* f = Create<Frame>(kind, window, window, 0);
    frames.push_back(f);
    f->SetCaptions(c);
    ModalSteps steps;
    steps.Then([](TCustomForm* d) { d->SetModalResult(mrOk); });
    EXPECT_TRUE(f->EditConditions());
    f->OpenData();
    f->Dock();
    return f;
  }
  // The rows by code (the zeroed row as "-2"): debit and credit of the
  // stems `deb` and `cre`.
  static std::map<QString, Sums> rows(TDataSet* ds, const char* keyField, const char* codeField,
                                      const char* deb = "det_Deb", const char* cre = "det_Cre") {
    std::map<QString, Sums> out;
    auto money = [ds](const char* name) {
      TField* f = ds->FieldByName(QString::fromLatin1(name));
      return f->IsNull() ? int64_t(0) : f->AsCurrency().raw();
    };
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int key = ds->FieldByName(QString::fromLatin1(keyField))->AsInteger();
      const QString code = key < 0 ? QString::number(key) : ds->FieldByName(QString::fromLatin1(codeField))->AsString();
      out[code] = {money(deb), money(cre)};
    }
    return out;
  }
  // The sums of `codes` (code to sums) whose codes match the SQL pattern.
  static Sums matching(const std::map<QString, Sums>& codes, const QString& pattern) {
    QString rx;
    for (QChar ch : pattern)
      rx += ch == QLatin1Char('%')   ? QStringLiteral(".*")
            : ch == QLatin1Char('_') ? QStringLiteral(".")
                                     : QRegularExpression::escape(QString(ch));
    const QRegularExpression re(QRegularExpression::anchoredPattern(rx));
    Sums s;
    for (const auto& [code, sums] : codes)
      if (re.match(code).hasMatch()) {
        s.deb += sums.deb;
        s.cre += sums.cre;
      }
    return s;
  }
  void shoot(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  // The frame of `Frame` the last command docked under the main window.
  template <class Frame>
  Frame* lastOpened() {
    Frame* found = nullptr;
    for (int i = 0; i < host->ComponentCount(); ++i)
      if (auto* f = dynamic_cast<Frame*>(host->Components(i)))
        found = f;
    return found;
  }

  TParentForm* host = nullptr;
  TDBalCenterFrame* detWindow = nullptr;
  TBalCenterFrame* accWindow = nullptr;
  std::vector<TChildFrame*> frames;
};
