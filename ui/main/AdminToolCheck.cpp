/*
 * Decides from where the program is stored whether the administration tool may run there.
 * RequireAdminToolPlace looks at the spelling of the path and at the kind of drive, which
 * DriveKindOf takes from the mount table and, for block devices, from sysfs. The parsing form of
 * DriveKindOf gets the table text and the removable test as arguments, so it reads nothing from
 * the system itself. A network or CD place ends in an exception, a removable drive in a notice,
 * and a fixed drive passes silently. RunAdminTool runs the registered command, or does nothing
 * when there is none.
 */
#include "ui/main/AdminToolCheck.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/main/MainCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

const char* const SAdminFromRemovable =
    "برنامه را از يك درايو Removable اجرا كردهايد. لطفا به نكات زير توجه كنيد: \r"
    "1- پايگاه اطلاعات تعاريف پايه و پايگاه اطلاعات محلي در همين درايو و در فولدر برنامه ايجاد ميشوند.\r"
    "2- تا زماني که سيستم از اين درايو استفاده ميکند، جدا کردن آن ميسر نيست.\r"
    "3- براي جدا کردن درايو، بايد هر دو پايگاه اطلاعات از رايانه حذف شوند.\r"
    "4- پايگاه اطلاعات تعاريف پايه از منوي سيستم حذف ميشود و بعدا ميتوان آن را دوباره ايجاد کرد.\r"
    "5- پايگاه اطلاعات محلي با فرمان خود حذف ميشود؛ فايلهاي آن در درايو ميمانند و ميتوان بعدا با ايجاد پايگاه "
    "اطلاعات از روي فايلها آن را دوباره متصل کرد.\r"
    "6- حذف، فقط ارتباط را قطع ميکند و اطلاعات حفظ ميشوند.\r"
    "7- درايو را ميتوان بعدا به همين رايانه يا رايانه ديگري متصل کرد و از اطلاعات آن دوباره استفاده نمود.";

namespace {

// File systems reached over a network.
const QSet<QString>& networkTypes() {
  static const QSet<QString> types = {QStringLiteral("nfs"),        QStringLiteral("nfs4"),
                                      QStringLiteral("cifs"),       QStringLiteral("smb3"),
                                      QStringLiteral("smbfs"),      QStringLiteral("fuse.sshfs"),
                                      QStringLiteral("9p"),         QStringLiteral("afs"),
                                      QStringLiteral("ceph"),       QStringLiteral("glusterfs"),
                                      QStringLiteral("fuse.glusterfs"), QStringLiteral("davfs"),
                                      QStringLiteral("fuse.rclone"), QStringLiteral("lustre")};
  return types;
}

// Mount points escape blanks and the like as octal "\040".
QString unescapeMountPath(const QString& s) {
  QString out;
  for (int i = 0; i < s.size(); ++i) {
    // A backslash starts an escape only when the three characters after it read as an octal
    // number; otherwise it is kept as it stands. "/media/my\040disk" gives "/media/my disk", since
    // octal 040 is 32, the blank.
    if (s[i] == QLatin1Char('\\') && i + 3 < s.size()) {
      bool ok = false;
      const int code = s.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        out += QChar(code);
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// The added slash keeps /media/usb from claiming /media/usb2/app. The root is answered first
// because a slash added to it would make "//".
bool holds(const QString& mountPoint, const QString& path) {
  if (mountPoint == QLatin1String("/"))
    return true;
  return path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

bool sysfsRemovable(const QString& device) {
  // A partition's own folder has no "removable"; its disk's has.
  const QString dir = QFileInfo(QStringLiteral("/sys/dev/block/") + device).canonicalFilePath();
  // A partition such as 8:17 may resolve to a folder ending in sdb/sdb1, so that folder is tried
  // first and then its parent. The first file that opens decides; when neither does, the device
  // counts as not removable.
  for (const QString& d : {dir, QFileInfo(dir).path()}) {
    QFile f(d + QStringLiteral("/removable"));
    if (f.open(QIODevice::ReadOnly))
      return f.readAll().trimmed() == "1";
  }
  return false;
}

}  // namespace

bool IsNetworkPath(const QString& path) {
  return path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"));
}

TDriveKind DriveKindOf(const QString& path, const QString& mountInfo,
                       const std::function<bool(const QString&)>& removable) {
  QString bestPoint, bestType, bestDevice;
  for (const QString& line : mountInfo.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    // id parent major:minor root mount-point options [optional...] - type source options
    const QStringList f = line.split(QLatin1Char(' '));
    // The number of optional fields varies, so the type is found by the lone dash before it. In
    // "36 25 8:17 / /media/usb rw - vfat /dev/sdb1 rw" the dash is f[6], the type f[7] and the
    // device f[2].
    const int dash = f.indexOf(QStringLiteral("-"));
    if (f.size() < 5 || dash < 0 || dash + 1 >= f.size())
      continue;
    const QString point = unescapeMountPath(f[4]);
    // Only a strictly shorter point is skipped, so of two mounts on the same point the later line
    // wins.
    if (!holds(point, path) || point.size() < bestPoint.size())
      continue;
    bestPoint = point;
    bestType = f[dash + 1];
    bestDevice = f[2];
  }
  if (networkTypes().contains(bestType))
    return dkNetwork;
  if (bestType == QLatin1String("iso9660") || bestType == QLatin1String("udf"))
    return dkCDROM;
  // Asked last, so a network or optical type is settled without it. With no matching line the
  // device is empty and the answer is dkFixed.
  if (!bestDevice.isEmpty() && removable && removable(bestDevice))
    return dkRemovable;
  return dkFixed;
}

TDriveKind DriveKindOf(const QString& path) {
  QFile f(QStringLiteral("/proc/self/mountinfo"));
  const QString table = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  // Links are resolved so that the drive really holding the file is judged. A path that does not
  // exist has no canonical form and is matched as given.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return DriveKindOf(canonical.isEmpty() ? path : canonical, table, sysfsRemovable);
}

void RequireAdminToolPlace(const QString& program, const std::function<void(const QString&)>& notice,
                           TDriveKind kind) {
  if (IsNetworkPath(program) || kind == dkNetwork)
    throw Exception(QString::fromUtf8(SAdminFromNetwork));
  if (kind == dkCDROM)
    throw Exception(QString::fromUtf8(SAdminFromCD));
  if (kind == dkRemovable && notice)
    notice(QString::fromUtf8(SAdminFromRemovable));
}

void RequireAdminToolPlace(const QString& program, const std::function<void(const QString&)>& notice) {
  // A path in share form is settled here without reading the mount table.
  RequireAdminToolPlace(program, notice, IsNetworkPath(program) ? dkNetwork : DriveKindOf(program));
}

void RunAdminTool() {
  if (const TMainCommand* show = FindMainCommand(QStringLiteral("TVivURAdminMainForm")))
    (*show)();
}
