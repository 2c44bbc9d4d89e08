// One running instance per user: a named lock in the user's runtime folder
// stands for the named semaphore, and a local socket beside it carries the
// activation message from a later start to the running instance.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

class TSingleInstance : public QObject {
  Q_OBJECT
 public:
  // name: the lock's name ("OrvaVivUR"); messageName: the activation
  // message ("OrvaVivURActivate").
  TSingleInstance(const QString& name, const QString& messageName, QObject* parent = nullptr);
  ~TSingleInstance() override;

  // Takes the lock. True when another instance holds it; otherwise this
  // object keeps the lock for its lifetime and listens for activation.
  bool IsAnotherInstance();
  // Sends the activation message to the instance that holds the lock and
  // waits for it to confirm. False when none answered in time.
  bool ActivateOtherInstance(int timeoutMs = 3000);

  bool HoldsLock() const { return lockFd_ >= 0; }
  QString LockPath() const;
  QString SocketPath() const;

 Q_SIGNALS:
  // Another start asked this instance to come forward.
  void ActivateRequested();

 private:
  void acceptConnection();

  QString name_;
  QString message_;
  QString id_;  // tells this object's own messages from others'
  int lockFd_ = -1;
  QLocalServer* server_ = nullptr;
};
