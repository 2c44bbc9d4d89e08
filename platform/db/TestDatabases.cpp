#include "platform/db/TestDatabases.h"

#include "platform/db/DbBackends.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbError.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace DbTesting {

namespace {
// Where the SQLite files of the tests live: a folder in memory where the
// machine has one with room to spare, so that the engine's flushes to the
// disk cost nothing; the temporary folder otherwise.
QString temporaryRoot() {
  const QString shm = QStringLiteral("/dev/shm");
  struct statvfs st {};
  if (QFileInfo(shm).isWritable() && ::statvfs("/dev/shm", &st) == 0 &&
      quint64(st.f_bavail) * st.f_frsize >= (quint64(1) << 30))
    return shm + QStringLiteral("/vivur-test-XXXXXX");
  return QDir::tempPath() + QStringLiteral("/vivur-test-XXXXXX");
}
}  // namespace

QString backendName(DbBackend backend) {
  return backend == DbBackend::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

std::optional<DbServerConfig> serverConfig(DbBackend backend) {
  DbServerConfig cfg;
  cfg.Backend = backend;
  if (backend == DbBackend::SQLite) {
    static QTemporaryDir root(temporaryRoot());
    cfg.DataFolder = root.path() + QStringLiteral("/data");
    return cfg;
  }
  QString host = qEnvironmentVariable("VIVUR_PG_HOST");
  if (host.isEmpty())
    return std::nullopt;
  cfg.Host = host;
  cfg.Port = qEnvironmentVariableIntValue("VIVUR_PG_PORT");
  if (cfg.Port == 0)
    cfg.Port = 5432;
  cfg.User = qEnvironmentVariable("VIVUR_PG_USER");
  cfg.Password = qEnvironmentVariable("VIVUR_PG_PASSWORD");
  cfg.ClientUser = qEnvironmentVariable("VIVUR_PG_CLIENT_USER");
  cfg.ClientPassword = qEnvironmentVariable("VIVUR_PG_CLIENT_PASSWORD");
  cfg.ClientAllRowsUser = qEnvironmentVariable("VIVUR_PG_CLIENT_ALL_ROWS_USER");
  cfg.ClientAllRowsPassword = qEnvironmentVariable("VIVUR_PG_CLIENT_ALL_ROWS_PASSWORD");
  cfg.ConnectTimeout = 5;
  // One probe per process: a server that does not answer is missing.
  static int reachable = -1;
  if (reachable < 0) {
    try {
      DbServer(cfg).databases();
      reachable = 1;
    } catch (const EDbError&) {
      reachable = 0;
    }
  }
  if (!reachable)
    return std::nullopt;
  return cfg;
}

std::optional<DbServerConfig> superuserConfig() {
  auto cfg = serverConfig(DbBackend::PostgreSQL);
  const QString admin = qEnvironmentVariable("VIVUR_PG_ADMIN_USER");
  if (!cfg || admin.isEmpty())
    return std::nullopt;
  cfg->User = admin;
  cfg->Password = qEnvironmentVariable("VIVUR_PG_ADMIN_PASSWORD");
  return cfg;
}

QString uniqueDatabaseName() {
  static std::atomic<int> n{0};
  return QStringLiteral("_VivUR_T%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

TestDatabase::TestDatabase(const DbServerConfig& config)
    : server_(std::make_unique<DbServer>(config)), name_(uniqueDatabaseName()) {
  server_->createDatabase(name_);
}

namespace {

class Templates;
Templates& templates();

// The PostgreSQL work of the tests' databases that no test need wait for,
// on a thread of its own: dropping the databases of finished tests (the
// engine waits for the sessions just closed to end before it drops one)
// and copying the next test's database from its template meanwhile. The
// copies go ahead of the drops still waiting: a test waits for its copy,
// none for a drop.
class Background {
 public:
  ~Background() { finish(); }

  // After every job waiting.
  void post(std::function<void()> job) {
    std::lock_guard<std::mutex> g(m_);
    start();
    queue_.push_back(std::move(job));
    wake_.notify_all();
  }
  // After the other jobs posted ahead, before the rest.
  void postAhead(std::function<void()> job) {
    std::lock_guard<std::mutex> g(m_);
    start();
    queue_.insert(queue_.begin() + ahead_, std::move(job));
    ++ahead_;
    wake_.notify_all();
  }

  // Returns once every job posted has run, and ends the thread.
  void finish() {
    {
      std::lock_guard<std::mutex> g(m_);
      stopping_ = true;
      wake_.notify_all();
    }
    if (worker_.joinable())
      worker_.join();
    std::lock_guard<std::mutex> g(m_);
    stopping_ = false;
  }

 private:
  void tdRun() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> g(m_);
        wake_.wait(g, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
          return;
        job = std::move(queue_.front());
        queue_.pop_front();
        if (ahead_ > 0)
          --ahead_;
      }
      job();
    }
  }
  void start() {
    if (!worker_.joinable())
      worker_ = std::thread([this] { tdRun(); });
  }
  std::mutex m_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  // The jobs at the queue's front that were posted ahead.
  std::size_t ahead_ = 0;
  std::thread worker_;
  bool stopping_ = false;
};

// A database dropped outright, through the server's maintenance database.
void pgDrop(const DbServerConfig& config, const QString& name) {
  try {
    DbServer::checkDatabaseName(name);
    DbOpenPostgres(config.MaintenanceDatabase, config)
        ->executeBatch(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(name));
  } catch (const Exception&) {
  }
}

// A copy of a template made ahead of the test that takes it. Off the
// program's list until taken: it gets its template's marker then.
struct Spare {
  DbServerConfig Config;
  QString Name;
  bool Done = false;
  bool Made = false;
};

// The templates of the process, made on first use, by server and key.
// Building a database through its scripts takes far longer than copying
// one: a test program makes each template once.
class Templates {
 public:
  // The PostgreSQL templates are dropped as the application object goes,
  // while what a drop needs is still there; at the end of a program
  // without one, as the process ends.
  Templates() : root_(temporaryRoot()) {
    if (QCoreApplication::instance())
      qAddPostRoutine([] { templates().dropAll(); });
  }
  ~Templates() { dropAll(); }

  void dropAll() {
    background_.finish();
    std::lock_guard<std::mutex> g(m_);
    for (auto& [id, spare] : spares_)
      if (spare->Made)
        pgDrop(spare->Config, spare->Name);
    spares_.clear();
    for (auto& [id, t] : pg_) {
      if (t.Shared)
        continue;
      try {
        t.Server->dropDatabase(t.Name);
      } catch (const Exception&) {
      }
    }
    pg_.clear();
  }

  // SQLite: the image of a file prepare filled, made in a data folder of
  // its own so that no server of the tests lists it.
  const QByteArray& sqliteImage(const DbServerConfig& config, const QString& key,
                                const std::function<void(DbConnection&)>& prepare, TemplateScope scope) {
    std::lock_guard<std::mutex> g(m_);
    const QString id = templateId(config, key, scope);
    auto it = images_.find(id);
    if (it != images_.end())
      return it->second;
    RunTemplates& run = RunTemplates::current();
    if (scope == TemplateScope::Run && run.active()) {
      removeFinishedOnce(run, std::nullopt);
      QByteArray image = run.sqliteImage(id, [&] { return buildImage(config, prepare); });
      return images_.emplace(id, std::move(image)).first->second;
    }
    return images_.emplace(id, buildImage(config, prepare)).first->second;
  }

  // SQLite: the file prepare filled, read whole.
  QByteArray buildImage(const DbServerConfig& config, const std::function<void(DbConnection&)>& prepare) {
    DbServerConfig own = config;
    own.DataFolder = root_.path() + QStringLiteral("/%1").arg(images_.size());
    DbServer server(own);
    const QString name = uniqueDatabaseName();
    server.createDatabase(name);
    QByteArray image;
    try {
      prepare(*server.open(name));
      server.copyInto(name, [&](const char* data, qint64 n) { image.append(data, n); });
    } catch (...) {
      server.dropDatabase(name);
      throw;
    }
    server.dropDatabase(name);
    return image;
  }

  // A test's PostgreSQL database: off the list now, dropped soon after.
  void dropLater(DbServer& server, const QString& name) {
    DbServer::checkDatabaseName(name);
    server.openMaintenance()->executeBatch(QStringLiteral("COMMENT ON DATABASE \"%1\" IS NULL").arg(name));
    background_.post([config = server.config(), name] { pgDrop(config, name); });
  }

  // PostgreSQL: a new listed copy of the template of key, its name. The copy
  // made ahead for it when there is one, and the next one is started.
  QString takeCopy(DbServer& server, const QString& key, const std::function<void(DbConnection&)>& prepare,
                   TemplateScope scope) {
    const QString source = pgTemplate(server.config(), key, prepare, scope);
    const QString id = templateId(server.config(), key, scope);
    std::shared_ptr<Spare> spare;
    {
      std::unique_lock<std::mutex> g(m_);
      auto it = spares_.find(id);
      if (it != spares_.end()) {
        spare = it->second;
        spares_.erase(it);
        spareDone_.wait(g, [&] { return spare->Done; });
      }
    }
    QString name;
    if (spare && spare->Made) {
      try {
        auto m = server.openMaintenance();
        const QString marker = m->scalar(QStringLiteral("SELECT shobj_description(oid, 'pg_database') FROM pg_database "
                                                        "WHERE datname = ?"),
                                         {DbValue(source)})
                                   .toString();
        m->executeBatch(QStringLiteral("COMMENT ON DATABASE \"%1\" IS %2").arg(spare->Name, quoted(marker)));
        name = spare->Name;
      } catch (const Exception&) {
        background_.post([config = spare->Config, n = spare->Name] { pgDrop(config, n); });
      }
    }
    if (name.isEmpty()) {
      name = uniqueDatabaseName();
      server.copyDatabase(source, name, [](DbConnection&) {});
    }
    makeSpare(server.config(), id, source);
    return name;
  }

  // PostgreSQL: the name of a database prepare filled, dropped when the
  // process ends.
  QString pgTemplate(const DbServerConfig& config, const QString& key,
                     const std::function<void(DbConnection&)>& prepare, TemplateScope scope) {
    std::lock_guard<std::mutex> g(m_);
    const QString id = templateId(config, key, scope);
    auto it = pg_.find(id);
    if (it != pg_.end())
      return it->second.Name;
    PgTemplate t{std::make_unique<DbServer>(config), QString()};
    const auto fill = [&](const QString& name) {
      t.Server->createDatabase(name);
      try {
        // Closed before the first copy: the engine copies no database
        // anyone is connected to.
        prepare(*t.Server->open(name));
      } catch (...) {
        t.Server->dropDatabase(name);
        throw;
      }
    };
    RunTemplates& run = RunTemplates::current();
    if (scope == TemplateScope::Run && run.active()) {
      removeFinishedOnce(run, config);
      // The run's programs copy it after this one ends: never dropped here.
      t.Name = run.pgTemplate(config, id, fill);
      t.Shared = true;
    } else {
      t.Name = uniqueDatabaseName();
      fill(t.Name);
    }
    return pg_.emplace(id, std::move(t)).first->second.Name;
  }

 private:
  // An SQLite image serves every data folder.
  static QString templateId(const DbServerConfig& c, const QString& key, TemplateScope scope) {
    const QString k = scope == TemplateScope::Run ? QStringLiteral("run:") + key : key;
    if (c.Backend == DbBackend::SQLite)
      return k;
    return QStringList{c.Host, QString::number(c.Port), c.User, c.ClientUser, k}.join(QChar(0x1f));
  }
  struct PgTemplate {
    std::unique_ptr<DbServer> Server;
    QString Name;
    bool Shared = false;
  };
  // What ended runs left, removed before this program's first shared
  // template of each backend.
  void removeFinishedOnce(RunTemplates& run, const std::optional<DbServerConfig>& config) {
    bool& done = config ? pgSwept_ : sqliteSwept_;
    if (done)
      return;
    done = true;
    run.removeFinished(config);
  }
  bool sqliteSwept_ = false;
  bool pgSwept_ = false;
  // The next copy of a template, by template.
  void makeSpare(const DbServerConfig& config, const QString& id, const QString& source) {
    auto spare = std::make_shared<Spare>();
    spare->Config = config;
    spare->Name = uniqueDatabaseName();
    {
      std::lock_guard<std::mutex> g(m_);
      if (spares_.count(id))
        return;
      spares_[id] = spare;
    }
    background_.postAhead([this, spare, source] {
      bool made = false;
      try {
        auto m = DbOpenPostgres(spare->Config.MaintenanceDatabase, spare->Config);
        // PostgreSQL 15 copies a database block by block through its write-
        // ahead log unless told to copy the files: measured on the inventory
        // screens' tests (169 copies, fsync off), the server spent about 15 %
        // less processor time with the file copy, the tests as long.
        const bool fileCopy = m->scalar(QStringLiteral("SHOW server_version_num")).toString().toInt() >= 150000;
        m->executeBatch(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"%3")
                            .arg(spare->Name, source, fileCopy ? QStringLiteral(" STRATEGY FILE_COPY") : QString()));
        made = true;
      } catch (const Exception&) {
      }
      std::lock_guard<std::mutex> g(m_);
      spare->Made = made;
      spare->Done = true;
      spareDone_.notify_all();
    });
  }
  // A text as an SQL literal.
  static QString quoted(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
  }

  Background background_;
  std::mutex m_;
  std::condition_variable spareDone_;
  std::map<QString, std::shared_ptr<Spare>> spares_;
  QTemporaryDir root_;
  std::map<QString, QByteArray> images_;
  std::map<QString, PgTemplate> pg_;
};

Templates& templates() {
  static Templates t;
  return t;
}

}  // namespace

void createFromTemplate(DbServer& server, const QString& name, const QString& key,
                        const std::function<void(DbConnection&)>& prepare, TemplateScope scope) {
  // The image was made and read here: listed as it is, unopened.
  if (server.backend() == DbBackend::SQLite)
    server.attachFile(name, templates().sqliteImage(server.config(), key, prepare, scope), {}, {});
  else
    server.copyDatabase(templates().pgTemplate(server.config(), key, prepare, scope), name, [](DbConnection&) {});
}

TestDatabase::TestDatabase(const DbServerConfig& config, const QString& key,
                           const std::function<void(DbConnection&)>& prepare, TemplateScope scope)
    : server_(std::make_unique<DbServer>(config)) {
  if (server_->backend() == DbBackend::PostgreSQL) {
    name_ = templates().takeCopy(*server_, key, prepare, scope);
  } else {
    name_ = uniqueDatabaseName();
    createFromTemplate(*server_, name_, key, prepare, scope);
  }
}

namespace {

// A lock on a file of the run's folder, held while the object lives: the
// run's programs build each template one at a time.
class RunFileLock {
 public:
  explicit RunFileLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
      throw EDbError(QStringLiteral("Cannot lock \"%1\": %2").arg(path, QString::fromLocal8Bit(strerror(errno))),
                     DbErrorKind::Connection);
  }
  ~RunFileLock() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  RunFileLock(const RunFileLock&) = delete;
  RunFileLock& operator=(const RunFileLock&) = delete;

 private:
  int fd_;
};

// The run of the process's parent when that is ctest.
QString ctestRun() {
  const qint64 parent = ::getppid();
  QFile comm(QStringLiteral("/proc/%1/comm").arg(parent));
  if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "ctest")
    return {};
  return RunTemplates::processRun(parent);
}

void writeWhole(const QString& path, const QByteArray& data) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
    throw EDbError(QStringLiteral("Cannot write \"%1\": %2").arg(path, f.errorString()), DbErrorKind::Connection);
}

}  // namespace

RunTemplates::RunTemplates(QString folder, QString run) : folder_(std::move(folder)), run_(std::move(run)) {}

RunTemplates& RunTemplates::current() {
  static RunTemplates t = [] {
    const QString folder = qEnvironmentVariable("VIVUR_TEST_SHARED_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
      return RunTemplates(QString(), QString());
    return RunTemplates(folder, ctestRun());
  }();
  return t;
}

QString RunTemplates::processRun(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly))
    return {};
  // After the command's name in parentheses: the state is the first field,
  // the start time the twentieth.
  const QByteArray text = stat.readAll();
  const int close = text.lastIndexOf(')');
  if (close < 0)
    return {};
  const QList<QByteArray> fields = text.mid(close + 2).split(' ');
  if (fields.size() < 20)
    return {};
  return QStringLiteral("%1_%2").arg(pid).arg(QString::fromLatin1(fields[19]));
}

QString RunTemplates::stem(const QString& id) const {
  // The run in the hash too: a PostgreSQL template's name is the hash's.
  const QByteArray hash =
      QCryptographicHash::hash((run_ + QChar(0x1f) + id).toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
  return QDir(folder_).filePath(run_ + QLatin1Char('_') + QString::fromLatin1(hash));
}

QByteArray RunTemplates::sqliteImage(const QString& key, const std::function<QByteArray()>& build) {
  const QString base = stem(key);
  RunFileLock lock(base + QStringLiteral(".lock"));
  QFile kept(base + QStringLiteral(".db"));
  if (kept.open(QIODevice::ReadOnly))
    return kept.readAll();
  QByteArray image = build();
  writeWhole(kept.fileName(), image);
  return image;
}

QString RunTemplates::pgTemplate(const DbServerConfig& config, const QString& key,
                                 const std::function<void(const QString& name)>& build) {
  const QString base = stem(key);
  const QString name = QStringLiteral("_VivUR_S") + QFileInfo(base).fileName().section(QLatin1Char('_'), 2);
  RunFileLock lock(base + QStringLiteral(".lock"));
  DbServer server(config);
  if (QFileInfo::exists(base + QStringLiteral(".pg")) && server.exists(name))
    return name;
  // Built under a name of this process and renamed whole: a template of the
  // run's name is complete.
  const QString made = uniqueDatabaseName();
  build(made);
  try {
    server.openMaintenance()->executeBatch(QStringLiteral("ALTER DATABASE \"%1\" RENAME TO \"%2\"").arg(made, name));
    writeWhole(base + QStringLiteral(".pg"),
               QStringList{config.Host, QString::number(config.Port), name}.join(QLatin1Char('\n')).toUtf8());
  } catch (...) {
    pgDrop(config, made);
    pgDrop(config, name);
    throw;
  }
  return name;
}

void RunTemplates::removeFinished(const std::optional<DbServerConfig>& config) {
  if (folder_.isEmpty())
    return;
  const QString own = run_;
  for (const QFileInfo& fi : QDir(folder_).entryInfoList(QDir::Files)) {
    const QString run = fi.fileName().section(QLatin1Char('_'), 0, 1);
    const qint64 pid = run.section(QLatin1Char('_'), 0, 0).toLongLong();
    if (run == own || pid <= 0 || processRun(pid) == run)
      continue;
    if (fi.suffix() == QLatin1String("pg")) {
      if (!config)
        continue;
      QFile entry(fi.filePath());
      if (!entry.open(QIODevice::ReadOnly))
        continue;
      const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
      if (lines.size() != 3 || lines[0] != config->Host || lines[1] != QString::number(config->Port))
        continue;
      pgDrop(*config, lines[2]);
    }
    QFile::remove(fi.filePath());
  }
}

TestDatabase::~TestDatabase() {
  try {
    if (server_->backend() == DbBackend::PostgreSQL)
      templates().dropLater(*server_, name_);
    else
      server_->dropDatabase(name_);
  } catch (const Exception&) {
  }
}

int terminateSessions(DbServer& server, const QString& name) {
  // The client role's sessions too: only a superuser may end those.
  DbServerConfig cfg = server.config();
  const QString admin = qEnvironmentVariable("VIVUR_PG_ADMIN_USER");
  if (!admin.isEmpty() && cfg.Host == qEnvironmentVariable("VIVUR_PG_HOST")) {
    cfg.User = admin;
    cfg.Password = qEnvironmentVariable("VIVUR_PG_ADMIN_PASSWORD");
  }
  auto conn = DbServer(cfg).open(name);
  QVector<int> pids;
  auto cur = conn->query(
      QStringLiteral("select pid from pg_stat_activity where datname = ? and pid <> pg_backend_pid()"),
      {DbValue(name)});
  while (cur->next())
    pids.append(cur->value(0).toInt());
  int ended = 0;
  for (int pid : pids)  // the second argument waits until the session has ended
    ended += conn->scalar(QStringLiteral("select pg_terminate_backend(?, 5000)"), {DbValue(pid)}).toBool() ? 1 : 0;
  return ended;
}

namespace {

QString pgBin() {
  QString bin = qEnvironmentVariable("VIVUR_PG_BIN");
  return bin.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : bin;
}

// PostgreSQL refuses to run as root: the tools then run as its own account.
bool tdRun(const QString& tool, const QStringList& args) {
  QProcess p;
  if (geteuid() == 0) {
    p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                                                   pgBin() + QLatin1Char('/') + tool} + args);
  } else {
    p.start(pgBin() + QLatin1Char('/') + tool, args);
  }
  return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

OwnCluster::OwnCluster() {
  if (!QFileInfo(pgBin() + QStringLiteral("/initdb")).isExecutable())
    return;
  char tmpl[] = "/tmp/vivur-pgown.XXXXXX";
  if (!mkdtemp(tmpl))
    return;
  dir_ = QString::fromLocal8Bit(tmpl);
  QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
  if (geteuid() == 0) {
    const passwd* pg = getpwnam("postgres");
    if (!pg || chown(tmpl, pg->pw_uid, pg->pw_gid) != 0)
      return;
  }
  if (!tdRun(QStringLiteral("initdb"),
             {QStringLiteral("-D"), dir_ + QStringLiteral("/data"), QStringLiteral("-U"), QStringLiteral("postgres"),
              QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("--auth-host=reject"), QStringLiteral("-E"),
              QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")}))
    return;
  port_ = 40000 + int(QRandomGenerator::global()->bounded(20000));
  start();
  if (!started_)
    return;
  // The confined client roles, as scripts/pg-client-role.sql prepares them.
  DbServerConfig own = config();
  own.ClientUser.clear();
  try {
    DbOpenPostgres(QStringLiteral("postgres"), own)
        ->executeBatch(
            QStringLiteral("CREATE ROLE vivur_client LOGIN NOINHERIT; CREATE ROLE vivur_client_all LOGIN NOINHERIT"));
    auto template1 = DbOpenPostgres(QStringLiteral("template1"), own);
    template1->executeBatch(QStringLiteral(
        "REVOKE EXECUTE ON FUNCTION pg_terminate_backend(integer, bigint), pg_cancel_backend(integer), "
        "pg_stat_get_activity(integer), pg_stat_get_backend_activity(integer) FROM PUBLIC; "
        "REVOKE SELECT ON pg_stat_activity FROM PUBLIC"));
    DbRevokeClientFunctions(*template1, own.User);
  } catch (const EDbError&) {
    stop();
  }
}

OwnCluster::~OwnCluster() {
  if (dir_.isEmpty())
    return;
  stop();
  QDir(dir_).removeRecursively();
}

bool OwnCluster::pgCtl(const QStringList& args) {
  return tdRun(QStringLiteral("pg_ctl"), QStringList{QStringLiteral("-D"), dir_ + QStringLiteral("/data"),
                                                     QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60")} +
                                             args);
}

void OwnCluster::start() {
  started_ = pgCtl({QStringLiteral("-l"), dir_ + QStringLiteral("/server.log"), QStringLiteral("-o"),
                    QStringLiteral("-c listen_addresses='' -k %1 -p %2 -c fsync=off").arg(dir_).arg(port_),
                    QStringLiteral("start")});
}

void OwnCluster::stop() {
  if (started_)
    pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
  started_ = false;
}

void OwnCluster::restart() {
  stop();
  start();
}

DbServerConfig OwnCluster::config() const {
  DbServerConfig cfg;
  cfg.Backend = DbBackend::PostgreSQL;
  cfg.Host = dir_;
  cfg.Port = port_;
  cfg.User = QStringLiteral("postgres");
  cfg.ClientUser = QStringLiteral("vivur_client");
  cfg.ClientAllRowsUser = QStringLiteral("vivur_client_all");
  cfg.ConnectTimeout = 5;
  return cfg;
}

}  // namespace DbTesting
