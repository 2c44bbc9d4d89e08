#include "client/ui/PickAccount.h"

#include "client/OrvaSecurity.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <grp.h>
#include <pwd.h>

bool PickAccount(QWidget* owner, const QString& targetComputer, bool usersOnly, QString& sidText, bool& isGroup) {
  QDialog dlg(owner);
  dlg.setWindowTitle(usersOnly ? QStringLiteral("انتخاب كاربر") : QStringLiteral("انتخاب كاربر يا گروه"));
  dlg.setLayoutDirection(Qt::RightToLeft);
  auto* list = new QListWidget(&dlg);
  list->setObjectName(QStringLiteral("lst_Accounts"));
  auto add = [&](const TSid& sid, const QString& label, bool group) {
    auto* item = new QListWidgetItem(label, list);
    item->setData(Qt::UserRole, SidToText(sid));
    item->setData(Qt::UserRole + 1, group);
  };
  // Accounts of this computer that can log in (uid 0 or above the system range).
  setpwent();
  while (passwd* pw = getpwent())
    if (pw->pw_uid == 0 || pw->pw_uid >= 1000)
      add(TSid::ForUid(pw->pw_uid), QString::fromLocal8Bit(pw->pw_name), false);
  endpwent();
  if (!usersOnly) {
    add(SidAdministrators(), QStringLiteral("BUILTIN\\Administrators"), true);
    add(SidEveryone(), QStringLiteral("Everyone"), true);
    setgrent();
    while (group* gr = getgrent())
      add(TSid::ForGid(gr->gr_gid), QString::fromLocal8Bit(gr->gr_name), true);
    endgrent();
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dlg);
  layout->addWidget(list);
  layout->addWidget(buttons);
  (void)targetComputer;  // only this computer's accounts are known here
  if (dlg.exec() != QDialog::Accepted || !list->currentItem())
    return false;
  sidText = list->currentItem()->data(Qt::UserRole).toString();
  isGroup = list->currentItem()->data(Qt::UserRole + 1).toBool();
  return true;
}
