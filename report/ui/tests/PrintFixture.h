// Small runs recorded on a printer, shared by the printer, store and
// preview tests.
#pragma once

#include "platform/print/PagePicture.h"
#include "report/ui/BRPrinter.h"

#include <QImage>
#include <QPainter>
#include <QString>

inline int PageMarkX(int n) { return 200 + n * 250; }

// Draws page n as the report would: a frame, a Persian line with the page
// number and n small boxes (so pages differ in what they hold).
inline void DrawSamplePage(TBRPrinter& p, int n, int lines = 3) {
  TCanvas& c = *p.PageCanvas();
  c.Brush()->SetStyle(bsClear);
  c.Rectangle(p.ToDeviceX(100), p.ToDeviceY(100), p.ToDeviceX(p.PageWidth() - 100),
              p.ToDeviceY(p.PageHeight() - 100));
  c.Font()->SetName(QStringLiteral("DejaVu Sans"));
  c.Font()->SetSize(12);
  c.TextFlags = ETO_RTLREADING;
  for (int i = 0; i < lines; ++i) {
    c.TextOut(p.ToDeviceX(200), p.ToDeviceY(200 + i * 60),
              QStringLiteral("صفحه %1 سطر %2 مبلغ ۱۲٬۳۴۵").arg(n).arg(i + 1));
    c.MoveTo(p.ToDeviceX(200), p.ToDeviceY(245 + i * 60));
    c.LineTo(p.ToDeviceX(1800), p.ToDeviceY(245 + i * 60));
  }
  // A Latin mark that text extraction finds whatever it makes of Persian.
  c.TextFlags = 0;
  c.TextOut(p.ToDeviceX(200), p.ToDeviceY(900), QStringLiteral("P%1Q").arg(n));
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clBlack);
  // A mark whose place tells the page, for printers whose output keeps no
  // text: 6 mm square, 25 mm apart, 250 mm down.
  c.FillRect(QRect(QPoint(p.ToDeviceX(PageMarkX(n)), p.ToDeviceY(2500)),
                   QPoint(p.ToDeviceX(PageMarkX(n) + 60), p.ToDeviceY(2560))));
  for (int k = 0; k < n; ++k) c.FillRect(QRect(p.ToDeviceX(200 + k * 40), p.ToDeviceY(1000), 10, 10));
}

// A finished run of `pages` pages into the page store.
inline void RecordRun(TBRPrinter& p, int pages, bool compressed = false, int lines = 3) {
  p.SetDestination(TBRDestination::Metafile);
  p.SetCompression(compressed);
  p.BeginRun();
  for (int n = 1; n <= pages; ++n) {
    p.NewPage(n % 2 == 0);
    DrawSamplePage(p, n, lines);
  }
  p.EndRun();
}

inline QImage PageImage(const TBRPrinter& p, int n) {
  const std::unique_ptr<TPagePicture> page = p.FetchPage(n);
  return page ? page->ToImage(page->Size()) : QImage();
}
