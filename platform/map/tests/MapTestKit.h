// What the map tests share: a folder of small tiles made on the spot, a
// loopback HTTP service over QTcpServer that answers as told and keeps the
// requests it saw, and mouse input sent to a widget.
#pragma once

#include "platform/map/MapTiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

#include <functional>
#include <memory>

namespace maptest {

// The tile's colour tells its numbers apart (in a picture too).
inline QColor TileColor(int x, int y) { return QColor(QColor::fromHsv((x * 47 + y * 89) % 360, 90, 230).rgb()); }

// Tiles <z>/<x>/<y>.png of zoom z for x and y in the ranges given, each
// filled with its colour and framed, under folder.
inline void WriteTiles(const QString& folder, int z, int fromX, int toX, int fromY, int toY) {
  for (int x = fromX; x <= toX; ++x)
    for (int y = fromY; y <= toY; ++y) {
      QImage img(MapTileSize, MapTileSize, QImage::Format_RGB32);
      img.fill(TileColor(x, y));
      QPainter p(&img);
      p.setPen(QColor(90, 90, 90));
      p.drawRect(0, 0, MapTileSize - 1, MapTileSize - 1);
      p.end();
      const QString dir = QStringLiteral("%1/%2/%3").arg(folder).arg(z).arg(x);
      QDir().mkpath(dir);
      img.save(QStringLiteral("%1/%2.png").arg(dir).arg(y), "PNG");
    }
}

// The tiles that cover a point's surroundings (radius tiles each way).
inline void WriteTilesAround(const QString& folder, const TGeoPoint& p, int z, int radius) {
  const QPointF w = GeoToWorld(p, z);
  const int x = int(w.x()) / MapTileSize, y = int(w.y()) / MapTileSize;
  WriteTiles(folder, z, x - radius, x + radius, y - radius, y + radius);
}

// Answers each request with what Respond gives for its head (request line
// and headers); Heads keeps them in order.
class HttpService {
 public:
  std::function<QByteArray(const QByteArray& head)> Respond;
  QList<QByteArray> Heads;

  HttpService() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
          *buffer += s->readAll();
          const int end = buffer->indexOf("\r\n\r\n");
          if (end < 0)
            return;
          const QByteArray head = buffer->left(end);
          Heads << head;
          s->write(Respond ? Respond(head) : Reply("[]"));
          s->disconnectFromHost();
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  int Port() const { return server_.serverPort(); }
  QString Url(const char* pathAndQuery) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(QString::fromLatin1(pathAndQuery));
  }
  static QByteArray Reply(const QByteArray& body, const QByteArray& status = "200 OK",
                          const QByteArray& extraHeaders = QByteArray()) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
  }

 private:
  QTcpServer server_;
};

// Runs the event loop until done says so or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms)
      return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

inline void Mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A double click as the window system delivers it.
inline void DoubleClick(QWidget* w, QPointF at) {
  Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
  Mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// Pressed at from, moved in steps to to, released there.
inline void Drag(QWidget* w, QPointF from, QPointF to) {
  Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
  for (int i = 1; i <= 4; ++i)
    Mouse(w, QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

}  // namespace maptest
