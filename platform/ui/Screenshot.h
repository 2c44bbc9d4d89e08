// Pictures of forms and controls as they show on screen, so that a change
// to a screen can be looked at (tests run under the offscreen platform).
#pragma once

#include <QImage>
#include <QString>

class TControl;

// The control drawn with everything on it; a form is shown first if needed.
QImage GrabControl(TControl* control);
// Writes GrabControl as a PNG file; raises EInOutError when it cannot.
void SaveScreenshot(TControl* control, const QString& path);
