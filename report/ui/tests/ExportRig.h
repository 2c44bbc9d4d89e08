// What the export tests share: a report whose pages each hold one subject
// (a group per subject that starts a new page), the checkers of written
// files (poppler's tools, html5lib) and the capture of the export's
// feedback.
#pragma once

#include "report/ui/ZpdExportSupport.h"
#include "report/ui/tests/ReportRig.h"

#include <QDir>
#include <QProcess>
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
struct FeedbackCapture {
  QStringList Opened, Messages;
  TZpdExportFeedback saved = ZpdExportFeedback();
  FeedbackCapture() {
    ZpdExportFeedback().OpenFile = [this](const QString& p) { Opened << p; };
    ZpdExportFeedback().Inform = [this](const QString& t) { Messages << t; };
  }
  ~FeedbackCapture() { ZpdExportFeedback() = saved; }
};

inline QStringList filesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files, QDir::Name);
}

}  // namespace exporttest
