// The wait window of long operations and the progress strip that other
// wait windows embed. The window never blocks: the caller shows it, works on
// in its own loop on the window thread, lets pending events run now and then
// (so that the window paints and its stop button reacts) and polls
// Cancelled; the window is application-modal meanwhile, so the other windows
// take no input, and it refuses every close until its owner frees it.
//
//   TWaitForm* w = ShowStoppableProgressForm(nullptr);
//   try { for (...) { work(); if (w->Cancelled()) Abort(); ... } } catch (...) { w->Free(); throw; }
//   w->Free();
#pragma once

#include <QPointer>

#include "platform/ui/Forms.h"

class TBevel;
class TBitBtn;
class TLabel;
class TPanel;
class TProgressBar;

class TWaitForm : public TForm {
  VIVUR_CLASS(TWaitForm)
 public:
  explicit TWaitForm(TComponent* owner) : TForm(owner) {}
  // Gives the focus back to the control that had it when the form showed.
  ~TWaitForm() override;
  QStringList DfmResources() const override;

  TPanel* pnl_Mes1 = nullptr;
  TLabel* lbl_Mes1 = nullptr;
  TPanel* pnl_Mes2 = nullptr;
  TLabel* lbl_Mes2 = nullptr;
  TPanel* pnl_Guage1 = nullptr;
  TLabel* lbl_Progress1 = nullptr;
  TLabel* lbl_Percent1 = nullptr;
  TProgressBar* bar_Progress1 = nullptr;
  TPanel* pnl_Guage2 = nullptr;
  TLabel* lbl_Progress2 = nullptr;
  TLabel* lbl_Percent2 = nullptr;
  TProgressBar* bar_Progress2 = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TBitBtn* btn_Stop = nullptr;

  bool StopRequested = false;
  // Asked when the user stops; empty: the standard question.
  QString StopQuestion;

  // True when the user pressed stop and confirmed it; a refusal clears the
  // request, so that a later press asks again.
  bool Cancelled();
  void SetProgress(int total, int done);
  // The client height becomes the sum of the visible panels' heights.
  void FitHeight();

  void btn_StopClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormDeactivate(TObject* Sender);

  // The control that had the focus before the form showed.
  QPointer<QWidget> FocusBefore;
};

// Percent of done out of total as the wait form shows it: 0 when nothing is
// done, 100 from total on, else rounded down.
int ProgressPercent(int total, int done);

// Each makes a wait window with the given owner, sets its panels, fits its
// height and shows it without waiting; a failure before it shows frees it.
TWaitForm* ShowWaitForm(TComponent* owner, const QString& text);
TWaitForm* ShowStoppableProgressForm(TComponent* owner);
TWaitForm* ShowProgressForm(TComponent* owner);
TWaitForm* ShowServerReadForm(TComponent* owner);
TWaitForm* ShowServerSaveForm(TComponent* owner);

inline constexpr char SWaitStopQuestion[] = "تاييد توقف عمليات.";
inline constexpr char SServerReading[] = "سيستم در حال خواندن اطلاعات از سرور است.";
inline constexpr char SServerSaving[] = "سيستم در حال اعمال اصلاحات در سرور است.";

// A progress strip for wait windows of their own.
class TGuageFrame : public TFrame {
  VIVUR_CLASS(TGuageFrame)
 public:
  explicit TGuageFrame(TComponent* owner) : TFrame(owner) {}
  QStringList DfmResources() const override;
  TBevel* Bevel1 = nullptr;
  TLabel* lbl_Guage = nullptr;
  TLabel* lbl_Percent = nullptr;
  TProgressBar* TheGuage = nullptr;

  void SetPercent(int n);
  // Scales the strip by m/d (positions, sizes and font).
  void ScaleGuage(int m, int d);
};
