// The print dialog of the engine: printer, copies, orientation and a page
// range. The report's print setup fills it and reads it back.
#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;
class QRadioButton;

class TBRPrintDialog : public QDialog {
 public:
  enum Range { AllPages, PageNums, Selection };

  explicit TBRPrintDialog(QWidget* parent = nullptr);

  // Limits of the range; the proposed range lies within them.
  int MinPage = 0, MaxPage = 9999;
  int FromPage = 0, ToPage = 0;
  int Copies = 1;
  int PrinterIndex = -1;
  bool Landscape = false;
  Range PrintRange = AllPages;

  // Shows the dialog modally; true when accepted (the fields hold the choice).
  bool Execute();

  // The widgets, for the dialog's users and tests.
  QComboBox* PrinterBox = nullptr;
  QSpinBox* CopiesBox = nullptr;
  QComboBox* OrientationBox = nullptr;
  QRadioButton* AllButton = nullptr;
  QRadioButton* RangeButton = nullptr;
  QSpinBox* FromBox = nullptr;
  QSpinBox* ToBox = nullptr;
};
