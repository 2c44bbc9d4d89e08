/*
 * Measures fonts, places drop-down forms on the primary screen and writes dataset fields through a
 * forced write that both field routines share.
 */
#include "client/ui/FormRoutines.h"

#include "core/ui/ForcedField.h"
#include "platform/data/DataSet.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

QSize GetAveCharSize(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return QSize(metrics.horizontalAdvance(letters) / 52, metrics.height());
}

// With a screen 1080 high, a control at 1000 of height 20 and a form 200 high, top is first 1023;
// 1223 passes 1050, so the form goes above, at 797.
void PlaceDropDownForm(QWidget* form, int controlTop, int controlHeight, int left) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize area = screen ? screen->geometry().size() : QSize(form->width(), form->height());
  int top = controlTop + controlHeight + 3;
  if (top + form->height() > area.height() - 30) {
    top = controlTop - form->height() - 3;
    if (top <= 10)
      top = (area.height() - form->height()) / 2;
  }
  if (left + form->width() > area.width() - 10)
    left = area.width() - 10 - form->width();
  form->move(left, top);
}

namespace {

// A null dataset is passed on as a null field, the same as an unknown field name.
void setForced(TDataSet* dataSet, const QString& fieldName, const QVariant& value) {
  ForceFieldValue(dataSet ? dataSet->FindField(fieldName) : nullptr, value);
}

}  // namespace

void SetFieldValueForced(TDataSet* dataSet, const QString& fieldName, const QVariant& value) {
  setForced(dataSet, fieldName, value);
}

void ClearFieldForced(TDataSet* dataSet, const QString& fieldName) { setForced(dataSet, fieldName, QVariant()); }
