/*
 * Keeps settings in two text files, one for the computer and one for the user, as trees of keys
 * and values. Reads go through hive(), which holds a parsed copy and loads it again when the file
 * on disk has changed. Changes go through changeHive: take the lock, load the file afresh, let a
 * callback edit that tree, then write a new file and rename it over the old one. The open key is
 * held as a path, not a pointer, so it is looked up anew at each access. Opening, creating and
 * deleting keys report errors in lastError_; writing values throws ERegistryException.
 */
#include "platform/os/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QElapsedTimer>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// File format (UTF-8), one section per key that holds values or no subkeys:
//   [Software\Orva\VivUR\Clt]
//   "Host"="server name"
//   "PrefSW"=int:3
//   "Data"=hex:00ff
// Texts and names are quoted with \\ \" \n \r \t and \uXXXX escapes.

struct TRegistry::Value {
  // kind says which of str, num and bin counts; the others keep their defaults. The Write methods
  // fill this struct by position, so they depend on the order of its fields.
  enum Kind { String, Integer, Binary };
  QString name;
  Kind kind = String;
  QString str;
  qint32 num = 0;
  QByteArray bin;
};

// ---------------------------------------------------------------------------

struct TRegistry::Hive {
  // Keys and values are looked up without regard to case. Subkeys are held by pointer, so a Node*
  // stays valid while siblings are added beside it.
  struct Node {
    QString name;
    QList<Value> values;
    std::vector<std::unique_ptr<Node>> subkeys;

    Node* child(const QString& n) const {
      for (const auto& k : subkeys)
        if (k->name.compare(n, Qt::CaseInsensitive) == 0)
          return k.get();
      return nullptr;
    }
    int valueIndex(const QString& n) const {
      for (int i = 0; i < values.size(); ++i)
        if (values[i].name.compare(n, Qt::CaseInsensitive) == 0)
          return i;
      return -1;
    }
  };

  Node root;
  QString error;  // first parse error ("line N: ..."); the file is then not rewritten
  bool exists = false;
  // Identity, size and time of the file this tree came from; hive() compares them with the file on
  // disk to see whether the tree is still current.
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};

  // A missing step gives null, an empty path the root. The const_cast serves the callbacks of
  // changeHive, which edit their own copy; nodes reached through hive() belong to the cache and
  // are for reading.
  Node* find(const QStringList& path) const {
    const Node* n = &root;
    for (const QString& p : path) {
      n = n->child(p);
      if (!n)
        return nullptr;
    }
    return const_cast<Node*>(n);
  }
  // Adds just the missing steps: with Software present, Software\Orva adds one node. A key that
  // exists keeps the spelling it has.
  Node* make(const QStringList& path) {
    Node* n = &root;
    for (const QString& p : path) {
      Node* c = n->child(p);
      if (!c) {
        n->subkeys.push_back(std::make_unique<Node>());
        c = n->subkeys.back().get();
        c->name = p;
      }
      n = c;
    }
    return n;
  }
};

namespace {

using Node = TRegistry::Hive::Node;

// serialize writes key names without quotes or escapes, so a line break would split the section
// heading, and a backslash would read back as two keys.
bool validKeyName(const QString& n) {
  if (n.isEmpty() || n.size() > 255)
    return false;
  for (QChar c : n)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
      return false;
  return true;
}

bool splitPath(const QString& text, QStringList& out) {
  out.clear();
  // Empty parts are skipped, so a leading, doubled or trailing backslash adds no name, and a lone
  // one gives an empty list, which stands for the root.
  for (const QString& p : text.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    if (!validKeyName(p))
      return false;
    out << p;
  }
  return true;
}

QString quote(const QString& s) {
  QString r = QStringLiteral("\"");
  for (QChar c : s) {
    switch (c.unicode()) {
      case '\\': r += QLatin1String("\\\\"); break;
      case '"': r += QLatin1String("\\\""); break;
      case '\n': r += QLatin1String("\\n"); break;
      case '\r': r += QLatin1String("\\r"); break;
      case '\t': r += QLatin1String("\\t"); break;
      default:
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
          r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          r += c;
    }
  }
  return r + QLatin1Char('"');
}

// Reads a quoted text at s[pos]; pos ends after the closing quote.
bool unquote(const QString& s, int& pos, QString& out) {
  out.clear();
  if (pos >= s.size() || s[pos] != QLatin1Char('"'))
    return false;
  for (++pos; pos < s.size(); ++pos) {
    QChar c = s[pos];
    if (c == QLatin1Char('"')) {
      ++pos;
      return true;
    }
    if (c != QLatin1Char('\\')) {
      out += c;
      continue;
    }
    if (++pos >= s.size())
      return false;
    switch (s[pos].unicode()) {
      case '\\': out += QLatin1Char('\\'); break;
      case '"': out += QLatin1Char('"'); break;
      case 'n': out += QLatin1Char('\n'); break;
      case 'r': out += QLatin1Char('\r'); break;
      case 't': out += QLatin1Char('\t'); break;
      case 'u': {
        bool ok = false;
        // pos stands on the "u", so the four digits are at pos + 1 to pos + 4 and the last of
        // these must lie inside the text. After pos += 4 the loop's own step moves past the last
        // digit.
        ushort u = s.mid(pos + 1, 4).toUShort(&ok, 16);
        if (!ok || pos + 4 >= s.size())
          return false;
        out += QChar(u);
        pos += 4;
        break;
      }
      default: return false;
    }
  }
  // The text ended before a closing quote.
  return false;
}

// On failure why holds the reason and v may be partly filled, so v counts only when the result is
// true.
bool parseValue(const QString& line, TRegistry::Value& v, QString& why) {
  int pos = 0;
  if (!unquote(line, pos, v.name)) {
    why = QStringLiteral("a value line must start with a quoted name");
    return false;
  }
  if (pos >= line.size() || line[pos] != QLatin1Char('=')) {
    why = QStringLiteral("\"=\" expected after the value name");
    return false;
  }
  ++pos;
  QStringView rest = QStringView(line).mid(pos);
  if (rest.startsWith(QLatin1Char('"'))) {
    v.kind = TRegistry::Value::String;
    // pos is still on the opening quote here and behind the closing one after unquote; whatever
    // follows, other than blanks, makes the line malformed.
    if (!unquote(line, pos, v.str) || !QStringView(line).mid(pos).trimmed().isEmpty()) {
      why = QStringLiteral("malformed quoted text");
      return false;
    }
    return true;
  }
  if (rest.startsWith(QLatin1String("int:"))) {
    v.kind = TRegistry::Value::Integer;
    bool ok = false;
    v.num = rest.mid(4).trimmed().toInt(&ok);
    if (!ok)
      why = QStringLiteral("malformed 32-bit integer");
    return ok;
  }
  if (rest.startsWith(QLatin1String("hex:"))) {
    v.kind = TRegistry::Value::Binary;
    QByteArray hex = rest.mid(4).trimmed().toLatin1();
    // QByteArray::fromHex skips characters that are not hexadecimal, which would hide a damaged
    // value, so they are refused first. "hex:" with nothing behind it is valid and gives empty
    // data.
    for (char c : hex)
      if (!std::isxdigit(static_cast<unsigned char>(c))) {
        why = QStringLiteral("malformed hexadecimal data");
        return false;
      }
    if (hex.size() % 2) {
      why = QStringLiteral("odd number of hexadecimal digits");
      return false;
    }
    v.bin = QByteArray::fromHex(hex);
    return true;
  }
  why = QStringLiteral("unknown value type (a quoted text, int: or hex: expected)");
  return false;
}

// Goes on after a bad line, so the values that can be read stay available to readers. The first
// error is kept in h.error, and changeHive then refuses to rewrite the file, which would drop the
// lines not understood.
void parse(const QString& text, TRegistry::Hive& h) {
  Node* cur = nullptr;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
      continue;
    QString why;
    if (t.startsWith(QLatin1Char('['))) {
      QStringList path;
      if (!t.endsWith(QLatin1Char(']')) || !splitPath(t.mid(1, t.size() - 2), path))
        why = QStringLiteral("malformed key name");
      else
        cur = h.make(path);
    } else if (!cur) {
      why = QStringLiteral("value outside a key section");
    } else {
      TRegistry::Value v;
      if (parseValue(line.trimmed(), v, why)) {
        // A name that occurs twice in a key leaves one entry, in the first one's place and with
        // the later value.
        int at = cur->valueIndex(v.name);
        if (at >= 0)
          cur->values[at] = v;
        else
          cur->values << v;
      }
    }
    if (!why.isEmpty() && h.error.isEmpty())
      h.error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
  }
}

void serialize(const Node& n, const QString& path, QString& out) {
  bool isRoot = path.isEmpty();
  // A key with subkeys but no values needs no section, because make() creates it on the way to
  // them. A key with neither gets a bare heading, or it would be gone after the next load. The
  // root, written as [\], appears when it holds values.
  if (isRoot ? !n.values.isEmpty() : (!n.values.isEmpty() || n.subkeys.empty())) {
    out += QLatin1Char('[') + (isRoot ? QStringLiteral("\\") : path) + QLatin1String("]\n");
    for (const TRegistry::Value& v : n.values) {
      out += quote(v.name) + QLatin1Char('=');
      switch (v.kind) {
        case TRegistry::Value::String: out += quote(v.str); break;
        case TRegistry::Value::Integer: out += QLatin1String("int:") + QString::number(v.num); break;
        case TRegistry::Value::Binary: out += QLatin1String("hex:") + QString::fromLatin1(v.bin.toHex()); break;
      }
      out += QLatin1Char('\n');
    }
    out += QLatin1Char('\n');
  }
  for (const auto& k : n.subkeys)
    serialize(*k, isRoot ? k->name : path + QLatin1Char('\\') + k->name, out);
}

QString sysError(const QString& what, const QString& path, int err) {
  return QStringLiteral("%1 \"%2\": %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)));
}

// Other accounts may read the machine's settings, but a user's settings are open to that user
// alone.
mode_t fileMode(TRootKey root) { return root == HKEY_LOCAL_MACHINE ? 0644 : 0600; }
mode_t dirMode(TRootKey root) { return root == HKEY_LOCAL_MACHINE ? 0755 : 0700; }

// Creates the missing folders of the hive with the hive's folder mode.
void makeDirs(const QString& dir, mode_t mode) {
  QByteArray p = QFile::encodeName(dir);
  // Stops at each slash and at the end: for /etc/vivur it tries /etc at i = 4 and the whole path
  // at i = 10. Folders that already exist answer EEXIST and keep their mode.
  for (int i = 1; i <= p.size(); ++i) {
    if (i < p.size() && p[i] != '/')
      continue;
    QByteArray part = p.left(i);
    if (::mkdir(part.constData(), mode) == 0)
      ::chmod(part.constData(), mode);  // a strict umask must not hide the machine's settings
    else if (errno != EEXIST)
      throw ERegistryException(sysError(QStringLiteral("Could not create the folder"), QString::fromLocal8Bit(part), errno));
  }
}

// Exclusive lock of a hive for one read-modify-write.
class HiveLock {
 public:
  HiveLock(const QString& hivePath) {
    // The lock is on a file of its own because saveHive replaces the hive by rename: a lock on the
    // hive would stay with the old file, and the next process would lock the new one at the same
    // time.
    QByteArray lp = QFile::encodeName(hivePath + QStringLiteral(".lock"));
    fd_ = ::open(lp.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
      throw ERegistryException(sysError(QStringLiteral("Could not lock"), hivePath, errno));
    QElapsedTimer t;
    t.start();
    // Tries again every 10 ms, for about ten seconds. flock also shuts out a second open within
    // the same process, so a change started from inside another change's callback on the same hive
    // would wait out that time and throw.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        // Saved because close may change errno. The descriptor is closed by hand, as the
        // destructor does not run when the constructor throws.
        int e = errno;
        ::close(fd_);
        throw ERegistryException(sysError(QStringLiteral("Could not lock"), hivePath, e));
      }
      if (t.elapsed() > 10000) {
        ::close(fd_);
        throw ERegistryException(QStringLiteral("Could not lock \"%1\": another program holds it").arg(hivePath));
      }
      QThread::msleep(10);
    }
  }
  // Closing the descriptor releases the lock; the lock file stays for the next change.
  ~HiveLock() { ::close(fd_); }

 private:
  int fd_ = -1;
};

void loadHive(const QString& path, TRootKey root, TRegistry::Hive& h) {
  // Starts from an empty tree, so the early returns below leave no values of an earlier load
  // behind.
  h = TRegistry::Hive();
  QByteArray p = QFile::encodeName(path);
  int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return;  // a missing hive is an empty one
  struct stat st {};
  // Asks the open descriptor, not the path, so the details kept below belong to the file that is
  // read even if another one is renamed into its place meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    h.error = QStringLiteral("not a regular file");
    return;
  }
  h.exists = true;
  h.dev = st.st_dev;
  h.ino = st.st_ino;
  h.size = st.st_size;
  h.mtime = st.st_mtim;
  // Server parameters must come from an administrator: a machine hive that
  // others may change is not trusted.
  if (root == HKEY_LOCAL_MACHINE &&
      ((st.st_mode & (S_IWGRP | S_IWOTH)) || (st.st_uid != 0 && st.st_uid != ::geteuid()))) {
    ::close(fd);
    // Returning before parse leaves the tree empty, so reads give their defaults, and the error
    // keeps changeHive from writing.
    h.error = QStringLiteral("writable by other accounts; its values are ignored");
    qWarning("Settings file %s is writable by other accounts; its values are ignored", p.constData());
    return;
  }
  QByteArray data;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    data.append(buf, n);
  }
  ::close(fd);
  if (data.startsWith("\xEF\xBB\xBF"))  // an editor's byte-order mark
    data.remove(0, 3);
  parse(QString::fromUtf8(data), h);
}

void saveHive(const TRegistry::Hive& h, const QString& path, TRootKey root) {
  QString text = QStringLiteral("; VivUR settings (%1). Keys in brackets, \"name\"=\"text\", int: or hex: values.\n\n")
                     .arg(root == HKEY_LOCAL_MACHINE ? QStringLiteral("this computer") : QStringLiteral("this user"));
  serialize(h.root, QString(), text);
  QByteArray data = text.toUtf8();

  // The temporary file lies in the same folder because rename replaces a file in one step only
  // within a file system. A reader opens either the whole old file or the whole new one.
  QByteArray tmpl = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
  int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0)
    throw ERegistryException(sysError(QStringLiteral("Could not write"), path, errno));
  // The caller passes errno as an argument, which fixes its value before close and unlink can
  // change it.
  auto fail = [&](int e) {
    ::close(fd);
    ::unlink(tmpl.constData());
    throw ERegistryException(sysError(QStringLiteral("Could not write"), path, e));
  };
  // mkostemp creates the file with mode 0600, which would hide the machine's settings from other
  // accounts.
  if (::fchmod(fd, fileMode(root)) != 0)
    fail(errno);
  const char* d = data.constData();
  qsizetype left = data.size();
  while (left > 0) {
    // write may take fewer bytes than asked for, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, d, left);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      fail(errno);
    }
    d += n;
    left -= n;
  }
  // Flushed before the rename, or a power loss could leave the hive's name on an incomplete file.
  if (::fsync(fd) != 0)
    fail(errno);
  // Does not use fail(), which would close the descriptor a second time.
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(tmpl.constData());
    throw ERegistryException(sysError(QStringLiteral("Could not write"), path, e));
  }
  if (::rename(tmpl.constData(), QFile::encodeName(path).constData()) != 0) {
    int e = errno;
    ::unlink(tmpl.constData());
    throw ERegistryException(sysError(QStringLiteral("Could not write"), path, e));
  }
}

} // namespace

// ---------------------------------------------------------------------------

QString RegistryHivePath(TRootKey root) {
  // The environment variable moves the machine hive to another folder. It is read at each call, so
  // it also applies to a TRegistry that already exists.
  if (root == HKEY_LOCAL_MACHINE) {
    QString dir = qEnvironmentVariable("VIVUR_MACHINE_CONFIG_DIR");
    if (dir.isEmpty())
      dir = QStringLiteral("/etc/vivur");
    return dir + QStringLiteral("/registry.ini");
  }
  QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dir.isEmpty())
    dir = QDir::homePath() + QStringLiteral("/.config");
  return dir + QStringLiteral("/vivur/registry.ini");
}

TRegistry::TRegistry(TRootKey root) : root_(root) {}
TRegistry::~TRegistry() = default;

QString TRegistry::HivePath() const { return RegistryHivePath(root_); }

QString TRegistry::CurrentPath() const { return QLatin1Char('\\') + current_.join(QLatin1Char('\\')); }

// The reference, and the Node and Value pointers taken from it, last until the cache is loaded
// again or replaced by a change. A file that was missing and still is counts as unchanged.
const TRegistry::Hive& TRegistry::hive() {
  QString path = HivePath();
  struct stat st {};
  bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
  if (cache_ && cache_->exists == exists &&
      (!exists || (cache_->dev == st.st_dev && cache_->ino == st.st_ino && cache_->size == st.st_size &&
                   cache_->mtime.tv_sec == st.st_mtim.tv_sec && cache_->mtime.tv_nsec == st.st_mtim.tv_nsec)))
    return *cache_;
  auto h = std::make_unique<Hive>();
  loadHive(path, root_, *h);
  cache_ = std::move(h);
  return *cache_;
}

QStringList TRegistry::resolve(const QString& key) const {
  QStringList parts;
  if (!splitPath(key, parts))
    throw ERegistryException(QStringLiteral("Invalid registry key name \"%1\"").arg(key));
  // A leading backslash starts at the root. Without it the key is taken below the open one: with
  // Software\Orva open, VivUR means Software\Orva\VivUR, and an empty key means the open key
  // itself.
  if (key.startsWith(QLatin1Char('\\')))
    return parts;
  return current_ + parts;
}

namespace {

// Runs one change of a hive under its lock, on a fresh copy of the file.
template <typename Fn>
void changeHive(TRootKey root, const QString& path, std::unique_ptr<TRegistry::Hive>& cache, Fn&& fn) {
  // The folder has to exist first, since the lock file is created in it.
  makeDirs(QFileInfo(path).absolutePath(), dirMode(root));
  HiveLock lock(path);
  auto h = std::make_unique<TRegistry::Hive>();
  // Loaded under the lock instead of taken from the cache: another process may have saved since,
  // and writing back the older tree would undo its change.
  loadHive(path, root, *h);
  if (!h->error.isEmpty())
    throw ERegistryException(QStringLiteral("Settings file \"%1\" was left unchanged: %2").arg(path, h->error));
  // A callback returns false when there is nothing to change; the file and the cache then stay as
  // they are.
  if (!fn(*h))
    return;
  saveHive(*h, path, root);
  struct stat st {};
  // Still under the lock, so these details are those of the file just saved. With them the next
  // hive() can use this tree without reading the file again.
  if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
    h->exists = true;
    h->dev = st.st_dev;
    h->ino = st.st_ino;
    h->size = st.st_size;
    h->mtime = st.st_mtim;
    cache = std::move(h);
  } else {
    cache.reset();
  }
}

// Whether this process may replace the hive file (the nearest existing
// folder on its path must be writable).
bool hiveWritable(const QString& path) {
  QByteArray p = QFile::encodeName(path);
  // Replacing a file by rename needs write permission on the folder alone, so a write-protected
  // hive file has to be checked for separately.
  if (::access(p.constData(), F_OK) == 0 && ::access(p.constData(), W_OK) != 0)
    return false;
  QString dir = QFileInfo(path).absolutePath();
  // Climbs to the nearest folder that exists, as makeDirs would have to create the rest below it.
  // At the top a folder is its own parent, which ends the search.
  while (::access(QFile::encodeName(dir).constData(), F_OK) != 0) {
    QString up = QFileInfo(dir).absolutePath();
    if (up == dir)
      return false;
    dir = up;
  }
  return ::access(QFile::encodeName(dir).constData(), W_OK) == 0;
}

} // namespace

bool TRegistry::OpenKey(const QString& key, bool canCreate) {
  lastError_.clear();
  QStringList path;
  try {
    path = resolve(key);
    // Checked even when the key exists, so an account without write access learns of it here and
    // not at its first write.
    if (!hiveWritable(HivePath())) {
      lastError_ = QStringLiteral("\"%1\" cannot be written by this account").arg(HivePath());
      return false;
    }
    if (!hive().find(path)) {
      if (!canCreate) {
        lastError_ = QStringLiteral("Key \"%1\" does not exist").arg(key);
        return false;
      }
      changeHive(root_, HivePath(), cache_, [&](Hive& h) {
        // Another process may have created the key between the look at the cache and the lock;
        // there is nothing to write then.
        if (h.find(path))
          return false;
        h.make(path);
        return true;
      });
    }
  } catch (const ERegistryException& e) {
    lastError_ = e.Message;
    return false;
  }
  // Set after everything has succeeded, so a failed open leaves the former key open.
  current_ = path;
  readOnly_ = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key) {
  lastError_.clear();
  try {
    QStringList path = resolve(key);
    if (!hive().find(path)) {
      lastError_ = QStringLiteral("Key \"%1\" does not exist").arg(key);
      return false;
    }
    current_ = path;
    readOnly_ = true;
    return true;
  } catch (const ERegistryException& e) {
    lastError_ = e.Message;
    return false;
  }
}

// An empty path is the root key, so later reads and writes act on the root's own values.
void TRegistry::CloseKey() {
  current_.clear();
  readOnly_ = false;
}

bool TRegistry::KeyExists(const QString& key) {
  try {
    return hive().find(resolve(key)) != nullptr;
  } catch (const ERegistryException& e) {
    lastError_ = e.Message;
    return false;
  }
}

bool TRegistry::CreateKey(const QString& key) {
  lastError_.clear();
  try {
    QStringList path = resolve(key);
    // The root and a key that exists already count as success. The open key does not change.
    if (path.isEmpty() || hive().find(path))
      return true;
    changeHive(root_, HivePath(), cache_, [&](Hive& h) {
      if (h.find(path))
        return false;
      h.make(path);
      return true;
    });
    return true;
  } catch (const ERegistryException& e) {
    lastError_ = e.Message;
    return false;
  }
}

bool TRegistry::DeleteKey(const QString& key) {
  lastError_.clear();
  try {
    QStringList path = resolve(key);
    if (path.isEmpty()) {
      lastError_ = QStringLiteral("The root key cannot be deleted");
      return false;
    }
    bool found = false;
    changeHive(root_, HivePath(), cache_, [&](Hive& h) {
      // For a path of one name the shortened path is empty and the parent is the root.
      Node* parent = h.find(path.mid(0, path.size() - 1));
      if (!parent)
        return false;
      auto& subs = parent->subkeys;
      for (auto it = subs.begin(); it != subs.end(); ++it)
        if ((*it)->name.compare(path.last(), Qt::CaseInsensitive) == 0) {
          // Frees the node together with all the keys below it, which it owns.
          subs.erase(it);
          found = true;
          return true;
        }
      return false;
    });
    if (!found) {
      lastError_ = QStringLiteral("Key \"%1\" does not exist").arg(key);
      return false;
    }
    // The open key (or one above it) went away.
    bool under = current_.size() >= path.size();
    // With Software\Orva\VivUR open, deleting Software\Orva matches both names and closes the open
    // key; deleting Software\Other differs at the second name and leaves it open.
    for (int i = 0; under && i < path.size(); ++i)
      under = current_[i].compare(path[i], Qt::CaseInsensitive) == 0;
    if (under)
      CloseKey();
    return true;
  } catch (const ERegistryException& e) {
    lastError_ = e.Message;
    return false;
  }
}

QStringList TRegistry::GetKeyNames() {
  QStringList r;
  // The result is null when the open key has been deleted in the meantime; the list is then empty.
  if (const Node* n = hive().find(current_))
    for (const auto& k : n->subkeys)
      r << k->name;
  return r;
}

QStringList TRegistry::GetValueNames() {
  QStringList r;
  if (const Node* n = hive().find(current_))
    for (const Value& v : n->values)
      r << v.name;
  return r;
}

bool TRegistry::HasSubKeys() {
  const Node* n = hive().find(current_);
  return n && !n->subkeys.empty();
}

// Points into the cached tree, so callers copy what they need before another call can load it
// again.
const TRegistry::Value* TRegistry::findValue(const QString& name) {
  const Node* n = hive().find(current_);
  if (!n)
    return nullptr;
  int i = n->valueIndex(name);
  return i < 0 ? nullptr : &n->values[i];
}

bool TRegistry::ValueExists(const QString& name) { return findValue(name) != nullptr; }

bool TRegistry::DeleteValue(const QString& name) {
  if (readOnly_)
    throw ERegistryException(QStringLiteral("Key \"%1\" is open for reading only").arg(CurrentPath()));
  // The look at the cached tree spares the lock when the name is absent. The callback searches
  // again, because the file may have changed before the lock was taken.
  if (!findValue(name))
    return false;
  bool found = false;
  changeHive(root_, HivePath(), cache_, [&](Hive& h) {
    Node* n = h.find(current_);
    int i = n ? n->valueIndex(name) : -1;
    if (i < 0)
      return false;
    n->values.removeAt(i);
    found = true;
    return true;
  });
  return found;
}

QString TRegistry::ReadString(const QString& name, const QString& def) {
  const Value* v = findValue(name);
  if (!v)
    return def;
  // An integer reads as decimal text; binary data gives the default.
  switch (v->kind) {
    case Value::String: return v->str;
    case Value::Integer: return QString::number(v->num);
    case Value::Binary: break;
  }
  return def;
}

int TRegistry::ReadInteger(const QString& name, int def) {
  const Value* v = findValue(name);
  if (!v)
    return def;
  if (v->kind == Value::Integer)
    return v->num;
  if (v->kind == Value::String) {
    bool ok = false;
    // The whole text must be a number: " 3 " gives 3, "3x" gives the default.
    int n = v->str.trimmed().toInt(&ok);
    return ok ? n : def;
  }
  return def;
}

// Any number but 0 is true, also when stored as text; a text such as "yes" is no number and gives
// the default.
bool TRegistry::ReadBool(const QString& name, bool def) { return ReadInteger(name, def ? 1 : 0) != 0; }

QByteArray TRegistry::ReadBinaryData(const QString& name, const QByteArray& def) {
  const Value* v = findValue(name);
  return v && v->kind == Value::Binary ? v->bin : def;
}

void TRegistry::writeValue(const Value& v) {
  if (readOnly_)
    throw ERegistryException(QStringLiteral("Key \"%1\" is open for reading only").arg(CurrentPath()));
  changeHive(root_, HivePath(), cache_, [&](Hive& h) {
    Node* n = h.find(current_);
    // A key deleted since it was opened is not created again. The exception leaves the callback
    // before saveHive, so the file stays unchanged, and unwinding releases the lock.
    if (!n)
      throw ERegistryException(
          QStringLiteral("Could not write \"%1\": key \"%2\" no longer exists").arg(v.name, CurrentPath()));
    int i = n->valueIndex(v.name);
    if (i >= 0) {
      QString keep = n->values[i].name;  // the first spelling of a name stays
      // Replaces the kind along with the data, so a text can become an integer under the same
      // name.
      n->values[i] = v;
      n->values[i].name = keep;
    } else {
      n->values << v;
    }
    return true;
  });
}

void TRegistry::WriteString(const QString& name, const QString& value) {
  writeValue({name, Value::String, value, 0, {}});
}

void TRegistry::WriteInteger(const QString& name, int value) { writeValue({name, Value::Integer, {}, value, {}}); }

void TRegistry::WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteBinaryData(const QString& name, const QByteArray& value) {
  writeValue({name, Value::Binary, {}, 0, value});
}
