/*
 * Converts between geographic points and world pixels, checks the configured tile and search
 * patterns, and fetches tiles and search answers under one set of network rules. A pattern passes
 * through Parse once and is then filled in for each request; MapGet checks the finished URL again
 * and reads the body up to a limit. TMapTileModel serves tiles from memory, reads folder tiles at
 * once and remote ones through MapGet, whose answers come back in arrived. TMapSearch numbers its
 * requests so that only the latest one is answered. Both classes hand their callbacks a weak
 * pointer, which expires when the object is destroyed.
 */
#include "platform/map/MapTiles.h"

#include "platform/mail/SmtpClient.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Tiles kept in memory; past it the store starts again.
constexpr int TileStoreLimit = 1024;
// An answer is read in pieces of this size at most.
constexpr qint64 ReadPiece = 64 << 10;
constexpr int TransferTimeOutMs = 20000;

// The world's width doubles with each zoom level: 256 pixels at zoom 0, 1024 at zoom 2.
double worldSize(int zoom) { return double(MapTileSize) * std::ldexp(1.0, zoom); }

bool readNumber(const QString& text, double& value) {
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value);
}

// Packs the zoom from bit 48, x from bit 24 and y from bit 0. The fields stay apart only while x
// and y are within 0 to 2^24 - 1, which Tile ensures by wrapping x and checking y first; at zoom
// 19 the largest is 524287.
quint64 tileKey(int z, int x, int y) { return (quint64(z) << 48) | (quint64(uint32_t(x)) << 24) | quint64(uint32_t(y)); }

QString fillTile(QString pattern, int z, int x, int y) {
  return pattern.replace(QLatin1String("{z}"), QString::number(z))
      .replace(QLatin1String("{x}"), QString::number(x))
      .replace(QLatin1String("{y}"), QString::number(y));
}

// Returns None so that a caller can set the kind and the reason in one statement. The reason may
// be null.
TMapTileSource::TKind refuse(QString* reason, const char* why) {
  if (reason)
    *reason = QString::fromLatin1(why);
  return TMapTileSource::TKind::None;
}

}  // namespace

QPointF GeoToWorld(const TGeoPoint& p, int zoom) {
  const double size = worldSize(zoom);
  // At a pole the sine is 1 or -1 and the logarithm below has no finite value, so latitude is cut
  // to the edge of the map first.
  const double lat = std::clamp(p.Lat, -MapMaxLat, MapMaxLat);
  const double s = std::sin(lat * Pi / 180);
  const double x = (p.Lon + 180) / 360 * size;
  // On the equator s is 0 and the logarithm too, which gives half the size; northern points get a
  // smaller y.
  const double y = (0.5 - std::log((1 + s) / (1 - s)) / (4 * Pi)) * size;
  return {x, y};
}

TGeoPoint WorldToGeo(const QPointF& pixel, int zoom) {
  const double size = worldSize(zoom);
  double lon = pixel.x() / size * 360 - 180;
  // Round the world, east and west.
  lon = std::fmod(lon + 180, 360);
  if (lon < 0)
    lon += 360;
  lon -= 180;
  const double n = Pi - 2 * Pi * std::clamp(pixel.y(), 0.0, size) / size;
  return {std::atan(std::sinh(n)) * 180 / Pi, lon};
}

QString GeoPointText(const TGeoPoint& p) {
  return QString::number(p.Lat, 'f', 6) + QStringLiteral(", ") + QString::number(p.Lon, 'f', 6);
}

bool ParseGeoPoint(const QString& text, TGeoPoint& p) {
  // Splits at the first comma; a second one stays in the right half, which then isn't a number.
  const int comma = text.indexOf(QLatin1Char(','));
  if (comma < 0)
    return false;
  double lat = 0, lon = 0;
  if (!readNumber(text.left(comma), lat) || !readNumber(text.mid(comma + 1), lon))
    return false;
  if (lat < -90 || lat > 90 || lon < -180 || lon > 180)
    return false;
  // Written only after both numbers have passed, so a failed parse leaves the caller's point as it
  // was.
  p = {lat, lon};
  return true;
}

bool IsAllowedMapUrl(const QUrl& url) {
  // A user name or password inside the URL is refused too, so a setting can't carry credentials
  // into the requests.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
    return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && IsLoopbackHost(url.host()));
}

// ---- tile source

TMapTileSource TMapTileSource::Parse(const QString& text, QString* reason) {
  TMapTileSource s;
  const QString t = text.trimmed();
  if (t.isEmpty()) {
    s.kind_ = refuse(reason, "no tile source set");
    return s;
  }
  if (t.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) || QDir::isAbsolutePath(t)) {
    const QString dir = t.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(t).toLocalFile() : t;
    // A file: URL can hold a relative or an empty path, so the result is tested again after the
    // conversion.
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir)) {
      s.kind_ = refuse(reason, "a tile folder must be an absolute path");
      return s;
    }
    s.kind_ = TKind::Folder;
    s.pattern_ = QDir::cleanPath(dir);
    return s;
  }
  for (const char* part : {"{z}", "{x}", "{y}"})
    if (!t.contains(QLatin1String(part))) {
      s.kind_ = refuse(reason, "a tile URL needs {z}, {x} and {y}");
      return s;
    }
  // Tested with zeros filled in, because braces aren't legal in a strictly parsed URL. A
  // placeholder may also sit in the host name, and MapGet repeats the test on each finished URL.
  if (!IsAllowedMapUrl(QUrl(fillTile(t, 0, 0, 0), QUrl::StrictMode))) {
    s.kind_ = refuse(reason, "a tile URL must be https (http only to a loopback host)");
    return s;
  }
  s.kind_ = TKind::Remote;
  s.pattern_ = t;
  return s;
}

QUrl TMapTileSource::UrlOf(int z, int x, int y) const {
  return kind_ == TKind::Remote ? QUrl(fillTile(pattern_, z, x, y), QUrl::StrictMode) : QUrl();
}

QString TMapTileSource::PathOf(int z, int x, int y) const {
  return kind_ == TKind::Folder ? QStringLiteral("%1/%2/%3/%4.png").arg(pattern_).arg(z).arg(x).arg(y) : QString();
}

// ---- search service

TMapSearchService TMapSearchService::Parse(const QString& text, QString* reason) {
  TMapSearchService s;
  const QString t = text.trimmed();
  const char* why = nullptr;
  if (t.isEmpty())
    why = "no search service set";
  else if (!t.contains(QLatin1String("{q}")))
    why = "a search URL needs {q}";
  else if (!IsAllowedMapUrl(QUrl(QString(t).replace(QLatin1String("{q}"), QLatin1String("x")), QUrl::StrictMode)))
    why = "a search URL must be https (http only to a loopback host)";
  // The first rule broken gives the reason. The returned service keeps an empty pattern, which is
  // what IsValid looks at.
  if (why) {
    if (reason)
      *reason = QString::fromLatin1(why);
    return s;
  }
  s.pattern_ = t;
  return s;
}

QUrl TMapSearchService::UrlFor(const QString& text) const {
  if (!IsValid())
    return QUrl();
  QString s = pattern_;
  // Percent-encoding also covers characters with a meaning in URLs, so the text stays one value:
  // "a&b" goes out as "a%26b" and can't start another parameter.
  return QUrl(s.replace(QLatin1String("{q}"), QString::fromLatin1(QUrl::toPercentEncoding(text.trimmed()))),
              QUrl::StrictMode);
}

bool ParseMapSearchAnswer(const QByteArray& json, TGeoPoint& p) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty())
    return false;
  // If the first element isn't an object, this is an empty one, and the lookup of "lat" below
  // fails.
  const QJsonObject first = doc.array().first().toObject();
  auto number = [&](const char* name, double& v) {
    const QJsonValue j = first.value(QLatin1String(name));
    if (j.isDouble()) {
      v = j.toDouble();
      return true;
    }
    return j.isString() && readNumber(j.toString(), v);
  };
  double lat = 0, lon = 0;
  if (!number("lat", lat) || !number("lon", lon) || lat < -90 || lat > 90 || lon < -180 || lon > 180)
    return false;
  p = {lat, lon};
  return true;
}

// ---- fetching

void MapGet(QNetworkAccessManager& net, const QUrl& url, qint64 limit,
            std::function<void(bool ok, const QByteArray& body)> done) {
  if (!IsAllowedMapUrl(url)) {
    // A refusal is reported from the event loop, as a network answer would be, so done doesn't run
    // before MapGet has returned. With net as context, the call is dropped if net is destroyed
    // first.
    QTimer::singleShot(0, &net, [done] { done(false, QByteArray()); });
    return;
  }
  QNetworkRequest req(url);
  // A redirect then ends as an ordinary answer with a 3xx status, which the status check below
  // turns into a failure. Following it could lead to a URL that IsAllowedMapUrl never saw.
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("VivUR"));
  req.setTransferTimeout(TransferTimeOutMs);
  QNetworkReply* reply = net.get(req);
  // Bounds what the reply buffers unread, so a large body can't pile up in memory before take has
  // counted it.
  reply->setReadBufferSize(ReadPiece);
  auto body = std::make_shared<QByteArray>();
  auto over = std::make_shared<bool>(false);
  // Reads up to one byte more than the limit, so that an overlong body can be told from one that
  // fits exactly: with a limit of 1048576, reaching 1048577 bytes ends it. A declared length over
  // the limit ends it with the first piece.
  auto take = [reply, body, over, limit] {
    if (*over)
      return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    *body += reply->read(limit + 1 - body->size());
    if (body->size() > limit || (length.isValid() && length.toLongLong() > limit)) {
      *over = true;
      // The flag is already set here because abort() emits finished, whose handler must see it and
      // report a failure.
      body->clear();
      reply->abort();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, over, take, done] {
    reply->deleteLater();
    // Picks up bytes not yet read. This can still exceed the limit, so ok is worked out
    // afterwards.
    if (reply->error() == QNetworkReply::NoError)
      take();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !*over && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    done(ok, ok ? *body : QByteArray());
  });
}

// ---- tiles

struct TMapTileModel::Impl {
  QNetworkAccessManager Net;
  QHash<quint64, QImage> Store;
  // Holds failed and pending keys as well as loaded ones, so a tile that failed isn't asked for
  // again on each repaint.
  QSet<quint64> Asked;
  // Dropped first on destruction: answers still on their way find it gone.
  std::shared_ptr<int> Alive = std::make_shared<int>(0);
};

TMapTileModel::TMapTileModel(TMapTileSource source) : source_(std::move(source)), d_(std::make_unique<Impl>()) {}

// Done before the members are destroyed: should taking down Net finish a reply, its callback finds
// the pointer expired and leaves the model alone.
TMapTileModel::~TMapTileModel() { d_->Alive.reset(); }

bool TMapTileModel::Unavailable() const {
  return !source_.IsValid() || (loaded_ == 0 && failed_ > 0 && pending_ == 0);
}

QImage TMapTileModel::Tile(int z, int x, int y) {
  if (!source_.IsValid() || z < 0 || z > MapMaxZoom)
    return QImage();
  const int n = 1 << z;
  if (y < 0 || y >= n)
    return QImage();
  // The second modulo makes negative columns positive: at zoom 2, x = -1 gives -1, then 3, the
  // easternmost of the four.
  x = ((x % n) + n) % n;
  const quint64 key = tileKey(z, x, y);
  if (auto it = d_->Store.constFind(key); it != d_->Store.constEnd())
    return *it;
  if (d_->Asked.contains(key))
    return QImage();
  if (d_->Asked.size() >= TileStoreLimit) {
    // Both are emptied together. A key left in Asked without its image would answer null from then
    // on.
    d_->Asked.clear();
    d_->Store.clear();
  }
  d_->Asked.insert(key);
  if (source_.Kind() == TMapTileSource::TKind::Folder) {
    QFile f(source_.PathOf(z, x, y));
    QImage image;
    // A missing file fails to open and leaves the image null, which counts as a failed tile.
    // Folder tiles are settled within this call and don't trigger OnChange.
    if (f.size() <= MapTileByteLimit && f.open(QIODevice::ReadOnly))
      image = QImage::fromData(f.read(MapTileByteLimit));
    if (image.isNull()) {
      ++failed_;
      return QImage();
    }
    ++loaded_;
    d_->Store.insert(key, image);
    return image;
  }
  ++pending_;
  std::weak_ptr<int> alive = d_->Alive;
  MapGet(d_->Net, source_.UrlOf(z, x, y), MapTileByteLimit, [this, alive, key](bool ok, const QByteArray& body) {
    // Must come before any use of this, which may be gone by now.
    if (alive.expired())
      return;
    arrived(key, ok ? QImage::fromData(body) : QImage());
  });
  return QImage();
}

void TMapTileModel::arrived(quint64 key, const QImage& image) {
  --pending_;
  if (image.isNull()) {
    ++failed_;
  } else {
    ++loaded_;
    d_->Store.insert(key, image);
  }
  // Called last, when counters and store are settled, because the receiver is likely to ask for
  // tiles again.
  if (OnChange)
    OnChange();
}

// ---- search

TMapSearch::TMapSearch(TMapSearchService service)
    : service_(std::move(service)), net_(std::make_unique<QNetworkAccessManager>()),
      generation_(std::make_shared<int>(0)) {}

TMapSearch::~TMapSearch() { generation_.reset(); }

void TMapSearch::Start(const QString& text, std::function<void(bool found, TGeoPoint p)> done) {
  const int mine = ++*generation_;
  busy_ = true;
  std::weak_ptr<int> generation = generation_;
  auto answer = [this, generation, mine, done](bool ok, const QByteArray& body) {
    // After a second Start the counter is 2, so the answer of the first, with mine = 1, returns
    // here: its done is never called, and busy_ stays true for the newer search.
    auto g = generation.lock();
    if (!g || *g != mine)
      return;
    // Lowered before done runs, so that a Start from inside done keeps its own busy_ state.
    busy_ = false;
    TGeoPoint p;
    const bool found = ok && ParseMapSearchAnswer(body, p);
    done(found, p);
  };
  if (!service_.IsValid() || text.trimmed().isEmpty()) {
    QTimer::singleShot(0, net_.get(), [answer] { answer(false, QByteArray()); });
    return;
  }
  MapGet(*net_, service_.UrlFor(text), MapSearchByteLimit, answer);
}
