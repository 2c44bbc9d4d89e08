// The settings store that stands for the registry: one file per root key
// ("hive"), keys addressed by backslash paths such as
// "\Software\Orva\VivUR\Clt", names compared case-insensitively, values
// typed as text, 32-bit integer or binary.
//
// The current user's hive is $XDG_CONFIG_HOME/vivur/registry.ini (readable
// by its owner only); the machine's is /etc/vivur/registry.ini, or the same
// file name in $VIVUR_MACHINE_CONFIG_DIR (written 0644: never writable by
// others). Every write re-reads the file under a lock, changes it and
// replaces it atomically, so concurrent programs do not lose each other's
// values.
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

VIVUR_DECLARE_EXCEPTION(ERegistryException, Exception);

enum TRootKey { HKEY_CURRENT_USER = 1, HKEY_LOCAL_MACHINE = 2 };

// Path of the file that holds a root key.
QString RegistryHivePath(TRootKey root);

class TRegistry {
 public:
  explicit TRegistry(TRootKey root = HKEY_CURRENT_USER);
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  TRootKey RootKey() const { return root_; }
  QString HivePath() const;
  // The open key as an absolute path ("\Software\Orva"); "\" for the root.
  QString CurrentPath() const;
  bool ReadOnly() const { return readOnly_; }
  // Why the last OpenKey/CreateKey/DeleteKey answered false.
  QString LastError() const { return lastError_; }

  // A path starting with "\" is absolute; otherwise it is taken below the
  // open key. False when the key is missing (and not to be created) or the
  // hive cannot be written.
  bool OpenKey(const QString& key, bool canCreate);
  bool OpenKeyReadOnly(const QString& key);
  // Back to the root key.
  void CloseKey();

  bool KeyExists(const QString& key);
  bool CreateKey(const QString& key);
  // Deletes the key with all its subkeys and values.
  bool DeleteKey(const QString& key);
  // Subkeys and value names of the open key, in the order of creation.
  QStringList GetKeyNames();
  QStringList GetValueNames();
  bool HasSubKeys();

  bool ValueExists(const QString& name);
  bool DeleteValue(const QString& name);

  // Reads give the default when the value is missing or cannot be taken as
  // the asked type (an integer value reads as its decimal text; a text reads
  // as an integer when it is one; a Boolean is an integer other than 0).
  QString ReadString(const QString& name, const QString& def = QString());
  int ReadInteger(const QString& name, int def = 0);
  bool ReadBool(const QString& name, bool def = false);
  QByteArray ReadBinaryData(const QString& name, const QByteArray& def = QByteArray());

  // Writes raise ERegistryException when the key is read-only, has been
  // deleted meanwhile, or the file cannot be written.
  void WriteString(const QString& name, const QString& value);
  void WriteInteger(const QString& name, int value);
  void WriteBool(const QString& name, bool value);
  void WriteBinaryData(const QString& name, const QByteArray& value);

  struct Value;
  struct Hive;

 private:
  const Hive& hive();
  const Value* findValue(const QString& name);
  void writeValue(const Value& v);
  QStringList resolve(const QString& key) const;

  TRootKey root_;
  QStringList current_;  // path of the open key, empty for the root
  bool readOnly_ = false;
  QString lastError_;
  std::unique_ptr<Hive> cache_;
};
