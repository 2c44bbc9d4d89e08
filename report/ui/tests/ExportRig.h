// What the export tests share: a report whose pages each hold one subject
// (a group per subject that starts a new page), the checkers of written
// files (poppler's tools, html5lib) and the capture of the export's
// feedback.
#pragma once

#include "platform/ui/DesktopServices.h"
#include "report/ui/ZpdExportSupport.h"
#include "report/ui/tests/ReportRig.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <functional>
#include <QStandardPaths>

namespace exporttest {

inline QString tool(const QString& name) { return QStandardPaths::findExecutable(name); }

inline QString runTool(const QString& name, const QStringList& args, const QByteArray& input = {}) {
  QProcess p;
  p.start(tool(name), args);
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

inline bool popplerReady() {
  return !tool(QStringLiteral("pdfinfo")).isEmpty() && !tool(QStringLiteral("pdffonts")).isEmpty() &&
         !tool(QStringLiteral("pdftotext")).isEmpty();
}

// One subject per page: the group on Rows.Grp starts a new page, the
// detail prints "مشتري <Grp> <Name>" and a Latin mark "M<Grp>".
struct SubjectRig : ReportRig {
  std::unique_ptr<TClientDataSet> ds;
  TBRGroup* group;
  explicit SubjectRig(const std::vector<std::pair<QString, int>>& rows) : ds(MakeRows(rows)) {
    report->SetDataSet(ds.get());
    report->ReportTitle = QStringLiteral("گزارش مشتريان");
    group = add<TBRGroup>(QStringLiteral("G"));
    group->Expression = QStringLiteral("Rows.Grp");
    group->ForceNewPage = true;
    TBRCustomBand* detail = band(rbDetail);
    text(detail, QString(), QStringLiteral("'مشتري ' + Rows.Grp + ' ' + Rows.Name"));
    auto* mark = text(detail, QString(), QStringLiteral("'M' + Rows.Grp + 'M'"));
    mark->Size()->SetLeft(100);
  }
  QString currentGrp() const { return ds->FieldByName(QStringLiteral("Grp"))->AsString(); }
};

// Captures what an export tells its user.
// What the exports show: the files handed to the desktop (through the
// platform's desktop services, as the program opens them) and the messages.
struct FeedbackCapture {
  QStringList Opened, Messages;
  TZpdExportFeedback saved = ZpdExportFeedback();
  FeedbackCapture() {
    SetOpenUrlHook([this](const QUrl& url) {
      Opened << url.toLocalFile();
      return true;
    });
    ZpdExportFeedback().Inform = [this](const QString& t) { Messages << t; };
  }
  ~FeedbackCapture() {
    SetOpenUrlHook(nullptr);
    ZpdExportFeedback() = saved;
  }
};

// The HTML file as a browser reads it (html5lib): the tree as JSON, each
// element {"tag", "attrs", "text" (its text before the first child),
// "tail" (the text after it), "children"}; SVG elements keep their
// namespace-free, case-adjusted names. "svgs" holds each SVG element
// serialised as an SVG document.
inline const char* kHtmlReader = R"PY(
import sys, json, html5lib
import xml.etree.ElementTree as ET
SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
doc = html5lib.parse(open(sys.argv[1], "rb").read(), treebuilder="etree", namespaceHTMLElements=False)
def name(t): return t.split("}")[-1] if isinstance(t, str) else str(t)
def conv(e):
    return {"tag": name(e.tag), "attrs": {name(k): v for k, v in e.attrib.items()},
            "text": e.text or "", "tail": e.tail or "", "children": [conv(c) for c in e]}
svgs = [ET.tostring(e, encoding="unicode") for e in doc.iter("{%s}svg" % SVG)]
print(json.dumps({"root": conv(doc), "svgs": svgs}))
)PY";

inline bool html5libReady() {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import html5lib")});
  return p.waitForFinished(30000) && p.exitCode() == 0;
}

inline QJsonObject readHtml(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kHtmlReader), file});
  p.waitForFinished(60000);
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Every element of the tree, depth first.
inline void walk(const QJsonObject& e, const std::function<void(const QJsonObject&)>& f) {
  f(e);
  for (const QJsonValue& c : e["children"].toArray()) walk(c.toObject(), f);
}

// The text of an element and its descendants, BR as a line break.
inline QString textOf(const QJsonObject& e) {
  QString s = e["tag"].toString() == QStringLiteral("br") ? QStringLiteral("\n") : e["text"].toString();
  for (const QJsonValue& c : e["children"].toArray()) s += textOf(c.toObject()) + c.toObject()["tail"].toString();
  return s;
}

inline QList<QJsonObject> elementsNamed(const QJsonObject& root, const QString& tag) {
  QList<QJsonObject> out;
  walk(root, [&](const QJsonObject& e) {
    if (e["tag"].toString() == tag) out << e;
  });
  return out;
}

inline QStringList filesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files, QDir::Name);
}

}  // namespace exporttest
