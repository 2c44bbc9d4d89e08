#include "client/ui/XMLFileDlg.h"

#include "core/OrvaHU.h"
#include "platform/xml/DOMDocument.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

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

QString VQXMLFileDescription(const QString& fileName) {
  TDOMDocument doc;
  TVQXMLHeader header;
  return ReadVQXMLFileHeader(doc, fileName, header) ? header.Desc : QString();
}
