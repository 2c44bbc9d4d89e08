// The chart layer's own editors: one series (type, title, colour, marks,
// number format, bars side by side), the whole chart (texts, legend, view,
// pages, axes) and the choice of a type for a new series. Each edits a copy
// and hands it back on OK; Cancel changes nothing.
#pragma once

#include "platform/chart/ChartData.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class TSeriesEditor : public QDialog {
 public:
  TSeriesEditor(const TChartSeries& series, QWidget* parent);
  // The series as the controls now say.
  TChartSeries Result() const;
  // Refuses (with a message) a number format that shows no number.
  void accept() override;

  QLineEdit* Title;
  QComboBox* Kind;
  QPushButton* ColorButton;
  QCheckBox* Visible;
  QCheckBox* ColorEachPoint;
  QCheckBox* MarksVisible;
  QLineEdit* ValueFormat;
  QComboBox* MultiBar;

 private:
  TChartSeries series_;
  QColor color_;
};

class TChartEditor : public QDialog {
 public:
  TChartEditor(const TChartData& data, QWidget* parent);
  TChartData Result() const;

  QComboBox* TextPart;
  QPlainTextEdit* TextLines;
  QCheckBox* TextVisible;
  QCheckBox* LegendVisible;
  QComboBox* LegendPos;
  QCheckBox* View3D;
  QSpinBox* Depth;
  QCheckBox* Monochrome;
  QSpinBox* ValuesPerPage;
  QCheckBox* LeftAxis;
  QCheckBox* BottomAxis;

 private:
  void storeText();
  void showText();
  TChartData data_;
  int shownPart_ = 0;
};

class TAddSeriesDlg : public QDialog {
 public:
  explicit TAddSeriesDlg(QWidget* parent);
  TSeriesKind Kind() const;
  QListWidget* Kinds;
};

bool EditSeries(QWidget* parent, TChartSeries& series);
bool EditChart(QWidget* parent, TChartData& data);
bool AskSeriesKind(QWidget* parent, TSeriesKind& kind);
