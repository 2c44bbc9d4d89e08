// Drawing of a chart's data into a rectangle; shared by the chart control,
// the gallery's small samples and printing.
#pragma once

#include "platform/chart/ChartData.h"

#include <QRectF>

class QPainter;

struct TChartDrawHits {
  QRectF Texts[4];  // the frame texts as drawn (empty when not)
  QRectF Legend;
};

struct TChartDrawOptions {
  int Page = 1;
  // Gallery samples: no marks, thin pens, no axis labels.
  bool Sample = false;
};

void DrawChartData(const TChartData& data, QPainter& painter, const QRectF& rect, const TChartDrawOptions& options,
                   TChartDrawHits* hits);
