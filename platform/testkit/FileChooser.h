// A file given to Qt's file chooser as a user gives it: the chooser's
// folder, then the file's name typed into its name edit, then its accept.
// A chooser still reading its folder may leave the selection it makes of a
// file empty, or its name edit; a save chooser whose name edit is empty
// takes the folder itself as the choice and only opens it again.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace testkit {

inline void GiveFileToChooser(QFileDialog* chooser, const QString& path) {
  const QFileInfo info(path);
  if (QFileInfo(chooser->directory().absolutePath()) != QFileInfo(info.absolutePath()))
    chooser->setDirectory(info.absolutePath());
  chooser->selectFile(path);
  if (auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    if (name->text() != info.fileName())
      name->setText(info.fileName());
  static_cast<QDialog*>(chooser)->accept();  // QFileDialog hides its override
}

}  // namespace testkit
