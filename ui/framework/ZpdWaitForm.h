// The print wait form: what is being printed, one gauge per data band that
// asks for one, the current page, an optional status line and a stop
// button. The report engine shows it and drives it by window messages (from
// its print thread in a background print, where they are posted; only the
// error capture, WM_USER+8, runs while the thread waits). A background
// print's form stays on screen as a child window of the main window and
// turns into an error display when the print fails.
#pragma once

#include "platform/ui/Forms.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class TBitBtn;
class TBRPrinter;
class TCustomBandReport;
class TGuageFrame;
class TLabel;
class TPanel;

inline constexpr char SPrintWaitCaption[] = "سيستم در حال چاپ است - لطفا صبر كنيد";
inline constexpr char SPrintStopQuestion[] = "تاييد توقف عمليات چاپ.";
inline constexpr char SBackgroundPrintCaption[] = "چاپ در زمينه - %s";
inline constexpr char SPrintErrorCaption[] = "خطا حين چاپ";
// The error text between left-to-right marks.
inline constexpr char SPrintErrorText[] = "خطا: \u200E%s\u200E";
inline constexpr char SPrintPageText[] = "صفحه %d";

class TZpdWaitForm : public TForm {
  VIVUR_CLASS(TZpdWaitForm)
 public:
  TZpdWaitForm(TComponent* owner, bool background);
  ~TZpdWaitForm() override;
  QStringList DfmResources() const override;
  void BeforeDestruction() override;

  TPanel* pnl_StdMsg = nullptr;
  TLabel* lbl_StdMsg = nullptr;
  TPanel* pnl_StatMsg = nullptr;
  TLabel* lbl_StatMsg = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TLabel* lbl_Page = nullptr;
  TBitBtn* btn_Stop = nullptr;

  // The report being printed (none once it is gone) and its printer.
  TCustomBandReport* Report() const;
  TBRPrinter* PrintJob = nullptr;
  std::vector<TGuageFrame*> Gauges;
  bool Stopped = false;
  const bool Background;
  QString ErrorText;
  bool Failed = false;
  // A background run ended without the engine's release of its owner
  // (failed, stopped, or the form went): the print template goes too.
  std::function<void()> OnRunEnded;

  // Once, after creation: lays the form out for the report.
  void Setup(TCustomBandReport* report);
  void WndProc(TMessage& message) override;

  void btn_StopClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormDeactivate(TObject* Sender);

 private:
  TGuageFrame* addGauge(const QString& caption, int& top, int& height);
  void runEnded();
  void captionChanged();
  QPointer<QWidget> report_;
  TCustomBandReport* reportObj_ = nullptr;
};
