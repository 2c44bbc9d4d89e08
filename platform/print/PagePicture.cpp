// Recording is a paint engine that writes every state change and primitive
// straight into the payload body; replay and validation share one reader, so
// whatever can be loaded can be played.
#include "platform/print/PagePicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

// These values are written into saved bodies as the first byte of an operation, so renumbering or
// inserting one in the middle would change the meaning of existing payloads. A new code also needs
// a branch in readBody, which refuses a code it has no case for.
enum Code : quint8 {
  opPen = 1, opBrush, opFont, opMatrix, opClip, opHints, opOpacity, opBackground,
  opPath, opPolygon, opRects, opLines, opEllipse, opPoints, opText, opImage, opClipEnabled,
  opLast = opClipEnabled
};

// Magic 4, version and zero word 2 + 2, four 32-bit sizes 16, operation count 4 and body length 4
// make 32 bytes. The body length therefore sits at offset 28, where PayloadLength reads it.
constexpr int HeaderSize = 32;
constexpr char Magic[4] = {'V', 'P', 'I', 'C'};
// Coordinates beyond this are refused on reading: nothing on a page needs
// them and huge values only make the rasteriser work for nothing.
constexpr double MaxCoord = 1e7;

// Appends little-endian fields to a byte array it refers to but does not own, so that array must
// outlive the writer. Field order here has to mirror Reader's, because the bytes carry no tags
// beyond the operation code.
class Writer {
 public:
  explicit Writer(QByteArray& out) : out_(out) {}
  void u8(quint8 v) { out_.append(char(v)); }
  void u16(quint16 v) { raw(qToLittleEndian(v)); }
  void u32(quint32 v) { raw(qToLittleEndian(v)); }
  void i32(qint32 v) { raw(qToLittleEndian(v)); }
  // The double's bit pattern is copied into an integer first, so that its bytes can be put in
  // little-endian order like the other fields.
  void f64(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    raw(qToLittleEndian(bits));
  }
  void point(const QPointF& p) { f64(p.x()); f64(p.y()); }
  void rect(const QRectF& r) { f64(r.x()); f64(r.y()); f64(r.width()); f64(r.height()); }
  // The length counts UTF-16 units, not characters: a character outside the basic plane is stored
  // as two units and counts as 2.
  void str(const QString& s) {
    u32(quint32(s.size()));
    for (QChar c : s) u16(c.unicode());
  }
  void blob(const QByteArray& b) { u32(quint32(b.size())); out_.append(b); }
  // An element takes 17 bytes (type 1, x 8, y 8), the figure Reader::path passes to count. A curve
  // appears as three consecutive elements, the way QPainterPath stores it.
  void path(const QPainterPath& p) {
    u8(p.fillRule() == Qt::WindingFill ? 1 : 0);
    u32(quint32(p.elementCount()));
    for (int i = 0; i < p.elementCount(); ++i) {
      const QPainterPath::Element& e = p.elementAt(i);
      u8(quint8(e.type));
      f64(e.x);
      f64(e.y);
    }
  }

 private:
  template <class T>
  void raw(T v) { out_.append(reinterpret_cast<const char*>(&v), sizeof v); }
  QByteArray& out_;
};

// Being noreturn, it can end a switch branch or a failed check in the reading code without a dummy
// value after it.
[[noreturn]] void bad(const char* what) {
  throw EPagePictureError(QStringLiteral("Damaged page picture: %1").arg(QLatin1String(what)));
}

// Walks a byte range it does not own; the bytes must stay alive and unchanged while it is used.
// The reading methods check the remaining length before they advance, and a failed check leaves by
// exception through bad.
class Reader {
 public:
  Reader(const char* data, qint64 size) : p_(data), end_(data + size) {}
  bool atEnd() const { return p_ == end_; }
  quint8 u8() { need(1); return quint8(*p_++); }
  quint16 u16() { return raw<quint16>(); }
  quint32 u32() { return raw<quint32>(); }
  qint32 i32() { return raw<qint32>(); }
  // NaN and infinity are refused here, so the range checks made by callers compare real numbers; a
  // NaN would slip through a test such as width < 0 || width > 10000.
  double f64() {
    const quint64 bits = raw<quint64>();
    double v;
    std::memcpy(&v, &bits, 8);
    if (!std::isfinite(v)) bad("number");
    return v;
  }
  double coord() {
    const double v = f64();
    if (std::fabs(v) > MaxCoord) bad("coordinate");
    return v;
  }
  // x is read in a statement of its own and y afterwards, matching the order Writer::point stores
  // them.
  QPointF point() { const double x = coord(); return {x, coord()}; }
  QRectF rect() {
    const double x = coord(), y = coord(), w = coord();
    return {x, y, w, coord()};
  }
  // Checks a stored count against its limit and against the bytes left before the caller reserves
  // memory for it. A claim of 1000000 rectangles at 32 bytes needs 32000000 bytes still to come,
  // or it is refused. The product is formed in 64 bits so that it cannot wrap.
  quint32 count(quint32 limit, int bytesEach) {
    const quint32 n = u32();
    if (n > limit || qint64(n) * bytesEach > end_ - p_) bad("count");
    return n;
  }
  QString str() {
    const quint32 n = count(TPagePicture::MaxTextLength, 2);
    QString s(qsizetype(n), Qt::Uninitialized);
    for (quint32 i = 0; i < n; ++i) s[qsizetype(i)] = QChar(u16());
    return s;
  }
  // The constructor makes a deep copy, so the result stays valid after the payload is gone. count
  // has already ensured that n bytes remain, which is why the pointer can be advanced directly.
  QByteArray blob() {
    const quint32 n = count(TPagePicture::MaxImageBytes, 1);
    QByteArray b(p_, qsizetype(n));
    p_ += n;
    return b;
  }
  // Rebuilds the path through moveTo, lineTo and cubicTo instead of copying raw elements, so
  // element sequences that do not form a path are refused.
  QPainterPath path() {
    const quint8 rule = u8();
    if (rule > 1) bad("fill rule");
    const quint32 n = count(TPagePicture::MaxElements, 17);
    QPainterPath path;
    path.setFillRule(rule ? Qt::WindingFill : Qt::OddEvenFill);
    for (quint32 i = 0; i < n; ++i) {
      const quint8 type = u8();
      const QPointF pt = point();
      switch (type) {
        case QPainterPath::MoveToElement: path.moveTo(pt); break;
        case QPainterPath::LineToElement: path.lineTo(pt); break;
        case QPainterPath::CurveToElement: {
          // A curve is three elements: the control points, then the end.
          if (i + 2 >= n) bad("curve");
          if (u8() != QPainterPath::CurveToDataElement) bad("curve");
          const QPointF c2 = point();
          if (u8() != QPainterPath::CurveToDataElement) bad("curve");
          const QPointF e = point();
          path.cubicTo(pt, c2, e);
          // The two data elements were consumed above, and the loop adds one more. With n = 4 and
          // a curve at i = 1, elements 2 and 3 belong to it: 1 + 2 < 4 passes, and the loop then
          // ends at i = 4.
          i += 2;
          break;
        }
        default: bad("path element");
      }
    }
    return path;
  }

 private:
  // Compares against the distance left instead of forming p_ + n, which could point past the end
  // of the buffer.
  void need(qint64 n) {
    if (end_ - p_ < n) bad("cut short");
  }
  template <class T>
  T raw() {
    need(sizeof(T));
    T v;
    // Fields follow one another without padding, so a value may lie at an unaligned address;
    // memcpy reads it where a pointer cast would not be valid.
    std::memcpy(&v, p_, sizeof v);
    p_ += sizeof v;
    return qFromLittleEndian(v);
  }
  const char* p_;
  const char* end_;
};

QColor argb(quint32 v) { return QColor::fromRgba(v); }

// The image format of encoded bytes, or null when it is not one we keep.
const char* imageFormat(const QByteArray& b) {
  // The format is taken from the leading signature bytes, and the result is passed to Qt as an
  // explicit format, so Qt does not choose another decoder for the bytes.
  if (b.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (b.startsWith("\xff\xd8\xff")) return "jpeg";
  return nullptr;
}

// Checks the size an encoded picture declares before anything is decoded.
bool imageWithinLimits(const QByteArray& b) {
  const char* fmt = imageFormat(b);
  if (!fmt) return false;
  QBuffer buf;
  buf.setData(b);
  QImageReader reader(&buf, fmt);
  // The reader asks for the declared size without decoding pixels. Both a side limit and an area
  // limit apply: 10000 x 10000 is exactly 100000000 pixels and passes, while 20000 x 20000 has
  // acceptable sides but too many pixels.
  const QSize s = reader.size();
  return s.isValid() && s.width() <= TPagePicture::MaxImageSide && s.height() <= TPagePicture::MaxImageSide &&
         qint64(s.width()) * s.height() <= TPagePicture::MaxImagePixels;
}

// Returns a null image for an unsupported format, excessive dimensions or data that fails to
// decode; both callers test for that and draw nothing.
QImage decodeImage(const QByteArray& b) {
  if (!imageWithinLimits(b)) return {};
  QImage img;
  img.loadFromData(b, imageFormat(b));
  return img;
}

QByteArray encodePng(const QImage& image) {
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  image.save(&buf, "PNG");
  return out;
}

// The bytes DrawEncodedImage hands to the recorder along with the decoded
// image (matched by the image's cache key).
thread_local const QByteArray* t_pendingBytes = nullptr;
// Set and cleared together with the pointer above, per thread, so a recording on another thread
// does not see this one's bytes.
thread_local qint64 t_pendingKey = 0;

}  // namespace

// Lives on the heap, so the raw pointers and the body reference held by the engine and device stay
// valid when a TPagePicture is moved. Members are destroyed in reverse order: the device goes
// before the engine it points to, and both before the body.
struct TPagePicture::Data {
  QSize size;
  QSize frame;
  QByteArray body;
  quint32 ops = 0;
  std::unique_ptr<QPaintEngine> engine;
  std::unique_ptr<QPaintDevice> device;
};

namespace {

// Translates QPainter's callbacks into body records. QPainter reports changed state through
// updateState before the primitive that needs it, so a primitive stores just its geometry and
// relies on the pen, brush, font and matrix records before it.
class RecordEngine : public QPaintEngine {
 public:
  explicit RecordEngine(TPagePicture::Data* d) : QPaintEngine(AllFeatures), d_(d), w_(d->body) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    // The transform comes first because the clip block below maps its path through matrix_;
    // handled later, a clip set together with a new transform would be mapped with the old one.
    if (f & DirtyTransform) {
      matrix_ = s.transform();
      op(opMatrix);
      const QTransform& m = matrix_;
      for (double v : {m.m11(), m.m12(), m.m13(), m.m21(), m.m22(), m.m23(), m.m31(), m.m32(), m.m33()}) w_.f64(v);
    }
    if (f & DirtyPen) {
      const QPen& pen = s.pen();
      op(opPen);
      w_.u32(pen.color().rgba());
      w_.f64(pen.widthF());
      // A custom dash pattern has no field in the record, so it is reduced to the plain dash
      // style, which readBody accepts.
      w_.u8(quint8(pen.style() == Qt::CustomDashLine ? Qt::DashLine : pen.style()));
      // Qt's cap values are 0x00, 0x10 and 0x20, so the shift gives 0, 1 and 2. Joins 0x00, 0x40
      // and 0x80 likewise become 0, 1 and 2; the SVG miter join, 0x100, would give 4 and is stored
      // as 3. readBody reverses this.
      w_.u8(quint8(pen.capStyle() >> 4));
      w_.u8(pen.joinStyle() == Qt::SvgMiterJoin ? 3 : quint8(pen.joinStyle() >> 6));
      w_.u8(pen.isCosmetic() ? 1 : 0);
    }
    if (f & DirtyBrush) brush(s.brush());
    if (f & DirtyFont) {
      const QFont& font = s.font();
      op(opFont);
      w_.str(font.family());
      // pixelSize is -1 for a font set in points, which is then converted at the page's
      // resolution: 12 pt * 96 / 72 = 16 pixels.
      w_.f64(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * TPagePicture::Dpi / 72.0);
      w_.u16(quint16(font.weight()));
      w_.u8(quint8((font.italic() ? 1 : 0) | (font.underline() ? 2 : 0) | (font.strikeOut() ? 4 : 0) |
                   (font.overline() ? 8 : 0)));
      w_.u16(quint16(font.stretch()));
    }
    // Mode and colour share one record, so a change of either writes both.
    if (f & (DirtyBackground | DirtyBackgroundMode)) {
      op(opBackground);
      w_.u8(s.backgroundMode() == Qt::OpaqueMode ? 1 : 0);
      w_.u32(s.backgroundBrush().color().rgba());
    }
    if (f & DirtyHints) {
      op(opHints);
      w_.u32(quint32(s.renderHints()));
    }
    if (f & DirtyOpacity) {
      op(opOpacity);
      w_.f64(s.opacity());
    }
    if (f & (DirtyClipPath | DirtyClipRegion)) {
      QPainterPath clip;
      if (f & DirtyClipPath) clip = s.clipPath();
      else clip.addRegion(s.clipRegion());
      // A path is written even for NoClip, keeping the record's layout the same for the three
      // operations; readBody reads it before looking at what to do with it.
      const Qt::ClipOperation operation = s.clipOperation();
      op(opClip);
      w_.u8(operation == Qt::NoClip ? 0 : operation == Qt::ReplaceClip ? 1 : 2);
      // Kept in page pixels, so replay needs no matrix history.
      w_.path(matrix_.map(clip));
    }
    // Switching clipping off is recorded apart from the clip itself, so switching it on again
    // during replay brings back the clip path kept there.
    if (f & DirtyClipEnabled) {
      op(opClipEnabled);
      w_.u8(s.isClipEnabled() ? 1 : 0);
    }
  }

  void drawPath(const QPainterPath& path) override {
    op(opPath);
    w_.path(path);
  }
  void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
    op(opPolygon);
    w_.u8(quint8(mode));
    w_.u32(quint32(n));
    for (int i = 0; i < n; ++i) w_.point(points[i]);
  }
  // Converts to floating point and forwards, so the polygon is counted as one operation by the
  // other overload.
  void drawPolygon(const QPoint* points, int n, PolygonDrawMode mode) override {
    QPolygonF poly;
    for (int i = 0; i < n; ++i) poly << points[i];
    drawPolygon(poly.constData(), n, mode);
  }
  void drawRects(const QRectF* rects, int n) override {
    op(opRects);
    w_.u32(quint32(n));
    for (int i = 0; i < n; ++i) w_.rect(rects[i]);
  }
  void drawRects(const QRect* rects, int n) override {
    op(opRects);
    w_.u32(quint32(n));
    for (int i = 0; i < n; ++i) w_.rect(QRectF(rects[i]));
  }
  void drawLines(const QLineF* lines, int n) override {
    op(opLines);
    w_.u32(quint32(n));
    for (int i = 0; i < n; ++i) {
      w_.point(lines[i].p1());
      w_.point(lines[i].p2());
    }
  }
  void drawLines(const QLine* lines, int n) override {
    op(opLines);
    w_.u32(quint32(n));
    for (int i = 0; i < n; ++i) {
      w_.point(lines[i].p1());
      w_.point(lines[i].p2());
    }
  }
  void drawEllipse(const QRectF& r) override {
    op(opEllipse);
    w_.rect(r);
  }
  void drawPoints(const QPointF* points, int n) override {
    op(opPoints);
    w_.u32(quint32(n));
    for (int i = 0; i < n; ++i) w_.point(points[i]);
  }
  // Stores the characters and not positioned glyphs. The font is not repeated here; it comes from
  // the latest font record.
  void drawTextItem(const QPointF& p, const QTextItem& ti) override {
    op(opText);
    w_.point(p);
    w_.u8(ti.renderFlags() & QTextItem::RightToLeft ? 1 : 0);
    w_.str(ti.text());
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
    QByteArray bytes;
    // The key comparison makes sure the pending bytes belong to this very image; any other image
    // is encoded as PNG, which keeps its pixels without loss.
    if (t_pendingBytes && image.cacheKey() == t_pendingKey) bytes = *t_pendingBytes;
    else bytes = encodePng(image);
    op(opImage);
    w_.rect(r);
    w_.rect(sr);
    w_.blob(bytes);
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& offset) override {
    // Kept as one picture of the tiled area (bounded like any picture).
    const QSize size = r.size().toSize().boundedTo(QSize(TPagePicture::MaxImageSide, TPagePicture::MaxImageSide));
    // Returns before op is called, so an empty area or null pixmap leaves neither a record nor a
    // count behind.
    if (size.isEmpty() || pm.isNull()) return;
    QImage tiles(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and transparent parts of the tiles must stay
    // transparent. The nested painter draws on this image, not on the recording device, so it adds
    // no records.
    tiles.fill(Qt::transparent);
    QPainter tp(&tiles);
    tp.drawTiledPixmap(QRectF(QPointF(0, 0), QSizeF(size)), pm, offset);
    tp.end();
    drawImage(r, tiles, QRectF(QPointF(0, 0), QSizeF(size)), Qt::AutoColor);
  }

 private:
  // Starts a record and counts it in one step. The count bounds the loop in readBody, so a record
  // written without this call would make the body and the count disagree.
  void op(quint8 code) {
    w_.u8(code);
    ++d_->ops;
  }
  void brush(const QBrush& b) {
    op(opBrush);
    Qt::BrushStyle style = b.style();
    QColor color = b.color();
    // Styles above 14, the last hatch pattern, are refused by readBody, so they are replaced here.
    // A gradient gives the colour of its first stop; a texture gives the brush's own colour.
    if (style > Qt::DiagCrossPattern) {
      // Gradients and textures are kept as their main colour.
      if (const QGradient* g = b.gradient(); g && !g->stops().isEmpty()) color = g->stops().first().second;
      style = Qt::SolidPattern;
    }
    w_.u8(quint8(style));
    w_.u32(color.rgba());
  }

  TPagePicture::Data* d_;
  Writer w_;
  QTransform matrix_;
};

// Gives QPainter the engine and the page's metrics; it owns neither pointer. Reporting the page's
// 96 dpi makes point-sized fonts measure during recording as they are stored.
class RecordDevice : public QPaintDevice {
 public:
  RecordDevice(TPagePicture::Data* d, QPaintEngine* e) : d_(d), engine_(e) {}
  QPaintEngine* paintEngine() const override { return engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return d_->size.width();
      case PdmHeight: return d_->size.height();
      // A width of 794 pixels is 794 * 25.4 / 96 = 210.08, reported as 210 mm.
      case PdmWidthMM: return qRound(d_->size.width() * 25.4 / TPagePicture::Dpi);
      case PdmHeightMM: return qRound(d_->size.height() * 25.4 / TPagePicture::Dpi);
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return TPagePicture::Dpi;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  TPagePicture::Data* d_;
  QPaintEngine* engine_;
};

// Reads the body operation by operation; with a painter it also draws.
// `base` maps page pixels onto the target.
void readBody(const QByteArray& body, quint32 ops, QPainter* p, const QTransform& base, const QRectF& pageRect) {
  // Fields are read and checked whether or not a painter is given, and p is consulted just for
  // drawing. Both uses therefore pass over the same bytes with the same checks.
  Reader r(body.constData(), body.size());
  QTransform matrix;
  double fontPixels = 12;
  // The recorded clip in page pixels; the page itself always clips.
  QPainterPath clip;
  bool hasClip = false, clipOn = true;
  // The clip is in page pixels, so the painter is switched to base while it is set and back to the
  // drawing transform afterwards. Starting from the page rectangle drops the previously applied
  // recorded clip before the current one is added.
  const auto applyClip = [&] {
    p->setTransform(base);
    p->setClipRect(pageRect, Qt::ReplaceClip);
    if (hasClip && clipOn) p->setClipPath(clip, Qt::IntersectClip);
    p->setTransform(matrix * base);
  };
  for (quint32 i = 0; i < ops; ++i) {
    const quint8 code = r.u8();
    switch (code) {
      case opPen: {
        const QColor c = argb(r.u32());
        const double width = r.f64();
        // Declarations in one statement are initialised from left to right, so the four bytes are
        // read in stored order.
        const quint8 style = r.u8(), cap = r.u8(), join = r.u8(), cosmetic = r.u8();
        if (width < 0 || width > 10000 || style > Qt::DashDotDotLine || cap > 2 || join > 3 || cosmetic > 1)
          bad("pen");
        if (p) {
          QPen pen(QBrush(c), width, Qt::PenStyle(style), Qt::PenCapStyle(cap << 4),
                   Qt::PenJoinStyle(join == 3 ? Qt::SvgMiterJoin : join << 6));
          pen.setCosmetic(cosmetic);
          p->setPen(pen);
        }
        break;
      }
      case opBrush: {
        const quint8 style = r.u8();
        const QColor c = argb(r.u32());
        if (style > Qt::DiagCrossPattern) bad("brush");
        if (p) p->setBrush(QBrush(c, Qt::BrushStyle(style)));
        break;
      }
      case opFont: {
        const QString family = r.str();
        fontPixels = r.f64();
        const quint16 weight = r.u16();
        const quint8 flags = r.u8();
        const quint16 stretch = r.u16();
        if (fontPixels <= 0 || fontPixels > 100000 || weight > 1000 || stretch > 4000 || flags > 15) bad("font");
        if (p) {
          QFont font(family);
          // Points on the target device that give the recorded pixel size
          // at 96 dpi once the replay's scaling is applied.
          const int dpi = p->device() ? p->device()->logicalDpiY() : TPagePicture::Dpi;
          // A recorded 16 pixels gives 12 pt on a 96-dpi device and 0.96 pt on a 1200-dpi one.
          // Both are 16 device pixels before the transform enlarges them to the target.
          font.setPointSizeF(fontPixels * 72.0 / (dpi > 0 ? dpi : TPagePicture::Dpi));
          font.setWeight(QFont::Weight(std::clamp<int>(weight, 1, 1000)));
          font.setItalic(flags & 1);
          font.setUnderline(flags & 2);
          font.setStrikeOut(flags & 4);
          font.setOverline(flags & 8);
          // A stretch of 0 is Qt's AnyStretch, so it is left at the font's default instead of
          // being clamped up to 1.
          if (stretch) font.setStretch(std::clamp<int>(stretch, 1, 4000));
          p->setFont(font);
        }
        break;
      }
      case opMatrix: {
        double m[9];
        for (double& v : m) {
          v = r.f64();
          if (std::fabs(v) > MaxCoord) bad("matrix");
        }
        matrix = QTransform(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
        // The recorded matrix applies first, then base. With a recorded shift of 5 and a base
        // scale of 10, x = 1 becomes (1 + 5) * 10 = 60; the reverse order would give 15.
        if (p) p->setTransform(matrix * base);
        break;
      }
      case opClip: {
        const quint8 operation = r.u8();
        if (operation > 2) bad("clip");
        const QPainterPath path = r.path();
        // Removing the clip leaves the page rectangle. An intersect with no clip in force takes
        // the path as it is, because intersecting with an empty path would hide everything.
        if (operation == 0) hasClip = false;
        else if (operation == 1 || !hasClip) {
          clip = path;
          hasClip = true;
        } else {
          clip = clip.intersected(path);
        }
        if (p) applyClip();
        break;
      }
      case opClipEnabled: {
        const quint8 on = r.u8();
        if (on > 1) bad("clip");
        clipOn = on;
        if (p) applyClip();
        break;
      }
      case opHints: {
        const quint32 hints = r.u32();
        // The record holds the complete hint set, so bits that are clear must be switched off as
        // well. A recorded 3 turns on bits 1 and 2 and turns off the other six of the low byte.
        if (p) p->setRenderHints(QPainter::RenderHints(int(hints & 0xFF)), true);
        if (p) p->setRenderHints(QPainter::RenderHints(int(~hints & 0xFF)), false);
        break;
      }
      case opOpacity: {
        const double o = r.f64();
        if (o < 0 || o > 1) bad("opacity");
        if (p) p->setOpacity(o);
        break;
      }
      case opBackground: {
        const quint8 mode = r.u8();
        const QColor c = argb(r.u32());
        if (mode > 1) bad("background");
        if (p) {
          p->setBackgroundMode(mode ? Qt::OpaqueMode : Qt::TransparentMode);
          p->setBackground(c);
        }
        break;
      }
      case opPath: {
        const QPainterPath path = r.path();
        if (p) p->drawPath(path);
        break;
      }
      case opPolygon: {
        const quint8 mode = r.u8();
        if (mode > 3) bad("polygon");
        const quint32 n = r.count(TPagePicture::MaxElements, 16);
        QPolygonF poly;
        poly.reserve(qsizetype(n));
        for (quint32 k = 0; k < n; ++k) poly << r.point();
        if (p) {
          // Mode 3 is an open line and gets no fill; mode 2 relies on the points being convex;
          // modes 1 and 0 differ in the fill rule.
          if (mode == 3) p->drawPolyline(poly);
          else if (mode == 2) p->drawConvexPolygon(poly);
          else p->drawPolygon(poly, mode == 1 ? Qt::WindingFill : Qt::OddEvenFill);
        }
        break;
      }
      case opRects: {
        const quint32 n = r.count(TPagePicture::MaxElements, 32);
        QList<QRectF> rects;
        rects.reserve(qsizetype(n));
        for (quint32 k = 0; k < n; ++k) rects << r.rect();
        if (p) p->drawRects(rects.constData(), int(n));
        break;
      }
      case opLines: {
        const quint32 n = r.count(TPagePicture::MaxElements, 32);
        QList<QLineF> lines;
        lines.reserve(qsizetype(n));
        for (quint32 k = 0; k < n; ++k) {
          // The first point needs its own statement: the order in which function arguments are
          // evaluated is unspecified, so two reads inside the QLineF call could swap the ends.
          const QPointF a = r.point();
          lines << QLineF(a, r.point());
        }
        if (p) p->drawLines(lines.constData(), int(n));
        break;
      }
      case opEllipse: {
        const QRectF rc = r.rect();
        if (p) p->drawEllipse(rc);
        break;
      }
      case opPoints: {
        const quint32 n = r.count(TPagePicture::MaxElements, 16);
        QPolygonF pts;
        pts.reserve(qsizetype(n));
        for (quint32 k = 0; k < n; ++k) pts << r.point();
        if (p) p->drawPoints(pts);
        break;
      }
      case opText: {
        const QPointF at = r.point();
        const quint8 flags = r.u8();
        if (flags > 1) bad("text");
        const QString text = r.str();
        if (p) {
          p->setLayoutDirection(flags ? Qt::RightToLeft : Qt::LeftToRight);
          p->drawText(at, text);
        }
        break;
      }
      case opImage: {
        const QRectF target = r.rect(), source = r.rect();
        const QByteArray bytes = r.blob();
        // Checked without a painter too, so loading refuses an oversized picture without decoding
        // it. The pixels are decoded during drawing, and data that fails then is passed over.
        if (!imageWithinLimits(bytes)) bad("image");
        if (p) {
          const QImage img = decodeImage(bytes);
          if (!img.isNull()) p->drawImage(target, img, source);
        }
        break;
      }
      default:
        // Records carry no length of their own, so an unknown one cannot be skipped.
        bad("operation code");
    }
  }
  // The operation count and the body length must describe the same data; bytes left over mean that
  // they do not.
  if (!r.atEnd()) bad("trailing bytes");
}

}  // namespace

TPagePicture::TPagePicture() : TPagePicture(QSize(0, 0)) {}

TPagePicture::TPagePicture(QSize size) : d_(std::make_unique<Data>()) {
  // Negative sides become 0, so a size of -5 x 100 is kept as 0 x 100.
  d_->size = size.expandedTo(QSize(0, 0));
}

// Defined here, where Data is a complete type, as unique_ptr needs for deleting it; the header
// just declares it.
TPagePicture::~TPagePicture() = default;
// Moving hands over the Data pointer, so a device obtained earlier keeps recording into the new
// owner. The moved-from object holds no Data and may be assigned to or destroyed, but not queried.
TPagePicture::TPagePicture(TPagePicture&&) noexcept = default;
TPagePicture& TPagePicture::operator=(TPagePicture&&) noexcept = default;

QSize TPagePicture::Size() const { return d_->size; }

QSize TPagePicture::FrameSize() const {
  // A default QSize is -1 x -1 and so invalid, which marks a frame that was not set. The fallback
  // for 794 pixels is 794 * 2540 / 96, rounded to 21008.
  if (d_->frame.isValid()) return d_->frame;
  return QSize(qRound(d_->size.width() * 2540.0 / Dpi), qRound(d_->size.height() * 2540.0 / Dpi));
}

// Stores the value unchecked; Load accepts a saved frame just within its tolerance of the pixel
// size.
void TPagePicture::SetFrameSize(QSize hundredthsOfMM) { d_->frame = hundredthsOfMM; }
quint32 TPagePicture::OperationCount() const { return d_->ops; }

// Creates the recorder on first use, so a picture that is just loaded and played has none. The
// engine comes first because the device is given its pointer.
QPaintDevice* TPagePicture::Device() {
  if (!d_->device) {
    d_->engine = std::make_unique<RecordEngine>(d_.get());
    d_->device = std::make_unique<RecordDevice>(d_.get(), d_->engine.get());
  }
  return d_->device.get();
}

void TPagePicture::Play(QPainter& painter, const QRectF& target) const {
  // An empty size would also divide by zero in the scale below.
  if (d_->size.isEmpty() || d_->ops == 0) return;
  painter.save();
  // Scale, then shift to the target, then the caller's transform. A 960 x 960 page on a 480 x 480
  // target at (100, 50) takes page point (200, 200) to (200, 150) in the caller's coordinates.
  QTransform base = QTransform::fromScale(target.width() / d_->size.width(), target.height() / d_->size.height());
  base *= QTransform::fromTranslate(target.x(), target.y());
  base *= painter.worldTransform();
  painter.setTransform(base);
  painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(d_->size)), Qt::IntersectClip);
  // Qt's defaults are the recording's starting state.
  painter.setPen(QPen());
  painter.setBrush(QBrush());
  painter.setBackgroundMode(Qt::TransparentMode);
  try {
    readBody(d_->body, d_->ops, &painter, base, QRectF(QPointF(0, 0), QSizeF(d_->size)));
  } catch (const EPagePictureError&) {
    // Recorded here or checked on loading: cannot happen; draw what came.
  }
  // Placed after the try block so that it balances save on both paths and gives the caller back
  // its pen, font, clip and transform.
  painter.restore();
}

QImage TPagePicture::ToImage(QSize size) const {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage is uninitialised, so the white background must be laid before the page is drawn.
  img.fill(Qt::white);
  QPainter p(&img);
  Play(p, QRectF(QPointF(0, 0), QSizeF(size)));
  p.end();
  return img;
}

QByteArray TPagePicture::Save() const {
  QByteArray out;
  out.reserve(HeaderSize + d_->body.size());
  Writer w(out);
  out.append(Magic, 4);
  w.u16(Version);
  w.u16(0);
  w.i32(d_->size.width());
  w.i32(d_->size.height());
  // Goes through FrameSize, so a frame that was not set is written as the converted size and not
  // as -1.
  w.i32(FrameSize().width());
  w.i32(FrameSize().height());
  w.u32(d_->ops);
  w.u32(quint32(d_->body.size()));
  out.append(d_->body);
  return out;
}

qint64 TPagePicture::PayloadLength(const QByteArray& data) {
  if (data.size() < HeaderSize || std::memcmp(data.constData(), Magic, 4) != 0) return -1;
  Reader r(data.constData() + 28, 4);
  // The sum is made in 64 bits, so a large stored length does not wrap. It may exceed data.size(),
  // which the caller has to compare.
  return HeaderSize + qint64(r.u32());
}

TPagePicture TPagePicture::Load(const QByteArray& payload) {
  if (payload.size() < HeaderSize || std::memcmp(payload.constData(), Magic, 4) != 0) bad("not a page picture");
  Reader r(payload.constData() + 4, HeaderSize - 4);
  if (r.u16() != Version) bad("other version");
  r.u16();
  const qint32 w = r.i32(), h = r.i32(), fw = r.i32(), fh = r.i32();
  const quint32 ops = r.u32(), len = r.u32();
  if (w < 0 || h < 0 || w > MaxSide || h > MaxSide) bad("page size");
  // The frame is the pixel size in another unit: within 1 %, give or take
  // the pixel's rounding.
  const auto near = [](qint32 frame, qint32 pixels) {
    // For 794 pixels the expected frame is about 21007.9 and the tolerance 210.1 + 26.5 = 236.5,
    // so A4's exact 21000 passes.
    const double expected = pixels * 2540.0 / Dpi;
    return frame >= 0 && std::fabs(frame - expected) <= expected / 100 + 2540.0 / Dpi;
  };
  if (!near(fw, w) || !near(fh, h)) bad("frame size");
  // The size must match exactly, so trailing data is refused; a caller with a longer buffer can
  // cut it using PayloadLength. This comes before the body is copied and walked.
  if (ops > MaxOperations || len > MaxBodyBytes || qint64(len) != payload.size() - HeaderSize) bad("length");
  TPagePicture pic(QSize(w, h));
  pic.d_->frame = QSize(fw, fh);
  pic.d_->body = payload.mid(HeaderSize);
  pic.d_->ops = ops;
  // Without a painter this is a pure check. A bad record throws from here, so the caller does not
  // receive a partly valid picture.
  readBody(pic.d_->body, ops, nullptr, QTransform(), QRectF());
  return pic;
}

void TPagePicture::DrawEncodedImage(QPainter& painter, const QRectF& target, const QByteArray& encoded) {
  const QImage img = decodeImage(encoded);
  if (img.isNull()) return;
  // The pointer refers to the caller's array and is meant for this one drawImage call, which
  // reaches RecordEngine::drawImage when the painter records. On another device nothing consults
  // it and the decoded image is drawn.
  t_pendingBytes = &encoded;
  t_pendingKey = img.cacheKey();
  painter.drawImage(target, img);
  t_pendingBytes = nullptr;
  t_pendingKey = 0;
}
