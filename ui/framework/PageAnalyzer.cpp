/*
 * Chooses a sheet for a page whose own paper the printer does not list, and leaves the choice in
 * the page's Fit values. Analyze reads the printer's papers and returns early when there is no
 * printer, no definite paper or nothing to adapt; otherwise it tries a custom size, then the
 * listed sheet with the least excess. usePrintingPaper keeps the sheet's measures in printWidth_
 * and printLength_, which placePage reads to widen the margins, so it has to run first. Sizes are
 * compared in tenths of a millimetre.
 */
#include "ui/framework/PageAnalyzer.h"

#include "platform/print/Printers.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FrameworkForms.h"

#include <QPainter>
#include <cmath>

VIVUR_DEFINE_CLASS(TZpdBinFeedDlg, TForm, CreatableFactory<TZpdBinFeedDlg>(), [](TClassBuilder<TZpdBinFeedDlg>& b) {
  b.MemberField("lbl_Msg", &TZpdBinFeedDlg::lbl_Msg);
  b.MemberField("btn_Left", &TZpdBinFeedDlg::btn_Left);
  b.MemberField("btn_Center", &TZpdBinFeedDlg::btn_Center);
  b.MemberField("btn_Right", &TZpdBinFeedDlg::btn_Right);
  b.MemberField("btn_OK", &TZpdBinFeedDlg::btn_OK);
  b.MemberField("btn_Cancel", &TZpdBinFeedDlg::btn_Cancel);
})

namespace {

int tenths(double native) { return int(std::lround(native)); }

// Tells FromNative which axis a measure lies on; an index not named here counts as vertical.
bool horizontalFit(int index) {
  return index == TBRPage::FitPaperWidth || index == TBRPage::FitLeftMargin || index == TBRPage::FitRightMargin;
}

void setFit(TBRPage* page, int index, double native) {
  page->SetFitValue(index, page->FromNative(page->Units(), horizontalFit(index), native));
}

// A wide printer tray with the sheet where the feed puts it.
QImage feedPicture(int feed) {
  QImage img(80, 64, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(QPen(Qt::darkGray, 2));
  p.drawRect(4, 40, 72, 18);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // The tray spans 4 to 76 and the sheet is 32 wide: 6 and 42 leave 2 pixels at the edge, 24
  // centres it on 40.
  const int x = feed == bfLeft ? 6 : feed == bfCenter ? 24 : 42;
  p.drawRect(x, 8, 32, 46);
  return img;
}

}  // namespace

// ---- analysis

QStringList TPageAnalyzer::InstalledPrinters() const { return PrinterNames(); }
TPaperCaps TPageAnalyzer::ReadCaps(const QString& device) const { return ReadPaperCaps(device); }

// A printer whose details cannot be read yields an empty port and the analysis goes on; other
// exceptions pass through.
QString TPageAnalyzer::ReadPort(const QString& device) const {
  try {
    return ReadPrinterDetails(device).Port;
  } catch (const EPrintError&) {
    return {};
  }
}

bool TPageAnalyzer::AskFeed(int& feed) const { return ShowBinFeedDlg(feed); }

void TPageAnalyzer::Analyze() {
  TBRPage* page = Report->Page();
  // Done before the early returns, so a run that adapts nothing leaves no choice of an earlier run
  // behind.
  page->RestoreDesignValues();
  page->FitUseAltPaper = false;
  page->FitValid = false;
  page->FitPrinterPaper = -1;

  const QStringList printers = InstalledPrinters();
  const TBRPaperSize paper = page->GetPaperSize();
  if (printers.isEmpty() || paper == TBRPaperSize::Default) return;

  const int index = Report->PrinterSettings()->PrinterIndex;
  // An index outside the list falls back to the first printer.
  Device = index >= 0 && index < printers.size() ? printers[index] : printers.first();
  Port = ReadPort(Device);

  const TPaperCaps caps = ReadCaps(Device);
  if (caps.Codes.size() > MaxPrinterPapers) throw Exception(QString::fromUtf8(STooManyPapers));
  PaperCount = int(caps.Codes.size());
  PaperCodes = caps.Codes;
  PaperSizes = caps.Sizes;
  rotation_ = caps.LandscapeRotation;

  int length = 0, width = 0;
  if (paper != TBRPaperSize::Custom) {
    const int code = PaperSizeCode(paper);
    if (PaperCodes.contains(code)) return;
    const QSizeF mm = PaperSizeMillimetres(paper);
    // 210 x 297 mm becomes 2100 x 2970, the unit of PaperSizes.
    width = int(std::lround(mm.width() * 10));
    length = int(std::lround(mm.height() * 10));
    for (int i = 0; i < PaperCount; ++i)
      if (PaperSizes[i] == QSize(width, length)) {
        // The same sheet under the printer's own code.
        usePrintingPaper(PaperCodes[i], 0, 0, false);
        return;
      }
  } else if (page->Orientation() == poLandscape) {
    // A landscape page's width runs along the sheet's length, so the sides are exchanged to
    // compare with the printer's sizes; usePrintingPaper turns them back.
    length = tenths(page->Native(TBRPage::Width));
    width = tenths(page->Native(TBRPage::Length));
  } else {
    length = tenths(page->Native(TBRPage::Length));
    width = tenths(page->Native(TBRPage::Width));
  }

  if (tryCustomSize(caps, length, width)) return;

  // The smallest sum of both extras wins, the earlier entry on a tie. For 2100 x 2970, a sheet of
  // 2160 x 3560 (60 + 590 = 650) beats 2970 x 4200 (870 + 1230 = 2100).
  int best = -1, bestExcess = 0;
  for (int i = 0; i < PaperCount; ++i) {
    const QSize s = PaperSizes[i];
    if (s.width() < width || s.height() < length) continue;
    const int excess = (s.width() - width) + (s.height() - length);
    if (best < 0 || excess < bestExcess) {
      best = i;
      bestExcess = excess;
    }
  }
  if (best < 0) throw Exception(QString::fromUtf8(SPaperTooBig));
  usePrintingPaper(PaperCodes[best], PaperSizes[best].width(), PaperSizes[best].height(), true);
  placePage(rotation_);
}

// True means the size is settled, even when nothing was set: a page within the printer's limits
// keeps its own size and the Fit flags stay cleared. False sends Analyze on to the listed papers.
bool TPageAnalyzer::tryCustomSize(const TPaperCaps& caps, int length, int width) {
  if (!caps.CustomSizes) return false;
  if (caps.MaxExtent.height() < length || caps.MaxExtent.width() < width)
    throw Exception(QString::fromUtf8(SPaperTooBig));
  if (length < caps.MinExtent.height() || width < caps.MinExtent.width()) {
    // The smallest sheet the printer takes; a side already above its
    // minimum keeps its length, so nothing of the page is cut.
    usePrintingPaper(-1, std::max(width, caps.MinExtent.width()), std::max(length, caps.MinExtent.height()), true);
    placePage(rotation_);
  }
  return true;
}

void TPageAnalyzer::usePrintingPaper(int code, int width, int length, bool setMeasures) {
  TBRPage* page = Report->Page();
  page->FitUseAltPaper = true;
  page->FitAltPaper = TBRPaperSize::Custom;
  page->FitPrinterPaper = code;
  // For the same sheet under another code FitValid stays false, as the measures and margins need
  // no change.
  if (!setMeasures) return;
  page->FitValid = true;
  if (page->Orientation() == poLandscape) std::swap(width, length);
  printWidth_ = width;
  printLength_ = length;
  setFit(page, TBRPage::FitPaperWidth, width);
  setFit(page, TBRPage::FitPaperLength, length);
}

void TPageAnalyzer::placePage(int rotation) {
  TBRPage* page = Report->Page();
  const double printWidth = printWidth_, printLength = printLength_;
  const double designWidth = tenths(page->Native(TBRPage::Width));
  const double designLength = tenths(page->Native(TBRPage::Length));
  double left = tenths(page->Native(TBRPage::LeftMargin)), right = tenths(page->Native(TBRPage::RightMargin));
  double top = tenths(page->Native(TBRPage::TopMargin)), bottom = tenths(page->Native(TBRPage::BottomMargin));
  const double extraWidth = printWidth - designWidth, extraLength = printLength - designLength;
  const bool landscape = page->Orientation() == poLandscape;

  // The feed is asked only when the sheet is wider across the feed than the
  // page; the other side always takes its extra as a margin, so that a page
  // prints with the lines and breaks it was designed with.
  const double across = landscape ? extraLength : extraWidth;
  int feed = bfCenter;
  // Both lengths are whole numbers, so 0.5 separates any difference from none.
  if (std::abs(across) >= 0.5 && !AskFeed(feed)) Abort();
  if (!landscape) {
    if (std::abs(across) >= 0.5) {
      // With a sheet 60 wider than the page, a left feed adds 60 to the right margin, a right feed
      // adds 60 to the left, and centre adds 30 to each.
      if (feed == bfLeft) right += across;
      else if (feed == bfRight) left += across;
      else {
        left += across / 2;
        right += across / 2;
      }
    }
    bottom += extraLength;
  } else {
    if (std::abs(across) >= 0.5) {
      // In landscape the feed's sides fall on the page's top and bottom, and the rotation decides
      // which is which: at 90 a left feed puts the extra at the bottom, otherwise a right feed
      // does.
      const bool towardsBottom = rotation == 90 ? feed == bfLeft : feed == bfRight;
      if (feed == bfCenter) {
        top += across / 2;
        bottom += across / 2;
      } else if (towardsBottom) {
        bottom += across;
      } else {
        top += across;
      }
    }
    // The extra along the feed follows the rotation too, and goes to one side whole.
    if (rotation == 90) left += extraWidth;
    else right += extraWidth;
  }
  setFit(page, TBRPage::FitLeftMargin, left);
  setFit(page, TBRPage::FitRightMargin, right);
  setFit(page, TBRPage::FitTopMargin, top);
  setFit(page, TBRPage::FitBottomMargin, bottom);
}

// ---- the feed dialog

QStringList TZpdBinFeedDlg::DfmResources() const { return {FrameworkFormText("TZpdBinFeedDlg")}; }

void TZpdBinFeedDlg::Loaded() {
  TForm::Loaded();
  if (btn_Left) btn_Left->Glyph()->SetImage(feedPicture(bfLeft));
  if (btn_Center) btn_Center->Glyph()->SetImage(feedPicture(bfCenter));
  if (btn_Right) btn_Right->Glyph()->SetImage(feedPicture(bfRight));
}

// Centre is also the answer when no button is down.
int TZpdBinFeedDlg::Feed() const {
  if (btn_Left->Down()) return bfLeft;
  if (btn_Right->Down()) return bfRight;
  return bfCenter;
}

bool ShowBinFeedDlg(int& feed) {
  auto* dlg = Create<TZpdBinFeedDlg>(nullptr);
  // Frees the dialog on each way out, including an exception from ShowModal; feed is written on OK
  // alone, so a cancel keeps the caller's value.
  struct Guard {
    TZpdBinFeedDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  if (dlg->ShowModal() != mrOk) return false;
  feed = dlg->Feed();
  return true;
}
