// The map layer's model: points on the Web Mercator plane, the text form of
// a point, where tiles come from, and the fetching of tiles and address
// searches. It stands in for the web map that the Windows design loaded
// into a browser: no script is loaded and nothing is run, the layer only
// reads images and one JSON answer.
//
//   TMapTileSource src = TMapTileSource::Parse("https://tiles.example/{z}/{x}/{y}.png");
//   TMapTileModel tiles(src);
//   tiles.OnChange = [&] { view->update(); };
//   QImage img = tiles.Tile(16, x, y);       // null until it has arrived
//
//   TMapSearch search(TMapSearchService::Parse("https://geo.example/search?format=json&q={q}"));
//   search.Start(text, [](bool found, TGeoPoint p) { ... });
//
// What goes out: a tile source and a search service are settings of the
// deployment; no key is built in. Remote ones must be https (plain http is
// taken for a loopback host only, as everywhere in this system), a tile
// source may also be a local folder. Only the tile's three numbers and the
// URL-encoded search text are put into the requests; no cookie is sent or
// kept, redirects are not followed, and every answer is read up to a size
// limit, over which it is dropped.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

struct TGeoPoint {
  double Lat = 0;
  double Lon = 0;
  bool operator==(const TGeoPoint&) const = default;
};

inline constexpr int MapTileSize = 256;
inline constexpr int MapMinZoom = 2;
inline constexpr int MapMaxZoom = 19;
// Web Mercator stops short of the poles.
inline constexpr double MapMaxLat = 85.0511287798066;
// Answers larger than these are dropped.
inline constexpr qint64 MapTileByteLimit = 1 << 20;
inline constexpr qint64 MapSearchByteLimit = 256 << 10;

// The point's place in pixels on the world image of that zoom (256 × 2^zoom
// pixels square, the north-west corner at 0, 0), and back.
QPointF GeoToWorld(const TGeoPoint& p, int zoom);
TGeoPoint WorldToGeo(const QPointF& pixel, int zoom);

// The text form of a point: latitude, a comma, a blank and longitude, six
// decimals ("35.699758, 51.338033").
QString GeoPointText(const TGeoPoint& p);
// Two decimal numbers separated by a comma (blanks allowed), latitude from
// -90 to 90, longitude from -180 to 180; false otherwise.
bool ParseGeoPoint(const QString& text, TGeoPoint& p);

// True for an https URL, or an http one whose host is a loopback address.
bool IsAllowedMapUrl(const QUrl& url);

// Where the tiles come from: the setting's text is an URL pattern holding
// {z}, {x} and {y} ("https://tiles.example/{z}/{x}/{y}.png"), or a local
// folder (a path or a file: URL) holding <z>/<x>/<y>.png.
class TMapTileSource {
 public:
  enum class TKind { None, Remote, Folder };
  // An empty or refused text gives a source of kind None; the reason, when
  // asked, says why it was refused.
  static TMapTileSource Parse(const QString& text, QString* reason = nullptr);
  TKind Kind() const { return kind_; }
  bool IsValid() const { return kind_ != TKind::None; }
  QUrl UrlOf(int z, int x, int y) const;
  QString PathOf(int z, int x, int y) const;

 private:
  TKind kind_ = TKind::None;
  QString pattern_;
};

// The address search: an URL pattern holding {q}, where the URL-encoded
// text goes ("https://geo.example/search?format=json&limit=1&q={q}"). The
// answer is a JSON array of places, the first one taken; a place carries
// "lat" and "lon" as numbers or as number texts.
class TMapSearchService {
 public:
  static TMapSearchService Parse(const QString& text, QString* reason = nullptr);
  bool IsValid() const { return !pattern_.isEmpty(); }
  QUrl UrlFor(const QString& text) const;

 private:
  QString pattern_;
};

// The first place of a search answer; false when there is none or the
// answer is not of the form above.
bool ParseMapSearchAnswer(const QByteArray& json, TGeoPoint& p);

// GET of one URL with the layer's rules (no cookies, no redirects, the size
// limit): done gets the body, or ok false on any failure.
void MapGet(QNetworkAccessManager& net, const QUrl& url, qint64 limit,
            std::function<void(bool ok, const QByteArray& body)> done);

// The tiles of one source, kept in memory once read. Remote tiles arrive
// later (the event loop must run); OnChange then tells that a tile arrived
// or failed.
class TMapTileModel {
 public:
  explicit TMapTileModel(TMapTileSource source);
  ~TMapTileModel();
  TMapTileModel(const TMapTileModel&) = delete;
  TMapTileModel& operator=(const TMapTileModel&) = delete;

  const TMapTileSource& Source() const { return source_; }
  // The tile when at hand; otherwise it is asked for once and a null image
  // is answered. x wraps round the world; a y outside it has no tile.
  QImage Tile(int z, int x, int y);
  // No tile could be had so far and none is on its way: a source that is
  // not reachable (or not set).
  bool Unavailable() const;
  int Loaded() const { return loaded_; }
  int Failed() const { return failed_; }
  int Pending() const { return pending_; }

  std::function<void()> OnChange;

 private:
  struct Impl;
  void arrived(quint64 key, const QImage& image);
  TMapTileSource source_;
  std::unique_ptr<Impl> d_;
  int loaded_ = 0, failed_ = 0, pending_ = 0;
};

// One address search at a time: a new one drops the answer of the one
// before it.
class TMapSearch {
 public:
  explicit TMapSearch(TMapSearchService service);
  ~TMapSearch();
  TMapSearch(const TMapSearch&) = delete;
  TMapSearch& operator=(const TMapSearch&) = delete;

  const TMapSearchService& Service() const { return service_; }
  // done runs later, on the event loop, with the first place found.
  void Start(const QString& text, std::function<void(bool found, TGeoPoint p)> done);
  bool Busy() const { return busy_; }

 private:
  TMapSearchService service_;
  std::unique_ptr<QNetworkAccessManager> net_;
  std::shared_ptr<int> generation_;
  bool busy_ = false;
};
