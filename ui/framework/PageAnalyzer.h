// Page fitting before a print: a report designed on a paper the chosen
// printer may not offer gets a printing paper the printer has, with the
// margins moved so that the designed page lands where the user feeds the
// sheet (asked through the feed dialog when the paper is wider, or in
// landscape longer, than the page). It only sets the page's printing
// measures; the report applies them when it prints (not for a preview).
//
//   AnalyzePage(report);   // raises Exception, EAbort when the user cancels
#pragma once

#include "platform/print/PrinterDetails.h"
#include "platform/ui/Forms.h"

#include <QList>
#include <QSize>
#include <QString>

class TBitBtn;
class TCustomBandReport;
class TLabel;
class TSpeedButton;

inline constexpr char STooManyPapers[] = "Too many papers supported by printer.";
inline constexpr char SPaperTooBig[] =
    "اندازه کاغذ انتخاب شده براي گزارش چاپي از حداکثر اندازه قابل چاپ براي چاپگر فعلي بزرگتر است. عمل چاپ ميسر نيست.";
inline constexpr int MaxPrinterPapers = 1024;

enum TBinFeed { bfLeft, bfCenter, bfRight };

class TPageAnalyzer {
 public:
  explicit TPageAnalyzer(TCustomBandReport* report) : Report(report) {}
  virtual ~TPageAnalyzer() = default;

  TCustomBandReport* Report;
  QString Device;
  QString Port;
  int PaperCount = 0;
  QList<int> PaperCodes;
  QList<QSize> PaperSizes;  // width, length in tenths of a millimetre

  virtual void Analyze();

 protected:
  // The printer side, replaced by tests with capability sets of their own.
  virtual QStringList InstalledPrinters() const;
  virtual TPaperCaps ReadCaps(const QString& device) const;
  virtual QString ReadPort(const QString& device) const;
  // The feed of a sheet wider than the page; false when the user cancels.
  virtual bool AskFeed(int& feed) const;

 private:
  bool tryCustomSize(const TPaperCaps& caps, int length, int width);
  void usePrintingPaper(int code, int width, int length, bool setMeasures);
  void placePage(int rotation);
  int rotation_ = 90;
  // The printing paper's width and length as the page lies (native units).
  int printWidth_ = 0, printLength_ = 0;
};

// Runs one analysis of the report with a fresh analyzer of the class.
template <class A = TPageAnalyzer>
void AnalyzePage(TCustomBandReport* report) {
  A analyzer(report);
  analyzer.Analyze();
}

class TZpdBinFeedDlg : public TForm {
  VIVUR_CLASS(TZpdBinFeedDlg)
 public:
  explicit TZpdBinFeedDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void Loaded() override;

  TLabel* lbl_Msg = nullptr;
  TSpeedButton* btn_Left = nullptr;
  TSpeedButton* btn_Center = nullptr;
  TSpeedButton* btn_Right = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  int Feed() const;
};

// True with the feed (left, centre, right) on OK, false on cancel.
bool ShowBinFeedDlg(int& feed);
