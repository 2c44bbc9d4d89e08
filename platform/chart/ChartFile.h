// Chart files (extension "tee"): a chart's data as JSON of our own.
//
//   { "format": "VivUR chart", "version": 1,
//     "chart":  { "monochrome": false, "backColor": "#ffffff", "valuesPerPage": 0,
//                 "axes": {...}, "view3d": {...}, "legend": {...},
//                 "texts": { "title": {...}, "subTitle": ..., "foot": ..., "subFoot": ...,
//                            "leftAxisTitle": ..., "bottomAxisTitle": ... } },
//     "series": [ { "kind": "bar", "name": "Series1", "title": "...", "color": "#f51b35",
//                   "visible": true, "colorEachPoint": false, "marksVisible": false,
//                   "valueFormat": "#,##0", "multiBar": "side",
//                   "points": [ { "label": "...", "value": 12.5, "color": "#rrggbb" } ] } ] }
//
// A chart file comes from anywhere: reading refuses the whole file (with
// EChartFileError, the chart untouched) when it is larger than the limits
// below, is not this format or version, names an unknown series kind, or
// holds a value of the wrong type or outside its range. Keys it does not
// know are ignored.
#pragma once

#include "platform/chart/ChartData.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>

VIVUR_DECLARE_EXCEPTION(EChartFileError, Exception);

struct TChartFileLimits {
  qint64 MaxBytes = 16 * 1024 * 1024;
  int MaxSeries = 256;
  int MaxPoints = 1000000;  // over all series
  int MaxText = 4096;       // characters of one text or label
  int MaxLines = 64;        // lines of one title
};

inline constexpr char ChartFileExtension[] = "tee";

QByteArray SaveChartToBytes(const TChartData& data);
TChartData LoadChartFromBytes(const QByteArray& bytes, const TChartFileLimits& limits = {});

// Raise EChartFileError (also when the file cannot be read or written).
void SaveChartToFile(const TChartData& data, const QString& path);
TChartData LoadChartFromFile(const QString& path, const TChartFileLimits& limits = {});
