// The design hit test: while a form is designed, its designer takes every
// mouse message of its controls, unless the control under the mouse claims
// it. The designer asks with
//
//   control->Perform(CM_DESIGNHITTEST, shiftState, DesignHitPoint(pos))
//
// (pos in the control's client coordinates); a control that handles the
// message itself (a page control's tabs switching pages, say) answers 1 from
// its WndProc. Controls that do not answer leave the result at 0: the
// message is the designer's.
#pragma once

#include <QPoint>
#include <QtGlobal>

constexpr unsigned CM_DESIGNHITTEST = 0xB000 + 28;

// The point as the message's LParam carries it: x in the low 16 bits, y in
// the high 16 bits, each signed.
constexpr qintptr DesignHitPoint(const QPoint& p) {
  return qintptr(quint16(qint16(p.x()))) | (qintptr(quint16(qint16(p.y()))) << 16);
}
constexpr QPoint DesignHitPointOf(qintptr lParam) {
  return QPoint(qint16(quint16(lParam & 0xFFFF)), qint16(quint16((lParam >> 16) & 0xFFFF)));
}
