#include "platform/sheet/XlsxEditor.h"

#include "platform/xml/DOMDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <zip.h>

// A sheet that holds tables: its XML tree and an index of its rows.
struct TXlsxSheetPart {
  QString name, part;
  std::unique_ptr<TDOMDocument> doc;
  TDOMNode sheetData;
  QString prefix;  // the namespace prefix of the sheet's elements ("" or "x:")
  std::map<int, TDOMNode> rows;
  QHash<QString, QString> comments;  // cell name -> comment text
  bool changed = false;
  bool formulasRemoved = false;
};

namespace {

[[noreturn]] void fail(const QString& message) { throw ESheetError(message); }

QString localName(const TDOMNode& n) {
  const QString name = n.nodeName();
  const int colon = name.indexOf(u':');
  return colon < 0 ? name : name.mid(colon + 1);
}

QString prefixOf(const TDOMNode& n) {
  const QString name = n.nodeName();
  const int colon = name.indexOf(u':');
  return colon < 0 ? QString() : name.left(colon + 1);
}

TDOMNode childByLocalName(const TDOMNode& parent, QStringView name) {
  for (TDOMNode c = parent.firstChild(); c; c = c.nextSibling())
    if (c.nodeType() == TDOMNodeType::Element && localName(c) == name) return c;
  return {};
}

// The value of an attribute named by its local name, any prefix ("r:id").
QString attrByLocalName(const TDOMNode& element, QStringView name, bool prefixed) {
  for (const TDOMNode& a : element.attributes()) {
    const QString n = a.nodeName();
    const int colon = n.indexOf(u':');
    if ((colon >= 0) == prefixed && QStringView(n).mid(colon + 1) == name) return a.text();
  }
  return QString();
}

// The folder of a part ("xl/worksheets" for "xl/worksheets/sheet1.xml").
QString partDir(const QString& part) {
  const int slash = part.lastIndexOf(u'/');
  return slash < 0 ? QString() : part.left(slash);
}

QString relsPartOf(const QString& part) {
  const QString dir = partDir(part);
  const QString file = part.mid(part.lastIndexOf(u'/') + 1);
  return (dir.isEmpty() ? QString() : dir + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

// A relationship's target as a part name; empty when it leaves the archive.
QString resolvePart(const QString& baseDir, const QString& target) {
  QString path = target.startsWith(u'/') ? target.mid(1) : (baseDir.isEmpty() ? target : baseDir + u'/' + target);
  QStringList out;
  for (const QString& seg : path.split(u'/', Qt::SkipEmptyParts)) {
    if (seg == QLatin1String(".")) continue;
    if (seg == QLatin1String("..")) {
      if (out.isEmpty()) return QString();
      out.removeLast();
      continue;
    }
    out << seg;
  }
  return out.join(u'/');
}

QString numberText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return QString::fromLatin1(buf, int(r.ptr - buf));
}

// The column of a cell element; cells without a name follow the previous.
int cellColumn(const TDOMNode& cell, int previous) {
  int col = 0, row = 0;
  if (ParseSheetCell(cell.getAttribute(QStringLiteral("r")), col, row)) return col;
  return previous + 1;
}

bool cellHasContent(const TDOMNode& cell) {
  for (TDOMNode c = cell.firstChild(); c; c = c.nextSibling()) {
    const QString n = localName(c);
    if ((n == QLatin1String("v") || n == QLatin1String("is") || n == QLatin1String("f")) && !c.text().isEmpty())
      return true;
  }
  return false;
}

struct ZipHandle {
  zip_t* z = nullptr;
  ~ZipHandle() {
    if (z) zip_discard(z);
  }
};

}  // namespace

struct TXlsxEditor::Impl {
  TXlsxLimits limits;
  QString fileName;
  qint64 totalRead = 0;
  std::vector<std::unique_ptr<TXlsxSheetPart>> sheets;
  std::vector<std::unique_ptr<TXlsxTable>> tables;
  QHash<QString, std::shared_ptr<TDOMDocument>> tableDocs;  // part -> tree
  QString workbookPart;
  QString calcChainPart;  // "" when the workbook has none

  QByteArray readPart(zip_t* z, const QString& part, bool required) {
    const QByteArray name = part.toUtf8();
    const zip_int64_t idx = zip_name_locate(z, name.constData(), 0);
    if (idx < 0) {
      if (required) fail(QStringLiteral("The workbook lacks its part \"%1\"").arg(part));
      return QByteArray();
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
      fail(QStringLiteral("The part \"%1\" of the workbook cannot be read: %2").arg(part, QString::fromUtf8(zip_strerror(z))));
    if (qint64(st.size) > limits.MaxEntrySize || totalRead + qint64(st.size) > limits.MaxTotalSize)
      fail(QStringLiteral("The part \"%1\" of the workbook is larger than allowed").arg(part));
    totalRead += qint64(st.size);
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(idx), 0);
    if (!f)
      fail(QStringLiteral("The part \"%1\" of the workbook cannot be read: %2").arg(part, QString::fromUtf8(zip_strerror(z))));
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    qint64 got = 0;
    bool ok = true;
    while (got < data.size()) {
      const zip_int64_t n = zip_fread(f, data.data() + got, zip_uint64_t(data.size() - got));
      if (n <= 0) {
        ok = false;
        break;
      }
      got += n;
    }
    char extra;
    // More data than the directory declares: the entry lies about its size.
    if (ok && zip_fread(f, &extra, 1) != 0) ok = false;
    zip_fclose(f);
    if (!ok) fail(QStringLiteral("The part \"%1\" of the workbook is damaged").arg(part));
    return data;
  }

  std::unique_ptr<TDOMDocument> parse(zip_t* z, const QString& part, bool required) {
    const QByteArray bytes = readPart(z, part, required);
    if (bytes.isNull()) return nullptr;
    auto doc = std::make_unique<TDOMDocument>();
    TDOMLimits l;
    l.MaxSize = limits.MaxEntrySize;
    l.MaxDepth = limits.MaxDepth;
    doc->setLimits(l);
    if (!doc->loadXML(QString::fromUtf8(bytes)) || !doc->documentElement())
      fail(QStringLiteral("The part \"%1\" of the workbook is not valid XML: %2").arg(part, doc->parseError().reason));
    return doc;
  }

  struct Rel {
    QString type, part;
  };
  // Internal relationships of a part by id; none when it has no rels part.
  QHash<QString, Rel> rels(zip_t* z, const QString& part) {
    QHash<QString, Rel> out;
    auto doc = parse(z, relsPartOf(part), false);
    if (!doc) return out;
    for (TDOMNode r = doc->documentElement().firstChild(); r; r = r.nextSibling()) {
      if (localName(r) != QLatin1String("Relationship")) continue;
      if (r.getAttribute(QStringLiteral("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
        continue;
      const QString target = resolvePart(partDir(part), r.getAttribute(QStringLiteral("Target")));
      if (!target.isEmpty()) out.insert(r.getAttribute(QStringLiteral("Id")), {r.getAttribute(QStringLiteral("Type")), target});
    }
    return out;
  }

  void indexRows(TXlsxSheetPart& s) {
    s.rows.clear();
    int previous = 0;
    for (TDOMNode r = s.sheetData.firstChild(); r; r = r.nextSibling()) {
      if (localName(r) != QLatin1String("row")) continue;
      bool ok = false;
      int n = r.getAttribute(QStringLiteral("r")).toInt(&ok);
      if (!ok) {
        // Rows may leave out their number: the next one follows.
        n = previous + 1;
        r.setAttribute(QStringLiteral("r"), n);
      }
      if (n < 1 || n > SheetMaxRow || n <= previous)
        fail(QStringLiteral("The sheet \"%1\" of the workbook has rows out of order").arg(s.name));
      s.rows.emplace(n, r);
      previous = n;
    }
  }

  void readComments(zip_t* z, TXlsxSheetPart& s, const QHash<QString, Rel>& sheetRels) {
    for (const Rel& rel : sheetRels) {
      if (!rel.type.endsWith(QLatin1String("/comments"))) continue;
      auto doc = parse(z, rel.part, false);
      if (!doc) continue;
      TDOMNode list = childByLocalName(doc->documentElement(), u"commentList");
      for (TDOMNode c = list.firstChild(); c; c = c.nextSibling()) {
        if (localName(c) != QLatin1String("comment")) continue;
        // The text is every run's text joined; rich-text properties drop out.
        QString text;
        for (const TDOMNode& t : c.selectNodes(QStringLiteral(".//*[local-name()='t']"))) text += t.text();
        s.comments.insert(c.getAttribute(QStringLiteral("ref")).toUpper().remove(u'$'), text);
      }
    }
  }

  void readTable(zip_t* z, TXlsxEditor* owner, TXlsxSheetPart& s, const QString& part) {
    if (int(tables.size()) >= limits.MaxTables) fail(QStringLiteral("The workbook holds more tables than allowed"));
    auto doc = std::shared_ptr<TDOMDocument>(parse(z, part, true));
    TDOMNode root = doc->documentElement();
    auto t = std::make_unique<TXlsxTable>();
    t->book_ = owner;
    t->sheet_ = &s;
    t->part_ = part;
    t->name_ = root.getAttribute(QStringLiteral("displayName"));
    if (t->name_.isEmpty()) t->name_ = root.getAttribute(QStringLiteral("name"));
    if (!ParseSheetRange(root.getAttribute(QStringLiteral("ref")), t->range_))
      fail(QStringLiteral("The table \"%1\" of the workbook has no valid range").arg(t->name_));
    const QString header = root.getAttribute(QStringLiteral("headerRowCount"));
    t->headerRows_ = header.isEmpty() ? 1 : header.toInt();
    t->totalsRows_ = root.getAttribute(QStringLiteral("totalsRowCount")).toInt();
    TDOMNode cols = childByLocalName(root, u"tableColumns");
    for (TDOMNode c = cols.firstChild(); c; c = c.nextSibling())
      if (localName(c) == QLatin1String("tableColumn")) t->columns_ << c.getAttribute(QStringLiteral("name"));
    if (t->headerRows_ < 0 || t->headerRows_ > 1 || t->columns_.size() != t->range_.Col2 - t->range_.Col1 + 1)
      fail(QStringLiteral("The table \"%1\" of the workbook does not match its columns").arg(t->name_));
    for (int i = 0; i < t->columns_.size(); ++i) {
      const int col = t->range_.Col1 + i;
      t->comments_ << (t->headerRows_ ? s.comments.value(SheetCellName(col, t->range_.Row1)) : QString());
      t->styles_ << cellStyle(s, col, t->firstDataRow());
    }
    t->rowCount_ = t->range_.Row2 - t->firstDataRow() + 1 - std::max(t->totalsRows_, 0);
    // Excel keeps one row in an emptied table: an empty one is no data.
    if (t->rowCount_ == 1 && !rowHasContent(s, t->firstDataRow(), t->range_.Col1, t->range_.Col2)) t->rowCount_ = 0;
    t->rowCount_ = std::max(t->rowCount_, 0);
    tableDocs.insert(part, doc);
    tables.push_back(std::move(t));
  }

  static TDOMNode findCell(const TXlsxSheetPart& s, int col, int row) {
    auto it = s.rows.find(row);
    if (it == s.rows.end()) return {};
    int c = 0;
    for (TDOMNode x = it->second.firstChild(); x; x = x.nextSibling()) {
      if (localName(x) != QLatin1String("c")) continue;
      c = cellColumn(x, c);
      if (c == col) return x;
      if (c > col) break;
    }
    return {};
  }
  static QString cellStyle(const TXlsxSheetPart& s, int col, int row) {
    return findCell(s, col, row).getAttribute(QStringLiteral("s"));
  }
  static bool rowHasContent(const TXlsxSheetPart& s, int row, int col1, int col2) {
    for (int c = col1; c <= col2; ++c)
      if (TDOMNode x = findCell(s, c, row); x && cellHasContent(x)) return true;
    return false;
  }

  void finishTable(TXlsxTable& t) {
    TDOMDocument* doc = tableDocs.value(t.part_).get();
    TDOMNode root = doc->documentElement();
    root.setAttribute(QStringLiteral("ref"), SheetRangeName(t.range_));
    if (TDOMNode filter = childByLocalName(root, u"autoFilter")) {
      filter.setAttribute(QStringLiteral("ref"), SheetRangeName(t.range_));
      // A sort of the old rows means nothing for the new ones.
      if (TDOMNode sort = childByLocalName(filter, u"sortState")) filter.removeChild(sort);
    }
    if (TDOMNode sort = childByLocalName(root, u"sortState")) root.removeChild(sort);
  }

  void finishSheet(TXlsxSheetPart& s) {
    TDOMNode ws = s.doc->documentElement();
    TDOMNode dim = childByLocalName(ws, u"dimension");
    if (!dim) return;
    TSheetRange r;
    bool have = ParseSheetRange(dim.getAttribute(QStringLiteral("ref")), r);
    for (const auto& t : tables) {
      if (t->sheet_ != &s) continue;
      if (!have) {
        r = t->range_;
        have = true;
      }
      r.Col1 = std::min(r.Col1, t->range_.Col1);
      r.Row1 = std::min(r.Row1, t->range_.Row1);
      r.Col2 = std::max(r.Col2, t->range_.Col2);
      r.Row2 = std::max(r.Row2, t->range_.Row2);
    }
    if (have) dim.setAttribute(QStringLiteral("ref"), SheetRangeName(r));
  }

  // Drops the calculation chain (Excel builds it again) once formulas went.
  void dropCalcChain(std::vector<std::pair<QString, QByteArray>>& changed, QStringList& deleted, zip_t* z) {
    if (calcChainPart.isEmpty()) return;
    deleted << calcChainPart;
    auto types = parse(z, QStringLiteral("[Content_Types].xml"), true);
    for (TDOMNode o = types->documentElement().firstChild(); o;) {
      TDOMNode next = o.nextSibling();
      if (localName(o) == QLatin1String("Override") &&
          o.getAttribute(QStringLiteral("PartName")) == u'/' + calcChainPart)
        types->documentElement().removeChild(o);
      o = next;
    }
    changed.emplace_back(QStringLiteral("[Content_Types].xml"), types->xml().toUtf8());
    const QString relsPart = relsPartOf(workbookPart);
    auto rels = parse(z, relsPart, true);
    for (TDOMNode r = rels->documentElement().firstChild(); r;) {
      TDOMNode next = r.nextSibling();
      if (r.getAttribute(QStringLiteral("Type")).endsWith(QLatin1String("/calcChain")))
        rels->documentElement().removeChild(r);
      r = next;
    }
    changed.emplace_back(relsPart, rels->xml().toUtf8());
  }
};

// ---- TXlsxTable ----

QString TXlsxTable::SheetName() const { return sheet_->name; }

namespace {

void checkEditable(const TXlsxTable& t, int totalsRows) {
  if (totalsRows != 0)
    fail(QStringLiteral("The table \"%1\" has a totals row: remove it to fill the table").arg(t.Name()));
}

TDOMNode newElement(TXlsxSheetPart& s, const char* name) {
  return s.doc->createElement(s.prefix + QLatin1String(name));
}

}  // namespace

void TXlsxTable::ClearRows() {
  checkEditable(*this, totalsRows_);
  TXlsxSheetPart& s = *sheet_;
  const int last = firstDataRow() + std::max(rowCount_, 1) - 1;
  for (int r = firstDataRow(); r <= last; ++r) {
    auto it = s.rows.find(r);
    if (it == s.rows.end()) continue;
    TDOMNode row = it->second;
    int c = 0;
    bool left = false;
    for (TDOMNode x = row.firstChild(); x;) {
      TDOMNode next = x.nextSibling();
      if (localName(x) == QLatin1String("c")) {
        c = cellColumn(x, c);
        if (c >= range_.Col1 && c <= range_.Col2) {
          if (childByLocalName(x, u"f")) s.formulasRemoved = true;
          row.removeChild(x);
        } else {
          // Later cells lose their place when an earlier one goes: name it.
          x.setAttribute(QStringLiteral("r"), SheetCellName(c, r));
          left = true;
        }
      } else {
        left = true;
      }
      x = next;
    }
    row.removeAttribute(QStringLiteral("spans"));
    if (!left) {
      s.sheetData.removeChild(row);
      s.rows.erase(it);
    }
  }
  rowCount_ = 0;
  range_.Row2 = firstDataRow();
  changed_ = s.changed = true;
}

void TXlsxTable::AddRow(const QVector<QVariant>& values) {
  checkEditable(*this, totalsRows_);
  if (values.size() > columns_.size())
    fail(QStringLiteral("The table \"%1\" has %2 columns, not %3").arg(name_).arg(columns_.size()).arg(values.size()));
  TXlsxSheetPart& s = *sheet_;
  const int r = firstDataRow() + rowCount_;
  if (r > SheetMaxRow) fail(QStringLiteral("The table \"%1\" cannot grow past the sheet's last row").arg(name_));
  if (r > range_.Row2) {
    const TSheetRange line{range_.Col1, r, range_.Col2, r};
    for (TXlsxTable* o : book_->Tables())
      if (o != this && o->sheet_ == sheet_ && o->range_.Overlaps(line))
        fail(QStringLiteral("The table \"%1\" cannot grow over the table \"%2\"").arg(name_, o->name_));
    for (int c = range_.Col1; c <= range_.Col2; ++c)
      if (TDOMNode x = TXlsxEditor::Impl::findCell(s, c, r); x && cellHasContent(x))
        fail(QStringLiteral("The table \"%1\" cannot grow over the filled cell %2").arg(name_, SheetCellName(c, r)));
  }
  // The row element, made in its place when the sheet lacks it.
  TDOMNode row;
  auto it = s.rows.lower_bound(r);
  if (it != s.rows.end() && it->first == r) {
    row = it->second;
    row.removeAttribute(QStringLiteral("spans"));
  } else {
    row = newElement(s, "row");
    row.setAttribute(QStringLiteral("r"), r);
    row = s.sheetData.insertBefore(row, it == s.rows.end() ? TDOMNode() : it->second);
    s.rows.emplace_hint(it, r, row);
  }
  // Cells go in column order among those the row keeps.
  TDOMNode before = row.firstChild();
  int beforeCol = 0;
  auto advance = [&](int col) {
    while (before) {
      if (localName(before) == QLatin1String("c")) {
        beforeCol = cellColumn(before, beforeCol);
        before.setAttribute(QStringLiteral("r"), SheetCellName(beforeCol, r));
        if (beforeCol >= col) return;
      }
      before = before.nextSibling();
    }
  };
  for (int i = 0; i < columns_.size(); ++i) {
    const int col = range_.Col1 + i;
    advance(col);
    TDOMNode cell;
    if (before && beforeCol == col) {
      // An empty cell the sheet already had: it is written over.
      cell = before;
      while (TDOMNode ch = cell.firstChild()) cell.removeChild(ch);
      cell.removeAttribute(QStringLiteral("t"));
      before = before.nextSibling();
    } else {
      cell = newElement(s, "c");
      cell.setAttribute(QStringLiteral("r"), SheetCellName(col, r));
      cell = row.insertBefore(cell, before);
    }
    if (!styles_[i].isEmpty()) cell.setAttribute(QStringLiteral("s"), styles_[i]);
    const QVariant v = i < values.size() ? values[i] : QVariant();
    if (v.isNull() || !v.isValid()) continue;
    switch (v.typeId()) {
      case QMetaType::Bool: {
        cell.setAttribute(QStringLiteral("t"), QStringLiteral("b"));
        TDOMNode x = cell.appendChild(newElement(s, "v"));
        x.setText(v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
      }
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Long:
      case QMetaType::Double:
      case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) break;
        TDOMNode x = cell.appendChild(newElement(s, "v"));
        x.setText(v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float ? numberText(d) : v.toString());
        break;
      }
      default: {
        const QString text = v.toString();
        if (text.isEmpty()) break;
        cell.setAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        TDOMNode is = cell.appendChild(newElement(s, "is"));
        TDOMNode t = is.appendChild(newElement(s, "t"));
        if (text.front().isSpace() || text.back().isSpace())
          t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        t.setText(text);
        break;
      }
    }
  }
  ++rowCount_;
  range_.Row2 = std::max(range_.Row2, r);
  changed_ = s.changed = true;
}

// ---- TXlsxEditor ----

TXlsxEditor::TXlsxEditor(const TXlsxLimits& limits) : d_(std::make_unique<Impl>()) { d_->limits = limits; }
TXlsxEditor::~TXlsxEditor() = default;

QString TXlsxEditor::FileName() const { return d_->fileName; }

TXlsxTable* TXlsxEditor::FindTable(const QString& name) const {
  for (TXlsxTable* t : tables_)
    if (t->Name().compare(name, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

void TXlsxEditor::Open(const QString& fileName) {
  auto d = std::make_unique<Impl>();
  d->limits = d_->limits;
  d->fileName = fileName;
  int err = 0;
  ZipHandle z;
  z.z = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z.z) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    const QString reason = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    fail(QStringLiteral("The workbook \"%1\" cannot be opened: %2").arg(fileName, reason));
  }
  if (zip_get_num_entries(z.z, 0) > d->limits.MaxEntries)
    fail(QStringLiteral("The workbook \"%1\" holds more parts than allowed").arg(fileName));

  for (const auto& rel : d->rels(z.z, QString()))
    if (rel.type.endsWith(QLatin1String("/officeDocument"))) d->workbookPart = rel.part;
  if (d->workbookPart.isEmpty()) fail(QStringLiteral("The file \"%1\" is not a workbook").arg(fileName));
  auto workbook = d->parse(z.z, d->workbookPart, true);
  const auto bookRels = d->rels(z.z, d->workbookPart);
  for (const auto& rel : bookRels)
    if (rel.type.endsWith(QLatin1String("/calcChain"))) d->calcChainPart = rel.part;

  TDOMNode sheets = childByLocalName(workbook->documentElement(), u"sheets");
  for (TDOMNode sh = sheets.firstChild(); sh; sh = sh.nextSibling()) {
    if (localName(sh) != QLatin1String("sheet")) continue;
    const Impl::Rel rel = bookRels.value(attrByLocalName(sh, u"id", true));
    if (!rel.type.endsWith(QLatin1String("/worksheet"))) continue;
    const auto sheetRels = d->rels(z.z, rel.part);
    QStringList tableParts;
    for (const auto& r : sheetRels)
      if (r.type.endsWith(QLatin1String("/table"))) tableParts << r.part;
    if (tableParts.isEmpty()) continue;
    auto s = std::make_unique<TXlsxSheetPart>();
    s->name = sh.getAttribute(QStringLiteral("name"));
    s->part = rel.part;
    s->doc = d->parse(z.z, rel.part, true);
    s->sheetData = childByLocalName(s->doc->documentElement(), u"sheetData");
    if (!s->sheetData) fail(QStringLiteral("The sheet \"%1\" of the workbook has no cells part").arg(s->name));
    s->prefix = prefixOf(s->sheetData);
    d->indexRows(*s);
    d->readComments(z.z, *s, sheetRels);
    tableParts.sort();
    for (const QString& part : tableParts) d->readTable(z.z, this, *s, part);
    d->sheets.push_back(std::move(s));
  }
  d_ = std::move(d);
  tables_.clear();
  for (const auto& t : d_->tables) tables_.push_back(t.get());
}

void TXlsxEditor::Save() { SaveAs(d_->fileName); }

void TXlsxEditor::SaveAs(const QString& fileName) {
  if (d_->fileName.isEmpty()) fail(QStringLiteral("Sys Error: no workbook is open"));
  // The parts to write back, made before the archive is touched.
  std::vector<std::pair<QString, QByteArray>> changed;
  QStringList deleted;
  bool formulasRemoved = false;
  for (const auto& t : d_->tables)
    if (t->changed_) {
      d_->finishTable(*t);
      changed.emplace_back(t->part_, d_->tableDocs.value(t->part_)->xml().toUtf8());
    }
  for (const auto& s : d_->sheets)
    if (s->changed) {
      d_->finishSheet(*s);
      changed.emplace_back(s->part, s->doc->xml().toUtf8());
      formulasRemoved |= s->formulasRemoved;
    }

  // The archive is edited as a copy beside the target; the copy takes the
  // target's place only once libzip has written it whole.
  const QString target = QFileInfo(fileName).absoluteFilePath();
  const QString work = target + QStringLiteral(".part");
  QFile::remove(work);
  if (!QFile::copy(d_->fileName, work))
    fail(QStringLiteral("The workbook \"%1\" cannot be written").arg(fileName));
  int err = 0;
  ZipHandle z;
  z.z = zip_open(QFile::encodeName(work).constData(), 0, &err);
  try {
    if (!z.z) fail(QStringLiteral("The workbook \"%1\" cannot be written").arg(fileName));
    if (formulasRemoved) d_->dropCalcChain(changed, deleted, z.z);
    for (const auto& [part, data] : changed) {
      const zip_int64_t idx = zip_name_locate(z.z, part.toUtf8().constData(), 0);
      zip_source_t* src = zip_source_buffer(z.z, data.constData(), zip_uint64_t(data.size()), 0);
      if (idx < 0 || !src || zip_file_replace(z.z, zip_uint64_t(idx), src, ZIP_FL_ENC_UTF_8) != 0) {
        if (src) zip_source_free(src);
        fail(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(fileName, QString::fromUtf8(zip_strerror(z.z))));
      }
    }
    for (const QString& part : deleted) {
      d_->calcChainPart.clear();
      const zip_int64_t idx = zip_name_locate(z.z, part.toUtf8().constData(), 0);
      if (idx >= 0) zip_delete(z.z, zip_uint64_t(idx));
    }
    // The buffers above live in `changed` until the archive is closed.
    if (zip_close(z.z) != 0)
      fail(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(fileName, QString::fromUtf8(zip_strerror(z.z))));
    z.z = nullptr;
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) != 0)
      fail(QStringLiteral("The workbook \"%1\" cannot be written").arg(fileName));
  } catch (...) {
    if (z.z) {
      zip_discard(z.z);
      z.z = nullptr;
    }
    QFile::remove(work);
    throw;
  }
  d_->fileName = target;
  for (const auto& t : d_->tables) t->changed_ = false;
  for (const auto& s : d_->sheets) s->changed = s->formulasRemoved = false;
}
