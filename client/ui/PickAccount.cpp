/*
 * Shows accounts in a modal list and hands back the security identifier and the group flag of the
 * one picked. PickAccount gathers this computer's accounts and leaves the rest to PickAccountFrom,
 * which writes its two outputs only when a row was accepted.
 */
#include "client/ui/PickAccount.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

bool PickAccount(QWidget* owner, const QString& targetComputer, bool usersOnly, QString& sidText, bool& isGroup) {
  (void)targetComputer;  // only this computer's accounts are known here
  return PickAccountFrom(owner, ListComputerAccounts(usersOnly), usersOnly, sidText, isGroup);
}

bool PickAccountFrom(QWidget* owner, const QList<TAccountEntry>& accounts, bool usersOnly, QString& sidText,
                     bool& isGroup) {
  QDialog dlg(owner);
  dlg.setWindowTitle(usersOnly ? QStringLiteral("انتخاب كاربر") : QStringLiteral("انتخاب كاربر يا گروه"));
  dlg.setLayoutDirection(Qt::RightToLeft);
  auto* list = new QListWidget(&dlg);
  list->setObjectName(QStringLiteral("lst_Accounts"));
  for (const TAccountEntry& a : accounts) {
    auto* item = new QListWidgetItem(a.Name, list);
    // Identifier and group flag travel with the row under two roles, so the answer does not depend
    // on the shown name being unique.
    item->setData(Qt::UserRole, a.SidText);
    item->setData(Qt::UserRole + 1, a.IsGroup);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dlg);
  layout->addWidget(list);
  layout->addWidget(buttons);
  // OK with no current row, as with an empty list, counts as a cancel and leaves the outputs
  // untouched.
  if (dlg.exec() != QDialog::Accepted || !list->currentItem())
    return false;
  sidText = list->currentItem()->data(Qt::UserRole).toString();
  isGroup = list->currentItem()->data(Qt::UserRole + 1).toBool();
  return true;
}
