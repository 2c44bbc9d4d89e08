/*
 * Clears and appends rows of the tables in an .xlsx workbook and copies the rest of each changed
 * sheet through. Open reads relationships, comments and tables, then streams each sheet with
 * tables once for styles, formulas and filled cells below them. AddRow spools values to a
 * temporary file per table. SaveAs streams the changed sheets again, merges the spooled rows in,
 * replaces the parts in a copy of the archive and renames it over the target. Ranges, row counts
 * and spools must agree for the merge; a successful save resets them to the new file.
 */
#include "platform/sheet/XlsxEditor.h"

#include "platform/xml/DOMDocument.h"

#include <zip.h>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

// What the editor keeps of a sheet that holds tables; its cells stay on disk.
struct TXlsxSheetPart {
  // `part` is the entry's name in the archive, such as "xl/worksheets/sheet1.xml"; `name` is what
  // the workbook calls the sheet.
  QString name, part;
  QString prefix;                    // the namespace prefix of the sheet's elements ("" or "x:")
  // Keys are in capitals without "$", the form SheetCellName gives, so that readTable can look up
  // header cells.
  QHash<QString, QString> comments;  // cell name -> comment text
  // Raised by ClearRows and AddRow and lowered after a save; SaveAs rewrites only the sheets that
  // have it.
  bool changed = false;
};

namespace {

// Callers count on this not returning: openPart, for one, uses its handle straight after the check
// that may fail.
[[noreturn]] void fail(const QString& message) { throw ESheetError(message); }

// A workbook may write its elements plain or with a prefix ("row" or "x:row"), so names are
// compared without it.
QStringView localOf(QStringView qualified) {
  const qsizetype colon = qualified.indexOf(u':');
  return colon < 0 ? qualified : qualified.mid(colon + 1);
}

QString localName(const TDOMNode& n) { return localOf(n.nodeName()).toString(); }

// The colon is kept ("x:row" gives "x:"), so the result can be put straight in front of a local
// name.
QString prefixOfName(QStringView qualified) {
  const qsizetype colon = qualified.indexOf(u':');
  return colon < 0 ? QString() : qualified.left(colon + 1).toString();
}

// Looks at direct children only, so an element of the same name nested deeper is not taken for it.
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
    // Without a colon the index is -1, and mid(0) compares the whole name. `prefixed` keeps "r:id"
    // apart from a plain "id" on the same element.
    if ((colon >= 0) == prefixed && QStringView(n).mid(colon + 1) == name) return a.text();
  }
  return QString();
}

// The folder of a part ("xl/worksheets" for "xl/worksheets/sheet1.xml").
QString partDir(const QString& part) {
  const int slash = part.lastIndexOf(u'/');
  return slash < 0 ? QString() : part.left(slash);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty name gives "_rels/.rels", the
// relationships of the archive itself, which is how Open finds the workbook part.
QString relsPartOf(const QString& part) {
  const QString dir = partDir(part);
  const QString file = part.mid(part.lastIndexOf(u'/') + 1);
  return (dir.isEmpty() ? QString() : dir + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

// A relationship's target as a part name; empty when it leaves the archive.
QString resolvePart(const QString& baseDir, const QString& target) {
  // A leading slash counts from the archive's root, anything else from the folder of the part that
  // refers to it. From "xl/worksheets", "../tables/table1.xml" becomes "xl/tables/table1.xml".
  QString path = target.startsWith(u'/') ? target.mid(1) : (baseDir.isEmpty() ? target : baseDir + u'/' + target);
  QStringList out;
  for (const QString& seg : path.split(u'/', Qt::SkipEmptyParts)) {
    if (seg == QLatin1String(".")) continue;
    if (seg == QLatin1String("..")) {
      // More ".." than folders would climb above the root; rels() leaves out such a relationship.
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
  // Without a precision to_chars writes the shortest text that reads back as the same double, with
  // a point whatever the locale.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return QString::fromLatin1(buf, int(r.ptr - buf));
}

// Lets go of the archive without writing when a function leaves early. After a successful
// zip_close the pointer must be set to null, because closing has already freed the archive.
struct ZipHandle {
  zip_t* z = nullptr;
  ~ZipHandle() {
    if (z) zip_discard(z);
  }
};

// One entry of the archive read as a device: no more than the directory
// declares (an entry that holds more is damaged).
class TZipEntryDevice : public QIODevice {
 public:
  // Takes over the open entry and closes it in the destructor. The device opens itself so that
  // readAll and QXmlStreamReader can use it directly.
  TZipEntryDevice(zip_file_t* f, qint64 size) : f_(f), size_(size) { open(QIODevice::ReadOnly); }
  ~TZipEntryDevice() override { zip_fclose(f_); }
  bool isSequential() const override { return true; }
  bool Damaged() const { return damaged_; }

 protected:
  // Gives -1 for a damaged entry and 0 at its proper end. Readers may treat both as the end of the
  // data, so users ask Damaged() afterwards.
  qint64 readData(char* data, qint64 max) override {
    if (damaged_) return -1;
    if (max <= 0) return 0;
    if (got_ >= size_) {
      // Past the declared size there must be nothing (asked once: the
      // device may be read again at its end).
      if (!ended_) {
        char extra;
        ended_ = true;
        // An extra byte gives 1 and a read error -1; either one means that the entry does not
        // match its declared size.
        if (zip_fread(f_, &extra, 1) != 0) damaged_ = true;
      }
      return damaged_ ? -1 : 0;
    }
    // Asks for no more than what is left of the declared size, so got_ cannot pass size_.
    const zip_int64_t n = zip_fread(f_, data, zip_uint64_t(std::min(max, size_ - got_)));
    // Data is still owed here, so even a plain end of the entry (0) means that it was cut short.
    if (n <= 0) {
      damaged_ = true;
      return -1;
    }
    got_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  zip_file_t* f_;
  qint64 size_, got_ = 0;
  bool damaged_ = false, ended_ = false;
};

// The kinds of value a spooled cell holds.
enum : quint8 { kEmpty, kBool, kNumber, kText };

// A cell waiting to be written: `col` counts from 1 and `style` is the text for the "s" attribute,
// empty for none.
struct TNewCell {
  int col = 0;
  quint8 kind = kEmpty;
  QString text, style;
};

}  // namespace

struct TXlsxEditor::Impl {
  TXlsxLimits limits;
  QString fileName;
  // The declared sizes of all parts located so far; a part read twice counts twice. SaveAs sets it
  // back to 0 before each sheet.
  qint64 totalRead = 0;
  // Held through pointers so that addresses stay put while the vectors grow: tables point to their
  // sheet, and the editor hands out pointers to the tables.
  std::vector<std::unique_ptr<TXlsxSheetPart>> sheets;
  std::vector<std::unique_ptr<TXlsxTable>> tables;
  // The trees stay in memory after Open because finishTable edits them and SaveAs writes them out
  // again.
  QHash<QString, std::shared_ptr<TDOMDocument>> tableDocs;  // part -> tree
  QString workbookPart;
  QString calcChainPart;  // "" when the workbook has none

  // The entry's index and size, within the limits; -1 when missing.
  zip_int64_t locate(zip_t* z, const QString& part, bool required, qint64& size) {
    const QByteArray name = part.toUtf8();
    const zip_int64_t idx = zip_name_locate(z, name.constData(), 0);
    if (idx < 0) {
      if (required) fail(QStringLiteral("The workbook lacks its part \"%1\"").arg(part));
      return -1;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
      fail(QStringLiteral("The part \"%1\" of the workbook cannot be read: %2").arg(part, QString::fromUtf8(zip_strerror(z))));
    // Checked before anything is unpacked, on the size the directory declares; TZipEntryDevice
    // then holds the entry to that size.
    if (qint64(st.size) > limits.MaxEntrySize || totalRead + qint64(st.size) > limits.MaxTotalSize)
      fail(QStringLiteral("The part \"%1\" of the workbook is larger than allowed").arg(part));
    totalRead += qint64(st.size);
    size = qint64(st.size);
    return idx;
  }

  std::unique_ptr<TZipEntryDevice> openPart(zip_t* z, const QString& part, bool required) {
    qint64 size = 0;
    const zip_int64_t idx = locate(z, part, required, size);
    // Only an optional part gets here without an index, since locate raises for a required one.
    if (idx < 0) return nullptr;
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(idx), 0);
    if (!f)
      fail(QStringLiteral("The part \"%1\" of the workbook cannot be read: %2").arg(part, QString::fromUtf8(zip_strerror(z))));
    return std::make_unique<TZipEntryDevice>(f, size);
  }

  QByteArray readPart(zip_t* z, const QString& part, bool required) {
    auto dev = openPart(z, part, required);
    // A null array stands for a missing optional part, which parse() passes on as a null document.
    if (!dev) return QByteArray();
    const QByteArray data = dev->readAll();
    // readAll returns what it got even when the device reported an error, so damage has to be
    // asked for separately.
    if (dev->Damaged()) fail(QStringLiteral("The part \"%1\" of the workbook is damaged").arg(part));
    return data;
  }

  std::unique_ptr<TDOMDocument> parse(zip_t* z, const QString& part, bool required) {
    const QByteArray bytes = readPart(z, part, required);
    if (bytes.isNull()) return nullptr;
    auto doc = std::make_unique<TDOMDocument>();
    TDOMLimits l;
    l.MaxSize = limits.MaxEntrySize;
    l.MaxDepth = limits.MaxDepth;
    // The limits have to be in place before loadXML, where the tree is built.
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
      // External targets, such as web links, name nothing inside the archive.
      if (r.getAttribute(QStringLiteral("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
        continue;
      const QString target = resolvePart(partDir(part), r.getAttribute(QStringLiteral("Target")));
      // A repeated id keeps the last relationship. The hash has no fixed order, so callers that
      // need one sort the parts themselves.
      if (!target.isEmpty()) out.insert(r.getAttribute(QStringLiteral("Id")), {r.getAttribute(QStringLiteral("Type")), target});
    }
    return out;
  }

  void readComments(zip_t* z, TXlsxSheetPart& s, const QHash<QString, Rel>& sheetRels) {
    for (const Rel& rel : sheetRels) {
      // Types are matched by their ending because the transitional and strict variants of the
      // format begin them differently.
      if (!rel.type.endsWith(QLatin1String("/comments"))) continue;
      auto doc = parse(z, rel.part, false);
      if (!doc) continue;
      TDOMNode list = childByLocalName(doc->documentElement(), u"commentList");
      for (TDOMNode c = list.firstChild(); c; c = c.nextSibling()) {
        if (localName(c) != QLatin1String("comment")) continue;
        // The text is every run's text joined; rich-text properties drop out.
        QString text;
        for (const TDOMNode& t : c.selectNodes(QStringLiteral(".//*[local-name()='t']"))) text += t.text();
        // "$b$2" is stored under "B2".
        s.comments.insert(c.getAttribute(QStringLiteral("ref")).toUpper().remove(u'$'), text);
      }
    }
  }

  // Reads one table part into a TXlsxTable and checks that it hangs together. The sheet's comments
  // must have been read before, because the column comments are taken from them here; styles,
  // formulas and blocking cells are filled in later by scanSheet.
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
    t->comment_ = root.getAttribute(QStringLiteral("comment"));
    if (!ParseSheetRange(root.getAttribute(QStringLiteral("ref")), t->range_))
      fail(QStringLiteral("The table \"%1\" of the workbook has no valid range").arg(t->name_));
    const QString header = root.getAttribute(QStringLiteral("headerRowCount"));
    // A missing headerRowCount means one header row, while a missing totalsRowCount means none.
    t->headerRows_ = header.isEmpty() ? 1 : header.toInt();
    t->totalsRows_ = root.getAttribute(QStringLiteral("totalsRowCount")).toInt();
    TDOMNode cols = childByLocalName(root, u"tableColumns");
    for (TDOMNode c = cols.firstChild(); c; c = c.nextSibling())
      if (localName(c) == QLatin1String("tableColumn")) t->columns_ << c.getAttribute(QStringLiteral("name"));
    // There must be one name per column of the range: B2:D10 needs three. Later code indexes
    // columns_ and styles_ by the distance from Col1 and relies on this.
    if (t->headerRows_ < 0 || t->headerRows_ > 1 || t->columns_.size() != t->range_.Col2 - t->range_.Col1 + 1)
      fail(QStringLiteral("The table \"%1\" of the workbook does not match its columns").arg(t->name_));
    for (int i = 0; i < t->columns_.size(); ++i) {
      const int col = t->range_.Col1 + i;
      t->comments_ << (t->headerRows_ ? s.comments.value(SheetCellName(col, t->range_.Row1)) : QString());
    }
    t->styles_.resize(t->columns_.size());
    // With data starting in row 2, a range ending in row 10 and no totals row, this gives 10 - 2 +
    // 1 = 9 rows.
    t->rowCount_ = std::max(t->range_.Row2 - t->firstDataRow() + 1 - std::max(t->totalsRows_, 0), 0);
    // Counts at least one row, since an empty table still covers a blank one. For first row 2 and
    // 9 rows it is 10; for no rows it is 2.
    t->storedLastRow_ = t->firstDataRow() + std::max(t->rowCount_, 1) - 1;
    tableDocs.insert(part, doc);
    tables.push_back(std::move(t));
  }

  // Reads a sheet part as a stream: every token through `step`, with the
  // element depth (the root is 1) checked against the limits. A document
  // type declaration is refused: no entity is ever expanded.
  template <typename Step>
  void streamPart(zip_t* z, const QString& part, Step&& step) {
    auto dev = openPart(z, part, true);
    QXmlStreamReader in(dev.get());
    // With namespaces off, names keep their prefixes and xmlns declarations arrive as ordinary
    // attributes, so rewriteSheet can write both back as they were.
    in.setNamespaceProcessing(false);
    int depth = 0;
    while (!in.atEnd()) {
      const QXmlStreamReader::TokenType type = in.readNext();
      // The reader's error is raised after the loop, once damage to the entry has been ruled out
      // as its cause.
      if (type == QXmlStreamReader::Invalid) break;
      if (type == QXmlStreamReader::DTD)
        fail(QStringLiteral("The part \"%1\" of the workbook declares a document type").arg(part));
      if (type == QXmlStreamReader::StartElement && ++depth > limits.MaxDepth)
        fail(QStringLiteral("The part \"%1\" of the workbook is nested deeper than allowed").arg(part));
      step(in, depth);
      // Lowered only after the step, so the start and end tag of an element are seen at the same
      // depth.
      if (type == QXmlStreamReader::EndElement) --depth;
    }
    if (dev->Damaged()) fail(QStringLiteral("The part \"%1\" of the workbook is damaged").arg(part));
    if (in.hasError())
      fail(QStringLiteral("The part \"%1\" of the workbook is not valid XML: %2").arg(part, in.errorString()));
  }

  // What a sheet's cells tell its tables: the styles of their first data
  // row, whether that row holds anything, formulas among their data and the
  // first filled cell below each. Rows must come in order.
  void scanSheet(zip_t* z, TXlsxSheetPart& s) {
    std::vector<TXlsxTable*> own;
    for (const auto& t : tables)
      if (t->sheet_ == &s) own.push_back(t.get());
    // Held apart from the tables because only the whole pass shows whether a stored first row is
    // really blank.
    std::vector<bool> firstRowFilled(own.size(), false);
    bool inData = false;
    int previous = 0, row = 0, col = 0;
    QString style;
    bool content = false, formula = false;
    int contentDepth = 0;  // depth of the v, is or f element the text is in
    streamPart(z, s.part, [&](QXmlStreamReader& in, int depth) {
      const QStringView name = localOf(in.qualifiedName());
      if (in.isStartElement()) {
        if (depth == 2 && name == u"sheetData") {
          inData = true;
          s.prefix = prefixOfName(in.qualifiedName());
        } else if (inData && depth == 3 && name == u"row") {
          bool ok = false;
          row = in.attributes().value(QStringLiteral("r")).toInt(&ok);
          // Rows may leave out their number: the next one follows.
          if (!ok) row = previous + 1;
          // A repeated number is refused like a backward one. The merge in writeRow and the search
          // for the first blocking cell both need rising rows.
          if (row < 1 || row > SheetMaxRow || row <= previous)
            fail(QStringLiteral("The sheet \"%1\" of the workbook has rows out of order").arg(s.name));
          previous = row;
          col = 0;
        } else if (inData && depth == 4 && name == u"c") {
          int c = 0, r = 0;
          // A cell without a reference stands right after the previous one; `col` went back to 0
          // at the start of the row.
          col = ParseSheetCell(in.attributes().value(QStringLiteral("r")).toString(), c, r) ? c : col + 1;
          style = in.attributes().value(QStringLiteral("s")).toString();
          content = formula = false;
        } else if (inData && depth == 5 && (name == u"v" || name == u"is" || name == u"f")) {
          // Text counts while the depth is at least this one, because inline text sits deeper than
          // its "is" element, in a "t" below it.
          contentDepth = depth;
          if (name == u"f") formula = true;
        }
      } else if (in.isCharacters()) {
        // Text of a formula counts as content too, so a cell with a formula but no stored value is
        // still filled.
        if (contentDepth && depth >= contentDepth && !in.isWhitespace()) content = true;
      } else if (in.isEndElement()) {
        if (depth == contentDepth) contentDepth = 0;
        // Judged at the end tag, when the style, content and formula of the cell are all known.
        if (inData && depth == 4 && name == u"c") {
          for (size_t i = 0; i < own.size(); ++i) {
            TXlsxTable& t = *own[i];
            if (col < t.range_.Col1 || col > t.range_.Col2) continue;
            if (row == t.firstDataRow()) {
              // New rows take their look from the first data row, column by column, through
              // takeNewCells.
              t.styles_[col - t.range_.Col1] = style;
              if (content) firstRowFilled[i] = true;
            }
            // Remembered because emptying the table then removes formulas, which makes the
            // workbook's calculation chain out of date.
            if (row >= t.firstDataRow() && row <= t.storedLastRow_ && formula) t.storedFormulas_ = true;
            // Rows arrive in rising order, so the first hit is the nearest filled row below the
            // table. AddRow refuses to grow into it.
            if (row > t.range_.Row2 && content && t.blockRow_ == 0) {
              t.blockRow_ = row;
              t.blockCol_ = col;
            }
          }
        }
        if (depth == 2 && name == u"sheetData") inData = false;
      }
    });
    for (size_t i = 0; i < own.size(); ++i)
      // Excel keeps one row in an emptied table: an empty one is no data.
      if (own[i]->rowCount_ == 1 && !firstRowFilled[i]) own[i]->rowCount_ = 0;
  }

  // Brings the table's own part in line with its new range. The filter must cover the same range
  // as the table.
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

  // The sheet's used range: what it said, grown to hold its tables.
  QString dimensionOf(const TXlsxSheetPart& s, const QString& stored) const {
    TSheetRange r;
    // A stored "A1:C5" and a table that now ends at C9 give "A1:C9". The result does not shrink
    // below the stored range when a table loses rows.
    bool have = ParseSheetRange(stored, r);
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
    return have ? SheetRangeName(r) : stored;
  }

  // Defined further down, because it needs the whole of TXlsxSheetRewrite.
  void rewriteSheet(zip_t* z, TXlsxSheetPart& s, QIODevice& out, bool& formulasRemoved);

  // Drops the calculation chain (Excel builds it again) once formulas went.
  void dropCalcChain(std::vector<std::pair<QString, QByteArray>>& changed, QStringList& deleted, zip_t* z) {
    if (calcChainPart.isEmpty()) return;
    deleted << calcChainPart;
    auto types = parse(z, QStringLiteral("[Content_Types].xml"), true);
    for (TDOMNode o = types->documentElement().firstChild(); o;) {
      // Taken before the removal, after which the node no longer leads to its sibling.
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

// ---- the sheet written anew: its cells copied, the tables' rows merged in ----

struct TXlsxSheetRewrite {
  // References and plain pointers: the sheet, the writer and the tables must outlive this object,
  // which rewriteSheet keeps as a local for one pass.
  TXlsxSheetPart& sheet;
  QXmlStreamWriter& w;
  std::vector<TXlsxTable*> tables;  // the changed tables of the sheet

  // A spooled table, read back row by row.
  struct Source {
    TXlsxTable* t;
    // Each spool has its own stream and keeps its own reading place, so the tables of one sheet
    // can be read in turns.
    std::unique_ptr<QDataStream> in;
    int next = 0, last = -1;  // rows still to come
  };
  std::vector<Source> sources;

  // One token of a row kept to be written again.
  struct Token {
    // Names and texts are copies, because the reader's string views last only until its next
    // token.
    QXmlStreamReader::TokenType type;
    QString name, text;
    QXmlStreamAttributes attributes;
    bool cdata = false;
  };

  TXlsxSheetRewrite(TXlsxSheetPart& s, QXmlStreamWriter& writer, const std::vector<TXlsxTable*>& changed)
      : sheet(s), w(writer), tables(changed) {
    for (TXlsxTable* t : tables) {
      // A table that was only cleared has no new rows and so no spool to read.
      if (!t->spoolRows_) continue;
      // Writing left the file's position at its end.
      t->spool_->seek(0);
      Source src{t, std::make_unique<QDataStream>(t->spool_.get())};
      src.next = t->spoolFirstRow_;
      // Rows in a spool are consecutive: three rows from row 2 on end at row 4.
      src.last = t->spoolFirstRow_ + t->spoolRows_ - 1;
      sources.push_back(std::move(src));
    }
  }

  QString el(const char* local) const { return sheet.prefix + QLatin1String(local); }

  // The row the spools give next; 0 when they are done.
  int nextNewRow() const {
    int row = 0;
    for (const Source& s : sources)
      if (s.next <= s.last && (!row || s.next < row)) row = s.next;
    return row;
  }

  // The new cells of a row, in column order.
  std::vector<TNewCell> takeNewCells(int row) {
    std::vector<TNewCell> cells;
    for (Source& s : sources) {
      if (s.next != row || s.next > s.last) continue;
      const TXlsxTable& t = *s.t;
      // AddRow wrote a kind and a text for every column, empty ones included. Reading exactly as
      // many pairs keeps the stream at the start of the next row.
      for (int i = 0; i < t.columns_.size(); ++i) {
        TNewCell c;
        c.col = t.range_.Col1 + i;
        *s.in >> c.kind >> c.text;
        c.style = t.styles_[i];
        cells.push_back(std::move(c));
      }
      if (s.in->status() != QDataStream::Ok)
        fail(QStringLiteral("The rows of the table \"%1\" cannot be read back").arg(t.name_));
      // Moves the table on to its next row. A row can therefore be taken only once, and the loop
      // in flushNewRows comes to an end.
      ++s.next;
    }
    // Tables that stand side by side may add to the same row, and their cells must be written in
    // rising column order.
    std::sort(cells.begin(), cells.end(), [](const TNewCell& a, const TNewCell& b) { return a.col < b.col; });
    return cells;
  }

  // Whether the stored cell at (col, row) gives way: its table was emptied
  // or a new row of a table takes its place.
  bool dropped(int col, int row) const {
    for (const TXlsxTable* t : tables) {
      if (col < t->range_.Col1 || col > t->range_.Col2) continue;
      // Uses the extent the table has in the file, not its new range, since the cells to remove
      // are the stored ones.
      if (t->cleared_ && row >= t->firstDataRow() && row <= t->storedLastRow_) return true;
      // Needed without clearing as well: the first new row of a blank table lands on its stored
      // blank row.
      if (t->spoolRows_ && row >= t->spoolFirstRow_ && row < t->spoolFirstRow_ + t->spoolRows_) return true;
    }
    return false;
  }
  // Like dropped() but for a whole row whatever the columns, so a touched row may still keep all
  // of its cells.
  bool rowTouched(int row) const {
    for (const TXlsxTable* t : tables) {
      if (t->cleared_ && row >= t->firstDataRow() && row <= t->storedLastRow_) return true;
      if (t->spoolRows_ && row >= t->spoolFirstRow_ && row < t->spoolFirstRow_ + t->spoolRows_) return true;
    }
    return false;
  }

  void writeCell(const TNewCell& c, int row) {
    w.writeStartElement(el("c"));
    w.writeAttribute(QStringLiteral("r"), SheetCellName(c.col, row));
    if (!c.style.isEmpty()) w.writeAttribute(QStringLiteral("s"), c.style);
    switch (c.kind) {
      case kBool:
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
        w.writeTextElement(el("v"), c.text);
        break;
      case kNumber:
        w.writeTextElement(el("v"), c.text);
        break;
      case kText:
        // The text goes into the cell itself, so the workbook's shared string table needs no
        // change.
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        w.writeStartElement(el("is"));
        w.writeStartElement(el("t"));
        // Spaces at the ends of a text may be dropped by a reader unless marked to be kept.
        // front() and back() need a character, which holds because AddRow gives kText only to
        // texts that are not empty.
        if (c.text.front().isSpace() || c.text.back().isSpace())
          w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(c.text);
        w.writeEndElement();
        w.writeEndElement();
        break;
      // An empty cell is still written, with its style alone, so a new row looks the same across
      // all columns.
      default:
        break;
    }
    w.writeEndElement();
  }

  // Rows the sheet lacks, made for the new cells, up to (not with) `before`
  // (0: all that are left).
  void flushNewRows(int before) {
    // takeNewCells moves the spools on, so nextNewRow has to be asked again on each turn.
    for (int row = nextNewRow(); row && (!before || row < before); row = nextNewRow()) {
      const std::vector<TNewCell> cells = takeNewCells(row);
      w.writeStartElement(el("row"));
      w.writeAttribute(QStringLiteral("r"), QString::number(row));
      for (const TNewCell& c : cells) writeCell(c, row);
      w.writeEndElement();
    }
  }

  void writeToken(const Token& t) {
    switch (t.type) {
      case QXmlStreamReader::StartElement:
        w.writeStartElement(t.name);
        for (const QXmlStreamAttribute& a : t.attributes)
          w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        break;
      case QXmlStreamReader::EndElement:
        w.writeEndElement();
        break;
      case QXmlStreamReader::Characters:
        if (t.cdata)
          w.writeCDATA(t.text);
        else
          w.writeCharacters(t.text);
        break;
      case QXmlStreamReader::Comment:
        w.writeComment(t.text);
        break;
      case QXmlStreamReader::ProcessingInstruction:
        w.writeProcessingInstruction(t.name, t.text);
        break;
      default:
        break;
    }
  }

  // A stored row (its start tag first, its end tag last) with its number.
  void writeRow(std::vector<Token>& row, int number) {
    // New rows that belong above this one go first, which keeps the row numbers rising.
    flushNewRows(number);
    Token& start = row.front();
    QXmlStreamAttributes attrs;
    const bool touched = rowTouched(number) || nextNewRow() == number;
    for (const QXmlStreamAttribute& a : start.attributes) {
      const QStringView n = a.qualifiedName();
      // The spans of a changed row are no longer true.
      if (n == u"r" || (touched && n == u"spans")) continue;
      attrs.append(a);
    }
    // The number is written in any case, since a stored row may have left it out and rows may now
    // be added or removed above it.
    attrs.prepend(QXmlStreamAttribute(QStringLiteral("r"), QString::number(number)));
    start.attributes = attrs;
    // A row that no changed table reaches is written back token by token.
    if (!touched) {
      for (const Token& t : row) writeToken(t);
      return;
    }
    // The children: [begin, end) token ranges at the row's first level.
    struct Child {
      size_t begin, end;
      // Cells can be replaced or removed; any other child of the row is kept as it is.
      bool cell;
      int col;
    };
    std::vector<Child> children;
    int depth = 0, col = 0;
    // The first and last tokens are the row's own tags, so they are left out.
    for (size_t i = 1; i + 1 < row.size(); ++i) {
      const Token& t = row[i];
      if (t.type == QXmlStreamReader::StartElement) {
        // Only elements directly below the row start a child; deeper ones fall inside its token
        // range.
        if (depth++ == 0) {
          Child c{i, i, localOf(t.name) == u"c", 0};
          if (c.cell) {
            int cc = 0, rr = 0;
            col = ParseSheetCell(t.attributes.value(QStringLiteral("r")).toString(), cc, rr) ? cc : col + 1;
            c.col = col;
          }
          children.push_back(c);
        }
      } else if (t.type == QXmlStreamReader::EndElement) {
        // One past the end tag, so the range takes in the whole element.
        if (--depth == 0) children.back().end = i + 1;
      }
    }
    // Taken once and kept, because taking the cells moves the spools on to the next row.
    std::vector<TNewCell> cells = nextNewRow() == number ? takeNewCells(number) : std::vector<TNewCell>();
    // A cell written over keeps its style when its column gives none.
    for (TNewCell& n : cells)
      if (n.style.isEmpty())
        for (const Child& c : children)
          if (c.cell && c.col == n.col) n.style = row[c.begin].attributes.value(QStringLiteral("s")).toString();
    bool kept = !cells.empty();
    // A child that is no cell is reason enough to keep the row, even when all of its cells go.
    for (const Child& c : children) kept = kept || !c.cell || !dropped(c.col, number);
    if (!kept) return;  // nothing is left of the row

    writeToken(start);
    size_t next = 0;
    // Merges by column: with stored cells A and E and new cells B and C, the row becomes A, B, C,
    // E. A child that is no cell first lets out all the new cells still waiting, so cells stay
    // ahead of it.
    for (const Child& c : children) {
      if (c.cell && dropped(c.col, number)) continue;
      while (next < cells.size() && (!c.cell || cells[next].col < c.col)) writeCell(cells[next++], number);
      Token first = row[c.begin];
      if (c.cell) {
        // Later cells lose their place when an earlier one goes: each is named.
        QXmlStreamAttributes a;
        a.append(QStringLiteral("r"), SheetCellName(c.col, number));
        for (const QXmlStreamAttribute& x : first.attributes)
          if (x.qualifiedName() != u"r") a.append(x);
        first.attributes = a;
      }
      writeToken(first);
      for (size_t i = c.begin + 1; i < c.end; ++i) writeToken(row[i]);
    }
    while (next < cells.size()) writeCell(cells[next++], number);
    // Closes the row itself, whose end tag was not among the children.
    w.writeEndElement();
  }
};

void TXlsxEditor::Impl::rewriteSheet(zip_t* z, TXlsxSheetPart& s, QIODevice& out, bool& formulasRemoved) {
  std::vector<TXlsxTable*> changed;
  for (const auto& t : tables)
    if (t->sheet_ == &s && t->changed_) {
      changed.push_back(t.get());
      // Only clearing takes stored formulas away; adding rows below the data leaves them in place.
      if (t->cleared_ && t->storedFormulas_) formulasRemoved = true;
    }
  QXmlStreamWriter w(&out);
  TXlsxSheetRewrite rw(s, w, changed);
  bool inData = false;
  int previous = 0;
  // Filled only between a row's tags, so at most one stored row is held in memory however long the
  // sheet is.
  std::vector<TXlsxSheetRewrite::Token> row;
  int rowDepth = 0;
  streamPart(z, s.part, [&](QXmlStreamReader& in, int depth) {
    const QXmlStreamReader::TokenType type = in.tokenType();
    // A stored row is kept whole, then written with its changes.
    if (rowDepth) {
      TXlsxSheetRewrite::Token t{type, in.qualifiedName().toString(), QString(), {}, in.isCDATA()};
      if (type == QXmlStreamReader::StartElement)
        t.attributes = in.attributes();
      else if (type == QXmlStreamReader::Characters || type == QXmlStreamReader::Comment)
        t.text = in.text().toString();
      else if (type == QXmlStreamReader::ProcessingInstruction) {
        t.name = in.processingInstructionTarget().toString();
        t.text = in.processingInstructionData().toString();
      }
      row.push_back(std::move(t));
      // The depth tells the row's own end tag from those of the elements inside it.
      if (type == QXmlStreamReader::EndElement && depth == rowDepth) {
        bool ok = false;
        int number = row.front().attributes.value(QStringLiteral("r")).toInt(&ok);
        // The same rule as in scanSheet, so both passes give a row without a number the same
        // place.
        if (!ok) number = previous + 1;
        previous = number;
        rw.writeRow(row, number);
        row.clear();
        rowDepth = 0;
      }
      return;
    }
    const QStringView name = localOf(in.qualifiedName());
    switch (type) {
      case QXmlStreamReader::StartDocument:
        if (in.isStandaloneDocument())
          w.writeStartDocument(in.documentVersion().isEmpty() ? QStringLiteral("1.0") : in.documentVersion().toString(),
                               true);
        else
          w.writeStartDocument(in.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                              : in.documentVersion().toString());
        break;
      case QXmlStreamReader::EndDocument:
        w.writeEndDocument();
        break;
      case QXmlStreamReader::StartElement: {
        if (inData && depth == 3 && name == u"row") {
          rowDepth = depth;
          row.push_back({type, in.qualifiedName().toString(), QString(), in.attributes(), false});
          break;
        }
        if (depth == 2 && name == u"sheetData") inData = true;
        w.writeStartElement(in.qualifiedName().toString());
        // The used range stands ahead of the rows in the file, so it is worked out from the
        // tables' ranges and not from the cells written.
        const bool dimension = depth == 2 && name == u"dimension";
        for (const QXmlStreamAttribute& a : in.attributes())
          w.writeAttribute(a.qualifiedName().toString(), dimension && a.qualifiedName() == u"ref"
                                                             ? dimensionOf(s, a.value().toString())
                                                             : a.value().toString());
        break;
      }
      case QXmlStreamReader::EndElement:
        // While inData is set, the only end tag at depth 2 is that of sheetData.
        if (inData && depth == 2) {
          // What is left of the new rows goes after the stored ones.
          rw.flushNewRows(0);
          inData = false;
        }
        w.writeEndElement();
        break;
      case QXmlStreamReader::Characters:
        if (in.isCDATA())
          w.writeCDATA(in.text().toString());
        else
          w.writeCharacters(in.text().toString());
        break;
      case QXmlStreamReader::Comment:
        w.writeComment(in.text().toString());
        break;
      case QXmlStreamReader::ProcessingInstruction:
        w.writeProcessingInstruction(in.processingInstructionTarget().toString(),
                                     in.processingInstructionData().toString());
        break;
      default:
        break;
    }
  });
  // The writer carries on quietly after a failed write, so a full disk shows up here.
  if (w.hasError()) fail(QStringLiteral("The sheet \"%1\" cannot be written").arg(s.name));
}

// ---- TXlsxTable ----

TXlsxTable::TXlsxTable() = default;
TXlsxTable::~TXlsxTable() = default;

QString TXlsxTable::SheetName() const { return sheet_->name; }

namespace {

// The totals row stands directly below the data, where new rows would go, and nothing here moves
// it.
void checkEditable(const TXlsxTable& t, int totalsRows) {
  if (totalsRows != 0)
    fail(QStringLiteral("The table \"%1\" has a totals row: remove it to fill the table").arg(t.Name()));
}

}  // namespace

// Removes nothing from the file yet: cleared_ tells the next save to leave out the stored data
// rows. Rows added earlier and not yet saved are dropped with their spool.
void TXlsxTable::ClearRows() {
  checkEditable(*this, totalsRows_);
  cleared_ = true;
  spool_.reset();
  spoolRows_ = 0;
  rowCount_ = 0;
  // The range keeps one blank data row although rowCount_ is 0. The first AddRow fills that row
  // without growing the table.
  range_.Row2 = firstDataRow();
  changed_ = sheet_->changed = true;
}

// Appends one row, matching values to columns from the left and leaving missing ones empty. All
// checks come before the first write, and the counters move only once the row is in the spool, so
// a refused row changes neither.
void TXlsxTable::AddRow(const QVector<QVariant>& values) {
  checkEditable(*this, totalsRows_);
  if (values.size() > columns_.size())
    fail(QStringLiteral("The table \"%1\" has %2 columns, not %3").arg(name_).arg(columns_.size()).arg(values.size()));
  // With data from row 2 and 9 rows present, the new one is row 11.
  const int r = firstDataRow() + rowCount_;
  if (r > SheetMaxRow) fail(QStringLiteral("The table \"%1\" cannot grow past the sheet's last row").arg(name_));
  // Within the current range the row already belongs to the table, so only growth can run into
  // something else.
  if (r > range_.Row2) {
    // The new line as a range one row high, so Overlaps can test it against the sheet's other
    // tables at their present size.
    const TSheetRange line{range_.Col1, r, range_.Col2, r};
    for (TXlsxTable* o : book_->Tables())
      if (o != this && o->sheet_ == sheet_ && o->range_.Overlaps(line))
        fail(QStringLiteral("The table \"%1\" cannot grow over the table \"%2\"").arg(name_, o->name_));
    // blockRow_ is 0 when nothing filled was found below. The row is refused from there on, even
    // if the filled cell is further to the side within the table's columns.
    if (blockRow_ && r >= blockRow_)
      fail(QStringLiteral("The table \"%1\" cannot grow over the filled cell %2")
               .arg(name_, SheetCellName(blockCol_, blockRow_)));
  }
  if (!spool_) {
    spool_ = std::make_unique<QTemporaryFile>();
    if (!spool_->open())
      fail(QStringLiteral("The rows of the table \"%1\" cannot be kept: %2").arg(name_, spool_->errorString()));
    // Set with the first spooled row only. Later rows follow without gaps, which is why the spool
    // stores no row numbers.
    spoolFirstRow_ = r;
  }
  // A new stream on each call goes on from the file's current position, behind the rows already
  // written.
  QDataStream out(spool_.get());
  for (int i = 0; i < columns_.size(); ++i) {
    const QVariant v = i < values.size() ? values[i] : QVariant();
    quint8 kind = kEmpty;
    QString text;
    if (!v.isNull() && v.isValid()) {
      switch (v.typeId()) {
        case QMetaType::Bool:
          kind = kBool;
          text = v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
          break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Double:
        case QMetaType::Float: {
          const double d = v.toDouble();
          // Infinity and NaN have no number form in a cell, so the cell stays empty.
          if (!std::isfinite(d)) break;
          kind = kNumber;
          // Integers keep their own text, since a double cannot hold each 64-bit value:
          // 9007199254740993 would become 9007199254740992.
          text = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float ? numberText(d) : v.toString();
          break;
        }
        default:
          // Other types, dates among them, are stored as the text QVariant gives. An empty text
          // leaves the cell empty.
          text = v.toString();
          if (!text.isEmpty()) kind = kText;
          break;
      }
    }
    // Kind first, then text, for every column: takeNewCells reads them back in this order.
    out << kind << text;
  }
  if (out.status() != QDataStream::Ok)
    fail(QStringLiteral("The rows of the table \"%1\" cannot be kept: %2").arg(name_, spool_->errorString()));
  ++spoolRows_;
  ++rowCount_;
  // Filling the blank row of an emptied table leaves the range as it is; rows after that extend
  // it.
  range_.Row2 = std::max(range_.Row2, r);
  changed_ = sheet_->changed = true;
}

// ---- TXlsxEditor ----

TXlsxEditor::TXlsxEditor(const TXlsxLimits& limits) : d_(std::make_unique<Impl>()) { d_->limits = limits; }
TXlsxEditor::~TXlsxEditor() = default;

QString TXlsxEditor::FileName() const { return d_->fileName; }

// Ignores case and gives null when no table matches. The pointer belongs to the editor and ends
// with the next successful Open.
TXlsxTable* TXlsxEditor::FindTable(const QString& name) const {
  for (TXlsxTable* t : tables_)
    if (t->Name().compare(name, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

void TXlsxEditor::Open(const QString& fileName) {
  // Everything is read into a separate Impl, so a failed open leaves the workbook opened before,
  // and its tables, as they were.
  auto d = std::make_unique<Impl>();
  d->limits = d_->limits;
  d->fileName = fileName;
  int err = 0;
  ZipHandle z;
  // ZIP_CHECKCONS has libzip compare the archive's directory with its entries on opening.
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

  // The empty part name asks for the relationships of the archive itself, one of which names the
  // workbook part.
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
    // The workbook lists its sheets by relationship id, and the relationship leads to the sheet's
    // part. An unknown id gives an empty type and is skipped below, as are sheets of other kinds
    // such as chart sheets.
    const Impl::Rel rel = bookRels.value(attrByLocalName(sh, u"id", true));
    if (!rel.type.endsWith(QLatin1String("/worksheet"))) continue;
    const auto sheetRels = d->rels(z.z, rel.part);
    QStringList tableParts;
    for (const auto& r : sheetRels)
      if (r.type.endsWith(QLatin1String("/table"))) tableParts << r.part;
    // Sheets without tables are left out altogether, so they are neither read nor rewritten.
    if (tableParts.isEmpty()) continue;
    auto s = std::make_unique<TXlsxSheetPart>();
    s->name = sh.getAttribute(QStringLiteral("name"));
    s->part = rel.part;
    // The order matters: readTable looks up the comments read here, and scanSheet needs the
    // finished tables to know which cells concern them.
    d->readComments(z.z, *s, sheetRels);
    // The relationships come from a hash without a fixed order; sorting gives the tables the same
    // order on each open.
    tableParts.sort();
    for (const QString& part : tableParts) d->readTable(z.z, this, *s, part);
    d->scanSheet(z.z, *s);
    d->sheets.push_back(std::move(s));
  }
  // Replaces the old state, and the tables handed out from it are destroyed. The move leaves the
  // new tables where they are, so the pointers collected next stay good.
  d_ = std::move(d);
  tables_.clear();
  for (const auto& t : d_->tables) tables_.push_back(t.get());
}

void TXlsxEditor::Save() { SaveAs(d_->fileName); }

void TXlsxEditor::SaveAs(const QString& fileName) {
  if (d_->fileName.isEmpty()) fail(QStringLiteral("Sys Error: no workbook is open"));
  // The archive is edited as a copy beside the target; the copy takes the
  // target's place only once libzip has written it whole.
  const QString target = QFileInfo(fileName).absoluteFilePath();
  // In the target's own folder, so the final rename stays on one file system.
  const QString work = target + QStringLiteral(".part");
  // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
  QFile::remove(work);
  if (!QFile::copy(d_->fileName, work))
    fail(QStringLiteral("The workbook \"%1\" cannot be written").arg(fileName));
  std::vector<std::pair<QString, QByteArray>> changed;
  // The sheets written anew, as files that live until the archive is closed.
  std::vector<std::pair<QString, std::unique_ptr<QTemporaryFile>>> sheetFiles;
  QStringList deleted;
  bool formulasRemoved = false;
  int err = 0;
  ZipHandle z;
  // Changes made through this handle are only noted; the copy itself is written by zip_close.
  z.z = zip_open(QFile::encodeName(work).constData(), 0, &err);
  try {
    // Raised inside the try block, so the handler below removes the working copy.
    if (!z.z) fail(QStringLiteral("The workbook \"%1\" cannot be written").arg(fileName));
    for (const auto& t : d_->tables)
      if (t->changed_) {
        // The tree must carry the new range before its text is taken on the next line.
        d_->finishTable(*t);
        changed.emplace_back(t->part_, d_->tableDocs.value(t->part_)->xml().toUtf8());
      }
    for (const auto& s : d_->sheets) {
      if (!s->changed) continue;
      auto file =
          std::make_unique<QTemporaryFile>(QFileInfo(target).absolutePath() + QStringLiteral("/.sheet-XXXXXX.xml"));
      if (!file->open())
        fail(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(fileName, file->errorString()));
      // Open has already counted these sheets; without starting over, reading them again could go
      // past MaxTotalSize.
      d_->totalRead = 0;
      // Still reads the stored sheet, since the replacements are made later, after all sheets are
      // done.
      d_->rewriteSheet(z.z, *s, *file, formulasRemoved);
      // libzip opens the file again by its name, so buffered data must have reached it.
      if (!file->flush())
        fail(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(fileName, file->errorString()));
      sheetFiles.emplace_back(s->part, std::move(file));
    }
    // Waits for all sheets, as any of them may have lost formulas.
    if (formulasRemoved) d_->dropCalcChain(changed, deleted, z.z);
    auto replace = [&](const QString& part, zip_source_t* src) {
      const zip_int64_t idx = zip_name_locate(z.z, part.toUtf8().constData(), 0);
      if (idx < 0 || !src || zip_file_replace(z.z, zip_uint64_t(idx), src, ZIP_FL_ENC_UTF_8) != 0) {
        // After a successful replacement the source belongs to libzip; after a failure it is still
        // ours to free.
        if (src) zip_source_free(src);
        fail(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(fileName, QString::fromUtf8(zip_strerror(z.z))));
      }
    };
    for (const auto& [part, data] : changed)
      replace(part, zip_source_buffer(z.z, data.constData(), zip_uint64_t(data.size()), 0));
    // A length of -1 means the whole file, which libzip reads while closing and so does not need
    // in memory here.
    for (const auto& [part, file] : sheetFiles)
      replace(part, zip_source_file(z.z, QFile::encodeName(file->fileName()).constData(), 0, -1));
    for (const QString& part : deleted) {
      const zip_int64_t idx = zip_name_locate(z.z, part.toUtf8().constData(), 0);
      if (idx >= 0) zip_delete(z.z, zip_uint64_t(idx));
    }
    // The buffers and files above live until the archive is closed.
    if (zip_close(z.z) != 0)
      fail(QStringLiteral("The workbook \"%1\" cannot be written: %2").arg(fileName, QString::fromUtf8(zip_strerror(z.z))));
    // Closing has freed the archive, so neither the handler below nor ZipHandle may discard it
    // again.
    z.z = nullptr;
    // std::rename is used because QFile::rename does not replace an existing file, and the target
    // usually exists.
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) != 0)
      fail(QStringLiteral("The workbook \"%1\" cannot be written").arg(fileName));
  } catch (...) {
    // An archive that failed to close is still open and must be discarded. Setting the pointer to
    // null keeps ZipHandle from doing it a second time.
    if (z.z) {
      zip_discard(z.z);
      z.z = nullptr;
    }
    QFile::remove(work);
    throw;
  }
  // The chain is gone from the file now, so a later save must not look for it.
  if (!deleted.isEmpty()) d_->calcChainPart.clear();
  // Later saves copy from the new file, also after saving under another name.
  d_->fileName = target;
  // The file now holds what was waiting: it is the stored state.
  for (const auto& t : d_->tables) {
    if (!t->changed_) continue;
    if (t->cleared_) t->storedFormulas_ = false;
    // The same formula as in readTable, now for the rows just written, so a later ClearRows covers
    // those too.
    t->storedLastRow_ = t->firstDataRow() + std::max(t->rowCount_, 1) - 1;
    t->cleared_ = t->changed_ = false;
    // With the spool gone, the next AddRow starts a new one and sets its first row again.
    t->spool_.reset();
    t->spoolRows_ = 0;
  }
  for (const auto& s : d_->sheets) s->changed = false;
}
