/*
 * Shows progress while the caller's own loop keeps working on the same thread. The Show functions
 * set up the panels and return at once; the loop then reports through SetProgress and polls
 * Cancelled. A press of the stop button only sets StopRequested, and the question is asked at the
 * next poll, so the work is interrupted only where the loop allows it. The window refuses to close
 * by itself, and freeing it hands the focus back.
 */
#include "ui/framework/WaitForm.h"

#include "client/ui/MessageDlg.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

#include <QApplication>

VIVUR_DEFINE_CLASS(TWaitForm, TForm, CreatableFactory<TWaitForm>(), [](TClassBuilder<TWaitForm>& b) {
  b.MemberField("pnl_Mes1", &TWaitForm::pnl_Mes1);
  b.MemberField("lbl_Mes1", &TWaitForm::lbl_Mes1);
  b.MemberField("pnl_Mes2", &TWaitForm::pnl_Mes2);
  b.MemberField("lbl_Mes2", &TWaitForm::lbl_Mes2);
  b.MemberField("pnl_Guage1", &TWaitForm::pnl_Guage1);
  b.MemberField("lbl_Progress1", &TWaitForm::lbl_Progress1);
  b.MemberField("lbl_Percent1", &TWaitForm::lbl_Percent1);
  b.MemberField("bar_Progress1", &TWaitForm::bar_Progress1);
  b.MemberField("pnl_Guage2", &TWaitForm::pnl_Guage2);
  b.MemberField("lbl_Progress2", &TWaitForm::lbl_Progress2);
  b.MemberField("lbl_Percent2", &TWaitForm::lbl_Percent2);
  b.MemberField("bar_Progress2", &TWaitForm::bar_Progress2);
  b.MemberField("pnl_Bottom", &TWaitForm::pnl_Bottom);
  b.MemberField("btn_Stop", &TWaitForm::btn_Stop);
  b.Method("btn_StopClick", &TWaitForm::btn_StopClick);
  b.Method("FormCloseQuery", &TWaitForm::FormCloseQuery);
  b.Method("FormDeactivate", &TWaitForm::FormDeactivate);
})

VIVUR_DEFINE_CLASS(TGuageFrame, TFrame, CreatableFactory<TGuageFrame>(), [](TClassBuilder<TGuageFrame>& b) {
  b.MemberField("Bevel1", &TGuageFrame::Bevel1);
  b.MemberField("lbl_Guage", &TGuageFrame::lbl_Guage);
  b.MemberField("lbl_Percent", &TGuageFrame::lbl_Percent);
  b.MemberField("TheGuage", &TGuageFrame::TheGuage);
})

TWaitForm::~TWaitForm() {
  // The screen whose work it showed takes the keys again, as after any
  // window that held them.
  if (FocusBefore && FocusBefore->isVisible() && FocusBefore->window()->isVisible()) {
    // FocusBefore is a QPointer, so a control destroyed during the work reads as null and is
    // skipped. Its window is activated first, then the control takes the focus.
    FocusBefore->window()->activateWindow();
    FocusBefore->setFocus(Qt::ActiveWindowFocusReason);
  }
}

QStringList TWaitForm::DfmResources() const { return {FrameworkFormText("TWaitForm")}; }

// The order of the checks also guards the division: it is reached only with 0 < done < total, so
// total cannot be 0 there. 2 of 3 gives 66, and 1 of 0 gives 100. The product is taken in 64 bits
// because done * 100 overflows an int from about 21 million on.
int ProgressPercent(int total, int done) {
  if (done <= 0)
    return 0;
  if (done >= total)
    return 100;
  return int(qint64(done) * 100 / total);
}

// Meant to be polled from the working loop. A confirmed stop leaves StopRequested set, so another
// call after a true result would ask again; the loop should end on the first one.
bool TWaitForm::Cancelled() {
  if (!StopRequested)
    return false;
  const QString question = StopQuestion.isEmpty() ? QString::fromUtf8(SWaitStopQuestion) : StopQuestion;
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
    return true;
  StopRequested = false;
  return false;
}

void TWaitForm::SetProgress(int total, int done) {
  const int percent = ProgressPercent(total, done);
  const QString caption = QString::number(percent) + QLatin1Char('%');
  // A long loop reports every few lines while the percent moves a hundred
  // times: the window is touched only when what it shows changes.
  if (bar_Progress1->Position() == percent && lbl_Percent1->GetText() == caption)
    return;
  // Bar and label are written together. The test above compares both, since a bar already at the
  // right position may still have another text beside it.
  bar_Progress1->SetPosition(percent);
  lbl_Percent1->SetCaption(caption);
}

// Reads the panels' visibility at the time of the call, so it must be called again after a panel
// is shown or hidden.
void TWaitForm::FitHeight() {
  int h = 0;
  for (TPanel* p : {pnl_Mes1, pnl_Mes2, pnl_Guage1, pnl_Guage2, pnl_Bottom})
    if (p->Visible())
      h += p->Height();
  SetClientHeight(h);
}

void TWaitForm::btn_StopClick(TObject*) { StopRequested = true; }

// The caller still holds a pointer to the form, so it leaves only through Free.
void TWaitForm::FormCloseQuery(TObject*, bool& CanClose) { CanClose = false; }

void TWaitForm::FormDeactivate(TObject*) {
  // Stays in front of the screen whose operation it shows.
  if (isVisible() && isEnabled())
    activateWindow();
}

namespace {

// Bits that callers combine with "|". The second message panel and the second gauge have no bit,
// because showConfigured hides them in each case.
enum WaitPanels : unsigned { Mes1 = 1, Guage1 = 2, Bottom = 4 };

TWaitForm* showConfigured(TComponent* owner, unsigned panels, const QString& text) {
  auto* form = Create<TWaitForm>(owner);
  try {
    form->pnl_Mes1->SetVisible(panels & Mes1);
    form->pnl_Mes2->SetVisible(false);
    form->pnl_Guage1->SetVisible(panels & Guage1);
    form->pnl_Guage2->SetVisible(false);
    form->pnl_Bottom->SetVisible(panels & Bottom);
    form->lbl_Mes1->SetCaption(text);
    form->FitHeight();
    // The other windows take no input while it shows; the caller's loop
    // goes on without a nested event loop.
    form->setWindowModality(Qt::ApplicationModal);
    // Read before Show, which can move the focus into this form.
    form->FocusBefore = QApplication::focusWidget();
    form->Show();
  } catch (...) {
    // The caller has no pointer yet, so a failure here has to free the form.
    form->Free();
    throw;
  }
  return form;
}

}  // namespace

TWaitForm* ShowWaitForm(TComponent* owner, const QString& text) { return showConfigured(owner, Mes1, text); }
// The message starts empty; the caller fills lbl_Mes1 itself.
TWaitForm* ShowStoppableProgressForm(TComponent* owner) { return showConfigured(owner, Mes1 | Guage1 | Bottom, {}); }
TWaitForm* ShowProgressForm(TComponent* owner) { return showConfigured(owner, Mes1 | Guage1, {}); }
TWaitForm* ShowServerReadForm(TComponent* owner) { return ShowWaitForm(owner, QString::fromUtf8(SServerReading)); }
TWaitForm* ShowServerSaveForm(TComponent* owner) { return ShowWaitForm(owner, QString::fromUtf8(SServerSaving)); }

QStringList TGuageFrame::DfmResources() const { return {FrameworkFormText("TGuageFrame")}; }

void TGuageFrame::SetPercent(int n) {
  if (n == TheGuage->Position())
    return;
  TheGuage->SetPosition(n);
  lbl_Percent->SetCaption(QString::number(n) + QLatin1Char('%'));
}

void TGuageFrame::ScaleGuage(int m, int d) { ScaleBy(m, d); }
