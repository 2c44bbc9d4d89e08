/*
 * Lays out a right-to-left modal print form and carries the choices between the public fields and
 * the widgets. The constructor builds the widgets and wires the buttons; Execute loads the fields
 * into them, runs the dialog and reads them back. The fields hold the state between calls, so
 * limits and proposals are set before Execute, and a cancelled dialog leaves them unchanged.
 */
#include "report/ui/BRPrintDialog.h"

#include "platform/print/Printers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>

TBRPrintDialog::TBRPrintDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("چاپ"));
  setLayoutDirection(Qt::RightToLeft);
  auto* form = new QFormLayout(this);
  PrinterBox = new QComboBox(this);
  PrinterBox->addItems(PrinterNames());
  form->addRow(QStringLiteral("چاپگر"), PrinterBox);
  CopiesBox = new QSpinBox(this);
  CopiesBox->setRange(1, 9999);
  form->addRow(QStringLiteral("تعداد نسخه"), CopiesBox);
  OrientationBox = new QComboBox(this);
  OrientationBox->addItems({QStringLiteral("عمودي"), QStringLiteral("افقي")});
  form->addRow(QStringLiteral("جهت كاغذ"), OrientationBox);
  AllButton = new QRadioButton(QStringLiteral("همه صفحات"), this);
  RangeButton = new QRadioButton(QStringLiteral("صفحات"), this);
  form->addRow(AllButton);
  form->addRow(RangeButton);
  FromBox = new QSpinBox(this);
  ToBox = new QSpinBox(this);
  form->addRow(QStringLiteral("از"), FromBox);
  form->addRow(QStringLiteral("تا"), ToBox);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

bool TBRPrintDialog::Execute() {
  PrinterBox->setCurrentIndex(PrinterIndex);
  CopiesBox->setValue(Copies);
  OrientationBox->setCurrentIndex(Landscape ? 1 : 0);
  // The limits go in before the values, because a spin box clamps setValue to its current range,
  // which starts as 0 to 99.
  FromBox->setRange(MinPage, MaxPage);
  ToBox->setRange(MinPage, MaxPage);
  FromBox->setValue(FromPage);
  ToBox->setValue(ToPage);
  (PrintRange == PageNums ? RangeButton : AllButton)->setChecked(true);
  if (exec() != QDialog::Accepted) return false;
  PrinterIndex = PrinterBox->currentIndex();
  Copies = CopiesBox->value();
  Landscape = OrientationBox->currentIndex() == 1;
  // Selection has no button here: it is shown as all pages and comes back as AllPages.
  PrintRange = RangeButton->isChecked() ? PageNums : AllPages;
  // Reversed entries are put in order: from 7 to 3 gives FromPage 3 and ToPage 7.
  FromPage = std::min(FromBox->value(), ToBox->value());
  ToPage = std::max(FromBox->value(), ToBox->value());
  return true;
}
