#include "client/ui/XMLFileDlg.h"

#include "core/OrvaHU.h"
#include "platform/xml/DOMDocument.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

QString XMLFileDescription(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) return QString();
  TDOMDocument doc;
  TVQXMLHeader header;
  if (!ReadVQXMLFileHeader(doc, fileName, header)) return QString();
  QString text = QString::fromUtf8(SXMLDescPrefix) + header.Desc;
  if (!header.Note.isEmpty()) text += QLatin1Char('\n') + QString::fromUtf8(SXMLNotePrefix) + header.Note;
  return text;
}

bool ExecuteXMLFileDlg(QString& fileName, TXMLFileDlgKind kind, const TXMLFilePreview& preview) {
  const bool save = kind == TXMLFileDlgKind::Save;
  // Qt's own dialog: the same on every desktop, and one the tests can answer.
  QFileDialog dlg(nullptr, QString::fromUtf8(save ? SXMLSaveTitle : SXMLOpenTitle));
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dlg.setNameFilter(QString::fromLatin1(SXMLFilter));
  if (save)
    dlg.setDefaultSuffix(QStringLiteral("xml"));
  if (!fileName.isEmpty())
    dlg.selectFile(fileName);
  if (preview)
    if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) {
      auto* label = new QLabel(&dlg);
      label->setObjectName(QStringLiteral("lbl_Preview"));
      label->setWordWrap(true);
      grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
      QObject::connect(&dlg, &QFileDialog::currentChanged, label,
                       [label, preview](const QString& path) { label->setText(preview(path)); });
    }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return false;
  fileName = dlg.selectedFiles().front();
  return true;
}
