/*
 * Turns a chart into indented JSON and back. Saving nests small objects built by the helper
 * functions; loading sends each value through one Reader, whose accessors look up a key, check
 * type and range, and use a default when the key is absent. Bad input throws by way of refuse(),
 * and since loading fills a local chart that is returned only at the end, a caller gets a complete
 * chart or an exception. The file functions wrap the byte functions and add the reading and
 * writing of the file. Several enums are stored through tables of names whose order must match the
 * enum.
 */
#include "platform/chart/ChartFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

namespace {

// Loading compares both the format name and the version for equality, so changing either one makes
// every file saved before the change unreadable.
constexpr char kFormat[] = "VivUR chart";
constexpr int kVersion = 1;
// Saving and loading both walk this table by index, so entry i must name the text kept in
// Texts[i]. Reordering it would silently swap titles in files already saved.
const char* const kTextKeys[ChartTextPartCount] = {"title",    "subTitle",      "foot",
                                                   "subFoot",  "leftAxisTitle", "bottomAxisTitle"};

// Being noreturn, it lets the accessors carry on after a failed check as if the value were good,
// and lets choice() end without a return statement.
[[noreturn]] void refuse(const QString& what) {
  throw EChartFileError(QStringLiteral("فايل نمودار معتبر نيست: %1").arg(what));
}

// ---- writing

QString colorText(const QColor& c) { return c.isValid() ? c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) : QString(); }

// The same three words stand in the aligns table of Reader::chartText; a word changed in one place
// only would make saved files fail to load.
QString alignText(TTextAlign a) {
  return a == TTextAlign::Right ? QStringLiteral("right") : a == TTextAlign::Left ? QStringLiteral("left") : QStringLiteral("center");
}

// Saving indexes this table with int(lg.Pos) and choice() casts the position found back to the
// enum, so the order has to follow the declaration of TLegendPos.
const char* const kCfLegendPos[] = {"right", "left", "top", "bottom"};

QJsonObject fontJson(const TChartFont& f) {
  return {{"family", f.Family}, {"size", f.PointSize}, {"bold", f.Bold}, {"italic", f.Italic}, {"color", colorText(f.Color)}};
}

QJsonObject textJson(const TChartText& t) {
  return {{"lines", QJsonArray::fromStringList(t.Lines)},
          {"visible", t.Visible},
          {"align", alignText(t.Align)},
          {"customPos", t.CustomPos},
          {"left", t.Left},
          {"top", t.Top},
          {"transparent", t.Transparent},
          {"color", colorText(t.Color)},
          {"font", fontJson(t.Font)}};
}

// The kind is stored by name but marksStyle as a bare number, so renumbering TMarksStyle would
// change the meaning of saved files while renumbering the kinds would not.
QJsonObject seriesJson(const TChartSeries& s) {
  QJsonArray points;
  for (const TChartPoint& p : s.Points) {
    QJsonObject o{{"label", p.Label}, {"value", p.Value}};
    // A point without a colour of its own gets no key at all. The reader then gives it an invalid
    // QColor, and drawing falls back to the palette or the series colour.
    if (p.Color.isValid())
      o.insert(QStringLiteral("color"), colorText(p.Color));
    points.append(o);
  }
  return {{"kind", SeriesKindName(s.Kind)},
          {"name", s.Name},
          {"title", s.Title},
          {"color", colorText(s.Color)},
          {"visible", s.Visible},
          {"colorEachPoint", s.ColorEachPoint},
          {"marksVisible", s.MarksVisible},
          {"marksStyle", int(s.MarksStyle)},
          {"valueFormat", s.ValueFormat},
          {"multiBar", s.MultiBar == TMultiBar::Side ? QStringLiteral("side") : QStringLiteral("behind")},
          {"points", points}};
}

// ---- reading: every accessor checks the type and the range

class Reader {
 public:
  explicit Reader(const TChartFileLimits& l) : limits_(l) {}

  // A missing object comes back empty, so the accessors called on it then yield their defaults and
  // the caller needs no separate test. A key that is present with another type, null included,
  // refuses the file.
  QJsonObject obj(const QJsonObject& o, const char* key) const {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
      return {};
    if (!v.isObject())
      refuse(QLatin1String(key));
    return v.toObject();
  }
  bool boolean(const QJsonObject& o, const char* key, bool def) const {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
      return def;
    if (!v.isBool())
      refuse(QLatin1String(key));
    return v.toBool();
  }
  // The range is tested on the double, before the cast, because converting a double outside the
  // range of int is undefined. With limits 0 to 700, 12.5 fails since its floor is 12, and 1e12
  // fails against hi. A missing key returns def without checking it against lo and hi.
  int integer(const QJsonObject& o, const char* key, int def, int lo, int hi) const {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
      return def;
    // A value that is not a number becomes NAN here, which the checks on the next line turn away.
    const double d = v.toDouble(NAN);
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < lo || d > hi)
      refuse(QLatin1String(key));
    return int(d);
  }
  // Has no default parameter: a point without a value reads as 0.
  double number(const QJsonObject& o, const char* key) const {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
      return 0;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
      refuse(QLatin1String(key));
    return v.toDouble();
  }
  // Text over the limit refuses the file and is not cut. The length is counted in UTF-16 units, as
  // QString does. An empty string that is present is returned as it is; def stands in only for a
  // missing key.
  QString text(const QJsonObject& o, const char* key, const QString& def = {}) const {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
      return def;
    if (!v.isString() || v.toString().size() > limits_.MaxText)
      refuse(QLatin1String(key));
    return v.toString();
  }
  // Keeps three cases apart: a missing key gives def, an empty string gives an invalid colour
  // (which is how colorText() writes one), and anything else must be a hex colour. The "-" default
  // marks the missing key, so a file that holds "-" itself also gets def.
  QColor color(const QJsonObject& o, const char* key, const QColor& def) const {
    const QString s = text(o, key, QStringLiteral("-"));
    if (s == QLatin1String("-"))
      return def;
    if (s.isEmpty())
      return QColor();
    // Only "#rrggbb" and "#aarrggbb": no colour names from outside.
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (!hex.match(s).hasMatch())
      refuse(QLatin1String(key));
    // Eight digits are read with alpha first, the order in which colorText() writes a colour that
    // is not fully opaque.
    return QColor::fromString(s);
  }
  // Returns the position of the word in names, cast to E, so the table must list the words in the
  // order of the enum, starting from the enumerator with value 0. A missing or empty string gives
  // def; an unknown word refuses the file, and case matters.
  template <class E, size_t N>
  E choice(const QJsonObject& o, const char* key, E def, const char* const (&names)[N]) const {
    const QString s = text(o, key);
    if (s.isEmpty())
      return def;
    for (size_t i = 0; i < N; ++i)
      if (s == QLatin1String(names[i]))
        return E(i);
    refuse(QLatin1String(key));
  }

  // An empty or missing object takes the whole default font; in a partly filled one each missing
  // key takes its own default.
  TChartFont font(const QJsonObject& o, const TChartFont& def) const {
    if (o.isEmpty())
      return def;
    TChartFont f;
    // A family name longer than 128 is cut, while one beyond MaxText has already been refused
    // inside text().
    f.Family = text(o, "family", def.Family).left(128);
    f.PointSize = integer(o, "size", def.PointSize, 1, 200);
    f.Bold = boolean(o, "bold", def.Bold);
    f.Italic = boolean(o, "italic", def.Italic);
    f.Color = color(o, "color", def.Color);
    return f;
  }

  TChartText chartText(const QJsonObject& o, const TChartText& def) const {
    if (o.isEmpty())
      return def;
    TChartText t = def;
    const QJsonValue lines = o.value(QLatin1String("lines"));
    // A missing key keeps the default lines, but an empty array removes them, so a title the user
    // emptied stays empty after a reload.
    if (!lines.isUndefined()) {
      if (!lines.isArray() || lines.toArray().size() > limits_.MaxLines)
        refuse(QStringLiteral("lines"));
      // The copy of def brought its lines along; without clearing them the lines of the file would
      // be added after the default ones.
      t.Lines.clear();
      for (const QJsonValue& l : lines.toArray()) {
        if (!l.isString() || l.toString().size() > limits_.MaxText)
          refuse(QStringLiteral("lines"));
        t.Lines << l.toString();
      }
    }
    // choice() casts the position to TTextAlign, so the words must stand in the order of that
    // enum.
    static const char* const aligns[] = {"right", "center", "left"};
    t.Visible = boolean(o, "visible", def.Visible);
    t.Align = choice(o, "align", def.Align, aligns);
    t.CustomPos = boolean(o, "customPos", def.CustomPos);
    t.Left = integer(o, "left", def.Left, -100000, 100000);
    t.Top = integer(o, "top", def.Top, -100000, 100000);
    t.Transparent = boolean(o, "transparent", def.Transparent);
    t.Color = color(o, "color", def.Color);
    t.Font = font(obj(o, "font"), def.Font);
    return t;
  }

  // The caller passes the same pointBudget for each series, which makes the limit one on the whole
  // chart and not on a single series.
  TChartSeries series(const QJsonObject& o, int& pointBudget) const {
    TChartSeries s;
    if (!SeriesKindFromName(text(o, "kind"), s.Kind))
      refuse(QStringLiteral("kind"));
    s.Name = text(o, "name");
    s.Title = text(o, "title");
    s.Color = color(o, "color", Qt::red);
    s.Visible = boolean(o, "visible", true);
    s.ColorEachPoint = boolean(o, "colorEachPoint", false);
    s.MarksVisible = boolean(o, "marksVisible", false);
    // LabelValue is the upper bound, so a style numbered after it would be refused until this
    // bound is moved.
    s.MarksStyle = TMarksStyle(integer(o, "marksStyle", 0, 0, int(TMarksStyle::LabelValue)));
    s.ValueFormat = text(o, "valueFormat", s.ValueFormat).left(64);
    // Position 0 becomes the first enumerator of TMultiBar and position 1 the second, so the order
    // matters here too.
    static const char* const multi[] = {"side", "behind"};
    s.MultiBar = choice(o, "multiBar", TMultiBar::Side, multi);
    const QJsonValue pts = o.value(QLatin1String("points"));
    if (pts.isUndefined())
      return s;
    if (!pts.isArray())
      refuse(QStringLiteral("points"));
    const QJsonArray arr = pts.toArray();
    // The points are charged before memory is reserved for them. With a limit of 1000000 and two
    // series of 600000 points, the first leaves 400000 and the second brings the budget to
    // -200000, which refuses the file.
    pointBudget -= int(arr.size());
    if (pointBudget < 0)
      refuse(QStringLiteral("points"));
    s.Points.reserve(size_t(arr.size()));
    for (const QJsonValue& pv : arr) {
      if (!pv.isObject())
        refuse(QStringLiteral("points"));
      const QJsonObject po = pv.toObject();
      s.Points.push_back({text(po, "label"), number(po, "value"), color(po, "color", QColor())});
    }
    return s;
  }

 private:
  // Held by reference, so a Reader must not outlive the limits it was given; LoadChartFromBytes()
  // uses both within one call.
  const TChartFileLimits& limits_;
};

}  // namespace

// Each key written here has to be read under the same name in LoadChartFromBytes(). A mismatch
// raises no error: the reader ignores keys it does not know and fills in the default, so the
// setting would be lost quietly.
QByteArray SaveChartToBytes(const TChartData& d) {
  QJsonObject texts;
  for (int i = 0; i < ChartTextPartCount; ++i)
    texts.insert(QLatin1String(kTextKeys[i]), textJson(d.Texts[i]));
  const TChartLegend& lg = d.Legend;
  const TChartView3D& v = d.View3D;
  QJsonObject chart{{"monochrome", d.Monochrome},
                    {"backColor", colorText(d.BackColor)},
                    {"valuesPerPage", d.ValuesPerPage},
                    {"axes", QJsonObject{{"leftVisible", d.LeftAxisVisible},
                                         {"bottomVisible", d.BottomAxisVisible},
                                         {"bottomLine", d.BottomAxisLine},
                                         {"depthVisible", d.DepthAxisVisible},
                                         {"depthLine", d.DepthAxisLine}}},
                    {"view3d", QJsonObject{{"enabled", v.Enabled},
                                           {"zoom", v.Zoom},
                                           {"rotation", v.Rotation},
                                           {"elevation", v.Elevation},
                                           {"perspective", v.Perspective},
                                           {"orthogonal", v.Orthogonal},
                                           {"orthoAngle", v.OrthoAngle},
                                           {"depth", v.DepthPercent},
                                           {"zoomText", v.ZoomText},
                                           {"textZoom", v.TextZoom},
                                           {"horizOffset", v.HorizOffset},
                                           {"vertOffset", v.VertOffset}}},
                    {"legend", QJsonObject{{"visible", lg.Visible},
                                           {"pos", QLatin1String(kCfLegendPos[int(lg.Pos)])},
                                           {"customPos", lg.CustomPos},
                                           {"left", lg.Left},
                                           {"top", lg.Top},
                                           {"resizeChart", lg.ResizeChart},
                                           {"transparent", lg.Transparent},
                                           {"color", colorText(lg.Color)},
                                           {"font", fontJson(lg.Font)}}},
                    {"texts", texts}};
  QJsonArray series;
  for (const TChartSeries& s : d.Series)
    series.append(seriesJson(s));
  QJsonObject root{{"format", QLatin1String(kFormat)}, {"version", kVersion}, {"chart", chart}, {"series", series}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TChartData LoadChartFromBytes(const QByteArray& bytes, const TChartFileLimits& limits) {
  // Tested before parsing, so that an oversized input costs no parsing time or memory.
  if (bytes.size() > limits.MaxBytes)
    refuse(QStringLiteral("size"));
  QJsonParseError err;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject())
    refuse(QStringLiteral("JSON"));
  const QJsonObject root = doc.object();
  const Reader r(limits);
  if (r.text(root, "format") != QLatin1String(kFormat))
    refuse(QStringLiteral("format"));
  // A missing version reads as 0 and is refused like any version other than kVersion.
  if (r.integer(root, "version", 0, 0, 1000) != kVersion)
    refuse(QStringLiteral("version"));

  TChartData d;
  // An untouched chart that supplies the defaults, so a key missing from the file gives the same
  // setting as a new chart has.
  const TChartData def;
  const QJsonObject c = r.obj(root, "chart");
  d.Monochrome = r.boolean(c, "monochrome", def.Monochrome);
  d.BackColor = r.color(c, "backColor", def.BackColor);
  // 0 means no paging: drawAxisChart() then puts all the points on one page.
  d.ValuesPerPage = r.integer(c, "valuesPerPage", 0, 0, 1000000);
  const QJsonObject axes = r.obj(c, "axes");
  d.LeftAxisVisible = r.boolean(axes, "leftVisible", def.LeftAxisVisible);
  d.BottomAxisVisible = r.boolean(axes, "bottomVisible", def.BottomAxisVisible);
  d.BottomAxisLine = r.boolean(axes, "bottomLine", def.BottomAxisLine);
  d.DepthAxisVisible = r.boolean(axes, "depthVisible", def.DepthAxisVisible);
  d.DepthAxisLine = r.boolean(axes, "depthLine", def.DepthAxisLine);
  const QJsonObject v = r.obj(c, "view3d");
  TChartView3D& w = d.View3D;
  w.Enabled = r.boolean(v, "enabled", def.View3D.Enabled);
  w.Zoom = r.integer(v, "zoom", def.View3D.Zoom, 0, 700);
  // Rotation and elevation count down from 360. depthOffset() takes 360 minus the value, so 270 to
  // 360 becomes an angle of 90 down to 0 degrees.
  w.Rotation = r.integer(v, "rotation", def.View3D.Rotation, 270, 360);
  w.Elevation = r.integer(v, "elevation", def.View3D.Elevation, 270, 360);
  w.Perspective = r.integer(v, "perspective", def.View3D.Perspective, 0, 100);
  w.Orthogonal = r.boolean(v, "orthogonal", def.View3D.Orthogonal);
  w.OrthoAngle = r.integer(v, "orthoAngle", def.View3D.OrthoAngle, 0, 180);
  w.DepthPercent = r.integer(v, "depth", def.View3D.DepthPercent, 0, 100);
  w.ZoomText = r.boolean(v, "zoomText", def.View3D.ZoomText);
  w.TextZoom = r.integer(v, "textZoom", def.View3D.TextZoom, 0, 700);
  w.HorizOffset = r.integer(v, "horizOffset", 0, -100000, 100000);
  w.VertOffset = r.integer(v, "vertOffset", 0, -100000, 100000);
  const QJsonObject lg = r.obj(c, "legend");
  d.Legend.Visible = r.boolean(lg, "visible", def.Legend.Visible);
  d.Legend.Pos = r.choice(lg, "pos", def.Legend.Pos, kCfLegendPos);
  d.Legend.CustomPos = r.boolean(lg, "customPos", false);
  d.Legend.Left = r.integer(lg, "left", 0, -100000, 100000);
  d.Legend.Top = r.integer(lg, "top", 0, -100000, 100000);
  d.Legend.ResizeChart = r.boolean(lg, "resizeChart", def.Legend.ResizeChart);
  d.Legend.Transparent = r.boolean(lg, "transparent", def.Legend.Transparent);
  d.Legend.Color = r.color(lg, "color", def.Legend.Color);
  d.Legend.Font = r.font(r.obj(lg, "font"), def.Legend.Font);
  const QJsonObject texts = r.obj(c, "texts");
  // A text missing from the file keeps the default for that part, its lines included.
  for (int i = 0; i < ChartTextPartCount; ++i)
    d.Texts[i] = r.chartText(r.obj(texts, kTextKeys[i]), def.Texts[i]);

  const QJsonValue sv = root.value(QLatin1String("series"));
  // A file without this key loads as a chart with no series, which is not an error.
  if (!sv.isUndefined()) {
    if (!sv.isArray() || sv.toArray().size() > limits.MaxSeries)
      refuse(QStringLiteral("series"));
    int budget = limits.MaxPoints;
    for (const QJsonValue& s : sv.toArray()) {
      if (!s.isObject())
        refuse(QStringLiteral("series"));
      d.Series.push_back(r.series(s.toObject(), budget));
    }
  }
  return d;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(). If opening or
// writing fails, the chain stops before commit() and an existing file at the path keeps its
// content.
void SaveChartToFile(const TChartData& data, const QString& path) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(SaveChartToBytes(data)) < 0 || !f.commit())
    throw EChartFileError(QStringLiteral("فايل \"%1\" ذخيره نشد: %2").arg(path, f.errorString()));
}

TChartData LoadChartFromFile(const QString& path, const TChartFileLimits& limits) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw EChartFileError(QStringLiteral("فايل \"%1\" باز نشد: %2").arg(path, f.errorString()));
  // Read one byte past the limit, so that a larger file is seen as such.
  const QByteArray bytes = f.read(limits.MaxBytes + 1);
  return LoadChartFromBytes(bytes, limits);
}
