// Where the administration tool may run from: not from a network share, a
// network file system or a CD/DVD; from a removable drive only after a
// notice. The mount table decides the kind of the drive that holds the
// program.
#pragma once

#include <QString>
#include <functional>

inline constexpr char SAdminFromNetwork[] =
    "مديريت سيستم ولکا اروا VQ در حالتي كه نرمافزار از يك محل به اشتراك گذاشته شده در شبكه اجرا شود قابل استفاده "
    "نيست. براي استفاده از ولکا اروا، فايل اجرايي نرمافزار را در ديسك سخت رايانه خود كپي كنيد. بهتر است يك فولدر "
    "جداگانه را به اين منظور اختصاص دهيد.";
inline constexpr char SAdminFromCD[] =
    "مديريت سيستم ولکا اروا VQ در حالتي كه نرمافزار از CD ROM اجرا شود قابل استفاده نيست. براي استفاده از ولکا "
    "اروا، فايل اجرايي نرمافزار را در ديسك سخت رايانه خود كپي كنيد. بهتر است يك فولدر جداگانه را به اين منظور "
    "اختصاص دهيد.";
extern const char* const SAdminFromRemovable;

enum TDriveKind { dkFixed, dkNetwork, dkCDROM, dkRemovable };

// A path in the network form of a share ("\\host\share", "//host/share").
bool IsNetworkPath(const QString& path);

// The kind of the drive that holds `path`, from the text of a mountinfo
// table (/proc/self/mountinfo): the longest mount point that holds the
// path decides. `removable` answers for a block device "major:minor".
TDriveKind DriveKindOf(const QString& path, const QString& mountInfo,
                       const std::function<bool(const QString& device)>& removable);
// The same from this system's tables.
TDriveKind DriveKindOf(const QString& path);

// Raises the refusal for a network or CD place; shows the notice through
// `notice` for a removable drive.
void RequireAdminToolPlace(const QString& program, const std::function<void(const QString&)>& notice,
                           TDriveKind kind);
void RequireAdminToolPlace(const QString& program, const std::function<void(const QString&)>& notice);

// Shows the administration window modally when a module registered it.
void RunAdminTool();
