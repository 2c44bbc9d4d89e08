/*
 * Checks the map's geometry, text parsing, HTTP fetching and tile loading without creating a
 * control. The network tests talk to a loopback HttpService living in the same thread, so nothing
 * arrives until WaitFor runs the event loop, and the heads it keeps show what was or was not sent.
 * The tile tests write small tiles to a temporary folder and recognise each by its colour.
 */
#include "platform/map/MapTiles.h"
#include "platform/map/MapView.h"
#include "platform/map/tests/MapTestKit.h"
#include "platform/testkit/TestEnv.h"

#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using namespace maptest;

QString t(const char* s) { return QString::fromUtf8(s); }

TEST(MapTiles, MercatorPlaces) {
  // Known places on the world image; each comes back to its point.
  const struct {
    TGeoPoint p;
    int zoom;
    // Pixels in a world image 256 * 2^zoom wide, with y growing southwards. At zoom 2 the image is
    // 1024 wide, so its north-east corner is (1024, 0); at zoom 3 it is 2048, so longitude 0 on
    // the south edge is (1024, 2048).
    double x, y;
  } cases[] = {
      {{0, 0}, 0, 128, 128},
      {{0, -180}, 1, 0, 256},
      {{MapMaxLat, 180}, 2, 1024, 0},
      {{-MapMaxLat, 0}, 3, 1024, 2048},
      {{35.699758, 51.338033}, 16, 42113.80369635556 * 256, 25802.483927375906 * 256},
  };
  for (const auto& c : cases) {
    const QPointF w = GeoToWorld(c.p, c.zoom);
    EXPECT_NEAR(w.x(), c.x, 1e-3) << c.p.Lat << ", " << c.p.Lon;
    EXPECT_NEAR(w.y(), c.y, 1e-3) << c.p.Lat << ", " << c.p.Lon;
    const TGeoPoint back = WorldToGeo(w, c.zoom);
    EXPECT_NEAR(back.Lat, c.p.Lat, 1e-9);
    // -180 and 180 are one meridian, so longitudes are compared modulo 360: -180 + 540 = 360 and
    // 180 + 540 = 720 both leave 0.
    EXPECT_NEAR(std::fmod(back.Lon + 540, 360), std::fmod(c.p.Lon + 540, 360), 1e-9);
  }
  // Past the edge of Web Mercator the latitude stops at its limit.
  EXPECT_NEAR(GeoToWorld({89.9, 0}, 0).y(), 0, 1e-9);
}

TEST(MapTiles, PointText) {
  EXPECT_EQ(GeoPointText({35.699758, 51.338033}), QStringLiteral("35.699758, 51.338033"));
  EXPECT_EQ(GeoPointText({-0.5, -120.25}), QStringLiteral("-0.500000, -120.250000"));
  const struct {
    const char* text;
    bool ok;
    double lat, lon;
  } cases[] = {
      {"35.7, 51.4", true, 35.7, 51.4}, {" -90 ,180 ", true, -90, 180}, {"91, 10", false, 0, 0},
      {"10, 181", false, 0, 0},         {"35.7", false, 0, 0},          {"a, b", false, 0, 0},
      {"", false, 0, 0},                {"nan, 1", false, 0, 0},        {"1e1, 2", true, 10, 2},
  };
  for (const auto& c : cases) {
    // Starts at a value no accepted row expects, so a parse that reports success without writing
    // the point is caught.
    TGeoPoint p{1, 1};
    EXPECT_EQ(ParseGeoPoint(QString::fromLatin1(c.text), p), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(p.Lat, c.lat) << c.text;
      EXPECT_DOUBLE_EQ(p.Lon, c.lon) << c.text;
    }
  }
}

TEST(MapTiles, SourcesAndServicesTakeHttpsOrLoopbackOnly) {
  using K = TMapTileSource::TKind;
  const struct {
    // A remote template needs {z}, {x} and {y}, in the path or in the query, and is refused when
    // it carries a user name and password. Folders are given by an absolute path or a file URL, so
    // the relative "tiles" yields no source.
    const char* text;
    K kind;
  } sources[] = {
      {"", K::None},
      {"https://tiles.example/{z}/{x}/{y}.png", K::Remote},
      {"https://tiles.example/t?z={z}&x={x}&y={y}", K::Remote},
      {"http://127.0.0.1:8080/{z}/{x}/{y}.png", K::Remote},
      {"http://localhost/{z}/{x}/{y}.png", K::Remote},
      {"http://tiles.example/{z}/{x}/{y}.png", K::None},
      {"ftp://tiles.example/{z}/{x}/{y}.png", K::None},
      {"https://user:pw@tiles.example/{z}/{x}/{y}.png", K::None},
      {"https://tiles.example/{z}/{x}.png", K::None},
      {"/srv/tiles", K::Folder},
      {"file:///srv/tiles", K::Folder},
      {"tiles", K::None},
  };
  for (const auto& c : sources) {
    QString reason;
    const TMapTileSource s = TMapTileSource::Parse(QString::fromLatin1(c.text), &reason);
    EXPECT_EQ(s.Kind(), c.kind) << c.text;
    // A reason is due exactly when the text yields no source, the empty text included.
    EXPECT_EQ(reason.isEmpty(), c.kind != K::None) << c.text;
  }
  EXPECT_EQ(TMapTileSource::Parse(QStringLiteral("https://a.example/{z}/{x}/{y}.png")).UrlOf(16, 42113, 25802),
            QUrl(QStringLiteral("https://a.example/16/42113/25802.png")));
  // The slash that ends the folder must not be doubled in the tile's path.
  EXPECT_EQ(TMapTileSource::Parse(QStringLiteral("file:///srv/tiles/")).PathOf(3, 4, 5),
            QStringLiteral("/srv/tiles/3/4/5.png"));

  const struct {
    const char* text;
    bool ok;
  } services[] = {
      {"https://geo.example/search?format=json&q={q}", true},
      {"http://127.0.0.1:9/search?q={q}", true},
      {"http://geo.example/search?q={q}", false},
      {"https://geo.example/search", false},
      {"", false},
  };
  for (const auto& c : services)
    EXPECT_EQ(TMapSearchService::Parse(QString::fromLatin1(c.text)).IsValid(), c.ok) << c.text;

  // The typed text cannot add parameters or leave the query.
  const QUrl url =
      TMapSearchService::Parse(QStringLiteral("https://geo.example/search?format=json&q={q}")).UrlFor(t(" a&b=c #x تهران "));
  EXPECT_EQ(url.host(), QStringLiteral("geo.example"));
  EXPECT_TRUE(url.fragment().isEmpty());
  const QUrlQuery q(url);
  // Two items, format and q: a bare & would have made b=c a third, and a bare # would have turned
  // the rest into a fragment. The blanks at both ends are trimmed away.
  EXPECT_EQ(q.queryItems().size(), 2);
  EXPECT_EQ(q.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), t("a&b=c #x تهران"));
}

TEST(MapTiles, SearchAnswers) {
  const struct {
    // Coordinates may be JSON strings or numbers, and the first entry wins. A bare object instead
    // of an array counts as not found, as do a latitude past 90, text that is no number and a
    // missing field.
    const char* json;
    bool found;
    double lat, lon;
  } cases[] = {
      {R"([{"lat":"35.6892","lon":"51.3890","display_name":"x"},{"lat":"1","lon":"2"}])", true, 35.6892, 51.389},
      {R"([{"lat":29.6,"lon":52.5}])", true, 29.6, 52.5},
      {"[]", false, 0, 0},
      {R"({"lat":1,"lon":2})", false, 0, 0},
      {R"([{"lat":"95","lon":"2"}])", false, 0, 0},
      {R"([{"lat":"x","lon":"2"}])", false, 0, 0},
      {R"([{"lon":"2"}])", false, 0, 0},
      {"<html>", false, 0, 0},
  };
  for (const auto& c : cases) {
    TGeoPoint p;
    EXPECT_EQ(ParseMapSearchAnswer(QByteArray(c.json), p), c.found) << c.json;
    if (c.found) {
      EXPECT_DOUBLE_EQ(p.Lat, c.lat);
      EXPECT_DOUBLE_EQ(p.Lon, c.lon);
    }
  }
}

// One GET through the layer; its outcome.
struct Got {
  bool done = false, ok = false;
  QByteArray body;
};
// Turns the callback into a return value: the lambda fills g by reference while WaitFor runs the
// event loop, which also lets the service answer.
Got get(QNetworkAccessManager& net, const QString& url, qint64 limit = MapSearchByteLimit) {
  Got g;
  MapGet(net, QUrl(url), limit, [&](bool ok, const QByteArray& body) {
    g.done = true;
    g.ok = ok;
    g.body = body;
  });
  EXPECT_TRUE(WaitFor([&] { return g.done; }));
  return g;
}

TEST(MapTiles, FetchingSendsNoCookieFollowsNoRedirectAndStopsAtTheLimit) {
  HttpService svc;
  QNetworkAccessManager net;
  svc.Respond = [&](const QByteArray& head) {
    if (head.startsWith("GET /cookie"))
      return HttpService::Reply("[1]", "200 OK", "Set-Cookie: session=secret; Path=/\r\n");
    // Points at /cookie, which answers with success: following the redirect would make ok true and
    // leave one more head in the service's list.
    if (head.startsWith("GET /moved"))
      return HttpService::Reply("", "302 Found", "Location: /cookie\r\n");
    if (head.startsWith("GET /big"))
      return HttpService::Reply(QByteArray(5000, 'x'));
    if (head.startsWith("GET /missing"))
      return HttpService::Reply("", "404 Not Found");
    return HttpService::Reply("[2]");
  };
  Got g = get(net, svc.Url("/cookie"));
  EXPECT_TRUE(g.ok);
  EXPECT_EQ(g.body, QByteArray("[1]"));
  // Uses another path because the check below looks for "cookie" in the whole head, where /cookie
  // itself would match.
  g = get(net, svc.Url("/again"));
  EXPECT_TRUE(g.ok);
  ASSERT_EQ(svc.Heads.size(), 2);
  EXPECT_FALSE(svc.Heads[1].toLower().contains("cookie")) << svc.Heads[1].toStdString();
  EXPECT_FALSE(svc.Heads[1].toLower().contains("referer"));

  EXPECT_FALSE(get(net, svc.Url("/moved")).ok);
  EXPECT_EQ(svc.Heads.size(), 3);  // the redirect was not followed
  EXPECT_FALSE(get(net, svc.Url("/missing")).ok);
  // The body has 5000 bytes, so it fails at a limit of 4096 and passes at 8192.
  EXPECT_FALSE(get(net, svc.Url("/big"), 4096).ok);
  EXPECT_TRUE(get(net, svc.Url("/big"), 8192).ok);

  // A plain http address that is not loopback is refused before connecting.
  const int before = svc.Heads.size();
  EXPECT_FALSE(get(net, QStringLiteral("http://192.0.2.1:%1/x").arg(svc.Port())).ok);
  EXPECT_EQ(svc.Heads.size(), before);
}

TEST(MapTiles, SearchTakesTheFirstPlace) {
  HttpService svc;
  svc.Respond = [](const QByteArray& head) {
    return head.contains("q=nowhere") ? HttpService::Reply("[]")
                                      : HttpService::Reply(R"([{"lat":"29.61","lon":"52.53"}])");
  };
  TMapSearch search(TMapSearchService::Parse(svc.Url("/search?format=json&q={q}")));
  bool done = false, found = false;
  TGeoPoint p;
  // Clears done before each search, so that the wait is for this answer and not ended by the one
  // before. A search that sends no request must still call back, or the wait runs out.
  auto run = [&](const QString& text) {
    done = false;
    search.Start(text, [&](bool f, TGeoPoint at) {
      done = true;
      found = f;
      p = at;
    });
    EXPECT_TRUE(WaitFor([&] { return done; }));
  };
  run(t("شیراز"));
  EXPECT_TRUE(found);
  EXPECT_DOUBLE_EQ(p.Lat, 29.61);
  EXPECT_DOUBLE_EQ(p.Lon, 52.53);
  // Only the encoded text went out.
  EXPECT_TRUE(svc.Heads.last().startsWith("GET /search?format=json&q=%D8%B4%DB%8C%D8%B1%D8%A7%D8%B2 HTTP/1.1"))
      << svc.Heads.last().toStdString();
  run(QStringLiteral("nowhere"));
  EXPECT_FALSE(found);
  // Nothing to search for: no request at all.
  const int before = svc.Heads.size();
  run(QStringLiteral("  "));
  EXPECT_FALSE(found);
  EXPECT_EQ(svc.Heads.size(), before);
}

TEST(MapTiles, FolderTilesAndTheUnavailableSource) {
  const QString dir = testkit::tempDir() + QStringLiteral("/tiles");
  WriteTiles(dir, 3, 2, 3, 1, 2);
  TMapTileModel model(TMapTileSource::Parse(dir));
  const QImage tile = model.Tile(3, 2, 1);
  ASSERT_FALSE(tile.isNull());
  EXPECT_EQ(tile.pixelColor(100, 100), TileColor(2, 1));
  // x wraps round the world; y off the world has no tile and asks nothing.
  EXPECT_EQ(model.Tile(3, 2 + 8, 1).pixelColor(100, 100), TileColor(2, 1));
  EXPECT_TRUE(model.Tile(3, 2, 9).isNull());
  // Zoom 3 has 8 columns and rows: column 10 wrapped to 2, the tile already loaded, so the count
  // stays 1, and row 9 added nothing.
  EXPECT_EQ(model.Loaded(), 1);
  // On the world but not in the folder, so it counts as failed; the one tile that did load keeps
  // the source available.
  EXPECT_TRUE(model.Tile(3, 0, 0).isNull());
  EXPECT_EQ(model.Failed(), 1);
  EXPECT_FALSE(model.Unavailable());

  // A missing folder shows only on asking: the model counts as available until its first tile
  // fails, which happens within the call to Tile.
  TMapTileModel gone(TMapTileSource::Parse(dir + QStringLiteral("/none")));
  EXPECT_FALSE(gone.Unavailable());
  EXPECT_TRUE(gone.Tile(3, 2, 1).isNull());
  EXPECT_TRUE(gone.Unavailable());
  EXPECT_TRUE(TMapTileModel(TMapTileSource()).Unavailable());

  // A remote source nobody answers: unavailable once the asks have failed.
  TMapTileModel offline(TMapTileSource::Parse(QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(testkit::freePort())));
  EXPECT_TRUE(offline.Tile(3, 2, 1).isNull());
  EXPECT_EQ(offline.Pending(), 1);
  EXPECT_FALSE(offline.Unavailable());
  EXPECT_TRUE(WaitFor([&] { return offline.Pending() == 0; }));
  EXPECT_TRUE(offline.Unavailable());
}

TEST(MapTiles, RemoteTilesArrive) {
  const QString dir = testkit::tempDir() + QStringLiteral("/remote");
  WriteTiles(dir, 2, 1, 1, 1, 1);
  HttpService svc;
  svc.Respond = [&](const QByteArray& head) {
    // The second word of the request line: "GET /2/1/1.png HTTP/1.1" gives /2/1/1.png, which is
    // also the tile's place under dir.
    const QByteArray path = head.split(' ').value(1);
    QFile f(dir + QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
      return HttpService::Reply("", "404 Not Found");
    return HttpService::Reply(f.readAll());
  };
  TMapTileModel model(TMapTileSource::Parse(svc.Url("/{z}/{x}/{y}.png")));
  int changes = 0;
  model.OnChange = [&] { ++changes; };
  EXPECT_TRUE(model.Tile(2, 1, 1).isNull());
  ASSERT_TRUE(WaitFor([&] { return model.Pending() == 0; }));
  EXPECT_EQ(changes, 1);
  // OnChange brings no image with it; the tile that arrived is had by asking for it again.
  EXPECT_EQ(model.Tile(2, 1, 1).pixelColor(50, 50), TileColor(1, 1));
  EXPECT_TRUE(svc.Heads.first().startsWith("GET /2/1/1.png HTTP/1.1"));
}

}  // namespace
