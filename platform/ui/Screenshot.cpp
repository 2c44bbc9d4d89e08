#include "platform/ui/Screenshot.h"

#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

QImage GrabControl(TControl* control) {
  QPointer<QWidget> w = control->Widget();
  if (auto* form = dynamic_cast<TCustomForm*>(control); form && !form->isVisible()) form->Show();
  // Let pending layout and paint events through before drawing; they may
  // close the window, which then leaves nothing to draw.
  QCoreApplication::processEvents();
  if (!w)
    return QImage();
  w->ensurePolished();
  return w->grab().toImage();
}

void SaveScreenshot(TControl* control, const QString& path) {
  const QImage image = GrabControl(control);
  if (image.isNull() || !image.save(path, "PNG"))
    throw EInOutError(QStringLiteral("Cannot write the screenshot %1").arg(path));
}
