/*
 * Shows the progress of a print run and lets the user stop it. Setup sizes the form once for the
 * report and gives the bands that want a gauge their numbers; from then on window messages handled
 * in WndProc update the page, gauges and status text. A failure turns the same form into an error
 * display, where the stop button dismisses it instead of cancelling. For a background run, failure
 * and destruction both lead to runEnded, whichever comes first.
 */
#include "ui/framework/ZpdWaitForm.h"

#include "client/ui/MessageDlg.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/WaitForm.h"

namespace {
constexpr unsigned WM_ZPD_PAGE = 0x0400 + 1;
constexpr int DesignPixelsPerInch = 96;
}  // namespace

VIVUR_DEFINE_CLASS(TZpdWaitForm, TForm, nullptr, [](TClassBuilder<TZpdWaitForm>& b) {
  b.MemberField("pnl_StdMsg", &TZpdWaitForm::pnl_StdMsg);
  b.MemberField("lbl_StdMsg", &TZpdWaitForm::lbl_StdMsg);
  b.MemberField("pnl_StatMsg", &TZpdWaitForm::pnl_StatMsg);
  b.MemberField("lbl_StatMsg", &TZpdWaitForm::lbl_StatMsg);
  b.MemberField("pnl_Bottom", &TZpdWaitForm::pnl_Bottom);
  b.MemberField("lbl_Page", &TZpdWaitForm::lbl_Page);
  b.MemberField("btn_Stop", &TZpdWaitForm::btn_Stop);
  b.Method("btn_StopClick", &TZpdWaitForm::btn_StopClick);
  b.Method("FormCloseQuery", &TZpdWaitForm::FormCloseQuery);
  b.Method("FormDeactivate", &TZpdWaitForm::FormDeactivate);
})

TZpdWaitForm::TZpdWaitForm(TComponent* owner, bool background) : TForm(owner), Background(background) {}

TZpdWaitForm::~TZpdWaitForm() = default;

QStringList TZpdWaitForm::DfmResources() const { return {FrameworkFormText("TZpdWaitForm")}; }

void TZpdWaitForm::BeforeDestruction() {
  if (Background) {
    if (auto* main = dynamic_cast<TParentForm*>(Owner()))
      main->RemoveChildForm(this);
    // Covers a form that goes without a reported failure; after one, the callback has already been
    // used up and this does nothing.
    runEnded();
  }
  TForm::BeforeDestruction();
}

// The report is held as a bare pointer, so the guarded pointer to its widget decides whether it
// may still be used.
TCustomBandReport* TZpdWaitForm::Report() const { return report_ ? reportObj_ : nullptr; }

void TZpdWaitForm::captionChanged() {
  if (auto* main = dynamic_cast<TParentForm*>(Owner()))
    main->FormCaptionChanged(this);
}

void TZpdWaitForm::runEnded() {
  // The callback is emptied before it is called, so it runs at most once even if it leads back
  // here.
  if (auto done = std::exchange(OnRunEnded, nullptr))
    done();
}

TGuageFrame* TZpdWaitForm::addGauge(const QString& caption, int& top, int& height) {
  auto* g = Create<TGuageFrame>(this);
  g->SetName(QStringLiteral("GF%1").arg(Gauges.size() + 1));
  if (!caption.isEmpty())
    g->lbl_Guage->SetCaption(caption);
  g->ScaleGuage(Screen::PixelsPerInch(), DesignPixelsPerInch);
  Gauges.push_back(g);
  g->SetParent(this);
  // Starting just below the previous panel or gauge makes top alignment stack the gauges in the
  // order they are added.
  g->SetTop(top + 2);
  g->SetAlign(alTop);
  top = g->Top();
  height += g->Height();
  return g;
}

void TZpdWaitForm::Setup(TCustomBandReport* report) {
  lbl_StdMsg->SetCaption(report->ReportTitle);
  if (Background) {
    SetCaption(FormatV(u(SBackgroundPrintCaption), report->ReportTitle));
    captionChanged();
  }
  int top = pnl_StdMsg->Top();
  int height = pnl_StdMsg->Height() + pnl_Bottom->Height();
  // The raw pointer and the widget guard are set together, because Report() relies on both.
  reportObj_ = report;
  report_ = report->Widget();
  PrintJob = report->BRPrinter();
  if (report->ZpdGetStatMsg) {
    pnl_StatMsg->SetVisible(true);
    // Gauges go below the status panel when it is shown, otherwise directly below the title panel.
    top = pnl_StatMsg->Top();
    height += pnl_StatMsg->Height();
  } else {
    pnl_StatMsg->SetVisible(false);
  }
  bool detailSeen = false;
  for (TBRCustomBand* band : report->BandList()) {
    if (!band->Enabled())
      continue;
    // Only the first enabled detail band stands for the report's own gauge, and it uses up that
    // turn even if it asks for none.
    if (band->BandType() == rbDetail && !detailSeen) {
      detailSeen = true;
      auto* r = dynamic_cast<TBandReport*>(report);
      if (r && (r->ZpdProgressOptions() & ProgressOption(npoPrnGuage))) {
        addGauge(r->ZpdGuageLabel(), top, height);
        // Gauge numbers start at 1: the index is taken after the gauge is added, so the first gets
        // 1, and WndProc subtracts 1 to find it.
        r->SetGaugeIndex(int(Gauges.size()));
      }
    } else if (auto* sub = dynamic_cast<TBRSubDetail*>(band)) {
      if (sub->ZpdProgressOptions() & ProgressOption(npoPrnGuage)) {
        addGauge(sub->ZpdGuageLabel(), top, height);
        sub->SetGaugeIndex(int(Gauges.size()));
      }
    }
  }
  // With panels of 40 and 30, no status panel and two gauges of 25, height is 120 and the client
  // area 123.
  SetClientHeight(height + 3);
}

void TZpdWaitForm::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_ZPD_PAGE: lbl_Page->SetCaption(FormatV(u(SPrintPageText), int(m.WParam))); return;
    // WParam is the gauge number and LParam the percentage; a number outside 1 to the gauge count
    // is ignored.
    case WM_BR_GAUGE:
      if (m.WParam >= 1 && m.WParam <= qintptr(Gauges.size()))
        Gauges[size_t(m.WParam - 1)]->SetPercent(int(m.LParam));
      return;
    case WM_BR_STATUSTEXT:
      // The printer is read through the report: after the report went
      // (a release raced with a posted message) there is nothing to show.
      if (!Stopped && Report())
        if (TBRPrinter* job = Report()->BRPrinter())
          lbl_StatMsg->SetCaption(job->StatusText());
      return;
    case WM_BR_BGERROR:
      // Sent by the failing print thread, which waits meanwhile; the text
      // travels with the message.
      ErrorText = BRBackgroundErrorText(m);
      return;
    // Relies on ErrorText, which WM_BR_BGERROR must have filled before this arrives.
    case WM_BR_BGERRORSHOW:
      Failed = true;
      lbl_StdMsg->SetCaption(FormatV(u(SPrintErrorText), ErrorText));
      SetCaption(u(SPrintErrorCaption));
      captionChanged();
      // Ends the run while the form stays open, so the user can still read the error.
      runEnded();
      return;
    default:
      TForm::WndProc(m);
  }
}

void TZpdWaitForm::btn_StopClick(TObject*) {
  // After a failure there is nothing left to cancel, so the button closes the form without asking.
  if (Failed) {
    Release();
    return;
  }
  TCustomBandReport* report = Report();
  if (!report)
    return;
  if (ShowMessageDlg(u(SPrintStopQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Set before cancelling, so status messages that arrive during the cancel no longer change the
  // text.
  Stopped = true;
  report->Cancel();
}

// Refuses every ordinary close, so the form cannot vanish while the run goes on; the stop button
// is the user's way out.
void TZpdWaitForm::FormCloseQuery(TObject*, bool& CanClose) { CanClose = false; }

// A background form lets the user work in other windows, and a hidden or disabled form does not
// pull activation back.
void TZpdWaitForm::FormDeactivate(TObject*) {
  // Stays in front of the window that prints.
  if (!Background && isVisible() && isEnabled())
    activateWindow();
}
